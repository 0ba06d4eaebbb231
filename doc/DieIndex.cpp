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

bool Overlap(const DieBounds& a, const DieBounds& b) {
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Whether the ray from p along (rx, ry) meets the box (the slabs' test).
bool RayMeets(const DieBounds& b, Pt p, double rx, double ry) {
    double lo = 0, hi = 1e300;
    for (const auto& [from, dir, min, max] :
         {std::tuple{p.x, rx, b.minX, b.maxX}, std::tuple{p.y, ry, b.minY, b.maxY}}) {
        if (dir == 0) {
            if (from < min || from > max) return false;
            continue;
        }
        double t0 = (min - from) / dir, t1 = (max - from) / dir;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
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

BoxIndex::BoxIndex(const std::vector<DieBounds>& boxes, double pad)
    : count_(boxes.size()), pad_(pad) {
    std::vector<DieBounds> wide = boxes;
    for (DieBounds& b : wide) {
        b.minX -= pad, b.minY -= pad;
        b.maxX += pad, b.maxY += pad;
    }
    if (wide.empty()) return;
    order_.resize(wide.size());
    std::iota(order_.begin(), order_.end(), 0u);
    SortIntoSlices(order_, [&](std::uint32_t i) -> const DieBounds& { return wide[i]; });
    leafBoxes_.resize(order_.size());
    for (std::size_t k = 0; k < order_.size(); ++k) leafBoxes_[k] = wide[order_[k]];
    // The leaves, then each level up from the one below, sorted into slices again.
    for (std::size_t k = 0; k < order_.size(); k += kFanout) {
        Node leaf;
        leaf.begin = static_cast<std::uint32_t>(k);
        leaf.end = static_cast<std::uint32_t>(std::min(order_.size(), k + kFanout));
        for (std::uint32_t j = leaf.begin; j < leaf.end; ++j) {
            const DieBounds& b = wide[order_[j]];
            leaf.box.Add(b.minX, b.minY);
            leaf.box.Add(b.maxX, b.maxY);
        }
        nodes_.push_back(leaf);
    }
    std::size_t from = 0, to = nodes_.size();
    while (to - from > 1) {
        std::vector<std::uint32_t> ids(to - from);
        std::iota(ids.begin(), ids.end(), static_cast<std::uint32_t>(from));
        SortIntoSlices(ids, [&](std::uint32_t i) -> const DieBounds& { return nodes_[i].box; });
        std::vector<Node> level;
        level.reserve(ids.size());
        for (std::uint32_t i : ids) level.push_back(nodes_[i]);
        std::copy(level.begin(), level.end(), nodes_.begin() + static_cast<std::ptrdiff_t>(from));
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

template <class Meets>
void BoxIndex::Collect(Meets meets, std::vector<std::size_t>& out) const {
    out.clear();
    if (count_ == 0) return;
    if (ExhaustiveSearch()) {
        out.resize(count_);
        std::iota(out.begin(), out.end(), std::size_t{0});
        return;
    }
    // Deep enough for any tree of 32-bit counts: kFanout - 1 left over at each of 8 levels.
    std::array<std::uint32_t, 8 * kFanout + 1> stack;
    std::size_t top = 0;
    stack[top++] = static_cast<std::uint32_t>(nodes_.size() - 1);
    while (top > 0) {
        const Node& n = nodes_[stack[--top]];
        if (!meets(n.box)) continue;
        if (n.leaf) {
            for (std::uint32_t j = n.begin; j < n.end; ++j)
                if (meets(leafBoxes_[j])) out.push_back(order_[j]);
        } else {
            for (std::uint32_t j = n.begin; j < n.end; ++j) stack[top++] = j;
        }
    }
    std::sort(out.begin(), out.end());
}

void BoxIndex::Near(const DieBounds& b, std::vector<std::size_t>& out) const {
    // The widening the boxes got, the query gets too: their pad on both.
    DieBounds wide = b;
    wide.minX -= pad_, wide.minY -= pad_;
    wide.maxX += pad_, wide.maxY += pad_;
    Collect([&](const DieBounds& box) { return Overlap(box, wide); }, out);
}

void BoxIndex::AlongRay(Pt p, double rx, double ry, std::vector<std::size_t>& out) const {
    Collect([&](const DieBounds& box) { return RayMeets(box, p, rx, ry); }, out);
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
