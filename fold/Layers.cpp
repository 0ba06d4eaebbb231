// Parallel boards laid apart. A web folded inside its wall lies in the wall's own board or the
// glue flap's, a gable's fins in each other's at the ridge: the stacks move only panels whose
// crease closes no ring, and these close one (a web's halves hang from the wall and the lid, a
// fin from its roof and its gusset). Each such board is slid square to its face out of the boards
// it shares space with, as a hand lays the web inside what is on the wall, and kept where the
// rings still meet.
#include "fold/Layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/Judge.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr int kRounds = 48;
constexpr int kPast = 3;  // boards a slide may pass besides the one it leaves

double Dist(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// A panel that may slide: not the base, hung from a hinge of the tree.
bool Movable(const Net& net, const HingeTree& tree, int p) {
    return p != net.base && p >= 0 && tree.hinge[static_cast<std::size_t>(p)] >= 0;
}

bool Beyond(const HingeTree& tree, int p, int of) {
    for (int k = p; k >= 0; k = tree.parent[static_cast<std::size_t>(k)])
        if (k == of) return true;
    return false;
}

// Panel p and the panels lying doubled on it (parallel) across a crease that closes a ring,
// neither hanging beyond the other.
std::vector<int> DoubledAcrossRings(const Net& net, const HingeTree& tree,
                                    const std::vector<Pose>& poses, int p) {
    std::vector<int> group{p};
    const Vec3 np = poses[static_cast<std::size_t>(p)].Turn({0, 0, 1});
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& k = net.hinges[h];
        if (k.a != p && k.b != p) continue;
        const int q = k.a == p ? k.b : k.a;
        if (q < 0 || q == p || static_cast<std::size_t>(q) >= net.panels.size()) continue;
        if (tree.hinge[static_cast<std::size_t>(p)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(q)] == static_cast<int>(h) ||
            !Movable(net, tree, q) || Beyond(tree, p, q) || Beyond(tree, q, p))
            continue;
        if (std::abs(Dot(np, poses[static_cast<std::size_t>(q)].Turn({0, 0, 1}))) < kParallel)
            continue;
        if (std::find(group.begin(), group.end(), q) == group.end()) group.push_back(q);
    }
    return group;
}

}  // namespace

CreaseGaps CreaseGapsOf(const Net& net, std::span<const Pose> poses) {
    const std::size_t n = net.panels.size();
    CreaseGaps g{std::vector<double>(net.hinges.size(), 0),
                 std::vector<double>(net.hinges.size(), 0)};
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& k = net.hinges[h];
        if (k.a < 0 || k.b < 0 || k.a == k.b || static_cast<std::size_t>(k.a) >= n ||
            static_cast<std::size_t>(k.b) >= n)
            continue;
        const Pose& a = poses[static_cast<std::size_t>(k.a)];
        const Pose& b = poses[static_cast<std::size_t>(k.b)];
        for (Vec2 e : {k.p, k.q})
            g.apart[h] = std::max(g.apart[h], Dist(a.Apply({e.x, e.y, 0}), b.Apply({e.x, e.y, 0})));
        g.give[h] = DoubledGive(net, poses, k);
    }
    return g;
}

bool KeepsTheBox(const Net& trial, std::span<const Pose> at, const CreaseGaps& gaps,
                 const BoxExtent& extent, double room, double grow) {
    const BoxExtent e = ExtentLessGables(trial, at);
    const double r = room + grow;
    if (e.lo.x < extent.lo.x - r || e.lo.y < extent.lo.y - r || e.lo.z < extent.lo.z - r ||
        e.hi.x > extent.hi.x + r || e.hi.y > extent.hi.y + r || e.hi.z > extent.hi.z + r)
        return false;
    const CreaseGaps g = CreaseGapsOf(trial, at);
    for (std::size_t h = 0; h < g.apart.size(); ++h)
        if (g.apart[h] - g.give[h] > std::max(gaps.apart[h] - gaps.give[h], 0.0) + room)
            return false;
    return true;
}

namespace {

// Rounds of slides, of a gable's boards alone or of any board: the crossings' summed depth left.
double LayApart(Net& net, bool gablesOnly) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return 0;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const HingeTree tree = TreeOf(net, net.base);
    const BoardJudge judge(net);
    auto posesOf = [&](const Net& m) { return FoldPoses(m, tree, AnglesOf(m), 1); };
    std::vector<Pose> poses = posesOf(net);
    std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    double depth = SummedDepth(crossings);
    if (depth <= 0) return 0;
    const CreaseGaps gaps = CreaseGapsOf(net, poses);
    const BoxExtent extent = ExtentLessGables(net, poses);
    const double room = 1e-3 * t;
    for (int round = 0; round < kRounds && depth > 0; ++round) {
        Net best;
        double bestDepth = depth;
        for (const BoardCrossing& c : crossings) {
            const Vec3 na = poses[static_cast<std::size_t>(c.a)].Turn({0, 0, 1});
            const Vec3 nb = poses[static_cast<std::size_t>(c.b)].Turn({0, 0, 1});
            if (std::abs(Dot(na, nb)) < kParallel) continue;
            // The smaller board goes, as a hand lays a web inside what stands on the wall.
            const double aa = net.panels[static_cast<std::size_t>(c.a)].area;
            const double ab = net.panels[static_cast<std::size_t>(c.b)].area;
            for (int p : {c.a, c.b}) {
                if (!Movable(net, tree, p)) continue;
                if ((p == c.a ? aa : ab) > std::min(aa, ab) * 1.05) continue;
                // The board alone, or with the panels doubled on it across a crease that closes
                // a ring (a web's other half), all moved alike so that the crease still meets.
                std::vector<std::vector<int>> groups{{p}};
                std::vector<int> web = DoubledAcrossRings(net, tree, poses, p);
                if (web.size() > 1) groups.push_back(std::move(web));
                const Vec3 axis = poses[static_cast<std::size_t>(p)].Turn({0, 0, 1});
                // Out of the board it shares space with, and past as many more, either way.
                for (const std::vector<int>& group : groups) {
                    if (gablesOnly && std::any_of(group.begin(), group.end(), [&](int q) {
                            return !net.panels[static_cast<std::size_t>(q)].gable;
                        }))
                        continue;
                    for (int past = 0; past <= kPast; ++past)
                        for (double way : {1.0, -1.0}) {
                            Net trial = net;
                            const double by = way * (c.depth + past * t);
                            for (int q : group) {
                                const Vec3 nq = poses[static_cast<std::size_t>(q)].Turn({0, 0, 1});
                                trial
                                    .hinges[static_cast<std::size_t>(
                                        tree.hinge[static_cast<std::size_t>(q)])]
                                    .rise -= by * Dot(axis, nq);
                            }
                            const std::vector<Pose> at = posesOf(trial);
                            const double d = SummedDepth(judge.Crossings(at, tolerance));
                            if (d >= bestDepth - room ||
                                !KeepsTheBox(trial, at, gaps, extent, room))
                                continue;
                            best = std::move(trial);
                            bestDepth = d;
                        }
                }
            }
        }
        if (bestDepth >= depth - room) break;
        net = std::move(best);
        poses = posesOf(net);
        crossings = judge.Crossings(poses, tolerance);
        depth = SummedDepth(crossings);
    }
    return depth;
}

}  // namespace

void LayParallelBoardsApart(Net& net) {
    if (LayApart(net, true) <= 0) return;
    // Any die's boards on rings (a slotted case's gussets on its flaps, its glue flap's corner
    // gusset) laid apart the same way, kept only where nothing then crosses: a webbed top's web
    // slid out of the glue flap leaves its tip in the front wall's corner and passes its tuck
    // through the back wall on the way.
    Net trial = net;
    if (LayApart(trial, false) <= 0) net = std::move(trial);
}

}  // namespace fold
