// The break, extend, chamfer, corner and radius tools, driven by clicks on a view with its
// editing commands: each result is checked, then undone and redone and compared record by
// record with the drawing before and after the tool.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "edit/EditCommands.h"
#include "tests/edit/EditRig.h"

namespace {

using edittest::EditRig;

// Shared by the tests below so that one loop can run the same scenario through several tools.
constexpr int kBreak = 32862, kExtend = 32865, kChamfer = 32863, kCorner = 32864, kRadius = 32866;

// Every field of every line and arc of the current layer, exact to the last bit.
std::string Dump(const doc::CVeltranoDoc& d) {
    std::ostringstream s;
    // Seventeen significant digits are enough to tell any two different doubles apart, so equal
    // text means equal values.
    s.precision(17);
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        // The index is written too, which makes a changed order of records show up as a
        // difference.
        s << "L" << i << " k" << l.kind << " (" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", "
          << l.y2 << ") s" << int(l.selected) << " b" << l.bridgeWidth << "x" << l.bridgeCount
          << "\n";
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        // The bounding box is part of the text, so an Undo that restored the angles but not the
        // box would be noticed.
        const doc::CLuk& a = *d.GetArc(i);
        s << "A" << i << " k" << a.kind << " c(" << a.cx << ", " << a.cy << ") r" << a.radius << " "
          << a.startAngle << ".." << a.endAngle << " box " << a.minX << " " << a.maxX << " "
          << a.minY << " " << a.maxY << " s" << int(a.selected) << " b" << a.bridgeWidth << "x"
          << a.bridgeCount << "\n";
    }
    return s.str();
}

// The codes of one undo step in recorded order, or an empty list when there is no step. In these
// tests a changed line shows as 4, a changed arc as 5, an added line as 2, an added arc as 3 and a
// deleted arc as 1.
std::vector<int> Codes(const doc::CUndoStep* step) {
    std::vector<int> codes;
    if (step)
        for (int i = 0; i < step->GetEntryCount(); ++i) codes.push_back(step->GetEntry(i)->code);
    return codes;
}

// One Undo gives back the drawing before the tool, one Redo the drawing after it.
void ExpectUndoRedo(EditRig& r, const std::string& before) {
    const std::string after = Dump(r.document);
    r.Command(edit::cmd::Undo.en);
    EXPECT_EQ(Dump(r.document), before) << "after Undo";
    r.Command(edit::cmd::Redo.en);
    EXPECT_EQ(Dump(r.document), after) << "after Redo";
}

// The assertion guards the setup: if the document refuses a line, the later indexes would point at
// other records.
void AddLine(EditRig& r, double x1, double y1, double x2, double y2, int kind = 1) {
    ASSERT_TRUE(r.document.AddLine(kind, x1, y1, x2, y2));
}

// Angles are in degrees and run anticlockwise from the start to the end. The kind is fixed at 1.
void AddArc(EditRig& r, double cx, double cy, double radius, double start, double end) {
    ASSERT_TRUE(r.document.AddArc(1, cx, cy, radius, start, end));
}

struct Pt {
    double x, y;
};

// The point of a circle at an angle.
Pt OnCircle(double cx, double cy, double radius, double angle) {
    // Degrees to radians. A click at 80 degrees on radius 10 lands at about (1.736, 9.848), near
    // the end of a quarter arc.
    const double a = angle * 3.141592653589793 / 180;
    return {cx + radius * std::cos(a), cy + radius * std::sin(a)};
}

// The index is checked against the count before the record is dereferenced. If it is out of range,
// only this helper ends, not the test that called it.
void ExpectLine(const doc::CVeltranoDoc& d, int i, double x1, double y1, double x2, double y2) {
    ASSERT_LT(i, d.GetLineCount());
    const doc::CLinia& l = *d.GetLine(i);
    EXPECT_NEAR(l.x1, x1, 1e-9) << "line " << i;
    EXPECT_NEAR(l.y1, y1, 1e-9) << "line " << i;
    EXPECT_NEAR(l.x2, x2, 1e-9) << "line " << i;
    EXPECT_NEAR(l.y2, y2, 1e-9) << "line " << i;
}

// The angles have a wider tolerance than the lengths, 1e-6 degrees, as they are computed through
// inverse trigonometric functions.
void ExpectArc(const doc::CVeltranoDoc& d, int i, double cx, double cy, double radius, double start,
               double end) {
    ASSERT_LT(i, d.GetArcCount());
    const doc::CLuk& a = *d.GetArc(i);
    EXPECT_NEAR(a.cx, cx, 1e-9) << "arc " << i;
    EXPECT_NEAR(a.cy, cy, 1e-9) << "arc " << i;
    EXPECT_NEAR(a.radius, radius, 1e-9) << "arc " << i;
    EXPECT_NEAR(a.startAngle, start, 1e-6) << "arc " << i;
    EXPECT_NEAR(a.endAngle, end, 1e-6) << "arc " << i;
}

// The warning box a refused pick shows, or none.
void ExpectWarning(EditRig& r, const std::string& text) {
    // An empty text asks for no message at all since the rig was made.
    if (text.empty()) {
        EXPECT_TRUE(r.host.Messages().empty());
        return;
    }
    // Exactly one box: a tool that warned twice for one refused pick would fail here.
    ASSERT_EQ(r.host.Messages().size(), 1u);
    const auto& m = r.host.Messages()[0];
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.caption.text,
              r.view.m_language == 1 ? "Nieprawidłowa operacja" : "Incorrect action");
    EXPECT_EQ(m.icon, platform::ui::Icon::Warning);
}

// A refused operation leaves the drawing, the stack and the modified flag as they were.
void ExpectUnchanged(EditRig& r, const std::string& before) {
    EXPECT_EQ(Dump(r.document), before);
    EXPECT_EQ(r.StackSize(), 0);
    EXPECT_FALSE(r.document.IsModified());
    EXPECT_EQ(r.view.m_toolStep, 0);
}

// ---------------------------------------------------------------- break

TEST(BreakTool, SplitsTheSecondLineWhereTheFirstCrossesIt) {
    EditRig r;
    AddLine(r, 50, -20, 50, 20);  // the cutting line
    AddLine(r, 0, 0, 80, 0, 2);   // the line to break
    // Selection and bridges are set by hand so that the checks can tell a record that was kept
    // from one that was built anew.
    doc::CLinia& target = *r.document.GetLine(1);
    target.selected = 1;
    target.bridgeWidth = 5;
    target.bridgeCount = 2;
    // Cleared after the setup, so that a set flag at the end can only come from the tool.
    r.document.SetModifiedFlag(false);
    r.view.m_snapMode = 2;  // snapping to end points plays no part in the modify tools
    const std::string before = Dump(r.document);
    r.Command(kBreak);
    // On the cutting line, away from the crossing. The next click, at (20, 0), names the line to
    // break.
    r.Click(50, 10);
    EXPECT_EQ(r.view.m_toolStep, 1);
    r.Click(20, 0);
    EXPECT_EQ(r.view.m_toolStep, 0);
    const doc::CVeltranoDoc& d = r.document;
    ASSERT_EQ(d.GetLineCount(), 3);
    // The broken line keeps its index, end, kind, selection and bridges.
    ExpectLine(d, 1, 50, 0, 80, 0);
    EXPECT_EQ(d.GetLine(1)->kind, 2);
    EXPECT_EQ(d.GetLine(1)->bridgeCount, 2);
    // The piece up to the crossing is the last line, of the same kind and selection.
    ExpectLine(d, 2, 0, 0, 50, 0);
    EXPECT_EQ(d.GetLine(2)->kind, 2);
    EXPECT_EQ(d.GetLine(2)->selected, 1);
    // The shortened original is recorded before the new piece.
    EXPECT_EQ(Codes(r.Top()), (std::vector<int>{4, 2}));
    EXPECT_TRUE(d.IsModified());
    EXPECT_EQ(d.m_aMarkerLines.GetSize(), 2);  // the cross at the crossing
    ExpectWarning(r, "");
    ExpectUndoRedo(r, before);
    // The helper above ended with a Redo, so the line is broken at this point and the step can be
    // undone once more.
    r.Command(edit::cmd::Undo.en);
    EXPECT_EQ(d.GetLineCount(), 2);  // one Undo rejoins the line
}

// The crossing has to lie inside both lines. Cutting exactly at the end point (80, 0) would split
// off a piece without length, and a cutter that stops at y = 5 does not reach the line at all.
// Both give the same message, in the language of the rig.
TEST(BreakTool, RefusesWithoutACrossingOnBothLines) {
    const struct {
        const char* name;
        double cutter[4];
        Pt first;
        int language;
        const char* message;
    } cases[] = {
        // Through the exact end point of the line to break.
        {"end point", {80, -20, 80, 20}, {80, 10}, 0, "Error! Can't find intersection point."},
        {"end point pl", {80, -20, 80, 20}, {80, 10}, 1, "Błąd! Linie nie przecinają się."},
        {"short of the line",
         {50, 5, 50, 20},
         {50, 15},
         0,
         "Error! Can't find intersection point."},
        {"parallel", {0, 10, 80, 10}, {40, 10}, 0, "Error! Lines are parallel."},
        {"parallel pl", {0, 10, 80, 10}, {40, 10}, 1, "Błąd! Linie są równoległe."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig r(c.language);
        // The cutter gets index 0 and the line to break index 1. The second click is the same for
        // all rows, at (20, 0).
        AddLine(r, c.cutter[0], c.cutter[1], c.cutter[2], c.cutter[3]);
        AddLine(r, 0, 0, 80, 0);
        r.document.SetModifiedFlag(false);
        const std::string before = Dump(r.document);
        r.Command(kBreak);
        r.Click(c.first.x, c.first.y);
        r.Click(20, 0);
        ExpectWarning(r, c.message);
        ExpectUnchanged(r, before);
    }
}

TEST(BreakTool, SameLineTwiceIsParallelAndACrossingJustBeyondTheCutterCounts) {
    {
        EditRig r;
        AddLine(r, 0, 0, 80, 0);
        r.Command(kBreak);
        // Both clicks fall on the only line, which is then compared with itself.
        r.Click(20, 0);
        r.Click(60, 0);
        ExpectWarning(r, "Error! Lines are parallel.");  // one box only
        EXPECT_EQ(r.document.GetLineCount(), 1);
    }
    {
        EditRig r;
        // The gap of 5e-8 is within the tolerance for touching, unlike the gap of 5 in the refused
        // cases, and the line is split at (50, 0).
        AddLine(r, 50, 0.00000005, 50, 20);  // ends 5e-8 short of the line
        AddLine(r, 0, 0, 80, 0);
        const std::string before = Dump(r.document);
        r.Command(kBreak);
        r.Click(50, 10);
        r.Click(20, 0);
        ExpectWarning(r, "");
        ASSERT_EQ(r.document.GetLineCount(), 3);
        ExpectLine(r.document, 2, 0, 0, 50, 0);
        ExpectUndoRedo(r, before);
    }
}

// ---------------------------------------------------------------- extend

struct ExtendCase {
    // A row gives the click that selects the end to move, the signed length, the expected undo
    // codes and a check of the resulting shape.
    const char* name;
    std::function<void(EditRig&)> setUp;
    Pt click;
    double length;
    std::vector<int> codes;
    std::function<void(const doc::CVeltranoDoc&)> check;
};

// The end nearer to the click moves: on a line from 0 to 10, a click at 9 with length 5 gives 0 to
// 15, and a click at 1 gives -5 to 10. For the quarter arc of length 15.7, adding 50 exceeds the
// circumference of 62.8 and makes a full circle, while taking off 20 leaves nothing and deletes
// the arc. A start angle moved below 0 is folded back, here to 360 - 28.65 = 331.35.
TEST(ExtendTool, LinesAndArcsByTheSignedLength) {
    const auto line10 = [](EditRig& r) { AddLine(r, 0, 0, 10, 0); };
    const auto quarter = [](EditRig& r) { AddArc(r, 0, 0, 10, 0, 90); };
    const auto circle = [](EditRig& r) { AddArc(r, 0, 0, 10, 0, 360); };
    // A length on a circle is the radius times the angle in radians, so this is 0.5 radians, about
    // 28.65 degrees.
    const double delta5 = 5 * 180 / (3.141592653589793 * 10);  // 5 mm on radius 10, degrees
    const ExtendCase cases[] = {
        {"line at its end", line10, {9, 0}, 5, {4}, [](auto& d) { ExpectLine(d, 0, 0, 0, 15, 0); }},
        {"line at its start",
         line10,
         {1, 0},
         5,
         {4},
         [](auto& d) { ExpectLine(d, 0, -5, 0, 10, 0); }},
        {"length 0 still records",
         line10,
         {9, 0},
         0,
         {4},
         [](auto& d) { ExpectLine(d, 0, 0, 0, 10, 0); }},
        {"-15 on 10 reverses",
         line10,
         {9, 0},
         -15,
         {4},
         [](auto& d) { ExpectLine(d, 0, 0, 0, -5, 0); }},
        {"arc at its end",
         quarter,
         {OnCircle(0, 0, 10, 80)},
         5,
         {5},
         [=](auto& d) { ExpectArc(d, 0, 0, 0, 10, 0, 90 + delta5); }},
        {"arc at its start, folded",
         quarter,
         {OnCircle(0, 0, 10, 10)},
         5,
         {5},
         [=](auto& d) { ExpectArc(d, 0, 0, 0, 10, 360 - delta5, 90); }},
        {"full circle grows: stays whole",
         circle,
         {0, 10},
         5,
         {5},
         [](auto& d) { ExpectArc(d, 0, 0, 0, 10, 0, 360); }},
        {"full circle shrinks at its end",
         circle,
         {0, 10},
         -5,
         {5},
         [=](auto& d) { ExpectArc(d, 0, 0, 0, 10, 0, 360 - delta5); }},
        {"quarter beyond its circumference",
         quarter,
         {OnCircle(0, 0, 10, 80)},
         50,
         {5},
         [](auto& d) { ExpectArc(d, 0, 0, 0, 10, 0, 360); }},
        {"quarter shortened to nothing",
         quarter,
         {OnCircle(0, 0, 10, 80)},
         -20,
         {1},
         [](auto& d) { EXPECT_EQ(d.GetArcCount(), 0); }},
    };
    for (const ExtendCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig r;
        c.setUp(r);
        r.document.SetModifiedFlag(false);
        const std::string before = Dump(r.document);
        r.Command(kExtend);  // the dialog is answered with OK by the scripted host
        // Set only after the command, whose dialog stores its own value in the view when it is
        // answered with OK and would overwrite an earlier one.
        r.view.m_extendLength = c.length;
        r.Click(c.click.x, c.click.y);
        c.check(r.document);
        EXPECT_EQ(Codes(r.Top()), c.codes);
        // This holds for the row with length 0 as well: it leaves the same line but still records
        // a step.
        EXPECT_TRUE(r.document.IsModified());
        ExpectUndoRedo(r, before);
    }
}

// With the first arc gone, the second moves down to index 0. Undo has to insert the deleted arc in
// front of it again and not append it, which the dump shows through its indexes.
TEST(ExtendTool, ADeletedArcComesBackAtItsIndex) {
    EditRig r;
    AddArc(r, 0, 0, 10, 0, 90);
    AddArc(r, 40, 0, 10, 0, 180);
    const std::string before = Dump(r.document);
    r.Command(kExtend);
    // The quarter is only 15.7 long, so taking off 20 removes it.
    r.view.m_extendLength = -20;
    const Pt p = OnCircle(0, 0, 10, 80);
    r.Click(p.x, p.y);
    ASSERT_EQ(r.document.GetArcCount(), 1);
    EXPECT_EQ(r.document.GetArc(0)->cx, 40);
    ExpectUndoRedo(r, before);
}

TEST(ExtendTool, ALineWithoutLengthIsLeftUnrecorded) {
    // A chamfer length equal to the line's length leaves a line without length, which the
    // document keeps (stored files may hold such lines too).
    EditRig r;
    AddLine(r, 0, 0, 40, 0);
    AddLine(r, 0, 0, 0, 40);
    r.Command(kChamfer);
    r.view.m_chamferLength1 = 40;
    r.view.m_chamferLength2 = 10;
    r.Click(30, 0);
    r.Click(0, 30);
    // The start was moved 40 along a line of length 40 and so fell on its end.
    ExpectLine(r.document, 0, 40, 0, 40, 0);
    // Extending one has no direction to go in (and the pick passes over it): nothing that is no
    // number is stored, and no step is recorded.
    r.document.GetLineArray()->Add(std::make_unique<doc::CLinia>(1, -40, 30, -40, 30));
    const std::string before = Dump(r.document);
    // The chamfer has already pushed a step, so the count is compared with this value and not with
    // 0.
    const int steps = r.StackSize();
    r.Command(kExtend);
    r.view.m_extendLength = 5;
    // Exactly on the point where the added line without length lies.
    r.Click(-40, 30);
    EXPECT_EQ(Dump(r.document), before);
    EXPECT_EQ(r.StackSize(), steps);
}

// The click is far from the only line, so the tool has nothing to pick and stays ready for another
// try.
TEST(ExtendTool, NothingUnderTheClickChangesNothing) {
    EditRig r;
    AddLine(r, 0, 0, 10, 0);
    r.document.SetModifiedFlag(false);
    const std::string before = Dump(r.document);
    r.Command(kExtend);
    r.Click(50, 50);
    ExpectUnchanged(r, before);
}

// ---------------------------------------------------------------- chamfer

struct TwoPickCase {
    // Describes a tool that needs two objects. The codes are listed in the order of recording,
    // which follows the order of the picks.
    const char* name;
    std::function<void(EditRig&)> setUp;
    Pt first, second;
    std::vector<int> codes;
    std::function<void(const doc::CVeltranoDoc&)> check;
};

// Plays one successful case: the first click has to bring the tool to step 1 and the second back
// to 0 without any warning. The callback sets the lengths, radius or line kind in the view.
void RunTwoPick(int command, const TwoPickCase& c, const std::function<void(EditRig&)>& values) {
    SCOPED_TRACE(c.name);
    EditRig r;
    c.setUp(r);
    r.document.SetModifiedFlag(false);
    const std::string before = Dump(r.document);
    r.Command(command);
    // After the command and not before it, since an answered dialog writes its values into the
    // view.
    values(r);
    r.Click(c.first.x, c.first.y);
    EXPECT_EQ(r.view.m_toolStep, 1);
    r.Click(c.second.x, c.second.y);
    EXPECT_EQ(r.view.m_toolStep, 0);
    ExpectWarning(r, "");
    c.check(r.document);
    EXPECT_EQ(Codes(r.Top()), c.codes);
    EXPECT_TRUE(r.document.IsModified());
    ExpectUndoRedo(r, before);
}

// The lengths are measured from the point where the lines cross, not from their ends. With 10 and
// 20 the lines at the origin start at (10, 0) and (0, 20), and a new line joins these points.
TEST(ChamferTool, TrimsBothLinesAndJoinsThem) {
    const auto corner = [](EditRig& r) {
        AddLine(r, 0, 0, 50, 0);
        AddLine(r, 0, 0, 0, 50);
    };
    // Both lines stop 10 short of the crossing at the origin. With lengths of 5 they are therefore
    // lengthened, from 10 to 5.
    const auto apart = [](EditRig& r) {
        AddLine(r, 10, 0, 50, 0);
        AddLine(r, 0, 10, 0, 50);
    };
    const struct {
        TwoPickCase pick;
        // The first length belongs to the line picked first, the second to the other.
        double l1, l2;
    } cases[] = {
        {{"10 and 20",
          corner,
          {40, 0},
          {0, 40},
          {4, 4, 2},
          [](auto& d) {
              ExpectLine(d, 0, 10, 0, 50, 0);
              ExpectLine(d, 1, 0, 20, 0, 50);
              ExpectLine(d, 2, 10, 0, 0, 20);
              EXPECT_EQ(d.GetLine(2)->kind, 3);  // the current line kind
          }},
         10,
         20},
        {{"0 and 0 adds no line",
          corner,
          {40, 0},
          {0, 40},
          {4, 4},
          [](auto& d) {
              // The joining line would have no length and is left out, but both original lines are
              // still recorded as changed.
              ASSERT_EQ(d.GetLineCount(), 2);
              ExpectLine(d, 0, 0, 0, 50, 0);
              ExpectLine(d, 1, 0, 0, 0, 50);
          }},
         0,
         0},
        {{"lines apart are first lengthened",
          apart,
          {40, 0},
          {0, 40},
          {4, 4, 2},
          [](auto& d) {
              ExpectLine(d, 0, 5, 0, 50, 0);
              ExpectLine(d, 1, 0, 5, 0, 50);
              ExpectLine(d, 2, 5, 0, 0, 5);
          }},
         5,
         5},
        {{"negative lengths end beyond the corner",
          corner,
          {40, 0},
          {0, 40},
          {4, 4, 2},
          [](auto& d) {
              // A negative length is laid off on the far side of the crossing, away from the kept
              // part: -5 on the first line and -8 on the second.
              ExpectLine(d, 0, -5, 0, 50, 0);
              ExpectLine(d, 1, 0, -8, 0, 50);
              ExpectLine(d, 2, -5, 0, 0, -8);
          }},
         -5,
         -8},
    };
    for (const auto& c : cases)
        RunTwoPick(kChamfer, c.pick, [&](EditRig& r) {
            r.view.m_chamferLength1 = c.l1;
            r.view.m_chamferLength2 = c.l2;
            // Differs from kind 1 of the two lines, so the check on the new line shows where its
            // kind came from.
            r.view.m_lineKind = 3;
        });
}

// ---------------------------------------------------------------- refusals of the two-pick tools

TEST(TwoPickTools, ParallelPicksAndAMissedArcAreRefused) {
    const struct {
        const char* name;
        int command;
        int language;
        std::function<void(EditRig&)> setUp;
        Pt first, second;
        const char* message;
    } cases[] = {
        {"chamfer same line",
         kChamfer,
         0,
         [](EditRig& r) { AddLine(r, 0, 0, 50, 0); },
         {10, 0},
         {40, 0},
         "Error! Lines are parallel."},
        {"corner same line",
         kCorner,
         0,
         [](EditRig& r) { AddLine(r, 0, 0, 50, 0); },
         {10, 0},
         {40, 0},
         "Error! Lines are parallel."},
        {"radius same line",
         kRadius,
         1,
         [](EditRig& r) { AddLine(r, 0, 0, 50, 0); },
         {10, 0},
         {40, 0},
         "Błąd! Linie są równoległe."},
        {"radius parallel",
         kRadius,
         0,
         [](EditRig& r) {
             // Both lines rise at 45 degrees, 10 apart along x.
             AddLine(r, 0, 0, 50, 50);
             AddLine(r, 10, 0, 60, 50);
         },
         {20, 20},
         {40, 30},
         "Error! Lines are parallel."},
        {"corner tangent line",
         kCorner,
         0,
         [](EditRig& r) {
             // The line touches the circle of radius 20 only at (0, 20). Touching does not count
             // as crossing, so no corner can be made there.
             AddLine(r, -30, 20, 30, 20);
             AddArc(r, 0, 0, 20, 0, 180);
         },
         {-25, 20},
         OnCircle(0, 0, 20, 30),
         "Error! Can't find intersection point."},
        {"corner tangent line pl",
         kCorner,
         1,
         [](EditRig& r) {
             AddLine(r, -30, 20, 30, 20);
             AddArc(r, 0, 0, 20, 0, 180);
         },
         {-25, 20},
         OnCircle(0, 0, 20, 30),
         "Błąd! Linia nie przecina wskazanego łuku."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig r(c.language);
        c.setUp(r);
        // Adding the shapes is not what is being tested, so the flag is cleared before the tool
        // runs.
        r.document.SetModifiedFlag(false);
        const std::string before = Dump(r.document);
        r.Command(c.command);
        r.Click(c.first.x, c.first.y);
        r.Click(c.second.x, c.second.y);
        ExpectWarning(r, c.message);
        ExpectUnchanged(r, before);
    }
}

// A click on an unsuitable object does not end the tool or show a message. The step stays where it
// was, and the user can click again.
TEST(TwoPickTools, ClicksThatPickNothingUsableWait) {
    // The radius tool takes lines only; the corner tool takes no arc after an arc.
    EditRig r;
    AddArc(r, 0, 0, 20, 0, 180);
    AddArc(r, 0, 0, 30, 0, 180);
    AddLine(r, 40, -30, 40, 30);
    const Pt arc20 = OnCircle(0, 0, 20, 90), arc30 = OnCircle(0, 0, 30, 90);
    r.Command(kRadius);
    r.Click(arc20.x, arc20.y);
    EXPECT_EQ(r.view.m_toolStep, 0);
    r.Command(kCorner);
    // An arc is accepted here, unlike by the radius tool, but only as one of the two objects: the
    // other has to be a line.
    r.Click(arc20.x, arc20.y);
    EXPECT_EQ(r.view.m_toolStep, 1);
    r.Click(arc30.x, arc30.y);
    EXPECT_EQ(r.view.m_toolStep, 1);
    r.Click(-60, 60);  // nothing there
    EXPECT_EQ(r.view.m_toolStep, 1);
    EXPECT_EQ(r.StackSize(), 0);
}

TEST(TwoPickTools, AFirstPickNoLongerInTheLayerDoesNothing) {
    for (int command : {kBreak, kChamfer, kCorner, kRadius}) {
        SCOPED_TRACE(command);
        EditRig r;
        AddLine(r, 0, 0, 50, 0);
        AddLine(r, 0, 0, 0, 50);
        r.Command(command);
        r.Click(40, 0);
        // The layer has two lines, so index 7 is beyond the end. The tool has to check the stored
        // index before using it, then give up and go back to step 0.
        r.tools->m_firstPickIndex = 7;  // as if its line had gone meanwhile
        const std::string before = Dump(r.document);
        r.Click(0, 40);
        EXPECT_EQ(Dump(r.document), before);
        EXPECT_EQ(r.StackSize(), 0);
        EXPECT_EQ(r.view.m_toolStep, 0);
    }
}

// A stored pick is only an index, and the same index on another layer means a different line. A
// tool that did not compare the layers would cut or move lines the user never chose. The trim tool
// is included because it also keeps a first pick.
TEST(TwoPickTools, APickOnOneLayerIsNeverAppliedOnAnother) {
    constexpr int kTrim = 32910;
    for (int command : {kBreak, kChamfer, kCorner, kRadius, kTrim}) {
        SCOPED_TRACE(command);
        EditRig r;
        // Both layers get three lines in a similar arrangement but at different places, so an
        // index from one is valid on the other.
        AddLine(r, 0, 0, 100, 0);
        AddLine(r, 0, 50, 100, 50);
        AddLine(r, 20, -20, 20, 80);
        r.Layer(1);
        AddLine(r, -50, 10, -10, 10);
        AddLine(r, -50, 30, -10, 30);
        AddLine(r, -30, 0, -30, 60);
        r.document.SetModifiedFlag(false);
        // The dump covers the current layer only, here layer 1, which is current again when the
        // comparison is made.
        const std::string before = Dump(r.document);
        r.Layer(0);
        r.Command(command);
        r.Click(20, 30);
        ASSERT_EQ(r.view.m_toolStep, 1);
        // The click on the other layer is that layer's first pick, not the second of layer 0's.
        r.Layer(1);
        r.Click(-30, 10);
        EXPECT_EQ(Dump(r.document), before);
        EXPECT_EQ(r.StackSize(), 0);
        EXPECT_FALSE(r.document.IsModified());
        // Step 1 because the click on layer 1 was taken as a new first pick.
        EXPECT_EQ(r.view.m_toolStep, 1);
        ExpectWarning(r, "");
    }
}

TEST(TwoPickTools, ALineThatTheSideRuleLeavesWithoutLengthChangesNothing) {
    // Picked just above the corner where it ends, the oblique line keeps its start side: its
    // start goes to the corner and it has no length left to shorten or offset along.
    for (int command : {kChamfer, kRadius}) {
        SCOPED_TRACE(command);
        EditRig r;
        AddLine(r, 0, 0, 50, 50);
        AddLine(r, 50, 50, 90, 50);
        r.document.SetModifiedFlag(false);
        const std::string before = Dump(r.document);
        r.Command(command);
        // The crossing is (50, 50). The line rises at 45 degrees, where the sides are compared by
        // y, and 50.5 is above 50, so the click counts as lying beyond the end of the line.
        r.Click(49, 50.5);
        r.Click(80, 50);
        ExpectWarning(r, "");
        ExpectUnchanged(r, before);
    }
}

// The shapes belong to a block that is only placed on the layer. Changing one would change the
// block itself, so the modify tools have to ignore such finds.
TEST(TwoPickTools, ElementsOfPlacedSamplesAreNeverPicked) {
    for (int command : {kBreak, kExtend, kChamfer, kCorner, kRadius}) {
        SCOPED_TRACE(command);
        EditRig r;
        r.Layer(5);
        const int block = r.document.AddBlock();
        r.document.GetBlock(block)->AddLine(1, 0, 0, 40, 0);
        r.document.GetBlock(block)->AddArc(1, 0, 0, 20, 0, 180);
        r.document.AddFreeLayoutPlacement(block, 0, 0, 0, 0);
        r.document.SetModifiedFlag(false);
        int index = 0, placement = 0, found = 0;
        // Shows that the search does find the line. The tools therefore have to look at the
        // reported placement, as the result of the search alone would let it through.
        ASSERT_EQ(r.view.FindNearestLine({30, 0}, index, placement, found), 1);
        ASSERT_EQ(placement, 0);  // found, but in the placed sample
        r.Command(command);
        r.Click(30, 0);
        const Pt arc = OnCircle(0, 0, 20, 90);
        // The arc is tried too, since the corner and extend tools also accept arcs.
        r.Click(arc.x, arc.y);
        EXPECT_EQ(r.view.m_toolStep, 0);
        EXPECT_EQ(r.StackSize(), 0);
        EXPECT_FALSE(r.document.IsModified());
        // The line stored in the block is checked directly, still ending at x = 40.
        EXPECT_EQ(r.document.GetBlock(block)->m_aLines.GetAt(0)->x2, 40);
    }
}

// ---------------------------------------------------------------- corner

TEST(CornerTool, LinesAndArcsMeetAtTheirCrossing) {
    struct Seg {
        double x1, y1, x2, y2;
    };
    // Two lines in, the same two lines met at their crossing out.
    const auto lines = [](const char* name, Seg a, Seg b, Pt first, Pt second, Seg ea,
                          Seg eb) -> TwoPickCase {
        // The functions copy the segments, because they are called by the runner long after this
        // builder has returned.
        return {name,
                [=](EditRig& r) {
                    AddLine(r, a.x1, a.y1, a.x2, a.y2);
                    AddLine(r, b.x1, b.y1, b.x2, b.y2);
                },
                first,
                second,
                {4, 4},
                [=](const doc::CVeltranoDoc& d) {
                    ExpectLine(d, 0, ea.x1, ea.y1, ea.x2, ea.y2);
                    ExpectLine(d, 1, eb.x1, eb.y1, eb.x2, eb.y2);
                }};
    };
    // The part on the clicked side of the crossing is kept, and the side is judged along the axis
    // the line mostly follows. The line from (0, 0) to (100, 1) crosses at (50, 0.5) and is
    // clicked at (80, 0.25): by x that is the right part, which is kept, although by y the click
    // lies below the crossing.
    const TwoPickCase cases[] = {
        lines("lines apart", {10, 0, 50, 0}, {0, 10, 0, 50}, {40, 0}, {0, 40}, {0, 0, 50, 0},
              {0, 0, 0, 50}),
        lines("crossing lines keep the clicked parts", {-30, 0, 50, 0}, {0, -30, 0, 50}, {-20, 0},
              {0, 40}, {-30, 0, 0, 0}, {0, 0, 0, 50}),
        // At 45 degrees the side rule compares y.
        lines("oblique and horizontal", {-20, -20, 40, 40}, {-50, 10, 50, 10}, {30, 30}, {-40, 10},
              {10, 10, 40, 40}, {-50, 10, 10, 10}),
        // A nearly horizontal line is sided along x, a nearly vertical one along y.
        lines("nearly horizontal keeps the clicked part", {0, 0, 100, 1}, {50, -20, 50, 20},
              {80, 0.25}, {50, 10}, {50, 0.5, 100, 1}, {50, 0.5, 50, 20}),
        lines("nearly vertical keeps the clicked part", {0, 0, 1, 100}, {-20, 50, 20, 50},
              {0.25, 80}, {10, 50}, {0.5, 50, 1, 100}, {0.5, 50, 20, 50}),
        lines("lines that already meet", {0, 0, 50, 0}, {0, 0, 0, 50}, {40, 0}, {0, 40},
              {0, 0, 50, 0}, {0, 0, 0, 50}),
        // The circle is met at x = -19.36 and 19.36, both outside the upper half arc: the
        // crossing nearer to the second click is taken and the arc grows at its end, which is
        // nearer to the arc's click.
        {"line then arc grows the arc",
         [](EditRig& r) {
             AddLine(r, -30, 0, 30, 0);
             AddArc(r, 0, 5, 20, 0, 180);
         },
         {-25, 0},
         OnCircle(0, 5, 20, 150),
         {4, 5},
         [](auto& d) {
             // Half the chord at 5 below the centre is sqrt(400 - 25) = 19.36. The click at 150
             // degrees is on the left, so the left crossing is used.
             const double x = std::sqrt(400.0 - 25.0);
             ExpectLine(d, 0, -30, 0, -x, 0);
             // The crossing lies 5 below the centre on radius 20, which is asin(0.25) = 14.48
             // degrees past 180.
             ExpectArc(d, 0, 0, 5, 20, 0, 180 + std::asin(0.25) * 180 / 3.141592653589793);
         }},
        // The arc is cut back at the crossing, keeping the part where it was clicked.
        {"arc then line cuts the arc",
         [](EditRig& r) {
             // The circle meets x = 10 at cos a = 10 / 20, so at 60 degrees and y = sqrt(300) =
             // 17.32. The click at 30 degrees keeps the sweep from 0 to 60, and the click at y =
             // 25 keeps the upper part of the line.
             AddLine(r, 10, -30, 10, 30);
             AddArc(r, 0, 0, 20, 0, 180);
         },
         OnCircle(0, 0, 20, 30),
         {10, 25},
         {5, 4},
         [](auto& d) {
             ExpectLine(d, 0, 10, std::sqrt(300.0), 10, 30);
             ExpectArc(d, 0, 0, 0, 20, 0, 60);
         }},
    };
    // The corner tool has no lengths or radius to set, hence the empty callback.
    for (const auto& c : cases) RunTwoPick(kCorner, c, [](EditRig&) {});
}

// ---------------------------------------------------------------- radius

TEST(RadiusTool, FilletsTwoLines) {
    const auto corner = [](EditRig& r) {
        AddLine(r, 0, 0, 80, 0);
        AddLine(r, 0, 0, 0, 80);
    };
    const auto crossing = [](EditRig& r) {
        AddLine(r, -40, 0, 80, 0);
        AddLine(r, 0, -40, 0, 80);
    };
    // Shared by three rows, as swapping the clicks or starting from lines that do not meet has to
    // give the same result. The arc goes from the point on the vertical line at 180 degrees to the
    // one on the horizontal line at 270.
    const auto example = [](const doc::CVeltranoDoc& d) {
        ExpectLine(d, 0, 10, 0, 80, 0);
        ExpectLine(d, 1, 0, 10, 0, 80);
        ExpectArc(d, 0, 10, 10, 10, 180, 270);
        EXPECT_EQ(d.GetArc(0)->kind, 5);
    };
    const struct {
        TwoPickCase pick;
        double radius;
    } cases[] = {
        {{"the example", corner, {70, 0}, {0, 70}, {4, 4, 3}, example}, 10},
        {{"clicks swapped", corner, {0, 70}, {70, 0}, {4, 4, 3}, example}, 10},
        {{"lines apart",
          [](EditRig& r) {
              // The lines end 5 from the corner. They are taken as reaching it and then shortened
              // to 10.
              AddLine(r, 5, 0, 80, 0);
              AddLine(r, 0, 5, 0, 80);
          },
          {70, 0},
          {0, 70},
          {4, 4, 3},
          example},
         10},
        {{"crossing lines: the clicked quadrant",
          crossing,
          {-30, 0},
          {0, -30},
          {4, 4, 3},
          [](auto& d) {
              // Both clicks are on the negative halves, so the arc lies in that quadrant, with its
              // centre at (-10, -10) and a sweep from 0 to 90.
              ExpectLine(d, 0, -40, 0, -10, 0);
              ExpectLine(d, 1, 0, -40, 0, -10);
              ExpectArc(d, 0, -10, -10, 10, 0, 90);
          }},
         10},
        {{"radius 0 meets at the corner",
          crossing,
          {70, 0},
          {0, 70},
          {4, 4},
          [](auto& d) {
              // Without a radius there is no arc, and the step holds only the two changed lines,
              // which now end at the crossing.
              EXPECT_EQ(d.GetArcCount(), 0);
              ExpectLine(d, 0, 0, 0, 80, 0);
              ExpectLine(d, 1, 0, 0, 0, 80);
          }},
         0},
    };
    for (const auto& c : cases)
        RunTwoPick(kRadius, c.pick, [&](EditRig& r) {
            r.view.m_circleRadius = c.radius;
            r.view.m_lineKind = 5;
        });
}

// The vertical line has index 1 but is clicked first, so the entries follow the picks and not the
// order in the layer.
TEST(RadiusTool, TheFirstPickedLineIsRecordedFirst) {
    EditRig r;
    AddLine(r, 0, 0, 80, 0);
    AddLine(r, 0, 0, 0, 80);
    r.Command(kRadius);
    r.Click(0, 70);
    r.Click(70, 0);
    const doc::CUndoStep* step = r.Top();
    // Three entries are required before they are read by index.
    ASSERT_EQ(Codes(step), (std::vector<int>{4, 4, 3}));
    EXPECT_EQ(step->GetEntry(0)->index, 1);
    EXPECT_EQ(step->GetEntry(1)->index, 0);
    // The arc has an index of its own among the arcs, so 0 here does not refer to the first line.
    EXPECT_EQ(step->GetEntry(2)->index, 0);
}

// ---------------------------------------------------------------- commands

TEST(ModifyCommands, DialogsStoreTheirValuesOnOkAndSelectTheToolEitherWay) {
    using platform::testing::DialogDriver;
    // The callback plays the user inside the dialog, and the check runs afterwards. Cancel rows
    // expect the value the view had before, yet the same tool as after OK.
    const struct {
        const char* name;
        int command, templateId;
        std::function<void(DialogDriver&)> user;
        int tool;
        std::function<void(EditRig&)> check;
    } cases[] = {
        {"extend OK", kExtend, 409,
         [](DialogDriver& d) {
             EXPECT_EQ(d.Text(1094), "10,0000");
             // A negative length and a decimal comma have to be read correctly: "-5,5" becomes
             // -5.5.
             d.SetText(1094, "-5,5");
             d.Focus(1);
             d.Click(1);
         },
         121, [](EditRig& r) { EXPECT_EQ(r.view.m_extendLength, -5.5); }},
        {"extend Cancel", kExtend, 409, [](DialogDriver& d) { d.PressEscape(); }, 121,
         [](EditRig& r) { EXPECT_EQ(r.view.m_extendLength, 10); }},
        {"chamfer OK", kChamfer, 418,
         [](DialogDriver& d) {
             EXPECT_EQ(d.Text(1094), "10,0000");
             EXPECT_EQ(d.Text(1095), "10,0000");
             d.SetText(1095, "20");
             d.Focus(1094);
             d.Click(1);
         },
         122,
         [](EditRig& r) {
             // The first field was left alone, so OK stores its shown value of 10 unchanged.
             EXPECT_EQ(r.view.m_chamferLength1, 10);
             EXPECT_EQ(r.view.m_chamferLength2, 20);
         }},
        {"chamfer Cancel", kChamfer, 418, [](DialogDriver& d) { d.PressEscape(); }, 122,
         [](EditRig& r) { EXPECT_EQ(r.view.m_chamferLength2, 10); }},
        {"radius OK", kRadius, 249,
         [](DialogDriver& d) {
             // Shows that the dialog is filled from the view, whose radius is set to 7.5 before
             // the command.
             EXPECT_EQ(d.Text(1094), "7,5000");
             d.SetText(1094, "12");
             d.Focus(1095);
             d.Click(1);
         },
         124, [](EditRig& r) { EXPECT_EQ(r.view.m_circleRadius, 12); }},
        {"radius Cancel", kRadius, 249, [](DialogDriver& d) { d.PressEscape(); }, 124,
         [](EditRig& r) { EXPECT_EQ(r.view.m_circleRadius, 7.5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig r;
        r.view.m_circleRadius = 7.5;
        r.view.m_lockX = 1;
        // The expectations in the callback run only if the dialog opens. Without this flag a
        // command that skipped its dialog could pass the Cancel rows unnoticed.
        bool shown = false;
        r.host.OnceDialog(c.templateId, [&](DialogDriver& d) {
            shown = true;
            c.user(d);
        });
        // The dialog runs to its end inside this call, so the locals captured by reference are
        // still alive and the result can be checked at once.
        r.Command(c.command);
        EXPECT_TRUE(shown);
        EXPECT_EQ(r.view.m_tool, c.tool);
        EXPECT_EQ(r.view.m_toolStep, 0);
        EXPECT_EQ(r.view.m_lockX, 1);  // the axis locks stay as they were
        c.check(r);
    }
}

// Both tools need no values and so open no dialog. The Polish command is sent and the English one
// is then queried, so both have to lead to the same tool.
TEST(ModifyCommands, BreakAndCornerSelectTheirToolsAndShowItChecked) {
    // Only the first row names the tuple; the second is a plain braced list converted to the same
    // type.
    for (auto [command, polish, tool] : {std::tuple{kBreak, 32894, 120}, {kCorner, 32899, 123}}) {
        EditRig r;
        // Stands for a tool left half way. Choosing a new one has to start from the first pick.
        r.view.m_toolStep = 1;
        EXPECT_TRUE(r.Command(polish));
        EXPECT_EQ(r.view.m_tool, tool);
        EXPECT_EQ(r.view.m_toolStep, 0);
        platform::ui::CmdUI ui;
        // The menu state is asked for by filling in the id and letting the view set the enabled
        // and checked marks.
        ui.id = static_cast<platform::res::CommandId>(command);
        static_cast<platform::ui::CmdTarget&>(r.view).OnUpdate(ui);
        EXPECT_TRUE(ui.enabled);
        EXPECT_TRUE(ui.checked);
    }
}

}  // namespace
