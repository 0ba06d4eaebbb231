#pragma once
#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>

#include "platform/ui/Input.h"

class wxDC;
class wxPaintDC;

namespace platform::gfx {
class ImageCanvas;
}
namespace platform::ui {
class Window;
}

namespace wxhost {

// A native window that shows a model window's retained surface. Painting only copies the
// surface to the screen; the model draws into the surface whenever it likes. Mouse input is
// translated into our events and handed to `onMouse`.
class SurfaceWindow : public wxWindow {
  public:
    SurfaceWindow(wxWindow* parent, platform::ui::Window& model, const wxPoint& pos,
                  const wxSize& size, bool followSize);
    ~SurfaceWindow() override;

    platform::ui::Window& Model() const { return *model_; }
    platform::ui::Window* ModelIfAny() const { return model_; }
    // The model is going away: the window shows nothing more and passes nothing on.
    void Detach();

    // The surface changed: show it again at the next paint.
    void SurfaceChanged();
    // Shows the surface at this factor of its size (a dialog drawn smaller to fit the screen);
    // mouse positions stay the window's own.
    void SetScale(double scale) { scale_ = scale; }

    std::function<void(const platform::ui::MouseEvent&)> onMouse;
    std::function<void(const platform::ui::KeyEvent&)> onKey;

  private:
    void OnPaint(wxPaintEvent&);
    bool PaintDirect(wxPaintDC& dc, const platform::gfx::ImageCanvas& surface);
    void BlankBeyond(wxDC& dc, wxSize shown) const;
    void OnSize(wxSizeEvent&);
    void OnMouse(wxMouseEvent&);
    void OnCaptureLost(wxMouseCaptureLostEvent&);
    void OnKeyUp(wxKeyEvent&);
    void OnChar(wxKeyEvent&);

    platform::ui::Window* model_;
    wxBitmap bitmap_;
    wxSize shown_;  // the surface's size the bitmap was made from
    bool dirty_ = true;
    bool followSize_;
    double scale_ = 1.0;
};

// The modifier and button state of a toolkit mouse event, in our form.
platform::ui::MouseEvent ToMouseEvent(const wxMouseEvent& e, platform::ui::MouseEvent::Kind kind);
// A toolkit key event in our form: key-down and key-up carry our key code, Char the character.
platform::ui::KeyEvent ToKeyEvent(const wxKeyEvent& e, platform::ui::KeyEvent::Kind kind);

}  // namespace wxhost
