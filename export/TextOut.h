#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Numbers.h"

namespace exporting {

// The text of an export file as it grows: every number goes through the one locale-free
// formatter, so a comma-decimal locale never reaches a file.
class TextOut {
  public:
    std::string text;

    TextOut& operator<<(std::string_view s) {
        text.append(s);
        return *this;
    }
    TextOut& operator<<(char c) {
        text.push_back(c);
        return *this;
    }
    // "%.Nf"
    TextOut& Fixed(double v, int decimals) {
        platform::text::AppendFixed(text, v, decimals);
        return *this;
    }
    // "%d" / "%i"
    TextOut& Int(std::int64_t v);
    // "%u" of an int: the bits read as unsigned, as printf reads them.
    TextOut& Uint(int v) { return Unsigned(static_cast<std::uint32_t>(v)); }
    TextOut& Unsigned(std::uint64_t v);
    // A DXF group: the code line, then the value line.
    TextOut& Group(std::string_view code, std::string_view value) {
        return *this << code << "\r\n" << value << "\r\n";
    }
    TextOut& GroupFixed(std::string_view code, double v, int decimals) {
        *this << code << "\r\n";
        return Fixed(v, decimals) << "\r\n";
    }
};

// The same number as a text of its own.
std::string FixedText(double v, int decimals);

// The lines of a drawing text, split at CR LF, LF or CR. A reader of a file takes a line end
// inside a record as the end of the record, so a text of several lines is written as one record
// per line, each the spacing below the one before.
std::vector<std::string_view> TextLines(std::string_view text);
// From one line's base point to the next, in text heights.
inline constexpr double kTextLineSpacing = 5.0 / 3.0;

}  // namespace exporting
