/*
 * Translates key codes between the toolkit and the program in both directions. Letters, digits,
 * keypad digits and function keys are contiguous runs on both sides and are converted by
 * arithmetic; the remaining keyboard keys share one table, searched by either column. A code that
 * matches nothing becomes 0, which callers can test as "no key".
 */
#include "wxhost/KeyMap.h"

#include <wx/defs.h>

#include "platform/res/Keys.h"

namespace wxhost {

namespace k = platform::keys;

namespace {

// The codes of the punctuation keys of a US layout, as the accelerator tables know them.
constexpr std::uint32_t kSemicolon = 0xBA, kEquals = 0xBB, kComma = 0xBC, kMinus = 0xBD,
                        kPeriod = 0xBE, kSlash = 0xBF, kBackquote = 0xC0, kLeftBracket = 0xDB,
                        kBackslash = 0xDC, kRightBracket = 0xDD, kQuote = 0xDE;
constexpr std::uint32_t kSeparator = 0x6C;

struct Pair {
    int native;
    std::uint32_t key;
};

// Several toolkit codes may map to one key, so the order of rows matters for the way back: the
// first row with a key wins. The main keys therefore stand before their keypad twins, and
// k::Return leads back to WXK_RETURN, not WXK_NUMPAD_ENTER.
constexpr Pair kPairs[] = {
    {WXK_BACK, k::Back},
    {WXK_TAB, k::Tab},
    {WXK_RETURN, k::Return},
    {WXK_ESCAPE, k::Escape},
    {WXK_SPACE, k::Space},
    {WXK_DELETE, k::Delete},
    {WXK_SHIFT, k::Shift},
    {WXK_CONTROL, k::Control},
    {WXK_ALT, k::Menu},
    {WXK_PAUSE, k::Pause},
    {WXK_CAPITAL, k::Capital},
    {WXK_PAGEUP, k::Prior},
    {WXK_PAGEDOWN, k::Next},
    {WXK_END, k::End},
    {WXK_HOME, k::Home},
    {WXK_LEFT, k::Left},
    {WXK_UP, k::Up},
    {WXK_RIGHT, k::Right},
    {WXK_DOWN, k::Down},
    {WXK_INSERT, k::Insert},
    {WXK_MULTIPLY, k::Multiply},
    {WXK_ADD, k::Add},
    {WXK_SEPARATOR, kSeparator},
    {WXK_SUBTRACT, k::Subtract},
    {WXK_DECIMAL, k::Decimal},
    {WXK_DIVIDE, k::Divide},
    {WXK_NUMLOCK, k::NumLock},
    {WXK_SCROLL, k::Scroll},
    // The numeric keypad: the operators and Enter are the same keys as above; with Num Lock
    // off the digits arrive as movement keys.
    {WXK_NUMPAD_MULTIPLY, k::Multiply},
    {WXK_NUMPAD_ADD, k::Add},
    {WXK_NUMPAD_SEPARATOR, kSeparator},
    {WXK_NUMPAD_SUBTRACT, k::Subtract},
    {WXK_NUMPAD_DECIMAL, k::Decimal},
    {WXK_NUMPAD_DIVIDE, k::Divide},
    {WXK_NUMPAD_ENTER, k::Return},
    {WXK_NUMPAD_SPACE, k::Space},
    {WXK_NUMPAD_TAB, k::Tab},
    {WXK_NUMPAD_HOME, k::Home},
    {WXK_NUMPAD_END, k::End},
    {WXK_NUMPAD_LEFT, k::Left},
    {WXK_NUMPAD_UP, k::Up},
    {WXK_NUMPAD_RIGHT, k::Right},
    {WXK_NUMPAD_DOWN, k::Down},
    {WXK_NUMPAD_PAGEUP, k::Prior},
    {WXK_NUMPAD_PAGEDOWN, k::Next},
    {WXK_NUMPAD_INSERT, k::Insert},
    {WXK_NUMPAD_DELETE, k::Delete},
    {';', kSemicolon},
    {'=', kEquals},
    {',', kComma},
    {'-', kMinus},
    {'.', kPeriod},
    {'/', kSlash},
    {'`', kBackquote},
    {'[', kLeftBracket},
    {'\\', kBackslash},
    {']', kRightBracket},
    {'\'', kQuote},
};

}  // namespace

std::uint32_t KeyFromNative(int native) {
    if (native >= 'A' && native <= 'Z') return static_cast<std::uint32_t>(native);
    // Key codes have no case, so 'a' (97) becomes 'A' (65); Shift is reported separately by the
    // key event.
    if (native >= 'a' && native <= 'z') return static_cast<std::uint32_t>(native - 'a' + 'A');
    if (native >= '0' && native <= '9') return static_cast<std::uint32_t>(native);
    // Keypad digits keep codes of their own, apart from the top-row digits: WXK_NUMPAD7 becomes
    // k::Numpad0 + 7.
    if (native >= WXK_NUMPAD0 && native <= WXK_NUMPAD9)
        return k::Numpad0 + static_cast<std::uint32_t>(native - WXK_NUMPAD0);
    if (native >= WXK_F1 && native <= WXK_F24)
        return k::F1 + static_cast<std::uint32_t>(native - WXK_F1);
    for (const Pair& p : kPairs)
        if (p.native == native) return p.key;
    return 0;
}

// Undoes KeyFromNative as far as it can: lower-case letters and keypad twins were folded together,
// so they come back as the capital or the main key.
int NativeFromKey(std::uint32_t key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<int>(key);
    if (key >= k::Numpad0 && key <= k::Numpad0 + 9)
        return WXK_NUMPAD0 + static_cast<int>(key - k::Numpad0);
    // Offset 23 is F24, the same last key as in KeyFromNative.
    if (key >= k::F1 && key <= k::F1 + 23) return WXK_F1 + static_cast<int>(key - k::F1);
    // Mouse buttons have codes here because their state can be queried too; KeyFromNative has no
    // row for them and returns 0.
    switch (key) {
        case k::LeftButton:
            return WXK_LBUTTON;
        case k::RightButton:
            return WXK_RBUTTON;
        case k::MiddleButton:
            return WXK_MBUTTON;
        case k::Control:
            return WXK_CONTROL;
        default:
            break;
    }
    for (const Pair& p : kPairs)
        if (p.key == key) return p.native;
    return 0;
}

}  // namespace wxhost
