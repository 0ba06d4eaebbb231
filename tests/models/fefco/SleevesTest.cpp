#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L = 300, W = 200, H = 100, GF = 30; board T = 3, OT = 1, E = 2 unless a test says otherwise.
void Box300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.GF = 30;
    SetBoard(p, 3.0f, 1.0f);
    p.LidLengthCorrection = p.LidWidthCorrection = p.LidHeightCorrection = 0;
}

// The sleeve of one layer: knife rectangle 0..x4 by 0..h, creases at the four given x, the
// dimension chain on h/5 and the two overall dimensions.
void ExpectSleeve(const LayerProbe& probe, const std::vector<double>& creases, double x4,
                  double h) {
    EXPECT_EQ(probe.countByKind(1), 4);
    ExpectLines(probe, {{1, 0, 0, x4, 0}, {1, 0, h, x4, h}, {1, 0, 0, 0, h}, {1, x4, 0, x4, h}});
    EXPECT_EQ(probe.countByKind(2), static_cast<int>(creases.size()));
    for (double x : creases) EXPECT_TRUE(probe.hasSegment(2, x, 0, x, h)) << "crease " << x;
    EXPECT_TRUE(probe.hasDimension(0, h / 5, creases.front(), h / 5));
    EXPECT_TRUE(probe.hasDimension(creases.back(), h / 5, x4, h / 5));
    EXPECT_EQ(probe.dimensions.size(), 7u);  // five chain links and two overall
    const Box box = probe.dieBox();
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.maxX, x4);
    EXPECT_EQ(box.maxY, h);
    EXPECT_EQ(probe.outlineProblem(), "");
}

}  // namespace

// With E = 0 the panels are exactly the box sides; the folded length is the two middle panels.
TEST(FefcoSleeves, Fefco0501WithoutBoardAllowance) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    p.EffectiveThickness = 0.0f;
    p.OT = 0.5f;
    n.AltV1StepX = n.AltV2StepX = n.LidAltV1OffsetX = 777;
    Generate(t.d, "FEFCO 0501");
    const LayerProbe probe(t.d);
    ExpectSleeve(probe, {30, 330, 530, 830}, 1030, 100);
    EXPECT_EQ(t.d.m_nCurrentLayer, 0);
    EXPECT_TRUE(LayerProbe(t.d, 1).lines.empty());
    EXPECT_EQ(n.PitchX, 1030);
    EXPECT_EQ(n.PitchY, 100);
    EXPECT_EQ(n.AltV1OffsetX, 1030);
    EXPECT_EQ(n.AltV1OffsetY, 200);
    EXPECT_EQ(n.AltV1StepY, 0);
    EXPECT_EQ(n.AltV2OffsetX, 1030);
    EXPECT_EQ(n.AltV2OffsetY, 200);
    EXPECT_EQ(n.AltV2StepY, 0);
    EXPECT_EQ(n.AltV1StepX, 777);  // not written by the sleeves
    EXPECT_EQ(n.AltV2StepX, 777);
    EXPECT_EQ(n.LidAltV1OffsetX, 777);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 501);
    EXPECT_EQ(p.FoldedWidth, 100);
    EXPECT_EQ(p.FoldedThickness, 9);
    EXPECT_EQ(p.GluingPoints, 1);
}

// Each style's panels and band; with E = 2 every panel is 2E wider except the last (one E), and
// the first is measured from the glue-flap crease.
TEST(FefcoSleeves, PanelsOfTheOneLayerStyles) {
    struct Case {
        const char* name;
        std::vector<double> creases;
        double x4, h, folded;
    };
    for (const Case& c : std::vector<Case>{
             {"FEFCO 0501", {30, 334, 538, 842}, 1044, 100, 510},
             {"FEFCO 0502", {30, 334, 438, 742}, 844, 200, 410},
             {"FEFCO 0503", {30, 234, 338, 542}, 644, 300, 310},
         }) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        Generate(t.d, c.name);
        ExpectSleeve(LayerProbe(t.d), c.creases, c.x4, c.h);
        EXPECT_EQ(p.FoldedLength, c.folded);
        EXPECT_EQ(p.FoldedWidth, c.h);
    }
}

// The slide boxes: the inner sleeve on layer 0, the outer one with its own results on layer 1,
// which stays current. Corrections 1 (length), 7 (width), 2 (height) show which one each reads.
TEST(FefcoSleeves, SlideBoxesDrawTheOuterSleeveOnLayerOne) {
    struct Case {
        const char* name;
        double corrections;  // 0: all zero, else 1 / 7 / 2
        std::vector<double> inner;
        double innerX4, innerH;
        std::vector<double> outer;
        double outerX4, outerH;
    };
    for (const Case& c : std::vector<Case>{
             // Without corrections the outer sleeve is still 2T longer and 2T higher.
             {"FEFCO 0504", 0, {30, 334, 438, 742}, 844, 200, {30, 340, 544, 854}, 1056, 106},
             {"FEFCO 0504", 1, {30, 334, 438, 742}, 844, 200, {30, 341, 552, 863}, 1072, 106},
             {"FEFCO 0505", 1, {30, 234, 338, 542}, 644, 300, {30, 335, 447, 752}, 862, 206},
             {"FEFCO 0507", 1, {30, 234, 338, 542}, 644, 300, {30, 335, 552, 857}, 1072, 106},
         }) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Box300(p);
        if (c.corrections != 0) {
            p.LidLengthCorrection = 1;
            p.LidWidthCorrection = 7;
            p.LidHeightCorrection = 2;
        }
        Generate(t.d, c.name);
        EXPECT_EQ(t.d.m_nCurrentLayer, 1);
        ExpectSleeve(LayerProbe(t.d, 0), c.inner, c.innerX4, c.innerH);
        ExpectSleeve(LayerProbe(t.d, 1), c.outer, c.outerX4, c.outerH);
        EXPECT_EQ(n.PitchX, c.innerX4);
        EXPECT_EQ(n.AltV1OffsetY, 2 * c.innerH);
        EXPECT_EQ(n.LidAltV1OffsetX, c.outerX4);
        EXPECT_EQ(n.LidAltV1StepX, c.outerX4);
        EXPECT_EQ(n.LidAltV2StepX, c.outerX4);
        EXPECT_EQ(n.LidAltV1OffsetY, 2 * c.outerH);
        EXPECT_EQ(n.LidAltV2StepY, 0);
        EXPECT_EQ(n.LidAlternateAlongY, 1);
        EXPECT_EQ(n.LidOptimalSet, 1);
        EXPECT_EQ(n.OptimalSet, 1);
        EXPECT_EQ(p.FoldedLength, c.inner[3] - c.inner[1] + 2);
        EXPECT_EQ(p.LidFoldedLength, c.outer[3] - c.outer[1] + 2);
        EXPECT_EQ(p.LidFoldedWidth, c.outerH);
        EXPECT_EQ(p.LidFoldedThickness, 9);
        EXPECT_EQ(p.LidGluingPoints, 1);
    }
}

// GF = 0 puts the glue-flap crease on the left edge and loses only its dimension; a sleeve of
// nothing draws nothing and gives the layout "not given" rather than the empty box's values.
TEST(FefcoSleeves, DegenerateSizes) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        p.GF = 0;
        Generate(t.d, "FEFCO 0501");
        const LayerProbe probe(t.d);
        EXPECT_TRUE(probe.hasSegment(2, 0, 0, 0, 100));
        EXPECT_TRUE(probe.hasSegment(2, 304, 0, 304, 100));
        EXPECT_EQ(probe.dimensions.size(), 6u);
    }
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        p.L = p.W = p.H = p.GF = 0;
        p.Thickness = p.OT = p.EffectiveThickness = 0.0f;
        Generate(t.d, "FEFCO 0504");
        EXPECT_TRUE(LayerProbe(t.d, 0).lines.empty());
        EXPECT_EQ(n.PitchX, 1e9);
        EXPECT_EQ(n.AltV1OffsetX, 1e9);
        EXPECT_EQ(n.LidAltV1StepX, 1e9);
        EXPECT_EQ(p.FoldedWidth, 0);
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// With the program's database folder each sleeve carries its own flute-direction symbol at
// ((X2 + X3)/2, h/2) of its layer: 0505's inner one at (440, 150), the outer one at (599.5, 103).
TEST(FefcoSleeves, EachLayerHoldsItsSymbol) {
    ASSERT_NE(std::getenv("VELTRANO_SOURCE_DIR"), nullptr);
    auto corrected = [](doc::ModelParams& p) {
        Box300(p);
        p.LidLengthCorrection = 1;
        p.LidHeightCorrection = 2;
    };
    Box box[2];
    for (int layer : {0, 1}) {
        box[layer] = SymbolBox("FEFCO 0505", corrected, layer);
        ASSERT_FALSE(box[layer].Empty()) << "layer " << layer;
    }
    // Both symbols at full size (every side at least 40): the same shape, shifted.
    EXPECT_NEAR(box[1].minX - box[0].minX, 599.5 - 440, 1e-6);
    EXPECT_NEAR(box[1].maxY - box[0].maxY, 103 - 150, 1e-6);
}
