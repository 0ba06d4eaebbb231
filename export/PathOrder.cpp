#include "export/PathOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "doc/Angles.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "export/Layers.h"
#include "export/TextOut.h"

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

namespace {

// A list emptied with room for n, its memory made resident at once when it has to grow: the
// ordering of a big layer's kinds takes its lists anew for each kind, and fresh pages that
// fault one by one cost more than the ordering itself.
template <class T>
void Room(std::vector<T>& v, std::size_t n) {
    v.clear();
    if (v.capacity() >= n) return;
    std::vector<T>().swap(v);
    v.reserve(n);
    AdviseHugePages(v.data(), n * sizeof(T));
    PrefaultBytes(v.data(), n * sizeof(T));
}

template <class T>
void Sized(std::vector<T>& v, std::size_t n) {
    Room(v, n);
    v.resize(n);
}

}  // namespace

void CollectSegments(const doc::CVeltranoDoc& d, int layer, int kind,
                     std::vector<doc::CPathSegment>& out) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    // Counted first: a layer holds its segments by the million, and a growing list would copy
    // them over and over.
    std::size_t count = 0;
    for (const auto& l : g.m_aLines) count += l->kind == kind;
    for (const auto& a : g.m_aArcs) count += a->kind == kind;
    Room(out, count);
    for (int i = 0; i < g.m_aLines.GetSize(); ++i) {
        const doc::CLinia& l = *g.m_aLines[i];
        if (l.kind == kind) out.emplace_back(0, l.x1, l.y1, l.x2, l.y2, 0.0, i);
    }
    for (int i = 0; i < g.m_aArcs.GetSize(); ++i) {
        const doc::CLuk& a = *g.m_aArcs[i];
        if (a.kind == kind)
            out.emplace_back(kSegArc, a.cx, a.cy, a.radius, a.startAngle, a.endAngle, i);
    }
}

std::vector<doc::CPathSegment> CollectSegments(const doc::CVeltranoDoc& d, int layer, int kind) {
    std::vector<doc::CPathSegment> out;
    CollectSegments(d, layer, kind, out);
    return out;
}

namespace {

// The double's place in IEEE's total order (std::strong_order's) as an unsigned number, which
// compares in one instruction: -0 before 0, NaNs at the ends.
std::uint64_t TotalKey(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

double Dist(doc::CPunkt p, doc::CPunkt q) {
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y));
}

// The bits of x spread to the even places of a 48-bit number (x below 2^24).
std::uint64_t Spread24(std::uint64_t x) {
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    x = (x | x << 8) & 0x00FF00FF00FF00FFull;
    x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | x << 2) & 0x3333333333333333ull;
    x = (x | x << 1) & 0x5555555555555555ull;
    return x;
}

// The ends still to be taken, grouped by their exact point, under a tree of those points.
// The points are sorted once along a Z curve of their coordinates on a grid over the drawing,
// and the tree's nodes are the curve's blocks, built from that order without a further sort;
// a node's box of the points still to be taken prunes the search, so its cost follows the
// number of ends near the query and not how far apart the drawing's parts lie. Ends on one
// point share one distance: they are kept in end order (for the first segment of a tie) and by
// entry direction (for a later segment entered heading exactly the way the path goes), each
// with a cursor that skips the ends already taken.
class EndIndex {
  public:
    // Takes the ends anew; the lists keep their memory from the last time.
    void Build(const std::vector<doc::CPunkt>& ends, const std::vector<double>& entry) {
        const std::size_t m = ends.size();
        Sized(alive_, m);
        std::fill(alive_.begin(), alive_.end(), 1);
        any_ = 0;
        left_ = m;
        SortAlongCurve(ends);
        const std::vector<std::uint64_t>& sorted = keyed_;

        Sized(pointOf_, m);
        Sized(inOrder_, m);
        Sized(byEntry_, m);
        Room(points_, m + 1);
        entry_ = &entry;
        std::size_t shared = 0;  // ends on points of more than one
        Room(px_, m);
        Room(py_, m);
        Room(pointKey_, m);  // the sort's spare room
        Room(pointAlive_, m);
        Room(lonely_, m);
        // Two different points are at distance 0 only where, on an axis where they differ, the
        // two coordinates are both below about 1e-146 (or their difference's square would not
        // vanish). With at most one such tiny value on each axis, the usual case, no point has
        // another at distance 0.
        bool tinyX = false, tinyY = false, manyTinyX = false, manyTinyY = false;
        double firstTinyX = 0, firstTinyY = 0;
        const auto noteTiny = [](double v, bool& seen, bool& many, double& first) {
            if (!(std::fabs(v) < kTiny)) return;
            if (!seen) {
                seen = true;
                first = v;
            } else if (v != first) {
                many = true;
            }
        };
        for (std::size_t i = 0; i < m;) {
            const doc::CPunkt at = ends[EndOf(sorted[i])];
            const double x = Canonical(at.x), y = Canonical(at.y);
            std::size_t j = i + 1;
            while (j < m && KeyOf(sorted[j]) == KeyOf(sorted[i]) &&
                   SameBits(Canonical(ends[EndOf(sorted[j])].x), x) &&
                   SameBits(Canonical(ends[EndOf(sorted[j])].y), y))
                ++j;
            const auto point = static_cast<std::uint32_t>(points_.size());
            Point pt;
            pt.first = static_cast<std::uint32_t>(i);
            pt.end = static_cast<std::uint32_t>(j);
            for (std::size_t k = i; k < j; ++k) {
                const std::uint32_t e = EndOf(sorted[k]);
                pointOf_[e] = point;
                inOrder_[k] = byEntry_[k] = e;
            }
            if (j - i > 1) shared += j - i;
            points_.push_back(pt);
            px_.push_back(x);
            py_.push_back(y);
            pointKey_.push_back(KeyOf(sorted[i]));
            pointAlive_.push_back(static_cast<std::uint32_t>(j - i));
            noteTiny(x, tinyX, manyTinyX, firstTinyX);
            noteTiny(y, tinyY, manyTinyY, firstTinyY);
            i = j;
        }
        const std::size_t n = points_.size();
        // The ends of each point by entry direction, then end; one run per direction. A
        // direction that is not a number (a line from infinity to infinity) matches none and
        // goes last, so that the order stays one. A point of one end needs no runs: its end's
        // own direction is looked at.
        Room(runs_, shared);
        for (std::size_t q = 0, i = 0; q < n; i = points_[q].end, ++q) {
            const std::size_t j = points_[q].end;
            points_[q].runBegin = static_cast<std::uint32_t>(runs_.size());
            if (j - i < 2) continue;
            std::sort(byEntry_.begin() + static_cast<std::ptrdiff_t>(i),
                      byEntry_.begin() + static_cast<std::ptrdiff_t>(j),
                      [&](std::uint32_t a, std::uint32_t b) {
                          const bool nanA = std::isnan(entry[a]), nanB = std::isnan(entry[b]);
                          if (nanA != nanB) return nanB;
                          if (!nanA && entry[a] != entry[b]) return entry[a] < entry[b];
                          return a < b;
                      });
            for (std::size_t k = i; k < j;) {
                std::size_t l = k + 1;
                while (l < j && entry[byEntry_[l]] == entry[byEntry_[k]]) ++l;
                runs_.push_back({entry[byEntry_[k]], static_cast<std::uint32_t>(k),
                                 static_cast<std::uint32_t>(l)});
                k = l;
            }
        }
        points_.push_back(
            {0, 0, static_cast<std::uint32_t>(runs_.size())});  // the last one's runs' end
        for (std::size_t q = 0; q < n; ++q)
            lonely_.push_back(std::isfinite(px_[q]) && std::isfinite(py_[q]) &&
                              !(manyTinyX && std::fabs(px_[q]) < kTiny) &&
                              !(manyTinyY && std::fabs(py_[q]) < kTiny));
        // About one node for six points; more make the lists grow.
        Room(nodes_, n / 5 + 16);
        Room(cells_, n / 5 + 16);
        Sized(leafOf_, n);
        if (n != 0) Make(0, static_cast<std::uint32_t>(n), kNone, true);
    }

    bool Empty() const { return left_ == 0; }

    void Remove(std::uint32_t e) {
        if (!alive_[e]) return;
        alive_[e] = 0;
        --left_;
        const std::uint32_t point = pointOf_[e];
        if (--pointAlive_[point] != 0) return;
        // The boxes shrink to the points still to be taken, so that the search is not drawn
        // into parts of the drawing already cut; a point inside its leaf's box leaves it as it
        // was.
        const std::uint32_t leaf = leafOf_[point];
        Node& l = nodes_[leaf];
        const double x = px_[point], y = py_[point];
        if (x > l.box.minX && x < l.box.maxX && y > l.box.minY && y < l.box.maxY) return;
        Box b = kEmptyBox;
        for (std::uint32_t i = l.begin; i < l.end; ++i)
            if (pointAlive_[i] != 0) b.Widen(px_[i], py_[i]);
        if (b == l.box) return;
        l.box = b;
        for (std::uint32_t n = l.parent; n != kNone; n = nodes_[n].parent) {
            Node& up = nodes_[n];
            Box u = nodes_[up.low].box;
            u.Widen(nodes_[up.high].box);
            if (u == up.box) return;
            up.box = u;
        }
    }

    std::uint32_t PointOf(std::uint32_t e) const { return pointOf_[e]; }

    // Whether the point of an end still has ends to be taken and no other point can be at
    // distance 0 from it: then the nearest ends are exactly that point's.
    bool OnlyPointAtZero(std::uint32_t e) const {
        const std::uint32_t point = pointOf_[e];
        return pointAlive_[point] != 0 && lonely_[point];
    }

    // The smallest distance from p to an end still to be taken, and the points at exactly
    // that distance.
    // The search starts in the leaf of a given end (the one the path stands on, whose
    // neighbours are the likely answer) and climbs to the root, searching each sibling subtree
    // that can hold a nearer point; without an end it starts at the root.
    double Nearest(doc::CPunkt p, std::vector<std::uint32_t>& at, std::uint32_t fromEnd = kNone) {
        at.clear();
        Search s{p, std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::infinity(), at};
        if (nodes_.empty()) return s.best;
        std::uint32_t node = fromEnd == kNone ? 0 : leafOf_[pointOf_[fromEnd]];
        Down(node, s);
        // Once the circle of the best distance lies inside a node's cells, nothing outside
        // them can be as near.
        for (std::uint32_t up = nodes_[node].parent; up != kNone && !Inside(node, s);
             node = up, up = nodes_[up].parent) {
            const std::uint32_t sibling = nodes_[up].low == node ? nodes_[up].high : nodes_[up].low;
            Down(sibling, s);
        }
        return s.best;
    }

    // The first end still to be taken on a point, in end order.
    std::uint32_t FirstEnd(std::uint32_t point) {
        Point& pt = points_[point];
        while (pt.first < pt.end && !alive_[inOrder_[pt.first]]) ++pt.first;
        return inOrder_[pt.first];
    }

    // The last end still to be taken on a point entered heading exactly theta, or kNone.
    std::uint32_t LastEndEntered(std::uint32_t point, double theta) {
        const auto first = runs_.begin() + points_[point].runBegin,
                   last = runs_.begin() + points_[point + 1].runBegin;
        if (first == last) {
            const std::uint32_t e = inOrder_[points_[point].end - 1];
            return alive_[e] && (*entry_)[e] == theta ? e : kNone;
        }
        const auto r = std::lower_bound(first, last, theta,
                                        [](const Run& run, double t) { return run.entry < t; });
        if (r == last || r->entry != theta) return kNone;
        while (r->last > r->begin && !alive_[byEntry_[r->last - 1]]) --r->last;
        return r->last > r->begin ? byEntry_[r->last - 1] : kNone;
    }

    // The first end still to be taken in end order, whatever its place.
    std::uint32_t AnyEnd() {
        while (!alive_[any_]) ++any_;
        return any_;
    }

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  private:
    static constexpr std::uint32_t kLeafSize = 16;
    static constexpr double kTiny = 1e-130;

    // -0 as 0: the two give every distance alike, so they are one point.
    static double Canonical(double v) { return v + 0.0; }
    static bool SameBits(double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }

    // A sorted end: its place on the curve above its number.
    std::uint32_t EndOf(std::uint64_t word) const {
        return static_cast<std::uint32_t>(word & ((std::uint64_t{1} << endBits_) - 1));
    }
    std::uint64_t KeyOf(std::uint64_t word) const { return word >> endBits_; }

    // keyed_ becomes the ends by their place on the Z curve, then by point (in IEEE's total
    // order), then in end order. The grid spans the finite coordinates up to 1e12 mm with
    // square cells, up to 2^24 a side as the end numbers leave room; others lie on its edges.
    void SortAlongCurve(const std::vector<doc::CPunkt>& ends) {
        const std::size_t m = ends.size();
        constexpr double kFar = 1e12;
        double minX = kFar, minY = kFar, maxX = -kFar, maxY = -kFar;
        for (const doc::CPunkt& p : ends) {
            if (std::fabs(p.x) <= kFar) {
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
            }
            if (std::fabs(p.y) <= kFar) {
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        }
        endBits_ = std::max(1, static_cast<int>(std::bit_width(m)));
        const int axisBits = std::min(24, (64 - endBits_) / 2);
        lastCell_ = (std::uint64_t{1} << axisBits) - 1;
        const auto last = static_cast<double>(lastCell_);
        const double span = std::max(maxX - minX, maxY - minY);
        const double scale = span > 0 ? last / span : 0.0;
        gridX_ = minX;
        gridY_ = minY;
        gridScale_ = scale;
        // Far above the rounding of a cell's bounds and of the coordinates' cells.
        gridSlack_ = (std::max(std::fabs(minX), std::fabs(minY)) + span) * 1e-12;
        const auto cell = [scale, last](double v, double low) -> std::uint64_t {
            const double c = (v - low) * scale;
            if (!(c > 0)) return 0;  // NaN too
            if (c >= last) return static_cast<std::uint64_t>(last);
            return static_cast<std::uint64_t>(c);
        };
        Sized(keyed_, m);
        std::vector<std::uint64_t>& spare = pointKey_;
        Sized(spare, m);
        const int passes = (2 * axisBits + 7) / 8;
        std::array<std::array<std::uint32_t, 256>, 6> counts{};
        for (std::size_t e = 0; e < m; ++e) {
            const std::uint64_t key = Spread24(cell(Canonical(ends[e].x), minX)) |
                                      Spread24(cell(Canonical(ends[e].y), minY)) << 1;
            keyed_[e] = key << endBits_ | e;
            for (int d = 0; d < passes; ++d) ++counts[d][(key >> (8 * d)) & 0xFF];
        }
        // A stable radix sort of the places, byte by byte from the lowest, which keeps the end
        // order among equal places; a byte that all places share is passed over.
        for (int d = 0; d < passes; ++d) {
            std::array<std::uint32_t, 256>& c = counts[d];
            if (std::find(c.begin(), c.end(), static_cast<std::uint32_t>(m)) != c.end()) continue;
            std::uint32_t sum = 0;
            for (std::uint32_t& v : c) {
                const std::uint32_t k = v;
                v = sum;
                sum += k;
            }
            const int shift = endBits_ + 8 * d;
            for (const std::uint64_t w : keyed_) spare[c[(w >> shift) & 0xFF]++] = w;
            keyed_.swap(spare);
        }
        spare.clear();
        // Within one cell, the points in order, each point's ends in end order (a cell seldom
        // holds more than one point).
        const auto pointLess = [&](std::uint64_t a, std::uint64_t b) {
            const doc::CPunkt pa = ends[EndOf(a)], pb = ends[EndOf(b)];
            const std::uint64_t ax = TotalKey(Canonical(pa.x)), bx = TotalKey(Canonical(pb.x));
            if (ax != bx) return ax < bx;
            const std::uint64_t ay = TotalKey(Canonical(pa.y)), by = TotalKey(Canonical(pb.y));
            if (ay != by) return ay < by;
            return a < b;
        };
        for (std::size_t i = 0; i < m;) {
            const doc::CPunkt first = ends[EndOf(keyed_[i])];
            std::size_t j = i + 1;
            bool onePoint = true;
            for (; j < m && KeyOf(keyed_[j]) == KeyOf(keyed_[i]); ++j) {
                const doc::CPunkt p = ends[EndOf(keyed_[j])];
                onePoint = onePoint && SameBits(Canonical(p.x), Canonical(first.x)) &&
                           SameBits(Canonical(p.y), Canonical(first.y));
            }
            if (!onePoint)
                std::sort(keyed_.begin() + static_cast<std::ptrdiff_t>(i),
                          keyed_.begin() + static_cast<std::ptrdiff_t>(j), pointLess);
            i = j;
        }
    }

    // A point's ends run up to the next one's begin, its runs up to the next one's runBegin.
    struct Point {
        std::uint32_t first = 0, end = 0;  // in inOrder_; first moves up past taken ends
        std::uint32_t runBegin = 0;        // in runs_
    };
    struct Run {
        double entry = 0;
        std::uint32_t begin = 0, last = 0;  // in byEntry_; last moves down past taken ends
    };
    struct Search {
        doc::CPunkt p;
        double best;
        // Squares are compared against a bound a little above best squared, so that rounding
        // never prunes a point whose distance equals best.
        double bound;
        std::vector<std::uint32_t>& at;
    };

    // The subtree's points nearer than or as near as the best so far.
    void Down(std::uint32_t root, Search& s) {
        stack_.clear();
        stack_.push_back(root);
        while (!stack_.empty()) {
            const Node& node = nodes_[stack_.back()];
            stack_.pop_back();
            // An empty box (nothing left below, or only ends that are not numbers) is skipped.
            if (node.box.minX > node.box.maxX || BoxSquare(s.p, node.box) > s.bound) continue;
            if (node.low == kNone) {
                for (std::uint32_t i = node.begin; i < node.end; ++i) {
                    if (pointAlive_[i] == 0) continue;
                    const double dx = px_[i] - s.p.x, dy = py_[i] - s.p.y;
                    const double sq = dx * dx + dy * dy;
                    if (sq > s.bound) continue;
                    const double d = std::sqrt(sq);  // as Dist computes it
                    if (d < s.best) {
                        s.best = d;
                        // Below 1e-150 the square loses its precision: a flat bound.
                        s.bound = d < 1e-150 ? 1e-300 : d * d * (1 + 1e-15);
                        s.at.clear();
                    }
                    if (d == s.best) s.at.push_back(i);
                }
                continue;
            }
            // The nearer half is searched first.
            const bool lowFirst =
                BoxSquare(s.p, nodes_[node.low].box) <= BoxSquare(s.p, nodes_[node.high].box);
            stack_.push_back(lowFirst ? node.high : node.low);
            stack_.push_back(lowFirst ? node.low : node.high);
        }
    }

    struct Box {
        double minX, minY, maxX, maxY;
        // A coordinate that is not a number widens nothing.
        void Widen(double x, double y) {
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
        void Widen(const Box& b) {
            minX = std::min(minX, b.minX);
            minY = std::min(minY, b.minY);
            maxX = std::max(maxX, b.maxX);
            maxY = std::max(maxY, b.maxY);
        }
        bool operator==(const Box&) const = default;
    };
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    static constexpr Box kEmptyBox{kInf, kInf, -kInf, -kInf};

    struct Node {
        Box box = kEmptyBox;       // of the points still to be taken below
        std::uint32_t begin, end;  // points
        std::uint32_t low = kNone, high = kNone, parent = kNone;
    };

    // Whether the circle about the query that holds every point as near as the best so far
    // lies inside the node's cells, clear of their bounds by far more than rounding.
    bool Inside(std::uint32_t node, const Search& s) const {
        const Box& c = cells_[node];
        const double r = std::sqrt(s.bound) + gridSlack_;
        return s.p.x - c.minX > r && c.maxX - s.p.x > r && s.p.y - c.minY > r && c.maxY - s.p.y > r;
    }

    // The square of the distance from p to the box, a lower bound of every point's inside,
    // computed as the points' are, so that rounding never makes it exceed theirs. An empty
    // box is infinitely far.
    static double BoxSquare(doc::CPunkt p, const Box& b) {
        const double dx = p.x < b.minX ? b.minX - p.x : p.x > b.maxX ? p.x - b.maxX : 0.0;
        const double dy = p.y < b.minY ? b.minY - p.y : p.y > b.maxY ? p.y - b.maxY : 0.0;
        return dx * dx + dy * dy;
    }

    // The cells of the curve's block of keys from a to b, where no point outside the block
    // lies: from the first cell's bound to the last one's, without bound at the grid's edges,
    // where the points beyond the grid lie.
    Box Cells(std::uint64_t a, std::uint64_t b) const {
        const int free = 64 - std::countl_zero(a ^ b);
        const int freeX = (free + 1) / 2, freeY = free / 2;
        const auto axis = [](std::uint64_t k) {
            std::uint64_t x = k & 0x5555555555555555ull;
            x = (x | x >> 1) & 0x3333333333333333ull;
            x = (x | x >> 2) & 0x0F0F0F0F0F0F0F0Full;
            x = (x | x >> 4) & 0x00FF00FF00FF00FFull;
            x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
            x = (x | x >> 16) & 0x00000000FFFFFFFFull;
            return x;
        };
        const std::uint64_t x0 = axis(a) >> freeX << freeX, y0 = axis(a >> 1) >> freeY << freeY;
        const std::uint64_t x1 = x0 + (std::uint64_t{1} << freeX),
                            y1 = y0 + (std::uint64_t{1} << freeY);
        const auto at = [this](std::uint64_t q, double low, double edge) {
            return q == 0 || q > lastCell_ ? edge : low + static_cast<double>(q) / gridScale_;
        };
        return {at(x0, gridX_, -kInf), at(y0, gridY_, -kInf), at(x1, gridX_, kInf),
                at(y1, gridY_, kInf)};
    }

    // The node of the points [begin, end): a leaf, or split where the curve's blocks part
    // (the highest bit in which the range's keys differ), in the middle where they all share
    // one cell. A node holds every point of its block unless an ancestor was split in the
    // middle; then it has no cells of its own (bounds that are not numbers).
    std::uint32_t Make(std::uint32_t begin, std::uint32_t end, std::uint32_t parent,
                       bool wholeBlock) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({});
        constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
        cells_.push_back(wholeBlock && gridScale_ > 0 ? Cells(pointKey_[begin], pointKey_[end - 1])
                                                      : Box{kNan, kNan, kNan, kNan});
        Node n;
        n.begin = begin;
        n.end = end;
        n.parent = parent;
        if (end - begin <= kLeafSize) {
            for (std::uint32_t i = begin; i < end; ++i) {
                n.box.Widen(px_[i], py_[i]);
                leafOf_[i] = index;
            }
        } else {
            const std::uint64_t a = pointKey_[begin], b = pointKey_[end - 1];
            std::uint32_t mid = begin + (end - begin) / 2;
            const bool split = a != b;
            if (split) {
                const int bit = 63 - std::countl_zero(a ^ b);
                const auto first = pointKey_.begin() + begin, last = pointKey_.begin() + end;
                mid = static_cast<std::uint32_t>(
                    std::partition_point(first, last,
                                         [bit](std::uint64_t k) { return !((k >> bit) & 1); }) -
                    pointKey_.begin());
            }
            n.low = Make(begin, mid, index, wholeBlock && split);
            n.high = Make(mid, end, index, wholeBlock && split);
            n.box = nodes_[n.low].box;
            n.box.Widen(nodes_[n.high].box);
        }
        nodes_[index] = n;
        return index;
    }

    std::vector<unsigned char> alive_;
    std::vector<std::uint64_t> keyed_;
    std::vector<Point> points_;
    std::vector<std::uint32_t> pointOf_;  // end -> point
    std::vector<std::uint32_t> inOrder_;  // the ends of each point in end order
    std::vector<std::uint32_t> byEntry_;  // the ends of each point by entry direction
    std::vector<Run> runs_;
    const std::vector<double>* entry_ = nullptr;  // by end, the one Build had
    // By point, in the curve's order, which is the tree's.
    std::vector<double> px_, py_;
    std::vector<std::uint64_t> pointKey_;    // by point; the sort's spare room before
    std::vector<std::uint32_t> pointAlive_;  // ends still to be taken on the point
    std::vector<unsigned char> lonely_;      // no other point can be at distance 0
    std::vector<std::uint32_t> leafOf_;      // point -> leaf node
    std::vector<Node> nodes_;
    std::vector<Box> cells_;  // by node
    double gridX_ = 0, gridY_ = 0, gridScale_ = 0, gridSlack_ = 0;
    std::uint64_t lastCell_ = 0;
    int endBits_ = 1;
    std::vector<std::uint32_t> stack_;
    std::size_t left_ = 0;
    std::uint32_t any_ = 0;
};

}  // namespace

struct PathOrderScratch::Impl {
    std::vector<doc::CPathSegment> collected, ordered;
    std::vector<doc::CPunkt> ends;
    std::vector<double> entry;
    std::vector<std::uint32_t> nearest;
    std::vector<std::uint32_t> source;  // the layer's lines, then arcs, of the kind
    EndIndex index;
};

PathOrderScratch::PathOrderScratch() : impl_(std::make_unique<Impl>()) {}
PathOrderScratch::~PathOrderScratch() = default;

namespace {

// The rule's bound: a segment farther than this is only taken when nothing is nearer.
constexpr double kNearBound = 999999.0;

// The lines and then the arcs of one kind of a layer, read where the layer holds them: a
// number a segment, each segment made as it is asked for.
class KindOfLayer {
  public:
    KindOfLayer(const doc::LayerGroup& g, int kind, std::vector<std::uint32_t>& index)
        : g_(g), index_(index) {
        std::size_t count = 0;
        for (const auto& l : g.m_aLines) count += l->kind == kind;
        for (const auto& a : g.m_aArcs) count += a->kind == kind;
        Room(index, count);
        for (int i = 0; i < g.m_aLines.GetSize(); ++i)
            if (g.m_aLines[i]->kind == kind) index.push_back(static_cast<std::uint32_t>(i));
        lines_ = index.size();
        for (int i = 0; i < g.m_aArcs.GetSize(); ++i)
            if (g.m_aArcs[i]->kind == kind) index.push_back(static_cast<std::uint32_t>(i));
    }
    std::size_t size() const { return index_.size(); }
    std::size_t Lines() const { return lines_; }
    doc::CPathSegment operator[](std::size_t i) const {
        const auto k = static_cast<int>(index_[i]);
        if (i < lines_) {
            const doc::CLinia& l = *g_.m_aLines[k];
            return {0, l.x1, l.y1, l.x2, l.y2, 0.0, k};
        }
        const doc::CLuk& a = *g_.m_aArcs[k];
        return {kSegArc, a.cx, a.cy, a.radius, a.startAngle, a.endAngle, k};
    }

  private:
    const doc::LayerGroup& g_;
    const std::vector<std::uint32_t>& index_;
    std::size_t lines_ = 0;
};

// Hands each segment to take in travel order.
template <class Segments, class Take>
void Order(const Segments& segments, double startX, double startY, PathOrderScratch::Impl& w,
           const Take& take) {
    const std::size_t n = segments.size();
    if (n == 0) return;
    std::vector<doc::CPunkt>& ends = w.ends;
    std::vector<double>& entry = w.entry;
    Sized(ends, 2 * n);
    Sized(entry, 2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const doc::CPathSegment s = segments[i];
        ends[2 * i] = SegmentFirstPoint(s);
        ends[2 * i + 1] = SegmentSecondPoint(s);
        if (s.flags & kSegArc) {
            entry[2 * i] = EntryDirectionFirst(s);
            entry[2 * i + 1] = EntryDirectionSecond(s);
        } else {
            // A line is entered, and left, heading one way or the other.
            const double a = doc::VectorAngle(s.v3 - s.v1, s.v4 - s.v2);
            entry[2 * i] = doc::NormalizeAngle(a);
            entry[2 * i + 1] = doc::NormalizeAngle(a + 180);
        }
    }
    EndIndex& index = w.index;
    index.Build(ends, entry);
    std::vector<std::uint32_t>& nearest = w.nearest;
    doc::CPunkt p{startX, startY};
    std::uint32_t at = EndIndex::kNone;  // the end the path stands on
    double theta = 0.0;
    bool first = true;
    constexpr std::uint32_t kNone = EndIndex::kNone;
    while (!index.Empty()) {
        double m = 0.0;
        if (at != kNone && index.OnlyPointAtZero(at)) {
            nearest.assign(1, index.PointOf(at));
        } else {
            m = index.Nearest(p, nearest, at);
        }
        // The first segment in list order with an end at m, entered from its nearer end (the
        // first end on a tie); a later one with an end at m entered heading exactly theta takes
        // over, the last such one winning, its second end before its first.
        std::uint32_t firstEnd = kNone;
        for (std::uint32_t q : nearest) firstEnd = std::min(firstEnd, index.FirstEnd(q));
        // Ends that are not numbers are at no distance: they are taken in list order.
        if (firstEnd == kNone) firstEnd = index.AnyEnd();
        const std::size_t firstSeg = firstEnd / 2;
        // At the bound, or where nothing is at a finite distance, no segment is nearer than the
        // best so far, so even the first one's own ends take over when entered heading theta.
        const std::size_t fromSeg = m == kNearBound || std::isinf(m) ? firstSeg : firstSeg + 1;
        std::uint32_t override = kNone;
        for (std::uint32_t q : nearest) {
            const std::uint32_t e = index.LastEndEntered(q, theta);
            if (e != kNone && e / 2 >= fromSeg && (override == kNone || e > override)) override = e;
        }
        std::size_t taken = firstSeg;
        bool forward = true;
        if (override != kNone) {
            taken = override / 2;
            forward = override % 2 == 0;
        } else {
            forward = Dist(p, ends[2 * taken]) <= Dist(p, ends[2 * taken + 1]);
        }
        doc::CPathSegment s = segments[taken];
        s.flags |= kSegUsed;
        s.flags &= ~(kSegForward | kSegContinues);
        if (forward) s.flags |= kSegForward;
        if (!first && m == 0.0) s.flags |= kSegContinues;
        first = false;
        take(s);
        index.Remove(static_cast<std::uint32_t>(2 * taken));
        index.Remove(static_cast<std::uint32_t>(2 * taken + 1));
        at = static_cast<std::uint32_t>(forward ? 2 * taken + 1 : 2 * taken);
        p = ends[at];
        // A line leaves heading as it is entered from the end it is left by.
        theta = s.flags & kSegArc ? ExitDirection(s, forward)
                                  : entry[forward ? 2 * taken : 2 * taken + 1];
    }
}

}  // namespace

std::vector<doc::CPathSegment> OrderSegments(const std::vector<doc::CPathSegment>& segments,
                                             double startX, double startY) {
    PathOrderScratch scratch;
    std::vector<doc::CPathSegment> out;
    Room(out, segments.size());
    Order(segments, startX, startY, *scratch.impl_,
          [&out](const doc::CPathSegment& s) { out.push_back(s); });
    return out;
}

void OrderCuttingPaths(const doc::LayerGroup& g, int kind, double startX, double startY,
                       PathOrderScratch& scratch,
                       const std::function<void(std::size_t, std::size_t)>& counted,
                       const std::function<void(const doc::CPathSegment&)>& take) {
    PathOrderScratch::Impl& w = *scratch.impl_;
    const KindOfLayer segments(g, kind, w.source);
    counted(segments.Lines(), segments.size() - segments.Lines());
    Order(segments, startX, startY, w, take);
}

void OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer, int kind, double startX,
                       double startY, PathOrderScratch& scratch,
                       const std::function<void(std::size_t, std::size_t)>& counted,
                       const std::function<void(const doc::CPathSegment&)>& take) {
    OrderCuttingPaths(LayerLists(d, layer), kind, startX, startY, scratch, counted, take);
}

std::vector<doc::CPathSegment> OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer, int kind,
                                                 double startX, double startY) {
    return OrderSegments(CollectSegments(d, layer, kind), startX, startY);
}

const std::vector<doc::CPathSegment>& OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer,
                                                        int kind, double startX, double startY,
                                                        PathOrderScratch& scratch) {
    PathOrderScratch::Impl& w = *scratch.impl_;
    CollectSegments(d, layer, kind, w.collected);
    std::vector<doc::CPathSegment>& out = w.ordered;
    Room(out, w.collected.size());
    Order(w.collected, startX, startY, w, [&out](const doc::CPathSegment& s) { out.push_back(s); });
    return out;
}

}  // namespace exporting
