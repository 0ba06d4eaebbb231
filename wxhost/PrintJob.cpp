#include "wxhost/PrintJob.h"

#include <cairo.h>
#include <wx/app.h>
#include <wx/dc.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/CairoCanvas.h"
#include "wxhost/TestSync.h"
#include "wxhost/WxText.h"

namespace wxhost {

namespace {

constexpr int kDpi = 300;  // the resolution pages are recorded at

struct Pages {
    std::vector<cairo_surface_t*> surfaces;
    platform::ISize size;  // of every page, in recorded units (kDpi)
    ~Pages() { Clear(); }
    void Clear() {
        for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
        surfaces.clear();
    }
};

// How the toolkit turns the sheet (sheetW x sheetH points, as the page is laid out) on its
// printing surface: the linear part of the context's transformation with its scale taken out,
// a quarter turn, a half turn or none, moved so that the turned sheet covers the surface's
// sheet from its corner.
cairo_matrix_t SheetTurn(cairo_t* cr, double sheetW, double sheetH) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double scale = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
    auto sign = [scale](double v) { return v > scale / 2 ? 1.0 : v < -scale / 2 ? -1.0 : 0.0; };
    cairo_matrix_t turn;
    cairo_matrix_init(&turn, sign(m.xx), sign(m.yx), sign(m.xy), sign(m.yy), 0, 0);
    if (scale <= 0 || turn.xx * turn.yy - turn.xy * turn.yx == 0) {
        cairo_matrix_init_identity(&turn);
        return turn;
    }
    double left = 0, top = 0;
    for (const double x : {0.0, sheetW})
        for (const double y : {0.0, sheetH}) {
            double tx = x, ty = y;
            cairo_matrix_transform_distance(&turn, &tx, &ty);
            left = std::min(left, tx);
            top = std::min(top, ty);
        }
    turn.x0 = -left;
    turn.y0 = -top;
    return turn;
}

// Replays the recorded pages on the printer's (or the preview's) device context at their true
// size: a millimetre recorded is a millimetre on the chosen paper, the page centred on it.
//
// With a layout, the pages are recorded only once the dialog has chosen the paper: the toolkit
// prepares the printout after its dialog, and the layout is given the paper then.
class Replay : public wxPrintout {
  public:
    using Layout = std::function<void(const wxSize& paperMm)>;
    Replay(const wxString& title, std::shared_ptr<const Pages> pages, Layout layout = {})
        : wxPrintout(title), pages_(std::move(pages)), layout_(std::move(layout)) {}

    void OnPreparePrinting() override {
        if (!layout_) return;
        // The chosen paper, turned as chosen, in millimetres: the DC's size in its pixels.
        int w = 0, h = 0, ppiX = 0, ppiY = 0;
        GetPageSizePixels(&w, &h);
        GetPPIPrinter(&ppiX, &ppiY);
        wxSize mm;
        GetPageSizeMM(&mm.x, &mm.y);
        if (ppiX > 0 && ppiY > 0 && w > 0 && h > 0)
            mm = wxSize(static_cast<int>(std::lround(w * 25.4 / ppiX)),
                        static_cast<int>(std::lround(h * 25.4 / ppiY)));
        layout_(mm);
    }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
        *minPage = *from = 1;
        // Before the dialog a layout has drawn nothing yet; it draws one page at least.
        *maxPage = *to = std::max(layout_ ? 1 : 0, static_cast<int>(pages_->surfaces.size()));
    }
    bool HasPage(int page) override {
        return page >= 1 && page <= static_cast<int>(pages_->surfaces.size());
    }
    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        if (!dc || !HasPage(page)) return false;
        cairo_surface_t* recorded = pages_->surfaces[static_cast<std::size_t>(page - 1)];
        // The paper in the DC's device pixels (the preview's pixels in a preview) and in
        // millimetres.
        int w = 0, h = 0, wMm = 0, hMm = 0;
        dc->GetSize(&w, &h);
        GetPageSizeMM(&wMm, &hMm);
        const double perMm = wMm > 0 ? static_cast<double>(w) / wMm : w / 210.0;
        const double k = perMm * 25.4 / kDpi;
        const double dx = (w - pages_->size.cx * k) / 2, dy = (h - pages_->size.cy * k) / 2;
        if (!IsPreview()) {
            auto* cr = static_cast<cairo_t*>(dc->GetImpl()->GetCairoContext());
            if (cr) {
                // The printer's surface counts points from the sheet's top-left corner, turned
                // as the sheet is; the toolkit's own origin sits at its margins, which the DC
                // makes up for only in part. So the page is placed on the sheet itself.
                int ppiX = 0, ppiY = 0;
                GetPPIPrinter(&ppiX, &ppiY);
                const double sheetW = ppiX > 0 ? w * 72.0 / ppiX : wMm * 72.0 / 25.4;
                const double sheetH = ppiY > 0 ? h * 72.0 / ppiY : hMm * 72.0 / 25.4;
                const double unit = 72.0 / kDpi;  // points per recorded unit
                cairo_save(cr);
                // The sheet keeps the toolkit's turn of it (a reverse orientation prints the
                // page turned by 180 degrees); its margins and scale are left out.
                const cairo_matrix_t turn = SheetTurn(cr, sheetW, sheetH);
                cairo_identity_matrix(cr);
                cairo_transform(cr, &turn);
                cairo_reset_clip(cr);
                cairo_translate(cr, (sheetW - pages_->size.cx * unit) / 2,
                                (sheetH - pages_->size.cy * unit) / 2);
                cairo_scale(cr, unit, unit);
                cairo_set_source_surface(cr, recorded, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                return true;
            }
        }
        // The preview (or a DC without a cairo context) gets the page as an image at the
        // DC's pixel size.
        const double f = k;  // device pixels per recorded unit
        const int iw = std::max(1, static_cast<int>(pages_->size.cx * f));
        const int ih = std::max(1, static_cast<int>(pages_->size.cy * f));
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, iw, ih);
        cairo_t* icr = cairo_create(image);
        cairo_set_source_rgb(icr, 1, 1, 1);
        cairo_paint(icr);
        cairo_scale(icr, f, f);
        cairo_set_source_surface(icr, recorded, 0, 0);
        cairo_paint(icr);
        cairo_destroy(icr);
        cairo_surface_flush(image);
        wxImage img(iw, ih, false);
        const unsigned char* data = cairo_image_surface_get_data(image);
        int stride = cairo_image_surface_get_stride(image);
        unsigned char* out = img.GetData();
        for (int y = 0; y < ih; ++y)
            for (int x = 0; x < iw; ++x) {
                std::uint32_t px =
                    *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                *out++ = static_cast<unsigned char>(px >> 16);
                *out++ = static_cast<unsigned char>(px >> 8);
                *out++ = static_cast<unsigned char>(px);
            }
        cairo_surface_destroy(image);
        dc->DrawBitmap(wxBitmap(img), static_cast<wxCoord>(dx), static_cast<wxCoord>(dy));
        return true;
    }

  private:
    std::shared_ptr<const Pages> pages_;
    Layout layout_;
};

// Shows the preview with the keyboard focus on its page (so Escape closes it), and gives the
// focus back to `after` once it is closed: the preview disables the program's other windows
// while it is open, and a window the toolkit disables loses its focused control, so the keys
// reached nothing until the drawing was clicked.
void ShowWithFocus(wxPreviewFrame* frame, wxWindow* page, wxWindow* after) {
    wxWeakRef<wxWindow> back(after);
    frame->Bind(wxEVT_CLOSE_WINDOW, [back](wxCloseEvent& e) {
        // The preview's own handler enables the other windows again and destroys it.
        e.Skip();
        wxTheApp->CallAfter([back] {
            if (back) back->SetFocus();
        });
    });
    frame->Show();
    frame->Raise();
    (page ? page : frame)->SetFocus();
}

class WxPrintJob : public platform::ui::PrintJob {
  public:
    WxPrintJob(const wxPrintDialogData& printer, wxWindow* owner, bool preview,
               wxWindow* focusAfter)
        : printer_(printer),
          owner_(owner),
          preview_(preview),
          focusAfter_(focusAfter ? focusAfter : owner),
          pages_(std::make_shared<Pages>()) {
        const wxPrintData& data = printer_.GetPrintData();
        wxSize mm(210, 297);
        if (const wxPrintPaperType* paper =
                wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())
                                        : nullptr)
            mm = paper->GetSizeMM();
        if (data.GetOrientation() == wxLANDSCAPE) std::swap(mm.x, mm.y);
        SetPaper(mm);
        // Something to draw on even before the first StartPage.
        OpenPage();
    }
    ~WxPrintJob() override { ClosePage(false); }

    // The toolkit's print dialog first, then the pages, laid out on the paper it chose and
    // printed by the same run of the toolkit's job. A preview shows the print setup's paper.
    bool Print(std::string_view documentName,
               const std::function<void(platform::ui::PrintJob&)>& pages) override {
        if (preview_) return platform::ui::PrintJob::Print(documentName, pages);
        name_ = std::string(documentName);
        bool laidOut = false;
        auto layout = [&](const wxSize& paperMm) {
            ClosePage(false);
            pages_->Clear();
            SetPaper(paperMm);
            started_ = true;
            OpenPage();
            pages(*this);
            started_ = false;
            ClosePage(false);
            OpenPage();
            laidOut = true;
        };
        printer_.SetAllPages(true);
        printer_.SetMinPage(1);
        printer_.SetMaxPage(1);
        printer_.SetFromPage(1);
        printer_.SetToPage(1);
        platform::ui::PopupScope popup;
        ModalScope modal;
        wxPrinter printer(&printer_);
        Replay replay(ToWx(name_), pages_, layout);
        return printer.Print(owner_, &replay, true) && laidOut;
    }

    int StartDoc(std::string_view documentName) override {
        name_ = std::string(documentName);
        started_ = true;
        return 1;
    }
    int StartPage() override {
        if (!started_) return -1;
        ClosePage(false);
        OpenPage();
        return 1;
    }
    int EndPage() override {
        if (!started_) return -1;
        ClosePage(true);
        OpenPage();
        return 1;
    }
    // The toolkit's print dialog comes here, over the recorded pages: on the toolkit the
    // dialog prints what it is given (its file printer included) only when it runs the job
    // itself, so choosing the printer and printing are one step.
    int EndDoc() override {
        if (!started_) return -1;
        started_ = false;
        ClosePage(false);
        OpenPage();
        if (pages_->surfaces.empty()) return 1;
        const int n = static_cast<int>(pages_->surfaces.size());
        // Every recorded page prints, whatever page range the dialog showed.
        printer_.SetAllPages(true);
        printer_.SetMinPage(1);
        printer_.SetMaxPage(n);
        printer_.SetFromPage(1);
        printer_.SetToPage(n);
        std::shared_ptr<const Pages> pages = pages_;
        if (preview_) {
            auto* preview = new wxPrintPreview(new Replay(ToWx(name_), pages),
                                               new Replay(ToWx(name_), pages), &printer_);
            if (!preview->IsOk()) {
                delete preview;
                return -1;
            }
            auto* frame = new wxPreviewFrame(preview, owner_, ToWx(name_), wxDefaultPosition,
                                             wxSize(900, 760));
            frame->Initialize();
            ShowWithFocus(frame, preview->GetCanvas(), focusAfter_);
            return 1;
        }
        platform::ui::PopupScope popup;
        ModalScope modal;
        wxPrinter printer(&printer_);
        Replay replay(ToWx(name_), pages);
        return printer.Print(owner_, &replay, true) ? 1 : -1;
    }
    platform::gfx::Canvas& Page() override { return *canvas_; }
    platform::gfx::DeviceCaps Caps() const override { return caps_; }

  private:
    void SetPaper(const wxSize& mm) {
        caps_.logPixelsX = caps_.logPixelsY = kDpi;
        caps_.horzSizeMm = mm.x;
        caps_.vertSizeMm = mm.y;
        caps_.horzRes = static_cast<int>(mm.x * kDpi / 25.4 + 0.5);
        caps_.vertRes = static_cast<int>(mm.y * kDpi / 25.4 + 0.5);
        pages_->size = {caps_.horzRes, caps_.vertRes};
    }
    void OpenPage() {
        cairo_rectangle_t extents{0, 0, static_cast<double>(caps_.horzRes),
                                  static_cast<double>(caps_.vertRes)};
        surface_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cr_ = cairo_create(surface_);
        canvas_ = std::make_unique<platform::gfx::CairoCanvas>(
            cr_, platform::ISize{caps_.horzRes, caps_.vertRes}, caps_);
    }
    void ClosePage(bool keep) {
        canvas_.reset();
        if (cr_) cairo_destroy(cr_);
        cr_ = nullptr;
        if (!surface_) return;
        cairo_surface_flush(surface_);
        if (keep)
            pages_->surfaces.push_back(surface_);
        else
            cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }

    wxPrintDialogData printer_;
    wxWindow* owner_;
    bool preview_;
    wxWeakRef<wxWindow> focusAfter_;
    platform::gfx::DeviceCaps caps_;
    std::string name_;
    bool started_ = false;
    std::shared_ptr<Pages> pages_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<platform::gfx::CairoCanvas> canvas_;
};

}  // namespace

std::unique_ptr<platform::ui::PrintJob> MakePrintJob(const wxPrintDialogData& printer,
                                                     wxWindow* owner, bool preview,
                                                     wxWindow* focusAfter) {
    return std::make_unique<WxPrintJob>(printer, owner, preview, focusAfter);
}

}  // namespace wxhost
