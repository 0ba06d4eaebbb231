#pragma once
// End walls hung from a tube's wall (a folder's back wall, hung from its lid), each with a flap
// reaching farther from the end wall's crease than the end wall itself: once the tube stands the
// flap has nowhere to turn but through the walls already shut over it. A hand turns the flaps on
// the end walls and stands the end walls while the die lies flat, then closes the tube round them,
// holding back a flap the last wall comes down over until the wall has passed.
#include <span>

#include "fold/Order.h"

namespace fold {

// The order turning first the flaps of the end walls (boards hung from a board that is not the
// root, square to it, with a flap whose far corner lies more than two boards farther from the end
// wall's crease than the end wall's own), then the end walls, then the steps that turn neither
// the tube's walls nor the end walls' other flaps, then the creases from the end walls' board
// back to the root one a step, the root's last with the end walls' other flaps, and last the rest
// of the step that first turned the end walls' board. Where the end walls hang from the tree's
// own root, read from the other end of the tube instead (the board carrying boards of its own
// farthest from the root along the tree): the same hinges turn. Empty where there are none, the
// end walls hang from more than one board, or the order sets or raises pieces.
FoldOrder StandEndWallsOnTheFlatDie(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order);

// The order with each flap that stands, by the order's last step, where a board closing in that
// step lands on it (the flap lying face to face inside the board in the folded box, the board
// turning against the flap's own board in that step; a flap turned in an earlier step and
// carrying nothing rises with the board instead) held past square, away from the board, by the
// least lean that keeps the two apart all along the step (judged alone, to no depth at all, at
// ten samples for each of the judge's), then squared onto the board in a step of its own, as a
// hand holds a flap back while the wall comes down over it. Empty where no flap needs it, the
// order leans a wall, sets or raises pieces, or no lean up to a quarter of the flap's angle
// clears the board.
FoldOrder HoldFlapsClearOfTheBoardClosingOnThem(const Net& net, const HingeTree& tree,
                                                std::span<const double> angles,
                                                const FoldOrder& order);

}  // namespace fold
