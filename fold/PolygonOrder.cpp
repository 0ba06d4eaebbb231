// A polygonal tube opened first, its lids closed last with their tucks.
#include "fold/PolygonOrder.h"

#include <algorithm>

#include "fold/HingeLines.h"
#include "fold/PolygonLid.h"

namespace fold {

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
    std::vector<FoldStep> closes;
    for (const PolygonalTube::Lid& lid : lids) {
        FoldStep close;
        for (std::size_t h : hingesOf[static_cast<std::size_t>(lid.panel)]) {
            if (taken[h]) continue;
            close.turns.push_back({static_cast<int>(h), 1});
            taken[h] = 1;
        }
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
