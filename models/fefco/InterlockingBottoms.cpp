// Boxes whose bottom is closed by four interlocking flaps (a tabbed flap, a trapezoid and two
// diagonally cut half-flaps), with a tuck lid, slotted flaps, a tuck-in top or an open top; the
// bottom-panel tube with wings and the symmetric wrap of the same group.
#include <algorithm>
#include <cmath>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace {

using namespace tuck;

// ---------------------------------------------------------------------------------------------
// InterlockBottom. x along the panels with the glue flap's free edge on 0; y = 0 is the middle
// stretch of the tabbed flap, the bottom reaches down to -O.

struct InterlockBottom {
    double GF = 0.0;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0;  // panel creases, C4 the far fold line
    double endX = 0.0;                              // free end of P4
    double yE = 0.0;                                // bottom crease of all panels
    double q = 0.0;                                 // inset of the tabs and the trapezoid's feet
    double yF = 0.0;                                // free edge of the half-flaps
    double T = 0.0, E = 0.0, O = 0.0, W = 0.0;
};

// BottomTabInset: L/4, but at most W/2.
double BottomTabInset(double L, double W) {
    return L / 4.0 <= W / 2.0 ? L / 4.0 : W / 2.0;
}

// HalfFlapFootY: yE - L/2, but not below the bottom's edge -O.
double HalfFlapFootY(double yE, double L, double O) {
    const double y = yE - L / 2.0;
    return y < -O ? -O : y;
}

InterlockBottom MakeInterlockBottom(const doc::ModelParams& p, double C1, double C2, double C3,
                                    double C4, double endX, double yE) {
    InterlockBottom b;
    b.GF = p.GF;
    b.C1 = C1;
    b.C2 = C2;
    b.C3 = C3;
    b.C4 = C4;
    b.endX = endX;
    b.yE = yE;
    b.q = BottomTabInset(p.L, p.W);
    b.yF = HalfFlapFootY(yE, p.L, p.O);
    b.T = static_cast<double>(p.Thickness);
    // A board typed thinner than its flute's OT has a negative inner thickness: the flaps are
    // set in from their creases by none rather than reaching past them over the next panel's.
    b.E = std::max(static_cast<double>(p.EffectiveThickness), 0.0);
    b.O = p.O;
    b.W = p.W;
    return b;
}

// Panels L, W, L, W: the tabbed flap on P1, the trapezoid on P3.
void DrawInterlockBottomLW(const Pen& pen, const InterlockBottom& b) {
    const double GF = b.GF, C1 = b.C1, C2 = b.C2, C3 = b.C3, yE = b.yE, O = b.O;
    const double T = b.T, E = b.E, q = b.q, yF = b.yF, W = b.W;
    // P1: the flap with a tab at each corner.
    const double tl = GF + q - T / 2.0, tr = C1 - q + T / 2.0;
    pen.Polyline(kKnife, {GF, yE, GF + E, yE, GF + E, -O, tl, -O});
    pen.Line(kKnife, tl, 0.0, tl, -O);
    pen.Polyline(kKnife, {C1, yE, C1 - E, yE, C1 - E, -O, tr, -O});
    pen.Line(kKnife, tr, 0.0, tr, -O);
    pen.Line(kKnife, tl, 0.0, tr, 0.0);
    // P2: the half-flap on its right half, cut diagonally from the corner at C1.
    const double yD = yE - q + T;
    pen.Line(kKnife, C1, yE, C2 - W / 2.0, yD);
    pen.Polyline(kKnife, {C2 - W / 2.0, yD, C2 - W / 2.0, yF, C2 - E, yF, C2 - E, yE, C2, yE});
    // P4: its mirror image on the left half.
    pen.Line(kKnife, b.endX, yE, C3 + W / 2.0, yD);
    pen.Polyline(kKnife, {C3 + W / 2.0, yD, C3 + W / 2.0, yF, C3 + E, yF, C3 + E, yE, C3, yE});
    // P3: the trapezoid.
    const double fl = C2 + q + T / 2.0, fr = C3 - q - T / 2.0;
    pen.Polyline(kKnife, {C2, yE, fl, 0.0, fl, -O});
    pen.Polyline(kKnife, {C3, yE, fr, 0.0, fr, -O});
    pen.Line(kKnife, fl, -O, fr, -O);
    // The bottom crease.
    pen.Line(kCrease, GF + E, yE, C1 - E, yE);
    pen.Line(kCrease, C1, yE, C2 - E, yE);
    pen.Line(kCrease, C2, yE, C3, yE);
    pen.Line(kCrease, C3 + E, yE, b.endX, yE);
}

// Panels W, L, W, L: the tabbed flap on P4 (its outer tab edge on the free end), the trapezoid
// on P2.
void DrawInterlockBottomWL(const Pen& pen, const InterlockBottom& b) {
    const double GF = b.GF, C1 = b.C1, C2 = b.C2, C3 = b.C3, C4 = b.C4, yE = b.yE, O = b.O;
    const double T = b.T, E = b.E, q = b.q, yF = b.yF, W = b.W, X = b.endX;
    // P4: the tabbed flap.
    const double tl = C3 + q - T / 2.0, tr = C4 - q + T / 2.0;
    pen.Polyline(kKnife, {C3, yE, C3 + E, yE, C3 + E, -O, tl, -O});
    pen.Line(kKnife, tl, 0.0, tl, -O);
    pen.Polyline(kKnife, {X, yE, X, -O, tr, -O});
    pen.Line(kKnife, tr, 0.0, tr, -O);
    pen.Line(kKnife, tr, 0.0, tl, 0.0);
    // P3: the half-flap on its left half, cut from the corner at C3.
    const double yD = yE - q + T;
    pen.Line(kKnife, C3, yE, C2 + W / 2.0, yD);
    pen.Polyline(kKnife, {C2 + W / 2.0, yD, C2 + W / 2.0, yF, C2 + E, yF, C2 + E, yE, C2, yE});
    // P1: the half-flap on its right half, cut from the glue joint.
    pen.Line(kKnife, GF, yE, C1 - W / 2.0, yD);
    pen.Polyline(kKnife, {C1 - W / 2.0, yD, C1 - W / 2.0, yF, C1 - E, yF, C1 - E, yE, C1, yE});
    // P2: the trapezoid.
    const double fr = C2 - q - T / 2.0, fl = C1 + q + T / 2.0;
    pen.Polyline(kKnife, {C2, yE, fr, 0.0, fr, -O});
    pen.Polyline(kKnife, {C1, yE, fl, 0.0, fl, -O});
    pen.Line(kKnife, fr, -O, fl, -O);
    // The bottom crease.
    pen.Line(kCrease, X, yE, C3 + E, yE);
    pen.Line(kCrease, C3, yE, C2 + E, yE);
    pen.Line(kCrease, C2, yE, C1, yE);
    pen.Line(kCrease, C1 - E, yE, GF, yE);
}

// The step between 2·O and O - yF of the stacked copies: their half-flaps reach past the tabs.
double BottomStepY(const InterlockBottom& b, bool reachesPast) {
    return reachesPast ? b.O - b.yF : 2.0 * b.O;
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0215", "FEFCO 0215 v2", "FEFCO 0215 v3": a tuck lid on top.
// A dust flap higher than the lid's tuck hinge (DH above SC + the lid's depth, a narrow W) has its
// straight end beside the lid run on down to the lid's step at the hinge (the outline stayed open
// between the two). Lower dust flaps draw as before.

enum class Lid { First, Last, Third };

void DrawFefco0215(doc::CVeltranoDoc& d, Lid lid) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double GF = p.GF, t = GlueFlapTaper(p.GF);
    const double C1 = GF + p.L + p.PA2, C2 = C1 + p.W + p.PA3, C3 = C2 + p.L + p.PA4;
    const double C4 = C3 + p.W + p.PA5, X = C4 - p.SW / 2.0;
    const double yE = (p.W + p.FlapAllowance) / 2.0;
    const double top = yE + p.H + p.HA + p.SC;
    const bool v2 = lid == Lid::Last;
    const double depth = v2 ? p.L + p.PA2 - T : p.W + p.FlapAllowance - T;
    const Locks locks = v2 ? Locks{static_cast<double>(p.LidLocksW), p.LidLLW, p.W}
                           : Locks{static_cast<double>(p.LidLocksL), p.LidLLL, p.L};
    const TuckRow r = MakeTuckRow(p, top, depth, p.Closing, locks);
    const double E = r.E, TFH = r.TFH;
    const Pen pen(d);
    // A dust flap standing higher than the lid's tuck hinge (a narrow W) has its straight end
    // beside the lid run on down to the lid's step at the hinge.
    auto endToStep = [&](double xs) {
        if (r.dustTipY > r.TuckHingeY()) pen.Line(kKnife, xs, r.TuckHingeY(), xs, r.dustTipY);
    };

    if (lid == Lid::First) {
        DrawGlueFlapEdge(pen, GF, t, yE, top);
        DrawTuckLid(pen, r, GF, C1, (GF + C1) / 2.0);
        const double M = (C2 + C3) / 2.0;
        DrawSlantedDustFlap(pen, r, C1 + T / 2.0, C2, C1, MakeNotch(r, C2 - TFH - T, C3 - C2, M));
        DrawSlantedDustFlap(pen, r, X, C3, X, MakeNotch(r, C3 + TFH + T, C3 - C2, M));
        endToStep(C1 + T / 2.0);
        DrawClosingEdge(pen, r, C2 - T - E, C3 + T + E, M);
        pen.Polyline(kKnife, {X, r.dustTipY, X, top, X, yE});
    } else if (v2) {
        pen.Polyline(kKnife, {GF, yE, 0.0, yE + t, 0.0, top - t});
        DrawGlueFlapRunOn(pen, GF, t, T, top);
        DrawEndTuckLid(pen, r, C3, X, C3 + (p.W + p.FlapAllowance) / 2.0);
        DrawFirstPanelDustSide(pen, r, GF);
        DrawSlantedDustFlap(pen, r, GF + T / 2.0, C1, GF);
        DrawSlantedDustFlap(pen, r, C3 - T / 2.0, C2, C3);
        endToStep(C3 - T / 2.0);
        DrawClosingEdge(pen, r, C1 - T - E, C2 + T + E, (C1 + C2) / 2.0);
        pen.Polyline(kKnife, {X, r.lidTipY - r.R, X, top + p.SC, X, yE});
    } else {
        DrawGlueFlapEdge(pen, GF, t, yE, top);
        DrawTuckLid(pen, r, C2, C3, (C2 + C3) / 2.0);
        const double M = (GF + C1) / 2.0, xf4 = C3 + p.W + p.FlapAllowance;
        DrawSlantedDustFlap(pen, r, C2 - T / 2.0, C1, C2, MakeNotch(r, C1 + TFH + T, C1 - GF, M));
        DrawSlantedDustFlap(pen, r, C3 + T / 2.0, xf4, C3, MakeNotch(r, C4 - TFH - T, C1 - GF, M));
        endToStep(C2 - T / 2.0);
        endToStep(C3 + T / 2.0);
        pen.Line(kKnife, xf4 - T - E, top, X, top);
        DrawClosingEdge(pen, r, GF, C1 + T + E, M);
        pen.Line(kKnife, X, top, X, yE);
    }

    const InterlockBottom ib = MakeInterlockBottom(p, C1, C2, C3, C4, X, yE);
    DrawInterlockBottomLW(pen, ib);
    for (double x : {GF, C1, C2, C3}) pen.Line(kCrease, x, yE, x, top);

    pen.DimensionChainX(yE + p.H / 5.0, {0.0, GF, C1, C2, C3, X});
    const double hinge = top + p.SC, tuck = r.lidTipY - TFH;
    if (lid == Lid::First) {
        pen.DimensionChainY(C1 - p.L / 5.0, {-p.O, yE, hinge, tuck, r.lidTipY});
    } else if (v2) {
        pen.DimensionChainY(C3 + p.W / 5.0, {ib.yF, yE, hinge, tuck, r.lidTipY});
    } else {
        pen.DimensionChainY(C1 - p.L / 5.0, {-p.O, yE, top});
        pen.DimensionChainY(C3 - 0.3 * p.L, {yE, hinge, tuck, r.lidTipY});
    }
    BottomOverallDimensions(d);
    DirectionSymbol(d, (C2 + C3) / 2.0, (yE + top) / 2.0);

    const double dieW = DieWidth(d, 0), dieH = DieHeight(d, 0);
    const bool past = ib.q + p.W + T / 2.0 > p.L + GF;
    PutNest(n.AltV1OffsetX, X);
    PutNest(n.AltV1OffsetY, r.lidTipY + r.dustTipY);
    PutNest(n.AltV1StepY, BottomStepY(ib, past));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    if (v2) {
        const doc::LayerExtents* box = d.DieBox(0);
        const double dieTop = box && !box->IsEmpty() ? box->maxY : 0.0;
        PutNest(n.AltV1StepX, dieW);
        PutNest(n.AltV2OffsetX, C3 - T / 2.0);
        PutNest(n.AltV2StepX, dieW + X - C3 + T / 2.0);
        PutNest(n.AltV2OffsetY, 2.0 * (r.dustTipY + p.O) > dieH ? 2.0 * r.dustTipY : dieTop - p.O);
        n.GapMode = 3;
    } else {
        double v = r.lidTipY + top;
        if (r.closing == kPostalLock) v += TFH;
        PutNest(n.AltV2OffsetX, C3 + GF);
        PutNest(n.AltV2OffsetY, std::fmax(v, 2.0 * r.dustTipY));
        n.GapMode = 0;
    }
    PutNest(n.AltV2StepY, 2.0 * p.O);
    n.AlternateAlongY = 1;
    n.OptimalSet = 3;
    PutFoldedTube(d, C3 - C1, 3.0);
}

void Fefco0215(doc::CVeltranoDoc& d) {
    DrawFefco0215(d, Lid::First);
}
void Fefco0215v2(doc::CVeltranoDoc& d) {
    DrawFefco0215(d, Lid::Last);
}
void Fefco0215v3(doc::CVeltranoDoc& d) {
    DrawFefco0215(d, Lid::Third);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0216": the slotted top flaps of a regular slotted container.

void Fefco0216(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    SlottedBlank b = MakeSlottedBlank(p, 4);
    b.slotType = 0;  // always rounded slot ends
    b.a = CreaseInset(p.SW, p.SE, 0);
    b.b = StepCreaseInset(p.SW, p.SE, p.SC, 0);
    const int fw = b.firstWall;
    const double FA_W = fw == 1 ? p.PA4 : p.FlapAllowance;
    const double T = static_cast<double>(p.Thickness);
    const double GF = p.GF, C1 = b.x[1], C2 = b.x[2], C3 = b.x[3], X = b.EndX();
    const double C4 = X + p.SW / 2.0;
    const double yE = (p.W + FA_W) / 2.0;
    const double top = yE + p.H + p.HA + p.SC;
    const double ys = top + p.SW / 2.0 - p.SE;
    const double yT = top + p.SC + (p.W + FA_W) / 2.0 + p.FA;
    double dW = 0.0;
    if ((p.L + FA_W) / 2.0 < (p.W + FA_W) / 2.0 + p.SC)
        dW = (p.W + FA_W) / 2.0 + p.SC - (p.L + FA_W) / 2.0;
    const Pen pen(d);

    DrawGlueFlapEdge(pen, GF, b.t, yE, top - p.SE);
    double tip[4] = {}, creaseY[4] = {}, inset[4] = {};
    for (int i = 0; i < 4; ++i) {
        tip[i] = b.lengthPanel[i] ? yT : yT - dW;
        creaseY[i] = b.lengthPanel[i] ? top + p.SC : top;
        inset[i] = b.Inset(i);
    }
    DrawFlapRow(pen, b, 1, ys, top - p.SE, tip);
    DrawFlapCreases(pen, b, creaseY, inset);

    const InterlockBottom ib = MakeInterlockBottom(p, C1, C2, C3, C4, X, yE);
    if (fw == 1) {
        pen.Polyline(kKnife, {X, yT, X, yT - (p.W + p.FlapAllowance) / 2.0 - p.FA, X, yE});
        DrawInterlockBottomWL(pen, ib);
    } else {
        pen.Polyline(kKnife, {X, yT - dW, X, top, X, yE});
        DrawInterlockBottomLW(pen, ib);
    }
    DrawVerticalCreases(pen, b, yE, top - p.SE);

    pen.DimensionChainX(yE + p.H / 5.0, {0.0, GF, C1, C2, C3, X});
    pen.DimensionChainY((fw == 1 ? C4 : C1) - p.L / 5.0, {-p.O, yE, top + p.SC, yT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, fw == 1 ? (C1 + C2) / 2.0 : (C2 + C3) / 2.0, yE + p.SC + (p.H + p.HA) / 2.0);

    PutAlongYNesting(d, {X, 2.0 * yT, BottomStepY(ib, ib.q + p.W + T / 2.0 > p.L + GF)},
                     {2.0 * C2, p.W == p.L ? 2.0 * yT - dW : 2.0 * yT,
                      BottomStepY(ib, ib.q + p.W + T / 2.0 > p.L)});
    n.OptimalSet = 3;
    PutFoldedTube(d, C3 - C1, 3.0);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0221": an open-top tube on the interlocking bottom.

void Fefco0221(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double GF = p.GF, Wf = p.W + p.FlapAllowance;
    const double X1 = GF + p.L + p.PA2, X2 = X1 + p.W + p.PA3, X3 = X2 + p.L + p.PA4;
    const double X4 = X3 + p.W + p.PA5, XE = X4 - p.SW / 2.0;
    const double Y0 = Wf / 2.0, Y1 = Wf / 2.0 + p.H + p.HA;
    const Pen pen(d);

    DrawGlueFlapEdge(pen, GF, GlueFlapTaper(GF), Y0, Y1);
    pen.Line(kKnife, GF, Y1, XE, Y1);
    pen.Line(kKnife, XE, Y1, XE, Y0);
    const InterlockBottom ib = MakeInterlockBottom(p, X1, X2, X3, X4, XE, Y0);
    DrawInterlockBottomLW(pen, ib);
    for (double x : {GF, X1, X2, X3}) pen.Line(kCrease, x, Y0, x, Y1);

    pen.DimensionChainX(Wf / 2.0 + p.H / 5.0, {0.0, GF, X1, X2, X3, XE});
    pen.DimensionChainY(X1 - p.L / 5.0, {-p.O, Y0, Y1});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (X2 + X3) / 2.0, (Y0 + Y1) / 2.0);

    PutAlongYNesting(d, {XE, 2.0 * Y1, BottomStepY(ib, ib.q + p.W + T / 2.0 > p.L + GF)},
                     {X3 + GF, 2.0 * Y1, 2.0 * p.O});
    n.OptimalSet = 3;
    PutFoldedTube(d, X3 - X1, 3.0);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0217": 0221 with a higher body and a closing top of two tuck-in flaps with a window and
// two ear flaps with a slot.

// The width of the tuck-in flaps' window.
double WindowWidth(double L) {
    if (L < 128.0) return Trunc(L * 0.6);
    if (L < 160.0) return 80.0;
    return 100.0;
}

void Fefco0217(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double Te = static_cast<double>(p.EffectiveThickness);
    const double sqrt2f = static_cast<double>(std::sqrt(2.0f));
    const double GF = p.GF, Wf = p.W + p.FlapAllowance, H2 = p.H2;
    const double X1 = GF + p.L + p.FlapAllowance, X2 = X1 + Wf;
    const double X3 = X2 + p.L + p.FlapAllowance, X4 = X3 + Wf, XE = X4 - p.SW / 2.0;
    const double M2 = (X1 + X2) / 2.0, M4 = (X3 + X4) / 2.0;
    const double Y0 = Wf / 2.0, Y1 = Wf / 2.0 + p.H + p.HA + p.SC;
    const double Y2 = Y1 + Wf / 2.0 - static_cast<double>(p.OT), Y3 = Y2 + H2;
    const double q1 = std::sqrt(2.0) * H2 / 2.0;
    const double q2 = (H2 - T) * sqrt2f / 2.0;
    const double q3 = H2 - q2;
    const double q4 = q1 - q3 - Te;
    const double rr = std::sqrt(2.0) * q4 / 2.0;
    const double TW = WindowWidth(p.L);
    const double DH2 = 2.0 * H2 / sqrt2f;
    const double R4 = p.W / 4.0;
    const double alphaRad = std::atan((Wf / 4.0 - T / 2.0) / DH2);
    const double alpha = alphaRad * 180.0 / d.m_dPi;
    const double hh = DH2 - R4 + R4 * std::sin(static_cast<double>(static_cast<float>(alphaRad)));
    const double dx = hh * std::tan(alphaRad);
    const double cosA = static_cast<double>(static_cast<float>(std::cos(alphaRad)));
    const Pen pen(d);

    DrawGlueFlapEdge(pen, GF, GlueFlapTaper(GF), Y0, Y1);
    pen.Line(kKnife, GF, Y1, GF + Te, Y1);
    pen.Line(kKnife, X1 - Te, Y1, X1 + T / 2.0, Y1);
    pen.Line(kKnife, X2 - T / 2.0, Y1, X2 + Te, Y1);
    pen.Line(kKnife, X3 - Te, Y1, X3 + T / 2.0, Y1);

    // Tuck-in flaps on the length panels.
    for (const auto& [xa, xb] : {std::pair{GF, X1}, std::pair{X2, X3}}) {
        const double Mi = (xa + xb) / 2.0, yR = Y3 - rr;
        pen.Line(kKnife, xa + Te, Y1, xa + Te, yR);
        pen.Arc(kKnife, xa + Te + rr, yR, rr, 45.0, 180.0);
        pen.Polyline(kKnife, {xa + Te + rr + q4 / 2.0, yR + q4 / 2.0, xa + q1, Y2 + q2,
                              xa + q1 + q3, Y3, xb - q1 - q3, Y3, xb - q1, Y2 + q2});
        pen.Line(kKnife, xb - Te, Y1, xb - Te, yR);
        pen.Arc(kKnife, xb - Te - rr, yR, rr, 0.0, 135.0);
        pen.Line(kKnife, xb - q1, Y2 + q2, xb - Te - rr - q4 / 2.0, yR + q4 / 2.0);
        pen.Line(kCrease, xa + Te, Y2, Mi - TW / 2.0, Y2);
        pen.Line(kCrease, xb - Te, Y2, Mi + TW / 2.0, Y2);
        const double w = H2 / 4.0;
        pen.Polyline(kKnife, {Mi + TW / 2.0, Y2, Mi - TW / 2.0, Y2, Mi - TW / 2.0, Y2 + w});
        pen.Line(kKnife, Mi + TW / 2.0, Y2, Mi + TW / 2.0, Y2 + w);
        pen.Arc(kKnife, Mi - TW / 2.0 + w, Y2 + w, w, 90.0, 180.0);
        pen.Arc(kKnife, Mi + TW / 2.0 - w, Y2 + w, w, 0.0, 90.0);
        pen.Line(kKnife, Mi - TW / 2.0 + w, Y2 + 2.0 * w, Mi + TW / 2.0 - w, Y2 + 2.0 * w);
    }

    // Ear flaps on the width panels; the second one ends on the free end.
    for (const auto& [xa, xb0] : {std::pair{X1, X2}, std::pair{X3, X4}}) {
        const double Mi = (xa + xb0) / 2.0;
        const double xb = xb0 == X4 ? XE + T / 2.0 : xb0;
        const double yS = Y1 + H2 - T / 2.0;
        pen.Line(kKnife, Mi - T, Y1, Mi + T, Y1);
        pen.Line(kKnife, Mi - T, yS, Mi + T, yS);
        pen.Line(kKnife, Mi - T, Y1, Mi - T, yS);
        pen.Line(kKnife, Mi + T, Y1, Mi + T, yS);
        pen.Line(kKnife, xa + T / 2.0, Y1, xa + T / 2.0 + dx, Y1 + hh);
        pen.Line(kKnife, xb - T / 2.0, Y1, xb - T / 2.0 - dx, Y1 + hh);
        const double cl = xa + T / 2.0 + dx + R4 * cosA, cr = xb - T / 2.0 - dx - R4 * cosA;
        pen.Arc(kKnife, cl, Y1 + DH2 - R4, R4, 90.0, 180.0 - alpha);
        pen.Line(kKnife, cl, Y1 + DH2, cr, Y1 + DH2);
        pen.Arc(kKnife, cr, Y1 + DH2 - R4, R4, alpha, 90.0);
    }

    pen.Line(kKnife, XE, Y1, XE, Y0);
    const InterlockBottom ib = MakeInterlockBottom(p, X1, X2, X3, X4, XE, Y0);
    DrawInterlockBottomLW(pen, ib);

    for (double x : {GF, X1, X2, X3}) pen.Line(kCrease, x, Y0, x, Y1);
    pen.Line(kCrease, GF + Te, Y1, X1 - Te, Y1);
    pen.Line(kCrease, X1 + T / 2.0, Y1, M2 - T, Y1);
    pen.Line(kCrease, M2 + T, Y1, X2 - T / 2.0, Y1);
    pen.Line(kCrease, X2 + Te, Y1, X3 - Te, Y1);
    pen.Line(kCrease, X3 + T / 2.0, Y1, M4 - T, Y1);
    pen.Line(kCrease, M4 + T, Y1, XE, Y1);

    pen.DimensionChainX(Wf / 2.0 + p.H / 5.0, {0.0, GF, X1, X2, X3, XE});
    pen.DimensionChainY(X1 - 0.4 * p.L, {-p.O, Y0, Y1, Y2, Y3});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (X2 + X3) / 2.0, (Y0 + Y1) / 2.0);

    const bool square = p.L == p.W;
    PutAlongYNesting(
        d, {XE, 2.0 * Y3, BottomStepY(ib, ib.q + p.W + T / 2.0 > p.L + GF)},
        {X3 + X1, square ? Y3 + Y1 + DH2 : 2.0 * Y3, square ? p.O - ib.yF : 2.0 * p.O});
    PutFoldedTube(d, X3 - X1, 3.0);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0225": slotted top flaps; the bottom is a full bottom panel with two side wings hinged
// on one length panel and an end flap on the other.

void Fefco0225(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const int fw = NormalFirstWall(p.FirstWall);
    const double T = static_cast<double>(p.Thickness);
    const double Te = static_cast<double>(p.EffectiveThickness);
    const double a = CreaseInset(p.SW, p.SE, 0), b = StepCreaseInset(p.SW, p.SE, p.SC, 0);
    const double GF = p.GF, SW2 = p.SW / 2.0, SC = p.SC, t = GlueFlapTaper(GF);
    const double Wx = fw == 1 ? p.W + p.PA4 : p.W + p.FlapAllowance;
    double X1, X2, X3, X4, PA_L;
    if (fw == 1) {
        X1 = GF + p.W + p.PA2;
        X2 = X1 + p.L + p.PA3 + 2.0 * T;
        X3 = X2 + p.W + p.PA4;
        X4 = X3 + p.L + p.PA5 + 2.0 * T;
        PA_L = p.PA3;
    } else {
        X1 = GF + p.L + p.PA2 + 2.0 * T;
        X2 = X1 + p.W + p.PA3;
        X3 = X2 + p.L + p.PA4 + 2.0 * T;
        X4 = X3 + p.W + p.PA5;
        PA_L = p.PA2;
    }
    const double XE = X4 - SW2;
    const double Y0 = Wx / 2.0, Y1 = Wx / 2.0 + p.H + p.HA;
    const double YS = Y1 + SW2 - p.SE, YT = Wx + p.FA + p.H + p.HA + SC, YC = Y0 - SC;
    const double YB = fw == 1 ? Y0 - X3 + X2 + SW2 : Y0 + X1 - X2 + Te;
    const double lHalf = (p.L + PA_L + 2.0 * T) / 2.0;
    const double dW = lHalf < Wx / 2.0 + SC ? Wx / 2.0 + SC - lHalf : 0.0;
    const double slotFoot = YS - SW2, yL = Y0 - T / 2.0;
    const Pen pen(d);

    // Glue flap and the top flaps with rounded slot ends.
    pen.Polyline(kKnife, {GF, fw == 1 ? yL : Y0, 0.0, (fw == 1 ? yL : Y0) + t, 0.0, slotFoot - t,
                          GF, slotFoot});
    pen.Arc(kKnife, GF, YS, SW2, 270.0, 360.0);
    const double xs[4] = {GF, X1, X2, X3};
    for (int i = 0; i < 3; ++i) {
        const bool lengthPanel = (i % 2 == 0) == (fw == 0);
        const double tip = lengthPanel ? YT : YT - dW;
        pen.Polyline(
            kKnife, {xs[i] + SW2, YS, xs[i] + SW2, tip, xs[i + 1] - SW2, tip, xs[i + 1] - SW2, YS});
        pen.Arc(kKnife, xs[i + 1], YS, SW2, 180.0, 360.0);
    }

    if (fw == 0) {
        pen.Polyline(kKnife, {X3 + SW2, YS, X3 + SW2, YT - dW, XE, YT - dW, XE, Y1, XE, yL});
        // End flap under the first length panel.
        pen.Arc(kKnife, GF, Y0 - SW2, SW2, 0.0, 90.0);
        pen.Polyline(kKnife, {GF + SW2, Y0 - SW2, GF + SW2, YB, X1 - SW2, YB, X1 - SW2, YC, X1, yL,
                              X2, yL, X2 + SC, Y0});
        // Bottom panel under the second length panel with its wings.
        double xl = X1 + SW2, xr = XE;
        if (X2 + SC - (X1 + SW2) > p.H) {
            xl = X2 + SC - p.H;
            xr = X3 - SC + p.H;
        }
        pen.Polyline(kKnife, {xl, yL, xl, YB, xr, YB, xr, yL});
        pen.Polyline(kKnife, {XE, yL, X3, yL, X3 - SC, Y0});

        pen.Line(kCrease, GF, Y0, GF, slotFoot);
        for (double x : {X1, X2, X3}) pen.Line(kCrease, x, yL, x, slotFoot);
        pen.Line(kCrease, X2 + SC, Y0, X2 + SC, YB);
        pen.Line(kCrease, X3 - SC, Y0, X3 - SC, YB);
        pen.Line(kCrease, X1 + a, Y1, X2 - a, Y1);
        pen.Line(kCrease, X3 + a, Y1, XE, Y1);
        pen.Line(kCrease, GF + b, Y1 + SC, X1 - b, Y1 + SC);
        pen.Line(kCrease, X2 + b, Y1 + SC, X3 - b, Y1 + SC);
        pen.Line(kCrease, GF + b, YC, X1 - SW2, YC);
        pen.Line(kCrease, X2 + SC, Y0, X3 - SC, Y0);
    } else {
        pen.Polyline(kKnife, {X3 + SW2, YS, X3 + SW2, YT, XE, YT, XE, Y1 + SC, XE, YC, XE, YB});
        pen.Polyline(kKnife, {GF, yL, X1, yL, X1 + SC, Y0});
        // Bottom panel under the first length panel with its wings.
        double xl = X3 - SW2, xr = GF + SW2;
        if ((X3 - SW2) - X2 + SC > p.H) {
            xl = X2 - SC + p.H;
            xr = X1 + SC - p.H;
        }
        pen.Polyline(kKnife, {xl, yL, xl, YB, xr, YB, xr, yL});
        pen.Polyline(kKnife, {X3, yL, X2, yL, X2 - SC, Y0});
        // End flap under the last length panel.
        pen.Polyline(kKnife, {XE, YB, X3 + SW2, YB, X3 + SW2, YC, X3, yL});

        for (double x : {GF, X1, X2, X3}) pen.Line(kCrease, x, yL, x, slotFoot);
        pen.Line(kCrease, X2 - SC, Y0, X2 - SC, YB);
        pen.Line(kCrease, X1 + SC, Y0, X1 + SC, YB);
        pen.Line(kCrease, X3 - a, Y1, X2 + a, Y1);
        pen.Line(kCrease, X1 - a, Y1, GF + a, Y1);
        pen.Line(kCrease, XE, Y1 + SC, X3 + b, Y1 + SC);
        pen.Line(kCrease, X2 - b, Y1 + SC, X1 + b, Y1 + SC);
        pen.Line(kCrease, XE, YC, X3 + SW2, YC);
        pen.Line(kCrease, X2 - SC, Y0, X1 + SC, Y0);
    }

    pen.DimensionChainX(Wx / 2.0 + p.H / 5.0, {0.0, GF, X1, X2, X3, XE});
    pen.DimensionChainY((fw == 1 ? X4 : X1) - p.L / 5.0, {YB, YC, Y1 + SC, YT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, fw == 1 ? (X1 + X2) / 2.0 : (X2 + X3) / 2.0, (YS + Y0) / 2.0);

    PutAlongYNesting(d, {XE, 2.0 * YT, -2.0 * YB}, {2.0 * X2, 2.0 * YT, -2.0 * YB});
    n.OptimalSet = 3;
    PutFoldedTube(d, X3 - X1, 3.0);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0226": a wrap symmetric about y = 0, with 45 degree corner creases in the flaps.

void Fefco0226(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const int fw = NormalFirstWall(p.FirstWall);
    const double GF = p.GF;
    const double P1 = fw == 1 ? p.W : p.L, P2 = fw == 1 ? p.L : p.W;
    const double X1 = GF + P1 + p.PA2, X2 = X1 + P2 + p.PA3, X3 = X2 + P1 + p.PA4;
    const double X4 = X3 + P2 + p.PA5, XE = X4 - p.SW / 2.0;
    const double h = (p.H + p.HA) / 2.0;
    const double yt = (fw == 1 ? (p.W + p.PA4) / 2.0 : (p.W + p.FlapAllowance) / 2.0) + h;
    const double fd = yt - h;
    const Pen up(d);

    for (double j : {-1.0, 1.0}) {
        const Pen pen = up.Mirrored(1.0, j);
        pen.Line(kCrease, 0.0, h, XE, h);
        if (fw == 1) {
            pen.Line(kCrease, X3, h, X3 - fd, yt);
            pen.Line(kCrease, X2, h, X2 + fd, yt);
            pen.Polyline(kCrease, {X1, h, X1 - fd, yt, GF, h});
        } else {
            pen.Line(kCrease, GF, h, 0.0, h + GF);
            pen.Line(kCrease, X1, h, X1 + fd, yt);
            pen.Line(kCrease, X2, h, X2 - fd, yt);
            pen.Polyline(kCrease, {X3, h, X3 + fd, yt, XE, h + X3 + 2.0 * fd - XE});
        }
        pen.Line(kKnife, 0.0, yt, XE, yt);
    }
    up.Polyline(kKnife, {0.0, yt, 0.0, h, 0.0, -h, 0.0, -yt});
    for (double x : {GF, X1, X2, X3}) up.Line(kCrease, x, yt, x, -yt);
    up.Polyline(kKnife, {XE, yt, XE, h, XE, -h, XE, -yt});

    up.DimensionChainX(p.H / 5.0 - h, {0.0, GF, X1, X2, X3, XE});
    up.DimensionChainY(XE - (fw == 1 ? p.L : p.W) / 5.0, {-yt, -h, h, yt});
    BottomOverallDimensions(d);
    DirectionSymbol(d, fw == 1 ? (X1 + X2) / 2.0 : (X2 + X3) / 2.0, 0.0);

    const TurnedCopy stacked{XE, 2.0 * yt, 2.0 * yt};
    PutAlongYNesting(d, stacked, stacked);
    n.OptimalSet = 1;
    PutFoldedTube(d, X3 - X1, 3.0);
}

}  // namespace

void RegisterInterlockingBottomStyles(StyleRegistry& r) {
    r.Add("FEFCO 0215", &Fefco0215);
    r.Add("FEFCO 0215 v2", &Fefco0215v2);
    r.Add("FEFCO 0215 v3", &Fefco0215v3);
    r.Add("FEFCO 0216", &Fefco0216);
    r.Add("FEFCO 0217", &Fefco0217);
    r.Add("FEFCO 0221", &Fefco0221);
    r.Add("FEFCO 0225", &Fefco0225);
    r.Add("FEFCO 0226", &Fefco0226);
}

}  // namespace models::fefco
