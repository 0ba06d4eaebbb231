#include "costing/CostingDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "costing/PriceBackup.h"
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
using platform::text::Format;

namespace {

constexpr int T = CCostingDlg::kPageTop;

std::string Commas(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}
std::string Fixed(double v, int decimals) {
    return Commas(Format("%.*f", decimals, v));
}

// ---- the template ----------------------------------------------------------------------------

struct Ids {
    std::vector<int> labels, edits, readOnly, combos, buttons;
};

const res::DialogTemplate& CostingTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CCostingDlg::kTemplateId;
        d.caption = "Calculations";
        d.fontFace = "Tahoma";
        d.cx = 846;
        d.cy = 375;
        auto add = [&](int id, K kind, std::string text = {}, unsigned style = 0,
                       std::vector<std::string> items = {}) {
            res::ControlTemplate c = res::Control(id, kind, std::move(text), 0, 0, 10, 8, style);
            c.items = std::move(items);
            d.controls.push_back(std::move(c));
        };
        auto px = [&](int id, K kind, const std::string& text, int l, int tp, int r, int b,
                      unsigned style) {
            d.controls.push_back(res::Control(id, kind, text, static_cast<int>(l / 1.75), tp / 2,
                                              static_cast<int>((r - l) / 1.75), (b - tp) / 2,
                                              style));
        };
        const unsigned radio = st::PushLike | st::Auto | st::TabStop;
        const char* pages[5] = {"Parameters", "Die cuts prices", "Material price", "Price-lists",
                                "Palletizing"};
        for (int i = 0; i < 5; ++i)
            px(CCostingDlg::kPageButtons[i], K::RadioButton, pages[i],
               CCostingDlg::kPageButtonLeft[i], 8, CCostingDlg::kPageButtonLeft[i] + 127, 33,
               radio | (i == 0 ? st::Group : 0) | (i == 4 ? st::Hidden : 0));
        px(CCostingDlg::kBackup, K::Button, "Save price-lists backup", 1020, 8, 1244, 44,
           st::TabStop | st::Group);
        px(CCostingDlg::kRestore, K::Button, "Restore of price-lists from backup", 1248, 8, 1472,
           44, st::TabStop);
        px(1499, K::Static, "", 8, 50, 1472, 52, st::Sunken);
        for (int id : {1434, 1435, 1436, 1437, 1449, 1450, 1451, 1452}) add(id, K::GroupBox);

        const unsigned combo = st::DropDownList | st::VScroll | st::TabStop;
        const unsigned edit = st::TabStop | st::AutoHScroll;
        const unsigned ro = st::ReadOnly | st::AutoHScroll;
        add(1288, K::Static, "", st::AlignRight);
        add(CCostingDlg::kCurrency, K::ComboBox, "", combo, {"USD", "EUR", "PLN"});
        for (int id : {1285, 1283, 1284}) add(id, K::Static, "", st::AlignRight);
        for (int id : CCostingDlg::kRateEdits) add(id, K::Edit, "", edit);
        add(CCostingDlg::kRatesOrAdd, K::Button, "Dodaj wpis", st::TabStop | st::Multiline);
        for (int r = 0; r < 4; ++r) {
            add(1479 + r, K::Static);
            add(CCostingDlg::kSheetCombo[r], K::ComboBox, "", combo);
            add(CCostingDlg::kFormatLabel[r], K::Static);
            add(1540 + 2 * r, K::Static);
            add(CCostingDlg::kDieCutCombo[r], K::ComboBox, "", combo);
            add(CCostingDlg::kUnitsLabel[r], K::Static, "U\xC5\xBCytek:");
            add(1488 + 2 * r, K::Static);
            add(CCostingDlg::kPrintCombo[r], K::ComboBox, "", combo);
            add(CCostingDlg::kSheetLabel[r], K::Static, "Arkusz:");
            add(1502 + r, K::Static);
            add(CCostingDlg::kMaterialCombo[r], K::ComboBox, "", combo);
            add(1555 + r, K::Static);
            add(CCostingDlg::kLamTopCombo[r], K::ComboBox, "", combo);
            add(1563 + r, K::Static);
            add(CCostingDlg::kLamBottomCombo[r], K::ComboBox, "", combo);
            add(1508 + r, K::Static);
            add(CCostingDlg::kFoilCombo[r], K::ComboBox, "", combo);
            add(r < 3 ? 1514 + r : 1521, K::Static);
            add(CCostingDlg::kLacquerCombo[r], K::ComboBox, "", combo);
        }
        add(1526, K::Static, "", st::AlignRight);
        add(CCostingDlg::kRun, K::Edit, "", edit);
        add(1528, K::Static, "", st::AlignRight);
        add(CCostingDlg::kReserve, K::Edit, "", edit);
        add(CCostingDlg::kReserveUnit, K::ComboBox, "", combo, {"%", "szt."});
        add(1534, K::Static, "=", st::AlignCenter);
        add(CCostingDlg::kRunTotal, K::Edit, "", ro);
        add(1530, K::Static, "", st::AlignRight);
        add(CCostingDlg::kAddPerPiece, K::Edit, "", edit);
        add(1532, K::Static, "", st::AlignRight);
        add(CCostingDlg::kAddPerRun, K::Edit, "", edit);
        add(CCostingDlg::kCalculate, K::Button, "", st::TabStop | st::Multiline);
        add(CCostingDlg::kShowSummary, K::Button, "", st::TabStop | st::Multiline);
        add(CCostingDlg::kPrintSummary, K::Button, "", st::TabStop | st::Multiline);
        add(1538, K::Static);
        add(CCostingDlg::kExtras, K::Edit, "",
            st::TabStop | st::Multiline | st::WantReturn | st::VScroll);

        // Die-price page.
        for (int id : {1281, 1403, 1404, 1405, 1282, 1406, 1407, 1408, 1409, 1410, 1411,
                       1412, 1286, 1441, 1442, 1443, 1287, 1445, 1446, 1444, 1447, 1448})
            add(id, K::Static, "", st::AlignRight);
        for (int id : {1078, 1400, 1050, 1052, 1402, 1401, 1051, 1053, 1054, 1055, 1056,
                       1057, 1079, 1438, 1080, 1081, 1439, 1440, 1082, 1083, 1084, 1085})
            add(id, K::Edit, "", ro);
        // Material-cost page.
        for (int id = 1413; id <= 1428; ++id) add(id, K::Static, "", st::AlignRight);
        for (int id = 1453; id <= 1465; ++id) add(id, K::Static, "", st::AlignRight);
        for (int id = 1058; id <= 1077; ++id) add(id, K::Edit, "", ro);
        for (int id = 1086; id <= 1101; ++id) add(id, K::Edit, "", ro);
        // Prices.
        add(1430, K::Static, "", st::AlignRight);
        add(CCostingDlg::kKnifePrice, K::Edit, "", edit);
        add(1580, K::Static, "", st::AlignRight);
        add(CCostingDlg::kBalancingPrice, K::Edit, "", edit);
        add(1573, K::Static, "", st::AlignRight);
        add(CCostingDlg::kMaterialPrice, K::Edit, "", edit);
        add(1470, K::Static, "", st::AlignRight);
        add(CCostingDlg::kDieCutPrice, K::Edit, "", edit);
        add(CCostingDlg::kDelete, K::Button, "", st::TabStop);
        // Price-list selectors and the table's scroll bar.
        for (int i = 0; i < 6; ++i)
            add(CCostingDlg::kListButtons[i], K::RadioButton, "",
                radio | (i == 0 ? st::Group : 0) | (i == 5 ? st::Hidden : 0));
        add(CCostingDlg::kScrollBar, K::ScrollBar, "", st::Vertical | st::Group);
        // Collective box.
        add(1568, K::Static);
        add(CCostingDlg::kCollectBox, K::ComboBox, "", combo);
        add(CCostingDlg::kBoxCount, K::Edit, "", edit);
        add(1570, K::Static);
        add(1571, K::Static);
        add(CCostingDlg::kPackResult, K::Edit, "", ro);
        add(1574, K::Static);
        add(CCostingDlg::kPackDims, K::Edit, "", ro);
        add(1575, K::Static);
        add(CCostingDlg::kArrangement, K::ComboBox, "", combo);
        add(CCostingDlg::kPicture, K::Picture, "", st::Sunken);

        px(1, K::Button, "OK", 1216, 716, 1340, 742, st::TabStop | st::DefaultButton);
        px(2, K::Button, "Anuluj", 1348, 716, 1472, 742, st::TabStop);
        return d;
    }();
    return t;
}

// Fixed label texts: control, English, Polish.
struct LabelText {
    int id;
    const char* en;
    const char* pl;
};
constexpr LabelText kLabels[] = {
    {1398, "Parameters", "Parametry"},
    {1397, "Die cuts prices", "Ceny wykrojnik\xC3\xB3w"},
    {1433, "Material price", "Koszt materia\xC5\x82u"},
    {1399, "Price-lists", "Cenniki"},
    {1474, "Palletizing", "Paletyzacja"},
    {1594, "Save price-lists backup", "Zapisz kopi\xC4\x99 zapasow\xC4\x85 cennik\xC3\xB3w"},
    {1595, "Restore of price-lists from backup", "Odtw\xC3\xB3rz cenniki z kopii zapasowej"},
    {1288, "Currency:", "Waluta:"},
    {1285, "USD rate:", "kurs USD:"},
    {1283, "EUR rate:", "kurs EUR:"},
    {1284, "PLN rate:", "kurs PLN:"},
    {1479, "Cardboard/carton Sheet no 1 (choose layer):",
     "Tektura/karton Arkusz nr 1 (wybierz warstw\xC4\x99):"},
    {1480, "Cardboard/carton Sheet no 2 (choose layer):",
     "Tektura/karton Arkusz nr 2 (wybierz warstw\xC4\x99):"},
    {1481, "Liner Sheet no 1 (choose layer):", "Oklejka Arkusz nr 1 (wybierz warstw\xC4\x99):"},
    {1482, "Liner Sheet no 2 (choose layer):", "Oklejka Arkusz nr 2 (wybierz warstw\xC4\x99):"},
    {1526, "Volume:",
     "Nak\xC5\x82"
     "ad:"},
    {1528, "+ reserve:", "+ zapas:"},
    {1530, "Add to item:", "Doliczy\xC4\x87 do szt.:"},
    {1532, "Add to whole volume:",
     "Doliczy\xC4\x87 do ca\xC5\x82"
     "ego nak\xC5\x82"
     "adu:"},
    {1538, "Non standard elements:", "Niestandardowe elementy:"},
    {1395, "Calculate the price and show summary:",
     "Oblicz cen\xC4\x99 i poka\xC5\xBC "
     "podsumowanie:"},
    {1396, "Show summary:", "Poka\xC5\xBC podsumowanie:"},
    {1472, "Print summary:", "Drukuj podsumowanie:"},
    {1430, "1m knife price:",
     "Cena 1mb no\xC5\xBC"
     "a:"},
    {1580, "1m balancing knife price:",
     "Cena 1mb no\xC5\xBC"
     "a kompensac.:"},
    {1573, "1m2 material price:", "Cena 1m2 materia\xC5\x82u:"},
    {1470, "Price of die cutting (1 stroke):", "cena sztancowania (1 uderz.):"},
    {1403, "Knives length - (bottom layout) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (dno layout) [m]:"},
    {1441, "Knives length - (bottom layout) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (dno layout) [m]:"},
    {1404,
     "Die cut price (bottom 1 sample):", "Cena wykrojnika (dno 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1442,
     "Die cut price (bottom 1 sample):", "Cena wykrojnika (dno 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1405, "Die cut price (bottom layout):", "Cena wykrojnika (dno layout) [z\xC5\x82]:"},
    {1443, "Die cut price (bottom layout):", "Cena wykrojnika (dno layout) [z\xC5\x82]:"},
    {1406, "Knives length - (lid layout) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (wieko layout) [m]:"},
    {1445, "Knives length - (lid layout) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (wieko layout) [m]:"},
    {1407, "Die cut price (lid 1 sample):", "Cena wykrojnika (wieko 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1446, "Die cut price (lid 1 sample):", "Cena wykrojnika (wieko 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1408, "Die cut price (lid layout):", "Cena wykrojnika (wieko layout) [z\xC5\x82]:"},
    {1444, "Die cut price (lid layout):", "Cena wykrojnika (wieko layout) [z\xC5\x82]:"},
    {1409, "Knives length - (bottom+lid layout) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (dno+wieko layout) [m]:"},
    {1447, "Knives length - (bottom+lid layout) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (dno+wieko layout) [m]:"},
    {1410, "Die cut price (bottom+lid layout):", "Cena wykrojnika (dno+wieko layout) [z\xC5\x82]:"},
    {1448, "Die cut price (bottom+lid layout):", "Cena wykrojnika (dno+wieko layout) [z\xC5\x82]:"},
    {1411, "Knives length - (any samples) [m]:",
     "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (layout dowolne wzory) [m]:"},
    {1412, "Die cut price (any samples):", "Cena wykrojnika (layout dowolne wzory) [z\xC5\x82]:"},
    {1413, "Knives area (bottom 1 sample) [m2]:", "Obszar no\xC5\xBCy (dno 1 u\xC5\xBCytek) [m2]:"},
    {1453, "Knives area (bottom 1 sample) [m2]:", "Obszar no\xC5\xBCy (dno 1 u\xC5\xBCytek) [m2]:"},
    {1414, "Cost of material (bottom 1 sample):",
     "Koszt materia\xC5\x82u (dno 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1454, "Cost of material (bottom 1 sample):",
     "Koszt materia\xC5\x82u (dno 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1415, "Knives area (bottom layout) [m2]:", "Obszar no\xC5\xBCy (dno layout) [m2]:"},
    {1455, "Knives area (bottom layout) [m2]:", "Obszar no\xC5\xBCy (dno layout) [m2]:"},
    {1416, "Sheet area (bottom layout) [m2]:", "Powierzchnia arkusza (dno layout) [m2]:"},
    {1457, "Sheet area (bottom layout) [m2]:", "Powierzchnia arkusza (dno layout) [m2]:"},
    {1417, "The cost of sheet (bottom layout):",
     "Koszt arkusza materia\xC5\x82u (dno layout) [z\xC5\x82]:"},
    {1458, "The cost of sheet (bottom layout):",
     "Koszt arkusza materia\xC5\x82u (dno layout) [z\xC5\x82]:"},
    {1418, "Knives area (lid 1 sample) [m2]:", "Obszar no\xC5\xBCy (wieko 1 u\xC5\xBCytek) [m2]:"},
    {1456, "Knives area (lid 1 sample) [m2]:", "Obszar no\xC5\xBCy (wieko 1 u\xC5\xBCytek) [m2]:"},
    {1419, "Cost of material (lid 1 sample):",
     "Koszt materia\xC5\x82u (wieko 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1459, "Cost of material (lid 1 sample):",
     "Koszt materia\xC5\x82u (wieko 1 u\xC5\xBCytek) [z\xC5\x82]:"},
    {1420, "Knives area (lid layout) [m2]:", "Obszar no\xC5\xBCy (wieko layout) [m2]:"},
    {1460, "Knives area (lid layout) [m2]:", "Obszar no\xC5\xBCy (wieko layout) [m2]:"},
    {1421, "Sheet area (lid layout) [m2]:", "Powierzchnia arkusza (wieko layout) [m2]:"},
    {1461, "Sheet area (lid layout) [m2]:", "Powierzchnia arkusza (wieko layout) [m2]:"},
    {1422, "The cost of sheet (lid layout):",
     "Koszt arkusza materia\xC5\x82u (wieko layout) [z\xC5\x82]:"},
    {1462, "The cost of sheet (lid layout):",
     "Koszt arkusza materia\xC5\x82u (wieko layout) [z\xC5\x82]:"},
    {1423, "Knives area (bottom+lid layout) [m2]:", "Obszar no\xC5\xBCy (dno+wieko layout) [m2]:"},
    {1463, "Knives area (bottom+lid layout) [m2]:", "Obszar no\xC5\xBCy (dno+wieko layout) [m2]:"},
    {1424, "Sheet area (bottom+lid layout) [m2]:", "Powierzchnia arkusza (dno+wieko layout) [m2]:"},
    {1464, "Sheet area (bottom+lid layout) [m2]:", "Powierzchnia arkusza (dno+wieko layout) [m2]:"},
    {1425, "The cost of sheet (bottom+lid layout):",
     "Koszt arkusza materia\xC5\x82u (dno+wieko layout) [z\xC5\x82]:"},
    {1465, "The cost of sheet (bottom+lid layout):",
     "Koszt arkusza materia\xC5\x82u (dno+wieko layout) [z\xC5\x82]:"},
    {1426,
     "Knives area (any samples) [m2]:", "Obszar no\xC5\xBCy (layout dowolne u\xC5\xBCytki) [m2]:"},
    {1427,
     "Sheet area (any samples) [m2]:", "Powierzchnia arkusza (layout dowolne u\xC5\xBCytki) [m2]:"},
    {1428, "The cost of sheet (any samples):",
     "Koszt arkusza materia\xC5\x82u (layout dowolne u\xC5\xBCytki) [z\xC5\x82]:"},
    {1431, "Paper price list", "Cennik papieru"},
    {1432, "Print price list", "Cennik druku"},
    {1467, "Foliation price list", "Cennik foliowania"},
    {1468, "Varnishing price list", "Cennik lakierowania"},
    {1473, "Reserves of volume",
     "Zapasy nak\xC5\x82"
     "ad\xC3\xB3w"},
    {1569, "Collective boxes", "Kartony zbiorcze"},
    {1568, "Collective box (choose dimension):", "Karton zbiorczy (wybierz wymiar):"},
    {1574, "Dimensions of the package solid:", "Wymiary bry\xC5\x82y opakowania:"},
    {1575, "Planning in the box:",
     "U\xC5\x82o\xC5\xBC"
     "enie w kartonie:"},
    {2, "Cancel", "Anuluj"},
};

const char* const kMaterialTypes[2][7] = {
    {"corrugated cardboard", "folding cardboard", "coated paper", "chalk paper",
     "self adhesive paper", "self adhesive foil", "PP (polypropylene)"},
    {"tektura falista", "tektura lita", "karton", "kreda", "papier samoprzylepny",
     "folia samoprzylepna", "PP (polipropylen)"}};
const char* const kReserveTypes[2][5] = {
    {"Package construction material", "Package liner material", "Laminating the top",
     "Laminating the bottom", "Foliation"},
    {"Materia\xC5\x82 szkieletu opakowania", "Materia\xC5\x82 oklejki opakowania",
     "Kaszerowanie od g\xC3\xB3ry", "Kaszerowanie od spodu", "Foliowanie"}};

// The layouts each sheet row offers.
struct LayoutItem {
    int layer;
    const char* en;
    const char* pl;
};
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
    const auto it = std::find(items.begin(), items.end(), record);
    return it == items.end() ? none : static_cast<int>(it - items.begin());
}
int RecordOf(const std::vector<int>& items, int item, int none) {
    return item >= 0 && item < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(item)]
               : none;
}

// The paper material types a model family offers for the board materials.
bool OffersMaterial(const std::string& model, int type) {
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
bool IsLinerType(int type) {
    return type >= 2 && type <= 5;
}

}  // namespace

// ---- summary dialog --------------------------------------------------------------------------

namespace {
const res::DialogTemplate& SummaryTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CCalcSummaryDlg::kTemplateId;
        d.caption = "Calculation summary";
        d.fontFace = "Tahoma";
        d.cx = 470;
        d.cy = 262;
        for (int r = 0; r < 9; ++r)
            d.controls.push_back(
                res::Control(2000 + r, K::Static, "", 4, 22 + 14 * r, 96, 8, st::AlignRight));
        for (int s = 0; s < 4; ++s) {
            d.controls.push_back(
                res::Control(2020 + s, K::Static, "", 104 + 90 * s, 8, 86, 8, st::AlignCenter));
            for (int r = 0; r < 9; ++r)
                d.controls.push_back(res::Control(CCalcSummaryDlg::kSheetIds[s][r], K::Edit, "",
                                                  104 + 90 * s, 20 + 14 * r, 86, 12,
                                                  st::ReadOnly | st::AlignRight));
        }
        for (int i = 0; i < 6; ++i) {
            static constexpr int kRows[6] = {0, 1, 2, 2, 3, 3};
            const int row = kRows[i];
            const int col = (i == 3 || i == 5) ? 1 : 0;
            if (col == 0)
                d.controls.push_back(res::Control(2010 + i, K::Static, "", 4 + 0, 160 + 14 * row,
                                                  186, 8, st::AlignRight));
            else
                d.controls.push_back(res::Control(2010 + i, K::Static, "", 284, 160 + 14 * row, 86,
                                                  8, st::AlignRight));
            d.controls.push_back(res::Control(CCalcSummaryDlg::kTotalIds[i], K::Edit, "",
                                              col == 0 ? 194 : 374, 158 + 14 * row, 86, 12,
                                              st::ReadOnly | st::AlignRight));
        }
        d.controls.push_back(
            res::Control(1, K::Button, "OK", 330, 242, 64, 13, st::TabStop | st::DefaultButton));
        d.controls.push_back(res::Control(2, K::Button, "Anuluj", 400, 242, 64, 13, st::TabStop));
        return d;
    }();
    return t;
}
}  // namespace

CCalcSummaryDlg::CCalcSummaryDlg() : Dialog(SummaryTemplate()) {}

bool CCalcSummaryDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const bool pl = m_language == 1;
    SetCaption(pl ? "Podsumowanie kalkulacji" : "Calculation summary");
    const char* rows[2][9] = {
        {"Material volume:", "Sheet number:", "Cost of die cut:", "Cost of die cutting:",
         "Material cost:", "Laminating cost:", "Printing cost:", "Foliation cost:",
         "Varnishing cost:"},
        {"Ilo\xC5\x9B\xC4\x87 materia\xC5\x82u:", "Ilo\xC5\x9B\xC4\x87 arkuszy:",
         "Koszt wykrojnika:", "Koszt sztancowania:", "Koszt materia\xC5\x82u:",
         "Koszt kaszerowania:", "Koszt druku:", "Koszt foliowania:", "Koszt lakierowania:"}};
    const char* sheets[2][4] = {{"Sheet 1", "Sheet 2", "Sheet 1 liner", "Sheet 2 liner"},
                                {"Arkusz 1", "Arkusz 2", "Arkusz 1 oklejka", "Arkusz 2 oklejka"}};
    const char* totals[2][6] = {
        {"Additional costs:", "Cost of 4 dies:", "Price without dies:", "Price per item:",
         "Total price:", "Price per item:"},
        {"Dodatkowe koszty:", "Koszt 4 wykrojnik\xC3\xB3w:", "Cena bez wykrojnik\xC3\xB3w:",
         "Cena za sztuk\xC4\x99:", "Cena ca\xC5\x82kowita:", "Cena za sztuk\xC4\x99:"}};
    for (int r = 0; r < 9; ++r) SetItemText(2000 + r, rows[pl][r]);
    for (int s = 0; s < 4; ++s) SetItemText(2020 + s, sheets[pl][s]);
    for (int i = 0; i < 6; ++i) SetItemText(2010 + i, totals[pl][i]);
    SetItemText(2, pl ? "Anuluj" : "Cancel");
    return true;
}

void CCalcSummaryDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t s = 0; s < 4; ++s) {
        SheetSummary& t = m_texts.sheets[s];
        std::string* v[9] = {&t.materialVolume, &t.sheetNumber,  &t.dieCost,
                             &t.dieCuttingCost, &t.materialCost, &t.laminatingCost,
                             &t.printingCost,   &t.foilCost,     &t.lacquerCost};
        for (std::size_t r = 0; r < 9; ++r) dx.Text(kSheetIds[s][r], *v[r]);
    }
    std::string* totals[6] = {&m_texts.additionalCosts,  &m_texts.costOfDies,
                              &m_texts.priceWithoutDies, &m_texts.perItemWithoutDies,
                              &m_texts.totalPrice,       &m_texts.perItem};
    for (std::size_t i = 0; i < 6; ++i) dx.Text(kTotalIds[i], *totals[i]);
}

// ---- pages -----------------------------------------------------------------------------------

const std::vector<CCostingDlg::PageSet>& CCostingDlg::PageSets() {
    static const std::vector<PageSet> sets = [] {
        std::vector<PageSet> v;
        auto range = [](int a, int b) {
            std::vector<int> r;
            for (int i = a; i <= b; ++i) r.push_back(i);
            return r;
        };
        auto join = [](std::initializer_list<std::vector<int>> parts) {
            std::vector<int> r;
            for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
            return r;
        };
        constexpr unsigned P0 = 1, P1 = 2, P2 = 4, P3 = 8, P4 = 16;
        v.push_back({{1288, 1466, 1285, 1283, 1284, 1017, 1015, 1016}, P0});
        v.push_back({join({range(1479, 1482), range(1475, 1478), range(1483, 1486)}), P0});
        v.push_back(
            {join({{1540, 1542, 1544, 1546, 1539, 1541, 1543, 1545}, range(1547, 1550)}), P0});
        v.push_back(
            {join({{1488, 1490, 1492, 1494, 1487, 1489, 1491, 1493}, range(1495, 1498)}), P0});
        v.push_back({join({range(1502, 1505), {1506, 1507, 1517, 1518}}), P0});
        v.push_back(
            {join({range(1555, 1558), range(1551, 1554), range(1563, 1566), range(1559, 1562)}),
             P0});
        v.push_back({join({range(1508, 1511), {1512, 1513, 1519, 1520}}), P0});
        v.push_back({join({{1514, 1515, 1516, 1521}, range(1522, 1525)}), P0});
        v.push_back(
            {{1526, 1527, 1528, 1529, 1469, 1534, 1535, 1530, 1531, 1532, 1533, 1538, 1537}, P0});
        v.push_back({{1395, 1396, 1472}, P0});
        v.push_back({{1501}, P0 | P3});
        v.push_back({{1536}, P3});
        v.push_back({{1431, 1432, 1467, 1468, 1473}, P3});
        v.push_back({{1569}, 0});
        v.push_back({{1500}, P3});
        v.push_back({{1430, 1429, 1580, 1577}, P1 | P3});
        v.push_back({{1470, 1471}, P3});
        v.push_back({{1573, 1572}, P2});
        v.push_back({{1281, 1282, 1286, 1287, 1078, 1402, 1079, 1439}, P1 | P2});
        v.push_back({join({range(1403, 1412),
                           range(1441, 1448),
                           {1400, 1050, 1052, 1401, 1051, 1053, 1054, 1055, 1056, 1057, 1438, 1080,
                            1081, 1440, 1082, 1083, 1084, 1085}}),
                     P1});
        v.push_back(
            {join({range(1413, 1428), range(1453, 1465), range(1058, 1077), range(1086, 1101)}),
             P2});
        v.push_back({{1568, 1567, 1570, 1571, 1574, 1579, 1575, 1576, 1659, 1578, 1581}, P4});
        return v;
    }();
    return sets;
}

CCostingDlg::CCostingDlg() : Dialog(CostingTemplate()) {
    m_data.language = 0;
    BindHandlers();
}

std::string CCostingDlg::ValueText(int id) const {
    const auto it = values_.find(id);
    return it == values_.end() ? std::string() : it->second;
}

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
        On(kMaterialCombo[r], ui::Notify::SelChange, [this, rs] {
            UpdateData(true);
            m_data.request.sheets[rs].material =
                RecordOf(rs < 2 ? materialItems_ : linerItems_, m_nMaterial[rs], kNoPaper);
            UpdateData(false);
        });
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
    On(kArrangement, ui::Notify::SelChange, [this] {
        UpdateData(true);
        ShowArrangementPicture();
        UpdateData(false);
        ArrangeInCollectiveBox();
    });
}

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
    if (dx.Saving() && (m_data.orderVolume < 0 || volumeRequired_))
        dx.Range(kRun, m_data.orderVolume, 1, INT_MAX);
    dx.Int(kReserve, m_data.reserve);
    dx.Int(kRunTotal, m_data.request.quantityWithReserve);
    dx.ComboIndex(kReserveUnit, m_data.reserveUnit);
    dx.Text(kAddPerPiece, m_strAddPerPiece);
    dx.Text(kAddPerRun, m_strAddPerRun);
    dx.Text(kExtras, m_data.extras);
}

void CCostingDlg::SetFixedTexts() {
    const int pl = m_data.language == 1 ? 1 : 0;
    for (const LabelText& l : kLabels) SetItemText(l.id, pl ? l.pl : l.en);
    for (int r = 0; r < 4; ++r) {
        SetItemText(1540 + 2 * r, Tr("Die cutting:", "Sztancowanie:"));
        SetItemText(1488 + 2 * r, Tr("Colour of print:", "Kolory druku:"));
        SetItemText(1502 + r, Tr("Material:", "Materia\xC5\x82:"));
        SetItemText(1555 + r, Tr("lamination top:", "Kaszer. g\xC3\xB3ra:"));
        SetItemText(1563 + r, Tr("laminat. bottom:",
                                 "Kaszer. sp\xC3\xB3"
                                 "d:"));
        SetItemText(1508 + r, Tr("Foil:", "Folia:"));
        SetItemText(r < 3 ? 1514 + r : 1521, Tr("Varnish:", "Lakier:"));
    }
    SetCaption(Tr("Calculations", "Kalkulacje"));
}

void CCostingDlg::FillEntryDialogTexts() {
    const int pl = m_data.language == 1 ? 1 : 0;
    const std::string cancel = Tr("Cancel", "Anuluj");
    for (PriceEntryDlg* d : std::initializer_list<PriceEntryDlg*>{
             &m_dlgPaperEntry, &m_dlgPrintEntry, &m_dlgFoilEntry, &m_dlgLacquerEntry,
             &m_dlgReserveEntry, &m_dlgCollectBoxEntry})
        d->m_strCancel = cancel;
    CPaperEntryDlg& p = m_dlgPaperEntry;
    for (std::size_t i = 0; i < 7; ++i) p.m_strMaterialTypes[i] = kMaterialTypes[pl][i];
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

bool CCostingDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    SetFixedTexts();
    FillEntryDialogTexts();
    m_lists.LoadAll(m_strDbFolder);
    for (TableView& v : m_table) v = {};
    for (int r = 0; r < 4; ++r) {
        const int id = kDieCutCombo[r];
        AddString(id, "");
        AddString(id, Tr("Whole sheet", "Ca\xC5\x82y arkusz"));
        for (const char* f : {"1/2 ", "1/3 ", "1/4 ", "1/5 ", "1/6 ", "1/8 ", "1/9 ", "1/10 ",
                              "1/12 ", "1/15 ", "1/16 ", "1/20 "})
            AddString(id, std::string(f) + Tr("of sheet", "arkusza"));
        auto& items = layerItems_[static_cast<std::size_t>(r)];
        items = {kNoLayer};
        AddString(kSheetCombo[r], Tr("None", "Brak"));
        for (const LayoutItem& l : RowLayouts(r)) {
            AddString(kSheetCombo[r], Tr(l.en, l.pl));
            items.push_back(l.layer);
        }
        m_nSheet[static_cast<std::size_t>(r)] =
            std::max(0, ItemOf(items, m_data.request.sheets[static_cast<std::size_t>(r)].layer, 0));
        m_strFormat[static_cast<std::size_t>(r)] = "Format: ??? x ???mm";
    }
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
    UpdateData(false);
    OnPageButton();
    return true;
}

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

void CCostingDlg::ShowPage(int page) {
    for (const PageSet& s : PageSets())
        for (int id : s.ids) ShowControl(id, (s.pages >> page) & 1u);
    // Group boxes.
    const bool sheetGroups = page <= 2 || page == 4;
    for (int i = 0; i < 4; ++i) ShowControl(1434 + i, page == 4 ? i == 0 : sheetGroups);
    for (int i = 0; i < 3; ++i) ShowControl(1449 + i, page == 1 || page == 2);
    ShowControl(1452, false);
    const std::string group[4] = {Tr("Bottom", "Dno"), Tr("Lid", "Wieko"),
                                  Tr("Bottom+lid", "Dno+wieko"),
                                  Tr("Any samples", "Dowolne u\xC5\xBCytki")};
    const std::string liner[3] = {Tr("Bottom liner", "Dno oklejka"),
                                  Tr("Lid liner", "Wieko oklejka"),
                                  Tr("Bottom+Lid liner", "Dno+wieko oklejka")};
    for (int i = 0; i < 4; ++i) values_[1434 + i] = page == 1 || page == 2 ? group[i] : "";
    for (int i = 0; i < 3; ++i) values_[1449 + i] = page == 1 || page == 2 ? liner[i] : "";
    if (page == 0) m_strAddEntry = Tr("Update exchange rates", "Zaktualizuj kursy wymiany");
    if (page == 1) {
        values_[1281] = values_[1286] =
            Tr("Knives length - (bottom 1 sample) [m]:",
               "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (dno 1 u\xC5\xBCytek) [m]:");
        values_[1282] = values_[1287] =
            Tr("Knives length - (lid 1 sample) [m]:",
               "D\xC5\x82ugo\xC5\x9B\xC4\x87 no\xC5\xBCy - (wieko 1 u\xC5\xBCytek) [m]:");
    }
    if (page == 2) {
        values_[1281] = values_[1286] = Tr("Real sample surface (bottom) [m2]:",
                                           "Rzeczywista powierzchnia u\xC5\xBCytku (bottom) [m2]:");
        values_[1282] = values_[1287] = Tr("Real sample surface (lid) [m2]:",
                                           "Rzeczywista powierzchnia u\xC5\xBCytku (lid) [m2]:");
    }
    if (page == 1 || page == 3) {
        m_strKnifePrice = doc::FormatNumber(m_data.request.knifePrice, m_data.priceDecimals);
        m_strKnifePriceB = doc::FormatNumber(m_data.balancingKnifePrice, m_data.priceDecimals);
    }
    if (page == 2) m_strPaperPrice = doc::FormatNumber(m_data.materialPrice, m_data.priceDecimals);
    if (page == 3)
        m_strDieCutPrice =
            doc::FormatNumber(m_data.request.strokePrice, m_data.priceDecimals) + CurrencySymbol();
}

void CCostingDlg::OnPageButton() {
    UpdateData(true);
    const int page = std::clamp(m_nPage, 0, 4);
    ShowPage(page);
    UpdateData(false);
    if (page == 0) {
        for (int r = 0; r < 4; ++r) OnSelchangeSheet(r);
        for (int r = 0; r < 4; ++r) UpdateSheetClass(r);
        FillParameterCombos();
    } else if (page == 1 || page == 2) {
        RecalcDiePrices();
    } else if (page == 3) {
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
    ArrangeInCollectiveBox();
}

void CCostingDlg::FillParameterCombos() {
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
    for (std::size_t r = 0; r < 4; ++r) {
        const int choice = m_data.request.sheets[r].material;
        m_nMaterial[r] =
            choice == kNoPaper ? -1 : ItemOf(r < 2 ? materialItems_ : linerItems_, choice, -1);
    }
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
    collectItems_ = {kNoEntry, kOptimalBox};
    for (const CCollectBoxItem& b : m_lists.collectBox.Items()) {
        AddString(kCollectBox, b.m_strName);
        collectItems_.push_back(b.m_nRecord);
    }
    m_nCollectBoxItem = ItemOf(collectItems_, m_data.collectBox, 0);
    ResetContent(kArrangement);
    AddString(kArrangement, Tr("Optimal", "Optymalne"));
    for (const char* o : {"01", "02", "03", "04", "05", "06"}) AddString(kArrangement, o);
    m_nArrangement = 0;
}

// ---- layout ----------------------------------------------------------------------------------

void CCostingDlg::Place(int id, int left, int top, int right, int bottom) {
    MoveControl(id, {left, top, right, bottom});
}

void CCostingDlg::LayoutPage() {
    const int page = m_nPage;
    if (page == 0) {
        const int labels[4] = {1288, 1285, 1283, 1284};
        const int fields[4] = {kCurrency, 1017, 1015, 1016};
        for (int i = 0; i < 4; ++i) {
            Place(labels[i], 8, T + 32 * i + 3, 135, T + 32 * i + 25);
            Place(fields[i], 140, T + 32 * i, 267, T + 32 * i + 25);
        }
        Place(kRatesOrAdd, 272, T + 32, 399, T + 121);
        for (int k = 0; k < 4; ++k) {
            const int x0 = 14 + 334 * k;
            Place(1434 + k, x0 - 6, T + 124, x0 + 321, T + 449);
            Place(1479 + k, x0, T + 138, x0 + 315, T + 157);
            Place(kSheetCombo[k], x0, T + 160, x0 + 315, T + 185);
            Place(kFormatLabel[k], x0, T + 192, x0 + 315, T + 217);
            Place(1540 + 2 * k, x0, T + 227, x0 + 95, T + 249);
            Place(kDieCutCombo[k], x0 + 100, T + 224, x0 + 207, T + 249);
            Place(kUnitsLabel[k], x0 + 212, T + 227, x0 + 315, T + 249);
            Place(1488 + 2 * k, x0, T + 259, x0 + 95, T + 281);
            Place(kPrintCombo[k], x0 + 100, T + 256, x0 + 195, T + 281);
            Place(kSheetLabel[k], x0 + 200, T + 259, x0 + 315, T + 281);
            const int labelIds[5] = {1502 + k, 1555 + k, 1563 + k, 1508 + k,
                                     k < 3 ? 1514 + k : 1521};
            const int comboIds[5] = {kMaterialCombo[k], kLamTopCombo[k], kLamBottomCombo[k],
                                     kFoilCombo[k], kLacquerCombo[k]};
            for (int i = 0; i < 5; ++i) {
                const int y = T + 288 + 32 * i;
                Place(labelIds[i], x0, y + 3, x0 + 95, y + 25);
                Place(comboIds[i], x0 + 100, y, x0 + 315, y + 25);
            }
        }
        const int y = T + 456;
        Place(1526, 14, y + 3, 109, y + 25);
        Place(kRun, 114, y, 209, y + 25);
        Place(1528, 214, y + 3, 277, y + 25);
        Place(kReserve, 282, y, 377, y + 25);
        Place(kReserveUnit, 382, y, 445, y + 25);
        Place(1534, 450, y + 3, 465, y + 25);
        Place(kRunTotal, 470, y, 565, y + 25);
        Place(1530, 14, y + 35, 141, y + 57);
        Place(kAddPerPiece, 146, y + 32, 241, y + 57);
        Place(1532, 246, y + 35, 405, y + 57);
        Place(kAddPerRun, 410, y + 32, 505, y + 57);
        Place(kCalculate, 570, y, 697, y + 57);
        Place(kShowSummary, 702, y, 829, y + 57);
        Place(kPrintSummary, 834, y, 961, y + 57);
        Place(1538, 14, T + 520, 565, T + 539);
        Place(kExtras, 14, T + 542, 565, T + 631);
    } else if (page == 1) {
        const int tops[12] = {8, 40, 72, 104, 156, 188, 220, 252, 304, 336, 388, 420};
        const int leftLabels[12] = {1281, 1403, 1404, 1405, 1282, 1406,
                                    1407, 1408, 1409, 1410, 1411, 1412};
        const int leftValues[12] = {1078, 1400, 1050, 1052, 1402, 1401,
                                    1051, 1053, 1054, 1055, 1056, 1057};
        const int rightLabels[10] = {1286, 1441, 1442, 1443, 1287, 1445, 1446, 1444, 1447, 1448};
        const int rightValues[10] = {1079, 1438, 1080, 1081, 1439, 1440, 1082, 1083, 1084, 1085};
        for (int i = 0; i < 12; ++i) {
            const int y = T + tops[i];
            Place(leftLabels[i], 14, y + 3, 333, y + 25);
            Place(leftValues[i], 338, y, 433, y + 25);
            if (i < 10) {
                Place(rightLabels[i], 454, y + 3, 773, y + 25);
                Place(rightValues[i], 778, y, 873, y + 25);
            }
        }
        const int groups[4][2] = {{-8, 137}, {140, 285}, {288, 369}, {372, 453}};
        for (int i = 0; i < 4; ++i) Place(1434 + i, 8, T + groups[i][0], 441, T + groups[i][1]);
        for (int i = 0; i < 3; ++i) Place(1449 + i, 448, T + groups[i][0], 881, T + groups[i][1]);
        Place(1430, 888, T + 3, 1079, T + 25);
        Place(kKnifePrice, 1084, T, 1211, T + 25);
        Place(1580, 888, T + 35, 1079, T + 57);
        Place(kBalancingPrice, 1084, T + 32, 1211, T + 57);
    } else if (page == 2) {
        const int tops[18] = {8,   40,  72,  104, 136, 168, 220, 252, 284,
                              316, 348, 380, 432, 464, 496, 548, 580, 612};
        const int leftLabels[18] = {1413, 1414, 1415, 1416, 1417, 1281, 1418, 1419, 1420,
                                    1421, 1422, 1282, 1423, 1424, 1425, 1426, 1427, 1428};
        const int leftValues[18] = {1058, 1059, 1060, 1061, 1062, 1078, 1063, 1064, 1065,
                                    1066, 1067, 1402, 1070, 1071, 1072, 1074, 1075, 1076};
        const int rightLabels[15] = {1453, 1454, 1455, 1457, 1458, 1286, 1456, 1459,
                                     1460, 1461, 1462, 1287, 1463, 1464, 1465};
        const int rightValues[15] = {1086, 1087, 1088, 1090, 1091, 1079, 1092, 1093,
                                     1094, 1096, 1097, 1439, 1098, 1100, 1101};
        const std::pair<int, int> leftSecond[4] = {{2, 1068}, {8, 1069}, {12, 1073}, {15, 1077}};
        const std::pair<int, int> rightSecond[3] = {{2, 1089}, {8, 1095}, {12, 1099}};
        for (int i = 0; i < 18; ++i) {
            const int y = T + tops[i];
            Place(leftLabels[i], 14, y + 3, 333, y + 25);
            Place(leftValues[i], 338, y, 433, y + 25);
            if (i < 15) {
                Place(rightLabels[i], 556, y + 3, 875, y + 25);
                Place(rightValues[i], 880, y, 975, y + 25);
            }
        }
        for (auto [row, id] : leftSecond) Place(id, 440, T + tops[row], 535, T + tops[row] + 25);
        for (auto [row, id] : rightSecond) Place(id, 982, T + tops[row], 1077, T + tops[row] + 25);
        const int groups[4][2] = {{-8, 201}, {204, 413}, {416, 529}, {532, 645}};
        for (int i = 0; i < 4; ++i) Place(1434 + i, 8, T + groups[i][0], 543, T + groups[i][1]);
        for (int i = 0; i < 3; ++i) Place(1449 + i, 550, T + groups[i][0], 1085, T + groups[i][1]);
        Place(1573, 1092, T + 3, 1219, T + 25);
        Place(kMaterialPrice, 1224, T, 1351, T + 25);
    } else if (page == 3) {
        Place(1430, 8, T + 3, 135, T + 25);
        Place(kKnifePrice, 140, T, 267, T + 25);
        Place(1580, 272, T + 3, 463, T + 25);
        Place(kBalancingPrice, 468, T, 595, T + 25);
        Place(1470, 600, T + 3, 791, T + 25);
        Place(kDieCutPrice, 796, T, 923, T + 25);
        Place(kRatesOrAdd, 928, T, 1055, T + 25);
        Place(kDelete, 1060, T, 1187, T + 25);
        for (int i = 0; i < 6; ++i)
            Place(kListButtons[i], 8, T + 32 + 32 * i, 135, T + 57 + 32 * i);
    } else if (page == 4) {
        Place(1434, 8, T - 8, 625, T + 527);
    }
    Place(1568, 14, T + 6, 313, T + 25);
    Place(kCollectBox, 14, T + 28, 313, T + 53);
    Place(kBoxCount, 320, T + 28, 619, T + 53);
    Place(1570, 14, T + 60, 313, T + 79);
    Place(1571, 14, T + 82, 313, T + 101);
    Place(kPackResult, 320, T + 82, 619, T + 107);
    Place(1574, 14, T + 108, 313, T + 127);
    Place(kPackDims, 14, T + 130, 313, T + 155);
    Place(1575, 14, T + 166, 313, T + 185);
    Place(kArrangement, 14, T + 188, 313, T + 213);
    Place(kPicture, 14, T + 220, 314, T + 520);
    if (page == 3) {
        const int w = kTableWidth[std::clamp(m_nList, 0, 5)];
        Place(kScrollBar, kTableLeft + w, kTableTop, kTableLeft + w + 19,
              kTableTop + kTableHeight - 1);
    }
    Invalidate();
}

// ---- die prices and material cost -------------------------------------------------------------

void CCostingDlg::RecalcDiePrices() {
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
        for (const Sample& s : {Sample{0, 1058, 1059, 1078}, Sample{1, 1063, 1064, 1402},
                                Sample{6, 1086, 1087, 1079}, Sample{7, 1092, 1093, 1439}}) {
            const auto l = static_cast<std::size_t>(s.layer);
            values_[s.area] = Fixed(in.dieArea[l], 3);
            values_[s.cost] = doc::FormatNumber(in.dieArea[l] * m, p);
            values_[s.net] = Fixed(in.netArea[l] / 1000000.0, 6);
        }
        struct Layout {
            int layer, area, coverage, sheet, cost;
        };
        const std::string ofSheet = "% " + Tr("of sheet", "arkusza");
        for (const Layout& s :
             {Layout{2, 1060, 1068, 1061, 1062}, Layout{3, 1065, 1069, 1066, 1067},
              Layout{4, 1070, 1073, 1071, 1072}, Layout{5, 1074, 1077, 1075, 1076},
              Layout{8, 1088, 1089, 1090, 1091}, Layout{9, 1094, 1095, 1096, 1097},
              Layout{10, 1098, 1099, 1100, 1101}}) {
            const auto l = static_cast<std::size_t>(s.layer);
            const double c = in.sheetArea[l] != 0.0 ? 100.0 * in.dieArea[l] / in.sheetArea[l] : 0;
            values_[s.area] = Fixed(in.dieArea[l], 3);
            values_[s.coverage] = Commas(Format("%.2f%s", c, ofSheet));
            values_[s.sheet] = Fixed(in.sheetArea[l], 3);
            values_[s.cost] = doc::FormatNumber(in.sheetArea[l] * m, p);
        }
    }
}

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
    if (id == kDieCutPrice)
        *text += CurrencySymbol();
    else
        RecalcDiePrices();
    UpdateData(false);
}

// ---- parameters page -------------------------------------------------------------------------

void CCostingDlg::RefreshRates() {
    UpdateData(true);
    const int chosen = std::clamp(m_data.request.currency, 0, 2);
    for (int c = 0; c < 3; ++c) SetReadOnly(kRateEdits[c], c == chosen);
    m_strRate = RateTexts(m_data.request.rates, chosen);
    UpdateData(false);
}

void CCostingDlg::OnKillfocusRate(int currency) {
    UpdateData(true);
    const double x = ParseNumber(m_strRate[static_cast<std::size_t>(currency)]);
    // A rate of 0 would be divided by: it is not taken, and the edit shows the rate again.
    ApplyRateEntry(m_data.request.rates, std::clamp(m_data.request.currency, 0, 2), currency, x);
    RefreshRates();
}

void CCostingDlg::OnSelchangeSheet(int row) {
    UpdateData(true);
    const auto r = static_cast<std::size_t>(row);
    const int combos[7] = {kDieCutCombo[row], kPrintCombo[row],     kMaterialCombo[row],
                           kLamTopCombo[row], kLamBottomCombo[row], kFoilCombo[row],
                           kLacquerCombo[row]};
    for (int id : combos) EnableControl(id, true);
    SheetChoice& s = m_data.request.sheets[r];
    s.layer = RecordOf(layerItems_[r], m_nSheet[r], kNoLayer);
    s.width = s.height = 0.0;
    s.ups = s.secondUps = 0;
    if (s.layer >= 0 && s.layer <= 10) {
        const auto l = static_cast<std::size_t>(s.layer);
        s.width = m_data.inputs.sheetWidth[l];
        s.height = m_data.inputs.sheetHeight[l];
        s.ups = m_data.inputs.layoutCount[l];
        if (s.layer == 4) s.secondUps = m_data.inputs.lidCount4;
        if (s.layer == 10) s.secondUps = m_data.inputs.lidCount10;
    }
    if (m_nSheet[r] <= 0)
        for (int id : combos) EnableControl(id, false);
    s.width = std::max(0.0, s.width);
    s.height = std::max(0.0, s.height);
    m_strFormat[r] = FormatLabel(s.width, s.height);
    UpdateSheetClass(row);
    UpdateData(false);
    if (row == 0 || row == 2)
        OnSelchangeDieCut(row);
    else
        UpdateUnitsLabel(row);
    UpdateData(false);
}

void CCostingDlg::OnSelchangeDieCut(int row) {
    UpdateData(true);
    SheetChoice& s = m_data.request.sheets[static_cast<std::size_t>(row)];
    const bool combined = (row == 0 && s.layer == 4) || (row == 2 && s.layer == 10);
    s.dieCut = StepDieCut(s.dieCut, s.ups, s.secondUps, combined);
    UpdateData(false);
    UpdateUnitsLabel(row);
    UpdateData(false);
}

void CCostingDlg::UpdateUnitsLabel(int row) {
    const auto r = static_cast<std::size_t>(row);
    const SheetChoice& s = m_data.request.sheets[r];
    const bool combined = (row == 0 && s.layer == 4) || (row == 2 && s.layer == 10);
    m_strUnits[r] = UnitsLabel(s.dieCut, s.ups, s.secondUps, combined, m_data.language);
}

void CCostingDlg::UpdateSheetClass(int row) {
    const auto r = static_cast<std::size_t>(row);
    SheetChoice& s = m_data.request.sheets[r];
    costing::UpdateSheetClass(s.print, s.width, s.height, Tr("Sheet", "Arkusz"),
                              m_data.sheetClass[r]);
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
    s.pressFormat = 0;
    m_data.sheetClass[r].pressFormat = 0;
    m_data.sheetClass[r].sheetText.clear();
    m_strSheetSize[r].clear();
    UpdateSheetClass(row);
    UpdateData(false);
}

void CCostingDlg::UpdateTotalRun() {
    if (!UpdateData(true)) return;  // a refused volume or reserve prices nothing
    m_data.request.quantityWithReserve = TotalRun(
        m_data.orderVolume, m_data.reserve, m_data.reserveUnit, m_data.request.quantityWithReserve);
    UpdateData(false);
}

void CCostingDlg::OnKillfocusSurcharge(int id) {
    UpdateData(true);
    std::string& text = id == kAddPerPiece ? m_strAddPerPiece : m_strAddPerRun;
    double& value = id == kAddPerPiece ? m_data.request.addPerPiece : m_data.request.addPerRun;
    value = ParseNumber(text);
    text = doc::FormatNumber(value, m_data.priceDecimals);
    UpdateData(false);
}

void CCostingDlg::OnRatesOrAddEntry() {
    if (m_nPage == 0) {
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

void CCostingDlg::OnCalculate() {
    volumeRequired_ = true;
    const bool volumeTaken = UpdateData(true);
    volumeRequired_ = false;
    if (!volumeTaken) return;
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

void CCostingDlg::UpdateSummary() {
    m_data.summary = MakeSummary(m_data.results, m_data.priceDecimals, m_data.request.currency,
                                 m_data.orderVolume);
}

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

void CCostingDlg::OnPrintSummary() {
    UpdateSummary();
    if (m_printSummary) m_printSummary(*this);
}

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
    UpdateData(true);
    // "Choose optimal" names no box: it shows what no box shows.
    const CCollectBoxItem* box =
        m_data.collectBox < 0 ? nullptr : m_lists.collectBox.Find(m_data.collectBox);
    const BoxArrangement a = costing::ArrangeInCollectiveBox(
        m_data.packageLength, m_data.packageWidth, m_data.packageHeight, box, m_nArrangement);
    m_data.boxCount = a.count;
    m_strPackResult = a.usedSpace;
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
    const int bitmaps[7] = {804, 799, 800, 801, 802, 803, 798};
    SetControlImage(kPicture,
                    m_nArrangement >= 0 && m_nArrangement <= 6 ? bitmaps[m_nArrangement] : 0);
}

// ---- price-list table ------------------------------------------------------------------------

int CCostingDlg::ListSize(int list) const {
    switch (list) {
        case 0:
            return static_cast<int>(m_lists.paper.Size());
        case 1:
            return static_cast<int>(m_lists.print.Size());
        case 2:
            return static_cast<int>(m_lists.foil.Size());
        case 3:
            return static_cast<int>(m_lists.lacquer.Size());
        case 4:
            return static_cast<int>(m_lists.reserve.Size());
        case 5:
            return static_cast<int>(m_lists.collectBox.Size());
        default:
            return 0;
    }
}

namespace {
constexpr int kListCount = 6;
int ClampList(int list) {
    return std::clamp(list, 0, kListCount - 1);
}
}  // namespace

int CCostingDlg::ScrollMax() const {
    const TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int n = ListSize(m_nList);
    return n > v.visible ? n - v.visible : 0;
}

bool CCostingDlg::TableScrollable() const {
    return ListSize(m_nList) > m_table[static_cast<std::size_t>(ClampList(m_nList))].visible;
}

void CCostingDlg::UpdateTableScrollRange() {
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    if (TableScrollable()) {
        SetScrollRange(kScrollBar, 0, ScrollMax());
    } else {
        SetScrollRange(kScrollBar, 0, 0);
        v.first = 0;
    }
    m_nTableScroll = v.first;
    SetScrollPos(kScrollBar, v.first);
}

std::vector<int> CCostingDlg::ColumnEdges(int list) const {
    std::vector<int> w;
    switch (list) {
        case 0:
            w = {40, 0, 132, 75};
            for (int i = 0; i < 5; ++i) w.insert(w.end(), {80, 90});
            break;
        case 1:
            w = {40, 0};
            for (int i = 0; i < 3; ++i) w.insert(w.end(), {70, 90, 90});
            break;
        case 2:
            w = {40, 0, 130};
            break;
        case 3:
            w = {40, 0, 130, 130, 130};
            break;
        case 4:
            w = {40, 0, 130, 130};
            break;
        default:
            w = {40, 0, 130, 90, 90, 90, 90, 90, 90, 130};
            break;
    }
    int fixed = 0;
    for (int x : w) fixed += x;
    w[1] = kTableWidth[ClampList(list)] - 1 - fixed;
    std::vector<int> edges;
    int x = kTableLeft;
    for (int width : w) {
        edges.push_back(x);
        x += width;
    }
    edges.push_back(kTableLeft + kTableWidth[ClampList(list)] - 1);
    return edges;
}

std::vector<std::string> CCostingDlg::ColumnTitles(int list) const {
    const std::string no = Tr("No.", "Lp.");
    switch (list) {
        case 0: {
            std::vector<std::string> t = {no, Tr("Material name", "Nazwa materia\xC5\x82u"),
                                          Tr("Material type", "Typ materia\xC5\x82u"),
                                          Tr("Weight", "Gramatura")};
            for (int i = 0; i < 5; ++i) {
                t.push_back(Tr("Vol. (up to)", "Ilo\xC5\x9B\xC4\x87 (do)"));
                t.push_back(Tr("Price", "Cena"));
            }
            return t;
        }
        case 1: {
            std::vector<std::string> t = {no, Tr("Colour of print", "Typ druku")};
            for (int i = 0; i < 3; ++i) {
                t.push_back(Tr("Sheet", "Arkusz"));
                t.push_back(Tr("Base price",
                               "Cena sta\xC5\x82"
                               "a"));
                t.push_back(Tr("Price/pcs", "Cena/szt."));
            }
            return t;
        }
        case 2:
            return {no, Tr("Foil type", "Typ folii"), Tr("Price/m2", "Cena/m2")};
        case 3:
            return {no, Tr("Varnish type", "Typ lakieru"),
                    Tr("Base price",
                       "Cena sta\xC5\x82"
                       "a"),
                    Tr("Price", "Cena"), Tr("Minimum Price", "Cena minimalna")};
        case 4:
            return {no, Tr("Type of reserve", "Rodzaj zapasu"),
                    Tr("Volume (up to) pcs",
                       "Nak\xC5\x82"
                       "ad (do) szt."),
                    Tr("Reserve", "Zapas")};
        default:
            return {no,
                    Tr("Box name", "Nazwa kartonu"),
                    Tr("Mat.thick.", "Grubo\xC5\x9B\xC4\x87 mat."),
                    Tr("In.length", "D\xC5\x82ug.wewn."),
                    Tr("In.width", "Szer.wewn."),
                    Tr("In.height", "Wys.wewn."),
                    Tr("Out.length", "D\xC5\x82ug.zewn."),
                    Tr("Out.width", "Szer.zewn."),
                    Tr("Out.height", "Wys.zewn."),
                    Tr("Price/pcs", "Cena/szt.")};
    }
}

std::vector<std::string> CCostingDlg::RowTexts(int list, int position) const {
    const auto i = static_cast<std::size_t>(position);
    const int pl = m_data.language == 1 ? 1 : 0;
    std::vector<std::string> t = {Format("%u", static_cast<unsigned>(position + 1))};
    auto money = [](double v, int cur, int decimals) {
        return doc::FormatNumber(v, decimals) + CurrencyText(cur);
    };
    switch (list) {
        case 0: {
            const CPaperItem& p = m_lists.paper.Items()[i];
            t.push_back(p.m_strName);
            t.push_back(p.m_nMaterialType >= 0 && p.m_nMaterialType < 7
                            ? kMaterialTypes[pl][p.m_nMaterialType]
                            : "?");
            t.push_back(Format("%ug/m2", static_cast<unsigned>(p.m_nGrammage)));
            const double ranges[5] = {p.m_dRangeTo1, p.m_dRangeTo2, p.m_dRangeTo3, p.m_dRangeTo4,
                                      p.m_dRangeTo5};
            const double prices[5] = {p.m_dPrice1, p.m_dPrice2, p.m_dPrice3, p.m_dPrice4,
                                      p.m_dPrice5};
            for (int k = 0; k < 5; ++k) {
                t.push_back(doc::FormatNumber(ranges[k], 2) + PaperUnitText(p.m_nUnit));
                t.push_back(money(prices[k], p.m_nCurrency, 2) + "/" + PaperUnitText(p.m_nUnit));
            }
            break;
        }
        case 1: {
            const CPrintItem& p = m_lists.print.Items()[i];
            t.push_back(p.m_strName);
            const double base[3] = {p.m_dBasePriceB0, p.m_dBasePriceB1, p.m_dBasePriceB2};
            const double sheet[3] = {p.m_dSheetPriceB0, p.m_dSheetPriceB1, p.m_dSheetPriceB2};
            const char* names[3] = {"B0", "B1", "B2"};
            for (int k = 0; k < 3; ++k) {
                t.push_back(names[k]);
                t.push_back(money(base[k], p.m_nCurrency, 4));
                t.push_back(money(sheet[k], p.m_nCurrency, 4));
            }
            break;
        }
        case 2: {
            const CFoilItem& f = m_lists.foil.Items()[i];
            t.push_back(f.m_strName);
            t.push_back(money(f.m_dPricePerM2, f.m_nCurrency, 4));
            break;
        }
        case 3: {
            const CLacquerItem& l = m_lists.lacquer.Items()[i];
            t.push_back(l.m_strName);
            t.push_back(money(l.m_dBasePrice, l.m_nCurrency, 4));
            t.push_back(money(l.m_dUnitPrice, l.m_nCurrency, 4) + "/" +
                        (l.m_nUnit == 1 ? "sh." : "m2"));
            t.push_back(money(l.m_dMinPrice, l.m_nCurrency, 4));
            break;
        }
        case 4: {
            const CReserveItem& r = m_lists.reserve.Items()[i];
            const std::string pieces = Tr("pieces", "szt.");
            t.push_back(r.m_nType >= 0 && r.m_nType < 5 ? kReserveTypes[pl][r.m_nType] : "?");
            t.push_back(Format("%u%s", r.m_nVolumeTo, pieces));
            t.push_back(r.m_nUnit == 0   ? doc::FormatNumber(r.m_dReserve, 4) + "%"
                        : r.m_nUnit == 1 ? doc::FormatNumber(r.m_dReserve, 0) + pieces
                                         : std::string());
            break;
        }
        default: {
            const CCollectBoxItem& b = m_lists.collectBox.Items()[i];
            t.push_back(b.m_strName);
            t.push_back(doc::FormatNumber(b.m_dThickness, 2) + "mm");
            for (unsigned v : {b.m_nInnerLength, b.m_nInnerWidth, b.m_nInnerHeight,
                               b.m_nOuterLength, b.m_nOuterWidth, b.m_nOuterHeight})
                t.push_back(Format("%umm", v));
            t.push_back(money(b.m_dPricePerPiece, b.m_nCurrency, 4));
            break;
        }
    }
    return t;
}

void CCostingDlg::RedrawTable() {
    UpdateTableScrollRange();
    Invalidate();
}

void CCostingDlg::OnPaint(gfx::Canvas& canvas) {
    // The table is painted on the dialog's own surface: another page erases its area.
    canvas.FillSolidRect({140, kPageTop + 32, kClientWidth - 6, kClientHeight - 36},
                         SurfaceColor());
    if (m_nPage == 3) PaintTable(canvas);
}

void CCostingDlg::PaintTable(gfx::Canvas& dc) {
    const int list = ClampList(m_nList);
    TableView& v = m_table[static_cast<std::size_t>(list)];
    const int L = kTableLeft, Tt = kTableTop, W = kTableWidth[list], H = kTableHeight;
    const int n = ListSize(list);
    v.visible = (H - 25) / 24;
    static const platform::Color header[6] = {
        platform::Rgb(0, 0, 128),   platform::Rgb(0, 128, 64), platform::Rgb(240, 192, 0),
        platform::Rgb(240, 112, 0), platform::Rgb(208, 0, 0),  platform::Rgb(128, 0, 128)};
    const platform::Color title = list == 2 ? 0x000000 : 0xFFFFFF;
    const std::vector<int> edges = ColumnEdges(list);
    const std::vector<std::string> titles = ColumnTitles(list);

    gfx::FontSpec bold;
    bold.face = "Arial";
    bold.height = 16;
    bold.weight = 700;
    gfx::FontSpec normal = bold;
    normal.weight = 400;
    const gfx::Pen oldPen = dc.SelectPen(gfx::Pen{gfx::PenStyle::Solid, 1, 0x000000});
    const gfx::FontSpec oldFont = dc.SelectFont(bold);
    dc.FillSolidRect({L + 1, Tt + 1, L + W - 1, Tt + 24}, header[list]);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign(gfx::align::Center | gfx::align::Top);
    dc.SetTextColor(title);
    for (std::size_t c = 0; c < titles.size() && c + 1 < edges.size(); ++c)
        dc.TextOut((edges[c] + edges[c + 1]) / 2, Tt + 3, titles[c]);
    for (int y = Tt + 24; y < Tt + H; y += 24) {
        dc.MoveTo(L, y);
        dc.LineTo(L + W - 1, y);
    }
    dc.SelectFont(normal);
    dc.SetTextColor(0x000000);
    static const platform::Color paperEven[7] = {
        platform::Rgb(255, 232, 184), platform::Rgb(219, 236, 255), platform::Rgb(255, 255, 234),
        platform::Rgb(255, 255, 255), platform::Rgb(255, 224, 224), platform::Rgb(217, 255, 253),
        platform::Rgb(219, 204, 255)};
    static const platform::Color paperOdd[7] = {
        platform::Rgb(217, 198, 157), platform::Rgb(166, 190, 227), platform::Rgb(192, 192, 176),
        platform::Rgb(192, 192, 192), platform::Rgb(255, 160, 160), platform::Rgb(141, 227, 221),
        platform::Rgb(164, 143, 216)};
    int r = 0;
    for (; r < v.visible && v.first + r < n; ++r) {
        const int y = Tt + 24 * r + 25;
        platform::Color colour = r % 2 == 0 ? 0xFFFFFF : platform::Rgb(192, 192, 192);
        if (list == 0) {
            const int type =
                m_lists.paper.Items()[static_cast<std::size_t>(v.first + r)].m_nMaterialType;
            if (type >= 0 && type < 7) colour = r % 2 == 0 ? paperEven[type] : paperOdd[type];
        }
        const std::vector<std::string> cells = RowTexts(list, v.first + r);
        for (std::size_t c = 0; c < cells.size() && c + 1 < edges.size(); ++c) {
            const int left = edges[c], right = edges[c + 1];
            dc.FillSolidRect({left + 1, y, right, y + 23}, colour);
            const bool leftAligned = c == 1;
            const bool centred = list == 0 && c == 2;
            if (leftAligned) {
                dc.SetTextAlign(gfx::align::Left | gfx::align::Top);
                dc.TextOut(left + 3, y + 2, cells[c]);
            } else if (centred) {
                dc.SetTextAlign(gfx::align::Center | gfx::align::Top);
                dc.TextOut((left + right) / 2, y + 2, cells[c]);
            } else {
                dc.SetTextAlign(gfx::align::Right | gfx::align::Top);
                dc.TextOut(right - 2, y + 2, cells[c]);
            }
        }
    }
    if (v.selected >= v.first && v.selected < v.first + v.visible && v.selected < n) {
        const int top = Tt + 24 * (v.selected - v.first) + 25;
        dc.FrameRect({L + 1, top, L + W - 1, top + 23}, 0x000000);
    }
    if (r < v.visible) dc.FillSolidRect({L + 1, Tt + 24 * r + 25, L + W - 1, Tt + H - 1}, 0x000000);
    for (std::size_t c = 1; c + 1 < edges.size(); ++c) {
        dc.MoveTo(edges[c], Tt);
        dc.LineTo(edges[c], Tt + H - 1);
    }
    dc.MoveTo(L, Tt);
    dc.LineTo(L, Tt + H - 1);
    dc.LineTo(L + W - 1, Tt + H - 1);
    dc.LineTo(L + W - 1, Tt);
    dc.LineTo(L, Tt);
    dc.SelectFont(oldFont);
    dc.SelectPen(oldPen);
}

void CCostingDlg::OnPriceListButton() {
    UpdateData(true);
    m_nList = ClampList(m_nList);
    for (TableView& v : m_table) {
        v.first = 0;
        v.selected = 0;
    }
    // The rows that fit are known before the first paint, so the range is right at once.
    m_table[static_cast<std::size_t>(m_nList)].visible = kTableRows;
    const char* add[6][2] = {{"Add material", "Dodaj materia\xC5\x82"},
                             {"Add print mode", "Dodaj typ druku"},
                             {"Add type of foil", "Dodaj typ foliowania"},
                             {"Add type of varnish", "Dodaj typ lakieru"},
                             {"Add reserve type", "Dodaj rodzaj zapasu"},
                             {"Add collective box", "Dodaj karton zbiorczy"}};
    const char* del[6][2] = {{"Delete material", "Usu\xC5\x84 materia\xC5\x82"},
                             {"Delete print mode", "Usu\xC5\x84 typ druku"},
                             {"Delete type of foil", "Usu\xC5\x84 typ foliowania"},
                             {"Delete type of varnish", "Usu\xC5\x84 typ lakieru"},
                             {"Delete reserve type", "Usu\xC5\x84 rodzaj zapasu"},
                             {"Delete collective box", "Usu\xC5\x84 karton zbiorczy"}};
    m_strAddEntry = Tr(add[m_nList][0], add[m_nList][1]);
    m_strDeleteEntry = Tr(del[m_nList][0], del[m_nList][1]);
    UpdateTableScrollRange();
    UpdateData(false);
    if (m_nPage == 3) LayoutPage();
}

int CCostingDlg::RowAt(platform::IPoint p) const {
    const int list = ClampList(m_nList);
    const int L = kTableLeft, Tt = kTableTop, W = kTableWidth[list], H = kTableHeight;
    if (!(p.x > L && p.x < L + W - 1 && p.y > Tt + 24 && p.y < Tt + H - 1)) return -1;
    return (p.y - Tt) / 24;  // 1 for the first entry row
}

void CCostingDlg::OnMouse(const ui::MouseEvent& e) {
    if (m_nPage != 3) return;
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int n = ListSize(m_nList);
    switch (e.kind) {
        case ui::MouseEvent::Kind::LeftDown: {
            const int r = RowAt(e.pos);
            if (r > 0 && v.first + r - 1 < n) {
                dragging_ = true;
                dragStart_ = e.pos;
                v.dragFirst = v.first;
                if (r <= v.visible) v.selected = v.first + r - 1;
            }
            RedrawTable();
            break;
        }
        case ui::MouseEvent::Kind::LeftUp:
            dragging_ = false;
            break;
        case ui::MouseEvent::Kind::Move:
            if (dragging_ && e.leftHeld) {
                const int dy = e.pos.y - dragStart_.y;
                if (std::abs(dy) >= 24 && n >= v.visible) {
                    v.first = std::clamp(v.dragFirst - dy / 24, 0, std::max(0, n - v.visible));
                    RedrawTable();
                }
            } else {
                dragging_ = false;
            }
            break;
        case ui::MouseEvent::Kind::Wheel:
            if (n >= v.visible) {
                v.first = std::clamp(v.first - e.wheelDelta / 120, 0, std::max(0, n - v.visible));
                RedrawTable();
            }
            break;
        case ui::MouseEvent::Kind::LeftDoubleClick: {
            const int r = RowAt(e.pos);
            if (r > 0 && r <= v.visible && v.first + r - 1 < n) {
                v.selected = v.first + r - 1;
                EditPriceListEntry(v.selected);
            }
            break;
        }
        default:
            break;
    }
}

void CCostingDlg::OnVScroll(int code, int pos, int scrollBarId) {
    if (scrollBarId != kScrollBar || !TableScrollable()) return;
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int max = ScrollMax();
    switch (code) {
        case 0:
            if (v.first > 0) --v.first;
            break;
        case 1:
            if (v.first < max) ++v.first;
            break;
        case 2:
            v.first = v.first >= v.visible ? v.first - v.visible : 0;
            break;
        case 3:
            v.first = std::min(v.first + v.visible, max);
            break;
        case 4:
        case 5:
            v.first = std::clamp(pos, 0, max);
            break;
        case 6:
            v.first = 0;
            break;
        case 7:
            if (v.first < max) v.first = max;
            break;
        default:
            break;
    }
    RedrawTable();
}

bool CCostingDlg::PreTranslateKey(const ui::KeyEvent& e) {
    if (e.kind != ui::KeyEvent::Kind::Down || m_nPage != 3) return false;
    TableView& v = m_table[static_cast<std::size_t>(ClampList(m_nList))];
    const int n = ListSize(m_nList);
    namespace keys = platform::keys;
    switch (e.key) {
        case keys::Delete:
            OnDeleteEntry();
            return true;
        case keys::Down:
            if (n > 0) {
                v.selected = std::min(v.selected + 1, n - 1);
                if (v.selected >= v.first + v.visible) ++v.first;
                RedrawTable();
            }
            return true;
        case keys::Up:
            if (n > 0) {
                v.selected = std::max(v.selected - 1, 0);
                if (v.selected < v.first) v.first = v.selected;
                RedrawTable();
            }
            return true;
        case keys::Left:
        case keys::Right:
            return true;
        default:
            return false;
    }
}

// ---- adding, editing and deleting entries ----------------------------------------------------

namespace {

void ToDialog(const CPaperItem& e, CPaperEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nInitMaterialType =
        e.m_nMaterialType >= 0 && e.m_nMaterialType < 7 ? e.m_nMaterialType : -1;
    d.m_dGrammage = e.m_nGrammage;
    d.m_nCurrency = e.m_nCurrency;
    d.m_nUnit = e.m_nUnit;
    d.m_dRangeTo = {e.m_dRangeTo1, e.m_dRangeTo2, e.m_dRangeTo3, e.m_dRangeTo4, e.m_dRangeTo5};
    d.m_dPrice = {e.m_dPrice1, e.m_dPrice2, e.m_dPrice3, e.m_dPrice4, e.m_dPrice5};
}
void FromDialog(const CPaperEntryDlg& d, CPaperItem& e) {
    e.m_strName = d.m_strName;
    e.m_nMaterialType = d.m_nMaterialType;
    e.m_nGrammage = d.m_dGrammage < 2147483647.0 ? static_cast<int>(d.m_dGrammage) : 2147483647;
    e.m_nCurrency = d.m_nCurrency;
    e.m_nUnit = d.m_nUnit;
    e.m_dRangeTo1 = d.m_dRangeTo[0], e.m_dRangeTo2 = d.m_dRangeTo[1];
    e.m_dRangeTo3 = d.m_dRangeTo[2], e.m_dRangeTo4 = d.m_dRangeTo[3];
    e.m_dRangeTo5 = d.m_dRangeTo[4];
    e.m_dPrice1 = d.m_dPrice[0], e.m_dPrice2 = d.m_dPrice[1], e.m_dPrice3 = d.m_dPrice[2];
    e.m_dPrice4 = d.m_dPrice[3], e.m_dPrice5 = d.m_dPrice[4];
}
void ToDialog(const CPrintItem& e, CPrintEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nCurrency = e.m_nCurrency;
    d.m_dBasePrice = {e.m_dBasePriceB0, e.m_dBasePriceB1, e.m_dBasePriceB2};
    d.m_dSheetPrice = {e.m_dSheetPriceB0, e.m_dSheetPriceB1, e.m_dSheetPriceB2};
}
void FromDialog(const CPrintEntryDlg& d, CPrintItem& e) {
    e.m_strName = d.m_strName;
    e.m_nCurrency = d.m_nCurrency;
    e.m_dBasePriceB0 = d.m_dBasePrice[0], e.m_dBasePriceB1 = d.m_dBasePrice[1];
    e.m_dBasePriceB2 = d.m_dBasePrice[2];
    e.m_dSheetPriceB0 = d.m_dSheetPrice[0], e.m_dSheetPriceB1 = d.m_dSheetPrice[1];
    e.m_dSheetPriceB2 = d.m_dSheetPrice[2];
}
void ToDialog(const CFoilItem& e, CFoilEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nCurrency = e.m_nCurrency;
    d.m_dPrice = e.m_dPricePerM2;
}
void FromDialog(const CFoilEntryDlg& d, CFoilItem& e) {
    e.m_strName = d.m_strName;
    e.m_nCurrency = d.m_nCurrency;
    e.m_dPricePerM2 = d.m_dPrice;
}
void ToDialog(const CLacquerItem& e, CLacquerEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nCurrency = e.m_nCurrency;
    d.m_nUnit = e.m_nUnit;
    d.m_dBasePrice = e.m_dBasePrice;
    d.m_dUnitPrice = e.m_dUnitPrice;
    d.m_dMinPrice = e.m_dMinPrice;
}
void FromDialog(const CLacquerEntryDlg& d, CLacquerItem& e) {
    e.m_strName = d.m_strName;
    e.m_nCurrency = d.m_nCurrency;
    e.m_nUnit = d.m_nUnit;
    e.m_dBasePrice = d.m_dBasePrice;
    e.m_dUnitPrice = d.m_dUnitPrice;
    e.m_dMinPrice = d.m_dMinPrice;
}
void ToDialog(const CReserveItem& e, CReserveEntryDlg& d) {
    d.m_nType = e.m_nType;
    d.m_nVolumeTo = e.m_nVolumeTo;
    d.m_nUnit = e.m_nUnit;
    d.m_dReserve = e.m_dReserve;
}
void FromDialog(const CReserveEntryDlg& d, CReserveItem& e) {
    e.m_nType = d.m_nType;
    e.m_nVolumeTo = d.m_nVolumeTo;
    e.m_nUnit = d.m_nUnit;
    e.m_dReserve = d.m_nUnit == 1 ? std::trunc(d.m_dReserve) : d.m_dReserve;
}
void ToDialog(const CCollectBoxItem& e, CCollectBoxEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_dThickness = e.m_dThickness;
    d.m_nInner = {e.m_nInnerLength, e.m_nInnerWidth, e.m_nInnerHeight};
    d.m_nOuter = {e.m_nOuterLength, e.m_nOuterWidth, e.m_nOuterHeight};
    d.m_nCurrency = e.m_nCurrency;
    d.m_dPrice = e.m_dPricePerPiece;
}
void FromDialog(const CCollectBoxEntryDlg& d, CCollectBoxItem& e) {
    e.m_strName = d.m_strName;
    e.m_dThickness = d.m_dThickness;
    e.m_nInnerLength = d.m_nInner[0], e.m_nInnerWidth = d.m_nInner[1];
    e.m_nInnerHeight = d.m_nInner[2];
    e.m_nOuterLength = d.m_nOuter[0], e.m_nOuterWidth = d.m_nOuter[1];
    e.m_nOuterHeight = d.m_nOuter[2];
    e.m_nCurrency = d.m_nCurrency;
    e.m_dPricePerPiece = d.m_dPrice;
}

// The values an empty list starts the entry dialog with.
template <class Item>
Item EmptyListDefaults() {
    Item e;
    if constexpr (std::is_same_v<Item, CPaperItem>) {
        e.m_nMaterialType = -1;
        e.m_nGrammage = 300;
        e.m_dRangeTo1 = e.m_dRangeTo2 = e.m_dRangeTo3 = e.m_dRangeTo4 = e.m_dRangeTo5 = 0.0;
    }
    return e;
}

template <class Item>
bool Confirmed(const Item& e) {
    if constexpr (std::is_same_v<Item, CReserveItem>)
        return e.m_nType >= 0;
    else
        return !e.m_strName.empty();
}

struct Captions {
    const char* addEn;
    const char* addPl;
    const char* editEn;
    const char* editPl;
};
constexpr Captions kCaptions[6] = {
    {"Add new material", "Dodaj nowy materia\xC5\x82", "Material parameters",
     "Parametry materia\xC5\x82u"},
    {"Add new print mode", "Dodaj nowy typ druku", "Print parameters", "Parametry druku"},
    {"Add new foil type", "Dodaj nowy typ folii", "Foil parameters", "Parametry folii"},
    {"Add new varnish type", "Dodaj nowy typ lakieru", "Varnish parameters", "Parametry lakieru"},
    {"Add new type of reserve", "Dodaj nowy rodzaj zapasu", "Reserve parameters",
     "Parametry zapasu"},
    {"Add new dimension of collective box", "Dodaj nowy wymiar kartonu zbiorczego",
     "Collective box parameters", "Parametry kartonu zbiorczego"}};

}  // namespace

namespace {
// Adds to or edits one list through its entry dialog. `position` < 0 adds.
template <class Item, class Dlg>
void RunEntry(CCostingDlg& owner, PriceList<Item>& list, Dlg& dlg, int listIndex, int position,
              int& selected) {
    const bool adding = position < 0;
    const Captions& c = kCaptions[listIndex];
    dlg.m_strCaption = owner.Tr(adding ? c.addEn : c.editEn, adding ? c.addPl : c.editPl);
    const int from = adding ? selected : position;
    const Item start = from >= 0 && from < static_cast<int>(list.Size())
                           ? list.Items()[static_cast<std::size_t>(from)]
                           : EmptyListDefaults<Item>();
    ToDialog(start, dlg);
    dlg.WriteDecimalTexts();
    if (dlg.DoModal() != ui::kOk) return;
    Item e = start;
    FromDialog(dlg, e);
    if (!Confirmed(e)) return;
    const std::string& db = owner.m_strDbFolder;
    auto fileError = [&] {
        ui::MessageBox(&owner,
                       owner.Tr("Error while saving file!",
                                "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                                "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    };
    if (adding) {
        constexpr bool capped = PriceList<Item>::kKind == PriceListKind::Print ||
                                PriceList<Item>::kKind == PriceListKind::CollectBox;
        if (capped && list.Size() >= static_cast<std::size_t>(kMaxListEntries)) {
            ui::MessageBox(
                &owner,
                owner.Tr("This price list holds 1000 entries: no more can be added.",
                         "Ten cennik ma 1000 wpis\xC3\xB3w: nie mo\xC5\xBCna doda\xC4\x87 "
                         "kolejnego."),
                ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
            return;
        }
        if (!AppendEntry(db, e)) return fileError();
        list.Add(std::move(e));
    } else {
        if (!RewriteEntry(db, e)) return fileError();
        list.Items()[static_cast<std::size_t>(position)] = std::move(e);
    }
    list.Sort();
}
}  // namespace

void CCostingDlg::AddPriceListEntry() {
    EditPriceListEntry(-1);
}

void CCostingDlg::EditPriceListEntry(int position) {
    const int list = ClampList(m_nList);
    int& sel = m_table[static_cast<std::size_t>(list)].selected;
    switch (list) {
        case 0:
            RunEntry(*this, m_lists.paper, m_dlgPaperEntry, 0, position, sel);
            break;
        case 1:
            RunEntry(*this, m_lists.print, m_dlgPrintEntry, 1, position, sel);
            break;
        case 2:
            RunEntry(*this, m_lists.foil, m_dlgFoilEntry, 2, position, sel);
            break;
        case 3:
            RunEntry(*this, m_lists.lacquer, m_dlgLacquerEntry, 3, position, sel);
            break;
        case 4:
            RunEntry(*this, m_lists.reserve, m_dlgReserveEntry, 4, position, sel);
            m_lists.SplitReserves();
            break;
        default:
            RunEntry(*this, m_lists.collectBox, m_dlgCollectBoxEntry, 5, position, sel);
            break;
    }
    RedrawTable();
}

void CCostingDlg::OnDeleteEntry() {
    const int list = ClampList(m_nList);
    TableView& v = m_table[static_cast<std::size_t>(list)];
    const int n = ListSize(list);
    if (n == 0 || v.selected < 0 || v.selected >= n) return;
    if (ui::MessageBox(this,
                       Tr("Do You really want to delete selected record?",
                          "Czy rzeczywi\xC5\x9B"
                          "cie chcesz usun\xC4\x85\xC4\x87 zaznaczony rekord?"),
                       ui::Caption::App(), ui::Buttons::OkCancel, ui::Icon::Question) != ui::kOk)
        return;
    const auto pos = static_cast<std::size_t>(v.selected);
    bool done = false;
    switch (list) {
        case 0:
            done = DeleteEntry(m_strDbFolder, m_lists.paper, pos, v.selected);
            break;
        case 1:
            done = DeleteEntry(m_strDbFolder, m_lists.print, pos, v.selected);
            break;
        case 2:
            done = DeleteEntry(m_strDbFolder, m_lists.foil, pos, v.selected);
            break;
        case 3:
            done = DeleteEntry(m_strDbFolder, m_lists.lacquer, pos, v.selected);
            break;
        case 4:
            done = DeleteEntry(m_strDbFolder, m_lists.reserve, pos, v.selected);
            m_lists.SplitReserves();
            break;
        default:
            done = DeleteEntry(m_strDbFolder, m_lists.collectBox, pos, v.selected);
            break;
    }
    if (v.selected < 0) v.selected = 0;
    if (!done)
        ui::MessageBox(this,
                       Tr("Error while saving file!",
                          "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                          "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    RedrawTable();
}

void CCostingDlg::OnBackupPriceLists() {
    ui::FileDialogRequest rq;
    rq.open = false;
    rq.defaultExt = "dat";
    rq.initialName = DefaultBackupName(ui::CurrentHost().ClockNow().Now());
    rq.filter = "Backup (*.dat)|*.dat||";
    rq.title = Tr("Enter backup filename", "Podaj nazw\xC4\x99 pliku kopii zapasowej");
    rq.overwritePrompt = true;
    const ui::FileDialogResult r = ui::CurrentHost().ChooseFile(rq);
    if (!r.ok) return;
    if (BackupPriceLists(m_strDbFolder, r.path) != BackupResult::Written)
        ui::MessageBox(this,
                       Tr("Error while saving file!",
                          "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                          "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
}

void CCostingDlg::OnRestorePriceLists() {
    ui::FileDialogRequest rq;
    rq.open = true;
    rq.defaultExt = "dat";
    rq.filter = "Backup (*.dat)|*.dat||";
    rq.title = Tr("Choose backup file", "Wybierz plik z kopi\xC4\x85 zapasow\xC4\x85");
    const ui::FileDialogResult r = ui::CurrentHost().ChooseFile(rq);
    if (!r.ok) return;
    if (ui::MessageBox(this,
                       Tr("Restore data from the backup will delete the current price lists. "
                          "Continue?",
                          "Odtworzenie cennik\xC3\xB3w z kopii zapasowej skasuje aktualne "
                          "cenniki. Kontynuowa\xC4\x87?"),
                       ui::Caption::App(), ui::Buttons::OkCancel, ui::Icon::Question) != ui::kOk)
        return;
    if (RestorePriceLists(m_strDbFolder, r.path) != RestoreResult::Restored)
        ui::MessageBox(this,
                       Tr("Error while reading file!",
                          "Podczas odczytu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                          "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    m_lists.LoadAll(m_strDbFolder);
    RedrawTable();
}

}  // namespace costing
