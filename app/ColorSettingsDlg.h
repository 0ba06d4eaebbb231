#pragma once
#include <array>
#include <string>

#include "app/Settings.h"
#include "app/SettingsDialogTexts.h"
#include "platform/core/Geometry.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace colordlg {
inline constexpr int kTemplateId = 1136;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kExportGroup = 1350, kPrintGroup = 1352, kScreenGroup = 1726;
inline constexpr int kReset = 1741;
// Row labels by table entry (knife, balancing knife, crease, perforation, cut-crease, score,
// graver, plywood, dimension lines, description lines 1 to 3), then the background's.
inline constexpr std::array<int, kColorCount + 1> kLabels = {
    1727, 1734, 1728, 1730, 1729, 1731, 1733, 1732, 1735, 1736, 1737, 1738, 1739};
inline constexpr int kFirstScreenButton = 1395, kBackgroundButton = 1431;
inline constexpr int kFirstPrintButton = 1407, kFirstExportButton = 1419;
}  // namespace colordlg

const platform::res::DialogTemplate& ColorSettingsDialogTemplate();

// The screen, print and export colour of every line kind and the background, each changed with
// the system colour chooser, with a reset to the factory colours. A long-lived member of the
// frame; the swatches beside the buttons follow the dialog's scale.
class CColorSettingsDlg : public platform::ui::Dialog {
  public:
    CColorSettingsDlg();

    // Column 0 screen (row 12 the background), 1 print, 2 export; the swatch's rectangle in
    // client pixels at the dialog's present size.
    platform::IRect SwatchRect(int column, int row) const;

    ColorTable m_screenColors{};
    platform::Color m_backgroundColor = 0;
    ColorTable m_printColors{};
    ColorTable m_exportColors{};
    std::array<std::string, kColorCount + 1> m_labels;
    int m_language = 0;  // 0 English, 1 Polish
    SettingsDialogTexts m_texts;
    // The reset's source.
    FactorySettings m_factory;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    void OnChangeColor(platform::Color& color);
    void OnDefaultColors();
    void PaintSwatches(platform::gfx::Canvas& canvas);
};

// Settings > Color settings: on OK all 37 colours are stored and "SettingsV5.db" written.
// Returns the dialog's result; the caller then redraws the toolbar swatches and gives the
// background to the active view.
int RunColorSettings(CColorSettingsDlg& dialog, AppSettings& settings,
                     const FactorySettings& factory, const std::string& programFolder);

}  // namespace veltrano
