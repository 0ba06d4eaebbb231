#pragma once
// A gusseted bag's tube and block bottom, folded as the bag stands opened.
#include <functional>
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Reads a bag from the die: each side gusset's crease down its middle ends where two creases
// from the walls' bottom crease meet it, square to each other, as far above that crease as the
// gusset is half wide (the gusset's bottom V), and the walls' bottom crease runs on one line
// across three or more panels, the bottom's flaps below it cut across their corners by
// slanting creases. The bag is folded opened and standing: the walls square round the bottom
// (every crease square to the bottom line at 90 but a gusset's middle, left flat, so that the
// gusset stands as a side wall), the V's creases and the crease across its tip flat in their
// walls, the bottom's flaps closed square under the tube, each corner cut on its slanting
// crease doubled in onto its flap, the creases joining those corners to the gusset's flaps
// doubled whichever way the rings then close, and the turn-over along the top crease
// doubled down inside the walls. Kept where the rings then part by no more than closed and a
// board at any crease end (tear). The boards the fold lays in one plane are then laid on each
// other by the bag's own layers (a glue flap in under the wall it is glued to, the bottom's
// faces' flaps under their corners, the gussets' flaps over them, the turn-over inside the
// walls), each move on its crease's rise, where the box then crosses less than the stacking
// lays it. Returns whether it folded.
bool FoldAsBag(Net& net, const std::function<double(const Net&)>& tear, double closed);

// The order a bag closes in, read from its die as FoldAsBag reads it: with the blank still flat,
// the bottom's flaps closed square under the bottom line, each corner doubled onto the flap the
// tree hangs it from, the turn-over doubled down; then the tube opened round its corners, the
// bottom's flaps turning with their walls in the bottom's plane, each in the layer the bag's
// laying gave it, so that none passes another. topFirst: the turn-over before the bottom.
// Empty where the die is no bag's.
FoldOrder CloseBagBottomFlat(const Net& net, std::span<const double> angles, bool topFirst);

}  // namespace fold
