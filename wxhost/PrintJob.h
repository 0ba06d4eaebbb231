#pragma once
#include <wx/cmndata.h>

#include <memory>

#include "platform/ui/Host.h"

class wxWindow;

namespace wxhost {

// A print job on the printer the user chose: every page is recorded as it is drawn and the
// whole document is handed to the toolkit's printing at EndDoc, so the programs keep their
// own StartDoc / StartPage / EndPage / EndDoc order.
std::unique_ptr<platform::ui::PrintJob> MakePrintJob(const wxPrintDialogData& printer,
                                                     wxWindow* owner);

// The print dialog over owner, starting from data; the job on the printer chosen there, or
// nullptr when the dialog was cancelled.
std::unique_ptr<platform::ui::PrintJob> ChoosePrinterJob(const wxPrintDialogData& data,
                                                         wxWindow* owner);

}  // namespace wxhost
