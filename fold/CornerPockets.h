#pragma once
// A tray of double walls whose pockets take each other's flaps at the corners: some walls carry
// corner flaps on their side edges, which go into the next wall's pocket (between the wall and
// its inner half), and the others' inner halves carry end flaps, which go into the first walls'
// pockets. Folded as a hand does, wall by wall.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order of such a tray from base: the walls whose inner halves carry end flaps stood first,
// each with its top strip and inner half straight up over it, and the end flaps squared on the
// upright inner halves; the other walls' corner flaps squared on them while they lie flat, then
// those walls raised inside the first ones; each first wall's strip and inner half doubled in
// over the corner flaps, one wall after the other; last the other walls' strips and inner
// halves. A wall: a panel on a crease of base; its top strip a strip (IsStrip) on a crease along
// its foot; its inner half the panel past the strip; a flap a panel on one crease alone, across
// the wall's foot. Empty where some turning crease of the net is none of these, or where the
// walls are not of the two kinds.
FoldOrder CloseCornerPocketsWallByWall(const Net& net, std::span<const double> angles, int base);

}  // namespace fold
