/*
 * Turns typed text into doubles and doubles into text with a decimal comma. Both parsers end in
 * one digit reader, where dot and comma are equal and the last separator starts the fraction:
 * "1.234,5" gives 12345 with one digit after it, so 1234.5.
 */
#include "tools/Numbers.h"

#include <cmath>

#include "platform/text/Format.h"

namespace tools {

namespace {

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The digits of a text of digits and separators, divided at the last separator.
std::optional<double> DigitsValue(std::string_view text) {
    double value = 0.0;
    std::size_t after = 0;
    bool separator = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (separator) ++after;
        } else {
            separator = true;
            after = 0;
        }
    }
    if (after > 0) value /= std::pow(10.0, static_cast<double>(after));
    // So many digits that the value overflows to infinity give no number.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseLenientNumber(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (IsNumberChar(c)) kept += c;
    return DigitsValue(kept);
}

// An empty text, a lone minus or one foreign character, even a space, gives 0.0 for the whole
// text; nullopt is left for overflow.
std::optional<double> ParseStrictNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view rest = negative ? text.substr(1) : text;
    if (rest.empty()) return 0.0;
    for (char c : rest)
        if (!IsNumberChar(c)) return 0.0;
    std::optional<double> v = DigitsValue(rest);
    if (v && negative) *v = -*v;
    return v;
}

std::string DecimalCommaText(double value) {
    std::string s = platform::text::Format("%.4f", value);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace tools
