// Ears at rims' ends read from the die: laid outside the walls they come down along, and
// brought down there last, their tabs turned in under the walls' feet.
#include "fold/RimEars.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {

namespace {

bool Square(const Hinge& h) {
    return std::abs(std::abs(h.angle) - 90) < 1;
}

}  // namespace

std::vector<RimEar> RimEarsOf(const Net& net) {
    std::vector<RimEar> ears;
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return ears;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const HingeTree tree = TreeOf(net, net.base);
    for (std::size_t x = 0; x < net.panels.size(); ++x) {
        // The tab: a panel on one crease alone, square to the ear it hangs from.
        if (on[x].size() != 1 || tree.parent[x] < 0 || tree.hinge[x] < 0) continue;
        const auto e = static_cast<std::size_t>(tree.parent[x]);
        const int he = tree.hinge[e], hx = tree.hinge[x];
        // The ear: on its rim's crease and the tab's alone, both square, parallel.
        if (on[e].size() != 2 || he < 0 || tree.parent[e] < 0) continue;
        const Hinge& ear = net.hinges[static_cast<std::size_t>(he)];
        const Hinge& tab = net.hinges[static_cast<std::size_t>(hx)];
        if (!Square(ear) || !Square(tab) || !Parallel(ear, tab, 1e-3)) continue;
        // The rim: hung from its wall on a crease across the ear's, the wall from the base's
        // side on one along it.
        const auto r = static_cast<std::size_t>(tree.parent[e]);
        const int hr = tree.hinge[r];
        if (hr < 0 || tree.parent[r] < 0) continue;
        const Hinge& rim = net.hinges[static_cast<std::size_t>(hr)];
        const auto w = static_cast<std::size_t>(tree.parent[r]);
        const int hw = tree.hinge[w];
        if (hw < 0 || !Square(rim) || Parallel(rim, ear, 0.1) ||
            !Parallel(rim, net.hinges[static_cast<std::size_t>(hw)], 1e-3))
            continue;
        // The ear runs the wall's depth down, the tab a short way on.
        const double reach = std::abs(Across(ear, tab.p));
        const double wall = std::abs(Across(rim, net.hinges[static_cast<std::size_t>(hw)].p));
        if (reach < wall / 2 || Depth(net.panels[x], tab) > reach / 4) continue;
        ears.push_back({static_cast<int>(e), he, hx});
    }
    return ears;
}

bool LayEarsOutsideTheirWalls(Net& net) {
    const std::vector<RimEar> ears = RimEarsOf(net);
    Net trial = net;
    bool any = false;
    for (const RimEar& ear : ears) {
        Hinge& h = trial.hinges[static_cast<std::size_t>(ear.crease)];
        if (h.rise >= 0) continue;
        h.rise = 0;
        h.paced = false;
        any = true;
    }
    if (!any || CrossedDepth(trial) > CrossedDepth(net) + 1e-9) return false;
    net = std::move(trial);
    return true;
}

FoldOrder BringEarsDownLast(const Net& net, std::span<const double> angles, const FoldOrder& order,
                            bool straight) {
    const std::vector<RimEar> ears = RimEarsOf(net);
    const HingeTree tree = TreeOf(net, net.base);
    // The ears', their tabs' and their rims' creases, held out of the rest.
    std::vector<char> held(net.hinges.size(), 0);
    std::vector<int> rims;
    bool outside = false;
    for (const RimEar& e : ears) {
        held[static_cast<std::size_t>(e.crease)] = held[static_cast<std::size_t>(e.tab)] = 1;
        outside = outside || net.hinges[static_cast<std::size_t>(e.crease)].rise >= 0;
        const int rim =
            tree.hinge[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(e.panel)])];
        if (!held[static_cast<std::size_t>(rim)]) rims.push_back(rim);
        held[static_cast<std::size_t>(rim)] = 1;
    }
    if (!outside) return {};
    // Straight: each hinge turned once, to its angle, in the step that last turned it.
    std::vector<int> lastStep(net.hinges.size(), -1);
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const Turn& t : order.steps[k].turns)
            lastStep[static_cast<std::size_t>(t.hinge)] = static_cast<int>(k);
    FoldOrder last;
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        const FoldStep& s = order.steps[k];
        FoldStep kept = s;
        kept.turns.clear();
        for (const Turn& t : s.turns) {
            const auto h = static_cast<std::size_t>(t.hinge);
            if (held[h]) continue;
            if (!straight)
                kept.turns.push_back(t);
            else if (lastStep[h] == static_cast<int>(k))
                kept.turns.push_back({t.hinge, 1});
        }
        if (!kept.turns.empty() || kept.placed >= 0 || !kept.leans.empty() || !kept.raises.empty())
            last.steps.push_back(std::move(kept));
    }
    last.leans = order.leans;
    // The rims over once what they lie on is in, their ears flat beyond them; then the tabs a
    // tenth past square, the ears down to a tenth short of theirs, and both home: over the last
    // tenth each tab turns back by as much as its ear still turns, so it stays level as it comes
    // in under the wall's foot.
    constexpr double kShort = 0.1;
    FoldStep over, tabs, down, home;
    for (const int rim : rims) over.turns.push_back({rim, 1});
    for (const RimEar& e : ears) {
        tabs.turns.push_back({e.tab, 1 + kShort});
        down.turns.push_back({e.crease, 1 - kShort});
        home.turns.push_back({e.crease, 1});
        home.turns.push_back({e.tab, 1});
    }
    for (FoldStep* s : {&over, &tabs, &down, &home}) last.steps.push_back(std::move(*s));
    ShareByTurn(net, angles, last);
    return last;
}

}  // namespace fold
