#pragma once
// Parts that several ECMA families draw alike: the free end of a flap with rounded corners, and
// the display cartons' panel top, the U-shaped tab in the lid's middle fold and the window open
// to the front panel's top edge, and the gusseted gable tops' diagonals cut short of the ridge.
#include "models/ecma/Styles.h"

namespace models::ecma {

// The glue flap left of the first crease x = GF from yLo to yHi: a free edge on x = 0 between
// two 15-degree bevels of rise b. A body lower than the two bevels has no free edge: they meet
// half-way up, so the outline does not cross itself.
void BevelledGlueFlap(const Pen& pen, double GF, double yLo, double yHi, double b);

// The free end of a flap on xa..xb whose sides end at yBase: its edge on yEdge between two corner
// arcs of radius r centred on yBase, r in from the sides, as the corner c cuts them; square
// corners where c has no angle.
void RoundedFlapEnd(const Pen& pen, const RoundedCorner& c, double xa, double xb, double yBase,
                    double yEdge, double r);

// The display panel's top from xl to xr, rising from ySide to YHt with corners of radius rr.
void DrawDisplayHeader(const Pen& pen, double xl, double xr, double ySide, double YHt, double rr);
// The lid's middle fold at YM from xl to xr, broken by a tab from xa to xb hanging W2 below it
// with corners of radius rw.
void DrawDisplayTab(const Pen& pen, double xl, double xr, double xa, double xb, double YM,
                    double W2, double rw);
// An open-topped window in the front panel a..c, W1 inside its sides and bottom, its corners of
// radius rv; the top edge beside it runs to a - T and c + T.
void DrawDisplayWindow(const Pen& pen, double a, double c, double Y1, double H, double W1,
                       double rv, double T);

// A gable top's row on a carton W wide: the glue flap 0..GF, the panels' creases x1, x2, x3 and
// the free edge xE, the top's crease yT and the ridge yG, a roof's slant s, where the glue flap's
// crease meets the free edge (gE above yT) and the last diagonal the free edge (jE above yT, down
// from yG), on board T; the front roof (GF..x1) ends `front` short of the ridge.
struct GableRow {
    double W, GF, x1, x2, x3, xE, yT, yG, s, gE, jE, T;
    double front = 0;
};

// How much short of the ridge a gusset's halves, doubled under the two roofs, end on board T:
// there the roofs make a corner both halves would reach, each a board deep on its roof. Cut
// square to the halves, each clears the other's board by the mitre between the roofs: cot of
// half the ridge's angle boards (one where the roofs meet square), T H2 / (W / 2), at most half
// the slant s.
double GussetHalvesCut(double T, double H2, double W, double s);

// How much short of the ridge the front roof ends on board T where the back roof runs on past
// the ridge over it: leaning in at a from the walls (tan a = (W / 2) / H2), the roofs meet
// wider than square where a passes 45 degrees, and a front roof reaching the ridge with its
// inner face would lay its outer corner T (-cos 2a) into the back roof's board; drawn
// -T cot 2a shorter it meets the back roof's inner face with that corner. 0 up to square, at
// most `cut` (the halves' top edge beside it), and `cut` within 0.05 mm of it.
double FrontRoofShortOf(double T, double H2, double W, double cut);

// The last gusset's half beside the glue flap lies under the roof on the glue flap's run-on, a
// board in from where its crease alone would lay it, at the middle's angle to the roof (cos
// (W / 2)^2 / s^2): its diagonal is drawn parallel, nearer the middle by what sets the half a
// board in (across, the die's x), and the half ends a board lower, as the move carries it up
// its roof. 0 where the row is no gable.
struct LastHalfMend {
    double across = 0, lower = 0;
};
LastHalfMend LastHalfMendOf(const GableRow& r);

// The gussets' diagonals creased up to the halves' top edge yG - cut (cut > 0) and cut on from
// there to the gusset's middle's tip at the ridge, the knife across each half and the glue flap
// there, and the roofs' sides above it cut free; the last half mended as LastHalfMendOf says, a
// nick across the free edge's end of its diagonal. Returns where the free edge's knife ends at
// the top (yG - cut, lower by the last half's mend).
double GussetDiagonalsCut(const Pen& pen, const GableRow& r, double cut);

}  // namespace models::ecma
