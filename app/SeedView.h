#pragma once
#include "platform/res/Resources.h"
#include "platform/ui/View.h"

namespace veltrano {

// The toolbar layout commands of a drawing window, the same id in both languages.
inline constexpr platform::res::CommandId kCmdSaveBarLayout = 32870, kCmdLoadBarLayout = 32874,
                                          kCmdLoadDefaultBarLayout = 32875;

// Stands in for the drawing view until it exists: a white client area, and the toolbar
// layout commands, which it forwards to the main frame.
class SeedView : public platform::ui::View {
  public:
    SeedView();
    void OnDraw(platform::gfx::Canvas& canvas) override;
};

}  // namespace veltrano
