// The costing dialog's pages: which controls each shows, and where.
#include "costing/CostingDlg.h"

#include <algorithm>

#include "doc/Colours.h"

namespace costing {

namespace {

// Page coordinates below are written as offsets from this top edge, so moving kPageTop shifts all
// pages together.
constexpr int T = CCostingDlg::kPageTop;

}  // namespace

// ---- pages -----------------------------------------------------------------------------------

const std::vector<CCostingDlg::PageSet>& CCostingDlg::PageSets() {
    // Built on the first call and kept for the life of the program. Each set joins control ids
    // with a mask of the pages that show them, and ShowPage reads it.
    static const std::vector<PageSet> sets = [] {
        std::vector<PageSet> v;
        // Both ends are included: range(1479, 1482) gives four ids, one for each sheet column of
        // page 0.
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
        // One bit for each page, so page n is tested by shifting the mask right n places. P0 | P3
        // is 1 + 8 = 9, which has bits 0 and 3 set.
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
        // This control serves two pages, so it stands once with both bits. Listed in two sets, it
        // would take the visibility of the later one, because ShowPage goes through the sets in
        // order.
        v.push_back({{1501}, P0 | P3});
        v.push_back({{1536}, P3});
        v.push_back({{1431, 1432, 1467, 1468, 1473}, P3});
        // An empty mask keeps the control hidden on all pages.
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

// ---- the page's controls ---------------------------------------------------------------------

void CCostingDlg::ShowPage(int page) {
    // Shows and hides in one pass, so controls of the page being left need no separate step. The
    // page is used as a shift count and must not be negative; the pages in use are 0 to 4.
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
    // Titles are set on pages 1 and 2 and cleared elsewhere. Without the clearing, the same boxes
    // would still read "Bottom" or "Lid" when they frame the sheet columns of page 0.
    for (int i = 0; i < 4; ++i) values_[1434 + i] = page == 1 || page == 2 ? group[i] : "";
    for (int i = 0; i < 3; ++i) values_[1449 + i] = page == 1 || page == 2 ? liner[i] : "";
    // Pages 0 and 3 share this button. Its caption for page 3 comes from OnPriceListButton, which
    // picks it by price list.
    if (page == 0) m_strAddEntry = Tr("Update exchange rates", "Zaktualizuj kursy wymiany");
    if (page == 1) {
        // Pages 1 and 2 share these four labels, so their wording is set again on each visit:
        // knife length here, sample surface on page 2. The left and right columns get the same
        // text.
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
    // The price fields are filled again from m_data on entering a page that shows them, so they
    // take the current number of decimals.
    if (page == 1 || page == 3) {
        m_strKnifePrice = doc::FormatNumber(m_data.request.knifePrice, m_data.priceDecimals);
        m_strKnifePriceB = doc::FormatNumber(m_data.balancingKnifePrice, m_data.priceDecimals);
    }
    if (page == 2) m_strPaperPrice = doc::FormatNumber(m_data.materialPrice, m_data.priceDecimals);
    // This price carries the currency symbol within its text, unlike the knife and paper prices
    // above.
    if (page == 3)
        m_strDieCutPrice =
            doc::FormatNumber(m_data.request.strokePrice, m_data.priceDecimals) + CurrencySymbol();
}

// ---- layout ----------------------------------------------------------------------------------

void CCostingDlg::Place(int id, int left, int top, int right, int bottom) {
    MoveControl(id, {left, top, right, bottom});
}

// Positions the controls of the current page; showing and hiding is left to ShowPage. Place takes
// four edges and not a size. Most labels start 3 below their field's top and end at the same
// bottom edge, which lines their text up with the field.
void CCostingDlg::LayoutPage() {
    const int page = m_nPage;
    if (page == 0) {
        const int labels[4] = {1288, 1285, 1283, 1284};
        const int fields[4] = {kCurrency, 1017, 1015, 1016};
        for (int i = 0; i < 4; ++i) {
            // Rows are 32 apart and 25 high, leaving a gap of 7. Row 2 has its field from T + 64
            // to T + 89 and its label from T + 67.
            Place(labels[i], 8, T + 32 * i + 3, 135, T + 32 * i + 25);
            Place(fields[i], 140, T + 32 * i, 267, T + 32 * i + 25);
        }
        // The button stands beside rows 1 to 3 and ends at T + 121, the bottom of the last field
        // (96 + 25).
        Place(kRatesOrAdd, 272, T + 32, 399, T + 121);
        // One column for each of the four sheets, 334 apart. The frame is 327 wide, so column 0
        // runs from 8 to 335 and column 1 starts at 342, which leaves 7 between them.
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
            // The last label of the fourth column breaks the run: 1514 + 3 would be 1517, an id
            // that already belongs to another control in PageSets, so 1521 is used.
            const int labelIds[5] = {1502 + k, 1555 + k, 1563 + k, 1508 + k,
                                     k < 3 ? 1514 + k : 1521};
            const int comboIds[5] = {kMaterialCombo[k], kLamTopCombo[k], kLamBottomCombo[k],
                                     kFoilCombo[k], kLacquerCombo[k]};
            for (int i = 0; i < 5; ++i) {
                // Five rows of label and list. The last starts at T + 416 and ends at T + 441,
                // inside the frame that closes at T + 449.
                const int y = T + 288 + 32 * i;
                Place(labelIds[i], x0, y + 3, x0 + 95, y + 25);
                Place(comboIds[i], x0 + 100, y, x0 + 315, y + 25);
            }
        }
        // The run and reserve rows begin 7 below the sheet frames. The three buttons on the right
        // are 57 high and so cover both rows (25 + 7 + 25).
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
        // Rows step by 32 inside a group and by 52 where a new group starts, which makes room for
        // the frame and its title. The id arrays are matched by index, so an id inserted in one
        // needs its partner at the same place in the other.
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
            // The right column has ten rows, for three groups; the last two rows exist on the left
            // side alone.
            if (i < 10) {
                Place(rightLabels[i], 454, y + 3, 773, y + 25);
                Place(rightValues[i], 778, y, 873, y + 25);
            }
        }
        // Top and bottom of the frames, chosen to enclose the rows in tops. The first group's last
        // row ends at 104 + 25 = 129, inside 137, and the next group's first row at 156 lies below
        // the frame top at 140. Changing tops means changing these too.
        const int groups[4][2] = {{-8, 137}, {140, 285}, {288, 369}, {372, 453}};
        for (int i = 0; i < 4; ++i) Place(1434 + i, 8, T + groups[i][0], 441, T + groups[i][1]);
        for (int i = 0; i < 3; ++i) Place(1449 + i, 448, T + groups[i][0], 881, T + groups[i][1]);
        Place(1430, 888, T + 3, 1079, T + 25);
        Place(kKnifePrice, 1084, T, 1211, T + 25);
        Place(1580, 888, T + 35, 1079, T + 57);
        Place(kBalancingPrice, 1084, T + 32, 1211, T + 57);
    } else if (page == 2) {
        // The same scheme as page 1 with larger groups: rows 0 to 5, 6 to 11, 12 to 14 and 15 to
        // 17. The right column stops after the third group.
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
        // Some rows carry a second value field to the right of the first. Each pair gives the
        // row's index in tops and the control id, so {8, 1069} lands at T + 284.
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
        // The list buttons start one row below the price fields and end at x = 135, just left of
        // the area that OnPaint erases from x = 140.
        for (int i = 0; i < 6; ++i)
            Place(kListButtons[i], 8, T + 32 + 32 * i, 135, T + 57 + 32 * i);
    } else if (page == 4) {
        Place(1434, 8, T - 8, 625, T + 527);
    }
    // Placed whatever the page is, since these positions never vary and ShowPage keeps the
    // controls hidden except on page 4. The frame placed for that page encloses them, down to the
    // square picture that ends at T + 520.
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
        // The scroll bar sits against the table's right edge, and the table's width depends on the
        // list. That is why OnPriceListButton has to run the layout again after a change of list.
        const int w = kTableWidth[std::clamp(m_nList, 0, 5)];
        Place(kScrollBar, kTableLeft + w, kTableTop, kTableLeft + w + 19,
              kTableTop + kTableHeight - 1);
    }
    // Moving controls isn't enough on its own, as the price-list table is painted by the dialog
    // and not by a control.
    Invalidate();
}

}  // namespace costing
