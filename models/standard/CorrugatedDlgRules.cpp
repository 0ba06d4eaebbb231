// The corrugated board sample dialog's entry rules (a field losing the focus), its flute and
// model defaults and the derived values they share.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "platform/text/Numbers.h"

namespace models::standard {

namespace {

using namespace corrugateddlg;

// Per flute F, E, B, C, EB, BC.
struct FluteRow {
    // Compared letter for letter with FluteText by FluteIndex.
    const char* code;
    // Goes into the thickness field as text next to the number, because KillFocusThickness parses
    // the text again and would otherwise bring back the old thickness.
    const char* thicknessText;
    float thickness;
    double crease, I, N, PH0427;
};
// The order is fixed: the position found by FluteIndex also picks the value from FluteOT and from
// the lists of six in ApplyFluteDefaults. A new or moved row needs the same change there and in
// the loop bound of FluteIndex.
constexpr FluteRow kFlutes[] = {
    {"F", "1.00", 1.0f, 1, 6, 20, 20},   {"E", "2.00", 2.0f, 2, 10, 25, 25},
    {"B", "3.00", 3.0f, 3, 15, 30, 25},  {"C", "4.00", 4.0f, 5, 20, 40, 30},
    {"EB", "5.00", 5.0f, 6, 25, 50, 35}, {"BC", "7.00", 7.0f, 8, 35, 50, 40},
};

// Text that gives no number counts as 0, so an emptied size field becomes 0. KillFocusThickness
// then refuses that 0, the size and parameter rules take it as it is.
double Parse(const std::string& text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

double Trunc(double v) {
    return std::trunc(v);
}

// A count the rules divide by: the rules expect at least 1, and a count of 0 is taken as 1 so
// that no field turns infinite.
double Per(unsigned count) {
    return count == 0 ? 1.0 : static_cast<double>(count);
}

}  // namespace

// Gives the row in kFlutes, or -1 when the text matches no code. Callers test for -1 before
// indexing and then leave the flute's values as they were.
int CCustomCorrugatedDlg::FluteIndex() const {
    for (int i = 0; i < 6; ++i)
        if (FluteText == kFlutes[i].code) return i;
    return -1;
}

// ---- derived values ---------------------------------------------------------------------------

void CCustomCorrugatedDlg::RecalcWallAllowance() {
    // With an unknown flute the former FluteAllowance stays, but WallAllowance is still worked out
    // from the present Thickness.
    const int f = FluteIndex();
    if (f >= 0) FluteAllowance = static_cast<float>(FluteOT[static_cast<std::size_t>(f)]);
    WallAllowance = Thickness - FluteAllowance;
}

// Works out the total A of the stand samples from Counts[0] repeats: n - 1 full steps plus a last
// one with its own ending. For Stand_01 with H 100, C 50, E 20, thickness 3 and n 3 this is 176 *
// 2 + 127.5 = 479.5. Any other sample keeps its A and merely has it shown again.
void CCustomCorrugatedDlg::RecalcStandParamA() {
    const double t = static_cast<double>(Thickness);
    // Counts of 0 are taken as they are, without wrapping below zero.
    const double n = static_cast<double>(Counts[0]);
    // rfind with position 0 tests for a prefix, so names that go on after "Stand_01" take this
    // formula too.
    if (SampleName.rfind("Stand_01", 0) == 0)
        P('A') = (H + P('C') + 2 * t + P('E')) * (n - 1) + H + 2.5 * t + P('E');
    if (SampleName.rfind("Stand_02", 0) == 0)
        P('A') = (H + P('C') + 2 * t + P('E')) * (n - 1) + H + 3.5 * t + P('E') + P('F');
    // No thickness enters here, which is why RulesOfThickness leaves Stand_03 out.
    if (SampleName.rfind("Stand_03", 0) == 0) P('A') = n * H + P('C') + (n - 1) * P('D') + P('E');
    RedisplayParam(0);
}

// Reads the fields before the change and writes them after it, so a caller must have written its
// own changes to the fields first or the old texts come back.
void CCustomCorrugatedDlg::RecalcParamI() {
    UpdateData(true);
    const int f = FluteIndex();
    if (f >= 0) P('I') = kFlutes[f].I;
    RedisplayParam('I' - 'A');
    UpdateData(false);
}

// Starts from the flute's N and brings it between W / 10 and W / 4. With flute C (40), W 100 gives
// 25 and W 600 gives 60, while W 200 leaves 40. RulesOfParam holds a typed N to the same range.
void CCustomCorrugatedDlg::RecalcParamN() {
    UpdateData(true);
    const int f = FluteIndex();
    if (f >= 0) P('N') = kFlutes[f].N;
    if (W / 4 < P('N')) P('N') = Trunc(W / 4);
    // An N of 0 is left at 0 and not raised to the lower limit.
    if (W / 10 > P('N') && P('N') > 0) P('N') = Trunc(W / 10);
    RedisplayParam('N' - 'A');
    UpdateData(false);
}

// P('H') is the parameter, H the box height. The flute's value is cut to half the height and then
// half the width, so the smallest of the three wins: flute F (20) with H 30 and W 100 gives 15.
void CCustomCorrugatedDlg::RecalcParamH() {
    UpdateData(true);
    if (Is({"0427", "0427 v2"})) {
        const int f = FluteIndex();
        if (f >= 0) P('H') = kFlutes[f].PH0427;
        if (H / 2 < P('H')) P('H') = H / 2;
        if (W / 2 < P('H')) P('H') = W / 2;
    }
    RedisplayParam('H' - 'A');
    UpdateData(false);
}

// Sets the count as well as M, replacing a count typed before. W 200 at thickness 3 is a ratio of
// 66.7, over 50, so the count is 2 and M is 40; W 120 gives a ratio of 40, count 1 and M 48. When
// the count itself is typed, RulesOfCount keeps it and changes M alone.
void CCustomCorrugatedDlg::RecalcParamM() {
    UpdateData(true);
    const double t = static_cast<double>(Thickness);
    auto rule = [&](unsigned& count) {
        count = 1;
        if (W / t > 50) count = 2;
        P('M') = Trunc(W / count * 0.4);
    };
    if (Is({"0427", "0427 v2", "Display_02"})) rule(Counts[0]);
    if (Is({"Bottom+Lid_01"})) rule(Counts[1]);
    RedisplayParam('M' - 'A');
    UpdateData(false);
}

// The thickness terms come to half a thickness: W 100, thickness 3 and B 10 give 10.5 + 200 - 9 -
// 20 = 181.5. Wrap_01 and Wrap_03 run around W, Wrap_04 around H, so a change of the other size
// needs no new C.
void CCustomCorrugatedDlg::RecalcWrapParamC() {
    const double t = static_cast<double>(Thickness);
    if (Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_03"}))
        P('C') = 3.5 * t + 2 * W - 3 * t - 2 * P('B');
    if (Is({"Elmsgard NORLO_Wrap_04"})) P('C') = 3.5 * t + 2 * H - 3 * t - 2 * P('B');
    RedisplayParam('C' - 'A');
}

// ---- the flute handler ------------------------------------------------------------------------

void CCustomCorrugatedDlg::ApplyFluteDefaults(int f) {
    // f must be a valid row of kFlutes, 0 to 5; OnSelchangeFlute calls this after ruling out -1.
    const std::size_t i = static_cast<std::size_t>(f);
    using Six = std::array<double, 6>;
    // Takes the flute's entry from a list of six, as 30 from a20 for flute C (index 3). Letters a
    // sample doesn't list keep their former values.
    auto set = [&](char letter, const Six& v) { P(letter) = v[i]; };
    auto all = [&](char letter, double v) { P(letter) = v; };
    // Each list follows the flute order F, E, B, C, EB, BC. Several serve more than one letter, as
    // a20 for A and H or l40 for L and B, so changing an entry reaches every sample and letter
    // that uses the list.
    const Six a20 = {20, 25, 30, 30, 40, 40}, b05 = {0.5, 1, 2, 3, 4, 5},
              c25 = {25, 30, 35, 35, 45, 50}, d8 = {8, 10, 12, 12, 15, 20}, g0 = {0, 0, 1, 2, 3, 4},
              j3 = {3, 3, 5, 5, 5, 5}, l40 = {40, 40, 50, 50, 60, 60},
              o10 = {10, 10, 12.5, 12.5, 12.5, 12.5}, f3 = {3, 4, 6, 6, 6, 8},
              b1 = {1, 2, 3, 4, 5, 7};
    if (Is({"Box+Insert_01", "Box+Insert_02", "Dostan Frendal NORLO_02", "Morvelli Box+Insert_01",
            "Morvelli Box+Insert_03"})) {
        set('A', a20), set('B', b05), set('C', c25), set('D', d8), set('G', g0), set('H', a20);
        set('J', j3), all('K', 20), set('L', l40), set('O', o10);
    }
    if (Is({"Morvelli Box+Insert_04", "Morvelli Box+Insert_05", "Morvelli LetterBottomBox_01",
            "Morvelli LetterBottomBox_02"})) {
        set('A', a20), set('B', b05), set('C', c25), set('D', d8), set('G', g0), set('H', a20);
        set('L', l40), set('O', o10);
    }
    if (Is({"Morvelli Box+Insert_02"})) {
        set('A', a20), set('B', b05), set('C', c25), set('G', g0), set('H', a20), set('L', l40);
        set('O', o10);
    }
    if (Is({"Dostan Frendal NORLO_03"})) {
        set('A', a20), set('B', b05), set('F', f3), set('G', g0), set('J', j3), all('K', 20);
        set('L', l40), set('O', o10);
    }
    if (Is({"Display_02"})) {
        set('A', a20), all('B', 50), all('C', 100), all('D', 30), all('E', 50), set('F', f3);
        set('G', g0), all('J', 3), all('K', 20);
    }
    if (Is({"Morvelli Display+Wieko_01"})) {
        set('A', a20), set('B', l40), set('C', {40, 40, 40, 40, 50, 50});
        set('E', {1, 2, 2, 2, 2, 2}), set('G', g0), all('K', 20);
    }
    if (Is({"FoldingLid_01"})) set('H', {20, 25, 25, 30, 35, 40});
    if (Is({"Tray_01"})) {
        set('B', {40, 50, 60, 60, 70, 80}), set('C', {20, 25, 30, 30, 35, 40});
        set('D', {13, 15, 20, 20, 22, 25}), set('O', {20, 20, 25, 25, 25, 25});
    }
    if (Is({"NORLO_Bottom+Lid_01", "NORLO_Bottom+Lid_03", "NORLO_Bottom+Lid_02",
            "NORLO_SpareParts_01", "NORLO_SpareParts_02", "NORLO_SpareParts_05",
            "NORLO_SpareParts_03", "NORLO_TuckLid_01", "Elmsgard KADU_TuckLid_01",
            "Elmsgard NORLO_TuckLid_02", "Elmsgard NORLO_TuckLid_03", "Elmsgard NORLO_TuckLid_04"}))
        set('B', b1);
    if (Is({"Elmsgard Silvane_SpareParts_01"})) set('B', {1, 2, 3, 3, 5, 7});
    // The commas make this one statement, so the count is set under the same condition as the
    // lists.
    if (Is({"0427", "0427 v2"})) set('B', b1), set('O', o10), Counts[1] = 1;
    if (Is({"NORLO_SpareParts_04", "Tolmar Bartube_01", "Bottom+Lid_01", "Bottom+Lid_02"}))
        set('B', b05);
    if (Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_02", "Elmsgard NORLO_Wrap_03",
            "Elmsgard NORLO_Wrap_04"}))
        set('A', {16, 16, 20, 24, 24, 30}), set('B', b05);
    if (Is({"Pizzabox_01", "Pizzabox_02"})) all('A', 20);
    if (Is({"Merrowfield 0413_01"}))
        set('A', {50, 50, 60, 60, 60, 60}), set('B', {20, 20, 20, 25, 30, 30}), Counts[0] = 1;
    if (Is({"Quistal 0914 Outside Open", "Quistal 0914 Outside Closed 2",
            "Quistal 0914 Outside Closed 1"}))
        set('A', {50, 50, 55, 55, 60, 60}), set('B', {1, 2, 2, 3, 4, 5});
}

// Runs after ApplyFluteDefaults and may replace what that set. It also runs when the flute is
// unknown, since these values hang on the sample, the sizes and the thickness and not on the
// flute's row.
void CCustomCorrugatedDlg::ApplyFixedSettings() {
    const double t = static_cast<double>(Thickness);
    if (Is({"0914 Outside"})) {
        P('O') = 12.5, Counts[0] = 2;
        // A height of 0, not yet entered, keeps 12.5 and does not turn O into 0. H 30 gives 7.5,
        // and from 40 on 12.5 stays. The v2 sample below does the same with W.
        if (H > 0 && H < 40) P('O') = H / 4;
    }
    if (Is({"0914 Outside v2"})) {
        P('O') = 12.5, Counts[0] = 2;
        if (W > 0 && W < 40) P('O') = W / 4;
    }
    if (Is({"FoldingLid_01"})) P('B') = t;
    for (const char* prefix : {"Stand_01", "Stand_02", "Stand_03"})
        if (SampleName.rfind(prefix, 0) == 0) RecalcStandParamA();
    // These samples have a square base, so W follows L; RulesOfL repeats this when L is typed.
    if (Is({"Box+Insert_02", "Morvelli Box+Insert_04", "Morvelli Box+Insert_05"}))
        W = L, Redisplay(kFW);
    if (Is({"Cakebox_01"})) P('E') = 60;
    if (Is({"NORLO_Bottom+Lid_01", "NORLO_Bottom+Lid_03"})) P('A') = 40, P('D') = 0;
    if (Is({"NORLO_SpareParts_01"})) P('C') = 40, Counts[1] = 2, Counts[2] = 2;
    if (Is({"NORLO_SpareParts_02", "NORLO_SpareParts_05"})) Counts[1] = 2, Counts[2] = 1;
    if (Is({"NORLO_SpareParts_03"})) P('C') = H - 1.5 * t, Counts[1] = 2;
    // Needs the B that ApplyFluteDefaults has just set for this flute, so the two calls can't be
    // swapped.
    if (Is({"NORLO_SpareParts_04"})) P('C') = H - t - P('B'), Counts[1] = 2;
    if (Is({"NORLO_Bottom+Lid_02", "NORLO_TuckLid_01"})) Counts[0] = 2, Counts[1] = 2;
    if (Is({"Elmsgard NORLO_0403"})) P('A') = 0, P('B') = 30;
    if (Is({"Elmsgard KADU_TuckLid_01", "Elmsgard NORLO_TuckLid_02"})) Counts[1] = 2;
    if (Is({"Elmsgard NORLO_TuckLid_04"})) Counts[0] = 2;
    if (Is({"BrevikBookWrapper_01"})) P('A') = 20;
    if (Is({"Elmsgard NORLO_Glimmark_01", "Elmsgard NORLO_Glimmark_02"})) P('B') = 20;
    if (Is({"Elmsgard Silvane_SpareParts_01"})) P('C') = 40, Counts[1] = 2, Counts[2] = 1;
    if (Is({"Quistal 0914 Outside Open", "Quistal 0914 Outside Closed 2",
            "Quistal 0914 Outside Closed 1"}))
        ClosingIndex = 1, Counts[0] = 2;
}

// Takes over the flute's thickness and crease, then the sample's defaults, then its fixed
// settings, and writes all that to the fields before the Recalc methods read them back.
// KillFocusThickness comes last, so the thickness rules work on finished values and have the final
// say over letters such as B.
void CCustomCorrugatedDlg::OnSelchangeFlute() {
    UpdateData(true);
    const int f = FluteIndex();
    if (f >= 0) {
        const FluteRow& row = kFlutes[f];
        ThicknessText = row.thicknessText;
        Thickness = row.thickness;
        FluteValue = row.crease;
        // This sample uses a thinner E board, 1.5 in place of the 2.0 of the table. It must follow
        // the row's values and precede the defaults that use Thickness; boardThickness in
        // TypingOfSizes holds the same exception.
        if (Is({"Tolmar Bartube_01"}) && FluteText == "E") {
            ThicknessText = "1.50";
            Thickness = 1.5f;
        }
        ApplyFluteDefaults(f);
    }
    ApplyFixedSettings();
    for (char c : {'A', 'B', 'C', 'D', 'E', 'H', 'F', 'G', 'I', 'J', 'K', 'L', 'O'})
        RedisplayParam(c - 'A');
    // Must come before RecalcParamI, whose first step reads the fields: without it the old texts
    // would overwrite the new defaults.
    UpdateData(false);
    RecalcParamI();
    RecalcParamH();
    RecalcParamM();
    KillFocusThickness();
}

void CCustomCorrugatedDlg::TakeDocumentValues() {
    // The crease allowance is no field: it is the flute's, as when the drawing was made.
    const int f = FluteIndex();
    if (f >= 0) FluteValue = kFlutes[f].crease;
    // Makes the document's values the ones the entry rules compare with, so leaving a field
    // unchanged doesn't run its rules and replace stored parameters by defaults.
    ThicknessAtFocus = Thickness;
    LAtFocus = L, WAtFocus = W, HAtFocus = H;
    ParamsAtFocus = Params;
    // Copied one by one up to the size of CountsAtFocus, so Counts must have at least that many
    // entries.
    for (std::size_t c = 0; c < CountsAtFocus.size(); ++c) CountsAtFocus[c] = Counts[c];
}

// ---- the entry rules --------------------------------------------------------------------------

void CCustomCorrugatedDlg::KillFocusSize(int which) {
    // which is 0 for L and 1 for W; every other value is taken as H. The references below pick the
    // member, its text and its value at focus together, so they must use the same order.
    UpdateData(true);
    double& v = which == 0 ? L : which == 1 ? W : H;
    const std::string& text = which == 0 ? LText : which == 1 ? WText : HText;
    const double atFocus = which == 0 ? LAtFocus : which == 1 ? WAtFocus : HAtFocus;
    v = Parse(text);
    Redisplay(static_cast<unsigned>(which));
    // Unchanged: nothing more, and the field keeps the text as typed.
    if (v == atFocus) return;
    if (which == 0) RulesOfL();
    if (which == 1) RulesOfW();
    if (which == 2) RulesOfH();
    // The rules' results go to the fields before RecalcParamM and RecalcParamH, as both begin by
    // reading the fields.
    UpdateData(false);
    if (which == 0) {
        UpdateData(true);
        RedisplayParam('L' - 'A');
        UpdateData(false);
    }
    // A new W also sets the count anew for the samples that RecalcParamM knows, even if the count
    // was typed by hand.
    if (which == 1) RecalcParamM();
    // Runs after each changed size, because the parameter H is limited by both H and W.
    RecalcParamH();
}

void CCustomCorrugatedDlg::KillFocusThickness() {
    UpdateData(true);
    const float before = Thickness;
    float t = static_cast<float>(Parse(ThicknessText));
    // A zero, negative or unreadable entry falls back to the thickness before it. Written as a
    // negated test so that a NaN is refused too.
    if (!(t > 0.0f)) t = before;
    Thickness = t;
    Redisplay(kFT);
    // Comes before the rules because RulesOfThickness uses WallAllowance.
    RecalcWallAllowance();
    if (Thickness != ThicknessAtFocus) {
        // Reached when the earlier thickness was itself not above zero; the value at focus is the
        // second fallback.
        if (!(Thickness > 0.0f)) Thickness = ThicknessAtFocus;
        RulesOfThickness();
    }
    Redisplay(kFT);
    UpdateData(false);
    // The flute handler calls this method without the field having had the focus, so the value for
    // the next comparison is taken here.
    TakeFocusValue(kThickness);
}

void CCustomCorrugatedDlg::KillFocusParam(int p) {
    UpdateData(true);
    const std::size_t i = static_cast<std::size_t>(p);
    Params[i] = Parse(ParamTexts[i]);
    // p counts from 0 for A. A to F and N have rules in RulesOfParam; the other letters are
    // parsed, shown and done.
    const bool tracked = p < 6 || p == 'N' - 'A';
    if (!tracked) {
        RedisplayParam(p);
        UpdateData(false);
        return;
    }
    // These four are shown before their rules, which show again what they change. B, C and N come
    // after, because some of their rules cut the value without showing it, such as B to H - 20 for
    // Display_02.
    const bool early = p == 0 || p == 3 || p == 4 || p == 5;  // A, D, E, F
    if (early) RedisplayParam(p);
    if (Params[i] != ParamsAtFocus[i]) RulesOfParam(p);
    if (!early) RedisplayParam(p);
    UpdateData(false);
}

void CCustomCorrugatedDlg::KillFocusCount(int c) {
    UpdateData(true);
    const std::size_t i = static_cast<std::size_t>(c);
    // No parsing is needed: the exchange above fills Counts directly.
    if (Counts[i] != CountsAtFocus[i]) RulesOfCount(c);
    UpdateData(false);
}

void CCustomCorrugatedDlg::RulesOfL() {
    if (Is({"0427", "0427 v2"})) {
        Counts[1] = 1;
        P('L') = 50;
        // Meets the fixed value without a jump: 0.4 * 125 is 50, and L 100 gives 40.
        if (L < 125) P('L') = 0.4 * L;
        RedisplayParam('L' - 'A');
    }
    if (Is({"0914 Outside", "0914 Outside v2"})) {
        Counts[0] = 2;
        // One piece below 150, three from 400 on, two between; 150 itself still gets two. The
        // similar rules further down use <=, so there the lower limit belongs to one.
        if (L < 150) Counts[0] = 1;
        if (L >= 400) Counts[0] = 3;
    }
    if (Is({"Display_01"})) P('B') = Trunc(L / Per(Counts[1]) * 0.4), RedisplayParam(1);
    if (Is({"Display_02"})) {
        P('C') = 100;
        // C may not exceed half of L, and D shrinks with it: L 130 gives C 65 and D 25, L 110
        // gives C 55 and D 20. From L 200 on C is 100 and D keeps its value.
        if (L / 2 < 100) {
            P('C') = Trunc(L / 2);
            P('D') = 30;
            if (P('C') <= 70) P('D') = 25;
            if (P('C') <= 60) P('D') = 20;
        }
        RedisplayParam(2), RedisplayParam(3);
    }
    if (Is({"Pizzabox_01", "Pizzabox_02"})) P('B') = Trunc(L / 3), RedisplayParam(1);
    if (Is({"Box+Insert_02", "Morvelli Box+Insert_03", "Morvelli Box+Insert_04",
            "Morvelli Box+Insert_05"}))
        W = L, Redisplay(kFW);
    // E depends on both L and W, so RulesOfW has the same line. L 200 and W 80 give min(50, 40) =
    // 40.
    if (Is({"Morvelli LetterBottomBox_02"})) P('E') = std::min(L / 4, W / 2), RedisplayParam(4);
    if (Is({"NORLO_TuckLid_01"})) {
        Counts[0] = 2;
        if (L <= 200) Counts[0] = 1;
        if (L >= 900) Counts[0] = 3;
    }
    if (Is({"NORLO_Bottom+Lid_02", "Elmsgard NORLO_TuckLid_04"})) {
        Counts[0] = 2;
        if (L <= 150) Counts[0] = 1;
        if (L >= 600) Counts[0] = 3;
    }
}

void CCustomCorrugatedDlg::RulesOfW() {
    const double t = static_cast<double>(Thickness);
    if (Is({"0914 Outside v2"})) {
        P('O') = 12.5;
        if (W > 0 && W < 40) P('O') = W / 4;
        RedisplayParam(14);
    }
    if (Is({"Display_01"})) P('C') = Trunc(W / Per(Counts[2]) * 0.4), RedisplayParam(2);
    if (Is({"Morvelli Display+Wieko_01", "Morvelli LetterBottomBox_01",
            "Morvelli LetterBottomBox_02", "Cakebox_01", "Display_02"}))
        RecalcParamN();
    if (Is({"Morvelli LetterBottomBox_02"})) P('E') = std::min(L / 4, W / 2), RedisplayParam(4);
    if (Is({"Elmsgard NORLO_0403"})) {
        // W 200 at thickness 3 allows A up to 100 - 30 - 15 = 55. The test for 0 must come second,
        // since a narrow W makes the limit negative: W 60 gives -15 and so 0. A typed A meets the
        // same limits in RulesOfParam.
        if (P('A') > W / 2 - 30 - 5 * t) P('A') = W / 2 - 30 - 5 * t;
        if (P('A') < 0) P('A') = 0;
        RedisplayParam(0);
    }
    if (Is({"NORLO_TuckLid_01", "Elmsgard KADU_TuckLid_01", "Elmsgard NORLO_TuckLid_02",
            "NORLO_Bottom+Lid_02", "NORLO_SpareParts_01", "NORLO_SpareParts_02",
            "NORLO_SpareParts_05", "Elmsgard Silvane_SpareParts_01"})) {
        Counts[1] = 2;
        if (W <= 150) Counts[1] = 1;
        if (W >= 600) Counts[1] = 3;
    }
    if (Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_03"})) RecalcWrapParamC();
}

void CCustomCorrugatedDlg::RulesOfH() {
    const double t = static_cast<double>(Thickness);
    const double wall = static_cast<double>(WallAllowance);
    if (Is({"0914 Outside"})) {
        P('O') = 12.5;
        if (H > 0 && H < 40) P('O') = H / 4;
        RedisplayParam(14);
    }
    if (Is({"Display_02"})) {
        // The tests go from wide to narrow and the last that holds wins: H 125 gives E 40, H 110
        // gives 30. B is merely lowered, never raised back when H grows again.
        P('E') = 50;
        if (H < 130) P('E') = 40;
        if (H < 120) P('E') = 30;
        if (H < 100 && P('B') > 40) P('B') = 40;
        if (H < 80 && P('B') > 30) P('B') = 30;
        RedisplayParam(1), RedisplayParam(4);
    }
    // F must be set before the next line, because the A of Stand_02 contains F.
    if (Is({"Stand_02"})) P('F') = H + P('E') + t, RedisplayParam(5);
    if (Is({"Stand_01", "Stand_02", "Stand_03"})) RecalcStandParamA();
    if (Is({"Tray_01"})) P('A') = Trunc(2 * H / 3), RedisplayParam(0);
    if (Is({"Pizzabox_01", "Pizzabox_02"})) P('A') = Trunc(H / 2), RedisplayParam(0);
    if (Is({"Morvelli Box+Insert_01", "Morvelli Box+Insert_02", "Morvelli Box+Insert_03"}))
        P('E') = H - 10, RedisplayParam(4);
    if (Is({"Morvelli Box+Insert_04", "Morvelli Box+Insert_05"})) P('E') = H, RedisplayParam(4);
    if (Is({"NORLO_Bottom+Lid_01", "NORLO_Bottom+Lid_03"})) P('C') = H, RedisplayParam(2);
    if (Is({"NORLO_Bottom+Lid_02"})) P('C') = wall + H, RedisplayParam(2);
    if (Is({"NORLO_SpareParts_01", "Elmsgard Silvane_SpareParts_01"})) {
        P('C') = 40;
        // C is the smaller of 40 and H - 2 * t: H 45 at thickness 4 gives 37.
        if (H - 2 * t < 40) P('C') = H - 2 * t;
        RedisplayParam(2);
    }
    if (Is({"NORLO_SpareParts_03"})) P('C') = H - 1.5 * t, RedisplayParam(2);
    if (Is({"NORLO_SpareParts_04"})) P('C') = H - t - P('B'), RedisplayParam(2);
    if (Is({"Elmsgard NORLO_TuckLid_04"})) {
        P('C') = t + H - P('B');
        P('D') = t + H - P('B');
        RedisplayParam(2), RedisplayParam(3);
    }
    if (Is({"Bottom+Lid_01", "Bottom+Lid_02"})) {
        // Ten thicknesses, but no more than the height: thickness 3 gives 30, or 25 when H is 25.
        P('E') = 10 * t;
        if (P('E') > H) P('E') = H;
        RedisplayParam(4);
    }
    if (Is({"Elmsgard NORLO_Wrap_04"})) RecalcWrapParamC();
    if (Is({"Elmsgard Silvane_SpareParts_01"}))
        P('C') = H - t - wall, RedisplayParam(2), RedisplayParam(3);
}

void CCustomCorrugatedDlg::RulesOfThickness() {
    const double t = static_cast<double>(Thickness);
    const double wall = static_cast<double>(WallAllowance);
    if (Is({"Stand_01", "Stand_02"})) RecalcStandParamA();
    if (Is({"NORLO_SpareParts_03"})) P('C') = H - 1.5 * t, RedisplayParam(2);
    if (Is({"NORLO_SpareParts_04"})) P('C') = H - t - P('B'), RedisplayParam(2);
    if (Is({"Bottom+Lid_01", "Bottom+Lid_02"}))
        P('J') = 3 * t, P('K') = t, RedisplayParam(9), RedisplayParam(10);
    if (Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_03", "Elmsgard NORLO_Wrap_04"}))
        RecalcWrapParamC();
    // wall is the thickness less the flute's allowance, so C is twice the thickness less that
    // allowance.
    if (Is({"Merrowfield 0413_01"})) P('C') = t + wall, RedisplayParam(2);
    if (Is({"NORLO_Bottom+Lid_01", "NORLO_Bottom+Lid_02", "NORLO_Bottom+Lid_03",
            "NORLO_SpareParts_01", "NORLO_SpareParts_02", "NORLO_SpareParts_03",
            "NORLO_SpareParts_05", "NORLO_TuckLid_01", "Elmsgard KADU_TuckLid_01",
            "Elmsgard NORLO_TuckLid_02", "Elmsgard NORLO_TuckLid_03", "Elmsgard NORLO_TuckLid_04",
            "Elmsgard Silvane_SpareParts_01"}))
        P('B') = t, RedisplayParam(1);
    if (Is({"NORLO_SpareParts_04"})) {
        // Gives the same B as the list b05 at the table's thicknesses (1 to 0.5, 2 to 1, 4 to 3, 7
        // to 5) and fills in between: 1.5 gives 1 and 5.5 gives 4. A change to either should be
        // matched in the other.
        P('B') = t <= 0.5 ? t : t <= 1 ? 0.5 : t <= 2 ? 1 : t <= 5 ? t - 1 : t <= 6 ? 4 : t - 2;
        RedisplayParam(1);
    }
    if (Is({"Elmsgard Silvane_SpareParts_01"}))
        P('C') = H - t - wall, RedisplayParam(2), RedisplayParam(3);
}

// Runs for a parameter whose value has changed. p is the index from 0 for A, and letters without a
// case have no rule.
void CCustomCorrugatedDlg::RulesOfParam(int p) {
    const double t = static_cast<double>(Thickness);
    const double nA = static_cast<double>(Counts[0]);
    switch (p) {
        case 0:  // A
            if (Is({"Elmsgard NORLO_0403"})) {
                if (P('A') > W / 2 - 30 - 5 * t) P('A') = W / 2 - 30 - 5 * t;
                if (P('A') < 0) P('A') = 0;
                RedisplayParam(0);
            }
            if (Is({"Stand_03"})) {
                RecalcStandParamA();
                P('C') = (P('A') - nA * H - (nA - 1) * P('D')) / 2;
                P('E') = P('C');
                RedisplayParam(2), RedisplayParam(4);
            }
            // A may take at most 80 % of its share of L: L 500 with a count of 2 allows 200.
            if (Is({"Merrowfield 0413_01"}) && 0.8 * L / Per(Counts[0]) < P('A'))
                P('A') = Trunc(0.8 * L / Per(Counts[0])), RedisplayParam(0);
            break;
        case 1:  // B
            if (Is({"Display_02"}) && P('B') > H - 20) P('B') = H - 20;
            if (Is({"Tray_01"})) P('C') = Trunc(P('B') / 2), RedisplayParam(2);
            if (Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_03", "Elmsgard NORLO_Wrap_04"}))
                RecalcWrapParamC();
            if (Is({"Merrowfield 0413_01"})) {
                // Both limits apply in turn, so the smaller of H and the half width holds. B is
                // shown by KillFocusParam afterwards.
                if (P('B') > H) P('B') = H;
                if (P('B') > W / 2) P('B') = Trunc(W / 2);
            }
            break;
        case 2:  // C
            if (Is({"Display_02"}) && P('C') > L / 2) {
                P('C') = Trunc(L / 2);
                P('D') = 30;
                if (P('C') <= 70) P('D') = 25;
                if (P('C') <= 60) P('D') = 20;
                RedisplayParam(3);
            }
            if (Is({"Stand_01"})) P('D') = 2 * t + P('C'), RedisplayParam(3);
            if (Is({"Stand_02"})) P('D') = P('C'), RedisplayParam(3);
            if (Is({"Stand_03"})) RecalcStandParamA();
            // The computed C is a minimum: a larger typed value stays, a smaller one is replaced.
            if (Is({"Elmsgard NORLO_Wrap_01", "Elmsgard NORLO_Wrap_03"}) &&
                3.5 * t + 2 * W - 3 * t - 2 * P('B') > P('C'))
                RecalcWrapParamC();
            if (Is({"Elmsgard NORLO_Wrap_04"}) && 3.5 * t + 2 * H - 3 * t - 2 * P('B') > P('C'))
                RecalcWrapParamC();
            if (Is({"Merrowfield 0413_01"}) && P('C') > H / 2) P('C') = Trunc(H / 2);
            break;
        case 3:  // D
            if (Is({"Display_02"})) {
                // D is limited by C in the same steps that the C rule sets: C 65 allows D up to
                // 25, C 55 up to 20. Smaller values stay as typed.
                if (P('C') <= 70 && P('D') > 25) P('D') = 25;
                if (P('C') <= 60 && P('D') > 20) P('D') = 20;
                RedisplayParam(3);
            }
            if (Is({"Stand_02", "Stand_03"})) RecalcStandParamA();
            break;
        case 4:  // E
            if (Is({"Display_02"})) {
                if (H < 130 && P('E') > 40) P('E') = 40;
                if (H < 120 && P('E') > 30) P('E') = 30;
                RedisplayParam(4);
            }
            if (Is({"Stand_01", "Stand_02", "Stand_03"})) RecalcStandParamA();
            break;
        case 5:  // F
            if (Is({"Stand_02"})) RecalcStandParamA();
            break;
        case 13:  // N, every sample
            // N 70 at W 200 becomes 50 and N 15 becomes 20. A 0 passes both tests and stays.
            if (P('N') > W / 4) P('N') = Trunc(W / 4);
            if (P('N') > 0 && P('N') < W / 10) P('N') = Trunc(W / 10);
            break;
        default:
            break;
    }
}

// c counts from 0 for the number of elements A; index 3 has no rule.
void CCustomCorrugatedDlg::RulesOfCount(int c) {
    if (c == 0) {
        if (Is({"0427", "0427 v2", "Display_02"}))
            P('M') = Trunc(W / Per(Counts[0]) * 0.4), RedisplayParam(12);
        if (Is({"Stand_01", "Stand_02", "Stand_03"})) RecalcStandParamA();
        if (Is({"Separator_02"})) {
            // Clamped before the loop, which enables as many parameter fields as the count says: 3
            // leaves A, B and C enabled and disables D to L.
            Counts[0] = std::clamp(Counts[0], 1u, 12u);
            EnableControl(kParamIds[0]);
            for (unsigned k = 2; k <= 12; ++k) EnableControl(kParamIds[k - 1], Counts[0] >= k);
        }
        if (Is({"Merrowfield 0413_01"})) {
            P('A') = 60;
            // 60, or 40 % of the share of L if that is less: L 250 with a count of 2 gives 50.
            if (L / Per(Counts[0]) * 0.4 < 60) P('A') = Trunc(L / Per(Counts[0]) * 0.4);
            RedisplayParam(0);
        }
    }
    if (c == 1) {
        if (Is({"Display_01"})) P('B') = Trunc(L / Per(Counts[1]) * 0.4), RedisplayParam(1);
        if (Is({"Bottom+Lid_01"})) P('M') = Trunc(W / Per(Counts[1]) * 0.4), RedisplayParam(12);
    }
    if (c == 2) {
        if (Is({"Display_01"})) P('C') = Trunc(W / Per(Counts[2]) * 0.4), RedisplayParam(2);
        if (Is({"NORLO_SpareParts_01", "NORLO_SpareParts_02", "NORLO_SpareParts_05",
                "Elmsgard Silvane_SpareParts_01"}))
            Counts[2] = std::clamp(Counts[2], 1u, 2u);
    }
}

// Gives a caller the means to try sizes through the same entry rules a user meets. The functions
// hold this dialog's pointer, so the result must not outlive the dialog.
SizeTyping CCustomCorrugatedDlg::TypingOfSizes() {
    SizeTyping t;
    t.type = [this](int field, double value) {
        static constexpr std::array<int, 3> ids = {kLength, kWidth, kHeight};
        std::string& text = field == 0 ? LText : field == 1 ? WText : HText;
        ++ExchangeHeld;
        // Taken before the new text is set, so that KillFocusSize sees the difference from the old
        // value and runs the rules.
        TakeFocusValue(ids[static_cast<std::size_t>(field)]);
        // The text goes straight into the member and not into the control, hence ExchangeHeld
        // around the call. The value is rounded to two decimals on the way.
        text = platform::text::FormatDecimalComma(value, 2);
        KillFocusSize(field);
        --ExchangeHeld;
    };
    // The checks of OK (but the length rule that asks the die check): a size they refuse is
    // no size to advise.
    t.passes = [this] { return FailedChecks(false).empty(); };
    t.used = [this](int field) {
        static constexpr std::array<int, 3> ids = {kLength, kWidth, kHeight};
        return IsControlEnabled(ids[static_cast<std::size_t>(field)]);
    };
    // Covers what the entry rules change, sizes, parameters, counts and allowances, along with the
    // values at focus. A rule that starts to change another member needs that member added here,
    // or trying sizes would leave it altered.
    t.keep = [this] {
        Kept sizes = KeepAll(
            {KeepMembers(L, W, H, LText, WText, HText, Thickness, ThicknessText, ClosingIndex),
             KeepFocusValues(LAtFocus, WAtFocus, HAtFocus, ThicknessAtFocus)});
        Kept params = KeepAll(
            {KeepMembers(Params, ParamTexts, Counts, FluteValue, FluteAllowance, WallAllowance),
             KeepFocusValues(ParamsAtFocus, CountsAtFocus)});
        return KeepAll({sizes, params});
    };
    t.fresh = [this] { return BeforeSizes; };
    t.thickness = [this] { return static_cast<double>(Thickness); };
    // The thickness that belongs to the chosen flute, whatever the field says; NaN when no flute
    // is known, so a caller must test for it.
    t.boardThickness = [this] {
        const int f = FluteIndex();
        if (f < 0) return std::nan("");
        if (Is({"Tolmar Bartube_01"}) && FluteText == "E") return 1.5;
        return static_cast<double>(kFlutes[f].thickness);
    };
    t.typeThickness = [this](double value) {
        // A disabled thickness is left alone and no rule runs.
        if (!IsControlEnabled(kThickness)) return;
        ++ExchangeHeld;
        TakeFocusValue(kThickness);
        ThicknessText = platform::text::FormatDecimalComma(value, 2);
        KillFocusThickness();
        --ExchangeHeld;
    };
    return t;
}

}  // namespace models::standard
