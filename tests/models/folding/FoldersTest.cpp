#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kFolder = "FOLDING Kormat Klappmappe_01";

}  // namespace

// The worked example: L 300, W 200, H 20, t 0.5, A 60, B 20 give X1 170.5, X2 350.5, Y2 215,
// 32 lines and 13 arcs, the die box set to (-350.5, -215)..(350.5, 215) and the layout steps
// 701, 430, 299, 299, 315, 315.
TEST(FoldingFolder, WorkedExample) {
    Sample s(0.5f, 300, 200, 20, {{'A', 60}, {'B', 20}});
    s.Run(kFolder);
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.lines.size(), 32u);
    EXPECT_EQ(p.arcs.size(), 13u);
    model_probe::ExpectDieBox(p, -350.5, -215, 350.5, 215);
    const auto& st = s.d.m_aNestData;
    const double steps[] = {701, 430, 299, 299, 315, 315};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(st[static_cast<std::size_t>(i)], steps[i]) << i;
    for (int i = 10; i < 14; ++i) EXPECT_DOUBLE_EQ(st[static_cast<std::size_t>(i)], st[i - 8]);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    // The right flap's free edge is shortened to its fillets (radius trunc(68.26 - 30) = 38)
    // on both passes.
    const double yc = 100 - 0.17632698070846 * 180 - 0.83909963117728 * 38;
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 350.5, -yc, 350.5, yc));
}

// The overlap g of the right flap and the tongue's length k: trunc(L/10) with g at least 20 and
// k from 15 to 40 and at most A; they set the die box's right and left ends.
TEST(FoldingFolder, OverlapAndTongueLength) {
    const struct {
        double L, A, g, k;
    } cases[] = {{300, 60, 30, 30}, {300, 20, 30, 20}, {100, 40, 20, 15}, {500, 100, 50, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.L);
        SCOPED_TRACE(c.A);
        Sample s(0.5f, c.L, 200, 20, {{'A', c.A}, {'B', 20}});
        s.Run(kFolder);
        const double X1 = c.L / 2 + 20.5;
        const LayerProbe p = s.Layer(0);
        EXPECT_DOUBLE_EQ(p.dieBox().maxX, c.L / 2 + X1 + c.g);
        EXPECT_NEAR(p.dieBox().minX, -(X1 + c.L / 2 + c.k), 1e-4);
    }
}

// H = 0: no walls; the end cuts of the top and bottom walls, the creases at Y1 and X1 and the
// dimensions from a to X1 and from b to Y1 have no length and are not drawn, the flaps are still
// rounded.
TEST(FoldingFolder, NoWalls) {
    Sample s(0.5f, 300, 200, 0, {{'A', 60}, {'B', 20}});
    s.Run(kFolder);
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.lines.size(), 24u);
    EXPECT_EQ(p.arcs.size(), 13u);
    EXPECT_EQ(p.countHorizontal(mf::kCrease, 100), 1);
    EXPECT_EQ(p.countVertical(mf::kCrease, 150), 1);
    // The wall height Y1 - b has no length either: two of the block's own and the overall two.
    EXPECT_EQ(p.dimensions.size(), 4u);
    EXPECT_EQ(p.outlineProblem(), "");
}

// A narrow back panel drops the side flaps' fillet radius to trunc(|P.y| - A/2); when k equals
// A the tongue's end arc is a half circle and its radius-3 corners have no sweep.
TEST(FoldingFolder, FilletAndTongueLimits) {
    {
        Sample s(0.5f, 300, 100, 20, {{'A', 20}, {'B', 20}});
        s.Run(kFolder);
        const double py = 50 - 0.17632698070846 * 180;  // 18.26: the radius becomes 8
        const double yc = py - 0.83909963117728 * 8;
        EXPECT_TRUE(s.Layer(0).hasArc(mf::kKnife, 342.5, yc, 8, 0, 80));
        EXPECT_TRUE(s.Layer(0).hasArc(mf::kKnife, 342.5, -yc, 8, -80, 0));
    }
    Sample s(0.5f, 250, 200, 20, {{'A', 24}, {'B', 20}});
    s.Run(kFolder);
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.arcs.size(), 11u);
    EXPECT_TRUE(p.hasArc(mf::kKnife, -282.5, 0, 12, 90, 270, 1e-4));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, -270.5, 12, -282.5, 12, 1e-4));
}
