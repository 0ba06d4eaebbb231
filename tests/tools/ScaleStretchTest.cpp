// The scale, stretch and zero-point tools, driven through the view like a user: every case
// checks the drawing, the entries of its one undo step, and that Undo gives back the drawing
// before the click and Redo the drawing after it, record by record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "doc/Angles.h"
#include "doc/Points.h"
#include "doc/TextBox.h"
#include "edit/EditCommands.h"
#include "edit/UndoReplay.h"
#include "tests/tools/ToolDriver.h"

using namespace toolstest;
using platform::testing::DialogDriver;

namespace {

// Every record of the current layer with every stored value, to compare drawings exactly.
struct Layer {
    // Lines and dimension lines share one tuple shape: kind, both ends, selected, bridge width,
    // bridge count. The number types matter, because operator== below compares these values
    // exactly and a rounded coordinate would count as a difference.
    std::vector<std::tuple<int, double, double, double, double, int, double, int>> lines, dims;
    std::vector<std::tuple<int, double, double, double, double, double, int, double, int>> arcs;
    std::vector<std::tuple<int, double, double, double, double, int, int, std::string, int>> texts;
    std::vector<std::tuple<double, double, double, double, double, std::string, int>> pictures;
    std::vector<std::tuple<int, double, double, double, double, int>> areas;
    std::vector<std::tuple<int, double, double, int, int>> placements;
    // The defaulted comparison goes vector by vector, so record order counts as well as values.
    // Doubles are compared without tolerance: an Undo that recomputed a coordinate instead of
    // restoring it could fail here on the last bit.
    bool operator==(const Layer&) const = default;
};

// Copies what the getters give for the current layer, so a test that switches layers must dump
// again. Derived values such as arc bounds, text corners and picture maxY are left out, as are the
// contents of blocks; cases that care about those read them directly.
Layer Dump(const doc::CVeltranoDoc& d) {
    Layer s;
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        s.lines.emplace_back(l.kind, l.x1, l.y1, l.x2, l.y2, l.selected, l.bridgeWidth,
                             l.bridgeCount);
    }
    for (int i = 0; i < d.GetDimensionCount(); ++i) {
        const doc::CLinia& l = *d.GetDimension(i);
        // Dimension lines reuse the line tuple, so the two bridge places are filled with constant
        // zeros that can never cause a difference.
        s.dims.emplace_back(l.kind, l.x1, l.y1, l.x2, l.y2, l.selected, 0.0, 0);
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk& a = *d.GetArc(i);
        s.arcs.emplace_back(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle, a.selected,
                            a.bridgeWidth, a.bridgeCount);
    }
    for (int i = 0; i < d.GetTextCount(); ++i) {
        const doc::CNapis& t = *d.GetText(i);
        s.texts.emplace_back(t.kind, t.x, t.y, t.angle, t.height, t.fontType, t.alignment, t.text,
                             t.selected);
    }
    for (int i = 0; i < d.GetPictureCount(); ++i) {
        const doc::CPicture& p = *d.GetPicture(i);
        s.pictures.emplace_back(p.x, p.y, p.width, p.height, p.rotation, p.path, p.selected);
    }
    for (int i = 0; i < d.GetCardAreaCount(); ++i) {
        const doc::CRamka& r = *d.GetCardArea(i);
        s.areas.emplace_back(r.kind, r.x1, r.y1, r.x2, r.y2, r.selected);
    }
    for (int i = 0; i < d.GetPlacementCount(); ++i) {
        const doc::CSamplePlacement& p = *d.GetPlacement(i);
        s.placements.emplace_back(p.index, p.x, p.y, p.rotation, p.selected);
    }
    return s;
}

std::string Describe(const Layer& s) {
    std::ostringstream o;
    // Seventeen significant digits tell any two different doubles apart, so a mismatch in the last
    // bit shows up in the failure text instead of printing as two equal numbers.
    o.precision(17);
    for (const auto& [k, x1, y1, x2, y2, sel, bw, bc] : s.lines)
        o << "line " << k << " " << x1 << "," << y1 << " " << x2 << "," << y2 << " s" << sel << " b"
          << bw << "/" << bc << "\n";
    for (const auto& [k, cx, cy, r, a, e, sel, bw, bc] : s.arcs)
        o << "arc " << k << " " << cx << "," << cy << " r" << r << " " << a << ".." << e << " s"
          << sel << " b" << bw << "/" << bc << "\n";
    for (const auto& [k, x1, y1, x2, y2, sel, bw, bc] : s.dims)
        o << "dim " << k << " " << x1 << "," << y1 << " " << x2 << "," << y2 << " s" << sel << "\n";
    for (const auto& [k, x, y, a, h, f, al, t, sel] : s.texts)
        o << "text " << t << " " << x << "," << y << " a" << a << " h" << h << " s" << sel << "\n";
    for (const auto& [x, y, w, h, r, path, sel] : s.pictures)
        o << "picture " << x << "," << y << " " << w << "x" << h << " r" << r << " s" << sel
          << "\n";
    for (const auto& [b, x, y, r, sel] : s.placements)
        o << "placement " << b << " " << x << "," << y << " r" << r << " s" << sel << "\n";
    return o.str();
}

// Adds an edit command set to the tool rig, because Undo and Redo are sent as commands here and
// not called on the document.
struct Rig : ToolRig {
    Rig() { view.OwnCommandSet(std::make_unique<edit::CEditCommands>(view)); }
    // Returns the entry codes of the top undo step in recorded order. The result is empty both
    // when there is no step and when the step has no entries, so callers that must tell these
    // apart check StackSize too.
    std::vector<int> Codes() {
        std::vector<int> codes;
        // The stack may have no top step, in which case the pointer is null and the list stays
        // empty.
        if (doc::CUndoStep* s = TopStep())
            for (int i = 0; i < s->GetEntryCount(); ++i) codes.push_back(s->GetEntry(i)->code);
        return codes;
    }
    void Undo() { Command(edit::cmd::Undo.pl); }
    void Redo() { Command(edit::cmd::Redo.en); }
};

// Undo gives back `before` and Redo `after`, twice over.
void ExpectRoundTrip(Rig& r, const Layer& before, const Layer& after, const std::string& what) {
    // The second round proves that a replayed step can be replayed again, since Undo and Redo must
    // each leave it usable for the other. The loop ends on a Redo, so the document is back in its
    // `after` state when the function returns.
    for (int round = 0; round < 2; ++round) {
        r.Undo();
        EXPECT_EQ(Dump(r.document), before) << what << ": after Undo\n"
                                            << Describe(Dump(r.document)) << "expected\n"
                                            << Describe(before);
        r.Redo();
        EXPECT_EQ(Dump(r.document), after) << what << ": after Redo\n"
                                           << Describe(Dump(r.document)) << "expected\n"
                                           << Describe(after);
    }
}

// Arc bounds take the end angles in single precision: they come within a micrometre.
void Near(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-5) << what;
}

// Sets the flags directly on the records, which bypasses the tools and so adds no undo step. Card
// areas are not touched.
void SelectAll(doc::CVeltranoDoc& d) {
    for (int i = 0; i < d.GetLineCount(); ++i) d.GetLine(i)->selected = 1;
    for (int i = 0; i < d.GetArcCount(); ++i) d.GetArc(i)->selected = 1;
    for (int i = 0; i < d.GetDimensionCount(); ++i) d.GetDimension(i)->selected = 1;
    for (int i = 0; i < d.GetTextCount(); ++i) d.GetText(i)->selected = 1;
    for (int i = 0; i < d.GetPictureCount(); ++i) d.GetPicture(i)->selected = 1;
    for (int i = 0; i < d.GetPlacementCount(); ++i) d.GetPlacement(i)->selected = 1;
}

void AddText(doc::CVeltranoDoc& d, double x, double y, double angle, double height,
             const char* text) {
    d.AddText(20, x, y, angle, height, 0, 0, text);
    // The corners of the text box are computed separately from the record, so the box of the text
    // just added, the last one, is brought up to date before a test relies on it.
    doc::UpdateTextBox(*d.GetText(d.GetTextCount() - 1), &d);
}

// One line, arc, dimension line, text and picture.
void AddOneOfEach(doc::CVeltranoDoc& d) {
    // The kinds are added in the order in which the tools record them, so a scale by 1/1 with the
    // left button gives the codes 4, 5, 8, 14, 20, one for each record.
    d.AddLine(1, 1, 1, 2, 1);
    d.AddArc(1, 10, 0, 5, 0, 90);
    d.AddDimension(20, 0, -1, 1, -1);
    AddText(d, 1, 2, 0, 3, "t");
    d.AddPicture(1, 1, 2, 2, 0, "C:\\p\\a.bmp");
}

// Chooses the scale tool with the factors, as the two-factor command does.
void ChooseScale(Rig& r, const char* sx, const char* sy) {
    // The answer to dialog 454 must be queued before the command is sent, because the dialog opens
    // while the command runs. The factors are passed as the user would type them, with a decimal
    // comma as in "1,5".
    r.host.OnceDialog(454, [=](DialogDriver& dlg) {
        dlg.SetText(1208, sx);
        dlg.SetText(1211, sy);
        dlg.Click(1);
    });
    r.Command(32892);
}

// The points of an arc through which a piece must pass.
bool OnArc(const doc::CLuk& a, doc::CPunkt p) {
    // First the distance: the point must lie on the circle within 1e-7, whatever its direction.
    if (std::fabs(std::hypot(p.x - a.cx, p.y - a.cy) - a.radius) > 1e-7) return false;
    // The direction from the centre, in degrees, brought into the same range as the stored arc
    // angles before they are compared.
    double t = doc::NormalizeAngle(std::atan2(p.y - a.cy, p.x - a.cx) * 180 / 3.141592653589793);
    double s = a.startAngle, e = a.endAngle;
    // An arc whose end is not above its start runs through 0 degrees, so its end is lifted by a
    // turn. For 270..90 the range becomes 270..450, and equal angles become a full circle.
    if (e <= s) e += 360;
    // The point's angle is lifted in the same way: on the arc 270..90 a point at 0 degrees becomes
    // 360 and falls inside 270..450.
    if (t < s - 1e-7) t += 360;
    return t <= e + 1e-7;
}

// One row of the scale table. The loop at the end of the test draws it, selects what was drawn,
// types the factors, clicks once and compares the result.
struct ScaleCase {
    const char* name;
    const char* sx;
    const char* sy;
    std::function<void(doc::CVeltranoDoc&)> draw;
    // The click is the fixed point of the scaling: a coordinate v goes to click + factor * (v -
    // click).
    doc::CPunkt click;
    // False clicks the left button, which scales the selection in place; true clicks the middle
    // button, which leaves the sources where they are and adds scaled copies.
    bool middle;
    std::vector<int> codes;  // empty: no step at all
    // Looks at values the code list cannot show. It may be null when the codes and the dumps
    // already say enough.
    std::function<void(const doc::CVeltranoDoc&, const std::string&)> check;
};

}  // namespace

// The expected codes show how a step is built: 4, 5, 8, 14 and 20 stand for a changed line, arc,
// dimension line, text and picture, while 2, 3, 7, 13 and 19 stand for an added one. Code 1 stands
// for an arc that was taken out.
TEST(ScaleTool, ExamplesByKindAndButtonWithUndoAndRedo) {
    const ScaleCase cases[] = {
        {"2/2 line and arc about the origin",
         "2",
         "2",
         [](doc::CVeltranoDoc& d) {
             // The bridges are set so that the check can tell apart what scales and what does not:
             // the ends double, but the bridge width of 3 and the count of 2 stay.
             d.AddLineWithBridges(1, 1, 1, 2, 1, 3, 2);
             d.AddArcWithBridges(3, 10, 0, 5, 0, 90, 1.5, 1);
         },
         {0, 0},
         false,
         {4, 5},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             const doc::CLinia& l = *d.GetLine(0);
             EXPECT_EQ(std::make_tuple(l.x1, l.y1, l.x2, l.y2), std::make_tuple(2., 2., 4., 2.))
                 << w;
             // The cast is needed because selected is an unsigned char, and a plain 1 would make a
             // tuple of int.
             EXPECT_EQ(std::make_tuple(l.kind, l.bridgeWidth, l.bridgeCount, l.selected),
                       std::make_tuple(1, 3., 2, static_cast<unsigned char>(1)))
                 << w;
             const doc::CLuk& a = *d.GetArc(0);
             // About the origin the centre (10, 0) goes to (20, 0) and the radius 5 to 10. Equal
             // factors keep the angles, so the arc stays a single arc.
             EXPECT_EQ(std::make_tuple(a.cx, a.cy, a.radius, a.startAngle, a.endAngle),
                       std::make_tuple(20., 0., 10., 0., 90.))
                 << w;
             EXPECT_EQ(std::make_tuple(a.kind, a.bridgeCount), std::make_tuple(3, 1)) << w;
             // The bounds must follow the new geometry: a quarter arc 0..90 about (20, 0) with
             // radius 10 spans x 20..30 and y 0..10.
             Near(a.minX, 20, w + " bounds");
             Near(a.maxY, 10, w + " bounds");
         }},
        {"2/2 text about (10, 10)",
         "2",
         "2",
         [](doc::CVeltranoDoc& d) { AddText(d, 12, 10, 30, 5, "flap"); },
         {10, 10},
         false,
         {14},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             const doc::CNapis& t = *d.GetText(0);
             // The click is at (10, 10), so x = 12 goes to 10 + 2 * 2 = 14 and y = 10 stays. The
             // height doubles from 5 to 10 and the angle of 30 is kept.
             EXPECT_EQ(std::make_tuple(t.x, t.y, t.height, t.angle),
                       std::make_tuple(14., 10., 10., 30.))
                 << w;
             // The box must be rebuilt from the new height: four characters of 0.4 times the
             // height 10 give a baseline of 16, whose x extent at 30 degrees is 16 * cos 30, about
             // 13.86.
             Near(t.corner2.x - t.corner1.x, 10 * 4 * 0.4 * doc::CosDeg(30), w + " box width");
         }},
        {"pictures: upright 2/2, quarter-turned 2/3",
         "2",
         "3",
         [](doc::CVeltranoDoc& d) { d.AddPicture(10, 10, 20, 10, 90, "C:\\p\\a.bmp"); },
         {0, 0},
         false,
         {20},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             const doc::CPicture& p = *d.GetPicture(0);
             // Turned by 90 degrees, the picture's width lies along the Y axis, so the factors
             // change places: the width 20 takes the 3 and becomes 60, the height 10 takes the 2
             // and becomes 20. The position still scales by axis, to (20, 30).
             EXPECT_EQ(std::make_tuple(p.x, p.y, p.width, p.height, p.rotation),
                       std::make_tuple(20., 30., 60., 20., 90.))
                 << w;
         }},
        {"upright picture 2/3",
         "2",
         "3",
         [](doc::CVeltranoDoc& d) { d.AddPicture(10, 10, 20, 10, 0, "C:\\p\\a.bmp"); },
         {0, 0},
         false,
         {20},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             const doc::CPicture& p = *d.GetPicture(0);
             // Upright, the width goes with X and the height with Y: 20 * 2 = 40 and 10 * 3 = 30.
             EXPECT_EQ(std::make_tuple(p.x, p.y, p.width, p.height),
                       std::make_tuple(20., 30., 40., 30.))
                 << w;
         }},
        {"middle button 2/2: sources deselected, copies selected",
         "2",
         "2",
         [](doc::CVeltranoDoc& d) {
             // Two lines are drawn so that the codes show the order within a kind: 4, 2, 4, 2
             // means that each deselected source is followed at once by its copy, not that both
             // changes come before both additions.
             d.AddLineWithBridges(1, 1, 1, 2, 1, 3, 2);
             d.AddLine(2, 0, 5, 1, 5);
             d.AddArcWithBridges(3, 10, 0, 5, 0, 90, 1.5, 1);
             d.AddDimension(20, 0, -1, 1, -1);
             AddText(d, 1, 2, 0, 3, "t");
             d.AddPicture(1, 1, 2, 2, 0, "C:\\p\\a.bmp");
         },
         {0, 0},
         true,
         {4, 2, 4, 2, 5, 3, 8, 7, 14, 13, 20, 19},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             ASSERT_EQ(d.GetLineCount(), 4) << w;
             EXPECT_EQ(d.GetLine(0)->selected, 0) << w;
             EXPECT_EQ(d.GetLine(2)->selected, 1) << w;
             // The copy's second end is at 2 * 2 = 4, and it takes over the bridge width of 3
             // unscaled.
             EXPECT_EQ(std::make_tuple(d.GetLine(2)->x2, d.GetLine(2)->bridgeWidth),
                       std::make_tuple(4., 3.))
                 << w;
             EXPECT_EQ(d.GetLine(3)->kind, 2) << w;
             ASSERT_EQ(d.GetArcCount(), 2) << w;
             // The copy scales as the arc in place does, and unlike the pieces cut by unequal
             // factors it keeps its bridge.
             EXPECT_EQ(std::make_tuple(d.GetArc(1)->cx, d.GetArc(1)->radius, d.GetArc(1)->selected,
                                       d.GetArc(1)->bridgeCount),
                       std::make_tuple(20., 10., static_cast<unsigned char>(1), 1))
                 << w;
             EXPECT_EQ(d.GetDimension(1)->x2, 2.) << w;
             EXPECT_EQ(std::make_tuple(d.GetText(1)->x, d.GetText(1)->height),
                       std::make_tuple(2., 6.))
                 << w;
             EXPECT_EQ(
                 std::make_tuple(d.GetPicture(1)->width, d.GetPicture(1)->selected,
                                 d.GetPicture(0)->selected),
                 std::make_tuple(4., static_cast<unsigned char>(1), static_cast<unsigned char>(0)))
                 << w;
         }},
        {"factors 1/1, left: nothing moves, one pair per record",
         "1",
         "1",
         AddOneOfEach,
         {3, 4},
         false,
         {4, 5, 8, 14, 20},
         nullptr},
        {"factors 1/1, middle: copies on their sources",
         "1",
         "1",
         [](doc::CVeltranoDoc& d) { d.AddLine(1, 1, 1, 2, 1); },
         {3, 4},
         true,
         {4, 2},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // With factors of 1 the copy has the coordinates of its source, and it is still added
             // as a record of its own.
             EXPECT_EQ(std::make_tuple(d.GetLine(1)->x1, d.GetLine(1)->y2), std::make_tuple(1., 1.))
                 << w;
         }},
        {"unequal factors leave texts alone with either button",
         "2",
         "1",
         [](doc::CVeltranoDoc& d) {
             // A text has one height and cannot follow two different factors, so it is skipped;
             // only the line gives the pair 4, 2.
             AddText(d, 1, 2, 0, 3, "t");
             d.AddLine(1, 1, 1, 2, 1);
         },
         {0, 0},
         true,
         {4, 2},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // No copy of the text was made, and it also stays selected, since a source is
             // deselected only when its copy is added.
             ASSERT_EQ(d.GetTextCount(), 1) << w;
             EXPECT_EQ(
                 std::make_tuple(d.GetText(0)->x, d.GetText(0)->height, d.GetText(0)->selected),
                 std::make_tuple(1., 3., static_cast<unsigned char>(1)))
                 << w;
         }},
        {"unequal factors, only texts selected: nothing recorded",
         "2",
         "1",
         [](doc::CVeltranoDoc& d) { AddText(d, 1, 2, 0, 3, "t"); },
         {0, 0},
         false,
         {},
         nullptr},
        {"unequal arc 0..90 in place: taken out, six pieces",
         "2",
         "1",
         [](doc::CVeltranoDoc& d) { d.AddArcWithBridges(3, 0, 0, 10, 0, 90, 2, 2); },
         {0, 0},
         false,
         {1, 3, 3, 3, 3, 3, 3},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // An ellipse cannot be stored as one arc, so the source is replaced by circular
             // pieces: the 90 degrees of the source at 15 each give six.
             ASSERT_EQ(d.GetArcCount(), 6) << w;
             // The true scaled point for an angle of the source arc: radius 10 times the factors 2
             // and 1 gives half axes of 20 and 10.
             const auto s = [](double deg) {
                 return doc::CPunkt{20 * doc::CosDeg(deg), 10 * doc::SinDeg(deg)};
             };
             for (int k = 0; k < 6; ++k) {
                 const doc::CLuk& a = *d.GetArc(k);
                 // Pieces take the kind of the source and are selected, but the two bridges of the
                 // source are not passed on.
                 EXPECT_EQ(std::make_tuple(a.kind, a.selected, a.bridgeCount),
                           std::make_tuple(3, static_cast<unsigned char>(1), 0))
                     << w << " piece " << k;
                 // Each piece must meet the ellipse at its start, its middle and its end. For
                 // piece 1 these are the source angles 15, 22.5 and 30, and sharing 15 with piece
                 // 0 keeps the chain closed.
                 for (double deg : {15.0 * k, 15.0 * k + 7.5, 15.0 * k + 15})
                     EXPECT_TRUE(OnArc(a, s(deg))) << w << " piece " << k << " at " << deg;
             }
         }},
        {"unequal arc, middle: source deselected and kept, pieces added",
         "1",
         "2",
         [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 0, 30); },
         {0, 0},
         true,
         {5, 3, 3},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // The source stays as arc 0, and its 30 degrees give two pieces behind it. Its
             // deselection is the entry 5 ahead of the two additions.
             ASSERT_EQ(d.GetArcCount(), 3) << w;
             EXPECT_EQ(std::make_tuple(d.GetArc(0)->endAngle, d.GetArc(0)->selected),
                       std::make_tuple(30., static_cast<unsigned char>(0)))
                 << w;
         }},
        {"scale 0 leaves every record alone", "0", "0", AddOneOfEach, {3, 4}, false, {}, nullptr},
        {"scale 0, middle button: no copy and no deselection",
         "0",
         "0",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(1, 1, 1, 2, 1);
             d.AddArc(1, 10, 0, 5, 0, 90);
             AddText(d, 1, 2, 0, 3, "t");
         },
         {3, 4},
         true,
         {},
         nullptr},
        {"scale 0 along x only: lines across it survive, arcs stay whole",
         "0",
         "1",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(1, 1, 1, 2, 1);  // collapses to a point: left alone
             d.AddLine(1, 1, 1, 1, 5);
             d.AddArc(1, 10, 0, 5, 0, 90);  // every piece on one line: left alone
         },
         {0, 0},
         false,
         {4},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             EXPECT_EQ(d.GetLine(0)->x2, 2.) << w;
             // The line from (1, 1) to (1, 5) only shifts to x = 0 and keeps its length, so it is
             // accepted and gives the one entry.
             EXPECT_EQ(std::make_tuple(d.GetLine(1)->x1, d.GetLine(1)->y2), std::make_tuple(0., 5.))
                 << w;
             // The source must not be taken out before its pieces are known to be usable;
             // otherwise the layer would lose the arc here.
             ASSERT_EQ(d.GetArcCount(), 1) << w;
             EXPECT_EQ(d.GetArc(0)->radius, 5.) << w;
         }},
        {"factor -1: lines turn about the point, arcs and texts would turn inside out",
         "-1",
         "-1",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(1, 1, 1, 2, 1);
             d.AddArc(1, 10, 0, 5, 0, 90);
             AddText(d, 1, 2, 0, 3, "t");
         },
         {0, 0},
         false,
         {4},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // Both coordinates change sign, so (1, 1) to (2, 1) becomes (-1, -1) to (-2, -1),
             // which is a valid line.
             EXPECT_EQ(std::make_tuple(d.GetLine(0)->x1, d.GetLine(0)->y2),
                       std::make_tuple(-1., -1.))
                 << w;
             // Scaled, the radius would be -5 and the text height -3, so both records are refused
             // and keep their values.
             EXPECT_EQ(d.GetArc(0)->radius, 5.) << w;
             EXPECT_EQ(d.GetText(0)->height, 3.) << w;
         }},
        {"a copy beyond the range is refused and its source stays selected",
         "1000000",
         "1000000",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(1, 1, 1, 3, 1);
             // This line reaches (1e6, 1e6) and is still accepted, so together with the line above
             // it brackets the limit: 1e6 is within range and 3e6 is not.
             d.AddLine(1, 0, 0, 1, 1);
         },
         {0, 0},
         true,
         {4, 2},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // Two sources and one copy. A refused record does not stop the ones after it.
             ASSERT_EQ(d.GetLineCount(), 3) << w;
             EXPECT_EQ(d.GetLine(0)->selected, 1) << w;  // (1e6, 1e6)-(3e6, 1e6) refused
             EXPECT_EQ(d.GetLine(1)->selected, 0) << w;
         }},
    };
    for (const ScaleCase& c : cases) {
        Rig r;
        c.draw(r.document);
        SelectAll(r.document);
        // Drawing the case may mark the document as modified. The flag is cleared here so that
        // IsModified below tells only what happened afterwards.
        r.document.SetModifiedFlag(false);
        ChooseScale(r, c.sx, c.sy);
        ASSERT_EQ(r.view.m_tool, tools::ToolScale) << c.name;
        // Taken after the selection and the tool choice, so the state that Undo must bring back
        // includes selected = 1 on the records.
        const Layer before = Dump(r.document);
        if (c.middle)
            r.Middle(c.click.x, c.click.y);
        else
            r.Click(c.click.x, c.click.y);
        // Scaling takes a single click, so the tool must be back at its first step and its preview
        // buffers empty, whether or not anything was recorded.
        EXPECT_EQ(r.view.m_toolStep, 0) << c.name;
        EXPECT_TRUE(r.view.m_bufLines.IsEmpty() && r.view.m_bufArcs.IsEmpty()) << c.name;
        // An empty list means more than a step without entries: there must be no step at all, no
        // modified mark and an unchanged drawing. There is nothing to undo, so the round trip is
        // skipped.
        if (c.codes.empty()) {
            EXPECT_EQ(r.StackSize(), 0) << c.name;
            EXPECT_FALSE(r.document.IsModified()) << c.name;
            EXPECT_EQ(Dump(r.document), before) << c.name << "\n" << Describe(Dump(r.document));
            continue;
        }
        ASSERT_EQ(r.StackSize(), 1) << c.name;
        EXPECT_EQ(r.Codes(), c.codes) << c.name;
        EXPECT_TRUE(r.document.IsModified()) << c.name;
        if (c.check) c.check(r.document, c.name);
        if (c.codes == std::vector<int>{4, 5, 8, 14, 20}) {  // factors 1/1: pairs, no change
            EXPECT_EQ(Dump(r.document), before) << c.name;
        }
        // The second dump is taken as the argument is evaluated, before the first Undo, so it
        // holds the drawing as the click left it.
        ExpectRoundTrip(r, before, Dump(r.document), c.name);
    }
}

TEST(ScaleTool, UnequalFactorsCutEachArcIntoPiecesOfAtMostFifteenDegrees) {
    const struct {
        double start, end;
        // The expected count is the sweep divided by 15 and rounded down, but at least one: 29.9
        // degrees give 1 and 30 give 2. The range 350..20 passes through 0 and sweeps 30 degrees,
        // so it gives 2 as well.
        int pieces;
    } cases[] = {{0, 10, 1}, {0, 29.9, 1}, {0, 30, 2}, {0, 360, 24}, {350, 20, 2}, {0, 90, 6}};
    for (const auto& c : cases) {
        Rig r;
        r.document.AddArc(1, 5, 5, 10, c.start, c.end);
        SelectAll(r.document);
        ChooseScale(r, "1,5", "0,5");
        const Layer before = Dump(r.document);
        r.Click(0, 0);
        const std::string what = std::to_string(c.start) + ".." + std::to_string(c.end);
        ASSERT_EQ(r.document.GetArcCount(), c.pieces) << what;
        // The source is taken out first, then one addition follows for each piece, so 0..90 gives
        // a single 1 and six times 3.
        std::vector<int> codes{1};
        codes.insert(codes.end(), static_cast<std::size_t>(c.pieces), 3);
        EXPECT_EQ(r.Codes(), codes) << what;
        // The chain starts and ends at the scaled ends of the arc.
        const doc::CLuk& first = *r.document.GetArc(0);
        const doc::CLuk& last = *r.document.GetArc(c.pieces - 1);
        // The click at the origin makes scaling a plain product. For a start of 0 degrees the arc
        // point (15, 5) goes to (22.5, 2.5).
        const doc::CPunkt s{1.5 * (5 + 10 * doc::CosDeg(c.start)),
                            0.5 * (5 + 10 * doc::SinDeg(c.start))};
        const doc::CPunkt e{1.5 * (5 + 10 * doc::CosDeg(c.end)),
                            0.5 * (5 + 10 * doc::SinDeg(c.end))};
        EXPECT_TRUE(OnArc(first, s)) << what;
        EXPECT_TRUE(OnArc(last, e)) << what;
        ExpectRoundTrip(r, before, Dump(r.document), what);
    }
}

// Placements are not scaled with either button. Two clicks that find nothing to scale must leave
// the stack empty and the document unmodified.
TEST(ScaleTool, PlacementsAndEmptySelectionsRecordNothing) {
    Rig r;
    r.Layer(5);
    r.document.AddBlock();
    r.document.GetBlock(0)->AddLine(1, 0, 0, 10, 0);
    r.document.AddFreeLayoutPlacement(0, 5, 5, 0, 1);
    ChooseScale(r, "2", "2");
    const Layer before = Dump(r.document);
    r.Click(0, 0);
    r.Middle(0, 0);
    EXPECT_EQ(r.StackSize(), 0);
    EXPECT_EQ(Dump(r.document), before);
    EXPECT_FALSE(r.document.IsModified());
}

TEST(ScaleTool, CommandsKeepTheFactorsAndChooseTheToolOnCancelToo) {
    Rig r;
    // Set beforehand to show that choosing the tool clears the axis lock.
    r.view.m_lockX = 1;
    // The one-factor form of dialog 454 hides the field for Y and labels the other one plainly.
    // The factor starts at 1 and is shown with four decimals and a comma.
    r.host.OnceDialog(454, [](DialogDriver& d) {
        EXPECT_FALSE(d.IsVisible(1211));
        EXPECT_EQ(d.Caption(), "Enter scale");
        EXPECT_EQ(d.Text(1209), "Scale:");
        EXPECT_EQ(d.Text(1208), "1,0000");
        d.SetText(1208, "2,5");
        d.Click(1);
    });
    r.Command(32890);
    // OK in the one-factor form writes the same value to both axes.
    EXPECT_EQ(std::make_tuple(r.view.m_scaleX, r.view.m_scaleY), std::make_tuple(2.5, 2.5));
    EXPECT_EQ(std::make_tuple(r.view.m_tool, r.view.m_lockX), std::make_tuple(145, 0));
    r.host.OnceDialog(454, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(1211));
        EXPECT_EQ(d.Text(1210), "Scale by Y axis:");
        EXPECT_EQ(d.Text(1211), "2,5000");
        // The -3 is typed and then dropped by Escape: both factors are still 2.5 below.
        d.SetText(1211, "-3");
        d.PressEscape();
    });
    // Another tool is put in place first; otherwise the check after the command could not tell
    // that Cancel still switches to the scale tool.
    r.view.m_tool = tools::ToolSelect;
    r.Command(32949);
    EXPECT_EQ(std::make_tuple(r.view.m_scaleX, r.view.m_scaleY, r.view.m_tool),
              std::make_tuple(2.5, 2.5, 145));
    // The one-factor form after the two-factor one: OK sets both, whatever Y was.
    r.view.m_scaleY = 7;
    // Y was set to 7 just before, so 3.0 in both factors below proves that the one-factor form
    // overwrites Y and does not merely keep it.
    r.host.OnceDialog(454, [](DialogDriver& d) {
        d.SetText(1208, "3");
        d.Click(1);
    });
    r.Command(32947);
    EXPECT_EQ(std::make_tuple(r.view.m_scaleX, r.view.m_scaleY), std::make_tuple(3.0, 3.0));
    // The stretch vector: Cancel keeps it and chooses the tool all the same.
    r.host.OnceDialog(455, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1212), "0,0000");
        d.SetText(1212, "-12,5");
        d.SetText(1213, "4");
        d.Click(1);
    });
    r.Command(32895);
    EXPECT_EQ(std::make_tuple(r.view.m_stretchX, r.view.m_stretchY, r.view.m_tool),
              std::make_tuple(-12.5, 4.0, 146));
    // Closing the box counts as Cancel: the vector stays at -12.5. The tool step set to 1 stands
    // for a half-finished stretch, which choosing the tool again must drop.
    r.host.OnceDialog(455, [](DialogDriver& d) { d.CloseBox(); });
    r.view.m_toolStep = 1;
    r.Command(32953);
    EXPECT_EQ(std::make_tuple(r.view.m_stretchX, r.view.m_toolStep, r.view.m_tool),
              std::make_tuple(-12.5, 0, 146));
    EXPECT_TRUE(r.Command(32956));
    EXPECT_EQ(r.view.m_tool, 147);
    EXPECT_TRUE(r.Command(33051));
    EXPECT_EQ(r.view.m_tool, 148);
    // The zero-point tool was chosen through 33051, yet 33050 shows as checked: both commands
    // stand for the same tool, and the mark follows the tool and not the command used.
    EXPECT_TRUE(r.Enabled(33050) && r.Checked(33050));
    EXPECT_TRUE(r.Enabled(32892) && !r.Checked(32892));
}

// ---------------------------------------------------------------- stretch corners inside area

namespace {

// One row of the stretch table: two clicks span the area, and what lies inside moves by (dx, dy).
// Nothing is selected beforehand, because the area alone decides what moves.
struct StretchCase {
    const char* name;
    std::function<void(doc::CVeltranoDoc&)> draw;
    doc::CPunkt from, to;  // the area's corners in click order
    double dx, dy;
    // An empty list here means a step without entries, unlike in ScaleCase: the second click
    // pushes a step even when nothing was inside.
    std::vector<int> codes;
    std::function<void(const doc::CVeltranoDoc&, const std::string&)> check;
    // The current layer for the drawing and both clicks. It comes last with a default so that just
    // the layer 5 case needs to name it.
    int layer = 0;
};

void ChooseStretch(Rig& r, double dx, double dy) {
    r.host.OnceDialog(455, [=](DialogDriver& d) {
        // std::to_string writes six decimals, with a point in the default C locale, while the
        // scale tests type a comma. The vectors in the table are whole numbers, so their fractions
        // are zeros.
        d.SetText(1212, std::to_string(dx));
        d.SetText(1213, std::to_string(dy));
        d.Click(1);
    });
    r.Command(32895);
}

}  // namespace

// Lines and arcs are judged end by end, so they can stretch. Texts, pictures and placements move
// whole or not at all.
TEST(StretchArea, EndsStrictlyInsideMoveByTheVector) {
    const StretchCase cases[] = {
        {"border ends stay, one end inside stretches, both inside move",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(1, 0, 0, 10, 0);     // (0, 0) on the border
             d.AddLine(1, 20, 2, 30, 2);    // one end inside
             d.AddLine(1, 2, 2, 8, 3);      // both inside
             d.AddLine(1, 30, 30, 40, 30);  // outside
         },
         {0, -5},
         {25, 5},
         5,
         1,
         {4, 4, 4},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // The end at (0, 0) lies on the border and stays, while (10, 0) moves by (5, 1) to
             // (15, 1).
             EXPECT_EQ(std::make_tuple(d.GetLine(0)->x1, d.GetLine(0)->x2, d.GetLine(0)->y2),
                       std::make_tuple(0., 15., 1.))
                 << w;
             // Of the third to sixth values drawn, only the end at x = 20 is inside the area,
             // which ends at 25; it goes to 25 and the end at 30 stays, so the line gets shorter.
             EXPECT_EQ(std::make_tuple(d.GetLine(1)->x1, d.GetLine(1)->x2),
                       std::make_tuple(25., 30.))
                 << w;
             // Both ends are inside, so the line keeps its length and direction: x1 goes from 2 to
             // 7 and y2 from 3 to 4.
             EXPECT_EQ(std::make_tuple(d.GetLine(2)->x1, d.GetLine(2)->y2), std::make_tuple(7., 4.))
                 << w;
         }},
        {"corners clicked the other way round",
         [](doc::CVeltranoDoc& d) { d.AddLine(1, 2, 2, 8, 3); },
         {25, 5},
         {0, -5},
         -1,
         0,
         {4},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // The corners came in as right-top and then left-bottom, so they must be put in order
             // before the test for inside; the line then moves from x = 2 to 1.
             EXPECT_EQ(d.GetLine(0)->x1, 1.) << w;
         }},
        {"a zero-wide area holds nothing and still pushes a step",
         [](doc::CVeltranoDoc& d) { d.AddLine(1, 2, 2, 8, 3); },
         {2, -5},
         {2, 5},
         3,
         3,
         {},
         nullptr},
        {"a full circle moves only when (cx + r, cy) is inside",
         [](doc::CVeltranoDoc& d) {
             d.AddArc(1, 10, 10, 5, 0, 360);  // centre inside, (15, 10) not
             d.AddArc(1, 40, 10, 5, 0, 360);  // wholly outside
         },
         {5, 5},
         {14, 15},
         2,
         3,
         {},
         nullptr},
        {"a full circle whose start is inside moves whole",
         [](doc::CVeltranoDoc& d) { d.AddArc(1, 40, 10, 5, 0, 360); },
         {43, 5},
         {50, 15},
         2,
         3,
         {5},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             const doc::CLuk& a = *d.GetArc(0);
             // A full circle is judged by its start point alone. Here (45, 10) is inside the area
             // 43..50 although the centre at 40 is not, and the circle moves by (2, 3) without
             // changing radius or angles.
             EXPECT_EQ(std::make_tuple(a.cx, a.cy, a.radius, a.startAngle, a.endAngle),
                       std::make_tuple(42., 13., 5., 0., 360.))
                 << w;
         }},
        {"an arc with one end inside keeps its other end and passes the moved middle",
         [](doc::CVeltranoDoc& d) { d.AddArcWithBridges(3, 0, 0, 10, 0, 90, 2, 1); },
         {5, -5},
         {15, 5},
         4,
         0,
         {5},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             const doc::CLuk& a = *d.GetArc(0);
             // The start (10, 0) was inside and moved by (4, 0), while the end (0, 10) was outside
             // and must still be on the arc.
             EXPECT_TRUE(OnArc(a, {14, 0})) << w;
             EXPECT_TRUE(OnArc(a, {0, 10})) << w;
             // Two ends do not fix an arc, so a third point does: the old middle, about (7.07,
             // 7.07), moved by half the vector to about (9.07, 7.07).
             EXPECT_TRUE(OnArc(a, {10 * doc::CosDeg(45) + 2, 10 * doc::SinDeg(45)})) << w;
             EXPECT_EQ(std::make_tuple(a.kind, a.bridgeCount, a.bridgeWidth),
                       std::make_tuple(3, 1, 2.))
                 << w;
         }},
        {"an arc whose moved end falls on its other end stays as it was",
         [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 0, 180); },
         {5, -5},
         {15, 5},
         -20,
         0,
         {},
         nullptr},
        {"texts need both baseline corners inside, pictures their whole box",
         [](doc::CVeltranoDoc& d) {
             // The baseline is the number of characters times 0.4 times the height: 2 * 0.4 * 2 =
             // 1.6 here, and 3.2 for the four characters of the next text.
             AddText(d, 2, 2, 0, 2, "ab");                 // baseline 2..3.6: inside
             AddText(d, 8, 2, 0, 2, "abcd");               // baseline 8..11.2: one corner out
             d.AddPicture(1, 5, 3, 3, 0, "C:\\p\\a.bmp");  // inside
             d.AddPicture(8, 5, 3, 3, 0, "C:\\p\\b.bmp");  // reaches over x = 10
             d.AddCardArea(0, 1, 1, 2, 2);                 // never moves
         },
         {0, 0},
         {10, 10},
         1,
         2,
         {14, 20},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             EXPECT_EQ(std::make_tuple(d.GetText(0)->x, d.GetText(0)->y), std::make_tuple(3., 4.))
                 << w;
             // The text box must move along with the position; a stale corner would still be at 2.
             Near(d.GetText(0)->corner1.x, 3, w);
             EXPECT_EQ(d.GetText(1)->x, 8.) << w;
             // The picture spans y 5..8 before the move, so its stored upper bound must become 8 +
             // 2 = 10.
             EXPECT_EQ(std::make_tuple(d.GetPicture(0)->x, d.GetPicture(0)->maxY),
                       std::make_tuple(2., 10.))
                 << w;
             EXPECT_EQ(d.GetPicture(1)->x, 8.) << w;
             EXPECT_EQ(d.GetCardArea(0)->x1, 1.) << w;
         }},
        {"a vector of (0, 0) records pairs and changes nothing",
         [](doc::CVeltranoDoc& d) {
             // Whatever is inside is recorded even though nothing will change, including the arc
             // of which just one end is inside, so the codes are the same as for a real vector.
             d.AddLine(1, 2, 2, 8, 3);
             d.AddArc(1, 5, 5, 1, 0, 90);
             d.AddArc(1, 9.5, 5, 1, 0, 90);  // one end inside
             d.AddDimension(20, 1, 1, 3, 1);
         },
         {0, 0},
         {10, 10},
         0,
         0,
         {4, 5, 5, 8},
         nullptr},
        {"layer 5: a sample touching the border moves, one reaching over does not",
         [](doc::CVeltranoDoc& d) {
             // The block gives the sample its box: the line spans x 0..10 and the half circle
             // about (5, 0) reaches up to y = 2. The placements below are judged by this box,
             // turned and shifted.
             d.AddBlock();
             d.GetBlock(0)->AddLine(1, 0, 0, 10, 0);
             d.GetBlock(0)->AddArc(1, 5, 0, 2, 0, 180);
             d.AddFreeLayoutPlacement(0, 0, 1, 0, 0);    // 0..10 x 1..3: touches x = 0 and 10
             d.AddFreeLayoutPlacement(0, 10, 1, 90, 0);  // turned: x 8..10, y 1..11: over y = 10
             d.AddFreeLayoutPlacement(0, 5, 12, 0, 0);   // outside
             d.AddLine(1, 1, 5, 2, 5);                   // the layer's own lines still count
         },
         {0, 0},
         {10, 10},
         3,
         0,
         {4, 11},
         [](const doc::CVeltranoDoc& d, const std::string& w) {
             // The box 0..10 by 1..3 fits the area with its sides on the border, which is enough
             // for a sample but would not be for a line end.
             EXPECT_EQ(std::make_tuple(d.GetPlacement(0)->x, d.GetPlacement(0)->y),
                       std::make_tuple(3., 1.))
                 << w;
             EXPECT_EQ(d.GetPlacement(1)->x, 10.) << w;
             EXPECT_EQ(d.GetPlacement(2)->x, 5.) << w;
             // Moving a placement changes where the sample lies, not the drawing in its block,
             // which other placements share.
             EXPECT_EQ(d.GetBlock(0)->m_aLines.GetAt(0)->x1, 0.) << w;
         },
         5},
    };
    for (const StretchCase& c : cases) {
        Rig r;
        // The layer is chosen before drawing, since records go to the current layer.
        r.Layer(c.layer);
        c.draw(r.document);
        r.document.SetModifiedFlag(false);
        ChooseStretch(r, c.dx, c.dy);
        const Layer before = Dump(r.document);
        r.Click(c.from.x, c.from.y);
        // The first click only stores a corner of the area; the second one does the work and
        // returns the tool to its first step.
        EXPECT_EQ(r.view.m_toolStep, 1) << c.name;
        r.Click(c.to.x, c.to.y);
        EXPECT_EQ(r.view.m_toolStep, 0) << c.name;
        // One step is required in each case, also where the code list is empty, and the document
        // counts as modified even then.
        ASSERT_EQ(r.StackSize(), 1) << c.name;
        EXPECT_EQ(r.Codes(), c.codes) << c.name;
        EXPECT_TRUE(r.document.IsModified()) << c.name;
        if (c.check) c.check(r.document, c.name);
        // Two groups must leave the drawing as it was: cases with no entries, and the case with
        // the zero vector, the only one here whose dx is 0.
        if (c.codes.empty() || c.dx == 0) {
            EXPECT_EQ(Dump(r.document), before) << c.name;
        }
        ExpectRoundTrip(r, before, Dump(r.document), c.name);
    }
}

TEST(StretchArea, PlacementsOutsideLayerFiveAreNotLookedAt) {
    Rig r;
    r.Layer(2);
    // The placement at (2, 2) lies well inside the area clicked below, so only the layer can be
    // the reason that it is not recorded.
    r.document.AddLayoutBottomPlacement(2, 2, 0);
    ChooseStretch(r, 1, 1);
    const Layer before = Dump(r.document);
    r.Click(0, 0);
    r.Click(10, 10);
    EXPECT_EQ(r.Codes(), std::vector<int>{});
    EXPECT_EQ(Dump(r.document), before);
}

// ---------------------------------------------------------------- stretch indicated corner

TEST(StretchCorner, EveryEndAtTheCornerFollowsTheSecondClick) {
    Rig r;
    doc::CVeltranoDoc& d = r.document;
    d.AddLine(1, 0, 0, 10, 0);
    d.AddLine(1, 10.0005, 0, 10, 10);                 // within 0.001 mm of the corner
    d.AddLine(1, 10.002, 0, 20, 5);                   // just beyond it
    d.AddArcWithBridges(2, 10, 5, 5, 270, 90, 1, 1);  // starts at (10, 0)
    d.AddArc(1, 20, 0, 10, 0, 180);                   // ends at (10, 0)
    d.AddDimension(20, 10, 0, 20, 0);                 // dimension lines stay
    r.Command(32897);
    // The middle snap is switched on to show that the first click ignores it: the tool searches
    // for the nearest end itself and finds (10, 0) from (9, 1).
    r.view.m_snapMode = tools::SnapMiddle;
    r.Click(9, 1);  // never snapped: the end nearest to the click, (10, 0)
    ASSERT_EQ(r.view.m_toolStep, 1);
    r.view.m_snapMode = tools::SnapNone;
    r.view.m_lockY = 1;
    // The remembered point is the end that was found and not the click at x = 9. The Y lock on the
    // second click depends on this value.
    EXPECT_EQ(r.tools->Last().x, 10.);
    const Layer before = Dump(d);
    r.Click(12, 4);  // the Y lock keeps x = 10
    // Finishing the stretch resets the tool step and releases both locks.
    EXPECT_EQ(std::make_tuple(r.view.m_toolStep, r.view.m_lockX, r.view.m_lockY),
              std::make_tuple(0, 0, 0));
    // Two lines and two arcs have an end at the corner. The line starting at 10.002 and the
    // dimension line give no entry.
    EXPECT_EQ(r.Codes(), (std::vector<int>{4, 4, 5, 5}));
    EXPECT_EQ(std::make_tuple(d.GetLine(0)->x2, d.GetLine(0)->y2), std::make_tuple(10., 4.));
    // The end is set to the clicked point and not shifted by the vector: x goes from 10.0005 to
    // exactly 10, so ends that nearly met now meet.
    EXPECT_EQ(std::make_tuple(d.GetLine(1)->x1, d.GetLine(1)->y1), std::make_tuple(10., 4.));
    EXPECT_EQ(d.GetLine(2)->x1, 10.002);
    const doc::CLuk& a = *d.GetArc(0);
    // The arc ran from (10, 0) over (15, 5) to (10, 10). Its start follows the click to (10, 4)
    // and its other end stays.
    EXPECT_TRUE(OnArc(a, {10, 4}) && OnArc(a, {10, 10}));
    // The middle (15, 5) moved by half of (0, 4).
    EXPECT_TRUE(OnArc(a, {15, 7}));
    EXPECT_EQ(std::make_tuple(a.kind, a.bridgeCount), std::make_tuple(2, 1));
    // Here it is the end of the arc that lies at the corner, so that one moves and the start at
    // (30, 0) stays.
    EXPECT_TRUE(OnArc(*d.GetArc(1), {10, 4}) && OnArc(*d.GetArc(1), {30, 0}));
    EXPECT_EQ(d.GetDimension(0)->x1, 10.);
    ExpectRoundTrip(r, before, Dump(d), "corner");
}

TEST(StretchCorner, ALineWithBothEndsAtTheCornerMovesOnlyItsSecondEnd) {
    Rig r;
    // At 0.0004 long, this line has both ends within reach of the corner. Moving both would only
    // shift it, so one end stays and the line is drawn out to (5, 8).
    r.document.AddLine(1, 5, 5, 5.0004, 5);
    r.document.AddLine(1, 5, 5, 0, 5);
    r.Command(32897);
    r.Click(5, 5);
    r.Click(5, 8);
    EXPECT_EQ(r.Codes(), (std::vector<int>{4, 4}));
    const doc::CLinia& l = *r.document.GetLine(0);
    EXPECT_EQ(std::make_tuple(l.x1, l.y1, l.x2, l.y2), std::make_tuple(5., 5., 5., 8.));
}

TEST(StretchCorner, AFirstClickWithNothingInReachPicksNothing) {
    Rig r;
    r.document.AddLine(1, 0, 0, 10, 0);
    r.Command(32897);
    // No end is near enough to (30, 30), so the tool keeps waiting for its first click and no step
    // is pushed.
    r.Click(30, 30);
    EXPECT_EQ(r.view.m_toolStep, 0);
    EXPECT_EQ(r.StackSize(), 0);
    // Picked, then the corner is gone: the second click pushes an empty step.
    r.Click(10, 1);
    ASSERT_EQ(r.view.m_toolStep, 1);
    // The end is moved behind the tool's back, so the picked corner (10, 0) no longer matches any
    // end when the second click looks for it.
    r.document.GetLine(0)->x2 = 11;
    r.Click(20, 20);
    EXPECT_EQ(r.StackSize(), 1);
    EXPECT_EQ(r.Codes(), std::vector<int>{});
    EXPECT_EQ(r.document.GetLine(0)->x2, 11.);
}

// ---------------------------------------------------------------- zero point

TEST(ZeroPoint, ShiftsEveryElementAndTheViewSoNothingMovesOnTheScreen) {
    Rig r;
    doc::CVeltranoDoc& d = r.document;
    d.AddLine(1, 10, 5, 20, 5);
    d.AddArc(1, 15, 10, 5, 0, 90);
    d.AddDimension(20, 10, 0, 20, 0);
    AddText(d, 12, 6, 0, 2, "x");
    d.AddPicture(30, 30, 5, 5, 90, "C:\\p\\a.bmp");
    d.AddCardArea(0, 0, 0, 50, 50);
    r.Layer(1);
    d.AddLine(1, 1, 1, 2, 2);  // another layer keeps its coordinates
    r.Layer(0);
    r.Command(33050);
    r.view.m_snapMode = tools::SnapEnd;
    // The pixel at which (20, 5) shows is noted before the click, as the new origin must appear at
    // the same place afterwards.
    const platform::IPoint pixel = r.Px(20, 5);
    const double offsetX = r.view.m_offsetX, offsetY = r.view.m_offsetY;
    const Layer before = Dump(d);
    r.Click(19.5, 5.5);  // snapped to the end (20, 5)
    EXPECT_EQ(r.Codes(), (std::vector<int>{4, 5, 8, 14, 20}));
    // The clicked point is subtracted from each coordinate: 10 - 20 = -10, 20 - 20 = 0 and 5 - 5 =
    // 0. Without the snap the shift would be (19.5, 5.5).
    EXPECT_EQ(std::make_tuple(d.GetLine(0)->x1, d.GetLine(0)->x2, d.GetLine(0)->y2),
              std::make_tuple(-10., 0., 0.));
    EXPECT_EQ(std::make_tuple(d.GetArc(0)->cx, d.GetArc(0)->cy), std::make_tuple(-5., 5.));
    Near(d.GetArc(0)->minX, -5, "arc bounds");
    EXPECT_EQ(d.GetDimension(0)->y1, -5.);
    // The text goes to 12 - 20 = -8, and its box is carried along, with the lower corner at 6 - 5
    // = 1.
    EXPECT_EQ(std::make_tuple(d.GetText(0)->x, d.GetText(0)->corner1.y), std::make_tuple(-8., 1.));
    EXPECT_EQ(std::make_tuple(d.GetPicture(0)->x, d.GetPicture(0)->y), std::make_tuple(10., 25.));
    // Card areas keep their coordinates and have no entry in the step.
    EXPECT_EQ(d.GetCardArea(0)->x2, 50.);
    // The view shifts the other way to make up for the new coordinates, at 4 offset units for each
    // drawing unit: 20 * 4 = 80 and 5 * 4 = 20.
    EXPECT_EQ(std::make_tuple(r.view.m_offsetX, r.view.m_offsetY),
              std::make_tuple(offsetX + 80, offsetY + 20));
    EXPECT_EQ(r.Px(0, 0).x, pixel.x);
    EXPECT_EQ(r.Px(0, 0).y, pixel.y);
    // The tool stays chosen after its click.
    EXPECT_EQ(r.view.m_tool, tools::ToolZeroPoint);
    EXPECT_TRUE(d.IsModified());
    // Undo gives back the coordinates, not the view's offsets.
    const Layer after = Dump(d);
    ExpectRoundTrip(r, before, after, "zero point");
    // The round trip ended on a Redo, so one more Undo is needed to see that the offsets keep
    // their shifted values while the coordinates go back.
    r.Undo();
    EXPECT_EQ(r.view.m_offsetX, offsetX + 80);
    r.Layer(1);
    EXPECT_EQ(d.GetLine(0)->x1, 1.);
}

TEST(ZeroPoint, AClickOnTheOriginRecordsPairsAndMovesNothing) {
    Rig r;
    r.document.AddLine(1, 10, 5, 20, 5);
    r.Command(33050);
    const Layer before = Dump(r.document);
    const double offsetX = r.view.m_offsetX;
    r.Click(0, 0);
    // A shift of (0, 0) is not treated as a special case: the line is still recorded, with equal
    // values before and after.
    EXPECT_EQ(r.Codes(), std::vector<int>{4});
    EXPECT_EQ(Dump(r.document), before);
    EXPECT_EQ(r.view.m_offsetX, offsetX);
    // An empty layer gives an empty step.
    r.Layer(3);
    r.Click(1, 1);
    // The count is 1 and not 2: the step pushed on the first layer does not count here after the
    // change to layer 3.
    EXPECT_EQ(r.StackSize(), 1);
    EXPECT_EQ(r.Codes(), std::vector<int>{});
}

TEST(ZeroPoint, PlacementsMoveOnLayerFiveOnlyAndTheirBlocksStay) {
    // The same clicks run on a layer where placements move and on one where they do not, so the
    // layer is what makes the difference.
    for (int layer : {5, 2}) {
        Rig r;
        r.Layer(layer);
        r.document.AddBlock();
        r.document.GetBlock(0)->AddLine(1, 0, 0, 10, 0);
        if (layer == 5)
            r.document.AddFreeLayoutPlacement(0, 5, 5, 90, 0);
        else
            r.document.AddLayoutBottomPlacement(5, 5, 90);
        r.Command(33050);
        const Layer before = Dump(r.document);
        r.Click(2, 3);
        if (layer == 5) {
            EXPECT_EQ(r.Codes(), std::vector<int>{11});
            // The click at (2, 3) takes the position from (5, 5) to (3, 2), and the rotation of 90
            // is kept.
            EXPECT_EQ(std::make_tuple(r.document.GetPlacement(0)->x, r.document.GetPlacement(0)->y,
                                      r.document.GetPlacement(0)->rotation),
                      std::make_tuple(3., 2., 90));
            ExpectRoundTrip(r, before, Dump(r.document), "layer 5");
        } else {
            // On layer 2 the step holds no entry and the placement keeps its place.
            EXPECT_EQ(r.Codes(), std::vector<int>{});
            EXPECT_EQ(Dump(r.document), before);
        }
        // On both layers the line inside the block keeps its end at 10, since a block has its own
        // coordinates.
        EXPECT_EQ(r.document.GetBlock(0)->m_aLines.GetAt(0)->x2, 10.);
    }
}
