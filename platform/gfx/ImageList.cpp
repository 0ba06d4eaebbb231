/*
 * Cuts single cells out of a strip and recolours them for their state. Draw builds the cell anew
 * on each call and passes it to the canvas at its own size, so nothing is scaled.
 */
#include "platform/gfx/ImageList.h"

#include "platform/core/Errors.h"
#include "platform/gfx/Canvas.h"

namespace platform::gfx {

// The mask loses its top byte because GetPixel's colours have none, and the two are compared
// whole.
ImageList::ImageList(Image strip, int cellWidth, Color mask)
    : strip_(std::move(strip)), cellWidth_(cellWidth), mask_(mask & 0xFFFFFF) {
    if (cellWidth < 1) throw InvalidArgError("Bad cell width.");
}

Image ImageList::Cell(int index, ImageState state) const {
    // Count rounds down, so a 50-pixel strip of 16-pixel cells has 3 and its last 2 columns are
    // never read.
    if (index < 0 || index >= Count()) throw InvalidArgError();
    Image cell(cellWidth_, CellHeight(), 32);
    cell.SetHasAlpha(true);
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cellWidth_; ++x) {
            const Color c = strip_.GetPixel(index * cellWidth_ + x, y);
            if (c == mask_) {
                cell.SetPixel(x, y, 0);
                cell.SetAlpha(x, y, 0);
                continue;
            }
            int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
            if (state == ImageState::Hot) {
                // A quarter of the way to white.
                r += (255 - r) / 4, g += (255 - g) / 4, b += (255 - b) / 4;
            } else if (state == ImageState::Disabled) {
                // Light grey shades of the brightness, so the shape stays readable.
                const int luma = (r * 299 + g * 587 + b * 114) / 1000;
                // Maps brightness 0..255 to 128..255: pure red has luma 76 and becomes 166.
                r = g = b = 128 + luma / 2;
            }
            cell.SetPixel(x, y, Rgb(r, g, b));
        }
    return cell;
}

void ImageList::Draw(Canvas& canvas, int index, int x, int y, ImageState state) const {
    const Image cell = Cell(index, state);
    canvas.DrawImage(cell, {0, 0, cell.Width(), cell.Height()},
                     {x, y, x + cell.Width(), y + cell.Height()});
}

}  // namespace platform::gfx
