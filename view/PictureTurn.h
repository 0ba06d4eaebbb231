#pragma once
#include "platform/gfx/Image.h"

namespace view {

// A copy of the bitmap turned counter-clockwise by a quarter-turn rotation (0, 90, 180, 270),
// tinted towards the selection colour when selected.
platform::gfx::Image TurnPicture(const platform::gfx::Image& source, int rotation, bool selected);

}  // namespace view
