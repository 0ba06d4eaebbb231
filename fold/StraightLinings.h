#pragma once
// A double wall whose lining folds straight over its wall's top (no strip between them), and
// what it holds: a tray's corner flaps doubled on themselves, lying against the wall.
#include "fold/Fold.h"

namespace fold {

// The boards a wall standing on the base holds under a lining folded straight onto it, laid
// board on board from the wall in: each set of them joined by creases (a corner flap doubled over
// the wall's top and back on itself) in the order that keeps those creases met, and the lining
// then resting on the innermost, its crease giving. Kept where the box then crosses less and no
// crease opens beyond its give.
void LayHeldUnderStraightLinings(Net& net);

}  // namespace fold
