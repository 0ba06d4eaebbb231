// A tube's box folded from its wall (fold/WallBase.h).
#include "fold/WallBase.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "fold/Judge.h"

namespace fold {

int WallToFoldFrom(const Net& net) {
    const std::size_t n = net.panels.size();
    std::vector<int> count(n, 0);
    for (const Hinge& g : net.hinges) {
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n)
            continue;
        ++count[static_cast<std::size_t>(g.a)];
        ++count[static_cast<std::size_t>(g.b)];
    }
    constexpr double kSameArea = 1e-3;  // mm2, as the base is chosen
    std::size_t most = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (count[i] > count[most] ||
            (count[i] == count[most] && net.panels[i].area > net.panels[most].area + kSameArea))
            most = i;
    if (n == 0 || net.base < 0 || static_cast<std::size_t>(net.base) >= n ||
        static_cast<int>(most) == net.base ||
        count[static_cast<std::size_t>(net.base)] >= count[most])
        return -1;
    // A flap hung from that wall, not a panel elsewhere on the die.
    const int wall = static_cast<int>(most);
    for (const Hinge& g : net.hinges)
        if ((g.a == wall && g.b == net.base) || (g.a == net.base && g.b == wall)) return wall;
    return -1;
}

void FoldFromTheWallWhereItCrosses(Net& net, const std::function<void(Net&)>& fold,
                                   const std::function<double(const Net&)>& off) {
    const int wall = WallToFoldFrom(net);
    if (wall < 0) {
        fold(net);
        return;
    }
    Net from = net;
    fold(net);
    const double crossed = CrossedDepth(net);
    if (crossed <= 0) return;
    from.base = wall;
    fold(from);
    if (CrossedDepth(from) < crossed - 1e-9 && off(from) <= off(net) + 2 * net.thickness)
        net = std::move(from);
}

}  // namespace fold
