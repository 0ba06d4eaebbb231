#pragma once
#include <optional>
#include <span>

namespace view {

// One thing Zoom all must show, along one axis: a point of the drawing and how far, in pixels,
// what is painted there reaches before and after it (a dimension's label is painted at a fixed
// pixel size beside its line; a point of a line reaches 0, 0).
struct FitItem {
    double at;      // drawing units
    double before;  // pixels, at most 0
    double after;   // pixels, at least 0
};

// The largest scale, at most `limit`, at which the pixel span of all items is at most `room`;
// nothing when even the smallest scale leaves them wider than the room.
std::optional<double> LargestFittingScale(std::span<const FitItem> items, double room,
                                          double limit);

// The offset that centres the items' pixel span at `scale` in [margin, margin + room].
double CentringOffset(std::span<const FitItem> items, double scale, double room, double margin);

}  // namespace view
