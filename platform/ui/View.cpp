#include "platform/ui/View.h"

#include "platform/ui/Document.h"
#include "platform/ui/Host.h"

namespace platform::ui {

View::View() = default;

View::~View() {
    Host* host = CurrentHostIfAny();
    if (host && host->Capture() == this) host->SetCapture(nullptr);
    if (document_) document_->RemoveView(this);
}

void View::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}

void View::OnUpdate(View*, long) {
    Invalidate(true);
}

void View::OnActivateView(bool, View*, View*) {}

void View::OnDraw(gfx::Canvas&) {}

void View::OnMouse(const MouseEvent&) {}

void View::OnKey(const KeyEvent&) {}

bool View::OnPreparePrinting(PrintInfo&) {
    return true;
}

void View::OnBeginPrinting(gfx::Canvas&, PrintInfo&) {}

void View::OnPrint(gfx::Canvas& canvas, const IRect&) {
    OnDraw(canvas);
}

void View::OnEndPrinting(gfx::Canvas&, PrintInfo&) {}

void View::UserMouse(const MouseEvent& event) {
    RunGuarded([&] { OnMouse(event); });
}

void View::UserKey(const KeyEvent& event) {
    RunGuarded([&] { OnKey(event); });
}

void View::SetCapture() {
    CurrentHost().SetCapture(this);
}

void View::ReleaseCapture() {
    if (HasCapture()) CurrentHost().SetCapture(nullptr);
}

bool View::HasCapture() const {
    return CurrentHost().Capture() == this;
}

void View::OnPaint(gfx::Canvas& canvas) {
    OnDraw(canvas);
}

}  // namespace platform::ui
