// A tray's ears squared in before the side walls they lie inside stand.
#include "fold/Ears.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kNear = 3;  // boards off the side wall's plane an ear may lie

}  // namespace

FoldOrder EndWallsAndEarsFirst(const Net& net, const HingeTree& tree,
                               std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const double t = net.thickness;
    std::vector<int> children(n, 0), hinges(n, 0);
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0) ++children[static_cast<std::size_t>(tree.parent[p])];
    for (const Hinge& g : net.hinges) {
        if (g.a >= 0) ++hinges[static_cast<std::size_t>(g.a)];
        if (g.b >= 0) ++hinges[static_cast<std::size_t>(g.b)];
    }
    // A wall: hung from a root of the tree by a moving hinge.
    auto wallOf = [&](int p) {
        return p >= 0 && tree.parent[static_cast<std::size_t>(p)] >= 0 &&
               tree.parent[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(p)])] <
                   0 &&
               tree.hinge[static_cast<std::size_t>(p)] >= 0;
    };
    std::vector<char> endWall(net.hinges.size(), 0), ear(net.hinges.size(), 0),
        sideWall(net.hinges.size(), 0);
    bool any = false;
    for (std::size_t e = 0; e < n; ++e) {
        const int h = tree.hinge[e], w = tree.parent[e];
        if (h < 0 || children[e] != 0 || hinges[e] != 1 || !wallOf(w)) continue;
        if (std::abs(std::abs(full[static_cast<std::size_t>(h)]) - 90) > 1) continue;
        const int wh = tree.hinge[static_cast<std::size_t>(w)];
        if (Parallel(net.hinges[static_cast<std::size_t>(h)],
                     net.hinges[static_cast<std::size_t>(wh)]))
            continue;
        const Vec3 ne = folded[e].Turn({0, 0, 1});
        const Vec3 middle =
            folded[e].Apply({net.panels[e].centroid.x, net.panels[e].centroid.y, 0});
        const int root = tree.parent[static_cast<std::size_t>(w)];
        const Vec3 inside = folded[static_cast<std::size_t>(root)].Apply(
            {net.panels[static_cast<std::size_t>(root)].centroid.x,
             net.panels[static_cast<std::size_t>(root)].centroid.y, 0});
        for (std::size_t v = 0; v < n; ++v) {
            if (static_cast<int>(v) == w || tree.parent[v] != root || !wallOf(static_cast<int>(v)))
                continue;
            const Pose& pv = folded[v];
            const Vec3 nv = pv.Turn({0, 0, 1});
            if (std::abs(Dot(nv, ne)) < kParallel) continue;
            const Vec3 d = Minus(middle, pv.t);
            const double off = Dot(nv, d);
            if (std::abs(off) > kNear * t) continue;
            // On the side wall's inside: toward the base's middle from its plane.
            if (off * Dot(nv, Minus(inside, pv.t)) <= 0) continue;
            const Vec2 local{pv.r[0] * d.x + pv.r[3] * d.y + pv.r[6] * d.z,
                             pv.r[1] * d.x + pv.r[4] * d.y + pv.r[7] * d.z};
            if (!InsideRing(net.panels[v].outline, local)) continue;
            ear[static_cast<std::size_t>(h)] = 1;
            endWall[static_cast<std::size_t>(wh)] = 1;
            sideWall[static_cast<std::size_t>(tree.hinge[v])] = 1;
            any = true;
        }
    }
    if (!any) return {};
    // Whether the panel hangs, over any panels, from an end wall.
    auto onAnEndWall = [&](int p) {
        for (; p >= 0 && tree.hinge[static_cast<std::size_t>(p)] >= 0;
             p = tree.parent[static_cast<std::size_t>(p)])
            if (endWall[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])])
                return true;
        return false;
    };
    std::vector<int> panelOf(net.hinges.size(), -1);
    for (std::size_t p = 0; p < n; ++p)
        if (tree.hinge[p] >= 0)
            panelOf[static_cast<std::size_t>(tree.hinge[p])] = static_cast<int>(p);
    FoldOrder out;
    for (const std::vector<char>* marked : {&endWall, &ear, &sideWall}) {
        FoldStep step;
        for (std::size_t h = 0; h < marked->size(); ++h)
            if ((*marked)[h]) step.turns.push_back({static_cast<int>(h), 1});
        out.steps.push_back(std::move(step));
    }
    // The rest in the order's sequence, the end walls' flaps before the others.
    for (const bool onEnd : {true, false})
        for (const FoldStep& s : order.steps) {
            FoldStep rest;
            for (const Turn& turn : s.turns) {
                if (turn.hinge < 0) continue;
                const auto h = static_cast<std::size_t>(turn.hinge);
                if (endWall[h] || ear[h] || sideWall[h] || panelOf[h] < 0 ||
                    onAnEndWall(panelOf[h]) != onEnd)
                    continue;
                rest.turns.push_back(turn);
            }
            if (!rest.turns.empty()) out.steps.push_back(std::move(rest));
        }
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
