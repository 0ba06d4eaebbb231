/*
 * Counts how many equal rectangles fit on a base under nine fixed patterns and keeps the best.
 * Each Fit method writes its counts and used sizes into shared fields and returns the total; Fit
 * maps a code to its method and FindBest compares the totals. The fields therefore describe the
 * last pattern run, not the best one, until FindBest runs the winner again. The item and base
 * sizes must be set first.
 */
#include "pallet/LayerPattern.h"

#include <limits>

#include "pallet/Counts.h"

namespace corvesta {

std::int32_t LayerPatternCalc::FitLengthwise() {
    // A zero, negative or NaN item size returns before the divisions, and the fields keep their
    // earlier values.
    if (!Usable()) return 0;
    // Items of 400 x 300 on a base of 1200 x 800 give 3 x 2 = 6 here, against 4 x 2 = 8 crosswise.
    countAlongLength = FloorCount(baseLength / itemLength);
    countAlongWidth = FloorCount(baseWidth / itemWidth);
    stripAlongLength = 0;
    stripAlongWidth = 0;
    usedLength = countAlongLength * itemLength;
    usedWidth = countAlongWidth * itemWidth;
    return MulCounts(countAlongLength, countAlongWidth);
}

std::int32_t LayerPatternCalc::FitCrosswise() {
    if (!Usable()) return 0;
    countAlongLength = FloorCount(baseLength / itemWidth);
    countAlongWidth = FloorCount(baseWidth / itemLength);
    stripAlongLength = 0;
    stripAlongWidth = 0;
    usedLength = countAlongLength * itemWidth;
    usedWidth = countAlongWidth * itemLength;
    return MulCounts(countAlongLength, countAlongWidth);
}

std::int32_t LayerPatternCalc::FitLengthwiseEndStrip() {
    if (!Usable()) return 0;
    const double L = itemLength, W = itemWidth;
    countAlongLength = FloorCount(baseLength / L);
    countAlongWidth = FloorCount(baseWidth / W);
    // The strip turns its items by 90 degrees in the length the main block leaves. Items of 300 x
    // 200 on 1100 x 600 give a main block of 3 x 3 and a strip of 1 x 2, 11 in all.
    stripAlongLength = FloorCount((baseLength - countAlongLength * L) / W);
    stripAlongWidth = FloorCount(baseWidth / L);
    usedLength = countAlongLength * L + stripAlongLength * W;
    usedWidth = countAlongWidth * W;
    return AddCounts(static_cast<std::int64_t>(countAlongLength) * countAlongWidth,
                     static_cast<std::int64_t>(stripAlongLength) * stripAlongWidth);
}

std::int32_t LayerPatternCalc::FitCrosswiseSideStrip() {
    if (!Usable()) return 0;
    const double L = itemLength, W = itemWidth;
    countAlongLength = FloorCount(baseLength / W);
    countAlongWidth = FloorCount(baseWidth / L);
    stripAlongLength = FloorCount(baseLength / L);
    // Here the strip lies in the leftover width. Items of 300 x 200 on 600 x 500 give 3 x 1
    // crosswise plus 2 x 1 lengthwise, 5 in all.
    stripAlongWidth = FloorCount((baseWidth - countAlongWidth * L) / W);
    usedLength = countAlongLength * W;
    usedWidth = countAlongWidth * L + stripAlongWidth * W;
    return AddCounts(static_cast<std::int64_t>(countAlongLength) * countAlongWidth,
                     static_cast<std::int64_t>(stripAlongLength) * stripAlongWidth);
}

namespace {
// Four items per pinwheel block plus the strip, in 64 bits before saturating.
std::int32_t PinwheelTotal(std::int32_t m1, std::int32_t m2, std::int32_t s1, std::int32_t s2) {
    const std::int64_t blocks = static_cast<std::int64_t>(m1) * m2;
    // The product of two 32-bit counts fits in 64 bits, but four times it may not, so it is capped
    // before the multiplication.
    if (blocks > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return AddCounts(4 * blocks, static_cast<std::int64_t>(s1) * s2);
}
}  // namespace

std::int32_t LayerPatternCalc::FitPinwheel() {
    if (!Usable()) return 0;
    // Four items around a central gap form a square block with this side. Items of 300 x 200 make
    // blocks of 500, so a base of 1200 x 1000 holds 2 x 2 blocks, 16 items.
    const double D = itemLength + itemWidth;
    blocksAlongLength = FloorCount(baseLength / D);
    blocksAlongWidth = FloorCount(baseWidth / D);
    countAlongLength = countAlongWidth = 0;
    stripAlongLength = stripAlongWidth = 0;
    usedLength = blocksAlongLength * D;
    usedWidth = blocksAlongWidth * D;
    return PinwheelTotal(blocksAlongLength, blocksAlongWidth, 0, 0);
}

std::int32_t LayerPatternCalc::FitPinwheelWithStrip(bool atEnd, double alongLength,
                                                    double alongWidth) {
    if (!Usable()) return 0;
    const double D = itemLength + itemWidth;
    blocksAlongLength = FloorCount(baseLength / D);
    blocksAlongWidth = FloorCount(baseWidth / D);
    countAlongLength = countAlongWidth = 0;
    if (atEnd) {
        // With those 16 items, 200 of the length remains: lengthwise strip items do not fit, while
        // crosswise ones add 1 x 3, making 19.
        stripAlongLength = FloorCount((baseLength - blocksAlongLength * D) / alongLength);
        stripAlongWidth = FloorCount(baseWidth / alongWidth);
        usedLength = blocksAlongLength * D + stripAlongLength * alongLength;
        usedWidth = blocksAlongWidth * D;
    } else {
        stripAlongLength = FloorCount(baseLength / alongLength);
        stripAlongWidth = FloorCount((baseWidth - blocksAlongWidth * D) / alongWidth);
        usedLength = blocksAlongLength * D;
        usedWidth = blocksAlongWidth * D + stripAlongWidth * alongWidth;
    }
    return PinwheelTotal(blocksAlongLength, blocksAlongWidth, stripAlongLength, stripAlongWidth);
}

std::int32_t LayerPatternCalc::FitPinwheelEndStripLengthwise() {
    return FitPinwheelWithStrip(true, itemLength, itemWidth);
}

std::int32_t LayerPatternCalc::FitPinwheelEndStripCrosswise() {
    return FitPinwheelWithStrip(true, itemWidth, itemLength);
}

std::int32_t LayerPatternCalc::FitPinwheelSideStripLengthwise() {
    return FitPinwheelWithStrip(false, itemLength, itemWidth);
}

std::int32_t LayerPatternCalc::FitPinwheelSideStripCrosswise() {
    return FitPinwheelWithStrip(false, itemWidth, itemLength);
}

std::int32_t LayerPatternCalc::Fit(std::int32_t code) {
    switch (code) {
        case 0:
            return FitLengthwise();
        case 90:
            return FitCrosswise();
        case 2:
            return FitLengthwiseEndStrip();
        case 92:
            return FitCrosswiseSideStrip();
        case 20:
            return FitPinwheel();
        case 21:
            return FitPinwheelEndStripLengthwise();
        case 22:
            return FitPinwheelEndStripCrosswise();
        case 24:
            return FitPinwheelSideStripLengthwise();
        case 28:
            return FitPinwheelSideStripCrosswise();
        default:
            return 0;
    }
}

void LayerPatternCalc::FindBest() {
    const int evaluated = oneDirection != 0 ? 2 : 9;
    std::int32_t counts[9] = {};
    for (int i = 0; i < evaluated; ++i) counts[i] = Fit(kLayerPatternOrder[i]);
    patternCode = 0;
    std::int32_t best = counts[0];
    for (int i = 1; i < evaluated; ++i) {
        // A tie keeps the earlier code, so reordering kLayerPatternOrder can change the result. If
        // nothing fits, code 0 stays.
        if (counts[i] > best) {
            best = counts[i];
            patternCode = kLayerPatternOrder[i];
        }
    }
    // Block counts are not written by codes 0, 90, 2 and 92, so after such a winner they may still
    // hold those of a losing pinwheel.
    itemCount = Fit(patternCode);
}

}  // namespace corvesta
