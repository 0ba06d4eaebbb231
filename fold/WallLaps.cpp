// Laps closed onto their walls first. A wall of the tube may carry boards over an end of the box
// and back down its own inside (a display outer's display end, hung from the top's folded-back
// strip): closed with the wall standing, the end swings in as far as it is long, through the
// far wall or the bottom. A hand lays it on the wall while the blank lies flat and stands the
// wall with it.
#include "fold/WallLaps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kNear = 4;  // boards off the wall's plane a lap may lie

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
    FoldOrder laps;
    FoldStep lap;
    for (std::size_t h = 0; h < first.size(); ++h)
        if (first[h]) lap.turns.push_back({static_cast<int>(h), 1});
    laps.steps.push_back(std::move(lap));
    for (const FoldStep& s : order.steps) {
        FoldStep rest = s;
        rest.turns.erase(std::remove_if(rest.turns.begin(), rest.turns.end(),
                                        [&](const Turn& turn) {
                                            return turn.hinge >= 0 &&
                                                   first[static_cast<std::size_t>(turn.hinge)];
                                        }),
                         rest.turns.end());
        if (!rest.turns.empty() || rest.placed >= 0) laps.steps.push_back(std::move(rest));
    }
    ShareByTurn(net, angles, laps);
    return laps;
}

}  // namespace fold
