/*
 * Carries out the editing commands of the view: selection, delete, undo and redo, clipboard, line
 * kinds, measuring, clean-up, explode and the font service. The constructor ties the command ids
 * to the methods, and each method fetches the document through Doc(), which also points it at the
 * shown layer. Changes to records are written with their index and snapshot into an undo step,
 * which is pushed to the view's history for replay by StepThroughUndo. Indices are those at the
 * moment of each change, so entries must be added in the order in which the lists change.
 */
#include "edit/EditCommands.h"

#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "doc/TextBox.h"
#include "edit/EditRecords.h"
#include "edit/Explode.h"
#include "edit/FontPatterns.h"
#include "edit/UndoReplay.h"
#include "platform/io/File.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Command.h"
#include "platform/ui/Host.h"
#include "tools/DrawingTools.h"
#include "tools/ToolCodes.h"
#include "view/EntityClipboard.h"
#include "view/StrokeText.h"

namespace edit {

namespace ui = platform::ui;
using ui::CommandIds;

namespace {

// Takes the records the predicate names out of one list, from the end, recording each as
// deleted at the index it had (taking from the end, a removal never moves a record still to be
// recorded). The list is rebuilt in one sweep, so a delete of many records costs linear time.
// A layer without such a list has nothing to take. True when it took something.
template <class T, class Pred>
bool TakeIf(platform::ObjArray<T>* list, int code, doc::CUndoStep& step,
            doc::UndoSnapshot (*snapshot)(const T&), Pred take) {
    // A null list is allowed and counts as nothing taken.
    if (!list) return false;
    std::vector<char> taken(static_cast<std::size_t>(list->GetSize()), 0);
    int count = 0;
    // The first pass only records and marks. The list stays whole until the count is known, so a
    // call that takes nothing leaves it untouched.
    for (int i = list->GetSize() - 1; i >= 0; --i)
        if (take(*list->GetAt(i))) {
            AddRecordEntry(step, code, i, snapshot(*list->GetAt(i)));
            taken[static_cast<std::size_t>(i)] = 1;
            ++count;
        }
    if (count == 0) return false;
    std::vector<std::unique_ptr<T>> kept;
    // Detach hands over ownership, so a record that is not kept is destroyed at the end of its
    // turn. From A B C D with B taken, kept holds D C A, and adding it back in reverse gives A C
    // D.
    kept.reserve(static_cast<std::size_t>(list->GetSize() - count));
    for (int i = list->GetSize() - 1; i >= 0; --i) {
        std::unique_ptr<T> record = list->Detach(i);
        if (!taken[static_cast<std::size_t>(i)]) kept.push_back(std::move(record));
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) list->Add(std::move(*it));
    return true;
}

// Takes records whose flag is exactly 1, the value that paste and explode give to the records they
// select.
template <class T>
void TakeSelected(platform::ObjArray<T>* list, int code, doc::CUndoStep& step,
                  doc::UndoSnapshot (*snapshot)(const T&)) {
    TakeIf(list, code, step, snapshot, [](const T& record) { return record.selected == 1; });
}

// A record of no length as the die check counts one: no longer than its tolerance (an arc by
// its radius and sweep), of any kind but construction lines. A number that is not finite is
// left to the die check to name.
bool LineOfNoLength(const doc::CLinia& l) {
    // A number that is not finite makes the length infinite or NaN, and the isfinite test then
    // refuses the line, so clean-up does not delete it.
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    return l.kind != doc::kind::Construction && std::isfinite(length) &&
           length <= doc::kDieTolerance;
}
bool ArcOfNoLength(const doc::CLuk& a) {
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    // Radius times sweep in radians: radius 10 over 90 degrees gives about 15.7, and radius 0
    // gives 0 whatever the sweep.
    const double length = a.radius * doc::ArcSweep(a.startAngle, a.endAngle) * kDegree;
    return a.kind != doc::kind::Construction && std::isfinite(length) &&
           length <= doc::kDieTolerance;
}

// Makes the pair of command ids from plain numbers, the Polish one first. The font commands have
// one id and pass it for both.
CommandIds Ids(int pl, int en) {
    return CommandIds{static_cast<platform::res::CommandId>(pl),
                      static_cast<platform::res::CommandId>(en)};
}

// The layers whose nesting values OnDeleteSelected resets once nothing is left on them.
bool IsSampleLayer(int layer) {
    return layer == 0 || layer == 1 || layer == 6 || layer == 7;
}

// The messages of the font service (the system's own texts have no words for them).
constexpr const char* kCodeRangeEn = "The character code must lie between 0 and 255.";
constexpr const char* kCodeRangePl = "Kod znaku musi mieścić się w zakresie od 0 do 255.";
constexpr const char* kDamagedFontEn =
    "The font file is damaged; the characters before the damaged record were read.";
constexpr const char* kDamagedFontPl =
    "Plik fontu jest uszkodzony; odczytano znaki sprzed uszkodzonego rekordu.";

}  // namespace

// The handlers capture this, so the object must stay alive and at the same address for as long as
// the view can still run a command.
CEditCommands::CEditCommands(view::CVeltranoView& view) : v_(view) {
    view::CVeltranoView& v = v_;
    v.On(cmd::SelectAll, [this] { OnSelectAll(); });
    v.On(cmd::SelectNone, [this] { OnSelectNone(); });
    v.On(cmd::Delete, [this] { OnDeleteSelected(); });
    v.On(cmd::Undo, [this] { OnEditUndo(); });
    v.On(cmd::Redo, [this] { OnEditRedo(); });
    v.On(cmd::Copy, [this] { OnEditCopy(); });
    v.On(cmd::Cut, [this] { OnEditCut(); });
    v.On(cmd::Paste, [this] { OnEditPaste(); });
    v.On(cmd::ChangeKind, [this] { OnChangeLineKind(); });
    v.On(cmd::MeasureSelected, [this] { OnMeasureSelectedLength(); });
    // From the toolbar the result shows at once; direct callers repaint themselves.
    // The commands also take out the records of no length an older drawing may hold; a fresh
    // layout, cleaned up directly, has none.
    v.On(cmd::Reduce, [this] {
        CleanUp(CleanupRule::ReduceOverlapping, true);
        v_.Redraw();
    });
    v.On(cmd::Connect, [this] {
        CleanUp(CleanupRule::ConnectTouching, true);
        v_.Redraw();
    });
    v.On(cmd::Explode, [this] { OnExplodeTextAndPerforations(); });
    v.On(cmd::ChangeParameters, [this] { OnChangeParameters(); });
    v.On(Ids(cmd::SaveFontPattern, cmd::SaveFontPattern), [this] { OnSaveFontPattern(); });
    v.On(Ids(cmd::ReadFontPatterns, cmd::ReadFontPatterns), [this] { OnReadFontPatterns(); });
    v.On(cmd::CopyMoveByVector, [this] { OnCopyMoveByVector(); });
    v.On(cmd::Arrange, [this] { OnArrangeSelected(); });
}

CEditCommands::~CEditCommands() = default;

// Gives null when the view has no document, which callers check. Setting the layer is a needed
// side effect: calls such as GetLineCount take no layer and answer for the current one.
doc::CVeltranoDoc* CEditCommands::Doc() const {
    doc::CVeltranoDoc* d = v_.GetDoc();
    // The document works on the layer the view shows.
    if (d) d->m_nCurrentLayer = v_.Layer();
    return d;
}

// Drops a half-finished drawing or picking operation, so that no tool carries on with picks made
// before the lists changed.
void CEditCommands::EndToolOperation() {
    v_.SetToolStep(0);
    v_.SetSnapPickCount(0);
    v_.ClearSelectionBuffer();
}

void CEditCommands::Push(std::unique_ptr<doc::CUndoStep> step) {
    v_.PushUndo(std::move(step));
}

// A slot outside the table gives an empty string.
std::string CEditCommands::Text(int slot) const {
    return slot >= 0 && slot < view::kViewTextSlots ? v_.Texts()[static_cast<std::size_t>(slot)]
                                                    : std::string();
}

// ---------------------------------------------------------------- selection and delete

void CEditCommands::SetLayerSelection(unsigned char flag) {
    // Doc() is called for its side effect as well as for the null test, so the document's current
    // layer matches the view's before the selection is set.
    if (Doc()) tools::SetLayerSelection(v_, flag);
}

void CEditCommands::OnSelectAll() {
    SetLayerSelection(1);
    v_.Redraw();
}

void CEditCommands::OnSelectNone() {
    SetLayerSelection(0);
    v_.Redraw();
}

// Takes the selected records of each list into one undo step, then marks the layer unused if
// nothing is left. Placements of the free layout are handled afterwards in a step of their own.
void CEditCommands::OnDeleteSelected() {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    EndToolOperation();
    const int layer = v_.Layer();
    auto step = std::make_unique<doc::CUndoStep>();
    TakeSelected(d->GetLineArray(), doc::kUndoLineDeleted, *step, LineSnapshot);
    TakeSelected(d->GetArcArray(), doc::kUndoArcDeleted, *step, ArcSnapshot);
    TakeSelected(d->GetDimensionArray(), doc::kUndoDimensionDeleted, *step, DimensionSnapshot);
    TakeSelected(d->GetTextArray(), doc::kUndoTextDeleted, *step, TextSnapshot);
    TakeSelected(d->GetPictureArray(), doc::kUndoPictureDeleted, *step, PictureSnapshot);
    TakeSelected(d->GetCardAreaArray(), doc::kUndoCardAreaDeleted, *step, CardAreaSnapshot);
    // Must be read before the step is moved into the history. An empty step is not pushed, since
    // it would cost the user an Undo that does nothing.
    bool changed = step->GetEntryCount() > 0;
    if (changed) Push(std::move(step));

    // Counted after the removal, so it tells what is left and not what was there.
    const bool emptyOfDrawing = d->GetLineCount() == 0 && d->GetArcCount() == 0 &&
                                d->GetDimensionCount() == 0 && d->GetTextCount() == 0 &&
                                d->GetPictureCount() == 0;
    // Card areas also keep an ordinary layer in use. The free layout is left to the block below,
    // because its placements count too.
    if (emptyOfDrawing && d->GetCardAreaCount() == 0 && layer >= 0 && layer <= 10 &&
        layer != doc::layer::FreeLayout) {
        *d->LayerUsed(layer) = 0;
        if (IsSampleLayer(layer)) {
            // Ten nesting values for the bottom samples, eight for the lids.
            std::array<double, 18>& nest =
                (layer == 0 || layer == 1) ? d->m_aNestData : d->m_aLinerNestData;
            // Each array holds the values of two layers, the first ten slots for one and the last
            // eight for the other. Layer 1 resets slots 10 to 17 of m_aNestData, layer 6 slots 0
            // to 9 of m_aLinerNestData.
            const bool bottom = layer == 0 || layer == 6;
            const std::size_t from = bottom ? 0 : 10, count = bottom ? 10 : 8;
            for (std::size_t k = 0; k < count; ++k) nest[from + k] = 1e9;
        }
    }
    if (layer == doc::layer::FreeLayout) {
        // When both drawing records and placements are deleted, two steps are pushed with the
        // placements on top, so the first Undo brings back the placements and the second the
        // records.
        auto placementStep = std::make_unique<doc::CUndoStep>();
        if (auto* placements = FreeLayoutPlacements(*d)) {
            // The blocks they placed stay.
            TakeSelected(placements, doc::kUndoPlacementDeleted, *placementStep, PlacementSnapshot);
            if (placementStep->GetEntryCount() > 0) {
                changed = true;
                Push(std::move(placementStep));
            }
            if (emptyOfDrawing && placements->IsEmpty()) *d->LayerUsed(layer) = 0;
        }
    }
    // A removal is a change the user must not lose by closing without a prompt.
    if (changed) d->SetModifiedFlag();
    d->RecalcLayerExtents();
    v_.Redraw();
}

// ---------------------------------------------------------------- undo and redo

void CEditCommands::OnEditUndo() {
    StepThroughUndo(false);
}

void CEditCommands::OnEditRedo() {
    StepThroughUndo(true);
}

// Undo replays the step before the layer's position backwards and moves the position back;
// Redo replays the step at the position forwards and moves it on.
void CEditCommands::StepThroughUndo(bool redo) {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    // A replay adds and removes records, so a running tool operation is ended first.
    EndToolOperation();
    const int layer = v_.Layer();
    auto* stack = v_.UndoStack(layer);
    int* position = v_.UndoPosition(layer);
    // The position counts the steps in force, from 0 to the size of the stack. With three steps
    // and position 3, Redo has nothing to do, while Undo replays the step at index 2 and leaves 2,
    // where Redo would pick up the same step again.
    if (stack && position && (redo ? *position < stack->GetSize() : *position > 0)) {
        if (redo) {
            ReplayRedo(*d, layer, *stack->GetAt(*position));
            ++*position;
        } else {
            // Undo moves first and then replays, Redo the other way round, so both address the
            // same step when one follows the other.
            --*position;
            ReplayUndo(*d, layer, *stack->GetAt(*position));
        }
        d->SetModifiedFlag();
    }
    d->RecalcLayerExtents();
    v_.Redraw();
}

// ---------------------------------------------------------------- clipboard

void CEditCommands::OnEditCopy() {
    // Replaces the clipboard with the selected records of the shown layer. On the free layout it
    // returns before the clear, so the earlier contents survive there.
    doc::CVeltranoDoc* d = Doc();
    view::EntityClipboard* clip = v_.Frame() ? v_.Frame()->Clipboard() : nullptr;
    if (!d || !clip || v_.Layer() == doc::layer::FreeLayout) return;
    // Cleared before the selection is looked at, so copying with nothing selected leaves an empty
    // clipboard.
    clip->Clear();
    for (int i = 0; i < d->GetLineCount(); ++i)
        if (const doc::CLinia* l = d->GetLine(i); l->selected)
            clip->ClipboardAddLine(l->kind, l->x1, l->y1, l->x2, l->y2, l->bridgeWidth,
                                   l->bridgeCount);
    for (int i = 0; i < d->GetArcCount(); ++i)
        if (const doc::CLuk* a = d->GetArc(i); a->selected)
            clip->ClipboardAddArc(a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle,
                                  a->bridgeWidth, a->bridgeCount);
    // Dimensions are stored as the same type as lines but are copied without bridge values.
    for (int i = 0; i < d->GetDimensionCount(); ++i)
        if (const doc::CLinia* l = d->GetDimension(i); l->selected)
            clip->ClipboardAddDimension(l->kind, l->x1, l->y1, l->x2, l->y2);
    for (int i = 0; i < d->GetTextCount(); ++i)
        if (const doc::CNapis* t = d->GetText(i); t->selected)
            clip->ClipboardAddText(t->kind, t->x, t->y, t->angle, t->height, t->fontType,
                                   t->alignment, t->text);
    for (int i = 0; i < d->GetPictureCount(); ++i)
        if (const doc::CPicture* p = d->GetPicture(i); p->selected)
            clip->ClipboardAddPicture(p->x, p->y, p->width, p->height, p->rotation, p->path);
}

void CEditCommands::OnEditCut() {
    // Tested here as well as in OnEditCopy: on the free layout the copy would do nothing, but the
    // delete would still remove the selected placements.
    if (v_.Layer() == doc::layer::FreeLayout) return;
    OnEditCopy();
    OnDeleteSelected();
}

// On the free layout the clipboard becomes a new block with one placement. On the other layers its
// records are added to the drawing at the coordinates they were copied from.
void CEditCommands::OnEditPaste() {
    doc::CVeltranoDoc* d = Doc();
    view::EntityClipboard* clip = v_.Frame() ? v_.Frame()->Clipboard() : nullptr;
    if (!d || !clip) return;
    auto step = std::make_unique<doc::CUndoStep>();
    const int layer = v_.Layer();
    if (layer == doc::layer::FreeLayout) {
        // A block here takes lines, arcs and texts. A clipboard with only dimensions or pictures
        // must not create an empty block, so those are not counted.
        if (clip->ClipboardLines.GetSize() + clip->ClipboardArcs.GetSize() +
                clip->ClipboardTexts.GetSize() >
            0) {
            EndToolOperation();
            const int blockIndex = d->AddBlock();
            doc::CBlock* block = d->GetBlock(blockIndex);
            for (const auto& l : clip->ClipboardLines)
                block->AddLineEx(l->kind, l->x1, l->y1, l->x2, l->y2, l->bridgeWidth,
                                 l->bridgeCount);
            for (const auto& a : clip->ClipboardArcs)
                block->AddArcEx(a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle,
                                a->bridgeWidth, a->bridgeCount);
            for (const auto& t : clip->ClipboardTexts)
                block->AddText(t->kind, t->x, t->y, t->angle, t->height, t->fontType, t->alignment,
                               t->text);
            d->AddFreeLayoutPlacement(blockIndex, 0, 0, 0, 1);
            const int index = d->GetPlacementCount() - 1;
            // Only the placement is recorded, not the block. Undo therefore removes the placement
            // and leaves the block in the document, as deleting a placement does.
            AddRecordEntry(*step, doc::kUndoPlacementAdded, index,
                           PlacementSnapshot(*d->GetFreeLayoutPlacement(index)));
            *d->LayerUsed(layer) = 1;
            d->RecalcLayerExtents();
        }
    } else {
        // With an empty clipboard a running tool operation is left alone.
        const bool any = !clip->IsEmpty();
        if (any) EndToolOperation();
        for (const auto& l : clip->ClipboardLines)
            if (d->AddLineWithBridges(l->kind, l->x1, l->y1, l->x2, l->y2, l->bridgeWidth,
                                      l->bridgeCount)) {
                doc::CLinia* n = d->GetLastLine();
                // Selected before the snapshot is taken, so that Redo gives the line back
                // selected, as the paste left it. The arcs, dimensions and texts below follow the
                // same order.
                n->selected = 1;
                AddRecordEntry(*step, doc::kUndoLineAdded, d->GetLineCount() - 1, LineSnapshot(*n));
            }
        for (const auto& a : clip->ClipboardArcs)
            if (d->AddArcWithBridges(a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle,
                                     a->bridgeWidth, a->bridgeCount)) {
                doc::CLuk* n = d->GetLastArc();
                n->selected = 1;
                AddRecordEntry(*step, doc::kUndoArcAdded, d->GetArcCount() - 1, ArcSnapshot(*n));
            }
        for (const auto& l : clip->ClipboardDimensions)
            if (d->AddDimension(l->kind, l->x1, l->y1, l->x2, l->y2)) {
                doc::CLinia* n = d->GetDimension(d->GetDimensionCount() - 1);
                n->selected = 1;
                AddRecordEntry(*step, doc::kUndoDimensionAdded, d->GetDimensionCount() - 1,
                               DimensionSnapshot(*n));
            }
        for (const auto& t : clip->ClipboardTexts)
            if (d->AddText(t->kind, t->x, t->y, t->angle, t->height, t->fontType, t->alignment,
                           t->text)) {
                doc::CNapis* n = d->GetText(d->GetTextCount() - 1);
                n->selected = 1;
                // The box must be worked out before the snapshot, which is to hold the finished
                // text.
                doc::UpdateTextBox(*n, d);
                AddRecordEntry(*step, doc::kUndoTextAdded, d->GetTextCount() - 1, TextSnapshot(*n));
            }
        // A pasted picture stays unselected, and so does its entry: Redo gives it back as
        // it was pasted.
        for (const auto& p : clip->ClipboardPictures)
            if (d->AddPicture(p->x, p->y, p->width, p->height, p->rotation, p->path)) {
                const doc::CPicture* n = d->GetPicture(d->GetPictureCount() - 1);
                AddRecordEntry(*step, doc::kUndoPictureAdded, d->GetPictureCount() - 1,
                               PictureSnapshot(*n));
            }
        d->RecalcLayerExtents();
    }
    // Still empty when the clipboard had nothing to give or the document took none of it. Then
    // there is no history entry and no modified mark.
    if (step->GetEntryCount() > 0) {
        Push(std::move(step));
        d->SetModifiedFlag();
    }
    v_.Redraw();
}

// ---------------------------------------------------------------- line kind and measure

void CEditCommands::OnChangeLineKind() {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    auto step = std::make_unique<doc::CUndoStep>();
    // The kind currently set in the view is given to every selected arc and text, and to every
    // selected line except construction lines.
    const int kind = v_.LineKind();
    for (int i = 0; i < d->GetLineCount(); ++i) {
        doc::CLinia* l = d->GetLine(i);
        // A construction line keeps its kind and also its selection, since it is passed over
        // before either is changed.
        if (!l->selected || l->kind == doc::kind::Construction) continue;
        AddChangeEntry(*step, doc::kUndoLineModified, i, LineSnapshot(*l));
        l->kind = kind;
        // Deselected between the two snapshots, so Undo restores the selection together with the
        // old kind. Arcs and texts are treated alike.
        l->selected = 0;
        SetLastAfter(*step, LineSnapshot(*l));
    }
    for (int i = 0; i < d->GetArcCount(); ++i) {
        doc::CLuk* a = d->GetArc(i);
        if (!a->selected) continue;
        AddChangeEntry(*step, doc::kUndoArcModified, i, ArcSnapshot(*a));
        a->kind = kind;
        a->selected = 0;
        SetLastAfter(*step, ArcSnapshot(*a));
    }
    for (int i = 0; i < d->GetTextCount(); ++i) {
        doc::CNapis* t = d->GetText(i);
        if (!t->selected) continue;
        AddChangeEntry(*step, doc::kUndoTextModified, i, TextSnapshot(*t));
        t->kind = kind;
        t->selected = 0;
        SetLastAfter(*step, TextSnapshot(*t));
    }
    if (step->GetEntryCount() > 0) Push(std::move(step));
    d->SetModifiedFlag();
    d->RecalcLayerExtents();
    v_.Redraw();
}

void CEditCommands::OnMeasureSelectedLength() {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    double sum = 0.0;
    // On the free layout nothing is summed, and the dialog shows a length of zero.
    if (v_.Layer() != doc::layer::FreeLayout) {
        for (int i = 0; i < d->GetLineCount(); ++i)
            if (d->GetLine(i)->selected) sum += doc::LineLength(*d->GetLine(i));
        for (int i = 0; i < d->GetDimensionCount(); ++i)
            if (d->GetDimension(i)->selected) sum += doc::LineLength(*d->GetDimension(i));
        for (int i = 0; i < d->GetArcCount(); ++i)
            if (d->GetArc(i)->selected) sum += doc::ArcLength(*d->GetArc(i));
    }
    m_textResultDlg.m_text = Text(618) + platform::text::FormatDecimalComma(sum, 8) + "mm";
    m_textResultDlg.DoModal();
}

// ---------------------------------------------------------------- clean-up

void CEditCommands::CleanUp(CleanupRule rule, bool noLength) {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    auto step = std::make_unique<doc::CUndoStep>();
    // Records of no length go first, in the same step: nothing of a die stands for them.
    // With a selection, as the clean-up itself, only the selected ones.
    bool took = false;
    // Selected lines or arcs narrow the removal to the selection. With neither selected, every
    // line and arc of the layer is examined.
    if (noLength) {
        bool selection = false;
        for (int i = 0; i < d->GetLineCount() && !selection; ++i)
            selection = d->GetLine(i)->selected != 0;
        for (int i = 0; i < d->GetArcCount() && !selection; ++i)
            selection = d->GetArc(i)->selected != 0;
        took = TakeIf(d->GetLineArray(), doc::kUndoLineDeleted, *step, LineSnapshot,
                      [selection](const doc::CLinia& l) {
                          return (!selection || l.selected != 0) && LineOfNoLength(l);
                      });
        // TakeIf stands before the "|| took" on purpose: the other way round, a removed line would
        // stop the arcs from being looked at.
        took = TakeIf(d->GetArcArray(), doc::kUndoArcDeleted, *step, ArcSnapshot,
                      [selection](const doc::CLuk& a) {
                          return (!selection || a.selected != 0) && ArcOfNoLength(a);
                      }) ||
               took;
    }
    // Collected only after the removal above, which shifts indices and destroys records.
    // CleanUpLines gets pointers in list order, so its marks in removed can be used as list
    // indices below.
    std::vector<doc::CLinia*> lines;
    lines.reserve(static_cast<std::size_t>(d->GetLineCount()));
    for (int i = 0; i < d->GetLineCount(); ++i) lines.push_back(d->GetLine(i));
    std::vector<char> removed;
    if (!CleanUpLines(lines, rule, *step, removed)) {
        // No lines to merge, but the records of no length may already be gone from the lists.
        // Their step must then still be pushed, or the removal could not be undone.
        if (!took) return;
        EndToolOperation();
        Push(std::move(step));
        d->SetModifiedFlag();
        d->RecalcLayerExtents();
        return;
    }
    EndToolOperation();
    // Take the absorbed lines out in one sweep from the end, so the list is rebuilt in linear
    // time whatever the number of removals.
    auto* list = d->GetLineArray();
    std::vector<std::unique_ptr<doc::CLinia>> kept;
    // Kept lines are gathered last to first and added back in reverse, so they keep their order.
    // The lines marked as removed are destroyed here.
    for (int i = list->GetSize() - 1; i >= 0; --i) {
        std::unique_ptr<doc::CLinia> line = list->Detach(i);
        if (!removed[static_cast<std::size_t>(i)]) kept.push_back(std::move(line));
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) list->Add(std::move(*it));
    Push(std::move(step));
    d->SetModifiedFlag();
    if (took) d->RecalcLayerExtents();
}

void CEditCommands::OnReduceOverlappingLines() {
    CleanUp(CleanupRule::ReduceOverlapping);
}

void CEditCommands::OnConnectTouchingLines() {
    CleanUp(CleanupRule::ConnectTouching);
}

// ---------------------------------------------------------------- explode

namespace {

// Adds the pieces of an exploded record to the drawing, selected and without bridges, and records
// each as added. It holds references, so it must not outlive the document and the step it was made
// with.
struct PieceAdder {
    doc::CVeltranoDoc& d;
    doc::CUndoStep& step;

    void Line(int kind, double x1, double y1, double x2, double y2) {
        // When the document refuses a line, no entry may follow, because the last line would then
        // be an older one.
        if (!d.AddLineWithBridges(kind, x1, y1, x2, y2, 0, 0)) return;
        doc::CLinia* n = d.GetLastLine();
        n->selected = 1;
        AddRecordEntry(step, doc::kUndoLineAdded, d.GetLineCount() - 1, LineSnapshot(*n));
    }
    void Arc(int kind, double cx, double cy, double r, double start, double end) {
        if (!d.AddArcWithBridges(kind, cx, cy, r, start, end, 0, 0)) return;
        doc::CLuk* n = d.GetLastArc();
        n->selected = 1;
        AddRecordEntry(step, doc::kUndoArcAdded, d.GetArcCount() - 1, ArcSnapshot(*n));
    }
};

// Callers pass only perforations and cut-crease lines, so whatever is not a perforation is divided
// by the cut-crease lengths.
std::vector<Piece> PiecesOf(int kind, double length, const view::CVeltranoView& v) {
    if (kind == doc::kind::Perforation)
        return PerforationPieces(length, v.PerfKnifeLength(), v.PerfGapLength());
    return CutCreasePieces(length, v.ComboKnifeLength(), v.ComboCreaseLength());
}

}  // namespace

void CEditCommands::OnExplodeTextAndPerforations() {
    // Replaces selected perforations and cut-crease lines by their pieces, and selected stroke
    // texts by their strokes. Everything goes into one undo step, so one Undo restores the
    // originals.
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    v_.SetTool(tools::ToolSelect);
    EndToolOperation();
    auto step = std::make_unique<doc::CUndoStep>();
    auto divisible = [](int kind) {
        return kind == doc::kind::Perforation || kind == doc::kind::CutCrease;
    };
    bool lines = false, arcs = false;
    for (int i = 0; i < d->GetLineCount(); ++i)
        lines = lines || (d->GetLine(i)->selected && divisible(d->GetLine(i)->kind));
    for (int i = 0; i < d->GetArcCount(); ++i)
        arcs = arcs || (d->GetArc(i)->selected && divisible(d->GetArc(i)->kind));
    // The lengths are asked for only when there is something to divide. Exploding texts alone
    // shows no dialog.
    if (lines || arcs) {
        CopyDialogTexts();
        CPerforationDlg& dlg = m_perforationDlg;
        dlg.m_values = {v_.PerfKnifeLength(), v_.PerfGapLength(), v_.ComboKnifeLength(),
                        v_.ComboCreaseLength()};
        for (std::size_t k = 0; k < 4; ++k) dlg.m_texts[k] = CPerforationDlg::Text(dlg.m_values[k]);
        // Cancel keeps the lengths the view already had. It does not stop the command, which goes
        // on to divide with them.
        if (dlg.DoModal() == ui::kOk) {
            v_.SetPerfKnifeLength(dlg.m_values[0]);
            v_.SetPerfGapLength(dlg.m_values[1]);
            v_.SetComboKnifeLength(dlg.m_values[2]);
            v_.SetComboCreaseLength(dlg.m_values[3]);
        }
    }
    PieceAdder add{*d, *step};
    if (lines) {
        // From the end, because pieces are appended behind the original and RemoveAt shifts only
        // later records. Index i - 1 therefore always names a line not yet looked at, and no new
        // piece is divided again.
        for (int i = d->GetLineCount() - 1; i >= 0; --i) {
            // A copy, not a reference: the list grows while the pieces are added, and the original
            // is removed before the next turn.
            const doc::CLinia l = *d->GetLine(i);
            if (!l.selected || !divisible(l.kind)) continue;
            const double length = doc::LineLength(l);
            const std::vector<Piece> pieces =
                length > 0 ? PiecesOf(l.kind, length, v_) : std::vector<Piece>{};
            // Lengths that cannot divide the line leave it as it is.
            if (pieces.empty()) continue;
            // Unit direction of the line. The length is above zero here, as a line without length
            // got no pieces and was skipped.
            const double ux = (l.x2 - l.x1) / length, uy = (l.y2 - l.y1) / length;
            // Turns a distance along the line into a point. Pieces tied to the far end are
            // measured back from it, so a distance equal to the length gives exactly (x2, y2),
            // free of the rounding that a walk from the start would bring.
            auto at = [&](double s, bool fromEnd) {
                if (fromEnd) return doc::CPunkt(l.x2 - (length - s) * ux, l.y2 - (length - s) * uy);
                return doc::CPunkt(l.x1 + s * ux, l.y1 + s * uy);
            };
            for (const Piece& p : pieces) {
                const doc::CPunkt a = at(p.from, p.fromEnd), b = at(p.to, p.fromEnd);
                add.Line(p.kind, a.x, a.y, b.x, b.y);
            }
            // Recorded after its pieces, in the order in which the list changes. With five lines,
            // exploding index 2 into three pieces adds 5, 6 and 7 and then deletes 2.
            AddRecordEntry(*step, doc::kUndoLineDeleted, i, LineSnapshot(l));
            d->GetLineArray()->RemoveAt(i);
        }
    }
    if (arcs) {
        for (int i = d->GetArcCount() - 1; i >= 0; --i) {
            const doc::CLuk a = *d->GetArc(i);
            // Written as a negation so that a NaN radius is refused along with zero and negative
            // ones. The radius is a divisor below.
            if (!a.selected || !divisible(a.kind) || !(a.radius > 0)) continue;
            const double length = doc::ArcLength(a);
            const std::vector<Piece> pieces = PiecesOf(a.kind, length, v_);
            if (pieces.empty()) continue;
            // Converts a distance along the arc into an angle. At radius 10 one millimetre is
            // about 5.73 degrees, so a piece from 0 to 5 covers about 28.65 degrees.
            const double degreesPerMm = 180.0 / (doc::kPi * a.radius);
            for (const Piece& p : pieces) {
                // An arc runs from its start angle to its end angle. With the two distances in the
                // wrong order, a piece would become the rest of the circle.
                const double lo = std::min(p.from, p.to), hi = std::max(p.from, p.to);
                double start, end;
                if (p.fromEnd) {
                    start = a.endAngle - (length - lo) * degreesPerMm;
                    end = a.endAngle - (length - hi) * degreesPerMm;
                } else {
                    start = a.startAngle + lo * degreesPerMm;
                    end = a.startAngle + hi * degreesPerMm;
                }
                // An arc that passes through 0 degrees can give angles beyond 360, for example 350
                // + 28.65, so both are brought back into one turn.
                add.Arc(p.kind, a.cx, a.cy, a.radius, doc::NormalizeAngle(start),
                        doc::NormalizeEndAngle(end));
            }
            AddRecordEntry(*step, doc::kUndoArcDeleted, i, ArcSnapshot(a));
            d->GetArcArray()->RemoveAt(i);
        }
    }
    // Strokes are laid out with the frame, so without one the texts stay as they are.
    if (const view::ViewFrame* frame = v_.Frame()) {
        for (int i = d->GetTextCount() - 1; i >= 0; --i) {
            const doc::CNapis t = *d->GetText(i);
            // Texts of another font type are not laid out in strokes and stay texts.
            if (!t.selected || t.fontType != 1) continue;
            // Placeholders are filled in first, so the strokes show the values of this moment and
            // no longer follow later changes.
            const std::string shown = doc::ReplacePlaceholders(t.text, *d);
            for (const view::TextStroke& s :
                 view::LayOutStrokeText(*frame, shown, t.x, t.y, t.angle, t.height, t.alignment)) {
                // An arc stroke uses five values: centre, radius, start and end angle. A line
                // stroke uses four, its two end points.
                if (s.arc)
                    add.Arc(t.kind, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4]);
                else
                    add.Line(t.kind, s.v[0], s.v[1], s.v[2], s.v[3]);
            }
            AddRecordEntry(*step, doc::kUndoTextDeleted, i, TextSnapshot(t));
            d->GetTextArray()->RemoveAt(i);
        }
    }
    Push(std::move(step));
    d->SetModifiedFlag();
    d->RecalcLayerExtents();
    v_.Redraw();
}

// ---------------------------------------------------------------- font service

void CEditCommands::OnSaveFontPattern() {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    // The glyph is made from the whole layer, whether selected or not: knife lines and all arcs
    // give its shape, description lines its width.
    GlyphRecord glyph;
    double advance = 0.0;
    for (int i = 0; i < d->GetLineCount(); ++i) {
        const doc::CLinia* l = d->GetLine(i);
        if (l->kind == doc::kind::Knife) glyph.lines.push_back({l->x1, l->y1, l->x2, l->y2});
        // The advance reaches 0.2 beyond the rightmost end of a description line, so one from 0 to
        // 0.8 gives 1.0. Without such a line it stays 0.
        if (l->kind == doc::kind::Description)
            advance = std::max({advance, l->x1 + 0.2, l->x2 + 0.2});
    }
    glyph.advance = advance;
    for (int i = 0; i < d->GetArcCount(); ++i) {
        const doc::CLuk* a = d->GetArc(i);
        glyph.arcs.push_back({a->cx, a->cy, a->radius, a->startAngle, a->endAngle});
    }
    CopyDialogTexts();
    if (m_shiftCountDlg.DoModal() != ui::kOk) return;
    // The shift dialog is borrowed for this question, and its first count is taken as the
    // character code.
    glyph.code = m_shiftCountDlg.m_countX;
    const bool english = v_.Language() == 0;
    // The font's advance table has 256 entries: a record with another code could not be read.
    if (glyph.code < 0 || glyph.code > 255) {
        ui::MessageBox(nullptr, english ? kCodeRangeEn : kCodeRangePl, ui::Caption::Of(Text(7)),
                       ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    ui::FileDialogRequest request;
    request.open = false;
    request.defaultExt = "font";
    // Three digits with leading zeros, so code 65 proposes the name 065.
    request.initialName = platform::text::Format("%03i", glyph.code);
    request.filter = english ? "Character file (*.FONT)|*.font||" : "Plik znaku (*.FONT)|*.font||";
    request.title = "Zapisz pojedynczy znak do pliku";
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    const ui::FileDialogResult chosen = ui::CurrentHost().ChooseFile(request);
    if (!chosen.ok) return;
    // Encoded before the file is opened, so a failure here leaves an existing file untouched.
    const std::string bytes = EncodeGlyphRecord(glyph);
    platform::io::File file;
    bool written =
        file.Open(chosen.path, platform::io::File::OpenWrite | platform::io::File::OpenCreate);
    if (written) {
        try {
            file.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
            // Closed inside the try, so that an error while finishing the file is reported like a
            // failed write.
            file.Close();
        } catch (const std::exception&) {
            written = false;
        }
    }
    if (!written)
        ui::MessageBox(nullptr, Text(11), ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Error);
}

void CEditCommands::OnReadFontPatterns() {
    doc::CVeltranoDoc* d = Doc();
    if (!d) return;
    // The view's folder has priority, the document's environment is the fallback. The name is
    // simply appended, so the folder must end with a separator.
    std::string folder = v_.ProgramFolder();
    if (folder.empty()) folder = d->Environment().ProgramFolder();
    const std::string path = folder + "Fonts\\laser.font";
    platform::io::File file;
    if (!file.Open(path, platform::io::File::OpenRead)) {
        ui::MessageBox(nullptr, Text(654) + " " + path, ui::Caption::Of(Text(7)), ui::Buttons::Ok,
                       ui::Icon::Warning);
        return;
    }
    std::string bytes;
    char buffer[65536];
    // Reads in portions until Read returns 0, so the size need not be known beforehand. The whole
    // file is decoded afterwards in one go.
    for (std::uint32_t n; (n = file.Read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    const GlyphReadResult read = ReadGlyphRecords(bytes);
    view::ViewFrame* frame = v_.Frame();
    bool added = false;
    for (const GlyphRecord& g : read.records) {
        if (frame) frame->SetGlyphAdvance(g.code, g.advance);
        // Each glyph is shifted right by its code, so the characters stand side by side: a line
        // from 0.1 to 0.5 of code 65 is drawn from 65.1 to 65.5.
        const double c = g.code;
        // The Add call stands before the "|| added", since the other order would skip every stroke
        // after the first one added.
        for (const auto& l : g.lines)
            added = d->AddLine(doc::kind::Knife, c + l[0], l[1], c + l[2], l[3]) || added;
        for (const auto& a : g.arcs)
            added = d->AddArc(doc::kind::Knife, c + a[0], a[1], a[2], a[3], a[4]) || added;
    }
    // The strokes are appended, which keeps the layer's history valid; the drawing changed.
    if (added) d->SetModifiedFlag();
    // The records read before the damage are already in the drawing and the advance table by now,
    // and they stay there.
    if (!read.complete)
        ui::MessageBox(nullptr, v_.Language() == 0 ? kDamagedFontEn : kDamagedFontPl,
                       ui::Caption::Of(Text(7)), ui::Buttons::Ok, ui::Icon::Warning);
}

// ---------------------------------------------------------------- dialog texts

void CEditCommands::CopyDialogTexts() {
    // Copies the captions and labels of the view's text set into the four dialogs. Labels are
    // found by position, so the indices below must follow the order of each list in the set.
    const view::DialogTextSet& set = v_.DialogTexts();
    // A dialog missing from the set gives empty strings, and so does an index past the end of its
    // labels. An incomplete set leaves blank labels and causes no error.
    auto labels = [&set](const char* name) {
        const view::DialogStrings* s = set.Find(name);
        return s ? *s : view::DialogStrings{};
    };
    auto at = [](const view::DialogStrings& s, std::size_t i) {
        return i < s.labels.size() ? s.labels[i] : std::string();
    };
    {
        const view::DialogStrings s = labels("CPerforationDlg");
        CPerforationDlg& d = m_perforationDlg;
        d.m_caption = s.caption;
        d.m_perforationHeading = at(s, 0);
        d.m_knifeLabel = at(s, 1);
        // Position 2 is passed over, so the numbers do not simply count up with the fields.
        d.m_gapLabel = at(s, 3);
        d.m_cutCreaseHeading = at(s, 4);
        d.m_creaseLabel = at(s, 5);
    }
    {
        const view::DialogStrings s = labels("CShiftCountDlg");
        CShiftCountDlg& d = m_shiftCountDlg;
        d.m_caption = s.caption;
        d.m_stepXLabel = at(s, 0);
        d.m_stepYLabel = at(s, 1);
        d.m_countXLabel = at(s, 2);
        d.m_countYLabel = at(s, 3);
    }
    {
        const view::DialogStrings s = labels("CObjectParamsDlg");
        CObjectParamsDlg& d = m_objectParamsDlg;
        d.m_caption = s.caption;
        // The list is used without gaps: 0 to 27 for the buttons, 28 to 31 for Cancel and the
        // three groups, and 32 to 45 for the labels.
        for (std::size_t k = 0; k < 28; ++k) d.m_buttonTexts[k] = at(s, k);
        d.m_cancelText = at(s, 28);
        d.m_textGroupText = at(s, 29);
        d.m_arcGroupText = at(s, 30);
        d.m_lineGroupText = at(s, 31);
        for (std::size_t k = 0; k < 14; ++k) d.m_labels[k] = at(s, 32 + k);
    }
    {
        const view::DialogStrings s = labels("CPictureParamsDlg");
        CPictureParamsDlg& d = m_pictureParamsDlg;
        d.m_caption = s.caption;
        d.m_cancelText = at(s, 0);
        d.m_cornerLabel = at(s, 1);
        d.m_sizeLabel = at(s, 2);
        d.m_rotationLabel = at(s, 3);
        d.m_pathLabel = at(s, 5);
    }
}

}  // namespace edit
