// The default angles' search, the stage of a wall's slanting creases: what it needs of the
// search's own measures, handed in.
#pragma once

#include <functional>

#include "fold/Fold.h"

namespace fold {

struct SlantMeasures {
    std::function<double(const Net&)> tear;  // the largest tear of a ring
    std::function<double(const Net&)> off;   // how far the fold stands from the style's sizes
    std::function<void(Net&)> close;         // the rings closed
};

// Rings still torn may run through a wall's collapsing creases (an end wall crossed by two
// diagonals, to fold it flat for shipping): the box stands with them flat. From start (every
// hinge at its first angle), each crease neither along nor across one of the base's edges is
// laid flat (0) and the rings closed; kept in best where every ring then closes (by closed) and
// the box stands no farther from its sizes than best (by two thicknesses). False, and best as it
// was, otherwise.
bool LaySlantingCreasesFlat(Net& best, const Net& start, const SlantMeasures& m, double closed);

}  // namespace fold
