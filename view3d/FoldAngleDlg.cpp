/*
 * Asks for one crease's fold angle in a small modal dialog and accepts it only from -180 to 180
 * degrees. The caller sets m_angle and m_default before opening; OnInitDialog writes them into the
 * field and the label, and OnOK passes the typed text to FoldAngleRefusal. A refusal keeps the
 * dialog open, and m_angle changes just when the text is accepted.
 */
#include "view3d/FoldAngleDlg.h"

#include <cmath>
#include <optional>

#include "platform/text/Numbers.h"

namespace view3d {

namespace res = platform::res;
namespace ui = platform::ui;

namespace {

// Built on the first call and shared by later dialogs, so the texts of the chosen language are set
// in OnInitDialog and not here.
const res::DialogTemplate& AngleTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CFoldAngleDlg::kTemplateId;
        d.caption = "Fold angle";
        d.cx = 190;
        d.cy = 70;
        d.controls.push_back(
            res::Control(CFoldAngleDlg::kLabel, res::ControlKind::Static, "", 8, 8, 174, 18, 0));
        d.controls.push_back(
            res::Control(CFoldAngleDlg::kAngle, res::ControlKind::Edit, "", 8, 28, 80, 13,
                         res::style::TabStop | res::style::AlignRight | res::style::AutoHScroll));
        d.controls.push_back(res::Control(1, res::ControlKind::Button, "OK", 74, 50, 50, 14,
                                          res::style::DefaultButton | res::style::TabStop));
        d.controls.push_back(res::Control(2, res::ControlKind::Button, "Cancel", 132, 50, 50, 14,
                                          res::style::TabStop));
        return d;
    }();
    return t;
}

std::string Degrees(double v) {
    std::string s = platform::text::FormatDecimalComma(v, 1);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ",0") == 0) s.resize(s.size() - 2);
    return s;
}

}  // namespace

std::string FoldAngleRefusal(const std::string& text, int language, double* angle) {
    // Blanks round a signed number of digits and decimal separators, and nothing else: the
    // strict rule reads any other text as 0, which is an angle too.
    std::size_t from = text.find_first_not_of(" \t"), to = text.find_last_not_of(" \t");
    // Text of blanks alone gives npos, which must not reach substr. For " -45 ", from is 1 and to
    // is 3, so three characters are kept.
    const std::string number = from == std::string::npos ? "" : text.substr(from, to - from + 1);
    bool digit = false, other = false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        digit = digit || (c >= '0' && c <= '9');
        // A minus is accepted only as the first character, so "1-2" is refused, and so are "+5"
        // and "1e3".
        other = other || !((c >= '0' && c <= '9') || c == '.' || c == ',' || (c == '-' && i == 0));
    }
    const std::optional<double> v =
        digit && !other ? platform::text::ParseStrictNumber(number) : std::nullopt;
    // Both ends of the range are accepted. The output is written on success alone, so a refused
    // text leaves the caller's value as it was.
    if (v && std::isfinite(*v) && *v >= -180 && *v <= 180) {
        if (angle) *angle = *v;
        return {};
    }
    return language == 1 ? "Podaj kąt od -180 do 180 stopni."
                         : "Enter an angle from -180 to 180 degrees.";
}

CFoldAngleDlg::CFoldAngleDlg(int language) : Dialog(AngleTemplate()), m_language(language) {}

bool CFoldAngleDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const bool pl = m_language == 1;
    SetCaption(pl ? "Kąt zagięcia" : "Fold angle");
    SetItemText(kLabel, pl ? "Kąt zagięcia bigu w stopniach, od -180 do 180 (domyślnie " +
                                 Degrees(m_default) + "; dodatni do wewnątrz):"
                           : "Fold angle of the crease in degrees, -180 to 180 (its default " +
                                 Degrees(m_default) + "; positive folds inward):");
    SetItemText(2, pl ? "Anuluj" : "Cancel");
    SetItemText(kAngle, Degrees(m_angle));
    GotoControl(kAngle);
    SelectText(kAngle, 0, -1);
    return false;
}

void CFoldAngleDlg::OnOK() {
    double angle = 0;
    const std::string refusal = FoldAngleRefusal(GetItemText(kAngle), m_language, &angle);
    if (!refusal.empty()) {
        ui::MessageBox(this, refusal, ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        GotoControl(kAngle);
        SelectText(kAngle, 0, -1);
        return;
    }
    m_angle = angle;
    EndDialog(ui::kOk);
}

}  // namespace view3d
