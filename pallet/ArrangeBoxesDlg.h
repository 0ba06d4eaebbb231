#pragma once
#include <array>
#include <string>

#include "pallet/PackModel.h"
#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"

namespace corvesta {

// Control ids of the collective-pack dialog (template 133).
namespace packdlg {
inline constexpr int kTemplateId = 133;
inline constexpr int kOk = 1, kCancel = 2;
inline constexpr int kBoxLength = 1000, kBoxWidth = 1001, kBoxHeight = 1002, kLayerCount = 1003;
inline constexpr int kOuterLength = 1004, kOuterWidth = 1005, kOuterHeight = 1006;
inline constexpr int kBoxesInPack = 1007;
inline constexpr int kInnerLength = 1008, kInnerWidth = 1009, kInnerHeight = 1010;
inline constexpr int kGapLength = 1011, kGapWidth = 1012, kGapHeight = 1013;
inline constexpr int kCountLength = 1014, kCountWidth = 1015, kBoxesPerPalletLayer = 1016;
inline constexpr int kBoxGroup = 1019, kPackGroup = 1020;
inline constexpr int kOneDirection = 1026, kAllowLengthBelowWidth = 1027;
inline constexpr int kBoxLengthLabel = 1031, kBoxWidthLabel = 1032, kBoxHeightLabel = 1033,
                     kLayersLabel = 1034, kPackSizeLabel = 1035;
inline constexpr int kOuterLengthLabel = 1036, kOuterWidthLabel = 1037, kOuterHeightLabel = 1038,
                     kBoxesInPackLabel = 1039, kTypeLabel = 1040, kMaterialLabel = 1041;
inline constexpr int kInnerLengthLabel = 1042, kInnerWidthLabel = 1043, kInnerHeightLabel = 1044;
inline constexpr int kSize = 1045, kType = 1046, kFlute = 1047;
inline constexpr int kGapLengthLabel = 1048, kGapWidthLabel = 1049, kGapHeightLabel = 1050;
inline constexpr int kChoosePack = 1051, kGiveCount = 1052;
inline constexpr int kBoxesPerLayerLabel = 1053, kFormula = 1054, kBoxesPerPalletLayerLabel = 1055;
inline constexpr int kSwapLW = 1056, kSwapWH = 1057, kSwapLH = 1058;
// The pictures of the swap buttons: a double-headed arrow over two rows and over three.
inline constexpr int kSwapArrowShort = 135, kSwapArrowLong = 136;
}  // namespace packdlg

const platform::res::DialogTemplate& ArrangeBoxesTemplate();

// Fills one face of a picture at its pixel corners with the face's own frame and fill, as both
// the pack dialog and the main dialog paint their pictures.
void PaintFace(platform::gfx::Canvas& picture, const CPolygon& face,
               const platform::IPoint (&corners)[4]);

// The collective-pack dialog: the pack's working state and computations (ArrangeBoxesState)
// exchanged with the controls of template 133. The main dialog owns one for the whole run,
// fills its texts once, hands its pack state in before every run and takes it back after OK.
class CArrangeBoxesDlg : public platform::ui::Dialog, public ArrangeBoxesState {
  public:
    CArrangeBoxesDlg();

    // The texts of the user's language, set by the owner (empty ones show empty).
    std::string m_textPackGroup, m_textType, m_textMaterial, m_textBoxGroup;
    std::string m_textBoxL, m_textBoxW, m_textBoxH, m_textBoxesPerLayer, m_textLayers;
    std::string m_textOneDirection, m_textAllowLengthBelowWidth;
    std::string m_textGapL, m_textGapW, m_textGapH;
    std::string m_textChoosePack, m_textGiveCount, m_textPackSize;
    std::string m_textPackInnerL, m_textPackInnerW, m_textPackInnerH;
    std::string m_textPackOuterL, m_textPackOuterW, m_textPackOuterH;
    std::string m_textBoxesInPack, m_textBoxesPerPalletLayer;
    std::array<std::string, kPackSizeEntries> m_textSize;
    std::string m_textCaption, m_textErrorCaption, m_textErrorZero;
    std::array<std::string, 6> m_textFlute;

    // Sets every text of the language (0 English, 1 Polish); another value sets none.
    void SetLanguageTexts(int language);

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnPaint(platform::gfx::Canvas& canvas) override;

    void ReadControls() override { UpdateData(true); }
    void WriteControls() override { UpdateData(false); }
    void PaintPack() override { Invalidate(true); }
    int TypeEntryCount() const override;
    int FluteEntryCount() const override;
    int SizeEntryCount() const override;
    std::string TypeEntryText(int i) const override;
    std::string FluteEntryText(int i) const override;
    std::string SizeEntryText(int i) const override;

  private:
    double ParseNumberField(std::string& text);
    bool InputsComplete() const;
    void OnSelchangeType();
    void OnSelchangeFlute();
    void OnSelchangeSize();
    void OnKillfocusBox(double& value, std::string& text, bool height);
    void OnKillfocusLayerCount();
    void OnKillfocusGap(double& value, std::string& text, std::uint32_t limit);
    void OnClickedOneDirection();
    void OnClickedChoosePack();
    void OnClickedGiveCount();
    void SetModeControls();
    void OnClickedSwap(double& a, std::string& aText, double& b, std::string& bText);

    std::string cancelCaption_;
};

}  // namespace corvesta
