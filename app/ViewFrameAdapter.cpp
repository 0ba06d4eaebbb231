/*
 * Connects the main frame and the drawing views in both directions. The constructor gives the
 * frame three handlers that look up the current view at each call, and the destructor replaces
 * them with empty ones. The other way round, a view that went through Attach asks this object for
 * settings, button states, glyphs and the clipboard, which it takes from the frame's own members.
 * Apart from the line thickness and a copy of the settings it holds no state, so the frame must
 * outlive it.
 */
#include "app/ViewFrameAdapter.h"

#include "app/Commands.h"
#include "app/MainFrm.h"
#include "app/Toolbars.h"
#include "view/VeltranoView.h"

namespace veltrano {

namespace {
// Guards the font's tables: codes 0 to kGlyphCodes - 1 pass, a negative code or kGlyphCodes itself
// does not.
bool IsGlyphCode(int code) {
    return code >= 0 && code < kGlyphCodes;
}
}  // namespace

ViewFrameAdapter::ViewFrameAdapter(CMainFrame& frame) : frame_(frame) {
    frame_.SetLayerHandler([](int layerCode) {
        if (view::CVeltranoView* v = view::CVeltranoView::GetView()) {
            v->SetLayer(layerCode);
            v->OnZoomAll();
            // The new layer starts with the select tool, not halfway through another tool.
            v->ChooseSelectTool();
            v->SetToolStep(0);
            v->SetSnapPickCount(0);
        }
    });
    frame_.SetViewSettingsHandler([](const ViewDisplaySettings& s) {
        view::CVeltranoView* v = view::CVeltranoView::GetView();
        // Without a view the change isn't lost: Settings() reads the frame's values afresh at each
        // call.
        if (!v) return;
        v->SetBackgroundColour(s.BackgroundColor);
        v->SetLanguage(s.Language);
        v->SetShowGrid(s.ShowGrid ? 1 : 0);
        v->SetShowBridges(s.ShowBridges ? 1 : 0);
        v->SetPriceDecimals(s.PriceDecimals);
        v->SetDxfSaveDimensions(s.DxfSaveDimensions ? 1 : 0);
        v->SetDxfBlocksAsBlocks(s.DxfBlocksAsBlocks ? 1 : 0);
        v->SetDxfTarget(s.DxfTarget ? 1 : 0);
        v->SetHpglUnit(s.HpglUnit);
        v->SetSvgUnit(s.SvgUnit);
        v->SetDimensionDecimals(s.DimensionDecimals);
        // Our view keeps its picture until it is painted again: paint it now, so the grid and
        // the colours change while the user looks.
        v->Redraw();
    });
    frame_.SetViewBackgroundHandler([](platform::Color background) {
        view::CVeltranoView* v = view::CVeltranoView::GetView();
        if (!v) return;
        v->SetBackgroundColour(background);
        // The retained picture is the next paint here: make it now, with the new line colours.
        v->Redraw();
    });
}

ViewFrameAdapter::~ViewFrameAdapter() {
    frame_.SetLayerHandler({});
    frame_.SetViewSettingsHandler({});
    frame_.SetViewBackgroundHandler({});
}

void ViewFrameAdapter::Attach(view::CVeltranoView& v) {
    v.SetFrame(this);
    // The lambdas capture f by reference, which binds them to the frame itself, not to this local
    // name or the adapter.
    CMainFrame& f = frame_;
    v.On(cmd::SaveBarLayout, [&f] { f.SaveBarState(kUserLayoutEntry); });
    v.On(cmd::LoadBarLayout, [&f] { f.RestoreBarLayout(kUserLayoutEntry); });
    v.On(cmd::LoadDefaultBarLayout, [&f] { f.RestoreBarLayout(kDefaultLayoutEntry); });
}

const view::ViewSettings& ViewFrameAdapter::Settings() const {
    const AppSettings& a = frame_.AppSettings;
    // Each call refills the same member and returns a reference to it, so a caller who needs the
    // old values after another call must copy them.
    view::ViewSettings& s = settings_;
    s.language = a.Language;
    s.backgroundColor = a.BackgroundColor;
    // The thickness comes from SetLineThickness, not from the application settings, and is 1 until
    // that is called.
    s.lineThickness = lineThickness_;
    s.knifePrice = a.KnifePrice;
    s.compensationKnifePrice = a.CompensationKnifePrice;
    s.paperPrice = a.PaperPrice;
    s.dieCuttingPrice = a.DieCuttingPrice;
    s.priceDecimals = a.PriceDecimals;
    s.dxfSaveDimensions = a.DxfSaveDimensions;
    s.dxfBlocksAsBlocks = a.DxfBlocksAsBlocks;
    s.dxfTarget = a.DxfTarget;
    s.hpglUnit = a.HpglUnit;
    s.svgUnit = a.SvgUnit;
    s.dimensionDecimals = a.DimensionDecimals;
    s.dimensionFontSize = a.DimensionFontSize;
    s.fefcoRoundTo1mm = a.FefcoRoundTo1mm;
    s.fefcoFitFlapsToSheet = a.FefcoFitFlapsToSheet;
    // The view's array sets the count, so the frame's flute arrays need at least as many entries.
    for (std::size_t i = 0; i < s.flutes.size(); ++i) {
        view::FluteSettings& f = s.flutes[i];
        f.GF = a.FluteGF[i];
        // The column is the PA number less 2: PA4 comes from column 2.
        f.PA2 = a.FlutePA[i][0];
        f.PA3 = a.FlutePA[i][1];
        f.PA4 = a.FlutePA[i][2];
        f.PA5 = a.FlutePA[i][3];
        f.HA = a.FluteHA[i];
        f.FA = a.FluteFA[i];
        f.SC = a.FluteSC[i];
        f.THK = a.FluteTHK[i];
        f.OT = a.FluteOT[i];
    }
    s.fefcoDustFlapsApart = a.FefcoInnerFlapsNoOverlap;
    s.ecmaDustFlapsApart = a.EcmaInnerFlapsNoOverlap;
    s.ecmaGluePerforation = a.EcmaGluePerforation;
    s.showGrid = a.ShowGrid;
    s.showBridges = a.ShowBridges;
    s.databaseFolder = frame_.DatabaseFolder;
    s.importBitmapsFolder = frame_.ImportBitmapsFolder;
    s.footerText = a.FooterText;
    return s;
}

void ViewFrameAdapter::SelectLayerInCombo(int layerCode) {
    frame_.SelectLayerInCombo(layerCode);
}

// The line kinds and the snapping modes are the only check bars the views ask about.
bool ViewFrameAdapter::IsButtonChecked(int commandId) const {
    for (int id : {bar::LineKinds, bar::Snapping}) {
        // The bar must hold the command before its state is asked; a missing bar is passed over,
        // and a command on neither bar counts as unchecked.
        const platform::ui::ToolbarModel* b = frame_.FindToolbar(id);
        if (b && b->CommandToIndex(commandId) >= 0 && b->IsChecked(commandId)) return true;
    }
    return false;
}

void ViewFrameAdapter::CheckToolbarButton(int commandId) {
    for (int id : {bar::LineKinds, bar::Snapping}) {
        platform::ui::ToolbarModel* b = frame_.FindToolbar(id);
        const auto command = static_cast<platform::res::CommandId>(commandId);
        if (b && b->CommandToIndex(command) >= 0) b->CheckButton(command);
    }
}

int ViewFrameAdapter::GlyphStrokeCount(int code) const {
    return IsGlyphCode(code) ? frame_.Font.StrokeCount(code) : 0;
}

const doc::CPathSegment* ViewFrameAdapter::GetGlyphStroke(int code, int j) const {
    // The code is tested first, so the font is asked for a count only with a valid one. With 3
    // strokes, j may be 0 to 2 and 3 gives null.
    if (!IsGlyphCode(code) || j < 0 || j >= frame_.Font.StrokeCount(code)) return nullptr;
    return frame_.Font.GetGlyphStroke(code, j);
}

double ViewFrameAdapter::GlyphAdvance(int code) const {
    return IsGlyphCode(code) ? frame_.Font.GlyphAdvance[static_cast<std::size_t>(code)]
                             : kDefaultGlyphAdvance;
}

void ViewFrameAdapter::SetGlyphAdvance(int code, double advance) {
    // Changes the frame's font itself, so GlyphAdvance returns the new value to every view using
    // this frame; other codes are ignored.
    if (IsGlyphCode(code)) frame_.Font.GlyphAdvance[static_cast<std::size_t>(code)] = advance;
}

view::EntityClipboard* ViewFrameAdapter::Clipboard() {
    return &frame_.EntityClipboard;
}

void ViewFrameAdapter::SetLastUsedFolder(const std::string& folder) {
    frame_.ExportFolder = folder;
}

doc::CVeltranoDoc* ViewFrameAdapter::ActiveDocument() const {
    // Gives null when no document is active or the active one is of another class.
    return dynamic_cast<doc::CVeltranoDoc*>(frame_.ActiveDocument());
}

view::SymbolTables* ViewFrameAdapter::Symbols() {
    return &frame_.Symbols;
}

}  // namespace veltrano
