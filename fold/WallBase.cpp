// A tube's box folded from its wall (fold/WallBase.h).
#include "fold/WallBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "fold/Judge.h"

namespace fold {
namespace {

constexpr double kSameArea = 1e-3;  // mm2, as the base is chosen
constexpr double kAlikeFlaps = 1e-3;
constexpr double kAcross = 1e-3;  // the sine of a crease's angle to a wall's side: parallel

// Each panel's hinges to another panel.
std::vector<int> HingeCounts(const Net& net) {
    const std::size_t n = net.panels.size();
    std::vector<int> count(n, 0);
    for (const Hinge& g : net.hinges) {
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n)
            continue;
        ++count[static_cast<std::size_t>(g.a)];
        ++count[static_cast<std::size_t>(g.b)];
    }
    return count;
}

bool ValidBase(const Net& net) {
    return net.base >= 0 && static_cast<std::size_t>(net.base) < net.panels.size();
}

}  // namespace

int WallToFoldFrom(const Net& net) {
    const std::size_t n = net.panels.size();
    const std::vector<int> count = HingeCounts(net);
    std::size_t most = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (count[i] > count[most] ||
            (count[i] == count[most] && net.panels[i].area > net.panels[most].area + kSameArea))
            most = i;
    if (n == 0 || !ValidBase(net) || static_cast<int>(most) == net.base ||
        count[static_cast<std::size_t>(net.base)] >= count[most])
        return -1;
    // A flap hung from that wall, not a panel elsewhere on the die.
    const int wall = static_cast<int>(most);
    for (const Hinge& g : net.hinges)
        if ((g.a == wall && g.b == net.base) || (g.a == net.base && g.b == wall)) return wall;
    return -1;
}

std::vector<int> WallsOfTheLargestFlaps(const Net& net) {
    const std::size_t n = net.panels.size();
    if (n == 0 || !ValidBase(net)) return {};
    const std::vector<int> count = HingeCounts(net);
    int most = 0;
    for (int c : count) most = std::max(most, c);
    const std::size_t base = static_cast<std::size_t>(net.base);
    // Each wall of the most hinges with its largest flap: a panel of fewer hinges hung from it on
    // a crease across the ones joining it to the walls beside it (the next wall of a tube whose
    // die ends there is no flap of it, nor the glue flap).
    auto valid = [&](const Hinge& g) {
        return g.a >= 0 && g.b >= 0 && g.a != g.b && static_cast<std::size_t>(g.a) < n &&
               static_cast<std::size_t>(g.b) < n;
    };
    auto unit = [](const Hinge& g) {
        const double dx = g.q.x - g.p.x, dy = g.q.y - g.p.y, len = std::hypot(dx, dy);
        return len > 0 ? Vec2{dx / len, dy / len} : Vec2{};
    };
    std::vector<std::vector<Vec2>> sides(n);
    for (const Hinge& g : net.hinges)
        if (valid(g) && count[static_cast<std::size_t>(g.a)] == most &&
            count[static_cast<std::size_t>(g.b)] == most)
            for (int w : {g.a, g.b}) sides[static_cast<std::size_t>(w)].push_back(unit(g));
    std::vector<double> largest(n, 0);
    for (const Hinge& g : net.hinges) {
        if (!valid(g)) continue;
        const Vec2 d = unit(g);
        for (const auto& [w, f] : {std::pair{g.a, g.b}, std::pair{g.b, g.a}}) {
            const std::size_t wi = static_cast<std::size_t>(w), fi = static_cast<std::size_t>(f);
            if (count[wi] != most || count[fi] >= most || sides[wi].empty() ||
                std::any_of(sides[wi].begin(), sides[wi].end(),
                            [&](Vec2 e) { return std::abs(d.x * e.y - d.y * e.x) < kAcross; }))
                continue;
            largest[wi] = std::max(largest[wi], net.panels[fi].area);
        }
    }
    double top = 0;
    for (double a : largest) top = std::max(top, a);
    // Flaps as large as each other to a thousandth.
    const double alike = kAlikeFlaps * top;
    if (top <= 0 || top <= largest[base] + alike) return {};
    std::vector<int> walls;
    for (std::size_t w = 0; w < n; ++w)  // in the die's order
        if (w != base && largest[w] >= top - alike) walls.push_back(static_cast<int>(w));
    return walls;
}

void FoldFromTheWallWhereItCrosses(Net& net, const std::function<void(Net&)>& fold,
                                   const std::function<double(const Net&)>& off) {
    std::vector<int> walls;
    if (const int wall = WallToFoldFrom(net); wall >= 0) walls.push_back(wall);
    for (int wall : WallsOfTheLargestFlaps(net))
        if (std::find(walls.begin(), walls.end(), wall) == walls.end()) walls.push_back(wall);
    if (walls.empty()) {
        fold(net);
        return;
    }
    const Net flat = net;
    fold(net);
    double crossed = CrossedDepth(net);
    // Two boards farther at most, to the numbers' noise.
    const double within = off(net) + (2 + 1e-6) * net.thickness;
    for (int wall : walls) {
        if (crossed <= 0) return;
        Net from = flat;
        from.base = wall;
        fold(from);
        const double d = CrossedDepth(from);
        if (d < crossed - 1e-9 && off(from) <= within) {
            net = std::move(from);
            crossed = d;
        }
    }
}

}  // namespace fold
