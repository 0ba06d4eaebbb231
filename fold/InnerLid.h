#pragma once
// An inner lid under a tuck end's lid: a closure hung from one wall of the tube whose far flap
// goes down inside the opposite wall (often carrying a shelf), the lid of that opposite wall
// closing over it. A pair of hands bends the lid back out of the way, brings the inner lid in
// half way with its flap hanging plumb, closes it, and only then lays the dust flaps and the lid
// over it.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Reorders the first order where the folded box has such an inner lid: the inner lid and its
// flaps first, then the dust flaps of that end, then the lid as the order had it. Leaves any
// other order as it is.
void CloseInnerLidsFirst(const Net& net, const HingeTree& tree, std::span<const double> angles,
                         FoldOrder& order);

}  // namespace fold
