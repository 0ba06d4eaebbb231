#pragma once
// Walls hung from a lid (a folder's end walls on the edges of its lid): turned square on the
// lid while it stands open, then closed with it.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with each lid's walls turned before the lid closes: a lid is a panel hung from a
// wall (not from the base) that carries panels standing square to it in the folded box: on
// creases across its own, the end walls a folder's lid brings down over the tray's ends; on a
// crease along its own, the next board of a wall folded over (a hollow end wall's inner wall
// under its top). Those and what hangs from them (their corner and bottom flaps, the inner
// wall's tab) turn on the open lid, after the steps before the lid's and before it closes: they
// come down with the lid, their flaps already in, as a pair of hands closes it. Empty where the
// net has no such lid or the order already turns them so. A lid marked in glued (a glue flap, or
// the wall of a tube that carries one) keeps its walls: a glued tube stands whole before its ends
// close; one marked in tube (a wall of the tube, fold/Order.cpp) keeps what it carries along its
// crease, the tube's next wall.
FoldOrder TurnLidWallsFirst(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& order, std::span<const char> glued,
                            std::span<const char> tube);

}  // namespace fold
