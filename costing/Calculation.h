#pragma once
// The costing calculation without any dialog: the measurements of a drawing, the cost of a
// production run for up to four printing sheets, the summary texts, the collective box and the
// small rules of the costing dialog's fields. The dialog, the summary print and the
// placeholders all read these plain structs.
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "costing/ExchangeRates.h"
#include "costing/PriceLists.h"

namespace doc {
class CVeltranoDoc;
}

namespace costing {

inline constexpr int kNoLayer = 1023;
// The choices of print, foil, varnish and collective box hold record numbers, which only grow:
// none and "Choose optimal" are values no record has. Documents store none as 1023.
inline constexpr int kNoEntry = -1;
inline constexpr int kOptimalBox = -2;        // the collective box "Choose optimal"
inline constexpr int kStoredNoEntry = 1023;   // none as the document stores it
inline constexpr int kNoPaper = -1;           // material and laminations
inline constexpr int kMaxListEntries = 1000;  // print and collective-box lists

// Record 1023 as the document stores it: a value no record has, as 1023 means none there.
inline constexpr int kStoredRecord1023 = -1023;

// Strokes per sheet by die-cutting choice: 0 the empty item, 1 the whole sheet, then 1/2 ...
inline constexpr std::array<int, 14> kStrokesPerSheet = {0, 1, 2,  3,  4,  5,  6,
                                                         8, 9, 10, 12, 15, 16, 20};
int StrokesOf(int dieCutChoice);

inline constexpr const char* kCurrencyText[3] = {"$", "\xE2\x82\xAC", "z\xC5\x82"};
inline constexpr const char* kPaperUnitText[3] = {"m2", "kg", "T"};
const char* CurrencyText(int currency);
const char* PaperUnitText(int unit);

// ---- measurements ----------------------------------------------------------------------------

// What the costing measures of a drawing. Lengths and the die-extents and sheet areas are
// indexed by layer code (0 to 10); `knifeLengthSlot` gives the lengths in the storage order
// 0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5 as the die-price page and the placeholders list them.
struct CalculationInputs {
    std::array<double, 11> netArea{};               // mm2, layers 0, 1, 6, 7 only
    std::array<double, 11> knifeLength{};           // m, kinds 1 to 5
    std::array<double, 11> balancingKnifeLength{};  // m, kind 11
    std::array<double, 11> dieArea{};               // m2, box of the die lines
    std::array<double, 11> sheetArea{};             // m2, layout layers
    std::array<double, 11> sheetWidth{};            // mm, the layout's sheet rectangle
    std::array<double, 11> sheetHeight{};
    std::array<int, 11> layoutCount{};  // samples; layers 4 and 10: the bottoms
    int lidCount4 = 0;                  // lids of layer 4
    int lidCount10 = 0;                 // lid liners of layer 10

    double KnifeLengthSlot(int slot) const;
    double BalancingKnifeLengthSlot(int slot) const;
};

// The die-line and balancing-knife lengths (mm) of a line or arc list: kinds 1 to 5 and 11.
struct LengthSums {
    double die = 0.0;
    double balancing = 0.0;
};
LengthSums SumLengths(const doc::CVeltranoDoc& d, int layerCode);

// Measures the drawing (the view's PrepareCalculation without the dialog): net knife-outline
// areas of 0, 1, 6, 7 through the working layer, which is left empty; lengths of every layer,
// layer 5 with its placed blocks, each block measured once; layout counts; areas. The
// document's current layer ends at `viewLayer`.
CalculationInputs MeasureDrawing(doc::CVeltranoDoc& d, int viewLayer);

// ---- the calculation -------------------------------------------------------------------------

// The choices of one sheet row of the dialog.
struct SheetChoice {
    int layer = kNoLayer;
    int ups = 0;                       // samples on one sheet; layers 4 and 10: bottoms
    int secondUps = 0;                 // lids of layers 4 and 10
    double width = 0.0, height = 0.0;  // mm
    int dieCut = 1;                    // index into kStrokesPerSheet
    int print = kNoEntry;
    int pressFormat = 0;  // 0 none, 1 B2, 2 B1, 3 B0
    int material = kNoPaper;
    int lamTop = kNoPaper;
    int lamBottom = kNoPaper;
    int foil = kNoEntry;
    int lacquer = kNoEntry;
    bool Used() const { return layer != kNoLayer; }
};

// The lists a calculation reads (sorted as the dialog shows them).
struct CostingLists {
    PriceList<CPaperItem> paper;
    PriceList<CPrintItem> print;
    PriceList<CFoilItem> foil;
    PriceList<CLacquerItem> lacquer;
    PriceList<CReserveItem> reserve;
    PriceList<CCollectBoxItem> collectBox;
    // The run reserves by type 0 to 4, each in ascending order of run quantity.
    std::array<std::vector<CReserveItem>, 5> reserveByType;

    void LoadAll(const std::string& dbFolder);
    // Rebuilds the five reserve lists from `reserve`.
    void SplitReserves();
};

struct CalculationRequest {
    std::array<SheetChoice, 4> sheets;
    int quantityWithReserve = 0;
    double knifePrice = 0.0;
    double strokePrice = 0.0;
    double addPerPiece = 0.0;
    double addPerRun = 0.0;
    Rates rates = kDefaultRates;
    int currency = 2;
    std::array<double, 4> piecesPerBox{1.0, 1.0, 1.0, 1.0};
};

struct SheetResult {
    int sheets = 0;        // S
    int lamTopSheets = 0;  // LT
    int lamBottomSheets = 0;
    int printedSheets = 0;     // SP
    int foiledSheets = 0;      // SF
    double knifeLength = 0.0;  // K, m
    int materialUnit = 0, lamTopUnit = 0, lamBottomUnit = 0;
    double materialAmount = 0.0, lamTopAmount = 0.0, lamBottomAmount = 0.0;
    double lacquerAmount = 0.0;
    double dieCost = 0.0, dieCuttingCost = 0.0, materialCost = 0.0, lamTopCost = 0.0,
           lamBottomCost = 0.0, printCost = 0.0, foilCost = 0.0, lacquerCost = 0.0;
    double SumOfCosts() const;
};

struct CalculationResults {
    std::array<int, 5> reserveQuantity{};  // R0 to R4
    std::array<SheetResult, 4> sheets;
    double additionalCosts = 0.0;  // X
    double totalPrice = 0.0;
};

// The shared rules, exposed for the dialog and the tests.
int ReserveQuantity(const std::vector<CReserveItem>& list, int quantity, int fallback);
int SheetCount(int quantity, double piecesPerBox, int ups);
double PaperAmount(const CPaperItem& paper, double sheetArea, int sheets);
double BracketPrice(const CPaperItem& paper, double amount);
// From an entry's currency into the display currency (rates in US dollars).
double Convert(double amount, int fromCurrency, int toCurrency, const Rates& rates);
// True when every rate is finite and above 0, so conversions never divide by 0.
bool RatesUsable(const Rates& rates);

// The warning lines of the first step, in the dialog's language (0 English, 1 Polish); empty
// when there is nothing to warn of, else header, lines and closing question.
std::string CalculationWarnings(const std::array<SheetChoice, 4>& sheets, int language);
// The message shown instead of a calculation when a rate is 0 or not a number.
std::string UnusableRatesMessage(int language);

// Everything after the warnings: reserves, the four sheets, X and the total. A sheet whose
// layer is not one its column accepts keeps the results it had (`results` is updated in
// place). The die-cutting choice 0 costs no die and no strokes; ups of 0 give no sheets.
void Calculate(const CalculationRequest& request, const CalculationInputs& inputs,
               const CostingLists& lists, CalculationResults& results);

// ---- the summary -----------------------------------------------------------------------------

struct SheetSummary {
    std::string materialVolume, sheetNumber, dieCost, dieCuttingCost, materialCost, laminatingCost,
        printingCost, foilCost, lacquerCost;
};
// The 42 texts of the summary dialog; the summary print reads them too.
struct SummaryTexts {
    std::array<SheetSummary, 4> sheets;
    std::string additionalCosts, costOfDies, priceWithoutDies, perItemWithoutDies, totalPrice,
        perItem;
};
SummaryTexts MakeSummary(const CalculationResults& results, int priceDecimals, int currency,
                         int orderVolume);

// ---- dialog rules ----------------------------------------------------------------------------

// The rate edits' texts shown relative to the chosen currency ("%.4f", decimal comma).
std::array<std::string, 3> RateTexts(const Rates& rates, int chosen);
// A value typed into the rate edit of `edited` while `chosen` is the currency; false (rates
// unchanged) for the read-only edit and for a value that is 0 or not finite.
bool ApplyRateEntry(Rates& rates, int chosen, int edited, double value);

// The press-format class of a printed sheet row: 0 none, 1 B2, 2 B1, 3 B0.
struct SheetClass {
    int pressFormat = 0;
    std::string className;  // kept when the class becomes 0
    std::string sheetText;
};
// Updates the row's class the way the sheet-class handler does (nothing without print).
void UpdateSheetClass(int print, double width, double height, const std::string& sheetWord,
                      SheetClass& cls);
// The die-cutting choice after checking it against the ups (combined: the lids too).
int StepDieCut(int choice, int ups, int secondUps, bool combined);
// "Units: n" or "Units: n+m"; empty for a choice of 0.
std::string UnitsLabel(int choice, int ups, int secondUps, bool combined, int language);
// The quantity with reserve; `unit` 0 per cent, 1 pieces, else `current` stays. Worked out in
// 64 bits; a run past the 32-bit maximum (which the reserve field's bound keeps out) stops at
// it rather than wrapping.
int TotalRun(int volume, int reserve, int unit, int current);
// The largest run with reserve that the price list's run reserves (every kind's, "Reserve.db")
// take no further than 2147483647 pieces, nor any smaller run: past it a figure of the
// calculation would stop at the 32-bit maximum. 2147483647 when no reserve bounds it.
int LargestRunForReserves(const CostingLists& lists);
// The reserve field's bound: the largest reserve whose run with `volume` is still no more than
// `largestRun` (2147483647 sheets' worth, or less where the price list's reserves come on top),
// in per cent (`unit` 0) or pieces (1); no bound for another unit or for a volume of 0 in per
// cent, and 0 for a volume past `largestRun`.
int MaxReserve(int volume, int unit, int largestRun = INT_MAX);
// "Format: %.2f x %.2fmm" with decimal commas.
std::string FormatLabel(double width, double height);

// ---- collective box --------------------------------------------------------------------------

struct BoxArrangement {
    std::uint32_t count = 0;
    int arrangement = 0;  // 0 optimal, 1 to 6
    bool found = false;   // an optimal search chose an orientation
    std::string usedSpace;
};
// P1, P2, P3 the package's solid; the box's inner sizes; `arrangement` the choice 0 to 6.
// A box of 0 (none) or a package without positive sizes gives 0 and zero lengths.
BoxArrangement ArrangeInCollectiveBox(double p1, double p2, double p3, const CCollectBoxItem* box,
                                      int arrangement);

// ---- everything one costing holds -----------------------------------------------------------

// The costing dialog's values as plain data: what the command puts in, what the user chose,
// the last results and their summary texts. The summary print reads this.
struct CostingData {
    int language = 0;  // 0 English, 1 Polish
    int priceDecimals = 2;
    std::string modelName;
    CalculationInputs inputs;
    // Sheet choices, quantity with reserve, knife price, stroke (die-cutting) price,
    // surcharges, rates, display currency and pieces per box.
    CalculationRequest request;
    double balancingKnifePrice = 0.0;
    double materialPrice = 0.0;
    int orderVolume = 0;
    int reserve = 0;
    int reserveUnit = 0;  // 0 per cent, 1 pieces
    std::string extras;
    std::array<SheetClass, 4> sheetClass;
    CalculationResults results;
    SummaryTexts summary;
    // The package's solid (P1, P2, P3) and the collective box.
    double packageLength = 0.0, packageWidth = 0.0, packageHeight = 0.0;
    int collectBox = kNoEntry;
    unsigned boxCount = 0;
};

// The document's stored costing values, unit prices, rates, pieces per box and package solid
// into the data (the printed and foiled sheets truncated), and back. The results that the
// document does not keep (reserves, lamination sheets, K) stay as they were.
void LoadFromDocument(const doc::CVeltranoDoc& d, CostingData& data);
void StoreToDocument(const CostingData& data, doc::CVeltranoDoc& d);

}  // namespace costing
