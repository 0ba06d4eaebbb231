#pragma once
// A wall leaned out while a lid's far board sweeps past it. A lid hinged to a wall's top, with a
// board hung square from its far edge (a front flap), swings that board's foot round the lid's
// crease farther than the foot lies once the lid is shut: where the reach passes the inside of
// the wall standing under the lid's far edge, a hand leans that wall out while the lid comes
// down and stands it once the lid is shut.
#include <span>
#include <vector>

#include "fold/Order.h"

namespace fold {

// The order with each such lid's turns taken out of its steps and, once the rest has closed, the
// lid turned to where its board's foot begins to pass the wall's inside while the wall leans out
// (by as much as the foot reaches past it, or twice that), the lid shut, the wall stood square.
// One order per lean; none where no lid's foot reaches past a wall.
std::vector<FoldOrder> LeanWallsOutForTheLidsFoot(const Net& net, const HingeTree& tree,
                                                  std::span<const double> angles,
                                                  const FoldOrder& order);

}  // namespace fold
