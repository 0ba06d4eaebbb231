/*
 * Computes crossings of lines, segments, circles and arcs, and rounds the corner between two
 * lines. Crossing does the work for infinite lines; the segment and arc functions then test
 * whether its points lie within the drawn parts. FilletLines builds on these to find the arc's
 * centre and tangent points. Results come back through flags, which callers must check before
 * using a point.
 */
#include "doc/Intersect.h"

#include <algorithm>
#include <cmath>

#include "doc/Points.h"

namespace doc {

void CopyLineGeometry(const CLinia& from, CLinia& to) {
    to.kind = from.kind;
    to.x1 = from.x1;
    to.y1 = from.y1;
    to.x2 = from.x2;
    to.y2 = from.y2;
}

// The bounds of the target are not touched, so they have to be recomputed before they are used.
void CopyArcGeometry(const CLuk& from, CLuk& to) {
    to.kind = from.kind;
    to.cx = from.cx;
    to.cy = from.cy;
    to.radius = from.radius;
    to.startAngle = from.startAngle;
    to.endAngle = from.endAngle;
}

// Classify compares coordinates exactly, so a nearly upright or level line is made exact here.
// With x1 = 10 and x2 = 10.000004, x2 becomes 10; the first end stays put.
void StraightenLine(CLinia& l) {
    if (std::fabs(l.x1 - l.x2) < 0.00001) l.x2 = l.x1;
    if (std::fabs(l.y1 - l.y2) < 0.00001) l.y2 = l.y1;
}

namespace {

enum class Shape { Horizontal, Vertical, Sloped };

struct LineForm {
    Shape shape;
    double k = 0.0, c = 0.0;
};

LineForm Classify(const CLinia& l) {
    // Tested first so that the slope is never divided by zero; a line of zero length also counts
    // as vertical.
    if (l.x1 == l.x2) return {Shape::Vertical};
    if (l.y1 == l.y2) return {Shape::Horizontal};
    const double k = (l.y2 - l.y1) / (l.x2 - l.x1);
    return {Shape::Sloped, k, l.y1 - k * l.x1};
}

// Slopes are compared after scaling and truncation, as whole numbers; beyond the range of an
// integer the truncated doubles are compared instead.
bool SameScaledSlope(double ka, double kb) {
    // Slopes 0.5000001 and 0.5000004 both truncate to 500000 and count as parallel, which avoids a
    // crossing very far away.
    return std::trunc(ka * 1e6) == std::trunc(kb * 1e6);
}

// Treats both lines as infinite. For parallel lines ok is 0 and the returned (0, 0) is only a
// filler.
CPunkt Crossing(const CLinia& a, const CLinia& b, Flag* ok) {
    *ok = 1;
    const LineForm fa = Classify(a), fb = Classify(b);
    if (fa.shape == fb.shape && fa.shape != Shape::Sloped) {
        *ok = 0;
        return {0.0, 0.0};
    }
    if (fa.shape == Shape::Horizontal && fb.shape == Shape::Vertical) return {b.x1, a.y1};
    if (fa.shape == Shape::Vertical && fb.shape == Shape::Horizontal) return {a.x1, b.y1};
    if (fa.shape == Shape::Sloped && fb.shape == Shape::Sloped) {
        if (SameScaledSlope(fa.k, fb.k)) {
            *ok = 0;
            return {0.0, 0.0};
        }
        // For y = x and y = -x + 4 this gives (0 - 4) / (-1 - 1) = 2, and the first line then
        // gives y = 2.
        const double x = (fa.c - fb.c) / (fb.k - fa.k);
        return {x, fa.k * x + fa.c};
    }
    if (fa.shape == Shape::Sloped) {
        if (fb.shape == Shape::Horizontal) return {(b.y1 - fa.c) / fa.k, b.y1};
        return {b.x1, fa.k * b.x1 + fa.c};
    }
    if (fa.shape == Shape::Horizontal) return {(a.y1 - fb.c) / fb.k, a.y1};
    return {a.x1, fb.k * a.x1 + fb.c};
}

bool Between(double v, double a, double b, double widen) {
    return v >= std::min(a, b) - widen && v <= std::max(a, b) + widen;
}

}  // namespace

// Straightening is done on copies, so the caller's lines keep their exact ends.
CPunkt IntersectLines(const CLinia& a, const CLinia& b, Flag* ok) {
    CLinia ca, cb;
    CopyLineGeometry(a, ca);
    CopyLineGeometry(b, cb);
    StraightenLine(ca);
    StraightenLine(cb);
    return Crossing(ca, cb, ok);
}

// The lines are used without straightening, unlike in IntersectLines. For parallel lines onBoth is
// left unwritten. With countEnds 0, a crossing exactly at an end of b does not count, while one at
// an end of a still does.
CPunkt IntersectSegments(const CLinia& a, const CLinia& b, Flag countEnds, Flag* ok, Flag* onBoth) {
    const CPunkt p = Crossing(a, b, ok);
    if (*ok != 1) return p;
    *onBoth = 0;
    // On a level or upright segment one range has no width, so a small margin keeps rounding from
    // rejecting a crossing that lies on it.
    constexpr double w = 0.0000001;
    const bool onA = Between(p.x, a.x1, a.x2, w) && Between(p.y, a.y1, a.y2, w);
    const bool onB = Between(p.x, b.x1, b.x2, w) && Between(p.y, b.y1, b.y2, w);
    if (onA && onB) *onBoth = 1;
    if (*onBoth == 1 && countEnds == 0) {
        if ((p.x == b.x1 && p.y == b.y1) || (p.x == b.x2 && p.y == b.y2)) *onBoth = 0;
    }
    return p;
}

// A line that only touches the circle counts as no crossing, and then both points are left
// unwritten. For radius 5 about (0, 0) and the line y = 3, h is 4 and the points are (-4, 3) and
// (4, 3).
void IntersectLineCircle(CPunkt& first, CPunkt& second, const CLinia& l, const CLuk& arc,
                         Flag* ok) {
    *ok = 1;
    const double cx = arc.cx, cy = arc.cy, r = arc.radius;
    if (l.y1 == l.y2 && l.x1 != l.x2) {
        const double y = l.y1;
        if (!(cy - r < y && y < cy + r)) {
            *ok = 0;
            return;
        }
        const double h = std::sqrt(r * r - (y - cy) * (y - cy));
        first = {cx - h, y};
        second = {cx + h, y};
        return;
    }
    if (l.x1 == l.x2) {
        const double x = l.x1;
        if (!(cx - r < x && x < cx + r)) {
            *ok = 0;
            return;
        }
        const double h = std::sqrt(r * r - (x - cx) * (x - cx));
        first = {x, cy - h};
        second = {x, cy + h};
        return;
    }
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    // This line through the centre, square to l, meets it at the point nearest the centre. Half
    // the chord is then measured from there in both directions.
    const CLinia normal(l.kind, cx + 10000 * dy, cy - 10000 * dx, cx - 10000 * dy, cy + 10000 * dx);
    Flag dummy = 0;
    const CPunkt f = IntersectLines(l, normal, &dummy);
    const double d = PointDistance({cx, cy}, f);
    if (!(d < r)) {
        *ok = 0;
        return;
    }
    const double h = std::sqrt(r * r - d * d);
    const double len = PointDistance({l.x1, l.y1}, {l.x2, l.y2});
    first = {f.x + h * dx / len, f.y + h * dy / len};
    second = {f.x - h * dx / len, f.y - h * dy / len};
}

void IntersectSegmentArc(CPunkt& first, CPunkt& second, const CLinia& l, const CLuk& arc, Flag* ok,
                         Flag* firstOn, Flag* secondOn) {
    IntersectLineCircle(first, second, l, arc, ok);
    *firstOn = 0;
    *secondOn = 0;
    if (*ok == 0) return;
    double sweep = arc.endAngle - arc.startAngle;
    // An arc from 350 to 10 degrees gives -340, which becomes 20. Equal angles give 360, a full
    // circle.
    if (sweep <= 0.0) sweep += 360.0;
    if (sweep > 360.0) sweep -= 360.0;
    auto onBoth = [&](CPunkt p) {
        if (!(Between(p.x, l.x1, l.x2, 0.0) && Between(p.y, l.y1, l.y2, 0.0))) return false;
        double rel = VectorAngle(p.x - arc.cx, p.y - arc.cy) - arc.startAngle;
        if (rel < 0.0) rel += 360.0;
        if (rel >= 360.0) rel -= 360.0;
        return rel >= 0.0 && rel <= sweep;
    };
    if (onBoth(first)) *firstOn = 1;
    if (onBoth(second)) *secondOn = 1;
}

void IntersectCircles(CPunkt& first, CPunkt& second, const CLuk& a, const CLuk& b, Flag* ok) {
    *ok = 1;
    const double d = PointDistance({a.cx, a.cy}, {b.cx, b.cy});
    const double ra = a.radius, rb = b.radius;
    // Concentric circles (d = 0) have no direction between them and no single crossing.
    if (d > ra + rb || ra - rb > d || rb - ra > d || d == 0.0) {
        *ok = 0;
        return;
    }
    const double ux = (b.cx - a.cx) / d, uy = (b.cy - a.cy) / d;
    if (d < ra + rb) {
        // The distance from a's centre to the line through both crossings. With radii 5 and 5 and
        // d = 6, m is 36 / 12 = 3 and h is 4.
        const double m = (ra * ra + d * d - rb * rb) / (2 * d);
        const double mx = a.cx + m * ux, my = a.cy + m * uy;
        // When one circle touches the other from inside, rounding can make the difference slightly
        // negative, and the root would not be a number.
        const double h = std::sqrt(std::max(0.0, ra * ra - m * m));
        first = {mx + h * uy, my - h * ux};
        second = {mx - h * uy, my + h * ux};
    } else {
        first = second = {a.cx + ra * ux, a.cy + ra * uy};
    }
}

// Gives degrees from -90 to 270, not 0 to 360: (1, -1) gives -45, (-1, -1) gives 225 and straight
// down gives 270. A component within e of zero beside a larger one is set to zero, so the general
// case below is skipped.
double VectorAngle(double dx, double dy) {
    constexpr double e = 0.00000001;
    double result = 0.0;
    if (std::fabs(dx) <= e && std::fabs(dy) <= e) result = 0.0;
    if (dx > e && std::fabs(dy) <= e) {
        result = 0.0;
        dy = 0.0;
    }
    if (dx < -e && std::fabs(dy) <= e) {
        result = 180.0;
        dy = 0.0;
    }
    if (std::fabs(dx) <= e && dy > e) {
        result = 90.0;
        dx = 0.0;
    }
    if (std::fabs(dx) <= e && dy < -e) {
        result = 270.0;
        dx = 0.0;
    }
    if (dx != 0.0 && dy != 0.0) {
        const double a = std::asin(dy / std::sqrt(dx * dx + dy * dy)) * 180.0 / kPi;
        result = dx > 0 ? a : 180.0 - a;
    }
    return result;
}

namespace {

double Sgn(double v) {
    return v < 0 ? -1.0 : (v > 0 ? 1.0 : 0.0);
}

// Moves the end nearer the corner to p; returns 1 when the start is the corner end, else 2.
int TrimToCorner(CLinia& l, CPunkt p) {
    // One axis is enough to tell the ends apart: x for a level line, y for the others. For (0, 0)
    // to (10, 0) and p = (-2, 0), the start and p lie on the same side of the middle 5, so the
    // start moves. If p is at the middle, the second end moves.
    const bool horizontal = l.y1 == l.y2;
    const double m = horizontal ? (l.x1 + l.x2) / 2.0 : (l.y1 + l.y2) / 2.0;
    const double pc = horizontal ? p.x : p.y;
    const double sc = horizontal ? l.x1 : l.y1;
    if (Sgn(m - pc) == Sgn(m - sc)) {
        l.x1 = p.x;
        l.y1 = p.y;
        return 1;
    }
    l.x2 = p.x;
    l.y2 = p.y;
    return 2;
}

// The line moved by its normal of length r towards the point `towards`.
CLinia Offset(const CLinia& l, double r, CPunkt mid, CPunkt towards) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double k = r / Distance({l.x1, l.y1}, {l.x2, l.y2});
    // For (0, 0) to (10, 0) with r = 2 the normal is (0, -2). If the target is (5, 5), the other
    // side is nearer and it flips to (0, 2).
    double nx = dy * k, ny = -dx * k;
    if (!(Distance({mid.x + nx, mid.y + ny}, towards) <
          Distance({mid.x - nx, mid.y - ny}, towards))) {
        nx = -nx;
        ny = -ny;
    }
    return CLinia(l.kind, l.x1 + nx, l.y1 + ny, l.x2 + nx, l.y2 + ny);
}

double Clamp1(double v) {
    // Rounding can push a ratio just past 1, where acos and asin return no number.
    return std::clamp(v, -1.0, 1.0);
}

}  // namespace

// Extends or trims both lines to their corner, finds the centre at distance r from both, then cuts
// the lines back to the tangent points. Parallel lines return before anything is changed.
void FilletLines(CLinia& a, CLinia& b, CLuk& arc, double r, Flag* ok, Flag* on) {
    const CPunkt p = IntersectLines(a, b, ok);
    if (*ok == 0) return;
    const int cornerA = TrimToCorner(a, p);
    const int cornerB = TrimToCorner(b, p);
    // Taken after the trim, so each midpoint lies on the leg that remains and shows Offset the
    // inner side of the other line.
    const CPunkt ma = MidPoint({a.x1, a.y1}, {a.x2, a.y2});
    const CPunkt mb = MidPoint({b.x1, b.y1}, {b.x2, b.y2});
    CLinia oa = Offset(a, r, ma, mb);
    CLinia ob = Offset(b, r, mb, ma);
    Flag dummy = 0;
    const CPunkt q = IntersectLines(oa, ob, &dummy);
    // A line from the centre square to the leg; where it meets the leg is the tangent point. Its
    // length does not matter to the point.
    const CLinia na(oa.kind, q.x, q.y, q.x + (oa.y1 - oa.y2), q.y + (oa.x2 - oa.x1));
    const CLinia nb(ob.kind, q.x, q.y, q.x + (ob.y1 - ob.y2), q.y + (ob.x2 - ob.x1));
    const CPunkt ta = IntersectSegments(a, na, 0, ok, on);
    const CPunkt tb = IntersectSegments(b, nb, 0, ok, on);
    double a1 = std::acos(Clamp1((ta.x - q.x) / r)) * 180.0 / kPi;
    if (ta.y - q.y < 0) a1 = -a1;
    if (a1 < 0) a1 += 360.0;
    double a2 = std::asin(Clamp1((tb.y - q.y) / r)) * 180.0 / kPi;
    if (tb.x < q.x) a2 = 180.0 - a2;
    if (a2 < 0) a2 += 360.0;
    double sweep = a2 - a1;
    if (sweep < 0) sweep += 360.0;
    // The shorter way round is the fillet. For legs along the positive x and y axes with r = 2,
    // the centre is (2, 2), a1 is 270 and a2 is 180; the sweep of 270 causes a swap, leaving an
    // arc from 180 to 270.
    if (sweep > 180.0) std::swap(a1, a2);
    arc.cx = q.x;
    arc.cy = q.y;
    arc.radius = r;
    arc.startAngle = a1;
    arc.endAngle = a2;
    // The corner ends move only now, because the tangent points were computed from the lines
    // reaching the corner.
    SetLinePoint(ta, a, cornerA);
    SetLinePoint(tb, b, cornerB);
}

}  // namespace doc
