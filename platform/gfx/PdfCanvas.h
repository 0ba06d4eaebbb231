#pragma once
#include <string>

#include "platform/gfx/CairoCanvas.h"

namespace platform::gfx {

// A canvas whose pages go to a PDF file. Device units are pixels at the chosen resolution
// (72 dpi: points). Pages are drawn between StartPage and EndPage; Close finishes the file.
class PdfCanvas : public CairoCanvas {
  public:
    PdfCanvas(const std::string& nativePath, double widthMm, double heightMm, int dpi = 72);
    ~PdfCanvas() override;

    // False when the file could not be made or written.
    bool Ok() const;
    bool StartPage();
    bool EndPage();
    bool Close();
    int PagesDone() const { return pagesDone_; }

    static DeviceCaps PageCaps(double widthMm, double heightMm, int dpi);

  private:
    cairo_surface_t* surface_ = nullptr;
    bool inPage_ = false;
    bool closed_ = false;
    int pagesDone_ = 0;
};

}  // namespace platform::gfx
