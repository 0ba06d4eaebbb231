#pragma once
#include <string>

#include "platform/text/Numbers.h"

namespace tools {

// The program's two rules for typed numbers (lenient unsigned, strict signed).
using platform::text::ParseLenientNumber;
using platform::text::ParseStrictNumber;

// "%.4f" with a decimal comma: how a value dialog first shows its numbers.
inline std::string DecimalCommaText(double value) {
    return platform::text::FormatDecimalComma(value, 4);
}

}  // namespace tools
