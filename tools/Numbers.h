#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The two rules for typed numbers. Both take '.' and ',' alike and only the last one as the
// decimal point. Lenient: everything but digits and separators is dropped (so never negative),
// an empty rest is 0. Strict: an optional leading '-', then only digits and separators; an
// empty text, a lone '-' or any other character gives 0. No value when the digits make no
// finite number.
std::optional<double> ParseLenientNumber(std::string_view text);
std::optional<double> ParseStrictNumber(std::string_view text);

// "%.4f" with every '.' replaced by ',': how a value dialog first shows its numbers.
std::string DecimalCommaText(double value);

}  // namespace tools
