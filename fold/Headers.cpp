// Hanging headers read from the die: a chain of three panels above a wall whose first two carry
// the hang holes, stood in the wall's plane with the second doubled onto it and the foot run on
// down the wall's inside.
#include "fold/Headers.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

// The panel across hinge h from p.
int Other(const Hinge& h, int p) {
    return h.a == p ? h.b : h.a;
}

}  // namespace

bool StandHangingHeaders(Net& net) {
    const std::size_t n = net.panels.size();
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const double t = net.thickness;
    bool stood = false;
    for (std::size_t first = 0; first < n; ++first) {
        const Panel& p1 = net.panels[first];
        if (on[first].size() != 2 || p1.holes.empty()) continue;
        const int me = static_cast<int>(first);
        // Its two creases: one to the wall, one to the doubled panel, running as each other.
        for (int k = 0; k < 2; ++k) {
            const Hinge& toWall = net.hinges[on[first][static_cast<std::size_t>(k)]];
            const Hinge& toDouble = net.hinges[on[first][static_cast<std::size_t>(1 - k)]];
            if (!Parallel(toWall, toDouble)) continue;
            const int wall = Other(toWall, me), second = Other(toDouble, me);
            const auto s = static_cast<std::size_t>(second);
            if (wall == second || on[s].size() != 2 || net.panels[s].holes.empty()) continue;
            const std::size_t footHinge =
                on[s][0] == on[first][static_cast<std::size_t>(1 - k)] ? on[s][1] : on[s][0];
            const Hinge& toFoot = net.hinges[footHinge];
            if (!Parallel(toFoot, toDouble)) continue;
            const int foot = Other(toFoot, second);
            const auto f = static_cast<std::size_t>(foot);
            if (foot == me || foot == wall || on[f].size() != 1) continue;
            // The wall carries the header across its own creases: it is no flap of the chain.
            if (on[static_cast<std::size_t>(wall)].size() < 3) continue;
            // Doubled: the second as deep as the first, so that its hole comes onto the first's
            // and its foot onto the wall's top.
            const double deep = std::abs(Across(toWall, toDouble.p));
            const double again = std::abs(Across(toDouble, toFoot.p));
            if (std::abs(deep - again) > t + 1e-6 || !(deep > 2 * t)) continue;
            const std::size_t hinges[] = {on[first][static_cast<std::size_t>(k)],
                                          on[first][static_cast<std::size_t>(1 - k)], footHinge};
            const double angles[] = {0, 180, 0};
            for (int i = 0; i < 3; ++i) {
                Hinge& g = net.hinges[hinges[i]];
                g.angle = angles[i];
                g.lift = 0;
            }
            stood = true;
            break;
        }
    }
    return stood;
}

}  // namespace fold
