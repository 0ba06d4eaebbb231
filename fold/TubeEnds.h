#pragma once
// A tube's ends closed as a pair of hands closes them: the tube stood first, then each end's
// flaps one at a time, each with the boards it carries turned on it while it still stands open.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order of a net that is a tube (the row of parallel creases as long as each other through
// base, fold/Tube.h ParallelChainOf) with flaps at its two ends and nothing else: the tube's
// creases turned together first; then, one end after the other, its flaps (the panels hung from
// a wall of the tube, by which end their crease lies at) one at a time, each flap's boards (what
// hangs from it, the farthest first) turned while the flap stands open, then the flap itself.
// The flaps' sequence is the first found, in the die's order, whose steps cross nothing as they
// turn (each step judged by the order's judge, OrderJudge, the steps after held flat); where a
// flap's steps cross a board of another flap still open, that flap is turned out of the way
// first (back by half its turn, to the outside) and closes in its own turn later; where that
// still crosses, or the steps meet a flap closed before, the two flaps' order is learnt and the
// end begun again. Empty where the net is no such tube or no sequence closes an end clear within
// the search's bound; its deepest the whole box's judge's verdict along it.
FoldOrder TubeEndsFlapByFlap(const Net& net, std::span<const double> angles, int base);

}  // namespace fold
