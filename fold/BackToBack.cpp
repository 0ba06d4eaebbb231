// Panels back to back. Two flaps that meet from opposite sides and turn up square at their ends
// (a carrier's handle tabs) stand where their creases put them, less than two boards apart: their
// boards share space. A hand presses them outside to outside, each on its own side of the
// middle; the creases give by as much.
#include "fold/BackToBack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Two panels face opposite ways where their normals lie within a degree of opposite.
const double kOpposite = std::cos(std::numbers::pi / 180);

double Deepest(const std::vector<BoardCrossing>& crossings) {
    double most = 0;
    for (const BoardCrossing& c : crossings) most = std::max(most, c.depth);
    return most;
}

}  // namespace

void LayBackToBack(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const HingeTree tree = TreeOf(net, net.base);
    // A panel that carries nothing and hangs from one hinge alone (none closing a ring on it).
    std::vector<char> carries(n, 0);
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
    const std::vector<std::vector<std::size_t>> hinges = HingesOfPanels(net);
    for (std::size_t p = 0; p < n; ++p)
        if (hinges[p].size() != 1) carries[p] = 1;
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const std::vector<BoardCrossing> before = BoardCrossings(net, poses, tolerance);
    if (before.empty()) return;
    Net trial = net;
    bool any = false;
    for (const BoardCrossing& c : before) {
        const std::size_t i = static_cast<std::size_t>(c.a), j = static_cast<std::size_t>(c.b);
        if (i >= n || j >= n || carries[i] || carries[j] || tree.hinge[i] < 0 ||
            tree.hinge[j] < 0 || tree.parent[i] == c.b || tree.parent[j] == c.a)
            continue;
        const Vec3 ni = poses[i].Turn({0, 0, 1}), nj = poses[j].Turn({0, 0, 1});
        if (Dot(ni, nj) > -kOpposite) continue;
        // How far i's inside face lies past j's along i's normal: their boards (each behind its
        // inside face) share space from 0 to two boards.
        const double apart = Dot(ni, Minus(poses[i].t, poses[j].t));
        if (!(apart > 0 && apart < 2 * t)) continue;
        const double in = t - apart / 2;
        auto& ri = trial.hinges[static_cast<std::size_t>(tree.hinge[i])].rise;
        auto& rj = trial.hinges[static_cast<std::size_t>(tree.hinge[j])].rise;
        ri = std::min(ri, net.hinges[static_cast<std::size_t>(tree.hinge[i])].rise - in);
        rj = std::min(rj, net.hinges[static_cast<std::size_t>(tree.hinge[j])].rise - in);
        any = true;
    }
    if (!any) return;
    const std::vector<BoardCrossing> after =
        BoardCrossings(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base), tolerance);
    if (after.size() < before.size() ||
        (after.size() == before.size() && Deepest(after) < Deepest(before)))
        net = std::move(trial);
}

}  // namespace fold
