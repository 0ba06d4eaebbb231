#pragma once
// Price > Calculate die-cut price on a drawing view: measures the drawing, makes sure the price
// lists exist and shows the costing dialog; OK stores its values in the document.
#include "costing/CostingDlg.h"
#include "costing/DiePriceDlg.h"
#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace view {
class CVeltranoView;
}

namespace costing {

namespace costcmd {
inline constexpr platform::res::CommandIds CalculateDiePrice{32796, 32797};
}

// Fills the dialog from the document and the view and measures the drawing (the view's
// PrepareCalculation); the working layer is left empty.
void PrepareCalculation(view::CVeltranoView& view, doc::CVeltranoDoc& d, CCostingDlg& dlg,
                        const std::string& programFolder, const std::string& dbFolder);
// The same with the view's database folder (the document's when the view has no frame) and the
// program folder: what the costing command and the project card commands run first.
void PrepareCalculation(view::CVeltranoView& view, doc::CVeltranoDoc& d, CCostingDlg& dlg);

enum class ListProbe { Present, Absent, MissingFolder };
// Opens each of the six price lists; a missing one is created empty. MissingFolder when the
// database folder itself is not there (nothing is created then).
ListProbe ProbePriceLists(const std::string& dbFolder);

class CostingCommands : public view::CommandSet {
  public:
    explicit CostingCommands(view::CVeltranoView& view);
    CostingCommands(const CostingCommands&) = delete;
    CostingCommands& operator=(const CostingCommands&) = delete;

    void OnCalculateDiePrice();
    CCostingDlg m_dlgCosting;
    // Kept with the view for its whole life; no command of the program shows it.
    CDiePriceDlg m_dlgDiePrice;

  private:
    view::CVeltranoView& view_;
};

}  // namespace costing
