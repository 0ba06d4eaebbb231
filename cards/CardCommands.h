#pragma once
#include <memory>

#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace platform::ui {
class PrintJob;
}
namespace view {
class CVeltranoView;
}
namespace costing {
class CCostingDlg;
}
namespace doc {
class CVeltranoDoc;
}

namespace cards {

namespace cardcmd {
inline constexpr platform::res::CommandIds ProjectPrintCard{32933, 32990};
inline constexpr platform::res::CommandIds ExportProjectCard{32932, 32989};
}  // namespace cardcmd

// Project > Print project card of one drawing view: a template chosen under "ProjCards\" of
// the database folder is read into the working layer and printed on one page of the system's
// default printer with the project's drawing, 3-D picture, logo or footer and values; the
// working layer is emptied and the project layer current again on every path. Project >
// Export project card writes the card with the template and the drawing as a DXF file. Both
// first measure the drawing into the view's costing dialog, whose values the placeholders
// show; without one (a view with no costing) the commands keep a dialog of their own.
class CardCommands : public view::CommandSet {
  public:
    explicit CardCommands(view::CVeltranoView& view, costing::CCostingDlg* costing = nullptr);
    ~CardCommands() override;
    CardCommands(const CardCommands&) = delete;
    CardCommands& operator=(const CardCommands&) = delete;

    void OnProjectPrintCard();
    void OnExportProjectCard();

  private:
    // The template load; false when the chooser was cancelled or the file did not read.
    bool LoadCardTemplate();
    void WriteProjectCardDxf(int drawingLayer);
    void PrintCard(int projectLayer, bool loaded);

    // The costing's PrepareCalculation for the view's document.
    void PrepareCalculation(doc::CVeltranoDoc& d);

    view::CVeltranoView& view_;
    std::unique_ptr<costing::CCostingDlg> ownCosting_;
    costing::CCostingDlg* costing_;
};

}  // namespace cards
