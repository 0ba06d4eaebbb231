#pragma once
#include <array>
#include <string>
#include <vector>

namespace models::standard {

// What the FEFCO dialog's checks on OK look at: the parameters as the lose-focus handlers left
// them and whether each checked edit is enabled.
struct FefcoCheckValues {
    std::string ModelCode;
    double L = 0, W = 0, H = 0, L2 = 0, W2 = 0, H2 = 0;
    double GF = 0, SC = 0, SW = 0, TFH = 0, BEA = 0, MFA = 0, O = 0;
    double BottomLLL = 0, BottomLLW = 0, LidLLL = 0, LidLLW = 0;
    float Thickness = 0, ThicknessMinusOT = 0;
    unsigned BottomLocksL = 0, BottomLocksW = 0, LidLocksL = 0, LidLocksW = 0;
    unsigned CellsAlongL = 0;

    bool EnabledW = true, EnabledH = true, EnabledH2 = false, EnabledGF = false;
    bool EnabledTFH = false, EnabledSC = false, EnabledSW = false;
    bool EnabledBEA = false, EnabledMFA = false;
    bool EnabledBottomLLL = false, EnabledBottomLLW = false;
    bool EnabledLidLLL = false, EnabledLidLLW = false, EnabledO = false;
};

// Runs every check in its fixed order (all of them, whatever failed before) and gives the
// number of the message (1..43) of each failed check, in that order. Never changes a value.
std::vector<int> FefcoFailedChecks(const FefcoCheckValues& values);

// A value that passes a failed check: the control of the field it goes into and the value.
struct FefcoPassing {
    int control;
    double value;
};

// Where the checks fail between fields (a height over half the width, a cup no wider than its
// wrapper, a top flap higher than the box, a lock too long for its side, a carrier's hooks too
// deep for its finger holes), the value of the checked field that passes them all, read from the
// values as each earlier one left them; a field too small on its own names none. The fields in
// the dialog's order; empty when nothing fails or no such value passes.
std::vector<FefcoPassing> FefcoPassingValues(const FefcoCheckValues& values);

// The list the message box shows: "- " + message + "\r\n" per failed check.
std::string FefcoFailureList(const std::vector<int>& messageNumbers,
                             const std::array<std::string, 43>& messages);

}  // namespace models::standard
