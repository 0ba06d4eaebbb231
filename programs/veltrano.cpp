// Veltrano: the packaging design program.
#include "app/ProgramImages.h"
#include "app/VeltranoApp.h"
#include "tools/ToolPictures.h"
#include "wxhost/WxHost.h"

int main(int argc, char** argv) {
    wxhost::WxHost host(argc, argv);
    platform::ui::SetCurrentHost(&host);
    wxhost::SetResourceImages(veltrano::ProgramImage);
    wxhost::SetResourceCursors(tools::ToolCursor);
    int code = 1;
    {
        veltrano::CVeltranoApp app(host.Arguments());
        host.SetAppTitle(app.AppName());
        code = host.Run(app);
    }
    platform::ui::SetCurrentHost(nullptr);
    return code;
}
