#pragma once
#include <wx/cmndata.h>

#include <memory>

#include "platform/ui/Host.h"

class wxWindow;

namespace wxhost {

// A print job: every page is recorded as it is drawn, on the paper of the given printer
// data, and at EndDoc the whole document goes to the toolkit's print dialog, which chooses
// the printer and prints (or, for a preview job, to a print preview window), so the programs
// keep their own StartDoc / StartPage / EndPage / EndDoc order. A preview window takes the
// keyboard focus as it opens and, when it closes, gives it to `focusAfter` (the drawing it
// shows), or to the owner.
std::unique_ptr<platform::ui::PrintJob> MakePrintJob(const wxPrintDialogData& printer,
                                                     wxWindow* owner, bool preview = false,
                                                     wxWindow* focusAfter = nullptr);

}  // namespace wxhost
