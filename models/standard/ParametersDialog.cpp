/*
 * Keeps the closing-type list and the lock fields of a parameters dialog in step with its members.
 * Pull and Push wrap the data exchange and skip it while ExchangeHeld is above 0.
 */
#include "models/standard/ParametersDialog.h"

#include <utility>

#include "platform/text/Numbers.h"

namespace models::standard {

ParametersDialog::ParametersDialog(const platform::res::DialogTemplate& tmpl, const SharedIds& ids)
    : Dialog(tmpl), ids_(ids) {}

std::string ParametersDialog::NumberText(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

bool ParametersDialog::Pull() {
    // A held exchange counts as a success.
    return ExchangeHeld > 0 || UpdateData(true);
}

void ParametersDialog::Push() {
    if (ExchangeHeld == 0) UpdateData(false);
}

void ParametersDialog::FillClosingTypeCombo() {
    Pull();
    // The choice is put back before the push, so rebuilding the list cannot change it.
    const int kept = ClosingType;
    auto kindText = [this](int kind) {
        return kind >= 0 && kind <= 2 ? ClosingKindText[static_cast<std::size_t>(kind)]
                                      : std::string();
    };
    const int id = ids_.closingType;
    // The new entries go in ahead of the old ones, which the loop then cuts off from the end.
    InsertString(id, 0, kindText(0));
    InsertString(id, 1, kindText(ClosingKind1));
    InsertString(id, 2, kindText(ClosingKind2));
    while (GetCount(id) > 3) DeleteString(id, GetCount(id) - 1);
    ClosingType = kept;
    Push();
}

void ParametersDialog::EnableLockGroups() {
    const std::pair<int, LockGroupIds> groups[] = {
        {BottomLockModeL, ids_.bottomL},
        {BottomLockModeW, ids_.bottomW},
        {LidLockModeL, ids_.lidL},
        {LidLockModeW, ids_.lidW},
    };
    for (const auto& [mode, group] : groups) {
        // Mode 1 follows the closing type: on for type 1, off for 0 and 2.
        const bool on = mode == 2 || (mode == 1 && ClosingType == 1);
        EnableControl(group.length, on);
        EnableControl(group.count, on);
    }
}

}  // namespace models::standard
