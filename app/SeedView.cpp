#include "app/SeedView.h"

#include "platform/gfx/Canvas.h"

namespace veltrano {

void SeedView::OnDraw(platform::gfx::Canvas& canvas) {
    canvas.FillSolidRect(ClientRect(), 0xFFFFFF);
}

}  // namespace veltrano
