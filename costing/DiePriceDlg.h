#pragma once
// The die and sheet price dialog: die prices and sheet costs of the bottom, the lid, both on
// one sheet and the layout of any samples, from a knife price and a material price.
#include <string>

#include "platform/ui/Dialog.h"

namespace costing {

class CDiePriceDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 200;
    enum : int { kKnifePrice = 1013, kMaterialPrice = 1014 };
    CDiePriceDlg();

    double m_dKnifePrice = 100.0;
    double m_dMaterialPrice = 0.0;
    unsigned m_nBottomSamples = 0, m_nLidSamples = 0, m_nPairs = 0;
    std::string m_strOfSheet = "of sheet";
    bool m_bReset = false;
    double m_dBottomLayoutLength = 0, m_dLidLayoutLength = 0, m_dBothLayoutLength = 0;
    double m_dBottomLength = 0, m_dLidLength = 0;
    double m_dBottomDiePrice = 0, m_dLidDiePrice = 0, m_dAnyDiePrice = 0;
    double m_dAnyLength = 0;
    double m_dBottomKnifeArea = 0, m_dBottomLayoutKnifeArea = 0, m_dBottomSheetArea = 0;
    double m_dLidKnifeArea = 0, m_dLidLayoutKnifeArea = 0, m_dLidSheetArea = 0;
    double m_dBothKnifeArea = 0, m_dBothSheetArea = 0;
    double m_dAnyKnifeArea = 0, m_dAnySheetArea = 0;
    int m_language = 0;

    // Every result text from the values (the dialog's showing and its two price fields).
    void Recalculate();
    std::string ResultText(int id) const;

  protected:
    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;

  private:
    void OnLeavePrice(int id);
    std::string knifeText_, materialText_;
    std::string results_[30];
};

}  // namespace costing
