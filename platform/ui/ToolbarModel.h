#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/res/Resources.h"

namespace platform::gfx {
class ImageList;
}

namespace platform::ui {

struct ToolbarButton {
    enum class Style { Button, Separator, CheckGroup, Control };
    res::CommandId id = 0;  // 0 for separators
    int image = -1;         // index into the image lists; -1 for separators and controls
    Style style = Style::Button;
    bool enabled = false;
    bool checked = false;
    int group = -1;  // CheckGroup: index of the group's first button
};

// A drop-down list embedded in a toolbar in place of a separator.
struct ToolbarCombo {
    int id = 0;
    int index = -1;      // the button it stands on
    int width = 0;       // pixels
    int listHeight = 0;  // pixels of the open list
    std::vector<std::string> items;
    int selection = -1;  // -1: none
};

enum class DockSide { Top, Bottom, Left, Right, Floating };

// One toolbar as the programs see it. The host renders it and reads it again after changes;
// it never owns ids or check states.
class ToolbarModel {
  public:
    ToolbarModel() = default;
    explicit ToolbarModel(const res::ToolbarRes& resource) { Load(resource); }

    // Buttons from the resource: ids as given, plain style, none checked; images numbered
    // over the non-separator buttons.
    void Load(const res::ToolbarRes& resource);
    // Re-reads the resource: ids set at run time, check groups, checks and the image lists are
    // lost. Embedded combos stay with their items and selection.
    void Reload(const res::ToolbarRes& resource);

    int ResourceId() const { return resId_; }
    int ButtonWidth() const { return buttonWidth_; }
    int ButtonHeight() const { return buttonHeight_; }
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    const std::vector<ToolbarButton>& Buttons() const { return buttons_; }
    const ToolbarButton& Button(int index) const;  // InvalidArgError outside the bar

    int CommandToIndex(res::CommandId id) const;  // -1 when no button has the id
    void SetButtonId(int index, res::CommandId id);
    // Gives buttons first..last (inclusive) the check-group style: checking one clears the
    // others of the group.
    void SetCheckGroup(int firstIndex, int lastIndex);
    void CheckButton(res::CommandId id, bool checked = true);
    bool IsChecked(res::CommandId id) const;
    void SetButtonState(int index, bool enabled, bool checked);  // no group rules; idle update
    // A user click on the button: a check-group member becomes the checked one.
    void Click(int index);

    // Turns the button at index (a separator) into an embedded combo. Embedding the same combo
    // id again moves it and keeps its items and selection.
    ToolbarCombo& EmbedCombo(int index, int comboId, int width, int listHeight);
    ToolbarCombo* Combo(int comboId);
    const std::vector<ToolbarCombo>& Combos() const { return combos_; }
    void SetComboItems(int comboId, std::vector<std::string> items);
    void SetComboSelection(int comboId, int selection);

    const std::string& Caption() const { return caption_; }  // shown when floating
    void SetCaption(std::string caption);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    DockSide Side() const { return side_; }
    int Row() const { return row_; }
    void Dock(DockSide side, int row);

    // Normal, hot and disabled images; any may be absent.
    std::shared_ptr<gfx::ImageList> images, hotImages, disabledImages;
    // Call after drawing into the images so the host shows them again.
    void ImagesChanged() { ++revision_; }

    unsigned Revision() const { return revision_; }

  private:
    int resId_ = 0;
    int buttonWidth_ = 20, buttonHeight_ = 20;
    std::vector<ToolbarButton> buttons_;
    std::vector<ToolbarCombo> combos_;
    std::string caption_;
    bool visible_ = true;
    DockSide side_ = DockSide::Top;
    int row_ = 0;
    unsigned revision_ = 0;
};

}  // namespace platform::ui
