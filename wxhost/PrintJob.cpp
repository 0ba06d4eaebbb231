#include "wxhost/PrintJob.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <dlfcn.h>
#include <glib.h>
#include <wx/dc.h>
#include <wx/gtk/print.h>
#include <wx/paper.h>
#include <wx/print.h>

#include <string>
#include <vector>

#include "platform/gfx/CairoCanvas.h"
#include "wxhost/WxText.h"

namespace wxhost {

namespace {

constexpr int kDpi = 300;  // the resolution pages are recorded at

struct Pages {
    std::vector<cairo_surface_t*> surfaces;
    ~Pages() {
        for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
    }
};

// Replays the recorded pages on the printer's own cairo context.
class Replay : public wxPrintout {
  public:
    Replay(const wxString& title, const Pages& pages, platform::ISize size)
        : wxPrintout(title), pages_(pages), size_(size) {}

    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
        *minPage = *from = 1;
        *maxPage = *to = static_cast<int>(pages_.surfaces.size());
    }
    bool HasPage(int page) override {
        return page >= 1 && page <= static_cast<int>(pages_.surfaces.size());
    }
    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        if (!dc || !HasPage(page)) return false;
        cairo_surface_t* recorded = pages_.surfaces[static_cast<std::size_t>(page - 1)];
        int w = 0, h = 0;
        dc->GetSize(&w, &h);
        auto* cr = static_cast<cairo_t*>(dc->GetImpl()->GetCairoContext());
        if (cr && size_.cx > 0 && size_.cy > 0) {
            cairo_save(cr);
            cairo_scale(cr, static_cast<double>(w) / size_.cx, static_cast<double>(h) / size_.cy);
            cairo_set_source_surface(cr, recorded, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            return true;
        }
        // A printer without a cairo context gets the page as an image at its own size.
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* icr = cairo_create(image);
        cairo_set_source_rgb(icr, 1, 1, 1);
        cairo_paint(icr);
        cairo_scale(icr, static_cast<double>(w) / size_.cx, static_cast<double>(h) / size_.cy);
        cairo_set_source_surface(icr, recorded, 0, 0);
        cairo_paint(icr);
        cairo_destroy(icr);
        cairo_surface_flush(image);
        wxImage img(w, h, false);
        const unsigned char* data = cairo_image_surface_get_data(image);
        int stride = cairo_image_surface_get_stride(image);
        unsigned char* out = img.GetData();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t px =
                    *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                *out++ = static_cast<unsigned char>(px >> 16);
                *out++ = static_cast<unsigned char>(px >> 8);
                *out++ = static_cast<unsigned char>(px);
            }
        cairo_surface_destroy(image);
        dc->DrawBitmap(wxBitmap(img), 0, 0);
        return true;
    }

  private:
    const Pages& pages_;
    platform::ISize size_;
};

class WxPrintJob : public platform::ui::PrintJob {
  public:
    WxPrintJob(const wxPrintDialogData& printer, wxWindow* owner)
        : printer_(printer), owner_(owner) {
        const wxPrintData& data = printer_.GetPrintData();
        wxSize mm(210, 297);
        if (const wxPrintPaperType* paper =
                wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(data.GetPaperId())
                                        : nullptr)
            mm = paper->GetSizeMM();
        if (data.GetOrientation() == wxLANDSCAPE) std::swap(mm.x, mm.y);
        caps_.logPixelsX = caps_.logPixelsY = kDpi;
        caps_.horzSizeMm = mm.x;
        caps_.vertSizeMm = mm.y;
        caps_.horzRes = static_cast<int>(mm.x * kDpi / 25.4 + 0.5);
        caps_.vertRes = static_cast<int>(mm.y * kDpi / 25.4 + 0.5);
        // Something to draw on even before the first StartPage.
        OpenPage();
    }
    ~WxPrintJob() override { ClosePage(false); }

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
    int EndDoc() override {
        if (!started_) return -1;
        started_ = false;
        ClosePage(false);
        OpenPage();
        if (pages_.surfaces.empty()) return 1;
        // The toolkit's file printer gets the pages written here: its print run without the
        // dialog waits for the system's printer list, which may never come.
        if (const std::string file = OutputFile(); !file.empty()) return WriteFile(file) ? 1 : -1;
        // Every recorded page prints, whatever page range the dialog showed.
        printer_.SetAllPages(true);
        printer_.SetMinPage(1);
        printer_.SetMaxPage(static_cast<int>(pages_.surfaces.size()));
        printer_.SetFromPage(1);
        printer_.SetToPage(static_cast<int>(pages_.surfaces.size()));
        wxPrinter printer(&printer_);
        Replay replay(ToWx(name_), pages_, {caps_.horzRes, caps_.vertRes});
        bool ok = printer.Print(owner_, &replay, false);
        return ok ? 1 : -1;
    }
    platform::gfx::Canvas& Page() override { return *canvas_; }
    platform::gfx::DeviceCaps Caps() const override { return caps_; }

  private:
    // The file the dialog's file printer writes to ("output-uri" of the settings), or empty.
    std::string OutputFile() {
        using Get = const char* (*)(GtkPrintSettings*, const char*);
        static const auto get =
            reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_print_settings_get"));
        auto* native = dynamic_cast<wxGtkPrintNativeData*>(printer_.GetPrintData().GetNativeData());
        if (!get || !native || !native->GetPrintConfig()) return {};
        const char* uri = get(native->GetPrintConfig(), "output-uri");
        if (!uri || !*uri) return {};
        const char* format = get(native->GetPrintConfig(), "output-file-format");
        format_ = format ? format : "pdf";
        gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
        if (!path) return {};
        std::string out(path);
        g_free(path);
        return out;
    }
    // Every recorded page at the paper's size in points.
    bool WriteFile(const std::string& path) {
        const double w = caps_.horzSizeMm * 72.0 / 25.4, h = caps_.vertSizeMm * 72.0 / 25.4;
        cairo_surface_t* file = format_ == "ps"    ? cairo_ps_surface_create(path.c_str(), w, h)
                                : format_ == "svg" ? cairo_svg_surface_create(path.c_str(), w, h)
                                                   : cairo_pdf_surface_create(path.c_str(), w, h);
        cairo_t* cr = cairo_create(file);
        for (cairo_surface_t* page : pages_.surfaces) {
            cairo_save(cr);
            cairo_scale(cr, 72.0 / kDpi, 72.0 / kDpi);
            cairo_set_source_surface(cr, page, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_finish(file);
        const bool ok = cairo_surface_status(file) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(file);
        return ok;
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
            pages_.surfaces.push_back(surface_);
        else
            cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }

    wxPrintDialogData printer_;
    wxWindow* owner_;
    platform::gfx::DeviceCaps caps_;
    std::string name_;
    std::string format_;
    bool started_ = false;
    Pages pages_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::unique_ptr<platform::gfx::CairoCanvas> canvas_;
};

// A print run that prints nothing: it only shows the print dialog. GTK's print dialog of its
// own cannot end with Print (its print operation has no pages and ends cancelled), so the
// dialog is shown by a print run whose printout stops it as it begins, once the toolkit has
// taken the chosen printer's settings.
class ChoiceProbe : public wxPrintout {
  public:
    explicit ChoiceProbe(wxPrinter& printer) : printer_(printer) {}

    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
        *minPage = *from = *maxPage = *to = 1;
    }
    bool HasPage(int page) override { return page == 1; }
    bool OnPrintPage(int) override { return false; }
    void OnBeginPrinting() override {
        chosen = true;
        // The toolkit's cancel, looked up in the toolkit the process has loaded: the build
        // has no GTK headers of its own.
        using Cancel = void (*)(GtkPrintOperation*);
        static const auto cancel =
            reinterpret_cast<Cancel>(dlsym(RTLD_DEFAULT, "gtk_print_operation_cancel"));
        auto* native = dynamic_cast<wxGtkPrintNativeData*>(
            printer_.GetPrintDialogData().GetPrintData().GetNativeData());
        if (cancel && native && native->GetPrintJob()) cancel(native->GetPrintJob());
    }

    bool chosen = false;

  private:
    wxPrinter& printer_;
};

}  // namespace

std::unique_ptr<platform::ui::PrintJob> ChoosePrinterJob(const wxPrintDialogData& data,
                                                         wxWindow* owner) {
    wxPrintDialogData start(data);
    wxPrinter printer(&start);
    ChoiceProbe probe(printer);
    printer.Print(owner, &probe, true);
    if (!probe.chosen) return nullptr;
    // The toolkit's settings name the chosen printer, the data of the dialog does not; a later
    // print without the dialog writes the data's printer name over the settings', and an
    // empty one would send it looking for a default printer.
    wxPrintDialogData chosen = printer.GetPrintDialogData();
    wxPrintData& print = chosen.GetPrintData();
    using GetPrinter = const char* (*)(GtkPrintSettings*);
    static const auto getPrinter =
        reinterpret_cast<GetPrinter>(dlsym(RTLD_DEFAULT, "gtk_print_settings_get_printer"));
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(print.GetNativeData());
    if (getPrinter && native && native->GetPrintConfig())
        if (const char* name = getPrinter(native->GetPrintConfig()))
            print.SetPrinterName(wxString::FromUTF8(name));
    return MakePrintJob(chosen, owner);
}

std::unique_ptr<platform::ui::PrintJob> MakePrintJob(const wxPrintDialogData& printer,
                                                     wxWindow* owner) {
    return std::make_unique<WxPrintJob>(printer, owner);
}

}  // namespace wxhost
