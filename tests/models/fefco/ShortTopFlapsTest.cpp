// Slotted containers with short top flaps: hand-computed blanks and results.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Half the slot width is 3, and the W crease lies SW/2 - SE = 2 from the centre of the slot's
// round end, so the crease meets the arc sqrt(3^2 - 2^2) = sqrt(5) beside the slot's centre line.
// This holds only for SW 6 and SE 1; a row that changes either needs its own inset.
const double kA = std::sqrt(5.0);  // crease inset a for SW 6, SE 1

// L 400 x W 300 x H 250, GF 35, SC 2, SW 6, SE 1, TFH 40, no allowances, board 4 mm, OT 0.5.
void SetBase(doc::ModelParams& p) {
    // The shared base goes first so that TFH and each row's tweak can override it.
    Slotted400(p);
    // TFH alone sets the upper tips, 125 + 2 + 40 = 167, so they stay there when a row changes W
    // or limits the lower flaps.
    p.TFH = 40;
}

// The four panel allowances all differ, so exchanging two of them moves a crease or the end edge.
// With FirstWall 1 they give C1 = 35 + 300 + 2 = 337, C2 = 740, C3 = 1044 and an end edge at 1044
// + 400 + 5 - 3 = 1446.
void Allowances(doc::ModelParams& p) {
    p.PA2 = 2;
    p.PA3 = 3;
    p.PA4 = 4;
    p.PA5 = 5;
    p.FlapAllowance = 3;
}

}  // namespace

// Base box: C1 435, C2 735, C3 1135, E 1432; h 125; upper tips 125 + 2 + 40 = 167, lower tips
// (250 + 300)/2 + 2 = 277.
TEST(FefcoShortTopFlaps, Style0209) {
    // The triple after the tweak holds the lower tip, right edge and upper tip of the blank. The
    // later numbers follow from the tips: in the first row 334 = 2 * 167, 554 = 2 * 277 and 444 =
    // 167 + 277; the folded length is 400 + 300 + 2 * 0.5 = 701 and three layers of 4 mm board
    // give 12. An empty arc list does not mean that the blank has no arcs.
    const std::vector<SlottedRow> rows = {
        {"FirstWall 0",
         "FEFCO 0209",
         nullptr,
         {-277, 1432, 167},
         {K(38, 167, 432, 167), K(38, -277, 432, -277), K(438, -277, 732, -277),
          K(438, 167, 438, 127), K(1138, 167, 1432, 167), K(1432, 167, 1432, 125),
          K(1432, 125, 1432, -125), K(1432, -277, 1432, -125), C(38, 127, 432, 127),
          C(435 + kA, -125, 735 - kA, -125), C(1135 + kA, 125, 1432, 125), C(735, -124, 735, 124)},
         {A(35, 127, 3, 270, 360), A(35, -127, 3, 0, 90), A(435, 127, 3, 180, 360),
          A(1135, -127, 3, 0, 180)},
         {D(0, -75, 35, -75), D(1135, -75, 1432, -75), D(435, 75, 1135, 75),
          D(1055, -277, 1055, -127), D(1055, -127, 1055, 127), D(1055, 127, 1055, 167),
          D(1372, -277, 1372, -125), D(1372, 125, 1372, 167)},
         {1432, 334, 554, 1432, 444, 1470, 334, 554},
         {701, 444, 12},
         {28, 12, 8}},
        {"a short L limits the W flaps: WFlapTipY (250 + 400)/2 = 325, LFlapTipY 337",
         "FEFCO 0209",
         [](doc::ModelParams& p) { p.W = 420; },
         {-337, 1672, 167},
         {K(38, -337, 432, -337), K(438, -325, 852, -325), K(438, 167, 852, 167),
          K(1672, -325, 1672, -125)},
         {},
         {},
         {1672, 334, 674, 1672, 504, 1710, 334, 662},
         {821, 504, 12}},
        {"short L, flaps fitted to the sheet: every lower tip on -325",
         "FEFCO 0209",
         [](doc::ModelParams& p) {
             p.W = 420;
             // Fitting brings the longer L flaps back from 337 to the W flaps' 325. The blank's
             // height falls from 504 to 492, while the upper tips stay at 167.
             p.FitFlapsToSheet = 1;
         },
         {-325, 1672, 167},
         {K(38, -325, 432, -325), K(438, -325, 852, -325)},
         {},
         {},
         {1672, 334, 650, 1672, 492, 1710, 334, 650},
         {821, 492, 12}},
        {"rounded with a short L: h 150.5, top 192.5, W tips keep the unrounded half height",
         "FEFCO 0209",
         [](doc::ModelParams& p) {
             p.H = 300;
             // H + HA = 301.6 is cut to 301 before halving, which gives h = 150.5. The limited W
             // flaps still start from the full 150.8, so their tips are at 150.8 + 200 = 350.8 and
             // not at 350.5.
             p.HA = 1.6;
             p.TFH = 40.7;
             p.W = 420;
             // The fraction is lost in rounding: 210 + 2 + 0.6 is cut to 212, which puts the L
             // tips at 150.5 + 212 = 362.5.
             p.FA = 0.6;
             p.RoundTo1mm = 1;
         },
         {-362.5, 1672, 192.5},
         {K(38, 192.5, 432, 192.5), K(38, -362.5, 432, -362.5), K(438, -350.8, 852, -350.8),
          K(1672, 192.5, 1672, 150.5), K(1672, -350.8, 1672, -150.5), C(855, -149.5, 855, 149.5)},
         {A(435, 152.5, 3, 180, 360)},
         {},
         {1672, 385, 725, 1672, 555, 1710, 385, 713.3},
         {821, 555, 12}},
        {"SE = SW/2: both insets SW/2, the creases stop at the slots' straight sides",
         "FEFCO 0209",
         [](doc::ModelParams& p) { p.SE = 3; },
         {-277, 1432, 167},
         {C(438, -125, 732, -125), C(38, 127, 432, 127), C(1138, 125, 1432, 125),
          C(435, -122, 435, 122), K(438, 125, 438, 167)},
         {A(435, 125, 3, 180, 360)},
         {},
         {1432, 334, 554, 1432, 444, 1470, 334, 554},
         {701, 444, 12}},
        {"no glue flap: its slanted edges have no length and are not added",
         "FEFCO 0209",
         [](doc::ModelParams& p) { p.GF = 0; },
         {-277, 1397, 167},
         {K(0, -124, 0, 124), K(3, 127, 3, 167), C(0, -124, 0, 124)},
         {A(0, 127, 3, 270, 360)},
         {},
         {1397, 334, 554, 1397, 444, 1400, 334, 554},
         {701, 444, 12},
         {26, 12, 8}},
        {"FirstWall 1 with allowances",
         "FEFCO 0209",
         [](doc::ModelParams& p) {
             p.FirstWall = 1;
             // With FirstWall 1 the flap depth takes its allowance from PA4, not FlapAllowance:
             // (250 + 300 + 4) / 2 + 2 = 279, where FlapAllowance 3 would give 278.5.
             Allowances(p);
         },
         {-279, 1446, 167},
         {K(1446, 167, 1446, 127), K(1446, 127, 1446, -127), K(1446, -279, 1446, -127),
          K(38, -279, 334, -279), K(340, -279, 737, -279), C(1047, 127, 1446, 127),
          C(35 + kA, -125, 337 - kA, -125)},
         {},
         {D(984, -279, 984, -125), D(984, 125, 984, 167), D(1366, -279, 1366, -127),
          D(1366, 127, 1366, 167)},
         {1446, 334, 558, 1446, 446, 1480, 334, 558},
         {708, 446, 12}},
    };
    for (const SlottedRow& r : rows) CheckSlottedRow(r, SetBase);
}

// One of two pieces; C1 = GF + P1 + PA2, EndX = C1 + P2 + PA5 - SW/2.
TEST(FefcoShortTopFlaps, Style0209TwoPieces) {
    // The second panel ends the blank here, so FirstWall decides whether the end edge breaks at
    // the W crease height 125 or the L crease height 127.
    const std::vector<SlottedRow> rows = {
        {"FirstWall 0, L 300 x W 200: panels too unlike for four layers",
         "FEFCO 0209 2pcs",
         [](doc::ModelParams& p) {
             p.L = 300;
             // C1 = 335 exceeds W + 2 GF = 270, so the fold stays at three layers, 12 mm. The W
             // flaps need no limit, and both lower tips are (250 + 200) / 2 + 2 = 227.
             p.W = 200;
         },
         {-227, 532, 167},
         {K(38, 167, 332, 167), K(338, 167, 532, 167), K(532, 167, 532, 125),
          K(532, 125, 532, -125), K(532, -227, 532, -125), K(38, -227, 332, -227),
          C(38, 127, 332, 127), C(335 + kA, -125, 532, -125), C(335, -124, 335, 124)},
         {A(335, 127, 3, 180, 360), A(335, -127, 3, 0, 180), A(35, -127, 3, 0, 90)},
         {D(0, -75, 35, -75), D(35, -75, 335, -75), D(335, -75, 532, -75), D(275, -227, 275, -127),
          D(275, 127, 275, 167), D(492, -227, 492, -125), D(492, 125, 492, 167)},
         {532, 334, 454, 532, 394, 570, 334, 454},
         {501, 394, 12},
         {16, 6, 4}},
        {"L = W = 250: four layers folded; W flaps limited to (H + L)/2",
         "FEFCO 0209 2pcs",
         [](doc::ModelParams& p) {
             p.L = 250;
             // C1 = 285 now lies between W - GF = 215 and W + 2 GF = 320, which makes four layers,
             // 16 mm. The limit holds the W tips at 250 while the L tips reach 252.
             p.W = 250;
         },
         {-252, 532, 167},
         {K(38, -252, 282, -252), K(288, -250, 532, -250)},
         {},
         {},
         {532, 334, 504, 532, 419, 570, 334, 502},
         {501, 419, 16}},
        {"FirstWall 1, allowances and a short L",
         "FEFCO 0209 2pcs",
         [](doc::ModelParams& p) {
             p.FirstWall = 1;
             p.L = 300;
             p.W = 320;
             // Must follow FirstWall 1 in effect, not in order: PA4 enters both flap depths,
             // giving W tips at (250 + 300 + 4) / 2 = 277 and L tips at (250 + 320 + 4) / 2 + 2 =
             // 289.
             Allowances(p);
         },
         {-289, 659, 167},
         {K(38, -277, 354, -277), K(360, -289, 659, -289), K(659, 167, 659, 127),
          K(659, -289, 659, -127)},
         {},
         {},
         {659, 334, 566, 659, 456, 696, 334, 566},
         {628, 456, 16}},
    };
    for (const SlottedRow& r : rows) CheckSlottedRow(r, SetBase);
    // No dimension line above the centre line: the second chain belongs to four panels.
    TestDoc t;
    doc::ModelParams p(t.d);
    SetBase(p);
    Generate(t.d, "FEFCO 0209 2pcs");
    // A count catches an extra dimension anywhere, which a list of expected positions could miss.
    EXPECT_EQ(LayerProbe(t.d, 0).dimensions.size(), 11u);
}

TEST(FefcoShortTopFlaps, SlotsAreRoundWhateverTheSlotType) {
    for (const char* style : {"FEFCO 0209", "FEFCO 0209 2pcs"}) {
        SCOPED_TRACE(style);
        TestDoc round, square;
        doc::ModelParams pr(round.d), ps(square.d);
        SetBase(pr);
        SetBase(ps);
        // The slot type is the only difference between the two documents, so any differing record
        // comes from it.
        ps.SlotType = 1;
        Generate(round.d, style);
        Generate(square.d, style);
        EXPECT_TRUE(SameRecords(LayerProbe(round.d, 0), LayerProbe(square.d, 0)));
        // Equal records alone would also result if both blanks had square slots; requiring arcs of
        // kind 1 rules that out.
        EXPECT_GT(LayerProbe(square.d, 0).arcCountByKind(1), 0);
    }
}

TEST(FefcoShortTopFlaps, OutlinesClosedAndFinite) {
    for (const char* style : {"FEFCO 0209", "FEFCO 0209 2pcs"})
        for (int fw : {0, 1})
            for (int variant : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::string(style) + " FirstWall " + std::to_string(fw) + " variant " +
                             std::to_string(variant));
                TestDoc t;
                doc::ModelParams p(t.d);
                SetBase(p);
                p.FirstWall = fw;
                if (variant == 1) {
                    Allowances(p);
                    // Whole sizes would leave rounding little to do; 250 + 1.6 gives the body
                    // height a fraction to drop.
                    p.HA = 1.6;
                    p.RoundTo1mm = 1;
                }
                if (variant == 2) {  // short L, fitted, crease insets SW/2
                    p.W = 420;
                    p.FitFlapsToSheet = 1;
                    // SE 4 goes past SW/2 = 3, whereas the Style0209 row with SE 3 tests the exact
                    // limit. The creases must still end on the slots' straight sides for the
                    // outline to close.
                    p.SE = 4;
                }
                if (variant == 3) {  // no top flap beyond the crease
                    // The upper tips drop to 125 + 2 = 127, level with the L creases, so the top
                    // flaps have no depth left.
                    p.TFH = 0;
                    p.SE = 0;
                }
                Generate(t.d, style);
                // The probe has to be built after Generate, since it reads the records that the
                // call puts into the document.
                const LayerProbe probe(t.d, 0);
                EXPECT_EQ(probe.outlineProblem(), "");
                EXPECT_TRUE(probe.allFinite());
                ExpectDieBoxOfElements(probe, kTol);
                EXPECT_TRUE(ResultsFinite(t.d));
            }
}

TEST(FefcoShortTopFlaps, HostileParametersGiveOnlyFiniteValues) {
    ExpectFiniteUnderHostileSizes({"FEFCO 0209", "FEFCO 0209 2pcs"}, SetBase,
                                  [](doc::ModelParams& p, double v) {
                                      // Every size takes the same value at once, so sums,
                                      // differences and roots all meet it together. FirstWall -3
                                      // is neither of the two values used elsewhere, and
                                      // RoundTo1mm also sends the sizes through the rounding
                                      // branch.
                                      p.L = p.W = p.H = p.GF = p.SC = p.SW = p.SE = p.TFH = v;
                                      p.FirstWall = -3;
                                      p.RoundTo1mm = 1;
                                  });
}
