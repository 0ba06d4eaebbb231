#include "app/SettingsDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/PdfDieSettingsFile.h"
#include "app/SettingsFile.h"
#include "app/SettingsWarnings.h"
#include "platform/gfx/Canvas.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Host.h"

namespace veltrano {

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
using namespace settingsdlg;
using Kind = res::ControlKind;

constexpr auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };

res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = kTemplateId;
    d.caption = "Ustawienia";
    // OK and Cancel stand in the top right corner, so the whole dialog fits a 768-pixel
    // screen and they stay in sight where a smaller one scrolls it.
    d.cx = 420;
    d.cy = 354;
    const unsigned edit = st::TabStop | st::AutoHScroll;
    const unsigned label = st::AlignRight;
    auto& c = d.controls;
    // Language, display switches and the background colour. The swatch is painted in the
    // free cell at 156,48 (64 x 21) between the label and the button.
    c.push_back(C(kLanguageLabel, Kind::Static, "Język:", 8, 10, 90, 10, label));
    c.push_back(C(kLanguageName, Kind::Edit, "", 102, 8, 70, 14, edit | st::ReadOnly | label));
    res::ControlTemplate en = C(kEnglish, Kind::Button, "", 178, 8, 24, 14, st::TabStop);
    en.imageId = kEnglishFlagImage;
    c.push_back(en);
    res::ControlTemplate pl = C(kPolish, Kind::Button, "", 206, 8, 24, 14, st::TabStop);
    pl.imageId = kPolishFlagImage;
    c.push_back(pl);
    c.push_back(C(kGrid, Kind::CheckBox, "Siatka:", 8, 30, 70, 12, st::TabStop | st::Auto));
    c.push_back(C(kBridges, Kind::CheckBox, "Mostki:", 86, 30, 70, 12, st::TabStop | st::Auto));
    c.push_back(C(kBackgroundLabel, Kind::Static, "Kolor tła:", 8, 54, 144, 10, label));
    c.push_back(
        C(kChangeBackground, Kind::Button, "Zmień kolor tła", 226, 51, 120, 16, st::TabStop));
    // Prices.
    const int priceLabels[] = {kKnifeLabel, kCompensationLabel, kPaperLabel, kDieCuttingLabel,
                               kPriceDecimalsLabel};
    const int priceEdits[] = {kKnifePrice, kCompensationPrice, kPaperPrice, kDieCuttingPrice,
                              kPriceDecimals};
    const char* priceTexts[] = {
        "Cena noża (1mb):", "Cena noża kompensacyjnego (1mb):", "Cena papieru (1m2):",
        "cena sztancowania (1 uderzenie):", "Dokładnośc cen (ilość miejsc po przecinku)"};
    for (int i = 0; i < 5; ++i) {
        const int y = 78 + 18 * i;
        c.push_back(C(priceLabels[i], Kind::Static, priceTexts[i], 8, y + 2, 176, 10, label));
        c.push_back(C(priceEdits[i], Kind::Edit, "", 188, y, 60, 14, edit | label));
    }
    // Print settings.
    c.push_back(C(kPrintGroup, Kind::GroupBox, "Ustawienia drukowania", 262, 74, 150, 92));
    c.push_back(C(kDimensionFontLabel, Kind::Static, "Wielkość czcionki linii wymiarowych:", 270,
                  86, 134, 18));
    c.push_back(C(kDimensionFontSize, Kind::Edit, "", 270, 106, 40, 14, edit | label));
    c.push_back(C(kDimensionDecimalsLabel, Kind::Static,
                  "Dokładność linii wymiarowych (ilość miejsc po przecinku):", 270, 124, 134, 18));
    c.push_back(C(kDimensionDecimals, Kind::Edit, "", 270, 144, 40, 14, edit));
    // Export settings: three columns.
    c.push_back(C(kExportGroup, Kind::GroupBox, "Ustawienia exportu", 8, 172, 404, 100));
    c.push_back(C(-1, Kind::Static, "DXF/CF2", 16, 184, 180, 10, st::AlignCenter));
    c.push_back(C(-1, Kind::Static, "HPGL", 204, 184, 100, 10, st::AlignCenter));
    c.push_back(C(-1, Kind::Static, "SVG", 310, 184, 96, 10, st::AlignCenter));
    c.push_back(C(kSaveDimensions, Kind::CheckBox, "Zapisz linie wymiarowe w pliku dxf", 16, 198,
                  184, 12, st::TabStop | st::Auto));
    c.push_back(C(kExplodeBlocks, Kind::RadioButton, "Explode blocks to arcs and lines", 16, 212,
                  184, 12, st::TabStop | st::Group | st::Auto));
    c.push_back(C(kBlocksAsBlocks, Kind::RadioButton, "Export blocks as blocks", 16, 224, 184, 12,
                  st::Auto));
    // The two targets run across the whole group, below the HPGL and SVG columns: their Polish
    // texts are longer than the DXF column.
    c.push_back(C(kDxfAutoCad, Kind::RadioButton, "Export dxf do: AutoCAD", 16, 240, 288, 12,
                  st::TabStop | st::Group | st::Auto));
    c.push_back(C(kDxfCorel, Kind::RadioButton, "Export dxf do: Corel, Adobe...", 16, 252, 288, 12,
                  st::Auto));
    // The PDF die has settings of its own (a spot colour a layer): a dialog of its own.
    c.push_back(C(-1, Kind::Static, "PDF", 310, 232, 96, 10, st::AlignCenter));
    c.push_back(C(kPdfDie, Kind::Button, "Wykrojnik PDF...", 310, 244, 96, 16, st::TabStop));
    c.push_back(
        C(kHpglLabel, Kind::Static, "Export do hpgl: 1 jednostka=", 204, 198, 102, 10, st::Group));
    c.push_back(C(kHpglUnit, Kind::Edit, "", 204, 212, 60, 14, edit | st::Group));
    c.push_back(C(-1, Kind::Static, "mm", 268, 214, 20, 10));
    c.push_back(C(kSvgLabel, Kind::Static, "Export do svg - jednostka:", 310, 198, 98, 10));
    res::ControlTemplate svg = C(kSvgUnit, Kind::ComboBox, "", 310, 212, 60, 60,
                                 st::TabStop | st::DropDownList | st::VScroll);
    svg.items = {"mm", "pt", "px"};
    c.push_back(svg);
    // Project card.
    c.push_back(C(kCardGroup, Kind::GroupBox, "Karta projektu", 8, 278, 404, 70));
    c.push_back(C(kFooterLabel, Kind::Static, "Stopka:", 16, 290, 40, 10));
    c.push_back(C(kFooter, Kind::Edit, "", 60, 288, 200, 52,
                  st::TabStop | st::Multiline | st::WantReturn | st::VScroll));
    c.push_back(C(kLogoHint, Kind::Static, "Stopka logo info:", 266, 288, 140, 54));
    c.push_back(C(kOk, Kind::Button, "OK", 362, 8, 50, 14, st::TabStop | st::DefaultButton));
    c.push_back(C(kCancel, Kind::Button, "Anuluj", 362, 26, 50, 14, st::TabStop));
    return d;
}

std::string FormatHpgl(double value) {
    return platform::text::Format("%.3f", value);
}

// Fixed point with 0 to 8 decimals and a decimal comma, as every dialog shows numbers.
std::string FormatNumber(double value, int decimals) {
    return platform::text::FormatDecimalComma(value, std::clamp(decimals, 0, 8));
}

}  // namespace

const res::DialogTemplate& SettingsDialogTemplate() {
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

CSettingsDlg::CSettingsDlg() : Dialog(SettingsDialogTemplate()) {
    using platform::ui::Notify;
    On(kEnglish, Notify::Click, [this] { OnEnglish(); });
    On(kPolish, Notify::Click, [this] { OnPolish(); });
    On(kChangeBackground, Notify::Click, [this] { OnChangeBackgroundColor(); });
    On(kKnifePrice, Notify::KillFocus,
       [this] { OnKillFocusPrice(m_knifePriceText, m_knifePrice); });
    On(kCompensationPrice, Notify::KillFocus,
       [this] { OnKillFocusPrice(m_compensationPriceText, m_compensationPrice); });
    On(kPaperPrice, Notify::KillFocus,
       [this] { OnKillFocusPrice(m_paperPriceText, m_paperPrice); });
    On(kDieCuttingPrice, Notify::KillFocus,
       [this] { OnKillFocusPrice(m_dieCuttingPriceText, m_dieCuttingPrice); });
    On(kPriceDecimals, Notify::KillFocus, [this] { OnKillFocusPriceDecimals(); });
    On(kHpglUnit, Notify::KillFocus, [this] { OnKillFocusHpglUnit(); });
    On(kDimensionDecimals, Notify::KillFocus, [this] { OnKillFocusDimensionDecimals(); });
    On(kDimensionFontSize, Notify::KillFocus, [this] { Refresh(); });
    for (int id : {kSaveDimensions, kDxfAutoCad, kDxfCorel, kExplodeBlocks, kBlocksAsBlocks})
        On(id, Notify::Click, [this] { Refresh(); });
    On(kSvgUnit, Notify::SelChange, [this] { Refresh(); });
    On(kFooter, Notify::Change, [this] { UpdateData(true); });
    On(kPdfDie, Notify::Click, [this] { OnPdfDie(); });
}

double CSettingsDlg::ParseNumber(std::string_view text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

void CSettingsDlg::LoadFrom(const AppSettings& s) {
    m_language = s.Language;
    m_backgroundColor = s.BackgroundColor;
    m_showGrid = s.ShowGrid ? 1 : 0;
    m_showBridges = s.ShowBridges ? 1 : 0;
    m_knifePrice = s.KnifePrice;
    m_compensationPrice = s.CompensationKnifePrice;
    m_paperPrice = s.PaperPrice;
    m_dieCuttingPrice = s.DieCuttingPrice;
    m_knifePriceText = FormatNumber(s.KnifePrice, s.PriceDecimals);
    m_compensationPriceText = FormatNumber(s.CompensationKnifePrice, s.PriceDecimals);
    m_paperPriceText = FormatNumber(s.PaperPrice, s.PriceDecimals);
    m_dieCuttingPriceText = FormatNumber(s.DieCuttingPrice, s.PriceDecimals);
    m_priceDecimals = s.PriceDecimals;
    m_saveDimensions = s.DxfSaveDimensions ? 1 : 0;
    m_blockMode = s.DxfBlocksAsBlocks ? 1 : 0;
    m_dxfTarget = s.DxfTarget ? 1 : 0;
    m_hpglUnit = s.HpglUnit;
    m_hpglText = FormatNumber(s.HpglUnit, 3);
    m_svgUnit = s.SvgUnit;
    m_dimensionFontSize = static_cast<unsigned>(s.DimensionFontSize);
    m_dimensionDecimals = s.DimensionDecimals;
    m_footerText = s.FooterText;
    m_pdfDie = s.PdfDie;
}

void CSettingsDlg::StoreInto(AppSettings& s) const {
    s.Language = m_language;
    s.BackgroundColor = m_backgroundColor;
    s.ShowGrid = m_showGrid != 0;
    s.ShowBridges = m_showBridges != 0;
    s.DxfSaveDimensions = m_saveDimensions != 0;
    s.DxfBlocksAsBlocks = m_blockMode != 0;
    s.DxfTarget = m_dxfTarget != 0;
    // The values, not the texts: a typed 12.3456 stays 12.3456 though 12,35 is shown.
    s.KnifePrice = m_knifePrice;
    s.CompensationKnifePrice = m_compensationPrice;
    s.PaperPrice = m_paperPrice;
    s.DieCuttingPrice = m_dieCuttingPrice;
    s.PriceDecimals = m_priceDecimals;
    s.HpglUnit = m_hpglUnit;
    s.SvgUnit = m_svgUnit;
    s.DimensionFontSize = static_cast<std::int32_t>(m_dimensionFontSize);
    s.DimensionDecimals = m_dimensionDecimals;
    s.FooterText = m_footerText;
    s.PdfDie = m_pdfDie;
}

bool CSettingsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetControlImage(kEnglish, kEnglishFlagImage);
    SetControlImage(kPolish, kPolishFlagImage);
    // The labels are set once here and again by the flag buttons; painting only draws.
    Relabel();
    return true;
}

void CSettingsDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.Text(kLanguageName, m_languageName);
    dx.Text(kKnifePrice, m_knifePriceText);
    dx.Text(kCompensationPrice, m_compensationPriceText);
    dx.Text(kPaperPrice, m_paperPriceText);
    dx.Text(kDieCuttingPrice, m_dieCuttingPriceText);
    dx.Int(kPriceDecimals, m_priceDecimals);
    dx.Text(kLanguageLabel, m_languageLabel);
    dx.Text(kBackgroundLabel, m_backgroundLabel);
    dx.Text(kKnifeLabel, m_knifeLabel);
    dx.Text(kCompensationLabel, m_compensationLabel);
    dx.Text(kPaperLabel, m_paperLabel);
    dx.Text(kDieCuttingLabel, m_dieCuttingLabel);
    dx.Text(kPriceDecimalsLabel, m_priceDecimalsLabel);
    dx.Check(kSaveDimensions, m_saveDimensions);
    dx.Radio(kExplodeBlocks, m_blockMode);
    dx.Radio(kDxfAutoCad, m_dxfTarget);
    dx.Text(kHpglUnit, m_hpglText);
    dx.Text(kHpglLabel, m_hpglLabel);
    dx.ComboIndex(kSvgUnit, m_svgUnit);
    dx.Text(kSvgLabel, m_svgLabel);
    dx.Text(kDimensionFontLabel, m_dimensionFontLabel);
    dx.UInt(kDimensionFontSize, m_dimensionFontSize);
    dx.Text(kDimensionDecimalsLabel, m_dimensionDecimalsLabel);
    dx.Int(kDimensionDecimals, m_dimensionDecimals);
    dx.Text(kFooter, m_footerText);
    dx.Text(kFooterLabel, m_footerLabel);
    dx.Text(kLogoHint, m_logoHint);
    dx.Check(kGrid, m_showGrid);
    dx.Check(kBridges, m_showBridges);
}

void CSettingsDlg::Relabel() {
    UpdateData(true);  // typed values survive the relabelling
    FillSettingsDialogTexts(m_texts, m_language);
    const auto& t = m_texts;
    SetCaption(t[20]);
    m_languageName = t[1];
    m_languageLabel = t[0];
    m_backgroundLabel = t[2];
    m_knifeLabel = t[4];
    m_compensationLabel = t[34];
    m_paperLabel = t[5];
    m_dieCuttingLabel = t[26];
    m_priceDecimalsLabel = t[57];
    m_hpglLabel = t[36];
    m_svgLabel = t[35];
    m_dimensionFontLabel = t[30];
    m_dimensionDecimalsLabel = t[58];
    m_footerLabel = t[19];
    m_logoHint = t[31];
    SetItemText(kChangeBackground, t[3]);
    SetItemText(kGrid, t[75]);
    SetItemText(kBridges, t[76]);
    SetItemText(kCancel, t[13]);
    SetItemText(kExportGroup, t[14]);
    SetItemText(kPrintGroup, t[29]);
    SetItemText(kCardGroup, t[18]);
    SetItemText(kSaveDimensions, t[15]);
    SetItemText(kExplodeBlocks, t[32]);
    SetItemText(kBlocksAsBlocks, t[33]);
    SetItemText(kDxfAutoCad, t[16]);
    SetItemText(kDxfCorel, t[17]);
    SetItemText(kPdfDie, PdfDieDialogTextsFor(m_language).button);
    UpdateData(false);
}

void CSettingsDlg::Refresh() {
    UpdateData(true);
    UpdateData(false);
}

void CSettingsDlg::OnEnglish() {
    m_language = 0;
    Relabel();
}

void CSettingsDlg::OnPolish() {
    m_language = 1;
    Relabel();
}

void CSettingsDlg::OnChangeBackgroundColor() {
    if (const auto chosen = platform::ui::CurrentHost().ChooseColor(this, m_backgroundColor))
        m_backgroundColor = *chosen;
    Invalidate();
}

void CSettingsDlg::OnKillFocusPrice(std::string& text, float& value) {
    UpdateData(true);
    // A price too large for the stored float is refused: the previous one is shown again.
    const std::optional<double> v = platform::text::ParseLenientNumber(text);
    if (v && *v <= std::numeric_limits<float>::max()) value = static_cast<float>(*v);
    text = FormatNumber(value, m_priceDecimals);
    UpdateData(false);
}

void CSettingsDlg::OnKillFocusPriceDecimals() {
    UpdateData(true);
    m_priceDecimals = std::clamp(m_priceDecimals, 2, 8);
    UpdateData(false);
    OnKillFocusPrice(m_knifePriceText, m_knifePrice);
    OnKillFocusPrice(m_compensationPriceText, m_compensationPrice);
    OnKillFocusPrice(m_paperPriceText, m_paperPrice);
    OnKillFocusPrice(m_dieCuttingPriceText, m_dieCuttingPrice);
}

void CSettingsDlg::OnKillFocusHpglUnit() {
    UpdateData(true);
    const double unit = ParseNumber(m_hpglText);
    // A unit of 0 would make the plotter coordinates infinite: the previous value stays.
    if (unit > 0.0) m_hpglUnit = unit;
    m_hpglText = FormatHpgl(m_hpglUnit);
    UpdateData(false);
}

void CSettingsDlg::OnKillFocusDimensionDecimals() {
    UpdateData(true);
    m_dimensionDecimals = std::clamp(m_dimensionDecimals, 0, 8);
    UpdateData(false);
}

void CSettingsDlg::OnPdfDie() {
    m_pdfDieDialog.m_language = m_language;
    m_pdfDieDialog.LoadFrom(m_pdfDie);
    if (m_pdfDieDialog.DoModal() == platform::ui::kOk) m_pdfDie = m_pdfDieDialog.m_values;
}

void CSettingsDlg::OnOK() {
    // Enter in a field confirms as a click on OK does: the field is left first, so that its
    // own handling of what was typed runs before the values are taken. A handler that keeps
    // the focus elsewhere keeps the dialog open.
    if (FocusId() != kOk) GotoControl(kOk);
    if (FocusId() != kOk) return;
    Dialog::OnOK();
}

void CSettingsDlg::OnPaint(platform::gfx::Canvas& canvas) {
    canvas.FillSolidRect(kSwatch, m_backgroundColor);
}

bool SaveSettings(const std::string& programFolder, const AppSettings& settings) {
    try {
        WriteSettingsFile(programFolder, settings);
        return true;
    } catch (const std::exception&) {
        ReportFileNotWritten(programFolder + kSettingsFileName, settings.Language);
        return false;
    }
}

int RunMainSettings(CSettingsDlg& dialog, AppSettings& settings, const std::string& programFolder,
                    const std::function<void(const ViewDisplaySettings&)>& activeView) {
    dialog.LoadFrom(settings);
    const exporting::PdfDieSettings pdfBefore = settings.PdfDie;
    const int result = ShowAndSaveSettings(dialog, settings, programFolder);
    if (result != platform::ui::kOk) return result;
    if (settings.PdfDie != pdfBefore) {
        try {
            WritePdfDieSettingsFile(programFolder, settings.PdfDie);
        } catch (const std::exception&) {
            ReportFileNotWritten(programFolder + kPdfDieSettingsFileName, settings.Language);
        }
    }
    if (activeView) {
        ViewDisplaySettings v;
        v.BackgroundColor = settings.BackgroundColor;
        v.Language = settings.Language;
        v.ShowGrid = settings.ShowGrid;
        v.ShowBridges = settings.ShowBridges;
        v.PriceDecimals = settings.PriceDecimals;
        v.DxfSaveDimensions = settings.DxfSaveDimensions;
        v.DxfBlocksAsBlocks = settings.DxfBlocksAsBlocks;
        v.DxfTarget = settings.DxfTarget;
        v.HpglUnit = settings.HpglUnit;
        v.SvgUnit = settings.SvgUnit;
        v.DimensionDecimals = settings.DimensionDecimals;
        activeView(v);
    }
    return result;
}

}  // namespace veltrano
