#pragma once
// Double walls: an inner wall folded over its wall's top (a strip of a few boards) and down the
// inside, what the two hold between them (the side walls' ears) pressed between them.
#include "fold/Fold.h"

namespace fold {

// Each lining of a strip-topped double wall, folded (its inside turned to its wall's), rests on
// the nearest board it folds over: the ear between it and its wall, else the wall itself. The
// die's strip spans the double wall with an allowance, so the rigid fold leaves the lining a gap
// short of what it holds (its locking tab beside the bottom's slot instead of in it); pressed
// out, the strip's creases give by as much, kept as the rise of the lining's hinges to the strip
// (Hinge::rise). A lining the fold puts into what it holds is pushed back onto it the same way.
// Only a lining that holds flaps of its own (turned along the walls, its locking flaps) is held
// out so; a bare one hangs from its strip. No lining moves by more than three boards.
void RestLiningsOnWhatTheyHold(Net& net);

}  // namespace fold
