#pragma once
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/catalogue/FoldingSampleRules.h"
#include "models/catalogue/SheetFormRules.h"
#include "models/standard/DieCheck.h"
#include "platform/ui/Dialog.h"

namespace doc {
class CVeltranoDoc;
}  // namespace doc

namespace view {
struct DialogStrings;
}

namespace models::standard {

// The parameter dialogs of the Boxmaker variants, the sheet forms and the two sample
// catalogues, as far as the model commands and the copy back into the dialogs use them: the
// members they fill before a showing and read after OK, with the controls, lists, defaults and
// checks of each.

// What the four dialogs share: the caption in the interface language, which the view fills.
class CatalogueDialog : public platform::ui::Dialog {
  public:
    std::string CaptionText;  // empty: the template's own

  protected:
    explicit CatalogueDialog(const platform::res::DialogTemplate& t) : Dialog(t) {}
    bool OnInitDialog() override;
    // The dialog's exchange, which does nothing while held (above 0): the search of a sound
    // size runs the fields' handlers on the members as they stand, the window showing nothing.
    bool UpdateData(bool saveAndValidate = true) {
        return ExchangeHeld > 0 || Dialog::UpdateData(saveAndValidate);
    }
    int ExchangeHeld = 0;
};

// A catalogue dialog's texts straight from the view's tables, by its class name, in English
// (language 0) or Polish (any other); null where the tables hold none.
const view::DialogStrings* CatalogueOwnTexts(std::string_view className, int language);

// One row of the sheet forms' mixed-shape list.
struct MixedShapeRow {
    int shape = -1;  // -1: an empty row
    int width = 0;
    int height = 0;
    int count = 0;
};

// Boxmaker > FEFCO (template 687): the box type, the flute, the inner dimensions and the
// style values the type uses. The rules live in models/catalogue/BoxmakerRules.h; the dialog
// keeps its values between showings.
class CBoxmakerDlg : public CatalogueDialog {
  public:
    static constexpr int kTemplateId = 687;
    CBoxmakerDlg();

    // The texts of the interface language (0 English, 1 Polish) from the view's dialog texts.
    void LoadTexts(int language);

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
    // Set by an OK that passed its checks; while clear, a showing applies the box type again.
    bool Accepted = false;
    int ViewMode = 0;  // the picture: 0 flat, 1 folded

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnOK() override;

  private:
    void OnSelchangeBoxType();
    void OnSelchangeFlute();
    void UpdateFieldLayout();
    void UpdateModelPicture();
    void SetDefaultTopFlapHeight();
    void SetDefaultOverlap();
    // A number field left: parsed into its value and shown again.
    void ParseField(int id);
    void OnKillfocusThickness();
    double& ValueOf(int id);
    std::string& TextOf(int id);

    std::vector<std::string> labels_;    // the view's label texts, in their order
    std::vector<std::string> messages_;  // the view's messages, in the order of their slots
    double LAtFocus = 0, WAtFocus = 0, HAtFocus = 0;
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
    // Asked last on OK: a message refusing the values held, or empty.
    DieRefusal RefuseUnsoundDie;

  protected:
    explicit CCustomSampleDlg(const platform::res::DialogTemplate& t);
};

// The sample dialog's closing, thickness, counts, sizes and parameters A to O into the
// document's model (a value that is not finite keeps the document's), as OK hands them over.
void SampleToDocument(const CCustomSampleDlg& dlg, doc::CVeltranoDoc& d);

// Edit > Standards > Other > Corrugated board samples (template 363), models "FLUTE " + name:
// the sample list, flute and thickness, sizes, parameters A to O and counts A to D with the
// entry rules, flute and model defaults, field layout and picture of each sample, and the
// checks on OK. The members keep their values between showings.
class CCustomCorrugatedDlg : public CCustomSampleDlg {
  public:
    static constexpr int kTemplateId = 363;
    CCustomCorrugatedDlg();

    // The texts of the interface language: the view's labels of the dialog in their table
    // order and the messages it receives by their slots (view::DialogStrings).
    // Null (a view not yet activated): the dialog's own texts of the language.
    void ApplyTexts(const view::DialogStrings* texts, int language);

    // The 59 samples the list offers, in the order they are added (the list sorts them).
    static const std::vector<std::string>& SampleNames();

    std::string FluteText = "E";  // "Materiał (fala):"
    // The flute's crease allowance, set by the flute defaults: F 1, E 2, B 3, C 5, EB 6, BC 8.
    double FluteValue = 0;
    // The frame's "OT:" of every flute in the order F, E, B, C, EB, BC (set by the command).
    std::array<double, 6> FluteOT{};
    float FluteAllowance = 0.0f;  // the chosen flute's OT
    float WallAllowance = 0.0f;   // thickness less FluteAllowance
    // Set by an OK that passed its checks; while clear, a showing loads the sample's defaults.
    bool Accepted = false;
    int ViewMode = 0;  // 0 2D picture, 1 3D picture
    // Which lock text positions 1 and 2 of the lock list show (0 none, 1 postal, 2 thumb cut).
    int LockItem1 = 1, LockItem2 = 2;
    // The values the fields held when they took the focus.
    float ThicknessAtFocus = 0.0f;
    double LAtFocus = 0, WAtFocus = 0, HAtFocus = 0;
    std::array<double, 15> ParamsAtFocus{};
    std::array<unsigned, 3> CountsAtFocus{};

    // L, W and H taken as typed into their fields, for the search of a sound size.
    SizeTyping TypingOfSizes();
    // What puts back the values held before the first size was typed since the dialog opened.
    std::function<void()> BeforeSizes;
    // The checks of OK that the values as they stand fail, each as its message's and caption's
    // text ids; the insert rows' length rule, which asks the die check, only when askTheDie.
    std::vector<std::pair<int, int>> FailedChecks(bool askTheDie);

    // The rules, public so that the tests can run them on the values as they stand.
    void RecalcWallAllowance();
    void RecalcStandParamA();
    void RecalcWrapParamC();
    void UpdateFieldLayout();
    void UpdateModelPicture();
    // The picture number for the sample, view and lock type; 0 for none.
    static int PictureOf(std::string_view sample, int viewMode, int lockType);
    // Every picture number of the table, ascending, each once.
    static std::vector<int> PictureNumbers();

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnShowWindow(bool show) override;

  private:
    // Field codes of the re-display sets.
    enum Field : unsigned { kFL, kFW, kFH, kFT, kFParam0 };
    void Redisplay(unsigned field);
    void RedisplayParam(int p) { Redisplay(kFParam0 + static_cast<unsigned>(p)); }

    void OnSelchangeModelType();
    // The starting sizes of the chosen sample into the fields it uses, as if typed there.
    void TypeStartingSizes();
    // The flute's crease allowance and the values at focus for values from a drawing, which
    // are shown as they are.
    void TakeDocumentValues();
    void OnSelchangeLockType();
    void OnSelchangeFlute();
    void OnViewChange();
    void FillLockTypeList();
    void RecalcParamI();
    void RecalcParamN();
    void RecalcParamH();
    void RecalcParamM();
    void TakeFocusValue(int id);
    void KillFocusSize(int which);
    void KillFocusThickness();
    void KillFocusParam(int p);
    void KillFocusCount(int c);
    void RulesOfL();
    void RulesOfW();
    void RulesOfH();
    void RulesOfThickness();
    void RulesOfParam(int p);
    void RulesOfCount(int c);
    void ApplyFluteDefaults(int flute);
    void ApplyFixedSettings();
    double& P(char letter) { return Params[static_cast<std::size_t>(letter - 'A')]; }
    bool Is(std::initializer_list<const char*> names) const;
    int FluteIndex() const;

    const std::string& Message(int slot) const;

    std::vector<std::string> labels_;
    std::map<int, std::string> messages_;
    int language_ = 1;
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

    // The values the rules work on, as the controls last showed them.
    const models::catalogue::FoldingEntries& Entries() const { return entries_; }
    // L, W and H taken as typed into their fields, for the search of a sound size.
    SizeTyping TypingOfSizes();
    // What puts back the values held before the first size was typed since the dialog opened.
    std::function<void()> BeforeSizes;

  private:
    // The values read from the fields' texts, as OK takes them; the entries so taken.
    static void TakeTexts(models::catalogue::FoldingEntries& e);
    models::catalogue::FoldingEntries Taken() const;
    void ToMembers(const models::catalogue::FoldingEntries& e);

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
