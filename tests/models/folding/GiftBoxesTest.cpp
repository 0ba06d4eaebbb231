#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
using model_probe::K;

namespace {

const char* const kHook = "FOLDING Kormat Geschenkebox_01";
const char* const kCrash = "FOLDING Kormat Geschenkebox_02";

int ArcsOfRadius(const LayerProbe& p, double r, double tol = 1e-9) {
    int n = 0;
    for (const ArcRec& a : p.arcs)
        if (std::fabs(a.r - r) < tol) ++n;
    return n;
}

}  // namespace

// The L walls' tabs: half circles of radius B/2 - 2t while int(C - 10) reaches that radius,
// else half ellipses of three arcs that pass through the tab's apex (cx, H/2 + int(C - 10)).
TEST(FoldingGiftBoxes, TabsCircleOrEllipse) {
    for (const char* name : {kHook, kCrash}) {
        SCOPED_TRACE(name);
        Sample round(0.5f, 200, 150, 50, {{'A', 15}, {'B', 180}, {'C', 135}, {'K', 20}, {'N', 20}});
        round.Run(name);
        // The second L wall is never turned: its tab is the half circle at (465, 25) of radius 90 -
        // 2t.
        EXPECT_TRUE(round.Layer(0).hasArc(mf::kKnife, 465, 25, 89, 0, 180));
        EXPECT_EQ(ArcsOfRadius(round.Layer(0), 89), 2);

        // A W wall of 70 narrowing to 60 leans little: its tongue stays clear of the tab.
        Sample flat(0.5f, 200, 70, 50, {{'A', 15}, {'B', 180}, {'C', 60}, {'K', 20}, {'N', 20}});
        flat.Run(name);
        const LayerProbe p = flat.Layer(0);
        EXPECT_EQ(ArcsOfRadius(p, 89), 0);
        int throughApex = 0;
        for (const ArcRec& a : p.arcs)
            if (std::fabs(std::hypot(385 - a.cx, 75 - a.cy) - a.r) < 1e-4) ++throughApex;
        EXPECT_EQ(throughApex, 1);
    }
}

// The tongues' corners: the lower one int(C/20) bounded to 2..10, the slot's fillet
// int(0.18 C), and the upper right one int(0.18 C) made smaller on a narrow tongue (at the
// dialog's values 24 becomes 16), the second wall taking the first one's radius.
TEST(FoldingGiftBoxes, TongueCorners) {
    const struct {
        double H, W, C;
        double lower, slot, upper;
    } cases[] = {
        {50, 150, 135, 6, 24, 16},  // the dialog's C = W B / L
        {150, 300, 30, 2, 5, 5},    // a wide tongue keeps its radius
        {150, 300, 250, 10, 45, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.C);
        Sample s(0.5f, 200, c.W, c.H, {{'A', 15}, {'B', 180}, {'C', c.C}, {'N', 20}});
        s.Run(kHook);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(ArcsOfRadius(p, c.lower), 2);
        EXPECT_EQ(ArcsOfRadius(p, c.slot), c.slot == c.upper ? 4 : 2);
        EXPECT_EQ(ArcsOfRadius(p, c.upper), c.slot == c.upper ? 4 : 2);
    }
}

// With B = L and C = W the walls stand upright and the fan-out moves nothing: the free edge of
// the last wall and the glue flap's crease are vertical; the hook depth is at most L/2 - 1 and
// the tangent edges run at the whole-degree angle; the layout reads the upright blank.
TEST(FoldingGiftBoxes, UprightWallsAndHooks) {
    Sample s(0.5f, 100, 150, 50, {{'A', 15}, {'B', 100}, {'C', 150}, {'N', 20}});
    s.Run(kHook);
    const LayerProbe p = s.Layer(0);
    const double x3 = 15 + 200 + 150, xe = x3 + 150 - 0.5, yW = -25 - 49;
    model_probe::ExpectLines(
        p, {K(xe, 25, xe, -25), K(x3, -25, x3 + 0.5, -25), K(x3 + 0.5, -25, x3 + 0.5, yW)});
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 15, -25, 15, 25));
    // alpha = int(atan(49 / 75)) = 33 degrees, not 33.15.
    bool found = false;
    for (const Seg& l : p.lines)
        if (l.kind == mf::kKnife && l.x1 == xe && l.y1 == -25 && l.x2 < xe) {
            found = true;
            EXPECT_NEAR((l.y2 - l.y1) / (l.x2 - l.x1), std::tan(33 * 3.141592653589793 / 180),
                        1e-12);
        }
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(s.d.m_aNestData[2], 2 * xe);
    EXPECT_DOUBLE_EQ(s.d.m_aNestData[3], 0);
    EXPECT_DOUBLE_EQ(s.d.m_aNestData[10], 2 * xe);
    EXPECT_EQ(s.n.AlternateAlongY, 0);
    EXPECT_EQ(s.d.m_nNestMode, 1);
    // Parameter H is written: 10 t + 13.
    EXPECT_DOUBLE_EQ(mf::ParamField(s.p, 'H'), 18);
}

// Crash-lock bottom: the L flaps' horizontal edges only when L > W; the perforated 45-degree
// folds run to (xi - W/2, -H/2 - W/2); the glue flap's foot is joined to the first flap.
TEST(FoldingGiftBoxes, CrashLockRows) {
    {
        Sample s(0.5f, 200, 150, 50, {{'A', 15}, {'B', 200}, {'C', 150}, {'K', 20}, {'N', 20}});
        s.Run(kCrash);
        const LayerProbe p = s.Layer(0);
        model_probe::ExpectLines(p, {K(115, -100, 140, -100), K(465, -100, 490, -100)});
        EXPECT_TRUE(p.hasSegment(mf::kPerforation, 215 - 6.25, -31.25, 215 - 75, -100));
        // The glue flap's foot (to (0, -10)) and the first flap's edge start at one point.
        int joined = 0;
        for (const Seg& foot : p.lines)
            if (foot.kind == mf::kKnife && foot.x2 == 0 && std::fabs(foot.y2 + 10) < 1e-9)
                for (const Seg& edge : p.lines)
                    if (&edge != &foot && edge.kind == mf::kKnife && edge.x1 == foot.x1 &&
                        edge.y1 == foot.y1 && edge.y2 < -100)
                        ++joined;
        EXPECT_EQ(joined, 1);
    }
    Sample s(0.5f, 150, 200, 50, {{'A', 15}, {'B', 150}, {'C', 200}, {'K', 20}, {'N', 20}});
    s.Run(kCrash);
    EXPECT_EQ(s.Layer(0).countHorizontal(mf::kKnife, -125), 2);  // the W flaps' edges only
}
