#pragma once
// The six small dialogs that add or edit one price-list entry. The costing dialog owns one of
// each, fills its texts and values before showing it and reads the values after OK; the
// dialogs never touch a file.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

namespace costing {

// What the family shares: caption, Cancel text, the currency combo with its suffixes and the
// decimal fields, which are parsed when they lose the focus and shown with their decimals.
class PriceEntryDlg : public platform::ui::Dialog {
  public:
    enum : int { kCurrency = 1466, kCancel = 2 };
    std::string m_strCaption;
    std::string m_strCancel = "Cancel";
    int m_nCurrency = -1;

    // A decimal field: its text, its value, its decimals and whether it is clamped to 32 bits.
    struct Decimal {
        int id;
        std::string* text;
        double* value;
        int decimals;
        bool clamped;
    };
    const std::vector<Decimal>& Decimals() const { return decimals_; }
    // Writes every decimal field's text from its value (what the owner does before showing).
    void WriteDecimalTexts();

  protected:
    explicit PriceEntryDlg(const platform::res::DialogTemplate& tmpl);
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void AddDecimal(int id, std::string& text, double& value, int decimals, bool clamped);
    // The value of a decimal field after parsing (the reserve cuts pieces to whole numbers).
    virtual double Adjust(int /*id*/, double value) const { return value; }
    virtual void ExchangeOwn(platform::ui::DataExchange& dx) = 0;
    virtual void InitOwn() {}
    void OnCurrencySelected();
    std::vector<std::pair<int, std::string*>> currencySuffixes_;

  private:
    void OnLeaveDecimal(const Decimal& d);
    std::vector<Decimal> decimals_;
};

// Paper and board (template 547).
class CPaperEntryDlg : public PriceEntryDlg {
  public:
    static constexpr int kTemplateId = 547;
    enum : int { kName = 1507, kMaterialType = 1504, kGrammage = 1506, kUnit = 1467 };
    static constexpr int kRange[5] = {1508, 1510, 1512, 1514, 1516};
    static constexpr int kPrice[5] = {1509, 1511, 1513, 1515, 1517};
    CPaperEntryDlg();
    std::array<std::string, 7> m_strMaterialTypes;
    std::array<std::string, 3> m_strPriceHeaders{"Price/m2:", "Price/kg:", "Price/T:"};
    std::string m_strName;
    std::string m_strNameLabel = "Name:";
    int m_nMaterialType = -1;
    int m_nInitMaterialType = 0;
    std::string m_strMaterialTypeLabel = "Material type:";
    std::string m_strGrammage;
    double m_dGrammage = 0.0;
    std::string m_strGrammageLabel = "Weight:";
    std::string m_strCurrencyLabel = "Currency:";
    std::array<std::string, 5> m_strCurrencySuffix;
    int m_nUnit = -1;
    std::string m_strUnitLabel = "Unit:";
    std::array<std::string, 5> m_strUnitSuffix;
    std::string m_strRangeLabel = "Range (up to):";
    std::string m_strPriceHeader;
    std::array<std::string, 5> m_strPrice;
    std::array<double, 5> m_dPrice{};
    std::array<std::string, 5> m_strRangeTo;
    std::array<double, 5> m_dRangeTo{};

  protected:
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
    void InitOwn() override;

  private:
    void OnUnitSelected();
};

// Print modes (template 549).
class CPrintEntryDlg : public PriceEntryDlg {
  public:
    static constexpr int kTemplateId = 549;
    enum : int { kName = 1519 };
    static constexpr int kBase[3] = {1511, 1514, 1518};   // B0, B1, B2
    static constexpr int kSheet[3] = {1515, 1513, 1517};  // B0, B1, B2
    CPrintEntryDlg();
    std::string m_strName;
    std::string m_strNameLabel = "Colour of print:";
    std::string m_strCurrencyLabel = "Currency";
    std::array<std::string, 6> m_strCurrencySuffix;
    std::string m_strSheetLabel = "Sheet:";
    std::string m_strBaseLabel = "Base price:";
    std::string m_strPriceLabel = "Price/sheet:";
    std::array<std::string, 3> m_strBasePrice;
    std::array<double, 3> m_dBasePrice{};
    std::array<std::string, 3> m_strSheetPrice;
    std::array<double, 3> m_dSheetPrice{};

  protected:
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
};

// Foil types (template 551).
class CFoilEntryDlg : public PriceEntryDlg {
  public:
    static constexpr int kTemplateId = 551;
    enum : int { kName = 1519, kPrice = 1520 };
    CFoilEntryDlg();
    std::string m_strName;
    std::string m_strNameLabel = "Foil type:";
    std::string m_strPriceLabel = "Price/m2:";
    std::string m_strPrice;
    double m_dPrice = 0.0;
    std::string m_strCurrencyLabel = "Currency:";
    std::string m_strCurrencySuffix;

  protected:
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
};

// Varnish types (template 553).
class CLacquerEntryDlg : public PriceEntryDlg {
  public:
    static constexpr int kTemplateId = 553;
    enum : int { kName = 1519, kBase = 1521, kUnitPrice = 1520, kMin = 1522, kUnit = 1467 };
    CLacquerEntryDlg();
    std::string m_strSheetUnit = "Sheet";
    std::string m_strPriceLabelM2 = "Price/m2:";
    std::string m_strPriceLabelSheet = "Price/sheet:";
    std::string m_strName;
    std::string m_strNameLabel = "Varnish type:";
    std::string m_strBaseLabel = "Base price:";
    double m_dBasePrice = 0.0;
    std::string m_strBasePrice;
    std::string m_strPriceLabel;
    double m_dUnitPrice = 0.0;
    std::string m_strUnitPrice;
    std::string m_strMinLabel = "Minimum price:";
    double m_dMinPrice = 0.0;
    std::string m_strMinPrice;
    std::string m_strCurrencyLabel = "Currency:";
    std::array<std::string, 3> m_strCurrencySuffix;
    int m_nUnit = -1;
    std::string m_strUnitLabel = "Unit:";

  protected:
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
    void InitOwn() override;

  private:
    void OnUnitSelected();
};

// Run reserves (template 580).
class CReserveEntryDlg : public PriceEntryDlg {
  public:
    static constexpr int kTemplateId = 580;
    enum : int { kType = 1468, kVolume = 1520, kUnit = 1467, kReserve = 1597 };
    CReserveEntryDlg();
    std::array<std::string, 5> m_strTypes;
    std::string m_strPieces = "pcs";
    std::string m_strTypeLabel = "Type of reserve:";
    std::string m_strVolumeLabel = "Volume (up to) pcs:";
    std::string m_strUnitLabel = "Unit:";
    std::string m_strReserveLabel = "Reserve:";
    std::string m_strReserveSuffix;
    int m_nType = 0;
    int m_nUnit = 0;
    double m_dReserve = 0.0;
    std::string m_strReserve;
    unsigned m_nVolumeTo = 0;

  protected:
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
    void InitOwn() override;
    double Adjust(int id, double value) const override;

  private:
    void OnUnitSelected();
};

// Collective boxes (template 796).
class CCollectBoxEntryDlg : public PriceEntryDlg {
  public:
    static constexpr int kTemplateId = 796;
    enum : int { kName = 1507, kThickness = 1652, kPrice = 1520 };
    static constexpr int kInner[3] = {1653, 1658, 1662};
    static constexpr int kOuter[3] = {1655, 1660, 1664};
    CCollectBoxEntryDlg();
    std::string m_strName;
    std::string m_strNameLabel = "Name:";
    std::string m_strThickness;
    double m_dThickness = 0.0;
    std::string m_strThicknessLabel = "Material thickness:";
    std::string m_strInnerLabel = "Internal dimensions:";
    std::string m_strOuterLabel = "External dimensions:";
    std::array<std::string, 3> m_strInnerSizeLabels{"Length:", "Width:", "Height:"};
    std::array<unsigned, 3> m_nInner{};  // length, width, height
    std::array<unsigned, 3> m_nRemembered{};
    std::array<std::string, 3> m_strOuterSizeLabels{"Length:", "Width:", "Height:"};
    std::array<unsigned, 3> m_nOuter{};
    std::string m_strCurrencyLabel = "Currency:";
    std::string m_strCurrencySuffix;
    std::string m_strPriceLabel = "Price/pcs.:";
    std::string m_strPrice;
    double m_dPrice = 0.0;

  protected:
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
};

}  // namespace costing
