/*
 * Works out the price of a production run from a drawing, the price lists and the choices made for
 * four sheets. MeasureDrawing turns the document into lengths, areas and layout counts,
 * CostingLists supplies the prices, Calculate joins both with the request, and MakeSummary turns
 * the results into text. Reserve entries must have been split by type before Calculate, because it
 * reads the split lists and not the loaded one. The remaining functions hold the rules for
 * exchange rates, press formats, split die cutting, run limits and packing into a collective box.
 */
#include "costing/Calculation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "doc/Colours.h"
#include "doc/Document.h"
#include "doc/Points.h"
#include "platform/text/Format.h"

namespace costing {

using platform::text::Format;

namespace {

// A count computed in double precision, kept inside an int.
int ToInt(double v) {
    // Casting a NaN or a value outside the range of int is undefined in C++, so those cases are
    // taken first. NaN is the one value unequal to itself and gives 0; the rest is cut toward
    // zero, 7.9 to 7.
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Changes every full stop, so it suits formatted numbers; unit texts are appended after the call
// where they should stay as they are.
std::string Commas(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Serves layer groups and blocks alike, as both hold arrays of lines and arcs. An element that is
// neither a die kind nor a balancing knife adds to neither sum.
template <class Lines, class Arcs>
LengthSums SumOf(const Lines& lines, const Arcs& arcs) {
    LengthSums s;
    for (const auto& ln : lines) {
        if (doc::IsDieKind(ln->kind))
            s.die += doc::LineLength(*ln);
        else if (ln->kind == doc::kind::BalancingKnife)
            s.balancing += doc::LineLength(*ln);
    }
    for (const auto& a : arcs) {
        if (doc::IsDieKind(a->kind))
            s.die += doc::ArcLength(*a);
        else if (a->kind == doc::kind::BalancingKnife)
            s.balancing += doc::ArcLength(*a);
    }
    return s;
}

// The layers a sheet column accepts.
bool Accepts(int sheet, int layer) {
    // Columns 0 and 1 form one pair and 2 and 3 another. Layers 4 and 10 are accepted by both
    // columns of their pair, which is why CalculationWarnings looks for elements counted twice.
    switch (sheet) {
        case 0:
            return layer == 2 || layer == 4;
        case 1:
            return layer == 3 || layer == 4;
        case 2:
            return layer == 8 || layer == 10;
        default:
            return layer == 9 || layer == 10;
    }
}

template <class Item>
const Item* Entry(const PriceList<Item>& list, int id) {
    // A negative id stands for no choice. Callers take null as an item that costs nothing.
    if (id < 0) return nullptr;
    return list.Find(id);
}

}  // namespace

int StrokesOf(int dieCutChoice) {
    // A choice outside the table gives 0, which callers have to rule out before dividing by the
    // result.
    if (dieCutChoice < 0 || dieCutChoice >= static_cast<int>(kStrokesPerSheet.size())) return 0;
    return kStrokesPerSheet[static_cast<std::size_t>(dieCutChoice)];
}

const char* CurrencyText(int currency) {
    return currency >= 0 && currency < 3 ? kCurrencyText[currency] : "";
}
const char* PaperUnitText(int unit) {
    return unit >= 0 && unit < 3 ? kPaperUnitText[unit] : "";
}

// ---- measurements ----------------------------------------------------------------------------

double CalculationInputs::KnifeLengthSlot(int slot) const {
    // Slots are translated to layer codes first; a slot whose layer has no place in the array
    // measures 0.
    const int l = doc::LayerAtSlot(slot);
    return l >= 0 && l <= 10 ? knifeLength[static_cast<std::size_t>(l)] : 0.0;
}
double CalculationInputs::BalancingKnifeLengthSlot(int slot) const {
    const int l = doc::LayerAtSlot(slot);
    return l >= 0 && l <= 10 ? balancingKnifeLength[static_cast<std::size_t>(l)] : 0.0;
}

// Counts the lines and arcs lying directly on the layer. Blocks placed on it are not included;
// MeasureDrawing adds those for the free layout. A layer that does not exist gives two zero sums.
LengthSums SumLengths(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerGroup* g = d.Layer(layerCode);
    if (!g) return {};
    return SumOf(g->m_aLines, g->m_aArcs);
}

// Changes the document while measuring: the work layer is overwritten and then cleared, and the
// current layer ends up as viewLayer. Values of layers that are unused or have no grid or box keep
// the defaults of CalculationInputs.
CalculationInputs MeasureDrawing(doc::CVeltranoDoc& d, int viewLayer) {
    CalculationInputs in;
    // The outline area is computed on the work layer, so each of these layers is copied there in
    // turn.
    for (int l : {0, 1, 6, 7}) {
        d.CopyLayerToWorkLayer(l);
        in.netArea[static_cast<std::size_t>(l)] = d.ComputeKnifeOutlineArea(doc::layer::Work);
    }
    d.ClearLayer(doc::layer::Work);

    for (int l = 0; l <= 10; ++l) {
        const LengthSums s = SumLengths(d, l);
        // Millimetres to metres, the unit the knife price is applied to.
        in.knifeLength[static_cast<std::size_t>(l)] = s.die / 1000.0;
        in.balancingKnifeLength[static_cast<std::size_t>(l)] = s.balancing / 1000.0;
    }
    // The free layout: each block measured once in whole micrometres, added per placement.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> blockLengths;
    blockLengths.reserve(static_cast<std::size_t>(d.m_aBlocks.GetSize()));
    for (const auto& b : d.m_aBlocks) {
        const LengthSums s = SumOf(b->m_aLines, b->m_aArcs);
        auto micrometres = [](double mm) {
            const double v = mm * 1000.0;
            // The bounds keep the cast defined: negative values and NaN give 0, and 1.8e19 lies
            // just under the largest 64-bit count. A length of 123.4567 mm becomes 123456, the
            // fraction of a micrometre being dropped.
            return v > 0.0 && v < 1.8e19 ? static_cast<std::uint64_t>(v) : std::uint64_t{0};
        };
        blockLengths.emplace_back(micrometres(s.die), micrometres(s.balancing));
    }
    std::uint64_t freeDie = 0, freeBalancing = 0;
    if (const doc::LayerGroup* g5 = d.Layer(doc::layer::FreeLayout)) {
        for (const auto& p : g5->m_aPlacements) {
            // A placement whose index names no block adds nothing. The index is valid for
            // blockLengths because that has one entry per block, in the same order.
            if (p->index < 0 || p->index >= static_cast<int>(blockLengths.size())) continue;
            freeDie += blockLengths[static_cast<std::size_t>(p->index)].first;
            freeBalancing += blockLengths[static_cast<std::size_t>(p->index)].second;
        }
    }
    // Added to what the layer loop found, since the free layout can hold loose lines and arcs
    // besides its placements. Micrometres divided by a million are metres.
    in.knifeLength[5] += static_cast<double>(freeDie) / 1000000.0;
    in.balancingKnifeLength[5] += static_cast<double>(freeBalancing) / 1000000.0;

    auto used = [&](int l) {
        const int* u = d.LayerUsed(l);
        return u && *u > 0;
    };
    for (int l : {2, 3, 4, 8, 9, 10}) {
        if (!used(l)) continue;
        const doc::LayoutGrid* g = d.Grid(l);
        if (!g) continue;
        // Multiplying in double keeps a large grid from overflowing int before ToInt limits it.
        in.layoutCount[static_cast<std::size_t>(l)] = ToInt(double(g->columns) * g->rows);
        if (l == 4) in.lidCount4 = ToInt(double(g->lidColumns) * g->lidRows);
        if (l == 10) in.lidCount10 = ToInt(double(g->lidColumns) * g->lidRows);
    }
    d.m_nCurrentLayer = viewLayer;

    for (int l = 0; l <= 10; ++l) {
        if (!used(l)) continue;
        const doc::LayerExtents* box = d.DieBox(l);
        // Box sides are in millimetres, so the product is divided by a million for square metres:
        // 1000 by 700 gives 0.7.
        if (box && !box->IsEmpty())
            in.dieArea[static_cast<std::size_t>(l)] =
                (box->maxX - box->minX) * (box->maxY - box->minY) / 1000000.0;
        const doc::LayerExtents* sheet = d.SheetBox(l);
        if (!sheet) continue;
        const double w = sheet->maxX - sheet->minX, h = sheet->maxY - sheet->minY;
        // Sheet area, width and height are set together or not at all, so a sheet without a
        // positive size on both sides stays at the defaults.
        if (w > 0.0 && h > 0.0) {
            in.sheetArea[static_cast<std::size_t>(l)] = w * h / 1000000.0;
            in.sheetWidth[static_cast<std::size_t>(l)] = w;
            in.sheetHeight[static_cast<std::size_t>(l)] = h;
        }
    }
    return in;
}

// ---- lists -----------------------------------------------------------------------------------

void CostingLists::LoadAll(const std::string& dbFolder) {
    paper.Load(dbFolder);
    print.Load(dbFolder);
    foil.Load(dbFolder);
    lacquer.Load(dbFolder);
    reserve.Load(dbFolder);
    collectBox.Load(dbFolder);
    paper.Sort();
    print.Sort();
    foil.Sort();
    lacquer.Sort();
    reserve.Sort();
    collectBox.Sort();
    // Comes last because it copies entries out of reserve. Whoever changes that list later has to
    // call it again for the change to reach the calculation.
    SplitReserves();
}

void CostingLists::SplitReserves() {
    // Emptied first, so that a repeated call does not double the entries.
    for (auto& l : reserveByType) l.clear();
    for (const CReserveItem& r : reserve.Items())
        if (r.m_nType >= 0 && r.m_nType < 5)
            reserveByType[static_cast<std::size_t>(r.m_nType)].push_back(r);
    // Ascending volume is what ReserveQuantity and LargestRunForReserves rely on to find the entry
    // for a run. Entries of equal volume keep their order from the sorted list, and the first of
    // them is the one used.
    for (auto& l : reserveByType)
        std::stable_sort(l.begin(), l.end(), [](const CReserveItem& a, const CReserveItem& b) {
            return a.m_nVolumeTo < b.m_nVolumeTo;
        });
}

// ---- shared rules ----------------------------------------------------------------------------

namespace {

// The quantity with the entry's reserve (per cent or pieces), not yet kept inside an int.
double WithReserve(const CReserveItem& r, int quantity) {
    const double qr = quantity;
    // A percentage is rounded up to a whole piece: 250 with 3 per cent needs 7.5 more, so 8 are
    // added and the result is 258. In the other case the reserve is a number of pieces.
    return r.m_nUnit == 0 ? qr + std::ceil(qr * r.m_dReserve / 100.0) : qr + r.m_dReserve;
}

// Whether the quantity with the entry's reserve stays within the 32-bit count (an entry of
// another unit adds none).
bool ReserveFits(const CReserveItem& r, int quantity) {
    return (r.m_nUnit != 0 && r.m_nUnit != 1) || !(WithReserve(r, quantity) >= 2147483648.0);
}

}  // namespace

// Takes the first entry whose volume reaches the quantity, or the last entry for larger runs. With
// 5 per cent up to 1000 and 3 per cent up to 5000, a run of 1000 becomes 1050, 1001 becomes 1001 +
// 31 = 1032, and 8000 becomes 8240. An empty list or an entry of another unit gives the fallback.
int ReserveQuantity(const std::vector<CReserveItem>& list, int quantity, int fallback) {
    if (list.empty()) return fallback;
    const CReserveItem* use = &list.back();
    const auto q = static_cast<std::uint32_t>(quantity);
    for (const CReserveItem& r : list)
        if (r.m_nVolumeTo >= q) {
            use = &r;
            break;
        }
    if (use->m_nUnit == 0 || use->m_nUnit == 1) return ToInt(WithReserve(*use, quantity));
    return fallback;
}

// Finds the largest run that no reserve list pushes past the 32-bit count. A single entry of 100
// per cent doubles the run: 1073741824 would reach 2147483648, so the answer is 1073741823.
int LargestRunForReserves(const CostingLists& lists) {
    // One above the largest int, so that lists which never exceed the bound give INT_MAX after the
    // subtraction at the end.
    std::int64_t firstPast = std::int64_t{INT_MAX} + 1;
    for (const std::vector<CReserveItem>& list : lists.reserveByType) {
        // Each entry serves the runs above the entry before it up to its own volume, the last
        // one every run above; within an entry the run with reserve grows with the run, so
        // the first run past the bound is found by halving.
        std::int64_t from = 0;
        for (std::size_t i = 0; i < list.size() && from <= INT_MAX; ++i) {
            const CReserveItem& r = list[i];
            const std::int64_t to =
                i + 1 == list.size() ? INT_MAX : std::min<std::int64_t>(r.m_nVolumeTo, INT_MAX);
            // Testing the top of the range is enough, because a top that fits means the whole
            // range fits. The range is empty when an earlier entry already covers the same
            // volumes.
            if (from <= to && !ReserveFits(r, static_cast<int>(to))) {
                std::int64_t lo = from, hi = to;  // the first past lies in [lo, hi]
                while (lo < hi) {
                    const std::int64_t mid = lo + (hi - lo) / 2;
                    // A run that fits moves the lower end past it, while one that does not fit
                    // stays a candidate; both ends therefore meet on the first run past the bound.
                    if (ReserveFits(r, static_cast<int>(mid)))
                        lo = mid + 1;
                    else
                        hi = mid;
                }
                firstPast = std::min(firstPast, lo);
            }
            // The maximum keeps the start from moving backwards. The sum is made in 64 bits, as
            // the volume may be the largest 32-bit value.
            from = std::max<std::int64_t>(from, std::int64_t{r.m_nVolumeTo} + 1);
        }
    }
    return static_cast<int>(firstPast - 1);
}

// Sheets for a run with ups pieces on each sheet. For 1000 boxes of one piece at 3 ups, 333.3 is
// cut to 333 and the remainder of 1 adds a sheet, giving 334. Without ups there is nothing to
// divide by and the count is 0.
int SheetCount(int quantity, double piecesPerBox, int ups) {
    if (ups <= 0) return 0;
    const int whole = ToInt(quantity * piecesPerBox / ups);
    return (quantity % ups) * piecesPerBox != 0.0 ? whole + 1 : whole;
}

// The amount in the unit the paper is priced in: square metres, or weight from the grammage in
// kilograms or tonnes. For 1000 sheets of 0.7 square metres at 300 grams these are 700, 210 and
// 0.21. An unknown unit gives 0 and so no cost.
double PaperAmount(const CPaperItem& paper, double sheetArea, int sheets) {
    switch (paper.m_nUnit) {
        case 0:
            return sheetArea * sheets;
        case 1:
            return paper.m_nGrammage * sheetArea * sheets / 1000.0;
        case 2:
            return paper.m_nGrammage * sheetArea * sheets / 1000000.0;
        default:
            return 0.0;
    }
}

// The whole amount is charged at the price of the bracket it falls in, not slice by slice. With
// 2.00 up to 100 and 1.80 up to 500, an amount of 100 costs 200 and 101 costs 181.80. A bracket
// whose upper limit is 0 is not in use, so with no third bracket 600 still pays 1.80.
double BracketPrice(const CPaperItem& p, double a) {
    double cost = a * p.m_dPrice1;
    if (a > p.m_dRangeTo1 && p.m_dRangeTo2 > 0) cost = a * p.m_dPrice2;
    if (a > p.m_dRangeTo2 && p.m_dRangeTo3 > 0) cost = a * p.m_dPrice3;
    if (a > p.m_dRangeTo3 && p.m_dRangeTo4 > 0) cost = a * p.m_dPrice4;
    if (a > p.m_dRangeTo4 && p.m_dRangeTo5 > 0) cost = a * p.m_dPrice5;
    return cost;
}

// Goes through currency 0, in which the other two rates are expressed. With rates 1, 4 and 5, an
// amount of 10 from currency 1 to 2 is 40 in currency 0 and then 8. The target rate is a divisor,
// so the rates must pass RatesUsable beforehand.
double Convert(double amount, int from, int to, const Rates& rates) {
    if (from == 1)
        amount *= rates[1];
    else if (from == 2)
        amount *= rates[2];
    if (to == 1)
        amount /= rates[1];
    else if (to == 2)
        amount /= rates[2];
    return amount;
}

bool RatesUsable(const Rates& rates) {
    return std::all_of(rates.begin(), rates.end(),
                       [](double r) { return std::isfinite(r) && r > 0.0; });
}

// Builds one question out of all the warnings that apply. An empty string means there is nothing
// to ask.
std::string CalculationWarnings(const std::array<SheetChoice, 4>& s, int language) {
    const bool pl = language == 1;
    std::string lines;
    if (s[0].layer == 4 && s[1].Used())
        lines += pl ? "- zdublowano element wieka. Znajduje si\xC4\x99 w 1 i 2 kolumnie\r\n"
                    : "- lid element has been duplicated. It's placed in column 1 and 2\r\n";
    if (s[0].Used() && s[1].layer == 4)
        lines += pl ? "- zdublowano element dna. Znajduje si\xC4\x99 w 1 i 2 kolumnie\r\n"
                    : "- bottom element has been duplicated. It's placed in column 1 and 2\r\n";
    if (s[2].layer == 10 && s[3].Used())
        lines += pl ? "- zdublowano element oklejki wieka. Znajduje si\xC4\x99 w 3 i 4 kolumnie\r\n"
                    : "- lid liner element has been duplicated. It's placed in column 3 and 4\r\n";
    if (s[2].Used() && s[3].layer == 10)
        lines += pl ? "- zdublowano element oklejki dna. Znajduje si\xC4\x99 w 3 i 4 kolumnie\r\n"
                    : "- bottom liner element has been duplicated. It's placed in column 3 and "
                      "4\r\n";
    static const char* const kEnSheet[4] = {"cardboard/carton Sheet no 1",
                                            "cardboard/carton Sheet no 2", "liner Sheet no 1",
                                            "liner Sheet no 2"};
    static const char* const kPlSheet[4] = {"tektura/karton Arkusz nr 1",
                                            "tektura/karton Arkusz nr 2", "oklejka Arkusz nr 1",
                                            "oklejka Arkusz nr 2"};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!s[i].Used() || StrokesOf(s[i].dieCut) == 1) continue;
        // The Polish literal is broken before "enie" on purpose: a hex escape takes in every hex
        // digit that follows, so the e would otherwise become part of the character code.
        if (pl)
            lines += std::string("- ") + kPlSheet[i] +
                     " sztancowany niepe\xC5\x82nym formatem. Zwr\xC3\xB3\xC4\x87 uwag\xC4\x99 "
                     "czy roz\xC5\x82o\xC5\xBC"
                     "enie u\xC5\xBCytk\xC3\xB3w na to pozwala. Przede wszystkim u\xC5\xBCytki "
                     "nie powinny by\xC4\x87 u\xC5\x82o\xC5\xBC"
                     "one \"na wsp\xC3\xB3lnym no\xC5\xBCu\"\r\n";
        else
            lines += std::string("- ") + kEnSheet[i] +
                     " is die cut by split format. Pay attention that arrange of units allows "
                     "it. Above all, units shouldn't be arranged as \"common knives\"\r\n";
    }
    if (lines.empty()) return {};
    return (pl ? std::string("Uwagi:\r\n\r\n") : std::string("Warnings:\r\n\r\n")) + lines +
           (pl ? "\r\nKontynuowa\xC4\x87?" : "\r\nContinue?");
}

std::string UnusableRatesMessage(int language) {
    return language == 1 ? "Kurs wymiany r\xC3\xB3wny 0 lub niepoprawny: popraw kursy przed "
                           "kalkulacj\xC4\x85."
                         : "An exchange rate is 0 or not a number: correct the rates before "
                           "calculating.";
}

double SheetResult::SumOfCosts() const {
    return dieCost + dieCuttingCost + materialCost + lamTopCost + lamBottomCost + printCost +
           foilCost + lacquerCost;
}

// Settles the reserve quantities first, then each sheet, then the total, as every step uses the
// one before. Works in place on res, whose earlier contents matter for sheets that are skipped.
// The rates must be usable, because each cost is converted into the currency of the request.
void Calculate(const CalculationRequest& rq, const CalculationInputs& in, const CostingLists& lists,
               CalculationResults& res) {
    const int qr = rq.quantityWithReserve;
    auto& R = res.reserveQuantity;
    // Each quantity falls back on an earlier one when its own list has no usable entry: both
    // laminations on the first material quantity, foil on that of the top lamination. The order of
    // these lines therefore matters.
    R[0] = ReserveQuantity(lists.reserveByType[0], qr, qr);
    R[1] = ReserveQuantity(lists.reserveByType[1], qr, qr);
    R[2] = ReserveQuantity(lists.reserveByType[2], qr, R[0]);
    R[3] = ReserveQuantity(lists.reserveByType[3], qr, R[0]);
    R[4] = ReserveQuantity(lists.reserveByType[4], qr, R[2]);
    auto conv = [&](double v, int from) { return Convert(v, from, rq.currency, rq.rates); };

    for (std::size_t s = 0; s < 4; ++s) {
        const SheetChoice& c = rq.sheets[s];
        SheetResult& r = res.sheets[s];
        // The first two columns take their material reserve from list 0, the last two from list 1.
        const int rm = s < 2 ? R[0] : R[1];
        const double n = rq.piecesPerBox[s];
        const int strokes = StrokesOf(c.dieCut);
        // An unused sheet is set to zero. A used sheet on a layer its column does not accept goes
        // through neither branch and keeps the amounts that res already held.
        if (!c.Used()) {
            r.sheets = 0;
            r.knifeLength = r.materialAmount = r.materialCost = r.lamTopCost = r.lamBottomCost =
                r.printCost = r.foilCost = r.lacquerCost = 0.0;
        } else if (Accepts(static_cast<int>(s), c.layer)) {
            const auto L = static_cast<std::size_t>(c.layer);
            const double a = c.width * c.height / 1000000.0;
            // A layout count of 0 means the layer is unused or has no grid, so there are no
            // sheets, and the laminating, printing and foil counts below follow to 0.
            r.sheets = in.layoutCount[L] == 0 ? 0 : SheetCount(rm, n, c.ups);
            // No die cutting chosen: no die, no strokes (a split of 0 has no die).
            r.knifeLength = strokes > 0 ? in.knifeLength[L] / strokes : 0.0;

            const CPaperItem* mat = Entry(lists.paper, c.material);
            r.materialUnit = mat ? mat->m_nUnit : 0;
            r.materialAmount = mat ? PaperAmount(*mat, a, r.sheets) : 0.0;
            r.materialCost =
                mat ? conv(BracketPrice(*mat, r.materialAmount), mat->m_nCurrency) : 0.0;

            // Lamination sheets have their own reserve, so their number can differ from that of
            // the sheets they cover.
            r.lamTopSheets = r.sheets < 1 ? 0 : SheetCount(R[2], n, c.ups);
            const CPaperItem* top = Entry(lists.paper, c.lamTop);
            r.lamTopUnit = top ? top->m_nUnit : 0;
            r.lamTopAmount = top ? PaperAmount(*top, a, r.lamTopSheets) : 0.0;
            r.lamTopCost = top ? conv(BracketPrice(*top, r.lamTopAmount), top->m_nCurrency) : 0.0;

            r.lamBottomSheets = r.sheets < 1 ? 0 : SheetCount(R[3], n, c.ups);
            const CPaperItem* bottom = Entry(lists.paper, c.lamBottom);
            r.lamBottomUnit = bottom ? bottom->m_nUnit : 0;
            r.lamBottomAmount = bottom ? PaperAmount(*bottom, a, r.lamBottomSheets) : 0.0;
            r.lamBottomCost =
                bottom ? conv(BracketPrice(*bottom, r.lamBottomAmount), bottom->m_nCurrency) : 0.0;

            // With a top lamination it is the laminated paper that is printed, so its count
            // applies; otherwise the sheet itself is printed.
            r.printedSheets = r.sheets < 1 ? 0 : (top ? r.lamTopSheets : r.sheets);

            const CPrintItem* pr = Entry(lists.print, c.print);
            r.printCost = 0.0;
            if (pr && c.pressFormat >= 1) {
                // Starts from the B0 prices and replaces them for formats 1 and 2, the numbers
                // UpdateSheetClass gives to B2 and B1. Format 0 has no sheet size and never gets
                // here.
                double base = pr->m_dBasePriceB0, per = pr->m_dSheetPriceB0;
                if (c.pressFormat == 1) base = pr->m_dBasePriceB2, per = pr->m_dSheetPriceB2;
                if (c.pressFormat == 2) base = pr->m_dBasePriceB1, per = pr->m_dSheetPriceB1;
                r.printCost = conv(r.printedSheets * per + base, pr->m_nCurrency);
            }

            r.foiledSheets = r.sheets < 1 ? 0 : SheetCount(R[4], n, c.ups);
            const CFoilItem* foil = Entry(lists.foil, c.foil);
            r.foilCost =
                foil ? conv(a * r.foiledSheets * foil->m_dPricePerM2, foil->m_nCurrency) : 0.0;

            const CLacquerItem* lac = Entry(lists.lacquer, c.lacquer);
            if (!lac) {
                r.lacquerCost = 0.0;
            } else {
                // Unit 0 is priced by area, other units by the printed sheet.
                r.lacquerAmount = lac->m_nUnit == 0 ? a * r.printedSheets : r.printedSheets;
                double cost = r.lacquerAmount * lac->m_dUnitPrice + lac->m_dBasePrice;
                // The minimum is compared with the base price already included, and in the
                // lacquer's own currency, so the conversion has to come after it.
                if (cost < lac->m_dMinPrice) cost = lac->m_dMinPrice;
                r.lacquerCost = conv(cost, lac->m_nCurrency);
            }
        }
        r.dieCost = r.knifeLength * rq.knifePrice;
        // Multiplied in 64 bits, since a large sheet count times the strokes per sheet can exceed
        // an int.
        const long long strokeCount = static_cast<long long>(r.sheets) * strokes;
        r.dieCuttingCost = static_cast<double>(strokeCount) * rq.strokePrice;
    }
    // The charge per piece covers the quantity with reserve as the request gives it, not the
    // quantities from the reserve lists.
    res.additionalCosts = qr * rq.addPerPiece + rq.addPerRun;
    double total = 0.0;
    for (const SheetResult& r : res.sheets) {
        total += r.dieCost;
        total += r.dieCuttingCost;
        total += r.materialCost;
        total += r.lamTopCost;
        total += r.lamBottomCost;
        total += r.printCost;
        total += r.foilCost;
        total += r.lacquerCost;
    }
    res.totalPrice = total + res.additionalCosts;
}

// ---- summary ---------------------------------------------------------------------------------

SummaryTexts MakeSummary(const CalculationResults& res, int p, int currency, int volume) {
    const std::string cur = CurrencyText(currency);
    // Every money value gets the same number of places and the currency text appended.
    auto F = [&](double v) { return doc::FormatNumber(v, p) + cur; };
    SummaryTexts t;
    double dies = 0.0;
    for (std::size_t s = 0; s < 4; ++s) {
        const SheetResult& r = res.sheets[s];
        SheetSummary& o = t.sheets[s];
        o.materialVolume = Commas(Format("%.3f", r.materialAmount)) + PaperUnitText(r.materialUnit);
        o.sheetNumber = Format("%i", r.sheets);
        o.dieCost = F(r.dieCost);
        o.dieCuttingCost = F(r.dieCuttingCost);
        o.materialCost = F(r.materialCost);
        o.laminatingCost = F(r.lamTopCost + r.lamBottomCost);
        o.printingCost = F(r.printCost);
        o.foilCost = F(r.foilCost);
        o.lacquerCost = F(r.lacquerCost);
        // Summed from the sheets because the results hold no total for dies, which the prices
        // without dies need.
        dies += r.dieCost;
    }
    t.additionalCosts = F(res.additionalCosts);
    t.costOfDies = F(dies);
    t.priceWithoutDies = F(res.totalPrice - dies);
    // A volume below 1 shows 0 instead of dividing by it. With a total of 1200, dies of 200 and
    // 500 items, the price per item is 2 without dies and 2.4 with them.
    t.perItemWithoutDies = F(volume < 1 ? 0.0 : (res.totalPrice - dies) / volume);
    t.totalPrice = F(res.totalPrice);
    t.perItem = F(volume < 1 ? 0.0 : res.totalPrice / volume);
    return t;
}

// ---- dialog rules ----------------------------------------------------------------------------

std::array<std::string, 3> RateTexts(const Rates& rates, int chosen) {
    // Shows the value of one unit of each currency in the chosen one. Rates of 1, 4 and 5 with
    // currency 1 chosen give 0,2500, 1,0000 and 1,2500. A choice outside the table leaves the
    // rates as they are.
    std::array<std::string, 3> t;
    const double base = chosen >= 0 && chosen < 3 ? rates[static_cast<std::size_t>(chosen)] : 1.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = base > 0.0 ? rates[i] / base : 0.0;
        t[i] = Commas(Format("%.4f", v));
    }
    return t;
}

// The reverse of RateTexts: x is the price of one unit of the edited currency in the chosen one.
// The chosen currency's own rate cannot be edited, as it is 1 by definition.
bool ApplyRateEntry(Rates& r, int chosen, int edited, double x) {
    if (chosen == edited || !std::isfinite(x) || x <= 0.0) return false;
    if (chosen < 0 || chosen > 2 || edited < 0 || edited > 2) return false;
    Rates n = r;
    // Currency 0 is the base and its own rate stays put, so the chosen rate moves to 1 / x and the
    // third keeps its ratio to it. From rates 1, 4 and 5 with currency 1 chosen and x = 0.2, the
    // ratio is 1.25 and the new rates are 5 and 6.25.
    if (edited == 0) {
        if (chosen == 1) {
            const double t = n[2] / n[1];
            n[2] = t / x;
            n[1] = 1.0 / x;
        } else {
            const double t = n[1] / n[2];
            n[1] = t / x;
            n[2] = 1.0 / x;
        }
    } else {
        n[static_cast<std::size_t>(edited)] = x * n[static_cast<std::size_t>(chosen)];
    }
    // The change is made on a copy, so an entry so extreme that a rate ends up infinite or 0 is
    // refused and r stays as it was.
    if (!RatesUsable(n)) return false;
    r = n;
    return true;
}

// Runs from the largest class to the smallest and lets each smaller fit overwrite the one before,
// so the order must stay. Either orientation counts: 700 by 1000 fits B1 but not B2. With no print
// chosen, cls is left untouched.
void UpdateSheetClass(int print, double w, double h, const std::string& sheetWord,
                      SheetClass& cls) {
    if (print < 0) return;
    cls.pressFormat = 3;
    cls.className = "B0";
    if ((w <= 1020 && h <= 720) || (w <= 720 && h <= 1020)) {
        cls.pressFormat = 2;
        cls.className = "B1";
    }
    if ((w <= 720 && h <= 510) || (w <= 510 && h <= 720)) {
        cls.pressFormat = 1;
        cls.className = "B2";
    }
    cls.sheetText = sheetWord + ": " + cls.className;
    // A zero side also passes the smallest class above, so this check has to come last to take the
    // format back.
    if (w == 0.0 || h == 0.0) {
        cls.pressFormat = 0;
        cls.sheetText.clear();
    }
}

// Steps down to the first split whose strokes divide the ups evenly, on both elements when they
// share a sheet. Choice 1 is the floor and is taken without a test; 0 and below are returned
// unchanged.
int StepDieCut(int choice, int ups, int secondUps, bool combined) {
    if (choice <= 0) return choice;
    // Beyond the table StrokesOf returns 0, which the remainder below could not divide by.
    if (choice >= static_cast<int>(kStrokesPerSheet.size()))
        choice = static_cast<int>(kStrokesPerSheet.size()) - 1;
    while (true) {
        const int d = StrokesOf(choice);
        if (ups % d == 0 && (!combined || secondUps % d == 0)) break;
        --choice;
        if (choice <= 1) {
            choice = 1;
            break;
        }
    }
    return choice;
}

// Shows the units cut by one stroke: 12 ups with 2 strokes per sheet read 6, and a combined sheet
// of 12 and 8 reads 6+4. Empty when no die cutting is chosen.
std::string UnitsLabel(int choice, int ups, int secondUps, bool combined, int language) {
    const int d = StrokesOf(choice);
    if (choice <= 0 || d <= 0) return {};
    const char* word = language == 1 ? "U\xC5\xBCytki" : "Units";
    if (combined) return Format("%s: %i+%i", word, ups / d, secondUps / d);
    return Format("%s: %i", word, ups / d);
}

// Unit 0 adds a percentage cut down to whole pieces, so 250 with 3 per cent gives 257; unit 1 adds
// pieces, and another unit keeps the current run. The product is made in 64 bits and the result
// limited to int.
int TotalRun(int volume, int reserve, int unit, int current) {
    const std::int64_t v = volume, r = reserve;
    std::int64_t total = current;
    if (unit == 0) total = v + v * r / 100;
    if (unit == 1) total = v + r;
    return static_cast<int>(std::clamp<std::int64_t>(total, INT_MIN, INT_MAX));
}

// The inverse of TotalRun: the largest reserve that keeps the run within largestRun. For 300
// pieces and a limit of 400 it gives 10099 / 300 = 33 per cent, which makes 399, while 34 would
// make 402. A volume already over the limit allows 0.
int MaxReserve(int volume, int unit, int largestRun) {
    const std::int64_t v = std::max(volume, 0), top = largestRun;
    std::int64_t most = INT_MAX;
    // v + floor(v r / 100) <= top holds while v r < 100 (top - v + 1).
    if (unit == 0 && v > 0) most = (100 * (top - v + 1) - 1) / v;
    if (unit == 1) most = top - v;
    return static_cast<int>(std::clamp<std::int64_t>(most, 0, INT_MAX));
}

std::string FormatLabel(double w, double h) {
    return Commas(Format("Format: %.2f x %.2fmm", w, h));
}

// ---- collective box --------------------------------------------------------------------------

BoxArrangement ArrangeInCollectiveBox(double p1, double p2, double p3, const CCollectBoxItem* box,
                                      int arrangement) {
    BoxArrangement out;
    out.arrangement = arrangement;
    auto text = [](float a, float b, float c) {
        return Commas(Format("%.2f x %.2f x %.2fmm", a, b, c));
    };
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes,
    // which could not be divided by below.
    if (!box || !(p1 > 0.0) || !(p2 > 0.0) || !(p3 > 0.0)) {
        out.usedSpace = text(0, 0, 0);
        return out;
    }
    // Each row tells which product side lies along the box's length, width and height. Row 0 is a
    // filler, so that arrangements 1 to 6 index the table directly.
    const double along[7][3] = {{0, 0, 0},    {p2, p3, p1}, {p3, p2, p1}, {p1, p3, p2},
                                {p3, p1, p2}, {p1, p2, p3}, {p2, p1, p3}};
    const double inner[3] = {double(box->m_nInnerLength), double(box->m_nInnerWidth),
                             double(box->m_nInnerHeight)};
    // Returns how many products fit in orientation o and leaves the count along each side in c. A
    // box of 600 x 400 x 300 with a product of 200 x 100 x 50 in orientation 5 gives 3, 4 and 6,
    // which is 72.
    auto countOf = [&](int o, std::uint32_t c[3]) {
        std::uint64_t n = 1;
        for (int i = 0; i < 3; ++i) {
            const double k = std::floor(inner[i] / along[o][i]);
            c[i] = k < 4294967295.0 ? static_cast<std::uint32_t>(k) : 4294967295u;
            n *= c[i];
        }
        return n > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(n);
    };
    std::uint32_t c[3];
    // Arrangement 0 asks for a search over the six orientations. The comparison is strict, so on a
    // tie the lowest number wins, and found stays unset if nothing fits.
    if (arrangement == 0) {
        std::uint32_t best = 0;
        int bestO = 0;
        for (int o = 1; o <= 6; ++o) {
            const std::uint32_t n = countOf(o, c);
            if (n > best) best = n, bestO = o;
        }
        if (bestO > 0) {
            out.arrangement = bestO;
            out.found = true;
        }
    }
    // No orientation fits: the sixth one's lengths, as the search left them.
    const int o = out.arrangement >= 1 && out.arrangement <= 6 ? out.arrangement : 6;
    // Counted again because after a search c holds the last orientation tried, not the best one,
    // and the used space is worked out from c.
    out.count = countOf(o, c);
    out.usedSpace =
        text(static_cast<float>(c[0] * along[o][0]), static_cast<float>(c[1] * along[o][1]),
             static_cast<float>(c[2] * along[o][2]));
    return out;
}

}  // namespace costing
