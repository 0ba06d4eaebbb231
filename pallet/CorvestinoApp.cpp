#include "pallet/CorvestinoApp.h"

#include "pallet/CorvestinoDlg.h"

namespace corvesta {

CCorvestinoApp::CCorvestinoApp() {
    SetAppName("Corvesta");
}

bool CCorvestinoApp::InitInstance() {
    SetRegistryKey("Local AppWizard-Generated Applications");
    CCorvestinoDlg dialog(ProgramSettingsEnvironment());
    dialog.DoModal();  // the result does not matter: any way out ends the program
    return false;
}

}  // namespace corvesta
