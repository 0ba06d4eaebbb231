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

}  // namespace

void RegisterGluedTrayStyles(StyleRegistry& r) {
    r.Add(73, &TurnOverEndTray);
    r.Add(77, &OutfoldFourCornerGluedTray);
}

}  // namespace models::ecma
