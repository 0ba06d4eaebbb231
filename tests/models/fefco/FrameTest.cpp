#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

TEST(FefcoFrame, CatalogueHoldsEveryNameOnce) {
    const auto& names = models::fefco::AllStyleNames();
    ASSERT_EQ(names.size(), 158u);
    EXPECT_EQ(names.front(), "FEFCO 0110");
    EXPECT_EQ(names[3], "FEFCO 0201");
    EXPECT_EQ(names.back(), "FEFCO 0972");
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (const char* n : {"FEFCO 0904 v2", "FEFCO 0701 bottom+lid", "FEFCO 0700 Display02"})
        EXPECT_TRUE(unique.count(n)) << n;
}

// The catalogue comes from the families' registrations in the order it always had: by style
// number, across families that register out of that order (0426 before 0420, 0803 before 0774,
// 0886 before 0872), and the variants of a number as their family lists them.
TEST(FefcoFrame, CatalogueOrderIsByNumberThenVariant) {
    const auto& names = models::fefco::AllStyleNames();
    ASSERT_EQ(names.size(), 158u);
    const std::pair<std::size_t, const char*> places[] = {
        {0, "0110"},
        {4, "0201 2pcs"},
        {67, "0420"},
        {68, "0421"},
        {69, "0422"},
        {70, "0423"},
        {71, "0425"},
        {72, "0426"},
        {104, "0701"},
        {105, "0701 v2"},
        {106, "0701 bottom+lid"},
        {126, "0774"},
        {127, "0801"},
        {130, "0872"},
        {131, "0885"},
        {137, "0904 v2"},
        {138, "0905"},
        {150, "0931 v2"},
        {157, "0972"},
    };
    for (const auto& [place, code] : places) EXPECT_EQ(names[place], std::string("FEFCO ") + code);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
        return a.substr(0, 10) < b.substr(0, 10);
    }));
}

// A name that is not exactly a catalogue name draws nothing and writes only the entry step.
TEST(FefcoFrame, OtherNamesDrawNothing) {
    for (const char* name :
         {"FEFCO 0201 ", "fefco 0201", "FEFCO  0201", "FEFCO 02", "", "FEFCO 9999"}) {
        SCOPED_TRACE(std::string("'") + name + "'");
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        p.L = 300;
        p.W = 200;
        p.H = 150;
        n.OptimalSet = n.LidOptimalSet = n.BottomLinerOptimalSet = n.LidLinerOptimalSet = 7;
        n.PitchX = 55;
        Generate(t.d, name);
        for (int layer : {0, 1, 6, 7}) {
            const LayerProbe probe(t.d, layer);
            EXPECT_TRUE(probe.lines.empty() && probe.arcs.empty() && probe.dimensions.empty());
        }
        EXPECT_EQ(p.FoldedLength, 0);
        EXPECT_EQ(p.GluingPoints, 0);
        EXPECT_EQ(p.PieceCount1, 1);
        EXPECT_EQ(n.OptimalSet, 0);
        EXPECT_EQ(n.LidOptimalSet, 0);
        EXPECT_EQ(n.BottomLinerOptimalSet, 1);
        EXPECT_EQ(n.LidLinerOptimalSet, 1);
        EXPECT_EQ(n.PitchX, 55);
    }
}

// The document's own operation reaches the generator once it is installed.
TEST(FefcoFrame, InstallMakesTheDocumentGenerate) {
    models::fefco::Install();
    EXPECT_NE(doc::InstalledGenerators()[doc::GeneratorKey::Fefco], nullptr);
    TestDoc t;
    doc::ModelParams p(t.d);
    p.ModelName = "FEFCO 0110";
    p.L = 300;
    p.W = 200;
    PrepareForGeneration(t.d);
    doc::RunGenerator(t.d, doc::GeneratorKey::Fefco);
    EXPECT_EQ(LayerProbe(t.d).countByKind(1), 4);
}

// A plain sheet 300 x 200 centred on the origin.
TEST(FefcoFrame, Fefco0110) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.Thickness = 3.2f;
    Generate(t.d, "FEFCO 0110");
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.lines.size(), 4u);
    ExpectLines(probe, {{1, -150, -100, 150, -100},
                        {1, -150, 100, 150, 100},
                        {1, -150, -100, -150, 100},
                        {1, 150, -100, 150, 100}});
    // Overall dimensions 300/20 = 15 below and to the right.
    ASSERT_EQ(probe.dimensions.size(), 2u);
    EXPECT_TRUE(probe.hasDimension(-150, -115, 150, -115));
    EXPECT_TRUE(probe.hasDimension(165, -100, 165, 100));
    EXPECT_TRUE(probe.arcs.empty());
    EXPECT_EQ(n.PitchX, 300);
    EXPECT_EQ(n.PitchY, 200);
    EXPECT_EQ(n.AltV1OffsetX, 0);
    EXPECT_EQ(n.AltV1StepX, 300);
    EXPECT_EQ(n.AltV1OffsetY, 200);
    EXPECT_EQ(n.AltV1StepY, 200);
    EXPECT_EQ(n.AltV2OffsetX, 0);
    EXPECT_EQ(n.AltV2StepX, 0);
    EXPECT_EQ(n.AltV2OffsetY, 200);
    EXPECT_EQ(n.AltV2StepY, 200);
    EXPECT_EQ(n.AltV3OffsetX, 1e9);  // never written: the new document's value
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 300);
    EXPECT_EQ(p.FoldedWidth, 200);
    EXPECT_EQ(p.FoldedThickness, static_cast<double>(3.2f));
    EXPECT_EQ(p.GluingPoints, 0);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// With the program's database folder the flute-direction symbol lands at the named point,
// scaled by min(40, L, W, H)/40, and leaves the die box alone.
TEST(FefcoFrame, DirectionSymbolFromTheDatabase) {
    ASSERT_NE(std::getenv("VELTRANO_SOURCE_DIR"), nullptr);
    auto symbolBox = [](const char* style, double L, double W, double H) {
        return SymbolBox(style, [=](doc::ModelParams& p) {
            p.L = L;
            p.W = W;
            p.H = H;
            p.SW = 6;
            p.SE = 1;
            p.SC = 2;
            p.GF = 35;
        });
    };
    // 0230 puts the symbol at the origin: full size with all sides >= 40, 0.75 at H = 30.
    const Box full = symbolBox("FEFCO 0230", 400, 300, 250);
    const Box small = symbolBox("FEFCO 0230", 400, 300, 30);
    ASSERT_FALSE(full.Empty());
    EXPECT_NEAR(small.maxX, 0.75 * full.maxX, 1e-6);
    EXPECT_NEAR(small.minY, 0.75 * full.minY, 1e-6);
    // 0201 with FirstWall 0 at ((C2 + C3)/2, 0) = (935, 0).
    const Box at = symbolBox("FEFCO 0201", 400, 300, 250);
    EXPECT_NEAR(at.minX, full.minX + 935, 1e-6);
    EXPECT_NEAR(at.maxY, full.maxY, 1e-6);
}
