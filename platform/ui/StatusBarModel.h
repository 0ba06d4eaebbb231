#pragma once
#include <string>
#include <vector>

#include "platform/res/Resources.h"

namespace platform::ui {

class Host;

inline constexpr res::CommandId kIndicatorCaps = 59137, kIndicatorNum = 59138,
                                kIndicatorScroll = 59139;

struct StatusPane {
    res::CommandId id = 0;  // 0: the message pane
    std::string text;
    std::string widthText;  // the pane is as wide as this text; empty for the stretching pane

    // "CAP", "NUM", "SCRL" for the indicator ids, with their own width text.
    static StatusPane Indicator(res::CommandId id);
};

// The status bar: pane 0 shows the fly-by prompt or the idle text ("Ready" unless the program
// gives its own language's); the lock indicators show their text while the lock is on.
class StatusBarModel {
  public:
    static constexpr const char* kReady = "Ready";

    // The text of pane 0 while no prompt is shown; a pane 0 showing the old one shows the new.
    void SetIdleText(std::string text);
    const std::string& IdleText() const { return idleText_; }

    void SetPanes(std::vector<StatusPane> panes);
    int PaneCount() const { return static_cast<int>(panes_.size()); }
    const std::vector<StatusPane>& Panes() const { return panes_; }
    const StatusPane& Pane(int index) const;      // InvalidArgError outside the bar
    int CommandToIndex(res::CommandId id) const;  // -1 when absent

    // False when there is no such pane.
    bool SetPaneText(int index, std::string text);
    bool SetPaneTextById(res::CommandId id, std::string text);
    const std::string& PaneText(int index) const { return Pane(index).text; }

    // Pane 0: the prompt, or the idle text when the prompt is empty.
    void ShowPrompt(const std::string& prompt);

    // Indicator panes from the host's key toggles; true when a text changed.
    bool RefreshIndicators(const Host& host);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    unsigned Revision() const { return revision_; }

  private:
    std::vector<StatusPane> panes_;
    std::string idleText_ = kReady;
    bool visible_ = true;
    unsigned revision_ = 0;
};

}  // namespace platform::ui
