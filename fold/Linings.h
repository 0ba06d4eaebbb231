#pragma once
// A search stage of the default angles: an inner wall folded down over a strip of a few boards
// (the double wall's top) onto its wall.
#include <functional>
#include <span>
#include <utility>
#include <vector>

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

// The order a strip-topped double wall's lining closes in, as pairs of hinges (the first turns
// before the second) read from the folded box (poses, over tree): the lining folds over its strip
// after its wall stands and after the boards it holds against the wall (a side wall's corner
// flaps and the side wall that brings them), and before a board laid inside it (a lid's tuck and
// the lid that brings it, not the wall the lid hangs from): a pair of hands stands the wall,
// folds the lining down over what it holds, then closes the lid. Of two double walls facing each
// other nearer than their linings reach together (a folder's two end walls), the one's lining is
// down before the other's strip turns. Hinges that turn nothing are left out.
// Where turnedFirst is given, it takes the hinges of the flaps that lie beside a lining in its
// layer, carry nothing, and that every moving hinge on their way to the base turns about an axis
// square to their folded face (a side wall's top flap's small flaps at a folder's doubled ends):
// each such flap, turned in with those panels from the start rather than after them, keeps
// close to its folded plane while they turn, and so rides into place inside the standing end
// wall, never out through the lining that stands up over the wall until it folds down beside it.
std::vector<std::pair<int, int>> LiningTurns(const Net& net, const HingeTree& tree,
                                             std::span<const double> angles,
                                             std::span<const Pose> poses,
                                             std::vector<int>* turnedFirst = nullptr);

// The boards a double wall's lining brings its own flaps in through as it folds down over its
// strip, read from the folded box (poses, over tree): each flap of the lining turned back with it
// from where it lies, and a board some point of the flap then passes through (a side wall's top
// flap closed over the box where the lining's locking flap comes in along the side wall under
// it) closes after the lining is down: `after` pairs the lining's hinge with the board's own.
// A flap that, turned on the lining already down, would pass through a board standing then (the
// side wall its locking flap lies against) turns first, while the lining lies flat: `before`
// pairs the flap's hinge with the lining's. A wall's own flap held between the wall and the
// lining that lies beyond the wall while flat (a side wall's corner flap reaching past the box's
// end) would swing in round the wall's edge: it turns before the wall stands (`before` pairs its
// hinge with the wall's). Only linings whose flaps fold the other way from them are read. Boards
// that already cross the flap in the folded box, the double wall's own and those the lining carries
// are left out; so are boards whose own hinge does not turn.
struct LiningSweeps {
    std::vector<std::pair<int, int>> after, before;
};
LiningSweeps SweptByLiningFlaps(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, std::span<const Pose> poses);

}  // namespace fold
