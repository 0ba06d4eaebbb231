/*
 * Draws the small pictures that explain the plywood fit modes and hands them out by image id. A
 * request is first looked up among the pictures already made; otherwise the id is matched against
 * the bitmap numbers of the fit modes, and the picture for the matching modes is painted and kept.
 */
#include "die/DiePictures.h"

#include <map>
#include <memory>

#include "die/DieboardDlg.h"
#include "platform/gfx/ImageCanvas.h"

namespace die {

namespace gfx = platform::gfx;
using platform::IRect;
using platform::Rgb;

namespace {

constexpr int kW = 200, kH = 127;
const platform::Color kWood = Rgb(0xD8, 0xB4, 0x78), kWoodEdge = Rgb(0x6A, 0x48, 0x1E),
                      kUp = Rgb(0xFF, 0xFF, 0xFF), kKnife = Rgb(0x10, 0x90, 0x10),
                      kMark = Rgb(0xB0, 0x20, 0x20);

// Draws a double-headed dimension arrow that is either level or upright. The first point has to be
// the left or top one: the barbs at it lean towards larger coordinates and those at the second
// lean back, so swapped ends would turn both heads outwards.
void Arrow(gfx::ImageCanvas& c, int x1, int y1, int x2, int y2) {
    c.SelectPen({gfx::PenStyle::Solid, 1, kMark});
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    const int s = 3;
    if (y1 == y2) {
        for (int x : {x1, x2}) {
            const int d = x == x1 ? s : -s;
            c.MoveTo(x + d, y1 - s);
            c.LineTo(x, y1);
            c.LineTo(x + d, y1 + s + 1);
        }
    } else {
        for (int y : {y1, y2}) {
            const int d = y == y1 ? s : -s;
            c.MoveTo(x1 - s, y + d);
            c.LineTo(x1, y);
            c.LineTo(x1 + s + 1, y + d);
        }
    }
}

// The board round four ups; fitX 0 marks the left and right margins, 1 the board's width;
// fitY 0 the top and bottom margins, 1 the height with the layout centred, 2 the height and
// the gripper margin. A rotary board shows its bend lines.
gfx::Image Fit(int fitX, int fitY, bool rotary) {
    gfx::ImageCanvas c(kW, kH, 0xFFFFFF);
    const IRect board{14, 10, 186, 117};
    // The layout sits in the middle of the board: 34 to 93 and 10 to 117 share the centre 63.5.
    // For fit 2 it moves down by 12, which leaves 12 below and 36 above, so that the margin at the
    // bottom reads as the fixed one.
    IRect layout{54, 34, 146, 93};
    if (fitY == 2) layout = {54, 46, 146, 105};
    c.FillSolidRect(board, kWood);
    c.FrameRect(board, kWoodEdge);
    if (rotary) {
        c.SelectPen({gfx::PenStyle::Dot, 1, kWoodEdge});
        for (int y : {board.top + 8, board.bottom - 8}) {
            c.MoveTo(board.left + 2, y);
            c.LineTo(board.right - 2, y);
        }
    }
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The steps fill the layout exactly: 47 + 45 gives its width of 92 and 30 + 29 its
            // height of 59.
            const IRect up{layout.left + i * 47, layout.top + j * 30, layout.left + i * 47 + 45,
                           layout.top + j * 30 + 29};
            c.FillSolidRect(up, kUp);
            c.FrameRect(up, kKnife);
        }
    if (fitX == 0) {
        Arrow(c, board.left, 64, layout.left, 64);
        Arrow(c, layout.right, 64, board.right, 64);
    } else {
        Arrow(c, board.left, 20, board.right - 1, 20);
    }
    if (fitY == 0) {
        Arrow(c, 100, board.top, 100, layout.top);
        Arrow(c, 100, layout.bottom, 100, board.bottom - 1);
    } else {
        // The height arrow stands at x 26, left of the layout that starts at 54, so it does not
        // cross the ups.
        Arrow(c, 26, board.top, 26, board.bottom - 1);
        if (fitY == 2) Arrow(c, 100, layout.bottom, 100, board.bottom - 1);
        if (fitY == 1) {
            c.SelectPen({gfx::PenStyle::Dot, 1, kMark});
            c.MoveTo(board.left + 20, 63);
            c.LineTo(board.right - 4, 63);
        }
    }
    return c.ToImage();
}

}  // namespace

// The caller gets a pointer owned by the map and must not delete it.
const gfx::Image* DiePicture(int imageId) {
    static std::map<int, std::unique_ptr<gfx::Image>> kept;
    const int bitmap = imageId - kDiePictureImageBase;
    if (bitmap <= 0 || bitmap > 2000) return nullptr;
    if (auto it = kept.find(bitmap); it != kept.end()) return it->second.get();
    std::unique_ptr<gfx::Image> made;
    // Searches the mode pairs backwards from the bitmap number, three vertical modes for the flat
    // board and two for the rotary one; the first match ends all the loops.
    for (int x = 0; x < 2 && !made; ++x) {
        for (int y = 0; y < 3 && !made; ++y)
            if (FlatFitBitmap(x, y) == bitmap)
                made = std::make_unique<gfx::Image>(Fit(x, y, false));
        for (int y = 0; y < 2 && !made; ++y)
            if (RotaryFitBitmap(x, y) == bitmap)
                made = std::make_unique<gfx::Image>(Fit(x, y, true));
    }
    // An id that matches no mode is not remembered, so asking again repeats the search.
    if (!made) return nullptr;
    return kept.emplace(bitmap, std::move(made)).first->second.get();
}

}  // namespace die
