// A polygonal tube opened first, its lids closed last with their tucks.
#include "fold/PolygonOrder.h"

#include <algorithm>
#include <cmath>

#include "fold/HingeLines.h"
#include "fold/PolygonLid.h"

namespace fold {
namespace {

// Of its turn, how far each lid is swung back while the tube opens and the flaps close, clear of
// the flaps rising beside its corners.
constexpr double kSwungBack = 0.1;
// Of its turn, how far a lid closes before its tucks slide down behind their walls.
constexpr double kNear = 0.8;
// Of the turn that keeps a tuck parallel to its wall while the lid comes down the rest of the way,
// what the tuck is turned on past its angle: a little less keeps its ends off the flaps in the
// corners.
constexpr double kHeldParallel = 0.8;

double Cosine(const Hinge& a, const Hinge& b) {
    const double ax = a.q.x - a.p.x, ay = a.q.y - a.p.y, bx = b.q.x - b.p.x, by = b.q.y - b.p.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    return la > 0 && lb > 0 ? std::abs(ax * bx + ay * by) / (la * lb) : 0;
}

}  // namespace

FoldOrder OpenTubeCloseLidsLast(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, const FoldOrder& order) {
    const auto tube = PolygonalTubeOf(net);
    if (!tube || order.steps.empty()) return {};
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    std::vector<char> taken(net.hinges.size(), 0);
    FoldStep open;
    for (int h : tube->creases) {
        open.turns.push_back({h, 1});
        taken[static_cast<std::size_t>(h)] = 1;
    }
    // Each lid: its hinge to its wall and every other hinge on it (its flaps), the base's last.
    std::vector<PolygonalTube::Lid> lids = tube->lids;
    std::stable_partition(lids.begin(), lids.end(), [&](const PolygonalTube::Lid& l) {
        return l.panel != tree.order.front();
    });
    // The lids swung back out of the way, while the tube opens.
    for (const PolygonalTube::Lid& lid : lids) open.turns.push_back({lid.hinge, -kSwungBack});
    // Each lid closes most of the way with its tucks turned on, then the rest with each tuck
    // sliding down behind its wall: the lid's last turn about its hinge tilts a tuck off its wall
    // by the cosine between the two hinges, which the tuck's turn past its angle takes back.
    std::vector<FoldStep> closes;
    for (const PolygonalTube::Lid& lid : lids) {
        FoldStep near, close;
        const Hinge& own = net.hinges[static_cast<std::size_t>(lid.hinge)];
        const double left = (1 - kNear) * angles[static_cast<std::size_t>(lid.hinge)];
        for (std::size_t h : hingesOf[static_cast<std::size_t>(lid.panel)]) {
            if (taken[h]) continue;
            close.turns.push_back({static_cast<int>(h), 1});
            taken[h] = 1;
            if (static_cast<int>(h) == lid.hinge) {
                near.turns.push_back({lid.hinge, kNear});
                continue;
            }
            const double angle = angles[h];
            const double past = kHeldParallel * Cosine(own, net.hinges[h]) * left;
            near.turns.push_back({static_cast<int>(h), angle != 0 ? 1 + past / angle : 1});
        }
        if (close.turns.size() > 1) closes.push_back(std::move(near));
        if (!close.turns.empty()) closes.push_back(std::move(close));
    }
    FoldOrder out;
    out.leans = order.leans;
    out.steps.push_back(std::move(open));
    for (const FoldStep& s : order.steps) {
        FoldStep kept = s;
        kept.turns.clear();
        for (const Turn& t : s.turns)
            if (t.hinge >= 0 && !taken[static_cast<std::size_t>(t.hinge)]) kept.turns.push_back(t);
        if (!kept.turns.empty() || !kept.leans.empty() || !kept.raises.empty() || kept.placed >= 0)
            out.steps.push_back(std::move(kept));
    }
    for (FoldStep& s : closes) out.steps.push_back(std::move(s));
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
