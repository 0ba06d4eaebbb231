#pragma once
#include <string>

#include "platform/ui/Dialog.h"

namespace view {

// Layer > Properties: a read-only summary of the current layer.
class CLayerPropsDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 136;
    enum : int {
        kLayer = 1018,
        kBoxType = 1038,
        kMaterial = 1046,
        kUps = 1039,
        kSampleArea = 1047,
        kKnifeArea = 1040,
        kSheet = 1041,
        kGripperMargin = 1042,
        kBackMargin = 1043,
        kLeftMargin = 1044,
        kRightMargin = 1045,
    };

    CLayerPropsDlg();

    std::string m_caption;
    std::string m_layerText, m_boxTypeText, m_materialText, m_upsText, m_sampleAreaText;
    std::string m_knifeAreaText, m_sheetText, m_gripperMarginText, m_backMarginText;
    std::string m_leftMarginText, m_rightMarginText;
    // Labels of 1331, 1332, 1333, 1334, 1341, 1335, 1336, 1337, 1338, 1339, 1340.
    std::string m_labels[11];

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
};

}  // namespace view
