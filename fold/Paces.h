#pragma once
// Boards doubled on each other that their rises move apart: two flaps joined by a crease folded
// flat (a corner flap's halves, one on a wall's flap and one on its lining's), one laid in by
// its rise and the other out.
#include "fold/Fold.h"

namespace fold {

// Where a crease folded flat that the tree turns nothing about joins two panels whose own
// hinges rise opposite ways, both rises come at one pace (Hinge::paced), so that the two boards
// stay on each other all through their turn instead of parting and passing into each other.
void PaceDoubledPairs(Net& net);

}  // namespace fold
