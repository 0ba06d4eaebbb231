#pragma once

// The GUI checks' barrier: with VELTRANO_GUI_SYNC naming a folder, the program answers each
// number the check writes to "ping" there by writing it to "pong" once it has handled every
// event that came before, run a whole idle round (menus and toolbars updated) and drawn its
// windows, followed by the number of modal windows (dialogs, message boxes, common dialogs)
// the host is running. A check then waits for the program instead of for a fixed time, and
// knows whether a step opened a window before the window manager has shown it. Beside it,
// "texts" lists the shown windows' titles and the texts of their buttons and labels, and the
// places of their drop-down lists, edit fields and pictures.
#include <memory>

class wxEvtHandler;

namespace wxhost {

// The responder when the variable is set, else nullptr. Make it once the toolkit has
// started; it must go before the toolkit does.
std::unique_ptr<wxEvtHandler> StartTestSync();

// Counts one modal run of the host for the answer, while it lives.
class ModalScope {
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Runs the toolkit dialog's modal loop, counted.
template <class NativeDialog>
int ShowModalCounted(NativeDialog& dialog) {
    ModalScope scope;
    return dialog.ShowModal();
}

}  // namespace wxhost
