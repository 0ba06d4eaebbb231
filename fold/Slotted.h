#pragma once
// A flap's own flap that reaches across the face its flap closes (a carry box's handle strips on
// the ends of the top flaps that meet in the middle): turned on the open flap first, then closed
// with it.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with each such panel turned before the flap it hangs from closes: a panel that
// carries nothing, hung from a panel that is not the base, and that, left flat on it in the
// folded box, would lie in its plane over another board closing the same face. Its turn is taken
// out of the flap's step (or one after it) and made a step of its own just before it. Empty
// where the net has no such panel or the order already turns each before its flap.
FoldOrder TurnReachingFlapsFirst(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
