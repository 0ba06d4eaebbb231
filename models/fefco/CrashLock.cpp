#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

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
// edge up to yTop - t15 and the taper to (GF, yTop); its crease from the fillet up to yTop.
void DrawCrashLockGlueFlap(const Pen& pen, const CrashLockFrame& f, double GF, double yTop) {
    const double s45 = std::sin(Rad(pen.Doc(), 45.0));
    const double t15 = GlueFlapTaper(GF);
    const double yFree = f.yC + GF + 2.0 * f.r * s45;
    pen.Line(kKnife, GF + f.r * s45, f.yC + f.r * s45, 0.0, yFree);
    pen.Line(kKnife, 0.0, yFree, 0.0, yTop - t15);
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

void DrawSlottedCrashLock(doc::CVeltranoDoc& d, bool is0712) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double Wf = p.W + p.FlapAllowance;
    double x[5];
    CasePanels(p, 0.0, 0.0, 0.0, x);
    const CrashLockFrame f = MakeFrame(p, x, Wf);
    const double GF = p.GF, hs = p.SW / 2.0, yB = f.yB;
    const double yW = yB + p.H + p.HA + p.SC;
    const double yL = yW + p.SC;
    const double ys = yW + hs - p.SE;
    const double yT = yL + Wf / 2.0 + p.FA;
    const double halfL = (p.L + p.PA2) / 2.0;
    const double D = std::max(0.0, Wf / 2.0 + p.SC - halfL);
    const double yTw = is0712 ? yW + halfL + p.FA : yT - D;

    // Glue flap (its crease ends at the slot bottom).
    DrawCrashLockGlueFlap(pen, f, GF, yW - p.SE);

    // Top flaps and slots.
    pen.Arc(kKnife, GF, ys, hs, 270.0, 360.0);
    const double tops[4] = {yT, yTw, yT, yTw};
    for (int i = 0; i < 3; ++i) {
        pen.Polyline(kKnife, {x[i] + hs, ys, x[i] + hs, tops[i], x[i + 1] - hs, tops[i],
                              x[i + 1] - hs, ys});
        pen.Arc(kKnife, x[i + 1], ys, hs, 180.0, 360.0);
    }
    const double ySplit = is0712 ? yW + p.FA : yW;
    pen.Polyline(kKnife, {x[3] + hs, ys, x[3] + hs, yTw, x[4], yTw, x[4], ySplit, x[4], yB});

    // Top creases, cut back to the slot ends.
    auto halfChord = [hs](double e) {
        return hs <= e ? hs : std::sqrt(hs * hs - (hs - e) * (hs - e));
    };
    const double s1 = halfChord(p.SE), s2 = halfChord(p.SE + p.SC);
    pen.Line(kCrease, x[1] + s1, yW, x[2] - s1, yW);
    pen.Line(kCrease, x[3] + s1, yW, x[4], yW);
    pen.Line(kCrease, GF + s2, yL, x[1] - s2, yL);
    pen.Line(kCrease, x[2] + s2, yL, x[3] - s2, yL);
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

}  // namespace

void RegisterCrashLockStyles(StyleRegistry& r) {
    r.Add("FEFCO 0700", &Fefco0700);
    r.Add("FEFCO 0700 Display01", &Fefco0700Display01);
    r.Add("FEFCO 0700 Display02", &Fefco0700Display02);
    r.Add("FEFCO 0711", &Fefco0711);
    r.Add("FEFCO 0712", &Fefco0712);
    r.Add("FEFCO 0714", &Fefco0714);
}

}  // namespace models::fefco
