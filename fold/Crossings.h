#pragma once
// A search stage of the default angles: a double wall doubled on over the creases that cross
// its ends square.
#include <functional>
#include <utility>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// Where the rings still tear (tear, by closed), each double wall (a hinge and the lining beyond
// it, as the search finds them) is folded 180 with the creases that carry its line on through a
// square crossing at either end (a corner flap's crease between the wall's flap and the
// lining's): across such a point one line stands at 90, so the other must lie flat, doubled. The
// lining's other hinges at 90 fold -90, the lining's own inside turned out, then the rings are
// closed from there. Kept only where every ring then closes and the box stands no farther from
// its sizes (off, by two thicknesses).
void FoldDoubledCrossings(Net& best, const std::vector<std::pair<std::size_t, int>>& walls,
                          const std::function<double(const Net&)>& off,
                          const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
