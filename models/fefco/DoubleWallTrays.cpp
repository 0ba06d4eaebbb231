#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// The four mirror images of a corner (x >= 0, y >= 0).
constexpr double kCorners[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// A bottom lock row of a double wall, described along u (the row's direction) with v across it;
// alongY swaps the two so that one description serves rows on the sides and on the ends.
struct RowPen {
    const Pen& pen;
    bool alongY;
    void Line(int kind, double u1, double v1, double u2, double v2) const {
        if (alongY)
            pen.Line(kind, v1, u1, v2, u2);
        else
            pen.Line(kind, u1, v1, u2, v2);
    }
};

// Slots (knife rectangles between vLow and vHigh), tabs on the inner wall's free edge vEdge
// pointing away from the bottom (towards larger v), and in every gap a crease on the fold vFold
// and a knife on the free edge.
void DrawDoubleWallRow(const RowPen& rp, const LockRowPlan& row, double len, double T, double vLow,
                       double vHigh, double vFold, double vEdge) {
    const double tip = vEdge + 1.5 * T;
    for (double a : row.lockStarts) {
        const double b = a + len;
        rp.Line(kKnife, a, vLow, b, vLow);
        rp.Line(kKnife, b, vLow, b, vHigh);
        rp.Line(kKnife, b, vHigh, a, vHigh);
        rp.Line(kKnife, a, vHigh, a, vLow);
        rp.Line(kKnife, a, vEdge, a + T / 2.0, tip);
        rp.Line(kKnife, a + T / 2.0, tip, b - T / 2.0, tip);
        rp.Line(kKnife, b - T / 2.0, tip, b, vEdge);
    }
    for (double g : row.gapStarts) {
        rp.Line(kCrease, g, vFold, g + row.gapLength, vFold);
        rp.Line(kKnife, g, vEdge, g + row.gapLength, vEdge);
    }
}

const doc::LayerExtents* DrawnBox(const doc::CVeltranoDoc& d) {
    const doc::LayerExtents* box = d.DieBox(0);
    return box && !box->IsEmpty() ? box : nullptr;
}

// The results the three trays share: folded sizes, pitches, the stacked v1 and v2 along y.
void PutTrayResults(doc::CVeltranoDoc& d, doc::NestingData& nd, double T) {
    PutDieResults(d, 0, T, 0);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    nd.AltV1OffsetX = 0.0;
    nd.AlternateAlongY = 1;
}

// A pen that can draw a description turned a quarter turn: (x, y) becomes (y, x) and an arc
// from a to b becomes the arc from 90 - b to 90 - a.
struct TurnPen {
    Pen pen;
    bool turned;
    TurnPen Mirrored(double fx, double fy) const {
        return turned ? TurnPen{pen.Mirrored(fy, fx), true} : TurnPen{pen.Mirrored(fx, fy), false};
    }
    void Line(int kind, double x1, double y1, double x2, double y2) const {
        if (turned)
            pen.Line(kind, y1, x1, y2, x2);
        else
            pen.Line(kind, x1, y1, x2, y2);
    }
    void Polyline(int kind, std::initializer_list<double> xy) const {
        const std::vector<double> v(xy);
        for (size_t i = 0; i + 3 < v.size(); i += 2) Line(kind, v[i], v[i + 1], v[i + 2], v[i + 3]);
    }
    void Arc(int kind, double cx, double cy, double r, double a, double b) const {
        if (turned)
            pen.Arc(kind, cy, cx, r, 90.0 - b, 90.0 - a);
        else
            pen.Arc(kind, cx, cy, r, a, b);
    }
};

// The tray with double long walls and single end walls with corner ears, origin at the centre
// of the bottom.
struct EarTray {
    double L = 0, W = 0, H = 0, T = 0, E = 0, OT = 0, SC = 0;
    double Le = 0, We = 0, Y1 = 0, Y2 = 0, Y3 = 0, XS = 0, YT = 0, YT0 = 0;
    bool shortEar = false;
    bool Limited() const { return YT != YT0; }
};

EarTray MakeEarTray(double L, double W, double H, double T, double E, double OT, double SC) {
    EarTray t;
    t.L = L, t.W = W, t.H = H, t.T = T, t.E = E, t.OT = OT, t.SC = SC;
    t.Le = L + 2.0 * E;
    t.We = W + 4.0 * T + 2.0 * E;
    t.Y1 = t.We / 2.0 + H + E - OT;
    t.Y2 = t.Y1 + T + 2.0 * E;
    t.Y3 = t.Y2 + H - OT;
    t.XS = t.Le / 2.0 + H - OT;
    t.YT0 = t.Y3 + 1.5 * T;
    // Ears of neighbouring blanks nested end to end must not run past half the length.
    t.YT = t.YT0;
    const double M = t.We / 2.0 - SC + L / 2.0;
    if (M < t.YT0) {
        t.YT = M;
        t.shortEar = t.Y1 + 2.0 * T > M;
        if (t.shortEar && M > t.We / 2.0 + H - 1.0) t.YT = t.We / 2.0 + H - 1.0;
    }
    return t;
}

// Draws the tray's die lines. thumb < 0 gives the end walls straight free edges; thumb >= 0 a
// half-circle thumb cut of that radius in their middle (0 draws the straight edge).
void DrawEarTray(const TurnPen& pen, const EarTray& t, const LockRowPlan& row, double len,
                 double thumb) {
    const double T = t.T, SC = t.SC, Le = t.Le, We = t.We;
    const double Y1 = t.Y1, Y2 = t.Y2, Y3 = t.Y3, XS = t.XS, YT = t.YT;
    const double Rend = row.outerHalf;
    const double xe = Le / 2.0 + T / 2.0;
    for (double sy : {1.0, -1.0}) {
        const TurnPen side = pen.Mirrored(1.0, sy);
        const RowPen rp{side.pen, side.turned};
        DrawDoubleWallRow(rp, row, len, T, t.W / 2.0, We / 2.0, We / 2.0, Y3);
        side.Line(kCrease, -xe, Y1, xe, Y1);
        side.Line(kCrease, -t.L / 2.0, Y2, t.L / 2.0, Y2);
    }
    for (const auto& c : kCorners) {
        const TurnPen q = pen.Mirrored(c[0], c[1]);
        q.Polyline(kKnife, {Le / 2.0, We / 2.0 - SC, xe, We / 2.0, xe, Y1, t.L / 2.0, Y2, t.L / 2.0,
                            Y3, Rend, Y3});
        q.Line(kCrease, Rend, We / 2.0, xe, We / 2.0);
        q.Line(kCrease, Le / 2.0, We / 2.0 - SC, XS, We / 2.0 - SC);
        if (t.shortEar)
            q.Line(kKnife, XS, YT, xe, YT);
        else
            q.Polyline(kKnife, {XS, YT, Le / 2.0 + 3.5 * T, YT, Le / 2.0 + 2.0 * T, Y1, xe, Y1});
    }
    for (double sx : {1.0, -1.0}) {
        const TurnPen end = pen.Mirrored(sx, 1.0);
        end.Line(kCrease, Le / 2.0, -(We / 2.0 - SC), Le / 2.0, We / 2.0 - SC);
        if (thumb > 0.0) {
            end.Line(kKnife, XS, -YT, XS, -thumb);
            end.Arc(kKnife, XS, 0.0, thumb, 90.0, 270.0);  // cut into the wall
            end.Line(kKnife, XS, thumb, XS, YT);
        } else {
            end.Line(kKnife, XS, -YT, XS, YT);
        }
    }
}

// The v2 shift and step of ear trays nested end to end along the tray's length t.L: half a
// length and the ears on where the ears were cut short, a whole length where they were limited,
// none otherwise; the step at least twice the die's reach dieMax along that length.
void PutEarShift(double& offset, double& step, const EarTray& t, const Die& die, double dieMax) {
    const double T = t.T, L = t.L, Le = t.Le;
    if (t.shortEar) {
        Put(offset, L / 2.0 + (T + Le) / 2.0);
        PutNest(step, std::max(2.0 * dieMax, Le + L + T));
    } else if (t.Limited()) {
        Put(offset, L);
        PutNest(step, std::max(2.0 * dieMax, 2.0 * L));
    } else {
        offset = 0.0;
        PutDie(step, die, 2.0 * dieMax);
    }
}

// The nesting values of an ear tray turned a quarter turn on its layer: copies turned beside each
// other along x, v2 shifted along y so that the ears nest end to end.
void PutTurnedEarTrayNesting(doc::CVeltranoDoc& d, int layerCode, const EarTray& t) {
    const Die die = DieOf(d, layerCode);
    const doc::SampleNesting s = doc::NestingOf(d, layerCode);
    PutTurnedAlongX(s, die, t.YT + die.maxX);
    PutEarShift(s.AltV2OffsetY, s.AltV2StepY, t, die, die.maxY);
}

// ---------------------------------------------------------------------------------------------
// Double long walls, single end walls with corner ears.
void DrawFefco0423Bottom(doc::CVeltranoDoc& d, doc::ModelParams& p, doc::NestingData& nd) {
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W;
    const EarTray t = MakeEarTray(L, W, p.H, T, E, OT, p.SC);
    const LockRowPlan row = LockRow(0.0, L, p.BottomLocksL, p.LLL);
    DrawEarTray(TurnPen{pen, false}, t, row, p.LLL, -1.0);

    pen.DimensionChainX(-0.3 * W, {-t.XS, -t.Le / 2.0, t.Le / 2.0, t.XS});
    pen.DimensionChainY(0.3 * L, {-t.Y3, -t.Y2, -t.Y1, -t.We / 2.0, t.We / 2.0, t.Y1, t.Y2, t.Y3});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    PutTrayResults(d, nd, T);
    const Die die = DieOf(d, 0);
    PutDie(nd.AltV1StepX, die, 2.0 * die.maxX);
    PutDie(nd.AltV1OffsetY, die, 2.0 * die.maxY);
    PutDie(nd.AltV1StepY, die, 2.0 * die.maxY);
    PutDie(nd.AltV2OffsetY, die, t.YT + die.maxY);
    PutDie(nd.AltV2StepY, die, t.YT + die.maxY);
    PutEarShift(nd.AltV2OffsetX, nd.AltV2StepX, t, die, die.maxX);
    nd.GapMode = 1;
    nd.OptimalSet = 1;
}

void Fefco0423(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    DrawFefco0423Bottom(d, p, nd);
}

// The 0423 tray as bottom and, turned a quarter turn with the lid's sizes and a thumb cut in
// its end walls, as lid.
void Fefco0330(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    DrawFefco0423Bottom(d, p, nd);

    d.m_nCurrentLayer = 1;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double Ll = p.L + 2.0 * T + p.LidLengthCorrection;
    const double Wl = p.W + 6.0 * T + p.LidWidthCorrection;
    const EarTray t = MakeEarTray(Wl, Ll, p.H2, T, E, OT, p.SC);
    const LockRowPlan row = LockRow(0.0, Wl, p.LidLocksW, p.LidLLW);
    // A negative thumb radius would leave the end walls without a free edge: drawn straight.
    DrawEarTray(TurnPen{pen, true}, t, row, p.LidLLW, std::max(p.TC, 0.0));
    // In the lid's axes: the tray's levels Y1..Y3 lie on x, its end walls on y.
    const double Lo = t.We, Li = t.Le;
    pen.DimensionChainX(-0.3 * Wl, {-t.Y3, -t.Y2, -t.Y1, -Lo / 2.0, Lo / 2.0, t.Y1, t.Y2, t.Y3});
    pen.DimensionChainY(0.3 * Ll, {-t.XS, -Li / 2.0, Li / 2.0, t.XS});
    d.AddLidOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, false);

    PutTurnedEarTrayNesting(d, 1, t);
    nd.OptimalSet = 1;
    PutDieResults(d, 1, T, 0);
}

// The 0330 lid made as a bottom from the box's own sizes, with plain end-wall edges.
void Fefco0422(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W;
    const EarTray t = MakeEarTray(W, L, p.H, T, E, OT, p.SC);
    const LockRowPlan row = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    DrawEarTray(TurnPen{pen, true}, t, row, p.LLW, -1.0);
    const double Lo = t.We, Li = t.Le;
    pen.DimensionChainX(-0.3 * W, {-t.Y3, -t.Y2, -t.Y1, -Lo / 2.0, Lo / 2.0, t.Y1, t.Y2, t.Y3});
    pen.DimensionChainY(0.3 * L, {-t.XS, -Li / 2.0, Li / 2.0, t.XS});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    PutTrayResults(d, nd, T);
    PutTurnedEarTrayNesting(d, 0, t);
    nd.GapMode = 0;
}

// ---------------------------------------------------------------------------------------------
// The postal lock of the hinged-lid trays: for each lock a slot with a thumb notch in the lid's
// front crease yK and a rounded tongue about the front wall's edge (base yG, folding on yFold);
// in each gap a crease on yK and a knife on the front wall's free edge yEdge.
struct PostalLock {
    double T = 0, E = 0, TC = 0, TFH = 0, R = 0;
    double yK = 0, yG = 0, yFold = 0, yEdge = 0;
};

void DrawPostalLocks(const Pen& pen, const LockRowPlan& row, double len, const PostalLock& k) {
    const double ys = k.yK + k.T + k.E, yt = k.yG - k.TFH, yTop = k.yG + k.TFH, R = k.R;
    for (double a : row.lockStarts) {
        const double b = a + len;
        pen.Polyline(kKnife, {a, k.yK, a, ys, b, ys});
        pen.Line(kKnife, b, k.yK, b, ys);
        pen.Arc(kKnife, a + len / 2.0, ys, k.TC, 180.0, 360.0);
        pen.Line(kKnife, a, yt + R, a, yTop);
        pen.Arc(kKnife, a + R, yt + R, R, 180.0, 270.0);
        pen.Line(kKnife, a + R, yt, b - R, yt);
        pen.Arc(kKnife, b - R, yt + R, R, 270.0, 360.0);
        pen.Line(kKnife, b, yt + R, b, yTop);
        pen.Line(kCrease, a, k.yFold, b, k.yFold);
        pen.Line(kCrease, a, yTop, b, yTop);
    }
    for (double g : row.gapStarts) {
        pen.Line(kCrease, g, k.yK, g + row.gapLength, k.yK);
        pen.Line(kKnife, g, k.yEdge, g + row.gapLength, k.yEdge);
    }
}

// One-piece box with hinged lid and tuck flap; the end walls carry rounded dust flaps, front and
// back walls side flaps. Origin on the front wall's free edge in the middle of the length.
void Fefco0420(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TFH = p.TFH, TC = p.TC;
    // A closing outside the three known ones (a damaged file) is drawn as the plain one, so the
    // front wall keeps its edge and the lid its fold.
    const int closing = p.Closing == 1 || p.Closing == 2 ? p.Closing : 0;
    const double R = TFH < 20.0 ? 5.0 : 10.0;
    const double xL = L / 2.0 + E;
    const double xA = xL + SC;
    const double xB = xA + H + 2.0 * E;
    const double xF = std::min(xB, xL + W / 2.0 + E + T / 2.0);
    const double y1 = H + E;
    const double y2 = y1 + W + 2.0 * E + T;
    const double y3 = y2 + H + 2.0 * E + SC;
    const double y4 = y3 + W + 2.0 * E;
    const double yP = y1 + T + E;
    const double yQ = y2 - E;
    const double xt = xL - T / 2.0;  // half-length of the tuck flap
    const LockRowPlan lid = LockRow(0.0, L, p.LidLocksL, p.LidLLL);
    const double RL = lid.outerHalf;

    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // 1. the front wall's side flap and the end wall's dust flap
        q.Line(kKnife, xF, 0.0, xF, y1 - T / 2.0);
        q.Polyline(kKnife, {xL, y1, xA, y1 - T / 2.0, xB, y1 - T / 2.0, xB, yP, xB + TFH - R, yP});
        q.Arc(kKnife, xB + TFH - R, yP + R, R, 270.0, 360.0);
        q.Line(kKnife, xB + TFH, yP + R, xB + TFH, yQ - R);
        q.Arc(kKnife, xB + TFH - R, yQ - R, R, 0.0, 90.0);
        q.Polyline(kKnife, {xB + TFH - R, yQ, xB, yQ, xB, y2 + T / 2.0, xA, y2 + T / 2.0, xL, y2});
        // 2. the back wall's side flap, the lid's side and the tuck flap's corner
        q.Polyline(kKnife, {xF, y2 + T / 2.0, xF, y3 - SC - E, xL, y3 - SC - E, xA, y3, xA, y4, xt,
                            y4, xt, y4 + TFH - R});
        q.Arc(kKnife, xt - R, y4 + TFH - R, R, 0.0, 90.0);
        // 3. creases of the walls and the dust flap
        q.Line(kCrease, xL, 0.0, xL, y1);
        q.Line(kCrease, xA, y1 - T / 2.0, xA, y2 + T / 2.0);
        q.Line(kCrease, xL, y2, xL, y3 - SC - E);
        q.Line(kCrease, xB, yP, xB, yQ);
        // 4. the front wall's free edge beside the closing
        if (closing == 1) {
            q.Line(kKnife, xF, 0.0, RL, 0.0);
            q.Line(kCrease, RL, y4, xt, y4);
        } else if (closing == 2) {
            q.Line(kKnife, xF, 0.0, TC, 0.0);
        }
    }
    if (closing == 0) pen.Line(kKnife, -xF, 0.0, xF, 0.0);
    if (closing == 1) {
        PostalLock k;
        k.T = T, k.E = E, k.TC = TC, k.TFH = TFH, k.R = R;
        k.yK = y4, k.yG = 0.0, k.yFold = -E, k.yEdge = 0.0;
        DrawPostalLocks(pen, lid, p.LidLLL, k);
    }
    if (closing == 2) pen.Arc(kKnife, 0.0, 0.0, TC, 0.0, 180.0);
    // 5. the panels' folds and the tuck flap's edge
    pen.Line(kKnife, -(xt - R), y4 + TFH, xt - R, y4 + TFH);
    pen.Line(kCrease, -xL, y1, xL, y1);
    pen.Line(kCrease, -xL, y2, xL, y2);
    pen.Line(kCrease, -xA, y3, xA, y3);
    if (closing != 1) pen.Line(kCrease, -xt, y4, xt, y4);

    pen.DimensionChainX(y1 + W / 5.0, {-(xB + TFH), -xB, -xA, xA, xB, xB + TFH});
    pen.DimensionChainY(0.3 * L, {0.0, y1, y2, y3, y4, y4 + TFH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, (y1 + y2) / 2.0);

    const doc::LayerExtents* box = DrawnBox(d);
    const double height = DieHeight(d, 0);
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, height);
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    const double v1x = xB + TFH + xF;
    double v1y = box ? box->maxY + box->minY : 1e9;
    if (-2.0 * y2 - T < v1y && 2.0 * xB > v1x) v1y = -2.0 * y2 - T;
    PutNest(nd.AltV1OffsetX, v1x);
    PutNest(nd.AltV1StepX, v1x);
    PutNest(nd.AltV1OffsetY, v1y);
    PutNest(nd.AltV1StepY, box ? height : 1e9);
    const double v2x = std::max(xB + TFH + xA, 2.0 * xF);
    PutNest(nd.AltV2OffsetX, v2x);
    PutNest(nd.AltV2StepX, v2x);
    PutNest(nd.AltV2OffsetY, y2 + T / 2.0 + y3 - SC - E);
    PutNest(nd.AltV2StepY, box ? height : 1e9);
    PutNest(nd.AltV3OffsetX, box ? 2.0 * box->maxX : 1e9);
    PutNest(nd.AltV3StepX, box ? 2.0 * box->maxX : 1e9);
    nd.AltV3OffsetY = 0.0;
    PutNest(nd.AltV3StepY, box ? height : 1e9);
    nd.AlternateAlongY = 0;
    nd.GapMode = 1;
    nd.OptimalSet = 3;
}

// Tray with double end walls held by lock tabs, front and back wall, hinged lid and rounded tuck
// flap. Origin at the centre of the floor.
void Fefco0421(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TFH = p.TFH, TC = p.TC;
    // A closing outside the three known ones (a damaged file) is drawn as the plain one.
    const int closing = p.Closing == 1 || p.Closing == 2 ? p.Closing : 0;
    const double R = TFH < 20.0 ? 5.0 : 10.0;
    const double Wf = W + 2.0 * E + T;
    const double Le = L + 4.0 * T + 2.0 * E;
    const double X1 = Le / 2.0 + H + 2.0 * E - SC;
    const double X2 = X1 + T + 2.0 * E;
    const double X3 = X2 + H + E - SC;
    const double yA = Wf / 2.0 + H + E - SC;
    const double yF = -yA;
    const double yH = Wf / 2.0 + H + 2.0 * E;
    const double yL = yH + Wf - T;
    const double yG = -(Wf / 2.0 + H);
    // Ears of neighbouring blanks nested side by side must not run past half the width.
    double XT = X3 + 1.5 * T;
    bool shortEar = false;
    {
        const double M = Le / 2.0 - SC + W / 2.0;
        if (M < XT) {
            XT = M;
            shortEar = XT < X2;
            if (shortEar && X1 - T / 2.0 - 1.0 < XT) XT = X1 - T / 2.0 - 1.0;
        }
    }
    const LockRowPlan ends = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const LockRowPlan lid = LockRow(0.0, L, p.LidLocksL, p.LidLLL);
    const double RW = ends.outerHalf, RL = lid.outerHalf;

    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        DrawDoubleWallRow(RowPen{q, true}, ends, p.LLW, T, L / 2.0, Le / 2.0, Le / 2.0, X3);
        q.Line(kCrease, X1, -(Wf / 2.0 + T / 2.0), X1, Wf / 2.0 + T / 2.0);
        q.Line(kCrease, X2, -(Wf / 2.0 - E), X2, Wf / 2.0 - E);
        q.Polyline(kKnife, {XT, yA, Le / 2.0 - SC, yA, Le / 2.0, yH, Le / 2.0, yL, L / 2.0, yL,
                            L / 2.0, yL + TFH - R});
        q.Arc(kKnife, L / 2.0 - R, yL + TFH - R, R, 0.0, 90.0);
        if (closing == 1) {
            q.Line(kKnife, XT, yF, RL, yF);
            q.Line(kCrease, RL, yL, L / 2.0, yL);
        } else if (closing == 2) {
            q.Line(kKnife, TC, yF, XT, yF);
        }
    }
    for (const auto& c : kCorners) {
        const Pen q = pen.Mirrored(c[0], c[1]);
        q.Polyline(kKnife, {Le / 2.0 - SC, Wf / 2.0, Le / 2.0, Wf / 2.0 + T / 2.0, X1,
                            Wf / 2.0 + T / 2.0, X2, Wf / 2.0 - E, X3, Wf / 2.0 - E, X3, RW});
        q.Line(kCrease, Le / 2.0 - SC, Wf / 2.0, Le / 2.0 - SC, yA);
        q.Line(kCrease, Le / 2.0, RW, Le / 2.0, Wf / 2.0 + T / 2.0);
        if (shortEar)
            q.Line(kKnife, XT, yA, XT, Wf / 2.0 + T / 2.0);
        else
            q.Polyline(kKnife, {XT, yA, XT, Wf / 2.0 + 3.5 * T, X1, Wf / 2.0 + 2.0 * T, X1,
                                Wf / 2.0 + T / 2.0});
    }
    pen.Line(kCrease, -(Le / 2.0 - SC), Wf / 2.0, Le / 2.0 - SC, Wf / 2.0);
    pen.Line(kCrease, -(Le / 2.0 - SC), -Wf / 2.0, Le / 2.0 - SC, -Wf / 2.0);
    if (closing == 0) pen.Line(kKnife, -XT, yF, XT, yF);
    if (closing == 1) {
        PostalLock k;
        k.T = T, k.E = E, k.TC = TC, k.TFH = TFH, k.R = R;
        k.yK = yL, k.yG = yG, k.yFold = yG - 2.0 * E + SC, k.yEdge = yF;
        DrawPostalLocks(pen, lid, p.LidLLL, k);
    }
    if (closing == 2) pen.Arc(kKnife, 0.0, yF, TC, 0.0, 180.0);
    pen.Line(kCrease, -Le / 2.0, yH, Le / 2.0, yH);
    pen.Line(kKnife, -(L / 2.0 - R), yL + TFH, L / 2.0 - R, yL + TFH);
    if (closing != 1) pen.Line(kCrease, -L / 2.0, yL, L / 2.0, yL);

    pen.DimensionChainX(-0.3 * W, {-X3, -X2, -X1, -Le / 2.0, Le / 2.0, X1, X2, X3});
    pen.DimensionChainY(0.3 * L, {yF, -Wf / 2.0, Wf / 2.0, yH, yL, yL + TFH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const doc::LayerExtents* box = DrawnBox(d);
    const double height = DieHeight(d, 0);
    const double maxX = box ? box->maxX : 0.0;
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, height);
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    const double v1y = box ? box->maxY + box->minY : 1e9;
    double v1x = XT + maxX;
    if (v1y - RW >= yA) v1x = X3 + XT;
    if (v1y - Wf / 2.0 + E >= yA) v1x = std::max(Le / 2.0 + maxX, 2.0 * XT);
    PutNest(nd.AltV1OffsetX, box ? v1x : 1e9);
    PutNest(nd.AltV1StepX, box ? v1x : 1e9);
    PutNest(nd.AltV1OffsetY, v1y);
    PutNest(nd.AltV1StepY, box ? height : 1e9);
    const double v2x = Le / 2.0 + maxX;
    double v2y = 2.0 * yA, v2sy = 4.0 * yA;
    if (2.0 * XT <= v2x) {
        v2y = Wf + H;
        v2sy = height;
    }
    if (v2x - XT >= X2) v2y = Wf / 2.0 - E + yA;
    if (v2sy < height) v2sy = height;
    PutNest(nd.AltV2OffsetX, box ? v2x : 1e9);
    PutNest(nd.AltV2StepX, box ? v2x : 1e9);
    PutNest(nd.AltV2OffsetY, v2y);
    PutNest(nd.AltV2StepY, v2sy);
    PutNest(nd.AltV3OffsetX, box ? 2.0 * maxX : 1e9);
    PutNest(nd.AltV3StepX, box ? 2.0 * maxX : 1e9);
    nd.AltV3OffsetY = 0.0;
    PutNest(nd.AltV3StepY, box ? height : 1e9);
    nd.AlternateAlongY = 0;
    nd.GapMode = 3;
    nd.OptimalSet = 3;
}

// ---------------------------------------------------------------------------------------------
// The tray with double long walls whose end walls' ears are parted from the walls by rounded
// slots on the end creases; origin at the centre of the floor.
struct SlotEarTray {
    double L = 0, T = 0, SC = 0, SW = 0, SE = 0;
    double Le = 0, We = 0, XS = 0, Y1 = 0, Y2 = 0, Y3 = 0, YA = 0, YT = 0, cI = 0, cS = 0;
};

// y3 < 0 takes the inner wall's free edge from the wall height (Y2 + H - OT).
SlotEarTray MakeSlotEarTray(const doc::ModelParams& p, double L, double W, double H, double y3) {
    SlotEarTray t;
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    t.L = L, t.T = T, t.SC = p.SC, t.SW = p.SW, t.SE = p.SE;
    t.Le = L + 2.0 * E;
    t.We = W + 4.0 * T + 2.0 * E;
    t.XS = t.Le / 2.0 + H - OT;
    t.Y1 = t.We / 2.0 + H + E - OT;
    t.Y2 = t.Y1 + T + 2.0 * E;
    t.Y3 = y3 < 0.0 ? t.Y2 + H - OT : y3;
    const double sw = p.SW / 2.0, SE = p.SE, SC = p.SC;
    t.YA = t.We / 2.0 - SC - SE + sw;
    t.YT = std::min(t.Y3, t.We / 2.0 - SC + L / 2.0);
    t.cI = sw <= SE ? sw : std::sqrt(sw * sw - (sw - SE) * (sw - SE));
    t.cS = sw <= SE + SC ? sw : std::sqrt(sw * sw - (sw - SE - SC) * (sw - SE - SC));
    return t;
}

void DrawSlotEarTray(const TurnPen& pen, const SlotEarTray& t, double thumb) {
    const double Le = t.Le, We = t.We, sw = t.SW / 2.0, SC = t.SC;
    const double run = (Le - t.SW) / 2.0;
    for (double sy : {1.0, -1.0}) {
        const TurnPen side = pen.Mirrored(1.0, sy);
        side.Line(kCrease, -(Le / 2.0 - t.cS), We / 2.0, Le / 2.0 - t.cS, We / 2.0);
        side.Line(kCrease, -run, t.Y1, run, t.Y1);
        side.Line(kCrease, -run, t.Y2, run, t.Y2);
        side.Line(kKnife, -run, t.Y3, run, t.Y3);
    }
    for (const auto& c : kCorners) {
        const TurnPen q = pen.Mirrored(c[0], c[1]);
        q.Line(kKnife, Le / 2.0 - sw, t.YA, Le / 2.0 - sw, t.Y3);
        q.Arc(kKnife, Le / 2.0, t.YA, sw, 180.0, 360.0);
        q.Line(kKnife, Le / 2.0 + sw, t.YA, Le / 2.0 + sw, t.YT);
        q.Line(kCrease, Le / 2.0 + t.cI, We / 2.0 - SC, t.XS, We / 2.0 - SC);
        q.Line(kKnife, t.XS, t.YT, Le / 2.0 + sw, t.YT);
    }
    for (double sx : {1.0, -1.0}) {
        const TurnPen end = pen.Mirrored(sx, 1.0);
        const double h = We / 2.0 - SC - t.SE;
        end.Line(kCrease, Le / 2.0, -h, Le / 2.0, h);
        if (thumb > 0.0) {
            end.Line(kKnife, t.XS, -t.YT, t.XS, -thumb);
            end.Arc(kKnife, t.XS, 0.0, thumb, 90.0, 270.0);
            end.Line(kKnife, t.XS, thumb, t.XS, t.YT);
        } else {
            end.Line(kKnife, t.XS, -t.YT, t.XS, t.YT);
        }
    }
}

void Fefco0331(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    const double T = Tf(p.Thickness);

    d.m_nCurrentLayer = 0;
    {
        const Pen pen(d);
        const SlotEarTray t = MakeSlotEarTray(p, p.L, p.W, p.H, -1.0);
        DrawSlotEarTray(TurnPen{pen, false}, t, -1.0);
        pen.DimensionChainX(-0.3 * p.W, {-t.XS, -t.Le / 2.0, t.Le / 2.0, t.XS});
        pen.DimensionChainY(0.3 * p.L,
                            {-t.Y3, -t.Y2, -t.Y1, -t.We / 2.0, t.We / 2.0, t.Y1, t.Y2, t.Y3});
        BottomOverallDimensions(d);
        DirectionSymbol(d, 0.0, 0.0);

        const doc::LayerExtents* box = DrawnBox(d);
        const double maxX = box ? box->maxX : 0.0, maxY = box ? box->maxY : 0.0;
        nd.AltV1OffsetX = 0.0;
        PutNest(nd.AltV1StepX, box ? 2.0 * maxX : 1e9);
        PutNest(nd.AltV1OffsetY, box ? 2.0 * maxY : 1e9);
        PutNest(nd.AltV1StepY, box ? 2.0 * maxY : 1e9);
        PutNest(nd.PitchX, DiePitchX(d, 0));
        PutNest(nd.PitchY, DiePitchY(d, 0));
        const double span = t.Le - t.SW;
        Put(nd.AltV2OffsetX, span);
        const bool wide = span > maxX && t.YT < t.Y3;
        PutNest(nd.AltV2StepX, !box ? 1e9 : wide ? 2.0 * span : 2.0 * maxX);
        PutNest(nd.AltV2OffsetY, box ? t.YT + maxY : 1e9);
        PutNest(nd.AltV2StepY, box ? t.YT + maxY : 1e9);
        nd.AlternateAlongY = 1;
        nd.GapMode = 0;
    }

    d.m_nCurrentLayer = 1;
    {
        const Pen pen(d);
        const double E = Tf(p.EffectiveThickness);
        const double Ll = p.L + 2.0 * T + p.LidLengthCorrection;
        const double Wl = p.W + 6.0 * T + p.LidWidthCorrection;
        const double We = Ll + 4.0 * T + 2.0 * E;
        const SlotEarTray t = MakeSlotEarTray(p, Wl, Ll, p.H2, We / 2.0 + 2.0 * p.H2 + 2.5 * T);
        // A negative thumb radius would leave the end walls without a free edge: drawn straight.
        DrawSlotEarTray(TurnPen{pen, true}, t, std::max(p.TC, 0.0));
        pen.DimensionChainX(-0.3 * p.W,
                            {-t.Y3, -t.Y2, -t.Y1, -t.We / 2.0, t.We / 2.0, t.Y1, t.Y2, t.Y3});
        pen.DimensionChainY(0.3 * p.L, {-t.XS, -t.Le / 2.0, t.Le / 2.0, t.XS});
        d.AddLidOverallDimensions();
        DirectionSymbol(d, 0.0, 0.0, false);

        const Die die = DieOf(d, 1);
        const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
        PutTurnedAlongX(lid, die, t.YT + die.maxX);
        const double span = t.Le - t.SW;
        Put(lid.AltV2OffsetY, span);
        const bool wide = span > die.maxY && t.YT < t.Y3;
        PutDie(lid.AltV2StepY, die, wide ? 2.0 * span : 2.0 * die.maxY);
        nd.GapMode = 0;
        nd.OptimalSet = 1;
    }
    PutDieResults(d, 0, T, 0);
    PutDieResults(d, 1, T, 0);
}

// ---------------------------------------------------------------------------------------------
// Double walls on all four sides.
void Fefco0425(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC;
    const double XB = L / 2.0 + 2.0 * T + E;
    const double XW1 = XB + H + E - OT;
    const double XW2 = XW1 + T + 2.0 * E;
    const double XW3 = XW2 + H - OT;
    const double YB = W / 2.0 + 2.0 * T + E;
    const double YW1 = YB + H + E - OT;
    const double YW2 = YW1 + T + 2.0 * E;
    const double YW3 = YW2 + H - OT;
    const double XSC = XB - SC;
    const double YSC = YB - SC;
    const double XE = XW1 - E;
    const double YE = YW2 + E;
    // The inner side wall's ear must fit beside the end wall folded inside it.
    double XK = XE;
    const double room = YB - T - 2.0 * E;
    if (room < XE - XSC) {
        XK = XE - 1.5 * T;
        if (room < XK - XSC) XK = XSC + room;
    }
    // The end wall's ear must not reach past the bottom's half-length.
    double YK = YE;
    bool lowered = false;
    if (YE - YSC > XB) {
        lowered = true;
        YK = YW1 - 2.0;
        if (YK - YSC > XB) YK = YSC + XB;
    }
    const LockRowPlan rowL = LockRow(0.0, L, p.BottomLocksL, p.LLL);
    const LockRowPlan rowW = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double xh = XB + T / 2.0;

    for (double s : {1.0, -1.0}) {
        const Pen side = pen.Mirrored(1.0, s);
        DrawDoubleWallRow(RowPen{side, false}, rowL, p.LLL, T, W / 2.0, YB, YB, YW3);
        side.Line(kCrease, -XSC, YW2, XSC, YW2);
        side.Line(kCrease, -xh, YW1, xh, YW1);
        const Pen end = pen.Mirrored(s, 1.0);
        DrawDoubleWallRow(RowPen{end, true}, rowW, p.LLW, T, L / 2.0, XB, XB, XW3);
        end.Line(kCrease, XW1, -YSC, XW1, YSC);
        end.Line(kCrease, XW2, -W / 2.0, XW2, W / 2.0);
    }
    for (const auto& c : kCorners) {
        const Pen q = pen.Mirrored(c[0], c[1]);
        // the inner side wall's ear
        q.Line(kKnife, XK, YW3, XK, YE);
        if (lowered)
            q.Line(kKnife, XK, YE, XSC, YE);
        else
            q.Line(kKnife, XE, YE, XSC, YE);
        q.Line(kCrease, XSC, YE, XSC, YW3);
        q.Polyline(kKnife, {XSC, YE, XSC, YW2, xh, YW1, xh, YB, XB, YSC});
        // the end wall and its ear
        q.Polyline(kKnife, {XW3, W / 2.0, XW2, W / 2.0, XW1, YSC, XE, YSC, XE, YK});
        if (lowered) q.Line(kKnife, XE, YK, xh, YK);
        q.Line(kCrease, XE, YSC, XB, YSC);
        // the ends of the rows
        q.Line(kCrease, XB, rowW.outerHalf, XB, YSC);
        q.Line(kKnife, XW3, rowW.outerHalf, XW3, W / 2.0);
        q.Line(kCrease, rowL.outerHalf, YB, xh, YB);
        q.Line(kKnife, rowL.outerHalf, YW3, XK, YW3);
    }

    pen.DimensionChainX(-0.3 * W, {-XW3, -XW2, -XW1, -XB, XB, XW1, XW2, XW3});
    pen.DimensionChainY(0.3 * L, {-YW3, -YW2, -YW1, -YB, YB, YW1, YW2, YW3});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    PutTrayResults(d, nd, T);
    const double off = StackedOffsetY(d, 0);
    PutNest(nd.AltV1OffsetY, off);
    PutNest(nd.AltV1StepY, off);
    nd.AltV2OffsetX = 0.0;
    PutNest(nd.AltV2OffsetY, off);
    PutNest(nd.AltV2StepY, off);
    nd.GapMode = 0;
    nd.OptimalSet = 1;
}

// ---------------------------------------------------------------------------------------------
// Double front wall, end walls with ears at both ends, lid hinged on the back wall with
// rounded dust flaps and tuck flap; Closing 0 plain, 1 postal lock, 2 thumb cut.
void Fefco0426(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    constexpr double kPi = 3.14159265358979323846;
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TC = p.TC, TFH = p.TFH;
    // A closing outside the three known ones (a damaged file) is drawn as the plain one, so the
    // front wall keeps its folds.
    const int closing = p.Closing == 1 || p.Closing == 2 ? p.Closing : 0;
    const double YA = -W / 2.0 - 3.0 * T - E;
    const double YB = W / 2.0 + E + T;
    const double YC = YA - H - 2.0 * E;
    const double YD = YC - T - 2.0 * E;
    const double YI = YD - H - E;
    const double YF = YB + H + 2.0 * E;
    const double YG = YF + W + 2.0 * E + T;
    const double YH = YG + H + E;
    const double XA = L / 2.0 + E;
    const double XB = XA + T;
    const double XW = XB + H + E;
    const double R = H + E < 20.0 ? 5.0 : 10.0;
    // The dust flaps stay shorter than the lid is deep.
    double XC = XA + H + E;
    if (XA + 0.9 * W <= XC) XC = XA + 0.9 * W;
    if (XA + W - R <= XC) XC = XA + W - R;
    const double D = XC - XA;
    const double A1 = 15.0;
    double A2 = 15.0;
    {
        const double Wq = std::sqrt(W * W - D * D);
        const double a = std::atan((W - Wq) / D) * 180.0 / kPi;
        if (std::isfinite(a) && a > A2) A2 = a;
    }
    const double a1 = A1 * kPi / 180.0, a2 = A2 * kPi / 180.0;
    const double RunA = D - R + R * std::sin(a1), RiseA = RunA * std::tan(a1);
    const double OffA = RiseA + R * std::cos(a1);
    const double RunB = D - R + R * std::sin(a2), RiseB = RunB * std::tan(a2);
    const double OffB = RiseB + R * std::cos(a2);
    // Front ears of the end walls: limited by half the length (with the thumb cut's radius).
    const double Tc = closing == 2 ? TC : 0.0;
    double YTk = YI - 1.5 * T;
    bool shortEar = false;
    {
        const double lim = YA + SC - L / 2.0 + Tc;
        if (lim > YTk) {
            YTk = lim;
            shortEar = YD - 2.0 * T < YTk;
            if (shortEar && YC + 1.0 > YTk) YTk = YC + 1.0;
        }
    }
    double YU = YF - E / 2.0;
    if (YU - YB + SC > L / 2.0) YU = YB - SC + L / 2.0;
    const LockRowPlan bottom = LockRow(0.0, L, p.BottomLocksL, p.LLL);
    const LockRowPlan lid = LockRow(0.0, L, p.LidLocksL, p.LidLLL);
    const double Eb = bottom.outerHalf;
    const double ELid = lid.outerHalf;
    const double YN = YA + SC - (XB - ELid) + T;
    const double xh = XB + T / 2.0;

    // 1.-4. front folds, thumb cut, back and lid folds, tuck flap top
    if (closing == 0) {
        pen.Line(kCrease, -(XB - E), YD, XB - E, YD);
        pen.Line(kCrease, -xh, YC, xh, YC);
    }
    if (closing == 2) {
        pen.Arc(kKnife, 0.0, YC, TC, 0.0, 180.0);
        pen.Arc(kKnife, 0.0, YD, TC, 180.0, 360.0);
    }
    pen.Line(kCrease, -xh, YB, xh, YB);
    pen.Line(kCrease, -XB, YF, XB, YF);
    if (closing != 1) pen.Line(kCrease, -XA, YG, XA, YG);
    pen.Line(kKnife, -XA + R, YH, XA - R, YH);
    // 6. the bottom lock row, tabs pointing down
    DrawDoubleWallRow(RowPen{pen.Mirrored(1.0, -1.0), false}, bottom, p.LLL, T, -(YA + 2.0 * T + E),
                      -YA, -YA, -YI);
    // 7. the lid locks with their tongues in the front wall
    if (closing == 1) {
        const double len = p.LidLLL;
        const double yl = YG + T + E, yt = YC + T - TFH, yTop = YC + T + TFH;
        for (double a : lid.lockStarts) {
            const double b = a + len;
            pen.Polyline(kKnife, {a, YG, a, yl, b, yl, b, YG});
            pen.Arc(kKnife, a + len / 2.0, yl, TC, 180.0, 360.0);
            pen.Line(kKnife, a, yt + R, a, yTop);
            pen.Arc(kKnife, a + R, yt + R, R, 180.0, 270.0);
            pen.Line(kKnife, a + R, yt, b - R, yt);
            pen.Arc(kKnife, b - R, yt + R, R, 270.0, 360.0);
            pen.Line(kKnife, b, yt + R, b, yTop);
            pen.Line(kCrease, a, YC + T, b, YC + T);
            pen.Line(kCrease, a, yTop, b, yTop);
        }
        for (double g : lid.gapStarts) {
            const double e = g + lid.gapLength;
            pen.Line(kCrease, g, YD, e, YD);
            pen.Line(kCrease, g, YC, e, YC);
            pen.Line(kCrease, g, YG, e, YG);
        }
    }
    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // 8. the ends of the bottom row and the front wall's edge
        q.Line(kCrease, Eb, YA, xh, YA);
        q.Polyline(kKnife, {Eb, YI, XB - E, YI, XB - E, YD, xh, YC, xh, YA, XB, YA + SC});
        // 9. the front folds beside the closing
        if (closing == 1) {
            q.Line(kCrease, ELid, YD, XB - E, YD);
            q.Line(kCrease, ELid, YC, xh, YC);
        } else if (closing == 2) {
            q.Line(kKnife, TC, YD, TC, YC);
            q.Line(kCrease, TC, YD, XB - E, YD);
            q.Line(kCrease, TC, YC, xh, YC);
        }
        // 10. the end wall's outer edge and its ears
        q.Line(kKnife, xh, YU, XW, YU);
        double xEar = XW;
        if (closing == 1 && YN > YTk) {
            xEar = XB + H - T;
            q.Polyline(kKnife, {XW, YU, XW, YN, xEar, YN, xEar, YTk});
        } else {
            q.Line(kKnife, XW, YU, XW, YTk);
        }
        if (shortEar)
            q.Line(kKnife, xEar, YTk, xh, YTk);
        else
            q.Polyline(kKnife, {xEar, YTk, XB + 3.5 * T, YTk, XB + 2.0 * T, YC, xh, YC});
        // 11. hinges of the end wall and its ears, the slit beside the back wall
        q.Line(kCrease, XB, YA + SC, XB, YB - SC);
        q.Line(kCrease, XB, YA + SC, XW, YA + SC);
        q.Line(kCrease, XB, YB - SC, XW, YB - SC);
        q.Polyline(kKnife, {XB, YB - SC, xh, YB, xh, YF - E / 2.0, XA, YF + E});
        // 12. the tuck flap's side and the lid's dust flap
        if (closing == 1) q.Line(kCrease, ELid, YG, XA, YG);
        q.Arc(kKnife, XA - R, YH - R, R, 0.0, 90.0);
        q.Line(kKnife, XA, YH - R, XA, YG - E);
        q.Line(kCrease, XA, YF + E, XA, YG - E);
        q.Line(kKnife, XA, YF + E, XA + RunA, YF + E + RiseA);
        q.Line(kKnife, XA, YG - E, XA + RunB, YG - E - RiseB);
        q.Line(kKnife, XC, YF + E + OffA, XC, YG - E - OffB);
        q.Arc(kKnife, XC - R, YF + E + OffA, R, 270.0 + A1, 360.0);
        q.Arc(kKnife, XC - R, YG - E - OffB, R, 0.0, 90.0 - A2);
    }

    pen.DimensionChainX(YA + W / 5.0, {-XW, -XB, XB, XW});
    pen.DimensionChainY(0.3 * L, {YI, YD, YC, YA, YB, YF, YG, YH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0);

    PutTrayResults(d, nd, T);
    PutNest(nd.AltV1OffsetY, StackedOffsetY(d, 0));
    PutNest(nd.AltV1StepY, StackedStepY(d, 0));
    nd.AltV2OffsetX = 0.0;
    PutNest(nd.AltV2OffsetY, StackedOffsetY(d, 0));
    PutNest(nd.AltV2StepY, StackedStepY(d, 0));
    nd.GapMode = 0;
    nd.OptimalSet = 2;
}

// ---------------------------------------------------------------------------------------------
// Folders with the end panels hinged on the back wall: front wall, bottom, back wall, lid and a
// rounded tuck flap along y; origin on the crease between bottom and back wall.
struct HingedFolder {
    double T = 0, E = 0, L = 0, W = 0, H = 0, SC = 0, SW = 0, TFH = 0, TC = 0;
    int closing = 0;
    double XA = 0, XB = 0, XD = 0, XD2 = 0, Y1 = 0, Y2 = 0, Ym1 = 0, Yc = 0, Rt = 0;
    double YF = 0;  // the front wall's free edge
    LockRowPlan lid;
    double lidLen = 0;
};

HingedFolder MakeHingedFolder(const doc::ModelParams& p) {
    HingedFolder f;
    f.T = Tf(p.Thickness), f.E = Tf(p.EffectiveThickness);
    f.L = p.L, f.W = p.W, f.H = p.H, f.SC = p.SC, f.SW = p.SW, f.TFH = p.TFH, f.TC = p.TC;
    // A closing outside the three known ones (a damaged file) is drawn as the plain one.
    f.closing = p.Closing == 1 || p.Closing == 2 ? p.Closing : 0;
    const double T = f.T, E = f.E;
    f.XA = f.L / 2.0 + E;
    f.XB = f.XA + T;
    f.XD = f.XA + f.W + E + T;
    f.XD2 = f.XB + f.W + E + T;
    f.Y1 = f.H + 2.0 * T + 2.0 * E;
    f.Y2 = f.Y1 + f.W + 2.0 * E;
    f.Ym1 = -(f.W + T + 2.0 * E);
    f.Yc = f.Ym1 - f.Y1 + T;
    f.Rt = f.TFH < 20.0 ? 5.0 : 10.0;
    f.lid = LockRow(0.0, f.L, p.LidLocksL, p.LidLLL);
    f.lidLen = p.LidLLL;
    return f;
}

// The front wall's free edge between -xFront and xFront with its closing (plain, postal lock of
// lid slots and front-wall tongues, or thumb cut), the lid's front crease, the tuck flap's top
// and the creases across the blank on Ym1, 0 and Y1 (half-length xY1).
void DrawFolderClosing(const Pen& pen, const HingedFolder& f, double xFront, double xY1) {
    const double T = f.T, E = f.E, Rt = f.Rt, YF = f.YF, Y2 = f.Y2;
    if (f.closing == 0) {
        pen.Line(kKnife, -xFront, YF, xFront, YF);
    } else if (f.closing == 2) {
        // A negative thumb radius would make the two pieces of the edge overlap: no cut.
        const double tc = std::max(f.TC, 0.0);
        pen.Line(kKnife, xFront, YF, tc, YF);
        pen.Line(kKnife, -xFront, YF, -tc, YF);
        pen.Arc(kKnife, 0.0, YF, tc, 0.0, 180.0);
    } else {
        const double ELid = f.lid.outerHalf, len = f.lidLen;
        pen.Line(kKnife, xFront, YF, ELid, YF);
        pen.Line(kKnife, -xFront, YF, -ELid, YF);
        const double ys = Y2 + T + E, yt = f.Yc - f.TFH + T, yTop = f.Yc + f.TFH;
        for (double a : f.lid.lockStarts) {
            const double b = a + len;
            pen.Polyline(kKnife, {a, Y2, a, ys, b, ys, b, Y2});
            pen.Arc(kKnife, a + len / 2.0, ys, f.TC, 180.0, 360.0);
            pen.Line(kKnife, a, yt + Rt, a, yTop);
            pen.Arc(kKnife, a + Rt, yt + Rt, Rt, 180.0, 270.0);
            pen.Line(kKnife, a + Rt, yt, b - Rt, yt);
            pen.Arc(kKnife, b - Rt, yt + Rt, Rt, 270.0, 360.0);
            pen.Line(kKnife, b, yt + Rt, b, yTop);
            pen.Line(kCrease, a, f.Yc, b, f.Yc);
            pen.Line(kCrease, a, yTop, b, yTop);
        }
        for (double g : f.lid.gapStarts) {
            pen.Line(kCrease, g, Y2, g + f.lid.gapLength, Y2);
            pen.Line(kKnife, g, YF, g + f.lid.gapLength, YF);
        }
        pen.Line(kCrease, -ELid, Y2, -f.XA + E, Y2);
        pen.Line(kCrease, ELid, Y2, f.XA - E, Y2);
    }
    pen.Line(kKnife, -f.XA + E + Rt, Y2 + f.TFH, f.XA - E - Rt, Y2 + f.TFH);
    const double xs = f.XB - f.SW / 2.0;
    pen.Line(kCrease, -xs, f.Ym1, xs, f.Ym1);
    pen.Line(kCrease, -xs, 0.0, xs, 0.0);
    pen.Line(kCrease, -xY1, f.Y1, xY1, f.Y1);
    if (f.closing != 1) pen.Line(kCrease, -f.XA + E, Y2, f.XA - E, Y2);
}

// The back wall's and lid's end from (xFrom, yFrom) up to the tuck flap's rounded corner.
void DrawFolderLidEnd(const Pen& q, const HingedFolder& f, double xFrom, double yFrom,
                      double xLid) {
    const double Y2 = f.Y2, Rt = f.Rt, E = f.E;
    q.Polyline(kKnife,
               {xFrom, yFrom, xLid, f.Y1, xLid, Y2, f.XA - E, Y2, f.XA - E, Y2 + f.TFH - Rt});
    q.Arc(kKnife, f.XA - E - Rt, Y2 + f.TFH - Rt, Rt, 0.0, 90.0);
}

void PutFolderResults(doc::CVeltranoDoc& d, doc::NestingData& nd, const HingedFolder& f,
                      double pitchY) {
    PutDieResults(d, 0, f.T, 0);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    const doc::LayerExtents* box = DrawnBox(d);
    PutNest(nd.PitchY, box ? pitchY : 1e9);
    PutNest(nd.AltV1OffsetX, 2.0 * f.XD2);
    PutNest(nd.AltV1StepX, 2.0 * f.XD2);
    PutNest(nd.AltV1OffsetY, box ? box->maxY + box->minY : 1e9);
    PutNest(nd.AltV1StepY, box ? pitchY : 1e9);
    nd.AltV2OffsetX = nd.AltV1OffsetX;
    nd.AltV2StepX = nd.AltV1StepX;
    nd.AltV2OffsetY = nd.AltV1OffsetY;
    nd.AltV2StepY = nd.AltV1StepY;
    nd.AlternateAlongY = 0;
    nd.GapMode = 0;
    nd.OptimalSet = 1;
}

// End panels hinged on the back wall, ears on the front wall.
void Fefco0443(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    HingedFolder f = MakeHingedFolder(p);
    const double T = f.T, E = f.E, L = f.L, SW = f.SW;
    const double XA = f.XA, XB = f.XB, XD = f.XD, XD2 = f.XD2, Y1 = f.Y1, Y2 = f.Y2, Ym1 = f.Ym1;
    const double Y0S = f.SC, Y1S = Y1 - f.SC;
    f.YF = Ym1 - Y1 + E + T;
    const double YF = f.YF;
    const double YA = Ym1 - E - T;
    double YE = f.SC - L / 2.0;
    if (YA < YE && YE < Ym1) YE = Ym1;
    if (YE < YA) YE = YA;
    const double YQ = std::min(Y1S + L / 2.0, Y2);
    const double Bv = (YQ - Y1S - 5.0 * T) * 0.26794919;
    const bool separateEdge = YA < YE;

    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // the front wall's ear
        q.Polyline(kKnife, {XA, YF, XD, YF, XD, YA});
        q.Line(kCrease, XA, YF, XA, YA);
        q.Line(kKnife, separateEdge ? XD : XD2, YA, XA, YA);
        // the bottom's end and the slot beside the end panel
        q.Polyline(kKnife, {XA, YA, XB - SW / 2.0, Ym1, XB - SW / 2.0, Y0S, XB + SW / 2.0, Y0S,
                            XB + SW / 2.0, YE});
        if (separateEdge) q.Line(kKnife, XB + SW / 2.0, YE, XD2, YE);
        // the end panel
        q.Polyline(kKnife, {XD2, YE, XD2, Y0S, XD2, Y1S, XD, Y1S, XD, Y1S + 5.0 * T, XD - Bv, YQ,
                            XB + T / 2.0, YQ});
        q.Line(kCrease, XB, Y0S, XB, Y1S);
        q.Line(kCrease, XB + SW / 2.0, Y0S, XD2, Y0S);
        q.Line(kCrease, XB, Y1S, XD, Y1S);
        DrawFolderLidEnd(q, f, XB, Y1S, XB + T / 2.0);
    }
    DrawFolderClosing(pen, f, XA, XB + T / 2.0);

    pen.DimensionChainX(YF + 0.3 * f.H, {-XD, -XA, XA, XD});
    pen.DimensionChainX(0.3 * f.H, {-XD2, -XB, XB, XD2});
    pen.DimensionChainY(0.3 * L, {YF, Ym1, 0.0, Y1, Y2, Y2 + f.TFH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, Ym1 / 2.0);

    const doc::LayerExtents* box = DrawnBox(d);
    PutFolderResults(d, nd, f, box ? box->maxY - box->minY : 0.0);
}

// As 0443 with dust flaps of depth DH on the front wall instead of ears, the front wall
// measured from the stepped bottom crease.
void Fefco0444(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    HingedFolder f = MakeHingedFolder(p);
    const double T = f.T, E = f.E, L = f.L, SW = f.SW, SC = f.SC, DH = p.DH;
    const double XA = f.XA, XB = f.XB, XD = f.XD, XD2 = f.XD2, Y1 = f.Y1, Y2 = f.Y2, Ym1 = f.Ym1;
    const double YmS = Ym1 - SC;
    f.YF = Ym1 - f.H - 2.0 * T - 2.0 * E + SC;
    const double YF = f.YF;
    double YE = YmS + L / 2.0;
    if (0.0 < YE && YE < E + T) YE = 0.0;
    if (YE > E + T) YE = E + T;
    const double YD = YF - DH;
    const double Bv = (DH - 5.0 * T) * 0.26794919;
    const double ET = E + T, YB = Y1 - E - T;
    const bool separateEdge = ET > YE;
    const double xF = XB + T + E;

    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // the end panel on the back wall
        q.Polyline(kKnife, {XA, YB, XD, YB, XD, ET});
        q.Line(kCrease, XA, YB, XA, ET);
        q.Line(kKnife, separateEdge ? XD : XD2, ET, XA, ET);
        // the slot beside the bottom and the end panel's lower part
        q.Polyline(kKnife, {XA, ET, XB - SW / 2.0, 0.0, XB - SW / 2.0, YmS, XB + SW / 2.0, YmS,
                            XB + SW / 2.0, YE});
        if (separateEdge) q.Line(kKnife, XB + SW / 2.0, YE, XD2, YE);
        q.Line(kKnife, XD2, YE, XD2, YmS);
        q.Line(kCrease, XB + SW / 2.0, YmS, XD2, YmS);
        // the front wall's dust flap
        q.Line(kKnife, XD2, YF, XD2, YmS);
        q.Polyline(kKnife, {xF, YF, xF, YF - 5.0 * T, xF + Bv, YD, XD2, YD, XD2, YF});
        q.Line(kCrease, XB, YF, XB, YmS);
        q.Line(kCrease, xF, YF, XD2, YF);
        DrawFolderLidEnd(q, f, XA, YB, XB);
    }
    DrawFolderClosing(pen, f, xF, XB);

    pen.DimensionChainX(YF + 0.3 * f.H, {-XD2, -XB, XB, XD2});
    pen.DimensionChainX(0.3 * f.H, {-XD, -XA, XA, XD});
    pen.DimensionChainY(0.3 * L, {YF, Ym1, 0.0, Y1, Y2, Y2 + f.TFH});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, Ym1 / 2.0);

    const doc::LayerExtents* box = DrawnBox(d);
    double pitchY = 0.0;
    if (box) {
        pitchY = f.closing == 1 ? box->maxY - YF - SC + f.TFH : box->maxY - YF;
        pitchY = std::max(pitchY, YB - box->minY);
    }
    PutFolderResults(d, nd, f, pitchY);
}

// ---------------------------------------------------------------------------------------------
// Folder from the front edge (y = 0): front flap, bottom, back wall, lid and the lid's double
// front wall whose inner wall locks into slots on the lid's front crease; the double end walls
// hang on the back wall and lock by a width row cut only outside the lid's ears.
void Fefco0469(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, H2 = p.H2, SC = p.SC, TC = p.TC;
    const int closing = p.Closing;
    // A negative thumb radius is no thumb cut: the strip keeps its plain folds.
    const bool thumb = closing == 2 && TC > 0.0;
    const double c = 2.0 * T + E;
    const double Y1 = H + E;
    const double Y2 = Y1 + W + 2.0 * E;
    const double Y2S = Y2 + SC;
    const double Y3 = Y2 + H + T + 2.0 * E;
    const double Y3b = Y3 - T, Y3c = Y3 + 2.0 * E;
    const double Y3d = Y3c + H - OT;
    const double Y4 = Y3 + W + 2.0 * E + 3.0 * T;
    const double Y5 = Y4 + H2;
    const double Y6 = Y5 + T + 2.0 * E;
    const double Y7 = Y6 + H2 - E;
    const double Y8 = Y7 + 1.5 * T;
    const double Y0a = Y1 - T - E;
    const double XA = L / 2.0 + 2.0 * T + E;
    const double YL = std::max(Y2 + SC - XA + T / 2.0, Y1 + T + OT);
    const double XA1 = XA - T;
    const double XI = XA1 + W + E;
    const double XB = XA + T;
    const double G = H2 - E;
    const double XG = XB + G;
    const double XD = XA + W + E;
    const double Xc = XD - T / 2.0 - W / 2.0;
    const LockRowPlan lid = LockRow(0.0, L, p.LidLocksL, p.LidLLL);
    const LockRowPlan row = LockRow(Xc, W, p.BottomLocksW, p.LLW);
    const double ELid = lid.outerHalf, len = p.LLW;
    const double R0 = Xc - row.outerHalf, R1 = Xc + row.outerHalf;
    // The lid's ears must not reach past half the length of a neighbouring blank.
    double YT = Y8;
    bool shortEar = false;
    if (Y4 - SC + L / 2.0 < YT) {
        YT = Y4 - SC + L / 2.0;
        if (thumb) YT -= TC;
        shortEar = Y3b + 2.0 * T > YT;
        if (shortEar && Y4 + H2 - 1.0 < YT) YT = Y4 + H2 - 1.0;
    }

    pen.Line(kKnife, -XI, 0.0, XI, 0.0);
    pen.Line(kCrease, -(XA + T / 2.0), Y1, XA + T / 2.0, Y1);
    pen.Line(kCrease, -(XA + T / 2.0), Y2, XA + T / 2.0, Y2);
    const double x3 = XA + T * T / (2.0 * E + T);
    pen.Line(kCrease, -x3, Y3, x3, Y3);
    if (!thumb) {
        pen.Line(kCrease, -(XB + T / 2.0), Y5, XB + T / 2.0, Y5);
        pen.Line(kCrease, -(XB - E), Y6, XB - E, Y6);
    } else {
        pen.Arc(kKnife, 0.0, Y5, TC, 180.0, 360.0);
        pen.Line(kKnife, -TC, Y5, -TC, Y6);
        pen.Line(kKnife, TC, Y5, TC, Y6);
        pen.Arc(kKnife, 0.0, Y6, TC, 0.0, 180.0);
    }
    DrawDoubleWallRow(RowPen{pen, false}, lid, p.LidLLL, T, Y4 - c, Y4, Y4, Y7);

    for (double sx : {1.0, -1.0}) {
        const Pen q = pen.Mirrored(sx, 1.0);
        // the end walls' width row, cut only beyond the lid's ear
        for (double b : row.lockStarts) {
            const double e = b + len;
            if (b > XG) {
                q.Polyline(kKnife, {b, Y2S - c, e, Y2S - c, e, Y2S, b, Y2S, b, Y2S - c});
                q.Line(kKnife, b, Y3d, b + T / 2.0, Y3d + T);
                q.Line(kKnife, e, Y3d, e - T / 2.0, Y3d + T);
                q.Line(kKnife, b + T / 2.0, Y3d + T, e - T / 2.0, Y3d + T);
            } else if (XG < e) {
                q.Polyline(kKnife, {XG, Y2S - c, e, Y2S - c, e, Y2S, XG, Y2S, XG, Y2S - c});
                q.Line(kKnife, e, Y3d, e - T / 2.0, Y3d + T);
                q.Line(kKnife, XG, Y3d + T, e - T / 2.0, Y3d + T);
            } else {
                q.Line(kCrease, b, Y2S, e, Y2S);
            }
        }
        for (double g : row.gapStarts) {
            const double e = g + row.gapLength;
            q.Line(kCrease, g, Y2S, e, Y2S);
            if (g > XG)
                q.Line(kKnife, g, Y3d, e, Y3d);
            else if (XG < e)
                q.Line(kKnife, XG, Y3d, e, Y3d);
        }
        // the lid's ear
        q.Line(kCrease, XB, Y3c, XB, Y4 - SC);
        q.Arc(kKnife, XB, Y3c + G, G, 270.0, 360.0);
        q.Line(kKnife, XG, Y3c + G, XG, YT);
        q.Line(kCrease, XB, Y4 - SC, XG, Y4 - SC);
        if (shortEar)
            q.Line(kKnife, XG, YT, XB + T / 2.0, YT);
        else
            q.Polyline(kKnife, {XG, YT, XB + 3.5 * T, YT, XB + 2.0 * T, Y5, XB + T / 2.0, Y5});
        q.Line(kCrease, ELid, Y4, XB + T / 2.0, Y4);
        q.Line(kKnife, XA + T, Y3c, XA, Y3b);
        if (thumb) {
            q.Line(kCrease, TC, Y5, XB + T / 2.0, Y5);
            q.Line(kCrease, TC, Y6, XB - E, Y6);
        }
        q.Polyline(kKnife, {XB, Y4 - SC, XB + T / 2.0, Y4, XB + T / 2.0, Y5, XB - E, Y6, XB - E, Y7,
                            ELid, Y7});
        // the end wall's edges
        if (R0 > XG) q.Line(kKnife, XG, Y3d, R0, Y3d);
        q.Line(kKnife, R1, Y3d, XD, Y3d);
        q.Line(kCrease, XB, Y3c, XD, Y3c);
        q.Line(kCrease, XA, Y3b, XD, Y3b);
        q.Line(kCrease, XA, Y2S, XA, Y3b);
        q.Line(kCrease, XA, Y2S, R0 <= XG && XG <= R0 + len ? XG : R0, Y2S);
        q.Line(kCrease, R1, Y2S, XD, Y2S);
        q.Line(kKnife, XA + T / 2.0, YL, XD, YL);
        q.Line(kKnife, XD, YL, XD, Y3d);
        if (closing == 1) q.Line(kKnife, ELid, 0.0, XI, 0.0);
        if (closing == 2) q.Line(kKnife, TC, 0.0, XI, 0.0);
        // the bottom's end and the front flap's ear
        q.Polyline(kKnife, {XA, Y2S, XA + T / 2.0, Y2, XA + T / 2.0, Y1, XA1, Y0a});
        q.Line(kCrease, XA1, Y0a, XA1, 0.0);
        q.Line(kKnife, XA1, Y0a, XI, Y0a);
        q.Line(kKnife, XI, Y0a, XI, 0.0);
    }

    pen.DimensionChainX(Y2 + H / 5.0, {-XD, -XA, XA, XD});
    pen.DimensionChainY(0.3 * L, {0.0, Y1, Y2, Y3, Y4, Y5, Y6, Y7});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, (Y1 + Y2) / 2.0);

    const doc::LayerExtents* box = DrawnBox(d);
    const double minX = box ? box->minX : 0.0, maxX = box ? box->maxX : 0.0;
    const double minY = box ? box->minY : 0.0, maxY = box ? box->maxY : 0.0;
    nd.AltV1OffsetX = 0.0;
    PutNest(nd.AltV1StepX, box ? 2.0 * maxX : 1e9);
    PutNest(nd.AltV1OffsetY, box ? 2.0 * maxY : 1e9);
    PutNest(nd.AltV1StepY, box ? -2.0 * minY : 1e9);
    PutNest(nd.PitchX, DiePitchX(d, 0));
    PutNest(nd.PitchY, DiePitchY(d, 0));
    PutNest(nd.AltV2OffsetX, 2.0 * XG);
    PutNest(nd.AltV2StepX, box ? maxX - minX : 1e9);
    PutNest(nd.AltV2OffsetY, box ? Y3d + T + maxY : 1e9);
    PutNest(nd.AltV2StepY, box ? -minY : 1e9);
    nd.AlternateAlongY = 1;
    nd.GapMode = 1;
    if (2.0 * nd.AltV2OffsetX > nd.AltV2StepX) {
        nd.AltV2StepX = 2.0 * nd.AltV2OffsetX;
        nd.GapMode = 2;
    }
    nd.OptimalSet = 3;
    PutDieResults(d, 0, T, 0);
}

}  // namespace

void RegisterDoubleWallTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0330", &Fefco0330);
    r.Add("FEFCO 0331", &Fefco0331);
    r.Add("FEFCO 0423", &Fefco0423);
    r.Add("FEFCO 0425", &Fefco0425);
    r.Add("FEFCO 0426", &Fefco0426);
    r.Add("FEFCO 0420", &Fefco0420);
    r.Add("FEFCO 0421", &Fefco0421);
    r.Add("FEFCO 0422", &Fefco0422);
    r.Add("FEFCO 0443", &Fefco0443);
    r.Add("FEFCO 0444", &Fefco0444);
    r.Add("FEFCO 0469", &Fefco0469);
}

}  // namespace models::fefco
