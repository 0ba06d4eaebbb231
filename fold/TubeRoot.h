#pragma once
// Where a slotted case's order is read from: its tube, not a flap that happens to be its
// largest panel.
#include "fold/Fold.h"

namespace fold {

// The same hinges turn about either root: an order read from the one folds alike about the other.
bool TurnAlike(const Net& net, int a, int b);

// The panel the fold's order is read from for a net folded about base: base itself, or, where
// base is a flap (its creases all run one way) hung from a wall of a tube (a panel carrying, on
// a crease across base's, a wall that carries flaps of its own), that wall, the largest such. A
// full-overlap case's outer flap or a bottom hinged to the back wall is larger than any wall;
// read from it, the tube's walls are the flap's flaps and fold after it. Only where the two
// trees turn the same hinges, so that the order is the same fold about either.
int OrderRoot(const Net& net, int base);

// The other way round: where base is a wall of the tube (four panels or more on its side
// creases), a flap off the tube carrying, on a crease across its own, a board that lines in the
// folded box the inside of a tube's wall (over half its face) the flap does not carry (an outer
// bottom's side flaps inside the end walls): that flap, the largest such. Read from base, the
// tube stands first and that board must come up through its wall; read from the flap, the wall
// closes over it. base where there is none, the net has other pieces (a layout's copies) or the
// two trees turn other hinges. The order tries it where the one read from OrderRoot crosses.
int OrderRootUnderTheWalls(const Net& net, int base);

}  // namespace fold
