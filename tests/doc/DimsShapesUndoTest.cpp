/*
 * Exercises a drawing document's generated geometry (overall dimension lines, rectangles, ellipses
 * and hanger holes) and, apart from it, the entries of an undo step. The drawing tests put known
 * shapes on a layer, call one generator, then read the results back by index, so the order in
 * which lines, arcs and dimensions are added is part of what they pin down. Several getters follow
 * m_nCurrentLayer, which is why the tests switch it between adding and reading. The undo test
 * works on a bare step with no document.
 */
#include <gtest/gtest.h>

#include "FakeEnv.h"
#include "doc/Document.h"
#include "doc/Undo.h"

using namespace doc;

namespace {

class Drawing : public ::testing::Test {
  protected:
    // Must stay declared before d: members are built in this order, and d is constructed from env.
    doctest::FakeEnv env;
    CVeltranoDoc d{env};
    // A null line fails the ASSERT and returns from this helper only, so nothing is dereferenced
    // and the calling test runs on.
    void ExpectLine(const CLinia* l, double x1, double y1, double x2, double y2) {
        ASSERT_NE(l, nullptr);
        EXPECT_NEAR(l->x1, x1, 1e-9);
        EXPECT_NEAR(l->y1, y1, 1e-9);
        EXPECT_NEAR(l->x2, x2, 1e-9);
        EXPECT_NEAR(l->y2, y2, 1e-9);
    }
};

TEST_F(Drawing, OverallDimsOfASample) {
    d.AddLineToBottom(1, 0, 0, 123.4, 80);
    d.m_nCurrentLayer = 3;
    d.AddOverallDimensions();  // layer 3's routine: nothing of layer 0
    d.AddBottomOverallDimensions();
    // The gap is a twentieth of the longer side, 123.4 / 20 = 6.17, held in single precision. The
    // exact comparisons below therefore need the float's digits, not 6.17.
    const double dd = 6.170000076293945;
    EXPECT_EQ(d.GetBottomDimension(0)->y1, -dd);
    EXPECT_EQ(d.GetBottomDimension(0)->x2, 123.4);
    EXPECT_EQ(d.GetBottomDimension(1)->x1, 123.4 + dd);
    EXPECT_EQ(d.GetBottomDimension(1)->y2, 80);
    d.m_nCurrentLayer = layer::Work;
    d.AddOverallDimensions();
    EXPECT_EQ(d.GetDimensionCount(), 0);
}

TEST_F(Drawing, OverallDimsOfALayoutWithSheet) {
    d.AddLineToBottom(1, 0, 0, 100, 60);
    d.AddLayoutBottomPlacement(0, 0, 0);
    d.AddLineToLayoutBottom(1, 0, 0, 500, 300);
    d.Sheet(2)->choice = 1;
    *d.SheetBox(2) = LayerExtents{-10, -20, 510, 320};
    d.AddLayoutBottomOverallDimensions();
    // The test never selects layer 2 itself, yet the count and GetDimension below depend on it
    // being current.
    ASSERT_EQ(d.m_nCurrentLayer, 2);
    ASSERT_EQ(d.GetDimensionCount(), 7);
    // The step is 500 / 20 = 25, counted from the sheet's edges: -20 - 2 * 25 = -70 here, then -20
    // - 3 * 25 = -95 and 510 + 3 * 25 = 585.
    EXPECT_EQ(d.GetDimension(2)->y1, -70);
    EXPECT_EQ(d.GetDimension(4)->y1, -95);
    EXPECT_EQ(d.GetDimension(5)->x1, 585);
    // Measures the margin between the sheet's lower edge at -20 and the layout's at 0.
    ExpectLine(d.GetDimension(6), 375, -20, 375, 0);
}

TEST_F(Drawing, OverallDimsFollowTheFirstPlacement) {
    d.AddLineToBottom(1, 0, 0, 100, 60);
    d.AddLineToLayoutBottom(1, -60, 0, 0, 100);
    // Turned by 90 degrees, the 100 x 60 sample covers x from -60 to 0 and y from 0 to 100, just
    // what the layout line spans. Its width is thus measured upright.
    d.AddLayoutBottomPlacement(0, 0, 90);
    d.AddLayoutBottomOverallDimensions();
    const double dd = 5;  // 100 / 20
    // The width line stands right of the layout, the height line below it.
    ExpectLine(d.GetDimension(0), 0 + dd, 0, 0 + dd, 100);
    ExpectLine(d.GetDimension(1), -60, 0 - dd, 0, 0 - dd);

    // A refused sample line leaves the other lines alone.
    CVeltranoDoc e(env);
    e.AddLineToBottom(1, 0, 0, 0, 60);  // zero width: no width line
    e.AddLineToLayoutBottom(1, -60, 0, 0, 100);
    e.AddLayoutBottomPlacement(0, 0, 90);
    e.AddLayoutBottomOverallDimensions();
    e.m_nCurrentLayer = 2;
    // With the width line refused, the sample's height line moves up to index 0 and the layout's
    // width line to index 1.
    ASSERT_EQ(e.GetDimensionCount(), 3);
    EXPECT_EQ(e.GetDimension(0)->y1, e.GetDimension(0)->y2);  // the turned height line
    ExpectLine(e.GetDimension(1), -60, -10, 0, -10);          // layout width as added
}

TEST_F(Drawing, NormalizeDirections) {
    d.AddDimension(20, 10, 5, 2, 5);
    d.AddDimension(20, 3, 9, 3, 1);
    d.AddDimension(20, 1, 9, 4, 2);
    // Level lines end up running left to right and upright ones upwards; the slanting third keeps
    // its direction although it falls from 9 to 2.
    d.NormalizeDimensionDirections();
    ExpectLine(d.GetDimension(0), 2, 5, 10, 5);
    ExpectLine(d.GetDimension(1), 3, 1, 3, 9);
    ExpectLine(d.GetDimension(2), 1, 9, 4, 2);
}

TEST_F(Drawing, FreeLayoutDims) {
    d.AddLineToFreeLayout(1, 0, 0, 100, 100);
    d.AddFreeLayoutOverallDimensions();
    d.m_nCurrentLayer = 5;
    EXPECT_EQ(d.GetDimensionCount(), 2);
    d.Sheet(5)->choice = 1;
    *d.SheetBox(5) = LayerExtents{-10, -10, 110, 110};
    d.AddFreeLayoutOverallDimensions();
    // Four more than before the sheet was chosen.
    EXPECT_EQ(d.GetDimensionCount(), 6);
}

TEST_F(Drawing, Rectangle) {
    d.m_nCurrentLayer = 3;
    d.AddRectangle(1, 10, 20, 30, 5, false);
    // The last argument swaps the two sizes: 30 x 5 becomes 5 x 30 from the same corner. Each
    // rectangle takes four lines, so this one starts at index 4.
    d.AddRectangle(1, 10, 20, 30, 5, true);
    EXPECT_EQ(d.GetLineCount(), 0);
    ExpectLine(d.GetBottomLine(0), 10, 20, 40, 20);
    ExpectLine(d.GetBottomLine(1), 10, 25, 40, 25);
    ExpectLine(d.GetBottomLine(3), 40, 20, 40, 25);
    ExpectLine(d.GetBottomLine(5), 10, 50, 15, 50);
    ExpectLine(d.GetBottomLine(7), 15, 20, 15, 50);
}

TEST_F(Drawing, Ellipse) {
    d.AddEllipse(1, 0, 0, 100, 60, false);
    ASSERT_EQ(d.GetArcCount(), 16);
    // The first arc runs through (1, 24.15), (3.81, 18.5196), (8.43, 13.3332).
    const CLuk* a = d.GetArc(0);
    // Three points fix a circle, so equal distances to the centre pin the arc without spelling out
    // its centre or radius.
    for (CPunkt p : {CPunkt(1, 24.15), CPunkt(3.81, 18.5196), CPunkt(8.43, 13.3332)})
        EXPECT_NEAR(std::hypot(p.x - a->cx, p.y - a->cy), a->radius, 1e-9);
    // The leftmost arc passes (0, 30) and ends level with (1, 35.85), the mirror image of (1,
    // 24.15) about the middle height 30.
    const CLuk* left = d.GetArc(6);
    EXPECT_NEAR(std::hypot(0 - left->cx, 30 - left->cy), left->radius, 1e-9);
    EXPECT_NEAR(std::hypot(1 - left->cx, 35.85 - left->cy), left->radius, 1e-9);
    double a0, a1, a2, a3;
    d.RecalcLayerExtents();
    d.GetLayerExtents(a0, a1, a2, a3);
    // Arcs only approximate an ellipse, hence the wide tolerance. The second value is the greatest
    // x and the fourth the greatest y, unlike the order in LayerExtents.
    EXPECT_NEAR(a0, 0, 0.05);
    EXPECT_NEAR(a1, 100, 0.05);
    EXPECT_NEAR(a3, 60, 0.05);
}

TEST_F(Drawing, HangerHoles) {
    d.AddLine(1, 500, 500, 600, 500);  // not part of the hole: never turned
    d.AddHangerHole(1, 0, 0, 32, 5, 9, 5, 0, 8);
    ASSERT_EQ(d.GetArcCount(), 3);
    const CLuk* top = d.GetArc(0);
    EXPECT_EQ(top->cy, -13);
    // The slot's upper edge at -12 lies 1 above the arc's centre at -13. With radius 5 the arc
    // starts at asin(1 / 5) = 11.537 degrees, and the edge stops at x = -sqrt(25 - 1) = -4.899.
    EXPECT_NEAR(top->startAngle, 11.536959, 1e-6);
    ExpectLine(d.GetLine(1), -13.5, -12, -4.898979485566356, -12);
    ExpectLine(d.GetLine(3), -13.5, -17, 13.5, -17);
    EXPECT_EQ(d.GetArc(1)->cx, -13.5);
    EXPECT_EQ(d.GetArc(2)->startAngle, 270);

    d.AddHangerHole(1, 0, 0, 32, 5, 9, 5, 180, 8);
    ExpectLine(d.GetLine(0), 500, 500, 600, 500);
    ExpectLine(d.GetLine(6), 13.5, 17, -13.5, 17);
    EXPECT_EQ(d.GetArc(3)->cy, 13);

    CVeltranoDoc e(env);
    e.AddDoubleHangerHole(1, 0, 0, 32, 5, 10, 5, 0, 7);
    ASSERT_EQ(e.GetArcCount(), 4);
    EXPECT_EQ(e.GetArc(0)->cy, -12);
    EXPECT_EQ(e.GetArc(1)->cy, -12);
    // Here the slot's edge is 2.5 below the centre, half the radius, so the lower arc begins 30
    // degrees past 180 and ends 30 short of 360.
    EXPECT_NEAR(e.GetArc(1)->startAngle, 210, 1e-9);
    EXPECT_NEAR(e.GetArc(1)->endAngle, 330, 1e-9);
    ExpectLine(e.GetLine(2), -13.5, -14.5, -4.330127018922194, -14.5);
}

TEST(Undo, RecordingProtocol) {
    CUndoStep step;
    // Deleting indexes 2 and 5: 5 first.
    step.AddEntry(kUndoLineDeleted, 5, 1, LineValues(5, 0, 6, 0), 0, 0, 0);
    step.AddEntry(kUndoLineDeleted, 2, 1, LineValues(2, 0, 3, 0), 0, 0, 0);
    // Entries keep the order they were added in, not that of their indexes, and asking past the
    // end gives null.
    EXPECT_EQ(step.GetEntry(0)->index, 5);
    EXPECT_EQ(step.GetEntry(1)->newValues.v[0], 2);
    EXPECT_EQ(step.GetEntry(2), nullptr);

    // A change is recorded in two halves: the old values first, then the new ones filled into the
    // same entry. Arc values begin at slot 4, so slot 7 is the start angle.
    step.AddChangeEntry(kUndoArcModified, 0, 1, ArcValues(0, 0, 5, 0, 90), 1, 2.0, 3);
    step.SetLastNewValues(kUndoArcModified, 0, 1, ArcValues(1, 1, 5, 10, 100), 0, 2.0, 3);
    const CUndoEntry& changed = *step.GetEntry(2);
    EXPECT_EQ(changed.oldValues.v[4], 0);
    EXPECT_EQ(changed.oldValues.selected, 1);
    EXPECT_EQ(changed.newValues.v[7], 10);
    EXPECT_EQ(changed.newValues.bridgeCount, 3);

    step.AddChangeEntry(kUndoLineModified, 1, 1, LineValues(0, 0, 1, 1), 0, 0, 0);
    const CUndoEntry& incomplete = *step.GetEntry(3);
    // Until its second half arrives, an entry carries its old values as the new ones too.
    EXPECT_EQ(incomplete.oldValues.v[2], incomplete.newValues.v[2]);

    // Reaches past the incomplete line entry, now last, to the arc entry before it.
    step.SetSecondLastNewValues(kUndoArcModified, 0, 1, ArcValues(9, 9, 5, 0, 90), 0, 0, 0);
    EXPECT_EQ(step.GetEntry(2)->newValues.v[4], 9);

    step.AddPlacementChangeEntry(kUndoPlacementModified, 0, 3, 10, 20, 90, 0);
    step.SetLastPlacementNewValues(kUndoPlacementModified, 0, 3, 10, 20, 270, 0);
    EXPECT_EQ(static_cast<int>(step.GetEntry(4)->newValues.v[7]), 270);
    EXPECT_EQ(step.GetEntry(4)->oldValues.v[7], 90);
    EXPECT_EQ(step.GetEntry(4)->newValues.int2, 3);

    const double text[8] = {0, 0, 0, 0, 1, 2, 5, 45};
    step.AddEntryEx(kUndoTextAdded, 0, 20, 1, text, 9, "T", 0);
    EXPECT_EQ(step.GetEntry(5)->newValues.text, "T");
    EXPECT_EQ(step.GetEntry(5)->newValues.int3, 9);
    CUndoStep empty;
    empty.SetLastNewValues(kUndoLineModified, 0, 1, {}, 0, 0, 0);  // nothing to complete
    EXPECT_EQ(empty.GetEntryCount(), 0);
}

}  // namespace
