/*
 * Works out and draws the knife and crease lines of flap ends, display panels and gusseted gable
 * tops. The drawing functions send their lines straight to the pen and keep no state between
 * calls. For a gable the sizes come first: GussetHalvesCut gives the cut that limits
 * FrontRoofShortOf, then GussetDiagonalsCut takes that cut with the row, gets the last half's
 * shift from LastHalfMendOf and draws from both.
 */
#include "models/ecma/CartonParts.h"

#include <algorithm>
#include <cmath>

namespace models::ecma {

void RoundedFlapEnd(const Pen& pen, const RoundedCorner& c, double xa, double xb, double yBase,
                    double yEdge, double r) {
    if (!c.drawable) {
        pen.Polyline(kKnife, {xa, yBase, xa, yEdge, xb, yEdge, xb, yBase});
        return;
    }
    // Edge and arcs join only if c was made for this same r and the height yEdge - yBase.
    pen.Line(kKnife, xa + c.inset, yEdge, xb - c.inset, yEdge);
    pen.Arc(kKnife, xa + r, yBase, r, 180.0 - c.angle, 180.0);
    pen.Arc(kKnife, xb - r, yBase, r, 0.0, c.angle);
}

void DrawDisplayHeader(const Pen& pen, double xl, double xr, double ySide, double YHt, double rr) {
    pen.Line(kKnife, xl + rr, YHt, xr - rr, YHt);
    pen.Arc(kKnife, xl + rr, YHt - rr, rr, 90.0, 180.0);
    pen.Arc(kKnife, xr - rr, YHt - rr, rr, 0.0, 90.0);
    pen.Line(kKnife, xl, ySide, xl, YHt - rr);
    pen.Line(kKnife, xr, ySide, xr, YHt - rr);
}

void DrawDisplayTab(const Pen& pen, double xl, double xr, double xa, double xb, double YM,
                    double W2, double rw) {
    pen.Line(kCrease, xl, YM, xa, YM);
    pen.Line(kCrease, xb, YM, xr, YM);
    // The corner arcs' centres lie rw above the tab's bottom: YM 100, W2 20 and rw 10 put the
    // bottom at 80 and yc at 90.
    const double yc = YM - W2 + rw;
    pen.Line(kKnife, xa, YM, xa, yc);
    pen.Line(kKnife, xb, YM, xb, yc);
    pen.Arc(kKnife, xa + rw, yc, rw, 180.0, 270.0);
    pen.Arc(kKnife, xb - rw, yc, rw, 270.0, 0.0);
    pen.Line(kKnife, xa + rw, YM - W2, xb - rw, YM - W2);
}

void DrawDisplayWindow(const Pen& pen, double a, double c, double Y1, double H, double W1,
                       double rv, double T) {
    const double yb = Y1 - H + W1;
    pen.Line(kKnife, a + W1 - rv, Y1, a - T, Y1);
    // The upper corners are centred outside the opening, so the top edge rounds down into it; the
    // lower ones are centred inside.
    pen.Arc(kKnife, a + W1 - rv, Y1 - rv, rv, 0.0, 90.0);
    pen.Line(kKnife, a + W1, Y1 - rv, a + W1, yb + rv);
    pen.Arc(kKnife, a + W1 + rv, yb + rv, rv, 180.0, 270.0);
    pen.Line(kKnife, a + W1 + rv, yb, c - W1 - rv, yb);
    pen.Arc(kKnife, c - W1 - rv, yb + rv, rv, 270.0, 0.0);
    pen.Line(kKnife, c - W1, Y1 - rv, c - W1, yb + rv);
    pen.Arc(kKnife, c - W1 + rv, Y1 - rv, rv, 90.0, 180.0);
    pen.Line(kKnife, c + T, Y1, c - W1 + rv, Y1);
}

void BevelledGlueFlap(const Pen& pen, double GF, double yLo, double yHi, double b) {
    // Bevels of rise 4 on a height of 6 would cross; with GF 15 they meet at x = 15 (1 - 6/8) =
    // 3.75, 3 above yLo.
    if (2.0 * b > yHi - yLo && b > 0.0) {
        pen.Polyline(kKnife,
                     {GF, yLo, GF * (1.0 - (yHi - yLo) / (2.0 * b)), (yLo + yHi) / 2.0, GF, yHi});
        return;
    }
    pen.Polyline(kKnife, {GF, yLo, 0.0, yLo + b, 0.0, yHi - b, GF, yHi});
}

double GussetHalvesCut(double T, double H2, double W, double s) {
    const double half = W / 2.0;
    // T 0.5, H2 30 and W 80 give 0.5 * 30 / 40 = 0.375, far below the limit of 25 for a slant of
    // 50.
    double cut = half > 0.0 ? T * H2 / half : 0.0;
    if (!std::isfinite(cut) || cut < 0.0) cut = 0.0;
    return std::min(cut, s / 2.0);
}

double FrontRoofShortOf(double T, double H2, double W, double cut) {
    const double half = W / 2.0;
    // Written as negated comparisons so that a NaN also returns 0.
    if (!(half > H2) || !(H2 > 0.0) || !(T > 0.0) || !(cut > 0.0)) return 0.0;
    // -cot 2a, tan a = half / H2.
    const double by = T * (half * half - H2 * H2) / (2.0 * half * H2);
    if (!std::isfinite(by)) return 0.0;
    // Within a twentieth of a millimetre of the halves' top edge it ends there: no knife so
    // short between the two.
    return cut - by < 0.05 ? cut : by;
}

LastHalfMend LastHalfMendOf(const GableRow& r) {
    const double half = r.W / 2.0, s = r.s;
    // s must exceed half, or c reaches 1 and sinFold, a divisor below, is no longer positive.
    if (!(half > 0.0) || !(s > half) || !(r.T > 0.0)) return {};
    const double c = half * half / (s * s);         // the middle against the roof
    const double sinFold = std::sqrt(1.0 - c * c);  // of the crease between middle and half
    const double diagonal = std::sqrt(s * s + half * half);
    // Set in by the board, the half also slides off its crease, up its roof by the rest.
    LastHalfMend m{r.T * diagonal / (sinFold * s), r.T * (1.0 + c) / sinFold * half / diagonal};
    // jE * half / s is the diagonal's sideways run over its height jE; a shift beyond half of that
    // drops the mend altogether.
    if (!std::isfinite(m.across) || m.across > r.jE * half / s / 2.0) return {};
    return m;
}

double GussetDiagonalsCut(const Pen& pen, const GableRow& r, double cut) {
    const double half = r.W / 2.0, yT = r.yT, yG = r.yG, yC = yG - cut;
    const double along = r.s > 0.0 ? (r.s - cut) / r.s : 1.0;  // of a diagonal, up to yC
    // A glue flap crease that would pass yC stops there: GF 15, gE 20 and yC 16 above yT end it at
    // x = 15 (1 - 16/20) = 3.
    if (yT + r.gE > yC && r.gE > 0.0)
        pen.Line(kCrease, r.GF * (1.0 - (yC - yT) / r.gE), yC, r.GF, yT);
    else
        pen.Line(kCrease, 0.0, yT + r.gE, r.GF, yT);
    const double a1 = r.x1 + half * along, a2 = r.x2 - half * along, a3 = r.x3 + half * along;
    const double tip1 = r.x1 + half, tip3 = r.x3 + half;
    pen.Line(kCrease, r.x1, yT, a1, yC);
    pen.Line(kKnife, a1, yC, tip1, yG);
    pen.Line(kKnife, tip1, yG, a2, yC);
    pen.Line(kCrease, a2, yC, r.x2, yT);
    pen.Line(kCrease, r.x3, yT, a3, yC);
    pen.Line(kKnife, a3, yC, tip3, yG);
    // The last diagonal, from the tip down to the free edge, and the half beside it.
    const double rest = r.xE - r.x3 - half;
    // The mend applies only where the last diagonal still has a creased part below yC. Otherwise
    // a4 is xE, and the knife from the tip runs right out to the free edge.
    const LastHalfMend m = r.jE > cut ? LastHalfMendOf(r) : LastHalfMend{};
    const double yL = r.jE > cut + m.lower ? yC - m.lower : yC;
    const double a4 = r.jE > cut ? tip3 + rest * (yG - yL) / r.jE - m.across : r.xE;
    const double xJ = r.xE - m.across;  // where the last diagonal ends, above yT by jE
    pen.Line(kKnife, tip3, yG, a4, yL);
    if (r.jE > cut) pen.Line(kCrease, a4, yL, xJ, yG - r.jE);
    if (m.across > 0.0) pen.Line(kKnife, xJ, yG - r.jE, r.xE, yG - r.jE);
    pen.Line(kKnife, 0.0, yC, r.GF, yC);
    pen.Line(kKnife, r.x1, yC, a1, yC);
    pen.Line(kKnife, a2, yC, r.x2, yC);
    pen.Line(kKnife, r.x3, yC, a3, yC);
    if (a4 < r.xE) pen.Line(kKnife, a4, yL, r.xE, yL);
    // These two sides bound the front roof, so they stop at its shortened end, and are left out
    // where it ends at yC or lower.
    for (double x : {r.GF, r.x1})
        if (yG - r.front > yC) pen.Line(kKnife, x, yC, x, yG - r.front);
    for (double x : {r.x2, r.x3}) pen.Line(kKnife, x, yC, x, yG);
    return yL;
}

}  // namespace models::ecma
