#pragma once
// A lining doubled onto its wall over a narrow rim: as the rim turns it over the wall's top, a
// hand holds the lining a little short of square on the rim and presses it home as the rim
// closes, so its foot (and the tabs on it) comes down onto the board below rather than sweeping
// through it on the last of the rim's arc.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each lining (a panel hinged to a rim a few boards wide, the rim's two creases
// parallel) whose crease turns its last in a step before the rim's own held at share of its
// turn there, and turned the rest with the rim's last step. Empty where there is none.
FoldOrder SwingLiningsInWithTheirRims(const Net& net, const HingeTree& tree, const FoldOrder& order,
                                      double share);

// order, or where it crosses, the order with its linings swung in (held at four fifths of their
// turn, else at half) where the box's judge then finds less crossing along it, read over the
// tree from base.
FoldOrder SwungLiningsWhereClearer(const Net& net, std::span<const double> angles, int base,
                                   FoldOrder order);

}  // namespace fold
