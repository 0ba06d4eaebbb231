#pragma once
// A tube closed wall by wall. Where one step turns a run of the tube's walls together (each hung
// from the one before), the last of them swings round through the flaps already lying inside
// the tube; a hand closes it one wall after the other, and the last wall's tuck turned a tenth
// past square before it closes, back to square after.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order with the step in which the whole box's judge finds boards crossing, where it turns
// a run of walls each hung from the one before, split into one step a wall: from the run's
// first wall out, or from its last in; where the wall closing last carries a tuck (a flap on a
// crease along that wall's own that carries nothing), the tuck turns a tenth past square in a
// step before it and back in a step after. Of the two, the one along which the box's judge
// finds less crossing, where that is less than along order; empty where neither is, or where
// the crossing step turns no such run.
FoldOrder CloseTubeWallByWall(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& order, const CrossingJudge& judge);

// The order with each step that turns a run of the tube's walls (each hung from the one before,
// two or more) and, beside them, a board hung from the same board as the run's first wall on a
// crease along its own that carries nothing in the step (a lid's front wall, hung from the lid
// beside the back wall, read as the tube's next wall), split: the run first, then that board in
// a step of its own once the tube stands (turned with it, it swings in through the front wall
// it goes behind). Empty where no step turns such a board.
FoldOrder TurnRootFlapsAfterTheTube(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
