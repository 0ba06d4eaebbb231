#pragma once
// A search stage's help: a tube's box folded again from its wall where the panel the view
// leaves flat is a flap larger than the walls.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// The panel of the most hinges, the largest of those (of panels as large to a thousandth of a
// square millimetre, the first, as the base is chosen): a tube's wall, whose flaps and gussets
// hang from it and from the walls beside it alike. -1 unless the base is a flap hung from that
// wall on a crease, of fewer hinges than it.
int WallToFoldFrom(const Net& net);

// A low box's flaps, W / 2 deep over a lower H, are larger than its walls, and the largest is the
// base: from it a corner's ring closes over a gusset's half instead of the gusset, and the stacks,
// which move no board of the base, leave the end's gussets in its flaps' boards. Where the box
// folded from its base (fold, from net as it is) crosses, it is folded again from the tube's wall
// (WallToFoldFrom), which the view then leaves flat, and kept where it crosses less and stands no
// farther from its sizes (off, by two thicknesses).
void FoldFromTheWallWhereItCrosses(Net& net, const std::function<void(Net&)>& fold,
                                   const std::function<double(const Net&)>& off);

}  // namespace fold
