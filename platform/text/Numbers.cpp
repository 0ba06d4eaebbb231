#include "platform/text/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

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

namespace {

constexpr std::uint64_t kPow10[20] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL,
                                      10000000000000000000ULL};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The W digits of v (v < 10^W, zeros in front) at p. The halves are split apart by a constant
// divisor each, so the divisions are multiplications and the two halves go on side by side.
template <int W>
inline void FixedWidthDigits(char* p, std::uint64_t v) {
    if constexpr (W == 1) {
        *p = static_cast<char>('0' + v);
    } else if constexpr (W == 2) {
        std::memcpy(p, kDigitPairs + 2 * v, 2);
    } else if constexpr (W > 2) {
        constexpr int kLow = W / 2;
        FixedWidthDigits<W - kLow>(p, v / kPow10[kLow]);
        FixedWidthDigits<kLow>(p + (W - kLow), v % kPow10[kLow]);
    }
}

// The digits of v at out, as many as it has; returns their end.
inline char* Digits(char* out, std::uint64_t v) {
    int n = 1;
    while (n < 20 && v >= kPow10[n]) ++n;
    char* p = out + n;
    while (v >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 10)
        std::memcpy(p - 2, kDigitPairs + 2 * v, 2);
    else
        p[-1] = static_cast<char>('0' + v);
    return out + n;
}

// The value times 10^D rounded to an integer the way printf rounds the exact binary value (to
// nearest, ties to even), when that integer fits 64 bits: the number's mantissa times the power
// of ten is exact in 128 bits, and its binary exponent is a shift.
template <int D>
inline bool ScaledExactly(std::uint64_t bits, std::uint64_t& scaled) {
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((1ULL << 52) - 1);
    int shift;  // value = mantissa * 2^-shift
    if (exponent == 0) {
        shift = 1074;
    } else {
        mantissa |= 1ULL << 52;
        shift = 1075 - exponent;
    }
    if (shift <= 0) return false;  // 2^52 and beyond: the slow way
    if (shift >= 128) {            // far below half a unit of the last decimal
        scaled = 0;
        return true;
    }
    using U128 = unsigned __int128;
    const U128 product = static_cast<U128>(mantissa) * kPow10[D];
    U128 q = product >> shift;
    const U128 rest = product - (q << shift);
    const U128 half = static_cast<U128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    if (q > std::numeric_limits<std::uint64_t>::max()) return false;
    scaled = static_cast<std::uint64_t>(q);
    return true;
}

// Through the general conversion: values of 2^52 and beyond, or too many digits for 64 bits.
char* WriteFixedSlowly(char* out, double value, int decimals) {
    char buf[kFixedTextMax];  // the longest double (309 digits) with 17 decimals
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    const char* first = buf;
    if (*first == '-' && std::all_of(first + 1, static_cast<const char*>(r.ptr),
                                     [](char c) { return c == '0' || c == '.'; }))
        ++first;
    const auto n = static_cast<std::size_t>(r.ptr - first);
    std::memcpy(out, first, n);
    return out + n;
}

template <int D>
char* WriteFixedWith(char* out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::uint64_t scaled = 0;
    if (!ScaledExactly<D>(bits & ~(1ULL << 63), scaled)) return WriteFixedSlowly(out, value, D);
    // A value that rounds to zero is written without a sign.
    if ((bits >> 63) != 0 && scaled != 0) *out++ = '-';
    if constexpr (D == 0) {
        return Digits(out, scaled);
    } else {
        out = Digits(out, scaled / kPow10[D]);
        *out = '.';
        FixedWidthDigits<D>(out + 1, scaled % kPow10[D]);
        return out + 1 + D;
    }
}

using FixedWriter = char* (*)(char*, double);

template <std::size_t... D>
constexpr std::array<FixedWriter, sizeof...(D)> FixedWriters(std::index_sequence<D...>) {
    return {&WriteFixedWith<static_cast<int>(D)>...};
}

// One writer for each number of decimals, 0 to 17.
constexpr auto kFixedWriters = FixedWriters(std::make_index_sequence<18>());

}  // namespace

char* WriteFixed(char* out, double value, int decimals) {
    if (!std::isfinite(value)) value = 0.0;
    return kFixedWriters[static_cast<std::size_t>(std::clamp(decimals, 0, 17))](out, value);
}

void AppendFixed(std::string& out, double value, int decimals) {
    char buf[kFixedTextMax];
    out.append(buf, WriteFixed(buf, value, decimals));
}

}  // namespace platform::text
