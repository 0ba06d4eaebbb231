#pragma once
// A double wall's pocket (its wall, the strip over the top, the lining down the inside) and the
// boards of other walls it holds between its wall and lining: a pair of hands stands those walls
// with their flaps turned in, and only then folds the strip over and the lining down onto them.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with each strip-topped double wall's strip and lining (and what hangs from the
// lining) turned only once the hinges that bring a board it holds from another wall into place
// have turned: the hinges on the tree's way between that board and the pocket's wall (the other
// wall standing, its corner flap turned in). Closed first, the pocket leaves a corner flap to
// swing in over the strip round its wall's crease and come down through it. A step turning such
// a hinge with others (a lid closing with the wall it hangs from) is split: the hinges bringing
// the held boards in first, the pocket closed, then the rest. The strips and linings keep the
// order of their steps among themselves. Empty where the net has no such pocket or the order
// already closes each after what it holds.
FoldOrder ClosePocketsOverWhatTheyHold(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
