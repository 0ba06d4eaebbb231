#pragma once
// A rolled end: a run of narrow strips between parallel creases a few boards apart (cut-creases
// along a flap) that a hand rolls round, not folds square.
#include <functional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// A run of strips read from the die: panels on two parallel creases alone, alike in width, at
// least two boards wide and no wider than a quarter of the panel on either side of the run, at
// least three of them one after another. Its creases in order from the panel nearer the base
// (before) to the panel beyond (after); widths[i] is the strip between creases[i] and
// creases[i + 1].
struct CoilRun {
    int before = -1, after = -1;
    std::vector<std::size_t> creases;
    std::vector<double> widths;
};
std::vector<CoilRun> CoilRuns(const Net& net);

// Each run's creases turned as a curl of the turn the search gave the run as a whole (the sum of
// its creases' angles, to a whole turn): where the panel beyond comes back along the one before
// (half a turn), the strips close a ring between the two, every crease but the last turned the
// same way, the first as the last strip comes back onto the panel before (as much as a polygon
// of one side more than the run has strips turns at each corner, more where the last strip must
// rise over two boards to clear the panel laid back), the ones between as the ring then closes
// on the panel's face, and the last crease laying the panel beyond back on it, face to face;
// where the panel beyond runs on as the one before does, the strips lie flat; any other turn
// shared alike by every crease of the run, a round bend. Every run at once, else each alone (at
// most a few), kept where keep(curled, before) says so. Returns whether a run moved.
bool CurlCoils(Net& net, const std::function<bool(const Net&, const Net&)>& keep);

}  // namespace fold
