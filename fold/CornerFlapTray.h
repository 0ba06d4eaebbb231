#pragma once
// A search stage of the default angles: a tray whose walls lean out, the corners closed by flaps
// on two opposite walls' slanting side creases.
#include "fold/Fold.h"

namespace fold {

// Finds the tray: the base hinged to four walls, every other panel a corner flap hinged to one
// wall alone, on a crease from the base's corner that runs out along the base's edge as it runs
// up the wall, the neighbouring wall's square side cut beside it. The walls lean out alike, by
// as much as puts each slanting crease in its neighbouring wall's plane (the sine of the lean is
// how far the crease runs out over how far it runs up), and each flap turns into that plane on
// the neighbour's side of its crease, closing the corner beside the neighbour's side, on its inner
// face a board in. True where it folded the net so (angles and rises set, nothing left to stack).
bool FoldCornerFlapTray(Net& net);

}  // namespace fold
