#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace {

double Rad(const doc::CVeltranoDoc& d, double deg) {
    return deg * d.m_dPi / 180.0;
}

// The joints and heights a crash-lock bottom hangs on. a[0] is the glue-flap crease, a[1..3] the
// panel joints, a[4] the free edge; yB the bottom crease, the fillets of radius r are centred on
// yC = yB + SE - r.
struct CrashLockFrame {
    double a[5] = {};
    double yB = 0, yS = 0, yC = 0, r = 0, Wf = 0, T = 0;
};

CrashLockFrame MakeFrame(const doc::ModelParams& p, const double x[5], double Wf) {
    CrashLockFrame f;
    for (int i = 0; i < 5; ++i) f.a[i] = x[i];
    f.T = static_cast<double>(p.Thickness);
    f.Wf = Wf;
    f.r = 0.75 * f.T;
    f.yB = Wf / 2.0 + p.O;
    f.yS = f.yB + p.SE;
    f.yC = f.yS - f.r;
    return f;
}

// Where the bottom crease meets an edge that leaves a fillet at angle theta (radians): on the
// arc itself when the arc's end lies below the crease, else on the straight edge.
double CreaseOffset(const CrashLockFrame& f, double theta) {
    const double dy = f.yB - f.yC;
    if (f.yC + f.r * std::sin(theta) <= f.yB) return std::sqrt(f.r * f.r - dy * dy);
    return f.r * std::cos(theta) + std::tan(theta) * (f.yC + f.r * std::sin(theta) - f.yB);
}

// The automatic bottom: glued flaps with the lock tongue on panels 1 and 3, flaps with the
// inclined lock edge on panels 2 and 4, fillets at the joints, dog-legs and glue cut-creases.
// L and W decide whether the tongue's edge along y = O is drawn.
void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f,
                         bool tongueEdge) {
    const doc::CVeltranoDoc& d = pen.Doc();
    const double r = f.r, T = f.T, O = p.O, yC = f.yC, yB = f.yB, Wf = f.Wf;
    const double* a = f.a;
    const double bea = Rad(d, p.BEA), mfa = Rad(d, p.MFA);
    const double s45 = std::sin(Rad(d, 45.0)), c45 = std::cos(Rad(d, 45.0));
    const double qB = yC + r * std::sin(bea), tB = std::tan(bea) * qB;
    const double qM = yC + r * std::sin(mfa) - O, tM = std::tan(mfa) * qM;

    // 1. Fillets.
    pen.Arc(kKnife, a[0], yC, r, p.BEA, 45.0);
    pen.Arc(kKnife, a[2], yC, r, p.BEA, 135.0);
    pen.Arc(kKnife, a[1], yC, r, p.MFA, 135.0);
    pen.Arc(kKnife, a[3], yC, r, p.MFA, 135.0);

    for (int k : {0, 2}) {
        const double aL = a[k], aR = a[k + 1], c = (aL + aR) / 2.0;
        // 2. The glued flap with its lock tongue.
        const double xb = aL + r * std::cos(bea);
        pen.Line(kKnife, xb, qB, xb + tB, 0.0);
        pen.Line(kKnife, xb + tB, 0.0, c + 2.0 * T - O, 0.0);
        pen.Line(kKnife, c + 2.0 * T - O, 0.0, c, O - 2.0 * T);
        pen.Line(kKnife, c, O - 2.0 * T, c, O);
        const double xg = aR - Wf / 2.0;
        if (tongueEdge) pen.Line(kKnife, c, O, xg, O);
        pen.Line(kKnife, xg, O, xg + O, 0.0);
        pen.Line(kKnife, xg + O, 0.0, aR - 1.5 * T, 0.0);
        // 3. Dog-leg.
        const double pdx = aR - 2.0 * r * c45 - p.DLCB - p.SE + r, pdy = yB - p.DLCB;
        pen.Line(kKnife, aR - r * c45, yC + r * s45, pdx, pdy);
        const double yFoot = pdy + pdx - aR + 1.5 * T;
        pen.Line(kKnife, pdx, pdy, aR - 1.5 * T, yFoot);
        pen.Line(kKnife, aR - 1.5 * T, yFoot, aR - 1.5 * T, 0.0);
        // 4. Glue cut-crease, ending on the lower dog-leg line.
        const double m = (pdx - xg + pdy - O) / 2.0;
        pen.Line(kCutCrease, xg, O, xg + m, O + m);
    }

    // 5. Flaps with the lock edge.
    const double xm1 = a[1] + r * std::cos(mfa), xm3 = a[3] + r * std::cos(mfa);
    pen.Line(kKnife, xm1, qM + O, xm1 + tM, O);
    pen.Line(kKnife, xm3, qM + O, xm3 + tM, O);
    const double xe2 = a[2] - 2.0 * r * c45 + O - yC;
    pen.Line(kKnife, a[2] - r * c45, yC + r * s45, xe2, O);
    const double xe4 = a[4] - yB + O;
    pen.Line(kKnife, a[4], yB, xe4, O);
    pen.Line(kKnife, xm1 + tM, O, xe2, O);
    pen.Line(kKnife, xm3 + tM, O, xe4, O);

    // 6. Bottom crease.
    const double eB = CreaseOffset(f, bea), eM = CreaseOffset(f, mfa);
    const double e45 = CreaseOffset(f, Rad(d, 45.0));
    const double eG = yB >= yC + r * s45 ? 2.0 * r * s45 + yC - yB : eB;
    pen.Line(kCrease, a[0] + eG, yB, a[1] - e45, yB);
    pen.Line(kCrease, a[1] + eM, yB, a[2] - e45, yB);
    pen.Line(kCrease, a[2] + eB, yB, a[3] - e45, yB);
    pen.Line(kCrease, a[3] + eM, yB, a[4], yB);
}

void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f) {
    DrawCrashLockBottom(pen, p, f, p.L > p.W);
}

// Glue flap of a crash-lock case: the chamfer from the fillet at GF over the crease, the free
// edge up to yTop - t15 and the taper to (GF, yTop) (with runOn carried on along its line to
// GF + T/2, where a dust flap on panel 1 starts); its crease from the fillet up to yTop.
void DrawCrashLockGlueFlap(const Pen& pen, const CrashLockFrame& f, double GF, double yTop,
                           bool runOn = false) {
    const double s45 = std::sin(Rad(pen.Doc(), 45.0));
    const double t15 = GlueFlapTaper(GF);
    const double yFree = f.yC + GF + 2.0 * f.r * s45;
    pen.Line(kKnife, GF + f.r * s45, f.yC + f.r * s45, 0.0, yFree);
    pen.Line(kKnife, 0.0, yFree, 0.0, yTop - t15);
    if (runOn)
        tuck::DrawGlueFlapRunOn(pen, GF, t15, f.T, yTop);
    else
        pen.Line(kKnife, 0.0, yTop - t15, GF, yTop);
    pen.Line(kCrease, GF, f.yC + 2.0 * f.r * s45, GF, yTop);
}

// x1..x4 of the case: GF, then the panels L, W, L, W with their allowances, the last one less
// half a slot.
void CasePanels(const doc::ModelParams& p, double extra, double lengthCorr, double widthCorr,
                double x[5]) {
    x[0] = p.GF;
    x[1] = x[0] + p.L + p.PA2 + extra + lengthCorr;
    x[2] = x[1] + p.W + p.PA3 + extra + widthCorr;
    x[3] = x[2] + p.L + p.PA4 + extra + lengthCorr;
    x[4] = x[3] + p.W + p.PA5 + extra + widthCorr - p.SW / 2.0;
}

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
// Open tubes with a crash-lock bottom: "FEFCO 0700" and its display variants, the body and lid
// of "FEFCO 0714".

// The window of a display tube: frame width W2 round it, in the panel between p and q of width S.
struct Window {
    bool on = false;
    double p = 0, q = 0, W2 = 0, Rd = 0;
};

// Corner radius of the window, whole millimetres, limited by the panel's height and width. A
// radius below 0 (a frame narrower than the panel allows) is taken as 0 so that the window's
// straight edges still meet.
double WindowRadius(double W2, double H, double S) {
    double Rd = Trunc(W2 / 2.0);
    if (H - W2 < 2.0 * Rd + 2.0) Rd = Trunc((H - W2 - 2.0) / 2.0);
    if (S - 2.0 * W2 < 2.0 * Rd + 2.0) Rd = Trunc((S - 2.0 * W2 - 2.0) / 2.0);
    return std::max(0.0, Finite(Rd, 0.0));
}

struct TubeResult {
    double x[5] = {};
    double yB = 0, yH = 0;
};

// One tube on the current layer: glue flap, top edge (with the window's mouth left open), free
// edge, crash-lock bottom and creases. H is the tube's height.
TubeResult DrawTube(const Pen& pen, const doc::ModelParams& p, const double x[5], double Wf,
                    double H, const Window& w) {
    TubeResult t;
    const CrashLockFrame f = MakeFrame(p, x, Wf);
    for (int i = 0; i < 5; ++i) t.x[i] = x[i];
    t.yB = f.yB;
    t.yH = f.yB + H + p.HA / 2.0 + f.T;
    const double yH = t.yH, yB = f.yB;
    DrawCrashLockGlueFlap(pen, f, x[0], yH);
    if (!w.on) {
        pen.Line(kKnife, x[0], yH, x[4], yH);
    } else {
        const double xl = w.p + w.W2, xr = w.q - w.W2, yb = yB + w.W2, R = w.Rd;
        pen.Line(kKnife, x[0], yH, xl, yH);
        pen.Line(kKnife, xr, yH, x[4], yH);
        pen.Line(kKnife, xl, yH, xl, yb + R);
        pen.Arc(kKnife, xl + R, yb + R, R, 180.0, 270.0);
        pen.Line(kKnife, xl + R, yb, xr - R, yb);
        pen.Arc(kKnife, xr - R, yb + R, R, 270.0, 360.0);
        pen.Line(kKnife, xr, yH, xr, yb + R);
    }
    pen.Line(kKnife, x[4], yH, x[4], yB);
    DrawCrashLockBottom(pen, p, f);
    for (int i = 1; i <= 3; ++i) pen.Line(kCrease, x[i], f.yS, x[i], yH);
    return t;
}

// The greater of the die box's reach above and below the bottom crease, plus OT.
double TubeFoldedWidth(const Die& die, double yB, double OT) {
    if (!die.ok) return 0.0;
    return std::max(die.maxY - yB + OT, yB - die.minY + OT);
}

// The nesting values and results of a tube on its layer: copies turned above its top edge
// alternating along y, v2 from its middle crease; folded flat on its second and fourth creases.
void WriteTube(doc::CVeltranoDoc& d, const doc::ModelParams& p, int layerCode,
               const TubeResult& t) {
    const doc::SampleNesting n = doc::NestingOf(d, layerCode);
    PutNest(n.AltV1OffsetX, t.x[4]);
    PutNest(n.AltV1OffsetY, 2.0 * t.yH);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.AltV2OffsetX, 2.0 * t.x[2]);
    PutNest(n.AltV2OffsetY, 2.0 * t.yH);
    PutNest(n.AltV2StepY, p.W == p.L ? -p.O : 0.0);
    n.AlternateAlongY = 1;
    n.OptimalSet = 3;

    const doc::PieceResults r = doc::ResultsOf(d, layerCode);
    const double OT = static_cast<double>(p.OT);
    Put(r.FoldedLength, t.x[3] - t.x[1] + 2.0 * OT);
    Put(r.FoldedWidth, TubeFoldedWidth(DieOf(d, layerCode), t.yB, OT));
    Put(r.FoldedThickness, 5.0 * static_cast<double>(p.Thickness));
    r.GluingPoints = 3;
}

// The tube as the bottom: WriteTube with the sheet's pitches.
void WriteBottomTube(doc::CVeltranoDoc& d, const doc::ModelParams& p, const TubeResult& t) {
    WriteTube(d, p, 0, t);
    doc::NestingData n(d);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;
}

// 0 plain, 1 window in panel 3 ("Display01"), 2 window in panel 2 ("Display02").
void DrawCrashLockTube(doc::CVeltranoDoc& d, int display) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    Window w;
    if (display != 0) {
        w.on = true;
        w.W2 = p.W2;
        w.p = display == 1 ? x[2] : x[1];
        w.q = display == 1 ? x[3] : x[2];
        w.Rd = WindowRadius(p.W2, p.H, display == 1 ? p.L : p.W);
    }
    const TubeResult t = DrawTube(pen, p, x, p.W + p.FlapAllowance, p.H, w);
    pen.DimensionChainX(t.yB + p.H / 5.0, {0.0, x[0], x[1], x[2], x[3], x[4]});
    pen.DimensionChainY(display == 0 ? x[2] + p.L / 5.0 : p.GF + p.L / 5.0, {0.0, t.yB, t.yH});
    BottomOverallDimensions(d);
    const double sx = display == 0 ? (x[2] + x[3]) / 2.0 : (p.GF + x[1]) / 2.0;
    DirectionSymbol(d, sx, (t.yB + t.yH) / 2.0);
    WriteBottomTube(d, p, t);
}

void Fefco0700(doc::CVeltranoDoc& d) {
    DrawCrashLockTube(d, 0);
}
void Fefco0700Display01(doc::CVeltranoDoc& d) {
    DrawCrashLockTube(d, 1);
}
void Fefco0700Display02(doc::CVeltranoDoc& d) {
    DrawCrashLockTube(d, 2);
}

// "FEFCO 0714": the body tube on layer 0 and a tube 2T wider per panel as its lid on layer 1.
void Fefco0714(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double T = static_cast<double>(p.Thickness);

    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    const TubeResult body = DrawTube(pen, p, x, p.W + p.FlapAllowance, p.H, Window{});
    pen.DimensionChainX(body.yB + p.H / 5.0, {0.0, x[0], x[1], x[2], x[3], x[4]});
    pen.DimensionChainY(x[2] + p.L / 5.0, {0.0, body.yB, body.yH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (x[2] + x[3]) / 2.0, (body.yB + body.yH) / 2.0);
    WriteBottomTube(d, p, body);

    d.m_nCurrentLayer = 1;
    double xl[5];
    CasePanels(p, 2.0 * T, p.LidLengthCorrection, p.LidWidthCorrection, xl);
    const double WfLid = p.W + p.FlapAllowance + 2.0 * T + p.LidWidthCorrection;
    const TubeResult lid = DrawTube(pen, p, xl, WfLid, p.H2, Window{});
    pen.DimensionChainX(lid.yB + p.H2 / 5.0, {0.0, xl[0], xl[1], xl[2], xl[3], xl[4]});
    pen.DimensionChainY(xl[2] + p.L / 5.0, {0.0, lid.yB, lid.yH});
    d.AddLidOverallDimensions();
    DirectionSymbol(d, (xl[2] + xl[3]) / 2.0, (lid.yB + lid.yH) / 2.0);

    WriteTube(d, p, 1, lid);
    PutNest(n.LidAltV1StepX, DiePitchX(d, 1));
    PutNest(n.LidAltV2StepX, DiePitchX(d, 1));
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
        pen.Line(kCrease, xh, O, xJ - W / 2.0, O);
        pen.Line(kKnife, xJ - W / 2.0, O, xJ - W / 2.0 + O, 0.0);
        // The cut along y = 0 reaches back to the end flap's top when a flap allowance below
        // the panel allowance puts that short of the fold's 45 degree cut.
        const double xEndFlap = xj + p.L + p.FlapAllowance - W / 2.0 + O;
        pen.Line(kKnife, std::min(xJ - W / 2.0 + O, xEndFlap), 0.0, xJ - 1.5 * T, 0.0);
        // The side of the extension starts where the flap's left edge ends, so that the two
        // meet whatever the flap allowance.
        pen.Line(kKnife, xh, yEdge, xh, 0.0);
        pen.Line(kKnife, xh, yE + O, xh, yE);
        // Glue tab with rounded corners.
        const double xt = xj + 3.0 * T;
        pen.Line(kKnife, xt + rE, 0.0, xh, 0.0);
        pen.Arc(kKnife, xt + rE, -rE, rE, 90.0, 180.0);
        pen.Line(kKnife, xt, -rE, xt, yE + O + rE);
        pen.Arc(kKnife, xt + rE, yE + O + rE, rE, 180.0, 270.0);
        pen.Line(kKnife, xt + rE, yE + O, xh, yE + O);
        // Lower edge, fold and end flap.
        const double xR = xj + p.L + p.FlapAllowance - W / 2.0;
        pen.Line(kKnife, xh, yE, xR, yE);
        pen.Line(kCrease, xR, yE, xR, O);
        pen.Line(kKnife, xR, yE, xR + O, yE + O * kTan15);
        pen.Line(kKnife, xR + O, yE + O * kTan15, xR + O, 0.0);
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
        const double pdx = aR - 2.0 * r * c45 - p.DLCB - p.SE + r, pdy = yB - p.DLCB;
        pen.Line(kKnife, aR - r * c45, yC + r * s45, pdx, pdy);
        const double yFoot = pdy + pdx - aR + 1.5 * T;
        pen.Line(kKnife, pdx, pdy, aR - 1.5 * T, yFoot);
        pen.Line(kKnife, aR - 1.5 * T, yFoot, aR - 1.5 * T, 0.0);
        const double m = (pdx - (aR - W / 2.0) + pdy - O) / 2.0;
        pen.Line(kCutCrease, aR - W / 2.0, O, aR - W / 2.0 + m, O + m);
    }

    // Width-panel extensions with their slots.
    for (double xj : {x1, x3}) {
        const double xm = xj + Wf / 2.0;
        pen.Line(kKnife, xj + uM, O, xj + uM, yE);
        pen.Line(kKnife, xm - 2.0 * T, 0.0, xm - 2.0 * T, yE + O);
        pen.Line(kKnife, xm + 2.0 * T, 0.0, xm + 2.0 * T, yE + O);
        pen.Line(kKnife, xm - 2.0 * T, 0.0, xm + 2.0 * T, 0.0);
        pen.Line(kKnife, xm - 2.0 * T, yE + O, xm + 2.0 * T, yE + O);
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

// ---------------------------------------------------------------------------------------------
// "FEFCO 0759" and "FEFCO 0761": ready-glued trays with a hinged lid and tuck flap whose end
// flaps carry the crash-lock corner pieces turned to run along y. The blank is symmetric about
// y = 0: every per-half piece is drawn for y < 0 and again through a pen mirrored in y.

// The frame of a crease at distance 0 from the fillets' line, for the crease offset e(theta)
// that depends only on r and SE.
CrashLockFrame EndCreaseFrame(double r, double SE) {
    CrashLockFrame f;
    f.r = r;
    f.yB = 0.0;
    f.yC = SE - r;
    return f;
}

void DrawCornerTray(doc::CVeltranoDoc& d, bool is0761) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double r = 0.75 * T, H = p.H, TFH = p.TFH, SE = p.SE, SW = p.SW;
    const double mfa = Rad(d, p.MFA), c45 = std::cos(Rad(d, 45.0));
    const double xA = -p.W / 2.0 - E, xL = xA - H - E;
    const double xB = is0761 ? p.W / 2.0 + E : p.W / 2.0 + E + T;
    const double xC = xB + H + 2.0 * E, xD = xC + xB - xA + T, xR = xD + TFH;
    const double yA = p.L / 2.0 + E + T / 2.0, yA2 = yA + H + E;
    const double yD = 2.0 * T + yA, yD2 = yD + TFH;
    const double cA = yA - SE + r, cD = yD - SE + r;
    const double qA = r * std::sin(mfa) + yA2 - cA, tA = std::tan(mfa) * qA;
    const double qD = r * std::sin(mfa) + yD2 - cD, tD = std::tan(mfa) * qD;
    const double pAx = xA + 2.0 * r * c45 + p.DLCB + SE - r, pAy = -yA - p.DLCB;
    const double pDx = xD - 2.0 * r * c45 - p.DLCB - SE + r, pDy = -yD - p.DLCB;
    const double mA = (E + H - p.DLCB + (E + H + xA - pAx)) / 2.0;
    const double mD = (TFH - p.DLCB + (TFH - xD + pDx)) / 2.0;
    const CrashLockFrame ef = EndCreaseFrame(r, SE);
    const double eM = CreaseOffset(ef, mfa), e45 = CreaseOffset(ef, Rad(d, 45.0));
    const double rc = r * std::cos(mfa);

    // Free edges. The tuck flap's edge is straight, or notched for a thumb cut (2); a closing
    // the dialog does not offer is taken as straight so that the outline stays closed, and a
    // negative notch radius as none.
    pen.Line(kKnife, xL, yA2, xL, -yA2);
    if (p.Closing != 2) {
        pen.Line(kKnife, xR, yD2, xR, -yD2);
    } else {
        const double tc = std::max(0.0, p.TC);
        pen.Line(kKnife, xR, yD2, xR, tc);
        if (tc > 0.0) pen.Arc(kKnife, xR, 0.0, tc, 90.0, 270.0);
        pen.Line(kKnife, xR, -tc, xR, -yD2);
    }

    for (double sy : {1.0, -1.0}) {
        const Pen h = pen.Mirrored(1.0, sy);
        // End-flap edges.
        if (!is0761) {
            h.Line(kKnife, xA + 1.5 * T, -yA2, xC + E, -yA2);
            h.Line(kKnife, xC + E, -yD2, xD - 1.5 * T, -yD2);
        } else {
            h.Line(kKnife, xA + 1.5 * T, -yA2, xB - 1.5 * T, -yA2);
            h.Line(kKnife, xC + SW / 2.0, -yD2, xD - 1.5 * T, -yD2);
        }
        // Corner at xA.
        h.Arc(kKnife, xA, -cA, r, 45.0, 180.0 - p.MFA);
        h.Line(kKnife, xA - rc, -yA2 + qA, xA - rc - tA, -yA2);
        h.Line(kKnife, xA - rc - tA, -yA2, xL, -yA2);
        const double yFootA = pAy - pAx + xA + 1.5 * T;
        h.Line(kKnife, xA + r * c45, -cA + r * c45, pAx, pAy);
        h.Line(kKnife, pAx, pAy, xA + 1.5 * T, yFootA);
        h.Line(kKnife, xA + 1.5 * T, yFootA, xA + 1.5 * T, -yA2);
        h.Line(kCutCrease, xA + H + E, -yA2, xA + H + E - mA, -yA2 + mA);
        // Corner at xD.
        h.Arc(kKnife, xD, -cD, r, p.MFA, 135.0);
        h.Line(kKnife, xD + rc, -yD2 + qD, xD + rc + tD, -yD2);
        h.Line(kKnife, xD + rc + tD, -yD2, xR, -yD2);
        const double yFootD = pDy + pDx - xD + 1.5 * T;
        h.Line(kKnife, xD - r * c45, -cD + r * c45, pDx, pDy);
        h.Line(kKnife, pDx, pDy, xD - 1.5 * T, yFootD);
        h.Line(kKnife, xD - 1.5 * T, yFootD, xD - 1.5 * T, -yD2);
        h.Line(kCutCrease, xD - TFH, -yD2, xD - TFH + mD, -yD2 + mD);
        // End creases of the lid and tuck flap.
        h.Line(kCrease, xD + eM, -yD, xR, -yD);
        h.Line(kCrease, xL, -yA, xA - eM, -yA);
        if (!is0761) {
            h.Line(kCrease, xA + e45, -yA, xB - p.SC, -yA);
            h.Line(kCrease, xC + E, -yD, xD - e45, -yD);
            // The end flap's step and hinge.
            h.Line(kCrease, xB - p.SC, -yA, xB - p.SC, -yA2);
            h.Line(kKnife, xB - p.SC, -yA, xB, -yA - T / 2.0);
            h.Line(kKnife, xB, -yA - T / 2.0, xC, -yA - T / 2.0);
            h.Arc(kKnife, xC, -(yA + T / 2.0 + E), E, 0.0, 90.0);
            h.Line(kKnife, xC + E, -(yA + T / 2.0 + E), xC + E, -std::max(yA2, yD2));
        } else {
            // Second corner at xB, the mirror image of the one at xA.
            const double pBx = xB - (pAx - xA);
            h.Arc(kKnife, xB, -cA, r, p.MFA, 135.0);
            h.Line(kKnife, xB + rc, -yA2 + qA, xB + rc + tA, -yA2);
            h.Line(kKnife, xB + rc + tA, -yA2, xC - SW / 2.0, -yA2);
            h.Line(kKnife, xB - r * c45, -cA + r * c45, pBx, pAy);
            h.Line(kKnife, pBx, pAy, xB - 1.5 * T, yFootA);
            h.Line(kKnife, xB - 1.5 * T, yFootA, xB - 1.5 * T, -yA2);
            h.Line(kCutCrease, xB - H - E, -yA2, xB - H - E + mA, -yA2 + mA);
            const double hs = SW / 2.0;
            const double s1 = hs <= SE ? hs : std::sqrt(hs * hs - (hs - SE) * (hs - SE));
            h.Line(kCrease, xA + e45, -yA, xB - e45, -yA);
            h.Line(kCrease, xB + eM, -yA, xC - s1, -yA);
            h.Line(kCrease, xC + hs, -yD, xD - e45, -yD);
            // The slot between the back wall and the lid.
            const double ys = -(yA - SE + hs);
            h.Line(kKnife, xC - hs, ys, xC - hs, -yA2);
            h.Arc(kKnife, xC, ys, hs, 0.0, 180.0);
            h.Line(kKnife, xC + hs, ys, xC + hs, -yD2);
        }
    }

    // Creases between the panels.
    pen.Line(kCrease, xA, SE - yA, xA, yA - SE);
    if (!is0761) {
        pen.Line(kCrease, xB, -yA - T / 2.0, xB, yA + T / 2.0);
        pen.Line(kCrease, xC, -yA - T / 2.0, xC, yA + T / 2.0);
    } else {
        pen.Line(kCrease, xB, SE - yA, xB, yA - SE);
        pen.Line(kCrease, xC, SE - yA, xC, yA - SE);
    }
    pen.Line(kCrease, xD, SE - yD, xD, yD - SE);

    pen.DimensionChainX(-0.3 * p.L, {xL, xA, xB, xC, xD, xR});
    pen.DimensionChainY(xB - 0.2 * p.W, {-yA2, -yA, yA, yA2});
    pen.DimensionChainY(xD - 0.2 * p.W, {-yD2, -yD, yD, yD2});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    const Die die = DieOf(d, 0);
    const double sumX = die.ok ? die.maxX + die.minX : 0.0;
    const double offY = yA2 > yD2 ? 2.0 * yA2 : yA2 + yD2;
    double alt2X;
    if (yA2 == yD2)
        alt2X = sumX;
    else if (!is0761)
        alt2X = 2.0 * (xC + E);
    else
        alt2X = yA2 > yD2 ? 2.0 * (xC - SW / 2.0) : 2.0 * (xC + SW / 2.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV1OffsetX, sumX);
    PutNest(n.AltV1OffsetY, offY);
    PutNest(n.AltV1StepY, offY);
    PutNest(n.AltV2OffsetX, alt2X);
    PutNest(n.AltV2OffsetY, offY);
    PutNest(n.AltV2StepY, offY);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 1;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, xD - xA + 2.0 * OT);
    Put(p.FoldedWidth, 2.0 * yD + 2.0 * OT);
    Put(p.FoldedThickness, (is0761 ? 10.0 : 5.0) * T);
    p.GluingPoints = is0761 ? 6 : 4;
}

void Fefco0759(doc::CVeltranoDoc& d) {
    DrawCornerTray(d, false);
}
void Fefco0761(doc::CVeltranoDoc& d) {
    DrawCornerTray(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0770" and "FEFCO 0771": ready-glued trays drawn round the bottom, every wall cut down
// to W2 by a window with rounded corners, the crash-lock corner pieces at the four corners. The
// blank is symmetric about both axes: each corner is drawn as the upper right one through a pen
// mirrored in x and/or y. 0771 adds a fold-over end-wall extension with a locking tab and slot
// and a row of holes on the bottom's centre line.

// Window corner radius by the wall height left above the window.
double LoweredWallRadius(double above) {
    if (above < 5.0) return 2.0;
    if (above < 10.0) return 3.0;
    if (above < 20.0) return 5.0;
    return 10.0;
}

void DrawLoweredWallTray(doc::CVeltranoDoc& d, bool is0771) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double r = 0.75 * T, H = p.H, W2 = p.W2, SE = p.SE;
    const double mfa = Rad(d, p.MFA), c45 = std::cos(Rad(d, 45.0));
    const double root2f = static_cast<double>(std::sqrt(2.0f));
    const double xP = p.L / 2.0 + E, xQ = xP + H + E;
    const double yP = p.W / 2.0 + E + T / 2.0, yQ = yP + H + E, yN = yP - SE + r;
    const double yE = is0771 ? yP + p.L2 : std::min(yP + W2 - T, yQ);
    const double qM = r * std::sin(mfa) + yE - yN, tM = std::tan(mfa) * qM;
    const double pDx = xP - 2.0 * r * c45 - p.DLCB - SE + r, pDy = yP + p.DLCB;
    const double mC = is0771 ? (T / 2.0 - p.DLCB + (T / 2.0 - xP + pDx)) / 2.0
                             : (T / 2.0 + H - p.DLCB + (T / 2.0 + H - xP + pDx)) / 2.0;
    const double xW = xP - W2, yW = yP + W2, xV = xP + W2, yV = yP - W2;
    const double rC = LoweredWallRadius(yQ - yW);
    const double gC = rC + W2 - rC / root2f;
    const CrashLockFrame ef = EndCreaseFrame(r, SE);
    const double eM = CreaseOffset(ef, mfa), e45 = CreaseOffset(ef, Rad(d, 45.0));
    const double yX = (p.L2 - E) * root2f + yE;
    const double yX2 = std::sqrt(2.0) * T + yX + T;
    const double yS1 = yP - p.L2 - T + E + root2f * E;
    const double yS2 = yP - p.L2 - 3.0 * T + E + root2f * E;
    const double xt1 = xQ - 2.0 * H / 3.0, xt2 = xQ - H / 3.0;
    const double xLock = xP + r * std::cos(mfa) + tM;

    for (double sx : {1.0, -1.0}) {
        for (double sy : {1.0, -1.0}) {
            const Pen c = pen.Mirrored(sx, sy);
            // Fillet and the end wall's lock edge.
            c.Arc(kKnife, xP, yN, r, 225.0, 360.0 - p.MFA);
            c.Line(kKnife, xP + r * std::cos(mfa), yN - r * std::sin(mfa), xLock, yE);
            if (!is0771) {
                c.Line(kKnife, xLock, yE, xQ, yE);
                c.Line(kKnife, xQ, yE, xQ, yV);
            } else {
                // The fold-over extension with its locking tab, and the tab's slot.
                c.Polyline(kKnife,
                           {xLock, yE, xLock, yX, xt1, yX, xt1, yX2, xt2, yX2, xt2, yX, xQ, yX});
                c.Line(kCrease, xLock, yE, xQ, yE);
                c.Line(kKnife, xQ, yX, xQ, yV);
                c.Line(kKnife, xt1, yS1, xt2, yS1);
                c.Line(kKnife, xt1, yS2, xt2, yS2);
                c.Line(kKnife, xt1, yS1, xt1, yS2);
                c.Line(kKnife, xt2, yS1, xt2, yS2);
            }
            // Dog-leg.
            const double yFoot = pDy - pDx + xP - 1.5 * T;
            c.Line(kKnife, xP - r * c45, yN - r * c45, pDx, pDy);
            c.Line(kKnife, pDx, pDy, xP - 1.5 * T, yFoot);
            c.Line(kKnife, xP - 1.5 * T, yFoot, xP - 1.5 * T, yQ);
            // Glue cut-crease.
            if (!is0771)
                c.Line(kCutCrease, xP - gC, yP + gC, xP - H - T / 2.0 + mC, yQ - mC);
            else
                c.Line(kCutCrease, xP - gC, yP + gC, xP - T / 2.0 + mC, yP + T / 2.0 - mC);
            // Corner-flap crease.
            c.Line(kCrease, xQ, yP, xP + eM, yP);
            // Side-wall edge and window corner.
            c.Line(kKnife, xP - 1.5 * T, yQ, xW, yQ);
            c.Line(kKnife, xW, yQ, xW, yW + rC);
            c.Arc(kKnife, xW - rC, yW + rC, rC, 270.0, 360.0);
            // End-wall window edge and corner.
            c.Line(kKnife, xQ, yV, xV + rC, yV);
            c.Arc(kKnife, xV + rC, yV - rC, rC, 90.0, 180.0);
        }
        // Once for each end and for each side.
        const Pen e = pen.Mirrored(sx, 1.0);
        e.Line(kCrease, xP, yP - SE, xP, -(yP - SE));
        e.Line(kKnife, xV, rC - yV, xV, yV - rC);
        const Pen s = pen.Mirrored(1.0, sx);
        s.Line(kCrease, -xP + e45, yP, xP - e45, yP);
        s.Line(kKnife, rC - xW, yW, xW - rC, yW);
    }

    if (is0771) {
        // Holes on whole-millimetre positions (none for a radius of 0 or less); a step that no
        // longer advances ends the row.
        const double step = p.L / 4.0;
        double k = Trunc(-step);
        while (p.TC > 0.0 && k <= step) {
            pen.Arc(kKnife, k, 0.0, p.TC, 0.0, 360.0);
            const double next = Trunc(k + step);
            if (!(next > k)) break;
            k = next;
        }
    }

    pen.DimensionChainX(-0.3 * p.W, {-xQ, -xP, xP, xQ});
    pen.DimensionChainY(0.3 * p.L, {-yQ, -yP, yP, yQ});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, is0771 ? p.W / 4.0 : 0.0);

    const Die die = DieOf(d, 0);
    const bool tabAbove = is0771 && !(yX2 <= yW);
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1OffsetY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.AltV1StepY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, tabAbove ? W2 - 1.5 * T : W2 - 1.5 * T + rC);
    PutNest(n.AltV2StepX, 0.0);
    PutNest(n.AltV2OffsetY, tabAbove ? yQ + yX2 : yQ + yW);
    PutNest(n.AltV2StepY, tabAbove ? yQ + yX2 : yQ + yW);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, 2.0 * xP + 2.0 * OT);
    Put(p.FoldedWidth, 2.0 * yP + 2.0 * OT);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = 4;
}

void Fefco0770(doc::CVeltranoDoc& d) {
    DrawLoweredWallTray(d, false);
}
void Fefco0771(doc::CVeltranoDoc& d) {
    DrawLoweredWallTray(d, true);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0773": a ready-glued tray round its bottom with double-folded side walls, bevelled
// corner panels between 45 degree creases, and end walls with the crash-lock fillet and
// dog-leg, a locking slot and outer corners rounded by a stepped arc with a tangent fillet.
// Each corner is drawn as the upper right one through a pen mirrored in x and/or y.

void Fefco0773(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double OT = static_cast<double>(p.OT);
    const double r = 0.75 * T, H = p.H, SE = p.SE, DLCB = p.DLCB;
    const double root2f = static_cast<double>(std::sqrt(2.0f));
    const double mfa = Rad(d, p.MFA), c45 = std::cos(Rad(d, 45.0));
    const double xP = p.L / 2.0 + E, xQ = xP + H + 2.0 * E, yP = p.W / 2.0 + T + E;
    const double yF1 = yP + H + 2.0 * E - T, yF2 = yF1 + 2.0 * E, yF3 = yF2 + p.TFH;
    const double y2 = yP + 2.0 * T, y3 = yP + 3.0 * T;
    const double a = (2.0 * E + H) / root2f, b = a - E;
    const double rX = b >= 40.0 ? 10.0 : b >= 15.0 ? 5.0 : 3.0;
    const double xB = xQ + b;
    double k = 10.0 * T;
    const double kSlope = Trunc(0.8 * H * std::tan(mfa));
    if (kSlope < k) k = kSlope;
    const double c = E + H + (2.0 * E + T) / root2f, y31 = y3 + c, dStep = c - b, x33 = xQ - c;
    const double m34 = (E + H + b) / 2.0, m35 = (2.0 * r * c45 + 2.0 * DLCB + SE - r) / 2.0;
    const double s36 = (2.0 * E + T) / root2f, x37 = xP - s36, y39 = yP + s36;
    const double t41 = (k - s36) / std::tan(mfa);
    const double g2 = static_cast<double>(static_cast<float>((OT + a) * (OT + a) - b * b));
    const double g44 = std::sqrt(std::max(0.0, g2)) / root2f;
    const double yC = y3 - SE + r;
    const double pDx = xP + 2.0 * r * c45 + DLCB + SE - r, pDy = y3 + DLCB;
    const double u = 0.4 * (H - 2.0 * DLCB);
    const double e45 = CreaseOffset(EndCreaseFrame(r, SE), Rad(d, 45.0));
    // The fillet touching the end wall's side edge and the outer arc: its centre on the circle
    // of radius OT + a - rX at x = xQ + E + rX. Where the two do not meet the fillet sits at the
    // arc's height, so that the outline stays joined.
    const double Ri = OT + a - rX, dx = E + rX;
    const double yc = y2 + std::sqrt(std::max(0.0, Ri * Ri - dx * dx));
    const double phi = std::atan2(yc - y2, dx) * 180.0 / d.m_dPi;
    const double xa = xP + 2.0 * DLCB + 0.75 * u, xb = xP + 2.0 * DLCB + 1.75 * u;
    const double hx = xP + H / 2.0 + E, hy = y3 + H / 2.0 + E;
    const double yN1 = y3 + 2.0 * DLCB + 0.75 * u + s36, yN2 = y3 + 2.0 * DLCB + 1.75 * u + s36;

    for (double sx : {1.0, -1.0}) {
        for (double sy : {1.0, -1.0}) {
            const Pen q = pen.Mirrored(sx, sy);
            // Side-wall end and the cuts along the bottom's creases.
            q.Polyline(kKnife, {xP - k, yF3, xP - k, yP + t41, x37, yP});
            q.Line(kKnife, xP, yP, x37, yP);
            q.Line(kKnife, xP, yP, xP, y3 - SE);
            // The end wall's rounded outer corner.
            q.Arc(kKnife, xQ, y2, b, 0.0, 45.0);
            q.Line(kKnife, xQ + H / 2.0 + E - E / root2f, y2 + H / 2.0 + E - E / root2f,
                   xQ + H / 2.0 + E + OT / root2f, y2 + H / 2.0 + E + OT / root2f);
            q.Arc(kKnife, xQ, y2, OT + a, 45.0, phi);
            q.Arc(kKnife, xQ + E + rX, yc, rX, phi, 180.0);
            q.Line(kKnife, xQ + E, y39, xQ + E, yc);
            q.Line(kCrease, xQ + E, y2, xB, y2);
            q.Line(kKnife, xQ - E, y39, xQ + E, y39);
            // Fillet, dog-leg and the side edge with its notch.
            q.Arc(kKnife, xP, yC, r, 270.0, 315.0);
            q.Polyline(kKnife, {xP + r * c45, yC - r * c45, pDx, pDy, x33, pDy + pDx - x33, x33,
                                yN1, x33 - 1.5 * T, yN1 + T / 2.0, x33 - 1.5 * T, yN2 - T / 2.0,
                                x33, yN2, x33, y31});
            // Corner flap edge.
            q.Polyline(kKnife, {xQ - E, y39, xQ - E, y3 + b, xQ - E - dStep, y31, x33, y31});
            // Corner-flap crease and cut-crease with the locking slot between.
            q.Line(kCrease, xP + e45, y3, xa, y3);
            q.Line(kCrease, xb, y3, xQ - E, y3);
            q.Line(kCutCrease, xP, y39, xa, y39);
            q.Line(kCutCrease, xb, y39, xQ - E, y39);
            q.Polyline(kKnife, {xa, y3, xb, y3, xb, yP + OT, xa, yP + OT, xa, y3});
            // Bevel creases with their slot at mid-height.
            q.Line(kCrease, xP + m35, y3 + m35, hx - g44, hy - g44);
            q.Line(kCrease, hx, hy, xP + m34, y3 + m34);
            q.Line(kCrease, xP + m35 - s36, y3 + m35 + s36, hx - g44 - s36, hy - g44 + s36);
            q.Line(kCrease, hx - s36, hy + s36, xP + m34 - s36, y3 + m34 + s36);
            q.Line(kCutCrease, xP + m35 - s36, y3 + m35 + s36, xP + m35 - s36, y31);
            q.Polyline(kKnife, {hx - g44, hy - g44, hx, hy, hx - s36, hy + s36, hx - g44 - s36,
                                hy - g44 + s36, hx - g44, hy - g44});
        }
        // Once for each end and each side.
        const Pen e = pen.Mirrored(sx, 1.0);
        e.Line(kCutCrease, x37, yP, x37, -yP);
        e.Line(kCrease, xP, yP, xP, -yP);
        e.Line(kCrease, xQ, y39, xQ, -y39);
        e.Line(kKnife, xB, y2, xB, -y2);
        const Pen s = pen.Mirrored(1.0, sx);
        s.Line(kCrease, -x37, yP, x37, yP);
        s.Line(kCrease, k - xP, yF1, xP - k, yF1);
        s.Line(kCrease, k - xP, yF2, xP - k, yF2);
        s.Line(kKnife, k - xP, yF3, xP - k, yF3);
    }

    pen.DimensionChainX(-0.3 * p.W, {-xB, -xQ, -xP, xP, xQ, xB});
    pen.DimensionChainY(0.3 * p.L, {-yF3, -yF2, -yF1, -yP, yP, yF1, yF2, yF3});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    const Die die = DieOf(d, 0);
    const double width = DiePitchX(d, 0), height = DiePitchY(d, 0);
    PutNest(n.AltV1OffsetX, 0.0);
    PutNest(n.AltV1StepX, width);
    PutNest(n.AltV1OffsetY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.AltV1StepY, die.ok ? 2.0 * die.maxY : 0.0);
    PutNest(n.PitchX, width);
    PutNest(n.PitchY, height);
    PutNest(n.AltV2OffsetX, 2.0 * (xP - k));
    PutNest(n.AltV2StepX, std::max(die.ok ? 2.0 * die.maxX : 0.0, 4.0 * (xP - k)));
    PutNest(n.AltV2OffsetY, yF3 + y31);
    PutNest(n.AltV2StepY, yF3 + y31);
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    n.OptimalSet = 1;
    Put(p.FoldedLength, width);
    Put(p.FoldedWidth, height);
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0717" and "FEFCO 0723": crash-lock bottle carriers whose panels follow from L alone
// (cells of L + FlapAllowance), with 30 degree partitions cut from the tube's upper part and two
// handle panels above it, one hand hole with a hinged comfort flap and one cut out.

// A stadium hand hole of length Lh (ends of radius 15) about cx, its centre line at yM.
void DrawHandHole(const Pen& pen, double cx, double yM, double Lh, double T, bool comfortFlap) {
    const double d = pen.Doc().m_dPi;
    const double xl = cx - Lh / 2.0 + 15.0, xr = cx + Lh / 2.0 - 15.0;
    pen.Line(kKnife, xl, yM - 15.0, xr, yM - 15.0);
    if (!comfortFlap) {
        pen.Line(kKnife, xl, yM + 15.0, xr, yM + 15.0);
        pen.Arc(kKnife, xl, yM, 15.0, 90.0, 270.0);
        pen.Arc(kKnife, xr, yM, 15.0, 270.0, 90.0);
        return;
    }
    // The flap's creases end on the end circles, where the end arcs stop.
    const double a = std::acos((15.0 - T / 2.0) / 15.0) * 180.0 / d;
    const double c1 = std::sqrt(225.0 - (15.0 - T / 2.0) * (15.0 - T / 2.0));
    const double c2 = std::sqrt(225.0 - (15.0 - 2.5 * T) * (15.0 - 2.5 * T));
    pen.Line(kCrease, xl - c1, yM + 15.0 - T / 2.0, xr + c1, yM + 15.0 - T / 2.0);
    pen.Line(kCrease, xl - c2, yM + 15.0 - 2.5 * T, xr + c2, yM + 15.0 - 2.5 * T);
    pen.Arc(kKnife, xl, yM, 15.0, 90.0 + a, 270.0);
    pen.Arc(kKnife, xr, yM, 15.0, 270.0, 90.0 - a);
}

// A handle panel between xa and xb rising from yF to yHd with corners of radius 30.
void DrawHandlePanel(const Pen& pen, double xa, double xb, double yF, double yHd) {
    pen.Line(kKnife, xa + 30.0, yHd, xb - 30.0, yHd);
    pen.Arc(kKnife, xa + 30.0, yHd - 30.0, 30.0, 90.0, 180.0);
    pen.Arc(kKnife, xb - 30.0, yHd - 30.0, 30.0, 0.0, 90.0);
    pen.Line(kKnife, xa, yHd - 30.0, xa, yF);
    pen.Line(kKnife, xb, yHd - 30.0, xb, yF);
}

void DrawBottleCarrier(doc::CVeltranoDoc& d, bool is0723) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness), FA = p.FlapAllowance, GF = p.GF;
    const double t30 = std::tan(d.m_dPi / 6.0), s45 = std::sin(Rad(d, 45.0));
    const double Lf = p.L + FA;
    const double PL = is0723 ? 2.0 * p.L + FA : 3.0 * p.L + 2.0 * FA;
    const double PE = 2.0 * p.L + FA;
    double u[5];
    u[0] = is0723 ? GF : GF + Lf;
    u[1] = u[0] + PL + FA;
    u[2] = u[1] + PE + FA;
    u[3] = u[2] + PL + FA;
    u[4] = u[3] + PE;
    const double u1 = u[0], u2 = u[1], u3 = u[2], u4 = u[3], u5 = u[4];
    const CrashLockFrame f = MakeFrame(p, u, 2.0 * Lf);
    const double yB = f.yB, yC = f.yC, r = f.r, yS = f.yS;
    const double yH = yB + p.H + p.HA / 2.0 + T;
    const double tn = Lf * t30;
    const double yG = is0723 ? yH : yH - GF, yG1 = yG - tn, yG2 = yG - 2.0 * tn;
    const double yHd = yH + p.H2;
    const double Lh = PL < 110.0 ? 70.0 : PL < 160.0 ? 80.0 : 100.0;
    const double tT = T / 2.0 * t30;
    const double mid = (u2 + u3) / 2.0;

    // Glue flap, its top edge at 30 degrees, and the last panel's free edge.
    pen.Line(kKnife, u1 + r * s45, yC + r * s45, 0.0, yC + u1 + 2.0 * r * s45);
    pen.Line(kKnife, 0.0, yC + u1 + 2.0 * r * s45, 0.0, yH - GF * t30);
    if (!is0723) {
        pen.Line(kKnife, 0.0, yH - GF * t30, GF + T / 2.0, yH + tT);
        pen.Line(kKnife, u5, yG1 + FA * t30, u5, yB);
    } else {
        pen.Line(kKnife, 0.0, yH - GF * t30, GF, yH);
        pen.Line(kKnife, u5, yH, u5, yB);
    }

    DrawCrashLockBottom(pen, p, f, PL > PE);

    const double yLow = yC + 2.0 * r * s45;
    if (!is0723) {
        // Partition cuts.
        pen.Line(kKnife, GF, yG, u1 + Lf, yG2);
        pen.Line(kKnife, u1, yG, u2 - Lf, yG2);
        pen.Line(kKnife, u1 + Lf, yG, u2, yG2);
        pen.Line(kKnife, mid, yG, u3 + Lf, yG2);
        pen.Line(kKnife, u3, yG, u4 - Lf, yG2);
        pen.Line(kKnife, u3 + Lf, yG, u4, yG2);
        pen.Polyline(kKnife, {u2 - Lf - T / 2.0, yH + tT, u2, yH - tn, mid + T / 2.0, yH + tT});
        pen.Polyline(kKnife, {u4 - Lf - T / 2.0, yH + tT, u4, yH - tn, u4 + Lf, yH, u4 + Lf, yG, u5,
                              yG1 + FA * t30});
        // Creases of the tube and partitions.
        pen.Line(kCrease, GF, yG, GF, yH);
        pen.Line(kCrease, u1, yLow, u1, yG1);
        pen.Line(kCutCrease, u1, yG1, u1, yG);
        for (double x : {u1 + Lf, u3 + Lf}) {
            pen.Line(kCrease, x, yG2, x, yG1);
            pen.Line(kCutCrease, x, yG1, x, yG);
        }
        for (double x : {u2 - Lf, u4 - Lf}) {
            pen.Line(kCrease, x, yG2, x, yG1);
            pen.Line(kCutCrease, x, yG1, x, yH);
        }
        for (double x : {u2, u4}) {
            pen.Line(kCrease, x, yS, x, yG2);
            pen.Line(kCrease, x, yG2, x, yH - tn);
        }
        pen.Line(kCrease, mid, yG, mid, yH);
        pen.Line(kCrease, u3, yS, u3, yG1);
        pen.Line(kCutCrease, u3, yG1, u3, yG);
        DrawHandlePanel(pen, GF + T / 2.0, u2 - Lf - T / 2.0, yH + tT, yHd);
        DrawHandlePanel(pen, mid + T / 2.0, u4 - Lf - T / 2.0, yH + tT, yHd);
        DrawHandHole(pen, u1 + Lf / 2.0 + T, yHd - 45.0, Lh, T, true);
        DrawHandHole(pen, u3 + Lf / 2.0 + T, yHd - 45.0, Lh, T, false);
    } else {
        pen.Line(kKnife, u1, yG2, u2, yH);
        pen.Line(kKnife, u1 + Lf, yG2, u2 + Lf, yH);
        pen.Line(kKnife, u3, yG2, u4, yH);
        pen.Line(kKnife, u3 + Lf, yG2, u4 + Lf, yH);
        pen.Line(kKnife, u1, yH, (u1 + u2) / 2.0, yH);
        pen.Line(kKnife, mid, yH, (u3 + u4) / 2.0, yH);
        pen.Line(kKnife, u4 + Lf, yH, u5, yH);
        pen.Line(kCrease, u1, yLow, u1, yG2);
        pen.Line(kCrease, u1, yG2, u1, yH);
        pen.Line(kCrease, u3, yS, u3, yG2);
        pen.Line(kCrease, u3, yG2, u3, yH);
        for (double x : {u1 + Lf, u3 + Lf}) {
            pen.Line(kCrease, x, yG2, x, yG1);
            pen.Line(kCutCrease, x, yG1, x, yH);
        }
        for (double x : {u2, u4}) {
            pen.Line(kCrease, x, yS, x, yG1);
            pen.Line(kCutCrease, x, yG1, x, yH);
        }
        DrawHandlePanel(pen, u1 + Lf, u2 + Lf, yH, yHd);
        DrawHandlePanel(pen, u3 + Lf, u4 + Lf, yH, yHd);
        DrawHandHole(pen, u2, yHd - 45.0, Lh, T, true);
        DrawHandHole(pen, u4, yHd - 45.0, Lh, T, false);
    }

    pen.DimensionChainX(yB + p.H / 5.0, {0.0, u1, u2, u3, u4, u5});
    pen.DimensionChainY(u4 + 1.5 * p.L, {yB, yH});
    pen.DimensionChainY(is0723 ? u2 - PL / 6.0 : u1 + PL / 6.0, {0.0, yB, yHd});
    BottomOverallDimensions(d);
    DirectionSymbol(d, mid, (yB + yG) / 2.0);

    const Die die = DieOf(d, 0);
    const double maxY = die.ok ? die.maxY : 0.0;
    PutNest(n.AltV1OffsetX, u5);
    PutNest(n.AltV1OffsetY, 2.0 * maxY);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, is0723 ? 2.0 * (u2 + Lf) : u5);
    PutNest(n.AltV2OffsetY, is0723 ? yH + maxY : 2.0 * maxY);
    PutNest(n.AltV2StepY, 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = is0723 ? 3 : 2;
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, u4 - u2 + 2.0 * OT);
    Put(p.FoldedWidth, die.ok ? maxY - yB + OT : 0.0);
    Put(p.FoldedThickness, 5.0 * T);
    p.GluingPoints = is0723 ? 4 : 3;
}

void Fefco0717(doc::CVeltranoDoc& d) {
    DrawBottleCarrier(d, false);
}
void Fefco0723(doc::CVeltranoDoc& d) {
    DrawBottleCarrier(d, true);
}

}  // namespace

void RegisterCrashLockStyles(StyleRegistry& r) {
    r.Add("FEFCO 0700", &Fefco0700);
    r.Add("FEFCO 0700 Display01", &Fefco0700Display01);
    r.Add("FEFCO 0700 Display02", &Fefco0700Display02);
    r.Add("FEFCO 0711", &Fefco0711);
    r.Add("FEFCO 0712", &Fefco0712);
    r.Add("FEFCO 0713", &Fefco0713);
    r.Add("FEFCO 0713 v2", &Fefco0713v2);
    r.Add("FEFCO 0714", &Fefco0714);
    r.Add("FEFCO 0715", &Fefco0715);
    r.Add("FEFCO 0715 v2", &Fefco0715v2);
    r.Add("FEFCO 0717", &Fefco0717);
    r.Add("FEFCO 0723", &Fefco0723);
    r.Add("FEFCO 0759", &Fefco0759);
    r.Add("FEFCO 0761", &Fefco0761);
    r.Add("FEFCO 0770", &Fefco0770);
    r.Add("FEFCO 0771", &Fefco0771);
    r.Add("FEFCO 0773", &Fefco0773);
}

}  // namespace models::fefco
