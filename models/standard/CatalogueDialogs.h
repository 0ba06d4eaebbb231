#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "models/catalogue/FoldingSampleRules.h"
#include "models/catalogue/SheetFormRules.h"
#include "platform/ui/Dialog.h"

namespace view {
struct DialogStrings;
}

namespace models::standard {

// The parameter dialogs of the Boxmaker variants, the sheet forms and the two sample
// catalogues, as far as the model commands and the copy back into the dialogs use them: the
// members they fill before a showing and read after OK. The catalogue subsystem gives each its
// controls, lists, defaults and checks; until then each has a stand-in template with only OK
// and Cancel, and the commands that show it stay disabled.

// What the four dialogs share: the caption in the interface language, which the view fills.
class CatalogueDialog : public platform::ui::Dialog {
  public:
    std::string CaptionText;  // empty: the template's own

    // True while the dialog has only its stand-in template: no controls to choose or type a
    // model with, so OK would generate from empty values over the drawing.
    bool IsStandIn() const;

  protected:
    explicit CatalogueDialog(const platform::res::DialogTemplate& t) : Dialog(t) {}
    bool OnInitDialog() override;
};

// One row of the sheet forms' mixed-shape list.
struct MixedShapeRow {
    int shape = -1;  // -1: an empty row
    int width = 0;
    int height = 0;
    int count = 0;
};

// Boxmaker > FEFCO (template 687).
class CBoxmakerDlg : public CatalogueDialog {
  public:
    static constexpr int kTemplateId = 687;
    CBoxmakerDlg();

    // The whole model name, such as "QUORL_FEFCO 0201".
    std::string ModelName;
    std::string FluteCode = "E";
    float Thickness = 0.0f;
    std::string ThicknessText;
    int CellsAlongL = 2, CellsAlongW = 2;
    double GF = 0, SC = 0, L = 0, W = 0, H = 0, H2 = 0, SW = 0, SE = 0, TFH = 0, O = 0;
    double LidLengthCorrection = 0, LidWidthCorrection = 0;
    // SW has no edit, so no text.
    std::string GFText, SCText, LText, WText, HText, H2Text, SEText, TFHText, OText;
    std::string LidLengthCorrectionText, LidWidthCorrectionText;
    // The frame's "SC:" of every flute in the order B, BC, C, E, EB, F.
    std::array<double, 6> FluteSC{};
    // Set when the values came from a stored model: choosing a model keeps them.
    bool ParametersFromDocument = false;
};

// Edit > Standards > Other > Forms (template 266): the form type, the item size, gaps and
// margins, the counts or the sheet size, and for the mixed form up to ten item rows. The
// rules live in models/catalogue/SheetFormRules.h; the dialog keeps the values between
// showings.
class CSheetFormDlg : public CatalogueDialog {
  public:
    static constexpr int kTemplateId = 266;
    CSheetFormDlg();

    // The texts of the interface language: the view's labels of the dialog in their table
    // order and its messages in the order of their slots.
    void ApplyTexts(const std::vector<std::string>& labels,
                    const std::vector<std::string>& messages, int language);

    // One of the ten form names of the interface language; empty: none chosen.
    std::string FormTypeName;
    int SheetSizeIndex = 0;  // "Wielkość formatki:"
    int CountAlongHeight = 5, CountAlongWidth = 5;
    int ItemCount = 0;
    double CornerRadius = 0, ElementWidth = 0, ElementHeight = 0, GapA = 0, GapB = 0;
    double SheetHeight = 0, SheetWidth = 0, MarginC = 0, MarginD = 0;
    std::string CornerRadiusText, ElementWidthText, ElementHeightText;
    std::string GapAText = "10.00", GapBText = "10.00";
    std::string SheetHeightText = "0.00", SheetWidthText = "0.00";
    std::string MarginCText = "10.00", MarginDText = "10.00";
    std::array<MixedShapeRow, 10> MixedShapes{};
    // Set by an OK that passed its checks; while clear, a showing derives the fields again.
    bool Accepted = false;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    int FormIndex() const;
    models::catalogue::FormEntries Entries() const;
    void ParseField(int id);
    void SheetWidthRule();
    void SheetHeightRule();
    void UpdateItemCount();
    void TypeChanged();
    void SizeModeChanged();
    void EnableFields();
    void ShowValues();
    std::string& TextOf(int id);
    double& ValueOf(int id);

    std::vector<std::string> labels_;
    std::vector<std::string> messages_;
    int language_ = 1;
};

// The fields both sample catalogues share.
class CCustomSampleDlg : public CatalogueDialog {
  public:
    // The chosen sample without the family's prefix; empty: none chosen.
    std::string SampleName;
    int ClosingIndex = 0;  // "Zamykanie pudełka:"
    float Thickness = 0.0f;
    std::string ThicknessText;
    // Element counts A to D.
    std::array<unsigned, 4> Counts{};
    double L = 0, W = 0, H = 0;
    std::string LText, WText, HText;
    // Parameters A to O.
    std::array<double, 15> Params{};
    std::array<std::string, 15> ParamTexts;
    // Set by the command before every showing; the first paint runs the sample's set-up.
    bool FirstShow = false;
    // Set when the values came from a stored model: choosing a sample keeps them.
    bool ParametersFromDocument = false;

  protected:
    CCustomSampleDlg(int templateId, const char* caption);
    explicit CCustomSampleDlg(const platform::res::DialogTemplate& t) : CatalogueDialog(t) {}
};

// Edit > Standards > Other > Corrugated board samples (template 363), models "FLUTE " + name.
class CCustomCorrugatedDlg : public CCustomSampleDlg {
  public:
    static constexpr int kTemplateId = 363;
    CCustomCorrugatedDlg();

    std::string FluteText = "E";  // "Materiał (fala):"
    // Set by the dialog when the flute changes: F 1, E 2, B 3, C 5, EB 6, BC 8.
    double FluteValue = 0;
};

// Edit > Standards > Other > Folding carton samples (template 497), models "FOLDING " + name:
// the sample list, the lock type, thickness, sizes, parameters A to O and counts A to D, with
// the rules of models/catalogue/FoldingSampleRules.h run on the fields' focus changes, the
// model's field layout and picture, and the checks on OK.
class CCustomFoldingDlg : public CCustomSampleDlg {
  public:
    static constexpr int kTemplateId = 497;
    CCustomFoldingDlg();

    // The texts of the interface language from the view's table (nothing: the template's).
    void ApplyTexts(const view::DialogStrings* texts, int language);

    int ViewMode = 0;  // 0 the flat picture, 1 the folded one
    // Set by an OK that passed its checks; cleared by one that did not.
    bool Accepted = false;
    // Whether a sample's drawing is built; OK refuses one that is not, with a message. Not
    // set: every sample counts as built.
    std::function<bool(const std::string& sample)> SampleIsBuilt;

    // The values the rules work on, as the controls last showed them.
    const models::catalogue::FoldingEntries& Entries() const { return entries_; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;

  private:
    void FromMembers();
    void ToMembers();
    void ModelChanged();
    void LockTypeChanged();
    void UpdateFieldLayout();
    void FillLockTypeList();
    void ShowPicture();
    bool Read();
    void Write();
    const std::string& Label(std::size_t i) const;
    std::string Message(int slot) const;

    models::catalogue::FoldingEntries entries_;
    std::vector<std::string> labels_;
    std::vector<std::pair<int, std::string>> messages_;
};

}  // namespace models::standard
