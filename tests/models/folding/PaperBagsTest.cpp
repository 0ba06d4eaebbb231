#include <gtest/gtest.h>

#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

// L 120, W 80, H 250, A 20, B 40, C 10, D 60, N 20: Y1 = 60, Y2 = 100, Y3 = 310, Y4 = 350.
struct Bag : Sample {
    explicit Bag(const std::string& name, double N = 20)
        : Sample(0.5f, 120, 80, 250, {{'A', 20}, {'B', 40}, {'C', 10}, {'D', 60}, {'N', N}}) {
        Run("FOLDING " + name);
    }
};

}  // namespace

// The glue flap's and the shortened panels' diagonals, and the holes centred on the full panel
// width even where the panel is 1 short.
TEST(FoldingPaperBags, EdgesAndHoles) {
    struct Case {
        const char* name;
        Seg diagonal;
        double holeX;  // left hole of the last face panel
        double right;  // the blank's right edge
    };
    const Case cases[] = {
        {"PaperBag_01", {mf::kCrease, 0, 40, 20, 60}, 360 - 30, 419},
        {"PaperBag_01", {mf::kCrease, 360, 0, 419, 59}, 360 - 30, 419},
        {"PaperBag_02", {mf::kCrease, 0, 61, 39, 100}, 339 - 30, 419},
        {"PaperBag_03", {mf::kCrease, 0, 40, 20, 60}, 160 - 30, 219},
        {"PaperBag_03", {mf::kCrease, 160, 0, 219, 59}, 160 - 30, 219},
        {"PaperBag_04", {mf::kCrease, 0, 80, 20, 100}, 320 - 30, 419},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bag s(c.name);
        const LayerProbe p = s.Layer(0);
        const Seg& g = c.diagonal;
        EXPECT_TRUE(p.hasSegment(g.kind, g.x1, g.y1, g.x2, g.y2));
        EXPECT_TRUE(p.hasArc(mf::kKnife, c.holeX, 290, 5, 0, 360));
        EXPECT_TRUE(p.hasArc(mf::kKnife, c.holeX + 60, 330, 5, 0, 360));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, c.right, 0, c.right, 350));
        EXPECT_EQ(p.arcCountByKind(mf::kKnife), std::string(c.name) == "PaperBag_03" ? 4 : 8);
        EXPECT_EQ(p.countVertical(mf::kCrease, c.right + 1), 0);
    }
}

// With N = 0 the bottom flaps are W/2 deep: the face panel's diagonals reach the lower edge
// W/2 inside it.
TEST(FoldingPaperBags, ShallowBottom) {
    const Bag s("PaperBag_01", 0);
    const LayerProbe p = s.Layer(0);
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 100, 40, 140, 0));
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 180, 0, 220, 40));
}

// The half bag's crease at Y2 crosses every panel, and every column is cut there.
TEST(FoldingPaperBags, HalfBagCreaseAcrossAllPanels) {
    const Bag s("PaperBag_03");
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.countHorizontal(mf::kCrease, 100), 4);
    for (double x : {20.0, 60.0, 100.0}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x, 60, x, 100));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x, 100, x, 310));
    }
    EXPECT_EQ(s.d.m_dBottomsPerSet, 2);
}

TEST(FoldingPaperBags, FinishingValues) {
    for (const char* name : {"PaperBag_01", "PaperBag_02", "PaperBag_04"}) {
        SCOPED_TRACE(name);
        const Bag s(name);
        const auto& st = s.d.m_aNestData;
        EXPECT_EQ(st[1], 350);
        EXPECT_EQ(st[2], st[0]);
        EXPECT_EQ(st[4], 700);
        EXPECT_EQ(st[5], 0);
        EXPECT_EQ(st[10], st[0]);
        EXPECT_EQ(st[12], 700);
        EXPECT_EQ(st[13], 0);
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(s.n.OptimalSet, 1);
        EXPECT_EQ(s.p.FoldedLength, 120);
        EXPECT_EQ(s.p.FoldedWidth, 290);
        EXPECT_EQ(s.p.FoldedThickness, 5);
        EXPECT_EQ(s.p.GluingPoints, 5);
        EXPECT_EQ(s.d.m_dBottomsPerSet, 1);
    }
}
