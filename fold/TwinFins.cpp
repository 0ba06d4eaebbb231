// A gable top's twin fins laid each on its own half's side of the other (fold/TwinFins.h).
#include "fold/TwinFins.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"

namespace fold {
namespace {

// Two boards doubled on each other: their normals opposite within a degree.
const double kFacing = std::cos(std::numbers::pi / 180);

// Whether after crosses no more than before in all, nor deeper at its deepest (to room).
bool CrossesNoMore(std::span<const BoardCrossing> before, std::span<const BoardCrossing> after,
                   double room) {
    auto deepest = [](std::span<const BoardCrossing> c) {
        double d = 0;
        for (const BoardCrossing& x : c) d = std::max(d, x.depth);
        return d;
    };
    return SummedDepth(after) <= SummedDepth(before) + room &&
           deepest(after) <= deepest(before) + room;
}

}  // namespace

void LayTwinFinsOnTheirHalves(Net& net) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (np < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= np ||
        std::none_of(net.panels.begin(), net.panels.end(), [](const Panel& p) { return p.gable; }))
        return;
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    if (tree.hinge.size() != np) return;
    // The roofs: the top's two largest panels; their crease's line the fins are read against.
    std::vector<int> top;
    for (std::size_t p = 0; p < np; ++p)
        if (net.panels[p].gable) top.push_back(static_cast<int>(p));
    if (top.size() < 3) return;
    const int roof = *std::max_element(top.begin(), top.end(), [&](int i, int j) {
        return net.panels[static_cast<std::size_t>(i)].area <
               net.panels[static_cast<std::size_t>(j)].area;
    });
    const int roofCrease = tree.hinge[static_cast<std::size_t>(roof)];
    if (roofCrease < 0 || static_cast<std::size_t>(roofCrease) >= nh) return;
    std::vector<char> carries(np, 0);
    for (std::size_t p = 0; p < np; ++p)
        if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
    // A fin: a panel of the top carrying nothing, hung from a panel by a crease along the roofs'
    // line above it.
    auto fin = [&](int p) {
        if (p < 0 || static_cast<std::size_t>(p) >= np) return false;
        const std::size_t q = static_cast<std::size_t>(p);
        const int h = tree.hinge[q];
        if (!net.panels[q].gable || carries[q] || h < 0 || static_cast<std::size_t>(h) >= nh ||
            tree.parent[q] < 0)
            return false;
        const Hinge& own = net.hinges[static_cast<std::size_t>(h)];
        const Hinge& line = net.hinges[static_cast<std::size_t>(roofCrease)];
        return Parallel(own, line) && std::abs(Across(line, own.p)) > 0.5;
    };
    std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    const BoardJudge judge(net);
    const double tolerance = CrossingTolerance(net), room = 1e-3 * t;
    std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    const CreaseGaps gaps = CreaseGapsOf(net, poses);
    const BoxExtent extent = ExtentLessGables(net, poses);
    auto normal = [&](int p) { return poses[static_cast<std::size_t>(p)].Turn({0, 0, 1}); };
    // The middle of a fin's board, and the middle of its crease where the half it stands on
    // carries it (the fin's foot).
    auto middle = [&](int p) {
        const Panel& panel = net.panels[static_cast<std::size_t>(p)];
        return poses[static_cast<std::size_t>(p)].Apply(
            {panel.centroid.x, panel.centroid.y, -t / 2});
    };
    auto foot = [&](int p) {
        const Hinge& h =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])];
        const Pose& on = poses[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(p)])];
        return on.Apply({(h.p.x + h.q.x) / 2, (h.p.y + h.q.y) / 2, 0});
    };
    for (std::size_t h = 0; h < nh; ++h) {
        const Hinge& k = net.hinges[h];
        if (!fin(k.a) || !fin(k.b) || k.a == k.b) continue;
        const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        const Vec3 n = normal(k.a);
        if (Dot(n, normal(k.b)) > -kFacing) continue;
        const double feet = Dot(Minus(foot(k.a), foot(k.b)), n);
        const double boards = Dot(Minus(middle(k.a), middle(k.b)), n);
        // Feet clearly apart, boards side by side, and each board on the other's side.
        if (std::abs(feet) < t / 2 || std::abs(std::abs(boards) - t) > t / 10 || feet * boards >= 0)
            continue;
        Net trial = net;
        // Each moves across by the other's place: a by -boards along n, b by +boards along n
        // (its own normal -n); the crease it hangs from rises by the move.
        trial.hinges[static_cast<std::size_t>(tree.hinge[a])].rise += boards;
        trial.hinges[static_cast<std::size_t>(tree.hinge[b])].rise += boards;
        const std::vector<Pose> at = FoldPoses(trial, tree, AnglesOf(trial), 1);
        // Their crease now folds round both boards, outside face to outside face: it gives by
        // as far as its ends then lie apart (two boards).
        {
            Hinge& twin = trial.hinges[h];
            double apart = 0;
            for (Vec2 e : {twin.p, twin.q}) {
                const Vec3 d = Minus(at[a].Apply({e.x, e.y, 0}), at[b].Apply({e.x, e.y, 0}));
                apart = std::max(apart, std::sqrt(Dot(d, d)));
            }
            if (apart > std::abs(twin.rise)) twin.rise = twin.rise < 0 ? -apart : apart;
        }
        const std::vector<BoardCrossing> after = judge.Crossings(at, tolerance);
        if (!CrossesNoMore(crossings, after, room) || !KeepsTheBox(trial, at, gaps, extent, room))
            continue;
        net = std::move(trial);
        poses = at;
        crossings = after;
    }
}

}  // namespace fold
