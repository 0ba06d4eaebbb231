/*
 * Turns drawing in device pixels into PDF pages measured in points, through one cairo context
 * shared by its pages. The constructor scales that context and attaches it to the base canvas.
 * StartPage and EndPage bracket a page, and Close ends the file for good: no page starts after it.
 */
#include "platform/gfx/PdfCanvas.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>

namespace platform::gfx {

DeviceCaps PdfCanvas::PageCaps(double widthMm, double heightMm, int dpi) {
    DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = dpi;
    caps.horzSizeMm = static_cast<int>(std::lround(widthMm));
    caps.vertSizeMm = static_cast<int>(std::lround(heightMm));
    caps.horzRes = static_cast<int>(std::lround(widthMm / 25.4 * dpi));
    caps.vertRes = static_cast<int>(std::lround(heightMm / 25.4 * dpi));
    return caps;
}

PdfCanvas::PdfCanvas(const std::string& nativePath, double widthMm, double heightMm, int dpi) {
    dpi = std::max(dpi, 1);
    widthMm = std::max(widthMm, 1.0);
    heightMm = std::max(heightMm, 1.0);
    surface_ =
        cairo_pdf_surface_create(nativePath.c_str(), widthMm / 25.4 * 72, heightMm / 25.4 * 72);
    cairo_t* cr = cairo_create(surface_);
    // At 300 dpi one unit becomes 72 / 300 = 0.24 points, so the 2480 units across a 210 mm page
    // span 595.2 points.
    cairo_scale(cr, 72.0 / dpi, 72.0 / dpi);
    const DeviceCaps caps = PageCaps(widthMm, heightMm, dpi);
    Attach(cr, {caps.horzRes, caps.vertRes}, caps);
    cairo_destroy(cr);
}

PdfCanvas::~PdfCanvas() {
    Close();
    cairo_surface_destroy(surface_);
}

bool PdfCanvas::Ok() const {
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
           cairo_status(Context()) == CAIRO_STATUS_SUCCESS;
}

bool PdfCanvas::StartPage() {
    if (closed_) return false;
    if (inPage_) EndPage();
    inPage_ = true;
    return Ok();
}

bool PdfCanvas::EndPage() {
    if (closed_ || !inPage_) return false;
    cairo_show_page(Context());
    inPage_ = false;
    ++pagesDone_;
    return Ok();
}

bool PdfCanvas::Close() {
    if (closed_) return Ok();
    if (inPage_) EndPage();
    // Set only after the open page is shown, since EndPage refuses once closed_ is true.
    closed_ = true;
    cairo_surface_finish(surface_);
    return Ok();
}

}  // namespace platform::gfx
