#pragma once
// A tray of hollow double walls folded as a hand folds it: the walls stood with their webs, the
// feet turned in, then each hollow closed, the ones holding the others' flaps last.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order from `from` with every crease beyond a hollow wall's top (fold/HollowWalls.h: its
// strip, its lining, its foot and their flaps) taken out of its steps and turned after them,
// once the walls stand: first every foot (turned in while its lining still stands up over its
// wall), then the linings' other flaps, then the hollows closed; where closingLast, the hollows
// whose top crease gives (those holding another wall's free flaps) in a step after the others,
// else all in one. Empty where the net has no hollow wall hanging in the tree by its top crease
// or `from` turns none of those creases.
FoldOrder CloseHollowWallsAfterTheirFeet(const Net& net, const HingeTree& tree,
                                         std::span<const double> angles, const FoldOrder& from,
                                         bool closingLast);

// Where order still crosses: the hollows closed after their feet from it and from first (where
// given: the order before the search mended it), each closing last, then all at once, judged and
// mended where they cross; the one the box's judge finds crossing least deep taken where that is
// less than order's. Whether one was taken.
bool KeepHollowWallsClosedAfterTheirFeet(const Net& net, const HingeTree& tree,
                                         std::span<const double> angles, const CrossingJudge& judge,
                                         FoldOrder& order, const FoldOrder* first);

}  // namespace fold
