#pragma once
#include <string>

#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace testwindowdlg {
inline constexpr int kTemplateId = 519;
inline constexpr int kText = 1094, kOk = 1, kCancel = 2;
}  // namespace testwindowdlg

const platform::res::DialogTemplate& TestWindowDialogTemplate();

// A plain text window of the resource set: one large multi-line field with OK and Cancel. The
// import builds one while it reads a file and never shows it.
class CTestWindowDlg : public platform::ui::Dialog {
  public:
    explicit CTestWindowDlg(platform::ui::Window* parent = nullptr);

    std::string m_text;

  protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
};

}  // namespace veltrano
