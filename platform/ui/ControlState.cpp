#include "platform/ui/ControlState.h"

#include <algorithm>

#include "platform/text/Strings.h"

namespace platform::ui {

using res::ControlKind;

ControlState ControlState::FromTemplate(const res::ControlTemplate& t) {
    ControlState c;
    c.id = t.id;
    c.kind = t.kind;
    c.text = t.text;
    c.style = t.style;
    c.visible = !(t.style & res::style::Hidden);
    c.enabled = !(t.style & res::style::Disabled);
    c.readOnly = (t.style & res::style::ReadOnly) != 0;
    c.groupStart = (t.style & res::style::Group) != 0;
    c.imageId = t.imageId;
    c.limit = t.limit;
    // Edges convert separately so neighbouring controls stay flush.
    c.rect = {res::DluToPixelX(t.x), res::DluToPixelY(t.y), res::DluToPixelX(t.x + t.cx),
              res::DluToPixelY(t.y + t.cy)};
    for (const std::string& item : t.items) c.AddItem(item);
    return c;
}

bool ControlState::IsSorted() const {
    return (kind == ControlKind::ComboBox || kind == ControlKind::ListBox) &&
           Has(res::style::Sorted);
}

bool ControlState::IsEditableCombo() const {
    return kind == ControlKind::ComboBox && !Has(res::style::DropDownList);
}

bool ControlState::IsPushButton() const {
    return kind == ControlKind::Button;
}

bool ControlState::CanTakeFocusKind() const {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::ScrollBar:
            return true;
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Picture:
            break;
    }
    return false;
}

int ControlState::TextLength() const {
    return static_cast<int>(text::CharCount(text));
}

int ControlState::AddItem(std::string item) {
    if (!IsSorted()) return InsertItem(-1, std::move(item));
    // After the equal items, so items added in order keep that order among equals.
    auto it = std::upper_bound(
        items.begin(), items.end(), item,
        [](const std::string& a, const std::string& b) { return CompareItems(a, b) < 0; });
    return InsertItem(static_cast<int>(it - items.begin()), std::move(item));
}

int ControlState::InsertItem(int index, std::string item) {
    if (index < 0 || index > static_cast<int>(items.size())) index = static_cast<int>(items.size());
    items.insert(items.begin() + index, std::move(item));
    if (sel >= index) ++sel;
    return index;
}

bool ControlState::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    items.erase(items.begin() + index);
    if (sel == index)
        sel = -1;
    else if (sel > index)
        --sel;
    return true;
}

namespace {

template <typename Match>
int FindFrom(const std::vector<std::string>& items, int after, Match match) {
    const int n = static_cast<int>(items.size());
    const int start = (after < 0 || after >= n) ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (match(items[i])) return i;
    }
    return -1;
}

}  // namespace

int ControlState::FindPrefix(std::string_view prefix, int after) const {
    if (prefix.empty()) return -1;
    return FindFrom(items, after,
                    [&](const std::string& s) { return text::StartsWithNoCase(s, prefix); });
}

int ControlState::FindExact(std::string_view value, int after) const {
    return FindFrom(items, after,
                    [&](const std::string& s) { return text::EqualsNoCase(s, value); });
}

int CompareItems(std::string_view a, std::string_view b) {
    return text::CompareNoCase(a, b);
}

}  // namespace platform::ui
