#pragma once
// A lid that carries walls of its own, swung over the bottom as a hand swings it: its walls
// stand on the open lid, the wall it hangs from leans back far enough that the lid's walls, once
// the lid is over, come down clear of the bottom's rim, and the wall comes up square last, the
// lid then coming straight down over the bottom's walls rather than sweeping its walls' feet out
// through them on a rigid swing about its own crease.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each such lid (a panel hinged to the top of a wall of the tree's root, on a
// crease running as that wall's own, folding the same way, covering at least half the root and
// no more, carrying walls of its own that reach down as far as the wall is wide or flaps on
// creases along its own (a front tuck), the wall carrying nothing else, and closing no ring) and
// all that hangs from it taken out of the steps order turns them in, as is the wall's own turn:
// the rest closes first, the flaps lying flat over the rim on the tops of the bottom's walls
// last of it (the linings come down inside the walls past them); then the lid's walls
// and what hangs from them, in the steps and order they had, on the lid lying flat; then the
// wall stands leaned back by the angle at which the lid's walls' feet, the lid closed on it,
// stand a few boards over the rim; the lid closes on the wall; and the wall comes up square. The
// lean is read from the die: the lid's depth from its crease and its walls' height from theirs.
// Empty where there is no such lid, the order sets or raises pieces, or nothing else turns.
FoldOrder SwingLidsOverTheirRims(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
