#include "platform/text/IntParse.h"

#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

constexpr std::size_t kScanLimitChars = 63;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsScanSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Number {
    bool negative = false;
    std::uint64_t magnitude = 0;  // saturates just above the uint32 range
};

// Reads [sign] digits at s[i]; false when no digit follows the sign.
bool ReadSignedDigits(std::string_view s, std::size_t& i, Number& n) {
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    if (i >= s.size() || !IsDigit(s[i])) return false;
    constexpr std::uint64_t kCap = 0x100000000ULL;  // any value at or above fails later
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        n.magnitude = n.magnitude * 10 + static_cast<std::uint64_t>(s[i] - '0');
        if (n.magnitude > kCap) n.magnitude = kCap;
    }
    return true;
}

std::optional<Number> Read(std::string_view text, IntParse mode) {
    std::size_t i = 0;
    Number n;
    if (mode == IntParse::WholeText) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (!ReadSignedDigits(text, i, n)) return std::nullopt;
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i != text.size()) return std::nullopt;
        return n;
    }
    text = text.substr(0, ByteOffsetOfChar(text, kScanLimitChars));
    while (i < text.size() && IsScanSpace(text[i])) ++i;
    if (!ReadSignedDigits(text, i, n)) return std::nullopt;
    return n;
}

}  // namespace

std::optional<std::int32_t> ParseDdxInt(std::string_view text, IntParse mode) {
    const auto n = Read(text, mode);
    if (!n) return std::nullopt;
    if (n->negative) {
        if (n->magnitude > 0x80000000ULL) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(n->magnitude));
    }
    if (n->magnitude > 0x7FFFFFFFULL) return std::nullopt;
    return static_cast<std::int32_t>(n->magnitude);
}

std::optional<std::uint32_t> ParseDdxUInt(std::string_view text, IntParse mode) {
    const auto n = Read(text, mode);
    if (!n || n->magnitude > 0xFFFFFFFFULL) return std::nullopt;
    // A negative number is refused in both modes, where scanf's "%u" would wrap it: "-5"
    // would become 4294967291 boxes without a word. "-0" is 0.
    if (n->negative && (mode == IntParse::WholeText || n->magnitude != 0)) return std::nullopt;
    return static_cast<std::uint32_t>(n->magnitude);
}

}  // namespace platform::text
