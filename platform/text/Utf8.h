#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// Text is UTF-8 in memory; these are the steps every other conversion builds on.

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point that starts at s[pos] and moves pos past it. A malformed sequence
// (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short) yields
// U+FFFD and moves past its longest valid beginning, at least one byte. pos < s.size().
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);

// Appends cp as UTF-8; a surrogate or a value beyond U+10FFFF is appended as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// Byte offset of the character with the given index; s.size() when the text has fewer.
std::size_t ByteOffsetOfChar(std::string_view s, std::size_t charIndex);

bool IsValidUtf8(std::string_view s);

}  // namespace platform::text
