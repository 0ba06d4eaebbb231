#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
using model_probe::ExpectDieBox;
namespace mf = models::folding;

namespace {

constexpr double kPi = 3.141592653589793;

// L 200, W 100, t 0.5, A 20, C 50: x0 = 100, xA = 120, y4 = -H - 50 pi.
struct Chest : Sample {
    Chest(int variant, double H, double B = 25, double W = 100)
        : Sample(0.5f, 200, W, H, {{'A', 20}, {'B', B}, {'C', 50}}) {
        Run("FOLDING Kormat Truhe_0" + std::to_string(variant));
    }
};

}  // namespace

// The die box is the one the drawing sets: the end walls' half circles across, the back wall's
// edge and the lid's lowest point (Truhe_02: its tuck tongue's edge) down.
TEST(FoldingChests, DieBoxAndLayout) {
    struct Case {
        int variant;
        double B, low;
    };
    const double y4 = -150 - kPi * 50;
    const Case cases[] = {{1, 25, y4 - 50}, {2, 30, y4 - 100 + 0.5 - 15}, {2, 16, y4 - 99.5 - 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 100 + c.B);
        const Chest s(c.variant, 150, c.B);
        const LayerProbe p = s.Layer(0);
        ExpectDieBox(p, -269.75, c.low, 269.75, 150, 1e-9);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(p.asymmetryUnder(true, false), "");
        const auto& st = s.d.m_aNestData;
        EXPECT_NEAR(st[4], 150 + c.low, 1e-9);
        EXPECT_NEAR(st[10], 100 + 269.75, 1e-9);
        EXPECT_EQ(st[11], st[10]);
        EXPECT_EQ(s.n.AlternateAlongY, 0);
        EXPECT_EQ(s.n.GapMode, 3);
    }
    // Truhe_02 with B < 20: the tuck tongue is still 10 long.
    const Chest narrow(2, 150, 16);
    const double x = 8.5 - 0.288675134594812 * 10 - 1.732050808;
    EXPECT_TRUE(narrow.Layer(0).hasSegment(mf::kKnife, -x, y4 - 109.5, x, y4 - 109.5, 1e-9));
}

// A corner whose edges cross beyond the diagonal's end is notched; otherwise the edges end at
// their crossing and the perforated diagonal runs to the edge a.
TEST(FoldingChests, CornerFlaps) {
    const double tan15 = std::tan(kPi / 12), r1 = 49;
    {
        const Chest s(1, 150);  // h1 = 100
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.countVertical(mf::kKnife, 120 + r1), 2);
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, 120, 50, 120 + r1, 50 + r1));
        // layout step 2 with the notch: 2 xA + h1 + r1.
        EXPECT_NEAR(s.d.m_aNestData[2], 240 + 100 + 49, 1e-9);
    }
    {
        const Chest s(1, 80);  // h1 = 30: the edges a and b meet below W/2 + r1
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.countVertical(mf::kKnife, 120 + r1), 0);
        // a: from (xA + h1, W/2) leaning back by tan 15; b: from (xA, W/2 + h1) sloping down.
        // Their crossing P, and the diagonal's end on a.
        const double ax = 150, bx = 120, by = 80;
        // a: x = ax - tan15 (y - 50); b: y = by - tan15 (x - bx).
        const double y = (by - tan15 * (ax - bx) - tan15 * tan15 * 50) / (1 - tan15 * tan15);
        const double x = ax - tan15 * (y - 50);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, ax, 50, x, y, 1e-9));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, bx, by, x, y, 1e-9));
        const double q = (ax + 120 * tan15) / (1 + tan15);  // on y - 50 = x - 120
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, 120, 50, q, q - 70, 1e-9));
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// Walls with h1 < 10 leave k = 0: the fillets are not drawn, and the lid's sides run down to
// the ends of the trimmed end arc.
TEST(FoldingChests, LowWallsHaveNoFillets) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        const Chest high(variant, 150), low(variant, 59);
        EXPECT_EQ(high.Layer(0).arcs.size(), low.Layer(0).arcs.size() + 2);
        EXPECT_EQ(low.Layer(0).outlineProblem(), "");
    }
}
