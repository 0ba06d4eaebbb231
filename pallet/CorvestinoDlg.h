#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pallet/ArrangeBoxesDlg.h"
#include "pallet/IsoRecords.h"
#include "pallet/PalletLoad.h"
#include "pallet/PalletSettings.h"
#include "pallet/StackingCheck.h"
#include "pallet/StackingDlg.h"
#include "pallet/TraceLog.h"
#include "platform/res/Resources.h"
#include "platform/text/Language.h"
#include "platform/ui/Dialog.h"

namespace corvesta {

// Control ids of the main dialog (template 102).
namespace maindlg {
inline constexpr int kTemplateId = 102;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kBoxLength = 1000, kBoxWidth = 1001, kBoxHeight = 1002;
inline constexpr int kPalletLength = 1003, kPalletWidth = 1004, kMaxStackHeight = 1005;
inline constexpr int kCustomer = 1006, kBoxCount = 1007, kProject = 1008, kPrintSummary = 1009;
inline constexpr int kDescription = 1010, kAbout = 1011, kUser = 1012, kUnitsPerLayer = 1013;
inline constexpr int kLayerCount = 1014, kStackHeight = 1015, kUsableLength = 1016,
                     kUsableWidth = 1017;
inline constexpr int kPackingMode = 1018, kDimensionsGroup = 1019, kBoxesPerPack = 1020,
                     kBoxesPerPackLabel = 1021, kPackCountLabel = 1022, kPackCount = 1023;
inline constexpr int kSave = 1024, kOpen = 1025, kOneDirection = 1026;
inline constexpr int kCustomerLabel = 1027, kProjectLabel = 1028, kDescriptionLabel = 1029,
                     kUserLabel = 1030, kBoxLengthLabel = 1031, kBoxWidthLabel = 1032,
                     kBoxHeightLabel = 1033, kPalletGroup = 1034, kPalletLengthLabel = 1035,
                     kPalletWidthLabel = 1036, kUsableLengthLabel = 1037, kUsableWidthLabel = 1038,
                     kMaxStackHeightLabel = 1039, kUnitsPerLayerLabel = 1040,
                     kLayerCountLabel = 1041, kBoxCountLabel = 1042, kStackHeightLabel = 1043;
inline constexpr int kArrangeInPack = 1044, kUseSeparators = 1045, kSeparatorCount = 1046,
                     kSeparatorCountLabel = 1047, kSeparatorIntervalLabel = 1048,
                     kSeparatorInterval = 1049, kLayersLabel = 1050, kSeparatorMaterial = 1051,
                     kSeparatorMaterialLabel = 1052, kStartFromLevel0 = 1053;
// Opens the strength of the stack (the bottom box's check).
inline constexpr int kStacking = 1054;
}  // namespace maindlg

const platform::res::DialogTemplate& MainDialogTemplate();

// The separator count that L layers need with one sheet every N layers: a sheet on every N-th
// level below the top of the last layer, and on level 0 too when the stack starts there. The
// quotient is taken in single precision, as the interval field always took it; an interval below
// 1 counts as 1.
std::int32_t SeparatorCountFromInterval(std::int32_t layers, std::int32_t interval,
                                        bool fromLevel0);

// The main dialog: the calculation's inputs and results, exchanged with the controls of
// template 102; every commit recalculates the load and redraws the pallet.
class CCorvestinoDlg : public platform::ui::Dialog, public PalletCalculation {
  public:
    explicit CCorvestinoDlg(SettingsEnvironment env);
    ~CCorvestinoDlg() override;

    // The texts of the chosen language (0 English, 1 Polish; another value sets none).
    std::string m_strDimensionsGroup = "Wymiary opakowania";
    std::string m_strBoxDimensionsCaption, m_strPackDimensionsCaption;
    std::string m_strCustomerLabel, m_strProjectLabel, m_strDescriptionLabel, m_strUserLabel;
    std::string m_strBoxLengthLabel, m_strBoxWidthLabel, m_strBoxHeightLabel;
    std::string m_strBoxesPerPackLabel, m_strPalletGroup;
    std::string m_strPalletLengthLabel, m_strPalletWidthLabel, m_strUsableLengthLabel,
        m_strUsableWidthLabel, m_strMaxStackHeightLabel;
    std::string m_strUnitsPerLayerLabel, m_strLayerCountLabel, m_strBoxCountLabel,
        m_strPackCountLabel, m_strStackHeightLabel;
    std::string m_strSeparatorMaterialLabel, m_strSeparatorIntervalLabel, m_strLayersLabel,
        m_strSeparatorCountLabel;
    std::vector<std::string> m_astrSeparatorMaterials;

    double m_dPrevPalletLength = 0.0, m_dPrevPalletWidth = 0.0, m_dPrevMaxStackHeight = 0.0;
    std::string m_strCalculationPath;
    platform::IRect m_rcDrawArea{};

    // The collective-pack dialog, kept for the whole run.
    CArrangeBoxesDlg m_dlgArrangeBoxes;
    // The strength of the stack: its dialog and its inputs, read at start from the program
    // folder and written there at its OK.
    CStackingDlg m_dlgStacking;
    StackingSettings m_stacking;

    // The check of the bottom box with the grades of the database folder.
    StackingCheck CurrentStacking() const;

    const PalletSettings* Settings() const { return settings_.get(); }
    const PalletDrawing& Drawing() const { return drawing_; }
    const FaceSet& PackDrawing() const { return packDrawing_; }
    std::int32_t Language() const { return settings_ ? settings_->m_language : 0; }

    // The whole recalculation: fields to members, layer search and totals, members to fields,
    // and the pallet drawn again.
    void RecalculateLoad();
    // The recalculation after a commit that may change the stacks or the layers the height
    // holds: the separator count is then the one the fields give. A count typed into its field
    // stays, within the layers, through sizes that leave no stack; a derived one is derived
    // again from the fields, so the same fields give the same count whatever the order they
    // were typed or visited in.
    void RecalculateSizes();

    // Draws the picture of the load into the draw area of the canvas.
    void DrawPalletView(platform::gfx::Canvas& canvas);

    // File commands with the path chosen (the buttons ask for it first).
    bool SaveCalculationTo(const std::string& winPath);
    bool OpenCalculationFrom(const std::string& winPath);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override {}  // Enter does nothing
    void OnCancel() override;
    void OnShowWindow(bool show) override;
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    double ParseNumericField(std::string& text, int decimals);
    void OnBoxLength();
    void OnBoxWidth();
    void OnBoxHeight();
    void OnPalletLength();
    void OnPalletWidth();
    void OnUsableLength();
    void OnUsableWidth();
    void OnMaxStackHeight();
    // The layers the height holds without separators (0 without a stack): the count is
    // derived from them and a typed one is bounded by them, so neither follows the sheets.
    std::int32_t BareLayerCount() const;
    // The separator count the fields give: the typed one within the bare layers (one more from
    // level 0), or the one derived from them.
    std::int32_t FieldsSeparatorCount() const;
    void OnPackingMode();
    void OnUseSeparators();
    void OnSeparatorInterval();
    void OnStartFromLevel0();
    void OnSeparatorCount();
    void OnSelchangeSeparatorMaterial();
    void SelectSeparatorMaterial();
    // Whether a material text names an entry of the list: an entry's own text, or a thickness
    // mark that chooses one (either language's text holds it).
    bool NamesAListEntry(const std::string& material) const;
    bool OnSaveCalculation();
    void OnOpenCalculation();
    void OnAbout();
    void OnArrangeBoxes();
    void OnStacking();
    void OnPrintSummary();
    bool ReadCardTemplateFile();
    void ApplyTexts();
    // Whether the window may close: at once when the calculation is as last saved, opened or
    // started, else after the question whether to save it (Yes saves, Cancel stays).
    bool MayClose();
    // Tells the user, when a commit that changed a size leaves a whole unit that makes no
    // stack on the usable area, why there is no layer.
    void SayWhenTheUnitDoesNotFit(bool changed);
    std::string FileNameOf(const std::string& winPath) const;
    // The file dialogs' file type, in the program's language.
    std::string CalculationFilter() const;

    SettingsEnvironment env_;
    std::unique_ptr<PalletSettings> settings_;
    std::optional<platform::text::FrameworkLanguage> languageBefore_;
    std::unique_ptr<TraceLog> log_;
    PalletDrawing drawing_;
    FaceSet packDrawing_;
    // The calculation as last started, saved or opened, and the file it was saved in or opened
    // from (empty before either).
    std::optional<PalletCalculation> kept_;
    std::string keptFile_;
    // Whether the separator count is the user's (typed, or read from a file) rather than
    // derived, and that count as it was taken; a no-stack state shows 0 but keeps it.
    bool separatorCountTyped_ = false;
    std::int32_t typedSeparatorCount_ = 0;
    // The list entry of an opened file's material that names no entry of the list (-1 when
    // none), with the thickness the file gave it.
    int ownMaterialEntry_ = -1;
    float ownMaterialThickness_ = 0.0f;
};

}  // namespace corvesta
