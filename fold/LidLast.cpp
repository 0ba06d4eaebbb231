#include "fold/LidLast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"
#include "fold/TubeRoot.h"

namespace fold {
namespace {

constexpr double kParallel = 0.9998;  // cosine of the angle two boards lie within to be parallel

Vec3 NormalOf(const Pose& pose) {
    return pose.Turn({0, 0, 1});
}

Vec3 CentreOf(const Net& net, const std::vector<Pose>& poses, std::size_t p) {
    const Vec2 c = net.panels[p].centroid;
    return poses[p].Apply({c.x, c.y, 0});
}

}  // namespace

bool LiesAcross(const Net& net, const std::vector<Pose>& poses, std::size_t p, std::size_t q) {
    const Vec3 n = NormalOf(poses[q]);
    if (std::abs(Dot(NormalOf(poses[p]), n)) < kParallel) return false;
    return std::abs(Dot(Minus(CentreOf(net, poses, p), CentreOf(net, poses, q)), n)) >
           4 * net.thickness;
}

std::vector<int> RingClosers(const Net& net, const HingeTree& tree,
                             const std::vector<int>& pieceOf) {
    std::vector<char> onTree(net.hinges.size(), 0);
    for (int h : tree.hinge)
        if (h >= 0) onTree[static_cast<std::size_t>(h)] = 1;
    std::vector<int> out;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (onTree[h] || g.a < 0 || g.b < 0) continue;
        const int pa = pieceOf[static_cast<std::size_t>(g.a)];
        const int pb = pieceOf[static_cast<std::size_t>(g.b)];
        if (pa != pb) out.push_back(pa >= 0 ? pa : pb);
    }
    return out;
}

int BottomUnderTheLid(const Net& net, int base) {
    const std::size_t n = net.panels.size();
    if (base < 0 || static_cast<std::size_t>(base) >= n || !net.otherBases.empty()) return base;
    const HingeTree tree = TreeOf(net, base);
    if (tree.parent.size() != n) return base;
    const std::vector<Pose> folded = FoldPoses(net, tree, AnglesOf(net), 1.0);
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    auto other = [&](std::size_t h, int p) {
        const Hinge& g = net.hinges[h];
        return g.a == p ? g.b : g.a;
    };
    // p's boards on creases across h, and whether any of them carries a board of its own.
    struct Reach {
        int boards = 0;
        bool carrying = false;
    };
    // With flat, a board lying in its flap's plane or doubled flat onto it is carried by none:
    // it goes where the flap goes.
    auto across = [&](int p, std::size_t h, bool flat = false) {
        Reach a;
        for (std::size_t f : on[static_cast<std::size_t>(p)]) {
            if (f == h || Parallel(net.hinges[f], net.hinges[h])) continue;
            const int q = other(f, p);
            if (q < 0) continue;
            ++a.boards;
            for (std::size_t e : on[static_cast<std::size_t>(q)]) {
                const double turn = std::abs(net.hinges[e].angle);
                if (flat && (turn < 1 || turn >= 179)) continue;
                a.carrying |= e != f && other(e, q) >= 0 && other(e, q) != p;
            }
        }
        return a;
    };
    // base carries flaps of its own (a front tuck, side flaps), those across h carrying
    // nothing but the boards doubled flat onto them: they tuck in.
    auto flapsAcross = [&](std::size_t h) {
        return on[static_cast<std::size_t>(base)].size() > 1 && !across(base, h, true).carrying;
    };
    int best = base;
    for (std::size_t h : on[static_cast<std::size_t>(base)]) {
        if (!flapsAcross(h)) continue;
        const int wall = other(h, base);
        if (wall < 0) continue;
        for (std::size_t g : on[static_cast<std::size_t>(wall)]) {
            if (g == h || !Parallel(net.hinges[g], net.hinges[h])) continue;
            const int bottom = other(g, wall);
            if (bottom < 0 || bottom == base ||
                net.panels[static_cast<std::size_t>(base)].area <
                    0.5 * net.panels[static_cast<std::size_t>(bottom)].area ||
                !LiesAcross(net, folded, static_cast<std::size_t>(bottom),
                            static_cast<std::size_t>(base)))
                continue;
            // The bottom carries the other walls, and they carry boards of their own.
            const Reach walls = across(bottom, g);
            if (walls.boards < 2 || !walls.carrying) continue;
            if (best == base || net.panels[static_cast<std::size_t>(bottom)].area >
                                    net.panels[static_cast<std::size_t>(best)].area)
                best = bottom;
        }
    }
    return best != base && TurnAlike(net, best, base) ? best : base;
}

namespace {

// The tree's lids (a panel hinged to the top of a wall of the tree's root, on a crease running
// as that wall's own, lying across the folded box from the root, carrying flaps of its own on
// creases across its hinge, and closing no ring), and each panel's lid (-1 none: the lid itself
// and all that hangs from it).
struct Lids {
    std::vector<int> lids;
    std::vector<int> lidOf;
};

Lids LidsOf(const Net& net, const HingeTree& tree, const std::vector<double>& full,
            const std::vector<Pose>& folded) {
    const std::size_t n = net.panels.size();
    const int root = tree.order.front();
    auto turns = [&](int h) { return TurnsAt(full, h); };
    std::vector<char> carries(n, 0);
    for (int up : tree.parent)
        if (up >= 0) carries[static_cast<std::size_t>(up)] = 1;
    std::vector<int> lidOf(n, -1);
    std::vector<int> lids;
    for (int p : tree.order) {
        const std::size_t i = static_cast<std::size_t>(p);
        const int up = tree.parent[i];
        if (up < 0) continue;
        if (lidOf[static_cast<std::size_t>(up)] >= 0) {
            lidOf[i] = lidOf[static_cast<std::size_t>(up)];
            continue;
        }
        const int wall = up, h = tree.hinge[i];
        if (tree.parent[static_cast<std::size_t>(wall)] != root || !turns(h)) continue;
        const int hw = tree.hinge[static_cast<std::size_t>(wall)];
        if (!turns(hw) || !Parallel(net.hinges[static_cast<std::size_t>(h)],
                                    net.hinges[static_cast<std::size_t>(hw)]))
            continue;
        if (!LiesAcross(net, folded, i, static_cast<std::size_t>(root))) continue;
        // A lid covers the root (a wall's rim over its top does not), and carries flaps of its
        // own (a front tuck, side flaps); those across its hinge tuck in carrying nothing (the
        // walls a bottom carries carry their linings).
        if (net.panels[i].area < 0.5 * net.panels[static_cast<std::size_t>(root)].area) continue;
        bool flaps = false, carrying = false;
        for (std::size_t c = 0; c < n; ++c) {
            if (tree.parent[c] != p || !turns(tree.hinge[c])) continue;
            flaps = true;
            if (!Parallel(net.hinges[static_cast<std::size_t>(tree.hinge[c])],
                          net.hinges[static_cast<std::size_t>(h)]))
                carrying |= carries[c] != 0;
        }
        flaps = flaps && !carrying;
        if (!flaps) continue;
        lidOf[i] = p;
        lids.push_back(p);
    }
    // A lid closing a ring (a hinge off the tree joining it to the rest) closes with that ring.
    for (int closer : RingClosers(net, tree, lidOf)) std::erase(lids, closer);
    return {std::move(lids), std::move(lidOf)};
}

}  // namespace

FoldOrder CloseLidsLast(const Net& net, const HingeTree& tree, std::span<const double> angles,
                        const FoldOrder& order, std::span<const char> glued, bool tucksLast) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.order.empty() || order.steps.empty()) return {};
    // A tube glued shut has walls all round and no lid over them.
    if (std::find(glued.begin(), glued.end(), 1) != glued.end()) return {};
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const Lids found = LidsOf(net, tree, full, folded);
    const std::vector<int>& lids = found.lids;
    const std::vector<int>& lidOf = found.lidOf;
    if (lids.empty()) return {};
    std::vector<char> carries(n, 0);
    for (int up : tree.parent)
        if (up >= 0) carries[static_cast<std::size_t>(up)] = 1;
    auto ofLid = [&](int h, int lid) {
        const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
        return (k.a >= 0 && lidOf[static_cast<std::size_t>(k.a)] == lid) ||
               (k.b >= 0 && lidOf[static_cast<std::size_t>(k.b)] == lid);
    };
    FoldOrder out = order;
    out.leans.clear();
    std::vector<FoldStep> last;
    // The flap of the lid that the panel hinge h turns is (or hangs from), where that flap
    // carries flaps of its own (the lid's front tuck); -1 else.
    auto tuckOf = [&](int h, int lid) {
        const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
        int p = k.a >= 0 && tree.hinge[static_cast<std::size_t>(k.a)] == h ? k.a : k.b;
        for (; p >= 0 && tree.parent[static_cast<std::size_t>(p)] != lid;
             p = tree.parent[static_cast<std::size_t>(p)]) {
        }
        return p >= 0 && carries[static_cast<std::size_t>(p)] ? p : -1;
    };
    for (int lid : lids) {
        FoldStep flaps, over, tuckFlaps, tucks;
        std::vector<char> taken(net.hinges.size(), 0);
        for (FoldStep& s : out.steps) {
            for (const Turn& t : s.turns) {
                if (!ofLid(t.hinge, lid) || taken[static_cast<std::size_t>(t.hinge)]) continue;
                taken[static_cast<std::size_t>(t.hinge)] = 1;
                const int tuck = tucksLast ? tuckOf(t.hinge, lid) : -1;
                (t.hinge == tree.hinge[static_cast<std::size_t>(lid)]    ? over
                 : tuck < 0                                              ? flaps
                 : t.hinge == tree.hinge[static_cast<std::size_t>(tuck)] ? tucks
                                                                         : tuckFlaps)
                    .turns.push_back({t.hinge, 1});
            }
            std::erase_if(s.turns, [&](const Turn& t) { return ofLid(t.hinge, lid); });
        }
        if (over.turns.empty() || (tucksLast && tucks.turns.empty())) return {};
        for (FoldStep* step : {&flaps, &over, &tuckFlaps, &tucks})
            if (!step->turns.empty()) last.push_back(std::move(*step));
    }
    for (FoldStep& s : out.steps) s.leans.clear();
    std::erase_if(out.steps, [](const FoldStep& s) {
        return s.turns.empty() && s.placed < 0 && s.raises.empty();
    });
    if (out.steps.empty()) return {};
    for (FoldStep& s : last) out.steps.push_back(std::move(s));
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

FoldOrder CloseLidsLastTabsLow(const Net& net, const HingeTree& tree,
                               std::span<const double> angles, const FoldOrder& order,
                               std::span<const char> glued) {
    FoldOrder out = CloseLidsLast(net, tree, angles, order, glued);
    if (out.steps.empty()) return {};
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const Lids found = LidsOf(net, tree, full, folded);
    auto turns = [&](int h) { return TurnsAt(full, h); };
    auto crease = [&](std::size_t p) -> const Hinge& {
        return net.hinges[static_cast<std::size_t>(tree.hinge[p])];
    };
    std::vector<char> carries(n, 0);
    for (std::size_t c = 0; c < n; ++c)
        if (tree.parent[c] >= 0 && turns(tree.hinge[c]))
            carries[static_cast<std::size_t>(tree.parent[c])] = 1;
    // Each panel's children on turning creases.
    std::vector<std::vector<std::size_t>> children(n);
    for (std::size_t c = 0; c < n; ++c)
        if (tree.parent[c] >= 0 && turns(tree.hinge[c]))
            children[static_cast<std::size_t>(tree.parent[c])].push_back(c);
    bool any = false;
    for (int lid : found.lids) {
        const std::size_t l = static_cast<std::size_t>(lid);
        const int hl = tree.hinge[l];
        // The tuck (a flap on a crease along the lid's, carrying boards) and its tabs (on a
        // crease along the tuck's, carrying nothing).
        std::vector<int> tabs;
        double tuckDepth = 0, tabReach = 0;
        for (std::size_t c : children[l]) {
            if (!carries[c] || !Parallel(crease(c), crease(l))) continue;
            for (std::size_t t : children[c]) {
                if (carries[t] || !Parallel(crease(t), crease(c))) continue;
                tabs.push_back(tree.hinge[t]);
                tabReach = std::max(tabReach, Depth(net.panels[t], crease(t)));
                tuckDepth = std::max(tuckDepth, Depth(net.panels[c], crease(c)));
            }
        }
        if (tabs.empty()) continue;
        const double depth = Depth(net.panels[l], crease(l));
        const double over = tabReach + 2 * net.thickness;
        // The lid's angle short of shut at which its tuck's far crease stands over the floor by
        // that much: depth sin a + tuckDepth (1 - cos a), rising with a.
        auto height = [&](double a) { return depth * std::sin(a) + tuckDepth * (1 - std::cos(a)); };
        if (height(std::numbers::pi / 2) <= over) continue;
        double lo = 0, hi = std::numbers::pi / 2;
        for (int k = 0; k < 60; ++k) (height((lo + hi) / 2) < over ? lo : hi) = (lo + hi) / 2;
        const double stands = std::abs(full[static_cast<std::size_t>(hl)]);
        const double shortOf = hi * 180 / std::numbers::pi;
        if (shortOf >= stands) continue;
        // The tabs out of the lid's flaps' step, and the lid's own step split round them.
        std::vector<char> tab(hinges, 0);
        for (int h : tabs) tab[static_cast<std::size_t>(h)] = 1;
        for (FoldStep& s : out.steps)
            std::erase_if(s.turns, [&](const Turn& t) {
                return t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < hinges &&
                       tab[static_cast<std::size_t>(t.hinge)];
            });
        std::size_t k = out.steps.size();
        for (std::size_t i = 0; i < out.steps.size(); ++i)
            for (const Turn& t : out.steps[i].turns)
                if (t.hinge == hl) k = i;
        if (k == out.steps.size()) return {};
        FoldStep home;
        for (int h : tabs) home.turns.push_back({h, 1});
        FoldStep near;
        near.turns.push_back({hl, (stands - shortOf) / stands});
        out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(k), std::move(home));
        out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(k), std::move(near));
        any = true;
    }
    if (!any) return {};
    std::erase_if(out.steps, [](const FoldStep& s) {
        return s.turns.empty() && s.placed < 0 && s.raises.empty();
    });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

FoldOrder LeanLidsBackWhileTheirSideFlapsSquare(const Net& net, const HingeTree& tree,
                                                std::span<const double> angles,
                                                const FoldOrder& order,
                                                std::span<const char> glued) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.order.empty() || order.steps.empty()) return {};
    if (std::find(glued.begin(), glued.end(), 1) != glued.end()) return {};
    const int root = tree.order.front();
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const Lids found = LidsOf(net, tree, full, folded);
    if (found.lids.empty()) return {};
    auto turns = [&](int h) { return TurnsAt(full, h); };
    auto hingeOf = [&](int p) { return tree.hinge[static_cast<std::size_t>(p)]; };
    FoldOrder out = order;
    out.leans.clear();
    for (FoldStep& s : out.steps) s.leans.clear();
    bool leaned = false;
    for (int lid : found.lids) {
        const int wall = tree.parent[static_cast<std::size_t>(lid)];
        const int hl = hingeOf(lid), hw = hingeOf(wall);
        // The lid's side flaps (on creases across its hinge) and all that hangs from them.
        std::vector<char> side(n, 0);
        std::vector<int> flaps;
        for (int p : tree.order) {
            const std::size_t i = static_cast<std::size_t>(p);
            const int up = tree.parent[i];
            if (up < 0) continue;
            if (side[static_cast<std::size_t>(up)]) {
                side[i] = 1;
            } else if (up == lid && turns(hingeOf(p)) &&
                       !Parallel(net.hinges[static_cast<std::size_t>(hingeOf(p))],
                                 net.hinges[static_cast<std::size_t>(hl)])) {
                side[i] = 1;
                flaps.push_back(p);
            }
        }
        if (flaps.empty()) continue;
        // The root's other walls those flaps close along: standing in a flap's plane.
        std::vector<char> along(net.hinges.size(), 0), rootWall(net.hinges.size(), 0);
        bool any = false;
        for (std::size_t c = 0; c < n; ++c) {
            const int h = tree.hinge[c];
            if (tree.parent[c] != root || !turns(h)) continue;
            rootWall[static_cast<std::size_t>(h)] = 1;
            if (static_cast<int>(c) == wall) continue;
            for (int f : flaps)
                if (std::abs(Dot(NormalOf(folded[c]),
                                 NormalOf(folded[static_cast<std::size_t>(f)]))) >= kParallel) {
                    along[static_cast<std::size_t>(h)] = 1;
                    any = true;
                }
        }
        if (!any) continue;
        // Out of the steps: the lid's wall, the lid, its side flaps and its other flaps.
        auto childOf = [&](int h) {
            const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
            const int a = k.a, b = k.b;
            if (a >= 0 && tree.hinge[static_cast<std::size_t>(a)] == h) return a;
            return b >= 0 && tree.hinge[static_cast<std::size_t>(b)] == h ? b : -1;
        };
        FoldStep lean, others;
        lean.turns.push_back({hl, -1});
        std::vector<char> taken(net.hinges.size(), 0);
        for (FoldStep& s : out.steps) {
            for (const Turn& t : s.turns) {
                const int c = childOf(t.hinge);
                if (c < 0 || taken[static_cast<std::size_t>(t.hinge)]) continue;
                if (t.hinge == hl || t.hinge == hw ||
                    found.lidOf[static_cast<std::size_t>(c)] != lid)
                    continue;
                taken[static_cast<std::size_t>(t.hinge)] = 1;
                (side[static_cast<std::size_t>(c)] ? lean : others).turns.push_back({t.hinge, 1});
            }
            std::erase_if(s.turns, [&](const Turn& t) {
                const int c = childOf(t.hinge);
                return t.hinge == hw || (c >= 0 && found.lidOf[static_cast<std::size_t>(c)] == lid);
            });
        }
        std::erase_if(out.steps, [](const FoldStep& s) {
            return s.turns.empty() && s.placed < 0 && s.raises.empty();
        });
        // The lid leans back while its side flaps square, before the walls they close along
        // stand; its wall stands with the first of the root's walls before that.
        auto first = [&](const std::vector<char>& of) {
            for (std::size_t k = 0; k < out.steps.size(); ++k)
                for (const Turn& t : out.steps[k].turns)
                    if (of[static_cast<std::size_t>(t.hinge)]) return k;
            return out.steps.size();
        };
        std::size_t k0 = first(along);
        if (k0 == out.steps.size()) return {};
        const std::size_t kw = first(rootWall);
        if (kw < k0) {
            out.steps[kw].turns.push_back({hw, 1});
        } else {
            FoldStep up;
            up.turns.push_back({hw, 1});
            out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(k0++), up);
        }
        out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(k0), lean);
        // Then its other flaps turn on it lying back, and it closes over the box.
        if (!others.turns.empty()) out.steps.push_back(std::move(others));
        FoldStep over;
        over.turns.push_back({hl, 1});
        out.steps.push_back(std::move(over));
        leaned = true;
    }
    if (!leaned) return {};
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
