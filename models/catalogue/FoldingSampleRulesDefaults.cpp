// The folding-carton sample list, the row of defaults of each model and the values derived
// from others.
#include "models/catalogue/FoldingSampleRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "models/catalogue/FoldingSampleRulesShared.h"

namespace models::catalogue {

using namespace folding_rules;

namespace {

struct DefaultsRow {
    const char* model;
    float t;  // below 0: the thickness is kept
    const char* tText;
    const char* values;  // "L200 W150 A30 nA3": sizes, parameters ('p' before parameter L),
                         // counts ('n' before the count's letter)
};

const DefaultsRow kDefaults[] = {
    {"Box+Insert_01", 0.5f, "0,50", "A15"},
    {"Box+Insert_02", 0.5f, "0,50", "A15 C15 D50 E25 F10"},
    {"Bralin Tacka_01", 0.5f, "0,50", "L200 W150 H50 A30"},
    {"Bralin Tacka_02", 0.5f, "0,50", "L200 W150 H50 A10"},
    {"Bralin Tacka_03", 0.5f, "0,50", "L200 W150 H50 A10"},
    {"Carrier_01", 0.5f, "0,50", "A15 C20 E50 I4 J5 K10"},
    {"Carrier_02", 0.5f, "0,50", "A15 C20 E50 I4 J5 K10"},
    {"Castrel Videdov-Evevovazez_01", 0.5f, "0,50", "L200 W150 H50 F10 pL10"},
    {"Castrel Videdov-Evevovazez_02", 0.5f, "0,50", "L200 W150 H50 F10 pL10"},
    {"Dice_01", 0.5f, "0,50", "nC1"},
    {"Druvell Ostrun_Varora_01", 0.5f, "0,50", "A235 B15"},
    {"Fenwald LaminatedBox_Drawer+Pocket_01", 1.5f, "1,50", "B15 C15 M2.5 N2.5"},
    {"Fenwald MilledLaminatedBox_Bottom+Lid_01", 1.5f, "1,50", "B15 C15 M2.5 N2.5"},
    {"Halvik LaminatedBox_Bottom+Lid_01", 1.0f, "1,00", "B13 C13 M2 N2"},
    {"Inlay_01", 0.5f, "0,50", "nA3 nB1 A50 B100"},
    {"Inlay_02", 0.5f, "0,50", "nA3 nB2 A30"},
    {"Kormat 3-Eck-Schachtel_01", 0.5f, "0,50", "A13 B18 C7"},
    {"Kormat 6-Eck-Schachtel_01", 0.5f, "0,50", "A14 B18.5 C7"},
    {"Kormat Automaticbox_01", 0.5f, "0,50", "A14 B18 C7 K20"},
    {"Kormat Beutelschachtel_01", 0.5f, "0,50", "A15 E20"},
    {"Kormat Beutelschachtel_02", 0.5f, "0,50", "A15 E20 K20"},
    {"Kormat Beutelschachtel_03", 0.5f, "0,50", "A15 E20"},
    {"Kormat Beutelschachtel_04", 0.5f, "0,50", "A15 E20"},
    {"Kormat Beutelschachtel_05", 0.5f, "0,50", "A15 E20 K20"},
    {"Kormat Beutelschachtel_06", 0.5f, "0,50", "A15 E20"},
    {"Kormat Blisterbox_01", 0.5f, "0,50", "A14 B18 C7 E30"},
    {"Kormat BusinessCard_01", 0.5f, "0.50", "A210 B300 E7 F0"},
    {"Kormat Display_03", 0.5f, "0.50", "A14 C7 D18 K20"},
    {"Kormat Foldbox_01", 0.5f, "0,50", "A14 B18 C7"},
    {"Kormat Geschenkebox_01", 0.5f, "0,50", "A15"},
    {"Kormat Geschenkebox_02", 0.5f, "0,50", "A15 K20"},
    {"Kormat Hamburger_01", 0.5f, "0,50", "A30"},
    {"Kormat Klappmappe_01", 0.5f, "0,50", ""},
    {"Kormat Krempelbox_01", 0.5f, "0,50", "B20"},
    {"Kormat Pillowbox_01", 0.5f, "0,50", "A22 C10"},
    {"Kormat Slipcase_01", 0.5f, "0,50", "A15 B20"},
    {"Kormat St\xC3\xBClp_01", 0.5f, "0,50", "B20 C25"},
    {"Kormat Tragegriff_01", 0.5f, "0,50", "A15 C20"},
    {"Kormat Tragegriff_02", 0.5f, "0,50", "A15 C20 K20"},
    {"Kormat Truhe_01", 0.5f, "0,50", "A20 B25"},
    {"Kormat Truhe_02", 0.5f, "0,50", "A20 B30"},
    {"Kormat WineBottleNormalTop_01", 0.5f, "0,50", "A17 B20 C25 D44 E40"},
    {"Kormat WineBottleNormalTop_02", 0.5f, "0,50", "A17 B20 C25 D44 E40"},
    {"Kormat WineBottleSpecialTop_01", 0.5f, "0,50", "A17 B50"},
    {"Kormat WineBottleSpecialTop_02", 0.5f, "0,50", "A17 B50 K20"},
    {"LaminatedBox_Bottom+Lid_01", 1.5f, "1,50", "B15 C15 M2.5 N2.5"},
    {"LaminatedBox_Bottom+Wrapper_01_Bottom", 1.5f, "1,50", "B15 C15 M3 nA1"},
    {"LaminatedBox_Bottom+Wrapper_01_Wrapper", 1.5f, "1,50", "B15 C15 M3 nA1"},
    {"LockLid_01", 0.5f, "0,50", "A30"},
    {"LockLid_02", 0.5f, "0,50", "A30 B20"},
    {"LockLid_03", 0.5f, "0,50", "A40 B20"},
    {"LockLid_04", 0.5f, "0,50", "A30 B20"},
    {"LockLid_05", 0.5f, "0,50", "A18 B15 nB2"},
    {"Luvenor24 Dno+Wieko Szkielet+Oklejka_01", 1.2f, "1,20", ""},
    {"Luvenor24 PremiumBox_01", 2.0f, "2,00", ""},
    {"Luvenor24 PremiumBox_02", 1.5f, "1,50", ""},
    {"PaperBag_01", 0.2f, "0,20", "A20 B40 C5 D100"},
    {"PaperBag_02", 0.2f, "0,20", "A20 B40 C5 D100"},
    {"PaperBag_03", 0.2f, "0,20", "A20 B40 C5 D100"},
    {"PaperBag_04", 0.2f, "0,20", "A20 B40 C5 D100"},
    {"Pastrel Dno+Wieko Szkielet+Oklejka_01", 1.2f, "1,20", ""},
    {"Solid_Cone", -1.0f, "", "A5 nA16"},
    {"Solid_Cylinder", -1.0f, "", "A5 nA16"},
    {"Solid_Surface", -1.0f, "", ""},
    {"Solid_TruncatedCone", -1.0f, "", "A5 nA16"},
    {"TIRSO LaminatedBox_Bottom+Lid_01", 1.5f, "1,50", "B15 C15 M2.5 N2.5"},
    {"TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", 1.5f, "1,50", "B15 C15 M3 nA1"},
    {"TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper", 1.5f, "1,50", "B15 C15 M3 nA1"},
    {"TIRSO MilledLaminatedBox_Bottom+Lid_01", 1.5f, "1,50", "B15 C15 M2.5 N2.5"},
    {"TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", 1.5f, "1,50", "B15 C15 M3 nA1"},
    {"TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", 1.5f, "1,50", "B15 C15 M3 nA1"},
    {"Wendal No00898", 0.5f, "0,50", ""},
    {"Wendal No01281", 0.5f, "0,50", "A30"},
    {"Zelvar ZL-003", 0.5f, "0,50", ""},
};
static_assert(sizeof(kDefaults) / sizeof(kDefaults[0]) == 74);

void ApplyValues(FoldingEntries& e, const char* values) {
    std::string_view v(values);
    while (!v.empty()) {
        const std::size_t end = v.find(' ');
        std::string_view token = v.substr(0, end);
        v = end == std::string_view::npos ? std::string_view{} : v.substr(end + 1);
        if (token.empty()) continue;
        const double number = std::strtod(
            std::string(token.substr(token[0] == 'p' || token[0] == 'n' ? 2 : 1)).c_str(), nullptr);
        if (token[0] == 'n')
            e.N[static_cast<std::size_t>(token[1] - 'A')] = static_cast<unsigned>(number);
        else if (token[0] == 'p')
            e.Par(token[1]) = number;
        else if (token[0] == 'L')
            e.L = number;
        else if (token[0] == 'W')
            e.W = number;
        else if (token[0] == 'H')
            e.H = number;
        else
            e.Par(token[0]) = number;
    }
}

}  // namespace

const std::vector<std::string>& FoldingSampleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const DefaultsRow& r : kDefaults) n.emplace_back(r.model);
        return n;
    }();
    return names;
}

FoldingSizes StartingSizes(std::string_view model) {
    // A bottle stands tall; a chest's height is at least 30 above half its width; a paper bag is
    // higher than its block bottom's gusset (half its width) and the handle holes above it.
    if (model == "Solid_Surface") return {};
    if (model.substr(0, 6) == "Solid_") return {60, 30, 100};
    if (model.substr(0, 9) == "PaperBag_") return {200, 100, 300};
    if (model.substr(0, 17) == "Kormat WineBottle") return {90, 90, 320};
    if (model.substr(0, 12) == "Kormat Truhe") return {200, 100, 150};
    return {200, 150, 50};
}

void TakeStartingSizes(FoldingEntries& e) {
    const FoldingSizes s = StartingSizes(e.model);
    const std::pair<FoldingField, double> sizes[] = {
        {FoldingField::L, s.L}, {FoldingField::W, s.W}, {FoldingField::H, s.H}};
    // As if typed into the emptied field: its rules run on the values they derive from it. A
    // field the model does not use (or derives from another) is left to its rules.
    const FoldingLayout layout = FoldingLayoutOf(e.model, e.lockType, 0);
    for (const auto& [f, v] : sizes) {
        if (v == 0 || !layout.enabled[static_cast<std::size_t>(f)]) continue;
        e.Value(f) = 0;
        FocusIn(e, f);
        e.Text(f) = ShowDecimal(v);
        FocusOut(e, f);
    }
}

void ApplyModelDefaults(FoldingEntries& e) {
    for (const DefaultsRow& r : kDefaults) {
        if (e.model != r.model) continue;
        if (r.t >= 0) {
            e.t = r.t;
            e.tText = r.tText;
        }
        ApplyValues(e, r.values);
        if (Carrier(e)) e.LAtFocus = e.WAtFocus = e.HAtFocus = 10000;
        if (e.model == "Kormat Klappmappe_01") {
            e.Par('A') = std::min(e.W / 4, FolderTongueRoom(e));
            e.Par('B') = e.Par('A') / 2 < 20 ? 15 : 20;
        }
        if (e.model == "Kormat Truhe_01") e.Par('C') = (e.H - e.W / 2) / 2;
        if (e.model == "Kormat St\xC3\xBClp_01") e.lockType = 2;
        if (Begins(e, "Kormat WineBottleNormalTop")) {
            FocusOut(e, FoldingField::L);
            if (e.model == "Kormat WineBottleNormalTop_02") e.Par('K') = 20;
        }
        return;
    }
}

double folding_rules::StartingParameter(std::string_view model, char name) {
    for (const DefaultsRow& r : kDefaults) {
        if (model != r.model) continue;
        FoldingEntries e;
        ApplyValues(e, r.values);
        return e.Par(name);
    }
    return 0;
}

void ModelTypeRefresh(FoldingEntries& e, bool keepValues) {
    if (!keepValues) {
        e.lockType = 0;
        ApplyModelDefaults(e);
    }
    for (FoldingField f : kShown) Show(e, f);
    RecalcInnerParams(e);
    if (!keepValues &&
        !Is(e, {"Kormat Foldbox_01", "Kormat Automaticbox_01", "Kormat Blisterbox_01",
                "Kormat Pillowbox_01", "Kormat Krempelbox_01", "Kormat 6-Eck-Schachtel_01",
                "Kormat 3-Eck-Schachtel_01"})) {
        FocusOut(e, FoldingField::T);
        FocusOut(e, FoldingField::H);
    }
    if (!keepValues) {
        if (e.model == "Kormat BusinessCard_01") FocusOut(e, FoldingField::F);
        if (Tray(e)) FocusOut(e, FoldingField::A);
    }
}

void RecalcInnerParams(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    if (e.model == "Box+Insert_01") {
        e.Par('B') = (e.W + e.Par('A')) / 2 + 1.5 * t;
        ShowParams(e, {'B'});
    } else if (e.model == "Box+Insert_02") {
        e.Par('B') = (e.W + e.Par('C')) / 2;
        ShowParams(e, {'B'});
    } else if (Is(e, {"Kormat Foldbox_01", "Kormat Automaticbox_01", "Kormat Blisterbox_01",
                      "Kormat Display_03"})) {
        double& D = e.Par('D');
        D = (e.W - 1 + e.Par('B')) / 2;
        if (e.L / 2 - 1 < D) D = Whole(e.L / 2 - 1);
        ShowParams(e, {'D'});
    }
}

void RecalcParamN(FoldingEntries& e) {
    double& N = e.Par('N');
    const double t = static_cast<double>(e.t);
    if (Is(e,
           {"PaperBag_01", "PaperBag_02", "PaperBag_03", "PaperBag_04", "Kormat Beutelschachtel_01",
            "Kormat Beutelschachtel_02", "Kormat Beutelschachtel_04", "Kormat Beutelschachtel_05",
            "Kormat WineBottleNormalTop_01", "Kormat WineBottleNormalTop_02",
            "Kormat WineBottleSpecialTop_01", "Kormat WineBottleSpecialTop_02",
            "Kormat Automaticbox_01"}) ||
        Begins(e, "Kormat Tragegriff_") || Begins(e, "Kormat Geschenkebox_")) {
        N = 20;
        if (e.W / 5 < N) N = Whole(e.W / 5);
    } else if (Carrier(e)) {
        N = 10 * t + 13;
        if (e.W / 4 < N) N = Whole(e.W / 4);
        if (N > 0 && e.W / 10 > N) N = Whole(e.W / 10);
    } else if (e.model == "Kormat Display_03") {
        N = 20;
        if (e.W / 5 < N) N = Whole(e.W / 5);
        const double m = std::min(e.L, e.W);
        if (m / 5 < N) N = Whole(m / 5);
    }
    ShowParams(e, {'N'});
}

void RecalcParamI(FoldingEntries& e) {
    double& I = e.Par('I');
    I = 8 * static_cast<double>(e.t);
    if (e.model == "Carrier_02") {
        if (e.W / 5 < I) I = Whole(e.W / 5);
        if (e.H / 5 < I) I = Whole(e.H / 5);
    }
    ShowParams(e, {'I'});
}

void RecalcCarrierParamA(FoldingEntries& e) {
    if (Carrier(e)) {
        double& A = e.Par('A');
        A = 15;
        if (e.W / 10 > A) A = Whole(e.W / 10);
        if (A > 20) A = 20;
        if (e.W / 2 < A) A = Whole(e.W / 2);
        if (A < 8) A = 8;
    }
    ShowParams(e, {'A'});
}

namespace {

bool Castrel(const FoldingEntries& e) {
    return Is(e, {"Castrel Videdov-Evevovazez_01", "Castrel Videdov-Evevovazez_02"});
}
double WallAngle(const FoldingEntries& e) {
    return static_cast<double>(static_cast<float>(e.Par('L') * kPi / 180.0));
}

}  // namespace

void RecalcTopFromBase(FoldingEntries& e) {
    if (Castrel(e)) {
        const double a = WallAngle(e), rise = e.H * std::tan(a);
        e.Par('C') = e.H * std::cos(a);
        e.Par('A') = e.L + 2 * rise;
        e.Par('B') = e.W + 2 * rise;
    }
    ShowParams(e, {'A', 'B', 'C'});
}

void RecalcBaseFromTop(FoldingEntries& e) {
    // A wall angle of 90 degrees has no base: the values stay.
    if (Castrel(e) && std::fabs(std::cos(WallAngle(e))) > 1e-6) {
        const double a = WallAngle(e);
        e.H = e.Par('C') / std::cos(a);
        const double rise = std::tan(a) * e.H;
        e.L = e.Par('A') - 2 * rise;
        e.W = e.Par('B') - 2 * rise;
    }
    Show(e, FoldingField::L);
    Show(e, FoldingField::W);
    Show(e, FoldingField::H);
}

void RecalcPillowboxParamC(FoldingEntries& e) {
    double& C = e.Par('C');
    C = 10;
    if (e.H > 80) C = 12.5;
    if (e.H > 100) C = 15;
    if (e.W <= 76 || e.H <= 19) C = 9.5;
    if (e.W <= 72 || e.H <= 18) C = 9;
    if (e.W <= 68 || e.H <= 17) C = 8.5;
    if (e.W <= 64 || e.H <= 16) C = 8;
    if (e.W <= 60 || e.H <= 15) C = 7.5;
}

}  // namespace models::catalogue
