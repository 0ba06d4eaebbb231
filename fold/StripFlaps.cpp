// Flaps on strips turned square. A corner flap hung from its end wall's side edge by a strip
// or two (a slot between them) folds either way with the box's sizes met: doubled back onto the
// end wall, or turned square to lie along the side wall. Doubled, the flap's foot, which the die
// cuts to stand on the bottom beside the side wall, comes down by the strip's width past the end
// wall's foot into the bottom's board. A hand lays it along the side wall.
#include "fold/StripFlaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"

namespace fold {
namespace {

// The strips' flaps: each wall and flap with the creases on the flap of the strips between them.
using Flaps = std::map<std::pair<int, int>, std::vector<std::size_t>>;

Flaps StripDoubledFlaps(const Net& net) {
    Flaps out;
    if (net.base < 0) return out;
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<int> depth(net.panels.size(), -1);
    for (int p : tree.order) {
        const std::size_t u = static_cast<std::size_t>(p);
        const int up = tree.parent[u];
        depth[u] = up < 0 ? 0 : depth[static_cast<std::size_t>(up)] + 1;
    }
    const auto on = HingesOfPanels(net);
    const double narrow = 3 * net.thickness + 1e-6;
    for (std::size_t s = 0; s < net.panels.size(); ++s) {
        if (on[s].size() != 2 || static_cast<int>(s) == net.base) continue;
        const Hinge& g = net.hinges[on[s][0]];
        const Hinge& k = net.hinges[on[s][1]];
        const int x = g.a == static_cast<int>(s) ? g.b : g.a;
        const int y = k.a == static_cast<int>(s) ? k.b : k.a;
        if (x == y || depth[static_cast<std::size_t>(x)] < 0 ||
            depth[static_cast<std::size_t>(y)] < 0)
            continue;
        // Both square the same way: the flap doubled back over the strip.
        if (std::abs(std::abs(g.angle) - 90) > 1e-6 || std::abs(std::abs(k.angle) - 90) > 1e-6 ||
            (g.angle > 0) != (k.angle > 0))
            continue;
        // Parallel, and a few boards apart.
        const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, gl = std::hypot(gx, gy);
        const double kx = k.q.x - k.p.x, ky = k.q.y - k.p.y, kl = std::hypot(kx, ky);
        if (gl <= 0 || kl <= 0 || std::abs(gx * ky - gy * kx) > 1e-3 * gl * kl) continue;
        const double mx = (k.p.x + k.q.x) / 2 - g.p.x, my = (k.p.y + k.q.y) / 2 - g.p.y;
        if (std::abs(gx * my - gy * mx) / gl > narrow) continue;
        // The wall is the one nearer the base; the flap's crease is the other's.
        const bool xWall = depth[static_cast<std::size_t>(x)] < depth[static_cast<std::size_t>(y)];
        const int wall = xWall ? x : y, flap = xWall ? y : x;
        if (flap == net.base) continue;
        out[{wall, flap}].push_back(xWall ? on[s][1] : on[s][0]);
    }
    return out;
}

// The panels' folded boxes along x, sorted by their low ends: the boards whose box may hold a
// point are those whose low end lies under it, read up to there.
struct BoxesAlongX {
    std::vector<std::array<double, 6>> box;  // each panel's, both faces
    std::vector<std::size_t> byLow;

    BoxesAlongX(const Net& net, const std::vector<Pose>& poses) : box(net.panels.size()) {
        for (std::size_t i = 0; i < net.panels.size(); ++i) {
            auto& b = box[i];
            b = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
            for (const Vec2& v : net.panels[i].outline)
                for (double z : {0.0, -net.thickness}) {
                    const Vec3 q = poses[i].Apply({v.x, v.y, z});
                    const double at[3] = {q.x, q.y, q.z};
                    for (std::size_t k = 0; k < 3; ++k)
                        b[k] = std::min(b[k], at[k]), b[3 + k] = std::max(b[3 + k], at[k]);
                }
            if (!net.panels[i].outline.empty()) byLow.push_back(i);
        }
        std::sort(byLow.begin(), byLow.end(),
                  [&](std::size_t i, std::size_t j) { return box[i][0] < box[j][0]; });
    }
};

// Whether the panel, as posed, lies on another board's face: parallel to it, within two boards
// of its plane, its centroid over that board's outline.
bool LiesOnABoard(const Net& net, const std::vector<Pose>& poses, const BoxesAlongX& boxes,
                  int panel, int wall) {
    const std::size_t f = static_cast<std::size_t>(panel);
    const double near = 2 * net.thickness + 1e-6;
    const Vec3 normal = poses[f].Turn({0, 0, 1});
    const Vec3 centre = poses[f].Apply({net.panels[f].centroid.x, net.panels[f].centroid.y, 0});
    const double at[3] = {centre.x, centre.y, centre.z};
    const auto end = std::upper_bound(boxes.byLow.begin(), boxes.byLow.end(), centre.x + near,
                                      [&](double x, std::size_t i) { return x < boxes.box[i][0]; });
    for (auto it = boxes.byLow.begin(); it != end; ++it) {
        const std::size_t q = *it;
        if (q == f || static_cast<int>(q) == wall) continue;
        bool within = true;
        for (std::size_t k = 0; k < 3 && within; ++k)
            within = at[k] >= boxes.box[q][k] - near && at[k] <= boxes.box[q][3 + k] + near;
        if (!within || std::abs(Dot(normal, poses[q].Turn({0, 0, 1}))) < 0.999) continue;
        const Vec3 local = poses[q].Inverse().Apply(centre);
        if (std::abs(local.z) > near) continue;
        if (InsideRing(net.panels[q].outline, {local.x, local.y})) return true;
    }
    return false;
}

}  // namespace

bool TurnStripDoubledFlapsSquare(Net& net, const Net& open, const StripFlapMeasures& m,
                                 double closed) {
    const Flaps flaps = StripDoubledFlaps(open);
    if (flaps.empty()) return false;
    // The flaps whose boards (the flap's and what hangs from it) cross, turned all at once.
    const auto crossings =
        BoardCrossings(net, FoldPoses(net, AnglesOf(net), 1, net.base), CrossingTolerance(net));
    if (crossings.empty()) return false;
    const HingeTree tree = TreeOf(open, open.base);
    std::vector<char> crossing(net.panels.size(), 0);
    for (const BoardCrossing& c : crossings)
        for (int p : {c.a, c.b})
            for (int up = p; up >= 0 && static_cast<std::size_t>(up) < crossing.size() &&
                             !crossing[static_cast<std::size_t>(up)];
                 up = tree.parent[static_cast<std::size_t>(up)])
                crossing[static_cast<std::size_t>(up)] = 1;
    Net trial = open;
    std::vector<std::pair<int, int>> turned;  // each wall and its flap
    for (const auto& [pair, creases] : flaps) {
        if (!crossing[static_cast<std::size_t>(pair.second)]) continue;
        turned.push_back(pair);
        for (std::size_t h : creases) trial.hinges[h].angle = 0;
    }
    if (turned.empty()) return false;
    if (m.off(trial) > m.off(open) + 2 * open.thickness || m.tear(trial) > m.tear(open) + closed)
        return false;
    const std::vector<Pose> poses = FoldPoses(trial, AnglesOf(trial), 1, trial.base);
    const BoxesAlongX boxes(trial, poses);
    for (const auto& [wall, flap] : turned)
        if (!LiesOnABoard(trial, poses, boxes, flap, wall)) return false;
    m.stack(trial);
    if (CrossedDepth(trial) > 0 || !KeepsAClearOrder(net, trial)) return false;
    net = std::move(trial);
    return true;
}

}  // namespace fold
