#include "view3d/FlatFill.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace view3d {

namespace {

// Corners farther off than this leave the polygon to cairo (its numbers are 24.8 fixed point).
constexpr int kReach = 1 << 20;

// floor(a / b) for b > 0 (in 32 bits where both fit: the small polygons' usual case).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    if (a >= INT32_MIN && a <= INT32_MAX && b <= INT32_MAX) {
        const auto a32 = static_cast<std::int32_t>(a), b32 = static_cast<std::int32_t>(b);
        std::int32_t q = a32 / b32;
        if (a32 % b32 != 0 && a32 < 0) --q;
        return q;
    }
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// floor(a / 256).
std::int64_t Pixel(std::int64_t a) {
    return a >> 8;  // arithmetic: rounds toward minus infinity
}

}  // namespace

bool FlatFill::Fill(std::uint32_t* pixels, int stride, int width, int height,
                    std::span<const platform::IPoint> polygon, std::uint32_t pixel) {
    const std::size_t n = polygon.size();
    if (n < 3) return true;
    int ymin = INT_MAX, ymax = INT_MIN;
    for (const platform::IPoint& p : polygon) {
        if (std::abs(p.x) > kReach || std::abs(p.y) > kReach) return false;
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const int rowTop = std::max(ymin, 0), rowEnd = std::min(ymax, height);
    if (rowTop >= rowEnd || width <= 0) return true;
    edges_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        platform::IPoint a = polygon[i], b = polygon[(i + 1) % n];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (b.y <= rowTop || a.y >= rowEnd) continue;
        Edge e;
        e.top = std::max(a.y, rowTop);
        e.bottom = std::min(b.y, rowEnd);
        e.dx = b.x - a.x;
        e.dy = b.y - a.y;
        // x at the first row's sample, from the edge's upper end, floored to 1/256 of a pixel.
        const std::int64_t along = (static_cast<std::int64_t>(e.top - a.y) * 256 + 127) * e.dx;
        const std::int64_t q = FloorDiv(along, e.dy);
        e.quo = static_cast<std::int64_t>(a.x) * 256 + q;
        e.rem = along - q * e.dy;
        e.stepQuo = FloorDiv(256 * e.dx, e.dy);
        e.stepRem = 256 * e.dx - e.stepQuo * e.dy;
        edges_.push_back(e);
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& x, const Edge& y) { return x.top < y.top; });
    active_.clear();
    spans_.clear();
    rows_.clear();
    std::size_t next = 0;
    // Two edges at one x in a row lie on one line, or cross or meet there.
    auto sameLine = [&](const Edge& x, const Edge& y) { return x.dx * y.dy == y.dx * x.dy; };
    int ends = INT_MAX;  // the first row an active edge no longer crosses
    for (int y = rowTop; y < rowEnd; ++y) {
        if (y >= ends) {
            std::erase_if(active_, [&](std::uint32_t k) { return edges_[k].bottom <= y; });
            ends = INT_MAX;
            for (std::uint32_t k : active_) ends = std::min(ends, edges_[k].bottom);
        }
        for (; next < edges_.size() && edges_[next].top == y; ++next) {
            ends = std::min(ends, edges_[next].bottom);
            const std::int64_t x = edges_[next].quo;
            auto at = std::upper_bound(
                active_.begin(), active_.end(), x,
                [&](std::int64_t v, std::uint32_t k) { return v < edges_[k].quo; });
            active_.insert(at, static_cast<std::uint32_t>(next));
        }
        for (std::size_t k = 1; k < active_.size(); ++k) {
            const Edge &a = edges_[active_[k - 1]], &b = edges_[active_[k]];
            if (a.quo > b.quo || (a.quo == b.quo && !sameLine(a, b))) return false;
        }
        rows_.push_back(static_cast<std::int32_t>(spans_.size()));
        // Each edge's pixel: its x held to the surface, half a pixel on, whole pixels. Each
        // run goes from an edge to the next, and runs a pixel or less apart are one.
        const std::int64_t right = static_cast<std::int64_t>(width) * 256;
        auto pixelOf = [&](std::size_t k) {
            return static_cast<std::int32_t>(
                Pixel(std::clamp<std::int64_t>(edges_[active_[k]].quo, 0, right) + 127));
        };
        std::int32_t from = INT32_MIN;
        for (std::size_t k = 0; k + 1 < active_.size(); k += 2) {
            if (from == INT32_MIN) from = pixelOf(k);
            const std::int32_t to = pixelOf(k + 1);
            if (k + 2 < active_.size() && pixelOf(k + 2) <= to + 1) continue;
            if (from < to) spans_.push_back(from), spans_.push_back(to);
            from = INT32_MIN;
        }
        for (std::uint32_t k : active_) {
            Edge& e = edges_[k];
            e.quo += e.stepQuo;
            e.rem += e.stepRem;
            if (e.rem >= e.dy) e.rem -= e.dy, ++e.quo;
        }
    }
    rows_.push_back(static_cast<std::int32_t>(spans_.size()));
    for (int y = rowTop; y < rowEnd; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        const auto r = static_cast<std::size_t>(y - rowTop);
        for (auto s = static_cast<std::size_t>(rows_[r]);
             s < static_cast<std::size_t>(rows_[r + 1]); s += 2)
            std::fill(row + spans_[s], row + spans_[s + 1], pixel);
    }
    return true;
}

}  // namespace view3d
