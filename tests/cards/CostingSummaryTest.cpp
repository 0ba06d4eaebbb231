/*
 * Follows a calculated costing to its printed summary. Both tests start from the data that
 * Calculated() builds: one turns it into summary values and checks the text that replaces the
 * placeholders, the other puts it into the costing dialog and presses the print button under a
 * scripted host. That test supplies the printing callback itself, so the button, the callback and
 * the recorded job are checked together.
 */
#include "cards/CostingSummary.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "costing/CostingDlg.h"
#include "doc/Document.h"
#include "platform/testing/ScriptedHost.h"
#include "tests/view/ViewFixture.h"

namespace {

namespace ui = platform::ui;
using platform::testing::DialogDriver;
using platform::testing::ScriptedHost;

// One board sheet calculated: 6 up, 875 sheets, a board from the paper list.
costing::CostingData Calculated() {
    costing::CostingData data;
    data.priceDecimals = 2;
    data.request.currency = 1;
    // The figures agree with each other: 875 sheets at 6 up give 5250, the 5000 ordered plus a
    // reserve of 250.
    data.request.quantityWithReserve = 5250;
    data.orderVolume = 5000;
    costing::SheetChoice& c = data.request.sheets[0];
    c.layer = 2;
    c.ups = 6;
    c.dieCut = 1;
    c.material = 0;
    c.width = 700;
    c.height = 1000;
    costing::SheetResult& r = data.results.sheets[0];
    r.sheets = 875;
    r.knifeLength = 14.5;
    r.dieCost = 800;
    r.materialCost = 1200;
    data.results.additionalCosts = 50;
    // Comes last because the summary is computed from the results, decimals, currency and order
    // volume set above.
    data.summary = costing::MakeSummary(data.results, data.priceDecimals, data.request.currency,
                                        data.orderVolume);
    return data;
}

TEST(CostingSummaryTest, CalculatedCostingFillsThePlaceholders) {
    costing::CostingLists lists;
    costing::CPaperItem board;
    board.m_strName = "Board GC1";
    board.m_nGrammage = 300;
    lists.paper.Add(board);
    const cards::SummaryValues v =
        cards::SummaryValuesFrom(Calculated(), lists, {"Layout (sheet) bottom", "None", "", ""});
    // Calculated() fills only the first sheet, so the second has no layer and $sheet2Total$ stays
    // in the text unreplaced.
    EXPECT_EQ(v.sheets[1].layer, costing::kNoLayer);
    const std::string text = cards::ReplaceSummaryPlaceholders(
        "$Currency$|$sheet1Name$|$sheet1UpCount$|$sheet1Strokes$|$sheet1Mat$|$sheet1DiePrice$|"
        "$sheet1MatPrice$|$sheet1Total$|$sheet1Print$|$sheet2Total$|$AdditionalPrice$",
        v);
    // The escaped bytes are the euro sign in UTF-8. The sheet total is 800 for the die plus 1200
    // for the board; the additional 50 stays out of it.
    EXPECT_EQ(text,
              "\xE2\x82\xAC|Layout (sheet) bottom|6|875|Board GC1|800,00\xE2\x82\xAC|"
              "1200,00\xE2\x82\xAC|2000,00\xE2\x82\xAC|-|$sheet2Total$|50,00\xE2\x82\xAC");
}

TEST(CostingSummaryTest, PrintSummaryButtonPrintsTheSummary) {
    viewtest::ViewRig r;
    ScriptedHost& host = r.host;
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("veltrano-costsum-" + std::to_string(::getpid()));
    std::filesystem::create_directories(db);
    for (const char* f :
         {"Paper.db", "Print.db", "Foil.db", "Lacquer.db", "Reserve.db", "CollectBox.db"})
        std::ofstream(db / f, std::ios::binary);
    costing::CCostingDlg dlg;
    dlg.m_strDbFolder = db.string() + "/";
    dlg.m_data = Calculated();
    const int layerBefore = r.document.m_nCurrentLayer;
    dlg.m_printSummary = [&](costing::CCostingDlg& d) {
        cards::PrintCostingSummary(
            r.view, cards::SummaryValuesFrom(d.m_data, d.m_lists, d.SheetItemTexts()),
            d.m_strDbFolder, d.m_data.language, &d);
    };
    host.AnswerPrinter({});
    bool enabled = false;
    // Registered before DoModal, which runs the script; the button's state has to be read while
    // the dialog is open.
    host.OnceDialog(costing::CCostingDlg::kTemplateId, [&](DialogDriver& d) {
        enabled = d.IsEnabled(costing::CCostingDlg::kPrintSummary);
        d.Click(costing::CCostingDlg::kPrintSummary);
        d.Click(2);
    });
    dlg.DoModal();
    // Removed ahead of the checks, so that a failed ASSERT leaves no folder behind.
    std::filesystem::remove_all(db);
    EXPECT_TRUE(enabled);
    ASSERT_EQ(host.PrintJobs().size(), 1u);
    const auto& job = *host.PrintJobs()[0];
    EXPECT_EQ(job.owner, &dlg);
    EXPECT_EQ(job.documentName, "Valuation Summary");
    EXPECT_TRUE(job.started && job.ended);
    EXPECT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(r.document.m_nCurrentLayer, layerBefore);
}

}  // namespace
