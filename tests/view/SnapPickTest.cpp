/*
 * Clicks on a view through a 2 px/mm rig and compares the drawing points and element numbers that
 * come back. A test fills the rig's document, sets the snap mode, tool, grid or layer directly on
 * the view, then calls SnapPoint, SnapToLine, SnapToArc or one of the FindNearest calls. Mode 5
 * keeps state between clicks: the first pick waits in m_snapPickCount and m_snapPickIndex until a
 * second one completes it, so there the order of clicks matters. A click that catches nothing
 * answers with the point (1e9, 1e9).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/view/ViewFixture.h"

using doc::CPunkt;
using viewtest::ViewRig;

namespace {

// A rig at 2 px/mm with no pan in a 1000 x 1000 window: tolerance 8 mm.
struct SnapRig : ViewRig {
    SnapRig() : ViewRig(1000, 1000) { Viewport(2); }
    // The pixel of a drawing point (exact at 2 px/mm for multiples of 0.5 mm).
    CPunkt Snap(double x, double y) {
        // Window rows run downwards, so y is taken from the window height: (30, 5) becomes pixel
        // (60, 990). This holds only at the rig's own scale and zero pan; tests that change the
        // viewport work out their pixels themselves.
        return view.SnapPoint(static_cast<int>(x * 2), static_cast<int>(1000 - y * 2));
    }
};

const CPunkt kNothing{1e9, 1e9};

// Feet, crossings and points on arcs carry rounding from the arithmetic, so they are compared
// within 1e-6 per coordinate rather than with EXPECT_EQ.
void ExpectNear(CPunkt a, CPunkt b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-6) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6) << what;
}

}  // namespace

TEST(SnapPoint, LineModes) {
    // The line runs from (0, 0) to (100, 0). Mode 2 gives its nearer end, mode 4 its middle, mode
    // 6 the foot under the click; modes 0 and 10 find nothing on a line. A click 9 mm above it is
    // beyond the 8 mm reach.
    const struct {
        int mode;
        double x, y;
        CPunkt expected;
    } cases[] = {
        {2, 30, 5, {0, 0}},   {2, 70, 5, {100, 0}},  {2, 50, 5, {100, 0}},  // tie gives B
        {4, 30, 5, {50, 0}},  {6, 30, 5, {30, 0}},   {6, 30, 9, kNothing},
        {0, 30, 5, kNothing}, {10, 30, 5, kNothing},
    };
    for (const auto& c : cases) {
        SnapRig rig;
        rig.document.AddLine(1, 0, 0, 100, 0);
        rig.view.m_snapMode = c.mode;
        ExpectNear(rig.Snap(c.x, c.y), c.expected);
    }
}

TEST(SnapPoint, ConstructionLinesAndAngleTools) {
    SnapRig rig;
    rig.document.AddLine(2000, 0, 0, 100, 100);
    rig.view.m_snapMode = 2;
    // On an ordinary line mode 2 would answer with the nearer end, (0, 0). The construction line,
    // kind 2000, gives back the click itself, which is still different from kNothing.
    ExpectNear(rig.Snap(30, 30), {30, 30}, "construction line: snapped, point unchanged");
    SnapRig angle;
    angle.document.AddLine(1, 0, 0, 100, 0);
    angle.document.AddArc(1, 50, 0, 4, 0, 360);
    // With this tool mode 2 gives the foot (30, 0) instead of the end (0, 0) that LineModes
    // expects for the same line.
    angle.view.m_tool = 164;
    angle.view.m_snapMode = 2;
    ExpectNear(angle.Snap(30, 3), {30, 0}, "foot of the perpendicular");
    angle.view.m_snapMode = 10;
    // The click is half a millimetre outside the circle of radius 4, and without the tool mode 10
    // would answer with an arc's centre.
    EXPECT_EQ(angle.Snap(50, 4.5), kNothing);  // arcs are ignored
}

TEST(SnapPoint, ArcModes) {
    // Arc from 0 to 90 degrees, centre (0, 0), radius 50.
    const struct {
        // Mode 2 gives the nearer end, 4 the middle of the sweep at 45 degrees, 6 the point on the
        // arc in the click's direction, 10 the centre. Mode 11 chooses between the points at 0 and
        // 90 degrees: (30, 40) lies at about 53 degrees and goes to 90, (45, 20) at about 24 and
        // goes to 0.
        int mode;
        double x, y;
        CPunkt expected;
    } cases[] = {
        {2, 40, 20, {50, 0}},
        {2, 20, 40, {0, 50}},
        {4, 40, 20, {50 * std::cos(M_PI / 4), 50 * std::sin(M_PI / 4)}},
        {6, 30, 40, {30, 40}},
        {10, 30, 40, {0, 0}},
        {11, 30, 40, {0, 50}},
        {11, 45, 20, {50, 0}},
        {6, 53, 0, kNothing},  // angle 0 is not strictly inside the sweep
    };
    for (const auto& c : cases) {
        SnapRig rig;
        rig.document.AddArc(1, 0, 0, 50, 0, 90);
        rig.view.m_snapMode = c.mode;
        ExpectNear(rig.Snap(c.x, c.y), c.expected);
    }
    SnapRig centre;  // at the centre of a small circle: no candidate, no division by zero
    // The centre is only 3 mm from the rim, so by distance alone the circle would be within reach;
    // a click there has no direction from the centre.
    centre.document.AddArc(1, 100, 100, 3, 0, 360);
    centre.view.m_snapMode = 10;
    EXPECT_EQ(centre.Snap(100, 100), kNothing);
}

TEST(SnapPoint, PictureSides) {
    // The picture's sides behave like lines. The click (2, 20) is nearest the left side, from (0,
    // 0) to (0, 50), which gives its nearer corner, its middle (0, 25) or the foot (0, 20).
    for (const auto& [mode, expected] :
         {std::pair{2, CPunkt(0, 0)}, std::pair{4, CPunkt(0, 25)}, std::pair{6, CPunkt(0, 20)}}) {
        SnapRig rig;
        rig.document.AddPicture(0, 0, 100, 50, 0, "p.bmp");
        rig.view.m_snapMode = mode;
        ExpectNear(rig.Snap(2, 20), expected);
    }
}

TEST(SnapPoint, Grid) {
    // With a step of 10 the nearest grid point is taken for x and y separately: 23 goes to 20 and
    // 47 to 50. The halfway value 25 goes to 20, not 30.
    const struct {
        double x, y;
        CPunkt expected;
    } cases[] = {{23, 47, {20, 50}}, {25, 0, {20, 0}}, {-23, -47, {-20, -50}}};
    for (const auto& c : cases) {
        SnapRig rig;
        // The pan puts the drawing's origin in the middle of the window, so the negative case
        // lands on a pixel inside it: (-23, -47) is pixel (454, 594).
        rig.Viewport(2, 500, 500);
        rig.view.m_snapMode = 14;
        rig.view.m_showGrid = 1;
        rig.view.m_gridMinorStep = 10;
        const CPunkt r = rig.view.SnapPoint(static_cast<int>(500 + c.x * 2),
                                            static_cast<int>(1000 - 500 - c.y * 2));
        ExpectNear(r, c.expected);
        // Mode 14 depends on the grid being shown; with it hidden the same mode catches nothing.
        rig.view.m_showGrid = 0;
        EXPECT_EQ(rig.view.SnapPoint(0, 0), kNothing);
    }
}

TEST(SnapPoint, TwoPickIntersection) {
    auto rig = [] {
        // The rig gives out the addresses of its own host, document and frame while it is built,
        // so it lives on the heap and does not move when the lambda returns it.
        auto r = std::make_unique<SnapRig>();
        r->document.AddLine(1, 0, 0, 100, 100);  // A
        r->document.AddLine(1, 0, 100, 100, 0);  // B
        r->view.m_snapMode = 5;
        return r;
    };
    {
        auto r = rig();
        // The first click only records the pick and returns the click unchanged. The second, on B,
        // answers with the crossing of both lines and sets the count back to 0, ready for a new
        // pair.
        ExpectNear(r->Snap(20, 22), {20, 22});
        EXPECT_EQ(r->view.m_snapPickCount, 1);
        ExpectNear(r->Snap(80, 22), {50, 50});
        EXPECT_EQ(r->view.m_snapPickCount, 0);
    }
    {  // the same line twice: nothing changes
        auto r = rig();
        r->Snap(20, 22);
        ExpectNear(r->Snap(30, 32), {30, 32});
        EXPECT_EQ(r->view.m_snapPickCount, 1);
    }
    {  // one click near both, the farther one first: the intersection at once
        auto r = rig();
        // (52, 49) is about 2.1 mm from A and 0.7 mm from B, both within reach, so one click
        // supplies both picks.
        ExpectNear(r->Snap(52, 49), {50, 50});
        EXPECT_EQ(r->view.m_snapPickCount, 0);
    }
    {  // parallel lines beep and keep the first pick
        SnapRig r;
        r.document.AddLine(1, 0, 0, 100, 100);
        r.document.AddLine(1, 0, 50, 50, 100);
        r.view.m_snapMode = 5;
        r.Snap(20, 21);
        // Only the difference is checked, so beeps made earlier do not matter.
        const int beeps = r.host.BeepCount();
        r.Snap(20, 71);
        EXPECT_EQ(r.host.BeepCount(), beeps + 1);
        EXPECT_EQ(r.view.m_snapPickCount, 1);
    }
    {  // the first pick deleted before the second click: never read past its list
        SnapRig r;
        r.document.AddLine(1, 0, 100, 100, 0);
        r.document.AddLine(1, 0, 0, 100, 100);
        r.view.m_snapMode = 5;
        r.Snap(80, 82);  // picks line 1
        // The remembered index 1 now lies past the end of a list with one line left. The next
        // click therefore starts a new pair instead of being crossed with the old pick.
        r.document.GetLineArray()->RemoveAt(1);
        ExpectNear(r.Snap(80, 22), {80, 22});
        EXPECT_EQ(r.view.m_snapPickCount, 1);
        EXPECT_EQ(r.view.m_snapPickIndex, 0);  // the new click became the first pick
    }
    {  // line against arc: the nearer crossing
        SnapRig r;
        r.document.AddLine(1, -100, 0, 100, 0);
        r.document.AddArc(1, 0, 0, 50, 0, 180);
        r.view.m_snapMode = 5;
        r.Snap(-80, 3);
        // The line meets the half circle at (-50, 0) and (50, 0). The first click is nearer the
        // left crossing and the second nearer the right one, so the answer shows that the second
        // click decides.
        ExpectNear(r.Snap(35.5, 35.5), {50, 0});
    }
}

TEST(SnapPoint, PlacedSamplesOnLayer5) {
    SnapRig rig;
    rig.Layer(5);
    const int b = rig.document.AddBlock();
    rig.document.GetBlock(b)->AddLine(1, 0, 0, 40, 0);
    rig.document.AddFreeLayoutPlacement(b, 100, 100, 90, 0);  // the line runs up from (100,100)
    rig.view.m_snapMode = 2;
    ExpectNear(rig.Snap(103, 135), {100, 140});
    // An own line within reach wins; the samples are not searched then.
    rig.document.AddLine(1, 90, 130, 110, 130);
    // The own line is 5 mm from the click and the sample's line only 3 mm, yet the answer is the
    // own line's nearer end.
    ExpectNear(rig.Snap(103, 135), {110, 130});
}

TEST(Picking, FindersAtScale2) {
    SnapRig rig;
    rig.document.AddLine(1, 0, 0, 100, 0);
    rig.document.AddDimension(20, 0, 0, 100, 0);
    // The start values are ones a search would not deliver, so an output left alone can be told
    // from one written. After the miss below, index and block still hold them.
    int index = -1, placement = 0, block = -5;
    EXPECT_EQ(rig.view.FindNearestLine({30, 5}, index, placement, block), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(placement, view::kNoPlacement);
    index = -7;
    EXPECT_EQ(rig.view.FindNearestLine({30, 9}, index, placement, block), 0);
    EXPECT_EQ(index, -7);
    EXPECT_EQ(block, -5);
    EXPECT_EQ(rig.view.FindNearestDimension({30, 5}, index, placement, block), 3);

    rig.document.AddLine(1, 0, 10, 100, 10);  // as near as the first
    // Both lines are 5 mm from the click; on equal distance the one added first stays.
    EXPECT_EQ(rig.view.FindNearestLine({30, 5}, index, placement, block), 1);
    EXPECT_EQ(index, 0);

    // The end-point search has no 8 mm limit: the answer is about 30 mm away. At equal distance
    // from both ends the line's second end wins, as in the tie of LineModes.
    EXPECT_EQ(rig.view.FindNearestEndPoint(140, 1000 - 6), CPunkt(100, 0));  // (70, 3)
    EXPECT_EQ(rig.view.FindNearestEndPoint(100, 1000 - 6), CPunkt(100, 0));  // tie at (50, 3)

    rig.document.AddArc(1, 200, 200, 50, 0, 90);
    EXPECT_EQ(rig.view.FindNearestArc({240, 230}, index, placement, block), 2);
    EXPECT_EQ(index, 0);
}

// A full circle is found in every direction, exactly at its start angle too; an arc only
// strictly inside its sweep.
TEST(Picking, AFullCircleIsFoundAtItsStartAngle) {
    const struct {
        double start, end;
        CPunkt click;
        int found;
    } cases[] = {
        {0, 360, {250, 200}, 2},   // exactly at 0 degrees
        {0, 360, {200, 150}, 2},   // at 270
        {90, 450, {250, 200}, 2},  // stored as 0 to 360
        {0, 90, {250, 200}, 0},    // an arc's own end stays outside
        {0, 90, {200, 150}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        SnapRig rig;
        rig.document.AddArc(1, 200, 200, 50, c.start, c.end);
        int index = -1, placement = 0, block = 0;
        // The clicks lie exactly on the radius of 50, so distance cannot reject them and only the
        // angle decides.
        EXPECT_EQ(rig.view.FindNearestArc(c.click, index, placement, block), c.found);
        if (c.found) {
            EXPECT_EQ(index, 0);
        }
    }
}

TEST(Picking, PlacedSamplesKeepTheFirstPlacementsBlock) {
    SnapRig rig;
    rig.Layer(5);
    const int b0 = rig.document.AddBlock();
    const int b1 = rig.document.AddBlock();
    rig.document.GetBlock(b0)->AddLine(1, 0, 0, 50, 0);
    rig.document.GetBlock(b1)->AddLine(1, 0, 0, 50, 0);
    rig.document.AddFreeLayoutPlacement(b0, 0, 0, 0, 0);
    rig.document.AddFreeLayoutPlacement(b1, 0, 300, 0, 0);
    int index = -1, placement = -1, block = -1;
    EXPECT_EQ(rig.view.FindNearestLine({20, 3}, index, placement, block), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(placement, 0);
    EXPECT_EQ(block, b0);
    rig.Layer(2);
    // Off layer 5 the placements are not searched. A miss does reset placement, which held 0 from
    // the hit before.
    EXPECT_EQ(rig.view.FindNearestLine({20, 3}, index, placement, block), 0);
    EXPECT_EQ(placement, view::kNoPlacement);
}

TEST(Picking, SnapToLineAndArc) {
    SnapRig rig;
    const doc::CLinia line(1, 0, 0, 100, 0);
    const doc::CLinia construction(2000, 0, 0, 100, 0);
    rig.view.m_snapMode = 6;
    // The reach here is 4 mm, half of what SnapPoint allows at this scale.
    ExpectNear(rig.view.SnapToLine(60, 1000 - 8, line), {30, 0});  // (30, 4): limit inclusive
    EXPECT_EQ(rig.view.SnapToLine(60, 1000 - 9, line), kNothing);  // (30, 4.5)
    ExpectNear(rig.view.SnapToLine(60, 1000 - 8, construction), {30, 0});
    rig.view.m_snapMode = 2;
    EXPECT_EQ(rig.view.SnapToLine(60, 1000 - 8, construction), kNothing);

    const doc::CLuk arc(1, 0, 0, 50, 0, 90);
    rig.Viewport(2, 0, 0);
    rig.view.m_snapMode = 6;
    // The click is some 374 mm outside the arc and still lands on it at 45 degrees, where both
    // coordinates are 50 * cos 45 = 35.3553. Only the sweep limits the answer, as the next click
    // shows.
    const CPunkt far = rig.view.SnapToArc(600, 1000 - 600, arc);  // (300, 300): no limit
    EXPECT_NEAR(far.x, 35.3553, 1e-3);
    EXPECT_NEAR(far.y, 35.3553, 1e-3);
    EXPECT_EQ(rig.view.SnapToArc(0, 1000 + 600, arc), kNothing);  // (0, -300): 270 degrees
    rig.view.m_snapMode = 14;
    rig.view.m_showGrid = 1;
    rig.view.m_gridMinorStep = 10;
    rig.Viewport(1, 500, 500);
    // At 1 px/mm with this pan the pixel is (-23, 47), which goes to the grid point (-20, 50); the
    // arc plays no part in mode 14.
    ExpectNear(rig.view.SnapToArc(500 - 23, 1000 - 500 - 47, arc), {-20, 50});
    rig.view.m_snapMode = 10;
    EXPECT_EQ(rig.view.SnapToArc(500, 500, arc), kNothing);
}
