#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/PdfCanvas.h"

namespace platform::gfx {

// A print job that prints to a PDF file on a chosen paper size and resolution. It has the
// calls of the ui print job, so a host can hand it out as "print to file".
class PdfPrintJob {
  public:
    PdfPrintJob(std::string nativePath, double paperWidthMm = 210, double paperHeightMm = 297,
                int dpi = 300);

    // < 0 when the file cannot be made; nothing is printed then.
    int StartDoc(std::string_view documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    // The page canvas; valid between StartDoc and EndDoc. Throws std::logic_error otherwise.
    Canvas& Page();
    DeviceCaps Caps() const { return caps_; }
    int PagesPrinted() const { return pages_; }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
    double widthMm_, heightMm_;
    int dpi_;
    DeviceCaps caps_;
    std::unique_ptr<PdfCanvas> canvas_;
    int pages_ = 0;
};

}  // namespace platform::gfx
