#include "platform/ui/StatusBarModel.h"

#include "platform/core/Errors.h"
#include "platform/res/Keys.h"
#include "platform/ui/Host.h"

namespace platform::ui {

namespace {
const char* IndicatorText(res::CommandId id) {
    switch (id) {
        case kIndicatorCaps:
            return "CAP";
        case kIndicatorNum:
            return "NUM";
        case kIndicatorScroll:
            return "SCRL";
        default:
            return nullptr;
    }
}
std::uint32_t IndicatorKey(res::CommandId id) {
    switch (id) {
        case kIndicatorCaps:
            return keys::Capital;
        case kIndicatorNum:
            return keys::NumLock;
        default:
            return keys::Scroll;
    }
}
}  // namespace

StatusPane StatusPane::Indicator(res::CommandId id) {
    const char* text = IndicatorText(id);
    return StatusPane{id, {}, text ? text : ""};
}

void StatusBarModel::SetPanes(std::vector<StatusPane> panes) {
    panes_ = std::move(panes);
    if (!panes_.empty() && panes_[0].id == 0 && panes_[0].text.empty()) panes_[0].text = idleText_;
    ++revision_;
}

void StatusBarModel::SetIdleText(std::string text) {
    if (text == idleText_) return;
    const bool idle = !panes_.empty() && panes_[0].id == 0 && panes_[0].text == idleText_;
    idleText_ = std::move(text);
    if (idle) SetPaneText(0, idleText_);
}

const StatusPane& StatusBarModel::Pane(int index) const {
    if (index < 0 || index >= PaneCount()) throw InvalidArgError();
    return panes_[static_cast<std::size_t>(index)];
}

int StatusBarModel::CommandToIndex(res::CommandId id) const {
    for (int i = 0; i < PaneCount(); ++i)
        if (panes_[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

bool StatusBarModel::SetPaneText(int index, std::string text) {
    if (index < 0 || index >= PaneCount()) return false;
    StatusPane& p = panes_[static_cast<std::size_t>(index)];
    if (p.text != text) {
        p.text = std::move(text);
        ++revision_;
    }
    return true;
}

bool StatusBarModel::SetPaneTextById(res::CommandId id, std::string text) {
    return SetPaneText(CommandToIndex(id), std::move(text));
}

void StatusBarModel::ShowPrompt(const std::string& prompt) {
    SetPaneText(0, prompt.empty() ? idleText_ : prompt);
}

bool StatusBarModel::RefreshIndicators(const Host& host) {
    bool changed = false;
    for (StatusPane& p : panes_) {
        const char* text = IndicatorText(p.id);
        if (!text) continue;
        std::string now = host.IsKeyToggled(IndicatorKey(p.id)) ? text : "";
        if (now != p.text) {
            p.text = std::move(now);
            ++revision_;
            changed = true;
        }
    }
    return changed;
}

void StatusBarModel::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    ++revision_;
}

}  // namespace platform::ui
