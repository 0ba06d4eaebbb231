#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

// Each catalogue name passes its own test and no other: no name gets two drawings.
TEST(FoldingFrame, EveryCatalogueNamePassesOnlyItsOwnTest) {
    const auto& texts = mf::AllFoldingTestTexts();
    ASSERT_EQ(texts.size(), 77u);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 77u);
    for (int n = 1; n <= 77; ++n)
        EXPECT_EQ(mf::MatchingFoldingTests(CatalogueName(n)), std::vector<int>{n})
            << CatalogueName(n);
}

TEST(FoldingFrame, ContainsEqualsAndPrefixlessTests) {
    struct Case {
        const char* name;
        std::vector<int> tests;
    };
    const Case cases[] = {
        {"FOLDING", {}},
        {"", {}},
        // "contains": further text before or after still passes.
        {"FOLDING Dice_01 copy", {14}},
        {"my FOLDING Solid_Cone", {75}},
        // "equals": any further text fails.
        {"FOLDING Carrier_01", {12}},
        {"FOLDING Carrier_01 ", {}},
        {"FOLDING Carrier_02 copy", {}},
        {"FOLDING Kormat 6-Eck-Schachtel_01x", {}},
        {"xFOLDING Kormat 3-Eck-Schachtel_01", {}},
        // Tests 20 to 25 carry no prefix: they pass for any name that holds their text.
        {"FOLDING LockLid_03", {23}},
        {"LockLid_05", {25}},
        {"FOLDING Fenwald LaminatedBox_Drawer+Pocket_01", {20}},
        // Byte for byte and case-sensitive.
        {"FOLDING solid_cone", {}},
        {"FOLDING Kormat Stulp_01", {}},
        {"FOLDING Kormat St\xC3\xBClp_01", {38}},
        // The texts are no parts of one another: the TIRSO name does not pass test 17.
        {"FOLDING TIRSO LaminatedBox_Bottom+Lid_01", {1}},
        // A name holding two texts passes both tests.
        {"FOLDING Solid_Cone FOLDING Solid_Cylinder", {74, 75}},
    };
    for (const Case& c : cases) EXPECT_EQ(mf::MatchingFoldingTests(c.name), c.tests) << c.name;
    std::vector<int> equals;
    for (int n = 1; n <= 77; ++n)
        if (mf::IsEqualsFoldingTest(n)) equals.push_back(n);
    EXPECT_EQ(equals, (std::vector<int>{12, 13, 61, 62}));
}

// A name that passes no test draws nothing and changes nothing but the arrangement kinds; the
// layout values the previous model left stay.
TEST(FoldingFrame, NameOfNoTestOnlySetsTheArrangementKinds) {
    for (const char* name : {"FOLDING", "FOLDING Carrier_01 copy", "FOLDING Unknown_01"}) {
        SCOPED_TRACE(name);
        Sample s(0.5f, 200, 150, 50);
        for (int layer : {0, 1, 6, 7}) doc::NestingOf(s.d, layer).OptimalSet = 7;
        s.d.m_aNestData.fill(12.5);
        s.d.m_aLinerNestData.fill(13.5);
        s.Run(name, 6);
        for (int layer : {0, 1, 6, 7}) EXPECT_EQ(s.Layer(layer).lines.size(), 0u);
        EXPECT_EQ(s.n.OptimalSet, 0);
        EXPECT_EQ(s.n.LidOptimalSet, 0);
        EXPECT_EQ(s.n.BottomLinerOptimalSet, 1);
        EXPECT_EQ(s.n.LidLinerOptimalSet, 1);
        for (double v : s.d.m_aNestData) EXPECT_EQ(v, 12.5);
        for (double v : s.d.m_aLinerNestData) EXPECT_EQ(v, 13.5);
        EXPECT_EQ(s.d.m_nCurrentLayer, 6);
        EXPECT_EQ(s.p.FoldedLength, 0.0);
    }
}

// The tests are made one after the other, not as alternatives: a name holding two texts gets
// both drawings in the same layer.
TEST(FoldingFrame, TwoPassingTestsDrawBothModels) {
    Sample s(0.5f, 50, 10, 80, {{'A', 5}}, {{'A', 4}});
    s.Run("FOLDING Solid_Cylinder + FOLDING Solid_Cone");
    const LayerProbe probe = s.Layer(0);
    EXPECT_TRUE(probe.hasArc(mf::kCrease, 0, 0, 40, 0, 360));  // the cylinder's disc, L - W
    EXPECT_TRUE(probe.hasArc(mf::kCrease, 0, 0, 50, 0, 360));  // the cone's base
    // Each ring has 2n teeth lines: cylinder disc, cone base, cone sector.
    EXPECT_EQ(probe.countByKind(mf::kPerforation), 3 * 8);
}

// The drawer's hole: only the bottom core of a name holding the drawer's text carries it, in
// the middle of its front wall; the pocket and the liners never do.
TEST(FoldingFrame, DrawerHoleOnlyInTheDrawerCore) {
    auto holes = [](const LayerProbe& probe, double m) {
        int found = 0;
        found += probe.hasSegment(mf::kKnife, -11, m, 11, m);
        found += probe.hasSegment(mf::kKnife, -9, m + 2, 9, m + 2);
        found += probe.hasSegment(mf::kKnife, -11, m, -9, m + 2);
        found += probe.hasSegment(mf::kKnife, 11, m, 9, m + 2);
        return found;
    };
    // W 100, H 40: the front wall runs from y -50 to -90, its middle at -70.
    const double m = -70;
    struct Case {
        const char* name;
        int bottomHoleLines;
    };
    const Case cases[] = {
        {"FOLDING Fenwald LaminatedBox_Drawer+Pocket_01", 4},
        {"FOLDING LaminatedBox_Bottom+Lid_01", 0},
        {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", 0},
        {"FOLDING Halvik LaminatedBox_Bottom+Lid_01", 0},
        // A bottom of test 18 whose name also holds the drawer's text: its core is cut, and the
        // drawer drawn after it cuts its own core too.
        {"FOLDING LaminatedBox_Bottom+Wrapper_01_Bottom Fenwald LaminatedBox_Drawer+Pocket_01", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sample s(1.5f, 200, 100, 40, {{'A', 40}, {'B', 15}, {'C', 15}, {'M', 2.5}, {'N', 2.5}});
        s.Run(c.name);
        EXPECT_EQ(holes(s.Layer(0), m), c.bottomHoleLines);
        for (int layer : {1, 6, 7}) {
            const LayerProbe probe = s.Layer(layer);
            EXPECT_FALSE(probe.hasSegment(mf::kKnife, -11, m, 11, m));
            EXPECT_FALSE(probe.hasSegment(mf::kKnife, -9, m + 2, 9, m + 2));
        }
    }
}

// Which layers each built family draws on, the current layer it leaves, its arrangement kinds,
// and the pieces per set that it leaves at the caller's 1.0.
TEST(FoldingFrame, LayersArrangementAndPiecesPerSet) {
    struct Case {
        const char* name;
        std::set<int> layers;
        int currentLayer;
        int arrangement[4];
    };
    const Case cases[] = {
        {"FOLDING TIRSO LaminatedBox_Bottom+Lid_01", {0, 1, 6, 7}, 7, {1, 1, 1, 1}},
        {"FOLDING LaminatedBox_Bottom+Lid_01", {0, 1, 6, 7}, 7, {1, 1, 1, 1}},
        {"FOLDING Halvik LaminatedBox_Bottom+Lid_01", {0, 1, 6, 7}, 7, {1, 1, 1, 1}},
        {"FOLDING Fenwald LaminatedBox_Drawer+Pocket_01", {0, 1, 6, 7}, 7, {1, 1, 1, 1}},
        {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", {0, 6}, 6, {1, 1, 1, 1}},
        {"FOLDING LaminatedBox_Bottom+Wrapper_01_Bottom", {0, 6}, 6, {1, 1, 1, 1}},
        {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper", {0, 6, 7}, 7, {1, 0, 1, 1}},
        {"FOLDING LaminatedBox_Bottom+Wrapper_01_Wrapper", {0, 6, 7}, 7, {1, 0, 1, 1}},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", {0, 6, 7}, 7, {1, 0, 1, 1}},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Lid_01", {0, 1, 6, 7}, 7, {1, 1, 1, 1}},
        {"FOLDING Fenwald MilledLaminatedBox_Bottom+Lid_01", {0, 1, 6, 7}, 7, {1, 1, 1, 1}},
        {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", {0, 6}, 6, {1, 1, 1, 1}},
        {"FOLDING Solid_Cylinder", {0}, 0, {1, 0, 1, 1}},
        {"FOLDING Solid_Cone", {0}, 0, {1, 0, 1, 1}},
        {"FOLDING Solid_TruncatedCone", {0}, 0, {1, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sample s(1.5f, 200, 100, 60, {{'A', 40}, {'B', 15}, {'C', 15}, {'M', 2.5}, {'N', 2.5}},
                 {{'A', 12}});
        s.d.m_dBottomsPerSet = s.d.m_dLidsPerSet = 1.0;
        s.d.m_dBottomLinersPerSet = s.d.m_dLidLinersPerSet = 1.0;
        s.Run(c.name, 1);
        std::set<int> drawn;
        for (int layer : {0, 1, 6, 7})
            if (!s.Layer(layer).lines.empty()) drawn.insert(layer);
        EXPECT_EQ(drawn, c.layers);
        EXPECT_EQ(s.d.m_nCurrentLayer, c.currentLayer);
        const int layers[] = {0, 1, 6, 7};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(doc::NestingOf(s.d, layers[i]).OptimalSet, c.arrangement[i]) << layers[i];
        EXPECT_EQ(s.p.PieceCount1, 1.0);
        EXPECT_EQ(s.p.PieceCount2, 1.0);
        EXPECT_EQ(s.p.PieceCount3, 1.0);
        EXPECT_EQ(s.p.PieceCount4, 1.0);
    }
}

// The point copy the developed surface measures with: exact to the bit, the source untouched.
TEST(FoldingFrame, PointCopyIsExact) {
    const doc::CPunkt3D source(-0.0, std::numeric_limits<double>::quiet_NaN(), 3.25);
    const doc::CPunkt3D copy(source);
    EXPECT_TRUE(std::signbit(copy.x));
    EXPECT_TRUE(std::isnan(copy.y));
    EXPECT_EQ(std::memcmp(&copy.y, &source.y, sizeof(double)), 0);
    EXPECT_EQ(copy.z, 3.25);
    const doc::CPunkt3D p(1.5, -2.0, 7.0);
    EXPECT_EQ(doc::Distance3D(p, doc::CPunkt3D(p)), 0.0);
    EXPECT_EQ(p.x, 1.5);
}
