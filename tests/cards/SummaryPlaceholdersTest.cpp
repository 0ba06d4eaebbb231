/*
 * Pins how a set of summary values becomes text: the list of keys and its order, the arithmetic
 * and formatting behind the replaced keys, and which combinations of used sheets have a template.
 * Filled() gives the replacement tests their common starting values, which one of them then
 * changes to reach the empty and zero cases. The last test runs from the template texts through a
 * file into a document and checks that the sheet keys found there are those of the sheets the
 * template is for.
 */
#include "cards/SummaryPlaceholders.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "cards/CardTemplate.h"
#include "cards/SummaryTemplates.h"
#include "cards/TemplateText.h"
#include "doc/Document.h"
#include "tests/doc/FakeEnv.h"

namespace {

using cards::ReplaceSummaryPlaceholders;

// A filled summary as the costing dialog leaves it: sheet 1 on the bottom-and-lid layout
// (12 + 6 ups, 1/2 of the sheet: D = 2), sheet 3 with a varnish per sheet, sheets 2 and 4
// not used; display currency PLN.
cards::SummaryValues Filled() {
    cards::SummaryValues v;
    v.currency = 2;
    v.rateUsd = 1.0;
    v.rateEur = 1.1;
    v.ratePln = 0.25;
    v.area0 = 100000;  // 0.1 m2
    v.area1 = 50000;
    v.area6 = 20000;
    v.orderVolume = 1000;
    v.quantityWithReserve = 1100;
    v.additionalCosts = 10;
    cards::SummarySheet& s1 = v.sheets[0];
    s1.layer = 4;
    s1.drawingName = "Layout (sheet) bottom+lid";
    s1.ups = 12;
    s1.secondUps = 6;
    // With 2 here the 12 and 6 ups print as 6+3.
    s1.dieCut = 2;
    s1.strokesPerSheet = 2;
    s1.sheets = 500;
    s1.knifeLength = 12.346;
    s1.width = 1000;
    s1.height = 700;
    s1.material = cards::SummarySheet::Paper{"Kraft 300", 300, 0};
    s1.materialAmountText = "350,000m2";
    s1.materialCostText = "700,00zł";
    s1.dieCost = 500;
    s1.dieCostText = "500,00zł";
    s1.materialCost = 700;
    s1.foil = "Gold";
    // The foil amount is these sheets times the sheet size: 100 x 1.0 m x 0.7 m = 70 m2, printed
    // as 70,000m2.
    s1.foiledSheets = 100;
    cards::SummarySheet& s3 = v.sheets[2];
    s3.layer = 8;
    s3.drawingName = "Liner";
    s3.varnish = "UV";
    s3.varnishBasis = 1;
    s3.varnishAmount = 1500;
    s3.varnishCost = 90;
    return v;
}

TEST(SummaryPlaceholdersTest, TheKeysInReplacementOrder) {
    const auto& keys = cards::SummaryKeys();
    // One currency key, 25 keys for each of the four sheets and 18 for the whole order: 1 + 4 x 25
    // + 18 = 119. A key added to the sheets shifts the indexes checked below.
    ASSERT_EQ(keys.size(), 119u);
    EXPECT_EQ(keys[0], "$Currency$");
    EXPECT_EQ(keys[1], "$sheet1Name$");
    EXPECT_EQ(keys[25], "$sheet1Total$");
    EXPECT_EQ(keys[100], "$sheet4Total$");
    EXPECT_EQ(keys[101], "$Volume$");
    EXPECT_EQ(keys[118], "$PLNrate$");
}

TEST(SummaryPlaceholdersTest, RowsOfTheSummary) {
    // The order's price with dies is sheet 1 (500 + 700), sheet 3 (90) and the additional costs
    // (10): 1300, or 800 without the die cost of 500. One piece costs 1300 / 1100 = 1,18, so the
    // reserve counts in the divisor. A rate prints as its ratio to the PLN rate: 1.1 / 0.25 = 4.4.
    const cards::SummaryValues v = Filled();
    struct Row {
        const char* text;
        const char* want;
    } rows[] = {
        {"$Currency$ $currency$", "zł $currency$"},  // other letter case stays
        {"$sheet1UpCount$/$sheet1UpCount$", "6+3/6+3"},
        {"$sheet1KnivesLen$ $sheet1Strokes$", "12.35m 1000"},
        {"$sheet1Mat$ $sheet1MatAmount$ $sheet1LamTopMat$[$sheet1LamTopAmount$]",
         "Kraft 300 350,000m2 -[]"},
        {"$sheet1Print$[$sheet1Size$][$sheet1PrintingPrice$]", "-[][]"},
        {"$sheet1Foil$ $sheet1FoilAmount$", "Gold 70,000m2"},
        {"$sheet1DiePrice$ $sheet1Total$", "500,00zł 1200,00zł"},
        {"$sheet2Name$ $sheet4Total$", "$sheet2Name$ $sheet4Total$"},  // not used: kept
        {"[$sheet3UpCount$][$sheet3DiePrice$] $sheet3Total$", "[][] 90,00zł"},
        {"$sheet3VarnishAmount$ $sheet3Varnish$", "1500,000sh. UV"},
        // 0.1 m2 + 0.05 m2 of 300 g/m2 per piece: 45 g, for 1000 pieces 45 kg.
        {"$Volume$ $WeightTotal$ $AdditionalPrice$", "1000 45.00kg 10,00zł"},
        {"$PriceWithDiePLN$ $PriceNoDiePLN$", "1300,00 800,00"},
        {"$PriceWithDie1UpPLN$", "1,18"},
        // PLN to USD: 1300 x 0.25 / 1.0.
        {"$PriceWithDieUSD$ $PriceNoDieEUR$", "325,00 181,82"},
        {"$PLNrate$ $USDrate$ $EURrate$", "1.0000zł 4.0000zł 4.4000zł"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(ReplaceSummaryPlaceholders(r.text, v), r.want);
    }
}

TEST(SummaryPlaceholdersTest, NoDieCutNoMaterialAndDivisionsByZero) {
    cards::SummaryValues v = Filled();
    v.sheets[0].dieCut = 0;
    v.sheets[0].material.reset();
    // A zero quantity or a zero rate must end as a dash, not as an infinite number, while a
    // missing material merely weighs nothing.
    v.quantityWithReserve = 0;
    v.rateUsd = 0;
    EXPECT_EQ(ReplaceSummaryPlaceholders(
                  "[$sheet1UpCount$][$sheet1KnivesLen$][$sheet1DiePrice$] $sheet1Total$", v),
              "[][][] 1200,00zł");  // the total keeps every cost
    EXPECT_EQ(ReplaceSummaryPlaceholders("$WeightTotal$", v), "0.00kg");
    EXPECT_EQ(ReplaceSummaryPlaceholders("$PriceWithDie1UpPLN$ $PriceWithDieUSD$ $USDrate$", v),
              "- - -");
}

TEST(SummaryPlaceholdersTest, TemplateSets) {
    using Use = std::array<bool, 4>;
    // The flags stand for sheets 1 to 4, and the second argument picks English (0) or Polish (1).
    // An absent path becomes an empty string, so it fails the comparison instead of being
    // dereferenced.
    EXPECT_EQ(cards::SummaryTemplatePath(Use{true, false, false, false}, 0).value_or(""),
              "ProjCards\\AdvCalc\\CalcSummary_01_1_EN.veltra");
    EXPECT_EQ(cards::SummaryTemplatePath(Use{true, true, true, true}, 1).value_or(""),
              "ProjCards\\AdvCalc\\CalcSummary_01_1234_PL.veltra");
    for (const Use& u : {Use{true, true, false, false}, Use{true, false, true, false},
                         Use{true, true, true, false}, Use{true, false, true, true}})
        EXPECT_TRUE(cards::SummaryTemplatePath(u, 0).has_value());
    // Sheets 1 and 4 without 3, sheet 2 alone, and no sheet at all have no template.
    for (const Use& u : {Use{true, false, false, true}, Use{false, true, false, false},
                         Use{true, true, false, true}, Use{false, false, false, false}})
        EXPECT_FALSE(cards::SummaryTemplatePath(u, 0).has_value());
}

}  // namespace

namespace {

TEST(SummaryTemplatesTest, EachTemplateReadsBackWithTheKeysOfItsSheets) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veltrano-summary-" + std::to_string(::getpid())))
                                 .string();
    for (const std::string& set : cards::SummarySets())
        for (int language : {0, 1}) {
            SCOPED_TRACE(set + (language ? " PL" : " EN"));
            std::string error;
            const std::string bytes =
                cards::TemplateFileBytes(cards::SummaryTemplateText(set, language), path, &error);
            ASSERT_FALSE(bytes.empty()) << error;
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before it is loaded.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            doctest::FakeEnv env;
            doc::CVeltranoDoc d(env);
            cards::PrepareWorkLayer(d);
            ASSERT_EQ(cards::LoadTemplateFile(path, d), cards::TemplateLoad::Read);
            std::string all;
            for (int i = 0; i < d.GetTextCount(); ++i) all += d.GetText(i)->text + "\n";
            for (const std::string& key : cards::SummaryKeys()) {
                const bool sheetKey = key.rfind("$sheet", 0) == 0;
                // The character after "$sheet" is the sheet's digit, so "$sheet3Name$" is wanted
                // in set 1234 but must be missing from set 1. Keys without a sheet are wanted in
                // each set.
                const bool wanted = !sheetKey || set.find(key[6]) != std::string::npos;
                EXPECT_EQ(all.find(key) != std::string::npos, wanted) << key;
            }
            ASSERT_EQ(d.GetCardAreaCount(), 2);
            EXPECT_EQ(d.GetCardArea(0)->kind, 10);
            EXPECT_EQ(d.GetCardArea(1)->kind, 20);
        }
    std::filesystem::remove(path);
}

}  // namespace
