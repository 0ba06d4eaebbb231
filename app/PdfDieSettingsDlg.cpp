#include "app/PdfDieSettingsDlg.h"

#include <optional>

#include "app/PdfDieSettingsFile.h"
#include "export/PdfDie.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace pdfdlg;
using exporting::kPdfGroupCount;

namespace {

constexpr int kNumberColumns = 5;  // C, M, Y, K, width

std::string Shown(double v, int decimals) {
    return platform::text::FormatDecimalComma(v, decimals);
}

}  // namespace

std::optional<double> ParsePdfDialogNumber(std::string_view text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return std::nullopt;
    text = text.substr(a, text.find_last_not_of(' ') - a + 1);
    int points = 0, digits = 0;
    for (char c : text) {
        if (c == '.' || c == ',')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return std::nullopt;
    }
    if (points > 1 || digits == 0) return std::nullopt;
    return platform::text::ParseLenientNumber(text);
}

const PdfDieDialogTexts& PdfDieDialogTextsFor(int language) {
    static const PdfDieDialogTexts kEnglish{
        "PDF die settings",
        "PDF die...",
        "Margin round the drawing:",
        "Layer",
        "Separation (spot colour)",
        "Alternate C, M, Y, K (%)",
        "Line width (mm)",
        "Reset PDF settings",
        "Cancel",
        "The separation name of the layer \"%s\" must not be empty, \"All\" or \"None\", nor "
        "longer than 127 bytes.",
        "Enter a number in its range for \"%s\": per cent from 0 to 100, widths from 0,01 to "
        "10 mm, the margin from 0 to 1000 mm."};
    static const PdfDieDialogTexts kPolish{
        "Ustawienia wykrojnika PDF",
        "Wykrojnik PDF...",
        "Margines wokół rysunku:",
        "Warstwa",
        "Separacja (kolor dodatkowy)",
        "Zastępczy C, M, Y, K (%)",
        "Grubość linii (mm)",
        "Resetuj ustawienia PDF",
        "Anuluj",
        "Nazwa separacji warstwy \"%s\" nie może być pusta, \"All\" ani \"None\", ani dłuższa "
        "niż 127 bajtów.",
        "Wpisz liczbę z zakresu dla \"%s\": procenty od 0 do 100, grubości od 0,01 do 10 mm, "
        "margines od 0 do 1000 mm."};
    return language == 1 ? kPolish : kEnglish;
}

const res::DialogTemplate& PdfDieSettingsDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Ustawienia wykrojnika PDF";
        d.cx = 400;
        const int top = 40, row = 14;
        d.cy = top + row * kPdfGroupCount + 28;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        const unsigned edit = st::TabStop | st::AutoHScroll;
        const unsigned number = edit | st::AlignRight;
        c.push_back(C(kMarginLabel, res::ControlKind::Static, "", 8, 10, 120, 10, st::AlignRight));
        c.push_back(C(kMargin, res::ControlKind::Edit, "", 132, 8, 40, 12, number));
        c.push_back(C(kMarginUnit, res::ControlKind::Static, "mm", 176, 10, 20, 10));
        c.push_back(C(kReset, res::ControlKind::Button, "", 248, 7, 144, 14, st::TabStop));
        c.push_back(C(kLayerHead, res::ControlKind::Static, "", 8, 28, 80, 10));
        c.push_back(C(kNameHead, res::ControlKind::Static, "", 92, 28, 108, 10));
        c.push_back(C(kCmykHead, res::ControlKind::Static, "", 204, 28, 136, 10));
        c.push_back(C(kWidthHead, res::ControlKind::Static, "", 330, 28, 66, 10, st::AlignRight));
        for (int g = 0; g < kPdfGroupCount; ++g) {
            const int y = top + row * g;
            c.push_back(C(RowId(g, kRowLabel), res::ControlKind::Static, "", 8, y + 2, 80, 10));
            c.push_back(C(RowId(g, kRowName), res::ControlKind::Edit, "", 92, y, 108, 12, edit));
            for (int k = 0; k < 4; ++k)
                c.push_back(C(RowId(g, kRowCyan + k), res::ControlKind::Edit, "", 204 + 32 * k, y,
                              30, 12, number));
            c.push_back(C(RowId(g, kRowWidth), res::ControlKind::Edit, "", 346, y, 46, 12, number));
        }
        const int by = top + row * kPdfGroupCount + 8;
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 260, by, 64, 14,
                      st::TabStop | st::DefaultButton));
        c.push_back(C(kCancel, res::ControlKind::Button, "Anuluj", 328, by, 64, 14, st::TabStop));
        return d;
    }();
    return t;
}

CPdfDieSettingsDlg::CPdfDieSettingsDlg() : Dialog(PdfDieSettingsDialogTemplate()) {
    On(kReset, ui::Notify::Click, [this] { OnReset(); });
}

void CPdfDieSettingsDlg::LoadFrom(const exporting::PdfDieSettings& s) {
    m_values = s;
    m_marginText = Shown(s.margin, 2);
    for (std::size_t g = 0; g < m_rows.size(); ++g) {
        const exporting::PdfSpot& p = s.spots[g];
        m_rows[g] = {p.name,
                     Shown(p.cyan, 0),
                     Shown(p.magenta, 0),
                     Shown(p.yellow, 0),
                     Shown(p.black, 0),
                     Shown(p.width, 2)};
    }
}

bool CPdfDieSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const PdfDieDialogTexts& t = PdfDieDialogTextsFor(m_language);
    SetCaption(t.caption);
    SetItemText(kCancel, t.cancel);
    SetItemText(kReset, t.reset);
    m_heads = {t.margin, t.layer, t.name, t.cmyk, t.width};
    m_layerNames = exporting::PdfGroupNames(m_language);
    UpdateData(false);
    return true;
}

void CPdfDieSettingsDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kMargin, m_marginText);
    const std::array<int, 5> heads = {kMarginLabel, kLayerHead, kNameHead, kCmykHead, kWidthHead};
    for (std::size_t i = 0; i < heads.size(); ++i) dx.Text(heads[i], m_heads[i]);
    for (int g = 0; g < kPdfGroupCount; ++g) {
        auto& r = m_rows[static_cast<std::size_t>(g)];
        dx.Text(RowId(g, kRowLabel), m_layerNames[static_cast<std::size_t>(g)]);
        for (int k = 0; k < 6; ++k) dx.Text(RowId(g, kRowName + k), r[static_cast<std::size_t>(k)]);
    }
}

void CPdfDieSettingsDlg::OnReset() {
    UpdateData(true);
    LoadFrom(exporting::PdfDieSettings::For(m_language));
    UpdateData(false);
}

void CPdfDieSettingsDlg::OnOK() {
    // Enter in a field confirms as a click on OK does, the field left first.
    if (FocusId() != kOk) GotoControl(kOk);
    if (FocusId() != kOk) return;
    UpdateData(true);
    const PdfDieDialogTexts& t = PdfDieDialogTextsFor(m_language);
    const auto refuse = [&](const std::string& format, const std::string& what, int id) {
        ui::MessageBox(this, platform::text::Format(format, what.c_str()), ui::Caption::App(),
                       ui::Buttons::Ok, ui::Icon::Warning);
        GotoControl(id);
    };
    exporting::PdfDieSettings v = m_values;
    const std::optional<double> margin = ParsePdfDialogNumber(m_marginText);
    if (!margin || *margin > kPdfMarginMax) return refuse(t.badNumber, t.margin, kMargin);
    v.margin = *margin;
    for (int g = 0; g < kPdfGroupCount; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        const auto& r = m_rows[gi];
        const std::string& layer = m_layerNames[gi];
        if (!exporting::IsUsableSeparationName(r[0]))
            return refuse(t.badName, layer, RowId(g, kRowName));
        exporting::PdfSpot& p = v.spots[gi];
        p.name = r[0];
        double* parts[kNumberColumns] = {&p.cyan, &p.magenta, &p.yellow, &p.black, &p.width};
        for (int k = 0; k < kNumberColumns; ++k) {
            const std::optional<double> n =
                ParsePdfDialogNumber(r[static_cast<std::size_t>(k + 1)]);
            const bool width = k == kNumberColumns - 1;
            const bool ok = n && (width ? *n >= kPdfWidthMin && *n <= kPdfWidthMax : *n <= 100.0);
            if (!ok) return refuse(t.badNumber, layer, RowId(g, kRowCyan + k));
            *parts[k] = *n;
        }
    }
    m_values = v;
    Dialog::OnOK();
}

}  // namespace veltrano
