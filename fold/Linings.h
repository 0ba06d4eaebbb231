#pragma once
// A search stage of the default angles: an inner wall folded down over a strip of a few boards
// (the double wall's top) onto its wall.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// The widest a double wall's top strip spans, mm: the wall's board, the lining's and what the two
// hold between them (a side wall's ear and the upper flap's ear over it), and a millimetre.
inline double WidestStrip(double thickness) {
    return 4 * thickness + 1;
}

// A double wall whose top is a strip: a panel no wider than WidestStrip between two parallel
// hinges, a wall on one side and a lining on the other as deep as the wall (within two
// thicknesses and a millimetre). Both creases at 90 lay the lining on its wall's inside,
// its own inside turned to the wall: what hangs from the lining (its locking flaps) must fold
// the other way to reach into the box. Each lining, the one of the two the tree reaches the
// later, has its other hinges at 90 turned to -90, kept where the box then stands nearer its
// sizes (off, by two thicknesses) and tears its rings no more (tear, by closed).
void TurnStripLiningsIn(Net& best, const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
