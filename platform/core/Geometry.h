#pragma once
#include <algorithm>

namespace platform {

// Integer device coordinates (pixels; y grows downwards).
struct IPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const IPoint&, const IPoint&) = default;
};

struct ISize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const ISize&, const ISize&) = default;
};

// Half-open rectangle: right and bottom are outside, as device rectangles are.
struct IRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(IPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    IRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    friend bool operator==(const IRect&, const IRect&) = default;
};

}  // namespace platform
