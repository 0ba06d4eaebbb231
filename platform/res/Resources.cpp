/*
 * Looks up accelerators, strings and dialog controls by key or id. A miss gives a null pointer or
 * an empty string, not an error. The pointers returned lead into the tables' own vectors, so they
 * hold only while those vectors stay unchanged.
 */
#include "platform/res/Resources.h"

namespace platform::res {

// All three modifiers must match exactly: an entry for Ctrl+S is not found while Shift is down as
// well.
const Accelerator* AcceleratorTable::FindKey(std::uint32_t key, bool ctrl, bool shift,
                                             bool alt) const {
    for (const Accelerator& a : entries) {
        if (a.kind == Accelerator::Kind::VirtKey && a.key == key && a.ctrl == ctrl &&
            a.shift == shift && a.alt == alt)
            return &a;
    }
    return nullptr;
}

// Shift is not compared; 'a' and 'A' already differ as characters.
const Accelerator* AcceleratorTable::FindChar(std::uint32_t ch, bool ctrl, bool alt) const {
    for (const Accelerator& a : entries) {
        if (a.kind == Accelerator::Kind::Char && a.key == ch && a.ctrl == ctrl && a.alt == alt)
            return &a;
    }
    return nullptr;
}

std::string StringTable::Get(unsigned id) const {
    auto it = entries.find(id);
    return it == entries.end() ? std::string() : it->second;
}

std::string StringTable::Prompt(unsigned id) const {
    std::string s = Get(id);
    auto nl = s.find('\n');
    return nl == std::string::npos ? s : s.substr(0, nl);
}

// Without a newline the whole string is the prompt and the tooltip is empty.
std::string StringTable::Tooltip(unsigned id) const {
    std::string s = Get(id);
    auto nl = s.find('\n');
    return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

// The items and imageId fields keep their defaults; a caller that needs them sets them on the
// result.
ControlTemplate Control(int id, ControlKind kind, std::string text, int x, int y, int cx, int cy,
                        unsigned style, int limit) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.style = style;
    c.limit = limit;
    return c;
}

const ControlTemplate* DialogTemplate::Find(int controlId) const {
    for (const ControlTemplate& c : controls)
        if (c.id == controlId) return &c;
    return nullptr;
}

}  // namespace platform::res
