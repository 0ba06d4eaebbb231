#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "app/PdfDieSettingsDlg.h"
#include "app/Settings.h"
#include "app/SettingsDialogTexts.h"
#include "platform/core/Color.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

// Control ids of the main settings dialog.
namespace settingsdlg {
inline constexpr int kTemplateId = 467;
inline constexpr int kLanguageLabel = 1300, kLanguageName = 1232, kEnglish = 1234, kPolish = 1235;
inline constexpr int kBackgroundLabel = 1267, kChangeBackground = 1236;
inline constexpr int kGrid = 1398, kBridges = 1399;
inline constexpr int kKnifeLabel = 1268, kKnifePrice = 1231;
inline constexpr int kCompensationLabel = 1271, kCompensationPrice = 1237;
inline constexpr int kPaperLabel = 1269, kPaperPrice = 1233;
inline constexpr int kDieCuttingLabel = 1540, kDieCuttingPrice = 1541;
inline constexpr int kPriceDecimalsLabel = 1274, kPriceDecimals = 1238;
inline constexpr int kExportGroup = 1350, kSaveDimensions = 1390;
inline constexpr int kExplodeBlocks = 1396, kBlocksAsBlocks = 1397;
inline constexpr int kDxfAutoCad = 1391, kDxfCorel = 1392;
inline constexpr int kHpglLabel = 1273, kHpglUnit = 1643;
inline constexpr int kSvgLabel = 1272, kSvgUnit = 1693;
inline constexpr int kPdfDie = 1353;  // opens the PDF die settings
inline constexpr int kPrintGroup = 1352, kDimensionFontLabel = 1270, kDimensionFontSize = 1642;
inline constexpr int kDimensionDecimalsLabel = 1275, kDimensionDecimals = 1677;
inline constexpr int kCardGroup = 1351, kFooterLabel = 1393, kFooter = 1394, kLogoHint = 1395;
inline constexpr int kOk = 1, kCancel = 2;
// The flag bitmaps of the language buttons.
inline constexpr int kEnglishFlagImage = 469, kPolishFlagImage = 468;
// The background swatch, in client pixels.
inline constexpr platform::IRect kSwatch{275, 96, 275 + 112, 96 + 41};
}  // namespace settingsdlg

// The template of the main settings dialog, laid out in dialog units.
const platform::res::DialogTemplate& SettingsDialogTemplate();

// The main settings dialog: language, background, grid and bridges, prices, export options,
// dimension texts and the card footer. A long-lived member of the frame; the opening command
// copies the settings in and, on OK, out again.
class CSettingsDlg : public platform::ui::Dialog {
  public:
    CSettingsDlg();

    // Digits, '.' and ',' count; the last '.' or ',' is the decimal point; no digits, or a
    // number beyond a double, is 0.
    static double ParseNumber(std::string_view text);

    // Copies the settings into the dialog (the opening steps before the modal run).
    void LoadFrom(const AppSettings& settings);
    // Copies the dialog's values into the settings (after OK).
    void StoreInto(AppSettings& settings) const;

    int m_language = 0;  // the dialog language: 0 English, 1 Polish
    platform::Color m_backgroundColor = 0;
    int m_showGrid = 0;
    int m_showBridges = 0;
    std::string m_languageName;
    std::string m_knifePriceText, m_compensationPriceText, m_paperPriceText, m_dieCuttingPriceText;
    float m_knifePrice = 0, m_compensationPrice = 0, m_paperPrice = 0, m_dieCuttingPrice = 0;
    int m_priceDecimals = 2;
    int m_saveDimensions = 0;
    int m_blockMode = -1;  // 0 explode blocks, 1 blocks as blocks
    int m_dxfTarget = -1;  // 0 AutoCAD, 1 Corel
    double m_hpglUnit = 0.025;
    std::string m_hpglText = "0.025";
    int m_svgUnit = 0;
    unsigned m_dimensionFontSize = 0;
    int m_dimensionDecimals = 2;
    std::string m_footerText;
    exporting::PdfDieSettings m_pdfDie;
    // Labels shown through bound strings.
    std::string m_languageLabel, m_backgroundLabel, m_knifeLabel, m_compensationLabel, m_paperLabel,
        m_dieCuttingLabel, m_priceDecimalsLabel, m_hpglLabel, m_svgLabel, m_dimensionFontLabel,
        m_dimensionDecimalsLabel, m_footerLabel, m_logoHint;
    SettingsDialogTexts m_texts;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    void Relabel();
    void Refresh();
    void OnEnglish();
    void OnPolish();
    void OnChangeBackgroundColor();
    void OnKillFocusPrice(std::string& text, float& value);
    void OnKillFocusPriceDecimals();
    void OnKillFocusHpglUnit();
    void OnKillFocusDimensionDecimals();
    void OnPdfDie();

    CPdfDieSettingsDlg m_pdfDieDialog;
};

// What the active view takes over after OK.
struct ViewDisplaySettings {
    platform::Color BackgroundColor = 0;
    int Language = 0;
    bool ShowGrid = false;
    bool ShowBridges = false;
    int PriceDecimals = 2;
    bool DxfSaveDimensions = false;
    bool DxfBlocksAsBlocks = false;
    bool DxfTarget = false;
    double HpglUnit = 0.025;
    int SvgUnit = 0;
    int DimensionDecimals = 2;
};

// Writes "SettingsV5.db" after a settings dialog's OK; a failed write is reported in the
// settings' language and the values stay for the run. False when it failed.
bool SaveSettings(const std::string& programFolder, const AppSettings& settings);

// Shows a settings dialog already filled; on OK stores its values into the settings and saves
// them. The dialog's result.
template <class SettingsDialog>
int ShowAndSaveSettings(SettingsDialog& dialog, AppSettings& settings,
                        const std::string& programFolder) {
    const int result = dialog.DoModal();
    if (result != platform::ui::kOk) return result;
    dialog.StoreInto(settings);
    SaveSettings(programFolder, settings);
    return result;
}

// Settings > Main settings: fills the dialog, shows it, and on OK stores the values, writes
// "SettingsV5.db" (a failed write is reported and the values stay) and hands the display
// values to the active view when there is one; PDF die settings changed in it are written to
// "SettingsPdfDie.db". Returns the dialog's result.
int RunMainSettings(CSettingsDlg& dialog, AppSettings& settings, const std::string& programFolder,
                    const std::function<void(const ViewDisplaySettings&)>& activeView = {});

}  // namespace veltrano
