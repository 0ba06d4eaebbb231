#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/gfx/Canvas.h"

namespace platform {
class Clock;
}
namespace platform::svc {
class ProfileStore;
class ShellOpener;
class Downloader;
class Mailer;
class SystemInfo;
}  // namespace platform::svc

namespace platform::ui {

class App;
class Window;
class Dialog;
class MainFrame;
class ChildFrame;

// ---- message boxes ----------------------------------------------------------------------

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Warning, Information, Error, Question };

struct Caption {
    enum class Kind { Text, Empty, AppTitle, SystemDefault };
    Kind kind = Kind::AppTitle;
    std::string text;  // Kind::Text only

    static Caption Of(std::string t) { return {Kind::Text, std::move(t)}; }
    static Caption None() { return {Kind::Empty, {}}; }
    static Caption App() { return {Kind::AppTitle, {}}; }
    static Caption System() { return {Kind::SystemDefault, {}}; }
};

// A value a box's question can be answered with: the control of its owner's field and the value
// that passes the rule the text names (not shown: a caller that answers the box may type it).
struct Passing {
    int control = 0;
    double value = 0;
};

struct MessageRequest {
    const Window* owner = nullptr;  // none: the box has no owner window
    std::string text;
    Caption caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    std::vector<Passing> passing = {};  // a warning's values that pass it; empty for most boxes
};

// ---- common dialogs -----------------------------------------------------------------------

struct FileDialogRequest {
    bool open = true;
    std::string defaultExt;     // without the dot; appended when the typed name has none
    std::string initialName;    // Windows form
    std::string filter;         // "Name (*.dxf)|*.dxf|Name2 (*.cf2)|*.cf2||"
    std::string title;          // empty: the host's default
    std::string initialFolder;  // Windows form
    bool hideReadOnly = false;
    bool overwritePrompt = false;
};

struct FileDialogResult {
    bool ok = false;
    std::string path;  // full path, Windows form
    std::string name;  // file name with extension
    std::string ext;   // text after the last '.', in the case it was typed
    int filterIndex = 0;
};

// A print job on a chosen printer: pages are drawn one after another on Page().
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    // The whole job with its pages laid out on the paper they come out on: a host whose print
    // dialog comes with the job shows it first, then calls pages, which draws every page
    // (StartPage, drawing on Page() by Caps(), EndPage) between the job's StartDoc and EndDoc.
    // False when the job did not start or its dialog was cancelled.
    virtual bool Print(std::string_view documentName, const std::function<void(PrintJob&)>& pages);
    virtual int StartDoc(std::string_view documentName) = 0;  // < 0: nothing is printed
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    virtual gfx::Canvas& Page() = 0;
    virtual gfx::DeviceCaps Caps() const = 0;
};

// ---- the host -----------------------------------------------------------------------------

// Every platform service the programs use has its place here. The wx host runs the real
// programs; the scripted host of platform/testing runs them in tests. The defaults below are
// those of a host without a user: modal runs and questions are cancelled, nothing is shown.
class Host {
  public:
    virtual ~Host();

    // Application and frames: the host shows the models it is given and re-reads them when
    // they report a change.
    virtual int Run(App& app);  // the main loop; returns the exit code
    virtual void Quit(int exitCode);
    virtual void FrameCreated(MainFrame&) {}
    virtual void FrameChanged(MainFrame&) {}  // menu, title, toolbars, bars or status changed
    virtual void ChildCreated(ChildFrame&) {}
    virtual void ChildActivated(ChildFrame&) {}
    virtual void ChildDestroyed(ChildFrame&) {}
    // Layout of the docked bars as the host stores it; empty when the host has none.
    virtual std::string SaveBarLayout(MainFrame&) { return {}; }
    virtual bool LoadBarLayout(MainFrame&, std::string_view) { return false; }

    // Dialogs: RunModal shows the dialog until it ends and returns its result.
    virtual int RunModal(Dialog& dialog);
    virtual void ControlChanged(Dialog&, int /*controlId*/) {}  // push the model to the screen
    virtual void FocusChanged(Dialog&, int /*controlId*/) {}
    virtual void DialogEnded(Dialog&) {}
    // A window's caption changed (a dialog's SetCaption).
    virtual void CaptionChanged(Window&) {}
    virtual int ShowMessage(const MessageRequest& request);
    virtual FileDialogResult ChooseFile(const FileDialogRequest& request);
    virtual std::optional<Color> ChooseColor(const Window* owner, Color initial);
    virtual std::optional<std::string> BrowseFolder(const std::string& title);
    virtual std::unique_ptr<PrintJob> ChoosePrinter(const Window* owner, bool useSetupPrinter);
    // A job whose pages are shown in a print preview window at EndDoc, on the printer of print
    // setup; null when the host has no preview. The preview takes the keyboard focus as it
    // opens, and the owner (the drawing's view) has it again when the preview closes.
    virtual std::unique_ptr<PrintJob> PreviewPrinter(const Window* owner);
    virtual void PrintSetup() {}

    // Drawing and input.
    virtual void Invalidate(Window&) {}
    virtual void SetCapture(Window* window) { capture_ = window; }
    virtual Window* Capture() const { return capture_; }
    virtual void SetCursor(int /*cursorId*/) {}
    virtual bool IsKeyDown(std::uint32_t /*key*/) const { return false; }
    virtual bool IsKeyToggled(std::uint32_t /*key*/) const { return false; }
    virtual void Beep() {}

    // Timers: tick runs from the main loop about every intervalMs milliseconds with the
    // milliseconds since the timer started, until StopTimer. 0 when the host has no timers:
    // whoever asked then goes to the end of what it would have timed at once.
    virtual int StartTimer(int /*intervalMs*/, std::function<void(int elapsedMs)> /*tick*/) {
        return 0;
    }
    virtual void StopTimer(int /*timerId*/) {}

    // Services.
    virtual svc::ProfileStore& Profile() = 0;
    virtual svc::ShellOpener& Shell() = 0;
    virtual svc::Downloader& Download() = 0;
    virtual svc::Mailer& Mail() = 0;
    virtual svc::SystemInfo& System() = 0;
    virtual const Clock& ClockNow() = 0;

    // An exception that escaped a command handler: reported, and the program goes on.
    virtual void ReportException(const std::exception& error);

  private:
    Window* capture_ = nullptr;
};

// The host of this process. Programs and test fixtures set it before any window exists.
Host& CurrentHost();
void SetCurrentHost(Host* host);
Host* CurrentHostIfAny();  // null when none is set

// Modal levels of this process: every running dialog and every message box or common dialog
// adds one while it runs. A dialog takes input (and hears of focus changes) only while it is
// the top level, so focus events caused by a pop-up never reach its handlers. Hosts open a
// PopupScope around every message box and common dialog they show; MessageBox does it too.
int ModalLevel();
class PopupScope {
  public:
    PopupScope();
    ~PopupScope();
    PopupScope(const PopupScope&) = delete;
    PopupScope& operator=(const PopupScope&) = delete;
};

// Shorthand for a message box through the current host.
int MessageBox(const Window* owner, std::string text, Caption caption = Caption::App(),
               Buttons buttons = Buttons::Ok, Icon icon = Icon::None);
// The same for a warning that carries the values that pass it.
int MessageBox(const Window* owner, std::string text, Caption caption, Buttons buttons, Icon icon,
               std::vector<Passing> passing);

}  // namespace platform::ui
