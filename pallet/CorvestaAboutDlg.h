#pragma once
#include <string>

#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace corvesta {

namespace aboutdlg {
inline constexpr int kTemplateId = 100;
inline constexpr int kOk = 1, kVersion = 1008, kDescription = 1009, kCredits = 1010;
// The picture of the maker's logo (bitmap 130, 125 x 82 pixels).
inline constexpr int kLogo = -1, kLogoImage = 130;
}  // namespace aboutdlg

const platform::res::DialogTemplate& AboutTemplate();

// The About box: no title bar, the logo, texts by the language the opener gives (0 English,
// 1 Polish, any other none), closed by a left click anywhere.
class CAboutDlg : public platform::ui::Dialog {
  public:
    CAboutDlg();

    std::string m_strVersion, m_strDescription, m_strCredits;
    std::int32_t m_nLanguage = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnMouse(const platform::ui::MouseEvent& event) override;
};

}  // namespace corvesta
