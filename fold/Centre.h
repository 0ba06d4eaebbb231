#pragma once
// A search stage's help: the panel a net's rings are judged from.
#include "fold/Fold.h"

namespace fold {

// The panel fewest hinges from the farthest of all (a tray's bottom, between its walls and the
// linings and tabs beyond them), where one panel alone is so; -1 where two or more tie or some
// panel cannot be reached. The largest panel, which the view leaves flat, is the bottom only
// while the walls are lower than the bottom is wide: a wall as the base puts the bottom's rings
// a hinge farther off on one side than on the others.
int CentrePanel(const Net& net);

// The panel of the most hinges, the largest of those: a tube's wall, whose flaps, gussets and
// roofs hang from it and from the walls beside it alike (-1 for a net of no panels).
int MostHinged(const Net& net);

}  // namespace fold
