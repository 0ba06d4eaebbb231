#pragma once
// A carrier's gables: the end walls' top panels leaning in under a handle stood up above the box.
#include <cstddef>

#include "fold/Fold.h"

namespace fold {

// Once a carrier's two handle panels (on the hinges roofA and roofB, their panels roofPanelA and
// roofPanelB) lean in to meet over the middle: each panel hung from another wall's top crease
// between the two (its crease running from the one handle crease's end to the other's), carrying
// nothing, leans in until its face meets the nearer end of the ridge, where a handle panel that
// narrows to its grip leaves it room (a gable, its slot taking the handle). Only where that end
// lies inside the wall's face by more than a board: a handle as long as its walls leaves the end
// walls' flaps as they were. Each panel so turned is marked (`Panel::gable`). Returns whether
// any turned.
bool LeanGablesToTheRidge(Net& net, std::size_t roofA, int roofPanelA, std::size_t roofB,
                          int roofPanelB);

}  // namespace fold
