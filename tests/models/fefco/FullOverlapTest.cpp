// Full-overlap and centre-special slotted containers: hand-computed blanks and results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The rounded slot end has radius SW/2 = 3 and its centre at 127, so its bottom is SE below the
// crease at 125. The crease passes 2 away from the centre, where the slot is sqrt(3 * 3 - 2 * 2) =
// sqrt(5) wide on either side, and that is where the crease has to end to touch the knife.
const double kA = std::sqrt(5.0);  // crease inset a for SW 6, SE 1

// L 400 x W 300 x H 250, GF 35, SC 2, SW 6, SE 1, no allowances, board 4 mm with OT 0.5.
void SetBase(doc::ModelParams& p) {
    // Comes first, so that the zeros below override whatever the shared setup puts into these two
    // fields.
    Slotted400(p);
    p.O = 0;
    p.TFH = 0;
}

// Flute allowances, a height allowance that rounding cuts, and rounding to 1 mm.
void AllowancesRounded(doc::ModelParams& p) {
    // Four different values, so an allowance added to the wrong panel moves a fold. With FirstWall
    // 1 the folds go from 335, 735 and 1035 to 337, 740 and 1044, and the end edge from 1432 to
    // 1446, the full sum of 14.
    p.PA2 = 2;
    p.PA3 = 3;
    p.PA4 = 4;
    p.PA5 = 5;
    p.FlapAllowance = 3;
    // The fraction matters: 250 + 1.6 = 251.6 is cut to 251, so h becomes 125.5 and not 125.8.
    p.HA = 1.6;
    p.FA = 1;
    p.RoundTo1mm = 1;
}

// What one layer of a generated blank must hold.
struct DieBox {
    // Expected extent of the layer's die elements. Its height and width reappear in the pitches,
    // for instance 2 * 426 = 852.
    double minX, minY, maxX, maxY;
};

// The lists are samples, not the full drawing: an entry has to be found on the layer, while an
// empty list asks for nothing. The die box, by contrast, is compared for each row.
struct LayerExpect {
    DieBox die;
    std::vector<Seg> lines;  // knife and crease lines by kind
    std::vector<ArcRec> arcs;
    std::vector<Seg> dims;  // kind unused
    // A count of -1 means it is not checked, so a row that leaves the block out compares no
    // totals. Zero is a real expectation, used for the square slots that must have no arcs.
    struct {
        int knife = -1, crease = -1, arc = -1;
    } count = {};
};

// One case for the styles that draw on the bottom layer: what to generate, the changes to the base
// box, and the drawing, nesting and folded size that must come out.
struct Row {
    const char* label;
    const char* style;
    // Applied on top of SetBase, so it names only the differences. An empty function keeps the
    // base box as it is.
    std::function<void(doc::ModelParams&)> setup;
    LayerExpect bottom;
    std::vector<FieldRow> nest;
    struct {
        int optimalSet;
        double length, width, thickness;  // folded
    } result;
};

// Shared by the one-layer and two-layer rows. The probe has to be taken from the wanted layer
// after generation, since this function only compares.
void CheckLayer(const LayerProbe& probe, const LayerExpect& e) {
    ExpectDieBox(probe, e.die.minX, e.die.minY, e.die.maxX, e.die.maxY);
    ExpectLines(probe, e.lines);
    ExpectArcs(probe, e.arcs);
    ExpectDimensions(probe, e.dims);
    if (e.count.knife >= 0) {
        EXPECT_EQ(probe.countByKind(1), e.count.knife);
    }
    if (e.count.crease >= 0) {
        EXPECT_EQ(probe.countByKind(2), e.count.crease);
    }
    // Counts knife arcs alone. A full round-slotted blank has 8, one for each slot end along the
    // top and the bottom.
    if (e.count.arc >= 0) {
        EXPECT_EQ(probe.arcCountByKind(1), e.count.arc);
    }
}

// Runs one row on a document of its own, so nesting values from an earlier row cannot make a later
// one pass.
void CheckRow(const Row& row) {
    SCOPED_TRACE(std::string(row.style) + ": " + row.label);
    TestDoc t;
    doc::ModelParams p(t.d);
    SetBase(p);
    // The order is fixed: base box, then the row's changes, then Generate. A setup called before
    // SetBase would have its values overwritten.
    if (row.setup) row.setup(p);
    Generate(t.d, row.style);
    CheckLayer(LayerProbe(t.d, 0), row.bottom);
    doc::NestingData n(t.d);
    ExpectFields(t.d, row.nest);
    EXPECT_EQ(n.OptimalSet, row.result.optimalSet);
    // This and the other literal values below are the same for all rows that come through here, so
    // the table does not repeat them.
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_NEAR(p.FoldedLength, row.result.length, kTol);
    EXPECT_NEAR(p.FoldedWidth, row.result.width, kTol);
    EXPECT_NEAR(p.FoldedThickness, row.result.thickness, kTol);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(t.d.m_nCurrentLayer, 0);
}

}  // namespace

// Base box, FirstWall 0: C1 435, C2 735, C3 1135, E 1432; h 125; TF 424, TF3 426.
TEST(FefcoFullOverlap, Style0203) {
    // Widths run 35, 435, 735, 1135, and the last panel is SW/2 short: 1135 + 300 - 3 = 1432. The
    // panel with the double step has its crease at 125 + 2 * 2 = 129 and its flaps SC longer, 424
    // + 2 = 426, so stacking takes 424 + 426 = 850 where unlike flaps meet. Square slot ends swap
    // the 8 arcs for 8 straight bottoms, which turns 28 knives into 36.
    const std::vector<Row> rows = {
        {"FirstWall 0, round slots",
         "FEFCO 0203",
         nullptr,
         {{0, -426, 1432, 426},
          {K(38, 424, 432, 424), K(38, -424, 432, -424), K(738, 426, 1132, 426),
           K(738, -426, 1132, -426), K(438, 424, 732, 424), K(1138, 424, 1432, 424),
           K(1432, 424, 1432, 125), K(1432, 125, 1432, -125), K(1432, -125, 1432, -424),
           K(35, -124, 0, -124 + 35 * 0.2679492), C(38, 127, 432, 127), C(738, 129, 1132, 129),
           C(738, -129, 1132, -129), C(435 + kA, -125, 735 - kA, -125),
           C(1135 + kA, 125, 1432, 125), C(1135, -124, 1135, 124)},
          {A(35, 127, 3, 270, 360), A(35, -127, 3, 0, 90), A(435, 127, 3, 180, 360),
           A(1135, -127, 3, 0, 180)},
          {D(0, -75, 35, -75), D(1135, -75, 1432, -75), D(435, 75, 1135, 75),
           D(1055, -426, 1055, -129), D(1055, -129, 1055, 129), D(1055, 129, 1055, 426),
           D(1372, -424, 1372, -125), D(1372, 125, 1372, 424)},
          {28, 12, 8}},
         {{FIELD(n.PitchX), 1432},
          {FIELD(n.PitchY), 852},
          {FIELD(n.AltV1OffsetX), 1432},
          {FIELD(n.AltV1OffsetY), 850},
          {FIELD(n.AltV1StepY), 850},
          {FIELD(n.AltV2OffsetX), 1470},
          {FIELD(n.AltV2OffsetY), 850},
          {FIELD(n.AltV2StepY), 850}},
         {3, 701, 852, 12}},
        {"FirstWall 0, flaps fitted to the sheet: every tip on 424",
         "FEFCO 0203",
         [](doc::ModelParams& p) { p.FitFlapsToSheet = 1; },
         {{0, -424, 1432, 424}, {K(738, 424, 1132, 424), C(738, 129, 1132, 129)}, {}, {}},
         {{FIELD(n.PitchY), 848}, {FIELD(n.AltV1OffsetY), 850}, {FIELD(n.AltV2OffsetY), 850}},
         {3, 701, 848, 12}},
        {"FirstWall 1: double step crease on P2, end edge split at h + SC",
         "FEFCO 0203",
         [](doc::ModelParams& p) { p.FirstWall = 1; },
         {{0, -426, 1432, 426},
          {K(338, 426, 732, 426), K(1432, 424, 1432, 127), K(1432, 127, 1432, -127),
           K(1432, -127, 1432, -424), C(338, 129, 732, 129), C(1038, -127, 1432, -127),
           C(35 + kA, 125, 335 - kA, 125)},
          {},
          {D(975, -424, 975, -125), D(975, 125, 975, 424), D(1352, -424, 1352, -127),
           D(1352, 127, 1352, 424)},
          {28, 12, 8}},
         {{FIELD(n.AltV1OffsetX), 1432},
          {FIELD(n.AltV1OffsetY), 852},
          {FIELD(n.AltV1StepY), 852},
          {FIELD(n.AltV2OffsetX), 1470},
          {FIELD(n.AltV2OffsetY), 850}},
         {3, 701, 852, 12}},
        {"square slot ends: no arcs, straight slot bottoms, insets SW/2",
         "FEFCO 0203",
         [](doc::ModelParams& p) { p.SlotType = 1; },
         {{0, -426, 1432, 426},
          {K(35, 124, 38, 124), K(432, -124, 438, -124), K(1132, 124, 1138, 124),
           K(438, 124, 438, 424), C(438, 125, 732, 125), C(1138, -125, 1432, -125)},
          {},
          {},
          {36, 12, 0}},
         {{FIELD(n.AltV1OffsetY), 850}},
         {3, 701, 852, 12}},
        {"FirstWall 1 with allowances, rounded: h 125.5, TF 428.5",
         "FEFCO 0203",
         [](doc::ModelParams& p) {
             // Must run before the line that sets FirstWall only in the sense that both precede
             // Generate; they touch different fields. The flap reach becomes 424 + 0.5 + 3 + 1 =
             // 428.5, from h, FlapAllowance and FA.
             AllowancesRounded(p);
             p.FirstWall = 1;
         },
         {{0, -430.5, 1446, 430.5},
          {K(340, 430.5, 737, 430.5), K(1446, 428.5, 1446, 127.5), C(340, 129.5, 737, 129.5),
           C(1047, 127.5, 1446, 127.5), C(1044, -124.5, 1044, 124.5)},
          {A(337, 127.5, 3, 180, 360)},
          {}},
         {{FIELD(n.PitchX), 1446},
          {FIELD(n.PitchY), 861},
          {FIELD(n.AltV1OffsetX), 1446},
          {FIELD(n.AltV1OffsetY), 861},
          {FIELD(n.AltV2OffsetX), 1480},
          {FIELD(n.AltV2OffsetY), 859},
          {FIELD(n.AltV2StepY), 859}},
         {3, 708, 861, 12}},
    };
    for (const Row& r : rows) CheckRow(r);
}

// Base box: TL4 = 150 + 125 + 2 = 277, TW4 = 200 + 125 = 325.
TEST(FefcoFullOverlap, Style0204) {
    // The two flap lengths depend on different sides: W/2 + h + SC for the L panels, L/2 + h for
    // the W panels. Where long meets short, blanks stack at 277 + 325 = 602; where long meets
    // long, at 2 * 325 = 650.
    const std::vector<Row> rows = {
        {"FirstWall 0: W flaps reach beyond the L flaps",
         "FEFCO 0204",
         nullptr,
         {{0, -325, 1432, 325},
          {K(38, 277, 432, 277), K(438, -325, 732, -325), K(1138, 325, 1432, 325),
           K(1432, 325, 1432, 125), K(1432, -125, 1432, -325), C(38, -127, 432, -127),
           C(435 + kA, 125, 735 - kA, 125), C(1135 + kA, -125, 1432, -125)},
          {A(735, 127, 3, 180, 360)},
          {D(1055, -277, 1055, -127), D(1055, 127, 1055, 277), D(1372, 125, 1372, 325),
           D(435, 75, 1135, 75)},
          {28, 12, 8}},
         {{FIELD(n.PitchX), 1432},
          {FIELD(n.PitchY), 650},
          {FIELD(n.AltV1OffsetX), 1432},
          {FIELD(n.AltV1OffsetY), 650},
          {FIELD(n.AltV1StepY), 650},
          {FIELD(n.AltV2OffsetX), 1470},
          {FIELD(n.AltV2OffsetY), 602},
          {FIELD(n.AltV2StepY), 602}},
         {3, 701, 650, 12}},
        {"FirstWall 1, L - W < GF: v1 from the die box",
         "FEFCO 0204",
         [](doc::ModelParams& p) {
             // FirstWall 1 alone would give the nested 602 of the next row. It takes W = 380 as
             // well to make L - W = 20 smaller than GF = 35, and then the offset falls back to the
             // die box height, 650.
             p.FirstWall = 1;
             p.W = 380;
         },
         {{0, -325, 1592, 325}, {K(1592, 317, 1592, 127), K(38, 325, 412, 325)}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 650},
          {FIELD(n.AltV1StepY), 650},
          {FIELD(n.AltV2OffsetY), 642},
          {FIELD(n.AltV2OffsetX), 1630}},
         {3, 781, 650, 12}},
        {"FirstWall 1, L - W >= GF: v1 nests the flaps",
         "FEFCO 0204",
         [](doc::ModelParams& p) { p.FirstWall = 1; },
         {{0, -325, 1432, 325}, {K(1432, 277, 1432, 127), K(1432, 127, 1432, -127)}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 602}, {FIELD(n.AltV1StepY), 602}, {FIELD(n.AltV2OffsetY), 602}},
         {3, 701, 650, 12}},
        {"allowances, rounded: TL4 279.5, TW4 327.5",
         "FEFCO 0204",
         AllowancesRounded,
         {{0, -327.5, 1446, 327.5},
          {K(38, 279.5, 434, 279.5), K(440, 327.5, 737, 327.5), K(1446, 327.5, 1446, 125.5)},
          {},
          {}},
         {{FIELD(n.PitchY), 655},
          {FIELD(n.AltV1OffsetY), 655},
          {FIELD(n.AltV2OffsetY), 607},
          {FIELD(n.AltV2OffsetX), 1480}},
         {3, 708, 655, 12}},
    };
    for (const Row& r : rows) CheckRow(r);
}

// Base box: TF 424, TW6 = 200 + 125 = 325; the double-step L panel's flaps reach TF + SC.
TEST(FefcoFullOverlap, Style0206) {
    // The L flaps overlap fully and the W flaps reach only half of L, so which of them is longer
    // depends on the proportions. For the base box 424 exceeds 325; at L = 700 the W flaps reach
    // 350 + 125 = 475 and set the die box height of 950.
    const std::vector<Row> rows = {
        {"FirstWall 0",
         "FEFCO 0206",
         nullptr,
         {{0, -426, 1432, 426},
          {K(38, 424, 432, 424), K(438, 325, 732, 325), K(738, -426, 1132, -426),
           K(1138, 325, 1432, 325), K(1432, 325, 1432, 125), K(1432, -125, 1432, -325),
           C(38, 127, 432, 127), C(738, -129, 1132, -129), C(435 + kA, 125, 735 - kA, 125)},
          {},
          {D(355, -424, 355, -127), D(355, 127, 355, 424), D(1055, -426, 1055, -129),
           D(1055, 129, 1055, 426), D(1372, 125, 1372, 325)},
          {28, 12, 8}},
         {{FIELD(n.PitchX), 1432},
          {FIELD(n.PitchY), 852},
          {FIELD(n.AltV1OffsetX), 1432},
          {FIELD(n.AltV1OffsetY), 850},
          {FIELD(n.AltV1StepY), 850},
          {FIELD(n.AltV2OffsetX), 1470},
          {FIELD(n.AltV2OffsetY), 850},
          {FIELD(n.AltV2StepY), 850}},
         {3, 701, 852, 12}},
        {"FirstWall 0, 2 TW6 > 2 TF + SC",
         "FEFCO 0206",
         [](doc::ModelParams& p) { p.L = 700; },
         {{0, -475, 2032, 475}, {K(738, 475, 1032, 475)}, {}, {}},
         {{FIELD(n.PitchY), 950},
          {FIELD(n.AltV1OffsetY), 950},
          {FIELD(n.AltV1StepY), 950},
          {FIELD(n.AltV2OffsetY), 901}},
         {3, 1001, 950, 12}},
        {"FirstWall 1",
         "FEFCO 0206",
         [](doc::ModelParams& p) { p.FirstWall = 1; },
         {{0, -426, 1432, 426},
          {K(38, 325, 332, 325), K(338, 426, 732, 426), K(1038, -424, 1432, -424),
           K(1432, 424, 1432, 127), K(1432, -127, 1432, -424), C(338, 129, 732, 129),
           C(1038, 127, 1432, 127)},
          {},
          {D(655, -426, 655, -129), D(975, 125, 975, 325), D(1352, 127, 1352, 424)}},
         {{FIELD(n.AltV1OffsetY), 852}, {FIELD(n.AltV1StepY), 852}, {FIELD(n.AltV2OffsetY), 850}},
         {3, 701, 852, 12}},
        {"FirstWall 1, TF + SC < TW6",
         "FEFCO 0206",
         [](doc::ModelParams& p) {
             // With L = 700 the deepest flaps belong to the W panels, 475 against 426. The offset
             // is then the sum of the two, 426 + 475 = 901, instead of 2 * 426 = 852.
             p.FirstWall = 1;
             p.L = 700;
         },
         {{0, -475, 2032, 475}, {}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 901}, {FIELD(n.AltV2OffsetY), 901}},
         {3, 1001, 950, 12}},
        {"allowances, rounded: TF 427.5, TW6 326.5",
         "FEFCO 0206",
         [](doc::ModelParams& p) {
             // An odd L makes L/2 = 200.5, so a half millimetre enters the W flaps' length while
             // rounding is on. Both L panels grow by 1, which takes the end edge from 1446 to
             // 1448.
             AllowancesRounded(p);
             p.L = 401;
         },
         {{0, -429.5, 1448, 429.5},
          {K(441, 326.5, 738, 326.5), K(744, 429.5, 1143, 429.5), C(744, 129.5, 1143, 129.5)},
          {},
          {}},
         {{FIELD(n.AltV1OffsetY), 857}, {FIELD(n.AltV2OffsetY), 857}, {FIELD(n.PitchY), 859}},
         {3, 709, 859, 12}},
    };
    for (const Row& r : rows) CheckRow(r);
}

// One half: C1 435, C2' 735, E 732 for the base box with FirstWall 0.
TEST(FefcoFullOverlap, Style0204TwoPieces) {
    // A half has a glue flap and two panels: 35, 435 and the end edge at 435 + 300 - 3 = 732. Its
    // counts are those of one half, 16 knives, 6 creases and 4 arcs. The last dimension of the
    // folded size tells how many boards lie on each other: 12 is three of 4 mm, 16 is four,
    // reached when L equals W.
    const std::vector<Row> rows = {
        {"FirstWall 0, W < L: v1 nests",
         "FEFCO 0204 2pcs",
         nullptr,
         {{0, -325, 732, 325},
          {K(38, 277, 432, 277), K(438, -325, 732, -325), K(732, 325, 732, 125),
           K(732, 125, 732, -125), K(732, -125, 732, -325), C(38, 127, 432, 127),
           C(435 + kA, -125, 732, -125), C(435, -124, 435, 124)},
          {A(435, -127, 3, 0, 180), A(35, 127, 3, 270, 360)},
          {D(0, -75, 35, -75), D(35, -75, 435, -75), D(435, -75, 732, -75), D(355, -277, 355, -127),
           D(672, 125, 672, 325)},
          {16, 6, 4}},
         {{FIELD(n.PitchX), 732},
          {FIELD(n.PitchY), 650},
          {FIELD(n.AltV1OffsetX), 732},
          {FIELD(n.AltV1OffsetY), 602},
          {FIELD(n.AltV1StepY), 602},
          {FIELD(n.AltV2OffsetX), 770},
          {FIELD(n.AltV2OffsetY), 602},
          {FIELD(n.AltV2StepY), 602}},
         {2, 701, 650, 12}},
        {"FirstWall 0, L = W: stacked on the die box, four layers folded",
         "FEFCO 0204 2pcs",
         [](doc::ModelParams& p) { p.L = 300; },
         {{0, -277, 632, 277}, {K(338, 275, 632, 275)}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 554}, {FIELD(n.AltV1StepY), 554}, {FIELD(n.AltV2OffsetY), 552}},
         {2, 601, 554, 16}},
        {"FirstWall 1 with each panel's own allowance",
         "FEFCO 0204 2pcs",
         [](doc::ModelParams& p) {
             // Four allowances are set but a half has two panels, so only the first two show: 335
             // + 2 = 337 for the fold and 337 + 400 + 3 - 3 = 737 for the end edge.
             p.FirstWall = 1;
             p.PA2 = 2;
             p.PA3 = 3;
             p.PA4 = 4;
             p.PA5 = 5;
             // Rounding stays off in this row, so the half millimetre survives in the flaps and in
             // the offset, 327.5 + 279 = 606.5.
             p.FlapAllowance = 3;
             p.FA = 1;
         },
         {{0, -327.5, 737, 327.5},
          {K(38, 327.5, 334, 327.5), K(340, -279, 737, -279), K(737, 279, 737, 127)},
          {},
          {}},
         {{FIELD(n.AltV1OffsetY), 606.5},
          {FIELD(n.AltV2OffsetX), 775},
          {FIELD(n.AltV2OffsetY), 606.5}},
         {2, 706, 655, 12}},
    };
    for (const Row& r : rows) CheckRow(r);
}

// 0206 2pcs with small slots (SW 3, SE 0, SC 0.5): the second half's flap crease lies 2 SC past
// the slots' closed ends, h + 1 = 126 either side of the middle, and starts where their rounded
// ends (radius 1.5) are that wide, sqrt(1.5^2 - 0.5^2) from the glue flap's crease (it started
// inside the slot).
TEST(FefcoFullOverlap, Style0206TwoPiecesSecondCreaseStartsOnTheSlot) {
    // The slot's closed end is at 125 and its radius 1.5, so its centre is at 126.5. The crease at
    // 126 passes 0.5 from it and meets the arc sqrt(1.5 * 1.5 - 0.5 * 0.5) = sqrt(2) from the fold
    // at 35.
    GenDoc g(SetBase, [](doc::ModelParams& p) { p.SW = 3, p.SE = 0, p.SC = 0.5; });
    g.Run("FEFCO 0206 2pcs");
    // Layer 1 holds the second half, the one with the double step when FirstWall is 0.
    const LayerProbe lid(g.t.d, 1);
    int starts = 0;
    // Looks for horizontal creases 126 from the middle whose left end is exactly on the arc.
    // Taking the smaller x makes the drawing direction irrelevant, and the tight tolerance keeps a
    // start at SW/2, only 0.086 away, from counting.
    for (const Seg& s : lid.lines)
        if (s.kind == 2 && std::fabs(std::fabs(s.y1) - 126) < 1e-9 && s.y1 == s.y2 &&
            std::fabs(std::min(s.x1, s.x2) - (35 + std::sqrt(2.0))) < 1e-9)
            ++starts;
    EXPECT_EQ(starts, 2);  // the top and the bottom flaps
    EXPECT_EQ(lid.outlineProblem(), "");
}

namespace {

// How far (x, y) lies from the nearest knife line or arc, or another crease, of the layer.
double FromARule(const LayerProbe& probe, double x, double y, const Seg& self) {
    // Stays at this huge value if the layer has no other rule, so the caller's comparison fails
    // instead of passing by default.
    double best = 1e300;
    for (const Seg& s : probe.lines) {
        // The crease under test is recognised by its address, so the caller must pass the element
        // of probe.lines itself. A copy would be measured against its own original and give a
        // distance of 0.
        if (&s == &self || (s.kind != 1 && s.kind != 2)) continue;
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
        // Position of the nearest point along the segment, held between 0 and 1 so that the line's
        // extension does not count. A segment of zero length is treated as its start point, which
        // avoids a division by zero.
        const double t =
            l2 > 0 ? std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - s.x1 - t * dx, y - s.y1 - t * dy));
    }
    for (const ArcRec& a : probe.arcs) {
        if (a.kind != 1) continue;
        // Angle of the point as seen from the arc's centre, brought from atan2's -180 to 180 into
        // 0 to 360 for comparison with the arc's ends.
        const double at = std::fmod(std::atan2(y - a.cy, x - a.cx) * 180 / M_PI + 360, 360);
        // An end of 360 turns into 0 here, so an arc from 270 to 360 has from = 270 and to = 0.
        // That is why from > to is read as an arc passing through zero, where the angle may lie
        // after the start or before the end.
        const double from = std::fmod(a.start + 360, 360), to = std::fmod(a.end + 360, 360);
        const bool on = from <= to ? at >= from - 1e-9 && at <= to + 1e-9
                                   : at >= from - 1e-9 || at <= to + 1e-9;
        // Only a point within the arc's sweep is measured against it; elsewhere the circle has no
        // knife.
        if (on) best = std::min(best, std::fabs(std::hypot(x - a.cx, y - a.cy) - a.r));
    }
    return best;
}

}  // namespace

// Small rounded slots (SW 3, SE 0, SC 0.5, as on F flute): the creases two steps (2 SC) past the
// slots' closed ends, and 0206 2pcs' second half's single step at FirstWall 1, end where the
// rounded ends are as wide as at their height (sqrt(1.5^2 - 0.5^2) from the slot's middle, or
// sqrt(1.5^2 - 1^2) one step up); they stopped 0.08 mm short of the knife at SW / 2 (0.3 mm
// for the single step).
TEST(FefcoFullOverlap, DoubleStepCreasesEndOnTheSlots) {
    // Tries the one-piece and the two-piece styles with both first walls, because FirstWall
    // decides which panel or half carries the double step.
    for (const char* style : {"FEFCO 0203", "FEFCO 0206", "FEFCO 0203 2pcs", "FEFCO 0206 2pcs"})
        for (const int firstWall : {0, 1}) {
            GenDoc g(SetBase, [&](doc::ModelParams& p) {
                p.SW = 3, p.SE = 0, p.SC = 0.5;
                p.FirstWall = firstWall;
            });
            g.Run(style);
            // The one-piece styles leave layer 1 empty, so the loop simply finds nothing to check
            // there.
            for (const int layer : {0, 1}) {
                const LayerProbe probe(g.t.d, layer);
                for (const Seg& s : probe.lines) {
                    if (s.kind != 2) continue;
                    // Both ends have to touch a rule. The limit of 1e-6 is far below the gaps of
                    // 0.08 and 0.3 mm described above, and still leaves room for rounding in the
                    // square roots.
                    for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
                        EXPECT_LT(FromARule(probe, x, y, s), 1e-6)
                            << style << " first wall " << firstWall << " layer " << layer
                            << ": crease end (" << x << ", " << y << ")";
                }
            }
        }
}

// Which styles write piece counts, and which draw on the lid layer: the counts are set to a
// marker after the dispatcher's resets, so a count left alone keeps it.
TEST(FefcoSlottedPieces, PieceCountsAndLayers) {
    struct Case {
        const char* style;
        // 5 is the marker and means that the style did not write the count; 1 means that it did.
        double pieces1, pieces2;
        bool lidLayer;
    };
    const Case cases[] = {
        {"FEFCO 0203", 5, 5, false}, {"FEFCO 0203 2pcs", 1, 1, true},
        {"FEFCO 0204", 5, 5, false}, {"FEFCO 0204 2pcs", 5, 5, false},
        {"FEFCO 0206", 5, 5, false}, {"FEFCO 0206 2pcs", 1, 1, true},
        {"FEFCO 0207", 5, 5, false}, {"FEFCO 0208", 5, 5, false},
        {"FEFCO 0209", 5, 5, false}, {"FEFCO 0209 2pcs", 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TestDoc t;
        doc::ModelParams p(t.d);
        SetBase(p);
        // Generation is taken apart into its preparation and the drawing call, because the marker
        // has to go in between: set earlier, it would be reset, and set later, it would hide what
        // the style wrote.
        p.ModelName = c.style;
        PrepareForGeneration(t.d);
        p.PieceCount1 = p.PieceCount2 = p.PieceCount3 = p.PieceCount4 = 5;
        models::fefco::GenerateFefcoModel(t.d);
        EXPECT_EQ(p.PieceCount1, c.pieces1);
        EXPECT_EQ(p.PieceCount2, c.pieces2);
        EXPECT_EQ(p.PieceCount3, 5);
        EXPECT_EQ(p.PieceCount4, 5);
        EXPECT_FALSE(LayerProbe(t.d, 0).lines.empty());
        // 0204 2pcs has two pieces in its name but draws one half for both, so it leaves the lid
        // layer empty just as the one-piece styles do.
        EXPECT_EQ(LayerProbe(t.d, 1).lines.empty(), !c.lidLayer);
        EXPECT_EQ(t.d.m_nCurrentLayer, 0);
    }
}

namespace {

// Like Row, with a second layer for the other half. It has no folded length, and it carries an
// optimal set for each half.
struct TwoLayerRow {
    const char* label;
    const char* style;
    std::function<void(doc::ModelParams&)> setup;
    LayerExpect bottom, lid;
    std::vector<FieldRow> nest;
    struct {
        int optimalSet, lidOptimalSet;
        double width, thickness;  // folded
    } result;
};

// Sets up and generates as CheckRow does, then compares each layer with its own expectation.
// Unlike there, the nesting data is opened before generation, because a value has to be planted in
// it.
void CheckTwoLayerRow(const TwoLayerRow& row) {
    SCOPED_TRACE(std::string(row.style) + ": " + row.label);
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    SetBase(p);
    if (row.setup) row.setup(p);
    // The planted 123 shows whether a style writes these two fields. 0206 2pcs with FirstWall 1
    // must leave them at 123, while with FirstWall 0 they have to become 732.
    n.LidAltV1StepX = n.LidAltV2StepX = 123;  // a previous generation's values
    Generate(t.d, row.style);
    {
        SCOPED_TRACE("layer 0");
        CheckLayer(LayerProbe(t.d, 0), row.bottom);
    }
    {
        SCOPED_TRACE("layer 1");
        const LayerProbe lid(t.d, 1);
        CheckLayer(lid, row.lid);
        // The halves differ in crease positions but are dimensioned alike, so a dimension missing
        // from one of them shows up here without being listed.
        EXPECT_EQ(lid.dimensions.size(), LayerProbe(t.d, 0).dimensions.size());
    }
    ExpectFields(t.d, row.nest);
    EXPECT_EQ(n.OptimalSet, row.result.optimalSet);
    EXPECT_EQ(n.LidOptimalSet, row.result.lidOptimalSet);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.LidAlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(p.PieceCount1, 1);
    EXPECT_EQ(p.PieceCount2, 1);
    // One folded size serves both halves, and it follows the taller of them: 852 although the
    // other half is 848 high.
    EXPECT_NEAR(p.FoldedWidth, row.result.width, kTol);
    EXPECT_NEAR(p.FoldedThickness, row.result.thickness, kTol);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(t.d.m_nCurrentLayer, 0);
}

}  // namespace

// Halves of the base box: C1 435 (335 for FirstWall 1), C2' 735, E 732; TF 424, TF3 426.
TEST(FefcoFullOverlap, Style0203TwoPieces) {
    // Which half gets the double step follows FirstWall: the lid with 0, the bottom with 1. That
    // half has creases at 129 and flaps to 426, the other 127 and 424, and so the offsets 852 and
    // 848 change places between the plain and the Lid fields.
    const std::vector<TwoLayerRow> rows = {
        {"FirstWall 0: the lid half carries the double step crease",
         "FEFCO 0203 2pcs",
         nullptr,
         {{0, -424, 732, 424},
          {K(38, 424, 432, 424), K(438, -424, 732, -424), K(732, 424, 732, 125),
           C(38, 127, 432, 127), C(435 + kA, 125, 732, 125)},
          {A(35, 127, 3, 270, 360)},
          {D(355, -424, 355, -127), D(672, 125, 672, 424)},
          {16, 6, 4}},
         {{0, -426, 732, 426},
          {K(38, 426, 432, 426), K(38, -426, 432, -426), K(732, -125, 732, -424),
           C(38, 129, 432, 129), C(38, -129, 432, -129), C(435 + kA, -125, 732, -125)},
          {A(435, 127, 3, 180, 360)},
          {D(355, -426, 355, -129), D(435, -75, 732, -75)},
          {16, 6, 4}},
         {{FIELD(n.PitchX), 732},
          {FIELD(n.PitchY), 848},
          {FIELD(n.AltV1OffsetX), 732},
          {FIELD(n.AltV1OffsetY), 848},
          {FIELD(n.AltV1StepY), 848},
          {FIELD(n.AltV2OffsetX), 770},
          {FIELD(n.AltV2OffsetY), 848},
          {FIELD(n.AltV2StepY), 848},
          {FIELD(n.LidAltV1OffsetX), 732},
          {FIELD(n.LidAltV1StepX), 732},
          {FIELD(n.LidAltV1OffsetY), 852},
          {FIELD(n.LidAltV1StepY), 852},
          {FIELD(n.LidAltV2OffsetX), 770},
          {FIELD(n.LidAltV2StepX), 732},
          {FIELD(n.LidAltV2OffsetY), 852},
          {FIELD(n.LidAltV2StepY), 852}},
         {1, 1, 852, 12}},
        {"FirstWall 1: the bottom half carries it",
         "FEFCO 0203 2pcs",
         [](doc::ModelParams& p) { p.FirstWall = 1; },
         {{0, -426, 732, 426},
          {K(338, 426, 732, 426), K(732, 426, 732, 129), K(732, 129, 732, -129),
           K(732, -129, 732, -426), C(338, 129, 732, 129)},
          {},
          {}},
         {{0, -424, 732, 424}, {K(732, 424, 732, 127), C(338, 127, 732, 127)}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 852},
          {FIELD(n.AltV2OffsetY), 852},
          {FIELD(n.LidAltV2OffsetY), 848},
          {FIELD(n.LidAltV1OffsetY), 848},
          {FIELD(n.LidAltV1StepY), 848}},
         {1, 1, 852, 12}},
        {"FirstWall 1, W = L: the flaps nest by SC",
         "FEFCO 0203 2pcs",
         [](doc::ModelParams& p) {
             // With W = 400 the flaps reach 524, and 526 on the half with the double step. Its
             // offset is then 524 + 526 = 1050, which is SC less than the die box height of 1052.
             p.FirstWall = 1;
             p.W = 400;
         },
         {{0, -526, 832, 526}, {}, {}, {}},
         {{0, -524, 832, 524}, {}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 1050},
          {FIELD(n.AltV1StepY), 1050},
          {FIELD(n.AltV2OffsetY), 1050},
          {FIELD(n.LidAltV2OffsetY), 1048}},
         {1, 1, 1052, 16}},
        {"FirstWall 1, flaps fitted: the bottom half's end edge runs from TF to -TF",
         "FEFCO 0203 2pcs",
         [](doc::ModelParams& p) {
             // Fitting trims the flaps from 426 to 424 but leaves the crease steps alone, so the
             // end edge is still split at 129.
             p.FirstWall = 1;
             p.FitFlapsToSheet = 1;
         },
         {{0, -424, 732, 424}, {K(732, 424, 732, 129), K(732, -129, 732, -424)}, {}, {}},
         {{0, -424, 732, 424}, {}, {}, {}},
         {{FIELD(n.AltV2OffsetY), 848}},
         {1, 1, 848, 12}},
    };
    for (const TwoLayerRow& r : rows) CheckTwoLayerRow(r);
}

// TF 424 and TW6 325 for both first walls; D = E - C1 - SW/2.
TEST(FefcoFullOverlap, Style0206TwoPieces) {
    // The panel whose flaps overlap fully decides the height, 424 or 426, while the other panel's
    // flaps stay at 325. With FirstWall 1 the rows also cover the two results for the offset: 2 *
    // 426 = 852 while W + SW = 306 is below L, and the sum of unlike flaps otherwise.
    const std::vector<TwoLayerRow> rows = {
        {"FirstWall 0",
         "FEFCO 0206 2pcs",
         nullptr,
         {{0, -424, 732, 424},
          {K(38, 424, 432, 424), K(438, -325, 732, -325), K(732, 325, 732, 125),
           C(38, 127, 432, 127)},
          {},
          {D(355, -424, 355, -127), D(672, 125, 672, 325)},
          {16, 6, 4}},
         {{0, -426, 732, 426},
          {K(38, 426, 432, 426), K(438, 325, 732, 325), C(38, -129, 432, -129)},
          {},
          {D(355, 129, 355, 426)},
          {16, 6, 4}},
         {{FIELD(n.PitchX), 732},
          {FIELD(n.PitchY), 848},
          {FIELD(n.AltV1OffsetX), 732},
          {FIELD(n.AltV1OffsetY), 848},
          {FIELD(n.AltV1StepY), 848},
          {FIELD(n.AltV2OffsetX), 770},
          {FIELD(n.AltV2OffsetY), 848},
          {FIELD(n.LidAltV1OffsetX), 732},
          {FIELD(n.LidAltV1StepX), 732},
          {FIELD(n.LidAltV2StepX), 732},
          {FIELD(n.LidAltV1OffsetY), 852},
          {FIELD(n.LidAltV1StepY), 852},
          {FIELD(n.LidAltV2OffsetX), 770},
          {FIELD(n.LidAltV2OffsetY), 852},
          {FIELD(n.LidAltV2StepY), 852}},
         {3, 3, 852, 12}},
        {"FirstWall 1: lid steps along x left as they were",
         "FEFCO 0206 2pcs",
         [](doc::ModelParams& p) { p.FirstWall = 1; },
         {{0, -426, 732, 426},
          {K(38, 325, 332, 325), K(338, 426, 732, 426), K(732, 426, 732, 129),
           K(732, -129, 732, -426), C(338, 129, 732, 129)},
          {},
          {}},
         {{0, -424, 732, 424}, {K(732, 424, 732, 127), C(338, -127, 732, -127)}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 852},
          {FIELD(n.AltV2OffsetY), 852},
          {FIELD(n.LidAltV1OffsetY), 848},
          {FIELD(n.LidAltV2OffsetY), 848},
          {FIELD(n.LidAltV1StepX), 123},
          {FIELD(n.LidAltV2StepX), 123}},
         {3, 3, 852, 12}},
        {"FirstWall 1, W = L: short second panel, no W + SW < L",
         "FEFCO 0206 2pcs",
         [](doc::ModelParams& p) {
             // W = L = 400 gives 400 + 6 > 400, so long flaps are stacked against short ones: 526
             // + 325 = 851 for the bottom half and 524 + 325 = 849 for the lid.
             p.FirstWall = 1;
             p.W = 400;
         },
         {{0, -526, 832, 526}, {}, {}, {}},
         {{0, -524, 832, 524}, {}, {}, {}},
         {{FIELD(n.AltV1OffsetY), 851},
          {FIELD(n.AltV2OffsetY), 851},
          {FIELD(n.LidAltV1OffsetY), 849},
          {FIELD(n.LidAltV2OffsetY), 849}},
         {3, 3, 1052, 16}},
    };
    for (const TwoLayerRow& r : rows) CheckTwoLayerRow(r);
}

// Callers may find values from an earlier generation in these fields, so a style that starts to
// write one of them changes the behaviour and fails here.
TEST(FefcoFullOverlap, UnwrittenNestingFieldsKeepTheirValues) {
    for (const char* style : {"FEFCO 0203", "FEFCO 0204", "FEFCO 0206", "FEFCO 0204 2pcs"}) {
        SCOPED_TRACE(style);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        SetBase(p);
        // Three different numbers, none of them a plausible result, so a field that is overwritten
        // or mixed up with another is noticed. They are planted before Generate and therefore have
        // to survive its preparation as well.
        n.AltV1StepX = 11;
        n.AltV2StepX = 12;
        n.LidAltV1OffsetY = 13;
        Generate(t.d, style);
        EXPECT_EQ(n.AltV1StepX, 11);
        EXPECT_EQ(n.AltV2StepX, 12);
        EXPECT_EQ(n.LidAltV1OffsetY, 13);
    }
}

// Every style and branch: closed knife outline, rows mirrored about the centre line, finite
// records and results, a die box that is the box of the die elements; for the two-layer styles
// on both layers.
TEST(FefcoFullOverlap, OutlinesClosedAndFinite) {
    // Six styles with two first walls, two slot types and three parameter variants make 72 blanks.
    // No coordinates are compared, only properties that must hold for any of them.
    const char* styles[] = {"FEFCO 0203",      "FEFCO 0203 2pcs", "FEFCO 0204",
                            "FEFCO 0204 2pcs", "FEFCO 0206",      "FEFCO 0206 2pcs"};
    for (const char* style : styles)
        for (int fw : {0, 1})
            for (int slot : {0, 1})
                for (int variant : {0, 1, 2}) {
                    SCOPED_TRACE(std::string(style) + " FirstWall " + std::to_string(fw) +
                                 " SlotType " + std::to_string(slot) + " variant " +
                                 std::to_string(variant));
                    TestDoc t;
                    doc::ModelParams p(t.d);
                    SetBase(p);
                    p.FirstWall = fw;
                    p.SlotType = slot;
                    // Variant 0 is the plain base box. Variant 1 brings in fractions and rounding,
                    // where two sides of a joint could be rounded differently and open the
                    // outline.
                    if (variant == 1) AllowancesRounded(p);
                    if (variant == 2) {
                        p.L = 300;  // short L: centre flaps shallow, W = L halves
                        p.W = 300;
                        p.FitFlapsToSheet = 1;
                        p.SE = 0;
                    }
                    Generate(t.d, style);
                    // Matches the ends of 0203 2pcs and 0206 2pcs. 0204 2pcs must not match, since
                    // it leaves layer 1 empty.
                    const bool twoLayers = std::string(style).find("3 2pcs") != std::string::npos ||
                                           std::string(style).find("6 2pcs") != std::string::npos;
                    for (int layer : {0, 1}) {
                        // An empty layer has no outline and no die box to compare, so it is passed
                        // over for the other styles.
                        if (layer == 1 && !twoLayers) continue;
                        const LayerProbe probe(t.d, layer);
                        EXPECT_EQ(probe.outlineProblem(), "") << "layer " << layer;
                        // The two flap rows mirror each other about the centre line.
                        EXPECT_EQ(probe.asymmetryUnder(false, true), "") << "layer " << layer;
                        EXPECT_TRUE(probe.allFinite());
                        // Recomputes the box from the elements, which catches a stored die box
                        // that has missed a line or an arc.
                        ExpectDieBoxOfElements(probe, kTol);
                    }
                    EXPECT_TRUE(ResultsFinite(t.d));
                }
}

// Asks only for finite output, not for a sensible blank: a NaN or an infinity must not get from
// the input into records or results.
TEST(FefcoFullOverlap, HostileParametersGiveOnlyFiniteValues) {
    ExpectFiniteUnderHostileSizes({"FEFCO 0203", "FEFCO 0203 2pcs", "FEFCO 0204", "FEFCO 0204 2pcs",
                                   "FEFCO 0206", "FEFCO 0206 2pcs"},
                                  SetBase,
                                  [](doc::ModelParams& p, double v) {
                                      // All sizes take the same hostile value at once, so
                                      // differences between them become zero and sums grow as
                                      // large as they can.
                                      p.L = p.W = p.H = p.GF = p.SC = p.SW = p.SE = v;
                                      // 7 is neither of the two known first walls, so the branches
                                      // on FirstWall are also tried with a number outside their
                                      // range.
                                      p.FirstWall = 7;
                                      p.RoundTo1mm = 1;
                                  },
                                  {0, 1});
}

// Where each style of the slotted families puts the symbol, for the base box (C1 435, C2 735,
// C3 1135 with FirstWall 0; 335, 735, 1035 with 1). The partition styles' panels span
// 3L + 15 = 1215 and 2W + 15 = 615.
TEST(FefcoSlottedSymbols, PlacedAtEachStylesPoint) {
    struct Case {
        const char* style;
        int firstWall;
        int layer;
        // Middle of the panel that carries the symbol: (735 + 1135) / 2 = 935, (335 + 735) / 2 =
        // 535, (35 + 435) / 2 = 235, (735 + 1035) / 2 = 885. The partition styles follow the same
        // rule with their wider panels: folds at 35, 1250, 1865 and 3080 give (1865 + 3080) / 2 =
        // 2472.5.
        double x;
    };
    const Case cases[] = {
        {"FEFCO 0203", 0, 0, 935},      {"FEFCO 0203", 1, 0, 535},
        {"FEFCO 0204", 0, 0, 935},      {"FEFCO 0204", 1, 0, 535},
        {"FEFCO 0206", 0, 0, 935},      {"FEFCO 0206", 1, 0, 885},
        {"FEFCO 0204 2pcs", 0, 0, 235}, {"FEFCO 0204 2pcs", 1, 0, 535},
        {"FEFCO 0203 2pcs", 0, 0, 235}, {"FEFCO 0203 2pcs", 0, 1, 235},
        {"FEFCO 0203 2pcs", 1, 0, 535}, {"FEFCO 0203 2pcs", 1, 1, 535},
        {"FEFCO 0206 2pcs", 0, 1, 235}, {"FEFCO 0206 2pcs", 1, 0, 535},
        {"FEFCO 0209", 0, 0, 935},      {"FEFCO 0209", 1, 0, 535},
        {"FEFCO 0209 2pcs", 0, 0, 235}, {"FEFCO 0209 2pcs", 1, 0, 185},
        {"FEFCO 0207", 0, 0, 2472.5},   {"FEFCO 0207", 1, 0, 1257.5},
        {"FEFCO 0208", 0, 0, 2472.5},   {"FEFCO 0208", 1, 0, 1257.5},
    };
    // Reference box whose symbol is known to stand at x = 935. Checking that it is not empty keeps
    // the comparisons below from being made against nothing.
    const Box ref = SymbolBox("FEFCO 0203", SetBase, 0);
    ASSERT_FALSE(ref.Empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " FirstWall " + std::to_string(c.firstWall) +
                     " layer " + std::to_string(c.layer));
        const Box b = SymbolBox(
            c.style,
            [&c](doc::ModelParams& p) {
                // SetBase first, because the symbol's place depends on the full set of panel
                // widths and not on FirstWall alone.
                SetBase(p);
                p.FirstWall = c.firstWall;
            },
            c.layer);
        ASSERT_FALSE(b.Empty());
        // Subtracting each symbol's own x leaves its outline relative to its point, which must
        // agree with the reference. Comparing both edges also shows that the size is unchanged,
        // and the y values are compared directly because the symbols lie on the centre line.
        EXPECT_NEAR(b.minX - c.x, ref.minX - 935, kTol);
        EXPECT_NEAR(b.maxX - c.x, ref.maxX - 935, kTol);
        EXPECT_NEAR(b.minY, ref.minY, kTol);
        EXPECT_NEAR(b.maxY, ref.maxY, kTol);
    }
}

// Sizes beyond the drawing range: nothing is drawn, so the values read from the die box are
// "not given" (1e9) rather than taken from the empty box, and the folded width is 0.
TEST(FefcoFullOverlap, NothingDrawnLeavesDieBoxValuesNotGiven) {
    for (const char* style : {"FEFCO 0204", "FEFCO 0203 2pcs", "FEFCO 0206 2pcs"}) {
        SCOPED_TRACE(style);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        SetBase(p);
        // Large enough to leave the drawing range while still being finite, so the sizes
        // themselves are valid numbers and only the drawing is refused.
        p.L = p.W = p.H = 1e7;
        p.SW = 0;
        Generate(t.d, style);
        EXPECT_TRUE(LayerProbe(t.d, 0).lines.empty());
        // Pitches are read from the die box, and an empty box has no extent to read. 1e9 is also
        // what a new document holds, so such a field looks the same as one that was not written.
        EXPECT_EQ(n.PitchX, 1e9);
        EXPECT_EQ(n.PitchY, 1e9);
        // The folded width does not use the 1e9 marker; with no die box it has to be a plain 0.
        EXPECT_EQ(p.FoldedWidth, 0);
        if (std::string(style) == "FEFCO 0204") {
            EXPECT_EQ(n.AltV1OffsetY, 1e9);
            EXPECT_EQ(n.AltV1StepY, 1e9);
        }
        if (std::string(style) == "FEFCO 0203 2pcs") {
            EXPECT_EQ(n.AltV1OffsetY, 1e9);
            EXPECT_EQ(n.LidAltV1OffsetY, 1e9);
            EXPECT_EQ(n.LidAltV1StepY, 1e9);
            EXPECT_EQ(n.LidAltV1StepX, 1e9);
        }
        // 1e9 is an ordinary finite number, so the marker passes this check, whereas infinite
        // bounds of an empty box would not.
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}
