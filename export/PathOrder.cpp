#include "export/PathOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "export/Layers.h"

namespace exporting {

doc::CPunkt SegmentFirstPoint(const doc::CPathSegment& s) {
    if (s.flags & kSegArc)
        return {s.v1 + s.v3 * doc::CosDeg(s.v4), s.v2 + s.v3 * doc::SinDeg(s.v4)};
    return {s.v1, s.v2};
}

doc::CPunkt SegmentSecondPoint(const doc::CPathSegment& s) {
    if (s.flags & kSegArc)
        return {s.v1 + s.v3 * doc::CosDeg(s.v5), s.v2 + s.v3 * doc::SinDeg(s.v5)};
    return {s.v3, s.v4};
}

double EntryDirectionFirst(const doc::CPathSegment& s) {
    if (s.flags & kSegArc) return doc::NormalizeAngle(s.v4 + 90);
    return doc::NormalizeAngle(doc::VectorAngle(s.v3 - s.v1, s.v4 - s.v2));
}

double EntryDirectionSecond(const doc::CPathSegment& s) {
    if (s.flags & kSegArc) return doc::NormalizeAngle(s.v5 - 90);
    return doc::NormalizeAngle(doc::VectorAngle(s.v3 - s.v1, s.v4 - s.v2) + 180);
}

double ExitDirection(const doc::CPathSegment& s, bool forward) {
    if (s.flags & kSegArc) return doc::NormalizeAngle(forward ? s.v5 + 90 : s.v4 - 90);
    const double a = doc::VectorAngle(s.v3 - s.v1, s.v4 - s.v2);
    return doc::NormalizeAngle(forward ? a : a + 180);
}

std::vector<doc::CPathSegment> CollectSegments(const doc::CVeltranoDoc& d, int layer, int kind) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    std::vector<doc::CPathSegment> out;
    for (int i = 0; i < g.m_aLines.GetSize(); ++i) {
        const doc::CLinia& l = *g.m_aLines[i];
        if (l.kind == kind) out.emplace_back(0, l.x1, l.y1, l.x2, l.y2, 0.0, i);
    }
    for (int i = 0; i < g.m_aArcs.GetSize(); ++i) {
        const doc::CLuk& a = *g.m_aArcs[i];
        if (a.kind == kind)
            out.emplace_back(kSegArc, a.cx, a.cy, a.radius, a.startAngle, a.endAngle, i);
    }
    return out;
}

namespace {

double Dist(doc::CPunkt p, doc::CPunkt q) {
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
}

// A uniform grid over the end points; each cell lists the ends (2 * segment + end) that are
// still to be taken.
class EndGrid {
  public:
    EndGrid(const std::vector<doc::CPunkt>& ends) : ends_(ends) {
        double minX = std::numeric_limits<double>::infinity(), minY = minX;
        double maxX = -minX, maxY = -minX;
        for (const doc::CPunkt& p : ends) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        const double w = std::max(maxX - minX, 0.0), h = std::max(maxY - minY, 0.0);
        const double n = static_cast<double>(std::max<std::size_t>(ends.size(), 1));
        // About two ends per cell when they are spread over the box.
        double cell = std::sqrt(std::max(w * h, 1e-300) * 2.0 / n);
        cell = std::max({cell, w / 4096.0, h / 4096.0, 1e-9});
        if (!std::isfinite(cell)) cell = 1.0;
        minX_ = minX;
        minY_ = minY;
        cell_ = cell;
        cols_ = static_cast<int>(std::min(w / cell, 4096.0)) + 1;
        rows_ = static_cast<int>(std::min(h / cell, 4096.0)) + 1;
        cells_.resize(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_));
        slot_.resize(ends.size());
        for (std::size_t e = 0; e < ends.size(); ++e) {
            auto& c = cells_[CellOf(ends[e])];
            slot_[e] = static_cast<std::uint32_t>(c.size());
            c.push_back(static_cast<std::uint32_t>(e));
        }
        left_ = ends.size();
    }

    void Remove(std::uint32_t e) {
        auto& c = cells_[CellOf(ends_[e])];
        const std::uint32_t at = slot_[e];
        const std::uint32_t last = c.back();
        c[at] = last;
        slot_[last] = at;
        c.pop_back();
        --left_;
    }

    bool Empty() const { return left_ == 0; }

    // The smallest distance from p to an end still in the grid.
    double Nearest(doc::CPunkt p) const {
        const int cx = Col(p.x), cy = Row(p.y);
        double best = std::numeric_limits<double>::infinity();
        const int maxRing = std::max(cols_, rows_) + 1;
        for (int r = 0; r <= maxRing; ++r) {
            if (r >= 2 && (r - 1) * cell_ > best * (1 + 1e-12)) break;
            const int x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
            for (int y = std::max(y0, 0); y <= std::min(y1, rows_ - 1); ++y) {
                const bool edgeRow = y == y0 || y == y1;
                for (int x = std::max(x0, 0); x <= std::min(x1, cols_ - 1); ++x) {
                    if (!edgeRow && x != x0 && x != x1) {
                        x = std::max(x, x1 - 1);  // jump to the ring's right edge
                        continue;
                    }
                    for (std::uint32_t e : cells_[Index(x, y)])
                        best = std::min(best, Dist(p, ends_[e]));
                }
            }
        }
        return best;
    }

    // Every end in the cells that a circle of radius d about p can reach.
    template <class F>
    void Around(doc::CPunkt p, double d, F&& visit) const {
        const double reach = d * (1 + 1e-9) + 1e-300;
        const int x0 = std::max(Col(p.x - reach) - 1, 0),
                  x1 = std::min(Col(p.x + reach) + 1, cols_ - 1);
        const int y0 = std::max(Row(p.y - reach) - 1, 0),
                  y1 = std::min(Row(p.y + reach) + 1, rows_ - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (std::uint32_t e : cells_[Index(x, y)]) visit(e);
    }

  private:
    int Col(double x) const {
        const double c = std::floor((x - minX_) / cell_);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(cols_ - 1)));
    }
    int Row(double y) const {
        const double r = std::floor((y - minY_) / cell_);
        return static_cast<int>(std::clamp(r, 0.0, static_cast<double>(rows_ - 1)));
    }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(x);
    }
    std::size_t CellOf(doc::CPunkt p) const { return Index(Col(p.x), Row(p.y)); }

    const std::vector<doc::CPunkt>& ends_;
    double minX_ = 0, minY_ = 0, cell_ = 1;
    int cols_ = 1, rows_ = 1;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> slot_;
    std::size_t left_ = 0;
};

}  // namespace

std::vector<doc::CPathSegment> OrderSegments(const std::vector<doc::CPathSegment>& segments,
                                             double startX, double startY) {
    const std::size_t n = segments.size();
    std::vector<doc::CPathSegment> out;
    out.reserve(n);
    if (n == 0) return out;
    std::vector<doc::CPunkt> ends(2 * n);
    std::vector<double> entry(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        ends[2 * i] = SegmentFirstPoint(segments[i]);
        ends[2 * i + 1] = SegmentSecondPoint(segments[i]);
        entry[2 * i] = EntryDirectionFirst(segments[i]);
        entry[2 * i + 1] = EntryDirectionSecond(segments[i]);
    }
    EndGrid grid(ends);
    doc::CPunkt p{startX, startY};
    double theta = 0.0;
    bool first = true;
    while (!grid.Empty()) {
        const double m = grid.Nearest(p);
        // The first segment in list order with an end at m, entered from its nearer end (the
        // first end on a tie); a later one with an end at m entered heading exactly theta takes
        // over, the last such one winning, its second end before its first.
        std::size_t firstSeg = n, override = n;
        int overrideEnd = 0;
        grid.Around(p, m, [&](std::uint32_t e) {
            if (Dist(p, ends[e]) != m) return;
            const std::size_t seg = e / 2;
            firstSeg = std::min(firstSeg, seg);
        });
        grid.Around(p, m, [&](std::uint32_t e) {
            const std::size_t seg = e / 2;
            if (seg <= firstSeg || Dist(p, ends[e]) != m || entry[e] != theta) return;
            const int end = static_cast<int>(e % 2);
            if (override == n || seg > override || (seg == override && end > overrideEnd)) {
                override = seg;
                overrideEnd = end;
            }
        });
        std::size_t taken = firstSeg;
        bool forward = true;
        if (override != n) {
            taken = override;
            forward = overrideEnd == 0;
        } else {
            forward = Dist(p, ends[2 * taken]) <= Dist(p, ends[2 * taken + 1]);
        }
        doc::CPathSegment s = segments[taken];
        s.flags |= kSegUsed;
        s.flags &= ~(kSegForward | kSegContinues);
        if (forward) s.flags |= kSegForward;
        if (!first && m == 0.0) s.flags |= kSegContinues;
        first = false;
        out.push_back(s);
        grid.Remove(static_cast<std::uint32_t>(2 * taken));
        grid.Remove(static_cast<std::uint32_t>(2 * taken + 1));
        p = forward ? ends[2 * taken + 1] : ends[2 * taken];
        theta = ExitDirection(s, forward);
    }
    return out;
}

std::vector<doc::CPathSegment> OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer, int kind,
                                                 double startX, double startY) {
    return OrderSegments(CollectSegments(d, layer, kind), startX, startY);
}

}  // namespace exporting
