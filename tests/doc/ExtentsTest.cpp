/*
 * Checks the boxes around a layer's drawing, what clearing and copying a layer keep, and the area
 * enclosed by its knife lines. Boxes are reached in two ways that need not agree: the adders widen
 * them as records arrive, and a recompute builds them again from the stored records. For areas, a
 * test draws on layer 0, the drawing is copied to the work layer, and the computation then
 * reshapes that copy, so the original stays as drawn.
 */
#include <gtest/gtest.h>

#include "FakeEnv.h"
#include "doc/Document.h"

using namespace doc;

namespace {

class Extents : public ::testing::Test {
  public:
    // Must stay declared before d, which is constructed from it: members are built in declaration
    // order and destroyed in reverse.
    doctest::FakeEnv env;
    CVeltranoDoc d{env};
};

TEST_F(Extents, RecalcDiffersFromTheAdders) {
    // A kind-7 line widens the die box when added, not after a recompute.
    d.AddLine(7, 0, 0, 10, 10);
    EXPECT_EQ(*d.DieBox(0), (LayerExtents{0, 0, 10, 10}));
    d.RecalcLayerExtents();
    EXPECT_EQ(*d.DieBox(0), LayerExtents{});

    // Texts: kind 20 by the baseline into the other box, kind 1 by all corners into the
    // dimension box (but the baseline into the die box for the bottom twin).
    d.AddText(20, 0, 0, 0, 5, 0, 0, "AB");
    // At height 5 each character counts as 2 units wide, so "AB" spans 0 to 4. Measured by the
    // baseline it has no height, while "A" measured by its corners also reaches from 100 up to
    // 105.
    d.AddText(1, 100, 100, 0, 5, 0, 0, "A");
    d.RecalcLayerExtents();
    EXPECT_EQ(*d.OtherBox(0), (LayerExtents{0, 0, 4, 0}));
    EXPECT_EQ(*d.DimensionBox(0), (LayerExtents{100, 100, 102, 105}));
    // The kind-7 line stays out of this recompute too, otherwise the die box would begin at 0, 0.
    d.RecalcBottomExtents();
    EXPECT_EQ(*d.DieBox(0), (LayerExtents{100, 100, 102, 100}));
    EXPECT_EQ(*d.DimensionBox(0), LayerExtents{});

    // Arcs of an auxiliary kind count in the other box after a recompute.
    d.m_nCurrentLayer = 1;
    d.AddArc(20, 0, 0, 10, 0, 360);
    EXPECT_EQ(*d.OtherBox(1), LayerExtents{});
    d.RecalcLayerExtents();
    EXPECT_EQ(*d.OtherBox(1), (LayerExtents{-10, -10, 10, 10}));

    // Recompute is idempotent.
    const LayerExtents once = *d.OtherBox(1);
    d.RecalcLayerExtents();
    EXPECT_EQ(*d.OtherBox(1), once);
}

TEST_F(Extents, CardAreaWidensByItsCorners) {
    // The four numbers are two opposite corners in either order, not a corner and a size, which
    // would have given a box from 50 to 60.
    d.AddCardArea(0, 50, 50, 10, 10);
    d.RecalcLayerExtents();
    EXPECT_EQ(*d.DieBox(0), (LayerExtents{10, 10, 50, 50}));
}

TEST_F(Extents, FreeLayoutBlocks) {
    const int b = d.AddBlock();
    d.GetBlock(b)->AddLine(1, 0, 0, 10, 0);
    d.GetBlock(b)->AddArc(20, 0, 0, 1, 0, 360);
    d.GetBlock(b)->AddLine(2000, 0, 0, 500, 500);
    // Turned by 90 degrees and moved to (100, 50), the line runs from (100, 50) to (100, 60), and
    // the circle of radius 1 covers 99 to 101 and 49 to 51. Together they give {99, 49, 101, 60}.
    // The circle counts in the die box despite its kind 20, while the kind-2000 line is left out.
    d.AddFreeLayoutPlacement(b, 100, 50, 90, 0);
    d.AddFreeLayoutPlacement(7, 900, 900, 0, 0);  // names no block: skipped
    d.m_nCurrentLayer = 5;
    d.RecalcLayerExtents();
    EXPECT_EQ(*d.DieBox(5), (LayerExtents{99, 49, 101, 60}));
}

TEST_F(Extents, EmptyLayoutAndClear) {
    d.m_nCurrentLayer = 2;
    d.RecalcLayerExtents();
    // An empty layout layer has two different boxes: a recompute gives the plain default, while
    // ClearLayer restores the one of a new document, which holds y = 0.
    EXPECT_EQ(*d.DieBox(2), LayerExtents{});
    d.ClearLayer(2);
    EXPECT_EQ(*d.DieBox(2), (LayerExtents{1e9, 0, -1e9, 0}));
}

TEST_F(Extents, TotalExtents) {
    d.AddDimension(20, 0, 0, 10, 5);
    // Start values differ from the results expected first, so an output left unwritten would show.
    // The outputs run minX, maxX, minY, maxY, an order unlike that of LayerExtents.
    double a = 1, b = 2, c = 3, e = 4;
    d.GetLayerTotalExtents(a, b, c, e);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(e, 5);
    d.m_nCurrentLayer = layer::Work;
    d.AddDimension(20, -1, -2, 3, 4);
    d.GetLayerTotalExtents(a, b, c, e);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(e, 4);
    // There is no layer 99, so the call leaves its arguments alone and a keeps the -1 from the
    // call before.
    d.m_nCurrentLayer = 99;
    d.GetLayerExtents(a, b, c, e);
    EXPECT_EQ(a, -1);
}

TEST_F(Extents, ClearLayerKeepsPicturesAndResetsSettings) {
    d.m_nCurrentLayer = 4;
    d.AddLine(1, 0, 0, 10, 10);
    d.AddPicture(0, 0, 10, 10, 0, "a.bmp");
    d.AddLayoutBottomLidPlacement(0, 0, 0, 0);
    *d.Grid(4) = LayoutGrid{3, 5, 6, 7, 8, 1.5, 2.5};
    d.Sheet(4)->choice = 2;
    d.Sheet(4)->width = 700;
    d.Sheet(4)->name = "B1";
    // Set to a value other than zero so that the test can tell a kept member from a reset one.
    // Clearing resets the sheet's choice and width but keeps its name and this member.
    d.Sheet(4)->m_nSheetSpare = 9;
    d.ClearLayer(4);
    EXPECT_EQ(d.GetLineCount(), 0);
    EXPECT_EQ(d.GetPlacementCount(), 0);
    EXPECT_EQ(d.GetPictureCount(), 1);
    EXPECT_EQ(*d.Grid(4), LayoutGrid{});
    EXPECT_EQ(d.Sheet(4)->choice, 0);
    EXPECT_EQ(d.Sheet(4)->width, 0);
    EXPECT_EQ(d.Sheet(4)->name, "B1");
    EXPECT_EQ(d.Sheet(4)->m_nSheetSpare, 9);
    EXPECT_EQ(d.DieBox(4)->minY, 0);
    EXPECT_EQ(d.DieBox(4)->maxY, 0);
    // Clearing does not take back the used mark, so an emptied layer still counts as used.
    EXPECT_EQ(*d.LayerUsed(4), 1);

    // Clearing layer 1 resets only some nesting entries: of those checked, 6 and 14 return to 1e9,
    // while 0 and 10 keep their 5.
    d.m_aNestData.fill(5);
    d.ClearLayer(1);
    EXPECT_EQ(d.m_aNestData[0], 5);
    EXPECT_EQ(d.m_aNestData[6], 1e9);
    EXPECT_EQ(d.m_aNestData[14], 1e9);
    EXPECT_EQ(d.m_aNestData[10], 5);

    d.AddBlock();
    // Blocks go together with layer 5, the layer on which their placements are measured.
    d.ClearLayer(5);
    EXPECT_TRUE(d.m_aBlocks.IsEmpty());
}

TEST_F(Extents, CopyLayerToWorkLayer) {
    d.AddLineWithBridges(1, 0, 0, 10, 0, 3, 2);
    d.AddDimension(20, 0, 0, 1, 1);
    d.AddText(20, 0, 0, 0, 5, 0, 0, "t");
    d.m_nCurrentLayer = 3;
    // The source is named by the argument, so the current layer 3 plays no part and must still be
    // current afterwards. Only the line arrives, stripped of its bridges; the dimension and the
    // text stay behind.
    d.CopyLayerToWorkLayer(0);
    EXPECT_EQ(d.m_nCurrentLayer, 3);
    const LayerGroup& w = d.m_workLayer;
    ASSERT_EQ(w.m_aLines.GetSize(), 1);
    EXPECT_EQ(w.m_aLines.GetAt(0)->bridgeCount, 0);
    EXPECT_EQ(w.m_aLines.GetAt(0)->bridgeWidth, 0);
    EXPECT_EQ(w.m_aDimensions.GetSize(), 0);
    EXPECT_EQ(w.m_aTexts.GetSize(), 0);
    // Copying the work layer onto itself empties it, so it cannot serve as its own source.
    d.CopyLayerToWorkLayer(layer::Work);
    EXPECT_EQ(w.m_aLines.GetSize(), 0);
}

// ---------------------------------------------------------------- knife-outline area

class KnifeArea : public Extents {
  public:
    // Draws the four sides end to end. Each corner is computed from the same expression in both
    // sides that meet there, so the outline closes exactly.
    void Rect(double x, double y, double w, double h, int k = 1) {
        d.AddLine(k, x, y, x + w, y);
        d.AddLine(k, x + w, y, x + w, y + h);
        d.AddLine(k, x + w, y + h, x, y + h);
        d.AddLine(k, x, y + h, x, y);
    }
    // The copy has to come first, because the computation reads the work layer and changes it. The
    // result stays there for the caller to inspect and clear.
    double Area() {
        d.CopyLayerToWorkLayer(0);
        return d.ComputeKnifeOutlineArea(layer::Work);
    }
};

TEST_F(KnifeArea, Fixtures) {
    struct Case {
        const char* name;
        void (*draw)(KnifeArea&);
        double area;
    };
    const Case cases[] = {
        {"rectangle", [](KnifeArea& t) { t.Rect(0, 0, 100, 50); }, 5000},
        {"rectangle and crease",
         [](KnifeArea& t) {
             t.Rect(0, 0, 100, 50);
             t.d.AddLine(2, 0, 25, 100, 25);
         },
         5000},
        {"rectangle and circle",
         [](KnifeArea& t) {
             t.Rect(0, 0, 100, 50);
             // The circle is cut out as an inscribed polygon of 16 sides with area 8 x 100 x
             // sin(22.5 degrees) = 306.1467, which leaves 4693.8533. A true circle would leave
             // about 4685.84.
             t.d.AddArc(1, 50, 25, 10, 0, 360);
         },
         4693.8533},
        {"slot from the top edge",
         [](KnifeArea& t) {
             t.Rect(0, 0, 100, 50);
             // A cut that ends inside the blank encloses nothing of its own and removes no area.
             t.d.AddLine(1, 50, 50, 50, 40);
         },
         5000},
        {"an X",
         [](KnifeArea& t) {
             t.d.AddLine(1, 0, 0, 10, 10);
             t.d.AddLine(1, 0, 10, 10, 0);
         },
         0},
        {"side by side add up",
         [](KnifeArea& t) {
             t.Rect(0, 0, 100, 50);
             t.Rect(150, 0, 20, 20);
         },
         5400},
        // The top edge stops 0.3 um short of the slanted edge it closes on.
        {"edge ending just short of a slanted edge",
         [](KnifeArea& t) {
             t.d.AddLine(1, 0, 0, 100, 0);
             t.d.AddLine(1, 100, 0, 100, 50);
             t.d.AddLine(1, 100, 50, 50.0000003, 50);
             // The outline turns off the slanted edge at (50, 50), which leaves a trapezoid of
             // (100 + 50) / 2 x 50 = 3750. The rest of that edge up to (100, 100) is a loose end.
             t.d.AddLine(1, 0, 0, 100, 100);
         },
         3750},
        {"lone 90-degree arc", [](KnifeArea& t) { t.d.AddArc(1, 0, 0, 10, 0, 90); }, 0},
        // Knives that enclose nothing, closed by a perforated edge: the blank is cut along it.
        {"knives closed by a perforated edge",
         [](KnifeArea& t) {
             t.d.AddLine(1, 0, 0, 100, 0);
             t.d.AddLine(1, 100, 0, 100, 50);
             t.d.AddLine(1, 0, 50, 0, 0);
             // The perforated edges rise to a peak at (50, 60), which adds a triangle of 100 x 10
             // / 2 = 500 to the 5000 below it.
             t.d.AddLine(3, 100, 50, 50, 60);
             t.d.AddLine(3, 50, 60, 0, 50);
         },
         5500},
        {"a ring of perforated teeth alone", [](KnifeArea& t) { t.Rect(0, 0, 20, 20, 3); }, 400},
        // Where the knives enclose an area, a perforation beside them cuts nothing.
        {"knife rectangle and a perforated flap",
         [](KnifeArea& t) {
             t.Rect(0, 0, 100, 50);
             t.d.AddLine(3, 100, 50, 120, 60);
             t.d.AddLine(3, 120, 60, 100, 0);
         },
         5000},
        {"nothing", [](KnifeArea&) {}, 0},
    };
    for (const auto& c : cases) {
        d.ClearLayer(0);
        c.draw(*this);
        EXPECT_NEAR(Area(), c.area, 1e-4) << c.name;
        // The computation leaves its outline in the work layer as lines of kind 4, with arcs
        // already broken into lines.
        EXPECT_EQ(d.m_workLayer.m_aArcs.GetSize(), 0) << c.name;
        for (const auto& l : d.m_workLayer.m_aLines) EXPECT_EQ(l->kind, 4) << c.name;
        EXPECT_EQ(d.m_nCurrentLayer, 0);
        d.ClearLayer(layer::Work);
    }
}

// Ends that meet an upright or level edge within a tenth of a micrometre, short of it or past
// it, close the outline on it: the edges' boxes have no width across them.
TEST_F(KnifeArea, EndsMeetingEdgesOfNoWidth) {
    // A miss of 0.00005 over a height of 50 changes the area by at most 0.0025, well inside the
    // tolerance of 0.01. The upright edge overshoots both corners by 10, and these ends add
    // nothing.
    for (double top : {99.99995, 100.00005}) {
        d.ClearLayer(0);
        d.AddLine(1, 0, 0, 100, 0);
        d.AddLine(1, 100, -10, 100, 60);
        d.AddLine(1, 0, 50, top, 50);
        d.AddLine(1, 0, 0, 0, 50);
        EXPECT_NEAR(Area(), 5000, 0.01) << top;
        d.ClearLayer(layer::Work);
    }
    // A level edge met the same way from below and from above.
    for (double y : {49.99995, 50.00005}) {
        d.ClearLayer(0);
        d.AddLine(1, -10, 50, 110, 50);
        d.AddLine(1, 0, 0, 100, 0);
        d.AddLine(1, 100, 0, 100, y);
        d.AddLine(1, 0, 0, 0, 50);
        EXPECT_NEAR(Area(), 5000, 0.01) << y;
        d.ClearLayer(layer::Work);
    }
}

TEST_F(KnifeArea, LayerNetArea) {
    Rect(0, 0, 100, 50);
    d.AddLayoutBottomPlacement(0, 0, 0);  // marks nothing used by itself
    d.m_nCurrentLayer = 2;
    EXPECT_EQ(d.GetLayerNetArea(), 0);  // layer 2 never used
    // Adding a record marks layer 2 as used. The line itself adds no area.
    d.AddLine(2000, 0, 0, 1, 1);
    d.Grid(2)->columns = 3;
    d.Grid(2)->rows = 4;
    // The sample on layer 0 has 5000, and the grid repeats it 3 x 4 times.
    EXPECT_NEAR(d.GetLayerNetArea(), 60000, 1e-6);
    EXPECT_TRUE(d.m_workLayer.m_aLines.IsEmpty());
    EXPECT_EQ(d.m_nCurrentLayer, 2);
    d.m_nCurrentLayer = 5;
    d.AddLine(1, 0, 0, 1, 1);
    // Layer 5 gives 0 although it is now used and the grid of layer 2 is still set.
    EXPECT_EQ(d.GetLayerNetArea(), 0);
    d.m_nCurrentLayer = 0;
    EXPECT_NEAR(d.GetLayerNetArea(), 5000, 1e-9);
    d.m_nCurrentLayer = 1;
    EXPECT_EQ(d.GetLayerNetArea(), 0);
}

}  // namespace
