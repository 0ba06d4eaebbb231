/*
 * Moves values between a dialog's members and its controls, one direction per exchange. The same
 * calls serve both directions, and saving_ decides whether a control is read or written. Reading
 * from a control that does not exist leaves the member as it was. A refused value goes to Fail,
 * which has the dialog show the message and then throws, so the calls after it are not reached. A
 * range or length check therefore has to follow the call that read its value.
 */
#include "platform/ui/DataExchange.h"

#include <string>

#include "platform/text/IntParse.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameworkTexts.h"

namespace platform::ui {

using res::ControlKind;

// The messages are in the framework's language when the profile is made.
DdxProfile DdxProfile::MainProgram() {
    const FrameworkTexts& t = CurrentFrameworkTexts();
    DdxProfile p;
    p.parse = text::IntParse::WholeText;
    p.msgInt = t.enterInteger;
    p.msgUInt = t.enterPositiveInteger;
    p.msgRange = t.enterIntegerBetween;
    p.msgMaxChars = t.enterNoMoreCharacters;
    return p;
}

DdxProfile DdxProfile::AddOn() {
    // Starts from the main program's profile, so the range and length messages are shared and only
    // the parse rule and the two integer messages differ.
    DdxProfile p = MainProgram();
    const FrameworkTexts& t = CurrentFrameworkTexts();
    p.parse = text::IntParse::ScanPrefix;
    p.msgInt = t.enterIntegerShort;
    p.msgUInt = t.enterPositiveIntegerShort;
    return p;
}

void DataExchange::Fail(int id, const std::string& message) {
    // Set before the throw, so that Skip() turns later calls on this object into no-ops even if
    // DoDataExchange catches the exception itself.
    failedId_ = id;
    dialog_.FailExchange(id, message);
    throw detail::ExchangeStopped{};
}

void DataExchange::Text(int id, std::string& value) {
    if (Skip()) return;
    const ControlState* c = dialog_.Control(id);
    if (!c) return;
    if (saving_)
        value = c->text;
    else
        dialog_.SetItemText(id, value);
}

// Whole numbers, signed or not: written with std::to_string, read by the profile's rule and
// refused with the message of their kind.
template <class T, class Parse>
void DataExchange::Whole(int id, T& value, Parse parse, const std::string& message) {
    if (Skip()) return;
    const ControlState* c = dialog_.Control(id);
    if (!c) return;
    if (!saving_) {
        dialog_.SetItemText(id, std::to_string(value));
        return;
    }
    auto parsed = parse(c->text, dialog_.Profile().parse);
    // Fail does not return, so a refused text leaves the member unchanged and the dereference
    // below has a number to read.
    if (!parsed) Fail(id, message);
    value = *parsed;
}

void DataExchange::Int(int id, int& value) {
    Whole(id, value, text::ParseDdxInt, dialog_.Profile().msgInt);
}

void DataExchange::UInt(int id, unsigned& value) {
    Whole(id, value, text::ParseDdxUInt, dialog_.Profile().msgUInt);
}

template <class T>
void DataExchange::InRange(int id, T value, T min, T max) {
    if (Skip() || !saving_) return;
    // Both bounds are allowed. With 1 to 10, a value of 12 gives "... between 1 and 10."; the
    // member already holds 12 by then, because the read came first.
    if (value < min || value > max)
        Fail(id, text::ReplaceAll(
                     text::ReplaceAll(dialog_.Profile().msgRange, "%1", std::to_string(min)), "%2",
                     std::to_string(max)));
}

void DataExchange::Range(int id, int value, int min, int max) {
    InRange(id, value, min, max);
}

void DataExchange::Range(int id, unsigned value, unsigned min, unsigned max) {
    InRange(id, value, min, max);
}

void DataExchange::MaxChars(int id, const std::string& value, int maxChars) {
    if (Skip()) return;
    if (!saving_) {
        dialog_.SetLimit(id, maxChars);
        return;
    }
    if (static_cast<long long>(text::CharCount(value)) > maxChars)
        Fail(id, text::ReplaceAll(dialog_.Profile().msgMaxChars, "%1", std::to_string(maxChars)));
}

void DataExchange::Check(int id, int& value) {
    if (Skip()) return;
    const ControlState* c = dialog_.Control(id);
    if (!c) return;
    if (saving_)
        value = c->check;
    else
        dialog_.SetCheck(id, value < 0 || value > 2 ? 0 : value);
}

void DataExchange::Radio(int firstId, int& index) {
    if (Skip()) return;
    const int first = dialog_.IndexOf(firstId);
    if (first < 0) return;
    const auto& controls = dialog_.Controls();
    // The group runs from its first control to the next group start.
    std::size_t end = static_cast<std::size_t>(first) + 1;
    while (end < controls.size() && !controls[end].groupStart) ++end;
    // Cleared first so that a group without a checked button reads as -1, and so that the first
    // checked button wins below.
    if (saving_) index = -1;
    int k = 0;
    for (std::size_t i = static_cast<std::size_t>(first); i < end; ++i) {
        const ControlState& c = controls[i];
        if (c.kind != ControlKind::RadioButton) continue;
        if (saving_) {
            if (c.check != 0 && index < 0) index = k;
        } else {
            dialog_.SetCheck(c.id, k == index ? 1 : 0);
        }
        // Only radio buttons are counted. In a group of radio, static, radio, the last one has
        // index 1, not 2. When writing, an index that matches no button unchecks them all.
        ++k;
    }
}

void DataExchange::ComboIndex(int id, int& index) {
    if (Skip()) return;
    const ControlState* c = dialog_.ListLike(id);
    if (!c) return;
    if (saving_)
        index = c->sel;
    else
        dialog_.SetCurSel(id, index);
}

void DataExchange::ComboText(int id, std::string& value) {
    if (Skip()) return;
    const ControlState* c = dialog_.ListLike(id);
    if (!c) return;
    if (saving_) {
        value = c->text;
        return;
    }
    // Writing "Ste" selects an item "Steel", and the next save then returns "Steel". An empty
    // value matches nothing and clears the selection.
    const int i = c->FindPrefix(value);
    if (i >= 0) {
        dialog_.SetCurSel(id, i);
    } else if (c->IsEditableCombo()) {
        // The selection is cleared first because SetCurSel(-1) also empties the text; in the other
        // order it would wipe the value just written.
        dialog_.SetCurSel(id, -1);
        dialog_.SetItemText(id, value);
    } else {
        dialog_.SetCurSel(id, -1);
    }
}

void DataExchange::ListText(int id, std::string& value) {
    if (Skip()) return;
    const ControlState* c = dialog_.ListLike(id);
    if (!c) return;
    if (saving_) {
        value = c->sel >= 0 ? c->items[c->sel] : std::string();
        return;
    }
    dialog_.SetCurSel(id, c->FindPrefix(value));
}

// SetScrollPos clamps to the control's range, so the range must be set before the members are
// written: 40 written to a new scroll bar with range 0 to 0 becomes 0.
void DataExchange::ScrollPos(int id, int& pos) {
    if (Skip()) return;
    const ControlState* c = dialog_.Control(id);
    if (!c) return;
    if (saving_)
        pos = c->scrollPos;
    else
        dialog_.SetScrollPos(id, pos);
}

double ReadNumber(const std::string& value, NumberRule rule) {
    const std::optional<double> v = rule == NumberRule::Lenient ? text::ParseLenientNumber(value)
                                                                : text::ParseStrictNumber(value);
    return v.value_or(0.0);
}

// `text` must be a member that DoDataExchange exchanges with the field: the first UpdateData
// refreshes it and the last one displays it.
void ReshowNumber(Dialog& dialog, std::string& text, double& value, NumberRule rule,
                  const std::function<std::string(double)>& show,
                  const std::function<double(double)>& normalise) {
    dialog.UpdateData(true);
    value = ReadNumber(text, rule);
    // Normalised before it is formatted, so the field shows the same value that `value` keeps.
    if (normalise) value = normalise(value);
    text = show(value);
    dialog.UpdateData(false);
}

}  // namespace platform::ui
