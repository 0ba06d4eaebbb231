#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// The program's decimal numbers as users type them into fields and as the data files hold
// them. Both '.' and ',' are decimal separators, and only the last one in the text is the
// decimal point: every earlier separator is skipped and the digits on both sides of it run
// together ("1.234,5" is 1234.5, "1,2.3" is 12.3). No exponent is read. The digits are
// converted correctly rounded, however many there are.
//
// Both parsers return no value only when the digits do not give a finite double (a number
// beyond about 1.8e308, e.g. a 400-digit integer); a caller refuses such a value. A number
// too small for a double reads as 0.

// Lenient and unsigned: every character other than a digit, '.' or ',' is dropped first (a
// minus sign too, so the result is never negative). Nothing left gives 0. "12 mm" is 12,
// "-5" is 5, ".5" is 0.5, "1e5" is 15.
std::optional<double> ParseLenientNumber(std::string_view text);

// Strict and signed: an optional leading '-', then only digits, '.' and ','. An empty text,
// a lone '-', and a text with any other character (a blank, '+', a letter, a second '-') give
// 0. "-12,5" is -12.5, "12 mm" is 0.
std::optional<double> ParseStrictNumber(std::string_view text);

// The value fixed-point with `decimals` decimals (negative counts as 0), rounded as Format's
// "%.Nf" rounds, with a decimal comma: 100 with 4 decimals is "100,0000". A value that is not
// finite is shown as 0.
std::string FormatDecimalComma(double value, int decimals);

// Appends the value fixed-point with `decimals` decimals (0 to 17) and a full stop, exactly
// as Format's "%.Nf" writes it, for the file writers that format millions of numbers. A value
// that rounds to zero is written without a sign ("0.0000", never "-0.0000"); a value that is
// not finite is written as 0.
void AppendFixed(std::string& out, double value, int decimals);
// The same written at out, which has room for kFixedTextMax characters; returns the end.
inline constexpr std::size_t kFixedTextMax = 352;
char* WriteFixed(char* out, double value, int decimals);

}  // namespace platform::text
