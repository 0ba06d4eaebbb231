#include "pallet/PalletImages.h"

#include "pallet/ArrangeBoxesDlg.h"
#include "platform/gfx/Image.h"

namespace corvesta {

namespace {

platform::gfx::Image SwapArrow(int height) {
    platform::gfx::Image image(9, height, 24);
    image.Fill(0xE9E9E9);
    constexpr platform::Color kBlack = 0x000000;
    for (int y = 1; y < height - 1; ++y) image.SetPixel(4, y, kBlack);
    // The two heads, four rows each, widening away from the tips.
    for (int row = 0; row < 4; ++row)
        for (int x = 4 - row; x <= 4 + row; ++x) {
            image.SetPixel(x, 1 + row, kBlack);
            image.SetPixel(x, height - 2 - row, kBlack);
        }
    return image;
}

}  // namespace

const platform::gfx::Image* CorvestaImage(int imageId) {
    static const platform::gfx::Image shortArrow = SwapArrow(48);
    static const platform::gfx::Image longArrow = SwapArrow(80);
    if (imageId == packdlg::kSwapArrowShort) return &shortArrow;
    if (imageId == packdlg::kSwapArrowLong) return &longArrow;
    return nullptr;
}

}  // namespace corvesta
