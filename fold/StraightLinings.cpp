// Boards held under a lining folded straight over its wall's top, laid board on board.
#include "fold/StraightLinings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "fold/DoubleWalls.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"
#include "fold/Order.h"

namespace fold {
namespace {

// Two boards are parallel where their normals lie within a degree of each other (either sense).
const double kParallel = std::cos(std::numbers::pi / 180);
// The most boards of one set that are put in order (their orders tried one by one).
constexpr std::size_t kMostInASet = 6;
// Two creases run along each other where they lie within a degree (the sine between them).
const double kAlong = std::sin(std::numbers::pi / 180);

bool Overlaps(const BoardExtent& a, const BoardExtent& b, double t) {
    return std::min(a.u1, b.u1) - std::max(a.u0, b.u0) > t &&
           std::min(a.v1, b.v1) - std::max(a.v0, b.v0) > t;
}

// Whether panel hangs beyond of in the tree.
bool Beyond(const HingeTree& tree, std::size_t panel, std::size_t of) {
    for (int p = tree.parent[panel]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
        if (static_cast<std::size_t>(p) == of) return true;
    return false;
}

// How many hinges the panel hangs from the base over.
int DepthOf(const HingeTree& tree, std::size_t panel) {
    int depth = 0;
    for (int p = tree.parent[panel]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)]) ++depth;
    return depth;
}

struct Doubled {
    std::size_t hinge, a, b;
};

// How deep the box crosses with its hinges risen by so much more (one a hinge).
using Crossed = std::function<double(const std::vector<double>& rises)>;

// The boards one straight lining holds: parallel to it, over it, reaching past its face toward
// the wall and not wholly beyond the wall; none that carries the lining or its wall, nor hangs
// from the lining. With inside, also those the stacking laid just inside it (within as many
// boards as a set lays), which belong under it all the same.
std::vector<std::size_t> HeldBetween(const Net& net, const HingeTree& tree,
                                     const std::vector<Pose>& poses, std::size_t lining,
                                     std::size_t wall, const LiningFrame& f, bool inside = false) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness, eps = 0.05 * t;
    const BoardExtent wallAt = BoardExtentIn(net, poses[wall], wall, f);
    const BoardExtent self = BoardExtentIn(net, poses[lining], lining, f);
    std::vector<std::size_t> held;
    if (wallAt.n0 < self.n1 - eps) return held;
    for (std::size_t b = 0; b < n; ++b) {
        if (b == lining || b == wall || tree.hinge[b] < 0) continue;
        if (Beyond(tree, lining, b) || Beyond(tree, wall, b) || Beyond(tree, b, lining)) continue;
        if (std::abs(Dot(poses[b].Turn({0, 0, 1}), f.normal)) < kParallel) continue;
        const BoardExtent e = BoardExtentIn(net, poses[b], b, f);
        const double past = inside ? self.n0 - static_cast<double>(kMostInASet) * t : self.n1;
        if (!Overlaps(e, self, t) || e.n1 <= past + eps || e.n0 >= wallAt.n1 - eps) continue;
        held.push_back(b);
    }
    return held;
}

// Each lining doubled straight over the top of a wall standing on the base, and its wall.
std::vector<std::pair<std::size_t, std::size_t>> StraightLiningsOf(const Net& net,
                                                                   const HingeTree& tree,
                                                                   const std::vector<Pose>& poses) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t lining = 0; lining < net.panels.size(); ++lining) {
        const int h = tree.hinge[lining], wall = tree.parent[lining];
        if (h < 0 || wall < 0 || wall == net.base) continue;
        if (tree.parent[static_cast<std::size_t>(wall)] != net.base) continue;
        const Hinge& top = net.hinges[static_cast<std::size_t>(h)];
        if (std::abs(top.angle) < 179) continue;
        // Over the wall's top: its crease runs along the wall's foot, not up the wall's side (a
        // corner piece doubled round the wall's end is no lining of it).
        const int foot = tree.hinge[static_cast<std::size_t>(wall)];
        if (foot < 0) continue;
        if (!Parallel(top, net.hinges[static_cast<std::size_t>(foot)], kAlong)) continue;
        if (Dot(poses[lining].Turn({0, 0, 1}),
                poses[static_cast<std::size_t>(wall)].Turn({0, 0, 1})) > -kParallel)
            continue;
        out.emplace_back(lining, static_cast<std::size_t>(wall));
    }
    return out;
}

// The rises that lay the boards one straight lining holds (its wall hung from the base) board
// on board from the wall in and rest the lining on the innermost, added to rises; false where
// it holds none or they cannot be laid so.
bool LayOne(const Net& net, const HingeTree& tree, const std::vector<Pose>& poses,
            std::size_t lining, std::size_t wall, const Crossed& crossed,
            std::vector<double>& rises, std::vector<double>& sense, bool& inside) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness, eps = 0.05 * t;
    auto normalOf = [&](std::size_t i) { return poses[i].Turn({0, 0, 1}); };
    const LiningFrame f = FrameOf(poses[lining]);
    std::vector<BoardExtent> at(n);
    for (std::size_t b = 0; b < n; ++b) at[b] = BoardExtentIn(net, poses[b], b, f);
    const BoardExtent wallAt = at[wall];
    std::vector<std::size_t> held = HeldBetween(net, tree, poses, lining, wall, f, true);
    if (held.empty()) return false;
    bool within = false;  // some laid just inside the lining
    for (std::size_t b : held) within |= at[b].n1 <= at[lining].n1 + eps;
    std::vector<char> isHeld(n, 0);
    for (std::size_t b : held) isHeld[b] = 1;
    // The sets of them joined by their creases doubled back (a corner flap folded over the
    // wall's top and back on itself), and those creases.
    std::vector<std::size_t> set(n);
    for (std::size_t i = 0; i < n; ++i) set[i] = i;
    auto root = [&](std::size_t i) {
        while (set[i] != i) i = set[i] = set[set[i]];
        return i;
    };
    std::vector<Doubled> creases;
    for (std::size_t k = 0; k < net.hinges.size(); ++k) {
        const Hinge& h = net.hinges[k];
        if (h.a < 0 || h.b < 0 || h.a == h.b) continue;
        const std::size_t a = static_cast<std::size_t>(h.a), b = static_cast<std::size_t>(h.b);
        if (!isHeld[a] || !isHeld[b]) continue;
        if (std::abs(h.angle) < 179) return false;  // a crease not doubled: no board on board
        creases.push_back({k, a, b});
        set[root(a)] = root(b);
    }
    // Boards held one by one are the stacking's to lay; here only those doubled on each other.
    if (creases.empty()) return false;
    std::vector<double> moved(n, 0);  // toward the wall, mm
    auto moveIn = [&](std::vector<BoardExtent>& where, std::vector<double>& by, std::size_t b,
                      double d) {
        by[b] += d;
        for (std::size_t c = 0; c < n; ++c)
            if (c == b || Beyond(tree, c, b)) where[c].n0 += d, where[c].n1 += d;
    };
    auto risesOf = [&](const std::vector<double>& by) {
        std::vector<double> r = rises;
        for (std::size_t c = 0; c < n; ++c)
            if (by[c] != 0)
                r[static_cast<std::size_t>(tree.hinge[c])] -= by[c] * Dot(normalOf(c), f.normal);
        return r;
    };
    // Where a board's inside face lies: toward the wall, or away from it.
    auto insideOf = [&](const std::vector<BoardExtent>& where, std::size_t b) {
        return Dot(normalOf(b), f.normal) > 0 ? where[b].n1 : where[b].n0;
    };
    // Nearest the wall first, as the fold puts them.
    std::sort(held.begin(), held.end(),
              [&](std::size_t a, std::size_t b) { return at[a].n1 > at[b].n1; });
    std::vector<std::size_t> laid;
    std::vector<char> done(n, 0);
    for (std::size_t first : held) {
        if (done[first]) continue;
        std::vector<std::size_t> members;
        for (std::size_t b : held)
            if (root(b) == root(first)) members.push_back(b), done[b] = 1;
        if (members.size() > kMostInASet) return false;
        // Laid from the wall in, or from the innermost board already laid under them.
        double limit = wallAt.n0;
        for (std::size_t c : laid)
            for (std::size_t b : members)
                if (Overlaps(at[c], at[b], t)) limit = std::min(limit, at[c].n0);
        // Each board a layer, the first the wall's, each after what it hangs from (a board
        // moved carries those beyond it): the order that crosses least, of those the one whose
        // creases wrap the fewest boards.
        std::vector<std::size_t> order = members;
        std::sort(order.begin(), order.end());
        std::vector<std::size_t> hung = order;
        std::stable_sort(hung.begin(), hung.end(), [&](std::size_t a, std::size_t b) {
            return DepthOf(tree, a) < DepthOf(tree, b);
        });
        std::vector<BoardExtent> bestAt;
        std::vector<double> bestMoved;
        double least = 0;
        int fewest = 0;
        do {
            std::vector<BoardExtent> where = at;
            std::vector<double> by = moved, target(n, 0);
            std::vector<int> layer(n, 0);
            for (std::size_t k = 0; k < order.size(); ++k) {
                target[order[k]] = limit - static_cast<double>(k) * t;
                layer[order[k]] = static_cast<int>(k);
            }
            for (std::size_t b : hung)
                if (const double d = target[b] - where[b].n1; std::abs(d) > 1e-3 * t)
                    moveIn(where, by, b, d);
            int wrapped = 0;
            bool met = true;
            for (const Doubled& c : creases) {
                if (root(c.a) != root(first)) continue;
                wrapped += std::abs(layer[c.b] - layer[c.a]) - 1;
                // A crease the tree turns nothing about stays met: its boards' inside faces on
                // each other (the tree's own creases give by their panels' rise).
                if (tree.hinge[c.a] != static_cast<int>(c.hinge) &&
                    tree.hinge[c.b] != static_cast<int>(c.hinge))
                    met = met && std::abs(insideOf(where, c.a) - insideOf(where, c.b)) <= eps;
            }
            if (!met) continue;
            const double depth = crossed(risesOf(by));
            if (bestAt.empty() || depth < least - 1e-3 * t ||
                (depth < least + 1e-3 * t && wrapped < fewest)) {
                bestAt = std::move(where), bestMoved = std::move(by);
                least = depth, fewest = wrapped;
            }
        } while (std::next_permutation(order.begin(), order.end()));
        if (bestAt.empty()) return false;
        at = std::move(bestAt);
        moved = std::move(bestMoved);
        // Each crease of the set turns its boards the way round they lie: inside faces
        // together, or outside faces (a corner flap's folds turn the same way in space as the
        // flap folds back on itself, not through each other).
        for (const Doubled& c : creases) {
            if (root(c.a) != root(first)) continue;
            const double apart = insideOf(at, c.b) - insideOf(at, c.a);
            const bool facing = (Dot(normalOf(c.a), f.normal) > 0 ? apart : -apart) > -eps;
            sense[c.hinge] = facing ? 1 : -1;
        }
        laid.insert(laid.end(), members.begin(), members.end());
    }
    // The lining on the innermost of them.
    double limit = wallAt.n0;
    for (std::size_t c : laid)
        if (Overlaps(at[c], at[lining], t)) limit = std::min(limit, at[c].n0);
    if (const double by = limit - at[lining].n1; by < -eps) moveIn(at, moved, lining, by);
    rises = risesOf(moved);
    inside |= within;
    return true;
}

}  // namespace

void LayHeldUnderStraightLinings(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 4 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    // Most boxes have no such lining: they are not judged again here.
    const auto linings = StraightLiningsOf(net, tree, poses);
    if (linings.empty()) return;
    // A box the stacking left clean is laid again only where it put doubled boards the lining
    // holds just inside it instead (they go under it): kept where it then crosses no more.
    const double was = CrossedDepth(net);
    bool inside = false;
    const BoardJudge judge(net);
    const double tolerance = CrossingTolerance(net);
    Net trial = net;
    auto risen = [&](const std::vector<double>& rises) {
        for (std::size_t k = 0; k < rises.size(); ++k)
            trial.hinges[k].rise = net.hinges[k].rise + rises[k];
        return FoldPoses(trial, tree, AnglesOf(trial), 1);
    };
    const Crossed crossed = [&](const std::vector<double>& rises) {
        return SummedDepth(judge.Crossings(risen(rises), tolerance));
    };
    std::vector<double> rises(net.hinges.size(), 0), sense(net.hinges.size(), 0);
    bool any = false;
    for (const auto& [lining, wall] : linings)
        any |= LayOne(net, tree, poses, lining, wall, crossed, rises, sense, inside);
    if (!any) return;
    const std::vector<Pose> at = risen(rises);
    // The box no larger, and no crease opened beyond its give more than it was.
    const double room = 1e-3 * net.thickness;
    const BoxExtent before = ExtentLessGables(net, poses), after = ExtentLessGables(trial, at);
    if (after.lo.x < before.lo.x - room || after.lo.y < before.lo.y - room ||
        after.lo.z < before.lo.z - room || after.hi.x > before.hi.x + room ||
        after.hi.y > before.hi.y + room || after.hi.z > before.hi.z + room)
        return;
    const CreaseGaps gaps = CreaseGapsOf(net, poses), now = CreaseGapsOf(trial, at);
    for (std::size_t k = 0; k < now.apart.size(); ++k)
        if (now.apart[k] - now.give[k] > std::max(gaps.apart[k] - gaps.give[k], 0.0) + room) return;
    if (inside ? CrossedDepth(trial) > was + room
               : CrossedDepth(trial) >= was - 0.05 * net.thickness)
        return;
    // Turned either way a doubled crease folds its boards to one place.
    for (std::size_t k = 0; k < sense.size(); ++k)
        if (sense[k] != 0) trial.hinges[k].angle = sense[k] * std::abs(trial.hinges[k].angle);
    net = std::move(trial);
}

}  // namespace fold

namespace fold {

FoldOrder FoldHeldFlapsInTurn(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& first) {
    const std::size_t n = net.panels.size();
    if (n < 4 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return {};
    const std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    // The boards held doubled on each other under each straight lining.
    std::vector<char> held(n, 0);
    for (const auto& [lining, wall] : StraightLiningsOf(net, tree, poses)) {
        const std::vector<std::size_t> between =
            HeldBetween(net, tree, poses, lining, wall, FrameOf(poses[lining]));
        for (const Hinge& h : net.hinges) {
            if (h.a < 0 || h.b < 0 || h.a == h.b || std::abs(h.angle) < 179) continue;
            const std::size_t a = static_cast<std::size_t>(h.a), b = static_cast<std::size_t>(h.b);
            if (std::find(between.begin(), between.end(), a) != between.end() &&
                std::find(between.begin(), between.end(), b) != between.end())
                held[a] = held[b] = 1;
        }
    }
    // Their folds back on themselves (between two of them), and their turns in (from their wall
    // or lining).
    std::vector<char> back(net.hinges.size(), 0), in(net.hinges.size(), 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!held[i] || tree.hinge[i] < 0) continue;
        const int parent = tree.parent[i];
        (parent >= 0 && held[static_cast<std::size_t>(parent)]
             ? back
             : in)[static_cast<std::size_t>(tree.hinge[i])] = 1;
    }
    FoldOrder order;
    FoldStep backs, ins;
    bool placed = false;
    for (const FoldStep& step : first.steps) {
        FoldStep kept = step;
        kept.turns.clear();
        bool had = false;
        for (const Turn& turn : step.turns) {
            const std::size_t h = static_cast<std::size_t>(turn.hinge);
            if (back[h])
                backs.turns.push_back(turn), had = true;
            else if (in[h])
                ins.turns.push_back(turn), had = true;
            else
                kept.turns.push_back(turn);
        }
        if (!kept.turns.empty() || kept.placed >= 0) order.steps.push_back(std::move(kept));
        // Flat in their wall's and lining's planes while the lining folds over the top, then
        // each folded back on itself, then turned in.
        if (had && !placed) {
            placed = true;
            order.steps.push_back(FoldStep{});
            order.steps.push_back(FoldStep{});
        }
    }
    if (!placed || backs.turns.empty() || ins.turns.empty()) return {};
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        if (order.steps[k].turns.empty() && order.steps[k].placed < 0) {
            order.steps[k] = std::move(backs);
            order.steps[k + 1] = std::move(ins);
            break;
        }
    ShareByTurn(net, angles, order);
    return order;
}

}  // namespace fold
