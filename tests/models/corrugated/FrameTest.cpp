#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/corrugated/FluteGenerator.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;
namespace mc = models::corrugated;

// The 61 names each reach exactly their own test, in the chain's order, with its kind of
// comparison.
TEST(FluteFrame, EveryCatalogueNameMatchesExactlyItsOwnTest) {
    const auto& tests = mc::SampleTests();
    ASSERT_EQ(tests.size(), 61u);
    std::set<std::string> names;
    for (const auto& t : tests) names.insert(t.name);
    EXPECT_EQ(names.size(), 61u);
    for (int i = 1; i <= 61; ++i)
        EXPECT_EQ(mc::MatchingSamples(tests[i - 1].name), std::vector<int>{i}) << tests[i - 1].name;
    std::vector<int> exact;
    for (int i = 1; i <= 61; ++i)
        if (tests[i - 1].exact) exact.push_back(i);
    EXPECT_EQ(exact, (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  33, 34, 35,
                                       36, 37, 38, 39, 40, 41, 42, 43, 52, 58, 59, 60}));
    EXPECT_STREQ(tests[0].name, "FLUTE 0427");
    EXPECT_STREQ(tests[32].name, "FLUTE Dostan Frendal NORLO_01");
    EXPECT_STREQ(tests[60].name, "FLUTE FoldingLid_01");
}

TEST(FluteFrame, ExactSubstringAndSuffixedNames) {
    struct Case {
        const char* name;
        std::vector<int> samples;
    };
    const Case cases[] = {
        {"FLUTE 0427", {1}},
        {"FLUTE 0427 v2", {2}},
        {"FLUTE 0427 v3", {}},  // exact tests: a suffix matches neither
        {"FLUTE 0427 ", {}},
        {"FLUTE 0914 Outside v2 copy", {}},
        {"FLUTE Stand_01 copy", {29}},  // substring tests: a suffix still matches
        {"my FLUTE Stand_01", {29}},
        {"FLUTE Separator_02x", {28}},
        {"FLUTE Elmsgard NORLO_TuckLid_04 copy", {}},  // the one exact Elmsgard test
        {"FLUTE Elmsgard NORLO_TuckLid_03 copy", {51}},
        {"FLUTE", {}},
        {"FLUTE ", {}},
        {"FLUTE stand_01", {}},  // case counts
        {"FLUTE Tray", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(mc::MatchingSamples(c.name), c.samples) << c.name;
}

// An unknown name draws nothing and writes no results beyond the entry step; the optimal sets
// are reset by the entry step whatever the name.
TEST(FluteFrame, UnknownNameDrawsNothingAndResetsOnlyTheOptimalSets) {
    for (const char* name : {"FLUTE Tray", "FLUTE 0427 v3", "FLUTE"}) {
        SCOPED_TRACE(name);
        Fixture f;
        f.n.OptimalSet = 7;
        f.n.LidOptimalSet = 7;
        f.n.BottomLinerOptimalSet = 7;
        f.n.LidLinerOptimalSet = 7;
        f.n.PitchX = 123;
        const LayerProbe probe = f.Run(name);
        EXPECT_TRUE(probe.lines.empty());
        EXPECT_TRUE(probe.arcs.empty());
        EXPECT_TRUE(probe.dimensions.empty());
        EXPECT_EQ(f.p.FoldedLength, 0.0);
        EXPECT_EQ(f.p.FoldedWidth, 0.0);
        EXPECT_EQ(f.p.GluingPoints, 0);
        EXPECT_EQ(f.n.OptimalSet, 0);
        EXPECT_EQ(f.n.LidOptimalSet, 0);
        EXPECT_EQ(f.n.BottomLinerOptimalSet, 1);
        EXPECT_EQ(f.n.LidLinerOptimalSet, 1);
        EXPECT_EQ(f.n.PitchX, 123.0);  // a hint no block writes keeps its value
    }
}

// A suffixed substring name draws the same as the name itself.
TEST(FluteFrame, SuffixedSubstringNameDrawsTheSample) {
    Fixture a, b;
    const LayerProbe plain = a.Run("FLUTE Separator_01");
    const LayerProbe suffixed = b.Run("FLUTE Separator_01 (copy)");
    EXPECT_FALSE(plain.lines.empty());
    EXPECT_TRUE(SameRecords(plain, suffixed));
}

// A hint the sample writes is its own; the layer-7 optimal set stays 1 from the entry step.
TEST(FluteFrame, CommonEpilogueResults) {
    Fixture f;
    f.n.BottomLinerOptimalSet = 5;
    const LayerProbe probe = f.Run("FLUTE Separator_01");
    const Box die = probe.dieBox();
    EXPECT_DOUBLE_EQ(f.p.FoldedLength, die.maxX - die.minX);
    EXPECT_DOUBLE_EQ(f.p.FoldedWidth, die.maxY - die.minY);
    EXPECT_DOUBLE_EQ(f.p.FoldedThickness, 3.0);
    EXPECT_EQ(f.p.GluingPoints, 0);
    EXPECT_EQ(f.n.LidLinerOptimalSet, 1);
    EXPECT_EQ(f.n.BottomLinerOptimalSet, 1);
    EXPECT_EQ(f.n.OptimalSet, 1);
    EXPECT_DOUBLE_EQ(f.n.PitchX, die.maxX - die.minX);
    EXPECT_DOUBLE_EQ(f.n.AltV1StepX, 2.0 * die.maxX);
    EXPECT_DOUBLE_EQ(f.n.AltV2OffsetY, 2.0 * die.maxY);
    EXPECT_EQ(f.n.AlternateAlongY, 1);
    // Overall dimension lines span the die box.
    bool width = false, height = false;
    for (const Seg& s : probe.dimensions) {
        width |= std::abs(std::abs(s.x2 - s.x1) - (die.maxX - die.minX)) < 1e-9;
        height |= std::abs(std::abs(s.y2 - s.y1) - (die.maxY - die.minY)) < 1e-9;
    }
    EXPECT_TRUE(width);
    EXPECT_TRUE(height);
}

// "FLUTE 0701" writes no transport size, gluing points or optimal set: after another sample in
// the same document they stay at the dispatcher's reset and the entry step's 0, while hints it
// does not write (the column steps) keep the earlier sample's values.
TEST(FluteFrame, TubeAfterAnotherSampleKeepsTheResets) {
    Fixture f;
    f.Run("FLUTE Separator_01");
    const double columnStep = f.n.AltV1StepX;
    EXPECT_GT(f.p.FoldedLength, 0.0);
    const LayerProbe probe = f.Run("FLUTE 0701");
    EXPECT_GT(probe.countByKind(1), 0);
    EXPECT_EQ(f.p.FoldedLength, 0.0);
    EXPECT_EQ(f.p.FoldedWidth, 0.0);
    EXPECT_EQ(f.p.GluingPoints, 0);
    EXPECT_EQ(f.n.OptimalSet, 0);
    EXPECT_EQ(f.n.AltV1StepX, columnStep);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// One tab on the first bottom flap and one slot on the third panel, centred; the short second
// and fourth top flaps when (L + e1)/2 < hw + B.
TEST(Tube0701, TabsSlotsAndLowFlaps) {
    Fixture f;
    f.p.BottomLocksL = 1;
    const LayerProbe probe = f.Run("FLUTE 0701");
    // t 3, fa 3, A 30, W 200, N 30: hw 101.5, yB 131.5, yC -70; x1 330, x2 530, x3 830.
    const double cx = (330 + 30) / 2.0, cy = (530 + 830) / 2.0;
    ExpectLines(probe, {K(cx - 25, -70, cx - 25 + 1.5, -73), K(cy - 25, 131.5, cy + 25, 131.5),
                        K(cy - 25, 136, cy + 25, 136)});
    EXPECT_EQ(probe.countHorizontal(1, 136), 1);
    Fixture low;
    low.p.L = 150;  // (L + e1)/2 = 75 < hw + B = 103.5: the flaps end 28.5 lower
    const LayerProbe lp = low.Run("FLUTE 0701");
    const double yTop = 131.5 + 150 + 4 + 101.5;
    const double x1 = 30 + 150, x2 = x1 + 200;
    ExpectLines(lp, {K(x1 + 3, yTop - 28.5, x2 - 3, yTop - 28.5), K(33, yTop, x1 - 3, yTop)});
    EXPECT_EQ(lp.outlineProblem(), "");
}
