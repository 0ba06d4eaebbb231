// The default angles' search, the stage of a gable top: what it needs of the search's own
// measures, handed in.
#pragma once

#include <functional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

struct GableMeasures {
    std::function<std::vector<char>(const Net&)> tree;  // the hinges the poses turn
    std::function<double(const Net&)> tear;             // the largest tear of a ring
    std::function<void(Net&, int)> close;               // the rings closed in so many steps
};

// Folds a gable top (two opposite walls' roof panels leaning in to a ridge, a fin above it, the
// end walls' gussets tucked in under the roofs) by rule and closes its rings; the panels of the
// top are marked gable. False, and net as it was, where the die has no such top or it does
// not close.
bool FoldGableTop(Net& net, const GableMeasures& m);

}  // namespace fold
