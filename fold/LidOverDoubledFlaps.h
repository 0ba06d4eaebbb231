#pragma once
// A lid whose flap is doubled under it, the flap wider than the lid: the lid lifted so that the
// flap rests on the boards under it.
#include "fold/Fold.h"

namespace fold {

// Where a panel folded flat (180 degrees) under the panel it hangs from lies face to face with
// it, and the boards the folded box stands under that flap (and the flaps lying on in its plane)
// where it reaches past that panel's edges reach into the flap's board (a lid's front flap
// doubled under the lid, as wide as the box, over the end walls' tops and their rims), the panel
// it hangs from rises out (Hinge::rise) until the flap rests on the highest of them, what hangs
// from it moving with it. Boards reaching more than a board above the flap's inside face stand
// beside it, not under it, and are not counted. Only a panel off the base turned square off the
// panel it hangs from and facing the base (a lid off its wall), on a crease that closes no ring,
// rises. Returns whether any rose.
bool LiftLidsOverTheirDoubledFlaps(Net& net);

}  // namespace fold
