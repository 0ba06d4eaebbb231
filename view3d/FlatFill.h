#pragma once
// Flat polygons of whole-pixel corners filled straight into a 32-bit raster, pixel for pixel as
// cairo fills them without antialiasing under the even-odd rule, without cairo's cost a shape
// (the 3-D window fills thousands of small faces and walls a frame).
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Geometry.h"

namespace view3d {

class FlatFill {
  public:
    // Fills the polygon with the pixel value on a raster of width x height pixels, rows stride
    // pixels apart: each pixel whose sample point (x + 1/2, y + 127/256, x and y measured in
    // 1/256 of a pixel from the pixel's corner) lies inside an odd number of times. Where two of
    // the polygon's edges cross or meet between rows, or a corner lies farther off than cairo's
    // numbers reach, nothing is drawn and the answer is false: cairo's own filling of such a
    // polygon follows its edges' order from row to row, which this does not copy.
    bool Fill(std::uint32_t* pixels, int stride, int width, int height,
              std::span<const platform::IPoint> polygon, std::uint32_t pixel);

  private:
    struct Edge {
        int top = 0, bottom = 0;  // the rows it crosses: top <= y < bottom
        std::int64_t dx = 0, dy = 0;
        // x at the row's sample, 1/256 pixel: quo + rem / dy, stepping by step a row.
        std::int64_t quo = 0, rem = 0, stepQuo = 0, stepRem = 0;
    };
    std::vector<Edge> edges_;
    std::vector<std::uint32_t> active_;  // indices into edges_, in the order of their x
    std::vector<std::int32_t> spans_;    // a row's filled runs, first and end pixels
    std::vector<std::int32_t> rows_;     // each row's first entry into spans_
};

}  // namespace view3d
