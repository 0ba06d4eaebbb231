#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

// What the enabling steps of the FEFCO and ECMA parameters dialogs have in common: the form of
// their outcome and how a style's row of the enabling table changes it.
namespace models::standard {

// The outcome of the enabling step for one style: which of the Count governed controls are
// enabled, the lock groups, the closing kinds and the L2 and W2 captions. Each dialog adds its
// third caption.
template <class Control, std::size_t Count, class Caption>
struct ModelControlStates {
    std::array<bool, Count> Enabled{};
    bool IsEnabled(Control c) const { return Enabled[static_cast<std::size_t>(c)]; }
    // 0 both fields of the group disabled, 1 enabled only while ClosingType is 1, 2 enabled.
    int BottomLockModeL = 0, BottomLockModeW = 0, LidLockModeL = 0, LidLockModeW = 0;
    // What the second and third closing-type entries stand for: 0 no lock, 1 postal lock,
    // 2 thumb cut.
    int ClosingKind1 = 1, ClosingKind2 = 2;
    Caption L2Label = Caption::TopEdgeLength;
    Caption W2Label = Caption::TopEdgeWidth;
};

// The bit of a governed control in a row's Enable and Disable masks.
template <class Control>
requires std::is_enum_v<Control>
constexpr std::uint64_t Bit(Control c) {
    return std::uint64_t{1} << static_cast<int>(c);
}

// One style's row of a dialog's enabling table.
struct ModelEnablingRow {
    const char* Code;
    std::uint64_t Enable;                    // Bit() of the controls enabled beyond the defaults
    std::uint64_t Disable;                   // Bit() of the controls disabled
    const char* LockModes;                   // four digits: BottomL, BottomW, LidL, LidW
    signed char ClosingKind1, ClosingKind2;  // -1: keep 1 and 2
    // Captions (the dialog's caption enum), -1: keep the standard caption. The third is the
    // dialog's own: H2 in the FEFCO dialog, W1 in the ECMA dialog.
    signed char L2Label, W2Label, ThirdLabel;
};

// Applies the row of the code, if the table has one, to the states: the controls it enables
// and disables, its lock modes, and the closing kinds and L2 and W2 captions it gives (-1 keeps
// the state's). The row, or null for a code the table lacks.
template <class States>
const ModelEnablingRow* ApplyEnablingRow(States& s, std::span<const ModelEnablingRow> rows,
                                         std::string_view code) {
    for (const ModelEnablingRow& row : rows) {
        if (code != std::string_view(row.Code)) continue;
        for (std::size_t i = 0; i < s.Enabled.size(); ++i) {
            const std::uint64_t bit = std::uint64_t{1} << i;
            if (row.Enable & bit) s.Enabled[i] = true;
            if (row.Disable & bit) s.Enabled[i] = false;
        }
        s.BottomLockModeL = row.LockModes[0] - '0';
        s.BottomLockModeW = row.LockModes[1] - '0';
        s.LidLockModeL = row.LockModes[2] - '0';
        s.LidLockModeW = row.LockModes[3] - '0';
        if (row.ClosingKind1 >= 0) s.ClosingKind1 = row.ClosingKind1;
        if (row.ClosingKind2 >= 0) s.ClosingKind2 = row.ClosingKind2;
        using Caption = decltype(s.L2Label);
        if (row.L2Label >= 0) s.L2Label = static_cast<Caption>(row.L2Label);
        if (row.W2Label >= 0) s.W2Label = static_cast<Caption>(row.W2Label);
        return &row;
    }
    return nullptr;
}

// The enabling step for a style code: the defaults (only the editable controls enabled, lock
// modes 0, closing kinds 1 and 2, standard captions) and the code's row, with the row's third
// caption into thirdLabel; an unknown code keeps the defaults.
template <class States, class Control, class Caption>
States ControlStatesFor(std::span<const ModelEnablingRow> rows, std::string_view code,
                        std::initializer_list<Control> editable, Caption States::*thirdLabel) {
    States s;
    for (Control c : editable) s.Enabled[static_cast<std::size_t>(c)] = true;
    const ModelEnablingRow* row = ApplyEnablingRow(s, rows, code);
    if (row && row->ThirdLabel >= 0) s.*thirdLabel = static_cast<Caption>(row->ThirdLabel);
    return s;
}

}  // namespace models::standard
