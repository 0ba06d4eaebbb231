#pragma once
// The plane geometry of hinges in the flat, shared by the search stages of the default angles.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/Fold.h"

namespace fold {

// How far apart the ends of a hinge lie as its two panels' poses put them: 0 where the hinge's
// ring closes there.
inline double EndsApart(const std::vector<Pose>& poses, const Hinge& h) {
    double most = 0;
    for (Vec2 e : {h.p, h.q}) {
        const Vec3 a = poses[static_cast<std::size_t>(h.a)].Apply({e.x, e.y, 0});
        const Vec3 b = poses[static_cast<std::size_t>(h.b)].Apply({e.x, e.y, 0});
        most = std::max(most, std::hypot(a.x - b.x, a.y - b.y, a.z - b.z));
    }
    return most;
}

inline double LengthOf(const Hinge& h) {
    return std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
}

// The two creases run the same way (either sense).
inline bool Parallel(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hy - gy * hx) <= 1e-6 * LengthOf(g) * LengthOf(h);
}

// How far v lies across the hinge's line, left of p -> q positive.
inline double Across(const Hinge& h, Vec2 v) {
    return ((h.q.x - h.p.x) * (v.y - h.p.y) - (h.q.y - h.p.y) * (v.x - h.p.x)) / LengthOf(h);
}

// How far the panel reaches from the hinge's line, on its own side.
inline double Depth(const Panel& panel, const Hinge& h) {
    double most = 0, least = 0;
    for (const Vec2& v : panel.outline) {
        most = std::max(most, Across(h, v));
        least = std::min(least, Across(h, v));
    }
    return std::max(most, -least);
}

// The hinges on each panel, in the net's order (a hinge between two panels on both).
inline std::vector<std::vector<std::size_t>> HingesOfPanels(const Net& net) {
    std::vector<std::vector<std::size_t>> on(net.panels.size());
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        on[static_cast<std::size_t>(g.a)].push_back(h);
        on[static_cast<std::size_t>(g.b)].push_back(h);
    }
    return on;
}

// How many creases each panel has, and the last of them in the net's order (a panel on one
// crease alone: that crease, -1 none); hinges between a panel and itself or outside the net left
// out.
struct PanelCreases {
    std::vector<int> count, last;
};
inline PanelCreases CreasesOfPanels(const Net& net) {
    const std::size_t n = net.panels.size();
    PanelCreases out{std::vector<int>(n, 0), std::vector<int>(n, -1)};
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& k = net.hinges[h];
        if (k.a < 0 || k.b < 0 || k.a == k.b || static_cast<std::size_t>(k.a) >= n ||
            static_cast<std::size_t>(k.b) >= n)
            continue;
        for (int p : {k.a, k.b}) {
            ++out.count[static_cast<std::size_t>(p)];
            out.last[static_cast<std::size_t>(p)] = static_cast<int>(h);
        }
    }
    return out;
}

}  // namespace fold
