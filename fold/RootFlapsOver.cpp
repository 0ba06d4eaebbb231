#include "fold/RootFlapsOver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeSteps.h"

namespace fold {

FoldOrder CloseTheRootOverTheFlapsInsideIt(const Net& net, const HingeTree& tree,
                                           std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.empty() ||
        order.steps.empty())
        return {};
    if (PlacesOrRaises(order)) return {};
    const std::vector<double> full = FullAngles(net, angles);
    auto valid = [&](int h) { return h >= 0 && static_cast<std::size_t>(h) < hinges; };
    const std::size_t none = order.steps.size();
    const HingeSteps steps = StepsOfHinges(order, hinges);
    const std::vector<std::size_t>&firstStep = steps.first, &lastStep = steps.last;
    const auto root = static_cast<std::size_t>(tree.order.front());
    // The root's creases to the boards standing up off it, and the first step turning any.
    std::vector<int> creases;
    std::size_t first = none;
    for (std::size_t c = 0; c < n; ++c) {
        const int h = tree.hinge[c];
        if (tree.parent[c] != static_cast<int>(root) || !valid(h)) continue;
        const double a = std::abs(full[static_cast<std::size_t>(h)]);
        if (a < 45 || a > 135 || firstStep[static_cast<std::size_t>(h)] == none) continue;
        creases.push_back(h);
        first = std::min(first, firstStep[static_cast<std::size_t>(h)]);
    }
    if (creases.empty()) return {};
    const std::vector<Pose> folded = FoldPoses(net, angles, 1, net.base);
    if (folded.size() != n) return {};
    const double board = net.thickness;
    const Vec3 normal = folded[root].Turn({0, 0, 1});
    const Vec2 rc = net.panels[root].centroid;
    const Vec3 at = folded[root].Apply({rc.x, rc.y, 0});
    // The last step turning a board inside the root.
    std::size_t after = none;
    for (std::size_t f = 0; f < n; ++f) {
        const int hf = tree.hinge[f];
        if (f == root || !valid(hf)) continue;
        const auto h = static_cast<std::size_t>(hf);
        if (lastStep[h] == none || lastStep[h] <= first || net.hinges[h].rise >= 0) continue;
        if (std::abs(Dot(folded[f].Turn({0, 0, 1}), normal)) < std::cos(5 * 3.14159265358979 / 180))
            continue;
        const Vec2 c = net.panels[f].centroid;
        const Vec3 p = folded[f].Apply({c.x, c.y, 0});
        if (std::abs(Dot(normal, Vec3{p.x - at.x, p.y - at.y, p.z - at.z})) > 3 * board) continue;
        after = after == none ? lastStep[h] : std::max(after, lastStep[h]);
    }
    if (after == none) return {};
    std::vector<char> moved(hinges, 0);
    FoldStep over;
    for (int h : creases) {
        moved[static_cast<std::size_t>(h)] = 1;
        over.turns.push_back({h, 1});
    }
    FoldOrder out = order;
    for (FoldStep& s : out.steps)
        std::erase_if(s.turns, [&](const Turn& t) {
            return valid(t.hinge) && moved[static_cast<std::size_t>(t.hinge)];
        });
    out.steps.insert(out.steps.begin() + static_cast<std::ptrdiff_t>(after) + 1, std::move(over));
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.leans.empty(); });
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
