#include "costing/Calculation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "layout/Builders.h"
#include "models/fefco/FefcoGenerator.h"

namespace {

using namespace costing;

constexpr double kPi = 3.141592653589793;

// ---- measurements ----------------------------------------------------------------------------

struct Drawing {
    doc::CVeltranoDoc d;
    void Rect(int layer, int kind, double x0, double y0, double x1, double y1) {
        d.m_nCurrentLayer = layer;
        d.AddLine(kind, x0, y0, x1, y0);
        d.AddLine(kind, x1, y0, x1, y1);
        d.AddLine(kind, x1, y1, x0, y1);
        d.AddLine(kind, x0, y1, x0, y0);
    }
};

TEST(MeasureDrawing, LengthsByKindAreasAndCounts) {
    Drawing w;
    auto& d = w.d;
    // Layer 0: a 200 x 100 knife outline with a 20 mm hole, a crease across, a circle stored
    // 0..360 and an arc whose start equals its end, a graver, a description and a balancing knife.
    w.Rect(0, 1, 0, 0, 200, 100);
    d.m_nCurrentLayer = 0;
    d.AddLine(2, 100, 0, 100, 100);
    d.AddArc(3, 50, 50, 10, 0, 360);
    {  // the adders refuse equal angles; an old file can still hold such an arc
        auto a = std::make_unique<doc::CLuk>();
        a->kind = 4, a->cx = 150, a->cy = 50, a->radius = 5, a->startAngle = a->endAngle = 90;
        d.Layer(0)->m_aArcs.Add(std::move(a));
    }
    d.AddLine(6, 0, 0, 50, 0);
    d.AddLine(20, 0, 0, 500, 0);
    d.AddLine(11, 0, -10, 300, -10);
    d.AddLine(2000, 0, 0, 900, 0);
    // Layer 1: creases only.
    w.Rect(1, 2, 0, 0, 100, 100);
    // Layer 4: bottoms 3 x 2 and lids 2 x 2 on a 1000 x 700 sheet.
    w.Rect(4, 1, 0, 0, 900, 600);
    auto* g = d.Grid(4);
    g->columns = 3, g->rows = 2, g->lidColumns = 2, g->lidRows = 2;
    *d.SheetBox(4) = {0, 0, 1000, 700};
    // Layer 3 has a sheet rectangle but no elements; layer 2 has a zero-width sheet.
    *d.SheetBox(3) = {0, 0, 1000, 700};
    w.Rect(2, 1, 0, 0, 10, 10);
    *d.SheetBox(2) = {5, 0, 5, 700};
    // Layer 5: one block placed five times, plus its own line.
    const int b = d.AddBlock();
    d.GetBlock(b)->AddLine(1, 0, 0, 100, 0);
    d.GetBlock(b)->AddLine(11, 0, 0, 0, 40);
    d.m_nCurrentLayer = 5;
    for (int i = 0; i < 5; ++i) d.AddFreeLayoutPlacement(b, i * 200.0, 0, 0, 0);
    d.AddLine(1, 0, 0, 0, 250);

    const CalculationInputs in = MeasureDrawing(d, 4);
    const double l0 = (600 + 100 + 2 * kPi * 10 + 2 * kPi * 5) / 1000.0;
    EXPECT_NEAR(in.knifeLength[0], l0, 1e-12);
    EXPECT_NEAR(in.balancingKnifeLength[0], 0.3, 1e-12);
    EXPECT_NEAR(in.knifeLength[1], 0.4, 1e-12);
    EXPECT_NEAR(in.knifeLength[5], (5 * 100 + 250) / 1000.0, 1e-9);
    EXPECT_NEAR(in.balancingKnifeLength[5], 5 * 40 / 1000.0, 1e-9);
    // The storage-order view of the same lengths.
    EXPECT_EQ(in.KnifeLengthSlot(10), in.knifeLength[5]);
    EXPECT_EQ(in.KnifeLengthSlot(6), in.knifeLength[4]);

    // Only knives bound the area; the creases-only lid has none.
    EXPECT_NEAR(in.netArea[0], 200.0 * 100.0, 200.0 * 100.0 * 0.01);
    EXPECT_EQ(in.netArea[1], 0.0);
    EXPECT_NEAR(in.dieArea[4], 0.54, 1e-12);

    EXPECT_EQ(in.layoutCount[4], 6);
    EXPECT_EQ(in.lidCount4, 4);
    EXPECT_EQ(in.layoutCount[3], 0);
    EXPECT_NEAR(in.sheetArea[4], 0.7, 1e-12);
    EXPECT_EQ(in.sheetWidth[4], 1000.0);
    EXPECT_EQ(in.sheetArea[3], 0.0);
    EXPECT_EQ(in.sheetArea[2], 0.0);

    // The working layer is left empty and the view's layer is current again.
    EXPECT_EQ(d.Layer(doc::layer::Work)->m_aLines.GetSize(), 0);
    EXPECT_EQ(d.m_nCurrentLayer, 4);
}

TEST(MeasureDrawing, KnifeOutlineLessItsHole) {
    Drawing w;
    w.Rect(6, 1, 0, 0, 300, 200);
    w.Rect(6, 1, 100, 50, 150, 100);  // a window of 50 x 50
    const CalculationInputs in = MeasureDrawing(w.d, 0);
    EXPECT_NEAR(in.netArea[6], 300.0 * 200.0 - 2500.0, 1.0);
}

// ---- shared rules ----------------------------------------------------------------------------

CReserveItem Reserve(int type, std::uint32_t upTo, int unit, double v) {
    CReserveItem r;
    r.m_nType = type;
    r.m_nVolumeTo = upTo;
    r.m_nUnit = unit;
    r.m_dReserve = v;
    return r;
}

TEST(CostRules, ReserveLookup) {
    const std::vector<CReserveItem> tiers = {Reserve(0, 500, 0, 10), Reserve(0, 2000, 0, 5),
                                             Reserve(0, 10000, 0, 3)};
    EXPECT_EQ(ReserveQuantity(tiers, 1000, 0), 1050);
    EXPECT_EQ(ReserveQuantity(tiers, 500, 0), 550);
    EXPECT_EQ(ReserveQuantity(tiers, 20000, 0), 20600);  // past every tier: the last
    EXPECT_EQ(ReserveQuantity({Reserve(0, 5000, 0, 2.5)}, 1000, 0), 1025);
    EXPECT_EQ(ReserveQuantity({Reserve(0, 5000, 0, 2.5)}, 1003, 0), 1029);
    EXPECT_EQ(ReserveQuantity({Reserve(0, 5000, 1, 25)}, 1000, 0), 1025);
    EXPECT_EQ(ReserveQuantity({}, 1000, 777), 777);
    EXPECT_EQ(ReserveQuantity({Reserve(0, 5000, 7, 25)}, 1000, 777), 777);
}

// The largest run the price list's reserves keep within 32 bits, whichever kind's entry serves
// it: every run up to it fits with its reserve, the next one does not (an entry of a unit that
// falls back adds nothing, and a fraction of a piece does not pass the maximum).
TEST(CostRules, LargestRunForReserves) {
    struct Case {
        std::vector<CReserveItem> entries;
        int largest;
    };
    const Case cases[] = {
        {{}, INT_MAX},
        {{Reserve(0, 0, 0, 10)}, 1952257860},
        {{Reserve(3, 5000, 0, 10)}, 1952257860},  // the last entry serves every larger run
        {{Reserve(2, 1000, 1, 5)}, INT_MAX - 5},
        {{Reserve(4, 1000, 1, 0.5)}, INT_MAX},  // 2147483647.5 stops at the maximum itself
        {{Reserve(0, 1000, 0, 10), Reserve(0, 4000000000u, 0, 0)}, INT_MAX},
        // An entry's reserve counts only for the runs it serves: 10 % from 1001 on.
        {{Reserve(1, 1000, 0, 0), Reserve(1, 4000000000u, 0, 10)}, 1952257860},
        // The first run past the bound is the bound, though a larger one fits again.
        {{Reserve(0, 2000000000u, 0, 10), Reserve(0, 4000000000u, 0, 0)}, 1952257860},
        {{Reserve(0, 0, 7, 25)}, INT_MAX},
        {{Reserve(0, 0, 0, 2), Reserve(1, 0, 1, 100)}, 2105376124},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        CostingLists lists;
        for (const CReserveItem& r : cases[i].entries) lists.reserve.Add(r);
        lists.SplitReserves();
        EXPECT_EQ(LargestRunForReserves(lists), cases[i].largest) << "case " << i;
    }
    // The reserve field's bound is what the volume leaves of the largest run.
    EXPECT_EQ(MaxReserve(1000000000, 0, 1952257860), 95);
    EXPECT_EQ(MaxReserve(1000000000, 1, 1952257860), 952257860);
    EXPECT_EQ(MaxReserve(1952257861, 0, 1952257860), 0);
    EXPECT_EQ(MaxReserve(1000, 0), 214748264);
}

TEST(CostRules, SheetCounts) {
    EXPECT_EQ(SheetCount(3, 2, 2), 4);
    EXPECT_EQ(SheetCount(12000, 1, 6), 2000);
    EXPECT_EQ(SheetCount(0, 1, 6), 0);
    EXPECT_EQ(SheetCount(1050, 1, 8), 132);
    EXPECT_EQ(SheetCount(1050, 2, 8), 263);
    EXPECT_EQ(SheetCount(1050, 1, 0), 0);  // no ups: no division
}

TEST(CostRules, PaperAmountsBracketsAndCurrency) {
    CPaperItem p;
    p.m_nGrammage = 420;
    p.m_nUnit = 0;
    EXPECT_NEAR(PaperAmount(p, 0.7, 132), 92.4, 1e-9);
    p.m_nUnit = 1;
    EXPECT_NEAR(PaperAmount(p, 0.7, 132), 38.808, 1e-9);
    p.m_nUnit = 2;
    EXPECT_NEAR(PaperAmount(p, 0.7, 132), 0.038808, 1e-12);

    CPaperItem b;
    b.m_dRangeTo1 = 1000, b.m_dPrice1 = 2.0, b.m_dRangeTo2 = 5000, b.m_dPrice2 = 1.8;
    b.m_dRangeTo3 = b.m_dRangeTo4 = b.m_dRangeTo5 = 0;
    EXPECT_DOUBLE_EQ(BracketPrice(b, 1000), 2000.0);
    EXPECT_DOUBLE_EQ(BracketPrice(b, 1500), 2700.0);
    EXPECT_DOUBLE_EQ(BracketPrice(b, 6000), 10800.0);
    CPaperItem gap;
    gap.m_dRangeTo1 = 1000, gap.m_dPrice1 = 2.0, gap.m_dRangeTo2 = 0, gap.m_dRangeTo3 = 5000;
    gap.m_dPrice3 = 1.5, gap.m_dRangeTo4 = gap.m_dRangeTo5 = 0;
    EXPECT_DOUBLE_EQ(BracketPrice(gap, 1500), 2250.0);

    const Rates r{1.0, 1.0746, 0.2287};
    EXPECT_NEAR(Convert(100, 1, 2, r), 469.87, 0.005);
    EXPECT_DOUBLE_EQ(Convert(100, 1, 1, r), 100);
    EXPECT_DOUBLE_EQ(Convert(100, 0, 0, r), 100);
    EXPECT_FALSE(RatesUsable({1.0, 0.0, 0.25}));
    EXPECT_FALSE(RatesUsable({1.0, NAN, 0.25}));
    EXPECT_TRUE(RatesUsable(r));
}

// ---- the calculation -------------------------------------------------------------------------

// Fixture price lists: paper in m2 (PLN) and kg (EUR), a print mode, a foil, a varnish and
// run reserves.
struct Fixture {
    CostingLists lists;
    CalculationInputs in;
    CalculationRequest rq;
    Fixture() {
        CPaperItem m2;
        m2.m_nRecord = 0, m2.m_strName = "Board m2", m2.m_nUnit = 0, m2.m_nCurrency = 2;
        m2.m_dRangeTo1 = 1000000, m2.m_dPrice1 = 2.0;
        m2.m_dRangeTo2 = m2.m_dRangeTo3 = m2.m_dRangeTo4 = m2.m_dRangeTo5 = 0;
        CPaperItem kg = m2;
        kg.m_nRecord = 1, kg.m_strName = "Liner kg", kg.m_nUnit = 1, kg.m_nGrammage = 420;
        kg.m_nCurrency = 1, kg.m_dPrice1 = 1.0;
        lists.paper.Add(m2);
        lists.paper.Add(kg);
        CPrintItem pr;
        pr.m_nRecord = 0, pr.m_nCurrency = 2;
        pr.m_dBasePriceB0 = 80, pr.m_dSheetPriceB0 = 0.3;
        pr.m_dBasePriceB1 = 50, pr.m_dSheetPriceB1 = 0.1;
        pr.m_dBasePriceB2 = 30, pr.m_dSheetPriceB2 = 0.05;
        lists.print.Add(pr);
        CFoilItem f;
        f.m_nRecord = 0, f.m_nCurrency = 2, f.m_dPricePerM2 = 0.5;
        lists.foil.Add(f);
        CLacquerItem l;
        l.m_nRecord = 0, l.m_nCurrency = 2, l.m_nUnit = 0, l.m_dBasePrice = 20;
        l.m_dUnitPrice = 0.05, l.m_dMinPrice = 0;
        lists.lacquer.Add(l);
        lists.reserve.Add(Reserve(0, 500, 0, 10));
        lists.reserve.Add(Reserve(0, 2000, 0, 5));
        lists.reserve.Add(Reserve(0, 10000, 0, 3));
        lists.reserve.Add(Reserve(2, 100000, 1, 20));
        lists.SplitReserves();

        in.layoutCount[2] = 8;
        in.knifeLength[2] = 12.0;
        rq.quantityWithReserve = 1000;
        rq.knifePrice = 10;
        rq.strokePrice = 0.02;
        rq.currency = 2;
        rq.rates = {1.0, 1.0746, 0.2287};
        SheetChoice& s = rq.sheets[0];
        s.layer = 2, s.ups = 8, s.width = 1000, s.height = 700, s.dieCut = 1;
        s.material = 0, s.print = 0, s.pressFormat = 3, s.foil = 0, s.lacquer = 0;
    }
};

TEST(Calculate, OneSheet) {
    Fixture f;
    CalculationResults r;
    Calculate(f.rq, f.in, f.lists, r);
    EXPECT_EQ(r.reserveQuantity[0], 1050);
    EXPECT_EQ(r.reserveQuantity[1], 1000);  // no liner reserves: QR
    EXPECT_EQ(r.reserveQuantity[2], 1020);  // the type-2 entry adds 20 pieces
    const SheetResult& s = r.sheets[0];
    EXPECT_EQ(s.sheets, 132);
    EXPECT_DOUBLE_EQ(s.knifeLength, 12.0);
    EXPECT_DOUBLE_EQ(s.dieCost, 120.0);
    EXPECT_DOUBLE_EQ(s.dieCuttingCost, 132 * 0.02);
    EXPECT_NEAR(s.materialAmount, 92.4, 1e-9);
    EXPECT_NEAR(s.materialCost, 184.8, 1e-9);
    EXPECT_EQ(s.printedSheets, 132);  // no top lamination
    EXPECT_NEAR(s.printCost, 132 * 0.3 + 80, 1e-9);
    // Foil uses R4, which falls back to R2.
    EXPECT_EQ(s.foiledSheets, SheetCount(r.reserveQuantity[2], 1, 8));
    EXPECT_NEAR(s.foilCost, 0.7 * s.foiledSheets * 0.5, 1e-9);
    EXPECT_NEAR(s.lacquerAmount, 0.7 * 132, 1e-9);
    EXPECT_NEAR(s.lacquerCost, 0.7 * 132 * 0.05 + 20, 1e-9);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(r.sheets[i].SumOfCosts(), 0.0);
    EXPECT_NEAR(r.totalPrice, s.SumOfCosts(), 1e-9);
}

TEST(Calculate, FourSheetsWithLaminationCurrencyAndSplits) {
    Fixture f;
    f.in.layoutCount[3] = 6;
    f.in.knifeLength[3] = 9.0;
    f.in.layoutCount[8] = 4;
    f.in.layoutCount[9] = 4;
    f.in.knifeLength[8] = 8.0;
    f.rq.sheets[1] = {};
    f.rq.sheets[1].layer = 3, f.rq.sheets[1].ups = 6, f.rq.sheets[1].dieCut = 2;  // halves
    f.rq.sheets[1].width = 720, f.rq.sheets[1].height = 1020;
    f.rq.sheets[1].material = 1, f.rq.sheets[1].lamTop = 0;  // kg in EUR, laminated in m2
    f.rq.sheets[2] = {};
    f.rq.sheets[2].layer = 8, f.rq.sheets[2].ups = 4, f.rq.sheets[2].dieCut = 0;  // none
    f.rq.sheets[3] = {};
    f.rq.sheets[3].layer = 9, f.rq.sheets[3].ups = 4, f.rq.sheets[3].print = 0;
    f.rq.sheets[3].pressFormat = 2, f.rq.sheets[3].width = 100, f.rq.sheets[3].height = 100;
    f.rq.piecesPerBox = {1, 2, 1, 1};
    f.rq.addPerPiece = 0.1, f.rq.addPerRun = 50;
    CalculationResults r;
    Calculate(f.rq, f.in, f.lists, r);

    const SheetResult& lid = r.sheets[1];
    EXPECT_EQ(lid.sheets, SheetCount(1050, 2, 6));  // 350
    EXPECT_DOUBLE_EQ(lid.knifeLength, 4.5);
    EXPECT_DOUBLE_EQ(lid.dieCuttingCost, 350 * 2 * 0.02);
    EXPECT_EQ(lid.lamTopSheets, SheetCount(r.reserveQuantity[2], 2, 6));
    EXPECT_EQ(lid.printedSheets, lid.lamTopSheets);  // the printed sheet is the top liner
    const double a = 0.72 * 1.02;
    EXPECT_NEAR(lid.materialAmount, 420 * a * 350 / 1000.0, 1e-9);
    EXPECT_NEAR(lid.materialCost, lid.materialAmount * 1.0746 / 0.2287, 1e-9);
    EXPECT_NEAR(lid.lamTopCost, a * lid.lamTopSheets * 2.0, 1e-9);

    // The empty die-cutting item: no die, no strokes, nothing infinite.
    const SheetResult& liner = r.sheets[2];
    EXPECT_EQ(liner.sheets, 250);
    EXPECT_EQ(liner.knifeLength, 0.0);
    EXPECT_EQ(liner.dieCost, 0.0);
    EXPECT_EQ(liner.dieCuttingCost, 0.0);

    // B1 print with its base price.
    EXPECT_NEAR(r.sheets[3].printCost, 250 * 0.1 + 50, 1e-9);

    EXPECT_DOUBLE_EQ(r.additionalCosts, 1000 * 0.1 + 50);
    double sum = r.additionalCosts;
    for (const auto& s : r.sheets) sum += s.SumOfCosts();
    EXPECT_NEAR(r.totalPrice, sum, 1e-9);
    for (const auto& s : r.sheets) EXPECT_TRUE(std::isfinite(s.SumOfCosts()));
}

TEST(Calculate, UnusedAndEmptySheets) {
    Fixture f;
    f.in.layoutCount[2] = 0;  // the layout holds no samples
    f.rq.sheets[0].lacquer = 0;
    CalculationResults r;
    Calculate(f.rq, f.in, f.lists, r);
    const SheetResult& s = r.sheets[0];
    EXPECT_EQ(s.sheets, 0);
    EXPECT_EQ(s.materialCost, 0.0);
    EXPECT_DOUBLE_EQ(s.dieCost, 120.0);   // the die stays
    EXPECT_DOUBLE_EQ(s.printCost, 80.0);  // the base price stays
    EXPECT_DOUBLE_EQ(s.lacquerCost, 20.0);

    for (auto& c : f.rq.sheets) c.layer = kNoLayer;
    f.rq.addPerRun = 7;
    Calculate(f.rq, f.in, f.lists, r);
    EXPECT_DOUBLE_EQ(r.totalPrice, 7.0);
}

TEST(Calculate, EntriesAtEveryRecordNumberArePriced) {
    // Records only grow: print, foil and varnish entries far into their files are priced as
    // those at the start; none is priced as nothing.
    for (int record : {1021, 1022, 1023, 1024, 5000}) {
        SCOPED_TRACE(record);
        Fixture f;
        f.lists.print.Items()[0].m_nRecord = record;
        f.lists.foil.Items()[0].m_nRecord = record;
        f.lists.lacquer.Items()[0].m_nRecord = record;
        f.lists.lacquer.Items()[0].m_dMinPrice = 50;
        f.lists.print.Sort(), f.lists.foil.Sort(), f.lists.lacquer.Sort();
        SheetChoice& s = f.rq.sheets[0];
        s.print = s.foil = s.lacquer = record;
        CalculationResults r;
        Calculate(f.rq, f.in, f.lists, r);
        EXPECT_NEAR(r.sheets[0].printCost, 132 * 0.3 + 80, 1e-9);
        EXPECT_GT(r.sheets[0].foilCost, 0.0);
        EXPECT_DOUBLE_EQ(r.sheets[0].lacquerCost, 50.0);
        s.print = s.foil = s.lacquer = kNoEntry;
        Calculate(f.rq, f.in, f.lists, r);
        EXPECT_EQ(r.sheets[0].printCost + r.sheets[0].foilCost + r.sheets[0].lacquerCost, 0.0);
    }
}

TEST(Calculate, ADocumentKeepsItsStoredNoneAndItsHighRecords) {
    // Documents store 1023 for none; a negative value reads as none too, every other value is
    // a record.
    doc::CVeltranoDoc d;
    d.m_costing.printColourEntry = {1023, 1022, 5000, -1};
    d.m_costing.foilEntry = {0, 1023, 1024, 1022};
    d.m_costing.lacquerEntry = {1022, 1021, 1023, -5};
    CostingData data;
    LoadFromDocument(d, data);
    const std::array<int, 4> print = {kNoEntry, 1022, 5000, kNoEntry};
    const std::array<int, 4> foil = {0, kNoEntry, 1024, 1022};
    const std::array<int, 4> lacquer = {1022, 1021, kNoEntry, kNoEntry};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(data.request.sheets[s].print, print[s]) << s;
        EXPECT_EQ(data.request.sheets[s].foil, foil[s]) << s;
        EXPECT_EQ(data.request.sheets[s].lacquer, lacquer[s]) << s;
    }
    doc::CVeltranoDoc back;
    StoreToDocument(data, back);
    EXPECT_EQ(back.m_costing.printColourEntry, (std::array<int, 4>{1023, 1022, 5000, 1023}));
    EXPECT_EQ(back.m_costing.foilEntry, (std::array<int, 4>{0, 1023, 1024, 1022}));
    EXPECT_EQ(back.m_costing.lacquerEntry, (std::array<int, 4>{1022, 1021, 1023, 1023}));
    // A new document's costing stores what it always did.
    CostingData fresh;
    LoadFromDocument(doc::CVeltranoDoc{}, fresh);
    StoreToDocument(fresh, back);
    EXPECT_EQ(back.m_costing, doc::CVeltranoDoc{}.m_costing);
}

// Record 1023 of a list is an entry like any other: chosen, kept in the document and read back,
// it is still that entry and not none.
TEST(Calculate, RecordThousandTwentyThreeComesBackAsItself) {
    CostingData data;
    for (SheetChoice& ch : data.request.sheets) ch.print = ch.foil = ch.lacquer = kNoEntry;
    data.request.sheets[0].lacquer = 1023;
    data.request.sheets[1].print = 1023;
    data.request.sheets[2].foil = 1023;
    data.request.sheets[3].print = 1024;
    doc::CVeltranoDoc d;
    StoreToDocument(data, d);
    CostingData back;
    LoadFromDocument(d, back);
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(back.request.sheets[s].print, data.request.sheets[s].print) << s;
        EXPECT_EQ(back.request.sheets[s].foil, data.request.sheets[s].foil) << s;
        EXPECT_EQ(back.request.sheets[s].lacquer, data.request.sheets[s].lacquer) << s;
    }
    // None is still stored as 1023, as every reader of the format expects.
    EXPECT_EQ(d.m_costing.lacquerEntry[1], 1023);
    EXPECT_EQ(d.m_costing.printColourEntry[0], 1023);
}

TEST(Calculate, VarnishMinimumAndSheetBasis) {
    Fixture f;
    auto& lac = f.lists.lacquer.Items()[0];
    lac.m_dMinPrice = 120;
    CalculationResults r;
    Calculate(f.rq, f.in, f.lists, r);
    EXPECT_DOUBLE_EQ(r.sheets[0].lacquerCost, 120.0);
    lac.m_nUnit = 1;
    lac.m_dMinPrice = 0;
    Calculate(f.rq, f.in, f.lists, r);
    EXPECT_DOUBLE_EQ(r.sheets[0].lacquerAmount, 132);
}

TEST(Calculate, WarningsInOrderAndOnlyForUsedSheets) {
    std::array<SheetChoice, 4> s{};
    EXPECT_EQ(CalculationWarnings(s, 0), "");
    s[0].dieCut = 0;  // not used: no split-format line
    EXPECT_EQ(CalculationWarnings(s, 0), "");
    s[0].layer = 4;
    s[1].layer = 3;
    s[1].dieCut = 2;
    const std::string en = CalculationWarnings(s, 0);
    EXPECT_EQ(en.rfind("Warnings:\r\n\r\n- lid element has been duplicated.", 0), 0u) << en;
    EXPECT_NE(en.find("Sheet no 1 is die cut by split format"), std::string::npos);  // D = 0
    EXPECT_LT(en.find("Sheet no 1 is"), en.find("Sheet no 2 is"));
    EXPECT_EQ(en.substr(en.size() - 11), "\r\nContinue?");
    const std::string pl = CalculationWarnings(s, 1);
    EXPECT_EQ(pl.rfind("Uwagi:\r\n\r\n- zdublowano element wieka.", 0), 0u);
    EXPECT_NE(pl.find("\"na wsp\xC3\xB3lnym no\xC5\xBCu\""), std::string::npos);
}

// ---- the summary -----------------------------------------------------------------------------

TEST(Summary, Texts) {
    CalculationResults r;
    r.sheets[0].materialAmount = 92.4, r.sheets[0].materialUnit = 0;
    r.sheets[1].materialAmount = 38.808, r.sheets[1].materialUnit = 1;
    r.sheets[2].materialAmount = 0.038808, r.sheets[2].materialUnit = 2;
    r.sheets[0].materialCost = 2700;
    r.sheets[0].lamTopCost = 10, r.sheets[0].lamBottomCost = 5.5;
    r.sheets[0].dieCost = 150, r.sheets[1].dieCost = 50;
    r.sheets[0].sheets = 132;
    r.totalPrice = 1000;
    r.additionalCosts = 3;
    SummaryTexts t = MakeSummary(r, 2, 2, 500);
    EXPECT_EQ(t.sheets[0].materialVolume, "92,400m2");
    EXPECT_EQ(t.sheets[1].materialVolume, "38,808kg");
    EXPECT_EQ(t.sheets[2].materialVolume, "0,039T");
    EXPECT_EQ(t.sheets[3].materialVolume, "0,000m2");
    EXPECT_EQ(t.sheets[0].sheetNumber, "132");
    EXPECT_EQ(t.sheets[0].materialCost, "2700,00z\xC5\x82");
    EXPECT_EQ(t.sheets[0].laminatingCost, "15,50z\xC5\x82");
    EXPECT_EQ(t.sheets[3].printingCost, "0,00z\xC5\x82");
    EXPECT_EQ(t.costOfDies, "200,00z\xC5\x82");
    EXPECT_EQ(t.priceWithoutDies, "800,00z\xC5\x82");
    EXPECT_EQ(t.perItemWithoutDies, "1,60z\xC5\x82");
    EXPECT_EQ(t.perItem, "2,00z\xC5\x82");
    EXPECT_EQ(MakeSummary(r, 0, 2, 500).sheets[0].materialCost, "2700z\xC5\x82");
    EXPECT_EQ(MakeSummary(r, 9, 1, 500).sheets[0].materialCost, "2700,00000000\xE2\x82\xAC");
    const SummaryTexts zero = MakeSummary(r, 2, 0, 0);
    EXPECT_EQ(zero.perItem, "0,00$");
    EXPECT_EQ(zero.perItemWithoutDies, "0,00$");
}

// ---- dialog rules ----------------------------------------------------------------------------

TEST(DialogRules, RatesShownAndEntered) {
    Rates r{1.0, 1.08, 0.25};
    const auto t = RateTexts(r, 1);
    EXPECT_EQ(t[0], "0,9259");
    EXPECT_EQ(t[1], "1,0000");
    EXPECT_EQ(t[2], "0,2315");

    // PLN chosen, 4,00 typed into the USD edit.
    Rates p{1.0, 1.08, 0.2};
    const double eurInPln = p[1] / p[2];
    ASSERT_TRUE(ApplyRateEntry(p, 2, 0, 4.0));
    EXPECT_DOUBLE_EQ(p[2], 0.25);
    EXPECT_DOUBLE_EQ(p[1], eurInPln / 4.0);
    EXPECT_DOUBLE_EQ(p[0], 1.0);
    // EUR chosen, USD edit: the ratio of PLN to EUR stays.
    Rates e{1.0, 1.08, 0.25};
    const double plnPerEur = e[2] / e[1];
    ASSERT_TRUE(ApplyRateEntry(e, 1, 0, 0.5));
    EXPECT_DOUBLE_EQ(e[1], 2.0);
    EXPECT_NEAR(e[2] / e[1], plnPerEur, 1e-15);
    // USD chosen: the typed value is the rate; EUR edit while PLN chosen scales by PLN.
    Rates u{1.0, 1.08, 0.25};
    ASSERT_TRUE(ApplyRateEntry(u, 0, 1, 1.1));
    EXPECT_DOUBLE_EQ(u[1], 1.1);
    ASSERT_TRUE(ApplyRateEntry(u, 2, 1, 4.0));
    EXPECT_DOUBLE_EQ(u[1], 1.0);
    // 0, the read-only edit and nonsense change nothing.
    const Rates before = u;
    EXPECT_FALSE(ApplyRateEntry(u, 2, 0, 0.0));
    EXPECT_FALSE(ApplyRateEntry(u, 1, 2, 0.0));
    EXPECT_FALSE(ApplyRateEntry(u, 2, 2, 3.0));
    EXPECT_EQ(u, before);
}

TEST(DialogRules, PressFormatClassBySheetSize) {
    struct Case {
        double w, h;
        int cls;
        const char* name;
    } cases[] = {{1020, 720, 2, "B1"}, {1021, 700, 3, "B0"}, {700, 1020, 2, "B1"},
                 {510, 720, 1, "B2"},  {721, 500, 2, "B1"},  {720, 510, 1, "B2"}};
    for (const Case& c : cases) {
        SheetClass cls;
        UpdateSheetClass(0, c.w, c.h, "Sheet", cls);
        EXPECT_EQ(cls.pressFormat, c.cls) << c.w << "x" << c.h;
        EXPECT_EQ(cls.sheetText, std::string("Sheet: ") + c.name);
    }
    SheetClass none;
    UpdateSheetClass(kNoEntry, 500, 500, "Sheet", none);
    EXPECT_EQ(none.pressFormat, 0);
    EXPECT_EQ(none.sheetText, "");
    SheetClass empty;
    UpdateSheetClass(0, 0, 700, "Arkusz", empty);
    EXPECT_EQ(empty.pressFormat, 0);
    EXPECT_EQ(empty.sheetText, "");
    EXPECT_EQ(empty.className, "B2");  // kept
}

TEST(DialogRules, DieCutSteppingUnitsAndRun) {
    EXPECT_EQ(StepDieCut(5, 12, 0, false), 4);  // 1/5 -> 1/4
    EXPECT_EQ(UnitsLabel(4, 12, 0, false, 0), "Units: 3");
    EXPECT_EQ(StepDieCut(4, 6, 4, true), 2);  // 1/3 -> 1/2
    EXPECT_EQ(UnitsLabel(2, 6, 4, true, 1), "U\xC5\xBCytki: 3+2");
    EXPECT_EQ(StepDieCut(13, 7, 0, false), 1);  // 1/20 down to the whole sheet
    EXPECT_EQ(StepDieCut(0, 7, 0, false), 0);
    EXPECT_EQ(UnitsLabel(0, 12, 0, false, 0), "");
    EXPECT_EQ(UnitsLabel(5, 12, 0, false, 0), "Units: 2");  // not stepped: 12 / 5

    EXPECT_EQ(TotalRun(999, 5, 0, 0), 1048);
    EXPECT_EQ(TotalRun(999, 5, 1, 0), 1004);
    EXPECT_EQ(TotalRun(999, 5, 2, 77), 77);
    EXPECT_EQ(FormatLabel(0, 0), "Format: 0,00 x 0,00mm");
    EXPECT_EQ(FormatLabel(1000, 707.5), "Format: 1000,00 x 707,50mm");
}

TEST(CollectiveBox, OrientationsAndOptimal) {
    CCollectBoxItem box;
    box.m_nInnerLength = 400, box.m_nInnerWidth = 300, box.m_nInnerHeight = 200;
    BoxArrangement a = ArrangeInCollectiveBox(100, 150, 50, &box, 0);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.arrangement, 2);  // ties with 5; the earlier wins
    EXPECT_EQ(a.count, 32u);
    EXPECT_EQ(a.usedSpace, "400,00 x 300,00 x 200,00mm");
    const std::uint32_t counts[7] = {0, 24, 32, 24, 24, 32, 24};
    for (int o = 1; o <= 6; ++o) {
        const BoxArrangement c = ArrangeInCollectiveBox(100, 150, 50, &box, o);
        EXPECT_EQ(c.count, counts[o]) << o;
        EXPECT_FALSE(c.found);
    }
    const BoxArrangement none = ArrangeInCollectiveBox(100, 500, 500, &box, 0);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.count, 0u);
    EXPECT_EQ(none.usedSpace, "0,00 x 300,00 x 0,00mm");
    EXPECT_EQ(ArrangeInCollectiveBox(100, 150, 50, nullptr, 0).usedSpace, "0,00 x 0,00 x 0,00mm");
    EXPECT_EQ(ArrangeInCollectiveBox(0, 150, 50, &box, 1).count, 0u);
}

}  // namespace

namespace {

// A generated FEFCO 0201 laid out two across and three down: the die-line length of the sample
// and of the layout is the sum of their knife and crease records measured here one by one (the
// layout's less than six samples', the edges the copies share being cut once), and the
// outline's area lies inside the blank's box.
TEST(MeasureDrawing, GeneratedFefco0201AndItsLayout) {
    doc::CVeltranoDoc d;
    d.m_strModelName = "FEFCO 0201";
    d.m_dLength = 300;
    d.m_dWidth = 200;
    d.m_dHeight = 150;
    d.m_dGlueFlap = 35;
    d.m_fThickness = 3.0f;
    models::fefco::GenerateFefcoModel(d);
    doc::LayoutGrid& g = *d.Grid(2);
    g.pattern = 0;
    g.columns = 2;
    g.rows = 3;
    layout::BuildLayout(d, 2);

    double mm = 0.0, balancing = 0.0;
    for (const auto& ln : d.Layer(0)->m_aLines) {
        const double len = std::hypot(ln->x2 - ln->x1, ln->y2 - ln->y1);
        if (ln->kind >= 1 && ln->kind <= 5) mm += len;
        if (ln->kind == 11) balancing += len;
    }
    ASSERT_GT(mm, 0.0);
    const CalculationInputs in = MeasureDrawing(d, 0);
    EXPECT_EQ(d.Layer(0)->m_aArcs.GetSize(), 0);
    EXPECT_NEAR(in.knifeLength[0], mm / 1000.0, 1e-9);
    EXPECT_EQ(in.balancingKnifeLength[0], balancing / 1000.0);
    EXPECT_EQ(in.layoutCount[2], 6);
    double laidOut = 0.0;
    for (const auto& ln : d.Layer(2)->m_aLines)
        if (ln->kind >= 1 && ln->kind <= 5) laidOut += std::hypot(ln->x2 - ln->x1, ln->y2 - ln->y1);
    EXPECT_NEAR(in.knifeLength[2], laidOut / 1000.0, 1e-9);
    EXPECT_LE(in.knifeLength[2], 6 * in.knifeLength[0] + 1e-9);
    const doc::LayerExtents& box = *d.DieBox(0);
    const double boxArea = (box.maxX - box.minX) * (box.maxY - box.minY);
    EXPECT_NEAR(in.dieArea[0], boxArea / 1e6, 1e-12);
    // The flaps' slots take a little of the box: the net area is most of it, never more.
    EXPECT_LT(in.netArea[0], boxArea);
    EXPECT_GT(in.netArea[0], 0.8 * boxArea);
}

}  // namespace
