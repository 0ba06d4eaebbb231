#pragma once
// A search stage of the default angles: the webs left standing across a box's corners laid onto
// a wall.
#include <functional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// The hinges of the tree (as TreeHinges marks it) left off square (more than a degree from a
// multiple of 90, a web's halves stood across a corner on its diagonal) are rounded two at a
// time, each to the multiple of 90 either side of it: the one half doubled onto its wall, the
// other standing square on the other wall, the web flat in the corner; the rings are then
// closed again from there (the crease allowances leave a tenth of a millimetre). A rounding is
// kept where less board then slants (slanting, mm2), the rings tear no more (tear, by closed)
// and the box stands no farther from its sizes (off, by two thicknesses); of those alike, the
// one whose panels share the least board, then the one nearest the sizes.
void SquareSlantingWebs(Net& best, const std::vector<char>& tree,
                        const std::function<double(const Net&)>& slanting,
                        const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed);

}  // namespace fold
