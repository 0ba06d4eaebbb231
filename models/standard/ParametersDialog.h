#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/ui/Dialog.h"

// What the FEFCO and ECMA parameters dialogs share: the closing-type list and the lock groups
// it governs, the edits of a decimal number and of a lock count, and how the enabling outcome
// of a style reaches the controls. Each dialog keeps its own rules: how a field's text reads
// (UnsignedOr, SignedOr), a lock length from its wall, and what a changed field derives.
namespace models::standard {

class ParametersDialog : public platform::ui::Dialog {
  public:
    // The controls of the closing-type list and of the four lock groups (each a lock length
    // and a lock count) in a dialog's template.
    struct LockGroupIds {
        int length, count;
    };
    struct SharedIds {
        int closingType;
        LockGroupIds bottomL, bottomW, lidL, lidW;
    };

    ParametersDialog(const platform::res::DialogTemplate& tmpl, const SharedIds& ids);

    // 0 no lock, 1 the kind ClosingKind1, 2 the kind ClosingKind2.
    int ClosingType = 0;
    // Kinds at index 1 and 2 of the closing list: 0 no lock, 1 postal lock, 2 thumb cut.
    int ClosingKind1 = 1, ClosingKind2 = 2;
    // Lock groups: 0 disabled, 1 enabled only while ClosingType is 1, 2 enabled.
    int BottomLockModeL = 0, BottomLockModeW = 0, LidLockModeL = 0, LidLockModeW = 0;
    // "No lock", "Postal lock", "Thumb cut": the closing list's entries by kind.
    std::array<std::string, 3> ClosingKindText;

    // "%.2f" with every '.' replaced by ','; a value that is not finite shows as 0,00.
    static std::string NumberText(double value);

    // The closing list anew from the kinds, keeping the chosen entry.
    void FillClosingTypeCombo();

  protected:
    // The data exchange; both do nothing while the dialog is not shown, nor while it is held.
    bool Pull();
    void Push();
    // Held (above 0), the exchange leaves members and controls alone: the search of a sound
    // size runs the fields' handlers on the members as they stand, the window showing nothing.
    int ExchangeHeld = 0;

    // Enables or disables each lock group's two fields by its mode and the closing type.
    void EnableLockGroups();

    // Applies a style's enabling outcome (ModelControlStates) to the controls: every governed
    // control of the count by its id, then the lock modes and the closing kinds. The captions
    // stay the dialog's.
    template <class States, class Control>
    void ApplyControlStates(const States& s, int (*controlId)(Control)) {
        for (std::size_t i = 0; i < s.Enabled.size(); ++i)
            EnableControl(controlId(static_cast<Control>(i)), s.Enabled[i]);
        BottomLockModeL = s.BottomLockModeL;
        BottomLockModeW = s.BottomLockModeW;
        LidLockModeL = s.LidLockModeL;
        LidLockModeW = s.LidLockModeW;
        ClosingKind1 = s.ClosingKind1;
        ClosingKind2 = s.ClosingKind2;
    }

    // A field's number as it got the focus: the pull, then the value kept.
    template <class T, class Kept>
    void KeepAtFocus(const T& value, Kept& atFocus) {
        Pull();
        atFocus = value;
    }

    // Whether a value changed since its field got the focus; a field without a remembered
    // value counts as changed.
    template <class T>
    static bool ValueChanged(T now, T atFocus) {
        return now != atFocus;
    }
    template <class T>
    static bool ValueChanged(T now, const std::optional<T>& atFocus) {
        return !atFocus || now != *atFocus;
    }

    // A decimal field left: the pull, its number read from its text by read(text, previous),
    // the number shown again, the push.
    template <class Read>
    void EditNumber(std::string& text, double& value, Read read) {
        Pull();
        value = read(text, value);
        text = NumberText(value);
        Push();
    }
    // The same for a field whose number was remembered at focus; whether it changed.
    template <class Read, class Kept>
    bool EditNumber(std::string& text, double& value, const Kept& atFocus, Read read) {
        EditNumber(text, value, read);
        return ValueChanged(value, atFocus);
    }

    // A lock count's field left: when the count (read by the pull) changed since the focus,
    // the group's lock length lockLength(wall, count), shown; then the push.
    template <class Kept>
    void LockCount(const unsigned& count, const Kept& atFocus, double wall, double& length,
                   std::string& lengthText, double (*lockLength)(double wall, unsigned count)) {
        Pull();
        if (ValueChanged(count, atFocus)) {
            length = lockLength(wall, count);
            lengthText = NumberText(length);
        }
        Push();
    }

  private:
    SharedIds ids_;
};

}  // namespace models::standard
