#pragma once
// View > 3-D and the fold angle of a crease picked in the drawing.
#include <vector>

#include "platform/res/Resources.h"
#include "view/ViewFrame.h"

namespace platform::ui {
class Document;
class ChildFrame;
}  // namespace platform::ui
namespace view {
class CVeltranoView;
}

namespace view3d {

class FoldView;

// Command ids (Polish / English).
namespace cmd {
inline constexpr platform::res::CommandIds View3D{33074, 33075};
inline constexpr platform::res::CommandIds CreaseAngle{33076, 33077};
}  // namespace cmd

// The document's 3-D window, or null.
FoldView* FoldWindowOf(const platform::ui::Document& d);
// Opens the document's 3-D window beside its drawing (the drawing stays the active window),
// or closes it when it is open. The window speaks the language (0 English, 1 Polish) and
// passes the drawing's commands on to the drawing's window (CFoldFrame::OnCommand).
void ToggleFoldWindow(platform::ui::Document& d, int language);

// The fold commands of one drawing view: the angle of the crease selected in the drawing
// (View > Fold angle of crease...). What a user set on the drawing is forgotten with the view.
class FoldCommands : public view::CommandSet {
  public:
    explicit FoldCommands(view::CVeltranoView& view);
    ~FoldCommands() override;
    FoldCommands(const FoldCommands&) = delete;
    FoldCommands& operator=(const FoldCommands&) = delete;

    // The hinge of the one crease selected on the current layer: its angle asked and set.
    void OnCreaseAngle();
    // The hinge the selected crease lies on, -1 when it is none (no single crease selected,
    // or a crease that ends inside a panel); the net is the current layer's.
    int SelectedHinge() const;

  private:
    view::CVeltranoView& view_;
};

}  // namespace view3d
