#include "pallet/CorvestinoApp.h"

#include "pallet/SeedMainDialog.h"

namespace corvesta {

CCorvestinoApp::CCorvestinoApp() {
    SetAppName("Corvesta");
}

bool CCorvestinoApp::InitInstance() {
    SetRegistryKey("Local AppWizard-Generated Applications");
    SeedMainDialog dialog;
    dialog.DoModal();  // the result does not matter: any way out ends the program
    return false;
}

}  // namespace corvesta
