#pragma once
// A search stage of the default angles: a ready-glued case's partitions, each a panel between
// two parallel creases (the wall it is glued to and the strip it stands from), doubled onto one
// and turned square off the other.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// Where the rings still tear (tear, by more than closed), each partition (a panel of two
// parallel creases, one on either side of it) is tried doubled back on the one and turned out
// square on the other, both ways round, with the partitions alike it (as large, on creases as
// long: a case's cells) first, then alone, the rings closed again from there (closeRings). A
// try is kept where the rings then tear less and the box stands no farther from its sizes (off,
// by two thicknesses); all of it only where every ring closes in the end. Where the base is the
// panel shown flat (shown) and the rings close only as seen from another panel as large (the
// case's other side), that panel becomes the base and the one shown.
void FoldGluedPartitions(Net& best, const std::function<double(const Net&)>& off,
                         const std::function<double(const Net&)>& tear,
                         const std::function<void(Net&)>& closeRings, double closed,
                         int* shown = nullptr);

}  // namespace fold
