#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "export/ExportSettings.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace veltrano {

namespace pdfdlg {
inline constexpr int kTemplateId = 1007;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kMarginLabel = 2101, kMargin = 2102, kMarginUnit = 2103, kReset = 2104;
inline constexpr int kLayerHead = 2110, kNameHead = 2111, kCmykHead = 2112, kWidthHead = 2113;
// A row per group: its layer name, then the separation's name, C, M, Y, K and the width.
inline constexpr int kRowBase = 2200, kRowStride = 10;
inline constexpr int kRowLabel = 0, kRowName = 1, kRowCyan = 2, kRowMagenta = 3, kRowYellow = 4,
                     kRowBlack = 5, kRowWidth = 6;
inline constexpr int RowId(int group, int column) {
    return kRowBase + group * kRowStride + column;
}
}  // namespace pdfdlg

// The texts of the PDF die settings in one language (0 English, 1 Polish).
struct PdfDieDialogTexts {
    std::string caption, button, margin, layer, name, cmyk, width, reset, cancel;
    std::string badName;    // "%s": the layer
    std::string badNumber;  // "%s": the layer or the margin's label
};
const PdfDieDialogTexts& PdfDieDialogTextsFor(int language);

const platform::res::DialogTemplate& PdfDieSettingsDialogTemplate();

// The PDF die's margin and each group's separation name, alternate CMYK (per cent) and stroke
// width. OK takes the values only when every one of them is sound, else it says which is not.
class CPdfDieSettingsDlg : public platform::ui::Dialog {
  public:
    CPdfDieSettingsDlg();

    void LoadFrom(const exporting::PdfDieSettings& s);
    exporting::PdfDieSettings m_values;  // what OK stored
    int m_language = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    void OnReset();

    std::string m_marginText;
    std::array<std::array<std::string, 6>, exporting::kPdfGroupCount> m_rows;
    std::array<std::string, exporting::kPdfGroupCount> m_layerNames;
    std::array<std::string, 5> m_heads;
};

// A number the dialog takes: digits with at most one decimal point or comma, blanks around.
std::optional<double> ParsePdfDialogNumber(std::string_view text);

}  // namespace veltrano
