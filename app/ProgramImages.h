#pragma once

namespace platform::gfx {
class Image;
}

namespace veltrano {

// The program's own bitmaps by resource id, drawn in code so they look the same everywhere:
// the English (469) and Polish (468) flags of the settings dialog's language buttons and the
// about box's picture (178), and the bitmap of each toolbar under the bar's resource id (a strip
// of 16 x 16 button pictures, see ToolbarIcons.h). nullptr for any other id.
const platform::gfx::Image* ProgramImage(int imageId);

}  // namespace veltrano
