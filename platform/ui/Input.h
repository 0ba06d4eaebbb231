#pragma once
#include <cstdint>

#include "platform/core/Geometry.h"

namespace platform::ui {

// A mouse event in client pixels of the window that receives it.
struct MouseEvent {
    enum class Kind {
        LeftDown,
        LeftUp,
        LeftDoubleClick,
        MiddleDown,
        MiddleUp,
        RightDown,
        RightUp,
        Move,
        Wheel
    };
    Kind kind = Kind::Move;
    IPoint pos;
    bool shift = false;  // keys and buttons held at the moment of the event
    bool ctrl = false;
    bool leftHeld = false;
    bool middleHeld = false;
    bool rightHeld = false;
    int wheelDelta = 0;  // multiples of 120, positive away from the user
};

// A key event. Down and Up carry a key code of platform/res/Keys.h; Char carries the
// character the key produced.
struct KeyEvent {
    enum class Kind { Down, Up, Char };
    Kind kind = Kind::Down;
    std::uint32_t key = 0;
    char32_t ch = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    int repeat = 1;
};

}  // namespace platform::ui
