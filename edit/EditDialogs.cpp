/*
 * Lays out four parameter dialogs in code and ties their controls to member variables. A layout is
 * built on the first request, kept for the rest of the run and handed to the dialog's base class;
 * most captions in it are empty, because the texts come from members when the dialog is filled.
 * The two dialogs for objects and pictures also keep change flags, raised by edits and clicks and
 * zeroed when the window is shown, so the flags tell which values the user touched. In the object
 * dialog, leaving an edited field also empties the fields that it overrides, then parses the
 * number and shows it again in a uniform format.
 */
#include "edit/EditDialogs.h"

#include <cmath>

#include "platform/res/Resources.h"
#include "platform/text/Numbers.h"

namespace edit {

namespace res = platform::res;
namespace ui = platform::ui;
using res::ControlKind;

namespace {

using tools::TemplateBuilder;
constexpr unsigned kEditStyle = TemplateBuilder::kEditStyle;
constexpr unsigned kOkStyle = TemplateBuilder::kOkStyle;
// Group is left out on purpose: only the first button of a radio set may carry it, so the helpers
// below add it for that button alone.
constexpr unsigned kToggleStyle = res::style::TabStop | res::style::Auto | res::style::PushLike;

const res::DialogTemplate& PerforationTemplate() {
    using D = CPerforationDlg;
    // The lambda runs once, on the first call, and later calls return the same object, so the
    // reference stays valid for every dialog built from it. The headings and labels are empty here
    // because the constructor binds them to members.
    static const res::DialogTemplate t = [] {
        auto heading = [](int id, int y) {
            return res::Control(id, ControlKind::Static, "", 5, y, 223, 15,
                                res::style::AlignCenter);
        };
        // The pictures take id -1 because no code addresses them; the image is chosen through
        // imageId, which is set after the control is made.
        auto picture = [](int image, int y) {
            auto c = res::Control(-1, ControlKind::Picture, "", 5, y, 73, 32);
            c.imageId = image;
            return c;
        };
        return res::DialogTemplate(
            TemplateBuilder(D::kTemplateId, "Parametry perforacji", 235, 139)
                .Add(heading(D::kPerforationHeading, 5))
                .Add(picture(812, 25))
                .Add(D::kPerforationKnifeLabel, ControlKind::Static, "", 83, 25, 70, 12)
                .Add(D::kGapLabel, ControlKind::Static, "", 158, 25, 70, 12)
                .Add(D::kPerforationKnife, ControlKind::Edit, "", 83, 42, 70, 15, kEditStyle)
                .Add(D::kGap, ControlKind::Edit, "", 158, 42, 70, 15, kEditStyle)
                .Add(heading(D::kCutCreaseHeading, 62))
                .Add(picture(813, 82))
                .Add(D::kCutCreaseKnifeLabel, ControlKind::Static, "", 83, 82, 70, 12)
                .Add(D::kCreaseLabel, ControlKind::Static, "", 158, 82, 70, 12)
                .Add(D::kCutCreaseKnife, ControlKind::Edit, "", 83, 99, 70, 15, kEditStyle)
                .Add(D::kCrease, ControlKind::Edit, "", 159, 99, 70, 15, kEditStyle)
                .Ok(5, 119));
    }();
    return t;
}

const res::DialogTemplate& ShiftCountTemplate() {
    using D = CShiftCountDlg;
    // The four label texts are empty here: the step labels are bound in the constructor, the count
    // labels are filled in DoDataExchange.
    static const res::DialogTemplate t =
        TemplateBuilder(D::kTemplateId, "Przesunięcie i ilość elementów", 157, 95)
            .FieldPair({D::kStepXLabel, "", D::kStepX}, {D::kStepYLabel, "", D::kStepY}, 80)
            .FieldPair({D::kCountXLabel, "", D::kCountX}, {D::kCountYLabel, "", D::kCountY}, 80, 40)
            .Ok(48, 75);
    return t;
}

// Where the 23 placeholder buttons sit: frame rows from the top of the text group.
struct ButtonSpot {
    // There is no height member, since the loop that creates the buttons gives them all 14.
    int x, y, cx;
};

const res::DialogTemplate& ObjectParamsTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d =
            TemplateBuilder(CObjectParamsDlg::kTemplateId, "Parametry obiektów", 711, 352);
        using D = CObjectParamsDlg;
        // The edit ids are taken from the table that the constructor and DoDataExchange also use,
        // so a renumbered edit changes in one place. The label ids are plain numbers and have to
        // agree with kLabelIds in DoDataExchange.
        const auto& e = D::EditIds();
        auto label = [](int id, int x, int y, int cx = 148) {
            return res::Control(id, ControlKind::Static, "", x, y, cx, 13);
        };
        auto edit = [](int id, int x, int y, int cx, bool scrolls = true) {
            unsigned style = res::style::TabStop | res::style::AlignRight;
            if (scrolls) style |= res::style::AutoHScroll;
            return res::Control(id, ControlKind::Edit, "", x, y, cx, 13, style);
        };
        // A radio set runs from one control with Group to the next. Passing first = true for a
        // middle button would split its set in two, and both halves could then have a pressed
        // button.
        auto toggle = [](int id, int x, int y, bool first) {
            return res::Control(id, ControlKind::RadioButton, "", x, y, 72, 13,
                                kToggleStyle | (first ? res::style::Group : 0u));
        };
        // The order matters beyond drawing: buttons of a radio set must follow one another, and
        // the text edit carries Group so that the alignment set ends before it.
        d.controls = {
            res::Control(D::kLineGroup, ControlKind::GroupBox, "", 8, 4, 164, 108),
            label(1243, 16, 16),
            edit(e[D::kStartX], 16, 32, 72),
            edit(e[D::kStartY], 92, 32, 72),
            label(1244, 16, 48),
            edit(e[D::kEndX], 16, 64, 72),
            edit(e[D::kEndY], 92, 64, 72),
            label(1245, 16, 80),
            edit(e[D::kLineLength], 16, 96, 148),
            res::Control(D::kArcGroup, ControlKind::GroupBox, "", 176, 4, 164, 140),
            label(1248, 184, 16),
            edit(e[D::kCentreX], 184, 32, 72),
            edit(e[D::kCentreY], 260, 32, 72),
            label(1249, 184, 48),
            edit(e[D::kRadius], 184, 64, 148),
            label(1250, 184, 80),
            edit(e[D::kStartAngle], 184, 96, 72),
            edit(e[D::kEndAngle], 260, 96, 72),
            label(1251, 184, 112),
            edit(e[D::kArcLength], 184, 128, 148),
            res::Control(D::kTextGroup, ControlKind::GroupBox, "", 344, 4, 360, 340),
            label(1638, 352, 16),
            toggle(D::kSystemFont, 352, 32, true),
            toggle(D::kLaserFont, 428, 32, false),
            label(1252, 352, 48),
            edit(e[D::kTextX], 352, 64, 72),
            edit(e[D::kTextY], 428, 64, 72),
            label(1641, 352, 80, 72),
            edit(e[D::kTextHeight], 352, 96, 72, false),
            label(1253, 428, 80, 72),
            edit(e[D::kTextAngle], 428, 96, 72),
            label(1643, 352, 112),
            toggle(D::kAlignLeft, 352, 128, true),
            toggle(D::kAlignCentre, 428, 128, false),
            toggle(D::kAlignRight, 504, 128, false),
            label(1647, 352, 144),
            res::Control(e[D::kText], ControlKind::Edit, "", 352, 160, 344, 13,
                         res::style::TabStop | res::style::AutoHScroll | res::style::Group),
            label(1648, 352, 192, 344),
            res::Control(-1, ControlKind::GroupBox, "", 352, 216, 344, 41),
            res::Control(-1, ControlKind::GroupBox, "", 352, 256, 344, 57),
            res::Control(-1, ControlKind::GroupBox, "", 352, 312, 344, 25),
        };
        // Frame 1 rows at 224 and 240, frame 2 at 264, 280 and 296, frame 3 at 320.
        static const std::array<ButtonSpot, 23> kSpots = {{
            {356, 224, 64}, {424, 224, 64}, {492, 224, 64}, {560, 224, 64}, {628, 224, 64},
            {356, 240, 64}, {424, 240, 64}, {492, 240, 64}, {560, 240, 64}, {356, 264, 64},
            {424, 264, 64}, {492, 264, 98}, {594, 264, 98}, {356, 280, 64}, {424, 280, 64},
            {492, 280, 64}, {560, 280, 64}, {628, 280, 64}, {356, 296, 64}, {424, 296, 64},
            {356, 320, 64}, {424, 320, 64}, {492, 320, 64},
        }};
        // The spots follow the frames' order; the buttons are listed in the caption order.
        static const std::array<int, 23> kSpotOrder = {
            1396, 1395, 1403, 1397, 1398, 1404, 1399, 1400, 1401, 1402, 1412, 1417,
            1405, 1406, 1407, 1410, 1414, 1411, 1408, 1409, 1413, 1415, 1416};
        // Spot k belongs to id k: for k = 11, button 1417 goes to x 492, y 264 with width 98.
        // Moving a button means moving its id within kSpotOrder, not editing its caption. Keep
        // both arrays at 23 entries, because a shorter initializer list compiles and leaves zeros
        // at the end.
        for (std::size_t k = 0; k < kSpotOrder.size(); ++k)
            d.controls.push_back(res::Control(kSpotOrder[k], ControlKind::Button, "", kSpots[k].x,
                                              kSpots[k].y, kSpots[k].cx, 14, res::style::TabStop));
        d.controls.push_back(
            res::Control(ui::kOk, ControlKind::Button, "OK", 184, 320, 72, 14, kOkStyle));
        // Cancel starts without a caption and gets it in OnInitDialog, while OK has a fixed one.
        d.controls.push_back(res::Control(ui::kCancel, ControlKind::Button, "", 260, 320, 72, 14,
                                          res::style::TabStop));
        return d;
    }();
    return t;
}

const res::DialogTemplate& PictureParamsTemplate() {
    using D = CPictureParamsDlg;
    static const res::DialogTemplate t = [] {
        // The four buttons are placed like directions around a centre, counter-clockwise: 0° on
        // the right, 90° on top, 180° on the left and 270° at the bottom. They are added in order
        // of angle, so 0° opens the radio set, and the path edit with its own Group closes it.
        auto rotation = [](int id, const char* text, int x, int y, bool first) {
            return res::Control(id, ControlKind::RadioButton, text, x, y, 72, 13,
                                kToggleStyle | (first ? res::style::Group : 0u));
        };
        return res::DialogTemplate(
            TemplateBuilder(D::kTemplateId, "Parametry obrazków", 361, 201)
                .Add(D::kCornerLabel, ControlKind::Static, "", 8, 4, 148, 13)
                .Add(D::kX, ControlKind::Edit, "", 8, 20, 72, 13, kEditStyle | res::style::Group)
                .Add(D::kY, ControlKind::Edit, "", 84, 20, 72, 13, kEditStyle)
                .Add(D::kSizeLabel, ControlKind::Static, "", 8, 36, 148, 13)
                .Add(D::kWidth, ControlKind::Edit, "", 8, 52, 72, 13, kEditStyle)
                .Add(D::kHeight, ControlKind::Edit, "", 84, 52, 72, 13, kEditStyle)
                .Add(D::kRotationLabel, ControlKind::Static, "", 8, 68, 148, 13)
                .Add(rotation(D::kRotation0, "0°", 84, 100, true))
                .Add(rotation(D::kRotation90, "90°", 46, 84, false))
                .Add(rotation(D::kRotation180, "180°", 8, 100, false))
                .Add(rotation(D::kRotation270, "270°", 46, 116, false))
                .Add(D::kPathLabel, ControlKind::Static, "", 8, 132, 148, 13)
                .Add(D::kPath, ControlKind::Edit, "", 8, 148, 344, 13,
                     res::style::TabStop | res::style::AutoHScroll | res::style::Group)
                .Add(ui::kOk, ControlKind::Button, "OK", 204, 180, 72, 13, kOkStyle)
                .Add(ui::kCancel, ControlKind::Button, "", 280, 180, 72, 13, res::style::TabStop));
    }();
    return t;
}

}  // namespace

// ---------------------------------------------------------------- CPerforationDlg

CPerforationDlg::CPerforationDlg() : CCaptionedDialog(PerforationTemplate()) {
    // kFields, m_texts and m_values are parallel: index k names one edit, its text and its number.
    // These fields are read with the Lenient rule, unlike the Strict one used by the other dialogs
    // here, and are shown through Text.
    for (std::size_t k = 0; k < kFields.size(); ++k)
        BindNumber(kFields[k], m_texts[k], m_values[k], Rule::Lenient, {}, Text);
    BindText(kPerforationHeading, m_perforationHeading);
    BindText(kCutCreaseHeading, m_cutCreaseHeading);
    // One member supplies the caption of both knife labels, so the two cannot show different
    // wording.
    BindText(kPerforationKnifeLabel, m_knifeLabel);
    BindText(kCutCreaseKnifeLabel, m_knifeLabel);
    BindText(kGapLabel, m_gapLabel);
    BindText(kCreaseLabel, m_creaseLabel);
}

std::string CPerforationDlg::Text(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

// ---------------------------------------------------------------- CShiftCountDlg

CShiftCountDlg::CShiftCountDlg() : CCaptionedDialog(ShiftCountTemplate()) {
    BindNumber(kStepX, m_stepXText, m_stepX, Rule::Strict);
    BindNumber(kStepY, m_stepYText, m_stepY, Rule::Strict);
    BindText(kStepXLabel, m_stepXLabel);
    BindText(kStepYLabel, m_stepYLabel);
}

// The counts are whole numbers and are exchanged here with their labels; the constructor binds
// only the steps and the step labels. The base call comes first and must stay, as this override
// replaces it.
void CShiftCountDlg::DoDataExchange(ui::DataExchange& dx) {
    CCaptionedDialog::DoDataExchange(dx);
    dx.Int(kCountX, m_countX);
    dx.Int(kCountY, m_countY);
    dx.Text(kCountXLabel, m_countXLabel);
    dx.Text(kCountYLabel, m_countYLabel);
}

// ---------------------------------------------------------------- CObjectParamsDlg

const std::array<int, CObjectParamsDlg::kFieldCount>& CObjectParamsDlg::EditIds() {
    // Indexed by Field, in the same order as kFlags in FlagOf: entry 6 is edit 1218 and its flag
    // is fLineLength. A new field needs an entry at the same position in both tables.
    static const std::array<int, kFieldCount> ids = {1214, 1216, 1221, 1223, 1215, 1217,
                                                     1218, 1225, 1220, 1222, 1224, 1226,
                                                     1227, 1642, 1228, 1649};
    return ids;
}

CObjectParamsDlg::Flag CObjectParamsDlg::FlagOf(Field f) {
    // m_changed is indexed by Flag, not by Field, because it also covers the font type and the
    // alignment, which have no edit. Go through this table whenever a field's flag is wanted.
    static constexpr Flag kFlags[kFieldCount] = {
        fStartX,  fStartY,  fStartAngle, fEndAngle, fEndX,  fEndY,       fLineLength, fArcLength,
        fCentreX, fCentreY, fRadius,     fTextX,    fTextY, fTextHeight, fTextAngle,  fText};
    return kFlags[f];
}

// The first eleven fields, the line and arc values, live in one array; the text values have
// members of their own. Do not call it with kText, which holds no number and would end up at the
// angle. It returns a reference, so Leave writes straight into the member.
double& CObjectParamsDlg::Number(Field f) {
    if (f < 11) return m_numbers[static_cast<std::size_t>(f)];
    if (f == kTextX) return m_textX;
    if (f == kTextY) return m_textY;
    if (f == kTextHeight) return m_textHeight;
    return m_textAngle;
}

CObjectParamsDlg::CObjectParamsDlg() : CValueDialog(ObjectParamsTemplate()) {
    const auto& ids = EditIds();
    for (int f = 0; f < kFieldCount; ++f) {
        // Each handler captures its own copy of the field, since the loop variable is gone by the
        // time the handler runs.
        const Field field = static_cast<Field>(f);
        On(ids[static_cast<std::size_t>(f)], ui::Notify::Change,
           [this, field] { m_changed[FlagOf(field)] = 1; });
        // The text edit gets no leave handler: its content is free text, to be neither parsed nor
        // reformatted.
        if (field != kText)
            OnLeaving(ids[static_cast<std::size_t>(f)], [this, field] { Leave(field); });
    }
    for (int id : {kSystemFont, kLaserFont})
        On(id, ui::Notify::Click, [this] { m_changed[fFontType] = 1; });
    for (int id : {kAlignLeft, kAlignCentre, kAlignRight})
        On(id, ui::Notify::Click, [this] { m_changed[fAlignment] = 1; });
    for (const tools::PlaceholderButton& p : tools::PlaceholderButtons()) {
        // The handler keeps the token pointer itself, not a reference to the loop's table entry.
        const char* token = p.token;
        // The edit's change raises the text flag too.
        On(p.id, ui::Notify::Click, [this, token] {
            m_changed[fText] = 1;
            tools::InsertPlaceholder(*this, kTextEdit, token);
        });
    }
}

// Only texts and radio choices pass through here. The numbers are not touched: they change in
// Leave, when an edited field loses the focus, so a transfer alone does not bring them up to date.
void CObjectParamsDlg::DoDataExchange(ui::DataExchange& dx) {
    const auto& ids = EditIds();
    for (int f = 0; f < kFieldCount; ++f)
        dx.Text(ids[static_cast<std::size_t>(f)], m_values[static_cast<std::size_t>(f)]);
    dx.Radio(kSystemFont, m_fontType);
    dx.Radio(kAlignLeft, m_alignment);
    // This is the order in which m_labels must be filled, and it is not the order on screen: 1252,
    // the label above the text position, comes second to last.
    static constexpr int kLabelIds[14] = {1243, 1244, 1245, 1248, 1249, 1250, 1251,
                                          1638, 1641, 1253, 1643, 1647, 1252, 1648};
    for (std::size_t k = 0; k < 14; ++k) dx.Text(kLabelIds[k], m_labels[k]);
}

bool CObjectParamsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kTextGroup, m_textGroupText);
    SetItemText(kArcGroup, m_arcGroupText);
    SetItemText(kLineGroup, m_lineGroupText);
    static constexpr int kButtons[5] = {kSystemFont, kLaserFont, kAlignLeft, kAlignCentre,
                                        kAlignRight};
    for (std::size_t k = 0; k < 5; ++k) SetItemText(kButtons[k], m_buttonTexts[k]);
    // The placeholder captions come in the order of the token table.
    const auto& p = tools::PlaceholderButtons();
    // The first five entries of m_buttonTexts belong to the font and alignment buttons, so
    // placeholder k takes entry 5 + k. The array must hold at least 5 + p.size() texts.
    for (std::size_t k = 0; k < p.size(); ++k) SetItemText(p[k].id, m_buttonTexts[5 + k]);
    SetItemText(ui::kCancel, m_cancelText);
    UpdateData(false);
    return true;
}

void CObjectParamsDlg::OnShowWindow(bool show) {
    if (!show) return;
    const auto& ids = EditIds();
    auto enable = [this](int id, bool on) { EnableControl(id, on); };
    // Only the group of the shown kind can be edited: 0 opens the line fields, 1 the arc fields, 2
    // the text fields with their buttons. With any other value all of them stay disabled.
    for (Field f : {kStartX, kStartY, kEndX, kEndY, kLineLength}) enable(ids[f], m_shownKind == 0);
    for (Field f : {kCentreX, kCentreY, kRadius, kStartAngle, kEndAngle, kArcLength})
        enable(ids[f], m_shownKind == 1);
    for (Field f : {kTextX, kTextY, kTextHeight, kTextAngle, kText})
        enable(ids[f], m_shownKind == 2);
    for (int id : {kSystemFont, kLaserFont, kAlignLeft, kAlignCentre, kAlignRight})
        enable(id, m_shownKind == 2);
    for (const tools::PlaceholderButton& p : tools::PlaceholderButtons())
        enable(p.id, m_shownKind == 2);
    // Done last, so that flags raised while the dialog was being filled do not count as edits by
    // the user.
    m_changed.fill(0);
}

void CObjectParamsDlg::Leave(Field f) {
    // Passing through a field without editing it must change nothing; otherwise it would empty the
    // fields that depend on it.
    if (!m_changed[FlagOf(f)]) return;
    // The texts have to be fetched before any are cleared, because a later fetch would bring the
    // old contents back from the controls.
    UpdateData(true);
    auto clear = [this](std::initializer_list<Field> fields) {
        for (Field d : fields) {
            m_values[d].clear();
            m_changed[FlagOf(d)] = 0;
        }
    };
    // A line is given either by its end points or by its length, an arc by radius and angles or by
    // its length. The side edited last wins: the other side's texts are emptied and its flags
    // dropped. Typing a line length, for example, clears all four coordinates. Centre and text
    // fields override nothing.
    switch (f) {
        case kStartX:
        case kStartY:
        case kEndX:
        case kEndY:
            clear({kLineLength});
            break;
        case kLineLength:
            clear({kStartX, kStartY, kEndX, kEndY});
            break;
        case kRadius:
        case kStartAngle:
        case kEndAngle:
            clear({kArcLength});
            break;
        case kArcLength:
            clear({kRadius, kStartAngle, kEndAngle});
            break;
        default:
            break;
    }
    double& v = Number(f);
    v = ui::ReadNumber(m_values[f], Rule::Strict);
    if (f == kLineLength) v = std::fabs(v);
    // Brings the angle into 0 up to but not including 360 by adding or removing one turn: -90
    // becomes 270, 370 becomes 10 and 360 becomes 0. The second test must follow the first, since
    // a tiny negative value plus 360 can round to exactly 360.
    if (f == kStartAngle || f == kEndAngle) {
        if (v < 0) v += 360;
        if (v >= 360) v -= 360;
    }
    const bool twoDecimals = f == kTextHeight || f == kTextAngle;
    // Only the displayed text is rounded, to 2 decimals for text height and angle and to 8 for the
    // rest; the member behind v keeps the parsed value.
    m_values[f] = platform::text::FormatDecimalComma(v, twoDecimals ? 2 : 8);
    UpdateData(false);
}

// ---------------------------------------------------------------- CPictureParamsDlg

CPictureParamsDlg::CPictureParamsDlg() : CCaptionedDialog(PictureParamsTemplate()) {
    // Ties an edit to its text, number and flag through member pointers, so the four numeric
    // fields share one loop. Another numeric field needs only a row in kEdits, with the array size
    // raised.
    struct Edit {
        int id;
        std::string CPictureParamsDlg::*text;
        double CPictureParamsDlg::*value;
        Flag flag;
    };
    static constexpr Edit kEdits[4] = {
        {kX, &CPictureParamsDlg::m_xText, &CPictureParamsDlg::m_x, fX},
        {kY, &CPictureParamsDlg::m_yText, &CPictureParamsDlg::m_y, fY},
        {kWidth, &CPictureParamsDlg::m_widthText, &CPictureParamsDlg::m_width, fWidth},
        {kHeight, &CPictureParamsDlg::m_heightText, &CPictureParamsDlg::m_height, fHeight},
    };
    for (const Edit& e : kEdits) {
        const Flag flag = e.flag;
        On(e.id, ui::Notify::Change, [this, flag] { m_changed[flag] = 1; });
        // Only a field the user edited is read back, so untouched fields keep their text.
        OnLeaving(e.id, [this, e] {
            if (m_changed[e.flag])
                ui::ReshowNumber(*this, this->*e.text, this->*e.value, Rule::Strict, EightDecimals);
        });
        BindText(e.id, this->*e.text);
    }
    // The path is only flagged as changed; being plain text, it needs no handler for leaving the
    // field.
    On(kPath, ui::Notify::Change, [this] { m_changed[fPath] = 1; });
    for (int id : {kRotation0, kRotation90, kRotation180, kRotation270})
        On(id, ui::Notify::Click, [this] { m_changed[fRotation] = 1; });
    BindText(kCornerLabel, m_cornerLabel);
    BindText(kSizeLabel, m_sizeLabel);
    BindText(kRotationLabel, m_rotationLabel);
    // The set is bound through its first button, the one that carries Group in the template.
    BindRadio(kRotation0, m_rotation);
    BindText(kPath, m_path);
    BindText(kPathLabel, m_pathLabel);
    ShowText(ui::kCancel, m_cancelText);
}

void CPictureParamsDlg::OnShowWindow(bool show) {
    // Forgets changes noted while the fields were being filled, so after showing, a raised flag
    // stands for an edit or click made in the open dialog.
    if (show) m_changed.fill(0);
}

}  // namespace edit
