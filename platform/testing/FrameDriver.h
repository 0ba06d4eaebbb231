#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/res/Resources.h"
#include "platform/ui/Input.h"

namespace platform::ui {
class MainFrame;
class ToolbarModel;
class StatusBarModel;
class View;
class Document;
}  // namespace platform::ui

namespace platform::testing {

// Drives a main frame the way a user and the host's idle loop would.
class FrameDriver {
  public:
    explicit FrameDriver(ui::MainFrame& frame) : frame_(frame) {}

    ui::MainFrame& Frame() { return frame_; }

    // A menu command: runs when the router enables it; false otherwise or when no handler ran.
    bool Command(res::CommandId id);
    bool IsEnabled(res::CommandId id);
    bool IsChecked(res::CommandId id);
    std::optional<std::string> Text(res::CommandId id);  // an update handler's text
    void Idle();                                         // the host's idle refresh

    ui::ToolbarModel* Toolbar(int resourceId);
    ui::StatusBarModel& StatusBar();
    bool ClickButton(int toolbarId, res::CommandId id);

    ui::View* ActiveView();
    ui::Document* ActiveDocument();

    // Keys go to the frame (accelerators first, then the active view).
    bool KeyDown(std::uint32_t key, bool ctrl = false, bool shift = false, bool alt = false);
    bool KeyUp(std::uint32_t key, bool ctrl = false, bool shift = false, bool alt = false);
    bool Char(char32_t ch, bool ctrl = false, bool alt = false);
    bool Key(const ui::KeyEvent& event);

    // Mouse events go to the active view; false when there is none.
    bool Mouse(const ui::MouseEvent& event);
    bool Click(IPoint pos, bool shift = false, bool ctrl = false);  // left down and up
    bool MoveTo(IPoint pos, bool leftHeld = false);

  private:
    ui::MainFrame& frame_;
};

}  // namespace platform::testing
