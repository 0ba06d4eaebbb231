#include "edit/LineCleanup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "doc/Records.h"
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

// The ends of the lines of each run on one axis, for Connect: the lines whose lower (or upper)
// end lies near a value. A join gives a line the end that the absorbed line had, so the values
// an end can take are known from the start: the ends are sorted once by run and value, and the
// growing line takes the absorbed line's place.
class EndIndex {
  public:
    struct Entry {
        double value;
        int run;
        int line;
    };

    void Build(std::size_t lineCount, std::vector<Entry>&& lows, std::vector<Entry>&& highs) {
        end_[0].Build(lineCount, std::move(lows));
        end_[1].Build(lineCount, std::move(highs));
    }
    bool Built() const { return !end_[0].slotOf.empty(); }

    // The first line after `after` in list order whose end `e` (0 lower, 1 upper) lies within
    // a little more than the tolerance of `value`, or -1.
    int Next(int run, int e, double value, int after) const {
        int best = -1;
        end_[e].ForNear(run, value, [&](int i) {
            if (i > after && (best < 0 || i < best)) best = i;
        });
        return best;
    }
    // Every line before `before` in list order whose end `e` lies near `value`.
    template <class F>
    void Before(int run, int e, double value, int before, F f) const {
        end_[e].ForNear(run, value, [&](int i) {
            if (i >= 0 && i < before) f(i);
        });
    }
    // Line i's end e becomes line from's end e: i takes from's slot.
    void TakeEnd(int i, int e, int from) {
        End& E = end_[e];
        const int slot = E.slotOf[static_cast<std::size_t>(from)];
        if (slot < 0) return;
        E.Clear(i);
        E.entries[static_cast<std::size_t>(slot)].line = i;
        E.slotOf[static_cast<std::size_t>(i)] = slot;
        E.slotOf[static_cast<std::size_t>(from)] = -1;
    }
    void Remove(int i) {
        if (!Built()) return;
        end_[0].Clear(i);
        end_[1].Clear(i);
    }

  private:
    struct End {
        std::vector<Entry> entries;  // sorted by run and value; line -1 where one left
        std::vector<int> slotOf;     // per line: its entry, or -1

        static bool Less(const Entry& x, const Entry& y) {
            return x.run < y.run || (x.run == y.run && x.value < y.value);
        }
        void Build(std::size_t lineCount, std::vector<Entry>&& from) {
            entries = std::move(from);
            // The lower ends come in order from the runs' own sort.
            if (!std::is_sorted(entries.begin(), entries.end(), Less))
                std::sort(entries.begin(), entries.end(), Less);
            slotOf.assign(lineCount, -1);
            for (std::size_t k = 0; k < entries.size(); ++k)
                slotOf[static_cast<std::size_t>(entries[k].line)] = static_cast<int>(k);
        }
        void Clear(int i) {
            int& slot = slotOf[static_cast<std::size_t>(i)];
            if (slot >= 0) entries[static_cast<std::size_t>(slot)].line = -1;
            slot = -1;
        }
        // The meeting test is made on the difference; the window is wider than the tolerance
        // by more than that difference can be rounded.
        template <class F>
        void ForNear(int run, double value, F f) const {
            const double reach = 2 * kEps + std::fabs(value) * 1e-14;
            const Entry from{value - reach, run, 0};
            for (auto it = std::lower_bound(entries.begin(), entries.end(), from, Less);
                 it != entries.end() && it->run == run && it->value <= value + reach; ++it)
                if (it->line >= 0) f(it->line);
        }
    };
    End end_[2];
};

// A set of line indexes, walked in list order.
class Marks {
  public:
    explicit Marks(std::size_t n) : words_((n + 63) / 64, 0) {}
    void Insert(int i) {
        std::uint64_t& w = words_[static_cast<std::size_t>(i) / 64];
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(i) % 64);
        if (!(w & bit)) ++count_;
        w |= bit;
    }
    void Erase(int i) {
        std::uint64_t& w = words_[static_cast<std::size_t>(i) / 64];
        const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(i) % 64);
        if (w & bit) --count_;
        w &= ~bit;
    }
    bool Empty() const { return count_ == 0; }
    // The first index above `after`, or -1.
    int Next(int after) const {
        std::size_t i = static_cast<std::size_t>(after + 1);
        std::size_t w = i / 64;
        if (w >= words_.size()) return -1;
        std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (i % 64));
        while (!bits) {
            if (++w >= words_.size()) return -1;
            bits = words_[w];
        }
        return static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }

  private:
    std::vector<std::uint64_t> words_;
    long long count_ = 0;
};

class Cleanup {
  public:
    Cleanup(const std::vector<doc::CLinia*>& lines, CleanupRule rule, doc::CUndoStep& step,
            std::vector<char>& removed)
        : lines_(lines),
          rule_(rule),
          step_(step),
          removed_(removed),
          counter_(static_cast<int>(lines.size())),
          dirty_(lines.size()) {
        const int n = static_cast<int>(lines_.size());
        removed_.assign(lines_.size(), 0);
        for (const doc::CLinia* l : lines_) selectedMode_ = selectedMode_ || l->selected != 0;
        for (int i = 0; i < n; ++i)
            if (Candidate(i)) dirty_.Insert(i);
        for (int a = 0; a < 2; ++a) group_[a].assign(lines_.size(), -1);
        BuildGroups(0);
        BuildGroups(1);
    }

    bool Run() {
        bool changed = false;
        // Each pass walks the lines whose scan may do something, in list order; a line whose
        // last scan did nothing and whose group has not changed since would do nothing again.
        while (!dirty_.Empty()) {
            for (int s = dirty_.Next(-1); s >= 0; s = dirty_.Next(s)) {
                bool passEnds = false;
                grew_ = false;
                const bool didSomething = Scan(s, passEnds);
                changed = changed || didSomething;
                // A line that did not grow has met every later partner with its final span:
                // its next scan would do nothing. One that grew may now reach lines it passed.
                if (!Alive(s) || !grew_) dirty_.Erase(s);
                if (passEnds) break;
            }
        }
        return changed;
    }

  private:
    doc::CLinia& L(int i) const { return *lines_[static_cast<std::size_t>(i)]; }
    bool Alive(int i) const { return !removed_[static_cast<std::size_t>(i)]; }
    bool Candidate(int i) const {
        return selectedMode_ ? L(i).selected != 0 : L(i).kind == doc::kind::Knife;
    }
    bool Partner(int a, int b) const {
        if (selectedMode_) return L(b).selected != 0 && L(b).kind == L(a).kind;
        return L(b).kind == doc::kind::Knife;
    }
    int Index(int i) const { return i - counter_.Before(i); }

    // The lines on an axis sorted by their fixed coordinate, cut where two neighbours are
    // more than the tolerance apart (lines of different chains are never collinear), and each
    // chain cut again into runs of spans that reach each other: spans only grow within the
    // union of the spans they meet, so lines of different runs never meet.
    void BuildGroups(int a) {
        const Axis axis{a == 0};
        // Only candidates take part: every other line is left alone by both rules. In
        // selected mode a candidate meets only lines of its own kind. The values are taken
        // once, so the sorts compare numbers, not records.
        struct Item {
            double key, lo, hi;
            int kind;
            int line;
        };
        std::vector<Item> on;
        on.reserve(lines_.size());
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
            if (!Alive(i) || !Candidate(i) || !axis.On(L(i))) continue;
            Item item{axis.Key(L(i)), 0, 0, selectedMode_ ? L(i).kind : 0, i};
            axis.Span(L(i), item.lo, item.hi);
            on.push_back(item);
        }
        std::sort(on.begin(), on.end(), [](const Item& x, const Item& y) {
            if (x.kind != y.kind) return x.kind < y.kind;
            if (x.key != y.key) return x.key < y.key;
            return x.line < y.line;
        });
        ++generation_;
        members_[a].clear();
        std::fill(group_[a].begin(), group_[a].end(), -1);
        const bool connect = rule_ == CleanupRule::ConnectTouching;
        std::vector<EndIndex::Entry> lows, highs;
        if (connect) {
            lows.reserve(on.size());
            highs.reserve(on.size());
        }
        int runs = 0;
        auto split = [&](std::size_t from, std::size_t to) {
            std::sort(
                on.begin() + static_cast<std::ptrdiff_t>(from),
                on.begin() + static_cast<std::ptrdiff_t>(to), [](const Item& x, const Item& y) {
                    return x.lo < y.lo ||
                           (x.lo == y.lo && (x.hi < y.hi || (x.hi == y.hi && x.line < y.line)));
                });
            double reach = 0;
            bool pointAtReach = false;
            for (std::size_t k = from; k < to; ++k) {
                const double lo = on[k].lo, hi = on[k].hi;
                bool joins = false;
                if (k > from) {
                    if (connect)
                        joins = lo - reach < kEps;
                    else
                        joins = lo < reach || (lo == reach && (hi == lo || pointAtReach));
                }
                if (!joins) {
                    ++runs;
                    if (!connect) members_[a].emplace_back();
                    reach = hi;
                    pointAtReach = hi == lo;
                } else if (hi > reach) {
                    reach = hi;
                    pointAtReach = hi == lo;
                } else if (hi == lo && lo == reach) {
                    pointAtReach = true;
                }
                const int line = on[k].line;
                if (connect) {
                    lows.push_back({lo, runs - 1, line});
                    highs.push_back({hi, runs - 1, line});
                } else {
                    members_[a].back().push_back(line);
                }
                group_[a][static_cast<std::size_t>(line)] = runs - 1;
            }
        };
        std::size_t first = 0;
        for (std::size_t k = 1; k <= on.size(); ++k) {
            if (k < on.size() && on[k].kind == on[k - 1].kind && on[k].key - on[k - 1].key <= kEps)
                continue;
            split(first, k);
            first = k;
        }
        for (auto& m : members_[a]) std::sort(m.begin(), m.end());
        if (connect) ends_[a].Build(lines_.size(), std::move(lows), std::move(highs));
    }

    // Line s grew: the candidates before it in its runs may now reach it.
    void Grew(int s) {
        grew_ = true;
        for (int a = 0; a < 2; ++a) {
            const int g = group_[a][static_cast<std::size_t>(s)];
            if (g < 0) continue;
            if (rule_ == CleanupRule::ConnectTouching) {
                // Only a line with an end at one of s's ends can join s.
                const Axis axis{a == 0};
                double lo, hi;
                axis.Span(L(s), lo, hi);
                auto mark = [&](int i) {
                    if (Alive(i) && Candidate(i)) dirty_.Insert(i);
                };
                ends_[a].Before(g, 1, lo, s, mark);
                ends_[a].Before(g, 0, hi, s, mark);
                continue;
            }
            for (int i : members_[a][static_cast<std::size_t>(g)]) {
                if (i >= s) break;
                if (Alive(i) && Candidate(i)) dirty_.Insert(i);
            }
        }
    }

    void Remove(int i) {
        // A removal never gives another line something new to meet.
        AddRecordEntry(step_, doc::kUndoLineDeleted, Index(i), LineSnapshot(L(i)));
        removed_[static_cast<std::size_t>(i)] = 1;
        counter_.Remove(i);
        ends_[0].Remove(i);
        ends_[1].Remove(i);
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
                if (Alive(i) && Candidate(i)) dirty_.Insert(i);
        }
    }

    // Connect: s takes the span [lo, hi], whose end `end` (0 lower, 1 upper) is d's, and d goes.
    void Join(int s, int d, const Axis& axis, int a, double lo, double hi, int end) {
        const int grouping = generation_;
        Lengthen(s, axis, lo, hi);
        if (grouping == generation_) ends_[a].TakeEnd(s, end, d);
        Remove(d);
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
                const int run = group_[a][static_cast<std::size_t>(s)];
                if (rule_ == CleanupRule::ConnectTouching) {
                    // Only a line with an end at one of s's ends can join it: the next such
                    // line in list order is the next the direct scan would join.
                    double lo, hi;
                    axis.Span(L(s), lo, hi);
                    const int up = ends_[a].Next(run, 0, hi, d);
                    const int down = ends_[a].Next(run, 1, lo, d);
                    d = up < 0 ? down : (down < 0 ? up : std::min(up, down));
                    if (d < 0) break;
                } else {
                    const std::vector<int>& m = members_[a][static_cast<std::size_t>(run)];
                    auto it = std::upper_bound(m.begin(), m.end(), d);
                    if (it == m.end()) break;
                    d = *it;
                }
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
                        Join(s, d, axis, a, a1, b2, 1);
                    } else if (-kEps < b2 - a1 && b2 - a1 < kEps) {
                        Join(s, d, axis, a, b1, a2, 0);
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
    Marks dirty_;
    bool grew_ = false;  // the line being scanned grew
    // Per axis (0 horizontal, 1 vertical): each line's run and the runs' members in list order.
    std::vector<int> group_[2];
    std::vector<std::vector<int>> members_[2];
    EndIndex ends_[2];  // Connect only
};

}  // namespace

bool CleanUpLines(const std::vector<doc::CLinia*>& lines, CleanupRule rule, doc::CUndoStep& step,
                  std::vector<char>& removed) {
    Cleanup run(lines, rule, step, removed);
    return run.Run();
}

}  // namespace edit
