/*
 * Generates FEFCO 0230 and 0231 blanks into a fresh test document and compares the drawing and its
 * results with hand-computed numbers. Each test fills the parameters from one shared base box,
 * changes what it needs and then calls Generate, which is given only the document. A LayerProbe
 * built afterwards answers for lines, arcs and dimensions, while nesting values and folded sizes
 * are read back through objects tied to the same document. The segment tables are samples; the
 * symmetry and outline checks cover the rest.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Must run before a test sets its own values, because it overwrites each field listed here.
void Box400(doc::ModelParams& p) {
    p.L = 400;
    p.W = 300;
    p.H = 250;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.O = 20;
    p.GF = 35;  // not read
    p.FlapAllowance = p.HA = p.FA = 0;
    p.FirstWall = 1;  // not read
    p.SlotType = 1;   // not read: always round slot ends
    p.RoundTo1mm = p.FitFlapsToSheet = 0;
    p.Thickness = 4.0f;
    p.OT = 0.4f;
}

// OT is stored as a float, and 0.4f widened to double is about 6e-9 above 0.4. A plain 0.8 would
// therefore fail the EXPECT_DOUBLE_EQ checks on FoldedLength.
const double kOT2 = 2.0 * static_cast<double>(0.4f);
// Half the chord of a round slot end of radius 3 (SW / 2), cut by a crease 2 (SC) from its centre:
// sqrt(9 - 4). The crease at y 125 thus stops at x 500 - r5, on the arc about (500, 127).
const double r5 = std::sqrt(5.0);

// Every line and arc has its mirror image under x -> -x and under y -> -y.
}  // namespace

// 0230: centre and end panels of the length. a = 200, b = 500, c = 710; all tips 277.
TEST(CentredSlotted, Fefco0230) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Box400(p);
    Generate(t.d, "FEFCO 0230");
    const LayerProbe probe(t.d);
    // k is 1 for a knife and 2 for a crease. It sits in the array as a double beside the
    // coordinates, hence the cast back to int below.
    for (auto [k, x1, y1, x2, y2] :
         std::initializer_list<std::array<double, 5>>{{1, 710, 277, 710, 127},
                                                      {1, 710, 127, 710, -127},
                                                      {1, -710, -127, -710, -277},
                                                      {1, 710, 277, 503, 277},
                                                      {1, 503, 277, 503, 127},
                                                      {1, 497, 127, 497, 277},
                                                      {1, 497, 277, 203, 277},
                                                      {1, 203, 277, 203, 127},
                                                      {1, 197, 127, 197, 277},
                                                      {1, -197, -277, 197, -277},
                                                      {1, -203, -277, -497, -277},
                                                      {2, 200, -124, 200, 124},
                                                      {2, -500, -124, -500, 124},
                                                      {2, 200 + r5, 125, 500 - r5, 125},
                                                      {2, 503, -127, 710, -127},
                                                      {2, -197, 127, 197, 127}})
        EXPECT_TRUE(probe.hasSegment(static_cast<int>(k), x1, y1, x2, y2))
            << x1 << "," << y1 << " " << x2 << "," << y2;
    EXPECT_TRUE(probe.hasArc(1, 500, 127, 3, 180, 360));
    EXPECT_TRUE(probe.hasArc(1, -200, -127, 3, 0, 180));
    // The five panels give 10 tips, the eight slots 16 edges and the two ends 6 pieces, so 32
    // knives. Four upright creases and five along each flap line make 14.
    ExpectCounts(probe, {.knives = 32, .creases = 14, .arcs = 8});
    EXPECT_EQ(probe.dimensions.size(), 13u);
    EXPECT_TRUE(probe.hasDimension(-710, -75, -500, -75));
    EXPECT_TRUE(probe.hasDimension(-200, -75, 200, -75));
    // Spans the full box height of 250 between the creases at y -125 and 125, whereas the flap
    // dimension at x 650 starts at 127, the level of the end panel's crease.
    EXPECT_TRUE(probe.hasDimension(440, -125, 440, 125));
    EXPECT_TRUE(probe.hasDimension(650, 127, 650, 277));
    ExpectDoublySymmetric(probe);
    EXPECT_EQ(probe.outlineProblem(), "");

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(probe.die.minX, -710);
    EXPECT_DOUBLE_EQ(probe.die.maxY, 277);
    // The pitches are the whole die box, 2 * 710 by 2 * 277. Both alternate vectors shift by that
    // same height and not sideways.
    EXPECT_DOUBLE_EQ(n.PitchX, 1420);
    EXPECT_DOUBLE_EQ(n.PitchY, 554);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 554);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 554);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 0);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 554);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 554);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    // 700 is a + b, one length panel plus one width panel.
    EXPECT_DOUBLE_EQ(p.FoldedLength, 700 + kOT2);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 554);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 12);
    EXPECT_EQ(p.GluingPoints, 1);
}

// A short length limits the side (width) panels' flaps of 0230 to 225; fitted to the sheet all
// flaps end there and AltV1OffsetY follows.
TEST(CentredSlotted, Fefco0230LimitedFlaps) {
    for (bool fit : {false, true}) {
        SCOPED_TRACE(fit ? "fitted" : "not fitted");
        TestDoc t;
        doc::ModelParams p(t.d);
        Box400(p);
        p.L = 200;  // a = 100, b = 400, c = 510
        p.FitFlapsToSheet = fit;
        Generate(t.d, "FEFCO 0230");
        const LayerProbe probe(t.d);
        // The side panels end at 225 in both passes; only the centre and end panels move, from 277
        // down to 225.
        const double yE = fit ? 225 : 277;
        ExpectLines(probe,
                    {{1, 397, 225, 103, 225}, {1, -97, -yE, 97, -yE}, {1, 510, yE, 403, yE}});
        EXPECT_DOUBLE_EQ(doc::NestingData(t.d).AltV1OffsetY, 2 * yE);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// 0231 rounded: centre and end panels of the width, tips of width panels limited.
// Wf = 303, a = 151.5, b = 354.5, c = 354.5 + trunc(162) = 516.5; h = 150.5, ya = 152.5;
// yL = 150.5 + trunc(154.5) = 304.5, yW = 150.5 + trunc(102.5) = 252.5.
TEST(CentredSlotted, Fefco0231Rounded) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Box400(p);
    p.L = 200;
    // The fraction shows that sizes are cut, not rounded to nearest: 297.6 + 4 = 301.6 becomes
    // 301, so h is 150.5, where rounding would give 151.
    p.H = 297.6;
    p.HA = 4;
    p.FlapAllowance = 3;
    // The end panel is a plus half of O: 151.5 + 10.5 = 162, already whole, so truncation leaves
    // it alone.
    p.O = 21;
    p.FA = 1;
    p.RoundTo1mm = 1;
    Generate(t.d, "FEFCO 0231");
    const LayerProbe probe(t.d);
    for (auto [k, x1, y1, x2, y2] :
         std::initializer_list<std::array<double, 5>>{{1, 516.5, 252.5, 516.5, 150.5},
                                                      {1, 516.5, 252.5, 357.5, 252.5},
                                                      {1, 357.5, 252.5, 357.5, 152.5},
                                                      {1, 351.5, 152.5, 351.5, 304.5},
                                                      {1, 351.5, 304.5, 154.5, 304.5},
                                                      {1, 148.5, 152.5, 148.5, 252.5},
                                                      {1, -148.5, 252.5, 148.5, 252.5},
                                                      {2, 154.5, 152.5, 351.5, 152.5},
                                                      {2, 354.5 + r5, 150.5, 516.5, 150.5},
                                                      {2, -151.5 + r5, -150.5, 151.5 - r5, -150.5},
                                                      {2, 354.5, -149.5, 354.5, 149.5}})
        EXPECT_TRUE(probe.hasSegment(static_cast<int>(k), x1, y1, x2, y2))
            << x1 << "," << y1 << " " << x2 << "," << y2;
    EXPECT_TRUE(probe.hasArc(1, 354.5, 152.5, 3, 180, 360));
    EXPECT_TRUE(probe.hasArc(1, -151.5, -152.5, 3, 0, 180));
    ExpectDoublySymmetric(probe);
    EXPECT_EQ(probe.outlineProblem(), "");
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(probe.die.maxX, 516.5);
    EXPECT_DOUBLE_EQ(probe.die.maxY, 304.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 609);
    // Again a + b, here 151.5 + 354.5.
    EXPECT_DOUBLE_EQ(p.FoldedLength, 506 + kOT2);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 609);

    // Fitted to the sheet: AltV1OffsetY is twice the adjusted yL.
    p.FitFlapsToSheet = 1;
    // Draws again into the same document, so n now reads the new offset, 2 * 252.5. The segment
    // check needs a new probe because the first was built from the earlier drawing.
    Generate(t.d, "FEFCO 0231");
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 505);
    EXPECT_TRUE(LayerProbe(t.d).hasSegment(1, 351.5, 252.5, 154.5, 252.5));
}
