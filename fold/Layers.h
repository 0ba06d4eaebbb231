#pragma once
// Boards the stacks leave in one another's place: parallel panels whose creases close a ring (a
// webbed top's web beside the glue flap on its wall, a gable top's fins at the ridge), which the
// stacks keep where their hinges put them.
#include "fold/Fold.h"

namespace fold {

// Where two parallel boards of the folded box (every hinge at its angle) still share space, one
// of them slides square to its face, out of the boards it lies in, one board on another: the
// hinge it hangs from rises by the move (Hinge::rise). A move is kept only where the box then
// crosses less, stands no larger, and no crease opens beyond its give more than it did. A gable's
// boards are laid so first; then any board's (a slotted case's gussets on its flaps), all of it
// kept only where nothing then crosses.
void LayParallelBoardsApart(Net& net);

}  // namespace fold
