#pragma once
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace platform::gfx {
class Canvas;
class ImageCanvas;
}  // namespace platform::gfx

namespace platform::ui {

// Results of modal runs and message boxes.
inline constexpr int kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;

// Everything the user sees: dialogs, views, frames. A window keeps a retained surface of its
// client size; code draws into it at any time and the host only copies it to the screen.
class Window {
  public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    ISize ClientSize() const { return clientSize_; }
    IRect ClientRect() const { return {0, 0, clientSize_.cx, clientSize_.cy}; }

    // Called by the host when the window's client area changes size; the surface is remade
    // (white) and OnSize runs.
    void Resize(ISize size);

    // The retained surface; drawing into it and then calling Invalidate shows the result.
    gfx::ImageCanvas& Surface();
    const gfx::ImageCanvas* SurfaceIfAny() const { return surface_.get(); }

    // Asks the host to show the surface again; the window's OnPaint runs first when
    // repaint is true.
    void Invalidate(bool repaint = true);

    // Runs the window's painting into its surface (the host calls it for an invalidated
    // window before showing it).
    void Paint();

    virtual std::string Caption() const { return caption_; }
    virtual void SetCaption(std::string text);

  protected:
    virtual void OnSize(ISize) {}
    // Draws the window's contents into the canvas (its surface).
    virtual void OnPaint(gfx::Canvas&) {}
    // The colour a new surface starts with.
    virtual Color SurfaceColor() const { return 0xFFFFFF; }

  private:
    ISize clientSize_{};
    std::unique_ptr<gfx::ImageCanvas> surface_;
    std::string caption_;
};

}  // namespace platform::ui
