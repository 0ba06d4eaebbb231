#include "fold/Ledges.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"

namespace fold {

FoldOrder RollLedgesInWallByWall(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.size() != n ||
        order.steps.empty() || PlacesOrRaises(order))
        return {};
    const std::vector<double> full = FullAngles(net, angles);
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    auto angle = [&](int h) { return std::abs(full[static_cast<std::size_t>(h)]); };
    auto square = [&](int h) { return valid(h) && angle(h) >= 45 && angle(h) <= 135; };
    const std::size_t none = order.steps.size();
    const HingeSteps steps = StepsOfHinges(order, hinges);
    // Each panel's ledge (the wall-top board it hangs from, itself where it is one), or -1: the
    // tree's order reaches a parent before its children.
    std::vector<int> ledgeOf(n, -1), wallOf(n, -1);
    std::vector<char> isLedge(n, 0);
    for (const int c : tree.order) {
        const auto d = static_cast<std::size_t>(c);
        const int w = tree.parent[d];
        if (w < 0) continue;
        const auto wd = static_cast<std::size_t>(w);
        if (ledgeOf[wd] >= 0) {
            ledgeOf[d] = ledgeOf[wd];
            continue;
        }
        const int root = tree.parent[wd];
        if (root < 0 || tree.parent[static_cast<std::size_t>(root)] >= 0) continue;
        const int hd = tree.hinge[d], hw = tree.hinge[wd];
        if (!square(hd) || !square(hw) ||
            !Parallel(net.hinges[static_cast<std::size_t>(hd)],
                      net.hinges[static_cast<std::size_t>(hw)], 1e-3))
            continue;
        isLedge[d] = 1;
        ledgeOf[d] = c;
        wallOf[d] = w;
    }
    // A ledge counts where a flap it carries is squared on it only after it has begun to turn.
    std::vector<char> late(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        const int l = ledgeOf[c], h = tree.hinge[c];
        if (l < 0 || isLedge[c] || !valid(h) || angle(h) < 1) continue;
        const auto hd = static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(l)]);
        const std::size_t last = steps.last[static_cast<std::size_t>(h)];
        if (last != none && steps.first[hd] != none && last > steps.first[hd])
            late[static_cast<std::size_t>(l)] = 1;
    }
    // The walls with such a ledge, in the order they first rise.
    std::vector<int> walls;
    std::vector<char> ledged(n, 0);
    for (std::size_t d = 0; d < n; ++d)
        if (late[d] && !ledged[static_cast<std::size_t>(wallOf[d])]) {
            ledged[static_cast<std::size_t>(wallOf[d])] = 1;
            walls.push_back(wallOf[d]);
        }
    if (walls.empty()) return {};
    auto risesAt = [&](int w) {
        return steps.first[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(w)])];
    };
    std::stable_sort(walls.begin(), walls.end(),
                     [&](int a, int b) { return risesAt(a) < risesAt(b); });
    // What each panel turns with: 1 its ledge's flaps (squared on the flat die), 2 its wall
    // rising, 3 the ledge and the wall's other flaps rolled in (the tree's order again).
    std::vector<int> wallAbove(n, -1);
    std::vector<char> role(n, 0);
    for (const int c : tree.order) {
        const auto d = static_cast<std::size_t>(c);
        const int p = tree.parent[d];
        if (ledged[d]) {
            wallAbove[d] = c;
            role[d] = 2;
        } else if (p >= 0 && wallAbove[static_cast<std::size_t>(p)] >= 0) {
            wallAbove[d] = wallAbove[static_cast<std::size_t>(p)];
            const int l = ledgeOf[d];
            role[d] = isLedge[d] || l < 0 || !late[static_cast<std::size_t>(l)] ? 3 : 1;
        }
    }
    std::vector<char> moved(hinges, 0);
    for (std::size_t d = 0; d < n; ++d)
        if (role[d] && valid(tree.hinge[d]))
            moved[static_cast<std::size_t>(tree.hinge[d])] = role[d];
    // The flaps squared in the steps that turned them, once the steps before the first wall
    // rose have run.
    const std::size_t at = std::min(risesAt(walls.front()), none);
    FoldOrder out = order;
    std::vector<FoldStep> flaps, rolled;
    for (FoldStep& s : out.steps) {
        FoldStep squared;
        for (const Turn& t : s.turns)
            if (valid(t.hinge) && moved[static_cast<std::size_t>(t.hinge)] == 1)
                squared.turns.push_back(t);
        if (!squared.turns.empty()) flaps.push_back(std::move(squared));
        std::erase_if(s.turns, [&](const Turn& t) {
            return valid(t.hinge) && moved[static_cast<std::size_t>(t.hinge)];
        });
    }
    for (const int w : walls) {
        FoldStep rise, roll;
        for (const int c : tree.order) {
            const auto d = static_cast<std::size_t>(c);
            const int h = tree.hinge[d];
            if (wallAbove[d] != w || !valid(h) || angle(h) < 1) continue;
            if (role[d] == 2) rise.turns.push_back({h, 1});
            if (role[d] == 3) roll.turns.push_back({h, 1});
        }
        rolled.push_back(std::move(rise));
        rolled.push_back(std::move(roll));
    }
    flaps.insert(flaps.end(), std::make_move_iterator(rolled.begin()),
                 std::make_move_iterator(rolled.end()));
    out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(at),
                     std::make_move_iterator(flaps.begin()), std::make_move_iterator(flaps.end()));
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
