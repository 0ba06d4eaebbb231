#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::text {

// How the integer fields of dialog data exchange read their text.
enum class IntParse {
    // The main program: the whole text is one integer, with blanks (space, tab) allowed
    // before and after and an optional sign; '-' is refused for an unsigned field, '+' is
    // allowed. A value outside the 32-bit range fails.
    WholeText,
    // The add-on, as scanf "%d" / "%u" reads: leading white space skipped, an optional sign,
    // then digits; whatever follows is ignored ("12abc" is 12). Only the first 63 characters
    // are looked at. No digit at the start fails, and so does a number beyond the 32-bit range.
    // An unsigned field refuses a negative number (scanf would wrap "-5" to 4294967291).
    ScanPrefix,
};

std::optional<std::int32_t> ParseDdxInt(std::string_view text, IntParse mode);
std::optional<std::uint32_t> ParseDdxUInt(std::string_view text, IntParse mode);

}  // namespace platform::text
