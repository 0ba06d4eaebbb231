#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cards {

// What the costing summary's placeholders show, as the costing dialog holds it after a
// calculation: the dialog fills this plain struct (names follow the letters of the summary:
// U1, U2, k, D, S, K, W, H, AT, AB, P, SP, SF, AV, the costs CD ... CV, Q, QR, X).
struct SummarySheet {
    int layer = 1023;              // the layout layer; 1023: the sheet is not used
    std::string drawingName;       // the text of the sheet's drawing item
    int ups = 0;                   // U1 (bottoms of layers 4 and 10)
    int secondUps = 0;             // U2 (lids of layers 4 and 10)
    int dieCut = 0;                // k, the die-cutting choice; 0: not die-cut
    int strokesPerSheet = 0;       // D
    int sheets = 0;                // S
    double knifeLength = 0;        // K, m
    double width = 0, height = 0;  // the sheet format, mm
    struct Paper {
        std::string name;
        double grammage = 0;  // g/m2
        int unit = 0;         // 0 m2, 1 kg, 2 T
    };
    std::optional<Paper> material, lamTop, lamBottom;
    double lamTopAmount = 0, lamBottomAmount = 0;  // AT, AB in the entry's unit
    std::optional<std::string> print;              // the print entry's name
    int pressFormat = 0;                           // P: 0 none, 1 B2, 2 B1, 3 B0
    int printedSheets = 0;                         // SP
    std::optional<std::string> foil;
    int foiledSheets = 0;  // SF
    std::optional<std::string> varnish;
    int varnishBasis = 0;      // 0 m2, 1 sheet
    double varnishAmount = 0;  // AV
    double dieCost = 0, dieCuttingCost = 0, materialCost = 0, lamTopCost = 0, lamBottomCost = 0,
           printCost = 0, foilCost = 0, varnishCost = 0;  // CD, CC, CM, CT, CB, CP, CF, CV
    // The summary's texts of the sheet.
    std::string materialAmountText, dieCostText, dieCuttingCostText, materialCostText,
        printCostText, foilCostText, varnishCostText;
};

struct SummaryValues {
    int currency = 2;  // 0 USD, 1 EUR, 2 PLN
    int pricePrecision = 2;
    double rateUsd = 1.0, rateEur = 1.0746, ratePln = 0.2287;  // one unit in US dollars
    double area0 = 0, area1 = 0, area6 = 0, area7 = 0;         // mm2 of one sample
    int orderVolume = 0;                                       // Q
    int quantityWithReserve = 0;                               // QR
    double additionalCosts = 0;                                // X
    std::array<SummarySheet, 4> sheets;                        // 1, 2 board; 3, 4 liner
};

// The 119 keys in replacement order.
const std::vector<std::string>& SummaryKeys();

// The text with every summary key replaced (after the general placeholders): an unused
// sheet's keys stay as they stand; an item not chosen gives "-" for its name and nothing for
// its amount and price. Where a value would divide by zero (no quantity with reserve, a rate
// of 0) the key shows "-".
std::string ReplaceSummaryPlaceholders(const std::string& text, const SummaryValues& v);

// The summary template below the database folder for the sheets in use (1 to 4) and the
// language: "ProjCards\AdvCalc\CalcSummary_01_<set>_<EN|PL>.veltra" for the sets 1, 12, 13,
// 123, 134 and 1234; none for every other set.
std::optional<std::string> SummaryTemplatePath(const std::array<bool, 4>& inUse, int language);

}  // namespace cards
