#pragma once
#include "platform/gfx/Image.h"
#include "platform/res/Resources.h"

namespace veltrano {

// The toolbar buttons' pictures, our own and drawn in code so that the bars look the same on
// every machine: 16 x 16 cells in one palette, dark outlines of one pixel, a few accent colours
// (blue for what is drawn, red for markers and removal, kraft for boxes and boards).
inline constexpr int kToolbarIconSize = 16;
// The colour of the cells' transparent pixels, as the toolbar bitmaps have always used it.
inline constexpr platform::Color kToolbarIconMask = 0xC0C0C0;

// The picture of a toolbar command, by either its Polish or its English id (both give the same
// picture). A 24-bit 16 x 16 image with the mask colour where it is transparent; an empty image
// for an id no toolbar button has.
const platform::gfx::Image& ToolbarIcon(platform::res::CommandId id);

// The bitmap of a toolbar resource: one cell per button that is not a separator, in resource
// order, kToolbarIconSize wide, as the bar's image indices count them. Empty for an unknown bar.
const platform::gfx::Image& ToolbarBitmap(int toolbarId);

}  // namespace veltrano
