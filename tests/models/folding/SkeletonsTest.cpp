#include <gtest/gtest.h>

#include <array>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kLuvenor = "FOLDING Luvenor24 Dno+Wieko Szkielet+Oklejka_01";
const char* const kPastrel = "FOLDING Pastrel Dno+Wieko Szkielet+Oklejka_01";

std::array<double, 4> Pairs(const doc::CVeltranoDoc& d, int layer) {
    const bool liner = layer == 6 || layer == 7, lid = layer == 1 || layer == 7;
    const auto& a = liner ? d.m_aLinerNestData : d.m_aNestData;
    const std::size_t at = 2u + (lid ? 4u : 0u);
    return {a[at], a[at + 1], a[at + 2], a[at + 3]};
}

}  // namespace

// The notches at the wall corners: 10 deep, half the wall below 20; the lid takes its own from A.
TEST(FoldingSkeletons, NotchDepth) {
    Sample s(1.0f, 200, 100, 16, {{'A', 30}});
    s.Run(kLuvenor);
    // Bottom: x0 100, x1 116, g 8; the end wall's tab from x0 + 5 to x1 - g.
    EXPECT_TRUE(s.Layer(0).hasSegment(mf::kKnife, 105, 51, 108, 51));
    EXPECT_TRUE(s.Layer(0).hasSegment(mf::kKnife, 100, 50, 100, 58));
    // Lid: Lp 203.2, Hp 30, g 10: x0 101.6, x1 131.6.
    EXPECT_TRUE(s.Layer(1).hasSegment(mf::kKnife, 106.6, 52.6, 121.6, 52.6, 1e-9));
    for (int layer : {0, 1, 6, 7}) EXPECT_EQ(s.Layer(layer).outlineProblem(), "") << layer;
}

// The lid is larger by the clearance and two thicknesses; the flat size is the lid's outside.
TEST(FoldingSkeletons, LidClearanceAndFlatSize) {
    struct Case {
        const char* name;
        double e;
    };
    for (const Case& c : {Case{kLuvenor, 1.2}, Case{kPastrel, 2}}) {
        SCOPED_TRACE(c.name);
        Sample s(1.0f, 200, 100, 40, {{'A', 50}});
        s.Run(c.name);
        const double Lp = 200 + c.e + 2, Wp = 100 + c.e + 2;
        EXPECT_TRUE(s.Layer(1).hasSegment(mf::kScore, Lp / 2, -Wp / 2, Lp / 2, Wp / 2, 1e-9));
        EXPECT_NEAR(s.p.FoldedLength, 200 + c.e + 4, 1e-9);
        EXPECT_NEAR(s.p.FoldedWidth, 100 + c.e + 4, 1e-9);
        EXPECT_EQ(s.p.FoldedThickness, 51);  // t + A above 2t + H
        EXPECT_EQ(s.p.GluingPoints, 18);
        EXPECT_EQ(s.d.m_nCurrentLayer, 7);
        for (int layer : {0, 1, 6, 7}) {
            EXPECT_EQ(s.Layer(layer).outlineProblem(), "") << layer;
            EXPECT_EQ(doc::NestingOf(s.d, layer).OptimalSet, 1);
        }
    }
}

// The skeleton's pairs turn into columns by each model's own comparison.
TEST(FoldingSkeletons, LayoutThresholds) {
    {
        // Luvenor: Lp + 2t <= 2 Hp + 0.0001: 100 + 2 = 102 with Hp 51 switches, Hp 50.9 not.
        Sample s(1.0f, 100, 60, 51, {{'A', 20}});
        s.Run(kLuvenor);
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(Pairs(s.d, 0), (std::array<double, 4>{101, 202, 111.5, 111.5}));
        Sample low(1.0f, 100, 60, 50.9, {{'A', 20}});
        low.Run(kLuvenor);
        EXPECT_EQ(low.n.AlternateAlongY, 0);
    }
    {
        // Pastrel: 2 Hp >= Lp, the thickness not counted.
        Sample s(1.0f, 100, 60, 50, {{'A', 20}});
        s.Run(kPastrel);
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(Pairs(s.d, 0), (std::array<double, 4>{100, 200, 110, 110}));
    }
    {
        // The cover's columns: 2 x0 + 31 + t <= xc, i.e. H above 15.9 + t (Luvenor, t 1):
        // xc = 50 + 40 + 14.1 + 2.5 = 106.6 >= 132? no: rows.
        Sample s(1.0f, 100, 60, 40, {{'A', 20}});
        s.Run(kLuvenor);
        EXPECT_EQ(s.n.BottomLinerAlternateAlongY, 0);
        Sample tall(1.0f, 40, 60, 40, {{'A', 20}});
        tall.Run(kLuvenor);
        EXPECT_EQ(tall.n.BottomLinerAlternateAlongY, 1);  // 40 + 31 + 1 <= 76.6
    }
}
