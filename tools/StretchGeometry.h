#pragma once
#include "doc/Records.h"

namespace doc {
class CVeltranoDoc;
}

namespace tools {

// The start, end and middle point of an arc, the end taken a turn further when it does not lie
// beyond the start; a full circle starts and ends at (cx + r, cy).
struct ArcEnds {
    doc::CPunkt start, end, middle;
};
ArcEnds ArcEndsOf(const doc::CLuk& arc);

// The arc the document's three-point construction gives from p1 through p2 to p3 on its
// current layer, as values only: the layer's arc list ends as it was. False when the points
// give no arc the document would take.
bool ThreePointArc(doc::CVeltranoDoc& document, int kind, doc::CPunkt p1, doc::CPunkt p2,
                   doc::CPunkt p3, doc::CLuk& out);
// The same from the start through the middle to the end.
inline bool ArcThroughEnds(doc::CVeltranoDoc& document, int kind, const ArcEnds& ends,
                           doc::CLuk& out) {
    return ThreePointArc(document, kind, ends.start, ends.middle, ends.end, out);
}

// Gives the arc the centre, radius and angles of another; kind, bridges and selection stay.
void TakeArcGeometry(doc::CLuk& arc, const doc::CLuk& from);

}  // namespace tools
