#pragma once
// A display end: the panel that hangs from a top's strip doubled back under the top and folds
// down inside the wall of the tube that the glue flap is glued to. The glue flap lies on that
// wall first, so the end goes inside the flap, board on board.
#include "fold/Fold.h"

namespace fold {

// Where a flap on one crease alone, hanging from a strip doubled back onto the panel it hangs
// from, shares its board with another flap on one crease alone facing it (the glue flap on its
// wall), it is laid on that flap's inner face: its hinge rises by what the two share
// (Hinge::rise). Kept only where the box then crosses less and stands no larger.
void LayEndsInsideGlueFlaps(Net& net);

}  // namespace fold
