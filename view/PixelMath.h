#pragma once
#include <cmath>
#include <initializer_list>

namespace view {

// Whole pixels, truncated toward zero; values beyond the range a canvas takes saturate so a
// far-away coordinate stays far away instead of wrapping.
inline int TruncPixel(double v) {
    constexpr double kLimit = 1073741823.0;
    if (std::isnan(v)) return 0;
    if (v >= kLimit) return static_cast<int>(kLimit);
    if (v <= -kLimit) return -static_cast<int>(kLimit);
    return static_cast<int>(v);
}

inline bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

inline constexpr double kDegToRad = 3.141592653589793 / 180.0;

}  // namespace view
