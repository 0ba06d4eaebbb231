#pragma once
// Boards folded flat onto each other either way round: a corner's web doubled on a tray's wall,
// a corner flap under the lining folded down over it, a lining's foot on the webs on the bottom.
#include <functional>

#include "fold/Fold.h"

namespace fold {

// Where the folded box (every hinge at its angle, the stacks of StackPanels laid) still has two
// boards crossing that lie in one plane, facing the same way or back to back, the boards of that
// plane are laid on each other from the one the others fold onto (the base, or the board they
// hang from) toward its inside: the webs of a ring first (they fold with their walls), then the
// smaller boards before the larger (a corner flap before the lining that locks it), a board
// hinged to one already laid before another of its size. Each moved board keeps its angle; its
// hinge's rise carries the move (the crease gives), and what hangs from it moves with it. Kept
// only where the box then has less board crossing.
void LayDoubledBoards(Net& net);

// Stacks the net's boards (stack: StackPanels' own stages), then, where boards still cross and
// the box has corners' webs (two halves doubled on each other, one on the wall it hangs from, the
// other square to its own), turns the webs over onto their other walls, every corner together
// first, then each: the lining over the web's wall may leave it no room where the other's does.
// A turn is kept where the rings tear no more and the box, stacked again, crosses less.
void StackWithWebs(Net& net, const std::function<void(Net&)>& stack);

// The rings closed by least squares leave hinges a few hundredths of a degree off square (a
// web's halves squared on their walls, the walls they close round): a board a hair off its
// wall's plane carries its corners off the boards the stacking lays it on, the rings then torn
// by the rises, and the boards are left crossing. Every hinge within a tenth of a degree of a
// multiple of 90 is turned to it, kept where the rings then tear (tear, mm) by no more than
// before or than closed.
void RoundNearlySquare(Net& net, const std::function<double(const Net&)>& tear, double closed);

// Whether closed, the rings of open closed by the least squares, turns more board off square to
// the base than open does (a tray's ring of corner webs twisted shut: walls, linings and webs
// all leaning, no face of the box square), by more than the smallest of its panels.
bool ClosedOffSquare(const Net& closed, const Net& open);

// Whether the hinge lies on a ring of creases: its two panels joined besides over other hinges
// (a tray's wall to its bottom, round the corner webs), not a board that hangs on it alone (a
// lining and what it carries).
bool OnARing(const Net& net, std::size_t hinge);

}  // namespace fold
