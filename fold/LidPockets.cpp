#include "fold/LidPockets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

namespace fold {
namespace {

// A plane's normal made one of a pair (its first clear component positive) and rounded, so that
// boards facing either way in one plane direction share a key; sign: how the normal was turned.
std::array<long, 3> PlaneKey(Vec3 n, double& sign) {
    sign = 1;
    const double c[3] = {n.x, n.y, n.z};
    for (double v : c)
        if (std::abs(v) > 1e-6) {
            sign = v > 0 ? 1 : -1;
            break;
        }
    return {std::lround(c[0] * sign * 1000), std::lround(c[1] * sign * 1000),
            std::lround(c[2] * sign * 1000)};
}

struct Plane {
    std::array<long, 3> key;
    double offset;
    int panel;
};

bool ByPlane(const Plane& a, const Plane& b) {
    return std::tie(a.key, a.offset) < std::tie(b.key, b.offset);
}

// Whether panel p hangs beyond panel q in the tree (or is q).
bool Beyond(const HingeTree& tree, int p, int q) {
    for (int up = p; up >= 0; up = tree.parent[static_cast<std::size_t>(up)])
        if (up == q) return true;
    return false;
}

// The hinges on the tree's way between panels a and b (depth: each panel's in the tree).
std::vector<int> HingesBetween(const HingeTree& tree, const std::vector<int>& depth, int a, int b) {
    std::vector<int> hinges;
    auto up = [&](int& p) {
        hinges.push_back(tree.hinge[static_cast<std::size_t>(p)]);
        p = tree.parent[static_cast<std::size_t>(p)];
    };
    while (a >= 0 && b >= 0 && a != b) {
        if (depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)])
            up(a);
        else
            up(b);
    }
    return hinges;
}

// order with hinge h's turn in step k to `to` (false where step k does not turn it to 1).
bool TurnTo(FoldOrder& order, int k, int h, double to) {
    for (Turn& t : order.steps[static_cast<std::size_t>(k)].turns)
        if (t.hinge == h && t.to == 1) {
            t.to = to;
            return true;
        }
    return false;
}

}  // namespace

FoldOrder HoldWallsInWhileTheirPocketsClose(const Net& net, const HingeTree& tree,
                                            std::span<const double> angles, const FoldOrder& order,
                                            const CrossingJudge& judge) {
    const std::size_t n = net.panels.size();
    if (order.steps.empty() || !judge || tree.parent.size() != n) return {};
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> poses = FoldPoses(net, tree, full, 1.0);
    // Every panel's folded plane, by direction and offset.
    std::vector<Plane> planes;
    planes.reserve(n);
    for (std::size_t p = 0; p < n; ++p) {
        double sign = 1;
        const Vec3 normal = poses[p].Turn({0, 0, 1});
        const auto key = PlaneKey(normal, sign);
        planes.push_back({key, sign * Dot(normal, poses[p].t), static_cast<int>(p)});
    }
    std::sort(planes.begin(), planes.end(), ByPlane);
    // Each panel's depth in the tree (its order walks parents first).
    std::vector<int> depth(n, 0);
    for (int p : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(p)];
        if (up >= 0) depth[static_cast<std::size_t>(p)] = depth[static_cast<std::size_t>(up)] + 1;
    }
    const double t = net.thickness;
    // The walls in pockets: each with its own hinge and the hinge closing the pocket on it.
    std::vector<std::pair<int, int>> held;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (std::abs(full[h]) < 179 || g.rise < t - 1e-9) continue;
        const int f = g.a, q = g.b;
        if (f < 0 || q < 0 || static_cast<std::size_t>(f) >= n || static_cast<std::size_t>(q) >= n)
            continue;
        const int ply = tree.parent[static_cast<std::size_t>(q)] == f ? q : f;
        const int flap = ply == q ? f : q;
        if (tree.parent[static_cast<std::size_t>(ply)] != flap) continue;
        double sign = 1;
        const Vec3 normal = poses[static_cast<std::size_t>(flap)].Turn({0, 0, 1});
        const auto key = PlaneKey(normal, sign);
        if (std::abs(Dot(normal, poses[static_cast<std::size_t>(ply)].Turn({0, 0, 1}))) < 0.999)
            continue;
        const double a = sign * Dot(normal, poses[static_cast<std::size_t>(flap)].t);
        const double b = sign * Dot(normal, poses[static_cast<std::size_t>(ply)].t);
        if (std::abs(a - b) < t) continue;
        const double lo = std::min(a, b) + 1e-6, hi = std::max(a, b) - 1e-6;
        auto it = std::lower_bound(planes.begin(), planes.end(), Plane{key, lo, -1}, ByPlane);
        for (; it != planes.end() && it->key == key && it->offset <= hi; ++it) {
            const int w = it->panel;
            if (w == flap || w == ply || Beyond(tree, w, flap) || Beyond(tree, flap, w)) continue;
            const int own = tree.hinge[static_cast<std::size_t>(w)];
            if (own < 0 || std::abs(full[static_cast<std::size_t>(own)]) > 179) continue;
            // The wall's middle over the flap.
            const Panel& wall = net.panels[static_cast<std::size_t>(w)];
            const Vec3 mid =
                poses[static_cast<std::size_t>(w)].Apply({wall.centroid.x, wall.centroid.y, 0});
            const Vec3 local = poses[static_cast<std::size_t>(flap)].Inverse().Apply(mid);
            if (!InsideRing(net.panels[static_cast<std::size_t>(flap)].outline, {local.x, local.y}))
                continue;
            int closing = -1, last = LastStepTurning(order, own);
            for (int k : HingesBetween(tree, depth, w, flap)) {
                const int s = LastStepTurning(order, k);
                if (k != own && s > last) closing = k, last = s;
            }
            if (closing >= 0 && LastStepTurning(order, own) >= 0) held.emplace_back(own, closing);
        }
    }
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    if (held.empty()) return {};
    // How far the walls turn on past square (inward, over the bottom) and the pockets stop
    // short, the least first. A wall whose pocket's end pieces still meet its top a fifth past
    // square goes on to two fifths, the pocket as far short, as a hand holds it well in.
    constexpr double kOn[] = {1.04, 1.07, 1.1, 1.13, 1.16, 1.2, 1.25, 1.3, 1.4};
    constexpr double kShort[] = {0.95, 0.9, 0.85, 0.8, 0.7, 0.6};
    FoldOrder best;
    double bestDepth = JudgeOrder(net, tree, order, angles, judge).named.depth;
    for (double on : kOn)
        for (double shortOf : kShort) {
            FoldOrder trial = order;
            FoldStep together;
            bool ok = true;
            int after = -1;
            for (const auto& [own, closing] : held) {
                const int kc = LastStepTurning(order, closing);
                ok = ok && TurnTo(trial, LastStepTurning(order, own), own, on) &&
                     TurnTo(trial, kc, closing, shortOf);
                together.turns.push_back({own, 1});
                together.turns.push_back({closing, 1});
                after = std::max(after, kc);
            }
            if (!ok) return {};
            trial.steps.insert(trial.steps.begin() + after + 1, together);
            trial.deepest = {};
            ShareByTurn(net, angles, trial);
            // The closing step judged at as many samples as an ordinary step.
            const double even = 1.0 / static_cast<double>(trial.steps.size());
            FoldStep& last = trial.steps[static_cast<std::size_t>(after) + 1];
            const double rest = 1 - last.share;
            if (rest <= 0) continue;
            for (FoldStep& s : trial.steps) s.share *= (1 - even) / rest;
            last.share = even;
            const OrderVerdict v = JudgeOrder(net, tree, trial, angles, judge);
            if (v.named.depth < bestDepth) {
                bestDepth = v.named.depth;
                trial.deepest = v.deepest;
                best = std::move(trial);
                if (bestDepth <= 0) return best;
            }
        }
    return best;
}

}  // namespace fold
