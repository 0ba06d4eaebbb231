#pragma once
// A search stage of the default angles: a wrap whose walls' creases the rings left off square.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// A wrap's flaps joined at its corners (no slots: FEFCO 0913) close their rings only standing
// on their walls, and closing the rings from 90 everywhere runs them on flat while its walls'
// creases drift anywhere. Where every other hinge lies flat and every hinge the search left
// off a multiple of 90 is parallel to the others, they are turned square again (each to 90 its own
// way), kept where every ring still closes (tear within closed), the box stands no farther from its
// sizes and no boards cross deeper.
void SquareWrapWalls(Net& best, const std::function<double(const Net&)>& off,
                     const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
