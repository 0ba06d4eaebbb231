/*
 * Checks what the document accepts into its layers and how accepted objects widen the layers'
 * boxes. An adder writes to the layer in m_nCurrentLayer, unless it is bound to a layer of its
 * own, and most adders return 1 for taken and 0 for refused. The tests therefore set the current
 * layer, add, and read back the count, the record, the used flag or a box. Order matters within a
 * test, since objects and boxes build up in one document; where a box has to start empty, a new
 * document or ClearLayer provides it. Blocks are tested in the same way, with a box of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeEnv.h"
#include "doc/Document.h"

using namespace doc;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

class Store : public ::testing::Test {
  protected:
    // Has to stand before d, which is built from it: members are constructed in the order of their
    // declaration and destroyed in reverse.
    doctest::FakeEnv env;
    CVeltranoDoc d{env};
    const LayerExtents& Die(int l) { return *d.DieBox(l); }
};

TEST_F(Store, LineRefusals) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int expected;
    };
    // Ends are compared exactly, so a gap of 0.000000001 still makes a line. The limit itself is
    // excluded: 2000000 and -2000000 are refused, 1999999.5 is taken.
    const Case cases[] = {
        {"equal ends", 10, 20, 10, 20, 0},
        {"almost equal ends", 10, 20, 10, 20.000000001, 1},
        {"x2 on the upper bound", 0, 0, 2000000, 0, 0},
        {"y1 on the lower bound", 0, -2000000, 5, 0, 0},
        {"inside the bound", 0, 0, 1999999.5, 0, 1},
        {"NaN", kNaN, 0, 1, 1, 0},
        {"infinity", 0, 0, kInf, 1, 0},
        {"minus infinity", 0, -kInf, 1, 1, 0},
    };
    for (int l : {0, 3, 7}) {
        d.m_nCurrentLayer = l;
        for (const auto& c : cases) {
            const int before = d.GetLineCount();
            // A copy on purpose, as Die returns a reference to the live box. With a reference the
            // check below would compare the box with itself and pass whatever a refusal did.
            const LayerExtents box = Die(l);
            const int r = d.AddLine(1, c.x1, c.y1, c.x2, c.y2);
            EXPECT_EQ(r, c.expected) << c.name << " layer " << l;
            EXPECT_EQ(d.GetLineCount(), before + c.expected) << c.name;
            if (!r) {
                EXPECT_EQ(Die(l), box) << c.name;
            }
        }
    }
    // A refusal on a fresh layer leaves its flag alone.
    d.m_nCurrentLayer = 9;
    EXPECT_EQ(d.AddDimension(20, 1, 1, 1, 1), 0);
    EXPECT_EQ(*d.LayerUsed(9), 0);
    EXPECT_EQ(d.AddDimension(20, 1, 1, 2, 1), 1);
    EXPECT_EQ(*d.LayerUsed(9), 1);
}

TEST_F(Store, BoxChosenByKind) {
    d.m_nCurrentLayer = 3;
    // Kind 2000 marks the layer as used but widens neither box. The die box seen below is the
    // empty one of this layer: minimum X lies above maximum X, while Y already starts at 0.
    EXPECT_EQ(d.AddLine(2000, 0, 0, 10, 10), 1);
    EXPECT_EQ(*d.LayerUsed(3), 1);
    EXPECT_EQ(Die(3), (LayerExtents{1e9, 0, -1e9, 0}));
    EXPECT_EQ(*d.OtherBox(3), LayerExtents{});

    d.m_nCurrentLayer = 0;
    // The kind decides the box: 21 widens the other box and leaves the die box untouched, and 7
    // then does widen the die box.
    d.AddLine(21, 0, 0, 10, 10);
    EXPECT_EQ(*d.OtherBox(0), (LayerExtents{0, 0, 10, 10}));
    EXPECT_EQ(Die(0), LayerExtents{});
    d.AddLine(7, -5, -5, 1, 1);
    EXPECT_EQ(Die(0), (LayerExtents{-5, -5, 1, 1}));
    // Dimensions have a separate box, and kind 2000 does widen that one, unlike the line of the
    // same kind above.
    d.AddDimension(2000, 0, 0, 3, 0);
    EXPECT_EQ(*d.DimensionBox(0), (LayerExtents{0, 0, 3, 0}));
}

TEST_F(Store, WorkingLayerTakesWhatLayersRefuse) {
    d.m_nCurrentLayer = layer::Work;
    // Equal ends and a coordinate beyond the limit, both refused on a numbered layer, are taken
    // here. The box shrinks to that one point.
    EXPECT_EQ(d.AddLine(1, 5000000, 0, 5000000, 0), 1);
    EXPECT_EQ(d.m_workBox, (LayerExtents{5000000, 0, 5000000, 0}));
    // Equal angles make a full circle here, stored as 0 to 360; a numbered layer refuses them.
    EXPECT_EQ(d.AddArc(20, 0, 0, 5000000, 45, 45), 1);
    EXPECT_EQ(d.GetLastArc()->startAngle, 0);
    EXPECT_EQ(d.GetLastArc()->endAngle, 360);
    EXPECT_EQ(d.AddArc(1, 0, 0, 0, 10, 20), 1);
    EXPECT_EQ(d.AddCardArea(0, 1, 1, 1, 1), 1);
    EXPECT_EQ(d.AddText(20, 0, 0, 0, 5, 0, 0, "x"), 1);
    // Pictures are the exception: the working layer does not take them.
    EXPECT_EQ(d.AddPicture(0, 0, 1, 1, 0, "a.bmp"), 0);
    for (int u : d.m_aLayerUsed) EXPECT_EQ(u, 0);
    // Non-finite values are refused even here.
    EXPECT_EQ(d.AddLine(1, kNaN, 0, 1, 1), 0);
}

TEST_F(Store, LayerBoundAddersIgnoreTheCurrentLayer) {
    d.m_nCurrentLayer = 3;
    d.AddLineToBottom(1, 0, 0, 1, 1);
    d.AddArcToLid(1, 0, 0, 1, 0, 90);
    d.AddDimensionToFreeLayout(20, 0, 0, 1, 0);
    EXPECT_EQ(d.m_nCurrentLayer, 3);
    EXPECT_EQ(d.GetLineCount(), 0);
    EXPECT_NE(d.GetBottomLine(0), nullptr);
    EXPECT_NE(d.GetLidArc(0), nullptr);
    EXPECT_NE(d.GetFreeLayoutDimension(0), nullptr);
    EXPECT_EQ(*d.LayerUsed(3), 0);

    // The last two values are the bridge width and count. A copy keeps them but starts unselected,
    // whatever the source was.
    CLinia src(3, 1, 2, 3, 4, 1.5, 2);
    src.selected = 1;
    d.AddLineCopy(src);
    const CLinia* c = d.GetLastLine();
    EXPECT_EQ(c->selected, 0);
    EXPECT_EQ(c->bridgeWidth, 1.5);
    EXPECT_EQ(c->bridgeCount, 2);
}

TEST_F(Store, Arcs) {
    EXPECT_EQ(d.AddArc(1, 0, 0, 10, 0, 0), 0);
    EXPECT_EQ(d.AddArc(1, 0, 0, 0, 0, 90), 0);
    EXPECT_EQ(d.AddArc(1, 0, 0, 2000000, 0, 90), 0);
    EXPECT_EQ(d.AddArc(1, kNaN, 0, 10, 0, 90), 0);
    // The limit holds for the radius, not for the centre: a centre at 3000000 is taken.
    EXPECT_EQ(d.AddArc(1, 3000000, 0, 10, 0, 90), 1);

    // A new document, because the far arc just added has already widened the die box of d.
    CVeltranoDoc e(env);
    // One turn long: the full circle with the circle's bounds.
    EXPECT_EQ(e.AddArc(1, 0, 0, 10, 30, 390), 1);
    EXPECT_EQ(e.GetLastArc()->startAngle, 0);
    EXPECT_EQ(e.GetLastArc()->endAngle, 360);
    EXPECT_EQ(*e.DieBox(0), (LayerExtents{-10, -10, 10, 10}));

    CVeltranoDoc f(env);
    f.m_nCurrentLayer = 1;
    f.AddArc(20, 0, 0, 10, 0, 90);
    EXPECT_EQ(*f.LayerUsed(1), 1);
    EXPECT_EQ(*f.DieBox(1), LayerExtents{});
    // From 350 to 10 the arc runs through 0 degrees, where it reaches x = 10. Bounds taken from
    // its two ends alone would stop at 10 * cos 10°, about 9.85.
    f.AddArc(1, 0, 0, 10, 350, 10);
    EXPECT_EQ(f.DieBox(1)->maxX, 10);
}

TEST_F(Store, ArcThroughThreePoints) {
    // The circle through these points has its centre at (10, 0) and radius 10. The first point
    // lies at 180 degrees and the last at 0, yet the arc is stored as 0 to 180, so that it passes
    // through (10, 10).
    EXPECT_EQ(d.AddArcThrough3Points(1, {0, 0}, {10, 10}, {20, 0}), 1);
    const CLuk* a = d.GetLastArc();
    EXPECT_NEAR(a->cx, 10, 1e-12);
    EXPECT_NEAR(a->cy, 0, 1e-12);
    EXPECT_NEAR(a->radius, 10, 1e-12);
    EXPECT_NEAR(a->startAngle, 0, 1e-12);
    EXPECT_NEAR(a->endAngle, 180, 1e-12);
    // The same points in reverse give the same angles: the stored arc does not depend on the
    // direction of drawing.
    EXPECT_EQ(d.AddArcThrough3Points(1, {20, 0}, {10, 10}, {0, 0}), 1);
    EXPECT_NEAR(d.GetLastArc()->startAngle, 0, 1e-12);
    EXPECT_NEAR(d.GetLastArc()->endAngle, 180, 1e-12);
    // Points on one line, level or slanting, define no circle, and neither do equal first and last
    // points. All three are refused, which leaves the count at 2.
    EXPECT_EQ(d.AddArcThrough3Points(1, {0, 0}, {10, 0}, {20, 0}), 0);
    EXPECT_EQ(d.AddArcThrough3Points(1, {0, 0}, {10, 10}, {20, 20}), 0);
    EXPECT_EQ(d.AddArcThrough3Points(1, {0, 0}, {10, 10}, {0, 0}), 0);
    EXPECT_EQ(d.GetArcCount(), 2);
}

TEST_F(Store, TextsPicturesCardAreasMarkers) {
    EXPECT_EQ(d.AddText(20, 0, 0, 0, 5, 0, 0, ""), 0);
    // Text has no coordinate limit, so 1e9 is taken; the other box stays empty because text does
    // not widen it.
    EXPECT_EQ(d.AddText(20, 1e9, 0, 0, 5, 0, 0, "far"), 1);
    EXPECT_EQ(*d.OtherBox(0), LayerExtents{});
    EXPECT_EQ(d.AddText(20, 0, 0, kInf, 5, 0, 0, "bad"), 0);

    d.m_nCurrentLayer = 2;
    // A picture whose file cannot be loaded is still stored, with a null bitmap; an empty path is
    // refused.
    EXPECT_EQ(d.AddPicture(0, 0, 10, 10, 0, "C:\\missing.bmp"), 1);
    EXPECT_EQ(d.GetPicture(0)->bitmap, nullptr);
    EXPECT_EQ(d.AddPicture(0, 0, 10, 10, 0, ""), 0);
    // The corners are sound, so the refusal comes from layer 2, which takes no card areas.
    EXPECT_EQ(d.AddCardArea(0, 0, 0, 10, 10), 0);

    d.m_nCurrentLayer = 0;
    // Drawn right to left and top to bottom: the box still covers it.
    EXPECT_EQ(d.AddCardArea(0, 100, 50, 10, 5), 1);
    EXPECT_EQ(Die(0), (LayerExtents{10, 5, 100, 50}));
    EXPECT_EQ(d.AddCardArea(0, 3, 3, 3, 3), 0);

    d.m_nCurrentLayer = 7;
    // Marker lines go to a list of their own and do not mark the layer as used.
    d.AddMarkerLine(999989, 0, 0, 1, 1);
    EXPECT_EQ(d.m_aMarkerLines.GetSize(), 1);
    EXPECT_EQ(*d.LayerUsed(7), 0);
}

TEST_F(Store, PlacementWidening) {
    // Sample box (0, 0)-(100, 50) placed at (200, 10).
    d.AddLineToBottom(1, 0, 0, 100, 50);
    struct Case {
        int rotation;
        LayerExtents expected;
    };
    // At 90 degrees the sample spans x -50 to 0 and y 0 to 100, and placed at (200, 10) it covers
    // 150 to 200 and 10 to 110. The minimum Y is still 0 rather than 10, because the Y range of
    // this box starts at 0. For 45 and -90 the box stays empty: this adder keeps -90 as it is and
    // does not read it as 270.
    const Case cases[] = {{0, {200, 0, 300, 60}},     {90, {150, 0, 200, 110}},
                          {180, {100, -40, 200, 10}}, {270, {200, -90, 250, 10}},
                          {45, {1e9, 0, -1e9, 0}},    {-90, {1e9, 0, -1e9, 0}}};
    for (const auto& c : cases) {
        // Empties the box and the placement list between cases; otherwise the boxes would add up
        // and placement 0 would remain that of the first case.
        d.ClearLayer(2);
        d.AddLayoutBottomPlacement(200, 10, c.rotation);
        EXPECT_EQ(Die(2), c.expected) << c.rotation;
        EXPECT_EQ(d.GetLayoutBottomPlacement(0)->rotation, c.rotation);
    }
    // The bottom-and-lid adders fold the rotation once.
    d.AddLayoutBottomLidPlacement(0, 200, 10, -90);
    EXPECT_EQ(d.GetLayoutBottomLidPlacement(0)->rotation, 270);
    EXPECT_EQ(Die(4), (LayerExtents{200, -90, 250, 10}));
    // Index 2 is stored, but the box does not grow towards (500, 500).
    d.AddLayoutBottomLidPlacement(2, 500, 500, 0);
    EXPECT_EQ(d.GetLayoutBottomLidPlacement(1)->index, 2);
    EXPECT_EQ(Die(4), (LayerExtents{200, -90, 250, 10}));
    EXPECT_EQ(*d.LayerUsed(2), 0);
}

TEST_F(Store, Blocks) {
    // AddBlock returns the new block's index, so 0 here is the first block and not a refusal.
    EXPECT_EQ(d.AddBlock(), 0);
    EXPECT_EQ(d.AddBlock(), 1);
    CBlock& b = *d.GetBlock(0);
    EXPECT_EQ(b.AddLine(1, 1, 1, 1, 1), 0);
    EXPECT_EQ(b.m_dMinX, 1e9);
    // Unlike a layer's die box, a block's box does grow for kind 2000.
    EXPECT_EQ(b.AddLine(2000, -5, 0, 5, 3), 1);
    EXPECT_EQ(b.m_dMinX, -5);
    EXPECT_EQ(b.m_dMaxY, 3);
    EXPECT_EQ(b.AddArc(1, 0, 0, 10, 90, 90), 0);
    EXPECT_EQ(b.AddArc(1, 0, 0, 0, 0, 90), 0);
    EXPECT_EQ(b.AddArc(1, 0, 0, kNaN, 0, 90), 0);
    EXPECT_EQ(b.AddArc(1, 0, 0, 10, 0, 360), 1);
    EXPECT_EQ(b.m_dMinY, -10);
    EXPECT_EQ(b.m_dMaxX, 10);
    CBlock c;
    // From 30 to 390 is one whole turn, so the bounds are the circle's, 100 - 10 and 100 + 10.
    EXPECT_EQ(c.AddArc(1, 100, 0, 10, 30, 390), 1);
    EXPECT_EQ(c.GetArc(0)->endAngle - c.GetArc(0)->startAngle, 360);
    EXPECT_EQ(c.m_dMinX, 90);
    EXPECT_EQ(c.m_dMaxX, 110);
    EXPECT_EQ(b.AddText(20, 0, 0, 0, 5, 0, 0, ""), 0);
    EXPECT_EQ(b.AddText(20, 50, 50, 0, 5, 0, 0, "t"), 1);
    // The text at (50, 50) is stored without widening the block, which still ends at the circle's
    // 10.
    EXPECT_EQ(b.m_dMaxX, 10);
    CBlock e;
    EXPECT_EQ(e.AddArcThroughPoints(1, {0, 0}, {1, 1}, {2, 0}), 1);
    EXPECT_NEAR(e.GetArc(0)->cx, 1, 1e-12);
    EXPECT_NEAR(e.GetArc(0)->endAngle, 180, 1e-12);
    EXPECT_EQ(e.AddArcThroughPoints(1, {2, 0}, {1, 1}, {0, 0}), 1);
    EXPECT_NEAR(e.GetArc(1)->startAngle, 0, 1e-12);
    EXPECT_EQ(e.AddArcThroughPoints(1, {0, 0}, {1, 0}, {2, 0}), 0);
    EXPECT_EQ(e.AddArcThroughPoints(1, {0, 0}, {1, 1}, {0, 0}), 0);
}

TEST_F(Store, Accessors) {
    // The differing x2 values and the radius of 6 serve as marks, so that the checks below show
    // which layer a record came from.
    d.AddLineToBottom(1, 0, 0, 1, 0);
    d.AddLineToLid(1, 0, 0, 2, 0);
    d.m_nCurrentLayer = 6;
    d.AddArc(1, 0, 0, 6, 0, 90);
    d.m_nCurrentLayer = 7;
    d.AddText(20, 0, 0, 0, 5, 0, 0, "lid liner");

    d.m_nCurrentLayer = 4;
    // The sample getters depend on the current layer. Layer 4 combines both samples and has a
    // getter for each; layer 2 answers the single-sample getter alone, and the others give null.
    EXPECT_EQ(d.GetLayoutBottomSampleLine(0)->x2, 1);
    EXPECT_EQ(d.GetLayoutLidSampleLine(0)->x2, 2);
    EXPECT_EQ(d.GetLayoutSampleLine(0), nullptr);
    d.m_nCurrentLayer = 2;
    EXPECT_EQ(d.GetLayoutSampleLine(0)->x2, 1);
    EXPECT_EQ(d.GetLayoutBottomSampleLine(0), nullptr);
    EXPECT_EQ(d.GetLayoutLidSampleLine(0), nullptr);
    // On layer 10 the same two getters lead to the liners, layers 6 and 7, instead of layers 0 and
    // 1.
    d.m_nCurrentLayer = 10;
    EXPECT_EQ(d.GetLayoutBottomSampleArc(0)->radius, 6);
    EXPECT_EQ(d.GetLayoutLidSampleText(0)->text, "lid liner");

    d.m_nCurrentLayer = 6;
    // A layer without card areas answers with a count of 0 and null, so callers have to check the
    // array before using it.
    EXPECT_EQ(d.GetCardAreaCount(), 0);
    EXPECT_EQ(d.GetCardArea(0), nullptr);
    EXPECT_EQ(d.GetCardAreaArray(), nullptr);
    EXPECT_EQ(d.GetPlacementCount(), 0);
    d.m_nCurrentLayer = layer::Work;
    d.AddCardArea(10, 0, 0, 1, 1);
    EXPECT_EQ(d.GetCardAreaCount(), 1);
    EXPECT_EQ(d.GetCardArea(0)->kind, 10);
    EXPECT_NE(d.GetCardAreaArray(), nullptr);

    d.m_nCurrentLayer = 0;
    EXPECT_EQ(d.GetPlacement(0), nullptr);
    d.AddLayoutBottomLidLinerPlacement(1, 5, 5, 0);
    EXPECT_EQ(d.GetLayoutBottomLidLinerPlacement(0)->index, 1);
    // The placement holds the index that AddBlock returned, and GetBlock leads from it back to the
    // block.
    d.AddFreeLayoutPlacement(d.AddBlock(), 1, 2, 0, 1);
    d.m_nCurrentLayer = 5;
    EXPECT_EQ(d.GetPlacementCount(), 1);
    EXPECT_EQ(d.GetBlock(d.GetPlacement(0)->index), d.m_aBlocks.GetAt(0));

    d.m_nCurrentLayer = 0;
    d.AddLine(1, 0, 0, 3, 0);
    // The getters return the stored record itself, so a change made through the pointer shows in
    // the next read.
    d.GetLastLine()->y2 = 7;
    EXPECT_EQ(d.GetLine(1)->y2, 7);
    EXPECT_EQ(d.GetSecondLastLine()->x2, 1);
    // Removing the first line moves the second to index 0 without moving the record in memory: the
    // pointer taken before still matches.
    CLinia* second = d.GetLine(1);
    d.GetLineArray()->RemoveAt(0);
    EXPECT_EQ(d.GetLineCount(), 1);
    EXPECT_EQ(d.GetLine(0), second);

    // A layer number out of range gives a count of 0, a null array and refused adds.
    d.m_nCurrentLayer = 77;
    EXPECT_EQ(d.GetLineCount(), 0);
    EXPECT_EQ(d.GetLineArray(), nullptr);
    EXPECT_EQ(d.AddLine(1, 0, 0, 1, 1), 0);
    EXPECT_EQ(d.AddText(20, 0, 0, 0, 5, 0, 0, "x"), 0);
}

#ifdef NDEBUG
// With one line stored, index 1 is just past the end. Release builds return null here, while debug
// builds stop at an assert, so each build has its own test.
TEST_F(Store, IndexOutsideTheListGivesNoRecord) {
    d.AddLine(1, 0, 0, 1, 1);
    EXPECT_EQ(d.GetLine(1), nullptr);
    EXPECT_EQ(d.GetLine(-1), nullptr);
    EXPECT_EQ(d.GetArc(0), nullptr);
    EXPECT_EQ(d.GetLastArc(), nullptr);
    EXPECT_EQ(d.GetBlock(0), nullptr);
}
#else
TEST_F(Store, IndexOutsideTheListAsserts) {
    d.AddLine(1, 0, 0, 1, 1);
    EXPECT_DEATH(d.GetLine(1), "");
}
#endif

}  // namespace
