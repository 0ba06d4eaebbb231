#pragma once
// Boards the stacks leave in one another's place: parallel panels whose creases close a ring (a
// webbed top's web beside the glue flap on its wall, a gable top's fins at the ridge), which the
// stacks keep where their hinges put them.
#include <span>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// How far each hinge's ends lie apart where its two panels put them, and its give there
// (DoubledGive), in the net's order of hinges.
struct CreaseGaps {
    std::vector<double> apart, give;
};
CreaseGaps CreaseGapsOf(const Net& net, std::span<const Pose> poses);

// Whether boards moved keep the box: its extent (less a gable's top) within room of extent, grown
// by grow at most, and no crease opened beyond its give by more than room over what it was.
bool KeepsTheBox(const Net& trial, std::span<const Pose> at, const CreaseGaps& gaps,
                 const BoxExtent& extent, double room, double grow = 0);

// Where two parallel boards of the folded box (every hinge at its angle) still share space, one
// of them slides square to its face, out of the boards it lies in, one board on another: the
// hinge it hangs from rises by the move (Hinge::rise). A move is kept only where the box then
// crosses less, stands no larger, and no crease opens beyond its give more than it did. A gable's
// boards are laid so first; then any board's (a slotted case's gussets on its flaps), all of it
// kept only where nothing then crosses.
void LayParallelBoardsApart(Net& net);

}  // namespace fold
