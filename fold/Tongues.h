#pragma once
// A search stage of the default angles: the board a die stands past the box by design.
#include "fold/Fold.h"

namespace fold {

// How far a panel's own board reaches past a line of its creases, between them: a wall's
// tongues standing above its top edge, cut free of the panels beyond (a double wall's strip, a
// top flap) that the creases either side of them carry. Uncreased, nothing folds them: the
// erected box stands that much above H. The deepest such reach of the net, 0 where no panel
// reaches past its creases by more than the slack of the board and its crease allowances
// (8 thicknesses).
double TongueDepth(const Net& net);

}  // namespace fold
