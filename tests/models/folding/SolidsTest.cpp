#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

constexpr double kPi = std::numbers::pi;

double Sweep(const ArcRec& a) {
    const double s = std::fmod(a.end - a.start, 360.0);
    return s <= 0.0 ? s + 360.0 : s;
}

double ArcLength(const ArcRec& a) {
    return a.r * Sweep(a) * kPi / 180.0;
}

// The crease arcs of a layer, in drawing order.
std::vector<ArcRec> Creases(const LayerProbe& probe) {
    std::vector<ArcRec> out;
    for (const ArcRec& a : probe.arcs)
        if (a.kind == mf::kCrease) out.push_back(a);
    return out;
}

LayerProbe Draw(const char* name, double L, double W, double H, int n, double a = 5) {
    Sample s(0.5f, L, W, H, {{'A', a}}, {{'A', n}});
    s.Run(name, 3);
    EXPECT_EQ(s.d.m_nCurrentLayer, 0);
    return s.Layer(0);
}

}  // namespace

// The developed surfaces close: each sector's arcs are as long as the circles they are glued
// to, the cylinder's wall as long as its circumference and its petals' ends together as long
// as the disc's edge; every ring has two lines per tooth.
TEST(FoldingSolids, DevelopmentsClose) {
    {
        SCOPED_TRACE("cone L 60 H 80: slant 100, sector 216 degrees");
        const LayerProbe p = Draw("FOLDING Solid_Cone", 60, 0, 80, 16);
        const auto arcs = Creases(p);
        ASSERT_EQ(arcs.size(), 2u);
        EXPECT_TRUE(p.hasArc(mf::kCrease, 0, 0, 60, 0, 360));
        EXPECT_TRUE(p.hasArc(mf::kCrease, 180, 0, 100, 0, 216, 1e-9));
        EXPECT_NEAR(ArcLength(arcs[1]), 2 * kPi * 60, 1e-9);
        EXPECT_EQ(p.countByKind(mf::kPerforation), 2 * 16 * 2);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 180, 0, 280, 0));
    }
    {
        SCOPED_TRACE("truncated cone L 60 W 30 H 40: slants 100 and 50");
        const LayerProbe p = Draw("FOLDING Solid_TruncatedCone", 60, 30, 40, 12);
        EXPECT_TRUE(p.hasArc(mf::kCrease, 0, 110, 30, 0, 360));
        EXPECT_TRUE(p.hasArc(mf::kCrease, 180, 0, 100, 0, 216, 1e-9));
        EXPECT_TRUE(p.hasArc(mf::kCrease, 180, 0, 50, 0, 216, 1e-9));
        EXPECT_NEAR(100 * 216 * kPi / 180, 2 * kPi * 60, 1e-9);
        EXPECT_NEAR(50 * 216 * kPi / 180, 2 * kPi * 30, 1e-9);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 230, 0, 280, 0));
        // Two discs and two edges of the ring, two lines a tooth.
        EXPECT_EQ(p.countByKind(mf::kPerforation), 4 * 2 * 12);
        EXPECT_EQ(OutlineWithTeeth(p), "");
    }
    {
        SCOPED_TRACE("cylinder L 50 W 10 H 120");
        const int n = 16;
        const LayerProbe p = Draw("FOLDING Solid_Cylinder", 50, 10, 120, n);
        const double U = 2 * kPi * 50, x0 = -45, y0 = 65, y1 = 165;
        EXPECT_TRUE(p.hasArc(mf::kCrease, 0, 0, 40, 0, 360));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x0, y0, x0 + U, y0));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x0, y1, x0 + U, y1));
        EXPECT_EQ(p.countByKind(mf::kPerforation), 2 * n);
        EXPECT_EQ(p.arcCountByKind(mf::kKnife), 4 * n);
        // The petals' ends: n at each edge, together as long as the disc's circumference.
        const double q = kPi * 10 / 2;
        double below = 0;
        int ends = 0;
        for (const Seg& s : p.lines)
            if (s.kind == mf::kKnife && s.y1 == s.y2 && std::fabs(s.y1 - (y0 - q)) < 1e-9) {
                below += std::fabs(s.x2 - s.x1);
                ++ends;
            }
        EXPECT_EQ(ends, n);
        EXPECT_NEAR(below, 2 * kPi * 40, 1e-9);
        EXPECT_EQ(OutlineWithTeeth(p), "");
    }
}

// No teeth: a count of 0, and (read as a huge unsigned count before) a negative one.
TEST(FoldingSolids, NoTeethForCountsBelowOne) {
    for (int n : {0, -1}) {
        SCOPED_TRACE(n);
        const LayerProbe cyl = Draw("FOLDING Solid_Cylinder", 50, 10, 120, n);
        EXPECT_EQ(cyl.lines.size(), 4u);
        EXPECT_EQ(cyl.arcs.size(), 1u);
        const LayerProbe cone = Draw("FOLDING Solid_Cone", 60, 0, 80, n);
        EXPECT_EQ(cone.lines.size(), 2u);
        EXPECT_EQ(cone.arcs.size(), 2u);
        const LayerProbe cut = Draw("FOLDING Solid_TruncatedCone", 60, 30, 40, n);
        EXPECT_EQ(cut.lines.size(), 2u);
        EXPECT_EQ(cut.arcs.size(), 4u);
        const LayerProbe rect = Draw("FOLDING Solid_TruncatedCone", 60, 60, 40, n);
        EXPECT_EQ(rect.lines.size(), 4u);
        EXPECT_EQ(rect.arcs.size(), 2u);
    }
    // A count beyond any die is limited.
    const LayerProbe many = Draw("FOLDING Solid_Cone", 60, 0, 80, 2000000000);
    EXPECT_EQ(many.countByKind(mf::kPerforation), 2 * 2 * 3600);
}

TEST(FoldingSolids, EdgeCases) {
    {
        SCOPED_TRACE("a flat cone: the sector is a full circle, the two radii coincide");
        const LayerProbe p = Draw("FOLDING Solid_Cone", 60, 0, 0, 8);
        EXPECT_TRUE(p.hasArc(mf::kCrease, 140, 0, 60, 0, 360));
        int radii = 0;
        for (const Seg& s : p.lines) radii += s.kind == mf::kKnife;
        EXPECT_EQ(radii, 2);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 140, 0, 200, 0));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 140, 0, 200, 0, 1e-5));
    }
    {
        SCOPED_TRACE("L equal to W: the rectangle, a top disc of radius L");
        const LayerProbe p = Draw("FOLDING Solid_TruncatedCone", 40, 40, 70, 6);
        const double U = 2 * kPi * 40, X1 = 130;
        EXPECT_TRUE(p.hasArc(mf::kCrease, 0, 100, 40, 0, 360));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, X1, 0, X1, U));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, X1 + 70, 0, X1 + 70, U));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, X1, U, X1 + 70, U));
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, X1, U, X1 - 5, U - U / 12));
        EXPECT_EQ(Creases(p).size(), 2u);
        EXPECT_EQ(OutlineWithTeeth(p), "");
    }
    {
        SCOPED_TRACE("W above L: the apex beyond the top, the top edge the larger arc");
        const LayerProbe p = Draw("FOLDING Solid_TruncatedCone", 30, 60, 40, 4);
        // h = -40, s = 50, s' = 100, the sector 216 degrees about x 180, clear
        // of the top disc of radius 60 as the larger arc is of the bottom disc.
        EXPECT_TRUE(p.hasArc(mf::kCrease, 180, 0, 50, 0, 216, 1e-9));
        EXPECT_TRUE(p.hasArc(mf::kCrease, 180, 0, 100, 0, 216, 1e-9));
        // The teeth stand off the band: outward on the top's larger arc, inward on the
        // bottom's, so the band's creases stay inside the blank.
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, 280, 0, 180 + 105 * std::cos(27 * kPi / 180),
                                 105 * std::sin(27 * kPi / 180), 1e-5));
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, 230, 0, 180 + 45 * std::cos(27 * kPi / 180),
                                 45 * std::sin(27 * kPi / 180), 1e-5));
        EXPECT_EQ(OutlineWithTeeth(p), "");
    }
    {
        SCOPED_TRACE("a cylinder without rounding: petals of no depth, no arcs");
        const LayerProbe p = Draw("FOLDING Solid_Cylinder", 50, 0, 120, 4);
        EXPECT_EQ(p.arcCountByKind(mf::kKnife), 0);
        EXPECT_TRUE(p.hasArc(mf::kCrease, 0, 0, 50, 0, 360));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, -55, 55, -55 + 2 * kPi * 50 / 4, 55, 1e-9));
    }
    {
        SCOPED_TRACE("one tooth: both roots on one point of the circle");
        const LayerProbe p = Draw("FOLDING Solid_Cone", 60, 0, 80, 1);
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, 60, 0, -65, 0, 1e-5));
        EXPECT_EQ(p.countByKind(mf::kPerforation), 4);
    }
}

// The solids write no layout value, flat size or glue point: those of the model before stay.
TEST(FoldingSolids, LeaveTheLayoutValuesOfTheModelBefore) {
    for (const char* name :
         {"FOLDING Solid_Cylinder", "FOLDING Solid_Cone", "FOLDING Solid_TruncatedCone"}) {
        SCOPED_TRACE(name);
        Sample s(0.5f, 60, 30, 80, {{'A', 5}}, {{'A', 16}});
        s.d.m_aNestData.fill(7.0);
        s.d.m_aLinerNestData.fill(8.0);
        s.d.m_bNestFlagA = 1;
        s.Run(name);
        for (double v : s.d.m_aNestData) EXPECT_EQ(v, 7.0);
        for (double v : s.d.m_aLinerNestData) EXPECT_EQ(v, 8.0);
        EXPECT_EQ(s.d.m_bNestFlagA, 1);
        EXPECT_EQ(s.p.FoldedLength, 0.0);
        EXPECT_EQ(s.p.GluingPoints, 0);
        EXPECT_EQ(s.n.OptimalSet, 1);
        EXPECT_FALSE(s.Layer(0).dimensions.empty());
    }
}
