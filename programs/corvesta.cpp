// Corvesta: the pallet-loading calculator, a program of one dialog.
#include "pallet/CorvestinoApp.h"
#include "pallet/PalletImages.h"
#include "wxhost/WxHost.h"

int main(int argc, char** argv) {
    wxhost::WxHost host(argc, argv);
    platform::ui::SetCurrentHost(&host);
    wxhost::SetResourceImages(corvesta::CorvestaImage);
    int code = 1;
    {
        corvesta::CCorvestinoApp app;
        host.SetAppTitle(app.AppName());
        code = host.Run(app);
    }
    platform::ui::SetCurrentHost(nullptr);
    return code;
}
