// Tongues left flat. A tongue on the free edge of a lid closing half the top (a folder's flap)
// turns down into the box where the box leaves it room; where the flaps lying under the lid
// reach past its crease, it has none, and a hand leaves it flat, tucked under the other half.
#include "fold/FlatTongues.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "fold/Doubled.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"

namespace fold {
namespace {

struct Verdict {
    std::vector<BoardCrossing> crossings;
    BoxExtent box;
};

Verdict Judged(const Net& net) {
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    return {BoardCrossings(net, poses, CrossingTolerance(net)), ExtentLessGables(net, poses)};
}

// Whether after crosses less than before, no pair deeper, and stands no larger.
bool Better(const Verdict& after, const Verdict& before) {
    return CrossesLessNoPairDeeper(before.crossings, after.crossings, 1e-9) &&
           NoLarger(after.box, before.box);
}

}  // namespace

bool LayTonguesFlatWhereTheyCross(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return false;
    Verdict now = Judged(net);
    if (SummedDepth(now.crossings) <= 0) return false;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const HingeTree tree = TreeOf(net, net.base);
    const Vec3 up = poses[static_cast<std::size_t>(net.base)].Turn({0, 0, 1});
    std::vector<std::size_t> tongues;
    for (const auto& [pair, depth] : DeepestByPair(now.crossings))
        for (const int p : {pair.first, pair.second}) {
            const auto tongue = static_cast<std::size_t>(p);
            if (on[tongue].size() != 1 || tree.hinge[tongue] < 0) continue;
            const auto h = static_cast<std::size_t>(tree.hinge[tongue]);
            const Hinge& g = net.hinges[h];
            const auto lid = static_cast<std::size_t>(tree.parent[tongue]);
            // Turned at its crease, off a lid across the box from its base.
            if (std::abs(g.angle) < 1 || OnARing(net, h) ||
                std::abs(Dot(poses[lid].Turn({0, 0, 1}), up)) < 1 - 1e-3 ||
                static_cast<int>(lid) == net.base)
                continue;
            if (std::find(tongues.begin(), tongues.end(), tongue) == tongues.end())
                tongues.push_back(tongue);
        }
    if (tongues.empty()) return false;
    const Net before = net;
    bool any = false;
    for (const std::size_t tongue : tongues) {
        Net trial = net;
        Hinge& g = trial.hinges[static_cast<std::size_t>(tree.hinge[tongue])];
        g.angle = 0, g.lift = 0, g.rise = 0, g.slide = 0, g.paced = false;
        const Verdict v = Judged(trial);
        if (!Better(v, now)) continue;
        net = std::move(trial);
        now = v;
        any = true;
    }
    if (any && !KeepsAClearOrder(before, net)) {
        net = before;
        return false;
    }
    return any;
}

}  // namespace fold
