#include "app/MainFrm.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandNames.h"
#include "app/Commands.h"
#include "app/FolderFiles.h"
#include "app/ImportCommands.h"
#include "app/Menus.h"
#include "app/PdfDieSettingsFile.h"
#include "app/SettingsFile.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "costing/ExchangeRates.h"
#include "costing/PriceBackup.h"
#include "die/DrawingDieCheck.h"
#include "models/standard/DieCheck.h"
#include "platform/gfx/ImageList.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/svc/Services.h"
#include "platform/text/Format.h"
#include "platform/ui/App.h"
#include "platform/ui/Document.h"
#include "platform/ui/Host.h"
#include "platform/ui/View.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;

namespace {
constexpr int kLineKindCell = 20;
const platform::Color kLineKindMask = platform::Rgb(0xC0, 0xC0, 0xC0);

// The line-kind bitmap: every cell transparent but for a dark frame one pixel inside its edge,
// which stays round the swatch.
platform::gfx::Image LineKindCells() {
    platform::gfx::Image img(kLineKindCell * kColorCount, kLineKindCell);
    const platform::Color frame = platform::Rgb(0x40, 0x40, 0x40);
    for (int y = 0; y < kLineKindCell; ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const int cx = x % kLineKindCell;
            const bool ring = (cx == 1 || cx == 18) ? (y >= 1 && y <= 18)
                                                    : ((y == 1 || y == 18) && cx >= 1 && cx <= 18);
            img.SetPixel(x, y, ring ? frame : kLineKindMask);
        }
    return img;
}

// The cursor pane is as wide as the widest position it shows.
constexpr const char* kCursorPaneWidth = "-1000000.0000,-1000000.0000";
}  // namespace

CMainFrame::CMainFrame(std::string programFolder, int language, bool systemIsPolish)
    : ProgramFolder(std::move(programFolder)),
      startLanguage_(language),
      systemIsPolish_(systemIsPolish),
      log_(ProgramFolder) {
    SetFrameMenu(&FrameMenu(language), &FrameAccelerators(language));
    AddToolbarStrings(strings_, language);
    // The status prompts of the settings commands that have one; a Polish start shows the
    // Polish prompt under the Polish id.
    const bool polish = language == 1;
    const struct {
        res::CommandIds ids;
        const char *en, *pl;
    } prompts[] = {
        {cmd::FefcoSettings, "Change FEFCO default allowances", "Zmień domyślne naddatki FEFCO"},
        {cmd::CncSettings, "Change export to CNC format settings",
         "Zmień ustawienia eksportu do formatu CNC"},
        {cmd::ColorSettings, "Change colors of lines", "Zmień kolory linii"},
    };
    for (const auto& p : prompts) {
        strings_.entries.emplace(p.ids.pl, polish ? p.pl : p.en);
        strings_.entries.emplace(p.ids.en, p.en);
    }
    // The print and project card commands: prompt and tooltip (the toolbar gives the buttons
    // only their item text).
    const struct {
        res::CommandIds ids;
        const char *en, *pl;
    } printTexts[] = {
        {printcmd::FilePrint, "Print active document [Ctrl+P]\nPrint... [Ctrl+P]",
         "Drukuj aktywny dokument [Ctrl+P]\nDrukuj... [Ctrl+P]"},
        {printcmd::FilePrintPreview, "Show print preview\nPrint Preview",
         "Wyświetl podgląd wydruku dokumentu\nPodgląd wydruku"},
        {printcmd::FilePrintTrueScale,
         "Print active document 1:1 scale [Ctrl+Shift+P]\nPrint 1:1 scale... [Ctrl+Shift+P]",
         "Drukuj aktywny dokument w skali 1:1 [Ctrl+Shift+P]\nDrukuj w skali 1:1... "
         "[Ctrl+Shift+P]"},
        {cmd::FileExportModel,
         "Export the folded box of the current layer as a 3-D model (.glb, .stl)\n3-D model",
         "Eksportuj złożone pudełko z aktualnej warstwy jako model 3D (.glb, .stl)\nModel 3D"},
        {cardcmd::ExportProjectCard,
         "Export active document + information table to other format (current layer only)",
         "Eksportuj aktywny dokument + tabelkę z informacjami do innego formatu (tylko aktualna "
         "warstwa)"},
    };
    for (const auto& p : printTexts) {
        strings_.entries[p.ids.pl] = polish ? p.pl : p.en;
        strings_.entries[p.ids.en] = p.en;
    }
    SetStrings(&strings_);
    StatusBar().SetIdleText(StatusIdleText(language));
    BindCommands();
    ExportSettingsDlg.SetScreenColors(&AppSettings.ScreenColors);
}

CMainFrame::~CMainFrame() {
    if (&doc::CurrentLineKindColours() == &lineKindColours_) doc::SetLineKindColourSource(nullptr);
}

bool CMainFrame::OnCreate() {
    // Folders and defaults.
    const DatabaseFolders defaults = DefaultDatabaseFolders(ProgramFolder);
    DatabaseFolder = defaults.DatabaseFolder;
    ImportBitmapsFolder = defaults.ImportBitmapsFolder;
    AppSettings = DefaultSettings(systemIsPolish_, FactorySettings);

    // Writes that a kill cut short left their temporary files beside the program's own files.
    platform::io::RemoveLeftoverTemporaryFiles(ProgramFolder);
    log_.Begin("1.Read settings\r\n");
    LoadSettingsAtStartup(ProgramFolder, AppSettings, FactorySettings, systemIsPolish_, warnings_,
                          startLanguage_);
    // Without a file of its own, the PDF die starts with its defaults in the program's language.
    AppSettings.PdfDie = exporting::PdfDieSettings::For(AppSettings.Language);
    ReadPdfDieSettingsFile(ProgramFolder, AppSettings.PdfDie, &warnings_);
    SyncLineKindColours();
    doc::SetLineKindColourSource(&lineKindColours_);
    // The die check of a drawing bounds a blank as the catalogue says its style's knives do.
    die::SetOutlineKindSource(&models::standard::OutlineKindOf);

    log_.Append("2.Read settingsCalculations\r\n");
    DatabaseFolders folders = defaults;
    LoadDbPathAtStartup(ProgramFolder, folders, AppSettings.DieCuttingPrice, warnings_);
    FallBackFromMissingDatabaseFolder(ProgramFolder, folders, warnings_);
    DatabaseFolder = folders.DatabaseFolder;
    ImportBitmapsFolder = folders.ImportBitmapsFolder;
    platform::io::RemoveLeftoverTemporaryFiles(DatabaseFolder);
    // A price-list restore that was cut short is finished or rolled back before any list is read;
    // what its journal alone could not decide is told with the other warnings.
    const costing::RestoreSettlement restore = costing::FinishPriceListRestore(DatabaseFolder);
    using Outcome = costing::RestoreSettlement::Outcome;
    if (restore.outcome != Outcome::Settled)
        warnings_.push_back(
            {restore.outcome == Outcome::Finished     ? SettingsWarning::Kind::RestoreFinished
             : restore.outcome == Outcome::RolledBack ? SettingsWarning::Kind::RestoreRolledBack
                                                      : SettingsWarning::Kind::RestoreLeft,
             restore.file, "", restore.reason});
    for (const auto& aside : restore.setAside)
        warnings_.push_back({SettingsWarning::Kind::RestoreSetAside, aside.from, aside.to});
    for (const std::string& blocked : restore.blocked)
        warnings_.push_back({SettingsWarning::Kind::RestoreBlocked, blocked});
    log_.Append("3.settingsCalc saved\r\n");

    log_.Append("4.Choose language\r\n");
    const int language = AppSettings.Language;
    if (language == 0 || language == 1) {
        HelpFile = ProgramFolder + HelpFileFor(language);
        log_.Append(LanguageLogLine(language));
        DefaultSymbolsFile = DefaultSymbolsFileFor(language);
    }
    Texts = MakeFrameTexts(language);
    log_.Append("6.mainfrm_txt read\r\n");

    log_.Append("9.\r\n");
    ExportFolder = ReadExportFolder(ProgramFolder);
    // Something that cannot be read where the start reads the folder files, the exchange rates
    // and the profile is named; the defaults stand.
    {
        std::vector<std::string> read = {ProgramFolder + kExportFolderFileName,
                                         ProgramFolder + kSaveFolderFileName,
                                         DatabaseFolder + costing::kRatesFile};
        const std::string profile = platform::ui::CurrentHost().Profile().FilePath();
        if (!profile.empty()) read.push_back(platform::io::FromNativePath(profile));
        for (const std::string& path : read) {
            const platform::io::ReadProblem why = platform::io::WhyUnreadable(path);
            if (why != platform::io::ReadProblem::None && why != platform::io::ReadProblem::Missing)
                warnings_.push_back({SettingsWarning::Kind::Unreadable, path, "", why});
        }
    }

    log_.Append("10.Read fontTable\r\n");
    if (!LoadLaserFont(ProgramFolder, Font, &warnings_).opened)
        ShowMissingFontMessage(Texts.TextNoFile, Texts.TextFileNotExist, ProgramFolder);

    // The window itself exists already: the host made it before this handler ran.
    log_.Append("11.\r\n");

    log_.Append("12.\r\n");
    if (!CreateBar(bar::Main)) return false;
    {
        const int i = MainToolBar->CommandToIndex(kLayerProperties) - 1;
        MainToolBar->EmbedCombo(i, kLayerComboId, kLayerComboWidth, kLayerComboListHeight);
    }

    log_.Append("13.\r\n");
    {
        std::vector<std::string> names(Texts.TextLayerNames.begin(), Texts.TextLayerNames.end());
        MainToolBar->SetComboItems(kLayerComboId, std::move(names));
        for (int p = 0; p < kLayerCount; ++p) {
            const int code = kLayerOrder[static_cast<std::size_t>(p)];
            LayerAtPosition[static_cast<std::size_t>(p)] = code;
            PositionOfLayer[static_cast<std::size_t>(code)] = p;
        }
    }

    log_.Append("14.\r\n");
    MainToolBar->SetComboSelection(kLayerComboId, 0);
    if (!CreateBar(bar::Measurement) || !CreateBar(bar::Snapping)) return false;
    // The buttons carry their Polish ids until step 18.
    ApplyCheckGroup(*FindToolbar(bar::Snapping), kSnappingGroup, 1);

    log_.Append("15.\r\n");
    for (int id : {bar::DrawingTools, bar::TrimExtend, bar::Transformation, bar::Dimensioning,
                   bar::LineKinds})
        if (!CreateBar(id)) return false;
    ApplyCheckGroup(*FindToolbar(bar::LineKinds), kLineKindGroup, 1);
    if (!CreateBar(bar::Selection) || !CreateBar(bar::DieCut)) return false;

    log_.Append("16.\r\n");
    if (!CreateBar(bar::Boxmaker)) return false;
    UpdateLineKindSwatches();

    log_.Append("17.\r\n");
    {
        platform::svc::SystemInfo& system = ui::CurrentHost().System();
        StatusBar().SetPanes({
            ui::StatusPane{0, {}, {}},
            ui::StatusPane{kCursorPane, {}, kCursorPaneWidth},
            ui::StatusPane::Indicator(ui::kIndicatorCaps),
            ui::StatusPane::Indicator(ui::kIndicatorNum),
            ui::StatusPane::Indicator(ui::kIndicatorScroll),
        });
        const int res1 = 1, statErr = system.LastError();
        const int res2 = StatusBar().PaneCount() == 5 ? 1 : 0, statErr2 = system.LastError();
        log_.Append(platform::text::Format("res: %d, res2: %d, statErr: %d, statErr2: %d\r\n", res1,
                                           res2, statErr, statErr2));
    }

    log_.Append("18.\r\n");
    for (ui::ToolbarModel* bar : Toolbars()) {
        const ToolbarDef& def = FrameToolbar(bar->ResourceId());
        ApplyLanguageIds(*bar, def, language);
        bar->SetCaption(Texts.TextToolbarCaptions[static_cast<std::size_t>(def.captionIndex)]);
    }
    log_.Append("19.\r\n");

    log_.Append("20.\r\n");
    std::map<ui::DockSide, int> rows;
    for (int id : {bar::Main, bar::Measurement, bar::Snapping, bar::DrawingTools, bar::TrimExtend,
                   bar::Transformation, bar::Dimensioning, bar::LineKinds})
        DockBar(id, rows);
    log_.Append("21.\r\n");
    for (int id : {bar::Selection, bar::DieCut, bar::Boxmaker}) DockBar(id, rows);

    log_.Append("32.\r\n");
    // Before the symbol tables make their user file in it: an empty folder is seen as such.
    if (DatabaseFolderUnusable(DatabaseFolder)) {
        std::string text = Texts.TextDbFolderUnreadable;
        if (const std::size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, platform::io::ToNativePath(DatabaseFolder));
        ui::MessageBox(nullptr, text, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    }
    LoadSymbolTables(DatabaseFolder, DefaultSymbolsFile, Symbols, Texts.TextDbFolderMissing,
                     &warnings_);

    SaveBarState(kDefaultLayoutEntry);
    if (LoadBarState(kUserLayoutEntry)) ReloadToolBars();

    FindReadProblems(warnings_);
    ShowSettingsWarnings(warnings_, language);
    return true;
}

bool CMainFrame::CreateBar(int resourceId) {
    const ToolbarDef& def = FrameToolbar(resourceId);
    ui::ToolbarModel& bar = AddToolbar(def.resource);
    for (std::size_t i = 0; i < kToolbarTableOrder.size(); ++i)
        if (kToolbarTableOrder[i] == resourceId) ToolBars[i] = &bar;
    if (resourceId == bar::Main) MainToolBar = &bar;
    return true;
}

void CMainFrame::DockBar(int resourceId, std::map<ui::DockSide, int>& rows) {
    // Each bar starts a row of its own on its side, in docking order.
    const ui::DockSide side = FrameToolbar(resourceId).side;
    FindToolbar(resourceId)->Dock(side, rows[side]++);
}

void CMainFrame::ReloadToolBars() {
    for (ui::ToolbarModel* bar : Toolbars()) {
        const ToolbarDef& def = FrameToolbar(bar->ResourceId());
        bar->Reload(def.resource);
        if (bar == MainToolBar) {
            const int i = bar->CommandToIndex(kLayerProperties) - 1;
            bar->EmbedCombo(i, kLayerComboId, kLayerComboWidth, kLayerComboListHeight);
        }
        // The ids, the groups and their checks are given back, so a restored layout behaves
        // as the start left it.
        ApplyLanguageIds(*bar, def, Language());
    }
    ApplyCheckGroup(*FindToolbar(bar::Snapping), kSnappingGroup, Language());
    ApplyCheckGroup(*FindToolbar(bar::LineKinds), kLineKindGroup, Language());
    RebuildLineKindImageLists();
    NotifyChanged();
}

void CMainFrame::RestoreBarLayout(const std::string& profileName) {
    LoadBarState(profileName);
    ReloadToolBars();
}

void CMainFrame::UpdateLineKindSwatches() {
    if (LineKindBitmap.IsEmpty()) LineKindBitmap = LineKindCells();
    for (int i = 0; i < kColorCount; ++i)
        DrawLineKindSwatch(i, AppSettings.ScreenColors[static_cast<std::size_t>(i)]);
    RebuildLineKindImageLists();
}

void CMainFrame::DrawLineKindSwatch(int index, platform::Color color) {
    // The mask colour would make the swatch vanish.
    if (color == kLineKindMask) color = platform::Rgb(0xC1, 0xC1, 0xC1);
    const int x0 = kLineKindCell * index;
    for (int k = 0; k < kLineKindCell; ++k) {
        LineKindBitmap.SetPixel(x0 + k, 0, kLineKindMask);
        LineKindBitmap.SetPixel(x0 + k, kLineKindCell - 1, kLineKindMask);
        LineKindBitmap.SetPixel(x0, k, kLineKindMask);
        LineKindBitmap.SetPixel(x0 + kLineKindCell - 1, k, kLineKindMask);
    }
    for (int y = 2; y <= 17; ++y)
        for (int x = x0 + 2; x <= x0 + 17; ++x) LineKindBitmap.SetPixel(x, y, color);
}

void CMainFrame::RebuildLineKindImageLists() {
    ui::ToolbarModel* kinds = FindToolbar(bar::LineKinds);
    if (!kinds || LineKindBitmap.IsEmpty()) return;
    auto make = [this] {
        return std::make_shared<platform::gfx::ImageList>(LineKindBitmap, kLineKindCell,
                                                          kLineKindMask);
    };
    kinds->images = make();
    kinds->hotImages = make();
    kinds->disabledImages = make();
    // The host reads the images at its next look; telling it now, in the middle of the start,
    // would show the bars before they are docked.
    kinds->ImagesChanged();
}

void CMainFrame::SelectLayerInCombo(int layerCode) {
    if (layerCode < 0 || layerCode >= kLayerCount || !MainToolBar) return;
    MainToolBar->SetComboSelection(kLayerComboId,
                                   PositionOfLayer[static_cast<std::size_t>(layerCode)]);
    NotifyChanged();
}

void CMainFrame::OnSelchangeLayerCombo(int position) {
    if (position < 0 || position >= kLayerCount) return;
    // Without a drawing there is no view to take the layer.
    if (!ActiveView()) return;
    const int code = LayerAtPosition[static_cast<std::size_t>(position)];
    if (layerHandler_) layerHandler_(code);
    SelectLayerInCombo(code);
}

void CMainFrame::OnMainSettings() {
    std::function<void(const ViewDisplaySettings&)> toView;
    if (ActiveView() && viewSettingsHandler_) toView = viewSettingsHandler_;
    RunMainSettings(SettingsDlg, AppSettings, ProgramFolder, toView);
}

void CMainFrame::OnDatabaseSettings() {
    DatabaseFolders folders{DatabaseFolder, ImportBitmapsFolder};
    if (RunDatabaseSettings(DatabaseSettingsDlg, AppSettings.Language, folders, ProgramFolder) !=
        ui::kOk)
        return;
    DatabaseFolder = folders.DatabaseFolder;
    ImportBitmapsFolder = folders.ImportBitmapsFolder;
    // The application keeps copies of its own.
    if (auto* app = dynamic_cast<CVeltranoApp*>(ui::App::Instance())) {
        app->DatabaseFolder = DatabaseFolder;
        app->ImportBitmapsFolder = ImportBitmapsFolder;
    }
}

void CMainFrame::OnFefcoSettings() {
    RunFefcoSettings(FefcoSettingsDlg, AppSettings, FactorySettings, ProgramFolder);
}

void CMainFrame::OnEcmaSettings() {
    RunEcmaSettings(EcmaSettingsDlg, AppSettings, FactorySettings, ProgramFolder);
}

void CMainFrame::OnCncSettings() {
    RunCncSettings(ExportSettingsDlg, AppSettings, ProgramFolder);
}

void CMainFrame::OnColorSettings() {
    if (RunColorSettings(ColorSettingsDlg, AppSettings, FactorySettings, ProgramFolder) != ui::kOk)
        return;
    SyncLineKindColours();
    UpdateLineKindSwatches();
    NotifyChanged();
    if (ActiveView() && viewBackgroundHandler_) viewBackgroundHandler_(AppSettings.BackgroundColor);
}

void CMainFrame::OnBoardGrades() {
    RunBoardGrades(BoardGradesDlg, AppSettings.Language, DatabaseFolder);
}

void CMainFrame::OnBoxStrength() {
    auto* d = dynamic_cast<doc::CVeltranoDoc*>(ActiveDocument());
    if (!d) return;
    const strength::DrawnBox box{d->m_strModelName, d->m_nBoardKind, d->m_strFlute, d->m_dLength,
                                 d->m_dWidth};
    RunBoxStrength(BoxStrengthDlg, AppSettings.Language, box, DatabaseFolder);
}

void CMainFrame::SyncLineKindColours() {
    lineKindColours_.screen = AppSettings.ScreenColors;
    lineKindColours_.print = AppSettings.PrintColors;
    lineKindColours_.exportTable = AppSettings.ExportColors;
}

void CMainFrame::OnHelp() {
    // A missing manual shows nothing.
    if (HelpFile.empty() || !platform::io::FileExists(HelpFile)) return;
    ui::CurrentHost().Shell().Open(platform::io::ToNativePath(HelpFile));
}

void CMainFrame::BindCommands() {
    On(cmd::MainSettings, [this] { OnMainSettings(); });
    const auto enabled = [](ui::CmdUI& ui) { ui.Enable(); };
    On(
        cmd::DatabaseSettings, [this] { OnDatabaseSettings(); }, enabled);
    On(
        cmd::FefcoSettings, [this] { OnFefcoSettings(); }, enabled);
    On(
        cmd::EcmaSettings, [this] { OnEcmaSettings(); }, enabled);
    On(cmd::CncSettings, [this] { OnCncSettings(); });
    On(
        cmd::FileImport, [this] { RunImportCommand(*this); }, enabled);
    On(cmd::ColorSettings, [this] { OnColorSettings(); });
    On(
        cmd::BoardGrades, [this] { OnBoardGrades(); }, enabled);
    On(
        cmd::BoxStrength, [this] { OnBoxStrength(); },
        [this](ui::CmdUI& ui) { ui.Enable(ActiveDocument() != nullptr); });
    On(cmd::Help, [this] { OnHelp(); });
    // The English item toggles the bar and shows its check mark as the Polish one (the base
    // frame's) does.
    On(
        cmd::ViewStatusBar.en,
        [this] {
            StatusBar().SetVisible(!StatusBar().Visible());
            NotifyChanged();
        },
        [this](ui::CmdUI& ui) { ui.SetCheck(StatusBar().Visible()); });
    // View > 3-D from either window of a drawing: the drawing's or the 3-D one itself.
    On(
        view3dcmd::View3D,
        [this] {
            // The drawing's commands work from the 3-D window too (CFoldFrame).
            if (auto* d = dynamic_cast<doc::CVeltranoDoc*>(ActiveDocument()))
                view3d::ToggleFoldWindow(*d, Language());
        },
        [this](ui::CmdUI& ui) {
            const auto* d = dynamic_cast<const doc::CVeltranoDoc*>(ActiveDocument());
            ui.Enable(d != nullptr);
            ui.SetCheck(d && view3d::FoldWindowOf(*d));
        });
    OnToolbarCombo(kLayerComboId, [this](int index) { OnSelchangeLayerCombo(index); });
}

}  // namespace veltrano
