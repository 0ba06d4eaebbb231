// A flap lying on a panel past that panel's crease to a panel turned in square there (a front
// wall's top flap over a lid whose front flap goes down inside the wall): laid under the panel
// it would run through the one turned in, so the stack lays it outside.
#include "fold/PastCreases.h"

#include <cmath>

#include "fold/Judge.h"

namespace fold {

bool RunsPastACreaseInside(const Net& net, std::span<const Pose> poses,
                           const std::vector<std::vector<std::size_t>>& on, std::size_t w,
                           std::size_t f) {
    const std::size_t n = net.panels.size();
    if (poses.size() != n || w >= n || f >= n || w == f || on.size() != n) return false;
    const double t = net.thickness;
    const double past = 2 * t + CrossingTolerance(net);
    // f hung from the panel on the crease or from w: its own crease sets it there.
    auto hungFrom = [&](std::size_t p) {
        for (std::size_t h : on[f]) {
            const Hinge& g = net.hinges[h];
            if (static_cast<std::size_t>(g.a) == p || static_cast<std::size_t>(g.b) == p)
                return true;
        }
        return false;
    };
    if (hungFrom(w)) return false;
    const Vec3 nw = poses[w].Turn({0, 0, 1});
    const Vec3 ow = poses[w].Apply({0, 0, 0});
    // A point of f's flat frame in w's.
    const double* r = poses[w].r;
    auto intoW = [&](Vec2 v) {
        const Vec3 q = Minus(poses[f].Apply({v.x, v.y, 0}), poses[w].t);
        return Vec2{r[0] * q.x + r[3] * q.y + r[6] * q.z, r[1] * q.x + r[4] * q.y + r[7] * q.z};
    };
    for (std::size_t h : on[w]) {
        const Hinge& g = net.hinges[h];
        const std::size_t c = static_cast<std::size_t>(g.a) == w ? static_cast<std::size_t>(g.b)
                                                                 : static_cast<std::size_t>(g.a);
        if (c >= n || c == f || hungFrom(c) || net.panels[c].outline.empty()) continue;
        // Square to w and turned in on its inside.
        if (std::abs(Dot(poses[c].Turn({0, 0, 1}), nw)) > 1e-3) continue;
        const Vec2 m = net.panels[c].centroid;
        if (Dot(nw, Minus(poses[c].Apply({m.x, m.y, 0}), ow)) <= t) continue;
        const Vec2 d{g.q.x - g.p.x, g.q.y - g.p.y};
        const double len = std::hypot(d.x, d.y);
        if (len <= 0) continue;
        const Vec2 along{d.x / len, d.y / len};
        // Across the crease, away from w.
        Vec2 across{-along.y, along.x};
        if (SideOf(net.panels[w], g.p, g.q) > 0) across = {-across.x, -across.y};
        // f's own crease lies past w's, within its run: f comes over w's crease from there.
        auto beyond = [&](Vec2 v, double& s) {
            const Vec2 e{v.x - g.p.x, v.y - g.p.y};
            s = e.x * along.x + e.y * along.y;
            return e.x * across.x + e.y * across.y > past;
        };
        for (std::size_t k : on[f]) {
            const Hinge& e = net.hinges[k];
            double sp = 0, sq = 0;
            if (beyond(intoW(e.p), sp) && beyond(intoW(e.q), sq) && (sp + sq) / 2 > 0 &&
                (sp + sq) / 2 < len)
                return true;
        }
    }
    return false;
}

}  // namespace fold
