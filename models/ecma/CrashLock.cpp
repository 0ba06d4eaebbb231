// The ECMA crash-lock bottom styles (48 to 66).
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

double Rad(double deg) {
    return deg * doc::kPi / 180.0;
}
double Deg(double rad) {
    return rad * 180.0 / doc::kPi;
}

// The shared body: glue flap 0..GF, panels L, W, L and a last W panel narrowed by T; the body
// from the lower crease Y0 (hinge of the crash-lock flaps) to the upper crease Y1.
struct Body {
    double GF, L, W, H, T;
    double X1, X2, X3, X4;
    double Y0, Y1;
    double bevel;  // glue-flap bevel GF x tan 15
    double d;      // slot inset
    double e;      // slot run
    double g;      // shoulder SL + 1
    double f;      // dust-flap run
    double h;      // depth of the L-panel bottom flaps
    double b;      // back-edge run
    double m;      // middle-flap run
    double O, DLCB;
};

// widthRule: narrow cartons (W up to 10) take the small slot inset whatever the board.
Body MakeBody(doc::CVeltranoDoc& doc, bool widthRule) {
    doc::ModelParams p(doc);
    Body k{};
    k.GF = p.GF;
    k.L = p.L;
    k.W = p.W;
    k.H = p.H;
    k.T = static_cast<double>(p.Thickness);
    k.X1 = k.GF + k.L;
    k.X2 = k.X1 + k.W;
    k.X3 = k.X2 + k.L;
    k.X4 = k.X3 + k.W - k.T;
    k.Y0 = -k.H / 2.0 - k.T;
    k.Y1 = k.H / 2.0;
    k.bevel = k.GF * kTan15;
    k.d = p.Thickness > 0.7f ? 4.0 : 3.0;
    if (widthRule && k.W <= 10.0) k.d = 2.0;
    k.e = k.T * 4.0;
    const double narrow = ((k.W - k.T) - 2.0 * k.d) / 2.0;
    if (narrow < k.e) k.e = narrow;
    k.g = p.SL + 1.0;
    k.f = kTan15 * (p.DH - k.g) + k.T + k.d;
    k.O = p.O;
    k.DLCB = p.DLCB;
    k.h = k.W / 2.0 + k.O;
    k.b = std::tan(Rad(p.BEA)) * (k.h - k.T);
    k.m = std::tan(Rad(p.MFA)) * (k.W / 2.0 - k.DLCB);
    return k;
}

// Lower body crease in four pieces (the L panels' pieces stop T short of their right crease).
void DrawLowerCrease(const Pen& pen, const Body& k) {
    pen.Line(kCrease, k.GF, k.Y0, k.X1 - k.T, k.Y0);
    pen.Line(kCrease, k.X1, k.Y0, k.X2, k.Y0);
    pen.Line(kCrease, k.X2, k.Y0, k.X3 - k.T, k.Y0);
    pen.Line(kCrease, k.X3, k.Y0, k.X4, k.Y0);
}

// The two 45-degree fold lines of the bottom.
void DrawFoldLines(const Pen& pen, const Body& k) {
    for (double c : {k.X1, k.X3})
        pen.Line(kPerforation, c - k.DLCB - k.T / 2.0, k.Y0 - k.DLCB - k.T / 2.0, c - k.W / 2.0,
                 k.Y0 - k.W / 2.0);
}

void DrawVerticalCreases(const Pen& pen, const Body& k) {
    for (double x : {k.GF, k.X1, k.X2, k.X3}) pen.Line(kCrease, x, k.Y0, x, k.Y1);
}

void DrawStandardGlueFlap(const Pen& pen, const Body& k) {
    pen.Polyline(kKnife,
                 {k.GF + k.T, k.Y0 - k.T, 0.0, k.Y0 + k.GF, 0.0, k.Y1 - k.bevel, k.GF, k.Y1});
}

// The automatic bottom: the L-panel flaps with their glue tabs and the W-panel flaps.
void DrawCrashLockBottom(const Pen& pen, const Body& k) {
    const double T = k.T, W2 = k.W / 2.0, Y0 = k.Y0, O = k.O, DL = k.DLCB;
    const double xm1 = (k.GF + k.X1) / 2.0, xm3 = (k.X2 + k.X3) / 2.0;
    if (k.L > k.W) {
        pen.Line(kKnife, xm1, Y0 - W2, k.X1 - W2, Y0 - W2);
        pen.Line(kKnife, xm3, Y0 - W2, k.X3 - W2, Y0 - W2);
    }
    auto outerEdge = [&](double a, double xm) {
        pen.Polyline(kKnife, {a + T, Y0 - T, a + T + k.b, Y0 - k.h, xm - O + k.d, Y0 - k.h, xm,
                              Y0 - W2 - k.d, xm, Y0 - W2});
    };
    outerEdge(k.GF, xm1);
    pen.Line(kKnife, k.X2, Y0, k.X2 + T, Y0 - T);
    outerEdge(k.X2, xm3);
    for (double c : {k.X1, k.X3})
        pen.Polyline(kKnife,
                     {c - W2, Y0 - W2, c - W2 + O, Y0 - k.h, c - 4.0 * T, Y0 - k.h, c - 4.0 * T,
                      Y0 - 2.0 * DL + 3.0 * T, c - DL - T, Y0 - DL, c - T, Y0, c, Y0});
    auto wFlap = [&](double c, double n) {
        pen.Polyline(kKnife,
                     {c, Y0, c + DL, Y0 - DL, c + DL + k.m, Y0 - W2, n - W2, Y0 - W2, n, Y0});
    };
    wFlap(k.X1, k.X2);
    wFlap(k.X3, k.X4);
}

// Glue marks of the bottom: on each W-panel flap the outline of the glue tab that lands on it,
// drawn PerfCut inside its edges. The corners are the crossings of the four mark lines; a side
// that shrinks to a point is simply absent.
void DrawBottomGlueMarks(doc::CVeltranoDoc& doc, const Body& k) {
    const GlueMarks g = GlueMarkSettings(doc);
    if (!g.on) return;
    const Pen pen(doc);
    const double p = g.cut, T = k.T, W2 = k.W / 2.0, Y0 = k.Y0, O = k.O;
    for (double c : {k.X1, k.X3}) {
        const double Sx = c + W2, Sy = Y0 - W2 + p * kSqrt2;
        const double Px = c + W2 + O - p, Py = Y0 - W2 + O + p * (kSqrt2 - 1.0);
        const double Rx = Px, Ry = Y0 - 4.0 * T - p;
        const double Qx = c + 4.0 * T + p * (1.0 + kSqrt2), Qy = Ry;
        pen.Line(g.kind, Sx, Sy, Qx, Qy);
        pen.Line(g.kind, Sx, Sy, Px, Py);
        pen.Line(g.kind, Px, Py, Rx, Ry);
        pen.Line(g.kind, Rx, Ry, Qx, Qy);
    }
}

// The mark inside the glue flap (45-degree lower edge, 15-degree upper edge), its sides PerfGap
// inside the flap's edges. When the flap leaves no room for a closed quadrilateral no mark is
// drawn.
void DrawGlueFlapMark(doc::CVeltranoDoc& doc, const Body& k) {
    const GlueMarks g = GlueMarkSettings(doc);
    if (!g.on) return;
    const double q = g.gap, GF = k.GF;
    const double l = q, r = GF - q;
    const double yLowL = k.Y0 + GF - q + q * kSqrt2;
    const double yUpL = k.Y1 - q - (GF - q) * kTan15;
    const double yUpR = k.Y1 - q - q * kTan15;
    const double yLowR = k.Y0 + q + q * kSqrt2;
    if (!AllFinite({l, r, yLowL, yUpL, yUpR, yLowR})) return;
    if (!(r > l) || !(yUpL > yLowL) || !(yUpR > yLowR)) return;
    const Pen pen(doc);
    pen.Line(g.kind, l, yLowL, l, yUpL);
    pen.Line(g.kind, r, yLowR, r, yUpR);
    pen.Line(g.kind, l, yLowL, r, yLowR);
    pen.Line(g.kind, l, yUpL, r, yUpR);
}

void DrawWidthChain(const Pen& pen, const Body& k) {
    pen.DimensionChainX(-k.H / 2.0 + k.H / 5.0, {0.0, k.GF, k.X1, k.X2, k.X3, k.X4});
}

// The results every crash-lock style writes after its overall dimensions.
void WriteCommonResults(doc::CVeltranoDoc& doc, int style, const Body& k) {
    WriteTableResults(doc, style);
    doc::ModelParams p(doc);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV1OffsetX = k.X4;
    n.AltV1StepY = -2.0 * die.minY;
    n.AltV2StepY = -2.0 * die.minY;
    p.FoldedLength = k.X3 - k.X1;
    p.FoldedWidth = die.maxY - k.Y0;
}

void RaiseFlatWidthToBottom(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    const double below = k.Y0 - BottomDieBox(doc).minY;
    if (below > p.FoldedWidth) p.FoldedWidth = below;
}

// PairNextDY2 of the styles whose square cartons nest closer.
void WriteSquareNextDY2(doc::CVeltranoDoc& doc, const Body& k) {
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV2StepY = k.W == k.L ? (-die.minY - k.Y0) + k.W / 2.0 : -2.0 * die.minY;
}

// ---------------------------------------------------------------------------------------------
// Postal locks on a tuck crease or a flap hinge at y: trapezoid slots between creases from
// `from` to `to`.
void DrawLockSlots(const Pen& pen, double y, double xm, double from, double to,
                   const LockSeries& locks, double SL, double T) {
    const double l = locks.P;
    pen.Line(kCrease, from, y, locks.Start(xm, 0) - 2.0 * T, y);
    pen.Line(kCrease, locks.Start(xm, locks.n - 1) + l + 2.0 * T, y, to, y);
    const double yIn = y + T + 0.5;
    for (int j = 0; j < locks.n; ++j) {
        const double s = locks.Start(xm, j);
        pen.Line(kKnife, s - 2.0 * T, y, s + SL - 4.0 * T, y);
        pen.Line(kKnife, s + SL, yIn, s + SL - 4.0 * T, y);
        pen.Line(kKnife, s + SL, yIn, s + l - SL, yIn);
        pen.Line(kKnife, s + l - SL, yIn, s + l - SL + 4.0 * T, y);
        pen.Line(kKnife, s + l + 2.0 * T, y, s + l - SL + 4.0 * T, y);
    }
    for (int j = 0; j + 1 < locks.n; ++j)
        pen.Line(kCrease, locks.Start(xm, j) + l + 2.0 * T, y, locks.Start(xm, j + 1) - 2.0 * T, y);
}

// The tongue geometry: shoulders of radius TFH + 1, the tongue u above its base line.
struct Tongue {
    double R, u, k, a;
};

Tongue MakeTongue(double TFH, double T) {
    Tongue t{};
    t.R = TFH + 1.0;
    t.u = TFH - 3.0 - T - 0.5;
    t.k = t.R - std::sqrt(t.R * t.R - t.u * t.u);
    t.a = Deg(std::asin(t.u / t.R));
    return t;
}

// One tongue's own lines on the edge at y (the edge pieces between tongues are the caller's).
void DrawTongue(const Pen& pen, double y, double s, double l, const Tongue& t, double SL,
                double T) {
    pen.Arc(kKnife, s + t.R, y, t.R, 180.0 - t.a, 180.0);
    pen.Line(kKnife, s + t.k, y + t.u, s + l - t.k, y + t.u);
    pen.Arc(kKnife, s + l - t.R, y, t.R, 0.0, t.a);
    pen.Line(kKnife, s + SL, y - 3.0 * T - 0.5, s + SL, y);
    pen.Line(kKnife, s + l - SL, y - 3.0 * T - 0.5, s + l - SL, y);
    pen.Line(kCrease, s + SL, y - T - 0.5, s + l - SL, y - T - 0.5);
}

// The edge at y from `from` to `to` broken by the tongues: knives up to the first tongue's slit
// and from the last one on, the tongues, then the knives between the tongues.
void DrawTongueEdge(const Pen& pen, double y, double xm, double from, double to,
                    const LockSeries& locks, const Tongue& t, double SL, double T) {
    const double l = locks.P;
    pen.Line(kKnife, from, y, locks.Start(xm, 0) + SL, y);
    pen.Line(kKnife, locks.Start(xm, locks.n - 1) + l - SL, y, to, y);
    for (int j = 0; j < locks.n; ++j) DrawTongue(pen, y, locks.Start(xm, j), l, t, SL, T);
    for (int j = 0; j + 1 < locks.n; ++j)
        pen.Line(kKnife, locks.Start(xm, j) + l - SL, y, locks.Start(xm, j + 1) + SL, y);
}

LockSeries LidLocks(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    return LockSeries::Over(p.LidLocksL, p.LidLLL, k.L - 2.0 * p.SL);
}

// ---------------------------------------------------------------------------------------------
// "ECMA A60.01.00.00 OpenEndCrashLockBase": a crash-lock bottom under an open tube.
void OpenEndCrashLock(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, false);
    const Pen pen(doc);
    DrawLowerCrease(pen, k);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);
    pen.Line(kKnife, k.GF, k.Y1, k.X4, k.Y1);
    pen.Line(kKnife, k.X4, k.Y1, k.X4, k.Y0);
    DrawCrashLockBottom(pen, k);
    DrawBottomGlueMarks(doc, k);
    DrawGlueFlapMark(doc, k);
    DrawWidthChain(pen, k);
    const double xd = k.X2 + k.L / 5.0;
    pen.Dimension(xd, k.Y0, xd, k.Y1);
    pen.Dimension(xd, k.Y0 - k.h, xd, k.Y0);
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 48, k);
    RaiseFlatWidthToBottom(doc, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV1OffsetY = 2.0 * k.Y1;
    n.AltV2OffsetX = 2.0 * k.X2;
    n.AltV2OffsetY = 2.0 * die.maxY;
    WriteSquareNextDY2(doc, k);
}

// "ECMA A60.10.00.03 SquareFlapSkilletCrashLockBase": square closing flaps on the L panels,
// short dust flaps on the W panels, an optional postal lock between the closing flaps.
void SquareFlapCrashLock(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, false);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const double T = k.T, SL = p.SL, Y1 = k.Y1;
    const double YS = Y1 + p.SC;
    const double YF = YS + k.W - 2.0 * T;
    double YD = Trunc(k.L / 3.0 + Y1);
    if (YD > YF) YD = YF;
    const double t = T * kTan15;
    const LockSeries locks = LidLocks(doc, k);
    // A count that gives no usable series draws the flaps without locks.
    const bool postal = p.Closing == 1 && locks.Usable();
    const double xm1 = (k.GF + k.X1) / 2.0, xm3 = (k.X2 + k.X3) / 2.0;

    if (postal)
        DrawLockSlots(pen, YS, xm1, k.GF + T, k.X1 - T, locks, SL, T);
    else
        pen.Line(kCrease, k.GF + T, YS, k.X1 - T, YS);
    pen.Line(kCrease, k.X2 + T, YS, k.X3 - T, YS);
    pen.Line(kCrease, k.X1, Y1, k.X2, Y1);
    pen.Line(kCrease, k.X3, Y1, k.X4, Y1);
    DrawLowerCrease(pen, k);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    pen.Polyline(kKnife,
                 {k.GF + T, k.Y0 - T, 0.0, k.Y0 + k.GF, 0.0, Y1 - k.bevel, k.GF + T, Y1 + t});
    pen.Polyline(kKnife, {k.GF + T, Y1 + t, k.GF + T, YF, k.X1 - T, YF, k.X1 - T, Y1, k.X1, Y1});
    pen.Line(kKnife, k.X2, Y1, k.X2 + T, Y1);
    if (!postal) {
        pen.Polyline(kKnife, {k.X2 + T, Y1, k.X2 + T, YF, k.X3 - T, YF, k.X3 - T, Y1});
    } else {
        const double yb = YS + k.W;
        const Tongue tg = MakeTongue(p.TFH, T);
        pen.Line(kKnife, k.X2 + T, Y1, k.X2 + T, yb);
        DrawTongueEdge(pen, yb, xm3, k.X2 + T, k.X3 - T, locks, tg, SL, T);
        pen.Line(kKnife, k.X3 - T, yb, k.X3 - T, Y1);
    }
    pen.Line(kKnife, k.X3 - T, Y1, k.X3, Y1);
    const double d = k.d;
    pen.Polyline(kKnife, {k.X1, Y1, k.X1 + d, Y1 + d, k.X1 + d, YD, k.X2 - d, YD, k.X2 - d, Y1 + d,
                          k.X2, Y1});
    pen.Polyline(kKnife, {k.X3, Y1, k.X3 + d, Y1 + d, k.X3 + d, YD, k.X4, YD, k.X4, Y1});
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    DrawCrashLockBottom(pen, k);

    const GlueMarks g = GlueMarkSettings(doc);
    if (g.on) {
        const double c = g.cut;
        auto rect = [&](double x1, double y1, double x2, double y2) {
            if (!AllFinite({x1, y1, x2, y2}) || !(x1 < x2) || !(y1 < y2)) return;
            pen.Line(g.kind, x1, y1, x2, y1);
            pen.Line(g.kind, x1, y1, x1, y2);
            pen.Line(g.kind, x1, y2, x2, y2);
            pen.Line(g.kind, x2, y1, x2, y2);
        };
        rect(k.X1 + d + c, Y1 + c, k.X2 - d - c, YD - c);
        rect(k.X3 + d + c, Y1 + c, k.X4 - c, YD - c);
    }
    DrawBottomGlueMarks(doc, k);
    DrawGlueFlapMark(doc, k);
    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, YS, YF});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 49, k);
    RaiseFlatWidthToBottom(doc, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV1OffsetY = postal ? YF + die.maxY : 2.0 * die.maxY;
    n.AltV2OffsetX = 2.0 * k.X2;
    if (k.W == k.L)
        n.AltV2OffsetY = YD + die.maxY;
    else
        n.AltV2OffsetY = postal ? YF + die.maxY : 2.0 * die.maxY;
    WriteSquareNextDY2(doc, k);
}

// ---------------------------------------------------------------------------------------------
// The tuck-to-back lids: the lid hinges on panel 3 and tucks into panel 1.

// The front panel's top edge: plain, with a thumb cut, or (tongues) broken by postal-lock
// tongues that reach down into the panel.
void DrawFrontTopEdge(const Pen& pen, const Body& k, int lock, double TC, double SL, double TFH,
                      const LockSeries& locks) {
    const double Y1 = k.Y1, T = k.T, xf = (k.GF + k.X1) / 2.0;
    if (lock == 2) {
        pen.Line(kKnife, k.GF, Y1, xf - TC, Y1);
        pen.Arc(kKnife, xf, Y1, TC, 180.0, 0.0);
        pen.Line(kKnife, xf + TC, Y1, k.X1 + T, Y1);
        return;
    }
    if (lock != 1) {
        pen.Line(kKnife, k.X1 + T, Y1, k.GF, Y1);
        return;
    }
    const Tongue tg = MakeTongue(TFH, T);
    const double l = locks.P;
    pen.Line(kKnife, k.GF, Y1, locks.Start(xf, 0) + SL, Y1);
    pen.Line(kKnife, locks.Start(xf, locks.n - 1) + l - SL, Y1, k.X1 + T, Y1);
    for (int j = 0; j < locks.n; ++j) {
        const double s = locks.Start(xf, j);
        pen.Line(kKnife, s, Y1 - TFH, s, Y1);
        pen.Line(kKnife, s + tg.k, Y1 + tg.u, s + l - tg.k, Y1 + tg.u);
        pen.Line(kKnife, s + l, Y1 - TFH, s + l, Y1);
        pen.Arc(kKnife, s + tg.R, Y1, tg.R, 180.0 - tg.a, 180.0);
        pen.Arc(kKnife, s + l - tg.R, Y1, tg.R, 0.0, tg.a);
        pen.Line(kKnife, s + SL, Y1 - 3.0 * T - 0.5, s + SL, Y1);
        pen.Line(kKnife, s + l - SL, Y1 - 3.0 * T - 0.5, s + l - SL, Y1);
        pen.Line(kCrease, s, Y1 - TFH, s + l, Y1 - TFH);
        pen.Line(kCrease, s + SL, Y1 - T - 0.5, s + l - SL, Y1 - T - 0.5);
    }
    for (int j = 0; j + 1 < locks.n; ++j)
        pen.Line(kKnife, locks.Start(xf, j) + l - SL, Y1, locks.Start(xf, j + 1) + SL, Y1);
}

// The dust flaps of panels 2 and 4; with the slot each opens by a 45-degree corner at the lid.
void DrawTuckDustFlaps(const Pen& pen, const Body& k, bool slot, double YD) {
    const double Y1 = k.Y1, T = k.T, d = k.d, e = k.e, f = k.f, g = k.g;
    if (slot) {
        pen.Polyline(kKnife, {k.X2, Y1, k.X2 - d, Y1 + d, k.X2 - d - e, YD, k.X1 + f, YD,
                              k.X1 + T + d, Y1 + g, k.X1 + T, Y1 + g - d});
        pen.Polyline(kKnife, {k.X3, Y1, k.X3 + d, Y1 + d, k.X3 + d + e, YD, k.X4 - f + T, YD,
                              k.X4 - d, Y1 + g, k.X4, Y1 + g - d});
    } else {
        pen.Polyline(kKnife, {k.X2, YD, k.X1 + f, YD, k.X1 + T + d, Y1 + g, k.X1 + T, Y1 + g - d});
        pen.Polyline(kKnife, {k.X3, YD, k.X4 - f + T, YD, k.X4 - d, Y1 + g, k.X4, Y1 + g - d});
    }
}

// cosmetics: the v3 lid (radius-TFH shoulders, creases instead of slits, no postal lock).
void TuckToBackCrashLock(doc::CVeltranoDoc& doc, bool cosmetics, int style) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const double T = k.T, SL = p.SL, TFH = p.TFH, W = k.W, Y1 = k.Y1;
    const double YS = Y1 + p.SC;
    const double YD = Y1 + p.DH;
    const double Ytop = YS + W - T - 0.5 + TFH;
    const double YT = YS + W - T - 0.5;  // tuck crease of the slit lid
    const double YC = YS + W - T;        // tuck crease of the cosmetics lid
    const bool slot = p.InnerFlapSlot != 0;
    const LockSeries locks = LidLocks(doc, k);
    int lock = p.Closing;
    // The cosmetics lid has no postal lock; a count that gives no usable series draws none.
    if (lock == 1 && (cosmetics || !locks.Usable())) lock = 0;
    const double xm3 = (k.X2 + k.X3) / 2.0;

    pen.Line(kCrease, k.X2, YS, k.X3, YS);
    if (cosmetics)
        pen.Line(kCrease, k.X2, YC, k.X3, YC);
    else if (lock == 1)
        DrawLockSlots(pen, YT, xm3, k.X2 + SL, k.X3 - SL, locks, SL, T);
    else
        pen.Line(kCrease, k.X2 + SL, YT, k.X3 - SL, YT);

    DrawLowerCrease(pen, k);
    pen.Line(kCrease, k.X1 + T, Y1, k.X2, Y1);
    pen.Line(kCrease, k.X3, Y1, k.X4, Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);

    if (cosmetics) {
        const double ys = YC + 3.0 * T;
        const double side = (slot || ys > YD) ? ys : YD;
        pen.Line(kKnife, k.X2, Y1, k.X2, side);
        pen.Line(kCrease, k.X2, ys, k.X2 + SL, ys);
        pen.Line(kKnife, k.X3, Y1, k.X3, side);
        pen.Line(kCrease, k.X3, ys, k.X3 - SL, ys);
        const double v = TFH - 0.5 - 3.0 * T;
        const double k3 = TFH - std::sqrt(TFH * TFH - v * v);
        const double a3 = Deg(std::asin(v / TFH));
        pen.Line(kKnife, k.X2 + k3, Ytop, k.X3 - k3, Ytop);
        pen.Arc(kKnife, k.X2 + TFH, ys, TFH, 180.0 - a3, 180.0);
        pen.Arc(kKnife, k.X3 - TFH, ys, TFH, 0.0, a3);
    } else {
        const double yw = YS + W;
        const double side = (slot || yw > YD) ? yw : YD;
        pen.Line(kKnife, k.X2, Y1, k.X2, side);
        pen.Line(kKnife, k.X2, yw, k.X2 + SL, yw);
        pen.Line(kKnife, k.X2 + SL, yw, k.X2 + SL, YT - 2.0 * T);
        pen.Line(kKnife, k.X3, Y1, k.X3, side);
        pen.Line(kKnife, k.X3, yw, k.X3 - SL, yw);
        pen.Line(kKnife, k.X3 - SL, yw, k.X3 - SL, YT - 2.0 * T);
        const double R = TFH + 1.0;
        const double v = TFH - T - 0.5;
        const double k1 = T + R - std::sqrt(R * R - v * v);
        const double a1 = Deg(std::asin(v / R));
        pen.Line(kKnife, k.X2 + k1, Ytop, k.X3 - k1, Ytop);
        pen.Arc(kKnife, k.X2 + T + R, yw, R, 180.0 - a1, 180.0);
        pen.Arc(kKnife, k.X3 - T - R, yw, R, 0.0, a1);
    }

    pen.Line(kKnife, k.X1 + T, Y1 + k.g - k.d, k.X1 + T, Y1);
    DrawFrontTopEdge(pen, k, lock, p.TC, SL, TFH, locks);
    pen.Line(kKnife, k.X4, Y1 + k.g - k.d, k.X4, Y1);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    DrawTuckDustFlaps(pen, k, slot, YD);
    DrawCrashLockBottom(pen, k);
    DrawBottomGlueMarks(doc, k);
    DrawGlueFlapMark(doc, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(k.X2 + k.L / 5.0, {k.Y0 - k.h, k.Y0, YS, cosmetics ? YC : YT, Ytop});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, style, k);
    doc::NestingData n(doc);
    n.AltV1OffsetY = Ytop + YD;
    n.AltV2OffsetX = k.X3 + k.GF;
    double dy2 = Ytop + Y1;
    if (lock == 1) dy2 += MakeTongue(TFH, T).u;
    if (2.0 * YD > dy2) dy2 = 2.0 * YD;
    n.AltV2OffsetY = dy2;
}

// "ECMA A60.20.00.03 v3 Cosmetics"
void TuckToBackCosmetics(doc::CVeltranoDoc& doc) {
    TuckToBackCrashLock(doc, true, 54);
}
// "ECMA A60.20.00.03 TuckToBackCrashLockBase"
void TuckToBackSlit(doc::CVeltranoDoc& doc) {
    TuckToBackCrashLock(doc, false, 55);
}

}  // namespace

void RegisterCrashLockStyles(StyleRegistry& r) {
    r.Add(48, &OpenEndCrashLock);
    r.Add(49, &SquareFlapCrashLock);
    r.Add(54, &TuckToBackCosmetics);
    r.Add(55, &TuckToBackSlit);
}

}  // namespace models::ecma
