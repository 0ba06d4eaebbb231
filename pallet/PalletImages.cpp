#include "pallet/PalletImages.h"

#include <algorithm>
#include <vector>

#include "pallet/ArrangeBoxesDlg.h"
#include "pallet/CorvestaAboutDlg.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/ImageCanvas.h"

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

// The maker's logo of the About box: eight kraft cartons stacked two by two by two on a
// wooden pallet, drawn in the program's own isometric projection, outlined in dark brown.
platform::gfx::Image Logo() {
    namespace gfx = platform::gfx;
    constexpr int kW = 125, kH = 82;
    gfx::ImageCanvas c(kW, kH, 0xFFFFFF);
    struct Solid {
        double x, y, z, dx, dy, dz;
        platform::Color front, side, top;
    };
    const platform::Color wood = platform::Rgb(192, 180, 156),
                          woodSide = platform::Rgb(128, 120, 104),
                          woodTop = platform::Rgb(255, 240, 208);
    const platform::Color kraft = platform::Rgb(200, 155, 94),
                          kraftSide = platform::Rgb(150, 108, 58),
                          kraftTop = platform::Rgb(232, 196, 140);
    std::vector<Solid> solids;
    // The pallet: three runners under a deck.
    for (double y : {70.0, 35.0, 0.0})
        solids.push_back({0, y, 0, 120, 10, 8, wood, woodSide, woodTop});
    solids.push_back({0, 0, 8, 120, 80, 6, wood, woodSide, woodTop});
    // The cartons, far ones first and lower ones before the ones above them.
    for (double x : {60.0, 0.0})
        for (double y : {40.0, 0.0})
            for (double z : {14.0, 44.0})
                solids.push_back({x, y, z, 60, 40, 30, kraft, kraftSide, kraftTop});
    const double s = 0.45, ox = 62 - 0.75 * (120 - 80) / 2 * s, oy = 76;
    auto at = [&](double x, double y, double z) {
        return platform::IPoint{static_cast<int>(ox + 0.75 * (x - y) * s + 0.5),
                                static_cast<int>(oy - (z + 0.433 * (x + y)) * s + 0.5)};
    };
    c.SelectPen({gfx::PenStyle::Solid, 1, platform::Rgb(90, 58, 24)});
    auto face = [&](platform::Color fill, std::initializer_list<platform::IPoint> pts) {
        c.SelectBrush({gfx::Brush::Kind::Solid, fill});
        const std::vector<platform::IPoint> v(pts);
        c.Polygon(v);
    };
    for (const Solid& b : solids) {
        const double X = b.x + b.dx, Y = b.y + b.dy, Z = b.z + b.dz;
        face(b.front, {at(b.x, b.y, b.z), at(X, b.y, b.z), at(X, b.y, Z), at(b.x, b.y, Z)});
        face(b.side, {at(b.x, b.y, b.z), at(b.x, Y, b.z), at(b.x, Y, Z), at(b.x, b.y, Z)});
        face(b.top, {at(b.x, b.y, Z), at(X, b.y, Z), at(X, Y, Z), at(b.x, Y, Z)});
    }
    return c.ToImage();
}

}  // namespace

const platform::gfx::Image* CorvestaImage(int imageId) {
    static const platform::gfx::Image shortArrow = SwapArrow(48);
    static const platform::gfx::Image longArrow = SwapArrow(80);
    if (imageId == packdlg::kSwapArrowShort) return &shortArrow;
    if (imageId == packdlg::kSwapArrowLong) return &longArrow;
    if (imageId == aboutdlg::kLogoImage) {
        static const platform::gfx::Image logo = Logo();
        return &logo;
    }
    return nullptr;
}

}  // namespace corvesta
