/*
 * Paints two small explanatory pictures pixel by pixel and hands out pointers to them. Both are
 * painted at the first request, whichever id it names, and live in function statics, so callers
 * share them and must not delete them.
 */
#include "edit/EditPictures.h"

#include "platform/gfx/Image.h"

namespace edit {

namespace gfx = platform::gfx;

namespace {

constexpr int kWidth = 128, kHeight = 64;

void Fill(gfx::Image& img, int x0, int y0, int x1, int y1, platform::Color c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) img.SetPixel(x, y, c);
}

gfx::Image Picture(bool cutCrease) {
    gfx::Image img(kWidth, kHeight);
    const platform::Color white = platform::Rgb(0xFF, 0xFF, 0xFF), black = platform::Rgb(0, 0, 0),
                          red = platform::Rgb(0xFF, 0, 0), green = platform::Rgb(0, 0x80, 0);
    Fill(img, 0, 0, kWidth, kHeight, white);
    Fill(img, 8, 10, 120, 13, cutCrease ? red : black);
    // The arrow: a shaft and a head pointing down.
    Fill(img, 63, 18, 66, 38, black);
    // The head narrows by one pixel a side per row: 15 pixels wide at y 38, one pixel (x 64) at y
    // 45.
    for (int row = 0; row < 8; ++row) Fill(img, 57 + row, 38 + row, 72 - row, 39 + row, black);
    // The divided line: knife sections with gaps, or knife and crease by turns.
    for (int x = 8, k = 0; x < 120; x += 14, ++k) {
        // Sections start at 8, 22 and so on to 106, so the last ends at 120, or at 115 without
        // creases.
        const int end = x + (cutCrease ? 14 : 9) > 120 ? 120 : x + (cutCrease ? 14 : 9);
        Fill(img, x, 52, end, 55, cutCrease ? (k % 2 == 0 ? red : green) : black);
    }
    return img;
}

}  // namespace

const gfx::Image* PerforationBitmap(int imageId) {
    static const gfx::Image perforation = Picture(false), cutCrease = Picture(true);
    if (imageId == 812) return &perforation;
    if (imageId == 813) return &cutCrease;
    return nullptr;
}

}  // namespace edit
