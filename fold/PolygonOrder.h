#pragma once
// A polygonal tube's order as a pair of hands folds it: the glued tube opened first, each lid
// closed last with its own flaps folding in as it comes down.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with a polygonal tube (fold/PolygonLid.h) opened in the first step, every crease
// between its walls together; then the order's other steps as they stand, less the lids' turns;
// then each lid in a step of its own, its hinge to its wall and its own flaps (the tucks on its
// other sides) turning together, the base's lid last. Empty where the net has no polygonal tube.
FoldOrder OpenTubeCloseLidsLast(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
