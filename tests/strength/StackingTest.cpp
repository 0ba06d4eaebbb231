#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "strength/Compression.h"
#include "strength/Stacking.h"

namespace strength {
namespace {

// The published multipliers of storage time under load and of relative humidity.
TEST(StackingFactorsTest, FollowThePublishedTables) {
    for (const auto& [days, factor] :
         {std::pair{10.0, 0.63}, {30.0, 0.60}, {90.0, 0.55}, {180.0, 0.50}})
        EXPECT_DOUBLE_EQ(StorageTimeFactor(days), factor) << days;
    for (const auto& [rh, factor] : {std::pair{50.0, 1.00},
                                     {60.0, 0.90},
                                     {70.0, 0.80},
                                     {80.0, 0.68},
                                     {90.0, 0.48},
                                     {100.0, 0.15}})
        EXPECT_DOUBLE_EQ(HumidityFactor(rh), factor) << rh;
}

// Between the rows the next row up is taken (the greater loss), past the ends the end rows.
TEST(StackingFactorsTest, TakeTheRowAtOrAboveBetweenRows) {
    EXPECT_DOUBLE_EQ(StorageTimeFactor(1), 0.63);
    EXPECT_DOUBLE_EQ(StorageTimeFactor(11), 0.60);
    EXPECT_DOUBLE_EQ(StorageTimeFactor(91), 0.50);
    EXPECT_DOUBLE_EQ(StorageTimeFactor(1000), 0.50);
    EXPECT_DOUBLE_EQ(StorageTimeFactor(NAN), 0.50);
    EXPECT_DOUBLE_EQ(HumidityFactor(20), 1.00);
    EXPECT_DOUBLE_EQ(HumidityFactor(65), 0.80);
    EXPECT_DOUBLE_EQ(HumidityFactor(85), 0.48);
    EXPECT_DOUBLE_EQ(HumidityFactor(100.5), 0.15);
}

TEST(StackingFactorsTest, TakeEitherEndOfThePublishedRangesOfLoss) {
    EXPECT_DOUBLE_EQ(PatternFactor(PalletPattern::Columnar, FactorCase::Worst), 1.0);
    EXPECT_DOUBLE_EQ(PatternFactor(PalletPattern::Interlocked, FactorCase::Worst), 0.40);
    EXPECT_DOUBLE_EQ(PatternFactor(PalletPattern::Interlocked, FactorCase::Best), 0.60);
    EXPECT_DOUBLE_EQ(OverhangFactor(0, FactorCase::Worst), 1.0);
    EXPECT_DOUBLE_EQ(OverhangFactor(-3, FactorCase::Worst), 1.0);
    EXPECT_DOUBLE_EQ(OverhangFactor(5, FactorCase::Worst), 0.60);
    EXPECT_DOUBLE_EQ(OverhangFactor(5, FactorCase::Best), 0.80);
    EXPECT_DOUBLE_EQ(DeckGapFactor(0, FactorCase::Best), 1.0);
    EXPECT_DOUBLE_EQ(DeckGapFactor(40, FactorCase::Worst), 0.75);
    EXPECT_DOUBLE_EQ(DeckGapFactor(40, FactorCase::Best), 0.90);
}

StackingInputs Pallet() {
    StackingInputs in;
    in.labBctN = 2500.0;
    in.unitMassKg = 12.0;
    in.unitsPerLayer = 8;
    in.layersByHeight = 6;
    in.daysUnderLoad = 30;
    in.relativeHumidity = 70;
    return in;
}

// The load on the bottom box in newtons: the layers above it, and the loaded pallets above with
// their own mass shared by the boxes of a layer.
TEST(StackingTest, LoadsTheBottomBoxWithTheLayersAndPalletsAbove) {
    StackingInputs in = Pallet();
    EXPECT_DOUBLE_EQ(LoadOnBottomBoxN(in, 1), 0.0);
    EXPECT_DOUBLE_EQ(LoadOnBottomBoxN(in, 6), 5 * 12.0 * kStandardGravity);
    in.palletsStacked = 2;
    in.palletMassKg = 24.0;
    EXPECT_DOUBLE_EQ(LoadOnBottomBoxN(in, 6), (5 * 12.0 + 6 * 12.0 + 24.0 / 8) * kStandardGravity);

    const StackingResult r = EvaluateStacking(Pallet());
    EXPECT_DOUBLE_EQ(r.capacityN, 2500.0 * 0.60 * 0.80);
    EXPECT_DOUBLE_EQ(r.safetyFactor, 1200.0 / (5 * 12.0 * kStandardGravity));
    // 1200 N carries 1200 / (12 x 9.80665) = 10.2 boxes above: 11 layers.
    ASSERT_TRUE(r.greatestLayers);
    EXPECT_EQ(*r.greatestLayers, 11);
}

TEST(StackingTest, NamesNoLimitWhereNothingWeighs) {
    StackingInputs in = Pallet();
    in.unitMassKg = 0;
    EXPECT_FALSE(GreatestLayers(in, 1000.0));
    EXPECT_TRUE(std::isinf(EvaluateStacking(in).safetyFactor));
    in = Pallet();
    in.unitsPerLayer = 0;
    EXPECT_FALSE(GreatestLayers(in, 1000.0));
    // Pallets above too heavy for even one layer.
    in = Pallet();
    in.palletsStacked = 3;
    in.palletMassKg = 5000;
    EXPECT_EQ(GreatestLayers(in, 1000.0), 0);
}

// The greatest layers and the safety factor agree: the layers it gives keep at least the
// required factor, one more layer does not.
TEST(StackingTest, GreatestLayersAndSafetyFactorAgree) {
    std::mt19937 random(86);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 5000; ++i) {
        StackingInputs in;
        in.labBctN = 50.0 + 20000.0 * unit(random);
        in.unitMassKg = 0.05 + 40.0 * unit(random);
        in.unitsPerLayer = 1 + static_cast<int>(30 * unit(random));
        in.palletsStacked = 1 + static_cast<int>(4 * unit(random));
        in.palletMassKg = 30.0 * unit(random);
        in.daysUnderLoad = 200 * unit(random);
        in.relativeHumidity = 100 * unit(random);
        in.pattern = unit(random) < 0.5 ? PalletPattern::Columnar : PalletPattern::Interlocked;
        in.overhangMm = unit(random) < 0.5 ? 0.0 : 30.0;
        in.requiredSafetyFactor = 0.5 + 5.0 * unit(random);
        const double capacity = in.labBctN * FactorsOf(in).Product();
        const std::optional<int> n = GreatestLayers(in, capacity);
        ASSERT_TRUE(n);
        if (*n > 0) {
            EXPECT_GE(SafetyFactorOf(capacity, LoadOnBottomBoxN(in, *n)), in.requiredSafetyFactor)
                << i;
        }
        EXPECT_LT(SafetyFactorOf(capacity, LoadOnBottomBoxN(in, *n + 1)), in.requiredSafetyFactor)
            << i;
    }
}

}  // namespace
}  // namespace strength
