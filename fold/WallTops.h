#pragma once
// A lid hung from a wall lower than the walls it closes over: it rests on their tops.
#include "fold/Fold.h"

namespace fold {

// Where a panel (the lid) crosses walls standing square to it that are not hung from it, their
// tops reaching up into its board from its inside face by up to three boards (end walls drawn
// taller than the side wall the lid hangs from), the lid stands out by as far as the highest of
// those tops reaches (Hinge::rise), and rests on them: its crease gives by as much. Only a lid
// whose crease closes no ring moves, and the move is kept only where the box then crosses less
// and no two boards cross deeper than before.
void RestLidsOnTheWallTopsUnderThem(Net& net);

}  // namespace fold
