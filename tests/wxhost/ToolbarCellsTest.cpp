#include "wxhost/ToolbarCells.h"

#include <gtest/gtest.h>

namespace wxhost {
namespace {

namespace gfx = platform::gfx;

constexpr platform::Color kMask = 0xC0C0C0;

// Three 4 x 4 cells: the first blank but for one pixel, the second red, the third green.
gfx::Image Strip() {
    gfx::Image strip(12, 4);
    strip.Fill(kMask);
    strip.SetPixel(1, 2, platform::Rgb(0, 0, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            strip.SetPixel(4 + x, y, platform::Rgb(200, 0, 0));
            strip.SetPixel(8 + x, y, platform::Rgb(0, 150, 0));
        }
    return strip;
}

// A button shows the cell its image index names, the mask cut out, greyed when disabled.
TEST(ToolbarCells, ButtonGetsItsCellOfTheBarsBitmap) {
    const gfx::Image strip = Strip();
    const gfx::Image first = ToolbarCell(&strip, 0, 4, 4, gfx::ImageState::Normal);
    ASSERT_EQ(first.Width(), 4);
    EXPECT_TRUE(first.HasAlpha());
    EXPECT_EQ(first.GetAlpha(0, 0), 0);
    EXPECT_EQ(first.GetAlpha(1, 2), 255);
    EXPECT_EQ(first.GetPixel(1, 2), platform::Rgb(0, 0, 255));
    EXPECT_EQ(ToolbarCell(&strip, 2, 4, 4, gfx::ImageState::Normal).GetPixel(3, 3),
              platform::Rgb(0, 150, 0));
    const gfx::Image off = ToolbarCell(&strip, 1, 4, 4, gfx::ImageState::Disabled);
    const platform::Color grey = off.GetPixel(0, 0);
    EXPECT_EQ(platform::RedOf(grey), platform::GreenOf(grey));
    EXPECT_EQ(platform::GreenOf(grey), platform::BlueOf(grey));
}

// Anything that does not fit leaves the button to its placeholder rather than showing a
// neighbour's picture or a piece of one.
TEST(ToolbarCells, NothingWhenTheBitmapDoesNotFit) {
    const gfx::Image strip = Strip();
    EXPECT_TRUE(ToolbarCell(nullptr, 0, 4, 4, gfx::ImageState::Normal).IsEmpty());
    EXPECT_TRUE(ToolbarCell(&strip, 3, 4, 4, gfx::ImageState::Normal).IsEmpty());
    EXPECT_TRUE(ToolbarCell(&strip, -1, 4, 4, gfx::ImageState::Normal).IsEmpty());
    EXPECT_TRUE(ToolbarCell(&strip, 0, 4, 5, gfx::ImageState::Normal).IsEmpty());
    EXPECT_TRUE(ToolbarCell(&strip, 0, 0, 4, gfx::ImageState::Normal).IsEmpty());
    const gfx::Image empty;
    EXPECT_TRUE(ToolbarCell(&empty, 0, 4, 4, gfx::ImageState::Normal).IsEmpty());
}

}  // namespace
}  // namespace wxhost
