#pragma once
#include "doc/Records.h"
#include "platform/core/Geometry.h"

namespace view {
class CVeltranoView;
}

namespace tools {

// The line or arc under a point (16 pixels), the line first. On layer 5 an element of a
// placed sample comes as a copy moved and turned by its placement.
struct PickedElement {
    enum Kind { None, Line, Arc };
    Kind kind = None;
    doc::CLinia line;
    doc::CLuk arc;
};
bool PickLineOrArc(view::CVeltranoView& view, doc::CPunkt p, PickedElement& out);

// Which side of a point on a line a click lies is decided along the line's own direction: along
// x for a line that runs farther in x than in y, and for every horizontal one; else along y
// (every vertical line, and one at 45 degrees). One axis for every line would tell the sides of
// a line nearly parallel to the other axis apart by a fraction of a millimetre.
inline bool SidesAlongX(const doc::CLinia& line) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    return dy == 0 || (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy);
}

// The copies of a placed sample's line and arc in drawing coordinates.
doc::CLinia PlacedLine(const doc::CSamplePlacement& placement, const doc::CLinia& line);
doc::CLuk PlacedArc(const doc::CSamplePlacement& placement, const doc::CLuk& arc);

// The perpendicular of the perpendicular tool at a window pixel: the foot the snap mode finds
// on the line or arc there, and the line from foot + n e1 to foot + n e2 along the normal n
// (up for lines nearer horizontal, right for lines nearer vertical, outwards on arcs), or
// the construction line through the foot. False when nothing is picked, the snap mode finds
// no foot on its own, or the foot is missing.
struct Perpendicular {
    doc::CPunkt foot;
    doc::CPunkt from, to;
};
bool FindPerpendicular(view::CVeltranoView& view, platform::IPoint pixel, double e1, double e2,
                       bool construction, Perpendicular& out);

// The arc about a centre from the direction of a start point towards an end point (the
// arc-with-direction tool): its radius and the two angles. False when the start or the end
// lies on the centre.
bool ArcWithDirectionAngles(doc::CPunkt centre, doc::CPunkt start, doc::CPunkt end, double& radius,
                            double& startAngle, double& endAngle);

// The arc from a through b to q as the rubber band builds it. False when q is a or b or the
// bisectors give no centre.
bool ArcThroughPoints(doc::CPunkt a, doc::CPunkt b, doc::CPunkt q, doc::CPunkt& centre,
                      double& radius, double& startAngle, double& endAngle);

// The direction of p from c in degrees, [0, 360).
double DirectionAngle(doc::CPunkt c, doc::CPunkt p, double radius);

}  // namespace tools
