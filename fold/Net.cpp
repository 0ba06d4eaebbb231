// The panels and hinges of a die layer: a planar arrangement of its rules (each piece split
// where another ends on it or crosses it, arcs as chords), the pieces with a free end taken
// away again and again (slits, spurs, relief and partial creases), then the faces traced by
// their half-edges. The faces on board are the panels; a fold rule between two of them is a
// hinge.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <tuple>

#include "doc/BlankRim.h"
#include "doc/DieIndex.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "fold/CreaseGaps.h"
#include "fold/Defaults.h"
#include "fold/Fold.h"
#include "fold/LidOverDoubledFlaps.h"
#include "fold/Pieces.h"
#include "models/catalogue/OutlineKinds.h"

namespace fold {
namespace {

constexpr double kTol = doc::kDieTolerance;
constexpr double kSagitta = 0.02;  // mm an arc's chords may stray from it
constexpr int kMostChords = 256;   // an arc's at most
// mm: a slot cut that narrow between two knives is waste on any board.
constexpr double kSlotWidth = 2;

struct Seg {
    Vec2 a, b;
    int kind = 0;
};

double Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
double Dist(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool FoldKind(int k) {
    return k == doc::kind::Crease || k == doc::kind::Perforation || k == doc::kind::CutCrease ||
           k == doc::kind::Score;
}

Vec2 ArcPoint(const doc::DieArc& a, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {a.cx + a.r * std::cos(r), a.cy + a.r * std::sin(r)};
}

std::vector<Seg> Pieces(const doc::DieShape& shape) {
    std::vector<Seg> segs;
    segs.reserve(shape.lines.size() + 4 * shape.arcs.size());
    for (const doc::DieLine& l : shape.lines)
        if (l.kind == doc::kind::Knife || FoldKind(l.kind))
            segs.push_back({{l.x1, l.y1}, {l.x2, l.y2}, l.kind});
    // Where another rule ends on an arc, a chord ends too, so that the rule meets it.
    std::vector<Vec2> ends;
    ends.reserve(2 * (shape.lines.size() + shape.arcs.size()));
    for (const doc::DieLine& l : shape.lines)
        if (l.kind == doc::kind::Knife || FoldKind(l.kind))
            ends.push_back({l.x1, l.y1}), ends.push_back({l.x2, l.y2});
    for (const doc::DieArc& a : shape.arcs)
        if (a.kind == doc::kind::Knife || FoldKind(a.kind))
            ends.push_back(ArcPoint(a, a.start)),
                ends.push_back(ArcPoint(a, a.start + doc::ArcSweep(a.start, a.end)));
    std::vector<doc::DieBounds> endBoxes(ends.size());
    for (std::size_t k = 0; k < ends.size(); ++k) endBoxes[k].Add(ends[k].x, ends[k].y);
    const doc::diecheck::BoxIndex endIndex(endBoxes, kTol);
    std::vector<std::size_t> near;
    std::vector<double> at;  // one buffer for every arc's places
    for (const doc::DieArc& a : shape.arcs) {
        if (!(a.kind == doc::kind::Knife || FoldKind(a.kind)) || !(a.r > 0)) continue;
        const double sweep = doc::ArcSweep(a.start, a.end);
        at.assign({0, sweep});
        // The ends on its circle: those near its box.
        endIndex.Near(doc::ArcBounds(a.cx, a.cy, a.r, a.start, a.end), near);
        for (std::size_t k : near) {
            const Vec2 e = ends[k];
            if (std::abs(std::hypot(e.x - a.cx, e.y - a.cy) - a.r) > kTol) continue;
            double off = std::atan2(e.y - a.cy, e.x - a.cx) * 180 / std::numbers::pi - a.start;
            off -= 360 * std::floor(off / 360);
            const double along = off * std::numbers::pi / 180 * a.r;
            if (along > kTol && (sweep - off) * std::numbers::pi / 180 * a.r > kTol)
                at.push_back(off);
        }
        std::sort(at.begin(), at.end());
        const double step =
            a.r > kSagitta ? 2 * std::acos(1 - kSagitta / a.r) : 2 * std::numbers::pi;
        Vec2 from = ArcPoint(a, a.start);
        for (std::size_t k = 1; k < at.size(); ++k) {
            const double part = (at[k] - at[k - 1]) * std::numbers::pi / 180;
            const int n = std::clamp(static_cast<int>(std::ceil(part / step)),
                                     sweep >= 360 && at.size() == 2 ? 3 : 1, kMostChords);
            for (int j = 1; j <= n; ++j) {
                const Vec2 to = ArcPoint(
                    a, a.start + (j == n ? at[k] : at[k - 1] + (at[k] - at[k - 1]) * j / n));
                segs.push_back({from, to, a.kind});
                from = to;
            }
        }
    }
    std::erase_if(segs, [](const Seg& s) {
        return !(Dist(s.a, s.b) > kTol) || !std::isfinite(s.a.x + s.a.y + s.b.x + s.b.y);
    });
    return segs;
}

// Each piece's box.
std::vector<doc::DieBounds> BoxesOf(const std::vector<Seg>& segs) {
    std::vector<doc::DieBounds> boxes(segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i) {
        boxes[i].Add(segs[i].a.x, segs[i].a.y);
        boxes[i].Add(segs[i].b.x, segs[i].b.y);
    }
    return boxes;
}

// A knife drawn in dashes along one line is a perforation cut as knives: the board holds at
// the ties between the cuts and folds along them, as at a perforation rule (what Explode
// makes of one, or a sample's dashed cut down an insert). Two cuts or more at one pitch, each
// tie from kShortestTie to kLongestTie and no longer than the longest cut: the ties between
// them, and those at the ends up to the rule the line meets within a tie, are read as
// perforation. The cuts stay knives, so a row of slots on a crease keeps its crease. A lone
// slit, cuts apart by more than they cut, or two knives a nick or a board apart (two edges
// drawn to meet a board short) are no perforation: they hold the board whole, as before.
constexpr double kShortestTie = 1, kLongestTie = 10;  // mm

void ReadDashedKnives(std::vector<Seg>& segs) {
    struct Cut {
        double angle, offset, from, to;
        Vec2 lo, hi;  // its ends at from and at to
    };
    std::vector<Cut> cuts;
    for (const Seg& s : segs) {
        if (s.kind != doc::kind::Knife) continue;
        double angle = std::atan2(s.b.y - s.a.y, s.b.x - s.a.x);
        if (angle < 0) angle += std::numbers::pi;
        if (angle >= std::numbers::pi - 1e-12) angle -= std::numbers::pi;
        const Vec2 u{std::cos(angle), std::sin(angle)};
        const double fa = s.a.x * u.x + s.a.y * u.y, fb = s.b.x * u.x + s.b.y * u.y;
        const double offset = s.a.y * u.x - s.a.x * u.y;
        cuts.push_back(fa <= fb ? Cut{angle, offset, fa, fb, s.a, s.b}
                                : Cut{angle, offset, fb, fa, s.b, s.a});
    }
    auto key = [](const Cut& c) { return std::llround(c.angle * 1e6); };
    std::sort(cuts.begin(), cuts.end(), [&](const Cut& a, const Cut& b) {
        return key(a) < key(b) || (key(a) == key(b) && a.offset < b.offset);
    });
    std::vector<Seg> ties;
    // The ends of a perforation's row: up to the rule each meets within reach, along the line.
    std::vector<std::pair<Vec2, Vec2>> ends;  // the end, the way on from it
    std::vector<double> reaches;
    for (std::size_t first = 0; first < cuts.size();) {
        std::size_t last = first + 1;
        while (last < cuts.size() && key(cuts[last]) == key(cuts[first]) &&
               cuts[last].offset - cuts[first].offset <= kTol)
            ++last;
        std::sort(cuts.begin() + static_cast<std::ptrdiff_t>(first),
                  cuts.begin() + static_cast<std::ptrdiff_t>(last),
                  [](const Cut& a, const Cut& b) { return a.from < b.from; });
        // Runs of cuts on the line, pieces that touch or overlap one cut.
        for (std::size_t k = first; k < last;) {
            std::vector<Cut> run{cuts[k]};
            double tie = -1, longest = cuts[k].to - cuts[k].from;
            std::size_t next = k + 1;
            for (; next < last; ++next) {
                const Cut& c = cuts[next];
                const double gap = c.from - run.back().to;
                if (gap <= kTol) {
                    if (c.to > run.back().to) run.back().to = c.to, run.back().hi = c.hi;
                    longest = std::max(longest, run.back().to - run.back().from);
                    continue;
                }
                if (gap < kShortestTie || gap > kLongestTie ||
                    (tie >= 0 && std::abs(gap - tie) > 0.1))
                    break;
                if (tie < 0) tie = gap;
                run.push_back(c);
                longest = std::max(longest, c.to - c.from);
            }
            k = next;
            if (run.size() < 2 || tie > longest) continue;
            for (std::size_t r = 0; r + 1 < run.size(); ++r)
                ties.push_back({run[r].hi, run[r + 1].lo, doc::kind::Perforation});
            const Vec2 u{std::cos(run[0].angle), std::sin(run[0].angle)};
            ends.push_back({run.front().lo, {-u.x, -u.y}});
            ends.push_back({run.back().hi, u});
            reaches.push_back(tie + kTol);
            reaches.push_back(tie + kTol);
        }
        first = last;
    }
    if (ties.empty()) return;
    const std::vector<doc::DieBounds> boxes = BoxesOf(segs);
    const doc::diecheck::BoxIndex index(boxes, kTol);
    std::vector<std::size_t> near;
    for (std::size_t e = 0; e < ends.size(); ++e) {
        const auto [p, d] = ends[e];
        const double reach = reaches[e];
        doc::DieBounds way;
        way.Add(p.x, p.y);
        way.Add(p.x + d.x * reach, p.y + d.y * reach);
        index.Near(way, near);
        double best = reach;
        bool met = false;
        for (std::size_t j : near) {
            const Seg& t = segs[j];
            const WayMeets m = MeetWay(p, d, t.a, t.b);
            if (!(m.length > 0) || m.along) continue;
            const double s = m.s;
            if (!m.OnPiece(kTol) || s < -kTol || s > best) continue;
            if (s <= kTol) {
                met = true;
                break;
            }
            best = s;
        }
        if (!met && best < reach)
            ties.push_back({{p.x + d.x * best, p.y + d.y * best}, p, doc::kind::Perforation});
    }
    segs.insert(segs.end(), ties.begin(), ties.end());
}

// Where along s (0..1) the point p lies when it lies on s's run, more than tol from its ends;
// -1 otherwise.
double RunPlace(const Seg& s, Vec2 p) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
    const double u = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2;
    const double len = std::sqrt(len2);
    if (u * len <= kTol || (1 - u) * len <= kTol) return -1;
    if (std::abs(Cross(s.a, s.b, p)) / len > kTol) return -1;
    return u;
}

// A fold rule that stops a hair short of another rule (a crease ending on a slot's round end a
// few hundredths off it, as generators round their insets) folds as far as that rule: its loose
// end is moved onto the nearest point of the rule it nearly meets. So does one stopped a board's
// thickness short of a crossing crease (a bottom flap's crease left clear of the wall's corner
// crease): the bridge of board left bends with the fold. A relief or partial crease ends far
// from any rule and keeps its free end.
constexpr double kReach = 0.25;  // mm

double NearestOn(const Seg& s, Vec2 p, Vec2& at) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
    const double u =
        len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0;
    at = {s.a.x + u * dx, s.a.y + u * dy};
    return Dist(at, p);
}

void ReachNearRules(std::vector<Seg>& segs, double thickness) {
    // The farthest an end reaches: onto a crossing fold rule, a board's thickness.
    const double reach = std::max(kReach, thickness + kTol);
    // The pieces looked at from the one of the rightmost left end down, as they lie first.
    std::vector<std::size_t> order(segs.size());
    std::iota(order.begin(), order.end(), 0);
    auto minX = [&](std::size_t i) { return std::min(segs[i].a.x, segs[i].b.x); };
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return minX(i) < minX(j) || (minX(i) == minX(j) && i < j);
    });
    std::vector<std::size_t> rank(segs.size());
    for (std::size_t k = 0; k < order.size(); ++k) rank[order[k]] = k;
    // Each piece's box as it lies before any end moves, widened by the farthest one moves.
    const std::vector<doc::DieBounds> boxes = BoxesOf(segs);
    const doc::diecheck::BoxIndex index(boxes, reach);
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < segs.size(); ++i) {
        if (!FoldKind(segs[i].kind)) continue;
        for (Vec2* e : {&segs[i].a, &segs[i].b}) {
            bool met = false;
            double best = reach;
            Vec2 to{};
            // The pieces that may come within reach of the end.
            doc::DieBounds at;
            at.Add(e->x, e->y);
            index.Near(at, near);
            std::sort(near.begin(), near.end(),
                      [&](std::size_t a, std::size_t b) { return rank[a] > rank[b]; });
            for (std::size_t j : near) {
                if (j == i) continue;
                Vec2 on;
                const double d = NearestOn(segs[j], *e, on);
                if (d <= 1.5 * kTol) {
                    met = true;
                    break;
                }
                if (d < best && (d < kReach || FoldKind(segs[j].kind))) best = d, to = on;
            }
            if (!met && best < reach) *e = to;
        }
    }
}

// A fold rule stopped up to a board short of a cut, along its line, parts its panels as if it
// ran on to it (fold/CreaseGaps.h): the gap closed by a piece that splits the faces and is
// neither hinge nor cut.
constexpr int kGap = -1;

void CloseCreaseGaps(std::vector<Seg>& segs, double thickness) {
    std::vector<RulePiece> pieces(segs.size());
    for (std::size_t i = 0; i < segs.size(); ++i)
        pieces[i] = {segs[i].a, segs[i].b, FoldKind(segs[i].kind)};
    for (const auto& [a, b] : CreaseGaps(pieces, thickness, kTol)) segs.push_back({a, b, kGap});
}

// A place (0..1) along a piece where it is to be split.
struct SplitPlace {
    std::size_t piece;
    double at;
};

// The places along the pieces where they are to be split, in one array ordered by piece (and
// along each piece): a drawing of a million rules splits most of them, and a list a piece was
// a small allocation each.
std::vector<SplitPlace> SplitPlaces(const std::vector<Seg>& segs) {
    std::vector<SplitPlace> cuts;
    std::vector<std::size_t> order(segs.size());
    std::iota(order.begin(), order.end(), 0);
    auto minX = [&](std::size_t i) { return std::min(segs[i].a.x, segs[i].b.x); };
    auto maxX = [&](std::size_t i) { return std::max(segs[i].a.x, segs[i].b.x); };
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return minX(i) < minX(j) || (minX(i) == minX(j) && i < j);
    });
    std::vector<std::size_t> rank(segs.size());
    for (std::size_t k = 0; k < order.size(); ++k) rank[order[k]] = k;
    const std::vector<doc::DieBounds> boxes = BoxesOf(segs);
    // Each pair once, the piece whose left end comes first measured along first.
    const doc::diecheck::BoxIndex index(boxes, kTol);
    std::vector<std::size_t> near;
    for (std::size_t oi = 0; oi < order.size(); ++oi) {
        const std::size_t i = order[oi];
        const Seg& s = segs[i];
        const double sMinY = std::min(s.a.y, s.b.y), sMaxY = std::max(s.a.y, s.b.y);
        index.Near(boxes[i], near);
        for (std::size_t j : near) {
            if (rank[j] <= oi) continue;
            if (minX(j) > maxX(i) + kTol) continue;
            const Seg& t = segs[j];
            if (std::max(t.a.y, t.b.y) < sMinY - kTol || std::min(t.a.y, t.b.y) > sMaxY + kTol)
                continue;
            bool endOnRun = false;
            for (Vec2 e : {t.a, t.b})
                if (const double u = RunPlace(s, e); u >= 0)
                    cuts.push_back({i, u}), endOnRun = true;
            for (Vec2 e : {s.a, s.b})
                if (const double u = RunPlace(t, e); u >= 0)
                    cuts.push_back({j, u}), endOnRun = true;
            if (endOnRun) continue;
            // A crossing inside both, away from every end.
            const double d1 = Cross(t.a, t.b, s.a), d2 = Cross(t.a, t.b, s.b);
            const double d3 = Cross(s.a, s.b, t.a), d4 = Cross(s.a, s.b, t.b);
            if (((d1 > 0) == (d2 > 0)) || ((d3 > 0) == (d4 > 0)) || d1 == 0 || d2 == 0 || d3 == 0 ||
                d4 == 0)
                continue;
            const double u = d1 / (d1 - d2), v = d3 / (d3 - d4);
            const double ls = Dist(s.a, s.b), lt = Dist(t.a, t.b);
            if (u * ls > kTol && (1 - u) * ls > kTol) cuts.push_back({i, u});
            if (v * lt > kTol && (1 - v) * lt > kTol) cuts.push_back({j, v});
        }
    }
    std::sort(cuts.begin(), cuts.end(), [](const SplitPlace& x, const SplitPlace& y) {
        return x.piece < y.piece || (x.piece == y.piece && x.at < y.at);
    });
    return cuts;
}

// The arrangement: nodes (ends closer than the tolerance are one) and edges between them.
struct Arrangement {
    std::vector<Vec2> nodes;
    struct Edge {
        int u, v, kind;
    };
    std::vector<Edge> edges;
};

// An open table from 64-bit keys to a value each, for the arrangement's maps: no allocation a
// key, as a drawing has a million of them.
class KeyTable {
  public:
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    explicit KeyTable(std::size_t most) {
        std::size_t size = 16;
        while (size < 2 * most) size *= 2;
        slots_.assign(size, Slot{0, kNone});
    }
    // The key's value, or kNone.
    std::uint32_t Find(std::uint64_t key) const { return slots_[At(key)].value; }
    void Put(std::uint64_t key, std::uint32_t value) {
        Slot& slot = slots_[At(key)];
        if (slot.value == kNone) {
            slot.key = key;
            if (2 * ++count_ > slots_.size()) {
                slot.value = value;
                Grow();
                return;
            }
        }
        slot.value = value;
    }

  private:
    struct Slot {
        std::uint64_t key;
        std::uint32_t value;  // kNone in a free slot
    };
    // The key's slot, or the free one where it would go.
    std::size_t At(std::uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        std::uint64_t h = key * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
        for (std::size_t s = static_cast<std::size_t>(h) & mask;; s = (s + 1) & mask)
            if (slots_[s].value == kNone || slots_[s].key == key) return s;
    }
    void Grow() {
        std::vector<Slot> old(2 * slots_.size(), Slot{0, kNone});
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.value != kNone) slots_[At(slot.key)] = slot;
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

Arrangement Arrange(const std::vector<Seg>& segs) {
    Arrangement g;
    // The nodes of each cell (by its key: cells of one key share a list), in the order they
    // came: the cell's first and last, and each node's next.
    const std::size_t ends = 2 * segs.size();
    KeyTable firstOf(ends), lastOf(ends);
    std::vector<std::uint32_t> next;
    const double cell = 4 * kTol;
    auto key = [](long long cx, long long cy) { return cx * 73856093LL ^ cy * 19349663LL; };
    auto node = [&](Vec2 p) {
        const auto cx = static_cast<long long>(std::floor(p.x / cell)),
                   cy = static_cast<long long>(std::floor(p.y / cell));
        for (long long a = cx - 1; a <= cx + 1; ++a)
            for (long long b = cy - 1; b <= cy + 1; ++b) {
                const std::uint32_t first = firstOf.Find(static_cast<std::uint64_t>(key(a, b)));
                for (std::uint32_t n = first; n != KeyTable::kNone; n = next[n])
                    if (Dist(g.nodes[n], p) <= 1.5 * kTol) return static_cast<int>(n);
            }
        g.nodes.push_back(p);
        const auto n = static_cast<std::uint32_t>(g.nodes.size() - 1);
        next.push_back(KeyTable::kNone);
        const auto k = static_cast<std::uint64_t>(key(cx, cy));
        if (firstOf.Find(k) == KeyTable::kNone)
            firstOf.Put(k, n);
        else
            next[lastOf.Find(k)] = n;
        lastOf.Put(k, n);
        return static_cast<int>(n);
    };
    const auto cuts = SplitPlaces(segs);
    KeyTable seen(ends);     // each pair of nodes' edge
    std::vector<double> at;  // one buffer for every piece's places
    std::size_t c = 0;       // the piece's first place in cuts
    for (std::size_t i = 0; i < segs.size(); ++i) {
        const Seg& s = segs[i];
        at.assign(1, 0);
        for (; c < cuts.size() && cuts[c].piece == i; ++c) at.push_back(cuts[c].at);
        at.push_back(1);
        std::sort(at.begin(), at.end());
        int from = node(s.a);
        for (std::size_t k = 1; k < at.size(); ++k) {
            if (at[k] - at[k - 1] <= 0 && k + 1 < at.size()) continue;
            const Vec2 p = k + 1 == at.size() ? s.b
                                              : Vec2{s.a.x + at[k] * (s.b.x - s.a.x),
                                                     s.a.y + at[k] * (s.b.y - s.a.y)};
            const int to = node(p);
            if (to == from) continue;
            // A rule drawn twice, or a score along a knife: one edge, a cut where one is a cut.
            const auto pair = std::minmax(from, to);
            const std::uint64_t both = static_cast<std::uint64_t>(pair.first) << 32 |
                                       static_cast<std::uint32_t>(pair.second);
            const std::uint32_t edge = seen.Find(both);
            if (edge == KeyTable::kNone) {
                seen.Put(both, static_cast<std::uint32_t>(g.edges.size()));
                g.edges.push_back({from, to, s.kind});
            } else if (s.kind == doc::kind::Knife) {
                g.edges[edge].kind = s.kind;
            }
            from = to;
        }
    }
    return g;
}

// Takes away every edge with a free end, again and again.
std::vector<char> Prune(const Arrangement& g) {
    std::vector<char> kept(g.edges.size(), 1);
    std::vector<int> degree(g.nodes.size(), 0);
    // The edges at each node, in one array: node n's are at[atStart[n] .. atStart[n + 1]).
    std::vector<std::size_t> atStart(g.nodes.size() + 1, 0);
    for (const Arrangement::Edge& e : g.edges)
        for (int n : {e.u, e.v}) {
            ++degree[static_cast<std::size_t>(n)];
            ++atStart[static_cast<std::size_t>(n) + 1];
        }
    for (std::size_t n = 1; n < atStart.size(); ++n) atStart[n] += atStart[n - 1];
    std::vector<int> at(atStart.back());
    {
        std::vector<std::size_t> fill(atStart.begin(), atStart.end() - 1);
        for (std::size_t e = 0; e < g.edges.size(); ++e)
            for (int n : {g.edges[e].u, g.edges[e].v})
                at[fill[static_cast<std::size_t>(n)]++] = static_cast<int>(e);
    }
    std::vector<int> free;
    for (std::size_t n = 0; n < degree.size(); ++n)
        if (degree[n] == 1) free.push_back(static_cast<int>(n));
    while (!free.empty()) {
        const auto n = static_cast<std::size_t>(free.back());
        free.pop_back();
        if (degree[n] != 1) continue;
        for (std::size_t k = atStart[n]; k < atStart[n + 1]; ++k) {
            const int e = at[k];
            if (!kept[static_cast<std::size_t>(e)]) continue;
            kept[static_cast<std::size_t>(e)] = 0;
            for (int m :
                 {g.edges[static_cast<std::size_t>(e)].u, g.edges[static_cast<std::size_t>(e)].v})
                if (--degree[static_cast<std::size_t>(m)] == 1) free.push_back(m);
        }
    }
    return kept;
}

bool InRing(const std::vector<Vec2>& ring, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            in = !in;
    return in;
}

double RingArea(const std::vector<Vec2>& ring) {
    double a = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i)
        a += ring[i].x * ring[(i + 1) % n].y - ring[(i + 1) % n].x * ring[i].y;
    return a / 2;
}

struct Cycle {
    std::vector<int> halfEdges;
    std::vector<Vec2> ring;
    double area = 0;
    int component = -1;
    int host = -1;  // a hole's: the face it lies in
    std::vector<int> holes;
};

// A point inside the face (off its edges, out of its holes), to tell board from waste.
bool PointInside(const Cycle& face, const std::vector<Cycle>& cycles, Vec2& at) {
    const auto& r = face.ring;
    std::vector<std::size_t> order(r.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return Dist(r[i], r[(i + 1) % r.size()]) > Dist(r[j], r[(j + 1) % r.size()]);
    });
    if (order.size() > 12) order.resize(12);
    for (double depth : {0.5, 0.1, 2.0})
        for (std::size_t i : order) {
            const Vec2 a = r[i], b = r[(i + 1) % r.size()];
            const double len = Dist(a, b);
            if (len <= 4 * kTol) continue;
            const double d = std::min(depth, len / 4);
            const Vec2 p{(a.x + b.x) / 2 - (b.y - a.y) / len * d,
                         (a.y + b.y) / 2 + (b.x - a.x) / len * d};
            if (!InRing(r, p)) continue;
            bool inHole = false;
            for (int h : face.holes)
                inHole = inHole || InRing(cycles[static_cast<std::size_t>(h)].ring, p);
            if (inHole) continue;
            at = p;
            return true;
        }
    return false;
}

bool HasKnives(const doc::DieShape& shape) {
    return std::any_of(shape.lines.begin(), shape.lines.end(),
                       [](const doc::DieLine& l) { return l.kind == doc::kind::Knife; }) ||
           std::any_of(shape.arcs.begin(), shape.arcs.end(),
                       [](const doc::DieArc& a) { return a.kind == doc::kind::Knife; });
}

// The pieces the net's hinges join its panels into: each panel's piece (a root panel of it)
// and whether a hinge holds the panel at all.
class HingedPieces {
  public:
    explicit HingedPieces(const Net& net) : up_(net.panels.size()), hinged_(net.panels.size(), 0) {
        std::iota(up_.begin(), up_.end(), 0);
        const std::size_t n = up_.size();
        for (const Hinge& h : net.hinges) {
            if (h.a < 0 || h.b < 0 || static_cast<std::size_t>(h.a) >= n ||
                static_cast<std::size_t>(h.b) >= n || h.a == h.b)
                continue;
            up_[static_cast<std::size_t>(Root(h.a))] = Root(h.b);
            hinged_[static_cast<std::size_t>(h.a)] = hinged_[static_cast<std::size_t>(h.b)] = 1;
        }
    }
    int Root(int i) {
        while (up_[static_cast<std::size_t>(i)] != i)
            i = up_[static_cast<std::size_t>(i)] =
                up_[static_cast<std::size_t>(up_[static_cast<std::size_t>(i)])];
        return i;
    }
    bool Hinged(std::size_t i) const { return hinged_[i] != 0; }

  private:
    std::vector<int> up_;
    std::vector<char> hinged_;
};

}  // namespace

void FindPieces(Net& net) {
    net.otherBases.clear();
    const std::size_t n = net.panels.size();
    HingedPieces pieces(net);
    auto root = [&](int i) { return pieces.Root(i); };
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    // Each piece's largest panel; a loose panel no hinge holds folds nothing and is none.
    std::vector<int> largest(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        if (!pieces.Hinged(i)) continue;
        int& l = largest[static_cast<std::size_t>(root(static_cast<int>(i)))];
        if (l < 0 || net.panels[i].area > net.panels[static_cast<std::size_t>(l)].area)
            l = static_cast<int>(i);
    }
    const int main = root(net.base);
    for (std::size_t r = 0; r < n; ++r)
        if (largest[r] >= 0 && static_cast<int>(r) != main) net.otherBases.push_back(largest[r]);
    std::stable_sort(net.otherBases.begin(), net.otherBases.end(), [&](int i, int j) {
        return net.panels[static_cast<std::size_t>(i)].area >
               net.panels[static_cast<std::size_t>(j)].area;
    });
}

namespace {

// A crease bent between two panels, its pieces off one line (pieced[i]), folds about the line
// through its ends. Where that line is a crease the one panel hangs from (two perforations from
// the ends of a flap's crease round a slot: the flap's outer part round its middle), a turn
// about it is a turn about that crease, the bent crease's pieces torn their whole length: the
// rigid board stays in its neighbour's plane, its hinge at 0. Each hinge keyed by its line and
// each of its panels once: n log n.
void HoldOnTheirNeighboursCrease(std::vector<Hinge>& hinges, const std::vector<char>& pieced) {
    constexpr double kGrid = 100;  // offsets to a hundredth of a millimetre
    constexpr double kTurn = 1e4;  // directions to a ten-thousandth of a radian
    using Key = std::tuple<long long, long long, int>;
    auto key = [&](const Hinge& h, int panel) {
        double dx = h.q.x - h.p.x, dy = h.q.y - h.p.y;
        const double len = std::hypot(dx, dy);
        dx /= len, dy /= len;
        if (dy < 0 || (dy == 0 && dx < 0)) dx = -dx, dy = -dy;  // one sense
        const double across = h.p.x * dy - h.p.y * dx;
        return Key{std::llround(std::atan2(dy, dx) * kTurn), std::llround(across * kGrid), panel};
    };
    auto lies = [&](const Hinge& h) {
        return h.a >= 0 && h.b >= 0 && h.a != h.b && Dist(h.p, h.q) > 0;
    };
    std::map<Key, std::vector<std::size_t>> onLine;
    for (std::size_t i = 0; i < hinges.size(); ++i)
        if (lies(hinges[i]))
            for (int panel : {hinges[i].a, hinges[i].b}) onLine[key(hinges[i], panel)].push_back(i);
    for (std::size_t i = 0; i < hinges.size(); ++i) {
        Hinge& h = hinges[i];
        if (!pieced[i] || !lies(h) || h.angle == 0) continue;
        for (int panel : {h.a, h.b}) {
            // The other panel held by this crease alone along its line: one with a crease of its
            // own there (a lid's tab in its wall's perforations) closes a ring the search closes.
            const int other = panel == h.a ? h.b : h.a;
            const auto at = onLine.find(key(h, panel));
            const auto others = onLine.find(key(h, other));
            if (at == onLine.end() || (others != onLine.end() && others->second.size() > 1))
                continue;
            for (std::size_t j : at->second) {
                const Hinge& g = hinges[j];
                if (j != i && !pieced[j] && g.a != other && g.b != other) h.angle = 0;
            }
        }
    }
}

// checked: the blank's rim as the die check read it, or none.
Net NetOf(const doc::DieShape& shape, double thickness, doc::OutlineKind kind, bool layout,
          const doc::BlankRim* checked = nullptr) {
    Net net;
    net.thickness = thickness > 0 && std::isfinite(thickness) ? thickness : 0.5;
    if (!HasKnives(shape)) {
        net.problem = NetProblem::NoDie;
        return net;
    }
    std::vector<Seg> segs = Pieces(shape);
    ReadDashedKnives(segs);
    ReachNearRules(segs, net.thickness);
    CloseCreaseGaps(segs, net.thickness);
    const Arrangement g = Arrange(segs);
    const std::vector<char> kept = Prune(g);

    // Half-edge 2e runs edge e from u to v, 2e + 1 back; at each node the half-edges leaving it
    // in counter-clockwise order.
    // The half-edges leaving each node in one array: node m's are out[outStart[m] ..
    // outStart[m + 1]).
    const std::size_t ne = g.edges.size();
    std::vector<double> angle(2 * ne, 0);
    auto from = [&](int h) {
        const auto& e = g.edges[static_cast<std::size_t>(h / 2)];
        return h % 2 ? e.v : e.u;
    };
    auto to = [&](int h) { return from(h ^ 1); };
    std::vector<std::size_t> outStart(g.nodes.size() + 1, 0);
    for (std::size_t e = 0; e < ne; ++e)
        if (kept[e])
            for (int n : {g.edges[e].u, g.edges[e].v}) ++outStart[static_cast<std::size_t>(n) + 1];
    for (std::size_t m = 1; m < outStart.size(); ++m) outStart[m] += outStart[m - 1];
    std::vector<int> outAll(outStart.back());
    {
        std::vector<std::size_t> fill(outStart.begin(), outStart.end() - 1);
        for (std::size_t e = 0; e < ne; ++e) {
            if (!kept[e]) continue;
            for (int h : {static_cast<int>(2 * e), static_cast<int>(2 * e + 1)}) {
                const Vec2 a = g.nodes[static_cast<std::size_t>(from(h))];
                const Vec2 b = g.nodes[static_cast<std::size_t>(to(h))];
                angle[static_cast<std::size_t>(h)] = std::atan2(b.y - a.y, b.x - a.x);
                outAll[fill[static_cast<std::size_t>(from(h))]++] = h;
            }
        }
    }
    std::vector<int> pos(2 * ne, 0);
    for (std::size_t m = 0; m + 1 < outStart.size(); ++m) {
        const auto first = outAll.begin() + static_cast<std::ptrdiff_t>(outStart[m]),
                   last = outAll.begin() + static_cast<std::ptrdiff_t>(outStart[m + 1]);
        std::sort(first, last, [&](int a, int b) {
            return angle[static_cast<std::size_t>(a)] < angle[static_cast<std::size_t>(b)] ||
                   (angle[static_cast<std::size_t>(a)] == angle[static_cast<std::size_t>(b)] &&
                    a < b);
        });
        for (auto k = first; k != last; ++k)
            pos[static_cast<std::size_t>(*k)] = static_cast<int>(k - first);
    }

    // Components, to find which face each one's outer boundary lies in.
    std::vector<int> parent(g.nodes.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int n) {
        while (parent[static_cast<std::size_t>(n)] != n)
            n = parent[static_cast<std::size_t>(n)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(n)])];
        return n;
    };
    for (std::size_t e = 0; e < ne; ++e)
        if (kept[e]) parent[static_cast<std::size_t>(root(g.edges[e].u))] = root(g.edges[e].v);

    // Each face traced with it on the left: at the node a half-edge reaches, the next one is
    // the one leaving just clockwise of the way back.
    std::vector<int> cycleOf(2 * ne, -1);
    std::vector<Cycle> cycles;
    {
        // As many as a plane's faces: E - V + 2 a component, of the kept edges and the nodes
        // they reach.
        std::vector<char> reached(g.nodes.size(), 0);
        std::size_t edges = 0, nodes = 0, components = 0;
        for (std::size_t e = 0; e < ne; ++e) {
            if (!kept[e]) continue;
            ++edges;
            for (int n : {g.edges[e].u, g.edges[e].v}) {
                char& r = reached[static_cast<std::size_t>(n)];
                if (!r) r = 1, ++nodes, components += root(n) == n;
            }
        }
        if (edges + 2 * components > nodes) cycles.reserve(edges + 2 * components - nodes);
    }
    // Each cycle traced into these first and then copied at its size: a cycle's own lists
    // grown step by step were four allocations each where a drawing has a hundred thousand.
    std::vector<int> tracedEdges;
    std::vector<Vec2> tracedRing;
    for (std::size_t e = 0; e < ne; ++e) {
        if (!kept[e]) continue;
        for (int h0 : {static_cast<int>(2 * e), static_cast<int>(2 * e + 1)}) {
            if (cycleOf[static_cast<std::size_t>(h0)] >= 0) continue;
            Cycle c;
            const int id = static_cast<int>(cycles.size());
            tracedEdges.clear();
            tracedRing.clear();
            for (int h = h0; cycleOf[static_cast<std::size_t>(h)] < 0;) {
                cycleOf[static_cast<std::size_t>(h)] = id;
                tracedEdges.push_back(h);
                tracedRing.push_back(g.nodes[static_cast<std::size_t>(from(h))]);
                const int back = h ^ 1;
                const auto m = static_cast<std::size_t>(to(h));
                const auto count = static_cast<int>(outStart[m + 1] - outStart[m]);
                h = outAll[outStart[m] +
                           static_cast<std::size_t>(
                               (pos[static_cast<std::size_t>(back)] + count - 1) % count)];
            }
            c.halfEdges.assign(tracedEdges.begin(), tracedEdges.end());
            c.ring.assign(tracedRing.begin(), tracedRing.end());
            c.area = RingArea(c.ring);
            c.component = root(from(h0));
            cycles.push_back(std::move(c));
        }
    }

    // Each component's outer boundary (a cycle turning clockwise) lies in the smallest face of
    // another component round it, or in none.
    std::vector<int> faces;
    for (std::size_t c = 0; c < cycles.size(); ++c)
        if (cycles[c].area > 0) faces.push_back(static_cast<int>(c));
    // The faces round a place: those whose box holds it.
    std::vector<doc::DieBounds> faceBoxes(faces.size());
    for (std::size_t k = 0; k < faces.size(); ++k)
        for (Vec2 v : cycles[static_cast<std::size_t>(faces[k])].ring) faceBoxes[k].Add(v.x, v.y);
    const doc::diecheck::BoxIndex faceIndex(faceBoxes, kTol);
    std::vector<std::size_t> round;
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        if (cycles[c].area > 0) continue;
        const Vec2 p = cycles[c].ring.front();
        double best = 0;
        doc::DieBounds at;
        at.Add(p.x, p.y);
        faceIndex.Near(at, round);
        for (std::size_t k : round) {
            const int f = faces[k];
            const Cycle& face = cycles[static_cast<std::size_t>(f)];
            if (face.component == cycles[c].component) continue;
            if ((cycles[c].host < 0 || face.area < best) && InRing(face.ring, p)) {
                cycles[c].host = f;
                best = face.area;
            }
        }
        if (cycles[c].host >= 0)
            cycles[static_cast<std::size_t>(cycles[c].host)].holes.push_back(static_cast<int>(c));
    }

    // The faces on board: inside the blank's outline as the die check reads it. On a sheet,
    // waste that the copies close in (a slot against the next copy's edge) is no board: there
    // a face needs a fold rule on its edge, unless no copy has any.
    std::optional<doc::BlankRim> ownRim;
    const doc::BlankRim& rim = checked ? *checked : ownRim.emplace(shape, kind);
    bool anyFold = false;
    for (std::size_t e = 0; e < ne; ++e)
        anyFold = anyFold || (kept[e] && FoldKind(g.edges[e].kind));
    std::vector<int> panelOf(cycles.size(), -1);
    for (int f : faces) {
        const Cycle& face = cycles[static_cast<std::size_t>(f)];
        Vec2 at;
        if (!PointInside(face, cycles, at) || !rim.Inside(at.x, at.y)) continue;
        const bool folds = std::any_of(face.halfEdges.begin(), face.halfEdges.end(), [&](int h) {
            return FoldKind(g.edges[static_cast<std::size_t>(h / 2)].kind);
        });
        if (layout && anyFold && !folds) continue;
        // A slot closed at both ends (a flap's end meeting the next panel's edge) leaves its
        // waste enclosed: a strip no fold rule borders, a few boards wide at most (its area
        // within its half perimeter times four thicknesses), or a slot cut to its own width of
        // a couple of millimetres whatever the board (a tab's slot on thin board). It falls
        // out; it is no panel.
        if (anyFold && !folds && !face.ring.empty()) {
            double perimeter = 0;
            for (std::size_t k = 0; k < face.ring.size(); ++k)
                perimeter += Dist(face.ring[k], face.ring[(k + 1) % face.ring.size()]);
            if (std::abs(face.area) <= perimeter / 2 * std::max(4 * net.thickness, kSlotWidth))
                continue;
        }
        std::vector<std::vector<Vec2>> holes;
        for (int h : face.holes) holes.push_back(cycles[static_cast<std::size_t>(h)].ring);
        panelOf[static_cast<std::size_t>(f)] = static_cast<int>(net.panels.size());
        net.panels.push_back(MakePanel(face.ring, std::move(holes)));
    }
    if (net.panels.empty()) {
        net.problem = NetProblem::NoPanels;
        return net;
    }
    auto panelBeside = [&](int h) {
        const Cycle& c = cycles[static_cast<std::size_t>(cycleOf[static_cast<std::size_t>(h)])];
        const int f = c.area > 0 ? cycleOf[static_cast<std::size_t>(h)] : c.host;
        return f < 0 ? -1 : panelOf[static_cast<std::size_t>(f)];
    };

    // Hinges: fold rules between two panels, the collinear pieces of one line between the same
    // two panels as one.
    std::map<std::pair<int, int>, std::vector<std::size_t>> hingesOf;  // each pair's, in order
    for (std::size_t e = 0; e < ne; ++e) {
        if (!kept[e] || !FoldKind(g.edges[e].kind)) continue;
        const int a = panelBeside(static_cast<int>(2 * e));
        const int b = panelBeside(static_cast<int>(2 * e + 1));
        if (a < 0 || b < 0 || a == b) continue;
        const Vec2 p = g.nodes[static_cast<std::size_t>(g.edges[e].u)];
        const Vec2 q = g.nodes[static_cast<std::size_t>(g.edges[e].v)];
        bool merged = false;
        const bool perforated = g.edges[e].kind == doc::kind::Perforation;
        std::vector<std::size_t>& same = hingesOf[std::minmax(a, b)];
        for (std::size_t k : same) {
            Hinge& h = net.hinges[k];
            const double len = Dist(h.p, h.q);
            if (std::abs(Cross(h.p, h.q, p)) / len > kTol ||
                std::abs(Cross(h.p, h.q, q)) / len > kTol)
                continue;
            // Spread the hinge over both, along its own line.
            const Vec2 d{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len};
            const Vec2 o = h.p;
            auto along = [&](Vec2 x) { return (x.x - o.x) * d.x + (x.y - o.y) * d.y; };
            const double lo = std::min({0.0, along(p), along(q)});
            const double hi = std::max({len, along(p), along(q)});
            h.p = {o.x + d.x * lo, o.y + d.y * lo};
            h.q = {o.x + d.x * hi, o.y + d.y * hi};
            h.perforated = h.perforated && perforated;
            merged = true;
            break;
        }
        if (!merged) {
            same.push_back(net.hinges.size());
            net.hinges.push_back({a, b, p, q, 90});
            net.hinges.back().perforated = perforated;
        }
    }
    // A curved crease (an arc's chords) or a bent one between the same two panels: rigid boards
    // cannot turn about each of its pieces, so it folds as one hinge about the line through its
    // two ends farthest apart. A crease closed round a panel (an embossed dot) has no ends: the
    // panel stays in its host's plane, its hinge at 0.
    // The first hinge of each pair of panels takes in the others, in order.
    {
        std::vector<Hinge> joined;
        std::vector<std::vector<Vec2>> endsOf;
        std::vector<char> piecesOf;
        std::map<std::pair<int, int>, std::size_t> firstOf;
        for (const Hinge& o : net.hinges) {
            const auto [it, fresh] = firstOf.emplace(std::minmax(o.a, o.b), joined.size());
            if (fresh) {
                joined.push_back(o);
                endsOf.push_back({o.p, o.q});
                piecesOf.push_back(0);
                continue;
            }
            Hinge& h = joined[it->second];
            h.perforated = h.perforated && o.perforated;
            std::vector<Vec2>& ends = endsOf[it->second];
            ends.push_back(o.p);
            ends.push_back(o.q);
            const Vec2 four[4] = {h.p, h.q, o.p, o.q};
            double far = -1;
            Vec2 from = h.p, to = h.q;
            for (int u = 0; u < 4; ++u)
                for (int v = u + 1; v < 4; ++v)
                    if (Dist(four[u], four[v]) > far)
                        far = Dist(four[u], four[v]), from = four[u], to = four[v];
            h.p = from;
            h.q = to;
            piecesOf[it->second] = 1;
        }
        for (std::size_t i = 0; i < joined.size(); ++i) {
            // Closed: every piece's end is another's.
            const std::vector<Vec2>& ends = endsOf[i];
            bool closed = piecesOf[i] != 0;
            for (std::size_t k = 0; k < ends.size() && closed; ++k) {
                int met = 0;
                for (std::size_t l = 0; l < ends.size(); ++l)
                    if (l != k && Dist(ends[k], ends[l]) <= kTol) ++met;
                closed = met % 2 == 1;
            }
            if (closed) joined[i].angle = 0;
        }
        HoldOnTheirNeighboursCrease(joined, piecesOf);
        net.hinges = std::move(joined);
    }
    // A crease run on past a corner by less than two board thicknesses (a wall's crease ending
    // half a millimetre beyond the dust flap's, on a web) holds the panel beside it by nothing
    // the board could turn about: where that panel has a longer hinge on the same line that the
    // stub runs on from (an end of one at an end of the other), the stub is none. Left in, it
    // would tie the web to two panels that fold apart. A short crease apart from the longer one
    // (a strip's end beyond a slot cut through it) is a hinge of its own.
    std::vector<char> stub(net.hinges.size(), 0);
    std::vector<std::vector<std::size_t>> hingesAt(net.panels.size());  // each panel's
    for (std::size_t j = 0; j < net.hinges.size(); ++j)
        for (int panel : {net.hinges[j].a, net.hinges[j].b})
            hingesAt[static_cast<std::size_t>(panel)].push_back(j);
    for (std::size_t i = 0; i < net.hinges.size(); ++i) {
        const Hinge& h = net.hinges[i];
        if (Dist(h.p, h.q) >= 2 * net.thickness) continue;
        for (int panel : {h.a, h.b})
            for (std::size_t j : hingesAt[static_cast<std::size_t>(panel)]) {
                if (stub[i]) break;
                const Hinge& g = net.hinges[j];
                const double len = Dist(g.p, g.q);
                if (j == i || len <= Dist(h.p, h.q)) continue;
                const bool shares = g.a == h.a || g.a == h.b || g.b == h.a || g.b == h.b;
                const bool runsOn = std::min({Dist(g.p, h.p), Dist(g.p, h.q), Dist(g.q, h.p),
                                              Dist(g.q, h.q)}) <= kTol;
                stub[i] = shares && runsOn && std::abs(Cross(g.p, g.q, h.p)) / len <= kTol &&
                          std::abs(Cross(g.p, g.q, h.q)) / len <= kTol;
            }
    }
    std::size_t left = 0;
    for (std::size_t i = 0; i < net.hinges.size(); ++i)
        if (!stub[i]) net.hinges[left++] = net.hinges[i];
    net.hinges.resize(left);
    // Waste that blanks drawn side by side close round between them (a layout's copies read
    // back from another program, where no sheet says they are copies) is no board: a panel no
    // hinge holds that borders panels of two pieces falls out. Left in, it lay flat among the
    // copies, the largest panel, and their flaps passed through it on the way. So does a panel
    // no hinge holds that panels of one piece close round on every edge, none of it on the
    // blank's rim: knives cut it free inside the blank, and it falls out of the die (a notch's
    // knock-out in a flap's corner; left in, it lay flat where the flap turned through it). So
    // too a slug cut out of the waste within the blank's reach (a hole drawn where a window or a
    // notch has already cut the wall away): a panel no hinge holds that borders no panel, lying
    // inside the hull of the hinged panels. Left in, it lay flat beside the folded box and stood
    // it over its sizes. A card cut beside the blank, outside that hull, stays.
    if (!layout && net.panels.size() > 1) {
        const std::size_t n = net.panels.size();
        HingedPieces pieces(net);
        std::vector<int> faceOf(n, -1);
        for (int f : faces)
            if (panelOf[static_cast<std::size_t>(f)] >= 0)
                faceOf[static_cast<std::size_t>(panelOf[static_cast<std::size_t>(f)])] = f;
        std::vector<Vec2> hinged;
        for (std::size_t i = 0; i < n; ++i)
            if (pieces.Hinged(i))
                hinged.insert(hinged.end(), net.panels[i].outline.begin(),
                              net.panels[i].outline.end());
        const std::vector<Vec2> reach = HullOf(std::move(hinged));
        std::vector<int> placeOf(n, -1);
        int kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            int first = -1;
            bool waste = false, borders = false;
            bool enclosed = !pieces.Hinged(i) && faceOf[i] >= 0;
            if (!pieces.Hinged(i) && faceOf[i] >= 0) {
                for (int h : cycles[static_cast<std::size_t>(faceOf[i])].halfEdges) {
                    const int j = panelBeside(h ^ 1);
                    borders = borders || j >= 0;
                    if (j < 0 || !pieces.Hinged(static_cast<std::size_t>(j))) {
                        enclosed = false;
                        continue;
                    }
                    const int piece = pieces.Root(j);
                    if (first < 0) first = piece;
                    if (piece != first) {
                        waste = true;
                        break;
                    }
                }
                waste =
                    waste || enclosed || (!borders && InsideHull(reach, net.panels[i].centroid));
            }
            if (!waste) placeOf[i] = kept++;
        }
        if (static_cast<std::size_t>(kept) < n) {
            std::vector<Panel> panels;
            panels.reserve(static_cast<std::size_t>(kept));
            for (std::size_t i = 0; i < n; ++i)
                if (placeOf[i] >= 0) panels.push_back(std::move(net.panels[i]));
            net.panels = std::move(panels);
            for (Hinge& h : net.hinges) {
                h.a = placeOf[static_cast<std::size_t>(h.a)];
                h.b = placeOf[static_cast<std::size_t>(h.b)];
            }
        }
    }
    // The largest panel; of panels as large to a thousandth of a square millimetre (the same
    // wall drawn twice, its corners read back from a file a hair off), the first.
    constexpr double kSameArea = 1e-3;  // mm2
    net.base = 0;
    for (std::size_t i = 1; i < net.panels.size(); ++i)
        if (net.panels[i].area > net.panels[static_cast<std::size_t>(net.base)].area + kSameArea)
            net.base = static_cast<int>(i);
    FindPieces(net);
    return net;
}

}  // namespace

Net BuildNet(const doc::DieShape& shape, double thickness) {
    return NetOf(shape, thickness, doc::OutlineKind::KnifeLoop, false);
}

Net BuildNet(doc::CVeltranoDoc& d, int layerCode) {
    using namespace doc::layer;
    const bool layout = layerCode == LayoutBottom || layerCode == LayoutLid ||
                        layerCode == LayoutBottomLid || layerCode == FreeLayout ||
                        layerCode == LayoutBottomLiner || layerCode == LayoutLidLiner ||
                        layerCode == LayoutBottomLidLiner;
    const doc::DieShape shape = doc::ReadDieShape(d, layerCode);
    doc::OutlineKind kind =
        layout ? doc::OutlineKind::KnifeLoop : models::catalogue::OutlineKindOf(d.m_strModelName);
    const double thickness = static_cast<double>(d.m_fThickness);
    if (!HasKnives(shape)) return NetOf(shape, thickness, kind, layout);
    // The die check the dialogs and Check die make: a die it refuses is not folded.
    std::unique_ptr<doc::BlankRim> rim;
    doc::DieFault fault = layout ? doc::LayoutDieFault(shape) : doc::BlankFault(shape, kind, rim);
    // A die of no style (drawn by hand or imported) may bound its blank as some catalogue
    // styles do on purpose, its pieces cut out along perforated edges: sound as such a blank,
    // it folds as one, as veltrano-cli check judges it. A score run on past the blank is still
    // refused: drawn by hand it is the slip Check die names.
    if (fault && !layout && d.m_strModelName.empty()) {
        std::unique_ptr<doc::BlankRim> perforatedRim;
        if (!doc::BlankFault(shape, doc::OutlineKind::PerforatedEdges, perforatedRim)) {
            fault = {};
            kind = doc::OutlineKind::PerforatedEdges;
            rim = std::move(perforatedRim);
        }
    }
    if (fault) {
        fault.layer = layerCode;
        Net refused;
        refused.thickness = thickness > 0 && std::isfinite(thickness) ? thickness : 0.5;
        refused.problem = NetProblem::DieFault;
        refused.fault = fault;
        return refused;
    }
    Net net = NetOf(shape, thickness, kind, layout, rim.get());
    rim.reset();
    if (net.problem != NetProblem::None) return net;
    const bool style = IsStyleLayer(d, layerCode);
    if (style && !net.otherBases.empty()) {
        // The style's search folds its main piece alone: the other pieces, flat or folded, are
        // no part of the box its sizes give.
        std::vector<int> panels, hinges;
        Net main = PieceNet(net, net.base, panels, hinges);
        SetDefaultAngles(main, d, layerCode);
        PutPiece(net, main, panels, hinges);
        if (main.base >= 0) net.base = panels[static_cast<std::size_t>(main.base)];
    } else {
        SetDefaultAngles(net, d, layerCode);
    }
    KeepLidsRaisedWhereTheyFoldLessDeep(net);
    if (!style || !net.otherBases.empty()) {
        // A layout's copies fold as the style's blanks they copy (its own layers folded first);
        // any other piece, and any die of no style, from its own panels.
        std::vector<Net> blanks;
        if (layout && !d.m_strModelName.empty())
            for (const int blank : {Bottom, Lid, BottomLiner, LidLiner})
                if (d.Layer(blank) != nullptr) {
                    Net b = BuildNet(d, blank);
                    if (b.problem == NetProblem::None) blanks.push_back(std::move(b));
                }
        FoldPieces(net, std::move(blanks), style);
    }
    PlaceLids(net);
    return net;
}

}  // namespace fold
