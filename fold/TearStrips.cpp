// Tear strips. A strip between two perforations runs across a lid's front (FEFCO 0886): its
// perforations are fold rules to the net, and folded at 90 the front turned in on itself, its
// last part back through the top flaps. The strip is torn off, never folded: it lies in its face.
#include "fold/TearStrips.h"

#include <cmath>

#include "fold/HingeLines.h"

namespace fold {

void LayTearStripsFlat(Net& net, const std::function<bool(const Net&, const Net&)>& keep) {
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    for (std::size_t p = 0; p < net.panels.size(); ++p) {
        if (on[p].size() != 2) continue;
        const Hinge& a = net.hinges[on[p][0]];
        const Hinge& b = net.hinges[on[p][1]];
        if (!a.perforated || !b.perforated) continue;
        const Vec2 u{a.q.x - a.p.x, a.q.y - a.p.y}, v{b.q.x - b.p.x, b.q.y - b.p.y};
        const double la = std::hypot(u.x, u.y), lb = std::hypot(v.x, v.y);
        if (la <= 0 || lb <= 0 || std::abs(u.x * v.y - u.y * v.x) > 1e-3 * la * lb) continue;
        // The strip's width: b's line from a's.
        const double width = std::abs(u.x * (b.p.y - a.p.y) - u.y * (b.p.x - a.p.x)) / la;
        if (width > 0.1 * std::min(la, lb)) continue;
        Net trial = net;
        trial.hinges[on[p][0]].angle = trial.hinges[on[p][1]].angle = 0;
        if (keep(trial, net)) net = std::move(trial);
    }
}

}  // namespace fold
