/*
 * Checks folder blanks from FEFCO 0401 to 0410 against knife lines, creases, arcs and nesting
 * values worked out by hand. A test fills a fresh document with the shared box, changes the
 * parameters it is about, runs Generate with a style name and then looks the drawing up through a
 * LayerProbe. Parameters have to be set before Generate runs, and the probe has to be made after
 * it. ModelParams and NestingData work on that same document, so the objects that passed the input
 * in also show the results. In probe calls kind 1 is a knife line and kind 2 a crease.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L = 300, W = 200, H = 100; board T = 3, OT = 1, E = 2; SC = 5, TFH = 20 unless a test says
// otherwise.
void Box300(doc::ModelParams& p) {
    // The three sizes differ, so a panel computed from the wrong side lands on a different
    // coordinate and the literal segments catch it.
    p.L = 300;
    p.W = 200;
    p.H = 100;
    SetBoard(p, 3.0f, 1.0f);
    p.SC = 5;
    p.TFH = 20;
    // Half of SW keeps flap edges 3 away from a fold: around y1 = 102 the 0409 flaps end at 99 and
    // start again at 105.
    p.SW = 6;
    // In 0406 the slots reach SE below the crease line, from yC = 152 to yS = 142.
    p.SE = 10;
    p.GF = 30;
    p.TC = 15;
    // Closing 0 gives the plain front fold and edge. Closing 1 draws postal locks from
    // BottomLocksL, LLL and TFH, and closing 2 a thumb cut of radius TC.
    p.Closing = 0;
    p.BottomLocksL = 2;
    p.LLL = 60;
    p.FitFlapsToSheet = 0;
    p.LidWidthCorrection = 0;
    p.BEA = 0;
}

// Holds no kind: the list a segment stands in decides whether it is looked up as a knife or as a
// crease.
struct Seg4 {
    double x1, y1, x2, y2;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cross-shaped folders

struct CrossCase {
    const char* name;
    // Replaces the L of Box300. The two 0401 cases differ in this input alone, which is enough to
    // reach both ways of packing.
    double L;
    std::vector<Seg4> knives;   // a few literal knife segments
    std::vector<Seg4> creases;  // a few literal creases
    // Totals for the whole layer; they catch surplus or doubled lines that a handful of literal
    // segments would miss.
    int knifeCount, creaseCount;
    // Twice the reach from the centre, for example 2 * 276 = 552 by 2 * 313 = 626. The test
    // expects the same pair as folded length and width.
    double pitchX, pitchY;
    // Expected in both the V1 and the V2 fields. With 2xS > xE (306 > 276) the x offset and step
    // are xS + xE = 429, the y offset is 2yW = 200 and the y step 2yC = 626. Otherwise, as for L =
    // 100, the x offset is 2xS = 106, the x step 2xE = 352, and the y offset and step are both yC
    // + yW = 313 + 100 = 413.
    double v1OffsetX, v1StepX, v1OffsetY, v1StepY;
    // 1 in the cases with 2xS <= xE: 106 against 176, 300 against 413 and 344 against 404.
    int alongY;
};

// The blanks are centred on the origin, so a few literal segments together with the symmetry check
// in both directions also pin down the quadrants that are not listed.
TEST(FefcoFolders, CrossFoldersDrawTheirTableAndPackByTheSidePanels) {
    const CrossCase cases[] = {
        // yA 102, yB 211, yC 313, yW 100, xS 153, e1 152, e2 256, xE 276; 2xS > xE.
        {"FEFCO 0401",
         300,
         {{153, 313, 153, 102},
          {153, 102, 152, 100},
          {152, 100, 276, 100},
          {-276, -100, -276, 100},
          {-153, -313, 153, -313}},
         {{256, -100, 256, 100}, {-152, -100, -152, 100}, {-153, 211, 153, 211}},
         16,
         8,
         552,
         626,
         429,
         429,
         200,
         626,
         0},
        // L = 100: xS 53, e2 156, xE 176; 2xS <= xE packs along y.
        {"FEFCO 0401",
         100,
         {{53, 313, 53, 102}, {52, 100, 176, 100}},
         {{156, -100, 156, 100}},
         16,
         8,
         352,
         626,
         106,
         352,
         413,
         413,
         1},
        // yA 102, yB 206, yC 308, yW 103, xS 150, e1 152, e2 261, xE 413.
        {"FEFCO 0402",
         300,
         {{150, 308, 150, 102}, {150, 102, 152, 103}, {152, 103, 413, 103}, {413, -103, 413, 103}},
         {{261, -103, 261, 103}, {-150, -206, 150, -206}},
         16,
         8,
         826,
         616,
         300,
         826,
         411,
         411,
         1},
        // yW 100, xS 172, e1 171, e2 270, e3 290, e4 386, xE 404; 2xS <= xE.
        {"FEFCO 0403",
         300,
         {{172, 308, 172, 102}, {172, 102, 171, 100}, {171, 100, 404, 100}},
         {{171, -100, 171, 100},
          {270, -100, 270, 100},
          {290, -100, 290, 100},
          {-386, -100, -386, 100}},
         16,
         12,
         808,
         616,
         344,
         808,
         408,
         408,
         1},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " L=" + std::to_string(c.L));
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Box300(p);
        // Has to come after Box300, which sets L to 300, and before Generate, which reads it.
        p.L = c.L;
        Generate(t.d, c.name);
        const LayerProbe probe(t.d);
        for (const Seg4& s : c.knives)
            EXPECT_TRUE(probe.hasSegment(1, s.x1, s.y1, s.x2, s.y2))
                << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        for (const Seg4& s : c.creases)
            EXPECT_TRUE(probe.hasSegment(2, s.x1, s.y1, s.x2, s.y2))
                << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        EXPECT_EQ(probe.countByKind(1), c.knifeCount);
        EXPECT_EQ(probe.countByKind(2), c.creaseCount);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, true), "");
        EXPECT_EQ(n.PitchX, c.pitchX);
        EXPECT_EQ(n.PitchY, c.pitchY);
        EXPECT_EQ(p.FoldedLength, c.pitchX);
        EXPECT_EQ(p.FoldedWidth, c.pitchY);
        // The blank is delivered flat, so the folded thickness is one board, T = 3.
        EXPECT_EQ(p.FoldedThickness, 3);
        EXPECT_EQ(p.GluingPoints, 0);
        EXPECT_EQ(n.OptimalSet, 2);
        EXPECT_EQ(n.GapMode, 0);
        EXPECT_EQ(n.AltV1OffsetX, c.v1OffsetX);
        EXPECT_EQ(n.AltV1StepX, c.v1StepX);
        EXPECT_EQ(n.AltV1OffsetY, c.v1OffsetY);
        EXPECT_EQ(n.AltV1StepY, c.v1StepY);
        EXPECT_EQ(n.AltV2OffsetX, c.v1OffsetX);
        EXPECT_EQ(n.AltV2StepX, c.v1StepX);
        EXPECT_EQ(n.AltV2OffsetY, c.v1OffsetY);
        EXPECT_EQ(n.AltV2StepY, c.v1StepY);
        EXPECT_EQ(n.AlternateAlongY, c.alongY);
        // Layer 0 is still the current one afterwards, whereas 0404 leaves layer 1 current.
        EXPECT_EQ(t.d.m_nCurrentLayer, 0);
    }
}

// The second sleeve is 2T deeper per side and widened by the lid correction.
TEST(FefcoFolders, CrossedSleevesOnTwoLayers) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    // Adds 2 to each side of the second sleeve's middle panel: xA = 100 + 2 + 2 = 104. Its yW of
    // 152 does not take part in the correction.
    p.LidWidthCorrection = 4;
    Generate(t.d, "FEFCO 0404");
    EXPECT_EQ(t.d.m_nCurrentLayer, 1);

    // First: xA 152, xB 256, xC 408, yW 100.
    const LayerProbe first(t.d, 0);
    for (double x : {-256.0, -152.0, 152.0, 256.0})
        EXPECT_TRUE(first.hasSegment(2, x, -100, x, 100)) << x;
    EXPECT_TRUE(first.hasSegment(1, -408, -100, 408, -100));
    EXPECT_TRUE(first.hasSegment(1, 408, -100, 408, 100));
    EXPECT_TRUE(first.hasDimension(152, -60, 256, -60));
    EXPECT_TRUE(first.hasDimension(91.2, -100, 91.2, 100));
    // Four knife lines make a plain rectangle: a sleeve has no slots, and its folds are creases
    // only.
    EXPECT_EQ(first.countByKind(1), 4);
    EXPECT_EQ(first.outlineProblem(), "");
    // Second: xA 104, xB 214, xC 318, yW 152.
    const LayerProbe second(t.d, 1);
    // The depth panel measures 214 - 104 = 110 against 256 - 152 = 104 on the first sleeve, and
    // the extra 6 is 2T. Another 104 for the end panel gives xC = 318.
    for (double x : {-214.0, -104.0, 104.0, 214.0})
        EXPECT_TRUE(second.hasSegment(2, x, -152, x, 152)) << x;
    EXPECT_TRUE(second.hasSegment(1, -318, 152, 318, 152));
    EXPECT_EQ(second.outlineProblem(), "");

    // Fields without a prefix describe the first sleeve, 2 * 408 = 816 by 200; the Lid fields
    // describe the second, 2 * 318 = 636 by 304.
    EXPECT_EQ(n.PitchX, 816);
    EXPECT_EQ(n.PitchY, 200);
    EXPECT_EQ(n.AltV1OffsetX, 0);
    EXPECT_EQ(n.AltV1StepX, 816);
    EXPECT_EQ(n.AltV1OffsetY, 200);
    EXPECT_EQ(n.AltV1StepY, 200);
    EXPECT_EQ(n.AltV2OffsetX, 0);
    EXPECT_EQ(n.AltV2StepX, 0);
    EXPECT_EQ(n.AltV2OffsetY, 200);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.LidAltV1StepX, 636);
    EXPECT_EQ(n.LidAltV1OffsetY, 304);
    EXPECT_EQ(n.LidAltV2StepY, 304);
    EXPECT_EQ(n.LidAlternateAlongY, 1);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(n.LidOptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 816);
    EXPECT_EQ(p.FoldedWidth, 200);
    EXPECT_EQ(p.LidFoldedLength, 636);
    EXPECT_EQ(p.LidFoldedWidth, 304);
    EXPECT_EQ(p.LidFoldedThickness, 3);
    EXPECT_EQ(p.GluingPoints, 0);
    EXPECT_EQ(p.LidGluingPoints, 0);
}

// ---------------------------------------------------------------------------------------------
// Wrap with angled flaps: x1 239, x2 343, x3 547, x4 648, yC 152, yS 142, yF 209, SW/2 = 3.

TEST(FefcoFolders, WrapWithVerticalFlapSidesWhenTheAngleIsZero) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    Generate(t.d, "FEFCO 0406");
    const LayerProbe probe(t.d);
    // Flap sides stand SW/2 off the folds, at 239 - 3 = 236 and 547 - 3 = 544. The strip left of x
    // = 30 tapers by 30 * tan 15 degrees = 8.04, so its edge meets x = 0 at about -133.96. Two of
    // the panels have their flap creases SC further out, at 152 + 5 = 157.
    ExpectLines(probe, {{1, 33, 142, 33, 209},
                        {1, 236, 209, 236, 142},
                        {1, 544, -142, 544, -209},
                        {1, 648, 209, 648, 152},  // square free-end corners
                        {1, 648, 152, 648, -152},
                        {1, 30, -142, 0, -142 + 30 * 0.2679492},
                        {2, 242, 152, 340, 152},
                        {2, 550, -152, 648, -152},
                        {2, 33, 157, 236, 157},
                        {2, 346, -157, 544, -157},
                        {2, 343, -142, 343, 142}});
    EXPECT_EQ(probe.countByKind(2), 12);
    EXPECT_EQ(probe.outlineProblem(), "");
    // Only top and bottom mirror each other here: one end of the wrap is the tapered strip and the
    // other a free edge.
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    EXPECT_EQ(n.AltV1OffsetX, 648);
    EXPECT_EQ(n.AltV1OffsetY, 418);
    EXPECT_EQ(n.AltV1StepY, 418);
    EXPECT_EQ(n.AltV2OffsetX, 686);
    EXPECT_EQ(n.AltV2OffsetY, 418);
    EXPECT_EQ(n.PitchX, 648);
    EXPECT_EQ(n.PitchY, 418);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 648);
    EXPECT_EQ(p.FoldedWidth, 418);
    EXPECT_EQ(p.GluingPoints, 0);
}

// BEA 45: a 13, a2 18, a3 70, a4 57; with W/2 < H/2 + SC the tips are lowered.
TEST(FefcoFolders, WrapFlapsLeanAtTheBackEdgeAngle) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        p.BEA = 45;
        Generate(t.d, "FEFCO 0406");
        const LayerProbe probe(t.d);
        // At 45 degrees a side moves in by as much as it rises. From 142 to the tip at 209 that is
        // 67, so 33 becomes 100 and 236 becomes 169. The creases shorten in the same way: at 152
        // by 10 per end (242 to 252), at 157 by 15 (33 to 48). The free end leans only from 152
        // upwards, 57 in all, so 648 becomes 591.
        ExpectLines(probe, {{1, 33, 142, 100, 209},
                            {1, 169, 209, 236, 142},
                            {1, 591, 209, 648, 152},
                            {1, 648, -152, 591, -209},
                            {2, 252, 152, 330, 152},
                            {2, 48, 157, 221, 157}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Box300(p);
        p.W = 100;  // 50 < 55: yF = 150 + 4 + 50
        Generate(t.d, "FEFCO 0406");
        // The tip lies at 154 plus the smaller of W/2 and H/2 + SC: 154 + 55 = 209 for the
        // standard box, 154 + 50 = 204 here. Stacked blanks are then 2 * 204 = 408 apart.
        EXPECT_EQ(LayerProbe(t.d).dieBox().maxY, 204);
        EXPECT_EQ(n.AltV1OffsetY, 408);
    }
}

// ---------------------------------------------------------------------------------------------
// One-piece folders. y1 102, y2 306, y3 410, y4 617, y5 717 (0409) / 719 (0410, 0410 v2);
// xA 152, xB 157, xC 162, f1 252, f2 259, f3 262, f4 264; yL 718, R 10.

TEST(FefcoFolders, FolderWithLidDrawsEveryPanelsSideFlaps) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    Generate(t.d, "FEFCO 0409");
    const LayerProbe probe(t.d);
    const Seg4 knives[] = {{252, 0, 252, 99},    {252, 99, 152, 99},     {152, 105, 259, 105},
                           {259, 105, 259, 303}, {-252, 309, -252, 407}, {264, 413, 264, 614},
                           {162, 620, 262, 620}, {262, 620, 262, 717},   {-252, 0, 252, 0},
                           {-262, 717, 262, 717}};
    for (const Seg4& s : knives)
        EXPECT_TRUE(probe.hasSegment(1, s.x1, s.y1, s.x2, s.y2))
            << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    const Seg4 creases[] = {{152, 0, 152, 99},     {157, 105, 157, 303}, {-152, 309, -152, 407},
                            {162, 413, 162, 614},  {162, 620, 162, 717}, {-152, 102, 152, 102},
                            {-152, 306, 152, 306}, {-162, 617, 162, 617}};
    for (const Seg4& s : creases)
        EXPECT_TRUE(probe.hasSegment(2, s.x1, s.y1, s.x2, s.y2))
            << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    // The 36 are 26 flap edges, 8 slot ends and the two long edges at y = 0 and 717, which run
    // across the outer flaps without a break.
    EXPECT_EQ(probe.countByKind(1), 36);
    // Ten flap hinges, two for each of the five panels, plus the four folds across at y1 to y4.
    EXPECT_EQ(probe.countByKind(2), 14);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    // 523 is f2 + f4 = 259 + 264, which is 5 less than the die box width of 2 * 264 = 528.
    EXPECT_EQ(n.AltV1OffsetX, 523);
    EXPECT_EQ(n.AltV1StepX, 523);
    EXPECT_EQ(n.AltV1OffsetY, 717);
    EXPECT_EQ(n.AltV2StepY, 717);
    EXPECT_EQ(n.PitchX, 528);
    EXPECT_EQ(n.PitchY, 717);
    EXPECT_EQ(n.AlternateAlongY, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 528);
    EXPECT_EQ(p.FoldedWidth, 717);
    EXPECT_EQ(p.FoldedThickness, 3);
    EXPECT_EQ(p.GluingPoints, 0);
}

TEST(FefcoFolders, FolderVariantsLeaveOutFrontWallOrFrontFlapFlaps) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        Generate(t.d, "FEFCO 0410");
        const LayerProbe probe(t.d);
        ExpectLines(probe, {{1, 152, 0, 152, 102},
                            {1, 152, 102, 259, 102},
                            {1, -152, 0, 152, 0},
                            {1, 262, 620, 262, 719},
                            {2, 157, 102, 157, 303}});
        EXPECT_EQ(probe.countVertical(2, 152), 1);  // the back wall's hinge only
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        Generate(t.d, "FEFCO 0410 v2");
        const LayerProbe probe(t.d);
        ExpectLines(probe, {{1, 152, 99, 252, 99},
                            {1, 264, 614, 152, 614},
                            {1, 152, 719, 152, 614},
                            {1, -152, 719, 152, 719},
                            {2, -152, 617, 152, 617}});
        EXPECT_EQ(probe.countVertical(2, 162), 1);  // the lid's hinge only
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.dieBox().maxX, 264);
    }
}

TEST(FefcoFolders, FitFlapsToSheetEndsEveryFlapOnOneLine) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    p.H = 300;  // f2 = 157 + 302 = 459, limited to xA + W + E = 354
    p.FitFlapsToSheet = 1;
    Generate(t.d, "FEFCO 0409");
    const LayerProbe probe(t.d);
    // One tip per panel on each side: all five flaps end on the common line instead of at their
    // own f1 to f4.
    EXPECT_EQ(probe.countVertical(1, 354), 5);
    EXPECT_EQ(probe.countVertical(1, -354), 5);
    EXPECT_EQ(probe.dieBox().maxX, 354);
    EXPECT_EQ(n.AltV1OffsetX, 708);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Two locks of 60 over 300: locks at -105 and 45, one gap -45..45, RO 105.
TEST(FefcoFolders, PostalLockTonguesSlotsAndThumbNotches) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Box300(p);
    p.Closing = 1;
    Generate(t.d, "FEFCO 0409");
    const LayerProbe probe(t.d);
    // The 180 left over by two locks of 60 is split into a gap of 90 and half of that, 45, at
    // either end: 150 - 45 = 105. The front fold's crease stops where a lock begins, and the
    // slot's straight edge lies SC below it, at 102 - 5 = 97.
    ExpectLines(probe, {{2, 152, 102, 105, 102},
                        {2, -152, 102, -105, 102},
                        {1, 262, 717, 105, 717},
                        {1, -105, 102, -105, 97},
                        {1, -105, 97, -45, 97}});
    EXPECT_TRUE(probe.hasArc(1, -75, 97, 15, 0, 180));
    EXPECT_TRUE(probe.hasArc(1, 75, 97, 15, 0, 180));
    // The tongue's side starts TFH below the base line, at 718 - 20 = 698, and ends where the
    // corner begins, at 718 + 20 - 10 = 728.
    EXPECT_TRUE(probe.hasSegment(1, -105, 728, -105, 698));
    EXPECT_TRUE(probe.hasArc(1, -95, 728, 10, 90, 180));
    EXPECT_TRUE(probe.hasSegment(1, -95, 738, -55, 738));
    EXPECT_TRUE(probe.hasArc(1, 95, 728, 10, 0, 90));
    ExpectLines(probe, {{2, 45, 718, 105, 718},
                        {2, 45, 698, 105, 698},
                        {2, -45, 102, 45, 102},
                        {1, -45, 717, 45, 717}});
    // Two thumb notches and two rounded corners on each of the two tongues.
    EXPECT_EQ(probe.arcCountByKind(1), 6);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(n.PitchY, 738);  // the tongues stand above the front flap's edge
}

TEST(FefcoFolders, SingleLockAndShortTongueCorners) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Box300(p);
    p.Closing = 1;
    p.BottomLocksL = 1;
    p.TFH = 19;  // radius 5; yL + TFH = 737
    Generate(t.d, "FEFCO 0409");
    const LayerProbe probe(t.d);
    EXPECT_TRUE(probe.hasSegment(2, 152, 102, 30, 102));
    EXPECT_EQ(probe.countHorizontal(2, 102), 2);  // no gap crease
    // One lock of 60 is centred at -30 to 30. With radius 5 its corner centre is -30 + 5 = -25
    // across and 737 - 5 = 732 up.
    EXPECT_TRUE(probe.hasArc(1, -25, 732, 5, 90, 180));
    EXPECT_TRUE(probe.hasArc(1, 0, 97, 15, 0, 180));
    EXPECT_EQ(probe.outlineProblem(), "");
}

// A tongue shorter than the step from the flap's edge (y5 717) to its base line (yL 718) still
// hangs on the flap: its sides run down to the edge.
TEST(FefcoFolders, VeryShortTongueStaysJoinedToTheFrontFlap) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Box300(p);
    p.Closing = 1;
    p.TFH = 0.5;
    Generate(t.d, "FEFCO 0409");
    const LayerProbe probe(t.d);
    // The corner begins at 718 + 0.5 - 5 = 713.5, which is below the edge at 717, so the side is
    // drawn from there up to the edge.
    EXPECT_TRUE(probe.hasSegment(1, -105, 713.5, -105, 717));
    EXPECT_EQ(probe.outlineProblem(), "");
}

TEST(FefcoFolders, ThumbCutInTheFrontFlapsEdge) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Box300(p);
    p.Closing = 2;
    Generate(t.d, "FEFCO 0410 v2");
    const LayerProbe probe(t.d);
    EXPECT_TRUE(probe.hasSegment(1, 152, 719, 15, 719));
    EXPECT_TRUE(probe.hasSegment(1, -152, 719, -15, 719));
    // The lower half circle cuts into the flap, and the edge is interrupted from -15 to 15 to let
    // it in.
    EXPECT_TRUE(probe.hasArc(1, 0, 719, 15, 180, 360));
    EXPECT_TRUE(probe.hasSegment(2, -152, 102, 152, 102));
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Closings the dialog never offers, and postal locks that cannot be built, close the blank
// with the plain fold and edge instead of leaving it open.
TEST(FefcoFolders, UnbuildableClosingsFallBackToThePlainEdge) {
    // In order: two unknown closing numbers, no locks at all, two locks of 150 that use up the
    // whole 300, locks of zero length, and a thumb cut with a negative radius.
    struct Case {
        int closing, locks;
        double lockLength, TC;
    } cases[] = {{7, 2, 60, 15},  {-1, 2, 60, 15}, {1, 0, 60, 15},
                 {1, 2, 150, 15}, {1, 2, 0, 15},   {2, 2, 60, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("closing " + std::to_string(c.closing) + " locks " + std::to_string(c.locks) +
                     " length " + std::to_string(c.lockLength));
        TestDoc t;
        doc::ModelParams p(t.d);
        Box300(p);
        p.Closing = c.closing;
        p.BottomLocksL = c.locks;
        p.LLL = c.lockLength;
        p.TC = c.TC;
        Generate(t.d, "FEFCO 0409");
        const LayerProbe probe(t.d);
        EXPECT_TRUE(probe.hasSegment(2, -152, 102, 152, 102));
        EXPECT_TRUE(probe.hasSegment(1, -262, 717, 262, 717));
        // Rules out half-drawn locks: their notches and tongue corners, like the thumb cut, would
        // show up as arcs.
        EXPECT_EQ(probe.arcs.size(), 0u);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// ---------------------------------------------------------------------------------------------
// With the program's database folder each blank carries the flute-direction symbol (flutes
// along x) at its own point: 0404 and 0402 at the origin, 0406 at ((x2 + x3)/2, 0) = (445, 0),
// 0409 at (0, (y1 + y2)/2) = (0, 204).
TEST(FefcoFolders, DirectionSymbolAtEachStylesPoint) {
    // The symbol is read from the program's folder, so without this variable the comparisons below
    // would have nothing to measure.
    ASSERT_NE(std::getenv("VELTRANO_SOURCE_DIR"), nullptr);
    const Box origin = SymbolBox("FEFCO 0404", Box300);
    ASSERT_FALSE(origin.Empty());
    const Box cross = SymbolBox("FEFCO 0402", Box300);
    const Box wrap = SymbolBox("FEFCO 0406", Box300);
    const Box folder = SymbolBox("FEFCO 0409", Box300);
    EXPECT_NEAR(cross.minX - origin.minX, 0, 1e-6);
    EXPECT_NEAR(cross.maxY - origin.maxY, 0, 1e-6);
    // Both boxes hold the same symbol, so the difference of their edges is the shift between the
    // two points, whatever the symbol's own size.
    EXPECT_NEAR(wrap.minX - origin.minX, 445, 1e-6);
    EXPECT_NEAR(wrap.maxY - origin.maxY, 0, 1e-6);
    EXPECT_NEAR(folder.minX - origin.minX, 0, 1e-6);
    EXPECT_NEAR(folder.maxY - origin.maxY, 204, 1e-6);
}
