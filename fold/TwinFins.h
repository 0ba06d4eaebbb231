#pragma once
// A gable top's twin fins: the fins of a gusset's two halves, creased to each other over the
// gusset's middle and doubled there, each rising from the half it stands on.
#include "fold/Fold.h"

namespace fold {

// In the folded box (every hinge at its angle), two fins of a top (panels of the top carrying
// nothing, creased parallel to the roofs' line and off it) creased to each other and doubled on
// that crease, their boards side by side, each nearer the other's half than its own (the foot
// of one's crease on one side of the other's, its board on the far side): the two change places,
// each fin's crease from its half rising by the difference, so that each stands on its own
// half's side and their crease folds round neither board's foot. A gusset tucked in meets its
// halves outside face to outside face at its middle, and their fins do the same. Kept only where
// the box then crosses no pair deeper nor more in all, stands no larger and opens no crease
// beyond its give more than it was. Where a pair's corner holds more fins between the roofs'
// fins than the ridge gives room for (the last corner: the glue flap's run-on's fin besides the
// pair), some of them standing outside one roof's fin, the ridge opens first: that roof steps
// out along its fin's normal by the boards lacking (a board at most), with all it carries and
// the boards of the top doubled under it, and the corner's fins are laid a board each from the
// other roof's fin, the pair last in the order of their feet. Kept as above.
void LayTwinFinsOnTheirHalves(Net& net);

}  // namespace fold
