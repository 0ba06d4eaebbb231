#include "platform/ui/Window.h"

#include "platform/gfx/ImageCanvas.h"
#include "platform/ui/Host.h"

namespace platform::ui {

Window::Window() = default;

Window::~Window() = default;

void Window::Resize(ISize size) {
    if (size.cx < 0) size.cx = 0;
    if (size.cy < 0) size.cy = 0;
    clientSize_ = size;
    surface_.reset();  // remade lazily at the new size
    OnSize(size);
}

gfx::ImageCanvas& Window::Surface() {
    if (!surface_)
        surface_ =
            std::make_unique<gfx::ImageCanvas>(clientSize_.cx, clientSize_.cy, SurfaceColor());
    return *surface_;
}

void Window::Invalidate(bool repaint) {
    if (repaint) Paint();
    CurrentHost().Invalidate(*this);
}

void Window::Paint() {
    OnPaint(Surface());
}

void Window::SetCaption(std::string text) {
    caption_ = std::move(text);
}

}  // namespace platform::ui
