#include "fold/Wraps.h"

namespace fold {

std::array<double, 3> BoxAsDrawn(std::string_view model, double L, double W, double H, double W2) {
    // The wraps whose rolls roll up beside the middle panel: the box as wide as the panel and
    // both rolls, as the dialog's outer width reads it. Searched toward W alone, the rolls turn
    // in over the middle panel to stand within it.
    const bool besideRolls = model.ends_with(" 0946") || model.ends_with(" 0947");
    return {L, besideRolls && W2 > 0 ? W + 2 * W2 : W, H};
}

}  // namespace fold
