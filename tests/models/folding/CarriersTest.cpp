#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kRound = "FOLDING Carrier_01";
const char* const kLock = "FOLDING Carrier_02";

Sample Carrier(float t, double L, double W, double H) {
    return Sample(
        t, L, W, H,
        {{'A', 15}, {'B', 50}, {'C', 20}, {'E', 50}, {'I', 4}, {'J', 5}, {'K', 10}, {'N', 18}});
}

}  // namespace

// Only the exact names draw a carrier.
TEST(FoldingCarriers, NamesMustBeEqual) {
    for (const char* name : {"FOLDING Carrier_01 copy", "FOLDING Carrier_02x"}) {
        SCOPED_TRACE(name);
        Sample s = Carrier(0.5f, 200, 150, 50);
        s.Run(name);
        EXPECT_TRUE(s.Layer(0).lines.empty());
    }
}

// The gable's arch radius R by L and W, the slot width by t; two passes of the upper half.
TEST(FoldingCarriers, GableClasses) {
    struct Case {
        float t;
        double L, W, R, sw;
    };
    const Case cases[] = {
        {0.5f, 80, 60, 10, 3},   {0.5f, 80.1, 60, 15, 3},   {0.5f, 250, 200, 20, 3},
        {1.0f, 200, 150, 15, 3}, {1.2f, 200, 150, 15, 3.6},  // 3 t of the single-precision t
    };
    for (const char* name : {kRound, kLock})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " L " + std::to_string(c.L) + " W " +
                         std::to_string(c.W) + " t " + std::to_string(c.t));
            Sample s = Carrier(c.t, c.L, c.W, 50);
            s.Run(name);
            const LayerProbe p = s.Layer(0);
            EXPECT_EQ(p.outlineProblem(), "");
            const double h = 25, A = 15, t = c.t;
            const double y5 = (c.W / 4) / std::cos(M_PI / 6) + h;
            const double y6 = y5 + 37.5 / std::cos(M_PI / 6);
            int arches = 0;
            for (const ArcRec& a : p.arcs)
                if (std::fabs(a.cy - y6) < 1e-9 && std::fabs(a.r - c.R) < 1e-9) ++arches;
            EXPECT_EQ(arches, 2);  // above panels 2 and 4, no third pass
            const double xw = A + c.L + c.W / 2;
            // The slot's knives run two boards past the handle at either end, clear of the
            // gable's board as the handles' hooks pass it.
            const double s5 = y5 - 2 * t, s6 = y6 + 2 * t;
            EXPECT_TRUE(p.hasSegment(mf::kKnife, xw - c.sw / 2, s5, xw + c.sw / 2, s5, 1e-5));
            const double xw2 = xw + c.L + c.W;
            EXPECT_TRUE(p.hasSegment(mf::kKnife, xw2 - c.sw / 2, s6, xw2 + c.sw / 2, s6, 1e-5));
            EXPECT_TRUE(p.hasSegment(mf::kKnife, xw2 - c.sw / 2, s5, xw2 - c.sw / 2, s6, 1e-5));
            EXPECT_TRUE(
                p.hasSegment(mf::kCrease, A + c.L + c.W + c.L + t, h, A + 2 * (c.L + c.W) - t, h));
        }
}

// The depth of Carrier_01's bottom flaps on panels 2 and 4 is limited to L/2 - 1.
TEST(FoldingCarriers, RoundBottomDepth) {
    struct Case {
        double L, yb;  // yb below yl
    };
    const double W = 150, N = 18;
    const Case cases[] = {{200, W / 2 + N}, {150, 74}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        Sample s = Carrier(0.5f, c.L, W, 50);
        s.Run(kRound);
        const double yl = -25.5, x1 = 15 + c.L, x4 = x1 + W + c.L + W;
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x1 + 0.5, yl, x1 + 0.5, yl - c.yb));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x4 - 0.5, yl, x4 - 0.5, yl - c.yb));
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(s.p.GluingPoints, 1);
        EXPECT_EQ(s.p.FoldedThickness, 1.5);
    }
}

// Carrier_02 draws the lines from the L panels' middles only when L > W; its perforations.
TEST(FoldingCarriers, LockBottomMiddleLines) {
    for (double L : {200.0, 150.0, 120.0}) {
        SCOPED_TRACE(L);
        const double W = 150, A = 15, yl = -25.5, x1 = A + L;
        Sample s = Carrier(0.5f, L, W, 50);
        s.Run(kLock);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.hasSegment(mf::kKnife, (x1 + A) / 2, yl - W / 2, x1 - W / 2, yl - W / 2),
                  L > W);
        EXPECT_EQ(p.countByKind(mf::kPerforation), 2);
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, x1 - 4.25, yl - 4.25, x1 - W / 2, yl - W / 2));
        EXPECT_EQ(s.p.GluingPoints, 3);
        EXPECT_NEAR(s.p.FoldedWidth, p.dieBox().maxY - yl, 1e-9);
    }
}

// A lock-bottom carrier lower than its glue flap's chamfer and taper (H 20 on a 20 mm flap,
// which the dialog takes): they meet where they cross, and the outline closes without crossing.
TEST(FoldingCarriers, LowGlueFlapEndsWhereChamferMeetsTaper) {
    for (const double H : {20.0, 24.0}) {
        SCOPED_TRACE(H);
        Sample s = Carrier(0.5f, 371, 210, H);
        mf::ParamField(s.p, 'A') = 20;
        s.Run(kLock);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.soundnessProblem(), "");
        EXPECT_EQ(p.outlineProblem(), "");
        const double h = H / 2, yl = -h - 0.5, g = 20 * 0.2679492;
        const double x = (yl + 20 - h + g) / (1 + g / 20);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 20.5, yl - 0.5, x, yl + 20 - x, 1e-9));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x, yl + 20 - x, 20, h, 1e-9));
    }
}
