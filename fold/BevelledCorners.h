#pragma once
// A face's corner cut across between two of its walls (an octagonal box's bottom and lid).
#include <span>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Reads each such corner from the die: a panel hinged along the face's slanting edge whose two
// ends lie within two boards of the ends of the creases of two walls of the face, slanting to
// both. That panel stands as the walls do, a corner wall between them, and each wall's flap at
// that end (on a crease square to the wall's, from within two boards of its end) turns in by the
// corner's turn to lie along the corner wall's inside. The boards then lying along one corner
// (the corner wall, the walls' flaps, the corner wall's lining folded down over them, a lid's
// corner closing inside) are laid one inside the next: each corner wall's own boards after it,
// the outermost corner wall first, each board where its hinges put it or, where it lies over a
// board already laid, on that board (its crease gives by as much, Hinge::rise). Kept only where
// the folded box then crosses less than it did. Returns whether any corner stood.
bool StandBevelledCorners(Net& net);

// A wall's flap at such a corner, turned in to lie along the corner wall's inside (at angles,
// each hinge's; the net's own past its end), the corner wall standing as the wall does: the
// flap's crease, its wall's and the corner wall's. The flap turns in with its wall, before the
// corner wall stands outside it.
struct CornerFlap {
    int flap = -1, wall = -1, corner = -1;
};
std::vector<CornerFlap> BevelledCornerFlaps(const Net& net, std::span<const double> angles);

}  // namespace fold
