/*
 * Works out, on the fully folded box, which lids hung from the root's walls carry a square flap
 * whose lowest corner would swing through the wall opposite as the lid shuts. Each such lid
 * becomes a Sweep holding the lid's share at first contact and the lean the wall needs. The given
 * order is then rebuilt with those lids' turns taken out and put last: lean the wall, shut the
 * lid, square the wall. Two candidate orders come back, differing only in how far the wall leans.
 */
#include "fold/LidFoot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace fold {

namespace {

// About 8 degrees of slack. The same bound tests squareness, by comparing a flap's normal with a
// direction lying in the lid.
constexpr double kParallel = 0.99;  // |cos| above which two boards lie parallel

Vec3 Scaled(Vec3 v, double s) {
    return {v.x * s, v.y * s, v.z * s};
}
double Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
// v less its part along the unit u.
Vec3 Across(Vec3 v, Vec3 u) {
    return Minus(v, Scaled(u, Dot(v, u)));
}

// A lid whose far board's foot sweeps past a wall: the hinges, the lid's share where the foot
// begins to pass the wall's inside, and the wall's lean in degrees.
struct Sweep {
    // The lean is held as a fraction of the wall's own fold angle, so it subtracts directly from a
    // turn's share: 30 degrees on a 90 degree crease is 0.333.
    int lidHinge = -1, wallHinge = -1;
    double lidShare = 0, lean = 0;
};

}  // namespace

// An empty result means no lid sweeps a wall, or the order already leans, places or raises
// something, or the tree does not match the net.
std::vector<FoldOrder> LeanWallsOutForTheLidsFoot(const Net& net, const HingeTree& tree,
                                                  std::span<const double> angles,
                                                  const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || tree.order.empty() ||
        order.steps.empty() || !order.leans.empty())
        return {};
    for (const FoldStep& s : order.steps)
        if (s.placed >= 0 || !s.raises.empty() || !s.leans.empty()) return {};
    const int root = tree.order.front();
    const double t = net.thickness;
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> poses = FoldPoses(net, tree, full, 1.0);
    auto normal = [&](int p) { return poses[static_cast<std::size_t>(p)].Turn({0, 0, 1}); };
    // A direction in the one of its two senses a key names, and its key.
    auto keySense = [](Vec3 v) {
        if (v.x < -1e-6 ||
            (std::abs(v.x) <= 1e-6 && (v.y < -1e-6 || (std::abs(v.y) <= 1e-6 && v.z < 0))))
            return Scaled(v, -1);
        return v;
    };
    auto keyOf = [](Vec3 v) {
        return std::tuple<long, long, long>{std::lround(v.x * 100), std::lround(v.y * 100),
                                            std::lround(v.z * 100)};
    };
    // The walls standing on the root, by their planes' direction, each by its middle's offset
    // along that direction's key sense, sorted.
    std::map<std::tuple<long, long, long>, std::vector<std::pair<double, int>>> walls;
    std::vector<std::vector<int>> children(n);
    for (int p : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(p)];
        if (up < 0) continue;
        children[static_cast<std::size_t>(up)].push_back(p);
    }
    // A point on the board's mid-plane. Any such point serves, because its offset is read only
    // along the panel's own normal or nearly so.
    auto middle = [&](int p) { return poses[static_cast<std::size_t>(p)].Apply({0, 0, -t / 2}); };
    for (int w : children[static_cast<std::size_t>(root)]) {
        if (tree.hinge[static_cast<std::size_t>(w)] < 0) continue;
        const Vec3 k = keySense(normal(w));
        walls[keyOf(k)].push_back({Dot(k, middle(w)), w});
    }
    for (auto& [key, list] : walls) std::sort(list.begin(), list.end());
    std::vector<Sweep> sweeps;
    std::vector<char> taken(net.hinges.size(), 0);
    for (int home : children[static_cast<std::size_t>(root)])
        for (int lid : children[static_cast<std::size_t>(home)]) {
            const int lidHinge = tree.hinge[static_cast<std::size_t>(lid)];
            if (lidHinge < 0 || taken[static_cast<std::size_t>(lidHinge)] ||
                std::abs(Dot(normal(lid), normal(root))) < kParallel ||
                std::abs(net.hinges[static_cast<std::size_t>(lidHinge)].angle) < 1e-6)
                continue;
            const Hinge& k = net.hinges[static_cast<std::size_t>(lidHinge)];
            const Pose& lp = poses[static_cast<std::size_t>(lid)];
            const Vec3 a = lp.Apply({k.p.x, k.p.y, 0}), b = lp.Apply({k.q.x, k.q.y, 0});
            const double len = Length(Minus(b, a));
            if (!(len > 0)) continue;
            const Vec3 u = Scaled(Minus(b, a), 1 / len);
            const Panel& lidPanel = net.panels[static_cast<std::size_t>(lid)];
            // The direction in the lid's plane from its crease towards its far edge. A lid whose
            // centroid lies within a board's thickness of the crease gives no dependable direction
            // and is passed over.
            Vec3 e = Across(Minus(lp.Apply({lidPanel.centroid.x, lidPanel.centroid.y, 0}), a), u);
            if (!(Length(e) > t)) continue;
            e = Scaled(e, 1 / Length(e));
            // The lid's board hung square from its far edge, and its foot: the farthest it reaches
            // from the lid's crease.
            int flap = -1;
            double farEdge = 0;
            for (int f : children[static_cast<std::size_t>(lid)]) {
                const int h = tree.hinge[static_cast<std::size_t>(f)];
                if (h < 0 || std::abs(Dot(normal(f), e)) < kParallel) continue;
                const double at = Dot(e, Minus(middle(f), a));
                if (at > farEdge) farEdge = at, flap = f;
            }
            if (flap < 0) continue;
            Vec3 foot{};
            double reach = 0;
            // Both faces of every corner are tried, measured square to the crease. That distance
            // stays fixed while lid and flap turn together, so it is the radius of the foot's arc.
            for (const Vec2& v : net.panels[static_cast<std::size_t>(flap)].outline)
                for (const double z : {0.0, -t}) {
                    const Vec3 p = poses[static_cast<std::size_t>(flap)].Apply({v.x, v.y, z});
                    const Vec3 off = Across(Minus(p, a), u);
                    if (Length(off) > reach) reach = Length(off), foot = off;
                }
            // The nearest wall beyond the flap, parallel to it: its inside face.
            const Vec3 ks = keySense(normal(flap));
            const auto found = walls.find(keyOf(ks));
            if (found == walls.end()) continue;
            // Says whether the lid reaches towards larger or smaller offsets in the sorted list;
            // flapAt and wallAt are both signed so that they grow away from the crease.
            const double sense = Dot(ks, e) > 0 ? 1 : -1;
            const double flapAt = sense * Dot(ks, middle(flap));
            const std::vector<std::pair<double, int>>& list = found->second;
            int wall = -1;
            double wallAt = 0;
            if (sense > 0) {
                auto it = std::upper_bound(list.begin(), list.end(), std::pair{flapAt + t / 2, -1});
                if (it != list.end()) wall = it->second, wallAt = it->first;
            } else {
                // Searching downwards: with walls at -50 and 50, a flap at -48 and t = 1, the
                // bound is -48.5, the search lands on 50, and one step back gives -50, so wallAt
                // is 50.
                auto it =
                    std::lower_bound(list.begin(), list.end(), std::pair{-flapAt - t / 2, -1});
                if (it != list.begin()) --it, wall = it->second, wallAt = -it->first;
            }
            if (wall < 0 || wall == home) continue;
            // Its inside face's distance from the lid's crease, across the lid.
            const double inside = wallAt - sense * Dot(ks, a) - t / 2;
            const double across = Dot(foot, e);
            // Only a foot that rests short of the wall's mid-plane yet swings beyond it needs the
            // lean.
            if (!(reach > inside + t / 2) || !(across < inside + t / 2)) continue;
            const Vec3 down = Across(foot, e);
            const double alpha = std::atan2(Length(down), across);
            // How far the lid is still open when the foot meets the wall's inside. With across 80,
            // down 60 and inside 80, reach is 100, both angles are 36.87 degrees and their sum is
            // 73.74; a lid folding 90 degrees is then at share 0.18.
            const double from = alpha + std::acos(std::clamp(inside / reach, -1.0, 1.0));
            const double lidDegrees = std::abs(k.angle);
            // The wall's height from its crease, and the lean that takes its inside past the
            // foot's reach.
            const int wallHinge = tree.hinge[static_cast<std::size_t>(wall)];
            const Hinge& wk = net.hinges[static_cast<std::size_t>(wallHinge)];
            double height = 0;
            for (const Vec2& v : net.panels[static_cast<std::size_t>(wall)].outline)
                height = std::max(height, DistanceToSegment(v, wk.p, wk.q));
            if (!(height > t) || std::abs(wk.angle) < 1e-6) continue;
            // The wall's top must move out by the overshoot plus one board. Reach 100, inside 80,
            // t = 1 and height 42 give asin(0.5), 30 degrees. The cap at 1 keeps asin defined for
            // a wall too short to clear the foot.
            const double lean =
                std::asin(std::min(1.0, (reach - inside + t) / height)) * 180 / std::numbers::pi;
            Sweep s;
            s.lidHinge = lidHinge;
            s.wallHinge = wallHinge;
            // Zero where contact would come before the lid has begun to turn, so the wall leans
            // while the lid is still flat.
            s.lidShare = std::max(0.0, 1 - from * 180 / std::numbers::pi / lidDegrees);
            s.lean = lean / std::abs(wk.angle);
            taken[static_cast<std::size_t>(lidHinge)] = 1;
            sweeps.push_back(s);
        }
    if (sweeps.empty()) return {};
    std::vector<FoldOrder> out;
    // The second candidate doubles the lean: a fraction of 0.333 leaves the wall at share 0.667 in
    // the first and 0.333 in the second.
    for (const double by : {1.0, 2.0}) {
        FoldOrder o;
        for (const FoldStep& s : order.steps) {
            FoldStep kept = s;
            kept.turns.clear();
            // Only the lids' turns are removed. The walls still rise and the flaps still square in
            // their earlier steps, which the arc above relies on.
            for (const Turn& turn : s.turns)
                if (!taken[static_cast<std::size_t>(turn.hinge)]) kept.turns.push_back(turn);
            if (!kept.turns.empty()) o.steps.push_back(std::move(kept));
        }
        // Each wall is square again before the next lid moves, so two lids may lean the same wall
        // in turn.
        for (const Sweep& s : sweeps) {
            FoldStep leaning, shut, square;
            leaning.turns = {{s.lidHinge, s.lidShare},
                             {s.wallHinge, std::max(0.0, 1 - by * s.lean)}};
            shut.turns = {{s.lidHinge, 1}};
            square.turns = {{s.wallHinge, 1}};
            for (FoldStep* step : {&leaning, &shut, &square}) o.steps.push_back(std::move(*step));
        }
        ShareByTurn(net, angles, o);
        out.push_back(std::move(o));
    }
    return out;
}

}  // namespace fold
