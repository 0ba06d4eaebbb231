#pragma once
#include <string>
#include <vector>

#include "die/Dieboard.h"
#include "die/Presets.h"
#include "platform/ui/Dialog.h"

namespace die {

// Image ids of the fit pictures: the base plus the bitmap number (644 to 649, 835 to 838).
inline constexpr int kDiePictureImageBase = 130000;
inline int DiePictureImageId(int bitmap) {
    return bitmap > 0 ? kDiePictureImageBase + bitmap : 0;
}
// The bitmap of a pair of fit modes; 0 for none.
int FlatFitBitmap(int fitX, int fitY);
int RotaryFitBitmap(int fitX, int fitY);

// What both dieboard dialogs share: the machine list with its presets and "+" and "-", the
// two fit lists and their picture, the number fields, the symbol list and the check boxes.
class DieboardDialogBase : public platform::ui::Dialog {
  public:
    enum : int {
        kMachineLabel = 1622,
        kMachine = 1623,
        kAdd = 1395,
        kRemove = 1396,
        kFitXLabel = 1608,
        kFitX = 1607,
        kFitYLabel = 1609,
        kFitY = 1610,
        kWidth = 1612,
        kHeight = 1614,
        kFront = 1625,
        kBack = 1617,
        kLeft = 1619,
        kRight = 1621,
        kSymbolCheck = 1634,
        kSymbol = 1635,
        kHolders = 1680,
        kDescription = 1681,
        kPicture = 1624,
    };
    // One number field: its control and its value in the preset.
    struct Number {
        int id;
        double CDieboardPreset::*value;
    };

    std::string m_strDatabaseFolder;
    // The dialog's values: machine name, fit modes, numbers, checks and symbol name.
    CDieboardPreset m_v;
    int m_nSymbolIndex = -1;
    // The names of the symbol library; the list takes those its kind asks for.
    std::vector<std::string> m_symbolLibrary;
    int m_language = 0;
    PresetList m_presets;

    const std::vector<Number>& Numbers() const { return numbers_; }
    // The text of a number field, in the order of Numbers().
    std::string& NumberText(std::size_t i) { return texts_[i]; }
    // Every number's text as the command hands it over.
    void SetNumberTexts();
    // Whether a library name belongs in the symbol list.
    virtual bool ListsSymbol(const std::string& name) const = 0;

    void LoadPresets();
    void OnAddPreset();
    void OnDeletePreset();
    void ShowSelectedPreset();

  protected:
    DieboardDialogBase(const platform::res::DialogTemplate& tmpl, BoardKind kind,
                       std::vector<Number> numbers);
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnShowWindow(bool show) override;
    // The opening steps every dialog takes after its own texts are set.
    void Open(const std::string& caption, const std::vector<std::string>& fitX,
              const std::vector<std::string>& fitY);
    // The number's text when the command hands it over.
    virtual std::string HandedText(std::size_t i, double v) const = 0;
    // The number's text when the user leaves its field.
    virtual std::string TypedText(std::size_t i, double v) const = 0;
    // The number's text when a preset is shown.
    virtual std::string PresetText(double v) const = 0;
    virtual void UpdateFitPicture() = 0;
    virtual void UpdateChecks() = 0;
    virtual void ExchangeOwn(platform::ui::DataExchange& dx) = 0;
    // Each number from its text (a field confirmed by Enter was never left).
    void SyncNumbers();
    void ShowPicture(int bitmap);

  private:
    int ChosenPreset() const;
    void OnLeave(std::size_t i);
    BoardKind kind_;
    std::vector<Number> numbers_;
    std::vector<std::string> texts_;
};

// The flat dieboard dialog.
class CDieboardDlg : public DieboardDialogBase {
  public:
    static constexpr int kTemplateId = 642;
    enum : int {
        kRadius = 1626,
        kCentreNotch = 1631,
        kNotchWidth = 1628,
        kNotchHeight = 1630,
        kNotchShift = 1632,
        kCentringNotches = 1638,
        kEasysetShift = 1636,
        kBalancing = 1639,
        kBalancingTop = 1629,
        kBalancingBottom = 1640,
        kBalancingAmount = 1641,
    };
    CDieboardDlg();
    bool ListsSymbol(const std::string& name) const override;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    std::string HandedText(std::size_t i, double v) const override;
    std::string TypedText(std::size_t i, double v) const override;
    std::string PresetText(double v) const override;
    void UpdateFitPicture() override;
    void UpdateChecks() override;
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
};

// The rotary dieboard dialog.
class CRotaryDieboardDlg : public DieboardDialogBase {
  public:
    static constexpr int kTemplateId = 833;
    enum : int {
        kHalfCylinders = 1669,
        kPosilock = 1670,
        kPosilockDistance = 1678,
        kWaste = 1671,
        kWasteWidth = 1672,
        kWasteHeight = 1673,
        kExtension = 1676,
    };
    CRotaryDieboardDlg();
    bool ListsSymbol(const std::string& name) const override;

    // The layout the board goes round, when the opener gives one: OK refuses a board that
    // could not be drawn whole round it.
    bool m_bLayout = false;
    LayoutBox m_layout;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    std::string HandedText(std::size_t i, double v) const override;
    std::string TypedText(std::size_t i, double v) const override;
    std::string PresetText(double v) const override;
    void UpdateFitPicture() override;
    void UpdateChecks() override;
    void ExchangeOwn(platform::ui::DataExchange& dx) override;
};

}  // namespace die
