// Lids on walls' tops. A lid hung from the top of one wall closes over the others; where the die
// draws those taller than the wall it hangs from (an end wall a board or two above the side
// wall), folded square at its crease the lid lies in their tops. A real lid rests on them, its
// crease giving.
#include "fold/WallTops.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "fold/Doubled.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Boards at most this many of them into the lid's: the die's own steps, not a wall across it.
constexpr double kMost = 3;

// Whether p lies inside the ring or within d of its edges (a wall's corner on the lid's edge).
bool WithinOf(const std::vector<Vec2>& ring, Vec2 p, double d) {
    if (InsideRing(ring, p)) return true;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (DistanceToSegment(p, ring[i], ring[(i + 1) % ring.size()]) <= d) return true;
    }
    return false;
}

}  // namespace

void RestLidsOnTheWallTopsUnderThem(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const std::vector<BoardCrossing> crossings = BoardCrossings(net, poses, tolerance);
    if (crossings.empty()) return;
    const HingeTree tree = TreeOf(net, net.base);
    // Whether panel e hangs beyond panel lid in the tree (moves with it).
    auto beyond = [&](std::size_t e, std::size_t lid) {
        for (int p = static_cast<int>(e); p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
            if (static_cast<std::size_t>(p) == lid) return true;
        return false;
    };
    // For each lid, how far it stands out.
    std::map<std::size_t, double> rises;
    for (const BoardCrossing& c : crossings)
        for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
            const auto lid = static_cast<std::size_t>(a), wall = static_cast<std::size_t>(b);
            const int h = tree.hinge[lid];
            if (h < 0 || OnARing(net, static_cast<std::size_t>(h)) || beyond(wall, lid) ||
                beyond(lid, wall))
                continue;
            const Vec3 in = poses[lid].Turn({0, 0, 1}), origin = poses[lid].Apply({0, 0, 0});
            if (std::abs(Dot(poses[wall].Turn({0, 0, 1}), in)) > 1e-3) continue;
            // A wall standing on a panel across from the lid (the bottom), or a flap of one
            // standing square to the lid with it: the lid closes over its top.
            bool stands = false;
            for (int p = tree.parent[wall]; p >= 0 && !stands;
                 p = tree.parent[static_cast<std::size_t>(p)]) {
                const double along = Dot(poses[static_cast<std::size_t>(p)].Turn({0, 0, 1}), in);
                if (std::abs(along) >= 1 - 1e-3)
                    stands = true;
                else if (std::abs(along) > 1e-3)
                    break;
            }
            if (!stands) continue;
            // The wall's corners past the lid's inside face, out into its board, under the lid.
            double by = 0;
            bool under = true;
            const double* r = poses[lid].r;
            for (const Vec2& v : net.panels[wall].outline) {
                const Vec3 q = poses[wall].Apply({v.x, v.y, 0});
                const double out = -Dot(in, Minus(q, origin));
                if (out <= tolerance) continue;
                const Vec3 d = Minus(q, poses[lid].t);
                const Vec2 flat{r[0] * d.x + r[3] * d.y + r[6] * d.z,
                                r[1] * d.x + r[4] * d.y + r[7] * d.z};
                under = under && out <= kMost * t && WithinOf(net.panels[lid].outline, flat, t);
                by = std::max(by, out);
            }
            if (!under || by <= 0) continue;
            double& rise = rises[lid];
            rise = std::max(rise, by);
        }
    if (rises.empty()) return;
    Net trial = net;
    for (const auto& [lid, by] : rises)
        trial.hinges[static_cast<std::size_t>(tree.hinge[lid])].rise += by;
    const std::vector<BoardCrossing> now =
        BoardCrossings(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base), tolerance);
    if (!CrossesLessNoPairDeeper(crossings, now)) return;
    net.hinges = std::move(trial.hinges);
}

}  // namespace fold
