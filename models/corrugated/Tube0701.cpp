// "0701": a glued tube of four panels with rounded slots between the top flaps and a lock
// bottom whose edges run at the angles J and K, tabs on the first bottom flap and slots above
// the bottom crease of the third panel.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void Tube0701(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    const doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa, A = in.A, B = in.B;
    const double F = in.F, G = in.G, I = in.I, J = in.J, K = in.K, N = in.N, PL = in.PL;
    // The FEFCO allowances the last FEFCO model command left in the document.
    const double e1 = p.PA2, e2 = p.PA3, e3 = p.PA4, e4 = p.PA5, e5 = p.HA, e6 = p.FA;

    const double tg = kTan15 * A;
    const double x1 = A + L + e1, x2 = x1 + W + e2, x3 = x2 + L + e3, xR = x3 + W + e4 - F / 2;
    const double hw = (W + fa) / 2, yB = hw + N, yG = yB + G, yC = yB - W - fa / 2;
    const double rho = 0.75 * t, yS = yG - rho;
    const double yH = yB + H + e5 + B + F / 2 - G;
    const double yTop = yB + H + e5 + 2 * B + hw + e6;
    const double dd = (L + e1) / 2 < hw + B ? hw + B - (L + e1) / 2 : 0.0;
    const double yK = yTop - hw - e6 - B, yK2 = yTop - hw - e6;
    const double q = rho * SinDeg(45);
    const int n = RowCount(in.nA);

    // The glue flap.
    pen.Arc(kKnife, A, yS, rho, 0, 45);
    pen.Line(kKnife, A + q, yS + q, 0, yS + 2 * q + A);
    pen.Line(kKnife, 0, yS + 2 * q + A, 0, yH - F / 2 - tg);
    pen.Line(kKnife, 0, yH - F / 2 - tg, A, yH - F / 2);
    pen.Arc(kKnife, A, yH, F / 2, 270, 360);
    // The top flaps, the second and fourth lower by dd.
    pen.Polyline(kKnife, {A + F / 2, yH, A + F / 2, yTop, x1 - F / 2, yTop, x1 - F / 2, yH});
    pen.Arc(kKnife, x1, yH, F / 2, 180, 360);
    pen.Polyline(kKnife,
                 {x1 + F / 2, yH, x1 + F / 2, yTop - dd, x2 - F / 2, yTop - dd, x2 - F / 2, yH});
    pen.Arc(kKnife, x2, yH, F / 2, 180, 360);
    pen.Polyline(kKnife, {x2 + F / 2, yH, x2 + F / 2, yTop, x3 - F / 2, yTop, x3 - F / 2, yH});
    pen.Arc(kKnife, x3, yH, F / 2, 180, 360);
    pen.Polyline(kKnife, {x3 + F / 2, yH, x3 + F / 2, yTop - dd, xR, yTop - dd});
    pen.Line(kKnife, xR, yTop - dd, xR, yK);
    pen.Line(kKnife, xR, yK, xR, yB);
    // The bottom flaps of the second and fourth panels.
    const double qJ = SinDeg(J) * rho + yS - N, uJ = TanDeg(J) * qJ;
    pen.Line(kKnife, x2 - CosDeg(J) * rho, qJ + N, x2 - CosDeg(J) * rho - uJ, N);
    pen.Line(kKnife, x2 - CosDeg(J) * rho - uJ, N, (x1 + x2) / 2, N);
    pen.Line(kKnife, x2 + rho, N, x3 - hw, N);
    pen.Polyline(kKnife, {x1 + hw, N, x1 + hw - N, 0, x1 + 1.5 * t, 0});
    pen.Polyline(kKnife, {x3 - hw, N, x3 - hw + N, 0, x3 - 1.5 * t, 0});
    pen.Arc(kKnife, x2, yS, rho, 0, 180 - J);
    pen.Line(kKnife, x2 + rho, yS, x2 + rho, N);
    // The first bottom flap's lower corner.
    const double qC = SinDeg(K) * rho + yS - yC, uC = TanDeg(K) * qC;
    const double q10 = SinDeg(10) * rho + yS - yC, u10 = TanDeg(10) * q10;
    const double x10 = x1 - CosDeg(10) * rho - u10;
    pen.Line(kCrease, x1 - CosDeg(K) * rho, yC + qC, x1 - CosDeg(K) * rho - uC, yC);
    pen.Line(kKnife, x1 - CosDeg(10) * rho, yC + q10, x10, yC);
    // The tabs on its lower edge; a tab that would pass x10 ends there.
    const double cx = (x1 + A) / 2;
    const LockRowPlan tabs = LockRow(cx, L, n, PL);
    const double pLo = cx - RowHalf(tabs), pHi = cx + RowHalf(tabs);
    if (pHi < x10) pen.Line(kKnife, x10, yC, pHi, yC);
    for (double s : tabs.lockStarts) {
        const double w = s + PL > x10 ? x10 - s : PL;
        pen.Line(kKnife, s, yC, s + t / 2, yC - t);
        pen.Line(kKnife, s + w, yC, s + w - t / 2, yC - t);
        pen.Line(kKnife, s + t / 2, yC - t, s + w - t / 2, yC - t);
    }
    for (double g : tabs.gapStarts) pen.Line(kKnife, g, yC, g + tabs.gapLength, yC);
    pen.Line(kKnife, pLo, yC, A + rho, yC);
    pen.Line(kKnife, A + rho, yC, A + rho, yS);
    // The lock edges of the first bottom flap.
    pen.Arc(kKnife, x1, yS, rho, 45, 170);
    const double vA = x1 + 2 * q + I + G - rho, wA = yB - I;
    pen.Line(kKnife, x1 + q, yS + q, vA, wA);
    pen.Line(kKnife, vA, wA, x1 + 1.5 * t, wA - vA + x1 + 1.5 * t);
    pen.Line(kKnife, x1 + 1.5 * t, wA - vA + x1 + 1.5 * t, x1 + 1.5 * t, 0);
    const double m = ((x1 - vA + hw) + (wA - N)) / 2;
    pen.Line(kCutCrease, x1 + hw, N, x1 + hw - m, m + N);
    // The lock edges of the third bottom flap.
    pen.Arc(kKnife, x3, yS, rho, K, 135);
    const double qK = SinDeg(K) * rho + yS - N, uK = TanDeg(K) * qK;
    pen.Line(kKnife, x3 + CosDeg(K) * rho, qK + N, x3 + CosDeg(K) * rho + uK, N);
    pen.Line(kKnife, xR, yB, xR - yB + N, N);
    pen.Line(kKnife, x3 + CosDeg(K) * rho + uK, N, xR - yB + N, N);
    const double vB = x3 - 2 * q - I - G + rho, wB = yB - I;
    pen.Line(kKnife, x3 - q, yS + q, vB, wB);
    pen.Line(kKnife, vB, wB, x3 - 1.5 * t, wB + vB - x3 + 1.5 * t);
    pen.Line(kKnife, x3 - 1.5 * t, wB + vB - x3 + 1.5 * t, x3 - 1.5 * t, 0);
    const double mB = ((vB - x3 + hw) + (wB - N)) / 2;
    pen.Line(kCutCrease, x3 - hw, N, x3 - hw + mB, mB + N);
    // The panel creases.
    pen.Line(kCrease, A, yS + 2 * q, A, yH - F / 2);
    for (double x : {x1, x2, x3}) pen.Line(kCrease, x, yG, x, yH - F / 2);
    // Where the bottom crease meets the rounded corners.
    const double dy = yB - yS, chord = std::sqrt(rho * rho - dy * dy);
    double a0 = rho;
    if (yB >= yS + q)
        a0 = 2 * q + yS - yB;
    else if (yB >= yS)
        a0 = chord;
    const double a2 = yB >= yS ? chord : rho;
    auto at = [&](double X) {
        return SinDeg(X) * rho + yS <= yB
                   ? chord
                   : CosDeg(X) * rho + TanDeg(X) * (SinDeg(X) * rho + yS - yB);
    };
    const double aJ = at(J), aK = at(K), a45 = at(45);
    // The bottom crease with the slots above it on the third panel.
    pen.Line(kCrease, A + a0, yB, x1 - aK, yB);
    pen.Line(kCrease, x1 + a45, yB, x2 - aJ, yB);
    const double cy = (x2 + x3) / 2;
    const LockRowPlan slots = LockRow(cy, L, n, PL);
    const double qLo = cy - RowHalf(slots), qHi = cy + RowHalf(slots);
    pen.Line(kCrease, x2 + a2, yB, qLo, yB);
    for (double s : slots.lockStarts) {
        pen.Line(kKnife, s, yB, s + PL, yB);
        pen.Line(kKnife, s, yB + 1.5 * t, s + PL, yB + 1.5 * t);
        pen.Line(kKnife, s, yB, s, yB + 1.5 * t);
        pen.Line(kKnife, s + PL, yB, s + PL, yB + 1.5 * t);
    }
    for (double g : slots.gapStarts) pen.Line(kCrease, g, yB, g + slots.gapLength, yB);
    pen.Line(kCrease, qHi, yB, x3 - a45, yB);
    pen.Line(kCrease, x3 + aK, yB, xR, yB);
    // The top creases, shortened where they meet the slot ends.
    const double r2 = F / 2;
    const double f1 = r2 > G ? std::sqrt(r2 * r2 - (r2 - G) * (r2 - G)) : r2;
    pen.Line(kCrease, x1 + f1, yK, x2 - f1, yK);
    pen.Line(kCrease, x3 + f1, yK, xR, yK);
    const double f2 = r2 > G + B ? std::sqrt(r2 * r2 - (r2 - G - B) * (r2 - G - B)) : r2;
    pen.Line(kCrease, A + f2, yK2, x1 - f2, yK2);
    pen.Line(kCrease, x2 + f2, yK2, x3 - f2, yK2);
    // Dimension lines.
    pen.DimensionChainX(yB + H / 5, {0, A, x1, x2, x3, xR});
    pen.DimensionChainY(x1 - L / 5, {yC, yB, yK2, yTop});

    // Overall dimensions, the flute symbol and the hints; no transport size, gluing points or
    // optimal set of its own.
    models::fefco::BottomOverallDimensions(d);
    models::fefco::DirectionSymbol(d, (x2 + x3) / 2, (yB + yH - B) / 2, true);
    doc::NestingData nest(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(nest.AltV1OffsetX, xR);
    PutNest(nest.AltV1OffsetY, 2 * yTop);
    PutNest(nest.AltV1StepY, t - yC);
    PutNest(nest.PitchX, box.W());
    PutNest(nest.PitchY, box.H());
    PutNest(nest.AltV2OffsetX, 2 * x2);
    const bool square = W == L;
    PutNest(nest.AltV2OffsetY, square ? 2 * yTop - dd : 2 * yTop);
    PutNest(nest.AltV2StepY, square ? t - yC - N : t - yC);
    nest.AlternateAlongY = 1;
    nest.GapMode = 0;
}

}  // namespace

void RegisterTubeSamples(SampleRegistry& r) {
    r.Add(3, {"FLUTE 0701", kExact}, &Tube0701);
}

}  // namespace models::corrugated
