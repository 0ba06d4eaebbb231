// The costing dialog: its opening, data exchange and combos, and the handlers of the parameters,
// die-price, material-cost and collective-box pages (the template, the pages' layout, the
// price-list table and its entries are in the CostingDlg*.cpp files beside it).
#include "costing/CostingDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "costing/CostingDlgShared.h"
#include "doc/Colours.h"
#include "platform/core/Color.h"
#include "platform/gfx/Canvas.h"
#include "platform/res/Keys.h"
#include "platform/text/Format.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Host.h"

namespace costing {

namespace res = platform::res;
namespace ui = platform::ui;
namespace gfx = platform::gfx;
namespace st = platform::res::style;
using K = res::ControlKind;
using detail::kMaterialTypes;
using detail::kReserveTypes;
using platform::text::Format;

namespace {

// Replaces every point in the text, not just the decimal one, so a label passed through here
// together with its numbers must not contain points of its own.
std::string Commas(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}
// Rounds to the given number of decimals and shows a decimal comma: 12.5 with 2 decimals gives
// "12,50".
std::string Fixed(double v, int decimals) {
    return Commas(Format("%.*f", decimals, v));
}

// The layouts each sheet row offers.
struct LayoutItem {
    // Layer code, also the index into the arrays of CalculationInputs.
    int layer;
    const char* en;
    const char* pl;
};
// `row` must be 0 to 3, as it indexes the table unchecked. The order within a row matters:
// OnInitDialog adds "None" and then these entries, so entry 0 becomes combo item 1. The combined
// layouts 4 and 10 occur in rows 0 and 2 alone, which the die-cutting handlers rely on.
const std::vector<LayoutItem>& RowLayouts(int row) {
    static const std::vector<LayoutItem> rows[4] = {
        {{2, "Layout (sheet) bottom", "Layout (arkusz) dno"},
         {4, "Layout (sheet) bottom+lid", "Layout (arkusz) dno+wieko"}},
        {{3, "Layout (sheet) lid", "Layout (arkusz) wieko"}},
        {{8, "Layout (sheet) bottom liner", "Layout (arkusz) dno oklejka"},
         {10, "Layout (sheet) bottom+lid liner", "Layout (arkusz) dno+wieko oklejka"}},
        {{9, "Layout (sheet) lid liner", "Layout (arkusz) wieko oklejka"}}};
    return rows[row];
}

// The item of a record in a combo family's records, or `none`.
int ItemOf(const std::vector<int>& items, int record, int none) {
    // ItemOf and RecordOf are each other's inverse over one list. With items {-1, 7, 12}, record
    // 12 is item 2 and item 2 is record 12; record 9 is not in the list and gives `none`.
    const auto it = std::find(items.begin(), items.end(), record);
    return it == items.end() ? none : static_cast<int>(it - items.begin());
}
// A combo without a selection has item -1, which falls outside the range and gives `none` instead
// of an index into the vector.
int RecordOf(const std::vector<int>& items, int item, int none) {
    return item >= 0 && item < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(item)]
               : none;
}

// The paper material types a model family offers for the board materials.
bool OffersMaterial(const std::string& model, int type) {
    // The family is found by searching the model name for upper-case words. A name with several of
    // them is offered the union of their types: "FEFCO" with "ECMA" gives 0, 1, 2, 3 and 6. A name
    // with none of them is offered every type.
    const bool fefco = model.find("FEFCO") != std::string::npos;
    const bool ecma = model.find("ECMA") != std::string::npos;
    const bool flute = model.find("FLUTE") != std::string::npos;
    const bool folding = model.find("FOLDING") != std::string::npos;
    if (!fefco && !ecma && !flute && !folding) return true;
    if ((fefco || flute) && (type == 0 || type == 1 || type == 6)) return true;
    if (ecma && (type == 1 || type == 2 || type == 3 || type == 6)) return true;
    if (folding && type >= 1 && type <= 6) return true;
    return false;
}
// These types fill the material combos of rows 2 and 3 and the lamination combos. They overlap the
// types of OffersMaterial, so one paper can appear in both material lists.
bool IsLinerType(int type) {
    return type >= 2 && type <= 5;
}

}  // namespace

CCostingDlg::CCostingDlg() : Dialog(detail::CostingTemplate()) {
    m_data.language = 0;
    BindHandlers();
}

// Looks the id up without creating an entry, since the keys of `values_` decide which controls
// DoDataExchange goes through. An id that is not there reads as an empty text.
std::string CCostingDlg::ValueText(int id) const {
    const auto it = values_.find(id);
    return it == values_.end() ? std::string() : it->second;
}

// Connects each control to its handler. The loop variables are captured by value because the
// handlers run long after the loops have ended. The small combo handlers share one pattern: read
// the controls, turn the selected item into a record number, write the controls back.
void CCostingDlg::BindHandlers() {
    for (int id : kPageButtons) On(id, ui::Notify::Click, [this] { OnPageButton(); });
    for (int id : kListButtons) On(id, ui::Notify::Click, [this] { OnPriceListButton(); });
    On(kCurrency, ui::Notify::SelChange, [this] { RefreshRates(); });
    for (int c = 0; c < 3; ++c)
        On(kRateEdits[c], ui::Notify::KillFocus, [this, c] { OnKillfocusRate(c); });
    for (int r = 0; r < 4; ++r) {
        On(kSheetCombo[r], ui::Notify::SelChange, [this, r] { OnSelchangeSheet(r); });
        On(kDieCutCombo[r], ui::Notify::SelChange, [this, r] { OnSelchangeDieCut(r); });
        On(kPrintCombo[r], ui::Notify::SelChange, [this, r] { OnSelchangePrint(r); });
        const auto rs = static_cast<std::size_t>(r);
        // The combo holds an item position, the request a record number. Positions shift when a
        // price list is sorted or changed, so the position must not be stored as the choice. Rows
        // 0 and 1 look in the board materials, rows 2 and 3 in the liners.
        On(kMaterialCombo[r], ui::Notify::SelChange, [this, rs] {
            UpdateData(true);
            m_data.request.sheets[rs].material =
                RecordOf(rs < 2 ? materialItems_ : linerItems_, m_nMaterial[rs], kNoPaper);
            UpdateData(false);
        });
        // Item 0 of the lamination combos is "None" and `laminateItems_` starts with kNoPaper, so
        // choosing "None" needs no special case.
        On(kLamTopCombo[r], ui::Notify::SelChange, [this, rs] {
            UpdateData(true);
            m_data.request.sheets[rs].lamTop = RecordOf(laminateItems_, m_nLamTop[rs], kNoPaper);
            UpdateData(false);
        });
        On(kLamBottomCombo[r], ui::Notify::SelChange, [this, rs] {
            UpdateData(true);
            m_data.request.sheets[rs].lamBottom =
                RecordOf(laminateItems_, m_nLamBottom[rs], kNoPaper);
            UpdateData(false);
        });
        On(kFoilCombo[r], ui::Notify::SelChange, [this, rs] {
            UpdateData(true);
            m_data.request.sheets[rs].foil = RecordOf(foilItems_, m_nFoil[rs], kNoEntry);
            UpdateData(false);
        });
        On(kLacquerCombo[r], ui::Notify::SelChange, [this, rs] {
            UpdateData(true);
            m_data.request.sheets[rs].lacquer = RecordOf(lacquerItems_, m_nLacquer[rs], kNoEntry);
            UpdateData(false);
        });
    }
    On(kRun, ui::Notify::KillFocus, [this] { UpdateTotalRun(); });
    On(kReserve, ui::Notify::KillFocus, [this] { UpdateTotalRun(); });
    On(kReserveUnit, ui::Notify::SelChange, [this] { UpdateTotalRun(); });
    On(kAddPerPiece, ui::Notify::KillFocus, [this] { OnKillfocusSurcharge(kAddPerPiece); });
    On(kAddPerRun, ui::Notify::KillFocus, [this] { OnKillfocusSurcharge(kAddPerRun); });
    for (int id : {kKnifePrice, kBalancingPrice, kMaterialPrice, kDieCutPrice})
        On(id, ui::Notify::KillFocus, [this, id] { OnKillfocusPrice(id); });
    On(kCalculate, ui::Notify::Click, [this] { OnCalculate(); });
    On(kShowSummary, ui::Notify::Click, [this] { OnShowSummary(); });
    On(kPrintSummary, ui::Notify::Click, [this] { OnPrintSummary(); });
    On(kRatesOrAdd, ui::Notify::Click, [this] { OnRatesOrAddEntry(); });
    On(kDelete, ui::Notify::Click, [this] { OnDeleteEntry(); });
    On(kBackup, ui::Notify::Click, [this] { OnBackupPriceLists(); });
    On(kRestore, ui::Notify::Click, [this] { OnRestorePriceLists(); });
    On(kCollectBox, ui::Notify::SelChange, [this] { OnSelchangeCollectiveBox(); });
    // The picture follows the user's choice first. ArrangeInCollectiveBox may then replace the
    // choice "Optimal" with the arrangement it found, and in that case it changes the picture
    // itself.
    On(kArrangement, ui::Notify::SelChange, [this] {
        UpdateData(true);
        ShowArrangementPicture();
        UpdateData(false);
        ArrangeInCollectiveBox();
    });
}

// Runs in both directions: into the members when saving, out to the controls otherwise. A handler
// therefore reads with UpdateData(true) before it changes members and writes with
// UpdateData(false) afterwards; a read in between would put the old control contents back over its
// changes.
void CCostingDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(kPageButtons[0], m_nPage);
    dx.Radio(kListButtons[0], m_nList);
    for (std::size_t c = 0; c < 3; ++c) dx.Text(kRateEdits[c], m_strRate[c]);
    dx.ComboIndex(kCurrency, m_data.request.currency);
    for (std::size_t r = 0; r < 4; ++r) {
        dx.ComboIndex(kSheetCombo[r], m_nSheet[r]);
        dx.Text(kFormatLabel[r], m_strFormat[r]);
        dx.ComboIndex(kDieCutCombo[r], m_data.request.sheets[r].dieCut);
        dx.Text(kUnitsLabel[r], m_strUnits[r]);
        dx.ComboIndex(kPrintCombo[r], m_nPrint[r]);
        dx.Text(kSheetLabel[r], m_strSheetSize[r]);
        dx.ComboIndex(kMaterialCombo[r], m_nMaterial[r]);
        dx.ComboIndex(kLamTopCombo[r], m_nLamTop[r]);
        dx.ComboIndex(kLamBottomCombo[r], m_nLamBottom[r]);
        dx.ComboIndex(kFoilCombo[r], m_nFoil[r]);
        dx.ComboIndex(kLacquerCombo[r], m_nLacquer[r]);
    }
    dx.ComboIndex(kCollectBox, m_nCollectBoxItem);
    dx.Text(1570, m_strInnerDims);
    dx.Text(1571, m_strOuterDims);
    dx.Text(kPackDims, m_strPackDims);
    dx.ComboIndex(kArrangement, m_nArrangement);
    dx.UInt(kBoxCount, m_data.boxCount);
    dx.Text(kPackResult, m_strPackResult);
    // Goes through the ids present in the map, which is why OnInitDialog makes an empty entry for
    // each calculated box beforehand.
    for (auto& [id, text] : values_) dx.Text(id, text);
    dx.Text(kKnifePrice, m_strKnifePrice);
    dx.Text(kBalancingPrice, m_strKnifePriceB);
    dx.Text(kMaterialPrice, m_strPaperPrice);
    dx.Text(kDieCutPrice, m_strDieCutPrice);
    dx.Text(kRatesOrAdd, m_strAddEntry);
    dx.Text(kDelete, m_strDeleteEntry);
    dx.ScrollPos(kScrollBar, m_nTableScroll);
    dx.Int(kRun, m_data.orderVolume);
    // A volume below 1 is refused; 0, a new drawing's, may stay until something is priced.
    // The price list's run reserves come on top of the run, which must still fit 32 bits
    // with every one of them (as the document stores it).
    const int largestRun = dx.Saving() ? LargestRunForReserves(m_lists) : INT_MAX;
    // Range has a lower bound of 1 and would refuse the 0 of a new drawing on each exchange. It is
    // therefore called just when the volume is negative or too large, or when OnCalculate has
    // raised `volumeRequired_`.
    if (dx.Saving() &&
        (m_data.orderVolume < 0 || volumeRequired_ || m_data.orderVolume > largestRun))
        dx.Range(kRun, m_data.orderVolume, 1, largestRun);
    // Volume, reserve and unit are all exchanged before the reserve is checked, because its bound
    // depends on the other two. With a volume of 1000, the unit pieces and no reserves in the
    // price list, the bound is 2147483647 - 1000 = 2147482647.
    dx.Int(kReserve, m_data.reserve);
    dx.Int(kRunTotal, m_data.request.quantityWithReserve);
    dx.ComboIndex(kReserveUnit, m_data.reserveUnit);
    // A negative reserve would take sheets off the run and price a negative cost; one past
    // what the volume leaves of the run's 32 bits (less the price list's reserves) would wrap
    // the run. Checked with the unit just chosen.
    if (dx.Saving())
        dx.Range(kReserve, m_data.reserve, 0,
                 MaxReserve(m_data.orderVolume, m_data.reserveUnit, largestRun));
    dx.Text(kAddPerPiece, m_strAddPerPiece);
    dx.Text(kAddPerRun, m_strAddPerRun);
    dx.Text(kExtras, m_data.extras);
}

// Fills the labels of the entry dialogs in the current language. These dialogs are members and
// keep their texts, so this runs at each opening, after the language has been set in `m_data`.
void CCostingDlg::FillEntryDialogTexts() {
    const int pl = m_data.language == 1 ? 1 : 0;
    const std::string cancel = Tr("Cancel", "Anuluj");
    for (PriceEntryDlg* d : std::initializer_list<PriceEntryDlg*>{
             &m_dlgPaperEntry, &m_dlgPrintEntry, &m_dlgFoilEntry, &m_dlgLacquerEntry,
             &m_dlgReserveEntry, &m_dlgCollectBoxEntry})
        d->m_strCancel = cancel;
    CPaperEntryDlg& p = m_dlgPaperEntry;
    for (std::size_t i = 0; i < 7; ++i) p.m_strMaterialTypes[i] = kMaterialTypes[pl][i];
    // The headers stand in the order of the paper units m2, kg, T, so a unit number picks its
    // header.
    p.m_strPriceHeaders = {Tr("Price/m2:", "Cena/m2:"), Tr("Price/kg:", "Cena/kg:"),
                           Tr("Price/T:", "Cena/T:")};
    p.m_strNameLabel = Tr("Name:", "Nazwa:");
    p.m_strMaterialTypeLabel = Tr("Material type:", "Typ materia\xC5\x82u:");
    p.m_strGrammageLabel = Tr("Weight:", "Gramatura:");
    p.m_strCurrencyLabel = Tr("Currency:", "Waluta:");
    p.m_strUnitLabel = Tr("Unit:", "Jednostka:");
    p.m_strRangeLabel = Tr("Range (up to):", "Zakres (do):");
    CPrintEntryDlg& pr = m_dlgPrintEntry;
    pr.m_strNameLabel = Tr("Colour of print:", "Typ druku:");
    pr.m_strCurrencyLabel = Tr("Currency", "Waluta");
    pr.m_strSheetLabel = Tr("Sheet:", "Arkusz:");
    pr.m_strBaseLabel = Tr("Base price:", "Cena bazowa:");
    pr.m_strPriceLabel = Tr("Price/sheet:", "Cena/arkusz:");
    CFoilEntryDlg& f = m_dlgFoilEntry;
    f.m_strNameLabel = Tr("Foil type:", "Typ folii:");
    f.m_strCurrencyLabel = Tr("Currency:", "Waluta:");
    f.m_strPriceLabel = Tr("Price/m2:", "Cena/m2:");
    CLacquerEntryDlg& l = m_dlgLacquerEntry;
    l.m_strNameLabel = Tr("Varnish type:", "Typ lakieru:");
    l.m_strCurrencyLabel = Tr("Currency:", "Waluta:");
    l.m_strUnitLabel = Tr("Unit:", "Jednostka:");
    l.m_strBaseLabel = Tr("Base price:", "Cena bazowa:");
    l.m_strMinLabel = Tr("Minimum price:", "Cena minimalna:");
    l.m_strPriceLabelM2 = Tr("Price/m2:", "Cena/m2:");
    l.m_strPriceLabelSheet = Tr("Price/sheet:", "Cena/arkusz:");
    l.m_strSheetUnit = Tr("Sheet", "Arkusz");
    CReserveEntryDlg& r = m_dlgReserveEntry;
    for (std::size_t i = 0; i < 5; ++i) r.m_strTypes[i] = kReserveTypes[pl][i];
    r.m_strPieces = Tr("pcs", "szt.");
    r.m_strTypeLabel = Tr("Type of reserve:", "Rodzaj zapasu:");
    // The Polish literal is split after \x82 because a hexadecimal escape takes in every hex digit
    // that follows. Joined up, the "ad" would be read as part of the escape. Other literals here
    // are split for the same reason.
    r.m_strVolumeLabel = Tr("Volume (up to) pcs:",
                            "Nak\xC5\x82"
                            "ad (do) szt.:");
    r.m_strUnitLabel = Tr("Unit:", "Jednostka:");
    r.m_strReserveLabel = Tr("Reserve:", "Zapas:");
    CCollectBoxEntryDlg& b = m_dlgCollectBoxEntry;
    b.m_strNameLabel = Tr("Name:", "Nazwa:");
    b.m_strThicknessLabel = Tr("Material thickness:", "Grubo\xC5\x9B\xC4\x87 materia\xC5\x82u:");
    b.m_strInnerLabel = Tr("Internal dimensions:", "Wymiary wewn\xC4\x99trzne:");
    b.m_strOuterLabel = Tr("External dimensions:", "Wymiary zewn\xC4\x99trzne:");
    const std::array<std::string, 3> sizes = {Tr("Length:", "D\xC5\x82ugo\xC5\x9B\xC4\x87:"),
                                              Tr("Width:", "Szeroko\xC5\x9B\xC4\x87:"),
                                              Tr("Height:", "Wysoko\xC5\x9B\xC4\x87:")};
    b.m_strInnerSizeLabels = sizes;
    b.m_strOuterSizeLabels = sizes;
    b.m_strCurrencyLabel = Tr("Currency:", "Waluta:");
    b.m_strPriceLabel = Tr("Price/pcs.:", "Cena/szt.:");
    m_dlgSummary.m_language = m_data.language;
}

// Prepares the dialog from `m_data`, which must already hold the document's values. The lists are
// loaded before the page is shown because OnPageButton fills the combos from them.
bool CCostingDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetFixedTexts();
    FillEntryDialogTexts();
    m_lists.LoadAll(m_strDbFolder);
    for (TableView& v : m_table) v = {};
    for (int r = 0; r < 4; ++r) {
        const int id = kDieCutCombo[r];
        // The items must keep the order of kStrokesPerSheet, as the item position is stored
        // directly as `dieCut`: the empty item is 0, the whole sheet 1, "1/2" 2, and "1/20" 13,
        // the last of the 14.
        AddString(id, "");
        AddString(id, Tr("Whole sheet", "Ca\xC5\x82y arkusz"));
        for (const char* f : {"1/2 ", "1/3 ", "1/4 ", "1/5 ", "1/6 ", "1/8 ", "1/9 ", "1/10 ",
                              "1/12 ", "1/15 ", "1/16 ", "1/20 "})
            AddString(id, std::string(f) + Tr("of sheet", "arkusza"));
        auto& items = layerItems_[static_cast<std::size_t>(r)];
        // Filled in step with the combo, so that the item position finds the layer: in row 0, item
        // 2 is layer 4.
        items = {kNoLayer};
        AddString(kSheetCombo[r], Tr("None", "Brak"));
        for (const LayoutItem& l : RowLayouts(r)) {
            AddString(kSheetCombo[r], Tr(l.en, l.pl));
            items.push_back(l.layer);
        }
        // A stored layer that the row does not offer, such as layer 2 in row 1, is shown as
        // "None".
        m_nSheet[static_cast<std::size_t>(r)] =
            std::max(0, ItemOf(items, m_data.request.sheets[static_cast<std::size_t>(r)].layer, 0));
        // Stands in until OnSelchangeSheet puts the measured format there when the parameters page
        // is set up.
        m_strFormat[static_cast<std::size_t>(r)] = "Format: ??? x ???mm";
    }
    // Clearing drops the figures of the drawing shown before. Naming a key is enough to create its
    // empty text, so the boxes start blank until RecalcDiePrices fills those of the page in view.
    values_.clear();
    for (int id : {1281, 1282, 1286, 1287, 1434, 1435, 1436, 1437, 1449, 1450, 1451}) values_[id];
    for (int id : {1078, 1400, 1050, 1052, 1402, 1401, 1051, 1053, 1054, 1055, 1056,
                   1057, 1079, 1438, 1080, 1081, 1439, 1440, 1082, 1083, 1084, 1085})
        values_[id];
    for (int id = 1058; id <= 1077; ++id) values_[id];
    for (int id = 1086; id <= 1101; ++id) values_[id];
    m_strAddPerPiece = doc::FormatNumber(m_data.request.addPerPiece, m_data.priceDecimals);
    m_strAddPerRun = doc::FormatNumber(m_data.request.addPerRun, m_data.priceDecimals);
    m_strPackDims = Commas(Format("%.2f x %.2f x %.2fmm", m_data.packageLength, m_data.packageWidth,
                                  m_data.packageHeight));
    for (int i = 0; i < 5; ++i)
        Place(kPageButtons[i], kPageButtonLeft[i], 8, kPageButtonLeft[i] + 127, 33);
    Place(kBackup, kClientWidth - 459, 8, kClientWidth - 236, 33);
    Place(kRestore, kClientWidth - 231, 8, kClientWidth - 8, 33);
    // The print lives with the cards; without it the button stays greyed.
    EnableControl(kPrintSummary, static_cast<bool>(m_printSummary));
    // Must come before OnPageButton, which begins by reading the controls: still unfilled, they
    // would overwrite the members just prepared.
    UpdateData(false);
    OnPageButton();
    return true;
}

// Formats the stored prices when the window appears. The die-cutting price is the one of the four
// that carries the currency symbol. The members are written out before RefreshRates because it
// starts by reading the controls and would otherwise bring back their earlier texts.
void CCostingDlg::OnShowWindow(bool show) {
    if (!show) return;
    m_strKnifePrice = doc::FormatNumber(m_data.request.knifePrice, m_data.priceDecimals);
    m_strKnifePriceB = doc::FormatNumber(m_data.balancingKnifePrice, m_data.priceDecimals);
    m_strPaperPrice = doc::FormatNumber(m_data.materialPrice, m_data.priceDecimals);
    RecalcDiePrices();
    m_strDieCutPrice =
        doc::FormatNumber(m_data.request.strokePrice, m_data.priceDecimals) + CurrencySymbol();
    UpdateData(false);
    RefreshRates();
}

// Switches to the page of the pressed button. The first exchange saves what was typed on the page
// being left and also delivers the new page number.
void CCostingDlg::OnPageButton() {
    UpdateData(true);
    // A radio group without a selection gives -1, which is treated as the first page.
    const int page = std::clamp(m_nPage, 0, 4);
    ShowPage(page);
    UpdateData(false);
    if (page == 0) {
        // The sheet rows go first because they put the layout sizes into the request, and the
        // press-format class is worked out from those sizes. The combos are filled again on each
        // visit, as entries may have been changed on the price-list page in the meantime.
        for (int r = 0; r < 4; ++r) OnSelchangeSheet(r);
        for (int r = 0; r < 4; ++r) UpdateSheetClass(r);
        FillParameterCombos();
    } else if (page == 1 || page == 2) {
        RecalcDiePrices();
    } else if (page == 3) {
        // The lists are sorted before SplitReserves, which builds the five lists by type from the
        // sorted `reserve`.
        m_lists.paper.Sort();
        m_lists.print.Sort();
        m_lists.foil.Sort();
        m_lists.lacquer.Sort();
        m_lists.reserve.Sort();
        m_lists.SplitReserves();
        OnPriceListButton();
    } else {
        FillCollectBoxCombos();
    }
    UpdateData(false);
    LayoutPage();
    // Runs for every page, so the box count keeps up with the chosen box. Entering the
    // collective-box page has just set the arrangement back to optimal, so with a box chosen the
    // search runs again and may show its message.
    ArrangeInCollectiveBox();
}

void CCostingDlg::FillParameterCombos() {
    // Fills one family of four combos, one per sheet row, together with the record list that
    // translates their items. Combos and list get their entries in the same loop and must stay in
    // step, or a selection would lead to the wrong record.
    auto fill = [this](const int(&ids)[4], std::vector<int>& items, const auto& list, auto choice,
                       std::array<int, 4>& selection) {
        items = {kNoEntry};
        for (int id : ids) {
            ResetContent(id);
            AddString(id, Tr("None", "Brak"));
        }
        for (const auto& e : list.Items()) {
            for (int id : ids) AddString(id, e.m_strName);
            items.push_back(e.m_nRecord);
        }
        // The selection is found again from the record number, so a choice survives sorting. A
        // record no longer in the list shows "None"; the request itself is not changed here.
        for (std::size_t r = 0; r < 4; ++r)
            selection[r] = ItemOf(items, choice(m_data.request.sheets[r]), 0);
    };
    fill(
        kPrintCombo, printItems_, m_lists.print, [](SheetChoice& s) { return s.print; }, m_nPrint);
    fill(
        kFoilCombo, foilItems_, m_lists.foil, [](SheetChoice& s) { return s.foil; }, m_nFoil);
    fill(
        kLacquerCombo, lacquerItems_, m_lists.lacquer, [](SheetChoice& s) { return s.lacquer; },
        m_nLacquer);

    for (int id : kMaterialCombo) ResetContent(id);
    materialItems_.clear();
    linerItems_.clear();
    // One pass sorts the papers into two record lists. The same paper can have different positions
    // in them, so rows 0 and 1 must be looked up in `materialItems_` and rows 2 and 3 in
    // `linerItems_`.
    for (const CPaperItem& p : m_lists.paper.Items()) {
        if (OffersMaterial(m_data.modelName, p.m_nMaterialType)) {
            AddString(kMaterialCombo[0], p.m_strName);
            AddString(kMaterialCombo[1], p.m_strName);
            materialItems_.push_back(p.m_nRecord);
        }
        if (IsLinerType(p.m_nMaterialType)) {
            AddString(kMaterialCombo[2], p.m_strName);
            AddString(kMaterialCombo[3], p.m_strName);
            linerItems_.push_back(p.m_nRecord);
        }
    }
    // The material combos have no "None" item, so no paper means no selection, -1. Item 0 would
    // already be a real paper.
    for (std::size_t r = 0; r < 4; ++r) {
        const int choice = m_data.request.sheets[r].material;
        m_nMaterial[r] =
            choice == kNoPaper ? -1 : ItemOf(r < 2 ? materialItems_ : linerItems_, choice, -1);
    }
    // All eight lamination combos show the same papers and share this one record list, with "None"
    // at item 0.
    laminateItems_ = {kNoPaper};
    for (int id : kLamTopCombo) {
        ResetContent(id);
        AddString(id, Tr("None", "Brak"));
    }
    for (int id : kLamBottomCombo) {
        ResetContent(id);
        AddString(id, Tr("None", "Brak"));
    }
    for (const CPaperItem& p : m_lists.paper.Items())
        if (IsLinerType(p.m_nMaterialType)) {
            for (int id : kLamTopCombo) AddString(id, p.m_strName);
            for (int id : kLamBottomCombo) AddString(id, p.m_strName);
            laminateItems_.push_back(p.m_nRecord);
        }
    for (std::size_t r = 0; r < 4; ++r) {
        m_nLamTop[r] = ItemOf(laminateItems_, m_data.request.sheets[r].lamTop, 0);
        m_nLamBottom[r] = ItemOf(laminateItems_, m_data.request.sheets[r].lamBottom, 0);
    }
}

void CCostingDlg::FillCollectBoxCombos() {
    ResetContent(kCollectBox);
    AddString(kCollectBox, Tr("None", "Brak"));
    AddString(kCollectBox, Tr("Choose optimal", "Wybierz optymalny"));
    // The two fixed items have the values -1 and -2, which no record has, so a test for a value
    // below 0 covers both "None" and "Choose optimal".
    collectItems_ = {kNoEntry, kOptimalBox};
    for (const CCollectBoxItem& b : m_lists.collectBox.Items()) {
        AddString(kCollectBox, b.m_strName);
        collectItems_.push_back(b.m_nRecord);
    }
    m_nCollectBoxItem = ItemOf(collectItems_, m_data.collectBox, 0);
    ResetContent(kArrangement);
    AddString(kArrangement, Tr("Optimal", "Optymalne"));
    for (const char* o : {"01", "02", "03", "04", "05", "06"}) AddString(kArrangement, o);
    // Each filling starts again from "Optimal", which lets the next ArrangeInCollectiveBox search
    // afresh.
    m_nArrangement = 0;
}

// ---- die prices and material cost -------------------------------------------------------------

void CCostingDlg::RecalcDiePrices() {
    // Works out the texts of the die-price page or the material-cost page, whichever is in view,
    // and does nothing on the others. It changes `values_` alone; the caller shows the result with
    // UpdateData(false).
    const CalculationInputs& in = m_data.inputs;
    const int p = m_data.priceDecimals;
    if (m_nPage == 1) {
        // Length box and die-price box by layer.
        const std::pair<int, std::pair<int, int>> slots[11] = {
            {0, {1078, 1050}}, {1, {1402, 1051}},  {6, {1079, 1080}}, {7, {1439, 1082}},
            {2, {1400, 1052}}, {3, {1401, 1053}},  {4, {1054, 1055}}, {8, {1438, 1081}},
            {9, {1440, 1083}}, {10, {1084, 1085}}, {5, {1056, 1057}}};
        for (const auto& [layer, boxes] : slots) {
            const auto l = static_cast<std::size_t>(layer);
            // Ordinary and balancing knife have their own prices per metre but share one length
            // box. With 10 m at 2 and 3 m at 1 the length reads 13,00 and the price is 23.
            const double price = in.knifeLength[l] * m_data.request.knifePrice +
                                 in.balancingKnifeLength[l] * m_data.balancingKnifePrice;
            values_[boxes.first] = Fixed(in.knifeLength[l] + in.balancingKnifeLength[l], 2);
            values_[boxes.second] = doc::FormatNumber(price, p);
        }
    } else if (m_nPage == 2) {
        const double m = m_data.materialPrice;
        struct Sample {
            int layer, area, cost, net;
        };
        // For single samples the cost comes from the box around the die lines, not from the net
        // area, which is shown for information.
        for (const Sample& s : {Sample{0, 1058, 1059, 1078}, Sample{1, 1063, 1064, 1402},
                                Sample{6, 1086, 1087, 1079}, Sample{7, 1092, 1093, 1439}}) {
            const auto l = static_cast<std::size_t>(s.layer);
            values_[s.area] = Fixed(in.dieArea[l], 3);
            values_[s.cost] = doc::FormatNumber(in.dieArea[l] * m, p);
            // From mm2 to m2. Six decimals keep each mm2 visible: 123456 mm2 reads 0,123456.
            values_[s.net] = Fixed(in.netArea[l] / 1000000.0, 6);
        }
        struct Layout {
            int layer, area, coverage, sheet, cost;
        };
        // The leading per cent sign is harmless because this text is passed as an argument to
        // Format and is not part of the format string.
        const std::string ofSheet = "% " + Tr("of sheet", "arkusza");
        // For layouts the cost comes from the whole sheet, so the waste is paid for too. The
        // coverage shows how much of the sheet the die box takes: 0.45 m2 on a sheet of 0.6 m2
        // gives 75,00%.
        for (const Layout& s :
             {Layout{2, 1060, 1068, 1061, 1062}, Layout{3, 1065, 1069, 1066, 1067},
              Layout{4, 1070, 1073, 1071, 1072}, Layout{5, 1074, 1077, 1075, 1076},
              Layout{8, 1088, 1089, 1090, 1091}, Layout{9, 1094, 1095, 1096, 1097},
              Layout{10, 1098, 1099, 1100, 1101}}) {
            const auto l = static_cast<std::size_t>(s.layer);
            // A layer without a layout has a sheet area of 0 and shows a coverage of 0 instead of
            // dividing by it.
            const double c = in.sheetArea[l] != 0.0 ? 100.0 * in.dieArea[l] / in.sheetArea[l] : 0;
            values_[s.area] = Fixed(in.dieArea[l], 3);
            values_[s.coverage] = Commas(Format("%.2f%s", c, ofSheet));
            values_[s.sheet] = Fixed(in.sheetArea[l], 3);
            values_[s.cost] = doc::FormatNumber(in.sheetArea[l] * m, p);
        }
    }
}

// Serves the four price edits: the id picks both the text and the value it stands for, and any id
// but the first three means the die-cutting price. The text is then written anew from the parsed
// number, so the edit shows what was understood.
void CCostingDlg::OnKillfocusPrice(int id) {
    UpdateData(true);
    std::string* text = id == kKnifePrice       ? &m_strKnifePrice
                        : id == kBalancingPrice ? &m_strKnifePriceB
                        : id == kMaterialPrice  ? &m_strPaperPrice
                                                : &m_strDieCutPrice;
    double* value = id == kKnifePrice       ? &m_data.request.knifePrice
                    : id == kBalancingPrice ? &m_data.balancingKnifePrice
                    : id == kMaterialPrice  ? &m_data.materialPrice
                                            : &m_data.request.strokePrice;
    *value = ParseNumber(*text);
    *text = doc::FormatNumber(*value, m_data.priceDecimals);
    // Formatting has dropped the currency symbol, so it is added again. The die-cutting price has
    // no part in the figures of RecalcDiePrices, so these are worked out again for the other three
    // prices only.
    if (id == kDieCutPrice)
        *text += CurrencySymbol();
    else
        RecalcDiePrices();
    UpdateData(false);
}

// ---- parameters page -------------------------------------------------------------------------

void CCostingDlg::RefreshRates() {
    // The stored rates stay as they are; just their display is worked out relative to the chosen
    // currency. That currency's own edit is made read-only, as its rate against itself is fixed.
    UpdateData(true);
    const int chosen = std::clamp(m_data.request.currency, 0, 2);
    for (int c = 0; c < 3; ++c) SetReadOnly(kRateEdits[c], c == chosen);
    m_strRate = RateTexts(m_data.request.rates, chosen);
    UpdateData(false);
}

// After an entry all three edits are written again, because a changed rate is shown relative to
// the chosen currency and the typed text may have been refused.
void CCostingDlg::OnKillfocusRate(int currency) {
    UpdateData(true);
    const double x = ParseNumber(m_strRate[static_cast<std::size_t>(currency)]);
    // A rate of 0 would be divided by: it is not taken, and the edit shows the rate again.
    ApplyRateEntry(m_data.request.rates, std::clamp(m_data.request.currency, 0, 2), currency, x);
    RefreshRates();
}

// Takes over the layout chosen in a row: its layer, sheet size and number of samples. It is called
// both by the combo and by OnPageButton, so it must also give the right result when nothing has
// changed.
void CCostingDlg::OnSelchangeSheet(int row) {
    UpdateData(true);
    const auto r = static_cast<std::size_t>(row);
    const int combos[7] = {kDieCutCombo[row], kPrintCombo[row],     kMaterialCombo[row],
                           kLamTopCombo[row], kLamBottomCombo[row], kFoilCombo[row],
                           kLacquerCombo[row]};
    for (int id : combos) EnableControl(id, true);
    SheetChoice& s = m_data.request.sheets[r];
    s.layer = RecordOf(layerItems_[r], m_nSheet[r], kNoLayer);
    // Size and ups are cleared first. For "None" the layer is 1023, the lookup below is skipped
    // and the row is left with zeros rather than the values of the previous layout.
    s.width = s.height = 0.0;
    s.ups = s.secondUps = 0;
    if (s.layer >= 0 && s.layer <= 10) {
        const auto l = static_cast<std::size_t>(s.layer);
        s.width = m_data.inputs.sheetWidth[l];
        s.height = m_data.inputs.sheetHeight[l];
        s.ups = m_data.inputs.layoutCount[l];
        // On the combined layouts `ups` counts the bottoms and `secondUps` the lids, which come
        // from separate counters of the measurement.
        if (s.layer == 4) s.secondUps = m_data.inputs.lidCount4;
        if (s.layer == 10) s.secondUps = m_data.inputs.lidCount10;
    }
    // Without a layout the row has nothing to cut, print or laminate, so its other combos are
    // greyed. Their choices stay in the request.
    if (m_nSheet[r] <= 0)
        for (int id : combos) EnableControl(id, false);
    s.width = std::max(0.0, s.width);
    s.height = std::max(0.0, s.height);
    m_strFormat[r] = FormatLabel(s.width, s.height);
    // The press-format class depends on the width and height, so it follows the change of size.
    UpdateSheetClass(row);
    // The new format has to reach the controls before OnSelchangeDieCut, which reads them back at
    // its start.
    UpdateData(false);
    // Rows 0 and 2 can hold a combined layout and have their die-cutting choice checked against
    // the new ups; rows 1 and 3 just get a new units label.
    if (row == 0 || row == 2)
        OnSelchangeDieCut(row);
    else
        UpdateUnitsLabel(row);
    UpdateData(false);
}

void CCostingDlg::OnSelchangeDieCut(int row) {
    UpdateData(true);
    SheetChoice& s = m_data.request.sheets[static_cast<std::size_t>(row)];
    // Layer 4 is offered in row 0 alone and layer 10 in row 2 alone; there the lids are checked
    // together with the bottoms.
    const bool combined = (row == 0 && s.layer == 4) || (row == 2 && s.layer == 10);
    // The check may return another choice than the one selected, so the combo is written back at
    // once and the label is made from the checked value.
    s.dieCut = StepDieCut(s.dieCut, s.ups, s.secondUps, combined);
    UpdateData(false);
    UpdateUnitsLabel(row);
    UpdateData(false);
}

// Changes the member text only; the caller still has to call UpdateData(false) to show it.
void CCostingDlg::UpdateUnitsLabel(int row) {
    const auto r = static_cast<std::size_t>(row);
    const SheetChoice& s = m_data.request.sheets[r];
    const bool combined = (row == 0 && s.layer == 4) || (row == 2 && s.layer == 10);
    m_strUnits[r] = UnitsLabel(s.dieCut, s.ups, s.secondUps, combined, m_data.language);
}

void CCostingDlg::UpdateSheetClass(int row) {
    const auto r = static_cast<std::size_t>(row);
    SheetChoice& s = m_data.request.sheets[r];
    // The qualifier is needed because the member function of the same name hides the free one.
    costing::UpdateSheetClass(s.print, s.width, s.height, Tr("Sheet", "Arkusz"),
                              m_data.sheetClass[r]);
    // Without a print the row keeps the class and text it had. OnSelchangePrint clears them itself
    // for that reason.
    if (s.print >= 0) {
        s.pressFormat = m_data.sheetClass[r].pressFormat;
        m_strSheetSize[r] = m_data.sheetClass[r].sheetText;
    }
}

void CCostingDlg::OnSelchangePrint(int row) {
    UpdateData(true);
    const auto r = static_cast<std::size_t>(row);
    SheetChoice& s = m_data.request.sheets[r];
    s.print = RecordOf(printItems_, m_nPrint[r], kNoEntry);
    // Cleared before the update because UpdateSheetClass does nothing without a print: after a
    // change to "None" the former class would otherwise remain.
    s.pressFormat = 0;
    m_data.sheetClass[r].pressFormat = 0;
    m_data.sheetClass[r].sheetText.clear();
    m_strSheetSize[r].clear();
    UpdateSheetClass(row);
    UpdateData(false);
}

void CCostingDlg::UpdateTotalRun() {
    if (!UpdateData(true)) return;  // a refused volume or reserve prices nothing
    // With a volume of 1000, a reserve of 5 gives 1050 in per cent and 1005 in pieces. The present
    // total is passed along because it is kept when the unit is neither of these.
    m_data.request.quantityWithReserve = TotalRun(
        m_data.orderVolume, m_data.reserve, m_data.reserveUnit, m_data.request.quantityWithReserve);
    UpdateData(false);
}

// Parses one of the two surcharges and shows it again with the price decimals.
void CCostingDlg::OnKillfocusSurcharge(int id) {
    UpdateData(true);
    std::string& text = id == kAddPerPiece ? m_strAddPerPiece : m_strAddPerRun;
    double& value = id == kAddPerPiece ? m_data.request.addPerPiece : m_data.request.addPerRun;
    value = ParseNumber(text);
    text = doc::FormatNumber(value, m_data.priceDecimals);
    UpdateData(false);
}

// One button with two tasks: on the parameters page it fetches the exchange rates, on the
// price-list page it adds an entry.
void CCostingDlg::OnRatesOrAddEntry() {
    if (m_nPage == 0) {
        // An exception from the update, such as a failed save, ends here with a message. The rates
        // are shown again in either case, so the edits match what the request then holds.
        try {
            UpdateExchangeRates(ui::CurrentHost().Download(), ReadRateSource(m_strProgramFolder),
                                m_strDbFolder, m_data.language, m_data.request.rates, this);
        } catch (const std::exception&) {
            ui::MessageBox(this,
                           Tr("Error while saving file!",
                              "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                              "d!"),
                           ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
        }
        RefreshRates();
    }
    if (m_nPage == 3) AddPriceListEntry();
}

// Checks the entries, calculates and shows the summary. Each check returns before Calculate, so a
// refused volume, an unusable rate or a cancelled warning leaves the previous results in place.
void CCostingDlg::OnCalculate() {
    // Raised for this one exchange, so that a volume of 0 is refused here but accepted while the
    // user is still filling in the other fields. It must be lowered again before any return.
    volumeRequired_ = true;
    const bool volumeTaken = UpdateData(true);
    volumeRequired_ = false;
    if (!volumeTaken) return;
    // Checked before the calculation because converting between currencies divides by the rates.
    if (!RatesUsable(m_data.request.rates)) {
        ui::MessageBox(this, UnusableRatesMessage(m_data.language),
                       ui::Caption::Of(Tr("Warning!",
                                          "Ostrze\xC5\xBC"
                                          "enie!")),
                       ui::Buttons::Ok, ui::Icon::Warning);
        return;
    }
    const std::string warnings = CalculationWarnings(m_data.request.sheets, m_data.language);
    if (!warnings.empty() && ui::MessageBox(this, warnings,
                                            ui::Caption::Of(Tr("Warning!",
                                                               "Ostrze\xC5\xBC"
                                                               "enie!")),
                                            ui::Buttons::OkCancel, ui::Icon::Warning) != ui::kOk)
        return;
    Calculate(m_data.request, m_data.inputs, m_lists, m_data.results);
    OnShowSummary();
}

// Builds the texts from the results already held and calculates nothing, so showing or printing
// the summary after changing an entry still gives the costs of the last calculation.
void CCostingDlg::UpdateSummary() {
    m_data.summary = MakeSummary(m_data.results, m_data.priceDecimals, m_data.request.currency,
                                 m_data.orderVolume);
}

// Takes the names from the layers in the request rather than from the combos' texts. A layer that
// the row does not offer leaves "None".
std::array<std::string, 4> CCostingDlg::SheetItemTexts() const {
    std::array<std::string, 4> names;
    for (int r = 0; r < 4; ++r) {
        const int layer = m_data.request.sheets[static_cast<std::size_t>(r)].layer;
        std::string& name = names[static_cast<std::size_t>(r)];
        name = Tr("None", "Brak");
        for (const LayoutItem& l : RowLayouts(r))
            if (l.layer == layer) name = Tr(l.en, l.pl);
    }
    return names;
}

// The texts are refreshed before the callback runs, as it receives the whole dialog and can read
// them from its data.
void CCostingDlg::OnPrintSummary() {
    UpdateSummary();
    if (m_printSummary) m_printSummary(*this);
}

// Copies the texts into the summary dialog, which keeps its own set, and waits until it is closed.
void CCostingDlg::OnShowSummary() {
    UpdateSummary();
    m_dlgSummary.m_texts = m_data.summary;
    m_dlgSummary.m_language = m_data.language;
    m_dlgSummary.DoModal();
}

// ---- collective box --------------------------------------------------------------------------

void CCostingDlg::OnSelchangeCollectiveBox() {
    UpdateData(true);
    m_data.collectBox = RecordOf(collectItems_, m_nCollectBoxItem, kNoEntry);
    const std::string inner = Tr("Internal dimensions:", "Wymiary wewn\xC4\x99trzne:");
    const std::string outer = Tr("External dimensions:", "Wymiary zewn\xC4\x99trzne:");
    // No box is looked up for "None" or "Choose optimal". In these cases, or when the record is
    // not found, the dimension texts show zeros.
    const CCollectBoxItem* box =
        m_data.collectBox < 0 ? nullptr : m_lists.collectBox.Find(m_data.collectBox);
    const CCollectBoxItem none;
    const CCollectBoxItem& b = box ? *box : none;
    m_strInnerDims = Format("%s %ux%ux%umm", inner, box ? b.m_nInnerLength : 0u,
                            box ? b.m_nInnerWidth : 0u, box ? b.m_nInnerHeight : 0u);
    m_strOuterDims = Format("%s %ux%ux%umm", outer, box ? b.m_nOuterLength : 0u,
                            box ? b.m_nOuterWidth : 0u, box ? b.m_nOuterHeight : 0u);
    UpdateData(false);
    ArrangeInCollectiveBox();
}

void CCostingDlg::ArrangeInCollectiveBox() {
    // Picks up the arrangement now selected, as 0 asks for a search and 1 to 6 ask for that one
    // orientation.
    UpdateData(true);
    // "Choose optimal" names no box: it shows what no box shows.
    const CCollectBoxItem* box =
        m_data.collectBox < 0 ? nullptr : m_lists.collectBox.Find(m_data.collectBox);
    const BoxArrangement a = costing::ArrangeInCollectiveBox(
        m_data.packageLength, m_data.packageWidth, m_data.packageHeight, box, m_nArrangement);
    m_data.boxCount = a.count;
    m_strPackResult = a.usedSpace;
    // A successful search replaces "Optimal" with the number it found. The combo is written before
    // the message so that it already shows that number behind it. The next call then finds a fixed
    // arrangement and does not announce it again.
    if (a.found) {
        m_nArrangement = a.arrangement;
        UpdateData(false);
        ui::MessageBox(this,
                       Tr("The most optimal planning in the box:",
                          "Najbardziej optymalne u\xC5\x82o\xC5\xBC"
                          "enie w kartonie:") +
                           Format(" %02i", a.arrangement),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Information);
        ShowArrangementPicture();
    }
    UpdateData(false);
}

void CCostingDlg::ShowArrangementPicture() {
    // Indexed by the arrangement: "Optimal" has picture 804, arrangements 1 to 5 have 799 to 803
    // and arrangement 6 has 798. The numbers do not run in order, hence the table. A combo without
    // a selection, -1, passes 0 instead of reading outside it.
    const int bitmaps[7] = {804, 799, 800, 801, 802, 803, 798};
    SetControlImage(kPicture,
                    m_nArrangement >= 0 && m_nArrangement <= 6 ? bitmaps[m_nArrangement] : 0);
}

}  // namespace costing
