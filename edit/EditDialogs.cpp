#include "edit/EditDialogs.h"

#include <cmath>

#include <cstring>
#include "platform/res/Resources.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Utf8.h"

namespace edit {

namespace res = platform::res;
namespace ui = platform::ui;
using res::ControlKind;

namespace {

constexpr unsigned kEditStyle =
    res::style::TabStop | res::style::AlignRight | res::style::AutoHScroll;
constexpr unsigned kOkStyle = res::style::TabStop | res::style::DefaultButton;
constexpr unsigned kToggleStyle = res::style::TabStop | res::style::Auto | res::style::PushLike;

res::ControlTemplate Ctl(int id, ControlKind kind, std::string text, int x, int y, int cx, int cy,
                         unsigned style = 0) {
    return res::Control(id, kind, std::move(text), x, y, cx, cy, style);
}

res::DialogTemplate Frame(int id, const char* caption, int cx, int cy) {
    res::DialogTemplate d;
    d.id = id;
    d.caption = caption;
    d.cx = cx;
    d.cy = cy;
    return d;
}

double Lenient(const std::string& text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}
double Strict(const std::string& text) {
    return platform::text::ParseStrictNumber(text).value_or(0.0);
}

const res::DialogTemplate& PerforationTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CPerforationDlg::kTemplateId, "Parametry perforacji", 235, 139);
        using D = CPerforationDlg;
        auto heading = [](int id, int y) {
            return Ctl(id, ControlKind::Static, "", 5, y, 223, 15, res::style::AlignCenter);
        };
        auto picture = [](int image, int y) {
            auto c = Ctl(-1, ControlKind::Picture, "", 5, y, 73, 32);
            c.imageId = image;
            return c;
        };
        d.controls = {
            heading(D::kPerforationHeading, 5),
            picture(812, 25),
            Ctl(D::kPerforationKnifeLabel, ControlKind::Static, "", 83, 25, 70, 12),
            Ctl(D::kGapLabel, ControlKind::Static, "", 158, 25, 70, 12),
            Ctl(D::kPerforationKnife, ControlKind::Edit, "", 83, 42, 70, 15, kEditStyle),
            Ctl(D::kGap, ControlKind::Edit, "", 158, 42, 70, 15, kEditStyle),
            heading(D::kCutCreaseHeading, 62),
            picture(813, 82),
            Ctl(D::kCutCreaseKnifeLabel, ControlKind::Static, "", 83, 82, 70, 12),
            Ctl(D::kCreaseLabel, ControlKind::Static, "", 158, 82, 70, 12),
            Ctl(D::kCutCreaseKnife, ControlKind::Edit, "", 83, 99, 70, 15, kEditStyle),
            Ctl(D::kCrease, ControlKind::Edit, "", 159, 99, 70, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 5, 119, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& ShiftCountTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CShiftCountDlg::kTemplateId, "Przesunięcie i ilość elementów", 157, 95);
        using D = CShiftCountDlg;
        d.controls = {
            Ctl(D::kStepXLabel, ControlKind::Static, "", 5, 5, 70, 15),
            Ctl(D::kStepYLabel, ControlKind::Static, "", 80, 5, 70, 15),
            Ctl(D::kStepX, ControlKind::Edit, "", 5, 20, 70, 15, kEditStyle),
            Ctl(D::kStepY, ControlKind::Edit, "", 80, 20, 70, 15, kEditStyle),
            Ctl(D::kCountXLabel, ControlKind::Static, "", 5, 40, 70, 15),
            Ctl(D::kCountYLabel, ControlKind::Static, "", 80, 40, 70, 15),
            Ctl(D::kCountX, ControlKind::Edit, "", 5, 55, 70, 15, kEditStyle),
            Ctl(D::kCountY, ControlKind::Edit, "", 80, 55, 70, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 75, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

// Where the 23 placeholder buttons sit: frame rows from the top of the text group.
struct ButtonSpot {
    int x, y, cx;
};

const res::DialogTemplate& ObjectParamsTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CObjectParamsDlg::kTemplateId, "Parametry obiektów", 711, 352);
        using D = CObjectParamsDlg;
        const auto& e = D::EditIds();
        auto label = [](int id, int x, int y, int cx = 148) {
            return Ctl(id, ControlKind::Static, "", x, y, cx, 13);
        };
        auto edit = [](int id, int x, int y, int cx, bool scrolls = true) {
            unsigned style = res::style::TabStop | res::style::AlignRight;
            if (scrolls) style |= res::style::AutoHScroll;
            return Ctl(id, ControlKind::Edit, "", x, y, cx, 13, style);
        };
        auto toggle = [](int id, int x, int y, bool first) {
            return Ctl(id, ControlKind::RadioButton, "", x, y, 72, 13,
                       kToggleStyle | (first ? res::style::Group : 0u));
        };
        d.controls = {
            Ctl(D::kLineGroup, ControlKind::GroupBox, "", 8, 4, 164, 108),
            label(1243, 16, 16),
            edit(e[D::kStartX], 16, 32, 72),
            edit(e[D::kStartY], 92, 32, 72),
            label(1244, 16, 48),
            edit(e[D::kEndX], 16, 64, 72),
            edit(e[D::kEndY], 92, 64, 72),
            label(1245, 16, 80),
            edit(e[D::kLineLength], 16, 96, 148),
            Ctl(D::kArcGroup, ControlKind::GroupBox, "", 176, 4, 164, 140),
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
            Ctl(D::kTextGroup, ControlKind::GroupBox, "", 344, 4, 360, 340),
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
            Ctl(e[D::kText], ControlKind::Edit, "", 352, 160, 344, 13,
                res::style::TabStop | res::style::AutoHScroll | res::style::Group),
            label(1648, 352, 192, 344),
            Ctl(-1, ControlKind::GroupBox, "", 352, 216, 344, 41),
            Ctl(-1, ControlKind::GroupBox, "", 352, 256, 344, 57),
            Ctl(-1, ControlKind::GroupBox, "", 352, 312, 344, 25),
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
        for (std::size_t k = 0; k < kSpotOrder.size(); ++k)
            d.controls.push_back(Ctl(kSpotOrder[k], ControlKind::Button, "", kSpots[k].x,
                                     kSpots[k].y, kSpots[k].cx, 14, res::style::TabStop));
        d.controls.push_back(Ctl(ui::kOk, ControlKind::Button, "OK", 184, 320, 72, 14, kOkStyle));
        d.controls.push_back(
            Ctl(ui::kCancel, ControlKind::Button, "", 260, 320, 72, 14, res::style::TabStop));
        return d;
    }();
    return t;
}

const res::DialogTemplate& PictureParamsTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CPictureParamsDlg::kTemplateId, "Parametry obrazków", 361, 201);
        using D = CPictureParamsDlg;
        auto rotation = [](int id, const char* text, int x, int y, bool first) {
            return Ctl(id, ControlKind::RadioButton, text, x, y, 72, 13,
                       kToggleStyle | (first ? res::style::Group : 0u));
        };
        d.controls = {
            Ctl(D::kCornerLabel, ControlKind::Static, "", 8, 4, 148, 13),
            Ctl(D::kX, ControlKind::Edit, "", 8, 20, 72, 13, kEditStyle | res::style::Group),
            Ctl(D::kY, ControlKind::Edit, "", 84, 20, 72, 13, kEditStyle),
            Ctl(D::kSizeLabel, ControlKind::Static, "", 8, 36, 148, 13),
            Ctl(D::kWidth, ControlKind::Edit, "", 8, 52, 72, 13, kEditStyle),
            Ctl(D::kHeight, ControlKind::Edit, "", 84, 52, 72, 13, kEditStyle),
            Ctl(D::kRotationLabel, ControlKind::Static, "", 8, 68, 148, 13),
            rotation(D::kRotation0, "0°", 84, 100, true),
            rotation(D::kRotation90, "90°", 46, 84, false),
            rotation(D::kRotation180, "180°", 8, 100, false),
            rotation(D::kRotation270, "270°", 46, 116, false),
            Ctl(D::kPathLabel, ControlKind::Static, "", 8, 132, 148, 13),
            Ctl(D::kPath, ControlKind::Edit, "", 8, 148, 344, 13,
                res::style::TabStop | res::style::AutoHScroll | res::style::Group),
            Ctl(ui::kOk, ControlKind::Button, "OK", 204, 180, 72, 13, kOkStyle),
            Ctl(ui::kCancel, ControlKind::Button, "", 280, 180, 72, 13, res::style::TabStop),
        };
        return d;
    }();
    return t;
}

}  // namespace

std::string EightDecimals(double value) {
    return platform::text::FormatDecimalComma(value, 8);
}

// ---------------------------------------------------------------- CPerforationDlg

CPerforationDlg::CPerforationDlg() : Dialog(PerforationTemplate()) {
    for (std::size_t k = 0; k < kFields.size(); ++k)
        On(kFields[k], ui::Notify::KillFocus, [this, k] { Leave(k); });
}

std::string CPerforationDlg::Text(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

void CPerforationDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < kFields.size(); ++k) dx.Text(kFields[k], m_texts[k]);
    dx.Text(kPerforationHeading, m_perforationHeading);
    dx.Text(kCutCreaseHeading, m_cutCreaseHeading);
    dx.Text(kPerforationKnifeLabel, m_knifeLabel);
    dx.Text(kCutCreaseKnifeLabel, m_knifeLabel);
    dx.Text(kGapLabel, m_gapLabel);
    dx.Text(kCreaseLabel, m_creaseLabel);
}

bool CPerforationDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

void CPerforationDlg::Leave(std::size_t k) {
    UpdateData(true);
    m_values[k] = Lenient(m_texts[k]);
    m_texts[k] = Text(m_values[k]);
    UpdateData(false);
}

void CPerforationDlg::OnOK() {
    // The field still being edited counts as if it had been left.
    for (std::size_t k = 0; k < kFields.size(); ++k)
        if (FocusId() == kFields[k]) Leave(k);
    Dialog::OnOK();
}

// ---------------------------------------------------------------- CShiftCountDlg

CShiftCountDlg::CShiftCountDlg() : Dialog(ShiftCountTemplate()) {
    On(kStepX, ui::Notify::KillFocus, [this] { Leave(kStepX); });
    On(kStepY, ui::Notify::KillFocus, [this] { Leave(kStepY); });
}

void CShiftCountDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kStepX, m_stepXText);
    dx.Text(kStepY, m_stepYText);
    dx.Text(kStepXLabel, m_stepXLabel);
    dx.Text(kStepYLabel, m_stepYLabel);
    dx.Int(kCountX, m_countX);
    dx.Int(kCountY, m_countY);
    dx.Text(kCountXLabel, m_countXLabel);
    dx.Text(kCountYLabel, m_countYLabel);
}

bool CShiftCountDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

void CShiftCountDlg::Leave(int id) {
    UpdateData(true);
    std::string& text = id == kStepX ? m_stepXText : m_stepYText;
    double& value = id == kStepX ? m_stepX : m_stepY;
    value = Strict(text);
    text = platform::text::Format("%.4f", value);
    UpdateData(false);
}

void CShiftCountDlg::OnOK() {
    if (FocusId() == kStepX || FocusId() == kStepY) Leave(FocusId());
    Dialog::OnOK();
}

// ---------------------------------------------------------------- CObjectParamsDlg

const std::array<int, CObjectParamsDlg::kFieldCount>& CObjectParamsDlg::EditIds() {
    static const std::array<int, kFieldCount> ids = {1214, 1216, 1221, 1223, 1215, 1217,
                                                     1218, 1225, 1220, 1222, 1224, 1226,
                                                     1227, 1642, 1228, 1649};
    return ids;
}

const std::array<CObjectParamsDlg::Placeholder, 23>& CObjectParamsDlg::Placeholders() {
    static const std::array<Placeholder, 23> p = {{
        {1396, "$CustName$"},     {1395, "$ProjName$"},      {1403, "$FileName$"},
        {1397, "$ProjDescript$"}, {1398, "$BoxType$"},       {1399, "$Length$"},
        {1400, "$Width$"},        {1401, "$Height$"},        {1404, "$Material$"},
        {1402, "$Machine$"},      {1412, "$LayerType$"},     {1417, "$RealSampleSurf$"},
        {1405, "$Samples$"},      {1406, "$KnivesArea$"},    {1407, "$Sheet$"},
        {1410, "$KnivesLength$"}, {1414, "$KnivesSurface$"}, {1411, "$SheetSurface$"},
        {1408, "$DiePrice$"},     {1409, "$SheetPrice$"},    {1413, "$User$"},
        {1415, "$Date$"},         {1416, "$Time$"},
    }};
    return p;
}

CObjectParamsDlg::Flag CObjectParamsDlg::FlagOf(Field f) {
    static constexpr Flag kFlags[kFieldCount] = {
        fStartX,  fStartY,  fStartAngle, fEndAngle, fEndX,  fEndY,       fLineLength, fArcLength,
        fCentreX, fCentreY, fRadius,     fTextX,    fTextY, fTextHeight, fTextAngle,  fText};
    return kFlags[f];
}

double& CObjectParamsDlg::Number(Field f) {
    if (f < 11) return m_numbers[static_cast<std::size_t>(f)];
    if (f == kTextX) return m_textX;
    if (f == kTextY) return m_textY;
    if (f == kTextHeight) return m_textHeight;
    return m_textAngle;
}

CObjectParamsDlg::CObjectParamsDlg() : Dialog(ObjectParamsTemplate()) {
    const auto& ids = EditIds();
    for (int f = 0; f < kFieldCount; ++f) {
        const Field field = static_cast<Field>(f);
        On(ids[static_cast<std::size_t>(f)], ui::Notify::Change,
           [this, field] { m_changed[FlagOf(field)] = 1; });
        if (field != kText)
            On(ids[static_cast<std::size_t>(f)], ui::Notify::KillFocus,
               [this, field] { Leave(field); });
    }
    for (int id : {kSystemFont, kLaserFont})
        On(id, ui::Notify::Click, [this] { m_changed[fFontType] = 1; });
    for (int id : {kAlignLeft, kAlignCentre, kAlignRight})
        On(id, ui::Notify::Click, [this] { m_changed[fAlignment] = 1; });
    for (const Placeholder& p : Placeholders()) {
        const char* key = p.key;
        On(p.id, ui::Notify::Click, [this, key] { InsertPlaceholder(key); });
    }
}

void CObjectParamsDlg::DoDataExchange(ui::DataExchange& dx) {
    const auto& ids = EditIds();
    for (int f = 0; f < kFieldCount; ++f)
        dx.Text(ids[static_cast<std::size_t>(f)], m_values[static_cast<std::size_t>(f)]);
    dx.Radio(kSystemFont, m_fontType);
    dx.Radio(kAlignLeft, m_alignment);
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
    // The placeholder captions come in the order of the key table.
    const auto& p = Placeholders();
    for (std::size_t k = 0; k < p.size(); ++k) SetItemText(p[k].id, m_buttonTexts[5 + k]);
    SetItemText(ui::kCancel, m_cancelText);
    UpdateData(false);
    return true;
}

void CObjectParamsDlg::OnShowWindow(bool show) {
    if (!show) return;
    const auto& ids = EditIds();
    auto enable = [this](int id, bool on) { EnableControl(id, on); };
    for (Field f : {kStartX, kStartY, kEndX, kEndY, kLineLength}) enable(ids[f], m_shownKind == 0);
    for (Field f : {kCentreX, kCentreY, kRadius, kStartAngle, kEndAngle, kArcLength})
        enable(ids[f], m_shownKind == 1);
    for (Field f : {kTextX, kTextY, kTextHeight, kTextAngle, kText})
        enable(ids[f], m_shownKind == 2);
    for (int id : {kSystemFont, kLaserFont, kAlignLeft, kAlignCentre, kAlignRight})
        enable(id, m_shownKind == 2);
    for (const Placeholder& p : Placeholders()) enable(p.id, m_shownKind == 2);
    m_changed.fill(0);
}

void CObjectParamsDlg::Leave(Field f) {
    if (!m_changed[FlagOf(f)]) return;
    UpdateData(true);
    auto clear = [this](std::initializer_list<Field> fields) {
        for (Field d : fields) {
            m_values[d].clear();
            m_changed[FlagOf(d)] = 0;
        }
    };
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
    v = Strict(m_values[f]);
    if (f == kLineLength) v = std::fabs(v);
    if (f == kStartAngle || f == kEndAngle) {
        if (v < 0) v += 360;
        if (v >= 360) v -= 360;
    }
    const bool twoDecimals = f == kTextHeight || f == kTextAngle;
    m_values[f] = platform::text::FormatDecimalComma(v, twoDecimals ? 2 : 8);
    UpdateData(false);
}

void CObjectParamsDlg::InsertPlaceholder(const char* key) {
    const ui::ControlState* c = Control(kTextEdit);
    if (!c) return;
    const std::string text = c->text;
    // The selection counts characters; cut the UTF-8 text at those characters.
    const std::size_t from =
        platform::text::ByteOffsetOfChar(text, static_cast<std::size_t>(c->selStart));
    const std::size_t to =
        platform::text::ByteOffsetOfChar(text, static_cast<std::size_t>(c->selEnd));
    const std::string inserted = text.substr(0, from) + key + text.substr(to);
    const int caret = c->selStart + static_cast<int>(std::strlen(key));
    SetItemText(kTextEdit, inserted);  // the edit's change raises the text flag
    m_changed[fText] = 1;
    SelectText(kTextEdit, caret, caret);
    UpdateData(true);
}

void CObjectParamsDlg::OnOK() {
    const auto& ids = EditIds();
    for (int f = 0; f < kText; ++f)
        if (FocusId() == ids[static_cast<std::size_t>(f)]) Leave(static_cast<Field>(f));
    Dialog::OnOK();
}

// ---------------------------------------------------------------- CPictureParamsDlg

CPictureParamsDlg::CPictureParamsDlg() : Dialog(PictureParamsTemplate()) {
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
        On(e.id, ui::Notify::KillFocus,
           [this, e] { Leave(e.id, this->*e.text, this->*e.value, e.flag); });
    }
    On(kPath, ui::Notify::Change, [this] { m_changed[fPath] = 1; });
    for (int id : {kRotation0, kRotation90, kRotation180, kRotation270})
        On(id, ui::Notify::Click, [this] { m_changed[fRotation] = 1; });
}

void CPictureParamsDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kX, m_xText);
    dx.Text(kY, m_yText);
    dx.Text(kWidth, m_widthText);
    dx.Text(kHeight, m_heightText);
    dx.Text(kCornerLabel, m_cornerLabel);
    dx.Text(kSizeLabel, m_sizeLabel);
    dx.Text(kRotationLabel, m_rotationLabel);
    dx.Radio(kRotation0, m_rotation);
    dx.Text(kPath, m_path);
    dx.Text(kPathLabel, m_pathLabel);
}

bool CPictureParamsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(ui::kCancel, m_cancelText);
    UpdateData(false);
    return true;
}

void CPictureParamsDlg::OnShowWindow(bool show) {
    if (show) m_changed.fill(0);
}

void CPictureParamsDlg::Leave(int, std::string& text, double& value, Flag flag) {
    if (!m_changed[flag]) return;
    UpdateData(true);
    value = Strict(text);
    text = EightDecimals(value);
    UpdateData(false);
}

void CPictureParamsDlg::OnOK() {
    if (FocusId() == kX) Leave(kX, m_xText, m_x, fX);
    if (FocusId() == kY) Leave(kY, m_yText, m_y, fY);
    if (FocusId() == kWidth) Leave(kWidth, m_widthText, m_width, fWidth);
    if (FocusId() == kHeight) Leave(kHeight, m_heightText, m_height, fHeight);
    Dialog::OnOK();
}

}  // namespace edit
