#include "export/PathOrder.h"

#include <algorithm>
#include <cmath>
#include <compare>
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
    // Counted first: a layer holds its segments by the million, and a growing list would copy
    // them over and over.
    std::size_t count = 0;
    for (const auto& l : g.m_aLines) count += l->kind == kind;
    for (const auto& a : g.m_aArcs) count += a->kind == kind;
    std::vector<doc::CPathSegment> out;
    out.reserve(count);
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

// The ends still to be taken, grouped by their exact point, under a k-d tree of those points.
// A tree node's box and alive count prune the search, so its cost follows the number of ends
// near the query and not how far apart the drawing's parts lie. Ends on one point share one
// distance: they are kept in end order (for the first segment of a tie) and by entry
// direction (for a later segment entered heading exactly the way the path goes), each with a
// cursor that skips the ends already taken.
class EndIndex {
  public:
    EndIndex(const std::vector<doc::CPunkt>& ends, const std::vector<double>& entry)
        : alive_(ends.size(), 1) {
        const std::size_t m = ends.size();
        // The ends by point and, on one point, in end order; sorted as records that hold their
        // keys, for the cache's sake.
        struct EndAt {
            double x, y;
            std::uint32_t e;
        };
        std::vector<EndAt> sorted(m);
        for (std::size_t e = 0; e < m; ++e)
            sorted[e] = {ends[e].x, ends[e].y, static_cast<std::uint32_t>(e)};
        std::sort(sorted.begin(), sorted.end(), [](const EndAt& a, const EndAt& b) {
            if (const auto c = std::strong_order(a.x, b.x); c != 0) return c < 0;
            if (const auto c = std::strong_order(a.y, b.y); c != 0) return c < 0;
            return a.e < b.e;
        });
        pointOf_.resize(m);
        inOrder_.resize(m);
        byEntry_.resize(m);
        std::vector<Slot> slots;
        slots.reserve(m);
        points_.reserve(m);
        runs_.reserve(m);
        for (std::size_t i = 0; i < m;) {
            std::size_t j = i + 1;
            // Equal coordinates are one point. The order is IEEE's total one, so -0 and 0 may
            // stay two points of one place, which the search finds both, and a NaN stays alone.
            while (j < m && sorted[j].x == sorted[i].x && sorted[j].y == sorted[i].y) ++j;
            const auto point = static_cast<std::uint32_t>(points_.size());
            Point pt;
            pt.begin = pt.first = static_cast<std::uint32_t>(i);
            pt.end = static_cast<std::uint32_t>(j);
            for (std::size_t k = i; k < j; ++k) {
                pointOf_[sorted[k].e] = point;
                inOrder_[k] = byEntry_[k] = sorted[k].e;
            }
            // The same ends by entry direction, then end; one run per direction.
            const auto dirFirst = byEntry_.begin() + static_cast<std::ptrdiff_t>(i);
            const auto dirLast = byEntry_.begin() + static_cast<std::ptrdiff_t>(j);
            if (j - i > 1)
                std::sort(dirFirst, dirLast, [&](std::uint32_t x, std::uint32_t y) {
                    if (entry[x] != entry[y]) return entry[x] < entry[y];
                    return x < y;
                });
            pt.runBegin = static_cast<std::uint32_t>(runs_.size());
            for (std::size_t k = i; k < j;) {
                std::size_t l = k + 1;
                while (l < j && entry[byEntry_[l]] == entry[byEntry_[k]]) ++l;
                runs_.push_back({entry[byEntry_[k]], static_cast<std::uint32_t>(k),
                                 static_cast<std::uint32_t>(l)});
                k = l;
            }
            pt.runEnd = static_cast<std::uint32_t>(runs_.size());
            points_.push_back(pt);
            slots.push_back({sorted[i].x, sorted[i].y, point, static_cast<std::uint32_t>(j - i)});
            i = j;
        }
        nodes_.reserve(slots.size() / 2 + 2);
        leafOf_.resize(points_.size());
        if (!slots.empty()) Build(slots, 0, static_cast<std::uint32_t>(slots.size()), kNone);
        slotX_.resize(slots.size());
        slotY_.resize(slots.size());
        slotAlive_.resize(slots.size());
        slotOf_.resize(slots.size());
        slotPoint_.resize(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slotX_[i] = slots[i].x;
            slotY_[i] = slots[i].y;
            slotAlive_[i] = slots[i].alive;
            slotOf_[slots[i].point] = static_cast<std::uint32_t>(i);
            slotPoint_[i] = slots[i].point;
            leafOf_[slots[i].point] = slots[i].leaf;
        }
        left_ = m;
    }

    bool Empty() const { return left_ == 0; }

    void Remove(std::uint32_t e) {
        if (!alive_[e]) return;
        alive_[e] = 0;
        --left_;
        const std::uint32_t point = pointOf_[e];
        const std::uint32_t slot = slotOf_[point];
        --slotAlive_[slot];
        const std::uint32_t leaf = leafOf_[point];
        for (std::uint32_t n = leaf; n != kNone; n = nodes_[n].parent) --nodes_[n].alive;
        if (slotAlive_[slot] != 0) return;
        // The boxes shrink to the points still to be taken, so that the search is not drawn
        // into parts of the drawing already cut.
        Node& l = nodes_[leaf];
        Box b = kEmptyBox;
        for (std::uint32_t i = l.begin; i < l.end; ++i)
            if (slotAlive_[i] != 0) b.Widen(slotX_[i], slotY_[i]);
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
        for (std::uint32_t up = nodes_[node].parent; up != kNone;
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
        const Point& pt = points_[point];
        const auto first = runs_.begin() + pt.runBegin, last = runs_.begin() + pt.runEnd;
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
    static constexpr std::uint32_t kLeafSize = 8;

    struct Point {
        std::uint32_t begin = 0, end = 0, first = 0;  // in inOrder_
        std::uint32_t runBegin = 0, runEnd = 0;       // in runs_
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
            if (node.alive == 0 || BoxSquare(s.p, node.box) > s.bound) continue;
            if (node.low == kNone) {
                for (std::uint32_t i = node.begin; i < node.end; ++i) {
                    if (slotAlive_[i] == 0) continue;
                    const double dx = slotX_[i] - s.p.x, dy = slotY_[i] - s.p.y;
                    const double sq = dx * dx + dy * dy;
                    if (sq > s.bound) continue;
                    const double d = std::sqrt(sq);  // as Dist computes it
                    if (d < s.best) {
                        s.best = d;
                        // Below 1e-150 the square loses its precision: a flat bound.
                        s.bound = d < 1e-150 ? 1e-300 : d * d * (1 + 1e-15);
                        s.at.clear();
                    }
                    if (d == s.best) s.at.push_back(slotPoint_[i]);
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
        std::uint32_t begin, end;  // slots
        std::uint32_t low = kNone, high = kNone, parent = kNone;
        std::uint32_t alive = 0;  // ends still to be taken below
    };

    // The square of the distance from p to the box, a lower bound of every point's inside,
    // computed as the points' are, so that rounding never makes it exceed theirs. An empty
    // box is infinitely far.
    static double BoxSquare(doc::CPunkt p, const Box& b) {
        const double dx = p.x < b.minX ? b.minX - p.x : p.x > b.maxX ? p.x - b.maxX : 0.0;
        const double dy = p.y < b.minY ? b.minY - p.y : p.y > b.maxY ? p.y - b.maxY : 0.0;
        return dx * dx + dy * dy;
    }

    // A point in the tree's order: leaves hold runs of slots.
    struct Slot {
        double x, y;
        std::uint32_t point, alive;
        std::uint32_t leaf = 0;
    };

    std::uint32_t Build(std::vector<Slot>& slots, std::uint32_t begin, std::uint32_t end,
                        std::uint32_t parent) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({});
        Node n;
        n.begin = begin;
        n.end = end;
        n.parent = parent;
        for (std::uint32_t i = begin; i < end; ++i) {
            n.box.Widen(slots[i].x, slots[i].y);
            n.alive += slots[i].alive;
        }
        if (end - begin > kLeafSize) {
            const bool alongX = n.box.maxX - n.box.minX >= n.box.maxY - n.box.minY;
            const std::uint32_t mid = begin + (end - begin) / 2;
            std::nth_element(slots.begin() + begin, slots.begin() + mid, slots.begin() + end,
                             [alongX](const Slot& a, const Slot& b) {
                                 return std::strong_order(alongX ? a.x : a.y, alongX ? b.x : b.y) <
                                        0;
                             });
            n.low = Build(slots, begin, mid, index);
            n.high = Build(slots, mid, end, index);
        } else {
            for (std::uint32_t i = begin; i < end; ++i) slots[i].leaf = index;
        }
        nodes_[index] = n;
        return index;
    }

    std::vector<unsigned char> alive_;
    std::vector<Point> points_;
    std::vector<std::uint32_t> pointOf_;  // end -> point
    std::vector<std::uint32_t> inOrder_;  // the ends of each point in end order
    std::vector<std::uint32_t> byEntry_;  // the ends of each point by entry direction
    std::vector<Run> runs_;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> slotOf_;     // point -> slot
    std::vector<std::uint32_t> slotPoint_;  // slot -> point
    std::vector<double> slotX_, slotY_;
    std::vector<std::uint32_t> slotAlive_;  // ends still to be taken on the slot's point
    std::vector<std::uint32_t> leafOf_;     // point -> leaf node
    std::vector<std::uint32_t> stack_;
    std::size_t left_ = 0;
    std::uint32_t any_ = 0;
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
    EndIndex index(ends, entry);
    std::vector<std::uint32_t> nearest;
    doc::CPunkt p{startX, startY};
    std::uint32_t at = EndIndex::kNone;  // the end the path stands on
    double theta = 0.0;
    bool first = true;
    constexpr std::uint32_t kNone = EndIndex::kNone;
    while (!index.Empty()) {
        const double m = index.Nearest(p, nearest, at);
        // The first segment in list order with an end at m, entered from its nearer end (the
        // first end on a tie); a later one with an end at m entered heading exactly theta takes
        // over, the last such one winning, its second end before its first.
        std::uint32_t firstEnd = kNone;
        for (std::uint32_t q : nearest) firstEnd = std::min(firstEnd, index.FirstEnd(q));
        // Ends that are not numbers are at no distance: they are taken in list order.
        if (firstEnd == kNone) firstEnd = index.AnyEnd();
        const std::size_t firstSeg = firstEnd / 2;
        std::uint32_t override = kNone;
        for (std::uint32_t q : nearest) {
            const std::uint32_t e = index.LastEndEntered(q, theta);
            if (e != kNone && e / 2 > firstSeg && (override == kNone || e > override)) override = e;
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
        out.push_back(s);
        index.Remove(static_cast<std::uint32_t>(2 * taken));
        index.Remove(static_cast<std::uint32_t>(2 * taken + 1));
        at = static_cast<std::uint32_t>(forward ? 2 * taken + 1 : 2 * taken);
        p = ends[at];
        theta = ExitDirection(s, forward);
    }
    return out;
}

std::vector<doc::CPathSegment> OrderCuttingPaths(const doc::CVeltranoDoc& d, int layer, int kind,
                                                 double startX, double startY) {
    return OrderSegments(CollectSegments(d, layer, kind), startX, startY);
}

}  // namespace exporting
