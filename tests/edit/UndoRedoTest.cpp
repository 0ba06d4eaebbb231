/*
 * Checks that edits recorded on a layer's history can be taken back and replayed exactly. Most
 * tests take a textual dump of one layer, run an edit through the rig's commands or push a
 * hand-made step, then compare dumps after Undo and Redo. A step is a list of entries holding a
 * code, an index and snapshots of values. Undo reads the entries last to first and Redo first to
 * last, so the order of recording is part of what is tested. Two tests also feed steps straight to
 * the replay functions, including indexes outside the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "doc/Angles.h"
#include "doc/TextBox.h"
#include "edit/EditRecords.h"
#include "edit/UndoReplay.h"
#include "tests/edit/EditRig.h"

using edittest::Dump;
using edittest::EditRig;
namespace cmd = edit::cmd;

namespace {

// A layer holding one record of every kind, so each change has neighbours that must stay.
void Populate(doc::CVeltranoDoc& d, int layer) {
    // The Add calls take no layer, so the caller must make the layer current first. The argument
    // only decides which extra kinds are added. Lines, arcs, dimensions, texts and pictures each
    // get two records, which is why the "added" cases below record index 2.
    d.AddLineWithBridges(1, 0, 0, 10, 0, 3, 2);
    d.AddLine(2, 0, 5, 10, 5);
    d.AddArcWithBridges(1, 20, 0, 5, 0, 90, 2, 1);
    d.AddArc(3, 30, 0, 4, 0, 360);
    d.AddDimension(20, 0, -10, 10, -10);
    d.AddDimension(21, 0, -20, 10, -20);
    d.AddText(20, 0, 30, 0, 5, 0, 9, "first");
    d.AddText(1, 0, 40, 90, 3, 1, 1, "second");
    d.AddPicture(50, 50, 20, 10, 90, "C:\\pic\\a.bmp");
    d.AddPicture(80, 50, 20, 10, 0, "C:\\pic\\b.bmp");
    // Card areas are added on layers 0 and 1 only, and placements on layer 5 only, so a case for
    // one of these kinds must name a matching layer or its indexes will point at nothing.
    if (layer == 0 || layer == 1) {
        d.AddCardArea(0, -50, -50, 150, 150);
        d.AddCardArea(20, 0, 100, 40, 120);
    }
    if (layer == 5) {
        d.AddBlock();
        d.AddFreeLayoutPlacement(0, 5, 5, 0, 0);
        d.AddFreeLayoutPlacement(0, 15, 5, 90, 1);
    }
}

// One row of the table: the name labels a failure, and the layer must be one that Populate fills
// with the kind of record the change touches.
struct FamilyCase {
    const char* name;
    int layer;
    // Changes the layer by hand and records the change in the step, as a recorder must.
    std::function<void(doc::CVeltranoDoc&, doc::CUndoStep&)> change;
};

template <class T>
void Delete(platform::ObjArray<T>* list, doc::CUndoStep& step, int code, int index,
            doc::UndoSnapshot snap) {
    // The entry is written with the index the record has before removal, which is the place where
    // Undo must insert it again. The snapshot is an argument, so it is taken while the record
    // still exists.
    edit::AddRecordEntry(step, code, index, snap);
    list->RemoveAt(index);
}

}  // namespace

// One case per code family: Undo gives the drawing before the change, Redo the one after it.
TEST(UndoCodes, EachFamilyUndoesToTheBeforeAndRedoesToTheAfter) {
    using namespace edit;
    const std::vector<FamilyCase> cases = {
        {"line deleted", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             Delete(d.GetLineArray(), s, doc::kUndoLineDeleted, 0, LineSnapshot(*d.GetLine(0)));
         }},
        {"line added", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddLineWithBridges(4, 1, 2, 3, 4, 1.5, 3);
             // The flag is set before the snapshot is taken, so Redo has to bring the line back
             // selected to match the dump.
             d.GetLastLine()->selected = 1;
             AddRecordEntry(s, doc::kUndoLineAdded, 2, LineSnapshot(*d.GetLastLine()));
         }},
        {"line modified", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             // A change entry needs two snapshots in a fixed order: the old values before the
             // record is touched, then SetLastAfter with the new ones. SetLastAfter addresses the
             // last entry of the step, so no other entry may be added in between.
             AddChangeEntry(s, doc::kUndoLineModified, 1, LineSnapshot(*d.GetLine(1)));
             d.GetLine(1)->x2 = 99, d.GetLine(1)->bridgeCount = 7;
             SetLastAfter(s, LineSnapshot(*d.GetLine(1)));
         }},
        {"arc deleted", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             Delete(d.GetArcArray(), s, doc::kUndoArcDeleted, 0, ArcSnapshot(*d.GetArc(0)));
         }},
        {"arc added", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddArcWithBridges(2, 1, 1, 3, 10, 20, 1, 1);
             AddRecordEntry(s, doc::kUndoArcAdded, 2, ArcSnapshot(*d.GetLastArc()));
         }},
        {"arc modified", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             AddChangeEntry(s, doc::kUndoArcModified, 0, ArcSnapshot(*d.GetArc(0)));
             d.GetArc(0)->radius = 8, d.GetArc(0)->endAngle = 180;
             // Radius and angle are written directly into the record, so the bounds that depend on
             // them are recomputed before the after values are recorded.
             doc::UpdateArcBounds(*d.GetArc(0));
             SetLastAfter(s, ArcSnapshot(*d.GetArc(0)));
         }},
        {"dimension deleted", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             Delete(d.GetDimensionArray(), s, doc::kUndoDimensionDeleted, 1,
                    DimensionSnapshot(*d.GetDimension(1)));
         }},
        {"dimension added", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddDimension(22, 5, 5, 6, 6);
             AddRecordEntry(s, doc::kUndoDimensionAdded, 2, DimensionSnapshot(*d.GetDimension(2)));
         }},
        {"dimension modified", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             AddChangeEntry(s, doc::kUndoDimensionModified, 0,
                            DimensionSnapshot(*d.GetDimension(0)));
             d.GetDimension(0)->y1 = -12, d.GetDimension(0)->selected = 1;
             SetLastAfter(s, DimensionSnapshot(*d.GetDimension(0)));
         }},
        {"placement deleted", 5,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             Delete(FreeLayoutPlacements(d), s, doc::kUndoPlacementDeleted, 0,
                    PlacementSnapshot(*d.GetFreeLayoutPlacement(0)));
         }},
        {"placement added", 5,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddFreeLayoutPlacement(0, 40, 40, 270, 1);
             AddRecordEntry(s, doc::kUndoPlacementAdded, 2,
                            PlacementSnapshot(*d.GetFreeLayoutPlacement(2)));
         }},
        {"placement modified", 5,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             doc::CSamplePlacement& p = *d.GetFreeLayoutPlacement(1);
             AddChangeEntry(s, doc::kUndoPlacementModified, 1, PlacementSnapshot(p));
             // Undo must also restore the selection flag here, not only position and rotation.
             p.x = 60, p.rotation = 180, p.selected = 0;
             SetLastAfter(s, PlacementSnapshot(p));
         }},
        {"text deleted", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             Delete(d.GetTextArray(), s, doc::kUndoTextDeleted, 1, TextSnapshot(*d.GetText(1)));
         }},
        {"text added", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddText(20, 7, 7, 30, 4, 1, 2, "$Date$ added");
             d.GetText(2)->selected = 1;
             AddRecordEntry(s, doc::kUndoTextAdded, 2, TextSnapshot(*d.GetText(2)));
         }},
        {"text modified", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             doc::CNapis& t = *d.GetText(0);
             AddChangeEntry(s, doc::kUndoTextModified, 0, TextSnapshot(t));
             t.text = "changed", t.height = 9, t.fontType = 1;
             // Text, height and font are assigned directly, so the box is recomputed for the new
             // content before the after snapshot and the after dump are taken.
             doc::UpdateTextBox(t, &d);
             SetLastAfter(s, TextSnapshot(t));
         }},
        {"card area deleted", 1,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             // This case runs on layer 1 while the other card area cases use layer 0, so both
             // layers that hold card areas are covered.
             Delete(d.GetCardAreaArray(), s, doc::kUndoCardAreaDeleted, 0,
                    CardAreaSnapshot(*d.GetCardArea(0)));
         }},
        {"card area added", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddCardArea(10, 1, 1, 9, 9);
             AddRecordEntry(s, doc::kUndoCardAreaAdded, 2, CardAreaSnapshot(*d.GetCardArea(2)));
         }},
        {"card area modified", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             doc::CRamka& r = *d.GetCardArea(1);
             AddChangeEntry(s, doc::kUndoCardAreaModified, 1, CardAreaSnapshot(r));
             r.kind = 10, r.x2 = 45;
             SetLastAfter(s, CardAreaSnapshot(r));
         }},
        {"picture deleted", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             Delete(d.GetPictureArray(), s, doc::kUndoPictureDeleted, 0,
                    PictureSnapshot(*d.GetPicture(0)));
         }},
        {"picture added", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             d.AddPicture(1, 2, 3, 4, 180, "C:\\pic\\c.bmp");
             AddRecordEntry(s, doc::kUndoPictureAdded, 2, PictureSnapshot(*d.GetPicture(2)));
         }},
        {"picture modified", 0,
         [](doc::CVeltranoDoc& d, doc::CUndoStep& s) {
             doc::CPicture& p = *d.GetPicture(1);
             AddChangeEntry(s, doc::kUndoPictureModified, 1, PictureSnapshot(p));
             p.width = 40, p.path = "C:\\pic\\other.bmp", p.rotation = 270;
             // Width and rotation were set by hand, so the box is brought up to date before the
             // after values are recorded.
             doc::UpdatePictureBox(p);
             SetLastAfter(s, PictureSnapshot(p));
         }},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps both the records and the history of one case from
        // shifting the indexes of the next.
        EditRig rig;
        rig.Layer(c.layer);
        Populate(rig.document, c.layer);
        const std::string before = Dump(rig.document, c.layer);
        auto step = std::make_unique<doc::CUndoStep>();
        c.change(rig.document, *step);
        const std::string after = Dump(rig.document, c.layer);
        // If the change did not show in the dump, the Undo and Redo comparisons below would pass
        // even when nothing was replayed.
        ASSERT_NE(before, after);
        // The step is pushed after the change has been made: pushing only files it, and the
        // history takes ownership of it.
        rig.view.PushUndo(std::move(step));
        rig.Command(cmd::Undo.en);
        EXPECT_EQ(Dump(rig.document, c.layer), before);
        rig.Command(cmd::Redo.pl);
        EXPECT_EQ(Dump(rig.document, c.layer), after);
        // Undoing a second time shows that Redo left the entries and the position in the history
        // fit for another round.
        rig.Command(cmd::Undo.pl);
        EXPECT_EQ(Dump(rig.document, c.layer), before);
    }
}

TEST(UndoCodes, PlacementAndCardAreaEntriesActOnlyOnTheirLayers) {
    EditRig rig;
    rig.Layer(2);
    Populate(rig.document, 2);
    rig.document.AddLine(1, 0, 0, 1, 1);  // also a line, which the step does remove
    auto step = std::make_unique<doc::CUndoStep>();
    // Empty snapshots are enough, since undoing an addition only removes the record at the index
    // and reads no values back.
    edit::AddRecordEntry(*step, doc::kUndoPlacementAdded, 0, {});
    edit::AddRecordEntry(*step, doc::kUndoCardAreaAdded, 0, {});
    edit::AddRecordEntry(*step, 21, 0, {});                    // no such code
    edit::AddRecordEntry(*step, doc::kUndoLineAdded, 50, {});  // beyond the list
    edit::AddRecordEntry(*step, doc::kUndoLineAdded, 2, {});
    // Entries are taken from the last: the line at index 2 goes, index 50 is skipped, the unknown
    // code is skipped, and the card area and placement entries do nothing on layer 2. One entry
    // acts, which gives the result 1, and three lines become two.
    EXPECT_EQ(edit::ReplayUndo(rig.document, 2, *step), 1);
    EXPECT_EQ(rig.document.GetLineCount(), 2);
}

TEST(UndoRedo, HistoriesArePerLayerAndTheWorkingLayerHasNone) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.Command(cmd::SelectAll.pl);
    rig.Command(cmd::Delete.pl);
    rig.Layer(1);
    rig.document.AddLine(1, 0, 0, 20, 0);
    // The deletion on layer 0 must not be taken back from here: the one line just added stays
    // alone.
    rig.Command(cmd::Undo.pl);  // nothing on layer 1
    EXPECT_EQ(rig.document.GetLineCount(), 1);
    rig.Layer(0);
    rig.Command(cmd::Undo.pl);
    // Back on layer 0 the earlier Delete is still at the top of that layer's history, so its line
    // returns.
    EXPECT_EQ(rig.document.GetLineCount(), 1);
    rig.Layer(1000);
    rig.document.AddLine(1, 0, 0, 5, 0);
    rig.Command(cmd::SelectAll.pl);
    rig.Command(cmd::Delete.pl);
    rig.Command(cmd::Undo.pl);
    // Delete works on layer 1000 but leaves nothing for Undo, so the line stays gone.
    EXPECT_EQ(rig.document.GetLineCount(), 0);
}

TEST(UndoRedo, UndoTwiceThenAnEditDropsTheRedoSteps) {
    EditRig rig;
    for (int i = 0; i < 3; ++i) {
        // Adding through the document records nothing; only the Delete command pushes a step.
        // Three rounds therefore give three steps, not six.
        rig.document.AddLine(1, 0, i, 10, i);
        rig.document.GetLastLine()->selected = 1;
        rig.Command(cmd::Delete.pl);
    }
    rig.Command(cmd::Undo.pl);
    rig.Command(cmd::Undo.pl);
    // Two Undos leave one step applied and two to redo. The two lines they restored come back
    // selected, as they were when deleted, so the next Delete takes them along with this new line,
    // still in a single step.
    rig.document.AddLine(2, 0, 9, 1, 9);
    rig.document.GetLastLine()->selected = 1;
    rig.Command(cmd::Delete.pl);
    // One step still applied plus the new one makes two; the two undone steps are gone.
    EXPECT_EQ(rig.StackSize(), 2);
    const std::string now = Dump(rig.document, 0);
    rig.Command(cmd::Redo.pl);
    EXPECT_EQ(Dump(rig.document, 0), now);
}

// Delete, Undo and Redo change the drawing: the document is marked modified so closing asks.
// Delete, Undo and Redo also end an open tool step and drop the selection buffer, so no tool
// goes on with an index that now names another record.
TEST(UndoRedo, EditsEndTheToolStepClearTheBufferAndMarkModified) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.document.GetLine(0)->selected = 1;
    // Filling the buffer first is what gives the later check for an empty buffer a meaning.
    rig.view.CopySelectionToBuffer({0, 0});
    rig.Command(32843);  // select area: open a rectangle
    rig.Click(50, 50);
    ASSERT_EQ(rig.view.m_toolStep, 1);
    // The pick count is set directly to stand for a half-finished pick that Delete has to reset.
    rig.view.m_snapPickCount = 1;
    // The setup above may already have marked the document, so the flag is cleared just before the
    // command under test.
    rig.document.SetModifiedFlag(false);
    rig.Command(cmd::Delete.pl);
    EXPECT_EQ(rig.view.m_toolStep, 0);
    EXPECT_EQ(rig.view.m_snapPickCount, 0);
    EXPECT_EQ(rig.view.m_bufLines.GetSize(), 0);
    EXPECT_TRUE(rig.document.IsModified());

    // The tool command is not sent again: ending a step resets it to 0 but keeps the tool, so one
    // click opens a new rectangle. Undo comes first because Redo needs an undone step.
    for (int c : {cmd::Undo.pl, cmd::Redo.en}) {
        rig.document.SetModifiedFlag(false);
        rig.Click(50, 50);
        ASSERT_EQ(rig.view.m_toolStep, 1);
        rig.Command(c);
        EXPECT_EQ(rig.view.m_toolStep, 0);
        EXPECT_TRUE(rig.document.IsModified());
    }
    // With nothing to replay the drawing stays and so does the flag.
    rig.document.SetModifiedFlag(false);
    // The loop ended with Redo, so the history stands at its end and this Redo finds no step.
    rig.Command(cmd::Redo.pl);
    EXPECT_FALSE(rig.document.IsModified());
}

TEST(Delete, WalksDownRecordingIndexesAndRestoresPositionsAndSelection) {
    EditRig rig;
    for (int i = 0; i < 6; ++i) rig.document.AddLine(1, 0, i, 10, i);
    for (int i : {1, 3, 4}) rig.document.GetLine(i)->selected = 1;
    const std::string before = Dump(rig.document, 0);
    rig.Command(cmd::Delete.en);
    ASSERT_EQ(rig.Top()->GetEntryCount(), 3);
    EXPECT_EQ(rig.Top()->GetEntry(0)->index, 4);
    EXPECT_EQ(rig.Top()->GetEntry(1)->index, 3);
    EXPECT_EQ(rig.Top()->GetEntry(2)->index, 1);
    ASSERT_EQ(rig.document.GetLineCount(), 3);
    EXPECT_EQ(rig.document.GetLine(1)->y1, 2);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(Dump(rig.document, 0), before);  // back at 1, 3, 4 and selected
    // Nothing selected: no step, so Undo takes back the edit before.
    rig.Command(cmd::SelectNone.pl);
    rig.Command(cmd::Delete.pl);
    EXPECT_EQ(rig.StackSize(), 1);
}

TEST(Delete, LayerBookkeepingAndTheTwoStepsOfLayer5) {
    EditRig rig;
    rig.document.AddLine(1, 0, 0, 10, 0);
    // Every value starts at 5, so the check below can tell the values Delete resets from those it
    // leaves alone.
    rig.document.m_aNestData.fill(5);
    rig.Command(cmd::SelectAll.pl);
    rig.Command(cmd::Delete.pl);
    EXPECT_EQ(*rig.document.LayerUsed(0), 0);
    // Deleting on layer 0 sets the first ten values to 1e9 and keeps the remaining eight at 5.
    for (std::size_t k = 0; k < 18; ++k) EXPECT_EQ(rig.document.m_aNestData[k], k < 10 ? 1e9 : 5);

    rig.Layer(5);
    rig.document.AddLine(1, 0, 0, 10, 0);
    rig.document.AddBlock();
    rig.document.AddFreeLayoutPlacement(0, 5, 5, 0, 0);
    rig.Command(cmd::SelectAll.pl);
    EXPECT_EQ(rig.document.GetFreeLayoutPlacement(0)->selected, 1);
    rig.Command(cmd::Delete.pl);
    // Layer 5 counts from its own history: a single Delete pushes two steps, one for the line and
    // one for the placement.
    EXPECT_EQ(rig.StackSize(), 2);
    EXPECT_EQ(rig.document.m_aBlocks.GetSize(), 1);  // the block stays
    EXPECT_EQ(*rig.document.LayerUsed(5), 0);
    rig.Command(cmd::Undo.pl);
    // The placement step was pushed last, so the first Undo brings back the placement alone and
    // the second one the line.
    EXPECT_EQ(rig.document.GetPlacementCount(), 1);
    EXPECT_EQ(rig.document.GetLineCount(), 0);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(rig.document.GetLineCount(), 1);
}

// A seeded mix of edits of every command that records: undo all gives the first drawing, redo
// all the last, record by record.
TEST(UndoRedo, RandomEditsUndoToTheStartAndRedoToTheEnd) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        EditRig rig;
        std::mt19937 rnd(seed);
        auto coord = [&] {
            // Whole numbers from 0 to 40 make it likely that lines share a row and touch or
            // overlap, which gives Reduce and Connect something to work on.
            return static_cast<double>(std::uniform_int_distribution<int>(0, 40)(rnd));
        };
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); };
        doc::CVeltranoDoc& d = rig.document;
        for (int i = 0; i < 30; ++i) {
            const double y = coord();
            // The compiler chooses which coord() call runs first, so one seed may give different
            // drawings on different toolchains. The test compares states of the same run only and
            // does not depend on a particular drawing.
            d.AddLine(1, coord(), y, coord(), y);
        }
        d.AddArc(3, 10, 10, 5, 0, 360);
        d.AddText(20, 1, 1, 0, 5, 0, 0, "start");
        const std::string first = Dump(d, 0);
        // Selects about a third of the lines and half of the arcs and texts. The counts are read
        // afresh on each call, since earlier operations add and remove records.
        auto selectSome = [&] {
            rig.Command(cmd::SelectNone.pl);
            for (int i = 0; i < d.GetLineCount(); ++i) d.GetLine(i)->selected = pick(3) == 0;
            for (int i = 0; i < d.GetArcCount(); ++i) d.GetArc(i)->selected = pick(2) == 0;
            for (int i = 0; i < d.GetTextCount(); ++i) d.GetText(i)->selected = pick(2) == 0;
        };
        for (int op = 0; op < 40; ++op) {
            switch (pick(6)) {
                case 0: {  // a drawn line, recorded as the tools record one
                    auto step = std::make_unique<doc::CUndoStep>();
                    const double y = coord();
                    // The start is a whole number and the end lies on a half, for example 12 to
                    // 12.5, so the line never has zero length. The step is pushed only if the line
                    // was accepted, otherwise its entry would name some other line.
                    if (d.AddLine(1, coord(), y, coord() + 0.5, y)) {
                        edit::AddRecordEntry(*step, doc::kUndoLineAdded, d.GetLineCount() - 1,
                                             edit::LineSnapshot(*d.GetLastLine()));
                        rig.view.PushUndo(std::move(step));
                    }
                    break;
                }
                case 1:
                    selectSome();
                    rig.view.m_lineKind = 1 + pick(4);
                    rig.Command(cmd::ChangeKind.pl);
                    break;
                case 2:
                    selectSome();
                    rig.Command(cmd::Delete.pl);
                    break;
                case 3:
                    selectSome();
                    rig.Command(cmd::Copy.pl);
                    rig.Command(cmd::Paste.pl);
                    break;
                case 4:
                    // No new selection is made here, so these commands meet whatever the
                    // operations before them left selected.
                    rig.Command(pick(2) ? cmd::Reduce.pl : cmd::Connect.pl);
                    break;
                default:
                    selectSome();
                    rig.Command(cmd::Cut.pl);
                    break;
            }
        }
        // Selecting is no edit: compare the drawings without it.
        rig.Command(cmd::SelectNone.pl);
        const std::string last = Dump(d, 0);
        while (rig.Position() > 0) rig.Command(cmd::Undo.pl);
        // Replayed records bring back the selection flags they were recorded with, so these are
        // cleared before the dump is compared with one taken without a selection.
        rig.Command(cmd::SelectNone.pl);
        EXPECT_EQ(Dump(d, 0), first);
        while (rig.Position() < rig.StackSize()) rig.Command(cmd::Redo.pl);
        rig.Command(cmd::SelectNone.pl);
        EXPECT_EQ(Dump(d, 0), last);
    }
}

namespace {

// The replay exactly as the history rules state it, one entry at a time on the line list:
// the reference for the replay, which applies long runs in one sweep.
void ReplayOneByOne(doc::CVeltranoDoc& d, const doc::CUndoStep& step, bool undo) {
    auto* list = d.GetLineArray();
    const int n = step.GetEntryCount();
    for (int k = 0; k < n; ++k) {
        // Each index is valid only for the list as it stood when its entry was recorded, so Undo
        // has to unwind from the last entry.
        const doc::CUndoEntry& e = *step.GetEntry(undo ? n - 1 - k : k);
        const int i = e.index;
        // Writes are handled first because they apply in both directions and keep the list's
        // length; only the choice between old and new values depends on the direction.
        if (e.code == doc::kUndoLineModified) {
            if (i >= 0 && i < list->GetSize())
                edit::WriteLine(*list->GetAt(i), undo ? e.oldValues : e.newValues);
        } else if ((e.code == doc::kUndoLineDeleted) == undo) {
            // Reached when undoing a deletion or redoing an addition. An index equal to the size
            // is allowed here, as it appends, while writing and removing need an existing line.
            if (i >= 0 && i <= list->GetSize()) list->InsertAt(i, edit::LineFrom(e.newValues));
        } else if (i >= 0 && i < list->GetSize()) {
            list->RemoveAt(i);
        }
    }
}

}  // namespace

// Long runs of inserts or removals mixed with writes, at any index (some outside the list),
// replay as the entries applied one at a time do, both ways.
TEST(UndoRedo, LongRunsReplayAsOneEntryAtATime) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rnd(seed);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd); };
        EditRig fast, slow;
        // Both documents start with the same 300 lines, so a difference found later can come only
        // from the replay.
        for (EditRig* r : {&fast, &slow})
            for (int i = 0; i < 300; ++i) r->document.AddLine(1 + i % 3, i, 0, i, 5);
        doc::CUndoStep step;
        int size = 300;
        // Entries that delete, add and modify in runs of one action, with writes among them.
        for (int run = 0; run < 8; ++run) {
            // Action 0 deletes and both 1 and 2 add, so runs of additions are twice as likely.
            const int action = pick(3);
            // Even runs have 40 to 99 entries and odd ones 1 to 6, so long runs are broken up by
            // short ones of possibly another action.
            const int length = run % 2 == 0 ? 40 + pick(60) : 1 + pick(6);
            for (int k = 0; k < length; ++k) {
                const bool write = pick(4) == 0;
                const int code = write         ? doc::kUndoLineModified
                                 : action == 0 ? doc::kUndoLineDeleted
                                               : doc::kUndoLineAdded;
                // One index in ten lies 3 to 7 past the estimated size, and the rest fall inside
                // it. The lower limit of 1 keeps the range valid when the estimate reaches zero.
                const int index = pick(10) == 0 ? size + 3 + pick(5) : pick(std::max(size, 1));
                doc::UndoSnapshot a;
                a.int1 = 1 + pick(5);
                for (int v = 0; v < 4; ++v) a.v[v] = pick(1000);
                a.selected = static_cast<unsigned char>(pick(2));
                if (write) {
                    edit::AddChangeEntry(step, code, index, a);
                    // The values are whole numbers, so the added half makes old and new differ,
                    // for example 12 and 12.5, and replaying in the wrong direction shows up in
                    // the dump.
                    a.v[0] += 0.5;
                    edit::SetLastAfter(step, a);
                } else {
                    edit::AddRecordEntry(step, code, index, a);
                    // The size is only an estimate for choosing indexes: it also counts entries
                    // whose index will be skipped. That is enough, because the two replays are
                    // compared with each other and not with an expected list.
                    size += code == doc::kUndoLineAdded ? 1 : -1;
                    size = std::max(size, 0);
                }
            }
        }
        // The rounds build on each other, each starting from the list the last one left. The first
        // Undo runs on lines the step was never recorded from, which brings in more indexes that
        // miss.
        for (bool undo : {true, false, true}) {
            ReplayOneByOne(slow.document, step, undo);
            if (undo)
                edit::ReplayUndo(fast.document, 0, step);
            else
                edit::ReplayRedo(fast.document, 0, step);
            // Stops at the first difference, since later rounds would start from lists that
            // already differ.
            ASSERT_EQ(Dump(fast.document, 0), Dump(slow.document, 0)) << (undo ? "undo" : "redo");
        }
    }
}

// Delete of every other line of a layer and its Undo and Redo: the kept lines stay in order,
// the entries run down the indexes, and Undo puts every line back in its place.
TEST(Delete, EveryOtherLineOfALongLayer) {
    EditRig rig;
    doc::CVeltranoDoc& d = rig.document;
    for (int i = 0; i < 2000; ++i) {
        d.AddLine(1, i, 0, i, 1);
        // Odd lines are selected, so no two deleted lines are neighbours and each removal is a run
        // of its own.
        d.GetLastLine()->selected = i % 2;
    }
    const std::string before = Dump(d, 0);
    rig.Command(cmd::Delete.pl);
    ASSERT_EQ(d.GetLineCount(), 1000);
    // Line i was drawn at x equal to its number, so the kept even lines must read 0, 2, 4 and so
    // on up to 1998.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(d.GetLine(i)->x1, 2 * i);
    const doc::CUndoStep& step = *rig.Top();
    ASSERT_EQ(step.GetEntryCount(), 1000);
    // Entry k holds index 1999 - 2k, which gives 1999 for the first and 1 for entry 999.
    EXPECT_EQ(step.GetEntry(0)->index, 1999);
    EXPECT_EQ(step.GetEntry(999)->index, 1);
    const std::string after = Dump(d, 0);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(Dump(d, 0), before);
    rig.Command(cmd::Redo.pl);
    EXPECT_EQ(Dump(d, 0), after);
}
