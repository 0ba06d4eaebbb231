#pragma once
// A wrap's box: a fitting wrapped round the goods whose rolls stand beside its middle panel.
#include <array>
#include <functional>
#include <string_view>

#include "fold/Fold.h"

namespace fold {

// The box a style's blank folds toward, its sizes as drawn: L x W x H, and where the style's
// width counts its rolls (a wrap whose two rolls of W2 stand beside the middle panel of W) the
// width with them. model is the drawing's style ("FEFCO 0946").
std::array<double, 3> BoxAsDrawn(std::string_view model, double L, double W, double H, double W2);

// A roll: a chain of five or more panels hung from the base on parallel creases, each carrying
// only the next. Where the search left such chains turned in over the base or doubled, each is
// rolled up beside the base: its first crease square to the inside, every other square to the
// outside, so the chain closes round its own tube, its last two panels lining the first two.
// The chains alike (as long, as many) together first, then each alone; a roll is kept where
// keep(rolled, before) says so (the box no farther from its sizes, crossing less).
void RollBesideTheBase(Net& net, const std::function<bool(const Net&, const Net&)>& keep);

}  // namespace fold
