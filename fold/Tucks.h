#pragma once
// A tuck that falls short of the wall it tucks behind: its lid's crease puts it a little inside
// the wall, where the flaps closed under the lid reach past it.
#include <cstddef>
#include <vector>

#include "fold/Fold.h"
#include "fold/Judge.h"

namespace fold {

// Where a flap that hangs from one crease alone (a lid's tuck) stands parallel to a wall a few
// boards inside it and passes through other boards of the folded box (every hinge at its angle),
// it is brought out onto the wall, as a hand pushes the tuck down against it: its hinge rises by
// the gap (Hinge::rise). Kept only where the box then crosses less and stands no larger.
void BringTucksOntoTheirWalls(Net& net);

// The net folded whole (every hinge at its angle) and what crosses in it, deeper than the
// judge's tolerance.
struct FoldedCrossings {
    std::vector<Pose> poses;
    std::vector<BoardCrossing> crossings;
};
FoldedCrossings FoldAndJudge(const Net& net);
// Hinge h given rise more millimetres: kept (net and folded updated, true) only where the box then
// crosses less and stands no larger.
bool RiseWhereLessCrosses(Net& net, FoldedCrossings& folded, std::size_t h, double rise);

}  // namespace fold
