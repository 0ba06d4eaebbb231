// The costing dialog's template: its controls and their fixed texts.
#include "costing/CostingDlg.h"

#include "costing/CostingDlgShared.h"
#include "platform/res/Resources.h"

namespace costing {

namespace res = platform::res;
namespace st = platform::res::style;
using K = res::ControlKind;

// ---- the template ----------------------------------------------------------------------------

struct Ids {
    std::vector<int> labels, edits, readOnly, combos, buttons;
};

// Builds the dialog description on the first call and hands out the same object afterwards. The
// function-local static is initialised once, even with several threads calling, and lives until
// the program ends, so callers may keep the reference but can't alter it. The lambda runs on the
// spot, which lets the finished template be const although it is filled step by step.
const res::DialogTemplate& detail::CostingTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CCostingDlg::kTemplateId;
        d.caption = "Calculations";
        d.fontFace = "Tahoma";
        // Size in dialog units, the same units px converts to. The right-most edge passed to px,
        // 1472, becomes about 841 and the lowest, 742, becomes 371, so both fit inside 846 by 375.
        d.cx = 846;
        d.cy = 375;
        // Appends a control with the dummy rectangle 0, 0, 10, 8. Controls made this way carry no
        // real layout in the template: they all share one spot until something positions them. Use
        // px instead when the place is fixed here. Controls keep the order of these calls, which
        // matters for tab order and radio grouping.
        auto add = [&](int id, K kind, std::string text = {}, unsigned style = 0,
                       std::vector<std::string> items = {}) {
            res::ControlTemplate c = res::Control(id, kind, std::move(text), 0, 0, 10, 8, style);
            c.items = std::move(items);
            d.controls.push_back(std::move(c));
        };
        // Appends a control from pixel edges (left, top, right, bottom), not from a position and a
        // size. Horizontal values are divided by 1.75 and vertical ones by 2, both cut down to
        // whole units. The backup button, 1020, 8, 1244, 44, becomes x 582, y 4, width 128, height
        // 18. Width and height are converted from the difference of the edges, so rounding never
        // makes equally wide buttons differ.
        auto px = [&](int id, K kind, const std::string& text, int l, int tp, int r, int b,
                      unsigned style) {
            d.controls.push_back(res::Control(id, kind, text, static_cast<int>(l / 1.75), tp / 2,
                                              static_cast<int>((r - l) / 1.75), (b - tp) / 2,
                                              style));
        };
        // Radio buttons drawn as push buttons. Auto makes selecting one clear the others of its
        // group, so the group boundaries set below decide which buttons exclude each other.
        const unsigned radio = st::PushLike | st::Auto | st::TabStop;
        // English start captions. The first five rows of kLabels hold the same texts with their
        // Polish forms.
        const char* pages[5] = {"Parameters", "Die cuts prices", "Material price", "Price-lists",
                                "Palletizing"};
        // Each button is 127 pixels wide, which gives 72 units. Only the first carries Group, so
        // the five form one exclusive set; the fifth is created hidden but still takes part in the
        // numbering of kPageButtons.
        for (int i = 0; i < 5; ++i)
            px(CCostingDlg::kPageButtons[i], K::RadioButton, pages[i],
               CCostingDlg::kPageButtonLeft[i], 8, CCostingDlg::kPageButtonLeft[i] + 127, 33,
               radio | (i == 0 ? st::Group : 0) | (i == 4 ? st::Hidden : 0));
        // Group here closes the radio group of the page buttons, since a group runs up to the next
        // control with that style.
        px(CCostingDlg::kBackup, K::Button, "Save price-lists backup", 1020, 8, 1244, 44,
           st::TabStop | st::Group);
        px(CCostingDlg::kRestore, K::Button, "Restore of price-lists from backup", 1248, 8, 1472,
           44, st::TabStop);
        // Two pixels high, so one unit after conversion: a sunken line that separates the top
        // button row from the rest.
        px(1499, K::Static, "", 8, 50, 1472, 52, st::Sunken);
        // Frames without a caption; kLabels has no rows for these ids either.
        for (int id : {1434, 1435, 1436, 1437, 1449, 1450, 1451, 1452}) add(id, K::GroupBox);

        // DropDownList allows picking from the list but no free typing. Apart from the currency
        // and the reserve unit, the combos get no items in the template and start empty.
        const unsigned combo = st::DropDownList | st::VScroll | st::TabStop;
        const unsigned edit = st::TabStop | st::AutoHScroll;
        // For calculated values: the text can be selected but not typed over, and without TabStop
        // the Tab key passes these fields by.
        const unsigned ro = st::ReadOnly | st::AutoHScroll;
        // Many labels are created empty because SetFixedTexts writes their text in the chosen
        // language.
        add(1288, K::Static, "", st::AlignRight);
        add(CCostingDlg::kCurrency, K::ComboBox, "", combo, {"USD", "EUR", "PLN"});
        // The ids are out of numeric order on purpose of sequence: by kLabels they are the USD,
        // EUR and PLN rates, matching the order of the currency list.
        for (int id : {1285, 1283, 1284}) add(id, K::Static, "", st::AlignRight);
        for (int id : CCostingDlg::kRateEdits) add(id, K::Edit, "", edit);
        add(CCostingDlg::kRatesOrAdd, K::Button, "Dodaj wpis", st::TabStop | st::Multiline);
        // One pass for each of the four sheet rows. The label ids computed here are computed again
        // in SetFixedTexts, so a changed formula must be changed in both places or the labels stay
        // blank.
        for (int r = 0; r < 4; ++r) {
            add(1479 + r, K::Static);
            add(CCostingDlg::kSheetCombo[r], K::ComboBox, "", combo);
            add(CCostingDlg::kFormatLabel[r], K::Static);
            // This label series moves in steps of two: 1540, 1542, 1544, 1546. The one from 1488
            // below does the same, while the other series move by one.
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
            // The fourth label breaks the series: rows 0 to 2 use 1514, 1515 and 1516, row 3 uses
            // 1521. Plain 1514 + r would miss it.
            add(r < 3 ? 1514 + r : 1521, K::Static);
            add(CCostingDlg::kLacquerCombo[r], K::ComboBox, "", combo);
        }
        add(1526, K::Static, "", st::AlignRight);
        add(CCostingDlg::kRun, K::Edit, "", edit);
        add(1528, K::Static, "", st::AlignRight);
        add(CCostingDlg::kReserve, K::Edit, "", edit);
        // The reserve can be given as a percentage or in pieces ("szt."). The item order fixes the
        // indexes: 0 is percent, 1 is pieces.
        add(CCostingDlg::kReserveUnit, K::ComboBox, "", combo, {"%", "szt."});
        // The sign reads the same in both languages, so 1534 has no row in kLabels.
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
        // WantReturn lets Enter start a new line in this box; without it Enter would press the
        // default button, OK, and end the typing.
        add(CCostingDlg::kExtras, K::Edit, "",
            st::TabStop | st::Multiline | st::WantReturn | st::VScroll);

        // Die-price page.
        for (int id : {1281, 1403, 1404, 1405, 1282, 1406, 1407, 1408, 1409, 1410, 1411,
                       1412, 1286, 1441, 1442, 1443, 1287, 1445, 1446, 1444, 1447, 1448})
            add(id, K::Static, "", st::AlignRight);
        // 22 result fields for the 22 labels above. Neither list is in numeric order: label 1444,
        // the lid layout price, follows 1446, the price for one lid sample. Labels 1281, 1282,
        // 1286 and 1287 have no row in kLabels, so SetFixedTexts leaves them untouched.
        for (int id : {1078, 1400, 1050, 1052, 1402, 1401, 1051, 1053, 1054, 1055, 1056,
                       1057, 1079, 1438, 1080, 1081, 1439, 1440, 1082, 1083, 1084, 1085})
            add(id, K::Edit, "", ro);
        // Material-cost page.
        for (int id = 1413; id <= 1428; ++id) add(id, K::Static, "", st::AlignRight);
        for (int id = 1453; id <= 1465; ++id) add(id, K::Static, "", st::AlignRight);
        // The range stops at 1077 and the next starts at 1086 because 1078 to 1085 were already
        // created for the die-price page. Both bounds are inclusive, giving 20 and 16 fields
        // against 29 labels, so a field's label can't be found by a fixed offset.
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
        // Group ends the radio group of the price-list selectors, as the backup button does for
        // the page buttons.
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

        // Ids 1 and 2 are the standard Windows ids for OK and Cancel, which is how Enter and
        // Escape reach these buttons. "OK" suits both languages and has no row in kLabels, whereas
        // id 2 is the table's last row.
        px(1, K::Button, "OK", 1216, 716, 1340, 742, st::TabStop | st::DefaultButton);
        px(2, K::Button, "Anuluj", 1348, 716, 1472, 742, st::TabStop);
        return d;
    }();
    return t;
}

namespace {

// Fixed label texts: control, English, Polish.
struct LabelText {
    // Must equal the id used in the template; this is the only link between a text and its
    // control.
    int id;
    const char* en;
    // UTF-8 bytes written as hex escapes, so the text doesn't depend on the encoding of the source
    // file.
    const char* pl;
};
// Some Polish texts are split into adjacent literals because a hex escape swallows every hex digit
// after it. In "Nak\xC5\x82" followed by "ad:", joining the parts would make the compiler read
// \x82ad as one escape. Keep the split wherever a letter from a to f or a digit follows an escape.
// Row order doesn't matter as long as ids are unique; with a repeated id the later row would win.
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

}  // namespace

// Writes the fixed labels in the language held in m_data, replacing what the template put there.
// The controls must exist by then, and after a language change it has to run again, since nothing
// here follows the setting by itself.
void CCostingDlg::SetFixedTexts() {
    // Only the value 1 selects Polish; any other value falls back to English.
    const int pl = m_data.language == 1 ? 1 : 0;
    for (const LabelText& l : kLabels) SetItemText(l.id, pl ? l.pl : l.en);
    // These texts are the same in all four rows, so they are set by formula. The row headings 1479
    // to 1482 differ from row to row and therefore sit in kLabels.
    for (int r = 0; r < 4; ++r) {
        SetItemText(1540 + 2 * r, Tr("Die cutting:", "Sztancowanie:"));
        SetItemText(1488 + 2 * r, Tr("Colour of print:", "Kolory druku:"));
        SetItemText(1502 + r, Tr("Material:", "Materia\xC5\x82:"));
        SetItemText(1555 + r, Tr("lamination top:", "Kaszer. g\xC3\xB3ra:"));
        // Split before the "d" for the same reason as in kLabels: d is a hex digit and would be
        // drawn into the escape.
        SetItemText(1563 + r, Tr("laminat. bottom:",
                                 "Kaszer. sp\xC3\xB3"
                                 "d:"));
        SetItemText(1508 + r, Tr("Foil:", "Folia:"));
        // Same exception as in the template: row 3 uses 1521, not 1517.
        SetItemText(r < 3 ? 1514 + r : 1521, Tr("Varnish:", "Lakier:"));
    }
    // Replaces the English start caption given in the template.
    SetCaption(Tr("Calculations", "Kalkulacje"));
}

}  // namespace costing
