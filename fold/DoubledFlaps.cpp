// Flaps stood square. The angles' search moves a flap wherever the box then stands nearer its
// L x W x H; a lid wider than its tray by the boards its side flaps close over folds those flaps
// flat back onto the lid, where they lie in the tray's walls and tabs. A hand closes them over
// the walls.
#include "fold/DoubledFlaps.h"

#include <cmath>
#include <vector>

#include "fold/Judge.h"

namespace fold {
namespace {

// Whether the panel, as posed, lies on another board: parallel to it, within two boards of its
// plane, its centroid over that board's outline.
bool LiesOnABoard(const Net& net, const std::vector<Pose>& poses, int panel, int parent) {
    const std::size_t f = static_cast<std::size_t>(panel);
    const Vec3 normal = poses[f].Turn({0, 0, 1});
    const Vec3 centre = poses[f].Apply({net.panels[f].centroid.x, net.panels[f].centroid.y, 0});
    for (std::size_t q = 0; q < net.panels.size(); ++q) {
        if (q == f || static_cast<int>(q) == parent) continue;
        if (std::abs(Dot(normal, poses[q].Turn({0, 0, 1}))) < 0.999) continue;
        const Vec3 local = poses[q].Inverse().Apply(centre);
        if (std::abs(local.z) > 2 * net.thickness + 1e-6) continue;
        if (InsideRing(net.panels[q].outline, {local.x, local.y})) return true;
    }
    return false;
}

}  // namespace

bool StandDoubledFlaps(Net& best, const std::function<double(const Net&)>& tear, double closed) {
    if (best.base < 0) return false;
    const HingeTree tree = TreeOf(best, best.base);
    std::vector<int> creases(best.panels.size(), 0);
    for (const Hinge& g : best.hinges)
        if (g.a >= 0 && g.b >= 0 && g.a != g.b)
            ++creases[static_cast<std::size_t>(g.a)], ++creases[static_cast<std::size_t>(g.b)];
    const double tolerance = CrossingTolerance(best);
    auto crossed = [&](const Net& n) {
        return SummedDepth(BoardCrossings(n, FoldPoses(n, AnglesOf(n), 1, n.base), tolerance));
    };
    double now = -1;
    bool stood = false;
    for (std::size_t i = 0; i < best.panels.size(); ++i) {
        const int h = tree.hinge[i];
        if (h < 0 || creases[i] != 1 || tree.parent[i] != best.base ||
            std::abs(std::abs(best.hinges[static_cast<std::size_t>(h)].angle) - 180) > 1e-6)
            continue;
        if (now < 0) now = crossed(best);
        if (now <= 0) return false;
        const double torn = tear(best);
        for (double a : {90.0, -90.0}) {
            Net trial = best;
            trial.hinges[static_cast<std::size_t>(h)].angle = a;
            if (!LiesOnABoard(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base),
                              static_cast<int>(i), tree.parent[i]))
                continue;
            const double c = crossed(trial);
            if (c < now - tolerance && tear(trial) <= torn + closed) {
                best = std::move(trial);
                now = c;
                stood = true;
                break;
            }
        }
    }
    return stood;
}

}  // namespace fold
