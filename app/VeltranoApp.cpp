#include "app/VeltranoApp.h"

#include <memory>

#include "app/MainFrm.h"
#include "app/SeedDocument.h"
#include "app/SeedResources.h"
#include "app/SeedView.h"
#include "platform/svc/Services.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"

namespace veltrano {

namespace ui = platform::ui;

CVeltranoApp::CVeltranoApp(std::vector<std::string> args) : args_(std::move(args)) {
    SetAppName("Veltrano");
}

bool CVeltranoApp::InitInstance() {
    polish_ = ui::CurrentHost().System().UserLanguageIsPolish();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(8);

    Docs().AddTemplate(std::make_unique<ui::DocTemplate>(
        ui::DocStrings{}, &SeedMenu(polish_), &SeedAccelerators(polish_),
        [] { return std::make_unique<SeedDocument>(); }, nullptr,
        [] { return std::make_unique<SeedView>(); }));

    SetMainWindow(std::make_unique<CMainFrame>(polish_));
    if (!MainWindow()->Create()) return false;

    return ProcessShellCommand(ParseCommandLine(args_));
}

}  // namespace veltrano
