#pragma once
#include <climits>
#include <cmath>
#include <string>

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace models::standard {

// The helpers the model commands share when they pass values between the document and the
// dialogs.

// "%.2f" with every '.' replaced by ','; a value that is not finite shows as 0,00.
inline std::string NumberText(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

// A document value into a dialog value and its text (a value that is not finite as 0).
inline void Show(double& value, std::string& text, double from) {
    value = std::isfinite(from) ? from : 0.0;
    text = NumberText(value);
}

// A dialog value into the document; a value that is not finite keeps the document's.
inline void Put(double& to, double from) {
    if (std::isfinite(from)) to = from;
}

// Counts: the dialogs hold unsigned numbers, the document ints.
inline int ToInt(unsigned count) {
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}
inline unsigned ToCount(int count) {
    return count < 0 ? 0u : static_cast<unsigned>(count);
}

// The index of a flute code in the order of the FEFCO settings F, E, B, C, EB, BC (exact
// comparison), or -1.
inline int FluteIndexOf(const std::string& flute) {
    static const char* const kFlutes[] = {"F", "E", "B", "C", "EB", "BC"};
    for (int i = 0; i < 6; ++i)
        if (flute == kFlutes[i]) return i;
    return -1;
}

}  // namespace models::standard
