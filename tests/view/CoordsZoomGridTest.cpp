/*
 * Checks how the view reads numbers, converts between drawing and pixels, fits and zooms its
 * viewport, paints the grid and reports the cursor position. The viewport is a scale in pixels per
 * millimetre and two pixel offsets, from the left and the bottom edge. Screen x is x times the
 * scale plus the offset; screen y is the client height less the same sum for y. Expected values
 * follow from these formulas once a test has set the window size and the viewport. Grid tests
 * paint into a recording canvas and tell the lines apart by pen colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "doc/Colours.h"
#include "tests/view/ViewFixture.h"

using platform::gfx::OpType;
using platform::gfx::RecordingCanvas;
using view::CVeltranoView;
using viewtest::ViewRig;

// The last comma or point is the decimal mark and earlier ones are dropped, so 1.234,5 and
// 1,000.25 both work. Other characters are skipped and do not end the number: the e of 1e3
// vanishes and the digits join to 13. A minus is skipped as well, and a text without digits gives
// 0.
TEST(ViewNumbers, ParseNumberIsTolerantAndUnsigned) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {"1.234,5", 1234.5}, {"1,000.25", 1000.25}, {"5.", 5},
        {".5", 0.5},    {"-7,5", 7.5},  {"12 mm", 12},       {"1e3", 13},           {"abc", 0},
        {"", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CVeltranoView::ParseNumber(c.text), c.value) << c.text;
}

// One leading minus is accepted; another foreign character makes the whole result 0, so "12 mm" is
// refused here. The -0,25 row guards a sign in front of a zero whole part, which would be lost if
// the sign were taken from the whole number.
TEST(ViewNumbers, ParseSignedNumberIsStrict) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"-7,5", -7.5},  {"7.5", 7.5}, {"-", 0}, {"12 mm", 0},
                 {"+5", 0},       {"--5", 0},   {"", 0},  {"-1.234,5", -1234.5},
                 {"-0,25", -0.25}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CVeltranoView::ParseSignedNumber(c.text), c.value) << c.text;
}

TEST(ViewNumbers, SignAndPointHelpers) {
    // There is no tolerance around zero: 1e-300 already counts as positive, while negative zero is
    // still zero.
    EXPECT_EQ(CVeltranoView::Sign(-0.0), 0);
    EXPECT_EQ(CVeltranoView::Sign(-3), -1);
    EXPECT_EQ(CVeltranoView::Sign(1e-300), 1);
    EXPECT_DOUBLE_EQ(CVeltranoView::Distance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(CVeltranoView::Midpoint({0, 2}, {4, 6}), doc::CPunkt(2, 4));
}

// Conversion to pixels cuts the fraction off instead of rounding. For the negative case, -10.75 *
// 2 + 10 = -11.5 becomes -11, where rounding down would give -12.
TEST(ViewCoordinates, WorldToScreenTruncatesAndScreenToWorldInverts) {
    ViewRig rig(800, 500);
    rig.Viewport(1, 10.7, 20.2);
    const platform::IPoint p = rig.view.WorldToScreen({0, 0});
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 479);  // 479.8 truncated

    rig.Viewport(2, 10, 20);
    EXPECT_EQ(rig.view.ScreenToWorld(10, 500 - 20), doc::CPunkt(0, 0));
    // One pixel further down is half a millimetre lower at scale 2: (500 - 481 - 20) / 2 = -0.5.
    const doc::CPunkt lower = rig.view.ScreenToWorld(10, 500 - 20 + 1);
    EXPECT_DOUBLE_EQ(lower.y, -0.5);
    // Negative pixels truncate toward zero.
    EXPECT_EQ(rig.view.WorldToScreen({-5.75 - 5, 0}).x, -11);
}

TEST(ViewCoordinates, FarAwayPointsSaturateInsteadOfWrapping) {
    ViewRig rig(800, 500);
    rig.Viewport(2);
    // The bounds ask for the right side and a large distance, not for an exact pixel, so they do
    // not depend on where the limit lies.
    const platform::IPoint far = rig.view.WorldToScreen({1e9, 1e9});
    EXPECT_GT(far.x, 100000000);
    EXPECT_LT(far.y, -100000000);
}

TEST(ZoomAll, FitsTheLayerIntoTheWindow) {
    ViewRig rig(805, 605);
    rig.document.AddLine(1, 0, 0, 400, 200);
    rig.view.OnZoomAll();
    // The width gives (805 - 5) / 400 = 2 and the height (605 - 5) / 200 = 3, and the smaller one
    // wins. The drawing is then 400 of 600 usable pixels high; half of the spare 200 plus a border
    // of 3 makes the vertical offset 103.
    EXPECT_DOUBLE_EQ(rig.view.m_scale, 2.0);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetX, 2.0);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetY, 103.0);
    EXPECT_EQ(rig.frame.selectedLayers.back(), 0);
    // The drawing spans client x 2 to 802 and y 102 to 502.
    EXPECT_EQ(rig.view.WorldToScreen({0, 0}).x, 2);
    EXPECT_EQ(rig.view.WorldToScreen({400, 200}).x, 802);
    EXPECT_EQ(rig.view.WorldToScreen({400, 200}).y, 102);
    EXPECT_EQ(rig.view.WorldToScreen({0, 0}).y, 502);
}

TEST(ZoomAll, ALineAlongOneAxisIsFitByTheOtherRatio) {
    ViewRig rig(805, 605);
    // A width of zero gives no ratio, so the scale is 600 / 300 = 2. The line is centred: border
    // 2, plus half of the 800 usable pixels, less 50 * 2 for its own x.
    rig.document.AddLine(1, 50, 0, 50, 300);  // vertical: height decides
    rig.view.OnZoomAll();
    EXPECT_DOUBLE_EQ(rig.view.m_scale, 2.0);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetX, 2 + 400 - 100);
}

TEST(ZoomAll, DegenerateCasesReturnAtOnce) {
    {  // empty layer and a layer of construction lines only: reset
        ViewRig rig;
        rig.Viewport(7, 30, 40);
        rig.view.OnZoomAll();
        EXPECT_EQ(rig.view.m_scale, 1.0);
        EXPECT_EQ(rig.view.m_offsetX, 0.0);
        // Kind 2000 does not count towards the extents, so the layer is still treated as empty and
        // the viewport is reset.
        rig.document.AddLine(2000, 0, 0, 10, 10);
        rig.Viewport(7, 30, 40);
        rig.view.OnZoomAll();
        EXPECT_EQ(rig.view.m_scale, 1.0);
    }
    struct Case {
        const char* name;
        int w, h;
        double x2, y2;
    } cases[] = {{"one point", 805, 605, 10, 10},
                 {"window 5 px wide", 5, 605, 400, 200},
                 {"window 0 px high", 805, 0, 400, 200}};
    for (const Case& c : cases) {
        ViewRig rig(c.w, c.h);
        rig.document.AddLine(1, 10, 10, 400, 200);
        // The x2 of 10 marks the one-point case: the line stays, but the layer's box is
        // overwritten with one that has no size. In the 5 pixel window nothing is left after the 5
        // pixels of border.
        if (c.x2 == 10) *rig.document.DieBox(0) = doc::LayerExtents{10, 10, 10, 10};
        rig.Viewport(3, 11, 12);
        rig.view.m_showGrid = 1;
        rig.view.OnZoomAll();  // must return, and the grid must not hang either
        // Unlike an empty layer, these cases keep the viewport they had.
        EXPECT_EQ(rig.view.m_scale, 3.0) << c.name;
        EXPECT_EQ(rig.view.m_offsetX, 11.0) << c.name;
    }
}

TEST(ZoomAll, AFitAskedBeforeTheWindowHasASizeIsDoneWhenItGetsOne) {
    // A drawing opened from the command line is fitted before its window is laid out.
    ViewRig rig(0, 0);
    rig.document.AddLine(1, 0, 0, 400, 200);
    rig.view.OnZoomAll();
    EXPECT_EQ(rig.view.m_scale, 1.0);
    // Resize has to carry out the fit still owed. The values equal those of a direct fit of this
    // drawing in a window of this size.
    rig.view.Resize({805, 605});
    EXPECT_DOUBLE_EQ(rig.view.m_scale, 2.0);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetX, 2.0);
    EXPECT_DOUBLE_EQ(rig.view.m_offsetY, 103.0);
    // Once fitted, a resize leaves the user's viewport alone.
    rig.Viewport(7, 1, 2);
    rig.view.Resize({900, 700});
    EXPECT_EQ(rig.view.m_scale, 7.0);
}

TEST(ZoomAll, DimensionLabelsAndTurnedTextsStayInTheWindow) {
    // A glue flap's dimension along the drawing's left edge: its label is painted 22 pixels
    // left of the line and was cut by the window's edge ("25,00" read "5,00").
    ViewRig rig(805, 605);
    rig.document.AddLine(1, 0, 0, 400, 200);
    ASSERT_EQ(rig.document.AddDimension(20, 0, 0, 0, 25), 1);
    rig.view.OnZoomAll();
    RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.PaintDimension(canvas, 20, 0, 0, 0, 25, 0);
    const auto texts = canvas.OpsOf(OpType::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "25,00");
    // Escapement counts tenths of a degree, so 900 is a quarter turn.
    EXPECT_EQ(texts[0].font.escapement, 900);  // reads upwards, its cell to the right
    EXPECT_GE(texts[0].points[0].x, 0);
    EXPECT_LE(rig.view.WorldToScreen({400, 0}).x, 805);
    // Giving up 22 of the 800 pixels would leave 778 / 400 = 1.945, so 1.8 allows a little more
    // room but no wasteful fit.
    EXPECT_GT(rig.view.m_scale, 1.8);  // the fit gives up only the label's room

    // Where every label lies inside the boxes' fit already, the fit is the boxes' own.
    ViewRig inner(805, 605);
    inner.document.AddLine(1, 0, 0, 400, 200);
    ASSERT_EQ(inner.document.AddDimension(20, 100, 100, 300, 100), 1);
    inner.view.OnZoomAll();
    EXPECT_EQ(inner.view.m_scale, 2.0);
    EXPECT_EQ(inner.view.m_offsetX, 2.0);

    // A text turned by 90 degrees at the left edge reaches past the layer's boxes, which take
    // only two of its corners.
    ViewRig turned(805, 605);
    turned.document.AddLine(1, 0, 0, 400, 200);
    ASSERT_GE(turned.document.AddText(6, 0, 50, 90, 10, 1, 0, "TURNED TEXT"), 0);
    turned.document.RecalcLayerExtents();
    const doc::CNapis& t = *turned.document.GetText(0);
    const double reach = std::min({t.corner1.x, t.corner2.x, t.corner3.x, t.corner4.x});
    // Makes sure the text really sticks out to the left; otherwise a fit that ignores its corners
    // would pass too.
    ASSERT_LT(reach, -5);
    turned.view.OnZoomAll();
    const auto& v = turned.view;
    EXPECT_NEAR(reach * v.m_scale + v.m_offsetX, 2, 1e-9);  // the border, as for a line
    // The right end touches its border as well, so the span from the text to the line's end fills
    // the whole width.
    EXPECT_NEAR(400 * v.m_scale + v.m_offsetX, 802, 1e-9);
}

TEST(ZoomAll, WorkingLayerKeepsTheViewport) {
    // No fit takes place on the working layer, yet the frame is still told which layer is
    // selected.
    ViewRig rig;
    rig.Layer(1000);
    rig.Viewport(4, 5, 6);
    rig.view.OnZoomAll();
    EXPECT_EQ(rig.view.m_scale, 4.0);
    EXPECT_EQ(rig.frame.selectedLayers.back(), 1000);
}

TEST(ZoomSteps, InThenOutReturnsAndOutStopsAtTheFloor) {
    ViewRig rig(801, 601);
    rig.Viewport(2, 30, 40);
    // The drawing point under the middle stays in place.
    const doc::CPunkt mid = rig.view.ScreenToWorld(400, 601 - 300);
    rig.view.OnZoomIn();
    EXPECT_DOUBLE_EQ(rig.view.m_scale, 2.2);
    const doc::CPunkt after = rig.view.ScreenToWorld(400, 601 - 300);
    EXPECT_NEAR(after.x, mid.x, 1e-9);
    EXPECT_NEAR(after.y, mid.y, 1e-9);
    rig.view.OnZoomOut();
    EXPECT_NEAR(rig.view.m_scale, 2.0, 1e-12);
    EXPECT_NEAR(rig.view.m_offsetX, 30, 1e-9);
    EXPECT_NEAR(rig.view.m_offsetY, 40, 1e-9);

    rig.Viewport(0.00001, 0, 0);
    rig.view.OnZoomOut();
    EXPECT_EQ(rig.view.m_scale, 0.00001);
    EXPECT_NE(rig.view.m_offsetX, 0.0);  // moved as for 0.00001 / 1.1
}

// The first call stores the interrupted tool with its step and copies points 1 and 3 to 2 and 4.
// The second comes while tool 180 is already active and must not store 180 over the 10, or the way
// back to the user's tool would be lost. A pending pick is dropped by both.
TEST(ZoomWindow, SavesTheToolOnceAndDropsAPendingPick) {
    ViewRig rig;
    rig.view.m_tool = 10;
    rig.view.m_toolStep = 2;
    rig.view.m_toolPoints[1] = {1, 2};
    rig.view.m_toolPoints[3] = {3, 4};
    rig.view.m_lockX = 1;
    rig.view.m_snapPickCount = 1;
    rig.view.OnZoomWindow();
    EXPECT_EQ(rig.view.m_tool, 180);
    EXPECT_EQ(rig.view.m_savedTool, 10);
    EXPECT_EQ(rig.view.m_savedToolStep, 2);
    EXPECT_EQ(rig.view.m_toolPoints[2], doc::CPunkt(1, 2));
    EXPECT_EQ(rig.view.m_toolPoints[4], doc::CPunkt(3, 4));
    EXPECT_EQ(rig.view.m_lockX, 0);
    EXPECT_EQ(rig.view.m_snapPickCount, 0);
    rig.view.m_snapPickCount = 1;
    rig.view.OnZoomWindow();
    EXPECT_EQ(rig.view.m_savedTool, 10);
    EXPECT_EQ(rig.view.m_snapPickCount, 0);
}

TEST(DisplayToggles, BridgesGridAndLineWidth) {
    ViewRig rig;
    rig.view.OnViewBridges();
    rig.view.OnViewGrid();
    EXPECT_EQ(rig.view.m_showBridges, 1);
    EXPECT_EQ(rig.view.m_showGrid, 1);
    rig.view.OnCommand(view::cmd::Bridges.en);
    EXPECT_EQ(rig.view.m_showBridges, 0);
    // The width commands have consecutive ids, so LineWidth1 + 2 stands for width 3. The frame
    // must be told as well as the view.
    rig.view.OnCommand(view::cmd::LineWidth1 + 2);
    EXPECT_EQ(rig.view.m_lineWidth, 3);
    EXPECT_EQ(rig.frame.lineThickness, 3);
    for (int id = view::cmd::LineWidth1; id <= view::cmd::LineWidth7; ++id) {
        // A new object for each id, so that a check mark from one cannot be mistaken for the
        // answer to the next.
        platform::ui::CmdUI ui;
        ui.id = id;
        static_cast<platform::ui::CmdTarget&>(rig.view).OnUpdate(ui);
        EXPECT_EQ(ui.checked, id == view::cmd::LineWidth1 + 2);
    }
}

TEST(NewView, StartsWithTheToolTables) {
    ViewRig rig;
    EXPECT_EQ(rig.view.m_tool, 1);
    EXPECT_EQ(rig.view.m_lineKind, 1);
    EXPECT_EQ(rig.view.m_snapMode, 0);
    EXPECT_EQ(rig.view.m_scale, 1.0);
    // Each sum tests both tables for one tool: 146 is in neither, 147 in both. Tools 51 to 53
    // allow snapping but no axis lock, so one table cannot be filled from the other.
    EXPECT_EQ(rig.view.m_snapAllowed[146] + rig.view.m_axisLockAllowed[146], 0);
    EXPECT_EQ(rig.view.m_snapAllowed[147] + rig.view.m_axisLockAllowed[147], 2);
    for (int tool : {51, 52, 53}) {
        EXPECT_EQ(rig.view.m_snapAllowed[static_cast<std::size_t>(tool)], 1);
        EXPECT_EQ(rig.view.m_axisLockAllowed[static_cast<std::size_t>(tool)], 0);
    }
    EXPECT_EQ(rig.view.m_snapAllowed[3] + rig.view.m_snapAllowed[511], 0);
}

// ---------------------------------------------------------------- grid

namespace {

// Paints the grid and returns the lines of one kind, recognised by pen colour, which works as long
// as the kinds have different colours. It also leaves the grid switched on in the rig.
std::vector<platform::gfx::RecordedOp> GridLines(ViewRig& rig, int kind) {
    platform::gfx::RecordingCanvas canvas(rig.view.ClientSize());
    rig.view.m_showGrid = 1;
    rig.view.PaintGrid(canvas);
    std::vector<platform::gfx::RecordedOp> out;
    const platform::Color c = doc::GetLineKindColor(kind);
    for (const auto& op : canvas.OpsOf(OpType::LineTo))
        if (op.pen.color == c) out.push_back(op);
    return out;
}

}  // namespace

// The minor step is a power of ten that is 5 to 50 pixels wide, both ends included. At scale 5.0 a
// step of 10 gives 50 pixels and is kept, although a step of 1 would give 5; at 6.0 it would give
// 60, so the step drops to 1. Likewise 50 keeps 1 and 51 goes to 0.1.
TEST(Grid, StepSearchTable) {
    const struct {
        double scale, minor;
    } cases[] = {{0.5, 10},   {5.0, 10},   {0.4, 100}, {6.0, 1},
                 {600, 0.01}, {0.05, 100}, {50, 1},    {51, 0.1}};
    for (const auto& c : cases) {
        ViewRig rig(400, 300);
        rig.Viewport(c.scale);
        platform::gfx::RecordingCanvas canvas(rig.view.ClientSize());
        rig.view.PaintGrid(canvas);
        // Steps such as 0.01 have no exact binary value, so the tolerance is relative to the step.
        EXPECT_NEAR(rig.view.m_gridMinorStep, c.minor, c.minor * 1e-9) << c.scale;
        EXPECT_NEAR(rig.view.m_gridMajorStep, 10 * c.minor, c.minor * 1e-8) << c.scale;
    }
}

// With a scale of zero or NaN no step ever reaches the wanted width, so a search without a check
// beforehand could run forever. Painting has to return and draw nothing.
TEST(Grid, BrokenScalesLeaveTheGridOut) {
    for (double s : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        ViewRig rig(400, 300);
        rig.Viewport(s);
        platform::gfx::RecordingCanvas canvas(rig.view.ClientSize());
        rig.view.PaintGrid(canvas);
        EXPECT_TRUE(canvas.DrawOps().empty());
    }
}

TEST(Grid, LineKindsAxesAndFirstLine) {
    ViewRig rig(400, 300);
    rig.Viewport(1, 150, 100);  // left edge at x = -150 mm, bottom at y = -100 mm
    rig.document.m_nCurrentLayer = 0;
    const auto axis = GridLines(rig, 1000);
    // Asserted because both elements are indexed below. The vertical line comes first, then the
    // horizontal one.
    ASSERT_EQ(axis.size(), 2u);  // the y axis and the x axis
    EXPECT_EQ(axis[0].points[0].x, 150);
    EXPECT_EQ(axis[1].points[0].y, 300 - 100);
    EXPECT_EQ(axis[0].pen.style, platform::gfx::PenStyle::Dot);
    EXPECT_EQ(axis[0].pen.width, 1);
    const auto major = GridLines(rig, 1001);
    // Minor lines are also drawn where major lines and axes run. 400 pixels hold at most 41
    // positions ten apart, and without the four at x = -100, 0, 100 and 200 the count of 40 could
    // not be reached.
    const auto minor = GridLines(rig, 1002);
    // x at -100, 100, 200; y at 100 (y = -100 falls on row 300, outside the window).
    EXPECT_EQ(major.size(), 4u);
    // Minor lines every 10 px: 40 across, 29 down for the same reason.
    EXPECT_EQ(minor.size(), 40u + 29u);
    // The chosen line width must not reach the grid, whose pen stays one pixel wide.
    rig.view.m_lineWidth = 5;
    EXPECT_EQ(GridLines(rig, 1002)[0].pen.width, 1);

    // Left edge at -15 mm: the first minor line is at -10 mm.
    ViewRig edge(400, 300);
    edge.Viewport(1, 15, 0);
    const auto first = GridLines(edge, 1002);
    // The first line starts at a multiple of the step, not at the window's edge: -10 + 15 = 5
    // pixels.
    EXPECT_EQ(first[0].points[0].x, 5);
}

TEST(Grid, AxisAtARunningSumThatMissesZeroIsAMajorLine) {
    ViewRig rig(400, 300);
    // At 600 px/mm the steps are 0.01 and 0.1 mm; with the left edge at -0.35 mm the running x
    // reaches about 2.8e-17 instead of 0.
    rig.Viewport(600, 0.35 * 600, 10);
    // The y axis falls on pixel 0.35 * 600 = 210. A sum that is not exactly zero fails the test
    // for the axis, so the line there gets the major kind and no kind 1000 line may have that x.
    const auto axis = GridLines(rig, 1000);
    for (const auto& op : axis) EXPECT_NE(op.points[0].x, 210) << "y axis drawn as kind 1000";
}

// The comma is both the decimal mark and the separator between x and y, so "12,3456,-7,5000" is
// one pair. A tiny negative value keeps its minus even when its four decimals are all zero.
TEST(CursorPane, ShowsTheDrawingPositionWithDecimalCommas) {
    const struct {
        double x, y;
        const char* text;
    } cases[] = {{12.3456, -7.5, "12,3456,-7,5000"},
                 {0, 0, "0,0000,0,0000"},
                 {-1000000, -1000000, "-1000000,0000,-1000000,0000"},
                 {1e9, 1e9, "1000000000,0000,1000000000,0000"},
                 {0.00005, -0.00004, "0,0001,-0,0000"}};
    for (const auto& c : cases) EXPECT_EQ(view::CursorPaneText(c.x, c.y), c.text) << c.text;
}

TEST(CursorPane, FollowsTheMouseAndIsEmptyBeforeItMoves) {
    ViewRig rig(800, 500);
    rig.Viewport(2, 10, 20);
    platform::ui::CmdTarget& target = rig.view;
    platform::ui::CmdUI ui;
    ui.id = view::cmd::CursorPane;
    ASSERT_TRUE(target.OnUpdate(ui));
    EXPECT_TRUE(ui.enabled);
    // The "?" tells a text that was set to empty from one that was not set at all.
    EXPECT_EQ(ui.text.value_or("?"), "");

    platform::ui::MouseEvent move;
    move.pos = {34, 465};  // x (34 - 10) / 2, y (500 - 465 - 20) / 2
    rig.view.UserMouse(move);
    ASSERT_TRUE(target.OnUpdate(ui));
    EXPECT_EQ(ui.text.value_or(""), "12,0000,7,5000");
    // Left of and below the drawing's origin the values turn negative: (0 - 10) / 2 = -5 and (500
    // - 500 - 20) / 2 = -10.
    move.pos = {0, 500};
    rig.view.UserMouse(move);
    ASSERT_TRUE(target.OnUpdate(ui));
    EXPECT_EQ(ui.text.value_or(""), "-5,0000,-10,0000");
}
