#pragma once
// A bottom closed by the walls' flaps, the order folding from one of them (a tapered tube's
// bottom flap lying on the table, its wall hung from it): in the box that flap lies over the
// others, outside them, but its wall stands first, so that the flaps that lie inside it come down
// onto it and through it as the tube closes. A hand stands the tube, closes the flaps that go
// inside, and then turns the outer flap up over them.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each crease of the root (a crease square or so to a board hung from it) turned
// instead in a step of its own after the last step turning a board lying inside the root in the
// box (in its plane, within a few boards, standing in from its crease: a negative rise), where
// that step comes after the root's crease first turns. Empty where there is none, or the order
// sets or raises pieces.
FoldOrder CloseTheRootOverTheFlapsInsideIt(const Net& net, const HingeTree& tree,
                                           std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
