#include "fold/RootFlapsFirst.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "fold/HingeSteps.h"

namespace fold {

FoldOrder TurnRootFlapsBeforeTheBoardsOverThem(const Net& net, const HingeTree& tree,
                                               std::span<const double> angles,
                                               const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.size() != n ||
        order.steps.empty() || PlacesOrRaises(order))
        return {};
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    const std::size_t none = order.steps.size();
    const HingeSteps steps = StepsOfHinges(order, hinges);
    const auto root = static_cast<std::size_t>(tree.order.front());
    const std::vector<Pose> folded = FoldPoses(net, angles, 1, net.base);
    if (folded.size() != n) return {};
    const std::vector<double> full = FullAngles(net, angles);
    // Each panel's branch (the root's child it hangs from) and the step that brings it to its
    // place over the root: the last turning a crease between the two (none where none turns),
    // read down the tree.
    std::vector<int> branch(n, -1);
    std::vector<std::size_t> comes(n, none);
    for (const int pi : tree.order) {
        const auto p = static_cast<std::size_t>(pi);
        const int up = tree.parent[p];
        if (up < 0 || !valid(tree.hinge[p])) continue;
        const auto u = static_cast<std::size_t>(up);
        branch[p] = u == root ? pi : branch[u];
        const std::size_t own = steps.last[static_cast<std::size_t>(tree.hinge[p])];
        const std::size_t carried = u == root ? none : comes[u];
        comes[p] = own == none ? carried : carried == none ? own : std::max(own, carried);
    }
    // The folded boards by their planes: the normal's direction to a twentieth, its sign made
    // one, then the plane's offset, so that the boards parallel to a flap near its plane are found
    // by a search rather than a pass over every board.
    std::map<PlaneDirection, std::multimap<double, std::size_t>> planes;
    std::vector<Vec3> at(n), normal(n);
    for (std::size_t p = 0; p < n; ++p) {
        const Vec2 c = net.panels[p].centroid;
        at[p] = folded[p].Apply({c.x, c.y, 0});
        const auto [key, v] = PlaneDirectionOf(folded[p].Turn({0, 0, 1}));
        normal[p] = v;
        planes[key].emplace(Dot(v, at[p]), p);
    }
    const double board = std::max(net.thickness, 0.1);
    const double parallel = std::cos(5 * std::numbers::pi / 180);
    // Whether the centroid c lies over board w's folded outline, within a few boards, by its
    // box along the plane.
    auto over = [&](std::size_t w, Vec3 c) { return WithinBoxOf(net, folded, w, c, 3 * board); };
    // The flaps to move, all to before the first step bringing a board over one of them.
    std::vector<char> moved(hinges, 0);
    std::size_t before = none;
    for (std::size_t f = 0; f < n; ++f) {
        const int hf = tree.hinge[f];
        if (tree.parent[f] != static_cast<int>(root) || !valid(hf)) continue;
        const auto h = static_cast<std::size_t>(hf);
        const double a = std::abs(full[h]);
        if (a < 45 || a > 135 || steps.last[h] == none) continue;
        const auto [key, v] = PlaneDirectionOf(folded[f].Turn({0, 0, 1}));
        const auto it = planes.find(key);
        if (it == planes.end()) continue;
        const double d = Dot(v, at[f]);
        std::size_t first = none;
        for (auto w = it->second.lower_bound(d - 3 * board);
             w != it->second.end() && w->first <= d + 3 * board; ++w) {
            const std::size_t p = w->second;
            if (p == f || p == root || branch[p] == static_cast<int>(f) || comes[p] == none ||
                comes[p] >= steps.last[h])
                continue;
            if (std::abs(Dot(normal[p], v)) < parallel || !over(p, at[f])) continue;
            // Inside the board: on the side of it the root's middle is.
            const double in = Dot(v, Minus(at[root], at[p])), off = Dot(v, Minus(at[f], at[p]));
            if (std::abs(off) < 0.01 || (in > 0) != (off > 0)) continue;
            first = std::min(first, comes[p]);
        }
        if (first == none) continue;
        moved[h] = 1;
        before = std::min(before, first);
    }
    if (before == none) return {};
    FoldStep flaps;
    for (std::size_t h = 0; h < hinges; ++h)
        if (moved[h]) flaps.turns.push_back({static_cast<int>(h), 1});
    FoldOrder out = order;
    for (FoldStep& s : out.steps)
        std::erase_if(s.turns, [&](const Turn& t) {
            return valid(t.hinge) && moved[static_cast<std::size_t>(t.hinge)];
        });
    out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(before), std::move(flaps));
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
