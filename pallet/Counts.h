#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace corvesta {

// Counts of items along a length are the floor of a quotient held in 32 bits. Units may be
// any positive size, so a quotient can exceed what 32 bits hold or, through rounding, fall a
// hair below zero: a count is kept within 0 .. INT32_MAX, and a not-a-number is none.
inline std::int32_t FloorCount(double quotient) {
    if (!(quotient >= 0.0)) return 0;
    const double f = std::floor(quotient);
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

// A 64-bit value held in 32 bits, saturated at both ends.
inline std::int32_t Saturate32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Products and sums of counts, worked out in 64 bits and saturated (two 32-bit counts never
// overflow a 64-bit product).
inline std::int32_t MulCounts(std::int64_t a, std::int64_t b) {
    return Saturate32(a * b);
}
inline std::int32_t AddCounts(std::int64_t a, std::int64_t b) {
    return Saturate32(a + b);
}

// A size truncated toward zero into whole millimetres of an unsigned member; a negative or
// not-a-number size is 0, and one beyond the type's range its largest value.
inline std::uint32_t TruncToUInt(double v) {
    if (!(v > 0.0)) return 0;
    if (v >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v);
}

}  // namespace corvesta
