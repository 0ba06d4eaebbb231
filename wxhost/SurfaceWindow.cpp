#include "wxhost/SurfaceWindow.h"

#include <cairo.h>

#include <wx/dcclient.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/ImageCanvas.h"
#include "platform/ui/DialogFit.h"
#include "platform/ui/Host.h"
#include "platform/ui/Window.h"
#include "wxhost/KeyMap.h"
#include "wxhost/SurfacePixels.h"

namespace wxhost {

using platform::ui::MouseEvent;

SurfaceWindow::SurfaceWindow(wxWindow* parent, platform::ui::Window& model, const wxPoint& pos,
                             const wxSize& size, bool followSize)
    : wxWindow(parent, wxID_ANY, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      model_(&model),
      followSize_(followSize) {
    // The surface covers every pixel: no background erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SurfaceWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &SurfaceWindow::OnSize, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN,
                      wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                      wxEVT_RIGHT_DCLICK, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        Bind(type, &SurfaceWindow::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &SurfaceWindow::OnCaptureLost, this);
    Bind(wxEVT_KEY_UP, &SurfaceWindow::OnKeyUp, this);
    Bind(wxEVT_CHAR, &SurfaceWindow::OnChar, this);
}

SurfaceWindow::~SurfaceWindow() {
    if (HasCapture()) ReleaseMouse();
}

void SurfaceWindow::Detach() {
    if (HasCapture()) ReleaseMouse();
    model_ = nullptr;
    onMouse = nullptr;
    onKey = nullptr;
}

void SurfaceWindow::SurfaceChanged() {
    dirty_ = true;
    Refresh(false);
}

void SurfaceWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const platform::gfx::ImageCanvas* surface = model_ ? model_->SurfaceIfAny() : nullptr;
    if (!surface || surface->Width() <= 0 || surface->Height() <= 0) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return;
    }
    if (scale_ == 1.0 && PaintDirect(dc, *surface)) return;
    if (dirty_ || !bitmap_.IsOk() || shown_ != wxSize(surface->Width(), surface->Height())) {
        std::vector<std::uint8_t> rgb =
            SurfaceToRgb(surface->Data(), surface->Width(), surface->Height(), surface->Stride());
        // wxImage takes ownership of malloc'ed memory.
        auto* data = static_cast<unsigned char*>(std::malloc(rgb.size()));
        std::memcpy(data, rgb.data(), rgb.size());
        wxImage image(surface->Width(), surface->Height(), data, false);
        if (scale_ != 1.0)
            image.Rescale(std::max(1, platform::ui::ScaledPixel(surface->Width(), scale_)),
                          std::max(1, platform::ui::ScaledPixel(surface->Height(), scale_)),
                          wxIMAGE_QUALITY_HIGH);
        bitmap_ = wxBitmap(image);
        shown_ = {surface->Width(), surface->Height()};
        dirty_ = false;
    }
    dc.DrawBitmap(bitmap_, 0, 0, false);
    BlankBeyond(dc, bitmap_.GetSize());
}

// The surface's pixels go to the window as they are, from the surface's own memory: no copy
// of ours, and only the part the paint needs. Every copy of a large surface (into RGB bytes,
// an image, a pixbuf and the toolkit's own surface) cost more than the rest of a dialog's first
// paint. False where the toolkit gives no cairo context.
bool SurfaceWindow::PaintDirect(wxPaintDC& dc, const platform::gfx::ImageCanvas& surface) {
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    if (!cr) return false;
    // Opaque whatever the surface's format: its top byte is no alpha here, as in the bitmap.
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(surface.Data()), CAIRO_FORMAT_RGB24, surface.Width(),
        surface.Height(), surface.Stride());
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return false;
    }
    cairo_save(cr);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_rectangle(cr, 0, 0, surface.Width(), surface.Height());
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pixels);
    // A bitmap made for the scaled path is out of date from now on.
    dirty_ = true;
    BlankBeyond(dc, wxSize(surface.Width(), surface.Height()));
    return true;
}

// Anything outside the surface (a window larger than its model) is blank.
void SurfaceWindow::BlankBeyond(wxDC& dc, wxSize shown) const {
    const wxSize client = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    if (client.x > shown.x) dc.DrawRectangle(shown.x, 0, client.x - shown.x, client.y);
    if (client.y > shown.y) dc.DrawRectangle(0, shown.y, client.x, client.y - shown.y);
}

void SurfaceWindow::OnSize(wxSizeEvent& e) {
    e.Skip();
    if (!followSize_ || !model_) return;
    wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    platform::ISize want{size.x, size.y};
    if (model_->ClientSize() == want && model_->SurfaceIfAny()) return;
    model_->Resize(want);
    model_->Paint();
    SurfaceChanged();
}

MouseEvent ToMouseEvent(const wxMouseEvent& e, MouseEvent::Kind kind) {
    MouseEvent m;
    m.kind = kind;
    m.pos = {e.GetX(), e.GetY()};
    m.shift = e.ShiftDown();
    m.ctrl = e.ControlDown();
    m.leftHeld = e.LeftIsDown();
    m.middleHeld = e.MiddleIsDown();
    m.rightHeld = e.RightIsDown();
    return m;
}

void SurfaceWindow::OnMouse(wxMouseEvent& e) {
    e.Skip();  // focus handling of the toolkit still runs
    using K = MouseEvent::Kind;
    K kind;
    wxEventType t = e.GetEventType();
    if (t == wxEVT_LEFT_DOWN)
        kind = K::LeftDown;
    else if (t == wxEVT_LEFT_UP)
        kind = K::LeftUp;
    else if (t == wxEVT_LEFT_DCLICK)
        kind = K::LeftDoubleClick;
    else if (t == wxEVT_MIDDLE_DOWN || t == wxEVT_MIDDLE_DCLICK)
        kind = K::MiddleDown;
    else if (t == wxEVT_MIDDLE_UP)
        kind = K::MiddleUp;
    else if (t == wxEVT_RIGHT_DOWN || t == wxEVT_RIGHT_DCLICK)
        kind = K::RightDown;
    else if (t == wxEVT_RIGHT_UP)
        kind = K::RightUp;
    else if (t == wxEVT_MOUSEWHEEL)
        kind = K::Wheel;
    else
        kind = K::Move;
    if (kind == K::LeftDown || kind == K::MiddleDown || kind == K::RightDown) SetFocus();
    MouseEvent m = ToMouseEvent(e, kind);
    if (kind == K::Wheel) {
        // Our wheel steps are multiples of 120, positive away from the user, as the
        // toolkit's are; only horizontal wheels are left out.
        if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
        int delta = e.GetWheelDelta() > 0 ? e.GetWheelDelta() : 120;
        m.wheelDelta = e.GetWheelRotation() * 120 / delta;
    }
    if (onMouse) onMouse(m);
}

void SurfaceWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // The toolkit took the mouse away (a menu, another program): the model forgets it too.
    auto& host = platform::ui::CurrentHost();
    if (model_ && host.Capture() == model_) host.SetCapture(nullptr);
}

platform::ui::KeyEvent ToKeyEvent(const wxKeyEvent& e, platform::ui::KeyEvent::Kind kind) {
    platform::ui::KeyEvent k;
    k.kind = kind;
    k.key = KeyFromNative(e.GetKeyCode());
    k.shift = e.ShiftDown();
    k.ctrl = e.RawControlDown();
    k.alt = e.AltDown();
    if (kind == platform::ui::KeyEvent::Kind::Char) {
        wxChar uc = e.GetUnicodeKey();
        k.ch = uc != WXK_NONE ? static_cast<char32_t>(uc) : 0;
    }
    return k;
}

void SurfaceWindow::OnKeyUp(wxKeyEvent& e) {
    platform::ui::KeyEvent k = ToKeyEvent(e, platform::ui::KeyEvent::Kind::Up);
    if (k.key && onKey) onKey(k);
    e.Skip();
}

void SurfaceWindow::OnChar(wxKeyEvent& e) {
    platform::ui::KeyEvent k = ToKeyEvent(e, platform::ui::KeyEvent::Kind::Char);
    // Alt with a letter is the menu bar's access key, not a character for the window.
    if (k.ch && !k.alt && onKey)
        onKey(k);
    else
        e.Skip();
}

}  // namespace wxhost
