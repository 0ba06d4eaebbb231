#pragma once
#include <array>
#include <string>

#include "app/Settings.h"
#include "app/SettingsDialogTexts.h"
#include "platform/core/Geometry.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace cncdlg {
inline constexpr int kTemplateId = 1005;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kHeaderLabel = 1713, kHeader = 1714, kExportLabel = 1695;
inline constexpr int kToolHead = 1696, kSpeedHead = 1710, kDepthHead = 1697, kFeedHead = 1698,
                     kPlungeHead = 1699;
inline constexpr int kRapidLabel = 1700, kRapidDepth = 1648, kRapidFeed = 1649;
// The seven tool rows: graver, crease, cut-crease, perforation, score, knives, plywood.
inline constexpr std::array<int, kCncToolCount> kRowLabels = {1701, 1702, 1703, 1704,
                                                              1705, 1706, 1707};
inline constexpr std::array<int, kCncToolCount> kTools = {1644, 1650, 1654, 1658, 1662, 1666, 1670};
inline constexpr std::array<int, kCncToolCount> kSpeeds = {1678, 1679, 1680, 1681,
                                                           1682, 1683, 1684};
inline constexpr std::array<int, kCncToolCount> kDepths = {1645, 1651, 1655, 1659,
                                                           1663, 1667, 1671};
inline constexpr std::array<int, kCncToolCount> kFeeds = {1646, 1652, 1656, 1660, 1664, 1668, 1672};
inline constexpr std::array<int, kCncToolCount> kPlunges = {1647, 1653, 1657, 1661,
                                                            1665, 1669, 1673};
inline constexpr int kHomeLabel = 1708;
inline constexpr std::array<int, 3> kHome = {1674, 1675, 1676};
inline constexpr int kZeroCornerLabel = 1709, kZeroCorner = 1694, kReset = 1398;
// The line-kind swatch of tool row i, in client pixels; the knives row splits it in two.
inline constexpr platform::IRect SwatchOfRow(int i) {
    return {126, 225 + 24 * i, 189, 247 + 24 * i};
}
}  // namespace cncdlg

const platform::res::DialogTemplate& ExportSettingsDialogTemplate();

// The settings of the G-code writer: the file header, the rapid height, a tool record for each
// of the seven cutting kinds, the home position and the zero corner. A long-lived member of
// the frame.
class CExportSettingsDlg : public platform::ui::Dialog {
  public:
    CExportSettingsDlg();

    // The opening command's copies, the depths and home coordinates with their texts.
    void LoadFrom(const AppSettings& settings);
    // OK's copy back: the values behind the texts; the tool numbers are not touched.
    void StoreInto(AppSettings& settings) const;
    // The screen colours the swatches show at every paint (the frame's; null paints none).
    void SetScreenColors(const ColorTable* colors) { m_screenColors = colors; }

    std::string m_headerText;
    std::string m_rapidDepthText;
    std::array<std::string, kCncToolCount> m_toolNames, m_depthTexts;
    std::array<std::string, 3> m_homeTexts;
    double m_rapidDepth = 0.0;
    unsigned m_rapidFeed = 0;
    std::array<unsigned, kCncToolCount> m_speeds{}, m_feeds{}, m_plunges{};
    std::array<double, kCncToolCount> m_depths{};
    std::array<double, 3> m_home{};
    int m_zeroCorner = 0;
    std::array<std::string, 17> m_labels;
    int m_language = 0;  // 0 English, 1 Polish
    SettingsDialogTexts m_texts;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    void OnKillFocusDepth(std::string& text, double& value);
    void OnKillFocusHome(int index);
    void OnResetCncSettings();

    const ColorTable* m_screenColors = nullptr;
};

// Settings > CNC settings: on OK every value goes back into the settings and "SettingsV5.db"
// is written. Returns the dialog's result.
int RunCncSettings(CExportSettingsDlg& dialog, AppSettings& settings,
                   const std::string& programFolder);

}  // namespace veltrano
