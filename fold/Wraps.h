#pragma once
// A wrap's box: a fitting wrapped round the goods whose rolls stand beside its middle panel.
#include <array>
#include <string_view>

namespace fold {

// The box a style's blank folds toward, its sizes as drawn: L x W x H, and where the style's
// width counts its rolls (a wrap whose two rolls of W2 stand beside the middle panel of W) the
// width with them. model is the drawing's style ("FEFCO 0946").
std::array<double, 3> BoxAsDrawn(std::string_view model, double L, double W, double H, double W2);

}  // namespace fold
