/*
 * Runs the drawing tools as a user would, with commands, clicks and scripted dialog answers, and
 * compares the resulting lines, arcs and undo steps with expected tables. A table row is played on
 * a fresh ToolRig: optional setup shapes go straight into the document, a snapshot is taken, the
 * script runs, and undoing the pushed steps has to bring the snapshot back. Dialog answers are
 * registered before the click or command that opens the dialog, since the handlers run while that
 * call is in progress. Further tests cover refused shapes, bridges copied onto a parallel, and the
 * dialog that returns after each typed polyline point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/tools/ToolDriver.h"

using namespace toolstest;
using platform::testing::DialogDriver;

namespace {

// The rows describe the whole layer, shapes from the setup included, whereas the steps count only
// what the tool pushed. The typed parallel case therefore expects three lines but two steps: its
// first line came from the setup.
struct Expected {
    std::vector<LineRow> lines;
    std::vector<ArcRow> arcs;
    int steps;  // undo steps pushed
};

// Rows are matched by index, so the order in which a tool adds its shapes is part of the
// expectation. The counts are asserted first because the loops dereference by index; a failed
// assertion leaves only this helper, and the calling test goes on.
void ExpectDrawing(const doc::CVeltranoDoc& d, const Expected& e, const std::string& what) {
    ASSERT_EQ(d.GetLineCount(), static_cast<int>(e.lines.size())) << what;
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        const doc::CLinia& l = *d.GetLine(static_cast<int>(i));
        const auto& [kind, x1, y1, x2, y2] = e.lines[i];
        EXPECT_EQ(l.kind, kind) << what << " line " << i;
        EXPECT_NEAR(l.x1, x1, 1e-4) << what << " line " << i;
        EXPECT_NEAR(l.y1, y1, 1e-4) << what << " line " << i;
        EXPECT_NEAR(l.x2, x2, 1e-4) << what << " line " << i;
        EXPECT_NEAR(l.y2, y2, 1e-4) << what << " line " << i;
    }
    ASSERT_EQ(d.GetArcCount(), static_cast<int>(e.arcs.size())) << what;
    for (std::size_t i = 0; i < e.arcs.size(); ++i) {
        const doc::CLuk& a = *d.GetArc(static_cast<int>(i));
        // Angles are in degrees, and a full circle is expected as 0 to 360.
        const auto& [kind, cx, cy, r, s, en] = e.arcs[i];
        EXPECT_EQ(a.kind, kind) << what;
        EXPECT_NEAR(a.cx, cx, 1e-4) << what;
        EXPECT_NEAR(a.cy, cy, 1e-4) << what;
        EXPECT_NEAR(a.radius, r, 1e-4) << what;
        EXPECT_NEAR(a.startAngle, s, 1e-4) << what;
        EXPECT_NEAR(a.endAngle, en, 1e-4) << what;
    }
}

// The segment dialog answered with a length, an anchor and the construction switch.
std::function<void(DialogDriver&)> Segment(const char* length, int anchorId, int construction) {
    // The capture copies the pointer and not the text, so the length has to outlive the returned
    // function; the callers pass string literals. Control 1 is clicked last because it closes the
    // dialog with OK, after which nothing more could be entered.
    return [=](DialogDriver& d) {
        d.SetText(1094, length);
        d.Click(anchorId);
        d.Check(1606, construction);
        d.Click(1);
    };
}

// The setup is the last member and has a default, so rows that start from an empty layer can leave
// it out.
struct Case {
    const char* name;
    std::function<void(ToolRig&)> script;
    Expected expected;
    std::function<void(ToolRig&)> setup = {};
};

}  // namespace

TEST(DrawingTools, ScriptedDrawingsAndOneUndoEach) {
    // Reach of a construction line beyond the points that define it. A vertical one through (5, 7)
    // runs from y = 7 - F to y = 7 + F.
    constexpr double F = 1000000.0;
    const Case cases[] = {
        {"polyline of four clicks, one on the same point",
         [](ToolRig& r) {
             // Each click after the first adds a segment from the last accepted point and pushes
             // its own step, so four distinct points give three segments and three steps.
             r.Command(32803);
             r.Click(0, 0);
             r.Click(10, 0);
             r.Click(10, 0);  // same point: nothing, step stays
             r.Click(10, 5);
             r.Click(0, 5);
         },
         {{{1, 0, 0, 10, 0}, {1, 10, 0, 10, 5}, {1, 10, 5, 0, 5}}, {}, 3}},
        {"horizontal segment, anchor middle",
         [](ToolRig& r) {
             // With the middle anchor, half of the 100 lies on each side of the click: 10 - 50 =
             // -40 and 10 + 50 = 60, both at y = 20.
             r.host.OnceDialog(420, Segment("100", 1201, 0));
             r.Command(32880);
             r.Click(10, 20);
         },
         {{{1, -40, 20, 60, 20}}, {}, 1}},
        {"vertical construction segment",
         [](ToolRig& r) {
             // The construction switch overrides the typed 40: the result has the construction
             // kind and the full reach both ways.
             r.host.OnceDialog(420, Segment("40", 1096, 1));
             r.Command(32881);
             r.Click(5, 7);
         },
         {{{2000, 5, 7 - F, 5, 7 + F}}, {}, 1}},
        {"vertical segment, anchor top",
         [](ToolRig& r) {
             // The click is the top end, so the segment hangs down from it: 7 - 40 = -33.
             r.host.OnceDialog(420, Segment("40", 1096, 0));
             r.Command(32881);
             r.Click(5, 7);
         },
         {{{1, 5, -33, 5, 7}}, {}, 1}},
        {"diagonal segment of 50 at 30 degrees",
         [](ToolRig& r) {
             // The end point is 50 * cos 30 = 43.301 and 50 * sin 30 = 25.
             r.host.OnceDialog(651, [](DialogDriver& d) {
                 d.SetText(1094, "50");
                 d.SetText(1095, "30");
                 d.Click(1);
             });
             r.Command(32963);
             r.Click(0, 0);
         },
         {{{1, 0, 0, 50 * std::sqrt(3.0) / 2, 25}}, {}, 1}},
        {"construction line through two points",
         [](ToolRig& r) {
             // The direction is (3, 4) / 5 = (0.6, 0.8), and the line goes on by F along it past
             // each clicked point.
             r.Command(32952);
             r.Click(0, 0);
             r.Click(3, 4);
         },
         {{{2000, -0.6 * F, -0.8 * F, 3 + 0.6 * F, 4 + 0.8 * F}}, {}, 1}},
        {"construction line with both clicks on one point adds nothing",
         [](ToolRig& r) {
             // Two equal points give no direction, so neither a line nor an undo step may appear.
             r.Command(32952);
             r.Click(2, 2);
             r.Click(2, 2);
         },
         {{}, {}, 0}},
        {"rectangle by two corners",
         [](ToolRig& r) {
             // The sides run round from the first click through (100, 0), each starting where the
             // one before ended, and all four share a single step.
             r.Command(32809);
             r.Click(0, 0);
             r.Click(100, 50);
         },
         {{{1, 0, 0, 100, 0}, {1, 100, 0, 100, 50}, {1, 100, 50, 0, 50}, {1, 0, 50, 0, 0}}, {}, 1}},
        {"rectangle with equal x: two sides, one step",
         [](ToolRig& r) {
             // The two sides along x would have no length and are left out. The remaining two lie
             // on top of each other in opposite directions.
             r.Command(32809);
             r.Click(10, 0);
             r.Click(10, 20);
         },
         {{{1, 10, 0, 10, 20}, {1, 10, 20, 10, 0}}, {}, 1}},
        {"rectangle by dimensions, top-right anchor",
         [](ToolRig& r) {
             // The click is the top-right corner, so the sides go left to -100 and down to -50.
             r.host.OnceDialog(258, [](DialogDriver& d) {
                 d.SetText(1094, "100");
                 d.SetText(1095, "50");
                 d.Click(1096);
                 d.Click(1);
             });
             r.Command(32835);
             r.Click(0, 0);
         },
         {{{1, 0, 0, -100, 0}, {1, -100, 0, -100, -50}, {1, -100, -50, 0, -50}, {1, 0, -50, 0, 0}},
          {},
          1}},
        {"circle by centre and point, kind from the line-kind command",
         [](ToolRig& r) {
             // The kind set by this command has to survive the choice of the circle tool: the
             // circle is expected with kind 2. Its radius is the distance from (10, 10) to (13,
             // 14), which is 5.
             r.Command(32821);  // crease
             r.Command(32811);
             r.Click(10, 10);
             r.Click(13, 14);
         },
         {{}, {{2, 10, 10, 5, 0, 360}}, 1}},
        {"circle of typed radius 15 (diameter 30)",
         [](ToolRig& r) {
             // Field 1095 takes the diameter, so 30 gives a radius of 15. The view keeps the
             // halved value, checked below.
             r.host.OnceDialog(249, [](DialogDriver& d) {
                 d.SetText(1095, "30");
                 d.Click(1);
             });
             r.Command(32815);
             r.Click(20, 20);
             EXPECT_EQ(r.view.m_circleRadius, 15);
         },
         {{}, {{1, 20, 20, 15, 0, 360}}, 1}},
        {"arc through three points",
         [](ToolRig& r) {
             // The points lie on a circle of radius 10 about the origin at 0, 90 and 180 degrees,
             // and the middle click decides which half is drawn.
             r.Command(32808);
             r.Click(10, 0);
             r.Click(0, 10);
             r.Click(-10, 0);
         },
         {{}, {{1, 0, 0, 10, 0, 180}}, 1}},
        {"arc through three collinear points: nothing",
         [](ToolRig& r) {
             // No circle passes through three points of one line. The step has to fall back to 0
             // so that the next click starts a new arc.
             r.Command(32808);
             r.Click(0, 0);
             r.Click(5, 5);
             r.Click(10, 10);
             EXPECT_EQ(r.view.m_toolStep, 0);
         },
         {{}, {}, 0}},
        {"arc with direction, anticlockwise",
         [](ToolRig& r) {
             // Centre first, then the start, which also fixes the radius at 10. The third click
             // gives only an angle: (0, 5) lies at 90 degrees, and its distance of 5 is not used.
             r.Command(32813);
             r.Click(0, 0);
             r.Click(10, 0);
             r.Click(0, 5);
         },
         {{}, {{1, 0, 0, 10, 0, 90}}, 1}},
        {"arc with direction, clockwise",
         [](ToolRig& r) {
             // Arcs are stored anticlockwise. Going clockwise from 0 to 90 degrees covers 270
             // degrees, which is kept as 90 to 360.
             r.host.OnceDialog(248, [](DialogDriver& d) {
                 d.Click(1094);
                 d.Click(1);
             });
             r.Command(32813);
             r.Click(0, 0);
             r.Click(10, 0);
             r.Click(0, 5);
         },
         {{}, {{1, 0, 0, 10, 90, 360}}, 1}},
        {"parallel above a horizontal line, typed distance 10",
         [](ToolRig& r) {
             // The side comes from the click: one on the line itself gives the parallel above, one
             // at y = -3 the parallel below. The second click is still nearest to the original
             // line, 3 away against 13 for the first parallel.
             r.host.OnceDialog(421, [](DialogDriver& d) {
                 d.SetText(1094, "10");
                 d.Click(1);
             });
             r.Command(32884);
             r.Click(50, 0);
             r.Click(50, -3);
         },
         {{{1, 0, 0, 100, 0}, {1, 0, 10, 100, 10}, {1, 0, -10, 100, -10}}, {}, 2},
         [](ToolRig& r) { r.document.AddLine(1, 0, 0, 100, 0); }},
        {"parallel on the left of an oblique line",
         [](ToolRig& r) {
             // No distance is typed here, and 10 is expected. Across a line at 45 degrees that is
             // an offset of 10 / sqrt(2) = 7.0710678 in x and y, to the left because the click
             // lies above the line.
             r.Command(32884);
             r.Click(48, 50);
         },
         {{{1, 0, 0, 100, 100}, {1, -7.0710678, 7.0710678, 100 - 7.0710678, 100 + 7.0710678}},
          {},
          1},
         [](ToolRig& r) { r.document.AddLine(1, 0, 0, 100, 100); }},
        {"perpendicular at the middle, length 20, anchor bottom",
         [](ToolRig& r) {
             // The snap moves the foot from the clicked x of 30 to the middle of the line at 50,
             // and the bottom anchor sends the 20 upwards from there.
             r.host.OnceDialog(420, Segment("20", 1097, 0));
             r.Command(32885);
             r.Command(32833);  // middle snap
             r.Click(30, 1);
         },
         {{{1, 0, 0, 100, 0}, {1, 50, 0, 50, 20}}, {}, 1},
         [](ToolRig& r) { r.document.AddLine(1, 0, 0, 100, 0); }},
    };
    for (const Case& c : cases) {
        ToolRig rig;
        // An empty std::function throws when called, hence the test.
        if (c.setup) c.setup(rig);
        // Taken after the setup, so that the undo loop is compared with the prepared layer and not
        // with an empty one.
        const Drawing before = Snapshot(rig.document);
        c.script(rig);
        ExpectDrawing(rig.document, c.expected, c.name);
        EXPECT_EQ(rig.StackSize(), c.expected.steps) << c.name;
        if (c.expected.steps > 0) {
            EXPECT_TRUE(rig.document.IsModified()) << c.name;
        }
        // Each undo takes one shape away; after the last the layer is as it was.
        for (int i = 0; i < c.expected.steps; ++i) {
            ASSERT_TRUE(UndoTop(rig)) << c.name;
        }
        EXPECT_EQ(Snapshot(rig.document), before) << c.name;
    }
}

// Drawing nothing does not always mean pushing nothing: some tools leave a step without entries on
// the stack. The table pins which do, as the user would notice it as an Undo without effect.
TEST(DrawingTools, RefusedShapesPushWhatTheirToolsPush) {
    const struct {
        const char* name;
        std::function<void(ToolRig&)> script;
        int steps;
    } cases[] = {
        {"rectangle on one point: an empty step",
         [](ToolRig& r) {
             r.Command(32809);
             r.Click(5, 5);
             r.Click(5, 5);
         },
         1},
        {"circle of radius 0: nothing",
         [](ToolRig& r) {
             r.Command(32811);
             r.Click(5, 5);
             r.Click(5, 5);
         },
         0},
        {"arc with direction back along the start: nothing",
         [](ToolRig& r) {
             // The third click lies at angle 0, the same as the start, which leaves no sweep.
             r.Command(32813);
             r.Click(0, 0);
             r.Click(10, 0);
             r.Click(20, 0);
         },
         0},
        {"arc with direction ending on the centre: nothing",
         [](ToolRig& r) {
             // A point on the centre has no angle, so the arc has no end.
             r.Command(32813);
             r.Click(0, 0);
             r.Click(10, 0);
             r.Click(0, 0);
         },
         0},
        {"fixed segment beyond the coordinate range: an empty step",
         [](ToolRig& r) {
             // The segment is put into the view directly, without its dialog, and a single click
             // then tries to place it.
             r.view.m_segmentEnd = {3000000, 0};
             r.view.m_tool = 12;
             r.Click(5, 5);
         },
         1},
        {"perpendicular with the grid snap: nothing at all",
         [](ToolRig& r) {
             // The line goes straight into the document, so the expected 0 steps speak only of the
             // tool.
             r.document.AddLine(1, 0, 0, 100, 0);
             r.Command(32885);
             r.Command(33059);
             r.Click(30, 1);
         },
         0},
    };
    for (const auto& c : cases) {
        ToolRig rig;
        c.script(rig);
        EXPECT_EQ(rig.StackSize(), c.steps) << c.name;
        // The top step is read only where one is expected, since the other cases leave the stack
        // empty.
        if (c.steps) {
            EXPECT_EQ(rig.TopStep()->GetEntryCount(), 0) << c.name;
        }
        EXPECT_EQ(rig.view.m_toolStep, 0) << c.name;
    }
    // A refused parallel arc beeps.
    ToolRig rig;
    rig.document.AddArc(1, 0, 0, 5, 0, 360);
    rig.Command(32884);
    rig.Click(0, 2);  // inside: radius 5 - 10
    EXPECT_EQ(rig.host.BeepCount(), 1);
    EXPECT_EQ(rig.StackSize(), 0);
    EXPECT_EQ(rig.document.GetArcCount(), 1);
    // Outside the circle the distance is added, 5 + 10 = 15. The refused click before it must not
    // have kept the tool from working.
    rig.Click(0, 5.5);  // just outside: radius 15
    ASSERT_EQ(rig.document.GetArcCount(), 2);
    EXPECT_EQ(rig.document.GetArc(1)->radius, 15);
}

// A parallel takes the bridges of the line or arc it follows; its added entry holds the record
// as the layer holds it, bridges too, so Redo brings back the same record.
TEST(DrawingTools, AParallelIsRecordedWithItsBridges) {
    const struct {
        const char* name;
        bool arc;
        double x, y;
    } cases[] = {{"line", false, 50, 3}, {"arc", true, 0, 5.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRig rig;
        if (c.arc)
            rig.document.AddArcWithBridges(1, 0, 0, 5, 0, 360, 2.5, 3);
        else
            rig.document.AddLineWithBridges(1, 0, 0, 100, 0, 2.5, 3);
        rig.Command(32884);
        rig.Click(c.x, c.y);
        // An assertion and not an expectation, because the top step is dereferenced next.
        ASSERT_EQ(rig.StackSize(), 1);
        const doc::CUndoStep& step = *rig.TopStep();
        ASSERT_EQ(step.GetEntryCount(), 1);
        const doc::CUndoEntry& e = *step.GetEntry(0);
        EXPECT_EQ(e.code, c.arc ? doc::kUndoArcAdded : doc::kUndoLineAdded);
        // The source shape holds index 0, so the parallel is appended at 1.
        EXPECT_EQ(e.index, 1);
        EXPECT_EQ(e.newValues.bridgeWidth, 2.5);
        EXPECT_EQ(e.newValues.bridgeCount, 3);
        // The layer is read as well as the undo entry: the two could differ if the bridges were
        // set after the entry was recorded.
        const double bridgeWidth =
            c.arc ? rig.document.GetArc(1)->bridgeWidth : rig.document.GetLine(1)->bridgeWidth;
        EXPECT_EQ(bridgeWidth, 2.5);
    }
}

// One click opens the dialog, which comes back after each accepted point until it is cancelled.
// Four showings give two segments, each with its own step.
TEST(DrawingTools, PolylineByCoordinates) {
    ToolRig rig;
    rig.Command(32838);
    int shown = 0;
    // The handler stays registered for repeated showings and tells them apart by the counter.
    // Capturing that by reference works because the showings all happen inside the click below.
    rig.host.OnDialog(260, [&shown](DialogDriver& d) {
        ++shown;
        if (shown == 1) {
            // The fields start from the last point, written with a decimal comma and four
            // decimals: the click at (0, 0) here, the new x of 10 at the second showing.
            EXPECT_EQ(d.Text(1094), "0,0000");
            d.SetText(1094, "10");
            d.PressEnter();  // Enter in X moves to Y
            EXPECT_EQ(d.FocusId(), 1095);
            EXPECT_FALSE(d.IsEnded());
            d.SetText(1095, "5");
            d.PressEnter();
        } else if (shown == 2) {
            EXPECT_EQ(d.Text(1094), "10,0000");
            d.Check(1100, 1);  // relative
            d.SetText(1094, "0");
            d.SetText(1095, "0");
            d.Click(1);  // relative 0, 0: nothing, and the dialog comes again
        } else if (shown == 3) {
            // The relative switch set at the previous showing still holds: 10 - 2.5 = 7.5, with y
            // staying at 5. The comma is accepted as the decimal sign.
            d.SetText(1094, "-2,5");
            d.SetText(1095, "0");
            d.Click(1);
        } else {
            d.Click(2);  // Anuluj
        }
    });
    rig.Click(0, 0);
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(rig.view.m_tool, 1);
    ExpectDrawing(rig.document, {{{1, 0, 0, 10, 5}, {1, 10, 5, 7.5, 5}}, {}, 2}, "coords");
    EXPECT_EQ(rig.StackSize(), 2);
}
