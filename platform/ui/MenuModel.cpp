/*
 * Holds what the menu bar shows: a borrowed menu resource, the block of recent files and a state
 * per command id. The revision rises only when one of these really changes, so the frame can call
 * the setters at every idle pass without causing a redraw.
 */
#include "platform/ui/MenuModel.h"

#include <algorithm>

#include "platform/io/Path.h"
#include "platform/ui/FrameworkTexts.h"

namespace platform::ui {

// Puts the placeholder in place, so the recent block has at least one item from the start.
MenuModel::MenuModel() {
    SetRecentFiles({});
}

// Compared by address. States are kept across a switch, so an id found in both menus holds its
// state until it is next updated.
void MenuModel::SetBar(const res::Menu* menu) {
    if (menu == bar_) return;
    bar_ = menu;
    ++revision_;
}

const res::Menu& MenuModel::Bar() const {
    return bar_ ? *bar_ : empty_;
}

// Index 0 with "/a/R&D.veltra" gives "&1 /a/R&&D.veltra": the first '&' marks the digit as the
// access key, the doubled one shows as a single '&'.
std::string RecentFileMenuText(int index, const std::string& path) {
    std::string text = "&";
    text += std::to_string(index + 1);
    text += ' ';
    for (char c : path) {
        if (c == '&') text += '&';  // a literal '&' in a menu text is written twice
        text += c;
    }
    return text;
}

void MenuModel::SetRecentFiles(const std::vector<std::string>& paths) {
    // Called at every idle pass: the native forms look at the disk, so only a changed list is
    // shown again.
    // An empty list costs nothing to show again, and its placeholder follows the language.
    if (recentShown_ && paths == recentPaths_ && !paths.empty()) return;
    recentShown_ = true;
    recentPaths_ = paths;
    std::vector<RecentItem> items;
    // Paths beyond the limit get no item, which keeps the ids within 57616 to 57623.
    int n = std::min<int>(static_cast<int>(paths.size()), kMaxRecentFiles);
    for (int i = 0; i < n; ++i)
        items.push_back(
            {static_cast<res::CommandId>(kFirstRecentFileId + i),
             RecentFileMenuText(i, io::ToNativePath(paths[static_cast<std::size_t>(i)]))});
    bool has = !items.empty();
    if (!has) items.push_back({kFirstRecentFileId, CurrentFrameworkTexts().emptyRecentFile});
    // A changed list can still look the same: if only a ninth path differs, the eight items match
    // and the revision stays. Comparing sizes first keeps the index into recent_ in range.
    bool same = has == hasRecent_ && items.size() == recent_.size();
    for (std::size_t i = 0; same && i < items.size(); ++i)
        same = items[i].id == recent_[i].id && items[i].text == recent_[i].text;
    if (same) return;
    recent_ = std::move(items);
    hasRecent_ = has;
    ++revision_;
}

namespace {
// Walks depth first, which gives menu order. A popup adds its children's ids but not its own, and
// the recent ids appear where their marker stands.
void CollectIds(const std::vector<res::MenuItem>& items,
                const std::vector<MenuModel::RecentItem>& recent,
                std::vector<res::CommandId>& out) {
    for (const res::MenuItem& item : items) {
        switch (item.kind) {
            case res::MenuItem::Kind::Command:
                out.push_back(item.id);
                break;
            case res::MenuItem::Kind::Popup:
                CollectIds(item.children, recent, out);
                break;
            case res::MenuItem::Kind::RecentFiles:
                for (const MenuModel::RecentItem& r : recent) out.push_back(r.id);
                break;
            case res::MenuItem::Kind::Separator:
                break;
        }
    }
}
}  // namespace

std::vector<res::CommandId> MenuModel::CommandIds() const {
    std::vector<res::CommandId> ids;
    CollectIds(Bar().popups, recent_, ids);
    return ids;
}

MenuModel::ItemState MenuModel::State(res::CommandId id) const {
    auto it = states_.find(id);
    return it == states_.end() ? ItemState{} : it->second;
}

std::string MenuModel::TextOf(const res::MenuItem& item) const {
    auto it = states_.find(item.id);
    // Only commands take the updated text; a popup that happens to share an id keeps its resource
    // text.
    if (item.kind == res::MenuItem::Kind::Command && it != states_.end() && it->second.text)
        return *it->second.text;
    return item.text;
}

bool MenuModel::SetState(res::CommandId id, const ItemState& state) {
    auto it = states_.find(id);
    if (it != states_.end() && it->second == state) return false;
    // A first state equal to the default is stored but not counted as a change, because State
    // already answered that for the unknown id. Enabling the id afterwards raises the revision and
    // returns true.
    if (it == states_.end() && state == ItemState{}) {
        states_[id] = state;
        return false;
    }
    states_[id] = state;
    ++revision_;
    return true;
}

}  // namespace platform::ui
