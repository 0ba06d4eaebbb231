#pragma once
// The plane geometry of hinges in the flat, shared by the search stages of the default angles.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>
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

// The two creases run the same way (either sense), within sine, the sine of the angle between.
inline bool Parallel(const Hinge& g, const Hinge& h, double sine = 1e-6) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hy - gy * hx) <= sine * LengthOf(g) * LengthOf(h);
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

// How much of the crease h the panel's outline runs along, mm: a crease that is the chord of a
// curved one (a thumb tab's perforated arc, folded about the line through its ends) has none of
// it on the side the arc bows into.
inline double RunAlong(const Panel& panel, const Hinge& h) {
    const double len = LengthOf(h);
    if (len <= 0) return 0;
    constexpr double kOn = 0.05;  // mm off the line an edge may lie (an arc's chords stray less)
    const Vec2 d{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len};
    auto along = [&](Vec2 v) { return (v.x - h.p.x) * d.x + (v.y - h.p.y) * d.y; };
    double run = 0;
    const std::size_t m = panel.outline.size();
    for (std::size_t i = 0; i < m; ++i) {
        const Vec2 a = panel.outline[i], b = panel.outline[(i + 1) % m];
        if (std::abs(Across(h, a)) > kOn || std::abs(Across(h, b)) > kOn) continue;
        const double lo = std::max(0.0, std::min(along(a), along(b)));
        const double hi = std::min(len, std::max(along(a), along(b)));
        run += std::max(0.0, hi - lo);
    }
    return run;
}

// How far a crease between two panels turns along its way, degrees: the edges of the panel's
// outline that the other's shares (a slit between them as well), each turned from the one
// before it in the same run. A
// straight crease turns by nothing, an arc by its sweep, a U-shaped one round a panel set into
// the other by two right angles.
inline double CreaseTurn(const Panel& panel, const Panel& other) {
    constexpr double kGrid = 100;  // points to a hundredth of a millimetre
    using Point = std::pair<long long, long long>;
    auto key = [&](Vec2 v) { return Point{std::llround(v.x * kGrid), std::llround(v.y * kGrid)}; };
    std::vector<std::pair<Point, Point>> edges;  // the other's, each way round
    const std::size_t n = other.outline.size();
    edges.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = key(other.outline[i]), b = key(other.outline[(i + 1) % n]);
        edges.emplace_back(a, b);
        edges.emplace_back(b, a);
    }
    std::sort(edges.begin(), edges.end());
    const std::vector<Vec2>& ring = panel.outline;
    const std::size_t m = ring.size();
    if (m < 3) return 0;
    std::vector<char> edge(m);
    for (std::size_t i = 0; i < m; ++i)
        edge[i] = std::binary_search(edges.begin(), edges.end(),
                                     std::pair{key(ring[i]), key(ring[(i + 1) % m])});
    // Start the walk on an edge the other does not share, so that no run is cut in two.
    std::size_t start = 0;
    while (start < m && edge[start]) ++start;
    if (start == m) return 0;  // the other panel's outline is this one's: no crease runs
    double most = 0, run = 0;
    for (std::size_t k = 1; k <= m; ++k) {
        const std::size_t i = (start + k) % m, j = (i + 1) % m, before = (i + m - 1) % m;
        if (!edge[i]) {  // a run ends: its turn from its first edge to its last
            most = std::max(most, std::abs(run));
            run = 0;
            continue;
        }
        if (edge[before]) {
            const Vec2 a = ring[before], b = ring[i], c = ring[j];
            const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
            run += std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / 3.14159265358979323846;
        }
    }
    return most;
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

// Whether panel s is a strip: on exactly two creases (on: HingesOfPanels), parallel and at most
// boards boards apart (three unless told).
inline bool IsStrip(const Net& net, const std::vector<std::vector<std::size_t>>& on, int s,
                    double boards = 3) {
    const auto& mine = on[static_cast<std::size_t>(s)];
    if (mine.size() != 2) return false;
    const Hinge& g = net.hinges[mine[0]];
    const Hinge& k = net.hinges[mine[1]];
    if (LengthOf(g) <= 0 || LengthOf(k) <= 0 || !Parallel(g, k, 1e-3)) return false;
    const Vec2 mid{(k.p.x + k.q.x) / 2, (k.p.y + k.q.y) / 2};
    return std::abs(Across(g, mid)) <= boards * net.thickness + 1e-6;
}

// A strip's other crease than h.
inline std::size_t OtherCrease(const std::vector<std::vector<std::size_t>>& on, int s,
                               std::size_t h) {
    const auto& mine = on[static_cast<std::size_t>(s)];
    return mine[0] == h ? mine[1] : mine[0];
}

// Whether panel p is on a crease with panel q (on: HingesOfPanels).
inline bool HingedTo(const Net& net, const std::vector<std::vector<std::size_t>>& on, int p,
                     int q) {
    for (std::size_t k : on[static_cast<std::size_t>(p)]) {
        const Hinge& g = net.hinges[k];
        if ((g.a == p ? g.b : g.a) == q) return true;
    }
    return false;
}

// Walks the net from panel from over its creases: take(k, r) says whether crease k, to panel r,
// belongs to the walk; the walk goes on from each panel so reached, once (seen marks them).
template <class Take>
void WalkFrom(const Net& net, const std::vector<std::vector<std::size_t>>& on, int from,
              std::vector<char>& seen, Take take) {
    std::vector<int> reach{from};
    seen[static_cast<std::size_t>(from)] = 1;
    while (!reach.empty()) {
        const int q = reach.back();
        reach.pop_back();
        for (std::size_t k : on[static_cast<std::size_t>(q)]) {
            const Hinge& g = net.hinges[k];
            const int r = g.a == q ? g.b : g.a;
            if (r < 0 || !take(k, r)) continue;
            if (!seen[static_cast<std::size_t>(r)])
                seen[static_cast<std::size_t>(r)] = 1, reach.push_back(r);
        }
    }
}

// DoubledGive (fold/Fold.h), the web's creases read from each panel's hinges (HingesOfPanels)
// rather than from every hinge of the net.
double DoubledGive(const Net& net, std::span<const Pose> poses, const Hinge& h,
                   const std::vector<std::vector<std::size_t>>& hingesOfPanels);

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
