#include "app/MainFrm.h"

#include "app/SeedResources.h"

namespace veltrano {

namespace ui = platform::ui;

CMainFrame::CMainFrame(bool polish) : polish_(polish) {
    SetFrameMenu(&SeedMenu(polish), &SeedAccelerators(polish));
    SetStrings(&SeedStrings(polish));
}

bool CMainFrame::OnCreate() {
    ui::ToolbarModel& bar = AddToolbar(SeedToolbar());
    bar.SetCaption(SeedStrings(polish_).Get(kStandardToolbar));
    bar.Dock(ui::DockSide::Top, 0);

    StatusBar().SetPanes({
        ui::StatusPane{0, ui::StatusBarModel::kReady, {}},
        ui::StatusPane{kCursorPane, {}, "-1000000.0000,-1000000.0000"},
        ui::StatusPane::Indicator(ui::kIndicatorCaps),
        ui::StatusPane::Indicator(ui::kIndicatorNum),
        ui::StatusPane::Indicator(ui::kIndicatorScroll),
    });
    return true;
}

}  // namespace veltrano
