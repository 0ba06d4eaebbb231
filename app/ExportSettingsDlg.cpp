/*
 * Edits the settings of the CNC export in a modal dialog: header text, rapid height, seven tool
 * rows, home position and zero corner. LoadFrom fills the members, DoDataExchange moves them to
 * and from the controls, and StoreInto copies them back. Depths and home coordinates exist twice,
 * as a number and as its displayed text. The focus-loss handlers carry an edited text over into
 * its number, and StoreInto reads the numbers, so a text must have passed its handler before it
 * counts. OnPaint draws the colour swatches beside the tool rows.
 */
#include "app/ExportSettingsDlg.h"

#include <algorithm>

#include "app/SettingsDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace cncdlg;

namespace {

// Bounds for spindle speeds, feeds and plunge feeds; zero lies outside them.
constexpr unsigned kMinUInt = 1, kMaxUInt = 65000;
// Holds for both signs: tool depths and the rapid height are kept between -8000 and 8000.
constexpr double kDepthLimit = 8000.0;
// The screen-colour entry that each tool row shows (knives: knife and balancing knife).
constexpr std::array<int, kCncToolCount> kRowColorEntry = {6, 2, 4, 3, 5, 0, 7};
// This row is painted in two halves from colour entries 0 and 1, so its own entry in the table
// above is not read.
constexpr int kKnivesRow = 5;

std::string Shown(double value) {
    return platform::text::FormatDecimalComma(value, 3);
}

}  // namespace

const res::DialogTemplate& ExportSettingsDialogTemplate() {
    // Built once, on the first call. Many texts are left empty because OnInitDialog supplies them
    // in the dialog's language.
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Ustawienia eksportu";
        d.cx = 479;
        d.cy = 268;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        const unsigned edit = st::TabStop | st::AutoHScroll;
        const unsigned number = edit | st::AlignRight;
        const unsigned rowLabel = st::AlignRight | st::CenterVertical;
        c.push_back(
            C(kHeaderLabel, res::ControlKind::Static, "Nagłówek pliku cnc:", 8, 8, 160, 13));
        c.push_back(C(kHeader, res::ControlKind::Edit, "", 8, 24, 424, 45,
                      st::TabStop | st::Multiline | st::WantReturn | st::VScroll));
        c.push_back(C(kExportLabel, res::ControlKind::Static, "Eksport do cnc:", 8, 72, 60, 21,
                      st::Hidden));
        const std::array<std::pair<int, int>, 5> heads = {{{kToolHead, 112},
                                                           {kSpeedHead, 184},
                                                           {kDepthHead, 256},
                                                           {kFeedHead, 328},
                                                           {kPlungeHead, 400}}};
        for (const auto& [id, x] : heads)
            c.push_back(
                C(id, res::ControlKind::Static, "", x, 72, 72, 21, st::AlignCenter | st::Sunken));
        c.push_back(C(kRapidLabel, res::ControlKind::Static, "", 8, 96, 60, 12, rowLabel));
        c.push_back(C(kRapidDepth, res::ControlKind::Edit, "", 256, 96, 72, 12, number));
        c.push_back(
            C(kRapidFeed, res::ControlKind::Edit, "", 328, 96, 72, 12, number | st::Hidden));
        for (std::size_t i = 0; i < kCncToolCount; ++i) {
            // Rows are 12 units apart: row 0 lies at 112 and row 6 at 184, ending at 196, just
            // above the home fields at 200.
            const int y = 112 + 12 * static_cast<int>(i);
            c.push_back(C(kRowLabels[i], res::ControlKind::Static, "", 8, y, 60, 12, rowLabel));
            c.push_back(
                C(kTools[i], res::ControlKind::Edit, "", 112, y, 72, 12, edit | st::AlignCenter));
            c.push_back(C(kSpeeds[i], res::ControlKind::Edit, "", 184, y, 72, 12, number));
            c.push_back(C(kDepths[i], res::ControlKind::Edit, "", 256, y, 72, 12, number));
            c.push_back(C(kFeeds[i], res::ControlKind::Edit, "", 328, y, 72, 12, number));
            c.push_back(C(kPlunges[i], res::ControlKind::Edit, "", 400, y, 72, 12, number));
        }
        c.push_back(C(kHomeLabel, res::ControlKind::Static, "", 8, 200, 96, 12, rowLabel));
        // The three fields start at 108, 160 and 212, each 48 wide with a gap of 4.
        for (std::size_t i = 0; i < 3; ++i)
            c.push_back(C(kHome[i], res::ControlKind::Edit, "", 108 + 52 * static_cast<int>(i), 200,
                          48, 13, number));
        c.push_back(C(kZeroCornerLabel, res::ControlKind::Static, "", 8, 216, 60, 12, rowLabel));
        res::ControlTemplate corner = C(kZeroCorner, res::ControlKind::ComboBox, "", 72, 216, 84,
                                        51, st::TabStop | st::DropDownList | st::VScroll);
        // These four entries are replaced when the dialog opens; OnInitDialog counts on there
        // being exactly four.
        corner.items = {"lewy dolny róg", "prawy dolny róg", "lewy górny róg", "prawy górny róg"};
        c.push_back(corner);
        c.push_back(C(kReset, res::ControlKind::Button, "", 216, 216, 144, 12, st::TabStop));
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 228, 248, 64, 13,
                      st::TabStop | st::DefaultButton));
        c.push_back(C(kCancel, res::ControlKind::Button, "Cancel", 296, 248, 64, 13, st::TabStop));
        return d;
    }();
    return t;
}

CExportSettingsDlg::CExportSettingsDlg() : Dialog(ExportSettingsDialogTemplate()) {
    On(kReset, ui::Notify::Click, [this] { OnResetCncSettings(); });
    On(kRapidDepth, ui::Notify::KillFocus,
       [this] { OnKillFocusDepth(m_rapidDepthText, m_rapidDepth); });
    // The row index is captured by value because the handler runs long after the loop has ended.
    // The text and the number are handed over as a pair, so one handler serves the rapid height
    // and the tool rows.
    for (std::size_t i = 0; i < kCncToolCount; ++i)
        On(kDepths[i], ui::Notify::KillFocus,
           [this, i] { OnKillFocusDepth(m_depthTexts[i], m_depths[i]); });
    for (int i = 0; i < 3; ++i)
        On(kHome[static_cast<std::size_t>(i)], ui::Notify::KillFocus,
           [this, i] { OnKillFocusHome(i); });
}

// Sets each number together with its text, so the two agree before the first exchange. The text
// has three decimals while the number keeps its full precision. OnResetCncSettings uses this too,
// with default settings as the source.
void CExportSettingsDlg::LoadFrom(const AppSettings& s) {
    m_language = s.Language;
    m_headerText = s.CncHeader;
    m_rapidDepth = s.CncRapidDepth;
    m_rapidDepthText = Shown(s.CncRapidDepth);
    m_rapidFeed = s.CncRapidFeed;
    for (std::size_t i = 0; i < kCncToolCount; ++i) {
        const CncTool& tool = s.CncTools[i];
        m_toolNames[i] = tool.Name;
        m_speeds[i] = tool.SpindleSpeed;
        m_depths[i] = tool.Depth;
        m_depthTexts[i] = Shown(tool.Depth);
        m_feeds[i] = tool.Feed;
        m_plunges[i] = tool.PlungeFeed;
    }
    m_home = {s.CncHomeX, s.CncHomeY, s.CncHomeZ};
    for (std::size_t i = 0; i < 3; ++i) m_homeTexts[i] = Shown(m_home[i]);
    m_zeroCorner = s.CncZeroCorner;
}

// Takes depths and home coordinates from the numbers, not from the texts on screen. The language
// is not written back, since the dialog does not edit it.
void CExportSettingsDlg::StoreInto(AppSettings& s) const {
    s.CncHeader = m_headerText;
    s.CncRapidDepth = m_rapidDepth;
    s.CncRapidFeed = m_rapidFeed;
    for (std::size_t i = 0; i < kCncToolCount; ++i) {
        CncTool& tool = s.CncTools[i];
        tool.Name = m_toolNames[i];
        tool.SpindleSpeed = m_speeds[i];
        tool.Depth = m_depths[i];
        tool.Feed = m_feeds[i];
        tool.PlungeFeed = m_plunges[i];
    }
    s.CncHomeX = m_home[0];
    s.CncHomeY = m_home[1];
    s.CncHomeZ = m_home[2];
    s.CncZeroCorner = m_zeroCorner;
}

bool CExportSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    FillSettingsDialogTexts(m_texts, m_language);
    // A stored speed or feed outside its range is told at once.
    UpdateData(true);
    SetCaption(m_texts[59]);
    SetItemText(kCancel, m_texts[13]);
    // Text numbers in the order of the control list at the end of DoDataExchange: the first, 61,
    // goes to kHeaderLabel and the last, 51, to kZeroCornerLabel. Both lists must change together.
    // The labels are filled after the read above because that exchange covers them too and would
    // overwrite them.
    const std::array<int, 17> slots = {61, 37, 38, 60, 39, 40, 41, 42, 43,
                                       44, 45, 46, 47, 48, 49, 50, 51};
    for (std::size_t i = 0; i < slots.size(); ++i)
        m_labels[i] = m_texts[static_cast<std::size_t>(slots[i])];
    SetItemText(kReset, m_texts[56]);
    // Remembered across the rebuilding of the list, so that the final exchange selects the stored
    // corner again.
    const int corner = m_zeroCorner;
    // Puts texts 52 to 55 in front, which pushes the template's entries to positions 4 to 7.
    for (int i = 0; i < 4; ++i)
        InsertString(kZeroCorner, i, m_texts[static_cast<std::size_t>(52 + i)]);
    // Runs downwards so that a deletion does not shift the entries still to be deleted.
    for (int i = 7; i >= 4; --i) DeleteString(kZeroCorner, i);
    m_zeroCorner = corner;
    UpdateData(false);
    return true;
}

// One list serves both directions: UpdateData(true) reads the controls into the members,
// UpdateData(false) shows the members. A field missing here would neither be shown nor read.
void CExportSettingsDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kHeader, m_headerText);
    dx.Text(kRapidDepth, m_rapidDepthText);
    for (std::size_t i = 0; i < kCncToolCount; ++i) {
        dx.Text(kTools[i], m_toolNames[i]);
        dx.Text(kDepths[i], m_depthTexts[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) dx.Text(kHome[i], m_homeTexts[i]);
    // The hidden rapid feed is not range-checked: nobody can see or mend it, and the G-code
    // writer does not read it, so an odd stored value must not lock OK.
    dx.UInt(kRapidFeed, m_rapidFeed);
    for (std::size_t i = 0; i < kCncToolCount; ++i) {
        dx.UInt(kSpeeds[i], m_speeds[i]);
        // The check looks at the member, so it has to follow the exchange that fills it.
        dx.Range(kSpeeds[i], m_speeds[i], kMinUInt, kMaxUInt);
        dx.UInt(kFeeds[i], m_feeds[i]);
        dx.Range(kFeeds[i], m_feeds[i], kMinUInt, kMaxUInt);
        dx.UInt(kPlunges[i], m_plunges[i]);
        dx.Range(kPlunges[i], m_plunges[i], kMinUInt, kMaxUInt);
    }
    dx.ComboIndex(kZeroCorner, m_zeroCorner);
    const std::array<int, 17> labels = {
        kHeaderLabel,  kExportLabel,  kToolHead,     kSpeedHead,    kDepthHead,      kFeedHead,
        kPlungeHead,   kRapidLabel,   kRowLabels[0], kRowLabels[1], kRowLabels[2],   kRowLabels[3],
        kRowLabels[4], kRowLabels[5], kRowLabels[6], kHomeLabel,    kZeroCornerLabel};
    for (std::size_t i = 0; i < labels.size(); ++i) dx.Text(labels[i], m_labels[i]);
}

// Both parameters refer to members of this dialog, so the read below also refreshes the text that
// is then parsed. The text is rewritten from the accepted number: an entry of 9000 becomes 8000 in
// the number and in the field.
void CExportSettingsDlg::OnKillFocusDepth(std::string& text, double& value) {
    UpdateData(true);
    // Digits beyond a double keep the previous value.
    if (const std::optional<double> v = platform::text::ParseStrictNumber(text)) value = *v;
    // Runs even when nothing could be parsed, so a loaded number beyond the limit is brought back
    // into range as well.
    value = std::clamp(value, -kDepthLimit, kDepthLimit);
    text = Shown(value);
    UpdateData(false);
}

// Works like the depth handler but sets no limits on the coordinate.
void CExportSettingsDlg::OnKillFocusHome(int index) {
    UpdateData(true);
    const auto i = static_cast<std::size_t>(index);
    if (const std::optional<double> v = platform::text::ParseStrictNumber(m_homeTexts[i]))
        m_home[i] = *v;
    // Rewrites the text from the number, so a rejected entry gives way to the previous coordinate.
    m_homeTexts[i] = Shown(m_home[i]);
    UpdateData(false);
}

void CExportSettingsDlg::OnResetCncSettings() {
    // The built-in values, which a settings block holds before any file is read.
    AppSettings defaults;
    // LoadFrom also sets the dialog's language, so the current one is passed through to keep it.
    defaults.Language = m_language;
    defaults.CncTools = DefaultCncTools();
    LoadFrom(defaults);
    // Changes just the dialog; the caller's settings keep their values until StoreInto runs.
    UpdateData(false);
}

void CExportSettingsDlg::OnOK() {
    // Enter in a field reaches the default button; only OK itself closes the dialog, and a
    // click on it has run the focus-loss handler of the field first.
    if (FocusId() != kOk) return;
    Dialog::OnOK();
}

void CExportSettingsDlg::OnPaint(platform::gfx::Canvas& canvas) {
    // The colours belong to the owner of the table and are read anew at each paint, so the table
    // must live as long as the dialog can be painted.
    if (!m_screenColors) return;
    const ColorTable& colors = *m_screenColors;
    const platform::Color black = 0x000000;
    for (int i = 0; i < kCncToolCount; ++i) {
        const platform::IRect cell = SwatchOfRow(i);
        if (i == kKnivesRow) {
            // The cell is 63 pixels wide, from 126 to 189: 31 pixels for the first colour, one for
            // the divider and 31 for the second.
            canvas.FillSolidRect({cell.left, cell.top, cell.left + 31, cell.bottom}, colors[0]);
            canvas.FillSolidRect({cell.left + 32, cell.top, cell.left + 63, cell.bottom},
                                 colors[1]);
        } else {
            canvas.FillSolidRect(
                cell,
                colors[static_cast<std::size_t>(kRowColorEntry[static_cast<std::size_t>(i)])]);
        }
        // Drawn after the fill, which covers the whole cell and would hide the frame.
        canvas.FrameRect(cell, black);
    }
    const platform::IRect knives = SwatchOfRow(kKnivesRow);
    // The divider fills the single column, 157, that the two halves leave open.
    canvas.FillSolidRect({157, knives.top, 158, knives.bottom}, black);
}

int RunCncSettings(CExportSettingsDlg& dialog, AppSettings& settings,
                   const std::string& programFolder) {
    // Reloaded at each opening because the dialog object lives on and may still hold edits from a
    // cancelled run.
    dialog.LoadFrom(settings);
    return ShowAndSaveSettings(dialog, settings, programFolder);
}

}  // namespace veltrano
