#include <gtest/gtest.h>

#include <cmath>

#include "tests/layout/LayoutRig.h"

using layout::Placement;
using layouttest::Rig;

namespace {

using List = std::vector<Placement>;

::testing::AssertionResult Same(const List& got, const List& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " placements, want " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::abs(got[i].x - want[i].x) > 1e-9 || std::abs(got[i].y - want[i].y) > 1e-9 ||
            got[i].rotation != want[i].rotation || got[i].sample != want[i].sample)
            return ::testing::AssertionFailure()
                   << "placement " << i << ": (" << got[i].x << ", " << got[i].y << ", "
                   << got[i].rotation << ") want (" << want[i].x << ", " << want[i].y << ", "
                   << want[i].rotation << ")";
    return ::testing::AssertionSuccess();
}

Placement P(double x, double y, int r) {
    return {0, x, y, r};
}

}  // namespace

// The grids turn the gaps with the sample, column by column, for the bottom and its liner.
TEST(OneSampleBuilder, GridKinds) {
    struct Case {
        int layer, kind;
        List want;
    } cases[] = {
        {2, 0, {P(0, 0, 0), P(0, 60, 0), P(105, 0, 0), P(105, 60, 0), P(210, 0, 0), P(210, 60, 0)}},
        {2,
         1,
         {P(0, 0, 90), P(0, 105, 90), P(60, 0, 90), P(60, 105, 90), P(120, 0, 90),
          P(120, 105, 90)}},
        {2,
         2,
         {P(0, 0, 180), P(0, 60, 180), P(105, 0, 180), P(105, 60, 180), P(210, 0, 180),
          P(210, 60, 180)}},
        {2,
         3,
         {P(0, 0, 270), P(0, 105, 270), P(60, 0, 270), P(60, 105, 270), P(120, 0, 270),
          P(120, 105, 270)}},
        {8, 0, {P(0, 0, 0), P(0, 60, 0), P(105, 0, 0), P(105, 60, 0), P(210, 0, 0), P(210, 60, 0)}},
        {3,
         1,
         {P(0, 0, 90), P(0, 105, 90), P(60, 0, 90), P(60, 105, 90), P(120, 0, 90),
          P(120, 105, 90)}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Rect(layout::SampleLayerOf(c.layer), 0, 0, 100, 50);
        rig.Set(c.layer, c.kind, 3, 2, 5, 10);
        EXPECT_TRUE(Same(rig.Plan(c.layer), c.want)) << "layer " << c.layer << " kind " << c.kind;
    }
}

TEST(OneSampleBuilder, StoredSampleSizeOnlyWithAName) {
    Rig rig;
    rig.Rect(0, 0, 0, 100, 50);
    rig.n.PitchX = 120;
    rig.n.PitchY = 70;
    rig.Set(2, 0, 2, 1);
    rig.document.m_strModelName = "FEFCO 0201";
    EXPECT_TRUE(Same(rig.Plan(2), {P(0, 0, 0), P(120, 0, 0)}));
    rig.document.m_strModelName.clear();
    EXPECT_TRUE(Same(rig.Plan(2), {P(0, 0, 0), P(100, 0, 0)}));
}

// Missing nesting values fall back to the sample's box: a turned up stands exactly above its
// upright neighbour; the form and gap mode are stored.
TEST(OneSampleBuilder, NestingFallback) {
    Rig rig;
    rig.Rect(0, -50, 0, 50, 80);
    rig.n.AlternateAlongY = 0;
    rig.n.GapMode = 3;
    rig.Set(2, 4, 1, 3, 0, 2);
    EXPECT_TRUE(Same(rig.Plan(2), {P(0, 0, 0), P(0, 162, 180), P(0, 164, 0)}));
    EXPECT_EQ(rig.n.AlternateAlongY, 1);
    EXPECT_EQ(rig.n.GapMode, 0);
    // Also for a grid kind when the name is empty.
    rig.n.GapMode = 4;
    rig.Set(2, 0, 1, 1);
    rig.Plan(2);
    EXPECT_EQ(rig.n.GapMode, 0);
}

// Stacked form: the kinds of one nesting set, their turned twins and the mode gap.
TEST(OneSampleBuilder, StackedForm) {
    struct Case {
        int kind, across, down, gapMode;
        List want;
    } cases[] = {
        // Mode 1 adds the gap to every turned up's offset, kind 8's first up included.
        {4, 1, 3, 1, {P(0, 0, 0), P(13, 62, 180), P(0, 134, 0)}},
        {8, 1, 3, 1, {P(13, 0, 180), P(0, 72, 0), P(13, 134, 180)}},
        // Kind 5 is kind 4 turned by 90 degrees: the ups of a column run along -x.
        {5, 3, 1, 1, {P(0, 0, 90), P(-62, 13, 270), P(-134, 0, 90)}},
        // Two columns at P1 + gap across; mode 3 changes only kinds 6 and 7.
        {4, 2, 1, 3, {P(0, 0, 0), P(123, 0, 0)}},
        {6, 2, 1, 3, {P(0, 0, 0), P(126, 0, 0)}},
        // Mode 0: the column pitch is the sample's width.
        {4, 2, 1, 0, {P(0, 0, 0), P(103, 0, 0)}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Rect(0, 0, 0, 100, 50);
        rig.document.m_strModelName = "X";
        rig.BottomNest1({10, 120, 60, 70});
        rig.BottomNest2({10, 120, 60, 70});
        rig.n.AlternateAlongY = 1;
        rig.n.GapMode = c.gapMode;
        rig.Set(2, c.kind, c.across, c.down, 3, 2);
        EXPECT_TRUE(Same(rig.Plan(2), c.want)) << "kind " << c.kind << " mode " << c.gapMode;
    }
}

TEST(OneSampleBuilder, RowForm) {
    struct Case {
        int kind;
        double p1;
        int across, down;
        List want;
    } cases[] = {
        {4,
         90,
         3,
         2,
         {P(0, 0, 0), P(104, 30, 180), P(198, 0, 0), P(0, 86, 0), P(104, 116, 180), P(198, 86, 0)}},
        // A negative P1 subtracts it.
        {4, -3, 3, 1, {P(0, 0, 0), P(96, 30, 180), P(89, 0, 0)}},
        // Kind 8 starts with the turned up.
        {8, 90, 2, 1, {P(0, 30, 180), P(94, 0, 0)}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Rect(0, 0, 0, 100, 50);
        rig.document.m_strModelName = "X";
        rig.BottomNest1({100, c.p1, 30, 80});
        rig.BottomNest2({100, c.p1, 30, 80});
        rig.n.AlternateAlongY = 0;
        rig.n.GapMode = 0;
        rig.Set(2, c.kind, c.across, c.down, 4, 6);
        EXPECT_TRUE(Same(rig.Plan(2), c.want)) << "kind " << c.kind << " P1 " << c.p1;
    }
    // A pitch P1 below 1 adds no gap across: the turned copy would lie on the first one, and
    // the next on its edge, so the steps grow until each lies the gap across (4) from the one
    // before.
    Rig rig;
    rig.Rect(0, 0, 0, 100, 50);
    rig.document.m_strModelName = "X";
    rig.BottomNest1({100, 0.6, 30, 80});
    rig.BottomNest2({100, 0.6, 30, 80});
    rig.n.AlternateAlongY = 0;
    rig.n.GapMode = 0;
    rig.Set(2, 4, 3, 1, 4, 6);
    const List got = rig.Plan(2);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[1].x, 204, 0.002);
    EXPECT_EQ(got[1].y, 30);
    EXPECT_NEAR(got[2].x, 208, 0.002);
}

// The lid takes the gap across without the sign factor and has no gap mode; the lid liner's
// columns stand the sample's width apart whatever P1 holds.
TEST(OneSampleBuilder, LidAndLinerDifferences) {
    {
        Rig rig;
        rig.Rect(1, 0, 0, 100, 50);
        rig.document.m_strModelName = "X";
        rig.LidNest1({100, 0.5, 30, 80});
        rig.LidNest2({100, 0.5, 30, 80});
        rig.n.LidAlternateAlongY = 0;
        rig.Set(3, 4, 3, 1, 4, 6);
        EXPECT_TRUE(Same(rig.Plan(3), {P(0, 0, 0), P(104, 30, 180), P(108.5, 0, 0)}));
    }
    {
        Rig rig;
        rig.Rect(7, 0, 0, 100, 50);  // incomplete values: the fallback sets P1 to 0
        rig.Set(9, 4, 2, 1, 5, 0);
        EXPECT_TRUE(Same(rig.Plan(9), {P(0, 0, 0), P(105, 0, 0)}));
        EXPECT_EQ(rig.n.LidLinerAlternateAlongY, 1);
    }
}

TEST(OneSampleBuilder, LayoutsWithoutUps) {
    struct Case {
        const char* what;
        int layer, kind, across, down;
        double width;
    } cases[] = {
        {"count 0", 2, 0, 0, 3, 100},
        {"lid kind 10", 3, 10, 2, 2, 100},
        {"lid kind 11", 3, 11, 2, 2, 100},
        {"liner kind 10", 8, 10, 2, 2, 100},
        {"kind 20 asks the search", 2, 20, 2, 2, 100},
        {"a step of 0.004 mm", 2, 0, 2, 1, 0.004},
        {"a negative count from a damaged file", 2, 0, -1, 2, 100},
        {"counts beyond any sheet from a damaged file", 2, 0, 2000000000, 2000000000, 100},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.Rect(layout::SampleLayerOf(c.layer), 0, 0, c.width, 50);
        rig.Set(c.layer, c.kind, c.across, c.down);
        EXPECT_TRUE(rig.Plan(c.layer).empty()) << c.what;
    }
    // An empty sample layer: W and H are -2e9 and nothing is placed.
    Rig rig;
    rig.Set(2, 0, 2, 2);
    EXPECT_TRUE(rig.Plan(2).empty());
}

TEST(OneSampleBuilder, SlantedGap) {
    struct Case {
        double angle, height, c, want;
    } cases[] = {
        {90, 100, 50, 10},
        {0, 100, 150, 10},
        {0, 100, 50, -10},
        {45, 100, 100, 10 * std::sqrt(2.0)},
        {60, 100, 200, 10.30158},
        // The slant's divisor is zero: the plain gap is kept.
        {0, 100, 100, 10},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(layout::SlantedGap(10, c.angle, c.height, c.c), c.want, 1e-5)
            << c.angle << " " << c.height << " " << c.c;
    EXPECT_TRUE(layout::HasSlantedGap("FLUTE BoardSupport_01 v2"));
    EXPECT_FALSE(layout::HasSlantedGap("FLUTE BoardSupport_02"));

    // In a row form of that model the steps across take the scaled gap.
    Rig rig;
    rig.Rect(0, 0, 0, 100, 50);
    rig.document.m_strModelName = "FLUTE BoardSupport_01";
    rig.document.m_dGlueFlap = 45;
    rig.document.m_dHeight = 100;
    rig.document.m_dTopLength = 100;
    rig.BottomNest1({100, 90, 30, 80});
    rig.BottomNest2({100, 90, 30, 80});
    rig.n.AlternateAlongY = 0;
    rig.n.GapMode = 0;
    rig.Set(2, 4, 2, 1, 10, 0);
    EXPECT_TRUE(Same(rig.Plan(2), {P(0, 0, 0), P(100 + 10 * std::sqrt(2.0), 30, 180)}));
}

TEST(OneSampleBuilder, BandRowsOfTheBandModels) {
    Rig rig;
    rig.Rect(0, 0, 10, 100, 50);
    rig.document.m_strModelName = "FEFCO 0427";
    rig.BottomNest1({100, 100, 30, 80});
    rig.BottomNest2({100, 100, 30, 80});
    rig.n.AlternateAlongY = 0;
    rig.n.GapMode = 0;
    rig.Set(2, 4, 2, 2);
    // The first row starts turned, the next upright; upright ups drop by max y + min y.
    EXPECT_TRUE(Same(rig.Plan(2), {P(0, 0, 180), P(100, -60, 0), P(0, 20, 0), P(100, 80, 180)}));
}

// A step or sample size that is not a number places no copy at all, in every kind, instead of
// copies at NaN.
TEST(OneSampleBuilder, StepsThatAreNoNumberPlaceNothing) {
    const double nan = std::nan("");
    for (int kind = 0; kind <= 11; ++kind) {
        for (int which = 0; which < 5; ++which) {
            Rig rig;
            rig.Rect(0, 0, 0, 100, 50);
            rig.document.m_strModelName = "X";
            std::array<double, 4> v1{10, 120, 60, 70}, v2 = v1;
            if (which < 4) v2[static_cast<std::size_t>(which)] = nan;
            rig.BottomNest1(kind == 6 || kind == 7 ? std::array<double, 4>{10, 120, 60, 70} : v2);
            rig.BottomNest2(v2);
            if (which == 4) rig.n.PitchX = nan;
            rig.n.AlternateAlongY = 1;
            rig.Set(2, kind, 3, 3, 3, 2);
            for (const Placement& p : rig.Plan(2))
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y))
                    << "kind " << kind << " value " << which;
        }
    }
}
