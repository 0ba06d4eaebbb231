#pragma once
// A wall going into a pocket as its lid closes: a lid's flap doubled on itself with the gap of a
// board or two between its plies, into which a wall of the tray comes. Coming down on its arc
// about the lid's crease, the inner ply sweeps through the wall's top; a hand holds the wall in
// past square while the lid comes most of the way, then lets it back out into the pocket as the
// lid closes.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order changed so that each wall lying, in the folded box, between the two plies of a flap
// doubled on itself with a gap (a crease of 180 degrees with a rise of a board or more) turns on
// past its angle in its own step, the hinge that brings the pocket down onto it (of those on the
// tree's way between the wall and the pocket, the one the order turns last, after the wall's)
// closes short of its angle, and then both come to their angles together in a step of their own.
// How far each, searched over a few turns and judged along the whole fold at every 1 % (the last
// step given an ordinary step's share, so that it is judged at as many samples); the first that
// crosses nothing by the whole box's judge, or else the one that crosses least deep. Empty where
// no wall lies so, or nothing crosses less than order.
FoldOrder HoldWallsInWhileTheirPocketsClose(const Net& net, const HingeTree& tree,
                                            std::span<const double> angles, const FoldOrder& order,
                                            const CrossingJudge& judge);

}  // namespace fold
