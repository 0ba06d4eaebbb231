#pragma once
#include "platform/ui/App.h"

namespace corvesta {

// The add-on's application object: its whole life is one modal run of the main dialog.
class CCorvestinoApp : public platform::ui::App {
  public:
    CCorvestinoApp();

    // Runs the main dialog; always false, so the program ends when the dialog closes.
    bool InitInstance() override;
};

}  // namespace corvesta
