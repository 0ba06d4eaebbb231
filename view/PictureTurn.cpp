#include "view/PictureTurn.h"

#include "doc/Colours.h"
#include "doc/Records.h"

namespace view {

platform::gfx::Image TurnPicture(const platform::gfx::Image& src, int rotation, bool selected) {
    const int w = src.Width(), h = src.Height();
    const bool quarter = rotation == 90 || rotation == 270;
    platform::gfx::Image out(quarter ? h : w, quarter ? w : h, 24);
    const platform::Color tint = doc::GetLineKindColor(doc::kind::Selection);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            platform::Color c = src.GetPixel(x, y);
            if (selected) {
                c = platform::Rgb((platform::RedOf(c) + platform::RedOf(tint)) / 2,
                                  (platform::GreenOf(c) + platform::GreenOf(tint)) / 2,
                                  (platform::BlueOf(c) + platform::BlueOf(tint)) / 2);
            }
            // Image rows run top down; counter-clockwise as seen on screen.
            int tx = x, ty = y;
            if (rotation == 90) {
                tx = y;
                ty = w - 1 - x;
            } else if (rotation == 180) {
                tx = w - 1 - x;
                ty = h - 1 - y;
            } else if (rotation == 270) {
                tx = h - 1 - y;
                ty = x;
            }
            out.SetPixel(tx, ty, c);
        }
    }
    return out;
}

}  // namespace view
