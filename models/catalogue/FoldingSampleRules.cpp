#include "models/catalogue/FoldingSampleRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace models::catalogue {

namespace {

constexpr double kPi = 3.141592653589793;
const double kTan30 = std::tan(30.0 * kPi / 180.0);

double Whole(double x) {
    return std::trunc(x);
}

bool Is(const FoldingEntries& e, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (e.model == n) return true;
    return false;
}
bool Begins(const FoldingEntries& e, std::string_view prefix) {
    return std::string_view(e.model).substr(0, prefix.size()) == prefix;
}
bool Holds(const FoldingEntries& e, std::string_view text) {
    return e.model.find(text) != std::string::npos;
}

bool LidGroup(const FoldingEntries& e) {
    return Is(e, {"LaminatedBox_Bottom+Lid_01", "Fenwald MilledLaminatedBox_Bottom+Lid_01",
                  "Halvik LaminatedBox_Bottom+Lid_01", "TIRSO LaminatedBox_Bottom+Lid_01",
                  "TIRSO MilledLaminatedBox_Bottom+Lid_01"});
}
bool WrapperGroup(const FoldingEntries& e) {
    return Is(e, {"LaminatedBox_Bottom+Wrapper_01_Bottom", "LaminatedBox_Bottom+Wrapper_01_Wrapper",
                  "TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom",
                  "TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper",
                  "TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom",
                  "TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper"});
}
bool FoldGroup(const FoldingEntries& e) {
    return Begins(e, "Kormat Foldbox") || Begins(e, "Kormat Automaticbox") ||
           Begins(e, "Kormat Blisterbox");
}
bool DisplayGroup(const FoldingEntries& e) {
    return Is(e, {"Kormat Display_01", "Kormat Display_02", "Kormat Display_03"});
}
bool Tray(const FoldingEntries& e) {
    return Is(e, {"Bralin Tacka_01", "Bralin Tacka_02", "Bralin Tacka_03"});
}
bool Carrier(const FoldingEntries& e) {
    return Is(e, {"Carrier_01", "Carrier_02"});
}
const char* const kDrawer = "Fenwald LaminatedBox_Drawer+Pocket_01";

void Show(FoldingEntries& e, FoldingField f) {
    e.Text(f) = ShowDecimal(e.Value(f));
}
void ShowParams(FoldingEntries& e, std::initializer_list<char> names) {
    for (char c : names) Show(e, ParamFieldOf(c));
}

double DegTan(double deg) {
    return std::tan(deg * kPi / 180.0);
}
double DegAtan(double v) {
    return std::atan(v) * 180.0 / kPi;
}

// The shared sub-rules.
void CRule(FoldingEntries& e) {
    double& C = e.Par('C');
    C = 7;
    if (0.15 * e.L < C) C = 0.15 * e.L;
    if (C < 5) C = 5;
    if (C < e.L / 20) C = Whole(e.L / 10) / 2;
}

void BRule(FoldingEntries& e, double b0) {
    double& B = e.Par('B');
    B = b0;
    if ((b0 != 18 || Begins(e, "Kormat Blisterbox")) && e.H / 2 <= B) B = e.H / 2;
    if (e.W - 1 < B) B = e.W - 1;
    if (e.L / 2 < B) {
        B = e.L / 2;
        if (B < 14) B = 14;
    }
}

void CarrierBRule(FoldingEntries& e) {
    double& B = e.Par('B');
    const double x1 = kTan30 * e.W / 4, x2 = kTan30 * 1.5 * e.Par('E') / 2;
    const double s = e.L - 2 * (x1 + x2);
    if (s - 30 < B) B = std::ceil((s - 30) / 5) * 5;
    if (B < 50) B = 50;
    if (s < B) B = Whole(s / 5) * 5;
}

void TrayRule(FoldingEntries& e) {
    double& O = e.Par('O');
    O = DegTan(e.Par('A')) * e.H;
    e.Par('B') = 2 * O + e.L;
    e.Par('C') = 2 * O + e.W;
    e.Par('D') = std::sqrt(O * O + e.H * e.H);
    e.Par('E') = DegAtan(O / e.Par('D'));
    for (char c : {'B', 'C', 'D', 'E'}) e.PAtFocus[static_cast<std::size_t>(c - 'A')] = e.Par(c);
}

// The tray's walls from their slant D and angle E.
void TraySlant(FoldingEntries& e) {
    double& O = e.Par('O');
    O = DegTan(e.Par('E')) * e.Par('D');
    e.H = std::sqrt(e.Par('D') * e.Par('D') - O * O);
    e.Par('A') = DegAtan(O / e.H);
    e.Par('B') = 2 * O + e.L;
    e.Par('C') = 2 * O + e.W;
    e.HAtFocus = e.H;
    for (char c : {'B', 'C', 'D', 'E'}) e.PAtFocus[static_cast<std::size_t>(c - 'A')] = e.Par(c);
}

void LockLidA(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    if (e.L - 2 * t < 2 * e.Par('A')) e.Par('A') = e.L / 2 - t;
}
void LockLidB(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    if (e.W - 2 * t < 2 * e.Par('B')) e.Par('B') = e.W / 2 - t;
}

// C from the Dice's L, B and count C; a count of 0 leaves it (no division by zero).
void DiceC(FoldingEntries& e) {
    if (e.N[2] == 0) return;
    e.Par('C') = Whole((e.L - 2 * e.Par('B')) / e.N[2] * 0.4);
}

void DisplayI(FoldingEntries& e, bool halfHeight) {
    double& I = e.Par('I');
    I = 18;
    if (halfHeight && e.H / 2 < I) I = e.H / 2;
    if (e.W - 1 < I) I = e.W - 1;
    if (e.L / 2 < I) {
        I = e.L / 2;
        if (I < 14) I = 14;
    }
}

double FoldA(double W) {
    double A = 14;
    if (W <= 20) A = 13;
    if (W >= 50) A = 15;
    if (W >= 80) A = 16;
    return A;
}

void TruheFromHeight(FoldingEntries& e) {
    e.Par('C') = 2 * Whole((e.H - e.W / 2) / 3);
    double& B = e.Par('B');
    B = 25;
    if (e.Par('C') < 26) B = 20;
    if (e.Par('C') < 20) B = 15;
}
void Truhe02B(FoldingEntries& e) {
    double& B = e.Par('B');
    B = 30;
    if (e.L < 60) B = 25;
    if (e.L < 50) B = 20;
}

void BeutelC(FoldingEntries& e) {
    double& C = e.Par('C');
    C = 20;
    if (e.Par('B') <= 35) C = 15;
    if (e.Par('B') > 70) C = 25;
}

void BusinessCardFromF(FoldingEntries& e) {
    const double half = (e.Par('A') - e.L) / 2;
    e.Par('G') = half + e.Par('F');
    e.Par('H') = half - e.Par('F');
}

// The rules of each field, run when its value moved.
void LengthRules(FoldingEntries& e) {
    double& A = e.Par('A');
    double& B = e.Par('B');
    double& C = e.Par('C');
    const double L = e.L;
    if (e.model == "Box+Insert_01") C = L - 20;
    if (Begins(e, "Dice_01")) {
        B = Whole(L / 5);
        e.Par('E') = Whole(L / 10);
        DiceC(e);
    }
    if (Is(e, {"Kormat Tragegriff_01", "Kormat Tragegriff_02"})) B = Whole(L / 2);
    if (Carrier(e)) {
        B = 100;
        CarrierBRule(e);
        e.Par('E') = L <= 100 ? 30 : 40;
    }
    if (Is(e, {"LockLid_01", "LockLid_02", "LockLid_04"})) {
        A = 30;
        LockLidA(e);
    }
    if (e.model == "LockLid_03") {
        A = 40;
        LockLidA(e);
    }
    if (e.model == "LockLid_05") {
        e.N[1] = L > 100 ? 2 : 1;
        C = Whole(L / e.N[1] * 0.4);
    }
    if (Begins(e, "Kormat Geschenkebox")) {
        B = Whole(0.9 * L);
        C = e.W * B / L;
    }
    if (Begins(e, "Kormat WineBottleNormalTop")) {
        double F = 6;
        if (L > 60) F = 7;
        if (L > 90) F = 8;
        if (L > 110) F = 10;
        if (L > 140) F = 12;
        e.Par('F') = F;
    }
    if (Begins(e, "Kormat Beutelschachtel")) {
        B = 50;
        if (L <= 100) B = 40;
        if (L <= 80) B = 30;
        if (L > 200) B = 60;
        BeutelC(e);
    }
    if (Begins(e, "Kormat Truhe_01") || Begins(e, "Kormat Truhe_02")) A = Whole(L / 10);
    if (FoldGroup(e)) {
        CRule(e);
        BRule(e, 18);
        RecalcInnerParams(e);
    }
    const bool moved = std::fabs(L - e.LAtFocus) > 0.2;
    if (e.model == "Kormat 6-Eck-Schachtel_01" && moved) {
        e.W = std::sqrt(3.0) * L;
        CRule(e);
        BRule(e, 18.5);
    }
    if (e.model == "Kormat 3-Eck-Schachtel_01" && moved) {
        CRule(e);
        B = 18;
        if (e.H / 2 <= B) B = e.H / 2;
        if (L / 2 < B) B = L / 2;
        if (B < L / 4) B = L / 4;
        if (B < 10) B = 10;
    }
    if (e.model == "Kormat BusinessCard_01") {
        A = Whole(1.3334 * L);
        B = Whole(2 * L);
        BusinessCardFromF(e);
    }
    if (DisplayGroup(e)) {
        CRule(e);
        DisplayI(e, false);
        e.Par('E') = Whole(0.8 * L);
        e.Par('F') = std::min(e.Par('E') / 2, Whole(e.H - 20));
        e.Par('G') = Whole(0.8 * L);
        e.Par('H') = std::min(e.Par('G') / 2, Whole(e.W / 2 - 10));
        RecalcInnerParams(e);
    }
    if (Begins(e, "PaperBag_0") && e.model.size() == 11 && e.model[10] >= '1' &&
        e.model[10] <= '4' && moved)
        e.Par('D') = std::min(L / 2, 100.0);
    if (Tray(e)) {
        B = 2 * e.Par('O') + L;
        e.PAtFocus[1] = B;
    }
}

void WidthRules(FoldingEntries& e) {
    double& A = e.Par('A');
    double& B = e.Par('B');
    double& C = e.Par('C');
    double& D = e.Par('D');
    const double W = e.W;
    const double t = static_cast<double>(e.t);
    if (e.model == "Box+Insert_01") {
        D = W - 20;
        RecalcInnerParams(e);
    }
    if (e.model == "Box+Insert_02") {
        if (W - 10 < D) D = Whole(W - 10);
        RecalcInnerParams(e);
    }
    if (Begins(e, "Kormat Klappmappe_01")) {
        A = Whole(W / 4);
        B = A / 2 < 20 ? 15 : 20;
    }
    if (Carrier(e)) {
        B = 100;
        CarrierBRule(e);
    }
    if (Is(e, {"Kormat Tragegriff_01", "Kormat Tragegriff_02", "Kormat Geschenkebox_01",
               "Kormat Geschenkebox_02", "Kormat Schleifenbox_01", "Kormat Schleifenbox_02",
               "PaperBag_01", "PaperBag_02", "PaperBag_03", "PaperBag_04", "Carrier_01",
               "Carrier_02"})) {
        if (Begins(e, "Kormat Geschenkebox")) C = W * B / e.L;
        if (Is(e, {"Kormat Tragegriff_01", "Kormat Tragegriff_02"})) C = 20;
        RecalcParamN(e);
    }
    if (Begins(e, "Kormat Hamburger_01") && W / 2 < A) A = Whole(W / 3);
    if (Is(e,
           {"Kormat Beutelschachtel_01", "Kormat Beutelschachtel_02", "Kormat Beutelschachtel_04",
            "Kormat Beutelschachtel_05", "Kormat WineBottleNormalTop_01",
            "Kormat WineBottleNormalTop_02", "Kormat WineBottleSpecialTop_01",
            "Kormat WineBottleSpecialTop_02", "Kormat Automaticbox_01"}))
        RecalcParamN(e);
    if (Is(e, {"Kormat Beutelschachtel_03", "Kormat Beutelschachtel_06"})) e.Par('N') = 10 * t + 13;
    if (Begins(e, "Kormat Truhe_01")) TruheFromHeight(e);
    if (Holds(e, "Kormat Truhe_02")) Truhe02B(e);
    if (FoldGroup(e)) {
        A = FoldA(W);
        BRule(e, 18);
        RecalcInnerParams(e);
    }
    if (Begins(e, "Kormat Pillowbox")) RecalcPillowboxParamC(e);
    if (Begins(e, "Kormat Krempelbox")) {
        A = W / 2.5;
        e.N[0] = 1;
        if (W >= 150) {
            A = Whole(W / 5);
            e.N[0] = 2;
        }
        if (W >= 250) {
            A = Whole(W / 7.5);
            e.N[0] = 3;
        }
    }
    if (e.model == "Kormat 6-Eck-Schachtel_01" && std::fabs(W - e.WAtFocus) > 0.2) {
        e.L = W / std::sqrt(3.0);
        CRule(e);
        BRule(e, 18.5);
    }
    if (DisplayGroup(e)) {
        A = FoldA(W);
        B = e.H;
        if (B < 18) B = 18;
        if (B > e.H) B = e.H;
        if (B > W - 1) B = W - 1;
        if (B < 14) B = 14;
        e.Par('H') = std::min(Whole(W / 2 - 10), e.Par('G') / 2);
        DisplayI(e, true);
        RecalcInnerParams(e);
        RecalcParamN(e);
    }
    if (e.model == kDrawer && C > W) C = W;
    if (Tray(e)) {
        C = 2 * e.Par('O') + W;
        e.PAtFocus[2] = C;
    }
    if (Is(e, {"LockLid_02", "LockLid_03", "LockLid_04"})) {
        B = 20;
        LockLidB(e);
    }
}

void HeightRules(FoldingEntries& e) {
    double& A = e.Par('A');
    double& B = e.Par('B');
    double& C = e.Par('C');
    const double t = static_cast<double>(e.t);
    if (e.model == "Box+Insert_01") e.Par('E') = Whole(e.H - 20);
    if (e.model == "Box+Insert_02") {
        if (e.H - 2 < e.Par('E')) e.Par('E') = Whole(e.H - 2);
        e.Par('F') = std::min(e.Par('F'), e.Par('E') - 2);
    }
    if (Begins(e, "Luvenor24 Dno+Wieko Szkielet+Oklejka_01")) {
        e.H = std::max(e.H, 20.0);
        A = e.H;
    }
    if (Begins(e, "Luvenor24 PremiumBox_01")) {
        e.H = std::max(e.H, 20.0);
        A = e.H + 4;
    }
    if (Begins(e, "Luvenor24 PremiumBox_02")) {
        e.H = std::max(e.H, 20.0);
        A = e.H + 4 + t;
    }
    if (Begins(e, "Kormat WineBottleSpecialTop")) C = Whole(0.56 * e.H);
    if (Begins(e, "Kormat Beutelschachtel")) {
        e.Par('D') = Whole(e.H / 5);
        e.Par('F') = Whole(e.H / 2);
    }
    if (Begins(e, "Kormat St\xC3\xBClp_01")) {
        A = e.H / 2;
        Show(e, FoldingField::A);
        FocusOut(e, FoldingField::A);
    }
    if (Begins(e, "Kormat Truhe_01")) TruheFromHeight(e);
    if (Begins(e, "Kormat Truhe_02")) Truhe02B(e);
    if (FoldGroup(e)) {
        BRule(e, 18);
        RecalcInnerParams(e);
    }
    if (Begins(e, "Kormat Pillowbox")) RecalcPillowboxParamC(e);
    if (Begins(e, "Kormat 6-Eck-Schachtel_01")) BRule(e, 18.5);
    if (Begins(e, "Kormat 3-Eck-Schachtel_01")) {
        B = 18;
        if (e.H / 2 <= B) B = e.H / 2;
        if (e.L / 2 < B) B = e.L / 2;
        if (B < e.L / 4) B = e.L / 4;
        if (B < 10) B = 10;
    }
    if (DisplayGroup(e)) {
        B = e.H;
        DisplayI(e, true);
        e.Par('F') = std::min(Whole(e.H - 20), e.Par('E') / 2);
        e.Par('H') = std::min(Whole(e.W / 2 - 10), e.Par('G') / 2);
        RecalcInnerParams(e);
    }
    if (LidGroup(e)) {
        A = e.H;
        B = std::min(15.0, e.H);
        C = std::min(15.0, A);
    }
    if (WrapperGroup(e)) {
        B = std::min(15.0, e.H);
        C = std::min(15.0, e.H - 10);
    }
    if (e.model == kDrawer && B > e.H) B = e.H;
    if (Tray(e)) TrayRule(e);
}

void ThicknessRules(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    if (Begins(e, "Dice_01")) e.Par('D') = std::max(10 * t + 8, 13.0);
    if (LidGroup(e)) {
        e.Par('M') = t + 1;
        e.Par('N') = e.Par('M');
    }
    if (WrapperGroup(e)) e.Par('M') = 2 * t;
    if (e.model == kDrawer) {
        e.Par('M') = 1.5 * t;
        e.Par('N') = t + 1;
    }
    if (Begins(e, "Luvenor24 PremiumBox_01")) e.t = 2.0f;
    if (Begins(e, "Kormat Tragegriff_") || Begins(e, "Kormat Geschenkebox_") ||
        Begins(e, "Kormat Schleifenbox_") ||
        Is(e,
           {"Kormat Beutelschachtel_01", "Kormat Beutelschachtel_02", "Kormat Beutelschachtel_04",
            "Kormat Beutelschachtel_05", "Kormat WineBottleNormalTop_01",
            "Kormat WineBottleNormalTop_02", "Kormat WineBottleSpecialTop_01",
            "Kormat WineBottleSpecialTop_02", "Kormat Automaticbox_01", "Kormat Display_02",
            "Kormat Display_03", "Carrier_01", "Carrier_02"}))
        RecalcParamN(e);
    RecalcCarrierParamA(e);
    RecalcParamI(e);
    if (Is(e, {"Kormat Beutelschachtel_03", "Kormat Beutelschachtel_06"}))
        e.Par('N') = 10 * static_cast<double>(e.t) + 13;
    RecalcInnerParams(e);
}

void ParamARules(FoldingEntries& e) {
    double& A = e.Par('A');
    const double t = static_cast<double>(e.t);
    if (Begins(e, "Luvenor24 Dno+Wieko Szkielet+Oklejka_01")) A = std::max(std::min(A, e.H), 15.0);
    if (Begins(e, "Luvenor24 PremiumBox_01")) A = std::max(std::min(A, e.H + 4), 20.0);
    if (Begins(e, "Luvenor24 PremiumBox_02")) A = std::max(std::min(A, e.H + 4 + t), 20.0);
    if (Begins(e, "Kormat St\xC3\xBClp_01")) {
        A = std::min(std::max(A, 20.0), e.H);
        e.Par('C') = std::min(25.0, A);
    }
    if (e.model == "Kormat BusinessCard_01") BusinessCardFromF(e);
    if (LidGroup(e)) e.Par('C') = std::min(15.0, A);
    if (Is(e, {"LockLid_01", "LockLid_02", "LockLid_03", "LockLid_04", "LockLid_05"})) LockLidA(e);
    if (Tray(e)) {
        A = std::min(A, e.model == "Bralin Tacka_01" ? 45.0 : 35.0);
        TrayRule(e);
    }
}

void ParamBRules(FoldingEntries& e) {
    double& B = e.Par('B');
    if (Begins(e, "Dice_01")) DiceC(e);
    if (Begins(e, "Kormat Geschenkebox")) e.Par('C') = e.W * B / e.L;
    if (Begins(e, "Kormat Beutelschachtel")) BeutelC(e);
    if (FoldGroup(e)) {
        if (e.H / 2 <= B) B = e.H / 2;
        B = std::min(B, e.W - 1);
        RecalcInnerParams(e);
    }
    if (e.model == "Kormat 6-Eck-Schachtel_01") {
        if (e.H / 2 <= B) B = e.H / 2;
        B = std::min(B, e.W - 1);
    }
    if (e.model == "Kormat 3-Eck-Schachtel_01" && e.H / 2 <= B) B = e.H / 2;
    if (DisplayGroup(e)) {
        B = std::min(B, e.H);
        RecalcInnerParams(e);
    }
    if (Carrier(e)) CarrierBRule(e);
    if (Tray(e)) {
        e.L = B - 2 * e.Par('O');
        e.LAtFocus = e.L;
    }
    if (Is(e, {"LockLid_02", "LockLid_03", "LockLid_04"})) LockLidB(e);
    if (e.model == "LockLid_05") {
        const float limit = static_cast<float>(e.H - 2 * static_cast<double>(e.t));
        if (static_cast<float>(B) > limit) B = static_cast<double>(limit);
    }
}

void ParamCRules(FoldingEntries& e) {
    double& C = e.Par('C');
    if (e.model == "Box+Insert_01") C = std::min(C, e.L - 10);
    if (Begins(e, "Kormat St\xC3\xBClp_01")) C = std::min(C, e.Par('A'));
    if (Begins(e, "Kormat Truhe_01")) {
        if (C < 50) e.Par('B') = 25;
        if (C < 26) e.Par('B') = 20;
        if (C < 20) e.Par('B') = 15;
    }
    if (Tray(e)) {
        e.W = C - 2 * e.Par('O');
        e.WAtFocus = e.W;
    }
    RecalcBaseFromTop(e);
    if (Is(e, {"Box+Insert_01", "Box+Insert_02"})) RecalcInnerParams(e);
}

void ParamDRules(FoldingEntries& e) {
    double& D = e.Par('D');
    if (e.model == "Box+Insert_01") D = std::min(D, e.W - 10);
    if (e.model == "Box+Insert_02" && e.W - 10 < D) D = Whole(e.W - 10);
    if (Tray(e)) TraySlant(e);
}

void ParamERules(FoldingEntries& e) {
    double& E = e.Par('E');
    if (Is(e, {"Box+Insert_01", "Box+Insert_02"}) && e.H - 2 < E) E = Whole(e.H - 2);
    if (e.model == "Box+Insert_02") e.Par('F') = std::min(e.Par('F'), E - 2);
    if (Tray(e)) {
        E = std::min(E, e.model == "Bralin Tacka_01" ? 35.0 : 30.0);
        TraySlant(e);
    }
    if (DisplayGroup(e)) {
        E = std::min(E, e.L - 10);
        e.Par('F') = std::min({e.Par('F'), E / 2, e.H - 10});
    }
}

void ParamFRules(FoldingEntries& e) {
    if (e.model == "Box+Insert_02") e.Par('F') = std::min(e.Par('F'), e.Par('E') - 2);
    if (e.model == "Kormat BusinessCard_01") BusinessCardFromF(e);
    if (DisplayGroup(e)) e.Par('F') = std::min(e.Par('F'), e.H - 10);
}

void ParamGRules(FoldingEntries& e) {
    const double half = (e.Par('A') - e.L) / 2;
    if (e.model == "Kormat BusinessCard_01") {
        e.Par('F') = e.Par('G') - half;
        e.Par('H') = half - e.Par('F');
    }
    if (DisplayGroup(e)) {
        e.Par('G') = std::min(e.Par('G'), e.L - 10);
        e.Par('H') = std::min({e.Par('H'), Whole(e.W / 2 - 10), e.Par('G') / 2});
    }
}

void ParamHRules(FoldingEntries& e) {
    const double half = (e.Par('A') - e.L) / 2;
    if (e.model == "Kormat BusinessCard_01") {
        e.Par('F') = half - e.Par('H');
        e.Par('G') = half + e.Par('F');
    }
    if (DisplayGroup(e)) e.Par('H') = std::min(e.Par('H'), Whole(e.W / 2 - 5));
}

// The value a field had at focus; the parameters J to O have none and always count as moved.
bool Moved(const FoldingEntries& e, FoldingField f) {
    switch (f) {
        case FoldingField::L:
            return e.L != e.LAtFocus;
        case FoldingField::W:
            return e.W != e.WAtFocus;
        case FoldingField::H:
            return e.H != e.HAtFocus;
        case FoldingField::T:
            return e.t != e.tAtFocus;
        case FoldingField::CountB:
            return e.N[1] != e.countBAtFocus;
        case FoldingField::CountC:
            return e.N[2] != e.countCAtFocus;
        default:
            break;
    }
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    if (i >= 0 && i < 9)
        return e.P[static_cast<std::size_t>(i)] != e.PAtFocus[static_cast<std::size_t>(i)];
    return true;
}

constexpr FoldingField kShown[] = {
    FoldingField::L,  FoldingField::W, FoldingField::H, FoldingField::A, FoldingField::B,
    FoldingField::C,  FoldingField::D, FoldingField::E, FoldingField::F, FoldingField::G,
    FoldingField::PH, FoldingField::I, FoldingField::J, FoldingField::K, FoldingField::PL,
    FoldingField::M,  FoldingField::N, FoldingField::O};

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
    {"Druvell Ostrun_Varora_01", 0.5f, "0,50", ""},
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

FoldingField ParamFieldOf(char name) {
    return static_cast<FoldingField>(static_cast<int>(FoldingField::A) + (name - 'A'));
}

double& FoldingEntries::Value(FoldingField f) {
    switch (f) {
        case FoldingField::L:
            return L;
        case FoldingField::W:
            return W;
        case FoldingField::H:
            return H;
        default:
            break;
    }
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    return P[static_cast<std::size_t>(std::clamp(i, 0, 14))];
}

std::string& FoldingEntries::Text(FoldingField f) {
    switch (f) {
        case FoldingField::L:
            return LText;
        case FoldingField::W:
            return WText;
        case FoldingField::H:
            return HText;
        case FoldingField::T:
            return tText;
        default:
            break;
    }
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    return PText[static_cast<std::size_t>(std::clamp(i, 0, 14))];
}

const std::vector<std::string>& FoldingSampleNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const DefaultsRow& r : kDefaults) n.emplace_back(r.model);
        return n;
    }();
    return names;
}

double ParseDecimal(std::string_view text) {
    double value = 0;
    int afterSeparator = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (afterSeparator >= 0) ++afterSeparator;
        } else if (c == '.' || c == ',') {
            afterSeparator = 0;
        }
    }
    if (afterSeparator > 0) value /= std::pow(10.0, afterSeparator);
    return value;
}

std::string ShowDecimal(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s(buffer);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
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
            e.Par('A') = e.W / 4;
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

void ModelTypeRefresh(FoldingEntries& e, bool keepValues) {
    if (!keepValues) {
        e.lockType = 0;
        ApplyModelDefaults(e);
    }
    for (FoldingField f : kShown)
        if (f != FoldingField::PH) Show(e, f);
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

void FocusIn(FoldingEntries& e, FoldingField f) {
    switch (f) {
        case FoldingField::L:
            e.LAtFocus = e.L;
            return;
        case FoldingField::W:
            e.WAtFocus = e.W;
            return;
        case FoldingField::H:
            e.HAtFocus = e.H;
            return;
        case FoldingField::T:
            e.tAtFocus = e.t;
            return;
        case FoldingField::CountB:
            e.countBAtFocus = e.N[1];
            return;
        case FoldingField::CountC:
            e.countCAtFocus = e.N[2];
            return;
        default:
            break;
    }
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    if (i >= 0 && i < 9) e.PAtFocus[static_cast<std::size_t>(i)] = e.P[static_cast<std::size_t>(i)];
}

void FocusOut(FoldingEntries& e, FoldingField f) {
    if (f == FoldingField::CountB || f == FoldingField::CountC) {
        if (!Moved(e, f)) return;
        if (f == FoldingField::CountB && e.model == "LockLid_05" && e.N[1] > 0) {
            e.Par('C') = Whole(e.L / e.N[1] * 0.4);
            ShowParams(e, {'C'});
        }
        if (f == FoldingField::CountC && Begins(e, "Dice_01")) {
            DiceC(e);
            ShowParams(e, {'C'});
        }
        return;
    }
    // What the rules change is shown again; so is the field itself.
    const FoldingEntries before = e;
    if (f == FoldingField::T)
        e.t = static_cast<float>(ParseDecimal(e.tText));
    else
        e.Value(f) = ParseDecimal(e.Text(f));
    const bool moved = Moved(e, f);
    switch (f) {
        case FoldingField::L:
            if (moved) LengthRules(e);
            break;
        case FoldingField::W:
            if (moved) WidthRules(e);
            break;
        case FoldingField::H:
            if (moved) HeightRules(e);
            break;
        case FoldingField::T:
            if (moved) ThicknessRules(e);
            break;
        case FoldingField::A:
            if (moved) ParamARules(e);
            break;
        case FoldingField::B:
            if (moved) ParamBRules(e);
            break;
        case FoldingField::C:
            if (moved) ParamCRules(e);
            break;
        case FoldingField::D:
            if (moved) ParamDRules(e);
            break;
        case FoldingField::E:
            if (moved) ParamERules(e);
            break;
        case FoldingField::F:
            if (moved) ParamFRules(e);
            break;
        case FoldingField::G:
            if (moved) ParamGRules(e);
            break;
        case FoldingField::PH:
            if (moved) ParamHRules(e);
            break;
        case FoldingField::I:
            if (moved && e.model == "Kormat Display_01") {
                e.Par('I') = std::min({e.Par('I'), e.H / 2, e.W - 1});
                RecalcInnerParams(e);
            }
            break;
        default:
            break;
    }
    if (f == FoldingField::T)
        e.tText = ShowDecimal(static_cast<double>(e.t));
    else
        Show(e, f);
    for (FoldingField g : kShown)
        if (e.Value(g) != const_cast<FoldingEntries&>(before).Value(g)) Show(e, g);
    // The follow-ups.
    switch (f) {
        case FoldingField::L:
            if (moved) RecalcTopFromBase(e);
            RecalcCarrierParamA(e);
            break;
        case FoldingField::W:
            if (moved) RecalcTopFromBase(e);
            RecalcCarrierParamA(e);
            RecalcParamI(e);
            break;
        case FoldingField::H:
            if (moved) RecalcTopFromBase(e);
            RecalcParamI(e);
            break;
        case FoldingField::A:
            if (moved) {
                RecalcInnerParams(e);
                RecalcBaseFromTop(e);
            }
            break;
        case FoldingField::B:
            if (moved) RecalcBaseFromTop(e);
            break;
        case FoldingField::PL:
            RecalcTopFromBase(e);
            break;
        default:
            break;
    }
}

std::vector<FoldingMessage> CheckFolding(const FoldingEntries& e) {
    using M = FoldingMessage;
    std::vector<M> out;
    const double L = e.L, W = e.W, H = e.H, A = e.Par('A'), B = e.Par('B');
    const auto& n = e.N;
    if (e.model.empty()) out.push_back(M::NoModelType);
    if (Is(e, {"Kormat Tragegriff_01", "Kormat Tragegriff_02", "Carrier_01", "Carrier_02"}) &&
        L < W)
        out.push_back(M::LengthBelowWidth);
    if (Carrier(e) && (L < 80 || W < 30 || H < 20)) out.push_back(M::TooSmallSize);
    if (e.model == "Box+Insert_02" && (e.Par('D') >= L || e.Par('D') >= W))
        out.push_back(M::HoleTooLarge);
    if (e.model == "Inlay_01" && (n[0] * A >= L || n[1] * B >= W)) out.push_back(M::HoleTooLarge);
    if (e.model == "Inlay_02" && (n[0] * A >= L || n[1] * A >= W)) out.push_back(M::HoleTooLarge);
    if (e.model == "Druvell Ostrun_Varora_01") {
        if (A <= L || A <= W) out.push_back(M::DiameterTooSmall);
        if (std::sqrt(W * W + L * L) <= A) out.push_back(M::DiameterTooLarge);
        if (B < 4) out.push_back(M::GlueFlapTooNarrow);
        if (B >= H) out.push_back(M::GlueFlapTooHigh);
    }
    if (Holds(e, "Kormat WineBottleSpecialTop") && H - 70 <= e.Par('C'))
        out.push_back(M::StraightPartTooHigh);
    if ((Holds(e, "Kormat Truhe_01") || Holds(e, "Kormat Truhe_02")) && W / 2 > H - 30)
        out.push_back(M::HeightBelowWidth);
    if (Holds(e, "Kormat Pillowbox") && W / 2 < H) out.push_back(M::PillowboxMaxHeight);
    return out;
}

std::vector<std::string> FoldingWarnings(const FoldingEntries& e) {
    std::vector<std::string> out;
    if (e.model != "Kormat BusinessCard_01") return out;
    if (e.L + 23 > e.Par('A'))
        out.push_back("Pocket (length) should to be smaller by 23mm than back wall (A)");
    if (e.Par('G') < 11.5 || e.Par('H') < 11.5)
        out.push_back(
            "Distance between pocket and edge of back wall (G and H) should to be bigger or "
            "equal 11.5mm");
    return out;
}

namespace {

struct LayoutRow {
    const char* model;
    const char* sizes;   // of "LWH"
    const char* params;  // of "A" to "O"
    const char* counts;  // of "A" to "D"
    bool lock;
    int flat[3];  // for lock types 0, 1, 2 (one number: all three)
    int folded[3];
};

const LayoutRow kLayout[] = {
    {"Box+Insert_01", "LWH", "ABCDE", "", false, {623}, {622}},
    {"Box+Insert_02", "LWH", "ABCDEF", "", false, {620}, {621}},
    {"Dice_01", "L", "BDE", "", true, {512, 514, 512}, {513}},
    {"Inlay_01", "LWH", "AB", "AB", false, {604}, {605}},
    {"Inlay_02", "LWH", "A", "AB", false, {606}, {603}},
    {"LaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {842}, {841}},
    {"LaminatedBox_Bottom+Wrapper_01_Bottom", "LWH", "BCM", "A", false, {1013}, {1012}},
    {"LaminatedBox_Bottom+Wrapper_01_Wrapper", "LWH", "BCM", "A", false, {1011}, {1012}},
    {"LockLid_01", "LWH", "A", "", false, {1073}, {1072}},
    {"LockLid_02", "LWH", "AB", "", false, {1190}, {1189}},
    {"LockLid_03", "LW", "AB", "", false, {1192}, {1191}},
    {"LockLid_04", "LWH", "AB", "", false, {1193}, {1194}},
    {"LockLid_05", "LWH", "ABC", "B", false, {1200}, {1199}},
    {"Fenwald LaminatedBox_Drawer+Pocket_01", "LWH", "BCMN", "", false, {921}, {920}},
    {"Fenwald MilledLaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {919}, {841}},
    {"Halvik LaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {930}, {841}},
    {"TIRSO LaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {842}, {841}},
    {"TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", "LWH", "BCM", "A", false, {1013}, {1012}},
    {"TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper", "LWH", "BCM", "A", false, {1011}, {1012}},
    {"TIRSO MilledLaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {1014}, {841}},
    {"TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", "LWH", "BCM", "A", false, {1016}, {1012}},
    {"TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper",
     "LWH",
     "BCM",
     "A",
     false,
     {1015},
     {1012}},
    {"PaperBag_01", "LWH", "ABCDN", "", false, {819}, {820}},
    {"PaperBag_02", "LWH", "ABCDN", "", false, {818}, {820}},
    {"PaperBag_03", "LWH", "ABCDN", "", false, {976}, {820}},
    {"PaperBag_04", "LWH", "ABCDN", "", false, {1071}, {820}},
    {"Druvell Ostrun_Varora_01", "LWH", "AB", "", false, {500}, {499}},
    {"Luvenor24 Dno+Wieko Szkielet+Oklejka_01", "LWH", "A", "", false, {524}, {523}},
    {"Luvenor24 PremiumBox_01", "LWH", "A", "", false, {768}, {769}},
    {"Luvenor24 PremiumBox_02", "LWH", "A", "", false, {969}, {968}},
    {"Kormat Klappmappe_01", "LWH", "AB", "", false, {564}, {565}},
    {"Kormat St\xC3\xBClp_01", "LWH", "AB", "", true, {567, 567, 569}, {566, 566, 568}},
    {"Kormat Slipcase_01", "LWH", "AB", "", false, {573}, {572}},
    {"Kormat WineBottleNormalTop_01", "LWH", "ABCDE", "", false, {587}, {586}},
    {"Kormat WineBottleNormalTop_02", "LWH", "ABCDEK", "", false, {594}, {586}},
    {"Kormat WineBottleSpecialTop_01", "LWH", "ABC", "", false, {575}, {574}},
    {"Kormat WineBottleSpecialTop_02", "LWH", "ABCK", "", false, {593}, {574}},
    {"Kormat Tragegriff_01", "LWH", "ABCN", "", false, {577}, {576}},
    {"Kormat Tragegriff_02", "LWH", "ABCKN", "", false, {592}, {576}},
    {"Kormat Foldbox_01", "LWH", "ABCD", "", false, {719}, {718}},
    {"Kormat Automaticbox_01", "LWH", "ABCDKN", "", false, {721}, {720}},
    {"Kormat Blisterbox_01", "LWH", "ABCDE", "", false, {723}, {722}},
    {"Kormat Pillowbox_01", "LWH", "AC", "", false, {725}, {724}},
    {"Kormat Krempelbox_01", "LWH", "AB", "A", false, {727}, {726}},
    {"Kormat Geschenkebox_01", "LWH", "ABN", "", false, {579}, {578}},
    {"Kormat Geschenkebox_02", "LWH", "ABKN", "", false, {595}, {578}},
    {"Kormat Hamburger_01", "LWH", "", "", true, {589, 591, 589}, {590, 588, 590}},
    {"Kormat Beutelschachtel_01", "LWH", "ABCDEFN", "", false, {617}, {618}},
    {"Kormat Beutelschachtel_02", "LWH", "ABCDEFKN", "", false, {616}, {618}},
    {"Kormat Beutelschachtel_03", "LWH", "ABCDEFN", "", false, {619}, {618}},
    {"Kormat Beutelschachtel_04", "LWH", "ABCDEFN", "", false, {640}, {618}},
    {"Kormat Beutelschachtel_05", "LWH", "ABCDEFKN", "", false, {641}, {618}},
    {"Kormat Beutelschachtel_06", "LWH", "ABCDEFN", "", false, {639}, {618}},
    {"Kormat Truhe_01", "LWH", "ABC", "", false, {680}, {679}},
    {"Kormat Truhe_02", "LWH", "AB", "", false, {684}, {683}},
    {"Kormat 6-Eck-Schachtel_01", "LH", "ABC", "", true, {771, 773, 771}, {772, 770, 772}},
    {"Kormat 3-Eck-Schachtel_01", "LH", "ABC", "", false, {780}, {779}},
    {"Kormat BusinessCard_01", "LWH", "ABEFGH", "", false, {1088}, {1087}},
    {"Kormat Display_03", "LWH", "ABCDEFGHKN", "", false, {1089}, {1090}},
    {"Pastrel Dno+Wieko Szkielet+Oklejka_01", "LWH", "A", "", false, {524}, {523}},
    {"Zelvar ZL-003", "LWH", "", "", false, {218}, {289}},
    {"Wendal No00898", "LWH", "", "", false, {831}, {830}},
    {"Wendal No01281", "LWH", "A", "", false, {829}, {828}},
    {"Carrier_01", "LWH", "ABEIN", "", false, {963}, {962}},
    {"Carrier_02", "LWH", "ABEIJKN", "", false, {970}, {962}},
    {"Bralin Tacka_01", "LWH", "ABCDE", "", false, {1025}, {1026}},
    {"Bralin Tacka_02", "LWH", "ABCDE", "", false, {1024}, {1023}},
    {"Bralin Tacka_03", "LWH", "ABCDE", "", false, {1022}, {1021}},
    {"Castrel Videdov-Evevovazez_01", "LWH", "ABCL", "", false, {1168}, {1167}},
    {"Castrel Videdov-Evevovazez_02", "LWH", "ABCFL", "", false, {1170}, {1169}},
    {"Solid_Cylinder", "LWH", "A", "A", false, {871}, {871}},
    {"Solid_Cone", "LH", "A", "A", false, {868}, {868}},
    {"Solid_TruncatedCone", "LWH", "A", "A", false, {869}, {869}},
    {"Solid_Surface", "", "", "", false, {870}, {870}},
};
static_assert(sizeof(kLayout) / sizeof(kLayout[0]) == 74);

}  // namespace

FoldingLayout FoldingLayoutOf(std::string_view model, int lockType, int view) {
    FoldingLayout out;
    for (const LayoutRow& r : kLayout) {
        if (model != r.model) continue;
        out.known = true;
        for (const char* c = r.sizes; *c; ++c)
            out.enabled[static_cast<std::size_t>(*c == 'L' ? 0 : *c == 'W' ? 1 : 2)] = true;
        for (const char* c = r.params; *c; ++c)
            out.enabled[static_cast<std::size_t>(3 + (*c - 'A'))] = true;
        for (const char* c = r.counts; *c; ++c)
            out.enabled[static_cast<std::size_t>(18 + (*c - 'A'))] = true;
        out.enabled[kLockTypeControl] = r.lock;
        const int k = lockType >= 0 && lockType <= 2 ? lockType : 0;
        const int* pictures = view == 1 ? r.folded : r.flat;
        out.picture = pictures[1] != 0 ? pictures[k] : pictures[0];
        if (view != 0 && view != 1) out.picture = 0;
        break;
    }
    if (!out.known) return out;
    // The lock type's own enabling.
    const std::size_t C = 3 + 2, countC = 18 + 2, A = 3;
    if (model == "Dice_01") out.enabled[C] = out.enabled[countC] = lockType == 1;
    if (model == "Kormat St\xC3\xBClp_01") out.enabled[C] = lockType == 2;
    if (model == "Kormat Hamburger_01") out.enabled[A] = lockType == 1;
    if (model == "Dice_01" || model == "Kormat Hamburger_01" ||
        model == "Kormat 6-Eck-Schachtel_01")
        out.lockItem2 = 0;
    if (model == "Kormat St\xC3\xBClp_01") out.lockItem1 = 0;
    return out;
}

}  // namespace models::catalogue
