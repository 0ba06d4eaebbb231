#pragma once
#include "app/Settings.h"
#include "app/SettingsDialogTexts.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace ecmadlg {
inline constexpr int kTemplateId = 1111;
inline constexpr int kDustFlaps = 1725, kGluePerforation = 1726, kReset = 1395;
inline constexpr int kPicture = 1112;  // the picture control and its bitmap
inline constexpr int kOk = 1, kCancel = 2;
}  // namespace ecmadlg

const platform::res::DialogTemplate& EcmaSettingsDialogTemplate();

// The two options of the folding-carton generator the user sets once for all models.
class CEcmaSettingsDlg : public platform::ui::Dialog {
  public:
    CEcmaSettingsDlg();

    int m_language = 0;  // 0 English, 1 Polish
    int m_factoryDustFlaps = 0;
    SettingsDialogTexts m_texts;
    int m_dustFlapsNoOverlap = 0;
    int m_gluePerforation = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

  private:
    void OnResetSettings();
};

// Settings > ECMA settings: on OK both flags are stored and "SettingsV5.db" written.
int RunEcmaSettings(CEcmaSettingsDlg& dialog, AppSettings& settings, const FactorySettings& factory,
                    const std::string& programFolder);

}  // namespace veltrano
