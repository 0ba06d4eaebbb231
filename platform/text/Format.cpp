#include "platform/text/Format.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

// Precision beyond this is clamped; no real format asks for more digits.
constexpr int kMaxPrecision = 1000;

struct Directive {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alt = false;
    int width = 0;
    bool widthFromArg = false;
    int precision = -1;  // -1: none given
    bool precisionFromArg = false;
    char conversion = 0;
};

class ArgReader {
  public:
    explicit ArgReader(std::span<const FormatArg> args) : args_(args) {}
    const FormatArg& Next() {
        static const FormatArg kNone;
        return next_ < args_.size() ? args_[next_++] : kNone;
    }

  private:
    std::span<const FormatArg> args_;
    std::size_t next_ = 0;
};

std::int64_t DoubleToInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

// The value a signed conversion sees, read at the argument's own width.
std::int64_t SignedValue(const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::Kind::Signed:
            return a.bits() == 64 ? a.asSigned() : static_cast<std::int32_t>(a.asSigned());
        case FormatArg::Kind::Unsigned:
            return a.bits() == 64
                       ? static_cast<std::int64_t>(a.asUnsigned())
                       : static_cast<std::int32_t>(static_cast<std::uint32_t>(a.asUnsigned()));
        case FormatArg::Kind::Double:
            return DoubleToInt64(a.asDouble());
        default:
            return 0;
    }
}

std::uint64_t UnsignedValue(const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::Kind::Signed:
            return a.bits() == 64 ? static_cast<std::uint64_t>(a.asSigned())
                                  : static_cast<std::uint32_t>(a.asSigned());
        case FormatArg::Kind::Unsigned:
            return a.bits() == 64 ? a.asUnsigned() : static_cast<std::uint32_t>(a.asUnsigned());
        case FormatArg::Kind::Double:
            return static_cast<std::uint64_t>(DoubleToInt64(a.asDouble()));
        default:
            return 0;
    }
}

double DoubleValue(const FormatArg& a) {
    switch (a.kind()) {
        case FormatArg::Kind::Double:
            return a.asDouble();
        case FormatArg::Kind::Signed:
            return static_cast<double>(a.asSigned());
        case FormatArg::Kind::Unsigned:
            return static_cast<double>(a.asUnsigned());
        default:
            return 0.0;
    }
}

// Lays out sign/prefix + body within the width. Zero padding goes between the two.
void Emit(std::string& out, const Directive& dv, std::string_view prefix, std::string_view body,
          bool zeroPad, std::size_t bodyChars) {
    const std::size_t len = prefix.size() + bodyChars;
    const std::size_t width = static_cast<std::size_t>(dv.width);
    const std::size_t pad = width > len ? width - len : 0;
    if (dv.left) {
        out.append(prefix);
        out.append(body);
        out.append(pad, ' ');
    } else if (zeroPad) {
        out.append(prefix);
        out.append(pad, '0');
        out.append(body);
    } else {
        out.append(pad, ' ');
        out.append(prefix);
        out.append(body);
    }
}

void FormatInteger(std::string& out, const Directive& dv, const FormatArg& arg) {
    const char c = dv.conversion;
    std::string prefix;
    std::uint64_t magnitude = 0;
    if (c == 'd' || c == 'i') {
        const std::int64_t v = SignedValue(arg);
        magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        if (v < 0) {
            prefix = "-";
        } else if (dv.plus) {
            prefix = "+";
        } else if (dv.space) {
            prefix = " ";
        }
    } else {
        magnitude = UnsignedValue(arg);
    }

    const int base = (c == 'x' || c == 'X') ? 16 : (c == 'o') ? 8 : 10;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    std::string digits(buf, res.ptr);
    if (c == 'X') {
        for (char& ch : digits) ch = static_cast<char>(ch >= 'a' ? ch - 'a' + 'A' : ch);
    }
    if (dv.precision >= 0) {
        if (dv.precision == 0 && magnitude == 0) digits.clear();
        const auto want = static_cast<std::size_t>(dv.precision);
        if (digits.size() < want) digits.insert(0, want - digits.size(), '0');
    }
    if (dv.alt && magnitude != 0) {
        if (c == 'x') prefix = "0x";
        if (c == 'X') prefix = "0X";
        if (c == 'o' && digits.front() != '0') digits.insert(0, 1, '0');
    }
    const bool zeroPad = dv.zero && !dv.left && dv.precision < 0;
    Emit(out, dv, prefix, digits, zeroPad, digits.size());
}

void FormatFloat(std::string& out, const Directive& dv, const FormatArg& arg) {
    const double v = DoubleValue(arg);
    const char c = dv.conversion;
    const bool upper = c == 'F' || c == 'E' || c == 'G';
    const int precision = dv.precision < 0 ? 6 : std::min(dv.precision, kMaxPrecision);

    std::chars_format fmt = std::chars_format::fixed;
    if (c == 'e' || c == 'E') fmt = std::chars_format::scientific;
    if (c == 'g' || c == 'G') fmt = std::chars_format::general;

    // Fixed output of the largest double has 309 integer digits.
    std::string buf(static_cast<std::size_t>(precision) + 400, '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), fmt,
                             fmt == std::chars_format::general && precision == 0 ? 1 : precision);
    std::string body(buf.data(), res.ptr);
    if (upper) {
        for (char& ch : body) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    }

    std::string prefix;
    if (std::signbit(v)) {
        prefix = "-";
    } else if (dv.plus) {
        prefix = "+";
    } else if (dv.space) {
        prefix = " ";
    }
    const bool finite = std::isfinite(v);
    const bool zeroPad = dv.zero && !dv.left && finite;
    Emit(out, dv, prefix, body, zeroPad, body.size());
}

std::string NumberAsText(const FormatArg& arg) {
    char buf[64];
    std::to_chars_result res{};
    switch (arg.kind()) {
        case FormatArg::Kind::Signed:
            res = std::to_chars(buf, buf + sizeof buf, arg.asSigned());
            break;
        case FormatArg::Kind::Unsigned:
            res = std::to_chars(buf, buf + sizeof buf, arg.asUnsigned());
            break;
        case FormatArg::Kind::Double:
            res = std::to_chars(buf, buf + sizeof buf, arg.asDouble());
            break;
        default:
            return {};
    }
    return std::string(buf, res.ptr);
}

void FormatText(std::string& out, const Directive& dv, const FormatArg& arg) {
    std::string owned;
    std::string_view text;
    if (dv.conversion == 'c') {
        if (arg.kind() == FormatArg::Kind::String) {
            const std::string_view s = arg.asText();
            text = s.substr(0, ByteOffsetOfChar(s, 1));
        } else if (arg.kind() != FormatArg::Kind::None) {
            const std::uint64_t code = UnsignedValue(arg);
            AppendUtf8(owned, code > 0x10FFFF ? kReplacementChar : static_cast<char32_t>(code));
            text = owned;
        }
    } else {
        if (arg.kind() == FormatArg::Kind::String) {
            text = arg.asText();
        } else {
            owned = NumberAsText(arg);
            text = owned;
        }
        if (dv.precision >= 0) {
            text = text.substr(0, ByteOffsetOfChar(text, static_cast<std::size_t>(dv.precision)));
        }
    }
    Emit(out, dv, {}, text, false, CharCount(text));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a decimal number, saturating instead of overflowing.
int ReadNumber(std::string_view fmt, std::size_t& i) {
    int n = 0;
    while (i < fmt.size() && IsDigit(fmt[i])) {
        if (n < 100000) n = n * 10 + (fmt[i] - '0');
        ++i;
    }
    return n;
}

// Parses the directive that starts at fmt[i] == '%'. On success i is past the conversion
// character; on failure i is where the directive stopped making sense.
bool ParseDirective(std::string_view fmt, std::size_t& i, Directive& dv) {
    ++i;
    for (; i < fmt.size(); ++i) {
        const char f = fmt[i];
        if (f == '-') {
            dv.left = true;
        } else if (f == '+') {
            dv.plus = true;
        } else if (f == ' ') {
            dv.space = true;
        } else if (f == '0') {
            dv.zero = true;
        } else if (f == '#') {
            dv.alt = true;
        } else {
            break;
        }
    }
    if (i < fmt.size() && fmt[i] == '*') {
        dv.widthFromArg = true;
        ++i;
    } else {
        dv.width = ReadNumber(fmt, i);
    }
    if (i < fmt.size() && fmt[i] == '.') {
        ++i;
        if (i < fmt.size() && fmt[i] == '*') {
            dv.precisionFromArg = true;
            ++i;
        } else {
            dv.precision = ReadNumber(fmt, i);
        }
    }
    // Length modifiers, including the Windows I64/I32/I forms.
    for (;;) {
        if (i >= fmt.size()) return false;
        const char m = fmt[i];
        if (m == 'h' || m == 'l' || m == 'L' || m == 'q' || m == 'j' || m == 'z' || m == 't') {
            ++i;
        } else if (m == 'I') {
            ++i;
            if (fmt.substr(i, 2) == "64" || fmt.substr(i, 2) == "32") i += 2;
        } else {
            break;
        }
    }
    const char c = fmt[i];
    if (std::string_view("diuxXocsfFeEgG%").find(c) == std::string_view::npos) return false;
    dv.conversion = c;
    ++i;
    return true;
}

}  // namespace

std::string FormatList(std::string_view fmt, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    ArgReader reader(args);
    std::size_t i = 0;
    while (i < fmt.size()) {
        const std::size_t pct = fmt.find('%', i);
        if (pct == std::string_view::npos) {
            out.append(fmt.substr(i));
            break;
        }
        out.append(fmt.substr(i, pct - i));
        i = pct;
        Directive dv;
        if (!ParseDirective(fmt, i, dv)) {
            // Copy the malformed directive, including the character that broke it.
            const std::size_t end = std::min(i + 1, fmt.size());
            out.append(fmt.substr(pct, end - pct));
            i = end;
            continue;
        }
        if (dv.conversion == '%') {
            out += '%';
            continue;
        }
        if (dv.widthFromArg) {
            const std::int64_t w = SignedValue(reader.Next());
            if (w < 0) dv.left = true;
            dv.width = static_cast<int>(std::min<std::int64_t>(w < 0 ? -w : w, 100000));
        }
        if (dv.precisionFromArg) {
            const std::int64_t p = SignedValue(reader.Next());
            dv.precision = p < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(p, 100000));
        }
        const FormatArg& arg = reader.Next();
        switch (dv.conversion) {
            case 'd':
            case 'i':
            case 'u':
            case 'x':
            case 'X':
            case 'o':
                FormatInteger(out, dv, arg);
                break;
            case 'c':
            case 's':
                FormatText(out, dv, arg);
                break;
            default:
                FormatFloat(out, dv, arg);
                break;
        }
    }
    return out;
}

}  // namespace platform::text
