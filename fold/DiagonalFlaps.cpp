#include "fold/DiagonalFlaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"

namespace fold {

namespace {

// Whether the two creases meet at an end, within a board.
bool MeetAtAnEnd(const Hinge& g, const Hinge& h, double board) {
    for (const Vec2 a : {g.p, g.q})
        for (const Vec2 b : {h.p, h.q})
            if (std::hypot(a.x - b.x, a.y - b.y) <= board) return true;
    return false;
}

// The ends of every crease, each under both its panels, in cells a board wide: a crease's
// neighbours at an end are read from the cells about it rather than from every crease of its
// panel.
struct EndCells {
    using Key = std::tuple<int, long long, long long>;  // panel, cell across, cell along
    std::vector<std::pair<Key, std::size_t>> ends;
    double cell = 1;

    EndCells(const Net& net, double board) : cell(std::max(board, 1e-3)) {
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const Hinge& g = net.hinges[h];
            for (int p : {g.a, g.b}) {
                if (p < 0) continue;
                for (const Vec2 e : {g.p, g.q}) ends.push_back({KeyOf(p, e, 0, 0), h});
            }
        }
        std::sort(ends.begin(), ends.end());
    }
    Key KeyOf(int panel, Vec2 v, int dx, int dy) const {
        return {panel, static_cast<long long>(std::floor(v.x / cell)) + dx,
                static_cast<long long>(std::floor(v.y / cell)) + dy};
    }
    // The creases of panel with an end in the cells about v's (each once or more).
    template <class Each>
    void Near(int panel, Vec2 v, Each each) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const Key key = KeyOf(panel, v, dx, dy);
                auto it = std::lower_bound(
                    ends.begin(), ends.end(), key,
                    [](const std::pair<Key, std::size_t>& e, const Key& k) { return e.first < k; });
                for (; it != ends.end() && it->first == key; ++it) each(it->second);
            }
    }
};

}  // namespace

FoldOrder TurnCornerFlapsWithTheCreasesTheyMeet(const Net& net, const HingeTree& tree,
                                                std::span<const double> angles,
                                                const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || order.steps.empty()) return {};
    if (PlacesOrRaises(order)) return {};
    const std::vector<double> full = FullAngles(net, angles);
    auto turns = [&](int h) { return TurnsAt(full, h); };
    // The first step turning each hinge (steps: none).
    const std::size_t none = order.steps.size();
    const std::vector<std::size_t> firstStep = StepsOfHinges(order, hinges).first;
    // The panels carrying a turning hinge beyond them.
    const std::vector<char> carries = CarriersOf(tree, turns);
    const double board = net.thickness;
    const EndCells cells(net, board);
    // Each flap's hinge moved, and the step it moves to.
    std::vector<std::size_t> moveTo(hinges, none);
    bool any = false;
    for (std::size_t f = 0; f < n; ++f) {
        const int k = tree.parent[f], hf = tree.hinge[f];
        if (k < 0 || !turns(hf) || carries[f] || firstStep[static_cast<std::size_t>(hf)] == none)
            continue;
        const Hinge& own = net.hinges[static_cast<std::size_t>(hf)];
        std::size_t target = firstStep[static_cast<std::size_t>(hf)];
        auto meeting = [&](std::size_t g) {
            const Hinge& other = net.hinges[g];
            if (static_cast<int>(g) == hf || !turns(static_cast<int>(g)) ||
                firstStep[g] >= target || Parallel(other, own, 1e-3) ||
                !MeetAtAnEnd(other, own, board))
                return;
            // The panel beyond that crease, and the side of its line it lies on.
            const int r = other.a == k ? other.b : other.a;
            if (r < 0 || r == k || static_cast<std::size_t>(r) == f) return;
            const double side =
                Across(other, net.panels[static_cast<std::size_t>(r)].centroid) >= 0 ? 1 : -1;
            double reach = 0;
            for (const Vec2& v : net.panels[f].outline)
                reach = std::max(reach, side * Across(other, v));
            if (reach > board) target = firstStep[g];
        };
        for (const Vec2 end : {own.p, own.q}) cells.Near(k, end, meeting);
        if (target < firstStep[static_cast<std::size_t>(hf)]) {
            moveTo[static_cast<std::size_t>(hf)] = target;
            any = true;
        }
    }
    if (!any) return {};
    FoldOrder out = order;
    for (FoldStep& s : out.steps)
        std::erase_if(s.turns, [&](const Turn& t) {
            return t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < hinges &&
                   moveTo[static_cast<std::size_t>(t.hinge)] != none;
        });
    for (std::size_t h = 0; h < hinges; ++h)
        if (moveTo[h] != none) out.steps[moveTo[h]].turns.push_back({static_cast<int>(h), 1});
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
