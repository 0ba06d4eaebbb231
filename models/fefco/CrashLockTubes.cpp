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

}  // namespace

namespace crashlock {

void RegisterCrashLockTubeStyles(StyleRegistry& r) {
    r.Add("FEFCO 0700", &Fefco0700);
    r.Add("FEFCO 0700 Display01", &Fefco0700Display01);
    r.Add("FEFCO 0700 Display02", &Fefco0700Display02);
    r.Add("FEFCO 0714", &Fefco0714);
}

}  // namespace crashlock

}  // namespace models::fefco
