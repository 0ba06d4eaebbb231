/*
 * Generates FEFCO interior fittings by name and checks the drawing and the figures computed with
 * it against values worked out by hand. Each drawing test fills a fresh document through
 * ModelParams, calls Generate, then reads the lines, arcs, dimensions and notes back through
 * LayerProbe, where kind 1 is cut outline and kind 2 is crease. ModelParams and NestingData act as
 * views on the document, so objects made before Generate show its results afterwards. Parameters
 * must therefore be set before Generate and the probe built after it. The symbol test at the end
 * goes through SymbolBox instead and needs an environment variable.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L = 300, W = 200, H = 100, GF = 30, W2 = 30; board T = 3, OT = 1, E = 2.
void Box300(doc::ModelParams& p) {
    // Most expected numbers below come from these sizes plus the crease allowance E = 2. A panel
    // between two creases gains 2E and one with a single crease gains E, so L becomes 304 or 302.
    // Changing a value here invalidates the tables of nearly every test.
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.GF = 30;
    p.W2 = 30;
    p.TFH = 25;
    p.FlapAllowance = 3;
    SetBoard(p, 3.0f, 1.0f);
}

// Shared result check for the sheets drawn about the origin, given the full width w and height h
// rather than the half sizes the drawings use. Computed sizes are compared within kTol, while the
// zeros and the flags must match exactly.
void ExpectCentredResults(doc::CVeltranoDoc& d, double w, double h) {
    doc::NestingData n(d);
    EXPECT_NEAR(n.PitchX, w, kTol);
    EXPECT_NEAR(n.PitchY, h, kTol);
    EXPECT_EQ(n.AltV1OffsetX, 0);
    EXPECT_NEAR(n.AltV1StepX, w, kTol);
    EXPECT_NEAR(n.AltV1OffsetY, h, kTol);
    EXPECT_NEAR(n.AltV1StepY, h, kTol);
    EXPECT_EQ(n.AltV2OffsetX, 0);
    EXPECT_EQ(n.AltV2StepX, 0);
    EXPECT_NEAR(n.AltV2OffsetY, h, kTol);
    EXPECT_NEAR(n.AltV2StepY, h, kTol);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pads, sleeves and five-panel wraps

TEST(FefcoInteriorPads, RectanglesCentredOnTheOrigin) {
    // A and B are the full sides of the pad, picked from L, W and H without any allowance because
    // nothing is folded: L x W, W x H and L x H.
    struct Case {
        const char* name;
        double A, B;
    };
    for (const Case& c : std::vector<Case>{
             {"FEFCO 0901", 300, 200}, {"FEFCO 0902", 200, 100}, {"FEFCO 0903", 300, 100}}) {
        // The style name is added to every failure message in this pass of the loop, which
        // otherwise would not say which case broke.
        SCOPED_TRACE(c.name);
        // A new document for each case keeps the results of one style from passing as those of the
        // next.
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        Generate(t.d, c.name);
        const LayerProbe probe(t.d);
        // The pad runs from -a to a and from -b to b, so 0901 has its corners at +-150 and +-100.
        const double a = c.A / 2, b = c.B / 2;
        EXPECT_EQ(probe.countByKind(1), 4);
        EXPECT_EQ(probe.countByKind(2), 0);
        EXPECT_TRUE(probe.hasSegment(1, -a, -b, a, -b));
        EXPECT_TRUE(probe.hasSegment(1, a, -b, a, b));
        EXPECT_EQ(probe.dimensions.size(), 2u);  // the overall dimensions only
        EXPECT_EQ(probe.outlineProblem(), "");
        ExpectCentredResults(t.d, c.A, c.B);
        EXPECT_EQ(p.FoldedLength, c.A);
        EXPECT_EQ(p.FoldedWidth, c.B);
        EXPECT_EQ(p.FoldedThickness, 3);
        EXPECT_EQ(p.GluingPoints, 0);
    }
}

// Without a glue flap the first panel starts at 0 and is A + E wide; with one it starts at the
// crease on GF and is A + 2E wide.
TEST(FefcoInteriorSleeves, PanelsWithAndWithoutGlueFlap) {
    // creases holds the x of the creases from left to right, x4 the right edge of the sheet and D
    // its height. The inner creases follow from the panel widths: for 0904 they are 302, 302 + 204
    // = 506 and 506 + 304 = 810, and the last panel, with one crease only, ends at 810 + 202 =
    // 1012.
    struct Case {
        const char* name;
        std::vector<double> creases;
        double x4, D, folded, thickness;
        int gluing;
    };
    // The v2 rows add the 30 wide glue flap in front, and the first panel then has creases on both
    // sides: 30 + 304 = 334. That makes the sheet 32 longer, not 30. The flap also adds a third
    // layer of board when folded flat, 9 instead of 6, and one gluing point.
    for (const Case& c : std::vector<Case>{
             {"FEFCO 0904", {302, 506, 810}, 1012, 100, 510, 6, 0},
             {"FEFCO 0904 v2", {30, 334, 538, 842}, 1044, 100, 510, 9, 1},
             {"FEFCO 0905", {302, 406, 710}, 812, 200, 410, 6, 0},
             {"FEFCO 0905 v2", {30, 334, 438, 742}, 844, 200, 410, 9, 1},
             {"FEFCO 0906", {202, 306, 510}, 612, 300, 310, 6, 0},
             {"FEFCO 0906 v2", {30, 234, 338, 542}, 644, 300, 310, 9, 1},
         }) {
        SCOPED_TRACE(c.name);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Box300(p);
        // The marker has to be planted before Generate, as only a value that is already there can
        // show that the two steps were left alone.
        n.AltV1StepX = n.AltV2StepX = 777;
        Generate(t.d, c.name);
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.countByKind(1), 4);
        EXPECT_TRUE(probe.hasSegment(1, 0, 0, c.x4, 0));
        EXPECT_TRUE(probe.hasSegment(1, c.x4, 0, c.x4, c.D));
        EXPECT_EQ(probe.countByKind(2), static_cast<int>(c.creases.size()));
        for (double x : c.creases) EXPECT_TRUE(probe.hasSegment(2, x, 0, x, c.D)) << x;
        // The chain of panel dimensions lies a fifth of the way up the sheet, at y = 20 for D =
        // 100.
        EXPECT_TRUE(probe.hasDimension(0, c.D / 5, c.creases.front(), c.D / 5));
        // One dimension for each panel, which is one more than the creases, plus the overall two.
        EXPECT_EQ(probe.dimensions.size(), c.creases.size() + 3);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(n.PitchX, c.x4);
        EXPECT_EQ(n.PitchY, c.D);
        EXPECT_EQ(n.AltV1OffsetX, c.x4);
        EXPECT_EQ(n.AltV2OffsetX, c.x4);
        EXPECT_EQ(n.AltV1OffsetY, 2 * c.D);
        EXPECT_EQ(n.AltV1StepY, 0);
        EXPECT_EQ(n.AltV1StepX, 777);  // never written by the sleeves
        EXPECT_EQ(n.AltV2StepX, 777);
        EXPECT_EQ(n.OptimalSet, 1);
        EXPECT_EQ(p.FoldedLength, c.folded);
        EXPECT_EQ(p.FoldedWidth, c.D);
        EXPECT_EQ(p.FoldedThickness, c.thickness);
        EXPECT_EQ(p.GluingPoints, c.gluing);
    }
}

TEST(FefcoInteriorWraps, FivePanelWrapsAreSymmetric) {
    // Half measures from the centre: xa is the inner crease, xb the outer crease, xc the sheet's
    // edge and c half its height. For 0907, xa = 150 + 2, xb = 152 + 104 = 256 and xc = 256 + 152
    // = 408, so the two end panels are each half of the length L plus E.
    struct Case {
        const char* name;
        double xa, xb, xc, c;
    };
    for (const Case& k : std::vector<Case>{{"FEFCO 0907", 152, 256, 408, 100},
                                           {"FEFCO 0908", 152, 356, 508, 50},
                                           {"FEFCO 0909", 52, 356, 408, 100},
                                           {"FEFCO 0910", 102, 206, 308, 150}}) {
        SCOPED_TRACE(k.name);
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        Generate(t.d, k.name);
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.countByKind(2), 4);
        for (double x : {-k.xb, -k.xa, k.xa, k.xb})
            EXPECT_TRUE(probe.hasSegment(2, x, -k.c, x, k.c)) << x;
        EXPECT_TRUE(probe.hasSegment(1, -k.xc, -k.c, k.xc, -k.c));
        EXPECT_TRUE(probe.hasSegment(1, k.xc, -k.c, k.xc, k.c));
        // Panel dimensions are drawn at 0.6 of the half height below the centre line, and the
        // height dimension at 0.6 of the way from the centre to the inner crease.
        EXPECT_TRUE(probe.hasDimension(-k.xa, -0.6 * k.c, k.xa, -0.6 * k.c));
        EXPECT_TRUE(probe.hasDimension(0.6 * k.xa, -k.c, 0.6 * k.xa, k.c));
        // Five panels, the height and the overall two.
        EXPECT_EQ(probe.dimensions.size(), 8u);
        ExpectDoublySymmetric(probe);
        EXPECT_EQ(probe.outlineProblem(), "");
        ExpectCentredResults(t.d, 2 * k.xc, 2 * k.c);
        EXPECT_EQ(p.FoldedLength, 2 * k.xc);
        EXPECT_EQ(p.FoldedWidth, 2 * k.c);
        EXPECT_EQ(p.GluingPoints, 0);
    }
}

// xa = 151.5, xb = 354.5, xc = 506, c = 50; the flap creases on +-yt with yt = c - TFH, drawn on
// the other side of the centre line when TFH exceeds half the height.
TEST(FefcoInteriorWraps, Fefco0913FlapCreases) {
    // A flap height of 25 gives yt = 25, while 80 is more than the half height of 50 and gives yt
    // = -30. The two rows of creases then change sides, but the counts and the symmetry must stay
    // the same.
    for (double tfh : {25.0, 80.0}) {
        SCOPED_TRACE(tfh);
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        p.TFH = tfh;
        Generate(t.d, "FEFCO 0913");
        const LayerProbe probe(t.d);
        const double yt = 50 - tfh;
        EXPECT_EQ(probe.countByKind(1), 4);
        // Four upright creases between the panels and two rows of five, as each flap crease is
        // broken at the upright ones.
        EXPECT_EQ(probe.countByKind(2), 14);
        EXPECT_EQ(probe.countHorizontal(2, yt), 5);
        EXPECT_EQ(probe.countHorizontal(2, -yt), 5);
        ExpectLines(probe, {{2, -151.5, -yt, 151.5, -yt},
                            {2, 354.5, yt, 506, yt},
                            {2, -354.5, -50, -354.5, 50},
                            {1, -506, 50, 506, 50}});
        // The y of the panel chain follows yt with its sign, so it is -15 for the first flap
        // height and +18 for the second.
        EXPECT_TRUE(probe.hasDimension(-506, -0.6 * yt, -354.5, -0.6 * yt));
        EXPECT_TRUE(probe.hasDimension(90.9, -yt, 90.9, yt));
        // Five panel widths, three steps up the height (flap, middle, flap) and the overall two.
        EXPECT_EQ(probe.dimensions.size(), 10u);
        ExpectDoublySymmetric(probe);
        EXPECT_EQ(probe.outlineProblem(), "");
        ExpectCentredResults(t.d, 1012, 100);
    }
}

// s = 361: end panels H + E (left) and H + E + T (right).
TEST(FefcoInteriorWraps, Fefco0914IsAsymmetric) {
    // From left to right the panels are 102, 204, 104, 207 and 105 wide, which adds up to 722, or
    // twice 361. The sheet is centred as a whole although its creases are not, so the middle panel
    // runs from -55 to 49 and ExpectDoublySymmetric would not hold here.
    TestDoc t;
    doc::ModelParams p(t.d);
    Box300(p);
    Generate(t.d, "FEFCO 0914");
    const LayerProbe probe(t.d);
    for (double x : {-259.0, -55.0, 49.0, 256.0})
        EXPECT_TRUE(probe.hasSegment(2, x, -150, x, 150)) << x;
    EXPECT_TRUE(probe.hasSegment(1, -361, -150, 361, -150));
    EXPECT_TRUE(probe.hasSegment(1, -361, -150, -361, 150));
    EXPECT_TRUE(probe.hasDimension(256, -90, 361, -90));
    // The height dimension stands 40 inside the outer right crease: 256 - 40 = 216.
    EXPECT_TRUE(probe.hasDimension(216, -150, 216, 150));
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectCentredResults(t.d, 722, 300);
    EXPECT_EQ(p.FoldedLength, 722);
    EXPECT_EQ(p.FoldedWidth, 300);
}

// ---------------------------------------------------------------------------------------------
// Slotted partition strips

namespace {

// The slot of width s at c with a mouth t deep on a strip H high.
void ExpectSlot(const LayerProbe& probe, double c, double s, double t, double H) {
    // The half-round head has the radius s / 2 and starts that much below mid-height, so the slot
    // ends exactly at H / 2 and two strips can be pushed halfway into each other. The mouth widens
    // by t on both sides over a height of t, which is a 45 degree bevel. Each slot thus adds four
    // lines and one arc to the counts.
    const double l = c - s / 2, r = c + s / 2, top = H / 2 - s / 2;
    EXPECT_TRUE(probe.hasSegment(1, l - t, 0, l, t)) << "mouth at " << c;
    EXPECT_TRUE(probe.hasSegment(1, r, t, r + t, 0)) << "mouth at " << c;
    EXPECT_TRUE(probe.hasSegment(1, l, t, l, top)) << "side at " << c;
    EXPECT_TRUE(probe.hasSegment(1, r, t, r, top)) << "side at " << c;
    EXPECT_TRUE(probe.hasArc(1, c, top, s / 2, 0, 180)) << "head at " << c;
}

}  // namespace

// phi = atan(2/3): cos psi = 12/13, a = 3.25, b = 1.25, s = 4.5; t = ceil(4.5) = 5. The same
// slot for L x W and W x L; a thin board still gets a slot 3 wide.
TEST(FefcoPartitionStrips, Fefco0930DiagonalPiece) {
    // s is the expected slot width and t the depth of its mouth. At T = 3, s is a + b with a = 3 x
    // 13/12 = 3.25 and b = 3 x 5/12 = 1.25. At T = 1 the same sum is only 1.5, so the least width
    // of 3 takes over, while the mouth is still ceil(1.5) = 2.
    struct Case {
        double L, W;
        float T;
        double s, t;
    };
    // The piece is as long as the diagonal of the box, sqrt(300 x 300 + 200 x 200), about 360.56.
    // Swapping L and W leaves it unchanged, and the slot sits at its middle.
    const double D = std::sqrt(130000.0), m = D / 2;
    for (const Case& c : std::vector<Case>{
             {300, 200, 3.0f, 4.5, 5}, {200, 300, 3.0f, 4.5, 5}, {300, 200, 1.0f, 3, 2}}) {
        SCOPED_TRACE(c.L);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Box300(p);
        p.L = c.L;
        p.W = c.W;
        p.Thickness = c.T;
        Generate(t.d, "FEFCO 0930");
        const LayerProbe probe(t.d);
        ExpectLines(probe, {{1, 0, 100, D, 100},
                            {1, 0, 0, m - c.s / 2 - c.t, 0},
                            {1, m + c.s / 2 + c.t, 0, D, 0}});
        ExpectSlot(probe, m, c.s, c.t, 100);
        // Four lines of the slot, the top, the two ends and the two parts of the bottom edge left
        // by the mouth. The head is an arc and is counted apart.
        EXPECT_EQ(probe.countByKind(1), 9);
        EXPECT_EQ(probe.arcCountByKind(1), 1);
        EXPECT_TRUE(probe.hasDimension(m - c.s / 2, 20, m + c.s / 2, 20));
        EXPECT_EQ(probe.dimensions.size(), 5u);
        EXPECT_EQ(probe.texts, std::vector<std::string>{"2 pcs."});
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_NEAR(n.PitchX, D, kTol);
        EXPECT_EQ(n.PitchY, 100);
        EXPECT_NEAR(n.AltV1OffsetX, D, kTol);
        EXPECT_EQ(n.AltV1StepX, 0);
        EXPECT_EQ(n.AltV1OffsetY, 200);
        EXPECT_EQ(n.AltV2StepY, 0);
        EXPECT_EQ(n.OptimalSet, 2);
        EXPECT_NEAR(p.FoldedLength, D, kTol);
        EXPECT_EQ(p.FoldedWidth, 100);
        EXPECT_EQ(p.FoldedThickness, static_cast<double>(c.T));
        EXPECT_EQ(p.GluingPoints, 0);
    }
}

namespace {

// A 3 x 2 grid: L = 100, L2 = 60, W = 80, W2 = 50, H = 100, T = 3 (s = 3, t = 4.5). The
// length-wise strip is 226 long with slots at 61.5 and 164.5, the cross strip 103 with one at
// 51.5.
void Grid(doc::ModelParams& p) {
    // L2 and W2 are the clear widths of the outer cells, L and W those of the cells between them.
    // Along the length this gives 60 + 3 + 100 + 3 + 60 = 226, with slot centres at 60 + 1.5 and
    // 61.5 + 103. Across there are only two outer cells, 50 + 3 + 50 = 103, so W does not enter.
    Box300(p);
    p.L = 100;
    p.L2 = 60;
    p.W = 80;
    p.W2 = 50;
    p.H = 100;
    p.CellsL = 3;
    p.CellsW = 2;
    p.TC = 10;
}

}  // namespace

TEST(FefcoPartitionStrips, Fefco0931GridStrips) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Grid(p);
    Generate(t.d, "FEFCO 0931");
    // The two strips go on layers of their own, the length-wise one on 0 and the cross strip on 1,
    // and the second is left current.
    EXPECT_EQ(t.d.m_nCurrentLayer, 1);

    const LayerProbe strip(t.d, 0);
    // The bottom edge is cut away over each mouth: at 61.5 the half slot 1.5 and the bevel 4.5
    // leave a gap from 55.5 to 67.5.
    ExpectLines(
        strip,
        {{1, 0, 100, 226, 100}, {1, 0, 0, 55.5, 0}, {1, 67.5, 0, 158.5, 0}, {1, 226, 0, 170.5, 0}});
    ExpectSlot(strip, 61.5, 3, 4.5, 100);
    ExpectSlot(strip, 164.5, 3, 4.5, 100);
    // Two slots of four lines, three parts of the bottom edge, the top and the two ends.
    EXPECT_EQ(strip.countByKind(1), 14);
    EXPECT_EQ(strip.arcCountByKind(1), 2);
    // The chain measures between the sides of the slots, so it shows the clear cell width of 100
    // and not the 103 between slot centres.
    EXPECT_TRUE(strip.hasDimension(63, 20, 163, 20));
    EXPECT_TRUE(strip.hasDimension(166, 20, 226, 20));
    EXPECT_EQ(strip.dimensions.size(), 7u);  // chain of five and the overall two
    EXPECT_EQ(strip.texts, std::vector<std::string>{"1 pcs."});
    EXPECT_EQ(strip.outlineProblem(), "");

    // Two cells across: one slot and no chain, only the overall dimensions.
    const LayerProbe cross(t.d, 1);
    EXPECT_TRUE(cross.hasSegment(1, 0, 100, 103, 100));
    ExpectSlot(cross, 51.5, 3, 4.5, 100);
    EXPECT_EQ(cross.countByKind(1), 9);
    EXPECT_EQ(cross.dimensions.size(), 2u);
    EXPECT_EQ(cross.texts, std::vector<std::string>{"2 pcs."});
    EXPECT_EQ(cross.outlineProblem(), "");

    // A grid needs one strip less than it has cells in the other direction: two cells across take
    // one length-wise strip, three cells along take two cross strips.
    EXPECT_EQ(p.PieceCount1, 1);
    EXPECT_EQ(p.PieceCount2, 2);
    EXPECT_EQ(n.PitchX, 226);
    EXPECT_EQ(n.PitchY, 100);
    EXPECT_EQ(n.AltV1OffsetX, 226);
    EXPECT_EQ(n.AltV2OffsetY, 200);
    // The results of the cross strip go into the Lid fields, while the plain ones describe the
    // length-wise strip.
    EXPECT_EQ(n.LidAltV1OffsetX, 103);
    EXPECT_EQ(n.LidAltV1StepX, 103);
    EXPECT_EQ(n.LidAltV2OffsetY, 200);
    EXPECT_EQ(n.LidAltV2StepY, 0);
    EXPECT_EQ(n.LidAlternateAlongY, 1);
    EXPECT_EQ(n.OptimalSet, 2);
    EXPECT_EQ(n.LidOptimalSet, 2);
    EXPECT_EQ(p.FoldedLength, 226);
    EXPECT_EQ(p.LidFoldedLength, 103);
    EXPECT_EQ(p.LidFoldedWidth, 100);
    EXPECT_EQ(p.LidFoldedThickness, 3);
    EXPECT_EQ(p.LidGluingPoints, 0);
}

// A board thinner than 3 still gets 3 mm slots, with the mouth 1.5 T deep.
TEST(FefcoPartitionStrips, Fefco0931ThinBoard) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Grid(p);
    p.Thickness = 1.0f;
    Generate(t.d, "FEFCO 0931");
    // Strip 222 long, slots at 60.5 and 161.5.
    ExpectSlot(LayerProbe(t.d, 0), 60.5, 3, 1.5, 100);
    // The least width of 3 applies to the slot alone. The spacing still counts the real board, 60
    // + 1 + 100 + 1 + 60 = 222, and the mouth stays at 1.5 where 0930 would round it up to 2.
    ExpectSlot(LayerProbe(t.d, 0), 161.5, 3, 1.5, 100);
}

// v2 cuts the corners by TC; TC = 0 (and a negative TC) leaves the plain strip of 0931.
TEST(FefcoPartitionStrips, Fefco0931v2CutCorners) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Grid(p);
        Generate(t.d, "FEFCO 0931 v2");
        const LayerProbe strip(t.d, 0);
        for (auto [x1, y1, x2, y2] : std::vector<std::array<double, 4>>{{10, 100, 216, 100},
                                                                        {0, 90, 0, 10},
                                                                        {10, 100, 0, 90},
                                                                        {0, 10, 10, 0},
                                                                        {226, 10, 216, 0},
                                                                        {226, 90, 216, 100},
                                                                        {226, 10, 226, 90},
                                                                        {10, 0, 55.5, 0},
                                                                        {216, 0, 170.5, 0}})
            EXPECT_TRUE(strip.hasSegment(1, x1, y1, x2, y2)) << x1 << "," << y1;
        // The 14 lines of the plain strip and one slanted line at each of the four corners.
        EXPECT_EQ(strip.countByKind(1), 18);
        EXPECT_EQ(strip.outlineProblem(), "");
        const LayerProbe cross(t.d, 1);
        EXPECT_TRUE(cross.hasSegment(1, 93, 0, 103, 10));
        EXPECT_EQ(cross.outlineProblem(), "");
    }
    // With no cut the corner lines must vanish altogether, since lines of zero length would still
    // raise the count above 14. A negative TC would otherwise move the corners outside the strip.
    for (double tc : {0.0, -5.0}) {
        SCOPED_TRACE(tc);
        TestDoc t;
        doc::ModelParams p(t.d);
        Grid(p);
        p.TC = tc;
        Generate(t.d, "FEFCO 0931 v2");
        const LayerProbe strip(t.d, 0);
        EXPECT_EQ(strip.countByKind(1), 14);
        EXPECT_TRUE(strip.hasSegment(1, 0, 100, 226, 100));
        EXPECT_TRUE(strip.hasSegment(1, 0, 0, 0, 100));
        EXPECT_EQ(strip.outlineProblem(), "");
    }
}

// No cells at all (a damaged file) needs no strips: the counts and notes say 0, not the unsigned
// wrap-around; one cell gives a strip without slots.
TEST(FefcoPartitionStrips, Fefco0931CellCountsBelowTwo) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Grid(p);
        // One strip less than the number of cells would be -1 here, so the count has to stop at 0
        // in the result fields as well as in the notes.
        p.CellsL = p.CellsW = 0;
        Generate(t.d, "FEFCO 0931");
        EXPECT_EQ(p.PieceCount1, 0);
        EXPECT_EQ(p.PieceCount2, 0);
        EXPECT_EQ(LayerProbe(t.d, 0).texts, std::vector<std::string>{"0 pcs."});
        EXPECT_EQ(LayerProbe(t.d, 1).texts, std::vector<std::string>{"0 pcs."});
        EXPECT_TRUE(ResultsFinite(t.d));
    }
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Grid(p);
        // The length formula 2 x L2 + (cells - 2) x L + (cells - 1) x T takes one L away for a
        // single cell, which is where the 20 comes from. The bottom edge must be one unbroken line
        // because there is no slot to interrupt it.
        p.CellsL = 1;
        Generate(t.d, "FEFCO 0931");
        const LayerProbe strip(t.d, 0);  // 2 x L2 - 100 = 20 long
        EXPECT_EQ(strip.arcs.size(), 0u);
        EXPECT_TRUE(strip.hasSegment(1, 0, 0, 20, 0));
        EXPECT_EQ(strip.outlineProblem(), "");
        EXPECT_EQ(p.PieceCount2, 0);
    }
    // Counts from a damaged file at the ends of the integer range finish with a bounded strip.
    for (int cells : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(cells);
        TestDoc t;
        doc::ModelParams p(t.d);
        Grid(p);
        p.L = 1;
        p.CellsL = p.CellsW = cells;
        Generate(t.d, "FEFCO 0931");
        // Each slot draws one arc, so this limits the number of slots however large the cell count
        // is.
        EXPECT_LE(LayerProbe(t.d, 0).arcs.size(), 10000u);
        // The count itself is not cut down with the drawing. Subtracting in double keeps the
        // largest int exact, and a negative count must give 0.
        EXPECT_EQ(p.PieceCount2, cells > 0 ? cells - 1.0 : 0.0);
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// ---------------------------------------------------------------------------------------------
// Multi-panel wraps, folder and triangular tubes

TEST(FefcoInteriorWraps, MultiPanelWraps) {
    // x lists the creases right of the centre, each mirrored on the left, xe is the half width and
    // c the half height. dimX is where the height dimension stands: 40 inside the first crease for
    // the first three styles, such as 208 - 40 = 168, but 0.6 x 152 = 91.2 for 0951.
    struct Case {
        const char* name;
        std::vector<double> x;
        double xe, c, dimX;
    };
    for (const Case& k : std::vector<Case>{
             {"FEFCO 0940", {208, 315, 520, 624, 826}, 928, 150, 168},
             {"FEFCO 0946", {135, 236, 270, 368}, 400, 150, 95},
             {"FEFCO 0947", {102, 203, 240, 341, 375, 473}, 504, 150, 62},
             {"FEFCO 0951", {152}, 254, 100, 91.2},
         }) {
        SCOPED_TRACE(k.name);
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        Generate(t.d, k.name);
        const LayerProbe probe(t.d);
        const int n = static_cast<int>(k.x.size());
        EXPECT_EQ(probe.countByKind(2), 2 * n);
        for (double x : k.x) {
            EXPECT_TRUE(probe.hasSegment(2, x, -k.c, x, k.c)) << x;
            EXPECT_TRUE(probe.hasSegment(2, -x, -k.c, -x, k.c)) << -x;
        }
        EXPECT_EQ(probe.countByKind(1), 4);
        EXPECT_TRUE(probe.hasSegment(1, -k.xe, k.c, k.xe, k.c));
        EXPECT_TRUE(probe.hasSegment(1, -k.xe, -k.c, -k.xe, k.c));
        EXPECT_TRUE(probe.hasDimension(k.x.back(), -0.6 * k.c, k.xe, -0.6 * k.c));
        EXPECT_TRUE(probe.hasDimension(-k.x[0], -0.6 * k.c, k.x[0], -0.6 * k.c));
        EXPECT_TRUE(probe.hasDimension(k.dimX, -k.c, k.dimX, k.c));
        // n creases on each side make 2n + 1 panels, and the height and the overall two bring that
        // to 2n + 4.
        EXPECT_EQ(probe.dimensions.size(), static_cast<size_t>(2 * n + 4));
        ExpectDoublySymmetric(probe);
        EXPECT_EQ(probe.outlineProblem(), "");
        ExpectCentredResults(t.d, 2 * k.xe, 2 * k.c);
        EXPECT_EQ(p.FoldedLength, 2 * k.xe);
        EXPECT_EQ(p.FoldedWidth, 2 * k.c);
        EXPECT_EQ(p.FoldedThickness, 3);
    }
}

// d = hypot(W/2, H - OT) = hypot(100, 99).
TEST(FefcoInteriorWraps, Fefco0970Folder) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    Generate(t.d, "FEFCO 0970");
    const LayerProbe probe(t.d);
    // The square root of 100 x 100 + 99 x 99 = 19801. Both panels are this wide, so the single
    // crease lies exactly in the middle of the sheet.
    const double d = 140.716026095;
    ExpectLines(probe, {{1, 0, 300, 2 * d, 300}, {1, 2 * d, 0, 2 * d, 300}, {2, d, 0, d, 300}});
    EXPECT_TRUE(probe.hasDimension(0, 60, d, 60));
    // The height dimension stands a fifth of a panel in from the right edge: 2d - 0.2d.
    EXPECT_TRUE(probe.hasDimension(1.8 * d, 0, 1.8 * d, 300));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_NEAR(n.PitchX, 2 * d, kTol);
    EXPECT_EQ(n.PitchY, 300);
    EXPECT_NEAR(n.AltV1OffsetX, 2 * d, kTol);
    EXPECT_EQ(n.AltV1OffsetY, 600);
    EXPECT_EQ(n.AltV1StepY, 0);
    EXPECT_EQ(n.OptimalSet, 2);
    EXPECT_NEAR(p.FoldedLength, 2 * d, kTol);
    EXPECT_EQ(p.FoldedWidth, 300);
}

// The section's walls from its outer W and H: near equilateral without a bend (E = 0), a tall
// section and a wide one, both with a bend; L = 300, T = 3, OT = 1. Worked by hand: the creases'
// base corners OT in, the apex T cos(the slope) below the top, each base corner's strip 2E
// costing its walls E / sin(half the corner), the inner wall T + E narrower than the base.
TEST(FefcoInteriorWraps, TriangularTubes) {
    // S is the full sheet width and folded the expected FoldedLength. Worked for W = 200, H = 101,
    // E = 0: W/2 - OT and H - 2 OT are both 99, a slope of 45 degrees. The apex is then 101 - 1 -
    // 3 cos 45 = 97.879 above the base corners, and each slanted wall is hypot(99, 97.879) =
    // 139.217, the step from 195 to 334.217.
    struct Case {
        const char* name;
        double W, H;
        float E;
        std::vector<double> creases;
        double S, folded;
        int gluing;
    };
    // The two styles share one blank and differ in how it is folded flat and in the gluing points.
    // With E = 0 the strip between the creases of a pair has no width, so 195 and 473.433 appear
    // twice. With E = 2 the pair lies 4 apart.
    for (const Case& c : std::vector<Case>{
             {"FEFCO 0971",
              200,
              101,
              0.0f,
              {195.000000000, 195.000000000, 334.216507395, 473.433014790, 473.433014790},
              671.433014790,
              280.433014790,
              2},
             {"FEFCO 0972",
              200,
              101,
              0.0f,
              {195.000000000, 195.000000000, 334.216507395, 473.433014790, 473.433014790},
              671.433014790,
              477.433014790,
              1},
             {"FEFCO 0971",
              100,
              200,
              2.0f,
              {89.755765990, 93.755765990, 294.755717593, 495.755669196, 499.755669196},
              594.511435186,
              403.999903206,
              2},
             {"FEFCO 0972",
              100,
              200,
              2.0f,
              {89.755765990, 93.755765990, 294.755717593, 495.755669196, 499.755669196},
              594.511435186,
              501.755669196,
              1},
             {"FEFCO 0971",
              300,
              100,
              2.0f,
              {285.943032641, 289.943032641, 460.402273910, 630.861515179, 634.861515179},
              925.804547820,
              342.918482537,
              2},
             {"FEFCO 0972",
              300,
              100,
              2.0f,
              {285.943032641, 289.943032641, 460.402273910, 630.861515179, 634.861515179},
              925.804547820,
              636.861515179,
              1},
         }) {
        SCOPED_TRACE(std::string(c.name) + " W " + std::to_string(c.W));
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Box300(p);
        p.W = c.W;
        p.H = c.H;
        p.EffectiveThickness = c.E;
        Generate(t.d, c.name);
        const LayerProbe probe(t.d);
        // Both creases of a pair must be drawn even where they coincide, so the count stays five
        // for E = 0.
        EXPECT_EQ(probe.countByKind(2), 5);
        for (double x : c.creases) EXPECT_TRUE(probe.hasSegment(2, x, 0, x, 300)) << x;
        EXPECT_TRUE(probe.hasSegment(1, 0, 0, c.S, 0));
        EXPECT_TRUE(probe.hasSegment(1, c.S, 0, c.S, 300));
        EXPECT_TRUE(probe.hasDimension(c.creases[4], 60, c.S, 60));
        // The last panel is the outer base wall, T + E wider than the first: 198 against 195 in
        // the first case. Its width sets the place of the height dimension, a fifth in from the
        // edge.
        const double last = c.S - c.creases[4];
        EXPECT_TRUE(probe.hasDimension(c.S - 0.2 * last, 0, c.S - 0.2 * last, 300));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_NEAR(n.PitchX, c.S, kTol);
        EXPECT_NEAR(n.AltV1OffsetX, c.S, kTol);
        EXPECT_EQ(n.AltV1OffsetY, 600);
        EXPECT_EQ(n.OptimalSet, 2);
        EXPECT_NEAR(p.FoldedLength, c.folded, kTol);
        EXPECT_EQ(p.FoldedWidth, 300);
        EXPECT_EQ(p.FoldedThickness, 6);
        EXPECT_EQ(p.GluingPoints, c.gluing);
    }
}

// A section that cannot be computed (W/2 = OT and H = 2 OT) draws nothing and leaves only finite
// results.
TEST(FefcoInteriorWraps, TriangularTubeOfNothing) {
    for (const char* name : {"FEFCO 0971", "FEFCO 0972"}) {
        SCOPED_TRACE(name);
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        // With OT = 1 both lengths that give the slope of the walls, W/2 - OT and H - 2 OT, become
        // zero, so the angle is undefined. The test asks only that no infinity or NaN reaches the
        // drawing or the results.
        p.W = 2;
        p.H = 2;
        p.EffectiveThickness = 0.0f;
        Generate(t.d, name);
        EXPECT_TRUE(LayerProbe(t.d).allFinite());
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// ---------------------------------------------------------------------------------------------
// Direction symbols, with the program's database folder

// The flute-across symbol at each style's point, measured from 0907's at the origin; the pads
// and partition strips carry none.
TEST(FefcoInteriorSymbols, PlacedAtEachStylesPoint) {
    // ASSERT stops the test here when the variable is not set, instead of letting each comparison
    // below fail for the same reason.
    ASSERT_NE(std::getenv("VELTRANO_SOURCE_DIR"), nullptr);
    // Measuring from a symbol that is itself centred on the origin makes the test independent of
    // the symbol's own size and shape.
    const Box ref = SymbolBox("FEFCO 0907", Box300);
    ASSERT_FALSE(ref.Empty());
    // x and y are the shift from the reference, which is the centre of one panel: (506 + 810) / 2
    // = 658 for 0904, (538 + 842) / 2 = 690 for its v2 and (-55 + 49) / 2 = -3 for 0914. For 0970
    // it is the middle of the second panel, at 1.5 d.
    struct Case {
        const char* name;
        double x, y;
    };
    for (const Case& c : std::vector<Case>{{"FEFCO 0904", 658, 50},
                                           {"FEFCO 0904 v2", 690, 50},
                                           {"FEFCO 0914", -3, 0},
                                           {"FEFCO 0940", 0, 0},
                                           {"FEFCO 0970", 1.5 * 140.716026095, 150}}) {
        SCOPED_TRACE(c.name);
        const Box b = SymbolBox(c.name, Box300);
        ASSERT_FALSE(b.Empty());
        // One edge in each direction is enough to fix the shift, as long as the symbol is drawn at
        // the same size in both boxes.
        EXPECT_NEAR(b.minX, ref.minX + c.x, 1e-6);
        EXPECT_NEAR(b.maxY, ref.maxY + c.y, 1e-6);
    }
    for (const char* name : {"FEFCO 0901", "FEFCO 0930", "FEFCO 0931"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SymbolBox(name, Box300).Empty());
        EXPECT_TRUE(SymbolBox(name, Box300, 1).Empty());
    }
    // 0913's flutes run along y: another symbol, still centred on the origin.
    EXPECT_FALSE(SymbolBox("FEFCO 0913", Box300).Empty());
}
