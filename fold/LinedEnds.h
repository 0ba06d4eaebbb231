#pragma once
// A tray's lined walls, then its top flaps, one at a time. A lined wall is a wall with a strip
// over its top and a lining down inside it, the lining carrying flaps of its own that lie along
// the walls beside it; the side walls' top flaps carry flaps that come down inside those
// linings. A hand stands the side walls and their corner flaps, then takes each lined wall in
// turn: the lining's flaps squared on it while it lies flat, the wall up, the strip and lining
// over into the tray. Where two linings' flaps lie end to end along one wall, the later lining
// comes down with its flaps leaned in past square, clear of the first's, and squares them once
// down. Then each top flap in turn: leaned out a little, so that its own flaps, squaring on it,
// come round over the strips at the walls' tops rather than through them, then over, its flaps
// going down inside the linings in their own planes.
#include <span>
#include <vector>

#include "fold/Order.h"

namespace fold {

// The orders folding order's lined walls (a wall on a crease of the tree's root carrying a
// strip, two parallel creases a few boards apart, that carries a lining whose own creases turn)
// and top flaps (TopFlapsOf) so: the rest of order's steps first, then each lined wall in the
// tree's order, then each top flap. One order for each way the linings' flaps stand while the
// linings come down (square, the later ones leaned in past square, the first's or every one's
// folded back nearly flat on their linings), each squared once every lining is down, and for
// each lean of the top flaps (a tenth or a fifth of their turn). Empty where the net has no
// lined wall, or order sets or raises pieces.
std::vector<FoldOrder> CloseLinedWallsThenTopFlaps(const Net& net, const HingeTree& tree,
                                                   std::span<const double> angles,
                                                   const FoldOrder& order);

}  // namespace fold
