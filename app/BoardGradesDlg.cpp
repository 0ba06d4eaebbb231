#include "app/BoardGradesDlg.h"

#include <cmath>
#include <optional>

#include "app/PdfDieSettingsDlg.h"
#include "app/SettingsWarnings.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace gradesdlg;

namespace {

struct GradesTexts {
    const char* caption;
    const char* heads[5];
    const char* note;
    const char* defaults;
    const char* cancel;
    const char* badRow;    // "%d": the row, "%s": the problem
    const char* sameName;  // "%s": the name
    const char* noGrade;
};

const GradesTexts& TextsFor(int language) {
    static const GradesTexts kEnglish{
        "Board grades",
        {"Flute", "Walls", "Caliper (mm)", "ECT (kN/m)", "Name"},
        "A grade a row; an empty row is none. The first grade of a flute is its drawings' grade "
        "until another is chosen in Project > Box compression (BCT). The defaults: the carriers' "
        "ECT grades (32, 44; 48, 61; 67, 80 lb/in) on the Fibre Box Handbook's flute heights.",
        "Defaults",
        "Cancel",
        "Row %d: %s",
        "Two grades are named \"%s\": each grade needs a name of its own.",
        "Enter at least one grade."};
    static const GradesTexts kPolish{
        "Gatunki tektury",
        {"Fala", "Ścianki", "Grubość (mm)", "ECT (kN/m)", "Nazwa"},
        "Jeden gatunek w wierszu; pusty wiersz to brak gatunku. Pierwszy gatunek fali jest "
        "gatunkiem jej rysunków, dopóki w Projekt > Wytrzymałość pudła (BCT) nie wybrano innego. "
        "Domyślne: klasy ECT przewoźników (32, 44; 48, 61; 67, 80 lb/in) na wysokościach fal "
        "z Fibre Box Handbook.",
        "Domyślne",
        "Anuluj",
        "Wiersz %d: %s",
        "Dwa gatunki noszą nazwę \"%s\": każdy gatunek musi mieć własną nazwę.",
        "Wpisz co najmniej jeden gatunek."};
    return language == 1 ? kPolish : kEnglish;
}

std::string Shown(double v) {
    return platform::text::FormatDecimalComma(v, 2);
}

}  // namespace

const res::DialogTemplate& BoardGradesDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Gatunki tektury";
        d.cx = 380;
        const int top = 22, row = 13;
        d.cy = top + row * kRows + 50;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        const unsigned edit = st::TabStop | st::AutoHScroll;
        const unsigned number = edit | st::AlignRight;
        const int x[kColumns] = {8, 48, 88, 144, 200};
        const int w[kColumns] = {36, 36, 52, 52, 172};
        const int heads[kColumns] = {kFluteHead, kWallsHead, kCaliperHead, kEctHead, kNameHead};
        for (int k = 0; k < kColumns; ++k)
            c.push_back(C(heads[k], res::ControlKind::Static, "", x[k], 8, w[k], 10));
        for (int r = 0; r < kRows; ++r)
            for (int k = 0; k < kColumns; ++k)
                c.push_back(C(RowId(r, k), res::ControlKind::Edit, "", x[k], top + row * r, w[k],
                              12, k == kRowFlute || k == kRowName ? edit : number));
        const int by = top + row * kRows + 4;
        c.push_back(C(kNote, res::ControlKind::Static, "", 8, by, 270, 42));
        c.push_back(C(kDefaults, res::ControlKind::Button, "", 300, by, 72, 14, st::TabStop));
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 300, by + 18, 34, 14,
                      st::TabStop | st::DefaultButton));
        c.push_back(
            C(kCancel, res::ControlKind::Button, "Anuluj", 338, by + 18, 34, 14, st::TabStop));
        return d;
    }();
    return t;
}

CBoardGradesDlg::CBoardGradesDlg() : Dialog(BoardGradesDialogTemplate()) {
    On(kDefaults, ui::Notify::Click, [this] { OnDefaults(); });
}

void CBoardGradesDlg::LoadFrom(const strength::StrengthTable& t) {
    m_table = t;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (r < t.grades.size()) {
            const strength::BoardGrade& g = t.grades[r];
            m_rows[r] = {g.flute, std::to_string(g.walls), Shown(g.caliperMm), Shown(g.ectKnPerM),
                         g.name};
        } else {
            m_rows[r] = {};
        }
    }
}

bool CBoardGradesDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const GradesTexts& t = TextsFor(m_language);
    SetCaption(t.caption);
    SetItemText(kCancel, t.cancel);
    SetItemText(kDefaults, t.defaults);
    for (int k = 0; k < kColumns; ++k) m_heads[static_cast<std::size_t>(k)] = t.heads[k];
    m_heads[5] = t.note;
    UpdateData(false);
    return true;
}

void CBoardGradesDlg::DoDataExchange(ui::DataExchange& dx) {
    const int heads[6] = {kFluteHead, kWallsHead, kCaliperHead, kEctHead, kNameHead, kNote};
    for (int k = 0; k < 6; ++k) dx.Text(heads[k], m_heads[static_cast<std::size_t>(k)]);
    for (int r = 0; r < kRows; ++r)
        for (int k = 0; k < kColumns; ++k)
            dx.Text(RowId(r, k), m_rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]);
}

void CBoardGradesDlg::OnDefaults() {
    UpdateData(true);
    strength::StrengthTable t = m_table;
    t.grades = strength::DefaultStrengthTable().grades;
    LoadFrom(t);
    UpdateData(false);
}

void CBoardGradesDlg::OnOK() {
    if (FocusId() != kOk) return;
    UpdateData(true);
    const GradesTexts& texts = TextsFor(m_language);
    const auto refuse = [&](const std::string& text, int id) {
        ui::MessageBox(this, text, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        GotoControl(id);
    };
    strength::StrengthTable t = m_table;
    t.grades.clear();
    for (int r = 0; r < kRows; ++r) {
        auto& row = m_rows[static_cast<std::size_t>(r)];
        for (std::string& s : row) {
            const std::size_t a = s.find_first_not_of(' ');
            s = a == std::string::npos ? std::string()
                                       : s.substr(a, s.find_last_not_of(' ') - a + 1);
        }
        bool empty = true;
        for (const std::string& s : row) empty = empty && s.empty();
        if (empty) continue;
        strength::BoardGrade g;
        g.flute = row[kRowFlute];
        const std::optional<double> walls = ParsePdfDialogNumber(row[kRowWalls]);
        const std::optional<double> caliper = ParsePdfDialogNumber(row[kRowCaliper]);
        const std::optional<double> ect = ParsePdfDialogNumber(row[kRowEct]);
        g.walls = walls && *walls >= 1 && *walls <= 3 && *walls == static_cast<int>(*walls)
                      ? static_cast<int>(*walls)
                      : 0;
        g.caliperMm = caliper ? std::round(*caliper * 100.0) / 100.0 : 0.0;
        g.ectKnPerM = ect ? std::round(*ect * 100.0) / 100.0 : 0.0;
        g.name = row[kRowName];
        const std::string problem = strength::GradeProblem(g, m_language);
        if (!problem.empty()) {
            const auto within = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
            const int column =
                !strength::IsSoundGrade({g.flute, 1, 1.0, 1.0, "x"}) ? kRowFlute
                : g.walls == 0                                       ? kRowWalls
                : !within(g.caliperMm, strength::kCaliperMinMm, strength::kCaliperMaxMm)
                    ? kRowCaliper
                : !within(g.ectKnPerM, strength::kEctMinKnPerM, strength::kEctMaxKnPerM) ? kRowEct
                                                                                         : kRowName;
            return refuse(platform::text::Format(texts.badRow, r + 1, problem.c_str()),
                          RowId(r, column));
        }
        if (t.Named(g.name))
            return refuse(platform::text::Format(texts.sameName, g.name.c_str()),
                          RowId(r, kRowName));
        t.grades.push_back(std::move(g));
    }
    if (t.grades.empty()) return refuse(texts.noGrade, RowId(0, kRowFlute));
    t.DropStaleChoices();
    m_table = std::move(t);
    Dialog::OnOK();
}

int RunBoardGrades(CBoardGradesDlg& dialog, int language, const std::string& databaseFolder) {
    dialog.m_language = language;
    dialog.LoadFrom(strength::LoadStrengthTable(databaseFolder));
    const int result = dialog.DoModal();
    if (result != ui::kOk) return result;
    try {
        strength::WriteStrengthTableFile(databaseFolder, dialog.m_table);
    } catch (const std::exception&) {
        ReportFileNotWritten(strength::StrengthTablePath(databaseFolder), language);
    }
    return result;
}

}  // namespace veltrano
