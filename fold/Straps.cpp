#include "fold/Straps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Stack.h"

namespace fold {

namespace {

// v mirrored across the hinge's line, as a crease folded flat (180) lays it.
Vec2 Mirrored(const Hinge& h, Vec2 v) {
    const double len = LengthOf(h);
    const Vec2 d{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len};
    const double along = (v.x - h.p.x) * d.x + (v.y - h.p.y) * d.y;
    const Vec2 foot{h.p.x + along * d.x, h.p.y + along * d.y};
    return {2 * foot.x - v.x, 2 * foot.y - v.y};
}

}  // namespace

std::vector<std::size_t> TurningStrapHinges(const Net& net) {
    const std::size_t n = net.panels.size();
    std::vector<std::size_t> straps;
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= n) return straps;
    // Each panel's creases (the hinges between it and another panel).
    std::vector<std::vector<std::size_t>> creases(n);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || LengthOf(g) <= 0) continue;
        creases[static_cast<std::size_t>(g.a)].push_back(h);
        creases[static_cast<std::size_t>(g.b)].push_back(h);
    }
    const HingeTree tree = TreeOf(net, net.base);
    constexpr double kSlack = 3;  // degrees off half a right angle the two creases may meet at
    const double pi = std::acos(-1.0);
    for (std::size_t s = 0; s < n; ++s) {
        if (creases[s].size() != 2 || tree.parent[s] < 0 || tree.hinge[s] < 0) continue;
        const std::size_t up = static_cast<std::size_t>(tree.hinge[s]);
        const std::size_t down = creases[s][0] == up ? creases[s][1] : creases[s][0];
        if (down == up) continue;
        const Hinge &g = net.hinges[up], &h = net.hinges[down];
        const int carried = h.a == static_cast<int>(s) ? h.b : h.a;
        if (tree.hinge[static_cast<std::size_t>(carried)] != static_cast<int>(down)) continue;
        const Panel& on = net.panels[static_cast<std::size_t>(tree.parent[s])];
        const Panel& beyond = net.panels[static_cast<std::size_t>(carried)];
        if (beyond.area <= net.panels[s].area) continue;
        const double cosine =
            std::abs((g.q.x - g.p.x) * (h.q.x - h.p.x) + (g.q.y - g.p.y) * (h.q.y - h.p.y)) /
            (LengthOf(g) * LengthOf(h));
        const double meet = std::acos(std::min(1.0, cosine)) * 180 / pi;
        if (std::abs(meet - 45) > kSlack) continue;
        // Folded flat over the far crease, then over the near one, the panel carried lies
        // turned square on the face the strap hangs from.
        if (!InsideRing(on.outline, Mirrored(g, Mirrored(h, beyond.centroid)))) continue;
        straps.push_back(up);
        straps.push_back(down);
    }
    return straps;
}

bool LayTurningStrapsFlat(Net& net, const Net& open, const std::function<void(Net&)>& search,
                          const std::function<bool(const Net&, const Net&)>& keep) {
    // The straps first: a net without one (most) is not judged here at all.
    const std::vector<std::size_t> straps = TurningStrapHinges(open);
    if (straps.empty()) return false;
    const double crossed = CrossedDepth(net);
    if (crossed <= 0) return false;
    Net trial = open;
    for (std::size_t h : straps) trial.hinges[h].angle = 180;
    search(trial);
    // Each strap flat on the face it hangs from and the panel it carries flat on the strap: two
    // boards off that face, in toward the inside the two creases turn it to, its crease giving
    // them; the boards closing over it stacked round it anew.
    bool flat = false;
    for (std::size_t k = 0; k < straps.size(); k += 2) {
        const Hinge &on = trial.hinges[straps[k]], &carried = trial.hinges[straps[k + 1]];
        if (on.angle != 180 || carried.angle != 180) continue;
        trial.hinges[straps[k + 1]].rise = -2 * trial.thickness;
        flat = true;
    }
    if (!flat) return false;
    StackPanels(trial);
    if (CrossedDepth(trial) >= crossed - 1e-9 || !keep(trial, net)) return false;
    net = std::move(trial);
    return true;
}

}  // namespace fold
