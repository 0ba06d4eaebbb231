#pragma once
// An insert's partitions where they meet: two hung face to face on one line, a third's free end
// running up to that line from one side; and a partition hung from an outer top flap, joined to
// one hung from the inner flap under it.
#include "fold/Fold.h"

namespace fold {

// Two panels hung face to face on one plane (their inside faces on it, within the judge's
// tolerance, their boards on either side), one of them crossed by a third panel standing square
// to them whose board ends on that plane from the side that one's board lies on (a long
// partition's free end run up to a short partition's line): the two change sides, each going in
// by a board (Hinge::rise), so that the one run into lies beyond the line and the other on the
// near side, short of the third's run. Neither may carry a crease closing a ring. Each pair's
// swap kept only where the box then crosses less and no pair deeper.
void SwapPartitionsRunIntoAtTheirLine(Net& net);

// A panel hung square from a flap on the flap's inside (a partition from an outer top flap), it
// or a panel it carries joined by a crease closing a ring to a panel hung, over one crease or two,
// from a flap facing the same way a board under that flap (the partition of the inner top flap the
// outer one closes over): the ring the two close stands a board apart, and the partition's top in
// the inner flap's board. The partition stands off its crease in its own plane (Hinge::slide) by
// a board, under both flaps' boards, the crease giving by as much. Every such partition moved at
// once, kept only where the box then crosses less and no pair deeper.
void HangPartitionsUnderTheFlapsBeneathTheirs(Net& net);

// Both, the partitions hung first.
void SetPartitionsInPlace(Net& net);

}  // namespace fold
