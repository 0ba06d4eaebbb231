#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "app/BoardGradesDlg.h"
#include "app/BoxStrengthDlg.h"
#include "app/ColorSettingsDlg.h"
#include "app/DatabaseSettingsDlg.h"
#include "app/EcmaSettingsDlg.h"
#include "app/EntityClipboard.h"
#include "app/ExportSettingsDlg.h"
#include "app/FefcoSettingsDlg.h"
#include "app/FrameTexts.h"
#include "app/LaserFont.h"
#include "app/Settings.h"
#include "app/SettingsDlg.h"
#include "app/SettingsWarnings.h"
#include "app/StartupLog.h"
#include "app/SymbolTables.h"
#include "doc/Colours.h"
#include "platform/gfx/Image.h"
#include "platform/res/Resources.h"
#include "platform/ui/MainFrame.h"

namespace veltrano {

inline constexpr platform::res::CommandId kCursorPane = 61446;
inline constexpr int kLayerTableSize = 1024;
// The layer code at each position of the layer selector.
inline constexpr std::array<int, kLayerCount> kLayerOrder = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5};
// Bar layouts in the profile: the arrangement of every start and the user's own.
inline constexpr const char* kDefaultLayoutEntry = "norvane_defaultlayout";
inline constexpr const char* kUserLayoutEntry = "norvane_layout";

// The main window. Its creation is the program's start-up: folders and defaults, the settings
// and folder files, the language, the texts, the export folder, the font, eleven toolbars with
// the layer selector, the status bar, docking, the symbol tables and the bar layout, most
// steps noted in "Log1.txt".
class CMainFrame : public platform::ui::MainFrame {
  public:
    // programFolder: Windows form with its trailing backslash. language: the start's choice
    // (0 English, 1 Polish), which picks the menus and accelerators.
    CMainFrame(std::string programFolder, int language, bool systemIsPolish);
    ~CMainFrame() override;

    // Shows the list position of the layer code; codes without a position leave it unchanged.
    void SelectLayerInCombo(int layerCode);
    // Loads every bar from its resource again, then gives back the language's ids, the two
    // check groups and their first checked buttons.
    void ReloadToolBars();
    // Loads the bar layout saved under the profile name (nothing moves when it was never
    // saved), then reloads the bars.
    void RestoreBarLayout(const std::string& profileName);
    // The twelve line-kind swatches from the screen colours, and the bar's images again.
    void UpdateLineKindSwatches();
    void DrawLineKindSwatch(int index, platform::Color color);
    void RebuildLineKindImageLists();
    // Called with the layer code chosen in the selector, when a view should take it.
    void SetLayerHandler(std::function<void(int layerCode)> handler) {
        layerHandler_ = std::move(handler);
    }
    // Called after Main settings' OK with the values the active view takes, when a view
    // should take them.
    void SetViewSettingsHandler(std::function<void(const ViewDisplaySettings&)> handler) {
        viewSettingsHandler_ = std::move(handler);
    }

    // Called after Color settings' OK with the new background, when a view should take it.
    void SetViewBackgroundHandler(std::function<void(platform::Color)> handler) {
        viewBackgroundHandler_ = std::move(handler);
    }

    // The frame's Language (0 English, 1 Polish) as its settings hold it.
    int Language() const { return AppSettings.Language; }
    const StartupLog& Log() const { return log_; }
    const SettingsWarnings& Warnings() const { return warnings_; }

    std::string ProgramFolder;
    std::string HelpFile;
    std::string ExportFolder;
    std::string DefaultSymbolsFile;
    std::string DatabaseFolder;
    std::string ImportBitmapsFolder;
    veltrano::AppSettings AppSettings;
    veltrano::FactorySettings FactorySettings;
    FrameTexts Texts;
    veltrano::EntityClipboard EntityClipboard;
    GlyphTable Font;
    GlyphTableStrokes FontStrokes{Font};  // the font as the PDF die draws its texts
    SymbolTables Symbols;
    std::array<int, kLayerTableSize> LayerAtPosition{};
    std::array<int, kLayerTableSize> PositionOfLayer{};
    // In the order MainToolBar, 243, 262, 407, 439, 459, 462, 632, 250, 253, 689.
    std::array<platform::ui::ToolbarModel*, kToolbarCount> ToolBars{};
    platform::ui::ToolbarModel* MainToolBar = nullptr;
    // The line-kind bar's bitmap: twelve 20 x 20 cells, the swatches drawn into it.
    platform::gfx::Image LineKindBitmap;
    CSettingsDlg SettingsDlg;
    CDatabaseSettingsDlg DatabaseSettingsDlg;
    CFefcoSettingsDlg FefcoSettingsDlg;
    CEcmaSettingsDlg EcmaSettingsDlg;
    CExportSettingsDlg ExportSettingsDlg;
    CColorSettingsDlg ColorSettingsDlg;
    CBoardGradesDlg BoardGradesDlg;
    CBoxStrengthDlg BoxStrengthDlg;

  protected:
    bool OnCreate() override;

  private:
    bool CreateBar(int resourceId);
    void DockBar(int resourceId, std::map<platform::ui::DockSide, int>& rows);
    void OnSelchangeLayerCombo(int position);
    void OnMainSettings();
    void OnDatabaseSettings();
    void OnFefcoSettings();
    void OnEcmaSettings();
    void OnCncSettings();
    void OnColorSettings();
    void OnBoardGrades();
    // Project > Box compression (BCT) on the active drawing.
    void OnBoxStrength();
    // The drawings' colour lookups read the frame's colour tables from here.
    void SyncLineKindColours();
    void OnHelp();
    void BindCommands();

    int startLanguage_;
    bool systemIsPolish_;
    StartupLog log_;
    SettingsWarnings warnings_;
    platform::res::StringTable strings_;
    std::function<void(int)> layerHandler_;
    std::function<void(const ViewDisplaySettings&)> viewSettingsHandler_;
    std::function<void(platform::Color)> viewBackgroundHandler_;
    doc::LineKindColourTables lineKindColours_ = doc::LineKindColourTables::Defaults();
};

}  // namespace veltrano
