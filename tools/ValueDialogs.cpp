#include "tools/ValueDialogs.h"

#include <cmath>

#include "platform/text/Format.h"
#include "tools/Numbers.h"

namespace tools {

namespace res = platform::res;
namespace ui = platform::ui;
using res::ControlKind;

namespace {

constexpr unsigned kEditStyle =
    res::style::TabStop | res::style::AlignRight | res::style::AutoHScroll;
constexpr unsigned kOkStyle = res::style::TabStop | res::style::DefaultButton;
constexpr unsigned kRadioStyle = res::style::TabStop | res::style::Auto;
constexpr unsigned kCheckStyle = res::style::TabStop | res::style::Auto;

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

const res::DialogTemplate& SegmentTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CSegmentDlg::kTemplateId, "Podaj parametry odcinka", 159, 125);
        d.controls = {
            Ctl(CSegmentDlg::kLengthLabel, ControlKind::Static, "Długość odcinka:", 5, 5, 145, 15),
            Ctl(CSegmentDlg::kLength, ControlKind::Edit, "", 5, 20, 145, 15, kEditStyle),
            Ctl(CSegmentDlg::kAnchorLabel, ControlKind::Static, "Punkt zaczepienia linii:", 5, 40,
                145, 15),
            Ctl(-1, ControlKind::GroupBox, "", 5, 55, 145, 25),
            Ctl(CSegmentDlg::kAnchor0, ControlKind::RadioButton, "dół/lewo", 11, 65, 40, 10,
                kRadioStyle | res::style::PushLike | res::style::Group),
            Ctl(CSegmentDlg::kAnchor1, ControlKind::RadioButton, "środek", 58, 65, 40, 10,
                kRadioStyle | res::style::PushLike),
            Ctl(CSegmentDlg::kAnchor2, ControlKind::RadioButton, "góra/prawo", 105, 65, 40, 10,
                kRadioStyle | res::style::PushLike),
            Ctl(CSegmentDlg::kConstruction, ControlKind::CheckBox, "Linia konstrukcyjna", 5, 85,
                145, 15, kCheckStyle | res::style::Group),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 105, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& DiagonalTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CDiagonalLineDlg::kTemplateId, "Dialog", 159, 115);
        d.controls = {
            Ctl(CDiagonalLineDlg::kLengthLabel, ControlKind::Static, "Długość odcinka:", 5, 5, 145,
                15),
            Ctl(CDiagonalLineDlg::kLength, ControlKind::Edit, "", 5, 20, 145, 15, kEditStyle),
            Ctl(CDiagonalLineDlg::kAngleLabel, ControlKind::Static, "Kąt nachylenia linii:", 5, 40,
                145, 15),
            Ctl(CDiagonalLineDlg::kAngle, ControlKind::Edit, "", 5, 55, 145, 15, kEditStyle),
            Ctl(CDiagonalLineDlg::kConstruction, ControlKind::CheckBox, "Linia konstrukcyjna", 5,
                75, 145, 15, kCheckStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 95, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& DistanceTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CDistanceDlg::kTemplateId, "Podaj odległość", 158, 80);
        d.controls = {
            Ctl(CDistanceDlg::kLabel, ControlKind::Static, "Odległość od wskazanego obiektu:", 5, 5,
                145, 15),
            Ctl(CDistanceDlg::kDistance, ControlKind::Edit, "", 5, 20, 145, 15, kEditStyle),
            Ctl(CDistanceDlg::kConstruction, ControlKind::CheckBox, "Linia konstrukcyjna", 5, 40,
                145, 15, kCheckStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 60, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& PointCoordsTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CPointCoordsDlg::kTemplateId, "Podaj współrzędne punktu linii", 157, 74);
        d.controls = {
            Ctl(CPointCoordsDlg::kLabel, ControlKind::Static, "Współrzędne kolejnego punktu:", 5, 5,
                145, 15),
            Ctl(CPointCoordsDlg::kX, ControlKind::Edit, "", 5, 20, 70, 15, kEditStyle),
            Ctl(CPointCoordsDlg::kY, ControlKind::Edit, "", 81, 20, 70, 15, kEditStyle),
            Ctl(CPointCoordsDlg::kRelative, ControlKind::CheckBox,
                "Odniesienie do poprzedniego punktu", 5, 40, 145, 15, kCheckStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 15, 55, 60, 15, kOkStyle),
            Ctl(ui::kCancel, ControlKind::Button, "Anuluj", 81, 55, 60, 15, res::style::TabStop),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& RectangleTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CRectangleDlg::kTemplateId, "Podaj wymiary prostokąta", 157, 137);
        d.controls = {
            Ctl(CRectangleDlg::kWidthLabel, ControlKind::Static, "Szeokość prostokąta:", 5, 5, 145,
                15),
            Ctl(CRectangleDlg::kWidth, ControlKind::Edit, "", 5, 20, 145, 15, kEditStyle),
            Ctl(CRectangleDlg::kHeightLabel, ControlKind::Static, "Wysokość prostokąta:", 5, 40,
                145, 15),
            Ctl(CRectangleDlg::kHeight, ControlKind::Edit, "", 5, 55, 145, 15, kEditStyle),
            Ctl(CRectangleDlg::kAnchorLabel, ControlKind::Static,
                "Punkt zaczepienia prostokąta:", 5, 75, 145, 15),
            Ctl(-1, ControlKind::GroupBox, "", 5, 90, 40, 42),
            Ctl(CRectangleDlg::kTopLeft, ControlKind::RadioButton, "", 11, 100, 10, 8,
                kRadioStyle | res::style::Group),
            Ctl(CRectangleDlg::kTopRight, ControlKind::RadioButton, "", 29, 100, 10, 8,
                kRadioStyle),
            Ctl(CRectangleDlg::kBottomLeft, ControlKind::RadioButton, "", 11, 118, 10, 8,
                kRadioStyle),
            Ctl(CRectangleDlg::kBottomRight, ControlKind::RadioButton, "", 29, 118, 10, 8,
                kRadioStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 51, 116, 60, 15, kOkStyle | res::style::Group),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& ArcDirectionTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CArcDirectionDlg::kTemplateId, "Wybierz kierunek łuku", 157, 74);
        d.controls = {
            Ctl(CArcDirectionDlg::kLabel, ControlKind::Static, "Rysuj łuk:", 5, 5, 145, 15),
            Ctl(CArcDirectionDlg::kAnticlockwise, ControlKind::RadioButton,
                "Przeciwnie do ruchu wskazówek zegara", 5, 20, 145, 15,
                kRadioStyle | res::style::Group),
            Ctl(CArcDirectionDlg::kClockwise, ControlKind::RadioButton,
                "Zgodnie z ruchem wskazówek zegara", 5, 35, 145, 15, kRadioStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 55, 60, 15, kOkStyle | res::style::Group),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& RadiusTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CRadiusDlg::kTemplateId, "Podaj promień okręgu/łuku:", 158, 95);
        d.controls = {
            Ctl(CRadiusDlg::kRadiusLabel, ControlKind::Static, "Promień okręgu/łuku:", 5, 5, 145,
                15),
            Ctl(CRadiusDlg::kRadius, ControlKind::Edit, "", 5, 20, 145, 15, kEditStyle),
            Ctl(CRadiusDlg::kDiameterLabel, ControlKind::Static, "Średnica okręgu/łuku:", 5, 40,
                145, 15),
            Ctl(CRadiusDlg::kDiameter, ControlKind::Edit, "", 5, 55, 145, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 75, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& AreaTypeTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CAreaTypeDlg::kTemplateId, "Wybierz typ obszaru rysunku", 230, 35);
        constexpr unsigned kPush = res::style::TabStop | res::style::Multiline;
        d.controls = {
            Ctl(CAreaTypeDlg::kDrawingFrame, ControlKind::Button, "Ramka projektu", 5, 5, 70, 25,
                kPush),
            Ctl(CAreaTypeDlg::kPictureFrame, ControlKind::Button, "Ramka rysunku 3D", 80, 5, 70, 25,
                kPush),
            Ctl(CAreaTypeDlg::kFooter, ControlKind::Button, "Stopka (podpis lub logo)", 155, 5, 70,
                25, kPush),
            Ctl(ui::kOk, ControlKind::Button, "OK", 25, 28, 26, 6,
                res::style::DefaultButton | res::style::Hidden),
            Ctl(ui::kCancel, ControlKind::Button, "Cancel", 103, 28, 26, 6, res::style::Hidden),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& TextResultTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CTextResultDlg::kTemplateId, "", 181, 55);
        d.controls = {
            Ctl(CTextResultDlg::kText, ControlKind::Edit, "", 5, 5, 170, 25,
                res::style::Multiline | res::style::ReadOnly | res::style::AlignRight |
                    res::style::AutoHScroll | res::style::NoBorder),
            Ctl(ui::kOk, ControlKind::Button, "OK", 60, 35, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& TextInputTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CTextInputDlg::kTemplateId, "", 338, 45);
        d.controls = {
            Ctl(CTextInputDlg::kLabel, ControlKind::Static, "Dane:", 8, 8, 120, 13,
                res::style::AlignRight),
            Ctl(CTextInputDlg::kValue, ControlKind::Edit, "", 132, 8, 128, 13,
                res::style::TabStop | res::style::AutoHScroll),
            Ctl(ui::kOk, ControlKind::Button, "OK", 266, 8, 64, 13, kOkStyle),
            Ctl(ui::kCancel, ControlKind::Button, "Cancel", 266, 24, 64, 13, res::style::TabStop),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& ExtendTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CExtendDlg::kTemplateId, "Podaj długość przedłużenia", 158, 60);
        d.controls = {
            Ctl(CExtendDlg::kLabel, ControlKind::Static,
                "Długość (wartość dodatnia lub ujemna):", 5, 5, 148, 15),
            Ctl(CExtendDlg::kLength, ControlKind::Edit, "", 5, 20, 148, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 49, 40, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& ChamferTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CChamferDlg::kTemplateId, "Podaj wielkość fazy", 158, 95);
        d.controls = {
            Ctl(CChamferDlg::kLabel1, ControlKind::Static, "Skrócenie linii nr1", 5, 5, 145, 15),
            Ctl(CChamferDlg::kLength1, ControlKind::Edit, "", 5, 20, 145, 15, kEditStyle),
            Ctl(CChamferDlg::kLength2, ControlKind::Edit, "", 5, 55, 145, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 75, 60, 15, kOkStyle),
            Ctl(CChamferDlg::kLabel2, ControlKind::Static, "Skrócenie linii nr2", 5, 40, 145, 15),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& MoveVectorTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CMoveVectorDlg::kTemplateId, "Kopiuj/przesuń o wektor", 157, 80);
        d.controls = {
            Ctl(CMoveVectorDlg::kXLabel, ControlKind::Static, "Przesuń w osi X:", 5, 5, 70, 15),
            Ctl(CMoveVectorDlg::kYLabel, ControlKind::Static, "Przesuń w osi Y:", 80, 5, 70, 15),
            Ctl(CMoveVectorDlg::kX, ControlKind::Edit, "", 5, 20, 70, 15, kEditStyle),
            Ctl(CMoveVectorDlg::kY, ControlKind::Edit, "", 80, 20, 70, 15, kEditStyle),
            Ctl(CMoveVectorDlg::kMove, ControlKind::RadioButton, "Przenieś", 5, 40, 70, 15,
                kRadioStyle | res::style::Group),
            Ctl(CMoveVectorDlg::kCopy, ControlKind::RadioButton, "Kopiuj", 80, 40, 70, 15,
                kRadioStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 60, 60, 15, kOkStyle | res::style::Group),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& AngleTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CAngleDlg::kTemplateId, "Podaj kąt", 251, 210);
        d.controls = {
            Ctl(CAngleDlg::kLabel, ControlKind::Static, "Kąt obrotu", 90, 90, 60, 15),
            Ctl(CAngleDlg::kAngle, ControlKind::Edit, "", 90, 105, 70, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 186, 190, 60, 15, kOkStyle),
        };
        for (const CAngleDlg::Preset& p : CAngleDlg::Presets())
            d.controls.push_back(Ctl(p.id, ControlKind::Button, p.label, p.x, p.y, 30, 20,
                                     res::style::TabStop | res::style::Multiline));
        for (const CAngleDlg::DialPiece& piece : CAngleDlg::DialPieces()) {
            auto c = Ctl(piece.id, ControlKind::Picture, "", 0, 0, 1, 1);
            c.imageId = piece.imageId;
            d.controls.push_back(c);
        }
        return d;
    }();
    return t;
}

const res::DialogTemplate& MirrorTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CMirrorDlg::kTemplateId, "Podaj sposób odbijania", 158, 80);
        constexpr unsigned kPush = kRadioStyle | res::style::PushLike;
        d.controls = {
            Ctl(CMirrorDlg::kYAxis, ControlKind::RadioButton, "osi Y", 11, 30, 40, 14,
                kPush | res::style::Group),
            Ctl(CMirrorDlg::kXAxis, ControlKind::RadioButton, "osi X", 58, 30, 40, 14, kPush),
            Ctl(CMirrorDlg::kLine, ControlKind::RadioButton, "linii", 105, 30, 40, 14, kPush),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 60, 60, 15, kOkStyle | res::style::Group),
            Ctl(CMirrorDlg::kLabel, ControlKind::Static, "Odbij obiekty względem:", 5, 5, 145, 15),
            Ctl(-1, ControlKind::GroupBox, "", 5, 20, 145, 32),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& ScaleTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CScaleDlg::kTemplateId, "Podaj skalę", 157, 60);
        d.controls = {
            Ctl(CScaleDlg::kXLabel, ControlKind::Static, "Skala w osi X:", 5, 5, 70, 15),
            Ctl(CScaleDlg::kYLabel, ControlKind::Static, "Skala w osi Y:", 81, 5, 70, 15),
            Ctl(CScaleDlg::kX, ControlKind::Edit, "", 5, 20, 70, 15, kEditStyle),
            Ctl(CScaleDlg::kY, ControlKind::Edit, "", 81, 20, 70, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 40, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

const res::DialogTemplate& StretchTemplate() {
    static const res::DialogTemplate t = [] {
        auto d = Frame(CStretchDlg::kTemplateId, "Podaj rozciągnięcie", 157, 60);
        d.controls = {
            Ctl(CStretchDlg::kXLabel, ControlKind::Static, "Przeciągnij w osi X:", 5, 5, 70, 15),
            Ctl(CStretchDlg::kYLabel, ControlKind::Static, "Przeciągnij w osi Y:", 81, 5, 70, 15),
            Ctl(CStretchDlg::kX, ControlKind::Edit, "", 5, 20, 70, 15, kEditStyle),
            Ctl(CStretchDlg::kY, ControlKind::Edit, "", 81, 20, 70, 15, kEditStyle),
            Ctl(ui::kOk, ControlKind::Button, "OK", 48, 40, 60, 15, kOkStyle),
        };
        return d;
    }();
    return t;
}

double Parse(const std::string& text, bool lenient) {
    const std::optional<double> v = lenient ? ParseLenientNumber(text) : ParseStrictNumber(text);
    return v.value_or(0.0);
}

}  // namespace

double FoldAngle(double a) {
    if (!std::isfinite(a)) return 0.0;
    if (a < -360) a -= 360 * std::trunc(a / 360);
    if (a < 0) a += 360;
    if (a > 360) a -= 360 * std::trunc(a / 360);
    return a;
}

// ---------------------------------------------------------------- CValueDialog

void CValueDialog::KillFocusNumber(std::string& text, double& value, Rule rule,
                                   const std::function<double(double)>& normalise) {
    UpdateData(true);
    value = Parse(text, rule == Rule::Lenient);
    if (normalise) value = normalise(value);
    text = platform::text::Format("%.4f", value);
    UpdateData(false);
}

void CValueDialog::BindNumber(int id, std::string& text, double& value, Rule rule,
                              std::function<double(double)> normalise) {
    OnLeaving(id, [this, &text, &value, rule, normalise] {
        KillFocusNumber(text, value, rule, normalise);
    });
}

void CValueDialog::OnLeaving(int id, std::function<void()> handler) {
    On(id, ui::Notify::KillFocus, handler);
    leaving_.emplace_back(id, std::move(handler));
}

void CValueDialog::CommitFocusedField() {
    for (const auto& [id, handler] : leaving_)
        if (id == FocusId()) handler();
}

void CValueDialog::OnOK() {
    CommitFocusedField();
    Dialog::OnOK();
}

// ---------------------------------------------------------------- CSegmentDlg

CSegmentDlg::CSegmentDlg() : CValueDialog(SegmentTemplate()) {
    BindNumber(kLength, m_lengthText, m_length, Rule::Lenient);
}

void CSegmentDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kLength, m_lengthText);
    dx.Radio(kAnchor0, m_anchor);
    dx.Check(kConstruction, m_construction);
    dx.Text(kLengthLabel, m_lengthLabel);
    dx.Text(kAnchorLabel, m_anchorLabel);
}

bool CSegmentDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kAnchor0, m_anchorTexts[0]);
    SetItemText(kAnchor1, m_anchorTexts[1]);
    SetItemText(kAnchor2, m_anchorTexts[2]);
    SetItemText(kConstruction, m_constructionText);
    return true;
}

void CSegmentDlg::OnOK() {
    CommitFocusedField();
    if (!UpdateData(true)) return;
    if (m_length == 0) {
        ui::MessageBox(this, m_message, ui::Caption::Of(m_messageCaption));
        return;
    }
    EndDialog(ui::kOk);
}

// ---------------------------------------------------------------- CDiagonalLineDlg

CDiagonalLineDlg::CDiagonalLineDlg() : CValueDialog(DiagonalTemplate()) {
    BindNumber(kLength, m_lengthText, m_length, Rule::Strict);
    BindNumber(kAngle, m_angleText, m_angle, Rule::Strict, FoldAngle);
}

void CDiagonalLineDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kLength, m_lengthText);
    dx.Text(kAngle, m_angleText);
    dx.Check(kConstruction, m_construction);
    dx.Text(kLengthLabel, m_lengthLabel);
    dx.Text(kAngleLabel, m_angleLabel);
}

bool CDiagonalLineDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kConstruction, m_constructionText);
    return true;
}

void CDiagonalLineDlg::OnOK() {
    CommitFocusedField();
    if (!UpdateData(true)) return;
    if (m_length == 0) {
        ui::MessageBox(this, m_message, ui::Caption::Of(m_messageCaption));
        return;
    }
    EndDialog(ui::kOk);
}

// ---------------------------------------------------------------- CDistanceDlg

CDistanceDlg::CDistanceDlg() : CValueDialog(DistanceTemplate()) {
    BindNumber(kDistance, m_distanceText, m_distance, Rule::Strict);
}

void CDistanceDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Check(kConstruction, m_construction);
    dx.Text(kDistance, m_distanceText);
    dx.Text(kLabel, m_label);
}

bool CDistanceDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kConstruction, m_constructionText);
    return true;
}

// ---------------------------------------------------------------- CPointCoordsDlg

CPointCoordsDlg::CPointCoordsDlg() : CValueDialog(PointCoordsTemplate()) {
    BindNumber(kX, m_xText, m_x, Rule::Strict);
    BindNumber(kY, m_yText, m_y, Rule::Strict);
}

void CPointCoordsDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Check(kRelative, m_relative);
    dx.Text(kX, m_xText);
    dx.Text(kY, m_yText);
    dx.Text(kLabel, m_label);
}

bool CPointCoordsDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kRelative, m_relativeText);
    return true;
}

void CPointCoordsDlg::OnOK() {
    // Enter in X goes on to Y, so X, Enter, Y, Enter gives one point.
    if (FocusId() == kX) {
        GotoControl(kY);
        SelectText(kY, 0, 100);
        return;
    }
    CValueDialog::OnOK();
}

// ---------------------------------------------------------------- CRectangleDlg

CRectangleDlg::CRectangleDlg() : CValueDialog(RectangleTemplate()) {
    BindNumber(kWidth, m_widthText, m_width, Rule::Lenient);
    BindNumber(kHeight, m_heightText, m_height, Rule::Lenient);
}

void CRectangleDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kWidth, m_widthText);
    dx.Text(kHeight, m_heightText);
    dx.Radio(kTopLeft, m_anchor);
    dx.Text(kWidthLabel, m_widthLabel);
    dx.Text(kHeightLabel, m_heightLabel);
    dx.Text(kAnchorLabel, m_anchorLabel);
}

bool CRectangleDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

void CRectangleDlg::OnOK() {
    if (FocusId() == kWidth) {
        GotoControl(kHeight);
        SelectText(kHeight, 0, 100);
        return;
    }
    CommitFocusedField();
    if (!UpdateData(true)) return;
    if (m_width == 0 || m_height == 0) {
        ui::MessageBox(this, kRefusal, ui::Caption::Of(kRefusalCaption));
        return;
    }
    EndDialog(ui::kOk);
}

// ---------------------------------------------------------------- CArcDirectionDlg

CArcDirectionDlg::CArcDirectionDlg() : CValueDialog(ArcDirectionTemplate()) {}

void CArcDirectionDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(kAnticlockwise, m_direction);
    dx.Text(kLabel, m_label);
}

bool CArcDirectionDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kAnticlockwise, m_anticlockwiseText);
    SetItemText(kClockwise, m_clockwiseText);
    return true;
}

// ---------------------------------------------------------------- CRadiusDlg

CRadiusDlg::CRadiusDlg() : CValueDialog(RadiusTemplate()) {
    OnLeaving(kRadius, [this] {
        UpdateData(true);
        m_radius = Parse(m_radiusText, true);
        m_diameter = 2 * m_radius;
        m_radiusText = platform::text::Format("%.4f", m_radius);
        m_diameterText = platform::text::Format("%.4f", m_diameter);
        UpdateData(false);
    });
    OnLeaving(kDiameter, [this] {
        UpdateData(true);
        m_diameter = Parse(m_diameterText, true);
        m_radius = m_diameter / 2;
        m_radiusText = platform::text::Format("%.4f", m_radius);
        m_diameterText = platform::text::Format("%.4f", m_diameter);
        UpdateData(false);
    });
}

void CRadiusDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kRadius, m_radiusText);
    dx.Text(kDiameter, m_diameterText);
    dx.Text(kRadiusLabel, m_radiusLabel);
    dx.Text(kDiameterLabel, m_diameterLabel);
}

bool CRadiusDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

// ---------------------------------------------------------------- CAreaTypeDlg

CAreaTypeDlg::CAreaTypeDlg() : CValueDialog(AreaTypeTemplate()) {
    const std::pair<int, int> kinds[] = {{kDrawingFrame, 0}, {kPictureFrame, 10}, {kFooter, 20}};
    for (const auto& row : kinds) {
        const int kind = row.second;  // a plain copy: clang 14 cannot capture a binding
        On(row.first, ui::Notify::Click, [this, kind] {
            m_kind = kind;
            Dialog::OnOK();
        });
    }
}

bool CAreaTypeDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kDrawingFrame, m_buttonTexts[0]);
    SetItemText(kPictureFrame, m_buttonTexts[1]);
    SetItemText(kFooter, m_buttonTexts[2]);
    return true;
}

// ---------------------------------------------------------------- result and input

CTextResultDlg::CTextResultDlg() : CValueDialog(TextResultTemplate()) {}

void CTextResultDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kText, m_text);
}

CTextInputDlg::CTextInputDlg() : CValueDialog(TextInputTemplate()) {}

void CTextInputDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kValue, m_value);
    dx.Text(kLabel, m_label);
}

// ---------------------------------------------------------------- CExtendDlg, CChamferDlg

CExtendDlg::CExtendDlg() : CValueDialog(ExtendTemplate()) {
    BindNumber(kLength, m_lengthText, m_length, Rule::Strict);
}

void CExtendDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kLength, m_lengthText);
    dx.Text(kLabel, m_label);
}

bool CExtendDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

CChamferDlg::CChamferDlg() : CValueDialog(ChamferTemplate()) {
    BindNumber(kLength1, m_length1Text, m_length1, Rule::Strict);
    BindNumber(kLength2, m_length2Text, m_length2, Rule::Strict);
}

void CChamferDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kLength1, m_length1Text);
    dx.Text(kLength2, m_length2Text);
    dx.Text(kLabel1, m_label1);
    dx.Text(kLabel2, m_label2);
}

bool CChamferDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

// ---------------------------------------------------------------- CMoveVectorDlg

CMoveVectorDlg::CMoveVectorDlg() : CValueDialog(MoveVectorTemplate()) {
    BindNumber(kX, m_xText, m_x, Rule::Strict);
    BindNumber(kY, m_yText, m_y, Rule::Strict);
}

void CMoveVectorDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kMove, m_moveText);
    dx.Text(kCopy, m_copyText);
    dx.Text(kX, m_xText);
    dx.Text(kY, m_yText);
    dx.Text(kXLabel, m_xLabel);
    dx.Text(kYLabel, m_yLabel);
    dx.Radio(kMove, m_choice);
}

bool CMoveVectorDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

// ---------------------------------------------------------------- CAngleDlg

const std::array<CAngleDlg::Preset, 8>& CAngleDlg::Presets() {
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

CAngleDlg::CAngleDlg() : CValueDialog(AngleTemplate()) {
    BindNumber(kAngle, m_angleText, m_angle, Rule::Strict, FoldAngle);
    for (const Preset& p : Presets()) {
        const double angle = p.angle;
        On(p.id, ui::Notify::Click, [this, angle] {
            UpdateData(true);
            m_angle = angle;
            m_angleText = platform::text::Format("%.4f", angle);
            UpdateData(false);
        });
    }
}

void CAngleDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kAngle, m_angleText);
    dx.Text(kLabel, m_label);
}

bool CAngleDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

void CAngleDlg::OnPaint(platform::gfx::Canvas& canvas) {
    // The six pieces join into the dial around the angle field only at these pixels.
    for (const DialPiece& p : DialPieces())
        MoveControl(p.id, {p.left, p.top, p.left + p.width, p.top + p.height});
    Dialog::OnPaint(canvas);
}

// ---------------------------------------------------------------- CMirrorDlg

CMirrorDlg::CMirrorDlg() : CValueDialog(MirrorTemplate()) {}

void CMirrorDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(kYAxis, m_nMode);
    dx.Text(kLabel, m_label);
}

bool CMirrorDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    SetItemText(kYAxis, m_modeTexts[0]);
    SetItemText(kXAxis, m_modeTexts[1]);
    SetItemText(kLine, m_modeTexts[2]);
    return true;
}

// ---------------------------------------------------------------- CScaleDlg

CScaleDlg::CScaleDlg() : CValueDialog(ScaleTemplate()) {
    BindNumber(kX, m_xText, m_x, Rule::Strict);
    BindNumber(kY, m_yText, m_y, Rule::Strict);
}

void CScaleDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kX, m_xText);
    dx.Text(kY, m_yText);
    dx.Text(kXLabel, m_xLabel);
    dx.Text(kYLabel, m_yLabel);
}

bool CScaleDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

void CScaleDlg::OnShowWindow(bool show) {
    Dialog::OnShowWindow(show);
    ShowControl(kY, m_bShowY != 0);
}

// ---------------------------------------------------------------- CStretchDlg

CStretchDlg::CStretchDlg() : CValueDialog(StretchTemplate()) {
    BindNumber(kX, m_xText, m_x, Rule::Strict);
    BindNumber(kY, m_yText, m_y, Rule::Strict);
}

void CStretchDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Text(kX, m_xText);
    dx.Text(kY, m_yText);
    dx.Text(kXLabel, m_xLabel);
    dx.Text(kYLabel, m_yLabel);
}

bool CStretchDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetCaption(m_caption);
    return true;
}

}  // namespace tools
