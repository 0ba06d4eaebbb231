#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kStrip = "FOLDING Box+Insert_01";
const char* const kFlaps = "FOLDING Box+Insert_02";

}  // namespace

// The classes of the strip box: k by L, c by the single-precision t, w the whole part of
// 0.16 W, rho the whole quarter of the whole part of H - E.
TEST(FoldingInserts, StripBoxClasses) {
    struct Case {
        float t;
        double L, W, H, E;
        double k, c, w, rho;
    };
    const Case cases[] = {
        {0.5f, 60, 150, 50, 30, 6, 3, 24, 5},     {0.5f, 60.1, 150, 50, 30, 7, 3, 24, 5},
        {0.5f, 140, 150, 50, 30, 10, 3, 24, 5},   {0.5f, 140.1, 150, 50, 30, 12, 3, 24, 5},
        {0.7f, 200, 150, 50, 30, 12, 3, 24, 5},   {0.8f, 200, 150, 50, 30, 12, 4, 24, 5},
        {0.5f, 200, 99, 50, 30, 12, 3, 15, 5},    {0.5f, 200, 150, 50, 32.1, 12, 3, 24, 4},
        {0.5f, 200, 150, 50, 46.5, 12, 3, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " L " + std::to_string(c.L) + " W " +
                     std::to_string(c.W) + " E " + std::to_string(c.E));
        const double A = 15, B = (c.W + A) / 2 + 1.5 * c.t;
        Sample s(c.t, c.L, c.W, c.H,
                 {{'A', A}, {'B', B}, {'C', c.L - 20}, {'D', c.W - 20}, {'E', c.E}});
        s.Run(kStrip);
        const LayerProbe p = s.Layer(0);
        const double t = c.t, h = c.H / 2, x1 = c.W - t, x2 = x1 + c.L, x3 = x2 + c.W,
                     x4 = x3 + c.L, x5 = x4 + c.W - 10;
        const double y1 = h + t, y2 = y1 + c.W - t;
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x1 + t / 2, y2 + 3, x1 + c.k, y2 + 3));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x1, h, x1 - c.c, h + c.c));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x3 + c.w, -y1, x4 - c.w, -y1));
        // The rounded corner between the edge from panel 4 and the insert.
        const double beta = std::atan(((c.H - c.E) / 2) / (x5 - x4));
        const double d = c.rho * std::tan((M_PI / 2 - beta) / 2);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x5, -h + c.E, x5, c.E / 2 - d, 1e-9));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x4, h, x5 - c.rho + c.rho * std::sin(beta),
                                 c.E / 2 - d + c.rho * std::cos(beta), 1e-9));
        int rounded = 0;
        for (const ArcRec& a : p.arcs)
            if (std::fabs(a.cx - (x5 - c.rho)) < 1e-9 && a.r == c.rho) ++rounded;
        EXPECT_EQ(rounded, c.rho > 0 ? 1 : 0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(s.p.FoldedLength, x3 - x1);
        EXPECT_EQ(s.p.FoldedThickness, 4 * t);
        EXPECT_EQ(s.p.GluingPoints, 4);
    }
}

// The layout values of the strip box and the arc of the rounded corner in layer 0 also when
// another layer is current.
TEST(FoldingInserts, StripBoxLayoutAndLayer) {
    Sample s(0.5f, 200, 150, 50, {{'A', 15}, {'B', 83.25}, {'C', 180}, {'D', 130}, {'E', 30}});
    s.Run(kStrip, 1);
    EXPECT_TRUE(s.Layer(1).arcs.empty());
    const double t = 0.5, h = 25, x3 = 2 * 150 - t + 200,
                 x10 = x3 + 200 + 140 + 190 + 130 + 180 + 130 + 13;
    const double yA = h + 150 + 15, yA2 = yA - 0.5, yI = -h + 1, yQ = -h - 1.5;
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.outlineProblem(), "");
    EXPECT_NEAR(s.n.PitchY, std::max(yA - yQ, 2 * (h + 83.25)), 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetX, x10, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetY, yA - h + 30, 1e-9);
    EXPECT_NEAR(s.n.AltV1StepY, yA2 - yI, 1e-9);
    EXPECT_NEAR(s.n.AltV2OffsetX, x3 + p.dieBox().maxX - t, 1e-9);
    EXPECT_NEAR(s.n.AltV2OffsetY, 30, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.GapMode, 1);
}

// The fold depth n of the insert flaps, the cut-outs on panels 1 and 3 alone, c by t. A hole
// no wider at the second crease than the tab's strip (W / 8 each side) lies within the tab and
// has no arcs.
TEST(FoldingInserts, FlapBoxFoldDepthAndCutOuts) {
    struct Case {
        float t;
        double L, D, n, c;
        int arcs;  // on each panel
    };
    const Case cases[] = {
        {0.5f, 90, 60, 22, 3, 2},  // the whole part of L/4
        {0.5f, 90, 30, 35, 3, 0},  // (L - D)/2 + 5; half width 11.18 at the crease
        {0.7f, 200, 50, 80, 3, 2},
        {0.8f, 200, 50, 80, 4, 2},
    };
    const double W = 100, H = 50, A = 15, C = 15, E = 25, F = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " L " + std::to_string(c.L) + " D " +
                     std::to_string(c.D));
        Sample s(c.t, c.L, W, H,
                 {{'A', A}, {'B', (W + C) / 2}, {'C', C}, {'D', c.D}, {'E', E}, {'F', F}});
        s.Run(kFlaps);
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.allFinite());
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(p.soundnessProblem(), "");
        const double t = c.t, h = H / 2, x1 = A + W, x2 = x1 + c.L, x3 = x2 + W;
        const double ya = -h - c.n, yb = ya - E, yc = yb - c.n;
        EXPECT_TRUE(p.hasSegment(mf::kCrease, c.c + A, ya, x1 - t - c.c, ya));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x3 - c.c, ya, x2 + t + c.c, ya));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, A, -h, c.c + A, -h - c.c));
        // Two arcs of diameter D for each cut-out, centred on panels 1 and 3.
        int onPanel1 = 0, onPanel3 = 0, others = 0;
        for (const ArcRec& a : p.arcs) {
            if (std::fabs(a.r - c.D / 2) > 1e-9 || std::fabs(a.cy - (c.L / 2 + yc)) > 1e-9)
                continue;
            if (std::fabs(a.cx - (A + W / 2)) < 1e-9)
                ++onPanel1;
            else if (std::fabs(a.cx - (x2 + W / 2)) < 1e-9)
                ++onPanel3;
            else
                ++others;
        }
        EXPECT_EQ(onPanel1, c.arcs);
        EXPECT_EQ(onPanel3, c.arcs);
        EXPECT_EQ(others, 0);
        EXPECT_EQ(s.p.FoldedLength, x3 - x1);
        EXPECT_EQ(s.p.FoldedThickness, 7 * t);
        EXPECT_EQ(s.p.GluingPoints, 3);
    }
}

// Steps 3 and 11 stay as the previous model left them.
TEST(FoldingInserts, FlapBoxLayout) {
    Sample s(0.5f, 200, 150, 50,
             {{'A', 15}, {'B', 82.5}, {'C', 15}, {'D', 50}, {'E', 25}, {'F', 10}});
    s.n.AltV1StepX = 123;
    s.n.AltV2StepX = 456;
    s.Run(kFlaps);
    const double t = 0.5, h = 25, x2 = 15 + 150 + 200, x3 = x2 + 150;
    const double yC = h + t + 150 - t + 15, yC2 = yC - 0.5, yB = h + 82.5;
    const double yd = -h - 80 - 25 - 80 - 10;
    EXPECT_EQ(s.n.AltV1StepX, 123);
    EXPECT_EQ(s.n.AltV2StepX, 456);
    EXPECT_NEAR(s.n.PitchY, std::max(yC + h, yB - yd), 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetX, 2 * x2, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetY, yC + yB, 1e-9);
    EXPECT_NEAR(s.n.AltV1StepY, yC2 - yd, 1e-9);
    EXPECT_NEAR(s.n.AltV2OffsetX, x2 + x3, 1e-9);
    EXPECT_NEAR(s.n.AltV2OffsetY, std::max(yC + h, 2 * yB), 1e-9);
    EXPECT_NEAR(s.n.AltV2StepY, std::max(yC2 + h, -2 * yd), 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.GapMode, 0);
    EXPECT_NEAR(s.p.FoldedWidth, yC2 + s.Layer(0).dieBox().maxY, 1e-9);
}
