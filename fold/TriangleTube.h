#pragma once
// A search stage of the default angles: a tube of three walls glued shut over a fourth that
// lies inside one of them, its corners plain creases or narrow strips, folded round as the
// triangle its walls close.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Finds the tube: the whole blank one row of panels between parallel creases as long as each
// other, four walls with at most one narrow strip (up to three boards wide) between two of
// them, the end walls within a quarter of each other's width. The narrower end wall is glued
// inside the wider one, so the wider end wall and the two middle walls are the triangle's
// sides: each corner's turn solved from their widths (the law of cosines, a strip's corner its
// chamfer, the side reaching the corner beyond it), a strip's two creases sharing their
// corner's turn. Kept where the outer end wall's free edge
// then meets the corner the inner one hangs from (within two boards and a millimetre), the
// doubled walls stacked board on board; true where it folded.
bool FoldTriangularTube(Net& net);

// The order such a tube closes in, as hands glue it: the inner end wall's corner and the
// middle walls' turned first, the outer end wall's corner last, laying that wall over the
// inner one. No steps where the net is no such tube.
FoldOrder TriangularTubeOrder(const Net& net, std::span<const double> angles);

}  // namespace fold
