// The ECMA snap-lock bottom styles (30 to 47): a four-panel glued tube whose bottom is closed by
// four interlocking flaps (a tongue, two hooks and a recessed flap), with the style's own top.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

// The body and the bottom shared by every snap-lock style. Panels L, W, L, W - T follow the glue
// flap; the body runs from the bottom crease yB up to yT.
struct SnapBody {
    double GF, L, W, H, T, O;
    double x1, x2, x3, x4, xE;
    double yB, yT;
    double g;   // glue-flap taper GF x tan 15
    double D;   // depth of the tongue and of the recessed flap's ears
    double m;   // neck inset of the tongue and recess, hook height of the hook flaps
    double E;   // depth of the hook flaps
    double yK;  // edge level of the hook flaps
    double a;   // offset of the recessed flap's 15-degree edges
    double k;   // offset of the hooks' 15-degree edges
    double r;   // corner radius of the tongue
    double c2;  // middle of the first W panel
};

SnapBody MakeSnapBody(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    SnapBody b{};
    b.GF = p.GF;
    b.L = p.L;
    b.W = p.W;
    b.H = p.H;
    b.T = static_cast<double>(p.Thickness);
    b.O = p.O;
    b.x1 = b.GF + b.L;
    b.x2 = b.x1 + b.W;
    b.x3 = b.x2 + b.L;
    b.x4 = b.x3 + b.W;
    b.xE = b.x4 - b.T;
    b.yB = -b.H / 2.0 - b.T;
    b.yT = b.H / 2.0;
    b.g = b.GF * kTan15;
    b.D = b.W / 2.0 + b.O;
    b.m = b.L / 4.0 <= b.W / 2.0 ? b.L / 4.0 : b.W / 2.0;
    b.E = b.L / 2.0 - 1.0 >= b.D ? b.D : b.L / 2.0 - 1.0;
    b.yK = b.yB - b.E;
    b.a = b.O * kTan15;
    b.k = (b.E - b.m) * kTan15;
    b.r = b.O / 2.0;
    b.c2 = (b.x1 + b.x2) / 2.0;
    return b;
}

void DrawBottomCreases(const Pen& pen, const SnapBody& b) {
    pen.Line(kCrease, b.GF, b.yB, b.x1, b.yB);
    pen.Line(kCrease, b.x1 + b.T, b.yB, b.x2, b.yB);
    pen.Line(kCrease, b.x2 + b.T, b.yB, b.x3 - b.T, b.yB);
    pen.Line(kCrease, b.x3, b.yB, b.xE, b.yB);
}

void DrawVerticalCreases(const Pen& pen, const SnapBody& b) {
    for (double x : {b.GF, b.x1, b.x2, b.x3}) pen.Line(kCrease, x, b.yB, x, b.yT);
}

// The glue flap's lower bevel and its free edge up to the upper bevel.
void DrawGlueFlapLower(const Pen& pen, const SnapBody& b) {
    pen.Line(kKnife, b.GF, b.yB, 0.0, b.yB + b.g);
    pen.Line(kKnife, 0.0, b.yB + b.g, 0.0, b.yT - b.g);
}

void DrawGlueFlap(const Pen& pen, const SnapBody& b) {
    DrawGlueFlapLower(pen, b);
    pen.Line(kKnife, 0.0, b.yT - b.g, b.GF, b.yT);
}

// The free edge of the last panel from yTop down to the bottom crease, continued along the last
// hook flap.
void DrawFreeEdge(const Pen& pen, const SnapBody& b, double yTop) {
    pen.Line(kKnife, b.xE, yTop, b.xE, b.yB);
    pen.Line(kKnife, b.xE, b.yB, b.xE, b.yK);
}

// The four bottom flaps. The last hook flap's straight side is the free edge's continuation.
void DrawBottomFlaps(const Pen& pen, const SnapBody& b) {
    const double T = b.T, m = b.m, r = b.r, yB = b.yB, yK = b.yK;
    const double yHalf = yB - b.W / 2.0, yD = yB - b.D;

    // Tongue on the first L panel.
    pen.Line(kKnife, b.GF, yB, b.GF + m, yHalf);
    pen.Line(kKnife, b.GF + m, yHalf, b.GF + m, yD + r);
    pen.Arc(kKnife, b.GF + m + r, yD + r, r, 180.0, 270.0);
    pen.Line(kKnife, b.GF + m + r, yD, b.x1 - m - r, yD);
    pen.Arc(kKnife, b.x1 - m - r, yD + r, r, 270.0, 0.0);
    pen.Line(kKnife, b.x1, yB, b.x1 - m, yHalf);
    pen.Line(kKnife, b.x1 - m, yHalf, b.x1 - m, yD + r);

    // Hook on the first W panel, its tip T short of the panel's middle.
    pen.Line(kKnife, b.x1, yB, b.x1 + T, yB);
    pen.Line(kKnife, b.x1 + T, yB, b.x1 + T, yK);
    pen.Line(kKnife, b.x1 + T, yK, b.c2 - T + b.k, yK);
    pen.Line(kKnife, b.c2 - T + b.k, yK, b.c2 - T, yB - m);
    pen.Line(kKnife, b.c2 - T, yB - m, b.x2, yB);

    // The flap with the recess on the second L panel: two ears and the recess between them.
    pen.Line(kKnife, b.x2, yB, b.x2 + T, yB);
    pen.Line(kKnife, b.x2 + T, yB, b.x2 + T, yD);
    pen.Line(kKnife, b.x2 + T, yD, b.x2 + m + b.a, yD);
    pen.Line(kKnife, b.x2 + m + b.a, yD, b.x2 + m, yHalf);
    pen.Line(kKnife, b.x2 + m, yHalf, b.x3 - m, yHalf);
    pen.Line(kKnife, b.x3, yB, b.x3 - T, yB);
    pen.Line(kKnife, b.x3 - T, yB, b.x3 - T, yD);
    pen.Line(kKnife, b.x3 - T, yD, b.x3 - m - b.a, yD);
    pen.Line(kKnife, b.x3 - m - b.a, yD, b.x3 - m, yHalf);

    // Hook on the last W panel, the mirror of the first.
    const double tip = b.x3 + b.W / 2.0 + T;
    pen.Line(kKnife, b.xE, yK, tip - b.k, yK);
    pen.Line(kKnife, tip - b.k, yK, tip, yB - m);
    pen.Line(kKnife, tip, yB - m, b.x3, yB);
}

// The panel row every snap-lock style dimensions first.
void DrawPanelRow(const Pen& pen, const SnapBody& b) {
    pen.DimensionChainX(-b.yT + b.H / 5.0, {0.0, b.GF, b.x1, b.x2, b.x3, b.xE});
}

// The results every snap-lock style writes the same way, after the overall dimensions.
void WriteSnapLockResults(doc::CVeltranoDoc& d, int style, const SnapBody& b) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = b.xE;
    n.AltV1StepY = b.m + b.W > b.L + b.GF ? -die.minY - b.yK : -2.0 * die.minY;
    p.FoldedLength = b.x3 - b.x1;
}

// The second pair's step below, shared by the styles of this file.
double SecondPairStep(const SnapBody& b, const DieBox& die) {
    return b.m + b.W > b.L ? -die.minY - b.yK : -2.0 * die.minY;
}

// "ECMA A55.01.01.00 OpenEndSnapLockBase": the snap-lock bottom, the top left open.
void OpenEndSnapLock(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Pen pen(d);
    DrawBottomCreases(pen, b);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);
    pen.Line(kKnife, b.GF, b.yT, b.xE, b.yT);
    DrawFreeEdge(pen, b, b.yT);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, b.GF, b.yB, b.yT);

    DrawPanelRow(pen, b);
    const double xd = b.x1 - b.L / 5.0;
    pen.Dimension(xd, b.yB, xd, b.yT);
    pen.Dimension(xd, b.yB - b.D, xd, b.yB);
    d.AddBottomOverallDimensions();

    WriteSnapLockResults(d, 30, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetY = 2.0 * b.yT;
    n.AltV2OffsetX = 2.0 * b.x2;
    n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV2StepY = SecondPairStep(b, die);
}

// "ECMA A55.10.01.03 SquareFlapSkilletSnapLockBase": the snap-lock bottom and a skillet top of
// two square flaps on the L panels, which may lock into each other, and two low side flaps.
void SquareFlapSkilletSnapLock(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = p.SL, lk = p.LidLLL;
    const double yT = b.yT;
    const double yS = yT + p.SC;
    const double yQ = yS + b.W - 2.0 * T;
    double yP = Trunc(yT + b.L / 3.0);
    if (yP > yQ) yP = yQ;
    const double dc = p.Thickness > 0.7f ? 4.0 : 3.0;
    const double m1 = (b.GF + b.x1) / 2.0, m3 = (b.x2 + b.x3) / 2.0;
    const LockSeries locks = LockSeries::Over(p.LidLocksL, lk, b.L - 2.0 * SL);
    // Lock tabs: radius of their rounded sides and their height above the flap's edge.
    const double rT = p.TFH + 1.0;
    const double q = p.TFH - 3.0 - T - 0.5;
    // Without a usable series, or with tabs that would not stand out of the edge (a tab depth
    // below 3.5 + T), the postal lock draws the plain hinge and flap.
    const bool postal = p.Closing == 1 && locks.Usable() && q > 0.0 && std::isfinite(rT);

    // 1. Hinge of the first square flap, carrying the slits of the postal lock.
    if (!postal) {
        pen.Line(kCrease, b.GF + T, yS, b.x1 - T, yS);
    } else {
        const int n = locks.n;
        const double first = locks.Start(m1, 0), last = locks.Start(m1, n - 1);
        pen.Line(kCrease, b.GF + T, yS, first - 2.0 * T, yS);
        pen.Line(kCrease, last + lk + 2.0 * T, yS, b.x1 - T, yS);
        const double yIn = yS + T + 0.5;
        for (int j = 0; j < n; ++j) {
            const double s = locks.Start(m1, j);
            pen.Line(kKnife, s - 2.0 * T, yS, s + SL - 4.0 * T, yS);
            pen.Line(kKnife, s + SL, yIn, s + SL - 4.0 * T, yS);
            pen.Line(kKnife, s + SL, yIn, s + lk - SL, yIn);
            pen.Line(kKnife, s + lk - SL, yIn, s + lk - SL + 4.0 * T, yS);
            pen.Line(kKnife, s + lk + 2.0 * T, yS, s + lk - SL + 4.0 * T, yS);
        }
        for (int j = 0; j + 1 < n; ++j)
            pen.Line(kCrease, locks.Start(m1, j) + lk + 2.0 * T, yS,
                     locks.Start(m1, j + 1) - 2.0 * T, yS);
    }

    // 2, 3. Hinge of the second square flap, the side flaps' hinges, the body's creases.
    pen.Line(kCrease, b.x2 + T, yS, b.x3 - T, yS);
    pen.Line(kCrease, b.x1, yT, b.x2, yT);
    pen.Line(kCrease, b.x3, yT, b.xE, yT);
    DrawBottomCreases(pen, b);
    DrawVerticalCreases(pen, b);

    // 4, 5. The glue flap, its upper bevel running on to the first square flap's corner.
    DrawGlueFlapLower(pen, b);
    pen.Line(kKnife, 0.0, yT - b.g, b.GF + T, yT + T * kTan15);
    pen.Polyline(kKnife,
                 {b.GF + T, yT + T * kTan15, b.GF + T, yQ, b.x1 - T, yQ, b.x1 - T, yT, b.x1, yT});

    // 6 to 8. The second square flap; with the postal lock it reaches 2T higher and carries
    // the lock tabs.
    pen.Line(kKnife, b.x2, yT, b.x2 + T, yT);
    if (!postal) {
        pen.Polyline(kKnife, {b.x2 + T, yT, b.x2 + T, yQ, b.x3 - T, yQ, b.x3 - T, yT});
    } else {
        const int n = locks.n;
        const double yE = yS + b.W;
        const double psi = std::asin(q / rT) * 180.0 / doc::kPi;
        const double iL = rT - std::sqrt(rT * rT - q * q);
        pen.Line(kKnife, b.x2 + T, yT, b.x2 + T, yE);
        pen.Line(kKnife, b.x2 + T, yE, locks.Start(m3, 0) + SL, yE);
        pen.Line(kKnife, locks.Start(m3, n - 1) + lk - SL, yE, b.x3 - T, yE);
        for (int j = 0; j < n; ++j) {
            const double s = locks.Start(m3, j);
            pen.Arc(kKnife, s + rT, yE, rT, 180.0 - psi, 180.0);
            pen.Line(kKnife, s + iL, yE + q, s + lk - iL, yE + q);
            pen.Arc(kKnife, s + lk - rT, yE, rT, 0.0, psi);
            pen.Line(kKnife, s + SL, yE - 3.0 * T - 0.5, s + SL, yE);
            pen.Line(kKnife, s + lk - SL, yE - 3.0 * T - 0.5, s + lk - SL, yE);
            pen.Line(kCrease, s + SL, yE - T - 0.5, s + lk - SL, yE - T - 0.5);
        }
        for (int j = 0; j + 1 < n; ++j)
            pen.Line(kKnife, locks.Start(m3, j) + lk - SL, yE, locks.Start(m3, j + 1) + SL, yE);
        pen.Line(kKnife, b.x3 - T, yE, b.x3 - T, yT);
    }
    pen.Line(kKnife, b.x3 - T, yT, b.x3, yT);

    // 9. The low side flaps on the W panels.
    pen.Polyline(kKnife, {b.x1, yT, b.x1 + dc, yT + dc, b.x1 + dc, yP, b.x2 - dc, yP, b.x2 - dc,
                          yT + dc, b.x2, yT});
    pen.Polyline(kKnife, {b.x3, yT, b.x3 + dc, yT + dc, b.x3 + dc, yP, b.xE, yP, b.xE, yT});

    // 10. Free edge, bottom and glue marks.
    DrawFreeEdge(pen, b, yT);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, b.GF, b.yB, yT);

    // 11. Dimensions.
    DrawPanelRow(pen, b);
    pen.DimensionChainY(b.x1 - b.L / 5.0, {b.yB - b.D, b.yB, yS, yQ});
    d.AddBottomOverallDimensions();

    // 12. Results.
    WriteSnapLockResults(d, 31, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV2OffsetX = 2.0 * b.x2;
    n.AltV2StepY = SecondPairStep(b, die);
    n.AltV1OffsetY = postal ? yQ + die.maxY : 2.0 * die.maxY;
    n.AltV2OffsetY = n.AltV1OffsetY;
    if (b.W == b.L) n.AltV2OffsetY = yP + die.maxY;
}

}  // namespace

void RegisterSnapLockStyles(StyleRegistry& r) {
    r.Add(30, &OpenEndSnapLock);
    r.Add(31, &SquareFlapSkilletSnapLock);
}

}  // namespace models::ecma
