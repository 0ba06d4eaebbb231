#pragma once
// Double walls: an inner wall folded over its wall's top (a strip of a few boards) and down the
// inside, what the two hold between them (the side walls' ears) pressed between them.
#include "fold/Fold.h"

namespace fold {

// A double wall's lining as a frame: its inside normal (toward the wall), a point of it and two
// axes in it.
struct LiningFrame {
    Vec3 normal, origin, u, v;
};

// A board's frame as it is posed: its normal, its origin and its two axes.
inline LiningFrame FrameOf(const Pose& pose) {
    return {pose.Turn({0, 0, 1}), pose.Apply({0, 0, 0}), pose.Turn({1, 0, 0}),
            pose.Turn({0, 1, 0})};
}

// A panel's board seen in a lining's frame: its extent along u and v, and across the lining
// along the normal, both faces.
struct BoardExtent {
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300, n0 = 1e300, n1 = -1e300;
};
BoardExtent BoardExtentIn(const Net& net, const Pose& pose, std::size_t panel,
                          const LiningFrame& f);

// Each lining of a strip-topped double wall, folded (its inside turned to its wall's), rests on
// the nearest board it folds over: the ear between it and its wall, else the wall itself. The
// die's strip spans the double wall with an allowance, so the rigid fold leaves the lining a gap
// short of what it holds (its locking tab beside the bottom's slot instead of in it); pressed
// out, the strip's creases give by as much, kept as the rise of the lining's hinges to the strip
// (Hinge::rise). A lining the fold puts into what it holds is pushed back onto it the same way.
// A bare lining (no flaps of its own) deeper than its wall stands on the bottom: where its edge
// reaches into the bottom's board (not into a slot), its strip rises off the wall by as much,
// kept where the box then crosses no deeper. No lining moves by more than three boards.
void RestLiningsOnWhatTheyHold(Net& net);

}  // namespace fold
