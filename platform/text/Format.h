#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::text {

// One argument of Format. Integers keep their width and signedness so that %u of a negative
// int and %d of a large unsigned read the bits as printf does; a float is widened to double.
class FormatArg {
  public:
    enum class Kind { None, Signed, Unsigned, Double, String };

    FormatArg() = default;
    template <std::integral T>
    FormatArg(T v) : bits_(sizeof(T) > 4 ? 64 : 32) {  // NOLINT: implicit by design
        if constexpr (std::is_same_v<T, bool> || std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = static_cast<std::int64_t>(v);
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = static_cast<std::uint64_t>(v);
        }
    }
    template <class T>
    requires std::is_enum_v<T> FormatArg(T v)
        : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(float v) : kind_(Kind::Double), double_(v) {}
    FormatArg(long double v) : kind_(Kind::Double), double_(static_cast<double>(v)) {}
    FormatArg(const char* s) : kind_(Kind::String), text_(s ? s : "(null)") {}
    FormatArg(std::string_view s) : kind_(Kind::String), text_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::String), text_(s) {}

    Kind kind() const { return kind_; }
    int bits() const { return bits_; }
    std::int64_t asSigned() const { return signed_; }
    std::uint64_t asUnsigned() const { return unsigned_; }
    double asDouble() const { return double_; }
    std::string_view asText() const { return text_; }

  private:
    Kind kind_ = Kind::None;
    int bits_ = 32;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    std::string_view text_;
};

// printf-style formatting that never consults the locale: '.' is always the decimal point.
// Conversions d i u x X o c s f F e E g G %, flags - + space 0 #, width and precision (also
// '*'); length modifiers (h l ll I64 ...) are accepted and ignored, the argument's own type
// decides. Fixed-point output is the binary value correctly rounded (0.125 with %.2f is
// "0.12"). Text widths and %s precision count characters. A missing argument formats as 0 or
// as empty text, extra arguments are ignored, a malformed directive is copied as it stands.
std::string FormatList(std::string_view fmt, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view fmt, const A&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
    return FormatList(fmt, list);
}

}  // namespace platform::text
