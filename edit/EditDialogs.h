#pragma once
#include <array>
#include <string>

#include "tools/ValueDialogs.h"

namespace edit {

// The section lengths of the explode command: perforation knife and gap, cut-crease knife and
// crease. Leaving a field keeps only digits and separators, and shows the value with two
// decimals and a decimal comma. Only an OK button; Esc and the close box cancel.
class CPerforationDlg : public tools::CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 811;
    enum : int {
        kPerforationHeading = 1660,
        kCutCreaseHeading = 1661,
        kPerforationKnifeLabel = 1662,
        kGapLabel = 1663,
        kCutCreaseKnifeLabel = 1664,
        kCreaseLabel = 1665,
        kPerforationKnife = 1666,
        kGap = 1667,
        kCutCreaseKnife = 1096,
        kCrease = 1097,
    };
    static constexpr std::array<int, 4> kFields = {kPerforationKnife, kGap, kCutCreaseKnife,
                                                   kCrease};
    CPerforationDlg();

    std::array<double, 4> m_values{};  // perforation knife, gap, cut-crease knife, crease
    std::array<std::string, 4> m_texts;
    std::string m_perforationHeading, m_cutCreaseHeading;
    std::string m_knifeLabel, m_gapLabel, m_creaseLabel;

    // "%.2f" with a decimal comma.
    static std::string Text(double value);
};

// Steps and counts of the arrange command; its count along X is also the character code the
// font service saves. Counts must be whole numbers. Only an OK button.
class CShiftCountDlg : public tools::CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 480;
    enum : int {
        kStepXLabel = 1350,
        kStepYLabel = 1351,
        kStepX = 1352,
        kStepY = 1353,
        kCountXLabel = 1354,
        kCountYLabel = 1355,
        kCountX = 1356,
        kCountY = 1357
    };
    CShiftCountDlg();

    std::string m_stepXText, m_stepYText;
    double m_stepX = 0.0, m_stepY = 0.0;
    std::string m_stepXLabel, m_stepYLabel;
    int m_countX = 0, m_countY = 0;
    std::string m_countXLabel, m_countYLabel;

  protected:
    void DoDataExchange(platform::ui::DataExchange& dx) override;
};

// The values the selected lines, arcs or texts share, each with a flag that only the user's
// edits raise. Numbers are parsed by the signed rule when their field is left (and at OK for
// the field that has the focus); dependent fields clear each other.
class CObjectParamsDlg : public tools::CValueDialog {
  public:
    static constexpr int kTemplateId = 456;
    // The value strings in their order; the first eleven have a double of their own.
    enum Field : int {
        kStartX,
        kStartY,
        kStartAngle,
        kEndAngle,
        kEndX,
        kEndY,
        kLineLength,
        kArcLength,
        kCentreX,
        kCentreY,
        kRadius,
        kTextX,
        kTextY,
        kTextHeight,
        kTextAngle,
        kText,
        kFieldCount
    };
    // The changed flags in their order.
    enum Flag : int {
        fStartX,
        fStartY,
        fStartAngle,
        fEndAngle,
        fEndX,
        fEndY,
        fLineLength,
        fArcLength,
        fCentreX,
        fCentreY,
        fRadius,
        fFontType,
        fTextX,
        fTextY,
        fTextHeight,
        fTextAngle,
        fAlignment,
        fText,
        kFlagCount
    };
    // Control ids.
    enum : int {
        kLineGroup = 1246,
        kArcGroup = 1247,
        kTextGroup = 1637,
        kSystemFont = 1639,
        kLaserFont = 1640,
        kAlignLeft = 1644,
        kAlignCentre = 1645,
        kAlignRight = 1646,
        kTextEdit = 1649,
    };
    static const std::array<int, kFieldCount>& EditIds();
    static Flag FlagOf(Field field);

    CObjectParamsDlg();

    std::array<std::string, 28> m_buttonTexts;  // font, alignment and placeholder buttons
    std::string m_cancelText;
    std::string m_textGroupText, m_arcGroupText, m_lineGroupText;
    std::array<std::string, kFieldCount> m_values;
    std::array<double, 11> m_numbers{};
    int m_fontType = -1;
    double m_textX = 0.0, m_textY = 0.0, m_textHeight = 0.0, m_textAngle = 0.0;
    int m_alignment = -1;
    std::array<unsigned char, kFlagCount> m_changed{};
    int m_shownKind = 0;  // 0 lines, 1 arcs, 2 texts
    // Start point, end point, line length, arc centre, radius, angles, arc length, then font
    // type, font size, text angle, alignment, text to display, text position, special texts.
    std::array<std::string, 14> m_labels;
    std::string m_caption;

    // The double a numeric field is parsed into.
    double& Number(Field field);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnShowWindow(bool show) override;

  private:
    void Leave(Field field);
};

// Position, size, rotation and file of the selected pictures, with six changed flags that the
// user's edits raise and each showing clears.
class CPictureParamsDlg : public tools::CCaptionedDialog {
  public:
    static constexpr int kTemplateId = 1162;
    enum : int {
        kCornerLabel = 1743,
        kX = 1744,
        kY = 1745,
        kSizeLabel = 1749,
        kWidth = 1747,
        kHeight = 1748,
        kRotationLabel = 1750,
        kRotation0 = 1751,
        kRotation90 = 1752,
        kRotation180 = 1095,
        kRotation270 = 1096,
        kPathLabel = 1753,
        kPath = 1754,
    };
    enum Flag : int { fX, fY, fWidth, fHeight, fRotation, fPath, kFlagCount };
    CPictureParamsDlg();

    std::string m_cancelText;
    std::string m_xText, m_yText, m_widthText, m_heightText;
    std::string m_cornerLabel, m_sizeLabel, m_rotationLabel;
    int m_rotation = -1;
    std::string m_path;
    std::string m_pathLabel;
    double m_x = 0.0, m_y = 0.0, m_width = 0.0, m_height = 0.0;
    std::array<unsigned char, kFlagCount> m_changed{};

  protected:
    void OnShowWindow(bool show) override;
};

using tools::EightDecimals;

}  // namespace edit
