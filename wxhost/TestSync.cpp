#include "wxhost/TestSync.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace wxhost {

namespace {

int modalRuns = 0;

std::string ReadSmallFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[64];
        size_t n = std::fread(buf, 1, sizeof buf, f);
        text.assign(buf, n);
        std::fclose(f);
    }
    return text;
}

// The answer is written whole to a temporary name and renamed, so a check never reads half.
void WriteAnswer(const std::string& folder, const std::string& number) {
    const std::string tmp = folder + "/pong.tmp";
    if (std::FILE* f = std::fopen(tmp.c_str(), "wb")) {
        std::fwrite(number.data(), 1, number.size(), f);
        std::fclose(f);
        std::rename(tmp.c_str(), (folder + "/pong").c_str());
    }
}

// The toolkit's own windows (message boxes, file and print dialogs) are GTK's: their texts are
// read through the GTK library the toolkit has loaded, found by name, as no GTK headers are
// part of the build.
struct Gtk {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    using Callback = void (*)(void* widget, void* data);
    List* (*listToplevels)() = nullptr;
    void (*listFree)(List*) = nullptr;
    int (*visible)(void*) = nullptr;
    int (*windowType)(void*) = nullptr;
    const char* (*title)(void*) = nullptr;
    unsigned long (*buttonType)() = nullptr;
    const char* (*buttonLabel)(void*) = nullptr;
    unsigned long (*labelType)() = nullptr;
    const char* (*labelText)(void*) = nullptr;
    unsigned long (*containerType)() = nullptr;
    void (*forall)(void*, Callback, void*) = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    int (*translate)(void*, void*, int, int, int*, int*) = nullptr;
    int (*width)(void*) = nullptr;
    int (*height)(void*) = nullptr;
    unsigned long (*comboType)() = nullptr;
    unsigned long (*entryType)() = nullptr;
    unsigned long (*imageType)() = nullptr;
    void (*preferredWidth)(void*, int*, int*) = nullptr;
    void (*preferredHeight)(void*, int*, int*) = nullptr;
    float (*labelYAlign)(void*) = nullptr;
    bool ok = false;

    Gtk() {
        auto find = [this](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(RTLD_DEFAULT, name));
            ok = ok && fn;
        };
        ok = true;
        find(listToplevels, "gtk_window_list_toplevels");
        find(listFree, "g_list_free");
        find(visible, "gtk_widget_get_visible");
        find(windowType, "gtk_window_get_window_type");
        find(title, "gtk_window_get_title");
        find(buttonType, "gtk_button_get_type");
        find(buttonLabel, "gtk_button_get_label");
        find(labelType, "gtk_label_get_type");
        find(labelText, "gtk_label_get_text");
        find(containerType, "gtk_container_get_type");
        find(forall, "gtk_container_forall");
        find(isA, "g_type_check_instance_is_a");
        find(translate, "gtk_widget_translate_coordinates");
        find(width, "gtk_widget_get_allocated_width");
        find(height, "gtk_widget_get_allocated_height");
        find(comboType, "gtk_combo_box_get_type");
        find(entryType, "gtk_entry_get_type");
        find(imageType, "gtk_image_get_type");
        find(preferredWidth, "gtk_widget_get_preferred_width");
        find(preferredHeight, "gtk_widget_get_preferred_height");
        find(labelYAlign, "gtk_label_get_yalign");
    }
};

const Gtk& GtkLibrary() {
    static const Gtk gtk;
    return gtk;
}

// Where a widget lies in its window: "x y width height".
std::string PlaceIn(void* widget, void* window) {
    const Gtk& gtk = GtkLibrary();
    int x = 0, y = 0;
    gtk.translate(widget, window, 0, 0, &x, &y);
    return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(gtk.width(widget)) +
           " " + std::to_string(gtk.height(widget));
}

struct Collecting {
    void* window;
    std::string* out;
};

// The texts of a toolkit window's buttons and labels, its own and the toolkit's inner ones, one
// a line with its kind and its place in the window, in the order the toolkit keeps them.
void CollectTexts(void* widget, const Collecting& into) {
    const Gtk& gtk = GtkLibrary();
    if (!gtk.visible(widget)) return;
    std::string* out = into.out;
    // A text of several lines is listed on one.
    auto line = [](const char* text) {
        std::string one = text ? text : "";
        for (char& c : one)
            if (c == '\n' || c == '\t') c = ' ';
        return one;
    };
    if (gtk.isA(widget, gtk.buttonType())) {
        *out +=
            "button\t" + line(gtk.buttonLabel(widget)) + "\t" + PlaceIn(widget, into.window) + "\n";
    } else if (gtk.isA(widget, gtk.labelType())) {
        // Then where its text stands in the window, "top height": the label sets it at the
        // top of a taller place, or in its middle, as it is aligned.
        if (const char* text = gtk.labelText(widget); text && *text) {
            int x = 0, y = 0, minimum = 0, natural = 0;
            gtk.translate(widget, into.window, 0, 0, &x, &y);
            gtk.preferredHeight(widget, &minimum, &natural);
            const int height = gtk.height(widget), shown = std::min(natural, height);
            const int top = y + static_cast<int>((height - shown) * gtk.labelYAlign(widget));
            *out += "label\t" + line(text) + "\t" + PlaceIn(widget, into.window) + "\t" +
                    std::to_string(top) + " " + std::to_string(shown) + "\n";
        }
    } else if (gtk.isA(widget, gtk.comboType())) {
        // Drop-down lists and edit fields by their places; a picture with the size its
        // image asks for ("width height"), which a control shown whole has room for.
        *out += "combo\t\t" + PlaceIn(widget, into.window) + "\n";
    } else if (gtk.isA(widget, gtk.entryType())) {
        *out += "entry\t\t" + PlaceIn(widget, into.window) + "\n";
    } else if (gtk.isA(widget, gtk.imageType())) {
        int minimum = 0, w = 0, h = 0;
        gtk.preferredWidth(widget, &minimum, &w);
        gtk.preferredHeight(widget, &minimum, &h);
        *out += "image\t" + std::to_string(w) + " " + std::to_string(h) + "\t" +
                PlaceIn(widget, into.window) + "\n";
    }
    if (gtk.isA(widget, gtk.containerType()))
        gtk.forall(
            widget,
            [](void* child, void* data) {
                CollectTexts(child, *static_cast<const Collecting*>(data));
            },
            const_cast<Collecting*>(&into));
}

// The tabs of the window's notebooks, which the notebook draws itself: "tab", the tab's text
// and where it lies in the window.
void CollectTabs(wxWindow* window, wxWindow* top, std::string* out) {
    if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(window)) {
        const wxAuiNotebookPageArray& pages = tabs->GetPages();
        for (std::size_t i = 0; i < pages.GetCount(); ++i) {
            const wxAuiNotebookPage& page = pages.Item(i);
            const wxPoint at = top->ScreenToClient(tabs->ClientToScreen(page.rect.GetPosition()));
            std::string text = page.caption.utf8_string();
            std::replace(text.begin(), text.end(), '\t', ' ');
            *out += "tab\t" + text + "\t" + std::to_string(at.x) + " " + std::to_string(at.y) +
                    " " + std::to_string(page.rect.width) + " " + std::to_string(page.rect.height) +
                    "\n";
        }
    }
    for (wxWindow* child : window->GetChildren())
        if (child->IsShown()) CollectTabs(child, top, out);
}

// Beside each answer, "texts" lists every shown toolkit window by its title with the texts of
// its buttons and labels, so a check reads what a message box or a toolkit dialog says.
void WriteTexts(const std::string& folder) {
    const Gtk& gtk = GtkLibrary();
    if (!gtk.ok) return;
    std::string out;
    Gtk::List* windows = gtk.listToplevels();
    for (Gtk::List* w = windows; w; w = w->next) {
        // Popups (menus, lists) are no windows of their own here.
        constexpr int kToplevel = 0;
        if (!gtk.visible(w->data) || gtk.windowType(w->data) != kToplevel) continue;
        const char* title = gtk.title(w->data);
        out += std::string("window\t") + (title ? title : "") + "\t0 0 " +
               std::to_string(gtk.width(w->data)) + " " + std::to_string(gtk.height(w->data)) +
               "\n";
        CollectTexts(w->data, Collecting{w->data, &out});
        for (wxWindow* top : wxTopLevelWindows)
            if (top->GetHandle() == w->data) CollectTabs(top, top, &out);
    }
    gtk.listFree(windows);
    const std::string tmp = folder + "/texts.tmp";
    if (std::FILE* f = std::fopen(tmp.c_str(), "wb")) {
        std::fwrite(out.data(), 1, out.size(), f);
        std::fclose(f);
        std::rename(tmp.c_str(), (folder + "/texts").c_str());
    }
}

class SyncResponder : public wxEvtHandler {
  public:
    explicit SyncResponder(std::string folder) : folder_(std::move(folder)), timer_(this) {
        Bind(wxEVT_TIMER, &SyncResponder::OnTimer, this);
        wxTheApp->Bind(wxEVT_IDLE, &SyncResponder::OnIdle, this);
        timer_.Start(10);
    }
    ~SyncResponder() override {
        timer_.Stop();
        if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &SyncResponder::OnIdle, this);
    }

  private:
    void OnTimer(wxTimerEvent&) {
        std::string ping = ReadSmallFile(folder_ + "/ping");
        if (ping.empty() || ping == seen_) return;
        seen_ = ping;
        stage_ = Stage::Seen;
        wxWakeUpIdle();
    }

    // The application's idle handler runs before the windows' own, so the answer waits for
    // one whole idle round after the ping: the frame's menus and toolbars are updated by then.
    void OnIdle(wxIdleEvent& e) {
        e.Skip();
        if (stage_ == Stage::Seen) {
            stage_ = Stage::RoundDone;
            e.RequestMore();
            return;
        }
        if (stage_ != Stage::RoundDone) return;
        stage_ = Stage::None;
        // Update() waits for the server, paints what is invalid and flushes; the second pass
        // waits until the server has drawn the first one.
        for (int pass = 0; pass < 2; ++pass)
            for (wxWindow* w : wxTopLevelWindows)
                if (w->IsShown()) w->Update();
        WriteTexts(folder_);
        WriteAnswer(folder_, seen_ + " " + std::to_string(modalRuns));
    }

    enum class Stage { None, Seen, RoundDone };
    std::string folder_;
    std::string seen_;
    Stage stage_ = Stage::None;
    wxTimer timer_;
};

}  // namespace

ModalScope::ModalScope() {
    ++modalRuns;
}

ModalScope::~ModalScope() {
    --modalRuns;
}

std::unique_ptr<wxEvtHandler> StartTestSync() {
    const char* folder = std::getenv("VELTRANO_GUI_SYNC");
    if (!folder || !*folder || !wxTheApp) return nullptr;
    return std::make_unique<SyncResponder>(folder);
}

}  // namespace wxhost
