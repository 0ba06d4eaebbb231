// The search stage that turns what hangs from a strip-topped double wall's lining into the box.
#include "fold/Linings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Overlap.h"

namespace fold {

void TurnStripLiningsIn(Net& best, const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed) {
    const Net& net = best;
    const double t = net.thickness;
    const double strip = WidestStrip(t);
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
    // Two ways: every other hinge of the lining at 90 turned; or where a flap of the lining
    // carries a flap of its own on a crease parallel to its hinge (the lining's width carried on
    // past a jog over what its wall holds beside the strip), that flap left in the lining's
    // plane and its own flaps turned instead. False where nothing of the lining turns.
    auto turnIn = [&](int lining, Net& turned, Net& carried, bool& carries) {
        const Net from = turned;
        bool turns = false;
        carries = false;
        for (std::size_t k : hingesOf[static_cast<std::size_t>(lining)]) {
            const Hinge& g = from.hinges[k];
            const int other = g.a == lining ? g.b : g.a;
            const std::size_t op = static_cast<std::size_t>(other);
            // The strip's own creases stay; every other hinge of the lining at 90 turns.
            if (hingesOf[op].size() == 2 && Depth(from.panels[op], g) <= strip) continue;
            if (g.angle != 90) continue;
            turned.hinges[k].angle = -90, turns = true;
            bool beyond = false;
            for (std::size_t j : hingesOf[op])
                if (j != k && Parallel(from.hinges[j], g) && from.hinges[j].angle == 90)
                    carried.hinges[j].angle = -90, beyond = true;
            if (beyond)
                carried.hinges[k].angle = 0, carries = true;
            else
                carried.hinges[k].angle = -90;
        }
        return turns;
    };
    // Kept where the box then stands nearer its sizes (by two thicknesses), or no farther from
    // them with its boards sharing less (by four thicknesses of a crossing): on thick board the
    // die's allowances make up most of how far the box stands from its sizes.
    auto better = [&](const Net& trial, const Net& than) {
        if (tear(trial) > tear(than) + closed) return false;
        const double o = off(trial), was = off(than);
        return o < was - 2 * t || (o <= was && SharedBoard(trial, AnglesOf(trial)) <
                                                   SharedBoard(than, AnglesOf(than)) - 4 * t);
    };
    // A box's linings are alike by pairs (the two end walls'): those as large as each other
    // (within 2 %) are turned together first, as each alone takes a tab from only one side of
    // the box, which may then stand less than two thicknesses nearer its sizes.
    auto alike = [&](int x, int y) {
        const double a = best.panels[static_cast<std::size_t>(x)].area;
        const double b = best.panels[static_cast<std::size_t>(y)].area;
        return std::abs(a - b) <= 0.02 * std::max(a, b);
    };
    for (std::size_t i = 0; i < linings.size(); ++i) {
        Net turned = best, carried = best;
        std::size_t together = 0;
        for (std::size_t j = i; j < linings.size(); ++j) {
            if (!alike(linings[i], linings[j])) continue;
            bool carries = false;
            Net alone = turned;
            if (turnIn(linings[j], alone, carried, carries) && !carries)
                turned = std::move(alone), ++together;
        }
        if (together > 1 && better(turned, best)) best = std::move(turned);
    }
    for (int lining : linings) {
        Net turned = best, carried = best;
        bool carries = false;
        if (!turnIn(lining, turned, carried, carries)) continue;
        Net trial = std::move(turned);
        if (carries && better(carried, trial)) trial = std::move(carried);
        if (better(trial, best)) best = std::move(trial);
    }
}

}  // namespace fold
