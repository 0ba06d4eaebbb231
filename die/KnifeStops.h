#pragma once
#include <vector>

#include "doc/Intersect.h"
#include "doc/Records.h"

namespace doc {
class CVeltranoDoc;
}

namespace die {

// The intervals one coordinate of the elements spans, for the elements a value lies in.
class StabbingIndex {
  public:
    struct Interval {
        double lo, hi;
        int item;
    };
    explicit StabbingIndex(std::vector<Interval> intervals);

    // Calls `f(item)` for every interval with lo <= v <= hi, in no particular order.
    template <class F>
    void Stab(double v, F f) const {
        int n = nodes_.empty() ? -1 : 0;
        while (n >= 0) {
            const Node& node = nodes_[static_cast<std::size_t>(n)];
            if (node.leaf) {
                for (int i = node.first; i < node.first + node.count; ++i)
                    if (byLo_[i].lo <= v && v <= byLo_[i].hi) f(byLo_[i].item);
                return;
            }
            if (v < node.centre) {
                for (int i = node.first; i < node.first + node.count && byLo_[i].lo <= v; ++i)
                    f(byLo_[i].item);
                n = node.left;
            } else if (v > node.centre) {
                for (int i = node.first; i < node.first + node.count && byHi_[i].hi >= v; ++i)
                    f(byHi_[i].item);
                n = node.right;
            } else {
                for (int i = node.first; i < node.first + node.count; ++i) f(byLo_[i].item);
                n = -1;
            }
        }
    }

  private:
    // The intervals that hold the centre, sorted by lo rising in byLo_ and by hi falling in
    // byHi_ at [first, first + count); those wholly below and above it in the two subtrees.
    // A leaf holds a few intervals in byLo_, each tested in turn.
    struct Node {
        double centre;
        int first, count;
        int left = -1, right = -1;
        bool leaf = false;
    };
    int Build(std::vector<Interval>& items);

    std::vector<Node> nodes_;
    std::vector<Interval> byLo_, byHi_;
};

// Where a waste knife meets the earlier lines and arcs of the layer. Knives run parallel to
// an axis, so only the elements whose span across the knife holds its position can meet it:
// they are found through an index of those spans, and every one of them is tested exactly as
// the plain search through all elements tests it.
class KnifeStops {
  public:
    // The first `lines` lines and `arcs` arcs of the current layer; `indexed` false searches
    // through all of them for every knife. The index pays for itself from some hundred knives
    // on (its making costs about as much as that many plain searches).
    static constexpr long long kIndexedFrom = 100;
    KnifeStops(const doc::CVeltranoDoc& d, int lines, int arcs, bool indexed = true);

    // Calls `meet` with every crossing of a vertical or horizontal knife (the two points of an
    // arc reduced to the one `nearer` prefers).
    template <class Meet, class Nearer>
    void Each(const doc::CLinia& knife, Meet meet, Nearer nearer) const {
        auto test = [&](int item) {
            if (item >= 0) {
                doc::Flag ok = 0, on = 0;
                const doc::CPunkt p = doc::IntersectSegments(knife, *Line(item), 0, &ok, &on);
                if (ok && on) meet(p);
                return;
            }
            doc::CPunkt a, b;
            doc::Flag ok = 0, onA = 0, onB = 0;
            doc::IntersectSegmentArc(a, b, knife, *Arc(~item), &ok, &onA, &onB);
            if (!ok) return;
            if (onA && onB)
                meet(nearer(a, b) ? a : b);
            else if (onA)
                meet(a);
            else if (onB)
                meet(b);
        };
        const bool vertical = knife.x1 == knife.x2, horizontal = knife.y1 == knife.y2;
        if (!indexed_ || vertical == horizontal) {
            for (int i = 0; i < lines_; ++i) test(i);
            for (int i = 0; i < arcs_; ++i) test(~i);
        } else if (vertical) {
            acrossX_.Stab(knife.x1, test);
        } else {
            acrossY_.Stab(knife.y1, test);
        }
    }

  private:
    const doc::CLinia* Line(int i) const;
    const doc::CLuk* Arc(int i) const;

    const doc::CVeltranoDoc& d_;
    int lines_, arcs_;
    bool indexed_;
    StabbingIndex acrossX_, acrossY_;
};

}  // namespace die
