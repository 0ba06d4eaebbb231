// The search stage that folds a glued tube of three, five or more walls round as its polygon.
#include "fold/Tube.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fold {
namespace {

struct Line {
    Vec2 p, u;  // a point and the unit direction
};

Line LineOf(const Hinge& h) {
    const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
    return {h.p, {(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len}};
}

double AcrossOf(const Line& l, Vec2 v) {
    return l.u.x * (v.y - l.p.y) - l.u.y * (v.x - l.p.x);
}

double AlongOf(const Line& l, Vec2 v) {
    return l.u.x * (v.x - l.p.x) + l.u.y * (v.y - l.p.y);
}

// The panel's width across the line's direction.
double WidthOf(const Panel& panel, const Line& l) {
    double lo = 1e300, hi = -1e300;
    for (const Vec2& v : panel.outline)
        lo = std::min(lo, AcrossOf(l, v)), hi = std::max(hi, AcrossOf(l, v));
    return hi - lo;
}

// The middle of the panel's edge farthest across from the hinge, in the flat.
Vec2 FreeEdgeMiddle(const Panel& panel, const Hinge& h) {
    const Line l = LineOf(h);
    double far = 0;
    for (const Vec2& v : panel.outline) far = std::max(far, std::abs(AcrossOf(l, v)));
    double lo = 1e300, hi = -1e300;
    Vec2 a{}, b{};
    for (const Vec2& v : panel.outline) {
        if (std::abs(AcrossOf(l, v)) < far - 0.5) continue;
        const double t = AlongOf(l, v);
        if (t < lo) lo = t, a = v;
        if (t > hi) hi = t, b = v;
    }
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

}  // namespace

ParallelChain ParallelChainOf(const Net& net, std::size_t start, std::vector<char>& seen,
                              std::size_t least) {
    const std::size_t m = net.hinges.size(), n = net.panels.size();
    ParallelChain chain;
    const Hinge& h0 = net.hinges[start];
    if (h0.a < 0 || h0.b < 0 || h0.a == h0.b) return chain;
    const Line l0 = LineOf(h0);
    const double len0 = std::hypot(h0.q.x - h0.p.x, h0.q.y - h0.p.y);
    for (std::size_t k = 0; k < m; ++k) {
        const Hinge& g = net.hinges[k];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        const Line l = LineOf(g);
        const double len = std::hypot(g.q.x - g.p.x, g.q.y - g.p.y);
        if (std::abs(l.u.x * l0.u.y - l.u.y * l0.u.x) <= 1e-6 && std::abs(len - len0) <= 0.5)
            chain.group.push_back(k), seen[k] = 1;
    }
    const std::vector<std::size_t>& group = chain.group;
    if (group.size() < least || group.size() > 24) return chain;
    // A chain: every panel on at most two of the hinges, the ends on one.
    std::vector<std::vector<std::size_t>> on(n);
    for (std::size_t k : group) {
        on[static_cast<std::size_t>(net.hinges[k].a)].push_back(k);
        on[static_cast<std::size_t>(net.hinges[k].b)].push_back(k);
    }
    int end = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (on[i].size() > 2) return chain;
        if (on[i].size() == 1 && end < 0) end = static_cast<int>(i);
    }
    if (end < 0) return chain;
    std::vector<int> panels{end};
    std::vector<std::size_t> hinges;
    for (std::size_t prev = m; hinges.size() < group.size();) {
        const auto& at = on[static_cast<std::size_t>(panels.back())];
        const auto next =
            std::find_if(at.begin(), at.end(), [&](std::size_t k) { return k != prev; });
        if (next == at.end()) break;
        const Hinge& g = net.hinges[*next];
        panels.push_back(g.a == panels.back() ? g.b : g.a);
        hinges.push_back(*next);
        prev = *next;
    }
    if (hinges.size() != group.size()) return chain;
    chain.panels = std::move(panels);
    chain.hinges = std::move(hinges);
    return chain;
}

std::size_t FoldGluedTube(Net& net) {
    const std::size_t m = net.hinges.size(), n = net.panels.size();
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= n) return 0;
    std::vector<char> seen(m, 0);
    for (std::size_t start = 0; start < m; ++start) {
        if (seen[start]) continue;
        const Hinge& h0 = net.hinges[start];
        if (h0.a < 0 || h0.b < 0 || h0.a == h0.b) continue;
        const Line l0 = LineOf(h0);
        ParallelChain chain = ParallelChainOf(net, start, seen, 2);
        if (chain.panels.empty()) continue;
        const std::vector<std::size_t>& group = chain.group;
        std::vector<int>& panels = chain.panels;
        std::vector<std::size_t>& hinges = chain.hinges;
        // A tube's row of panels ends in a free edge (the last wall's, the glue flap's): where
        // an end panel folds on across another crease along the row (a tray's wall and the lid
        // beyond it, their creases a board shorter), the walls only chance to be as wide as
        // each other.
        auto rowGoesOn = [&](int panel) {
            for (std::size_t k = 0; k < m; ++k) {
                const Hinge& g = net.hinges[k];
                if (std::find(group.begin(), group.end(), k) != group.end() ||
                    (g.a != panel && g.b != panel) || g.a == g.b)
                    continue;
                const Line l = LineOf(g);
                if (std::abs(l.u.x * l0.u.y - l.u.y * l0.u.x) <= 1e-6) return true;
            }
            return false;
        };
        if (rowGoesOn(panels.front()) || rowGoesOn(panels.back())) continue;
        if (std::find(panels.begin(), panels.end(), net.base) == panels.end()) continue;
        // The walls as wide as each other; a narrower end panel is the glue flap.
        std::vector<double> widths;
        for (int p : panels) widths.push_back(WidthOf(net.panels[static_cast<std::size_t>(p)], l0));
        std::vector<double> sorted = widths;
        std::sort(sorted.begin(), sorted.end());
        const double wall = sorted[sorted.size() / 2];
        auto isWall = [&](std::size_t i) { return std::abs(widths[i] - wall) <= 0.02 * wall; };
        std::size_t lo = 0, hi = panels.size() - 1;
        if (!isWall(lo) && widths[lo] < wall)
            ++lo;
        else if (!isWall(hi) && widths[hi] < wall)
            --hi;
        // The last wall, on round to the glue flap's crease, may be narrower by up to a board:
        // the die gives it less where it closes over the glue flap.
        const std::size_t lastWall = lo == 1 ? hi : lo;
        auto isLastWall = [&](std::size_t i) {
            return i == lastWall && widths[i] < wall &&
                   wall - widths[i] <= net.thickness + 0.02 * wall;
        };
        bool walls = true;
        for (std::size_t i = lo; i <= hi; ++i) walls = walls && (isWall(i) || isLastWall(i));
        const std::size_t count = hi - lo + 1;
        if (!walls || count < 3 || count == 4 || count > 24) continue;
        // A tube is glued: a chain of walls with no glue flap is a box's walls, lid and bottom
        // that chance to be as wide as each other (a folder, a tray's webbed sides where W = H).
        const bool flapFirst = lo == 1, flapLast = hi + 2 == panels.size();
        if (!flapFirst && !flapLast) continue;
        Net trial = net;
        for (std::size_t k : hinges) trial.hinges[k].angle = 360.0 / static_cast<double>(count);
        std::vector<double> angles;
        for (const Hinge& g : trial.hinges) angles.push_back(g.angle);
        const std::vector<Pose> poses = FoldPoses(trial, angles, 1, trial.base);
        // The tube closes where the last wall's free edge meets the glue flap's crease.
        const std::size_t first = flapLast ? hi : lo, last = flapLast ? lo : hi;
        const auto free = static_cast<std::size_t>(panels[last]);
        const Hinge& freeHinge = net.hinges[hinges[last == 0 ? 0 : last - 1]];
        const Vec3 freeEdge = poses[free].Apply({FreeEdgeMiddle(net.panels[free], freeHinge).x,
                                                 FreeEdgeMiddle(net.panels[free], freeHinge).y, 0});
        const auto firstPanel = static_cast<std::size_t>(panels[first]);
        const Hinge& g = net.hinges[hinges[flapLast ? hi : 0]];
        const Vec3 glued = poses[firstPanel].Apply({(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2, 0});
        if (Distance(freeEdge, glued) > 2 * net.thickness + 1) continue;
        net = std::move(trial);
        return panels.size();
    }
    return 0;
}

}  // namespace fold
