// Double-walled trays with a hinged lid: 0420 and 0421 with their postal lock, 0426 with its
// rounded dust flaps and tuck flap.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/DoubleWallParts.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

using doublewall::DrawDoubleWallRow;
using doublewall::DrawEarTray;
using doublewall::DrawnBox;
using doublewall::EarTray;
using doublewall::kCorners;
using doublewall::MakeEarTray;
using doublewall::PutEarShift;
using doublewall::PutTrayResults;
using doublewall::PutTurnedEarTrayNesting;
using doublewall::RowPen;
using doublewall::TurnPen;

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

}  // namespace

namespace doublewall {

void RegisterDoubleWallLiddedTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0426", &Fefco0426);
    r.Add("FEFCO 0420", &Fefco0420);
    r.Add("FEFCO 0421", &Fefco0421);
}

}  // namespace doublewall

}  // namespace models::fefco
