#pragma once
// A lid whose flap is doubled under it, the flap wider than the lid: the lid lifted so that the
// flap rests on the boards under it.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Where a panel folded flat (180 degrees) under the panel it hangs from lies face to face with
// it, and the boards the folded box stands under that flap (and the flaps lying on in its plane)
// where it reaches past that panel's edges reach into the flap's board (a lid's front flap
// doubled under the lid, as wide as the box, over the end walls' tops and their rims), the panel
// it hangs from rises out (Hinge::rise) until the flap rests on the highest of them, what hangs
// from it moving with it. Boards reaching more than a board above the flap's inside face stand
// beside it, not under it, and are not counted. Only a panel off the base turned square off the
// panel it hangs from and facing the base (a lid off its wall), on a crease that closes no ring,
// rises. Returns whether any rose. Such a lid whose side creases (creases of its own running from
// the ends of the crease it hangs from) end beside boards standing at that crease's level past
// those ends, a few boards off (the rims over the end walls' tops), rises from the start
// (Hinge::raised): lifted along its wall over them, as a hand lifts it, before its side flaps
// turn past them.
bool LiftLidsOverTheirDoubledFlaps(Net& net);

// The lids raised from the start (Hinge::raised) kept so where the order the net folds in
// (FoldOrderOf) crosses less deep than with their rises coming as they turn; else they rise as
// they turn. The folded box is the same either way.
void KeepLidsRaisedWhereTheyFoldLessDeep(Net& net);

// Where order still crosses, each flap folded flat under a lid raised from the start
// (Hinge::raised) folded under it in a step of its own just before the lid's other boards turn
// (its side flaps, or the lid itself): standing doubled on the open lid, it is in the way of
// the linings rolling in over the rims beside it. Kept where the order then crosses less deep
// (OrderVerdict::named); the order as it was otherwise.
FoldOrder DoubledFlapsFoldedLastWhereClearer(const Net& net, std::span<const double> angles,
                                             int base, FoldOrder order);

}  // namespace fold
