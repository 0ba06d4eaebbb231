#pragma once
// A wall with a board doubled onto its inside over its top, the board carrying flaps of its own
// (tabs at its ends that lie on the neighbouring walls, a foot along its far edge that lies on
// the floor): doubled on the flat die before the walls rise, the board lies over the corners'
// boards that rise with the walls, and its flaps sweep through them. A hand raises the walls
// first, squares the board's flaps on it, and then turns the board over the wall's top and down
// its inside, over whatever the walls' corners folded against them.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each such board (hung on a crease along its wall's from a wall of the order's
// root, turned flat onto it, carrying a flap that turns, doubled before its wall first turns)
// left flat while the walls rise: once the last of their walls has turned, a step squares every
// such board's flaps on it and the next doubles the boards. Empty where there is none, or the
// order sets or raises pieces.
FoldOrder DoubleRimsOnceTheirWallsStand(const Net& net, const HingeTree& tree,
                                        std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
