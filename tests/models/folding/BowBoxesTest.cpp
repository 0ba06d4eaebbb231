#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

// H 150, A 15: yb = -75, yt = 75; the L walls' middles at 15 + L/2 and 15 + 1.5 L + W.
struct Bow : Sample {
    Bow(int variant, double L, double W, float t = 0.5f, double N = 16, double K = 20)
        : Sample(t, L, W, 150, {{'A', 15}, {'N', N}, {'K', K}}) {
        Run("FOLDING Kormat Schleifenbox_0" + std::to_string(variant));
    }
};

int ArcsOfRadius(const LayerProbe& p, double r) {
    int n = 0;
    for (const ArcRec& a : p.arcs) n += std::fabs(a.r - r) < 1e-9;
    return n;
}

}  // namespace

// The half-round flaps are half circles unless whole(W - 10) is below r0 = L/2 - 2t; then each
// is three arcs through the points at 0, 22.5, 45 and 90 degrees of a flap r1 high.
TEST(FoldingBowBoxes, HalfRoundFlaps) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        const Bow round(variant, 100, 80);
        EXPECT_TRUE(round.Layer(0).hasArc(mf::kKnife, 65, 75, 49, 0, 180));
        const Bow flat(variant, 100, 40);  // r1 = 30
        const LayerProbe p = flat.Layer(0);
        EXPECT_FALSE(p.hasArc(mf::kKnife, 65, 75, 49, 0, 180));
        // The middle arc runs through the flap's top (65, 105) with its ends at 45 degrees.
        const double h = std::sqrt(2.0) / 2;
        bool top = false;
        for (const ArcRec& a : p.arcs) {
            const double d1 = std::hypot(65 - a.cx, 105 - a.cy);
            const double d2 = std::hypot(65 - h * 49 - a.cx, 75 + h * 30 - a.cy);
            top |= std::fabs(d1 - a.r) < 1e-4 && std::fabs(d2 - a.r) < 1e-4 &&
                   std::fabs(a.cx - 65) < 1e-6;
        }
        EXPECT_TRUE(top);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(flat.p.TFH, 18);  // parameter H := 10 t + 13
    }
}

// A hook top h9 that meets h10 closer than rq + 4 to the wall's middle gets a smaller fillet,
// on both W walls; with L = W = 60 the crossing lies 4.6 from the middle and the corner is
// sharp.
TEST(FoldingBowBoxes, HookTopFillet) {
    const Bow wide(1, 100, 80), square(1, 60, 60);
    const LayerProbe pw = wide.Layer(0), ps = square.Layer(0);
    // W = 80: rf = 14; the first hook's top meets its edge 8.48 from the middle, so rq falls
    // from 14 to whole(4.48) = 4 on both hooks: two fillets of radius 4 under the top edge.
    EXPECT_EQ(ArcsOfRadius(pw, 14), 2);
    int topFillets = 0;
    for (const ArcRec& a : pw.arcs) topFillets += a.r == 4 && std::fabs(a.cy - 153) < 1e-9;
    EXPECT_EQ(topFillets, 2);
    EXPECT_EQ(pw.outlineProblem(), "");
    // W = 60: rf = 10, and rq falls to whole(4.6 - 4) = 0: h9 and h10 meet in a sharp corner
    // at (109.6, 129) on the first hook.
    EXPECT_EQ(ArcsOfRadius(ps, 10), 2);
    EXPECT_EQ(ArcsOfRadius(ps, 0.6), 0);
    EXPECT_TRUE(ps.hasSegment(mf::kKnife, 105, 129, 109.6, 129, 1e-9));
    EXPECT_TRUE(ps.hasSegment(mf::kKnife, 109.6, 129, 133, 75, 1e-9));
    EXPECT_EQ(ps.outlineProblem(), "");
    EXPECT_NEAR(square.d.m_aNestData[0], ps.dieBox().maxX - ps.dieBox().minX, 1e-9);
}

// The slot of the hooks widens from 3 to 4 when t > 0.7; a deep tab keeps the W flaps' tips at
// 25 + a0 below the crease line.
TEST(FoldingBowBoxes, SlotWidthAndDeepTabs) {
    struct Case {
        float t;
        double k;
    };
    for (const Case c : {Case{0.7f, 3}, Case{0.8f, 4}}) {
        SCOPED_TRACE(c.t);
        const Bow s(1, 100, 80, c.t);
        const double x = 15 + 100 + 20;  // c - W/4 on the first W wall
        EXPECT_EQ(s.Layer(0).countHorizontal(mf::kKnife, 125 - c.k), 2) << x;
    }
    // N 30: bN = 70, a0 = 27.5, bN - a0 = 42.5 > 25: yd = -75 - 52.5.
    const Bow deep(1, 100, 80, 0.5f, 30);
    const LayerProbe p = deep.Layer(0);
    EXPECT_EQ(p.countHorizontal(mf::kKnife, -127.5), 2);
    EXPECT_NEAR(deep.d.m_aNestData[13], -p.dieBox().minY + 127.5, 1e-9);
    EXPECT_NEAR(deep.d.m_aNestData[1], p.dieBox().maxY + 127.5, 1e-9);
}

// The crash-lock bottom: the cuts beside the 45 degree folds only when L > W, layout step 13
// from the crease line when W equals L, and K = 135 makes the W walls' relief arcs empty.
TEST(FoldingBowBoxes, CrashLockBottom) {
    const Bow wide(2, 100, 80), square(2, 80, 80);
    EXPECT_TRUE(wide.Layer(0).hasSegment(mf::kKnife, 65, -115, 75, -115));
    EXPECT_EQ(square.Layer(0).lines.size() + 2, wide.Layer(0).lines.size());
    const Box sq = square.Layer(0).dieBox(), wd = wide.Layer(0).dieBox();
    EXPECT_NEAR(square.d.m_aNestData[13], -sq.minY + 75 + 40, 1e-9);
    EXPECT_NEAR(wide.d.m_aNestData[13], -2 * wd.minY, 1e-9);
    // yD: L/2 - 1 = 49 is below bN = 56, so step 1 reaches down to yb - 49 only.
    EXPECT_NEAR(wide.d.m_aNestData[1], wd.maxY + 75 + 49, 1e-9);
    const Bow flat(2, 100, 80, 0.5f, 16, 135);
    EXPECT_EQ(flat.Layer(0).arcs.size() + 2, wide.Layer(0).arcs.size());
    EXPECT_EQ(flat.Layer(0).lines.size(), wide.Layer(0).lines.size());
}
