#pragma once
// A tray's walls on strips: the bottom's walls stood square together, those hung from it by a
// narrow strip standing on the strip laid flat, their linings doubled down inside them.
#include "fold/Fold.h"
#include "fold/StripFlaps.h"

namespace fold {

// Where the folded box (net, stacked) still crosses, and the base carries at least one wall by a
// strip a few boards wide (a panel between two parallel creases, the one on the base): every
// panel on the base's creases stood square to the inside, a strip's crease on the base flat and
// its wall's square; on each wall what hangs from its top edge doubled down its inside (a
// lining, whatever hangs from the lining's own creases turned in to lie along the walls beside),
// or over a rim strip square down its inside (a double wall's inner wall); each flap hung from a
// wall's side edge by strips alone turned square off it to lie along the wall beside, its own
// flaps (a corner lock's) as the search left them, doubled back out over their own strips, or
// in its plane, the first of these kept. From open (the angles before the stacking), judged
// stacked; kept where the box stands within the slack (eight boards) of the search's, its rings
// tear no more (by closed), it crosses nothing and an order that closed clean still does.
// Returns whether net changed.
bool StandStripWallsSquare(Net& net, const Net& open, const StripFlapMeasures& m, double closed);

}  // namespace fold
