#pragma once
// The costing dialog: five pages (parameters, die prices, material cost, price lists and the
// collective box) over one template, laid out in client pixels; the price-list table is
// painted by the dialog itself. All values live in `m_data` and `m_lists`, which the
// calculation and the summary print read without the dialog.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "costing/Calculation.h"
#include "costing/EntryDialogs.h"
#include "platform/ui/Dialog.h"

namespace costing {

// The summary of the last calculation (template 560): 42 read-only texts.
class CCalcSummaryDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 560;
    // Per sheet: material volume, sheet number, die, die cutting, material, laminating,
    // print, foil, varnish.
    static constexpr int kSheetIds[4][9] = {{1529, 1530, 1096, 1097, 1098, 1120, 1099, 1100, 1101},
                                            {1540, 1541, 1102, 1103, 1104, 1121, 1105, 1106, 1107},
                                            {1551, 1552, 1108, 1109, 1110, 1122, 1111, 1112, 1113},
                                            {1562, 1563, 1114, 1115, 1116, 1123, 1117, 1118, 1119}};
    // Additional costs, cost of dies, price without dies, its per item, total, its per item.
    static constexpr int kTotalIds[6] = {1573, 1579, 1585, 1587, 1575, 1577};
    CCalcSummaryDlg();
    SummaryTexts m_texts;
    int m_language = 0;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
};

class CCostingDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 529;
    // Page buttons in the order of the pages.
    static constexpr int kPageButtons[5] = {1398, 1397, 1433, 1399, 1474};
    // Their left edges (127 x 25 pixels at y 8): left to right die prices, material cost,
    // parameters, the hidden collective box and price lists.
    static constexpr int kPageButtonLeft[5] = {280, 8, 140, 544, 412};
    static constexpr int kListButtons[6] = {1431, 1432, 1467, 1468, 1473, 1569};
    enum : int {
        kCurrency = 1466,
        kRatesOrAdd = 1501,
        kDelete = 1536,
        kCalculate = 1395,
        kShowSummary = 1396,
        kPrintSummary = 1472,
        kBackup = 1594,
        kRestore = 1595,
        kScrollBar = 1500,
        kKnifePrice = 1429,
        kBalancingPrice = 1577,
        kMaterialPrice = 1572,
        kDieCutPrice = 1471,
        kRun = 1527,
        kReserve = 1529,
        kReserveUnit = 1469,
        kRunTotal = 1535,
        kAddPerPiece = 1531,
        kAddPerRun = 1533,
        kExtras = 1537,
        kCollectBox = 1567,
        kArrangement = 1576,
        kBoxCount = 1578,
        kPackResult = 1581,
        kPackDims = 1579,
        kPicture = 1659,
    };
    static constexpr int kRateEdits[3] = {1017, 1015, 1016};
    static constexpr int kSheetCombo[4] = {1475, 1476, 1477, 1478};
    static constexpr int kDieCutCombo[4] = {1539, 1541, 1543, 1545};
    static constexpr int kPrintCombo[4] = {1487, 1489, 1491, 1493};
    static constexpr int kMaterialCombo[4] = {1506, 1507, 1517, 1518};
    static constexpr int kLamTopCombo[4] = {1551, 1552, 1553, 1554};
    static constexpr int kLamBottomCombo[4] = {1559, 1560, 1561, 1562};
    static constexpr int kFoilCombo[4] = {1512, 1513, 1519, 1520};
    static constexpr int kLacquerCombo[4] = {1522, 1523, 1524, 1525};
    static constexpr int kFormatLabel[4] = {1483, 1484, 1485, 1486};
    static constexpr int kUnitsLabel[4] = {1547, 1548, 1549, 1550};
    static constexpr int kSheetLabel[4] = {1495, 1496, 1497, 1498};

    // Table geometry in client pixels.
    static constexpr int kClientWidth = 1480, kClientHeight = 749, kPageTop = 56;
    static constexpr int kTableLeft = 140, kTableTop = kPageTop + 32, kRowHeight = 24;
    static constexpr int kTableRows = (kClientHeight - kPageTop - 93) / 24;
    static constexpr int kTableHeight = kTableRows * 24 + 25;
    static constexpr int kTableWidth[6] = {1314, 1056, 576, 768, 640, 1152};

    CCostingDlg();

    // ---- set by the costing command --------------------------------------------------------
    std::string m_strProgramFolder;
    std::string m_strDbFolder;
    CostingData m_data;
    CostingLists m_lists;

    // ---- the dialog's own state ------------------------------------------------------------
    int m_nPage = 0;
    int m_nList = 0;
    struct TableView {
        int first = 0;    // the first entry shown
        int visible = 0;  // rows that fit, written by every paint
        int selected = 0;
        int dragFirst = 0;
    };
    std::array<TableView, 6> m_table;
    int m_nArrangement = 0;

    CPaperEntryDlg m_dlgPaperEntry;
    CPrintEntryDlg m_dlgPrintEntry;
    CFoilEntryDlg m_dlgFoilEntry;
    CLacquerEntryDlg m_dlgLacquerEntry;
    CReserveEntryDlg m_dlgReserveEntry;
    CCollectBoxEntryDlg m_dlgCollectBoxEntry;
    CCalcSummaryDlg m_dlgSummary;

    // ---- pages -----------------------------------------------------------------------------
    // The controls a page's show/hide set shows; every control listed in some row is hidden
    // on the pages whose bit it lacks. Bit p stands for page p.
    struct PageSet {
        std::vector<int> ids;
        unsigned pages;
    };
    static const std::vector<PageSet>& PageSets();
    void OnPageButton();
    void LayoutPage();
    void RecalcDiePrices();

    // ---- parameters page -------------------------------------------------------------------
    void RefreshRates();
    void OnKillfocusRate(int currency);
    void OnSelchangeSheet(int row);
    void OnSelchangeDieCut(int row);
    void OnSelchangePrint(int row);
    void UpdateSheetClass(int row);
    void UpdateUnitsLabel(int row);
    void UpdateTotalRun();
    void OnCalculate();
    void OnShowSummary();
    // The summary texts from the last results.
    void UpdateSummary();
    // Print summary: brings the summary up to date and hands the dialog to the print, which
    // the program sets (the button is greyed while none is set).
    void OnPrintSummary();
    std::function<void(CCostingDlg&)> m_printSummary;
    // The texts of the sheet rows' chosen drawing items.
    std::array<std::string, 4> SheetItemTexts() const;
    void OnRatesOrAddEntry();
    // The record of each item of a combo family (for the tests and the handlers).
    const std::vector<int>& PrintItems() const { return printItems_; }
    const std::vector<int>& MaterialItems() const { return materialItems_; }
    const std::vector<int>& LinerItems() const { return linerItems_; }
    const std::vector<int>& LaminateItems() const { return laminateItems_; }
    const std::vector<int>& LayerItems(int row) const {
        return layerItems_[static_cast<std::size_t>(row)];
    }

    // ---- price-list page -------------------------------------------------------------------
    int ListSize(int list) const;
    void OnPriceListButton();
    void AddPriceListEntry();
    void EditPriceListEntry(int position);
    void OnDeleteEntry();
    void OnBackupPriceLists();
    void OnRestorePriceLists();
    // The table's scroll range (0 to N - V, or 0 when everything fits).
    int ScrollMax() const;
    bool TableScrollable() const;
    // The texts of one table row, left to right, and the titles of the current list.
    std::vector<std::string> RowTexts(int list, int position) const;
    std::vector<std::string> ColumnTitles(int list) const;
    // The left edges of the columns of a list (its width sets the name column).
    std::vector<int> ColumnEdges(int list) const;

    // ---- collective box --------------------------------------------------------------------
    void OnSelchangeCollectiveBox();
    void ArrangeInCollectiveBox();

    // Texts in the dialog's language.
    std::string Tr(const char* en, const char* pl) const { return m_data.language == 1 ? pl : en; }

    // The text of a value box or page label (empty when none).
    std::string ValueText(int id) const;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::DataExchange& dx) override;
    void OnShowWindow(bool show) override;
    void OnPaint(platform::gfx::Canvas& canvas) override;
    void OnMouse(const platform::ui::MouseEvent& event) override;
    bool PreTranslateKey(const platform::ui::KeyEvent& event) override;
    void OnVScroll(int code, int pos, int scrollBarId) override;

  private:
    void BindHandlers();
    void SetFixedTexts();
    void ShowPage(int page);
    void FillParameterCombos();
    void FillCollectBoxCombos();
    void FillEntryDialogTexts();
    void PaintTable(platform::gfx::Canvas& canvas);
    void RedrawTable();
    void ShowArrangementPicture();
    void OnKillfocusPrice(int id);
    void OnKillfocusSurcharge(int id);
    void UpdateTableScrollRange();
    void Place(int id, int left, int top, int right, int bottom);
    int RowAt(platform::IPoint p) const;
    std::string CurrencySymbol() const { return CurrencyText(m_data.request.currency); }

    // Exchanged members.
    std::array<std::string, 3> m_strRate;
    std::array<int, 4> m_nSheet{}, m_nDieCut{}, m_nPrint{}, m_nMaterial{}, m_nLamTop{},
        m_nLamBottom{}, m_nFoil{}, m_nLacquer{};
    std::array<std::string, 4> m_strFormat, m_strUnits, m_strSheetSize;
    std::array<int, 4> m_nUps{}, m_nSecondUps{};
    std::string m_strKnifePrice, m_strKnifePriceB, m_strPaperPrice, m_strDieCutPrice;
    std::string m_strAddPerPiece, m_strAddPerRun;
    std::string m_strAddEntry, m_strDeleteEntry;
    // The read-only value boxes of the die-price and material-cost pages, and the labels and
    // group captions that change with the page, by control.
    std::map<int, std::string> values_;
    int m_nCollectBoxItem = 0;
    std::string m_strInnerDims, m_strOuterDims, m_strPackDims, m_strPackResult;
    int m_nTableScroll = 0;
    bool volumeRequired_ = false;  // the exchange refuses a volume of 0 too (Calculate)

    std::vector<int> printItems_, foilItems_, lacquerItems_, materialItems_, linerItems_,
        laminateItems_, collectItems_;
    std::array<std::vector<int>, 4> layerItems_;
    bool dragging_ = false;
    platform::IPoint dragStart_{};
};

}  // namespace costing
