#include "view/VeltranoView.h"

#include <cmath>

#include "doc/Colours.h"
#include "doc/DocEnvironment.h"
#include "doc/Rotate.h"
#include "doc/TextBox.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/io/TextFile.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/App.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"
#include "strength/BoxStrength.h"
#include "view/ModeCommands.h"
#include "view/PixelMath.h"
#include "view/ZoomFit.h"

namespace view {

using platform::gfx::Canvas;

namespace {

struct ToolRow {
    int code;
    unsigned char snap;
    unsigned char lock;
};

// clang-format off
constexpr ToolRow kTools[kToolCodeCount] = {
    {1, 0, 0}, {2, 0, 0}, {10, 1, 1}, {11, 1, 1}, {12, 1, 1}, {13, 1, 1}, {17, 1, 1},
    {14, 0, 0}, {15, 0, 0}, {16, 1, 1}, {20, 1, 1}, {21, 1, 1}, {40, 1, 1}, {41, 1, 1},
    {30, 1, 1}, {31, 1, 1}, {49, 1, 1}, {50, 1, 1}, {52, 1, 0}, {53, 1, 0}, {51, 1, 0},
    {90, 0, 0}, {91, 0, 0}, {120, 0, 0}, {121, 0, 0}, {122, 0, 0}, {123, 0, 0}, {124, 0, 0},
    {125, 0, 0}, {126, 0, 0}, {128, 0, 0}, {140, 1, 1}, {141, 1, 0}, {142, 1, 1}, {143, 1, 0},
    {144, 1, 0}, {145, 1, 0}, {146, 0, 0}, {147, 1, 1}, {148, 1, 0}, {160, 0, 0}, {161, 1, 0},
    {162, 0, 0}, {163, 0, 0}, {164, 1, 0}, {165, 1, 0}, {170, 1, 1}, {171, 1, 0}, {172, 1, 0},
    {173, 1, 0}, {174, 1, 0}, {180, 0, 0},
};
// clang-format on
constexpr int kSnapCodes[kSnapCodeCount] = {0, 2, 4, 5, 6, 10, 11, 14};

// Toolbar buttons the activation asks: English id, Polish id, value.
struct Button {
    int en, pl, value;
};
namespace mc = modecmd;
constexpr Button kSnapButtons[] = {
    {mc::SnapNone.en, mc::SnapNone.pl, 0},
    {mc::SnapEnd.en, mc::SnapEnd.pl, 1},
    {mc::SnapMiddle.en, mc::SnapMiddle.pl, 2},
    {mc::SnapIntersection.en, mc::SnapIntersection.pl, 3},
    {mc::SnapNearest.en, mc::SnapNearest.pl, 4},
    {mc::SnapArcCentre.en, mc::SnapArcCentre.pl, 5},
    {mc::SnapQuadrant.en, mc::SnapQuadrant.pl, 6},
    {mc::SnapGrid.en, mc::SnapGrid.pl, 7},
};

constexpr double kPriceNotSet = 1000000000.0;

bool Contains(const std::string& s, const char* what) {
    return s.find(what) != std::string::npos;
}

}  // namespace

CVeltranoView::CVeltranoView() {
    for (int i = 0; i < kToolCodeCount; ++i) {
        m_toolCodes[static_cast<std::size_t>(i)] = kTools[i].code;
        m_snapAllowed[static_cast<std::size_t>(kTools[i].code)] = kTools[i].snap;
        m_axisLockAllowed[static_cast<std::size_t>(kTools[i].code)] = kTools[i].lock;
    }
    for (int i = 0; i < kSnapCodeCount; ++i)
        m_snapCodes[static_cast<std::size_t>(i)] = kSnapCodes[i];
    m_tool = m_toolCodes[0];
    m_savedTool = m_tool;
    m_snapMode = m_snapCodes[0];
    m_arcDirection = m_arcDirectionCodes[0];
    BindCommands();
}

CVeltranoView::~CVeltranoView() {
    if (doc::CVeltranoDoc* d = GetDoc()) d->SetPlaceholderSource(nullptr);
}

doc::PlaceholderContext CVeltranoView::GetPlaceholderContext() const {
    doc::PlaceholderContext ctx;
    for (int layer = doc::layer::Bottom; layer <= doc::layer::LayoutBottomLidLiner; ++layer)
        ctx.layerNames[static_cast<std::size_t>(layer)] =
            m_texts[static_cast<std::size_t>(LayerNameSlot(layer))];
    ctx.pricePrecision = m_priceDecimals;
    ctx.knifeLength = m_costKnifeLength;
    ctx.balancingKnifeLength = m_costBalancingKnifeLength;
    ctx.sheetSurface = m_costSheetSurface;
    ctx.sampleSurface = m_costSampleSurface;
    return ctx;
}

void CVeltranoView::BindCommands() {
    On(cmd::ZoomAll, [this] { OnZoomAll(); });
    On(cmd::ZoomIn, [this] { OnZoomIn(); });
    On(cmd::ZoomOut, [this] { OnZoomOut(); });
    On(cmd::ZoomWindow, [this] { OnZoomWindow(); });
    On(
        cmd::Bridges, [this] { OnViewBridges(); },
        [this](platform::ui::CmdUI& ui) { ui.SetCheck(m_showBridges == 1); });
    On(
        cmd::Grid, [this] { OnViewGrid(); },
        [this](platform::ui::CmdUI& ui) { ui.SetCheck(m_showGrid == 1); });
    OnRange(
        cmd::LineWidth1, cmd::LineWidth7,
        [this](platform::res::CommandId id) { OnLineWidth(id - (cmd::LineWidth1 - 1)); },
        [this](platform::ui::CmdUI& ui) {
            ui.Enable();
            ui.SetCheck(m_lineWidth == ui.id - (cmd::LineWidth1 - 1));
        });
    On(cmd::ProjectData, [this] { OnProjectData(); });
    On(cmd::LayerProps, [this] { OnLayerProperties(); });
    On(cmd::CursorPane, {}, [this](platform::ui::CmdUI& ui) {
        ui.Enable();
        ui.SetText(m_cursorText);
    });
}

doc::CVeltranoDoc* CVeltranoView::GetDoc() const {
    if (m_attachedDoc) return m_attachedDoc;
    return dynamic_cast<doc::CVeltranoDoc*>(GetDocument());
}

CVeltranoView* CVeltranoView::GetView() {
    platform::ui::App* app = platform::ui::App::Instance();
    platform::ui::MainFrame* main = app ? app->MainWindow() : nullptr;
    platform::ui::ChildFrame* child = main ? main->ActiveChild() : nullptr;
    platform::ui::View* active = child ? child->GetView() : nullptr;
    if (auto* v = dynamic_cast<CVeltranoView*>(active)) return v;
    // A companion window of a drawing (its 3-D window) has the drawing's view for it.
    const platform::ui::Document* d =
        child && child->IsCompanion() ? child->GetDocument() : nullptr;
    if (d)
        for (platform::ui::View* v : d->Views())
            if (auto* drawing = dynamic_cast<CVeltranoView*>(v)) return drawing;
    return nullptr;
}

// ---------------------------------------------------------------- framework hooks

void CVeltranoView::OnInitialUpdate() {
    // The switches come first: the base paints the view at once, and a window that already
    // has its size is not painted again until something changes.
    if (m_frame) {
        m_showGrid = m_frame->Settings().showGrid ? 1 : 0;
        m_showBridges = m_frame->Settings().showBridges ? 1 : 0;
    }
    View::OnInitialUpdate();
}

std::vector<int> CVeltranoView::SwitchButtonIds() {
    std::vector<int> ids;
    for (const mc::LineKindCommand& c : mc::kLineKindCommands) {
        ids.push_back(c.ids.en);
        ids.push_back(c.ids.pl);
    }
    for (const Button& b : kSnapButtons) {
        ids.push_back(b.en);
        ids.push_back(b.pl);
    }
    return ids;
}

void CVeltranoView::OnActivateView(bool activate, platform::ui::View* activated,
                                   platform::ui::View* deactivated) {
    doc::CVeltranoDoc* document = GetDoc();
    if (document) document->SetPlaceholderSource(this);
    if (m_frame) {
        ViewFrame& frame = *m_frame;
        frame.SelectLayerInCombo(m_layer);
        // The toolbars carry the ids of the language they were built in: the one before this
        // activation's copy.
        if (m_language == 0 || m_language == 1) {
            const bool polish = m_language == 1;
            for (const mc::LineKindCommand& c : mc::kLineKindCommands)
                if (frame.IsButtonChecked(c.ids.For(m_language))) m_lineKind = c.kind;
            for (const Button& b : kSnapButtons)
                if (frame.IsButtonChecked(polish ? b.pl : b.en))
                    m_snapMode = m_snapCodes[static_cast<std::size_t>(b.value)];
        }
        const ViewSettings& s = frame.Settings();
        m_backgroundColour = s.backgroundColor;
        m_lineWidth = s.lineThickness;
        m_language = s.language;
        m_priceDecimals = s.priceDecimals;
        m_dxfSaveDimensions = s.dxfSaveDimensions ? 1 : 0;
        m_dxfBlocksAsBlocks = s.dxfBlocksAsBlocks ? 1 : 0;
        m_dxfTarget = s.dxfTarget ? 1 : 0;
        m_hpglUnit = s.hpglUnit;
        m_svgUnit = s.svgUnit;
        m_dimensionDecimals = s.dimensionDecimals;
        m_fefcoRoundTo1mm = s.fefcoRoundTo1mm ? 1 : 0;
        m_fefcoFitFlapsToSheet = s.fefcoFitFlapsToSheet ? 1 : 0;
        if (document) {
            document->m_bRoundTo1mm = m_fefcoRoundTo1mm;
            document->m_bFlapsFitSheet = m_fefcoFitFlapsToSheet;
            if (document->m_dKnifePrice == kPriceNotSet) document->m_dKnifePrice = s.knifePrice;
            if (document->m_dBalancingKnifePrice == kPriceNotSet)
                document->m_dBalancingKnifePrice = s.compensationKnifePrice;
            if (document->m_dPaperPrice == kPriceNotSet) document->m_dPaperPrice = s.paperPrice;
            if (document->m_dDieCutPrice == kPriceNotSet)
                document->m_dDieCutPrice = s.dieCuttingPrice;
        }
    }
    LoadViewTexts(m_texts, m_language);
    if (m_language == 0 || m_language == 1) m_textsLanguage = m_language;
    DistributeTexts();
    if (m_ownedTools) m_ownedTools->OnViewActivated();
    View::OnActivateView(activate, activated, deactivated);
    m_previewLines.RemoveAll();
    m_previewArcs.RemoveAll();
    m_previewTexts.RemoveAll();
    if (m_frame && document) {
        document->m_strDatabaseFolder = m_frame->Settings().databaseFolder;
        document->m_strImportBitmapsFolder = m_frame->Settings().importBitmapsFolder;
    }
}

void CVeltranoView::DistributeTexts() {
    auto t = [this](int s) -> const std::string& { return m_texts[static_cast<std::size_t>(s)]; };
    if (doc::CVeltranoDoc* document = GetDoc()) {
        document->m_strMergeCaption = t(slot::IncorrectFile);
        document->m_strMergeMessage = t(slot::SymbolTrouble);
    }
    m_fileNameLabel = t(slot::FileName) + ":";
    m_userLabel = t(slot::User) + ":";
    m_layerLabel = t(slot::Layer) + ":";

    m_dialogTexts.Fill(m_textsLanguage, m_texts);

    // Label positions follow the bundles' declaration order.
    const DialogStrings& pt = *m_dialogTexts.Find("CProjectDataDlg");
    auto pl = [&pt](std::size_t i) -> const std::string& { return pt.labels[i]; };
    CProjectDataDlg& p = m_projectDataDlg;
    p.m_caption = pt.caption;
    p.m_cancelText = pl(0);
    p.m_bottomGroupText = pl(1);
    p.m_lidGroupText = pl(2);
    // customer, project name, file name, description, box type, flute
    p.m_labels[0] = pl(3);
    p.m_labels[1] = pl(4);
    p.m_labels[2] = m_fileNameLabel;
    p.m_labels[3] = pl(6);
    p.m_labels[4] = pl(7);
    p.m_labels[5] = pl(8);
    p.m_corrugatedText = pl(9);
    // thickness, length, width, height, machine, user
    for (std::size_t i = 0; i < 5; ++i) p.m_labels[6 + i] = pl(10 + i);
    p.m_labels[11] = m_userLabel;
    p.m_bottomGluedText = pl(16);
    p.m_lidGluedText = pl(17);
    p.m_bottomGluePointsLabel = pl(18);
    p.m_lidGluePointsLabel = pl(19);
    for (std::size_t i = 0; i < 3; ++i) {
        p.m_bottomSizeLabels[i] = pl(20 + 2 * i);
        p.m_lidSizeLabels[i] = pl(21 + 2 * i);
    }

    // layer, box type, material, samples, sample area, knife area, sheet, four margins
    const DialogStrings& lt = *m_dialogTexts.Find("CLayerPropsDlg");
    CLayerPropsDlg& l = m_layerPropsDlg;
    l.m_caption = lt.caption;
    l.m_labels[0] = m_layerLabel;
    for (std::size_t i = 1; i < 11; ++i) l.m_labels[i] = lt.labels[i];
}

int CVeltranoView::OnEraseBkgnd(Canvas& canvas) {
    const platform::ISize size = ClientSize();
    m_clientRect = {0, 0, size.cx, size.cy};
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    canvas.FillSolidRect({0, 0, m_clientWidth, m_clientHeight}, m_backgroundColour);
    return 1;
}

void CVeltranoView::OnMouse(const platform::ui::MouseEvent& event) {
    // Once the user works in the view, a resize no longer fits the drawing again.
    if (event.kind != platform::ui::MouseEvent::Kind::Move) m_autoFit.reset();
    // The tools fill the cursor pane with the snapped and locked point; without them it shows
    // the plain drawing point.
    if (m_ownedTools)
        m_ownedTools->OnMouse(event);
    else if (event.kind == platform::ui::MouseEvent::Kind::Move)
        OnMouseMove(event.pos);
}

void CVeltranoView::OnKey(const platform::ui::KeyEvent& event) {
    m_autoFit.reset();
    if (m_ownedTools) m_ownedTools->OnKey(event);
}

void CVeltranoView::OnDraw(Canvas&) {
    if (doc::CVeltranoDoc* document = GetDoc()) {
        if (document->m_bLoaded) {
            const int version = document->m_nFileVersion;
            const std::string& model = document->m_strModelName;
            if (version == 100 || version == 110 || version == 120)
                if (m_modelCommands) m_modelCommands->RegenerateModel(*this);
            if (Contains(document->m_strModelName, "QUORL_FEFCO"))
                if (m_modelCommands) m_modelCommands->RegenerateModel(*this);
            if (version >= 200) {
                // Files of 2.1.0 and later store the board kind; only older ones take it from
                // the model name.
                if (version < 210) {
                    if (Contains(model, "ECMA ") || Contains(model, "FOLDING "))
                        document->m_nBoardKind = 0;
                    if (Contains(model, "FEFCO ") || Contains(model, "FLUTE "))
                        document->m_nBoardKind = 1;
                }
                OnZoomAll();
                RememberAutoFit();
            }
            if (m_modelCommands) m_modelCommands->CopyModelToDialog(*this);
            if (m_layoutCommands) {
                struct Build {
                    int layer;
                    void (LayoutCommands::*fn)(CVeltranoView&);
                };
                const Build builds[] = {
                    {2, &LayoutCommands::BuildLayoutBottom},
                    {3, &LayoutCommands::BuildLayoutLid},
                    {4, &LayoutCommands::BuildLayoutBottomLid},
                    {8, &LayoutCommands::BuildLayoutBottomLiner},
                    {9, &LayoutCommands::BuildLayoutLidLiner},
                    {10, &LayoutCommands::BuildLayoutBottomLidLiner},
                };
                for (const Build& b : builds) {
                    const int* used = document->LayerUsed(b.layer);
                    if (used && *used > 0) (m_layoutCommands->*b.fn)(*this);
                }
                const int* freeUsed = document->LayerUsed(doc::layer::FreeLayout);
                if (version >= 100 && version <= 220 && freeUsed && *freeUsed > 0)
                    m_layoutCommands->DrawFreeLayoutSheet(*this);
            }
            RememberFolder(*document);
            document->m_bLoaded = 0;
        }
        if (document->m_bJustSaved) {
            RememberFolder(*document);
            document->m_bJustSaved = 0;
        }
    }
    m_modelLoadedPaint = 1;
    Redraw();
}

void CVeltranoView::RememberFolder(doc::CVeltranoDoc& document) {
    if (m_programFolder.empty()) m_programFolder = document.Environment().ProgramFolder();
    std::string folder = document.PathName();
    while (!folder.empty() && folder.back() != '\\') folder.pop_back();
    document.m_strSaveFolder = folder;
    try {
        platform::io::WriteOneLineFile(m_programFolder + "SettingsPathSave.db", folder);
    } catch (const std::exception&) {
        // Not reported: the next save folder simply stays as it was on disk.
    }
}

// ---------------------------------------------------------------- painting

void CVeltranoView::Redraw() {
    const platform::ISize size = ClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    platform::gfx::ImageCanvas memory(m_clientWidth, m_clientHeight, m_backgroundColour);
    PaintScene(memory);
    Surface().Blit({0, 0, m_clientWidth, m_clientHeight}, memory, {0, 0});
    if (platform::ui::CurrentHostIfAny()) Invalidate(false);
}

void CVeltranoView::RedrawWithPreviews() {
    const platform::ISize size = ClientSize();
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    platform::gfx::ImageCanvas memory(m_clientWidth, m_clientHeight, m_backgroundColour);
    PaintScene(memory);
    for (const auto& l : m_previewLines)
        PaintLine(memory, l->kind, l->x1, l->y1, l->x2, l->y2, l->selected, 0, 0);
    for (const auto& a : m_previewArcs)
        PaintArc(memory, a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle, a->selected,
                 0, 0);
    for (const auto& t : m_previewTexts)
        PaintText(memory, t->kind, t->x, t->y, t->angle, t->height, t->fontType, t->alignment,
                  t->text, t->selected);
    Surface().Blit({0, 0, m_clientWidth, m_clientHeight}, memory, {0, 0});
    if (platform::ui::CurrentHostIfAny()) Invalidate(false);
}

void CVeltranoView::PaintScene(Canvas& canvas) {
    doc::CVeltranoDoc* document = GetDoc();
    if (document) document->m_nCurrentLayer = m_layer;
    ++m_sceneRevision;
    OnEraseBkgnd(canvas);
    if (m_showGrid) PaintGrid(canvas);
    if (m_layer == doc::layer::FreeLayout)
        PaintPlacedSamples(canvas);
    else
        PaintLayer(canvas);
    m_modelLoadedPaint = 0;
}

void CVeltranoView::PaintGrid(Canvas& canvas) {
    // The step search needs a usable scale; a broken one leaves the grid out.
    if (!std::isfinite(m_scale) || m_scale <= 0.0 || !std::isfinite(m_offsetX) ||
        !std::isfinite(m_offsetY))
        return;
    double step = 10.0;
    for (int guard = 0; guard < 700; ++guard) {
        const double p = step * m_scale;
        if (p >= 5.0 && p <= 50.0) break;
        if (p < 5.0) step *= 10.0;
        if (step * m_scale > 50.0) step /= 10.0;
    }
    const double px = step * m_scale;
    if (!(px >= 5.0 && px <= 50.0) || !std::isfinite(step) || step <= 0.0) return;
    m_gridMinorStep = step;
    m_gridMajorStep = 10.0 * step;

    const double xL = (0 - m_offsetX) / m_scale;
    const double xR = (m_clientWidth - m_offsetX) / m_scale;
    const double yB = (0 - m_offsetY) / m_scale;
    const double yT = (m_clientHeight - m_offsetY) / m_scale;
    auto vertical = [&](double s, bool major) {
        for (double x = s * std::trunc(xL / s); x < xR; x += s) {
            const double X = x * m_scale + m_offsetX;
            const int kind = major ? (x == 0.0 ? doc::kind::GridAxis : doc::kind::GridMajor)
                                   : doc::kind::GridMinor;
            PaintLine(canvas, kind, X, 0, X, m_clientHeight - 1, 0, 0, 0);
        }
    };
    auto horizontal = [&](double s, bool major) {
        for (double y = s * std::trunc(yB / s); y < yT; y += s) {
            const double Y = m_clientHeight - y * m_scale - m_offsetY;
            const int kind = major ? (y == 0.0 ? doc::kind::GridAxis : doc::kind::GridMajor)
                                   : doc::kind::GridMinor;
            PaintLine(canvas, kind, 0, Y, m_clientWidth - 1, Y, 0, 0, 0);
        }
    };
    vertical(m_gridMinorStep, false);
    horizontal(m_gridMinorStep, false);
    vertical(m_gridMajorStep, true);
    horizontal(m_gridMajorStep, true);
}

// Lines, dimension lines, arcs and texts of the current layer, in that order.
void CVeltranoView::PaintLayerRecords(Canvas& dc, doc::CVeltranoDoc& doc) {
    doc::CVeltranoDoc* d = &doc;
    const double s = m_scale;
    auto X = [&](double x) { return x * s + m_offsetX; };
    auto Y = [&](double y) { return m_clientHeight - y * s - m_offsetY; };
    for (int i = 0; i < d->GetLineCount(); ++i) {
        const doc::CLinia& l = *d->GetLine(i);
        PaintLine(dc, l.kind, X(l.x1), Y(l.y1), X(l.x2), Y(l.y2), l.selected, l.bridgeWidth * s,
                  static_cast<unsigned>(l.bridgeCount));
    }
    for (int i = 0; i < d->GetDimensionCount(); ++i) {
        const doc::CLinia& l = *d->GetDimension(i);
        PaintDimension(dc, l.kind, l.x1, l.y1, l.x2, l.y2, l.selected);
    }
    for (int i = 0; i < d->GetArcCount(); ++i) {
        const doc::CLuk& a = *d->GetArc(i);
        PaintArc(dc, a.kind, X(a.cx), Y(a.cy), a.radius * s, a.startAngle, a.endAngle, a.selected,
                 a.bridgeWidth * s, static_cast<unsigned>(a.bridgeCount));
    }
    for (int i = 0; i < d->GetTextCount(); ++i) {
        doc::CNapis& t = *d->GetText(i);
        doc::UpdateTextBox(t, d);
        if (t.height * s >= 1.0)
            PaintText(dc, t.kind, X(t.x), Y(t.y), t.angle, t.height * s, t.fontType, t.alignment,
                      t.text, t.selected);
    }
}

void CVeltranoView::PaintLayer(Canvas& dc) {
    doc::CVeltranoDoc* d = GetDoc();
    if (!d) {
        m_modelLoadedPaint = 0;
        return;
    }
    const double s = m_scale;
    auto X = [&](double x) { return x * s + m_offsetX; };
    auto Y = [&](double y) { return m_clientHeight - y * s - m_offsetY; };
    for (int i = 0; i < d->GetPictureCount(); ++i) PaintPicture(dc, *d->GetPicture(i), true);
    PaintLayerRecords(dc, *d);
    for (int i = 0; i < d->m_aMarkerLines.GetSize(); ++i) {
        const doc::CLinia& l = *d->m_aMarkerLines.GetAt(i);
        PaintLine(dc, l.kind, X(l.x1), Y(l.y1), X(l.x2), Y(l.y2), l.selected, l.bridgeWidth * s,
                  static_cast<unsigned>(l.bridgeCount));
    }
    if (m_layer == doc::layer::Bottom || m_layer == doc::layer::Lid) {
        for (int i = 0; i < d->GetCardAreaCount(); ++i) {
            const doc::CRamka& r = *d->GetCardArea(i);
            PaintCardArea(dc, r.kind, X(r.x1), Y(r.y1), X(r.x2), Y(r.y2), r.selected);
        }
    }
    m_modelLoadedPaint = 0;
}

void CVeltranoView::PaintPlacedSamples(Canvas& dc) {
    doc::CVeltranoDoc* d = GetDoc();
    if (!d) {
        m_modelLoadedPaint = 0;
        return;
    }
    const double s = m_scale;
    auto X = [&](double x) { return x * s + m_offsetX; };
    auto Y = [&](double y) { return m_clientHeight - y * s - m_offsetY; };
    for (int p = 0; p < d->GetPlacementCount(); ++p) {
        const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(p);
        const doc::CBlock* block = d->FindBlock(pl.index);
        if (!block) continue;  // a placement naming no block shows nothing
        for (int i = 0; i < block->m_aLines.GetSize(); ++i) {
            doc::CLinia l = *block->GetLine(i);
            l.x1 += pl.x;
            l.y1 += pl.y;
            l.x2 += pl.x;
            l.y2 += pl.y;
            doc::RotateLine(l, pl.rotation, pl.x, pl.y);
            PaintLine(dc, l.kind, X(l.x1), Y(l.y1), X(l.x2), Y(l.y2), pl.selected,
                      l.bridgeWidth * s, static_cast<unsigned>(l.bridgeCount));
        }
        for (int i = 0; i < block->GetArcCount(); ++i) {
            doc::CLuk a = *block->GetArc(i);
            a.cx += pl.x;
            a.cy += pl.y;
            doc::RotateArc(a, pl.rotation, pl.x, pl.y);
            PaintArc(dc, a.kind, X(a.cx), Y(a.cy), a.radius * s, a.startAngle, a.endAngle,
                     pl.selected, a.bridgeWidth * s, static_cast<unsigned>(a.bridgeCount));
        }
        for (int i = 0; i < block->m_aTexts.GetSize(); ++i) {
            doc::CNapis t = *block->GetText(i);
            t.x += pl.x;
            t.y += pl.y;
            doc::RotateText(t, pl.rotation, pl.x, pl.y);
            if (t.height * s >= 1.0)
                PaintText(dc, t.kind, X(t.x), Y(t.y), t.angle, t.height * s, t.fontType,
                          t.alignment, t.text, pl.selected);
        }
    }
    for (int i = 0; i < d->GetPictureCount(); ++i) PaintPicture(dc, *d->GetPicture(i), false);
    PaintLayerRecords(dc, *d);
    m_modelLoadedPaint = 0;
}

// ---------------------------------------------------------------- mouse

void CVeltranoView::OnMouseMove(platform::IPoint point) {
    const doc::CPunkt p = ScreenToWorld(point.x, point.y);
    m_cursorText = CursorPaneText(p.x, p.y);
}

std::string CursorPaneText(double x, double y) {
    std::string text = platform::text::Format("%.4f,%.4f", x, y);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// ---------------------------------------------------------------- coordinates and numbers

platform::IPoint CVeltranoView::WorldToScreen(doc::CPunkt p) const {
    return {TruncPixel(p.x * m_scale + m_offsetX),
            TruncPixel((m_clientHeight - m_offsetY) - p.y * m_scale)};
}

doc::CPunkt CVeltranoView::ScreenToWorld(int px, int py) const {
    const int rows = m_clientHeight - py;
    return {(px - m_offsetX) / m_scale, (rows - m_offsetY) / m_scale};
}

doc::CPunkt CVeltranoView::Midpoint(doc::CPunkt a, doc::CPunkt b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double CVeltranoView::Distance(doc::CPunkt a, doc::CPunkt b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

int CVeltranoView::Sign(double v) {
    if (v < 0) return -1;
    if (v > 0) return 1;
    return 0;
}

// A number beyond a double reads as 0 in both: the readers and fields that use these take 0
// as "no number".
double CVeltranoView::ParseNumber(std::string text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

double CVeltranoView::ParseSignedNumber(std::string text) {
    return platform::text::ParseStrictNumber(text).value_or(0.0);
}

// ---------------------------------------------------------------- zoom and display

void CVeltranoView::OnZoomAll() {
    const platform::ISize size = ClientSize();
    m_clientRect = {0, 0, size.cx, size.cy};
    m_clientWidth = size.cx;
    m_clientHeight = size.cy;
    m_fitWhenSized = false;
    doc::CVeltranoDoc* d = GetDoc();
    if (d && m_layer >= doc::layer::Bottom && m_layer <= doc::layer::LayoutBottomLidLiner) {
        doc::LayerExtents box = *d->DieBox(m_layer);
        box.Widen(*d->OtherBox(m_layer));
        box.Widen(*d->DimensionBox(m_layer));
        const int used = *d->LayerUsed(m_layer);
        if (used == 0 || box.minX > box.maxX || box.minY > box.maxY) {
            m_scale = 1.0;
            m_offsetX = 0.0;
            m_offsetY = 0.0;
        } else {
            constexpr double m = 2.0;
            const double w = m_clientWidth - 5.0;
            const double h = m_clientHeight - 5.0;
            const double dx = box.maxX - box.minX;
            const double dy = box.maxY - box.minY;
            m_fitWhenSized = !(w > 0 && h > 0) && (dx > 0 || dy > 0);
            // A tiny window or a single point has no usable fit: the viewport stays.
            if (w > 0 && h > 0 && (dx > 0 || dy > 0)) {
                double scale = dx > 0 ? w / dx : INFINITY;
                if (dy > 0 && h / dy < scale) scale = h / dy;
                if (std::isfinite(scale) && scale > 0) {
                    m_scale = scale;
                    m_offsetX = m + (w - dx * scale) / 2 - box.minX * scale;
                    m_offsetY = (m + 1) + (h - dy * scale) / 2 - box.minY * scale;
                    FitLabelsAndTexts(box, w, h);
                }
            }
        }
    }
    if (m_frame) m_frame->SelectLayerInCombo(m_layer);
    Redraw();
}

namespace {

// The pixel box of a dimension's label around the line's middle, as PaintDimension draws it:
// 22 pixels off the line, centred, a 20-pixel Arial cell rotated with the line. The width is
// the widest digit's advance (0.556 em of a 17.9-pixel em) for every character.
struct LabelBox {
    double left, right, down, up;  // pixels; down and up along the drawing's y axis
};

LabelBox DimensionLabelBox(const doc::CLinia& l, int decimals) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    double a = length > 0 ? std::asin(dy / length) * 180 / M_PI : 0.0;
    if (dx < 0) a = 180 - a;
    const double ar = a * M_PI / 180;
    const double width = static_cast<double>(doc::FormatNumber(length, decimals).size()) * 10.0;
    const double height = 20.0;
    LabelBox b{INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (double u : {-width / 2, width / 2})
        for (double v : {0.0, height}) {
            // Screen pixels from the line's middle, y growing downwards.
            const double px = -std::sin(ar) * 22 + u * std::cos(ar) + v * std::sin(ar);
            const double py = -std::cos(ar) * 22 - u * std::sin(ar) + v * std::cos(ar);
            b.left = std::min(b.left, px);
            b.right = std::max(b.right, px);
            b.down = std::min(b.down, -py);
            b.up = std::max(b.up, -py);
        }
    return b;
}

}  // namespace

void CVeltranoView::FitLabelsAndTexts(const doc::LayerExtents& box, double w, double h) {
    doc::CVeltranoDoc* d = GetDoc();
    // The texts and dimensions are those of the layer shown; until the first paint the
    // document's current layer is the one its file was saved in.
    struct LayerGuard {
        doc::CVeltranoDoc& d;
        int layer;
        ~LayerGuard() { d.m_nCurrentLayer = layer; }
    } guard{*d, d->m_nCurrentLayer};
    d->m_nCurrentLayer = m_layer;
    std::vector<FitItem> xs{{box.minX, 0, 0}, {box.maxX, 0, 0}};
    std::vector<FitItem> ys{{box.minY, 0, 0}, {box.maxY, 0, 0}};
    // A text's box counts with all four corners: the layer's boxes take two of a turned one.
    for (int i = 0; i < d->GetTextCount(); ++i) {
        const doc::CNapis& t = *d->GetText(i);
        if (!doc::IsDieKind(t.kind) && !doc::IsAuxiliaryKind(t.kind)) continue;
        for (const doc::CPunkt& c : {t.corner1, t.corner2, t.corner3, t.corner4}) {
            if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
            xs.push_back({c.x, 0, 0});
            ys.push_back({c.y, 0, 0});
        }
    }
    for (int i = 0; i < d->GetDimensionCount(); ++i) {
        const doc::CLinia& l = *d->GetDimension(i);
        if (!AllFinite({l.x1, l.y1, l.x2, l.y2})) continue;
        const LabelBox b = DimensionLabelBox(l, m_dimensionDecimals);
        xs.push_back({(l.x1 + l.x2) / 2, b.left, b.right});
        ys.push_back({(l.y1 + l.y2) / 2, b.down, b.up});
    }
    constexpr double m = 2.0;
    auto inside = [](const std::vector<FitItem>& items, double scale, double offset, double lo,
                     double hi) {
        for (const FitItem& i : items)
            if (i.at * scale + offset + i.before < lo - 1e-6 ||
                i.at * scale + offset + i.after > hi + 1e-6)
                return false;
        return true;
    };
    // The fit of the boxes stays where it shows everything already.
    if (inside(xs, m_scale, m_offsetX, m, m + w) &&
        inside(ys, m_scale, m_offsetY, m + 1, m + 1 + h))
        return;
    const std::optional<double> sx = LargestFittingScale(xs, w, m_scale);
    const std::optional<double> sy = LargestFittingScale(ys, h, m_scale);
    if (!sx || !sy || !(*sx > 0) || !(*sy > 0)) return;  // labels wider than the window
    m_scale = std::min(*sx, *sy);
    m_offsetX = CentringOffset(xs, m_scale, w, m);
    m_offsetY = CentringOffset(ys, m_scale, h, m + 1);
}

void CVeltranoView::OnSize(platform::ISize size) {
    if (size.cx <= 5 || size.cy <= 5) return;
    const bool untouched = m_autoFit && m_autoFit->scale == m_scale &&
                           m_autoFit->offsetX == m_offsetX && m_autoFit->offsetY == m_offsetY &&
                           m_autoFit->layer == m_layer;
    if (!m_fitWhenSized && !untouched) return;
    OnZoomAll();
    RememberAutoFit();
}

void CVeltranoView::RememberAutoFit() {
    m_autoFit = AutoFit{m_scale, m_offsetX, m_offsetY, m_layer};
}

void CVeltranoView::OnZoomIn() {
    const int w2 = m_clientWidth / 2, h2 = m_clientHeight / 2;
    const double s2 = m_scale * 1.1;
    m_offsetX = w2 - ((w2 - m_offsetX) / m_scale) * s2;
    m_offsetY = h2 - ((h2 - m_offsetY) / m_scale) * s2;
    m_scale = s2;
    Redraw();
}

void CVeltranoView::OnZoomOut() {
    const int w2 = m_clientWidth / 2, h2 = m_clientHeight / 2;
    double s2 = m_scale / 1.1;
    m_offsetX = w2 - ((w2 - m_offsetX) / m_scale) * s2;
    m_offsetY = h2 - ((h2 - m_offsetY) / m_scale) * s2;
    if (s2 < 0.00001) s2 = 0.00001;
    m_scale = s2;
    Redraw();
}

void CVeltranoView::OnZoomWindow() {
    m_snapPickCount = 0;
    if (m_tool == 180) return;
    m_savedTool = m_tool;
    m_savedToolStep = m_toolStep;
    m_toolPoints[2] = m_toolPoints[1];
    m_toolPoints[4] = m_toolPoints[3];
    m_tool = 180;
    m_toolStep = 0;
    m_lockX = 0;
    m_lockY = 0;
}

void CVeltranoView::OnViewBridges() {
    m_showBridges = m_showBridges == 0 ? 1 : 0;
    Redraw();
}

void CVeltranoView::OnViewGrid() {
    m_showGrid = m_showGrid == 0 ? 1 : 0;
    Redraw();
}

void CVeltranoView::OnLineWidth(int n) {
    m_lineWidth = n;
    if (m_frame) m_frame->SetLineThickness(n);
}

// ---------------------------------------------------------------- undo and selection buffer

platform::ObjArray<doc::CUndoStep>* CVeltranoView::UndoStack(int layerCode) {
    const int slot = doc::StorageSlot(layerCode);
    return slot < 0 ? nullptr : &m_undoStacks[static_cast<std::size_t>(slot)];
}

int* CVeltranoView::UndoPosition(int layerCode) {
    const int slot = doc::StorageSlot(layerCode);
    return slot < 0 ? nullptr : &m_undoPositions[static_cast<std::size_t>(slot)];
}

void CVeltranoView::PushUndo(std::unique_ptr<doc::CUndoStep> step) {
    platform::ObjArray<doc::CUndoStep>* stack = UndoStack(m_layer);
    int* position = UndoPosition(m_layer);
    if (!stack || !step) return;
    if (*position < 0 || *position > stack->GetSize()) *position = stack->GetSize();
    stack->InsertAt(*position, std::move(step));
    ++*position;
    while (stack->GetSize() > *position) stack->RemoveAt(stack->GetSize() - 1);
}

void CVeltranoView::ClearUndoStack() {
    platform::ObjArray<doc::CUndoStep>* stack = UndoStack(m_layer);
    if (!stack || stack->IsEmpty()) return;
    stack->RemoveAll();
    *UndoPosition(m_layer) = 0;
}

void CVeltranoView::ClearSelectionBuffer() {
    m_bufLines.RemoveAll();
    m_bufLineIndices.clear();
    m_bufArcs.RemoveAll();
    m_bufArcIndices.clear();
    m_bufDimensions.RemoveAll();
    m_bufDimensionIndices.clear();
    m_bufTexts.RemoveAll();
    m_bufTextIndices.clear();
    m_bufPictures.RemoveAll();
    m_bufPictureIndices.clear();
    m_bufPlacements.RemoveAll();
    m_bufPlacementIndices.clear();
}

namespace {

// An item of the drawing moved so that b is its origin.
std::unique_ptr<doc::CLinia> Shifted(const doc::CLinia& l, doc::CPunkt b) {
    return std::make_unique<doc::CLinia>(l.kind, l.x1 - b.x, l.y1 - b.y, l.x2 - b.x, l.y2 - b.y);
}
std::unique_ptr<doc::CLuk> Shifted(const doc::CLuk& a, doc::CPunkt b) {
    return std::make_unique<doc::CLuk>(a.kind, a.cx - b.x, a.cy - b.y, a.radius, a.startAngle,
                                       a.endAngle);
}
std::unique_ptr<doc::CNapis> Shifted(const doc::CNapis& t, doc::CPunkt b) {
    return std::make_unique<doc::CNapis>(t.kind, t.x - b.x, t.y - b.y, t.angle, t.height,
                                         t.fontType, t.alignment, t.text);
}
std::unique_ptr<doc::CPicture> Shifted(const doc::CPicture& p, doc::CPunkt b) {
    return std::make_unique<doc::CPicture>(p.x - b.x, p.y - b.y, p.width, p.height, p.rotation,
                                           p.path);
}
std::unique_ptr<doc::CSamplePlacement> Shifted(const doc::CSamplePlacement& p, doc::CPunkt b) {
    return std::make_unique<doc::CSamplePlacement>(p.index, p.x - b.x, p.y - b.y, p.rotation);
}

template <class F>
void CopySelection(CVeltranoView& v, doc::CPunkt b, bool rotated, F rotate) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    // The selected items of one kind, moved to the base and rotated when asked, into the
    // buffer, with their indices beside it.
    using Doc = doc::CVeltranoDoc;
    auto copy = [&](auto count, auto item, auto& buffer, std::vector<unsigned>& indices) {
        for (int i = 0; i < (d->*count)(); ++i) {
            const auto& original = *(d->*item)(i);
            if (!original.selected) continue;
            auto c = Shifted(original, b);
            if (rotated) rotate(*c);
            buffer.Add(std::move(c));
            indices.push_back(static_cast<unsigned>(i));
        }
    };
    copy(&Doc::GetLineCount, &Doc::GetLine, v.m_bufLines, v.m_bufLineIndices);
    copy(&Doc::GetArcCount, &Doc::GetArc, v.m_bufArcs, v.m_bufArcIndices);
    copy(&Doc::GetDimensionCount, &Doc::GetDimension, v.m_bufDimensions, v.m_bufDimensionIndices);
    copy(&Doc::GetTextCount, &Doc::GetText, v.m_bufTexts, v.m_bufTextIndices);
    copy(&Doc::GetPictureCount, &Doc::GetPicture, v.m_bufPictures, v.m_bufPictureIndices);
    if (v.m_layer == doc::layer::FreeLayout)
        copy(&Doc::GetPlacementCount, &Doc::GetFreeLayoutPlacement, v.m_bufPlacements,
             v.m_bufPlacementIndices);
}

struct Rotator {
    double angle;
    void operator()(doc::CLinia& l) const { doc::RotateLine(l, angle, 0, 0); }
    void operator()(doc::CLuk& a) const { doc::RotateArc(a, angle, 0, 0); }
    void operator()(doc::CNapis& t) const { doc::RotateText(t, angle, 0, 0); }
    void operator()(doc::CPicture& p) const { doc::RotatePicture(p, angle, 0, 0); }
    void operator()(doc::CSamplePlacement& p) const { doc::RotatePlacement(p, angle); }
};

}  // namespace

void CVeltranoView::CopySelectionToBuffer(doc::CPunkt base) {
    CopySelection(*this, base, false, Rotator{0});
}

void CVeltranoView::CopySelectionToBufferRotated(doc::CPunkt base) {
    CopySelection(*this, base, true, Rotator{m_angle});
}

// ---------------------------------------------------------------- project and layer commands

void CVeltranoView::OnProjectData() {
    doc::CVeltranoDoc* d = GetDoc();
    if (!d) return;
    CProjectDataDlg& dlg = m_projectDataDlg;
    dlg.m_customer = d->m_strCustomer;
    dlg.m_projectName = d->m_strProjectName;
    const std::string& title = d->Title();
    const std::size_t dot = title.find('.');
    dlg.m_fileName = dot == std::string::npos ? title : title.substr(0, dot);
    dlg.m_description = d->m_strDescription;
    dlg.m_boxType = d->m_strModelName;
    dlg.m_flute = d->m_strFlute;
    dlg.m_corrugated = d->m_nBoardKind;
    dlg.m_thickness = d->m_fThickness;
    dlg.m_thicknessText = CProjectDataDlg::NumberText(d->m_fThickness);
    dlg.m_length = d->m_dLength;
    dlg.m_width = d->m_dWidth;
    dlg.m_height = d->m_dHeight;
    dlg.m_lengthText = CProjectDataDlg::NumberText(d->m_dLength);
    dlg.m_widthText = CProjectDataDlg::NumberText(d->m_dWidth);
    dlg.m_heightText = CProjectDataDlg::NumberText(d->m_dHeight);
    dlg.m_machine = d->m_dieboard.machineName;
    dlg.m_user = d->m_strUser;
    dlg.m_bottomGlued = d->m_nGluePoints != 0 ? 1 : 0;
    dlg.m_bottomGluePoints = d->m_nGluePoints != 0 ? static_cast<unsigned>(d->m_nGluePoints) : 0;
    dlg.m_bottomLength = d->m_dPackLength;
    dlg.m_bottomWidth = d->m_dPackWidth;
    dlg.m_bottomHeight = d->m_dPackHeight;
    dlg.m_bottomSizeTexts[0] = CProjectDataDlg::NumberText(d->m_dPackLength);
    dlg.m_bottomSizeTexts[1] = CProjectDataDlg::NumberText(d->m_dPackWidth);
    dlg.m_bottomSizeTexts[2] = CProjectDataDlg::NumberText(d->m_dPackHeight);
    dlg.m_lidGlued = d->m_nLidGluePoints != 0 ? 1 : 0;
    dlg.m_lidGluePoints = d->m_nLidGluePoints != 0 ? static_cast<unsigned>(d->m_nLidGluePoints) : 0;
    dlg.m_lidLength = d->m_dLidPackLength;
    dlg.m_lidWidth = d->m_dLidPackWidth;
    dlg.m_lidHeight = d->m_dLidPackHeight;
    {
        const strength::DrawnBox box{d->m_strModelName, d->m_nBoardKind, d->m_strFlute,
                                     d->m_dLength, d->m_dWidth};
        const std::string folder = m_frame ? m_frame->Settings().databaseFolder : std::string();
        const int language = m_frame ? m_frame->Settings().language : 0;
        dlg.m_strengthText = strength::BoxStrengthLine(
            strength::BoxStrengthOf(box, strength::LoadStrengthTable(folder)), language);
    }
    dlg.m_lidSizeTexts[0] = CProjectDataDlg::NumberText(d->m_dLidPackLength);
    dlg.m_lidSizeTexts[1] = CProjectDataDlg::NumberText(d->m_dLidPackWidth);
    dlg.m_lidSizeTexts[2] = CProjectDataDlg::NumberText(d->m_dLidPackHeight);
    if (dlg.DoModal() != platform::ui::kOk) return;

    bool changed = false;
    auto set = [&changed](auto& field, const auto& value) {
        if (!(field == value)) {
            field = value;
            changed = true;
        }
    };
    set(d->m_strCustomer, dlg.m_customer);
    set(d->m_strProjectName, dlg.m_projectName);
    set(d->m_strDescription, dlg.m_description);
    set(d->m_strModelName, dlg.m_boxType);
    set(d->m_strFlute, dlg.m_flute);
    set(d->m_nBoardKind, dlg.m_corrugated);
    set(d->m_fThickness, dlg.m_thickness);
    set(d->m_dLength, dlg.m_length);
    set(d->m_dWidth, dlg.m_width);
    set(d->m_dHeight, dlg.m_height);
    set(d->m_dieboard.machineName, dlg.m_machine);
    set(d->m_strUser, dlg.m_user);
    set(d->m_nGluePoints, static_cast<int>(dlg.m_bottomGluePoints));
    set(d->m_nLidGluePoints, static_cast<int>(dlg.m_lidGluePoints));
    set(d->m_dPackLength, dlg.m_bottomLength);
    set(d->m_dPackWidth, dlg.m_bottomWidth);
    set(d->m_dPackHeight, dlg.m_bottomHeight);
    set(d->m_dLidPackLength, dlg.m_lidLength);
    set(d->m_dLidPackWidth, dlg.m_lidWidth);
    set(d->m_dLidPackHeight, dlg.m_lidHeight);
    // The new values are saved with the document, so a change must make it ask to be saved.
    if (changed) d->SetModifiedFlag(true);
}

namespace {

std::string Comma(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string SizeText(double w, double h) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    return Comma(platform::text::Format("%.2fx%.2fmm (%.2fm2)", w, h, w * h / 1000000.0));
}

}  // namespace

void CVeltranoView::OnLayerProperties() {
    doc::CVeltranoDoc* d = GetDoc();
    if (!d) return;
    CLayerPropsDlg& dlg = m_layerPropsDlg;
    const int layer = m_layer;
    const int nameSlot = LayerNameSlot(layer);
    dlg.m_layerText = nameSlot >= 0 ? m_texts[static_cast<std::size_t>(nameSlot)] : std::string();
    const std::string& model = d->m_strModelName;
    dlg.m_boxTypeText = layer == doc::layer::FreeLayout ? std::string() : model;
    dlg.m_materialText.clear();
    if (Contains(model, "FEFCO") || Contains(model, "FLUTE"))
        dlg.m_materialText = "fala " + d->m_strFlute;
    if (Contains(model, "ECMA") || Contains(model, "FOLDING"))
        dlg.m_materialText = Comma(platform::text::Format("%.2fmm", d->m_fThickness));
    if (Contains(model, "Formatka")) dlg.m_materialText = std::string("Lita 1.2mm");
    const std::string none(1, '-');
    dlg.m_upsText = std::string(1, '0');
    dlg.m_sampleAreaText = none;
    dlg.m_sheetText = none;
    dlg.m_knifeAreaText = none;
    dlg.m_gripperMarginText.clear();
    dlg.m_backMarginText.clear();
    dlg.m_leftMarginText.clear();
    dlg.m_rightMarginText.clear();

    const int* used = d->LayerUsed(layer);
    if (used && *used != 0) {
        const doc::LayerExtents& die = *d->DieBox(layer);
        const bool sample = layer == doc::layer::Bottom || layer == doc::layer::Lid ||
                            layer == doc::layer::BottomLiner || layer == doc::layer::LidLiner;
        if (!die.IsEmpty()) dlg.m_knifeAreaText = SizeText(die.Width(), die.Height());
        if (sample) {
            dlg.m_upsText = std::string(1, '1');
        } else {
            if (layer == doc::layer::FreeLayout) {
                dlg.m_upsText = platform::text::Format("%i", d->GetPlacementCount());
            } else if (const doc::LayoutGrid* g = d->Grid(layer)) {
                if (layer == doc::layer::LayoutBottomLid ||
                    layer == doc::layer::LayoutBottomLidLiner)
                    dlg.m_upsText = platform::text::Format("%i+%i", g->columns * g->rows,
                                                           g->lidColumns * g->lidRows);
                else
                    dlg.m_upsText = platform::text::Format("%i", g->columns * g->rows);
            }
            const doc::SheetSpec* sheet = d->Sheet(layer);
            const doc::LayerExtents* sheetBox = d->SheetBox(layer);
            if (sheet && sheetBox && sheet->choice > 0) {
                dlg.m_sheetText = SizeText(sheetBox->Width(), sheetBox->Height());
                auto mm = [](double v) { return Comma(platform::text::Format("%.2fmm", v)); };
                dlg.m_gripperMarginText = mm(die.minY - sheetBox->minY);
                dlg.m_backMarginText = mm(sheetBox->maxY - die.maxY);
                dlg.m_leftMarginText = mm(die.minX - sheetBox->minX);
                dlg.m_rightMarginText = mm(sheetBox->maxX - die.maxX);
            }
        }
    }
    const int saved = d->m_nCurrentLayer;
    if (layer >= doc::layer::Bottom && layer <= doc::layer::LayoutBottomLidLiner) {
        d->m_nCurrentLayer = layer;
        const double area = d->GetLayerNetArea();
        if (area > 0)
            dlg.m_sampleAreaText =
                Comma(platform::text::Format("%.2fmm2 (%.8fm2)", area, area / 1000000.0));
    }
    d->m_nCurrentLayer = saved;
    dlg.DoModal();
}

}  // namespace view
