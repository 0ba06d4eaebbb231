#include "platform/ui/Accelerators.h"

namespace platform::ui {

const res::Accelerator* MatchAccelerator(const res::AcceleratorTable& table, const KeyEvent& key) {
    switch (key.kind) {
        case KeyEvent::Kind::Down:
            return table.FindKey(key.key, key.ctrl, key.shift, key.alt);
        case KeyEvent::Kind::Char:
            // Shift is part of producing the character, so it does not count.
            return key.ch == 0
                       ? nullptr
                       : table.FindChar(static_cast<std::uint32_t>(key.ch), key.ctrl, key.alt);
        case KeyEvent::Kind::Up:
            break;
    }
    return nullptr;
}

}  // namespace platform::ui
