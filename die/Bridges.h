#pragma once
#include <memory>
#include <string>

#include "doc/Undo.h"
#include "platform/ui/Dialog.h"

namespace doc {
class CVeltranoDoc;
}

namespace die {

// What a bridge command does to each selected line and arc of the current layer.
enum class BridgeRule { InsertByDistance, InsertFixedCount, ChangeCount, ChangeWidth, Remove };

// The values a rule applies: the width, the count, the maximum distance between bridges and
// the maximum length without bridges (mm).
struct BridgeValues {
    double width = 5.0;
    double maxDistance = 50.0;
    double maxFreeLength = 15.0;
    unsigned count = 2;
};

// The bridges a rule gives a record of length `length` that has `width` and `count` now.
struct Bridges {
    double width = 0.0;
    int count = 0;
};
Bridges BridgesFor(BridgeRule rule, const BridgeValues& v, double length, double width, int count);

// Applies the rule to every selected line (construction lines left out) and every selected arc
// of the current layer, each visited record recorded with its old and new values. The step, or
// null when nothing was selected.
std::unique_ptr<doc::CUndoStep> ApplyBridges(doc::CVeltranoDoc& doc, BridgeRule rule,
                                             const BridgeValues& values);

// A number as the bridge dialog shows it: two decimals and a decimal comma.
std::string BridgeNumberText(double value);

// The bridge dialog: the mode buttons (maximum distance or fixed number) and the width,
// maximum distance, maximum length and count edits.
class CBridgeParamsDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 634;
    enum : int {
        kModeDistance = 1605,
        kModeCount = 1606,
        kWidthLabel = 1599,
        kWidth = 1600,
        kMaxDistanceLabel = 1602,
        kMaxDistance = 1601,
        kMaxLengthLabel = 1604,
        kMaxLength = 1603,
        kCountLabel = 1608,
        kCount = 1607,
    };
    CBridgeParamsDlg();

    bool m_bShowModeButtons = true;
    bool m_bEnableWidth = true, m_bEnableMaxDistance = true, m_bEnableMaxLength = true,
         m_bEnableCount = true;
    std::string m_strWidth, m_strMaxDistance, m_strMaxLength;
    double m_dWidth = 0.0, m_dMaxDistance = 0.0, m_dMaxLength = 0.0;
    unsigned m_nCount = 0;
    std::string m_strWidthLabel, m_strMaxDistanceLabel, m_strMaxLengthLabel, m_strCountLabel;
    std::string m_strCaption, m_strModeDistance, m_strModeCount, m_strCancel;
    int m_nMode = 0;  // 0 maximum distance, 1 fixed number; kept between showings

    // The captions and labels of a language.
    void SetTexts(int language);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnShowWindow(bool show) override;

  private:
    void OnModeChanged();
    void OnLeave(std::string& text, double& value);
};

}  // namespace die
