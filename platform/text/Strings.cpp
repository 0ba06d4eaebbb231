/*
 * Cuts, searches, folds and compares UTF-8 text, returning new strings and keeping no state
 * between calls. The cutting functions turn a character index into a byte offset with
 * ByteOffsetOfChar and then slice bytes. Trimming and the path and dot searches work on bytes
 * directly, which cannot split a character because ASCII bytes never occur inside a multi-byte
 * sequence. The ordering decodes both texts one code point at a time, folds each and compares the
 * weights.
 */
#include "platform/text/Strings.h"

#include <cstdint>

#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

using namespace std::string_view_literals;

// Base letters of U+00C0..U+017F ('\0': no base letter, the character sorts by itself).
// Upper and lower case share the base so the order does not depend on the fold.
constexpr std::string_view kLatinBase =
    // C0..DF
    "aaaaaa\0ceeeeiiiidnooooo\0ouuuuy\0s"
    // E0..FF
    "aaaaaa\0ceeeeiiiidnooooo\0ouuuuy\0y"
    // 100..11F
    "aaaaaaccccccccddddeeeeeeeeeegggg"
    // 120..13F
    "gggghhhhiiiiiiiiii\0\0jjkkklllllll"
    // 140..15F
    "lllnnnnnnnnnoooooo\0\0rrrrrrssssss"
    // 160..17F
    "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs"sv;
// The sv suffix keeps the embedded '\0' entries; a view made from a plain literal would end at the
// first one, U+00C6. The assert catches a lost or extra entry, not a misplaced one.
static_assert(kLatinBase.size() == 0x180 - 0xC0);

bool IsTrailingWs(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The sort weight of one folded code point: Latin letters with diacritics land right after
// their base letter, everything else keeps its code-point order.
std::uint64_t Weight(char32_t cp) {
    if (cp >= 0xC0 && cp < 0x180) {
        const char base = kLatinBase[cp - 0xC0];
        // A code point fits in 21 bits, so the base letter sits above it and the code point breaks
        // ties: U+0105 falls between 'a' << 21 and 'b' << 21. Callers fold first, or the two cases
        // of a letter would weigh differently.
        if (base != '\0') return (static_cast<std::uint64_t>(base) << 21) | cp;
    }
    return static_cast<std::uint64_t>(cp) << 21;
}

}  // namespace

std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) DecodeUtf8(s, pos);
    return n;
}

std::string LeftChars(std::string_view s, std::size_t n) {
    return std::string(s.substr(0, ByteOffsetOfChar(s, n)));
}

std::string MidChars(std::string_view s, std::size_t first, std::size_t count) {
    const std::size_t begin = ByteOffsetOfChar(s, first);
    const std::string_view rest = s.substr(begin);
    if (count == std::string::npos) return std::string(rest);
    return std::string(rest.substr(0, ByteOffsetOfChar(rest, count)));
}

std::string RightChars(std::string_view s, std::size_t n) {
    const std::size_t total = CharCount(s);
    // Also keeps the unsigned total - n from wrapping.
    if (n >= total) return std::string(s);
    return std::string(s.substr(ByteOffsetOfChar(s, total - n)));
}

std::string PadToChars(std::string_view s, std::size_t n) {
    std::string out(s);
    const std::size_t count = CharCount(s);
    if (count < n) out.append(n - count, ' ');
    return out;
}

std::string TrimRightWs(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0 && IsTrailingWs(s[end - 1])) --end;
    return std::string(s.substr(0, end));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position without advancing pos, so the loop would never
    // end.
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        // Continues in s behind the match: "aa" replaced by "b" turns "aaa" into "ba".
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string FolderOf(std::string_view winPath) {
    const std::size_t slash = winPath.find_last_of("\\/");
    if (slash == std::string_view::npos) return {};
    return std::string(winPath.substr(0, slash + 1));
}

std::string NameBeforeFirstDot(std::string_view name) {
    // Without a dot, find gives npos and substr takes the whole text.
    return std::string(name.substr(0, name.find('.')));
}

std::string ExtAfterLastDot(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {};
    return std::string(name.substr(dot + 1));
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}

char32_t FoldCase(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 0x20 : cp;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    if (cp >= 0x100 && cp <= 0x17F) {
        if (cp == 0x130) return 'i';  // I with dot above
        // U+0138 has no upper-case partner and is even, so the parity rule below would turn it
        // into U+0139.
        if (cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F) return cp;
        if (cp == 0x178) return 0xFF;
        // Pairs start on an even code point except in the two runs 0x139..0x148, 0x179..0x17E.
        const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
        // U+0104 is even and folds to U+0105; U+0141 lies in an odd run and folds to U+0142.
        const bool isUpper = oddUpper ? (cp % 2 == 1) : (cp % 2 == 0);
        return isUpper ? cp + 1 : cp;
    }
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;  // Greek
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                 // Cyrillic
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    return cp;
}

std::string FoldCase(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // The byte length can change (U+0130 takes two bytes, 'i' one), so offsets into the result do
    // not fit s.
    for (std::size_t pos = 0; pos < s.size();) AppendUtf8(out, FoldCase(DecodeUtf8(s, pos)));
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint64_t wa = Weight(FoldCase(DecodeUtf8(a, i)));
        const std::uint64_t wb = Weight(FoldCase(DecodeUtf8(b, j)));
        // The first difference decides, diacritics included: "az" sorts before "ąa".
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Distinct folded characters have distinct weights, so "a" and "ą" are not equal here.
    return CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    // Separate offsets, since characters that fold alike may differ in byte length.
    std::size_t i = 0, j = 0;
    while (j < prefix.size()) {
        if (i >= s.size()) return false;
        if (FoldCase(DecodeUtf8(s, i)) != FoldCase(DecodeUtf8(prefix, j))) return false;
    }
    return true;
}

}  // namespace platform::text
