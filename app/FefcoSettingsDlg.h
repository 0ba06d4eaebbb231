#pragma once
#include <array>
#include <string>
#include <string_view>

#include "app/Settings.h"
#include "app/SettingsDialogTexts.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace fefcodlg {
inline constexpr int kTemplateId = 563;
// The ten values of a flute, in the columns of the dialog.
enum Column { GF, PA2, PA3, PA4, PA5, HA, FA, SC, THK, OT };
inline constexpr int kColumns = 10;
// Field ids by flute (rows F, E, B, C, EB, BC) and column.
inline constexpr std::array<std::array<int, kColumns>, kFluteCount> kFieldIds = {{
    {1285, 1237, 1238, 1239, 1240, 1262, 1263, 1261, 1299, 1293},
    {1286, 1241, 1242, 1243, 1244, 1265, 1266, 1264, 1300, 1294},
    {1287, 1245, 1246, 1247, 1248, 1268, 1269, 1267, 1301, 1295},
    {1288, 1249, 1250, 1251, 1252, 1277, 1278, 1276, 1302, 1296},
    {1289, 1253, 1254, 1255, 1256, 1280, 1281, 1279, 1303, 1297},
    {1290, 1257, 1258, 1259, 1260, 1283, 1284, 1282, 1304, 1298},
}};
inline constexpr int kFirstRowLabel = 1270;  // 1270 to 1275, rows F to BC
inline constexpr int kIncreaseGroup = 1349, kScNote = 1543;
inline constexpr int kDustFlaps = 1725, kRoundTo1mm = 1726, kFitFlapsToSheet = 1727;
inline constexpr int kReset = 1395;
inline constexpr int kPictureImage = 493;
inline constexpr int kOk = 1, kCancel = 2;
}  // namespace fefcodlg

const platform::res::DialogTemplate& FefcoSettingsDialogTemplate();

// The FEFCO default allowances: ten values for each of the six flutes and three switches of
// the flap boxes, with a reset to the factory values. A long-lived member of the frame; it
// works on a copy that the command takes back on OK.
class CFefcoSettingsDlg : public platform::ui::Dialog {
  public:
    using Table = std::array<std::array<double, fefcodlg::kColumns>, kFluteCount>;

    CFefcoSettingsDlg();

    // Digits, '.' and ',' count, the last separator is the decimal point; never negative.
    static double ParseNumber(std::string_view text);
    // An optional leading '-', then only digits, '.' and ','; anything else gives 0.
    static double ParseSignedNumber(std::string_view text);

    // The opening command's copies: values, texts and switches from the settings, the
    // factory table from the factory settings.
    void LoadFrom(const AppSettings& settings, const FactorySettings& factory);
    // OK's copy back: the values (not the texts), switches as 0 or 1.
    void StoreInto(AppSettings& settings) const;

    int m_language = 0;  // 0 English, 1 Polish
    Table m_values{};    // [flute][column], flutes F, E, B, C, EB, BC
    Table m_factory{};
    std::array<int, 3> m_factorySwitches{};  // 1725, 1726, 1727
    SettingsDialogTexts m_texts;
    std::array<std::string, kFluteCount> m_rowLabels;
    std::array<std::array<std::string, fefcodlg::kColumns>, kFluteCount> m_fieldTexts;
    std::string m_scNote;
    std::array<int, 3> m_switches{};  // 1725, 1726, 1727

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

  private:
    void OnKillFocusField(int flute, int column);
    void OnResetSettings();
    void FormatAll();
};

// Settings > FEFCO settings: on OK the 60 values and the three switches are stored and
// "SettingsV5.db" written. Returns the dialog's result.
int RunFefcoSettings(CFefcoSettingsDlg& dialog, AppSettings& settings,
                     const FactorySettings& factory, const std::string& programFolder);

}  // namespace veltrano
