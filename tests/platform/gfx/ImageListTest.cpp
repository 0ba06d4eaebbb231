/*
 * Checks how an ImageList cuts a strip into cells, makes the mask colour transparent and derives
 * the hot and disabled looks. Each test builds its list from a fresh Strip() and reads the result
 * through Cell(), or from a canvas after Draw.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/ImageList.h"

namespace platform::gfx {
namespace {

constexpr Color kMask = 0xC0C0C0, kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255);

// Two 3x2 cells: the first red with a mask corner, the second blue.
Image Strip() {
    Image strip(6, 2, 24);
    strip.Fill(kRed);
    for (int y = 0; y < 2; ++y)
        for (int x = 3; x < 6; ++x) strip.SetPixel(x, y, kBlue);
    strip.SetPixel(0, 0, kMask);
    return strip;
}

TEST(ImageList, CellsAreCutAndTheMaskColourIsTransparent) {
    // Six columns at a cell width of 3 make two cells, so 0 and 1 are the valid indexes.
    ImageList list(Strip(), 3);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.CellHeight(), 2);
    const Image first = list.Cell(0);
    EXPECT_EQ(first.GetAlpha(0, 0), 0);
    EXPECT_EQ(first.GetAlpha(1, 0), 255);
    EXPECT_EQ(first.GetPixel(1, 0), kRed);
    EXPECT_EQ(list.Cell(1).GetPixel(0, 0), kBlue);
    EXPECT_THROW(list.Cell(2), InvalidArgError);
    EXPECT_THROW(list.Cell(-1), InvalidArgError);
    EXPECT_THROW(ImageList(Strip(), 0), InvalidArgError);

    ImageCanvas canvas(10, 10, Rgb(0, 255, 0));
    list.Draw(canvas, 0, 4, 4);
    EXPECT_EQ(canvas.GetPixel(4, 4), Rgb(0, 255, 0));  // masked: the background shows
    EXPECT_EQ(canvas.GetPixel(5, 4), kRed);
    // The cell covers columns 4 to 6; column 7 would belong to its neighbour.
    EXPECT_EQ(canvas.GetPixel(7, 4), Rgb(0, 255, 0));
}

TEST(ImageList, HotIsLighterAndDisabledIsGrey) {
    ImageList list(Strip(), 3);
    // Red is already full, so lightening shows in the green channel, which starts at 0.
    const Color hot = list.Cell(0, ImageState::Hot).GetPixel(1, 1);
    EXPECT_EQ(RedOf(hot), 255);
    EXPECT_GT(GreenOf(hot), 0);
    const Image disabled = list.Cell(1, ImageState::Disabled);
    const Color grey = disabled.GetPixel(1, 1);
    EXPECT_EQ(RedOf(grey), GreenOf(grey));
    EXPECT_EQ(GreenOf(grey), BlueOf(grey));
    // The plain average of blue's channels is 85, so 128 or more means lightened as well as
    // greyed.
    EXPECT_GE(RedOf(grey), 128);
    EXPECT_EQ(list.Cell(0, ImageState::Disabled).GetAlpha(0, 0), 0);  // still cut out
}

}  // namespace
}  // namespace platform::gfx
