/*
 * Drives the costing dialog the way a user would, through a scripted host, and checks the texts,
 * messages, price-list files and calculation results that come out. A fixture test fills the list
 * strings in `db` and the request in `dlg.m_data`, then hands `Open` a script; `Open` writes the
 * lists to a temporary folder, starts the dialog on a page and runs the script inside `DoModal`.
 * Input set after `Open` has begun reaches the dialog through driver actions or direct changes to
 * `dlg`, so files and starting values must be ready before the call. The command tests go through
 * a view and document instead, to check what is written back. Expected numbers are worked out by
 * hand from the inputs, so changing an input means recalculating the texts below it.
 */
#include "costing/CostingDlg.h"

#include <gtest/gtest.h>

#include <set>

#include "costing/CostingCommands.h"
#include "costing/DiePriceDlg.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/res/Keys.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/FrameworkTexts.h"
#include "tests/costing/TempFolder.h"
#include "tests/view/ViewFixture.h"

namespace {

using namespace costing;
using costingtest::ReadBytes;
using costingtest::TempFolder;
using costingtest::WriteBytes;
using platform::testing::DialogDriver;
using platform::testing::ScriptedHost;
namespace ui = platform::ui;

// A database folder with the six lists, each holding the records given.
struct Db {
    TempFolder folder;
    std::string paper, print, foil, lacquer, reserve, box;
    // Writes a file for each list, also for a string left empty, so a test names just the lists it
    // cares about. A record's number is its position in the string, counted from 0.
    void Write() {
        WriteBytes(folder.File("Paper.db"), paper);
        WriteBytes(folder.File("Print.db"), print);
        WriteBytes(folder.File("Foil.db"), foil);
        WriteBytes(folder.File("Lacquer.db"), lacquer);
        WriteBytes(folder.File("Reserve.db"), reserve);
        WriteBytes(folder.File("CollectBox.db"), box);
    }
};

// A paper record with a fixed grammage of 300. The type decides whether the material is offered
// for a model family; the other fields keep their defaults.
CPaperItem Paper(const std::string& name, int type) {
    CPaperItem p;
    p.m_strName = name;
    p.m_nMaterialType = type;
    p.m_nGrammage = 300;
    return p;
}

// The members are built before the constructor body runs, so the host becomes current after `dlg`
// exists. The destructor body clears the pointer before `host` itself is destroyed, leaving no
// dangling current host for the next test.
struct CostingDialog : ::testing::Test {
    ScriptedHost host;
    Db db;
    CCostingDlg dlg;
    CostingDialog() { ui::SetCurrentHost(&host); }
    ~CostingDialog() override { ui::SetCurrentHost(nullptr); }
    // Runs the script inside the modal loop and returns once the dialog is closed. The dialog
    // object outlives the call, so a test can open it again and find the state of the first
    // showing in `dlg`.
    void Open(std::function<void(DialogDriver&)> script, int page = 0) {
        db.Write();
        dlg.m_strDbFolder = db.folder.Folder();
        dlg.m_nPage = page;
        // The script is registered for one showing, so a test that opens the dialog repeatedly
        // registers it anew through each call. It has to be in place before `DoModal`, which does
        // not return until the dialog ends.
        host.OnceDialog(CCostingDlg::kTemplateId, [script](DialogDriver& d) {
            script(d);
            // Cancel ends the dialog after the script. An ASSERT that fails in a script returns
            // from that script alone, so this click is still reached and `DoModal` can return.
            d.Click(2);
        });
        dlg.DoModal();
    }
};

// ---- pages -----------------------------------------------------------------------------------

// Which pages show each control, written out from the page table on its own.
std::vector<std::pair<std::vector<int>, std::set<int>>> ExpectedSets() {
    // Both ends are included: r(1547, 1550) gives 1547, 1548, 1549 and 1550.
    auto r = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    // Each row pairs control ids with the pages that show them. A control is expected hidden on a
    // page missing from its set, so a new control belongs in exactly one row, or two rows could
    // contradict each other.
    std::vector<std::pair<std::vector<int>, std::set<int>>> t;
    std::vector<int> p0 = {1288, 1466, 1285, 1283, 1284, 1017, 1015, 1016, 1540, 1542, 1544,
                           1546, 1539, 1541, 1543, 1545, 1488, 1490, 1492, 1494, 1487, 1489,
                           1491, 1493, 1506, 1507, 1517, 1518, 1512, 1513, 1519, 1520, 1514,
                           1515, 1516, 1521, 1526, 1527, 1528, 1529, 1469, 1534, 1535, 1530,
                           1531, 1532, 1533, 1538, 1537, 1395, 1396, 1472};
    for (auto range : {r(1475, 1486), r(1547, 1550), r(1495, 1498), r(1502, 1505), r(1551, 1566),
                       r(1508, 1511), r(1522, 1525)})
        p0.insert(p0.end(), range.begin(), range.end());
    t.push_back({p0, {0}});
    t.push_back({{1501}, {0, 3}});
    t.push_back({{1536, 1431, 1432, 1467, 1468, 1473, 1500, 1470, 1471}, {3}});
    // An empty page set means hidden on every page, which is different from leaving the control
    // out of the table and so unchecked.
    t.push_back({{1569}, {}});
    t.push_back({{1430, 1429, 1580, 1577}, {1, 3}});
    t.push_back({{1573, 1572}, {2}});
    t.push_back({{1281, 1282, 1286, 1287, 1078, 1402, 1079, 1439}, {1, 2}});
    std::vector<int> p1 = {1400, 1050, 1052, 1401, 1051, 1053, 1054, 1055, 1056,
                           1057, 1438, 1080, 1081, 1440, 1082, 1083, 1084, 1085};
    for (auto range : {r(1403, 1412), r(1441, 1448)})
        p1.insert(p1.end(), range.begin(), range.end());
    t.push_back({p1, {1}});
    std::vector<int> p2;
    for (auto range : {r(1413, 1428), r(1453, 1465), r(1058, 1077), r(1086, 1101)})
        p2.insert(p2.end(), range.begin(), range.end());
    t.push_back({p2, {2}});
    t.push_back({{1568, 1567, 1570, 1571, 1574, 1579, 1575, 1576, 1659, 1578, 1581}, {4}});
    // Group boxes: the four sheet groups on pages 0 to 2, the first alone on page 4; the liner
    // groups on pages 1 and 2; 1452 never.
    t.push_back({{1435, 1436, 1437}, {0, 1, 2}});
    t.push_back({{1434}, {0, 1, 2, 4}});
    t.push_back({{1449, 1450, 1451}, {1, 2}});
    t.push_back({{1452}, {}});
    return t;
}

TEST_F(CostingDialog, EveryPageShowsExactlyItsControlSet) {
    const auto expected = ExpectedSets();
    // Collects the ids once for the template check after the page loop. Visibility alone would not
    // tell a control that is hidden from one that the template lacks.
    std::set<int> listed;
    for (const auto& row : expected) listed.insert(row.first.begin(), row.first.end());
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        Open(
            [&](DialogDriver& d) {
                // Pages 0 to 3 are also chosen through their button, which tests the switch as
                // well as the start. Page 4 has no button in this array and is reached through the
                // starting page alone.
                if (page < 4) d.Click(CCostingDlg::kPageButtons[page]);
                // The membership test becomes the expected flag: for pages {0, 3}, `count` is 1 on
                // pages 0 and 3 and 0 on pages 1, 2 and 4, so a control shown where it should be
                // hidden fails just like the opposite.
                for (const auto& [ids, pages] : expected)
                    for (int id : ids)
                        EXPECT_EQ(d.IsVisible(id), pages.count(page) == 1) << "control " << id;
                // Nothing the sets leave alone is hidden by them.
                for (int id : {1398, 1397, 1433, 1399, 1594, 1595, 1, 2})
                    EXPECT_TRUE(d.IsVisible(id)) << id;
                EXPECT_FALSE(d.IsVisible(1474));
                // The summary print is not built here: its button stays greyed.
                EXPECT_FALSE(d.IsEnabled(CCostingDlg::kPrintSummary));
            },
            page);
    }
    // Every control of the table is one the template has.
    for (int id : listed) EXPECT_NE(dlg.Template().Find(id), nullptr) << id;
}

TEST_F(CostingDialog, PageButtonsReadDiePricesMaterialParametersAndPriceLists) {
    // Left edges by button, all 127 x 25 at y 8: the hidden collective-box page's button keeps
    // its gap between the parameters and the price lists.
    const std::pair<int, int> lefts[] = {
        {1397, 8}, {1433, 140}, {1398, 280}, {1474, 412}, {1399, 544}};
    Open([&](DialogDriver& d) {
        // The widths fit between the left edges: 8 + 127 = 135 lies before 140, and 280 + 127 =
        // 407 before 412. A wider button would overlap its neighbour.
        for (const auto& [id, left] : lefts) {
            const platform::IRect r = d.State(id)->rect;
            EXPECT_EQ(r.left, left) << id;
            EXPECT_EQ(r.top, 8) << id;
            EXPECT_EQ(r.Width(), 127) << id;
            EXPECT_EQ(r.Height(), 25) << id;
        }
        // The page of each button is still its own.
        d.Click(1397);
        EXPECT_EQ(dlg.m_nPage, 1);
        d.Click(1398);
        EXPECT_EQ(dlg.m_nPage, 0);
    });
}

TEST_F(CostingDialog, ButtonTextFollowsThePageAndCombosFollowTheModelFamily) {
    // The records get numbers 0, 1 and 2 in this order. The combos below are compared by these
    // record numbers and not by their position in the sorted list.
    db.paper = EncodeRecord(Paper("Corrugated", 0)) + EncodeRecord(Paper("Coated", 2)) +
               EncodeRecord(Paper("Chalk", 3));
    // The ECMA name selects the model family, and with it the material types on offer: type 0
    // drops out while types 2 and 3 remain.
    dlg.m_data.modelName = "ECMA A20.20.03.01";
    dlg.m_data.request.sheets[0].material = 0;  // not offered for ECMA
    dlg.m_data.request.sheets[1].material = 1;
    Open([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(CCostingDlg::kRatesOrAdd), "Update exchange rates");
        // Sorted by name: Chalk (2), Coated (1); corrugated board is not offered.
        EXPECT_EQ(dlg.MaterialItems(), (std::vector<int>{2, 1}));
        EXPECT_EQ(dlg.LinerItems(), (std::vector<int>{2, 1}));
        // The laminate list begins with -1, the entry for no laminate, so its record numbers sit
        // one position further down than in the material and liner lists.
        EXPECT_EQ(dlg.LaminateItems(), (std::vector<int>{-1, 2, 1}));
        // Record 0 is not among the offered items, so nothing is selected. Row 2 holds record 1,
        // which is the second item of {2, 1} and hence selection 1.
        EXPECT_EQ(d.Selection(1506), -1);
        EXPECT_EQ(d.Selection(1507), 1);
        EXPECT_EQ(dlg.m_data.request.sheets[0].material, 0);  // the choice itself stays
        EXPECT_EQ(d.Selection(1551), 0);                      // "None"
        // On the price-list page the same button adds an entry to the list on show. Its text
        // therefore depends on both the page and the chosen list, first the materials and then,
        // after 1432, the print modes.
        d.Click(1399);
        EXPECT_EQ(d.Text(CCostingDlg::kRatesOrAdd), "Add material");
        d.Click(1432);
        EXPECT_EQ(d.Text(CCostingDlg::kRatesOrAdd), "Add print mode");
        EXPECT_EQ(d.Text(CCostingDlg::kDelete), "Delete print mode");
    });
}

TEST_F(CostingDialog, PolishTexts) {
    // The language is set after the dialog object was built and before it opens, so its own texts
    // must be chosen no earlier than the opening. The framework's texts follow a separate setting,
    // see `PolishFirst`.
    dlg.m_data.language = 1;
    Open([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(CCostingDlg::kRatesOrAdd), "Zaktualizuj kursy wymiany");
        EXPECT_EQ(d.Text(1479), "Tektura/karton Arkusz nr 1 (wybierz warstwę):");
        EXPECT_EQ(dlg.Caption(), "Kalkulacje");
    });
}

// ---- parameters page -------------------------------------------------------------------------

TEST_F(CostingDialog, RatesShownRelativeToTheCurrencyAndRescaledByEntry) {
    // The stored rates share one base. What the edits show is each rate divided by the rate of the
    // selected currency.
    dlg.m_data.request.rates = {1.0, 1.08, 0.25};
    dlg.m_data.request.currency = 0;
    Open([&](DialogDriver& d) {
        d.Select(CCostingDlg::kCurrency, 1);
        // With the second currency selected, 1.0 / 1.08 = 0,9259, 1.08 / 1.08 = 1,0000 and 0.25 /
        // 1.08 = 0,2315.
        EXPECT_EQ(d.Text(1017), "0,9259");
        EXPECT_EQ(d.Text(1015), "1,0000");
        EXPECT_EQ(d.Text(1016), "0,2315");
        // The selected currency's own edit is read-only, since its rate relative to itself can be
        // nothing but 1.
        EXPECT_TRUE(dlg.Control(1015)->readOnly);
        d.Select(CCostingDlg::kCurrency, 2);
        // Under the third currency the rates show as 4, 4.32 and 1. Entering 4 for the first one
        // rescales the stored rates so that the first becomes 1: the second is 4.32 / 4 = 1.08 and
        // the third 1 / 4 = 0.25.
        d.SetText(1017, "4,00");
        // Moving the focus away is what commits an edit. Without this step the model would still
        // hold the former rates when it is checked.
        d.Focus(1015);
        EXPECT_DOUBLE_EQ(dlg.m_data.request.rates[2], 0.25);
        EXPECT_DOUBLE_EQ(dlg.m_data.request.rates[1], (1.08 / 0.25) / 4.0);
        EXPECT_EQ(d.Text(1017), "4,0000");
        // A rate of 0 is not taken: the edit shows the rate again.
        d.SetText(1015, "0");
        d.Focus(1017);
        EXPECT_DOUBLE_EQ(dlg.m_data.request.rates[1], (1.08 / 0.25) / 4.0);
        // The refused 0 is replaced by the rate still in force, 1.08 / 0.25 = 4,3200, so the field
        // and the model agree again.
        EXPECT_EQ(d.Text(1015), "4,3200");
    });
}

TEST_F(CostingDialog, SheetRowsTakeTheLayoutAndStepTheSplit) {
    // Layout 4 carries 6 pieces with 4 lids beside them on a 1020 x 720 sheet, and layout 3
    // carries 12. The split, format and unit texts below all come from these numbers.
    dlg.m_data.inputs.layoutCount[4] = 6;
    dlg.m_data.inputs.lidCount4 = 4;
    dlg.m_data.inputs.sheetWidth[4] = 1020;
    dlg.m_data.inputs.sheetHeight[4] = 720;
    dlg.m_data.inputs.layoutCount[3] = 12;
    db.print = EncodeRecord(CPrintItem{0, "Offset", 2});
    // Row 2 comes with a split of 1/5 stored on its lid layout.
    dlg.m_data.request.sheets[1].layer = 3;
    dlg.m_data.request.sheets[1].dieCut = 5;
    Open([&](DialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(1539));  // "None": the row's combos are off
        EXPECT_EQ(d.Text(1483), "Format: 0,00 x 0,00mm");
        // Picked while the row still has no layout. The split is therefore chosen again once the
        // layout is set, and that second choice is the one judged against the piece counts.
        d.Select(1539, 4);  // 1/3
        d.Select(1475, 2);  // bottom+lid
        EXPECT_TRUE(d.IsEnabled(1539));
        EXPECT_EQ(d.Text(1483), "Format: 1020,00 x 720,00mm");
        d.Select(1539, 4);
        // Halving the layout leaves whole numbers, 6 / 2 = 3 and 4 / 2 = 2, hence the units 3+2. A
        // third would not, because 4 cannot be divided by 3.
        EXPECT_EQ(d.Selection(1539), 2);  // stepped down to 1/2
        EXPECT_EQ(d.Text(1547), "Units: 3+2");
        d.Select(1487, 1);
        EXPECT_EQ(d.Text(1495), "Sheet: B1");
        // The print choice also sets the row's press format in the request, so the calculation
        // gets it without looking at the combo.
        EXPECT_EQ(dlg.m_data.request.sheets[0].pressFormat, 2);
        // Row 2 keeps its split when its layout is chosen again.
        d.Select(1476, 1);
        EXPECT_EQ(d.Selection(1541), 5);
        // The stored split stays at 1/5 although 5 does not divide 12; the units are the whole
        // part of 12 / 5, which is 2.
        EXPECT_EQ(d.Text(1548), "Units: 2");
        // The run with reserve.
        d.SetText(CCostingDlg::kRun, "999");
        d.SetText(CCostingDlg::kReserve, "5");
        d.Focus(CCostingDlg::kAddPerPiece);
        // Read as a percentage, 5 gives 999 * 1.05 = 1048.95, and the fraction of a piece is cut
        // off. With unit 1 the same 5 means pieces: 999 + 5 = 1004.
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "1048");
        d.Select(CCostingDlg::kReserveUnit, 1);
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "1004");
        d.SetText(CCostingDlg::kAddPerPiece, "abc 1.234,5");
        d.Focus(CCostingDlg::kRun);
        // Letters are dropped, the point counts as a thousands separator beside the comma, and the
        // comma is the decimal mark. The result is rewritten with two decimals.
        EXPECT_EQ(d.Text(CCostingDlg::kAddPerPiece), "1234,50");
    });
}

TEST_F(CostingDialog, CalculateWarnsFirstAndShowsTheSummary) {
    dlg.m_data.inputs.layoutCount[4] = 6;
    dlg.m_data.inputs.knifeLength[4] = 12;
    // Layout 4 already holds bottom and lid, and the second sheet adds the lid layout 3. That
    // combination brings up the question about the duplicated lid.
    dlg.m_data.request.sheets[0].layer = 4;
    dlg.m_data.request.sheets[0].ups = 6;
    dlg.m_data.request.sheets[1].layer = 3;
    dlg.m_data.request.quantityWithReserve = 600;
    dlg.m_data.orderVolume = 600;
    dlg.m_data.request.knifePrice = 10;
    // A recognisable value from before, which shows whether a cancelled calculation has touched
    // the results.
    dlg.m_data.results.totalPrice = 77;  // an earlier result
    int summaries = 0;
    // Registered for repeated showings, unlike the one-time scripts, because the test counts how
    // often the summary appears.
    host.OnDialog(CCalcSummaryDlg::kTemplateId, [&](DialogDriver& d) {
        ++summaries;
        EXPECT_EQ(d.Text(1530), "100");
        d.Click(1);
    });
    Open([&](DialogDriver& d) {
        // The answer has to be queued before the click: the message box is modal, so the click
        // does not return until the box has been answered.
        host.AnswerMessage(ui::kCancel);
        d.Click(CCostingDlg::kCalculate);
        EXPECT_NE(host.LastMessageText().find("lid element has been duplicated"),
                  std::string::npos);
        EXPECT_EQ(summaries, 0);
        EXPECT_EQ(dlg.m_data.results.totalPrice, 77);
        host.AnswerMessage(ui::kOk);
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(summaries, 1);
        // 600 pieces at 6 per sheet make 100 sheets. The die costs 12 of knife length at a price
        // of 10, which is 120; the escapes in the next check are the two UTF-8 bytes of the letter
        // ł.
        EXPECT_EQ(dlg.m_data.results.sheets[0].sheets, 100);
        EXPECT_EQ(dlg.m_data.summary.sheets[0].dieCost, "120,00z\xC5\x82");
        // A rate of 0 stops the calculation with a message.
        dlg.m_data.request.rates[2] = 0;
        // The rate was changed in the model, past the edit that would have refused a 0. The
        // calculation has to make its own test before it divides by a rate.
        d.Click(CCostingDlg::kCalculate);
        EXPECT_NE(host.LastMessageText().find("exchange rate is 0"), std::string::npos);
        EXPECT_EQ(summaries, 1);
    });
}

// Follows one field through its states: a negative volume is refused on leaving, a 0 may stay but
// is refused when pricing, and a valid volume is priced. The message count is checked after most
// steps, so an extra or a missing message shows at once.
TEST_F(CostingDialog, AVolumeBelowOneIsRefusedWithTheFieldsMessage) {
    dlg.m_data.inputs.layoutCount[2] = 8;
    dlg.m_data.request.sheets[0].layer = 2;
    dlg.m_data.request.sheets[0].ups = 8;
    dlg.m_data.orderVolume = 500;
    // Matches the volume and reserve set around it: 500 plus 3 % is 515. This is the total that
    // must survive the refused entry.
    dlg.m_data.request.quantityWithReserve = 515;
    dlg.m_data.reserve = 3;
    int summaries = 0;
    host.OnDialog(CCalcSummaryDlg::kTemplateId, [&](DialogDriver& d) {
        ++summaries;
        d.Click(1);
    });
    const std::string message = "Please enter an integer between 1 and 2147483647.";
    Open([&](DialogDriver& d) {
        d.SetText(CCostingDlg::kRun, "-1000");
        d.Focus(CCostingDlg::kReserve);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.LastMessageText(), message);
        // The focus goes back to the field that was refused, so the user cannot move on and leave
        // the bad value behind.
        EXPECT_EQ(d.FocusId(), CCostingDlg::kRun);
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "515");
        // Neither Calculate nor OK takes it.
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(host.Messages().size(), 2u);
        EXPECT_EQ(host.LastMessageText(), message);
        EXPECT_EQ(summaries, 0);
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(host.Messages().size(), 3u);
        // 0, a new drawing's volume, may stay in the field, but nothing is priced with it.
        d.SetText(CCostingDlg::kRun, "0");
        d.Focus(CCostingDlg::kReserve);
        // The count is still 3: leaving the field with 0 brings no message, and the total follows
        // it to 0. Calculate then raises the fourth.
        EXPECT_EQ(host.Messages().size(), 3u);
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "0");
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(host.Messages().size(), 4u);
        EXPECT_EQ(host.LastMessageText(), message);
        EXPECT_EQ(d.FocusId(), CCostingDlg::kRun);
        EXPECT_EQ(summaries, 0);
        // No sheet count has been written by now, which shows that the refused attempts stopped
        // before pricing and did not merely hide the summary.
        EXPECT_EQ(dlg.m_data.results.sheets[0].sheets, 0);

        d.SetText(CCostingDlg::kRun, "1000");
        d.Focus(CCostingDlg::kReserve);
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "1030");
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(summaries, 1);
        // The run is 1000 plus 3 %, or 1030 pieces. At 8 per sheet that is 128.75, and a started
        // sheet counts in full, so 129.
        EXPECT_EQ(dlg.m_data.results.sheets[0].sheets, 129);
    });
}

// Tries two negative reserves under both units. -200 % would push the run below zero, while -5 %
// would leave 950 pieces and still look plausible; both have to be refused, so a check on the
// resulting run alone would not be enough.
TEST_F(CostingDialog, ANegativeReserveIsRefusedWithTheFieldsMessage) {
    dlg.m_data.inputs.layoutCount[2] = 8;
    dlg.m_data.request.sheets[0].layer = 2;
    dlg.m_data.request.sheets[0].ups = 8;
    dlg.m_data.orderVolume = 1000;
    dlg.m_data.request.quantityWithReserve = 1030;
    dlg.m_data.reserve = 3;
    int summaries = 0;
    host.OnDialog(CCalcSummaryDlg::kTemplateId, [&](DialogDriver& d) {
        ++summaries;
        d.Click(1);
    });
    // The bound is what the volume of 1000 leaves of the run's 32 bits.
    const std::string messages[2] = {"Please enter an integer between 0 and 214748264.",
                                     "Please enter an integer between 0 and 2147482647."};
    Open([&](DialogDriver& d) {
        // Running count of expected messages. Each pass adds two, one on leaving the field and one
        // from Calculate; incrementing inside the checks works because gtest evaluates its
        // arguments once.
        std::size_t shown = 0;
        for (const char* typed : {"-200", "-5"}) {
            for (int unit : {0, 1}) {
                // Puts a valid reserve back first, since the refused one of the previous pass is
                // still in the field. The total read next is then a good value to compare with.
                d.SetText(CCostingDlg::kReserve, "3");
                d.Select(CCostingDlg::kReserveUnit, unit);
                const std::string total = d.Text(CCostingDlg::kRunTotal);
                d.SetText(CCostingDlg::kReserve, typed);
                d.Focus(CCostingDlg::kRun);
                ASSERT_EQ(host.Messages().size(), ++shown) << typed;
                // The bound depends on the unit. Above a volume of 1000 there is room for
                // 2147482647 pieces, which as a percentage is 2147482647 * 100 / 1000 =
                // 214748264.7, cut to 214748264.
                EXPECT_EQ(host.LastMessageText(), messages[unit]) << typed;
                EXPECT_EQ(d.FocusId(), CCostingDlg::kReserve) << typed;
                EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), total) << typed;
                d.Click(CCostingDlg::kCalculate);
                EXPECT_EQ(host.Messages().size(), ++shown) << typed;
                EXPECT_EQ(summaries, 0) << typed;
                EXPECT_EQ(dlg.m_data.results.sheets[0].sheets, 0) << typed;
            }
        }
        d.SetText(CCostingDlg::kReserve, "0");
        d.Select(CCostingDlg::kReserveUnit, 0);
        d.Focus(CCostingDlg::kRun);
        // 0 is the lower bound and is accepted without a message. The run then equals the volume,
        // and 1000 / 8 gives exactly 125 sheets.
        EXPECT_EQ(host.Messages().size(), shown);
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "1000");
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(summaries, 1);
        EXPECT_EQ(dlg.m_data.results.sheets[0].sheets, 125);
    });
}

// The framework's texts in Polish from before the dialog is made, as the Polish program has
// them, and English again afterwards.
struct PolishFirst {
    PolishFirst() { ui::SetFrameworkLanguage(ui::FrameworkLanguage::Polish); }
    ~PolishFirst() { ui::SetFrameworkLanguage(ui::FrameworkLanguage::English); }
};
// Bases are built in the order they are listed and destroyed in reverse. `PolishFirst` must stay
// in front, so that the language is set before `CostingDialog` builds its dialog and reset after
// that dialog is gone.
struct PolishCostingDialog : PolishFirst, CostingDialog {};

// A reserve whose run would pass 2147483647 is refused with the field's message, which names
// the bound the volume leaves, in the program's language; up to the bound the run is exact.
void CheckReserveBounds(CostingDialog& f, bool polish) {
    f.dlg.m_data.inputs.layoutCount[2] = 3;
    f.dlg.m_data.request.sheets[0].layer = 2;
    f.dlg.m_data.request.sheets[0].ups = 3;
    // One entry to try. A null `bound` means that the run fits and `run` is the expected total;
    // otherwise the message must name `bound` and `run` is not looked at.
    struct Row {
        const char *volume, *reserve;
        int unit;
        const char* bound;  // the field's upper bound, or none when the run fits
        const char* run;
    };
    // The rows sit on both sides of each limit. 214748264 % of 1000 gives 2147483640 pieces, and
    // one per cent more would pass 2147483647. For 100000 with 50000 % the product is 5000000000,
    // beyond 32 bits before the division by 100, yet the run is just 50100000.
    const Row rows[] = {
        {"1000", "2147483647", 0, "214748264", ""},
        {"1000", "214748265", 0, "214748264", ""},
        {"1000", "214748264", 0, nullptr, "2147483640"},
        {"2147483647", "100", 0, "0", ""},
        {"2147483647", "1", 0, "0", ""},
        {"2147483647", "0", 0, nullptr, "2147483647"},
        {"100000", "50000", 0, nullptr, "50100000"},  // a product past 2^32
        {"1000", "2147483647", 1, "2147482647", ""},
        {"1000", "2147482647", 1, nullptr, "2147483647"},
    };
    ScriptedHost& host = f.host;
    f.Open([&](DialogDriver& d) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.volume) + " " + r.reserve);
            // Counted per row, since rows that fit add no message and refused ones add two; a
            // fixed number would break as soon as a row is inserted.
            const std::size_t shown = host.Messages().size();
            // Clears what the previous row left behind before the volume changes. Otherwise a
            // volume such as 2147483647 would meet the old reserve and be judged together with it.
            d.SetText(CCostingDlg::kReserve, "0");
            d.Select(CCostingDlg::kReserveUnit, r.unit);
            d.SetText(CCostingDlg::kRun, r.volume);
            d.Focus(CCostingDlg::kReserve);
            // The total for this volume without a reserve. A refused reserve must leave it
            // standing.
            const std::string before = d.Text(CCostingDlg::kRunTotal);
            d.SetText(CCostingDlg::kReserve, r.reserve);
            d.Focus(CCostingDlg::kRun);
            if (!r.bound) {
                EXPECT_EQ(host.Messages().size(), shown);
                EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), r.run);
                continue;
            }
            // Stops this script if the message did not appear, because the text and focus checks
            // below would otherwise judge an older message.
            ASSERT_EQ(host.Messages().size(), shown + 1);
            EXPECT_EQ(host.LastMessageText(),
                      (polish ? std::string("Wprowadź liczbę całkowitą z przedziału od 0 do ")
                              : std::string("Please enter an integer between 0 and ")) +
                          r.bound + ".");
            EXPECT_EQ(d.FocusId(), CCostingDlg::kReserve);
            EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), before);
            // Nothing is priced with it.
            d.Click(CCostingDlg::kCalculate);
            EXPECT_EQ(host.Messages().size(), shown + 2);
        }
    });
}

// Checks the limits through the dialog and then the two functions directly, because the field
// refuses the excessive values before they could show how `TotalRun` behaves with them.
TEST_F(CostingDialog, AReserveThatWouldWrapTheRunIsRefused) {
    CheckReserveBounds(*this, false);
    // The run itself neither wraps nor falls below the volume.
    EXPECT_EQ(TotalRun(1000, 2147483647, 0, 0), 2147483647);
    // Doubling 2147483647 cannot be represented, so the total stops at the largest 32-bit value
    // instead of turning negative.
    EXPECT_EQ(TotalRun(2147483647, 100, 0, 0), 2147483647);
    EXPECT_EQ(TotalRun(100000, 50000, 0, 0), 50100000);
    EXPECT_EQ(TotalRun(1000, 2147483647, 1, 0), 2147483647);
    EXPECT_EQ(MaxReserve(0, 0), 2147483647);
    // For a volume of 1 the percentage that still fits would be 2147483646 * 100, which is itself
    // too large for the field, so the limit is capped at 2147483647.
    EXPECT_EQ(MaxReserve(1, 0), 2147483647);
    EXPECT_EQ(MaxReserve(7, 2), 2147483647);
}

TEST_F(PolishCostingDialog, AReserveThatWouldWrapTheRunIsRefused) {
    CheckReserveBounds(*this, true);
}

// The price list's run reserve comes on top of the run: 10 % on a volume of 2,000,000,000 would
// pass 2147483647 pieces and stop there, giving too few sheets without a word. The volume field
// names the bound that every reserve leaves, and the reserve field what the volume leaves of
// it, in the program's language; at the bound the sheets are exact.
void CheckPriceListReserveBounds(CostingDialog& f, bool polish) {
    // One reserve entry for the price list, encoded into `db.reserve` below. That has to happen
    // before `Open`, which writes the files the dialog loads.
    CReserveItem tenPerCent;
    tenPerCent.m_nType = 0;
    tenPerCent.m_nVolumeTo = 5000;  // the last entry: every larger run too
    tenPerCent.m_dReserve = 10;
    f.db.reserve = EncodeRecord(tenPerCent);
    f.dlg.m_data.inputs.layoutCount[2] = 3;
    f.dlg.m_data.request.sheets[0].layer = 2;
    f.dlg.m_data.request.sheets[0].ups = 3;
    int summaries = 0;
    f.host.OnDialog(CCalcSummaryDlg::kTemplateId, [&](DialogDriver& d) {
        ++summaries;
        d.Click(1);
    });
    // The message is put together from language-dependent pieces, so the bounds are written once
    // and compared in both languages.
    const std::string between =
        polish ? "Wprowadź liczbę całkowitą z przedziału od " : "Please enter an integer between ";
    const std::string to = polish ? " do " : " and ";
    ScriptedHost& host = f.host;
    f.Open([&](DialogDriver& d) {
        // Sets the user's own reserve to 0 %, so that the volume's bound below comes from the
        // price list's 10 % alone.
        d.SetText(CCostingDlg::kReserve, "0");
        d.Select(CCostingDlg::kReserveUnit, 0);
        d.Focus(CCostingDlg::kRun);
        d.SetText(CCostingDlg::kRun, "2000000000");
        d.Focus(CCostingDlg::kReserve);
        ASSERT_EQ(host.Messages().size(), 1u);
        // With 10 % on top, the largest volume that fits is 2147483647 / 1.1 = 1952257860.9, cut
        // to 1952257860. 2000000000 would need 2200000000 pieces.
        EXPECT_EQ(host.LastMessageText(), between + "1" + to + "1952257860.");
        EXPECT_EQ(d.FocusId(), CCostingDlg::kRun);
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(host.Messages().size(), 2u);
        EXPECT_EQ(summaries, 0);
        EXPECT_EQ(f.dlg.m_data.results.sheets[0].sheets, 0);

        // A volume within the bound with a reserve of its own that would pass it.
        d.SetText(CCostingDlg::kRun, "1000000000");
        d.SetText(CCostingDlg::kReserve, "96");
        d.Focus(CCostingDlg::kRun);
        ASSERT_EQ(host.Messages().size(), 3u);
        // The volume of 1000000000 may grow to 1952257860 before the price list adds its share.
        // That is room for 95.2 %, so 95 is the last whole percentage and 96 is refused.
        EXPECT_EQ(host.LastMessageText(), between + "0" + to + "95.");
        EXPECT_EQ(d.FocusId(), CCostingDlg::kReserve);

        // The refused 96 has to go before the larger volume is entered, because the volume at its
        // bound leaves no room for a reserve.
        d.SetText(CCostingDlg::kReserve, "0");
        d.SetText(CCostingDlg::kRun, "1952257860");
        d.Focus(CCostingDlg::kReserve);
        EXPECT_EQ(host.Messages().size(), 3u);
        EXPECT_EQ(d.Text(CCostingDlg::kRunTotal), "1952257860");
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(summaries, 1);
        // 1952257860 * 1.1 = 2147483646, one below the limit. Divided by 3 per sheet this is
        // exactly 715827882, so a total that had been capped or rounded along the way would show
        // here.
        EXPECT_EQ(f.dlg.m_data.results.reserveQuantity[0], 2147483646);
        EXPECT_EQ(f.dlg.m_data.results.sheets[0].sheets, 715827882);
    });
}

TEST_F(CostingDialog, APriceListReserveThatWouldPassTheRunsBitsIsBounded) {
    CheckPriceListReserveBounds(*this, false);
}

TEST_F(PolishCostingDialog, APriceListReserveThatWouldPassTheRunsBitsIsBounded) {
    CheckPriceListReserveBounds(*this, true);
}

// Guards the difference between a record number and a position in a combo. Deleted records take up
// numbers but do not appear in the lists, so the first varnish on offer is record 1022 while it is
// item 1 of its combo.
TEST_F(CostingDialog, EntriesPastRecord1021AreChosenAndPriced) {
    // 1022 deleted records, then a varnish and a collective box at 1022 and 1023.
    std::string freedVarnish, freedBoxes;
    for (int i = 0; i < 1022; ++i) {
        std::string v = EncodeRecord(CLacquerItem{});
        // Clearing the used flag marks the record as deleted and leaves its bytes in the file, so
        // the numbers of the records after it do not move.
        v[FileOf(PriceListKind::Lacquer).usedFlagOffset] = 0;
        freedVarnish += v;
        std::string b = EncodeRecord(CCollectBoxItem{});
        b[FileOf(PriceListKind::CollectBox).usedFlagOffset] = 0;
        freedBoxes += b;
    }
    CLacquerItem gloss;
    gloss.m_strName = "Gloss";
    // The varnish is given no price but this minimum, so the cost expected below is the minimum
    // itself: 50 for Gloss and 70 for Matt. The two differ so that pricing the wrong record would
    // be noticed.
    gloss.m_dMinPrice = 50;
    CLacquerItem matt = gloss;
    matt.m_strName = "Matt";
    matt.m_dMinPrice = 70;
    db.lacquer = freedVarnish + EncodeRecord(gloss) + EncodeRecord(matt);
    CCollectBoxItem k1, k2;
    k1.m_strName = "K1", k1.m_nInnerLength = 600, k1.m_nInnerWidth = 400, k1.m_nInnerHeight = 300;
    k2.m_strName = "K2", k2.m_nInnerLength = 500, k2.m_nInnerWidth = 300, k2.m_nInnerHeight = 200;
    db.box = freedBoxes + EncodeRecord(k1) + EncodeRecord(k2);
    dlg.m_data.inputs.layoutCount[2] = 8;
    dlg.m_data.request.sheets[0].layer = 2;
    dlg.m_data.request.sheets[0].ups = 8;
    dlg.m_data.request.sheets[0].width = 1000;
    dlg.m_data.request.sheets[0].height = 700;
    dlg.m_data.orderVolume = 1000;
    dlg.m_data.request.quantityWithReserve = 1000;
    dlg.m_data.packageLength = 100, dlg.m_data.packageWidth = 100, dlg.m_data.packageHeight = 100;
    host.OnDialog(CCalcSummaryDlg::kTemplateId, [](DialogDriver& d) { d.Click(1); });
    Open([&](DialogDriver& d) {
        EXPECT_EQ(dlg.m_lists.lacquer.Find(1022)->m_strName, "Gloss");
        EXPECT_EQ(d.Items(CCostingDlg::kLacquerCombo[0]),
                  (std::vector<std::string>{"None", "Gloss", "Matt"}));
        for (const auto& [item, cost] : {std::pair{1, 50.0}, std::pair{2, 70.0}}) {
            d.Select(CCostingDlg::kLacquerCombo[0], item);
            // Item 0 is "None", so item 1 stands for record 1022 and item 2 for record 1023. The
            // request stores the record number, not the item.
            EXPECT_EQ(dlg.m_data.request.sheets[0].lacquer, 1021 + item);
            d.Click(CCostingDlg::kCalculate);
            EXPECT_DOUBLE_EQ(dlg.m_data.results.sheets[0].lacquerCost, cost) << item;
        }
        // The choice stays on its item after the page is filled again.
        d.Click(1397);
        d.Click(1398);
        EXPECT_EQ(d.Selection(CCostingDlg::kLacquerCombo[0]), 2);
        d.Select(CCostingDlg::kLacquerCombo[0], 0);
        d.Click(CCostingDlg::kCalculate);
        EXPECT_EQ(dlg.m_data.results.sheets[0].lacquerCost, 0.0);
    });
    // Opens the same dialog again, this time on the collective-box page, which is reached through
    // the starting page.
    Open(
        [&](DialogDriver& d) {
            EXPECT_EQ(d.Items(CCostingDlg::kCollectBox),
                      (std::vector<std::string>{"None", "Choose optimal", "K1", "K2"}));
            d.Select(CCostingDlg::kCollectBox, 2);
            // Two fixed entries, "None" and "Choose optimal", come before the boxes, so item 2 is
            // record 1022.
            EXPECT_EQ(dlg.m_data.collectBox, 1022);
            EXPECT_EQ(d.Text(1570), "Internal dimensions: 600x400x300mm");
            // Packages of 100 x 100 x 100 fit into 600 x 400 x 300 six, four and three times along
            // the sides, 72 in total.
            EXPECT_EQ(dlg.m_data.boxCount, 6u * 4u * 3u);
            d.Select(CCostingDlg::kCollectBox, 3);
            EXPECT_EQ(d.Text(1570), "Internal dimensions: 500x300x200mm");
            // "Choose optimal" names no box.
            d.Select(CCostingDlg::kCollectBox, 1);
            EXPECT_EQ(d.Text(1570), "Internal dimensions: 0x0x0mm");
            // Without a definite box there are no inner sizes to fill, so the count goes back to 0
            // instead of keeping that of K2.
            EXPECT_EQ(dlg.m_data.boxCount, 0u);
            EXPECT_EQ(d.Selection(CCostingDlg::kCollectBox), 1);
        },
        4);
}

TEST_F(CostingDialog, DiePricePagesShowTheMeasurements) {
    dlg.m_data.inputs.knifeLength[0] = 12.5;
    dlg.m_data.inputs.balancingKnifeLength[0] = 0.8;
    dlg.m_data.request.knifePrice = 3.2;
    dlg.m_data.balancingKnifePrice = 5;
    dlg.m_data.inputs.dieArea[2] = 0.452;
    dlg.m_data.inputs.sheetArea[2] = 0.7;
    dlg.m_data.inputs.netArea[0] = 123456;
    Open([&](DialogDriver& d) {
        d.Click(1397);
        // The two knife lengths are added, 12.5 + 0.8 = 13,30. The price keeps them apart, as each
        // has its own rate: 12.5 * 3.2 + 0.8 * 5 = 44,00.
        EXPECT_EQ(d.Text(1078), "13,30");
        EXPECT_EQ(d.Text(1050), "44,00");
        d.Click(1433);
        // Control 1078 is shared by the two die-price pages and has to be rewritten on a switch:
        // here it shows the net area of 123456 divided by a million. The return to the first page
        // at the end checks the opposite direction.
        EXPECT_EQ(d.Text(1078), "0,123456");
        // 0.452 / 0.7 gives 64,57 %. The layout without a sheet area, checked below, must show
        // 0,00 % and not the result of a division by zero.
        EXPECT_EQ(d.Text(1068), "64,57% of sheet");
        EXPECT_EQ(d.Text(1075), "0,000");
        EXPECT_EQ(d.Text(1077), "0,00% of sheet");
        d.SetText(CCostingDlg::kMaterialPrice, "-7");
        d.Focus(1058);
        // The minus sign is dropped, so -7 becomes 7,00, and the sheet price follows from the
        // corrected value: 7 * 0.7 = 4,90.
        EXPECT_EQ(d.Text(CCostingDlg::kMaterialPrice), "7,00");
        EXPECT_EQ(d.Text(1062), "4,90");
        d.Click(1397);
        EXPECT_EQ(d.Text(1078), "13,30");
    });
}

// ---- price-list page -------------------------------------------------------------------------

TEST_F(CostingDialog, AddAndEditThroughTheEntryDialogs) {
    // Record 1 is free: a new entry gets record 2.
    std::string freed = EncodeRecord(CFoilItem{0, "Gold", 2, 1.5});
    // Record 1 still takes up its place in the file but is deleted. The new entry is appended
    // behind it and does not reuse the gap.
    freed[FileOf(PriceListKind::Foil).usedFlagOffset] = 0;
    db.foil = EncodeRecord(CFoilItem{0, "Silver", 2, 1.0}) + freed;
    Open([&](DialogDriver& d) {
        d.Click(1399);
        d.Click(1467);
        // The entry dialog opens within the click on the add button, so its script must be
        // registered before that click.
        host.OnceDialog(CFoilEntryDlg::kTemplateId, [](DialogDriver& e) {
            EXPECT_EQ(e.Dialog().Caption(), "Add new foil type");
            EXPECT_EQ(e.Text(CFoilEntryDlg::kName), "Silver");  // the selected entry's values
            EXPECT_EQ(e.Text(CFoilEntryDlg::kPrice), "1,0000");
            EXPECT_EQ(e.Text(1297), "z\xC5\x82");
            e.SetText(CFoilEntryDlg::kName, "Bronze");
            e.SetText(CFoilEntryDlg::kPrice, "3,14159");
            e.Focus(CFoilEntryDlg::kName);
            // Leaving the field rounds the price to the four decimals shown, 3,14159 to 3,1416.
            EXPECT_EQ(e.Text(CFoilEntryDlg::kPrice), "3,1416");
            e.Click(1);
        });
        d.Click(CCostingDlg::kRatesOrAdd);
        ASSERT_EQ(dlg.m_lists.foil.Size(), 2u);
        EXPECT_EQ(dlg.m_lists.foil.Items()[0].m_strName, "Bronze");  // sorted by name
        // Sorting changes the position in the list, not the record number: Bronze comes first
        // although it is the last record in the file. Later edits find their place in the file
        // through this number.
        EXPECT_EQ(dlg.m_lists.foil.Items()[0].m_nRecord, 2);
        // Records are 512 bytes long, and the deleted one still counts: Silver, the gap and Bronze
        // make three.
        EXPECT_EQ(ReadBytes(db.folder.File("Foil.db")).size(), 3 * 512u);

        // A double click on the second row edits Silver in place.
        host.OnceDialog(CFoilEntryDlg::kTemplateId, [](DialogDriver& e) {
            EXPECT_EQ(e.Dialog().Caption(), "Foil parameters");
            EXPECT_EQ(e.Text(CFoilEntryDlg::kName), "Silver");
            e.SetText(CFoilEntryDlg::kPrice, "2,5");
            e.Click(1);
        });
        // Header and rows are 24 pixels high. An offset of 24 * 2 + 10 = 58 skips the header and
        // the first row and lands in the second, which is Silver after sorting.
        d.Mouse({ui::MouseEvent::Kind::LeftDoubleClick,
                 {CCostingDlg::kTableLeft + 100, CCostingDlg::kTableTop + 24 * 2 + 10}});
        EXPECT_EQ(ReadBytes(db.folder.File("Foil.db")).size(), 3 * 512u);
        // Reads the files into a separate list, so the check sees what was stored and not what the
        // dialog holds in memory.
        PriceList<CFoilItem> reread;
        reread.Load(db.folder.Folder());
        ASSERT_EQ(reread.Size(), 2u);
        EXPECT_EQ(reread.Find(0)->m_dPricePerM2, 2.5);
        EXPECT_NEAR(reread.Find(2)->m_dPricePerM2, 3.1416, 1e-4);
        EXPECT_EQ(dlg.RowTexts(2, 1)[2], "2,5000z\xC5\x82");

        // Cancel and an empty name add nothing.
        host.OnceDialog(CFoilEntryDlg::kTemplateId, [](DialogDriver& e) { e.Click(2); });
        d.Click(CCostingDlg::kRatesOrAdd);
        host.OnceDialog(CFoilEntryDlg::kTemplateId, [](DialogDriver& e) {
            e.SetText(CFoilEntryDlg::kName, "");
            e.Click(1);
        });
        d.Click(CCostingDlg::kRatesOrAdd);
        // Neither attempt has added a record, so the file still has its three.
        EXPECT_EQ(ReadBytes(db.folder.File("Foil.db")).size(), 3 * 512u);
    });
}

TEST_F(CostingDialog, EntryDialogsHaveATitleBar) {
    // The host frames a template with a caption with a title bar and a system menu; one
    // without is a bare pop-up.
    const platform::ui::Dialog* dialogs[] = {&dlg.m_dlgPaperEntry,   &dlg.m_dlgPrintEntry,
                                             &dlg.m_dlgFoilEntry,    &dlg.m_dlgLacquerEntry,
                                             &dlg.m_dlgReserveEntry, &dlg.m_dlgCollectBoxEntry};
    for (const platform::ui::Dialog* d : dialogs)
        EXPECT_FALSE(d->Template().caption.empty()) << d->Template().id;
}

TEST_F(CostingDialog, PaperAndReserveEntriesFromAnEmptyList) {
    // With no entry to copy from, the entry dialogs must come up with defaults instead of the
    // selected entry's values.
    Open([&](DialogDriver& d) {
        d.Click(1399);
        host.OnceDialog(CPaperEntryDlg::kTemplateId, [](DialogDriver& e) {
            EXPECT_EQ(e.Text(CPaperEntryDlg::kName), "");
            EXPECT_EQ(e.Selection(CPaperEntryDlg::kMaterialType), -1);
            EXPECT_EQ(e.Text(CPaperEntryDlg::kGrammage), "300,00");
            EXPECT_EQ(e.Selection(PriceEntryDlg::kCurrency), 2);
            EXPECT_EQ(e.Text(CPaperEntryDlg::kRange[0]), "0,00");
            EXPECT_EQ(e.Text(CPaperEntryDlg::kPrice[4]), "0,0000");
            // The unit changes the labels at once: the price is now given per kilogram.
            e.Select(CPaperEntryDlg::kUnit, 1);
            EXPECT_EQ(e.Text(1292), "kg");
            EXPECT_EQ(e.Text(1291), "Price/kg:");
            e.SetText(CPaperEntryDlg::kName, "Kraft");
            e.Select(CPaperEntryDlg::kMaterialType, 0);
            e.SetText(CPaperEntryDlg::kGrammage, "250,9");
            e.SetText(CPaperEntryDlg::kRange[0], "5000000000");
            e.Focus(CPaperEntryDlg::kName);
            // 5000000000 is larger than an unsigned 32-bit number can hold, so the field falls
            // back to the maximum 4294967295 instead of wrapping to a small range.
            EXPECT_EQ(e.Text(CPaperEntryDlg::kRange[0]), "4294967295,00");
            e.Click(1);
        });
        d.Click(CCostingDlg::kRatesOrAdd);
        ASSERT_EQ(dlg.m_lists.paper.Size(), 1u);
        // The grammage is stored as a whole number with the fraction cut off, so 250,9 becomes 250
        // and not 251.
        EXPECT_EQ(dlg.m_lists.paper.Items()[0].m_nGrammage, 250);
        EXPECT_EQ(dlg.m_lists.paper.Items()[0].m_nUnit, 1);

        d.Click(1473);
        host.OnceDialog(CReserveEntryDlg::kTemplateId, [](DialogDriver& e) {
            e.Select(CReserveEntryDlg::kType, 2);
            e.Select(CReserveEntryDlg::kUnit, 1);
            EXPECT_EQ(e.Text(1292), "pcs");
            e.SetText(CReserveEntryDlg::kVolume, "1000");
            e.SetText(CReserveEntryDlg::kReserve, "2,75");
            e.Focus(CReserveEntryDlg::kVolume);
            // A reserve counted in pieces has no fraction: 2,75 becomes 2. The unit must be chosen
            // before the field is left for this rule to apply.
            EXPECT_EQ(e.Text(CReserveEntryDlg::kReserve), "2,0000");
            e.Click(1);
        });
        d.Click(CCostingDlg::kRatesOrAdd);
        ASSERT_EQ(dlg.m_lists.reserve.Size(), 1u);
        EXPECT_EQ(dlg.m_lists.reserve.Items()[0].m_dReserve, 2.0);
        // The loaded entry must also turn up in the grouping by type, under the type 2 chosen
        // above, and not just in the plain list.
        ASSERT_EQ(dlg.m_lists.reserveByType[2].size(), 1u);
        EXPECT_EQ(dlg.RowTexts(4, 0)[3], "2pieces");
    });
}

TEST_F(CostingDialog, TheThousandthPrintEntryIsRefusedWithAMessage) {
    // Fills the list to its limit of 1000 used records, so the next entry has to be turned away.
    for (int i = 0; i < 1000; ++i) db.print += EncodeRecord(CPrintItem{i, "P", 2});
    Open([&](DialogDriver& d) {
        d.Click(1399);
        d.Click(1432);
        host.OnceDialog(CPrintEntryDlg::kTemplateId, [](DialogDriver& e) {
            e.SetText(CPrintEntryDlg::kName, "One more");
            e.Click(1);
        });
        d.Click(CCostingDlg::kRatesOrAdd);
        EXPECT_NE(host.LastMessageText().find("1000 entries"), std::string::npos);
        // The refused entry must reach neither the list in memory nor the file; if one had changed
        // without the other, the two would disagree from then on.
        EXPECT_EQ(dlg.m_lists.print.Size(), 1000u);
        EXPECT_EQ(ReadBytes(db.folder.File("Print.db")).size(), 1000 * 512u);
    });
}

TEST_F(CostingDialog, CollectBoxOuterSizesFollowTheInnerOnes) {
    // Runs this entry dialog by itself, without the costing dialog around it and without any list
    // files.
    CCollectBoxEntryDlg& b = dlg.m_dlgCollectBoxEntry;
    b.m_dThickness = 3.5;
    // The thickness was set in the member, so the text of its field has to be written from it
    // before the dialog starts.
    b.WriteDecimalTexts();
    host.OnceDialog(b, [this](DialogDriver& e) {
        const int inner[3] = {1653, 1658, 1662};
        const char* values[3] = {"300", "200", "150"};
        for (int i = 0; i < 3; ++i) {
            // The focus goes in before typing and moves on afterwards, since leaving an inner size
            // is what updates the outer one.
            e.Focus(inner[i]);
            e.SetText(inner[i], values[i]);
        }
        e.Focus(CCollectBoxEntryDlg::kName);
        // The board is counted twice for the first two sizes, 300 + 2 * 3.5 = 307 and 200 + 7 =
        // 207, and four times for the third: 150 + 4 * 3.5 = 164.
        EXPECT_EQ(e.Text(1655), "307");
        EXPECT_EQ(e.Text(1660), "207");
        EXPECT_EQ(e.Text(1664), "164");
        e.SetText(1655, "400");  // by hand
        // The inner length is visited without being changed. That must not recalculate the outer
        // length, or a value typed by hand would be lost.
        e.Focus(1653);
        e.Focus(CCollectBoxEntryDlg::kName);
        EXPECT_EQ(e.Text(1655), "400");
        // An empty size is not a positive number, so OK shows the message and the dialog stays
        // open. The Cancel at the end is what closes it.
        e.SetText(1658, "");
        e.Click(1);
        EXPECT_FALSE(e.IsEnded());
        EXPECT_EQ(host.LastMessageText(), "Please enter a positive integer.");
        e.Click(2);
    });
    b.DoModal();
}

TEST_F(CostingDialog, TableSelectionAndScrolling) {
    // 26 entries named A to Z, one more than the table shows, which leaves a single scroll
    // position beyond the top.
    for (int i = 0; i < 26; ++i) {
        CFoilItem f{0, std::string(1, static_cast<char>('A' + i)), 2, 1.0};
        db.foil += EncodeRecord(f);
    }
    Open([&](DialogDriver& d) {
        d.Click(1399);
        d.Click(1467);
        // A reference to the live table state, so the checks below see the effect of the step just
        // before them.
        const CCostingDlg::TableView& v = dlg.m_table[2];
        EXPECT_EQ(v.visible, 25);
        // The last useful top entry is 26 - 25 = 1. The scroll steps that follow must not go past
        // it, nor below 0.
        EXPECT_EQ(dlg.ScrollMax(), 1);
        d.Scroll(CCostingDlg::kScrollBar, 3, 0);  // page down
        EXPECT_EQ(v.first, 1);
        d.Scroll(CCostingDlg::kScrollBar, 1, 0);  // line down at the end
        EXPECT_EQ(v.first, 1);
        d.Scroll(CCostingDlg::kScrollBar, 2, 0);  // page up
        EXPECT_EQ(v.first, 0);
        d.Scroll(CCostingDlg::kScrollBar, 7, 0);  // bottom
        EXPECT_EQ(v.first, 1);
        d.Wheel(120);
        EXPECT_EQ(v.first, 0);
        d.Wheel(60);  // less than a notch
        EXPECT_EQ(v.first, 0);
        // A click on the third row with First 1 selects entry 3.
        d.Scroll(CCostingDlg::kScrollBar, 6, 0);
        d.Scroll(CCostingDlg::kScrollBar, 1, 0);
        d.LButtonDown(CCostingDlg::kTableLeft + 50, CCostingDlg::kTableTop + 24 * 3 + 5);
        // The third row shows entry 1 + 2 = 3, counted from 0. Without the scroll offset the click
        // would pick entry 2.
        EXPECT_EQ(v.selected, 3);
        // Dragging up by 24 pixels shows the next entry at the top; less does nothing.
        d.MouseMove(CCostingDlg::kTableLeft + 50, CCostingDlg::kTableTop + 24 * 3 - 10, true);
        EXPECT_EQ(v.first, 1);
        // The pointer is now 72 pixels below the place of the click, enough for three rows, but
        // the table can move back by just one before it reaches the top.
        d.MouseMove(CCostingDlg::kTableLeft + 50, CCostingDlg::kTableTop + 24 * 6 + 5, true);
        EXPECT_EQ(v.first, 0);
        d.LButtonUp(CCostingDlg::kTableLeft + 50, CCostingDlg::kTableTop + 24 * 6 + 5);
        // Keys: Up at the first entry and Down at the last stay; Down past the rows scrolls.
        for (int i = 0; i < 5; ++i) d.KeyDown(platform::keys::Up);
        EXPECT_EQ(v.selected, 0);
        for (int i = 0; i < 30; ++i) d.KeyDown(platform::keys::Down);
        EXPECT_EQ(v.selected, 25);
        // Entry 25 is in view when the table begins at 1, showing entries 1 to 25. The selection
        // pulls the scroll position along no further than that.
        EXPECT_EQ(v.first, 1);
        // The header band, the rows and the selection frame are painted.
        const auto& surface = dlg.Surface();
        EXPECT_EQ(surface.GetPixel(CCostingDlg::kTableLeft + 5, CCostingDlg::kTableTop + 5),
                  platform::Rgb(240, 192, 0));
        // A list shorter than the table leaves the rest black and cannot scroll.
        d.Click(1431);
        EXPECT_FALSE(dlg.TableScrollable());
        // 40 pixels down is below the 24-pixel header, where the first row would be if the paper
        // list had an entry.
        EXPECT_EQ(surface.GetPixel(CCostingDlg::kTableLeft + 5, CCostingDlg::kTableTop + 40),
                  0x000000u);
    });
}

// ---- the command -----------------------------------------------------------------------------

struct CommandRig : viewtest::ViewRig {
    TempFolder db;
    CostingCommands commands{view};
    CommandRig() {
        frame.settings.databaseFolder = db.Folder();
        Layer(0);
    }
};

TEST(CostingCommand, CreatesMissingListsAndCancelLeavesEverything) {
    CommandRig rig;
    WriteBytes(rig.db.File("Paper.db"), EncodeRecord(Paper("Kraft", 0)));
    // The document's stored run. It tells a cancelled dialog, which must leave 500, from a
    // confirmed one, which must store 900.
    rig.document.m_costing.runQuantity = 500;
    rig.host.OnceDialog(CCostingDlg::kTemplateId, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(CCostingDlg::kRun), "500");
        d.SetText(CCostingDlg::kRun, "900");
        d.Focus(CCostingDlg::kReserve);
        d.Click(2);
    });
    // The command has one id per language. The first run uses the English id and the second the
    // Polish one, and both must open the same dialog.
    rig.view.OnCommand(costcmd::CalculateDiePrice.en);
    for (const char* f : {"Print.db", "Foil.db", "Lacquer.db", "Reserve.db", "CollectBox.db"})
        EXPECT_EQ(ReadBytes(rig.db.File(f)), "") << f;
    // Creating the lists that were missing must not overwrite one that was already there.
    EXPECT_EQ(ReadBytes(rig.db.File("Paper.db")), EncodeRecord(Paper("Kraft", 0)));
    EXPECT_EQ(rig.document.m_costing.runQuantity, 500);
    // The command measures the drawing before the dialog opens; no lines from that may stay behind
    // on layer 1000.
    EXPECT_EQ(rig.document.Layer(1000)->m_aLines.GetSize(), 0);

    rig.host.OnceDialog(CCostingDlg::kTemplateId, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(CCostingDlg::kRun), "500");  // the stored value again
        d.SetText(CCostingDlg::kRun, "900");
        d.Click(1);
    });
    rig.view.OnCommand(costcmd::CalculateDiePrice.pl);
    EXPECT_EQ(rig.document.m_costing.runQuantity, 900);
}

TEST(CostingCommand, MissingDatabaseFolderWarnsAndShowsNoDialog) {
    CommandRig rig;
    // Names a folder that is not created, so the command has to stop at its folder check before
    // any dialog.
    rig.frame.settings.databaseFolder = rig.db.Folder() + "gone/";
    // A line of length 100 gives the measurement something to find. It reaches the placeholders
    // divided by 1000, as 0.1.
    rig.document.AddLine(1, 0, 0, 100, 0);
    rig.view.OnCommand(costcmd::CalculateDiePrice.en);
    EXPECT_NE(rig.host.LastMessageText().find("Missing database directory"), std::string::npos);
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    EXPECT_EQ(rig.document.Layer(1000)->m_aLines.GetSize(), 0);
    // The measurements are made all the same and reach the placeholders.
    EXPECT_NEAR(rig.view.GetPlaceholderContext().knifeLength[0], 0.1, 1e-12);
}

}  // namespace

namespace {

// Runs the smaller price dialog on its own with measurements set directly in its members, and
// checks that a price typed in reaches the derived texts at once and the member after OK.
TEST_F(CostingDialog, DieAndSheetPriceDialog) {
    CDiePriceDlg die;
    die.m_dBottomLength = 2.5;
    die.m_nBottomSamples = 6;
    die.m_dBottomLayoutKnifeArea = 0.452;
    die.m_dBottomSheetArea = 0.7;
    host.OnceDialog(die, [&](DialogDriver& d) {
        // The dialog starts with a knife price of 100: 2.5 * 100 = 250,00, and for 6 samples
        // 1500,00.
        EXPECT_EQ(d.Text(1050), "250,00");
        EXPECT_EQ(d.Text(1052), "1500,00");
        EXPECT_EQ(d.Text(1068), "64,57% of sheet");
        EXPECT_EQ(d.Text(1069), "0,00% of sheet");  // a sheet area of 0
        // A lone point is read as the decimal mark and shown as a comma. The knife cost then
        // becomes 2.5 * 12.5 = 31,25.
        d.SetText(CDiePriceDlg::kKnifePrice, "12.5");
        d.Focus(CDiePriceDlg::kMaterialPrice);
        EXPECT_EQ(d.Text(CDiePriceDlg::kKnifePrice), "12,50");
        EXPECT_EQ(d.Text(1050), "31,25");
        d.Click(1);
    });
    EXPECT_EQ(die.DoModal(), ui::kOk);
    EXPECT_EQ(die.m_dKnifePrice, 12.5);
}

}  // namespace
