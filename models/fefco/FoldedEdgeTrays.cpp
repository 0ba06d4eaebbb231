// Trays with a folded upper edge, trays with tongue-locked end walls and the carrier with round
// holes. Every blank is centred on the bottom with its length along x; a quadrant item is
// described for x >= 0, y >= 0 and drawn in all four quadrants, a per-end item for x >= 0 and
// mirrored in x, a per-side item for y >= 0 and mirrored in y. The side walls are parted from
// the end walls by slots of width SW with a rounded end.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// The rounded slot along the side crease y = YB: its half-circle end about (XS, YB) opening
// towards the end walls.
void SlotEnd(const Pen& q, double XS, double YB, double SW) {
    q.Arc(kKnife, XS, YB, SW / 2.0, 90.0, 270.0);
}

// Folded sizes, pitches and the vectors of the trays: v1 turns the copies beside the die box, v2
// sets them v2.offsetX on (its x step as well) and v2.offsetY up.
void TrayResults(doc::CVeltranoDoc& d, const DrawnBox& b, double T, const TurnedCopy& v2,
                 int optimalSet) {
    doc::NestingData n(d);
    PutDieResults(d, 0, T, 0);
    PutNest(n.PitchX, b.W());
    PutNest(n.PitchY, b.H());
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom),
                  {2.0 * b.maxX, 2.0 * b.maxX, 0.0, 2.0 * b.maxY},
                  {v2.offsetX, v2.offsetX, v2.offsetY, v2.stepY});
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = optimalSet;
}

// The rounded corner of an upper-edge flap of width W2 whose hinge corner lies at (x0, YT - RC):
// radius RC = trunc(2·W2/3) with a fillet of radius RF where it meets the flap's end.
struct FlapCorner {
    double RC = 0, RF = 0, QF = 0, AF = 0;
};
FlapCorner MakeFlapCorner(double W2) {
    FlapCorner c;
    c.RC = Trunc(2.0 * W2 / 3.0);
    c.RF = c.RC < 15.0 ? 3.0 : (c.RC < 40.0 ? 5.0 : 10.0);
    c.QF = std::sqrt((c.RC - c.RF) * (c.RC - c.RF) - c.RF * c.RF);
    c.AF = AsinDeg(c.RF / (c.RC - c.RF));
    return c;
}
// Crease on x0 from YT - RC to YT - T/2, the two knives at the flap's tip, the corner arc and
// its fillet (quadrant).
void DrawFlapCorner(const Pen& q, const FlapCorner& c, double x0, double YT, double T) {
    q.Line(kCrease, x0, YT - c.RC, x0, YT - T / 2.0);
    q.Line(kKnife, x0, YT - T / 2.0, x0, YT);
    q.Line(kKnife, x0, YT - T / 2.0, x0 + 1.5 * T, YT);
    q.Arc(kKnife, x0 + 1.5 * T, YT - c.RC, c.RC, c.AF, 90.0);
    q.Line(kKnife, x0, YT - c.RC, x0 + 1.5 * T + c.QF, YT - c.RC);
    q.Arc(kKnife, x0 + 1.5 * T + c.QF, YT - c.RC + c.RF, c.RF, 270.0, c.AF + 360.0);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0431": the upper-edge flaps lock with arrow tabs into slots at the end creases.
void Fefco0431(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, W2 = p.W2, SC = p.SC, SW = p.SW, SE = p.SE;
    const double YB = W / 2.0 + E, YW = YB + H + 2.0 * E + T, YT = YW + W2;
    const double XB = L / 2.0 + E + T, XW = XB + H + 2.0 * E, XT = XW + W2;
    const double XB1 = XB + T, XK = XB1 + H + 2.0 * E;
    const double XK2 = YB - E < XK - XB + SC ? XB - SC + YB - E : XK;
    const double XS = XB - SC - SE + SW / 2.0;
    const double WQ = W2 - T / 2.0;
    const double XN1 = XB - SC + W2 - 0.75 * WQ - T / 2.0;
    const double XN2 = XB - SC + W2 - 0.25 * WQ + T / 2.0;
    const double CS = SlotChord(SW, SE, SC), CI = SlotChord(SW, SE, 0.0);
    const double xh = XB - SC;

    Quadrants(pen, [&](const Pen& q) {
        // 1.-3. the slot, the side wall's ear with its notch, the side wall's end
        SlotEnd(q, XS, YB, SW);
        q.Line(kKnife, XS, YB - SW / 2.0, XT, YB - SW / 2.0);
        q.Polyline(kKnife, {XS, YB + SW / 2.0, XN1, YB + SW / 2.0, XN1, YB + E + 1.5 * T, XN2,
                            YB + E + 1.5 * T, XN2, YB + SW / 2.0, XK2, YB + SW / 2.0, XK2,
                            YW - T - E, xh + T / 2.0, YW - T - E});
        q.Line(kKnife, xh, YW, xh, YW - T / 2.0 - E);
        // 4. the lock slot at the end crease
        q.Polyline(kKnife, {XB, YB - W2 + WQ / 4.0, XB + T + E, YB - W2 + WQ / 4.0, XB + T + E,
                            YB - W2 + 0.75 * WQ, XB, YB - W2 + 0.75 * WQ});
        // 5. the arrow tab on the upper-edge flap
        q.Polyline(kKnife,
                   {XK, YT, XK, YT - WQ / 4.0, XK + 1.5 * T, YT - WQ / 4.0 + T / 2.0, XK + 5.0 * T,
                    YT - WQ / 4.0 - T / 2.0, XK + 5.0 * T, YT - 0.75 * WQ + T / 2.0});
        q.Polyline(kKnife, {XK, YT - WQ, XK, YT - 0.75 * WQ, XK + 1.5 * T, YT - 0.75 * WQ - T / 2.0,
                            XK + 5.0 * T, YT - 0.75 * WQ + T / 2.0});
        q.Line(kKnife, xh + T / 2.0, YT - WQ, XK, YT - WQ);
        q.Line(kCrease, XK, YT - WQ / 4.0, XK, YT - 0.75 * WQ);
        // 6., 7. creases and the small roundings at the side wall's top corner
        q.Line(kCrease, XB, YB - W2 + 0.75 * WQ, XB, YB - CS);
        q.Line(kCrease, xh, YW - T / 2.0 - E, xh, YB + CI);
        q.Line(kCrease, XB1, YW + T / 2.0, XB1, YT);
        q.Arc(kKnife, xh + T / 2.0, YW - T / 2.0 - E, T / 2.0, 180.0, 270.0);
        q.Arc(kKnife, xh + T / 2.0, YW, T / 2.0, 90.0, 180.0);
    });
    PerEnd(pen, [&](const Pen& q) {
        q.Line(kKnife, XT, -(YB - SW / 2.0), XT, YB - SW / 2.0);
        q.Line(kCrease, XW, -(YB - SW / 2.0), XW, YB - SW / 2.0);
        q.Line(kCrease, XB, -(YB - W2 + WQ / 4.0), XB, YB - W2 + WQ / 4.0);
    });
    PerSide(pen, [&](const Pen& q) {
        q.Line(kKnife, -XK, YT, XK, YT);
        q.Line(kCrease, -(XS - SW / 2.0), YB, XS - SW / 2.0, YB);
        q.Line(kCrease, -xh, YW, xh, YW);
    });

    pen.DimensionChainX(-0.3 * W, {-XT, -XW, -XB, XB, XW, XT});
    pen.DimensionChainY(0.3 * L, {-YT, -YW, -YB, YB, YW, YT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const DrawnBox b(d);
    TrayResults(d, b, T, {XK + b.maxX + 5.0 * T, 2.0 * YB - SW, 2.0 * b.maxY}, 1);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0432": double end walls locked into the bottom, hand holes, holes of radius TC and
// rounded corners on the upper-edge flaps.
void Fefco0432(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, W2 = p.W2, SC = p.SC, SW = p.SW, SE = p.SE, TC = p.TC;

    // Hand holes: length and width by the tray's size; a tray too small gets none, and then no
    // notch in the side wall's ear either.
    double HL = 100.0, HW = 30.0;
    bool handles = true, notch = true;
    if (W < 140.0) HL = 80.0;
    if (W < 120.0) HL = 60.0;
    if (W - 2.0 * W2 - 20.0 < HL) HL = W - 2.0 * W2 - 20.0;
    auto none = [&] {
        HL = HW = 0.0;
        handles = notch = false;
    };
    if (W < 100.0) none();
    if (HW + 10.0 > HL) none();
    if (H < 70.0) HW = 20.0;
    if (H < 50.0) none();

    const FlapCorner fc = MakeFlapCorner(W2);
    const double RC = fc.RC;
    const double YB = W / 2.0 + E + T, YW = YB + H + 2.0 * E, YT = YW + W2, YB1 = YB - T;
    const double XB = L / 2.0 + 2.0 * T + E, XW1 = XB + H + 2.0 * E - T, XW2 = XW1 + T + 2.0 * E;
    const double XW3 = XW2 + H + E - T, XSC = XB - SC, XS = XB - SC - SE + SW / 2.0;
    const double yHole = L / 4.0 + YB1 + E;
    double YK = std::min(L / 2.0 + YB1 + E, YT);
    if (yHole - TC - 2.0 < YK && YK < yHole + TC + 7.0) YK = yHole - TC - 2.0;
    double XK = XW2 - SW;
    if (YB - E < XK - XSC) XK = XSC + YB - E;
    if (notch && YB - (HL - HW) / 2.0 > XK - XSC) {
        XK = XSC + YB - (HL + 4.0) / 2.0;
        notch = false;
    }
    XK = std::min(XK, XW2 - SW);
    // The ear's notch round the top flap's small flap, which lies beside it in the ear's plane
    // once folded: a board wider than the small flap toward the ear's outer edge, as the small
    // flap turns in that plane while its top flap closes and its inner edge swings in by up to
    // a board (no wider than the ear).
    const bool earRoom = XK >= XSC + W2;
    const double XEar = earRoom ? std::min(XSC + W2 + T, XK) : XSC + W2;
    const double ZE = T / 2.0 + RC - E;
    const double CS = SlotChord(SW, SE, SC), CI = SlotChord(SW, SE, 0.0);
    const double yEar = YB + H + E - T;                      // top of the side wall's ear
    const double yTop = YW - RC - 1.5 * T;                   // the ear's upper edge
    const double xLow = SW / 2.0 > T ? YB - SW / 2.0 : YB1;  // foot of the strip's inner crease
    // The strip over the double end wall ends where the slot for the top flap's small flap
    // begins: the small flap, folded down from the upper edge, reaches to W2 in from the side
    // crease, and the strip stops a board short of it so that the flap passes into the slot
    // without meeting the strip's end.
    const double yStrip = YB - W2 - T;
    const LockRowPlan row = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double rend = RowHalf(row);

    Quadrants(pen, [&](const Pen& q) {
        // 1. the slot, its lower edge running to the inner end wall
        SlotEnd(q, XS, YB, SW);
        q.Line(kKnife, XS, YB - SW / 2.0, XW2, YB - SW / 2.0);
        q.Line(kKnife, XS, YB + SW / 2.0, XK, YB + SW / 2.0);
        // 2. the ear's outer edge, notched beside the hand hole
        if (notch) {
            const double Yn = YB + E + (H - T) / 2.0, xn = XSC + YB - (HL - HW) / 2.0;
            const double rn = HW / 2.0 + 2.0;
            q.Polyline(kKnife, {XK, YB + SW / 2.0, XK, Yn - rn, xn, Yn - rn});
            q.Arc(kKnife, xn, Yn, rn, 90.0, 270.0);
            q.Polyline(kKnife, {xn, Yn + rn, XK, Yn + rn, XK, yEar});
        } else {
            q.Line(kKnife, XK, YB + SW / 2.0, XK, yEar);
        }
        // 3. the ear's top
        q.Line(kKnife, XSC + SW / 2.0, yTop, XEar - ZE, yTop);
        q.Arc(kKnife, XEar - ZE, yEar, ZE, 270.0, 360.0);
        if (!earRoom || XK > XEar) q.Line(kKnife, XEar, yEar, XK, yEar);
        q.Arc(kKnife, XSC + SW / 2.0, yTop + SW / 2.0, SW / 2.0, 180.0, 270.0);
        q.Line(kKnife, XSC, yTop + SW / 2.0, XSC, YT - RC);
        // 4., 5. the ear's hinge and the upper-edge flap's corner
        q.Line(kCrease, XSC, YB + CI, XSC, yTop + SW / 2.0);
        DrawFlapCorner(q, fc, XSC, YT, T);
        // 6. the strip's slot
        q.Line(kCrease, XW1, YB - SW / 2.0, XW1, YB - W2 + RC);
        q.Line(kCrease, XW2, xLow, XW2, YB - W2 + RC);
        q.Polyline(kKnife,
                   {XW1, yStrip, XW2, yStrip, XW2, YB - W2 + RC, XW1, YB - W2 + RC, XW1, yStrip});
        // 7. the inner end wall's corner
        q.Line(kCrease, XB, rend, XB, YB - CS);
        q.Line(kKnife, XW3, YK, XW3, rend);
        q.Line(kCrease, XW2, YB1, XW3, YB1);
        q.Line(kKnife, XW2, xLow, XW2, YK);
        q.Line(kKnife, XW2, YK, XW3, YK);
        // 8. the holes
        if (TC > 0.0) {
            q.Arc(kKnife, L / 4.0, YB + (YW - YB) / 2.0, TC, 0.0, 360.0);
            if (yHole - TC - 2.0 < YK)
                q.Arc(kKnife, XW3 + E - (YW - YB) / 2.0, yHole, TC + 2.0, 0.0, 360.0);
        }
    });
    PerEnd(pen, [&](const Pen& q) {
        // 9. the strip's creases, 10. the lock row, 11. the hand holes
        q.Line(kCrease, XW1, -yStrip, XW1, yStrip);
        q.Line(kCrease, XW2, -yStrip, XW2, yStrip);
        for (double a : row.lockStarts) {
            const double e = a + p.LLW;
            q.Polyline(kKnife, {L / 2.0, a, XB, a, XB, e, L / 2.0, e, L / 2.0, a});
            q.Polyline(kKnife,
                       {XW3, a, XW3 + 1.5 * T, a + T / 2.0, XW3 + 1.5 * T, e - T / 2.0, XW3, e});
        }
        for (double g : row.gapStarts) {
            q.Line(kCrease, XB, g, XB, g + row.gapLength);
            q.Line(kKnife, XW3, g, XW3, g + row.gapLength);
        }
        if (handles) {
            const double M = (XB + XW1) / 2.0, M2 = XW1 + XW2 - M, hy = (HL - HW) / 2.0;
            for (const auto& [m, r] : {std::pair{M, HW / 2.0}, std::pair{M2, HW / 2.0 + 2.0}}) {
                q.Line(kKnife, m - r, -hy, m - r, hy);
                q.Line(kKnife, m + r, -hy, m + r, hy);
                q.Arc(kKnife, m, hy, r, 0.0, 180.0);
                q.Arc(kKnife, m, -hy, r, 180.0, 360.0);
            }
        }
    });
    PerSide(pen, [&](const Pen& q) {
        q.Line(kCrease, -(XS - SW / 2.0), YB, XS - SW / 2.0, YB);
        q.Line(kCrease, -XSC, YW, XSC, YW);
        q.Line(kKnife, -XSC, YT, XSC, YT);
    });

    pen.DimensionChainX(-0.4 * W, {-XW3, -XW2, -XW1, -XB, XB, XW1, XW2, XW3});
    pen.DimensionChainY(0.4 * L, {-YT, -YW, -YB, YB, YW, YT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const DrawnBox b(d);
    TrayResults(d, b, T, {2.0 * b.maxX, 0.0, 2.0 * b.maxY}, 1);
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0433": double end walls folding over the upper-edge flaps' ears.
void Fefco0433(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, W2 = p.W2, SC = p.SC, SW = p.SW, SE = p.SE;
    const double YB = W / 2.0 + E + T, YW = YB + H + 2.0 * E, YT = YW + W2 + E;
    const double XB = L / 2.0 + 3.0 * T + E, XW1 = XB + H + 2.0 * E, XW2 = XW1 + 2.0 * T + 2.0 * E;
    const double XW3 = XW2 + H + E, XSC = XB - SC, XB2 = XB - 2.0 * T, XE = XSC + H + E;
    double XK = XW1 - E;
    if (YB - T / 2.0 < XK - XB2) XK = XB2 + YB - T / 2.0;
    const double YB1 = YB - T, YE = YB - W2 - E;
    double YK = YT;
    if (XB - 3.5 * T < YK - YB1) YK = YB1 + XB - 3.5 * T;
    const double XS = XB2 - SE + SW / 2.0;
    const double C2 = SlotChord(SW, SE, 2.0 * T), CI = SlotChord(SW, SE, 0.0);
    // The upper-edge flap's ear starts a board over the flap's crease at least: it comes round
    // over the strip on the end wall's top, a board over that crease, as the flap stands.
    const double YF = YW + std::max(SW / 2.0, T);

    Quadrants(pen, [&](const Pen& q) {
        // 1. the slot and the side wall's ear
        SlotEnd(q, XS, YB, SW);
        q.Line(kKnife, XS, YB - SW / 2.0, XW1 - E, YB - SW / 2.0);
        q.Polyline(kKnife, {XS, YB + SW / 2.0, XK, YB + SW / 2.0, XK, YW - E});
        q.Line(kCrease, XB2, YB + CI, XB2, YW - E);
        q.Line(kKnife, XB2, YW - E, XK, YW - E);
        q.Line(kKnife, XB2, YW - E, XB2, YF - SW / 2.0);
        // 2. the upper-edge flap's ear
        q.Arc(kKnife, XB2 + SW / 2.0, YF - SW / 2.0, SW / 2.0, 90.0, 180.0);
        q.Polyline(kKnife, {XB2 + SW / 2.0, YF, XE, YF, XE, YT});
        q.Line(kCrease, XSC, YF, XSC, YT);
        // 3. the end walls' corner
        q.Polyline(kKnife,
                   {XW1 - E, YB - SW / 2.0, XW1 - E, YE, XW2 + E, YE, XW2 + E, YK, XW3, YK});
        q.Line(kCrease, XW2 + E, YE, XW3, YE);
        q.Line(kCrease, XW2 + E, YB1, XW3, YB1);
    });
    PerEnd(pen, [&](const Pen& q) {
        q.Line(kKnife, XW3, -YK, XW3, YK);
        q.Line(kCrease, XB, -(YB - C2), XB, YB - C2);
        q.Line(kCrease, XW1, -YE, XW1, YE);
        q.Line(kCrease, XW2, -YE, XW2, YE);
    });
    PerSide(pen, [&](const Pen& q) {
        q.Line(kKnife, -XE, YT, XE, YT);
        q.Line(kCrease, -(XS - SW / 2.0), YB, XS - SW / 2.0, YB);
        q.Line(kCrease, -XB2, YW, XB2, YW);
    });

    pen.DimensionChainX(-0.6 * YE, {-XW3, -XW2, -XW1, -XB, XB, XW1, XW2, XW3});
    pen.DimensionChainY(0.3 * L, {-YT, -YW, -YB, YB, YW, YT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const DrawnBox b(d);
    TrayResults(d, b, T, {2.0 * b.maxX, 0.0, 2.0 * b.maxY}, 1);
}

// ---------------------------------------------------------------------------------------------
// Tongue-locked end walls: rounded slots across the end creases and tongues with rounded
// corners of length TFH.

double TongueRadius(double TFH) {
    return TFH >= 20.0 ? 10.0 : (TFH >= 10.0 ? 5.0 : 3.0);
}

// A rounded slot of a width-row lock from a to a + len, from x0 to x1 (per end); a tongue is the
// same outline with its base on x0 left uncut.
void RoundedSlot(const Pen& q, double x0, double x1, double a, double len, double Rt, bool base) {
    const double b = a + len;
    if (base) q.Line(kKnife, x0, a, x0, b);
    q.Line(kKnife, x0, b, x1 - Rt, b);
    q.Line(kKnife, x0, a, x1 - Rt, a);
    q.Line(kKnife, x1, a + Rt, x1, b - Rt);
    q.Arc(kKnife, x1 - Rt, a + Rt, Rt, 270.0, 360.0);
    q.Arc(kKnife, x1 - Rt, b - Rt, Rt, 0.0, 90.0);
}

// "FEFCO 0435": double end walls whose tabs and tongues lock into rounded slots, single side
// walls with ears.
void Fefco0435(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TFH = p.TFH;
    const double Rt = TongueRadius(TFH);
    const double Wi = W + 2.0 * E, XB = L / 2.0 + 2.0 * T + E, XW1 = XB + H + E - OT;
    const double XW2 = XW1 + T + 2.0 * E, XW3 = XW2 + H - OT, YS = Wi / 2.0 + H - OT;
    const LockRowPlan row = LockRow(0.0, W, p.BottomLocksW, p.LLW);
    const double rend = RowHalf(row);
    double XK0 = XB - SC + Wi / 2.0 - rend - T;
    double XK = XW3 + 1.5 * T;
    bool shortEar = false;
    if (XB - SC + W / 2.0 < XK) {
        XK = XB - SC + W / 2.0;
        shortEar = XW1 + 2.0 * T > XK;
        if (shortEar && XB + H - 1.0 < XK) XK = XB + H - 1.0;
    }
    const bool notched = XK0 + Rt + 2.0 < XK;
    if (!notched && XK > XK0) XK = XK0;
    XK0 = std::min(XK0, XW1);
    const double yc = Wi / 2.0, yt = Wi / 2.0 + T / 2.0;

    PerEnd(pen, [&](const Pen& q) {
        for (double a : row.lockStarts) {
            const double e = a + p.LLW;
            RoundedSlot(q, L / 2.0, XB + TFH, a, p.LLW, Rt, true);
            q.Polyline(kKnife,
                       {XW3, a, XW3 + 1.5 * T, a + T / 2.0, XW3 + 1.5 * T, e - T / 2.0, XW3, e});
            RoundedSlot(q, XW1, XW1 + TFH, a, p.LLW, Rt, false);
        }
        for (double g : row.gapStarts) {
            for (double x : {XB, XW1, XW2}) q.Line(kCrease, x, g, x, g + row.gapLength);
            q.Line(kKnife, XW3, g, XW3, g + row.gapLength);
        }
    });
    Quadrants(pen, [&](const Pen& q) {
        q.Polyline(kKnife, {XB - SC, yc, XB, yt, XW1, yt, XW2, W / 2.0, XW3, W / 2.0, XW3, rend});
        q.Line(kCrease, XB - SC, yc, XB - SC, yc + H);
        q.Line(kCrease, XB, rend, XB, yt);
        q.Line(kCrease, XW1, rend, XW1, yt);
        q.Line(kCrease, XW2, rend, XW2, W / 2.0);
        if (notched) {
            q.Polyline(kKnife, {XK, yc + H, XK, yc + TFH, XK0 + Rt, yc + TFH});
            q.Arc(kKnife, XK0 + Rt, yc + TFH - Rt, Rt, 90.0, 180.0);
            q.Line(kKnife, XK0, yc + TFH - Rt, XK0, yt);
        } else if (shortEar) {
            q.Line(kKnife, XK, yc + H, XK, yt);
        } else {
            q.Polyline(kKnife,
                       {XK, yc + H, XK, W / 2.0 + 4.0 * T, XW1, W / 2.0 + 2.5 * T, XW1, yt});
        }
    });
    PerSide(pen, [&](const Pen& q) {
        q.Line(kCrease, -(XB - SC), yc, XB - SC, yc);
        q.Line(kKnife, -XK, yc + H, XK, yc + H);
    });

    pen.DimensionChainX(-0.3 * W, {-XW3, -XW2, -XW1, -XB, XB, XW1, XW2, XW3});
    pen.DimensionChainY(0.3 * L, {-YS, -yc, yc, YS});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const DrawnBox b(d);
    const double v2x = XK + b.maxX;
    const double v2y = XW2 + XW3 <= v2x ? W : yt + W / 2.0;
    TrayResults(d, b, T, {v2x, v2y, std::max(2.0 * b.maxY, 2.0 * v2y)}, 2);
}

// "FEFCO 0436": single end walls ending in tongues and bevelled top flaps, side walls with a
// rounded upper-edge flap.
void Fefco0436(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness);
    const double L = p.L, W = p.W, H = p.H, W2 = p.W2, SC = p.SC, TFH = p.TFH;
    const double Rt = TongueRadius(TFH);
    const FlapCorner fc = MakeFlapCorner(W2);
    const double RC = fc.RC;
    // The end wall's ears hinge a board inside the side creases at least: turned square they
    // lie on the side walls' inner faces, board on board (on SC under a board they would hinge
    // inside the side wall and swing through it).
    const double YB = W / 2.0 + E + T, YW = YB + H + 2.0 * E + T, YT = YW + W2,
                 YSC = YB - std::max(SC, T);
    const double XB = L / 2.0 + T + E, XW = XB + H + 2.0 * E, XB1 = XB - T;
    double YK = YW;
    if (XB - T / 2.0 < YK - YSC) YK = YSC + XB - T / 2.0;
    // The tongues are spread over the width between the upper-edge flaps; with no width left
    // (W <= 2·W2) the end has no tongues: its crease and edge run through.
    const LockRowPlan row = LockRow(0.0, W - 2.0 * W2, p.BottomLocksW, p.LLW);
    const double Rn = RowHalf(row);
    // The end wall's top flap is bevelled at 30 degrees on both sides. Where the lower bevel
    // would cut into the hole beside the flap's hinge (the upper-edge flap's corner tab goes
    // there) it starts past the hole, on a shoulder T + E long along YSC. On an end too short
    // for both bevels at the full height TFH they meet at a point, lower down (they crossed).
    const double k30 = 0.5773502692;
    const double holeTop = YB - W2 + RC;
    const double shoulder = YSC - (T + E) * k30 <= holeTop && holeTop <= YSC ? T + E : 0.0;
    const double run = YSC - (Rn + T);
    const bool pointed = run > 0.0 && (2.0 * TFH - shoulder) * k30 >= run;
    const double FH = pointed ? (run / k30 + shoulder) / 2.0 : TFH;
    const double TN = FH * k30, TL = (FH - shoulder) * k30;

    PerEnd(pen, [&](const Pen& q) {
        for (double a : row.lockStarts) {
            RoundedSlot(q, XB - E, XB + TFH, a, p.LLW, Rt, true);
            RoundedSlot(q, XW, XW + TFH, a, p.LLW, Rt, false);
        }
        for (double g : row.gapStarts) {
            q.Line(kCrease, XB, g, XB, g + row.gapLength);
            q.Line(kKnife, XW, g, XW, g + row.gapLength);
        }
    });
    Quadrants(pen, [&](const Pen& q) {
        // 2. the upper-edge flap's corner
        DrawFlapCorner(q, fc, XB1, YT, T);
        // 3. the side wall's end and the end wall's ear
        q.Polyline(kKnife, {XB + T / 2.0, YT - RC, XB + T / 2.0, YB, XB, YSC});
        q.Line(kCrease, XB, YSC, XW, YSC);
        q.Polyline(kKnife, {XB + T / 2.0, YK, XW, YK, XW, YSC});
        // 4. along the end wall's free edge beyond the tongues
        q.Line(kKnife, XW, Rn, XW, Rn + T);
        // The hole takes the upper-edge flap's corner tab, whose edge lies W2 in from the side
        // wall: it starts half a board past that edge, as the tab, turning in with its flap,
        // reaches a little past it through the top flap's layer a board under the flap; no
        // lower than where the top flap's lower bevel has passed the hole's outer side.
        const double yHole = std::max(YB - W2 - T / 2.0, Rn + T + (T + E) * k30);
        q.Line(kCrease, XW, Rn + T, XW, yHole);
        q.Polyline(kKnife, {XW, yHole, XW + T + E, yHole, XW + T + E, YB - W2 + RC, XW,
                            YB - W2 + RC, XW, yHole});
        q.Line(kCrease, XW, YB - W2 + RC, XW, YSC);
        // 5. the end wall's bevelled top flap
        q.Line(kKnife, XW, Rn + T, XW + FH, Rn + T + TN);
        // (a hole whose top lies on YSC is its shoulder)
        if (shoulder > 0.0 && holeTop < YSC) q.Line(kKnife, XW, YSC, XW + shoulder, YSC);
        q.Line(kKnife, XW + shoulder, YSC, XW + FH, YSC - TL);
        if (!pointed) q.Line(kKnife, XW + FH, Rn + T + TN, XW + FH, YSC - TL);
        q.Line(kCrease, XB, Rn, XB, YSC);
    });
    PerSide(pen, [&](const Pen& q) {
        q.Line(kCrease, -(XB + T / 2.0), YB, XB + T / 2.0, YB);
        q.Line(kCrease, -(XB + T / 2.0), YW, XB + T / 2.0, YW);
        q.Line(kKnife, -XB1, YT, XB1, YT);
    });

    pen.DimensionChainX(-0.3 * W, {-(XW + FH), -XW, -XB, XB, XW, XW + FH});
    pen.DimensionChainY(0.3 * L, {-YT, -YW, -YB, YB, YW, YT});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    const DrawnBox b(d);
    TrayResults(d, b, T, {2.0 * XW + FH, 2.0 * YSC - TL, 2.0 * b.maxY}, 2);
}

// Where a 0446 finger arc about (cx, cy), radius r, starts on the corner hook's lower edge: the
// straight cut y = qy - rq as far as qx, then the hook's rounded corner of radius rq about
// (qx, qy). a2 is the angle past 180 degrees at the arc's start, corner the angle on the rounded
// corner where the cut-out meets it (0 on the straight cut: the corner's arc is parted there).
// Where the circle meets the cut past qx, under the corner, the arc starts at the lower of the
// two circles' crossings; where it passes under the corner without meeting it, the arc starts
// at its top and a straight knife (join) at x = cx joins it to the corner. Where neither holds,
// a2 stays the cut's, for the die check to refuse.
struct FingerStart {
    double a2 = 0, corner = 0;
    bool join = false;
};
FingerStart FingerArcStart(double cx, double cy, double r, double qx, double qy, double rq) {
    const double onCut = AsinDeg((cy - qy + rq) / r);
    if (cx - r * std::cos(onCut * kDeg) <= qx) return {onCut, 0.0, false};
    const double dx = qx - cx, dy = qy - cy, d = std::hypot(dx, dy);
    if (d >= r + rq && cx < qx + rq && cy + r < qy - std::sqrt(rq * rq - dx * dx))
        return {-90.0, 360.0 - std::acos(-dx / rq) / kDeg, true};
    if (!(d > std::fabs(r - rq) && d < r + rq)) return {onCut, 0.0, false};
    const double a = (r * r - rq * rq + d * d) / (2.0 * d), h = std::sqrt(r * r - a * a);
    const double mx = cx + a * dx / d, my = cy + a * dy / d;
    const double x1 = mx + h * dy / d, y1 = my - h * dx / d;
    const double x2 = mx - h * dy / d, y2 = my + h * dx / d;
    const double x = y1 < y2 ? x1 : x2, y = y1 < y2 ? y1 : y2;
    if (!(x > qx && x < qx + rq && y < qy)) return {onCut, 0.0, false};
    return {std::atan2(y - cy, x - cx) / kDeg + 180.0, std::atan2(y - qy, x - qx) / kDeg + 360.0,
            false};
}

// ---------------------------------------------------------------------------------------------
// "FEFCO 0446": carrier with round holes of diameter L2, neck holes with hinged tabs, a central
// cut with two hinged flaps, hooked corner tabs and finger cut-outs.
// Where the corner hook's lower cut passes above the finger hole (a low carrier), the finger arc
// starts at the hole's top and a straight knife at the hole's centre joins it to the hook, so the
// outline closes (the arc was left out). OK in the dialog says "Too small size!" where no carrier
// outline exists: hole diameter L2 of 0 or less, the hook's corner inside the finger hole, the
// hooks running over the finger holes (W2 well above W/10), or a finger hole beyond the hook's
// reach. A hook so deep that its lower cut passes below the finger hole, which the designer may
// still draw after that message, is drawn only as deep as the hole's centre (it ran over the
// finger cut-out's tangent and the other half's hook). Sizes where the arc met the hook draw as
// before.
void Fefco0446(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double T = Tf(p.Thickness), E = Tf(p.EffectiveThickness), OT = Tf(p.OT);
    const double L = p.L, W = p.W, H = p.H, D = p.L2, H2 = p.H2;
    const double SC = p.SC, SW = p.SW, SE = p.SE;
    const double XA = L / 2.0 + E, XW = XA + H + 2.0 * E, XF = 2.0 * XA + H + 2.0 * E;
    const double YB = W / 2.0 + T + E, YSC = YB - SC, YH = YB + H;
    // A hook whose lower cut would pass below the finger circle reaches over the finger
    // cut-out and the other half's hook: its lower cut runs through the circle's centre.
    const double W2 = (0.4 * W - YSC + p.W2) / (D / 2.0) > 1.0 ? YSC - 0.4 * W : p.W2;
    const double XP1 = XF - 3.0 * L / 8.0, XP2 = XF - L / 8.0;
    const double XR = XP2 + D / 2.0 + OT, XH = XR - H - E;
    const double HC = std::sqrt(D * D / 4.0 - (XP2 - XH) * (XP2 - XH));
    const double XM = L / 8.0 - D / 2.0 + OT;
    const double Px = XA + H2 + SW;
    // The finger cut-out: a tangent from (Px, YSC) to the circle of radius D/2 about
    // (XP1, 0.4·W); without a real tangent (the corner inside the circle) it is left out.
    // Its arc starts where the circle meets the hook's lower cut y = YSC - W2. Where that cut
    // passes above the circle, the arc starts at the circle's top and a straight knife at
    // x = XP1 joins it to the hook's lower edge, so the cut-out still closes.
    // Where the circle meets the cut past hookX, under the hook's rounded corner, the arc
    // starts where it meets that corner, or is joined to it from its top where it passes under
    // it (it started under the corner and the outline was open); the corner's arc is then drawn
    // in two, parted where the cut-out meets it.
    const double rise = (0.4 * W - YSC + W2) / (D / 2.0);
    const double hookX = XA + H2 - W2 / 2.0;  // where the hook's lower cut turns up
    const FingerStart start =
        rise < -1.0 ? FingerStart{-90.0, 0.0, true}
                    : FingerArcStart(XP1, 0.4 * W, D / 2.0, hookX, YSC - W2 / 2.0, W2 / 2.0);
    const bool join = start.join;
    const double A2 = start.a2;
    // A hook whose rounded corner turns up short of the end part's crease XW has no straight
    // lower cut (it ran back under the corner): the corner's arc starts on XW, where the crease
    // ends.
    const bool cornerFirst = hookX < XW && XW < XA + H2;
    const double cornerFrom =
        cornerFirst ? 360.0 - std::acos((XW - hookX) / (W2 / 2.0)) / kDeg : 270.0;
    const double creaseEnd =
        cornerFirst ? YSC - W2 / 2.0 - std::sqrt(W2 * W2 / 4.0 - (XW - hookX) * (XW - hookX))
                    : YSC - W2;
    const double joinY =
        XP1 <= hookX     ? YSC - W2
        : XP1 <= XA + H2 ? YSC - W2 / 2.0 - std::sqrt(W2 * W2 / 4.0 - (XP1 - hookX) * (XP1 - hookX))
                         : kNaN;
    const double dist = std::hypot(Px - XP1, YSC - 0.4 * W);
    const double tl = std::sqrt(dist * dist - D * D / 4.0);
    const double th = 90.0 - AsinDeg((YSC - 0.4 * W) / dist) - AsinDeg(D / 2.0 / dist);
    const double Tx = Px - std::sin(th * kDeg) * tl, Ty = YSC - std::cos(th * kDeg) * tl;
    // Where the tangent runs through the hook's rounded corner, the hook is trimmed along it:
    // the corner's arc stops where the tangent leaves it (trimFrom) and takes up again where it
    // came in (trimTo), and the tangent cuts the hook free between (the two knives crossed).
    double trimFrom = 0.0, trimTo = 0.0;
    {
        const double qy = YSC - W2 / 2.0, rq = W2 / 2.0;
        const double ux = Tx - Px, uy = Ty - YSC, len = std::hypot(ux, uy);
        const double fx = Px - hookX, fy = YSC - qy;
        const double b = (fx * ux + fy * uy) / len, c = fx * fx + fy * fy - rq * rq;
        const double disc = b * b - c;
        if (len > 0.0 && disc > 0.0) {
            const double s1 = -b - std::sqrt(disc), s2 = -b + std::sqrt(disc);
            const auto angle = [&](double t) {
                return std::atan2(fy + uy * t / len, fx + ux * t / len) / kDeg + 360.0;
            };
            if (s1 > 0.0 && s2 < len && angle(s1) > std::max(cornerFrom, start.corner) &&
                angle(s1) < 360.0 && angle(s2) > std::max(cornerFrom, start.corner) &&
                angle(s2) < angle(s1)) {
                trimTo = angle(s1);
                trimFrom = angle(s2);
            }
        }
    }
    const double sh = YSC - SE + SW / 2.0;  // centre of the slot's rounded end
    const double C0 = SlotChord(SW, SE, 0.0), CSC = SlotChord(SW, SE, SC);

    Quadrants(pen, [&](const Pen& q) {
        // 1. the rounded slot and the corner hook
        q.Line(kKnife, XA - SW / 2.0, YH, XA - SW / 2.0, sh);
        q.Arc(kKnife, XA, sh, SW / 2.0, 180.0, 360.0);
        q.Polyline(kKnife,
                   {XA + SW / 2.0, sh, XA + SW / 2.0, YSC + W2, XA + H2 - W2 / 2.0, YSC + W2});
        q.Arc(kKnife, XA + H2 - W2 / 2.0, YSC + W2 / 2.0, W2 / 2.0, 0.0, 90.0);
        q.Line(kKnife, XA + H2, YSC + W2 / 2.0, XA + H2, YSC - W2 / 2.0);
        {
            const double to = trimTo > 0.0 ? trimFrom : 360.0;
            if (start.corner > 0.0) {
                q.Arc(kKnife, hookX, YSC - W2 / 2.0, W2 / 2.0, cornerFrom, start.corner);
                q.Arc(kKnife, hookX, YSC - W2 / 2.0, W2 / 2.0, start.corner, to);
            } else {
                q.Arc(kKnife, hookX, YSC - W2 / 2.0, W2 / 2.0, cornerFrom, to);
            }
            if (trimTo > 0.0) q.Arc(kKnife, hookX, YSC - W2 / 2.0, W2 / 2.0, trimTo, 360.0);
        }
        if (!cornerFirst) q.Line(kKnife, XA + H2 - W2 / 2.0, YSC - W2, XW, YSC - W2);
        // 2. the end part's flap and the holes
        q.Polyline(kKnife, {XF, YSC + H + E, Px, YSC + H + E, Px, YSC});
        q.Line(kCrease, XA + C0, YSC, XA + H2, YSC);
        q.Line(kCrease, Px, YSC, XF, YSC);
        q.Arc(kKnife, XP1, W / 5.0, D / 2.0, 0.0, 360.0);
        q.Arc(kKnife, XP2, 2.0 * W / 5.0, D / 2.0, 0.0, 360.0);
    });
    PerEnd(pen, [&](const Pen& q) {
        // 3. creases, the middle hole and the end edge
        q.Line(kCrease, XA, -(YSC - SE), XA, YSC - SE);
        q.Line(kCrease, XW, -creaseEnd, XW, creaseEnd);
        q.Line(kCrease, XM, -0.3 * W, XM, 0.3 * W);
        q.Arc(kKnife, XP1, 0.0, D / 2.0, 0.0, 360.0);
        q.Line(kKnife, XF, -(YSC + H + E), XF, YSC + H + E);
        // 4. the neck holes with their tabs
        const double reach = XP2 + 0.4330127 * D;
        for (double yc : {-W / 5.0, 0.0, W / 5.0}) {
            q.Line(kCrease, XR, yc - D / 4.0, XR, yc + D / 4.0);
            q.Line(kKnife, XR, yc - D / 4.0, reach, yc - D / 4.0);
            q.Line(kKnife, XR, yc + D / 4.0, reach, yc + D / 4.0);
            q.Arc(kKnife, XP2, yc, D / 2.0, 30.0, 330.0);
            if (H < D) q.Line(kKnife, XH, yc - HC, XH, yc + HC);
        }
        // 5. the finger cut-outs
        q.Line(kKnife, Px, YSC, Tx, Ty);
        q.Line(kKnife, Px, -YSC, Tx, -Ty);
        q.Arc(kKnife, XP1, -0.4 * W, D / 2.0, th, 180.0 - A2);
        q.Arc(kKnife, XP1, 0.4 * W, D / 2.0, 180.0 + A2, 360.0 - th);
        if (join) {
            const double y = 0.4 * W + D / 2.0;
            q.Line(kKnife, XP1, y, XP1, joinY);
            q.Line(kKnife, XP1, -y, XP1, -joinY);
        }
    });
    PerSide(pen, [&](const Pen& q) {
        q.Line(kKnife, -(XA - SW / 2.0), YH, XA - SW / 2.0, YH);
        q.Line(kKnife, -XM, 0.3 * W, XM, 0.3 * W);
        q.Line(kCrease, -(XA - CSC), YB, XA - CSC, YB);
    });
    pen.Line(kKnife, 0.0, -0.3 * W, 0.0, 0.3 * W);

    pen.DimensionChainX(-0.1 * W, {-XA, XA, XW, XF});
    pen.DimensionChainY(L / 4.0, {-YH, -YB, YB});
    const double k = 0.35355339 * D;
    pen.Dimension(-XP1 - k, -k, -XP1 + k, k);
    BottomOverallDimensions(d);
    DirectionSymbol(d, -L / 4.0, 0.0, false);

    const DrawnBox b(d);
    PutDieResults(d, 0, T, 0);
    PutNest(nd.PitchX, b.maxX - b.minX);
    PutNest(nd.PitchY, 2.0 * b.maxY);
    const Die die = DieOf(d, doc::layer::Bottom);
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Bottom), die, 0.0, 2.0 * die.maxY, false);
    nd.GapMode = 0;
}

}  // namespace

void RegisterFoldedEdgeTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0431", &Fefco0431);
    r.Add("FEFCO 0432", &Fefco0432);
    r.Add("FEFCO 0433", &Fefco0433);
    r.Add("FEFCO 0435", &Fefco0435);
    r.Add("FEFCO 0436", &Fefco0436);
    r.Add("FEFCO 0446", &Fefco0446);
}

}  // namespace models::fefco
