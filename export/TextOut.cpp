#include "export/TextOut.h"

#include <charconv>

namespace exporting {

TextOut& TextOut::Int(std::int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    text.append(buf, r.ptr);
    return *this;
}

TextOut& TextOut::Unsigned(std::uint64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    text.append(buf, r.ptr);
    return *this;
}

std::string FixedText(double v, int decimals) {
    std::string s;
    platform::text::AppendFixed(s, v, decimals);
    return s;
}

}  // namespace exporting
