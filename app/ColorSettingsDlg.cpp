#include "app/ColorSettingsDlg.h"

#include "app/SettingsDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using namespace colordlg;

namespace {

// The label slot of each row.
constexpr std::array<int, kColorCount + 1> kLabelSlots = {48, 65, 44, 46, 45, 47, 43,
                                                          49, 66, 67, 68, 69, 82};
constexpr int kRows = kColorCount + 1;

}  // namespace

const res::DialogTemplate& ColorSettingsDialogTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = kTemplateId;
        d.caption = "Ustawienia kolorów";
        d.cx = 347;
        d.cy = 248;
        const auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };
        auto& c = d.controls;
        c.push_back(C(kScreenGroup, res::ControlKind::GroupBox, "", 92, 4, 80, 220));
        c.push_back(C(kPrintGroup, res::ControlKind::GroupBox, "", 176, 4, 80, 204));
        c.push_back(C(kExportGroup, res::ControlKind::GroupBox, "", 260, 4, 80, 204));
        for (int r = 0; r < kRows; ++r)
            c.push_back(C(kLabels[static_cast<std::size_t>(r)], res::ControlKind::Static, "", 8,
                          16 + 16 * r, 80, 13, st::AlignRight | st::CenterVertical));
        // Column by column, so Tab runs down each table.
        for (int r = 0; r < kRows; ++r)
            c.push_back(C(r < kColorCount ? kFirstScreenButton + r : kBackgroundButton,
                          res::ControlKind::Button, "Zmień", 136, 16 + 16 * r, 32, 13,
                          st::TabStop));
        for (int r = 0; r < kColorCount; ++r)
            c.push_back(C(kFirstPrintButton + r, res::ControlKind::Button, "Zmień", 220,
                          16 + 16 * r, 32, 13, st::TabStop));
        for (int r = 0; r < kColorCount; ++r)
            c.push_back(C(kFirstExportButton + r, res::ControlKind::Button, "Zmień", 304,
                          16 + 16 * r, 32, 13, st::TabStop));
        c.push_back(C(kReset, res::ControlKind::Button, "", 8, 228, 128, 13, st::TabStop));
        c.push_back(C(kOk, res::ControlKind::Button, "OK", 208, 228, 64, 13,
                      st::TabStop | st::DefaultButton));
        c.push_back(C(kCancel, res::ControlKind::Button, "Cancel", 276, 228, 64, 13, st::TabStop));
        return d;
    }();
    return t;
}

CColorSettingsDlg::CColorSettingsDlg() : Dialog(ColorSettingsDialogTemplate()) {
    for (int r = 0; r < kColorCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        On(kFirstScreenButton + r, ui::Notify::Click,
           [this, i] { OnChangeColor(m_screenColors[i]); });
        On(kFirstPrintButton + r, ui::Notify::Click,
           [this, i] { OnChangeColor(m_printColors[i]); });
        On(kFirstExportButton + r, ui::Notify::Click,
           [this, i] { OnChangeColor(m_exportColors[i]); });
    }
    On(kBackgroundButton, ui::Notify::Click, [this] { OnChangeColor(m_backgroundColor); });
    On(kReset, ui::Notify::Click, [this] { OnDefaultColors(); });
}

bool CColorSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    FillSettingsDialogTexts(m_texts, m_language);
    UpdateData(true);
    SetCaption(m_texts[64]);
    SetItemText(kCancel, m_texts[13]);
    for (std::size_t r = 0; r < m_labels.size(); ++r)
        m_labels[r] = m_texts[static_cast<std::size_t>(kLabelSlots[r])];
    SetItemText(kScreenGroup, m_texts[72]);
    SetItemText(kPrintGroup, m_texts[73]);
    SetItemText(kExportGroup, m_texts[74]);
    for (int r = 0; r < kColorCount; ++r)
        for (int first : {kFirstScreenButton, kFirstPrintButton, kFirstExportButton})
            SetItemText(first + r, m_texts[71]);
    SetItemText(kBackgroundButton, m_texts[71]);
    SetItemText(kReset, m_texts[70]);
    UpdateData(false);
    return true;
}

void CColorSettingsDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t r = 0; r < m_labels.size(); ++r) dx.Text(kLabels[r], m_labels[r]);
}

void CColorSettingsDlg::OnChangeColor(platform::Color& color) {
    // Cancel in the chooser keeps the colour.
    if (const std::optional<platform::Color> chosen = ui::CurrentHost().ChooseColor(this, color))
        color = *chosen;
    Invalidate();
}

void CColorSettingsDlg::OnDefaultColors() {
    m_screenColors = m_factory.ScreenColors;
    m_printColors = m_factory.PrintColors;
    m_exportColors = m_factory.ExportColors;
    m_backgroundColor = 0x000000;
    Invalidate();
}

platform::IRect CColorSettingsDlg::SwatchRect(int column, int row) const {
    const platform::IRect group = ControlRect(kScreenGroup);
    const int groupWidth = group.right - group.left;
    // The dialog's own scale: the group box is 80 and the dialog 248 dialog units.
    const float sx = static_cast<float>(groupWidth) / 80.0f;
    const float sy = static_cast<float>(ClientSize().cy) / 248.0f;
    const int w = (groupWidth * 36) / 80;
    const int h = static_cast<int>(13 * sy);
    const int x0 = static_cast<int>(92 * sx) + static_cast<int>(4 * sx);
    const int y0 = static_cast<int>(16 * sy);
    const int left = static_cast<int>(static_cast<float>(x0) + 84.0f * column * sx);
    const int top = static_cast<int>(static_cast<float>(y0) + 16.0f * row * sy);
    return {left, top, left + w, top + h};
}

void CColorSettingsDlg::OnPaint(platform::gfx::Canvas& canvas) {
    PaintSwatches(canvas);
}

void CColorSettingsDlg::PaintSwatches(platform::gfx::Canvas& canvas) {
    const float sy = static_cast<float>(ClientSize().cy) / 248.0f;
    const int y1 = static_cast<int>(29 * sy);
    auto swatch = [&](int column, int row, platform::Color color) {
        const platform::IRect fill = SwatchRect(column, row);
        canvas.FillSolidRect(fill, color);
        // The frame's bottom follows the row's own rounding, as the buttons do.
        const int bottom = static_cast<int>(static_cast<float>(y1) + 16.0f * row * sy);
        canvas.FrameRect({fill.left, fill.top, fill.right, bottom}, 0x000000);
    };
    for (int r = 0; r < kColorCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        swatch(0, r, m_screenColors[i]);
        swatch(1, r, m_printColors[i]);
        swatch(2, r, m_exportColors[i]);
    }
    swatch(0, kColorCount, m_backgroundColor);
}

int RunColorSettings(CColorSettingsDlg& dialog, AppSettings& settings,
                     const FactorySettings& factory, const std::string& programFolder) {
    dialog.m_language = settings.Language;
    dialog.m_factory = factory;
    dialog.m_screenColors = settings.ScreenColors;
    dialog.m_backgroundColor = settings.BackgroundColor;
    dialog.m_printColors = settings.PrintColors;
    dialog.m_exportColors = settings.ExportColors;
    const int result = dialog.DoModal();
    if (result != ui::kOk) return result;
    settings.ScreenColors = dialog.m_screenColors;
    settings.BackgroundColor = dialog.m_backgroundColor;
    settings.PrintColors = dialog.m_printColors;
    settings.ExportColors = dialog.m_exportColors;
    SaveSettings(programFolder, settings);
    return result;
}

}  // namespace veltrano
