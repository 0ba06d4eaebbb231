#pragma once
#include <optional>

// From a box's laboratory compression strength to what it carries at the bottom of a pallet
// stack, and how many layers it carries.
//
// The factors are the compression-loss multipliers of the Fibre Box Association's Fibre Box
// Handbook after Kellicutt and Landt ("Safe stacking life of corrugated boxes", Fibre
// Containers 36 (9), 1951), as the box makers publish them in their target-compression
// worksheets: storage time under load 10, 30, 90 and 180 days (0.63, 0.60, 0.55, 0.50);
// relative humidity under load 50 to 100 % in steps of 10 (1.00, 0.90, 0.80, 0.68, 0.48,
// 0.15); and the ranges of loss of the unit load: columnar and aligned 0 %, interlocked 40 to
// 60 %, overhang 20 to 40 %, pallet deck-board gaps 10 to 25 %.
namespace strength {

enum class PalletPattern { Columnar, Interlocked };
// Which end of a published range of loss is taken: the worst (the larger loss) or the best.
enum class FactorCase { Worst, Best };

// The storage-time multiplier: the row of the least tabulated time at or above the days (the
// 10-day row below 10 days, the 180-day row beyond 180).
double StorageTimeFactor(double days);
// The humidity multiplier: the row of the least tabulated humidity at or above the RH (no loss
// up to 50 %, the 100 % row for anything above).
double HumidityFactor(double relativeHumidityPercent);
double PatternFactor(PalletPattern pattern, FactorCase c);
// No loss without overhang (0 mm or less), else the published range.
double OverhangFactor(double overhangMm, FactorCase c);
// No loss when no deck-board gap lies under the boxes (0 mm), else the published range.
double DeckGapFactor(double gapMm, FactorCase c);

struct StackingInputs {
    double labBctN = 0.0;     // the box's compression strength as tested (McKee's estimate)
    double unitMassKg = 0.0;  // the filled mass of one unit on the pallet (a box or a pack)
    int unitsPerLayer = 0;    // units in one layer of the pallet
    int layersByHeight = 0;   // the layers the stack height allows
    double daysUnderLoad = 30.0;
    double relativeHumidity = 50.0;  // per cent
    PalletPattern pattern = PalletPattern::Columnar;
    double overhangMm = 0.0;
    double deckGapMm = 0.0;
    int palletsStacked = 1;      // loaded pallets on each other, this one at the bottom
    double palletMassKg = 25.0;  // one empty pallet of those stacked above
    double requiredSafetyFactor = 1.0;
    FactorCase factorCase = FactorCase::Worst;
};

struct StackingFactors {
    double storage = 1.0, humidity = 1.0, pattern = 1.0, overhang = 1.0, deckGaps = 1.0;
    double Product() const { return storage * humidity * pattern * overhang * deckGaps; }
};

StackingFactors FactorsOf(const StackingInputs& in);

// The load on the bottom box of the bottom pallet with `layers` layers on each pallet (N): the
// layers above it, (layers - 1) x unit mass x g, plus its share of the loaded pallets above,
// (pallets - 1) x (layers x unit mass + pallet mass / units per layer) x g.
double LoadOnBottomBoxN(const StackingInputs& in, int layers);

// Capacity over load; infinite when nothing weighs on the box.
double SafetyFactorOf(double capacityN, double loadN);

// The most layers whose bottom box keeps the required safety factor: the layers it gives carry
// at least the factor, one more does not. 0 when not even one layer keeps it (pallets above),
// nothing when the layers are unbounded (no mass, or no unit in a layer).
std::optional<int> GreatestLayers(const StackingInputs& in, double capacityN);

struct StackingResult {
    StackingFactors factors;
    double labBctN = 0.0;
    double capacityN = 0.0;     // lab BCT x the factors
    double loadN = 0.0;         // on the bottom box at the layers the height allows
    double safetyFactor = 0.0;  // at the layers the height allows
    std::optional<int> greatestLayers;
    // Whether the layers the height allows keep the required safety factor.
    bool Holds(double required) const { return safetyFactor >= required; }
};

StackingResult EvaluateStacking(const StackingInputs& in);

}  // namespace strength
