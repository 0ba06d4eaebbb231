// The ECMA turn-over-end trays and the corner-glued trays and boxes (73 to 80).
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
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
        pen.Polyline(kKnife,
                     {g.Xb, y + Lw, g.Xb - g.Ds, y + Lw - 2 * T, g.Xb - g.Ds, y + 2 * T, g.Xb, y});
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
    n.AltV2OffsetY = g.W - 2.0 * T;
    n.AltV2StepY = 2.0 * die.maxY;
    p.FoldedLength = die.maxX - die.minX;
}

}  // namespace

void RegisterGluedTrayStyles(StyleRegistry& r) {
    r.Add(73, &TurnOverEndTray);
}

}  // namespace models::ecma
