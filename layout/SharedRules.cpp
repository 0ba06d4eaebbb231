/*
 * Gives each stretch that rules of neighbouring copies share to one rule, and cuts, joins or drops
 * the others. MergeSharedRules measures the die lines and arcs of each copy, pairs those that
 * overlap and unites the pairs into groups. ResolveLines or ResolveArcs then lays a group out as
 * breaks along its common carrier, has Owners choose who keeps each stretch and writes the
 * resulting pieces into a plan. The layer is just read until all plans are made, because rules
 * refer to records by index; Rebuild swaps the records in at the very end.
 */
#include "layout/SharedRules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

#include "doc/Document.h"
#include "doc/Records.h"

namespace layout {

namespace {

constexpr double kPi = 3.141592653589793;

// fmod keeps the sign of its argument, so a negative angle is lifted by one turn: -90 becomes 270.
double Mod360(double a) {
    double m = std::fmod(a, 360.0);
    if (m < 0) m += 360.0;
    return m;
}

// How much a rule of the kind cuts: on a stretch two rules share, the one that cuts more stays.
int Strength(int kind) {
    switch (kind) {
        case doc::kind::Knife:
            return 5;
        case doc::kind::Perforation:
            return 4;
        case doc::kind::CutCrease:
            return 3;
        case doc::kind::Score:
            return 2;
        case doc::kind::Crease:
            return 1;
        default:
            return 0;
    }
}

// Starts inside out, so the first point added sets all four sides and a box without points meets
// nothing.
struct Box {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void Add(double x, double y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The box added must hold a point already: an untouched one would stretch this box over the
    // whole range.
    void Add(const Box& b) {
        Add(b.minX, b.minY);
        Add(b.maxX, b.maxY);
    }
    // Touching counts, and so does a gap of up to tol, since edges laid against each other may
    // miss by a rounding error.
    bool Meets(const Box& b, double tol) const {
        return minX <= b.maxX + tol && b.minX <= maxX + tol && minY <= b.maxY + tol &&
               b.minY <= maxY + tol;
    }
};

struct Rule {
    bool arc = false;
    int index = 0;  // in the layer's lines or arcs
    int copy = 0;
    int kind = 0;
    double length = 0;
    Box box;
};

// Disjoint sets of indices. The root of a set is its smallest index, which Owners relies on to
// find the first drawn member.
class Groups {
  public:
    explicit Groups(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    std::size_t Root(std::size_t i) {
        while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void Unite(std::size_t a, std::size_t b) {
        a = Root(a), b = Root(b);
        if (a != b) parent_[std::max(a, b)] = std::min(a, b);
    }

  private:
    std::vector<std::size_t> parent_;
};

// Twice the signed area of the triangle the two vectors span; divided by the length of the first,
// it is the distance of the second's end from the first's carrier.
double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// How long two lines share one carrier line: the other's ends within tol of either's carrier.
double SharedLength(const doc::CLinia& a, const doc::CLinia& b, double tol) {
    // Projects q onto p and measures the overlap there. With p from 0 to 100 and q from 60 to 150
    // it is 100 - 60 = 40; with q from 120 to 150 it is -20, which callers reject as not above
    // tol.
    auto along = [tol](const doc::CLinia& p, const doc::CLinia& q) {
        const double rx = p.x2 - p.x1, ry = p.y2 - p.y1, len = std::hypot(rx, ry);
        // Also keeps the divisions by len below from dividing by zero.
        if (!(len > 0)) return 0.0;
        const double off1 = std::fabs(Cross(rx, ry, q.x1 - p.x1, q.y1 - p.y1)) / len;
        const double off2 = std::fabs(Cross(rx, ry, q.x2 - p.x1, q.y2 - p.y1)) / len;
        if (!(off1 <= tol && off2 <= tol)) return 0.0;
        const double u1 = ((q.x1 - p.x1) * rx + (q.y1 - p.y1) * ry) / len;
        const double u2 = ((q.x2 - p.x1) * rx + (q.y2 - p.y1) * ry) / len;
        return std::min(len, std::max(u1, u2)) - std::max(0.0, std::min(u1, u2));
    };
    // Tried both ways because a short line's direction is less exact: the long line's far ends can
    // miss the short one's carrier while the short one's ends lie well within tol of the long
    // one's.
    return std::max(along(a, b), along(b, a));
}

double Sweep(const doc::CLuk& a) {
    return doc::ArcSweep(a.startAngle, a.endAngle);
}

// How long two arcs share one circle.
double SharedLength(const doc::CLuk& a, const doc::CLuk& b, double tol) {
    if (!(std::hypot(b.cx - a.cx, b.cy - a.cy) <= tol && std::fabs(a.radius - b.radius) <= tol))
        return 0.0;
    const double pa = Sweep(a), pb = Sweep(b);
    // Measured from a's start, a covers 0 to pa and b covers s0 to s0 + pb, which may run past
    // 360.
    const double s0 = Mod360(b.startAngle - a.startAngle);
    double shared = std::max(0.0, std::min(pa, s0 + pb) - s0);
    // The part of b past 360 lies at the start of a again. With a from 0 to 90 and b starting at
    // 300 with a sweep of 100, the first term gives 0 and this one min(90, 40) = 40 degrees.
    if (s0 + pb > 360.0) shared += std::max(0.0, std::min(pa, s0 + pb - 360.0));
    return shared * kPi / 180.0 * a.radius;
}

// The ends of a group's runs on their common carrier, drawn together: values within tol of the
// first of a cluster are that value, so the stretches between them are longer than tol.
class Breaks {
  public:
    // Each value is compared with the first of its cluster, not with its neighbour, so a cluster
    // cannot creep along. With tol 0.1, the values 0, 0.06 and 0.12 give the points 0 and 0.12.
    Breaks(std::vector<double> values, double tol) {
        std::sort(values.begin(), values.end());
        for (double v : values)
            if (points_.empty() || v - points_.back() > tol) points_.push_back(v);
    }
    // The place of the cluster a value lies in.
    std::size_t Of(double v) const {
        // A cluster is known by its smallest value, so the last point not above v is the right
        // one. This holds for values the breaks were built from; callers compute them the same way
        // both times.
        const auto it = std::upper_bound(points_.begin(), points_.end(), v);
        return it == points_.begin() ? 0 : static_cast<std::size_t>(it - points_.begin()) - 1;
    }
    double At(std::size_t i) const { return points_[i]; }
    std::size_t Size() const { return points_.size(); }

  private:
    std::vector<double> points_;
};

// A member's spans on the common carrier, as stretch places [from, to) of the breaks.
struct Member {
    const Rule* rule;
    // A line has one span. An arc that passes the reference's start has two, the one with its end
    // last. An empty span [k, k) covers nothing.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    bool Covers(std::size_t k) const {
        for (const auto& [from, to] : spans)
            if (from <= k && k < to) return true;
        return false;
    }
};

// Which member keeps each stretch, or -1 where none lies: the strongest kind. Rules of one kind
// that share a stretch join, as the line clean-up joins them: the one that covers all the others
// cover stays as it is, else the first drawn takes in the others' runs.
std::vector<int> Owners(const std::vector<Member>& members, std::size_t stretches) {
    const std::size_t n = members.size();
    // Joining is transitive: if the first shares a stretch with the second and the second with the
    // third, all three form one chain, even where the first and third never touch.
    Groups chains(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (members[i].rule->kind != members[j].rule->kind) continue;
            for (std::size_t k = 0; k < stretches; ++k)
                if (members[i].Covers(k) && members[j].Covers(k)) {
                    chains.Unite(i, j);
                    break;
                }
        }
    // Each chain's member that keeps its stretches (members come in drawing order).
    std::vector<std::size_t> keeper(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t root = chains.Root(i);
        if (root != i) continue;
        // The root is the chain's first drawn member.
        std::size_t chosen = i;
        // Searched in drawing order, so of two identical rules the earlier one stays. With spans
        // [0, 2) and [1, 3) neither covers all, and the first drawn keeps [0, 3).
        for (std::size_t c = i; c < n; ++c) {
            if (chains.Root(c) != root) continue;
            bool all = true;
            for (std::size_t k = 0; k < stretches && all; ++k)
                for (std::size_t o = 0; o < n; ++o)
                    if (chains.Root(o) == root && members[o].Covers(k) && !members[c].Covers(k)) {
                        all = false;
                        break;
                    }
            if (all) {
                chosen = c;
                break;
            }
        }
        keeper[i] = chosen;
    }
    // Chains of different kinds compete stretch by stretch. A crease over [0, 3) and a knife over
    // [1, 2) give the owners crease, knife, crease, so the crease ends up in two pieces.
    std::vector<int> owner(stretches, -1);
    for (std::size_t k = 0; k < stretches; ++k) {
        int best = -1;
        for (std::size_t m = 0; m < n; ++m)
            if (members[m].Covers(k) &&
                (best < 0 || Strength(members[m].rule->kind) >
                                 Strength(members[static_cast<std::size_t>(best)].rule->kind)))
                best = static_cast<int>(m);
        // The stretch goes to the chain's keeper, which need not cover it itself; that is how a
        // rule grows over the runs of those it joins.
        if (best >= 0)
            owner[k] = static_cast<int>(keeper[chains.Root(static_cast<std::size_t>(best))]);
    }
    return owner;
}

// The runs of stretches a member keeps, each [from, to); whether they are the ones it covers.
std::vector<std::pair<std::size_t, std::size_t>> Kept(const std::vector<int>& owner, int m,
                                                      const Member& member, bool& whole) {
    // Becomes false both when the member loses a stretch and when it gains one. A member that
    // stays whole is left out of the plan, so its record is not touched.
    whole = true;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t k = 0; k < owner.size(); ++k) {
        const bool kept = owner[k] == m;
        if (kept != member.Covers(k)) whole = false;
        if (!kept) continue;
        if (!runs.empty() && runs.back().second == k)
            runs.back().second = k + 1;
        else
            runs.push_back({k, k + 1});
    }
    return runs;
}

using LinePlan = std::vector<std::vector<doc::CLinia>>;
using ArcPlan = std::vector<std::vector<doc::CLuk>>;

// Plans the lines of one group, which must come in drawing order. Places are distances along the
// longest line, whose direction is the least sensitive to small errors in its ends.
void ResolveLines(const doc::LayerGroup& layer, const std::vector<const Rule*>& group, double tol,
                  LinePlan& plan, std::vector<char>& planned) {
    const Rule* ref = group.front();
    for (const Rule* r : group)
        if (r->length > ref->length) ref = r;
    const doc::CLinia& R = *layer.m_aLines[ref->index];
    // The length is above tol for every rule collected, so the division is sound and (ux, uy) is a
    // unit vector.
    const double ux = (R.x2 - R.x1) / ref->length, uy = (R.y2 - R.y1) / ref->length;
    auto param = [&](double x, double y) { return (x - R.x1) * ux + (y - R.y1) * uy; };
    std::vector<double> values;
    for (const Rule* r : group) {
        const doc::CLinia& l = *layer.m_aLines[r->index];
        values.push_back(param(l.x1, l.y1));
        values.push_back(param(l.x2, l.y2));
    }
    const Breaks breaks(values, tol);
    // No two separate breaks means no stretch to hand out; the group then stays as drawn.
    if (breaks.Size() < 2) return;
    std::vector<Member> members;
    for (const Rule* r : group) {
        const doc::CLinia& l = *layer.m_aLines[r->index];
        const double t1 = param(l.x1, l.y1), t2 = param(l.x2, l.y2);
        // Ordered by place, not by drawing direction, so lines drawn in opposite directions can
        // still be compared.
        members.push_back({r, {{breaks.Of(std::min(t1, t2)), breaks.Of(std::max(t1, t2))}}});
    }
    const std::vector<int> owner = Owners(members, breaks.Size() - 1);
    // The rules' own ends at the breaks, the first drawn's where several end at one.
    std::vector<std::pair<double, double>> endAt(breaks.Size());
    std::vector<char> hasEnd(breaks.Size(), 0);
    for (const Rule* r : group) {
        const doc::CLinia& l = *layer.m_aLines[r->index];
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            const std::size_t k = breaks.Of(param(x, y));
            if (!hasEnd[k]) endAt[k] = {x, y}, hasEnd[k] = 1;
        }
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
        bool whole = true;
        const auto runs = Kept(owner, static_cast<int>(m), members[m], whole);
        if (whole) continue;
        const doc::CLinia& l = *layer.m_aLines[members[m].rule->index];
        const double t1 = param(l.x1, l.y1), t2 = param(l.x2, l.y2);
        // Pieces keep the direction the line was drawn in, which may run against the reference.
        const bool forward = t1 <= t2;
        const std::size_t lo = members[m].spans[0].first, hi = members[m].spans[0].second;
        // A place of the member at a break: its own end, another rule's end there, or the place
        // on its own run.
        auto point = [&](std::size_t k, double& x, double& y) {
            // The line's own ends come first, so an end it keeps does not move, not even by less
            // than tol. For a line drawn backwards the low break is its second end.
            if (k == lo || k == hi) {
                const bool first = (k == lo) == forward;
                x = first ? l.x1 : l.x2;
                y = first ? l.y1 : l.y2;
                return;
            }
            // Taking the other rule's exact end makes the two rules meet in one point instead of
            // nearly meeting.
            if (hasEnd[k]) {
                x = endAt[k].first, y = endAt[k].second;
                return;
            }
            const double f = (breaks.At(k) - t1) / (t2 - t1);
            x = l.x1 + f * (l.x2 - l.x1);
            y = l.y1 + f * (l.y2 - l.y1);
        };
        std::vector<doc::CLinia>& out = plan[static_cast<std::size_t>(members[m].rule->index)];
        // Marked even if no piece follows: a planned record with an empty list is one to be
        // dropped.
        planned[static_cast<std::size_t>(members[m].rule->index)] = 1;
        out.clear();
        auto add = [&](std::size_t from, std::size_t to) {
            // Copied whole, so the piece keeps the kind and the other fields of the line and
            // differs in its ends.
            doc::CLinia piece = l;
            double ax, ay, bx, by;
            point(forward ? from : to, ax, ay);
            point(forward ? to : from, bx, by);
            piece.x1 = ax, piece.y1 = ay, piece.x2 = bx, piece.y2 = by;
            out.push_back(piece);
        };
        // Pieces go out in the order the line runs. A crease from 0 to 100 with a knife over 40 to
        // 60 becomes 0 to 40 and 60 to 100; drawn the other way, it becomes 100 to 60 and 40 to 0.
        if (forward)
            for (const auto& [from, to] : runs) add(from, to);
        else
            for (auto it = runs.rbegin(); it != runs.rend(); ++it) add(it->first, it->second);
    }
}

// Does for arcs what ResolveLines does for lines, with angles as places. The difference is that a
// circle closes: the first and last breaks are the same spot, so spans and runs may have to go
// around it.
void ResolveArcs(const doc::LayerGroup& layer, const std::vector<const Rule*>& group, double tol,
                 ArcPlan& plan, std::vector<char>& planned) {
    const Rule* ref = group.front();
    for (const Rule* r : group)
        if (r->length > ref->length) ref = r;
    const doc::CLuk& R = *layer.m_aArcs[ref->index];
    if (!(R.radius > 0)) return;
    // Breaks works in degrees here, so the length tol is turned into the angle it spans: 0.1 at
    // radius 50 is about 0.115 degrees.
    const double tolDeg = tol / R.radius * 180.0 / kPi;
    // Angles from the reference's start, 0 to 360.
    std::vector<double> values{0.0, 360.0};
    std::vector<std::pair<double, double>> own;  // each member's start and sweep
    for (const Rule* r : group) {
        const doc::CLuk& a = *layer.m_aArcs[r->index];
        const double s = Mod360(a.startAngle - R.startAngle), e = s + Sweep(a);
        own.push_back({s, Sweep(a)});
        values.push_back(s);
        // An end past the full turn is brought back: start 300 and sweep 100 end at 40. Exactly
        // 360 stays, as the end of the last stretch.
        values.push_back(e > 360.0 ? e - 360.0 : e);
    }
    const Breaks breaks(values, tolDeg);
    const std::size_t last = breaks.Size() - 1;  // the place of 360 (or of what 360 joined)
    if (last < 1) return;
    std::vector<Member> members;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const auto [s, sweep] = own[i];
        const std::size_t from = breaks.Of(s),
                          to = breaks.Of(s + sweep > 360.0 ? s + sweep - 360.0 : s + sweep);
        Member m{group[i], {}};
        // An arc across the reference's start is cut in two there: start 300 and sweep 100 cover
        // 300 to 360 and 0 to 40. A full circle starting elsewhere likewise covers every stretch
        // in two spans.
        if (s + sweep > 360.0 || (to <= from && sweep > tolDeg)) {
            m.spans.push_back({from, last});
            m.spans.push_back({0, to});
        } else {
            m.spans.push_back({from, to});
        }
        members.push_back(m);
    }
    const std::vector<int> owner = Owners(members, last);
    // The rules' own start and end angles at the breaks, the first drawn's where several meet.
    std::vector<double> startAt(last + 1), endAt(last + 1);
    std::vector<char> hasStart(last + 1, 0), hasEnd(last + 1, 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const doc::CLuk& a = *layer.m_aArcs[members[i].rule->index];
        // The start is looked up anew, while the end is that of the last span, which holds for one
        // span as well as for two.
        const std::size_t from = breaks.Of(own[i].first), to = members[i].spans.back().second;
        if (!hasStart[from]) startAt[from] = a.startAngle, hasStart[from] = 1;
        if (!hasEnd[to]) endAt[to] = a.endAngle, hasEnd[to] = 1;
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
        bool whole = true;
        auto runs = Kept(owner, static_cast<int>(m), members[m], whole);
        if (whole) continue;
        // A run ending at 360 goes on with the one starting at 0.
        if (runs.size() > 1 && runs.back().second == last && runs.front().first == 0) {
            // Without this an arc kept across the reference's start would be cut there. With last
            // = 5, the runs [0, 2) and [4, 5) become the one run [4, 7), and angle takes place 7
            // back to 2.
            runs.back().second = last + runs.front().second;
            runs.erase(runs.begin());
        }
        const doc::CLuk& a = *layer.m_aArcs[members[m].rule->index];
        const std::size_t start = breaks.Of(own[m].first);
        const std::size_t end = members[m].spans.back().second;
        auto angle = [&](std::size_t k, bool isEnd) {
            const std::size_t at = k > last ? k - last : k;
            // The arc's own angle comes first, then another rule's angle of the same role, then
            // one of the opposite role, since one rule may start where another ends. Failing all,
            // the break is turned back from the reference's start into an angle.
            if (!isEnd && at == start) return a.startAngle;
            if (isEnd && at == end) return a.endAngle;
            if (isEnd && hasEnd[at]) return endAt[at];
            if (!isEnd && hasStart[at]) return startAt[at];
            if (hasEnd[at]) return endAt[at];
            if (hasStart[at]) return startAt[at];
            return Mod360(R.startAngle + breaks.At(at));
        };
        std::vector<doc::CLuk>& out = plan[static_cast<std::size_t>(members[m].rule->index)];
        planned[static_cast<std::size_t>(members[m].rule->index)] = 1;
        out.clear();
        for (const auto& [from, to] : runs)
            out.emplace_back(a.kind, a.cx, a.cy, a.radius, angle(from, false), angle(to, true),
                             a.bridgeWidth, a.bridgeCount);
    }
}

// The layer's records with each planned one replaced by its pieces (none: dropped).
template <class T>
void Rebuild(platform::ObjArray<T>& records, const std::vector<std::vector<T>>& plan,
             const std::vector<char>& planned) {
    std::vector<std::unique_ptr<T>> all;
    all.reserve(static_cast<std::size_t>(records.GetSize()));
    // Taken from last to first, so no removal shifts a record still to be taken; the reversal
    // restores the drawing order.
    for (int i = records.GetSize() - 1; i >= 0; --i) all.push_back(records.Detach(i));
    std::reverse(all.begin(), all.end());
    platform::ObjArray<T> out;
    out.Reserve(static_cast<int>(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!planned[i]) {
            // Records without a plan are moved, not copied, and so remain the same objects.
            out.Add(std::move(all[i]));
            continue;
        }
        for (const T& piece : plan[i]) out.Add(std::make_unique<T>(piece));
    }
    records = std::move(out);
}

}  // namespace

void MergeSharedRules(doc::LayerGroup& layer, const std::vector<CopyRecords>& copies, double tol) {
    // Rules within one copy are never compared with each other, so a single copy has nothing to
    // merge.
    if (copies.size() < 2) return;
    // The die rules of each copy and the box they fill.
    std::vector<Rule> rules;
    std::vector<Box> boxes(copies.size());
    for (std::size_t c = 0; c < copies.size(); ++c) {
        const CopyRecords& r = copies[c];
        for (int i = r.firstLine; i < r.endLine && i < layer.m_aLines.GetSize(); ++i) {
            const doc::CLinia& l = *layer.m_aLines[i];
            if (!doc::IsDieKind(l.kind)) continue;
            Rule rule;
            rule.index = i;
            rule.copy = static_cast<int>(c);
            rule.kind = l.kind;
            rule.length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            rule.box.Add(l.x1, l.y1);
            rule.box.Add(l.x2, l.y2);
            // Too short to share more than tol with anything. Skipped before the copy's box grows,
            // so it does not widen the search either.
            if (!(rule.length > tol)) continue;
            boxes[c].Add(rule.box);
            rules.push_back(rule);
        }
        for (int i = r.firstArc; i < r.endArc && i < layer.m_aArcs.GetSize(); ++i) {
            const doc::CLuk& a = *layer.m_aArcs[i];
            if (!doc::IsDieKind(a.kind)) continue;
            Rule rule;
            rule.arc = true;
            rule.index = i;
            rule.copy = static_cast<int>(c);
            rule.kind = a.kind;
            // Length along the curve, so that lines and arcs are measured against tol in the same
            // unit.
            rule.length = Sweep(a) * kPi / 180.0 * a.radius;
            rule.box.Add(a.minX, a.minY);
            rule.box.Add(a.maxX, a.maxY);
            if (!(rule.length > tol)) continue;
            boxes[c].Add(rule.box);
            rules.push_back(rule);
        }
    }
    // The copies whose boxes meet: only there can two copies' rules lie on one line.
    std::vector<std::vector<std::size_t>> near(copies.size());
    {
        // A sweep from left to right, which spares testing every pair of copies.
        std::vector<std::size_t> order(copies.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return boxes[a].minX < boxes[b].minX; });
        for (std::size_t a = 0; a < order.size(); ++a)
            for (std::size_t b = a + 1; b < order.size(); ++b) {
                const Box &p = boxes[order[a]], &q = boxes[order[b]];
                // Later boxes start at least as far right, so none of them can reach p either.
                if (q.minX > p.maxX + tol) break;
                if (!p.Meets(q, tol)) continue;
                near[order[a]].push_back(order[b]);
                near[order[b]].push_back(order[a]);
            }
    }
    // Each copy's rules lie together in the list, in drawing order.
    std::vector<std::size_t> from(copies.size() + 1, rules.size());
    for (std::size_t i = rules.size(); i-- > 0;) from[static_cast<std::size_t>(rules[i].copy)] = i;
    for (std::size_t c = copies.size(); c-- > 0;) from[c] = std::min(from[c], from[c + 1]);
    // Rules of two neighbouring copies on one carrier, sharing more than tol, form a group:
    // only the rules of each that reach into the other's box are compared.
    Groups groups(rules.size());
    std::vector<char> grouped(rules.size(), 0);
    std::vector<std::size_t> inA, inB;
    for (std::size_t a = 0; a < copies.size(); ++a)
        for (std::size_t b : near[a]) {
            // Each pair of neighbours is listed under both copies; it is handled once, from the
            // lower one.
            if (b < a) continue;
            inA.clear(), inB.clear();
            for (std::size_t i = from[a]; i < from[a + 1]; ++i)
                if (rules[i].box.Meets(boxes[b], tol)) inA.push_back(i);
            for (std::size_t j = from[b]; j < from[b + 1]; ++j)
                if (rules[j].box.Meets(boxes[a], tol)) inB.push_back(j);
            for (std::size_t i : inA)
                for (std::size_t j : inB) {
                    const Rule &p = rules[i], &q = rules[j];
                    // Lines never pair with arcs, so a group holds one sort of record and its
                    // first member tells which. The cheap box test comes before the exact
                    // measurement.
                    if (p.arc != q.arc || !p.box.Meets(q.box, tol)) continue;
                    const double shared =
                        p.arc
                            ? SharedLength(*layer.m_aArcs[p.index], *layer.m_aArcs[q.index], tol)
                            : SharedLength(*layer.m_aLines[p.index], *layer.m_aLines[q.index], tol);
                    // Rules that just meet end to end share nothing and stay apart.
                    if (!(shared > tol)) continue;
                    // Uniting collects more than two rules where several copies lie on one
                    // carrier, and may bring together two rules of one copy through a rule of
                    // another.
                    groups.Unite(i, j);
                    grouped[i] = grouped[j] = 1;
                }
        }
    if (std::find(grouped.begin(), grouped.end(), 1) == grouped.end()) return;
    // These pointers lead into rules, which must not grow or be reordered from here on.
    std::vector<std::vector<const Rule*>> byRoot(rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i)
        if (grouped[i]) byRoot[groups.Root(i)].push_back(&rules[i]);
    LinePlan linePlan(static_cast<std::size_t>(layer.m_aLines.GetSize()));
    ArcPlan arcPlan(static_cast<std::size_t>(layer.m_aArcs.GetSize()));
    std::vector<char> linePlanned(linePlan.size(), 0), arcPlanned(arcPlan.size(), 0);
    for (std::vector<const Rule*>& group : byRoot) {
        if (group.size() < 2) continue;
        // By index means in drawing order, on which the choice of the first drawn member and of
        // the ends at a break depends.
        std::sort(group.begin(), group.end(),
                  [](const Rule* a, const Rule* b) { return a->index < b->index; });
        if (group.front()->arc)
            ResolveArcs(layer, group, tol, arcPlan, arcPlanned);
        else
            ResolveLines(layer, group, tol, linePlan, linePlanned);
    }
    // A group whose members all stay whole plans nothing, and then the records are not rebuilt.
    // Lines and arcs are separate arrays, so rebuilding one leaves the other's indices valid.
    if (std::find(linePlanned.begin(), linePlanned.end(), 1) != linePlanned.end())
        Rebuild(layer.m_aLines, linePlan, linePlanned);
    if (std::find(arcPlanned.begin(), arcPlanned.end(), 1) != arcPlanned.end())
        Rebuild(layer.m_aArcs, arcPlan, arcPlanned);
}

}  // namespace layout
