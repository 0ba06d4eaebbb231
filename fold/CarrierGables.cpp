// A carrier's gables. The handle panels lean in from the long walls' tops until they meet over
// the middle; where they narrow from their creases to their grips, the ridge they make ends
// inside the end walls, and the panels on the end walls' tops (arched gables, slotted to take the
// handle) lean in as far, each face resting on the ridge's end.
#include "fold/CarrierGables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

double Distance(Vec3 a, Vec3 b) {
    const Vec3 d = Minus(a, b);
    return std::sqrt(Dot(d, d));
}

// The points of a panel's outline farthest from its hinge's line (its far edge), on both faces
// of its board, folded.
std::vector<Vec3> FarEdge(const Net& net, const std::vector<Pose>& poses, std::size_t h,
                          int panel) {
    const Panel& p = net.panels[static_cast<std::size_t>(panel)];
    const double depth = Depth(p, net.hinges[h]);
    std::vector<Vec3> edge;
    for (const Vec2& v : p.outline)
        if (std::abs(std::abs(Across(net.hinges[h], v)) - depth) <= 0.5)
            for (double z : {0.0, -net.thickness})
                edge.push_back(poses[static_cast<std::size_t>(panel)].Apply({v.x, v.y, z}));
    return edge;
}

}  // namespace

bool LeanGablesToTheRidge(Net& net, std::size_t roofA, int roofPanelA, std::size_t roofB,
                          int roofPanelB) {
    const std::size_t nh = net.hinges.size();
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const double t = net.thickness, near = 2 * t + 1;
    auto ends = [&](std::size_t h, int panel) {
        const Hinge& g = net.hinges[h];
        const Pose& on = poses[static_cast<std::size_t>(g.a == panel ? g.b : g.a)];
        return std::vector<Vec3>{on.Apply({g.p.x, g.p.y, 0}), on.Apply({g.q.x, g.q.y, 0})};
    };
    const std::vector<Vec3> endsA = ends(roofA, roofPanelA), endsB = ends(roofB, roofPanelB);
    std::vector<Vec3> ridge = FarEdge(net, poses, roofA, roofPanelA);
    for (const Vec3& v : FarEdge(net, poses, roofB, roofPanelB)) ridge.push_back(v);
    const std::vector<std::size_t> creases = [&] {
        std::vector<std::size_t> count(net.panels.size(), 0);
        for (const Hinge& g : net.hinges)
            if (g.a >= 0 && g.b >= 0 && g.a != g.b)
                ++count[static_cast<std::size_t>(g.a)], ++count[static_cast<std::size_t>(g.b)];
        return count;
    }();
    bool turned = false;
    Net out = net;
    for (std::size_t h = 0; h < nh; ++h) {
        const Hinge& g = net.hinges[h];
        if (h == roofA || h == roofB || g.a < 0 || g.b < 0 || g.a == g.b) continue;
        const int gable = tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h)   ? g.a
                          : tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h) ? g.b
                                                                                             : -1;
        if (gable < 0 || creases[static_cast<std::size_t>(gable)] != 1 ||
            net.panels[static_cast<std::size_t>(gable)].gable)
            continue;
        const int wall = tree.parent[static_cast<std::size_t>(gable)];
        const Pose& on = poses[static_cast<std::size_t>(wall)];
        const Vec3 p = on.Apply({g.p.x, g.p.y, 0}), q = on.Apply({g.q.x, g.q.y, 0});
        // From the one handle crease's end to the other's.
        auto meets = [&](Vec3 e, const std::vector<Vec3>& to) {
            return std::any_of(to.begin(), to.end(),
                               [&](const Vec3& v) { return Distance(e, v) <= near; });
        };
        if (!((meets(p, endsA) && meets(q, endsB)) || (meets(p, endsB) && meets(q, endsA))))
            continue;
        // The ridge's end nearest the crease lying inside the wall's face by more than a board.
        Vec3 dir = Minus(q, p);
        const double len = std::sqrt(Dot(dir, dir));
        if (len <= 0 || ridge.empty()) continue;
        dir = {dir.x / len, dir.y / len, dir.z / len};
        auto offLine = [&](Vec3 v) {
            const Vec3 d = Minus(v, p);
            const double along = Dot(d, dir);
            return std::sqrt(std::max(0.0, Dot(d, d) - along * along));
        };
        const Vec3 end = *std::min_element(ridge.begin(), ridge.end(),
                                           [&](Vec3 a, Vec3 b) { return offLine(a) < offLine(b); });
        if (std::abs(Dot(Minus(end, p), on.Turn({0, 0, 1}))) <= t) continue;
        // How far the ridge's boards stay clear of the panel's board, turned in by a (its board
        // from its face back by a board); negative where they reach into it.
        double inside = 0;
        auto clear = [&](double a) {
            Net trial = net;
            trial.hinges[h].angle = a;
            const std::vector<Pose> ps = FoldPoses(trial, AnglesOf(trial), 1, trial.base);
            const Pose& at = ps[static_cast<std::size_t>(gable)];
            const Vec3 face = at.Apply({g.p.x, g.p.y, 0}), normal = at.Turn({0, 0, 1});
            double least = 1e300;
            for (const Vec3& v : ridge) {
                const double d = Dot(Minus(v, face), normal);
                least = std::min(least, inside > 0 ? d : -t - d);
            }
            return least;
        };
        inside = 1;
        if (clear(0) < 0) inside = -1;
        if (clear(0) < 0) continue;  // the ridge in the panel's board as it stands
        double lo = 0, hi = -1;
        for (int a = 1; a <= 90 && hi < 0; ++a)
            if (clear(a) < 0)
                hi = a;
            else
                lo = a;
        if (hi < 0) continue;
        for (int k = 0; k < 30; ++k) {
            const double mid = (lo + hi) / 2;
            (clear(mid) < 0 ? hi : lo) = mid;
        }
        out.hinges[h].angle = lo;
        out.panels[static_cast<std::size_t>(gable)].gable = true;
        turned = true;
    }
    if (turned) net = std::move(out);
    return turned;
}

}  // namespace fold
