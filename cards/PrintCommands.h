#pragma once
#include <string_view>

#include "cards/PageMap.h"
#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace platform::ui {
class PrintJob;
}
namespace view {
class CVeltranoView;
}

namespace cards {

// Command ids (Polish / English menu).
namespace printcmd {
inline constexpr platform::res::CommandIds FilePrint{57607, 57639};
inline constexpr platform::res::CommandIds FilePrintTrueScale{32857, 32883};
inline constexpr platform::res::CommandIds FilePrintPreview{57609, 57645};
}  // namespace printcmd

// The name of a true-scale print job in the printer queue, in both languages.
inline constexpr std::string_view kTrueScaleJobName = "Wydruk siatki opakowania";

// Prints one page of the view's current layer on the job under the mapping the function
// makes from the job's page; false when the job could not start (nothing is printed then).
bool PrintOnePage(platform::ui::PrintJob& job, std::string_view documentName,
                  view::CVeltranoView& view, bool trueScale);

// File > Print... (on the printer of File > Print settings), File > Print preview (the same
// page in the host's preview window) and File > Print 1:1 scale... (on the system's default
// printer) of one drawing view.
class PrintCommands : public view::CommandSet {
  public:
    explicit PrintCommands(view::CVeltranoView& view);
    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintTrueScale();

  private:
    view::CVeltranoView& view_;
};

}  // namespace cards
