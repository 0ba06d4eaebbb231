#include "view3d/FlatFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/Surfaces.h"

namespace view3d {
namespace {

using platform::IPoint;
namespace gfx = platform::gfx;

constexpr int kWidth = 64, kHeight = 48;
constexpr platform::Color kGround = 0x336699, kPaint = 0xFF8000;

// The polygon filled by cairo (the canvas's own Polygon) and by FlatFill on the same ground:
// whether FlatFill drew, and where it did, whether every pixel is cairo's.
struct Compared {
    bool drawn = false;
    int differing = 0;
};
Compared Compare(FlatFill& fill, const std::vector<IPoint>& polygon) {
    gfx::ImageCanvas cairo(kWidth, kHeight, kGround), own(kWidth, kHeight, kGround);
    cairo.SelectPen({gfx::PenStyle::Null, 1, kPaint});
    cairo.SelectBrush({gfx::Brush::Kind::Solid, kPaint});
    cairo.Polygon(polygon);
    Compared c;
    c.drawn = fill.Fill(own.PixelsToWrite(), own.Stride() / 4, kWidth, kHeight, polygon,
                        gfx::NativePixel(kPaint));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) c.differing += cairo.GetPixel(x, y) != own.GetPixel(x, y);
    return c;
}

// Random polygons of each kind the 3-D window fills, corners up to a surface beyond its edges:
// every one drawn as cairo draws it, pixel for pixel.
TEST(FlatFillTest, FillsEveryPixelCairoFillsAndNoOther) {
    std::mt19937 rng(83);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    struct Kind {
        const char* name;
        std::vector<IPoint> (*make)(decltype(any)&);
    };
    const Kind kinds[] = {
        // A wall: a board's edge and the same edge a thickness away.
        {"wall",
         [](decltype(any)& r) {
             const IPoint a{r(-20, 80), r(-20, 70)}, b{a.x + r(-12, 12), a.y + r(-12, 12)};
             const IPoint o{r(-3, 3), r(-3, 3)};
             return std::vector<IPoint>{a, b, {b.x + o.x, b.y + o.y}, {a.x + o.x, a.y + o.y}};
         }},
        // A face: simple, often concave, its corners round a middle.
        {"face",
         [](decltype(any)& r) {
             const double cx = r(-20, 80), cy = r(-20, 70);
             std::vector<double> turns;
             for (int i = r(3, 24); i > 0; --i) turns.push_back(r(0, 9999) / 10000.0);
             std::sort(turns.begin(), turns.end());
             std::vector<IPoint> p;
             for (double t : turns) {
                 const double radius = r(1, 40);
                 p.push_back({static_cast<int>(
                                  std::lround(cx + radius * std::cos(2 * std::numbers::pi * t))),
                              static_cast<int>(
                                  std::lround(cy + radius * std::sin(2 * std::numbers::pi * t)))});
             }
             return p;
         }},
        // A face with a hole: the outline, a bridge to the hole and back (the keyhole).
        {"hole",
         [](decltype(any)& r) {
             const int x = r(-20, 60), y = r(-20, 40), w = r(5, 40), h = r(5, 40);
             const int hx = x + r(1, w - 2), hy = y + r(1, h - 2);
             const int hw = r(1, std::max(1, x + w - hx - 1)),
                       hh = r(1, std::max(1, y + h - hy - 1));
             return std::vector<IPoint>{
                 {x, y},        {x + w, y},         {x + w, y + h}, {x, y + h}, {x, y}, {hx, hy},
                 {hx, hy + hh}, {hx + hw, hy + hh}, {hx + hw, hy},  {hx, hy},   {x, y}};
         }},
    };
    FlatFill fill;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        int drawn = 0;
        for (int i = 0; i < 3000; ++i) {
            const std::vector<IPoint> polygon = kind.make(any);
            const Compared c = Compare(fill, polygon);
            drawn += c.drawn;
            if (c.drawn && c.differing) {
                ADD_FAILURE() << c.differing << " pixels differ, polygon " << i;
                break;
            }
        }
        EXPECT_GT(drawn, 2900);  // left to cairo only where edges cross
    }
}

TEST(FlatFillTest, LeavesCrossingEdgesAndFarCornersToCairo) {
    FlatFill fill;
    // A bow tie: its two long edges cross between rows.
    EXPECT_FALSE(Compare(fill, {{2, 2}, {40, 30}, {40, 2}, {2, 30}}).drawn);
    EXPECT_FALSE(Compare(fill, {{0, 0}, {5000000, 10}, {0, 20}}).drawn);
    // Fewer than three corners fill nothing, as with cairo.
    const Compared two = Compare(fill, {{1, 1}, {30, 30}});
    EXPECT_TRUE(two.drawn);
    EXPECT_EQ(two.differing, 0);
}

}  // namespace
}  // namespace view3d
