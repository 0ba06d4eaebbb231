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
// order of their steps among themselves. Each lining whose foot reaches through the board its
// wall stands on (its locking tabs in their slots) is held up by that reach while it swings down
// and then pushed down; where the order already closes each pocket after what it holds, it is
// returned with those lifts alone. A board brought into a pocket by a flap that closes over the
// pocket (a top flap's small flap) is not held before it, and the lining's flaps folding the
// other way (turned while it lies flat) neither close the pocket nor rise with the lift. Empty
// where the net has no such pocket, or nothing to change.
FoldOrder ClosePocketsOverWhatTheyHold(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order);

// The order with each pocket closed as soon as the boards it holds are in place (the hinges on
// the tree's way between them and its wall turned, its wall standing), before the boards other
// pockets hold: a wall's own flap that another wall's pocket holds, turned in at the corner,
// stands across the way of the wall's own lining coming down. Pockets ready together close side
// by side, or wallByWall one after another, each wall standing only just before its own pocket
// closes while the others still lie flat (a lining as deep as the box is high, swung down inside
// a box narrower than that, reaches across it past the far wall's line, where that wall's pocket
// would stand in its way); together: each pocket's strip and lining in one step, else in
// the steps they took. Each lining held up over the slots as above. Empty where the net has
// fewer than two such pockets.
FoldOrder ClosePocketsInTurn(const Net& net, const HingeTree& tree, std::span<const double> angles,
                             const FoldOrder& order, bool together, bool wallByWall);

}  // namespace fold
