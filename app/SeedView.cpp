#include "app/SeedView.h"

#include "app/MainFrm.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/App.h"

namespace veltrano {

namespace {
CMainFrame* TopFrame() {
    auto* app = platform::ui::App::Instance();
    return app ? dynamic_cast<CMainFrame*>(app->MainWindow()) : nullptr;
}
}  // namespace

SeedView::SeedView() {
    On(kCmdSaveBarLayout, [] {
        if (CMainFrame* f = TopFrame()) f->SaveBarState(kUserLayoutEntry);
    });
    On(kCmdLoadBarLayout, [] {
        if (CMainFrame* f = TopFrame()) f->RestoreBarLayout(kUserLayoutEntry);
    });
    On(kCmdLoadDefaultBarLayout, [] {
        if (CMainFrame* f = TopFrame()) f->RestoreBarLayout(kDefaultLayoutEntry);
    });
}

void SeedView::OnDraw(platform::gfx::Canvas& canvas) {
    canvas.FillSolidRect(ClientRect(), 0xFFFFFF);
}

}  // namespace veltrano
