#pragma once
// Partitions hung from a floor flap (a slotted box's bottom flaps folded in as cell dividers):
// stood up square to the flap, straight, rather than laid over the floor.
#include <functional>

#include "fold/Fold.h"

namespace fold {

struct PartitionMeasures {
    std::function<double(const Net&)> tear;  // the largest tear of a ring
    std::function<double(const Net&)> past;  // how far the fold stands past the style's sizes
    std::function<void(Net&)> stack;         // the boards laid on each other, as the search ends
};

// A panel of the tree hung from a flap that lies on a face of the folded box, nothing beyond it
// closing a ring, whose boards reach from the flap's crease across the box's inside within a
// board or two (a partition as high as the box is deep), but which the search left lying on the
// face (folded back over the flap, or run on flat with its tabs stood half way): such panels are
// stood square into the box with everything beyond them straight, those of one size together
// first, then each alone. Each is kept where the rings tear no more, the box stands no farther
// past its sizes and, its boards laid on each other, crosses no deeper.
void StandPartitions(Net& best, const PartitionMeasures& m, double closed);

}  // namespace fold
