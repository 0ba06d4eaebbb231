#include "platform/testing/FrameDriver.h"

#include "platform/ui/MainFrame.h"
#include "platform/ui/View.h"

namespace platform::testing {

bool FrameDriver::Command(res::CommandId id) {
    return frame_.UserCommand(id);
}

bool FrameDriver::IsEnabled(res::CommandId id) {
    return frame_.Router().IsEnabled(id);
}

bool FrameDriver::IsChecked(res::CommandId id) {
    return frame_.Router().IsChecked(id);
}

std::optional<std::string> FrameDriver::Text(res::CommandId id) {
    ui::CmdUI ui;
    ui.id = id;
    frame_.Router().Update(ui);
    return ui.text;
}

void FrameDriver::Idle() {
    frame_.IdleUpdate();
}

ui::ToolbarModel* FrameDriver::Toolbar(int resourceId) {
    return frame_.FindToolbar(resourceId);
}

ui::StatusBarModel& FrameDriver::StatusBar() {
    return frame_.StatusBar();
}

bool FrameDriver::ClickButton(int toolbarId, res::CommandId id) {
    ui::ToolbarModel* bar = frame_.FindToolbar(toolbarId);
    if (!bar) return false;
    int index = bar->CommandToIndex(id);
    return index >= 0 && frame_.UserClicksButton(toolbarId, index);
}

ui::View* FrameDriver::ActiveView() {
    return frame_.ActiveView();
}

ui::Document* FrameDriver::ActiveDocument() {
    return frame_.ActiveDocument();
}

bool FrameDriver::KeyDown(std::uint32_t key, bool ctrl, bool shift, bool alt) {
    ui::KeyEvent e;
    e.kind = ui::KeyEvent::Kind::Down;
    e.key = key;
    e.ctrl = ctrl;
    e.shift = shift;
    e.alt = alt;
    return Key(e);
}

bool FrameDriver::KeyUp(std::uint32_t key, bool ctrl, bool shift, bool alt) {
    ui::KeyEvent e;
    e.kind = ui::KeyEvent::Kind::Up;
    e.key = key;
    e.ctrl = ctrl;
    e.shift = shift;
    e.alt = alt;
    return Key(e);
}

bool FrameDriver::Char(char32_t ch, bool ctrl, bool alt) {
    ui::KeyEvent e;
    e.kind = ui::KeyEvent::Kind::Char;
    e.ch = ch;
    e.ctrl = ctrl;
    e.alt = alt;
    return Key(e);
}

bool FrameDriver::Key(const ui::KeyEvent& event) {
    return frame_.UserKey(event);
}

bool FrameDriver::Mouse(const ui::MouseEvent& event) {
    ui::View* v = frame_.ActiveView();
    if (!v) return false;
    v->UserMouse(event);
    return true;
}

bool FrameDriver::Click(IPoint pos, bool shift, bool ctrl) {
    ui::MouseEvent e;
    e.kind = ui::MouseEvent::Kind::LeftDown;
    e.pos = pos;
    e.shift = shift;
    e.ctrl = ctrl;
    e.leftHeld = true;
    if (!Mouse(e)) return false;
    e.kind = ui::MouseEvent::Kind::LeftUp;
    e.leftHeld = false;
    return Mouse(e);
}

bool FrameDriver::MoveTo(IPoint pos, bool leftHeld) {
    ui::MouseEvent e;
    e.kind = ui::MouseEvent::Kind::Move;
    e.pos = pos;
    e.leftHeld = leftHeld;
    return Mouse(e);
}

}  // namespace platform::testing
