#pragma once
// A tray's corner flaps on strips, their locks pushed in after them and the double walls' inner
// walls down last: as a hand erects a tray whose corner flaps, hung from the end walls by
// strips, lie along the side walls outside and lock through them.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order changed so that, once a flap hung from a wall's side edge by strips alone (a corner
// flap) has turned in, what hangs from it beyond (its lock, on strips of its own) turns in a step
// of its own, and only then the inner walls hung from the walls' top edges over rim strips come
// down. A wall: a panel on a crease of base, or on a strip of the base. Empty where the net has
// no such corner flap with a lock, or the order would not change.
FoldOrder PushCornerLocksAfterTheirFlaps(const Net& net, std::span<const double> angles,
                                         const FoldOrder& order);

// The order changed so that the corner flaps (their strips' creases) turn in first, on their
// walls still lying flat, then their locks in a step of their own, and only then the rest of the
// order as it stood: a flap that goes back onto its own wall carries its lock's tab past the
// wall's foot, which swept through the bottom and the side wall beside once the wall stood.
// Empty where the net has no corner flap with a lock, or the order would not change.
FoldOrder CloseCornerLocksOnTheFlat(const Net& net, std::span<const double> angles,
                                    const FoldOrder& order);

}  // namespace fold
