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
// else all in one. Where laidOut too, the hollows closing last are first laid out flat beyond
// their walls (their top crease turned back its whole angle) and the others' flaps turn in
// before the feet, but a flap whose crease gives outward (Hinge::rise below 0: it lies a board
// out round its inner wall's end, where the strip's corner reaches past the inner wall's crease)
// turns only once its inner wall is half way off the strip, the strip leaning out by as much
// (the inner wall upright outside its wall); then the hollows close, those laid out last, from
// where they lie. Empty where the net has no hollow wall hanging in the tree by its top crease
// or `from` turns none of those creases (laidOut: or none lies out or waits).
FoldOrder CloseHollowWallsAfterTheirFeet(const Net& net, const HingeTree& tree,
                                         std::span<const double> angles, const FoldOrder& from,
                                         bool closingLast, bool laidOut = false);

// Where order still crosses: the hollows closed after their feet from it and from first (where
// given: the order before the search mended it), each closing last, then all at once, then
// closing last from laid out, judged and mended where they cross; the one the box's judge finds
// crossing least deep taken where that is less than order's. Whether one was taken.
bool KeepHollowWallsClosedAfterTheirFeet(const Net& net, const HingeTree& tree,
                                         std::span<const double> angles, const CrossingJudge& judge,
                                         FoldOrder& order, const FoldOrder* first);

}  // namespace fold
