#pragma once
#include <array>
#include <string>
#include <string_view>

#include "models/standard/DieCheck.h"
#include "models/standard/FefcoValidation.h"
#include "models/standard/ParametersDialog.h"
#include "platform/res/Resources.h"

namespace models::standard {

// Control ids of the FEFCO parameters dialog (template 137).
namespace fefcodlg {
inline constexpr int kTemplateId = 137;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kPicture = 1000, kLegend = 1001;
inline constexpr int kModel = 1002, kFlute = 1003, kThickness = 1004;
inline constexpr int kL = 1005, kW = 1006, kH = 1007, kL2 = 1008, kW2 = 1009, kH2 = 1010;
inline constexpr int kGF = 1011, kSC = 1012, kClosingType = 1013, kDH = 1014, kFirstWall = 1016;
inline constexpr int kOuterL = 1017, kSW = 1018, kSE = 1019, kTFH = 1020, kDLCB = 1021;
inline constexpr int kBEA = 1022, kMFA = 1023, kBottomLLL = 1024, kBottomLLW = 1025;
inline constexpr int kBottomLocksL = 1026, kBottomLocksW = 1027;
inline constexpr int kCellsAlongL = 1028, kCellsAlongW = 1029, kO = 1030, kTC = 1031;
inline constexpr int kLidLocksL = 1032, kLidLocksW = 1033, kLidLLL = 1034, kLidLLW = 1035;
inline constexpr int kLidLengthCorrection = 1036, kLidWidthCorrection = 1037;
inline constexpr int kOuterW = 1038, kOuterH = 1039, kLidHeightCorrection = 1040;
inline constexpr int kSlotType = 1041;
inline constexpr int kView2D = 1148, kView3D = 1149;
inline constexpr int kL2Label = 1180;
// Labels 1301..1332 in the order of CFefcoDlg's label members, then 1333..1335.
inline constexpr int kFirstLabel = 1301;
inline constexpr int kFirstWallLabel = 1333, kLidHeightCorrectionLabel = 1334,
                     kSlotTypeLabel = 1335;
// The start picture the box shows before the first style picture, and the fixed legend.
inline constexpr int kStartPicture = 139, kLegendPicture = 142;
// Flute codes in the order of the flute combo and of the frame's FEFCO settings.
inline constexpr std::array<std::string_view, 6> kFlutes = {"F", "E", "B", "C", "EB", "BC"};
// FluteSC and FluteThickness are indexed in this order instead.
inline constexpr std::array<std::string_view, 6> kFluteArrayOrder = {"B", "BC", "C",
                                                                     "E", "EB", "F"};
inline constexpr int kMessageCount = 43;
}  // namespace fefcodlg

// The template of the FEFCO parameters dialog (Polish texts, as every template).
const platform::res::DialogTemplate& FefcoDialogTemplate();

// What the dialog reads of the main frame's FEFCO settings. Per-flute values run in the
// order F, E, B, C, EB, BC (fefcodlg::kFlutes). The owner copies the frame's current values in
// before every showing; the defaults are the factory values.
struct FefcoFrameSettings {
    std::array<double, 6> GF{20, 25, 30, 30, 40, 40};
    std::array<double, 6> PA3{1, 2, 3, 5, 6, 8};
    std::array<double, 6> OT{0.3, 0.5, 1, 1, 1.5, 2};
    // "Dust flaps (DH) do not overlap".
    bool InnerFlapsNoOverlap = true;
};

// Edit > Standards > FEFCO: style, closing type, flute and every parameter of the box. One
// long-lived object per view; its members carry the parameters from one showing to the next.
// Every decimal parameter is held as a number and as the text of its edit; leaving an edit
// parses the text, shows the number again ("%.2f" with a decimal comma) and, when it changed,
// derives the dependent parameters again.
class CFefcoDlg : public ParametersDialog {
  public:
    CFefcoDlg();
    ~CFefcoDlg() override;

    // ---- state flags ----------------------------------------------------------------------
    // Set when OK accepted the parameters; while false, the next showing derives the defaults.
    bool Confirmed = false;
    // Set by the owner after it copied a stored model's parameters in; while set, choosing a
    // style keeps the parameters.
    bool ParametersFromDocument = false;
    // Asked last on OK: a message refusing the values held, or empty.
    DieRefusal RefuseUnsoundDie;

    // ---- language texts (filled by ApplyFefcoDlgTexts before the dialog is shown) -----------
    std::string CaptionText;
    std::string TopEdgeLengthText, TopEdgeWidthText, LidHeightText, FrontWallHeightText;
    std::string WallWidthText, TopperWidthText, TopperHeightText, NotchWallText;
    std::string CupDiameterText, ObliqueWallText, TopCupDiameterText, BottomCupDiameterText;
    std::string OuterCellLengthText, OuterCellWidthText;
    std::string View2DText, View3DText;
    // The 43 messages of the checks on OK, in their fixed order (index = number - 1).
    std::array<std::string, fefcodlg::kMessageCount> MessageText;
    // ClosingKindText (the dialog base's): "No lock", "Postal lock", "Thumb cut".
    // "Length", "Width".
    std::array<std::string, 2> FirstWallText;
    // "Round", "Square".
    std::array<std::string, 2> SlotTypeText;
    std::string CancelText;

    // ---- label texts (statics 1301..1335) ------------------------------------------------
    std::string ModelLabel, ClosingTypeLabel, LLabel, WLabel, HLabel, W2Label, H2Label;
    std::string FluteLabel, ThicknessLabel, GFLabel, SCLabel, DHLabel, SWLabel, SELabel;
    std::string TFHLabel, DLCBLabel, BEALabel, MFALabel, BottomLLLLabel, BottomLLWLabel;
    std::string BottomLocksLLabel, BottomLocksWLabel, LidLLLLabel, LidLLWLabel;
    std::string LidLocksLLabel, LidLocksWLabel, CellsAlongLLabel, CellsAlongWLabel;
    std::string OLabel, TCLabel, LidLengthCorrectionLabel, LidWidthCorrectionLabel;
    std::string FirstWallLabel, LidHeightCorrectionLabel, SlotTypeLabel;
    // The label of L2 (static 1180), set per style.
    std::string L2Label;

    // ---- parameters -----------------------------------------------------------------------
    std::string FluteCode = "E";
    // The style code without the "FEFCO " prefix ("0201", "0215 v2"); empty: none chosen.
    std::string ModelCode;
    std::string ThicknessText, GFText, SCText, DHText;
    std::string LText, WText, HText, OuterLText, OuterWText, OuterHText;
    std::string L2Text, W2Text, H2Text, SWText, SEText, TFHText, DLCBText, BEAText, MFAText;
    std::string BottomLLLText, BottomLLWText, LidLLLText, LidLLWText, OText, TCText;
    std::string LidLengthCorrectionText, LidWidthCorrectionText, LidHeightCorrectionText;

    unsigned BottomLocksL = 2, BottomLocksLAtFocus = 0;
    unsigned BottomLocksW = 1, BottomLocksWAtFocus = 0;
    unsigned LidLocksL = 2, LidLocksLAtFocus = 0;
    unsigned LidLocksW = 1, LidLocksWAtFocus = 0;
    unsigned CellsAlongL = 2, CellsAlongW = 2;
    double GF = 0;
    double SC = 0, SCAtFocus = 0;
    // The frame's "SC:" and "THK" of every flute, in the order B, BC, C, E, EB, F
    // (fefcodlg::kFluteArrayOrder); copied in by the FEFCO command.
    std::array<double, 6> FluteSC{};
    std::array<double, 6> FluteThickness{};
    // A dust flap of exactly 1000000 is derived anew when the dialog is shown.
    double DH = 0;
    double L = 0, LAtFocus = 0, W = 0, WAtFocus = 0, H = 0, HAtFocus = 0;
    double OuterL = 0, OuterW = 0, OuterH = 0;
    double L2 = 0, L2AtFocus = 0, W2 = 0, W2AtFocus = 0, H2 = 0, H2AtFocus = 0;
    double SW = 0, SE = 0;
    double TFH = 0, TFHAtFocus = 0;
    double DLCB = 0, BEA = 0, MFA = 0, BottomLLL = 0, BottomLLW = 0, LidLLL = 0, LidLLW = 0;
    double O = 0, TC = 0;
    double LidLengthCorrection = 0, LidWidthCorrection = 0, LidHeightCorrection = 0;
    float Thickness = 0;
    float OT = 0;
    float ThicknessMinusOT = 0;
    double PA3 = 0;
    // ClosingType, ClosingKind1, ClosingKind2 and the lock modes are the dialog base's.
    // 0 flat (2D) picture, 1 folded (3D) picture.
    int ViewMode = 0;
    int FirstWall = 0;  // 0 "Length", 1 "Width"
    int SlotType = 0;   // 0 "Round", 1 "Square"

    // The frame's per-flute "GF:", "PA3:", "OT:" and the dust-flap switch.
    FefcoFrameSettings FrameSettings;

    // Rows of the style table (FefcoModelTable) once the dialog was initialised.
    int ModelCount = 0;

    // ---- number texts ---------------------------------------------------------------------
    // "%.2f" with every '.' replaced by ','; a value that is not finite shows as 0,00.
    static std::string ShowNumber(double value) { return NumberText(value); }
    // Digits with '.' or ',' (the last separator is the decimal point); other characters are
    // dropped, so the result is never negative. Empty or unusable text gives 0.
    static double ParseUnsigned(std::string_view text);
    // One leading '-' allowed; any other stray character gives 0.
    static double ParseSigned(std::string_view text);
    // A field's new value: the text's number, or the previous value when the text's digits
    // give no finite number (a field refuses a 400-digit number and shows its value again).
    static double UnsignedOr(std::string_view text, double previous);
    static double SignedOr(std::string_view text, double previous);
    // Sets every decimal text from its number (the owner does this after copying values in).
    void ShowAllValues();

    // ---- handlers (bound to the controls; public so that owners and tests can reach them) --
    void OnSelchangeModel();
    void OnSelchangeFlute();
    void OnSelchangeClosingType();
    void OnViewModeClicked();

    void OnSetfocusL();
    void OnSetfocusW();
    void OnSetfocusH();
    void OnSetfocusL2();
    void OnSetfocusW2();
    void OnSetfocusH2();
    void OnSetfocusSC();
    void OnSetfocusTFH();
    void OnSetfocusBottomLocksL();
    void OnSetfocusBottomLocksW();
    void OnSetfocusLidLocksL();
    void OnSetfocusLidLocksW();

    void OnKillfocusThickness();
    void OnKillfocusGF();
    void OnKillfocusSC();
    void OnKillfocusDH();
    void OnKillfocusL();
    void OnKillfocusW();
    void OnKillfocusH();
    void OnKillfocusOuterL();
    void OnKillfocusOuterW();
    void OnKillfocusOuterH();
    void OnKillfocusL2();
    void OnKillfocusW2();
    void OnKillfocusH2();
    void OnKillfocusSW();
    void OnKillfocusSE();
    void OnKillfocusTFH();
    void OnKillfocusDLCB();
    void OnKillfocusBEA();
    void OnKillfocusMFA();
    void OnKillfocusBottomLLL();
    void OnKillfocusBottomLLW();
    void OnKillfocusLidLLL();
    void OnKillfocusLidLLW();
    void OnKillfocusO();
    void OnKillfocusTC();
    void OnKillfocusLidLengthCorrection();
    void OnKillfocusLidWidthCorrection();
    void OnKillfocusLidHeightCorrection();
    void OnKillfocusBottomLocksL();
    void OnKillfocusBottomLocksW();
    void OnKillfocusLidLocksL();
    void OnKillfocusLidLocksW();
    void OnKillfocusCellsAlongL();
    void OnKillfocusCellsAlongW();

    // ---- derivation rules -----------------------------------------------------------------
    void UpdateThicknessMinusOT();
    void DeriveGF();
    void LimitGF();
    void DeriveTFH();
    void DeriveDH();
    void DeriveO();
    void DeriveDLCB();
    void DeriveLengthLocks();
    void DeriveWidthLocks();
    void DeriveL2();
    void DeriveW2();
    void DeriveH2();
    void DeriveTC();
    void DeriveCellCounts();

    // ---- style table, enabling and picture ------------------------------------------------
    void ComputeOuterDimensions();
    void ComputeInnerDimensions();
    void UpdateControlStates();
    void ShowModelPicture();

    // The checks OK runs, without the pull and the message box: the list of failure lines
    // ("- " + message + "\r\n" each), empty when every check passed.
    std::string CheckParameters() const;
    // The values the checks on OK read, as the focus handlers left them.
    FefcoCheckValues CheckValues() const;
    // L, W and H taken as typed into their fields, for the search of a sound size.
    SizeTyping TypingOfSizes();
    // What puts back the values held before the first size was typed since the dialog opened.
    std::function<void()> BeforeSizes;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnOK() override;
    void OnShowWindow(bool show) override;

  private:
    void BindHandlers();
    bool Enabled(int id) const;
    // The index of FluteCode in fefcodlg::kFlutes, -1 when it is none of them.
    int FluteIndex() const;
    // The thickness the flute chosen gives (NaN for none of them).
    double BoardThickness() const;
    // Runs the lose-focus handler of an edit by its id; false when it has none.
    bool RunKillFocus(int id);
    bool RunSetFocus(int id);
    // A field without dependants left: its number read, shown again.
    void PlainEdit(std::string& text, double& value);
    // A lock length of count locks along a wall (a count of 0 divides as one lock).
    static double LockLength(double wall, unsigned count);
    void LidCorrection(std::string& text, double& value);
    // A cell count left: when the pull changed it, the outer dimensions and, for the 0872,
    // the locks of its wall by derive.
    void CellCount(const unsigned& cells, void (CFefcoDlg::*derive)());
    // An outer dimension's edit left: when its text changed, its number and the inner
    // dimensions from it. False when the text is the one it had.
    bool OuterEdit(std::string& text, double& value);
    // The styles whose height (0110, 0901), length (0902) or width (0903) is the board itself
    // take the thickness as that dimension, inner and outer.
    void ThicknessAsDimension();
    // The language text of an alternative caption (a FefcoCaption value).
    const std::string& CaptionTextOf(int caption) const;
};

}  // namespace models::standard
