#pragma once
#include "platform/gfx/Image.h"
#include "platform/gfx/ImageList.h"

namespace wxhost {

// The picture a toolbar button shows when its bar has no image lists: its cell of the bar's
// own bitmap, a strip of width x height cells in which the mask colour is transparent (cut out
// with alpha, greyed for a disabled button). Empty when there is no strip, the strip is not
// `height` high, or the index is outside it; the caller then draws a placeholder.
platform::gfx::Image ToolbarCell(const platform::gfx::Image* strip, int imageIndex, int width,
                                 int height, platform::gfx::ImageState state);

}  // namespace wxhost
