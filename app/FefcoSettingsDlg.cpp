/*
 * Edits a table of numbers, one row for each flute and ten columns, together with three switches.
 * LoadFrom takes the current and the factory values, DoDataExchange ties texts and switches to the
 * controls, and StoreInto writes the result back. Each table field has a number and a two-decimal
 * text. OnKillFocusField parses the text, limits the number and rewrites the text, while StoreInto
 * reads the numbers alone. A reset copies the factory values over the current ones inside the
 * dialog.
 */
#include "app/FefcoSettingsDlg.h"

#include <algorithm>

#include "app/SettingsDlg.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace fefcodlg;

namespace {

// Left edges of the ten columns. The headings and the fields share them, which keeps each heading
// above its fields.
constexpr std::array<int, kColumns> kColumnX = {52, 100, 144, 188, 232, 276, 320, 368, 412, 456};
constexpr std::array<int, kFluteCount> kRowY = {28, 44, 60, 76, 92, 108};
// In the order of the column constants that index m_values; a new column needs a place in this
// list, in kColumnX and in RowOf.
constexpr std::array<const char*, kColumns> kHeadings = {
    "GF:", "PA2:", "PA3:", "PA4:", "PA5:", "HA:", "FA:", "SC:", "THK", "OT:"};

std::string Shown(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

// The current values of one flute as the settings hold them.
std::array<double, kColumns> RowOf(const auto& s, int flute) {
    // Works for the current and the factory settings alike, as long as both use the same member
    // names. The order of the list must match the column constants: StoreInto reads the values
    // back by those constants, with PA2 to PA5 standing for FlutePA entries 0 to 3.
    const auto f = static_cast<std::size_t>(flute);
    return {s.FluteGF[f], s.FlutePA[f][0], s.FlutePA[f][1], s.FlutePA[f][2], s.FlutePA[f][3],
            s.FluteHA[f], s.FluteFA[f],    s.FluteSC[f],    s.FluteTHK[f],   s.FluteOT[f]};
}

}  // namespace

const res::DialogTemplate& FefcoSettingsDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Ustawienia FEFCO";
        d.cx = 507;
        d.cy = 350;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        // Spans 96 to 364 and so frames the six columns from PA2 at 100 to FA, which ends at 360;
        // GF, SC, THK and OT stay outside.
        c.push_back(C(kIncreaseGroup, res::ControlKind::GroupBox, "", 96, 4, 268, 121));
        for (int col = 0; col < kColumns; ++col)
            c.push_back(C(-1, res::ControlKind::Static, kHeadings[static_cast<std::size_t>(col)],
                          kColumnX[static_cast<std::size_t>(col)], 16, 40, 9, st::AlignCenter));
        // Row labels have consecutive ids, counted up from kFirstRowLabel; DoDataExchange relies
        // on the same counting.
        for (int row = 0; row < kFluteCount; ++row)
            c.push_back(C(kFirstRowLabel + row, res::ControlKind::Static, "", 8,
                          kRowY[static_cast<std::size_t>(row)], 40, 13,
                          st::AlignRight | st::CenterVertical));
        c.push_back(C(kScNote, res::ControlKind::Static, "", 368, 128, 128, 29, st::AlignCenter));
        c.push_back(C(-1, res::ControlKind::Picture, "", 8, 192, 489, 130, st::Sunken));
        c.back().imageId = kPictureImage;
        // The tab order: the fields row by row, then the first switch, reset, OK, Cancel and
        // the two other switches.
        for (int row = 0; row < kFluteCount; ++row)
            for (int col = 0; col < kColumns; ++col)
                c.push_back(
                    C(kFieldIds[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)],
                      res::ControlKind::Edit, "", kColumnX[static_cast<std::size_t>(col)],
                      kRowY[static_cast<std::size_t>(row)], 40, 13,
                      st::TabStop | st::AlignRight | st::AutoHScroll));
        // Shared by the three switches; LeftText puts the caption to the left of the box.
        const unsigned check = st::TabStop | st::Auto | st::LeftText | st::AlignRight;
        c.push_back(C(kDustFlaps, res::ControlKind::CheckBox, "", 16, 128, 256, 13, check));
        c.push_back(
            C(kReset, res::ControlKind::Button, "", 8, 176, 488, 13, st::TabStop | st::Multiline));
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 284, 330, 64, 13,
                      st::TabStop | st::DefaultButton));
        c.push_back(C(kCancel, res::ControlKind::Button, "Cancel", 352, 330, 64, 13, st::TabStop));
        c.push_back(C(kRoundTo1mm, res::ControlKind::CheckBox, "", 16, 144, 256, 13, check));
        c.push_back(C(kFitFlapsToSheet, res::ControlKind::CheckBox, "", 16, 160, 256, 13, check));
        return d;
    }();
    return t;
}

CFefcoSettingsDlg::CFefcoSettingsDlg() : Dialog(FefcoSettingsDialogTemplate()) {
    // Row and column are captured by value, so each field's handler knows its own cell after the
    // loops have ended.
    for (int row = 0; row < kFluteCount; ++row)
        for (int col = 0; col < kColumns; ++col)
            On(kFieldIds[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)],
               ui::Notify::KillFocus, [this, row, col] { OnKillFocusField(row, col); });
    On(kReset, ui::Notify::Click, [this] { OnResetSettings(); });
}

// Gives 0 when the lenient parser finds no number, whereas OnKillFocusField keeps the previous
// value in that case.
double CFefcoSettingsDlg::ParseNumber(std::string_view text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

// Strict counterpart of ParseNumber, also with 0 for a text that gives no number.
double CFefcoSettingsDlg::ParseSignedNumber(std::string_view text) {
    return platform::text::ParseStrictNumber(text).value_or(0.0);
}

// Has to run before the dialog opens. The factory values are copied as well, so that a reset works
// without the caller's objects.
void CFefcoSettingsDlg::LoadFrom(const AppSettings& s, const FactorySettings& factory) {
    m_language = s.Language;
    for (int row = 0; row < kFluteCount; ++row) {
        const auto r = static_cast<std::size_t>(row);
        m_values[r] = RowOf(s, row);
        m_factory[r] = RowOf(factory, row);
    }
    // The texts are derived from the numbers, so this comes after the table has been filled.
    FormatAll();
    m_switches = {s.FefcoInnerFlapsNoOverlap ? 1 : 0, s.FefcoRoundTo1mm ? 1 : 0,
                  s.FefcoFitFlapsToSheet ? 1 : 0};
    m_factorySwitches = {factory.FefcoInnerFlapsNoOverlap ? 1 : 0, factory.FefcoRoundTo1mm ? 1 : 0,
                         factory.FefcoFitFlapsToSheet ? 1 : 0};
}

// Reads the numbers, not the texts, so precision beyond the two displayed decimals is kept. The
// factory copies are not stored.
void CFefcoSettingsDlg::StoreInto(AppSettings& s) const {
    for (std::size_t f = 0; f < kFluteCount; ++f) {
        const auto& v = m_values[f];
        s.FluteGF[f] = v[GF];
        s.FlutePA[f] = {v[PA2], v[PA3], v[PA4], v[PA5]};
        s.FluteHA[f] = v[HA];
        s.FluteFA[f] = v[FA];
        s.FluteSC[f] = v[SC];
        s.FluteTHK[f] = v[THK];
        s.FluteOT[f] = v[OT];
    }
    s.FefcoInnerFlapsNoOverlap = m_switches[0] != 0;
    s.FefcoRoundTo1mm = m_switches[1] != 0;
    s.FefcoFitFlapsToSheet = m_switches[2] != 0;
}

void CFefcoSettingsDlg::FormatAll() {
    for (std::size_t f = 0; f < kFluteCount; ++f)
        for (std::size_t c = 0; c < kColumns; ++c) m_fieldTexts[f][c] = Shown(m_values[f][c]);
}

bool CFefcoSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    FillSettingsDialogTexts(m_texts, m_language);
    SetCaption(m_texts[22]);
    SetItemText(kIncreaseGroup, m_texts[6]);
    SetItemText(kDustFlaps, m_texts[63]);
    SetItemText(kRoundTo1mm, m_texts[80]);
    SetItemText(kFitFlapsToSheet, m_texts[83]);
    SetItemText(kReset, m_texts[28]);
    SetItemText(kCancel, m_texts[13]);
    // Flute names are consecutive texts from 7 on: row 0 takes text 7, row 5 text 12.
    for (std::size_t f = 0; f < kFluteCount; ++f) m_rowLabels[f] = m_texts[7 + f];
    m_scNote = m_texts[27];
    // Labels and the note go through members like the fields do, so they must be set before this
    // exchange shows them.
    UpdateData(false);
    return true;
}

// Serves both directions. The numbers in m_values are not exchanged here; they follow the texts
// through OnKillFocusField.
void CFefcoSettingsDlg::DoDataExchange(ui::DataExchange& dx) {
    for (int row = 0; row < kFluteCount; ++row)
        dx.Text(kFirstRowLabel + row, m_rowLabels[static_cast<std::size_t>(row)]);
    for (std::size_t f = 0; f < kFluteCount; ++f)
        for (std::size_t c = 0; c < kColumns; ++c) dx.Text(kFieldIds[f][c], m_fieldTexts[f][c]);
    dx.Text(kScNote, m_scNote);
    dx.Check(kDustFlaps, m_switches[0]);
    dx.Check(kRoundTo1mm, m_switches[1]);
    dx.Check(kFitFlapsToSheet, m_switches[2]);
}

void CFefcoSettingsDlg::OnKillFocusField(int flute, int column) {
    // Reads the controls first, since the typed text is not yet in m_fieldTexts.
    UpdateData(true);
    const auto f = static_cast<std::size_t>(flute);
    const auto c = static_cast<std::size_t>(column);
    std::string& text = m_fieldTexts[f][c];
    double& value = m_values[f][c];
    // Digits beyond a double keep the previous value rather than store an infinity.
    const std::optional<double> parsed = column == FA ? platform::text::ParseStrictNumber(text)
                                                      : platform::text::ParseLenientNumber(text);
    if (parsed) value = *parsed;
    // The limits depend on the column; those under default take the parsed number as it is.
    switch (column) {
        case PA2:
        case PA3:
        case PA4:
        case PA5:
            // Has an upper limit alone: 62.5 becomes 50, and smaller numbers pass unchanged.
            value = std::min(value, 50.0);
            break;
        case FA:
            // Limited on both sides, so negative numbers down to -1000 are allowed here.
            value = std::clamp(value, -1000.0, 1000.0);
            break;
        case OT:
            // Compared with THK of the same flute: with THK at 4, an OT of 5 becomes 4.
            value = std::min(value, m_values[f][THK]);
            break;
        default:
            break;
    }
    // Comes after the limits, so the field shows the accepted number and not the typed one.
    text = Shown(value);
    // FA is stored as it is shown; the other columns keep the typed precision.
    if (column == FA) value = ParseSignedNumber(text);
    UpdateData(false);
}

// Goes back to the factory copy made by LoadFrom. The texts must be formatted anew before the
// exchange, which shows texts and not numbers. The caller's settings are not touched here.
void CFefcoSettingsDlg::OnResetSettings() {
    m_values = m_factory;
    FormatAll();
    m_switches = m_factorySwitches;
    UpdateData(false);
}

int RunFefcoSettings(CFefcoSettingsDlg& dialog, AppSettings& settings,
                     const FactorySettings& factory, const std::string& programFolder) {
    // Replaces whatever an earlier opening left in the dialog, including edits that were
    // cancelled.
    dialog.LoadFrom(settings, factory);
    return ShowAndSaveSettings(dialog, settings, programFolder);
}

}  // namespace veltrano
