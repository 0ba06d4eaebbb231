#pragma once
#include <cstdint>

namespace corvesta {

// The nine placement patterns of one layer of equal rectangles on a rectangle, by their codes.
// The list order is the order in which they are evaluated and compared.
enum class LayerPatternCode : std::int32_t {
    Lengthwise = 0,
    Crosswise = 90,
    LengthwiseEndStrip = 2,
    CrosswiseSideStrip = 92,
    Pinwheel = 20,
    PinwheelEndStripLengthwise = 21,
    PinwheelEndStripCrosswise = 22,
    PinwheelSideStripLengthwise = 24,
    PinwheelSideStripCrosswise = 28,
};

inline constexpr std::int32_t kLayerPatternOrder[9] = {0, 90, 2, 92, 20, 21, 22, 24, 28};

// How many items of one size fit in one layer on a rectangular base: the best of the nine
// patterns. Inputs and results are fields; a field the chosen pattern does not write keeps
// what an earlier evaluation left in it. Counts never overflow: see Counts.h.
struct LayerPatternCalc {
    double itemLength = 0.0;
    double itemWidth = 0.0;
    double baseLength = 0.0;
    double baseWidth = 0.0;
    std::int32_t oneDirection = 0;
    std::int32_t patternCode = 0;
    std::int32_t countAlongLength = 0;
    std::int32_t countAlongWidth = 0;
    std::int32_t stripAlongLength = 0;
    std::int32_t stripAlongWidth = 0;
    std::int32_t blocksAlongLength = 0;
    std::int32_t blocksAlongWidth = 0;
    double usedLength = 0.0;
    double usedWidth = 0.0;
    std::int32_t itemCount = 0;

    // Evaluates 0 and 90 (and the seven others unless oneDirection), keeps the first with the
    // strictly highest count, and runs it again so its geometry stays in the fields.
    void FindBest();

    // The evaluation of one code; an unknown code gives 0 and writes nothing.
    std::int32_t Fit(std::int32_t code);

    std::int32_t FitLengthwise();
    std::int32_t FitCrosswise();
    std::int32_t FitLengthwiseEndStrip();
    std::int32_t FitCrosswiseSideStrip();
    std::int32_t FitPinwheel();
    std::int32_t FitPinwheelEndStripLengthwise();
    std::int32_t FitPinwheelEndStripCrosswise();
    std::int32_t FitPinwheelSideStripLengthwise();
    std::int32_t FitPinwheelSideStripCrosswise();

  private:
    bool Usable() const { return itemLength > 0.0 && itemWidth > 0.0; }
    // Pinwheel blocks with a strip of single items in the room they leave at the end of the
    // length (atEnd) or at the side of the width; each strip item takes alongLength of the
    // length and alongWidth of the width.
    std::int32_t FitPinwheelWithStrip(bool atEnd, double alongLength, double alongWidth);
};

}  // namespace corvesta
