// A corner flap's lock pushed in after its flap. A tray's corner flap, hung from an end wall by
// strips, turns in outside the side wall; its lock, a tab on two strips of its own, steps through
// the side wall's slots. Turned in with the lock already stepped, the tab sweeps through the side
// wall; a hand turns the flap in flat, pushes the lock through, then folds the double wall's inner
// wall down over the tab.
#include "fold/CornerLocks.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

int OtherPanel(const Hinge& h, int p) {
    return h.a == p ? h.b : h.a;
}

}  // namespace

FoldOrder PushCornerLocksAfterTheirFlaps(const Net& net, std::span<const double> angles,
                                         const FoldOrder& order) {
    const int base = net.base;
    const std::size_t n = net.panels.size();
    if (base < 0 || static_cast<std::size_t>(base) >= n || order.steps.empty()) return {};
    const auto on = HingesOfPanels(net);
    // Each hinge's part: 1 a corner flap's strip, 2 its lock, 3 a rim strip's to an inner wall.
    std::vector<char> part(net.hinges.size(), 0);
    std::vector<char> seen(n, 0);
    seen[static_cast<std::size_t>(base)] = 1;
    bool locks = false;
    for (std::size_t h : on[static_cast<std::size_t>(base)]) {
        int wall = OtherPanel(net.hinges[h], base);
        if (wall < 0 || wall == base || LengthOf(net.hinges[h]) <= 0) continue;
        std::size_t foot = h;
        if (IsStrip(net, on, wall)) {
            foot = OtherCrease(on, wall, h);
            wall = OtherPanel(net.hinges[foot], wall);
            if (wall == base) continue;
        }
        const Hinge& f = net.hinges[foot];
        const double high = Depth(net.panels[static_cast<std::size_t>(wall)], f);
        for (std::size_t g : on[static_cast<std::size_t>(wall)]) {
            const int p = OtherPanel(net.hinges[g], wall);
            if (g == foot || p < 0 || p == wall || !IsStrip(net, on, p)) continue;
            const std::size_t far = OtherCrease(on, p, g);
            const int flap = OtherPanel(net.hinges[far], p);
            if (flap == wall || flap == base) continue;
            if (Parallel(f, net.hinges[g], 1e-3)) {
                // A top edge's rim strip over to an inner wall.
                const Hinge& t = net.hinges[g];
                const Vec2 mid{(t.p.x + t.q.x) / 2, (t.p.y + t.q.y) / 2};
                if (std::abs(Across(f, mid)) >= high / 2) part[g] = part[far] = 3;
                continue;
            }
            // A side edge's strip to a corner flap; its lock: what is reached from the flap past
            // other than its strips, the wall and what hangs from the wall.
            part[g] = part[far] = 1;
            WalkFrom(net, on, flap, seen, [&](std::size_t k, int r) {
                if (part[k] || r == wall || r == base || HingedTo(net, on, r, wall)) return false;
                part[k] = 2, locks = true;
                return true;
            });
        }
    }
    if (!locks) return {};
    // The steps without the locks' and the inner walls' turns; the locks after the last step
    // turning a corner flap, then the inner walls.
    FoldOrder out = order;
    FoldStep lock, inner;
    int flapsAt = -1;
    std::vector<FoldStep> steps;
    for (const FoldStep& s : order.steps) {
        FoldStep kept = s;
        kept.turns.clear();
        bool flaps = false;
        for (const Turn& t : s.turns) {
            const char k = t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < part.size()
                               ? part[static_cast<std::size_t>(t.hinge)]
                               : 0;
            if (k == 2)
                lock.turns.push_back(t);
            else if (k == 3)
                inner.turns.push_back(t);
            else
                kept.turns.push_back(t), flaps = flaps || k == 1;
        }
        if (kept.turns.empty() && (!s.raises.empty() || !s.leans.empty() || s.placed >= 0))
            return {};
        if (kept.turns.empty()) continue;
        steps.push_back(std::move(kept));
        if (flaps) flapsAt = static_cast<int>(steps.size()) - 1;
    }
    if (flapsAt < 0 || lock.turns.empty()) return {};
    auto at = steps.begin() + flapsAt + 1;
    if (!inner.turns.empty()) at = steps.insert(at, std::move(inner));
    steps.insert(at, std::move(lock));
    out.steps = std::move(steps);
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
