/*
 * Runs one PdfCanvas per document and turns its true or false answers into print-job codes, 1 for
 * done and -1 for failed. StartDoc opens the canvas, pages go between StartPage and EndPage, and
 * EndDoc closes and drops it. Outside that span the page calls fail because canvas_ is null.
 */
#include "platform/gfx/PdfPrintJob.h"

#include <cairo-pdf.h>

#include <stdexcept>

namespace platform::gfx {

PdfPrintJob::PdfPrintJob(std::string nativePath, double paperWidthMm, double paperHeightMm, int dpi)
    : path_(std::move(nativePath)),
      widthMm_(paperWidthMm),
      heightMm_(paperHeightMm),
      dpi_(dpi),
      caps_(PdfCanvas::PageCaps(paperWidthMm, paperHeightMm, dpi)) {}

int PdfPrintJob::StartDoc(std::string_view documentName) {
    canvas_ = std::make_unique<PdfCanvas>(path_, widthMm_, heightMm_, dpi_);
    if (!canvas_->Ok()) {
        canvas_.reset();
        return -1;
    }
    const std::string title(documentName);
    cairo_pdf_surface_set_metadata(cairo_get_target(canvas_->Context()), CAIRO_PDF_METADATA_TITLE,
                                   title.c_str());
    // PagesPrinted still answers after EndDoc; the count restarts only when another document
    // opens.
    pages_ = 0;
    return 1;
}

int PdfPrintJob::StartPage() {
    if (!canvas_) return -1;
    return canvas_->StartPage() ? 1 : -1;
}

int PdfPrintJob::EndPage() {
    if (!canvas_ || !canvas_->EndPage()) return -1;
    ++pages_;
    return 1;
}

int PdfPrintJob::EndDoc() {
    if (!canvas_) return -1;
    const bool ok = canvas_->Close();
    canvas_.reset();
    return ok ? 1 : -1;
}

Canvas& PdfPrintJob::Page() {
    if (!canvas_) throw std::logic_error("No print document is open.");
    return *canvas_;
}

}  // namespace platform::gfx
