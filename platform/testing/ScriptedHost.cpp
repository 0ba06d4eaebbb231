#include "platform/testing/ScriptedHost.h"

#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/io/FileSystem.h"
#include "platform/text/Strings.h"
#include "platform/ui/FileDialogRules.h"

namespace platform::testing {

using ui::MouseEvent;

// ---- DialogDriver ---------------------------------------------------------------------------

void DialogDriver::Check(int id, int state) {
    for (int i = 0; i < 3 && dialog_.GetCheck(id) != state && !dialog_.IsEnded(); ++i)
        dialog_.UserClicks(id);
}

namespace {

MouseEvent MakeMouse(MouseEvent::Kind kind, int x, int y, bool leftHeld) {
    MouseEvent e;
    e.kind = kind;
    e.pos = {x, y};
    e.leftHeld = leftHeld;
    return e;
}

}  // namespace

void DialogDriver::LButtonDown(int x, int y) {
    dialog_.UserMouse(MakeMouse(MouseEvent::Kind::LeftDown, x, y, true));
}

void DialogDriver::LButtonUp(int x, int y) {
    dialog_.UserMouse(MakeMouse(MouseEvent::Kind::LeftUp, x, y, false));
}

void DialogDriver::LButtonDblClk(int x, int y) {
    dialog_.UserMouse(MakeMouse(MouseEvent::Kind::LeftDoubleClick, x, y, true));
}

void DialogDriver::MouseMove(int x, int y, bool leftHeld) {
    dialog_.UserMouse(MakeMouse(MouseEvent::Kind::Move, x, y, leftHeld));
}

void DialogDriver::Wheel(int delta, int x, int y) {
    MouseEvent e = MakeMouse(MouseEvent::Kind::Wheel, x, y, false);
    e.wheelDelta = delta;
    dialog_.UserMouse(e);
}

bool DialogDriver::KeyDown(std::uint32_t key, bool shift, bool ctrl) {
    ui::KeyEvent e;
    e.kind = ui::KeyEvent::Kind::Down;
    e.key = key;
    e.shift = shift;
    e.ctrl = ctrl;
    return dialog_.UserKey(e);
}

std::vector<std::string> DialogDriver::Items(int id) const {
    const ui::ControlState* c = dialog_.Control(id);
    return c ? c->items : std::vector<std::string>{};
}

const gfx::ImageCanvas& DialogDriver::Surface() {
    dialog_.Paint();
    return dialog_.Surface();
}

// ---- print jobs -----------------------------------------------------------------------------

PrintRecord::PrintRecord() = default;
PrintRecord::~PrintRecord() = default;

namespace {

class ScriptedPrintJob : public ui::PrintJob {
  public:
    ScriptedPrintJob(std::shared_ptr<PrintRecord> record, PrinterAnswer answer)
        : record_(std::move(record)), answer_(answer) {}

    int StartDoc(std::string_view documentName) override {
        record_->documentName = std::string(documentName);
        record_->started = answer_.startDocResult >= 0;
        return answer_.startDocResult;
    }
    int StartPage() override {
        record_->pages.push_back(std::make_unique<gfx::RecordingCanvas>(
            ISize{answer_.caps.horzRes, answer_.caps.vertRes}, answer_.caps));
        return 1;
    }
    int EndPage() override { return 1; }
    int EndDoc() override {
        record_->ended = true;
        return 1;
    }
    gfx::Canvas& Page() override {
        if (record_->pages.empty()) StartPage();
        return *record_->pages.back();
    }
    gfx::DeviceCaps Caps() const override { return answer_.caps; }

  private:
    std::shared_ptr<PrintRecord> record_;
    PrinterAnswer answer_;
};

}  // namespace

// ---- ScriptedHost ---------------------------------------------------------------------------

ScriptedHost::ScriptedHost() = default;
ScriptedHost::~ScriptedHost() = default;

void ScriptedHost::OnDialog(int templateId, DialogScript script) {
    scriptsById_[templateId] = std::move(script);
}

void ScriptedHost::OnDialog(const ui::Dialog& dialog, DialogScript script) {
    scriptsByDialog_[&dialog] = std::move(script);
}

void ScriptedHost::OnceDialog(int templateId, DialogScript script) {
    onceById_[templateId].push_back(std::move(script));
}

void ScriptedHost::OnceDialog(const ui::Dialog& dialog, DialogScript script) {
    onceByDialog_[&dialog].push_back(std::move(script));
}

DialogScript ScriptedHost::TakeScript(const ui::Dialog& dialog) {
    // The object's own scripts before those of its template; one-shot before lasting.
    if (auto it = onceByDialog_.find(&dialog); it != onceByDialog_.end() && !it->second.empty()) {
        DialogScript s = std::move(it->second.front());
        it->second.pop_front();
        return s;
    }
    if (auto it = scriptsByDialog_.find(&dialog); it != scriptsByDialog_.end()) return it->second;
    if (auto it = onceById_.find(dialog.TemplateId());
        it != onceById_.end() && !it->second.empty()) {
        DialogScript s = std::move(it->second.front());
        it->second.pop_front();
        return s;
    }
    if (auto it = scriptsById_.find(dialog.TemplateId()); it != scriptsById_.end())
        return it->second;
    return {};
}

int ScriptedHost::RunModal(ui::Dialog& dialog) {
    shownDialogs_.push_back(dialog.TemplateId());
    DialogScript script = TakeScript(dialog);
    dialog.BeginModal();
    struct Finish {
        ui::Dialog& d;
        ~Finish() {
            if (d.IsRunning()) d.FinishModal();
        }
    } finish{dialog};
    if (script && !dialog.IsEnded()) {
        DialogDriver driver(dialog);
        script(driver);
    }
    if (!dialog.IsEnded()) dialog.EndDialog(defaultDialogResult_);
    dialog.FinishModal();
    return dialog.Result();
}

void ScriptedHost::ControlChanged(ui::Dialog& dialog, int controlId) {
    controlChanges_.emplace_back(&dialog, controlId);
}

void ScriptedHost::FocusChanged(ui::Dialog& dialog, int controlId) {
    focusChanges_.emplace_back(&dialog, controlId);
}

int ScriptedHost::ControlChangeCount(const ui::Dialog& dialog, int id) const {
    int n = 0;
    for (const auto& [d, c] : controlChanges_)
        if (d == &dialog && c == id) ++n;
    return n;
}

void ScriptedHost::SetDefaultMessageAnswer(ui::Buttons buttons, int answer) {
    defaultAnswers_[buttons] = answer;
}

int ScriptedHost::ShowMessage(const ui::MessageRequest& request) {
    ui::PopupScope popup;
    messages_.push_back(request);
    if (!messageAnswers_.empty()) {
        int answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        return answer;
    }
    if (auto it = defaultAnswers_.find(request.buttons); it != defaultAnswers_.end())
        return it->second;
    switch (request.buttons) {
        case ui::Buttons::Ok:
            return ui::kOk;
        case ui::Buttons::YesNo:
            return ui::kNo;
        case ui::Buttons::OkCancel:
        case ui::Buttons::YesNoCancel:
            break;
    }
    return ui::kCancel;
}

std::string ScriptedHost::LastMessageText() const {
    return messages_.empty() ? std::string() : messages_.back().text;
}

void ScriptedHost::AnswerFile(std::string path, int filterIndex) {
    ui::FileDialogResult r;
    r.ok = true;
    r.path = std::move(path);
    const auto slash = r.path.find_last_of("\\/");
    r.name = slash == std::string::npos ? r.path : r.path.substr(slash + 1);
    r.ext = r.name.find('.') == std::string::npos ? std::string() : text::ExtAfterLastDot(r.name);
    r.filterIndex = filterIndex;
    fileAnswers_.push_back(std::move(r));
}

ui::FileDialogResult ScriptedHost::ChooseFile(const ui::FileDialogRequest& request) {
    ui::PopupScope popup;
    fileRequests_.push_back(request);
    if (fileAnswers_.empty()) return {};
    ui::FileDialogResult r = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    // The answer is what the user typed; the dialog's own rules make the chosen name of it, as
    // the real host's do (the filter index is counted from 1).
    if (r.ok) {
        std::string typed = r.path;
        if (!request.open)
            typed = ui::WithChosenTypeExtension(typed, request.filter, r.filterIndex - 1);
        r.path =
            ui::WithDefaultExtension(typed, request.defaultExt, request.filter, r.filterIndex - 1);
        // An open dialog takes a file that is there as typed when none is with the extension.
        if (request.open && r.path != typed && !io::FileExists(r.path) && io::FileExists(typed))
            r.path = typed;
        const ui::PathParts parts = ui::SplitChosenPath(r.path);
        r.name = parts.name;
        r.ext = parts.ext;
    }
    return r;
}

std::optional<Color> ScriptedHost::ChooseColor(const ui::Window* owner, Color initial) {
    ui::PopupScope popup;
    colorRequests_.emplace_back(owner, initial);
    if (colorAnswers_.empty()) return std::nullopt;
    std::optional<Color> r = colorAnswers_.front();
    colorAnswers_.pop_front();
    return r;
}

std::optional<std::string> ScriptedHost::BrowseFolder(const std::string& title) {
    ui::PopupScope popup;
    folderRequests_.push_back(title);
    if (folderAnswers_.empty()) return std::nullopt;
    std::optional<std::string> r = std::move(folderAnswers_.front());
    folderAnswers_.pop_front();
    return r;
}

std::unique_ptr<ui::PrintJob> ScriptedHost::ChoosePrinter(const ui::Window* owner,
                                                          bool useSetupPrinter) {
    ui::PopupScope popup;
    std::optional<PrinterAnswer> answer = defaultPrinter_;
    if (!printerAnswers_.empty()) {
        answer = printerAnswers_.front();
        printerAnswers_.pop_front();
    }
    if (!answer || !answer->ok) return nullptr;
    auto record = std::make_shared<PrintRecord>();
    record->owner = owner;
    record->useSetupPrinter = useSetupPrinter;
    printJobs_.push_back(record);
    return std::make_unique<ScriptedPrintJob>(record, *answer);
}

std::unique_ptr<ui::PrintJob> ScriptedHost::PreviewPrinter(const ui::Window* owner) {
    auto record = std::make_shared<PrintRecord>();
    record->owner = owner;
    record->useSetupPrinter = true;
    record->preview = true;
    printJobs_.push_back(record);
    return std::make_unique<ScriptedPrintJob>(record, defaultPrinter_.value_or(PrinterAnswer{}));
}

bool ScriptedHost::LoadBarLayout(ui::MainFrame&, std::string_view layout) {
    barLayout_ = std::string(layout);
    return !layout.empty();
}

void ScriptedHost::Invalidate(ui::Window& window) {
    ++invalidates_[&window];
    ++invalidateTotal_;
}

int ScriptedHost::InvalidateCount(const ui::Window& window) const {
    auto it = invalidates_.find(&window);
    return it == invalidates_.end() ? 0 : it->second;
}

int ScriptedHost::StartTimer(int intervalMs, std::function<void(int)> tick) {
    Timer t;
    t.interval = intervalMs > 0 ? intervalMs : 1;
    t.started = nowMs_;
    t.next = nowMs_ + t.interval;
    t.tick = std::move(tick);
    timers_[++lastTimer_] = std::move(t);
    return lastTimer_;
}

void ScriptedHost::AdvanceClock(int milliseconds) {
    const long long until = nowMs_ + (milliseconds > 0 ? milliseconds : 0);
    for (;;) {
        // The timer due first; a tick may stop or start timers, so look again after each.
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.next <= until &&
                (due == timers_.end() || it->second.next < due->second.next))
                due = it;
        if (due == timers_.end()) break;
        nowMs_ = due->second.next;
        due->second.next += due->second.interval;
        const int elapsed = static_cast<int>(nowMs_ - due->second.started);
        std::function<void(int)> tick = due->second.tick;
        tick(elapsed);
    }
    nowMs_ = until;
}

void ScriptedHost::SetCursor(int cursorId) {
    cursorId_ = cursorId;
    ++cursorCalls_;
}

void ScriptedHost::SetKeyDown(std::uint32_t key, bool down) {
    if (down)
        keysDown_.insert(key);
    else
        keysDown_.erase(key);
}

void ScriptedHost::SetKeyToggled(std::uint32_t key, bool toggled) {
    if (toggled)
        keysToggled_.insert(key);
    else
        keysToggled_.erase(key);
}

void ScriptedHost::ReportException(const std::exception& error) {
    reportedErrors_.push_back(error.what());
}

// ---- ScopedHost -----------------------------------------------------------------------------

ScopedHost::ScopedHost(ui::Host& host) : previous_(ui::CurrentHostIfAny()) {
    ui::SetCurrentHost(&host);
}

ScopedHost::~ScopedHost() {
    ui::SetCurrentHost(previous_);
}

}  // namespace platform::testing
