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

// The die box of a layer; ok is false when the layer holds no die element.
struct Die {
    bool ok = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
Die DieOf(const doc::CVeltranoDoc& d, int layerCode) {
    Die r;
    const doc::LayerExtents* box = d.DieBox(layerCode);
    if (!box || box->IsEmpty()) return r;
    r.ok = true;
    r.minX = box->minX;
    r.minY = box->minY;
    r.maxX = box->maxX;
    r.maxY = box->maxY;
    return r;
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
void DrawCrashLockBottom(const Pen& pen, const doc::ModelParams& p, const CrashLockFrame& f) {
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
        if (p.L > p.W) pen.Line(kKnife, c, O, xg, O);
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

void WriteTubeNesting(doc::CVeltranoDoc& d, const doc::ModelParams& p, const TubeResult& t) {
    doc::NestingData n(d);
    PutNest(n.AltV1OffsetX, t.x[4]);
    PutNest(n.AltV1OffsetY, 2.0 * t.yH);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, 2.0 * t.x[2]);
    PutNest(n.AltV2OffsetY, 2.0 * t.yH);
    PutNest(n.AltV2StepY, p.W == p.L ? -p.O : 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 3;
}

void WriteTubeFolded(doc::ModelParams& p, const TubeResult& t, const Die& die, double& length,
                     double& width, double& thickness, int& gluing) {
    const double OT = static_cast<double>(p.OT);
    Put(length, t.x[3] - t.x[1] + 2.0 * OT);
    Put(width, TubeFoldedWidth(die, t.yB, OT));
    Put(thickness, 5.0 * static_cast<double>(p.Thickness));
    gluing = 3;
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
    WriteTubeNesting(d, p, t);
    WriteTubeFolded(p, t, DieOf(d, 0), p.FoldedLength, p.FoldedWidth, p.FoldedThickness,
                    p.GluingPoints);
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
    const double OT = static_cast<double>(p.OT);

    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    const TubeResult body = DrawTube(pen, p, x, p.W + p.FlapAllowance, p.H, Window{});
    pen.DimensionChainX(body.yB + p.H / 5.0, {0.0, x[0], x[1], x[2], x[3], x[4]});
    pen.DimensionChainY(x[2] + p.L / 5.0, {0.0, body.yB, body.yH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (x[2] + x[3]) / 2.0, (body.yB + body.yH) / 2.0);
    WriteTubeNesting(d, p, body);
    WriteTubeFolded(p, body, DieOf(d, 0), p.FoldedLength, p.FoldedWidth, p.FoldedThickness,
                    p.GluingPoints);

    d.m_nCurrentLayer = 1;
    double xl[5];
    CasePanels(p, 2.0 * T, p.LidLengthCorrection, p.LidWidthCorrection, xl);
    const double WfLid = p.W + p.FlapAllowance + 2.0 * T + p.LidWidthCorrection;
    const TubeResult lid = DrawTube(pen, p, xl, WfLid, p.H2, Window{});
    pen.DimensionChainX(lid.yB + p.H2 / 5.0, {0.0, xl[0], xl[1], xl[2], xl[3], xl[4]});
    pen.DimensionChainY(xl[2] + p.L / 5.0, {0.0, lid.yB, lid.yH});
    d.AddLidOverallDimensions();
    DirectionSymbol(d, (xl[2] + xl[3]) / 2.0, (lid.yB + lid.yH) / 2.0);

    PutNest(n.LidAltV1OffsetX, xl[4]);
    PutNest(n.LidAltV1StepX, DiePitchX(d, 1));
    PutNest(n.LidAltV1OffsetY, 2.0 * lid.yH);
    PutNest(n.LidAltV1StepY, 0.0);
    PutNest(n.LidAltV2OffsetX, 2.0 * xl[2]);
    PutNest(n.LidAltV2StepX, DiePitchX(d, 1));
    PutNest(n.LidAltV2OffsetY, 2.0 * lid.yH);
    PutNest(n.LidAltV2StepY, p.W == p.L ? -p.O : 0.0);
    n.LidAlternateAlongY = 1;
    n.LidOptimalSet = 3;
    Put(p.LidFoldedLength, xl[3] - xl[1] + 2.0 * OT);
    Put(p.LidFoldedWidth, TubeFoldedWidth(DieOf(d, 1), lid.yB, OT));
    Put(p.LidFoldedThickness, 5.0 * T);
    p.LidGluingPoints = 3;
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
}

}  // namespace models::fefco
