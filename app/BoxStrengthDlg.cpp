#include "app/BoxStrengthDlg.h"

#include <cmath>
#include <optional>

#include "app/PdfDieSettingsDlg.h"
#include "app/SettingsWarnings.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"
#include "strength/Compression.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace bctdlg;
using strength::BoxStrengthKind;

namespace {

struct BctTexts {
    const char* caption;
    const char* labels[kRowCount];
    const char* formula;
    const char* notApplicable;
    const char* noGrade;
    const char* noBox;
    const char* noSize;
    const char* slottedFactor;
    const char* badFactor;
    const char* cancel;
};

const BctTexts& TextsFor(int language) {
    static const BctTexts kEnglish{
        "Box compression (BCT)",
        {"Box style:", "Flute:", "Board grade:", "Caliper:", "Edge crush (ECT):",
         "Inside length x width:", "Inside perimeter 2 (L + W):", "Formula (McKee):",
         "BCT of the regular slotted box:", "Strength factor of the style (% of the slotted box):",
         "BCT of this box:"},
        "BCT = 5,87 x ECT x \xE2\x88\x9A(caliper x perimeter)",
        "McKee's formula does not apply to folding-carton styles.",
        "No board grade of this flute: add one in Settings > Board grades.",
        "No box of the FEFCO or the custom corrugated catalogue is drawn.",
        "The drawing has no inside length and width.",
        "100",
        "Enter the strength factor as a per cent from 1 to 500.",
        "Cancel"};
    static const BctTexts kPolish{
        "Wytrzymałość pudła na zgniatanie (BCT)",
        {"Typ pudła:", "Fala:", "Gatunek tektury:", "Grubość:", "Odporność na zgniatanie (ECT):",
         "Długość x szerokość wewnątrz:", "Obwód wewnętrzny 2 (L + W):", "Wzór (McKee):",
         "BCT pudła klapowego:", "Współczynnik wytrzymałości wzoru (% pudła klapowego):",
         "BCT tego pudła:"},
        "BCT = 5,87 x ECT x \xE2\x88\x9A(grubość x obwód)",
        "Wzór McKee nie dotyczy wzorów z kartonu składanego.",
        "Brak gatunku tektury tej fali: dodaj go w Ustawienia > Gatunki tektury.",
        "Nie narysowano pudła z katalogu FEFCO ani z własnego katalogu tektury falistej.",
        "Rysunek nie ma długości i szerokości wewnętrznej.",
        "100",
        "Wpisz współczynnik wytrzymałości w procentach od 1 do 500.",
        "Anuluj"};
    return language == 1 ? kPolish : kEnglish;
}

std::string Mm(double v) {
    return platform::text::FormatDecimalComma(v, 2) + " mm";
}

std::string Force(double n) {
    return platform::text::Format("%.0f N (%.0f kgf, %.0f lbf)", n, strength::NewtonsToKgf(n),
                                  strength::NewtonsToLbf(n));
}

}  // namespace

const res::DialogTemplate& BoxStrengthDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Wytrzymałość pudła na zgniatanie (BCT)";
        d.cx = 340;
        const int row = 14;
        d.cy = 8 + row * kRowCount + 70;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        for (int r = 0; r < kRowCount; ++r) {
            const int y = 8 + row * r;
            c.push_back(
                C(kLabelBase + r, res::ControlKind::Static, "", 8, y + 2, 166, 10, st::AlignRight));
            if (r == kGradeRow) {
                res::ControlTemplate combo = C(kGrade, res::ControlKind::ComboBox, "", 178, y, 154,
                                               120, st::TabStop | st::DropDownList | st::VScroll);
                c.push_back(combo);
            } else if (r == kFactorRow) {
                c.push_back(C(kFactor, res::ControlKind::Edit, "", 178, y, 50, 12,
                              st::TabStop | st::AutoHScroll | st::AlignRight));
            } else {
                c.push_back(C(kValueBase + r, res::ControlKind::Static, "", 178, y + 2, 156, 10));
            }
        }
        const int by = 8 + row * kRowCount + 4;
        c.push_back(C(kLimits, res::ControlKind::Static, "", 8, by, 324, 40));
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 220, by + 46, 54, 14,
                      st::TabStop | st::DefaultButton));
        c.push_back(
            C(kCancel, res::ControlKind::Button, "Anuluj", 278, by + 46, 54, 14, st::TabStop));
        return d;
    }();
    return t;
}

CBoxStrengthDlg::CBoxStrengthDlg() : Dialog(BoxStrengthDialogTemplate()) {
    On(kGrade, ui::Notify::SelChange, [this] { OnGradeChanged(); });
    On(kFactor, ui::Notify::Change, [this] { OnFactorChanged(); });
}

std::optional<double> CBoxStrengthDlg::TypedFactor() const {
    const std::optional<double> f = ParsePdfDialogNumber(factorText_);
    if (!f || *f < strength::kFactorMinPercent || *f > strength::kFactorMaxPercent)
        return std::nullopt;
    return std::round(*f * 10.0) / 10.0;
}

strength::StrengthTable CBoxStrengthDlg::Edited() const {
    strength::StrengthTable t = m_table;
    const strength::BoxStrength s = strength::BoxStrengthOf(m_box, m_table);
    if (gradeIndex_ >= 0 && gradeIndex_ < static_cast<int>(gradeNames_.size())) {
        const std::string& name = gradeNames_[static_cast<std::size_t>(gradeIndex_)];
        if (!s.grade || s.grade->name != name) t.Choose(m_box.flute, name);
    }
    // A factor is kept once the user gives one other than the slotted box's own.
    if (s.kind == BoxStrengthKind::Estimated && !s.regularSlotted)
        if (const std::optional<double> f = TypedFactor())
            if (s.factorIsUsers || *f != 100.0) t.SetFactor(m_box.modelName, *f);
    return t;
}

strength::BoxStrength CBoxStrengthDlg::Current() const {
    return strength::BoxStrengthOf(m_box, Edited());
}

bool CBoxStrengthDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const BctTexts& t = TextsFor(m_language);
    SetCaption(t.caption);
    SetItemText(kCancel, t.cancel);
    for (int r = 0; r < kRowCount; ++r) labels_[r] = t.labels[r];
    limits_ =
        std::string(m_language == 1 ? "Jednostki: ECT w kN/m (N/mm), grubość i obwód w mm, "
                                      "BCT w N (kgf i lbf obok). "
                                    : "Units: ECT in kN/m (N/mm), caliper and perimeter in mm, "
                                      "BCT in N (kgf and lbf beside). ") +
        strength::McKeeLimitsText(m_language);
    gradeNames_.clear();
    ResetContent(kGrade);
    const strength::BoxStrength s = strength::BoxStrengthOf(m_box, m_table);
    const bool corrugated =
        s.kind != BoxStrengthKind::NoBox && s.kind != BoxStrengthKind::NotCorrugated;
    if (corrugated)
        for (const strength::BoardGrade& g : m_table.grades)
            if (g.flute == m_box.flute) {
                gradeNames_.push_back(g.name);
                AddString(kGrade, g.name);
            }
    gradeIndex_ = 0;
    if (s.grade)
        for (std::size_t i = 0; i < gradeNames_.size(); ++i)
            if (gradeNames_[i] == s.grade->name) gradeIndex_ = static_cast<int>(i);
    factorText_ = platform::text::FormatDecimalComma(s.factorPercent, 1);
    EnableControl(kGrade, !gradeNames_.empty());
    EnableControl(kFactor, s.kind == BoxStrengthKind::Estimated && !s.regularSlotted);
    Refresh();
    UpdateData(false);
    return true;
}

void CBoxStrengthDlg::Refresh() {
    const BctTexts& t = TextsFor(m_language);
    const strength::BoxStrength s = Current();
    for (std::string& v : values_) v.clear();
    values_[kStyleRow] = m_box.modelName.empty() ? "-" : m_box.modelName;
    values_[kFluteRow] = m_box.flute;
    switch (s.kind) {
        case BoxStrengthKind::NoBox:
            values_[kBctRow] = t.noBox;
            break;
        case BoxStrengthKind::NotCorrugated:
            values_[kBctRow] = t.notApplicable;
            break;
        case BoxStrengthKind::NoGrade:
            values_[kBctRow] = t.noGrade;
            break;
        case BoxStrengthKind::NoSize:
            values_[kBctRow] = t.noSize;
            break;
        case BoxStrengthKind::Estimated:
            break;
    }
    if (s.grade) {
        values_[kCaliperRow] = Mm(s.grade->caliperMm);
        values_[kEctRow] = platform::text::FormatDecimalComma(s.grade->ectKnPerM, 2) + " kN/m";
    }
    if (s.kind == BoxStrengthKind::Estimated || s.kind == BoxStrengthKind::NoSize) {
        values_[kSizesRow] =
            platform::text::FormatDecimalComma(m_box.lengthMm, 2) + " x " + Mm(m_box.widthMm);
        values_[kFormulaRow] = t.formula;
    }
    if (s.kind == BoxStrengthKind::Estimated) {
        values_[kPerimeterRow] = Mm(s.perimeterMm);
        values_[kSlottedRow] = Force(s.slottedBctN);
        values_[kBctRow] = Force(s.bctN);
        if (s.regularSlotted) factorText_ = t.slottedFactor;
    }
    // The values only: the factor's field keeps its text and caret while it is typed in.
    if (IsRunning())
        for (int r = 0; r < kRowCount; ++r)
            if (r != kGradeRow && r != kFactorRow) SetItemText(kValueBase + r, values_[r]);
}

void CBoxStrengthDlg::DoDataExchange(ui::DataExchange& dx) {
    for (int r = 0; r < kRowCount; ++r) {
        dx.Text(kLabelBase + r, labels_[r]);
        if (r == kGradeRow) {
            if (!gradeNames_.empty()) dx.ComboIndex(kGrade, gradeIndex_);
        } else if (r == kFactorRow) {
            dx.Text(kFactor, factorText_);
        } else {
            dx.Text(kValueBase + r, values_[r]);
        }
    }
    dx.Text(kLimits, limits_);
}

void CBoxStrengthDlg::OnGradeChanged() {
    gradeIndex_ = GetCurSel(kGrade);
    Refresh();
}

void CBoxStrengthDlg::OnFactorChanged() {
    factorText_ = GetItemText(kFactor);
    if (TypedFactor()) Refresh();
}

void CBoxStrengthDlg::OnOK() {
    if (FocusId() != kOk) return;
    UpdateData(true);
    const strength::BoxStrength s = strength::BoxStrengthOf(m_box, m_table);
    if (s.kind == BoxStrengthKind::Estimated && !s.regularSlotted && !TypedFactor()) {
        ui::MessageBox(this, TextsFor(m_language).badFactor, ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Warning);
        GotoControl(kFactor);
        return;
    }
    m_table = Edited();
    Dialog::OnOK();
}

int RunBoxStrength(CBoxStrengthDlg& dialog, int language, const strength::DrawnBox& box,
                   const std::string& databaseFolder) {
    dialog.m_language = language;
    dialog.m_box = box;
    dialog.m_table = strength::LoadStrengthTable(databaseFolder);
    const strength::StrengthTable before = dialog.m_table;
    const int result = dialog.DoModal();
    if (result != ui::kOk || dialog.m_table == before) return result;
    try {
        strength::WriteStrengthTableFile(databaseFolder, dialog.m_table);
    } catch (const std::exception&) {
        ReportFileNotWritten(strength::StrengthTablePath(databaseFolder), language);
    }
    return result;
}

}  // namespace veltrano
