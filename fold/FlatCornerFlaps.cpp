/*
 * Rewrites a fold order so that flaps hung across their walls' creases share one step: one pass
 * gathers the flaps and the earliest step turning any of them, a second picks those that can still
 * move there, and a copy of the order is then stripped of their turns, refilled and shared out
 * anew.
 */
#include "fold/FlatCornerFlaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"

namespace fold {

FoldOrder TurnCornerFlapsInTogether(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || order.steps.empty()) return {};
    // The clean-up at the end drops steps by their turns and leans alone, so a step that only sets
    // a piece must not get that far.
    if (PlacesOrRaises(order)) return {};
    const std::vector<double> full = FullAngles(net, angles);
    auto turns = [&](int h) { return TurnsAt(full, h); };
    // The first step turning each hinge (steps: none).
    const std::size_t none = order.steps.size();
    const std::vector<std::size_t> firstStep = StepsOfHinges(order, hinges).first;
    const std::vector<char> carries = CarriersOf(tree, turns);
    // The corner flaps: on a panel that turns itself, across its crease, carrying nothing.
    std::vector<std::size_t> flaps;  // by panel
    std::size_t first = none;
    for (std::size_t f = 0; f < n; ++f) {
        const int w = tree.parent[f], hf = tree.hinge[f];
        if (w < 0 || carries[f] || !turns(hf) || firstStep[static_cast<std::size_t>(hf)] == none)
            continue;
        const int hw = tree.hinge[static_cast<std::size_t>(w)];
        if (!turns(hw) || Parallel(net.hinges[static_cast<std::size_t>(hf)],
                                   net.hinges[static_cast<std::size_t>(hw)], 1e-3))
            continue;
        flaps.push_back(f);
        first = std::min(first, firstStep[static_cast<std::size_t>(hf)]);
    }
    // Each flap whose wall still lies flat at that step moves to it.
    std::vector<char> moved(hinges, 0);
    bool any = false;
    for (std::size_t f : flaps) {
        const int hf = tree.hinge[f], hw = tree.hinge[static_cast<std::size_t>(tree.parent[f])];
        // Both tests are strict: with first at 2, a flap at 4 whose wall turns at 3 moves, but one
        // at 5 whose wall turns at 2 stays. A wall that no step turns counts as later.
        if (firstStep[static_cast<std::size_t>(hf)] > first &&
            firstStep[static_cast<std::size_t>(hw)] > first) {
            moved[static_cast<std::size_t>(hf)] = 1;
            any = true;
        }
    }
    if (!any) return {};
    FoldOrder out = order;
    // All turns of a moved hinge go, partial ones too, since one turn to the whole angle replaces
    // them.
    for (FoldStep& s : out.steps)
        std::erase_if(s.turns, [&](const Turn& t) {
            return t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < hinges &&
                   moved[static_cast<std::size_t>(t.hinge)];
        });
    for (std::size_t h = 0; h < hinges; ++h)
        if (moved[h]) out.steps[first].turns.push_back({static_cast<int>(h), 1});
    // Emptied steps go only after the refill, as first indexes the steps before any is dropped.
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
