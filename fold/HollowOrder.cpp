// A tray of hollow double walls folded as a hand folds it.
#include "fold/HollowOrder.h"

#include <cstddef>
#include <vector>

#include "fold/HollowWalls.h"

namespace fold {

FoldOrder CloseHollowWallsAfterTheirFeet(const Net& net, const HingeTree& tree,
                                         std::span<const double> angles, const FoldOrder& from,
                                         bool closingLast, bool laidOut) {
    const std::vector<HollowWall> hollows = HollowWallsOf(net);
    if (hollows.empty() || from.steps.empty()) return {};
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.hinge.size() != n) return {};
    // Each hinge's hollow by its top crease, and each panel's: the hollow whose top crease it
    // hangs beyond in the tree (-1 none), and whether it hangs beyond the hollow's foot; read in
    // one walk of the tree, parents first.
    std::vector<int> topOf(net.hinges.size(), -1), footOf(net.hinges.size(), -1);
    for (std::size_t i = 0; i < hollows.size(); ++i) {
        topOf[hollows[i].top] = static_cast<int>(i);
        footOf[hollows[i].foot] = static_cast<int>(i);
    }
    std::vector<int> hollowOf(n, -1);
    std::vector<char> beyondFoot(n, 0);
    for (int p : tree.order) {
        const std::size_t q = static_cast<std::size_t>(p);
        const int up = tree.parent[q], h = tree.hinge[q];
        if (up < 0 || h < 0 || static_cast<std::size_t>(h) >= net.hinges.size()) continue;
        const std::size_t u = static_cast<std::size_t>(up);
        const std::size_t k = static_cast<std::size_t>(h);
        hollowOf[q] = topOf[k] >= 0 ? topOf[k] : hollowOf[u];
        beyondFoot[q] = beyondFoot[u] || (hollowOf[q] >= 0 && footOf[k] == hollowOf[q]);
    }
    // The hinges taken out: each panel's in a hollow's way, by the panel it turns.
    std::vector<int> movedBy(net.hinges.size(), -1);
    bool any = false;
    for (std::size_t p = 0; p < n; ++p)
        if (hollowOf[p] >= 0)
            movedBy[static_cast<std::size_t>(tree.hinge[p])] = static_cast<int>(p);
    FoldOrder order;
    order.leans = from.leans;
    for (const FoldStep& s : from.steps) {
        FoldStep kept = s;
        kept.turns.clear();
        for (const Turn& t : s.turns) {
            const bool moved = t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < movedBy.size() &&
                               movedBy[static_cast<std::size_t>(t.hinge)] >= 0;
            if (moved)
                any = true;
            else
                kept.turns.push_back(t);
        }
        if (!kept.turns.empty() || kept.placed >= 0 || !kept.raises.empty() || !kept.leans.empty())
            order.steps.push_back(std::move(kept));
    }
    if (!any) return {};
    // The feet, then the hollows closing: those whose top crease gives after the others where
    // closingLast. Where laidOut, those last are first laid out flat beyond their walls, their
    // strips and inner walls clear of the others' flaps coming in over them; and a flap standing
    // out from its inner wall's end (its crease giving outward) lies where the strip's corner
    // reaches past the inner wall's crease over the hollow it closes: it turns once its inner
    // wall is half way off the strip, the strip leaning out as far so that the inner wall stands
    // upright outside its wall, the flap coming in high over the walls beside; the hollow closes
    // after it.
    FoldStep out, feet, flaps, half, held, closing, last;
    std::vector<char> halved(hollows.size(), 0);
    for (std::size_t p = 0; p < n; ++p) {
        const int hollow = hollowOf[p];
        if (hollow < 0) continue;
        const int h = tree.hinge[p];
        if (static_cast<std::size_t>(h) < angles.size() && angles[static_cast<std::size_t>(h)] == 0)
            continue;
        const std::size_t k = static_cast<std::size_t>(hollow);
        const HollowWall& w = hollows[k];
        const bool lastOne = closingLast && net.hinges[w.top].rise > 0;
        if (beyondFoot[p]) {
            feet.turns.push_back({h, 1});
        } else if (static_cast<std::size_t>(h) != w.top && static_cast<std::size_t>(h) != w.inner) {
            if (laidOut && !lastOne && net.hinges[static_cast<std::size_t>(h)].rise < 0) {
                held.turns.push_back({h, 1});
                if (!halved[k]) {
                    half.turns.push_back({static_cast<int>(w.inner), 0.5});
                    half.turns.push_back({static_cast<int>(w.top), -0.5});
                }
                halved[k] = 1;
            } else {
                flaps.turns.push_back({h, 1});
            }
        } else if (lastOne) {
            if (laidOut && static_cast<std::size_t>(h) == w.top) out.turns.push_back({h, -1});
            last.turns.push_back({h, 1});
        } else {
            closing.turns.push_back({h, 1});
        }
    }
    if (laidOut && out.turns.empty() && held.turns.empty()) return {};
    // Laid out, the flaps that do not wait turn in before the feet, clear of them.
    const std::vector<FoldStep*> steps =
        laidOut ? std::vector<FoldStep*>{&out, &flaps, &feet, &half, &held, &closing, &last}
                : std::vector<FoldStep*>{&feet, &flaps, &closing, &last};
    for (FoldStep* s : steps)
        if (!s->turns.empty()) order.steps.push_back(std::move(*s));
    ShareByTurn(net, angles, order);
    return order;
}

bool KeepHollowWallsClosedAfterTheirFeet(const Net& net, const HingeTree& tree,
                                         std::span<const double> angles, const CrossingJudge& judge,
                                         FoldOrder& order, const FoldOrder* first) {
    if (!judge || order.deepest.depth <= 0) return false;
    const FoldOrder mended = order;
    double was = -1;
    bool taken = false;
    for (const FoldOrder* from : {&mended, first})
        for (int way = 0; way < 3; ++way) {
            if (!from || was == 0) break;
            FoldOrder hands =
                CloseHollowWallsAfterTheirFeet(net, tree, angles, *from, way != 1, way == 2);
            if (hands.steps.empty()) continue;
            if (was < 0) was = JudgeOrder(net, tree, order, angles, judge).named.depth;
            OrderVerdict v = JudgeOrder(net, tree, hands, angles, judge);
            if (v.deepest.depth > 0) {
                hands = MendOrder(net, tree, angles, std::move(hands), judge);
                v = JudgeOrder(net, tree, hands, angles, judge);
            }
            if (v.named.depth < was) {
                hands.deepest = v.deepest;
                order = std::move(hands);
                was = v.named.depth;
                taken = true;
                if (was <= 0) break;
            }
        }
    return taken;
}

}  // namespace fold
