#pragma once
// A tray's ears: flaps on an end wall's side creases that, in the folded box, lie square to
// their wall on the inside of the side wall beside it. Swung in once the side wall stands, an
// ear as long as the box is deep sweeps through that wall; carried up flat on its end wall, it
// stands outside the side wall and has to pass through it to come in.
#include <span>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace fold {

// The order as a hand folds such a tray: the end walls stood first, then their ears squared in
// while nothing stands beside them, then the side walls up outside the ears, then the end walls'
// own flaps, then the rest in the order's sequence (the side walls' flaps closing over the end
// walls' last). An ear: a panel carrying nothing and hinged to nothing else, turned square on a
// crease across its wall's, that wall hung from the base, which in the folded box lies parallel
// to another wall hung from the base within a few boards of it, over its face and on its
// inside. Empty where the net has no ear.
FoldOrder EndWallsAndEarsFirst(const Net& net, const HingeTree& tree,
                               std::span<const double> angles, const FoldOrder& order);

}  // namespace fold
