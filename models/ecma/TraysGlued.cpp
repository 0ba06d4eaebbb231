// The ECMA turn-over-end trays and the corner-glued trays and boxes (73 to 80).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

const double kSigns[] = {-1.0, 1.0};

// Lock rows stop after this many passes whatever their stop test says: a lock length far above
// its pitch would otherwise run on for a very long time.
constexpr int kMaxPasses = 2 * LockSeries::kMaxLocks;

// The turn-over-end tray's positions (x from the centre outwards, y likewise).
struct TurnOver {
    double T, L, W, H, SC;
    double Xb, Xs, Xw, Xo, Xt, Yb, Yw;
    double E;
    bool hook;
    // Bottom locks of each end: n locks of length Lw, centred in n equal parts of W.
    int n;
    double Lw, P, K, Ytop, Ds;
    // The slots cut square to their full depth (else narrowing as the tabs beyond do): the
    // turn-over's tabs, doubled down a board or two inside the end wall, go in at full width.
    bool squareSlots = false;
};

// xo: the turned-over panel's free edge; ds: the bottom slots' depth.
TurnOver MakeTurnOver(doc::CVeltranoDoc& d, double xo, double ds) {
    doc::ModelParams p(d);
    TurnOver g{};
    g.T = static_cast<double>(p.Thickness);
    g.L = p.L;
    g.W = p.W;
    g.H = p.H;
    g.SC = p.SC;
    g.Xb = g.L / 2.0;
    g.Xs = g.Xb - g.SC;
    g.Xw = g.Xb + g.H;
    g.Xo = xo;
    g.Xt = g.Xo + g.T + 2.0;
    g.Yb = g.W / 2.0;
    g.Yw = g.Yb + g.H;
    g.E = g.Xs + g.W / 2.0 - 2.0;
    if (g.E > g.Xt) g.E = g.Xt;
    g.hook = g.E >= g.Xw + 3.0;
    if (!g.hook && g.E > g.Xw - 2.0) g.E = g.Xw - 2.0;
    // A count below 1 would divide by zero: the tray then has one lock on each end.
    g.n = p.BottomLocksW < 1 ? 1 : p.BottomLocksW;
    if (g.n > LockSeries::kMaxLocks) g.n = LockSeries::kMaxLocks;
    g.Lw = p.LLW;
    g.P = g.W / g.n;
    g.K = ((g.n - 1) * g.W / g.n) / 2.0;
    g.Ytop = g.K + g.Lw / 2.0;
    g.Ds = ds;
    return g;
}

void EarEnd(const Pen& pen, const TurnOver& g) {
    const double T = g.T;
    if (g.hook)
        pen.Polyline(kKnife, {g.E, g.Yw - 2 * T, g.E, g.Yb + 12 * T, g.Xw - 2, g.Yb + 4 * T,
                              g.Xw - 2, g.Yb});
    else
        pen.Line(kKnife, g.E, g.Yw - 2 * T, g.E, g.Yb);
}

// The end wall's side edge out to the last lock, from (fromX, Yb).
void EndWallEdge(const Pen& pen, const TurnOver& g, double fromX) {
    const double T = g.T;
    pen.Polyline(kKnife,
                 {fromX, g.Yb, g.Xw, g.Yb, g.Xw + T, g.Yb - T, g.Xo, g.Yb - T, g.Xo, g.Ytop});
    pen.Line(kCrease, g.Xb, g.Yb, g.Xb, g.Ytop);
}

// The slots in the bottom crease and the tabs beyond the end panel of one end (pen mirrored
// in x for the left end).
void BottomLockRow(const Pen& pen, const TurnOver& g) {
    const double T = g.T, Lw = g.Lw, P = g.P;
    if (!(P > 0.0)) return;
    int passes = 0;
    for (double y = -g.K - Lw / 2.0; y < g.Ytop && passes < kMaxPasses; y += P, ++passes) {
        const double narrow = g.squareSlots ? 0.0 : 2 * T;
        pen.Polyline(
            kKnife, {g.Xb, y + Lw, g.Xb - g.Ds, y + Lw - narrow, g.Xb - g.Ds, y + narrow, g.Xb, y});
        pen.Line(kKnife, g.Xo, y, g.Xt, y + 2 * T);
        pen.Line(kKnife, g.Xo, y + Lw, g.Xt, y + Lw - 2 * T);
        pen.Line(kKnife, g.Xt, y + 2 * T, g.Xt, y + Lw - 2 * T);
    }
    passes = 0;
    for (double y = -g.K + Lw / 2.0; y < g.K - Lw / 2.0 && passes < kMaxPasses; y += P, ++passes) {
        pen.Line(kCrease, g.Xb, y, g.Xb, y + P - Lw);
        pen.Line(kKnife, g.Xo, y, g.Xo, y + P - Lw);
    }
}

void BottomLockRows(const Pen& pen, const TurnOver& g) {
    for (double sx : kSigns) BottomLockRow(pen.Mirrored(sx, 1.0), g);
}

// "ECMA B20.01.00.00 TurnOverEndTray".
void TurnOverEndTray(doc::CVeltranoDoc& d) {
    doc::ModelParams p0(d);
    const double T0 = static_cast<double>(p0.Thickness);
    const TurnOver g = MakeTurnOver(d, p0.L / 2.0 + 2.0 * p0.H + T0 + 0.5, 2.0 * T0 + 1.0);
    const Pen pen(d);
    const double T = g.T;
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            const Pen q = pen.Mirrored(sx, sy);
            EndWallEdge(q, g, g.Xs);
            q.Polyline(kKnife, {g.E, g.Yw - 2 * T, g.Xs + 2 * T, g.Yw - 2 * T, g.Xs, g.Yw});
            EarEnd(q, g);
            q.Line(kCrease, g.Xs, g.Yb, g.Xs, g.Yw);
        }
        pen.Line(kCrease, sx * g.Xw, g.Yb, sx * g.Xw, -g.Yb);
    }
    for (double sy : kSigns) {
        pen.Line(kKnife, g.Xs, sy * g.Yw, -g.Xs, sy * g.Yw);
        pen.Line(kCrease, g.Xs, sy * g.Yb, -g.Xs, sy * g.Yb);
    }
    BottomLockRows(pen, g);
    pen.DimensionChainX(-0.3 * g.W, {-g.Xo, -g.Xw, -g.Xb, g.Xb, g.Xw, g.Xo});
    pen.DimensionChainY(0.3 * g.L, {-g.Yw, -g.Yb, g.Yb, g.Yw});
    d.AddBottomOverallDimensions();

    WriteTableResults(d, 73);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = n.AltV1StepX = 2.0 * die.maxX;
    n.AltV1OffsetY = 0.0;
    n.AltV1StepY = 2.0 * die.maxY;
    n.AltV2OffsetX = n.AltV2StepX = g.E + die.maxX;
    // The turned copy's end wall stands on the first one's. Their edges step down by a board at
    // Xw: a turned end wall reaching in past that step stands a board higher.
    n.AltV2OffsetY = g.W - (n.AltV2OffsetX >= g.Xo + g.Xw + T ? 2.0 : 1.0) * T;
    // The next row's end wall stands on the turned one's.
    n.AltV2StepY = std::max(2.0 * die.maxY, 2.0 * n.AltV2OffsetY);
    p.FoldedLength = die.maxX - die.minX;
}

// ---------------------------------------------------------------------------------------------
// Turn-over-end trays with a hinged lid (74, 75)

enum class LidStyle { A, B };

// The lid's positions beyond the tray of MakeTurnOver.
struct HingedLid {
    double Xi, Xf, Xe, Yl, Yf, Ys, Ye;
    double r, m, a, c;  // corner radius and the side flaps' 15-degree taper
    int lockType;
    double TC;
    PostalRow locks;
};

HingedLid MakeHingedLid(doc::CVeltranoDoc& d, const TurnOver& g, LidStyle style) {
    doc::ModelParams p(d);
    const double T = g.T, H = g.H, W = g.W, Xb = g.Xb, Yw = g.Yw;
    const bool A = style == LidStyle::A;
    HingedLid k{};
    k.Xi = Xb - (A ? 3.0 : 4.0) * T - 0.5;
    k.Xf = k.Xi + H - T;
    k.Xe = Xb - T;
    k.Yl = A ? Yw + W - T - 0.5 : Yw + W + T;
    k.Yf = A ? k.Yl + H - T : k.Yl + H;
    k.Ys = Yw + (A ? 3.0 : 4.0) * T + 0.5 - g.SC;
    k.Ye = A ? k.Yl - T : k.Yl - 2.0 * T;
    const double depth = k.Yf - k.Yl;
    k.r = depth < 20.0 ? 5.0 : 10.0;
    if (depth / 4.0 < k.r) k.r = Trunc(depth / 4.0);
    if (W / 4.0 < k.r) k.r = Trunc(W / 4.0);
    const double rad15 = 15.0 * doc::kPi / 180.0;
    k.m = (k.Xf - k.Xi - k.r) + std::sin(rad15) * k.r;
    k.a = std::tan(rad15) * k.m;
    k.c = std::cos(rad15) * k.r;
    // A lid much higher than deep: the side flaps' 15-degree ends would meet before the flaps'
    // full length and cross, so the flaps end where their corner arcs meet.
    const double half = (k.Ye - k.Ys) / 2.0;
    if (k.a + k.c > half) {
        k.a = half - k.c;
        k.m = k.a / std::tan(rad15);
        k.Xf = k.Xi + k.m + k.r - std::sin(rad15) * k.r;
    }
    // A lock type the dialog never offers (a damaged file) closes plainly.
    k.lockType = (p.Closing >= 0 && p.Closing <= 2) ? p.Closing : 0;
    k.TC = p.TC > 0.0 ? p.TC : 0.0;
    k.locks = PostalRow::Over(T, p.SL, p.TFH, p.LidLocksL, p.LidLLL, g.L - 2.0 * p.SL);
    return k;
}

// The lid's two side flaps: each end leaves the crease at 15 degrees and meets the outer edge in
// an arc of radius r.
void LidSideFlaps(const Pen& pen, const HingedLid& k) {
    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        const double xr = k.Xf - k.r, yLo = k.Ys + k.a + k.c, yHi = k.Ye - k.a - k.c;
        q.Line(kKnife, k.Xi, k.Ys, k.Xi + k.m, k.Ys + k.a);
        q.Arc(kKnife, xr, yLo, k.r, 285.0, 360.0);
        q.Line(kKnife, k.Xi, k.Ye, k.Xi + k.m, k.Ye - k.a);
        q.Arc(kKnife, xr, yHi, k.r, 0.0, 75.0);
        if (yHi - yLo > 1e-9) q.Line(kKnife, k.Xf, yLo, k.Xf, yHi);
    }
}

// A thumb cut of radius TC centred on x = 0 in an edge at y from -x to x; up: the half circle
// above the edge.
void ThumbEdge(const Pen& pen, double y, double x, double TC, bool up) {
    pen.Line(kKnife, -x, y, -TC, y);
    if (TC > 0.0) pen.Arc(kKnife, 0.0, y, TC, up ? 0.0 : 180.0, up ? 180.0 : 360.0);
    pen.Line(kKnife, TC, y, x, y);
}

void WriteHingedLidResults(doc::CVeltranoDoc& d, int style, const TurnOver& g, const HingedLid& k,
                           double Xv) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    const double T = g.T, Yw = g.Yw;
    n.AltV1OffsetX = n.AltV1StepX = std::max(k.Xf + die.maxX, 2.0 * g.E);
    n.AltV1OffsetY = g.Yb + Yw - 3.0 * T;
    n.AltV1StepY = die.maxY - die.minY;
    double dx2 = k.Xf + die.maxX;
    if (style == 74 && Xv + die.maxX > dx2) dx2 = Xv + die.maxX;
    n.AltV2OffsetX = n.AltV2StepX = dx2;
    n.AltV2OffsetY = 2.0 * Yw - 4.0 * T;
    n.AltV2StepY = 2.0 * g.E <= dx2 ? die.maxY - die.minY : 4.0 * Yw - 8.0 * T;
    p.FoldedLength = die.maxX - die.minX;
}

// "ECMA B20.01.00.53 TurnOverEndHingedLid A": the lid's plain front flap tucks into the tray,
// the tabs stand on the tray's front wall and the slots lie in the lid's front crease.
void TurnOverEndHingedLidA(doc::CVeltranoDoc& d) {
    doc::ModelParams p0(d);
    const double T0 = static_cast<double>(p0.Thickness);
    TurnOver g = MakeTurnOver(d, p0.L / 2.0 + 2.0 * p0.H - T0 / 2.0, 2.0 * T0 + 1.0);
    g.squareSlots = true;
    const HingedLid k = MakeHingedLid(d, g, LidStyle::A);
    const Pen pen(d);
    const PenSink sink(pen);
    const double T = g.T;
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            const Pen q = pen.Mirrored(sx, sy);
            EndWallEdge(q, g, g.Xs);
            q.Line(kKnife, g.E, g.Yw - 2 * T, g.Xs + 2 * T, g.Yw - 2 * T);
            EarEnd(q, g);
            q.Line(kCrease, g.Xs, g.Yb, g.Xs, g.Yw);
        }
        const Pen q = pen.Mirrored(sx, 1.0);
        q.Line(kCrease, g.Xw, g.Yb, g.Xw, -g.Yb);
        q.Line(kCrease, k.Xi, k.Ys, k.Xi, k.Ye);
        q.Line(kKnife, g.Xs + 2 * T, -g.Yw + 2 * T, g.Xs, -g.Yw);
        q.Line(kKnife, g.Xs + 2 * T, g.Yw - 2 * T, k.Xi, k.Ys);
    }
    for (double sy : kSigns) pen.Line(kCrease, g.Xs, sy * g.Yb, -g.Xs, sy * g.Yb);
    if (k.lockType == 1)
        TabRow(sink, k.locks, -g.Yw, -1.0, -g.Xs, g.Xs);
    else if (k.lockType == 2)
        ThumbEdge(pen, -g.Yw, g.Xs, k.TC, true);
    else
        pen.Line(kKnife, g.Xs, -g.Yw, -g.Xs, -g.Yw);
    LidSideFlaps(pen, k);
    const double r = k.r;
    pen.Line(kKnife, -k.Xi, k.Yl - T, -k.Xi, k.Yf - r);
    pen.Arc(kKnife, -k.Xi + r, k.Yf - r, r, 90.0, 180.0);
    pen.Line(kKnife, -k.Xi + r, k.Yf, k.Xi - r, k.Yf);
    pen.Arc(kKnife, k.Xi - r, k.Yf - r, r, 0.0, 90.0);
    pen.Line(kKnife, k.Xi, k.Yl - T, k.Xi, k.Yf - r);
    pen.Line(kCrease, -g.Xs, g.Yw, g.Xs, g.Yw);
    if (k.lockType == 1)
        SlotRow(sink, k.locks, k.Yl, 1.0, -k.Xi, k.Xi);
    else
        pen.Line(kCrease, -k.Xi, k.Yl, k.Xi, k.Yl);
    BottomLockRows(pen, g);
    pen.DimensionChainX(-0.3 * g.W, {-g.Xo, -g.Xw, -g.Xb, g.Xb, g.Xw, g.Xo});
    pen.DimensionChainY(0.3 * g.L, {-g.Yw, -g.Yb, g.Yb, g.Yw, k.Yl, k.Yf});
    d.AddBottomOverallDimensions();
    WriteHingedLidResults(d, 75, g, k, 0.0);
}

// One front ear of style B's lid (pen mirrored in x for the left one), hinged at Xe and bounded
// by an arc of radius H - T about (Xe, Yl). Returns the ear's outer end Xv.
double FrontEar(const Pen& pen, const TurnOver& g, const HingedLid& k) {
    const double T = g.T, r = k.r, Xe = k.Xe, Yl = k.Yl, R = g.H - T;
    const double q = std::sqrt((R - r) * (R - r) - (2 * T + r) * (2 * T + r));
    const double ef = std::asin(std::clamp((2 * T + r) / (R - r), -1.0, 1.0)) * 180.0 / doc::kPi;
    const double reach = g.W / 2.0 - 2.0;
    if (q + r <= reach) {
        pen.Polyline(kKnife, {k.Xi, Yl - 2 * T, k.Xi + 4 * T, Yl + 2 * T, Xe + q, Yl + 2 * T});
        pen.Arc(kKnife, Xe, Yl, R, ef, 90.0);
        pen.Arc(kKnife, Xe + q, Yl + 2 * T + r, r, 270.0, 360.0 + ef);
        return Xe + q + r;
    }
    const double Xv = Xe + reach;
    const double Qy = Yl + std::sqrt((R - r) * (R - r) - (reach - r) * (reach - r));
    const double fe = std::asin(std::clamp((Qy - Yl) / (R - r), -1.0, 1.0)) * 180.0 / doc::kPi;
    pen.Line(kKnife, Xv, Qy, Xv, Yl + 2 * T + r);
    pen.Arc(kKnife, Xe, Yl, R, fe, 90.0);
    pen.Arc(kKnife, Xv - r, Qy, r, 0.0, fe);
    pen.Polyline(kKnife, {k.Xi, Yl - 2 * T, k.Xi + 4 * T, Yl + 2 * T, Xv - r, Yl + 2 * T});
    pen.Arc(kKnife, Xv - r, Yl + 2 * T + r, r, 270.0, 360.0);
    return Xv;
}

// "ECMA B20.01.00.50 TurnOverEndHingedLid B": the lid's front flap carries two large ears, the
// tabs stand on its edge and the slots lie in the crease between bottom and front wall.
void TurnOverEndHingedLidB(doc::CVeltranoDoc& d) {
    doc::ModelParams p0(d);
    const double T0 = static_cast<double>(p0.Thickness);
    const TurnOver g = MakeTurnOver(d, p0.L / 2.0 + 2.0 * p0.H - T0 / 2.0, 3.0 * T0 + 1.0);
    const HingedLid k = MakeHingedLid(d, g, LidStyle::B);
    const Pen pen(d);
    const PenSink sink(pen);
    const double T = g.T, Xb = g.Xb;
    double Xv = 0.0;
    for (double sx : kSigns) {
        const Pen q = pen.Mirrored(sx, 1.0);
        for (double sy : kSigns) {
            const Pen qq = pen.Mirrored(sx, sy);
            if (sy > 0) {
                q.Line(kKnife, g.Xs, g.Yb, g.Xw, g.Yb);
                q.Line(kKnife, Xb - 2 * T, -g.Yb, g.Xw, -g.Yb);
            }
            qq.Polyline(kKnife, {g.Xw, g.Yb, g.Xw + T, g.Yb - T, g.Xo, g.Yb - T, g.Xo, g.Ytop});
            qq.Line(kCrease, Xb, g.Yb, Xb, g.Ytop);
        }
        q.Line(kKnife, g.E, g.Yw - 2 * T, g.Xs + 2 * T, g.Yw - 2 * T);
        q.Line(kKnife, g.E, -g.Yw + 2 * T, Xb, -g.Yw + 2 * T);
        EarEnd(q, g);
        EarEnd(pen.Mirrored(sx, -1.0), g);
        q.Line(kCrease, g.Xs, g.Yb, g.Xs, g.Yw);
        q.Line(kCrease, Xb - 2 * T, -g.Yb, Xb - 2 * T, -g.Yw);
        q.Line(kCrease, g.Xw, g.Yb, g.Xw, -g.Yb);
        q.Line(kCrease, k.Xi, k.Ys, k.Xi, k.Ye);
        q.Line(kKnife, Xb, -g.Yw + 2 * T, Xb - 2 * T, -g.Yw);
        q.Line(kKnife, g.Xs + 2 * T, g.Yw - 2 * T, k.Xi, k.Ys);
        Xv = FrontEar(q, g, k);
        q.Line(kCrease, k.Xe, k.Yf - T, k.Xe, T < 0.5 ? k.Yl + 2 * T : k.Yl + T + 0.5);
        q.Line(kKnife, k.Xe - 2, k.Yf, k.Xe, k.Yf - T);
    }
    pen.Line(kCrease, -g.Xs, g.Yb, g.Xs, g.Yb);
    if (k.lockType == 1)
        SlotRow(sink, k.locks, -g.Yb, -1.0, -(Xb - 2 * T), Xb - 2 * T);
    else
        pen.Line(kCrease, -(Xb - 2 * T), -g.Yb, Xb - 2 * T, -g.Yb);
    pen.Line(kKnife, Xb - 2 * T, -g.Yw, -(Xb - 2 * T), -g.Yw);
    LidSideFlaps(pen, k);
    if (k.lockType == 1)
        TabRow(sink, k.locks, k.Yf, 1.0, -(k.Xe - 2), k.Xe - 2);
    else if (k.lockType == 2)
        ThumbEdge(pen, k.Yf, k.Xe - 2, k.TC, false);
    else
        pen.Line(kKnife, -(k.Xe - 2), k.Yf, k.Xe - 2, k.Yf);
    pen.Line(kCrease, -g.Xs, g.Yw, g.Xs, g.Yw);
    pen.Line(kCrease, -(k.Xi + 2 * T), k.Yl, k.Xi + 2 * T, k.Yl);
    BottomLockRows(pen, g);
    pen.DimensionChainX(-0.3 * g.W, {-g.Xo, -g.Xw, -g.Xb, g.Xb, g.Xw, g.Xo});
    pen.DimensionChainY(0.3 * g.L, {-g.Yw, -g.Yb, g.Yb, g.Yw, k.Yl, k.Yf});
    d.AddBottomOverallDimensions();
    WriteHingedLidResults(d, 74, g, k, Xv);
}

// Corner cut of the glue flaps: 4 on board thicker than 0.7, else 3.
double CornerCut(doc::CVeltranoDoc& d) {
    return doc::ModelParams(d).Thickness > 0.7 ? 4.0 : 3.0;
}

// The results of the four-corner glued trays.
void WriteFourCornerResults(doc::CVeltranoDoc& d, int style) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = n.AltV1StepX = n.AltV2OffsetX = n.AltV2StepX = 2.0 * die.maxX;
    n.AltV1OffsetY = n.AltV2OffsetY = 0.0;
    n.AltV1StepY = n.AltV2StepY = 2.0 * die.maxY;
    p.FoldedLength = p.L;
    p.FoldedWidth = p.W;
}

// A glue triangle on a flap with its corner at (Xc, Yc) (x multiplied by sx), growing towards v
// (+1 or -1) up to the level Yt: a 45-degree line PerfCut away from the diagonal through the
// corner, a vertical PerfCut + 4T from the crease and the horizontal at Yt, cut at their mutual
// crossings. The corners are computed first; a flap too small for the triangle gets none.
void GlueTriangle(doc::CVeltranoDoc& d, double Xc, double Yc, double v, double Yt, double sx) {
    const GlueMarks m = GlueMarkSettings(d);
    if (!m.on) return;
    const double T = static_cast<double>(doc::ModelParams(d).Thickness);
    const double p = m.cut / std::sqrt(2.0);
    const double xb = Xc + 4.0 * T + m.cut;
    // The 45-degree line: y = Yc + v (x - Xc + 2p).
    const double P1x = xb, P1y = Yc + v * (xb - Xc + 2.0 * p);
    const double P2x = Xc - 2.0 * p + v * (Yt - Yc), P2y = Yt;
    const double P3x = xb, P3y = Yt;
    if (!AllFinite({P1x, P1y, P2x, P2y}) || !(v * (Yt - P1y) > 0.0) || !(P2x > P3x)) return;
    const Pen pen(d, sx, 1.0);
    pen.Line(m.kind, P1x, P1y, P2x, P2y);
    pen.Line(m.kind, P1x, P1y, P3x, P3y);
    pen.Line(m.kind, P3x, P3y, P2x, P2y);
}

// "ECMA B40.22.00.00 InfoldFourCornerGluedTray": the end walls fold diagonally near each
// corner, the side walls' glue flaps end in a dog-leg cut.
void InfoldFourCornerGluedTray(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness), H = p.H, W = p.W, DL = p.DLCB;
    const double Xb = p.L / 2.0, Xw = Xb + H, Yb = W / 2.0, Yw = Yb + H;
    const double c = CornerCut(d);
    const double m = std::tan(p.MFA * doc::kPi / 180.0) * (H - DL);
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            const Pen q = pen.Mirrored(sx, sy);
            q.Line(kCrease, Xb, Yb, Xb, Yw);
            q.Polyline(kKnife, {Xb, Yw, Xb + c, Yw - c, Xw, Yw - c, Xw, Yb + DL + m, Xb + DL,
                                Yb + DL, Xb, Yb});
            q.Polyline(kKnife, {Xb, Yb, Xb, Yb - T, Xb + DL, Yb - T - DL, Xb + 2 * DL - 3 * T,
                                Yb - 4 * T, Xw, Yb - 4 * T});
            q.Line(kPerforation, Xb + DL + T / 2.0, Yb - DL - T / 2.0, Xw, Yb - H);
        }
        pen.Line(kCrease, sx * Xb, Yb - T, sx * Xb, -(Yb - T));
        pen.Line(kKnife, sx * Xw, Yb - 4 * T, sx * Xw, -(Yb - 4 * T));
    }
    for (double sy : kSigns) {
        pen.Line(kKnife, -Xb, sy * Yw, Xb, sy * Yw);
        pen.Line(kCrease, -Xb, sy * Yb, Xb, sy * Yb);
    }
    const double cut = GlueMarkSettings(d).cut;
    for (double sy : kSigns)
        for (double sx : kSigns) GlueTriangle(d, Xb, sy * Yb, sy, sy * (Yw - c - cut), sx);
    pen.DimensionChainX(-0.3 * W, {-Xw, -Xb, Xb, Xw});
    pen.DimensionChainY(0.3 * p.L, {-Yw, -Yb, Yb, Yw});
    d.AddBottomOverallDimensions();
    WriteFourCornerResults(d, 76);
}

// "ECMA B40.23.00.00 OutfoldFourCornerGluedTray": the side walls fold diagonally at the
// corners, their glue flaps are rectangles with cut corners.
void OutfoldFourCornerGluedTray(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const Pen pen(d);
    const double T = static_cast<double>(p.Thickness), H = p.H, W = p.W;
    const double Xb = p.L / 2.0, Xw = Xb + H, Yb = W / 2.0, Yw = Yb + H;
    const double c = CornerCut(d);
    const double G = W / 2.0 - 1.0 < H ? Xb + W / 2.0 - 1.0 : Xw;
    for (double sx : kSigns) {
        for (double sy : kSigns) {
            const Pen q = pen.Mirrored(sx, sy);
            q.Line(kPerforation, Xb, Yb, Xb - H, Yw);
            q.Line(kCrease, Xb, Yb, Xb, Yw);
            q.Polyline(kKnife,
                       {Xb, Yw, Xb + c, Yw - c, G, Yw - c, G, Yb + c, Xb + c, Yb + c, Xb, Yb});
            q.Polyline(kKnife, {Xb, Yb, Xb, Yb - T, Xw, Yb - T});
        }
        pen.Line(kCrease, sx * Xb, Yb - T, sx * Xb, -(Yb - T));
        pen.Line(kKnife, sx * Xw, Yb - T, sx * Xw, -(Yb - T));
    }
    for (double sy : kSigns) {
        pen.Line(kKnife, -Xb, sy * Yw, Xb, sy * Yw);
        pen.Line(kCrease, -Xb, sy * Yb, Xb, sy * Yb);
    }
    const double cut = GlueMarkSettings(d).cut;
    for (double sy : kSigns)
        for (double sx : kSigns) {
            // The rectangle in the flap's own quadrant, given by its lower-left and upper-right.
            const double x1 = Xb + cut, x2 = G - cut, y1 = Yb + c + cut, y2 = Yw - c - cut;
            GlueRectangle(d, sx > 0 ? x1 : -x2, sy > 0 ? y1 : -y2, sx > 0 ? x2 : -x1,
                          sy > 0 ? y2 : -y1);
        }
    pen.DimensionChainX(-0.3 * W, {-Xw, -Xb, Xb, Xw});
    pen.DimensionChainY(0.3 * p.L, {-Yw, -Yb, Yb, Yw});
    d.AddBottomOverallDimensions();
    WriteFourCornerResults(d, 77);
}

// ---------------------------------------------------------------------------------------------
// Corner-glued boxes with a hinged lid (78 to 80), drawn upwards from the front wall's free edge
// at y = 0.

enum class CornerBox { SixCorner, FourCornerB, FourCornerA };

struct BoxLevels {
    double T, L, W, H, DL, TFH, SL, TC;
    double Y0, Y1, Y2, Y3, Y4, Y5;
    double Xb, Xl, Xw, Xk, G;
    double c, m1, m2, b, d;
    double Rc, Cc;
    RoundedCorner tuck;  // the tuck flap's corners (four-corner A)
    int lockType;
    PostalRow locks;
};

BoxLevels MakeBoxLevels(doc::CVeltranoDoc& d, CornerBox box) {
    doc::ModelParams p(d);
    BoxLevels v{};
    const bool A = box == CornerBox::FourCornerA;
    v.T = static_cast<double>(p.Thickness);
    v.L = p.L;
    v.W = p.W;
    v.H = p.H;
    v.DL = p.DLCB;
    v.TFH = p.TFH;
    v.SL = p.SL;
    v.TC = p.TC > 0.0 ? p.TC : 0.0;
    const double T = v.T;
    v.Y0 = 0.0;
    v.Y1 = v.H - T;
    v.Y2 = v.Y1 + v.W;
    v.Y3 = v.Y2 + v.H;
    v.Y4 = A ? v.Y3 + v.W - T - 0.5 : v.Y3 + v.W + T + 0.5;
    v.Y5 = A ? v.Y4 + v.TFH : v.Y4 + v.H - 3.0 * T;
    v.Xb = v.L / 2.0;
    v.Xl = v.Xb + 2.0 * T;
    v.Xw = v.Xb + v.H - T;
    v.Xk = v.Xw + v.TFH;
    v.G = v.W / 2.0 - 2.0 <= v.H ? v.Xb + v.W / 2.0 - 2.0 : (A ? v.Xb + v.H : v.Xw);
    v.c = CornerCut(d);
    const double mfa = std::tan(p.MFA * doc::kPi / 180.0);
    v.m1 = mfa * (v.G - v.Xb - v.DL);
    v.m2 = mfa * (v.G - v.Xl - v.DL);
    v.b = std::tan(p.BEA * doc::kPi / 180.0) * (v.Xw - v.Xb - v.c);
    v.d = std::sqrt(v.H * v.H / 2.0);
    v.Rc = v.TFH + 1.0;
    v.Cc = T + v.Rc;
    v.tuck = CornerOf(v.TFH - T - 0.5, v.Rc);
    // A lock type the dialog never offers (a damaged file) closes plainly.
    v.lockType = (p.Closing >= 0 && p.Closing <= 2) ? p.Closing : 0;
    v.locks = PostalRow::Over(T, v.SL, v.TFH, p.LidLocksL, p.LidLLL, v.L - 2.0 * v.SL);
    return v;
}

// The front glue flap of one side (pen mirrored in x for the left side).
void FrontGlueFlap(const Pen& q, const BoxLevels& v) {
    q.Polyline(kKnife, {v.Xb, v.Y0, v.Xb + v.c, v.Y0 + v.c, v.G, v.Y0 + v.c, v.G,
                        v.Y1 - v.DL - v.m1, v.Xb + v.DL, v.Y1 - v.DL, v.Xb, v.Y1});
}

// Six-corner and four-corner B: one side of the box (pen mirrored in x for the left side).
void GluedBoxSide(const Pen& q, const BoxLevels& v, bool gussets) {
    const double T = v.T, DL = v.DL, Xb = v.Xb, Xl = v.Xl, Xw = v.Xw, G = v.G, c = v.c;
    const double Y1 = v.Y1, Y2 = v.Y2, Y3 = v.Y3, Y4 = v.Y4, Y5 = v.Y5;
    FrontGlueFlap(q, v);
    q.Polyline(kKnife, {Xb, Y1, Xb, Y1 + T, Xb + DL, Y1 + T + DL, Xb + 2 * DL - 3 * T, Y1 + 4 * T,
                        Xw, Y1 + 4 * T, Xw, gussets ? Y2 : Y2 - 4 * T});
    if (gussets) {
        q.Polyline(kKnife, {Xw, Y2, Xb + v.d, Y2 + v.d, Xb, Y3});
    } else {
        q.Polyline(kKnife, {Xb, Y2, Xb, Y2 - T, Xb + DL, Y2 - T - DL, Xb + 2 * DL - 3 * T,
                            Y2 - 4 * T, Xw, Y2 - 4 * T});
        q.Polyline(kKnife, {Xb, Y3, Xb + c, Y3 - c, G, Y3 - c, G, Y2 + DL + v.m1, Xb + DL, Y2 + DL,
                            Xb, Y2});
    }
    q.Polyline(kKnife, {Xb, Y3, Xb + c, Y3 + c, Xw, Y3 + c + v.b, Xw, Y4 - 4 * T,
                        Xl + 2 * DL - 3 * T, Y4 - 4 * T, Xl + DL, Y4 - T - DL, Xl, Y4 - T, Xl, Y4});
    q.Polyline(kKnife,
               {Xl, Y4, Xl + DL, Y4 + DL, G, Y4 + DL + v.m2, G, Y5 - c, Xl + c, Y5 - c, Xl, Y5});
    q.Line(kCrease, Xb, v.Y0, Xb, Y1);
    q.Line(kCrease, Xb, Y1 + T, Xb, gussets ? Y2 : Y2 - T);
    q.Line(kCrease, Xb, Y2, Xb, Y3);
    q.Line(kCrease, Xl, Y3 + 2 * T, Xl, Y4 - T);
    q.Line(kCrease, Xl, Y4, Xl, Y5);
    if (gussets) q.Line(kCrease, Xb, Y2, Xw, Y2);
    q.Line(kPerforation, Xb + DL + T / 2, Y1 + DL + T / 2, Xw, Y1 + Xw - Xb);
    if (gussets)
        q.Line(kPerforation, Xb, Y2, Xb + v.d, Y2 + v.d);
    else
        q.Line(kPerforation, Xb + DL + T / 2, Y2 - DL - T / 2, Xw, Y2 - Xw + Xb);
    q.Line(kPerforation, Xl + DL + T / 2, Y4 - DL - T / 2, Xw, Y4 - Xw + Xl);
}

void WriteCornerBoxResults(doc::CVeltranoDoc& d, int style, const BoxLevels& v) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    if (style == 80) {
        // The turned copy's back-tab corner (c by c) comes down beside the end-wall flap's top
        // corner: it steps a corner's width past the flap's edge.
        n.AltV1OffsetX = n.AltV1StepX = std::max(v.Xk + v.Xb + v.c, 2.0 * v.G);
        n.AltV1OffsetY = (v.Y2 - 4.0 * v.T) + v.Y3 - v.c;
        n.AltV1StepY = die.maxY - die.minY;
        n.AltV2OffsetX = n.AltV2StepX = v.Xk + v.Xb;
        n.AltV2OffsetY = 2.0 * (v.Y3 - v.c);
        // A copy turned the same way in the next row starts past the blank's height.
        n.AltV2StepY = std::max(n.AltV2OffsetY - 2.0 * v.c, die.maxY - die.minY);
        p.FoldedLength = v.L;
        p.FoldedWidth = die.maxY - v.Y2;
        return;
    }
    n.AltV1OffsetX = n.AltV2OffsetX = 0.0;
    n.AltV1OffsetY = n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV1StepY = n.AltV2StepY = die.minY;
    p.FoldedLength = 2.0 * v.Xl;
    p.FoldedWidth = v.Y4 - (style == 78 ? v.Y2 : v.Y1);
}

void CornerBoxDimensions(doc::CVeltranoDoc& d, const BoxLevels& v, bool tuckFlaps) {
    const Pen pen(d);
    const double y = v.Y1 + v.W / 5.0;
    if (tuckFlaps)
        pen.DimensionChainX(y, {-v.Xk, -v.Xw, -v.Xb, v.Xb, v.Xw, v.Xk});
    else
        pen.DimensionChainX(y, {-v.Xw, -v.Xb, v.Xb, v.Xw});
    pen.DimensionChainY(0.3 * v.L, {v.Y0, v.Y1, v.Y2, v.Y3, v.Y4, v.Y5});
    d.AddBottomOverallDimensions();
}

// "ECMA B61.20.00.61 SixCornerGlued" and "ECMA B54.20.00.61 FourCornerHingedLid B": a tray
// with glued corners (B: gussets at the back) and a lid with side walls and a glued front flap.
void SideWalledLidBox(doc::CVeltranoDoc& d, CornerBox box) {
    const BoxLevels v = MakeBoxLevels(d, box);
    const bool gussets = box == CornerBox::FourCornerB;
    const Pen pen(d);
    const PenSink sink(pen);
    for (double sx : kSigns) GluedBoxSide(pen.Mirrored(sx, 1.0), v, gussets);
    pen.Line(kCrease, -v.Xl, v.Y4, v.Xl, v.Y4);
    pen.Line(kCrease, -v.Xb, v.Y3, v.Xb, v.Y3);
    pen.Line(kCrease, -v.Xb, v.Y2, v.Xb, v.Y2);
    if (v.lockType == 1)
        SlotRow(sink, v.locks, v.Y1, -1.0, -v.Xb, v.Xb);
    else
        pen.Line(kCrease, -v.Xb, v.Y1, v.Xb, v.Y1);
    pen.Line(kKnife, -v.Xb, v.Y0, v.Xb, v.Y0);
    if (v.lockType == 1)
        RaisedTabRow(sink, v.locks, v.Y5, -v.Xl, v.Xl);
    else if (v.lockType == 2)
        ThumbEdge(pen, v.Y5, v.Xl, v.TC, false);
    else
        pen.Line(kKnife, -v.Xl, v.Y5, v.Xl, v.Y5);
    const double cut = GlueMarkSettings(d).cut;
    for (double sx : kSigns) {
        GlueTriangle(d, v.Xl, v.Y4, 1.0, v.Y5 - v.c - cut, sx);
        GlueTriangle(d, v.Xb, v.Y1, -1.0, v.Y0 + v.c + cut, sx);
        if (!gussets) GlueTriangle(d, v.Xb, v.Y2, 1.0, v.Y1 + v.Y2 - v.c - cut, sx);
    }
    CornerBoxDimensions(d, v, false);
    WriteCornerBoxResults(d, gussets ? 79 : 78, v);
}

void SixCornerGlued(doc::CVeltranoDoc& d) {
    SideWalledLidBox(d, CornerBox::SixCorner);
}
void FourCornerHingedLidB(doc::CVeltranoDoc& d) {
    SideWalledLidBox(d, CornerBox::FourCornerB);
}

// "ECMA B11.22.00.50 FourCornerHingedLid A": front and back walls glued to the end walls, which
// end in tuck flaps; a flat lid with a tuck flap.
void FourCornerHingedLidA(doc::CVeltranoDoc& d) {
    const BoxLevels v = MakeBoxLevels(d, CornerBox::FourCornerA);
    const Pen pen(d);
    const PenSink sink(pen);
    const double T = v.T, DL = v.DL, Xb = v.Xb, Xw = v.Xw, Xk = v.Xk, G = v.G, c = v.c;
    const double Y1 = v.Y1, Y2 = v.Y2, Y3 = v.Y3, S1 = v.SL + 1.0;
    for (double sx : kSigns) {
        const Pen q = pen.Mirrored(sx, 1.0);
        FrontGlueFlap(q, v);
        q.Polyline(kKnife, {Xb,
                            Y1,
                            Xb,
                            Y1 + T,
                            Xb + DL,
                            Y1 + T + DL,
                            Xb + 2 * DL - 3 * T,
                            Y1 + 4 * T,
                            Xw - 3 * T,
                            Y1 + 4 * T,
                            Xw,
                            Y1 + T,
                            Xw + S1,
                            Y1 + T,
                            Xk,
                            Y1 + T + v.TFH - S1,
                            Xk,
                            Y2 - 4 * T,
                            Xb + 2 * DL - 3 * T,
                            Y2 - 4 * T,
                            Xb + DL,
                            Y2 - T - DL,
                            Xb,
                            Y2 - T,
                            Xb,
                            Y2});
        q.Polyline(kKnife, {Xb, Y2, Xb + DL, Y2 + DL, G, Y2 + DL + v.m1, G, Y3 - c, Xb + c, Y3 - c,
                            Xb, Y3});
        q.Polyline(kKnife, {Xb, Y3, Xb, Y3 + v.W, Xb - v.SL, Y3 + v.W, Xb - v.SL, v.Y4 - 2 * T});
        q.Line(kCrease, Xb, v.Y0, Xb, Y1);
        q.Line(kCrease, Xb, Y1 + T, Xb, Y2 - T);
        q.Line(kCrease, Xb, Y2, Xb, Y3);
        q.Line(kCrease, Xw, Y1 + T, Xw, Y2 - 4 * T);
        q.Line(kPerforation, Xk, Y1 + Xk - Xb, Xb + DL + T / 2, Y1 + DL + T / 2);
        q.Line(kPerforation, Xk, Y2 - Xk + Xb, Xb + DL + T / 2, Y2 - DL - T / 2);
    }
    const double yc = Y3 + v.W;
    if (v.tuck.drawable) {
        const double inT = v.Cc - v.Rc + v.tuck.inset;
        pen.Line(kKnife, -(Xb - inT), v.Y5, Xb - inT, v.Y5);
        pen.Arc(kKnife, -(Xb - v.Cc), yc, v.Rc, 180.0 - v.tuck.angle, 180.0);
        pen.Arc(kKnife, Xb - v.Cc, yc, v.Rc, 0.0, v.tuck.angle);
    } else {
        // Too low a tuck flap for rounded corners: square ones.
        pen.Polyline(kKnife, {-(Xb - T), yc, -(Xb - T), v.Y5, Xb - T, v.Y5, Xb - T, yc});
    }
    if (v.lockType == 1)
        SlotRow(sink, v.locks, v.Y4, 1.0, -(Xb - v.SL), Xb - v.SL);
    else
        pen.Line(kCrease, -(Xb - v.SL), v.Y4, Xb - v.SL, v.Y4);
    for (double y : {Y3, Y2, Y1}) pen.Line(kCrease, -Xb, y, Xb, y);
    if (v.lockType == 1) {
        // The front edge's tabs are cut back TFH into the front wall, H - T high: on a low box
        // the cut ran past the wall's fold. There the tabs are a board's thickness shorter.
        const double room = Y1 - v.Y0 - T;
        const PostalRow front =
            v.TFH > room ? PostalRow::Over(T, v.SL, room, v.locks.n, v.locks.Ll, v.L - 2.0 * v.SL)
                         : v.locks;
        TabRow(sink, front, v.Y0, -1.0, -Xb, Xb);
    } else if (v.lockType == 2) {
        ThumbEdge(pen, v.Y0, Xb, v.TC, true);
    } else {
        pen.Line(kKnife, -Xb, v.Y0, Xb, v.Y0);
    }
    const double cut = GlueMarkSettings(d).cut;
    for (double sx : kSigns) GlueTriangle(d, Xb, Y1, -1.0, v.Y0 + c + cut, sx);
    for (double sx : kSigns) GlueTriangle(d, Xb, Y2, 1.0, Y1 + Y2 - c - cut, sx);
    CornerBoxDimensions(d, v, true);
    WriteCornerBoxResults(d, 80, v);
}

}  // namespace

void RegisterGluedTrayStyles(StyleRegistry& r) {
    r.Add(73, {"ECMA B20.01.00.00 TurnOverEndTray", kContained}, &TurnOverEndTray);
    r.Add(74, {"ECMA B20.01.00.50 TurnOverEndHingedLid B", kContained}, &TurnOverEndHingedLidB);
    r.Add(75, {"ECMA B20.01.00.53 TurnOverEndHingedLid A", kContained}, &TurnOverEndHingedLidA);
    r.Add(76, {"ECMA B40.22.00.00 InfoldFourCornerGluedTray", kContained},
          &InfoldFourCornerGluedTray);
    r.Add(77, {"ECMA B40.23.00.00 OutfoldFourCornerGluedTray", kContained},
          &OutfoldFourCornerGluedTray);
    r.Add(78, {"ECMA B61.20.00.61 SixCornerGlued", kContained}, &SixCornerGlued);
    r.Add(79, {"ECMA B54.20.00.61 FourCornerHingedLid B", kContained}, &FourCornerHingedLidB);
    r.Add(80, {"ECMA B11.22.00.50 FourCornerHingedLid A", kContained}, &FourCornerHingedLidA);
}

}  // namespace models::ecma
