#pragma once
// A lid's tamper-evident overlap: a flap held to its wall by a perforation alone, folded down
// over the outside of the lid once the lid is closed and glued there, so the box shows whether
// it was opened. The stacking lays the boards of one face from the walls out by their creases,
// which puts the overlap in under the lid, across the slot its tuck goes down through.
#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Boards held by perforations alone (their every crease a perforation, a thumb tab with its
// overlap), turned on their wall, lying parallel to a lid within a few boards inside it and
// over its face: laid over the lid's outside, the innermost of them on its outer face, each
// entry crease rising by what that takes (Hinge::rise). Kept where the box then crosses no more.
void LayOverlapsOverTheirLids(Net& net);

// The order with each overlap the folded box lays over a lid's outside (as above: its boards
// held by perforations alone, parallel to the lid and outside it) left flat until the first
// step that turns its lid or what the lid carries, bent back out over its crease by that share
// of its angle while they close, and closed down over the lid in a step of its own just after
// the last of them (its tuck in). Empty where no such overlap is turned by the order.
FoldOrder CloseOverlapsAfterTheirLids(const Net& net, const HingeTree& tree,
                                      std::span<const double> angles, const FoldOrder& order,
                                      double bent);

}  // namespace fold
