// The transform tools (copy/move, rotate, rotate and copy/move, mirror) and the editing
// commands Copy/move by a vector and Arrange: the drawings they make, the entries of their
// undo step, and Undo then Redo giving back the drawing before and after, record by record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/edit/EditRig.h"

using namespace edittest;
using platform::testing::DialogDriver;

namespace {

// Command ids passed to EditRig::Command. The ids in this row select a mouse tool, which then
// waits for clicks; kByVector and kArrange below do their work while the command runs, from the
// values of a dialog.
constexpr int kCopyMove = 32886, kRotate = 32887, kRotateCopy = 32898, kMirror = 32889;
constexpr int kByVector = 32923, kArrange = 32927;
constexpr int kLockX = 32836, kDelete = 32858;

// A mouse event carries a screen position, so the world point goes through WorldToScreen first.
// Down and up are sent at the same place, which makes it a click and not a drag. In the tools
// tested here the left button changes the selected records in place and the middle button makes
// copies.
void MiddleClick(EditRig& rig, double x, double y) {
    for (auto kind :
         {platform::ui::MouseEvent::Kind::MiddleDown, platform::ui::MouseEvent::Kind::MiddleUp}) {
        platform::ui::MouseEvent e;
        e.kind = kind;
        e.pos = rig.view.WorldToScreen({x, y});
        rig.view.UserMouse(e);
    }
}

// Lists the entry codes of the newest undo step in the order they were recorded. Without a step
// the list is empty, just as for a step with no entries, so RunCase compares the stack size before
// it trusts the codes.
std::vector<int> Codes(EditRig& rig) {
    std::vector<int> codes;
    if (doc::CUndoStep* s = rig.Top())
        for (int i = 0; i < s->GetEntryCount(); ++i) codes.push_back(s->GetEntry(i)->code);
    return codes;
}

// The drawing of most cases: two selected lines (the first with bridges), an unselected line,
// a selected arc with bridges, a selected text and a selected card area.
void Basic(EditRig& rig) {
    doc::CVeltranoDoc& d = rig.document;
    // The last two arguments are bridge width and bridge count, which Dump prints as b3/2. They
    // differ so that a swapped or lost value shows up in the records.
    d.AddLineWithBridges(1, 10, 0, 20, 0, 3, 2);
    d.AddLine(2, 0, 5, 5, 5);
    d.AddLine(1, 0, -10, 5, -10);
    d.AddArcWithBridges(1, 30, 0, 5, 0, 90, 2, 1);
    d.AddText(20, 1, 1, 0, 5, 0, 9, "AB");
    // The area is selected on purpose: the expected codes hold no entry for it and its record
    // stays at -50 -50 -40 -40 with s1, so the transforms leave it alone.
    d.AddCardArea(0, -50, -50, -40, -40);
    d.GetLine(0)->selected = 1;
    d.GetLine(1)->selected = 1;
    d.GetArc(0)->selected = 1;
    d.GetText(0)->selected = 1;
    d.GetCardArea(0)->selected = 1;
}

// Layer 5 with a block of one line, two placements (the first selected) and a selected line.
void FreeLayout(EditRig& rig) {
    rig.Layer(5);
    doc::CVeltranoDoc& d = rig.document;
    const int b = d.AddBlock();
    d.GetBlock(b)->AddLine(1, 0, 0, 10, 0);
    // The arguments are block index, x, y, rotation and selection, printed by Dump as S 0 100 100
    // 350 s1. The rotation of 350 lets a turn of 30 degrees pass 360.
    d.AddFreeLayoutPlacement(b, 100, 100, 350, 1);
    d.AddFreeLayoutPlacement(b, 200, 100, 0, 0);
    d.AddLine(1, 0, 0, 10, 0);
    d.GetLine(0)->selected = 1;
}

// The script must be registered before the command that opens the dialog, because it runs while
// that command is being carried out.
void Answer(EditRig& rig, int dialog, std::function<void(DialogDriver&)> script) {
    rig.host.OnceDialog(dialog, std::move(script));
}

// The capture copies the pointer, not the characters, so the text must live until the dialog has
// run. String literals do; this holds for Vector and Grid as well.
std::function<void(DialogDriver&)> Angle(const char* text) {
    return [=](DialogDriver& d) {
        d.SetText(1094, text);
        d.Click(1);
    };
}

// The radio buttons choose the axis: 1205 the vertical line through the click, 1206 the horizontal
// line through it, 1207 an existing line under it.
std::function<void(DialogDriver&)> MirrorMode(int radio) {
    return [=](DialogDriver& d) {
        d.Click(radio);
        d.Click(1);
    };
}

// Radio 1354 moves the selected records and 1355 copies them. Numbers go in as typed text, so the
// tests also pass through the dialog's parsing.
std::function<void(DialogDriver&)> Vector(const char* x, const char* y, int radio) {
    return [=](DialogDriver& d) {
        d.SetText(1352, x);
        d.SetText(1353, y);
        d.Click(radio);
        d.Click(1);
    };
}

// First the steps between cells, then the counts of cells. The counts include the source's own
// cell, so 3 by 1 makes two copies of each record.
std::function<void(DialogDriver&)> Grid(const char* sx, const char* sy, const char* cx,
                                        const char* cy) {
    return [=](DialogDriver& d) {
        d.SetText(1352, sx);
        d.SetText(1353, sy);
        d.SetText(1356, cx);
        d.SetText(1357, cy);
        d.Click(1);
    };
}

struct Case {
    const char* name;
    // Runs before the first snapshot, so records and selections made here belong to the state that
    // Undo must restore. The script runs after it and has to add exactly one undo step.
    std::function<void(EditRig&)> setup;
    std::function<void(EditRig&)> script;
    // Expected entries in exact order. As the cases use them, 4 is a changed line and 2 an added
    // one, 5 and 3 the same for arcs, 14 and 13 for texts, 11 and 10 for placements, and 20 a
    // changed picture.
    std::vector<int> codes;
    // Checks of the drawing after the script (the record lines of Dump that must appear).
    std::vector<std::string> records;
    std::vector<std::string> absent = {};
};

// True when a record line of the dump begins with the text.
bool Holds(const std::string& dump, const std::string& line) {
    // Nothing is compared after the given text, so an expected record may be cut short, for
    // example to leave out the bridges. The first record of a dump has no newline before it, hence
    // the test for position 0.
    const std::size_t at = dump.find(line);
    return at != std::string::npos && (at == 0 || dump[at - 1] == '\n');
}

// Runs the case, checks the step's codes and records, then Undo gives back the drawing before
// and Redo the drawing after, record by record.
void RunCase(const Case& c) {
    SCOPED_TRACE(c.name);
    EditRig rig;
    c.setup(rig);
    // Taken after the setup because the setup may switch the layer, and Dump covers the layer
    // given to it.
    const std::string before = Dump(rig.document, rig.view.m_layer);
    const int steps = rig.StackSize();
    c.script(rig);
    const std::string after = Dump(rig.document, rig.view.m_layer);
    // Codes reads the top step, which is the script's own only if the stack grew by one. A failure
    // here leaves RunCase alone, and the caller's loop goes on with the next case.
    ASSERT_EQ(rig.StackSize(), steps + 1) << after;
    EXPECT_EQ(Codes(rig), c.codes);
    for (const std::string& r : c.records) EXPECT_TRUE(Holds(after, r)) << r << "\n" << after;
    for (const std::string& r : c.absent) EXPECT_FALSE(Holds(after, r)) << r << "\n" << after;
    EXPECT_TRUE(rig.document.IsModified());
    // One Undo must take back the whole operation. Dump prints the selection flags too, so a
    // source that was deselected for its copy has to come back selected.
    rig.Command(edit::cmd::Undo.pl);
    EXPECT_EQ(Dump(rig.document, rig.view.m_layer), before);
    // Redo is compared with the dump taken after the script, so it must restore the new
    // coordinates and also which records were left selected.
    rig.Command(edit::cmd::Redo.pl);
    EXPECT_EQ(Dump(rig.document, rig.view.m_layer), after);
}

}  // namespace

TEST(TransformTools, CopyMoveStepsAndUndoRedo) {
    const Case cases[] = {
        {"left, left: every selected record moved by the displacement, still selected",
         Basic,
         [](EditRig& r) {
             // The first click sets the base point and the second the target; the displacement is
             // their difference, here (100, 50). The line from (10, 0) to (20, 0) so becomes (110,
             // 50) to (120, 50).
             r.Command(kCopyMove);
             r.Click(0, 0);
             EXPECT_EQ(r.view.m_toolStep, 1);
             r.Click(100, 50);
             // Back at step 0 the tool is ready for a new base point; a further click would start
             // another move, not continue this one.
             EXPECT_EQ(r.view.m_toolStep, 0);
         },
         {4, 4, 5, 14},
         {"L 1 110 50 120 50 s1 b3/2", "L 2 100 55 105 55 s1 b0/0", "L 1 0 -10 5 -10 s0 b0/0",
          "A 1 130 50 5 0 90 s1 b2/1", "T 20 101 51 0 5 0 9 'AB' s1", "R 0 -50 -50 -40 -40 s1"}},
        {"left, middle: copies with the sources' kinds and bridges become the selection",
         Basic,
         [](EditRig& r) {
             r.Command(kCopyMove);
             r.Click(0, 0);
             // Each source gives a pair of entries: a change entry, since it loses its selection,
             // then the entry of its copy. The pairs follow the order lines, arcs, texts.
             MiddleClick(r, 100, 50);
         },
         {4, 2, 4, 2, 5, 3, 14, 13},
         {"L 1 10 0 20 0 s0 b3/2", "L 1 110 50 120 50 s1 b3/2", "L 2 100 55 105 55 s1 b0/0",
          "A 1 30 0 5 0 90 s0 b2/1", "A 1 130 50 5 0 90 s1 b2/1", "T 20 1 1 0 5 0 9 'AB' s0",
          "T 20 101 51 0 5 0 9 'AB' s1", "R 0 -50 -50 -40 -40 s1"}},
        {"left, left at the same point: the records rewritten with their own values",
         Basic,
         [](EditRig& r) {
             r.Command(kCopyMove);
             // A displacement of (0, 0) is not treated as a cancelled move: the step is still
             // made, with one entry for each of the four moved records.
             r.Click(3, 3);
             r.Click(3, 3);
         },
         {4, 4, 5, 14},
         {"L 1 10 0 20 0 s1 b3/2"}},
        {"X lock: the displacement stays horizontal",
         Basic,
         [](EditRig& r) {
             r.Command(kCopyMove);
             // The lock is switched on after the tool is chosen and before the base point. It
             // drops the 50 of the second click, so y stays 0 while x grows by 100.
             r.Command(kLockX);
             r.Click(0, 0);
             r.Click(100, 50);
         },
         {4, 4, 5, 14},
         {"L 1 110 0 120 0 s1 b3/2"}},
        {"a copy the document refuses records the source's entry alone",
         [](EditRig& r) {
             r.document.AddLine(1, 0, 0, 10, 0);
             r.document.AddLine(1, -20, 5, -15, 5);
             tools::SetLayerSelection(r.view, 1);
         },
         [](EditRig& r) {
             // The first copy's far end falls beyond the adder's 2,000,000 mm.
             r.Command(kCopyMove);
             r.Click(0, 0);
             // The first line would end at 10 + 1999995 = 2000005 and is refused, yet it has
             // already been deselected and keeps its change entry. The second ends at -15 +
             // 1999995 = 1999980 and is copied, which explains the codes 4, 4, 2.
             MiddleClick(r, 1999995, 0);
         },
         {4, 4, 2},
         {"L 1 0 0 10 0 s0 b0/0", "L 1 -20 5 -15 5 s0 b0/0", "L 1 1999975 5 1999980 5 s1"}},
        {"layer 5: the selected placement is copied with its block and rotation",
         FreeLayout,
         [](EditRig& r) {
             r.Command(kCopyMove);
             r.Click(0, 0);
             // The layer's own line comes first in the step, then the placement. The copy lies at
             // (100 + 10, 100 + 20), and the unselected placement at (200, 100) gets no entry.
             MiddleClick(r, 10, 20);
         },
         {4, 2, 11, 10},
         {"S 0 100 100 350 s0", "S 0 110 120 350 s1", "S 0 200 100 0 s0"}},
        {"another layer: its placements are never touched",
         [](EditRig& r) {
             r.Layer(2);
             r.document.AddLine(1, 0, 0, 10, 0);
             r.document.GetLine(0)->selected = 1;
             r.document.AddLayoutBottomPlacement(5, 5, 0);
             // Selected as well, so it is the layer and not a missing selection that keeps the
             // placement out of the copy.
             r.document.GetPlacement(0)->selected = 1;
         },
         [](EditRig& r) {
             r.Command(kCopyMove);
             r.Click(0, 0);
             MiddleClick(r, 10, 20);
             EXPECT_EQ(r.document.GetPlacementCount(), 1);
             EXPECT_EQ(r.document.GetPlacement(0)->x, 5);
         },
         {4, 2},
         {"L 1 10 20 20 20 s1"}},
        {"layer 5: the selected placement moves",
         FreeLayout,
         [](EditRig& r) {
             r.Command(kCopyMove);
             r.Click(0, 0);
             // Moved in place, the placement needs a single entry, 11, and stays selected; the
             // block it shows is not changed.
             r.Click(10, 20);
         },
         {4, 11},
         {"S 0 110 120 350 s1", "S 0 200 100 0 s0"}},
    };
    for (const Case& c : cases) RunCase(c);
}

TEST(TransformTools, CopyMoveNeverActsOnOtherRecords) {
    // The middle button at step 0 does nothing.
    {
        EditRig rig;
        Basic(rig);
        const std::string before = Dump(rig.document, 0);
        rig.Command(kCopyMove);
        // A base point can be set with the left button only, so this click has no displacement to
        // work with.
        MiddleClick(rig, 10, 10);
        EXPECT_EQ(rig.view.m_toolStep, 0);
        EXPECT_EQ(rig.StackSize(), 0);
        EXPECT_EQ(Dump(rig.document, 0), before);
    }
    // Nothing selected: the first click keeps step 0.
    {
        EditRig rig;
        rig.document.AddLine(1, 0, 0, 10, 0);
        rig.Command(kCopyMove);
        rig.Click(0, 0);
        EXPECT_EQ(rig.view.m_toolStep, 0);
    }
    // Delete between the two clicks ends the operation; the next click takes a new base point.
    {
        EditRig rig;
        Basic(rig);
        rig.Command(kCopyMove);
        rig.Click(0, 0);
        // The selection is changed so that Delete takes the third line while the first two
        // survive; the first is needed again below.
        rig.document.GetLine(2)->selected = 1;
        rig.document.GetLine(0)->selected = 0;
        rig.document.GetLine(1)->selected = 0;
        rig.Command(kDelete);
        EXPECT_EQ(rig.view.m_toolStep, 0);
        // The first click filled the buffers with the selected records. After a deletion the
        // indices no longer match, so a kept buffer would send the next click to the wrong
        // records.
        EXPECT_TRUE(rig.view.m_bufLines.IsEmpty());
        const int steps = rig.StackSize();
        // A selected record is needed here, because a first click with nothing selected would
        // leave the tool at step 0 and prove nothing.
        rig.document.GetLine(0)->selected = 1;
        rig.Click(100, 100);
        EXPECT_EQ(rig.StackSize(), steps);
        EXPECT_EQ(rig.view.m_toolStep, 1);
    }
    // A record added between the clicks by anything else: the buffer no longer names the
    // layer's records, so the second click ends the operation and changes nothing.
    {
        EditRig rig;
        Basic(rig);
        rig.Command(kCopyMove);
        rig.Click(0, 0);
        rig.document.AddLine(3, 50, 50, 60, 60);
        // Taken after the extra line was added, so the comparison also shows that the new line
        // itself is left alone.
        const std::string before = Dump(rig.document, 0);
        rig.Click(100, 100);
        EXPECT_EQ(Dump(rig.document, 0), before);
        EXPECT_EQ(rig.StackSize(), 0);
        EXPECT_EQ(rig.view.m_toolStep, 0);
    }
    // A record deselected between the clicks is not touched.
    {
        EditRig rig;
        Basic(rig);
        rig.Command(kCopyMove);
        rig.Click(0, 0);
        rig.document.GetLine(1)->selected = 0;
        rig.Click(100, 0);
        // One line entry fewer than in a full move: the selection is checked again at the second
        // click, not just when the buffers are filled.
        EXPECT_EQ(Codes(rig), (std::vector<int>{4, 5, 14}));
        EXPECT_TRUE(Holds(Dump(rig.document, 0), "L 2 0 5 5 5 s0 b0/0"));
    }
}

// Rotate needs one click, which is the centre of the turn. Rotate and copy/move needs two: the
// base point, about which the records turn, and the target to which that point is carried.
TEST(TransformTools, RotateStepsAndUndoRedo) {
    auto oneLine = [](EditRig& r) {
        r.document.AddLineWithBridges(3, 10, 0, 20, 0, 4, 3);
        r.document.GetLine(0)->selected = 1;
    };
    auto slanted = [](EditRig& r) {
        r.document.AddLine(1, 10, 0, 20, 10);
        r.document.GetLine(0)->selected = 1;
    };
    // Rotate and copy/move by 180 degrees, the base point taken at the origin.
    auto rotateCopy180 = [](EditRig& r) {
        Answer(r, 441, Angle("180"));
        r.Command(kRotateCopy);
        r.Click(0, 0);
    };
    const Case cases[] = {
        {"90 degrees, left click at the origin: exact quarter turn",
         oneLine,
         [](EditRig& r) {
             // The cases named 90 degrees give no answer to dialog 441 and expect a quarter turn.
             // Positive angles run counterclockwise, so (10, 0) goes to (0, 10) and (20, 0) to (0,
             // 20).
             r.Command(kRotate);
             r.Click(0, 0);
             // The tool stays selected after the turn, so another click would turn the records
             // again.
             EXPECT_EQ(r.view.m_tool, 141);
         },
         {4},
         {"L 3 0 10 0 20 s1 b4/3"}},
        {"90 degrees, middle click: a turned copy with the source's kind and bridges",
         oneLine,
         [](EditRig& r) {
             r.Command(kRotate);
             MiddleClick(r, 0, 0);
         },
         {4, 2},
         {"L 3 10 0 20 0 s0 b4/3", "L 3 0 10 0 20 s1 b4/3"}},
        {"45 degrees: lines, arcs and texts turn, the picture stays but is recorded",
         [](EditRig& r) {
             r.document.AddLine(1, 10, 0, 20, 0);
             r.document.AddArc(1, 10, 0, 2, 0, 90);
             r.document.AddText(20, 10, 0, 0, 5, 0, 9, "X");
             r.document.AddPicture(10, 0, 30, 20, 0, "missing.bmp");
             tools::SetLayerSelection(r.view, 1);
         },
         [](EditRig& r) {
             // A point at distance 10 on the x axis goes to 10 * cos 45 = 7.07106781187 in both
             // coordinates. The text angle grows from 0 to 45 and the arc's range from 0..90 to
             // 45..135.
             Answer(r, 441, Angle("45"));
             r.Command(kRotate);
             r.Click(0, 0);
         },
         {4, 5, 14, 20},
         {"P 10 0 30 20 0 missing.bmp s1", "T 20 7.07106781187 7.07106781187 45 5 0 9 'X' s1",
          "A 1 7.07106781187 7.07106781187 2 45 135 s1 b0/0"}},
        {"30 degrees about the origin: a placement of rotation 350 becomes 20",
         [](EditRig& r) {
             FreeLayout(r);
             // Deselected so that the placement is the only record turned and the step holds the
             // single code 11.
             r.document.GetLine(0)->selected = 0;
         },
         [](EditRig& r) {
             Answer(r, 441, Angle("30"));
             r.Command(kRotate);
             // The click is on the placement's own point, so the position stays and only the
             // rotation changes: 350 + 30 = 380, which is stored as 20.
             r.Click(100, 100);
         },
         {11},
         {"S 0 100 100 20 s1"}},
        {"90 degrees: an arc from 350 to 10 becomes 80 to 100, a text at 300 comes to 30",
         [](EditRig& r) {
             // Both ends are brought back below 360: 350 + 90 = 440 becomes 80 and 10 + 90 gives
             // 100. The text angle 300 + 90 = 390 becomes 30 in the same way.
             r.document.AddArc(1, 10, 0, 5, 350, 10);
             r.document.AddText(20, 0, 10, 300, 5, 0, 9, "T");
             tools::SetLayerSelection(r.view, 1);
         },
         [](EditRig& r) {
             r.Command(kRotate);
             r.Click(0, 0);
         },
         {5, 14},
         {"A 1 0 10 5 80 100 s1 b0/0", "T 20 -10 0 30 5 0 9 'T' s1"}},
        {"rotate and copy/move by 180: base (0, 0), target (100, 0)",
         slanted,
         [&](EditRig& r) {
             rotateCopy180(r);
             EXPECT_EQ(r.view.m_toolStep, 1);
             // The half turn about (0, 0) sends (10, 0) to (-10, 0) and (20, 10) to (-20, -10).
             // Adding the displacement (100, 0) gives (90, 0) and (80, -10).
             r.Click(100, 0);
         },
         {4},
         {"L 1 90 0 80 -10 s1 b0/0"}},
        {"rotate and copy/move, middle: a turned copy placed at the target",
         slanted,
         [&](EditRig& r) {
             rotateCopy180(r);
             MiddleClick(r, 100, 0);
         },
         {4, 2},
         {"L 1 10 0 20 10 s0 b0/0", "L 1 90 0 80 -10 s1 b0/0"}},
    };
    for (const Case& c : cases) RunCase(c);
}

TEST(TransformTools, RotateFourTimesAndWithNothingSelected) {
    EditRig rig;
    Basic(rig);
    const std::string before = Dump(rig.document, 0);
    rig.Command(kRotate);
    // Four quarter turns add up to 360 degrees, so positions, angles and selection must print
    // exactly as before. Each click makes its own undo step.
    for (int i = 0; i < 4; ++i) rig.Click(7, 3);
    EXPECT_EQ(rig.StackSize(), 4);
    EXPECT_EQ(Dump(rig.document, 0), before);

    // Nothing selected: no step, but the document is marked modified.
    EditRig empty;
    empty.document.AddLine(1, 0, 0, 10, 0);
    empty.Command(kRotate);
    empty.Click(0, 0);
    EXPECT_EQ(empty.StackSize(), 0);
    EXPECT_TRUE(empty.document.IsModified());
    // Cancelling the angle keeps the angle and still selects the tool.
    empty.view.m_angle = 12.5;
    // The angle was set to 12.5 first, so the check below can tell a kept value from one reset to
    // 90.
    Answer(empty, 441, [](DialogDriver& d) { d.PressEscape(); });
    empty.Command(kRotateCopy);
    EXPECT_EQ(empty.view.m_tool, 142);
    EXPECT_EQ(empty.view.m_angle, 12.5);
}

TEST(TransformTools, MirrorStepsAndUndoRedo) {
    auto line = [](double x1, double y1, double x2, double y2) {
        // The inner function is stored in a Case and runs after this call has returned, so it
        // captures the coordinates by value.
        return [=](EditRig& r) {
            r.document.AddLineWithBridges(1, x1, y1, x2, y2, 2, 1);
            r.document.GetLine(0)->selected = 1;
        };
    };
    auto circle = [](EditRig& r) {
        // Full circles are a special case: mirrored end by end about a vertical axis, 0 and 360
        // would become 180 and -180, the same direction, and the circle would collapse. The centre
        // moves as usual: about x = 10 from 3 to 17, about y = 10 from 4 to 16.
        r.document.AddArc(2, 3, 4, 2, 0, 360);
        r.document.GetArc(0)->selected = 1;
    };
    auto mirror = [](int radio, double x, double y, bool middle) {
        return [=](EditRig& r) {
            Answer(r, 453, MirrorMode(radio));
            r.Command(kMirror);
            if (middle)
                MiddleClick(r, x, y);
            else
                r.Click(x, y);
            // A mirror is complete after one click, so the tool does not leave step 0.
            EXPECT_EQ(r.view.m_toolStep, 0);
        };
    };
    // The axis line of mode 2 from (0, 0) to (10, 10), not selected, after the selected line.
    auto diagonal = [](std::function<void(EditRig&)> selected) {
        return [=](EditRig& r) {
            selected(r);
            // Not selected, so the axis serves as a reference and is neither mirrored nor
            // recorded.
            r.document.AddLine(20, 0, 0, 10, 10);
        };
    };
    // With a vertical axis x becomes 2 * 10 - x, so 0 goes to 20 and 4 to 16, while the y of the
    // click has no effect. The axis y = x of the diagonal cases swaps the two coordinates.
    const Case cases[] = {
        {"Y axis through x = 10",
         line(0, 0, 4, 2),
         mirror(1205, 10, 7, false),
         {4},
         {"L 1 20 0 16 2 s1 b2/1"}},
        {"Y axis, middle: a mirrored copy",
         line(0, 0, 4, 2),
         mirror(1205, 10, 7, true),
         {4, 2},
         {"L 1 0 0 4 2 s0 b2/1", "L 1 20 0 16 2 s1 b2/1"}},
        {"X axis through y = 5: arc 0..90 about (0, 0) becomes 270..360 about (0, 10)",
         [](EditRig& r) {
             // The centre goes to y = 2 * 5 - 0 = 10. Each angle changes sign and the ends change
             // places to keep the arc's direction: 0..90 becomes -90..0, stored as 270..360.
             r.document.AddArc(1, 0, 0, 2, 0, 90);
             r.document.GetArc(0)->selected = 1;
         },
         mirror(1206, 3, 5, false),
         {5},
         {"A 1 0 10 2 270 360 s1 b0/0"}},
        {"Y axis, in place: a full circle stays 0..360",
         circle,
         mirror(1205, 10, 0, false),
         {5},
         {"A 2 17 4 2 0 360 s1 b0/0"}},
        {"X axis, copy: a full circle stays 0..360",
         circle,
         mirror(1206, 0, 10, true),
         {5, 3},
         {"A 2 3 4 2 0 360 s0 b0/0", "A 2 3 16 2 0 360 s1 b0/0"}},
        {"line (0, 0)-(10, 10): (10, 0) goes to (0, 10)",
         diagonal(line(10, 0, 20, 0)),
         mirror(1207, 5, 5, false),
         {4},
         {"L 1 0 10 0 20 s1 b2/1", "L 20 0 0 10 10 s0 b0/0"}},
        {"line (0, 0)-(10, 10): an arc 0..90 keeps its angles, its centre mirrored",
         diagonal([](EditRig& r) {
             // About a 45 degree axis an angle a becomes 90 - a. With the ends exchanged, 0..90
             // gives 0..90 again, and only the centre moves, from (10, 0) to (0, 10).
             r.document.AddArc(1, 10, 0, 2, 0, 90);
             r.document.GetArc(0)->selected = 1;
         }),
         mirror(1207, 5, 5, false),
         {5},
         {"A 1 0 10 2 0 90 s1 b0/0"}},
        {"line, middle: a full circle copied as 0..360 at the mirrored centre",
         diagonal(circle),
         mirror(1207, 5, 5, true),
         {5, 3},
         {"A 2 3 4 2 0 360 s0 b0/0", "A 2 4 3 2 0 360 s1 b0/0"}},
        {"texts and pictures neither move nor lose their selection",
         [](EditRig& r) {
             r.document.AddLine(1, 0, 0, 4, 2);
             // In a mirrored copy the source line is deselected, but the text and the picture have
             // no copy and no entry, so they keep s1.
             r.document.AddText(20, 1, 1, 0, 5, 0, 9, "T");
             r.document.AddPicture(1, 1, 5, 5, 0, "p.bmp");
             tools::SetLayerSelection(r.view, 1);
         },
         mirror(1205, 10, 0, true),
         {4, 2},
         {"T 20 1 1 0 5 0 9 'T' s1", "P 1 1 5 5 0 p.bmp s1"}},
        {"layer 5: the axis is a placed sample's line where it is drawn",
         [](EditRig& r) {
             r.Layer(5);
             doc::CVeltranoDoc& d = r.document;
             const int b = d.AddBlock();
             d.GetBlock(b)->AddLine(1, 0, 0, 0, 10);  // turned by 90: from (50, 0) leftwards
             // As placed, the sample covers (50, 0) to (40, 0), so the click at (45, 0) hits it
             // and the axis is y = 0. If the rotation were ignored, the axis would be x = 50 and
             // the line would land at x = 100 and 90 instead of y = -5.
             d.AddFreeLayoutPlacement(b, 50, 0, 90, 0);
             d.AddLine(1, 0, 5, 10, 5);
             d.GetLine(0)->selected = 1;
         },
         mirror(1207, 45, 0, false),
         {4},
         {"L 1 0 -5 10 -5 s1 b0/0"}},
    };
    for (const Case& c : cases) RunCase(c);
}

TEST(TransformTools, MirrorClicksThatRecordNothing) {
    const struct {
        const char* name;
        std::function<void(EditRig&)> setup;
        int radio;
    } cases[] = {
        {"nothing selected", [](EditRig& r) { r.document.AddLine(1, 0, 0, 4, 2); }, 1205},
        {"only a text selected",
         [](EditRig& r) {
             // Texts are not mirrored, so a selection with nothing else in it counts as no work at
             // all.
             r.document.AddText(20, 1, 1, 0, 5, 0, 9, "T");
             r.document.GetText(0)->selected = 1;
         },
         1205},
        {"line mode with no line in reach",
         [](EditRig& r) {
             r.document.AddLine(1, 0, 0, 4, 2);
             r.document.GetLine(0)->selected = 1;
         },
         1207},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig rig;
        c.setup(rig);
        const std::string before = Dump(rig.document, 0);
        Answer(rig, 453, MirrorMode(c.radio));
        rig.Command(kMirror);
        // Far from the line, which ends at (4, 2), so line mode finds no axis here.
        rig.Click(100, 100);
        EXPECT_EQ(rig.StackSize(), 0);
        // Unlike Rotate, which marks the document modified even with nothing selected, a mirror
        // click without effect leaves the flag alone.
        EXPECT_FALSE(rig.document.IsModified());
        EXPECT_EQ(Dump(rig.document, 0), before);
    }
    // Cancelling the dialog keeps the mode and selects the tool.
    EditRig rig;
    rig.view.m_mirrorMode = 1;
    Answer(rig, 453, [](DialogDriver& d) {
        // A different mode is chosen before Escape, so the check shows that the cancelled choice
        // is dropped.
        d.Click(1207);
        d.PressEscape();
    });
    rig.Command(kMirror);
    EXPECT_EQ(rig.view.m_mirrorMode, 1);
    EXPECT_EQ(rig.view.m_tool, 143);
}

TEST(EditTransform, CopyMoveByVectorAndUndoRedo) {
    const Case cases[] = {
        {"move by (5, -2)",
         Basic,
         [](EditRig& r) {
             Answer(r, 479, Vector("5", "-2", 1354));
             r.Command(kByVector);
             // The command finishes without waiting for clicks and leaves tool 1 selected.
             EXPECT_EQ(r.view.m_tool, 1);
         },
         {4, 4, 5, 14},
         {"L 1 15 -2 25 -2 s1 b3/2", "T 20 6 -1 0 5 0 9 'AB' s1", "R 0 -50 -50 -40 -40 s1"}},
        {"copy by (5, 0): pairs, copies selected",
         Basic,
         [](EditRig& r) {
             Answer(r, 479, Vector("5", "0", 1355));
             r.Command(kByVector);
         },
         {4, 2, 4, 2, 5, 3, 14, 13},
         {"L 1 10 0 20 0 s0 b3/2", "L 1 15 0 25 0 s1 b3/2", "A 1 35 0 5 0 90 s1 b2/1"}},
        {"copy by (0, 0): copies on top of the deselected sources",
         Basic,
         [](EditRig& r) {
             // A zero vector is still a full copy: each source gets its twin at the same
             // coordinates, told apart in the dump by the selection flag alone.
             Answer(r, 479, Vector("0", "0", 1355));
             r.Command(kByVector);
         },
         {4, 2, 4, 2, 5, 3, 14, 13},
         {"L 1 10 0 20 0 s0 b3/2", "L 1 10 0 20 0 s1 b3/2"}},
        {"copy beyond 2,000,000 mm: the line copies are refused",
         Basic,
         [](EditRig& r) {
             // Line ends such as 10 + 2000000 lie past the limit, so both lines have their change
             // entry but no added one. The arc and the text are copied all the same: the limit is
             // not applied to them.
             Answer(r, 479, Vector("2000000", "0", 1355));
             r.Command(kByVector);
         },
         {4, 4, 5, 3, 14, 13},
         {"L 1 10 0 20 0 s0 b3/2", "L 2 0 5 5 5 s0 b0/0"}},
        {"move beyond 2,000,000 mm succeeds",
         Basic,
         [](EditRig& r) {
             // A move rewrites existing records and adds none, so the limit on added lines does
             // not come into play and 10 becomes 3000010.
             Answer(r, 479, Vector("3000000", "0", 1354));
             r.Command(kByVector);
         },
         {4, 4, 5, 14},
         {"L 1 3000010 0 3000020 0 s1 b3/2"}},
        {"layer 5: placements copied with the layer's own records",
         FreeLayout,
         [](EditRig& r) {
             Answer(r, 479, Vector("1", "2", 1355));
             r.Command(kByVector);
         },
         {4, 2, 11, 10},
         {"S 0 101 102 350 s1", "S 0 100 100 350 s0"}},
        {"nothing selected: an empty step",
         [](EditRig& r) { r.document.AddLine(1, 0, 0, 1, 1); },
         [](EditRig& r) {
             // An empty selection still puts a step without entries on the undo stack, so RunCase
             // finds one step more and an empty list of codes.
             Answer(r, 479, Vector("1", "2", 1354));
             r.Command(kByVector);
         },
         {},
         {}},
    };
    for (const Case& c : cases) RunCase(c);

    // The vector and the choice are remembered; Cancel keeps them and changes nothing.
    EditRig rig;
    Basic(rig);
    Answer(rig, 479, Vector("5", "0", 1355));
    rig.Command(kByVector);
    std::string x, y;
    bool copyChosen = false;
    const std::string after = Dump(rig.document, 0);
    Answer(rig, 479, [&](DialogDriver& d) {
        // The scripts run inside Command, so these locals, captured by reference, are filled
        // before the checks below. The fields show a decimal comma and four places: 5 comes back
        // as 5,0000.
        x = d.Text(1352);
        y = d.Text(1353);
        copyChosen = d.IsChecked(1355);
        // Typed before Escape so that the later check of m_shiftX finds 5 only if the cancelled 7
        // was thrown away.
        d.SetText(1352, "7");
        d.PressEscape();
    });
    rig.Command(kByVector);
    EXPECT_EQ(x, "5,0000");
    EXPECT_EQ(y, "0,0000");
    EXPECT_TRUE(copyChosen);
    EXPECT_EQ(rig.view.m_shiftX, 5.0);
    EXPECT_EQ(Dump(rig.document, 0), after);
    EXPECT_EQ(rig.StackSize(), 1);
    // Arrange offers the same pair as its steps.
    Answer(rig, 480, [&](DialogDriver& d) {
        x = d.Text(1352);
        d.PressEscape();
    });
    rig.Command(kArrange);
    EXPECT_EQ(x, "5,0000");
}

TEST(EditTransform, ArrangeCellsAndUndoRedo) {
    auto lineAndText = [](EditRig& r) {
        r.document.AddLineWithBridges(1, 0, 0, 1, 0, 2, 1);
        r.document.AddText(20, 0, 0, 0, 5, 1, 9, "N");
        tools::SetLayerSelection(r.view, 1);
    };
    const Case cases[] = {
        {"3 x 1 with step x 20: per record its pair and two copies",
         lineAndText,
         [](EditRig& r) {
             // The entries run record by record and not cell by cell: the line's change and its
             // two copies, then the same for the text. The copies lie at x = 20 and x = 40.
             Answer(r, 480, Grid("20", "0", "3", "1"));
             r.Command(kArrange);
         },
         {4, 2, 2, 14, 13, 13},
         {"L 1 0 0 1 0 s0 b2/1", "L 1 20 0 21 0 s1 b2/1", "L 1 40 0 41 0 s1 b2/1",
          "T 20 40 0 0 5 1 9 'N' s1"}},
        {"2 x 2 with steps 10, 10: cells (0, 10), (10, 0), (10, 10) in that order",
         [](EditRig& r) {
             r.document.AddLine(1, 0, 0, 1, 0);
             r.document.GetLine(0)->selected = 1;
         },
         [](EditRig& r) {
             Answer(r, 480, Grid("10", "10", "2", "2"));
             r.Command(kArrange);
             // The y cell changes faster than the x cell, so the copies are stored in the order
             // (0, 10), (10, 0), (10, 10). The source in cell (0, 0) gets no copy.
             EXPECT_EQ(r.document.GetLine(1)->y1, 10);
             EXPECT_EQ(r.document.GetLine(2)->x1, 10);
             EXPECT_EQ(r.document.GetLine(3)->x1, 10);
             EXPECT_EQ(r.document.GetLine(3)->y1, 10);
         },
         {4, 2, 2, 2},
         {}},
        {"cells beyond 2,000,000 mm are skipped",
         [](EditRig& r) {
             r.document.AddLine(1, 0, 0, 1, 0);
             r.document.GetLine(0)->selected = 1;
         },
         [](EditRig& r) {
             // The second cell covers 1000000 to 1000001 and is made. The third would end at
             // 2000001 and is refused, but the copy already made stays in the step.
             Answer(r, 480, Grid("1000000", "0", "3", "1"));
             r.Command(kArrange);
         },
         {4, 2},
         {"L 1 1000000 0 1000001 0 s1 b0/0"}},
        {"layer 5: placements repeated with the layer's records",
         FreeLayout,
         [](EditRig& r) {
             Answer(r, 480, Grid("30", "15", "1", "2"));
             r.Command(kArrange);
         },
         {4, 2, 11, 10},
         {"S 0 100 115 350 s1"}},
    };
    for (const Case& c : cases) RunCase(c);

    // Counts 0 and -3 become 1 and 1: nothing changes, no step, the values are stored.
    EditRig rig;
    lineAndText(rig);
    // With both counts raised to 1 the grid is just the source's own cell, so there is nothing to
    // copy.
    Answer(rig, 480, Grid("30", "15", "0", "-3"));
    rig.Command(kArrange);
    EXPECT_EQ(rig.StackSize(), 0);
    EXPECT_EQ(rig.view.m_countX, 1);
    EXPECT_EQ(rig.view.m_countY, 1);
    EXPECT_EQ(rig.view.m_shiftX, 30);
    EXPECT_EQ(rig.view.m_shiftY, 15);
    EXPECT_EQ(rig.view.m_tool, 1);
}

TEST(EditTransform, ArrangeRefusesMoreThanOneHundredThousandNewRecords) {
    // Two records in 50,001 cells would add 100,002: refused with a message, nothing added.
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 1, 0);
    rig.document.AddLine(1, 0, 1, 1, 1);
    tools::SetLayerSelection(rig.view, 1);
    // A grid of 50002 by 1 has 50001 cells besides the source's, and two records in each make
    // 100002. The decimal comma is accepted on input, and the tiny step keeps all the copies far
    // below the coordinate limit.
    Answer(rig, 480, Grid("0,001", "0", "50002", "1"));
    rig.Command(kArrange);
    EXPECT_EQ(rig.host.Messages().size(), 1u);
    EXPECT_EQ(rig.document.GetLineCount(), 2);
    EXPECT_EQ(rig.StackSize(), 0);
    // The refusal comes before any record is changed, so the sources are still selected and the
    // following commands can use them.
    EXPECT_EQ(rig.document.GetLine(0)->selected, 1);
    // Counts whose product does not fit an int are refused, not wrapped.
    Answer(rig, 480, Grid("1", "1", "2000000000", "2000000000"));
    rig.Command(kArrange);
    EXPECT_EQ(rig.host.Messages().size(), 2u);
    EXPECT_EQ(rig.document.GetLineCount(), 2);
    // 100,000 new records exactly are made, in one step that Undo takes back.
    Answer(rig, 480, Grid("0,001", "0", "50001", "1"));
    rig.Command(kArrange);
    EXPECT_EQ(rig.host.Messages().size(), 2u);
    EXPECT_EQ(rig.document.GetLineCount(), 100002);
    // The 100000 added lines plus one change entry for each of the two deselected sources.
    EXPECT_EQ(rig.Top()->GetEntryCount(), 100002);
    rig.Command(edit::cmd::Undo.pl);
    EXPECT_EQ(rig.document.GetLineCount(), 2);
    rig.Command(edit::cmd::Redo.pl);
    EXPECT_EQ(rig.document.GetLineCount(), 100002);
}

TEST(TransformFrame, NonFiniteResultsAreLeftAlone) {
    EditRig rig;
    Basic(rig);
    const std::string before = Dump(rig.document, 0);
    tools::TransformFrame frame(rig.view);
    // Fill loads the buffers from the selected records, with the given point as base. The indices
    // passed to the Change and Copy calls refer to these buffers, so the test cannot go on without
    // them.
    ASSERT_TRUE(frame.Fill({0, 0}));
    const double inf = std::numeric_limits<double>::infinity();
    // A copy, so setting a coordinate to infinity alters neither the buffer nor the document.
    doc::CLinia g = *rig.view.m_bufLines.GetAt(0);
    g.x2 = inf;
    EXPECT_FALSE(frame.ChangeLine(0, g));
    EXPECT_FALSE(frame.CopyLine(0, g));
    doc::CNapis t = *rig.view.m_bufTexts.GetAt(0);
    t.y = std::nan("");
    EXPECT_FALSE(frame.CopyText(0, t));
    // A result that is not finite is turned down before anything is recorded. This differs from a
    // copy refused by the document, which leaves the source's change entry in the step.
    EXPECT_EQ(frame.EntryCount(), 0);
    // With no entries the frame leaves the undo stack as it was.
    frame.FinishIfChanged();
    EXPECT_EQ(rig.StackSize(), 0);
    EXPECT_EQ(Dump(rig.document, 0), before);
    // Moving by a vector that overflows leaves every record where it was, selected.
    const std::string huge = "1" + std::string(308, '0');
    Answer(rig, 479, Vector(huge.c_str(), "0", 1354));
    rig.Command(kByVector);
    // The first move adds 1e308, which a double can hold, its largest value being about 1.8e308.
    // The second would reach 2e308 and overflow to infinity, so the records must keep the finite
    // coordinates they have.
    Answer(rig, 479, Vector(huge.c_str(), "0", 1354));
    rig.Command(kByVector);
    const std::string after = Dump(rig.document, 0);
    EXPECT_EQ(after.find("inf"), std::string::npos) << after;
}

// Dimension lines carry no bridges: their entries hold none even when a record has some, while
// lines keep theirs, in place and as copies.
TEST(TransformFrame, DimensionEntriesHoldNoBridges) {
    EditRig rig;
    rig.document.AddLineWithBridges(1, 0, 0, 10, 0, 2, 3);
    rig.document.AddDimension(20, 0, 5, 10, 5);
    doc::CLinia& dimension = *rig.document.GetDimension(0);
    // Set directly on the record, because AddDimension takes no bridge values.
    dimension.bridgeWidth = 4, dimension.bridgeCount = 1;
    rig.document.GetLine(0)->selected = dimension.selected = 1;
    tools::TransformFrame frame(rig.view);
    ASSERT_TRUE(frame.Fill({0, 0}));
    doc::CLinia g = *rig.view.m_bufDimensions.GetAt(0);
    // The change in place records one entry, 8. The copy that follows records 8 and 7, and the
    // line copy 4 and 2, which gives the five rows below.
    EXPECT_TRUE(frame.ChangeDimension(0, g));
    EXPECT_TRUE(frame.CopyDimension(0, g));
    EXPECT_TRUE(frame.CopyLine(0, *rig.view.m_bufLines.GetAt(0)));
    // A reference to the step the frame is still building, so its entries are read before Finish
    // is called.
    const doc::CUndoStep& step = frame.Step();
    ASSERT_EQ(step.GetEntryCount(), 5);
    const struct {
        int code;
        double bridgeWidth;
        int bridgeCount;
    } rows[] = {{8, 0, 0}, {8, 0, 0}, {7, 0, 0}, {4, 2, 3}, {2, 2, 3}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const doc::CUndoEntry& e = *step.GetEntry(i);
        EXPECT_EQ(e.code, rows[i].code);
        EXPECT_EQ(e.newValues.bridgeWidth, rows[i].bridgeWidth);
        EXPECT_EQ(e.newValues.bridgeCount, rows[i].bridgeCount);
        // Codes 2 and 7 are added records, which have no earlier state to compare.
        if (e.code != 2 && e.code != 7) {
            EXPECT_EQ(e.oldValues.bridgeWidth, rows[i].bridgeWidth);
            EXPECT_EQ(e.oldValues.bridgeCount, rows[i].bridgeCount);
        }
    }
    // The bridges are left out of the undo entries only; the record in the document keeps its own.
    EXPECT_EQ(dimension.bridgeWidth, 4);
    frame.Finish();
}

TEST(TransformTools, SecondMiddleMirrorReflectsTheFirstCopies) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 4, 2);
    rig.document.GetLine(0)->selected = 1;
    Answer(rig, 453, MirrorMode(1205));
    rig.Command(kMirror);
    MiddleClick(rig, 10, 0);
    // The first click left the copy selected and the source deselected, so this one reflects only
    // the copy: 20 goes back to 0 and 16 to 4. The third line therefore lies on top of the first.
    MiddleClick(rig, 10, 0);
    EXPECT_EQ(rig.StackSize(), 2);
    EXPECT_EQ(Dump(rig.document, 0),
              "L 1 0 0 4 2 s0 b0/0\nL 1 20 0 16 2 s0 b0/0\nL 1 0 0 4 2 s1 b0/0\n");
    // Takes back the second click only: the third line goes and the first copy is selected again.
    rig.Command(edit::cmd::Undo.pl);
    EXPECT_EQ(Dump(rig.document, 0), "L 1 0 0 4 2 s0 b0/0\nL 1 20 0 16 2 s1 b0/0\n");
}
