#include "fold/TubeRoot.h"

#include <algorithm>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {

int OrderRoot(const Net& net, int base) {
    const int n = static_cast<int>(net.panels.size());
    if (base < 0 || base >= n) return base;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const auto& own = on[static_cast<std::size_t>(base)];
    if (own.empty()) return base;
    for (std::size_t h : own)
        if (!Parallel(net.hinges[h], net.hinges[own.front()])) return base;
    auto other = [&](std::size_t h, int p) {
        const Hinge& g = net.hinges[h];
        return g.a == p ? g.b : g.a;
    };
    // A wall: hinged to base, carrying on a crease across that one a panel that carries others
    // (the next wall, with its flaps).
    int best = base;
    for (std::size_t h : own) {
        const int wall = other(h, base);
        bool tube = false;
        for (std::size_t g : on[static_cast<std::size_t>(wall)]) {
            if (g == h || Parallel(net.hinges[g], net.hinges[h])) continue;
            const int next = other(g, wall);
            if (next == base) continue;
            for (std::size_t f : on[static_cast<std::size_t>(next)])
                tube |= f != g && other(f, next) != wall;
        }
        if (tube && (best == base || net.panels[static_cast<std::size_t>(wall)].area >
                                         net.panels[static_cast<std::size_t>(best)].area))
            best = wall;
    }
    if (best == base) return base;
    // The same hinges turn about either.
    auto turned = [&](int root) {
        const HingeTree tree = TreeOf(net, root);
        std::vector<int> hinges;
        for (int h : tree.hinge)
            if (h >= 0) hinges.push_back(h);
        std::sort(hinges.begin(), hinges.end());
        return hinges;
    };
    return turned(best) == turned(base) ? best : base;
}

}  // namespace fold
