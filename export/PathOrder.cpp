#include "export/PathOrder.h"

#include <algorithm>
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

// The ends still to be taken, grouped by their exact point, under a k-d tree of those points.
// A tree node's box of the points still to be taken prunes the search, so its cost follows the
// number of ends near the query and not how far apart the drawing's parts lie. Ends on one point
// share one distance: they are kept in end order (for the first segment of a tie) and by entry
// direction (for a later segment entered heading exactly the way the path goes), each with a
// cursor that skips the ends already taken.
class EndIndex {
  public:
    // Takes the ends anew; the lists keep their memory from the last time.
    void Build(const std::vector<doc::CPunkt>& ends, const std::vector<double>& entry) {
        const std::size_t m = ends.size();
        Sized(alive_, m);
        std::fill(alive_.begin(), alive_.end(), 1);
        any_ = 0;
        // The ends by point and, on one point, in end order; sorted as records that hold their
        // keys, for the cache's sake.
        std::vector<EndAt>& sorted = sorted_;
        Sized(sorted, m);
        for (std::size_t e = 0; e < m; ++e)
            sorted[e] = {ends[e].x, ends[e].y, static_cast<std::uint32_t>(e)};
        std::sort(sorted.begin(), sorted.end(), [](const EndAt& a, const EndAt& b) {
            const std::uint64_t ax = TotalKey(a.x), bx = TotalKey(b.x);
            if (ax != bx) return ax < bx;
            const std::uint64_t ay = TotalKey(a.y), by = TotalKey(b.y);
            if (ay != by) return ay < by;
            return a.e < b.e;
        });
        Sized(pointOf_, m);
        Sized(inOrder_, m);
        Sized(byEntry_, m);
        std::vector<Slot>& slots = slots_;
        Room(slots, m);
        Room(points_, m);
        Room(runs_, m);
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
        Room(nodes_, slots.size() / 2 + 2);
        Sized(leafOf_, points_.size());
        if (!slots.empty()) Split(slots, 0, static_cast<std::uint32_t>(slots.size()), kNone);
        Sized(slotX_, slots.size());
        Sized(slotY_, slots.size());
        Sized(slotAlive_, slots.size());
        Sized(slotOf_, slots.size());
        Sized(slotPoint_, slots.size());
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
    static constexpr std::uint32_t kLeafSize = 16;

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
            // An empty box (nothing left below, or only ends that are not numbers) is skipped.
            if (node.box.minX > node.box.maxX || BoxSquare(s.p, node.box) > s.bound) continue;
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

    std::uint32_t Split(std::vector<Slot>& slots, std::uint32_t begin, std::uint32_t end,
                        std::uint32_t parent) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({});
        Node n;
        n.begin = begin;
        n.end = end;
        n.parent = parent;
        for (std::uint32_t i = begin; i < end; ++i) {
            n.box.Widen(slots[i].x, slots[i].y);
        }
        if (end - begin > kLeafSize) {
            const bool alongX = n.box.maxX - n.box.minX >= n.box.maxY - n.box.minY;
            const std::uint32_t mid = begin + (end - begin) / 2;
            std::nth_element(slots.begin() + begin, slots.begin() + mid, slots.begin() + end,
                             [alongX](const Slot& a, const Slot& b) {
                                 return alongX ? TotalKey(a.x) < TotalKey(b.x)
                                               : TotalKey(a.y) < TotalKey(b.y);
                             });
            n.low = Split(slots, begin, mid, index);
            n.high = Split(slots, mid, end, index);
        } else {
            for (std::uint32_t i = begin; i < end; ++i) slots[i].leaf = index;
        }
        nodes_[index] = n;
        return index;
    }

    struct EndAt {
        double x, y;
        std::uint32_t e;
    };

    std::vector<unsigned char> alive_;
    std::vector<EndAt> sorted_;
    std::vector<Slot> slots_;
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

struct PathOrderScratch::Impl {
    std::vector<doc::CPathSegment> collected, ordered;
    std::vector<doc::CPunkt> ends;
    std::vector<double> entry;
    std::vector<std::uint32_t> nearest;
    EndIndex index;
};

PathOrderScratch::PathOrderScratch() : impl_(std::make_unique<Impl>()) {}
PathOrderScratch::~PathOrderScratch() = default;

namespace {

void Order(const std::vector<doc::CPathSegment>& segments, double startX, double startY,
           PathOrderScratch::Impl& w, std::vector<doc::CPathSegment>& out) {
    const std::size_t n = segments.size();
    Room(out, n);
    if (n == 0) return;
    std::vector<doc::CPunkt>& ends = w.ends;
    std::vector<double>& entry = w.entry;
    Sized(ends, 2 * n);
    Sized(entry, 2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        ends[2 * i] = SegmentFirstPoint(segments[i]);
        ends[2 * i + 1] = SegmentSecondPoint(segments[i]);
        entry[2 * i] = EntryDirectionFirst(segments[i]);
        entry[2 * i + 1] = EntryDirectionSecond(segments[i]);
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
}

}  // namespace

std::vector<doc::CPathSegment> OrderSegments(const std::vector<doc::CPathSegment>& segments,
                                             double startX, double startY) {
    PathOrderScratch scratch;
    std::vector<doc::CPathSegment> out;
    Order(segments, startX, startY, *scratch.impl_, out);
    return out;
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
    Order(w.collected, startX, startY, w, w.ordered);
    return w.ordered;
}

}  // namespace exporting
