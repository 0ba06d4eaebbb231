#include <gtest/gtest.h>

#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kTray = "FOLDING LockLid_05";

// L 200, W 100, H 40, t 0.5: yt = yb + W + t + H with yb = 50 + 40 + 0.5.
constexpr double kYt = 90.5 + 100.5 + 40;

}  // namespace

// The tabs and slots sit on the n equal parts of L; the row runs to uN, so a C wider than the
// pitch adds one. The tab-height dimension stands 0.08 p right of the middle tab (n odd) or of
// the first tab right of 0 (n even).
TEST(FoldingLockingTabs, TabRow) {
    struct Case {
        int n;
        double C;
        int tabs;
        double firstLeft, dimX;
    };
    const Case cases[] = {
        {1, 40, 1, -20, 16},  // centred on 0, dimension at 0.08 L
        {2, 40, 2, -70, 58},  // centred on -L/4 and L/4
        {3, 40, 3, -86.666666666666671, 200.0 / 3 * 0.08},
        {2, 110, 3, -105, 58},  // C > p = 100: one more tab
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " C " + std::to_string(c.C));
        Sample s(0.5f, 200, 100, 40, {{'A', 30}, {'B', 20}, {'C', c.C}}, {{'B', c.n}});
        s.Run(kTray);
        const LayerProbe p = s.Layer(0);
        int tabs = 0;
        for (const Seg& l : p.lines)
            if (l.kind == mf::kCrease && l.y1 == kYt && l.y2 == kYt) ++tabs;
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_TRUE(p.hasSegment(mf::kCrease, c.firstLeft, kYt, c.firstLeft + c.C, kYt));
        EXPECT_TRUE(
            p.hasSegment(mf::kKnife, c.firstLeft + 1, -50 - 1, c.firstLeft + c.C - 1, -50 - 1));
        EXPECT_TRUE(p.hasDimension(c.dimX, kYt, c.dimX, kYt + 20));
        EXPECT_TRUE(p.hasArc(mf::kKnife, c.firstLeft + 5, kYt + 15, 5, 90, 180));
    }
}

TEST(FoldingLockingTabs, TabCornerRadius) {
    for (const auto& [B, q] : {std::pair{15.0, 5.0}, std::pair{12.0, 4.0}, std::pair{30.0, 5.0}}) {
        SCOPED_TRACE(B);
        Sample s(0.5f, 200, 100, 40, {{'A', 30}, {'B', B}, {'C', 40}}, {{'B', 1}});
        s.Run(kTray);
        EXPECT_TRUE(s.Layer(0).hasArc(mf::kKnife, 20 - q, kYt + B - q, q, 0, 90));
    }
}

// A count below 1 gives no tabs and no slots: the crease and the lid's edge run through.
TEST(FoldingLockingTabs, NoTabsBelowOne) {
    for (int n : {0, -3}) {
        Sample s(0.5f, 200, 100, 40, {{'A', 30}, {'B', 20}, {'C', 40}}, {{'B', n}});
        s.Run(kTray);
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.hasSegment(mf::kCrease, -101.5, -50, 101.5, -50));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, -101, kYt, 101, kYt));
        EXPECT_EQ(p.arcCountByKind(mf::kKnife), 0);
        EXPECT_TRUE(p.allFinite());
    }
}

// Step 11 becomes 2 x3 - 2 xi once 2 xi < x3; step 12 takes the tab height when the outer tab
// lies within H of the lid's side and the tab reaches past the lid's front wall.
TEST(FoldingLockingTabs, LayoutValues) {
    struct Case {
        double L, H, C;
        int n;
        double step11, step12;
    };
    // t 0.5, W 100, A 30, B 20: xi = L/2 + 1, x3 = L/2 + 2H + 31, yb + yt = 201.5 + 3H.
    const Case cases[] = {
        // xi 101, x3 211: 2 xi < x3. m = 101 - 20 = 81 > H: yb + yt.
        {200, 40, 40, 1, 2 * 211 - 202, 321.5},
        // xi 251, x3 331 < 502. m = 251 - 125.5 - 20 < H, but 18.5 < 0.38 m: yb + yt.
        {500, 50, 40, 2, 502, 351.5},
        // m = 251 - 125.5 - 80 = 45.5 < H: yb + yt + 20 - 1.5 - 0.38 m.
        {500, 50, 160, 2, 502, 351.5 + 18.5 - 0.38 * 45.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + " C " + std::to_string(c.C));
        Sample s(0.5f, c.L, 100, c.H, {{'A', 30}, {'B', 20}, {'C', c.C}}, {{'B', c.n}});
        s.Run(kTray);
        const auto& st = s.d.m_aNestData;
        const double xi = c.L / 2 + 1, x3 = c.L / 2 + 2 * c.H + 31;
        EXPECT_DOUBLE_EQ(st[2], xi + x3);
        EXPECT_DOUBLE_EQ(st[4], 121 + c.H);  // ya + yff
        EXPECT_DOUBLE_EQ(st[10], 2 * xi);
        EXPECT_DOUBLE_EQ(st[11], c.step11);
        EXPECT_DOUBLE_EQ(st[12], c.step12);
        EXPECT_DOUBLE_EQ(st[13], c.step12 + 100 + 2 * c.H);
        EXPECT_EQ(s.n.OptimalSet, 3);
    }
}
