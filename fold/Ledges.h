#pragma once
// A wall whose top carries a ledge turned in square over the box, the ledge carrying flaps that
// hang from it inside the neighbouring walls (and their own flaps lying back on the wall): turned
// in before its flaps are squared on it, the flaps come down outside it, from lying flat over the
// neighbouring walls' tops, through those walls. A hand squares the ledge's flaps on it while the
// die lies flat, raises the wall with the ledge standing on its top and rolls the ledge in with
// the wall's other flaps, one wall after another: two ledges standing with their flaps squared
// reach over the box towards each other.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each such ledge (hung on a crease along its wall's from a wall of the order's
// root, both turned about square, carrying a turning flap whose crease turns its last after the
// ledge's first turns) so folded: the ledges' flaps squared on them in the steps that turned
// them, where the first of their walls rose; then each wall in turn raised, and its ledge turned
// in with the wall's other flaps. Empty where there is none, or the order sets or raises pieces.
FoldOrder RollLedgesInWallByWall(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
