// Laps closed onto their walls first. A wall of the tube may carry boards over an end of the box
// and back down its own inside (a display outer's display end, hung from the top's folded-back
// strip): closed with the wall standing, the end swings in as far as it is long, through the
// far wall or the bottom. A hand lays it on the wall while the blank lies flat and stands the
// wall with it. So too a free flap doubled onto its wall (a partition up the wall's inside).
#include "fold/WallLaps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kNear = 4;  // boards off the wall's plane a lap may lie

// The order with the marked hinges turned together in a first step of their own, every other
// turn where it was (a step left with nothing to turn or place dropped).
FoldOrder TurnedFirst(const FoldOrder& order, std::span<const char> first) {
    FoldOrder out;
    FoldStep step;
    for (std::size_t h = 0; h < first.size(); ++h)
        if (first[h]) step.turns.push_back({static_cast<int>(h), 1});
    out.steps.push_back(std::move(step));
    for (const FoldStep& s : order.steps) {
        FoldStep rest = s;
        std::erase_if(rest.turns, [&](const Turn& turn) {
            return turn.hinge >= 0 && first[static_cast<std::size_t>(turn.hinge)];
        });
        if (!rest.turns.empty() || rest.placed >= 0) out.steps.push_back(std::move(rest));
    }
    return out;
}

// Which panels fold free of the rest: nothing beyond one (its boards in the tree) is hinged to a
// panel outside it but by its own hinge, so that it turns alone without tearing a ring. One walk
// of the tree depth first, linear.
std::vector<char> FoldingFree(const Net& net, const HingeTree& tree) {
    const std::size_t n = net.panels.size();
    // Each panel's place in a walk of the tree depth first: a panel's boards beyond it are the
    // places from its own up to its end.
    std::vector<std::vector<std::size_t>> children(n);
    std::vector<std::size_t> roots;
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0)
            children[static_cast<std::size_t>(tree.parent[p])].push_back(p);
        else
            roots.push_back(p);
    std::vector<std::size_t> in(n, 0), end(n, 0);
    std::size_t clock = 0;
    std::vector<std::pair<std::size_t, std::size_t>> stack;  // panel, next child
    for (std::size_t r : roots) {
        stack.push_back({r, 0});
        in[r] = clock++;
        while (!stack.empty()) {
            auto& [p, next] = stack.back();
            if (next < children[p].size()) {
                const std::size_t c = children[p][next++];
                in[c] = clock++;
                stack.push_back({c, 0});
            } else {
                end[p] = clock;
                stack.pop_back();
            }
        }
    }
    // The hinges the tree does not turn close the rings: each panel's nearest and farthest
    // place across them, then the same over all its boards beyond it (children after parents in
    // the tree's order, so taken backwards).
    std::vector<std::size_t> lo(n, std::numeric_limits<std::size_t>::max()), hi(n, 0);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0) continue;
        const auto a = static_cast<std::size_t>(g.a), b = static_cast<std::size_t>(g.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        lo[a] = std::min(lo[a], in[b]), hi[a] = std::max(hi[a], in[b]);
        lo[b] = std::min(lo[b], in[a]), hi[b] = std::max(hi[b], in[a]);
    }
    for (auto it = tree.order.rbegin(); it != tree.order.rend(); ++it) {
        const auto p = static_cast<std::size_t>(*it);
        if (tree.parent[p] < 0) continue;
        const auto up = static_cast<std::size_t>(tree.parent[p]);
        lo[up] = std::min(lo[up], lo[p]), hi[up] = std::max(hi[up], hi[p]);
    }
    std::vector<char> free(n, 0);
    for (std::size_t p = 0; p < n; ++p)
        free[p] =
            (lo[p] == std::numeric_limits<std::size_t>::max() || lo[p] >= in[p]) && hi[p] < end[p];
    return free;
}

}  // namespace

FoldOrder CloseLapsOntoTheirWallsFirst(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       std::span<const char> tube) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || tube.size() != n ||
        order.steps.empty())
        return {};
    std::vector<double> full(net.hinges.size());
    for (std::size_t h = 0; h < full.size(); ++h)
        full[h] = h < angles.size() ? angles[h] : net.hinges[h].angle;
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const double t = net.thickness;
    std::vector<char> first(net.hinges.size(), 0);
    bool any = false;
    for (std::size_t p = 0; p < n; ++p) {
        if (tube[p] || tree.hinge[p] < 0) continue;
        // The nearest wall of the tube it hangs beyond, over panels that are no walls.
        int wall = tree.parent[p];
        while (wall >= 0 && !tube[static_cast<std::size_t>(wall)])
            wall = tree.parent[static_cast<std::size_t>(wall)];
        if (wall < 0 || wall == tree.parent[p]) continue;  // a wall's own flap folds as it does
        const Pose& w = folded[static_cast<std::size_t>(wall)];
        const Vec3 nw = w.Turn({0, 0, 1}), np = folded[p].Turn({0, 0, 1});
        if (std::abs(Dot(nw, np)) < kParallel) continue;
        const Vec3 middle =
            folded[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, 0});
        const Vec3 d = Minus(middle, w.t);
        if (std::abs(Dot(nw, d)) > kNear * t) continue;
        const Vec2 local{w.r[0] * d.x + w.r[3] * d.y + w.r[6] * d.z,
                         w.r[1] * d.x + w.r[4] * d.y + w.r[7] * d.z};
        if (!InsideRing(net.panels[static_cast<std::size_t>(wall)].outline, local)) continue;
        for (int k = static_cast<int>(p); k != wall; k = tree.parent[static_cast<std::size_t>(k)])
            first[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(k)])] = 1;
        any = true;
    }
    if (!any) return {};
    FoldOrder laps = TurnedFirst(order, first);
    ShareByTurn(net, angles, laps);
    return laps;
}

FoldOrder DoubleFreeFlapsFirst(const Net& net, const HingeTree& tree,
                               std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const std::vector<char> free = FoldingFree(net, tree);
    std::vector<char> first(net.hinges.size(), 0);
    bool any = false;
    for (std::size_t p = 0; p < n; ++p) {
        const int h = tree.hinge[p];
        if (h < 0) continue;
        const double a = static_cast<std::size_t>(h) < angles.size()
                             ? angles[static_cast<std::size_t>(h)]
                             : net.hinges[static_cast<std::size_t>(h)].angle;
        if (std::abs(std::abs(a) - 180) > 1) continue;
        if (!free[p]) continue;
        first[static_cast<std::size_t>(h)] = 1;
        any = true;
    }
    if (!any) return {};
    FoldOrder doubled = TurnedFirst(order, first);
    const bool same = std::equal(
        doubled.steps.begin(), doubled.steps.end(), order.steps.begin(), order.steps.end(),
        [](const FoldStep& x, const FoldStep& y) {
            return std::equal(
                x.turns.begin(), x.turns.end(), y.turns.begin(), y.turns.end(),
                [](const Turn& u, const Turn& v) { return u.hinge == v.hinge && u.to == v.to; });
        });
    if (same) return {};  // already first, as it was
    ShareByTurn(net, angles, doubled);
    return doubled;
}

FoldOrder LayPassingBoardsFirst(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, const FoldOrder& order,
                                const CrossingJudge& judge) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty() || !judge)
        return {};
    const std::vector<Pose> folded = FoldPoses(net, tree, FullAngles(net, angles), 1.0);
    const double facing = std::cos(8 * std::numbers::pi / 180);
    const std::vector<char> free = FoldingFree(net, tree);
    FoldOrder best = order;
    OrderCrossing named = JudgeOrder(net, tree, best, angles, judge).named;
    bool moved = false;
    for (int round = 0; round < 4 && named.depth > 0; ++round) {
        const OrderCrossing c = named;
        if (c.a < 0 || c.b < 0 || static_cast<std::size_t>(c.a) >= n ||
            static_cast<std::size_t>(c.b) >= n)
            break;
        const auto a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
        const Vec3 na = folded[a].Turn({0, 0, 1}), nb = folded[b].Turn({0, 0, 1});
        if (std::abs(Dot(na, nb)) < facing) break;  // not lying on each other
        const int ha = tree.hinge[a], hb = tree.hinge[b];
        if (ha < 0 || hb < 0) break;
        const int sa = LastStepTurning(best, ha), sb = LastStepTurning(best, hb);
        if (sa < 0 || sb < 0 || sa == sb) break;  // one step: nothing to lay first
        // The later one, which passes through the earlier to reach its place, turned first:
        // alone, only where it closes no ring back to the rest.
        if (!free[sa > sb ? a : b]) break;
        const int hi = sa > sb ? ha : hb, so = std::min(sa, sb);
        // Its hinge out of its step, into one of its own just before the earlier one's.
        FoldOrder trial;
        trial.leans = best.leans;
        for (std::size_t k = 0; k < best.steps.size(); ++k) {
            if (static_cast<int>(k) == so) trial.steps.push_back({{{hi, 1}}});
            FoldStep rest = best.steps[k];
            std::erase_if(rest.turns, [&](const Turn& turn) { return turn.hinge == hi; });
            if (!rest.turns.empty() || rest.placed >= 0 || !rest.leans.empty())
                trial.steps.push_back(std::move(rest));
        }
        ShareByTurn(net, angles, trial);
        OrderVerdict v = JudgeOrder(net, tree, trial, angles, judge);
        trial.deepest = v.deepest;
        if (v.deepest.depth > 0) {
            FoldOrder mended = MendOrder(net, tree, angles, trial, judge);
            const OrderVerdict m = JudgeOrder(net, tree, mended, angles, judge);
            if (m.named.depth < v.named.depth) trial = std::move(mended), v = m;
        }
        if (v.named.depth >= named.depth) break;
        best = std::move(trial);
        named = v.named;
        moved = true;
    }
    if (!moved) return {};
    return best;
}

}  // namespace fold
