/*
 * Builds the two interval indexes that let a waste knife be tested only against the elements it
 * can meet. The KnifeStops constructor turns the layer's lines and arcs into intervals on x and on
 * y, and StabbingIndex arranges each set as a tree of nodes over two sorted arrays. A vertical
 * knife then looks up its x in the first index, a horizontal one its y in the second. The indexes
 * are a snapshot, so elements moved after construction are not seen at their new place.
 */
#include "die/KnifeStops.h"

#include <algorithm>
#include <cmath>

#include "doc/Document.h"

namespace die {

StabbingIndex::StabbingIndex(std::vector<Interval> intervals) {
    byLo_.reserve(intervals.size());
    byHi_.reserve(intervals.size());
    Build(intervals);
}

// Returns the place of the new node in nodes_, or -1 for no items. A node is added before its
// subtrees are built, so the root is at 0, where Stab begins.
int StabbingIndex::Build(std::vector<Interval>& items) {
    if (items.empty()) return -1;
    constexpr std::size_t kLeaf = 16;
    if (items.size() <= kLeaf) {
        const int index = static_cast<int>(nodes_.size());
        Node leaf{0.0, static_cast<int>(byLo_.size()), static_cast<int>(items.size())};
        leaf.leaf = true;
        nodes_.push_back(leaf);
        byLo_.insert(byLo_.end(), items.begin(), items.end());
        byHi_.insert(byHi_.end(), items.begin(), items.end());  // keeps both aligned
        return index;
    }
    // The median of the midpoints: at most half the intervals lie wholly on either side, so
    // the tree is no deeper than the logarithm of the count.
    std::vector<double> mids(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) mids[i] = (items[i].lo + items[i].hi) / 2;
    const auto middle = mids.begin() + static_cast<std::ptrdiff_t>(mids.size() / 2);
    std::nth_element(mids.begin(), middle, mids.end());
    const double centre = *middle;
    std::vector<Interval> below, above, here;
    for (const Interval& v : items) {
        if (v.hi < centre)
            below.push_back(v);
        else if (v.lo > centre)
            above.push_back(v);
        else
            here.push_back(v);
    }
    // The three lists hold copies by now, so this memory is given back before the recursion goes
    // deeper.
    items.clear();
    items.shrink_to_fit();
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({centre, static_cast<int>(byLo_.size()), static_cast<int>(here.size())});
    std::sort(here.begin(), here.end(),
              [](const Interval& a, const Interval& b) { return a.lo < b.lo; });
    byLo_.insert(byLo_.end(), here.begin(), here.end());
    std::sort(here.begin(), here.end(),
              [](const Interval& a, const Interval& b) { return a.hi > b.hi; });
    byHi_.insert(byHi_.end(), here.begin(), here.end());
    const int left = Build(below);
    const int right = Build(above);
    // Building the subtrees adds to nodes_ and may move its storage, so the node is found again by
    // its index; a reference taken before the calls could dangle.
    nodes_[static_cast<std::size_t>(index)].left = left;
    nodes_[static_cast<std::size_t>(index)].right = right;
    return index;
}

namespace {

// A crossing counts on a line within 0.0000001 beyond its ends; the spans are widened more,
// so that they hold every line the test can accept. A circle is met strictly inside its span.
constexpr double kWiden = 0.000001;

std::vector<StabbingIndex::Interval> Spans(const doc::CVeltranoDoc& d, int lines, int arcs,
                                           bool acrossX) {
    std::vector<StabbingIndex::Interval> out;
    out.reserve(static_cast<std::size_t>(lines) + static_cast<std::size_t>(arcs));
    for (int i = 0; i < lines; ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        const double a = acrossX ? l.x1 : l.y1, b = acrossX ? l.x2 : l.y2;
        out.push_back({std::min(a, b) - kWiden, std::max(a, b) + kWiden, i});
    }
    for (int i = 0; i < arcs; ++i) {
        const doc::CLuk& a = *d.GetArc(i);
        const double c = acrossX ? a.cx : a.cy;
        // ~i is negative for an arc, so one int tells both kinds apart: arc 0 is stored as -1, arc
        // 3 as -4, and a second ~ gives the index back.
        out.push_back({c - a.radius, c + a.radius, ~i});
    }
    return out;
}

}  // namespace

// The document is kept by reference and must outlive this object.
KnifeStops::KnifeStops(const doc::CVeltranoDoc& d, int lines, int arcs, bool indexed)
    : d_(d),
      lines_(lines),
      arcs_(arcs),
      indexed_(indexed),
      acrossX_(indexed ? Spans(d, lines, arcs, true) : std::vector<StabbingIndex::Interval>{}),
      acrossY_(indexed ? Spans(d, lines, arcs, false) : std::vector<StabbingIndex::Interval>{}) {}

const doc::CLinia* KnifeStops::Line(int i) const {
    return d_.GetLine(i);
}
const doc::CLuk* KnifeStops::Arc(int i) const {
    return d_.GetArc(i);
}

}  // namespace die
