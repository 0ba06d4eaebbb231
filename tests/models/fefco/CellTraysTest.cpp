// Hinged-lid box with tear strip and cell tray: hand-computed blanks and results.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/fefco/CellTrays.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Tray 300 x 200 x 100, board 4 mm, OT 0.5, SC 2, two locks of 40 per end wall.
void Base0885(doc::ModelParams& p) {
    // Two locks over the width of 200 are centred at y -50 and 50, so their 40 long slots span -70
    // to -30 and 30 to 70.
    Locked300(p);
    p.LLW = 40;
}

// A change to the base tray with segments and arcs expected in the result. An empty setup leaves
// the base as it is, and an empty list checks nothing of that kind.
struct Row0885 {
    const char* label;
    std::function<void(doc::ModelParams&)> setup;
    std::vector<Seg> lines;
    std::vector<ArcRec> arcs;
};

// Base: wa 103.5, yb 210.5, yl 421.5, yt 528.5, yf -207, ym 475, xo 154, xs 165.5, xsc 163.5,
// xw1 272.5, xw2 283.5, xw3 387, xd 257; the walls are tall, so the corner flaps are cut at
// xsc + W/2 = 263.5.
const Row0885 k0885Rows[] = {
    {"base: locks, strip, cut corner flaps",
     nullptr,
     {{2, -163.5, -103.5, 163.5, -103.5},
      {1, -154, -30, -154, -70},  // slot of the first lock (y -70)
      {1, -154, 70, -154, 30},    // and of the second (y 30)
      {1, 154, -30, 154, -70},    // right end
      {1, -387, -30, -393, -32},  // tab
      {2, -165.5, -30, -165.5, 30},
      {1, -387, -30, -387, 30},
      {2, -165.5, -105.5, -165.5, -70},
      {2, -165.5, 70, -165.5, 105.5},
      {1, -387, -100, -387, -70},
      {1, -387, 100, -387, 70},
      {1, -263.5, -207, -263.5, -105.5},
      {1, -263.5, 207, -263.5, 105.5},
      {1, -165.5, 468, -163.5, 470},
      {1, 165.5, 482, 163.5, 480},
      {3, -163.5, 470, 163.5, 470},
      {3, -163.5, 480, 163.5, 480},
      {1, -257, 248.59165575433718, -257, 377.5438006066506}},
     {{1, -247, 248.59165575433718, 10, 180, 255},
      {1, 247, 377.5438006066506, 10, 0, 90 - 15.582352674325795},
      {1, -153.5, 516.5, 12, 90, 180}}},
    {"low walls keep the three-segment flap edge",
     [](doc::ModelParams& p) { p.H = 30; },
     {{1, -253, -137, -253, -117.5},
      {1, -253, -117.5, -202.5, -111.5},
      {1, -202.5, -111.5, -202.5, -105.5},
      {1, -253, 137, -253, 117.5}},
     {}},
    {"flap edge just inside the wall crease moves to xw1 - 1",
     [](doc::ModelParams& p) { p.W = 220; },
     {{1, -271.5, -217, -271.5, -115.5}},
     {}},
    {"walls higher than the width: beta stays 15",
     [](doc::ModelParams& p) { p.W = 100; },
     {},
     {{1, 247, 228.5939887035892, 10, 0, 75}}},
    // The flap's 15 and 45 degree edges would run past each other (its corners about
    // (343.5, 370.9) and (343.5, 306.4)): it ends at x 302.56, where its corners meet.
    {"H + E = W: beta 45, the dust flap ending where its corners meet",
     [](doc::ModelParams& p) { p.H = 196.5; },
     {},
     {{1, 292.55877235993421, 357.29909201633484, 10, 0, 45},
      {1, 292.55877235993421, 357.29909201633484, 10, 285, 360}}},
    {"low lid front: radius 5",
     [](doc::ModelParams& p) { p.H = 10; },
     {},
     {{1, -162, 130.63959349564132, 5, 180, 255}}},
    {"no locks: plain end walls",
     [](doc::ModelParams& p) { p.BottomLocksW = 0; },
     {{2, -165.5, -105.5, -165.5, 0}, {1, -387, -100, -387, 0}, {1, 387, 100, 387, 0}},
     {}},
};

// Runs the table of hinged-lid blanks, where a single input differs from the base in each later
// row. For W = 220 the flap cut would fall at 163.5 + 110 = 273.5, within 1 of the wall crease at
// 272.5, so it is expected at 271.5 instead.
TEST(HingedLid0885, BlankPointsAndClosedOutline) {
    for (const Row0885& row : k0885Rows) {
        SCOPED_TRACE(row.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        Base0885(p);
        // Calling an empty std::function throws, and the base row has none.
        if (row.setup) row.setup(p);
        Generate(t.d, "FEFCO 0885");
        const LayerProbe probe(t.d, 0);
        ExpectLines(probe, row.lines);
        ExpectArcs(probe, row.arcs);
        // The two long edges of the tear strip are the blank's only lines of this kind, at 5 on
        // either side of ym = 475 in the base.
        EXPECT_EQ(probe.countByKind(3), 2);
        EXPECT_EQ(probe.outlineProblem(), "");
        // The base blank reaches from y -207 to 528.5, so the mirror symmetry asked for here is
        // the one between left and right.
        EXPECT_EQ(probe.asymmetryUnder(true, false), "");
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// A tray as high as long over a width of half of it (300 x 150 x 280 on B board): the lid's
// dust flaps, H + E long between edges slanted 15 degrees and more in from a lid W + 2E wide,
// had their rounded corners run past each other. Each ends where its corners meet.
TEST(HingedLid0885, LongDustFlapsEndWhereTheirCornersMeet) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Base0885(p);
    p.W = 150;
    p.H = 280;
    // Follows Base0885 so that this thinner board replaces the 4 mm one.
    SetBoard(p, 3.0f, 1.0f);
    Generate(t.d, "FEFCO 0885");
    const LayerProbe probe(t.d, 0);
    EXPECT_EQ(probe.soundnessProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Each lock needs one slot at either end of the tray, so m locks give m vertical knives at x -154
// and as many at 154. Zero and negative counts must give plain end walls with the outline still
// closed.
TEST(HingedLid0885, LockCountsDecideTheSlots) {
    for (int m : {0, -3, 1, 2, 3}) {
        SCOPED_TRACE(m);
        TestDoc t;
        doc::ModelParams p(t.d);
        Base0885(p);
        p.BottomLocksW = m;
        Generate(t.d, "FEFCO 0885");
        const LayerProbe probe(t.d, 0);
        // Two knives per slot on the inner slot edge x = -xo.
        EXPECT_EQ(probe.countVertical(1, -154), m > 0 ? m : 0);
        EXPECT_EQ(probe.countVertical(1, 154), m > 0 ? m : 0);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// A change to the base tray and eight distances worked out by hand, in the order in which the test
// gathers them.
struct Nest0885 {
    const char* label;
    std::function<void(doc::ModelParams&)> setup;
    // PitchX, PitchY, AltV1OffsetX, AltV1OffsetY, AltV2OffsetX, AltV2OffsetY, AltV2StepY,
    // AltV3OffsetX
    double v[8];
};

// The first alternate offset in x is the larger of two distances, and the rows are chosen so that
// each wins once. In the base, 257 + 393 = 650 beats 2 * 263.5 = 527; with low walls, 2 * 253 =
// 506 beats 187 + 253 = 440. The second alternate keeps the sum even where it is the smaller,
// hence 440 in the low row.
TEST(HingedLid0885, NestingAndFoldedSizes) {
    // Base: die box x -393..393, y -207..528.5; xd + max x = 650 beats 2 xf = 527.
    // Low walls: die box x -253..253, y -137..388.5; 2 xf = 506 beats xd + max x = 440.
    const Nest0885 rows[] = {
        {"base", nullptr, {786, 735.5, 650, 310, 650, 428.5, 735.5, 786}},
        {"low walls",
         [](doc::ModelParams& p) { p.H = 30; },
         {506, 525.5, 506, 240, 440, 274, 548, 506}},
    };
    for (const Nest0885& row : rows) {
        SCOPED_TRACE(row.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Base0885(p);
        if (row.setup) row.setup(p);
        // Set to the opposite of the expected 0, so the check below proves that generation writes
        // it.
        n.AlternateAlongY = 1;
        Generate(t.d, "FEFCO 0885");
        const double got[8] = {n.PitchX,       n.PitchY,       n.AltV1OffsetX, n.AltV1OffsetY,
                               n.AltV2OffsetX, n.AltV2OffsetY, n.AltV2StepY,   n.AltV3OffsetX};
        // The index is added to the message because the eight values share one loop and would be
        // hard to tell apart on failure.
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], row.v[i], kTol) << i;
        // These steps repeat other results and so need no numbers of their own in the table.
        EXPECT_NEAR(n.AltV1StepX, n.AltV1OffsetX, kTol);
        EXPECT_NEAR(n.AltV2StepX, n.AltV2OffsetX, kTol);
        EXPECT_NEAR(n.AltV1StepY, n.PitchY, kTol);
        EXPECT_NEAR(n.AltV3StepX, n.AltV3OffsetX, kTol);
        EXPECT_NEAR(n.AltV3OffsetY, 0, kTol);
        EXPECT_NEAR(n.AltV3StepY, n.PitchY, kTol);
        EXPECT_EQ(n.AlternateAlongY, 0);
        EXPECT_EQ(n.GapMode, 3);
        EXPECT_EQ(n.OptimalSet, 2);
        EXPECT_NEAR(p.FoldedLength, n.PitchX, kTol);
        EXPECT_NEAR(p.FoldedWidth, n.PitchY, kTol);
        EXPECT_NEAR(p.FoldedThickness, 4, kTol);
        EXPECT_EQ(p.GluingPoints, 0);
    }
}

// Case 300 x 200 x 100, GF 35, SW 6, SE 1, SC 2, O 5, DLCB 10, BEA 30, MFA 20, three tabs of 40,
// board 4 mm: x1 335, x2 535, x3 835, xe 1032; y0 105, yc 103, yk -95, yw 207, ya 209, ytop 406,
// yd 357, yh 415, yt 519, ym 467; tab row 65..305 against x10 = 297.04.
void Base0886(doc::ModelParams& p) {
    p.GF = 35;
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.HA = p.FA = p.FlapAllowance = 0;
    p.PA2 = p.PA3 = p.PA4 = p.PA5 = 0;
    // The slot ends are rounded with r = SW / 2 = 3. With SE = 1 the centre of the rounding lies
    // at yc = 105 + 1 - 3 = 103.
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.O = 5;
    p.DLCB = 10;
    p.BEA = 30;
    p.MFA = 20;
    // Three tabs share L = 300, so each stands in the middle of a 100 wide stretch. From x1 - L =
    // 35 on, they span 65 to 105, 165 to 205 and 265 to 305.
    p.LLL = 40;
    p.BottomLocksL = 3;
    SetBoard(p, 4.0f, 0.5f);
}

// Right-hand limit of the tab row in the base case. The last tab would run to 305 and is therefore
// cut here.
const double kX10 = 297.0409779840667;
// Half the slot's width at the crease: r = 3 and y0 - yc = 2 give sqrt(9 - 4). The creases start
// this far from the vertical ones.
const double kA0886 = 2.23606797749979;  // sqrt(r^2 - (y0 - yc)^2)

// As the 0885 row, with an extra list of segments that must not be drawn. It guards against a
// full-width tab being left beside the cut one.
struct Row0886 {
    const char* label;
    std::function<void(doc::ModelParams&)> setup;
    std::vector<Seg> lines;
    std::vector<ArcRec> arcs;
    std::vector<Seg> absent;
};

// Two rows are easiest to follow by their numbers. With tabs of 20 the last spans 275 to 295,
// short of x10, so a knife has to bridge 295 to 297.04 to keep the outline closed. With H = 50 the
// flap radius is (50 - 10) / 5 = 8, while H = 100 would give 18 and is held at 10, as the base arc
// shows.
const Row0886 k0886Rows[] = {
    {"base: lid strip, slot row, last tab cut at x10",
     nullptr,
     {{2, 38, 415, 332, 415},
      {1, 38, 460, 40, 462},
      {1, 332, 474, 330, 472},
      {3, 40, 462, 330, 462},
      {3, 40, 472, 330, 472},
      {1, 338, 357, 532, 357},
      {1, 538, 406, 832, 406},
      {1, 565, 105, 605, 105},
      {1, 565, 111, 605, 111},
      {2, 605, 105, 665, 105},
      {1, 65, -95, 67, -99},
      {1, kX10, -95, kX10 - 2, -99},  // the last tab ends at x10
      {2, 35 + kA0886, 105, 335 - kA0886, 105},
      {2, 535 + kA0886, 105, 565, 105},
      {1, 1032, 105, 1032 - 100, 5}},
     {{1, 48, 509, 10, 90, 180}, {1, 35, 103, 3, 0, 45}},
     {{1, kX10, -95, 305, -95}}},
    {"narrow tabs: knife from x10 back to the row",
     [](doc::ModelParams& p) { p.LLL = 20; },
     {{1, kX10, -95, 295, -95}, {1, 275, -95, 277, -99}},
     {},
     {}},
    {"long L: side top flaps stop at the panel 3 flap",
     [](doc::ModelParams& p) { p.L = 600; },
     {{1, 638, 406, 832, 406}, {1, 838, 406, 1432, 406}},
     {},
     {}},
    {"low H: front flap radius (H - 10)/5",
     [](doc::ModelParams& p) { p.H = 50; },
     {},
     {{1, 46, 411, 8, 90, 180}},  // yt 419
     {}},
    // yw 205.5, y1 206.5: the lid's crease, 2 SC above the slots' bases, starts where their
    // rounded ends (radius 1.5) are that wide, sqrt(1.5^2 - 0.5^2) from the slot's middle.
    {"small slots: the lid crease starts on the slot's end",
     [](doc::ModelParams& p) { p.SW = 3, p.SE = 0, p.SC = 0.5; },
     {{2, 35 + std::sqrt(2.0), 206.5, 335 - std::sqrt(2.0), 206.5}},
     {},
     {}},
    {"SE beyond r: creases stop r from the vertical crease",
     [](doc::ModelParams& p) { p.SE = 4; },
     {{2, 38, 105, 331.44349644830606, 105}, {2, 538, 105, 565, 105}},
     {},
     {}},
};

// Besides the listed geometry, every variant must keep exactly two lines of kind 3, the tear
// strip's edges, and two of kind 4. A change in the slots or tabs may not add to or remove from
// them.
TEST(HingedLid0886, BlankPointsAndClosedOutline) {
    for (const Row0886& row : k0886Rows) {
        SCOPED_TRACE(row.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        Base0886(p);
        if (row.setup) row.setup(p);
        Generate(t.d, "FEFCO 0886");
        const LayerProbe probe(t.d, 0);
        ExpectLines(probe, row.lines);
        ExpectNoLines(probe, row.absent);
        ExpectArcs(probe, row.arcs);
        EXPECT_EQ(probe.countByKind(3), 2);
        EXPECT_EQ(probe.countByKind(4), 2);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The pitch in y is the full height of the blank: 519 + 99 = 618, and 669 + 149 = 818 for the
// square case. The second alternate offset depends on whether L equals W: it adds ytop when they
// differ, 519 + 406 = 925, but yd when they are equal, 669 + 407 = 1076.
TEST(HingedLid0886, NestingFoldedAndSquareCase) {
    struct {
        const char* label;
        double L, W;
        double pitchY, v1OffY, v1StepY, v2OffX, v2OffY, v2StepY, foldedWidth;
    } rows[] = {
        // min y is the tab edge yk - T.
        {"W != L", 300, 200, 618, 925, 99, 1070, 925, 99, 414.5},
        // W = L = 300: yk -145, yt 669, yd 407, ytop 556.
        {"W = L", 300, 300, 818, 1225, 149, 1270, 1076, 144, 514.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Base0886(p);
        p.L = row.L;
        p.W = row.W;
        n.OptimalSet = 0;
        // Markers for two steps this model does not write. The test expects to find 77 in both
        // afterwards, and OptimalSet likewise keeps the 0 given above.
        n.AltV1StepX = n.AltV2StepX = 77;
        Generate(t.d, "FEFCO 0886");
        EXPECT_NEAR(n.PitchY, row.pitchY, kTol);
        EXPECT_NEAR(n.AltV1OffsetY, row.v1OffY, kTol);
        EXPECT_NEAR(n.AltV1StepY, row.v1StepY, kTol);
        EXPECT_NEAR(n.AltV2OffsetX, row.v2OffX, kTol);
        EXPECT_NEAR(n.AltV2OffsetY, row.v2OffY, kTol);
        EXPECT_NEAR(n.AltV2StepY, row.v2StepY, kTol);
        EXPECT_EQ(n.AltV1StepX, 77);
        EXPECT_EQ(n.AltV2StepX, 77);
        EXPECT_EQ(n.AlternateAlongY, 1);
        EXPECT_EQ(n.GapMode, 0);
        EXPECT_EQ(n.OptimalSet, 0);
        EXPECT_NEAR(p.FoldedWidth, row.foldedWidth, kTol);
        EXPECT_NEAR(p.FoldedThickness, 20, kTol);
        EXPECT_EQ(p.GluingPoints, 3);
    }
}

// No tab, a negative count, a single tab and more tabs than usual must all end in a closed outline
// and finite results. A loop that mishandled the count could otherwise hang or divide by zero.
TEST(HingedLid0886, LockCountsTerminate) {
    for (int nl : {0, -2, 1, 5}) {
        SCOPED_TRACE(nl);
        TestDoc t;
        doc::ModelParams p(t.d);
        Base0886(p);
        p.BottomLocksL = nl;
        Generate(t.d, "FEFCO 0886");
        const LayerProbe probe(t.d, 0);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// Cell tray 3 x 2 cells of 100 x 80 x 50, board 4 mm, GF 30, SC 2, locks 20 long, one lock row
// per cell: lx 158, ly 84, xa 169.5, ya 95.5, xb1 222.5, xb3 283, yb1 148.5, yb3 209, xs 167.5,
// X0 -108, Y0 -44, hh 53, xg6 195.5, xg7 121.5. W - GF = 50 < xb0 - xs, so xq = 217.5.
void Base0872(doc::ModelParams& p) {
    p.CellsL = 3;
    p.CellsW = 2;
    // Locks match cells in both directions here. Along the length they are centred at x -108, 0
    // and 108, and across the width at y -44 and 44.
    p.BottomLocksL = 3;
    p.BottomLocksW = 2;
    p.L = 100;
    p.W = 80;
    p.H = 50;
    p.GF = 30;
    p.SC = 2;
    p.LLL = p.LLW = 20;
    SetBoard(p, 4.0f, 0.5f);
}

// The order of the texts on the layer does not matter; the whole string has to match.
bool HasText(const LayerProbe& probe, const std::string& text) {
    return std::find(probe.texts.begin(), probe.texts.end(), text) != probe.texts.end();
}

// The layer picks the piece under test: 0 is the tray, 6 the length-wise strip and 7 the cross
// strip.
struct Row0872 {
    const char* label;
    std::function<void(doc::ModelParams&)> setup;
    int layer;
    std::vector<Seg> lines;
    std::vector<std::string> texts;
};

// The strips' slots are made to interlock. The length-wise strip is open at both long edges, from
// -53 in to -28 and likewise above, while the cross strip keeps its edges whole and has a slot
// through the middle from -28 to 28. The slots follow the lock count, not the cell count: three
// locks put them at x -54 and 54, two locks put a single one at 0, and the strip stays 391 long in
// both cases.
const Row0872 k0872Rows[] = {
    {"tray: side and end locks, divider slots, narrow end flap",
     nullptr,
     0,
     {{1, -118, -95.5, -98, -95.5},
      {1, 98, 95.5, 118, 95.5},
      {1, -58, -148.5, -50, -148.5},
      {1, 50, 148.5, 58, 148.5},
      {1, -283, -54, -289, -52},
      {1, 283, 34, 289, 36},
      {1, -222.5, -4, -222.5, 4},
      {1, -217.5, -209, -217.5, -163},
      {1, -219, -163, -217.5, -163}},  // closes the narrowed flap
     {"Insert/Lattice on the layers:", "1 sample - bottom liner, 1 sample - lid liner"}},
    {"length-wise strip: two slots",
     nullptr,
     6,
     {{1, -58, -28, -50, -28},
      {1, 50, 28, 58, 28},
      {1, -195.5, -53, -58, -53},
      {1, -50, -53, 50, -53},
      {2, -165.5, -3.5, 165.5, -3.5}},
     {"1 pcs."}},
    {"cross strip: one slot",
     nullptr,
     7,
     {{1, -4, -28, 4, -28}, {1, -121.5, -53, 121.5, -53}, {1, -4, 28, -4, -28}},
     {"2 pcs."}},
    {"short L: side flaps shortened and closed",
     [](doc::ModelParams& p) { p.L = 70; },
     0,
     {{1, -174, -133.5, -126.5, -133.5}, {1, -174, -93.5, -174, -133.5}},
     {}},
    {"fewer locks than cells: strip edge still runs end to end",
     [](doc::ModelParams& p) { p.BottomLocksL = 2; },
     6,
     {{1, -195.5, -53, -4, -53}, {1, 4, -53, 195.5, -53}},
     {}},
    {"one cell across: no length-wise strips",
     [](doc::ModelParams& p) { p.CellsW = 1; },
     6,
     {},
     {"0 pcs."}},
    {"no cells: counts never wrap below 0",
     [](doc::ModelParams& p) { p.CellsL = 0; },
     7,
     {},
     {"0 pcs."}},
};

// The layer is probed only after the whole model is generated, since a single run draws the tray
// and both kinds of strip. The finite-results check covers the document as a whole, whichever
// layer the row names.
TEST(CellTray0872, LayersPointsAndTexts) {
    for (const Row0872& row : k0872Rows) {
        SCOPED_TRACE(row.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        Base0872(p);
        if (row.setup) row.setup(p);
        Generate(t.d, "FEFCO 0872");
        const LayerProbe probe(t.d, row.layer);
        ExpectLines(probe, row.lines);
        for (const std::string& text : row.texts) EXPECT_TRUE(HasText(probe, text)) << text;
        EXPECT_TRUE(ResultsFinite(t.d));
        // A row without cells has no sensible outline to test, so it is held to its count text and
        // to finite results.
        if (p.CellsL >= 1 && p.CellsW >= 1) {
            EXPECT_EQ(probe.outlineProblem(), "");
        }
    }
}

// Dividers stand between cells, so there is one less than there are cells in each direction: 2 - 1
// = 1 length-wise strip and 3 - 1 = 2 cross strips, beside the one tray.
TEST(CellTray0872, PieceCountsAndNesting) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Base0872(p);
    // Markers that must survive, as this model leaves both steps unwritten.
    n.AltV1StepX = n.AltV2StepX = 77;
    Generate(t.d, "FEFCO 0872");
    EXPECT_EQ(p.PieceCount1, 1);
    EXPECT_EQ(p.PieceCount3, 1);
    EXPECT_EQ(p.PieceCount4, 2);
    // Layer 0: x -289..289, y -215..215 (tabs); strips 391 x 106 and 243 x 106.
    EXPECT_NEAR(n.PitchX, 578, kTol);
    EXPECT_NEAR(n.PitchY, 430, kTol);
    EXPECT_NEAR(n.AltV1OffsetY, 430, kTol);
    EXPECT_NEAR(n.AltV2StepY, 430, kTol);
    EXPECT_EQ(n.AltV1StepX, 77);
    EXPECT_EQ(n.AltV2StepX, 77);
    EXPECT_EQ(n.OptimalSet, 1);
    // The strips reuse the liner fields: the length-wise one takes the bottom liner's, the cross
    // one the lid liner's. Their sizes come from xg6 = 195.5, xg7 = 121.5 and hh = 53, each
    // doubled.
    EXPECT_NEAR(n.BottomLinerPitchX, 391, kTol);
    EXPECT_NEAR(n.BottomLinerPitchY, 106, kTol);
    EXPECT_NEAR(n.BottomLinerAltV2StepY, 106, kTol);
    EXPECT_NEAR(n.LidLinerAltV1OffsetY, 106, kTol);
    EXPECT_NEAR(n.LidLinerAltV1OffsetX, 0, kTol);
    EXPECT_EQ(n.BottomLinerOptimalSet, 2);
    EXPECT_EQ(n.LidLinerOptimalSet, 2);
    EXPECT_EQ(n.BottomLinerAlternateAlongY, 1);
    // The folded lid length holds the two strips laid end to end, 391 + 243 = 634, at their common
    // width of 106.
    EXPECT_NEAR(p.LidFoldedLength, 391 + 243, kTol);
    EXPECT_NEAR(p.LidFoldedWidth, 106, kTol);
    EXPECT_NEAR(p.FoldedLength, 578, kTol);
}

// The wording is shared state outside the document, so it has to be chosen before generation, when
// the texts are written onto the layer.
TEST(CellTray0872, NoteTakesTheFramesLanguage) {
    models::fefco::SetCellTrayTexts(models::fefco::PolishCellTrayTexts());
    TestDoc t;
    doc::ModelParams p(t.d);
    Base0872(p);
    Generate(t.d, "FEFCO 0872");
    // Put back at once, because the other tests in this program expect the English wording. The
    // note already drawn keeps its Polish text, so the probe may read it afterwards.
    models::fefco::SetCellTrayTexts(models::fefco::EnglishCellTrayTexts());
    const LayerProbe probe(t.d, 0);
    EXPECT_TRUE(HasText(probe, "Wkładka/Kratownica na warstwach:"));
    EXPECT_TRUE(HasText(probe, "1 użytek (wzór) dno oklejka, 1 użytek (wzór) wieko oklejka"));
}

// The expected places follow from H and the text height hp, which is H / 5 up to 10. The count
// stands half its height below a quarter of H on layer 6 and below three quarters on layer 7: for
// H = 30, 7.5 - 3 = 4.5 and 22.5 - 3 = 19.5. The caption lies one and a half note heights above
// the second line at y 15, so 15 + 7.5 = 22.5.
TEST(CellTray0872, TextHeightsAndPlaces) {
    struct {
        const char* label;
        double H;
        int cellsL;
        double hp, y6, y7, ht, yCaption;
    } rows[] = {
        {"tall strips: count texts capped at 10", 100, 3, 10, 20, 70, 5, 22.5},
        {"H 30: height 6", 30, 3, 6, 4.5, 19.5, 5, 22.5},
        {"one short cell: note height 2.5 % of the length", 30, 1, 6, 4.5, 19.5, 2.5, 18.75},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        Base0872(p);
        p.H = row.H;
        // The locks follow the cells, so the one-cell row does not keep the three locks of the
        // base.
        p.CellsL = p.BottomLocksL = row.cellsL;
        Generate(t.d, "FEFCO 0872");
        const doc::LayerGroup* l0 = t.d.Layer(0);
        const doc::LayerGroup* l6 = t.d.Layer(6);
        const doc::LayerGroup* l7 = t.d.Layer(7);
        // Fatal checks, because the lines after them dereference the layers and index their texts.
        ASSERT_TRUE(l0 && l6 && l7);
        ASSERT_EQ(l0->m_aTexts.GetSize(), 2);
        ASSERT_EQ(l6->m_aTexts.GetSize(), 1);
        ASSERT_EQ(l7->m_aTexts.GetSize(), 1);
        EXPECT_NEAR(l6->m_aTexts[0]->height, row.hp, kTol);
        EXPECT_NEAR(l6->m_aTexts[0]->y, row.y6, kTol);
        EXPECT_NEAR(l7->m_aTexts[0]->height, row.hp, kTol);
        EXPECT_NEAR(l7->m_aTexts[0]->y, row.y7, kTol);
        // 2.5 % of the cells' length, at most 5: three cells of 100 would give 7.5 and are held at
        // 5, while one cell gives 2.5.
        EXPECT_NEAR(l0->m_aTexts[0]->height, row.ht, 1e-6);
        EXPECT_NEAR(l0->m_aTexts[0]->y, row.yCaption, 1e-6);
        EXPECT_NEAR(l0->m_aTexts[1]->y, 15, kTol);
    }
}

}  // namespace
