#pragma once
// What a double wall holds between its wall and its lining: the side walls' ears, an ear
// doubled back on itself, a lid's side flap tucked in.
#include "fold/Fold.h"

namespace fold {

// The boards a strip-topped double wall holds, laid board on board from the wall in: each one
// lying in the board of one nearer the wall (an ear on a longer side wall, hung a little beyond
// the wall's inside face) goes in square to its face until it rests on it, what hangs from it
// moving with it, and the lining then rests on the innermost of them, its strip's creases
// giving (by three boards at most). Kept where the box then crosses less. First, boards held
// side by side from the double wall's two ends that the stacking laid in one layer, though their
// creases set them a board apart, go back each to its own layer, and boards held one over the
// other that the stacking laid the other way about from their creases are laid again in their
// creases' order from the lining out, the one whose crease lies inside the other's inside it (the
// first kept where the box crosses no deeper, the second where neither the box nor its order
// does), whether or not the box crosses.
void LayHeldBoards(Net& net);

// The boards that rest on a board lifted from before to lifted (a double wall's strip risen off
// its wall, its lining standing on the bottom): each lying on its outside face within the lift,
// over it by more than a board each way, rises with it (another double wall's strip closed over
// it at the corner, its lining with it), and so on what rests on those.
void CarryWhatRestsOn(Net& lifted, const Net& before);

}  // namespace fold
