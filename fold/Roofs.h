#pragma once
// A carrier's slanting roof over the long dust flap closed under it at the top of the walls.
#include "fold/Fold.h"

namespace fold {

// Where a slanting roof (a gable panel hinged on a wall) passes through a board closed across
// the top of the walls under it, the roof rests on that board: its crease gives by the least
// rise (Hinge::rise, out from the box, up to two boards) that crosses less, the roof standing
// on the flap. Kept only where the box then crosses less.
void RestRoofsOnTheirFlaps(Net& net);

}  // namespace fold
