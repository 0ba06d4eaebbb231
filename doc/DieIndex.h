#pragma once
// The die check's spatial index, for the check's own files (doc/Die*.cpp): the pieces' boxes
// on a grid, to find the pieces near a place without looking at every one.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "doc/DiePieces.h"

namespace doc::diecheck {

class Grid {
  public:
    Grid(const std::vector<Piece>& pieces, double pad);
    // Calls f once for each piece whose box, widened by the pad, may meet the box.
    template <class F>
    void Near(const DieBounds& b, F f) {
        if (cells_.empty()) return;
        ++stamp_;
        Each(b, [&](std::vector<int>& cell) {
            for (int i : cell)
                if (seen_[static_cast<std::size_t>(i)] != stamp_) {
                    seen_[static_cast<std::size_t>(i)] = stamp_;
                    f(static_cast<std::size_t>(i));
                }
        });
    }

  private:
    template <class F>
    void Each(const DieBounds& b, F f) {
        auto col = [&](double x) {
            return std::clamp(static_cast<int>(std::floor((x - all_.minX) / cw_)), 0, nx_ - 1);
        };
        auto row = [&](double y) {
            return std::clamp(static_cast<int>(std::floor((y - all_.minY) / ch_)), 0, ny_ - 1);
        };
        if (!(b.minX - pad_ <= all_.maxX + pad_ && b.maxX + pad_ >= all_.minX - pad_ &&
              b.minY - pad_ <= all_.maxY + pad_ && b.maxY + pad_ >= all_.minY - pad_))
            return;
        const int c0 = col(b.minX - pad_), c1 = col(b.maxX + pad_);
        const int r0 = row(b.minY - pad_), r1 = row(b.maxY + pad_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) f(cells_[static_cast<std::size_t>(r * nx_ + c)]);
    }
    double pad_;
    DieBounds all_;
    int nx_ = 0, ny_ = 0;
    double cw_ = 1, ch_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

}  // namespace doc::diecheck
