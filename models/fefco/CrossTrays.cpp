// Cross-shaped trays drawn around a rectangular floor centred on the origin (x along the length,
// y along the width): side walls with cover flaps, end walls with tuck flaps, ears behind rounded
// slots; a tray with wrap-around corner flaps; a double-wall tray with a locked lid.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// A lock longer than the row's pitch would place more than n overlapping locks: a row keeps its
// n locks (overlapping then, but never more slots than asked for).
LockRowPlan AtMostNLocks(LockRowPlan plan, int n) {
    // With n below 1 the plan passes through unchanged. Surplus starts are dropped from the end of
    // the list, while the gap starts and the outer half-width stay as LockRow planned them.
    if (n >= 1 && plan.lockStarts.size() > static_cast<std::size_t>(n)) plan.lockStarts.resize(n);
    return plan;
}

// Nesting of the cross-shaped trays: turned copies offset by the full die box in v1, by the
// given half-step in v2 (the die box's own half for copies turned side by side).
void CrossNesting(doc::CVeltranoDoc& d, double v2X, double v2OffsetY) {
    doc::NestingData n(d);
    const Die die = DieOf(d, 0);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    // The tray reaches maxX to either side of the origin, so two copies side by side need 2 * maxX
    // between their centres.
    PutDie(n.AltV1OffsetX, die, 2.0 * die.maxX);
    PutDie(n.AltV1StepX, die, 2.0 * die.maxX);
    PutNest(n.AltV1OffsetY, 0.0);
    PutDie(n.AltV1StepY, die, 2.0 * die.maxY);
    // v2X is the half-width of the part of one copy that faces the widest part of its neighbour.
    // With v2X 250 and maxX 290 the centres are 540 apart instead of 580, which works only if
    // v2OffsetY moves the neighbour's projecting flap past that narrower part.
    PutDie(n.AltV2OffsetX, die, v2X + die.maxX);
    PutDie(n.AltV2StepX, die, v2X + die.maxX);
    PutNest(n.AltV2OffsetY, v2OffsetY);
    PutDie(n.AltV2StepY, die, 2.0 * die.maxY);
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

// ---------------------------------------------------------------------------------------------
// Side walls with cover flaps, end walls with tuck flaps, ears on the side walls.

void Fefco0412(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, s = p.SW / 2.0;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, SE = p.SE;
    // The side wall folds at yA, SC further out than the ear crease at yA - SC = W/2 + E. The
    // cover flap's depth yC - yB equals yA, just over half of W, so the flaps of the two sides
    // together span the tray.
    const double yA = W / 2.0 + E + SC;
    const double yB = yA + H + T + SC;
    const double yC = yB + yA;
    const double xA = L / 2.0 + E;
    const double xB = xA + H + T;
    const double xE = xB + p.TFH;
    // Centre of the slot's round end. Its lowest point yS - s equals yA - SC - SE, so the slot
    // reaches SE below the ear crease whatever its width. With yA 205, SC 2, SE 5 and s 3 the
    // centre is at 201 and the slot ends at 198, 5 below 203.
    const double yS = yA - SC - SE + s;
    const double cI = CreaseInset(p.SW, SE, 0), cS = StepCreaseInset(p.SW, SE, SC, 0);
    double yT = yC;
    // The ear starts at yA - SC and may be at most xA long, half the floor's length, so that the
    // ears folded in from both ends do not overlap.
    if (yA - SC + xA < yC) {
        yT = yA - SC + xA;
        // An ear ending less than 5 beyond the yB crease is cut back to it, which avoids a narrow
        // strip behind the fold. With a limit of 254 and yB 250 the ear ends at 250, and the
        // crease test below then leaves the crease out.
        if (yT > yB && yT < yB + 5.0) yT = yB;
    }

    // Coordinates are given for the corner x > 0, y > 0 and Quadrants repeats them in the other
    // three. The ear's inner edge at xA + s and the side wall's edge at xA - s are the two sides
    // of one slot of width SW, joined by the half circle.
    Quadrants(Pen(d), [&](const Pen& pen) {
        pen.Polyline(kKnife, {xB, yT, xA + s, yT, xA + s, yS});
        pen.Arc(kKnife, xA, yS, s, 180.0, 360.0);
        pen.Line(kKnife, xA - s, yS, xA - s, yC);
        // The cut runs down past the ear crease at W/2 + E to W/2, where the tuck flap begins, so
        // the flap is E narrower than the end wall on each side.
        pen.Polyline(kKnife, {xB, yT, xB, W / 2.0, xE, W / 2.0});
        pen.Line(kCrease, xB, yA - SC, xA + cI, yA - SC);
        // An ear that passes yB lies under the cover flap's fold as well and needs the same
        // crease, at the same height as the side wall's.
        if (yB < yT) pen.Line(kCrease, xB, yB, xA + s, yB);
    });
    PerEnd(Pen(d), [&](const Pen& pen) {
        // The floor's end crease stops at the lowest point of the slots, so crease and cut meet
        // without crossing.
        pen.Line(kCrease, xA, -(yS - s), xA, yS - s);
        pen.Line(kCrease, xB, -W / 2.0, xB, W / 2.0);
        pen.Line(kKnife, xE, -W / 2.0, xE, W / 2.0);
    });
    PerSide(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, -(xA - cS), yA, xA - cS, yA);
        pen.Line(kCrease, -(xA - s), yB, xA - s, yB);
        pen.Line(kKnife, -(xA - s), yC, xA - s, yC);
    });
    const Pen pen(d);
    pen.DimensionChainX(-0.3 * W, {-xE, -xB, -xA, xA, xB, xE});
    pen.DimensionChainY(0.3 * L, {-yC, -yB, -yA, yA, yB, yC});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    // The tuck flap is W wide, so a half-step of W puts the neighbour's flap beside this tray's
    // ear, which reaches no further than xB.
    CrossNesting(d, xB, W);
    PutDieResults(d, 0, T, 0);
}

// Lid and front flap on the side y > 0, a front wall on the side y < 0.
void Fefco0413(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, s = p.SW / 2.0;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, SE = p.SE;
    const double yA = W / 2.0 + E + SC;
    const double yB = yA + H + 2.0 * E + SC;
    // Going up from the floor: back wall to yB, lid to yC, front flap to yD. The lid's depth is 2
    // * yA + T, the full distance between the side creases plus one board thickness.
    const double yC = 2.0 * yA + yB + T;
    const double yD = yC + H + 2.0 * E + SC;
    // Free edge of the front wall. It carries no further panel, so it has no SC allowance.
    const double yN = yA + H + 2.0 * E;
    const double xA = L / 2.0 + E;
    const double xB = xA + H + 2.0 * E;
    const double xE = xB + p.TFH;
    const double yS = yA - SC - SE + s;
    const double cI = CreaseInset(p.SW, SE, 0), cS = StepCreaseInset(p.SW, SE, SC, 0);
    // The ear length is limited to xA from its crease at yA - SC, half the floor's length. The
    // back ears may otherwise run up to yD; a rest of less than 5 beyond yC or yB is cut back to
    // that crease.
    const double limit = yA - SC + xA;
    double yT = yD;
    if (limit < yD) {
        yT = limit;
        if (yT > yC && yT < yC + 5.0) yT = yC;
        if (yT > yB && yT < yB + 5.0) yT = yB;
    }
    // The front ears follow the same limit but must not rise above the front wall, so they can be
    // shorter than the back ears.
    const double yU = std::min(yN, limit);

    Quadrants(Pen(d), [&](const Pen& pen) {
        pen.Arc(kKnife, xA, yS, s, 180.0, 360.0);
        pen.Line(kCrease, xB, yA - SC, xA + cI, yA - SC);
    });
    // Back and front outlines differ here, so both are drawn per end, with the front given in
    // negative y. The slots and ear creases are alike on both sides and come from Quadrants above.
    PerEnd(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, xA, -(yS - s), xA, yS - s);
        pen.Line(kCrease, xB, -W / 2.0, xB, W / 2.0);
        pen.Line(kKnife, xE, -W / 2.0, xE, W / 2.0);
        // Back side.
        pen.Polyline(kKnife, {xB, yT, xA + s, yT, xA + s, yS});
        pen.Line(kKnife, xA - s, yS, xA - s, yD);
        pen.Polyline(kKnife, {xB, yT, xB, W / 2.0, xE, W / 2.0});
        if (yB < yT) pen.Line(kCrease, xB, yB, xA + s, yB);
        if (yC < yT) pen.Line(kCrease, xB, yC, xA + s, yC);
        // Front side.
        pen.Polyline(kKnife, {xB, -yU, xA + s, -yU, xA + s, -yS});
        pen.Line(kKnife, xA - s, -yS, xA - s, -yN);
        pen.Polyline(kKnife, {xB, -yU, xB, -W / 2.0, xE, -W / 2.0});
    });
    PerSide(Pen(d), [&](const Pen& pen) { pen.Line(kCrease, -(xA - cS), yA, xA - cS, yA); });
    const Pen pen(d);
    pen.Line(kCrease, -(xA - s), yB, xA - s, yB);
    pen.Line(kCrease, -(xA - s), yC, xA - s, yC);
    pen.Line(kKnife, -(xA - s), yD, xA - s, yD);
    pen.Line(kKnife, -(xA - s), -yN, xA - s, -yN);
    pen.DimensionChainX(-0.3 * W, {-xE, -xB, -xA, xA, xB, xE});
    pen.DimensionChainY(0.3 * L, {-yN, -yA, yA, yB, yC, yD});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    doc::NestingData n(d);
    const Die die = DieOf(d, 0);
    // Turning the die and shifting it by maxY + minY brings its box back to the same height range.
    // The turned copy's tuck flap then starts at maxY + minY - W/2. If that is above the ear top
    // yT, flap and ear pass each other and 2 * xB is enough. With maxY 500, minY -250, W 200 and
    // yT 260 the flap starts at 150, below 260, so the wider xB + maxX stays.
    double v1 = xB + die.maxX;
    if (die.maxY - yT > W / 2.0 - die.minY) v1 = 2.0 * xB;
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutDie(n.AltV1OffsetX, die, v1);
    PutDie(n.AltV1StepX, die, v1);
    PutDie(n.AltV1OffsetY, die, die.maxY + die.minY);
    PutDie(n.AltV1StepY, die, die.Height());
    PutDie(n.AltV2OffsetX, die, xB + die.maxX);
    PutDie(n.AltV2StepX, die, xB + die.maxX);
    // A shift of W, the tuck flap's width, places the copy's flap beside the ears instead of
    // opposite the other flap.
    PutNest(n.AltV2OffsetY, W);
    PutDie(n.AltV2StepY, die, die.Height());
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 2;
    PutDieResults(d, 0, T, 0);
}

// Ears on the end walls; the slots lie on the side creases.
void Fefco0415(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, s = p.SW / 2.0;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, SE = p.SE;
    const double yA = W / 2.0 + E;
    const double yB = yA + H + 2.0 * E + SC;
    const double yN = yA + H + E;
    const double yC = yB + yA;
    // Here the roles are swapped: the ears hang on the side walls at x = xA - SC, and the slots
    // run along x, centred on the side crease yA.
    const double xA = L / 2.0 + E + SC;
    const double xB = xA + H + 2.0 * E;
    const double xE = xB + p.TFH;
    // The ear reaches at most yA from its crease, half the width between the side creases, so that
    // opposite ears do not overlap. It also never passes the tuck flap's edge xE.
    const double xT = std::min(xE, xA - SC + yA);
    const double xS = xA - SC - SE + s;
    const double cI = CreaseInset(p.SW, SE, 0), cS = StepCreaseInset(p.SW, SE, SC, 0);

    Quadrants(Pen(d), [&](const Pen& pen) {
        // The slot's round end opens towards the end of the tray, so the arc covers its left half.
        // From there the cut at yA - s is the edge of floor end, end wall and tuck flap in one
        // straight line out to xE.
        pen.Polyline(kKnife, {xT, yN, xT, yA + s, xS, yA + s});
        pen.Arc(kKnife, xS, yA, s, 90.0, 270.0);
        pen.Line(kKnife, xS, yA - s, xE, yA - s);
        // The cover flap is SC wider at each end than the side wall. The slanted piece from yN to
        // yB makes this change over a height of E + SC and separates the ear from the cover flap.
        pen.Polyline(kKnife, {xT, yN, xA - SC, yN, xA, yB, xA, yC});
        pen.Line(kCrease, xA - SC, yN, xA - SC, yA + cI);
    });
    PerSide(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, -(xS - s), yA, xS - s, yA);
        pen.Line(kCrease, -xA, yB, xA, yB);
        pen.Line(kKnife, -xA, yC, xA, yC);
    });
    PerEnd(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, xA, -(yA - cS), xA, yA - cS);
        pen.Line(kCrease, xB, -(yA - s), xB, yA - s);
        pen.Line(kKnife, xE, -(yA - s), xE, yA - s);
    });
    const Pen pen(d);
    pen.DimensionChainX(-0.3 * W, {-xE, -xB, -xA, xA, xB, xE});
    pen.DimensionChainY(0.3 * L, {-yC, -yB, -yA, yA, yB, yC});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    // The end panels are 2 * (yA - s) = 2 * yA - SW wide. Shifting by exactly this, for example
    // 206 - 6 = 200, lets the neighbour's end panel lie beside the ear, which ends at xT.
    CrossNesting(d, xT, 2.0 * yA - p.SW);
    PutDieResults(d, 0, T, 0);
}

// Side walls with cover flaps and side flaps, plain end walls, no rounded slots.
void Fefco0411(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, s = p.SW / 2.0;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC;
    const double yA = W / 2.0 + E;
    const double yB = yA + H + 2.0 * E;
    // The cover flap is W/2 + E deep, half the distance between the two side creases, so the
    // opposite flaps meet in the middle.
    const double yC = W / 2.0 + yB + E;
    const double xA = L / 2.0 + E;
    // The three creases are staggered by SC: wall flap at xA, cover side flap at xB, end wall at
    // xC. Panels that fold over each other therefore do not turn on the same line.
    const double xB = xA + SC;
    const double xC = xB + SC;
    double f2 = xB + H + E;
    // Opposite wall flaps share a distance of W + 2E and each is at most W/2 + E - 2 long, which
    // leaves 4 between them. With a low wall f2 is smaller and the flap ends there.
    double f1 = std::min(W / 2.0 + xA + E - 2.0, f2);
    double xD = xC + H;
    if (p.FitFlapsToSheet) {
        // When fitted to the sheet, the cover's side flaps, the wall flaps and the end walls end
        // on one line, giving the die straight ends. The common line is never beyond f2, so the
        // end wall can become lower than H.
        f2 = std::min(f2, xA + W + E);
        f1 = xD = f2;
    }

    Quadrants(Pen(d), [&](const Pen& pen) {
        // One continuous cut from the cover's corner down to the end wall. The slots round yB and
        // yA are SW wide with square ends at xA, where they meet the side creases.
        pen.Polyline(kKnife, {f2, yC, f2, yB + s, xA, yB + s, xA, yB - s, f1, yB - s, f1, yA + s,
                              xA, yA + s, xA, yA - s, xD, yA - s});
        pen.Line(kCrease, xB, yB + s, xB, yC);
        pen.Line(kCrease, xA, yA + s, xA, yB - s);
    });
    PerSide(Pen(d), [&](const Pen& pen) {
        pen.Line(kKnife, -f2, yC, f2, yC);
        pen.Line(kCrease, -xA, yB, xA, yB);
        pen.Line(kCrease, -xA, yA, xA, yA);
    });
    PerEnd(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, xC, -(yA - s), xC, yA - s);
        pen.Line(kKnife, xD, -(yA - s), xD, yA - s);
    });
    const Pen pen(d);
    pen.DimensionChainX(-0.3 * W, {-xD, -xC, xC, xD});
    pen.DimensionChainY(0.3 * L, {-yC, -yB, -yA, yA, yB, yC});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    doc::NestingData n(d);
    const double w = DiePitchX(d, 0), h = DiePitchY(d, 0);
    PutNest(n.PitchX, w);
    PutNest(n.PitchY, h);
    // Both alternating arrangements use the full die pitch, since the panels fill the die's
    // corners and leave no recess for a neighbour to enter.
    const AltVector side{w, w, 0.0, h};
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), side, side);
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
    PutDieResults(d, 0, T, 0);
}

// ---------------------------------------------------------------------------------------------
// Ears on the end walls behind rounded slots; side walls with corner flaps that wrap around.

void Fefco0416(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, s = p.SW / 2.0;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, SE = p.SE;
    const double yA = W / 2.0 + E;
    const double yB = yA + SC;
    const double yC = yB + H + 2.0 * E;
    const double yD = yC + yB;
    const double xL = L / 2.0 + E;
    const double xA = xL + T;
    const double xE = xA + H + E;
    // The ear stops SW short of yP, the lower edge of the corner flap, which keeps a cut-out
    // between the two. It is then limited to a length of xA, half the tray's length, measured from
    // its crease at yA.
    double yT = T + yC + E - p.SW;
    if (yT - yA > xA) yT = yA + xA;
    const double yS = yA - SE + s;
    const double yP = T + yC + E;
    const double xP = xL + H + E;
    // xQ lies H/4 inside xP, and the outline also uses H/4 in y, so the corner flap's outer
    // corners are cut at 45 degrees. With H 100 each bevel is 25 by 25.
    const double xQ = xL + 0.75 * H + E;
    const double cI = CreaseInset(p.SW, SE, 0), cS = StepCreaseInset(p.SW, SE, SC, 0);

    Quadrants(Pen(d), [&](const Pen& pen) {
        pen.Polyline(kKnife, {xE, yT, xA + s, yT, xA + s, yS});
        pen.Arc(kKnife, xA, yS, s, 180.0, 360.0);
        pen.Line(kKnife, xA - s, yS, xA - s, yC);
        pen.Line(kCrease, xE, yA, xA + cI, yA);
        // The first piece slants from the side wall's top corner to the corner flap's crease at
        // xL, lifting the flap T + E clear of the wall's crease at yC.
        pen.Polyline(kKnife,
                     {xA - s, yC, xL, yP, xQ, yP, xP, yP + H / 4.0, xP, yD - H / 4.0, xQ, yD});
        pen.Line(kCrease, xL, yP, xL, yD);
    });
    PerSide(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, -(xA - cS), yB, xA - cS, yB);
        pen.Line(kCrease, -(xA - s), yC, xA - s, yC);
        pen.Line(kKnife, -xQ, yD, xQ, yD);
    });
    PerEnd(Pen(d), [&](const Pen& pen) {
        pen.Line(kCrease, xA, -(yS - s), xA, yS - s);
        // Without a tuck flap the end wall and both its ears finish on the same line, so one cut
        // from -yT to yT serves all three.
        pen.Line(kKnife, xE, -yT, xE, yT);
    });
    const Pen pen(d);
    pen.DimensionChainX(-0.3 * W, {-xE, -xA, xA, xE});
    pen.DimensionChainY(0.3 * L, {-yD, -yC, -yB, yB, yC, yD});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    // Passing maxX makes the v2 step 2 * maxX, and the offset along y is 0, so v2 starts like v1:
    // full boxes side by side.
    CrossNesting(d, DieOf(d, 0).maxX, 0.0);
    PutDieResults(d, 0, T, 0);
}

// ---------------------------------------------------------------------------------------------
// Double end walls locked by tabs in slots along the floor's end creases; a lid with rounded
// dust flaps and a double front flap locked along the lid's front crease.

void Fefco0418(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = p.Thickness, E = p.EffectiveThickness, OT = p.OT;
    const double L = p.L, W = p.W, H = p.H, SC = p.SC, TFH = p.TFH, TC = p.TC;
    const double We = W + 2.0 * E;
    // The floor is 2T + E longer at each end than the inside length L. This strip holds the lock
    // slots and the inner layer of the double end wall.
    const double Le = L + 4.0 * T + 2.0 * E;
    // The end wall going outwards: outer layer to X1, a strip of T + 2E across the top to X2, then
    // the inner layer back down to X3, where the tabs begin.
    const double X1 = Le / 2.0 + H + E - OT;
    const double X2 = X1 + T + 2.0 * E;
    const double X3 = X2 + H - OT;
    const double XL = Le / 2.0 + T;
    const double XR = XL + TFH - E;
    const double YF = We / 2.0 + H - OT;
    // The back wall folds into the lid at Y1. The lid ends at Y2, the front flap's first layer at
    // Y3, the strip over its edge at Y4, and the second layer at Y5, where its tabs begin.
    const double Y1 = We / 2.0 + H + 2.0 * E;
    const double Y2 = Y1 + We + 3.0 * T;
    const double Y3 = Y2 + TFH;
    const double Y4 = Y3 + T + 2.0 * E;
    const double Y5 = Y4 + TFH - E;

    double XT = X3 + 1.5 * T;
    bool shortEar = false;
    // An ear may reach W/2 from its crease at Le/2 - SC. If that does not take it 2T past the end
    // wall's top fold at X1, it counts as short and is also kept below Le/2 + H - 1, inside the
    // wall's height.
    const double M = Le / 2.0 - SC + W / 2.0;
    if (M < XT) {
        XT = M;
        shortEar = X1 + 2.0 * T > M;
        if (shortEar && Le / 2.0 + H - 1.0 < XT) XT = Le / 2.0 + H - 1.0;
    }
    double YT = Y5 + 1.5 * T;
    const double N = Y2 - SC + L / 2.0;
    // The dust flap's front extension starts at Y2 - SC and may be L/2 long, so the two meet in
    // the middle. For a closing with a thumb hole each also stays TC back: with the limit N at 500
    // and TC 10 it ends at 490.
    if (p.Closing < 2 && N < YT) YT = N;
    if (p.Closing == 2 && N < YT) YT = N - TC;
    const bool shortDust = Y3 + 2.0 * T > YT;
    // A short extension gets the simple straight end below and stays within the height of the
    // front, H + T - 1 beyond Y2.
    if (shortDust && Y2 + H + T - 1.0 < YT) YT = Y2 + H + T - 1.0;

    // Slots and tabs are both drawn from the same plan, so they line up once the panel is folded
    // over. The plan's outer half-width is where the corner pieces take over from the row.
    const LockRowPlan endRow = AtMostNLocks(LockRow(0.0, W, p.BottomLocksW, p.LLW), p.BottomLocksW);
    const LockRowPlan lidRow = AtMostNLocks(LockRow(0.0, L, p.LidLocksL, p.LidLLL), p.LidLocksL);
    const double RW = endRow.outerHalf, RL = lidRow.outerHalf;
    const double ly = Y2 - 3.0 * T + OT;  // inner edge of the lid's lock slots

    PerEnd(Pen(d), [&](const Pen& pen) {
        // Each lock has a rectangular slot in the floor from L/2 to Le/2 and a tab at X3. The tab
        // tapers by T/2 on each side over its length of 1.5T, so with LLW 40 and T 3 it is 37 wide
        // at the tip and enters the slot easily.
        for (double a : endRow.lockStarts) {
            const double b = a + p.LLW;
            pen.Line(kKnife, L / 2.0, a, Le / 2.0, a);
            pen.Line(kKnife, L / 2.0, b, Le / 2.0, b);
            pen.Line(kKnife, L / 2.0, a, L / 2.0, b);
            pen.Line(kKnife, Le / 2.0, a, Le / 2.0, b);
            pen.Line(kKnife, X3, a, X3 + 1.5 * T, a + T / 2.0);
            pen.Line(kKnife, X3, b, X3 + 1.5 * T, b - T / 2.0);
            pen.Line(kKnife, X3 + 1.5 * T, a + T / 2.0, X3 + 1.5 * T, b - T / 2.0);
        }
        // Between the locks the floor edge is a crease and the inner wall's edge a cut. Drawing
        // them per gap keeps both lines out of the slots and tabs.
        for (double g : endRow.gapStarts) {
            pen.Line(kCrease, Le / 2.0, g, Le / 2.0, g + endRow.gapLength);
            pen.Line(kKnife, X3, g, X3, g + endRow.gapLength);
        }
        pen.Line(kCrease, X1, -(We / 2.0 + T / 2.0), X1, We / 2.0 + T / 2.0);
        pen.Line(kCrease, X2, -W / 2.0, X2, W / 2.0);
    });
    Quadrants(Pen(d), [&](const Pen& pen) {
        // From the floor corner to X1 this one cut separates the ear from the outer wall layer.
        // Past X1 it slants in to W/2, so the inner layer is narrower and fits between the side
        // walls.
        pen.Polyline(kKnife, {Le / 2.0 - SC, We / 2.0, Le / 2.0, We / 2.0 + T / 2.0, X1,
                              We / 2.0 + T / 2.0, X2, W / 2.0, X3, W / 2.0, X3, RW});
        pen.Line(kCrease, Le / 2.0 - SC, We / 2.0, Le / 2.0 - SC, YF);
        pen.Line(kCrease, Le / 2.0, RW, Le / 2.0, We / 2.0 + T / 2.0);
        // A short ear ends on the shared cut. A longer one runs alongside the inner wall layer, so
        // its edge moves away from that cut beyond X1, leaving a widening gap.
        if (shortEar)
            pen.Line(kKnife, XT, YF, XT, We / 2.0 + T / 2.0);
        else
            pen.Polyline(kKnife, {XT, YF, XT, We / 2.0 + 3.5 * T, X1, We / 2.0 + 2.0 * T, X1,
                                  We / 2.0 + T / 2.0});
    });
    // The radius is the dust flap's full width, so the quarter circle starts on the crease at XL
    // and ends on the outer edge at XR. With TFH 40 and E 3 it is 37.
    const double r = XR - XL;
    PerEnd(Pen(d), [&](const Pen& pen) {
        // The lid exists only for y > 0, so its outline is drawn per end. The cut follows the
        // ear's top edge at YF to the back wall, then climbs to the lid, as the back wall is
        // higher than the ear.
        pen.Polyline(kKnife, {XT, YF, Le / 2.0 - SC, YF, Le / 2.0 - SC, Y1, XL, Y1 + E});
        pen.Line(kCrease, XL, Y1 + E, XL, Y2 - SC);
        pen.Arc(kKnife, XL, Y1 + E + r, r, 270.0, 360.0);
        pen.Line(kKnife, XR, Y1 + E + r, XR, YT);
        pen.Polyline(kKnife, {XL, Y2 - SC, XL + T / 2.0, Y2, XL + T / 2.0, Y3, XL - E, Y4, XL - E,
                              Y5, RL, Y5});
        pen.Line(kCrease, XL, Y2 - SC, XR, Y2 - SC);
        pen.Line(kCrease, RL, Y2, XL + T / 2.0, Y2);
        if (shortDust)
            pen.Line(kKnife, XR, YT, XL + T / 2.0, YT);
        else
            pen.Polyline(kKnife, {XR, YT, XL + 3.5 * T, YT, XL + 2.0 * T, Y3, XL + T / 2.0, Y3});
    });
    const Pen pen(d);
    pen.Line(kCrease, -(Le / 2.0 - SC), We / 2.0, Le / 2.0 - SC, We / 2.0);
    pen.Line(kCrease, -(Le / 2.0 - SC), -We / 2.0, Le / 2.0 - SC, -We / 2.0);
    // The front wall has no lid attached, so its free edge and both ears' edges form one cut.
    pen.Line(kKnife, -XT, -YF, XT, -YF);
    pen.Line(kCrease, -(Le / 2.0 - SC), Y1, Le / 2.0 - SC, Y1);
    // A thumb hole needs a positive radius; without one the creases run through.
    const bool thumb = p.Closing == 2 && TC > 0.0;
    if (p.Closing == 0 || p.Closing == 1 || (p.Closing == 2 && !thumb)) {
        pen.Line(kCrease, -(XL + T / 2.0), Y3, XL + T / 2.0, Y3);
        pen.Line(kCrease, -(XL - E), Y4, XL - E, Y4);
    } else if (thumb) {
        // The hole spans both front flap creases: straight sides at -TC and TC, with half circles
        // reaching into the layers on either side. The creases must stop at the hole's sides.
        pen.Line(kCrease, -(XL + T / 2.0), Y3, -TC, Y3);
        pen.Line(kCrease, TC, Y3, XL + T / 2.0, Y3);
        pen.Line(kCrease, -(XL - E), Y4, -TC, Y4);
        pen.Line(kCrease, TC, Y4, XL - E, Y4);
        pen.Line(kKnife, -TC, Y3, -TC, Y4);
        pen.Line(kKnife, TC, Y3, TC, Y4);
        pen.Arc(kKnife, 0.0, Y3, TC, 180.0, 360.0);
        pen.Arc(kKnife, 0.0, Y4, TC, 0.0, 180.0);
    }
    // As at the end walls, slot and tab share the same start a. The slot lies in the lid between
    // ly and Y2, where the tab arrives when the second layer is folded back.
    for (double a : lidRow.lockStarts) {
        const double b = a + p.LidLLL;
        pen.Line(kKnife, a, ly, a, Y2);
        pen.Line(kKnife, b, ly, b, Y2);
        pen.Line(kKnife, a, ly, b, ly);
        pen.Line(kKnife, a, Y2, b, Y2);
        pen.Line(kKnife, a, Y5, a + T / 2.0, Y5 + 1.5 * T);
        pen.Line(kKnife, b, Y5, b - T / 2.0, Y5 + 1.5 * T);
        pen.Line(kKnife, a + T / 2.0, Y5 + 1.5 * T, b - T / 2.0, Y5 + 1.5 * T);
    }
    for (double g : lidRow.gapStarts) {
        pen.Line(kCrease, g, Y2, g + lidRow.gapLength, Y2);
        pen.Line(kKnife, g, Y5, g + lidRow.gapLength, Y5);
    }
    pen.DimensionChainX(-0.3 * W, {-X3, -X2, -X1, -Le / 2.0, Le / 2.0, X1, X2, X3});
    pen.Dimension(-XR, (Y1 + Y2) / 2.0, -XL, (Y1 + Y2) / 2.0);
    pen.Dimension(XL, (Y1 + Y2) / 2.0, XR, (Y1 + Y2) / 2.0);
    pen.Dimension(-XL, Y1 + 0.2 * W, XL, Y1 + 0.2 * W);
    pen.DimensionChainY(0.3 * L, {-YF, -We / 2.0, We / 2.0, Y1, Y2, Y3, Y4, Y5});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);

    doc::NestingData n(d);
    const Die die = DieOf(d, 0);
    const double a = XR + die.maxX;
    // The turned copy's ears sit at maxY + minY. If this is less than 2 * YF, both copies' ears
    // lie at the same height and need 2 * XT whenever that exceeds a. With YF 200 and maxY + minY
    // 350 they overlap, as 350 is below 400.
    const bool turned = 2.0 * XT > a && 2.0 * YF > die.maxY + die.minY;
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutDie(n.AltV1OffsetX, die, turned ? 2.0 * XT : a);
    PutDie(n.AltV1StepX, die, turned ? 2.0 * XT : a);
    PutDie(n.AltV1OffsetY, die, die.maxY + die.minY);
    PutDie(n.AltV1StepY, die, die.Height());
    PutDie(n.AltV2OffsetX, die, a);
    PutDie(n.AltV2StepX, die, a);
    // In the turned case v2 is the alternative to v1: it keeps the narrower step a and instead
    // moves the copy by 2 * YF, so that the ears pass one above the other.
    PutDie(n.AltV2OffsetY, die, turned ? 2.0 * YF : die.maxY + die.minY);
    PutDie(n.AltV2StepY, die, turned ? 4.0 * YF : die.Height());
    // The third arrangement places full boxes side by side without a shift along y.
    PutDie(n.AltV3OffsetX, die, 2.0 * die.maxX);
    PutDie(n.AltV3StepX, die, 2.0 * die.maxX);
    PutNest(n.AltV3OffsetY, 0.0);
    PutDie(n.AltV3StepY, die, die.Height());
    n.AlternateAlongY = 0;
    n.GapMode = 3;
    n.OptimalSet = 2;
    PutDieResults(d, 0, T, 0);
}

}  // namespace

// The drawing functions are local to this file, so other code reaches them through the names
// registered here.
void RegisterCrossTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0411", &Fefco0411);
    r.Add("FEFCO 0412", &Fefco0412);
    r.Add("FEFCO 0413", &Fefco0413);
    r.Add("FEFCO 0415", &Fefco0415);
    r.Add("FEFCO 0416", &Fefco0416);
    r.Add("FEFCO 0418", &Fefco0418);
}

}  // namespace models::fefco
