#pragma once
#include <cstdint>

// Key codes as the accelerator tables, the key handlers and the key-state queries use them.
// Letters and digits are their upper-case ASCII codes.
namespace platform::keys {

inline constexpr std::uint32_t Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11,
                               Menu = 0x12, Pause = 0x13, Capital = 0x14, Escape = 0x1B,
                               Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24,
                               Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D,
                               Delete = 0x2E, Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B,
                               Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F, F1 = 0x70, F2 = 0x71,
                               F3 = 0x72, F4 = 0x73, F5 = 0x74, F6 = 0x75, F7 = 0x76, F8 = 0x77,
                               F9 = 0x78, F10 = 0x79, F11 = 0x7A, F12 = 0x7B, NumLock = 0x90,
                               Scroll = 0x91;

// Mouse buttons for the key-state query.
inline constexpr std::uint32_t LeftButton = 0x01, RightButton = 0x02, MiddleButton = 0x04;

}  // namespace platform::keys
