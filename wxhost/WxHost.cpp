#include "wxhost/WxHost.h"

#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/cursor.h>
#include <wx/dirdlg.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Time.h"
#include "platform/gfx/Image.h"
#include "platform/io/Path.h"
#include "platform/res/Keys.h"
#include "platform/svc/Services.h"
#include "platform/ui/App.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialogRules.h"
#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/MainFrame.h"
#include "wxhost/CaptionRoom.h"
#include "wxhost/DialogWindow.h"
#include "wxhost/FrameWindow.h"
#include "wxhost/ImageBitmaps.h"
#include "wxhost/KeyMap.h"
#include "wxhost/PrintJob.h"
#include "wxhost/Services.h"
#include "wxhost/SurfaceWindow.h"
#include "wxhost/TestSync.h"
#include "wxhost/WxText.h"

namespace wxhost {

namespace ui = platform::ui;

namespace {

// The toolkit's application object: the programs' start-up runs in WxHost::Run, not here.
class HostApp : public wxApp {
  public:
    bool OnInit() override { return true; }
    // A toolkit assertion is a program fault of ours; it goes to the log, not to a box.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override {
        std::fprintf(stderr, "wx assertion %s:%d %s: %s %s\n", wxString(file).utf8_str().data(),
                     line, wxString(func).utf8_str().data(), wxString(cond).utf8_str().data(),
                     wxString(msg).utf8_str().data());
    }
};

}  // namespace

namespace {

// One timer of StartTimer: its tick hears the milliseconds since it started.
class HostTimer : public wxTimer {
  public:
    explicit HostTimer(std::function<void(int)> tick) : tick_(std::move(tick)) {}
    void Notify() override {
        if (tick_) tick_(static_cast<int>(watch_.Time()));
    }
    void Begin(int intervalMs) {
        watch_.Start();
        Start(intervalMs > 0 ? intervalMs : 1);
    }

  private:
    std::function<void(int)> tick_;
    wxStopWatch watch_;
};

}  // namespace

struct WxHost::Impl {
    bool started = false;
    int argc = 0;
    std::vector<std::string> argStore;
    std::vector<char*> argv;
    std::vector<std::string> arguments;
    std::string appTitle = "Veltrano";
    wxWeakRef<FrameWindow> frame;
    struct Running {
        ui::Dialog* model;
        DialogWindow* window;
    };
    std::vector<Running> dialogs;  // the modal runs, innermost last
    int quitCode = 0;
    bool quitting = false;
    // The printer and page chosen in print setup, kept for the run. Made on first use: print
    // data made before the toolkit started would carry the wrong native printing back end,
    // which the GTK dialogs cannot read.
    std::unique_ptr<wxPageSetupDialogData> printSetup;
    std::unique_ptr<HostServices> services;
    platform::SystemClock clock;
    std::unique_ptr<wxEvtHandler> testSync;
    std::map<int, std::unique_ptr<HostTimer>> timers;
    int lastTimer = 0;

    DialogWindow* WindowOf(const ui::Window* model) const {
        for (const Running& r : dialogs)
            if (r.model == model) return r.window;
        return nullptr;
    }
    // The native window a box or common dialog belongs to: the owner's window when we show
    // it, else the innermost modal dialog, else the main window.
    wxWindow* OwnerFor(const ui::Window* owner) const {
        if (owner) {
            if (DialogWindow* d = WindowOf(owner)) return d;
            if (frame && (owner == &frame->Model() || frame->PageOf(*owner))) return frame.get();
        }
        if (!dialogs.empty()) return dialogs.back().window;
        return frame.get();
    }
    SurfaceWindow* SurfaceOf(const ui::Window* model) const {
        if (!model) return nullptr;
        if (DialogWindow* d = WindowOf(model)) return d->Surface();
        if (frame) return frame->PageOf(*model);
        return nullptr;
    }
    HostServices& Services() {
        if (!services) {
            std::string key, name = appTitle;
            if (ui::App* app = ui::App::Instance()) {
                key = app->RegistryKey();
                name = app->AppName();
            }
            services = std::make_unique<HostServices>(key, name);
        }
        return *services;
    }
};

WxHost::WxHost(int argc, char** argv) : impl_(std::make_unique<Impl>()) {
    for (int i = 0; i < argc; ++i) {
        impl_->argStore.emplace_back(argv[i]);
        if (i > 0) impl_->arguments.emplace_back(argv[i]);
    }
    for (std::string& s : impl_->argStore) impl_->argv.push_back(s.data());
    impl_->argv.push_back(nullptr);
    impl_->argc = argc;
    wxApp::SetInstance(new HostApp);
    impl_->started =
        wxEntryStart(impl_->argc, impl_->argv.data()) && wxTheApp && wxTheApp->CallOnInit();
    if (!impl_->started) std::fputs("veltrano: the window system could not be started\n", stderr);
    // The toolkit leaves the process in the C locale. Its own file and print dialogs take the
    // system's language of messages; numbers and everything else stay in the C locale, which
    // our texts are written and read in.
    if (impl_->started) std::setlocale(LC_MESSAGES, "");
    if (impl_->started) impl_->testSync = StartTestSync();
}

WxHost::~WxHost() {
    impl_->timers.clear();
    impl_->testSync.reset();
    if (impl_->started) {
        if (impl_->frame) delete impl_->frame.get();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
}

bool WxHost::Started() const {
    return impl_->started;
}

void WxHost::SetAppTitle(std::string title) {
    impl_->appTitle = std::move(title);
}

const std::vector<std::string>& WxHost::Arguments() const {
    return impl_->arguments;
}

// ---- application and frames --------------------------------------------------------------

int WxHost::Run(ui::App& app) {
    if (!impl_->started) return 1;
    bool running = false;
    ui::RunGuarded([&] { running = app.InitInstance(); });
    if (running && impl_->frame && !impl_->quitting) {
        wxTheApp->SetTopWindow(impl_->frame.get());
        wxTheApp->MainLoop();
    }
    int code = impl_->quitCode;
    ui::RunGuarded([&] { code = app.ExitInstance(); });
    if (impl_->quitCode != 0) code = impl_->quitCode;
    // The native frame goes before the models it shows.
    if (impl_->frame) delete impl_->frame.get();
    wxTheApp->ProcessPendingEvents();
    return code;
}

void WxHost::Quit(int exitCode) {
    impl_->quitCode = exitCode;
    impl_->quitting = true;
    // The frame is hidden now and deleted by Run once the loop has ended.
    if (impl_->frame) impl_->frame->Hide();
    if (wxTheApp && wxTheApp->IsMainLoopRunning()) wxTheApp->ExitMainLoop();
}

void WxHost::FrameCreated(ui::MainFrame& frame) {
    if (!impl_->started) return;
    if (impl_->frame && &impl_->frame->Model() == &frame) return;
    auto* window = new FrameWindow(frame);
    impl_->frame = window;
    window->Sync();
    // The programs' main window is always shown maximised; without a window manager nobody
    // maximises, so it first takes the whole work area itself.
    window->SetSize(wxGetClientDisplayRect());
    window->Maximize(true);
    window->Show(true);
    window->Raise();
}

void WxHost::FrameChanged(ui::MainFrame& frame) {
    if (impl_->frame && &impl_->frame->Model() == &frame) impl_->frame->Sync();
}

void WxHost::ChildCreated(ui::ChildFrame& child) {
    if (impl_->frame) impl_->frame->AddChildFrame(child);
}

void WxHost::ChildActivated(ui::ChildFrame& child) {
    if (impl_->frame) impl_->frame->SelectChild(child);
}

void WxHost::ChildDestroyed(ui::ChildFrame& child) {
    if (impl_->frame) impl_->frame->RemoveChildFrame(child);
}

std::string WxHost::SaveBarLayout(ui::MainFrame& frame) {
    if (impl_->frame && &impl_->frame->Model() == &frame) return impl_->frame->SaveLayout();
    return {};
}

bool WxHost::LoadBarLayout(ui::MainFrame& frame, std::string_view layout) {
    if (impl_->frame && &impl_->frame->Model() == &frame)
        return impl_->frame->LoadLayout(std::string(layout));
    return false;
}

// ---- dialogs -----------------------------------------------------------------------------

int WxHost::RunModal(ui::Dialog& dialog) {
    if (!impl_->started) return Host::RunModal(dialog);
    dialog.BeginModal();
    if (!dialog.IsEnded()) {
        DialogWindow window(impl_->OwnerFor(nullptr), dialog);
        impl_->dialogs.push_back({&dialog, &window});
        dialog.Paint();
        window.Surface()->SurfaceChanged();
        window.PushFocus(dialog.FocusId());
        // The dialog may end while it is being shown (a handler of the first focus).
        if (!dialog.IsEnded()) ShowModalCounted(window);
        impl_->dialogs.pop_back();
    }
    dialog.FinishModal();
    return dialog.Result();
}

void WxHost::ControlChanged(ui::Dialog& dialog, int controlId) {
    if (DialogWindow* w = impl_->WindowOf(&dialog)) w->PushControl(controlId);
}

void WxHost::FocusChanged(ui::Dialog& dialog, int controlId) {
    if (DialogWindow* w = impl_->WindowOf(&dialog)) w->PushFocus(controlId);
}

void WxHost::DialogEnded(ui::Dialog& dialog) {
    if (DialogWindow* w = impl_->WindowOf(&dialog)) w->CheckEnded();
}

void WxHost::CaptionChanged(ui::Window& window) {
    if (DialogWindow* w = impl_->WindowOf(&window)) w->PushCaption();
}

// ---- message boxes and common dialogs ----------------------------------------------------

int WxHost::ShowMessage(const ui::MessageRequest& request) {
    if (!impl_->started) return Host::ShowMessage(request);
    long style = 0;
    switch (request.buttons) {
        case ui::Buttons::Ok:
            style = wxOK;
            break;
        case ui::Buttons::OkCancel:
            style = wxOK | wxCANCEL;
            break;
        case ui::Buttons::YesNo:
            style = wxYES_NO;
            break;
        case ui::Buttons::YesNoCancel:
            style = wxYES_NO | wxCANCEL;
            break;
    }
    switch (request.icon) {
        case ui::Icon::None:
            style |= wxICON_NONE;
            break;
        case ui::Icon::Warning:
            style |= wxICON_WARNING;
            break;
        case ui::Icon::Information:
            style |= wxICON_INFORMATION;
            break;
        case ui::Icon::Error:
            style |= wxICON_ERROR;
            break;
        case ui::Icon::Question:
            style |= wxICON_QUESTION;
            break;
    }
    std::string caption;
    switch (request.caption.kind) {
        case ui::Caption::Kind::Text:
            caption = request.caption.text;
            break;
        case ui::Caption::Kind::Empty:
            break;
        case ui::Caption::Kind::AppTitle:
            caption = impl_->appTitle;
            break;
        case ui::Caption::Kind::SystemDefault:
            caption = kSystemDefaultCaption;
            break;
    }
    ui::PopupScope popup;
    wxWindow* owner = request.owner ? impl_->OwnerFor(request.owner) : nullptr;
    wxMessageDialog box(owner, ToWxLines(request.text), ToWx(caption), style);
    // The buttons speak the program's language, whatever the system's.
    const ui::FrameworkTexts& texts = ui::CurrentFrameworkTexts();
    const wxString ok = ToWx(texts.okButton), cancel = ToWx(texts.cancelButton);
    const wxString yes = ToWx(texts.yesButton), no = ToWx(texts.noButton);
    if (request.buttons == ui::Buttons::YesNoCancel)
        box.SetYesNoCancelLabels(yes, no, cancel);
    else if (request.buttons == ui::Buttons::YesNo)
        box.SetYesNoLabels(yes, no);
    else if (request.buttons == ui::Buttons::OkCancel)
        box.SetOKCancelLabels(ok, cancel);
    else
        box.SetOKLabel(ok);
    const MessageBoxWidth wide(CaptionRoom(ToWx(caption)));
    switch (ShowModalCounted(box)) {
        case wxID_OK:
            return ui::kOk;
        case wxID_YES:
            return ui::kYes;
        case wxID_NO:
            return ui::kNo;
        default:
            break;
    }
    // Closing the box counts as its cancel answer (or No where there is none).
    return request.buttons == ui::Buttons::YesNo ? ui::kNo
           : request.buttons == ui::Buttons::Ok  ? ui::kOk
                                                 : ui::kCancel;
}

ui::FileDialogResult WxHost::ChooseFile(const ui::FileDialogRequest& request) {
    ui::FileDialogResult result;
    if (!impl_->started) return result;
    ui::PopupScope popup;
    std::string folder = request.initialFolder;
    std::string name = request.initialName;
    // An initial name with a folder in it opens in that folder.
    if (auto cut = name.find_last_of("\\/"); cut != std::string::npos) {
        if (folder.empty()) folder = name.substr(0, cut + 1);
        name = name.substr(cut + 1);
    }
    wxString nativeFolder = folder.empty() ? wxString() : ToWx(platform::io::ToNativePath(folder));
    wxString title = ToWx(ui::FileDialogTitle(request.title, request.open));
    // Our own rules decide the extension and the overwrite question, so the native dialog
    // does neither.
    long style = request.open ? wxFD_OPEN : wxFD_SAVE;
    wxString wildcard = ToWx(ui::NativeWildcard(request.filter));
    int filterIndex = 0;
    for (;;) {
        wxFileDialog dlg(impl_->OwnerFor(nullptr), title, nativeFolder, ToWx(name), wildcard,
                         style);
        dlg.SetFilterIndex(filterIndex);
        if (ShowModalCounted(dlg) != wxID_OK) return result;
        filterIndex = dlg.GetFilterIndex();
        std::string typed = FromWx(dlg.GetPath());
        // A type chosen in a save dialog names the file's type, whatever extension of another
        // type the name still had.
        if (!request.open) typed = ui::WithChosenTypeExtension(typed, request.filter, filterIndex);
        std::string chosen =
            ui::WithDefaultExtension(typed, request.defaultExt, request.filter, filterIndex);
        bool exists = wxFileName::FileExists(ToWx(chosen));
        if (request.open && !exists && chosen != typed && wxFileName::FileExists(ToWx(typed))) {
            chosen = typed;  // a file without an extension that is there as typed
            exists = true;
        }
        ui::PathParts parts = ui::SplitChosenPath(chosen);
        nativeFolder = wxFileName(ToWx(chosen)).GetPath();
        name = parts.name;
        // A name that holds no file (nothing, a folder, a named pipe) is said for what it is.
        if (request.open && !exists) {
            const std::optional<std::string> refusal = ui::NotAFileToOpen(chosen, parts.name);
            ui::MessageBox(nullptr, refusal ? *refusal : ui::FileNotFoundPrompt(parts.name),
                           ui::Caption::Of(FromWx(title)), ui::Buttons::Ok, ui::Icon::Warning);
            continue;
        }
        if (!request.open && request.overwritePrompt && exists) {
            int answer = ui::MessageBox(nullptr, ui::ReplaceFilePrompt(parts.name),
                                        ui::Caption::Of(FromWx(title)), ui::Buttons::YesNo,
                                        ui::Icon::Warning);
            if (answer != ui::kYes) continue;
        }
        result.ok = true;
        result.path = platform::io::FromNativePath(chosen);
        result.name = parts.name;
        result.ext = parts.ext;
        result.filterIndex = filterIndex + 1;  // counted from 1, as the filter's entries are
        return result;
    }
}

std::optional<platform::Color> WxHost::ChooseColor(const ui::Window* owner,
                                                   platform::Color initial) {
    if (!impl_->started) return std::nullopt;
    ui::PopupScope popup;
    wxColourData data;
    data.SetColour(wxColour(static_cast<unsigned char>(platform::RedOf(initial)),
                            static_cast<unsigned char>(platform::GreenOf(initial)),
                            static_cast<unsigned char>(platform::BlueOf(initial))));
    wxColourDialog dlg(impl_->OwnerFor(owner), &data);
    if (ShowModalCounted(dlg) != wxID_OK) return std::nullopt;
    wxColour c = dlg.GetColourData().GetColour();
    return platform::Rgb(c.Red(), c.Green(), c.Blue());
}

std::optional<std::string> WxHost::BrowseFolder(const std::string& title) {
    if (!impl_->started) return std::nullopt;
    ui::PopupScope popup;
    wxDirDialog dlg(nullptr, ToWx(title), wxGetHomeDir(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (ShowModalCounted(dlg) != wxID_OK) return std::nullopt;
    std::string path = platform::io::FromNativePath(FromWx(dlg.GetPath()));
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

std::unique_ptr<ui::PrintJob> WxHost::ChoosePrinter(const ui::Window* owner, bool useSetupPrinter) {
    if (!impl_->started) return nullptr;
    // Own print jobs start on the system's default printer unless asked for the one chosen
    // in print setup. The toolkit's print dialog comes when the job ends (see PrintJob.h).
    wxPrintDialogData data;
    if (useSetupPrinter && impl_->printSetup) data.SetPrintData(impl_->printSetup->GetPrintData());
    return MakePrintJob(data, impl_->OwnerFor(owner));
}

std::unique_ptr<ui::PrintJob> WxHost::PreviewPrinter(const ui::Window* owner) {
    if (!impl_->started) return nullptr;
    wxPrintDialogData data;
    if (impl_->printSetup) data.SetPrintData(impl_->printSetup->GetPrintData());
    return MakePrintJob(data, impl_->OwnerFor(owner), true, impl_->SurfaceOf(owner));
}

void WxHost::PrintSetup() {
    if (!impl_->started) return;
    ui::PopupScope popup;
    if (!impl_->printSetup) impl_->printSetup = std::make_unique<wxPageSetupDialogData>();
    wxPageSetupDialog dlg(impl_->OwnerFor(nullptr), impl_->printSetup.get());
    // The toolkit titles its page set-up in the system's language.
    const ToolkitDialogTitle title("GtkPageSetupUnixDialog",
                                   ToWx(ui::CurrentFrameworkTexts().pageSetupTitle));
    // A cancelled dialog keeps what was chosen before.
    if (ShowModalCounted(dlg) == wxID_OK) *impl_->printSetup = dlg.GetPageSetupDialogData();
}

// ---- drawing and input -------------------------------------------------------------------

void WxHost::Invalidate(ui::Window& window) {
    if (SurfaceWindow* s = impl_->SurfaceOf(&window)) s->SurfaceChanged();
}

void WxHost::SetCapture(ui::Window* window) {
    SurfaceWindow* old = impl_->SurfaceOf(Capture());
    Host::SetCapture(window);
    SurfaceWindow* now = impl_->SurfaceOf(window);
    if (old && old != now && old->HasCapture()) old->ReleaseMouse();
    if (now && !now->HasCapture()) now->CaptureMouse();
}

namespace {

ResourceCursorSource& CursorSource() {
    static ResourceCursorSource source;
    return source;
}

// The program's cursor of that number, made once; null without one.
const wxCursor* ResourceCursor(int cursorId) {
    static std::map<int, wxCursor> made;
    if (auto it = made.find(cursorId); it != made.end()) return &it->second;
    platform::gfx::Image image;
    platform::IPoint hotspot;
    if (!CursorSource() || !CursorSource()(cursorId, image, hotspot) || image.IsEmpty())
        return nullptr;
    wxImage picture = BitmapFromImage(image).ConvertToImage();
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotspot.x);
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotspot.y);
    return &made.emplace(cursorId, wxCursor(picture)).first->second;
}

}  // namespace

void SetResourceCursors(ResourceCursorSource source) {
    CursorSource() = std::move(source);
}

void WxHost::SetCursor(int cursorId) {
    if (const wxCursor* own = ResourceCursor(cursorId)) {
        if (!impl_->dialogs.empty())
            impl_->dialogs.back().window->Surface()->SetCursor(*own);
        else if (impl_->frame)
            if (ui::ChildFrame* child = impl_->frame->Model().ActiveChild())
                if (SurfaceWindow* page = impl_->frame->PageOf(*child)) page->SetCursor(*own);
        return;
    }
    // The system cursors by their usual numbers; other numbers show as a cross.
    wxStockCursor stock = wxCURSOR_CROSS;
    switch (cursorId) {
        case 0:
        case 32512:
            stock = wxCURSOR_ARROW;
            break;
        case 32513:
            stock = wxCURSOR_IBEAM;
            break;
        case 32514:
            stock = wxCURSOR_WAIT;
            break;
        case 32515:
            stock = wxCURSOR_CROSS;
            break;
        case 32642:
        case 32643:
            stock = wxCURSOR_SIZENWSE;
            break;
        case 32644:
            stock = wxCURSOR_SIZEWE;
            break;
        case 32645:
            stock = wxCURSOR_SIZENS;
            break;
        case 32646:
            stock = wxCURSOR_SIZING;
            break;
        case 32648:
            stock = wxCURSOR_NO_ENTRY;
            break;
        case 32649:
            stock = wxCURSOR_HAND;
            break;
        case 32650:
            stock = wxCURSOR_ARROWWAIT;
            break;
        default:
            break;
    }
    wxCursor cursor(stock);
    if (!impl_->dialogs.empty())
        impl_->dialogs.back().window->Surface()->SetCursor(cursor);
    else if (impl_->frame) {
        if (ui::ChildFrame* child = impl_->frame->Model().ActiveChild())
            if (SurfaceWindow* page = impl_->frame->PageOf(*child)) page->SetCursor(cursor);
    }
}

bool WxHost::IsKeyDown(std::uint32_t key) const {
    if (!impl_->started) return false;
    namespace k = platform::keys;
    if (key == k::LeftButton || key == k::RightButton || key == k::MiddleButton) {
        wxMouseState m = wxGetMouseState();
        return key == k::LeftButton    ? m.LeftIsDown()
               : key == k::RightButton ? m.RightIsDown()
                                       : m.MiddleIsDown();
    }
    if (key == k::Capital || key == k::NumLock || key == k::Scroll) return false;
    int native = NativeFromKey(key);
    return native != 0 && wxGetKeyState(static_cast<wxKeyCode>(native));
}

bool WxHost::IsKeyToggled(std::uint32_t key) const {
    if (!impl_->started) return false;
    namespace k = platform::keys;
    int native = key == k::Capital   ? WXK_CAPITAL
                 : key == k::NumLock ? WXK_NUMLOCK
                 : key == k::Scroll  ? WXK_SCROLL
                                     : 0;
    return native != 0 && wxGetKeyState(static_cast<wxKeyCode>(native));
}

void WxHost::Beep() {
    wxBell();
}

int WxHost::StartTimer(int intervalMs, std::function<void(int)> tick) {
    if (!impl_->started) return 0;
    auto timer = std::make_unique<HostTimer>(std::move(tick));
    timer->Begin(intervalMs);
    impl_->timers[++impl_->lastTimer] = std::move(timer);
    return impl_->lastTimer;
}

void WxHost::StopTimer(int timerId) {
    auto it = impl_->timers.find(timerId);
    if (it == impl_->timers.end()) return;
    it->second->Stop();
    // A tick may stop its own timer: the object goes once the tick is over.
    HostTimer* gone = it->second.release();
    impl_->timers.erase(it);
    if (wxTheApp)
        wxTheApp->CallAfter([gone] { delete gone; });
    else
        delete gone;
}

// ---- services ----------------------------------------------------------------------------

platform::svc::ProfileStore& WxHost::Profile() {
    return impl_->Services().Profile();
}
platform::svc::ShellOpener& WxHost::Shell() {
    return impl_->Services().Shell();
}
platform::svc::Downloader& WxHost::Download() {
    return impl_->Services().Download();
}
platform::svc::Mailer& WxHost::Mail() {
    return impl_->Services().Mail();
}
platform::svc::SystemInfo& WxHost::System() {
    return impl_->Services().System();
}
const platform::Clock& WxHost::ClockNow() {
    return impl_->clock;
}

void WxHost::ReportException(const std::exception& error) {
    std::fprintf(stderr, "veltrano: %s\n", error.what());
    if (!impl_->started) return;
    ui::MessageRequest request;
    request.text = error.what();
    request.caption = ui::Caption::App();
    request.icon = ui::Icon::Error;
    ShowMessage(request);
}

}  // namespace wxhost
