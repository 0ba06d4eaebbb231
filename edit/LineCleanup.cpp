#include "edit/LineCleanup.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "edit/EditRecords.h"

namespace edit {

namespace {

constexpr double kEps = 1e-8;

bool Horizontal(const doc::CLinia& l) {
    return std::fabs(l.y1 - l.y2) <= kEps;
}
bool Vertical(const doc::CLinia& l) {
    return std::fabs(l.x1 - l.x2) <= kEps;
}

// Counts removals before a position, so a line's present index is its first index minus them.
class RemovedCounter {
  public:
    explicit RemovedCounter(int n) : tree_(static_cast<std::size_t>(n) + 1, 0) {}
    void Remove(int i) {
        for (int k = i + 1; k < static_cast<int>(tree_.size()); k += k & -k)
            ++tree_[static_cast<std::size_t>(k)];
    }
    int Before(int i) const {  // removals at positions below i
        int sum = 0;
        for (int k = i; k > 0; k -= k & -k) sum += tree_[static_cast<std::size_t>(k)];
        return sum;
    }

  private:
    std::vector<int> tree_;
};

struct Axis {
    bool horizontal;
    // The fixed coordinate the collinearity test compares, and the span along the axis.
    double Key(const doc::CLinia& l) const { return horizontal ? l.y1 : l.x1; }
    bool On(const doc::CLinia& l) const { return horizontal ? Horizontal(l) : Vertical(l); }
    void Span(const doc::CLinia& l, double& lo, double& hi) const {
        const double a = horizontal ? l.x1 : l.y1, b = horizontal ? l.x2 : l.y2;
        lo = std::min(a, b);
        hi = std::max(a, b);
    }
    void Take(doc::CLinia& l, double lo, double hi) const {
        if (horizontal) {
            l.x1 = lo;
            l.x2 = hi;
        } else {
            l.y1 = lo;
            l.y2 = hi;
        }
    }
};

class Cleanup {
  public:
    Cleanup(const std::vector<doc::CLinia*>& lines, CleanupRule rule, doc::CUndoStep& step,
            std::vector<char>& removed)
        : lines_(lines),
          rule_(rule),
          step_(step),
          removed_(removed),
          counter_(static_cast<int>(lines.size())) {
        const int n = static_cast<int>(lines_.size());
        removed_.assign(lines_.size(), 0);
        for (const doc::CLinia* l : lines_) selectedMode_ = selectedMode_ || l->selected != 0;
        for (int i = 0; i < n; ++i)
            if (Candidate(i)) dirty_.insert(i);
        for (int a = 0; a < 2; ++a) group_[a].assign(lines_.size(), -1);
        BuildGroups(0);
        BuildGroups(1);
    }

    bool Run() {
        bool changed = false;
        // Each pass walks the lines whose scan may do something, in list order; a line whose
        // last scan did nothing and whose group has not changed since would do nothing again.
        while (!dirty_.empty()) {
            int cursor = -1;
            for (auto it = dirty_.upper_bound(cursor); it != dirty_.end();
                 it = dirty_.upper_bound(cursor)) {
                const int s = *it;
                cursor = s;
                bool passEnds = false;
                grew_ = false;
                const bool didSomething = Scan(s, passEnds);
                changed = changed || didSomething;
                // A line that did not grow has met every later partner with its final span:
                // its next scan would do nothing. One that grew may now reach lines it passed.
                if (!Alive(s) || !grew_) dirty_.erase(s);
                if (passEnds) break;
            }
        }
        return changed;
    }

  private:
    doc::CLinia& L(int i) const { return *lines_[static_cast<std::size_t>(i)]; }
    bool Alive(int i) const { return !removed_[static_cast<std::size_t>(i)]; }
    bool Candidate(int i) const { return selectedMode_ ? L(i).selected != 0 : L(i).kind == 1; }
    bool Partner(int a, int b) const {
        if (selectedMode_) return L(b).selected != 0 && L(b).kind == L(a).kind;
        return L(b).kind == 1;
    }
    int Index(int i) const { return i - counter_.Before(i); }

    // The lines on an axis sorted by their fixed coordinate, cut where two neighbours are
    // more than the tolerance apart (lines of different chains are never collinear), and each
    // chain cut again into runs of spans that reach each other: spans only grow within the
    // union of the spans they meet, so lines of different runs never meet.
    void BuildGroups(int a) {
        const Axis axis{a == 0};
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
            if (Alive(i) && axis.On(L(i))) on.push_back(i);
        std::stable_sort(on.begin(), on.end(),
                         [&](int x, int y) { return axis.Key(L(x)) < axis.Key(L(y)); });
        ++generation_;
        members_[a].clear();
        std::fill(group_[a].begin(), group_[a].end(), -1);
        std::vector<int> chain;
        auto split = [&] {
            std::sort(chain.begin(), chain.end(), [&](int x, int y) {
                double xl, xh, yl, yh;
                axis.Span(L(x), xl, xh);
                axis.Span(L(y), yl, yh);
                return xl < yl || (xl == yl && (xh < yh || (xh == yh && x < y)));
            });
            double reach = 0;
            bool pointAtReach = false;
            for (std::size_t k = 0; k < chain.size(); ++k) {
                double lo, hi;
                axis.Span(L(chain[k]), lo, hi);
                bool joins = false;
                if (k > 0) {
                    if (rule_ == CleanupRule::ConnectTouching)
                        joins = lo - reach < kEps;
                    else
                        joins = lo < reach || (lo == reach && (hi == lo || pointAtReach));
                }
                if (!joins) {
                    members_[a].emplace_back();
                    reach = hi;
                    pointAtReach = hi == lo;
                } else if (hi > reach) {
                    reach = hi;
                    pointAtReach = hi == lo;
                } else if (hi == lo && lo == reach) {
                    pointAtReach = true;
                }
                members_[a].back().push_back(chain[k]);
                group_[a][static_cast<std::size_t>(chain[k])] =
                    static_cast<int>(members_[a].size()) - 1;
            }
            chain.clear();
        };
        for (std::size_t k = 0; k < on.size(); ++k) {
            if (k > 0 && !(axis.Key(L(on[k])) - axis.Key(L(on[k - 1])) <= kEps)) split();
            chain.push_back(on[k]);
        }
        split();
        for (auto& m : members_[a]) std::sort(m.begin(), m.end());
    }

    // Line s grew: the candidates before it in its runs may now reach it.
    void Grew(int s) {
        grew_ = true;
        for (int a = 0; a < 2; ++a) {
            const int g = group_[a][static_cast<std::size_t>(s)];
            if (g < 0) continue;
            for (int i : members_[a][static_cast<std::size_t>(g)]) {
                if (i >= s) break;
                if (Alive(i) && Candidate(i)) dirty_.insert(i);
            }
        }
    }

    void Remove(int i) {
        // A removal never gives another line something new to meet.
        AddRecordEntry(step_, doc::kUndoLineDeleted, Index(i), LineSnapshot(L(i)));
        removed_[static_cast<std::size_t>(i)] = 1;
        counter_.Remove(i);
    }

    // A span changed: a line that lies on both axes may have moved its fixed coordinate on
    // the other one, and then the groups are made again.
    void Lengthen(int s, const Axis& axis, double lo, double hi) {
        AddChangeEntry(step_, doc::kUndoLineModified, Index(s), LineSnapshot(L(s)));
        const bool both = Horizontal(L(s)) && Vertical(L(s));
        axis.Take(L(s), lo, hi);
        SetLastAfter(step_, LineSnapshot(L(s)));
        Grew(s);
        if (both && Horizontal(L(s)) && Vertical(L(s))) {
            BuildGroups(0);
            BuildGroups(1);
            for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
                if (Alive(i) && Candidate(i)) dirty_.insert(i);
        }
    }

    // The scan of line s against the later lines of its groups. passEnds: s was covered and
    // removed, which ends the pass.
    bool Scan(int s, bool& passEnds) {
        bool changed = false;
        if (!Candidate(s)) return false;
        for (int a = 0; a < 2 && Alive(s); ++a) {
            const Axis axis{a == 0};
            if (!axis.On(L(s))) continue;
            const int g = group_[a][static_cast<std::size_t>(s)];
            if (g < 0) continue;
            // Walk the group's later members in list order; a removal only marks a line, and
            // the next member is looked up again, since a rare change may regroup the lines.
            int d = s;
            while (Alive(s)) {
                const std::vector<int>& m =
                    members_[a][static_cast<std::size_t>(group_[a][static_cast<std::size_t>(s)])];
                auto it = std::upper_bound(m.begin(), m.end(), d);
                if (it == m.end()) break;
                d = *it;
                if (!Alive(d) || !Partner(s, d) || !axis.On(L(d))) continue;
                if (!(std::fabs(axis.Key(L(s)) - axis.Key(L(d))) <= kEps)) continue;
                double a1, a2, b1, b2;
                axis.Span(L(s), a1, a2);
                axis.Span(L(d), b1, b2);
                if (rule_ == CleanupRule::ReduceOverlapping) {
                    if (a1 <= b1 && a2 >= b2) {
                        Remove(d);
                    } else if (b1 <= a1 && b2 >= a2) {
                        Remove(s);
                        passEnds = true;
                        return true;
                    } else if (a1 < b1 && b1 < a2 && a2 < b2) {
                        Lengthen(s, axis, a1, b2);
                        Remove(d);
                    } else if (b1 < a1 && a1 < b2 && b2 < a2) {
                        Lengthen(s, axis, b1, a2);
                        Remove(d);
                    } else {
                        continue;
                    }
                } else {
                    if (-kEps < a2 - b1 && a2 - b1 < kEps) {
                        Lengthen(s, axis, a1, b2);
                        Remove(d);
                    } else if (-kEps < b2 - a1 && b2 - a1 < kEps) {
                        Lengthen(s, axis, b1, a2);
                        Remove(d);
                    } else {
                        continue;
                    }
                }
                changed = true;
                if (!axis.On(L(s)) || group_[a][static_cast<std::size_t>(s)] < 0) break;
            }
        }
        return changed;
    }

    const std::vector<doc::CLinia*>& lines_;
    CleanupRule rule_;
    doc::CUndoStep& step_;
    std::vector<char>& removed_;
    RemovedCounter counter_;
    bool selectedMode_ = false;
    int generation_ = 0;  // counts the groupings
    std::set<int> dirty_;
    bool grew_ = false;  // the line being scanned grew
    // Per axis (0 horizontal, 1 vertical): each line's run and the runs' members in list order.
    std::vector<int> group_[2];
    std::vector<std::vector<int>> members_[2];
};

}  // namespace

bool CleanUpLines(const std::vector<doc::CLinia*>& lines, CleanupRule rule, doc::CUndoStep& step,
                  std::vector<char>& removed) {
    Cleanup run(lines, rule, step, removed);
    return run.Run();
}

}  // namespace edit
