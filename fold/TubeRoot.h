#pragma once
// Where a slotted case's order is read from: its tube, not a flap that happens to be its
// largest panel.
#include "fold/Fold.h"

namespace fold {

// The panel the fold's order is read from for a net folded about base: base itself, or, where
// base is a flap (its creases all run one way) hung from a wall of a tube (a panel carrying, on
// a crease across base's, a wall that carries flaps of its own), that wall, the largest such. A
// full-overlap case's outer flap or a bottom hinged to the back wall is larger than any wall;
// read from it, the tube's walls are the flap's flaps and fold after it. Only where the two
// trees turn the same hinges, so that the order is the same fold about either.
int OrderRoot(const Net& net, int base);

}  // namespace fold
