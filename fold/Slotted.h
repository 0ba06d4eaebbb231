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
// folded box, would lie in its plane over another board of that face. Only flaps that meet are
// so closed: two whose strips each reach over the other, and a flap whose strips reach over one
// of those. Each such flap closes in a step of its own after what else closes in its step, its
// strips turned on it first, on past their angles by as much as the flap has to close, and back
// to their angles as it closes. Empty where the net has no such flaps or the order already
// turns the strips before their flaps.
FoldOrder TurnReachingFlapsFirst(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
