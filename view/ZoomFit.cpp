#include "view/ZoomFit.h"

#include <algorithm>
#include <limits>

namespace view {

namespace {

struct Span {
    double low, high;
};

Span PixelSpan(std::span<const FitItem> items, double scale) {
    Span s{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const FitItem& i : items) {
        s.low = std::min(s.low, i.at * scale + i.before);
        s.high = std::max(s.high, i.at * scale + i.after);
    }
    return s;
}

bool Fits(std::span<const FitItem> items, double scale, double room) {
    const Span s = PixelSpan(items, scale);
    return s.high - s.low <= room;
}

}  // namespace

std::optional<double> LargestFittingScale(std::span<const FitItem> items, double room,
                                          double limit) {
    if (items.empty() || Fits(items, limit, room)) return limit;
    // The span's width is a convex function of the scale: the scales that fit form one
    // interval from 0 up, and its end is found by halving.
    if (!Fits(items, 0.0, room)) return std::nullopt;
    double lo = 0.0, hi = limit;
    for (int k = 0; k < 200 && lo < hi; ++k) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        (Fits(items, mid, room) ? lo : hi) = mid;
    }
    return lo;
}

double CentringOffset(std::span<const FitItem> items, double scale, double room, double margin) {
    const Span s = PixelSpan(items, scale);
    return margin + (room - s.high - s.low) / 2;
}

}  // namespace view
