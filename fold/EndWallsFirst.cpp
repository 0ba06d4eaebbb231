#include "fold/EndWallsFirst.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "fold/HingeSteps.h"
#include "fold/Judge.h"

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

// A flap held clear of the board closing on it: the flap, its crease, the board, which way its
// angle grows away from the board, and the lean found (a share of the flap's angle).
struct Held {
    int flap = -1, crease = -1, board = -1;
    double away = 1;
    double lean = -1;
    bool standing = false;  // turned before the board's step, not in it
};

// The order of StandEndWallsOnTheFlatDie read over tree from root (the box's base: no end wall
// hangs from it, and the tube closes no farther back); hung says whether end walls were found
// hanging from the tree's own root, where there is no board back along the tube to close.
FoldOrder StandFrom(const Net& net, const HingeTree& tree, int root, std::span<const double> angles,
                    const FoldOrder& order, bool& hung) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    const std::vector<double> full = FullAngles(net, angles);
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    auto square = [&](int h) {
        const double a = std::abs(full[static_cast<std::size_t>(h)]);
        return a >= 45 && a <= 135;
    };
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
            const bool reaches = reach.past > length / 2 && reach.off > own + margin;
            hung |= reaches && over < 0;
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
            (reaches && along ? past : rest).push_back(tree.hinge[fi]);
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

}  // namespace

FoldOrder StandEndWallsOnTheFlatDie(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.empty() ||
        order.steps.empty() || PlacesOrRaises(order))
        return {};
    const int root =
        net.base >= 0 && static_cast<std::size_t>(net.base) < n ? net.base : tree.order.front();
    bool hung = false;
    FoldOrder out = StandFrom(net, tree, root, angles, order, hung);
    if (!out.steps.empty() || !hung) return out;
    // The end walls hang from the board the tree is read from: read it instead from the board
    // farthest from theirs along the tree that carries boards of its own (the other end of the
    // tube), the same hinges turning.
    std::vector<int> depth(n, 0);
    std::vector<char> carries(n, 0);
    for (const int pi : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(pi)];
        if (up < 0 || static_cast<std::size_t>(up) >= n) continue;
        depth[static_cast<std::size_t>(pi)] = depth[static_cast<std::size_t>(up)] + 1;
        carries[static_cast<std::size_t>(up)] = 1;
    }
    int far = -1;
    for (const int pi : tree.order)
        if (carries[static_cast<std::size_t>(pi)] &&
            (far < 0 || depth[static_cast<std::size_t>(pi)] > depth[static_cast<std::size_t>(far)]))
            far = pi;
    if (far < 0 || far == tree.order.front()) return {};
    const HingeTree from = TreeOf(net, far);
    if (from.parent.size() != n || from.order.size() != tree.order.size()) return {};
    return StandFrom(net, from, far, angles, order, hung);
}

FoldOrder HoldFlapsClearOfTheBoardClosingOnThem(const Net& net, const HingeTree& tree,
                                                std::span<const double> angles,
                                                const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.size() != n ||
        order.steps.empty() || !order.leans.empty() || PlacesOrRaises(order))
        return {};
    const std::size_t last = order.steps.size() - 1;
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, angles, 1, net.base);
    if (folded.size() != n) return {};
    // Each panel's depth on the tree, and whether its crease turns in the last step.
    std::vector<int> depth(n, 0);
    std::vector<char> closing(n, 0);
    std::vector<int> panelOf(hinges, -1);
    for (const int pi : tree.order) {
        const auto p = static_cast<std::size_t>(pi);
        const int up = tree.parent[p];
        if (up >= 0 && static_cast<std::size_t>(up) < n)
            depth[p] = depth[static_cast<std::size_t>(up)] + 1;
        if (valid(tree.hinge[p])) panelOf[static_cast<std::size_t>(tree.hinge[p])] = pi;
    }
    for (const Turn& t : order.steps[last].turns)
        if (valid(t.hinge) && panelOf[static_cast<std::size_t>(t.hinge)] >= 0)
            closing[static_cast<std::size_t>(panelOf[static_cast<std::size_t>(t.hinge)])] = 1;
    // Whether a crease between panels a and b turns in the last step: up the tree from the
    // deeper to where the two meet, a few dozen creases at most.
    auto turnsBetween = [&](int a, int b) {
        for (int walked = 0; a != b; ++walked) {
            if (a < 0 || b < 0 || walked > 64) return false;
            int& up =
                depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)] ? a : b;
            if (closing[static_cast<std::size_t>(up)]) return true;
            up = tree.parent[static_cast<std::size_t>(up)];
        }
        return false;
    };
    // The folded boards by their planes (the normal to a twentieth, its sign made one, then the
    // offset), so that the board a flap lies on is found by a search in its plane's.
    std::map<PlaneDirection, std::multimap<double, std::size_t>> planes;
    std::vector<Vec3> at(n), normal(n);
    for (std::size_t p = 0; p < n; ++p) {
        const Vec2 c = net.panels[p].centroid;
        at[p] = folded[p].Apply({c.x, c.y, 0});
        normal[p] = folded[p].Turn({0, 0, 1});
        const auto [key, v] = PlaneDirectionOf(normal[p]);
        planes[key].emplace(Dot(v, at[p]), p);
    }
    const double board = std::max(net.thickness, 0.1);
    const double parallel = std::cos(5 * std::numbers::pi / 180);
    // Whether the point c lies over board w's folded outline, within three boards, by its box.
    auto over = [&](std::size_t w, Vec3 c) { return WithinBoxOf(net, folded, w, c, 3 * board); };
    // The flaps standing by the last step (turning in it, or turned before it and carrying
    // nothing), each with the board it lies on outside it (its outer face, -z, on the board's
    // inner one) that turns against the flap's own board in that step.
    const HingeSteps steps = StepsOfHinges(order, hinges);
    std::vector<char> carries(n, 0);
    for (std::size_t c = 0; c < n; ++c)
        if (tree.parent[c] >= 0 && static_cast<std::size_t>(tree.parent[c]) < n)
            carries[static_cast<std::size_t>(tree.parent[c])] = 1;
    std::vector<Held> held;
    for (const int f : tree.order) {
        const int hf = tree.hinge[static_cast<std::size_t>(f)];
        if (!valid(hf) || steps.last[static_cast<std::size_t>(hf)] == order.steps.size()) continue;
        const bool standing = !closing[static_cast<std::size_t>(f)];
        if (standing && carries[static_cast<std::size_t>(f)]) continue;
        const double a = std::abs(full[static_cast<std::size_t>(hf)]);
        if (a < 45 || a > 135) continue;
        const auto fi = static_cast<std::size_t>(f);
        const auto [key, v] = PlaneDirectionOf(normal[fi]);
        const auto it = planes.find(key);
        if (it == planes.end()) continue;
        const double d = Dot(v, at[fi]);
        for (auto w = it->second.lower_bound(d - 3 * board);
             w != it->second.end() && w->first <= d + 3 * board; ++w) {
            const std::size_t p = w->second;
            if (p == fi || static_cast<int>(p) == tree.parent[fi] ||
                std::abs(Dot(normal[p], normal[fi])) < parallel)
                continue;
            const double off = Dot(normal[fi], Minus(at[p], at[fi]));
            if (off > -board / 2 || off < -2.5 * board || !over(p, at[fi]) ||
                !turnsBetween(tree.parent[fi], static_cast<int>(p)))
                continue;
            // A crease's positive angle turns its panel's far edge on to the panel's inner face.
            held.push_back({f, hf, static_cast<int>(p),
                            full[static_cast<std::size_t>(hf)] > 0 ? 1.0 : -1.0, -1, standing});
            break;
        }
    }
    if (held.empty()) return {};
    // The order with each flap held by its lean (or by lean where none is found yet), squared in
    // a step of its own after.
    auto holding = [&](double lean) {
        FoldOrder o = order;
        FoldStep square;
        for (const Held& h : held) {
            const double by = h.lean >= 0 ? h.lean : lean;
            if (by <= 0) continue;
            // A flap already standing rises with the board instead, as the hand holding it.
            if (h.standing) {
                for (FoldStep& s : o.steps)
                    std::erase_if(s.turns, [&](const Turn& t) { return t.hinge == h.crease; });
                o.steps[last].turns.push_back({h.crease, 1});
            }
            for (Turn& t : o.steps[last].turns)
                if (t.hinge == h.crease) t.to = 1 + h.away * by;
            square.turns.push_back({h.crease, 1});
        }
        if (!square.turns.empty()) o.steps.push_back(std::move(square));
        ShareByTurn(net, angles, o);
        o.deepest = {};
        return o;
    };
    // Each flap judged against its board alone at ten samples for each of the judge's along the
    // last step, to no depth at all: the least lean, by hundredths, that keeps them apart (none
    // needed where they stay apart unheld).
    const BoardJudge judge(net);
    auto clearAt = [&](double lean) {
        const FoldOrder o = holding(lean);
        const double start = StepStart(o, last), end = StepStart(o, last + 1);
        const int samples = std::clamp(
            static_cast<int>(std::ceil((end - start) * 10 * kOrderSamples)), 1, 10 * kOrderSamples);
        std::vector<char> apart(held.size(), 1);
        for (int k = 1; k <= samples; ++k) {
            const std::vector<Pose> poses =
                PosesAlong(net, tree, o, angles, start + (end - start) * k / samples);
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i].lean < 0 && apart[i] &&
                    judge.PairCrossing(poses, held[i].flap, held[i].board, 0))
                    apart[i] = 0;
        }
        return apart;
    };
    std::size_t left = held.size();
    for (int step = 0; step <= 25 && left > 0; ++step) {
        const std::vector<char> apart = clearAt(step / 100.0);
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i].lean < 0 && apart[i]) held[i].lean = step / 100.0, --left;
    }
    std::erase_if(held, [](const Held& h) { return h.lean <= 0; });
    if (held.empty()) return {};
    FoldOrder out = holding(0);
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
