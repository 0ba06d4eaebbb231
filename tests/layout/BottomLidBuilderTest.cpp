/*
 * Checks where copies of a bottom and a lid sample land for each layout kind tried, and what a
 * full build leaves in the document. The rig draws both samples as plain rectangles, and a test
 * writes counts, gaps and nesting values before it asks for a plan. Most plans are compared with
 * hand-written placements, in order; the last test runs the whole build and reads lines,
 * dimensions and extents back from the document.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "doc/Document.h"
#include "tests/layout/LayoutRig.h"

using layout::Placement;
using layouttest::Rig;

namespace {

using List = std::vector<Placement>;

Placement B(double x, double y, int r) {
    return {0, x, y, r};
}
Placement L(double x, double y, int r) {
    return {1, x, y, r};
}

::testing::AssertionResult Same(const List& got, const List& want) {
    // Sizes are compared first, so the loop can index both lists. Order counts: the same
    // placements in another sequence fail.
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " placements, want " << want.size();
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::abs(got[i].x - want[i].x) > 1e-9 || std::abs(got[i].y - want[i].y) > 1e-9 ||
            got[i].rotation != want[i].rotation || got[i].sample != want[i].sample)
            return ::testing::AssertionFailure()
                   << "placement " << i << ": (" << got[i].sample << ", " << got[i].x << ", "
                   << got[i].y << ", " << got[i].rotation << ") want (" << want[i].sample << ", "
                   << want[i].x << ", " << want[i].y << ", " << want[i].rotation << ")";
    return ::testing::AssertionSuccess();
}

// Bottom 100 x 50 and lid 80 x 40 samples, both from the origin.
struct BLRig : Rig {
    // Layer 10 takes its samples from layers 6 and 7, the others from 0 and 1, so the rig must be
    // built for the layer that is planned.
    BLRig(int layer = 4) {
        const bool liner = layer == 10;
        Rect(liner ? 6 : 0, 0, 0, 100, 50);
        Rect(liner ? 7 : 1, 0, 0, 80, 40);
    }
    void Counts(int layer, int kind, int bx, int by, int lx, int ly, double gx, double gy) {
        Set(layer, kind, bx, by, gx, gy);
        Grid(layer).lidColumns = lx;
        Grid(layer).lidRows = ly;
    }
};

}  // namespace

// In the first case two bottoms and a gap take 2 * 100 + 10 = 210, so they start at -105; three
// lids take 260 and start at -130. Half of gy lies on each side of y = 0: bottoms at 2, lids at -2
// - 40 = -42, then 44 lower. For kind 128 the expected list has two bottoms and three lids from bx
// = 3, by = 2, with the lid counts at 0.
TEST(BottomLidBuilder, Kinds) {
    struct Case {
        const char* what;
        int layer, kind, bx, by, lx, ly;
        double gx, gy;
        bool stackedB, stackedL;
        List want;
    } cases[] = {
        {"kind 0: bottoms above y = 0, lids below, both centred",
         4,
         0,
         2,
         1,
         3,
         2,
         10,
         4,
         false,
         false,
         {B(-105, 2, 0), B(5, 2, 0), L(-130, -42, 0), L(-130, -86, 0), L(-40, -42, 0),
          L(-40, -86, 0), L(50, -42, 0), L(50, -86, 0)}},
        {"kind 8: side by side, gx apart",
         4,
         8,
         2,
         1,
         1,
         1,
         10,
         0,
         false,
         false,
         {B(-215, 0, 0), B(-105, 0, 0), L(5, 0, 0)}},
        {"kind 128: one touching row",
         4,
         128,
         3,
         2,
         0,
         0,
         0,
         0,
         false,
         false,
         {B(-100, 0, 0), B(-200, 0, 0), L(0, 0, 0), L(80, 0, 0), L(160, 0, 0)}},
        {"the liner has no kind 128", 10, 128, 3, 2, 1, 1, 0, 0, false, false, {}},
        {"kind 4, stacked: columns of alternating copies",
         4,
         4,
         2,
         3,
         1,
         1,
         0,
         0,
         true,
         true,
         {B(-100, 35, 0), B(-80, 95, 180), B(-100, 165, 0), B(0, 35, 0), B(20, 95, 180),
          B(0, 165, 0), L(40, -35, 180)}},
        {"kind 4, row form",
         4,
         4,
         3,
         1,
         1,
         1,
         0,
         0,
         false,
         true,
         {B(-150, 35, 0), B(-130, 95, 180), B(-40, 35, 0), L(40, -35, 180)}},
        {"kind 6: the bottoms hang from nBy wB",
         4,
         6,
         1,
         1,
         1,
         1,
         0,
         0,
         true,
         true,
         {B(35, 100, 270), L(-35, 0, 90)}},
        {"negative counts place nothing", 4, 0, -1, -1, -5, 2, 0, 0, false, false, {}},
        {"kinds between 12 and 127 place nothing", 4, 40, 1, 1, 1, 1, 0, 0, false, false, {}},
    };
    // With the bottom nest {20, 90, 60, 70} a turned copy sits 20 across and 60 up from its
    // upright neighbour. Stacked, the next upright one is 60 + 70 = 130 above the first; in the
    // row form it is 20 + 90 = 110 along.
    for (const Case& c : cases) {
        BLRig rig(c.layer);
        rig.document.m_strModelName = "X";
        rig.BottomNest1({20, 90, 60, 70});
        rig.LidNest1({0, 0, 0, 50});
        // Larger than the sample, so the plan falls back to the bottom's width, which gives the
        // 100 between stacked columns.
        rig.n.PitchX = 1e9;
        rig.n.AlternateAlongY = c.stackedB;
        rig.n.LidAlternateAlongY = c.stackedL;
        rig.n.GapMode = 0;
        rig.n.BottomLinerAlternateAlongY = c.stackedB;
        rig.Counts(c.layer, c.kind, c.bx, c.by, c.lx, c.ly, c.gx, c.gy);
        EXPECT_TRUE(Same(rig.PlanBL(c.layer), c.want)) << c.what;
    }
}

TEST(BottomLidBuilder, CountsFromADamagedFileStayWithin32) {
    BLRig rig;
    // 1000 columns by 1 row are cut to 32 by 1, and zero lid counts add nothing.
    rig.Counts(4, 0, 1000, 1, 0, 0, 0, 0);
    EXPECT_EQ(rig.PlanBL(4).size(), 32u);
    EXPECT_EQ(layout::BottomLidCount(-7), 0u);
    EXPECT_EQ(layout::BottomLidCount(33), 32u);
}

TEST(BottomLidBuilder, DefaultsTheLayoutSizeAndStoresIt) {
    BLRig rig;
    rig.document.m_strModelName = "X";
    // Both pitches exceed the 100 x 50 bottom, and planning alone writes its size back into the
    // settings.
    rig.n.PitchX = 120;
    rig.n.PitchY = 1e9;
    rig.Counts(4, 0, 1, 1, 0, 0, 0, 0);
    rig.PlanBL(4);
    EXPECT_EQ(rig.n.PitchX, 100);
    EXPECT_EQ(rig.n.PitchY, 50);
}

// A full build: copies of both samples, the sheet around the layout and its dimensions.
TEST(BottomLidBuilder, FullBuildDrawsSheetOutlineAndDimensions) {
    BLRig rig;
    rig.Counts(4, 0, 1, 1, 1, 1, 0, 0);
    doc::SheetSpec& sheet = *rig.document.Sheet(4);
    sheet.choice = 2;
    sheet.width = 300;
    sheet.height = 200;
    // Starts away from layer 4, so the check below shows that the build itself switches layers.
    rig.document.m_nCurrentLayer = 0;
    layout::BuildLayout(rig.document, 4);
    const doc::LayerGroup& g = *rig.document.Layer(4);
    EXPECT_EQ(g.m_aPlacements.GetSize(), 2);
    // Two rectangles edge to edge, the edge they share drawn once, and the outline.
    EXPECT_EQ(g.m_aLines.GetSize(), 7 + 4);
    EXPECT_GT(g.m_aDimensions.GetSize(), 0);
    EXPECT_EQ(rig.document.m_nCurrentLayer, 4);
    const doc::LayerExtents& s = *rig.document.SheetBox(4);
    const doc::LayerExtents& cut = *rig.document.DieBox(4);
    EXPECT_DOUBLE_EQ(s.maxX - s.minX, 300);
    // The 300 wide sheet is centred across the cut layout; the vertical position is not checked.
    EXPECT_DOUBLE_EQ((s.minX + s.maxX) / 2, (cut.minX + cut.maxX) / 2);
    EXPECT_EQ(*rig.document.LayerUsed(4), 1);
}
