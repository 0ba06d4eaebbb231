#include "strength/Stacking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "strength/Compression.h"

namespace strength {

namespace {

struct Row {
    double at, factor;
};
// Storage time under load (days) and relative humidity under load (%), Fibre Box Handbook.
constexpr Row kStorage[] = {{10, 0.63}, {30, 0.60}, {90, 0.55}, {180, 0.50}};
constexpr Row kHumidity[] = {{50, 1.00}, {60, 0.90}, {70, 0.80},
                             {80, 0.68}, {90, 0.48}, {100, 0.15}};

// The ranges of loss (per cent) of the unit load, Fibre Box Handbook: least and most.
struct LossRange {
    double least, most;
};
constexpr LossRange kInterlocked{40, 60};
constexpr LossRange kOverhang{20, 40};
constexpr LossRange kDeckGaps{10, 25};

template <std::size_t N>
double RowAtOrAbove(const Row (&rows)[N], double value) {
    if (!std::isfinite(value)) return rows[N - 1].factor;
    for (const Row& r : rows)
        if (value <= r.at) return r.factor;
    return rows[N - 1].factor;
}

double Multiplier(LossRange r, FactorCase c) {
    return 1.0 - (c == FactorCase::Worst ? r.most : r.least) / 100.0;
}

double PositiveOr0(double v) {
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

}  // namespace

double StorageTimeFactor(double days) {
    return RowAtOrAbove(kStorage, days);
}

double HumidityFactor(double relativeHumidityPercent) {
    return RowAtOrAbove(kHumidity, relativeHumidityPercent);
}

double PatternFactor(PalletPattern pattern, FactorCase c) {
    return pattern == PalletPattern::Interlocked ? Multiplier(kInterlocked, c) : 1.0;
}

double OverhangFactor(double overhangMm, FactorCase c) {
    return PositiveOr0(overhangMm) > 0.0 ? Multiplier(kOverhang, c) : 1.0;
}

double DeckGapFactor(double gapMm, FactorCase c) {
    return PositiveOr0(gapMm) > 0.0 ? Multiplier(kDeckGaps, c) : 1.0;
}

StackingFactors FactorsOf(const StackingInputs& in) {
    StackingFactors f;
    f.storage = StorageTimeFactor(in.daysUnderLoad);
    f.humidity = HumidityFactor(in.relativeHumidity);
    f.pattern = PatternFactor(in.pattern, in.factorCase);
    f.overhang = OverhangFactor(in.overhangMm, in.factorCase);
    f.deckGaps = DeckGapFactor(in.deckGapMm, in.factorCase);
    return f;
}

double LoadOnBottomBoxN(const StackingInputs& in, int layers) {
    const double m = PositiveOr0(in.unitMassKg);
    const double n = std::max(layers, 0);
    const double above = std::max(in.palletsStacked, 1) - 1;
    double kg = std::max(n - 1.0, 0.0) * m;
    if (above > 0.0) {
        const double pallet =
            in.unitsPerLayer > 0 ? PositiveOr0(in.palletMassKg) / in.unitsPerLayer : 0.0;
        kg += above * (n * m + pallet);
    }
    return kg * kStandardGravity;
}

double SafetyFactorOf(double capacityN, double loadN) {
    if (!(loadN > 0.0)) return std::numeric_limits<double>::infinity();
    return capacityN / loadN;
}

std::optional<int> GreatestLayers(const StackingInputs& in, double capacityN) {
    const double m = PositiveOr0(in.unitMassKg);
    if (m <= 0.0 || in.unitsPerLayer <= 0) return std::nullopt;
    const double sf = in.requiredSafetyFactor > 0.0 ? in.requiredSafetyFactor : 1.0;
    const auto keeps = [&](int n) {
        return SafetyFactorOf(capacityN, LoadOnBottomBoxN(in, n)) >= sf;
    };
    // load(n) = g [(n - 1) m + P' (n m + p)] <= C / sf, with P' the pallets above and p the
    // pallet's share: n <= (C / (sf g) + m - P' p) / ((1 + P') m). The quotient is the estimate;
    // the direct test decides at its boundary.
    const double above = std::max(in.palletsStacked, 1) - 1;
    const double share = PositiveOr0(in.palletMassKg) / in.unitsPerLayer;
    const double estimate = (PositiveOr0(capacityN) / (sf * kStandardGravity) + m - above * share) /
                            ((1.0 + above) * m);
    constexpr int kMost = 1000000;
    int n =
        std::isfinite(estimate)
            ? static_cast<int>(std::clamp(std::floor(estimate), 0.0, static_cast<double>(kMost)))
            : kMost;
    while (n > 0 && !keeps(n)) --n;
    while (n < kMost && keeps(n + 1)) ++n;
    if (n == 0 && !keeps(1)) return 0;
    return n;
}

StackingResult EvaluateStacking(const StackingInputs& in) {
    StackingResult r;
    r.factors = FactorsOf(in);
    r.labBctN = PositiveOr0(in.labBctN);
    r.capacityN = r.labBctN * r.factors.Product();
    r.loadN = LoadOnBottomBoxN(in, in.layersByHeight);
    r.safetyFactor = SafetyFactorOf(r.capacityN, r.loadN);
    r.greatestLayers = GreatestLayers(in, r.capacityN);
    return r;
}

}  // namespace strength
