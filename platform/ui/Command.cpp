#include "platform/ui/Command.h"

#include <exception>
#include <stdexcept>

#include "platform/ui/FrameworkTexts.h"
#include "platform/ui/Host.h"
#include "platform/ui/MainFrame.h"

namespace platform::ui {

CmdTarget::~CmdTarget() = default;

void CmdTarget::On(res::CommandId id, Handler handler, Update update) {
    RangeHandler h;
    if (handler) h = [handler = std::move(handler)](res::CommandId) { handler(); };
    entries_[id] = Entry{std::move(h), std::move(update)};
}

void CmdTarget::On(CommandIds ids, Handler handler, Update update) {
    if (ids.en != 0 && ids.en != ids.pl) On(ids.en, handler, update);
    On(ids.pl, std::move(handler), std::move(update));
}

void CmdTarget::OnRange(res::CommandId first, res::CommandId last, RangeHandler handler,
                        Update update) {
    ranges_.push_back(RangeEntry{first, last, Entry{std::move(handler), std::move(update)}});
}

const CmdTarget::Entry* CmdTarget::Find(res::CommandId id) const {
    auto it = entries_.find(id);
    if (it != entries_.end()) return &it->second;
    // The latest range binding wins, as a later On() replaces an earlier one.
    for (auto r = ranges_.rbegin(); r != ranges_.rend(); ++r)
        if (id >= r->first && id <= r->last) return &r->entry;
    return nullptr;
}

bool CmdTarget::Binds(res::CommandId id) const {
    return Find(id) != nullptr;
}

bool CmdTarget::OnCommand(res::CommandId id) {
    const Entry* e = Find(id);
    if (!e || !e->handler) return false;
    // A copy: the handler may destroy this target (closing a document) while it runs.
    RangeHandler handler = e->handler;
    handler(id);
    return true;
}

bool CmdTarget::OnUpdate(CmdUI& ui) {
    const Entry* e = Find(ui.id);
    if (!e) return false;
    ui.enabled = static_cast<bool>(e->handler);
    if (e->update) {
        Update update = e->update;
        update(ui);
    }
    return true;
}

bool RunGuarded(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        CurrentHost().ReportException(error);
    } catch (...) {
        CurrentHost().ReportException(std::runtime_error(CurrentFrameworkTexts().unknownError));
    }
    return false;
}

void CommandRouter::SetChain(std::vector<CmdTarget*> chain) {
    chain_ = std::move(chain);
    source_ = {};
}

void CommandRouter::SetChainSource(ChainSource source) {
    source_ = std::move(source);
}

std::vector<CmdTarget*> CommandRouter::Chain() const {
    std::vector<CmdTarget*> chain = source_ ? source_() : chain_;
    std::erase(chain, nullptr);
    return chain;
}

bool CommandRouter::Execute(res::CommandId id) {
    for (CmdTarget* target : Chain()) {
        if (!target->Binds(id)) continue;
        // A target binding the id with an update handler only lets the next one try; a
        // handler that threw still counts as run.
        bool ran = false;
        bool threw = !RunGuarded([&] { ran = target->OnCommand(id); });
        if (ran || threw) return true;
    }
    return false;
}

void CommandRouter::Update(CmdUI& ui) const {
    ui.enabled = false;
    ui.handled = false;
    for (CmdTarget* target : Chain()) {
        bool decided = false;
        RunGuarded([&] { decided = target->OnUpdate(ui); });
        if (decided) {
            ui.handled = true;
            return;
        }
    }
}

bool CommandRouter::IsEnabled(res::CommandId id) const {
    CmdUI ui;
    ui.id = id;
    Update(ui);
    return ui.enabled;
}

bool CommandRouter::IsChecked(res::CommandId id) const {
    CmdUI ui;
    ui.id = id;
    Update(ui);
    return ui.checked;
}

bool CommandRouter::IdleUpdate() {
    return frame_ && frame_->IdleUpdate();
}

bool CommandRouter::RefreshFrame() {
    if (!frame_) return false;
    bool changed = false;

    MenuModel& menu = frame_->Menu();
    for (res::CommandId id : menu.CommandIds()) {
        CmdUI ui;
        ui.id = id;
        Update(ui);
        MenuModel::ItemState now{ui.enabled, ui.checkSet && ui.checked, ui.text};
        changed |= menu.SetState(id, now);
    }

    for (ToolbarModel* bar : frame_->Toolbars()) {
        for (int i = 0; i < bar->ButtonCount(); ++i) {
            const ToolbarButton& b = bar->Button(i);
            if (b.style == ToolbarButton::Style::Separator ||
                b.style == ToolbarButton::Style::Control)
                continue;
            CmdUI ui;
            ui.id = b.id;
            Update(ui);
            // The check stays as the code set it unless an update handler sets it.
            bool checked = ui.checkSet ? ui.checked : b.checked;
            if (ui.enabled != b.enabled || checked != b.checked) {
                bar->SetButtonState(i, ui.enabled, checked);
                changed = true;
            }
        }
    }

    StatusBarModel& status = frame_->StatusBar();
    for (int i = 1; i < status.PaneCount(); ++i) {
        res::CommandId id = status.Pane(i).id;
        if (id == 0 || id == kIndicatorCaps || id == kIndicatorNum || id == kIndicatorScroll)
            continue;
        CmdUI ui;
        ui.id = id;
        Update(ui);
        // A pane no target updates is disabled, and a disabled pane shows nothing: the cursor
        // pane empties when the last drawing closes.
        std::string text = !ui.enabled ? std::string() : ui.text.value_or(status.Pane(i).text);
        if (text != status.Pane(i).text) {
            status.SetPaneText(i, std::move(text));
            changed = true;
        }
    }
    changed |= status.RefreshIndicators(CurrentHost());
    return changed;
}

}  // namespace platform::ui
