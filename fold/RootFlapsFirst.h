#pragma once
// A flap hung from the root's edge that lies in the box against the inside of a board brought
// over that edge later (a lid's side flap going down inside a side wall, the lid the root): turned
// after the board, the flap comes down from outside it and through it by its crease. A hand turns
// the lid's flaps down first and closes the lid with them standing on it.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each crease of the root (square or so to the flap hung from it) that turns after
// the step bringing a board of another branch of the tree to its place parallel to the flap in
// the folded box, within a few boards of its plane and over its centroid, turned instead in a
// step of its own before the first such step. Empty where there is none, or the order sets or
// raises pieces.
FoldOrder TurnRootFlapsBeforeTheBoardsOverThem(const Net& net, const HingeTree& tree,
                                               std::span<const double> angles,
                                               const FoldOrder& order);

}  // namespace fold
