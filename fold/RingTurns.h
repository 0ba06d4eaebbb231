#pragma once
// A search stage of the default angles: rings closed by creases turned the other way.
#include "fold/Fold.h"

namespace fold {

// Where the net's rings tear at its angles, the creases of the tree next to a torn one turned
// by their angles the other way, those alike (as long, as far turned, turning boards as large:
// both ends' inserts) together first, each kept where the rings then tear less, with no closing
// run between: a ring of four parallel creases flat in the die (a parallelogram: an insert's
// riser, its deck, the foot's middle strip and the tab under the deck) closes only with each
// board parallel to the one across it, one pair of its creases turning against the other, and
// square it closes so exactly. True where every ring then closes (the net so turned), else the
// net is left as it was.
bool TurnRingsClosed(Net& net);

}  // namespace fold
