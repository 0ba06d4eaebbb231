// The ECMA crash-lock bottom styles (48 to 66).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/CrashLockBody.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma::crash {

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
    k.bevel = k.GF * kTan15Rounded7;
    k.d = p.Thickness > 0.7f ? 4.0 : 3.0;
    if (widthRule && k.W <= 10.0) k.d = 2.0;
    k.e = k.T * 4.0;
    const double narrow = ((k.W - k.T) - 2.0 * k.d) / 2.0;
    if (narrow < k.e) k.e = narrow;
    k.g = p.SL + 1.0;
    k.f = kTan15Rounded7 * (p.DH - k.g) + k.T + k.d;
    k.O = p.O;
    k.DLCB = p.DLCB;
    k.h = k.W / 2.0 + k.O;
    k.b = std::tan(Rad(p.BEA)) * (k.h - k.T);
    k.m = std::tan(Rad(p.MFA)) * (k.W / 2.0 - k.DLCB);
    return k;
}

void DrawLowerCrease(const Pen& pen, const Body& k, bool patternB) {
    // Either pattern stops at X1 - T, where the glue tab's end knife runs along the crease line.
    if (patternB) {
        pen.Line(kCrease, k.GF, k.Y0, k.X1 - k.T, k.Y0);
        pen.Line(kCrease, k.X1 + k.T, k.Y0, k.X2, k.Y0);
        pen.Line(kCrease, k.X2 + k.T, k.Y0, k.X3 - k.T, k.Y0);
    } else {
        pen.Line(kCrease, k.GF, k.Y0, k.X1 - k.T, k.Y0);
        pen.Line(kCrease, k.X1, k.Y0, k.X2, k.Y0);
        pen.Line(kCrease, k.X2, k.Y0, k.X3 - k.T, k.Y0);
    }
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
    // A body too low for the flap's free edge: the 45-degree chamfer (y = Y0 + GF - x) and the
    // 15-degree bevel (y = Y1 - bevel + x tan 15) meet where they cross, so the outline does not
    // cross itself.
    if (k.Y0 + k.GF > k.Y1 - k.bevel && k.GF > 0.0) {
        const double x = (k.Y0 + k.GF - k.Y1 + k.bevel) / (1.0 + k.bevel / k.GF);
        pen.Polyline(kKnife, {k.GF + k.T, k.Y0 - k.T, x, k.Y0 + k.GF - x, k.GF, k.Y1});
        return;
    }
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
    // The step at the flap's middle rises d at 45 degrees, at most the overlap O the flap
    // reaches below W/2 (a narrow carton's O is below d): a larger step would turn down and
    // cross the flap's own edges.
    const double step = std::min(k.d, O);
    auto outerEdge = [&](double a, double xm) {
        pen.Polyline(kKnife, {a + T, Y0 - T, a + T + k.b, Y0 - k.h, xm - O + step, Y0 - k.h, xm,
                              Y0 - W2 - step, xm, Y0 - W2});
    };
    outerEdge(k.GF, xm1);
    pen.Line(kKnife, k.X2, Y0, k.X2 + T, Y0 - T);
    outerEdge(k.X2, xm3);
    // The glue tab's side stands 4T from the crease, or where its 45-degree edge ends when the
    // flap is too narrow for that (W/2 - O below 4T), so its lower edge does not turn back. It
    // rises to 2 DLCB - 3T below the crease; a side moved out that far rises at most to the dog
    // leg's corner DLCB below the crease, so the edge does not turn down across itself.
    const bool narrowTab = W2 - O < 4.0 * T;
    const double side = narrowTab ? W2 - O : 4.0 * T;
    const double top = narrowTab && 2.0 * DL - 3.0 * T < DL ? Y0 - DL : Y0 - 2.0 * DL + 3.0 * T;
    for (double c : {k.X1, k.X3})
        pen.Polyline(kKnife, {c - W2, Y0 - W2, c - W2 + O, Y0 - k.h, c - side, Y0 - k.h, c - side,
                              top, c - DL - T, Y0 - DL, c - T, Y0, c, Y0});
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
    const double yUpL = k.Y1 - q - (GF - q) * kTan15Rounded7;
    const double yUpR = k.Y1 - q - q * kTan15Rounded7;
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

void WriteSquareNextDY2(doc::CVeltranoDoc& doc, const Body& k) {
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV2StepY = k.W == k.L ? (-die.minY - k.Y0) + k.W / 2.0 : -2.0 * die.minY;
}

// ---------------------------------------------------------------------------------------------
// Postal locks and lids

Tongue MakeTongue(double TFH, double T) {
    Tongue t{};
    t.R = TFH + 1.0;
    t.u = TFH - 3.0 - T - 0.5;
    const RoundedCorner c = CornerOf(t.u, t.R);
    t.k = c.inset;
    t.a = c.angle;
    // A tongue whose top would lie below its base (a flap hardly higher than its slits)
    // cannot be cut.
    t.drawable = c.drawable && t.u > 0.0;
    return t;
}

int ResolveLock(int stored, const LockSeries& locks, double TFH, double T, double SL,
                bool postalAllowed) {
    if (stored == 2) return 2;
    if (stored != 1 || !postalAllowed) return 0;
    // Slits that meet or pass each other inside a lock (a narrow panel's short lock) would cut
    // across the slot and the tongue.
    // The same for a tongue too short for its two rounded shoulders.
    const Tongue tongue = MakeTongue(TFH, T);
    return locks.Usable() && locks.P > 2.0 * SL && tongue.Drawable() && locks.P > 2.0 * tongue.k
               ? 1
               : 0;
}

void DrawLockSlots(const Pen& pen, double y, double xm, double from, double to,
                   const LockSeries& locks, double SL, double T) {
    SlottedCrease(PenSink(pen), locks, xm, y, y + T + 0.5, from, to, SL, T);
}

void DrawLockedEdge(const Pen& pen, double y, double xl, double xr, double xm, int lock, double TC,
                    double SL, double TFH, const LockSeries& locks, double T) {
    if (lock == 2) {
        const double r = TC > 0.0 ? TC : 0.0;
        pen.Line(kKnife, xl, y, xm - r, y);
        pen.Arc(kKnife, xm, y, r, 180.0, 0.0);
        pen.Line(kKnife, xm + r, y, xr, y);
        return;
    }
    if (lock != 1) {
        pen.Line(kKnife, xl, y, xr, y);
        return;
    }
    const Tongue tg = MakeTongue(TFH, T);
    const double l = locks.P;
    pen.Line(kKnife, xl, y, locks.Start(xm, 0) + SL, y);
    pen.Line(kKnife, locks.Start(xm, locks.n - 1) + l - SL, y, xr, y);
    for (int j = 0; j < locks.n; ++j) {
        const double s = locks.Start(xm, j);
        pen.Line(kKnife, s, y - TFH, s, y);
        pen.Line(kKnife, s + tg.k, y + tg.u, s + l - tg.k, y + tg.u);
        pen.Line(kKnife, s + l, y - TFH, s + l, y);
        pen.Arc(kKnife, s + tg.R, y, tg.R, 180.0 - tg.a, 180.0);
        pen.Arc(kKnife, s + l - tg.R, y, tg.R, 0.0, tg.a);
        pen.Line(kKnife, s + SL, y - 3.0 * T - 0.5, s + SL, y);
        pen.Line(kKnife, s + l - SL, y - 3.0 * T - 0.5, s + l - SL, y);
        pen.Line(kCrease, s, y - TFH, s + l, y - TFH);
        pen.Line(kCrease, s + SL, y - T - 0.5, s + l - SL, y - T - 0.5);
    }
    for (int j = 0; j + 1 < locks.n; ++j)
        pen.Line(kKnife, locks.Start(xm, j) + l - SL, y, locks.Start(xm, j + 1) + SL, y);
}

void DrawSlitTuckFlap(const Pen& pen, double xa, double xb, double yBase, double Ytop, double TFH,
                      double T) {
    const double R = TFH + 1.0;
    const RoundedCorner c = CornerOf(TFH - T - 0.5, R);
    if (c.drawable) {
        const double k1 = T + c.inset;
        pen.Line(kKnife, xa + k1, Ytop, xb - k1, Ytop);
        pen.Arc(kKnife, xa + T + R, yBase, R, 180.0 - c.angle, 180.0);
        pen.Arc(kKnife, xb - T - R, yBase, R, 0.0, c.angle);
    } else {
        pen.Polyline(kKnife, {xa + T, yBase, xa + T, Ytop, xb - T, Ytop, xb - T, yBase});
    }
}

void DrawCosmeticTuckFlap(const Pen& pen, double xa, double xb, double ys, double Ytop, double TFH,
                          double T) {
    RoundedFlapEnd(pen, CornerOf(TFH - 0.5 - 3.0 * T, TFH), xa, xb, ys, Ytop, TFH);
}

void DrawSlit(const Pen& pen, double x, double xs, double yw, double yEnd) {
    pen.Line(kKnife, x, yw, xs, yw);
    pen.Line(kKnife, xs, yw, xs, yEnd);
}

double LidSideTop(double slitLevel, double YD, bool slot) {
    return (slot || slitLevel > YD) ? slitLevel : YD;
}

void DrawDustFlap(const Pen& pen, const Body& k, double lidX, double outX, double sigma, bool slot,
                  bool freeEdge, double YD) {
    const double Y1 = k.Y1, d = k.d, e = k.e, g = k.g;
    const double xTop = outX + sigma * (k.f - k.T);
    if (slot) {
        const double xs = lidX - sigma * (d + e);
        if (sigma * (xs - xTop) < 0.0) {
            // A flap too narrow for its top edge (a narrow carton on thick board): the slot's
            // slant and the 15-degree taper meet where they cross, below YD.
            const double ax = lidX - sigma * d, ay = Y1 + d, bx = outX + sigma * d, by = Y1 + g;
            const double ux = xs - ax, uy = YD - ay, vx = xTop - bx, vy = YD - by;
            const double t = ((bx - ax) * vy - (by - ay) * vx) / (ux * vy - uy * vx);
            const double cx = ax + t * ux, cy = ay + t * uy;
            // Where they meet at the taper's very foot, the slant runs on to it: no piece of
            // (all but) zero length between the two.
            if (std::hypot(cx - bx, cy - by) < 1e-6)
                pen.Polyline(kKnife, {lidX, Y1, ax, ay, bx, by, outX, Y1 + g - d});
            else
                pen.Polyline(kKnife, {lidX, Y1, ax, ay, cx, cy, bx, by, outX, Y1 + g - d});
            return;
        }
        pen.Polyline(kKnife, {lidX, Y1, lidX - sigma * d, Y1 + d, xs, YD, xTop, YD,
                              outX + sigma * d, Y1 + g, outX, Y1 + g - d});
        return;
    }
    if (freeEdge) pen.Line(kKnife, lidX, Y1, lidX, YD);
    pen.Polyline(kKnife, {lidX, YD, xTop, YD, outX + sigma * d, Y1 + g, outX, Y1 + g - d});
}

void DrawCarrierHandle(const Pen& pen, double s, double q, double L2, double YH, double YHt,
                       double rc) {
    const double xa = s + q, xb = s + q + L2, yc = YHt - rc;
    if (!HandleRounded(YH, yc, L2, rc)) {
        SquareHandle(pen, xa, YH, L2, YHt);
        return;
    }
    pen.Line(kKnife, xa, YH, xa, yc);
    pen.Line(kKnife, xb, YH, xb, yc);
    pen.Arc(kKnife, xa + rc, yc, rc, 90.0, 180.0);
    pen.Line(kKnife, xa + rc, YHt, xb - rc, YHt);
    pen.Arc(kKnife, xb - rc, yc, rc, 0.0, 90.0);
    if (!HandHoleFits(YH, yc)) return;
    pen.Line(kKnife, xa + rc, yc + 10.0, xb - rc, yc + 10.0);
    pen.Line(kKnife, xa + rc, yc - 10.0, xb - rc, yc - 10.0);
    pen.Arc(kKnife, xa + rc, yc, 10.0, 90.0, 270.0);
    pen.Arc(kKnife, xb - rc, yc, 10.0, 270.0, 90.0);
}

double CarrierCornerRadius(double W2) {
    return W2 >= 55.0 ? 30.0 : 25.0;
}

double CarrierSlotWidth(double T) {
    return 2.0 * T > 3.0 ? 2.0 * T : 3.0;
}

void DrawKnifeRectangle(const Pen& pen, double x1, double y1, double x2, double y2) {
    pen.Line(kKnife, x1, y1, x2, y1);
    pen.Line(kKnife, x1, y2, x2, y2);
    pen.Line(kKnife, x1, y1, x1, y2);
    pen.Line(kKnife, x2, y1, x2, y2);
}

DisplayRadii MakeDisplayRadii(double H, double W, double T, double W1, double L2, double W2,
                              double windowPanel) {
    DisplayRadii r{};
    r.rr = 10.0;
    if (10.0 + 2.0 > H) r.rr = H - 2.0;
    if (W - 2.0 * T < 2.0 * r.rr + 2.0) r.rr = ((W - 2.0 * T) - 2.0) / 2.0;
    r.rr = Trunc(r.rr);
    r.rw = 10.0;
    if (10.0 + 2.0 > W2) r.rw = W2 - 2.0;
    if (2.0 * r.rw + 2.0 > L2) r.rw = (L2 - 2.0) / 2.0;
    r.rw = Trunc(r.rw);
    r.rv = W1 / 2.0;
    if (H - W1 < 2.0 * r.rv + 2.0) r.rv = ((H - W1) - 2.0) / 2.0;
    if (windowPanel - 2.0 * W1 < 2.0 * r.rv + 2.0) r.rv = ((windowPanel - 2.0 * W1) - 2.0) / 2.0;
    r.rv = Trunc(r.rv);
    return r;
}

LockSeries LidLocks(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    return LockSeries::Over(p.LidLocksL, p.LidLLL, k.L - 2.0 * p.SL);
}

}  // namespace models::ecma::crash

namespace models::ecma {

namespace {

using namespace crash;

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
    const double t = T * kTan15Rounded7;
    const LockSeries locks = LidLocks(doc, k);
    // A count that gives no usable series, or tongues without an angle, draw the flaps without
    // locks.
    const bool postal = ResolveLock(p.Closing, locks, p.TFH, T, SL) == 1;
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
    // The glue flap runs its bevel on to the closing flap's side. On a body too low for its
    // free edge the chamfer and the bevel meet where they cross, as on the standard flap.
    if (k.Y0 + k.GF > Y1 - k.bevel && k.GF > 0.0) {
        const double x = (k.Y0 + k.GF - Y1 + k.bevel) / (1.0 + k.bevel / k.GF);
        pen.Polyline(kKnife, {k.GF + T, k.Y0 - T, x, k.Y0 + k.GF - x, k.GF + T, Y1 + t});
    } else {
        pen.Polyline(kKnife,
                     {k.GF + T, k.Y0 - T, 0.0, k.Y0 + k.GF, 0.0, Y1 - k.bevel, k.GF + T, Y1 + t});
    }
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
    const int lock = ResolveLock(p.Closing, locks, TFH, T, SL, !cosmetics);
    const double xm3 = (k.X2 + k.X3) / 2.0;
    // The dust flaps' ends stand two boards off the front's creases (panel 4's free edge, a
    // board short of panel 1's crease, a board more), so that the tuck coming down behind the
    // front at a slant passes in, and a board off the lid's panel, into which the tuck passing
    // pushes them back; a flap too narrow to keep its slot's corner and its taper's apart so is
    // drawn as before.
    const bool roomy = W - 3.0 * T >= 2.0 * k.d + k.f;
    const double far = roomy ? 2.0 * T : T, lid = roomy ? T : 0.0;

    pen.Line(kCrease, k.X2, YS, k.X3, YS);
    if (cosmetics)
        pen.Line(kCrease, k.X2, YC, k.X3, YC);
    else if (lock == 1)
        DrawLockSlots(pen, YT, xm3, k.X2 + SL, k.X3 - SL, locks, SL, T);
    else
        pen.Line(kCrease, k.X2 + SL, YT, k.X3 - SL, YT);

    DrawLowerCrease(pen, k);
    pen.Line(kCrease, k.X1 + far, Y1, k.X2 - lid, Y1);
    pen.Line(kCrease, k.X3 + lid, Y1, k.X4 + T - far, Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);

    if (cosmetics) {
        const double ys = YC + 3.0 * T;
        const double side = LidSideTop(ys, YD, slot);
        pen.Line(kKnife, k.X2, Y1, k.X2, side);
        pen.Line(kCrease, k.X2, ys, k.X2 + SL, ys);
        pen.Line(kKnife, k.X3, Y1, k.X3, side);
        pen.Line(kCrease, k.X3, ys, k.X3 - SL, ys);
        DrawCosmeticTuckFlap(pen, k.X2, k.X3, ys, Ytop, TFH, T);
    } else {
        const double yw = YS + W;
        const double side = LidSideTop(yw, YD, slot);
        pen.Line(kKnife, k.X2, Y1, k.X2, side);
        DrawSlit(pen, k.X2, k.X2 + SL, yw, YT - 2.0 * T);
        pen.Line(kKnife, k.X3, Y1, k.X3, side);
        DrawSlit(pen, k.X3, k.X3 - SL, yw, YT - 2.0 * T);
        DrawSlitTuckFlap(pen, k.X2, k.X3, yw, Ytop, TFH, T);
    }

    const double xF = k.X4 + T - far;  // panel 4's flap's end toward the front
    pen.Line(kKnife, k.X1 + far, Y1 + k.g - k.d, k.X1 + far, Y1);
    DrawLockedEdge(pen, Y1, k.GF, k.X1 + far, (k.GF + k.X1) / 2.0, lock, p.TC, SL, TFH, locks, T);
    pen.Line(kKnife, xF, Y1 + k.g - k.d, xF, Y1);
    if (xF < k.X4) pen.Line(kKnife, xF, Y1, k.X4, Y1);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    if (lid > 0) {
        pen.Line(kKnife, k.X2, Y1, k.X2 - lid, Y1);
        pen.Line(kKnife, k.X3, Y1, k.X3 + lid, Y1);
    }
    DrawDustFlap(pen, k, k.X2 - lid, k.X1 + far, 1.0, slot, lid > 0, YD);
    DrawDustFlap(pen, k, k.X3 + lid, xF, -1.0, slot, lid > 0, YD);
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

// ---------------------------------------------------------------------------------------------
// The lids on panel 1: the lid hinges on panel 1 and tucks into panel 3, the front.

struct FrontLid {
    double YS, YD, YT, YC, Ytop;
    double xl, xf;  // middles of the lid and of the front panel
    bool slot;
    LockSeries locks;
};

FrontLid MakeFrontLid(doc::CVeltranoDoc& doc, const Body& k) {
    doc::ModelParams p(doc);
    FrontLid f{};
    f.YS = k.Y1 + p.SC;
    f.YD = k.Y1 + p.DH;
    f.YT = f.YS + k.W - k.T - 0.5;
    f.YC = f.YS + k.W - k.T;
    f.Ytop = f.YT + p.TFH;
    f.xl = (k.GF + k.X1) / 2.0;
    f.xf = (k.X2 + k.X3) / 2.0;
    f.slot = p.InnerFlapSlot != 0;
    f.locks = LidLocks(doc, k);
    return f;
}

// Lid crease, tuck crease (slotted for the postal lock) and the body's creases with the
// dust-flap hinges of the given kind, ending `off` short of the front's creases; the standard
// glue flap.
void DrawFrontLidCreases(const Pen& pen, const Body& k, const FrontLid& f, int lock, double SL,
                         int hingeKind, double off) {
    pen.Line(kCrease, k.GF, f.YS, k.X1, f.YS);
    if (lock == 1)
        DrawLockSlots(pen, f.YT, f.xl, k.GF + SL, k.X1 - SL, f.locks, SL, k.T);
    else
        pen.Line(kCrease, k.GF + SL, f.YT, k.X1 - SL, f.YT);
    DrawLowerCrease(pen, k);
    pen.Line(hingeKind, k.X1, k.Y1, k.X2 - off, k.Y1);
    pen.Line(hingeKind, k.X3 + off, k.Y1, k.X4, k.Y1);
    DrawFoldLines(pen, k);
    DrawVerticalCreases(pen, k);
    DrawStandardGlueFlap(pen, k);
}

// The slit lid's sides on the glue-flap crease (up to the slit level) and on X1 (up to rightTop).
void DrawFrontLidSlitSides(const Pen& pen, const Body& k, const FrontLid& f, double rightTop,
                           double SL) {
    const double yw = f.YS + k.W, yEnd = f.YT - 2.0 * k.T;
    pen.Line(kKnife, k.GF, k.Y1, k.GF, yw);
    DrawSlit(pen, k.GF, k.GF + SL, yw, yEnd);
    pen.Line(kKnife, k.X1, k.Y1, k.X1, rightTop);
    DrawSlit(pen, k.X1, k.X1 - SL, yw, yEnd);
}

// The dust flaps of panels 2 and 4, their slot sides towards the lid and the free edge.
void DrawFrontLidDustFlaps(const Pen& pen, const Body& k, const FrontLid& f) {
    DrawDustFlap(pen, k, k.X1, k.X2 - k.T, -1.0, f.slot, false, f.YD);
    DrawDustFlap(pen, k, k.X4, k.X3 + k.T, 1.0, f.slot, true, f.YD);
}

void DrawBottomAndMarks(doc::CVeltranoDoc& doc, const Pen& pen, const Body& k) {
    DrawCrashLockBottom(pen, k);
    DrawBottomGlueMarks(doc, k);
    DrawGlueFlapMark(doc, k);
}

// "ECMA A60.20.00.01 TuckToFrontCrashLockBase" and its v3 Cosmetics (cosmetics: radius-TFH
// shoulders, creases instead of slits, no postal lock).
void TuckToFrontCrashLock(doc::CVeltranoDoc& doc, bool cosmetics, int style) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const FrontLid f = MakeFrontLid(doc, k);
    const double T = k.T, SL = p.SL, TFH = p.TFH, Y1 = k.Y1, GF = k.GF;
    const int lock = ResolveLock(p.Closing, f.locks, TFH, T, SL, !cosmetics);

    if (cosmetics) {
        pen.Line(kCrease, GF, f.YS, k.X1, f.YS);
        pen.Line(kCrease, GF, f.YC, k.X1, f.YC);
        DrawLowerCrease(pen, k);
        pen.Line(kCrease, k.X1, Y1, k.X2 - T, Y1);
        pen.Line(kCrease, k.X3 + T, Y1, k.X4, Y1);
        DrawFoldLines(pen, k);
        DrawVerticalCreases(pen, k);
        DrawStandardGlueFlap(pen, k);
        const double ys = f.YC + 3.0 * T;
        pen.Line(kKnife, GF, Y1, GF, ys);
        pen.Line(kCrease, GF, ys, GF + SL, ys);
        pen.Line(kKnife, k.X1, Y1, k.X1, LidSideTop(ys, f.YD, f.slot));
        pen.Line(kCrease, k.X1, ys, k.X1 - SL, ys);
        DrawCosmeticTuckFlap(pen, GF, k.X1, ys, f.Ytop, TFH, T);
    } else {
        DrawFrontLidCreases(pen, k, f, lock, SL, kCrease, T);
        DrawFrontLidSlitSides(pen, k, f, LidSideTop(f.YS + k.W, f.YD, f.slot), SL);
        DrawSlitTuckFlap(pen, GF, k.X1, f.YS + k.W, f.Ytop, TFH, T);
    }
    pen.Line(kKnife, k.X2 - T, Y1 + k.g - k.d, k.X2 - T, Y1);
    DrawLockedEdge(pen, Y1, k.X2 - T, k.X3 + T, f.xf, lock, p.TC, SL, TFH, f.locks, T);
    pen.Line(kKnife, k.X3 + T, Y1, k.X3 + T, Y1 + k.g - k.d);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    DrawFrontLidDustFlaps(pen, k, f);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(GF + k.L / 5.0, {k.Y0 - k.h, k.Y0, f.YS, cosmetics ? f.YC : f.YT, f.Ytop});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, style, k);
    doc::NestingData n(doc);
    n.AltV1OffsetY = f.Ytop + f.YD;
    n.AltV2OffsetX = k.X3 + GF;
    double dy2 = f.Ytop + Y1;
    if (lock == 1) dy2 += MakeTongue(TFH, T).u;
    if (2.0 * f.YD > dy2) dy2 = 2.0 * f.YD;
    n.AltV2OffsetY = dy2;
}

// "ECMA A60.20.00.01 TuckToFrontCrashLockBase"
void TuckToFrontSlit(doc::CVeltranoDoc& doc) {
    TuckToFrontCrashLock(doc, false, 50);
}
// "ECMA A60.20.00.01 v3 Cosmetics"
void TuckToFrontCosmetics(doc::CVeltranoDoc& doc) {
    TuckToFrontCrashLock(doc, true, 51);
}

// "ECMA A60.20.00.01 CarrierCrashLockBase": handle flaps on the W panels rise through a slot in
// the lid.
void CarrierFrontLid(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const FrontLid f = MakeFrontLid(doc, k);
    const double T = k.T, SL = p.SL, TFH = p.TFH, Y1 = k.Y1, GF = k.GF, W = k.W;
    const double d = k.d, g = k.g, L2 = p.L2;
    const int lock = ResolveLock(p.Closing, f.locks, TFH, T, SL);
    const double q = (W - L2) / 2.0;
    const double YH = Y1 + (k.L - T) / 2.0, YHt = YH + p.W2;
    const double sw = CarrierSlotWidth(T), rc = CarrierCornerRadius(p.W2);

    // The handle flaps lie under the lid and their ends stand two boards off the front's
    // creases, so that the front, pushed in by the tuck coming down behind it, has room.
    const double off = 2.0 * T;
    DrawFrontLidCreases(pen, k, f, lock, SL, kCrease, off);
    DrawFrontLidSlitSides(pen, k, f, f.YS + W, SL);
    DrawSlitTuckFlap(pen, GF, k.X1, f.YS + W, f.Ytop, TFH, T);
    DrawKnifeRectangle(pen, f.xl - sw / 2.0, f.YS + q, f.xl + sw / 2.0, f.YS + q + L2);
    pen.Line(kKnife, k.X2 - off, Y1 + g - d, k.X2 - off, Y1);
    DrawLockedEdge(pen, Y1, k.X2 - off, k.X3 + off, f.xf, lock, p.TC, SL, TFH, f.locks, T);
    pen.Line(kKnife, k.X3 + off, Y1, k.X3 + off, Y1 + g - d);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);

    pen.Polyline(kKnife, {k.X1, Y1, k.X1 + d, Y1 + d, k.X1 + q, YH});
    pen.Line(kCrease, k.X1 + q, YH, k.X2 - q, YH);
    pen.Polyline(kKnife, {k.X2 - q, YH, k.X2 - off - d, Y1 + g, k.X2 - off, Y1 + g - d});
    pen.Polyline(kKnife, {k.X4, Y1, k.X4 - d, Y1 + d, k.X3 + W - q, YH});
    pen.Line(kCrease, k.X3 + W - q, YH, k.X3 + q, YH);
    pen.Polyline(kKnife, {k.X3 + q, YH, k.X3 + off + d, Y1 + g, k.X3 + off, Y1 + g - d});
    DrawCarrierHandle(pen, k.X1, q, L2, YH, YHt, rc);
    DrawCarrierHandle(pen, k.X3, q, L2, YH, YHt, rc);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(GF + k.L / 5.0, {k.Y0 - k.h, k.Y0, f.YS, f.YT, f.Ytop});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 52, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    double cellH = f.Ytop - die.minY;
    if ((YHt - k.Y0) + W / 2.0 > cellH) cellH = (YHt - k.Y0) + W / 2.0;
    n.PitchY = cellH;
    n.AltV1OffsetY = f.Ytop + YHt;
    n.AltV2OffsetX = k.X3 + GF;
    double dy2 = f.Ytop + Y1;
    if (lock == 1) dy2 += MakeTongue(TFH, T).u;
    if (2.0 * YHt > dy2) dy2 = 2.0 * YHt;
    n.AltV2OffsetY = dy2;
}

// "ECMA A60.20.00.01 DisplayOuterCrashLockBase": the lid ends in a display header, folds round
// a tab at its middle; the front panel has an open-topped window.
void DisplayOuterFrontLid(doc::CVeltranoDoc& doc) {
    const Body k = MakeBody(doc, true);
    doc::ModelParams p(doc);
    const Pen pen(doc);
    const FrontLid f = MakeFrontLid(doc, k);
    const double T = k.T, SL = p.SL, Y1 = k.Y1, GF = k.GF, W = k.W;
    const double YM = (f.YS + f.YT) / 2.0, YHt = f.YT + k.H;
    const double xa = GF + (k.L - p.L2) / 2.0, xb = GF + (k.L + p.L2) / 2.0;
    const DisplayRadii r = MakeDisplayRadii(k.H, W, T, p.W1, p.L2, p.W2, k.L);

    DrawFrontLidCreases(pen, k, f, 0, SL, kCutCrease, k.T);
    DrawFrontLidSlitSides(pen, k, f, LidSideTop(f.YS + W, f.YD, f.slot), SL);
    DrawDisplayHeader(pen, GF + T, k.X1 - T, f.YS + W, YHt, r.rr);
    DrawDisplayTab(pen, GF, k.X1, xa, xb, YM, p.W2, r.rw);
    pen.Line(kKnife, k.X2 - T, Y1, k.X2 - T, Y1 + k.g - k.d);
    DrawDisplayWindow(pen, k.X2, k.X3, Y1, k.H, p.W1, r.rv, T);
    pen.Line(kKnife, k.X3 + T, Y1 + k.g - k.d, k.X3 + T, Y1);
    pen.Line(kKnife, k.X4, Y1, k.X4, k.Y0);
    DrawFrontLidDustFlaps(pen, k, f);
    DrawBottomAndMarks(doc, pen, k);

    DrawWidthChain(pen, k);
    pen.DimensionChainY(GF + k.L / 5.0, {k.Y0 - k.h, k.Y0, f.YS, YM, f.YT, YHt});
    doc.AddBottomOverallDimensions();

    WriteCommonResults(doc, 53, k);
    doc::NestingData n(doc);
    const DieBox die = BottomDieBox(doc);
    n.AltV1StepX = k.X4;
    n.AltV1OffsetY = YHt + f.YD;
    n.AltV2OffsetX = k.X4 + k.X1;
    n.AltV2StepX = k.X1 + die.maxX - GF;
    double dy2 = die.maxY + die.minY;
    if (2.0 * f.YD > dy2) dy2 = 2.0 * f.YD;
    n.AltV2OffsetY = dy2;
}

}  // namespace

void RegisterCrashLockStyles(StyleRegistry& r) {
    r.Add(48, {"ECMA A60.01.00.00 OpenEndCrashLockBase", kContained}, &OpenEndCrashLock);
    r.Add(49, {"ECMA A60.10.00.03 SquareFlapSkilletCrashLockBase", kContained},
          &SquareFlapCrashLock);
    r.Add(50, {"ECMA A60.20.00.01 TuckToFrontCrashLockBase", kExact}, &TuckToFrontSlit);
    r.Add(51, {"ECMA A60.20.00.01 v3 Cosmetics", kExact}, &TuckToFrontCosmetics);
    r.Add(52, {"ECMA A60.20.00.01 CarrierCrashLockBase", kContained}, &CarrierFrontLid);
    r.Add(53, {"ECMA A60.20.00.01 DisplayOuterCrashLockBase", kContained}, &DisplayOuterFrontLid);
    r.Add(54, {"ECMA A60.20.00.03 v3 Cosmetics", kContained}, &TuckToBackCosmetics);
    r.Add(55, {"ECMA A60.20.00.03 TuckToBackCrashLockBase", kContained}, &TuckToBackSlit);
    crash::RegisterCrashLockTopStyles(r);
}

}  // namespace models::ecma
