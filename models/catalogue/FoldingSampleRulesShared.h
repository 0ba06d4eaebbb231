#pragma once
// What the files of the folding-carton sample rules share: the model groups the rules ask
// about, the display of a value in its field and the angle helpers. Not for other users.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "models/catalogue/FoldingSampleRules.h"

namespace models::catalogue::folding_rules {

inline constexpr double kPi = 3.141592653589793;
inline const double kTan30 = std::tan(30.0 * kPi / 180.0);

inline double Whole(double x) {
    return std::trunc(x);
}

inline bool Is(const FoldingEntries& e, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (e.model == n) return true;
    return false;
}
inline bool Begins(const FoldingEntries& e, std::string_view prefix) {
    return std::string_view(e.model).substr(0, prefix.size()) == prefix;
}
inline bool Holds(const FoldingEntries& e, std::string_view text) {
    return e.model.find(text) != std::string::npos;
}

inline bool LidGroup(const FoldingEntries& e) {
    return Is(e, {"LaminatedBox_Bottom+Lid_01", "Fenwald MilledLaminatedBox_Bottom+Lid_01",
                  "Halvik LaminatedBox_Bottom+Lid_01", "TIRSO LaminatedBox_Bottom+Lid_01",
                  "TIRSO MilledLaminatedBox_Bottom+Lid_01"});
}
inline bool WrapperGroup(const FoldingEntries& e) {
    return Is(e, {"LaminatedBox_Bottom+Wrapper_01_Bottom", "LaminatedBox_Bottom+Wrapper_01_Wrapper",
                  "TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom",
                  "TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper",
                  "TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom",
                  "TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper"});
}
inline bool FoldGroup(const FoldingEntries& e) {
    return Begins(e, "Kormat Foldbox") || Begins(e, "Kormat Automaticbox") ||
           Begins(e, "Kormat Blisterbox");
}
inline bool DisplayGroup(const FoldingEntries& e) {
    return Is(e, {"Kormat Display_01", "Kormat Display_02", "Kormat Display_03"});
}
inline bool Tray(const FoldingEntries& e) {
    return Is(e, {"Bralin Tacka_01", "Bralin Tacka_02", "Bralin Tacka_03"});
}
inline bool Carrier(const FoldingEntries& e) {
    return Is(e, {"Carrier_01", "Carrier_02"});
}
inline constexpr const char* kDrawer = "Fenwald LaminatedBox_Drawer+Pocket_01";

inline void Show(FoldingEntries& e, FoldingField f) {
    e.Text(f) = ShowDecimal(e.Value(f));
}
inline void ShowParams(FoldingEntries& e, std::initializer_list<char> names) {
    for (char c : names) Show(e, ParamFieldOf(c));
}

inline double DegTan(double deg) {
    return std::tan(deg * kPi / 180.0);
}
inline double DegAtan(double v) {
    return std::atan(v) * 180.0 / kPi;
}

// The widest whole tongue the folder (Klappmappe_01) has room for: its slot, A + 2t across, is
// cut on the right flap half the back's length out, between edges W / 2 - tan 10 x L / 2 from
// the middle.
inline double FolderTongueRoom(const FoldingEntries& e) {
    return std::floor(e.W - DegTan(10) * e.L - 2 * static_cast<double>(e.t));
}

// The parameter's value in the model's row of starting values (0 where the row has none).
double StartingParameter(std::string_view model, char name);

// A parameter a size bounds: fresh(size) is what a fresh dialog derives from the size (the
// model's starting value, or less where the size leaves less room). A value the rule derived
// from the size at focus, not one typed by hand, follows the size both ways, so that retyping
// a size shows what a fresh dialog at that size shows.
template <class Fresh>
void FollowSize(FoldingEntries& e, char name, double atFocus, double size, Fresh fresh) {
    double& v = e.Par(name);
    if (v == fresh(atFocus)) v = fresh(size);
}

// The fields a model's refresh shows again, in their order.
inline constexpr FoldingField kShown[] = {
    FoldingField::L,  FoldingField::W, FoldingField::H, FoldingField::A, FoldingField::B,
    FoldingField::C,  FoldingField::D, FoldingField::E, FoldingField::F, FoldingField::G,
    FoldingField::PH, FoldingField::I, FoldingField::J, FoldingField::K, FoldingField::PL,
    FoldingField::M,  FoldingField::N, FoldingField::O};

}  // namespace models::catalogue::folding_rules
