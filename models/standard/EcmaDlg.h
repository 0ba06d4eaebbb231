#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/standard/DieCheck.h"
#include "models/standard/ParametersDialog.h"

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
class CEcmaDlg : public ParametersDialog {
  public:
    static constexpr int kTemplateId = 138;

    // Control ids of template 138, named after the members that edit them.
    enum : int {
        kOk = 1,
        kCancel = 2,
        kPicture = 1054,
        kFixedPicture = 1055,
        kModel = 1056,
        kClosingType = 1057,
        kL = 1058,
        kW = 1059,
        kH = 1060,
        kL2 = 1061,
        kW2 = 1062,
        kH2 = 1063,
        kThickness = 1065,
        kGF = 1066,
        kSC = 1067,
        kSL = 1068,
        kW1 = 1069,
        kTFH = 1070,
        kDLCB = 1071,
        kBEA = 1072,
        kMFA = 1073,
        kBottomLLL = 1074,
        kBottomLLW = 1075,
        kBottomLocksL = 1076,
        kBottomLocksW = 1077,
        kCellsAlongL = 1078,
        kCellsAlongW = 1079,
        kO = 1080,
        kTC = 1081,
        kSLH = 1082,
        kView2D = 1146,
        kView3D = 1147,
        kLidLLL = 1225,
        kLidLLW = 1226,
        kLidLocksL = 1227,
        kLidLocksW = 1228,
        kDH = 1229,
        kLidLengthCorrection = 1691,
        kLidWidthCorrection = 1692,
        kInnerFlapSlot = 1715,
        // The labels beside the fields.
        kL2Label = 1202,
        kW2Label = 1203,
        kW1Label = 1204,
        kModelLabel = 1273,
        kLLabel = 1274,
        kWLabel = 1275,
        kHLabel = 1276,
        kH2Label = 1277,
        kClosingTypeLabel = 1278,
        kThicknessLabel = 1279,
        kGFLabel = 1280,
        kSCLabel = 1281,
        kDHLabel = 1282,
        kSLLabel = 1283,
        kTFHLabel = 1284,
        kDLCBLabel = 1285,
        kBEALabel = 1286,
        kMFALabel = 1287,
        kBottomLLLLabel = 1288,
        kBottomLLWLabel = 1289,
        kBottomLocksLLabel = 1290,
        kBottomLocksWLabel = 1291,
        kLidLLLLabel = 1292,
        kLidLLWLabel = 1293,
        kLidLocksLLabel = 1294,
        kLidLocksWLabel = 1295,
        kCellsAlongLLabel = 1296,
        kCellsAlongWLabel = 1297,
        kOLabel = 1298,
        kTCLabel = 1299,
        kSLHLabel = 1300,
        kLidLengthCorrectionLabel = 1689,
        kLidWidthCorrectionLabel = 1690,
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
    // Asked last on OK: a message refusing the values held, or empty.
    DieRefusal RefuseUnsoundDie;

    // ---- language texts (the owner fills them; see LoadTexts) ------------------------------
    std::string CaptionText;
    std::string TopEdgeLengthText, TopEdgeWidthText, WallWidthText, TopperWidthText,
        TopperHeightText, HandleWidthText, HandleHeightText, NotchWallText, TopCupDiameterText,
        BottomCupDiameterText;
    std::string View2DText, View3DText, CornerRadiusText;
    // ClosingKindText (the dialog base's): closing kinds 0 no lock, 1 postal lock, 2 thumb cut.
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
        TooSmallWidthText, TooSmallHeightText, GenerateAnywayText, TooSmallLidHeightText,
        HandleWideForWidthText, HandleWideForLengthText, HandleNarrowText;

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
    // ClosingType, ClosingKind1, ClosingKind2 and the lock modes are the dialog base's.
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
    // NumberText (the dialog base's): "%.2f" with every '.' replaced by ','.

    // What the checks on OK find in the values held, in their order (none: they pass).
    std::vector<EcmaFault> Faults() const;
    // L, W and H taken as typed into their fields, for the search of a sound size.
    SizeTyping TypingOfSizes();
    // What puts back the values held before the first size was typed since the dialog opened.
    std::function<void()> BeforeSizes;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnShowWindow(bool show) override;
    // A repaint only draws: it never writes members over what the user is typing.
    void OnPaint(platform::gfx::Canvas& canvas) override;

  private:
    void BindHandlers();
    // SL := 6, 7, 8, 10 or 12 as x passes 60, 90, 110 and 140; formats SLText.
    void SLBands(double x);
    bool NoOverlap() const;
    bool CountsReadable() const;
    void OnKillfocusL2Checked(bool forceChanged);
    // The kill-focus and set-focus handlers by control id (OK by Enter runs them for the
    // focused field first).
    void RunFieldHandlers(int id);
    const std::string& FaultText(EcmaFault fault) const;
    std::vector<std::pair<int, std::function<void()>>> killFocus_, setFocus_;
};

}  // namespace models::standard
