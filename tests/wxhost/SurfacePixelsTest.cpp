#include "wxhost/SurfacePixels.h"

#include <gtest/gtest.h>

#include "platform/gfx/ImageCanvas.h"

namespace wxhost {
namespace {

// The bytes the screen gets are the colours drawn, in R,G,B order, whatever the surface's
// row padding.
TEST(SurfacePixels, CanvasColoursArriveAsRgbBytes) {
    platform::gfx::ImageCanvas canvas(3, 2, 0xFFFFFF);
    canvas.SetPixel(0, 0, platform::Rgb(255, 0, 0));
    canvas.SetPixel(1, 0, platform::Rgb(0, 128, 0));
    canvas.SetPixel(2, 1, platform::Rgb(1, 2, 3));
    std::vector<std::uint8_t> rgb =
        SurfaceToRgb(canvas.Data(), canvas.Width(), canvas.Height(), canvas.Stride());
    ASSERT_EQ(rgb.size(), 3u * 2u * 3u);
    const std::vector<std::uint8_t> want = {255, 0,   0,   0,   128, 0,   255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 1,   2,   3};
    EXPECT_EQ(rgb, want);
}

TEST(SurfacePixels, EmptySurfaceGivesNothing) {
    EXPECT_TRUE(SurfaceToRgb(nullptr, 4, 4, 16).empty());
    std::uint8_t px[4] = {};
    EXPECT_TRUE(SurfaceToRgb(px, 0, 1, 4).empty());
}

}  // namespace
}  // namespace wxhost
