// The slot, extend-or-shorten-to-intersection and cut-piece tools, driven by clicks on a view
// with its editing commands; every change is undone and redone through Edit > Undo and Redo
// and compared record by record with the drawing before and after it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "doc/Block.h"
#include "tests/edit/EditRig.h"

namespace {

using edittest::EditRig;
namespace cmd = edit::cmd;

// Each tool answers to two command ids, one per language; the cases mix them, since both must lead
// to the same tool.
constexpr int kSlot = 32908, kTrim = 32910, kCut = 32916;
constexpr int kSlotPl = 32867, kTrimPl = 32868, kCutPl = 32869;

// Every field of every line, arc and placement of the current layer, exactly.
std::string Exact(const doc::CVeltranoDoc& d) {
    std::ostringstream o;
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // values. A shorter format would let an Undo pass that only comes close.
    auto f = [](double v) { return platform::text::Format("%.17g", v); };
    edittest::DumpLines(o, d, f);
    for (int i = 0; i < d.GetArcCount(); ++i) {
        // The box is written along with the shape, so an Undo that restored the angles but left
        // the box of the changed arc would be caught.
        const doc::CLuk& a = *d.GetArc(i);
        o << "A " << a.kind << ' ' << f(a.cx) << ' ' << f(a.cy) << ' ' << f(a.radius) << ' '
          << f(a.startAngle) << ' ' << f(a.endAngle) << " s" << int(a.selected) << " b"
          << f(a.bridgeWidth) << '/' << a.bridgeCount << " box " << f(a.minX) << ' ' << f(a.maxX)
          << ' ' << f(a.minY) << ' ' << f(a.maxY) << '\n';
    }
    for (int i = 0; i < d.GetPlacementCount(); ++i) {
        const doc::CSamplePlacement& p = *d.GetFreeLayoutPlacement(i);
        o << "S " << p.index << ' ' << f(p.x) << ' ' << f(p.y) << ' ' << p.rotation << '\n';
    }
    return o.str();
}

// The codes and indexes of the top step's entries, "4:0 3:1".
std::string Entries(EditRig& r) {
    // As the cases below show, code 0 is a removed line, 2 an added line, 3 an added arc, 4 a
    // changed line and 5 a changed arc. An empty stack gives a text that matches no expected list,
    // instead of a null access.
    doc::CUndoStep* step = r.Top();
    if (!step) return "no step";
    std::string s;
    for (int i = 0; i < step->GetEntryCount(); ++i) {
        if (!s.empty()) s += ' ';
        s += std::to_string(step->GetEntry(i)->code) + ":" +
             std::to_string(step->GetEntry(i)->index);
    }
    return s;
}

// Undo gives back `before` exactly, Redo `after`; both mark the document modified.
void ExpectUndoRedo(EditRig& r, const std::string& before, const std::string& after) {
    // The flag is cleared before each command, so that finding it set afterwards is the work of
    // that Undo or Redo and not of the edit before it.
    r.document.SetModifiedFlag(false);
    r.Command(cmd::Undo.en);
    EXPECT_EQ(Exact(r.document), before) << "after Undo";
    EXPECT_TRUE(r.document.IsModified());
    r.document.SetModifiedFlag(false);
    r.Command(cmd::Redo.en);
    EXPECT_EQ(Exact(r.document), after) << "after Redo";
    EXPECT_TRUE(r.document.IsModified());
}

struct Line {
    int kind;
    double x1, y1, x2, y2;
};
// Angles are in degrees and the arc runs from start up to end, through 0 when start is the larger:
// 270 to 90 is the right half of a circle.
struct Arc {
    int kind;
    double cx, cy, r, start, end;
};

// The ends are compared in order, so a line that came back with its two ends swapped fails even
// though it would look the same.
void Expect(const doc::CLinia& l, const Line& e, const std::string& what) {
    EXPECT_EQ(l.kind, e.kind) << what;
    EXPECT_NEAR(l.x1, e.x1, 1e-9) << what;
    EXPECT_NEAR(l.y1, e.y1, 1e-9) << what;
    EXPECT_NEAR(l.x2, e.x2, 1e-9) << what;
    EXPECT_NEAR(l.y2, e.y2, 1e-9) << what;
}

void Expect(const doc::CLuk& a, const Arc& e, const std::string& what) {
    EXPECT_EQ(a.kind, e.kind) << what;
    EXPECT_NEAR(a.cx, e.cx, 1e-9) << what;
    EXPECT_NEAR(a.cy, e.cy, 1e-9) << what;
    EXPECT_NEAR(a.radius, e.r, 1e-9) << what;
    // Angles get a wider tolerance than coordinates; on a radius of 10 it still allows an end to
    // shift by less than 2e-8.
    EXPECT_NEAR(a.startAngle, e.start, 1e-7) << what;
    EXPECT_NEAR(a.endAngle, e.end, 1e-7) << what;
}

struct Drawing {
    std::vector<Line> lines;
    std::vector<Arc> arcs;
};

// Records are added in list order, so a position in the lists is also the index in the document,
// which the expected entries rely on. A failed ASSERT leaves this function but not the test that
// called it.
void Draw(doc::CVeltranoDoc& d, const Drawing& drawing) {
    for (const Line& l : drawing.lines) ASSERT_TRUE(d.AddLine(l.kind, l.x1, l.y1, l.x2, l.y2));
    for (const Arc& a : drawing.arcs)
        ASSERT_TRUE(d.AddArc(a.kind, a.cx, a.cy, a.r, a.start, a.end));
}

void ExpectDrawing(const doc::CVeltranoDoc& d, const Drawing& e, const std::string& what) {
    // The counts are asserted first, because the loops below use the expected sizes to index the
    // document's records.
    ASSERT_EQ(d.GetLineCount(), static_cast<int>(e.lines.size())) << what;
    ASSERT_EQ(d.GetArcCount(), static_cast<int>(e.arcs.size())) << what;
    for (std::size_t i = 0; i < e.lines.size(); ++i)
        Expect(*d.GetLine(static_cast<int>(i)), e.lines[i], what + " line " + std::to_string(i));
    for (std::size_t i = 0; i < e.arcs.size(); ++i)
        Expect(*d.GetArc(static_cast<int>(i)), e.arcs[i], what + " arc " + std::to_string(i));
}

// A tool run that changes the drawing: the result, the entries of its one step, then Undo
// and Redo record by record.
struct ChangeCase {
    const char* name;
    int command;
    Drawing drawing;
    std::vector<doc::CPunkt> clicks;
    Drawing expected;
    const char* entries;
};

// The extra set-up runs before the tool is chosen and before the first snapshot, so what it adds
// belongs to the drawing that Undo must give back. It adds records directly to the document, which
// leaves no undo step, so the stack must hold exactly the tool's one.
void RunChange(const ChangeCase& c, const std::function<void(EditRig&)>& setUp = {}) {
    SCOPED_TRACE(c.name);
    EditRig r;
    Draw(r.document, c.drawing);
    if (setUp) setUp(r);
    r.Command(c.command);
    const std::string before = Exact(r.document);
    for (const doc::CPunkt& p : c.clicks) r.Click(p.x, p.y);
    ExpectDrawing(r.document, c.expected, c.name);
    EXPECT_TRUE(r.host.Messages().empty());
    EXPECT_EQ(r.StackSize(), 1);
    EXPECT_EQ(Entries(r), c.entries);
    EXPECT_EQ(r.view.m_toolStep, 0);
    EXPECT_TRUE(r.document.IsModified());
    // The snapshot passed as the result is taken before the call, while the drawing still stands
    // as the clicks left it.
    ExpectUndoRedo(r, before, Exact(r.document));
}

// A tool run refused with a warning: nothing changes, no step, not modified, step 0.
struct RefusalCase {
    const char* name;
    int command;
    Drawing drawing;
    std::vector<doc::CPunkt> clicks;
    const char* english;
    const char* polish;
};

void RunRefusal(const RefusalCase& c) {
    SCOPED_TRACE(c.name);
    // The whole run is repeated on a new rig for each language, 0 for English and 1 for Polish,
    // because the message is chosen by the rig's language.
    for (int language : {0, 1}) {
        EditRig r(language);
        Draw(r.document, c.drawing);
        r.document.SetModifiedFlag(false);
        r.Command(c.command);
        const std::string before = Exact(r.document);
        for (const doc::CPunkt& p : c.clicks) r.Click(p.x, p.y);
        EXPECT_EQ(Exact(r.document), before);
        EXPECT_EQ(r.StackSize(), 0);
        EXPECT_FALSE(r.document.IsModified());
        // This also shows that the refusal came with the last click: had an earlier one been
        // refused, the next click on an object would have started a new pick and left step 1.
        EXPECT_EQ(r.view.m_toolStep, 0);
        ASSERT_EQ(r.host.Messages().size(), 1u);
        EXPECT_EQ(r.host.Messages()[0].text, language == 0 ? c.english : c.polish);
        EXPECT_EQ(r.host.Messages()[0].caption.text,
                  language == 0 ? "Incorrect action" : "Nieprawidłowa operacja");
        EXPECT_EQ(r.host.Messages()[0].icon, platform::ui::Icon::Warning);
    }
}

void Right(EditRig& r) {
    for (auto kind :
         {platform::ui::MouseEvent::Kind::RightDown, platform::ui::MouseEvent::Kind::RightUp}) {
        platform::ui::MouseEvent e;
        e.kind = kind;
        e.pos = r.view.WorldToScreen({0, 0});
        r.view.UserMouse(e);
    }
}

// ---------------------------------------------------------------- commands

TEST(SlotTrimCutCommands, BothIdsSelectTheToolAndLeaveTheAxisLocks) {
    // Each row holds the two command ids and then the tool number they must both select; the inner
    // loop picks the id by column.
    const int kCases[][3] = {{kSlotPl, kSlot, 125}, {kTrimPl, kTrim, 126}, {kCutPl, kCut, 128}};
    for (const auto& c : kCases) {
        for (int i : {0, 1}) {
            toolstest::ToolRig r;
            // Leftovers of an earlier tool are planted here. Choosing a tool must clear the step
            // and the snap pick count but keep the axis lock.
            r.view.m_toolStep = 2;
            r.view.m_lockX = 1;
            r.view.m_snapPickCount = 1;
            EXPECT_TRUE(r.Enabled(c[i]));
            EXPECT_FALSE(r.Checked(c[i]));
            ASSERT_TRUE(r.Command(c[i]));
            EXPECT_EQ(r.view.m_tool, c[2]);
            EXPECT_EQ(r.view.m_toolStep, 0);
            EXPECT_EQ(r.view.m_snapPickCount, 0);
            EXPECT_EQ(r.view.m_lockX, 1);
            EXPECT_TRUE(r.Checked(c[i]));
            EXPECT_EQ(r.host.CursorId(), 261);  // the picking cursor
        }
    }
}

// ---------------------------------------------------------------- slot

// The slot of the examples: sides y = 0 and y = 20, end line x = 90.
const Drawing kSlotSides{{{1, 0, 0, 100, 0}, {1, 0, 20, 100, 20}, {1, 90, -5, 90, 25}}, {}};
// The sides are 20 apart, so the radius is 10. The arc touches x = 90, which puts its centre at x
// = 80, and that is where the sides now end. The end line is gone, replaced by the arc from 270
// through 0 to 90.
const Drawing kSlotDone{{{1, 0, 0, 80, 0}, {1, 0, 20, 80, 20}}, {{1, 80, 10, 10, 270, 90}}};

// The clicks go side, end line, side. A side ends at its tangent point whether it ran past the end
// line or stopped short of it, and even a side that already ends there gets a change entry.
TEST(SlotTool, ClosesTheSlotWithAnArcTangentToTheThreeLines) {
    const std::vector<ChangeCase> cases = {
        {"sides crossing the end line",
         kSlot,
         kSlotSides,
         {{50, 0}, {90, 10}, {50, 20}},
         kSlotDone,
         "4:0 4:1 3:0 0:2"},
        {"sides short of the end line",
         kSlot,
         {{{1, 0, 0, 80, 0}, {1, 0, 20, 80, 20}, {1, 90, -5, 90, 25}}, {}},
         {{50, 0}, {90, 10}, {50, 20}},
         kSlotDone,
         "4:0 4:1 3:0 0:2"},
        {"second side picked first",
         kSlotPl,
         kSlotSides,
         {{50, 20}, {90, 10}, {50, 0}},
         {{{1, 0, 0, 80, 0}, {1, 0, 20, 80, 20}}, {{1, 80, 10, 10, 270, 90}}},
         "4:1 4:0 3:0 0:2"},
        {"end line before the sides in the list",
         kSlot,
         {{{1, 90, -5, 90, 25}, {1, 100, 0, 0, 0}, {1, 100, 20, 0, 20}}, {}},
         {{50, 0}, {90, 10}, {50, 20}},
         {{{1, 80, 0, 0, 0}, {1, 80, 20, 0, 20}}, {{1, 80, 10, 10, 270, 90}}},
         "4:1 4:2 3:0 0:0"},
    };
    // Entries follow the order of the picks, while the arc comes out as 270 to 90 either way. In
    // the last case the end line is record 0: the sides are entered as 1 and 2, their indexes
    // before the removal, and move down to 0 and 1 after it. Their first ends move there, being
    // the ones at the end line.
    for (const ChangeCase& c : cases) RunChange(c);
}

TEST(SlotTool, InAWedgeTheArcIsTheInscribedCircle) {
    // Sides y = 0 and y = x, end line x = 60: the triangle (0,0), (60,0), (60,60).
    EditRig r;
    Draw(r.document, {{{1, 0, 0, 100, 0}, {1, 0, 0, 100, 100}, {1, 60, -10, 60, 80}}, {}});
    r.Command(kSlot);
    const std::string before = Exact(r.document);
    for (doc::CPunkt p : {doc::CPunkt{30, 0}, {60, 20}, {30, 30}}) r.Click(p.x, p.y);
    ASSERT_EQ(r.document.GetLineCount(), 2);
    ASSERT_EQ(r.document.GetArcCount(), 1);
    const doc::CLuk& a = *r.document.GetArc(0);
    // The inradius of a right triangle is half of legs minus hypotenuse: (60 + 60 - 60 * sqrt(2))
    // / 2, about 17.57.
    const double rr = 30 * (2 - std::sqrt(2.0));
    EXPECT_NEAR(a.radius, rr, 1e-9);
    EXPECT_NEAR(a.cx, 60 - rr, 1e-9);
    EXPECT_NEAR(a.cy, rr, 1e-9);
    // Tangent points: on y = 0 below the centre, on y = x at the centre's foot.
    Expect(*r.document.GetLine(0), {1, 0, 0, 60 - rr, 0}, "bottom side");
    // Both tangent points are equally far from the corner (0, 0): 60 - rr is 30 * sqrt(2), about
    // 42.43, along the bottom, and the same distance along y = x is (30, 30).
    Expect(*r.document.GetLine(1), {1, 0, 0, 30, 30}, "slanted side");
    // The arc runs from the bottom tangent point round the end line to the slanted one.
    EXPECT_NEAR(a.startAngle, 270, 1e-7);
    // The slanted side lies up and to the left of the centre, so its tangent point is at 135
    // degrees.
    EXPECT_NEAR(a.endAngle, 135, 1e-7);
    EXPECT_EQ(Entries(r), "4:0 4:1 3:0 0:2");
    ExpectUndoRedo(r, before, Exact(r.document));
}

TEST(SlotTool, NewArcTakesTheCurrentKindAndTheSidesKeepTheirs) {
    EditRig r;
    r.document.AddLineWithBridges(2, 0, 0, 100, 0, 3, 2);
    r.document.AddLine(3, 0, 20, 100, 20);
    r.document.AddLine(1, 90, -5, 90, 25);
    r.document.GetLine(0)->selected = 1;
    // The current kind differs from the kinds of all three lines, so the arc's 5 cannot have been
    // copied from a picked line.
    r.view.m_lineKind = 5;
    r.Command(kSlot);
    const std::string before = Exact(r.document);
    for (doc::CPunkt p : {doc::CPunkt{50, 0}, {90, 10}, {50, 20}}) r.Click(p.x, p.y);
    ASSERT_EQ(r.document.GetArcCount(), 1);
    EXPECT_EQ(r.document.GetArc(0)->kind, 5);
    EXPECT_EQ(r.document.GetArc(0)->selected, 0);
    EXPECT_EQ(r.document.GetArc(0)->bridgeCount, 0);
    const doc::CLinia& side = *r.document.GetLine(0);
    EXPECT_EQ(side.kind, 2);
    EXPECT_EQ(side.selected, 1);
    EXPECT_EQ(side.bridgeCount, 2);
    EXPECT_EQ(side.bridgeWidth, 3);
    EXPECT_EQ(r.document.GetLine(1)->kind, 3);
    ExpectUndoRedo(r, before, Exact(r.document));
}

// No case leaves a triangle to fit an arc in: a line paired with itself or with a parallel one has
// no corner, and three lines through (0, 0) enclose nothing. The same message serves all of them.
TEST(SlotTool, RefusesPicksThatGiveNoArc) {
    const char* en = "Error! It's impossible to create an arc.";
    const char* pl = "Błąd! Niemożliwe jest utworzenie łuku.";
    const std::vector<RefusalCase> cases = {
        {"side picked again as the end line",
         kSlot,
         kSlotSides,
         {{50, 0}, {20, 0}, {50, 20}},
         en,
         pl},
        {"side and end line both vertical",
         kSlot,
         {{{1, 0, 0, 0, 50}, {1, 10, 0, 10, 50}, {1, 0, 60, 20, 60}}, {}},
         {{0, 25}, {10, 25}, {10, 60}},
         en,
         pl},
        {"end line through the sides' meeting point",
         kSlot,
         {{{1, 0, 0, 100, 0}, {1, 0, 0, 0, 100}, {1, -10, -10, 50, 50}}, {}},
         {{50, 0}, {30, 30}, {0, 50}},
         en,
         pl},
        {"the first side picked again as the second",
         kSlot,
         kSlotSides,
         {{50, 0}, {90, 10}, {60, 0}},
         en,
         pl},
    };
    for (const RefusalCase& c : cases) RunRefusal(c);
}

TEST(SlotTool, BisectorsThatNeverMeetLeaveAnUnchangedStep) {
    // The sides leave the end line in opposite directions: the bisectors are parallel.
    EditRig r;
    // The corners are (90, 0) and (90, 20). The first side leaves to the left and the second to
    // the right, so the bisectors run along (-1, 1) and (1, -1) and there is no centre.
    Draw(r.document, {{{1, 0, 0, 90, 0}, {1, 90, 20, 180, 20}, {1, 90, -5, 90, 25}}, {}});
    r.document.SetModifiedFlag(false);
    r.Command(kSlot);
    const std::string before = Exact(r.document);
    for (doc::CPunkt p : {doc::CPunkt{50, 0}, {90, 10}, {130, 20}}) r.Click(p.x, p.y);
    EXPECT_EQ(Exact(r.document), before);
    EXPECT_TRUE(r.host.Messages().empty());
    EXPECT_FALSE(r.document.IsModified());
    // Both sides are entered with their values unchanged, but no arc is added and the end line
    // stays. The step is therefore on the stack without a message or a modified flag, and undoing
    // it must alter nothing.
    EXPECT_EQ(Entries(r), "4:0 4:1");
    r.Command(cmd::Undo.en);
    EXPECT_EQ(Exact(r.document), before);
}

TEST(SlotTool, PicksCountOnlyLinesOfTheLayerAndAreForgottenWhenTheLayerChanges) {
    EditRig r;
    Draw(r.document, kSlotSides);
    r.Command(kSlot);
    r.Click(50, 10);  // nothing within reach
    EXPECT_EQ(r.view.m_toolStep, 0);
    r.Click(50, 0);
    r.Click(90, 10);
    // The step counts the picks held so far, so 2 means that the next line hit would finish the
    // slot.
    EXPECT_EQ(r.view.m_toolStep, 2);
    r.Click(50, 10);  // a miss keeps both picks
    EXPECT_EQ(r.view.m_toolStep, 2);
    // A right click forgets them.
    Right(r);
    EXPECT_EQ(r.view.m_toolStep, 0);
    EXPECT_EQ(r.view.m_tool, 125);
    // Deleting a line between the picks ends the step, so no pick names another record.
    r.Click(50, 0);
    r.Click(90, 10);
    r.document.GetLine(0)->selected = 1;
    r.Command(cmd::Delete.en);
    EXPECT_EQ(r.view.m_toolStep, 0);
    const std::string before = Exact(r.document);
    // With the old picks this would have been the third one and would have built an arc; now it
    // counts as the first.
    r.Click(50, 20);
    EXPECT_EQ(r.view.m_toolStep, 1);
    EXPECT_EQ(Exact(r.document), before);
}

TEST(SlotTool, IgnoresLinesOfPlacedSamples) {
    EditRig r;
    r.Layer(5);
    r.document.AddBlock();
    r.document.GetBlock(0)->AddLine(1, 0, 0, 100, 0);
    // The block's line lies right under the click, yet the slot changes its picked lines, and a
    // placed line is no record of the layer. The other two tools do accept placed lines, as
    // boundaries and cutters.
    r.document.AddFreeLayoutPlacement(0, 0, 0, 0, 0);
    r.Command(kSlot);
    r.Click(50, 0);
    EXPECT_EQ(r.view.m_toolStep, 0);
}

// ---------------------------------------------------------------- extend or shorten

const double kS60 = 10 * std::sqrt(3.0) / 2;  // 8.66: sin 60 on a radius of 10

// The first click picks the object and marks the part to keep, the second picks the boundary. With
// the crossing at x = 50, a click at 80 moves the start to 50 and a click at 20 moves the end
// there.
TEST(TrimToIntersection, MovesTheEndOnTheCrossingsSideOfTheClick) {
    using Clicks = std::vector<doc::CPunkt>;
    // The object is trimmed to a boundary that stays as it is: one change entry, the object's.
    const auto lineToLine = [](const char* name, int command, Line object, Line boundary,
                               Clicks clicks, Line trimmed) -> ChangeCase {
        return {name, command, {{object, boundary}, {}}, clicks, {{trimmed, boundary}, {}}, "4:0"};
    };
    const auto lineToCircle = [](const char* name, Line object, Arc circle, Clicks clicks,
                                 Line trimmed) -> ChangeCase {
        return {name, kTrim, {{object}, {circle}}, clicks, {{trimmed}, {circle}}, "4:0"};
    };
    const auto arcToLine = [](const char* name, Line boundary, Arc object, Clicks clicks,
                              Arc trimmed) -> ChangeCase {
        return {name, kTrim, {{boundary}, {object}}, clicks, {{boundary}, {trimmed}}, "5:0"};
    };
    const Line object{1, 0, 0, 100, 0};
    // The circle meets y = 0 at x = 30 and x = 70. The boundary clicks lie on it at 60 and 120
    // degrees, so the first is nearer 70 and the second nearer 30.
    const Arc circle{1, 50, 0, 20, 0, 360};
    const Arc quarter{1, 0, 0, 10, 0, 90};
    // The arcs' click: 80 degrees on a radius of 10 about the origin.
    const doc::CPunkt at80{1.7364817766693033, 9.8480775301220806};
    const std::vector<ChangeCase> cases = {
        lineToLine("lengthened to x = 150", kTrim, object, {1, 150, -10, 150, 10},
                   {{20, 0}, {150, 5}}, {1, 0, 0, 150, 0}),
        lineToLine("shortened to x = 50 from the right", kTrim, object, {1, 50, -10, 50, 10},
                   {{80, 0}, {50, 5}}, {1, 50, 0, 100, 0}),
        lineToLine("shortened to x = 50 from the left", kTrimPl, object, {1, 50, -10, 50, 10},
                   {{20, 0}, {50, 5}}, {1, 0, 0, 50, 0}),
        lineToLine("a slanted line compares along y", kTrim, {1, 0, 0, 40, 40},
                   {1, -10, 60, 100, 60}, {{10, 10}, {80, 60}}, {1, 0, 0, 60, 60}),
        // Clicked above the crossing's height but left of it: the left part is kept.
        lineToLine("a nearly horizontal line compares along x", kTrim, {1, 0, 0, 100, 2},
                   {1, 50, -20, 50, 20}, {{20, 1.2}, {50, 10}}, {1, 0, 0, 50, 1}),
        lineToCircle("a circle crossed twice: the crossing nearer its click (right)", object,
                     circle, {{10, 0}, {60, 17.320508075688775}}, {1, 0, 0, 70, 0}),
        lineToCircle("a circle crossed twice: the crossing nearer its click (left)", object, circle,
                     {{10, 0}, {40, 17.320508075688775}}, {1, 0, 0, 30, 0}),
        arcToLine("an arc shortened to y = 5 (30 degrees)", {1, -20, 5, 20, 5}, quarter,
                  {at80, {kS60, 5}}, {1, 0, 0, 10, 30, 90}),
        arcToLine("an arc lengthened to x = -5 (120 degrees)", {1, -5, -20, -5, 20}, quarter,
                  {at80, {-5, kS60}}, {1, 0, 0, 10, 0, 120}),
        arcToLine("an arc through 0 degrees shortened to a crossing at -36.87: stored folded",
                  {1, 8, -20, 8, 20}, {1, 0, 0, 10, 300, 100}, {at80, {8, -6}},
                  {1, 0, 0, 10, 360 - 36.869897645844021, 100}),
    };
    // For the arcs, y = 5 on a radius of 10 is met at 30 and 150 degrees; the click is by 30,
    // which lies before the object's click at 80, so the start moves. With x = -5 the crossing at
    // 120 lies after 80, so the end moves. With x = 8 the crossing is -36.87, stored as 323.13.
    for (const ChangeCase& c : cases) RunChange(c);
}

// A line is parallel to itself, and a circle about (50, 10) of radius 10 touches y = 0 in one
// point, which counts as no crossing. The last two cases share the English text, but the Polish
// one names whether the line or the arc was the object.
TEST(TrimToIntersection, RefusesBoundariesWithoutACrossing) {
    const std::vector<RefusalCase> cases = {
        {"the object line as its own boundary",
         kTrim,
         {{{1, 0, 0, 100, 0}}, {}},
         {{20, 0}, {60, 0}},
         "Error! Lines are parallel.",
         "Błąd! Linie są równoległe."},
        {"both lines vertical",
         kTrim,
         {{{1, 0, 0, 0, 100}, {1, 10, 0, 10, 100}}, {}},
         {{0, 20}, {10, 50}},
         "Error! Lines are parallel.",
         "Błąd! Linie są równoległe."},
        {"a line touching the boundary circle",
         kTrim,
         {{{1, 0, 0, 100, 0}}, {{1, 50, 10, 10, 0, 360}}},
         {{20, 0}, {50, 20}},
         "Error! Can't find intersection point.",
         "Błąd! Linia nie przecina wskazanego łuku."},
        {"an arc missing the boundary line",
         kTrim,
         {{{1, -20, 20, 20, 20}}, {{1, 0, 0, 10, 0, 90}}},
         {{7.0710678118654755, 7.0710678118654755}, {0, 20}},
         "Error! Can't find intersection point.",
         "Błąd! Łuk nie przecina wskazanej linii."},
    };
    for (const RefusalCase& c : cases) RunRefusal(c);
}

TEST(TrimToIntersection, AnArcObjectWaitsForALine) {
    EditRig r;
    Draw(r.document, {{{1, -20, 5, 20, 5}}, {{1, 0, 0, 10, 0, 90}, {1, 40, 0, 10, 0, 360}}});
    r.Command(kTrim);
    r.Click(1.7364817766693033, 9.8480775301220806);
    EXPECT_EQ(r.view.m_toolStep, 1);
    // A line can be trimmed to an arc, but an arc cannot. This click lies exactly on the second
    // circle and is treated as a miss: the object stays picked and no message is shown.
    r.Click(50, 0);  // the circle: no line within reach
    EXPECT_EQ(r.view.m_toolStep, 1);
    EXPECT_EQ(r.StackSize(), 0);
    r.Click(kS60, 5);
    EXPECT_EQ(r.view.m_toolStep, 0);
    Expect(*r.document.GetArc(0), {1, 0, 0, 10, 30, 90}, "arc");
}

TEST(TrimToIntersection, ABoundaryOnATurnedPlacedSampleIsUsedWhereItIsDrawn) {
    ChangeCase c{"placed boundary", kTrim, {}, {{20, 0}, {60, 8}}, {{{1, 0, 0, 60, 0}}, {}}, "4:0"};
    // Block line (-10, 0)-(10, 0) placed at (60, 0) turned by 90: the line x = 60.
    RunChange(c, [](EditRig& r) {
        r.Layer(5);
        r.document.AddLine(1, 0, 0, 100, 0);
        r.document.AddBlock();
        r.document.GetBlock(0)->AddLine(1, -10, 0, 10, 0);
        r.document.AddFreeLayoutPlacement(0, 60, 0, 90, 0);
    });
}

// ---------------------------------------------------------------- cut piece

TEST(CutPiece, RemovesThePieceBetweenTheCrossingsNearestTheClick) {
    const Drawing crossed{
        {{4, 0, 0, 100, 0}, {1, 20, -10, 20, 10}, {1, 50, -10, 50, 10}, {1, 80, -10, 80, 10}}, {}};
    auto with = [&](Line object, std::vector<Line> extra = {}) {
        Drawing d = crossed;
        d.lines[0] = object;
        for (const Line& l : extra) d.lines.push_back(l);
        return d;
    };
    // A click at 60 lies between the crossings at 50 and 80, so 50 to 80 is removed: the object
    // shrinks to 0 to 50 and a new line of the same kind takes 80 to 100. With crossings on one
    // side only, the piece reaches to the object's end and no line is added.
    const std::vector<ChangeCase> cases = {
        {"both sides: the far part becomes a new line",
         kCut,
         crossed,
         {{60, 0}},
         with({4, 0, 0, 50, 0}, {{4, 80, 0, 100, 0}}),
         "4:0 2:4"},
        {"no crossing before the click",
         kCutPl,
         crossed,
         {{10, 0}},
         with({4, 20, 0, 100, 0}),
         "4:0"},
        {"no crossing after the click", kCut, crossed, {{90, 0}}, with({4, 0, 0, 80, 0}), "4:0"},
        {"a cutter at an end point does not count, a T does",
         kCut,
         {{{1, 0, 0, 100, 0}, {1, 0, -10, 0, 10}, {1, 40, 0, 40, 10}, {1, 100, -10, 100, 10}}, {}},
         {{60, 0}},
         {{{1, 0, 0, 40, 0}, {1, 0, -10, 0, 10}, {1, 40, 0, 40, 10}, {1, 100, -10, 100, 10}}, {}},
         "4:0"},
        {"an arc crossing twice on one side: the crossing nearer the click",
         kCut,
         {{{1, 0, 0, 100, 0}}, {{1, 30, 0, 10, 0, 360}}},
         {{60, 0}},
         {{{1, 0, 0, 40, 0}}, {{1, 30, 0, 10, 0, 360}}},
         "4:0"},
        {"a full circle cut by x = 5 keeps 0 to 60 and 300 to 360",
         kCut,
         {{{1, 5, -20, 5, 20}}, {{1, 0, 0, 10, 0, 360}}},
         {{0, 10}},
         {{{1, 5, -20, 5, 20}}, {{1, 0, 0, 10, 0, 60}, {1, 0, 0, 10, 300, 360}}},
         "5:0 3:1"},
        {"an arc cut on one side only",
         kCut,
         {{{1, 5, -20, 5, 20}}, {{2, 0, 0, 10, 0, 180}}},
         {{-10, 0.5}},
         {{{1, 5, -20, 5, 20}}, {{2, 0, 0, 10, 0, 60}}},
         "5:0"},
    };
    // For the circle, x = 5 on a radius of 10 is met at 60 and 300 degrees. The click at 90 lies
    // between them, so 60 to 300 goes and two arcs remain, the second one new. The half circle
    // meets it at 60 only, so 60 to 180 goes.
    for (const ChangeCase& c : cases) RunChange(c);
}

TEST(CutPiece, ArcsAreNotCutByArcs) {
    EditRig r;
    // The circles do cross, at x = 7.5, but neither counts as a cutter for the other. An object
    // without crossings is left whole, not deleted.
    Draw(r.document, {{}, {{1, 0, 0, 10, 0, 360}, {1, 15, 0, 10, 0, 360}}});
    r.Command(kCut);
    r.document.SetModifiedFlag(false);
    const std::string before = Exact(r.document);
    r.Click(-10, 0);
    EXPECT_EQ(Exact(r.document), before);
    EXPECT_EQ(r.StackSize(), 0);
    EXPECT_TRUE(r.document.IsModified());  // as for any object picked
    r.document.SetModifiedFlag(false);
    r.Click(60, 60);  // nothing picked: nothing changes
    EXPECT_FALSE(r.document.IsModified());
}

TEST(CutPiece, TheNewPieceAndItsEntryAgree) {
    // The object is selected and has bridges: it keeps them, the new piece has neither, and
    // Redo after Undo brings back exactly that.
    for (bool arc : {false, true}) {
        SCOPED_TRACE(arc ? "arc" : "line");
        EditRig r;
        if (arc) {
            r.document.AddLine(1, 5, -20, 5, 20);
            r.document.AddArcWithBridges(3, 0, 0, 10, 0, 360, 4, 2);
            r.document.GetArc(0)->selected = 1;
        } else {
            r.document.AddLineWithBridges(3, 0, 0, 100, 0, 4, 2);
            r.document.AddLine(1, 20, -10, 20, 10);
            r.document.AddLine(1, 80, -10, 80, 10);
            r.document.GetLine(0)->selected = 1;
        }
        r.Command(kCut);
        const std::string before = Exact(r.document);
        r.Click(arc ? 0 : 50, arc ? 10 : 0);
        const std::string after = Exact(r.document);
        if (arc) {
            ASSERT_EQ(r.document.GetArcCount(), 2);
            const doc::CLuk& kept = *r.document.GetArc(0);
            const doc::CLuk& piece = *r.document.GetArc(1);
            EXPECT_EQ(kept.selected, 1);
            EXPECT_EQ(kept.bridgeCount, 2);
            EXPECT_EQ(piece.kind, 3);
            EXPECT_EQ(piece.selected, 0);
            EXPECT_EQ(piece.bridgeCount, 0);
            EXPECT_EQ(piece.bridgeWidth, 0);
        } else {
            ASSERT_EQ(r.document.GetLineCount(), 4);
            const doc::CLinia& kept = *r.document.GetLine(0);
            const doc::CLinia& piece = *r.document.GetLine(3);
            EXPECT_EQ(kept.selected, 1);
            EXPECT_EQ(kept.bridgeCount, 2);
            EXPECT_EQ(piece.kind, 3);
            EXPECT_EQ(piece.selected, 0);
            EXPECT_EQ(piece.bridgeCount, 0);
            EXPECT_EQ(piece.bridgeWidth, 0);
        }
        // Entry 1 belongs to the added piece. Redo rebuilds the piece from these values, so if
        // they were copied from the object, it would come back selected and with bridges.
        const doc::CUndoEntry& added = *r.Top()->GetEntry(1);
        EXPECT_EQ(added.newValues.selected, 0);
        EXPECT_EQ(added.newValues.bridgeCount, 0);
        EXPECT_EQ(added.newValues.bridgeWidth, 0);
        ExpectUndoRedo(r, before, after);
    }
}

TEST(CutPiece, OnTheFreeLayoutPlacedSamplesCutButStayAsTheyAre) {
    // A sample with the line (-10, 0)-(10, 0) and a circle about (20, 0) of radius 25, placed
    // at (50, 0) turned by 90: the line x = 50 and a circle about (50, 20) crossing y = 0 at
    // 35 and 65.
    ChangeCase c{"free layout", kCut, {}, {{60, 0}}, {{{1, 0, 0, 50, 0}, {1, 65, 0, 100, 0}}, {}},
                 "4:0 2:1"};
    // On y = 0 the click at 60 has the placed line at 50 before it and the circle at 65 after it;
    // the circle's other crossing at 35 is farther away and does not count. The entries name just
    // the layer's own two lines, so the sample is not part of the step.
    RunChange(c, [](EditRig& r) {
        r.Layer(5);
        r.document.AddLine(1, 0, 0, 100, 0);
        r.document.AddBlock();
        r.document.GetBlock(0)->AddLine(1, -10, 0, 10, 0);
        r.document.GetBlock(0)->AddArc(1, 20, 0, 25, 0, 360);
        r.document.AddFreeLayoutPlacement(0, 50, 0, 90, 0);
    });
}

}  // namespace
