#pragma once
// A gable top closed as a hand closes it: the tube first, then the top along the way its rings
// keep shut.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order from first with every crease of the top (the panels marked gable) taken out of its
// steps and turned after them, once the tube stands, in steps that follow the way the top's rings
// keep shut: the two roofs (the top's largest panels) and the fins (panels of the top carrying
// nothing, creased parallel to the roofs' line and off it) at a share of their turn a step, and
// the rest of the top (the gussets' middles and sides) at the angles that shut the rings through
// it, each crease on its own side of flat, worked back from the folded top so that the way ends
// where it folds; a side on no such ring is held where the folded box lays it on another board of
// the top, kept off it rather than tilted into it. Before the roofs lean, a crease of the top on
// the line of a crease of the tube (a corner run on up through a gusset) turns with that crease,
// so that the rings through the corners stay shut as the tube stands; where that crease carries a
// glue flap in under its wall (its rise), the board of the top on its line (the flap's run-on) is
// pressed in with it by as much (a lean of the order), and comes back out as the roofs close,
// none once folded. The gussets fold in along
// their middles as the roofs come together, the sides of each turning with the roof they lie
// under, and the roofs meet at the fin last. finsFirst: the fins stood on their panels as
// they stand folded as soon as the roofs first lean (a filler breaks the fins' crease before it
// pushes the gussets in), rather than share by share with the roofs; empty then where the top
// has no fin. Empty where the net has no top of two roofs, the first order turns none of it, or
// the top has no crease to shut its rings with or more than a hand's top has.
FoldOrder CloseGableTopAlongItsRings(const Net& net, const HingeTree& tree,
                                     std::span<const double> angles, const FoldOrder& first,
                                     bool finsFirst = false);

// The order from first with the top's boards doubled flat on the line of a crease of the tube (a
// corner run on up into the top, its board folded back on the board beside it: the glue flap's
// run-on under the front roof, a gusset's half under its roof) turned first, in a step of their
// own, while the blank lies flat, before the top's other boards and the tube move: a hand creases
// those back on the flat blank, so that the glue flap's triangle between the run-on and the flap
// comes up with both rather than through the run-on. Empty where the top has no such board or
// first turns none of them.
FoldOrder DoubleTheTopsRunOnsFirst(const Net& net, const HingeTree& tree,
                                   std::span<const double> angles, const FoldOrder& first);

}  // namespace fold
