// Wine-bottle boxes: a tall tube of four panels and a glue flap with a snap-lock or a crash-lock
// bottom and a loose insert card cut beside the top. The first pair closes with a tuck lid, dust
// flaps and a neck panel holding the bottle's neck; the second pair has a folding top with oval
// holes, perforated side triangles and a hinged lid flap.
#include <climits>
#include <cmath>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// The tangent of 15 degrees as a rounded constant, independent of the document's pi that DocTrig
// uses. A flap of A = 15 is bevelled by about 4.02.
constexpr double kTan15Fixed = 0.2679492;  // the glue flap's bevel

// The whole part of v as an int; 0 for a value no int holds.
int WholeInt(double v) {
    // Converting a double outside the range of int is undefined behaviour. Written as a negated
    // test, this also catches NaN, which fails both comparisons.
    if (!(v > INT_MIN && v < INT_MAX)) return 0;
    return static_cast<int>(v);
}

// Besides the bottom's shape, this picks how N is derived and, in FoldingTopBottle, on which side
// of the tube the glue flap sits.
enum class Bottom { SnapLock, CrashLock };

// Parameters N and H as the model writes them before drawing; returns N.
double WriteBack(doc::CVeltranoDoc& d, Bottom bottom, double W, double t) {
    // Writes through to the document's parameters, so N and H as entered are replaced.
    doc::ModelParams p(d);
    double N = 0;
    if (bottom == Bottom::SnapLock) {
        N = 10 * t + 13;
        // Integer division on purpose of the whole part: for t 0.5 N starts at 18, and W = 62
        // lowers it to 62 / 4 = 15.
        if (W / 4 < N) N = WholeInt(W) / 4;
        // A wide panel raises N instead: W = 300 gives 30. The test N > 0 keeps an N of 0, as
        // found for W below 4, from being replaced.
        if (W / 10 > N && N > 0) N = WholeInt(W) / 10;
    } else {
        N = 25;
        // The extra depth is 25 from W = 125 upwards and whole below that: W = 90 gives 18.
        if (W / 5 < 25) N = std::trunc(W / 5);
    }
    ParamField(p, 'N') = N;
    // The same value that FoldingTopBottle computes for itself as P.
    ParamField(p, 'H') = 10 * t + 13;
    return N;
}

// The values both bottoms share.
struct Base {
    // Here yb is the bottom crease's height, h the depth of the deepest bottom flaps below it, and
    // m a small offset of 3 or 4 used in flap corners and steps. DocTrig takes and returns
    // degrees.
    DocTrig tr;
    double L, W, H, t, A, N;
    double yb, h, m;
};

// The snap-lock bottom's own values.
struct Snap {
    // c is the inset of tongue and slot, yh the free edge of the hook flaps, n the 15-degree run
    // over the depth N, s the 30-degree run of a hook's inner side, phi the slope of its outer
    // side in degrees, and wphi where that slope meets the bottom crease.
    double c, yh, n, s, phi, wphi;
};
Snap SnapOf(const Base& b) {
    const DocTrig& tr = b.tr;
    Snap k{};
    // Long panels take W / 2, others 0.275 * L: L = W = 90 gives 24.75, L = 200 with W = 90 gives
    // 45.
    k.c = b.L / 4 > b.W / 2 ? b.W / 2 : 0.275 * b.L;
    // The hooks reach down by the smaller of h and L / 2 - 1, so two of them facing each other
    // across L leave at least 2 between them. For L = W = 90 and N = 18, h is 63 and the reach is
    // 44.
    k.yh = b.L / 2 - 1 < b.h ? b.yb - b.L / 2 + 1 : b.yb - b.h;
    k.n = tr.Tan(15) * b.N;
    k.s = (b.yb - k.yh - k.c) * tr.Tan(30);
    // Cut to whole degrees: atan(44 / 45) is 44.36, so phi is 44. The lines and arcs of the hooks
    // use this same phi, which keeps them tangent.
    k.phi = std::trunc(tr.Deg(std::atan((b.yb - k.yh) / (b.W / 2))));
    const double t = b.t;
    // Distance from the panel border to the point where the tangent of the relief arc (radius 3 *
    // t, centre 2 * t below the crease) crosses the crease line. For t 0.5 and phi 44 it is about
    // 1.12. The division needs phi to differ from 0.
    k.wphi = 3 * t * tr.Sin(k.phi) + (3 * t * tr.Cos(k.phi) - 2 * t) / tr.Tan(k.phi);
    return k;
}

// The snap-lock bottom of a tube whose panel 1 starts at a: the tongue from xs, the hook flap
// of panel 4 from xo (after the extra edge from (xo, yo) when one is given), the last bottom
// crease ending at xc.
void SnapLockBottom(doc::CVeltranoDoc& d, const Base& b, const Snap& k, double a, double xs,
                    double xo, double xc, const doc::CPunkt* extraFrom) {
    // Works from panel 1 to panel 4 and then lays the creases. The y values fall towards the
    // flaps' free edges, so yb - h is the lowest line.
    const Sketch s(d);
    const DocTrig& tr = b.tr;
    const double L = b.L, W = b.W, t = b.t, yb = b.yb, h = b.h, yh = k.yh;
    const double x1 = a + L, x2 = x1 + W, x3 = x2 + L;
    const double c = k.c, n = k.n, sk = k.s, phi = k.phi;
    const double sin15 = tr.Sin(15), cos30 = tr.Cos(30);
    // Tongue on panel 1.
    s.Line(kKnife, xs, yb, a + c, yb - W / 2);
    // The side drops by N while moving in by n. The constants shorten it to the 195-degree point
    // of the radius 3 corner: 0.767327003 is the tangent of 37.5 degrees, and 0.198598835 is the
    // cosine of 15 degrees less that.
    s.Line(kKnife, a + c, yb - W / 2, a + c + n - 3 * 0.198598835, yb - h + 3 - 3 * sin15);
    // The relief at x1, its end trimmed to the tangent from P1.
    const doc::CPunkt P1{x1 - c, yb - W / 2}, O1{x1, yb - 2 * t};
    // Falls back to the relief's centre when the arc was not added or no tangent point is found,
    // so the line below still has an end.
    doc::CPunkt P3 = O1;
    if (doc::CLuk* relief = LastArcIfAdded(d, s.Arc(kKnife, x1, yb - 2 * t, 3 * t, 0, 180))) {
        const double dist = doc::Distance(P1, O1);
        // The tangent length from P1 by Pythagoras, the radius being 3 * t. A circle of this
        // length around P1 cuts the relief circle in its two tangent points.
        const double T = std::sqrt(dist * dist - 9 * t * t);
        const doc::CLuk scratch(0, P1.x, P1.y, T, 0, 360);
        doc::CPunkt q1, q2;
        doc::Flag ok = 0;
        doc::IntersectCircles(q1, q2, *relief, scratch, &ok);
        if (ok && AllFinite({q1.x, q1.y, q2.x, q2.y})) {
            // Takes the left point, which lies on panel 1's side of the border.
            P3 = q2.x < q1.x ? q2 : q1;
            // asin yields an angle on the right half of the circle; taking it from 180 mirrors it
            // to the left. For L = W = 90 and t 0.5 the arc ends near 152.3 degrees instead of
            // 180.
            const double end = 180 - tr.Deg(std::asin((P3.y - (yb - 2 * t)) / (3 * t)));
            if (std::isfinite(end)) {
                relief->endAngle = end;
                // The stored bounds have to be recomputed after the angle is changed by hand,
                // before the layer's extents are taken.
                doc::UpdateArcBounds(*relief);
            }
        }
    }
    s.Line(kKnife, P3.x, P3.y, P1.x, P1.y);
    s.Line(kKnife, P1.x, P1.y, P1.x - n + 3 * 0.198598835, yb - h + 3 - 3 * sin15);
    // The tongue narrows by n on both sides towards its end. The slot on panel 3 uses the same c
    // and n, so changing these values in one flap alone would break the match.
    s.Arc(kKnife, a + c + n + 3 * 0.767327003, yb - h + 3, 3, 195, 270);
    s.Line(kKnife, a + c + n + 3 * 0.767327003, yb - h, P1.x - n - 3 * 0.767327003, yb - h);
    s.Arc(kKnife, P1.x - n - 3 * 0.767327003, yb - h + 3, 3, 270, 345);
    // Hook flap on panel 2.
    const double M2 = (x1 + x2) / 2 - t;
    s.Line(kKnife, x1 + 3 * t, yb - 2 * t, x1 + 3 * t, yh);
    // Stops 3 * sqrt(3) before the sharp corner, where the radius 3 arc touches the edge. The
    // arc's 30-degree end is the start of the slanted side.
    s.Line(kKnife, x1 + 3 * t, yh, M2 + sk - 3 * 1.73205081, yh);
    s.Arc(kKnife, M2 + sk - 3 * 1.73205081, yh + 3, 3, 270, 30);
    s.Line(kKnife, M2 + sk - 3 * cos30, yh + 4.5, M2, yb - k.c);
    const double ex = 3 * t * tr.Sin(phi), ey = yb - 2 * t + 3 * t * tr.Cos(phi);
    // The second line leaves the relief arc at its tangent point and runs 100 outwards, a length
    // meant to be cut. CutLastTwo needs both lines to be the latest two.
    const int e1 = s.Line(kKnife, M2, yb - c, x2, yb - 7 * t);
    const int e2 = s.Line(kKnife, x2 - ex, ey, x2 - ex - 100, ey - 100 * tr.Tan(phi));
    CutLastTwo(d, e1, e2);
    s.Arc(kKnife, x2, yb - 2 * t, 3 * t, 0, 90 + phi);
    // Slotted flap on panel 3.
    s.Line(kKnife, x2 + 3 * t, yb - 2 * t, x2 + 3 * t, yb - h);
    // The leg widens downwards by n, so the opening between the two legs is narrower at its mouth
    // than at its inner edge at yb - W / 2.
    s.Line(kKnife, x2 + 3 * t, yb - h, x2 + c + n - 3 * 1.3032254, yb - h);
    s.Arc(kKnife, x2 + c + n - 3 * 1.3032254, yb - h + 3, 3, 270, 15);
    s.Line(kKnife, x2 + c + n - 3 * 0.33729957, yb - h + 3 * 1.25881905, x2 + c, yb - W / 2);
    s.Line(kKnife, x2 + c, yb - W / 2, x3 - c, yb - W / 2);
    s.Arc(kKnife, x3, yb - 2 * t, 3 * t, 90 - phi, 180);
    s.Line(kKnife, x3 - 3 * t, yb - 2 * t, x3 - 3 * t, yb - h);
    s.Line(kKnife, x3 - 3 * t, yb - h, x3 - c - n + 3 * 1.3032254, yb - h);
    s.Arc(kKnife, x3 - c - n + 3 * 1.3032254, yb - h + 3, 3, 165, 270);
    s.Line(kKnife, x3 - c - n + 3 * 0.33729957, yb - h + 3 * 1.25881905, x3 - c, yb - W / 2);
    // Hook flap on panel 4.
    const double M4 = x3 + W / 2 + t;
    // With a glue flap beside panel 4, the flap's side starts at that flap's foot. Without one,
    // the caller's own outer edge already runs down to yh.
    if (extraFrom) s.Line(kKnife, extraFrom->x, extraFrom->y, xo, yh);
    s.Line(kKnife, xo, yh, M4 - sk + 3 * 1.73205081, yh);
    s.Arc(kKnife, M4 - sk + 3 * 1.73205081, yh + 3, 3, 150, 270);
    s.Line(kKnife, M4 - sk + 3 * cos30, yh + 4.5, M4, yb - c);
    // Mirrors the outer side of panel 2's hook, again overlong and cut at the crossing.
    const int f1 = s.Line(kKnife, M4, yb - c, x3, yb - 7 * t);
    const int f2 = s.Line(kKnife, x3 + ex, ey, x3 + ex + 100, ey - 100 * tr.Tan(phi));
    CutLastTwo(d, f1, f2);
    // Bottom creases.
    const double r = 2.2360679776 * t;
    // Creases stop at the relief arcs: a circle of radius 3 * t with its centre 2 * t lower
    // crosses yb at sqrt(5) * t from the border. Beside a hook's sloped side the gap is wphi
    // instead.
    s.Line(kCrease, xs, yb, x1 - r, yb);
    s.Line(kCrease, x1 + r, yb, x2 - k.wphi, yb);
    s.Line(kCrease, x2 + r, yb, x3 - r, yb);
    s.Line(kCrease, x3 + k.wphi, yb, xc, yb);
}

// The crash-lock bottom's own values.
struct Crash {
    // w and s1 to ys describe the 45-degree side that leaves a relief arc, d1 and d2 are 5-degree
    // runs, k and kt the drop and run of the side flaps' sloped side, and z and j place the radius
    // 4 corner of the glue tabs.
    double w, g, d1, d2, s1, s2, ys, k, kt, z, j;
};
Crash CrashOf(const Base& b, double K) {
    const DocTrig& tr = b.tr;
    const double t = b.t, W = b.W, h = b.h, yb = b.yb;
    Crash c{};
    // As wphi in SnapOf, but for 45 degrees and a relief centre 2.5 * t below the crease; it comes
    // to about 1.74 * t.
    c.w = 3 * t * tr.Sin(45) + (3 * t * tr.Cos(45) - 2.5 * t) / tr.Tan(45);
    c.g = (W - c.w) / 2 - 6;
    c.d1 = tr.Tan(5) * (h - t);
    c.d2 = tr.Tan(5) * (h - 2.5 * t + 3 * t * tr.Sin(5));
    // s1 and ys locate the relief arc's 135-degree point. s2 is how far the 45-degree tangent from
    // there has moved out at yb - 6, which equals w + 6.
    c.s1 = std::sqrt(2.0) * 1.5 * t;
    c.s2 = std::sqrt(2.0) * 3 * t - 2.5 * t + 6;
    c.ys = yb - 2.5 * t + std::sqrt(2.0) * 1.5 * t;
    // The height from the flap's free edge up to the relief arc's point at angle K. The tangent
    // there moves out by kt over that height, so K must stay away from 90 degrees.
    c.k = W / 2 - 2.5 * t + 3 * t * tr.Sin(K);
    c.kt = tr.Tan(K) * c.k;
    const double t225 = tr.Tan(22.5);
    // Chosen so that the line from the corner arc's 45-degree end to (X - s2, yb - 6) itself runs
    // at 45 degrees.
    c.z = yb - 12 + 4 * t - c.w - 4 * t225;
    // Equals 4 - 4 * cos(45), about 1.17: how far the corner arc's end lies inside the tab's
    // vertical edge.
    c.j = std::sqrt(8 * t225 * t225);
    return c;
}

// The crash-lock bottom after its folds, for panel 1 from A to x1 and panel 4 ending at xe.
void CrashLockBottom(const Sketch& s, const Base& b, const Crash& c, double K, double x1, double x2,
                     double x3, double xe) {
    const DocTrig& tr = b.tr;
    const double L = b.L, W = b.W, t = b.t, A = b.A, N = b.N, yb = b.yb, h = b.h, m = b.m;
    // For L = W this stretch has no length, and for L < W it would run backwards. With L = 120 and
    // W = 90 it is 15 long.
    if (L > W) {
        s.Line(kKnife, A + L / 2, yb - W / 2, x1 - W / 2, yb - W / 2);
        s.Line(kKnife, (x2 + x3) / 2, yb - W / 2, x3 - W / 2, yb - W / 2);
    }
    // Main flaps on panels 1 and 3.
    s.Line(kKnife, A + t, yb - t, A + t + c.d1, yb - h);
    s.Line(kKnife, A + t + c.d1, yb - h, A + L / 4, yb - h);
    // The free edge climbs from a quarter to the middle of the panel and stops m below W / 2; the
    // next line makes up that step.
    s.Line(kKnife, A + L / 4, yb - h, A + L / 2, yb - W / 2 - m);
    s.Line(kKnife, A + L / 2, yb - W / 2 - m, A + L / 2, yb - W / 2);
    s.Arc(kKnife, x2, yb - 2.5 * t, 3 * t, 5, 135);
    const double mid3 = (x2 + x3) / 2;
    const double sx = x2 + 3 * t * tr.Cos(5), sy = yb - 2.5 * t + 3 * t * tr.Sin(5);
    s.Line(kKnife, sx, sy, x2 + t + c.d2, yb - h);
    // Panel 3 repeats panel 1's flap around its own middle, but its left side begins at the
    // 5-degree end of the relief at x2.
    s.Line(kKnife, x2 + t + c.d2, yb - h, mid3 - L / 4, yb - h);
    s.Line(kKnife, mid3 - L / 4, yb - h, mid3, yb - W / 2 - m);
    s.Line(kKnife, mid3, yb - W / 2 - m, mid3, yb - W / 2);
    // Glue tabs.
    for (double X : {x1, x3}) {
        // The run N equals the drop, since h - W / 2 is N, so this side lies at 45 degrees.
        s.Line(kKnife, X - W / 2, yb - W / 2, X - W / 2 + N, yb - h);
        s.Line(kKnife, X - W / 2 + N, yb - h, X - 4 * t, yb - h);
        s.Line(kKnife, X - 4 * t, yb - h, X - 4 * t, c.z);
        s.Arc(kKnife, X - 4 * t - 4, c.z, 4, 0, 45);
        const double ty = c.z + 4 * tr.Tan(22.5) + c.j;
        // This line and the next form one straight 45-degree side, split at yb - 6 and ending on
        // the relief arc.
        s.Line(kKnife, X - 4 * t - c.j, ty, X - c.s2, yb - 6);
        s.Line(kKnife, X - c.s2, yb - 6, X - c.s1, c.ys);
    }
    // Side flaps on panels 2 and 4.
    const double kx = 3 * t * tr.Cos(K);
    for (double X : {x1, x3}) {
        s.Arc(kKnife, X, yb - 2.5 * t, 3 * t, K, 135);
        s.Line(kKnife, X + kx, yb - W / 2 + c.k, X + kx + c.kt, yb - W / 2);
        // The exact comparison is sound because X is a copy of x1 or x3. Panel 2's flap must end
        // on the relief at x2, while panel 4 has no neighbour and its flap runs at 45 degrees
        // straight to the corner (xe, yb).
        if (X == x1) {
            s.Line(kKnife, X + kx + c.kt, yb - W / 2, x2 - W / 2 - c.w, yb - W / 2);
            s.Line(kKnife, x2 - W / 2 - c.w, yb - W / 2, x2 - c.s1, c.ys);
        } else {
            s.Line(kKnife, X + kx + c.kt, yb - W / 2, xe - W / 2, yb - W / 2);
            s.Line(kKnife, xe - W / 2, yb - W / 2, xe, yb);
        }
    }
    const double r = 1.6583123952 * t;
    s.Line(kCrease, A, yb, x1 - r, yb);
    s.Line(kCrease, x1 + r, yb, x2 - r, yb);
    s.Line(kCrease, x2 + r, yb, x3 - r, yb);
    s.Line(kCrease, x3 + c.w, yb, xe, yb);
}

// The insert card with its lower-left corner at (xc, yc), W - 3 wide and L - 3 high, and its
// two dimension lines.
void InsertCard(const Sketch& s, double xc, double yc, double L, double W) {
    // The straight sides stop 4 before the corners to meet the radius 4 arcs; W - 7 is the width W
    // - 3 less that 4.
    s.Line(kKnife, xc + 4, yc, xc + W - 7, yc);
    s.Line(kKnife, xc + 4, yc + L - 3, xc + W - 7, yc + L - 3);
    s.Line(kKnife, xc, yc + 4, xc, yc + L - 7);
    s.Line(kKnife, xc + W - 3, yc + 4, xc + W - 3, yc + L - 7);
    s.Arc(kKnife, xc + 4, yc + 4, 4, 180, 270);
    s.Arc(kKnife, xc + W - 7, yc + 4, 4, 270, 360);
    s.Arc(kKnife, xc + 4, yc + L - 7, 4, 90, 180);
    s.Arc(kKnife, xc + W - 7, yc + L - 7, 4, 0, 90);
}

// Takes the same corner and sizes as InsertCard and must be given the same values. It is separate
// so that the dimension lines come after the cutting lines.
void CardDimensions(const Sketch& s, double xc, double yc, double L, double W) {
    s.Dimension(xc, yc + L / 5, xc + W - 3, yc + L / 5);
    s.Dimension(xc + 0.75 * W, yc, xc + 0.75 * W, yc + L - 3);
}

using Spans = std::initializer_list<std::pair<double, double>>;

// Dimension lines along y from each span's first x to its second.
void RowAlongX(const Sketch& s, double y, Spans spans) {
    for (const auto& [from, to] : spans) s.Dimension(from, y, to, y);
}
// Dimension lines along x from each span's first y to its second.
void RowAlongY(const Sketch& s, double x, Spans spans) {
    for (const auto& [from, to] : spans) s.Dimension(x, from, x, to);
}

// Joins successive points with knife lines and leaves the outline open. A list of one point draws
// nothing. The pointer stays valid because the list's elements outlive the loop.
void Chain(const Sketch& s, std::initializer_list<doc::CPunkt> points) {
    const doc::CPunkt* prev = nullptr;
    for (const doc::CPunkt& p : points) {
        if (prev) s.Line(kKnife, prev->x, prev->y, p.x, p.y);
        prev = &p;
    }
}

// The inputs are read before WriteBack changes the parameters, so N must be taken from its return
// value and not from in. For W = 90 and t = 0.5 with a snap lock this gives N 18, h 63 and m 3.
// The body spans y = -H / 2 - t to H / 2.
Base BaseOf(doc::CVeltranoDoc& d, const Inputs& in, Bottom bottom) {
    Base b{};
    b.tr = DocTrig{d.m_dPi};
    b.L = in.L, b.W = in.W, b.H = in.H, b.t = in.t, b.A = in.P('A');
    b.N = WriteBack(d, bottom, in.W, in.t);
    b.yb = -in.H / 2 - in.t;
    b.h = in.W / 2 + b.N;
    b.m = in.t > 0.7 ? 4 : 3;
    return b;
}

// The layout values both pairs write: steps 0, 1, 2, 4, 5, 10, 12, 13 (3 where given), pairs
// in columns, gap rule 0.
void WriteSteps(doc::CVeltranoDoc& d, std::initializer_list<std::pair<int, double>> steps) {
    // Stores into the given slots without a range check and leaves the others as they were.
    for (const auto& [i, v] : steps) d.m_aNestData[static_cast<std::size_t>(i)] = v;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
}

// Lays the tube out from left to right: glue flap, panel 1 with the lid, panel 2 with a dust flap,
// panel 3 with the neck panel, panel 4 with the other dust flap. The chosen bottom goes below and
// the card above panel 4. The layout values come last because they need the finished die's
// extents.
void NeckPanelBottle(doc::CVeltranoDoc& d, Bottom bottom) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Base b = BaseOf(d, in, bottom);
    const Sketch s(d);
    const DocTrig& tr = b.tr;
    const double L = b.L, W = b.W, H = b.H, t = b.t, A = b.A, yb = b.yb, h = b.h, m = b.m;
    const double B = in.P('B'), pc = in.P('C'), D = in.P('D'), E = in.P('E'), F = in.P('F');
    const double K = in.P('K');
    const double x1 = A + L, x2 = A + L + W, x3 = A + 2 * L + W, x4 = A + 2 * L + 2 * W;
    // The last panel is t narrower than W. The lid's hinge yl lies t above the other top creases,
    // and yk is the lid's tuck crease.
    const double xe = x4 - t, yt = H / 2, yl = H / 2 + t, yk = yl + W - 2 * t - 0.5;
    // yd makes the dust flaps L / 2 - t high, so two of them facing each other across L leave 2 *
    // t.
    const double yf = yk + B, yd = H / 2 + L / 2 - t, yn = H / 2 + pc, yp = yn + W - t;
    const double e = A * kTan15Fixed, rB = B + 1, cB = t + rB;
    // The tuck flap's corner arc starts t inside the panel's side at yt + W and ends on the free
    // edge yf, sB in from the side. B = 15 and t = 0.5 give radius 16, sB about 8.75 and an end
    // angle aB of about 61 degrees. Making the radius B + 1 keeps the root and asin in range.
    const double sB = cB - std::sqrt(rB * rB - (B - t - 0.5) * (B - t - 0.5));
    const double aB = tr.Deg(std::asin((B - t - 0.5) / rB));
    // u places the dust flap's top corner so that its inner side leans by 15 degrees above yt + f.
    const double q = 4 * t, f = F + 1, u = tr.Tan(15) * (yd - yt - f) + 2 * t + m;
    const bool snap = bottom == Bottom::SnapLock;
    // The structure of the bottom that was not chosen stays zero, and its values must not be drawn
    // from.
    const Snap sn = snap ? SnapOf(b) : Snap{};
    const Crash cr = snap ? Crash{} : CrashOf(b, K);
    const double yh = snap ? sn.yh : yb;

    if (!snap) CrashLockFolds(s, x1, x3, b.W, b.yb - b.W / 2, cr.g);
    // Body creases.
    s.Line(kCrease, A, yb, A, yt);
    // The body creases begin at the top of the relief arcs: t above yb for the snap lock, whose
    // centres lie 2 * t below it, and t / 2 for the crash lock with 2.5 * t.
    for (double x : {x1, x2, x3}) s.Line(kCrease, x, yb + (snap ? t : t / 2), x, yt);
    // Glue flap.
    if (snap)
        Chain(s, {{A, yb}, {0, yb + e}, {0, yt - e}, {A, yt}});
    else
        Chain(s, {{A + t, yb - t}, {0, yb + A}, {0, yt - e}, {A, yt}});
    // Top: the lid with its tuck flap, the dust flaps, the creases of the top.
    s.Line(kKnife, A, yt, A, yt + W);
    s.Line(kKnife, A, yt + W, A + F, yt + W);
    // The slit runs t + 0.5 past the tuck crease, which spans just the part between the two slits.
    s.Line(kKnife, A + F, yt + W, A + F, yk - t - 0.5);
    s.Line(kKnife, x1, yt, x1, yt + W);
    s.Line(kKnife, x1, yt + W, x1 - F, yt + W);
    s.Line(kKnife, x1 - F, yt + W, x1 - F, yk - t - 0.5);
    s.Line(kKnife, A + sB, yf, x1 - sB, yf);
    s.Arc(kKnife, A + cB, yt + W, rB, 180 - aB, 180);
    s.Arc(kKnife, x1 - cB, yt + W, rB, 0, aB);
    s.Line(kCrease, A, yl, x1, yl);
    s.Line(kCrease, A + F, yk, x1 - F, yk);
    s.Line(kCrease, x1, yt, x2 - 2 * t, yt);
    s.Line(kCrease, x3 + 2 * t, yt, xe, yt);
    s.Line(kKnife, x2 - 2 * t, yt + f - m, x2 - 2 * t, yt);
    s.Line(kKnife, x2 - 2 * t, yt, x2 + 5, yt);
    s.Line(kKnife, x3 - 5, yt, x3 + 2 * t, yt);
    s.Line(kKnife, x3 + 2 * t, yt, x3 + 2 * t, yt + f - m);
    // For the snap lock this edge continues down to yh as the side of panel 4's hook, which is why
    // SnapLockBottom is given no extra edge below.
    s.Line(kKnife, xe, yt, xe, snap ? sn.yh : yb);
    Chain(s, {{x1, yt},
              {x1 + m, yt + m},
              {x1 + m + q, yd},
              {x2 - u, yd},
              {x2 - 2 * t - m, yt + f},
              {x2 - 2 * t, yt + f - m}});
    // Panel 4's dust flap is panel 2's mirrored, measured from the shortened edge xe.
    Chain(s, {{xe, yt},
              {xe - m, yt + m},
              {xe - m - q, yd},
              {x3 + u, yd},
              {x3 + 2 * t + m, yt + f},
              {x3 + 2 * t, yt + f - m}});
    // Bottom.
    if (snap)
        SnapLockBottom(d, b, sn, A, A, xe, xe, nullptr);
    else
        CrashLockBottom(s, b, cr, K, x1, x2, x3, xe);
    // Neck panel.
    s.Line(kKnife, x2 + 5, yt, x2 + 5, yn);
    // The neck panel is set in by 5 on both sides. It has one part of height C up to the crease yn
    // and a second part of height W - t.
    s.Line(kKnife, x3 - 5, yt, x3 - 5, yn);
    s.Line(kCrease, x2 + 5, yt, x3 - 5, yt);
    s.Line(kCrease, x2 + 5, yn, x3 - 5, yn);
    // Stops 15 before x3, leaving room for the slanted corner on that side.
    s.Line(kKnife, x2 + 5, yp, x3 - 15, yp);
    const double ym = (yn + yp) / 2;
    // The side bulges outwards from 5 to 2 * t inside the panel border, through the middle height
    // ym.
    s.ArcThrough(kKnife, {x2 + 5, yn}, {x2 + 2 * t, ym}, {x2 + 5, yp});
    if (doc::CLuk* arc =
            LastArcIfAdded(d, s.ArcThrough(kKnife, {x3 - 5, yp}, {x3 - 2 * t, ym}, {x3 - 5, yn}))) {
        // Ends 10 below the panel's edge; a cut takes the corner from there.
        const double a = tr.Deg(std::asin((yp - arc->cy - 10) / arc->radius));
        // When no point of the arc lies 10 below the edge, the angle is NaN; the arc then stays
        // whole and the corner cut is left out. Otherwise the bounds are renewed after the angle
        // is changed.
        if (std::isfinite(a)) {
            arc->endAngle = a;
            doc::UpdateArcBounds(*arc);
            s.Line(kKnife, x3 - 15, yp, arc->cx + arc->radius * tr.Cos(a), yp - 10);
        }
    }
    // Neck hole.
    const double hx = (x2 + x3) / 2, hy = yn + W / 2 - t;
    // A hole narrower than its diameter D is a circle with both sides cut straight at width E. For
    // D = 35 and E = 30 the straight sides are about 18 long and beta is about 31 degrees. With E
    // equal to D or larger the full circle remains.
    if (E < D) {
        const double v = std::sqrt(D * D - E * E), beta = tr.Deg(std::acos(E / D));
        s.Arc(kKnife, hx, hy, D / 2, beta, 180 - beta);
        s.Arc(kKnife, hx, hy, D / 2, 180 + beta, -beta);
        s.Line(kKnife, hx - E / 2, hy - v / 2, hx - E / 2, hy + v / 2);
        s.Line(kKnife, hx + E / 2, hy - v / 2, hx + E / 2, hy + v / 2);
    } else {
        s.Circle(kKnife, hx, hy, D / 2);
    }
    // The card keeps 7 clear of the neck panel's bulge, which reaches x3 - 2 * t, and 7 above the
    // dust flaps.
    const double xc = x3 - 2 * t + 7, yc = yd + 7;
    InsertCard(s, xc, yc, L, W);
    // Dimension lines.
    const double yD = -0.3 * H;
    RowAlongX(s, yD, {{0.0, A}, {A, x1}, {x1, x2}, {x2, x3}, {x3, xe}});
    RowAlongY(s, x1 - L / 5, {{yb - h, yb}, {yb, yl}, {yl, yk}, {yk, yf}});
    s.Dimension(x3 - L / 5, yb, x3 - L / 5, yt);
    CardDimensions(s, xc, yc, L, W);

    // The extents must be current before the overall dimensions are added and the die is measured.
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    // The distance from the die's top down to the free edge of the shallower flaps of panels 2 and
    // 4, at yh or at W / 2 below yb.
    const double reach = snap ? die.maxY - yh : die.maxY - yb + W / 2;
    // With the snap lock, one of the two depths is the shallower hook's. For L = W = 90, H = 330
    // and t = 0.5 this gives 228.5 + 209.5 = 438, not 2 * 228.5 = 457. The crash lock gets the
    // like reduction for a square tube alone, tested by exact equality.
    const double step13 = snap ? -die.minY - yh : W == L ? -die.minY - yb + W / 2 : -2 * die.minY;
    WriteSteps(d, {{0, xe},
                   {1, std::max(yp - die.minY, reach)},
                   {2, die.maxX},
                   {3, xe},
                   {4, yf + die.maxY},
                   {5, snap ? -die.minY - yh : -2 * die.minY},
                   {10, 2 * x2},
                   {12, yf + die.maxY},
                   {13, step13}});
}

// Draws both variants with the same top. The snap-lock one has its glue flap to the right of panel
// 4, the crash-lock one to the left of panel 1. The second also keeps the indices of some lines,
// because its glue flap and panel 4 are trimmed against each other once the perforated triangles
// exist.
void FoldingTopBottle(doc::CVeltranoDoc& d, Bottom bottom) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Base b = BaseOf(d, in, bottom);
    const Sketch s(d);
    const DocTrig& tr = b.tr;
    const double L = b.L, W = b.W, H = b.H, t = b.t, A = b.A, yb = b.yb, h = b.h;
    const double B = in.P('B'), pc = in.P('C'), K = in.P('K'), P = 10 * t + 13;
    const bool first = bottom == Bottom::SnapLock;
    // In the snap-lock variant the panel grid starts at -t while the material starts at 0, so
    // panel 1 is t narrower and the other borders keep their full spacing.
    const double a = first ? -t : A;
    const double x1 = first ? L - t : A + L, x2 = x1 + W, x3 = x2 + L, x4 = x3 + W;
    const double xe = x4 - t, right = first ? x4 + A : xe;
    const double yt = H / 2, y1 = yt + 3 * t, y2 = yt + 3 * t + 4, y3 = yt + 3 * t + 70;
    const double e = A * kTan15Fixed;
    // Half of L in whole units, at most 38: L = 75 gives 75 / 2 = 37 by integer division.
    const double tw = L / 2 < 38 ? WholeInt(L) / 2 : 38;
    // The lid's corner radius: 10 from L = 70 upwards, 6 for L = 65, and never below 2.
    double r = L < 70 ? std::trunc(L / 10) : 10;
    if (r < 2) r = 2;
    const double tau = (P - 5) * tr.Tan(15);
    const double X1c = (a + x1) / 2, X3c = (x2 + x3) / 2, bn = B - 34;
    // How far the notch under the half hole goes down. It puts the notch's base on the triangle
    // whose legs run from the panel's foot corners to the point (X, y1 - 47). For W = 90, B = 60
    // and a rise of 185 it is 13 * 185 / 45, about 53.4.
    const double vn = (B - 34) / 2 * (y1 - 47 - pc - yb) / (W / 2);
    const Snap sn = first ? SnapOf(b) : Snap{};
    const Crash cr = first ? Crash{} : CrashOf(b, K);
    const double yh = first ? sn.yh : yb;
    const double sin15 = tr.Sin(15);

    // The lid flap on panel 3 with its tab.
    s.Line(kCrease, x2, y1, x3, y1);
    // With the crease at y1 this forms a double fold 4 apart, giving the lid a narrow spine.
    s.Line(kCrease, x2, y2, x3, y2);
    s.Line(kCrease, X3c - tw / 2, y3, X3c + tw / 2, y3);
    s.Line(kKnife, x2, yt, x2, y3 - r);
    s.Arc(kKnife, x2 + r, y3 - r, r, 90, 180);
    s.Line(kKnife, x2 + r, y3, X3c - tw / 2, y3);
    s.Line(kKnife, x3, yt, x3, y3 - r);
    s.Arc(kKnife, x3 - r, y3 - r, r, 0, 90);
    s.Line(kKnife, x3 - r, y3, X3c + tw / 2, y3);
    const double lx = X3c - tw / 2 - 1.5, rx = X3c + tw / 2 + 1.5;
    // The tab's slanted sides end on the corner arcs' 165- and 15-degree points (the rounded
    // 0.7943953392 of the drawing leaves them 0.00006 short of the arcs).
    const double cos15 = tr.Cos(15);
    // The tab first widens by 1.5 a side over 5 and then narrows by 15 degrees. At its widest it
    // measures tw + 3, against tw + 2 for the slot in panel 1. 3.0693725972 is 4 * tan(37.5), the
    // distance from the sharp corner to the centre of the radius 4 arc.
    s.Line(kKnife, X3c - tw / 2, y3, lx, y3 + 5);
    s.Line(kKnife, lx, y3 + 5, lx + tau + 3.0693725972 - 4 * cos15, y3 + P - 4 + 4 * sin15);
    s.Arc(kKnife, lx + tau + 3.0693725972, y3 + P - 4, 4, 90, 165);
    s.Line(kKnife, lx + tau + 3.0693725972, y3 + P, rx - tau - 3.0693725972, y3 + P);
    s.Arc(kKnife, rx - tau - 3.0693725972, y3 + P - 4, 4, 15, 90);
    s.Line(kKnife, rx, y3 + 5, rx - tau - 3.0693725972 + 4 * cos15, y3 + P - 4 + 4 * sin15);
    s.Line(kKnife, X3c + tw / 2, y3, rx, y3 + 5);
    if (!first) CrashLockFolds(s, x1, x3, b.W, b.yb - b.W / 2, cr.g);
    // Body creases; model _02 keeps the index of the upper glue crease G.
    int G = -1;
    if (first) {
        for (double x : {x1, x2, x3}) s.Line(kCrease, x, yb + t, x, yt);
        s.Line(kCrease, x4, yb, x4, yt);
    } else {
        s.Line(kCrease, A, yb, A, yb + pc - 1);
        // An index is taken right after a successful Line, while the new line is the last one; -1
        // means that it was not drawn.
        if (s.Line(kCrease, A, yb + pc, A, yt)) G = d.GetLineCount() - 1;
        for (double x : {x1, x2, x3}) s.Line(kCrease, x, yb + t / 2, x, yt);
    }
    // Glue flap; model _02 keeps N1 and E1.
    int N1 = -1, E1 = -1;
    if (first) {
        // Starts 1.5 * t inside the crease x4 on the bevel's own straight line, extended.
        // SnapLockBottom receives this same point as the start of its extra edge.
        Chain(s, {{x4 - 1.5 * t, yb - 1.5 * t * kTan15Fixed},
                  {x4 + A, yb + e},
                  {x4 + A, yt - e},
                  {x4, yt}});
    } else {
        // The flap's foot ends at yb + C - 1. The edge above starts 1 higher, and the cut S later
        // closes the outline between them.
        Chain(s, {{A + t, yb - t}, {0, yb + A}, {0, yb + pc - 1}, {A, yb + pc - 1}});
        if (s.Line(kKnife, A, yb + pc - 1, A, yb + pc)) N1 = d.GetLineCount() - 1;
        if (s.Line(kKnife, 0, yb + pc, 0, yt - e)) E1 = d.GetLineCount() - 1;
        s.Line(kKnife, 0, yt - e, A, yt);
    }
    // Top edges, with the V-notches of panels 2 and 4.
    s.Line(kKnife, first ? 0 : A, yt, x1, yt);
    const double kappa = 22.5;
    // The centre of the radius 2 arc that rounds the V. The sharp tip lies 5 / tan(22.5) below the
    // notch's shoulders and the centre 2 / sin(22.5) above the tip, which puts it about 8.35 below
    // yt.
    const double yv = yt - 1.5 - 5 / tr.Tan(kappa) + 2 / tr.Sin(kappa);
    const double ck = 2 * tr.Cos(kappa), sk = 2 * tr.Sin(kappa);
    const double notches[2][3] = {{x1, (x1 + x2) / 2, x2}, {x3, (x3 + x4) / 2, first ? x4 : xe}};
    for (const auto& [from, X, to] : notches) {
        // The top edge falls by 1.5 towards the notch, and the V's sides end on the arc's 202.5-
        // and 337.5-degree points.
        Chain(s, {{from, yt}, {X - 5, yt - 1.5}, {X - ck, yv - sk}});
        s.Arc(kKnife, X, yv, 2, 202.5, 337.5);
        Chain(s, {{X + ck, yv - sk}, {X + 5, yt - 1.5}, {to, yt}});
    }
    // The outer edge; model _02 keeps it as R.
    int R = -1;
    if (first) {
        s.Line(kKnife, 0, yt, 0, yb);
    } else if (s.Line(kKnife, xe, yt, xe, yb)) {
        R = d.GetLineCount() - 1;
    }
    // Bottom.
    if (first) {
        // The tongue starts at the real edge 0 although panel 1 is counted from a. The creases run
        // on to x4, while the hook's side stands 1.5 * t before it.
        const doc::CPunkt from{x4 - 1.5 * t, yb - 1.5 * t * kTan15Fixed};
        SnapLockBottom(d, b, sn, a, 0, x4 - 1.5 * t, x4, &from);
    } else {
        CrashLockBottom(s, b, cr, K, x1, x2, x3, xe);
    }
    // The slot in panel 1 and the oval holes of panels 1 and 3.
    const double sl = X1c - tw / 2 + 1.5, sr = X1c + tw / 2 - 1.5;
    s.Line(kKnife, sl, y1 - 62, sr, y1 - 62);
    s.Line(kKnife, sl, y1 - 67, sr, y1 - 67);
    s.Arc(kKnife, sl, y1 - 64.5, 2.5, 90, 270);
    s.Arc(kKnife, sr, y1 - 64.5, 2.5, 270, 90);
    // Holes of width B and height 28 with round ends of radius 14, so B has to exceed 28 for the
    // straight edges to run forwards.
    for (double Xc : {X1c, X3c}) {
        s.Line(kKnife, Xc - B / 2 + 14, y1 - 19, Xc + B / 2 - 14, y1 - 19);
        s.Line(kKnife, Xc - B / 2 + 14, y1 - 47, Xc + B / 2 - 14, y1 - 47);
        s.Arc(kKnife, Xc - B / 2 + 14, y1 - 33, 14, 90, 270);
        s.Arc(kKnife, Xc + B / 2 - 14, y1 - 33, 14, 270, 90);
    }
    // The hinged oval flap on the lid flap.
    s.Line(kCrease, X3c - B / 2 + 14, y2 + 19, X3c + B / 2 - 14, y2 + 19);
    // The flap spans y2 + 19 to y2 + 47, and the holes below span y1 - 19 to y1 - 47. The equal
    // distances from the two creases bring them together when the lid folds over.
    s.Line(kKnife, X3c - B / 2 + 14, y2 + 47, X3c + B / 2 - 14, y2 + 47);
    s.Arc(kKnife, X3c - B / 2 + 14, y2 + 33, 14, 90, 270);
    s.Arc(kKnife, X3c + B / 2 - 14, y2 + 33, 14, 270, 90);
    // Its ends lie on the round ends: 4 below their centre the arc is sqrt(196 - 16) wide, and 14
    // less that is 0.58359214. The finger cut's 0.92330317 follows in the same way from 5 above.
    s.Line(kCrease, X3c - B / 2 + 0.58359214, y2 + 29, X3c + B / 2 - 0.58359214, y2 + 29);
    s.ArcThrough(kKnife, {X3c - B / 2 + 0.92330317, y2 + 38}, {X3c, y2 + 36.5},
                 {X3c + B / 2 - 0.92330317, y2 + 38});
    // The side panels: the upper half of a hole, the notch under it and the perforated
    // triangle from the panel's foot; panel 4 keeps its base B4 and right leg D4.
    int B4 = -1, D4 = -1;
    const double ya = y1 - 47 - vn, yB = yb + pc;
    for (double X : {(x1 + x2) / 2, (x1 + x2) / 2 + L + W}) {
        // Exact comparison works because the loop's first value is computed by the same
        // expression.
        const bool panel4 = X != (x1 + x2) / 2;
        s.Line(kKnife, X - B / 2 + 14, y1 - 19, X + B / 2 - 14, y1 - 19);
        s.Arc(kKnife, X - B / 2 + 14, y1 - 33, 14, 90, 270);
        s.Arc(kKnife, X + B / 2 - 14, y1 - 33, 14, 270, 90);
        s.Line(kKnife, X - bn / 2, ya, X + bn / 2, ya);
        s.Line(kKnife, X - B / 2 + 14, y1 - 47, X - bn / 2, ya);
        s.Line(kKnife, X + B / 2 - 14, y1 - 47, X + bn / 2, ya);
        // The line has to stand before the && so that it is drawn on both panels; the index is
        // kept for panel 4 alone.
        if (s.Line(kPerforation, X - W / 2, yB, X + W / 2, yB) && panel4) B4 = d.GetLineCount() - 1;
        s.Line(kPerforation, X - W / 2, yB, X - bn / 2, ya);
        if (s.Line(kPerforation, X + W / 2, yB, X + bn / 2, ya) && panel4)
            D4 = d.GetLineCount() - 1;
    }
    // Model _02: the cut S that takes the glue flap away above its foot.
    int S = -1;
    if (!first && D4 >= 0) {
        // The leg's length over its height is the sideways shift that moves a parallel line by a
        // distance of 1. S is therefore panel 4's right leg carried over to the glue crease at A
        // and set off by 1. D4 must still be untrimmed here, as its height is taken as ya - yB.
        const double sigma = doc::LineLength(*d.GetLine(D4)) / (ya - yB);
        if (s.Line(kKnife, A + sigma, yB, A + sigma - W / 2 + bn / 2, ya)) S = d.GetLineCount() - 1;
    }
    const double xc = x3 + 7, yc = yt + 7;
    InsertCard(s, xc, yc, L, W);
    if (!first) {
        doc::Flag ok = 0;
        auto at = [&](int i) { return d.GetLine(i); };
        // Needs the cut and both edges it meets. S is shortened to the piece between x = A and x =
        // 0, the flap's outer edge begins at its upper end, and N1 is lengthened to its lower end.
        // With W = 90, B = 60 and a leg slope of 4.11 these ends lie about 4.2 and 66 above yB.
        // Nothing is changed unless both crossings are finite.
        if (S >= 0 && E1 >= 0 && N1 >= 0) {
            const doc::CPunkt q1 = doc::IntersectLines(*at(E1), *at(S), &ok);
            const doc::CPunkt q2 = doc::IntersectLines(*at(N1), *at(S), &ok);
            if (AllFinite({q1.x, q1.y, q2.x, q2.y})) {
                at(E1)->y1 = q1.y;
                doc::CLinia& cut = *at(S);
                cut.x1 = q2.x, cut.y1 = q2.y, cut.x2 = q1.x, cut.y2 = q1.y;
                at(N1)->y2 = q2.y;
                // The glue crease starts where the cut N1 now ends, so the two do not overlap.
                if (G >= 0) at(G)->y1 = q2.y;
            }
        }
        if (R >= 0 && D4 >= 0) {
            // Panel 4 ends at xe, t before the grid border where the leg and the base were drawn
            // to. The leg's foot moves up along its slope to that edge, and the base is shortened
            // to it.
            const doc::CPunkt q3 = doc::IntersectLines(*at(R), *at(D4), &ok);
            if (AllFinite({q3.x, q3.y})) at(D4)->x1 = q3.x, at(D4)->y1 = q3.y;
            if (B4 >= 0) at(B4)->x2 = xe;
        }
    }
    // Dimension lines.
    const double yD = yb + pc / 2;
    if (first)
        RowAlongX(s, yD, {{0.0, x1}, {x1, x2}, {x2, x3}, {x3, x4}, {x4, x4 + A}});
    else
        RowAlongX(s, yD, {{0.0, A}, {A, x1}, {x1, x2}, {x2, x3}, {x3, xe}});
    s.Dimension(x1 - L / 5, yb, x1 - L / 5, yt);
    // Measured on panel 3, which carries the lid flap, so the row covers flap depth, body, spine
    // and lid.
    RowAlongY(s, x3 - L / 5, {{yb - h, yb}, {yb, y1}, {y1, y2}, {y2, y3}});
    CardDimensions(s, xc, yc, L, W);

    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    // The card's top edge, yt + 7 + L - 3, measured down to the free edge of the flaps on panels 2
    // and 4. It competes below with the height up to the tip of the lid's tab.
    const double card = first ? yt + 7 + L - 3 - yh : yt + 7 + L - 3 - yb + W / 2;
    // For the snap lock the step is at least 2 * y3, twice the height of the tab's crease.
    const double step4 = first ? std::max(yt + die.maxY, 2 * y3) : yt + die.maxY;
    const double step13 = first ? -die.minY - yh : W == L ? -die.minY - yb + W / 2 : -2 * die.minY;
    // Slot 3 is not among these, unlike in NeckPanelBottle, and keeps its earlier value.
    WriteSteps(d, {{0, die.maxX - die.minX},
                   {1, std::max(card, y3 + P - die.minY)},
                   {2, right},
                   {4, step4},
                   {5, -2 * die.minY},
                   {10, 2 * x2},
                   {12, yt + die.maxY},
                   {13, step13}});
}

// The four wrappers fix the kind of bottom, because the registry's entries are functions that take
// the document alone.
void NormalTopSnapLock(doc::CVeltranoDoc& d) {
    NeckPanelBottle(d, Bottom::SnapLock);
}
void NormalTopCrashLock(doc::CVeltranoDoc& d) {
    NeckPanelBottle(d, Bottom::CrashLock);
}
void SpecialTopSnapLock(doc::CVeltranoDoc& d) {
    FoldingTopBottle(d, Bottom::SnapLock);
}
void SpecialTopCrashLock(doc::CVeltranoDoc& d) {
    FoldingTopBottle(d, Bottom::CrashLock);
}

}  // namespace

// The number at the end of each name follows the bottom: _01 is the snap lock and _02 the crash
// lock.
void RegisterWineBottleSamples(SampleRegistry& r) {
    r.Add(39, {"FOLDING Kormat WineBottleNormalTop_01", kContains}, NormalTopSnapLock);
    r.Add(40, {"FOLDING Kormat WineBottleNormalTop_02", kContains}, NormalTopCrashLock);
    r.Add(41, {"FOLDING Kormat WineBottleSpecialTop_01", kContains}, SpecialTopSnapLock);
    r.Add(42, {"FOLDING Kormat WineBottleSpecialTop_02", kContains}, SpecialTopCrashLock);
}

}  // namespace models::folding
