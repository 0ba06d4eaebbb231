// The costing values a document keeps, moved into the costing data and back.
#include "costing/Calculation.h"
#include "doc/Document.h"

namespace costing {

namespace {
// Documents store no print, foil or varnish as 1023 (a negative value reads as none too), so
// the entry of record 1023 is stored as a value that no record has.
int EntryFromDocument(int stored) {
    // The marker is tested before the sign and the none value, so record 1023 is recognised
    // whatever number the marker has.
    if (stored == kStoredRecord1023) return 1023;
    return stored < 0 || stored == kStoredNoEntry ? kNoEntry : stored;
}
// Reverses EntryFromDocument. Entry 1023 has to be caught first, since stored as it is it would
// read back as no entry. All negative entries are stored as the one none value, while an ordinary
// entry such as 5 passes unchanged.
int EntryToDocument(int entry) {
    if (entry == 1023) return kStoredRecord1023;
    return entry < 0 ? kStoredNoEntry : entry;
}
// The range test is negated so that NaN, which fails every comparison, gives 0 like a value out of
// range; converting either to int would be undefined. Fractions are cut towards zero: 120.7 gives
// 120 and -120.7 gives -120.
int Truncated(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}
}  // namespace

// Copies saved results as they are and recalculates nothing. The model name, pieces per box and
// package sizes travel only in this direction: StoreToDocument does not write them.
void LoadFromDocument(const doc::CVeltranoDoc& d, CostingData& data) {
    const doc::CostingState& c = d.m_costing;
    CalculationRequest& rq = data.request;
    // The rates go by position, USD, EUR, PLN, and StoreToDocument unpacks them by the same
    // indexes.
    rq.rates = {d.m_dRateUSD, d.m_dRateEUR, d.m_dRatePLN};
    rq.currency = c.currency;
    rq.knifePrice = d.m_dKnifePrice;
    rq.strokePrice = d.m_dDieCutPrice;
    data.balancingKnifePrice = d.m_dBalancingKnifePrice;
    data.materialPrice = d.m_dPaperPrice;
    data.modelName = d.m_strModelName;
    rq.piecesPerBox = {d.m_dBottomsPerSet, d.m_dLidsPerSet, d.m_dBottomLinersPerSet,
                       d.m_dLidLinersPerSet};
    data.packageLength = d.m_dPackLength;
    data.packageWidth = d.m_dPackWidth;
    data.packageHeight = d.m_dPackHeight;
    for (std::size_t s = 0; s < 4; ++s) {
        SheetChoice& ch = rq.sheets[s];
        ch.layer = c.sheetLayer[s];
        ch.dieCut = c.dieCutChoice[s];
        // Only print, foil and varnish entries use the converted form. Material and laminating
        // entries are copied unchanged in both directions.
        ch.print = EntryFromDocument(c.printColourEntry[s]);
        ch.material = c.materialEntry[s];
        ch.lamTop = c.topLaminatingEntry[s];
        ch.lamBottom = c.bottomLaminatingEntry[s];
        ch.foil = EntryFromDocument(c.foilEntry[s]);
        ch.lacquer = EntryFromDocument(c.lacquerEntry[s]);
        ch.pressFormat = c.printFormat[s];
        // The press format is held twice. StoreToDocument reads the copy in the request, so a
        // change made only in sheetClass would not be saved.
        data.sheetClass[s].pressFormat = c.printFormat[s];
        SheetResult& r = data.results.sheets[s];
        r.sheets = c.sheetCount[s];
        r.dieCost = c.diePrice[s];
        r.dieCuttingCost = c.dieCuttingPrice[s];
        r.materialUnit = c.materialPriceUnit[s];
        r.materialAmount = c.materialAmount[s];
        r.materialCost = c.materialPrice[s];
        r.lamTopAmount = c.topLaminatingAmount[s];
        r.lamTopCost = c.topLaminatingPrice[s];
        r.lamBottomAmount = c.bottomLaminatingAmount[s];
        r.lamBottomCost = c.bottomLaminatingPrice[s];
        // The sheet counts for printing and foil are whole numbers in the results, so a fraction
        // in the document is dropped here and a later store writes the whole number.
        r.printedSheets = Truncated(c.printingCount[s]);
        r.printCost = c.printingPrice[s];
        r.foiledSheets = Truncated(c.foilCount[s]);
        r.foilCost = c.foilPrice[s];
        r.lacquerAmount = c.lacquerAmount[s];
        r.lacquerCost = c.lacquerPrice[s];
    }
    // Slot 0 carries the additional costs and slot 1 the total price; StoreToDocument uses the
    // same slots.
    data.results.additionalCosts = c.carried[0];
    data.results.totalPrice = c.carried[1];
    data.orderVolume = c.runQuantity;
    data.reserve = c.runReserve;
    data.reserveUnit = c.reserveUnit;
    rq.quantityWithReserve = c.totalQuantity;
    rq.addPerPiece = c.perPieceAddition;
    rq.addPerRun = c.perRunAddition;
    data.extras = c.extrasText;
}

// Mirrors LoadFromDocument line by line. A value added to one must be added to the other, or it is
// lost on the way through the document.
void StoreToDocument(const CostingData& data, doc::CVeltranoDoc& d) {
    doc::CostingState& c = d.m_costing;
    const CalculationRequest& rq = data.request;
    d.m_dRateUSD = rq.rates[0];
    d.m_dRateEUR = rq.rates[1];
    d.m_dRatePLN = rq.rates[2];
    c.currency = rq.currency;
    d.m_dKnifePrice = rq.knifePrice;
    d.m_dDieCutPrice = rq.strokePrice;
    d.m_dBalancingKnifePrice = data.balancingKnifePrice;
    d.m_dPaperPrice = data.materialPrice;
    for (std::size_t s = 0; s < 4; ++s) {
        const SheetChoice& ch = rq.sheets[s];
        c.sheetLayer[s] = ch.layer;
        c.dieCutChoice[s] = ch.dieCut;
        // These three must go through the conversion that LoadFromDocument undoes, or no entry and
        // record 1023 could not be told apart after loading.
        c.printColourEntry[s] = EntryToDocument(ch.print);
        c.materialEntry[s] = ch.material;
        c.topLaminatingEntry[s] = ch.lamTop;
        c.bottomLaminatingEntry[s] = ch.lamBottom;
        c.foilEntry[s] = EntryToDocument(ch.foil);
        c.lacquerEntry[s] = EntryToDocument(ch.lacquer);
        c.printFormat[s] = ch.pressFormat;
        const SheetResult& r = data.results.sheets[s];
        c.sheetCount[s] = r.sheets;
        c.diePrice[s] = r.dieCost;
        c.dieCuttingPrice[s] = r.dieCuttingCost;
        c.materialPriceUnit[s] = r.materialUnit;
        c.materialAmount[s] = r.materialAmount;
        c.materialPrice[s] = r.materialCost;
        c.topLaminatingAmount[s] = r.lamTopAmount;
        c.topLaminatingPrice[s] = r.lamTopCost;
        c.bottomLaminatingAmount[s] = r.lamBottomAmount;
        c.bottomLaminatingPrice[s] = r.lamBottomCost;
        c.printingCount[s] = r.printedSheets;
        c.printingPrice[s] = r.printCost;
        c.foilCount[s] = r.foiledSheets;
        c.foilPrice[s] = r.foilCost;
        c.lacquerAmount[s] = r.lacquerAmount;
        c.lacquerPrice[s] = r.lacquerCost;
    }
    c.carried[0] = data.results.additionalCosts;
    c.carried[1] = data.results.totalPrice;
    c.runQuantity = data.orderVolume;
    c.runReserve = data.reserve;
    c.reserveUnit = data.reserveUnit;
    c.totalQuantity = rq.quantityWithReserve;
    c.perPieceAddition = rq.addPerPiece;
    c.perRunAddition = rq.addPerRun;
    c.extrasText = data.extras;
}

}  // namespace costing
