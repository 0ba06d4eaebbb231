#pragma once
// A hanging header: a panel standing above a wall of the box in the wall's plane, doubled down
// on itself over a crease so that its two hang holes lie on each other, its foot run on down the
// inside of the wall, where the lid's tuck closes in behind it. A shop hangs the box by it, so it
// stands; it closes nothing.
#include "fold/Fold.h"

namespace fold {

// Stands each hanging header of the net: a chain of three panels beyond a crease of a wall, on
// creases running as each other, the first two as deep as each other and each with a hole (the
// hang hole, cut through the crease between them), the last a flap on that crease alone. The
// first stands in the wall's plane (0), the second doubled onto its inside (180), the foot in
// line with it (0), down the wall's inside. Returns whether it stood any.
bool StandHangingHeaders(Net& net);

}  // namespace fold
