// Double-walled folders: 0443 and 0444 with the end panels hinged on the back wall, 0469 from
// its front edge with the lid's double front wall.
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
        // A tongue hanging below the edge by less than the tuck radius rounds its corners with
        // that depth, so that its sides still start on the edge.
        const double rc = YF - yt < Rt && YF > yt ? YF - yt : Rt;
        for (double a : f.lid.lockStarts) {
            const double b = a + len;
            pen.Polyline(kKnife, {a, Y2, a, ys, b, ys, b, Y2});
            pen.Arc(kKnife, a + len / 2.0, ys, f.TC, 180.0, 360.0);
            pen.Line(kKnife, a, yt + rc, a, yTop);
            pen.Arc(kKnife, a + rc, yt + rc, rc, 180.0, 270.0);
            pen.Line(kKnife, a + rc, yt, b - rc, yt);
            pen.Arc(kKnife, b - rc, yt + rc, rc, 270.0, 360.0);
            pen.Line(kKnife, b, yt + rc, b, yTop);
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
// 0443 and 0444, the postal lock: a front-wall tongue hanging below the edge by less than the
// tuck radius rounds its corners with that depth (its sides started below the edge and left the
// outline open; thick board under a TFH of 20 or so). Deeper tongues draw as before.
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
    const double Bv = (YQ - Y1S - 5.0 * T) * kTan15Rounded8;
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
    const double Bv = (DH - 5.0 * T) * kTan15Rounded8;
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
// End walls higher than the lid's ears carry the ear's outer edge on up to the end wall's free
// edge (it stopped at the ear's top and left the outline open).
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

    // The front edge, cut once: a closing parts it at the lid's lock row or the thumb cut.
    const double front = closing == 1 ? ELid : closing == 2 ? TC : 0.0;
    if (front > 0.0 && front < XI)
        pen.Line(kKnife, -front, 0.0, front, 0.0);
    else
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
        // An end wall higher than the ear: its free edge starts at x = XG above the ear's top,
        // on the partial tab when a lock spans XG, and the ear's edge runs on up to it.
        bool tabAtXG = false;
        for (double b : row.lockStarts) tabAtXG = tabAtXG || (b <= XG && XG < b + len);
        const double yEnd = tabAtXG ? Y3d + T : Y3d;
        if (YT < yEnd) q.Line(kKnife, XG, YT, XG, yEnd);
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
        if (front > 0.0 && front < XI) q.Line(kKnife, front, 0.0, XI, 0.0);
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

namespace doublewall {

void RegisterDoubleWallFolderStyles(StyleRegistry& r) {
    r.Add("FEFCO 0443", &Fefco0443);
    r.Add("FEFCO 0444", &Fefco0444);
    r.Add("FEFCO 0469", &Fefco0469);
}

}  // namespace doublewall

}  // namespace models::fefco
