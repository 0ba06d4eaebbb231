/*
 * Runs the FEFCO parameter dialog: it lays out the controls, exchanges them with the members and
 * recalculates dependent sizes whenever a field loses the focus. A number is held twice, as a
 * value and as its text, and the exchange carries the text, so a changed number has to be shown
 * again with ShowNumber and then pushed. Choosing a model sets the enabled fields, labels and
 * picture; choosing a flute loads starting values and runs the derivations. The edit handlers
 * share one course: pull, parse, apply the rules of the style, push, derive, and compute the outer
 * sizes. Since many methods begin with a Pull, members changed before such a call must be pushed
 * first or the old control texts come back.
 */
#include "models/standard/FefcoDlg.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "models/standard/FefcoDlgTexts.h"
#include "models/standard/FefcoEnabling.h"
#include "models/standard/FefcoModels.h"
#include "models/standard/ModelPictures.h"
#include "models/standard/NameTests.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace models::standard {

using namespace fefcodlg;

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
using Kind = res::ControlKind;

// The arguments follow the order id, kind, text, x, y, width, height and, where needed, style.
constexpr auto C = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };

// Rows of the two columns: a label and one or two fields beside it.
struct Row {
    int label;
    int field;
    int second;  // the outer dimension beside an inner one, 0 when none
    Kind kind;
};

// Places two columns of rows, then the picture, the view buttons, the legend and the two closing
// buttons. The left column holds 5 combos and 13 edits, so it ends at 8 + 5 * 18 + 13 * 15 = 293,
// just above the legend at 296; one more row there means moving the legend.
res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = kTemplateId;
    d.caption = "Parametry pudełka - standard FEFCO";
    d.cx = 650;
    d.cy = 404;
    const unsigned edit = st::TabStop | st::AutoHScroll;
    const unsigned list = st::TabStop | st::DropDownList | st::VScroll;
    // Label ids run on from kFirstLabel and serve as indexes into the text table, while kL2Label
    // has its own text here. An id outside the table gives an empty caption instead of a read past
    // the end.
    auto labelText = [](int id) -> std::string {
        if (id == kL2Label) return "Długość górnej krawędzi (L2):";
        const auto labels = FefcoLabelTexts();
        const int i = id - kFirstLabel;
        return i >= 0 && i < static_cast<int>(labels.size()) ? labels[i].pl : "";
    };
    auto& c = d.controls;

    // The order of the rows sets the place on the screen and the id picks the text, so ids need
    // not ascend: 1308 and 1309 stand between 1302 and 1303.
    const Row left[] = {
        {1301, kModel, 0, Kind::ComboBox},
        {1302, kClosingType, 0, Kind::ComboBox},
        {1308, kFlute, 0, Kind::ComboBox},
        {1309, kThickness, 0, Kind::Edit},
        {1303, kL, kOuterL, Kind::Edit},
        {1304, kW, kOuterW, Kind::Edit},
        {1305, kH, kOuterH, Kind::Edit},
        {kL2Label, kL2, 0, Kind::Edit},
        {1306, kW2, 0, Kind::Edit},
        {1307, kH2, 0, Kind::Edit},
        {1310, kGF, 0, Kind::Edit},
        {1311, kSC, 0, Kind::Edit},
        {1312, kDH, 0, Kind::Edit},
        {1313, kSW, 0, Kind::Edit},
        {1314, kSE, 0, Kind::Edit},
        {1315, kTFH, 0, Kind::Edit},
        {kFirstWallLabel, kFirstWall, 0, Kind::ComboBox},
        {kSlotTypeLabel, kSlotType, 0, Kind::ComboBox},
    };
    const Row right[] = {
        {1316, kDLCB, 0, Kind::Edit},
        {1317, kBEA, 0, Kind::Edit},
        {1318, kMFA, 0, Kind::Edit},
        {1319, kBottomLLL, 0, Kind::Edit},
        {1320, kBottomLLW, 0, Kind::Edit},
        {1321, kBottomLocksL, 0, Kind::Edit},
        {1322, kBottomLocksW, 0, Kind::Edit},
        {1323, kLidLLL, 0, Kind::Edit},
        {1324, kLidLLW, 0, Kind::Edit},
        {1325, kLidLocksL, 0, Kind::Edit},
        {1326, kLidLocksW, 0, Kind::Edit},
        {1327, kCellsAlongL, 0, Kind::Edit},
        {1328, kCellsAlongW, 0, Kind::Edit},
        {1329, kO, 0, Kind::Edit},
        {1330, kTC, 0, Kind::Edit},
        {1331, kLidLengthCorrection, 0, Kind::Edit},
        {1332, kLidWidthCorrection, 0, Kind::Edit},
        {kLidHeightCorrectionLabel, kLidHeightCorrection, 0, Kind::Edit},
    };
    // Labels sit 2 units below the top of their field to line up with its text. In the left column
    // the field starts at 4 + 170 + 4 = 178 and an outer size at 4 + 170 + 58 = 232, which leaves
    // 4 units after the 50 wide inner edit.
    auto addColumn = [&](const auto& rows, int x, int labelWidth) {
        int y = 8;
        for (const Row& r : rows) {
            c.push_back(C(r.label, Kind::Static, labelText(r.label), x, y + 2, labelWidth, 10,
                          st::AlignRight));
            if (r.kind == Kind::ComboBox) {
                res::ControlTemplate combo = C(r.field, Kind::ComboBox, "", x + labelWidth + 4, y,
                                               r.field == kModel ? 104 : 80, 120, list);
                if (r.field == kModel) {
                    // Sorting detaches the place in the list from the place in FefcoModelTable, so
                    // the chosen model is exchanged as text and not as an index.
                    combo.style |= st::Sorted;
                    for (const FefcoModelRow& row : FefcoModelTable())
                        combo.items.emplace_back(row.Code);
                } else if (r.field == kClosingType) {
                    // ClosingType stores the index of the chosen line, and OnSelchangeClosingType
                    // tests it for 0, 1 and 2, so the order of these lines carries meaning.
                    combo.items = {"Bez zamka", "Zamek pocztowy", "Wycięcie na kciuk"};
                } else if (r.field == kFlute) {
                    // FluteIndex looks for the chosen text in kFlutes, so each text here needs an
                    // exact match there to bring starting values.
                    combo.items = {"F", "E", "B", "C", "EB", "BC"};
                } else if (r.field == kFirstWall) {
                    combo.items = {"Długość", "Szerokość"};
                } else {
                    combo.items = {"Okrągły", "Kwadratowy"};
                }
                c.push_back(std::move(combo));
            } else {
                c.push_back(C(r.field, Kind::Edit, "", x + labelWidth + 4, y, 50, 13, edit));
                if (r.second)
                    c.push_back(C(r.second, Kind::Edit, "", x + labelWidth + 58, y, 50, 13, edit));
            }
            // Native combos stand taller than edits.
            y += r.kind == Kind::ComboBox ? 18 : 15;
        }
    };
    addColumn(left, 4, 170);
    addColumn(right, 288, 180);

    // The style picture with its two view buttons, and the fixed legend below.
    res::ControlTemplate picture = C(kPicture, Kind::Picture, "", 530, 8, 114, 100);
    picture.imageId = ModelPictureImageId(fefcodlg::kStartPicture);
    c.push_back(std::move(picture));
    // Group on the first view button and again on the legend encloses the two radio buttons as one
    // group, as in Windows dialogs.
    c.push_back(C(kView2D, Kind::RadioButton, "Widok 2D", 534, 114, 50, 12,
                  st::TabStop | st::Group | st::Auto));
    c.push_back(C(kView3D, Kind::RadioButton, "Widok 3D", 590, 114, 50, 12, st::Auto));
    res::ControlTemplate legend = C(kLegend, Kind::Picture, "", 4, 296, 369, 100, st::Group);
    legend.imageId = ModelPictureImageId(kFefcoLegendPicture);
    c.push_back(std::move(legend));
    c.push_back(C(kOk, Kind::Button, "OK", 530, 380, 54, 16, st::TabStop | st::DefaultButton));
    c.push_back(C(kCancel, Kind::Button, "Anuluj", 590, 380, 54, 16, st::TabStop));
    return d;
}

// The index of a flute (order F, E, B, C, EB, BC) in FluteSC and FluteThickness.
constexpr std::size_t kArrayIndexOfFlute[6] = {5, 3, 0, 2, 4, 1};
// OnSelchangeFlute uses one index for kFlutes, kFefcoFluteStarts, FrameSettings.PA3 and
// kArrayIndexOfFlute, so a start row out of order must stop the build. The other two tables depend
// on the same order: flute B is index 2 and maps to entry 0 of FluteSC and FluteThickness.
static_assert(
    [] {
        for (std::size_t i = 0; i < kFlutes.size(); ++i)
            if (kFefcoFluteStarts[i].Flute != kFlutes[i]) return false;
        return true;
    }(),
    "the flute starts follow the dialog's flute order");

}  // namespace

// Built at the first call and kept until the program ends, so the reference handed to the base
// class stays valid for every dialog.
const platform::res::DialogTemplate& FefcoDialogTemplate() {
    static const platform::res::DialogTemplate t = MakeTemplate();
    return t;
}

// The base receives the closing type combo and four pairs, each joining a lock length field with
// the lock count field of the same wall.
CFefcoDlg::CFefcoDlg()
    : ParametersDialog(FefcoDialogTemplate(), {kClosingType,
                                               {kBottomLLL, kBottomLocksL},
                                               {kBottomLLW, kBottomLocksW},
                                               {kLidLLL, kLidLocksL},
                                               {kLidLLW, kLidLocksW}}) {
    // The template's own language until the owner fills the texts of the interface language,
    // so that a dialog shown without them never has blank captions.
    ApplyFefcoDlgTexts(*this, 1);
    BindHandlers();
}

CFefcoDlg::~CFefcoDlg() = default;

// ---- numbers --------------------------------------------------------------------------------

// A number beyond a double reads as 0, which the dialog's checks refuse where a size is needed.
double CFefcoDlg::ParseUnsigned(std::string_view text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

// A text that the strict parser turns down reads as 0.
double CFefcoDlg::ParseSigned(std::string_view text) {
    return platform::text::ParseStrictNumber(text).value_or(0.0);
}

// When the parser yields no value the previous one stays, so a slip in an edit falls back to the
// last good number and the handler shows that again.
double CFefcoDlg::UnsignedOr(std::string_view text, double previous) {
    return platform::text::ParseLenientNumber(text).value_or(previous);
}

// The signed counterpart of UnsignedOr, used for the lid corrections, which may be negative.
double CFefcoDlg::SignedOr(std::string_view text, double previous) {
    return platform::text::ParseStrictNumber(text).value_or(previous);
}

// Refreshes the text members alone; the controls change at the next Push. The lock and cell counts
// are missing here because they are exchanged as numbers and have no text member.
void CFefcoDlg::ShowAllValues() {
    ThicknessText = ShowNumber(Thickness);
    GFText = ShowNumber(GF);
    SCText = ShowNumber(SC);
    DHText = ShowNumber(DH);
    LText = ShowNumber(L);
    WText = ShowNumber(W);
    HText = ShowNumber(H);
    OuterLText = ShowNumber(OuterL);
    OuterWText = ShowNumber(OuterW);
    OuterHText = ShowNumber(OuterH);
    L2Text = ShowNumber(L2);
    W2Text = ShowNumber(W2);
    H2Text = ShowNumber(H2);
    SWText = ShowNumber(SW);
    SEText = ShowNumber(SE);
    TFHText = ShowNumber(TFH);
    DLCBText = ShowNumber(DLCB);
    BEAText = ShowNumber(BEA);
    MFAText = ShowNumber(MFA);
    BottomLLLText = ShowNumber(BottomLLL);
    BottomLLWText = ShowNumber(BottomLLW);
    LidLLLText = ShowNumber(LidLLL);
    LidLLWText = ShowNumber(LidLLW);
    OText = ShowNumber(O);
    TCText = ShowNumber(TC);
    LidLengthCorrectionText = ShowNumber(LidLengthCorrection);
    LidWidthCorrectionText = ShowNumber(LidWidthCorrection);
    LidHeightCorrectionText = ShowNumber(LidHeightCorrection);
}

// ---- exchange -------------------------------------------------------------------------------

bool CFefcoDlg::Enabled(int id) const {
    return IsControlEnabled(id);
}

// Returns -1 when the text matches no flute. Callers must test for that before they convert the
// result to size_t, where it would become a huge index.
int CFefcoDlg::FluteIndex() const {
    for (std::size_t i = 0; i < kFlutes.size(); ++i)
        if (FluteCode == kFlutes[i]) return static_cast<int>(i);
    return -1;
}

// Without a known flute the result is NaN, and comparisons such as < or == with NaN are false, so
// a caller has to test for it explicitly. For flute B, index 2 leads to FluteThickness[0].
double CFefcoDlg::BoardThickness() const {
    const int f = FluteIndex();
    return f < 0 ? std::nan("") : FluteThickness[kArrayIndexOfFlute[static_cast<std::size_t>(f)]];
}

// One list serves both directions. A Pull replaces the text members with what the controls hold
// but leaves the parsed doubles alone, so L, W and the others keep their last accepted values
// until a handler parses the text.
void CFefcoDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.ComboText(kFlute, FluteCode);
    dx.Text(kThickness, ThicknessText);
    dx.Text(kGF, GFText);
    dx.Text(kSC, SCText);
    dx.ComboText(kModel, ModelCode);
    dx.Text(kL, LText);
    dx.Text(kW, WText);
    dx.Text(kH, HText);
    dx.Text(kOuterL, OuterLText);
    dx.Text(kOuterW, OuterWText);
    dx.Text(kOuterH, OuterHText);
    dx.Text(kL2, L2Text);
    dx.Text(kW2, W2Text);
    dx.Text(kH2, H2Text);
    dx.Text(kSW, SWText);
    dx.Text(kSE, SEText);
    dx.Text(kTFH, TFHText);
    dx.Text(kDLCB, DLCBText);
    dx.Text(kBEA, BEAText);
    dx.Text(kMFA, MFAText);
    dx.Text(kBottomLLL, BottomLLLText);
    dx.Text(kBottomLLW, BottomLLWText);
    dx.Text(kLidLLL, LidLLLText);
    dx.Text(kLidLLW, LidLLWText);
    dx.Text(kO, OText);
    dx.Text(kTC, TCText);
    dx.Text(kLidLengthCorrection, LidLengthCorrectionText);
    dx.Text(kLidWidthCorrection, LidWidthCorrectionText);
    dx.Text(kLidHeightCorrection, LidHeightCorrectionText);
    // The counts have no text member: a Pull writes the typed number straight into them. A handler
    // that wants to notice a change must therefore hold the old count from before the Pull.
    dx.UInt(kBottomLocksL, BottomLocksL);
    dx.UInt(kBottomLocksW, BottomLocksW);
    dx.UInt(kLidLocksL, LidLocksL);
    dx.UInt(kLidLocksW, LidLocksW);
    dx.UInt(kCellsAlongL, CellsAlongL);
    dx.UInt(kCellsAlongW, CellsAlongW);
    dx.ComboIndex(kClosingType, ClosingType);
    dx.Radio(kView2D, ViewMode);
    dx.Text(kL2Label, L2Label);
    dx.Text(kDH, DHText);
    // The place in this array is the offset from kFirstLabel, so the order must follow the label
    // ids: FluteLabel is eighth here, as 1308 is the eighth id from 1301. An entry put in the
    // middle would shift all later labels onto the wrong controls.
    std::string* labels[] = {
        &ModelLabel,
        &ClosingTypeLabel,
        &LLabel,
        &WLabel,
        &HLabel,
        &W2Label,
        &H2Label,
        &FluteLabel,
        &ThicknessLabel,
        &GFLabel,
        &SCLabel,
        &DHLabel,
        &SWLabel,
        &SELabel,
        &TFHLabel,
        &DLCBLabel,
        &BEALabel,
        &MFALabel,
        &BottomLLLLabel,
        &BottomLLWLabel,
        &BottomLocksLLabel,
        &BottomLocksWLabel,
        &LidLLLLabel,
        &LidLLWLabel,
        &LidLocksLLabel,
        &LidLocksWLabel,
        &CellsAlongLLabel,
        &CellsAlongWLabel,
        &OLabel,
        &TCLabel,
        &LidLengthCorrectionLabel,
        &LidWidthCorrectionLabel,
    };
    int id = kFirstLabel;
    for (std::string* label : labels) dx.Text(id++, *label);
    dx.Text(kLidHeightCorrectionLabel, LidHeightCorrectionLabel);
    dx.ComboIndex(kFirstWall, FirstWall);
    dx.Text(kFirstWallLabel, FirstWallLabel);
    dx.ComboIndex(kSlotType, SlotType);
    dx.Text(kSlotTypeLabel, SlotTypeLabel);
}

// ---- handler table --------------------------------------------------------------------------

namespace {

// The focus handlers of every edit: the lose-focus handler and, where the edit remembers its
// value at focus, the set-focus handler.
struct EditHandlers {
    int id;
    void (CFefcoDlg::*killFocus)();
    void (CFefcoDlg::*setFocus)();
};

// The outer edits share the set-focus handlers of the inner sizes. Leaving OuterL can run
// OnKillfocusL, which compares L with LAtFocus, so L has to be kept when the outer field gets the
// focus as well. Rows with nullptr have no value kept at focus.
const EditHandlers kEditHandlers[] = {
    {kThickness, &CFefcoDlg::OnKillfocusThickness, nullptr},
    {kGF, &CFefcoDlg::OnKillfocusGF, nullptr},
    {kSC, &CFefcoDlg::OnKillfocusSC, &CFefcoDlg::OnSetfocusSC},
    {kDH, &CFefcoDlg::OnKillfocusDH, nullptr},
    {kL, &CFefcoDlg::OnKillfocusL, &CFefcoDlg::OnSetfocusL},
    {kW, &CFefcoDlg::OnKillfocusW, &CFefcoDlg::OnSetfocusW},
    {kH, &CFefcoDlg::OnKillfocusH, &CFefcoDlg::OnSetfocusH},
    {kOuterL, &CFefcoDlg::OnKillfocusOuterL, &CFefcoDlg::OnSetfocusL},
    {kOuterW, &CFefcoDlg::OnKillfocusOuterW, &CFefcoDlg::OnSetfocusW},
    {kOuterH, &CFefcoDlg::OnKillfocusOuterH, &CFefcoDlg::OnSetfocusH},
    {kL2, &CFefcoDlg::OnKillfocusL2, &CFefcoDlg::OnSetfocusL2},
    {kW2, &CFefcoDlg::OnKillfocusW2, &CFefcoDlg::OnSetfocusW2},
    {kH2, &CFefcoDlg::OnKillfocusH2, &CFefcoDlg::OnSetfocusH2},
    {kSW, &CFefcoDlg::OnKillfocusSW, nullptr},
    {kSE, &CFefcoDlg::OnKillfocusSE, nullptr},
    {kTFH, &CFefcoDlg::OnKillfocusTFH, &CFefcoDlg::OnSetfocusTFH},
    {kDLCB, &CFefcoDlg::OnKillfocusDLCB, nullptr},
    {kBEA, &CFefcoDlg::OnKillfocusBEA, nullptr},
    {kMFA, &CFefcoDlg::OnKillfocusMFA, nullptr},
    {kBottomLLL, &CFefcoDlg::OnKillfocusBottomLLL, nullptr},
    {kBottomLLW, &CFefcoDlg::OnKillfocusBottomLLW, nullptr},
    {kLidLLL, &CFefcoDlg::OnKillfocusLidLLL, nullptr},
    {kLidLLW, &CFefcoDlg::OnKillfocusLidLLW, nullptr},
    {kO, &CFefcoDlg::OnKillfocusO, nullptr},
    {kTC, &CFefcoDlg::OnKillfocusTC, nullptr},
    {kLidLengthCorrection, &CFefcoDlg::OnKillfocusLidLengthCorrection, nullptr},
    {kLidWidthCorrection, &CFefcoDlg::OnKillfocusLidWidthCorrection, nullptr},
    {kLidHeightCorrection, &CFefcoDlg::OnKillfocusLidHeightCorrection, nullptr},
    {kBottomLocksL, &CFefcoDlg::OnKillfocusBottomLocksL, &CFefcoDlg::OnSetfocusBottomLocksL},
    {kBottomLocksW, &CFefcoDlg::OnKillfocusBottomLocksW, &CFefcoDlg::OnSetfocusBottomLocksW},
    {kLidLocksL, &CFefcoDlg::OnKillfocusLidLocksL, &CFefcoDlg::OnSetfocusLidLocksL},
    {kLidLocksW, &CFefcoDlg::OnKillfocusLidLocksW, &CFefcoDlg::OnSetfocusLidLocksW},
    {kCellsAlongL, &CFefcoDlg::OnKillfocusCellsAlongL, nullptr},
    {kCellsAlongW, &CFefcoDlg::OnKillfocusCellsAlongW, nullptr},
};
// One row for each edit of the template: 28 fields exchanged as text and 6 counts. A new edit
// needs a row here and a new number.
static_assert(std::size(kEditHandlers) == 34);

// Returns null for an id without a row, such as a combo or a button.
const EditHandlers* HandlersOf(int id) {
    for (const EditHandlers& h : kEditHandlers)
        if (h.id == id) return &h;
    return nullptr;
}

}  // namespace

// The handlers capture this, so the dialog must stay at the address where it was constructed. The
// edit handlers go through RunSetFocus and RunKillFocus by id, which gives a direct call of those
// methods the same effect on the values.
void CFefcoDlg::BindHandlers() {
    using N = platform::ui::Notify;
    On(kModel, N::SelChange, [this] { OnSelchangeModel(); });
    On(kFlute, N::SelChange, [this] { OnSelchangeFlute(); });
    On(kClosingType, N::SelChange, [this] { OnSelchangeClosingType(); });
    On(kView2D, N::Click, [this] { OnViewModeClicked(); });
    On(kView3D, N::Click, [this] { OnViewModeClicked(); });
    for (const EditHandlers& h : kEditHandlers) {
        const int id = h.id;
        if (h.setFocus)
            On(id, N::SetFocus, [this, id] {
                RunSetFocus(id);
                // BeforeSizes is filled at the first focus on L, W or H and left alone by later
                // ones, so it holds the state from before any typing in these three fields.
                // OnInitDialog clears it for the next showing.
                if (!BeforeSizes &&
                    (id == fefcodlg::kL || id == fefcodlg::kW || id == fefcodlg::kH))
                    BeforeSizes = TypingOfSizes().keep();
            });
        On(id, N::KillFocus, [this, id] { RunKillFocus(id); });
    }
}

// The result is false when the id has no row or its row keeps nothing at focus.
bool CFefcoDlg::RunSetFocus(int id) {
    const EditHandlers* h = HandlersOf(id);
    if (!h || !h->setFocus) return false;
    (this->*(h->setFocus))();
    return true;
}

// Every row has a lose-focus handler, so finding the row is enough and the pointer itself needs no
// test.
bool CFefcoDlg::RunKillFocus(int id) {
    const EditHandlers* h = HandlersOf(id);
    if (!h) return false;
    (this->*(h->killFocus))();
    return true;
}

// ---- showing --------------------------------------------------------------------------------

bool CFefcoDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    BeforeSizes = nullptr;
    SetCaption(CaptionText);
    SetItemText(kView2D, View2DText);
    SetItemText(kView3D, View3DText);
    FillClosingTypeCombo();

    // The selected places are set aside because exchanging the items can disturb a combo's
    // selection; the Push below selects the same places among the new texts.
    Pull();
    const int firstWall = FirstWall, slotType = SlotType;
    // The new texts go in at 0 and 1 and move the old ones down, then lines are deleted from the
    // end until two remain. With the two lines of the template the list grows to four and loses
    // its last two; an empty list works too.
    auto replaceItems = [this](int id, const std::array<std::string, 2>& texts) {
        InsertString(id, 0, texts[0]);
        InsertString(id, 1, texts[1]);
        while (GetCount(id) > 2) DeleteString(id, GetCount(id) - 1);
    };
    replaceItems(kFirstWall, FirstWallText);
    replaceItems(kSlotType, SlotTypeText);
    FirstWall = firstWall;
    SlotType = slotType;
    Push();

    SetItemText(kCancel, CancelText);
    ModelCount = static_cast<int>(FefcoModelTable().size());
    // Comes after the Push above, because it begins with a Pull that would otherwise bring the old
    // selections back.
    ComputeOuterDimensions();
    return true;
}

// A dialog not yet confirmed is treated as if its model had just been chosen, which resets and
// derives values. A confirmed one keeps its values and gets just the thickness field enabled. The
// flag passed in is not read.
void CFefcoDlg::OnShowWindow(bool) {
    if (!Confirmed) {
        OnSelchangeModel();
    } else {
        Pull();
        EnableControl(kThickness, true);
        Push();
    }
    // The states of the style must be applied before the closing type, which then adjusts single
    // fields on top of them.
    UpdateControlStates();
    OnSelchangeClosingType();
    FillClosingTypeCombo();
    // A DH of exactly 1000000 is replaced by the derived one; any other value stays as it is.
    if (DH == 1000000) DeriveDH();
    UpdateThicknessMinusOT();
}

// Applies a newly chosen style. With ParametersFromDocument set, the closing type, the sizes and
// the flute values are left as loaded, and just the enabling, labels, picture and the fixed values
// of the style are applied.
void CFefcoDlg::OnSelchangeModel() {
    Pull();
    EnableControl(kThickness, true);
    if (!ParametersFromDocument) ClosingType = 0;
    // Ends in a Push, which carries the ClosingType just reset to its combo before
    // OnSelchangeClosingType pulls it back.
    UpdateControlStates();
    OnSelchangeClosingType();
    FillClosingTypeCombo();
    // The size handlers skip their derivations when a size equals its value at focus. With 0 kept,
    // an L of 300 counts as changed and everything that depends on it is worked out for the new
    // style.
    LAtFocus = WAtFocus = HAtFocus = 0;
    if (!ParametersFromDocument) {
        OnKillfocusL();
        OnKillfocusW();
        OnKillfocusH();
    }
    // Follows the size handlers, which read W from its text; the text is set to 0 as well so that
    // the next Pull agrees with the number.
    if (FefcoStyleHasNoWidth(ModelCode)) {
        W = 0;
        WText = ShowNumber(W);
    }
    if (FefcoStyleHasThreeByTwoCells(ModelCode)) {
        CellsAlongL = 3;
        CellsAlongW = 2;
    }
    Push();
    // Stands last because it begins with a Pull and needs the model's values in the controls. It
    // overwrites SE, SC, SW, BEA, MFA and the lid corrections, which is why values from a document
    // skip it.
    if (!ParametersFromDocument) OnSelchangeFlute();
}

// Adjusts TC, TFH and the lock fields to the closing type, on top of the states that
// UpdateControlStates has set. The order matters because later steps override earlier ones: with
// style 0432 and closing type 0, TC is disabled first and then enabled by the style test.
void CFefcoDlg::OnSelchangeClosingType() {
    Pull();
    if (ClosingType == 0) EnableControl(kTC, false);
    // Closing types 1 and 2 each have their own kind, and TC is enabled when the kind of the
    // chosen type is 1 or 2. For other kinds TC keeps the state it had.
    if ((ClosingType == 1 && (ClosingKind1 == 1 || ClosingKind1 == 2)) ||
        (ClosingType == 2 && (ClosingKind2 == 1 || ClosingKind2 == 2)))
        EnableControl(kTC, true);
    if (ClosingType == 1) EnableControl(kTFH, true);

    EnableLockGroups();

    // Must follow EnableLockGroups, so that the lid lock count of 0351 ends up disabled whatever
    // that call does with it.
    if (ModelCode == "0351") EnableControl(kLidLocksL, false);
    if (FefcoStyleIsThumbCutTray(ModelCode) ||
        NameIsAny(ModelCode, {"0432", "0771", "0772", "0774", "0931 v2"}))
        EnableControl(kTC, true);
    // For these styles TFH follows the closing type both ways, on for 1 and off for the rest;
    // elsewhere type 1 enables it and other types leave it alone.
    if (NameIsAny(ModelCode,
                  {"0409", "0410", "0410 v2", "0426", "0427", "0427 v2", "0429", "0471"}))
        EnableControl(kTFH, ClosingType == 1);
    Push();
}

void CFefcoDlg::OnViewModeClicked() {
    // Brings the marked button into ViewMode, which ShowModelPicture reads at the end of
    // UpdateControlStates.
    Pull();
    UpdateControlStates();
}

// Loads the starting values of the flute, shows them, and then derives the sizes that depend on
// them. With an unknown flute the starting values are skipped and the derivations still run on the
// present numbers.
void CFefcoDlg::OnSelchangeFlute() {
    Pull();
    const int f = FluteIndex();
    if (f >= 0) {
        const std::size_t i = static_cast<std::size_t>(f);
        const FefcoFluteStart& start = kFefcoFluteStarts[i];
        SE = start.SE;
        SC = start.SC;
        SW = start.SW;
        // H2 takes the start value while it is 0, so a height already present survives a change of
        // flute.
        if (H2 == 0) H2 = start.H2;
        Thickness = static_cast<float>(FluteThickness[kArrayIndexOfFlute[i]]);
        PA3 = FrameSettings.PA3[i];
        BEA = 10;
        MFA = 20;
    }
    ThicknessText = platform::text::Format("%.2f", Thickness);
    UpdateThicknessMinusOT();
    // Comes after the start values, since for these styles it replaces the SC just set from them.
    if (f >= 0 && FefcoSlotClearanceFollowsFlute(ModelCode))
        SC = FluteSC[kArrayIndexOfFlute[static_cast<std::size_t>(f)]];
    // Changes members and texts without a Push, so it has to stand before the one below.
    ThicknessAsDimension();
    SEText = ShowNumber(SE);
    SCText = ShowNumber(SC);
    SWText = ShowNumber(SW);
    GFText = ShowNumber(GF);
    DLCBText = ShowNumber(DLCB);
    BEAText = ShowNumber(BEA);
    MFAText = ShowNumber(MFA);
    H2Text = ShowNumber(H2);
    TCText = ShowNumber(TC);
    ThicknessText = ShowNumber(Thickness);
    // Every choice of a flute sets the three lid corrections back to 0.
    LidLengthCorrection = LidWidthCorrection = LidHeightCorrection = 0;
    // Shown with the decimal comma like every other field.
    LidLengthCorrectionText = LidWidthCorrectionText = LidHeightCorrectionText = ShowNumber(0);
    Push();

    DeriveGF();
    // In these styles W is 2 * L + PA3, and PA3 belongs to the flute. The handler of L holds that
    // formula, so it is called here.
    if (NameIsAny(ModelCode, {"0717", "0723"})) OnKillfocusL();
    DeriveTFH();
    // For 0444, changes of flute, SC, TFH or thickness leave DH as it is; the handlers of L, W and
    // H call DeriveDH for every style.
    if (ModelCode != "0444") DeriveDH();
    DeriveO();
    DeriveDLCB();
    DeriveLengthLocks();
    DeriveWidthLocks();
    DeriveL2();
    DeriveH2();
    DeriveTC();
    DeriveCellCounts();
    ComputeOuterDimensions();
}

// ---- focus protocol -------------------------------------------------------------------------

void CFefcoDlg::OnSetfocusL() {
    // The value kept here is what the lose-focus handler compares with, so passing through a field
    // without changing it does not overwrite derived fields. The other set-focus handlers work the
    // same way.
    KeepAtFocus(L, LAtFocus);
}
void CFefcoDlg::OnSetfocusW() {
    KeepAtFocus(W, WAtFocus);
}
void CFefcoDlg::OnSetfocusH() {
    KeepAtFocus(H, HAtFocus);
}
void CFefcoDlg::OnSetfocusL2() {
    KeepAtFocus(L2, L2AtFocus);
}
void CFefcoDlg::OnSetfocusW2() {
    KeepAtFocus(W2, W2AtFocus);
}
void CFefcoDlg::OnSetfocusH2() {
    KeepAtFocus(H2, H2AtFocus);
}
void CFefcoDlg::OnSetfocusSC() {
    KeepAtFocus(SC, SCAtFocus);
}
void CFefcoDlg::OnSetfocusTFH() {
    KeepAtFocus(TFH, TFHAtFocus);
}
void CFefcoDlg::OnSetfocusBottomLocksL() {
    KeepAtFocus(BottomLocksL, BottomLocksLAtFocus);
}
void CFefcoDlg::OnSetfocusBottomLocksW() {
    KeepAtFocus(BottomLocksW, BottomLocksWAtFocus);
}
void CFefcoDlg::OnSetfocusLidLocksL() {
    KeepAtFocus(LidLocksL, LidLocksLAtFocus);
}
void CFefcoDlg::OnSetfocusLidLocksW() {
    KeepAtFocus(LidLocksW, LidLocksWAtFocus);
}

// For fields that start no derivation: the text is parsed, a value that cannot be read falls back
// to the previous one, and nothing else is recalculated.
void CFefcoDlg::PlainEdit(std::string& text, double& value) {
    EditNumber(text, value, UnsignedOr);
}

void CFefcoDlg::OnKillfocusDLCB() {
    PlainEdit(DLCBText, DLCB);
}
void CFefcoDlg::OnKillfocusBEA() {
    PlainEdit(BEAText, BEA);
}
void CFefcoDlg::OnKillfocusMFA() {
    PlainEdit(MFAText, MFA);
}
void CFefcoDlg::OnKillfocusBottomLLL() {
    PlainEdit(BottomLLLText, BottomLLL);
}
void CFefcoDlg::OnKillfocusBottomLLW() {
    PlainEdit(BottomLLWText, BottomLLW);
}
void CFefcoDlg::OnKillfocusLidLLL() {
    PlainEdit(LidLLLText, LidLLL);
}
void CFefcoDlg::OnKillfocusLidLLW() {
    PlainEdit(LidLLWText, LidLLW);
}
void CFefcoDlg::OnKillfocusO() {
    PlainEdit(OText, O);
}
void CFefcoDlg::OnKillfocusSE() {
    PlainEdit(SEText, SE);
}
void CFefcoDlg::OnKillfocusSW() {
    PlainEdit(SWText, SW);
}
void CFefcoDlg::OnKillfocusDH() {
    PlainEdit(DHText, DH);
}
void CFefcoDlg::OnKillfocusTC() {
    PlainEdit(TCText, TC);
}

// Accepts negative numbers, unlike the other edits. The corrections go into the outer sizes
// through DimensionsOf, so these are computed again each time.
void CFefcoDlg::LidCorrection(std::string& text, double& value) {
    EditNumber(text, value, SignedOr);
    ComputeOuterDimensions();
}

void CFefcoDlg::OnKillfocusLidLengthCorrection() {
    LidCorrection(LidLengthCorrectionText, LidLengthCorrection);
}
void CFefcoDlg::OnKillfocusLidWidthCorrection() {
    LidCorrection(LidWidthCorrectionText, LidWidthCorrection);
}
void CFefcoDlg::OnKillfocusLidHeightCorrection() {
    LidCorrection(LidHeightCorrectionText, LidHeightCorrection);
}

void CFefcoDlg::OnKillfocusGF() {
    Pull();
    GF = UnsignedOr(GFText, GF);
    // Pushed first so that LimitGF finds the controls and GF in agreement.
    Push();
    LimitGF();
}

// The edit is shown before the rule reads the controls again, so that it keeps the clean text.
void CFefcoDlg::OnKillfocusSC() {
    if (EditNumber(SCText, SC, SCAtFocus, UnsignedOr) && ModelCode != "0444") DeriveDH();
    Push();
}

void CFefcoDlg::OnKillfocusTFH() {
    // The result of EditNumber decides whether DH is derived again, so a DH typed by hand outlasts
    // a visit to an unchanged TFH. The outer sizes are computed either way, as TFH is one of their
    // inputs.
    if (EditNumber(TFHText, TFH, TFHAtFocus, UnsignedOr) && ModelCode != "0444") DeriveDH();
    Push();
    ComputeOuterDimensions();
}

// The locks share 40 % of the wall, cut to a whole number: a wall of 250 with 3 locks gives 100 /
// 3 = 33.3, so 33 for each.
double CFefcoDlg::LockLength(double wall, unsigned count) {
    // A typed count of 0 divides as one lock, so the length stays a number.
    const unsigned divisor = count < 1 ? 1 : count;
    return std::trunc(0.4 * wall / divisor);
}

void CFefcoDlg::OnKillfocusBottomLocksL() {
    // Locks along the length take their share of L and those along the width theirs of W.
    // LockLength is handed on as the rule for the new lock length.
    LockCount(BottomLocksL, BottomLocksLAtFocus, L, BottomLLL, BottomLLLText, LockLength);
}
void CFefcoDlg::OnKillfocusBottomLocksW() {
    LockCount(BottomLocksW, BottomLocksWAtFocus, W, BottomLLW, BottomLLWText, LockLength);
}
void CFefcoDlg::OnKillfocusLidLocksL() {
    LockCount(LidLocksL, LidLocksLAtFocus, L, LidLLL, LidLLLText, LockLength);
}
void CFefcoDlg::OnKillfocusLidLocksW() {
    LockCount(LidLocksW, LidLocksWAtFocus, W, LidLLW, LidLLWText, LockLength);
}

// cells refers to the dialog's own count, which the Pull rewrites through the exchange. That is
// why the old count is copied first, and why passing it by value would hide the change.
void CFefcoDlg::CellCount(const unsigned& cells, void (CFefcoDlg::*derive)()) {
    const unsigned kept = cells;
    Pull();
    if (cells == kept) return;
    Push();
    ComputeOuterDimensions();
    // In this style the locks depend on the cells; the pointer chooses the derivation for the
    // direction whose count changed.
    if (ModelCode == "0872") (this->*derive)();
}

void CFefcoDlg::OnKillfocusCellsAlongL() {
    CellCount(CellsAlongL, &CFefcoDlg::DeriveLengthLocks);
}
void CFefcoDlg::OnKillfocusCellsAlongW() {
    CellCount(CellsAlongW, &CFefcoDlg::DeriveWidthLocks);
}

// Compares the text and not the number, so an outer field that was merely visited leaves the inner
// sizes alone. After a change the number is pushed before ComputeInnerDimensions, which starts
// with a Pull, and true tells the caller to run the inner handler.
bool CFefcoDlg::OuterEdit(std::string& text, double& value) {
    const std::string kept = text;
    Pull();
    if (text == kept) return false;
    value = UnsignedOr(text, value);
    text = ShowNumber(value);
    Push();
    ComputeInnerDimensions();
    return true;
}

void CFefcoDlg::OnKillfocusOuterL() {
    // By now the inner L has been worked out from the outer one. OnKillfocusL then handles it like
    // a typed length, with LAtFocus kept when the outer field got the focus.
    if (OuterEdit(OuterLText, OuterL)) OnKillfocusL();
}
void CFefcoDlg::OnKillfocusOuterW() {
    // For 0946 and 0947 the handling stops after the inner sizes have been computed in OuterEdit.
    if (OuterEdit(OuterWText, OuterW) && !NameIsAny(ModelCode, {"0946", "0947"})) OnKillfocusW();
}
void CFefcoDlg::OnKillfocusOuterH() {
    if (OuterEdit(OuterHText, OuterH)) OnKillfocusH();
}

// In some styles one of the sizes is the board thickness itself, so inner and outer size both take
// it. The caller has to push, since just members and texts change here.
void CFefcoDlg::ThicknessAsDimension() {
    const FefcoThicknessSize size = FefcoThicknessAsSize(ModelCode);
    if (size == FefcoThicknessSize::H) {
        H = Thickness;
        HText = ShowNumber(H);
        OuterH = H;
        OuterHText = HText;
    } else if (size == FefcoThicknessSize::L) {
        L = Thickness;
        LText = ShowNumber(L);
        OuterL = L;
        OuterLText = LText;
    } else if (size == FefcoThicknessSize::W) {
        W = Thickness;
        WText = ShowNumber(W);
        OuterW = W;
        OuterWText = WText;
    }
}

void CFefcoDlg::OnKillfocusThickness() {
    Pull();
    const float previous = Thickness;
    // 0, or a thickness beyond the float, keeps the previous one.
    const double typed = UnsignedOr(ThicknessText, 0.0);
    // The range is tested on the double before the cast, because converting a double beyond the
    // range of float is undefined behaviour. Text that cannot be read counts as 0 and so keeps the
    // previous thickness too.
    Thickness = typed > 0 && typed <= FLT_MAX ? static_cast<float>(typed) : previous;
    ThicknessText = ShowNumber(Thickness);
    Push();
    UpdateThicknessMinusOT();
    if (Thickness != previous) {
        if (ModelCode != "0444") DeriveDH();
        ThicknessAsDimension();
    }
    // Needed before the outer sizes are computed: ThicknessAsDimension may have changed size
    // texts, and the Pull in that method would undo them.
    Push();
    ComputeOuterDimensions();
}

void CFefcoDlg::OnKillfocusL() {
    Pull();
    L = UnsignedOr(LText, L);
    LText = ShowNumber(L);
    // An unchanged length ends here, after showing the tidied text, so derived fields that the
    // user has edited since stay as they are.
    if (L == LAtFocus) {
        Push();
        return;
    }
    const std::string_view m = ModelCode;
    if (m == "0351") {
        // Style 0351 has one lock on each side, an eighth of the length in whole units: 300 / 8 =
        // 37.5 becomes 37.
        const double n = std::trunc(0.125 * L);
        BottomLLL = n;
        BottomLocksL = 1;
        LidLLL = n;
        LidLocksL = 1;
        BottomLLLText = ShowNumber(BottomLLL);
        LidLLLText = ShowNumber(LidLLL);
    } else if (NameIsAny(m, {"0717", "0723"})) {
        // The width follows from the length, and the height is raised to at least 1.5 * L + 5 *
        // Thickness. With L 100 and a thickness of 3 a height of 150 becomes 165, while 200 stays.
        W = 2 * L + PA3;
        WText = ShowNumber(W);
        if (1.5 * L + 5 * Thickness > H) {
            H = 1.5 * L + 5 * Thickness;
            HText = ShowNumber(H);
        }
        Push();
        // W was set by code and not typed, so its handler is called to work out what depends on
        // it. It starts with a Pull, hence the Push before it.
        OnKillfocusW();
    } else if (NameIsAny(m, {"0931", "0931 v2"})) {
        // The top edge starts out equal to the base length; TC is derived after the Push from
        // both.
        L2 = L;
        L2Text = ShowNumber(L2);
        Push();
        DeriveTC();
    } else if (m != "0700 Display01") {
        Push();
        DeriveLengthLocks();
    }
    if (m == "0217") {
        // 45 % of the length in whole units, at most 60: L 130 gives 58.5 and so 58, L 200 gives
        // 90 and so 60.
        H2 = 0.45 * L < 60 ? std::trunc(0.45 * L) : 60;
        H2Text = ShowNumber(H2);
    }
    // The windows of the trays cut down to W2 stay within the new length.
    if (NameIsAny(m, {"0770", "0771", "0774"}) && L / 2 - 10 < W2) {
        // With L 200 the window may be at most 90.
        W2 = L / 2 - 10;
        W2Text = ShowNumber(W2);
    }
    // Styles such as 0351 reach this line without a Push of their own, so it must stand before the
    // derivations.
    Push();
    DeriveGF();
    DeriveTFH();
    DeriveDH();
    DeriveL2();
    DeriveH2();
    ComputeOuterDimensions();
    LText = ShowNumber(L);
    Push();
}

// Takes the same course as OnKillfocusL with the width locks instead of the length locks. It also
// derives O, DLCB and W2, but not H2.
void CFefcoDlg::OnKillfocusW() {
    Pull();
    W = UnsignedOr(WText, W);
    WText = ShowNumber(W);
    if (W == WAtFocus) {
        Push();
        return;
    }
    const std::string_view m = ModelCode;
    if (NameIsAny(m, {"0931", "0931 v2"})) {
        W2 = W;
        W2Text = ShowNumber(W2);
        Push();
        DeriveTC();
    } else if (m != "0700 Display02") {
        Push();
        DeriveWidthLocks();
    }
    Push();
    DeriveGF();
    DeriveTFH();
    DeriveDH();
    DeriveO();
    DeriveDLCB();
    // 0771's oblique wall follows the window: the window of the width typed first.
    DeriveW2();
    DeriveL2();
    ComputeOuterDimensions();
    WText = ShowNumber(W);
    Push();
}

void CFefcoDlg::OnKillfocusH() {
    Pull();
    H = UnsignedOr(HText, H);
    if (H != HAtFocus) {
        const std::string_view m = ModelCode;
        if (NameIsAny(m, {"0717", "0723"})) {
            // The same lower limit as in OnKillfocusL, so a height typed too small is raised and a
            // larger one is kept.
            if (1.5 * L + 5 * Thickness > H) H = 1.5 * L + 5 * Thickness;
        } else if (NameIsAny(m, {"0771", "0774"})) {
            // The window starts at half the height and is then cut to W / 2 - 10. For 0774 it is
            // also held to H / sqrt(2) - 15: H 60 and W 200 give 30 first, then 42.4 - 15 = 27.4,
            // so 27.
            W2 = std::trunc(H / 2);
            if (W / 2 - 10 < W2) W2 = W / 2 - 10;
            if (m == "0774" && H / std::sqrt(2.0) - 15 < W2)
                W2 = std::trunc(H / std::sqrt(2.0) - 15);
            W2Text = ShowNumber(W2);
        } else if (NameIsAny(m, {"0931", "0931 v2"})) {
            Push();
            DeriveTC();
        }
        HText = ShowNumber(H);
        Push();
        DeriveTFH();
        DeriveDLCB();
        DeriveDH();
        DeriveW2();
        DeriveL2();
        DeriveH2();
    }
    // Outside the test on purpose of order: an unchanged height still gets its text tidied and the
    // outer sizes computed, whereas OnKillfocusL and OnKillfocusW return early.
    HText = ShowNumber(H);
    Push();
    ComputeOuterDimensions();
}

void CFefcoDlg::OnKillfocusL2() {
    Pull();
    L2 = UnsignedOr(L2Text, L2);
    if (L2 != L2AtFocus) {
        if (ModelCode == "0771") {
            // The oblique wall is at most three quarters of the window: with W2 40 a typed 35
            // becomes 30.
            if (L2 > 0.75 * W2) L2 = 0.75 * W2;
        } else if (NameIsAny(ModelCode, {"0931", "0931 v2"})) {
            Push();
            DeriveTC();
        }
    }
    L2Text = ShowNumber(L2);
    Push();
    ComputeOuterDimensions();
}

void CFefcoDlg::OnKillfocusW2() {
    Pull();
    W2 = UnsignedOr(W2Text, W2);
    if (W2 != W2AtFocus) {
        const std::string_view m = ModelCode;
        if (m == "0436") {
            // The derivation of the locks follows a Push, so the new W2 must be in its text first.
            W2Text = ShowNumber(W2);
            Push();
            DeriveWidthLocks();
        } else if (m == "0460") {
            // Both limits apply one after the other, so the smaller wins: W 100 and H 45 cut a
            // typed 60 to 50 and then to 35.
            if (W / 2 < W2) W2 = W / 2;
            if (H - 10 < W2) W2 = H - 10;
        } else if (NameIsAny(m, {"0771", "0774"})) {
            // Each limit lowers W2 further if it is smaller. For 0774 with H 60, W 200 and L 300,
            // a typed 70 becomes 60, passes 90 and 140, and ends at 27 by the last limit. For 0771
            // L2 is derived again instead, as it depends on W2.
            if (W2 > H) W2 = H;
            if (W / 2 - 10 < W2) W2 = W / 2 - 10;
            if (L / 2 - 10 < W2) W2 = L / 2 - 10;
            if (m == "0774") {
                if (H / std::sqrt(2.0) - 15 < W2) W2 = std::trunc(H / std::sqrt(2.0) - 15);
            } else {
                W2Text = ShowNumber(W2);
                Push();
                DeriveL2();
            }
        } else if (NameIsAny(m, {"0931", "0931 v2"})) {
            Push();
            DeriveTC();
        }
    }
    W2Text = ShowNumber(W2);
    Push();
    ComputeOuterDimensions();
}

void CFefcoDlg::OnKillfocusH2() {
    Pull();
    H2 = UnsignedOr(H2Text, H2);
    if (H2 != H2AtFocus) {
        // Two styles limit the value by the height: with H 80 a typed 90 becomes 40 in 0314 and 80
        // in 0801. Other styles take it as typed.
        if (ModelCode == "0314") {
            if (H / 2 < H2) H2 = H / 2;
        } else if (ModelCode == "0801") {
            if (H2 > H) H2 = H;
        }
    }
    H2Text = ShowNumber(H2);
    Push();
    ComputeOuterDimensions();
}

// ---- style table, enabling and picture ------------------------------------------------------

namespace {

// Copies the present numbers, so the style functions work on a separate set and the dialog changes
// just where a caller copies results back. A further dimension used by those functions has to be
// added here.
FefcoDimensions DimensionsOf(const CFefcoDlg& d) {
    FefcoDimensions x;
    x.L = d.L;
    x.W = d.W;
    x.H = d.H;
    x.L2 = d.L2;
    x.W2 = d.W2;
    x.H2 = d.H2;
    x.TFH = d.TFH;
    x.LidLengthCorrection = d.LidLengthCorrection;
    x.LidWidthCorrection = d.LidWidthCorrection;
    x.LidHeightCorrection = d.LidHeightCorrection;
    x.Thickness = d.Thickness;
    x.OT = d.OT;
    x.ThicknessMinusOT = d.ThicknessMinusOT;
    x.CellsAlongL = d.CellsAlongL;
    x.CellsAlongW = d.CellsAlongW;
    x.OuterL = d.OuterL;
    x.OuterW = d.OuterW;
    x.OuterH = d.OuterH;
    return x;
}

}  // namespace

void CFefcoDlg::ComputeOuterDimensions() {
    Pull();
    FefcoDimensions d = DimensionsOf(*this);
    // The full name is needed because the member of the same name hides the free function.
    models::standard::ComputeOuterDimensions(ModelCode, d);
    OuterL = d.OuterL;
    OuterW = d.OuterW;
    OuterH = d.OuterH;
    OuterLText = ShowNumber(OuterL);
    OuterWText = ShowNumber(OuterW);
    OuterHText = ShowNumber(OuterH);
    Push();
}

void CFefcoDlg::ComputeInnerDimensions() {
    Pull();
    FefcoDimensions d = DimensionsOf(*this);
    const InnerDimensionsSet set = models::standard::ComputeInnerDimensions(ModelCode, d);
    // These four can be copied back without a test: the set began with the present values, so a
    // size the style does not compute returns unchanged.
    L = d.L;
    L2 = d.L2;
    W = d.W;
    W2 = d.W2;
    LText = ShowNumber(L);
    L2Text = ShowNumber(L2);
    WText = ShowNumber(W);
    W2Text = ShowNumber(W2);
    // The height is taken over, and its text rewritten, when the function reports that it has set
    // it.
    if (set.Height) {
        H = d.H;
        HText = ShowNumber(H);
    }
    Push();
}

// Turns a caption number into the text of the interface language. The reference points into the
// dialog, and a number outside the listed captions gives the text for the top edge length.
const std::string& CFefcoDlg::CaptionTextOf(int caption) const {
    switch (static_cast<FefcoCaption>(caption)) {
        case FefcoCaption::TopEdgeLength:
            return TopEdgeLengthText;
        case FefcoCaption::TopEdgeWidth:
            return TopEdgeWidthText;
        case FefcoCaption::LidHeight:
            return LidHeightText;
        case FefcoCaption::FrontWallHeight:
            return FrontWallHeightText;
        case FefcoCaption::CupDiameter:
            return CupDiameterText;
        case FefcoCaption::ObliqueWall:
            return ObliqueWallText;
        case FefcoCaption::TopCupDiameter:
            return TopCupDiameterText;
        case FefcoCaption::BottomCupDiameter:
            return BottomCupDiameterText;
        case FefcoCaption::OuterCellLength:
            return OuterCellLengthText;
        case FefcoCaption::OuterCellWidth:
            return OuterCellWidthText;
    }
    return TopEdgeLengthText;
}

// Sets the enabled fields and the three changing labels from ModelCode. It does not pull, so
// ModelCode and ViewMode must be up to date before the call.
void CFefcoDlg::UpdateControlStates() {
    const FefcoControlStates s = FefcoControlStatesFor(ModelCode);
    ApplyControlStates(s, FefcoControlId);
    L2Label = CaptionTextOf(static_cast<int>(s.L2Label));
    W2Label = CaptionTextOf(static_cast<int>(s.W2Label));
    H2Label = CaptionTextOf(static_cast<int>(s.H2Label));
    // Stands last because a picture may replace the L2 and W2 labels just set, and because its
    // Push sends all three labels to the controls.
    ShowModelPicture();
}

void CFefcoDlg::ShowModelPicture() {
    const FefcoPicture p = FefcoModelPicture(ModelCode, ViewMode);
    // A picture without a label of its own leaves the one from the style states in place; the H2
    // label comes from those states alone.
    if (p.L2Label) L2Label = CaptionTextOf(static_cast<int>(*p.L2Label));
    if (p.W2Label) W2Label = CaptionTextOf(static_cast<int>(*p.W2Label));
    SetControlImage(kPicture, ModelPictureImageId(p.Picture));
    Push();
}

}  // namespace models::standard
