#pragma once
#include "platform/ui/MainFrame.h"

namespace veltrano {

// The main window: the frame menu of the user's language, the standard toolbar and the
// status bar with the message pane, the cursor pane and the three lock indicators.
class CMainFrame : public platform::ui::MainFrame {
  public:
    explicit CMainFrame(bool polish);

  protected:
    bool OnCreate() override;

  private:
    bool polish_;
};

}  // namespace veltrano
