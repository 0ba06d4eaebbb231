// The ECMA cup wrap, sleeves, pillow pack, header card (90 to 94).
#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

constexpr double kDeg = 180.0 / doc::kPi;
// 1 - tan 15 degrees: the sleeve flap's right bevel continues past the hinge end at 15 degrees.
constexpr double kBevelRest = 0.7320508;
// More cups or locks than this on one wrap is no real carton: such a count draws none.
constexpr int kMaxCount = 1000;

// A count that gives finite, distinct positions over a length.
bool UsableCount(int n, double length) {
    return n >= 1 && n <= kMaxCount && std::isfinite(length) && length > 0.0;
}

// The intersection of the infinite lines through (p1, p2) and (q1, q2); false when parallel.
bool Cross(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x,
           double q2y, double& x, double& y) {
    const double ax = p2x - p1x, ay = p2y - p1y, bx = q2x - q1x, by = q2y - q1y;
    const double den = ax * by - ay * bx;
    if (!std::isfinite(den) || std::fabs(den) < 1e-12) return false;
    const double t = ((q1x - p1x) * by - (q1y - p1y) * bx) / den;
    x = p1x + t * ax;
    y = p1y + t * ay;
    return std::isfinite(x) && std::isfinite(y);
}

// ---------------------------------------------------------------------------------------------
// "ECMA E10.21.00.00 Non glued wrap": a wrap carrying a row of cups along y, closed by lock
// tabs on the left edge that engage slots near the right end.
void CupWrap(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Pen pen(d);
    const double L = p.L, W = p.W, H = p.H, L2 = p.L2, W2 = p.W2, SL = p.SL, O = p.O;
    const double T = static_cast<double>(p.Thickness);
    const double P = p.LLL;

    const double sl = std::sqrt((L2 - W2) / 2.0 * ((L2 - W2) / 2.0) + H * H);
    const double wb = W * W2 / L2;
    const double qt = std::sqrt(L2 * L2 - W * W);
    const double qb = std::sqrt(W2 * W2 - wb * wb);
    const double a = std::atan(qt / W) * kDeg;
    const double c = Trunc(std::max(3.0 * T, 3.0));
    const double xa = -c + wb / 2.0;
    const double xb = xa + sl;
    const double xc = xb + W;
    const double xd = xc + sl;
    const double xs = xd + wb / 2.0;
    const double xe = xs + O;
    const double xm = (xb + xc) / 2.0;

    // Without a usable count the cups (or the locks) are left out; the folds then run through.
    const bool cups = UsableCount(p.CellsL, L);
    const bool locks = UsableCount(p.BottomLocksL, L);
    const int nc = cups ? p.CellsL : 0;
    const int nl = locks ? p.BottomLocksL : 0;
    const double cp = cups ? L / (2.0 * nc) : 0.0;
    const double lp = locks ? L / (2.0 * nl) : 0.0;
    auto cupY = [&](int i) { return cp + i * L / nc; };
    auto lockY = [&](int j) { return lp + j * L / nl; };

    // Outline.
    pen.Line(kKnife, 0.0, 0.0, xe, 0.0);
    pen.Line(kKnife, xe, 0.0, xe, L);
    pen.Line(kKnife, 0.0, L, xe, L);
    if (!locks) {
        pen.Line(kKnife, 0.0, 0.0, 0.0, L);
    } else {
        pen.Line(kKnife, 0.0, 0.0, 0.0, lp - P / 2.0 + SL);
        pen.Line(kKnife, 0.0, L, 0.0, L - lp + P / 2.0 - SL);
    }

    // Fold creases, broken where the cup holes cross them.
    struct Fold {
        double x, q;
    };
    for (const Fold& f : {Fold{xa, qb}, Fold{xb, qt}, Fold{xc, qt}, Fold{xd, qb}}) {
        const double x = f.x, q = f.q;
        if (!cups) {
            pen.Line(kCrease, x, 0.0, x, L);
            continue;
        }
        pen.Line(kCrease, x, 0.0, x, cp - q / 2.0);
        for (int i = 0; i + 1 < nc; ++i)
            pen.Line(kCrease, x, cupY(i) + q / 2.0, x, cupY(i + 1) - q / 2.0);
        pen.Line(kCrease, x, L - cp + q / 2.0, x, L);
    }

    // Cup holes: the top circle in the top panel, the bottom circle across the two bottom
    // half-panels, joined by straight cuts over the side panels. The arcs go to the current
    // layer.
    for (int i = 0; i < nc; ++i) {
        const double y = cupY(i);
        pen.Line(kKnife, xa, y - qb / 2.0, xb, y - qt / 2.0);
        pen.Line(kKnife, xa, y + qb / 2.0, xb, y + qt / 2.0);
        pen.Line(kKnife, xd, y - qb / 2.0, xc, y - qt / 2.0);
        pen.Line(kKnife, xd, y + qb / 2.0, xc, y + qt / 2.0);
        pen.CurrentArc(kKnife, -c, y, W2 / 2.0, -a, a);
        pen.CurrentArc(kKnife, xm, y, L2 / 2.0, 180.0 - a, 180.0 + a);
        pen.CurrentArc(kKnife, xs, y, W2 / 2.0, 180.0 - a, 180.0 + a);
        pen.CurrentArc(kKnife, xm, y, L2 / 2.0, -a, a);
    }

    // Locks: a tab on the left edge, a slot near the right end.
    for (int j = 0; j < nl; ++j) {
        const double y1 = lockY(j) - P / 2.0, y2 = lockY(j) + P / 2.0;
        pen.Polyline(kKnife,
                     {0.0, y1 + SL, -c, y1 + SL, -c, y1, -2.0 * c, y1, -O, y1 + SL, -O, y2 - SL});
        pen.Polyline(kKnife, {0.0, y2 - SL, -c, y2 - SL, -c, y2, -2.0 * c, y2, -O, y2 - SL});
        pen.Line(kKnife, xs, y1 - T, xs, y2 + T);
        pen.Line(kKnife, xs + c, y1 - T + SL, xs + c, y2 + T - SL);
        pen.Line(kKnife, xs, y1 - T + SL, xs + c, y1 - T + SL);
        pen.Line(kKnife, xs, y2 + T - SL, xs + c, y2 + T - SL);
        if (j + 1 < nl) pen.Line(kKnife, 0.0, y2 - SL, 0.0, lockY(j + 1) - P / 2.0 + SL);
    }

    if (cups) {
        pen.DimensionChainX(2.0 * cp, {0.0, xa, xb, xc, xd, xe});
        const double k = L2 * 0.35355339;
        pen.Dimension(xm - k, cp - k, xm + k, cp + k);
    }
    d.AddBottomOverallDimensions();

    WriteTableResults(d, 90);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = die.maxX + die.minX;
    n.AltV1OffsetY = 2.0 * die.maxY;
    n.AltV1StepY = 0.0;
    n.AltV2OffsetX = die.maxX;
    n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV2StepY = 0.0;
    p.FoldedLength = die.maxX - die.minX;
}

// ---------------------------------------------------------------------------------------------
// The flat sleeves F60.91 and F60.92.

struct Sleeve {
    double L, W, T, GF, TC;
    double b, xl, xm, xr, hw, hi, hg;
    double flapStart;  // where the glue flaps begin (xl, or 2T right of the tab's hinge)
};

Sleeve MakeSleeve(doc::CVeltranoDoc& d, bool tab) {
    doc::ModelParams p(d);
    Sleeve s{};
    s.L = p.L;
    s.W = p.W;
    s.T = static_cast<double>(p.Thickness);
    s.GF = p.GF;
    s.TC = std::max(0.0, p.TC);  // a negative thumb cut would leave the edge open
    s.b = s.GF * kTan15Rounded7;
    s.xl = -s.L / 2.0;
    s.xm = s.L / 2.0;
    s.xr = tab ? s.xm + s.L - 2.0 * s.T : 3.0 * s.L / 2.0;
    s.hw = s.W / 2.0;
    s.hi = s.hw - s.T;
    s.hg = s.hw + s.GF;
    s.flapStart = tab ? s.xl + 2.0 * s.T : s.xl;
    return s;
}

// The glue flap's marks: four lines parallel to the flap's edges moved in by the gap, cut to
// their mutual crossings. The corners are computed first; nothing is drawn when they do not
// form a proper quadrilateral.
void SleeveFlapMarks(doc::CVeltranoDoc& d, const Sleeve& s, double z) {
    const GlueMarks g = GlueMarkSettings(d);
    if (!g.on) return;
    const double gap = g.gap;
    const double yIn = s.hw + gap, yOut = s.hg - gap;
    // Left bevel moved right, right bevel moved left (in unsigned y).
    const double l1x = s.flapStart + gap, l1y = s.hw, l2x = s.flapStart + s.b + gap, l2y = s.hg;
    const double r1x = s.xm - s.T - s.b - gap, r1y = s.hg;
    const double r2x = s.xm - kBevelRest * s.T - gap, r2y = s.hi;
    double ax, ay, bx, by, cx, cy, dx, dy;  // inner left, inner right, outer right, outer left
    if (!Cross(l1x, l1y, l2x, l2y, s.xl, yIn, s.xm, yIn, ax, ay)) return;
    if (!Cross(r1x, r1y, r2x, r2y, s.xl, yIn, s.xm, yIn, bx, by)) return;
    if (!Cross(r1x, r1y, r2x, r2y, s.xl, yOut, s.xm, yOut, cx, cy)) return;
    if (!Cross(l1x, l1y, l2x, l2y, s.xl, yOut, s.xm, yOut, dx, dy)) return;
    if (!(yOut > yIn) || !(bx > ax) || !(cx > dx)) return;
    const Pen pen(d, 1.0, z);
    pen.Line(g.kind, ax, ay, bx, by);
    pen.Line(g.kind, dx, dy, cx, cy);
    pen.Line(g.kind, ax, ay, dx, dy);
    pen.Line(g.kind, bx, by, cx, cy);
}

// What both sleeves share: the fold, the glue flaps, the back panel and its free edge.
void DrawSleeveBody(doc::CVeltranoDoc& d, const Sleeve& s, int lockType) {
    const Pen pen(d);
    pen.Line(kCrease, s.xm, -s.hi, s.xm, s.hi);
    if (lockType >= 2) {
        pen.Line(kKnife, s.xr, -s.hi, s.xr, -s.TC);
        pen.Arc(kKnife, s.xr, 0.0, s.TC, 90.0, 270.0);
        pen.Line(kKnife, s.xr, s.TC, s.xr, s.hi);
    } else {
        pen.Line(kKnife, s.xr, -s.hi, s.xr, s.hi);
    }
    for (double z : {-1.0, 1.0}) {
        const Pen side(d, 1.0, z);
        if (s.flapStart != s.xl) side.Line(kKnife, s.xl, s.hw, s.flapStart, s.hw);
        side.Polyline(kKnife, {s.flapStart, s.hw, s.flapStart + s.b, s.hg, s.xm - s.T - s.b, s.hg,
                               s.xm - kBevelRest * s.T, s.hi});
        side.Line(kCrease, s.flapStart, s.hw, s.xm - s.T, s.hw);
        side.Line(kKnife, s.xm - kBevelRest * s.T, s.hi, s.xr, s.hi);
        SleeveFlapMarks(d, s, z);
    }
}

void WriteSleeveResults(doc::CVeltranoDoc& d, int style, const Sleeve& s, double dx, double nextDX,
                        double flatLength) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double dy = s.hi + s.hg;
    n.AltV1OffsetX = dx;
    n.AltV1StepX = nextDX;
    n.AltV1OffsetY = dy;
    n.AltV1StepY = dy;
    n.AltV2StepX = nextDX;
    n.AltV2OffsetY = dy;
    n.AltV2StepY = dy;
    p.FoldedLength = flatLength;
    p.FoldedWidth = 2.0 * s.hw;
}

// "ECMA F60.91.00.00": a front panel with glue flaps along its top and bottom and a back panel
// folded onto it.
void FlatSleeve(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Sleeve s = MakeSleeve(d, false);
    const Pen pen(d);
    pen.Line(kKnife, s.xl, -s.hw, s.xl, s.hw);
    DrawSleeveBody(d, s, doc::ModelParams(d).Closing);
    pen.DimensionChainX(-s.W / 3.0, {s.xl, s.xm, s.xr});
    pen.DimensionChainY(s.xm - s.L / 5.0, {-s.hg, -s.hw, s.hw, s.hg});
    d.AddBottomOverallDimensions();
    WriteSleeveResults(d, 91, s, 2.0 * s.xm, s.xr - s.xl, s.xm - s.xl);
    doc::NestingData(d).AltV2OffsetX = 2.0 * s.xm - s.b - s.T - kBevelRest * s.T;
}

// "ECMA F60.92.00.00": the sleeve with a header tab on the left that tucks into a slot of the
// back panel.
void HeaderTabSleeve(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    doc::ModelParams p(d);
    const Sleeve s = MakeSleeve(d, true);
    const Pen pen(d);
    const double TFH = p.TFH, P = p.LLW;
    const double xt = s.xl - s.L / 4.0 - TFH;
    double r = TFH < 20.0 ? 5.0 : 10.0;
    if (TFH / 4.0 < r) r = Trunc(TFH / 4.0);
    if (P / 4.0 < r) r = Trunc(P / 6.0);
    const double c = std::max(4.0 * s.T, 3.0);
    const double xs = s.xm + 0.75 * s.L;

    pen.Line(kCrease, s.xl, -s.hw, s.xl, s.hw);
    for (double z : {-1.0, 1.0}) {
        const Pen side(d, 1.0, z);
        side.Line(kKnife, s.xl, s.hw, xt + TFH, P / 2.0);
        side.Line(kKnife, xt + TFH, P / 2.0, xt + r, P / 2.0);
    }
    pen.Arc(kKnife, xt + r, -P / 2.0 + r, r, 180.0, 270.0);
    pen.Line(kKnife, xt, -P / 2.0 + r, xt, P / 2.0 - r);
    pen.Arc(kKnife, xt + r, P / 2.0 - r, r, 90.0, 180.0);

    pen.Line(kKnife, xs - c / 2.0, P / 2.0, xs + c / 2.0, P / 2.0);
    pen.Line(kKnife, xs - c / 2.0, -P / 2.0, xs + c / 2.0, -P / 2.0);
    pen.Line(kKnife, xs - c / 2.0, P / 2.0, xs - c / 2.0, -P / 2.0);
    pen.Line(kKnife, xs + c / 2.0, P / 2.0, xs + c / 2.0, -P / 2.0);

    DrawSleeveBody(d, s, p.Closing);
    pen.DimensionChainX(-s.W / 3.0, {xt, s.xl, s.xm, s.xr});
    pen.DimensionChainY(s.xm - s.L / 5.0, {-s.hg, -s.hw, s.hw, s.hg});
    d.AddBottomOverallDimensions();
    const double dx = 2.0 * s.xm - s.b - s.T - kBevelRest * s.T;
    WriteSleeveResults(d, 92, s, dx, s.xr - xt, s.xm - xt);
    doc::NestingData(d).AltV2OffsetX = dx;
}

// ---------------------------------------------------------------------------------------------
// "ECMA F70.01.00.00 Pillow Pack": a glue flap and two L panels, closed at both ends by
// lens-shaped flaps between a curved crease and a curved edge.
void PillowPack(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double L = p.L, W = p.W, H = p.H, GF = p.GF, SC = p.SC, TC = p.TC;
    const double T = static_cast<double>(p.Thickness);
    const double x1 = GF + L, x2 = x1 + L, x4 = x2 - T;
    const double h = H / 2.0;
    const double yb = h - W / 2.0;
    // The circle through a chord L with a sagitta W/2; without a width there is none, and the
    // curved elements (non-finite) are left out.
    const double R = W > 0.0 ? (L / 2.0 * (L / 2.0) + W / 2.0 * (W / 2.0)) / W : NAN;
    const double yc1 = yb + R, yc2 = yb + W - R;
    const double A = std::asin(L / 2.0 / R) * kDeg;
    const double B = std::asin((L / 2.0 - T) / R) * kDeg;
    const double G = std::asin((L / 2.0 - GF) / R) * kDeg;
    const double D = std::acos(1.0 - TC * TC / (2.0 * R * R)) * kDeg;
    const double E = (180.0 - D) / 2.0;
    // On a section about as deep as long the back flap's edge, from the fold's end, rose
    // nearly upright along the slit between the end flaps (x1, h to h + SC), the stretch cut
    // twice: where the die check finds the two lying on one line, the edge starts at the slit's
    // top instead, where the front flap's edge ends.
    doc::DieShape tip;
    tip.lines = {{kKnife, x1, h, x1, h + SC}};
    tip.arcs = {{kKnife, x1 + L / 2.0, yc2, R, 90.0 + D, 90.0 + A}};
    const double lift =
        SC > 0.0 && doc::SoundnessFault(tip).kind == doc::DieFaultKind::Overlap ? SC : 0.0;
    const double yk = yc2 + lift;  // the centre of the back flap's edge
    const double yt = std::sqrt(R * R - (L / 2.0 - T) * (L / 2.0 - T)) + yk;
    const double ym = yc1 - SC - std::sqrt(R * R - (L / 2.0 - GF) * (L / 2.0 - GF));
    const double ya = std::sqrt(R * R - L * L / 16.0) + yk;
    const double cf = GF + L / 2.0, cb = x1 + L / 2.0, cg = GF - L / 2.0;

    for (double z : {-1.0, 1.0}) {
        const Pen end(d, 1.0, z);  // told for the top end
        end.Line(kKnife, GF, h - SC, GF, h + SC);
        end.Arc(kCrease, cf, yc1 + SC, R, 270.0 - A, 270.0 + A);
        end.Arc(kKnife, cf, yc2 + SC, R, 90.0 - A, 90.0 + A);
        end.Line(kKnife, x1, h, x1, h + SC);
        end.Arc(kKnife, cb, yb + W + lift, TC, 270.0 - E, 270.0 + E);
    }
    const Pen pen(d);
    const Pen low(d, 1.0, -1.0);
    pen.Line(kKnife, 0.0, -ym, 0.0, ym);
    pen.Arc(kKnife, cg, yc1 - SC, R, 270.0 + G, 270.0 + A);
    low.Arc(kKnife, cg, yc1 - SC, R, 270.0 + G, 270.0 + A);
    pen.Arc(kCrease, cb, yc1, R, 270.0 - A, 270.0 + B);
    low.Arc(kCrease, cb, yc1, R, 270.0 - A, 270.0 + B);
    for (const Pen* e : {&pen, &low}) {
        e->Arc(kKnife, cb, yk, R, 90.0 - B, 90.0 - D);
        e->Arc(kKnife, cb, yk, R, 90.0 + D, 90.0 + A);
    }
    pen.Line(kKnife, x4, yt, x4, -yt);
    pen.Line(kCrease, GF, -h + SC, GF, h - SC);
    pen.Line(kCrease, x1, -h, x1, h);

    // Glue marks: two lines beside the flap's edges and two arcs beside its curved ends, each
    // line running between the arcs and each arc between the lines.
    const GlueMarks g = GlueMarkSettings(d);
    if (g.on) {
        const double gap = g.gap, Rg = R + gap, cy = yc1 - SC;
        const double xa = gap, xb = GF - gap;
        const double sa = std::sqrt(Rg * Rg - (xa - cg) * (xa - cg));
        const double sb = std::sqrt(Rg * Rg - (xb - cg) * (xb - cg));
        const double ya1 = cy - sa, yb1 = cy - sb;  // the lower crossings with the upper arc
        if (AllFinite({ya1, yb1}) && xb > xa && ya1 > 0.0 && yb1 > 0.0) {
            const double a1 = std::atan2(-sa, xa - cg) * kDeg;
            const double a2 = std::atan2(-sb, xb - cg) * kDeg;
            pen.Line(g.kind, xa, -ya1, xa, ya1);
            pen.Line(g.kind, xb, -yb1, xb, yb1);
            pen.Arc(g.kind, cg, cy, Rg, a1, a2);
            low.Arc(g.kind, cg, cy, Rg, a1, a2);
        }
    }

    pen.DimensionChainX(-0.6 * yb, {0.0, GF, x1, x4});
    pen.DimensionChainY(cb, {-yb, yb, yk + R});
    pen.DimensionChainY(x1 + L / 5.0, {-h, h});
    d.AddBottomOverallDimensions();

    WriteTableResults(d, 93);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = x4;
    n.AltV1OffsetY = 2.0 * die.maxY - T;
    n.AltV1StepY = n.AltV1OffsetY;
    n.AltV2OffsetX = 2.5 * L + 2.0 * GF;
    n.AltV2OffsetY = 2.0 * ya + T;
    n.AltV2StepY = n.AltV2OffsetY;
    p.FoldedLength = x1 - GF;
}

// ---------------------------------------------------------------------------------------------
// "ECMA F80.51.00.00": a card with radiused corners and a hanger hole at the top.
void HeaderCard(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Pen pen(d);
    const double hx = p.L / 2.0, hy = p.H / 2.0;
    // A corner radius beyond half the shorter side would make the edges cross each other.
    const double r = std::clamp(p.L2, 0.0, std::max(0.0, std::min(hx, hy)));
    pen.Line(kKnife, -hx + r, hy, hx - r, hy);
    pen.Line(kKnife, -hx, -hy + r, -hx, hy - r);
    pen.Line(kKnife, -hx + r, -hy, hx - r, -hy);
    pen.Line(kKnife, hx, -hy + r, hx, hy - r);
    pen.Arc(kKnife, -hx + r, hy - r, r, 90.0, 180.0);
    pen.Arc(kKnife, hx - r, hy - r, r, 0.0, 90.0);
    pen.Arc(kKnife, -hx + r, -hy + r, r, 180.0, 270.0);
    pen.Arc(kKnife, hx - r, -hy + r, r, 270.0, 360.0);

    // The hole goes to the current layer, and only where the adders can hold it (their arcs'
    // centres are not range-checked).
    if (std::isfinite(hy) && std::fabs(hy) < 1e6)
        d.AddHangerHole(kKnife, 0.0, hy, 32.0, 5.0, 9.0, 5.0, 0.0, 8.0);
    d.AddBottomOverallDimensions();

    WriteTableResults(d, 94);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    const double height = die.maxY - die.minY;
    n.AltV1OffsetX = 0.0;
    n.AltV1OffsetY = height;
    n.AltV1StepY = height;
    n.AltV2OffsetX = 0.0;
    n.AltV2OffsetY = height;
    n.AltV2StepY = height;
    p.FoldedLength = die.maxX - die.minX;
}

}  // namespace

void RegisterWrapAndCardStyles(StyleRegistry& r) {
    r.Add(90, {"ECMA E10.21.00.00 Non glued wrap", kContained}, &CupWrap);
    r.Add(91, {"ECMA F60.91.00.00", kContained}, &FlatSleeve);
    r.Add(92, {"ECMA F60.92.00.00", kContained}, &HeaderTabSleeve);
    r.Add(93, {"ECMA F70.01.00.00 Pillow Pack", kContained}, &PillowPack);
    r.Add(94, {"ECMA F80.51.00.00", kContained}, &HeaderCard);
}

}  // namespace models::ecma
