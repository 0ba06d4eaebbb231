// The ECMA crash-lock styles with the lid on the end panel, hanger headers, side tucks, gable
// tops and webbed corners (56 to 66).
#include <algorithm>
#include <cmath>
#include <utility>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "models/ecma/CartonParts.h"
#include "models/ecma/CrashLockBody.h"
#include "models/ecma/Styles.h"

namespace models::ecma::crash {

namespace {

// Draws into the current layer, for the few elements that belong there (hanger holes, the
// gable handles and slots); non-finite elements never reach the document.
struct CurrentLayerPen {
    doc::CVeltranoDoc& d;
    int Line(int kind, double x1, double y1, double x2, double y2) const {
        if (!AllFinite({x1, y1, x2, y2})) return 0;
        return d.AddLine(kind, x1, y1, x2, y2);
    }
    int Arc(int kind, double cx, double cy, double r, double start, double end) const {
        if (!AllFinite({cx, cy, r, start, end})) return 0;
        return d.AddArc(kind, cx, cy, r, start, end);
    }
};

void DrawBottomAndMarks(doc::CVeltranoDoc& doc, const Pen& pen, const Body& k) {
    DrawCrashLockBottom(pen, k);
    DrawBottomGlueMarks(doc, k);
    DrawGlueFlapMark(doc, k);
}

// ---------------------------------------------------------------------------------------------
// The lids on the end panel 4 (X3 to the free edge X4, nominally to XN), L deep; the front is
// panel 2 and the dust flaps stand on the L panels.

struct EndLid {
    double XN, YS, YT, Ytop, YD;
    double xl, xf;
    bool slot;
    LockSeries locks;
};

EndLid MakeEndLid(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    EndLid e{};
    e.XN = k.X3 + k.W;
    e.YS = k.Y1 + p.SC;
    e.YT = e.YS + k.L - k.T - 0.5;
    e.Ytop = e.YT + p.TFH;
    e.YD = k.Y1 + p.DH;
    e.xl = (k.X3 + e.XN) / 2.0;
    e.xf = (k.X1 + k.X2) / 2.0;
    e.slot = p.InnerFlapSlot != 0;
    e.locks = LockSeries::Over(p.LidLocksW, p.LidLLW, k.W - 2.0 * p.SL);
    return e;
}

// Lid crease and tuck crease (slotted for the postal lock).
void DrawEndLidCreases(const Pen& pen, const Body& k, const EndLid& e, int lock, double SL) {
    pen.Line(kCrease, k.X4, e.YS, k.X3, e.YS);
    if (lock == 1)
        DrawLockSlots(pen, e.YT, e.xl, k.X3 + SL, e.XN - SL, e.locks, SL, k.T);
    else
        pen.Line(kCrease, e.XN - SL, e.YT, k.X3 + SL, e.YT);
}

// Body creases with the dust-flap hinges of the L panels in the given kind; the glue flap.
void DrawEndLidBody(const Pen& pen, const Body& k, bool patternB, int hingeKind) {
    DrawLowerCrease(pen, k, patternB);
    pen.Line(hingeKind, k.X3, k.Y1, k.X2 + k.T, k.Y1);
    pen.Line(hingeKind, k.X1 - k.T, k.Y1, k.GF, k.Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);
}

// The slits at both sides of the lid and its left side up to leftTop.
void DrawEndLidSides(const Pen& pen, const Body& k, const EndLid& e, double leftTop, double SL) {
    const double yw = e.YS + k.L, yEnd = e.YT - 2.0 * k.T;
    DrawSlit(pen, k.X4, e.XN - SL, yw, yEnd);
    pen.Line(kKnife, k.X3, k.Y1, k.X3, leftTop);
    DrawSlit(pen, k.X3, k.X3 + SL, yw, yEnd);
}

void DrawEndLidDustFlaps(const Pen& pen, const Body& k, const EndLid& e) {
    DrawDustFlap(pen, k, k.GF, k.X1 - k.T, -1.0, e.slot, true, e.YD);
    DrawDustFlap(pen, k, k.X3, k.X2 + k.T, 1.0, e.slot, false, e.YD);
}

// The results of the tuck-to-front v2 and the display outer.
void WriteEndLidResults(doc::CVeltranoDoc& doc, int style, const Body& k, const EndLid& e,
                        double pairDY) {
    WriteCommonResults(doc, style, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV1StepX = die.maxX - die.minX;
    n.AltV1OffsetY = pairDY;
    n.AltV2OffsetX = k.X3;
    n.AltV2StepX = (die.maxX - die.minX) + k.X4 - k.X3;
    double dy2 = die.maxY + die.minY;
    if (2.0 * e.YD > dy2) dy2 = 2.0 * e.YD;
    n.AltV2OffsetY = dy2;
}

// "ECMA A60.20.00.04 TuckToFrontCrashLockBase v2"
void TuckToFrontEndLid(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const EndLid e = MakeEndLid(doc, k);
    const double T = k.T, SL = p.SL, TFH = p.TFH, Y1 = k.Y1, L = k.L;
    const int lock = ResolveLock(p.Closing, e.locks, TFH, T, SL);

    DrawEndLidCreases(pen, k, e, lock, SL);
    DrawEndLidBody(pen, k, false, kCrease);
    DrawEndLidSides(pen, k, e, LidSideTop(e.YS + L, e.YD, e.slot), SL);
    DrawSlitTuckFlap(pen, k.X3, e.XN, e.YS + L, e.Ytop, TFH, T);
    pen.Line(kKnife, k.X2 + T, Y1 + k.g - k.d, k.X2 + T, Y1);
    DrawLockedEdge(pen, Y1, k.X1 - T, k.X2 + T, e.xf, lock, p.TC, SL, TFH, e.locks, T);
    pen.Line(kKnife, k.X1 - T, Y1, k.X1 - T, Y1 + k.g - k.d);
    pen.Line(kKnife, k.X4, e.YS + L, k.X4, e.YS);
    pen.Line(kKnife, k.X4, e.YS, k.X4, k.Y0);
    DrawEndLidDustFlaps(pen, k, e);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + L / 5.0, {k.Y0 - k.h, k.Y0, Y1});
    pen.DimensionChainY(e.XN - k.W / 5.0, {k.Y0, e.YS, e.YT, e.Ytop});
    doc.AddBottomOverallDimensions();
    WriteEndLidResults(doc, 56, k, e, e.Ytop + e.YD);
}

// "ECMA A60.20.00.04 CarrierCrashLockBase": handle flaps on the L panels rise through a slot in
// the end lid.
void CarrierEndLid(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const EndLid e = MakeEndLid(doc, k);
    const double T = k.T, SL = p.SL, TFH = p.TFH, Y1 = k.Y1, L = k.L, L2 = p.L2;
    const double d = k.d, g = k.g;
    const int lock = ResolveLock(p.Closing, e.locks, TFH, T, SL);
    const double q = (L - L2) / 2.0;
    const double YH = Y1 + (L - T) / 2.0, YHt = YH + p.W2;
    const double sw = CarrierSlotWidth(T), rc = CarrierCornerRadius(p.W2);

    pen.Line(kCrease, k.X4, e.YS, k.X3, e.YS);
    if (lock == 1)
        DrawLockSlots(pen, e.YT, e.xl, k.X3 + SL, e.XN - SL, e.locks, SL, T);
    else
        pen.Line(kCrease, k.X3 + SL, e.YT, e.XN - SL, e.YT);
    DrawLowerCrease(pen, k, true);
    pen.Line(kCrease, k.GF, Y1, k.X1 - T, Y1);
    pen.Line(kCrease, k.X2 + T, Y1, k.X3, Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);
    pen.Line(kKnife, k.X4, e.YS, k.X4, e.YS + L);
    DrawEndLidSides(pen, k, e, e.YS + L, SL);
    DrawSlitTuckFlap(pen, k.X3, e.XN, e.YS + L, e.Ytop, TFH, T);
    DrawKnifeRectangle(pen, e.xl - sw / 2.0, e.YS + q, e.xl + sw / 2.0, e.YS + q + L2);
    pen.Line(kKnife, k.X2 + T, Y1 + g - d, k.X2 + T, Y1);
    DrawLockedEdge(pen, Y1, k.X1 - T, k.X2 + T, e.xf, lock, p.TC, SL, TFH, e.locks, T);
    pen.Line(kKnife, k.X1 - T, Y1, k.X1 - T, Y1 + g - d);
    pen.Line(kKnife, k.X4, e.YS, k.X4, k.Y0);

    pen.Polyline(kKnife, {k.GF, Y1, k.GF + d, Y1 + d, k.GF + q, YH});
    pen.Line(kCrease, k.GF + q, YH, k.X1 - q, YH);
    pen.Polyline(kKnife, {k.X1 - q, YH, k.X1 - T - d, Y1 + g, k.X1 - T, Y1 + g - d});
    pen.Polyline(kKnife, {k.X3, Y1, k.X3 - d, Y1 + d, k.X3 - q, YH});
    pen.Line(kCrease, k.X3 - q, YH, k.X2 + q, YH);
    pen.Polyline(kKnife, {k.X2 + q, YH, k.X2 + T + d, Y1 + g, k.X2 + T, Y1 + g - d});
    DrawCarrierHandle(pen, k.GF, q, L2, YH, YHt, rc);
    DrawCarrierHandle(pen, k.X2, q, L2, YH, YHt, rc);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(e.XN - k.W / 5.0, {k.Y0 - k.h, k.Y0, e.YS, e.YT, e.Ytop});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 57, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    double cellH = e.Ytop - die.minY;
    if ((YHt - k.Y0) + k.W / 2.0 > cellH) cellH = (YHt - k.Y0) + k.W / 2.0;
    n.PitchY = cellH;
    n.AltV1OffsetY = e.Ytop + YHt;
    n.AltV2OffsetX = k.X3 + k.X2;
    double dy2 = e.Ytop + Y1;
    if (lock == 1) dy2 += MakeTongue(TFH, T).u;
    if (2.0 * YHt > dy2) dy2 = 2.0 * YHt;
    n.AltV2OffsetY = dy2;
}

// "ECMA A60.20.00.04 DisplayOuterCrashLockBase": the end lid ends in a display header and folds
// round a tab; the front panel 2 has an open-topped window.
void DisplayOuterEndLid(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const EndLid e = MakeEndLid(doc, k);
    const double T = k.T, SL = p.SL, Y1 = k.Y1, L = k.L, W = k.W;
    // The display header folds down inside the glue flap onto the bottom: two boards short of H.
    const double YM = (e.YS + e.YT) / 2.0, YHt = e.YT + k.H - 2.0 * T;
    const double xa = k.X3 + (W - p.L2) / 2.0, xb = k.X3 + (W + p.L2) / 2.0;
    const DisplayRadii r = MakeDisplayRadii(k.H, W, T, p.W1, p.L2, p.W2, W);

    DrawEndLidCreases(pen, k, e, 0, SL);
    DrawEndLidBody(pen, k, false, kCutCrease);
    DrawEndLidSides(pen, k, e, LidSideTop(e.YS + L, e.YD, e.slot), SL);
    DrawDisplayHeader(pen, k.X3 + T, k.X4, e.YS + L, YHt, r.rr);
    DrawDisplayTab(pen, k.X3, k.X4, xa, xb, YM, p.W2, r.rw);
    pen.Line(kKnife, k.X1 - T, Y1, k.X1 - T, Y1 + k.g - k.d);
    DrawDisplayWindow(pen, k.X1, k.X2, Y1, k.H, p.W1, r.rv, T);
    pen.Line(kKnife, k.X2 + T, Y1 + k.g - k.d, k.X2 + T, Y1);
    pen.Line(kKnife, k.X4, e.YS + L, k.X4, e.YS);
    pen.Line(kKnife, k.X4, e.YS, k.X4, k.Y0);
    DrawEndLidDustFlaps(pen, k, e);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + L / 5.0, {k.Y0 - k.h, k.Y0, Y1});
    pen.DimensionChainY(e.XN - W / 5.0, {k.Y0, e.YS, YM, e.YT, YHt});
    doc.AddBottomOverallDimensions();
    WriteEndLidResults(doc, 58, k, e, YHt + e.YD);
}

// ---------------------------------------------------------------------------------------------
// Hanger headers: one L panel rises into a double header with two hanger holes, the other
// carries a tuck lid whose crease sits 2T lower than the tuck-to-back lid's.

struct HangerLevels {
    double YS, YT2, YL, Ytop2, YD, YH1, YH2, YH3;
};

HangerLevels MakeHangerLevels(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    HangerLevels v{};
    const double T = k.T;
    v.YS = k.Y1 + p.SC;
    v.YT2 = v.YS + k.W - T - 0.5 - 2.0 * T;
    v.YL = v.YS + k.W - 2.0 * T;
    v.Ytop2 = v.YT2 + p.TFH;
    v.YD = k.Y1 + p.DH;
    v.YH1 = k.Y1 + p.W2;
    v.YH2 = v.YH1 + p.W2;
    v.YH3 = v.YH2 + p.TFH;
    return v;
}

// The double header on the panel a..c, 2T inside the panel's creases; the hanger holes go to
// the current layer, mirror images in the middle fold.
void DrawHangerHeader(doc::CVeltranoDoc& doc, const Pen& pen, const Body& k, const HangerLevels& v,
                      double a, double c) {
    const double T2 = 2.0 * k.T, Y1 = k.Y1;
    pen.Line(kKnife, a + T2, Y1, a + T2, v.YH3);
    pen.Line(kKnife, c - T2, Y1, c - T2, v.YH3);
    pen.Line(kKnife, a + T2, v.YH3, c - T2, v.YH3);
    pen.Line(kCrease, a + T2, Y1, c - T2, Y1);
    pen.Line(kCrease, a + T2, v.YH1, c - T2, v.YH1);
    const double xh = (a + c) / 2.0;
    if (AllFinite({xh, v.YH1})) {
        doc.AddHangerHole(kKnife, xh, v.YH1, 32.0, 5.0, 9.0, 5.0, 0.0, 8.0);
        doc.AddHangerHole(kKnife, xh, v.YH1, 32.0, 5.0, 9.0, 5.0, 180.0, 8.0);
    }
    pen.Line(kCrease, a + T2, v.YH2, c - T2, v.YH2);
}

void WriteHangerResults(doc::CVeltranoDoc& doc, int style, const Body& k, const HangerLevels& v) {
    WriteCommonResults(doc, style, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV1OffsetY = v.Ytop2 + v.YH3;
    n.AltV2OffsetX = 2.0 * k.X2;
    n.AltV2OffsetY = k.W == k.L ? v.YD + die.maxY : v.Ytop2 + die.maxY;
    WriteSquareNextDY2(doc, k);
}

// The hanger headers' dust flaps stand three boards off the header's panel (its foot runs on
// down inside it, the lid's tuck comes down behind the foot) and two off the lid's, into which the
// tuck passing pushes them back: the top edge from the edge at x (the lid panel's crease, or
// the free edge a board short of it) to the flap's end at xf, and without the slot the flap's
// own side there (drawn by the flap). A flap too narrow to keep its slot's corner and its
// taper's apart so stands against the lid's panel, as drawn before.
double OffTheLid(const Body& k) {
    return k.W - 5.0 * k.T >= 2.0 * k.d ? 2.0 * k.T : 0.0;
}
void HangerDustFlap(const Pen& pen, const Body& k, double x, double xf, double outX, double sigma,
                    bool slot, double YD) {
    if (std::abs(xf - x) > 1e-9) pen.Line(kKnife, x, k.Y1, xf, k.Y1);
    DrawDustFlap(pen, k, xf, outX, sigma, slot, std::abs(xf - x) > 1e-9 || x == k.X4, YD);
}

// "ECMA A60.21.00.01": header on the front panel 1, lid on panel 3.
void HangerHeaderFront(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const HangerLevels v = MakeHangerLevels(doc, k);
    const double T = k.T, SL = p.SL, Y1 = k.Y1, g = k.g, d = k.d;
    const bool slot = p.InnerFlapSlot != 0;

    pen.Line(kCrease, k.X2, v.YS, k.X3, v.YS);
    pen.Line(kCrease, k.X2 + SL, v.YT2, k.X3 - SL, v.YT2);
    DrawLowerCrease(pen, k);
    const double off = OffTheLid(k);
    pen.Line(kCrease, k.X1 + 3.0 * T, Y1, k.X2 - off, Y1);
    pen.Line(kCrease, k.X3 + off, Y1, k.X4 - 2.0 * T, Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);
    const double side = LidSideTop(v.YL, v.YD, slot);
    pen.Line(kKnife, k.X2, Y1, k.X2, side);
    DrawSlit(pen, k.X2, k.X2 + SL, v.YL, v.YT2 - 2.0 * T);
    pen.Line(kKnife, k.X3, Y1, k.X3, side);
    DrawSlit(pen, k.X3, k.X3 - SL, v.YL, v.YT2 - 2.0 * T);
    DrawSlitTuckFlap(pen, k.X2, k.X3, v.YL, v.Ytop2, p.TFH, T);
    pen.Line(kKnife, k.GF, Y1, k.GF + 2.0 * T, Y1);
    pen.Line(kKnife, k.X1 - 2.0 * T, Y1, k.X1 + 3.0 * T, Y1);
    pen.Line(kKnife, k.X1 + 3.0 * T, Y1, k.X1 + 3.0 * T, Y1 + g - d);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    HangerDustFlap(pen, k, k.X2, k.X2 - off, k.X1 + 3.0 * T, 1.0, slot, v.YD);
    HangerDustFlap(pen, k, k.X3, k.X3 + off, k.X4 - 2.0 * T, -1.0, slot, v.YD);
    pen.Polyline(kKnife, {k.X4 - 2.0 * T, Y1 + g - d, k.X4 - 2.0 * T, Y1, k.X4, Y1});
    DrawHangerHeader(doc, pen, k, v, k.GF, k.X1);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.GF + k.L / 5.0, {k.Y0, Y1, v.YH1, v.YH2, v.YH3});
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, v.YS, v.YT2, v.Ytop2});
    doc.AddBottomOverallDimensions();
    WriteHangerResults(doc, 59, k, v);
}

// "ECMA A60.21.00.03": header on panel 3, lid on panel 1.
void HangerHeaderBack(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const HangerLevels v = MakeHangerLevels(doc, k);
    const double T = k.T, SL = p.SL, Y1 = k.Y1, g = k.g, d = k.d;
    const bool slot = p.InnerFlapSlot != 0;

    pen.Line(kCrease, k.GF, v.YS, k.X1, v.YS);
    pen.Line(kCrease, k.GF + SL, v.YT2, k.X1 - SL, v.YT2);
    DrawLowerCrease(pen, k);
    // (Panel 4's free edge already stands a board short of panel 1's crease.)
    const double off = OffTheLid(k);
    pen.Line(kCrease, k.X1 + off, Y1, k.X2 - 3.0 * T, Y1);
    pen.Line(kCrease, k.X3 + 3.0 * T, Y1, std::min(k.X4, k.X4 + T - off), Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);
    pen.Line(kKnife, k.GF, Y1, k.GF, v.YL);
    DrawSlit(pen, k.GF, k.GF + SL, v.YL, v.YT2 - 2.0 * T);
    pen.Line(kKnife, k.X1, Y1, k.X1, LidSideTop(v.YL, v.YD, slot));
    DrawSlit(pen, k.X1, k.X1 - SL, v.YL, v.YT2 - 2.0 * T);
    DrawSlitTuckFlap(pen, k.GF, k.X1, v.YL, v.Ytop2, p.TFH, T);
    pen.Line(kKnife, k.X2 - 3.0 * T, Y1 + g - d, k.X2 - 3.0 * T, Y1);
    pen.Line(kKnife, k.X2 - 3.0 * T, Y1, k.X2 + 2.0 * T, Y1);
    pen.Line(kKnife, k.X3 - 2.0 * T, Y1, k.X3 + 3.0 * T, Y1);
    pen.Line(kKnife, k.X3 + 3.0 * T, Y1, k.X3 + 3.0 * T, Y1 + g - d);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    HangerDustFlap(pen, k, k.X1, k.X1 + off, k.X2 - 3.0 * T, -1.0, slot, v.YD);
    HangerDustFlap(pen, k, k.X4, std::min(k.X4, k.X4 + T - off), k.X3 + 3.0 * T, 1.0, slot, v.YD);
    DrawHangerHeader(doc, pen, k, v, k.X2, k.X3);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.GF + k.L / 5.0, {k.Y0, v.YS, v.YT2, v.Ytop2});
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, Y1, v.YH1, v.YH2, v.YH3});
    doc.AddBottomOverallDimensions();
    WriteHangerResults(doc, 60, k, v);
}

// ---------------------------------------------------------------------------------------------
// "ECMA A60.40.00.03 SideTuckCrashLockBase": the lid on panel 3 carries two side tucks in place
// of dust flaps; the front panel carries a full-width inner flap.
void SideTuckCrashLock(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const double T = k.T, SL = p.SL, TFH = p.TFH, Y1 = k.Y1, GF = k.GF;
    const double d = k.d, e = k.e, g = k.g;
    const double YS = Y1 + p.SC, YE = YS + k.W, YF = Y1 + k.W - 2.0 * T;
    const double xa = k.X2 + T + 0.5, xb = k.X3 - T - 0.5;
    // The inner flap's sides stand two boards in from panel 1's creases, and no less than the side
    // tucks' hinges stand in from the lid's: a side tuck a board thick comes down past its
    // corners at a slant, which one board does not let through.
    const double iF = std::max(2.0 * T, T + 0.5);
    const double f1 = kTan15Rounded7 * (YF - Y1 - g) + iF + d;
    const LockSeries locks = LidLocks(doc, k);
    const int lock = ResolveLock(p.Closing, locks, TFH, T, SL);
    const double xm = (GF + k.X1) / 2.0, xl = (k.X2 + k.X3) / 2.0;

    pen.Line(kCrease, xa, YS, xb, YS);
    if (lock == 1)
        DrawLockSlots(pen, Y1, xm, GF + iF, k.X1 - iF, locks, SL, T);
    else
        pen.Line(kCrease, GF + iF, Y1, k.X1 - iF, Y1);
    DrawLowerCrease(pen, k);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    pen.Line(kCrease, xa, YE - SL, xa, YS);
    pen.Line(kCrease, xb, YE - SL, xb, YS);
    DrawStandardGlueFlap(pen, k);
    DrawLockedEdge(pen, YE, k.X2, k.X3, xl, lock, p.TC, SL, TFH, locks, T);
    pen.Polyline(kKnife, {k.X2, YE, k.X2, YE - SL, xa + 2.0 * T, YE - SL});
    pen.Polyline(kKnife, {k.X3, YE, k.X3, YE - SL, xb - 2.0 * T, YE - SL});

    // The side tucks, TFH wide from their hinges; their tops start T below the lid's edge.
    const double R = TFH + 1.0;
    const RoundedCorner shoulder = CornerOf(TFH - T - 0.5, R);
    const double k1 = T + shoulder.inset, a1 = shoulder.angle;
    // A lid too short for the rounded top above the tuck's lower chamfer (a narrow carton)
    // takes the square corner, so the tuck's side does not turn back across the arc.
    const bool rounded = shoulder.drawable && YE - k1 >= YS + d + e;
    for (const double sgn : {1.0, -1.0}) {
        const double lid = sgn > 0 ? k.X2 : k.X3, hinge = sgn > 0 ? xa : xb;
        const double outer = hinge - sgn * TFH;
        if (rounded) {
            if (sgn > 0)
                pen.Arc(kKnife, lid, YE - T - R, R, 90.0, 90.0 + a1);
            else
                pen.Arc(kKnife, lid, YE - T - R, R, 90.0 - a1, 90.0);
            pen.Line(kKnife, outer, YE - k1, outer, YS + d + e);
        } else {
            // Too narrow a tuck for a rounded top: a square corner.
            pen.Polyline(kKnife, {lid, YE - T, outer, YE - T, outer, YS + d + e});
        }
        pen.Polyline(kKnife, {outer, YS + d + e, hinge - sgn * d, YS + d, hinge, YS});
    }

    pen.Polyline(kKnife, {GF + iF, Y1 + g - d, GF + iF, Y1, GF, Y1});
    pen.Polyline(kKnife, {k.X1 - iF, Y1 + g - d, k.X1 - iF, Y1, xa, Y1, xa, YS});
    pen.Polyline(kKnife, {xb, YS, xb, Y1, k.X4, Y1, k.X4, k.Y0});
    pen.Polyline(kKnife, {GF + iF, Y1 + g - d, GF + iF + d, Y1 + g, GF + f1, YF, k.X1 - f1, YF,
                          k.X1 - iF - d, Y1 + g, k.X1 - iF, Y1 + g - d});
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(GF + k.L / 5.0, {k.Y0, Y1, YF});
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, YS, YE});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 61, k);
    RaiseFlatWidthToBottom(doc, k);
    doc::NestingData n(doc);
    const double dy = lock == 1 ? YE + MakeTongue(TFH, T).u + YF : YE + YF;
    n.AltV1OffsetY = dy;
    n.AltV2OffsetY = dy;
    n.AltV2OffsetX = k.X3 + GF;
}

// ---------------------------------------------------------------------------------------------
// Gable tops: the L panels rise as roof panels of slant length sl, each W panel carries a
// triangular gable end.

struct Gable {
    double sl, YR, YRt, gs, gr, l, c, hh;
};

Gable MakeGable(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    Gable g{};
    const double half = k.W / 2.0;
    g.sl = std::sqrt(half * half + p.H2 * p.H2);
    g.YR = k.Y1 + g.sl;
    g.YRt = g.YR + p.TFH;
    g.gs = g.sl * k.GF / half;
    g.gr = (k.X4 - k.X3 - half) * g.sl / half;
    g.l = p.LidLLL;
    g.c = (k.L - g.l) / 2.0;
    g.hh = 2.0 * k.T > 3.0 ? 2.0 * k.T : 3.0;
    return g;
}

// flapTop: the glue flap's top edge.
void DrawGableCreases(const Pen& pen, const Body& k, const Gable& g, double flapTop) {
    const double half = k.W / 2.0, Y1 = k.Y1;
    // The glue flap's crease runs on at the roof's slope; a flap wider than half the width
    // (a narrow carton) would carry it out over the flap's top edge, so it ends there.
    if (Y1 + g.gs > flapTop && g.gs > 0.0)
        pen.Line(kCrease, k.GF * (1.0 - (flapTop - Y1) / g.gs), flapTop, k.GF, Y1);
    else
        pen.Line(kCrease, 0.0, Y1 + g.gs, k.GF, Y1);
    pen.Line(kCrease, k.X1, Y1, k.X1 + half, g.YR);
    pen.Line(kCrease, k.X1 + half, g.YR, k.X2, Y1);
    pen.Line(kCrease, k.X3, Y1, k.X3 + half, g.YR);
    pen.Line(kCrease, k.X3 + half, g.YR, k.X4, g.YR - g.gr);
}

// The gusseted top's (A60.75) gusset halves, doubled under the two roofs, end short of the
// ridge (GussetHalvesCut); the glue flap (under the last half) ends there too.
double GussetCut(doc::CVeltranoDoc& doc, const Body& k, const Gable& g) {
    doc::ModelParams p(doc);
    return GussetHalvesCut(k.T, p.H2, k.W, g.sl);
}

// Returns where the free edge's knife ends at the top.
// front: how much short of the ridge the front roof ends.
double DrawGussetCreasesCut(const Pen& pen, const Body& k, const Gable& g, double cut,
                            double front) {
    if (cut <= 0.0) {
        DrawGableCreases(pen, k, g, g.YR);
        return g.YR;
    }
    return GussetDiagonalsCut(
        pen, GableRow{k.W, k.GF, k.X1, k.X2, k.X3, k.X4, k.Y1, g.YR, g.sl, g.gs, g.gr, k.T, front},
        cut);
}

void DrawCreasesAlongY1(const Pen& pen, const Body& k) {
    const double Y1 = k.Y1;
    for (auto [a, b] :
         {std::pair{0.0, k.GF}, {k.GF, k.X1}, {k.X1, k.X2}, {k.X2, k.X3}, {k.X3, k.X4}})
        pen.Line(kCrease, a, Y1, b, Y1);
}

// The gable glue flap's mark: the 45-degree lower side of the standard mark, a horizontal upper
// side at yTop - PerfGap.
void DrawGableGlueFlapMark(doc::CVeltranoDoc& doc, const Body& k, double yTop) {
    const GlueMarks g = GlueMarkSettings(doc);
    if (!g.on) return;
    const double q = g.gap, GF = k.GF;
    const double l = q, r = GF - q, yUp = yTop - q;
    const double yLowL = k.Y0 + GF - q + q * kSqrt2;
    const double yLowR = k.Y0 + q + q * kSqrt2;
    if (!AllFinite({l, r, yUp, yLowL, yLowR})) return;
    if (!(r > l) || !(yUp > yLowL) || !(yUp > yLowR)) return;
    const Pen pen(doc);
    pen.Line(g.kind, l, yLowL, l, yUp);
    pen.Line(g.kind, r, yLowR, r, yUp);
    pen.Line(g.kind, l, yLowL, r, yLowR);
    pen.Line(g.kind, l, yUp, r, yUp);
}

void WriteGableResults(doc::CVeltranoDoc& doc, int style, const Body& k, double pairDY,
                       double pairDY2) {
    WriteCommonResults(doc, style, k);
    RaiseFlatWidthToBottom(doc, k);
    doc::NestingData n(doc);
    n.AltV1OffsetY = pairDY;
    n.AltV2OffsetX = 2.0 * k.X2;
    n.AltV2OffsetY = pairDY2;
    WriteSquareNextDY2(doc, k);
}

// "ECMA A60.70.00.00": the roof ends in a ridge strip of height TFH across the blank.
void GableRidge(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, false);
    const Pen pen(doc);
    const Gable g = MakeGable(doc, k);
    const double Y1 = k.Y1, half = k.W / 2.0;

    DrawLowerCrease(pen, k, true);
    for (double x : {k.GF, k.X1, k.X2, k.X3}) {
        pen.Line(kCrease, x, k.Y0, x, Y1);
        pen.Line(kCrease, x, Y1, x, g.YR);
        pen.Line(kCrease, x, g.YR, x, g.YRt);
    }
    pen.Line(kCrease, k.X1 + half, g.YR, k.X1 + half, g.YRt);
    pen.Line(kCrease, k.X3 + half, g.YR, k.X3 + half, g.YRt);
    DrawGableCreases(pen, k, g, g.YRt);
    DrawFoldLines(pen, k);
    pen.Line(kKnife, k.GF + k.T, k.Y0 - k.T, 0.0, k.Y0 + k.GF);
    pen.Line(kKnife, 0.0, k.Y0 + k.GF, 0.0, g.YRt);
    DrawCreasesAlongY1(pen, k);
    for (auto [a, b] : {std::pair{0.0, k.GF},
                        {k.GF, k.X1},
                        {k.X1, k.X1 + half},
                        {k.X1 + half, k.X2},
                        {k.X2, k.X3},
                        {k.X3, k.X3 + half},
                        {k.X3 + half, k.X4}})
        pen.Line(kCrease, a, g.YR, b, g.YR);
    pen.Line(kKnife, 0.0, g.YRt, k.X4, g.YRt);
    pen.Line(kKnife, k.X4, g.YRt, k.X4, k.Y0);
    DrawCrashLockBottom(pen, k);
    DrawBottomGlueMarks(doc, k);
    DrawGableGlueFlapMark(doc, k, Y1);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, Y1, g.YR, g.YRt});
    doc.AddBottomOverallDimensions();
    WriteGableResults(doc, 62, k, 2.0 * g.YRt, 2.0 * BottomDieBox(doc).maxY);
}

// The handle of "ECMA A60.75.00.03": two edges rising from the roof's ends at dx/dy = rho,
// joined by an arch of radius rf filleted between them. The edges go to the current layer, the
// arch to layer 0; when no fillet can be made the edges meet at their crossing, or are joined
// by a straight top.
void DrawArchedHandle(doc::CVeltranoDoc& doc, const Pen& pen, const Body& k, const Gable& g,
                      double rf) {
    const CurrentLayerPen cur{doc};
    const double ya = g.YR + g.sl / 2.0 + 2.0 * k.T;
    doc::CLinia a(kKnife, k.X2, g.YR, k.X2 + g.c, ya);
    doc::CLinia b(kKnife, k.X3, g.YR, k.X3 - g.c, ya);
    if (!AllFinite({a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2})) return;
    doc::CLuk arc;
    doc::Flag ok = 0, on = 0;
    bool filleted = false;
    if (rf > 0.0 && std::isfinite(rf)) {
        doc::CLinia fa = a, fb = b;
        doc::FilletLines(fa, fb, arc, rf, &ok, &on);
        if (ok && AllFinite({fa.x1, fa.y1, fa.x2, fa.y2, fb.x1, fb.y1, fb.x2, fb.y2, arc.cx, arc.cy,
                             arc.startAngle, arc.endAngle})) {
            a = fa;
            b = fb;
            filleted = true;
        }
    }
    if (!filleted) {
        ok = 0;
        const doc::CPunkt x = doc::IntersectLines(a, b, &ok);
        if (ok && AllFinite({x.x, x.y}) && x.y >= ya) {
            a.x2 = b.x2 = x.x;
            a.y2 = b.y2 = x.y;
        }
    }
    cur.Line(kKnife, a.x1, a.y1, a.x2, a.y2);
    cur.Line(kKnife, b.x1, b.y1, b.x2, b.y2);
    if (filleted)
        pen.Arc(kKnife, arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle);
    else if (!(a.x2 == b.x2 && a.y2 == b.y2))
        cur.Line(kKnife, a.x2, a.y2, b.x2, b.y2);
}

// "ECMA A60.75.00.03" (handle with an arched top through a slot in the front roof panel) and
// "ECMA A60.75.00.03 v2" (shouldered handle with a grip, a three-sided tab in the front roof).
void GableHandle(doc::CVeltranoDoc& doc, bool v2) {
    const Body k = MakeBody(doc, false);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const CurrentLayerPen cur{doc};
    const Gable g = MakeGable(doc, k);
    const double T = k.T, Y1 = k.Y1, YR = g.YR, sl = g.sl, c = g.c, TFH = p.TFH;
    const double ym = YR + T + sl / 2.0;  // fold under the grip (v2)

    DrawCreasesAlongY1(pen, k);
    double rho = 0.0;
    if (v2) {
        pen.Line(kCrease, k.X2 + 2.0 * T, YR + T, k.X3 - 2.0 * T, YR + T);
        pen.Line(kCrease, k.X2 + c, ym, k.X3 - c, ym);
    } else {
        rho = c / (sl / 2.0 + 2.0 * T);
        pen.Line(kCrease, k.X2 + T * rho, YR + T, k.X3 - T * rho, YR + T);
    }
    DrawLowerCrease(pen, k, true);
    if (v2) {
        double rt = Trunc(k.W / 8.0);
        if (sl / 8.0 < rt) rt = Trunc(sl / 8.0);
        const double rh = TFH < 20.0 ? 5.0 : 10.0;
        const double xl = k.X2 + 2.0 * T, xr = k.X3 - 2.0 * T;
        cur.Line(kKnife, xl, YR, xl, ym - rt);
        cur.Arc(kKnife, xl + rt, ym - rt, rt, 90.0, 180.0);
        cur.Line(kKnife, xl + rt, ym, k.X2 + c, ym);
        cur.Line(kKnife, xr, YR, xr, ym - rt);
        cur.Arc(kKnife, xr - rt, ym - rt, rt, 0.0, 90.0);
        cur.Line(kKnife, xr - rt, ym, k.X3 - c, ym);
        const double yg = ym + TFH;
        cur.Line(kKnife, k.X2 + c, ym, k.X2 + c, yg - rh);
        cur.Arc(kKnife, k.X2 + c + rh, yg - rh, rh, 90.0, 180.0);
        cur.Line(kKnife, k.X2 + c + rh, yg, k.X3 - c - rh, yg);
        cur.Arc(kKnife, k.X3 - c - rh, yg - rh, rh, 0.0, 90.0);
        cur.Line(kKnife, k.X3 - c, ym, k.X3 - c, yg - rh);
        const double ys = YR - sl / 2.0;
        cur.Line(kKnife, k.GF + c, ys, k.X1 - c, ys);
        cur.Line(kKnife, k.GF + c, ys, k.GF + c, ys + g.hh);
        cur.Line(kKnife, k.X1 - c, ys, k.X1 - c, ys + g.hh);
    } else {
        const double l2 = g.l / 2.0;
        const double rf = Trunc(0.8 * std::sqrt(l2 * l2 + (rho * l2) * (rho * l2)));
        DrawArchedHandle(doc, pen, k, g, rf);
        const double ys = YR - sl / 2.0;
        cur.Line(kKnife, k.GF + c, ys, k.X1 - c, ys);
        cur.Line(kKnife, k.GF + c, ys - g.hh, k.X1 - c, ys - g.hh);
        cur.Line(kKnife, k.GF + c, ys, k.GF + c, ys - g.hh);
        cur.Line(kKnife, k.X1 - c, ys, k.X1 - c, ys - g.hh);
    }
    const double cut = GussetCut(doc, k, g), yC = YR - cut;
    const double front = FrontRoofShortOf(T, p.H2, k.W, cut);
    const double yEdge = DrawGussetCreasesCut(pen, k, g, cut, front);
    DrawFoldLines(pen, k);
    for (double x : {k.GF, k.X1, k.X2, k.X3}) {
        pen.Line(kCrease, x, k.Y0, x, Y1);
        pen.Line(kCrease, x, Y1, x, yC);
    }
    pen.Line(kKnife, k.GF + T, k.Y0 - T, 0.0, k.Y0 + k.GF);
    pen.Line(kKnife, 0.0, k.Y0 + k.GF, 0.0, yC);
    const double inset = v2 ? 2.0 * T : 0.0;
    if (cut > 0.0) {
        pen.Line(kKnife, k.GF, YR - front, k.X1, YR - front);
        if (inset > 0.0) pen.Line(kKnife, k.X2, YR, k.X2 + inset, YR);
        if (inset > 0.0) pen.Line(kKnife, k.X3 - inset, YR, k.X3, YR);
    } else {
        pen.Line(kKnife, 0.0, YR, k.X2 + inset, YR);
        pen.Line(kKnife, k.X3 - inset, YR, k.X4, YR);
    }
    pen.Line(kKnife, k.X4, yEdge, k.X4, Y1);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    DrawCrashLockBottom(pen, k);
    DrawBottomGlueMarks(doc, k);
    DrawGableGlueFlapMark(doc, k, yC);
    // The handle was cut back after it widened the box.
    doc.RecalcLayerExtents();

    const double maxY = BottomDieBox(doc).maxY;
    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X1 - k.L / 5.0, {k.Y0 - k.h, k.Y0, Y1, YR});
    if (v2)
        pen.DimensionChainY(k.X3 - k.L / 5.0, {k.Y0, Y1, YR + T, ym, maxY});
    else
        pen.DimensionChainY(k.X3 - k.L / 5.0, {k.Y0, Y1, YR + T, maxY});
    doc.AddBottomOverallDimensions();
    WriteGableResults(doc, v2 ? 64 : 63, k, YR + maxY, YR + maxY);
}

void GableArchedHandle(doc::CVeltranoDoc& doc) {
    GableHandle(doc, false);
}
void GableGripHandle(doc::CVeltranoDoc& doc) {
    GableHandle(doc, true);
}

// ---------------------------------------------------------------------------------------------
// Webbed corners: the lid's sides are creases, each neighbouring flap joined to the lid by a
// web that folds in along a 45-degree perforation.

struct Webbed {
    double YS, YC, Ytop, YK, wb, YW, wq;
    double R, k4, a4;
    bool rounded;  // the tuck flap's shoulders have an angle
};

Webbed MakeWebbed(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    Webbed w{};
    const double T = k.T, Y1 = k.H / 2.0;
    w.YS = Y1 + p.SC;
    w.YC = w.YS + k.W - T;
    w.Ytop = w.YC + p.TFH;
    w.YK = w.YC - T;
    w.wb = T * 8.0 + 4.0;
    w.YW = Y1 + p.SC - T + w.wb;
    w.wq = (w.wb + k.W + p.SC - 2.0 * T) / 2.0;
    w.R = p.TFH + 1.0;
    const RoundedCorner shoulder = CornerOf(p.TFH - T, w.R);
    w.k4 = shoulder.inset;
    w.a4 = shoulder.angle;
    w.rounded = shoulder.drawable;
    return w;
}

// The closure at the upper end, drawn through pen (mirrored for the lower end), without the
// tuck flap's shoulders and the free edge; steps names its parts so that each style can run
// them in its own order.
struct WebbedEnd {
    const Pen& pen;
    const Body& k;
    const Webbed& w;
    int lock;
    const LockSeries& locks;
    double SL, TFH, TC;
    double in = 0.0;  // the tuck set in from the lid's ends by this at each end
    // The webs' wall halves cut back by this from the wall the tuck goes behind (panel 1), on
    // top of the board they stand off it, so that the tuck has a board's room between.
    double back = 0.0;

    void Creases() const {
        const double T = k.T, Y1 = k.H / 2.0;
        pen.Line(kCrease, k.X2, w.YS, k.X3, w.YS);
        if (lock == 1)
            DrawLockSlots(pen, w.YC, (k.X2 + k.X3) / 2.0, k.X2, k.X3, locks, SL, T);
        else
            pen.Line(kCrease, k.X2, w.YC, k.X3, w.YC);
        pen.Line(kCrease, k.X1 + T + back, Y1, k.X2, Y1);
        pen.Line(kCrease, k.X3, Y1, k.X4 - back, Y1);
    }
    void WebFolds() const {
        const double Y1 = k.H / 2.0;
        pen.Line(kPerforation, k.X2 - w.wq, Y1 + w.wq, k.X2, Y1);
        pen.Line(kPerforation, k.X3 + w.wq, Y1 + w.wq, k.X3, Y1);
    }
    void LidSideCreases() const {
        const double Y1 = k.H / 2.0;
        pen.Line(kCrease, k.X2, w.YK, k.X2, Y1);
        pen.Line(kCrease, k.X3, w.YK, k.X3, Y1);
    }
    void ShoulderCuts() const {
        if (in > 0.0) {
            pen.Polyline(kKnife, {k.X2, w.YK, k.X2, w.YC, k.X2 + in, w.YC, k.X2 + in, w.YC + k.T});
            pen.Polyline(kKnife, {k.X3, w.YK, k.X3, w.YC, k.X3 - in, w.YC, k.X3 - in, w.YC + k.T});
            return;
        }
        pen.Line(kKnife, k.X2, w.YK, k.X2, w.YC + k.T);
        pen.Line(kKnife, k.X3, w.YK, k.X3, w.YC + k.T);
    }
    // The tuck flap's top edge; square corners down to the shoulder cuts when the shoulders
    // have no angle.
    void TuckTop() const {
        const double a = k.X2 + in, b = k.X3 - in;
        if (w.rounded) {
            pen.Line(kKnife, a + w.k4, w.Ytop, b - w.k4, w.Ytop);
        } else {
            pen.Polyline(kKnife, {a, w.YC + k.T, a, w.Ytop, b, w.Ytop, b, w.YC + k.T});
        }
    }
    void Shoulders() const {
        if (!w.rounded) return;
        pen.Arc(kKnife, k.X2 + in + w.R, w.YC + k.T, w.R, 180.0 - w.a4, 180.0);
        pen.Arc(kKnife, k.X3 - in - w.R, w.YC + k.T, w.R, 0.0, w.a4);
    }
    void FrontEdge() const {
        DrawLockedEdge(pen, k.H / 2.0, k.GF, k.X1 + k.T, (k.GF + k.X1) / 2.0, lock, TC, SL, TFH,
                       locks, k.T);
    }
    void Webs() const {
        const double T = k.T, Y1 = k.H / 2.0;
        if (back > 0.0) {
            // The front edge moved back along the web's slanting edge, which the perforation
            // still ends on.
            const double a = k.X1 + T + back, b = k.X4 - back;
            const double ya = w.YW + (w.YK - w.YW) * back / (k.X2 - w.wb - k.X1 - T);
            const double yb = w.YW + (w.YK - w.YW) * back / (k.X4 - k.X3 - w.wb);
            pen.Polyline(kKnife, {k.X1 + T, Y1, a, Y1, a, ya, k.X2 - w.wb, w.YK, k.X2, w.YK});
            pen.Polyline(kKnife, {k.X4, Y1, b, Y1, b, yb, k.X3 + w.wb, w.YK, k.X3, w.YK});
            return;
        }
        pen.Polyline(kKnife, {k.X1 + T, Y1, k.X1 + T, w.YW, k.X2 - w.wb, w.YK, k.X2, w.YK});
        pen.Polyline(kKnife, {k.X4, w.YW, k.X3 + w.wb, w.YK, k.X3, w.YK});
    }
};

struct WebbedNesting {
    double pairDY, pairDY2;
};

WebbedNesting MakeWebbedNesting(const Body& k, const Webbed& w, double Y1, bool postal, double u) {
    const double z1 = (k.X4 - k.X2) - w.R + w.R / kSqrt2;
    const double z2 = (w.YK - k.X2) + w.wb + z1;
    const double z3 = (w.YK - k.X2) + w.wb + (k.X1 + k.X2) / 2.0;
    WebbedNesting r{};
    r.pairDY = z2 + w.YS + k.W + w.R / kSqrt2;
    if (postal && Y1 + w.Ytop + u > r.pairDY) r.pairDY = Y1 + w.Ytop + u;
    r.pairDY2 = Y1 + w.Ytop + (postal ? u : 0.0);
    if (2.0 * z3 > r.pairDY2) r.pairDY2 = 2.0 * z3;
    return r;
}

// "ECMA A60.99.00.03 WebbedTuckCrashLockBase"
void WebbedTuckCrashLock(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, false);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const Webbed w = MakeWebbed(doc, k);
    const LockSeries locks = LidLocks(doc, k);
    const int lock = ResolveLock(p.Closing, locks, p.TFH, k.T, p.SL);
    const double Y1 = k.Y1, T = k.T;
    // Where the end walls are at least as high as they are wide each web folds down inside its
    // end wall: the lid's half ends a board short of the lid's front crease (the web's top edge a
    // board lower, its wall half half a board shorter) and each web is cut back two boards along
    // both creases at the back corner, as on the snap-lock base.
    const bool down = k.H >= k.W;
    Webbed cut = w;
    if (down) cut.YK -= T, cut.wq -= T / 2.0, cut.YW -= T;
    const double a = down ? 2.0 * T : 0.0;
    // There too the tuck is three boards narrower at each end than the lid: the end wall, the
    // glue flap at one end and the web's two halves stand inside the box's ends, and the tuck,
    // coming in at a slant as the lid closes, passes them.
    const double in = down ? 3.0 * T : 0.0;
    const WebbedEnd end{pen, k, cut, lock, locks, p.SL, p.TFH, p.TC, in};

    pen.Line(kCrease, k.X2, w.YS, k.X3, w.YS);
    if (lock == 1)
        DrawLockSlots(pen, w.YC, (k.X2 + k.X3) / 2.0, k.X2 + in, k.X3 - in, locks, p.SL, k.T);
    else
        pen.Line(kCrease, k.X2 + in, w.YC, k.X3 - in, w.YC);
    DrawLowerCrease(pen, k);
    pen.Line(kCrease, k.X1 + k.T, Y1, k.X2 - a, Y1);
    pen.Line(kCrease, k.X3 + a, Y1, k.X4, Y1);
    DrawFoldLines(pen, k);
    if (down) {
        pen.Line(kPerforation, k.X2 - cut.wq, Y1 + cut.wq, k.X2 - a / 2.0, Y1 + a / 2.0);
        pen.Line(kPerforation, k.X3 + cut.wq, Y1 + cut.wq, k.X3 + a / 2.0, Y1 + a / 2.0);
    } else {
        end.WebFolds();
    }
    DrawVerticalCreases(pen, k);
    if (down) {
        pen.Line(kCrease, k.X2, cut.YK, k.X2, Y1 + a);
        pen.Line(kCrease, k.X3, cut.YK, k.X3, Y1 + a);
        for (const double sx : {-1.0, 1.0}) {
            const double x = sx < 0 ? k.X2 : k.X3;
            pen.Polyline(kKnife, {x + sx * a, Y1, x, Y1 + a, x, Y1, x + sx * a, Y1});
        }
    } else {
        end.LidSideCreases();
    }
    DrawStandardGlueFlap(pen, k);
    end.ShoulderCuts();
    end.TuckTop();
    end.Shoulders();
    end.FrontEdge();
    pen.Polyline(kKnife, {k.X4, cut.YW, k.X4, Y1, k.X4, k.Y0});
    end.Webs();
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, w.YS, w.YC, w.Ytop});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 65, k);
    const WebbedNesting r = MakeWebbedNesting(k, w, Y1, lock == 1, MakeTongue(p.TFH, k.T).u);
    doc::NestingData n(doc);
    n.AltV1OffsetY = r.pairDY;
    n.AltV2OffsetX = k.X3 + k.GF;
    n.AltV2OffsetY = r.pairDY2;
}

// "ECMA A99.99.03.03 SameSideTuckWebbedShoulders": no crash-lock bottom; the webbed closure at
// both ends, both lids on panel 3, the lower end the mirror image of the upper one.
void SameSideWebbedTuck(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, false);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const Webbed w = MakeWebbed(doc, k);
    const double Y1 = k.H / 2.0, bevel = k.bevel;
    const LockSeries lidLocks = LidLocks(doc, k);
    const LockSeries bottomLocks = LockSeries::Over(p.BottomLocksL, p.LLL, k.L - 2.0 * p.SL);
    const int lidLock = ResolveLock(p.Closing, lidLocks, p.TFH, k.T, p.SL);
    const int bottomLock = ResolveLock(p.Closing, bottomLocks, p.TFH, k.T, p.SL);

    for (double x : {k.GF, k.X1, k.X2, k.X3}) pen.Line(kCrease, x, -Y1, x, Y1);
    for (double s : {1.0, -1.0}) {
        const Pen end = pen.Mirrored(1.0, s);
        end.Line(kCrease, k.X2, w.YK, k.X2, Y1);
        end.Line(kCrease, k.X3, w.YK, k.X3, Y1);
    }
    pen.Polyline(kKnife, {k.GF, -Y1, 0.0, -Y1 + bevel, 0.0, Y1 - bevel, k.GF, Y1});

    const Pen lower = pen.Mirrored(1.0, -1.0);
    // Both tucks go down behind panel 1, past the webs' wall halves under their lids: those are
    // cut back a board more from it, as a tuck end's dust flaps are, where their slanting edge
    // leaves room for it.
    const double back = k.W - k.T - w.wb > 2.0 * k.T ? k.T : 0.0;
    const WebbedEnd ends[] = {{lower, k, w, bottomLock, bottomLocks, p.SL, p.TFH, p.TC, 0.0, back},
                              {pen, k, w, lidLock, lidLocks, p.SL, p.TFH, p.TC, 0.0, back}};
    for (const WebbedEnd& end : ends) {
        end.Creases();
        end.WebFolds();
        end.ShoulderCuts();
        end.TuckTop();
        end.FrontEdge();
        end.Webs();
    }
    for (const WebbedEnd& end : ends) end.Shoulders();
    if (back > 0.0)
        pen.Line(kKnife, k.X4, Y1, k.X4, -Y1);
    else
        pen.Polyline(kKnife, {k.X4, w.YW, k.X4, Y1, k.X4, -Y1, k.X4, -w.YW});
    GlueFlapMarks(doc, k.GF, -Y1, Y1);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + k.L / 5.0, {-w.Ytop, -w.YC, -w.YS, w.YS, w.YC, w.Ytop});
    doc.AddBottomOverallDimensions();

    WriteTableResults(doc, 66);
    const WebbedNesting r = MakeWebbedNesting(k, w, Y1, lidLock == 1, MakeTongue(p.TFH, k.T).u);
    doc::NestingData n(doc);
    n.AltV1OffsetX = k.X4;
    n.AltV1OffsetY = r.pairDY;
    n.AltV1StepY = r.pairDY;
    n.AltV2OffsetX = k.X3 + k.GF;
    n.AltV2OffsetY = r.pairDY2;
    n.AltV2StepY = r.pairDY2;
    p.FoldedLength = k.X3 - k.X1;
}

}  // namespace

void RegisterCrashLockTopStyles(StyleRegistry& r) {
    r.Add(56, {"ECMA A60.20.00.04 TuckToFrontCrashLockBase v2", kContained}, &TuckToFrontEndLid);
    r.Add(57, {"ECMA A60.20.00.04 CarrierCrashLockBase", kContained}, &CarrierEndLid);
    r.Add(58, {"ECMA A60.20.00.04 DisplayOuterCrashLockBase", kContained}, &DisplayOuterEndLid);
    r.Add(59, {"ECMA A60.21.00.01", kContained}, &HangerHeaderFront);
    r.Add(60, {"ECMA A60.21.00.03", kContained}, &HangerHeaderBack);
    r.Add(61, {"ECMA A60.40.00.03 SideTuckCrashLockBase", kContained}, &SideTuckCrashLock);
    r.Add(62, {"ECMA A60.70.00.00", kContained}, &GableRidge);
    r.Add(63, {"ECMA A60.75.00.03", kExact}, &GableArchedHandle);
    r.Add(64, {"ECMA A60.75.00.03 v2", kExact}, &GableGripHandle);
    r.Add(65, {"ECMA A60.99.00.03 WebbedTuckCrashLockBase", kContained}, &WebbedTuckCrashLock);
    r.Add(66, {"ECMA A99.99.03.03 SameSideTuckWebbedShoulders", kContained}, &SameSideWebbedTuck);
}

}  // namespace models::ecma::crash
