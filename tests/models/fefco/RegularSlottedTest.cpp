#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The box of the worked example: 400 x 300 x 250, GF 35, SW 6, SE 1, SC 2, no allowances.
void Example(doc::ModelParams& p) {
    p.L = 400;
    p.W = 300;
    p.H = 250;
    p.GF = 35;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.O = 0;
    NoAllowances(p);
    p.Thickness = 4.0f;
    p.OT = 0.4f;
}

const double kOT2 = 2.0 * static_cast<double>(0.4f);

struct Expect {
    int knives = -1, creases = -1, arcs = -1, dimensions = -1;
    double minX, minY, maxX, maxY;  // die box
    double altV1OffsetX, altV1OffsetY, altV1StepY, altV2OffsetX, altV2OffsetY, altV2StepY;
    int optimalSet;
    double foldedLength, foldedThickness, pieceCount1;
};
struct Case {
    const char* what;
    const char* style;
    std::function<void(doc::ModelParams&)> tweak;
    std::vector<Seg> segments;
    std::vector<ArcRow> arcs;
    std::vector<Seg> dimensions;  // kind ignored
    Expect e;
};

void Check(const Case& c) {
    SCOPED_TRACE(std::string(c.style) + ": " + c.what);
    TestDoc t;
    doc::ModelParams p(t.d);
    Example(p);
    if (c.tweak) c.tweak(p);
    t.d.m_aNestData.fill(1e9);
    doc::NestingData n(t.d);
    n.AltV1StepX = 12345;  // not written by these styles: must survive
    Generate(t.d, c.style);
    const LayerProbe probe(t.d, 0);

    ExpectLines(probe, c.segments);
    ExpectArcs(probe, 1, c.arcs);
    ExpectDimensions(probe, c.dimensions);
    const Expect& e = c.e;
    if (e.knives >= 0) {
        ExpectCounts(probe, {.knives = e.knives, .creases = e.creases, .arcs = e.arcs});
        EXPECT_EQ(static_cast<int>(probe.dimensions.size()), e.dimensions);
    }
    ExpectDieBox(probe, e.minX, e.minY, e.maxX, e.maxY, 1e-9);
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_NEAR(n.PitchX, e.maxX - e.minX, 1e-9);
    EXPECT_NEAR(n.PitchY, e.maxY - e.minY, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetX, e.altV1OffsetX, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetY, e.altV1OffsetY, 1e-9);
    EXPECT_NEAR(n.AltV1StepY, e.altV1StepY, 1e-9);
    EXPECT_NEAR(n.AltV2OffsetX, e.altV2OffsetX, 1e-9);
    EXPECT_NEAR(n.AltV2OffsetY, e.altV2OffsetY, 1e-9);
    EXPECT_NEAR(n.AltV2StepY, e.altV2StepY, 1e-9);
    EXPECT_EQ(n.AltV1StepX, 12345);
    EXPECT_EQ(n.AltV2StepX, 1e9);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, e.optimalSet);
    EXPECT_EQ(n.LidOptimalSet, 0);
    EXPECT_EQ(n.BottomLinerOptimalSet, 1);

    EXPECT_NEAR(p.FoldedLength, e.foldedLength, 1e-9);
    EXPECT_NEAR(p.FoldedWidth, e.maxY - e.minY, 1e-9);
    EXPECT_NEAR(p.FoldedThickness, e.foldedThickness, 1e-9);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(p.PieceCount1, e.pieceCount1);
    EXPECT_EQ(p.PieceCount2, 1);
    EXPECT_EQ(t.d.m_nCurrentLayer, 0);
    EXPECT_TRUE(LayerProbe(t.d, 1).lines.empty());
}

const double t35 = 35 * 0.2679492;     // glue flap taper
const double a1 = 2.2360679774997896;  // sqrt(3^2 - 2^2): crease inset of SW 6, SE 1

}  // namespace

// FirstWall 0, round slots: h = 125, slot arcs on +-127, C1..C3 = 435, 735, 1135, E = 1432,
// all tips 277.
TEST(RegularSlotted, Fefco0201LengthFirstRoundSlots) {
    Check({"worked example",
           "FEFCO 0201",
           nullptr,
           {
               {1, 35, -124, 0, -124 + t35}, {1, 0, -124 + t35, 0, 124 - t35},
               {1, 0, 124 - t35, 35, 124},   {1, 38, 127, 38, 277},
               {1, 38, 277, 432, 277},       {1, 432, 277, 432, 127},
               {1, 438, -127, 438, -277},    {1, 738, 277, 1132, 277},
               {1, 1138, 127, 1138, 277},    {1, 1138, 277, 1432, 277},
               {1, 1138, -277, 1432, -277},  {1, 1432, 277, 1432, 125},
               {1, 1432, 125, 1432, -125},   {1, 1432, -125, 1432, -277},
               {2, 38, 127, 432, 127},       {2, 435 + a1, 125, 735 - a1, 125},
               {2, 738, -127, 1132, -127},   {2, 1135 + a1, -125, 1432, -125},
               {2, 35, -124, 35, 124},       {2, 1135, -124, 1135, 124},
           },
           {{35, -127, 3, 0, 90},
            {35, 127, 3, 270, 360},
            {435, -127, 3, 0, 180},
            {435, 127, 3, 180, 360},
            {1135, 127, 3, 180, 360}},
           {{0, 0, -75, 35, -75},
            {0, 35, -75, 435, -75},
            {0, 1135, -75, 1432, -75},
            {0, 435, 75, 1135, 75},
            {0, 1055, -277, 1055, -127},
            {0, 1055, -127, 1055, 127},
            {0, 1055, 127, 1055, 277},
            {0, 1372, -277, 1372, -125},
            {0, 1372, 125, 1372, 277}},
           {28, 12, 8, 6 + 6 + 2, 0, -277, 1432, 277, 1432, 554, 554, 1470, 554, 554, 1, 700 + kOT2,
            12, 1}});
}

// W flaps limited by half the length (212 > 200): TW = 325, TL = 337; fitted to the sheet all
// tips are 325.
TEST(RegularSlotted, Fefco0201LimitedAndFittedFlaps) {
    auto wide = [](doc::ModelParams& p) { p.W = 420; };
    // C1 = 435, C2 = 855, C3 = 1255, E = 1672.
    Check({"limited",
           "FEFCO 0201",
           wide,
           {{1, 38, 337, 432, 337},
            {1, 438, 325, 852, 325},
            {1, 858, -337, 1252, -337},
            {1, 1258, 325, 1672, 325},
            {1, 1672, 325, 1672, 125}},
           {},
           {},
           {-1, -1, -1, -1, 0, -337, 1672, 337, 1672, 674, 674, 1710, 662, 662, 1, 820 + kOT2, 12,
            1}});
    Check({"fitted",
           "FEFCO 0201",
           [&](doc::ModelParams& p) {
               wide(p);
               p.FitFlapsToSheet = 1;
           },
           {{1, 38, 325, 432, 325}, {1, 438, 325, 852, 325}},
           {},
           {},
           {-1, -1, -1, -1, 0, -325, 1672, 325, 1672, 650, 650, 1710, 650, 650, 1, 820 + kOT2, 12,
            1}});
}

// FirstWall 1 with square slots and distinct allowances: W, L, W, L; FA_W = PA4, PA_L = PA3.
// C1 = 337, C2 = 740, C3 = 1044, E = 1446; h = 125; tips (300 + 4 + 250)/2 + 2 + 1 = 280.
TEST(RegularSlotted, Fefco0201WidthFirstSquareSlots) {
    Check({"FirstWall 1, SlotType 1",
           "FEFCO 0201",
           [](doc::ModelParams& p) {
               p.FirstWall = 1;
               p.SlotType = 1;
               p.PA2 = 2;
               p.PA3 = 3;
               p.PA4 = 4;
               p.PA5 = 5;
               p.FlapAllowance = 6;
               p.FA = 1;
           },
           {{1, 35, 124, 38, 124},
            {1, 38, 124, 38, 280},
            {1, 38, 280, 334, 280},
            {1, 334, 124, 340, 124},
            {1, 334, -124, 340, -124},
            {1, 1041, -124, 1047, -124},
            {1, 1047, 280, 1446, 280},
            {1, 1446, 280, 1446, 127},
            {1, 1446, 127, 1446, -127},
            {1, 1446, -127, 1446, -280},
            {2, 38, 125, 334, 125},
            {2, 340, 127, 737, 127},
            {2, 1047, -127, 1446, -127},
            {2, 740, -124, 740, 124}},
           {},
           {{0, 984, -280, 984, -125},
            {0, 984, 125, 984, 280},
            {0, 1366, -280, 1366, -127},
            {0, 1366, 127, 1366, 280},
            {0, 1044, -75, 1446, -75}},
           {36, 12, 0, 14, 0, -280, 1446, 280, 1446, 560, 560, 1480, 560, 560, 1, 707 + kOT2, 12,
            1}});
}

// RoundTo1mm: H + HA = 301.6 gives h = 150.5; tips h + trunc(151.5 + 2 + 1.5) = 305.5.
TEST(RegularSlotted, Fefco0201RoundedTo1mm) {
    Check({"rounded",
           "FEFCO 0201",
           [](doc::ModelParams& p) {
               p.H = 297.6;
               p.HA = 4;
               p.FlapAllowance = 3;
               p.PA2 = 2;
               p.FA = 1.5;
               p.RoundTo1mm = 1;
           },
           {{2, 35, -149.5, 35, 149.5}, {1, 38, 305.5, 432 + 2, 305.5}},
           {{35, 152.5, 3, 270, 360}},
           {},
           // C1 = 437, C2 = 737, C3 = 1137, E = 1434.
           {-1, -1, -1, -1, 0, -305.5, 1434, 305.5, 1434, 611, 611, 1474, 611, 611, 1, 700 + kOT2,
            12, 1}});
}

// The half of a 0201: glue flap and two panels, two of them make the box.
TEST(RegularSlotted, Fefco0201TwoPieces) {
    // L = W: (P2 + PA5) - GF = 265 < C1 = 335 < 300 + 70: four layers thick.
    Check({"L = W",
           "FEFCO 0201 2pcs",
           [](doc::ModelParams& p) { p.L = p.W = 300; },
           {{1, 338, 275, 632, 275},
            {1, 632, 275, 632, 125},
            {1, 38, 277, 332, 277},
            {2, 38, 127, 332, 127},
            {2, 335 + a1, 125, 632, 125},
            {2, 335, -124, 335, 124}},
           {{335, -127, 3, 0, 180}},
           {{0, 0, -75, 35, -75},
            {0, 35, -75, 335, -75},
            {0, 335, -75, 632, -75},
            {0, 275, -277, 275, -127},
            {0, 572, 125, 572, 275}},
           {16, 6, 4, 3 + 6 + 2, 0, -277, 632, 277, 632, 554, 554, 670, 552, 552, 1, 600 + kOT2, 16,
            2}});
    // FirstWall 1 with limited W flaps: the L panel P2 ends the blank; AltV1 uses TL + TW.
    // C1 = 455, E = 852; TW = 325, TL = 337.
    Check({"FirstWall 1, limited",
           "FEFCO 0201 2pcs",
           [](doc::ModelParams& p) {
               p.W = 420;
               p.FirstWall = 1;
               p.PA4 = 7;
           },
           {{1, 38, 328.5, 452, 328.5}, {1, 458, 340.5, 852, 340.5}, {1, 852, 340.5, 852, 127}},
           {},
           {{0, 371, -328.5, 371, -125}, {0, 772, 127, 772, 340.5}},
           // FA_W = PA4 = 7: TL = (250 + 427)/2 + 2 = 340.5, TW = (250 + 400 + 7)/2 = 328.5.
           {-1, -1, -1, -1, 0, -340.5, 852, 340.5, 852, 669, 669, 455 + 400 + 7 + 35, 669, 669, 1,
            855 - 35 + kOT2, 16, 2}});
}

// Overlap slotted container: one tip T = (H + W + O)/2 + SC for all flaps, FA and the W-flap
// limit play no part.
TEST(RegularSlotted, Fefco0202) {
    Check({"overlap",
           "FEFCO 0202",
           [](doc::ModelParams& p) {
               p.W = 420;
               p.O = 20;
               p.FA = 5;
               p.FitFlapsToSheet = 1;
           },
           // T = (250 + 420 + 20)/2 + 2 = 347; C1 = 435, C2 = 855, C3 = 1255, E = 1672.
           {{1, 38, 347, 432, 347},
            {1, 438, -347, 852, -347},
            {1, 1672, 347, 1672, 125},
            {1, 1672, -125, 1672, -347}},
           {},
           {{0, 1588, -347, 1588, -125}, {0, 1175, 127, 1175, 347}},
           {28, 12, 8, 14, 0, -347, 1672, 347, 1672, 694, 694, 1710, 694, 694, 1, 820 + kOT2, 12,
            1}});
    // Rounded: T = trunc((W + FA_W + O)/2 + SC) + h, FirstWall 1 (FA_W = PA4).
    Check({"rounded, FirstWall 1",
           "FEFCO 0202",
           [](doc::ModelParams& p) {
               p.O = 21;
               p.PA4 = 2;
               p.H = 297.6;
               p.HA = 4;
               p.RoundTo1mm = 1;
               p.FirstWall = 1;
           },
           // h = 150.5, T = trunc(163.5) + 150.5 = 313.5; C1 = 335, C2 = 735, C3 = 1037, E = 1434.
           {{1, 1434, -313.5, 1434, -152.5},
            {1, 1434, -152.5, 1434, 152.5},
            {2, 338, 152.5, 732, 152.5}},
           {},
           {},
           {-1, -1, -1, -1, 0, -313.5, 1434, 313.5, 1434, 627, 627, 1470, 627, 627, 1, 702 + kOT2,
            12, 1}});
}

// The half of a 0202; with RoundTo1mm its h is a whole number (150 where 0201 2pcs has 150.5).
TEST(RegularSlotted, Fefco0202TwoPieces) {
    auto rounded = [](doc::ModelParams& p) {
        p.H = 297.6;
        p.HA = 4;
        p.O = 20;
        p.RoundTo1mm = 1;
        p.FirstWall = 1;
    };
    // FirstWall 1: C1 = 335, E = 732; T = trunc((300 + 20)/2 + 2) + 150 = 312.
    Check({"rounded, FirstWall 1",
           "FEFCO 0202 2pcs",
           rounded,
           {{2, 35, -149, 35, 149},
            {2, 335, -149, 335, 149},
            {1, 732, -312, 732, -152},
            {1, 732, -152, 732, 152},
            {1, 732, 152, 732, 312},
            {1, 338, 312, 732, 312}},
           {{335, 152, 3, 180, 360}},
           {},
           {16, 6, 4, 11, 0, -312, 732, 312, 732, 624, 624, 335 + 400 + 35, 624, 624, 1, 700 + kOT2,
            12, 2}});
    TestDoc t;
    doc::ModelParams p(t.d);
    Example(p);
    rounded(p);
    Generate(t.d, "FEFCO 0201 2pcs");
    EXPECT_TRUE(LayerProbe(t.d).hasSegment(2, 35, -149.5, 35, 149.5));
}

// Half slotted container: y = 0 is the tip line, the body above. c = 152, top = 402, slot
// arcs on 150, slots end on 153.
TEST(RegularSlotted, Fefco0200) {
    Check({"worked example",
           "FEFCO 0200",
           nullptr,
           {{1, 35, 153, 0, 153 + t35},
            {1, 0, 153 + t35, 0, 402 - t35},
            {1, 0, 402 - t35, 35, 402},
            {1, 35, 402, 1432, 402},
            {1, 1432, 402, 1432, 152},
            {1, 1432, 152, 1432, 0},
            {1, 38, 150, 38, 0},
            {1, 38, 0, 432, 0},
            {1, 1138, 0, 1432, 0},
            {2, 38, 150, 432, 150},
            {2, 435 + a1, 152, 735 - a1, 152},
            {2, 1135 + a1, 152, 1432, 152},
            {2, 35, 153, 35, 402},
            {2, 1135, 153, 1135, 402}},
           {{35, 150, 3, 0, 90}, {435, 150, 3, 0, 180}, {1135, 150, 3, 0, 180}},
           {{0, 0, 200, 35, 200},
            {0, 1135, 200, 1432, 200},
            {0, 435, 350, 1135, 350},
            {0, 1055, 0, 1055, 150},
            {0, 1055, 150, 1055, 402},
            {0, 1372, 0, 1372, 152},
            {0, 1372, 152, 1372, 402}},
           {17, 8, 4, 5 + 1 + 4 + 2, 0, 0, 1432, 402, 1432, 804, 0, 1470, 804, 0, 2, 700 + kOT2, 12,
            1}});
    // Limited and fitted: W = 420: c = 212, TW = c - (L)/2 = 12 and TL = TW.
    Check(
        {"limited, fitted",
         "FEFCO 0200",
         [](doc::ModelParams& p) {
             p.W = 420;
             p.FitFlapsToSheet = 1;
         },
         {{1, 38, 12, 432, 12}, {1, 438, 12, 852, 12}, {1, 1672, 212, 1672, 12}},
         {},
         {},
         // top = 212 + 250 = 462.
         {-1, -1, -1, -1, 0, 12, 1672, 462, 1672, 924, -24, 1710, 924, -24, 2, 820 + kOT2, 12, 1}});
    // Square slots, FirstWall 1: end edge split at (W + PA4)/2, ending at TL = 0.
    Check({"square slots, FirstWall 1",
           "FEFCO 0200",
           [](doc::ModelParams& p) {
               p.SlotType = 1;
               p.FirstWall = 1;
           },
           // C1 = 335, C2 = 735, C3 = 1035, E = 1432.
           {{1, 35, 153, 38, 153},
            {1, 332, 153, 338, 153},
            {1, 1432, 402, 1432, 150},
            {1, 1432, 150, 1432, 0},
            {2, 38, 152, 332, 152},
            {2, 338, 150, 732, 150}},
           {},
           {{0, 975, 0, 975, 152}, {0, 1352, 150, 1352, 402}},
           {21, 8, 0, 12, 0, 0, 1432, 402, 1432, 804, 0, 1470, 804, 0, 2, 700 + kOT2, 12, 1}});
}

TEST(RegularSlotted, Fefco0200TwoPieces) {
    // FirstWall 1: C1 = 335, E = 732; (P2 + PA5) - GF = 365 >= C1: three layers.
    Check({"FirstWall 1",
           "FEFCO 0200 2pcs",
           [](doc::ModelParams& p) { p.FirstWall = 1; },
           {{1, 35, 402, 732, 402},
            {1, 732, 402, 732, 150},
            {1, 732, 150, 732, 0},
            {1, 338, 150, 338, 0},
            {2, 335, 153, 335, 402},
            {2, 35 + a1, 152, 335 - a1, 152},
            {2, 338, 150, 732, 150}},
           {{335, 150, 3, 0, 180}},
           {{0, 0, 200, 35, 200},
            {0, 335, 200, 732, 200},
            {0, 275, 0, 275, 152},
            {0, 652, 150, 652, 402}},
           {11, 4, 2, 3 + 4 + 2, 0, 0, 732, 402, 732, 804, 0, 770, 804, 0, 2, 700 + kOT2, 12, 2}});
}

// The two flap rows are mirror images about the body's centre line, for both first walls and
// both slot types.
TEST(RegularSlotted, FlapRowsMirrorEachOther) {
    for (const char* style : {"FEFCO 0201", "FEFCO 0201 2pcs", "FEFCO 0202", "FEFCO 0202 2pcs"})
        for (int variant = 0; variant < 4; ++variant) {
            SCOPED_TRACE(std::string(style) + " variant " + std::to_string(variant));
            TestDoc t;
            doc::ModelParams p(t.d);
            Example(p);
            p.W = 420;
            p.PA2 = 2;
            p.PA4 = 4;
            p.FirstWall = variant & 1;
            p.SlotType = variant >> 1;
            Generate(t.d, style);
            EXPECT_EQ(LayerProbe(t.d).asymmetryUnder(false, true), "");
        }
}

// Sizes beyond the drawing range and no slot width: every element is refused, the pitches stay
// "not given" (never 0 or negative) and the folded width is 0; nothing is NaN.
TEST(RegularSlotted, SizesBeyondTheDrawingRange) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Example(p);
    p.L = p.W = p.H = 1e7;
    p.SW = 0;  // arcs of radius 0 are refused (their centres are never range-checked)
    Generate(t.d, "FEFCO 0201");
    doc::NestingData n(t.d);
    EXPECT_TRUE(LayerProbe(t.d).lines.empty());
    EXPECT_TRUE(LayerProbe(t.d).arcs.empty());
    EXPECT_EQ(n.PitchX, 1e9);
    EXPECT_EQ(n.PitchY, 1e9);
    EXPECT_EQ(p.FoldedWidth, 0);
    EXPECT_TRUE(ResultsFinite(t.d));
    EXPECT_EQ(p.GluingPoints, 1);
}

// The free end edge is cut in the order and direction in which it is drawn: each piece from its
// first to its second end point, in record order. Worked example: h 125, h + SC 127, all tips
// 277; E 1432 for the four panels, 732 for the halves.
TEST(RegularSlotted, FreeEndEdgeDirections) {
    struct Row {
        const char* style;
        int firstWall;
        double E;
        std::vector<std::array<double, 2>> pieces;  // y from, y to
    };
    const std::vector<Row> rows = {
        {"FEFCO 0201", 0, 1432, {{277, 125}, {125, -125}, {-277, -125}}},
        {"FEFCO 0201", 1, 1432, {{277, 127}, {127, -127}, {-127, -277}}},
        {"FEFCO 0201 2pcs", 0, 732, {{277, 125}, {125, -125}, {-277, -125}}},
        {"FEFCO 0201 2pcs", 1, 732, {{277, 127}, {127, -127}, {-127, -277}}},
        {"FEFCO 0202", 0, 1432, {{277, 125}, {125, -125}, {-125, -277}}},
        {"FEFCO 0202", 1, 1432, {{-277, -127}, {-127, 127}, {127, 277}}},
        {"FEFCO 0202 2pcs", 0, 732, {{277, 125}, {125, -125}, {-277, -125}}},
        {"FEFCO 0202 2pcs", 1, 732, {{-277, -127}, {-127, 127}, {127, 277}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.style) + " FirstWall " + std::to_string(r.firstWall));
        TestDoc t;
        doc::ModelParams p(t.d);
        Example(p);
        p.FirstWall = r.firstWall;
        Generate(t.d, r.style);
        std::vector<std::array<double, 2>> drawn;
        for (const Seg& s : LayerProbe(t.d).lines)
            if (s.kind == 1 && std::fabs(s.x1 - r.E) < kTol && std::fabs(s.x2 - r.E) < kTol)
                drawn.push_back({s.y1, s.y2});
        ASSERT_EQ(drawn.size(), r.pieces.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i][0], r.pieces[i][0], kTol) << "piece " << i;
            EXPECT_NEAR(drawn[i][1], r.pieces[i][1], kTol) << "piece " << i;
        }
    }
}
