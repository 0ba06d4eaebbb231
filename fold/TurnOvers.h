#pragma once
// A turn-over end: a panel on a wall's top crease, as deep as the wall, whose free edge carries
// locking tabs that go down into the slots at the wall's foot. It is doubled down the wall's
// inside, its tabs down at the wall's foot, not laid square across the box's top.
#include "fold/Fold.h"

namespace fold {

// Doubles each turn-over of the net (its crease's angle, square, made 180 the same way): a panel
// on one crease alone, parallel to the crease its wall hangs from, reaching past the wall's depth
// with tabs whose tips, doubled down the wall, land on the wall's own tabs beyond its crease (the
// slots they leave in the panel the wall stands on), its free edge between the tabs no deeper
// than the wall (it stands on the bottom). Returns whether it doubled any.
bool DoubleTurnOversIntoTheirSlots(Net& net);

}  // namespace fold
