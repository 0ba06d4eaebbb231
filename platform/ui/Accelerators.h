#pragma once
#include "platform/res/Resources.h"
#include "platform/ui/Input.h"

namespace platform::ui {

// The entry a key event triggers, or nullptr: Down events match VirtKey entries on the key
// code and Ctrl/Shift/Alt; Char events match Char entries on the produced character (so "_"
// and "|" work whatever the keyboard layout) and Ctrl/Alt. Up events match nothing. The first
// matching entry wins.
const res::Accelerator* MatchAccelerator(const res::AcceleratorTable& table, const KeyEvent& key);

}  // namespace platform::ui
