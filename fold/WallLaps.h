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

// The order with each flap doubled flat onto the panel it hangs from (a partition folded up onto
// its wall's inside) turned first of all, while the die still lies flat: its hinge taken out of
// the step that turned it and turned alone before every other. Only a flap whose boards close no
// ring back to the rest (nothing beyond it hinged to a panel outside it), so that it folds free.
// Doubled with its wall standing, it sweeps through what stands off the wall's face beside its
// crease (a carrier's centre partition). Empty where the net has no such flap.
FoldOrder DoubleFreeFlapsFirst(const Net& net, const HingeTree& tree,
                               std::span<const double> angles, const FoldOrder& order);

// Two boards that lie on each other in the folded box, closed in two steps, the later passing
// through the earlier on its way to its place (a tray's end-wall flaps meeting along its back
// wall, the second swung in from outside the box through the first, which lies inside it): the
// later one's hinge turned in a step of its own just before the step that closes the earlier,
// as a hand lays first the board the other must end up over; only where the later one's boards
// close no ring back to the rest, so that it turns alone without tearing one. Read from the
// crossing the whole box's judge names along the order, a few rounds, each judged and mended, kept
// where the box's judge then names less. Empty where nothing came out less.
FoldOrder LayPassingBoardsFirst(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, const FoldOrder& order,
                                const CrossingJudge& judge);

}  // namespace fold
