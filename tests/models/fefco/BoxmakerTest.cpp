/*
 * Checks the FEFCO 0201 blank against hand-worked geometry, together with the nesting distances
 * and the machine text that generation leaves in the document. The tests write parameters through
 * a ModelParams bound to a document, run the generator on that document, and read layer 0 back
 * through a LayerProbe. The edge cases slip one change between the shared fixture and the run.
 * Number conversion and text layout are also called directly, with values the fixture does not
 * reach.
 */
#include "models/fefco/Boxmaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// 300 x 200 x 151.37, GF 30, SC 2, SE 1, slot 8; allowances PA2..PA5 3, 4, 3, 2.5, HA 6, FA 3.
// P 333, Q 537, R 840, S 1038.5; Y1 78.685, Y2 80.685, Y3 81.685, U 81.685, V = V' 185.685.
void Fixture(doc::ModelParams& p) {
    // Runs before the assignments, so the allowances set below stand whatever this call stores.
    NoAllowances(p);
    p.ModelName = "QUORL_FEFCO 0201";
    p.L = 300;
    p.W = 200;
    p.H = 151.37;
    p.GF = 30;
    p.SC = 2;
    p.SE = 1;
    p.SW = 8;
    p.PA2 = 3;
    p.PA3 = 4;
    p.PA4 = 3;
    p.PA5 = 2.5;
    p.FlapAllowance = 4;
    p.HA = 6;
    p.FA = 3;
}

// Takes only the document, so the parameters must already have been written through a ModelParams
// bound to it.
void Generate0201(doc::CVeltranoDoc& d) {
    PrepareForGeneration(d);
    models::fefco::GenerateBoxmaker0201(d);
}

// The fixture's machine text, every value cut toward zero in tenths (2V = 371.37 gives 3713,
// U - s/2 = 77.685 gives 776).
const char* const kFixtureText =
    "03713\r\n"
    "10385\r\n"
    "P01,00776;\r\n"
    "P02,00000;\r\n"
    "P03,-00786;\r\n"
    "P04,00786;\r\n"
    "P05,00000;\r\n"
    "P06,-01856;\r\n"
    "P07,-00776;\r\n"
    "P08,00776;\r\n"
    "P09,01856;\r\n"
    "T01,01985\r\n"
    "T01,05015\r\n"
    "T01,07055\r\n"
    "T01,10085\r\n"
    "T03,00000,1\r\n"
    "T03,10385,0\r\n"
    "T04,00000,1\r\n"
    "T04,10385,0\r\n"
    "T06,00000,1\r\n"
    "T06,10385,0\r\n"
    "T07,10085,1\r\n"
    "T07,10385,0\r\n"
    "T08,10085,1\r\n"
    "T08,10385,0\r\n"
    "T09,00000,1\r\n"
    "T09,10385,0\r\n"
    "T10,10385,-01856,1\r\n"
    "T10,10385,01856,0\r\n";

}  // namespace

TEST(Boxmaker0201, DrawsTheFixtureBlank) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Fixture(p);
    // An absurd distance in every slot makes one that generation fails to write show up in the
    // checks below. The AltV1StepX marker has to be set after the fill, which would otherwise
    // overwrite it.
    t.d.m_aNestData.fill(1e9);
    doc::NestingData n(t.d);
    n.AltV1StepX = 12345;  // not written: must survive
    // Starting from another layer shows that generation itself selects layer 0.
    t.d.m_nCurrentLayer = 1;
    Generate0201(t.d);
    EXPECT_EQ(t.d.m_nCurrentLayer, 0);
    const LayerProbe probe(t.d, 0);

    const double V = 185.685, Y1 = 78.685, Y2 = 80.685, Y3 = 81.685, U = 81.685, S = 1038.5;
    // Half the slot's width where a crease meets its rounded end. The radius is 4 and the slot end
    // lies SE = 1 past Y1, so the centre is 3 from Y1 and, with SC = 2 more, 1 from Y2.
    const double d1 = std::sqrt(16.0 - 9.0), d2 = std::sqrt(16.0 - 1.0);  // SE 1, SE + SC 3
    // The listed segments are a sample of the drawing; the totals checked further down catch extra
    // or lost ones.
    ExpectLines(probe, {
                           // glue flap
                           {1, 30, 4 - U, 0, 4 - U},
                           {1, 0, 4 - U, 0, U - 4},
                           {1, 0, U - 4, 30, U - 4},
                           // lower row b to o, upper row mirrored
                           {1, 34, -U, 34, -V},
                           {1, 34, -V, 329, -V},
                           {1, 329, -V, 329, -U},
                           {1, 337, -U, 337, -V},
                           {1, 337, -V, 533, -V},
                           {1, 541, U, 541, V},
                           {1, 541, V, 836, V},
                           {1, 844, V, S, V},
                           {1, 844, -U, 844, -V},
                           // creases p to s
                           {2, 333 + d1, -Y1, 537 - d1, -Y1},
                           {2, 840 + d1, Y1, S, Y1},
                           {2, 30 + d2, Y2, 333 - d2, Y2},
                           {2, 537 + d2, -Y2, 840 - d2, -Y2},
                           // right edge, split at the breaks
                           {1, S, V, S, Y3},
                           {1, S, Y3, S, -Y3},
                           {1, S, -Y3, S, -V},
                           // panel creases
                           {2, 30, U - 4, 30, 4 - U},
                           {2, 840, U - 4, 840, 4 - U},
                       });
    // At x 30 the slot borders the glue flap, which has no flap beside it, so its end is a quarter
    // circle from (34, -U) to (30, 4 - U). The slots between two panels end in half circles.
    ExpectArcs(probe, 1,
               {{30, -U, 4, 0, 90},
                {30, U, 4, 270, 360},
                {333, -U, 4, 0, 180},
                {333, U, 4, 180, 360},
                {840, U, 4, 180, 360}});
    // Knives: 11 in each flap row, 3 round the glue flap and 3 on the right edge. Creases: 4 per
    // row plus the 4 upright panel creases. Arcs: one at each end of the 4 slots.
    ExpectCounts(probe, {.knives = 2 * 11 + 3 + 3, .creases = 2 * 4 + 4, .arcs = 8});
    ExpectDimensions(probe, {{20, 0, -0.3 * 151.37, 30, -0.3 * 151.37},
                             {20, 840, -0.3 * 151.37, S, -0.3 * 151.37},
                             {20, S - 40, -V, S - 40, -Y1},
                             {20, S - 40, -Y1, S - 40, Y1},
                             {20, S - 40, Y1, S - 40, V}});
    ExpectDieBox(probe, 0, -V, S, V, 1e-9);
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_NEAR(n.PitchX, S, 1e-9);
    EXPECT_NEAR(n.PitchY, 2 * V, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetX, S, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetY, 2 * V, 1e-9);
    EXPECT_NEAR(n.AltV1StepY, 2 * V, 1e-9);
    // Twice Q, so 1074 rather than a multiple of the blank length S.
    EXPECT_NEAR(n.AltV2OffsetX, 2 * 537, 1e-9);
    EXPECT_NEAR(n.AltV2OffsetY, 2 * V, 1e-9);
    EXPECT_NEAR(n.AltV2StepY, 2 * V, 1e-9);
    EXPECT_EQ(n.AltV1StepX, 12345);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);

    // The T01 positions count back from the right edge: S - R = 198.5 gives 01985 and S - 30 =
    // 1008.5 gives 10085.
    EXPECT_EQ(t.d.m_strBoxmakerParams, kFixtureText);
    // The same tenths as the first five lines of the text, kept as plain numbers.
    const std::array<double, 5> values = {3713, 10385, 776, 0, -786};
    EXPECT_EQ(t.d.m_aBoxmakerValues, values);
}

TEST(Boxmaker0201, FlutesSymbolAtTheThirdPanel) {
    const Box b = model_probe::SymbolBox([](doc::CVeltranoDoc& d) {
        doc::ModelParams p(d);
        Fixture(p);
        Generate0201(d);
    });
    ASSERT_FALSE(b.Empty());
    // Middle of the panel between Q and R, x 688.5. The symbol must straddle both this line and y
    // = 0.
    const double mid = (537.0 + 840.0) / 2.0;
    EXPECT_LT(b.minX, mid);
    EXPECT_GT(b.maxX, mid);
    EXPECT_LT(b.minY, 0.0);
    EXPECT_GT(b.maxY, 0.0);
}

// The edge cases of the blank: each changes one input of the fixture.
TEST(Boxmaker0201, EdgeCases) {
    // One altered input, some segments that must then appear, and the top of the die box.
    struct Row {
        const char* what;
        void (*tweak)(doc::ModelParams&);
        std::vector<Seg> present;
        double dieMaxY;
    };
    const Row rows[] = {
        // SE >= s/2: the W-panel creases stop s/2 from the panel creases.
        {"SE beyond the rounding",
         [](doc::ModelParams& p) { p.SE = 5; },
         {{2, 337, -78.685, 533, -78.685}, {2, 34, 80.685, 329, 80.685}},
         185.685},
        // SE 0: the slot ends touch the creases, which run to the panel creases.
        {"SE 0",
         [](doc::ModelParams& p) { p.SE = 0; },
         {{2, 333, -78.685, 537, -78.685},
          {2, 30 + std::sqrt(12.0), 80.685, 333 - std::sqrt(12.0), 80.685}},
         185.685},
        // A short, wide box: (L + PA2)/2 = 101.5 < (W + PA3c)/2 + SC = 152, so the W-panel flaps
        // end at V' = (H + HA + L + PA3c)/2 + FA = 183.685 below V = 235.685.
        {"short and wide",
         [](doc::ModelParams& p) {
             p.L = 200;
             p.W = 300;
         },
         {{1, 237, -81.685, 237, -183.685},
          {1, 237, -183.685, 533, -183.685},
          {1, 34, 235.685, 229, 235.685},
          {1, 1038.5, 183.685, 1038.5, 81.685},
          {1, 1038.5, -81.685, 1038.5, -183.685}},
         235.685},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TestDoc t;
        doc::ModelParams p(t.d);
        Fixture(p);
        // Must follow Fixture, which would otherwise reset the altered input.
        r.tweak(p);
        Generate0201(t.d);
        const LayerProbe probe(t.d, 0);
        ExpectLines(probe, r.present);
        EXPECT_NEAR(probe.dieBox().maxY, r.dieMaxY, 1e-9);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The generator has to leave both the drawing and an earlier machine text alone when the model
// name is not its own. The name is changed after Fixture because Fixture sets the 0201 name.
TEST(Boxmaker0201, OtherTypesDrawNothingAndKeepTheText) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Fixture(p);
    t.d.m_strBoxmakerParams = "earlier";
    p.ModelName = "QUORL_FEFCO 0203";
    Generate0201(t.d);
    EXPECT_TRUE(LayerProbe(t.d, 0).lines.empty());
    EXPECT_EQ(t.d.m_strBoxmakerParams, "earlier");
}

TEST(Boxmaker0201, MachineValuesInTenths) {
    EXPECT_EQ(models::fefco::MachineTenths(0.09), 0);
    EXPECT_EQ(models::fefco::MachineTenths(-0.09), 0);
    EXPECT_EQ(models::fefco::MachineTenths(12.37), 123);
    EXPECT_EQ(models::fefco::MachineTenths(-12.37), -123);
    EXPECT_EQ(models::fefco::MachineTenths(NAN), 0);
    EXPECT_EQ(models::fefco::MachineTenths(1e300), 2147483647);

    // A length below 0.1 mm is five zeros; a value wider than its field is written in full.
    std::array<int, 11> v{};
    // Entries 0 and 1 fill the two unlabelled lines at the top and the rest become P01 to P09, so
    // entry 7 comes out as P06.
    v[1] = 123456;
    v[7] = -1234567;
    const std::string text = models::fefco::BoxmakerMachineText(v, {0, 1, 2, 3}, 123456, -7, 7);
    // The first 15 characters are 7 for the zero line and 8 for the six-digit one, line ends
    // included.
    EXPECT_EQ(text.substr(0, 15), "00000\r\n123456\r\n");
    EXPECT_NE(text.find("P06,-1234567;\r\n"), std::string::npos);
    EXPECT_NE(text.find("T10,123456,-00007,1\r\nT10,123456,00007,0\r\n"), std::string::npos);
}
