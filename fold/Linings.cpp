// The search stage that turns what hangs from a strip-topped double wall's lining into the box.
#include "fold/Linings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fold {
namespace {

double LengthOf(const Hinge& h) {
    return std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
}

bool Parallel(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hy - gy * hx) <= 1e-6 * LengthOf(g) * LengthOf(h);
}

// How far v lies across the hinge's line.
double Across(const Hinge& h, Vec2 v) {
    return ((h.q.x - h.p.x) * (v.y - h.p.y) - (h.q.y - h.p.y) * (v.x - h.p.x)) / LengthOf(h);
}

// How far the panel reaches from the hinge's line, on its own side.
double Depth(const Panel& panel, const Hinge& h) {
    double most = 0, least = 0;
    for (const Vec2& v : panel.outline) {
        most = std::max(most, Across(h, v));
        least = std::min(least, Across(h, v));
    }
    return std::max(most, -least);
}

}  // namespace

void TurnStripLiningsIn(Net& best, const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed) {
    const Net& net = best;
    const double t = net.thickness;
    std::vector<std::vector<std::size_t>> hingesOf(net.panels.size());
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        hingesOf[static_cast<std::size_t>(g.a)].push_back(h);
        hingesOf[static_cast<std::size_t>(g.b)].push_back(h);
    }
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
        if (width < t || width > 2 * t + 1) continue;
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
                Depth(trial.panels[static_cast<std::size_t>(other)], g) <= 2 * t + 1)
                continue;
            if (g.angle == 90) trial.hinges[k].angle = -90, changes = true;
        }
        if (changes && off(trial) < off(best) - 2 * t && tear(trial) <= tear(best) + closed)
            best = std::move(trial);
    }
}

}  // namespace fold
