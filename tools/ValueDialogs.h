#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Dialog.h"

namespace tools {

// Builds a dialog template control by control, in the order of the tab stops.
class TemplateBuilder {
  public:
    // A right-aligned number field, and the default OK button.
    static constexpr unsigned kEditStyle = platform::res::style::TabStop |
                                           platform::res::style::AlignRight |
                                           platform::res::style::AutoHScroll;
    static constexpr unsigned kOkStyle =
        platform::res::style::TabStop | platform::res::style::DefaultButton;

    TemplateBuilder(int id, std::string caption, int cx, int cy);

    TemplateBuilder& Add(platform::res::ControlTemplate control);
    TemplateBuilder& Add(int id, platform::res::ControlKind kind, std::string text, int x, int y,
                         int cx, int cy, unsigned style = 0);
    // A label and, 15 units below it, the number field it names; both cx wide and 15 high.
    TemplateBuilder& Field(int labelId, std::string label, int editId, int x, int y, int cx);
    // Two labels side by side at x = 5 and secondX, then the two fields they name 15 units
    // below them; all 70 x 15.
    struct Named {
        int labelId;
        const char* label;
        int editId;
    };
    TemplateBuilder& FieldPair(const Named& first, const Named& second, int secondX, int y = 5);
    // The OK button, 60 x 15, with the default button's style and `style`.
    TemplateBuilder& Ok(int x, int y, unsigned style = 0);

    operator platform::res::DialogTemplate() const { return template_; }

  private:
    platform::res::DialogTemplate template_;
};

// The small value dialogs of the drawing tools. Each is a long-lived member of the tools of
// one view: shown again and again, keeping its members between showings. The opener writes
// numbers in with a decimal comma (DecimalCommaText); leaving a field parses it by the field's
// rule and shows it again (with the comma every number of a dialog shows). The value the opener
// reads after OK is the one parsed when the focus last left the field.
class CValueDialog : public platform::ui::Dialog {
  public:
    using Dialog::Dialog;

  protected:
    // OK parses the field that still has the focus first, so a value typed and confirmed with
    // Enter counts without leaving the field.
    void OnOK() override;
    void CommitFocusedField();
    // A field whose leaving runs the handler; CommitFocusedField runs it too.
    void OnLeaving(int id, std::function<void()> handler);

    // The members DoDataExchange exchanges, in the order they are bound. A dialog that
    // exchanges more calls CValueDialog::DoDataExchange for these.
    void BindText(int id, std::string& text);
    void BindCheck(int id, int& state);
    void BindRadio(int firstId, int& index);
    using Rule = platform::ui::NumberRule;
    // A number field, its text bound as by BindText. Leaving it: all controls into the
    // members, the text parsed into the value, normalised, written back by `show` ("%.4f"
    // unless given), the members back into the controls.
    void BindNumber(int id, std::string& text, double& value, Rule rule,
                    std::function<double(double)> normalise = {},
                    std::function<std::string(double)> show = {});
    void DoDataExchange(platform::ui::DataExchange& dx) override;

    // Enter in the field `from` moves on to `to` with its text selected; true when it did.
    bool EnterMovesOn(int from, int to);
    // OK that commits the focused field and exchanges, then refuses with the message (the
    // dialog stays open) while `refused` holds, and ends the dialog otherwise.
    void OkUnless(const std::function<bool()>& refused, const std::string& message,
                  const std::string& caption);

  private:
    std::vector<std::pair<int, std::function<void()>>> leaving_;
    std::vector<std::function<void(platform::ui::DataExchange&)>> exchanged_;
};

// A value dialog whose caption and button texts come from the opener in the view's language;
// each showing sets them.
class CCaptionedDialog : public CValueDialog {
  public:
    using CValueDialog::CValueDialog;

    std::string m_caption;

  protected:
    // A control whose text is set from `text` at every showing.
    void ShowText(int id, const std::string& text);
    bool OnInitDialog() override;

  private:
    std::vector<std::pair<int, const std::string*>> shown_;
};

// A dialog that asks for an x and a y value, each with its label.
class CXYValueDialog : public CCaptionedDialog {
  public:
    using CCaptionedDialog::CCaptionedDialog;

    std::string m_xText;
    std::string m_yText;
    double m_x = 0.0;
    double m_y = 0.0;
    std::string m_xLabel;
    std::string m_yLabel;

  protected:
    // Binds the two numbers (strict) and then their labels.
    void BindXY(int x, int y, int xLabel, int yLabel);
};

// An angle folded into [0, 360]: -30 gives 330, 400 gives 40, -360 and 720 give 0, 360 stays.
double FoldAngle(double angle);

// "%.8f" with a decimal comma, as the parameter dialogs show numbers.
std::string EightDecimals(double value);

// The placeholder buttons of the text and object-parameter dialogs, in the order of their
// captions, and the token each inserts.
struct PlaceholderButton {
    int id;
    const char* token;
};
const std::array<PlaceholderButton, 23>& PlaceholderButtons();
// The token in place of the edit's selection, the caret after it; then the controls into the
// members.
void InsertPlaceholder(platform::ui::Dialog& dialog, int editId, const char* token);

// Length and anchor of a fixed segment.
class CSegmentDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 420;
    enum : int {
        kLength = 1094,
        kAnchor0 = 1097,
        kAnchor1 = 1201,
        kAnchor2 = 1096,
        kConstruction = 1606,
        kAnchorLabel = 1241,
        kLengthLabel = 65535
    };
    CSegmentDlg();

    std::string m_messageCaption;
    std::string m_lengthText;
    double m_length = 0.0;
    int m_anchor = -1;
    std::array<std::string, 3> m_anchorTexts;
    std::string m_constructionText;
    std::string m_lengthLabel;
    std::string m_anchorLabel;
    std::string m_message;
    int m_construction = 0;

  protected:
    void OnOK() override;
};

// Length and tilt of a diagonal segment.
class CDiagonalLineDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 651;
    enum : int {
        kLength = 1094,
        kAngle = 1095,
        kConstruction = 1606,
        kAngleLabel = 1636,
        kLengthLabel = 65535
    };
    CDiagonalLineDlg();

    std::string m_messageCaption;
    std::string m_lengthText;
    std::string m_angleText;
    double m_length = 0.0;
    double m_angle = 0.0;
    std::string m_constructionText;
    std::string m_lengthLabel;
    std::string m_angleLabel;
    std::string m_message;
    int m_construction = 0;

  protected:
    void OnOK() override;
};

// Distance of a parallel object.
class CDistanceDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 421;
    enum : int { kLabel = 1240, kDistance = 1094, kConstruction = 1606 };
    CDistanceDlg();

    double m_distance = 0.0;
    int m_construction = 0;
    std::string m_distanceText;
    std::string m_label;
    std::string m_constructionText;
};

// The next point of a polyline by coordinates; Enter in X moves on to Y.
class CPointCoordsDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 260;
    enum : int { kLabel = 1252, kX = 1094, kY = 1095, kRelative = 1100 };
    CPointCoordsDlg();

    int m_relative = 0;
    std::string m_relativeText;
    std::string m_xText;
    std::string m_yText;
    double m_x = 0.0;
    double m_y = 0.0;
    std::string m_label;

  protected:
    void OnOK() override;
};

// Width, height and anchor corner of a rectangle by dimensions.
class CRectangleDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 258;
    enum : int {
        kWidthLabel = 1264,
        kWidth = 1094,
        kHeightLabel = 1265,
        kHeight = 1095,
        kAnchorLabel = 1266,
        kTopLeft = 1099,
        kTopRight = 1096,
        kBottomLeft = 1097,
        kBottomRight = 1098
    };
    // Shown in Polish whatever the language: the only text of this dialog that was never
    // translated.
    static constexpr const char* kRefusal =
        "Szerokość i wysokość prostokąta muszą być większe od 0!";
    static constexpr const char* kRefusalCaption = "Niewłaściwe dane!";
    CRectangleDlg();

    std::string m_widthText;
    std::string m_heightText;
    double m_width = 0.0;
    double m_height = 0.0;
    int m_anchor = -1;
    std::string m_widthLabel;
    std::string m_heightLabel;
    std::string m_anchorLabel;

  protected:
    void OnOK() override;
};

// Direction of the arc with direction.
class CArcDirectionDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 248;
    enum : int { kLabel = 1242, kAnticlockwise = 1093, kClockwise = 1094 };
    CArcDirectionDlg();

    std::string m_anticlockwiseText;
    std::string m_clockwiseText;
    int m_direction = 0;
    std::string m_label;
};

// Radius of a circle or arc, shown together with its diameter.
class CRadiusDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 249;
    enum : int { kRadiusLabel = 1239, kRadius = 1094, kDiameterLabel = 1240, kDiameter = 1095 };
    CRadiusDlg();

    std::string m_radiusText;
    std::string m_diameterText;
    double m_radius = 0.0;
    double m_diameter = 0.0;
    std::string m_radiusLabel;
    std::string m_diameterLabel;
};

// Kind of a project-card area: three buttons that close the dialog.
class CAreaTypeDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 821;
    enum : int { kDrawingFrame = 1395, kPictureFrame = 1668, kFooter = 1669 };
    CAreaTypeDlg();

    int m_kind = 0;
    std::array<std::string, 3> m_buttonTexts;
};

// A measured result, read-only.
class CTextResultDlg : public CValueDialog {
  public:
    static constexpr int kTemplateId = 461;
    enum : int { kText = 1094 };
    CTextResultDlg();

    std::string m_text;
};

// A one-line text with a label.
class CTextInputDlg : public CValueDialog {
  public:
    static constexpr int kTemplateId = 1091;
    enum : int { kLabel = 1717, kValue = 1718 };
    CTextInputDlg();

    std::string m_value;
    std::string m_label;
};

// Signed length of the extend tool.
class CExtendDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 409;
    enum : int { kLabel = 1245, kLength = 1094 };
    CExtendDlg();

    std::string m_lengthText;
    double m_length = 0.0;
    std::string m_label;
};

// The two lengths of a chamfer.
class CChamferDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 418;
    enum : int { kLabel1 = 1271, kLength1 = 1094, kLength2 = 1095, kLabel2 = 1272 };
    CChamferDlg();

    std::string m_length1Text;
    double m_length1 = 0.0;
    std::string m_length2Text;
    double m_length2 = 0.0;
    std::string m_label1;
    std::string m_label2;
};

// The vector of Copy/move by a vector, and whether to move or copy.
class CMoveVectorDlg : public CXYValueDialog {
  public:
    static constexpr int kTemplateId = 479;
    enum : int { kXLabel = 1350, kYLabel = 1351, kX = 1352, kY = 1353, kMove = 1354, kCopy = 1355 };
    CMoveVectorDlg();

    std::string m_moveText;
    std::string m_copyText;
    int m_choice = 0;
};

// The angle of the rotate tools, with eight preset buttons around a dial.
class CAngleDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 441;
    enum : int { kLabel = 1238, kAngle = 1094 };
    struct Preset {
        int id;
        const char* label;
        int x, y;
        double angle;
    };
    static const std::array<Preset, 8>& Presets();
    // The dial pieces: static id, bitmap id, and where OnPaint puts it (pixels).
    struct DialPiece {
        int id, imageId, left, top, width, height;
    };
    static const std::array<DialPiece, 6>& DialPieces();
    CAngleDlg();

    std::string m_angleText;
    double m_angle = 0.0;
    std::string m_label;

  protected:
    void OnPaint(platform::gfx::Canvas& canvas) override;
};

// The axis kind of the mirror tool.
class CMirrorDlg : public CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 453;
    enum : int { kYAxis = 1205, kXAxis = 1206, kLine = 1207, kLabel = 65535 };
    CMirrorDlg();

    std::array<std::string, 3> m_modeTexts;
    int m_nMode = -1;
    std::string m_label;
};

// One or two factors (the scale tools; also the resolution of a picture).
class CScaleDlg : public CXYValueDialog {
  public:
    static constexpr int kTemplateId = 454;
    enum : int { kXLabel = 1209, kYLabel = 1210, kX = 1208, kY = 1211 };
    CScaleDlg();

    unsigned char m_bShowY = 0;

  protected:
    void OnShowWindow(bool show) override;
};

// The vector of the stretch-area tool.
class CStretchDlg : public CXYValueDialog {
  public:
    static constexpr int kTemplateId = 455;
    enum : int { kX = 1212, kY = 1213, kXLabel = 1269, kYLabel = 1270 };
    CStretchDlg();
};

}  // namespace tools
