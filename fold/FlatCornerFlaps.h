#pragma once
// A tray's corner flaps (each hung on a crease across that of its wall, the wall hung from the
// base) lie, in the folded box, inside the walls beside theirs. Turned in one by one as the order
// reads them, a flap may square on its flat wall after the wall beside it has stood and had its
// lining brought down inside it: the flap's corner, cut a little past its crease where the die's
// walls are wider than its base, swings through the foot of that lining. A hand turns the corner
// flaps in together while their walls lie flat, before any side wall stands.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with every such flap (carrying nothing that turns, its wall turning in a later step
// than the first of the flaps) turned in the first step that turns any of them. Empty where none
// moves, or the order sets or raises pieces.
FoldOrder TurnCornerFlapsInTogether(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
