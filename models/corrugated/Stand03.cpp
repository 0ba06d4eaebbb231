// "Stand_03": a narrow tower display. Layer 0 is the front wrap whose shelves are flaps cut out
// of the front face, with finger cut-outs on their folds; layer 1 the back with the slots for
// the shelf tabs; layer 6 a bottom tray of its own board.
#include <cmath>
#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Stand.h"

namespace models::corrugated::stand {

namespace {

using models::fefco::DrawnBox;
using models::fefco::Put;
using models::fefco::PutNest;

// The slot allowance by flute; a code the dialog does not offer takes the single-wall one.
double SlotAllowance(const std::string& flute, double t) {
    double a = 1.0;
    if (flute == "F") a = 0.5;
    if (flute == "EB") a = 1.5;
    if (flute == "BC") a = 2.0;
    // The allowance is capped at half the board: "BC" with t = 7 gives 2.0, with t = 3 only 1.5.
    return t / 2 < a ? t / 2 : a;
}

// Limit for openings times cut-outs; Tower lowers nB to keep within it and leaves nA alone.
constexpr int kCutOutTotal = 10 * kMaxRowCount;

// Measures shared by the wrap, the back and the tray, so that shelf tabs and back slots line up.
// The constructor must bound nB before it works out ps and off, which spread the cut-outs actually
// drawn.
struct Tower {
    double t, L, W, H, A, B, C, D, E, F, G;
    int nA, nB;
    double ps, yC, PD, a, off;
    bool tall;
    Tower(const FluteInputs& in, const std::string& flute)
        : t(in.t),
          L(in.L),
          W(in.W),
          H(in.H),
          A(in.A),
          B(in.B),
          C(in.C),
          D(in.D),
          E(in.E),
          F(in.F),
          G(in.G),
          nA(RowCount(in.nA)),
          nB(RowCount(in.nB)) {
        // The cut-outs repeat on every opening: bound the two counts together as well, so that
        // a damaged file cannot ask for a million of them.
        if (nA > 0 && nB > kCutOutTotal / nA) nB = kCutOutTotal / nA;
        // The + 1 leaves a full step at both ends and avoids a division by zero when there are no
        // cut-outs. L = 400 and nB = 3 give steps of 100 and centres at -100, 0 and 100.
        ps = L / (nB + 1);
        yC = 50 + C;
        PD = D + H;
        a = SlotAllowance(flute, t);
        tall = t + W + 50 < H;
        off = -(nB - 1) * ps / 2;
    }
    double Y0(int i) const { return yC + i * PD; }
    // A flap shorter than the opening ends on a cut of its own: W = 150, t = 5 and H = 300 stop it
    // 205 above its fold. With W = 260 it would need 315, so it runs to the opening's upper edge
    // and needs no further cut.
    double Ytop(int i) const { return tall ? Y0(i) + W + t + 50 : Y0(i) + H; }
};

void FrontWrap(doc::CVeltranoDoc& d, const Tower& z) {
    const Pen pen(d);
    const double t = z.t, L = z.L, W = z.W, H = z.H, A = z.A, B = z.B;
    pen.Line(kKnife, 50 - L / 2, 0, L / 2 - 50, 0);
    pen.Line(kCrease, -L / 2, 50, L / 2, 50);
    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1);
        e.Line(kKnife, L / 2 - 50, 0, L / 2, 50);
        e.Line(kKnife, L / 2, 50, L / 2 + 50, 0);
        e.Line(kKnife, L / 2 + 50, 0, L / 2 + W - 50, 0);
        e.Line(kKnife, L / 2 + W - 50, 0, L / 2 + W, 50);
        e.Line(kCrease, L / 2, 50, L / 2 + W, 50);
        e.Line(kKnife, L / 2 + W, 50, L / 2 + W, 50 + A);
        e.Line(kCrease, L / 2, 50, L / 2, z.yC);
        // The corner between front and side is creased only between two openings. Since PD = D +
        // H, each stretch ends at the next shelf's fold; the part above the last opening is drawn
        // separately.
        for (int i = 0; i + 1 < z.nA; ++i)
            e.Line(kCrease, L / 2, z.Y0(i) + H, L / 2, z.Y0(i) + H + z.D);
        e.Line(kCrease, L / 2, 50 + A - z.E, L / 2, 50 + A);
        for (int i = 0; i < z.nA; ++i) {
            const double y0 = z.Y0(i), ytop = z.Ytop(i);
            e.Line(kKnife, L / 2 - t, y0, L / 2, y0);
            // The arcs as passed for this side (the pen's mirror would turn them the same way).
            pen.Arc(kKnife, s * L / 2, y0 + 50, 50, 225 + 45 * s, 315 + 45 * s);
            // The opening reaches 50 round the corner into the side panel, and this edge joins the
            // two quarter arcs of radius 50.
            e.Line(kKnife, L / 2 + 50, y0 + 50, L / 2 + 50, y0 + H - 50);
            pen.Arc(kKnife, s * L / 2, y0 + H - 50, 50, 45 - 45 * s, 135 - 45 * s);
            e.Line(kCrease, L / 2 - t, y0, L / 2 - t, y0 + W - 50);
            e.Line(kKnife, L / 2 + 50, y0 + W - 50, L / 2 - 1.5 * t, y0 + W - 50);
            e.Line(kKnife, L / 2 - 1.5 * t, y0 + W - 50, L / 2 - 1.5 * t, y0 + W - t / 2);
            e.Line(kKnife, L / 2 - 1.5 * t, y0 + W - t / 2, 0.3 * L, y0 + W - t / 2);
            e.Line(kKnife, 0.3 * L, y0 + W - t / 2, 0.3 * L, ytop);
            e.Line(kKnife, L / 10, y0 + W - t, L / 10, ytop);
            e.Line(kCrease, L / 10, y0 + W + t, 0.3 * L, y0 + W + t);
            // These rows cross the centre line and would be drawn twice, so the pass for s = -1
            // leaves them out.
            if (s > 0) {
                pen.Line(kCrease, -L / 10, y0 + W - t, L / 10, y0 + W - t);
                if (z.tall) pen.Line(kKnife, -0.3 * L, ytop, 0.3 * L, ytop);
                pen.Line(kKnife, -L / 2, y0 + H, L / 2, y0 + H);
            }
            // The shelf's fold stops at the outermost cut-out: nB = 3, steps of 100 and B = 20 end
            // it at 120. The loops below crease the gaps between cut-outs, or the whole fold when
            // there are none.
            if (z.nB > 0) e.Line(kCrease, L / 2 - t, y0, (z.nB - 1) * z.ps / 2 + B, y0);
            e.Arc(kKnife, 0.2 * L, y0 + W + t + 25, 2.5, 0, 360);
        }
        e.Arc(kKnife, L / 2 + W - 25, 100, 2.5, 0, 360);
        e.Arc(kKnife, L / 2 + W - 25, 25 + A, 2.5, 0, 360);
    }
    for (int i = 0; i < z.nA; ++i) {
        const double y0 = z.Y0(i);
        for (int b = 0; b < z.nB; ++b) pen.Arc(kKnife, z.off + b * z.ps, y0, B, 0, 180);
        for (int b = 0; b + 1 < z.nB; ++b)
            pen.Line(kCrease, z.off + b * z.ps + B, y0, z.off + (b + 1) * z.ps - B, y0);
        if (z.nB == 0) pen.Line(kCrease, t - L / 2, y0, L / 2 - t, y0);
    }
    pen.Line(kKnife, -(L / 2 + W), 50 + A, L / 2 + W, 50 + A);
    models::fefco::DirectionSymbol(d, 0, z.yC + H / 2, true);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
}

// The slots take the same 0.1 L to 0.3 L and the same pitch as the tabs in FrontWrap, so a change
// to either must be made in both.
void Back(doc::CVeltranoDoc& d, const Tower& z) {
    const Pen pen(d);
    const double t = z.t, L = z.L, A = z.A, e0 = L / 2 - t;
    pen.Line(kKnife, 50 - L / 2, 0, L / 2 - 50, 0);
    pen.Line(kCrease, t - L / 2, 50, e0, 50);
    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1);
        e.Polyline(kKnife, {L / 2 - 50, 0, e0, 50 - t, e0, 50, e0 + 50, 100, e0 + 50, 50 + A});
        e.Line(kCrease, e0, 50, e0, 50 + A);
        for (int i = 0; i < z.nA; ++i) {
            // Each slot is one board thickness high and sits across the shelf's fold level: t = 4
            // and a = 1 put it from 3 below to 1 above.
            const double lo = z.yC + z.a - t + i * z.PD, hi = z.yC + z.a + i * z.PD;
            e.Line(kKnife, L / 10, hi, 0.3 * L, hi);
            e.Line(kKnife, L / 10, lo, 0.3 * L, lo);
            e.Line(kKnife, L / 10, lo, L / 10, hi);
            e.Line(kKnife, 0.3 * L, lo, 0.3 * L, hi);
            e.Arc(kKnife, 0.2 * L, z.yC - 25 + i * z.PD, 2.5, 0, 360);
        }
        e.Arc(kKnife, e0 + 25, 100, 2.5, 0, 360);
        e.Arc(kKnife, e0 + 25, 25 + A, 2.5, 0, 360);
    }
    pen.Line(kKnife, -(e0 + 50), 50 + A, e0 + 50, 50 + A);
    models::fefco::DirectionSymbol(d, 0, z.yC + z.H / 2, true);
    d.RecalcLayerExtents();
    d.AddLidOverallDimensions();
}

void BottomTray(doc::CVeltranoDoc& d, const Tower& z) {
    const Pen pen(d);
    const double G = z.G, F = z.F;
    // The tray is cut from board G but sized round the tower, whose own board t enters through xh
    // and yf. The fields yj and yk are not filled in, as BaseTray reads them only for a narrow
    // tray.
    TraySizes s;
    s.t = G;
    s.xh = (z.t + G) / 2 + z.L / 2;
    s.xi = s.xh + F - G / 2;
    s.yf = (z.t + z.W) / 2 + 2.5 * G;
    s.yg = s.yf + F;
    s.yh = s.yg + 2 * G;
    s.yi = s.yh + F - G / 2;
    const double Lt = std::isfinite(z.L) ? std::trunc(z.L) : z.L;
    s.xj = 0.15 * Lt;
    // The same rounding as in Sizes, so the tabs follow one rule on all stands; keep the two in
    // step.
    s.xk = s.xj + (std::isfinite(Lt) && std::fabs(Lt) < 9e15 ? std::trunc(Lt / 5) : Lt / 5);
    BaseTray(d, Place{&pen}, s);
    d.RecalcLayerExtents();
    d.AddBottomLinerOverallDimensions();
}

void Stand03(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    // Tower uses the flute code only during construction and keeps no reference to it, so the
    // temporary parameters may end with this statement.
    const Tower z(in, doc::ModelParams(d).Flute);
    doc::NestingData n(d);

    d.m_nCurrentLayer = 0;
    FrontWrap(d, z);
    // The box has to be taken after the layer is drawn, as the nesting pitches come from its
    // measured size. The back and the tray follow the same order.
    const DrawnBox front(d, 0);
    PutNest(n.PitchX, front.W());
    PutNest(n.PitchY, front.H());
    for (double* v : {&n.AltV1OffsetX, &n.AltV2OffsetX, &n.AltV1StepY, &n.AltV2StepY})
        PutNest(*v, 0.0);
    // The wrap is centred on x = 0, so twice maxX is its full width. In y it starts at 0, so twice
    // maxY is two heights.
    for (double* v : {&n.AltV1StepX, &n.AltV2StepX}) PutNest(*v, 2 * front.maxX);
    for (double* v : {&n.AltV1OffsetY, &n.AltV2OffsetY}) PutNest(*v, 2 * front.maxY);
    n.AlternateAlongY = 1;
    n.GapMode = 1;

    d.m_nCurrentLayer = 1;
    Back(d, z);
    const DrawnBox back(d, 1);
    for (double* v : {&n.LidAltV1OffsetX, &n.LidAltV2OffsetX, &n.LidAltV1StepY, &n.LidAltV2StepY})
        PutNest(*v, 0.0);
    for (double* v : {&n.LidAltV1StepX, &n.LidAltV2StepX}) PutNest(*v, 2 * back.maxX);
    for (double* v : {&n.LidAltV1OffsetY, &n.LidAltV2OffsetY}) PutNest(*v, 2 * back.maxY);
    n.LidAlternateAlongY = 1;

    d.m_nCurrentLayer = 6;
    BottomTray(d, z);
    const DrawnBox tray(d, 6);
    PutNest(n.BottomLinerPitchX, tray.W());
    PutNest(n.BottomLinerPitchY, tray.H());
    PutNest(n.BottomLinerAltV1OffsetX, 0.0);
    PutNest(n.BottomLinerAltV1StepX, 2 * tray.maxX);
    PutNest(n.BottomLinerAltV1OffsetY, 2 * tray.maxY);
    // The symmetrical tray is centred in y as well, so here twice maxY is a single height, the
    // same as H().
    PutNest(n.BottomLinerAltV1StepY, 2 * tray.maxY);
    PutNest(n.BottomLinerAltV2OffsetX, 0.0);
    PutNest(n.BottomLinerAltV2StepX, 2 * tray.maxX);
    PutNest(n.BottomLinerAltV2OffsetY, tray.H());
    PutNest(n.BottomLinerAltV2StepY, tray.H());
    n.BottomLinerAlternateAlongY = 1;
    n.BottomLinerGapMode = 1;

    PutBottomTransport(d);
    doc::ModelParams p(d);
    // The back on layer 1 fills the lid's fields. It ships flat, so its drawn box is the folded
    // size and one board the thickness.
    Put(p.LidFoldedLength, back.W());
    Put(p.LidFoldedWidth, back.H());
    Put(p.LidFoldedThickness, z.t);
    p.LidGluingPoints = 0;
}

}  // namespace

}  // namespace models::corrugated::stand

namespace models::corrugated {

// As Stand03 is local to this file, it is reached through the pointer registered here.
void RegisterStand03Samples(SampleRegistry& r) {
    r.Add(31, {"FLUTE Stand_03", kContained}, &stand::Stand03);
}

}  // namespace models::corrugated
