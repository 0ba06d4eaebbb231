// A corner flap's lock pushed in after its flap. A tray's corner flap, hung from an end wall by
// strips, turns in outside the side wall; its lock, a tab on two strips of its own, steps through
// the side wall's slots. Turned in with the lock already stepped, the tab sweeps through the side
// wall; a hand turns the flap in flat, pushes the lock through, then folds the double wall's inner
// wall down over the tab.
#include "fold/CornerLocks.h"

#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/StripTray.h"

namespace fold {

FoldOrder PushCornerLocksAfterTheirFlaps(const Net& net, std::span<const double> angles,
                                         const FoldOrder& order) {
    const int base = net.base;
    const std::size_t n = net.panels.size();
    if (base < 0 || static_cast<std::size_t>(base) >= n || order.steps.empty()) return {};
    const StripTray tray = ReadStripTray(net, HingesOfPanels(net));
    if (!tray.locks) return {};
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
            const char k = t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < tray.part.size()
                               ? tray.part[static_cast<std::size_t>(t.hinge)]
                               : static_cast<char>(StripTray::kNone);
            if (k == StripTray::kLock)
                lock.turns.push_back(t);
            else if (k == StripTray::kRim)
                inner.turns.push_back(t);
            else {
                kept.turns.push_back(t);
                flaps = flaps || k == StripTray::kCornerStrip || k == StripTray::kCornerFlap;
            }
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

FoldOrder CloseCornerLocksOnTheFlat(const Net& net, std::span<const double> angles,
                                    const FoldOrder& order) {
    const int base = net.base;
    if (base < 0 || static_cast<std::size_t>(base) >= net.panels.size() || order.steps.empty())
        return {};
    const StripTray tray = ReadStripTray(net, HingesOfPanels(net));
    if (!tray.locks) return {};
    // The corner flaps' and the locks' turns taken out of the steps, in two steps of their own
    // ahead of the rest.
    FoldStep flaps, locks;
    std::vector<FoldStep> steps;
    for (const FoldStep& s : order.steps) {
        FoldStep kept = s;
        kept.turns.clear();
        for (const Turn& t : s.turns) {
            const char k = t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < tray.part.size()
                               ? tray.part[static_cast<std::size_t>(t.hinge)]
                               : static_cast<char>(StripTray::kNone);
            // A crease moved turns once, from flat to its angle (a part turn before is dropped).
            if (k == StripTray::kCornerStrip || k == StripTray::kCornerFlap) {
                if (t.to == 1) flaps.turns.push_back(t);
            } else if (k == StripTray::kLock) {
                if (t.to == 1) locks.turns.push_back(t);
            } else
                kept.turns.push_back(t);
        }
        if (kept.turns.empty() && (!s.raises.empty() || !s.leans.empty() || s.placed >= 0))
            return {};
        if (!kept.turns.empty()) steps.push_back(std::move(kept));
    }
    if (flaps.turns.empty() || locks.turns.empty()) return {};
    FoldOrder out = order;
    out.steps.clear();
    out.steps.push_back(std::move(flaps));
    out.steps.push_back(std::move(locks));
    for (FoldStep& s : steps) out.steps.push_back(std::move(s));
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
