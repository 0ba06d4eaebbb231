// Open trays with double walls: the ear trays 0330, 0422 and 0423, 0331 with its slotted ears
// and 0425 with double walls on all four sides.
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
    // The strip over the wall's top is never narrower than the board: a board thinner than
    // its outer thickness (E below 0) would fold it to nothing, its two creases on one line.
    t.Y2 = t.Y1 + T + 2.0 * std::max(E, 0.0);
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
    // The end wall's ear ends 2 mm short of the side wall's top crease, and reaches no further
    // than the bottom's half-length: never into the side strip's row, where its edge would
    // follow the strip's end below the bottom's crease and sweep through the side wall's boards
    // lying flat as it turns in.
    const double YK = std::min(YW1 - 2.0, YSC + XB);
    const LockRowPlan rowL = LockRow(0.0, L, p.BottomLocksL, p.LLL);
    const LockRowPlan rowW = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double xh = XB + T / 2.0;
    // Both sides' ears lie in the end walls' pockets, one board inside the other: the first
    // side's lining ends where it always did, its ears in the pocket's outer board; the
    // second's a board short of that at each end, so that it comes down inside the first side's
    // ears, its own in the pocket's inner board. Its strip keeps its length, cut free of the
    // lining past the lining's end. The ears start a board below the lining's crease, under the
    // end wall's strip (the side strip lies a board higher, over the end wall's top), and the end
    // wall's strip ends at the bottom's width, clear of the side strips' ends, so that it turns
    // in after them.
    const auto liningEnd = [&](double s) { return s > 0 ? XSC : XSC - T; };

    for (double s : {1.0, -1.0}) {
        const Pen side = pen.Mirrored(1.0, s);
        DrawDoubleWallRow(RowPen{side, false}, rowL, p.LLL, T, W / 2.0, YB, YB, YW3);
        side.Line(kCrease, -liningEnd(s), YW2, liningEnd(s), YW2);
        side.Line(kCrease, -xh, YW1, xh, YW1);
        const Pen end = pen.Mirrored(s, 1.0);
        DrawDoubleWallRow(RowPen{end, true}, rowW, p.LLW, T, L / 2.0, XB, XB, XW3);
        end.Line(kCrease, XW1, -W / 2.0, XW1, W / 2.0);
        end.Line(kCrease, XW2, -W / 2.0, XW2, W / 2.0);
    }
    for (const auto& c : kCorners) {
        const Pen q = pen.Mirrored(c[0], c[1]);
        // the inner side wall's ear, at the end of its lining, its foot a board up
        const double xl = liningEnd(c[1]), in = XSC - xl, ye = YE + T;
        q.Line(kKnife, XK - in, YW3, XK - in, ye);
        q.Line(kKnife, XK - in, ye, xl, ye);
        q.Line(kCrease, xl, ye, xl, YW3);
        // the lining's end (the short one's cut on along the strip to where the other's ends),
        // the top of the end wall's ear, and the strip's end
        q.Line(kKnife, xl, ye, xl, YW2);
        if (in > 0) q.Line(kKnife, xl, YW2, XSC, YW2);
        q.Polyline(kKnife, {XSC, YW2, xh, YW1, xh, YB, XB, YSC});
        // the end wall and its ear
        q.Polyline(kKnife, {XW3, W / 2.0, XW2, W / 2.0, XW1, W / 2.0, XW1, YSC, XE, YSC, XE, YK});
        q.Line(kKnife, XE, YK, xh, YK);
        q.Line(kCrease, XE, YSC, XB, YSC);
        // the ends of the rows
        q.Line(kCrease, XB, rowW.outerHalf, XB, YSC);
        q.Line(kKnife, XW3, rowW.outerHalf, XW3, W / 2.0);
        q.Line(kCrease, rowL.outerHalf, YB, xh, YB);
        q.Line(kKnife, rowL.outerHalf, YW3, XK - in, YW3);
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

}  // namespace

namespace doublewall {

void RegisterDoubleWallOpenTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0330", &Fefco0330);
    r.Add("FEFCO 0331", &Fefco0331);
    r.Add("FEFCO 0423", &Fefco0423);
    r.Add("FEFCO 0425", &Fefco0425);
    r.Add("FEFCO 0422", &Fefco0422);
}

}  // namespace doublewall

}  // namespace models::fefco
