/*
 * Turns clicks and points into the geometry the tools draw: the line or arc under a point, a
 * perpendicular to it, and the angles of arcs. Elements inside placed blocks are first copied into
 * world coordinates, so later steps treat them like the document's own. FindPerpendicular builds
 * on PickLineOrArc and the view's snapping, while both arc functions build on DirectionAngle.
 * Angles are in degrees from 0 up to 360, counter-clockwise from +x, and failure is reported by
 * returning false.
 */
#include "tools/ToolGeometry.h"

#include <algorithm>
#include <cmath>

#include "doc/Intersect.h"
#include "doc/Rotate.h"
#include "tools/ToolCodes.h"
#include "view/VeltranoView.h"

namespace tools {

using doc::CPunkt;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFar = 1000000.0;

// Rejects coordinates of 1e9 or more in size, and NaN as well, since every comparison with NaN is
// false.
bool IsPoint(CPunkt p) {
    return p.x > -1e9 && p.x < 1e9 && p.y > -1e9 && p.y < 1e9;
}

}  // namespace

// Shifts before rotating: the block's origin lands on (pl.x, pl.y), which is then the centre of
// rotation. In the other order the block would swing away from its place.
doc::CLinia PlacedLine(const doc::CSamplePlacement& pl, const doc::CLinia& line) {
    doc::CLinia l = line;
    l.x1 += pl.x;
    l.y1 += pl.y;
    l.x2 += pl.x;
    l.y2 += pl.y;
    doc::RotateLine(l, pl.rotation, pl.x, pl.y);
    return l;
}

doc::CLuk PlacedArc(const doc::CSamplePlacement& pl, const doc::CLuk& arc) {
    doc::CLuk a = arc;
    a.cx += pl.x;
    a.cy += pl.y;
    doc::RotateArc(a, pl.rotation, pl.x, pl.y);
    return a;
}

// Lines take precedence: an arc is looked for only when no line is found near p. The result is a
// copy, so changing it does not touch the document.
bool PickLineOrArc(view::CVeltranoView& v, CPunkt p, PickedElement& out) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return false;
    int index = 0, placement = view::kNoPlacement, block = 0;
    // Null means that the index counts in the document's own list; otherwise it counts in the list
    // of the placed block.
    auto placed = [&](int i) -> const doc::CSamplePlacement* {
        if (i == view::kNoPlacement || i < 0 || i >= d->GetPlacementCount()) return nullptr;
        return d->GetFreeLayoutPlacement(i);
    };
    if (v.FindNearestLine(p, index, placement, block)) {
        if (const doc::CSamplePlacement* pl = placed(placement)) {
            const doc::CBlock* b = d->FindBlock(pl->index);
            if (!b || index < 0 || index >= b->m_aLines.GetSize()) return false;
            out.line = PlacedLine(*pl, *b->m_aLines.GetAt(index));
        } else {
            if (index < 0 || index >= d->GetLineCount()) return false;
            out.line = *d->GetLine(index);
        }
        out.kind = PickedElement::Line;
        return true;
    }
    if (v.FindNearestArc(p, index, placement, block)) {
        if (const doc::CSamplePlacement* pl = placed(placement)) {
            const doc::CBlock* b = d->FindBlock(pl->index);
            if (!b || index < 0 || index >= b->m_aArcs.GetSize()) return false;
            out.arc = PlacedArc(*pl, *b->m_aArcs.GetAt(index));
        } else {
            if (index < 0 || index >= d->GetArcCount()) return false;
            out.arc = *d->GetArc(index);
        }
        out.kind = PickedElement::Arc;
        return true;
    }
    return false;
}

bool FindPerpendicular(view::CVeltranoView& v, platform::IPoint pixel, double e1, double e2,
                       bool construction, Perpendicular& out) {
    const CPunkt q = v.ScreenToWorld(pixel.x, pixel.y);
    PickedElement pick;
    if (!PickLineOrArc(v, q, pick)) return false;
    const int mode = v.SnapMode();
    // These modes give no foot on the picked element, so no perpendicular is offered.
    if (mode == SnapNone || mode == SnapIntersection || mode == SnapArcCentre || mode == SnapGrid)
        return false;
    if (pick.kind == PickedElement::Line) {
        doc::CLinia l = pick.line;
        doc::StraightenLine(l);
        const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        const CPunkt f = v.SnapToLine(pixel.x, pixel.y, l);
        if (!IsPoint(f) || !(len > 0)) return false;
        double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        auto flip = [&] { dx = -dx, dy = -dy; };
        // Makes the result independent of the direction in which the line was drawn: flatter lines
        // end up pointing to -x and steeper ones to +y. The normal below then points to +y or +x.
        // For a line from (0, 0) to (10, 0) with foot (4, 0), offsets -2 and 3 give (4, -2) and
        // (4, 3).
        if (dy == 0 && dx > 0) flip();
        if (dx == 0 && dy < 0) flip();
        if (std::fabs(dy) < std::fabs(dx) && dx > 0) flip();
        if (std::fabs(dx) < std::fabs(dy) && dy < 0) flip();
        const double nx = dy / len, ny = -dx / len;
        out.foot = f;
        if (construction) {
            out.from = {f.x + nx * kFar, f.y + ny * kFar};
            out.to = {f.x - nx * kFar, f.y - ny * kFar};
        } else {
            out.from = {f.x + nx * e1, f.y + ny * e1};
            out.to = {f.x + nx * e2, f.y + ny * e2};
        }
        return true;
    }
    const doc::CLuk& a = pick.arc;
    const CPunkt f = v.SnapToArc(pixel.x, pixel.y, a);
    if (!IsPoint(f) || !(a.radius > 0)) return false;
    // The unit vector from the centre to the foot, so positive offsets go outwards. With centre
    // (0, 0), radius 5 and foot (5, 0), offsets -2 and 3 give (3, 0) and (8, 0).
    const double ux = (f.x - a.cx) / a.radius, uy = (f.y - a.cy) / a.radius;
    out.foot = f;
    if (construction) {
        out.from = {f.x - ux * kFar, f.y - uy * kFar};
        out.to = {f.x + ux * kFar, f.y + uy * kFar};
    } else {
        out.from = {f.x + ux * e1, f.y + uy * e1};
        out.to = {f.x + ux * e2, f.y + uy * e2};
    }
    return true;
}

double DirectionAngle(CPunkt c, CPunkt p, double radius) {
    // The clamp keeps a ratio rounded just past 1 from making acos return NaN. acos covers only
    // the upper half, so (0, -5) about the origin gives 90, then -90, then 270. The radius must
    // not be 0.
    double a = std::acos(std::clamp((p.x - c.x) / radius, -1.0, 1.0)) * 180 / kPi;
    if (p.y - c.y < 0) a = -a;
    if (a < 0) a += 360;
    return a;
}

bool ArcWithDirectionAngles(CPunkt c, CPunkt s, CPunkt e, double& r, double& start, double& end) {
    r = std::hypot(s.x - c.x, s.y - c.y);
    // The end point need not lie on the circle: only its direction counts, so its own distance is
    // the divisor.
    const double d = std::hypot(e.x - c.x, e.y - c.y);
    if (!(r > 0) || !(d > 0)) return false;
    start = DirectionAngle(c, s, r);
    end = std::asin(std::clamp((e.y - c.y) / d, -1.0, 1.0)) * 180 / kPi;
    // asin covers only the right half, so points left of the centre are mirrored: (-3, -3) gives
    // -45, then 225, while (3, -3) gives -45, then 315.
    if (e.x < c.x) end = 180 - end;
    if (end < 0) end += 360;
    return std::isfinite(start) && std::isfinite(end);
}

bool ArcThroughPoints(CPunkt a, CPunkt b, CPunkt q, CPunkt& o, double& r, double& start,
                      double& end) {
    if ((q.x == a.x && q.y == a.y) || (q.x == b.x && q.y == b.y)) return false;
    const CPunkt m1{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const CPunkt m2{(b.x + q.x) / 2, (b.y + q.y) / 2};
    // Half of the chord turned by a right angle gives a second point on its perpendicular
    // bisector. The centre is where the bisectors of AB and BQ meet. A horizontal chord has a
    // vertical bisector with no slope, hence the separate cases.
    const CPunkt e1{m1.x + (b.y - m1.y), m1.y - (b.x - m1.x)};
    const CPunkt e2{m2.x + (q.y - m2.y), m2.y - (q.x - m2.x)};
    const bool vertical1 = e1.x == m1.x, vertical2 = e2.x == m2.x;
    const double k1 = vertical1 ? 0 : (e1.y - m1.y) / (e1.x - m1.x), b1 = m1.y - k1 * m1.x;
    const double k2 = vertical2 ? 0 : (e2.y - m2.y) / (e2.x - m2.x), b2 = m2.y - k2 * m2.x;
    if (vertical1 && vertical2) return false;
    if (vertical1) {
        o = {m1.x, k2 * m1.x + b2};
    } else if (vertical2) {
        o = {m2.x, k1 * m2.x + b1};
    } else {
        if (k1 == k2) return false;  // parallel bisectors: the points lie on one line
        o.x = (b2 - b1) / (k1 - k2);
        o.y = k2 * o.x + b2;
    }
    r = std::hypot(o.x - a.x, o.y - a.y);
    if (!std::isfinite(r) || !(r > 0)) return false;
    const double ta = DirectionAngle(o, a, r), tb = DirectionAngle(o, b, r),
                 tq = DirectionAngle(o, q, r);
    const double d1 = tb - ta, d2 = tq - tb, d3 = tq - ta;
    const bool p1 = d1 > 0, p2 = d2 > 0, p3 = d3 > 0;
    // B lies on the counter-clockwise way from A to Q for these sign patterns.
    const bool ccw =
        (p1 && p2 && p3) || (p1 && p2 && !p3) || (p1 && !p2 && !p3) || (!p1 && p2 && !p3);
    // The arc runs counter-clockwise from start to end, so a clockwise order swaps A and Q. Angles
    // 350, 10 and 30 for A, B and Q give 350 to 30, across zero; 180, 90 and 0 give 0 to 180.
    start = ccw ? ta : tq;
    end = ccw ? tq : ta;
    return true;
}

}  // namespace tools
