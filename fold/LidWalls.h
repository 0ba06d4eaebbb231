#pragma once
// Walls hung from a lid (a folder's end walls on the edges of its lid): turned square on the
// lid while it stands open, then closed with it.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with each lid's walls turned before the lid closes: a lid is a panel hung from a
// wall (not from the base) that carries panels on creases across its own standing square to it
// in the folded box (the end walls a folder's lid brings down over the tray's ends). Those walls
// and what hangs from them (their corner and bottom flaps) turn on the open lid, after the
// steps before the lid's and before it closes: the walls swing down with the lid, their flaps
// already in, as a pair of hands closes such a lid. Empty where the net has no such lid or the
// order already turns them so. A panel marked in glued (a glue flap, or the wall of a tube that
// carries one) is no lid: a glued tube stands whole before its ends close.
FoldOrder TurnLidWallsFirst(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& order, std::span<const char> glued);

}  // namespace fold
