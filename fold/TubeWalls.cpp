// A tube closed wall by wall: the run of walls one step turned together split into a step each,
// the last wall's tuck past square while it closes.
#include "fold/TubeWalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

// A share of the tuck's own angle, where 1 is fully turned: a tuck of 90 degrees goes to 99.
constexpr double kPastSquare = 1.1;

// The panel each hinge turns over the tree (-1: none).
std::vector<int> PanelsOf(const Net& net, const HingeTree& tree) {
    // A hinge the tree doesn't use keeps -1, so a step turning it marks no panel. Callers must
    // have checked that tree.hinge has one entry per panel.
    std::vector<int> panelOf(net.hinges.size(), -1);
    for (std::size_t p = 0; p < net.panels.size(); ++p)
        if (tree.hinge[p] >= 0)
            panelOf[static_cast<std::size_t>(tree.hinge[p])] = static_cast<int>(p);
    return panelOf;
}

// The panels a step turns, marked.
std::vector<char> TurnedBy(const FoldStep& step, const std::vector<int>& panelOf, std::size_t n) {
    // Marks only the panel directly on each turned hinge, not the boards it carries along; the
    // searches for a run depend on that difference.
    std::vector<char> turned(n, 0);
    for (const Turn& t : step.turns)
        if (t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < panelOf.size() &&
            panelOf[static_cast<std::size_t>(t.hinge)] >= 0)
            turned[static_cast<std::size_t>(panelOf[static_cast<std::size_t>(t.hinge)])] = 1;
    return turned;
}

}  // namespace

// Works on the one step where the judge names the crossing: finds the chain of walls in it, builds
// a candidate order for each direction of closing and judges both. The order passed in is left as
// it is, and an empty result tells the caller to keep it.
FoldOrder CloseTubeWallByWall(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& order, const CrossingJudge& judge) {
    const std::size_t n = net.panels.size();
    if (!judge || tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty())
        return {};
    const OrderCrossing now = JudgeOrder(net, tree, order, angles, judge).named;
    // Nothing crosses along the order, so there is nothing to improve on.
    if (now.depth <= 0) return {};
    const std::size_t k = StepAt(order, now.at);
    if (k >= order.steps.size()) return {};
    const FoldStep& step = order.steps[k];
    // The panels the step turns, and the run among them: each hung from another it turns.
    const std::vector<int> panelOf = PanelsOf(net, tree);
    const std::vector<char> turned = TurnedBy(step, panelOf, n);
    auto isTurned = [&](int p) { return p >= 0 && turned[static_cast<std::size_t>(p)]; };
    // The run's first wall (hung from a board the step holds) with a wall of the run hung from
    // it, then each next; a run that branches is no tube's.
    std::vector<int> next(n, -1), count(n, 0);
    // Links each turned panel to the turned panel it hangs from. With several children next holds
    // just the last one, which is why count is kept as well: a count above 1 ends the search
    // below.
    for (std::size_t c = 0; c < n; ++c)
        if (turned[c] && isTurned(tree.parent[c])) {
            const auto up = static_cast<std::size_t>(tree.parent[c]);
            next[up] = static_cast<int>(c);
            ++count[up];
        }
    std::vector<std::size_t> run;
    for (std::size_t p = 0; p < n; ++p) {
        // A turned flap with no turned child is not a run; it stays among the step's other turns.
        if (!turned[p] || isTurned(tree.parent[p]) || count[p] == 0) continue;
        // Two separate runs in one step leave it open which is the tube, so neither is split.
        if (!run.empty()) return {};
        for (int w = static_cast<int>(p); w >= 0; w = next[static_cast<std::size_t>(w)]) {
            if (count[static_cast<std::size_t>(w)] > 1) return {};
            run.push_back(static_cast<std::size_t>(w));
        }
    }
    if (run.empty()) return {};
    const std::vector<double> full = FullAngles(net, angles);
    // Each wall still turns as far as the original step took it, which need not be its whole
    // angle.
    auto toOf = [&](int h) {
        for (const Turn& t : step.turns)
            if (t.hinge == h) return t.to;
        return 1.0;
    };
    // The tuck of the wall a hinge closes: a flap of either board of the hinge, on a crease
    // along it, that carries nothing.
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    // Looks at both boards of the hinge because the tuck may hang from the closing wall or from
    // the board it is hinged to. The first match wins, and a flap that turns by less than 1 is
    // passed over as flat.
    auto tuckOf = [&](int h) -> int {
        const Hinge& last = net.hinges[static_cast<std::size_t>(h)];
        for (int side : {last.a, last.b})
            for (std::size_t g : on[static_cast<std::size_t>(side)]) {
                if (static_cast<int>(g) == h || std::abs(full[g]) < 1 ||
                    !Parallel(net.hinges[g], last))
                    continue;
                const int flap = net.hinges[g].a == side ? net.hinges[g].b : net.hinges[g].a;
                if (flap >= 0 && on[static_cast<std::size_t>(flap)].size() == 1)
                    return static_cast<int>(g);
            }
        return -1;
    };
    FoldOrder best;
    // Starting from the given order's own depth means a candidate has to cross strictly less; on a
    // tie between the two, the outward one stays.
    double least = now.depth;
    for (bool outward : {true, false}) {
        std::vector<int> hinges;
        for (std::size_t p : run) hinges.push_back(tree.hinge[p]);
        if (!outward) std::reverse(hinges.begin(), hinges.end());
        // The wall closing last depends on the direction, so the tuck is looked up for each one.
        const int tuck = tuckOf(hinges.back());
        // The tuck's turns are taken out of every step, since the candidate gives it turns of its
        // own; an old one left in would move it again at the wrong moment.
        auto kept = [&](const FoldStep& s) {
            FoldStep rest = s;
            std::erase_if(rest.turns, [&](const Turn& t) { return tuck >= 0 && t.hinge == tuck; });
            return rest;
        };
        FoldOrder out;
        // The steps refer to leans by index, so the list has to come along unchanged.
        out.leans = order.leans;
        auto push = [&](FoldStep s) {
            if (!s.turns.empty() || s.placed >= 0 || !s.leans.empty())
                out.steps.push_back(std::move(s));
        };
        for (std::size_t s = 0; s < k; ++s) push(kept(order.steps[s]));
        // The step's other turns with the first wall.
        FoldStep others = kept(step);
        std::erase_if(others.turns, [&](const Turn& t) {
            return std::find(hinges.begin(), hinges.end(), t.hinge) != hinges.end();
        });
        // Walls A, B and C with a tuck become five steps: A with the step's other turns, B, the
        // tuck to 1.1, C, the tuck to 1. Going inward, C closes first and A last. A run has at
        // least two walls, so the other turns never share a step with the last wall.
        for (std::size_t w = 0; w < hinges.size(); ++w) {
            FoldStep one = w == 0 ? others : FoldStep{};
            if (w + 1 == hinges.size() && tuck >= 0) {
                FoldStep past;
                past.turns.push_back({tuck, kPastSquare});
                push(std::move(past));
            }
            one.turns.push_back({hinges[w], toOf(hinges[w])});
            push(std::move(one));
        }
        // Without this step the tuck would end the fold past its angle.
        if (tuck >= 0) {
            FoldStep back;
            back.turns.push_back({tuck, 1});
            push(std::move(back));
        }
        for (std::size_t s = k + 1; s < order.steps.size(); ++s) push(kept(order.steps[s]));
        // The new steps need their shares of the fold before the judge runs along the order.
        ShareByTurn(net, full, out);
        const OrderVerdict v = JudgeOrder(net, tree, out, angles, judge);
        if (v.named.depth < least) {
            least = v.named.depth;
            out.deepest = v.deepest;
            best = std::move(out);
        }
    }
    return best;
}

// Only rearranges turns and judges nothing, so whether the new order crosses less is for the
// caller to find out.
FoldOrder TurnRootFlapsAfterTheTube(const Net& net, const HingeTree& tree,
                                    std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const std::vector<int> panelOf = PanelsOf(net, tree);
    // Valid only for a panel that hangs on a hinge; each panel marked as turned does.
    auto hingeOf = [&](std::size_t p) -> const Hinge& {
        return net.hinges[static_cast<std::size_t>(tree.hinge[p])];
    };
    FoldOrder out;
    out.leans = order.leans;
    bool split = false;
    for (const FoldStep& step : order.steps) {
        const std::vector<char> turned = TurnedBy(step, panelOf, n);
        auto isTurned = [&](int p) { return p >= 0 && turned[static_cast<std::size_t>(p)]; };
        // Each turned panel's turned children; a run's first wall is held by its parent and
        // carries one, a flap beside it none.
        std::vector<int> count(n, 0);
        for (std::size_t c = 0; c < n; ++c)
            if (turned[c] && isTurned(tree.parent[c]))
                ++count[static_cast<std::size_t>(tree.parent[c])];
        auto heldBy = [&](std::size_t p) { return turned[p] && !isTurned(tree.parent[p]); };
        std::vector<int> after;
        for (std::size_t w = 0; w < n; ++w) {
            if (!heldBy(w) || count[w] == 0) continue;
            // With back wall B and front wall F hung from lid L on parallel creases, and side S
            // hung from B, a step turning all three counts 1 for B and 0 for F. F's hinge goes to
            // after, while B and S stay. The last test lists a board once even if it lies beside
            // two runs.
            for (std::size_t b = 0; b < n; ++b)
                if (b != w && heldBy(b) && count[b] == 0 && tree.parent[b] == tree.parent[w] &&
                    Parallel(hingeOf(b), hingeOf(w)) &&
                    std::find(after.begin(), after.end(), tree.hinge[b]) == after.end())
                    after.push_back(tree.hinge[b]);
        }
        if (after.empty()) {
            out.steps.push_back(step);
            continue;
        }
        // The first half is a copy and keeps everything else the step holds; the second takes only
        // the turns moved out, each to the same share of its angle as before.
        FoldStep tube = step, then;
        std::erase_if(tube.turns, [&](const Turn& t) {
            if (std::find(after.begin(), after.end(), t.hinge) == after.end()) return false;
            then.turns.push_back(t);
            return true;
        });
        out.steps.push_back(std::move(tube));
        out.steps.push_back(std::move(then));
        split = true;
    }
    if (!split) return {};
    // Splitting leaves the whole original share on the run's half, so the shares are worked out
    // anew over all steps.
    ShareByTurn(net, FullAngles(net, angles), out);
    return out;
}

}  // namespace fold
