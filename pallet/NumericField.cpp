/*
 * Cleans the typed text in place, gathers its digits into one number and scales that by the place
 * of the last separator.
 */
#include "pallet/NumericField.h"

#include <cmath>

#include "platform/text/Format.h"

namespace corvesta {

ParsedField ParseNumericText(std::string& text, int decimals) {
    if (text.empty()) return {};
    // Whole characters only: a byte of a multi-byte character is never a digit or separator.
    std::string kept;
    for (char ch : text)
        if ((ch >= '0' && ch <= '9') || ch == ',' || ch == '.') kept += ch;
    text = kept;
    if (text.empty()) return {};
    double value = 0.0;
    std::size_t lastSeparator = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',' || text[i] == '.')
            lastSeparator = i;
        else
            value = value * 10.0 + (text[i] - '0');
    }
    // "1,234.5" gathers 12345 and has one character after its last separator, so it becomes
    // 1234.5. A trailing separator divides by 1.
    if (lastSeparator != std::string::npos)
        value /= std::pow(10.0, static_cast<double>(text.size() - 1 - lastSeparator));
    if (decimals == 1) text = platform::text::Format("%.1f", value);
    if (decimals == 2) text = platform::text::Format("%.2f", value);
    return {value, true};
}

}  // namespace corvesta
