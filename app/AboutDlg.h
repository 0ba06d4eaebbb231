#pragma once
#include <string>

#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

// The program's version, as the about box and veltrano-cli --version name it.
inline constexpr const char* kProgramVersion = "2.5.0";

namespace aboutdlg {
inline constexpr int kTemplateId = 100;
inline constexpr int kOk = 1, kPicture = 1687, kFirst = 1038, kSecond = 1040, kMain = 1037,
                     kBottom = 1039;
inline constexpr int kPictureImage = 178;
}  // namespace aboutdlg

// The borderless about box: the name and version, a few lines about the program, and it
// closes on the first click anywhere, on Enter and on Escape.
const platform::res::DialogTemplate& AboutDialogTemplate();

class CAboutBoxDlg : public platform::ui::Dialog {
  public:
    // language: 0 English, 1 Polish, for the texts beyond the name and version.
    explicit CAboutBoxDlg(int language = 0);

    std::string m_mainText, m_bottomText, m_firstText, m_secondText;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnMouse(const platform::ui::MouseEvent& event) override;

  private:
    int language_;
};

}  // namespace veltrano
