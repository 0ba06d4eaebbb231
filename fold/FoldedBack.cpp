// A wall folded back over a strip lies outside a board that reaches past the strip.
#include "fold/FoldedBack.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "fold/Judge.h"

namespace fold {
namespace {

// Two boards face the same way (or opposite ways) where their normals lie within a degree.
const double kFacing = std::cos(std::numbers::pi / 180);

}  // namespace

void LayFoldedBackOutside(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    if (tree.hinge.size() != n) return;
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    std::vector<Vec3> normal(n), origin(n);
    for (std::size_t i = 0; i < n; ++i) {
        normal[i] = poses[i].Turn({0, 0, 1});
        origin[i] = poses[i].Apply({0, 0, 0});
    }
    auto other = [](const Hinge& g, std::size_t p) {
        return static_cast<std::size_t>(g.a == static_cast<int>(p) ? g.b : g.a);
    };
    Net trial = net;
    bool changed = false;
    for (std::size_t d = 0; d < n; ++d) {
        const int h = tree.hinge[d];
        if (h < 0) continue;
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        const std::size_t s = other(g, d);
        if (s >= n || tree.hinge[s] < 0) continue;
        const std::size_t w = other(net.hinges[static_cast<std::size_t>(tree.hinge[s])], s);
        // Doubled back against its wall, over a strip a few boards wide.
        if (w >= n || Dot(normal[d], normal[w]) > -kFacing) continue;
        const Vec3 p = poses[d].Apply({g.p.x, g.p.y, 0}), q = poses[d].Apply({g.q.x, g.q.y, 0});
        Vec3 away = Cross(Minus(q, p), normal[d]);
        const double len = std::sqrt(Dot(away, away));
        if (len <= 0) continue;
        away = {away.x / len, away.y / len, away.z / len};
        const Vec2 cd = net.panels[d].centroid;
        if (Dot(away, Minus(p, poses[d].Apply({cd.x, cd.y, 0}))) < 0)
            away = {-away.x, -away.y, -away.z};
        double strip = 0;
        for (const Vec2& v : net.panels[s].outline)
            strip = std::max(
                strip, std::abs(Dot(normal[d], Minus(poses[s].Apply({v.x, v.y, 0}), origin[d]))));
        if (strip > 3 * t + 1) continue;
        // Along the wall's inside normal u, d's board spans [a, a + t] from its inside face.
        const Vec3 u = normal[w];
        const double a = Dot(u, origin[d]);
        double lay = 1e300;  // where d's inside face goes: outside the boards in its way
        for (std::size_t x = 0; x < n; ++x) {
            if (x == d || x == w || Dot(normal[x], u) < kFacing) continue;
            const double b = Dot(u, origin[x]);  // x spans [b - t, b]
            if (std::abs(b - a) > 3 * t) continue;
            // Over d's face, and reaching past d's crease toward the strip by more than a board.
            double reach = -1e300, lo = 1e300, hi = -1e300;
            const Vec3 along = Minus(q, p);
            const double span = Dot(along, along);
            for (const Vec2& v : net.panels[x].outline) {
                const Vec3 c = poses[x].Apply({v.x, v.y, 0});
                reach = std::max(reach, Dot(away, Minus(c, p)));
                const double k = Dot(along, Minus(c, p)) / span;
                lo = std::min(lo, k), hi = std::max(hi, k);
            }
            if (reach <= t || hi <= 0 || lo >= 1) continue;
            // d inside x (its board on the inside of x's outside face): it goes out onto x.
            if (a + t > b - t + CrossingTolerance(net)) lay = std::min(lay, b - 2 * t);
        }
        if (lay > 1e299) continue;
        trial.hinges[static_cast<std::size_t>(h)].rise += lay - a;
        changed = true;
    }
    // Only a box that crosses is mended, and only where nothing then crosses.
    if (changed && CrossedDepth(trial) <= 0 && CrossedDepth(net) > 0) net = std::move(trial);
}

}  // namespace fold
