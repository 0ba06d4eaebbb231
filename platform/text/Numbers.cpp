#include "platform/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/text/Format.h"

namespace platform::text {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberChar(char c) {
    return IsDigit(c) || c == '.' || c == ',';
}

// Text of digits and separators only: the digits, with the last separator as the point.
std::optional<double> ReadDigits(std::string_view text) {
    const std::size_t point = text.find_last_of(".,");
    std::string plain;
    plain.reserve(text.size() + 1);
    bool wholeDigit = false;  // a nonzero digit before the point
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            if (c != '0' && (point == std::string_view::npos || i < point)) wholeDigit = true;
        }
        if (i == point) plain += '.';
    }
    if (plain.find_first_of("0123456789") == std::string::npos) return 0.0;
    double value = 0.0;
    const auto r =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range) {
        // Out of range with a whole part means too large; without one, too small.
        if (wholeDigit) return std::nullopt;
        return 0.0;
    }
    if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseLenientNumber(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (IsNumberChar(c)) kept += c;
    return ReadDigits(kept);
}

std::optional<double> ParseStrictNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return 0.0;
    if (!std::all_of(text.begin(), text.end(), IsNumberChar)) return 0.0;
    const std::optional<double> value = ReadDigits(text);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

std::string FormatDecimalComma(double value, int decimals) {
    std::string s = Format("%.*f", std::max(decimals, 0), std::isfinite(value) ? value : 0.0);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

void AppendFixed(std::string& out, double value, int decimals) {
    decimals = std::clamp(decimals, 0, 17);
    if (!std::isfinite(value)) value = 0.0;
    char buf[352];  // the longest double (309 digits) with 17 decimals
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    const char* first = buf;
    if (*first == '-' && std::all_of(first + 1, static_cast<const char*>(r.ptr),
                                     [](char c) { return c == '0' || c == '.'; }))
        ++first;
    out.append(first, static_cast<std::size_t>(r.ptr - first));
}

}  // namespace platform::text
