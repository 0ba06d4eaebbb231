#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/res/Resources.h"

namespace platform::ui {

// First id of the recent-file block; the block holds at most kMaxRecentFiles ids from it.
inline constexpr res::CommandId kFirstRecentFileId = 57616;
inline constexpr int kMaxRecentFiles = 8;

// The menu bar in use: a menu resource, the recent-file block shown where the item of kind
// RecentFiles stands, and the state the router's updates gave each id.
class MenuModel {
  public:
    struct ItemState {
        bool enabled = false;
        bool checked = false;
        std::optional<std::string> text;  // replaces the resource text when set
        friend bool operator==(const ItemState&, const ItemState&) = default;
    };
    struct RecentItem {
        res::CommandId id = 0;
        std::string text;  // "&1 path"; the placeholder when the list is empty
    };
    MenuModel();

    // The menu bar to show; nullptr shows an empty bar. The pointer must outlive its use.
    void SetBar(const res::Menu* menu);
    const res::Menu& Bar() const;

    // Paths of the recent files (Windows form), most recent first. The block shows each in
    // native form, as the file dialogs do: "&1 /srv/box.veltra" .. "&8 ..."; with no files it
    // shows one disabled placeholder item, "Recent File" in English (id 57616).
    void SetRecentFiles(const std::vector<std::string>& paths);
    const std::vector<RecentItem>& RecentBlock() const { return recent_; }
    bool HasRecentFiles() const { return hasRecent_; }

    // Every command id the bar shows, the recent block included, in menu order.
    std::vector<res::CommandId> CommandIds() const;

    ItemState State(res::CommandId id) const;  // disabled, unchecked when never updated
    bool IsEnabled(res::CommandId id) const { return State(id).enabled; }
    bool IsChecked(res::CommandId id) const { return State(id).checked; }
    // The text shown for an item: the updated text, or the resource text.
    std::string TextOf(const res::MenuItem& item) const;
    // True when the state differs from the one held.
    bool SetState(res::CommandId id, const ItemState& state);

    // Changes with every change of what is shown.
    unsigned Revision() const { return revision_; }

  private:
    const res::Menu* bar_ = nullptr;
    res::Menu empty_;
    std::vector<RecentItem> recent_;
    std::vector<std::string> recentPaths_;  // what recent_ shows
    bool recentShown_ = false;
    bool hasRecent_ = false;
    std::map<res::CommandId, ItemState> states_;
    unsigned revision_ = 0;
};

// "&1 /a/box.veltra": the menu text of recent file index (0-based) showing the path as given;
// '&' in the path doubled.
std::string RecentFileMenuText(int index, const std::string& path);

}  // namespace platform::ui
