/*
 * Runs the parameter dialog of the ECMA box styles: it lays out the controls, keeps dependent
 * dimensions in step and checks the result on OK. Most dimensions exist twice, as the text
 * exchanged with the control and as the number parsed from it. When a field loses the focus, its
 * handler pulls the texts, parses its own, and if the number differs from the one remembered at
 * focus, derives the dependents and pushes them back. A new style or closing type changes which
 * fields are enabled. The handlers are also kept in lists, so that OK and TypingOfSizes can run
 * them without a focus event.
 */
#include "models/standard/EcmaDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "models/standard/EcmaEnabling.h"
#include "models/standard/EcmaValidation.h"
#include "models/standard/ModelPictures.h"
#include "models/standard/NameTests.h"
#include "platform/text/Format.h"
#include "platform/text/IntParse.h"
#include "platform/text/Numbers.h"

namespace models::standard {

namespace res = platform::res;
using platform::ui::Notify;

namespace {

constexpr auto Ctl = [](auto&&... a) { return res::Control(std::forward<decltype(a)>(a)...); };

// A label and its field in one row of the three columns.
struct Row {
    int labelId;
    const char* label;  // the template's own (Polish) text; the owner's texts replace it
    int fieldId;        // 0: an empty row
};

// The texts here are the template's own; the label and caption members replace most of them
// through the data exchange and OnInitDialog. Coordinates are dialog units.
res::DialogTemplate MakeTemplate() {
    using K = res::ControlKind;
    namespace st = res::style;
    using D = CEcmaDlg;
    const unsigned edit = st::TabStop | st::AutoHScroll;
    res::DialogTemplate d;
    d.id = CEcmaDlg::kTemplateId;
    d.caption = "Parametry pudełka - standard ECMA";
    d.cx = 663;
    d.cy = 366;
    // Use the returned reference before the next call: another push_back can move the controls
    // already stored.
    auto add = [&](int id, K kind, std::string text, int x, int y, int cx, int cy,
                   unsigned style) -> res::ControlTemplate& {
        d.controls.push_back(Ctl(id, kind, std::move(text), x, y, cx, cy, style));
        return d.controls.back();
    };
    // Rows are 16 units apart and an empty row still takes its place. In column one, with the top
    // at 40, the thickness is at 40, the empty eighth row at 152 and DH at 200, which ends at 213,
    // just above the check box at 216. A further row there would run into it.
    auto column = [&](int labelX, int fieldX, int top, std::initializer_list<Row> rows) {
        int y = top;
        for (const Row& r : rows) {
            if (r.fieldId != 0) {
                add(r.labelId, K::Static, r.label, labelX, y + 2, 145, 8, 0);
                add(r.fieldId, K::Edit, "", fieldX, y, 64, 13, edit);
            }
            y += 16;
        }
    };

    // Column one: the style, the closing type and the main dimensions.
    add(D::kModelLabel, K::Static, "Typ pudełka:", 8, 10, 145, 8, 0);
    auto& models = add(D::kModel, K::ComboBox, "", 157, 8, 198, 200,
                       st::TabStop | st::DropDownList | st::VScroll);
    // The style combo is exchanged by its text, so an entry's wording is exactly what ModelCode
    // receives and what the name tests below compare with.
    for (const char* text : EcmaModelTexts()) models.items.emplace_back(text);
    add(D::kClosingTypeLabel, K::Static, "Zamykanie pudełka:", 8, 26, 145, 8, 0);
    auto& closing = add(D::kClosingType, K::ComboBox, "", 157, 24, 160, 80,
                        st::TabStop | st::DropDownList | st::VScroll);
    closing.items = {"Bez zamka", "Zamek pocztowy", "Wycięcie na kciuk"};
    column(8, 157, 40,
           {{D::kThicknessLabel, "Grubość materiału:", D::kThickness},
            {D::kLLabel, "Długość (L):", D::kL},
            {D::kWLabel, "Szerokość (W):", D::kW},
            {D::kHLabel, "Wysokość (H):", D::kH},
            {D::kL2Label, "Długość górnej krawędzi (L2):", D::kL2},
            {D::kW2Label, "Szerokość górnej krawędzi (W2):", D::kW2},
            {D::kH2Label, "Wysokość wieka (H2):", D::kH2},
            {0, nullptr, 0},
            {D::kGFLabel, "Zakładka klejowa (GF):", D::kGF},
            {D::kSCLabel, "Stopniowanie bigów (SC):", D::kSC},
            {D::kDHLabel, "Klapka wewnętrzna (kurzowa) (DH):", D::kDH}});
    add(D::kInnerFlapSlot, K::CheckBox, "Slot klapki wewnętrznej (kurzowej):", 8, 216, 213, 10,
        st::TabStop | st::Auto | st::LeftText);
    // Column two: slits, flaps, cut-outs, angles and the bottom locks.
    column(225, 374, 40,
           {{D::kSLLabel, "Długość szczeliny (SL):", D::kSL},
            {D::kW1Label, "Szerokość ściany (W1):", D::kW1},
            {0, nullptr, 0},
            {D::kTFHLabel, "Wysokość klapki zamykającej (TFH):", D::kTFH},
            {D::kSLHLabel, "Wysokość nóg podporowych (SLH):", D::kSLH},
            {D::kDLCBLabel, "Wycięcie w dnie (DLCB)", D::kDLCB},
            {D::kBEALabel, "Kąt tylnej krawędzi dna (BEA):", D::kBEA},
            {D::kMFALabel, "Kąt zakładki środkowej dna (MFA):", D::kMFA},
            {D::kBottomLLLLabel, "Długość zamka dna na długości (LLL):", D::kBottomLLL},
            {D::kBottomLLWLabel, "Długość zamka dna na szerokości (LLW):", D::kBottomLLW},
            {D::kBottomLocksLLabel, "Ilość zamków dna na długości:", D::kBottomLocksL},
            {D::kBottomLocksWLabel, "Ilość zamków dna na szerokości:", D::kBottomLocksW}});
    // Column three: the lid locks, the cells, overlap, thumb cut and the lid corrections.
    column(442, 591, 40,
           {{D::kLidLLLLabel, "Długość zamka wieka na długości (LLL):", D::kLidLLL},
            {D::kLidLLWLabel, "Długość zamka wieka na szerokości (LLW):", D::kLidLLW},
            {D::kLidLocksLLabel, "Ilość zamków wieka na długości:", D::kLidLocksL},
            {D::kLidLocksWLabel, "Ilość zamków wieka na szerokości:", D::kLidLocksW},
            {D::kCellsAlongLLabel, "Liczba celi wzdłuż długości:", D::kCellsAlongL},
            {D::kCellsAlongWLabel, "Liczba celi wzdłuż szerokości:", D::kCellsAlongW},
            {D::kOLabel, "Zakładka dna (O):", D::kO},
            {D::kTCLabel, "Promień wycięcia na kciuk (TC):", D::kTC},
            {0, nullptr, 0},
            {D::kLidLengthCorrectionLabel,
             "Korekcja długości wieka (+ lub -):", D::kLidLengthCorrection},
            {D::kLidWidthCorrectionLabel,
             "Korekcja szerokości wieka (+ lub -):", D::kLidWidthCorrection}});
    // The style picture and the fixed sketch of the abbreviations beside it. The picture box
    // takes the size of its 200 x 200 pictures (114 x 100 units here), so it stays clear of
    // the view buttons below it.
    add(D::kPicture, K::Picture, "", 8, 236, 114, 100, 0).imageId =
        ModelPictureImageId(kStartPicture);
    add(D::kFixedPicture, K::Picture, "", 132, 236, 371, 102, 0).imageId =
        ModelPictureImageId(kEcmaLegendPicture);
    // The Group style on the first button joins both into one radio group, which is why the
    // exchange names kView2D alone and yields a single ViewMode.
    add(D::kView2D, K::RadioButton, "Widok 2D", 8, 345, 64, 12, st::TabStop | st::Group | st::Auto);
    add(D::kView3D, K::RadioButton, "Widok 3D", 80, 345, 64, 12, st::Auto);
    add(D::kOk, K::Button, "OK", 448, 345, 60, 14, st::TabStop | st::DefaultButton);
    add(D::kCancel, K::Button, "Anuluj", 516, 345, 60, 14, st::TabStop);
    return d;
}

const res::DialogTemplate& EcmaTemplate() {
    // Built on the first call and kept for the life of the program, so the constructor can hand
    // the base class a reference to it.
    static const res::DialogTemplate t = MakeTemplate();
    return t;
}

// Reads digits with '.' or ',' as decimal point (the last one counts) from text that holds
// only digits and separators. Long digit strings saturate, so that no rule's arithmetic on
// the number can leave the finite range.
// Beyond kLargestNumber (a long digit string, or one beyond a double) reads as kLargestNumber,
// so nothing derived from it overflows.
double Limited(std::optional<double> value) {
    // An absent value stands for a number too large to read here. Callers that want to keep the
    // previous number must test for absence before they call this, as UnsignedOr and SignedOr do.
    if (!value) return CEcmaDlg::kLargestNumber;
    return std::clamp(*value, -CEcmaDlg::kLargestNumber, CEcmaDlg::kLargestNumber);
}

// A float that can hold the number; 0 for a number beyond its range.
float ToFloat(double v) {
    // Converting a double outside a float's range is undefined in C++, so the range is tested
    // before the cast. NaN and infinities fail the first test and give 0.
    return (std::isfinite(v) && std::fabs(v) <= static_cast<double>(FLT_MAX))
               ? static_cast<float>(v)
               : 0.0f;
}

}  // namespace

CEcmaDlg::CEcmaDlg()
    : ParametersDialog(EcmaTemplate(), {kClosingType,
                                        {kBottomLLL, kBottomLocksL},
                                        {kBottomLLW, kBottomLocksW},
                                        {kLidLLL, kLidLocksL},
                                        {kLidLLW, kLidLocksW}}) {
    // Fills the handler lists before the dialog can be shown or its sizes typed by TypingOfSizes,
    // both of which depend on them.
    BindHandlers();
}

CEcmaDlg::~CEcmaDlg() = default;

// ---- numbers ------------------------------------------------------------------------------

double CEcmaDlg::ParseUnsigned(std::string text) {
    return Limited(platform::text::ParseLenientNumber(text));
}

double CEcmaDlg::ParseSigned(std::string text) {
    const std::optional<double> value = platform::text::ParseStrictNumber(text);
    // A number beyond a double keeps its sign.
    if (!value) return text.front() == '-' ? -CEcmaDlg::kLargestNumber : kLargestNumber;
    return Limited(value);
}

double CEcmaDlg::UnsignedOr(const std::string& text, double previous) {
    // Unlike ParseUnsigned, unreadable text keeps the previous number. With 120 stored and text
    // that cannot be parsed, the result is 120, and a handler that then shows the number puts 120
    // back into the field.
    const std::optional<double> value = platform::text::ParseLenientNumber(text);
    return value ? Limited(value) : previous;
}

double CEcmaDlg::SignedOr(const std::string& text, double previous) {
    const std::optional<double> value = platform::text::ParseStrictNumber(text);
    return value ? Limited(value) : previous;
}

// ---- data exchange ------------------------------------------------------------------------

void CEcmaDlg::DoDataExchange(platform::ui::DataExchange& dx) {
    // Dimensions travel as text and get their numbers in the focus handlers, so a Pull alone does
    // not update L, W and the like. The lock and cell counts go straight into unsigned members,
    // which is why unreadable text in one of them can make a Pull fail.
    dx.Text(kBEA, BEAText);
    dx.UInt(kCellsAlongL, CellsAlongL);
    dx.UInt(kCellsAlongW, CellsAlongW);
    dx.Text(kDLCB, DLCBText);
    dx.Text(kTFH, TFHText);
    dx.Text(kSLH, SLHText);
    dx.Text(kGF, GFText);
    dx.Text(kH, HText);
    dx.Text(kH2, H2Text);
    dx.Text(kL, LText);
    dx.Text(kL2, L2Text);
    dx.Text(kBottomLLL, BottomLLLText);
    dx.Text(kBottomLLW, BottomLLWText);
    dx.Text(kLidLLL, LidLLLText);
    dx.Text(kLidLLW, LidLLWText);
    dx.Text(kLidLengthCorrection, LidLengthCorrectionText);
    dx.Text(kLidWidthCorrection, LidWidthCorrectionText);
    dx.UInt(kBottomLocksL, BottomLocksL);
    dx.UInt(kBottomLocksW, BottomLocksW);
    dx.UInt(kLidLocksL, LidLocksL);
    dx.UInt(kLidLocksW, LidLocksW);
    // Exchanged as an index, 0 meaning no closing; what 1 and 2 mean for the current style is told
    // by ClosingKind1 and ClosingKind2.
    dx.ComboIndex(kClosingType, ClosingType);
    dx.Text(kMFA, MFAText);
    dx.Text(kO, OText);
    dx.Text(kSL, SLText);
    dx.Text(kSC, SCText);
    dx.Text(kTC, TCText);
    dx.Text(kThickness, ThicknessText);
    dx.ComboText(kModel, ModelCode);
    dx.Text(kW1, W1Text);
    dx.Text(kW, WText);
    dx.Text(kW2, W2Text);
    dx.Check(kInnerFlapSlot, InnerFlapSlot);
    dx.Radio(kView2D, ViewMode);
    // The captions are exchanged too, because the style changes some of them: a new text in
    // L2Label, W2Label or W1Label shows only after a Push.
    dx.Text(kL2Label, L2Label);
    dx.Text(kW2Label, W2Label);
    dx.Text(kW1Label, W1Label);
    dx.Text(kBEALabel, BEALabel);
    dx.Text(kCellsAlongLLabel, CellsAlongLLabel);
    dx.Text(kCellsAlongWLabel, CellsAlongWLabel);
    dx.Text(kDLCBLabel, DLCBLabel);
    dx.Text(kDHLabel, DHLabel);
    dx.Text(kTFHLabel, TFHLabel);
    dx.Text(kSLHLabel, SLHLabel);
    dx.Text(kGFLabel, GFLabel);
    dx.Text(kHLabel, HLabel);
    dx.Text(kH2Label, H2Label);
    dx.Text(kLLabel, LLabel);
    dx.Text(kModelLabel, ModelLabel);
    dx.Text(kWLabel, WLabel);
    dx.Text(kThicknessLabel, ThicknessLabel);
    dx.Text(kTCLabel, TCLabel);
    dx.Text(kClosingTypeLabel, ClosingTypeLabel);
    dx.Text(kMFALabel, MFALabel);
    dx.Text(kOLabel, OLabel);
    dx.Text(kSLLabel, SLLabel);
    dx.Text(kSCLabel, SCLabel);
    dx.Text(kBottomLLLLabel, BottomLLLLabel);
    dx.Text(kBottomLocksLLabel, BottomLocksLLabel);
    dx.Text(kLidLLLLabel, LidLLLLabel);
    dx.Text(kLidLocksLLabel, LidLocksLLabel);
    dx.Text(kLidLLWLabel, LidLLWLabel);
    dx.Text(kLidLocksWLabel, LidLocksWLabel);
    dx.Text(kBottomLLWLabel, BottomLLWLabel);
    dx.Text(kBottomLocksWLabel, BottomLocksWLabel);
    dx.Text(kLidLengthCorrectionLabel, LidLengthCorrectionLabel);
    dx.Text(kLidWidthCorrectionLabel, LidWidthCorrectionLabel);
    dx.Text(kDH, DHText);
}

// ---- handlers -----------------------------------------------------------------------------

void CEcmaDlg::BindHandlers() {
    // Fields whose number is remembered when they get the focus.
    struct Remember {
        int id;
        std::function<void()> keep;
    };
    // The remembered number is what the kill-focus handlers compare with to see a change. A field
    // whose handler makes that comparison needs an entry here, or it would be measured against a
    // stale number.
    const Remember remember[] = {
        {kL, [this] { KeepAtFocus(L, LAtFocus); }},
        {kL2, [this] { KeepAtFocus(L2, L2AtFocus); }},
        {kW, [this] { KeepAtFocus(W, WAtFocus); }},
        {kW2, [this] { KeepAtFocus(W2, W2AtFocus); }},
        {kH, [this] { KeepAtFocus(H, HAtFocus); }},
        {kBottomLocksL, [this] { KeepAtFocus(BottomLocksL, BottomLocksLAtFocus); }},
        {kBottomLocksW, [this] { KeepAtFocus(BottomLocksW, BottomLocksWAtFocus); }},
        {kLidLocksL, [this] { KeepAtFocus(LidLocksL, LidLocksLAtFocus); }},
        {kLidLocksW, [this] { KeepAtFocus(LidLocksW, LidLocksWAtFocus); }},
        {kThickness, [this] { KeepAtFocus(Thickness, ThicknessAtFocus); }},
        {kSC, [this] { KeepAtFocus(SC, SCAtFocus); }},
        {kTFH, [this] { KeepAtFocus(TFH, TFHAtFocus); }},
        {kCellsAlongL, [this] { KeepAtFocus(CellsAlongL, CellsAlongLAtFocus); }},
        {kSLH, [this] { Pull(); }},
    };
    for (const Remember& r : remember) {
        // The list holds the bare remembering step, without the BeforeSizes part below, so running
        // the handlers from code does not save a size state.
        setFocus_.emplace_back(r.id, r.keep);
        // The first focus on L, W or H saves the whole state of the sizes, and later ones leave it
        // alone, so BeforeSizes holds what was there before the user typed any of the three. The
        // id and the function are captured by value because the table is a local.
        On(r.id, Notify::SetFocus, [this, id = r.id, keep = r.keep] {
            keep();
            if (!BeforeSizes && (id == kL || id == kW || id == kH))
                BeforeSizes = TypingOfSizes().keep();
        });
    }

    // Fields without dependants: parse, show the number again.
    struct Plain {
        int id;
        std::string CEcmaDlg::*text;
        double CEcmaDlg::*value;
    };
    const Plain plain[] = {
        {kBEA, &CEcmaDlg::BEAText, &CEcmaDlg::BEA},
        {kDLCB, &CEcmaDlg::DLCBText, &CEcmaDlg::DLCB},
        {kO, &CEcmaDlg::OText, &CEcmaDlg::O},
        {kSLH, &CEcmaDlg::SLHText, &CEcmaDlg::SLH},
        {kGF, &CEcmaDlg::GFText, &CEcmaDlg::GF},
        {kMFA, &CEcmaDlg::MFAText, &CEcmaDlg::MFA},
        {kBottomLLL, &CEcmaDlg::BottomLLLText, &CEcmaDlg::BottomLLL},
        {kLidLLL, &CEcmaDlg::LidLLLText, &CEcmaDlg::LidLLL},
        {kLidLLW, &CEcmaDlg::LidLLWText, &CEcmaDlg::LidLLW},
        {kDH, &CEcmaDlg::DHText, &CEcmaDlg::DH},
        {kTC, &CEcmaDlg::TCText, &CEcmaDlg::TC},
        {kSL, &CEcmaDlg::SLText, &CEcmaDlg::SL},
        {kW1, &CEcmaDlg::W1Text, &CEcmaDlg::W1},
    };
    // The entry is captured by value: the table is gone when the handler runs, while the member
    // pointers in the copy stay valid for this dialog.
    for (const Plain& p : plain)
        killFocus_.emplace_back(
            p.id, [this, p] { EditNumber(this->*p.text, this->*p.value, UnsignedOr); });
    // The lid corrections may be negative.
    const Plain corrections[] = {
        {kLidLengthCorrection, &CEcmaDlg::LidLengthCorrectionText, &CEcmaDlg::LidLengthCorrection},
        {kLidWidthCorrection, &CEcmaDlg::LidWidthCorrectionText, &CEcmaDlg::LidWidthCorrection},
    };
    for (const Plain& p : corrections)
        killFocus_.emplace_back(p.id,
                                [this, p] { EditNumber(this->*p.text, this->*p.value, SignedOr); });
    // These fields have dependants, so they get handlers of their own. No field has two entries in
    // the list; a second one would run after the first on the same focus loss.
    killFocus_.emplace_back(kBottomLLW, [this] { OnKillfocusBottomLLW(); });
    killFocus_.emplace_back(kSC, [this] { OnKillfocusSC(); });
    killFocus_.emplace_back(kBottomLocksL, [this] { OnKillfocusBottomLocksL(); });
    killFocus_.emplace_back(kBottomLocksW, [this] { OnKillfocusBottomLocksW(); });
    killFocus_.emplace_back(kLidLocksL, [this] { OnKillfocusLidLocksL(); });
    killFocus_.emplace_back(kLidLocksW, [this] { OnKillfocusLidLocksW(); });
    killFocus_.emplace_back(kCellsAlongL, [this] { OnKillfocusCellsAlongL(); });
    killFocus_.emplace_back(kTFH, [this] { OnKillfocusTFH(); });
    killFocus_.emplace_back(kThickness, [this] { OnKillfocusThickness(); });
    killFocus_.emplace_back(kL, [this] { OnKillfocusL(); });
    killFocus_.emplace_back(kW, [this] { OnKillfocusW(); });
    killFocus_.emplace_back(kH, [this] { OnKillfocusH(); });
    killFocus_.emplace_back(kL2, [this] { OnKillfocusL2(); });
    killFocus_.emplace_back(kW2, [this] { OnKillfocusW2(); });
    killFocus_.emplace_back(kH2, [this] { OnKillfocusH2(); });
    // Registered from the finished list, so the handlers run by events and those run by
    // RunFieldHandlers and TypingOfSizes are the same.
    for (const auto& [id, handler] : killFocus_) On(id, Notify::KillFocus, handler);

    On(kModel, Notify::SelChange, [this] { OnSelchangeModel(); });
    On(kClosingType, Notify::SelChange, [this] { OnSelchangeClosingType(); });
    On(kView2D, Notify::Click, [this] { OnSelchangeViewMode(); });
    On(kView3D, Notify::Click, [this] { OnSelchangeViewMode(); });
}

void CEcmaDlg::RunFieldHandlers(int id) {
    // Ends the edit as a focus loss would. If L was remembered as 100 and 120 is typed, the first
    // loop derives from 120 and the second remembers 120, so leaving the field later without a
    // change derives nothing again.
    for (const auto& [field, handler] : killFocus_)
        if (field == id) handler();
    // The field keeps the focus: what it holds now is what a later change is measured from.
    for (const auto& [field, handler] : setFocus_)
        if (field == id) handler();
}

bool CEcmaDlg::CountsReadable() const {
    // These six are the fields exchanged as unsigned numbers. The test reads the control's text
    // with the same parser profile but without running an exchange, so it shows no message. A
    // control that does not exist counts as readable.
    for (int id :
         {kCellsAlongL, kCellsAlongW, kBottomLocksL, kBottomLocksW, kLidLocksL, kLidLocksW}) {
        const platform::ui::ControlState* c = Control(id);
        if (c && !platform::text::ParseDdxUInt(c->text, Profile().parse)) return false;
    }
    return true;
}

bool CEcmaDlg::NoOverlap() const {
    // Without a predicate set by the owner the answer is false, which also avoids calling an empty
    // function.
    return NoDustFlapOverlap && NoDustFlapOverlap();
}

// The derivation rules pull first; every handler therefore shows its parsed number before it
// calls one, so that the designer sees what was understood.

void CEcmaDlg::OnKillfocusSC() {
    // DH depends on SC, so it is derived again when the number has changed; the Push shows the
    // result either way.
    if (EditNumber(SCText, SC, SCAtFocus, UnsignedOr)) DeriveDH();
    Push();
}

void CEcmaDlg::OnKillfocusBottomLLW() {
    // No number is remembered for this field, so TFH is derived at each focus loss, whether or not
    // the lock length changed.
    EditNumber(BottomLLWText, BottomLLW, UnsignedOr);
    DeriveTFH();
}

namespace {
// Lock length of n locks along a wall; a count below 1 counts as one lock.
double LockLength(double wall, unsigned n) {
    // A wall of 200 with 3 locks gives 200 / 3 * 0.4 = 26.67, cut to 26. Treating a count of 0 as
    // 1 also keeps the division defined.
    const double locks = n < 1 ? 1.0 : static_cast<double>(n);
    return std::trunc(wall / locks * 0.4);
}
}  // namespace

void CEcmaDlg::OnKillfocusBottomLocksL() {
    // The length locks are measured on L and the width locks on W; LockCount receives the formula
    // as a function, so the four handlers share one rule.
    LockCount(BottomLocksL, BottomLocksLAtFocus, L, BottomLLL, BottomLLLText, LockLength);
}
void CEcmaDlg::OnKillfocusBottomLocksW() {
    LockCount(BottomLocksW, BottomLocksWAtFocus, W, BottomLLW, BottomLLWText, LockLength);
}
void CEcmaDlg::OnKillfocusLidLocksL() {
    LockCount(LidLocksL, LidLocksLAtFocus, L, LidLLL, LidLLLText, LockLength);
}
void CEcmaDlg::OnKillfocusLidLocksW() {
    LockCount(LidLocksW, LidLocksWAtFocus, W, LidLLW, LidLLWText, LockLength);
}

namespace {
// L divided by the cell count; a count below 1 counts as one cell.
double PerCell(double l, unsigned cells) {
    // A length of 240 in 4 cells gives 60; a count of 0 leaves the whole length instead of
    // dividing by zero.
    return l / (cells < 1 ? 1.0 : cells);
}

// In these styles L2 follows L, W2 follows W in the same proportion, and the lid locks and the
// slit are measured on L2 and W2. Several handlers branch on this list, so a style added here
// changes them together.
const NameList kC2020 = {"C20.20.55.01", "C20.20.55.20", "C20.20.60.01", "C20.20.60.20"};

bool IsTallLidV2(std::string_view name) {
    // For these two styles TFH is held to a third of H2, in the handlers of both fields.
    return NameIs(name, "A55.75.01.03 v2") || NameIs(name, "A60.75.00.03 v2");
}

// W2 in the proportion of L2 to L; W2 is left as it is while L is 0.
void Proportion(double& w2, double w, double l2, double l) {
    // With W = 60, L = 100 and L2 = 110, W2 becomes 66. The test for 0 keeps an infinity or NaN
    // out of W2 and of what is derived from it.
    if (l != 0.0) w2 = w * l2 / l;
}
}  // namespace

void CEcmaDlg::OnKillfocusCellsAlongL() {
    Pull();
    // For this style the slit follows the length of one cell, not of the box: 300 in 3 cells is
    // banded as 100. OnKillfocusL applies the same rule when L changes.
    if (ValueChanged(CellsAlongL, CellsAlongLAtFocus) && NameBeginsWith(ModelCode, "E10.21.00.00"))
        SLBands(PerCell(L, CellsAlongL));
    Push();
}

void CEcmaDlg::OnKillfocusThickness() {
    Pull();
    // Text that cannot be read keeps the present thickness. The number is written back to the text
    // at once, so the field shows what was understood.
    Thickness = ToFloat(UnsignedOr(ThicknessText, Thickness));
    ThicknessText = NumberText(Thickness);
    if (ValueChanged(Thickness, ThicknessAtFocus)) {
        // A changed thickness starts the dependent dimensions afresh, replacing numbers typed for
        // them before. These are fixed starting values; SC takes the thickness itself.
        H2 = 20;
        BEA = 5;
        MFA = 10;
        SC = Thickness;
        // The derivation rules pull the controls first, so the new thickness text has to be in its
        // control by now, or the pull would bring back the text as it was typed.
        Push();
        DeriveGF();
        DeriveTFH();
        // A thickness of 0.5 gives 2. SLH gets its text and a Push before DeriveDH for the same
        // reason: the next pull would otherwise restore the old text while the number is already
        // new.
        SLH = 4 * Thickness;
        SLHText = NumberText(SLH);
        Push();
        // DH comes after TFH, SC and SLH have their new numbers, since it is derived again
        // wherever TFH or SC changes.
        DeriveDH();
        DeriveO();
        DeriveDLCB();
        DeriveLengthLocks();
        DeriveWidthLocks();
        LidLengthCorrection = 0;
        LidWidthCorrection = 0;
        LidLengthCorrectionText = NumberText(LidLengthCorrection);
        LidWidthCorrectionText = NumberText(LidWidthCorrection);
    }
    // Stands outside the change test, so TC is set whenever this handler runs, also when
    // OnSelchangeModel calls it for a new style.
    TC = (NameIs(ModelCode, "B10.02.00.00 bottom+lid") ||
          NameIs(ModelCode, "B10.04.00.00 bottom+lid"))
             ? 0
             : 10;
    // The steps above may have changed numbers without their texts, so the texts are written again
    // from the numbers and shown with one Push.
    SCText = NumberText(SC);
    GFText = NumberText(GF);
    TFHText = NumberText(TFH);
    BEAText = NumberText(BEA);
    MFAText = NumberText(MFA);
    H2Text = NumberText(H2);
    TCText = NumberText(TC);
    W1Text = NumberText(W1);
    SLText = NumberText(SL);
    Push();
}

void CEcmaDlg::OnKillfocusL() {
    // Leaving the field with the same number derives nothing, so values typed by hand into
    // dependent fields survive a mere visit to L.
    if (!EditNumber(LText, L, LAtFocus, UnsignedOr)) return;
    DeriveLengthLocks();
    const std::string_view name = ModelCode;
    if (!NameContainsAny(name, {"C20.20.55.01", "C20.20.55.20", "C20.20.60.01", "C20.20.60.20",
                                "A20.20.04.04", "A55.20.01.04", "A60.20.00.04", "E10.21.00.00"}))
        SLBands(L);
    if (NameBeginsWith(name, "E10.21.00.00")) SLBands(PerCell(L, CellsAlongL));
    if (NameBeginsWithAny(name, kC2020)) {
        // The top edge starts a tenth longer than the box, cut to a whole number: L = 105 gives
        // 115.5 and so 115.
        L2 = std::trunc(1.1 * L);
        Proportion(W2, W, L2, L);
        L2Text = NumberText(L2);
        W2Text = NumberText(W2);
        Push();
        // L2 was set by code, not typed, so the comparison with its remembered number proves
        // nothing; true makes the dependents follow in any case. The Push just before matters,
        // because that handler reads L2 back from its control.
        OnKillfocusL2Checked(true);
    }
    if (NameBeginsWith(name, "F80.51.00.00")) {
        // Three steps with the limits belonging to the lower one: L = 40 gives 3, L = 41 to 140
        // gives 5, and anything above 140 gives 10. The later test overrides the earlier, so their
        // order matters.
        L2 = 3;
        if (L > 40) L2 = 5;
        if (L > 140) L2 = 10;
        L2Text = NumberText(L2);
    }
    Push();
    if (NameBeginsWith(name, "C10.40.20.20") || NameBeginsWith(name, "C10.40.55.20")) DeriveDH();
    DeriveGF();
    // TFH goes before DH, which is derived from it; the other way round DH would be based on the
    // old TFH.
    DeriveTFH();
    DeriveDH();
    if (NameBeginsWith(name, "C10.40.55")) DeriveO();
    // L2 and W2 are derived after the flaps, and the closing Push shows what these steps left in
    // the members.
    DeriveL2();
    DeriveW2();
    Push();
}

void CEcmaDlg::OnKillfocusW() {
    if (!EditNumber(WText, W, WAtFocus, UnsignedOr)) return;
    DeriveWidthLocks();
    const std::string_view name = ModelCode;
    // The two branches exclude each other: this one measures the lid's width locks on W, the
    // C20.20 one below on W2. A name that holds a C20.20 code but does not begin with it takes
    // neither.
    if (!NameContainsAny(name, kC2020)) {
        const NameList narrowSlit = {"A20.20.04.04", "A55.20.01.04", "A60.20.00.04"};
        if (NameBeginsWithAny(name, narrowSlit)) {
            // The band of W gives the slit, but never more than 0.3 of W: for W = 10 it is cut to
            // 3 at most.
            SLBands(W);
            if (0.3 * W < SL) SL = 0.3 * W;
        }
        if (!NameContainsAny(name, narrowSlit)) {
            // Other styles start at 6, limited to 0.6 of W. W = 8 gives 4.8; from W = 10 up the 6
            // stands.
            SL = 6;
            if (0.6 * W < SL) SL = 0.6 * W;
        }
        SLText = NumberText(SL);
        LidLLW = LockLength(W, LidLocksW);
        LidLLWText = NumberText(LidLLW);
        // Shows SL and LidLLW before the rules below pull, which would otherwise overwrite the new
        // texts.
        Push();
        DeriveTFH();
        DeriveDH();
    }
    if (NameBeginsWithAny(name, kC2020)) {
        // W2 has to be renewed before the lock length on the next lines, which is measured on it.
        Proportion(W2, W, L2, L);
        W2Text = NumberText(W2);
        LidLLW = LockLength(W2, LidLocksW);
        LidLLWText = NumberText(LidLLW);
        Push();
        DeriveTFH();
        DeriveDH();
    }
    Push();
    DeriveGF();
    DeriveO();
    DeriveDLCB();
    DeriveL2();
    DeriveW2();
    Push();
}

void CEcmaDlg::OnKillfocusH() {
    if (EditNumber(HText, H, HAtFocus, UnsignedOr)) {
        // TFH and DLCB react to the height first and DH last, because DH is derived from TFH.
        // Without a change in H none of them runs.
        DeriveTFH();
        DeriveDLCB();
        DeriveDH();
    }
}

void CEcmaDlg::OnKillfocusH2() {
    Pull();
    H2 = UnsignedOr(H2Text, H2);
    if (IsTallLidV2(ModelCode)) {
        // With H2 = 50 and TFH = 20 the third is 16.67, so TFH becomes 16. A smaller TFH stays as
        // it is; a higher lid does not raise it here.
        if (H2 / 3 < TFH) TFH = std::trunc(H2 / 3);
        TFHText = NumberText(TFH);
        H2Text = NumberText(H2);
        Push();
        DeriveTFH();
    }
    H2Text = NumberText(H2);
    Push();
}

void CEcmaDlg::OnKillfocusTFH() {
    Pull();
    TFH = UnsignedOr(TFHText, TFH);
    // The limit is applied before the change is judged. With H2 = 50 and 16 remembered, a typed 30
    // is cut back to 16, counts as unchanged and leaves DH alone.
    if (IsTallLidV2(ModelCode) && H2 / 3 < TFH) TFH = std::trunc(H2 / 3);
    TFHText = NumberText(TFH);
    Push();
    if (ValueChanged(TFH, TFHAtFocus)) DeriveDH();
    Push();
}

void CEcmaDlg::OnKillfocusL2() {
    OnKillfocusL2Checked(false);
}

void CEcmaDlg::OnKillfocusL2Checked(bool forceChanged) {
    // The edit is evaluated even when the change is forced, since it also parses the text and
    // updates L2. Styles outside the C20.20 list just show the number, as nothing of theirs is
    // derived from L2 here.
    const bool changed = EditNumber(L2Text, L2, L2AtFocus, UnsignedOr);
    if ((forceChanged || changed) && NameBeginsWithAny(ModelCode, kC2020)) {
        // The proportion is taken first; then the lid's length locks and the slit are measured on
        // the top edge instead of on L.
        Proportion(W2, W, L2, L);
        LidLLL = LockLength(L2, LidLocksL);
        SLBands(L2);
        W2Text = NumberText(W2);
        LidLLLText = NumberText(LidLLL);
        Push();
        DeriveDH();
    }
    Push();
}

void CEcmaDlg::OnKillfocusW2() {
    // The proportion runs from L2 to W2 alone: a typed W2 stands and does not change L2. It is
    // lost again when W, L or L2 next changes in these styles.
    if (EditNumber(W2Text, W2, W2AtFocus, UnsignedOr) && NameBeginsWithAny(ModelCode, kC2020)) {
        LidLLW = LockLength(W2, LidLocksW);
        LidLLWText = NumberText(LidLLW);
        Push();
        DeriveDH();
    }
    Push();
}

// ---- dialog events ------------------------------------------------------------------------

bool CEcmaDlg::OnInitDialog() {
    // The base class sets the dialog up first, and the texts below then replace those of the
    // template.
    Dialog::OnInitDialog();
    // Forgets the size state of an earlier showing, so that the first focus on a size saves the
    // present one.
    BeforeSizes = nullptr;
    SetCaption(CaptionText);
    SetItemText(kView2D, View2DText);
    SetItemText(kView3D, View3DText);
    FillClosingTypeCombo();
    SetItemText(kInnerFlapSlot, InnerFlapSlotText);
    SetItemText(kCancel, CancelText);
    return true;
}

void CEcmaDlg::OnShowWindow(bool show) {
    // The steps run when the window hides as well. A count field left unreadable by a
    // Cancel would then bring up the framework's message over a closing dialog; the values
    // are reset from the document after a Cancel anyway, so the steps are skipped then.
    if (!show && !CountsReadable()) return;
    // After a confirmed OK the values stand, and it is enough to restore which fields are enabled.
    // Otherwise the style is handled as newly chosen, with its derivations.
    if (!Confirmed)
        OnSelchangeModel();
    else
        UpdateControlStates();
    // Has to follow the enabling above, because it corrects single fields on top of the states the
    // style gives them.
    OnSelchangeClosingType();
    FillClosingTypeCombo();
    // kDHNotDerived marks a DH that was never worked out; any other number, typed or loaded, is
    // left as it is.
    if (DH == kDHNotDerived) DeriveDH();
}

void CEcmaDlg::OnSelchangeModel() {
    Pull();
    // Parameters that came from the document are kept. For a style chosen afresh the closing type
    // and the lid corrections of the previous style must not carry over.
    if (!ParametersFromDocument) {
        ClosingType = 0;
        LidLengthCorrection = 0;
        LidWidthCorrection = 0;
        LidLengthCorrectionText = NumberText(LidLengthCorrection);
        LidWidthCorrectionText = NumberText(LidWidthCorrection);
    }
    // Pushes as its last step, so the members reset above reach their controls before the rules
    // that follow pull them.
    UpdateControlStates();
    FillClosingTypeCombo();
    DeriveDH();
    Push();
    // Applies the thickness rules to the new style as if the user had left that field; for
    // document parameters this would overwrite loaded values such as TC.
    if (!ParametersFromDocument) OnKillfocusThickness();
}

void CEcmaDlg::OnSelchangeClosingType() {
    Pull();
    const std::string_view name = ModelCode;
    // The two entries after no closing mean different things by style: kind 1 needs TFH and SL,
    // kind 2 needs TC. With ClosingKind1 = 2, choosing entry 1 therefore enables TC and not the
    // flap fields.
    auto postal = [this](int type) {
        return (type == 1 && ClosingKind1 == 1) || (type == 2 && ClosingKind2 == 1);
    };
    if (postal(ClosingType)) {
        EnableControl(kTFH, true);
        EnableControl(kSL, true);
    }
    // Disabling comes before the exceptions below, so a Pharmacy style or one of the two
    // bottom+lid styles ends with TC enabled even when no closing is chosen.
    if (ClosingType == 0) EnableControl(kTC, false);
    const bool pharmacy = NameContainsAfterStart(name, "v2 Pharmacy");
    if ((ClosingType == 1 && ClosingKind1 == 2) || pharmacy) EnableControl(kTC, true);
    if ((ClosingType == 2 && ClosingKind2 == 2) || pharmacy) EnableControl(kTC, true);
    EnableLockGroups();
    if (NameIs(name, "B10.02.00.00 bottom+lid") || NameIs(name, "B10.04.00.00 bottom+lid"))
        EnableControl(kTC, true);
    // These tests follow EnableLockGroups so that their disabling has the last word. The count is
    // fixed at 1 as well, because the field can no longer be edited and may hold a number from
    // another style.
    if (NameIs(name, "F60.92.00.00")) {
        EnableControl(kBottomLocksW, false);
        BottomLocksW = 1;
    }
    if (NameIs(name, "A55.75.01.03") || NameIs(name, "A60.75.00.03") ||
        NameIs(name, "A55.75.01.03 v2") || NameIs(name, "A60.75.00.03 v2")) {
        EnableControl(kLidLocksL, false);
        LidLocksL = 1;
    }
    Push();
}

void CEcmaDlg::OnSelchangeViewMode() {
    // The new view mode is in the control until this pull; UpdateControlStates then ends in
    // ShowModelPicture, which picks the picture for it.
    Pull();
    UpdateControlStates();
}

void CEcmaDlg::UpdateControlStates() {
    const EcmaControlStates s = EcmaControlStatesFor(ModelCode);
    ApplyControlStates(s, EcmaControlId);
    // Three fields are used for different dimensions depending on the style, so their captions are
    // chosen from the state table. The switch has no default, which lets a compiler warn when a
    // caption is added; the return after it covers a value outside the enumeration.
    auto caption = [this](EcmaCaption c) -> const std::string& {
        switch (c) {
            case EcmaCaption::TopEdgeLength:
                return TopEdgeLengthText;
            case EcmaCaption::TopEdgeWidth:
                return TopEdgeWidthText;
            case EcmaCaption::WallWidth:
                return WallWidthText;
            case EcmaCaption::TopperWidth:
                return TopperWidthText;
            case EcmaCaption::TopperHeight:
                return TopperHeightText;
            case EcmaCaption::HandleWidth:
                return HandleWidthText;
            case EcmaCaption::HandleHeight:
                return HandleHeightText;
            case EcmaCaption::NotchWall:
                return NotchWallText;
            case EcmaCaption::TopCupDiameter:
                return TopCupDiameterText;
            case EcmaCaption::BottomCupDiameter:
                return BottomCupDiameterText;
            case EcmaCaption::CornerRadius:
                return CornerRadiusText;
        }
        return TopEdgeLengthText;
    };
    L2Label = caption(s.L2Label);
    W2Label = caption(s.W2Label);
    W1Label = caption(s.W1Label);
    // Must stay last: it pushes, which is what brings the three captions set above to the screen.
    ShowModelPicture();
}

void CEcmaDlg::ShowModelPicture() {
    const EcmaPicture p = EcmaModelPicture(ModelCode, ViewMode);
    // Comes after the style's control states were applied, so a picture that goes with a closing
    // type can enable the combo those states left disabled.
    if (p.EnableClosingType) EnableControl(kClosingType, true);
    SetControlImage(kPicture, ModelPictureImageId(p.Picture));
    Push();
}

// Nothing is drawn by hand, as both pictures are controls of the template.
void CEcmaDlg::OnPaint(platform::gfx::Canvas&) {}

std::vector<EcmaFault> CEcmaDlg::Faults() const {
    // The check sees the parsed numbers, not the field texts, so the handler of a field still
    // being edited has to run first. The flags ending in Edit tell which fields the style has
    // enabled; DH, DLCB, SLH and TC are not handed over.
    EcmaCheckInput in;
    in.ModelCode = ModelCode;
    in.L = L, in.W = W, in.H = H, in.L2 = L2, in.W2 = W2, in.H2 = H2, in.GF = GF, in.SC = SC;
    in.SL = SL, in.TFH = TFH, in.BEA = BEA, in.MFA = MFA, in.BottomLLL = BottomLLL, in.W1 = W1;
    in.BottomLLW = BottomLLW, in.LidLLL = LidLLL, in.LidLLW = LidLLW, in.O = O;
    in.Thickness = Thickness;
    in.BottomLocksL = BottomLocksL, in.BottomLocksW = BottomLocksW, in.LidLocksL = LidLocksL;
    in.LidLocksW = LidLocksW, in.CellsAlongL = CellsAlongL;
    in.WEdit = IsControlEnabled(kW), in.HEdit = IsControlEnabled(kH);
    in.H2Edit = IsControlEnabled(kH2), in.GFEdit = IsControlEnabled(kGF);
    in.TFHEdit = IsControlEnabled(kTFH), in.SCEdit = IsControlEnabled(kSC);
    in.BEAEdit = IsControlEnabled(kBEA), in.MFAEdit = IsControlEnabled(kMFA);
    in.BottomLLLEdit = IsControlEnabled(kBottomLLL), in.SLEdit = IsControlEnabled(kSL);
    in.BottomLLWEdit = IsControlEnabled(kBottomLLW);
    in.LidLLLEdit = IsControlEnabled(kLidLLL), in.LidLLWEdit = IsControlEnabled(kLidLLW);
    in.OEdit = IsControlEnabled(kO);
    return CheckEcmaParameters(in);
}

SizeTyping CEcmaDlg::TypingOfSizes() {
    // The functions returned work on this dialog through its pointer, so they must not be called
    // after it is gone.
    SizeTyping t;
    // The value typed into the field's text between its focus handlers.
    auto typeInto = [this](int id, std::string& text, double value) {
        // Goes through the same steps as a user: remember, change the text, leave the field. The
        // value is in the member text alone, and a handler's Pull that read the control would
        // replace it, so ExchangeHeld stays raised over the whole sequence. As a counter it also
        // bears nesting.
        ++ExchangeHeld;
        for (const auto& [f, handler] : setFocus_)
            if (f == id) handler();
        text = NumberText(value);
        for (const auto& [f, handler] : killFocus_)
            if (f == id) handler();
        --ExchangeHeld;
    };
    // Field 0 is L, 1 is W and 2 is H, here and in used below; the index is not checked, so the
    // caller must keep to this range.
    t.type = [this, typeInto](int field, double value) {
        static constexpr std::array<int, 3> ids = {kL, kW, kH};
        typeInto(ids[static_cast<std::size_t>(field)],
                 field == 0   ? LText
                 : field == 1 ? WText
                              : HText,
                 value);
    };
    // Passing means that the check OK makes finds no fault. It reads the members, so it can follow
    // a type call directly.
    t.passes = [this] { return Faults().empty(); };
    t.used = [this](int field) {
        static constexpr std::array<int, 3> ids = {kL, kW, kH};
        return IsControlEnabled(ids[static_cast<std::size_t>(field)]);
    };
    t.keep = [this] {
        // Keeps numbers together with their texts and the remembered focus values, so that a
        // restore leaves the three consistent. A member that a size or thickness handler begins to
        // change has to be added to one of these groups, or trying out a size would leave its
        // trace.
        Kept sizes = KeepAll({KeepMembers(L, LText, W, WText, H, HText, L2, L2Text, W2, W2Text, H2,
                                          H2Text, SL, SLText, W1, W1Text),
                              KeepFocusValues(LAtFocus, WAtFocus, HAtFocus, L2AtFocus, W2AtFocus)});
        Kept derived = KeepAll(
            {KeepMembers(TFH, TFHText, SLH, SLHText, DLCB, DLCBText, BEA, BEAText, MFA, MFAText, O,
                         OText, TC, TCText, GF, GFText, SC, SCText, DH, DHText, LidLengthCorrection,
                         LidLengthCorrectionText, LidWidthCorrection, LidWidthCorrectionText),
             KeepFocusValues(TFHAtFocus, SCAtFocus)});
        Kept locks = KeepAll(
            {KeepMembers(BottomLLL, BottomLLLText, BottomLLW, BottomLLWText, LidLLL, LidLLLText,
                         LidLLW, LidLLWText, BottomLocksL, BottomLocksW, LidLocksL, LidLocksW,
                         CellsAlongL, CellsAlongW, InnerFlapSlot, Thickness, ThicknessText),
             KeepFocusValues(BottomLocksLAtFocus, BottomLocksWAtFocus, LidLocksLAtFocus,
                             LidLocksWAtFocus, CellsAlongLAtFocus, ThicknessAtFocus)});
        return KeepAll({sizes, derived, locks});
    };
    // Empty when none of L, W and H has had the focus since the dialog was initialised, so the
    // caller must test it before use.
    t.fresh = [this] { return BeforeSizes; };
    t.thickness = [this] { return static_cast<double>(Thickness); };
    t.typeThickness = [this, typeInto](double value) {
        // A style that has the thickness disabled keeps its number, and no handler runs.
        if (IsControlEnabled(kThickness)) typeInto(kThickness, ThicknessText, value);
    };
    return t;
}

void CEcmaDlg::OnOK() {
    // OK by Enter takes the number being typed, as a click on OK (which moves the focus and
    // so ends the field's editing) does.
    // A count that is not a whole number keeps the dialog open with the focus in the field.
    if (!Pull()) return;
    // The pull before this proved the counts readable, so the handlers start from valid members.
    // The focused field is parsed and its dependents derived here, before anything is checked.
    RunFieldHandlers(FocusId());
    Pull();
    Confirmed = true;
    const std::vector<EcmaFault> faults = Faults();
    if (!faults.empty()) {
        // Taken back while the message is open, so that leaving by Cancel returns to the dialog
        // unconfirmed with the typed values still in it. Answering OK accepts the faults and goes
        // on.
        Confirmed = false;
        std::vector<std::string> messages;
        for (EcmaFault f : faults) messages.push_back(FaultText(f));
        const int answer = platform::ui::MessageBox(
            this, EcmaFaultListText(messages, GenerateAnywayText),
            platform::ui::Caption::Of(IncorrectDataText), platform::ui::Buttons::OkCancel);
        if (answer != platform::ui::kOk) return;
    }
    // Asked after the faults, so agreeing to generate anyway does not skip it: a refusal here
    // keeps the dialog open whatever was answered before.
    if (RefusedForItsDie(this, RefuseUnsoundDie, IncorrectDataText)) {
        Confirmed = false;
        return;
    }
    // Set again because the fault branch may have cleared it; the next OnShowWindow relies on it
    // to keep the values instead of deriving them anew.
    Confirmed = true;
    Dialog::OnOK();
}

const std::string& CEcmaDlg::FaultText(EcmaFault fault) const {
    // Returns a reference to a member text, so it follows the dialog's language and lives as long
    // as the dialog. A new fault needs a case here, or it would be reported with the text for a
    // missing style.
    switch (fault) {
        case EcmaFault::NoStyle:
            return NoStyleText;
        case EcmaFault::Length:
            return TooSmallLengthText;
        case EcmaFault::Width:
            return TooSmallWidthText;
        case EcmaFault::Height:
            return TooSmallHeightText;
        case EcmaFault::LidHeight:
            return TooSmallLidHeightText;
        case EcmaFault::NarrowGlueFlap:
            return NarrowGlueFlapText;
        case EcmaFault::WideGlueFlap:
            return WideGlueFlapText;
        case EcmaFault::HighTuckFlap:
            return HighTuckFlapText;
        case EcmaFault::StepCrease:
            return StepCreaseText;
        case EcmaFault::LengthBelowWidth:
            return LengthBelowWidthText;
        case EcmaFault::BackEdgeAngle:
            return BackEdgeAngleText;
        case EcmaFault::MiddleFlapAngle:
            return MiddleFlapAngleText;
        case EcmaFault::BottomLengthLock:
            return BottomLengthLockText;
        case EcmaFault::BottomWidthLock:
            return BottomWidthLockText;
        case EcmaFault::LidLengthLock:
            return LidLengthLockText;
        case EcmaFault::LidWidthLock:
            return LidWidthLockText;
        case EcmaFault::OverlapOverHalfWidth:
            return OverlapHalfWidthText;
        case EcmaFault::OverlapOverWidth:
            return OverlapWidthText;
        case EcmaFault::HeightOverLength:
            return HeightOverLengthText;
        case EcmaFault::HeightOverHalfLength:
            return HeightOverHalfLengthText;
        case EcmaFault::HeightOverHalfWidth:
            return HeightOverHalfWidthText;
        case EcmaFault::Slit:
            return SlitText;
        case EcmaFault::CupTop:
            return CupTopText;
        case EcmaFault::CupTopRow:
            return CupTopRowText;
        case EcmaFault::CupBottomRow:
            return CupBottomRowText;
        case EcmaFault::TopperWideForLength:
            return TopperWideForLengthText;
        case EcmaFault::TopperHighForWidth:
            return TopperHighForWidthText;
        case EcmaFault::TopperNarrow:
            return TopperNarrowText;
        case EcmaFault::TopperLow:
            return TopperLowText;
        case EcmaFault::TopperWideForWidth:
            return TopperWideForWidthText;
        case EcmaFault::TopperHighForLength:
            return TopperHighForLengthText;
        case EcmaFault::HandleWideForWidth:
            return HandleWideForWidthText;
        case EcmaFault::HandleWideForLength:
            return HandleWideForLengthText;
        case EcmaFault::HandleNarrow:
            return HandleNarrowText;
    }
    return NoStyleText;
}

}  // namespace models::standard
