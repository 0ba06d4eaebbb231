/*
 * Tests the parameter dialogs and the selection tools from the outside: objects go straight into a
 * rig's document, commands or clicks follow, and the document, undo stack and modified flag are
 * read back. A dialog script is queued with OnceDialog before the command is sent, because it runs
 * while that command has the dialog open. Control 1 accepts the dialog. Accepting one records an
 * undo step, while selecting objects records none.
 */
#include <gtest/gtest.h>

#include "doc/TextBox.h"
#include "tests/edit/EditRig.h"

using edittest::EditRig;
using platform::testing::DialogDriver;
namespace cmd = edit::cmd;

TEST(ChangeParameters, SharedValuesShownAndOnlyEditedFieldsApplied) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.document.AddLine(1, 0, 0, 20, 5);
    rig.Command(cmd::SelectAll.pl);
    // Both lines start at (0, 0), so those two coordinates are shown. Their end x (10 and 20) and
    // their lengths differ, so these fields stay blank, and a field left blank is not written to
    // the lines.
    rig.host.OnceDialog(456, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1214), "0,00000000");
        EXPECT_EQ(d.Text(1216), "0,00000000");
        EXPECT_EQ(d.Text(1215), "");
        EXPECT_EQ(d.Text(1218), "");
        EXPECT_FALSE(d.Dialog().IsControlEnabled(1220));  // arc and text fields are off
        EXPECT_FALSE(d.Dialog().IsControlEnabled(1415));
        d.SetText(1215, "30");
        d.PressEnter();
    });
    rig.Command(cmd::ChangeParameters.en);
    EXPECT_EQ(rig.document.GetLine(0)->x2, 30);
    EXPECT_EQ(rig.document.GetLine(1)->x2, 30);
    EXPECT_EQ(rig.document.GetLine(1)->y2, 5);
    EXPECT_EQ(rig.Top()->GetEntryCount(), 2);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(rig.document.GetLine(1)->x2, 20);
}

TEST(ChangeParameters, FieldRulesLengthsAndAngles) {
    struct Case {
        const char* name;
        std::function<void(doc::CVeltranoDoc&)> fill;
        int edit;
        const char* typed;
        const char* shown;
        std::function<void(doc::CVeltranoDoc&)> check;
    };
    // A typed length keeps the midpoint: 50 on the line from 0 to 100 gives 25 and 75, and -20 is
    // taken as 20, giving 40 and 60. Angles move by one full turn at most: -30 becomes 330, 800
    // becomes 440 and -400 becomes -40, so a shown angle can still lie outside 0 to 360.
    const std::vector<Case> cases = {
        {"length about the midpoint", [](doc::CVeltranoDoc& d) { d.AddLine(1, 0, 0, 100, 0); },
         1218, "50", "50,00000000",
         [](doc::CVeltranoDoc& d) {
             EXPECT_DOUBLE_EQ(d.GetLine(0)->x1, 25);
             EXPECT_DOUBLE_EQ(d.GetLine(0)->x2, 75);
         }},
        {"negative length", [](doc::CVeltranoDoc& d) { d.AddLine(1, 0, 0, 100, 0); }, 1218, "-20",
         "20,00000000", [](doc::CVeltranoDoc& d) { EXPECT_DOUBLE_EQ(d.GetLine(0)->x2, 60); }},
        {"zero-length line keeps its ends",
         [](doc::CVeltranoDoc& d) {
             // The line is collapsed after it is added. With both ends at (0, 0) there is no
             // direction to stretch along, so the length is shown but the ends stay put.
             d.AddLine(1, 0, 0, 10, 0);
             d.GetLine(0)->x2 = 0;
         },
         1218, "5", "5,00000000", [](doc::CVeltranoDoc& d) { EXPECT_EQ(d.GetLine(0)->x2, 0); }},
        {"arc length doubled", [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 350, 10); }, 1225,
         "6,98131701", "6,98131701",
         [](doc::CVeltranoDoc& d) {
             // The arc spans 20 degrees through 0, a length of 10 * 20 * pi / 180 = 3.49. Twice
             // that is 40 degrees about the same middle, so the ends go to -20, stored as 340, and
             // 20.
             EXPECT_NEAR(d.GetArc(0)->startAngle, 340, 1e-6);
             EXPECT_NEAR(d.GetArc(0)->endAngle, 20, 1e-6);
         }},
        {"start angle -30", [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 0, 90); }, 1221, "-30",
         "330,00000000", [](doc::CVeltranoDoc& d) { EXPECT_EQ(d.GetArc(0)->startAngle, 330); }},
        {"start angle 800", [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 0, 90); }, 1221, "800",
         "440,00000000", nullptr},
        {"start angle -400", [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 0, 90); }, 1221,
         "-400", "-40,00000000", nullptr},
        {"text height", [](doc::CVeltranoDoc& d) { d.AddText(20, 0, 0, 0, 5, 0, 9, "t"); }, 1642,
         "12.5", "12,50", [](doc::CVeltranoDoc& d) { EXPECT_EQ(d.GetText(0)->height, 12.5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditRig rig;
        c.fill(rig.document);
        rig.Command(cmd::SelectAll.pl);
        rig.host.OnceDialog(456, [&](DialogDriver& d) {
            d.SetText(c.edit, c.typed);
            // Leaving the field rewrites the typed text in its normal form, so the focus moves
            // away before the text is read.
            d.Focus(1);
            EXPECT_EQ(d.Text(c.edit), c.shown);
            d.Click(1);
        });
        rig.Command(cmd::ChangeParameters.pl);
        if (c.check) c.check(rig.document);
    }
}

TEST(ChangeParameters, DependentFieldsClearEachOther) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 100, 0);
    rig.Command(cmd::SelectAll.pl);
    rig.host.OnceDialog(456, [](DialogDriver& d) {
        d.SetText(1214, "10");
        // Typing a coordinate blanks the length and typing a length blanks the coordinates, so the
        // last one typed wins. Here 40 about the old midpoint 50 gives x1 = 30; a kept x1 of 10
        // would have moved the midpoint to 55 and x1 to 35.
        d.Focus(1218);
        EXPECT_EQ(d.Text(1218), "");
        d.SetText(1218, "40");
        d.Focus(1214);
        EXPECT_EQ(d.Text(1214), "");
        EXPECT_EQ(d.Text(1215), "");
        d.Click(1);
    });
    rig.Command(cmd::ChangeParameters.pl);
    EXPECT_DOUBLE_EQ(rig.document.GetLine(0)->x1, 30);  // only the length applies
}

TEST(ChangeParameters, NoSelectionBeepsMixedWarnsAndOkWithoutEditsStillRecords) {
    EditRig rig;
    rig.document.AddDimension(20, 0, 0, 10, 0);
    // A selected dimension counts as nothing to edit, so the command beeps instead of opening a
    // dialog.
    rig.document.GetDimension(0)->selected = 1;
    rig.Command(cmd::ChangeParameters.pl);
    EXPECT_EQ(rig.host.BeepCount(), 1);

    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.document.AddArc(1, 0, 0, 10, 0, 90);
    rig.Command(cmd::SelectAll.pl);
    rig.Command(cmd::ChangeParameters.pl);
    ASSERT_EQ(rig.host.Messages().size(), 1u);
    EXPECT_EQ(rig.host.Messages()[0].caption.text, "Error!");
    EXPECT_EQ(rig.StackSize(), 0);

    rig.document.GetArc(0)->selected = 0;
    // With the arc dropped, the line's dialog can open. The flag is cleared so that the final
    // check shows what accepting the dialog without edits does.
    rig.document.SetModifiedFlag(false);
    rig.host.OnceDialog(456, [](DialogDriver& d) { d.Click(1); });
    rig.Command(cmd::ChangeParameters.pl);
    EXPECT_EQ(rig.StackSize(), 1);
    EXPECT_TRUE(rig.document.IsModified());
}

TEST(ChangeParameters, TextsAlignmentPlaceholderAndPictures) {
    EditRig rig;
    rig.document.AddText(20, 0, 0, 0, 5, 0, 9, "Made ");
    rig.document.GetText(0)->selected = 1;
    rig.host.OnceDialog(456, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetCheck(1644) + d.Dialog().GetCheck(1645) + d.Dialog().GetCheck(1646),
                  0);
        d.Click(1645);
        d.Focus(1649);
        // The caret goes after the five characters of "Made ", because button 1415 inserts its
        // placeholder at the caret.
        d.Dialog().SelectText(1649, 5, 5);
        d.Click(1415);
        EXPECT_EQ(d.Text(1649), "Made $Date$");
        d.Click(1);
    });
    rig.Command(cmd::ChangeParameters.pl);
    EXPECT_EQ(rig.document.GetText(0)->alignment, 1);
    EXPECT_EQ(rig.document.GetText(0)->text, "Made $Date$");

    rig.Command(cmd::SelectNone.pl);
    rig.document.AddPicture(0, 0, 20, 10, 270, "C:\\a.bmp");
    rig.document.AddPicture(5, 0, 20, 10, 270, "C:\\a.bmp");
    rig.Command(cmd::SelectAll.pl);
    rig.document.GetText(0)->selected = 0;
    rig.host.OnceDialog(1162, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(1744), "");
        EXPECT_EQ(d.Text(1747), "20,00000000");
        EXPECT_EQ(d.Dialog().GetCheck(1096), 1);  // 270 degrees
        d.SetText(1748, "15");
        d.Click(1);
    });
    rig.Command(cmd::ChangeParameters.pl);
    EXPECT_EQ(rig.document.GetPicture(0)->height, 15);
    EXPECT_EQ(rig.document.GetPicture(1)->height, 15);
    EXPECT_EQ(rig.document.GetPicture(1)->x, 5);
}

// Select area and select by line type: (keys) x (pick, rectangle, by kind).
TEST(SelectionTools, ModifiersPickRectangleAndKind) {
    struct Case {
        const char* name;
        unsigned keys;  // 1 Shift, 2 Ctrl
        std::vector<int> before, pick, rectangle, byKind;
    };
    // Lines 0 (kind 1, at y 0), 1 (kind 2, y 10), 2 (kind 1, y 20); line 1 starts selected in
    // "before" where given. The pick clicks line 0; the rectangle holds lines 0 and 1; by kind
    // clicks line 2 (kind 1).
    const std::vector<Case> cases = {
        {"no keys", 0, {1}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}},
        {"shift adds", 1, {1}, {1, 1, 0}, {1, 1, 0}, {1, 1, 1}},
        {"ctrl toggles", 2, {0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 1, 1}},
        {"both change nothing", 3, {1}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](auto act) {
            EditRig rig;
            rig.document.AddLine(1, 0, 0, 10, 0);
            rig.document.AddLine(2, 0, 10, 10, 10);
            rig.document.AddLine(1, 0, 20, 10, 20);
            for (int i : c.before) rig.document.GetLine(i)->selected = 1;
            act(rig);
            std::vector<int> flags;
            for (int i = 0; i < 3; ++i) flags.push_back(rig.document.GetLine(i)->selected);
            EXPECT_EQ(rig.StackSize(), 0);
            EXPECT_FALSE(rig.document.IsModified());
            return flags;
        };
        EXPECT_EQ(run([&](EditRig& r) {
                      r.Command(32843);
                      r.Click(5, 0.5, c.keys);
                  }),
                  c.pick);
        EXPECT_EQ(run([&](EditRig& r) {
                      r.Command(32843);
                      // A click on empty space sets the first corner. The keys go with the second
                      // click, the one that selects.
                      r.Click(-5, -5);
                      r.Click(15, 15, c.keys);
                  }),
                  c.rectangle);
        EXPECT_EQ(run([&](EditRig& r) {
                      r.Command(32844);
                      r.Click(5, 20.5, c.keys);
                  }),
                  c.byKind);
    }
}

TEST(SelectionTools, StrictInsideAndClosedPlacements) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 10, 0);  // on the side y = 0: outside
    rig.document.AddLine(1, 1, 1, 9, 9);   // inside
    rig.document.AddArc(1, 5, 5, 2, 0, 360);
    rig.Command(32872);
    rig.Click(0, -20);  // empty space: first corner
    rig.Click(10, 10);
    EXPECT_EQ(rig.document.GetLine(0)->selected, 0);
    EXPECT_EQ(rig.document.GetLine(1)->selected, 1);
    EXPECT_EQ(rig.document.GetArc(0)->selected, 1);

    // A placed sample may touch the sides and still be taken. The tool stays active across the
    // change of layer, so its command is not sent again.
    rig.Layer(5);
    rig.document.AddBlock();
    rig.document.GetBlock(0)->AddLine(1, 0, 0, 10, 0);
    rig.document.AddFreeLayoutPlacement(0, 20, 20, 0, 0);
    rig.Click(20, 10);  // the placed line's outermost points lie on the sides
    rig.Click(30, 20);
    EXPECT_EQ(rig.document.GetFreeLayoutPlacement(0)->selected, 1);
    rig.Command(cmd::SelectNone.pl);
    rig.Click(25, 20.5);  // a click near the placed line picks the whole sample
    EXPECT_EQ(rig.document.GetFreeLayoutPlacement(0)->selected, 1);
}

// A text is picked near its base or its top edge at any angle, never in its middle.
TEST(SelectionTools, TextEdgesAtEveryAngle) {
    for (double angle : {0.0, 90.0, 270.0}) {
        SCOPED_TRACE(angle);
        for (int where = 0; where < 3; ++where) {
            EditRig rig;
            rig.document.AddText(20, 20, 20, angle, 8, 0, 0, "abcdef");
            doc::CNapis& t = *rig.document.GetText(0);
            doc::UpdateTextBox(t, &rig.document);
            auto mid = [](doc::CPunkt a, doc::CPunkt b) {
                return doc::CPunkt((a.x + b.x) / 2, (a.y + b.y) / 2);
            };
            const doc::CPunkt base = mid(t.corner1, t.corner2), top = mid(t.corner3, t.corner4);
            const doc::CPunkt p = where == 0 ? base : where == 1 ? top : mid(base, top);
            rig.Command(32843);
            rig.Click(p.x, p.y);
            EXPECT_EQ(t.selected, where < 2 ? 1 : 0) << where;
            // A hit ends at step 0. The middle of the text counts as empty space, so that click
            // becomes the first corner of a rectangle and leaves step 1.
            EXPECT_EQ(rig.view.m_toolStep, where < 2 ? 0 : 1);
        }
    }
}
