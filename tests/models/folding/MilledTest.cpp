#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kTirso = "FOLDING TIRSO MilledLaminatedBox_Bottom+Lid_01";
const char* const kWrapped = "FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom";
const char* const kFenwald = "FOLDING Fenwald MilledLaminatedBox_Bottom+Lid_01";

}  // namespace

// Procedure M's folds cross and stand 5 out of the blank; procedure F's stop at the base.
TEST(FoldingMilled, FoldLines) {
    {
        // t 1: a = 100.5, e = 50.5, xs = 141, ys = 91.
        Sample s(1.0f, 200, 100, 40, {{'A', 30}, {'B', 10}, {'C', 12}});
        s.Run(kTirso);
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.hasSegment(mf::kScore, 100.5, -96, 100.5, 96));
        EXPECT_TRUE(p.hasSegment(mf::kScore, -146, 50.5, 146, 50.5));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 141, -50.5, 141, 50.5));
        EXPECT_EQ(OutlineOfKnives(p), "");
        EXPECT_EQ(p.dieBox().maxY, 96);
    }
    {
        // Grown by t: l 202, w 102, h 41 -> a 101, e 51.
        Sample s(1.0f, 200, 100, 40, {{'A', 30}, {'B', 10}, {'C', 12}});
        s.Run(kFenwald);
        const LayerProbe p = s.Layer(0), liner = s.Layer(6);
        EXPECT_TRUE(p.hasSegment(mf::kScore, 101, -51, 101, 51));
        EXPECT_TRUE(p.hasSegment(mf::kScore, -101, 51, 101, 51));
        EXPECT_EQ(p.outlineProblem(), "");
        // The liner: its side panel 2 t shorter than the base, its tab b past the base's end.
        EXPECT_TRUE(liner.hasSegment(mf::kKnife, -100, 103, 100, 103));
        EXPECT_TRUE(liner.hasSegment(mf::kKnife, 111, 92, 101, 92));
        EXPECT_EQ(liner.outlineProblem(), "");
    }
}

// Narrow boxes: procedure M's corner tabs are W / 2 wide, the lid's too.
TEST(FoldingMilled, CornerTabsFollowTheInputWidth) {
    Sample s(1.0f, 200, 24, 40, {{'A', 30}, {'B', 10}, {'C', 12}, {'N', 5}});
    s.Run(kTirso);
    const double t30 = static_cast<double>(static_cast<float>(std::tan(std::numbers::pi / 6)));
    EXPECT_TRUE(s.Layer(6).hasSegment(mf::kKnife, 101, 13, 113, 13 + 12 * t30));
    // The lid: w 34, the tab still 12 wide.
    EXPECT_TRUE(s.Layer(7).hasSegment(mf::kKnife, 101, 18, 113, 18 + 12 * t30));
}

// Test 4 compares A + 0.5 with H + 2t; test 26 takes the larger of H + 2t and A + t.
TEST(FoldingMilled, FlatHeight) {
    struct Case {
        const char* name;
        float t;
        double H, A, flat;
    };
    const Case cases[] = {
        {kTirso, 1.5f, 10, 12, 13},      // A + 0.5 = 12.5 is not above 13
        {kTirso, 0.3f, 10, 10.2, 10.5},  // 10.7 above 10.6: A + t
        {kFenwald, 1.5f, 10, 12, 13.5},
        {kFenwald, 0.3f, 10, 10.2, 10.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " A " + std::to_string(c.A));
        Sample s(c.t, 200, 100, c.H, {{'A', c.A}, {'B', 10}, {'C', 12}});
        s.Run(c.name);
        EXPECT_NEAR(s.p.FoldedThickness, c.flat, 1e-6);
        EXPECT_EQ(s.p.GluingPoints, 18);
    }
}

// The wrapped bottom's holes in the side wall at positive y; none below 1.
TEST(FoldingMilled, WrappedBottomHoles) {
    for (int n : {0, -3, 2}) {
        SCOPED_TRACE(n);
        Sample s(1.0f, 200, 100, 40, {{'B', 10}, {'M', 3}}, {{'A', n}});
        s.Run(kWrapped);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.arcCountByKind(mf::kKnife), n > 0 ? n : 0);
        if (n == 2) {
            EXPECT_TRUE(p.hasArc(mf::kKnife, -50, 71, 5, 0, 360));
            EXPECT_TRUE(p.hasArc(mf::kKnife, 50, 71, 5, 0, 360));
        }
        EXPECT_EQ(s.p.LidGluingPoints, 8);
        EXPECT_EQ(s.d.m_nCurrentLayer, 6);
    }
}
