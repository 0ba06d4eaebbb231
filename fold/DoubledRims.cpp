/*
 * Rewrites a copy of a folding order. It picks out boards turned nearly flat onto walls of the
 * root, marks what hangs from them, then takes all their turns out of the existing steps and puts
 * them back after the last of those walls has turned. The input order is left untouched, and an
 * empty result means there was nothing to rewrite or the input did not qualify.
 */
#include "fold/DoubledRims.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"

namespace fold {

FoldOrder DoubleRimsOnceTheirWallsStand(const Net& net, const HingeTree& tree,
                                        std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || order.steps.empty()) return {};
    if (PlacesOrRaises(order)) return {};
    const std::vector<double> full = FullAngles(net, angles);
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    auto angle = [&](int h) { return std::abs(full[static_cast<std::size_t>(h)]); };
    // The first and last step turning each hinge (steps: none).
    const std::size_t none = order.steps.size();
    const HingeSteps steps = StepsOfHinges(order, hinges);
    const std::vector<std::size_t>&firstStep = steps.first, &lastStep = steps.last;
    // The panels carrying a turning hinge beyond them.
    const std::vector<char> carries =
        CarriersOf(tree, [&](int h) { return valid(h) && angle(h) >= 1; });
    // Each such board marked, and the step after which the last of their walls stands.
    std::vector<char> rim(n, 0);
    std::size_t standing = 0;
    bool any = false;
    for (std::size_t d = 0; d < n; ++d) {
        const int w = tree.parent[d];
        if (w < 0) continue;
        const int root = tree.parent[static_cast<std::size_t>(w)];
        // The wall's parent must be the tree's root, so a board hung deeper than two creases from
        // it is passed over.
        if (root < 0 || tree.parent[static_cast<std::size_t>(root)] >= 0) continue;
        const int hd = tree.hinge[d], hw = tree.hinge[static_cast<std::size_t>(w)];
        if (!valid(hd) || !valid(hw) || angle(hd) < 170 || angle(hw) < 45 || angle(hw) > 135)
            continue;
        if (!Parallel(net.hinges[static_cast<std::size_t>(hd)],
                      net.hinges[static_cast<std::size_t>(hw)], 1e-3))
            continue;
        const auto wd = static_cast<std::size_t>(hd), ww = static_cast<std::size_t>(hw);
        // A board still turning in the step where its wall starts, or later, is already late
        // enough and keeps its place.
        if (lastStep[wd] == none || firstStep[ww] == none || lastStep[wd] >= firstStep[ww])
            continue;
        // 1 marks a board that carries turning flaps, 2 a plain one. Plain boards alone do not set
        // any, but they move along once another board does.
        rim[d] = carries[d] ? 1 : 2;
        standing = std::max(standing, lastStep[ww]);
        any = any || carries[d];
    }
    if (!any) return {};
    // Every board a rim carries (the tree's order reaches a parent before its children).
    std::vector<char> carried(n, 0);
    for (const int c : tree.order) {
        const int p = tree.parent[static_cast<std::size_t>(c)];
        if (p >= 0 && (rim[static_cast<std::size_t>(p)] || carried[static_cast<std::size_t>(p)]))
            carried[static_cast<std::size_t>(c)] = 1;
    }
    // 1: a rim's own hinge, 2: a hinge of what it carries.
    std::vector<char> moved(hinges, 0);
    FoldStep plain, flaps, rims;
    for (const int c : tree.order) {
        const auto p = static_cast<std::size_t>(c);
        const int h = tree.hinge[p];
        // Hinges turning less than a degree stay in the steps they were in.
        if (!valid(h) || angle(h) < 1 || (!rim[p] && !carried[p])) continue;
        moved[static_cast<std::size_t>(h)] = rim[p] ? 1 : 2;
        (rim[p] == 2 ? plain : rim[p] ? rims : flaps).turns.push_back({h, 1});
    }
    FoldOrder out = order;
    for (FoldStep& s : out.steps)
        std::erase_if(s.turns, [&](const Turn& t) {
            return valid(t.hinge) && moved[static_cast<std::size_t>(t.hinge)];
        });
    // Emptied steps are still in place here, so standing remains a true index: with standing 2,
    // the new steps become 3, 4 and 5. Dropping empty steps earlier would shift it.
    const auto at = out.steps.begin() + static_cast<std::ptrdiff_t>(standing) + 1;
    // Plain boards double first, then the flaps square while their rims lie flat, then those rims
    // turn over with them.
    out.steps.insert(at, {plain, flaps, rims});
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
