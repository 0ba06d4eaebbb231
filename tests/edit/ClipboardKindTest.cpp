/*
 * Sends the clipboard, change-kind and measuring commands through a rig's view and checks what
 * they leave in the document, its modified flag and the layer's undo stack. Records are added to
 * the current layer, selected, and then changed by command id. The getters read the current layer
 * while the clipboard keeps its contents when the layer changes, so the order of Layer and Command
 * calls decides what each check sees.
 */
#include <gtest/gtest.h>

#include "tests/edit/EditRig.h"

using edittest::Dump;
using edittest::EditRig;
namespace cmd = edit::cmd;

TEST(Clipboard, CopyOnLayer0PastesOnLayer2SelectedInOneStep) {
    EditRig rig;
    rig.document.AddLineWithBridges(1, 0, 0, 10, 0, 2, 3);
    rig.document.AddArc(2, 5, 5, 3, 0, 90);
    rig.document.AddText(20, 1, 2, 0, 5, 0, 0, "label");
    rig.document.AddPicture(0, 0, 10, 10, 0, "C:\\p.bmp");
    rig.document.AddCardArea(0, -5, -5, 50, 50);
    rig.Command(cmd::SelectAll.pl);
    rig.Command(cmd::Copy.en);
    rig.Layer(2);
    rig.Command(cmd::Paste.en);
    doc::CVeltranoDoc& d = rig.document;
    ASSERT_EQ(d.GetLineCount(), 1);
    EXPECT_EQ(d.GetLine(0)->bridgeCount, 3);
    EXPECT_EQ(d.GetLine(0)->selected, 1);
    EXPECT_EQ(d.GetArc(0)->selected, 1);
    EXPECT_EQ(d.GetText(0)->selected, 1);
    EXPECT_EQ(d.GetPicture(0)->selected, 0);  // pictures come unselected
    EXPECT_EQ(d.GetCardAreaCount(), 0);       // layer 2 holds none
    EXPECT_EQ(rig.StackSize(), 1);
    // The dump holds the selection flags too, so Redo has to bring back the selection of the
    // pasted records as well as their geometry.
    const std::string pasted = Dump(d, 2);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(Dump(d, 2), "");
    rig.Command(cmd::Redo.pl);
    EXPECT_EQ(Dump(d, 2), pasted);  // the picture's entry is the picture as pasted
    rig.Command(cmd::Paste.pl);     // a second paste lies on the first, in its own step
    EXPECT_EQ(d.GetLineCount(), 2);
    EXPECT_EQ(rig.StackSize(), 2);
}

TEST(Clipboard, PastesIntoAnotherOpenDocument) {
    EditRig first;
    first.document.AddLine(1, 0, 0, 10, 0);
    first.Command(cmd::SelectAll.pl);
    first.Command(cmd::Copy.pl);
    view::EntityClipboard& shared = first.frame.ownClipboard;
    EditRig second;  // another document in the same program
    // Set before the paste: without it the second frame would answer with its own clipboard, which
    // is empty. The first rig is declared earlier and so destroyed later, which keeps the pointer
    // valid.
    second.frame.shared = &shared;
    second.Command(cmd::Paste.pl);
    ASSERT_EQ(second.document.GetLineCount(), 1);
    EXPECT_EQ(second.document.GetLine(0)->x2, 10);
    EXPECT_EQ(first.document.GetLineCount(), 1);
}

TEST(Clipboard, CutRestoresCardAreasOnUndoAndLayer5MakesABlock) {
    EditRig rig;
    rig.document.AddCardArea(0, 0, 0, 10, 10);
    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.document.AddDimension(20, 0, 0, 5, 0);
    rig.Command(cmd::SelectAll.pl);
    rig.document.SetModifiedFlag(false);
    rig.Command(cmd::Cut.pl);
    EXPECT_TRUE(rig.document.IsModified());
    EXPECT_EQ(rig.document.GetCardAreaCount(), 0);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(rig.document.GetCardAreaCount(), 1);

    rig.Layer(5);
    // Cut and Copy with nothing to take must leave the clipboard alone, since the paste below
    // still places the line cut on layer 0.
    rig.Command(cmd::Cut.pl);  // nothing on layer 5
    rig.Command(cmd::Copy.pl);
    rig.Command(cmd::Paste.pl);
    ASSERT_EQ(rig.document.GetPlacementCount(), 1);
    EXPECT_EQ(rig.document.GetFreeLayoutPlacement(0)->selected, 1);
    ASSERT_EQ(rig.document.m_aBlocks.GetSize(), 1);
    // The clipboard holds a card area, a line and a dimension; the block gets the line and leaves
    // the dimension out.
    EXPECT_EQ(rig.document.GetBlock(0)->m_aLines.GetSize(), 1);
    EXPECT_EQ(rig.document.GetBlock(0)->m_aDimensions.GetSize(), 0);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(rig.document.GetPlacementCount(), 0);
    EXPECT_EQ(rig.document.m_aBlocks.GetSize(), 1);  // the block stays

    // Only dimension lines in the clipboard: nothing to place.
    rig.Layer(0);
    rig.Command(cmd::SelectNone.pl);
    rig.document.GetDimension(0)->selected = 1;
    rig.Command(cmd::Copy.pl);
    rig.Layer(5);
    // Undone steps stay on the stack for Redo, so the check compares with the count before the
    // paste, not with a fixed number.
    const int steps = rig.StackSize();
    rig.Command(cmd::Paste.pl);
    EXPECT_EQ(rig.StackSize(), steps);
}

TEST(ChangeKind, GivesTheCurrentKindToLinesArcsAndTexts) {
    EditRig rig;
    doc::CVeltranoDoc& d = rig.document;
    d.AddLine(2000, 0, 0, 10, 0);  // construction lines keep their kind
    d.AddLine(2, 0, 5, 10, 5);
    // The exemption for kind 2000 covers lines, not arcs: this one becomes 1.
    d.AddArc(2000, 0, 0, 5, 0, 90);
    d.AddDimension(20, 0, 0, 10, 0);
    d.AddText(20, 0, 0, 0, 5, 0, 0, "t");
    rig.Command(cmd::SelectAll.pl);
    rig.view.m_lineKind = 1;
    rig.Command(cmd::ChangeKind.pl);
    EXPECT_EQ(d.GetLine(0)->kind, 2000);
    EXPECT_EQ(d.GetLine(0)->selected, 1);
    EXPECT_EQ(d.GetLine(1)->kind, 1);
    EXPECT_EQ(d.GetLine(1)->selected, 0);
    EXPECT_EQ(d.GetArc(0)->kind, 1);
    EXPECT_EQ(d.GetText(0)->kind, 1);
    EXPECT_EQ(d.GetDimension(0)->kind, 20);
    EXPECT_EQ(d.GetDimension(0)->selected, 1);
    // One entry each for the second line, the arc and the text. The construction line and the
    // dimension were left alone, so they have none.
    ASSERT_EQ(rig.Top()->GetEntryCount(), 3);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(d.GetLine(1)->kind, 2);
    EXPECT_EQ(d.GetLine(1)->selected, 1);

    // Only construction lines selected: no step, yet marked modified.
    rig.Command(cmd::SelectNone.pl);
    d.GetLine(0)->selected = 1;
    d.SetModifiedFlag(false);
    const int steps = rig.StackSize();
    rig.Command(cmd::ChangeKind.en);
    EXPECT_EQ(rig.StackSize(), steps);
    EXPECT_TRUE(d.IsModified());
}

TEST(MeasureSelected, SumsLinesDimensionsAndArcs) {
    struct Case {
        int layer;
        std::function<void(doc::CVeltranoDoc&)> fill;
        const char* shown;
    };
    // Lengths are shown with a decimal comma and eight places. A line across 30 and 40 gives 50,
    // and a full circle of radius 10 gives 2 * pi * 10 = 62.83185307.
    const std::vector<Case> cases = {
        {0, [](doc::CVeltranoDoc&) {}, "Selected objects length: 0,00000000mm"},
        {0, [](doc::CVeltranoDoc& d) { d.AddLine(1, 0, 0, 30, 40); },
         "Selected objects length: 50,00000000mm"},
        {0, [](doc::CVeltranoDoc& d) { d.AddArc(1, 0, 0, 10, 0, 360); },
         "Selected objects length: 62,83185307mm"},
        {0,
         [](doc::CVeltranoDoc& d) {
             // The sweep passes through zero: from 270 to 90 is 180 degrees, so the arc gives
             // 31.41592654 and the dimension adds 10.
             d.AddArc(1, 0, 0, 10, 270, 90);
             d.AddDimension(20, 0, 0, 10, 0);
             d.AddText(20, 0, 0, 0, 5, 0, 0, "not counted");
         },
         "Selected objects length: 41,41592654mm"},
        {5, [](doc::CVeltranoDoc& d) { d.AddLine(1, 0, 0, 30, 40); },
         "Selected objects length: 0,00000000mm"},
    };
    for (const Case& c : cases) {
        EditRig rig;
        rig.Layer(c.layer);
        c.fill(rig.document);
        rig.Command(cmd::SelectAll.pl);
        std::string shown;
        // Queued before the command because the dialog is answered while the command runs. If no
        // dialog came up, shown would stay empty and the comparison would fail.
        rig.host.OnceDialog(461, [&](platform::testing::DialogDriver& dlg) {
            shown = dlg.Text(1094);
            dlg.PressEnter();
        });
        rig.Command(cmd::MeasureSelected.en);
        EXPECT_EQ(shown, c.shown);
    }
}
