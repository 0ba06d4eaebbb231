/*
 * Rewrites a fold order so that the flaps closing over a tray's open top turn after everything
 * else. A walk down the hinge tree labels each panel with the top flap it belongs to; those labels
 * then pick the matching turns out of the given steps, and they are appended as one or two closing
 * steps before the shares are worked out again. The labels depend on the angles as well as the
 * net, so both passes must be given the same ones. An empty order means there was nothing to
 * rearrange.
 */
#include "fold/TopFlapsLast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"
#include "fold/LidLast.h"

namespace fold {

std::vector<int> TopFlapsOf(const Net& net, const HingeTree& tree, std::span<const double> angles) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.order.empty()) return {};
    const int root = tree.order.front();
    const std::vector<double> full = FullAngles(net, angles);
    auto turns = [&](int h) { return TurnsAt(full, h); };
    const auto on = HingesOfPanels(net);
    // The walls: on the root's creases, or on a strip of the root.
    auto isWall = [&](int w) {
        const int up = tree.parent[static_cast<std::size_t>(w)];
        if (up == root) return true;
        return up >= 0 && tree.parent[static_cast<std::size_t>(up)] == root && IsStrip(net, on, up);
    };
    // The panels carrying a flap of their own that turns.
    const std::vector<char> carries = CarriersOf(tree, turns);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    // Each panel's top flap (itself, or the one it hangs from), -1 else.
    std::vector<int> flapOf(n, -1);
    std::vector<int> flaps;
    for (int p : tree.order) {
        const std::size_t i = static_cast<std::size_t>(p);
        const int up = tree.parent[i];
        if (up < 0) continue;
        // Relies on tree.order listing a parent before its children. Inheriting here also keeps a
        // flap's own flaps from being tested as top flaps themselves.
        if (flapOf[static_cast<std::size_t>(up)] >= 0) {
            flapOf[i] = flapOf[static_cast<std::size_t>(up)];
            continue;
        }
        const int h = tree.hinge[i];
        if (up == root || !carries[i] || !turns(h) || !isWall(up) || IsStrip(net, on, p)) continue;
        const Hinge& top = net.hinges[static_cast<std::size_t>(h)];
        // The foot is the crease joining the wall to its own parent; the root was ruled out above,
        // so there is one.
        const Hinge& foot =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(up)])];
        if (!Parallel(top, foot, 1e-3)) continue;
        const Vec2 mid{(top.p.x + top.q.x) / 2, (top.p.y + top.q.y) / 2};
        // Parallel alone would also admit a crease low on the wall. With a wall 60 deep, a crease
        // 60 from the foot passes and one 20 from it is dropped, being under 30.
        if (std::abs(Across(foot, mid)) < Depth(net.panels[static_cast<std::size_t>(up)], foot) / 2)
            continue;
        if (!LiesAcross(net, folded, i, static_cast<std::size_t>(root))) continue;
        flapOf[i] = p;
        flaps.push_back(p);
    }
    // A flap closing a ring (a crease off the tree joining it to the rest) closes with that ring.
    std::vector<char> isFlap(n, 0);
    for (int p : flaps) isFlap[static_cast<std::size_t>(p)] = 1;
    for (int closer : RingClosers(net, tree, flapOf)) isFlap[static_cast<std::size_t>(closer)] = 0;
    // Clearing by flap index drops the panels hanging from a ring-closing flap along with it.
    for (int& f : flapOf)
        if (f >= 0 && !isFlap[static_cast<std::size_t>(f)]) f = -1;
    return flapOf;
}

FoldOrder CloseTopFlapsLast(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& order) {
    if (order.steps.empty()) return {};
    const std::vector<int> flapOf = TopFlapsOf(net, tree, angles);
    if (std::none_of(flapOf.begin(), flapOf.end(), [](int f) { return f >= 0; })) return {};
    auto flapHinge = [&](int h, bool* own) {
        const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
        for (const int p : {k.a, k.b}) {
            // Only the panel that the hinge carries in the tree counts, so a hinge off the tree
            // matches neither side and its turn stays where it was.
            if (p < 0 || tree.hinge[static_cast<std::size_t>(p)] != h) continue;
            const int f = flapOf[static_cast<std::size_t>(p)];
            if (f < 0) continue;
            *own = p != f;
            return true;
        }
        return false;
    };
    FoldOrder out = order;
    out.leans.clear();
    FoldStep inner, over;
    std::vector<char> taken(net.hinges.size(), 0);
    for (FoldStep& s : out.steps) {
        s.leans.clear();
        // The predicate also collects what it removes. A hinge turned in several steps loses all
        // those turns but is added to a closing step once, which taken ensures.
        std::erase_if(s.turns, [&](const Turn& t) {
            bool own = false;
            if (t.hinge < 0 || !flapHinge(t.hinge, &own)) return false;
            if (!taken[static_cast<std::size_t>(t.hinge)]) {
                taken[static_cast<std::size_t>(t.hinge)] = 1;
                (own ? inner : over).turns.push_back({t.hinge, 1});
            }
            return true;
        });
    }
    // A step left without turns still stays if it places or raises something.
    std::erase_if(out.steps, [](const FoldStep& s) {
        return s.turns.empty() && s.placed < 0 && s.raises.empty();
    });
    if (out.steps.empty() || over.turns.empty()) return {};
    // The flaps' own flaps must come first, while the top flap still stands open.
    if (!inner.turns.empty()) out.steps.push_back(std::move(inner));
    out.steps.push_back(std::move(over));
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
