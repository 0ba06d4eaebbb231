#pragma once
// Boards square to each other at a corner, the one's edge run into the other's face.
#include "fold/Fold.h"

namespace fold {

// Where two boards that no crease joins stand square to each other (within a degree), meet
// slanting (30 degrees apart or more: a slanting crease's board against its neighbour's), or lie
// in one plane (parallel within a degree) one in the other's board, and the one's edge runs into
// the other's face by up to a board and a half (the flaps cut from one
// panel meeting at their creases' corner, a tab's end against the wall beside it), one of them
// steps along its own normal by a board, or by as far as the edge runs in, its crease giving by
// as much (Hinge::rise), as a hand presses the one board past the other's edge; of boards
// meeting slanting or square, the one may instead be pushed along its own plane, square to its
// crease, either way (Hinge::slide; negative toward the crease), square by up to a board and a
// half where pressed up to a board it crosses as before (a lining's foot run out under its wall,
// past the wall's outside). Only a panel
// whose crease closes no ring moves, and a move is kept only where the box then crosses less
// and no crossing is deeper than before; of the moves that do, the one that crosses least
// (of a slanting pair's, the first that crosses less, the deepest pair first), then the one
// that leaves the box no larger; and the moves together only where an order
// (FoldOrderOf) that crossed nothing before still crosses nothing. Returns whether any moved.
bool StepSquareCornersApart(Net& net);

}  // namespace fold
