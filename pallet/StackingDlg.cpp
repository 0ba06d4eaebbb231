#include "pallet/StackingDlg.h"

#include <cmath>
#include <optional>

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"

namespace corvesta {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace stackdlg;

namespace {

struct StackTexts {
    const char* caption;
    const char* labels[kRowCount];
    const char* patterns[2];
    const char* ranges[2];
    const char* inputs;
    const char* results;
    const char* noPack;
    const char* bad;  // "%s": the row's label
    const char* cancel;
};

const StackTexts& TextsFor(int language) {
    static const StackTexts kEnglish{
        "Strength of the stack",
        {"Filled mass of one box (kg):", "Filled mass of one collective pack:", "Board grade:",
         "Days under load:", "Relative humidity (%):", "Pallet pattern:",
         "Overhang (the layer past the pallet):", "Deck-board gaps under the boxes (mm):",
         "Pallets stacked on each other:", "Mass of one empty pallet (kg):",
         "Safety factor required:", "Published ranges of loss:"},
        {"Columnar (as Corvesta stacks)", "Interlocked"},
        {"Worst case (larger loss)", "Best case (smaller loss)"},
        "Inputs",
        "The bottom box",
        "(boxes, not packs)",
        "Enter a number in its range for \"%s\" (masses up to 100000 kg, days up to 3650, humidity "
        "0 to 100 %%, gaps up to 1000 mm, 1 to 10 pallets, a safety factor of 0.1 to 100).",
        "Cancel"};
    static const StackTexts kPolish{
        "Wytrzymałość stosu",
        {"Masa pudła z zawartością (kg):", "Masa kartonu zbiorczego z zawartością:",
         "Gatunek tektury:", "Dni pod obciążeniem:", "Wilgotność względna (%):",
         "Układ na palecie:", "Nawis (warstwa poza paletą):", "Szczeliny desek pod pudłami (mm):",
         "Palety ustawione na sobie:", "Masa pustej palety (kg):",
         "Wymagany współczynnik bezpieczeństwa:", "Opublikowane zakresy strat:"},
        {"Kolumnowy (jak układa Corvesta)", "Wiązany (na zakładkę)"},
        {"Najgorszy (większa strata)", "Najlepszy (mniejsza strata)"},
        "Dane",
        "Dolne pudło",
        "(pudła, nie paczki)",
        "Wpisz liczbę z zakresu dla \"%s\" (masy do 100000 kg, dni do 3650, wilgotność od 0 do "
        "100 %%, szczeliny do 1000 mm, od 1 do 10 palet, współczynnik bezpieczeństwa od 0.1 do "
        "100).",
        "Anuluj"};
    return language == 1 ? kPolish : kEnglish;
}

bool IsList(int row) {
    return row == kGradeRow || row == kPatternRow || row == kRangesRow;
}
bool IsShown(int row) {
    return row == kPackMassRow || row == kOverhangRow;
}

std::optional<double> FieldNumber(const std::string& text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    const std::string_view t = std::string_view(text).substr(a, text.find_last_not_of(' ') - a + 1);
    int points = 0, digits = 0;
    for (char c : t) {
        if (c == '.' || c == ',')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (points > 1 || digits == 0) return std::nullopt;
    return platform::text::ParseStrictNumber(t);
}

// Corvesta shows numbers with a decimal point in both languages.
std::string Comma(double v, int decimals) {
    std::string s;
    platform::text::AppendFixed(s, v, decimals);
    return s;
}

}  // namespace

const res::DialogTemplate& StackingDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Wytrzymałość stosu";
        d.cx = 520;
        const int row = 16, top = 18;
        d.cy = top + row * kRowCount + 48;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        c.push_back(
            C(kInputsGroup, res::ControlKind::GroupBox, "", 4, 4, 258, top + row * kRowCount, 0));
        for (int r = 0; r < kRowCount; ++r) {
            const int y = top + row * r;
            c.push_back(
                C(kLabelBase + r, res::ControlKind::Static, "", 8, y + 2, 130, 10, st::AlignRight));
            if (IsList(r)) {
                c.push_back(C(Field(r), res::ControlKind::ComboBox, "", 142, y, 116, 100,
                              st::TabStop | st::DropDownList | st::VScroll));
            } else if (IsShown(r)) {
                c.push_back(C(Field(r), res::ControlKind::Static, "", 142, y + 2, 116, 10));
            } else {
                c.push_back(C(Field(r), res::ControlKind::Edit, "", 142, y, 60, 12,
                              st::TabStop | st::AutoHScroll | st::AlignRight));
            }
        }
        c.push_back(C(kResultsGroup, res::ControlKind::GroupBox, "", 266, 4, 250,
                      top + row * kRowCount, 0));
        c.push_back(
            C(kResults, res::ControlKind::Static, "", 272, top, 240, row * kRowCount - 6, 0));
        const int by = top + row * kRowCount + 6;
        c.push_back(C(kLimits, res::ControlKind::Static, "", 8, by, 400, 40, 0));
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 412, by + 24, 50, 14,
                      st::TabStop | st::DefaultButton));
        c.push_back(
            C(kCancel, res::ControlKind::Button, "Anuluj", 466, by + 24, 50, 14, st::TabStop));
        return d;
    }();
    return t;
}

CStackingDlg::CStackingDlg() : Dialog(StackingDialogTemplate()) {
    SetDdxProfile(ui::DdxProfile::AddOn());
    SetNumberSeparator('.');
    for (int r = 0; r < kRowCount; ++r) {
        if (IsShown(r)) continue;
        On(Field(r), IsList(r) ? ui::Notify::SelChange : ui::Notify::Change, [this, r] {
            if (IsList(r)) {
                const int sel = GetCurSel(Field(r));
                (r == kGradeRow     ? gradeIndex_
                 : r == kPatternRow ? patternIndex_
                                    : rangesIndex_) = sel;
            } else {
                fields_[r] = GetItemText(Field(r));
            }
            Refresh();
        });
    }
}

bool CStackingDlg::FromFields(StackingSettings& s, int* badRow) const {
    s = m_settings;
    const auto take = [&](int row, double& into, double lo, double hi) {
        const std::optional<double> v = FieldNumber(fields_[row]);
        if (v && std::isfinite(*v) && *v >= lo && *v <= hi) {
            into = std::round(*v * 1000.0) / 1000.0;
            return true;
        }
        if (badRow) *badRow = row;
        return false;
    };
    double pallets = 1;
    if (!take(kBoxMassRow, s.boxMassKg, 0, kMaxMassKg) ||
        !take(kDaysRow, s.daysUnderLoad, 0, kMaxDays) ||
        !take(kRhRow, s.relativeHumidity, 0, 100) ||
        !take(kDeckGapRow, s.deckGapMm, 0, kMaxGapMm) ||
        !take(kPalletsRow, pallets, 1, kMaxPalletsStacked) ||
        !take(kPalletMassRow, s.palletMassKg, 0, kMaxMassKg) ||
        !take(kSafetyRow, s.requiredSafetyFactor, kMinSafetyFactor, kMaxSafetyFactor))
        return false;
    if (pallets != std::floor(pallets)) {
        if (badRow) *badRow = kPalletsRow;
        return false;
    }
    s.palletsStacked = static_cast<int>(pallets);
    if (gradeIndex_ >= 0 && gradeIndex_ < static_cast<int>(gradeNames_.size()))
        s.gradeName = gradeNames_[static_cast<std::size_t>(gradeIndex_)];
    s.pattern = patternIndex_ == 1 ? strength::PalletPattern::Interlocked
                                   : strength::PalletPattern::Columnar;
    s.factorCase = rangesIndex_ == 1 ? strength::FactorCase::Best : strength::FactorCase::Worst;
    return true;
}

StackingCheck CStackingDlg::Current() const {
    StackingSettings s;
    if (!FromFields(s, nullptr)) s = m_settings;
    return CheckStacking(m_calc, s, m_table);
}

bool CStackingDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const StackTexts& t = TextsFor(m_language);
    SetCaption(t.caption);
    SetItemText(kCancel, t.cancel);
    for (int r = 0; r < kRowCount; ++r) labels_[r] = t.labels[r];
    inputsCaption_ = t.inputs;
    resultsCaption_ = t.results;
    limits_ = StackingLimitsText(m_language);
    const StackingSettings& s = m_settings;
    fields_[kBoxMassRow] = Comma(s.boxMassKg, 2);
    fields_[kDaysRow] = Comma(s.daysUnderLoad, 0);
    fields_[kRhRow] = Comma(s.relativeHumidity, 0);
    fields_[kDeckGapRow] = Comma(s.deckGapMm, 0);
    fields_[kPalletsRow] = std::to_string(s.palletsStacked);
    fields_[kPalletMassRow] = Comma(s.palletMassKg, 1);
    fields_[kSafetyRow] = Comma(s.requiredSafetyFactor, 2);
    for (int r : {kGradeRow, kPatternRow, kRangesRow}) ResetContent(Field(r));
    gradeNames_.clear();
    const StackingCheck k = CheckStacking(m_calc, s, m_table);
    gradeIndex_ = 0;
    for (const strength::BoardGrade* g : GradesForUnit(m_calc, m_table)) {
        if (k.grade && g->name == k.grade->name) gradeIndex_ = static_cast<int>(gradeNames_.size());
        gradeNames_.push_back(g->name);
        AddString(Field(kGradeRow), platform::text::Format("%s (%s mm, %s kN/m)", g->name.c_str(),
                                                           Comma(g->caliperMm, 2).c_str(),
                                                           Comma(g->ectKnPerM, 2).c_str()));
    }
    for (const char* p : t.patterns) AddString(Field(kPatternRow), p);
    for (const char* r : t.ranges) AddString(Field(kRangesRow), r);
    patternIndex_ = s.pattern == strength::PalletPattern::Interlocked ? 1 : 0;
    rangesIndex_ = s.factorCase == strength::FactorCase::Best ? 1 : 0;
    Refresh();
    UpdateData(false);
    return true;
}

void CStackingDlg::Refresh() {
    const StackTexts& t = TextsFor(m_language);
    StackingSettings s;
    if (!FromFields(s, nullptr)) s = m_settings;
    const StackingCheck k = CheckStacking(m_calc, s, m_table);
    fields_[kPackMassRow] = k.pack ? Comma(k.unitMassKg, 2) + " kg" : std::string(t.noPack);
    fields_[kOverhangRow] = Comma(k.overhangMm, 1) + " mm";
    results_.clear();
    for (const std::string& line : StackingLines(k, s, m_language))
        results_ += (results_.empty() ? "" : "\n") + line;
    if (IsRunning()) {
        SetItemText(Field(kPackMassRow), fields_[kPackMassRow]);
        SetItemText(Field(kOverhangRow), fields_[kOverhangRow]);
        SetItemText(kResults, results_);
    }
}

void CStackingDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kInputsGroup, inputsCaption_);
    dx.Text(kResultsGroup, resultsCaption_);
    for (int r = 0; r < kRowCount; ++r) {
        dx.Text(kLabelBase + r, labels_[r]);
        if (r == kGradeRow) {
            if (!gradeNames_.empty()) dx.ComboIndex(Field(r), gradeIndex_);
        } else if (r == kPatternRow) {
            dx.ComboIndex(Field(r), patternIndex_);
        } else if (r == kRangesRow) {
            dx.ComboIndex(Field(r), rangesIndex_);
        } else {
            dx.Text(Field(r), fields_[r]);
        }
    }
    dx.Text(kResults, results_);
    dx.Text(kLimits, limits_);
}

void CStackingDlg::OnOK() {
    if (FocusId() != kOk) return;
    UpdateData(true);
    StackingSettings s;
    int bad = 0;
    if (!FromFields(s, &bad)) {
        std::string label = labels_[bad];
        if (!label.empty() && label.back() == ':') label.pop_back();
        ui::MessageBox(this, platform::text::Format(TextsFor(m_language).bad, label.c_str()),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        GotoControl(Field(bad));
        return;
    }
    s.enabled = true;
    m_settings = s;
    Dialog::OnOK();
}

}  // namespace corvesta
