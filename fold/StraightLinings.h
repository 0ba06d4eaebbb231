#pragma once
// A double wall whose lining folds straight over its wall's top (no strip between them), and
// what it holds: a tray's corner flaps doubled on themselves, lying against the wall.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The boards a wall standing on the base holds under a lining folded straight onto it, laid
// board on board from the wall in: each set of them joined by creases (a corner flap doubled over
// the wall's top and back on itself) in the order that keeps those creases met, and the lining
// then resting on the innermost, its crease giving. Kept where the box then crosses less and no
// crease opens beyond its give; where the stacking laid such doubled boards just inside the
// lining instead (the die leaving them room), they go under it all the same, kept where the box
// then crosses no more.
void LayHeldUnderStraightLinings(Net& net);

// The first order with the corner flaps straight linings hold folded in turn: flat in their
// wall's and lining's planes while the lining folds over the wall's top, then each folded back
// on itself, then turned in, in the step after the one that turned them. Empty where the order
// turns none.
FoldOrder FoldHeldFlapsInTurn(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& first);

}  // namespace fold
