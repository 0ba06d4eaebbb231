// The rules that run when a field of the folding-carton sample dialog gets or loses the focus.
#include "models/catalogue/FoldingSampleRules.h"

#include <algorithm>
#include <cmath>

#include "models/catalogue/FoldingSampleRulesShared.h"

namespace models::catalogue {

using namespace folding_rules;

namespace {

// The shared sub-rules.
void CRule(FoldingEntries& e) {
    // C starts at 7, shrinks to 15 % of L on short boxes but not below 5, and grows to about a
    // twentieth of L on long ones. L = 40 gives 6, L = 30 gives 5 instead of 4.5, and L = 200
    // gives 10.
    double& C = e.Par('C');
    C = 7;
    if (0.15 * e.L < C) C = 0.15 * e.L;
    if (C < 5) C = 5;
    if (C < e.L / 20) C = Whole(e.L / 10) / 2;
}

void BRule(FoldingEntries& e, double b0) {
    double& B = e.Par('B');
    B = b0;
    // The start value doubles as a switch: with exactly 18 the half-height cap is skipped, except
    // for the Blisterbox. The hexagonal box passes 18.5 and so gets the cap; rounding that
    // argument to 18 would drop it.
    if ((b0 != 18 || Begins(e, "Kormat Blisterbox")) && e.H / 2 <= B) B = e.H / 2;
    if (e.W - 1 < B) B = e.W - 1;
    // The floor of 14 belongs to the length cap alone. L = 20 with a wide W gives 10 and then 14,
    // while W = 10 with L = 50 leaves B at 9.
    if (e.L / 2 < B) {
        B = e.L / 2;
        if (B < 14) B = 14;
    }
}

void CarrierBRule(FoldingEntries& e) {
    double& B = e.Par('B');
    // x1 depends on the width and x2 on E; s is what remains of L once both are taken off at
    // either end.
    const double x1 = kTan30 * e.W / 4, x2 = kTan30 * 1.5 * e.Par('E') / 2;
    const double s = e.L - 2 * (x1 + x2);
    // The caller's B is a wish that is only reduced here, to a multiple of 5. The minimum of 50
    // comes next, and the last line takes over when even 50 exceeds s. From B = 100, s = 112 gives
    // 85, s = 60 gives 50, and s = 45 goes 15, 50, 45.
    if (s - 30 < B) B = std::ceil((s - 30) / 5) * 5;
    if (B < 50) B = 50;
    if (s < B) B = Whole(s / 5) * 5;
}

void TrayRule(FoldingEntries& e) {
    double& O = e.Par('O');
    // O is how far a wall leans out over the height H at angle A, so the top sizes B and C are the
    // base plus O on both sides. With A = 45 and H = 30, O is 30, D about 42.4 and E about 35.3
    // degrees.
    O = DegTan(e.Par('A')) * e.H;
    e.Par('B') = 2 * O + e.L;
    e.Par('C') = 2 * O + e.W;
    e.Par('D') = std::sqrt(O * O + e.H * e.H);
    e.Par('E') = DegAtan(O / e.Par('D'));
    // The focus values follow the derived ones, so that Moved does not take a computed change for
    // an edit of these fields.
    for (char c : {'B', 'C', 'D', 'E'}) e.PAtFocus[static_cast<std::size_t>(c - 'A')] = e.Par(c);
}

// The tray's walls from their slant D and angle E.
void TraySlant(FoldingEntries& e) {
    double& O = e.Par('O');
    // This is the inverse of TrayRule: the same O is found from E and D, then H and A from O. D =
    // 50 and E = 30 give O of about 28.9, H of about 40.8 and A of about 35.3.
    O = DegTan(e.Par('E')) * e.Par('D');
    // The root needs O to be no larger than D, which means E of at most 45 degrees. ParamERules
    // caps E well below that before it calls.
    e.H = std::sqrt(e.Par('D') * e.Par('D') - O * O);
    e.Par('A') = DegAtan(O / e.H);
    e.Par('B') = 2 * O + e.L;
    e.Par('C') = 2 * O + e.W;
    e.HAtFocus = e.H;
    for (char c : {'B', 'C', 'D', 'E'}) e.PAtFocus[static_cast<std::size_t>(c - 'A')] = e.Par(c);
}

void LockLidA(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    // Twice A must fit into L less two thicknesses; otherwise A becomes exactly half of that room.
    // L = 60, t = 2 and A = 30 leave 56 for 60, so A drops to 28.
    if (e.L - 2 * t < 2 * e.Par('A')) e.Par('A') = e.L / 2 - t;
}
void LockLidB(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    if (e.W - 2 * t < 2 * e.Par('B')) e.Par('B') = e.W / 2 - t;
}

// C from the Dice's L, B and count C; a count of 0 leaves it (no division by zero).
void DiceC(FoldingEntries& e) {
    if (e.N[2] == 0) return;
    // B is taken off both ends, the rest is divided by the count, and C gets 40 % of one share: L
    // = 100, B = 20 and a count of 3 give 60 / 3 * 0.4 = 8.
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
    // The later tests overwrite the earlier ones, so the thresholds must stay in rising order: W =
    // 90 passes through 15 and ends at 16. Widths above 20 and below 50 keep 14.
    double A = 14;
    if (W <= 20) A = 13;
    if (W >= 50) A = 15;
    if (W >= 80) A = 16;
    return A;
}

void TruheFromHeight(FoldingEntries& e) {
    // C comes out as twice a whole number, and B then steps down with it. H = 56 and W = 40 give
    // 36 / 3 = 12, so C = 24 and B = 20.
    e.Par('C') = 2 * Whole((e.H - e.W / 2) / 3);
    double& B = e.Par('B');
    B = 25;
    if (e.Par('C') < 26) B = 20;
    if (e.Par('C') < 20) B = 15;
}
void Truhe02B(FoldingEntries& e) {
    double& B = e.Par('B');
    // B is 30 from a length of 60 up, 25 from 50 to below 60, and 20 under that.
    B = 30;
    if (e.L < 60) B = 25;
    if (e.L < 50) B = 20;
}

void BeutelC(FoldingEntries& e) {
    double& C = e.Par('C');
    // C follows B in three steps. LengthRules sets B to 60 at most, so the 25 for a B over 70 is
    // reached only when B itself is edited.
    C = 20;
    if (e.Par('B') <= 35) C = 15;
    if (e.Par('B') > 70) C = 25;
}

void BusinessCardFromF(FoldingEntries& e) {
    // Half of what A exceeds L by is shifted by F to one side, so G and H together stay A - L. A =
    // 113, L = 85 and F = 2 give 14 + 2 = 16 and 14 - 2 = 12.
    const double half = (e.Par('A') - e.L) / 2;
    e.Par('G') = half + e.Par('F');
    e.Par('H') = half - e.Par('F');
}

// The rules of each field, run when its value moved.
void LengthRules(FoldingEntries& e) {
    // These are references into the entries: what a sub-rule writes is what the following lines
    // read, and assigning to them changes the dialog's values.
    double& A = e.Par('A');
    double& B = e.Par('B');
    double& C = e.Par('C');
    const double L = e.L;
    if (e.model == "Box+Insert_01") C = L - 20;
    if (Begins(e, "Dice_01")) {
        B = Whole(L / 5);
        e.Par('E') = Whole(L / 10);
        // DiceC reads B, so it has to come after the new B is set.
        DiceC(e);
    }
    if (Is(e, {"Kormat Tragegriff_01", "Kormat Tragegriff_02"})) B = Whole(L / 2);
    if (Carrier(e)) {
        B = 100;
        CarrierBRule(e);
        e.Par('E') = L <= 100 ? 30 : 40;
    }
    if (Is(e, {"LockLid_01", "LockLid_02", "LockLid_04"})) {
        // A restarts from its default before the cap, so a value typed earlier does not survive a
        // change of the length.
        A = 30;
        LockLidA(e);
    }
    if (e.model == "LockLid_03") {
        A = 40;
        LockLidA(e);
    }
    if (e.model == "LockLid_05") {
        e.N[1] = L > 100 ? 2 : 1;
        // The count is settled first because C is 40 % of one share of L: L = 100 has one share
        // and gives 40, L = 120 has two and gives 24.
        C = Whole(L / e.N[1] * 0.4);
    }
    if (Begins(e, "Kormat Geschenkebox")) {
        B = Whole(0.9 * L);
        // C keeps the proportion of L to W: L = 100 and W = 50 give B = 90 and C = 45.
        C = e.W * B / L;
    }
    if (Begins(e, "Kormat WineBottleNormalTop")) {
        double F = 6;
        // Rising thresholds again: the last one passed decides, so L = 100 ends at 8.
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
    // In the hexagonal box L and W are derived from each other. The tolerance of 0.2 keeps a tiny
    // difference, such as one left by a rounded display, from deriving the other size anew.
    const bool moved = std::fabs(L - e.LAtFocus) > 0.2;
    if (e.model == "Kormat 6-Eck-Schachtel_01" && moved) {
        e.W = std::sqrt(3.0) * L;
        CRule(e);
        BRule(e, 18.5);
    }
    if (e.model == "Kormat 3-Eck-Schachtel_01" && moved) {
        CRule(e);
        B = 18;
        // The caps come first and the floors last, so the floors win. H = 20 and L = 60 take B
        // from 18 to 10 by the half height, then up to 15 by L / 4.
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
        // F is limited by half of E, so E has to be set before it; H depends on G in the same way.
        e.Par('F') = std::min(e.Par('E') / 2, Whole(e.H - 20));
        e.Par('G') = Whole(0.8 * L);
        e.Par('H') = std::min(e.Par('G') / 2, Whole(e.W / 2 - 10));
        RecalcInnerParams(e);
    }
    // The prefix is ten characters long, so index 10 is the final digit: exactly PaperBag_01 to
    // PaperBag_04 match, and longer names do not.
    if (Begins(e, "PaperBag_0") && e.model.size() == 11 && e.model[10] >= '1' &&
        e.model[10] <= '4' && moved)
        e.Par('D') = std::min(L / 2, 100.0);
    if (Tray(e)) {
        // The lean O does not depend on the length, so the top size B simply moves along with the
        // base.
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
        // The lambda states the D that belongs to a width: the starting value, or 10 less than the
        // width if that is smaller. The line after it still cuts a D that is too wide for the new
        // W.
        FollowSize(e, 'D', e.WAtFocus, W, [d = StartingParameter(e.model, 'D')](double w) {
            return std::min(d, Whole(w - 10));
        });
        if (W - 10 < D) D = Whole(W - 10);
        RecalcInnerParams(e);
    }
    if (Begins(e, "Kormat Klappmappe_01")) {
        A = Whole(W / 4);
        // A narrow folder's tongue narrows to the slot its right flap has room for: W / 4
        // widened the tongue in steps that took some widths' slot past the flap's edges and
        // let the next widths draw again.
        A = std::min(A, FolderTongueRoom(e));
        // B depends on the tongue after it has been narrowed, so this must stay last: A below 40
        // gives 15, otherwise 20.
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
    if (Begins(e, "Kormat Hamburger_01")) {
        FollowSize(e, 'A', e.WAtFocus, W, [a = StartingParameter(e.model, 'A')](double w) {
            return w / 2 < a ? Whole(w / 3) : a;
        });
        if (W / 2 < A) A = Whole(W / 3);
    }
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
        // The count and A change together so that their product stays near W / 2.5. W = 100 gives
        // one of 40, W = 150 two of 30, and W = 300 three of 40.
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
        // This is the reverse of the step in LengthRules, under the same tolerance.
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
    if (e.model == kDrawer) {
        FollowSize(e, 'C', e.WAtFocus, W,
                   [c = StartingParameter(e.model, 'C')](double w) { return std::min(c, w); });
        if (C > W) C = W;
    }
    if (Tray(e)) {
        C = 2 * e.Par('O') + W;
        e.PAtFocus[2] = C;
    }
    if (Is(e, {"LockLid_02", "LockLid_03", "LockLid_04"})) {
        // B restarts at 20 and is then fitted to the width: W = 30 and t = 2 leave 26 for 40, so B
        // becomes 13.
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
        // The old E is kept because F follows the change of E, not of H. E is settled first and F
        // is then held 2 below it: H = 42 allows E up to 40 and F up to 38.
        const double E = e.Par('E');
        FollowSize(e, 'E', e.HAtFocus, e.H, [d = StartingParameter(e.model, 'E')](double h) {
            return std::min(d, Whole(h - 2));
        });
        if (e.H - 2 < e.Par('E')) e.Par('E') = Whole(e.H - 2);
        FollowSize(e, 'F', E, e.Par('E'), [f = StartingParameter(e.model, 'F')](double top) {
            return std::min(f, top - 2);
        });
        e.Par('F') = std::min(e.Par('F'), e.Par('E') - 2);
    }
    if (Begins(e, "Luvenor24 Dno+Wieko Szkielet+Oklejka_01")) {
        // The height itself is raised here, not just A. FocusOut shows the field after the rules,
        // so an entry of 15 reads 20 afterwards.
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
        // FocusOut parses the field's text back into its value. Without showing A first, the old
        // text would overwrite the A just computed. The nested call then runs ParamARules, if A
        // moved, to clamp A and derive C.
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
    // A is kept when the height changes; the lean, the top sizes, the slant and E are derived anew
    // from it.
    if (Tray(e)) TrayRule(e);
}

void ThicknessRules(FoldingEntries& e) {
    const double t = static_cast<double>(e.t);
    // The floor of 13 holds up to a thickness of 0.5; a thickness of 1 gives 18.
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
    // A changed thickness is replaced by 2 for this model. The local t keeps the typed value,
    // whereas the recalculations below receive e and work with 2.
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
    // The floor is applied after the cap here, so it wins if the two conflict.
    if (Begins(e, "Luvenor24 Dno+Wieko Szkielet+Oklejka_01")) A = std::max(std::min(A, e.H), 15.0);
    if (Begins(e, "Luvenor24 PremiumBox_01")) A = std::max(std::min(A, e.H + 4), 20.0);
    if (Begins(e, "Luvenor24 PremiumBox_02")) A = std::max(std::min(A, e.H + 4 + t), 20.0);
    if (Begins(e, "Kormat St\xC3\xBClp_01")) {
        // Here the height has the last word instead: with H = 12, A becomes 12 although the lower
        // limit is 20. C then follows the clamped A.
        A = std::min(std::max(A, 20.0), e.H);
        e.Par('C') = std::min(25.0, A);
    }
    if (e.model == "Kormat BusinessCard_01") BusinessCardFromF(e);
    if (LidGroup(e)) e.Par('C') = std::min(15.0, A);
    if (Is(e, {"LockLid_01", "LockLid_02", "LockLid_03", "LockLid_04", "LockLid_05"})) LockLidA(e);
    if (Tray(e)) {
        // The cap must come before TrayRule, which derives O, B, C, D and E from A.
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
        // Editing the top size changes the base, not the slope: O stays, so B = 160 with O = 30
        // gives L = 100. The focus value is set as well, so that L does not count as edited.
        e.L = B - 2 * e.Par('O');
        e.LAtFocus = e.L;
    }
    if (Is(e, {"LockLid_02", "LockLid_03", "LockLid_04"})) LockLidB(e);
    if (e.model == "LockLid_05") {
        // The comparison is made in float, the type of the thickness, so a B that differs from the
        // limit only beyond float precision is left alone. H = 50 and t = 1.5 allow 47.
        const float limit = static_cast<float>(e.H - 2 * static_cast<double>(e.t));
        if (static_cast<float>(B) > limit) B = static_cast<double>(limit);
    }
}

void ParamCRules(FoldingEntries& e) {
    double& C = e.Par('C');
    if (e.model == "Box+Insert_01") C = std::min(C, e.L - 10);
    if (Begins(e, "Kormat St\xC3\xBClp_01")) C = std::min(C, e.Par('A'));
    if (Begins(e, "Kormat Truhe_01")) {
        // The thresholds fall, so the smallest one passed decides: C = 24 sets 25 and then 20.
        // From 50 up, B stays as it is.
        if (C < 50) e.Par('B') = 25;
        if (C < 26) e.Par('B') = 20;
        if (C < 20) e.Par('B') = 15;
    }
    if (Tray(e)) {
        e.W = C - 2 * e.Par('O');
        e.WAtFocus = e.W;
    }
    // The follow-ups in FocusOut have no case for C, so the base is recalculated here, before the
    // changed fields are shown.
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
    // E has already been cut to the height, so F is measured against the final E: H = 40 allows E
    // = 38 and F = 36.
    if (e.model == "Box+Insert_02") e.Par('F') = std::min(e.Par('F'), E - 2);
    if (Tray(e)) {
        // These limits match the ones on A, because TrayRule makes the tangent of E the sine of A:
        // A = 45 corresponds to about 35.3 degrees and A = 35 to about 29.8.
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
        // This solves BusinessCardFromF for F. With A = 113 and L = 85, a G of 18 gives F = 4 and
        // H = 10.
        e.Par('F') = e.Par('G') - half;
        e.Par('H') = half - e.Par('F');
    }
    if (DisplayGroup(e)) {
        e.Par('G') = std::min(e.Par('G'), e.L - 10);
        // H is limited by half of G, so G is capped first.
        e.Par('H') = std::min({e.Par('H'), Whole(e.W / 2 - 10), e.Par('G') / 2});
    }
}

void ParamHRules(FoldingEntries& e) {
    const double half = (e.Par('A') - e.L) / 2;
    if (e.model == "Kormat BusinessCard_01") {
        // The same relation is solved from the other side: with a half of 14, an H of 10 gives F =
        // 4 and G = 18.
        e.Par('F') = half - e.Par('H');
        e.Par('G') = half + e.Par('F');
    }
    if (DisplayGroup(e)) e.Par('H') = std::min(e.Par('H'), Whole(e.W / 2 - 5));
}

// The value a field had at focus; the parameters J to O have none and always count as moved.
bool Moved(const FoldingEntries& e, FoldingField f) {
    switch (f) {
        case FoldingField::L:
            // The comparison is exact, so the smallest change counts; a rule that needs a
            // tolerance applies its own.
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

}  // namespace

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
    // The mapping must stay the same as in Moved, or a field would be compared with another one's
    // stored value.
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    if (i >= 0 && i < 9) e.PAtFocus[static_cast<std::size_t>(i)] = e.P[static_cast<std::size_t>(i)];
}

void FocusOut(FoldingEntries& e, FoldingField f) {
    // Counts are not parsed from text: N already holds the new number, so only the dependent C is
    // computed and shown.
    if (f == FoldingField::CountB || f == FoldingField::CountC) {
        if (!Moved(e, f)) return;
        // The test for a positive count guards the division below.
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
    // This must be decided between parsing and the rules, since the rules change values and stored
    // focus values alike. After an edit of E on a tray, TraySlant sets E's focus value to the new
    // E, and a later test would find nothing moved.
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
    // The edited field is rewritten even if nothing moved, which brings its text into the standard
    // format.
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
                // The inner parameters come before the base here, after ParamARules has brought A
                // within its limits.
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

}  // namespace models::catalogue
