/*
 * Checks what the drawing tools show while the mouse moves: the rubber band, the cursor text,
 * panning, zooming and the repainting of the scene. A table drives the bands: a row puts the view
 * into a tool and step, one move follows, and the lines and arcs that the view recorded are
 * compared in pixels with expected values in mm. The remaining cases call the preview primitives
 * directly, or send commands, clicks and moves in sequence. Some of these compare whole images of
 * the window, because a band wrongly left on screen shows only in the pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"
#include "tests/tools/ToolDriver.h"

using namespace toolstest;
namespace gfx = platform::gfx;

namespace {

// The order of the ends matters: (x1, y1) is where the band starts, and ExpectLines tells the two
// ends apart.
struct Seg {
    double x1, y1, x2, y2;  // mm
};
// The arc runs counter-clockwise from start to end, so a quarter from 0 to 90 and the other three
// quarters, 90 to 360, are different expectations.
struct Circ {
    double cx, cy, r, start, end;  // mm and degrees
};

// A rig whose rubber bands go to a recording canvas laid over the window's surface.
struct PreviewRig : ToolRig {
    gfx::RecordingCanvas canvas;
    // The base is built before the canvas member, so view already exists when its surface is
    // handed over. The tools get a pointer to the member, not a canvas of their own.
    explicit PreviewRig(int language = 0) : ToolRig(language), canvas(view.Surface()) {
        tools->SetWindowCanvas(&canvas);
    }
    // Order counts as well as content: line i is compared with want[i]. A wrong count leaves only
    // this helper, because ASSERT returns from the function it stands in; the calling test goes
    // on, so a table row still has its arcs checked.
    void ExpectLines(const std::vector<Seg>& want, const std::string& what) {
        const auto& got = view.m_previewLines;
        ASSERT_EQ(got.GetSize(), static_cast<int>(want.size())) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            const doc::CLinia& l = *got.GetAt(static_cast<int>(i));
            // Expected ends go through the rig's own conversion, so the comparison is exact in
            // pixels and follows the scale and offsets in force at the time of the call.
            const platform::IPoint a = Px(want[i].x1, want[i].y1), b = Px(want[i].x2, want[i].y2);
            EXPECT_EQ(l.kind, 16777215) << what;
            // The record holds the second end first.
            EXPECT_EQ(l.x1, b.x) << what << " line " << i;
            EXPECT_EQ(l.y1, b.y) << what << " line " << i;
            EXPECT_EQ(l.x2, a.x) << what << " line " << i;
            EXPECT_EQ(l.y2, a.y) << what << " line " << i;
        }
    }
    void ExpectArcs(const std::vector<Circ>& want, const std::string& what) {
        const auto& got = view.m_previewArcs;
        ASSERT_EQ(got.GetSize(), static_cast<int>(want.size())) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            const doc::CLuk& a = *got.GetAt(static_cast<int>(i));
            const platform::IPoint c = Px(want[i].cx, want[i].cy);
            EXPECT_EQ(a.cx, c.x) << what;
            EXPECT_EQ(a.cy, c.y) << what;
            // The factor 4 is the rig's starting scale in pixels per mm, so a radius of 10 mm is
            // recorded as 40. Unlike the centre, it does not follow a changed m_scale.
            EXPECT_NEAR(a.radius, want[i].r * 4, 1e-9) << what;
            EXPECT_NEAR(a.startAngle, want[i].start, 1e-6) << what;
            EXPECT_NEAR(a.endAngle, want[i].end, 1e-6) << what;
        }
    }
};

// One case of the table. Empty lines and arcs are a real expectation: the move must record no band
// at all.
struct Row {
    const char* name;
    std::function<void(PreviewRig&)> setup;  // tool state before the move
    double x, y;                             // the cursor
    std::vector<Seg> lines;
    std::vector<Circ> arcs;
};

// Puts the view in the middle of a tool by writing its fields, without the clicks that would lead
// there. Points left out become the origin, which suits steps that have not picked any yet.
void State(PreviewRig& r, int tool, int step, doc::CPunkt a = {0, 0}, doc::CPunkt b = {0, 0}) {
    r.view.m_tool = tool;
    r.view.m_toolStep = step;
    r.tools->Last() = a;
    r.tools->Second() = b;
}

}  // namespace

TEST(Previews, TheRubberBandOfEveryToolAndStep) {
    // How far a construction line reaches past its points, in mm. At 4 pixels per mm, 600000 mm is
    // 2400000 pixels and fits a 32-bit int; a reach of a thousand million mm would not.
    constexpr double F = 1000000.0;
    const Row rows[] = {
        {"polyline step 0", [](PreviewRig& r) { State(r, 10, 0); }, 10, 5, {}, {}},
        {"polyline step 1",
         [](PreviewRig& r) {
             State(r, 10, 1, {2, 3});
         },
         10,
         5,
         {{2, 3, 10, 5}},
         {}},
        {"fixed segment",
         [](PreviewRig& r) {
             // The segment's ends are offsets from the cursor: (-10, 0) and (10, 0) with the
             // cursor at (5, 5) give (-5, 5) and (15, 5).
             State(r, 12, 0);
             r.view.m_segmentStart = {-10, 0};
             r.view.m_segmentEnd = {10, 0};
         },
         5,
         5,
         {{-5, 5, 15, 5}},
         {}},
        {"perpendicular at the nearest point",
         [](PreviewRig& r) {
             // The cursor at (30, 1) drops to the foot (30, 0) on the line. The preset segment
             // gives only its length, 20, and the band rises to (30, 20), on the cursor's side.
             State(r, 15, 0);
             r.document.AddLine(1, 100, 0, 0, 0);
             r.view.m_snapMode = 6;
             r.view.m_segmentStart = {0, 0};
             r.view.m_segmentEnd = {20, 0};
         },
         30,
         1,
         {{30, 0, 30, 20}},
         {}},
        {"perpendicular with the grid snap: none",
         [](PreviewRig& r) {
             State(r, 15, 0);
             r.document.AddLine(1, 0, 0, 100, 0);
             r.view.m_snapMode = 14;
         },
         30,
         1,
         {},
         {}},
        {"perpendicular on an arc, outwards",
         [](PreviewRig& r) {
             // The snap takes the arc's middle, at 90 degrees, which is (0, 10). The cursor at (1,
             // 9) lies just inside the circle, about 9.06 from the centre, yet the band still goes
             // outwards by 5 to (0, 15).
             State(r, 15, 0);
             r.document.AddArc(1, 0, 0, 10, 0, 180);
             r.view.m_snapMode = 4;
             r.view.m_segmentStart = {0, 0};
             r.view.m_segmentEnd = {5, 0};
         },
         1,
         9,
         {{0, 10, 0, 15}},
         {}},
        {"construction line",
         [](PreviewRig& r) {
             // From (0, 0) to (3, 4) the distance is 5, so the direction is (0.6, 0.8). The line
             // is extended by F beyond both points, hence the extra 3 and 4 at the far end.
             State(r, 16, 1, {0, 0});
         },
         3,
         4,
         {{-0.6 * F, -0.8 * F, 3 + 0.6 * F, 4 + 0.8 * F}},
         {}},
        {"rectangle step 0", [](PreviewRig& r) { State(r, 20, 0); }, 3, 4, {}, {}},
        {"rectangle step 1",
         [](PreviewRig& r) {
             // The sides go round from the picked corner, along x first, each starting where the
             // one before ended. ExpectLines would reject another order.
             State(r, 20, 1, {1, 1});
         },
         3,
         4,
         {{1, 1, 3, 1}, {3, 1, 3, 4}, {3, 4, 1, 4}, {1, 4, 1, 1}},
         {}},
        {"zoom window step 1",
         [](PreviewRig& r) {
             State(r, 180, 1, {1, 1});
         },
         3,
         4,
         {{1, 1, 3, 1}, {3, 1, 3, 4}, {3, 4, 1, 4}, {1, 4, 1, 1}},
         {}},
        {"rectangle by dimensions",
         [](PreviewRig& r) {
             // The cursor is a corner and the signs of the sizes choose the side: a width of -10
             // puts the rectangle to its left.
             State(r, 21, 0);
             r.view.m_rectWidth = -10;
             r.view.m_rectHeight = 5;
         },
         0,
         0,
         {{0, 0, -10, 0}, {-10, 0, -10, 5}, {-10, 5, 0, 5}, {0, 5, 0, 0}},
         {}},
        {"arc step 1",
         [](PreviewRig& r) {
             State(r, 40, 1, {10, 0});
         },
         0,
         10,
         {{10, 0, 0, 10}},
         {}},
        {"arc step 2",
         [](PreviewRig& r) {
             // Three points fix the circle: (10, 0), (0, 10) and the cursor at (-10, 0) give
             // centre (0, 0), radius 10 and a half turn from 0 to 180.
             State(r, 40, 2, {10, 0}, {0, 10});
         },
         -10,
         0,
         {},
         {{0, 0, 10, 0, 180}}},
        {"arc step 2, clockwise way",
         [](PreviewRig& r) {
             // The same three points picked the other way round. Since a record runs
             // counter-clockwise, the ends are swapped and the result is again 0 to 180.
             State(r, 40, 2, {-10, 0}, {0, 10});
         },
         10,
         0,
         {},
         {{0, 0, 10, 0, 180}}},
        {"arc step 2 on the first point: none",
         [](PreviewRig& r) {
             // The third point falls on the first, so no single circle is determined and nothing
             // may be recorded.
             State(r, 40, 2, {10, 0}, {0, 10});
         },
         10,
         0,
         {},
         {}},
        {"arc step 2, collinear: none",
         [](PreviewRig& r) {
             State(r, 40, 2, {0, 0}, {5, 5});
         },
         10,
         10,
         {},
         {}},
        {"arc with direction",
         [](PreviewRig& r) {
             // Here the first point is the centre and the second gives the radius, 10, and the
             // start angle, 0. The cursor gives only the end angle: at (0, 5) that is 90, although
             // it is 5 from the centre.
             State(r, 41, 2, {0, 0}, {10, 0});
         },
         0,
         5,
         {},
         {{0, 0, 10, 0, 90}}},
        {"arc with direction, clockwise",
         [](PreviewRig& r) {
             State(r, 41, 2, {0, 0}, {10, 0});
             r.view.m_arcDirection = 1;
         },
         0,
         5,
         {},
         {{0, 0, 10, 90, 360}}},  // the record folds an end of 0 to 360
        {"circle step 1",
         [](PreviewRig& r) {
             // The radius is the distance from the centre to the cursor: 3 across and 4 up make 5.
             State(r, 30, 1, {1, 1});
         },
         4,
         5,
         {},
         {{1, 1, 5, 0, 360}}},
        {"circle by radius",
         [](PreviewRig& r) { State(r, 31, 0); },
         4,
         5,
         {},
         {{4, 5, 10, 0, 360}}},
        {"copy/move: the buffer at the cursor",
         [](PreviewRig& r) {
             // Buffer coordinates are relative to the cursor, so (0, 0)-(10, 0) moves to (20,
             // 20)-(30, 20) and the arc's centre (5, 5) to (25, 25).
             State(r, 140, 1);
             r.view.m_bufLines.Add(std::make_unique<doc::CLinia>(1, 0, 0, 10, 0));
             r.view.m_bufArcs.Add(std::make_unique<doc::CLuk>(1, 5, 5, 2, 0, 90));
         },
         20,
         20,
         {{20, 20, 30, 20}},
         {{25, 25, 2, 0, 90}}},
        {"copy/move on layer 5: a placement's block turned",
         [](PreviewRig& r) {
             r.Layer(5);
             State(r, 140, 1);
             const int block = r.document.AddBlock();
             r.document.GetBlock(block)->AddLine(1, 0, 0, 10, 0);
             // The block is turned first and shifted afterwards: (10, 0) becomes (0, 10), then the
             // placement's (1, 2) and the cursor's (20, 20) bring it to (21, 32).
             r.view.m_bufPlacements.Add(std::make_unique<doc::CSamplePlacement>(block, 1, 2, 90));
         },
         20,
         20,
         {{21, 22, 21, 32}},
         {}},
        {"mirror about the Y axis across the window",
         [](PreviewRig& r) { State(r, 143, 0); },
         12,
         3,
         {{12, -100, 12, 100}},
         {}},
        {"mirror about the X axis",
         [](PreviewRig& r) {
             // The ends are the window's edges in mm, 250 across here and 200 up in the row
             // before. These numbers therefore depend on the rig's window size, offsets and scale.
             State(r, 143, 0);
             r.view.m_mirrorMode = 1;
         },
         12,
         3,
         {{-100, 3, 150, 3}},
         {}},
        {"mirror about a line: none",
         [](PreviewRig& r) {
             State(r, 143, 0);
             r.view.m_mirrorMode = 2;
         },
         12,
         3,
         {},
         {}},
        {"stretch corner",
         [](PreviewRig& r) {
             // The two lines that end at the picked corner (10, 0) each give a band from the
             // cursor to their other end. The third line does not touch the corner and must add
             // nothing.
             State(r, 147, 1, {10, 0});
             r.document.AddLine(1, 0, 0, 10, 0);
             r.document.AddLine(1, 10, 0, 10, 10);
             r.document.AddLine(1, 50, 50, 60, 60);
         },
         12,
         2,
         {{12, 2, 0, 0}, {12, 2, 10, 10}},
         {}},
        {"zero point", [](PreviewRig& r) { State(r, 148, 0); }, 5, 6, {{0, 0, 5, 6}}, {}},
        {"dimension step 1",
         [](PreviewRig& r) {
             State(r, 170, 1, {1, 1});
         },
         5,
         6,
         {{1, 1, 5, 6}},
         {}},
        {"horizontal dimension step 1",
         [](PreviewRig& r) {
             State(r, 172, 1, {1, 1});
         },
         5,
         6,
         {{1, 6, 5, 6}},
         {}},
        {"horizontal dimension step 2",
         [](PreviewRig& r) {
             // With both points picked, x runs from the first point's 1 to the second's 3, and the
             // cursor supplies only the height, 6.
             State(r, 172, 2, {1, 1}, {3, 2});
         },
         5,
         6,
         {{1, 6, 3, 6}},
         {}},
        {"horizontal dimension step 3",
         [](PreviewRig& r) {
             // The height is now fixed by the second point, y = 2, and the cursor supplies only
             // the x where the line ends.
             State(r, 172, 3, {1, 1}, {3, 2});
         },
         5,
         6,
         {{1, 2, 5, 2}},
         {}},
        {"vertical dimension step 1",
         [](PreviewRig& r) {
             State(r, 173, 1, {1, 1});
         },
         5,
         6,
         {{5, 1, 5, 6}},
         {}},
        {"vertical dimension step 2",
         [](PreviewRig& r) {
             State(r, 173, 2, {1, 1}, {3, 2});
         },
         5,
         6,
         {{5, 1, 5, 2}},
         {}},
        {"vertical dimension step 3",
         [](PreviewRig& r) {
             State(r, 173, 3, {1, 1}, {3, 2});
         },
         5,
         6,
         {{3, 2, 3, 6}},
         {}},
        {"select tool: none", [](PreviewRig& r) { State(r, 1, 0); }, 5, 6, {}, {}},
    };
    // A new rig for each row keeps tool state, drawing and buffers from leaking into the next one.
    for (const Row& row : rows) {
        PreviewRig rig;
        row.setup(rig);
        rig.Move(row.x, row.y);
        rig.ExpectLines(row.lines, row.name);
        rig.ExpectArcs(row.arcs, row.name);
        // Painted in the description kind straight onto the window's surface.
        if (!row.lines.empty() || !row.arcs.empty()) {
            // This shows only that something was drawn; where it lies is covered by the recorded
            // lines and arcs.
            EXPECT_FALSE(rig.canvas.DrawOps().empty()) << row.name;
        }
    }
}

// The snap to the middle of the line from 0 to 100 moves the cursor from (30, 1) to (50, 0). The
// tools must remember the snapped place, in pixels, not the raw one.
TEST(Previews, PerpendicularMovesTheCursorToTheFoot) {
    PreviewRig rig;
    rig.document.AddLine(1, 0, 0, 100, 0);
    State(rig, 15, 0);
    rig.view.m_snapMode = 4;  // middle
    rig.Move(30, 1);
    EXPECT_EQ(rig.tools->m_lastMouse, rig.Px(50, 0));
}

TEST(Previews, Primitives) {
    PreviewRig rig;
    tools::CDrawingTools& t = *rig.tools;
    // A line whose ends fall on one pixel is still recorded.
    t.PreviewLine(rig.canvas, 1, 1, 1.1, 1.1);
    EXPECT_EQ(rig.view.m_previewLines.GetSize(), 1);
    // The frame of a quarter turn spans the corner and the corner + (-h, w).
    rig.view.m_previewLines.RemoveAll();
    t.PreviewFrame(rig.canvas, 0, 0, 10, 4, 90);
    // The frame records the two short sides first and then the two long ones, unlike the rectangle
    // tool, which walks round the corners.
    rig.ExpectLines({{0, 0, -4, 0}, {0, 10, -4, 10}, {0, 0, 0, 10}, {-4, 0, -4, 10}}, "frame");
    // Window-font texts: low bits 01 centre, 3 keeps the alignment in force.
    rig.canvas.Clear();
    t.PreviewText(rig.canvas, 1, 2, 0, 5, 0, 9, "Box");
    auto aligns = rig.canvas.OpsOf(gfx::OpType::SetTextAlign);
    ASSERT_EQ(aligns.size(), 1u);
    EXPECT_EQ(aligns[0].flags, gfx::align::Center | gfx::align::Baseline);
    const auto texts = rig.canvas.OpsOf(gfx::OpType::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].points[0], rig.Px(1, 2));
    // The cast cuts off the fraction: 5 * 1.569777 * 4 is about 31.4, so the font is 31 high. The
    // record checked below keeps the plain height, 5 mm * 4 = 20.
    EXPECT_EQ(texts[0].font.height, static_cast<int>(5 * 1.569777 * 4));
    EXPECT_EQ(texts[0].font.face, "Arial CE");
    rig.canvas.Clear();
    t.PreviewText(rig.canvas, 1, 2, 0, 5, 0, 3, "Box");
    EXPECT_TRUE(rig.canvas.OpsOf(gfx::OpType::SetTextAlign).empty());
    // Clearing the canvas drops its operations but not the view's records, so both texts are still
    // there and the first is at index 0.
    ASSERT_EQ(rig.view.m_previewTexts.GetSize(), 2);
    const doc::CNapis& rec = *rig.view.m_previewTexts.GetAt(0);
    EXPECT_EQ(rec.kind, 16777215);
    EXPECT_EQ(rec.height, 20);
    // A single-stroke text at 90 degrees runs upwards from its origin.
    rig.frame.glyphs['A'] = {doc::CPathSegment(0, 0, 0, 1, 0, 0)};  // base stroke (0,0)-(1,0)
    // At height 2 the unit stroke becomes 2 mm long and the advance 1 mm, so the second letter
    // starts at (10, 11) and overlaps the first.
    rig.frame.advances['A'] = 0.5;
    rig.view.m_previewLines.RemoveAll();
    t.PreviewText(rig.canvas, 10, 10, 90, 2, 1, 0, "AA");
    rig.ExpectLines({{10, 10, 10, 12}, {10, 11, 10, 13}}, "stroke text");
    // The picked-point cross: 12 pixels across at the scale in force.
    rig.view.m_scale = 2;
    t.MarkPickedPoint(10, 10);
    ASSERT_EQ(rig.document.m_aMarkerLines.GetSize(), 2);
    const doc::CLinia& m = *rig.document.m_aMarkerLines.GetAt(0);
    // At scale 2, 12 pixels are 6 mm, so the arms reach 3 mm either way: 10 - 3 = 7 and 10 + 3 =
    // 13. Marker lines are kept in drawing units, not in pixels like the bands.
    EXPECT_EQ(std::make_tuple(m.kind, m.x1, m.y1, m.x2, m.y2),
              std::make_tuple(999989, 7.0, 7.0, 13.0, 13.0));
    const doc::CLinia& n = *rig.document.m_aMarkerLines.GetAt(1);
    EXPECT_EQ(std::make_tuple(n.x1, n.y1, n.x2, n.y2), std::make_tuple(7.0, 13.0, 13.0, 7.0));
    rig.Move(0, 0);  // the next move takes the markers away
    EXPECT_EQ(rig.document.m_aMarkerLines.GetSize(), 0);
}

TEST(MouseMove, StatusTextSnapsAndDrags) {
    PreviewRig rig;
    rig.Move(12.5, -3);
    // Four decimals with a decimal comma, and a comma between the coordinates as well, so the text
    // holds three commas.
    EXPECT_EQ(rig.view.m_cursorText, "12,5000,-3,0000");
    platform::ui::CmdUI pane;
    pane.id = 61446;
    static_cast<platform::ui::CmdTarget&>(rig.view).OnUpdate(pane);
    EXPECT_EQ(pane.text.value_or(""), "12,5000,-3,0000");
    // Snapping with nothing in reach: the sentinel and no rubber band.
    rig.Command(32803);
    // The click gives the polyline a first point. Without it the missing band checked below would
    // prove nothing, as step 0 draws none anyway.
    rig.Click(0, 0);
    rig.Command(32831);
    rig.Move(40, 40);
    EXPECT_EQ(rig.view.m_cursorText, "1000000000,0000,1000000000,0000");
    EXPECT_EQ(rig.view.m_previewLines.GetSize(), 0);
    // Shift or Ctrl held: the raw point.
    rig.Move(40, 40, kShift);
    EXPECT_EQ(rig.view.m_cursorText, "40,0000,40,0000");
    // The intersection snap never snaps a move.
    rig.Command(32879);
    rig.Move(40, 40);
    EXPECT_EQ(rig.view.m_cursorText, "40,0000,40,0000");
    // The X lock keeps the base point's y in a tool that allows it.
    rig.Command(32842);
    rig.Command(32836);
    rig.Move(40, 40);
    // The base point is the click at (0, 0), so x follows the cursor to 40 while y stays 0.
    EXPECT_EQ(rig.view.m_cursorText, "40,0000,0,0000");
}

TEST(MouseMove, DragPansAndShiftDragZoomsOneStepPerMessage) {
    PreviewRig rig;
    rig.MovePixel({500, 500});
    rig.Press(25, -25);  // the select tool captures
    rig.MovePixel({510, 520});
    // The drawing follows the pointer by (10, 20) pixels. Window y grows downwards and the offset
    // upwards, so 20 pixels down lower m_offsetY from 400 to 380.
    EXPECT_EQ(rig.view.m_offsetX, 410);
    EXPECT_EQ(rig.view.m_offsetY, 380);
    const double scale = rig.view.m_scale;
    rig.MovePixel({510, 400}, kShift);  // up: one zoom step, however far
    EXPECT_DOUBLE_EQ(rig.view.m_scale, scale * 1.1);
    rig.MovePixel({600, 400}, kShift);  // sideways: nothing
    EXPECT_DOUBLE_EQ(rig.view.m_scale, scale * 1.1);
    rig.MovePixel({600, 450}, kShift);  // down: one step out
    EXPECT_DOUBLE_EQ(rig.view.m_scale, scale);
    rig.Release(0, 0);
    // With the button released the pan must be over, so a further move may not change the offset.
    const double ox = rig.view.m_offsetX;
    rig.MovePixel({700, 700});
    EXPECT_EQ(rig.view.m_offsetX, ox);
}

TEST(MouseMove, AnUnchangedSceneIsNotPaintedAgain) {
    PreviewRig rig;
    for (int i = 0; i < 50; ++i) rig.document.AddLine(1, i, 0, i, 50);
    rig.Command(32803);
    rig.Click(0, 0);
    // Read after the click, so that only the painting caused by the moves is counted.
    const unsigned painted = rig.view.m_sceneRevision;
    rig.Move(10, 10);
    rig.Move(11, 12);
    rig.Move(12, 14);
    EXPECT_EQ(rig.view.m_sceneRevision, painted);
    // A change of the viewport or the drawing paints it again.
    rig.view.m_offsetX += 5;
    rig.Move(12, 14);
    // The offset was written straight into the field, so the move itself has to notice the new
    // viewport, and it may paint the scene just once for it.
    EXPECT_EQ(rig.view.m_sceneRevision, painted + 1);
    rig.Click(20, 20);
    EXPECT_GT(rig.view.m_sceneRevision, painted + 1);
}

TEST(MouseMove, TheOldBandLeavesNoTrace) {
    // Moves restore only what the last band covered; the window must then hold exactly the
    // scene and the new band, as a full repaint would.
    ToolRig rig;
    // The lines fan out through the origin, so a band crosses many of them and a badly restored
    // patch would show as a gap or a leftover.
    for (int i = 0; i < 20; ++i) rig.document.AddLine(1, -90 + 9 * i, -80, 90 - 9 * i, 80);
    rig.document.AddArc(2, 0, 0, 30, 0, 360);
    rig.Command(32811);  // circle: an arc band
    rig.Click(5, 5);
    rig.Move(40, 10);
    rig.Move(-20, -30);
    rig.Move(10, 60);
    const platform::gfx::Image moved = rig.view.Surface().ToImage();
    ++rig.view.m_sceneRevision;  // the kept scene is out of date: everything is painted again
    // The same cursor place gives the same band, so the two images can differ only in how the
    // scene beneath it was restored.
    rig.Move(10, 60);
    EXPECT_TRUE(moved == rig.view.Surface().ToImage());
}

TEST(MouseMove, ARightClickOrAnActivationTakesTheBandOffTheWindowAtOnce) {
    // The band of a step that ends without a move must go with the step: a right click that
    // ends the step, and the activation and deactivation of the view (a tab switch), which
    // forget the band, so that no later move could wipe it.
    const std::function<void(ToolRig&)> ends[] = {
        [](ToolRig& rig) { rig.Right(); },
        [](ToolRig& rig) { rig.view.OnActivateView(false, nullptr, &rig.view); },
    };
    for (const auto& end : ends) {
        ToolRig rig;
        rig.document.AddLine(1, -50, -20, 50, 20);
        rig.Command(32803);  // polyline
        rig.Click(5, 5);
        // Taken after the click and before a move, so it shows the scene without a band, which is
        // the state that both endings must bring back.
        const platform::gfx::Image clean = rig.view.Surface().ToImage();
        rig.Move(40, 30);
        // Without this check the last comparison would also pass if no band had ever been painted.
        ASSERT_FALSE(clean == rig.view.Surface().ToImage());  // the band is drawn
        end(rig);
        EXPECT_TRUE(clean == rig.view.Surface().ToImage());
    }
}
