/*
 * Builds and runs the dialog in which a FEFCO box is entered by type, flute and sizes. Most number
 * fields live twice, as the text the control shows and as the number the rules use. Data exchange
 * moves texts, choices and cell counts; the numbers change when a field is left or a default is
 * derived. Handlers therefore pull the controls first, change the members and push them back, and
 * a derived step may start only after that push. Choosing a type leads on to the flute defaults,
 * and these to the flap height and overlap. OK passes the numbers to the catalogue's check and
 * closes the dialog if no message comes back.
 */
#include <utility>

#include "models/catalogue/BoxmakerRules.h"
#include "models/standard/CatalogueDialogs.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelPictures.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"
#include "view/DialogTexts.h"

namespace models::standard {

namespace {

namespace res = platform::res;
namespace st = platform::res::style;
namespace mc = models::catalogue;
using Kind = res::ControlKind;

constexpr int kOk = 1, kCancel = 2;
constexpr int kPicture = 1000, kLegend = 1001, kBoxType = 1002, kFlute = 1003, kThickness = 1004;
constexpr int kL = 1005, kW = 1006, kH = 1007, kH2 = 1010, kGF = 1011, kSC = 1012, kSE = 1019;
constexpr int kTFH = 1020, kCellsL = 1028, kCellsW = 1029, kO = 1030, kLidL = 1036, kLidW = 1037;
constexpr int kView2D = 1148, kView3D = 1149;

// The fields with their labels, in the order of the label texts (the view's labels 3 to 18).
struct Field {
    int id;
    int label;
    int x, y;
    const char* text;  // the template's own
};
// OnInitDialog gives row i the view's label 3 + i, so a row inserted in the middle shifts the
// texts of all rows after it unless the label texts change too.
constexpr Field kFields[] = {
    {kBoxType, 1301, 157, 8, "Typ pudełka:"},
    {kL, 1303, 157, 40, "Długość (L):"},
    {kW, 1304, 157, 56, "Szerokość (W):"},
    {kH, 1305, 157, 72, "Wysokość (H):"},
    {kH2, 1307, 157, 120, "Wysokość wieka (H2):"},
    {kFlute, 1308, 157, 152, "Materiał (fala):"},
    {kThickness, 1309, 157, 168, "Grubość materiału:"},
    {kGF, 1310, 157, 184, "Zakładka klejowa (GF):"},
    {kSC, 1311, 157, 200, "Stopień bigi (SC):"},
    {kSE, 1314, 374, 72, "Przedłużenie slotu (SE):"},
    {kTFH, 1315, 374, 88, "Wysokość klapki zamykającej (TFH):"},
    {kCellsL, 1327, 591, 104, "Liczba celi wzdłuż długości:"},
    {kCellsW, 1328, 591, 120, "Liczba celi wzdłuż szerokości:"},
    {kO, 1329, 591, 136, "Zakładka dna (O):"},
    {kLidL, 1331, 591, 184, "Korekcja długości wieka (+ lub -):"},
    {kLidW, 1332, 591, 200, "Korekcja szerokości wieka (+ lub -):"},
};
// Labels 0 to 2 belong to the two view buttons and Cancel.
constexpr int kFirstFieldLabel = 3;  // the view's label of the box type

// The number fields parsed when they lose the focus (the thickness has its own rule).
constexpr int kNumberFields[] = {kL, kW, kH, kH2, kGF, kSC, kSE, kTFH, kO, kLidL, kLidW};

res::DialogTemplate MakeTemplate() {
    res::DialogTemplate d;
    d.id = CBoxmakerDlg::kTemplateId;
    d.caption = "Parametry pudełka - standard FEFCO (Boxmaker)";
    d.cx = 663;
    d.cy = 350;
    auto& c = d.controls;
    const unsigned edit = st::TabStop | st::AutoHScroll;
    const unsigned list = st::TabStop | st::DropDownList | st::VScroll;
    for (const Field& f : kFields) {
        // The label sits left of its field: for x = 157 it starts at 8 and is 145 wide, so it ends
        // at 153, 4 units before the field.
        c.push_back(res::Control(f.label, Kind::Static, f.text, f.x - 149, f.y + 2, 145, 13,
                                 st::AlignRight));
        if (f.id == kBoxType) {
            res::ControlTemplate combo =
                res::Control(kBoxType, Kind::ComboBox, "", f.x, f.y, 198, 172, list);
            // The chosen entry's text becomes ModelName, the key for the catalogue lookups, so the
            // list has to come from the catalogue as well.
            combo.items = mc::BoxmakerTypes();
            c.push_back(std::move(combo));
        } else if (f.id == kFlute) {
            res::ControlTemplate combo =
                res::Control(kFlute, Kind::ComboBox, "", f.x, f.y, 64, 75, list);
            combo.items = mc::BoxmakerFlutes();
            c.push_back(std::move(combo));
        } else {
            c.push_back(res::Control(f.id, Kind::Edit, "", f.x, f.y, 64,
                                     f.id == kThickness ? 12 : 13, edit));
        }
    }
    res::ControlTemplate picture =
        res::Control(kPicture, Kind::Picture, "", 8, 220, 117, 102, st::Sunken);
    // A placeholder until the dialog is shown; UpdateModelPicture then sets the picture of the
    // chosen type and view.
    picture.imageId = ModelPictureImageId(kStartPicture);
    c.push_back(std::move(picture));
    res::ControlTemplate legend =
        res::Control(kLegend, Kind::Picture, "", 132, 220, 371, 102, st::Sunken);
    legend.imageId = ModelPictureImageId(kFefcoLegendPicture);
    c.push_back(std::move(legend));
    // The group starts at this button, whose id is also the one DoDataExchange uses to bind
    // ViewMode for the pair.
    c.push_back(res::Control(kView2D, Kind::RadioButton, "Widok 2D", 8, 329, 64, 13,
                             st::TabStop | st::Group | st::Auto));
    c.push_back(res::Control(kView3D, Kind::RadioButton, "Widok 3D", 80, 329, 64, 13, st::Auto));
    c.push_back(
        res::Control(kOk, Kind::Button, "OK", 448, 329, 64, 13, st::TabStop | st::DefaultButton));
    c.push_back(res::Control(kCancel, Kind::Button, "Anuluj", 516, 329, 64, 13, st::TabStop));
    return d;
}

// Built on the first call and kept until the program ends, so the reference given to the base
// class stays valid.
const res::DialogTemplate& BoxmakerTemplate() {
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

// An unknown language yields an empty set instead of a null pointer; with no labels in it,
// OnInitDialog leaves the template's own texts in place.
const view::DialogStrings& OwnTexts(int language) {
    static const view::DialogStrings none;
    const view::DialogStrings* found = CatalogueOwnTexts("CBoxmakerDlg", language);
    return found ? *found : none;
}

// The view's message slots of the dialog, in the order of its messages.
enum MessageSlot {
    // The first two slots serve as message box captions. From NoBoxType on, the order must match
    // mc::BoxmakerMessage, because OnOK finds the slot by adding the message's value.
    NoData,
    IncorrectData,
    NoBoxType,
    TooSmallSize,
    GlueFlapTooNarrow,
    GlueFlapTooWide,
    TopFlapTooHigh,
    NegativeStepCrease,
    LengthBelowWidth,
    OverlapTooWide,
    kMessageCount
};

// Formats the text only. The number behind it keeps its precision until the field is left again
// and the shown text is parsed.
std::string ShowNumber(double v) {
    return platform::text::FormatDecimalComma(v, 2);
}

// Text that can't be read as a number counts as 0.
double ParseNumber(const std::string& text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

}  // namespace

CBoxmakerDlg::CBoxmakerDlg() : CatalogueDialog(BoxmakerTemplate()) {
    using N = platform::ui::Notify;
    On(kBoxType, N::SelChange, [this] { OnSelchangeBoxType(); });
    On(kFlute, N::SelChange, [this] { OnSelchangeFlute(); });
    // The id is captured by value, since the handler runs long after the loop variable is gone.
    for (int id : kNumberFields) On(id, N::KillFocus, [this, id] { ParseField(id); });
    On(kThickness, N::KillFocus, [this] { OnKillfocusThickness(); });
    // Keeps the number held on entry, so that ParseField can tell a real change from a mere visit.
    // The exchange refreshes LText, not L, so L is still the last parsed or assigned value.
    On(kL, N::SetFocus, [this] {
        UpdateData(true);
        LAtFocus = L;
    });
    On(kW, N::SetFocus, [this] {
        UpdateData(true);
        WAtFocus = W;
    });
    On(kH, N::SetFocus, [this] {
        UpdateData(true);
        HAtFocus = H;
    });
    for (int id : {kSC, kTFH}) On(id, N::SetFocus, [this] { UpdateData(true); });
    for (int id : {kView2D, kView3D})
        On(id, N::Click, [this] {
            UpdateData(true);
            UpdateFieldLayout();
        });
    // Starts with language 1. Labels reach the controls in OnInitDialog, so another language has
    // to be loaded before the dialog opens.
    LoadTexts(1);
}

// Labels and messages are replaced even by empty sets, whereas an empty caption leaves the earlier
// one standing.
void CBoxmakerDlg::LoadTexts(int language) {
    const view::DialogStrings& own = OwnTexts(language);
    labels_ = own.labels;
    messages_ = own.messages;
    if (!own.caption.empty()) CaptionText = own.caption;
}

// Pairs with TextOf: both must map an id to the same parameter. A new number field needs a case in
// each, because the default branch answers with the lid width correction.
double& CBoxmakerDlg::ValueOf(int id) {
    switch (id) {
        case kL:
            return L;
        case kW:
            return W;
        case kH:
            return H;
        case kH2:
            return H2;
        case kGF:
            return GF;
        case kSC:
            return SC;
        case kSE:
            return SE;
        case kTFH:
            return TFH;
        case kO:
            return O;
        case kLidL:
            return LidLengthCorrection;
        default:
            return LidWidthCorrection;
    }
}

std::string& CBoxmakerDlg::TextOf(int id) {
    switch (id) {
        case kL:
            return LText;
        case kW:
            return WText;
        case kH:
            return HText;
        case kH2:
            return H2Text;
        case kGF:
            return GFText;
        case kSC:
            return SCText;
        case kSE:
            return SEText;
        case kTFH:
            return TFHText;
        case kO:
            return OText;
        case kLidL:
            return LidLengthCorrectionText;
        default:
            return LidWidthCorrectionText;
    }
}

// Carries the texts of the number fields, not their doubles; after UpdateData(true) a double may
// still differ from its text until ParseField runs. The cell counts have no text member and are
// exchanged directly.
void CBoxmakerDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    dx.ComboText(kFlute, FluteCode);
    dx.Text(kThickness, ThicknessText);
    dx.Text(kGF, GFText);
    dx.Text(kSC, SCText);
    dx.ComboText(kBoxType, ModelName);
    for (int id : {kL, kW, kH, kH2, kSE, kTFH, kO, kLidL, kLidW}) dx.Text(id, TextOf(id));
    dx.Int(kCellsL, CellsAlongL);
    dx.Int(kCellsW, CellsAlongW);
    dx.Radio(kView2D, ViewMode);
}

bool CBoxmakerDlg::OnInitDialog() {
    CatalogueDialog::OnInitDialog();
    // Applies the view's texts only as a full set, 3 + 16 = 19 labels; with fewer, the template's
    // texts stay, so the dialog never mixes the two.
    if (labels_.size() >= kFirstFieldLabel + std::size(kFields)) {
        SetItemText(kView2D, labels_[0]);
        SetItemText(kView3D, labels_[1]);
        SetItemText(kCancel, labels_[2]);
        std::size_t i = kFirstFieldLabel;
        for (const Field& f : kFields) SetItemText(f.label, labels_[i++]);
    }
    return true;
}

void CBoxmakerDlg::OnShowWindow(bool) {
    // After an accepted OK the entries are shown again as they were. Otherwise the type's cell
    // counts are set and, unless the parameters came from the document, the flute defaults too.
    if (!Accepted) {
        OnSelchangeBoxType();
    } else {
        UpdateData(true);
        EnableControl(kThickness, true);
        UpdateData(false);
    }
    UpdateFieldLayout();
}

// Turns the typed text into the number, rewrites the text in standard form and derives what
// depends on it: L and H lead to the top flap height, W to the overlap.
void CBoxmakerDlg::ParseField(int id) {
    UpdateData(true);
    double& value = ValueOf(id);
    // The lid corrections may be negative, so they go through the signed parser.
    value =
        id == kLidL || id == kLidW ? mc::ParseSignedNumber(TextOf(id)) : ParseNumber(TextOf(id));
    TextOf(id) = ShowNumber(value);
    switch (id) {
        case kL:
            // Left unchanged: nothing is derived, and the field keeps what was typed.
            if (L == LAtFocus) return;
            // Must come before the derived step, which begins by reading the controls and would
            // otherwise bring the typed text back over the formatted one.
            UpdateData(false);
            SetDefaultTopFlapHeight();
            return;
        case kW:
            if (W == WAtFocus) return;
            UpdateData(false);
            SetDefaultOverlap();
            return;
        // Unlike L and W, the height is rewritten in standard form even when its value did not
        // change.
        case kH:
            UpdateData(false);
            if (H != HAtFocus) SetDefaultTopFlapHeight();
            return;
        default:
            UpdateData(false);
    }
}

void CBoxmakerDlg::OnKillfocusThickness() {
    UpdateData(true);
    const float before = Thickness;
    Thickness = static_cast<float>(ParseNumber(ThicknessText));
    // Zero, negative or unreadable input restores the previous thickness; the negated test also
    // catches a NaN.
    if (!(Thickness > 0.0f)) Thickness = before;
    ThicknessText = ShowNumber(static_cast<double>(Thickness));
    UpdateData(false);
}

// Replaces the entered crease, slot, glue flap and lid values with the flute's defaults and clears
// the lid corrections. For a flute the catalogue doesn't know, the numbers stay, but the
// corrections are still reset and the dependent defaults derived.
void CBoxmakerDlg::OnSelchangeFlute() {
    UpdateData(true);
    if (const mc::BoxmakerFluteDefaults* f = mc::BoxmakerFluteDefaultsOf(FluteCode)) {
        ThicknessText = f->thicknessText;
        Thickness = f->thickness;
        GF = f->GF;
        SC = f->SC;
        SE = f->SE;
        H2 = f->H2;
        SW = mc::kBoxmakerSlotWidth;
        // These types take the step crease from FluteSC instead of the catalogue. FluteSC has to
        // follow the order of kFluteArrayOrder, as the index found there is used in both.
        if (mc::TakesSettingsStepCrease(ModelName))
            for (std::size_t i = 0; i < fefcodlg::kFluteArrayOrder.size(); ++i)
                if (FluteCode == fefcodlg::kFluteArrayOrder[i]) SC = FluteSC[i];
    }
    SEText = ShowNumber(SE);
    SCText = ShowNumber(SC);
    GFText = ShowNumber(GF);
    H2Text = ShowNumber(H2);
    LidLengthCorrection = LidWidthCorrection = 0;
    LidLengthCorrectionText = LidWidthCorrectionText = ShowNumber(0);
    // Pushes the new texts first, because both calls below start by reading the controls.
    UpdateData(false);
    SetDefaultTopFlapHeight();
    SetDefaultOverlap();
}

// A height typed by hand is replaced by whatever the catalogue rule returns for the flute, L, H
// and the present value.
void CBoxmakerDlg::SetDefaultTopFlapHeight() {
    UpdateData(true);
    TFH = mc::DefaultTopFlapHeight(FluteCode, L, H, TFH);
    TFHText = ShowNumber(TFH);
    UpdateData(false);
}

void CBoxmakerDlg::SetDefaultOverlap() {
    UpdateData(true);
    O = mc::DefaultOverlap(FluteCode, W, O);
    OText = ShowNumber(O);
    UpdateData(false);
}

// UpdateFieldLayout already pushes the members, but the cell counts are set after it, hence the
// second push. Without that, the read at the start of OnSelchangeFlute would bring back the old
// counts.
void CBoxmakerDlg::OnSelchangeBoxType() {
    UpdateData(true);
    EnableControl(kThickness, true);
    UpdateFieldLayout();
    CellsAlongL = mc::BoxmakerCellsAlongLength(ModelName);
    CellsAlongW = 2;
    UpdateData(false);
    // Parameters taken from the document must not be overwritten by flute defaults.
    if (!ParametersFromDocument) OnSelchangeFlute();
}

// Enables the fields the type uses. The cell counts stay locked, since they follow from the type.
// It ends by pushing all members to the controls, so callers must have read the controls before.
void CBoxmakerDlg::UpdateFieldLayout() {
    const mc::BoxmakerFields f = mc::BoxmakerFieldsOf(ModelName);
    EnableControl(kW, f.W);
    EnableControl(kSC, f.SC);
    EnableControl(kO, f.O);
    EnableControl(kGF, f.GF);
    EnableControl(kTFH, f.TFH);
    EnableControl(kH2, f.H2);
    EnableControl(kCellsL, false);
    EnableControl(kCellsW, false);
    EnableControl(kSE, f.SE);
    EnableControl(kLidL, f.lidCorrections);
    EnableControl(kLidW, f.lidCorrections);
    UpdateModelPicture();
}

void CBoxmakerDlg::UpdateModelPicture() {
    SetControlImage(kPicture, ModelPictureImageId(mc::BoxmakerPicture(ModelName, ViewMode)));
    UpdateData(false);
}

// Checks the numbers as last parsed or derived; the texts are not parsed again here.
void CBoxmakerDlg::OnOK() {
    UpdateData(true);
    Accepted = true;
    mc::BoxmakerEntries e;
    e.type = ModelName;
    e.L = L;
    e.W = W;
    e.H = H;
    e.H2 = H2;
    e.GF = GF;
    e.TFH = TFH;
    e.SC = SC;
    e.O = O;
    // A slot beyond the loaded messages gives an empty text instead of reading past the end.
    auto message = [this](int slot) {
        return static_cast<std::size_t>(slot) < messages_.size() ? messages_[slot] : std::string();
    };
    // Shows all messages one after another; a single one is enough to keep the dialog open.
    for (mc::BoxmakerMessage m : mc::CheckBoxmaker(e)) {
        Accepted = false;
        // Message value 0 gives slot 2, NoBoxType; value 2 gives slot 4, GlueFlapTooNarrow.
        const int slot = NoBoxType + static_cast<int>(m);
        platform::ui::MessageBox(
            this, message(slot),
            platform::ui::Caption::Of(message(mc::UnderNoData(m) ? NoData : IncorrectData)));
    }
    if (Accepted) CatalogueDialog::OnOK();
}

}  // namespace models::standard
