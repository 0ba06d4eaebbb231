/*
 * Holds the main window's state as models (menu, toolbars, status bar and the list of child
 * frames) and pushes it to the host. Commands from menus, buttons and keys go through the router,
 * whose targets come from BuildChain, starting at the active child's view. Changes raise revision
 * counters; IdleUpdate compares their sum and the captions with what NotifyChanged last recorded,
 * and notifies the host on a difference. A child must pass through AddChild before ActivateChild
 * accepts it.
 */
#include "platform/ui/MainFrame.h"

#include <algorithm>

#include "platform/svc/Services.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/App.h"
#include "platform/ui/ChildFrame.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Host.h"
#include "platform/ui/View.h"

namespace platform::ui {

namespace {
constexpr const char* kBarLayoutEntry = "Layout";

// Null at any step (no child, no document, no template) gives nullptr, so callers can pass active_
// unchecked.
const DocTemplate* TemplateOf(const ChildFrame* child) {
    const Document* doc = child ? child->GetDocument() : nullptr;
    return doc ? doc->Template() : nullptr;
}
}  // namespace

MainFrame::MainFrame() {
    router_.AttachFrame(this);
    // Handed over as a function, so the chain is built from whatever child is active when it is
    // called.
    router_.SetChainSource([this] { return BuildChain(); });
    On(
        ViewStatusBar.pl,
        [this] {
            status_.SetVisible(!status_.Visible());
            NotifyChanged();
        },
        [this](CmdUI& ui) { ui.SetCheck(status_.Visible()); });
}

MainFrame::~MainFrame() = default;

bool MainFrame::Create() {
    CurrentHost().FrameCreated(*this);
    // Stays false unless OnCreate returns true, so an OnCreate that does not finish counts as a
    // failure.
    bool ok = false;
    RunGuarded([&] { ok = OnCreate(); });
    if (!ok) return false;
    menu_.SetBar(&CurrentMenu());
    router_.RefreshFrame();
    NotifyChanged();
    return true;
}

void MainFrame::SetFrameMenu(const res::Menu* menu, const res::AcceleratorTable* accelerators) {
    frameMenu_ = menu;
    frameAccel_ = accelerators;
    menu_.SetBar(&CurrentMenu());
}

// The template's menu while a document is open, the frame's own otherwise.
const res::Menu& MainFrame::CurrentMenu() const {
    const DocTemplate* t = TemplateOf(active_);
    // Covers the moments when children exist but none is active, as in AddChild before activation
    // or RemoveChild after active_ is cleared. Without it the frame's own menu would come back for
    // that moment.
    if (!t && !children_.empty()) t = TemplateOf(children_.front());
    if (t && t->Menu()) return *t->Menu();
    return frameMenu_ ? *frameMenu_ : emptyMenu_;
}

const res::AcceleratorTable* MainFrame::Accelerators() const {
    const DocTemplate* t = TemplateOf(active_);
    if (!t && !children_.empty()) t = TemplateOf(children_.front());
    if (t && t->Accelerators()) return t->Accelerators();
    return frameAccel_;
}

ToolbarModel& MainFrame::AddToolbar(const res::ToolbarRes& resource) {
    toolbars_.push_back(std::make_unique<ToolbarModel>(resource));
    // Makes the next IdleUpdate see a difference whatever revision the new toolbar starts with.
    ++layoutRevision_;
    return *toolbars_.back();
}

std::vector<ToolbarModel*> MainFrame::Toolbars() const {
    std::vector<ToolbarModel*> out;
    for (const auto& t : toolbars_) out.push_back(t.get());
    return out;
}

ToolbarModel* MainFrame::FindToolbar(int resourceId) const {
    for (const auto& t : toolbars_)
        if (t->ResourceId() == resourceId) return t.get();
    return nullptr;
}

// Passing nullptr leaves no child active; a child not in children_ is ignored. The old view is
// told while active_ still points to its frame, and the new view only after active_, the menu and
// the host have switched.
void MainFrame::ActivateChild(ChildFrame* child) {
    if (child == active_) return;
    if (child && std::find(children_.begin(), children_.end(), child) == children_.end()) return;
    View* oldView = active_ ? active_->GetView() : nullptr;
    View* newView = child ? child->GetView() : nullptr;
    if (oldView) RunGuarded([&] { oldView->OnActivateView(false, newView, oldView); });
    active_ = child;
    ++layoutRevision_;
    menu_.SetBar(&CurrentMenu());
    if (child) {
        CurrentHost().ChildActivated(*child);
        if (newView) RunGuarded([&] { newView->OnActivateView(true, newView, oldView); });
    }
}

void MainFrame::AddChild(ChildFrame* child) {
    child->parent_ = this;
    children_.push_back(child);
    ++layoutRevision_;
    menu_.SetBar(&CurrentMenu());
    CurrentHost().ChildCreated(*child);
}

// The child must stay alive for the whole call: its document is still read after it has left the
// list.
void MainFrame::RemoveChild(ChildFrame* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child == active_) {
        View* v = child->GetView();
        if (v) RunGuarded([&] { v->OnActivateView(false, nullptr, v); });
        // Cleared before ActivateChild runs below, which then finds no old view and does not
        // deactivate the departing one a second time.
        active_ = nullptr;
    }
    children_.erase(it);
    child->parent_ = nullptr;
    ++layoutRevision_;
    CurrentHost().ChildDestroyed(*child);
    // Another window of the same document comes to the front, else the most recently opened.
    if (!active_ && !children_.empty()) {
        ChildFrame* next = children_.back();
        for (ChildFrame* c : children_)
            if (c->GetDocument() && c->GetDocument() == child->GetDocument()) next = c;
        ActivateChild(next);
    }
    menu_.SetBar(&CurrentMenu());
}

View* MainFrame::ActiveView() const {
    return active_ ? active_->GetView() : nullptr;
}

Document* MainFrame::ActiveDocument() const {
    return active_ ? active_->GetDocument() : nullptr;
}

std::string MainFrame::Title() const {
    const Document* doc = ActiveDocument();
    return doc ? appTitle_ + " - " + doc->Title() : appTitle_;
}

// Order is priority: view, document, child frame, main frame, application. Parts that don't exist
// are left out, so without an active child the chain starts at the main frame.
std::vector<CmdTarget*> MainFrame::BuildChain() const {
    std::vector<CmdTarget*> chain;
    if (active_) {
        if (View* v = active_->GetView()) chain.push_back(v);
        if (Document* d = active_->GetDocument()) chain.push_back(d);
        chain.push_back(active_);
    }
    chain.push_back(const_cast<MainFrame*>(this));
    if (App* app = App::Instance()) chain.push_back(app);
    return chain;
}

// Adds the counters into one number, so that one comparison detects a change. Title and caption
// changes are not counted here; Captions covers those.
unsigned MainFrame::CombinedRevision() const {
    unsigned r = menu_.Revision() + status_.Revision() + layoutRevision_;
    for (const auto& t : toolbars_) r += t->Revision();
    return r;
}

namespace {
std::string Captions(const MainFrame& frame) {
    std::string s = frame.Title();
    for (const ChildFrame* c : frame.Children()) s += '\n' + c->Caption();
    return s;
}
}  // namespace

bool MainFrame::IdleUpdate() {
    // Menu and recent files are brought up to date before the router refreshes, so the comparison
    // below sees this pass's final state.
    menu_.SetBar(&CurrentMenu());
    if (App* app = App::Instance()) menu_.SetRecentFiles(app->RecentFiles().Entries());
    router_.RefreshFrame();
    if (CombinedRevision() == reportedRevision_ && Captions(*this) == reportedTitle_) return false;
    NotifyChanged();
    return true;
}

void MainFrame::NotifyChanged() {
    // Recorded before the host is called, so a model change made during FrameChanged still differs
    // from the record and is reported by the next idle pass.
    reportedRevision_ = CombinedRevision();
    reportedTitle_ = Captions(*this);
    CurrentHost().FrameChanged(*this);
}

bool MainFrame::UserCommand(res::CommandId id) {
    if (!router_.IsEnabled(id)) return false;
    return router_.Execute(id);
}

bool MainFrame::UserClicksButton(int toolbarId, int index) {
    ToolbarModel* bar = FindToolbar(toolbarId);
    if (!bar || index < 0 || index >= bar->ButtonCount()) return false;
    const ToolbarButton& b = bar->Button(index);
    if (b.style == ToolbarButton::Style::Separator || b.style == ToolbarButton::Style::Control)
        return false;
    // Copied because b refers into the bar, which Click changes. The enabled test precedes Click
    // so that a disabled button keeps its check state.
    res::CommandId id = b.id;
    if (!router_.IsEnabled(id)) return false;
    bar->Click(index);
    return router_.Execute(id);
}

bool MainFrame::UserKey(const KeyEvent& key) {
    // No accelerators while a modal dialog or message box runs.
    if (ModalLevel() > 0) return false;
    if (const res::AcceleratorTable* table = Accelerators()) {
        if (const res::Accelerator* a = MatchAccelerator(*table, key)) {
            if (router_.IsEnabled(a->command)) router_.Execute(a->command);
            return true;
        }
    }
    // The result is false even if the view used the key, because it speaks for accelerators only.
    if (View* v = ActiveView()) v->UserKey(key);
    return false;
}

void MainFrame::UserActivated() {
    // The same view is passed as both the new and the old one, unlike a switch between children in
    // ActivateChild.
    if (View* v = ActiveView()) RunGuarded([&] { v->OnActivateView(true, v, v); });
}

bool MainFrame::UserCloses() {
    if (App* app = App::Instance()) return app->OnAppExit();
    CurrentHost().Quit(0);
    return true;
}

void MainFrame::UserDropsFiles(const std::vector<std::string>& winPaths) {
    if (App* app = App::Instance()) app->Docs().OpenDroppedFiles(winPaths);
}

// Only the first toolbar holding the combo is handled. Its model takes the selection before the
// handler runs, so the handler can already read it there.
void MainFrame::UserSelectsToolbarCombo(int comboId, int index) {
    for (const auto& t : toolbars_) {
        if (!t->Combo(comboId)) continue;
        t->SetComboSelection(comboId, index);
        auto it = comboHandlers_.find(comboId);
        if (it != comboHandlers_.end()) {
            // A copy, so a handler that calls OnToolbarCombo for its own combo does not replace
            // the function while it is running.
            std::function<void(int)> handler = it->second;
            RunGuarded([&] { handler(index); });
        }
        return;
    }
}

void MainFrame::UserHoversCommand(res::CommandId id) {
    status_.ShowPrompt(id != 0 && strings_ ? strings_->Prompt(id) : std::string());
}

// One handler per combo id: a second call replaces the first.
void MainFrame::OnToolbarCombo(int comboId, std::function<void(int)> handler) {
    comboHandlers_[comboId] = std::move(handler);
}

namespace {
// Save and load both get their section here, so they agree on where a layout is kept. Without an
// application the name is used as it stands.
std::string BarSection(const std::string& profileName) {
    App* app = App::Instance();
    return app ? app->ProfileSection(profileName) : profileName;
}
}  // namespace

void MainFrame::SaveBarState(const std::string& profileName) {
    NotifyChanged();  // the host must have every bar before it describes the layout
    std::string layout = CurrentHost().SaveBarLayout(*this);
    // A host without a layout leaves the stored one untouched.
    if (layout.empty()) return;
    CurrentHost().Profile().WriteString(BarSection(profileName), kBarLayoutEntry, layout);
}

bool MainFrame::LoadBarState(const std::string& profileName) {
    std::optional<std::string> layout =
        CurrentHost().Profile().GetString(BarSection(profileName), kBarLayoutEntry);
    if (!layout || layout->empty()) return false;
    // The host needs the current bars before it can place them, as in SaveBarState.
    NotifyChanged();
    return CurrentHost().LoadBarLayout(*this, *layout);
}

// Static, so a dialog needs no frame pointer; does nothing when there is no application or main
// window.
void MainFrame::ModalRunEnded() {
    App* app = App::Instance();
    if (app && app->MainWindow()) app->MainWindow()->UserActivated();
}

}  // namespace platform::ui
