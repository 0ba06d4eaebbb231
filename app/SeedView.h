#pragma once
#include "platform/ui/View.h"

namespace veltrano {

// Stands in for the drawing view until it exists: a white client area.
class SeedView : public platform::ui::View {
  public:
    void OnDraw(platform::gfx::Canvas& canvas) override;
};

}  // namespace veltrano
