#pragma once
// A search stage's help: a tube's box folded again from its wall where the panel the view
// leaves flat is a flap larger than the walls.
#include <functional>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// The panel of the most hinges, the largest of those (of panels as large to a thousandth of a
// square millimetre, the first, as the base is chosen): a tube's wall, whose flaps and gussets
// hang from it and from the walls beside it alike. -1 unless the base is a flap hung from that
// wall on a crease, of fewer hinges than it.
int WallToFoldFrom(const Net& net);

// The walls of the most hinges (a tube's) that carry the largest flaps, as large as each other
// to a thousandth, in the die's order, where the base is none of them and carries no flap as
// large: a flap hangs from its wall on a crease across those joining the wall to the walls
// beside it (the glue flap, and a tube's last wall where the die ends, are none). Empty else.
std::vector<int> WallsOfTheLargestFlaps(const Net& net);

// A low box's flaps, W / 2 deep over a lower H, are larger than its walls, and the largest is the
// base: from it a corner's ring closes over a gusset's half instead of the gusset, and the stacks,
// which move no board of the base, leave the end's gussets in its flaps' boards. Where the box
// folded from its base (fold, from net as it is) crosses, it is folded again from the tube's wall
// (WallToFoldFrom), which the view then leaves flat, and kept where it crosses less and stands no
// farther from its sizes (off, by two thicknesses). So too where the base is a wall whose flaps
// are smaller than another wall's (a gusseted box wider than it is long, its end walls the
// largest panels): from the wall carrying the largest flaps (WallsOfTheLargestFlaps), each in
// turn until one folds clean, the stacks lay the flaps that close a face over each other as
// they do at the box's start size. The first of these walls to fold clean, or the one crossing
// least, is kept.
void FoldFromTheWallWhereItCrosses(Net& net, const std::function<void(Net&)>& fold,
                                   const std::function<double(const Net&)>& off);

}  // namespace fold
