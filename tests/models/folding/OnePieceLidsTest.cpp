#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
namespace mp = model_probe;

namespace {

const char* const kEars = "FOLDING Wendal No00898";
const char* const kWindow = "FOLDING Wendal No01281";

}  // namespace

// The window's corner radius by H - A: 20 from 25 on, H - A - 5 from 5 to 25, square corners
// (no arcs, the edges meeting) below 5.
TEST(FoldingOnePieceLids, WindowCornerRadius) {
    struct Case {
        double H, A, R;
    };
    const Case cases[] = {{55, 30, 20}, {80, 30, 20}, {54, 30, 19},
                          {35, 30, 0},  {40, 30, 5},  {33, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("H " + std::to_string(c.H) + " A " + std::to_string(c.A));
        Sample s(0.5f, 200, 150, c.H, {{'A', c.A}});
        s.Run(kWindow);
        const LayerProbe p = s.Layer(0);
        const double t = 0.5, xw = 100 - c.A, yw1 = c.H + c.A, yw2 = c.H + 150 + 2 * t + c.H - c.A;
        ExpectLines(p,
                    {mp::K(-xw + c.R, yw2, xw - c.R, yw2), mp::K(-xw + c.R, yw1, xw - c.R, yw1),
                     mp::K(-xw, yw1 + c.R, -xw, yw2 - c.R), mp::K(xw, yw1 + c.R, xw, yw2 - c.R)},
                    1e-9);
        int corners = 0;
        for (const ArcRec& a : p.arcs)
            if (std::fabs(std::fabs(a.cx) - (xw - c.R)) < 1e-9 && a.r == c.R) ++corners;
        EXPECT_EQ(corners, c.R > 0 ? 4 : 0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(p.asymmetryUnder(true, false), "");
    }
}

// The locking ear: D and T meet at their crossing, the ring starts (ends, on the left) where
// D's line leaves it on the outer side, and the line from the ear's shoulder ends there too;
// both ears mirror each other.
TEST(FoldingOnePieceLids, LockingEarMeetsItsRing) {
    for (double H : {50.0, 30.0, 70.0}) {
        SCOPED_TRACE("H " + std::to_string(H));
        Sample s(0.5f, 200, 150, H);
        s.Run(kEars);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        EXPECT_EQ(p.asymmetryUnder(true, false), "");
        const double t = 0.5, c = 100, y4 = H + 150 + 2 * t + H + 150;
        const double cx = c + 0.55 * H, cy = y4 + 0.45 * H, r = 0.2 * H;
        const ArcRec* ring = nullptr;
        for (const ArcRec& a : p.arcs)
            if (std::fabs(a.cx - cx) < 1e-9 && std::fabs(a.cy - cy) < 1e-9) ring = &a;
        ASSERT_NE(ring, nullptr);
        EXPECT_NEAR(ring->r, r, 1e-12);
        const double ex = cx + r * std::cos(ring->start * M_PI / 180),
                     ey = cy + r * std::sin(ring->start * M_PI / 180);
        // E lies on D's line, right of the ring's centre.
        const double Vx = 0.63 * H, Vy = 0.45 * H + 2 * t;
        EXPECT_NEAR((ex - (c + t)) * Vy - (ey - y4) * Vx, 0, 1e-6);
        EXPECT_GT(ex, cx);
        ExpectLines(p, {mp::K(c + 0.63 * H, y4 + 0.45 * H + 4 * t, ex, ey)}, 1e-6);
        // The ring's other end is where T touches it.
        const double phi = std::atan(Vy / Vx);
        EXPECT_NEAR(ring->end, 180 + phi * 180 / M_PI, 1e-9);
    }
}

// The layout values of both boxes: pairs in rows, arrangement kind 2, the extents recomputed.
TEST(FoldingOnePieceLids, Layout) {
    for (const char* name : {kEars, kWindow}) {
        SCOPED_TRACE(name);
        Sample s(0.5f, 200, 150, 50, {{'A', 30}});
        s.Run(name, 1);
        EXPECT_EQ(s.d.m_nCurrentLayer, 0);
        EXPECT_TRUE(s.Layer(1).lines.empty());
        const LayerProbe p = s.Layer(0);
        ExpectDieBoxOfElements(p);
        const Box die = p.dieBox();
        const bool ears = std::string(name) == kEars;
        const double t = 0.5, xa = 100 + 50, xb = 100 + (ears ? t : 3 * t) + 50;
        const double y5 = 50 + 150 + 2 * t + 50 + 150 + 50;
        EXPECT_NEAR(s.n.PitchX, die.maxX - die.minX, 1e-9);
        EXPECT_NEAR(s.n.PitchY, die.maxY - die.minY, 1e-9);
        EXPECT_NEAR(s.n.AltV1OffsetX, xb + xa, 1e-9);
        EXPECT_NEAR(s.n.AltV1StepX, xb + xa, 1e-9);
        EXPECT_NEAR(s.n.AltV1OffsetY, y5, 1e-9);
        EXPECT_NEAR(s.n.AltV1StepY, die.maxY - die.minY, 1e-9);
        EXPECT_EQ(s.n.AltV2OffsetX, s.n.AltV1OffsetX);
        EXPECT_EQ(s.n.AltV2StepY, s.n.AltV1StepY);
        EXPECT_EQ(s.n.AlternateAlongY, 0);
        EXPECT_EQ(s.n.GapMode, 0);
        EXPECT_EQ(s.n.OptimalSet, 2);
    }
}
