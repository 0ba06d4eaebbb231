#include <gtest/gtest.h>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kFirst = "FOLDING Luvenor24 PremiumBox_01";
const char* const kSecond = "FOLDING Luvenor24 PremiumBox_02";

}  // namespace

// The holes' height above the tray's long score, and their places on the tray and the case.
TEST(FoldingPremiumBoxes, HoleHeights) {
    struct Case {
        double H, A, hy;
    };
    const Case cases[] = {{30, 40, 15}, {40, 40, 17}, {20, 20, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.H) + " " + std::to_string(c.A));
        Sample s(2.0f, 200, 100, c.H, {{'A', c.A}});
        s.Run(kFirst);
        const LayerProbe tray = s.Layer(0);
        EXPECT_EQ(tray.arcCountByKind(mf::kKnife), 2);
        EXPECT_TRUE(tray.hasArc(mf::kKnife, 60, 50 + c.hy, 5, 0, 360));
        EXPECT_TRUE(tray.hasArc(mf::kKnife, -60, 50 + c.hy, 5, 0, 360));
        // The case: Wc = 200 + H + A + 24; the flap's holes from the third hinge.
        const double Wc = 224 + c.H + c.A, u3 = -Wc / 2 + 100 + 8 + c.H + 6.5 + 100 + 9.5;
        EXPECT_TRUE(s.Layer(1).hasArc(mf::kKnife, u3 + c.H - c.hy + 2, 60, 5, 0, 360, 1e-9));
        EXPECT_EQ(s.Layer(1).countByKind(mf::kScore), 3);
    }
}

// The second box: recesses of kind 20 inset by d (A / 2 below 34), which do not widen the case's
// extents; the cover 16 larger on every side.
TEST(FoldingPremiumBoxes, RecessesAndCover) {
    for (double A : {20.0, 40.0}) {
        SCOPED_TRACE(A);
        Sample s(1.5f, 200, 100, 50, {{'A', A}});
        s.Run(kSecond);
        const LayerProbe tray = s.Layer(0), layerCase = s.Layer(1), cover = s.Layer(7);
        EXPECT_EQ(tray.arcs.size(), 0u);
        const double Wc = 200 + 100 + A + 9 + 19, Lc = 208, d = A / 2 < 17 ? A / 2 : 17;
        EXPECT_TRUE(layerCase.hasArc(mf::kDescription, Wc / 2 - d, 60, 5, 0, 360, 1e-9));
        EXPECT_EQ(layerCase.countByKind(mf::kScore), 4);
        EXPECT_NEAR(layerCase.dieBox().maxX, Wc / 2, 1e-9);
        EXPECT_NEAR(cover.dieBox().maxX, Wc / 2 + 16, 1e-9);
        EXPECT_NEAR(cover.dieBox().maxY, Lc / 2 + 16, 1e-9);
        EXPECT_EQ(layerCase.texts.size(), 2u);
        EXPECT_EQ(s.n.LidAltV1StepX, Wc);
        EXPECT_EQ(s.n.LidLinerAltV2StepY, Lc + 32);
        EXPECT_EQ(s.p.LidFoldedWidth, 100 + 3 + 7.5);
        EXPECT_EQ(s.d.m_nCurrentLayer, 7);
    }
}
