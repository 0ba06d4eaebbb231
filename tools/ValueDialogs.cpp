/*
 * Runs the dialogs in which the drawing tools ask for lengths, angles, points, scales and choices,
 * and holds their control templates. A constructor hands a template, built once, to its base and
 * then ties control ids to members; UpdateData replays those ties, true reading the controls into
 * the members and false writing them back. Numbers take a second step: the exchange moves just
 * their text, and a leave handler turns it into the number when the field loses the focus. A tool
 * sets the members before it opens a dialog and reads them after OK.
 */
#include "tools/ValueDialogs.h"

#include <cmath>

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace tools {

namespace res = platform::res;
namespace ui = platform::ui;
using res::ControlKind;

namespace {

constexpr unsigned kEditStyle = TemplateBuilder::kEditStyle;
// Group is left out on purpose: a template adds it to the first radio button of a set and again to
// the control that follows the set, which closes it. A radio button put in between must not carry
// it, or the set splits in two.
constexpr unsigned kRadioStyle = res::style::TabStop | res::style::Auto;
constexpr unsigned kCheckStyle = res::style::TabStop | res::style::Auto;

// Like the other templates here, this is a function-local static: it is built on the first call
// and shared by reference from then on. Texts that differ per dialog object therefore belong in
// members shown through ShowText or BindText, not in the template.
const res::DialogTemplate& SegmentTemplate() {
    using D = CSegmentDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj parametry odcinka", 159, 125)
            .Field(D::kLengthLabel, "Długość odcinka:", D::kLength, 5, 5, 145)
            .Add(D::kAnchorLabel, ControlKind::Static, "Punkt zaczepienia linii:", 5, 40, 145, 15)
            .Add(-1, ControlKind::GroupBox, "", 5, 55, 145, 25)
            .Add(D::kAnchor0, ControlKind::RadioButton, "dół/lewo", 11, 65, 40, 10,
                 kRadioStyle | res::style::PushLike | res::style::Group)
            .Add(D::kAnchor1, ControlKind::RadioButton, "środek", 58, 65, 40, 10,
                 kRadioStyle | res::style::PushLike)
            .Add(D::kAnchor2, ControlKind::RadioButton, "góra/prawo", 105, 65, 40, 10,
                 kRadioStyle | res::style::PushLike)
            .Add(D::kConstruction, ControlKind::CheckBox, "Linia konstrukcyjna", 5, 85, 145, 15,
                 kCheckStyle | res::style::Group)
            .Ok(48, 105);
    return t;
}

const res::DialogTemplate& DiagonalTemplate() {
    using D = CDiagonalLineDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Dialog", 159, 115)
            .Field(D::kLengthLabel, "Długość odcinka:", D::kLength, 5, 5, 145)
            .Field(D::kAngleLabel, "Kąt nachylenia linii:", D::kAngle, 5, 40, 145)
            .Add(D::kConstruction, ControlKind::CheckBox, "Linia konstrukcyjna", 5, 75, 145, 15,
                 kCheckStyle)
            .Ok(48, 95);
    return t;
}

const res::DialogTemplate& DistanceTemplate() {
    using D = CDistanceDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj odległość", 158, 80)
            .Field(D::kLabel, "Odległość od wskazanego obiektu:", D::kDistance, 5, 5, 145)
            .Add(D::kConstruction, ControlKind::CheckBox, "Linia konstrukcyjna", 5, 40, 145, 15,
                 kCheckStyle)
            .Ok(48, 60);
    return t;
}

// The two edit fields stand side by side under one shared label, so they are added singly and not
// through Field. OK ends at x = 15 + 60 = 75, which leaves room for Cancel at 81.
const res::DialogTemplate& PointCoordsTemplate() {
    using D = CPointCoordsDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj współrzędne punktu linii", 157, 74)
            .Add(D::kLabel, ControlKind::Static, "Współrzędne kolejnego punktu:", 5, 5, 145, 15)
            .Add(D::kX, ControlKind::Edit, "", 5, 20, 70, 15, kEditStyle)
            .Add(D::kY, ControlKind::Edit, "", 81, 20, 70, 15, kEditStyle)
            .Add(D::kRelative, ControlKind::CheckBox, "Odniesienie do poprzedniego punktu", 5, 40,
                 145, 15, kCheckStyle)
            .Ok(15, 55)
            .Add(ui::kCancel, ControlKind::Button, "Anuluj", 81, 55, 60, 15, res::style::TabStop);
    return t;
}

// The radio buttons carry no text; their places in the 2 by 2 grid, at x 11 and 29 and y 100 and
// 118, show which corner each stands for. They are added row by row, and m_anchor counts in that
// order, so moving one in the list changes what a stored index means.
const res::DialogTemplate& RectangleTemplate() {
    using D = CRectangleDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj wymiary prostokąta", 157, 137)
            .Field(D::kWidthLabel, "Szeokość prostokąta:", D::kWidth, 5, 5, 145)
            .Field(D::kHeightLabel, "Wysokość prostokąta:", D::kHeight, 5, 40, 145)
            .Add(D::kAnchorLabel, ControlKind::Static, "Punkt zaczepienia prostokąta:", 5, 75, 145,
                 15)
            .Add(-1, ControlKind::GroupBox, "", 5, 90, 40, 42)
            .Add(D::kTopLeft, ControlKind::RadioButton, "", 11, 100, 10, 8,
                 kRadioStyle | res::style::Group)
            .Add(D::kTopRight, ControlKind::RadioButton, "", 29, 100, 10, 8, kRadioStyle)
            .Add(D::kBottomLeft, ControlKind::RadioButton, "", 11, 118, 10, 8, kRadioStyle)
            .Add(D::kBottomRight, ControlKind::RadioButton, "", 29, 118, 10, 8, kRadioStyle)
            .Ok(51, 116, res::style::Group);
    return t;
}

const res::DialogTemplate& ArcDirectionTemplate() {
    using D = CArcDirectionDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Wybierz kierunek łuku", 157, 74)
            .Add(D::kLabel, ControlKind::Static, "Rysuj łuk:", 5, 5, 145, 15)
            .Add(D::kAnticlockwise, ControlKind::RadioButton,
                 "Przeciwnie do ruchu wskazówek zegara", 5, 20, 145, 15,
                 kRadioStyle | res::style::Group)
            .Add(D::kClockwise, ControlKind::RadioButton, "Zgodnie z ruchem wskazówek zegara", 5,
                 35, 145, 15, kRadioStyle)
            .Ok(48, 55, res::style::Group);
    return t;
}

const res::DialogTemplate& RadiusTemplate() {
    using D = CRadiusDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj promień okręgu/łuku:", 158, 95)
            .Field(D::kRadiusLabel, "Promień okręgu/łuku:", D::kRadius, 5, 5, 145)
            .Field(D::kDiameterLabel, "Średnica okręgu/łuku:", D::kDiameter, 5, 40, 145)
            .Ok(48, 75);
    return t;
}

// The three large buttons are the answers and close the dialog themselves. OK and Cancel are
// present but hidden, so the ids kOk and kCancel still exist in the dialog.
const res::DialogTemplate& AreaTypeTemplate() {
    using D = CAreaTypeDlg;
    constexpr unsigned kPush = res::style::TabStop | res::style::Multiline;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Wybierz typ obszaru rysunku", 230, 35)
            .Add(D::kDrawingFrame, ControlKind::Button, "Ramka projektu", 5, 5, 70, 25, kPush)
            .Add(D::kPictureFrame, ControlKind::Button, "Ramka rysunku 3D", 80, 5, 70, 25, kPush)
            .Add(D::kFooter, ControlKind::Button, "Stopka (podpis lub logo)", 155, 5, 70, 25, kPush)
            .Add(ui::kOk, ControlKind::Button, "OK", 25, 28, 26, 6,
                 res::style::DefaultButton | res::style::Hidden)
            .Add(ui::kCancel, ControlKind::Button, "Cancel", 103, 28, 26, 6, res::style::Hidden);
    return t;
}

const res::DialogTemplate& TextResultTemplate() {
    static const res::DialogTemplate t =
        TemplateBuilder(CTextResultDlg::kTemplateId, "", 181, 55)
            .Add(CTextResultDlg::kText, ControlKind::Edit, "", 5, 5, 170, 25,
                 res::style::Multiline | res::style::ReadOnly | res::style::AlignRight |
                     res::style::AutoHScroll | res::style::NoBorder)
            .Ok(60, 35);
    return t;
}

// The label sits to the left of the field and is right-aligned against it (8 + 120 = 128, the
// field starts at 132), so Field, which stacks the label above, does not fit here.
const res::DialogTemplate& TextInputTemplate() {
    using D = CTextInputDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "", 338, 45)
            .Add(D::kLabel, ControlKind::Static, "Dane:", 8, 8, 120, 13, res::style::AlignRight)
            .Add(D::kValue, ControlKind::Edit, "", 132, 8, 128, 13,
                 res::style::TabStop | res::style::AutoHScroll)
            .Add(ui::kOk, ControlKind::Button, "OK", 266, 8, 64, 13, TemplateBuilder::kOkStyle)
            .Add(ui::kCancel, ControlKind::Button, "Cancel", 266, 24, 64, 13, res::style::TabStop);
    return t;
}

// The label tells the user that the length may be positive or negative, so the code that reads
// m_length has to handle both signs.
const res::DialogTemplate& ExtendTemplate() {
    using D = CExtendDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj długość przedłużenia", 158, 60)
            .Field(D::kLabel, "Długość (wartość dodatnia lub ujemna):", D::kLength, 5, 5, 148)
            .Ok(49, 40);
    return t;
}

// The first length uses Field, the second is put together by hand at the places Field would give
// it: label at y 40, edit at 40 + 15 = 55. Splitting it is what lets the label be added after OK.
const res::DialogTemplate& ChamferTemplate() {
    using D = CChamferDlg;
    // The second label comes last: its place in the tab order is the one users know.
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj wielkość fazy", 158, 95)
            .Field(D::kLabel1, "Skrócenie linii nr1", D::kLength1, 5, 5, 145)
            .Add(D::kLength2, ControlKind::Edit, "", 5, 55, 145, 15, kEditStyle)
            .Ok(48, 75)
            .Add(D::kLabel2, ControlKind::Static, "Skrócenie linii nr2", 5, 40, 145, 15);
    return t;
}

// The second column starts at 80: the first is 70 wide from x = 5 and so ends at 75. Move must
// stay ahead of Copy, because m_choice is the index within this radio set.
const res::DialogTemplate& MoveVectorTemplate() {
    using D = CMoveVectorDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Kopiuj/przesuń o wektor", 157, 80)
            .FieldPair({D::kXLabel, "Przesuń w osi X:", D::kX},
                       {D::kYLabel, "Przesuń w osi Y:", D::kY}, 80)
            .Add(D::kMove, ControlKind::RadioButton, "Przenieś", 5, 40, 70, 15,
                 kRadioStyle | res::style::Group)
            .Add(D::kCopy, ControlKind::RadioButton, "Kopiuj", 80, 40, 70, 15, kRadioStyle)
            .Ok(48, 60, res::style::Group);
    return t;
}

const res::DialogTemplate& AngleTemplate() {
    using D = CAngleDlg;
    // Built in a lambda because the presets and dial pieces are added in loops, while the static
    // still has to be initialised in one expression.
    static const res::DialogTemplate t = [] {
        TemplateBuilder b(D::kTemplateId, "Podaj kąt", 251, 210);
        b.Add(D::kLabel, ControlKind::Static, "Kąt obrotu", 90, 90, 60, 15)
            .Add(D::kAngle, ControlKind::Edit, "", 90, 105, 70, 15, kEditStyle)
            .Ok(186, 190);
        // The buttons come from the same table that the constructor uses to attach the click
        // handlers, so a new preset needs just a new row there.
        for (const D::Preset& p : D::Presets())
            b.Add(p.id, ControlKind::Button, p.label, p.x, p.y, 30, 20,
                  res::style::TabStop | res::style::Multiline);
        // The pictures start as 1 by 1 placeholders at the origin. Template units would not give
        // them exact pixel positions, so OnPaint puts them in place.
        for (const D::DialPiece& piece : D::DialPieces()) {
            auto c = res::Control(piece.id, ControlKind::Picture, "", 0, 0, 1, 1);
            c.imageId = piece.imageId;
            b.Add(c);
        }
        return res::DialogTemplate(b);
    }();
    return t;
}

// The order of the radio buttons is the numbering of the mirror mode: 0 mirrors about the vertical
// through the click, 1 about the horizontal, 2 about a picked line. MirrorClick relies on these
// numbers, so the buttons cannot be reordered alone.
const res::DialogTemplate& MirrorTemplate() {
    using D = CMirrorDlg;
    constexpr unsigned kPush = kRadioStyle | res::style::PushLike;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj sposób odbijania", 158, 80)
            .Add(D::kYAxis, ControlKind::RadioButton, "osi Y", 11, 30, 40, 14,
                 kPush | res::style::Group)
            .Add(D::kXAxis, ControlKind::RadioButton, "osi X", 58, 30, 40, 14, kPush)
            .Add(D::kLine, ControlKind::RadioButton, "linii", 105, 30, 40, 14, kPush)
            .Ok(48, 60, res::style::Group)
            .Add(D::kLabel, ControlKind::Static, "Odbij obiekty względem:", 5, 5, 145, 15)
            .Add(-1, ControlKind::GroupBox, "", 5, 20, 145, 32);
    return t;
}

const res::DialogTemplate& ScaleTemplate() {
    using D = CScaleDlg;
    static const res::DialogTemplate t = TemplateBuilder(D::kTemplateId, "Podaj skalę", 157, 60)
                                             .FieldPair({D::kXLabel, "Skala w osi X:", D::kX},
                                                        {D::kYLabel, "Skala w osi Y:", D::kY}, 81)
                                             .Ok(48, 40);
    return t;
}

const res::DialogTemplate& StretchTemplate() {
    using D = CStretchDlg;
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Podaj rozciągnięcie", 157, 60)
            .FieldPair({D::kXLabel, "Przeciągnij w osi X:", D::kX},
                       {D::kYLabel, "Przeciągnij w osi Y:", D::kY}, 81)
            .Ok(48, 40);
    return t;
}

// The default display of a number field, used by BindNumber when no other formatter is given and
// by the radius dialog and the angle presets directly. It shapes the text alone; the double passed
// in is not rounded.
std::string FourDecimals(double value) {
    return platform::text::Format("%.4f", value);
}

}  // namespace

// Brings an angle in degrees into 0 to 360, both ends included; a non-finite one becomes 0. Whole
// turns are cut off first: -750 loses two turns and gives -30, then 360 is added for 330, and 750
// gives 30. Exactly 360 stays 360, while 720 becomes 0 and so does -360.
double FoldAngle(double a) {
    if (!std::isfinite(a)) return 0.0;
    if (a < -360) a -= 360 * std::trunc(a / 360);
    if (a < 0) a += 360;
    if (a > 360) a -= 360 * std::trunc(a / 360);
    return a;
}

std::string EightDecimals(double value) {
    return platform::text::FormatDecimalComma(value, 8);
}

// Pairs a button id with the token it inserts. The ids 1395 to 1417 occur once each but not in
// order, so a row has to be found by its id, not by subtracting the first one. Some of these
// numbers are also preset buttons of the angle dialog; an id has a meaning within its own dialog.
const std::array<PlaceholderButton, 23>& PlaceholderButtons() {
    static const std::array<PlaceholderButton, 23> all = {{
        {1396, "$CustName$"},     {1395, "$ProjName$"},      {1403, "$FileName$"},
        {1397, "$ProjDescript$"}, {1398, "$BoxType$"},       {1399, "$Length$"},
        {1400, "$Width$"},        {1401, "$Height$"},        {1404, "$Material$"},
        {1402, "$Machine$"},      {1412, "$LayerType$"},     {1417, "$RealSampleSurf$"},
        {1405, "$Samples$"},      {1406, "$KnivesArea$"},    {1407, "$Sheet$"},
        {1410, "$KnivesLength$"}, {1414, "$KnivesSurface$"}, {1411, "$SheetSurface$"},
        {1408, "$DiePrice$"},     {1409, "$SheetPrice$"},    {1413, "$User$"},
        {1415, "$Date$"},         {1416, "$Time$"},
    }};
    return all;
}

// Replaces the selection in an edit field with the token, or inserts it at the caret when nothing
// is selected, and leaves the caret behind it. An unknown id changes nothing. For "łuk" with the
// caret after the first letter, character 1 is byte 2, so "$Date$" gives "ł$Date$uk" and the caret
// goes to 1 + 6 = 7.
void InsertPlaceholder(ui::Dialog& dialog, int editId, const char* token) {
    const ui::ControlState* c = dialog.Control(editId);
    if (!c) return;
    // The caret and selection count in characters; the text is UTF-8.
    const std::string& text = c->text;
    const std::size_t from =
        platform::text::ByteOffsetOfChar(text, static_cast<std::size_t>(c->selStart));
    const std::size_t to =
        platform::text::ByteOffsetOfChar(text, static_cast<std::size_t>(c->selEnd));
    // Counted in characters, as the caret is, not in bytes. It is worked out before the text is
    // replaced, from the selection as the user left it.
    const int caret = c->selStart + static_cast<int>(platform::text::CharCount(token));
    dialog.SetItemText(editId, text.substr(0, from) + token + text.substr(to));
    dialog.SelectText(editId, caret, caret);
    // Setting the control's text does not touch the bound member, so the new text is read back at
    // once; otherwise the member would hold the old text until the next exchange.
    dialog.UpdateData(true);
}

// ---------------------------------------------------------------- TemplateBuilder

TemplateBuilder::TemplateBuilder(int id, std::string caption, int cx, int cy) {
    template_.id = id;
    template_.caption = std::move(caption);
    template_.cx = cx;
    template_.cy = cy;
}

// The order of the calls is the order of the controls in the template, and the tab order follows
// from it. Returning the builder lets the calls be chained.
TemplateBuilder& TemplateBuilder::Add(res::ControlTemplate control) {
    template_.controls.push_back(std::move(control));
    return *this;
}

TemplateBuilder& TemplateBuilder::Add(int id, ControlKind kind, std::string text, int x, int y,
                                      int cx, int cy, unsigned style) {
    return Add(res::Control(id, kind, std::move(text), x, y, cx, cy, style));
}

// Stacks a label and an edit field of 15 units each, so a field placed at y = 5 reaches down to
// 35. The templates with two of them put the second at 40, which leaves a gap of 5.
TemplateBuilder& TemplateBuilder::Field(int labelId, std::string label, int editId, int x, int y,
                                        int cx) {
    return Add(labelId, ControlKind::Static, std::move(label), x, y, cx, 15)
        .Add(editId, ControlKind::Edit, "", x, y + 15, cx, 15, kEditStyle);
}

// Two labelled fields in columns 70 wide, the first at x = 5. Both labels are added before both
// edits, so the two edits follow each other directly in the tab order.
TemplateBuilder& TemplateBuilder::FieldPair(const Named& first, const Named& second, int secondX,
                                            int y) {
    return Add(first.labelId, ControlKind::Static, first.label, 5, y, 70, 15)
        .Add(second.labelId, ControlKind::Static, second.label, secondX, y, 70, 15)
        .Add(first.editId, ControlKind::Edit, "", 5, y + 15, 70, 15, kEditStyle)
        .Add(second.editId, ControlKind::Edit, "", secondX, y + 15, 70, 15, kEditStyle);
}

// The given style is added to kOkStyle, it does not replace it. Templates pass Group here when OK
// directly follows a radio set, to end that set.
TemplateBuilder& TemplateBuilder::Ok(int x, int y, unsigned style) {
    return Add(ui::kOk, ControlKind::Button, "OK", x, y, 60, 15, kOkStyle | style);
}

// ---------------------------------------------------------------- CValueDialog

void CValueDialog::BindText(int id, std::string& text) {
    // The lambda keeps a reference, not a copy, so the bound string has to live as long as the
    // dialog; the dialogs here bind their own members. Nothing is exchanged yet at this point.
    exchanged_.push_back([id, &text](ui::DataExchange& dx) { dx.Text(id, text); });
}

void CValueDialog::BindCheck(int id, int& state) {
    exchanged_.push_back([id, &state](ui::DataExchange& dx) { dx.Check(id, state); });
}

void CValueDialog::BindRadio(int firstId, int& index) {
    // Takes the id of the first button of the set and one index for the whole set; the other
    // buttons need no binding of their own.
    exchanged_.push_back([firstId, &index](ui::DataExchange& dx) { dx.Radio(firstId, index); });
}

// Ties a field to a text and a number. UpdateData alone refreshes the text but not the number, so
// code that needs the number right after typing must let the leave handler run first. `normalise`
// may be left out; the angle fields pass FoldAngle.
void CValueDialog::BindNumber(int id, std::string& text, double& value, Rule rule,
                              std::function<double(double)> normalise,
                              std::function<std::string(double)> show) {
    BindText(id, text);
    // Must come before the lambda below, which copies `show`; set afterwards, the default would
    // not reach the handler.
    if (!show) show = FourDecimals;
    OnLeaving(id, [this, &text, &value, rule, normalise, show] {
        ui::ReshowNumber(*this, text, value, rule, show, normalise);
    });
}

void CValueDialog::DoDataExchange(ui::DataExchange& dx) {
    // Runs the bindings in the order the constructor made them, the same way for reading and for
    // writing; the direction is carried by `dx`.
    for (const auto& exchange : exchanged_) exchange(dx);
}

// Registers the handler twice: for the loss of focus and, under the same id, for
// CommitFocusedField. The first registration has to copy the handler, since the second one moves
// it away.
void CValueDialog::OnLeaving(int id, std::function<void()> handler) {
    On(id, ui::Notify::KillFocus, handler);
    leaving_.emplace_back(id, std::move(handler));
}

// Pressing Enter can end the dialog while the cursor is still in a field, before its loss of focus
// is reported. Running that field's handler by hand gives the number just typed; without it,
// typing 50 and pressing Enter would leave the earlier number in the member. With the focus on a
// control that has no handler, nothing happens.
void CValueDialog::CommitFocusedField() {
    for (const auto& [id, handler] : leaving_)
        if (id == FocusId()) handler();
}

void CValueDialog::OnOK() {
    // Has to come before the base call, which ends the dialog: afterwards the tool would read a
    // number that does not match the text.
    CommitFocusedField();
    Dialog::OnOK();
}

// Lets Enter step from one field to the next. True means that the focus was in `from` and has been
// moved, so the caller must return without closing. Leaving `from` is also what gets its number
// read, through its leave handler.
bool CValueDialog::EnterMovesOn(int from, int to) {
    if (FocusId() != from) return false;
    GotoControl(to);
    // Selects up to the first 100 characters, so that typing replaces the old entry.
    SelectText(to, 0, 100);
    return true;
}

// Takes the place of OnOK in dialogs that can turn an answer down. `refused` is a function and not
// a ready bool because it has to look at the members after the commit and the exchange; evaluated
// by the caller, it would judge the previous input.
void CValueDialog::OkUnless(const std::function<bool()>& refused, const std::string& message,
                            const std::string& caption) {
    CommitFocusedField();
    // A failed exchange leaves the dialog open, and `refused` is not asked.
    if (!UpdateData(true)) return;
    if (refused()) {
        // After the message the dialog stays open with the entries as they are, so the user can
        // correct them.
        ui::MessageBox(this, message, ui::Caption::Of(caption));
        return;
    }
    EndDialog(ui::kOk);
}

// ---------------------------------------------------------------- CCaptionedDialog

void CCaptionedDialog::ShowText(int id, const std::string& text) {
    // Keeps a pointer to the member, not its text, so a tool can still change the text between
    // constructing and opening the dialog. Unlike BindText, this text is written once at the start
    // and not read back.
    shown_.emplace_back(id, &text);
}

bool CCaptionedDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    // Comes after the base initialisation and replaces the texts from the template. There is no
    // test for an empty member: an empty string blanks its control.
    for (const auto& [id, text] : shown_) SetItemText(id, *text);
    return true;
}

// ---------------------------------------------------------------- CSegmentDlg

CSegmentDlg::CSegmentDlg() : CCaptionedDialog(SegmentTemplate()) {
    BindNumber(kLength, m_lengthText, m_length, Rule::Lenient);
    BindRadio(kAnchor0, m_anchor);
    BindCheck(kConstruction, m_construction);
    // The labels are bound like fields although the user cannot edit them, so they take their text
    // from the members at each write to the controls.
    BindText(kLengthLabel, m_lengthLabel);
    BindText(kAnchorLabel, m_anchorLabel);
    ShowText(kAnchor0, m_anchorTexts[0]);
    ShowText(kAnchor1, m_anchorTexts[1]);
    ShowText(kAnchor2, m_anchorTexts[2]);
    ShowText(kConstruction, m_constructionText);
}

void CSegmentDlg::OnOK() {
    // The test is for exactly 0, so a negative length is not turned down here. The message comes
    // from members, which lets the tool supply its wording.
    OkUnless([this] { return m_length == 0; }, m_message, m_messageCaption);
}

// ---------------------------------------------------------------- CDiagonalLineDlg

CDiagonalLineDlg::CDiagonalLineDlg() : CCaptionedDialog(DiagonalTemplate()) {
    BindNumber(kLength, m_lengthText, m_length, Rule::Strict);
    // FoldAngle is passed as the normaliser, so an entry of -90 counts as 270 and m_angle stays
    // within 0 to 360.
    BindNumber(kAngle, m_angleText, m_angle, Rule::Strict, FoldAngle);
    BindCheck(kConstruction, m_construction);
    BindText(kLengthLabel, m_lengthLabel);
    BindText(kAngleLabel, m_angleLabel);
    ShowText(kConstruction, m_constructionText);
}

void CDiagonalLineDlg::OnOK() {
    OkUnless([this] { return m_length == 0; }, m_message, m_messageCaption);
}

// ---------------------------------------------------------------- CDistanceDlg

CDistanceDlg::CDistanceDlg() : CCaptionedDialog(DistanceTemplate()) {
    BindCheck(kConstruction, m_construction);
    BindNumber(kDistance, m_distanceText, m_distance, Rule::Strict);
    BindText(kLabel, m_label);
    ShowText(kConstruction, m_constructionText);
}

// ---------------------------------------------------------------- CPointCoordsDlg

CPointCoordsDlg::CPointCoordsDlg() : CCaptionedDialog(PointCoordsTemplate()) {
    BindCheck(kRelative, m_relative);
    BindNumber(kX, m_xText, m_x, Rule::Strict);
    BindNumber(kY, m_yText, m_y, Rule::Strict);
    BindText(kLabel, m_label);
    ShowText(kRelative, m_relativeText);
}

void CPointCoordsDlg::OnOK() {
    // Enter in X goes on to Y, so X, Enter, Y, Enter gives one point.
    if (EnterMovesOn(kX, kY)) return;
    // Reached when the focus is not in X. It goes through CValueDialog and not straight to Dialog
    // because Y usually still has the focus and its number has to be committed.
    CValueDialog::OnOK();
}

// ---------------------------------------------------------------- CRectangleDlg

CRectangleDlg::CRectangleDlg() : CCaptionedDialog(RectangleTemplate()) {
    BindNumber(kWidth, m_widthText, m_width, Rule::Lenient);
    BindNumber(kHeight, m_heightText, m_height, Rule::Lenient);
    BindRadio(kTopLeft, m_anchor);
    BindText(kWidthLabel, m_widthLabel);
    BindText(kHeightLabel, m_heightLabel);
    BindText(kAnchorLabel, m_anchorLabel);
}

void CRectangleDlg::OnOK() {
    // Enter in the width moves on to the height and does not close. After 100, Enter, 0, Enter the
    // second Enter reaches the check below, which refuses because one side is 0.
    if (EnterMovesOn(kWidth, kHeight)) return;
    OkUnless([this] { return m_width == 0 || m_height == 0; }, kRefusal, kRefusalCaption);
}

// ---------------------------------------------------------------- CArcDirectionDlg

CArcDirectionDlg::CArcDirectionDlg() : CCaptionedDialog(ArcDirectionTemplate()) {
    // The anticlockwise button opens the set, so m_direction is 0 for anticlockwise and 1 for
    // clockwise.
    BindRadio(kAnticlockwise, m_direction);
    BindText(kLabel, m_label);
    ShowText(kAnticlockwise, m_anticlockwiseText);
    ShowText(kClockwise, m_clockwiseText);
}

// ---------------------------------------------------------------- CRadiusDlg

CRadiusDlg::CRadiusDlg() : CCaptionedDialog(RadiusTemplate()) {
    // The two numbers depend on each other, so the fields are bound as plain texts and get a
    // shared leave handler in place of BindNumber, which would update one number alone.
    BindText(kRadius, m_radiusText);
    BindText(kDiameter, m_diameterText);
    BindText(kRadiusLabel, m_radiusLabel);
    BindText(kDiameterLabel, m_diameterLabel);
    // Either field gives both: the one left is read, the other follows from it.
    auto leave = [this](std::string& text, double& value, double& other, double factor) {
        // Fetches the typed text first; `text` still holds the previous entry until then.
        UpdateData(true);
        value = ui::ReadNumber(text, Rule::Lenient);
        // The factor is 2 from radius to diameter and 0.5 the other way: leaving the radius at
        // 12.5 sets the diameter to 25, leaving the diameter at 30 sets the radius to 15.
        other = value * factor;
        // Both texts are rebuilt before the write-back, since UpdateData(false) fills both fields
        // from them.
        m_radiusText = FourDecimals(m_radius);
        m_diameterText = FourDecimals(m_diameter);
        UpdateData(false);
    };
    // `leave` is captured by value because it is a local of the constructor and the handlers run
    // long after it has returned.
    OnLeaving(kRadius, [this, leave] { leave(m_radiusText, m_radius, m_diameter, 2); });
    OnLeaving(kDiameter, [this, leave] { leave(m_diameterText, m_diameter, m_radius, 0.5); });
}

// ---------------------------------------------------------------- CAreaTypeDlg

CAreaTypeDlg::CAreaTypeDlg() : CCaptionedDialog(AreaTypeTemplate()) {
    // The answers are spaced by ten: 0, 10 and 20. The row order has to match m_buttonTexts, as
    // one index is used for both.
    const std::pair<int, int> kinds[] = {{kDrawingFrame, 0}, {kPictureFrame, 10}, {kFooter, 20}};
    for (std::size_t i = 0; i < 3; ++i) {
        const int kind = kinds[i].second;
        On(kinds[i].first, ui::Notify::Click, [this, kind] {
            // The kind is stored before the dialog ends, so the tool finds it after OK. No field
            // needs committing here, hence the direct call to Dialog::OnOK.
            m_kind = kind;
            Dialog::OnOK();
        });
        ShowText(kinds[i].first, m_buttonTexts[i]);
    }
}

// ---------------------------------------------------------------- result and input

CTextResultDlg::CTextResultDlg() : CValueDialog(TextResultTemplate()) {
    // This dialog and the text input one derive from CValueDialog directly, so they have no part
    // in the caption and ShowText handling of CCaptionedDialog.
    BindText(kText, m_text);
}

CTextInputDlg::CTextInputDlg() : CValueDialog(TextInputTemplate()) {
    // The input is handed over as plain text; whether it has to be a number is for the caller to
    // decide.
    BindText(kValue, m_value);
    BindText(kLabel, m_label);
}

// ---------------------------------------------------------------- CExtendDlg, CChamferDlg

CExtendDlg::CExtendDlg() : CCaptionedDialog(ExtendTemplate()) {
    BindNumber(kLength, m_lengthText, m_length, Rule::Strict);
    BindText(kLabel, m_label);
}

CChamferDlg::CChamferDlg() : CCaptionedDialog(ChamferTemplate()) {
    BindNumber(kLength1, m_length1Text, m_length1, Rule::Strict);
    BindNumber(kLength2, m_length2Text, m_length2, Rule::Strict);
    BindText(kLabel1, m_label1);
    BindText(kLabel2, m_label2);
}

// ---------------------------------------------------------------- CXYValueDialog, CMoveVectorDlg

void CXYValueDialog::BindXY(int x, int y, int xLabel, int yLabel) {
    // Shared by the move, scale and stretch dialogs, whose control ids differ and are therefore
    // passed in. The same m_x and m_y are offsets in one dialog and factors in another.
    BindNumber(x, m_xText, m_x, Rule::Strict);
    BindNumber(y, m_yText, m_y, Rule::Strict);
    BindText(xLabel, m_xLabel);
    BindText(yLabel, m_yLabel);
}

CMoveVectorDlg::CMoveVectorDlg() : CXYValueDialog(MoveVectorTemplate()) {
    BindText(kMove, m_moveText);
    BindText(kCopy, m_copyText);
    BindXY(kX, kY, kXLabel, kYLabel);
    // Move comes first in the set, so m_choice is 0 for moving and 1 for copying.
    BindRadio(kMove, m_choice);
}

// ---------------------------------------------------------------- CAngleDlg

const std::array<CAngleDlg::Preset, 8>& CAngleDlg::Presets() {
    // The buttons stand around the angle field anticlockwise from 0° at the right, with 90° at the
    // top. Where a caption names two angles, the stored one is what FoldAngle makes of the
    // negative: -135 + 360 = 225. The positions are template units, unlike those of the dial
    // pieces.
    static const std::array<Preset, 8> presets = {{
        {1399, "0°   360°", 216, 95, 0},
        {1397, "45°", 186, 30, 45},
        {1396, "90°", 110, 5, 90},
        {1395, "135°", 35, 30, 135},
        {1398, "180°", 5, 95, 180},
        {1400, "225°   -135°", 35, 160, 225},
        {1401, "270°   -90°", 110, 185, 270},
        {1402, "315°   -45°", 186, 160, 315},
    }};
    return presets;
}

const std::array<CAngleDlg::DialPiece, 6>& CAngleDlg::DialPieces() {
    // Pixel rectangles given as left, top, width and height. They touch exactly: the top piece
    // ends at 60 + 50 = 110, where the next begins, and so on down to 310. The two side pieces
    // cover x 70 to 145 and 295 to 370, which leaves the middle free. Changing one size means
    // shifting its neighbours.
    static const std::array<DialPiece, 6> pieces = {{
        {1719, 1108, 120, 60, 200, 50},
        {1720, 1103, 70, 110, 300, 50},
        {1721, 1106, 70, 160, 75, 100},
        {1722, 1107, 295, 160, 75, 100},
        {1723, 1105, 70, 260, 300, 50},
        {1724, 1104, 120, 310, 200, 50},
    }};
    return pieces;
}

CAngleDlg::CAngleDlg() : CCaptionedDialog(AngleTemplate()) {
    BindNumber(kAngle, m_angleText, m_angle, Rule::Strict, FoldAngle);
    BindText(kLabel, m_label);
    for (const Preset& p : Presets()) {
        const double angle = p.angle;
        On(p.id, ui::Notify::Click, [this, angle] {
            // Reads the controls first, so that the write-back below changes nothing but the
            // angle.
            UpdateData(true);
            // Number and text are set together because a preset does not pass through the field's
            // leave handler, which otherwise keeps the two in step.
            m_angle = angle;
            m_angleText = FourDecimals(angle);
            UpdateData(false);
        });
    }
}

void CAngleDlg::OnPaint(platform::gfx::Canvas& canvas) {
    // The six pieces join into the dial around the angle field only at these pixels.
    for (const DialPiece& p : DialPieces())
        MoveControl(p.id, {p.left, p.top, p.left + p.width, p.top + p.height});
    // The base paints after the moves, so the pieces are already in place when the dialog is
    // drawn.
    Dialog::OnPaint(canvas);
}

// ---------------------------------------------------------------- CMirrorDlg

CMirrorDlg::CMirrorDlg() : CCaptionedDialog(MirrorTemplate()) {
    // OnMirrorSelected puts the current mode in before opening and takes over the result only
    // after OK and within 0 to 2; otherwise the view keeps its earlier mode.
    BindRadio(kYAxis, m_nMode);
    BindText(kLabel, m_label);
    ShowText(kYAxis, m_modeTexts[0]);
    ShowText(kXAxis, m_modeTexts[1]);
    ShowText(kLine, m_modeTexts[2]);
}

// ---------------------------------------------------------------- CScaleDlg, CStretchDlg

CScaleDlg::CScaleDlg() : CXYValueDialog(ScaleTemplate()) {
    BindXY(kX, kY, kXLabel, kYLabel);
}

void CScaleDlg::OnShowWindow(bool show) {
    Dialog::OnShowWindow(show);
    // Decided when the window is shown, so the tool has to set m_bShowY before opening the dialog.
    // A hidden Y field stays bound, and m_y goes on being exchanged with it.
    ShowControl(kY, m_bShowY != 0);
}

CStretchDlg::CStretchDlg() : CXYValueDialog(StretchTemplate()) {
    BindXY(kX, kY, kXLabel, kYLabel);
}

}  // namespace tools
