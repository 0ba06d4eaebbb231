#pragma once
#include <string>

namespace corvesta {

// What committing a decimal entry field makes of its text: every character but the digits,
// ',' and '.' is dropped, the digits form one number, and the last separator left is the
// decimal mark. The text is rewritten with "%.1f" (decimals 1) or "%.2f" (2) and a full
// stop; with other decimals it keeps its cleaned form. An empty text, or one with nothing
// usable, gives 0; the result is never negative and not rounded to the decimals shown.
struct ParsedField {
    double value = 0.0;
    // False when the field is to go on showing what was typed: an empty text, or one with
    // nothing left (then the text member is already empty but not shown yet).
    bool writeBack = false;
};
ParsedField ParseNumericText(std::string& text, int decimals);

}  // namespace corvesta
