#include <gtest/gtest.h>

#include <array>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kWindows = "FOLDING Inlay_01";
const char* const kHoles = "FOLDING Inlay_02";

}  // namespace

// The window's flaps: r = min(H, A/2, B/2); the middle cut follows the longer side. The flaps
// along A end a board short of the corners, cut from the panel there, clear of the flaps along B.
TEST(FoldingInlays, WindowCuts) {
    struct Case {
        double A, B, H;
        int knives;  // per window, beyond the rim's 12 and the four short cuts at the corners
        bool vertical, horizontal;
    };
    const Case cases[] = {
        {40, 40, 30, 4, false, false},  // square, deep rim: the diagonals meet in the middle
        {40, 60, 30, 5, true, false},   // A < B: the vertical middle cut
        {60, 40, 30, 5, false, true},   // A > B: the horizontal one
        {40, 60, 10, 8, false, false},  // a low rim: the inner rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.A) + " x " + std::to_string(c.B) + " H " +
                     std::to_string(c.H));
        // One window in the middle of a 200 x 150 panel.
        Sample s(0.5f, 200, 150, c.H, {{'A', c.A}, {'B', c.B}}, {{'A', 1}, {'B', 1}});
        s.Run(kWindows);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.countByKind(mf::kKnife), 12 + 4 + c.knives);
        const double r = std::min({c.H, c.A / 2, c.B / 2}), t = 0.5;
        const double x0 = -c.A / 2, y0 = -c.B / 2;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x0, y0, x0 + t, y0));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x0 + t, y0, x0 + c.A - t, y0));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x0, y0, x0, y0 + c.B));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x0 + t, y0, x0 + r, y0 + r));
        EXPECT_EQ(p.hasSegment(mf::kKnife, 0, y0 + r, 0, y0 + c.B - r), c.vertical);
        EXPECT_EQ(p.hasSegment(mf::kKnife, x0 + r, 0, x0 + c.A - r, 0), c.horizontal);
        EXPECT_EQ(p.countByKind(mf::kCrease), 8);
    }
}

TEST(FoldingInlays, HolesInEqualCells) {
    Sample s(0.5f, 200, 150, 20, {{'A', 30}}, {{'A', 4}, {'B', 3}});
    s.Run(kHoles);
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.arcCountByKind(mf::kKnife), 12);
    EXPECT_TRUE(p.hasArc(mf::kKnife, -75, -50, 15, 0, 360));
    EXPECT_TRUE(p.hasArc(mf::kKnife, 75, 50, 15, 0, 360));
    EXPECT_EQ(s.p.FoldedLength, 240);
    EXPECT_EQ(s.p.FoldedWidth, 190);
    EXPECT_EQ(s.p.FoldedThickness, 0.5);
}

// Counts below 1: the panel and rim alone.
TEST(FoldingInlays, NoCellsForCountsBelowOne) {
    for (const char* name : {kWindows, kHoles})
        for (int n : {0, -2}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(n));
            Sample s(0.5f, 200, 150, 20, {{'A', 30}, {'B', 30}}, {{'A', n}, {'B', 2}});
            s.Run(name);
            const LayerProbe p = s.Layer(0);
            EXPECT_EQ(p.lines.size(), 16u);
            EXPECT_TRUE(p.arcs.empty());
            EXPECT_TRUE(p.allFinite());
        }
}

// The layout values switch to columns when the rim is half as high as the panel is long.
TEST(FoldingInlays, LayoutSwitchesAtTwiceTheRim) {
    struct Case {
        double H;
        std::array<double, 4> pairs;
        int direction;
    };
    // L 100, W 60: xH = 50 + H, yH = 30 + H.
    const Case cases[] = {{49.5, {149.5, 149.5, 60, 159}, 0}, {50, {100, 200, 110, 110}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        Sample s(0.5f, 100, 60, c.H, {{'A', 20}}, {{'A', 1}, {'B', 1}});
        s.Run(kHoles);
        EXPECT_EQ(s.n.PitchX, 100 + 2 * c.H);
        const std::array<double, 4> got = {s.n.AltV1OffsetX, s.n.AltV1StepX, s.n.AltV1OffsetY,
                                           s.n.AltV1StepY};
        EXPECT_EQ(got, c.pairs);
        EXPECT_EQ(s.n.AltV2StepY, c.pairs[3]);
        EXPECT_EQ(s.n.AlternateAlongY, c.direction);
        EXPECT_EQ(s.n.OptimalSet, 1);
    }
}
