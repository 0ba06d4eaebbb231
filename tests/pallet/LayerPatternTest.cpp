// The layer pattern calculator of the pack dialog and the layer search of the main dialog:
// one implementation, checked against the worked examples and against a direct enumeration
// of the nine patterns written from their table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "pallet/LayerPattern.h"
#include "pallet/PalletLoad.h"

using namespace corvesta;

namespace {

LayerPatternCalc Calc(double L, double W, int oneDirection = 0) {
    LayerPatternCalc c;
    c.itemLength = L;
    c.itemWidth = W;
    c.baseLength = 1200;
    c.baseWidth = 800;
    c.oneDirection = oneDirection;
    return c;
}

struct Expected {
    double L, W;
    int code, items;
    int c1, c2, s1, s2, m1, m2;
    double usedL, usedW;
};

}  // namespace

TEST(LayerPatternCalc, WorkedExamplesOn1200x800) {
    // m1 and m2 are checked only where the chosen pattern has pinwheel blocks.
    const Expected rows[] = {
        {400, 300, 90, 8, 4, 2, 0, 0, -1, -1, 1200, 800},
        {310, 210, 2, 11, 3, 3, 1, 2, -1, -1, 1140, 630},
        {500, 300, 92, 6, 4, 1, 2, 1, -1, -1, 1200, 800},
        {140, 120, 21, 54, 0, 0, 1, 6, 4, 3, 1180, 780},
        {180, 120, 28, 42, 0, 0, 10, 1, 4, 2, 1200, 780},
        {210, 180, 20, 24, 0, 0, 0, 0, 3, 2, 1170, 780},
        {330, 220, 24, 11, 0, 0, 3, 1, 2, 1, 1100, 770},
        {300, 200, 0, 16, 4, 4, 0, 0, -1, -1, 1200, 800},
        {250, 250, 0, 12, 4, 3, 0, 0, -1, -1, 1000, 750},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(testing::Message() << e.L << " x " << e.W);
        LayerPatternCalc c = Calc(e.L, e.W);
        c.FindBest();
        EXPECT_EQ(c.patternCode, e.code);
        EXPECT_EQ(c.itemCount, e.items);
        EXPECT_EQ(c.countAlongLength, e.c1);
        EXPECT_EQ(c.countAlongWidth, e.c2);
        EXPECT_EQ(c.stripAlongLength, e.s1);
        EXPECT_EQ(c.stripAlongWidth, e.s2);
        if (e.m1 >= 0) {
            EXPECT_EQ(c.blocksAlongLength, e.m1);
            EXPECT_EQ(c.blocksAlongWidth, e.m2);
        }
        EXPECT_DOUBLE_EQ(c.usedLength, e.usedL);
        EXPECT_DOUBLE_EQ(c.usedWidth, e.usedW);
    }
}

TEST(LayerPatternCalc, EveryPatternOf400x300AndTheTieRule) {
    LayerPatternCalc c = Calc(400, 300);
    const std::map<int, int> counts = {{0, 6},  {90, 8}, {2, 6},  {92, 8}, {20, 4},
                                       {21, 6}, {22, 6}, {24, 4}, {28, 4}};
    for (auto [code, n] : counts) EXPECT_EQ(c.Fit(code), n) << code;
    // 92 ties with 90 and loses; in one direction only 0 and 90 are tried.
    c.FindBest();
    EXPECT_EQ(c.patternCode, 90);
    LayerPatternCalc one = Calc(500, 300, 1);
    one.FindBest();
    EXPECT_EQ(one.patternCode, 0);
    EXPECT_EQ(one.itemCount, 4);
}

TEST(LayerPatternCalc, NothingFitsOrNoItemLeavesTheGeometry) {
    LayerPatternCalc big = Calc(1300, 300);
    big.FindBest();
    EXPECT_EQ(big.patternCode, 0);
    EXPECT_EQ(big.itemCount, 0);
    for (double bad : {0.0, -5.0, std::nan("")}) {
        LayerPatternCalc c = Calc(bad, 300);
        c.countAlongLength = 7;
        c.usedWidth = 3.5;
        c.patternCode = 92;
        c.FindBest();
        EXPECT_EQ(c.patternCode, 0);
        EXPECT_EQ(c.itemCount, 0);
        EXPECT_EQ(c.countAlongLength, 7);
        EXPECT_EQ(c.usedWidth, 3.5);
    }
}

TEST(LayerPatternCalc, CountsSaturateInsteadOfOverflowing) {
    for (double item : {1e-3, 1e-300, 5e-324}) {
        LayerPatternCalc c;
        c.itemLength = item;
        c.itemWidth = item;
        c.baseLength = 1e6;
        c.baseWidth = 1e6;
        c.FindBest();
        EXPECT_EQ(c.itemCount, std::numeric_limits<std::int32_t>::max()) << item;
        EXPECT_GE(c.countAlongLength, 0);
        EXPECT_GE(c.stripAlongLength, 0);
    }
    // A base that is not a number, or negative, counts no items.
    LayerPatternCalc nan = Calc(100, 100);
    nan.baseLength = std::nan("");
    nan.FindBest();
    EXPECT_EQ(nan.itemCount, 0);
}

namespace {

// The nine patterns straight from their table, in 64-bit counts.
struct Reference {
    std::int64_t count[9];
};
Reference Enumerate(double L, double W, double A, double B) {
    auto f = [](double q) { return static_cast<std::int64_t>(std::floor(q)); };
    const double D = L + W;
    Reference r{};
    const std::int64_t a = f(A / L), b = f(B / W);
    r.count[0] = a * b;
    const std::int64_t c = f(A / W), d = f(B / L);
    r.count[1] = c * d;
    r.count[2] = a * b + f((A - a * L) / W) * f(B / L);
    r.count[3] = c * d + f(A / L) * f((B - d * L) / W);
    const std::int64_t m1 = f(A / D), m2 = f(B / D);
    r.count[4] = 4 * m1 * m2;
    r.count[5] = 4 * m1 * m2 + f((A - m1 * D) / L) * f(B / W);
    r.count[6] = 4 * m1 * m2 + f((A - m1 * D) / W) * f(B / L);
    r.count[7] = 4 * m1 * m2 + f(A / L) * f((B - m2 * D) / W);
    r.count[8] = 4 * m1 * m2 + f(A / W) * f((B - m2 * D) / L);
    return r;
}

}  // namespace

TEST(LayerPatternCalc, AgreesWithADirectEnumerationOnRandomSizes) {
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> item(20.0, 900.0), base(300.0, 2500.0);
    for (int n = 0; n < 10000; ++n) {
        const double L = std::round(item(rng) * 10) / 10, W = std::round(item(rng) * 10) / 10;
        const double A = std::round(base(rng)), B = std::round(base(rng));
        const int oneDirection = n % 7 == 0 ? 1 : 0;
        const Reference ref = Enumerate(L, W, A, B);
        const int tried = oneDirection ? 2 : 9;
        int bestIndex = 0;
        for (int i = 1; i < tried; ++i)
            if (ref.count[i] > ref.count[bestIndex]) bestIndex = i;

        LayerPatternCalc c;
        c.itemLength = L;
        c.itemWidth = W;
        c.baseLength = A;
        c.baseWidth = B;
        c.oneDirection = oneDirection;
        c.FindBest();
        ASSERT_EQ(c.patternCode, kLayerPatternOrder[bestIndex])
            << L << " x " << W << " on " << A << " x " << B;
        ASSERT_EQ(c.itemCount, ref.count[bestIndex]);
        // The main dialog's search finds the same on the same usable area.
        PalletCalculation p;
        p.m_dBoxLength = L;
        p.m_dBoxWidth = W;
        p.m_dBoxHeight = 100;
        p.m_dUsableLength = A;
        p.m_dUsableWidth = B;
        p.m_bOneDirection = oneDirection;
        ArrangeLayers(p);
        ASSERT_EQ(p.m_nLayerPattern, c.patternCode);
        ASSERT_EQ(p.m_nUnitsPerLayer, c.itemCount);
    }
}

namespace {
PalletCalculation Unit(double L, double W, double H) {
    PalletCalculation c;
    c.m_dBoxLength = L;
    c.m_dBoxWidth = W;
    c.m_dBoxHeight = H;
    return c;
}
}  // namespace

TEST(ArrangeLayers, WorkedExamplesOnTheDefaultPallet) {
    struct Row {
        double L, W;
        int code, perLayer;
    } rows[] = {{400, 300, 90, 8},  {500, 300, 92, 6},  {300, 200, 0, 16},
                {170, 210, 20, 24}, {140, 120, 21, 54}, {100, 100, 0, 96}};
    for (const Row& r : rows) {
        PalletCalculation c = Unit(r.L, r.W, 200);
        ArrangeLayers(c);
        EXPECT_EQ(c.m_nLayerPattern, r.code) << r.L << " x " << r.W;
        EXPECT_EQ(c.m_nUnitsPerLayer, r.perLayer) << r.L << " x " << r.W;
    }
    PalletCalculation c = Unit(400, 300, 200);
    ArrangeLayers(c);
    EXPECT_EQ(c.m_nLayerCount, 10);
    EXPECT_EQ(c.m_nPackCount, 80);
    EXPECT_EQ(c.m_nBoxCount, 80);
    EXPECT_EQ(c.m_strStackHeight, "2000.0");

    PalletCalculation one = Unit(500, 300, 100);
    one.m_bOneDirection = 1;
    ArrangeLayers(one);
    EXPECT_EQ(one.m_nLayerPattern, 0);
    EXPECT_EQ(one.m_nUnitsPerLayer, 4);
}

TEST(ArrangeLayers, HeightSeparatorsPackingAndOversizeUnits) {
    PalletCalculation flat = Unit(400, 300, 0);
    flat.m_nLayerPattern = 92;
    ArrangeLayers(flat);
    EXPECT_EQ(flat.m_nLayerPattern, 0);
    EXPECT_EQ(flat.m_nLayerCount, 0);
    EXPECT_EQ(flat.m_nUnitsPerLayer, 0);
    EXPECT_EQ(flat.m_nBoxCount, 0);
    EXPECT_EQ(flat.m_strStackHeight, "0.0");

    PalletCalculation sep = Unit(400, 300, 100);
    sep.m_dMaxStackHeight = 1000;
    sep.m_bUseSeparators = 1;
    sep.m_nSeparatorCount = 5;
    sep.m_fSeparatorThickness = 3.0f;
    ArrangeLayers(sep);
    EXPECT_EQ(sep.m_nLayerCount, 9);
    EXPECT_DOUBLE_EQ(sep.m_dStackHeight, 915.0);
    EXPECT_EQ(sep.m_strStackHeight, "915.0");

    PalletCalculation packs = Unit(400, 300, 200);
    packs.m_bPackingMode = 1;
    packs.m_nBoxesPerPack = 6;
    ArrangeLayers(packs);
    EXPECT_EQ(packs.m_nBoxCount, 6 * packs.m_nPackCount);

    PalletCalculation huge = Unit(1300, 900, 100);
    ArrangeLayers(huge);
    EXPECT_EQ(huge.m_nUnitsPerLayer, 0);
    EXPECT_EQ(huge.m_nLayerPattern, 0);
    EXPECT_EQ(huge.m_nLayerCount, 0);  // no stack, no layer
    EXPECT_EQ(huge.m_dStackHeight, 0.0);
}

TEST(ArrangeLayers, NoCountGoesNegativeOrOverflows) {
    // Separators thicker than the height limit leave no layer rather than a negative count.
    PalletCalculation thick = Unit(400, 300, 100);
    thick.m_dMaxStackHeight = 100;
    thick.m_bUseSeparators = 1;
    thick.m_nSeparatorCount = 60;
    thick.m_fSeparatorThickness = 2.0f;
    ArrangeLayers(thick);
    EXPECT_EQ(thick.m_nLayerCount, 0);
    EXPECT_EQ(thick.m_nPackCount, 0);

    PalletCalculation tiny = Unit(1, 1, 1e-9);
    tiny.m_nBoxesPerPack = 4000000000u;
    ArrangeLayers(tiny);
    EXPECT_EQ(tiny.m_nLayerCount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tiny.m_nUnitsPerLayer, 960000);
    EXPECT_EQ(tiny.m_nPackCount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tiny.m_nBoxCount, std::numeric_limits<std::int32_t>::max());
}

TEST(PalletCalculation, DefaultsOfAFreshDialog) {
    const PalletCalculation c;
    EXPECT_EQ(c.m_strBoxLength, "0.00");
    EXPECT_EQ(c.m_strPalletLength, "1200.0");
    EXPECT_EQ(c.m_strPalletWidth, "800.0");
    EXPECT_EQ(c.m_strUsableLength, "1200.0");
    EXPECT_EQ(c.m_strUsableWidth, "800.0");
    EXPECT_EQ(c.m_strMaxStackHeight, "2000.0");
    EXPECT_EQ(c.m_strStackHeight, "0.0");
    EXPECT_EQ(c.m_nBoxesPerPack, 1u);
    EXPECT_EQ(c.m_nSeparatorInterval, 1);
    // What the first pack dialog run is handed, whatever the language.
    EXPECT_EQ(c.m_strPackType, "FEFCO 0201");
    EXPECT_EQ(c.m_strPackMaterial, "Fala B - 3mm");
    EXPECT_EQ(c.m_strPackSize, "Optymalny karton zbiorczy");
    EXPECT_EQ(c.m_nPackLayers, 1u);
    EXPECT_EQ(c.m_dPackGapLength, 5.0);
    EXPECT_EQ(c.m_dPackGapHeight, 0.0);
    EXPECT_EQ(c.m_bPackOneDirection, 1);
    EXPECT_EQ(c.m_fPackMaterialThickness, 3.0f);
}
