#include "platform/ui/ToolbarModel.h"

#include "platform/core/Errors.h"

namespace platform::ui {

void ToolbarModel::Load(const res::ToolbarRes& resource) {
    resId_ = resource.id;
    buttonWidth_ = resource.buttonWidth;
    buttonHeight_ = resource.buttonHeight;
    buttons_.clear();
    int image = 0;
    for (res::CommandId id : resource.buttons) {
        ToolbarButton b;
        b.id = id;
        if (id == 0) {
            b.style = ToolbarButton::Style::Separator;
        } else {
            b.image = image++;
        }
        buttons_.push_back(b);
    }
    // Combos stay where they were when that slot is still a separator.
    for (ToolbarCombo& c : combos_) {
        if (c.index >= 0 && c.index < ButtonCount() &&
            buttons_[static_cast<std::size_t>(c.index)].style == ToolbarButton::Style::Separator) {
            buttons_[static_cast<std::size_t>(c.index)].style = ToolbarButton::Style::Control;
            buttons_[static_cast<std::size_t>(c.index)].id = static_cast<res::CommandId>(c.id);
        }
    }
    ++revision_;
}

void ToolbarModel::Reload(const res::ToolbarRes& resource) {
    Load(resource);
    images.reset();
    hotImages.reset();
    disabledImages.reset();
}

const ToolbarButton& ToolbarModel::Button(int index) const {
    if (index < 0 || index >= ButtonCount()) throw InvalidArgError();
    return buttons_[static_cast<std::size_t>(index)];
}

int ToolbarModel::CommandToIndex(res::CommandId id) const {
    if (id == 0) return -1;
    for (int i = 0; i < ButtonCount(); ++i)
        if (buttons_[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

void ToolbarModel::SetButtonId(int index, res::CommandId id) {
    if (index < 0 || index >= ButtonCount()) throw InvalidArgError();
    buttons_[static_cast<std::size_t>(index)].id = id;
    ++revision_;
}

void ToolbarModel::SetCheckGroup(int firstIndex, int lastIndex) {
    if (firstIndex < 0 || lastIndex >= ButtonCount() || firstIndex > lastIndex)
        throw InvalidArgError();
    for (int i = firstIndex; i <= lastIndex; ++i) {
        ToolbarButton& b = buttons_[static_cast<std::size_t>(i)];
        if (b.style != ToolbarButton::Style::Button && b.style != ToolbarButton::Style::CheckGroup)
            continue;
        b.style = ToolbarButton::Style::CheckGroup;
        b.group = firstIndex;
    }
    ++revision_;
}

void ToolbarModel::CheckButton(res::CommandId id, bool checked) {
    int index = CommandToIndex(id);
    if (index < 0) return;
    ToolbarButton& b = buttons_[static_cast<std::size_t>(index)];
    if (checked && b.style == ToolbarButton::Style::CheckGroup) {
        for (ToolbarButton& other : buttons_)
            if (other.style == ToolbarButton::Style::CheckGroup && other.group == b.group)
                other.checked = false;
    }
    b.checked = checked;
    ++revision_;
}

bool ToolbarModel::IsChecked(res::CommandId id) const {
    int index = CommandToIndex(id);
    return index >= 0 && buttons_[static_cast<std::size_t>(index)].checked;
}

void ToolbarModel::SetButtonState(int index, bool enabled, bool checked) {
    ToolbarButton& b = buttons_.at(static_cast<std::size_t>(index));
    if (b.enabled == enabled && b.checked == checked) return;
    b.enabled = enabled;
    b.checked = checked;
    ++revision_;
}

void ToolbarModel::Click(int index) {
    const ToolbarButton& b = Button(index);
    if (b.style == ToolbarButton::Style::CheckGroup) CheckButton(b.id, true);
}

ToolbarCombo& ToolbarModel::EmbedCombo(int index, int comboId, int width, int listHeight) {
    if (index < 0 || index >= ButtonCount()) throw InvalidArgError();
    ToolbarCombo* combo = Combo(comboId);
    if (!combo) {
        combos_.push_back(ToolbarCombo{});
        combo = &combos_.back();
        combo->id = comboId;
    } else if (combo->index >= 0 && combo->index < ButtonCount() && combo->index != index) {
        ToolbarButton& old = buttons_[static_cast<std::size_t>(combo->index)];
        if (old.style == ToolbarButton::Style::Control) {
            old.style = ToolbarButton::Style::Separator;
            old.id = 0;
        }
    }
    combo->index = index;
    combo->width = width;
    combo->listHeight = listHeight;
    ToolbarButton& b = buttons_[static_cast<std::size_t>(index)];
    b.style = ToolbarButton::Style::Control;
    b.id = static_cast<res::CommandId>(comboId);
    b.image = -1;
    ++revision_;
    return *combo;
}

ToolbarCombo* ToolbarModel::Combo(int comboId) {
    for (ToolbarCombo& c : combos_)
        if (c.id == comboId) return &c;
    return nullptr;
}

void ToolbarModel::SetComboItems(int comboId, std::vector<std::string> items) {
    ToolbarCombo* c = Combo(comboId);
    if (!c) throw InvalidArgError();
    c->items = std::move(items);
    if (c->selection >= static_cast<int>(c->items.size())) c->selection = -1;
    ++revision_;
}

void ToolbarModel::SetComboSelection(int comboId, int selection) {
    ToolbarCombo* c = Combo(comboId);
    if (!c) throw InvalidArgError();
    if (selection < -1 || selection >= static_cast<int>(c->items.size())) selection = -1;
    if (c->selection == selection) return;
    c->selection = selection;
    ++revision_;
}

void ToolbarModel::SetCaption(std::string caption) {
    if (caption == caption_) return;
    caption_ = std::move(caption);
    ++revision_;
}

void ToolbarModel::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    ++revision_;
}

void ToolbarModel::Dock(DockSide side, int row) {
    side_ = side;
    row_ = row;
    ++revision_;
}

}  // namespace platform::ui
