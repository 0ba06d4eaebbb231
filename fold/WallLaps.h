#pragma once
// Boards that fold back onto their own wall (a display outer's display end: carried over the top
// and down the wall's inside): laid on the wall while the die still lies flat, then stood up
// with it.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with each such lap closed first: a panel hung beyond a wall of the tube (marked in
// tube) on a crease across the tube's, which in the folded box lies on that wall, parallel to
// it within a few boards and over its face, turns with every hinge on its way from the wall in
// one step before all the others, as a hand folds it down onto the flat wall, which then
// stands with it on it. Swung in with the wall standing, a board as long as the box is high
// sweeps through the far wall or the bottom. Empty where the net has no such panel.
FoldOrder CloseLapsOntoTheirWallsFirst(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       std::span<const char> tube);

}  // namespace fold
