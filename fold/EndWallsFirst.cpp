#include "fold/EndWallsFirst.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fold/HingeSteps.h"

namespace fold {
namespace {

// The farthest a panel's outline lies from a crease (its segment), and how far it runs past
// either end of the crease along it, in the flat die.
struct Reach {
    double off = 0, past = 0;
};
Reach ReachFrom(const Panel& panel, const Hinge& crease) {
    const double dx = crease.q.x - crease.p.x, dy = crease.q.y - crease.p.y;
    const double length = std::hypot(dx, dy);
    Reach out;
    if (length <= 0) return out;
    for (const Vec2& v : panel.outline) {
        const double along = ((v.x - crease.p.x) * dx + (v.y - crease.p.y) * dy) / length;
        const double across = ((v.x - crease.p.x) * dy - (v.y - crease.p.y) * dx) / length;
        const double beyond = std::max({0.0, -along, along - length});
        out.off = std::max(out.off, std::hypot(across, beyond));
        out.past = std::max(out.past, beyond);
    }
    return out;
}

}  // namespace

FoldOrder StandEndWallsOnTheFlatDie(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.empty() ||
        order.steps.empty() || PlacesOrRaises(order))
        return {};
    const std::vector<double> full = FullAngles(net, angles);
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    auto square = [&](int h) {
        const double a = std::abs(full[static_cast<std::size_t>(h)]);
        return a >= 45 && a <= 135;
    };
    // The box's base: no end wall hangs from it, and the tube closes no farther back.
    const int root =
        net.base >= 0 && static_cast<std::size_t>(net.base) < n ? net.base : tree.order.front();
    // Each panel's children on the tree, in one pass.
    std::vector<std::vector<int>> children(n);
    for (std::size_t c = 0; c < n; ++c)
        if (tree.parent[c] >= 0 && static_cast<std::size_t>(tree.parent[c]) < n &&
            valid(tree.hinge[c]))
            children[static_cast<std::size_t>(tree.parent[c])].push_back(static_cast<int>(c));
    const double margin = 2 * net.thickness;
    const double near = 8 * net.thickness + 1;
    const double facing = std::cos(5 * std::numbers::pi / 180);
    const std::vector<Pose> folded = FoldPoses(net, angles, 1, net.base);
    if (folded.size() != n) return {};
    // The end walls, their flaps reaching past them, and their other flaps.
    std::vector<int> walls, flaps, others;
    int board = -1;
    for (std::size_t e = 0; e < n; ++e) {
        const int he = tree.hinge[e], b = tree.parent[e];
        if (b < 0 || b == root || !valid(he) || !square(he)) continue;
        const Hinge& crease = net.hinges[static_cast<std::size_t>(he)];
        const double own = ReachFrom(net.panels[e], crease).off;
        const double length = std::hypot(crease.q.x - crease.p.x, crease.q.y - crease.p.y);
        const int over = tree.parent[static_cast<std::size_t>(b)];
        std::vector<int> past, rest;
        for (int f : children[e]) {
            const auto fi = static_cast<std::size_t>(f);
            // A flap running well past its wall's crease and farther from it than the wall,
            // lying in the box along the board the end walls' board hangs from: it turns while
            // the die lies flat.
            const Reach reach = ReachFrom(net.panels[fi], crease);
            bool along = false;
            if (over >= 0) {
                const auto oi = static_cast<std::size_t>(over);
                const Vec3 normal = folded[oi].Turn({0, 0, 1});
                const Vec2 oc = net.panels[oi].centroid, fc = net.panels[fi].centroid;
                const Vec3 o = folded[oi].Apply({oc.x, oc.y, 0}),
                           c = folded[fi].Apply({fc.x, fc.y, 0});
                along = std::abs(Dot(folded[fi].Turn({0, 0, 1}), normal)) > facing &&
                        std::abs(Dot(normal, Vec3{c.x - o.x, c.y - o.y, c.z - o.z})) < near;
            }
            (reach.past > length / 2 && reach.off > own + margin && along ? past : rest)
                .push_back(tree.hinge[fi]);
        }
        if (past.empty()) continue;
        if (board >= 0 && board != b) return {};
        board = b;
        walls.push_back(he);
        flaps.insert(flaps.end(), past.begin(), past.end());
        others.insert(others.end(), rest.begin(), rest.end());
    }
    if (board < 0) return {};
    // The creases from the end walls' board back along the tube to the first board with flaps
    // of its own (the board the die lies on as the tube closes), the board's own first.
    std::vector<int> chain;
    for (int p = board; p >= 0 && p != root; p = tree.parent[static_cast<std::size_t>(p)]) {
        const int h = tree.hinge[static_cast<std::size_t>(p)];
        if (!valid(h) || chain.size() > n) return {};
        chain.push_back(h);
        const int up = tree.parent[static_cast<std::size_t>(p)];
        if (up >= 0 && children[static_cast<std::size_t>(up)].size() > 1) break;
    }
    if (chain.empty()) return {};
    const HingeSteps steps = StepsOfHinges(order, hinges);
    const std::size_t tube = steps.first[static_cast<std::size_t>(chain.front())];
    if (tube == order.steps.size()) return {};
    std::vector<char> moved(hinges, 0);
    for (const std::vector<int>* set : {&walls, &flaps, &others, &chain})
        for (int h : *set) moved[static_cast<std::size_t>(h)] = 1;
    auto moves = [&](const Turn& t) {
        return valid(t.hinge) && moved[static_cast<std::size_t>(t.hinge)];
    };
    auto stepOf = [](const std::vector<int>& hs) {
        FoldStep s;
        for (int h : hs) s.turns.push_back({h, 1});
        return s;
    };
    FoldOrder out;
    out.leans = order.leans;
    out.steps.push_back(stepOf(flaps));
    out.steps.push_back(stepOf(walls));
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        if (k == tube) continue;
        FoldStep s = order.steps[k];
        std::erase_if(s.turns, moves);
        out.steps.push_back(std::move(s));
    }
    for (std::size_t k = 0; k < chain.size(); ++k) {
        FoldStep s = stepOf({chain[k]});
        if (k + 1 == chain.size())
            for (int h : others) s.turns.push_back({h, 1});
        out.steps.push_back(std::move(s));
    }
    FoldStep rest = order.steps[tube];
    std::erase_if(rest.turns, moves);
    out.steps.push_back(std::move(rest));
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
