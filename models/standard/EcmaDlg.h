#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Dialog.h"

namespace models::standard {

enum class EcmaFault;

// Edit > Standards > ECMA: the folding-carton style, its dimensions, flaps, locks, cut-outs and
// angles. The view owns one instance for its whole life; the ECMA command fills a few members
// from the document, shows it and reads the values back after OK.
//
// Every decimal parameter is held twice, as the text of its edit (`PText`) and as a number
// (`P`). Only the kill-focus handlers turn a text into its number, and only explicit formatting
// ("%.2f" with a decimal comma) turns a number into its text. While a field is typed in, the
// dependent parameters are derived again by fixed per-style rules when the field loses the
// focus and its number really changed.
class CEcmaDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 138;

    // Control ids of template 138, named after the members that edit them.
    enum : int {
        OkButton = 1,
        CancelButton = 2,
        Picture = 1054,
        FixedPicture = 1055,
        ModelList = 1056,
        ClosingCombo = 1057,
        LEdit = 1058,
        WEdit = 1059,
        HEdit = 1060,
        L2Edit = 1061,
        W2Edit = 1062,
        H2Edit = 1063,
        ThicknessEdit = 1065,
        GFEdit = 1066,
        SCEdit = 1067,
        SLEdit = 1068,
        W1Edit = 1069,
        TFHEdit = 1070,
        DLCBEdit = 1071,
        BEAEdit = 1072,
        MFAEdit = 1073,
        BottomLLLEdit = 1074,
        BottomLLWEdit = 1075,
        BottomLocksLEdit = 1076,
        BottomLocksWEdit = 1077,
        CellsAlongLEdit = 1078,
        CellsAlongWEdit = 1079,
        OEdit = 1080,
        TCEdit = 1081,
        SLHEdit = 1082,
        View2DButton = 1146,
        View3DButton = 1147,
        LidLLLEdit = 1225,
        LidLLWEdit = 1226,
        LidLocksLEdit = 1227,
        LidLocksWEdit = 1228,
        DHEdit = 1229,
        LidLengthCorrectionEdit = 1691,
        LidWidthCorrectionEdit = 1692,
        InnerFlapSlotCheck = 1715,
        // The labels beside the fields.
        L2LabelStatic = 1202,
        W2LabelStatic = 1203,
        W1LabelStatic = 1204,
        ModelLabelStatic = 1273,
        LLabelStatic = 1274,
        WLabelStatic = 1275,
        HLabelStatic = 1276,
        H2LabelStatic = 1277,
        ClosingTypeLabelStatic = 1278,
        ThicknessLabelStatic = 1279,
        GFLabelStatic = 1280,
        SCLabelStatic = 1281,
        DHLabelStatic = 1282,
        SLLabelStatic = 1283,
        TFHLabelStatic = 1284,
        DLCBLabelStatic = 1285,
        BEALabelStatic = 1286,
        MFALabelStatic = 1287,
        BottomLLLLabelStatic = 1288,
        BottomLLWLabelStatic = 1289,
        BottomLocksLLabelStatic = 1290,
        BottomLocksWLabelStatic = 1291,
        LidLLLLabelStatic = 1292,
        LidLLWLabelStatic = 1293,
        LidLocksLLabelStatic = 1294,
        LidLocksWLabelStatic = 1295,
        CellsAlongLLabelStatic = 1296,
        CellsAlongWLabelStatic = 1297,
        OLabelStatic = 1298,
        TCLabelStatic = 1299,
        SLHLabelStatic = 1300,
        LidLengthCorrectionLabelStatic = 1689,
        LidWidthCorrectionLabelStatic = 1690,
    };

    // The dust flap is not derived yet: the next showing derives it.
    static constexpr double kDHNotDerived = 1000000.0;

    CEcmaDlg();
    ~CEcmaDlg() override;

    // ---- flags ------------------------------------------------------------------------------
    // True after an OK whose checks passed or whose faults the designer accepted; while it is
    // false every showing resets the parameters to the chosen style's defaults.
    bool Confirmed = false;
    // Set by the owner when it copied a stored model in: choosing a style then keeps the
    // closing type, the lid corrections and the thickness-derived values.
    bool ParametersFromDocument = false;

    // ---- language texts (the owner fills them; see LoadTexts) ------------------------------
    std::string CaptionText;
    std::string TopEdgeLengthText, TopEdgeWidthText, WallWidthText, TopperWidthText,
        TopperHeightText, HandleWidthText, HandleHeightText, NotchWallText, TopCupDiameterText,
        BottomCupDiameterText;
    std::string View2DText, View3DText, CornerRadiusText;
    // Closing kinds 0 no lock, 1 postal lock, 2 thumb cut.
    std::string ClosingKindText[3];
    std::string InnerFlapSlotText, CancelText;
    // Messages.
    std::string NoDataText, IncorrectDataText, NoStyleText, TooSmallSizeText, NarrowGlueFlapText,
        WideGlueFlapText, HighTuckFlapText, StepCreaseText, LengthBelowWidthText, BackEdgeAngleText,
        MiddleFlapAngleText, BottomLengthLockText, BottomWidthLockText, OverlapHalfWidthText,
        SlitText, CupTopText, TopperWideForLengthText, TopperHighForWidthText, TopperNarrowText,
        TopperLowText, TopperWideForWidthText, TopperHighForLengthText, LidLengthLockText,
        LidWidthLockText, CupTopRowText, CupBottomRowText, HeightOverHalfLengthText,
        HeightOverHalfWidthText, LidHeightOverHalfLengthText, LidHeightOverHalfWidthText,
        HeightOverLengthText, HeightOverWidthText, OverlapWidthText, TooSmallLengthText,
        TooSmallWidthText, TooSmallHeightText, GenerateAnywayText, TooSmallLidHeightText;

    // Fills every language text and label for the language (0 English, 1 Polish); any other
    // value changes nothing.
    void LoadTexts(int language);

    // ---- parameters -------------------------------------------------------------------------
    // The at-focus members have no value until their field first got the focus; a field
    // without a remembered value counts as changed.
    std::string BEAText;
    unsigned CellsAlongL = 2;
    std::optional<unsigned> CellsAlongLAtFocus;
    unsigned CellsAlongW = 2;
    std::string DLCBText, TFHText, SLHText, GFText, HText, H2Text, LText, L2Text, BottomLLLText,
        BottomLLWText, LidLLLText, LidLLWText, LidLengthCorrectionText, LidWidthCorrectionText;
    unsigned BottomLocksL = 2;
    std::optional<unsigned> BottomLocksLAtFocus;
    unsigned BottomLocksW = 1;
    std::optional<unsigned> BottomLocksWAtFocus;
    unsigned LidLocksL = 2;
    std::optional<unsigned> LidLocksLAtFocus;
    unsigned LidLocksW = 1;
    std::optional<unsigned> LidLocksWAtFocus;
    int ClosingType = 0;
    int ClosingKind1 = 1;
    int ClosingKind2 = 2;
    std::string MFAText, OText, SLText, SCText, TCText, ThicknessText = "0.500";
    // The style as the model list shows it, without the "ECMA " prefix.
    std::string ModelCode;
    std::string W1Text, WText, W2Text;
    double GF = 0.0, SC = 0.0;
    std::optional<double> SCAtFocus;
    double DH = kDHNotDerived;
    int InnerFlapSlot = 1;
    double L = 0.0;
    std::optional<double> LAtFocus;
    double W = 0.0;
    std::optional<double> WAtFocus;
    double H = 0.0;
    std::optional<double> HAtFocus;
    double L2 = 0.0;
    std::optional<double> L2AtFocus;
    double W2 = 0.0;
    std::optional<double> W2AtFocus;
    double H2 = 0.0, SL = 0.0, W1 = 0.0, TFH = 0.0;
    std::optional<double> TFHAtFocus;
    double SLH = 2.0, DLCB = 0.0, BEA = 0.0, MFA = 0.0, BottomLLL = 0.0, BottomLLW = 0.0,
           LidLLL = 0.0, LidLLW = 0.0, O = 0.0, TC = 0.0, LidLengthCorrection = 0.0,
           LidWidthCorrection = 0.0;
    float Thickness = 0.5f;
    std::optional<float> ThicknessAtFocus;
    // 0 flat (2D) picture, 1 folded (3D) picture.
    int ViewMode = 0;
    // Lock modes of the four lock groups: 0 disabled, 1 enabled while ClosingType is 1,
    // 2 enabled.
    int BottomLockModeL = 0, BottomLockModeW = 0, LidLockModeL = 0, LidLockModeW = 0;
    // Label strings; DHText is the dust-flap edit's text.
    std::string L2Label, W2Label, W1Label, DHText, BEALabel, CellsAlongLLabel, CellsAlongWLabel,
        DLCBLabel, DHLabel, TFHLabel, SLHLabel, GFLabel, HLabel, H2Label, LLabel, ModelLabel,
        WLabel, ThicknessLabel, TCLabel, ClosingTypeLabel, MFALabel, OLabel, SLLabel, SCLabel,
        BottomLLLLabel, BottomLocksLLabel, LidLLLLabel, LidLocksLLabel, LidLLWLabel, LidLocksWLabel,
        BottomLLWLabel, BottomLocksWLabel, LidLengthCorrectionLabel, LidWidthCorrectionLabel;

    // The main frame's ECMA setting "dust flaps do not overlap", read when DH is derived.
    // The owner sets it; unset means off.
    std::function<bool()> NoDustFlapOverlap;

    // ---- handlers ---------------------------------------------------------------------------
    void OnSelchangeModel();
    void OnSelchangeClosingType();
    void OnSelchangeViewMode();
    void FillClosingTypeCombo();
    // Field enabling, closing kinds, lock modes and captions of the chosen style; ends with
    // ShowModelPicture.
    void UpdateControlStates();
    // Shows the style's picture, enables the closing list for the three styles that need it
    // and writes the members to the controls. Called from state changes, never from a paint.
    void ShowModelPicture();

    void OnKillfocusL();
    void OnKillfocusW();
    void OnKillfocusH();
    void OnKillfocusL2();
    void OnKillfocusW2();
    void OnKillfocusH2();
    void OnKillfocusThickness();
    void OnKillfocusTFH();
    void OnKillfocusSC();
    void OnKillfocusBottomLLW();
    void OnKillfocusBottomLocksL();
    void OnKillfocusBottomLocksW();
    void OnKillfocusLidLocksL();
    void OnKillfocusLidLocksW();
    void OnKillfocusCellsAlongL();

    // Derivation rules: each pulls, computes, formats the texts it set and pushes.
    void DeriveGF();
    void DeriveTFH();
    void DeriveDH();
    void DeriveO();
    void DeriveDLCB();
    void DeriveLengthLocks();
    void DeriveWidthLocks();
    void DeriveL2();
    void DeriveW2();

    // Field text to number. ParseUnsigned drops everything but digits and separators (the
    // last separator is the decimal point); ParseSigned takes one leading '-' and gives 0 for
    // any other stray character. A number beyond kLargestNumber (a long digit string) reads
    // as kLargestNumber, so nothing derived from it overflows.
    static constexpr double kLargestNumber = 1e12;
    static double ParseUnsigned(std::string text);
    static double ParseSigned(std::string text);
    // A field's new value: as the parsers read it, or the previous value when the text's
    // digits give no finite number (the field refuses it and shows its value again).
    static double UnsignedOr(const std::string& text, double previous);
    static double SignedOr(const std::string& text, double previous);
    // "%.2f" with every '.' replaced by ','.
    static std::string NumberText(double value);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnShowWindow(bool show) override;
    // A repaint only draws: it never writes members over what the user is typing.
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    void BindHandlers();
    // The data exchange; both do nothing while the dialog is not shown.
    bool Pull();
    void Push();
    // SL := 6, 7, 8, 10 or 12 as x passes 60, 90, 110 and 140; formats SLText.
    void SLBands(double x);
    bool NoOverlap() const;
    bool CountsReadable() const;
    void ParseField(std::string& text, double& value);
    void OnKillfocusL2Checked(bool forceChanged);
    // The kill-focus and set-focus handlers by control id (OK by Enter runs them for the
    // focused field first).
    void RunFieldHandlers(int id);
    const std::string& FaultText(EcmaFault fault) const;
    std::vector<std::pair<int, std::function<void()>>> killFocus_, setFocus_;
};

}  // namespace models::standard
