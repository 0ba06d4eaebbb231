#pragma once
#include <functional>
#include <string>

#include "layout/LayoutDialogs.h"
#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace doc {
class CVeltranoDoc;
}
namespace view {
class CVeltranoView;
}

namespace layout {

// Command ids (Polish / English).
namespace layoutcmd {
inline constexpr platform::res::CommandIds ArrangeSamples{32779, 32786};
inline constexpr platform::res::CommandIds ArrangeBottomLid{32855, 32882};
inline constexpr platform::res::CommandIds DrawSheet{32964, 33011};
}  // namespace layoutcmd

// The sheet layout commands of one drawing view: arrange the samples of the current layer,
// arrange bottom and lid on one sheet, draw the sheet on the current layer. It owns the three
// layout dialogs for the view's whole life, and gives the view the builders its first paint
// after a load calls.
class LayoutCommands : public view::LayoutCommands {
  public:
    // Binds the commands on the view; the view must outlive this object.
    explicit LayoutCommands(view::CVeltranoView& view);
    LayoutCommands(const LayoutCommands&) = delete;
    LayoutCommands& operator=(const LayoutCommands&) = delete;

    // view::LayoutCommands
    void BuildLayoutBottom(view::CVeltranoView& view) override;
    void BuildLayoutLid(view::CVeltranoView& view) override;
    void BuildLayoutBottomLid(view::CVeltranoView& view) override;
    void BuildLayoutBottomLiner(view::CVeltranoView& view) override;
    void BuildLayoutLidLiner(view::CVeltranoView& view) override;
    void BuildLayoutBottomLidLiner(view::CVeltranoView& view) override;
    void DrawFreeLayoutSheet(view::CVeltranoView& view) override;

    void OnArrangeSamples();
    void OnArrangeBottomLid();
    void OnDrawSheet();

    // The editing commands the arrange commands tidy the layout with; not set: nothing is
    // merged or joined.
    std::function<void(view::CVeltranoView&)> ReduceOverlappingLines;
    std::function<void(view::CVeltranoView&)> ConnectTouchingLines;
    // Where the arrange command's notes go while a batch run drives it (no box stops the run);
    // not set: they are dropped.
    std::function<void(const std::string&)> BatchReport;

    CLayoutDlg m_dlgLayout;
    CBottomLidLayoutDlg m_dlgBottomLidLayout;
    CSheetLayoutDlg m_dlgSheetLayout;

  private:
    void BindCommands();
    std::string DatabaseFolder() const;
    // Makes sure "SheetSet.db" exists; warns about a missing folder.
    void PrepareSheetFile(const std::string& folder);
    // Runs a one-sample layout of layer 2, 3, 8 or 9.
    void ArrangeOneSample(doc::CVeltranoDoc& d, int layoutLayer);
    void ArrangeBottomLid(doc::CVeltranoDoc& d, int layoutLayer);
    void CleanUp(doc::CVeltranoDoc& d, int layoutLayer);
    // The message that refuses a layout past the record limit, or empty text.
    std::string TooLarge(doc::CVeltranoDoc& d, int layoutLayer) const;
    // Tells the refusal: a box, or a note in the batch report.
    void Refuse(const std::string& text);

    view::CVeltranoView& view_;
};

}  // namespace layout
