// The panel a net's rings are judged from: its hinge graph's centre.
#include "fold/Centre.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fold {

// Searches breadth first from each panel in turn and keeps the one whose farthest panel is fewest
// hinges away, while MostHinged needs only a count of hinges at each panel. Both pass over a hinge
// that lacks a side or joins a panel to itself.
int CentrePanel(const Net& net) {
    const std::size_t n = net.panels.size();
    std::vector<std::vector<int>> next(n);
    for (const Hinge& h : net.hinges) {
        if (h.a < 0 || h.b < 0 || h.a == h.b) continue;
        next[static_cast<std::size_t>(h.a)].push_back(h.b);
        next[static_cast<std::size_t>(h.b)].push_back(h.a);
    }
    int centre = -1;
    std::size_t least = n + 1;
    bool tie = false;
    for (std::size_t from = 0; from < n; ++from) {
        // n + 1 marks a panel not yet reached, since a real distance is at most n - 1.
        std::vector<std::size_t> hops(n, n + 1);
        std::vector<std::size_t> queue{from};
        hops[from] = 0;
        for (std::size_t k = 0; k < queue.size(); ++k)
            for (int p : next[queue[k]])
                if (hops[static_cast<std::size_t>(p)] > n) {
                    hops[static_cast<std::size_t>(p)] = hops[queue[k]] + 1;
                    queue.push_back(static_cast<std::size_t>(p));
                }
        // Each panel is queued once at most, so a short queue means some panel was not reached.
        if (queue.size() != n) return -1;
        const std::size_t far = *std::max_element(hops.begin(), hops.end());
        // Only a strictly smaller distance clears a tie: four panels in a row give 3, 2, 2, 3,
        // hence -1, and three give 2, 1, 2, hence the middle one.
        if (far < least)
            least = far, centre = static_cast<int>(from), tie = false;
        else if (far == least)
            tie = true;
    }
    return tie ? -1 : centre;
}

int MostHinged(const Net& net) {
    std::vector<int> count(net.panels.size(), 0);
    for (const Hinge& g : net.hinges) {
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        ++count[static_cast<std::size_t>(g.a)];
        ++count[static_cast<std::size_t>(g.b)];
    }
    int most = -1;
    // On equal count and area the earlier panel stays.
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        if (most < 0 || count[i] > count[static_cast<std::size_t>(most)] ||
            (count[i] == count[static_cast<std::size_t>(most)] &&
             net.panels[i].area > net.panels[static_cast<std::size_t>(most)].area))
            most = static_cast<int>(i);
    return most;
}

}  // namespace fold
