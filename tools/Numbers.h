#pragma once
#include <optional>
#include <string>

#include "platform/text/Numbers.h"
#include "platform/ui/Window.h"

namespace tools {

// The program's two rules for typed numbers (lenient unsigned, strict signed).
using platform::text::ParseLenientNumber;
using platform::text::ParseStrictNumber;

// "%.4f" with a decimal comma: how a value dialog first shows its numbers.
inline std::string DecimalCommaText(double value) {
    return platform::text::FormatDecimalComma(value, 4);
}

// Asks for a number in a value dialog: its field starts at `value` (the text in the form
// above); what was entered when the dialog ends with OK, nothing else.
template <class Dialog>
std::optional<double> AskNumber(Dialog& dlg, double Dialog::*number, std::string Dialog::*text,
                                double value) {
    dlg.*number = value;
    dlg.*text = DecimalCommaText(value);
    if (dlg.DoModal() != platform::ui::kOk) return std::nullopt;
    return dlg.*number;
}

}  // namespace tools
