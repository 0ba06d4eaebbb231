// Thin lines and arcs on an image surface visit only the steps on the surface; the pixels must
// be those of stepping the whole figure one pixel at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/gfx/ImageCanvas.h"

namespace platform::gfx {
namespace {

constexpr int kW = 61, kH = 47;

// The plain stepping: every pixel of the figure, plotted when on the surface; a dotted pen
// plots every other step along the whole figure.
struct Plain {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, 0);
    unsigned phase = 0;
    bool dotted = false;

    void Line(IPoint a, IPoint b) {
        std::int64_t x0 = a.x, y0 = a.y;
        const std::int64_t x1 = b.x, y1 = b.y;
        const std::int64_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        std::int64_t err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            if (!(dotted && (phase++ & 1u) != 0) && x0 >= 0 && y0 >= 0 && x0 < kW && y0 < kH)
                pixels[static_cast<std::size_t>(y0 * kW + x0)] = 1;
            const std::int64_t e2 = 2 * err;
            if (e2 >= dy) err += dy, x0 += sx;
            if (e2 <= dx) err += dx, y0 += sy;
        }
    }
};

std::vector<std::uint32_t> Ink(const ImageCanvas& c) {
    std::vector<std::uint32_t> out(kW * kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            out[static_cast<std::size_t>(y * kW + x)] = c.GetPixel(x, y) != 0 ? 1 : 0;
    return out;
}

struct Lcg {
    std::uint64_t s = 88172645463325252ull;
    int Next(int lo, int hi) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return lo + static_cast<int>((s >> 33) % static_cast<std::uint64_t>(hi - lo + 1));
    }
};

TEST(ClippedLines, PolylinesMatchThePlainSteppingOnAndOffTheSurface) {
    Lcg rng;
    // Ends near the surface, far beyond it, and at the far limits a painter hands out.
    const int spans[][2] = {{-5, 70}, {-300, 400}, {-100000, 100000}, {-1073741823, 1073741823}};
    for (int round = 0; round < 400; ++round) {
        const bool dotted = round % 2 == 1;
        const auto& span = spans[round % 4];
        std::vector<IPoint> points;
        for (int i = 0; i < 4; ++i) {
            IPoint p{rng.Next(span[0], span[1]), rng.Next(span[0], span[1])};
            // Now and then an end on the surface, so the long lines cross it.
            if (i == 1 && round % 3 == 0) p = {rng.Next(0, kW - 1), rng.Next(0, kH - 1)};
            points.push_back(p);
        }
        ImageCanvas canvas(kW, kH, 0);
        canvas.SelectPen({dotted ? PenStyle::Dot : PenStyle::Solid, 1, 0xFFFFFF});
        Plain plain;
        plain.dotted = dotted;
        canvas.MoveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i) {
            canvas.LineTo(points[i].x, points[i].y);
            // The plain stepping of a line as long as the far ones would take minutes: those
            // are checked through the nearer ones and the shape of the steps.
            if (round % 4 == 3) continue;
            plain.phase = 0;  // each LineTo is a figure of its own
            plain.Line(points[i - 1], points[i]);
        }
        if (round % 4 == 3) continue;
        ASSERT_EQ(Ink(canvas), plain.pixels) << "round " << round;
    }
}

TEST(ClippedLines, DottedRhythmRunsOnAcrossTheClosedOutlineOfAPolygon) {
    const IPoint outline[] = {{-40, -30}, {100, 10}, {30, 90}, {-7, 20}};
    ImageCanvas canvas(kW, kH, 0);
    canvas.SelectPen({PenStyle::Dot, 1, 0xFFFFFF});
    canvas.SelectBrush({Brush::Kind::Null, 0});
    canvas.Polygon(outline);
    Plain plain;
    plain.dotted = true;
    for (int i = 0; i < 4; ++i) plain.Line(outline[i], outline[(i + 1) % 4]);
    EXPECT_EQ(Ink(canvas), plain.pixels);
}

TEST(ClippedLines, LongLinesThroughTheSurfaceLandOnTheTrueLine) {
    // Too long to step plainly in a test: every plotted pixel lies within half a pixel of the
    // true line across the minor axis, one on each row or column the line crosses.
    const struct {
        IPoint a, b;
        int count;  // pixels on the surface
    } cases[] = {
        {{-1000000000, -700000000}, {1000000000, 700000047}, 33},  // leaves through the bottom
        {{30, -1073741823}, {31, 1073741823}, kH},
        {{1073741823, 20}, {-1073741823, 24}, kW},
    };
    for (const auto& c : cases) {
        ImageCanvas canvas(kW, kH, 0);
        canvas.SelectPen({PenStyle::Solid, 1, 0xFFFFFF});
        canvas.MoveTo(c.a.x, c.a.y);
        canvas.LineTo(c.b.x, c.b.y);
        const double dx = double(c.b.x) - c.a.x, dy = double(c.b.y) - c.a.y;
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        int count = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (canvas.GetPixel(x, y) == 0) continue;
                ++count;
                const double off =
                    xMajor ? c.a.y + dy * (x - c.a.x) / dx - y : c.a.x + dx * (y - c.a.y) / dy - x;
                EXPECT_LE(std::abs(off), 0.5 + 1e-6) << x << "," << y;
            }
        EXPECT_EQ(count, c.count);
    }
}

TEST(ClippedArcs, HugeArcsThroughTheSurfaceMatchThePlainStepping) {
    // The arc's points as the canvas takes them: one a pixel of arc length, at most 20000.
    auto plainArc = [](Plain& plain, IPoint from, int cx, int cy, int r, double start,
                       double sweep) {
        const double a0 = start * std::numbers::pi / 180.0, s = sweep * std::numbers::pi / 180.0;
        const int n = std::clamp(static_cast<int>(std::ceil(std::abs(s) * r)), 1, 20000);
        IPoint last = from;
        for (int i = 0; i <= n; ++i) {
            const double a = a0 + s * i / n;
            const IPoint p{static_cast<int>(std::lround(cx + r * std::cos(a))),
                           static_cast<int>(std::lround(cy - r * std::sin(a)))};
            plain.Line(last, p);
            last = p;
        }
    };
    const struct {
        int cx, cy, r;
        double start, sweep;
    } cases[] = {
        {30, 100030, 100000, 80, 20},    // crosses the top of the circle through the surface
        {30, 100030, 100000, 100, -20},  // the same, clockwise
        {-2000, 20, 2030, 350, 20},      // through the right-hand side
        {30, 20, 5000, 0, 360},          // the surface inside the circle: nothing
        {30, 20, 25, 10, 300},           // small, partly off the surface
        {300000, 300000, 424264, 130, 10},
        {30, 20, 0, 0, 360},  // no radius: one chord of no length
        {-3, 40, 1, 90, 360},
    };
    for (const auto& c : cases)
        for (const PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
            ImageCanvas canvas(kW, kH, 0);
            canvas.SelectPen({style, 1, 0xFFFFFF});
            canvas.MoveTo(-50, -60);
            canvas.AngleArc(c.cx, c.cy, c.r, c.start, c.sweep);
            Plain plain;
            plain.dotted = style == PenStyle::Dot;
            plainArc(plain, {-50, -60}, c.cx, c.cy, c.r, c.start, c.sweep);
            EXPECT_EQ(Ink(canvas), plain.pixels) << c.cx << "," << c.cy << " r " << c.r;
        }
}

}  // namespace
}  // namespace platform::gfx
