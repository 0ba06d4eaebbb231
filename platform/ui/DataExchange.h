#pragma once
#include <functional>
#include <string>

#include "platform/text/IntParse.h"

namespace platform::ui {

class Dialog;

namespace detail {
// Thrown by a failed check to end DoDataExchange; UpdateData catches it.
struct ExchangeStopped {};
}  // namespace detail

// How a program reads integers from its fields and what it says when it cannot.
struct DdxProfile {
    // WholeText: the whole text is the number, blanks around it allowed. ScanPrefix: a
    // number at the start (blanks and a sign before it), the rest ignored.
    text::IntParse parse = text::IntParse::WholeText;
    std::string msgInt;
    std::string msgUInt;
    std::string msgRange = "Please enter an integer between %1 and %2.";
    std::string msgMaxChars = "Please enter no more than %1 characters.";

    // The main program: "Please enter an integer." / "Please enter a positive integer.".
    static DdxProfile MainProgram();
    // The pallet add-on: "Enter an integer." / "Enter a positive integer.".
    // Both in the framework's language when they are made (the Polish forms in Polish).
    static DdxProfile AddOn();
};

// One exchange between a dialog's members and its controls, handed to DoDataExchange.
// Saving() = controls to members. A failed check shows the profile's message (owner the
// dialog, exclamation icon), puts the focus on the failing control with its whole text
// selected and ends the exchange: members exchanged before it hold their new values, the
// rest keep theirs.
class DataExchange {
  public:
    DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool Saving() const { return saving_; }
    Dialog& Owner() { return dialog_; }
    bool Failed() const { return failedId_ != 0; }
    int FailedId() const { return failedId_; }

    // Text of an edit, static, group box, button or a combo's edit part.
    void Text(int id, std::string& value);
    // Whole numbers in a field's text ("%d" / "%u" when written).
    void Int(int id, int& value);
    void UInt(int id, unsigned& value);
    // Range checks of a value just read from the field (only when saving).
    void Range(int id, int value, int min, int max);
    void Range(int id, unsigned value, unsigned min, unsigned max);
    // At most `maxChars` characters (when saving); when writing it limits the edit.
    void MaxChars(int id, const std::string& value, int maxChars);
    // Check box state 0/1/2; a value outside 0..2 is shown as 0.
    void Check(int id, int& value);
    // Index of the checked radio button of the group that starts at firstId, -1 = none.
    void Radio(int firstId, int& index);
    // Selected index of a combo (-1 = none).
    void ComboIndex(int id, int& index);
    // Combo text: written, the first item that begins with it (case-insensitive) is selected,
    // else the text goes into the edit part; read, the current text.
    void ComboText(int id, std::string& value);
    // List-box text: the selected item's text; written by the same prefix rule.
    void ListText(int id, std::string& value);
    // Scroll-bar position.
    void ScrollPos(int id, int& pos);

  private:
    bool Skip() const { return failedId_ != 0; }
    [[noreturn]] void Fail(int id, const std::string& message);
    template <class T, class Parse>
    void Whole(int id, T& value, Parse parse, const std::string& message);
    template <class T>
    void InRange(int id, T value, T min, T max);

    Dialog& dialog_;
    bool saving_;
    int failedId_ = 0;
};

// The program's two rules for typed numbers: Lenient keeps only digits and separators (no
// sign), Strict reads a signed number and nothing else. A text that holds none reads as 0.
enum class NumberRule { Lenient, Strict };
double ReadNumber(const std::string& text, NumberRule rule);

// A number field the focus left: the controls into the members, `value` read from `text` by
// the rule and put through `normalise`, `text` made `show(value)`, the members back into the
// controls.
void ReshowNumber(Dialog& dialog, std::string& text, double& value, NumberRule rule,
                  const std::function<std::string(double)>& show,
                  const std::function<double(double)>& normalise = {});

}  // namespace platform::ui
