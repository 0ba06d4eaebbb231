#pragma once
// What a catalogue style's folded box stands as where that is not L x W x H side by side, and
// how far past it the style's own die stands it. One list for the table of the styles that
// stand (FoldedBoxTest.cpp) and the fold survey (FoldSurveyTest.cpp), so that both judge a
// style alike.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

namespace veltrano::sweep {

struct FoldAllowance {
    enum class Shape {
        Box,      // L x W x H, times the cells along L and W
        Hexagon,  // a hexagonal tube under its lid, L its side: across the corners 2 L, across
                  // the sides L times the root of 3
        Octagon,  // a glued octagonal tube, L across its flats both ways (W draws nothing)
    };
    std::string_view style;
    // mm the folded box may stand past its box, side by side, where the die stands it there
    // (0: no more than the reader's own allowance for the board and the creases).
    double over = 0;
    double lengths = 1, widths = 1;  // the cells the box holds along L and W
    Shape shape = Shape::Box;
    // Its walls' tongues stand TFH above H (the drawing's closing flap height, which the die
    // cuts them to): uncreased board, nothing folds them.
    bool tongues = false;

    // The box at the style's sizes (TFH the drawing's), longest first.
    std::array<double, 3> BoxAt(double L, double W, double H, double TFH = 0) const {
        std::array<double, 3> box{L * lengths, W * widths, H + (tongues ? TFH : 0)};
        if (shape == Shape::Hexagon) box = {2 * L, std::sqrt(3.0) * L, H};
        if (shape == Shape::Octagon) box = {L, L, H};
        std::sort(box.begin(), box.end(), std::greater<>());
        return box;
    }
    // The walls stand square at whole numbers of this many degrees round the base's axes.
    double Turn() const { return shape == Shape::Octagon ? 45 : shape == Shape::Hexagon ? 60 : 90; }
};

inline constexpr FoldAllowance kFoldAllowances[] = {
    // The partition styles' blank spans three lengths and two widths: 3 x 2 cells.
    {"0207", 0, 3, 2},
    {"0208", 0, 3, 2},
    {"0350", 0, 1, 1, FoldAllowance::Shape::Octagon},
    {"0351", 0, 1, 1, FoldAllowance::Shape::Octagon},
    // Its end walls are hollow: L is the inside length between the inner walls, each 20 mm
    // inside its outer wall, the tab on the bottom between them.
    {"0403", 45},
    // Their end walls' tongues stand above H.
    {"0435", 0, 1, 1, FoldAllowance::Shape::Box, true},
    {"0436", 0, 1, 1, FoldAllowance::Shape::Box, true},
    {"C10.40.20.20 HehagonalSamePanelTuck", 0, 1, 1, FoldAllowance::Shape::Hexagon},
    {"C10.40.55.20", 0, 1, 1, FoldAllowance::Shape::Hexagon},
    {"C10.40.55.90", 0, 1, 1, FoldAllowance::Shape::Hexagon},
    {"C10.40.90.90", 0, 1, 1, FoldAllowance::Shape::Hexagon},
};

// The style's allowance, nullptr where it stands as L x W x H within the reader's own.
inline const FoldAllowance* FoldAllowanceOf(std::string_view style) {
    for (const FoldAllowance& a : kFoldAllowances)
        if (a.style == style) return &a;
    return nullptr;
}

}  // namespace veltrano::sweep
