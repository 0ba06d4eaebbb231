#pragma once
// A search stage of the default angles: a tray whose walls flare out, each corner a web of two
// halves between the walls' side creases, folded as a pleat laid flat on one of its walls.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// Finds the tray: the base hinged to four walls, every other panel a half of a corner's web,
// hinged to one wall on a crease from the base's corner and to the other half; the walls' side
// creases splay out from the base's corners in the flat. Each wall leans out until its side
// creases meet its neighbours' in one line (the sine of the lean is how far the neighbour's
// crease runs out along the base's edge over how far this one runs up the wall), each web's
// halves doubled onto each other and laid flat on one of its walls, the end walls' or the side
// walls', whichever crosses less (alike, the longer walls). True where it folded the net so and
// every ring still meets.
bool FoldFlaredTray(Net& net);

// The order a flared tray folds in with each corner's web kept a closed ring on the way: the
// walls rise together by even steps, each web's two creases the tree turns where its ring
// closes (the pleat's halves folding in as a hand pushes the corner), then the rest as first
// folds it. Empty where the net is no such tray or a web's ring cannot close on the way.
FoldOrder FoldPleatsAsRings(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& first);

}  // namespace fold
