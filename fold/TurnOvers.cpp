// Turn-over ends read from the die: a panel on a wall's top crease whose tabs, doubled down the
// wall, land on the slots its wall's own tabs leave at its foot.
#include "fold/TurnOvers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {

bool DoubleTurnOversIntoTheirSlots(Net& net) {
    if (net.base < 0) return false;
    const std::size_t n = net.panels.size();
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const HingeTree tree = TreeOf(net, net.base);
    const double t = net.thickness;
    bool doubled = false;
    for (std::size_t p = 0; p < n; ++p) {
        // A flap on one crease, its wall hung from the panel it stands on by a crease parallel.
        if (on[p].size() != 1 || tree.parent[p] < 0 || tree.hinge[p] < 0) continue;
        const auto wall = static_cast<std::size_t>(tree.parent[p]);
        if (tree.parent[wall] < 0 || tree.hinge[wall] < 0) continue;
        Hinge& top = net.hinges[static_cast<std::size_t>(tree.hinge[p])];
        const Hinge& foot = net.hinges[static_cast<std::size_t>(tree.hinge[wall])];
        if (std::abs(std::abs(top.angle) - 90) > 1e-6 ||
            std::abs(std::abs(foot.angle) - 90) > 1e-6 || !Parallel(top, foot, 1e-3))
            continue;
        const Panel& flap = net.panels[p];
        const Panel& w = net.panels[wall];
        // The flap's side of its crease, and the wall's depth from it to its foot.
        const double side = Across(top, flap.centroid) > 0 ? 1 : -1;
        const double depth = std::abs(Across(top, foot.p));
        if (Across(top, w.centroid) * side >= 0 || depth <= 2 * t) continue;
        const double len = LengthOf(top);
        const Vec2 u{(top.q.x - top.p.x) / len, (top.q.y - top.p.y) / len};
        const Vec2 into{-u.y * side, u.x * side};  // across the crease, into the flap
        // The vertices reaching farthest, past the wall's depth, are the tabs' tips: doubled
        // down the wall, each comes a board and a half past the foot's crease, on the wall's own
        // tab there.
        double reach = 0;
        for (const Vec2& v : flap.outline) reach = std::max(reach, Across(top, v) * side);
        if (reach <= depth + t / 2) continue;
        // Its free edge between the tabs stands inside, on the bottom: no deeper than the wall.
        double edge = 0;
        for (const Vec2& v : flap.outline)
            if (const double e = Across(top, v) * side; e < reach - t / 2) edge = std::max(edge, e);
        if (edge > depth) continue;
        int tips = 0;
        bool all = true;
        for (const Vec2& v : flap.outline) {
            const double e = Across(top, v) * side;
            if (e < reach - t / 2) continue;
            const double s = (v.x - top.p.x) * u.x + (v.y - top.p.y) * u.y;
            const double beyond = depth + 1.5 * t;
            const Vec2 at{top.p.x + s * u.x - beyond * into.x, top.p.y + s * u.y - beyond * into.y};
            ++tips;
            if (!InsideRing(w.outline, at)) {
                all = false;
                break;
            }
        }
        if (tips < 2 || !all) continue;
        top.angle = top.angle > 0 ? 180 : -180;
        doubled = true;
    }
    return doubled;
}

}  // namespace fold
