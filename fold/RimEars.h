#pragma once
// An ear at a rim's end: a panel hung from an upper-edge flap on a crease across it, as long as
// the wall it comes down along, carrying only a short tab on a crease parallel at its far end.
// The die sets its crease a board past that wall's, and cuts notches at the wall's foot for the
// tab: a hand brings the ear down outside the wall, its tab turned in under the wall's foot.
#include <span>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The ears of the net: each ear's panel, its crease and its tab's crease.
struct RimEar {
    int panel = -1, crease = -1, tab = -1;
};
std::vector<RimEar> RimEarsOf(const Net& net);

// Lays each ear the stacking set in (smaller than the wall, so under it) back on its crease,
// outside the wall, where the folded box then crosses no more. Returns whether it laid any.
bool LayEarsOutsideTheirWalls(Net& net);

// The order with the ears brought down last, outside their walls: the rest as order folds it,
// then the rims over, each ear flat in its rim's plane, then every tab turned a little past
// square and the ears down, the tabs easing back to square over the last degrees so that each
// comes in level under its wall's foot. straight: the rest's hinges each turned once, straight
// to its angle, in the step that last turned it (a flap carried past its angle to pass under a
// rim no longer needs it). Empty where the net has no ear laid outside its wall.
FoldOrder BringEarsDownLast(const Net& net, std::span<const double> angles, const FoldOrder& order,
                            bool straight);

}  // namespace fold
