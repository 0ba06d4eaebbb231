#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace {

using namespace crashlock;

// ---------------------------------------------------------------------------------------------
// "FEFCO 0711" and "FEFCO 0712": slotted top flaps over a crash-lock bottom.

// The heights of the slotted top over a body whose bottom crease is yB.
struct SlottedTop {
    double yW = 0, yL = 0, ys = 0, yT = 0, D = 0, yTw = 0;
};

SlottedTop MakeSlottedTop(const doc::ModelParams& p, double yB, double Wf, bool is0712) {
    SlottedTop t;
    t.yW = yB + p.H + p.HA + p.SC;
    t.yL = t.yW + p.SC;
    t.ys = t.yW + p.SW / 2.0 - p.SE;
    t.yT = t.yL + Wf / 2.0 + p.FA;
    const double halfL = (p.L + p.PA2) / 2.0;
    t.D = std::max(0.0, Wf / 2.0 + p.SC - halfL);
    t.yTw = is0712 ? t.yW + halfL + p.FA : t.yT - t.D;
    return t;
}

// The top flaps with their round slot ends, the free edge down to yB and the top creases cut
// back to the slot ends (step crease on the length panels).
void DrawSlottedTop(const Pen& pen, const doc::ModelParams& p, const double x[5], double yB,
                    const SlottedTop& t, bool is0712) {
    const double hs = p.SW / 2.0, ys = t.ys, yW = t.yW, yL = t.yL;
    pen.Arc(kKnife, x[0], ys, hs, 270.0, 360.0);
    const double tops[4] = {t.yT, t.yTw, t.yT, t.yTw};
    for (int i = 0; i < 3; ++i) {
        pen.Polyline(
            kKnife, {x[i] + hs, ys, x[i] + hs, tops[i], x[i + 1] - hs, tops[i], x[i + 1] - hs, ys});
        pen.Arc(kKnife, x[i + 1], ys, hs, 180.0, 360.0);
    }
    const double ySplit = is0712 ? yW + p.FA : yW;
    pen.Polyline(kKnife, {x[3] + hs, ys, x[3] + hs, t.yTw, x[4], t.yTw, x[4], ySplit, x[4], yB});

    auto halfChord = [hs](double e) {
        return hs <= e ? hs : std::sqrt(hs * hs - (hs - e) * (hs - e));
    };
    const double s1 = halfChord(p.SE), s2 = halfChord(p.SE + p.SC);
    pen.Line(kCrease, x[1] + s1, yW, x[2] - s1, yW);
    pen.Line(kCrease, x[3] + s1, yW, x[4], yW);
    pen.Line(kCrease, x[0] + s2, yL, x[1] - s2, yL);
    pen.Line(kCrease, x[2] + s2, yL, x[3] - s2, yL);
}

void DrawSlottedCrashLock(doc::CVeltranoDoc& d, bool is0712) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double Wf = p.W + p.FlapAllowance;
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    const CrashLockFrame f = MakeFrame(p, x, Wf);
    const double yB = f.yB;
    const SlottedTop top = MakeSlottedTop(p, yB, Wf, is0712);
    const double yW = top.yW, yL = top.yL, ys = top.ys, yT = top.yT, D = top.D, yTw = top.yTw;

    // Glue flap (its crease ends at the slot bottom).
    DrawCrashLockGlueFlap(pen, f, p.GF, yW - p.SE);
    DrawSlottedTop(pen, p, x, yB, top, is0712);
    for (int i = 1; i <= 3; ++i) pen.Line(kCrease, x[i], f.yS, x[i], yW - p.SE);

    DrawCrashLockBottom(pen, p, f);

    pen.DimensionChainX(yB + p.H / 5.0, {0.0, x[0], x[1], x[2], x[3], x[4]});
    pen.DimensionChainY(x[2] + p.L / 5.0, {0.0, yB, yL, yT});
    if (is0712) pen.DimensionChainY(x[4] - p.W / 5.0, {yB, yW, yTw});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (x[2] + x[3]) / 2.0, (yB + ys - p.SC) / 2.0);

    const Die die = DieOf(d, 0);
    const bool square = p.W == p.L;
    PutNest(n.AltV1OffsetX, x[4]);
    if (is0712) {
        PutNest(n.AltV1OffsetY, StackedOffsetY(d, 0));
        PutNest(n.AltV1StepY, StackedStepY(d, 0));
        PutNest(n.AltV2OffsetY, yT + yTw);
    } else {
        PutNest(n.AltV1OffsetY, 2.0 * yT);
        PutNest(n.AltV1StepY, 0.0);
        PutNest(n.AltV2OffsetY, square ? 2.0 * yT - D : 2.0 * yT);
    }
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, 2.0 * x[2]);
    PutNest(n.AltV2StepY, square ? -p.O : 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, x[3] - x[1] + 2.0 * OT);
    Put(p.FoldedWidth, die.ok ? die.maxY - yB + OT : 0.0);
    Put(p.FoldedThickness, 5.0 * f.T);
    p.GluingPoints = 3;
}

void Fefco0711(doc::CVeltranoDoc& d) {
    DrawSlottedCrashLock(d, false);
}
void Fefco0712(doc::CVeltranoDoc& d) {
    DrawSlottedCrashLock(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0713" and "FEFCO 0713 v2": a crash-lock case with a hinged tuck lid on top, on length
// panel 1 (closing across the width on panel 3) or on width panel 4 (closing on panel 2).

struct TuckTop {
    tuck::TuckRow row;
    double yW = 0, yK = 0, yLid = 0, yD = 0;
    int closing = 0;  // normalised
};

// The tuck lid, dust flaps, closing edge and free edge above the body's top crease yW, for the
// case with joints x[0..4] and the bottom crease yB (the free edge runs down to it).
TuckTop DrawTuckTop(const Pen& pen, const doc::ModelParams& p, const double x[5], double yW,
                    double yB, double Wf, bool lidOnPanel4) {
    const double T = static_cast<double>(p.Thickness);
    const double lidDepth = (lidOnPanel4 ? p.L + p.PA2 : Wf) - T;
    const tuck::Locks locks = lidOnPanel4
                                  ? tuck::Locks{static_cast<double>(p.LidLocksW), p.LidLLW, p.W}
                                  : tuck::Locks{static_cast<double>(p.LidLocksL), p.LidLLL, p.L};
    TuckTop top;
    top.row = tuck::MakeTuckRow(p, yW, lidDepth, p.Closing, locks);
    const tuck::TuckRow& r = top.row;
    top.yW = yW;
    top.yK = r.TuckHingeY();
    top.yLid = r.lidTipY;
    top.yD = r.dustTipY;
    top.closing = r.closing;
    const double E = r.E;
    if (!lidOnPanel4) {
        tuck::DrawTuckLid(pen, r, x[0], x[1], (x[0] + x[1]) / 2.0);
        const double w = x[3] - x[2], M = (x[2] + x[3]) / 2.0;
        tuck::DrawSlantedDustFlap(pen, r, x[1] + T / 2.0, x[2], x[1],
                                  tuck::MakeNotch(r, x[2] - p.TFH - T, w, M));
        tuck::DrawSlantedDustFlap(pen, r, x[4], x[3], x[4],
                                  tuck::MakeNotch(r, x[3] + p.TFH + T, w, M));
        tuck::DrawClosingEdge(pen, r, x[2] - T - E, x[3] + T + E, M);
        pen.Polyline(kKnife, {x[4], top.yD, x[4], yW, x[4], yB});
    } else {
        tuck::DrawEndTuckLid(pen, r, x[3], x[4], x[3] + Wf / 2.0);
        tuck::DrawFirstPanelDustSide(pen, r, x[0]);
        tuck::DrawSlantedDustFlap(pen, r, x[0] + T / 2.0, x[1], x[0]);
        tuck::DrawSlantedDustFlap(pen, r, x[3] - T / 2.0, x[2], x[3]);
        tuck::DrawClosingEdge(pen, r, x[1] - T - E, x[2] + T + E, (x[1] + x[2]) / 2.0);
        pen.Polyline(kKnife, {x[4], top.yLid - r.R, x[4], r.HingeY(), x[4], yB});
    }
    return top;
}

void DrawTuckLidCrashLock(doc::CVeltranoDoc& d, bool v2) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double Wf = p.W + p.FlapAllowance;
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    const CrashLockFrame f = MakeFrame(p, x, Wf);
    const double yB = f.yB, yW = yB + p.H + p.HA + p.SC, T = f.T;

    DrawCrashLockGlueFlap(pen, f, p.GF, yW, v2);
    const TuckTop top = DrawTuckTop(pen, p, x, yW, yB, Wf, v2);
    for (int i = 1; i <= 3; ++i) pen.Line(kCrease, x[i], f.yS, x[i], yW);
    DrawCrashLockBottom(pen, p, f);

    pen.DimensionChainX(yB + p.H / 5.0, {0.0, x[0], x[1], x[2], x[3], x[4]});
    if (!v2) {
        pen.DimensionChainY(p.GF + p.L / 5.0, {0.0, yB, yW + p.SC, top.yK, top.yLid});
    } else {
        pen.DimensionChainY(x[4] - p.W / 5.0, {yB, yW + p.SC, top.yK, top.yLid});
        pen.DimensionChainY(x[2] + p.L / 5.0, {0.0, yB, yW});
    }
    BottomOverallDimensions(d);
    DirectionSymbol(d, (x[2] + x[3]) / 2.0, (yB + yW) / 2.0);

    const Die die = DieOf(d, 0);
    PutNest(n.AltV1OffsetX, x[4]);
    PutNest(n.AltV1OffsetY, top.yLid + top.yD);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2StepY, 0.0);
    n.AlternateAlongY = 1;
    n.OptimalSet = 3;
    if (!v2) {
        PutNest(n.AltV2OffsetX, x[3] + p.GF);
        double v = top.yLid + yW + (top.closing == tuck::kPostalLock ? p.TFH : 0.0);
        PutNest(n.AltV2OffsetY, std::max(v, 2.0 * top.yD));
        n.GapMode = 0;
    } else {
        const double width = DiePitchX(d, 0);
        PutNest(n.AltV1StepX, width);
        PutNest(n.AltV2OffsetX, x[3] - T / 2.0);
        PutNest(n.AltV2StepX, width + x[4] - x[3] + T / 2.0);
        PutNest(n.AltV2OffsetY, die.ok ? std::max(die.maxY, 2.0 * top.yD) : 2.0 * top.yD);
        n.GapMode = 3;
    }
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, x[3] - x[1] + 2.0 * OT);
    Put(p.FoldedWidth, die.ok ? die.maxY - yB + OT : 0.0);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = 3;
}

void Fefco0713(doc::CVeltranoDoc& d) {
    DrawTuckLidCrashLock(d, false);
}
void Fefco0713v2(doc::CVeltranoDoc& d) {
    DrawTuckLidCrashLock(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0715" and "FEFCO 0715 v2": the crash-lock bottom with an extension panel of depth H
// below every bottom flap (glue tabs on the length panels, slots on the width panels), under
// the slotted top of 0711 or the tuck lid of 0713. The bottom crease lies W/2 + O up, without
// the flap allowance.
// OK in the dialog says "Too small height!" where H is 2*O or less: the extensions' glue tabs
// (H - 2*O high) would then turn inside out and leave the outline open.

void DrawExtendedBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f) {
    const doc::CVeltranoDoc& d = pen.Doc();
    const double* a = f.a;
    const double r = f.r, T = f.T, O = p.O, yB = f.yB, yC = f.yC, Wf = f.Wf, W = p.W;
    const double GF = a[0], x1 = a[1], x2 = a[2], x3 = a[3], x4 = a[4];
    const double s45 = std::sin(Rad(d, 45.0)), c45 = std::cos(Rad(d, 45.0));
    const double mfa = Rad(d, p.MFA);
    const double e0 = 2.0 * r * s45 + p.SE - r, xg = GF + e0;
    const double yE = O - p.H;
    const double rE = std::min(GF, (p.H - 2.0 * O) / 3.0);
    const double qM = yC + r * std::sin(mfa) - O, tM = std::tan(mfa) * qM;
    const double uM = r * std::cos(mfa) + tM;
    const double yEdge = e0 + O - p.FlapAllowance / 2.0;

    // Glue flap chamfer and the length-panel flaps' left edges.
    pen.Line(kKnife, xg, yB, 0.0, yC + GF + 2.0 * r * s45);
    pen.Line(kKnife, xg, yB, GF + Wf / 2.0, yEdge);
    pen.Line(kKnife, x2 + r * c45, yC + r * c45, x2 + Wf / 2.0, yEdge);
    pen.Arc(kKnife, x2, yC, r, 45.0, 180.0 - p.MFA);

    for (double xj : {GF, x2}) {
        const double xJ = xj == GF ? x1 : x3;  // the joint on the right
        const double xh = xj + Wf / 2.0;
        // The divider's edge beside its glue tab stands clear of the cross partition, whose
        // board rises from the width flap's edge W/2 in and stands a board past it: half the
        // flap allowance alone left the edge inside that board where the allowance is less than
        // two boards. Where the length is hardly more than the width, never past half way to
        // the end flap's crease (the divider then keeps a body).
        const double xR = xj + p.L + p.FlapAllowance - W / 2.0;
        const double xd = std::max(xh, std::min(xj + W / 2.0 + T, (xh + xR) / 2.0));
        pen.Line(kCrease, xd, O, xJ - W / 2.0, O);
        pen.Line(kKnife, xJ - W / 2.0, O, xJ - W / 2.0 + O, 0.0);
        // The cut along y = 0 reaches back to the end flap's top when a flap allowance below
        // the panel allowance puts that short of the fold's 45 degree cut.
        const double xEndFlap = xj + p.L + p.FlapAllowance - W / 2.0 + O;
        pen.Line(kKnife, std::min(xJ - W / 2.0 + O, xEndFlap), 0.0, xJ - 1.5 * T, 0.0);
        // The side of the extension starts where the flap's left edge ends, so that the two
        // meet whatever the flap allowance (stepped along the crease out to the divider's edge).
        if (xd > xh) {
            pen.Line(kKnife, xh, yEdge, xh, O);
            pen.Line(kKnife, xh, O, xd, O);
            pen.Line(kKnife, xd, O, xd, 0.0);
        } else {
            pen.Line(kKnife, xh, yEdge, xh, 0.0);
        }
        pen.Line(kKnife, xd, yE + O, xd, yE);
        // Glue tab with rounded corners.
        const double xt = xj + 3.0 * T;
        pen.Line(kKnife, xt + rE, 0.0, xd, 0.0);
        pen.Arc(kKnife, xt + rE, -rE, rE, 90.0, 180.0);
        pen.Line(kKnife, xt, -rE, xt, yE + O + rE);
        pen.Arc(kKnife, xt + rE, yE + O + rE, rE, 180.0, 270.0);
        pen.Line(kKnife, xt + rE, yE + O, xd, yE + O);
        // Lower edge, fold and end flap.
        pen.Line(kKnife, xd, yE, xR, yE);
        pen.Line(kCrease, xR, yE, xR, O);
        pen.Line(kKnife, xR, yE, xR + O, yE + O * kTan15Rounded7);
        pen.Line(kKnife, xR + O, yE + O * kTan15Rounded7, xR + O, 0.0);
    }

    // Width-panel flaps with their lock edges.
    pen.Arc(kKnife, x1, yC, r, p.MFA, 135.0);
    pen.Arc(kKnife, x3, yC, r, p.MFA, 135.0);
    pen.Line(kKnife, x1 + r * std::cos(mfa), qM + O, x1 + uM, O);
    pen.Line(kCrease, x1 + uM, O, x2 - uM, O);
    pen.Line(kKnife, x2 - r * std::cos(mfa), qM + O, x2 - uM, O);
    pen.Line(kKnife, x3 + r * std::cos(mfa), qM + O, x3 + uM, O);
    pen.Line(kCrease, x3 + uM, O, x4 - GF, O);
    pen.Line(kKnife, x4, yB, x4 - GF, yB - GF);

    // Dog-legs and glue cut-creases.
    for (double aR : {x1, x3}) {
        const double step = DogLegStep(p, T, yB, W / 2.0, r, c45);
        const double pdx = aR - 2.0 * r * c45 - step - p.SE + r, pdy = yB - step;
        pen.Line(kKnife, aR - r * c45, yC + r * s45, pdx, pdy);
        const double yFoot = pdy + pdx - aR + 1.5 * T;
        pen.Line(kKnife, pdx, pdy, aR - 1.5 * T, yFoot);
        pen.Line(kKnife, aR - 1.5 * T, yFoot, aR - 1.5 * T, 0.0);
        const double m = (pdx - (aR - W / 2.0) + pdy - O) / 2.0;
        pen.Line(kCutCrease, aR - W / 2.0, O, aR - W / 2.0 + m, O + m);
    }

    // Width-panel extensions with their slots. The width panels' bottom flaps lie over or under
    // the length panels', so their creases stand a board above or below the divider's: each slot
    // runs a board past the glue tab at both ends, and the tab stands in it either way instead of
    // a board into its end.
    const double yS = std::min(T, O / 2.0), yS2 = yE + O - std::min(T, O / 2.0);
    for (double xj : {x1, x3}) {
        const double xm = xj + Wf / 2.0;
        pen.Line(kKnife, xj + uM, O, xj + uM, yE);
        pen.Line(kKnife, xm - 2.0 * T, yS, xm - 2.0 * T, yS2);
        pen.Line(kKnife, xm + 2.0 * T, yS, xm + 2.0 * T, yS2);
        pen.Line(kKnife, xm - 2.0 * T, yS, xm + 2.0 * T, yS);
        pen.Line(kKnife, xm - 2.0 * T, yS2, xm + 2.0 * T, yS2);
    }
    pen.Line(kKnife, x1 + uM, yE, x2 - uM, yE);
    pen.Line(kKnife, x3 + uM, yE, x4 - GF, yE);
    pen.Line(kKnife, x2 - uM, yE, x2 - uM, O);
    pen.Line(kKnife, x4 - GF, yE, x4 - GF, yB - GF);

    // Bottom crease.
    const double eM = CreaseOffset(f, mfa), e45 = CreaseOffset(f, Rad(d, 45.0));
    pen.Line(kCrease, xg, yB, x1 - e45, yB);
    pen.Line(kCrease, x1 + eM, yB, x2 - eM, yB);
    pen.Line(kCrease, x2 + e45, yB, x3 - e45, yB);
    pen.Line(kCrease, x3 + eM, yB, x4, yB);
}

void DrawExtendedCrashLock(doc::CVeltranoDoc& d, bool v2) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double Wf = p.W + p.FlapAllowance, T = static_cast<double>(p.Thickness);
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    // The frame of the bottom crease at W/2 + O; the flaps keep the flap allowance in Wf.
    CrashLockFrame f = MakeFrame(p, x, Wf);
    f.yB = p.W / 2.0 + p.O;
    f.yS = f.yB + p.SE;
    f.yC = f.yS - f.r;
    const double yB = f.yB, GF = p.GF;
    const double s45 = std::sin(Rad(d, 45.0));
    const float angle = static_cast<float>(d.m_dPi / 12.0);
    const double t15 = std::tan(static_cast<double>(angle)) * GF;
    const double yFree = f.yC + GF + 2.0 * f.r * s45;
    const double yE = p.O - p.H;

    DrawExtendedBottom(pen, p, f);

    double yTop;  // where the glue flap's taper and the panel creases end
    SlottedTop st;
    TuckTop tt;
    if (!v2) {
        st = MakeSlottedTop(p, yB, Wf, false);
        yTop = st.yW - p.SE;
        DrawSlottedTop(pen, p, x, yB, st, false);
    } else {
        const double yW = yB + p.H + p.HA + p.SC;
        yTop = yW;
        tt = DrawTuckTop(pen, p, x, yW, yB, Wf, false);
    }
    pen.Line(kKnife, 0.0, yFree, 0.0, yTop - t15);
    pen.Line(kKnife, 0.0, yTop - t15, GF, yTop);
    pen.Line(kCrease, GF, f.yC + 2.0 * f.r * s45, GF, yTop);
    for (int i = 1; i <= 3; ++i) pen.Line(kCrease, x[i], f.yS, x[i], yTop);

    pen.DimensionChainX(yB + p.H / 5.0, {0.0, x[0], x[1], x[2], x[3], x[4]});
    const double xd = x[1] - 0.625 * p.W;
    if (!v2) {
        pen.DimensionChainY(xd, {yE, p.O, yB, st.yL, st.yT});
        BottomOverallDimensions(d);
        DirectionSymbol(d, (x[2] + x[3]) / 2.0, (yB + st.ys - p.SC) / 2.0);
    } else {
        pen.DimensionChainY(xd, {yE, p.O, yB, tt.yW + p.SC, tt.yK, tt.yLid});
        BottomOverallDimensions(d);
        DirectionSymbol(d, (x[2] + x[3]) / 2.0, (yB + tt.yW) / 2.0);
    }

    const Die die = DieOf(d, 0);
    PutNest(n.AltV1OffsetX, x[4]);
    PutNest(n.AltV1StepY, StackedStepY(d, 0));
    PutNest(n.AltV2StepY, StackedStepY(d, 0));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;
    const double OT = static_cast<double>(p.OT);
    if (!v2) {
        PutNest(n.AltV1OffsetY, 2.0 * st.yT);
        PutNest(n.AltV2OffsetX, 2.0 * x[2]);
        PutNest(n.AltV2OffsetY, p.W == p.L ? 2.0 * st.yT - st.D : 2.0 * st.yT);
        Put(p.FoldedWidth, TubeFoldedWidth(die, yB, OT));
    } else {
        PutNest(n.AltV1OffsetY, tt.yLid + tt.yD);
        PutNest(n.AltV2OffsetX, x[3] + GF);
        const double v = tt.yLid + tt.yW + (tt.closing == tuck::kPostalLock ? p.TFH : 0.0);
        PutNest(n.AltV2OffsetY, std::max(v, 2.0 * tt.yD));
        Put(p.FoldedWidth, die.ok ? die.maxY - yB + OT : 0.0);
    }
    Put(p.FoldedLength, x[3] - x[1] + 2.0 * OT);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = 5;
}

void Fefco0715(doc::CVeltranoDoc& d) {
    DrawExtendedCrashLock(d, false);
}
void Fefco0715v2(doc::CVeltranoDoc& d) {
    DrawExtendedCrashLock(d, true);
}

}  // namespace

namespace crashlock {

void RegisterCrashLockCaseStyles(StyleRegistry& r) {
    r.Add("FEFCO 0711", &Fefco0711);
    r.Add("FEFCO 0712", &Fefco0712);
    r.Add("FEFCO 0713", &Fefco0713);
    r.Add("FEFCO 0713 v2", &Fefco0713v2);
    r.Add("FEFCO 0715", &Fefco0715);
    r.Add("FEFCO 0715 v2", &Fefco0715v2);
}

}  // namespace crashlock

}  // namespace models::fefco
