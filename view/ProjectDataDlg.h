#pragma once
#include <string>

#include "platform/ui/Dialog.h"

namespace view {

// Project > Project properties: the project texts, the board and the inner and transport sizes.
// Its opener fills the members and reads them back on OK.
class CProjectDataDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 496;
    enum : int {
        kCustomer = 1356,
        kProjectName = 1358,
        kFileName = 1361,
        kDescription = 1360,
        kBoxType = 1362,
        kFlute = 1679,
        kCorrugated = 1683,
        kThickness = 1680,
        kLength = 1646,
        kWidth = 1647,
        kHeight = 1648,
        kMachine = 1623,
        kUser = 1624,
        kBottomGroup = 1716,
        kBottomGlued = 1684,
        kBottomGluePoints = 1685,
        kBottomLength = 1649,
        kBottomWidth = 1652,
        kBottomHeight = 1653,
        kLidGroup = 1717,
        kLidGlued = 1686,
        kLidGluePoints = 1687,
        kLidLength = 1658,
        kLidWidth = 1659,
        kLidHeight = 1660,
        kStrength = 1718,
    };

    CProjectDataDlg();

    std::string m_caption, m_cancelText, m_bottomGroupText, m_lidGroupText;
    std::string m_customer, m_projectName, m_fileName, m_description, m_boxType;
    std::string m_flute = "E";
    int m_corrugated = 0;
    std::string m_thicknessText, m_lengthText, m_widthText, m_heightText;
    std::string m_machine, m_user;
    // Labels of 1355, 1357, 1363, 1359, 1332, 1681, then 1682, 1643, 1644, 1645, 1650, 1651.
    std::string m_labels[12];
    std::string m_corrugatedText;
    float m_thickness = 0.0f;
    double m_length = 0.0, m_width = 0.0, m_height = 0.0;
    std::string m_bottomGluedText;
    int m_bottomGlued = 0;
    unsigned m_bottomGluePoints = 0;
    std::string m_bottomGluePointsLabel;
    std::string m_bottomSizeTexts[3], m_bottomSizeLabels[3];
    double m_bottomLength = 0.0, m_bottomWidth = 0.0, m_bottomHeight = 0.0;
    std::string m_lidGluedText;
    int m_lidGlued = 0;
    unsigned m_lidGluePoints = 0;
    std::string m_lidGluePointsLabel;
    std::string m_lidSizeTexts[3], m_lidSizeLabels[3];
    double m_lidLength = 0.0, m_lidWidth = 0.0, m_lidHeight = 0.0;

    // The box's BCT line (Project > Box compression (BCT) has the whole), filled by the opener.
    std::string m_strengthText;

    // "%.2f" with a decimal comma.
    static std::string NumberText(double value);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

  private:
    void BoxTypeRule();
    void CorrugatedRule();
    void OnFluteSelected();
    void OnThicknessEdited();
    void OnSizeEdited(std::string& text, double& value);
    void OnGluedClicked(int& glued, unsigned& points, int editId);
    void OnGluePointsEdited(int& glued, unsigned points);
    // Exchanges into the members, runs the rule, exchanges back.
    void Handle(void (CProjectDataDlg::*rule)());
};

}  // namespace view
