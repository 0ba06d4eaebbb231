// The search stage that turns what hangs from a strip-topped double wall's lining into the box.
#include "fold/Linings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {

void TurnStripLiningsIn(Net& best, const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed) {
    const Net& net = best;
    const double t = net.thickness;
    // A strip spans its wall's board and its lining's and what the double wall holds between
    // them (the side walls' ears, a board more), with the crease allowances of thick board.
    const double strip = 3 * t + 1;
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    // The order the tree reaches the panels: the lining is the later of the two.
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<std::size_t> reached(net.panels.size(), net.panels.size());
    for (std::size_t k = 0; k < tree.order.size(); ++k)
        reached[static_cast<std::size_t>(tree.order[k])] = k;
    std::vector<int> linings;
    for (std::size_t s = 0; s < net.panels.size(); ++s) {
        const auto& hs = hingesOf[s];
        if (hs.size() != 2) continue;
        const Hinge& g = net.hinges[hs[0]];
        const Hinge& h = net.hinges[hs[1]];
        if (!Parallel(g, h)) continue;
        const double width = std::abs(Across(g, h.p));
        if (width < t || width > strip) continue;
        const int wall = g.a == static_cast<int>(s) ? g.b : g.a;
        const int lining = h.a == static_cast<int>(s) ? h.b : h.a;
        if (wall == lining) continue;
        const double wallDepth = Depth(net.panels[static_cast<std::size_t>(wall)], g);
        const double liningDepth = Depth(net.panels[static_cast<std::size_t>(lining)], h);
        if (std::abs(wallDepth - liningDepth) > 2 * t + 1) continue;
        const int later =
            reached[static_cast<std::size_t>(wall)] > reached[static_cast<std::size_t>(lining)]
                ? wall
                : lining;
        if (std::find(linings.begin(), linings.end(), later) == linings.end())
            linings.push_back(later);
    }
    for (int lining : linings) {
        Net trial = best;
        bool changes = false;
        for (std::size_t k : hingesOf[static_cast<std::size_t>(lining)]) {
            const Hinge& g = trial.hinges[k];
            const int other = g.a == lining ? g.b : g.a;
            // The strip's own creases stay; every other hinge of the lining at 90 turns.
            if (hingesOf[static_cast<std::size_t>(other)].size() == 2 &&
                Depth(trial.panels[static_cast<std::size_t>(other)], g) <= strip)
                continue;
            if (g.angle == 90) trial.hinges[k].angle = -90, changes = true;
        }
        if (changes && off(trial) < off(best) - 2 * t && tear(trial) <= tear(best) + closed)
            best = std::move(trial);
    }
}

}  // namespace fold
