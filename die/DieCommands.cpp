/*
 * Carries out the die commands of a drawing view: bridges, flat and rotary dieboards, and the die
 * check. Commands reach their handlers through bindings made in the constructor; a bridge handler
 * asks for values, stores them in the view and applies the rule from there. A dieboard command
 * copies the document's settings into a long-lived dialog, copies them back on OK and draws onto
 * the current layer. The result then goes to the undo list or is rolled back together with the
 * settings and the modified flag. That rollback needs its snapshots taken before the settings are
 * overwritten and before the first line is drawn.
 */
#include "die/DieCommands.h"

#include <array>

#include "die/DieTexts.h"
#include "die/Dieboard.h"
#include "die/DrawingDieCheck.h"
#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/text/Numbers.h"
#include "view/DieFaultTexts.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace die {

namespace ui = platform::ui;
using P = CDieboardPreset;

namespace {

// What a layer held before a board was drawn onto it: the board only adds records, so taking it
// back drops the records past these counts and puts the boxes back.
class AddedRecords {
  public:
    // The layer has to exist, because the pointers the document returns are followed without a
    // test. Build the object before drawing starts, or the new records would be counted as old
    // ones.
    AddedRecords(doc::CVeltranoDoc& d, int layer) : layer_(layer) {
        const doc::LayerGroup& g = *d.Layer(layer);
        // The order of these six counts is the order of the indexes in TakeBack; a new kind of
        // record needs an entry in both places.
        counts_ = {g.m_aPlacements.GetSize(), g.m_aLines.GetSize(), g.m_aDimensions.GetSize(),
                   g.m_aArcs.GetSize(),       g.m_aTexts.GetSize(), g.m_aPictures.GetSize()};
        die_ = *d.DieBox(layer), other_ = *d.OtherBox(layer), dimension_ = *d.DimensionBox(layer);
        used_ = *d.LayerUsed(layer);
    }
    // Restores the same layer it was built for, even if the current layer has changed since. The
    // boxes are put back as copies rather than recalculated.
    void TakeBack(doc::CVeltranoDoc& d) const {
        doc::LayerGroup& g = *d.Layer(layer_);
        Cut(g.m_aPlacements, counts_[0]);
        Cut(g.m_aLines, counts_[1]);
        Cut(g.m_aDimensions, counts_[2]);
        Cut(g.m_aArcs, counts_[3]);
        Cut(g.m_aTexts, counts_[4]);
        Cut(g.m_aPictures, counts_[5]);
        *d.DieBox(layer_) = die_, *d.OtherBox(layer_) = other_;
        *d.DimensionBox(layer_) = dimension_;
        *d.LayerUsed(layer_) = used_;
    }

  private:
    // Removes from the tail, so the older records keep their indexes. With 12 records before and
    // 16 now it removes 15, 14, 13 and 12; an array already at or below the count is left as it
    // is.
    template <class T>
    static void Cut(platform::ObjArray<T>& records, int count) {
        while (records.GetSize() > count) records.RemoveAt(records.GetSize() - 1);
    }
    int layer_;
    std::array<int, 6> counts_{};
    doc::LayerExtents die_, other_, dimension_;
    int used_ = 0;
};

}  // namespace

// Fills the dialog from the document. The first group means the same on both boards; the rest of
// the settings are read under flat or rotary meanings by kind, so any change here needs its mirror
// in DialogToSettings.
void SettingsToDialog(const doc::DieboardParams& s, DieboardDialogBase& dlg, BoardKind kind) {
    P& v = dlg.m_v;
    v.machineName = s.machineName;
    v.fitX = s.plywoodFitX;
    v.fitY = s.plywoodFitY;
    v.plywoodWidth = s.plywoodWidth;
    v.plywoodHeight = s.plywoodHeight;
    v.frontMargin = s.frontMargin;
    v.backMargin = s.backMargin;
    v.leftMargin = s.leftMargin;
    v.rightMargin = s.rightMargin;
    v.symbolOn = s.easyset ? 1 : 0;
    v.symbolName = s.easysetSymbol;
    v.holders = s.holders ? 1 : 0;
    v.description = s.engravedDescription ? 1 : 0;
    if (kind == BoardKind::Flat) {
        v.cornerRadius = s.cornerRadius;
        v.centreNotch = s.centreNotch ? 1 : 0;
        v.centreNotchWidth = s.centreNotchWidth;
        v.centreNotchHeight = s.centreNotchHeight;
        v.centreNotchShift = s.centreNotchShift;
        v.centringNotches = s.centringNotches ? 1 : 0;
        v.easysetShift = s.easysetShift;
        v.balancingKnives = s.balancingKnives ? 1 : 0;
        v.balancingTopMargin = s.balancingTopMargin;
        v.balancingBottomMargin = s.balancingBottomMargin;
        v.balancingAmount = s.balancingAmount;
    } else {
        // The rotary board borrows flat fields: balancingAmount, a percentage on the flat board,
        // is a waste height here, and centreNotchWidth is the distance between Posilock marks.
        v.posilock = s.centreNotch ? 1 : 0;
        v.posilockDistance = s.centreNotchWidth;
        v.halfCylinders = s.centringNotches ? 1 : 0;
        v.wasteKnives = s.balancingKnives ? 1 : 0;
        v.knivesExtension = s.balancingTopMargin;
        v.wasteWidth = s.balancingBottomMargin;
        v.wasteHeight = s.balancingAmount;
    }
    // Comes last, once all the numbers it has to show are in m_v.
    dlg.SetNumberTexts();
}

// The reverse of SettingsToDialog. For a rotary board the corner radius, the notch height and
// shift and the Easyset shift are not written, so the document keeps the flat values it had for
// them.
void DialogToSettings(const DieboardDialogBase& dlg, doc::DieboardParams& s, BoardKind kind) {
    const P& v = dlg.m_v;
    // Folds any non-zero check state to 1, so a state of 2 is also stored as on.
    auto on = [](int state) -> unsigned char { return state != 0 ? 1 : 0; };
    s.machineName = v.machineName;
    s.plywoodFitX = v.fitX;
    s.plywoodFitY = v.fitY;
    s.plywoodWidth = v.plywoodWidth;
    s.plywoodHeight = v.plywoodHeight;
    s.frontMargin = v.frontMargin;
    s.backMargin = v.backMargin;
    s.leftMargin = v.leftMargin;
    s.rightMargin = v.rightMargin;
    s.easyset = on(v.symbolOn);
    s.easysetSymbol = v.symbolName;
    s.holders = on(v.holders);
    s.engravedDescription = on(v.description);
    if (kind == BoardKind::Flat) {
        s.cornerRadius = v.cornerRadius;
        s.centreNotch = on(v.centreNotch);
        s.centreNotchWidth = v.centreNotchWidth;
        s.centreNotchHeight = v.centreNotchHeight;
        s.centreNotchShift = v.centreNotchShift;
        s.centringNotches = on(v.centringNotches);
        s.easysetShift = v.easysetShift;
        s.balancingKnives = on(v.balancingKnives);
        s.balancingTopMargin = v.balancingTopMargin;
        s.balancingBottomMargin = v.balancingBottomMargin;
        s.balancingAmount = v.balancingAmount;
    } else {
        s.centreNotch = on(v.posilock);
        s.centreNotchWidth = v.posilockDistance;
        s.centringNotches = on(v.halfCylinders);
        s.balancingKnives = on(v.wasteKnives);
        s.balancingTopMargin = v.knivesExtension;
        s.balancingBottomMargin = v.wasteWidth;
        s.balancingAmount = v.wasteHeight;
    }
}

DieCommands::DieCommands(view::CVeltranoView& v) : view_(v) {
    BindCommands();
}

// The handlers capture this, so the object must stay at its address while the view can still run
// them; the deleted copy operations help to keep that so.
void DieCommands::BindCommands() {
    // The commands stay enabled even without a document, which is why the handlers test for one
    // themselves.
    auto always = [](ui::CmdUI& cmd) { cmd.Enable(); };
    view_.On(
        diecmd::InsertBridges, [this] { OnInsertBridges(); }, always);
    view_.On(
        diecmd::ChangeBridgesNumber, [this] { OnChangeBridgesNumber(); }, always);
    view_.On(
        diecmd::ChangeBridgesWidth, [this] { OnChangeBridgesWidth(); }, always);
    view_.On(
        diecmd::RemoveBridges, [this] { OnRemoveBridges(); }, always);
    view_.On(
        diecmd::DrawDieboard, [this] { OnDrawDieboard(); }, always);
    view_.On(
        diecmd::DrawRotaryDieboard, [this] { OnDrawRotaryDieboard(); }, always);
    view_.On(
        diecmd::CheckDie, [this] { OnCheckDie(); }, always);
}

// ------------------------------------------------------------------ die check

void DieCommands::OnCheckDie() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    // The outline kind is derived from the drawing itself, so the user is not asked for it.
    const DrawingDieCheck check = CheckDrawingDie(*d, OutlineKindOfDrawing(*d));
    if (!check.faults.empty()) {
        // A tool halfway through its steps would go on with a selection it did not make.
        view_.ChooseSelectTool();
        view_.SetToolStep(0);
        view_.SetSnapPickCount(0);
        view_.ClearSelectionBuffer();
        // Old selections are cleared in a pass of their own before any fault is marked. Clearing
        // inside the fault loop would wipe the marks of an earlier fault on the same layer.
        for (int code : check.layers) {
            doc::LayerGroup* g = d->Layer(code);
            for (auto& l : g->m_aLines) l->selected = 0;
            for (auto& a : g->m_aArcs) a->selected = 0;
        }
        bool onThisLayer = false;
        int firstWithRules = -1;
        for (const DrawingFault& f : check.faults) {
            doc::LayerGroup* g = d->Layer(f.layer);
            for (int i : f.lines) g->m_aLines.GetAt(i)->selected = 1;
            for (int i : f.arcs) g->m_aArcs.GetAt(i)->selected = 1;
            // A fault may name no lines or arcs at all; such a fault still counts for onThisLayer
            // but is no reason to switch to its layer.
            const bool rules = !f.lines.empty() || !f.arcs.empty();
            if (rules && firstWithRules < 0) firstWithRules = f.layer;
            onThisLayer = onThisLayer || f.layer == view_.Layer();
        }
        // The view stays where it is if its own layer has any fault. Otherwise it moves to the
        // first fault with something to show, and the layer combo is set to match when there is a
        // frame.
        if (!onThisLayer && firstWithRules >= 0) {
            view_.SetLayer(firstWithRules);
            if (view::ViewFrame* frame = view_.Frame()) frame->SelectLayerInCombo(firstWithRules);
            view_.OnZoomAll();
        }
    }
    // Names for layer codes 0 to 10. A code without a text slot is shown as its number, so the
    // message has a name for each of them.
    std::array<std::string, 11> names;
    for (int code = 0; code < static_cast<int>(names.size()); ++code) {
        const int slot = view::LayerNameSlot(code);
        names[static_cast<std::size_t>(code)] =
            slot >= 0 ? view_.Texts()[static_cast<std::size_t>(slot)] : std::to_string(code);
    }
    view_.Redraw();
    ui::MessageBox(&view_, DrawingDieCheckText(check, names, view_.Language()), ui::Caption::App(),
                   ui::Buttons::Ok,
                   check.faults.empty() ? ui::Icon::Information : ui::Icon::Warning);
}

// ------------------------------------------------------------------ bridges

bool DieCommands::AskBridges(BridgeRule rule) {
    // Offers the view's current bridge values and, on OK, stores back just those the rule uses.
    // Cancel leaves the view's values untouched.
    CBridgeParamsDlg& dlg = m_dlgBridges;
    const bool insert = rule == BridgeRule::InsertByDistance;
    // For insertion the four enable flags all go in as false and the mode buttons are shown
    // instead; the two change rules each enable their single field.
    dlg.m_bShowModeButtons = insert;
    dlg.m_bEnableWidth = rule == BridgeRule::ChangeWidth;
    dlg.m_bEnableMaxDistance = false;
    dlg.m_bEnableMaxLength = false;
    dlg.m_bEnableCount = rule == BridgeRule::ChangeCount;
    dlg.m_dWidth = view_.BridgeWidth();
    dlg.m_dMaxDistance = view_.BridgeMaxDistance();
    dlg.m_dMaxLength = view_.BridgeMaxFreeLength();
    dlg.m_nCount = static_cast<unsigned>(view_.BridgeCount());
    dlg.SetTexts(view_.Language());
    if (dlg.DoModal() != ui::kOk) return false;
    if (insert || rule == BridgeRule::ChangeWidth) view_.SetBridgeWidth(dlg.m_dWidth);
    if (insert) {
        view_.SetBridgeMaxDistance(dlg.m_dMaxDistance);
        view_.SetBridgeMaxFreeLength(dlg.m_dMaxLength);
    }
    if (insert || rule == BridgeRule::ChangeCount)
        view_.SetBridgeCount(static_cast<int>(dlg.m_nCount));
    return true;
}

// Applies a rule with the values held by the view, not by the dialog. That lets removal come here
// directly without a dialog having been shown.
void DieCommands::Apply(BridgeRule rule) {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    // The dialog's mode button splits insertion into two rules, with mode 1 meaning a fixed count.
    // The mode is read from the dialog, so AskBridges has to run first.
    if (rule == BridgeRule::InsertByDistance && m_dlgBridges.m_nMode == 1)
        rule = BridgeRule::InsertFixedCount;
    BridgeValues v;
    v.width = view_.BridgeWidth();
    v.maxDistance = view_.BridgeMaxDistance();
    v.maxFreeLength = view_.BridgeMaxFreeLength();
    v.count = static_cast<unsigned>(view_.BridgeCount());
    // A null step means there is nothing to undo, and the document is then not marked as modified.
    if (std::unique_ptr<doc::CUndoStep> step = ApplyBridges(*d, rule, v)) {
        view_.PushUndo(std::move(step));
        d->SetModifiedFlag();
    }
    view_.Redraw();
}

void DieCommands::OnInsertBridges() {
    if (AskBridges(BridgeRule::InsertByDistance)) Apply(BridgeRule::InsertByDistance);
}
void DieCommands::OnChangeBridgesNumber() {
    if (AskBridges(BridgeRule::ChangeCount)) Apply(BridgeRule::ChangeCount);
}
void DieCommands::OnChangeBridgesWidth() {
    if (AskBridges(BridgeRule::ChangeWidth)) Apply(BridgeRule::ChangeWidth);
}
void DieCommands::OnRemoveBridges() {
    Apply(BridgeRule::Remove);
}

// ------------------------------------------------------------------ dieboards

std::string DieCommands::DatabaseFolder() const {
    // The frame's setting wins if it is not empty; otherwise the document's environment is asked,
    // and with neither a frame folder nor a document the result is empty.
    if (const view::ViewFrame* f = view_.Frame())
        if (!f->Settings().databaseFolder.empty()) return f->Settings().databaseFolder;
    if (const doc::CVeltranoDoc* d = view_.GetDoc()) return d->Environment().DatabaseFolder();
    return {};
}

void DieCommands::OnDrawDieboard() {
    Draw(BoardKind::Flat);
}
void DieCommands::OnDrawRotaryDieboard() {
    Draw(BoardKind::Rotary);
}

// Runs one dieboard command from the preset file to the undo step. Early returns before the
// dialog's OK leave the document's settings as they were.
void DieCommands::Draw(BoardKind kind) {
    // The destructor brings back the select tool on every way out of Draw, including the early
    // returns.
    struct SelectOnExit {
        view::CVeltranoView& v;
        ~SelectOnExit() { v.ChooseSelectTool(); }
    } selectOnExit{view_};
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const DieTexts& t = TextsFor(view_.Language());
    const int* used = d->LayerUsed(d->m_nCurrentLayer);
    const bool layerUsed = used && *used > 0;
    // The file name is appended to this folder as it stands, so one of the two has to bring the
    // separator.
    const std::string folder = DatabaseFolder();
    // The flat command makes sure of the user's file, the rotary one of the Default file.
    const std::string checked =
        folder + (kind == BoardKind::Flat ? UserFile(kind) : DefaultFile(kind));
    // The preset file is ensured before the layer test below, so the command creates or checks it
    // even when the layer is empty and no dialog follows.
    switch (EnsurePresetFile(checked)) {
        case PresetFileState::MissingFolder:
            ui::MessageBox(&view_, t.missingFolder, ui::Caption::App(), ui::Buttons::Ok,
                           ui::Icon::Warning);
            return;
        case PresetFileState::Failed:
            return;
        default:
            break;
    }
    if (!layerUsed) return;
    // The casts give both branches the common base type, which the conditional operator needs to
    // yield one reference.
    DieboardDialogBase& dlg = kind == BoardKind::Flat
                                  ? static_cast<DieboardDialogBase&>(m_dlgDieboard)
                                  : static_cast<DieboardDialogBase&>(m_dlgRotaryDieboard);
    dlg.m_strDatabaseFolder = folder;
    dlg.m_language = view_.Language();
    // The dialogs outlive a single command, so the names of the last run have to go before the
    // current library is copied in.
    dlg.m_symbolLibrary.clear();
    const view::SymbolTables* library = view_.Frame() ? view_.Frame()->Symbols() : nullptr;
    if (library) dlg.m_symbolLibrary = library->SymbolNames;
    SettingsToDialog(d->m_dieboard, dlg, kind);
    if (kind == BoardKind::Rotary) {
        // The layout box as the drawing will read it, for the dialog's check of the board.
        LayoutBox& box = m_dlgRotaryDieboard.m_layout;
        // An inverted box marks "no extents": if the call leaves it alone, xmin stays above xmax
        // and m_bLayout becomes false.
        box = {1e9, -1e9, 1e9, -1e9};
        d->GetLayerExtents(box.xmin, box.xmax, box.ymin, box.ymax);
        m_dlgRotaryDieboard.m_bLayout = box.xmin <= box.xmax && box.ymin <= box.ymax;
    }
    // A stored machine name suggests that a board was generated before, since DialogToSettings
    // saves it on OK. Hence the question before a second board is laid over the first.
    if (!d->m_dieboard.machineName.empty() &&
        ui::MessageBox(&view_, t.generateQuestion, ui::Caption::Of(t.generateCaption),
                       ui::Buttons::OkCancel, ui::Icon::None) != ui::kOk)
        return;
    if (dlg.DoModal() != ui::kOk) return;
    // Copied before DialogToSettings overwrites them. The copy also covers the plywood size that
    // the drawing functions may write back into the settings.
    const doc::DieboardParams settingsBefore = d->m_dieboard;
    const bool modifiedBefore = d->IsModified();
    DialogToSettings(dlg, d->m_dieboard, kind);
    d->SetModifiedFlag();
    // The last library entry of the name gives the drawing.
    const SymbolFinder symbols = [library](const std::string& name) -> std::string {
        if (!library) return {};
        std::string path;
        for (std::size_t i = 0; i < library->SymbolNames.size(); ++i)
            if (library->SymbolNames[i] == name && i < library->SymbolFiles.size())
                path = library->SymbolFiles[i];
        return path;
    };
    // The board is held to the die check: what it drew is taken back when its layer was a sound
    // die before and is none with it.
    const int layer = d->m_nCurrentLayer;
    // Has to be read before the drawing starts. A layer that already has a fault is not held to
    // the check afterwards, so its board stays.
    const bool soundBefore = !doc::LayoutDieFault(doc::ReadDieShape(*d, layer));
    const AddedRecords before(*d, layer);
    auto step = std::make_unique<doc::CUndoStep>();
    const bool drawn = kind == BoardKind::Flat
                           ? DrawFlatDieboard(*d, d->m_dieboard, symbols, *step)
                           : DrawRotaryDieboard(*d, d->m_dieboard, symbols, *step);
    // Both drawing functions return false before they add anything, so no records have to be taken
    // back here.
    if (!drawn) return;
    if (soundBefore)
        if (const doc::DieFault fault = doc::LayoutDieFault(doc::ReadDieShape(*d, layer))) {
            // The undo step is dropped unpushed on this path; its entries hold indexes of records
            // that are now gone.
            before.TakeBack(*d);
            d->m_dieboard = settingsBefore;
            d->SetModifiedFlag(modifiedBefore);
            ui::MessageBox(
                &view_,
                view::LaidOutDieMessage(fault, view::LaidOutDie::Dieboard, view_.Language()),
                ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
            view_.Redraw();
            return;
        }
    view_.PushUndo(std::move(step));
    // The rotary drawing has already written the board's rectangle into the layer's other box, so
    // just the flat one is followed by a recalculation.
    if (kind == BoardKind::Flat) d->RecalcLayerExtents();
    view_.OnZoomAll();
    view_.Redraw();
}

}  // namespace die
