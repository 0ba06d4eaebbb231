#pragma once
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace corvesta {

// The main dialog's template as far as it exists yet: template 102, "Corvesta", 577 x 414
// dialog units, no controls.
const platform::res::DialogTemplate& SeedMainTemplate();

// Stands in for the add-on's main dialog until it exists: the empty window, closed with Esc
// or its close box.
class SeedMainDialog : public platform::ui::Dialog {
  public:
    SeedMainDialog();
};

}  // namespace corvesta
