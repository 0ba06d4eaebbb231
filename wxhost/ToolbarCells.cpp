#include "wxhost/ToolbarCells.h"

namespace wxhost {

platform::gfx::Image ToolbarCell(const platform::gfx::Image* strip, int imageIndex, int width,
                                 int height, platform::gfx::ImageState state) {
    if (!strip || strip->IsEmpty() || width < 1 || strip->Height() != height || imageIndex < 0)
        return {};
    const platform::gfx::ImageList cells(*strip, width);
    if (imageIndex >= cells.Count()) return {};
    return cells.Cell(imageIndex, state);
}

}  // namespace wxhost
