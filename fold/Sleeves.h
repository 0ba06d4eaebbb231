#pragma once
// A sleeve (a tube with no bottom, every wall along one line) and the lid that closes one of its
// ends, laid out together: the sleeve stood on its end in the lid.
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Adds to net.placed, for each piece not yet used (used: by the place of its base in bases) that
// folds as a sleeve lying on a wall (every panel's face along one level line, three or more),
// the nearest lid left over (a piece folded open, its walls standing round its base) whose base
// fits over the sleeve's end as a lid fits over a tray, with no more play than a few boards,
// along or across: the sleeve stood up, its axis upright, and set down with its lower end in
// the lid as the lid lies open. poses: the net folded whole about its base; of: each panel's
// piece (PieceBases); each pair so set is marked used.
void StandSleevesInLids(Net& net, const std::vector<Pose>& poses, const std::vector<int>& of,
                        const std::vector<int>& bases, std::vector<char>& used);

}  // namespace fold
