/*
 * Finds panels hung by a parallel crease from a narrow rim, cuts their last turn short and
 * finishes it in the rim's last step. The second function tries this at two shares, judges each
 * result and keeps one only where its deepest crossing is shallower.
 */
#include "fold/LiningSwing.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {

FoldOrder SwingLiningsInWithTheirRims(const Net& net, const HingeTree& tree, const FoldOrder& order,
                                      double share) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || order.steps.empty()) return {};
    constexpr double kRimBoards = 4;  // a rim no wider than this many boards
    FoldOrder out = order;
    bool any = false;
    for (std::size_t c = 0; c < n; ++c) {
        const int h = tree.hinge[c], rim = tree.parent[c];
        if (h < 0 || rim < 0) continue;
        const int g = tree.hinge[static_cast<std::size_t>(rim)];
        if (g < 0) continue;
        const Hinge& lining = net.hinges[static_cast<std::size_t>(h)];
        const Hinge& over = net.hinges[static_cast<std::size_t>(g)];
        // At a thickness of 1.5, creases up to 6 apart still count as a rim's.
        if (!Parallel(lining, over) ||
            std::abs(Across(over, lining.p)) > kRimBoards * net.thickness)
            continue;
        // Read from order, not out, so turns already added for other linings don't shift these
        // steps.
        const int own = LastStepTurning(order, h), rims = LastStepTurning(order, g);
        if (own < 0 || rims <= own) continue;
        // With a share of 0.8, a turn to 1 stops at 0.8 here and reaches 1 in the rim's step.
        for (Turn& t : out.steps[static_cast<std::size_t>(own)].turns)
            if (t.hinge == h) t.to *= share;
        out.steps[static_cast<std::size_t>(rims)].turns.push_back({h, 1});
        any = true;
    }
    if (!any) return {};
    return out;
}

FoldOrder SwungLiningsWhereClearer(const Net& net, std::span<const double> angles, int base,
                                   FoldOrder order) {
    if (order.deepest.depth <= 0) return order;
    const HingeTree tree = TreeOf(net, base);
    for (const double share : {0.8, 0.5}) {
        FoldOrder swung = SwingLiningsInWithTheirRims(net, tree, order, share);
        if (swung.steps.empty()) break;
        swung.deepest = JudgeOrder(net, tree, swung, angles, OrderJudge(net, tree, angles)).named;
        // Once 0.8 is kept, its linings turn last in their rims' steps, so the 0.5 pass skips
        // them.
        if (swung.deepest.depth < order.deepest.depth) order = std::move(swung);
        if (order.deepest.depth <= 0) break;
    }
    return order;
}

}  // namespace fold
