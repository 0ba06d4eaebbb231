#pragma once
// A tray's top flaps closed last. A flap hung from a wall's top edge that folds over the tray's
// open top (an end wall's top flap, its own flaps going down inside the side walls) closes as a
// hand closes it: the tray stands first, walls, rims and corner flaps, then the flap's own flaps
// square on the flap standing open, then the flap comes over.
#include <span>

#include "fold/Order.h"

namespace fold {

// Each panel's top flap as CloseTopFlapsLast reads them (the flap itself, or the one it hangs
// from; -1: none, or a flap closing a ring), empty where the tree is not the net's.
std::vector<int> TopFlapsOf(const Net& net, const HingeTree& tree, std::span<const double> angles);

// The order with each top flap (a panel hinged to a wall's top edge, on a crease parallel to the
// wall's foot, not a rim's strip; a wall: a panel on a crease of the tree's root or on a strip of
// it; lying across the folded box from the root, carrying turning flaps of its own and closing no
// ring) and all that hangs from it taken out of the steps order turns them in; once the rest has
// closed, the flaps' own flaps turn in a step, then the top flaps close in one. Empty where there
// is no such flap or nothing else turns.
FoldOrder CloseTopFlapsLast(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& order);

}  // namespace fold
