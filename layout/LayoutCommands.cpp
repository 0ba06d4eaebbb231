/*
 * Carries out the sheet layout commands of a drawing view. Each command chooses its target from
 * the current layer and from which layers hold content, fills a dialog from the document's grid
 * and sheet records, and writes the answers back once the dialog is confirmed. The arrange
 * commands then count the records the layout would need, move the old layer content aside, build,
 * and test the die that results. A refusal at either test puts back the grid, the sheet, the join
 * switch and the view's layer, so the document ends as it would after a cancel. An accepted layout
 * goes through CleanUp, which tidies the lines and clears the undo stack.
 */
#include "layout/LayoutCommands.h"

#include <initializer_list>
#include <utility>

#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "layout/Arrange.h"
#include "layout/Builders.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "view/DieFaultTexts.h"
#include "view/VeltranoView.h"

namespace layout {

namespace ui = platform::ui;
using platform::text::FormatDecimalComma;

namespace {

// Each minimum must lie below 1e9 and each maximum above -1e9. A box whose bounds sit at huge
// opposite values, such as minX 1e10 with maxX -1e10, therefore counts as no box at all.
bool ValidBox(const doc::LayerExtents& b) {
    return b.minX < 1e9 && b.maxX > -1e9 && b.minY < 1e9 && b.maxY > -1e9;
}

// Layers other than 1, 6 and 7 take the bottoms figure through the default case, which is what
// sample layer 0 relies on.
double PartsPerSet(const doc::CVeltranoDoc& d, int sampleLayer) {
    switch (sampleLayer) {
        case 1:
            return d.m_dLidsPerSet;
        case 6:
            return d.m_dBottomLinersPerSet;
        case 7:
            return d.m_dLidLinersPerSet;
        default:
            return d.m_dBottomsPerSet;
    }
}

// The order must match SheetDialogBase::Sizes, because SetSizes pairs the two arrays by index:
// width, height, gripper, top, left, right.
std::array<double, 6> SizesOf(const doc::SheetSpec& s) {
    return {s.width, s.height, s.bottomMargin, s.minTopMargin, s.minLeftMargin, s.minRightMargin};
}

// SetSizes fills both the numbers and the texts of the dialog; decimalComma affects the texts
// alone.
void SheetToDialog(const doc::SheetSpec& s, SheetDialogBase& dlg, bool decimalComma) {
    dlg.m_nSheetFit = s.choice;
    dlg.m_strSheetName = s.name;
    dlg.SetSizes(SizesOf(s), decimalComma);
}

// Reads the dialog's numbers, not its texts. After a confirmed dialog they are current because
// OnOK runs SyncSizes before closing; in a batch run they are still the values SheetToDialog put
// there.
void DialogToSheet(SheetDialogBase& dlg, doc::SheetSpec& s) {
    s.choice = dlg.m_nSheetFit;
    s.name = dlg.m_strSheetName;
    s.width = dlg.m_dSheetWidth;
    s.height = dlg.m_dSheetHeight;
    s.bottomMargin = dlg.m_dGripper;
    s.minTopMargin = dlg.m_dMarginTop;
    s.minLeftMargin = dlg.m_dMarginLeft;
    s.minRightMargin = dlg.m_dMarginRight;
}

// Used when a one-sample layout has a zero count and nothing is built. The layer's boxes are left
// alone here; CleanUp, which follows, asks the document to recompute the extents.
void EmptyLayer(doc::CVeltranoDoc& d, int layer) {
    doc::LayerGroup* g = d.Layer(layer);
    g->m_aPlacements.RemoveAll();
    g->m_aLines.RemoveAll();
    g->m_aDimensions.RemoveAll();
    g->m_aArcs.RemoveAll();
    g->m_aTexts.RemoveAll();
    g->m_aPictures.RemoveAll();
}

// A layout layer as it was before a build: its records moved aside (the build makes them anew)
// and its boxes, put back when the build is refused. The bottom-and-lid builds keep the layer's
// pictures, which stay where they are.
class LayerBefore {
  public:
    // Construct this just before BuildLayout and not earlier: the records leave the layer here, so
    // code that needs the old layout afterwards must call Restore first.
    LayerBefore(doc::CVeltranoDoc& d, int layer, bool keepPictures)
        : d_(d), layer_(layer), keepPictures_(keepPictures) {
        doc::LayerGroup& g = *d.Layer(layer);
        placements_ = std::move(g.m_aPlacements);
        lines_ = std::move(g.m_aLines);
        dimensions_ = std::move(g.m_aDimensions);
        arcs_ = std::move(g.m_aArcs);
        texts_ = std::move(g.m_aTexts);
        if (!keepPictures) pictures_ = std::move(g.m_aPictures);
        die_ = *d.DieBox(layer), other_ = *d.OtherBox(layer);
        dimension_ = *d.DimensionBox(layer), sheet_ = *d.SheetBox(layer);
        used_ = *d.LayerUsed(layer);
        // Both callers have already switched the view to the layout layer at this point, so they
        // set the view's earlier layer themselves after Restore.
        current_ = d.m_nCurrentLayer;
    }
    // Overwrites whatever the build left on the layer. It can be called once, since the saved
    // records are moved back out of this object. Letting the object go without calling it is how a
    // build is accepted: the old records are dropped with it.
    void Restore() {
        doc::LayerGroup& g = *d_.Layer(layer_);
        g.m_aPlacements = std::move(placements_);
        g.m_aLines = std::move(lines_);
        g.m_aDimensions = std::move(dimensions_);
        g.m_aArcs = std::move(arcs_);
        g.m_aTexts = std::move(texts_);
        if (!keepPictures_) g.m_aPictures = std::move(pictures_);
        *d_.DieBox(layer_) = die_, *d_.OtherBox(layer_) = other_;
        *d_.DimensionBox(layer_) = dimension_, *d_.SheetBox(layer_) = sheet_;
        *d_.LayerUsed(layer_) = used_;
        d_.m_nCurrentLayer = current_;
    }

  private:
    // Held by reference, so the object must stay a local of one command and end before the
    // document does.
    doc::CVeltranoDoc& d_;
    int layer_;
    bool keepPictures_;
    platform::ObjArray<doc::CSamplePlacement> placements_;
    platform::ObjArray<doc::CLinia> lines_, dimensions_;
    platform::ObjArray<doc::CLuk> arcs_;
    platform::ObjArray<doc::CNapis> texts_;
    platform::ObjArray<doc::CPicture> pictures_;
    doc::LayerExtents die_, other_, dimension_, sheet_;
    int used_ = 0, current_ = 0;
};

// The fault of a layout layer's die the layout itself made: none where a sample laid out is no
// sound die of its own (a drawing of the designer's, whose faults are the designer's to mend).
doc::DieFault LayoutFault(const doc::CVeltranoDoc& d, int layoutLayer,
                          std::initializer_list<int> samples) {
    // One faulty sample is enough to skip the test of the layout. The result is used as a
    // condition by the callers, and the empty fault returned here lets the layout through.
    for (int sample : samples)
        if (doc::LayoutDieFault(doc::ReadDieShape(d, sample))) return {};
    doc::DieFault fault = doc::LayoutDieFault(doc::ReadDieShape(d, layoutLayer));
    // The fault is tied to the layer that was built, whatever layer the check itself entered.
    fault.layer = layoutLayer;
    return fault;
}

}  // namespace

// The bound handlers capture this object, so they can run only while it exists.
LayoutCommands::LayoutCommands(view::CVeltranoView& v) : view_(v) {
    BindCommands();
}

void LayoutCommands::BindCommands() {
    // The menu items stay enabled in every state. The handlers test the layers themselves, and
    // simply end when the current layer offers nothing to lay out.
    auto always = [](ui::CmdUI& cmd) { cmd.Enable(); };
    view_.On(
        layoutcmd::ArrangeSamples, [this] { OnArrangeSamples(); }, always);
    view_.On(
        layoutcmd::ArrangeBottomLid, [this] { OnArrangeBottomLid(); }, always);
    view_.On(
        layoutcmd::DrawSheet, [this] { OnDrawSheet(); }, always);
}

// The six Build methods differ in the target layer alone: 2 for bottoms, 3 for lids, 4 for both,
// and 8, 9 and 10 for the liners in the same order. They build straight from the grid already in
// the document, with no dialog, record count, die test or CleanUp, and do nothing when the view
// has no document.
void LayoutCommands::BuildLayoutBottom(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) BuildLayout(*d, 2);
}
void LayoutCommands::BuildLayoutLid(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) BuildLayout(*d, 3);
}
void LayoutCommands::BuildLayoutBottomLid(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) BuildLayout(*d, 4);
}
void LayoutCommands::BuildLayoutBottomLiner(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) BuildLayout(*d, 8);
}
void LayoutCommands::BuildLayoutLidLiner(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) BuildLayout(*d, 9);
}
void LayoutCommands::BuildLayoutBottomLidLiner(view::CVeltranoView& v) {
    if (doc::CVeltranoDoc* d = v.GetDoc()) BuildLayout(*d, 10);
}
void LayoutCommands::DrawFreeLayoutSheet(view::CVeltranoView& v) {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function that takes a document.
    if (doc::CVeltranoDoc* d = v.GetDoc()) layout::DrawFreeLayoutSheet(*d);
}

// The frame's setting wins when it is not empty, then the folder of the document's environment;
// with neither, the result is empty text.
std::string LayoutCommands::DatabaseFolder() const {
    if (const view::ViewFrame* f = view_.Frame())
        if (!f->Settings().databaseFolder.empty()) return f->Settings().databaseFolder;
    if (const doc::CVeltranoDoc* d = view_.GetDoc()) return d->Environment().DatabaseFolder();
    return {};
}

// A missing folder is the one state reported. The warning does not end the command: the callers go
// on to their layer tests and their dialog.
void LayoutCommands::PrepareSheetFile(const std::string& folder) {
    if (EnsureUserSheetFile(folder) != SheetFileState::MissingFolder) return;
    const std::string& text = TextsFor(view_.Language()).missingFolder;
    if (view_.BatchMode()) {
        if (BatchReport) BatchReport(text);
    } else {
        ui::MessageBox(&view_, text, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    }
}

// The editing hooks receive only the view, so the layout layer has to be made current before they
// run. It is set again after them, so that the extents are recomputed with that layer current
// whatever the hooks left behind.
void LayoutCommands::CleanUp(doc::CVeltranoDoc& d, int layoutLayer) {
    d.m_nCurrentLayer = layoutLayer;
    if (ReduceOverlappingLines) ReduceOverlappingLines(view_);
    // Joining needs both the document's switch and a hook that has been set; merging of
    // overlapping lines asks for the hook alone.
    if (d.m_bJoinTouchingLines && ConnectTouchingLines) ConnectTouchingLines(view_);
    // Clearing the undo stack makes the new layout final. Refused layouts return before CleanUp,
    // so they keep their undo steps.
    view_.ClearUndoStack();
    d.m_nCurrentLayer = layoutLayer;
    d.RecalcLayerExtents();
    view_.OnZoomAll();
}

// Counts from the grid stored in the document, so the dialog's answers must be written there
// first. A layout of exactly kMaxLayoutRecords still passes.
std::string LayoutCommands::TooLarge(doc::CVeltranoDoc& d, int layoutLayer) const {
    const LayoutSize size = CountLayout(d, layoutLayer);
    if (size.records <= kMaxLayoutRecords) return {};
    // Both figures go into the message as text, so the translated texts need string places for
    // them.
    auto number = [](long long v) { return platform::text::Format("%lld", v); };
    return platform::text::Format(TextsFor(view_.Language()).tooManyElements, number(size.ups),
                                  number(size.records));
}

void LayoutCommands::Refuse(const std::string& text) {
    // A batch run must not stop at a box: the note goes to its report.
    if (view_.BatchMode()) {
        if (BatchReport) BatchReport(text);
    } else {
        ui::MessageBox(&view_, text, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    }
}

// ------------------------------------------------------------------ arrange samples

void LayoutCommands::OnArrangeSamples() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const std::string folder = DatabaseFolder();
    // The folder and the join switch are handed over here because ArrangeOneSample fills in the
    // grid, the sheet, the texts and the set figure, but not these two.
    m_dlgLayout.m_strDatabaseFolder = folder;
    m_dlgLayout.m_bJoinTouchingLines = d->m_bJoinTouchingLines;
    PrepareSheetFile(folder);

    // A sample needs both content on its layer and a real die box, since the copies are laid out
    // from that die.
    auto ready = [&](int sampleLayer) {
        return *d->LayerUsed(sampleLayer) > 0 && ValidBox(*d->DieBox(sampleLayer));
    };
    const int l = view_.Layer();
    // A sample layer and its own layout layer lead to the same layout: with layer 0 or 2 current,
    // sample 0 is arranged on layer 2. Layer 5 with placements goes to the sheet command instead.
    // For layers such as 4 or 10 no branch fits and nothing opens.
    if ((l == 0 || l == 2) && ready(0))
        ArrangeOneSample(*d, 2);
    else if ((l == 1 || l == 3) && ready(1))
        ArrangeOneSample(*d, 3);
    else if ((l == 6 || l == 8) && ready(6))
        ArrangeOneSample(*d, 8);
    else if ((l == 7 || l == 9) && ready(7))
        ArrangeOneSample(*d, 9);
    else if (l == 5 && d->Layer(5)->m_aPlacements.GetSize() > 0)
        OnDrawSheet();
}

void LayoutCommands::ArrangeOneSample(doc::CVeltranoDoc& d, int layoutLayer) {
    doc::LayoutGrid& grid = *d.Grid(layoutLayer);
    doc::SheetSpec& sheet = *d.Sheet(layoutLayer);
    CLayoutDlg& dlg = m_dlgLayout;
    // The texts must be set before DoModal, because OnInitDialog reads its labels through this
    // pointer.
    dlg.m_texts = &TextsFor(view_.Language());
    dlg.m_nLayoutKind = grid.pattern;
    dlg.m_nUpsAcross = OneSampleCount(grid.columns);
    dlg.m_nUpsDown = OneSampleCount(grid.rows);
    dlg.m_dGapAcross = grid.gapX;
    dlg.m_strGapAcross = FormatDecimalComma(grid.gapX, 2);
    dlg.m_dGapDown = grid.gapY;
    dlg.m_strGapDown = FormatDecimalComma(grid.gapY, 2);
    SheetToDialog(sheet, dlg, true);
    dlg.m_dPartsPerSet = PartsPerSet(d, SampleLayerOf(layoutLayer));
    // A cancel returns before anything in the document has changed. A batch run skips the dialog,
    // and the values just loaded from the document are the ones written back below.
    if (!view_.BatchMode() && dlg.DoModal() != ui::kOk) return;
    // A layout refused for its size leaves the document as a cancel does.
    const doc::LayoutGrid gridBefore = grid;
    // These are copies, not references: grid and sheet refer to the document's own records, which
    // the next lines overwrite.
    const doc::SheetSpec sheetBefore = sheet;
    const unsigned char joinBefore = d.m_bJoinTouchingLines;
    const int layerBefore = view_.Layer();
    grid.pattern = dlg.m_nLayoutKind;
    grid.columns = static_cast<int>(dlg.m_nUpsAcross);
    grid.rows = static_cast<int>(dlg.m_nUpsDown);
    grid.gapX = dlg.m_dGapAcross;
    grid.gapY = dlg.m_dGapDown;
    DialogToSheet(dlg, sheet);
    d.m_bJoinTouchingLines = dlg.m_bJoinTouchingLines != 0 ? 1 : 0;

    view_.SetLayer(layoutLayer);
    // Kind 20 leaves the counts to the search, so it has to run before the counts are tested and
    // the records counted.
    if (grid.pattern == 20) SearchOptimalKind(d, layoutLayer);
    // A zero count skips the size test and is handled by the else branch below.
    if (const std::string refusal =
            grid.columns > 0 && grid.rows > 0 ? TooLarge(d, layoutLayer) : std::string();
        !refusal.empty()) {
        grid = gridBefore;
        sheet = sheetBefore;
        d.m_bJoinTouchingLines = joinBefore;
        view_.SetLayer(layerBefore);
        Refuse(refusal);
        return;
    }
    if (grid.columns > 0 && grid.rows > 0) {
        // The pictures are moved aside too, unlike in ArrangeBottomLid.
        LayerBefore before(d, layoutLayer, false);
        BuildLayout(d, layoutLayer);
        // A layout whose copies make no sound die is not kept: the drawing stays as it was.
        if (const doc::DieFault fault = LayoutFault(d, layoutLayer, {SampleLayerOf(layoutLayer)})) {
            // Restore comes before SetLayer, since it also resets the document's current layer to
            // the value it had when the build began.
            before.Restore();
            grid = gridBefore;
            sheet = sheetBefore;
            d.m_bJoinTouchingLines = joinBefore;
            view_.SetLayer(layerBefore);
            Refuse(view::LaidOutDieMessage(fault, view::LaidOutDie::Layout, view_.Language()));
            return;
        }
    } else {
        const std::string& text = TextsFor(view_.Language()).noUps;
        // A batch run must not stop at a box: the note goes to its report.
        if (view_.BatchMode()) {
            if (BatchReport) BatchReport(text);
        } else {
            ui::MessageBox(&view_, text, ui::Caption::None(), ui::Buttons::Ok,
                           ui::Icon::Information);
        }
        // With a zero count, say 0 across and 4 down, the old layout is removed, while the new
        // grid and sheet values stay in the document.
        EmptyLayer(d, layoutLayer);
    }
    CleanUp(d, layoutLayer);
}

// ------------------------------------------------------------------ bottom and lid

void LayoutCommands::OnArrangeBottomLid() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const std::string folder = DatabaseFolder();
    m_dlgBottomLidLayout.m_strDatabaseFolder = folder;
    m_dlgBottomLidLayout.m_bJoinTouchingLines = d->m_bJoinTouchingLines;
    PrepareSheetFile(folder);
    const int cur = d->m_nCurrentLayer;
    // Both samples must be in use. With layer 3 current and content on layers 0 and 1, the target
    // is layer 4; the liners work the same way with layers 6 to 10 and target 10. Layer 5 lies in
    // neither range.
    if (*d->LayerUsed(0) > 0 && *d->LayerUsed(1) > 0 && cur >= 0 && cur <= 4) {
        ArrangeBottomLid(*d, 4);
        return;
    }
    const int now = d->m_nCurrentLayer;
    if (*d->LayerUsed(6) > 0 && *d->LayerUsed(7) > 0 && now >= 6 && now <= 10)
        ArrangeBottomLid(*d, 10);
}

// Follows the same steps as ArrangeOneSample, but always opens its dialog and has no branch for
// zero counts, as the dialog accepts counts from 1 to 32.
void LayoutCommands::ArrangeBottomLid(doc::CVeltranoDoc& d, int layoutLayer) {
    doc::LayoutGrid& grid = *d.Grid(layoutLayer);
    doc::SheetSpec& sheet = *d.Sheet(layoutLayer);
    CBottomLidLayoutDlg& dlg = m_dlgBottomLidLayout;
    const bool liner = layoutLayer == 10;
    dlg.m_texts = &TextsFor(view_.Language());
    dlg.m_nLayoutKind = grid.pattern;
    dlg.m_nBottomsAcross = BottomLidCount(grid.columns);
    dlg.m_nBottomsDown = BottomLidCount(grid.rows);
    dlg.m_nLidsAcross = BottomLidCount(grid.lidColumns);
    dlg.m_nLidsDown = BottomLidCount(grid.lidRows);
    dlg.m_dGapAcross = grid.gapX;
    dlg.m_strGapAcross = FormatDecimalComma(grid.gapX, 2);
    dlg.m_dGapDown = grid.gapY;
    dlg.m_strGapDown = FormatDecimalComma(grid.gapY, 2);
    SheetToDialog(sheet, dlg, true);
    dlg.m_dPartsPerSet = liner ? d.m_dBottomLinersPerSet : d.m_dBottomsPerSet;
    dlg.m_dLidPartsPerSet = liner ? d.m_dLidLinersPerSet : d.m_dLidsPerSet;
    if (dlg.DoModal() != ui::kOk) return;
    const doc::LayoutGrid gridBefore = grid;
    const doc::SheetSpec sheetBefore = sheet;
    const unsigned char joinBefore = d.m_bJoinTouchingLines;
    grid.pattern = dlg.m_nLayoutKind;
    grid.columns = static_cast<int>(dlg.m_nBottomsAcross);
    grid.rows = static_cast<int>(dlg.m_nBottomsDown);
    grid.lidColumns = static_cast<int>(dlg.m_nLidsAcross);
    grid.lidRows = static_cast<int>(dlg.m_nLidsDown);
    grid.gapX = dlg.m_dGapAcross;
    grid.gapY = dlg.m_dGapDown;
    DialogToSheet(dlg, sheet);
    d.m_bJoinTouchingLines = dlg.m_bJoinTouchingLines != 0 ? 1 : 0;
    // This test runs before the view is switched to the layout layer, so a refusal here has no
    // layer to put back.
    if (const std::string refusal = TooLarge(d, layoutLayer); !refusal.empty()) {
        grid = gridBefore;
        sheet = sheetBefore;
        d.m_bJoinTouchingLines = joinBefore;
        Refuse(refusal);
        return;
    }
    const int layerBefore = view_.Layer();
    view_.SetLayer(layoutLayer);
    // The build keeps the layer's pictures, so they must not be moved aside.
    LayerBefore before(d, layoutLayer, true);
    BuildLayout(d, layoutLayer);
    // Both samples are named, so a fault in either the bottom or the lid turns the test of the
    // layout off.
    if (const doc::DieFault fault = LayoutFault(d, layoutLayer, {liner ? 6 : 0, liner ? 7 : 1})) {
        before.Restore();
        grid = gridBefore;
        sheet = sheetBefore;
        d.m_bJoinTouchingLines = joinBefore;
        view_.SetLayer(layerBefore);
        Refuse(view::LaidOutDieMessage(fault, view::LaidOutDie::Layout, view_.Language()));
        return;
    }
    CleanUp(d, layoutLayer);
    view_.Redraw();
}

// ------------------------------------------------------------------ draw sheet

void LayoutCommands::OnDrawSheet() {
    doc::CVeltranoDoc* d = view_.GetDoc();
    if (!d) return;
    const std::string folder = DatabaseFolder();
    m_dlgSheetLayout.m_strDatabaseFolder = folder;
    PrepareSheetFile(folder);
    const int l = view_.Layer();
    // The layout layers need content of any kind, while free layout layer 5 needs at least one
    // placement; on other layers the command ends without a dialog.
    const bool layout = l == 2 || l == 3 || l == 4 || l == 8 || l == 9 || l == 10;
    if (layout) {
        if (*d->LayerUsed(l) == 0) return;
    } else if (l != 5 || d->Layer(5)->m_aPlacements.GetSize() == 0) {
        return;
    }
    doc::SheetSpec& sheet = *d->Sheet(l);
    CSheetLayoutDlg& dlg = m_dlgSheetLayout;
    dlg.m_texts = &TextsFor(view_.Language());
    // The sizes are written with a decimal point here, matching the flag CSheetLayoutDlg passes to
    // its base.
    SheetToDialog(sheet, dlg, false);
    if (dlg.DoModal() != ui::kOk) return;
    // Cleared after OK and before the sheet is redrawn, so a cancel leaves the undo steps in
    // place.
    view_.ClearUndoStack();
    DialogToSheet(dlg, sheet);
    if (l == 5)
        layout::DrawFreeLayoutSheet(*d);
    else
        DrawSheetOnLayer(*d, l);
    view_.OnZoomAll();
}

}  // namespace layout
