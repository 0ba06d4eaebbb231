#pragma once
// End walls hung from a tube's wall (a folder's back wall, hung from its lid), each with a flap
// reaching farther from the end wall's crease than the end wall itself: once the tube stands the
// flap has nowhere to turn but through the walls already shut over it. A hand turns the flaps on
// the end walls and stands the end walls while the die lies flat, then closes the tube round them.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order turning first the flaps of the end walls (boards hung from a board that is not the
// root, square to it, with a flap whose far corner lies more than two boards farther from the end
// wall's crease than the end wall's own), then the end walls, then the steps that turn neither
// the tube's walls nor the end walls' other flaps, then the creases from the end walls' board
// back to the root one a step, the root's last with the end walls' other flaps, and last the rest
// of the step that first turned the end walls' board. Empty where there are none, the end walls
// hang from more than one board, or the order sets or raises pieces.
FoldOrder StandEndWallsOnTheFlatDie(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
