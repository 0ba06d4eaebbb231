#include "fold/Wraps.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {

std::array<double, 3> BoxAsDrawn(std::string_view model, double L, double W, double H, double W2) {
    // The wraps whose rolls roll up beside the middle panel: the box as wide as the panel and
    // both rolls, as the dialog's outer width reads it. Searched toward W alone, the rolls turn
    // in over the middle panel to stand within it.
    const bool besideRolls = model.ends_with(" 0946") || model.ends_with(" 0947");
    return {L, besideRolls && W2 > 0 ? W + 2 * W2 : W, H};
}

namespace {

// The hinges of each chain hung from the base, from the base out: every panel of it on two
// hinges but the last (on one), every hinge parallel to the first, five panels or more (four
// close the roll's tube, the fifth lines it; a hollow end wall of four, FEFCO 0403's, is none).
std::vector<std::vector<std::size_t>> ChainsOffTheBase(const Net& net) {
    std::vector<std::vector<std::size_t>> chains;
    if (net.base < 0) return chains;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    for (std::size_t first : on[static_cast<std::size_t>(net.base)]) {
        std::vector<std::size_t> chain{first};
        int from = net.base;
        std::size_t at = first;
        bool sound = true;
        for (;;) {
            const Hinge& h = net.hinges[at];
            const int panel = h.a == from ? h.b : h.a;
            if (panel < 0 || panel == net.base) {
                sound = false;
                break;
            }
            const std::vector<std::size_t>& its = on[static_cast<std::size_t>(panel)];
            if (its.size() == 1) break;  // the chain's free end
            if (its.size() != 2) {
                sound = false;
                break;
            }
            const std::size_t next = its[0] == at ? its[1] : its[0];
            if (!Parallel(net.hinges[first], net.hinges[next]) ||
                chain.size() > net.hinges.size()) {
                sound = false;
                break;
            }
            chain.push_back(next);
            from = panel, at = next;
        }
        if (sound && chain.size() >= 5) chains.push_back(std::move(chain));
    }
    return chains;
}

bool Alike(const Net& net, const std::vector<std::size_t>& a, const std::vector<std::size_t>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::abs(LengthOf(net.hinges[a[k]]) - LengthOf(net.hinges[b[k]])) > net.thickness)
            return false;
    return true;
}

// The chains in groups of those alike (a wrap's two rolls, one either side), each group's first
// chain first.
std::vector<std::vector<std::size_t>> AlikeGroups(
    const Net& net, const std::vector<std::vector<std::size_t>>& chains) {
    std::vector<std::vector<std::size_t>> groups;
    std::vector<char> grouped(chains.size(), 0);
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (grouped[i]) continue;
        groups.push_back({i});
        for (std::size_t j = i + 1; j < chains.size(); ++j)
            if (!grouped[j] && Alike(net, chains[i], chains[j]))
                grouped[j] = 1, groups.back().push_back(j);
    }
    return groups;
}

// A roll's turn at its k-th crease from the base: square to the inside, then to the outside.
double RolledAngle(std::size_t k) {
    return k == 0 ? 90.0 : -90.0;
}

}  // namespace

std::vector<RollBeside> RollsBesideTheBase(const Net& net) {
    std::vector<RollBeside> rolls;
    for (const std::vector<std::size_t>& chain : ChainsOffTheBase(net))
        rolls.push_back({chain[0], std::abs(Across(net.hinges[chain[1]], net.hinges[chain[2]].p))});
    return rolls;
}

bool RolledBesideTheBase(const Net& net) {
    for (const std::vector<std::size_t>& chain : ChainsOffTheBase(net)) {
        bool rolled = true;
        for (std::size_t k = 0; k < chain.size() && rolled; ++k)
            rolled = net.hinges[chain[k]].angle == RolledAngle(k);
        if (rolled) return true;
    }
    return false;
}

void RollBesideTheBase(Net& net, const std::function<bool(const Net&, const Net&)>& keep) {
    const std::vector<std::vector<std::size_t>> chains = ChainsOffTheBase(net);
    const auto rolled = [&](const std::vector<std::size_t>& chain, Net& n) {
        bool changes = false;
        for (std::size_t k = 0; k < chain.size(); ++k) {
            const double a = RolledAngle(k);
            changes |= n.hinges[chain[k]].angle != a;
            n.hinges[chain[k]].angle = a;
        }
        return changes;
    };
    // The chains alike together: a wrap's two rolls, one either side.
    std::vector<char> done(chains.size(), 0);
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (done[i]) continue;
        Net trial = net;
        bool changes = rolled(chains[i], trial);
        std::vector<std::size_t> group{i};
        for (std::size_t j = i + 1; j < chains.size(); ++j)
            if (!done[j] && Alike(net, chains[i], chains[j]))
                changes |= rolled(chains[j], trial), group.push_back(j);
        if (group.size() < 2 || !changes || !keep(trial, net)) continue;
        net = std::move(trial);
        for (std::size_t g : group) done[g] = 1;
    }
    for (std::size_t i = 0; i < chains.size(); ++i) {
        if (done[i]) continue;
        Net trial = net;
        if (rolled(chains[i], trial) && keep(trial, net)) net = std::move(trial);
    }
}

FoldOrder RollUpFromTheFreeEnds(const Net& net, std::span<const double> angles,
                                const FoldOrder& order) {
    const std::vector<std::vector<std::size_t>> chains = ChainsOffTheBase(net);
    if (chains.empty()) return {};
    FoldOrder rolls;
    std::vector<char> rolled(net.hinges.size(), 0);
    for (const std::vector<std::size_t>& group : AlikeGroups(net, chains)) {
        const std::size_t length = chains[group.front()].size();
        for (std::size_t k = length; k-- > 0;) {
            FoldStep step;
            for (std::size_t g : group) {
                const std::size_t h = chains[g][k];
                step.turns.push_back({static_cast<int>(h), 1});
                rolled[h] = 1;
            }
            rolls.steps.push_back(std::move(step));
        }
    }
    for (const FoldStep& s : order.steps) {
        FoldStep rest = s;
        std::erase_if(rest.turns,
                      [&](const Turn& t) { return rolled[static_cast<std::size_t>(t.hinge)]; });
        if (!rest.turns.empty() || !rest.leans.empty() || rest.placed >= 0 || !rest.raises.empty())
            rolls.steps.push_back(std::move(rest));
    }
    rolls.leans = order.leans;
    ShareByTurn(net, angles, rolls);
    return rolls;
}

}  // namespace fold
