#pragma once
// A flap on a crease across a panel's corner (a diagonal between the ends of two of the panel's
// creases) that reaches, lying flat, across the line of a crease its own meets: turned after that
// crease has stood the panel beyond it up, the flap sweeps through that panel's board beside the
// corner on its way in. A hand turns it with that crease, the two moving apart from the first
// degree.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order with each such flap (hung from its panel on a crease slanting to another crease of
// that panel, meeting it at an end, carrying nothing that turns, its outline reaching more than a
// board across that crease's line toward the panel beyond) turned whole in the first step that
// turns any crease it so meets, where that step comes before the flap's own. Empty where there is
// none to move, or the order sets or raises pieces.
FoldOrder TurnCornerFlapsWithTheCreasesTheyMeet(const Net& net, const HingeTree& tree,
                                                std::span<const double> angles,
                                                const FoldOrder& order);

}  // namespace fold
