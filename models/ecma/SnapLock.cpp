// The ECMA snap-lock bottom styles (30 to 40; the tops with a header, side tucks, webs or a gable,
// 41 to 47, are in SnapLockTops.cpp): a four-panel glued tube whose bottom is closed by four
// interlocking flaps (a tongue, two hooks and a recessed flap), with the style's own top.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/CartonParts.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/SnapLockParts.h"
#include "models/ecma/Styles.h"

namespace models::ecma::snaplock {

SnapBody MakeSnapBody(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    SnapBody b{};
    b.GF = p.GF;
    b.L = p.L;
    b.W = p.W;
    b.H = p.H;
    b.T = static_cast<double>(p.Thickness);
    b.O = p.O;
    b.x1 = b.GF + b.L;
    b.x2 = b.x1 + b.W;
    b.x3 = b.x2 + b.L;
    b.x4 = b.x3 + b.W;
    b.xE = b.x4 - b.T;
    b.yB = -b.H / 2.0 - b.T;
    b.yT = b.H / 2.0;
    b.g = b.GF * kTan15Rounded7;
    b.D = b.W / 2.0 + b.O;
    b.m = b.L / 4.0 <= b.W / 2.0 ? b.L / 4.0 : b.W / 2.0;
    b.E = b.L / 2.0 - 1.0 >= b.D ? b.D : b.L / 2.0 - 1.0;
    b.yK = b.yB - b.E;
    b.a = b.O * kTan15Rounded7;
    b.k = (b.E - b.m) * kTan15Rounded7;
    b.r = b.O / 2.0;
    b.c2 = (b.x1 + b.x2) / 2.0;
    return b;
}

void DrawBottomCreases(const Pen& pen, const SnapBody& b) {
    pen.Line(kCrease, b.GF, b.yB, b.x1, b.yB);
    pen.Line(kCrease, b.x1 + b.T, b.yB, b.x2, b.yB);
    pen.Line(kCrease, b.x2 + b.T, b.yB, b.x3 - b.T, b.yB);
    pen.Line(kCrease, b.x3, b.yB, b.xE, b.yB);
}

void DrawVerticalCreases(const Pen& pen, const SnapBody& b) {
    for (double x : {b.GF, b.x1, b.x2, b.x3}) pen.Line(kCrease, x, b.yB, x, b.yT);
}

void DrawGlueFlapLower(const Pen& pen, const SnapBody& b, double yTop) {
    pen.Line(kKnife, b.GF, b.yB, 0.0, b.yB + b.g);
    pen.Line(kKnife, 0.0, b.yB + b.g, 0.0, yTop);
}

void DrawGlueFlap(const Pen& pen, const SnapBody& b) {
    if (2.0 * b.g > b.yT - b.yB && b.g > 0.0) {
        // A body lower than the two bevels: they meet half-way up, so the outline does not
        // cross itself.
        const double xm = b.GF * (1.0 - (b.yT - b.yB) / (2.0 * b.g)), ym = (b.yB + b.yT) / 2.0;
        pen.Line(kKnife, b.GF, b.yB, xm, ym);
        pen.Line(kKnife, xm, ym, b.GF, b.yT);
        return;
    }
    DrawGlueFlapLower(pen, b, b.yT - b.g);
    pen.Line(kKnife, 0.0, b.yT - b.g, b.GF, b.yT);
}

void DrawFreeEdge(const Pen& pen, const SnapBody& b, double yTop) {
    pen.Line(kKnife, b.xE, yTop, b.xE, b.yB);
    pen.Line(kKnife, b.xE, b.yB, b.xE, b.yK);
}

void DrawBottomFlaps(const Pen& pen, const SnapBody& b) {
    const double T = b.T, m = b.m, r = b.r, yB = b.yB, yK = b.yK;
    const double yHalf = yB - b.W / 2.0, yD = yB - b.D;

    // Tongue on the first L panel.
    pen.Line(kKnife, b.GF, yB, b.GF + m, yHalf);
    pen.Line(kKnife, b.GF + m, yHalf, b.GF + m, yD + r);
    pen.Arc(kKnife, b.GF + m + r, yD + r, r, 180.0, 270.0);
    pen.Line(kKnife, b.GF + m + r, yD, b.x1 - m - r, yD);
    pen.Arc(kKnife, b.x1 - m - r, yD + r, r, 270.0, 0.0);
    pen.Line(kKnife, b.x1, yB, b.x1 - m, yHalf);
    pen.Line(kKnife, b.x1 - m, yHalf, b.x1 - m, yD + r);

    // Hook on the first W panel, its tip T short of the panel's middle.
    pen.Line(kKnife, b.x1, yB, b.x1 + T, yB);
    pen.Line(kKnife, b.x1 + T, yB, b.x1 + T, yK);
    pen.Line(kKnife, b.x1 + T, yK, b.c2 - T + b.k, yK);
    pen.Line(kKnife, b.c2 - T + b.k, yK, b.c2 - T, yB - m);
    pen.Line(kKnife, b.c2 - T, yB - m, b.x2, yB);

    // The flap with the recess on the second L panel: two ears and the recess between them.
    pen.Line(kKnife, b.x2, yB, b.x2 + T, yB);
    pen.Line(kKnife, b.x2 + T, yB, b.x2 + T, yD);
    pen.Line(kKnife, b.x2 + T, yD, b.x2 + m + b.a, yD);
    pen.Line(kKnife, b.x2 + m + b.a, yD, b.x2 + m, yHalf);
    pen.Line(kKnife, b.x2 + m, yHalf, b.x3 - m, yHalf);
    pen.Line(kKnife, b.x3, yB, b.x3 - T, yB);
    pen.Line(kKnife, b.x3 - T, yB, b.x3 - T, yD);
    pen.Line(kKnife, b.x3 - T, yD, b.x3 - m - b.a, yD);
    pen.Line(kKnife, b.x3 - m - b.a, yD, b.x3 - m, yHalf);

    // Hook on the last W panel, the mirror of the first.
    const double tip = b.x3 + b.W / 2.0 + T;
    pen.Line(kKnife, b.xE, yK, tip - b.k, yK);
    pen.Line(kKnife, tip - b.k, yK, tip, yB - m);
    pen.Line(kKnife, tip, yB - m, b.x3, yB);
}

void DrawPanelRow(const Pen& pen, const SnapBody& b) {
    pen.DimensionChainX(-b.yT + b.H / 5.0, {0.0, b.GF, b.x1, b.x2, b.x3, b.xE});
}

void WriteSnapLockResults(doc::CVeltranoDoc& d, int style, const SnapBody& b) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = b.xE;
    n.AltV1StepY = b.m + b.W > b.L + b.GF ? -die.minY - b.yK : -2.0 * die.minY;
    p.FoldedLength = b.x3 - b.x1;
}

double SecondPairStep(const SnapBody& b, const DieBox& die) {
    return b.m + b.W > b.L ? -die.minY - b.yK : -2.0 * die.minY;
}

// ---------------------------------------------------------------------------------------------
// Tuck-end tops

Top MakeTop(doc::CVeltranoDoc& d, const SnapBody& b) {
    doc::ModelParams p(d);
    Top t{};
    t.T = b.T;
    t.W = b.W;
    t.SC = p.SC;
    t.DH = p.DH;
    t.SL = p.SL;
    t.TFH = p.TFH;
    // A negative thumb-cut radius is no thumb cut; a lock type the dialog never offers (a
    // damaged file) closes plainly rather than leaving the receiving edge undrawn.
    t.TC = p.TC > 0.0 ? p.TC : 0.0;
    t.lockType = p.Closing >= 0 && p.Closing <= 2 ? p.Closing : 0;
    t.dustSlot = p.InnerFlapSlot != 0;
    t.yT = b.yT;
    t.yS = b.yT + t.SC;
    t.yD = b.yT + t.DH;
    t.m1 = (b.GF + b.x1) / 2.0;
    t.m3 = (b.x2 + b.x3) / 2.0;
    t.m4 = (b.x3 + b.x4) / 2.0;
    t.rT = t.TFH + 1.0;
    t.flap = CornerOf(t.TFH - b.T - 0.5, t.rT);
    t.hL = t.TFH - 3.0;
    t.tab = CornerOf(t.hL - b.T - 0.5, t.rT);
    t.d = p.Thickness > 0.7f ? 4.0 : 3.0;
    if (b.W <= 10.0) t.d = 2.0;
    t.e = std::min(4.0 * b.T, (b.W - b.T - 2.0 * t.d) / 2.0);
    t.tan15 = doc::kTan15;
    return t;
}

TopLock LockOf(const Top& t, int n, double lk, double P) {
    TopLock lock;
    lock.series = LockSeries::Over(n, lk, P - 2.0 * t.SL);
    // A lock shorter than its two slits (a narrow panel's short lock) would cut its slot and
    // tab inside out: the closure is then plain.
    lock.on = t.lockType == 1 && lock.series.Usable() && t.tab.drawable && !(lk < 2.0 * t.SL);
    return lock;
}

double TabRise(const Top& t) {
    return t.hL - t.T - 0.5;
}

namespace {

// A crease from `from` to `to` at height yK carrying the slits of the lock series centred on
// xm (board thickness T, slit inset SL): each lock a slot raised by T + 0.5, the crease
// running between them.

}  // namespace

void TuckCrease(const Pen& pen, const Top& t, double from, double to, double yK, double xm,
                const TopLock* lock) {
    if (!lock || !lock->on) {
        pen.Line(kCrease, from, yK, to, yK);
        return;
    }
    SlottedCrease(PenSink(pen), lock->series, xm, yK, yK + t.T + 0.5, from, to, t.SL, t.T);
}

void SlitCorner(const Pen& pen, const Top& t, double xSide, double xInner, double yR, double yK) {
    pen.Polyline(kKnife, {xSide, yR, xInner, yR, xInner, yK - 2.0 * t.T});
}

void TuckFlap(const Pen& pen, const Top& t, double xa, double xb, double yR, double yE) {
    const double T = t.T, rT = t.rT;
    if (!t.flap.drawable) {
        pen.Polyline(kKnife, {xa + T, yR, xa + T, yE, xb - T, yE, xb - T, yR});
        return;
    }
    const double iT = T + t.flap.inset;
    pen.Line(kKnife, xa + iT, yE, xb - iT, yE);
    pen.Arc(kKnife, xa + T + rT, yR, rT, 180.0 - t.flap.angle, 180.0);
    pen.Arc(kKnife, xb - T - rT, yR, rT, 0.0, t.flap.angle);
}

void ReceivingEdge(const Pen& pen, const Top& t, double ye, double xl, double xr, double xm,
                   const TopLock* lock) {
    if (t.lockType == 2) {
        pen.Line(kKnife, xl, ye, xm - t.TC, ye);
        pen.Arc(kKnife, xm, ye, t.TC, 180.0, 360.0);
        pen.Line(kKnife, xm + t.TC, ye, xr, ye);
        return;
    }
    if (t.lockType != 1 || !lock || !lock->on) {
        pen.Line(kKnife, xl, ye, xr, ye);
        return;
    }
    const LockSeries& s = lock->series;
    const double T = t.T, SL = t.SL, TFH = t.TFH, rT = t.rT, lk = s.P;
    const int n = s.n;
    const double up = TabRise(t), psi = t.tab.angle, iL = t.tab.inset;
    pen.Line(kKnife, xl, ye, s.Start(xm, 0) + SL, ye);
    pen.Line(kKnife, s.Start(xm, n - 1) + lk - SL, ye, xr, ye);
    for (int j = 0; j < n; ++j) {
        const double sk = s.Start(xm, j);
        pen.Line(kKnife, sk, ye - TFH, sk, ye);
        pen.Line(kKnife, sk + iL, ye + up, sk + lk - iL, ye + up);
        pen.Line(kKnife, sk + lk, ye - TFH, sk + lk, ye);
        pen.Arc(kKnife, sk + rT, ye, rT, 180.0 - psi, 180.0);
        pen.Arc(kKnife, sk + lk - rT, ye, rT, 0.0, psi);
        pen.Line(kKnife, sk + SL, ye - (3.0 * T + 0.5), sk + SL, ye);
        pen.Line(kKnife, sk + lk - SL, ye - (3.0 * T + 0.5), sk + lk - SL, ye);
        pen.Line(kCrease, sk, ye - TFH, sk + lk, ye - TFH);
        pen.Line(kCrease, sk + SL, ye - (T + 0.5), sk + lk - SL, ye - (T + 0.5));
    }
    for (int j = 0; j + 1 < n; ++j)
        pen.Line(kKnife, s.Start(xm, j) + lk - SL, ye, s.Start(xm, j + 1) + SL, ye);
}

void DustFlap(const Pen& pen, const Top& t, double xa, double xb) {
    const double w = xb > xa ? 1.0 : -1.0;
    const double d = t.d, yT = t.yT;
    const double yA = yT + t.SL + 1.0;
    const double yEdge = yT + t.DH;
    const double xTop = xb - w * (d + t.tan15 * (t.DH - t.SL - 1.0));
    pen.Line(kKnife, xTop, yEdge, xb - w * d, yA);
    pen.Line(kKnife, xb - w * d, yA, xb, yA - d);
    if (t.dustSlot) {
        pen.Line(kKnife, xa, yT, xa + w * d, yT + d);
        pen.Line(kKnife, xa + w * d, yT + d, xa + w * (d + t.e), yEdge);
        pen.Line(kKnife, xa + w * (d + t.e), yEdge, xTop, yEdge);
    } else {
        pen.Line(kKnife, xa, yEdge, xTop, yEdge);
    }
}

void TaperSide(const Pen& pen, const Top& t, double x) {
    pen.Line(kKnife, x, t.yT + t.SL + 1.0 - t.d, x, t.yT);
}

double SideCutTop(const Top& t, double y) {
    return (t.dustSlot || y > t.yD) ? y : t.yD;
}

int CurrentLine(doc::CVeltranoDoc& d, int kind, double x1, double y1, double x2, double y2) {
    if (!AllFinite({x1, y1, x2, y2})) return 0;
    return d.AddLine(kind, x1, y1, x2, y2);
}

int CurrentArc(doc::CVeltranoDoc& d, int kind, double cx, double cy, double r, double a1,
               double a2) {
    if (!AllFinite({cx, cy, r, a1, a2})) return 0;
    return d.AddArc(kind, cx, cy, r, a1, a2);
}

namespace {

// "ECMA A55.01.01.00 OpenEndSnapLockBase": the snap-lock bottom, the top left open.
void OpenEndSnapLock(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Pen pen(d);
    DrawBottomCreases(pen, b);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);
    pen.Line(kKnife, b.GF, b.yT, b.xE, b.yT);
    DrawFreeEdge(pen, b, b.yT);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, b.GF, b.yB, b.yT);

    DrawPanelRow(pen, b);
    const double xd = b.x1 - b.L / 5.0;
    pen.Dimension(xd, b.yB, xd, b.yT);
    pen.Dimension(xd, b.yB - b.D, xd, b.yB);
    d.AddBottomOverallDimensions();

    WriteSnapLockResults(d, 30, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetY = 2.0 * b.yT;
    n.AltV2OffsetX = 2.0 * b.x2;
    n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV2StepY = SecondPairStep(b, die);
}

// "ECMA A55.10.01.03 SquareFlapSkilletSnapLockBase": the snap-lock bottom and a skillet top of
// two square flaps on the L panels, which may lock into each other, and two low side flaps.
void SquareFlapSkilletSnapLock(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = p.SL, lk = p.LidLLL;
    const double yT = b.yT;
    const double yS = yT + p.SC;
    const double yQ = yS + b.W - 2.0 * T;
    double yP = Trunc(yT + b.L / 3.0);
    if (yP > yQ) yP = yQ;
    const double dc = p.Thickness > 0.7f ? 4.0 : 3.0;
    const double m1 = (b.GF + b.x1) / 2.0, m3 = (b.x2 + b.x3) / 2.0;
    const LockSeries locks = LockSeries::Over(p.LidLocksL, lk, b.L - 2.0 * SL);
    // Lock tabs: radius of their rounded sides and their height above the flap's edge.
    const double rT = p.TFH + 1.0;
    const double q = p.TFH - 3.0 - T - 0.5;
    // Without a usable series, or with tabs that would not stand out of the edge (a tab depth
    // below 3.5 + T), the postal lock draws the plain hinge and flap.
    const bool postal = p.Closing == 1 && locks.Usable() && q > 0.0 && std::isfinite(rT);

    // 1. Hinge of the first square flap, carrying the slits of the postal lock.
    if (!postal) {
        pen.Line(kCrease, b.GF + T, yS, b.x1 - T, yS);
    } else {
        SlottedCrease(PenSink(pen), locks, m1, yS, yS + T + 0.5, b.GF + T, b.x1 - T, SL, T);
    }

    // 2, 3. Hinge of the second square flap, the side flaps' hinges, the body's creases.
    pen.Line(kCrease, b.x2 + T, yS, b.x3 - T, yS);
    pen.Line(kCrease, b.x1, yT, b.x2, yT);
    pen.Line(kCrease, b.x3, yT, b.xE, yT);
    DrawBottomCreases(pen, b);
    DrawVerticalCreases(pen, b);

    // 4, 5. The glue flap, its upper bevel running on to the first square flap's corner.
    DrawGlueFlapLower(pen, b, yT - b.g);
    pen.Line(kKnife, 0.0, yT - b.g, b.GF + T, yT + T * kTan15Rounded7);
    pen.Polyline(kKnife, {b.GF + T, yT + T * kTan15Rounded7, b.GF + T, yQ, b.x1 - T, yQ, b.x1 - T,
                          yT, b.x1, yT});

    // 6 to 8. The second square flap; with the postal lock it reaches 2T higher and carries
    // the lock tabs.
    pen.Line(kKnife, b.x2, yT, b.x2 + T, yT);
    if (!postal) {
        pen.Polyline(kKnife, {b.x2 + T, yT, b.x2 + T, yQ, b.x3 - T, yQ, b.x3 - T, yT});
    } else {
        const int n = locks.n;
        const double yE = yS + b.W;
        const double psi = std::asin(q / rT) * 180.0 / doc::kPi;
        const double iL = rT - std::sqrt(rT * rT - q * q);
        pen.Line(kKnife, b.x2 + T, yT, b.x2 + T, yE);
        pen.Line(kKnife, b.x2 + T, yE, locks.Start(m3, 0) + SL, yE);
        pen.Line(kKnife, locks.Start(m3, n - 1) + lk - SL, yE, b.x3 - T, yE);
        for (int j = 0; j < n; ++j) {
            const double s = locks.Start(m3, j);
            pen.Arc(kKnife, s + rT, yE, rT, 180.0 - psi, 180.0);
            pen.Line(kKnife, s + iL, yE + q, s + lk - iL, yE + q);
            pen.Arc(kKnife, s + lk - rT, yE, rT, 0.0, psi);
            pen.Line(kKnife, s + SL, yE - 3.0 * T - 0.5, s + SL, yE);
            pen.Line(kKnife, s + lk - SL, yE - 3.0 * T - 0.5, s + lk - SL, yE);
            pen.Line(kCrease, s + SL, yE - T - 0.5, s + lk - SL, yE - T - 0.5);
        }
        for (int j = 0; j + 1 < n; ++j)
            pen.Line(kKnife, locks.Start(m3, j) + lk - SL, yE, locks.Start(m3, j + 1) + SL, yE);
        pen.Line(kKnife, b.x3 - T, yE, b.x3 - T, yT);
    }
    pen.Line(kKnife, b.x3 - T, yT, b.x3, yT);

    // 9. The low side flaps on the W panels.
    pen.Polyline(kKnife, {b.x1, yT, b.x1 + dc, yT + dc, b.x1 + dc, yP, b.x2 - dc, yP, b.x2 - dc,
                          yT + dc, b.x2, yT});
    pen.Polyline(kKnife, {b.x3, yT, b.x3 + dc, yT + dc, b.x3 + dc, yP, b.xE, yP, b.xE, yT});

    // 10. Free edge, bottom and glue marks.
    DrawFreeEdge(pen, b, yT);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, b.GF, b.yB, yT);

    // 11. Dimensions.
    DrawPanelRow(pen, b);
    pen.DimensionChainY(b.x1 - b.L / 5.0, {b.yB - b.D, b.yB, yS, yQ});
    d.AddBottomOverallDimensions();

    // 12. Results.
    WriteSnapLockResults(d, 31, b);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV2OffsetX = 2.0 * b.x2;
    n.AltV2StepY = SecondPairStep(b, die);
    n.AltV1OffsetY = postal ? yQ + die.maxY : 2.0 * die.maxY;
    n.AltV2OffsetY = n.AltV1OffsetY;
    if (b.W == b.L) n.AltV2OffsetY = yP + die.maxY;
}

// ---------------------------------------------------------------------------------------------
// Tuck-end snap-lock cartons (32 to 40)

// Writes the second pair's offsets and the step below that the tuck styles share: the partner's
// x offset, its y offset, and the step below from the die box.
void WritePairs(doc::CVeltranoDoc& d, double dy, double dx2, double dy2) {
    doc::NestingData n(d);
    n.AltV1OffsetY = dy;
    n.AltV2OffsetX = dx2;
    n.AltV2OffsetY = dy2;
    n.AltV2StepY = -2.0 * BottomDieBox(d).minY;
}

// The carrier's handle flaps: the fold crease yM, the handle's top yN, its corner radius, the
// lid slot's width and the handle's inset from the sides of its panel.
struct Carrier {
    double L2, W2;
    double yM, yN, sw, lw, rc;
};

Carrier MakeCarrier(doc::CVeltranoDoc& d, const SnapBody& b, double panel) {
    doc::ModelParams p(d);
    Carrier c{};
    c.L2 = p.L2;
    c.W2 = p.W2;
    c.yM = b.yT + (b.L - b.T) / 2.0;
    c.yN = c.yM + c.W2;
    c.sw = std::max(3.0, 2.0 * b.T);
    c.lw = (panel - c.L2) / 2.0;
    c.rc = c.W2 < 55.0 ? 25.0 : 30.0;
    return c;
}

// The slot in the lid through which the handles pass, across the lid's depth from its hinge yS,
// centred on the lid's middle xl.
void LidSlot(const Pen& pen, const Carrier& c, double xl, double yS) {
    const double xa = xl - c.sw / 2.0, xb = xl + c.sw / 2.0;
    const double ya = yS + c.lw, yb = yS + c.lw + c.L2;
    pen.Line(kKnife, xa, ya, xb, ya);
    pen.Line(kKnife, xa, yb, xb, yb);
    pen.Line(kKnife, xa, ya, xa, yb);
    pen.Line(kKnife, xb, ya, xb, yb);
}

// A handle rising from the fold crease at x = h, L2 wide, with its hand hole: a slot 20 high
// whose round ends are concentric with the handle's top corners, where it fits above the crease.
void Handle(const Pen& pen, const Carrier& c, double h) {
    const double L2 = c.L2, rc = c.rc, yN = c.yN, yc = yN - rc;
    if (!HandleRounded(c.yM, yc, L2, rc)) {
        SquareHandle(pen, h, c.yM, L2, yN);
        return;
    }
    pen.Line(kKnife, h, c.yM, h, yc);
    pen.Line(kKnife, h + L2, c.yM, h + L2, yc);
    pen.Arc(kKnife, h + rc, yc, rc, 90.0, 180.0);
    pen.Line(kKnife, h + rc, yN, h + L2 - rc, yN);
    pen.Arc(kKnife, h + L2 - rc, yc, rc, 0.0, 90.0);
    if (!HandHoleFits(c.yM, yc)) return;
    pen.Line(kKnife, h + rc, yc + 10.0, h + L2 - rc, yc + 10.0);
    pen.Line(kKnife, h + rc, yc - 10.0, h + L2 - rc, yc - 10.0);
    pen.Arc(kKnife, h + rc, yc, 10.0, 90.0, 270.0);
    pen.Arc(kKnife, h + L2 - rc, yc, 10.0, 270.0, 90.0);
}

// A handle flap hinged on the body's top: its outline starts at xOut on the side away from the
// receiving panel, the handle is inset by lw from the panel's sides xSide and xIn, and the flap
// ends in the straight cut at xCut beside the receiving panel.
void HandleFlap(const Pen& pen, const Top& t, const Carrier& c, double xOut, double xSide,
                double xIn, double xCut) {
    const double w = xIn > xOut ? 1.0 : -1.0;
    const double d = t.d, yT = t.yT, yA = yT + t.SL + 1.0;
    pen.Line(kKnife, xOut, yT, xOut + w * d, yT + d);
    pen.Line(kKnife, xOut + w * d, yT + d, xSide + w * c.lw, c.yM);
    pen.Line(kCrease, xSide + w * c.lw, c.yM, xIn - w * c.lw, c.yM);
    pen.Line(kKnife, xIn - w * c.lw, c.yM, xCut - w * d, yA);
    pen.Line(kKnife, xCut - w * d, yA, xCut, yA - d);
}

// The cosmetics lid's tuck flap on xa..xb: it folds on a full-width crease and its corners,
// arcs of radius TFH, start at yW on the lid's sides; square corners where they have no angle.
void CosmeticsFlap(const Pen& pen, const Top& t, double xa, double xb, double yW, double yF) {
    RoundedFlapEnd(pen, CornerOf(yF - yW, t.TFH), xa, xb, yW, yF, t.TFH);
}

enum class FrontTop { Tuck, Cosmetics, Carrier };

// Whether a dust flap as wide as width keeps its slot's corner and its taper's apart and a top
// edge between them, its slot (where it has one) leaning within what is left.
bool DustFlapsRoomFor(const Top& t, double width) {
    const double top = width - t.d - t.tan15 * (t.DH - t.SL - 1.0);
    const double e = std::min(t.e, (width - 2.0 * t.d) / 2.0);
    return width >= 2.0 * t.d && top - (t.dustSlot ? t.d + e : 0.0) > 0.0;
}

// "ECMA A55.20.01.01 TuckToFrontSnapLockBase", its "v3 Cosmetics" and the carrier
// "ECMA A55.20.01.01 CarrierSnapLockBase": the tuck closure on panel 1 shuts behind the top edge
// of panel 3, the front.
void TuckToFront(doc::CVeltranoDoc& d, int style, FrontTop kind) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE;
    const double yT = b.yT, yS = t.yS, yD = t.yD;
    const double yR = yS + W, yC = yR - T - 0.5, yF = yC + t.TFH;
    const double yV = yS + W - T, yW = yV + 3.0 * T;
    const bool v3 = kind == FrontTop::Cosmetics, carrier = kind == FrontTop::Carrier;
    const TopLock lock = LockOf(t, p.LidLocksL, p.LidLLL, L);
    const TopLock* tabs = v3 ? nullptr : &lock;
    const Carrier c = MakeCarrier(d, b, W);
    // The dust flaps' ends stand two boards off the front's creases, so that the tuck coming
    // down behind the front at a slant passes in, and a board off the closure's panel, into which
    // the tuck passing pushes them back (panel 4's free edge a board short of panel 1's crease
    // already); a flap too narrow for it, and the carrier's handle flaps, as drawn before.
    const bool roomy = !carrier && DustFlapsRoomFor(t, W - 3.0 * T);
    const double far = roomy ? 2.0 * T : T, lid = roomy ? T : 0.0;
    Top flaps = t;
    flaps.e = std::min(t.e, (W - far - lid - 2.0 * t.d) / 2.0);

    // 1. The closure's hinge and tuck crease.
    pen.Line(kCrease, GF, yS, x1, yS);
    if (v3)
        pen.Line(kCrease, GF, yV, x1, yV);
    else
        TuckCrease(pen, t, GF + SL, x1 - SL, yC, t.m1, tabs);

    // 2, 3. Body creases with the hinges of the flaps on the W panels; the glue flap.
    DrawBottomCreases(pen, b);
    pen.Line(kCrease, x1 + lid, yT, x2 - far, yT);
    pen.Line(kCrease, x3 + far, yT, xE, yT);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);

    // 4. Side cuts, slit corners and tuck flap of the closure.
    if (v3) {
        pen.Line(kKnife, GF, yT, GF, yW);
        pen.Line(kCrease, GF, yW, GF + SL, yW);
        pen.Line(kKnife, x1, yT, x1, SideCutTop(t, yW));
        pen.Line(kCrease, x1, yW, x1 - SL, yW);
        CosmeticsFlap(pen, t, GF, x1, yW, yF);
    } else {
        pen.Line(kKnife, GF, yT, GF, yR);
        SlitCorner(pen, t, GF, GF + SL, yR, yC);
        pen.Line(kKnife, x1, yT, x1, carrier ? yR : SideCutTop(t, yR));
        SlitCorner(pen, t, x1, x1 - SL, yR, yC);
        TuckFlap(pen, t, GF, x1, yR, yF);
        if (carrier) LidSlot(pen, c, t.m1, yS);
    }

    // 5 to 8. The front's edge between the taper sides of its neighbours; the free edge.
    TaperSide(pen, t, x2 - far);
    ReceivingEdge(pen, t, yT, x2 - far, x3 + far, t.m3, tabs);
    TaperSide(pen, t, x3 + far);
    DrawFreeEdge(pen, b, yT);

    // 9. Dust flaps, or the carrier's handle flaps.
    if (carrier) {
        HandleFlap(pen, t, c, x1, x1, x2, x2 - T);
        HandleFlap(pen, t, c, xE, b.x4, x3, x3 + T);
        Handle(pen, c, x1 + c.lw);
        Handle(pen, c, x3 + c.lw);
    } else {
        if (lid > 0) {
            pen.Line(kKnife, x1, yT, x1 + lid, yT);
            if (!t.dustSlot) pen.Line(kKnife, x1 + lid, yT, x1 + lid, yD);
        }
        DustFlap(pen, flaps, x1 + lid, x2 - far);
        DustFlap(pen, flaps, xE, x3 + far);
        if (!t.dustSlot) pen.Line(kKnife, xE, yT, xE, yD);
    }

    // 10, 11. Bottom, glue marks, dimensions.
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);
    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {b.yB - b.D, b.yB, yT + t.SC, v3 ? yV : yC, yF});
    d.AddBottomOverallDimensions();

    // 12. Results.
    WriteSnapLockResults(d, style, b);
    const double top = carrier ? c.yN : yD;
    double dy2 = yF + yT;
    if (!v3 && lock.on) dy2 += TabRise(t);
    WritePairs(d, yF + top, x3 + GF, std::max(dy2, 2.0 * top));
}

void TuckToFrontPlain(doc::CVeltranoDoc& d) {
    TuckToFront(d, 32, FrontTop::Tuck);
}
void TuckToFrontCosmetics(doc::CVeltranoDoc& d) {
    TuckToFront(d, 33, FrontTop::Cosmetics);
}
void TuckToFrontCarrier(doc::CVeltranoDoc& d) {
    TuckToFront(d, 34, FrontTop::Carrier);
}

// "ECMA A55.20.01.03 TuckToBackSnapLockBase" and its "v3 Cosmetics": the tuck closure on panel 3
// shuts behind the top edge of panel 1, the back.
void TuckToBack(doc::CVeltranoDoc& d, int style, bool v3) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE;
    const double yT = b.yT, yS = t.yS, yD = t.yD;
    const double yR = yS + W, yC = yR - T - 0.5, yF = yC + t.TFH;
    const double yV = yS + W - T, yW = yV + 3.0 * T;
    const TopLock lock = LockOf(t, p.LidLocksL, p.LidLLL, L);
    const TopLock* tabs = v3 ? nullptr : &lock;
    // The dust flaps' ends stand two boards off the back's creases (panel 4's free edge, a board
    // short of panel 1's crease, a board more), so that the tuck coming down behind the back at a
    // slant passes in, and a board off the closure's panel, into which the tuck passing pushes
    // them back; a flap too narrow for it as drawn before.
    const bool roomy = DustFlapsRoomFor(t, W - 3.0 * T);
    const double far = roomy ? 2.0 * T : T, lid = roomy ? T : 0.0;
    Top flaps = t;
    flaps.e = std::min(t.e, (W - far - lid - 2.0 * t.d) / 2.0);

    // 1. The closure's hinge and tuck crease.
    pen.Line(kCrease, x2, yS, x3, yS);
    if (v3)
        pen.Line(kCrease, x2, yV, x3, yV);
    else
        TuckCrease(pen, t, x2 + SL, x3 - SL, yC, t.m3, tabs);

    // 2, 3. Body creases with the dust flaps' hinges; the glue flap.
    DrawBottomCreases(pen, b);
    pen.Line(kCrease, x1 + far, yT, x2 - lid, yT);
    pen.Line(kCrease, x3 + lid, yT, xE + T - far, yT);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);

    // 4. Side cuts, slit corners and tuck flap; the side cuts are the dust flaps' slot sides.
    if (v3) {
        pen.Line(kKnife, x2, yT, x2, SideCutTop(t, yW));
        pen.Line(kCrease, x2, yW, x2 + SL, yW);
        pen.Line(kKnife, x3, yT, x3, SideCutTop(t, yW));
        pen.Line(kCrease, x3, yW, x3 - SL, yW);
        CosmeticsFlap(pen, t, x2, x3, yW, yF);
    } else {
        pen.Line(kKnife, x2, yT, x2, SideCutTop(t, yR));
        SlitCorner(pen, t, x2, x2 + SL, yR, yC);
        pen.Line(kKnife, x3, yT, x3, SideCutTop(t, yR));
        SlitCorner(pen, t, x3, x3 - SL, yR, yC);
        TuckFlap(pen, t, x2, x3, yR, yF);
    }

    // 5 to 7. The back's edge from the glue flap to the taper side of panel 2's dust flap.
    TaperSide(pen, t, x1 + far);
    ReceivingEdge(pen, t, yT, GF, x1 + far, t.m1, tabs);
    TaperSide(pen, t, xE + T - far);
    if (far > T) pen.Line(kKnife, xE + T - far, yT, xE, yT);
    DrawFreeEdge(pen, b, yT);

    // 8 to 10. Dust flaps, bottom, glue marks, dimensions.
    if (lid > 0)
        for (const auto& [x, xf] : {std::pair{x2, x2 - lid}, std::pair{x3, x3 + lid}}) {
            pen.Line(kKnife, x, yT, xf, yT);
            if (!t.dustSlot) pen.Line(kKnife, xf, yT, xf, yD);
        }
    DustFlap(pen, flaps, x2 - lid, x1 + far);
    DustFlap(pen, flaps, x3 + lid, xE + T - far);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);
    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {b.yB - b.D, b.yB, yT});
    pen.DimensionChainY(x3 - L / 5.0, {b.yB, yT + t.SC, v3 ? yV : yC, yF});
    d.AddBottomOverallDimensions();

    // 11. Results.
    WriteSnapLockResults(d, style, b);
    double dy2 = yF + yT;
    if (!v3 && lock.on) dy2 += TabRise(t);
    WritePairs(d, yF + yD, x3 + GF, std::max(dy2, 2.0 * yD));
}

void TuckToBackPlain(doc::CVeltranoDoc& d) {
    TuckToBack(d, 36, false);
}
void TuckToBackCosmetics(doc::CVeltranoDoc& d) {
    TuckToBack(d, 37, true);
}

// "ECMA A55.20.01.04 TuckToFrontSnapLockBase v2" and the carrier
// "ECMA A55.20.01.04 CarrierSnapLockBase": the closure on the last panel, L deep, shuts behind
// the top edge of panel 2; the locks are those on the width.
void LidOnWidthPanel(doc::CVeltranoDoc& d, int style, bool carrier) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, x4 = b.x4, xE = b.xE;
    const double yT = b.yT, yS = t.yS, yD = t.yD;
    const double yR = yS + L, yC4 = yR - T - 0.5, yF4 = yC4 + t.TFH;
    const TopLock lock = LockOf(t, p.LidLocksW, p.LidLLW, W);
    const Carrier c = MakeCarrier(d, b, L);

    // 1. The closure's hinge, which runs only to the free edge, and its tuck crease.
    pen.Line(kCrease, xE, yS, x3, yS);
    TuckCrease(pen, t, x3 + SL, x4 - SL, yC4, t.m4, &lock);

    // 2, 3. Body creases with the hinges of the flaps on the L panels; the glue flap.
    DrawBottomCreases(pen, b);
    pen.Line(kCrease, x2 + T, yT, x3, yT);
    pen.Line(kCrease, GF, yT, x1 - T, yT);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);

    // 4. The closure, laid out on the full width W: its right slit corner starts at the free
    // edge.
    SlitCorner(pen, t, xE, x4 - SL, yR, yC4);
    pen.Line(kKnife, x3, yT, x3, carrier ? yR : SideCutTop(t, yR));
    SlitCorner(pen, t, x3, x3 + SL, yR, yC4);
    TuckFlap(pen, t, x3, x4, yR, yF4);
    if (carrier) LidSlot(pen, c, t.m4, yS);

    // 5 to 8. The edge of panel 2 between the taper sides of its neighbours; the free edge from
    // the closure down.
    TaperSide(pen, t, x2 + T);
    ReceivingEdge(pen, t, yT, x1 - T, x2 + T, b.c2, &lock);
    TaperSide(pen, t, x1 - T);
    pen.Line(kKnife, xE, yR, xE, yS);
    DrawFreeEdge(pen, b, yS);

    // 9. Dust flaps on the L panels, or the carrier's handle flaps.
    if (carrier) {
        HandleFlap(pen, t, c, GF, GF, x1, x1 - T);
        HandleFlap(pen, t, c, x3, x3, x2, x2 + T);
        Handle(pen, c, GF + c.lw);
        Handle(pen, c, x2 + c.lw);
    } else {
        DustFlap(pen, t, GF, x1 - T);
        if (!t.dustSlot) pen.Line(kKnife, GF, yT, GF, yD);
        DustFlap(pen, t, x3, x2 + T);
    }

    // 10, 11. Bottom, glue marks, dimensions.
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);
    DrawPanelRow(pen, b);
    pen.DimensionChainY(x4 - W / 5.0, {b.yB - b.D, b.yB, yS, yC4, yF4});
    d.AddBottomOverallDimensions();

    // 12. Results.
    WriteSnapLockResults(d, style, b);
    const DieBox die = BottomDieBox(d);
    if (carrier) {
        double dy2 = yF4 + yT;
        if (lock.on) dy2 += TabRise(t);
        WritePairs(d, yF4 + c.yN, x3 + x2, std::max(dy2, 2.0 * c.yN));
    } else {
        WritePairs(d, yF4 + yD, x3, std::max(die.maxY + die.minY, 2.0 * yD));
        doc::NestingData n(d);
        n.AltV1StepX = die.maxX - die.minX;
        n.AltV2StepX = die.maxX - die.minX + xE - x3;
    }
}

void LidOnWidthPanelPlain(doc::CVeltranoDoc& d) {
    LidOnWidthPanel(d, 38, false);
}
void LidOnWidthPanelCarrier(doc::CVeltranoDoc& d) {
    LidOnWidthPanel(d, 39, true);
}

// The display cartons: the lid carries a display panel H high in place of the tuck flap, a
// crease across its middle with a U-shaped cut hanging from it, and the front a window open to
// its top edge.
struct Display {
    double W1, L2, W2;
    double r1, r2, r3;
};

// A corner radius that the style's checks reduce below 0 has no corner: square corners.
double WholeRadius(double r) {
    return std::max(0.0, Trunc(r));
}

Display MakeDisplay(doc::CVeltranoDoc& d, const SnapBody& b, double front) {
    doc::ModelParams p(d);
    Display s{};
    s.W1 = p.W1;
    s.L2 = p.L2;
    s.W2 = p.W2;
    const double H = b.H, W = b.W, T = b.T;
    double r1 = 10.0;
    if (10.0 + 2.0 > H) r1 = H - 2.0;
    if (W - 2.0 * T < 2.0 * r1 + 2.0) r1 = (W - 2.0 * T - 2.0) / 2.0;
    s.r1 = WholeRadius(r1);
    double r2 = 10.0;
    if (10.0 + 2.0 > s.W2) r2 = s.W2 - 2.0;
    if (s.L2 < 2.0 * r2 + 2.0) r2 = (s.L2 - 2.0) / 2.0;
    s.r2 = WholeRadius(r2);
    double r3 = s.W1 / 2.0;
    if (H - s.W1 < 2.0 * r3 + 2.0) r3 = (H - s.W1 - 2.0) / 2.0;
    if (front - 2.0 * s.W1 < 2.0 * r3 + 2.0) r3 = (front - 2.0 * s.W1 - 2.0) / 2.0;
    s.r3 = WholeRadius(r3);
    return s;
}

// The display panel from xa + T to xb2 above the lid of depth D, and the U-shaped cut centred on
// the lid's nominal width Pl, its crease running from xa to xq.
void DisplayLid(const Pen& pen, const Top& t, const Display& s, double xa, double xb2, double D,
                double yP, double H, double Pl, double xq) {
    const double yS = t.yS, yQ = (yS + yP) / 2.0;
    DrawDisplayHeader(pen, xa + t.T, xb2, yS + D, yP + H, s.r1);

    const double u1 = xa + (Pl - s.L2) / 2.0, u2 = xa + (Pl + s.L2) / 2.0;
    // A cut as wide as the lid or wider would cut the lid through and run out of the blank:
    // the lid then folds on its crease alone.
    if (!(u1 > xa && u2 < xq)) {
        pen.Line(kCrease, xa, yQ, xq, yQ);
        return;
    }
    DrawDisplayTab(pen, xa, xq, u1, u2, yQ, s.W2, s.r2);
}

// The window in the front panel fa..fb, with the taper sides of the neighbouring dust flaps.
void DisplayWindow(const Pen& pen, const Top& t, const Display& s, double fa, double fb, double H) {
    TaperSide(pen, t, fa - t.T);
    DrawDisplayWindow(pen, fa, fb, t.yT, H, s.W1, s.r3, t.T);
    TaperSide(pen, t, fb + t.T);
}

// "ECMA A55.20.01.01 DisplayOuterSnapLockBase": the lid on panel 1, the window in panel 3.
void DisplayOuterPanel1(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    const Display s = MakeDisplay(d, b, b.L);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W, H = b.H;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, xE = b.xE;
    const double yT = b.yT, yS = t.yS, yD = t.yD;
    const double yR = yS + W, yP = yR - T - 0.5, yH = yP + H, yQ = (yS + yP) / 2.0;

    pen.Line(kCrease, GF, yS, x1, yS);
    pen.Line(kCrease, GF + SL, yP, x1 - SL, yP);
    DrawBottomCreases(pen, b);
    pen.Line(kCutCrease, x1, yT, x2 - T, yT);
    pen.Line(kCutCrease, x3 + T, yT, xE, yT);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);

    pen.Line(kKnife, GF, yT, GF, yR);
    SlitCorner(pen, t, GF, GF + SL, yR, yP);
    pen.Line(kKnife, x1, yT, x1, SideCutTop(t, yR));
    SlitCorner(pen, t, x1, x1 - SL, yR, yP);
    DisplayLid(pen, t, s, GF, x1 - T, W, yP, H, L, x1);
    DisplayWindow(pen, t, s, x2, x3, H);
    DrawFreeEdge(pen, b, yT);
    DustFlap(pen, t, x1, x2 - T);
    DustFlap(pen, t, xE, x3 + T);
    if (!t.dustSlot) pen.Line(kKnife, xE, yT, xE, yD);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);

    DrawPanelRow(pen, b);
    pen.DimensionChainY(x1 - L / 5.0, {b.yB - b.D, b.yB, yT + t.SC, yQ, yP, yH});
    d.AddBottomOverallDimensions();

    WriteSnapLockResults(d, 35, b);
    const DieBox die = BottomDieBox(d);
    WritePairs(d, yH + yD, xE + x1, std::max(die.maxY + die.minY, 2.0 * yD));
    doc::NestingData n(d);
    n.AltV1StepX = xE;
    n.AltV2StepX = x1 + die.maxX - GF;
}

// "ECMA A55.20.01.04 DisplayOuterSnapLockBase": the lid on the last panel, the window in
// panel 2.
void DisplayOuterPanel4(doc::CVeltranoDoc& d) {
    const SnapBody b = MakeSnapBody(d);
    const Top t = MakeTop(d, b);
    const Display s = MakeDisplay(d, b, b.W);
    const Pen pen(d);
    const double T = b.T, SL = t.SL, L = b.L, W = b.W, H = b.H;
    const double GF = b.GF, x1 = b.x1, x2 = b.x2, x3 = b.x3, x4 = b.x4, xE = b.xE;
    const double yT = b.yT, yS = t.yS, yD = t.yD;
    const double yR = yS + L, yP = yR - T - 0.5, yQ = (yS + yP) / 2.0;
    // The display end folds down inside the glue flap onto the bottom: two boards short of H.
    const double DE = H - 2.0 * T, yH = yP + DE;

    pen.Line(kCrease, xE, yS, x3, yS);
    pen.Line(kCrease, x3 + SL, yP, x4 - SL, yP);
    DrawBottomCreases(pen, b);
    pen.Line(kCutCrease, x3, yT, x2 + T, yT);
    pen.Line(kCutCrease, x1 - T, yT, GF, yT);
    DrawVerticalCreases(pen, b);
    DrawGlueFlap(pen, b);

    SlitCorner(pen, t, xE, x4 - SL, yR, yP);
    pen.Line(kKnife, x3, yT, x3, SideCutTop(t, yR));
    SlitCorner(pen, t, x3, x3 + SL, yR, yP);
    DisplayLid(pen, t, s, x3, xE, L, yP, DE, W, xE);
    DisplayWindow(pen, t, s, x1, x2, H);
    pen.Line(kKnife, xE, yR, xE, yS);
    DrawFreeEdge(pen, b, yS);
    DustFlap(pen, t, GF, x1 - T);
    if (!t.dustSlot) pen.Line(kKnife, GF, yT, GF, yD);
    DustFlap(pen, t, x3, x2 + T);
    DrawBottomFlaps(pen, b);
    GlueFlapMarks(d, GF, b.yB, yT);

    DrawPanelRow(pen, b);
    pen.DimensionChainY(x4 - W / 5.0, {b.yB - b.D, b.yB, yS, yQ, yP, yH});
    d.AddBottomOverallDimensions();

    WriteSnapLockResults(d, 40, b);
    const DieBox die = BottomDieBox(d);
    WritePairs(d, yH + yD, x3, std::max(die.maxY + die.minY, 2.0 * yD));
    doc::NestingData n(d);
    n.AltV1StepX = die.maxX - die.minX;
    n.AltV2StepX = die.maxX - die.minX + xE - x3;
}

}  // namespace

}  // namespace models::ecma::snaplock

namespace models::ecma {

void RegisterSnapLockStyles(StyleRegistry& r) {
    using namespace snaplock;
    r.Add(30, {"ECMA A55.01.01.00 OpenEndSnapLockBase", kContained}, &OpenEndSnapLock);
    r.Add(31, {"ECMA A55.10.01.03 SquareFlapSkilletSnapLockBase", kContained},
          &SquareFlapSkilletSnapLock);
    r.Add(32, {"ECMA A55.20.01.01 TuckToFrontSnapLockBase", kExact}, &TuckToFrontPlain);
    r.Add(33, {"ECMA A55.20.01.01 v3 Cosmetics", kExact}, &TuckToFrontCosmetics);
    r.Add(34, {"ECMA A55.20.01.01 CarrierSnapLockBase", kContained}, &TuckToFrontCarrier);
    r.Add(35, {"ECMA A55.20.01.01 DisplayOuterSnapLockBase", kContained}, &DisplayOuterPanel1);
    r.Add(36, {"ECMA A55.20.01.03 TuckToBackSnapLockBase", kContained}, &TuckToBackPlain);
    r.Add(37, {"ECMA A55.20.01.03 v3 Cosmetics", kContained}, &TuckToBackCosmetics);
    r.Add(38, {"ECMA A55.20.01.04 TuckToFrontSnapLockBase v2", kContained}, &LidOnWidthPanelPlain);
    r.Add(39, {"ECMA A55.20.01.04 CarrierSnapLockBase", kContained}, &LidOnWidthPanelCarrier);
    r.Add(40, {"ECMA A55.20.01.04 DisplayOuterSnapLockBase", kContained}, &DisplayOuterPanel4);
    RegisterSnapLockTopStyles(r);
}

}  // namespace models::ecma
