// "Morvelli LetterBottomBox_01" and "_02": a glued tube of four panels with a hinged lid and
// tuck flap on panel 3, dust flaps with 15 degree cuts, a closing on panel 1 and a lock bottom
// of four interlocking flaps. _01 is one piece; _02 the same box in two pieces, each with its
// own glue flap (panels 1 and 2 on layer 0, panels 3 and 4 with the lid on layer 1), its bottom
// flaps sized by E.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

struct LetterBox {
    FluteInputs in;
    double X2, X3, X4, X5, xR, Y0, YT, YB, YL, YP, YC, yQ, rN, rP, g, a15, c15, s1, s2, m1, m3;

    LetterBox(doc::CVeltranoDoc& d, bool twoPieces) : in(d) {
        const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa, A = in.A, N = in.N;
        X2 = A + L + fa, X3 = X2 + W + fa, X4 = X3 + L + fa, X5 = X4 + W + fa, xR = X5 - t;
        Y0 = twoPieces ? in.E : (W + fa) / 2;
        YT = Y0 + H + 2 * t, YB = YT + in.B, YL = YB + W + fa - 1.5 * t, YP = YL + in.PH;
        YC = YT + in.C;
        yQ = -N;
        if (!twoPieces && !(Y0 - L / 2 < -N)) yQ = Y0 - L / 2;
        rN = N < 10 ? 3.0 : N < 20 ? 5.0 : 10.0;
        rP = in.PH < 20 ? 5.0 : 10.0;
        g = (in.C - in.D + t) * kTan15Rounded8 + 1.5 * t;
        const double tan15 = doc::kTan15, tan2 = std::tan(d.m_dPi / 90);
        a15 = A * tan15, c15 = (in.C - 1.5 * t) * tan15;
        s1 = (Y0 - t - yQ) * tan2, s2 = (Y0 - t + N) * tan2;
        m1 = (A + X2) / 2, m3 = (X3 + X4) / 2;
    }
};

// Step 1: the glue flap on the left of panel 1.
void GlueFlap(const Pen& pen, const LetterBox& b) {
    const double A = b.in.A;
    pen.Polyline(kKnife, {A, b.Y0, 0, b.Y0 + b.a15, 0, b.YT - b.a15, A, b.YT});
}

// Step 2: the lid on panel 3 with its tuck flap and the notches at its front crease.
void Lid(const Pen& pen, const LetterBox& b) {
    const double t = b.in.t, D = b.in.D, X3 = b.X3, X4 = b.X4, YL = b.YL, YP = b.YP, rP = b.rP;
    pen.Line(kKnife, X3, b.YT, X3, YL + t);
    pen.Line(kKnife, X3 + D, YL + t, X3, YL + t);
    pen.Line(kKnife, X3 + D, YL + t, X3 + D, YL - t);
    pen.Line(kKnife, X3 + t / 2, YL + t, X3 + t / 2, YP - rP);
    pen.Arc(kKnife, X3 + t / 2 + rP, YP - rP, rP, 90, 180);
    pen.Line(kKnife, X4, b.YT, X4, YL + t);
    pen.Line(kKnife, X4 - D, YL + t, X4, YL + t);
    pen.Line(kKnife, X4 - D, YL + t, X4 - D, YL - t);
    pen.Line(kKnife, X4 - t / 2, YL + t, X4 - t / 2, YP - rP);
    pen.Arc(kKnife, X4 - t / 2 - rP, YP - rP, rP, 0, 90);
    pen.Line(kKnife, X3 + t / 2 + rP, YP, X4 - t / 2 - rP, YP);
}

// Step 3: the dust flap of panel 2 (ending at X2) or of panel 4 (ending at xR).
void DustFlap2(const Pen& pen, const LetterBox& b) {
    const double t = b.in.t, YT = b.YT;
    pen.Polyline(kKnife, {b.X3, YT, b.X3 - 1.5 * t, YT + 1.5 * t, b.X3 - 2.5 * t, b.YC, b.X2 + b.g,
                          b.YC, b.X2 + 1.5 * t, YT + b.in.D - t, b.X2 + 1.5 * t, YT, b.X2, YT});
}
void DustFlap4(const Pen& pen, const LetterBox& b) {
    const double t = b.in.t, YT = b.YT;
    pen.Polyline(kKnife, {b.X4, YT, b.X4 + 1.5 * t, YT + 1.5 * t, b.X4 + 2.5 * t, b.YC, b.X5 - b.g,
                          b.YC, b.X5 - 1.5 * t, YT + b.in.D - t, b.X5 - 1.5 * t, YT, b.xR, YT});
}

// Steps 4 and 5: the dust flap of panel 1 and the closing on its top crease.
void Panel1Top(const Pen& pen, const LetterBox& b) {
    const double t = b.in.t, A = b.in.A, X2 = b.X2, YT = b.YT, YC = b.YC, c15 = b.c15;
    pen.Polyline(kKnife, {A, YT, A + 1.5 * t, YT + 1.5 * t, A + 1.5 * t + c15, YC});
    pen.Polyline(kKnife, {X2, YT, X2 - 1.5 * t, YT + 1.5 * t, X2 - 1.5 * t - c15, YC});
    pen.Line(kKnife, A + 1.5 * t + c15, YC, X2 - 1.5 * t - c15, YC);
    const double m1 = b.m1, O = b.in.O, PH = b.in.PH, PL = b.in.PL, rP = b.rP;
    switch (b.in.closing) {
        case 0:
            pen.Line(kCrease, A, YT, X2, YT);
            break;
        case 2:
            pen.Line(kCrease, A, YT, m1 - O, YT);
            pen.Arc(kKnife, m1, YT, O, 0, 360);
            pen.Line(kCrease, m1 + O, YT, X2, YT);
            break;
        case 1: {
            const double lo = m1 - PL / 2, hi = m1 + PL / 2;
            pen.Line(kCrease, A, YT, lo, YT);
            pen.Line(kCrease, hi, YT, X2, YT);
            pen.Line(kKnife, lo, YT - PH + 5, lo, YT + PH - 5 - rP);
            pen.Arc(kKnife, lo + rP, YT + PH - 5 - rP, rP, 90, 180);
            pen.Line(kKnife, lo + rP, YT + PH - 5, hi - rP, YT + PH - 5);
            pen.Arc(kKnife, hi - rP, YT + PH - 5 - rP, rP, 0, 90);
            pen.Line(kKnife, hi, YT - PH + 3, hi, YT + PH - 5 - rP);
            pen.Line(kCrease, lo, YT - PH + 5, hi, YT - PH + 3);
            pen.Line(kCrease, lo, YT, hi, YT);
            pen.Arc(kKnife, m1, YT, O, 180, 360);
            break;
        }
        default:  // no closing feature
            break;
    }
}

// Step 12: the lid's front crease, interrupted by the lock slot with closing 1.
void LidFrontCrease(const Pen& pen, const LetterBox& b) {
    const double t = b.in.t, D = b.in.D, PL = b.in.PL, YL = b.YL, m3 = b.m3;
    const int closing = b.in.closing;
    if (closing == 0 || closing == 2) pen.Line(kCrease, b.X3 + D, YL, b.X4 - D, YL);
    if (closing == 1) {
        pen.Line(kCrease, b.X3 + D, YL, m3 - PL / 2, YL);
        pen.Line(kCrease, m3 + PL / 2, YL, b.X4 - D, YL);
        pen.Polyline(kKnife,
                     {m3 - PL / 2, YL, m3 - PL / 2, YL + 1.5 * t, m3 + PL / 2, YL + 1.5 * t});
        pen.Line(kKnife, m3 + PL / 2, YL, m3 + PL / 2, YL + 1.5 * t);
    }
}

void LetterBottomBox01(doc::CVeltranoDoc& d) {
    const LetterBox b(d, false);
    const FluteInputs& in = b.in;
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double t = in.t, W = in.W, A = in.A, N = in.N;
    const double X2 = b.X2, X3 = b.X3, X4 = b.X4, X5 = b.X5, xR = b.xR, Y0 = b.Y0, YT = b.YT;
    const double yQ = b.yQ, rN = b.rN, s1 = b.s1, s2 = b.s2;
    const double Q = in.L / 4 <= W / 2 ? in.L / 4 : W / 2;
    GlueFlap(pen, b);
    Lid(pen, b);
    DustFlap2(pen, b);
    DustFlap4(pen, b);
    Panel1Top(pen, b);
    // 6: the free edge.
    pen.Line(kKnife, xR, YT, xR, Y0 - t);
    // 7: the bottom flap of panel 1 with its tab.
    const double l1 = A + Q + t / 2, r1 = X2 - Q - t / 2;
    pen.Polyline(kKnife, {A, Y0, l1, 0, l1, -N + rN});
    pen.Arc(kKnife, l1 + rN, -N + rN, rN, 180, 270);
    pen.Polyline(kKnife, {X2, Y0, r1, 0, r1, -N + rN});
    pen.Arc(kKnife, r1 - rN, -N + rN, rN, 270, 360);
    pen.Line(kKnife, l1 + rN, -N, r1 - rN, -N);
    // 8, 9: the half-width flaps of panels 4 and 2 with their 2 degree relief edges.
    pen.Polyline(kKnife, {X4, Y0, X5 - W / 2, Y0 - Q - t / 2, X5 - W / 2, yQ + rN});
    pen.Arc(kKnife, X5 - W / 2 + rN, yQ + rN, rN, 180, 270);
    pen.Line(kKnife, X5 - W / 2 + rN, yQ, X5 - t - s1, yQ);
    pen.Line(kKnife, X5 - t - s1, yQ, X5 - t, Y0 - t);
    pen.Polyline(kKnife, {X3, Y0, X2 + W / 2, Y0 - Q - t / 2, X2 + W / 2, yQ + rN});
    pen.Arc(kKnife, X2 + W / 2 - rN, yQ + rN, rN, 270, 360);
    pen.Line(kKnife, X2 + W / 2 - rN, yQ, X2 + t + s1, yQ);
    pen.Line(kKnife, X2 + t + s1, yQ, X2 + t, Y0 - t);
    pen.Line(kKnife, X2 + t, Y0 - t, X2, Y0);
    // 10: the two-legged flap of panel 3.
    const double l3 = X3 + Q - t / 2, r3 = X4 - Q + t / 2;
    pen.Polyline(kKnife, {X3, Y0, X3 + t / 2, Y0 - t, X3 + t / 2 + s2, -N, l3 - rN, -N});
    pen.Arc(kKnife, l3 - rN, -N + rN, rN, 270, 360);
    pen.Line(kKnife, l3, 0, l3, -N + rN);
    pen.Polyline(kKnife, {X4, Y0, X4 - t / 2, Y0 - t, X4 - t / 2 - s2, -N, r3 + rN, -N});
    pen.Arc(kKnife, r3 + rN, -N + rN, rN, 180, 270);
    pen.Line(kKnife, r3, 0, r3, -N + rN);
    pen.Line(kKnife, l3, 0, r3, 0);
    // 11, 12: the creases.
    for (double x : {A, X2, X3, X4}) pen.Line(kCrease, x, Y0, x, YT);
    pen.Line(kCrease, A, Y0, X2, Y0);
    pen.Line(kCrease, X2, Y0, X3, Y0);
    pen.Line(kCrease, X3, Y0, X4, Y0);
    pen.Line(kCrease, X4, Y0, xR, Y0);
    pen.Line(kCrease, X3, b.YB, X4, b.YB);
    pen.Line(kCrease, X2 + 1.5 * t, YT, X3, YT);
    pen.Line(kCrease, X4, YT, X5 - 1.5 * t, YT);
    LidFrontCrease(pen, b);
    // 13, 14: dimension lines and the epilogue on the die box as drawn.
    pen.DimensionChainX(Y0 + in.H / 5, {0, A, X2, X3, X4, xR});
    pen.DimensionChainY(X3 + 0.2 * in.L, {-N, Y0, b.YB, b.YL, b.YP});
    pen.Dimension(X4 + 0.75 * W, Y0, X4 + 0.75 * W, YT);
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, b.m3, (Y0 + YT) / 2, true);
    const models::fefco::DrawnBox box(d, 0);
    doc::NestingData n(d);
    PutNest(n.AltV1OffsetX, 2 * X3);
    PutNest(n.AltV1StepX, box.maxX);
    PutNest(n.AltV1OffsetY, b.YP + b.YC);
    PutNest(n.AltV1StepY, -2 * box.minY);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV2OffsetX, X3);
    PutNest(n.AltV2StepX, X4 + box.maxX - X3);
    PutNest(n.AltV2OffsetY, std::max(2 * b.YC, b.YP + box.minY));
    PutNest(n.AltV2StepY, -box.minY - yQ);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    doc::ModelParams p(d);
    Put(p.FoldedLength, X4 - X2 + 2 * in.THK);
    Put(p.FoldedWidth, box.H());
    Put(p.FoldedThickness, 3 * t);
    p.GluingPoints = 1;
}

// The step to the upright copy of _02's first piece: -2 minY, unless the bottom flaps' slope
// rule puts the copy on the flaps (first case) or on the flap of panel 1 (second case). `span`
// stands for L - W + A (or L - W for the second kind).
double SplitStepToUpright(const LetterBox& b, double minY, double span) {
    const double E = b.in.E, N = b.in.N, yF = b.Y0 - (b.in.W + b.in.fa) + E;
    if ((span - E) / (E + N) <= E / (b.X3 - b.X2 - E)) return -b.Y0 + b.X3 - b.X2 - E + N - b.yQ;
    if (2 * E >= span) return -2 * (yF - N) - N;
    return -2 * minY;
}

void LetterBottomBox02(doc::CVeltranoDoc& d) {
    const LetterBox b(d, true);
    const FluteInputs& in = b.in;
    const double t = in.t, W = in.W, A = in.A, N = in.N, E = in.E, fa = in.fa, L = in.L;
    const double X2 = b.X2, X3 = b.X3, X4 = b.X4, X5 = b.X5, xR = b.xR, Y0 = b.Y0, YT = b.YT;
    const double yQ = b.yQ, rN = b.rN, s1 = b.s1, s2 = b.s2;
    const double yF = Y0 - (W + fa) + E;
    // 15: the first piece on layer 0: glue flap, panels 1 and 2.
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    GlueFlap(pen, b);
    DustFlap2(pen, b);
    Panel1Top(pen, b);
    pen.Line(kKnife, X3, YT, X3, Y0);
    pen.Polyline(kKnife, {A, Y0, A + E, yF, A + E, yF - N + rN});
    pen.Arc(kKnife, A + E + rN, yF - N + rN, rN, 180, 270);
    pen.Polyline(kKnife, {X2, Y0, X2 - E, yF, X2 - E, yF - N + rN});
    pen.Arc(kKnife, X2 - E - rN, yF - N + rN, rN, 270, 360);
    pen.Line(kKnife, A + E + rN, yF - N, X2 - E - rN, yF - N);
    const double x2f = X3 - E - fa / 2 + t / 2;
    pen.Polyline(kKnife, {X3, Y0, x2f, Y0 - E, x2f, yQ + rN});
    pen.Arc(kKnife, x2f - rN, yQ + rN, rN, 270, 360);
    pen.Line(kKnife, x2f - rN, yQ, X2 + t + s1, yQ);
    pen.Polyline(kKnife, {X2 + t + s1, yQ, X2 + t, Y0 - t, X2, Y0});
    pen.Line(kCrease, A, Y0, A, YT);
    pen.Line(kCrease, X2, Y0, X2, YT);
    pen.Line(kCrease, A, Y0, X2, Y0);
    pen.Line(kCrease, X2, Y0, X3, Y0);
    pen.Line(kCrease, X2 + 1.5 * t, YT, X3, YT);
    pen.DimensionChainX(Y0 + in.H / 5, {0, A, X2, X3});
    pen.DimensionChainY(X2 - 0.2 * L, {yF - N, Y0, YT, b.YC});
    d.AddBottomOverallDimensions();
    const double symY = (Y0 + YT) / 2;
    if (std::isfinite(b.m1) && std::isfinite(symY))
        d.InsertSymbol("Symbols\\FluteDir_Y.veltra", b.m1, symY);
    // 16: the first piece's layout hints.
    const models::fefco::DrawnBox box(d, 0);
    doc::NestingData n(d);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    PutNest(n.AltV1OffsetX, X3);
    PutNest(n.AltV1StepX, box.maxX);
    PutNest(n.AltV1OffsetY, 2 * b.YC);
    PutNest(n.AltV1StepY, SplitStepToUpright(b, box.minY, L - W + A));
    PutNest(n.AltV2OffsetX, X3 + A);
    PutNest(n.AltV2StepX, box.maxX);
    PutNest(n.AltV2OffsetY, 2 * b.YC);
    PutNest(n.AltV2StepY, SplitStepToUpright(b, box.minY, L - W));
    n.AlternateAlongY = 1;
    n.GapMode = 1;

    // 17: the second piece on layer 1: its glue flap, panel 3 with the lid, panel 4.
    d.m_nCurrentLayer = 1;
    const Pen lid(d);
    lid.Polyline(kKnife, {X3, Y0, X3 - A, Y0 + b.a15, X3 - A, YT - b.a15, X3, YT});
    Lid(lid, b);
    DustFlap4(lid, b);
    lid.Line(kKnife, xR, YT, xR, Y0 - t);
    const double x4f = X4 + E + fa / 2 - t / 2;
    lid.Polyline(kKnife, {X4, Y0, x4f, Y0 - E - t, x4f, yQ + rN});
    lid.Arc(kKnife, x4f + rN, yQ + rN, rN, 180, 270);
    lid.Line(kKnife, x4f + rN, yQ, X5 - t - s1, yQ);
    lid.Line(kKnife, X5 - t - s1, yQ, X5 - t, Y0 - t);
    const double l3 = X3 + E - 1.5 * t, r3 = X4 - E - t / 2;
    lid.Polyline(kKnife, {X3, Y0, X3 + t / 2, Y0 - t, X3 + t / 2 + s2, -N, l3 - rN, -N});
    lid.Arc(kKnife, l3 - rN, -N + rN, rN, 270, 360);
    lid.Line(kKnife, l3, 0, l3, -N + rN);
    lid.Polyline(kKnife, {X4, Y0, X4 - t / 2, Y0 - t, X4 - t / 2 - s2, -N, r3 + rN, -N});
    lid.Arc(kKnife, r3 + rN, -N + rN, rN, 180, 270);
    lid.Line(kKnife, r3, 0, r3, -N + rN);
    lid.Line(kKnife, l3, 0, r3, 0);
    lid.Line(kCrease, X3, Y0, X3, YT);
    lid.Line(kCrease, X4, Y0, X4, YT);
    lid.Line(kCrease, X3, Y0, X4, Y0);
    lid.Line(kCrease, X4, Y0, xR, Y0);
    lid.Line(kCrease, X3, b.YB, X4, b.YB);
    lid.Line(kCrease, X4, YT, X5 - 1.5 * t, YT);
    LidFrontCrease(lid, b);
    lid.DimensionChainX(Y0 + in.H / 5, {X3 - A, X3, X4, xR});
    lid.DimensionChainY(X3 + 0.2 * L, {-N, Y0, b.YB, b.YL, b.YP});
    lid.Dimension(X4 + 0.75 * W, Y0, X4 + 0.75 * W, YT);
    d.AddLidOverallDimensions();
    models::fefco::DirectionSymbol(d, b.m3, symY, true);
    // 18: the second piece's layout hints.
    const models::fefco::DrawnBox box1(d, 1);
    const double wL = box1.W();
    PutNest(n.LidAltV1OffsetX, 2 * X4);
    PutNest(n.LidAltV1StepX, std::max(wL + X4 - X3 - xR + X4 - A, wL));
    PutNest(n.LidAltV1OffsetY, b.YP + b.YC);
    PutNest(n.LidAltV1StepY, -2 * box1.minY);
    PutNest(n.LidAltV2OffsetX, xR + X4);
    PutNest(n.LidAltV2StepX, wL + X4 - X3);
    PutNest(n.LidAltV2OffsetY, std::max(2 * b.YC, b.YP + box1.minY));
    PutNest(n.LidAltV2StepY, -box1.minY - yQ);
    n.LidAlternateAlongY = 1;
    // 19: both pieces glued into one tube and folded flat.
    doc::ModelParams p(d);
    Put(p.FoldedLength, X3 - A + 2 * in.THK);
    Put(p.FoldedWidth, box1.maxY - box.minY);
    Put(p.FoldedThickness, 3 * t);
    p.GluingPoints = 2;
}

}  // namespace

void RegisterMorvelliLetterBoxSamples(SampleRegistry& r) {
    r.Add(42, {"FLUTE Morvelli LetterBottomBox_01", kExact}, &LetterBottomBox01);
    r.Add(43, {"FLUTE Morvelli LetterBottomBox_02", kExact}, &LetterBottomBox02);
}

}  // namespace models::corrugated
