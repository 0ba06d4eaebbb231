// An insert's partitions where they meet. Two short partitions, hung from different shelves,
// meet face to face on one line, one board on each side of it; a long partition hung from a lid
// runs up to that line from one side and ends on it. The board on the long partition's side is
// the one it runs into where the two overlap along the line; a hand puts that one beyond the line
// and the other on the near side, where it stops short of the long partition's run. And a
// partition hung from an outer top flap and joined to one hung from the inner flap under it hangs
// under that flap as the one it is joined to does, not in its board.
#include "fold/PartitionSides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Normals alike (or opposite) within a degree; square ones within a degree of square.
const double kAlike = std::cos(std::numbers::pi / 180);
const double kSquare = std::sin(std::numbers::pi / 180);

// A plane's bucket: its normal turned to point the same way for either face (its first
// component of note positive), to a twentieth, and its offset along it in steps of two boards.
using PlaneKey = std::array<long, 4>;

Vec3 Canonical(Vec3 n) {
    for (double c : {n.x, n.y, n.z})
        if (std::abs(c) > 1e-6) return c < 0 ? Vec3{-n.x, -n.y, -n.z} : n;
    return n;
}

PlaneKey KeyOf(Vec3 n, Vec3 at, double step, long shift = 0) {
    const Vec3 c = Canonical(n);
    return {std::lround(c.x * 20), std::lround(c.y * 20), std::lround(c.z * 20),
            static_cast<long>(std::floor(Dot(c, at) / step)) + shift};
}

}  // namespace

void SwapPartitionsRunIntoAtTheirLine(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    std::vector<BoardCrossing> crossings = BoardCrossings(net, poses, tolerance);
    if (crossings.empty()) return;
    const HingeTree tree = TreeOf(net, net.base);

    // A panel that moves with nothing torn: on a hinge of the tree, no crease closing a ring on
    // it or on what hangs from it.
    std::vector<char> onRing(n, 0);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& hinge = net.hinges[h];
        if (hinge.a < 0 || hinge.b < 0 || static_cast<std::size_t>(hinge.a) >= n ||
            static_cast<std::size_t>(hinge.b) >= n)
            continue;
        const std::size_t a = static_cast<std::size_t>(hinge.a),
                          b = static_cast<std::size_t>(hinge.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        onRing[a] = onRing[b] = 1;
    }
    for (auto i = tree.order.rbegin(); i != tree.order.rend(); ++i) {
        const int up = tree.parent[static_cast<std::size_t>(*i)];
        if (up >= 0 && onRing[static_cast<std::size_t>(*i)])
            onRing[static_cast<std::size_t>(up)] = 1;
    }
    auto movable = [&](std::size_t p) { return tree.hinge[p] >= 0 && !onRing[p]; };
    auto joined = [&](std::size_t p, std::size_t q) {
        return tree.parent[p] == static_cast<int>(q) || tree.parent[q] == static_cast<int>(p);
    };

    std::vector<Vec3> normal(n), origin(n);
    for (std::size_t i = 0; i < n; ++i)
        normal[i] = poses[i].Turn({0, 0, 1}), origin[i] = poses[i].t;
    // The panels by their planes, found again in a plane's bucket and the two beside it.
    const double step = 2 * t;
    std::map<PlaneKey, std::vector<std::size_t>> planes;
    for (std::size_t i = 0; i < n; ++i)
        if (net.panels[i].area > 0 && movable(i))
            planes[KeyOf(normal[i], origin[i], step)].push_back(i);
    // Panel q's outline, its board's two faces, along p's normal from p's inside face.
    auto span = [&](std::size_t p, std::size_t q) {
        std::pair<double, double> s{1e300, -1e300};
        for (const Vec2& v : net.panels[q].outline)
            for (double z : {0.0, -t}) {
                const double d = Dot(normal[p], Minus(poses[q].Apply({v.x, v.y, z}), origin[p]));
                s = {std::min(s.first, d), std::max(s.second, d)};
            }
        return s;
    };

    std::set<std::pair<std::size_t, std::size_t>> swaps;
    for (const BoardCrossing& crossing : crossings)
        for (const auto& [pi, ci] : {std::pair{crossing.a, crossing.b}, {crossing.b, crossing.a}}) {
            if (pi < 0 || ci < 0) continue;
            const std::size_t p = static_cast<std::size_t>(pi), c = static_cast<std::size_t>(ci);
            if (p >= n || c >= n || !movable(p) || joined(p, c) ||
                std::abs(Dot(normal[p], normal[c])) > kSquare)
                continue;
            // The third's board on p's board's side of p's face, ending on it.
            const auto [least, most] = span(p, c);
            if (most > tolerance || most < -tolerance || least > -t) continue;
            for (long shift : {-1L, 0L, 1L}) {
                const auto at = planes.find(KeyOf(normal[p], origin[p], step, shift));
                if (at == planes.end()) continue;
                for (std::size_t q : at->second) {
                    if (q == p || q == c || joined(p, q) || Dot(normal[p], normal[q]) > -kAlike ||
                        std::abs(Dot(normal[p], Minus(origin[q], origin[p]))) > tolerance)
                        continue;
                    swaps.insert(std::minmax(p, q));
                }
            }
        }

    for (const auto& [p, q] : swaps) {
        Net trial = net;
        for (std::size_t k : {p, q})
            trial.hinges[static_cast<std::size_t>(tree.hinge[k])].rise -= t;
        std::vector<BoardCrossing> after =
            BoardCrossings(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base), tolerance);
        if (!CrossesLessNoPairDeeper(crossings, after)) continue;
        net = std::move(trial);
        crossings = std::move(after);
    }
}

void HangPartitionsUnderTheFlapsBeneathTheirs(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const std::vector<BoardCrossing> before = BoardCrossings(net, poses, tolerance);
    if (before.empty()) return;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<std::vector<std::size_t>> own = HingesOfPanels(net);
    std::vector<Vec3> normal(n), origin(n);
    for (std::size_t i = 0; i < n; ++i)
        normal[i] = poses[i].Turn({0, 0, 1}), origin[i] = poses[i].t;
    std::vector<std::vector<std::size_t>> carried(n);
    for (std::size_t i = 0; i < n; ++i)
        if (tree.parent[i] >= 0) carried[static_cast<std::size_t>(tree.parent[i])].push_back(i);
    // Whether panel u is joined off the tree (a crease closing a ring) to a panel hung, over at
    // most two creases, from a flap facing as f does a board under it.
    auto ringedUnder = [&](std::size_t u, std::size_t f) {
        for (std::size_t h : own[u]) {
            const Hinge& hinge = net.hinges[h];
            const int o = hinge.a == static_cast<int>(u) ? hinge.b : hinge.a;
            if (o < 0 || static_cast<std::size_t>(o) >= n) continue;
            const std::size_t v = static_cast<std::size_t>(o);
            if (tree.hinge[u] == static_cast<int>(h) || tree.hinge[v] == static_cast<int>(h))
                continue;
            int w = tree.parent[v];
            for (int k = 0; k < 2 && w >= 0; ++k, w = tree.parent[static_cast<std::size_t>(w)]) {
                const std::size_t g = static_cast<std::size_t>(w);
                if (g != f && Dot(normal[g], normal[f]) >= kAlike &&
                    std::abs(Dot(normal[f], Minus(origin[g], origin[f])) - t) <= tolerance)
                    return true;
            }
        }
        return false;
    };

    Net trial = net;
    bool any = false;
    for (std::size_t a = 0; a < n; ++a) {
        const int up = tree.parent[a];
        if (up < 0 || tree.hinge[a] < 0) continue;
        const std::size_t f = static_cast<std::size_t>(up);
        if (std::abs(Dot(normal[a], normal[f])) > kSquare) continue;
        // The partition hangs on the flap's inside.
        const Vec2 c = net.panels[a].centroid;
        if (Dot(normal[f], Minus(poses[a].Apply({c.x, c.y, 0}), origin[f])) <= t) continue;
        // Joined, itself or by a panel it carries, to a partition of a flap a board under f.
        bool ringed = ringedUnder(a, f);
        for (std::size_t k : carried[a]) ringed = ringed || ringedUnder(k, f);
        if (!ringed) continue;
        trial.hinges[static_cast<std::size_t>(tree.hinge[a])].slide += t;
        any = true;
    }
    if (!any) return;
    const std::vector<BoardCrossing> after =
        BoardCrossings(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base), tolerance);
    if (CrossesLessNoPairDeeper(before, after)) net = std::move(trial);
}

void SetPartitionsInPlace(Net& net) {
    HangPartitionsUnderTheFlapsBeneathTheirs(net);
    SwapPartitionsRunIntoAtTheirLine(net);
}

}  // namespace fold
