#pragma once
#include "platform/core/Geometry.h"
#include "platform/gfx/Image.h"

namespace tools {

// The mouse cursors of the drawing tools, our own 32 x 32 pictures drawn in code: a 32-bit
// image with opacity (black ink outlined in white, so they show on every background) and the
// hotspot. False for a number that is not one of ours.
bool ToolCursor(int cursorId, platform::gfx::Image& image, platform::IPoint& hotspot);

// The six pieces of the angle dialog's dial (bitmaps 1103 to 1108), each the size of the
// place it takes in the dialog; null for other ids.
const platform::gfx::Image* DialBitmap(int imageId);

}  // namespace tools
