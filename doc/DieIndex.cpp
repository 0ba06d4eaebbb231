#include "doc/DieIndex.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <numeric>
#include <tuple>
#include <utility>

namespace doc::diecheck {

namespace {

constexpr std::size_t kFanout = 16;

std::atomic<bool> g_exhaustive{false};

// A box's centre, for the order of the slices; a box of no place (empty, or not finite) last.
double Centre(double min, double max) {
    const double c = min / 2 + max / 2;
    return std::isfinite(c) ? c : 1e300;
}
double CentreX(const DieBounds& b) {
    return Centre(b.minX, b.maxX);
}
double CentreY(const DieBounds& b) {
    return Centre(b.minY, b.maxY);
}

// Without a branch (the index reads many boxes in a row, some meeting and some not).
bool Overlap(const DieBounds& a, const DieBounds& b) {
    return (a.minX <= b.maxX) & (b.minX <= a.maxX) & (a.minY <= b.maxY) & (b.minY <= a.maxY);
}

// Whether the ray from p along (rx, ry) meets the box (the slabs' test), x first, then y.
bool RayMeets(const DieBounds& b, Pt p, double rx, double ry) {
    double lo = 0, hi = 1e300;
    auto slab = [&](double from, double dir, double min, double max) {
        if (dir == 0) return !(from < min || from > max);
        double t0 = (min - from) / dir, t1 = (max - from) / dir;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        return !(lo > hi);
    };
    return slab(p.x, rx, b.minX, b.maxX) && slab(p.y, ry, b.minY, b.maxY);
}

// Where a query writes the ids it finds: room for every box of the index (each box is read at
// most once a query), so that a row is read without a check of the room or a call.
struct Found {
    std::size_t* at;
};

// Writes the ids of a row of boxes that meet: each id written and kept where its box meets,
// without a branch (which of a row's boxes meet is no pattern a processor foresees).
template <class Id, class Meets>
void AppendMeeting(std::size_t count, Id id, Meets meets, Found& found) {
    std::size_t* at = found.at;
    for (std::size_t k = 0; k < count; ++k) {
        *at = id(k);
        at += static_cast<std::size_t>(meets(k));
    }
    found.at = at;
}

// The room of the queries on the thread, as large as the largest index asked (eight bytes a
// box: 8 MB kept after a million-line check).
thread_local std::vector<std::size_t> t_room;
std::size_t* RoomFor(std::size_t count) {
    if (t_room.size() < count) t_room.resize(count);
    return t_room.data();
}

// The entries sorted into slices by x, each slice by y: runs of kFanout that lie together.
template <class Box>
void SortIntoSlices(std::vector<std::uint32_t>& ids, Box box) {
    const std::size_t n = ids.size();
    const std::size_t groups = (n + kFanout - 1) / kFanout;
    const auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(groups))));
    const std::size_t perSlice = std::max<std::size_t>(1, slices) * kFanout;
    struct Entry {
        double at;
        std::uint32_t id;
        bool operator<(const Entry& o) const { return at < o.at || (at == o.at && id < o.id); }
    };
    std::vector<Entry> entries(n);
    for (std::size_t k = 0; k < n; ++k) entries[k] = {CentreX(box(ids[k])), ids[k]};
    std::sort(entries.begin(), entries.end());
    for (std::size_t s = 0; s < n; s += perSlice) {
        const auto from = entries.begin() + static_cast<std::ptrdiff_t>(s);
        const auto to = entries.begin() + static_cast<std::ptrdiff_t>(std::min(n, s + perSlice));
        for (auto it = from; it != to; ++it) it->at = CentreY(box(it->id));
        std::sort(from, to);
    }
    for (std::size_t k = 0; k < n; ++k) ids[k] = entries[k].id;
}

// Lists lent to the queries that call back, one for each call under way on the thread.
thread_local std::vector<std::unique_ptr<std::vector<std::size_t>>> t_lists;
thread_local std::size_t t_lent = 0;

}  // namespace

LentList::LentList() {
    if (t_lent == t_lists.size()) t_lists.push_back(std::make_unique<std::vector<std::size_t>>());
    list_ = t_lists[t_lent++].get();
}
LentList::~LentList() {
    --t_lent;
}

void SetExhaustiveSearch(bool on) {
    g_exhaustive = on;
}
bool ExhaustiveSearch() {
    return g_exhaustive;
}

namespace {

// A box the grid can hold: finite, not empty.
bool Placed(const DieBounds& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) &&
           std::isfinite(b.maxY) && b.minX <= b.maxX && b.minY <= b.maxY &&
           std::isfinite(b.maxX - b.minX) && std::isfinite(b.maxY - b.minY);
}
double Side(const DieBounds& b) {
    return std::max(b.maxX - b.minX, b.maxY - b.minY);
}

// A grid that crowds its boxes so (the mean, over the boxes, of the boxes sharing their cell)
// is left to the tree: copies of one piece on top of each other, a cluster far from the rest.
constexpr double kCrowded = 64;

// A query answered before the index is read: none of no boxes, or every box where the
// search is told to be exhaustive (out cleared first either way).
bool AnsweredWithout(std::size_t count, std::vector<std::size_t>& out) {
    out.clear();
    if (count == 0) return true;
    if (!ExhaustiveSearch()) return false;
    out.resize(count);
    std::iota(out.begin(), out.end(), std::size_t{0});
    return true;
}

// The boxes found, in ascending order: a few, mostly.
void SortFound(std::vector<std::size_t>& out) {
    if (out.size() > 24) {
        std::sort(out.begin(), out.end());
        return;
    }
    for (std::size_t k = 1; k < out.size(); ++k) {
        const std::size_t v = out[k];
        std::size_t j = k;
        for (; j > 0 && out[j - 1] > v; --j) out[j] = out[j - 1];
        out[j] = v;
    }
}

}  // namespace

BoxIndex::BoxIndex(const std::vector<DieBounds>& boxes, double pad, Asked asked)
    : count_(boxes.size()), pad_(pad) {
    if (boxes.empty()) return;
    const std::size_t n = boxes.size();
    auto widen = [pad](DieBounds b) {
        b.minX -= pad, b.minY -= pad;
        b.maxX += pad, b.maxY += pad;
        return b;
    };
    if (asked == Asked::Near && n <= kFewBoxes) {
        few_.reserve(n);
        for (const DieBounds& b : boxes) few_.push_back(widen(b));
        return;
    }
    std::vector<std::uint32_t> big;
    if (asked == Asked::Near) {
        // The largest side of the grid's boxes: nine in ten boxes within it; the rest to the tree.
        std::vector<double> sides;
        sides.reserve(n);
        DieBounds centres;
        double farthest = 0;
        for (const DieBounds& b : boxes) {
            const DieBounds w = widen(b);
            if (!Placed(w)) continue;
            sides.push_back(Side(w));
            centres.Add(CentreX(w), CentreY(w));
            farthest = std::max({farthest, std::fabs(w.minX), std::fabs(w.maxX), std::fabs(w.minY),
                                 std::fabs(w.maxY)});
        }
        const double width = centres.maxX - centres.minX, height = centres.maxY - centres.minY;
        if (!sides.empty() && std::isfinite(width) && std::isfinite(height)) {
            const auto ninth = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() * 9 / 10);
            std::nth_element(sides.begin(), ninth, sides.end());
            const double most = *ninth;
            // Cells half as large as the grid's boxes, no more cells than boxes.
            double side = most / 2;
            if (!(side > 0)) side = std::max(width, height) / std::sqrt(static_cast<double>(n));
            if (!(side > 0)) side = 1;
            const double cap = static_cast<double>(n) + 4;
            while ((width / side + 1) * (height / side + 1) > cap) side *= 1.25;
            originX_ = centres.minX, originY_ = centres.minY, side_ = side;
            columns_ = static_cast<std::size_t>(width / side) + 1;
            rows_ = static_cast<std::size_t>(height / side) + 1;
            std::vector<std::uint32_t> cellOf(n, 0);
            start_.assign(columns_ * rows_ + 1, 0);
            double reachX = 0, reachY = 0;
            std::size_t held = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const DieBounds w = widen(boxes[i]);
                if (!Placed(w) || w.maxX - w.minX > most || w.maxY - w.minY > most) {
                    big.push_back(static_cast<std::uint32_t>(i));
                    cellOf[i] = static_cast<std::uint32_t>(-1);
                    continue;
                }
                const double cx = CentreX(w), cy = CentreY(w);
                reachX = std::max({reachX, cx - w.minX, w.maxX - cx});
                reachY = std::max({reachY, cy - w.minY, w.maxY - cy});
                cellOf[i] = static_cast<std::uint32_t>(Row(cy) * columns_ + Column(cx));
                ++start_[cellOf[i] + 1];
                ++held;
            }
            // A margin for the rounding of the places the queries compute.
            const double margin = 1e-9 * (farthest + most + 1);
            reachX_ = reachX + margin, reachY_ = reachY + margin;
            double crowding = 0;
            for (std::size_t c = 1; c < start_.size(); ++c)
                crowding += static_cast<double>(start_[c]) * static_cast<double>(start_[c]);
            if (held == 0 || crowding > kCrowded * static_cast<double>(held)) {
                // Too crowded for cells: all to the tree.
                start_.clear();
                start_.shrink_to_fit();
                columns_ = rows_ = 0;
                big.resize(n);
                std::iota(big.begin(), big.end(), 0u);
            } else {
                for (std::size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
                cells_.resize(held);
                std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
                for (std::size_t i = 0; i < n; ++i) {
                    if (cellOf[i] == static_cast<std::uint32_t>(-1)) continue;
                    const DieBounds w = widen(boxes[i]);
                    cells_[fill[cellOf[i]]++] = {w.minX, w.minY, w.maxX, w.maxY,
                                                 static_cast<std::uint32_t>(i)};
                }
            }
        } else {
            big.resize(n);
            std::iota(big.begin(), big.end(), 0u);
        }
    } else {
        big.resize(n);
        std::iota(big.begin(), big.end(), 0u);
    }
    if (big.empty()) return;
    if (columns_ > 0 && big.size() > kFewBoxes) {
        // Many boxes larger than the cells (long rules among short ones): a grid of their own,
        // read in a few cells, not a tree walked from its root for every query.
        std::vector<DieBounds> larger(big.size());
        for (std::size_t k = 0; k < big.size(); ++k) larger[k] = boxes[big[k]];
        rest_ = std::make_shared<const BoxIndex>(larger, pad, Asked::Near);
        restIds_ = std::move(big);
        return;
    }
    std::vector<DieBounds> wide(big.size());
    for (std::size_t k = 0; k < big.size(); ++k) wide[k] = widen(boxes[big[k]]);
    BuildTree(wide, std::move(big));
}

std::size_t BoxIndex::Column(double x) const {
    const double t = (x - originX_) / side_;
    if (!(t > 0)) return 0;
    if (t >= static_cast<double>(columns_ - 1)) return columns_ - 1;
    return static_cast<std::size_t>(t);
}
std::size_t BoxIndex::Row(double y) const {
    const double t = (y - originY_) / side_;
    if (!(t > 0)) return 0;
    if (t >= static_cast<double>(rows_ - 1)) return rows_ - 1;
    return static_cast<std::size_t>(t);
}

// The tree of the boxes wide[k] (those of ids[k]), sorted into slices, leaves of kFanout.
void BoxIndex::BuildTree(const std::vector<DieBounds>& wide, std::vector<std::uint32_t> ids) {
    std::vector<std::uint32_t> at(wide.size());
    std::iota(at.begin(), at.end(), 0u);
    SortIntoSlices(at, [&](std::uint32_t k) -> const DieBounds& { return wide[k]; });
    order_.resize(at.size());
    leafBoxes_.resize(at.size());
    for (std::size_t k = 0; k < at.size(); ++k) {
        order_[k] = ids[at[k]];
        leafBoxes_[k] = wide[at[k]];
    }
    // The leaves, then each level up from the one below, sorted into slices again.
    for (std::size_t k = 0; k < order_.size(); k += kFanout) {
        Node leaf;
        leaf.begin = static_cast<std::uint32_t>(k);
        leaf.end = static_cast<std::uint32_t>(std::min(order_.size(), k + kFanout));
        for (std::uint32_t j = leaf.begin; j < leaf.end; ++j) {
            const DieBounds& b = leafBoxes_[j];
            leaf.box.Add(b.minX, b.minY);
            leaf.box.Add(b.maxX, b.maxY);
        }
        nodes_.push_back(leaf);
    }
    std::size_t from = 0, to = nodes_.size();
    while (to - from > 1) {
        std::vector<std::uint32_t> level(to - from);
        std::iota(level.begin(), level.end(), static_cast<std::uint32_t>(from));
        SortIntoSlices(level, [&](std::uint32_t i) -> const DieBounds& { return nodes_[i].box; });
        std::vector<Node> sorted;
        sorted.reserve(level.size());
        for (std::uint32_t i : level) sorted.push_back(nodes_[i]);
        std::copy(sorted.begin(), sorted.end(), nodes_.begin() + static_cast<std::ptrdiff_t>(from));
        for (std::size_t k = from; k < to; k += kFanout) {
            Node parent;
            parent.leaf = false;
            parent.begin = static_cast<std::uint32_t>(k);
            parent.end = static_cast<std::uint32_t>(std::min(to, k + kFanout));
            for (std::uint32_t j = parent.begin; j < parent.end; ++j) {
                parent.box.Add(nodes_[j].box.minX, nodes_[j].box.minY);
                parent.box.Add(nodes_[j].box.maxX, nodes_[j].box.maxY);
            }
            nodes_.push_back(parent);
        }
        from = to;
        to = nodes_.size();
    }
}

// Writes the tree's boxes that meet, unsorted, into out's room.
template <class Meets, class Out>
void BoxIndex::CollectTree(Meets meets, Out& out) const {
    if (nodes_.empty()) return;
    // Deep enough for any tree of 32-bit counts: kFanout - 1 left over at each of 8 levels.
    std::array<std::uint32_t, 8 * kFanout + 1> stack;
    std::size_t top = 0;
    stack[top++] = static_cast<std::uint32_t>(nodes_.size() - 1);
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!meets(n.box)) continue;
        if (n.leaf) {
            // As a row of the grid is read.
            AppendMeeting(
                n.end - n.begin, [&](std::size_t k) { return std::size_t{order_[n.begin + k]}; },
                [&](std::size_t k) { return meets(leafBoxes_[n.begin + k]); }, out);
        } else {
            for (std::uint32_t j = n.begin; j < n.end; ++j) stack[top++] = j;
        }
    }
}

void BoxIndex::Near(const DieBounds& b, std::vector<std::size_t>& out) const {
    if (AnsweredWithout(count_, out)) return;
    // The widening the boxes got, the query gets too: their pad on both.
    DieBounds q = b;
    q.minX -= pad_, q.minY -= pad_;
    q.maxX += pad_, q.maxY += pad_;
    std::size_t* const room = RoomFor(count_);
    Found found{room};
    // A few boxes: read in their order, found ascending.
    if (!few_.empty()) {
        AppendMeeting(
            few_.size(), [](std::size_t k) { return k; },
            [&](std::size_t k) { return Overlap(few_[k], q); }, found);
        out.assign(room, found.at);
        return;
    }
    // The larger boxes' own index first: it reads the same room.
    LentList larger;
    if (rest_)
        rest_->Near(b, *larger);
    else
        (*larger).clear();
    // The cells whose boxes may meet q: their centres within reach of it.
    const double loX = q.minX - reachX_, hiX = q.maxX + reachX_;
    const double loY = q.minY - reachY_, hiY = q.maxY + reachY_;
    if (columns_ > 0 && loX <= hiX && loY <= hiY) {
        const std::size_t c0 = Column(loX), c1 = Column(hiX), r1 = Row(hiY);
        for (std::size_t r = Row(loY); r <= r1; ++r) {
            const std::uint32_t from = start_[r * columns_ + c0],
                                to = start_[r * columns_ + c1 + 1];
            const Cell* const row = cells_.data() + from;
            AppendMeeting(
                to - from, [&](std::size_t k) { return std::size_t{row[k].id}; },
                [&](std::size_t k) {
                    const Cell& c = row[k];
                    return (c.minX <= q.maxX) & (q.minX <= c.maxX) & (c.minY <= q.maxY) &
                           (q.minY <= c.maxY);
                },
                found);
        }
    }
    CollectTree([&](const DieBounds& box) { return Overlap(box, q); }, found);
    for (std::size_t k : *larger) *found.at++ = restIds_[k];
    out.assign(room, found.at);
    SortFound(out);
}

void BoxIndex::AlongRay(Pt p, double rx, double ry, std::vector<std::size_t>& out) const {
    if (AnsweredWithout(count_, out)) return;
    for (std::size_t k = 0; k < few_.size(); ++k)
        if (RayMeets(few_[k], p, rx, ry)) out.push_back(k);
    for (const Cell& c : cells_)
        if (RayMeets({c.minX, c.minY, c.maxX, c.maxY}, p, rx, ry)) out.push_back(c.id);
    if (rest_) {
        LentList larger;
        rest_->AlongRay(p, rx, ry, *larger);
        for (std::size_t k : *larger) out.push_back(restIds_[k]);
    }
    std::size_t* const room = RoomFor(count_);
    Found found{room};
    CollectTree([&](const DieBounds& box) { return RayMeets(box, p, rx, ry); }, found);
    out.insert(out.end(), room, found.at);
    SortFound(out);
}

Grid::Grid(const std::vector<Piece>& pieces, double pad)
    : BoxIndex(
          [&] {
              std::vector<DieBounds> boxes;
              boxes.reserve(pieces.size());
              for (const Piece& p : pieces) boxes.push_back(p.box);
              return boxes;
          }(),
          pad) {}

}  // namespace doc::diecheck
