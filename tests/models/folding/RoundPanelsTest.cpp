#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kTube = "FOLDING Druvell Ostrun_Varora_01";

}  // namespace

// L 100, W 80, A 120: r 60, h 33.166, wd 44.721, a1 33.557, a2 48.190 degrees; all to layer 0,
// whatever layer is current.
TEST(FoldingRoundPanels, DiscsMeetTheCreasesAndTabs) {
    Sample s(1.0f, 100, 80, 60, {{'A', 120}, {'B', 15}});
    s.Run(kTube, 3);
    EXPECT_EQ(s.d.m_nCurrentLayer, 3);
    EXPECT_TRUE(s.Layer(3).lines.empty());
    const LayerProbe p = s.Layer(0);
    const double h = std::sqrt(3600.0 - 2500.0), wd = std::sqrt(3600.0 - 1600.0);
    EXPECT_NEAR(h, 33.166, 1e-3);
    EXPECT_NEAR(wd, 44.721, 1e-3);
    const double a1 = std::asin(h / 60) * 180 / M_PI, a2 = std::asin(wd / 60) * 180 / M_PI;
    EXPECT_NEAR(a1, 33.557, 1e-3);
    EXPECT_NEAR(a2, 48.190, 1e-3);
    // B 15: xa 65; X2 115, X3 175, xb 225, X4 276, X5 335.
    EXPECT_TRUE(p.hasArc(mf::kKnife, 65, 0, 60, a1, 90 - a2, 1e-9));
    EXPECT_TRUE(p.hasArc(mf::kKnife, 225, 0, 60, 270 + a2, 360 - a1, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 275, h, 335, h, 1e-9));  // starts t before X4
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 276, -h, 276, h, 1e-9));
    // The second disc's tabs: cuts from y0, crease at y0 + t, edge at W/2 + H.
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 225 - wd, 40, 225 - wd, 100, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 225 - wd, 41, 225 + wd, 41, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 65 - wd, 99, 65 + wd, 99, 1e-9));
    EXPECT_EQ(p.outlineProblem(), "");
    // Layout: rows of pairs turned in columns, 2 wd above H: step 12 from the disc's edge.
    EXPECT_EQ(s.n.PitchX, 335);
    EXPECT_EQ(s.n.AltV1OffsetY, 99 + 100);
    EXPECT_EQ(s.n.AltV2OffsetX, 145 + 225);
    EXPECT_NEAR(s.n.AltV2OffsetY, std::sqrt(3600 - std::pow(145 - 65 - wd, 2)) + 100, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.OptimalSet, 0);  // the generator's start value
    EXPECT_EQ(s.p.FoldedThickness, 1.0);
}

// A diameter the dialog refuses (not above L) draws no disc and nothing that is not finite.
TEST(FoldingRoundPanels, DiameterBelowTheLengthDrawsNoDisc) {
    Sample s(1.0f, 100, 80, 60, {{'A', 90}, {'B', 15}});
    s.Run(kTube);
    const LayerProbe p = s.Layer(0);
    EXPECT_TRUE(p.allFinite());
    EXPECT_TRUE(p.arcs.empty());
}
