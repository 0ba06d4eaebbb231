#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/svc/Fakes.h"
#include "platform/svc/MemoryProfileStore.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Host.h"

namespace platform::gfx {
class ImageCanvas;
class RecordingCanvas;
}  // namespace platform::gfx

namespace platform::testing {

// What a test script does with a running dialog: the user's actions (through the dialog's
// User* calls) and what the user sees.
class DialogDriver {
  public:
    explicit DialogDriver(ui::Dialog& dialog) : dialog_(dialog) {}

    ui::Dialog& Dialog() { return dialog_; }

    // Actions.
    void SetText(int id, std::string text) { dialog_.UserTypes(id, std::move(text)); }
    void Focus(int id) { dialog_.UserFocuses(id); }
    void Click(int id) { dialog_.UserClicks(id); }
    void Select(int id, int index) { dialog_.UserSelects(id, index); }
    void DoubleClickItem(int id) { dialog_.UserDoubleClicksItem(id); }
    // Clicks the check box until it shows the state (at most three clicks).
    void Check(int id, int state);
    void PressEnter() { dialog_.UserPressesEnter(); }
    void PressEscape() { dialog_.UserPressesEscape(); }
    void CloseBox() { dialog_.UserClosesBox(); }
    void Mouse(const ui::MouseEvent& event) { dialog_.UserMouse(event); }
    void LButtonDown(int x, int y);
    void LButtonUp(int x, int y);
    void LButtonDblClk(int x, int y);
    void MouseMove(int x, int y, bool leftHeld = false);
    void Wheel(int delta, int x = 0, int y = 0);
    bool Key(const ui::KeyEvent& event) { return dialog_.UserKey(event); }
    bool KeyDown(std::uint32_t key, bool shift = false, bool ctrl = false);
    void Scroll(int scrollBarId, int code, int pos) { dialog_.UserScrolls(scrollBarId, code, pos); }

    // What the user sees.
    std::string Text(int id) const { return dialog_.GetItemText(id); }
    bool IsVisible(int id) const { return dialog_.IsControlVisible(id); }
    bool IsEnabled(int id) const { return dialog_.IsControlEnabled(id); }
    bool IsChecked(int id) const { return dialog_.GetCheck(id) != 0; }
    int CheckState(int id) const { return dialog_.GetCheck(id); }
    int Selection(int id) const { return dialog_.GetCurSel(id); }
    std::vector<std::string> Items(int id) const;
    int FocusId() const { return dialog_.FocusId(); }
    std::string Caption() const { return dialog_.Caption(); }
    const ui::ControlState* State(int id) const { return dialog_.Control(id); }
    bool IsEnded() const { return dialog_.IsEnded(); }
    int Result() const { return dialog_.Result(); }
    // The dialog's surface behind the controls (painted first).
    const gfx::ImageCanvas& Surface();

  private:
    ui::Dialog& dialog_;
};

using DialogScript = std::function<void(DialogDriver&)>;

// One print job as the scripted printer received it.
struct PrintRecord {
    const ui::Window* owner = nullptr;
    bool useSetupPrinter = false;
    bool preview = false;  // shown in the print preview, not printed
    std::string documentName;
    bool started = false;                                      // StartDoc succeeded
    bool ended = false;                                        // EndDoc ran
    std::vector<std::unique_ptr<gfx::RecordingCanvas>> pages;  // one per StartPage
    PrintRecord();
    ~PrintRecord();
};

// The printer a test chooses in the print dialog.
struct PrinterAnswer {
    bool ok = true;  // false: the user cancels the print dialog
    gfx::DeviceCaps caps{600, 600, 200, 287, 4724, 6780};
    int startDocResult = 1;  // < 0: StartDoc fails
};

// A host for tests: deterministic, no display. Dialogs run their registered scripts; the
// questions the programs ask are answered from queues and recorded.
class ScriptedHost : public ui::Host {
  public:
    ScriptedHost();
    ~ScriptedHost() override;

    // ---- dialog scripts -------------------------------------------------------------------
    // A script for every showing of dialogs with this template id / of this dialog object.
    void OnDialog(int templateId, DialogScript script);
    void OnDialog(const ui::Dialog& dialog, DialogScript script);
    // A script for the next showing only; runs before a lasting one.
    void OnceDialog(int templateId, DialogScript script);
    void OnceDialog(const ui::Dialog& dialog, DialogScript script);
    // The result for dialogs that are still open when their script returns (kCancel).
    void SetDefaultDialogResult(int result) { defaultDialogResult_ = result; }
    // Template ids of the dialogs shown, in order.
    const std::vector<int>& ShownDialogs() const { return shownDialogs_; }

    // ---- answers --------------------------------------------------------------------------
    void AnswerMessage(int answer) { messageAnswers_.push_back(answer); }
    // The answer when the queue is empty: kOk for Ok boxes; kCancel for OkCancel and
    // YesNoCancel and kNo for YesNo unless set here.
    void SetDefaultMessageAnswer(ui::Buttons buttons, int answer);
    void AnswerFile(ui::FileDialogResult answer) { fileAnswers_.push_back(std::move(answer)); }
    void AnswerFile(std::string path, int filterIndex = 1);  // name and ext split from path
    void AnswerColor(std::optional<Color> answer) { colorAnswers_.push_back(answer); }
    void AnswerFolder(std::optional<std::string> answer) { folderAnswers_.push_back(answer); }
    void AnswerPrinter(PrinterAnswer answer) { printerAnswers_.push_back(answer); }
    // The printer when the queue is empty (default: the user cancels).
    void SetDefaultPrinter(std::optional<PrinterAnswer> answer) { defaultPrinter_ = answer; }

    // ---- records --------------------------------------------------------------------------
    const std::vector<ui::MessageRequest>& Messages() const { return messages_; }
    std::string LastMessageText() const;
    const std::vector<ui::FileDialogRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<std::pair<const ui::Window*, Color>>& ColorRequests() const {
        return colorRequests_;
    }
    const std::vector<std::string>& FolderRequests() const { return folderRequests_; }
    const std::vector<std::shared_ptr<PrintRecord>>& PrintJobs() const { return printJobs_; }
    int PrintSetupCount() const { return printSetups_; }
    int BeepCount() const { return beeps_; }
    int InvalidateCount(const ui::Window& window) const;
    int InvalidateTotal() const { return invalidateTotal_; }
    int CursorId() const { return cursorId_; }
    int CursorCalls() const { return cursorCalls_; }
    const std::vector<std::string>& ReportedErrors() const { return reportedErrors_; }
    // Control changes pushed to the screen: (dialog, control id), in order.
    const std::vector<std::pair<const ui::Dialog*, int>>& ControlChanges() const {
        return controlChanges_;
    }
    int ControlChangeCount(const ui::Dialog& dialog, int id) const;
    void ClearControlChanges() { controlChanges_.clear(); }
    const std::vector<std::pair<const ui::Dialog*, int>>& FocusChanges() const {
        return focusChanges_;
    }
    int CaptionChangeCount() const { return captionChanges_; }

    // Frame events.
    const std::vector<ui::MainFrame*>& FramesCreated() const { return framesCreated_; }
    int FrameChangedCount() const { return frameChanged_; }
    const std::vector<ui::ChildFrame*>& ChildrenCreated() const { return childrenCreated_; }
    const std::vector<ui::ChildFrame*>& ChildrenActivated() const { return childrenActivated_; }
    const std::vector<ui::ChildFrame*>& ChildrenDestroyed() const { return childrenDestroyed_; }
    std::optional<int> QuitCode() const { return quitCode_; }
    // The bar layout SaveBarLayout stores and LoadBarLayout gives back.
    const std::string& BarLayout() const { return barLayout_; }

    // ---- key state ------------------------------------------------------------------------
    void SetKeyDown(std::uint32_t key, bool down = true);
    void SetKeyToggled(std::uint32_t key, bool toggled = true);

    // ---- timers ---------------------------------------------------------------------------
    // The test's clock moves on: every running timer ticks once for each of its intervals that
    // ends on the way, in the order of their times.
    void AdvanceClock(int milliseconds);
    int RunningTimers() const { return static_cast<int>(timers_.size()); }

    // ---- services -------------------------------------------------------------------------
    svc::MemoryProfileStore& ProfileFake() { return profile_; }
    svc::RecordingShellOpener& ShellFake() { return shell_; }
    svc::FakeDownloader& DownloadFake() { return downloader_; }
    svc::RecordingMailer& MailFake() { return mailer_; }
    svc::FixedSystemInfo& SystemFake() { return system_; }
    svc::FixedClock& ClockFake() { return clock_; }

    // ---- ui::Host -------------------------------------------------------------------------
    void Quit(int exitCode) override { quitCode_ = exitCode; }
    void FrameCreated(ui::MainFrame& frame) override { framesCreated_.push_back(&frame); }
    void FrameChanged(ui::MainFrame&) override { ++frameChanged_; }
    void ChildCreated(ui::ChildFrame& child) override { childrenCreated_.push_back(&child); }
    void ChildActivated(ui::ChildFrame& child) override { childrenActivated_.push_back(&child); }
    void ChildDestroyed(ui::ChildFrame& child) override { childrenDestroyed_.push_back(&child); }
    std::string SaveBarLayout(ui::MainFrame&) override { return barLayout_; }
    bool LoadBarLayout(ui::MainFrame&, std::string_view layout) override;

    int RunModal(ui::Dialog& dialog) override;
    void ControlChanged(ui::Dialog& dialog, int controlId) override;
    void FocusChanged(ui::Dialog& dialog, int controlId) override;
    void CaptionChanged(ui::Window&) override { ++captionChanges_; }
    int ShowMessage(const ui::MessageRequest& request) override;
    ui::FileDialogResult ChooseFile(const ui::FileDialogRequest& request) override;
    std::optional<Color> ChooseColor(const ui::Window* owner, Color initial) override;
    std::optional<std::string> BrowseFolder(const std::string& title) override;
    std::unique_ptr<ui::PrintJob> ChoosePrinter(const ui::Window* owner,
                                                bool useSetupPrinter) override;
    // The preview job records like a print job (preview set), on the default printer's caps.
    std::unique_ptr<ui::PrintJob> PreviewPrinter(const ui::Window* owner) override;
    void PrintSetup() override { ++printSetups_; }

    void Invalidate(ui::Window& window) override;
    void SetCursor(int cursorId) override;
    bool IsKeyDown(std::uint32_t key) const override { return keysDown_.count(key) != 0; }
    bool IsKeyToggled(std::uint32_t key) const override { return keysToggled_.count(key) != 0; }
    void Beep() override { ++beeps_; }
    int StartTimer(int intervalMs, std::function<void(int elapsedMs)> tick) override;
    void StopTimer(int timerId) override { timers_.erase(timerId); }

    svc::ProfileStore& Profile() override { return otherProfile_ ? *otherProfile_ : profile_; }
    // A profile of the test's own (a file's) in place of the one in memory; null gives it back.
    void UseProfile(svc::ProfileStore* store) { otherProfile_ = store; }
    svc::ShellOpener& Shell() override { return shell_; }
    svc::Downloader& Download() override { return downloader_; }
    svc::Mailer& Mail() override { return mailer_; }
    svc::SystemInfo& System() override { return system_; }
    const Clock& ClockNow() override { return clock_; }

    void ReportException(const std::exception& error) override;

  private:
    DialogScript TakeScript(const ui::Dialog& dialog);

    std::map<int, DialogScript> scriptsById_;
    std::map<const ui::Dialog*, DialogScript> scriptsByDialog_;
    std::map<int, std::deque<DialogScript>> onceById_;
    std::map<const ui::Dialog*, std::deque<DialogScript>> onceByDialog_;
    int defaultDialogResult_ = ui::kCancel;
    std::vector<int> shownDialogs_;

    std::deque<int> messageAnswers_;
    std::map<ui::Buttons, int> defaultAnswers_;
    std::deque<ui::FileDialogResult> fileAnswers_;
    std::deque<std::optional<Color>> colorAnswers_;
    std::deque<std::optional<std::string>> folderAnswers_;
    std::deque<PrinterAnswer> printerAnswers_;
    std::optional<PrinterAnswer> defaultPrinter_;

    std::vector<ui::MessageRequest> messages_;
    std::vector<ui::FileDialogRequest> fileRequests_;
    std::vector<std::pair<const ui::Window*, Color>> colorRequests_;
    std::vector<std::string> folderRequests_;
    std::vector<std::shared_ptr<PrintRecord>> printJobs_;
    int printSetups_ = 0;
    int beeps_ = 0;
    std::map<const ui::Window*, int> invalidates_;
    int invalidateTotal_ = 0;
    int cursorId_ = 0;
    int cursorCalls_ = 0;
    std::vector<std::string> reportedErrors_;
    std::vector<std::pair<const ui::Dialog*, int>> controlChanges_;
    std::vector<std::pair<const ui::Dialog*, int>> focusChanges_;
    int captionChanges_ = 0;

    std::vector<ui::MainFrame*> framesCreated_;
    int frameChanged_ = 0;
    std::vector<ui::ChildFrame*> childrenCreated_;
    std::vector<ui::ChildFrame*> childrenActivated_;
    std::vector<ui::ChildFrame*> childrenDestroyed_;
    std::optional<int> quitCode_;
    std::string barLayout_;

    std::set<std::uint32_t> keysDown_;
    std::set<std::uint32_t> keysToggled_;

    struct Timer {
        int interval = 1;
        long long started = 0;
        long long next = 0;
        std::function<void(int)> tick;
    };
    std::map<int, Timer> timers_;
    int lastTimer_ = 0;
    long long nowMs_ = 0;
    svc::MemoryProfileStore profile_;
    svc::ProfileStore* otherProfile_ = nullptr;
    svc::RecordingShellOpener shell_;
    svc::FakeDownloader downloader_;
    svc::RecordingMailer mailer_;
    svc::FixedSystemInfo system_;
    svc::FixedClock clock_;
};

// Makes a host the current one for its lifetime and puts the previous one back.
class ScopedHost {
  public:
    explicit ScopedHost(ui::Host& host);
    ~ScopedHost();
    ScopedHost(const ScopedHost&) = delete;
    ScopedHost& operator=(const ScopedHost&) = delete;

  private:
    ui::Host* previous_;
};

}  // namespace platform::testing
