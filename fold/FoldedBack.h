#pragma once
// A wall folded back on itself over a narrow strip (a lid's double front wall) over a board of
// the box that reaches past the strip (the tray's front wall): that board cannot lie between
// the wall's two layers, so the inner layer lies on its outside.
#include "fold/Fold.h"

namespace fold {

// After the stacking and the linings' resting: each panel hung from a strip no wider than a
// few boards that is hung in turn from a wall the panel lies doubled back against, and a board
// facing as that wall does, within a few boards of the panel, over its face, that reaches past
// the panel's crease toward the strip by more than a board: where the panel lies inside that
// board, its rise lays it on the board's outside instead, kept where nothing then crosses.
void LayFoldedBackOutside(Net& net);

}  // namespace fold
