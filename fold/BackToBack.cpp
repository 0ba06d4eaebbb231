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

void LayBackToBack(Net& net, bool carrying) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    // A panel that carries nothing and hangs from one hinge alone (none closing a ring on it); or
    // one that carries only boards standing square to it, none on a ring (a divider's end flaps),
    // which slide in their own planes as it moves along its normal.
    std::vector<char> carries(n, 0), carriesSquare(n, 0);
    const std::vector<std::vector<std::size_t>> hinges = HingesOfPanels(net);
    for (std::size_t p = 0; p < n; ++p) {
        std::size_t hung = 0;
        for (std::size_t q = 0; q < n; ++q)
            if (tree.parent[q] == static_cast<int>(p)) ++hung;
        if (hung > 0) carries[p] = 1;
        if (hinges[p].size() != 1 + hung) carries[p] = carriesSquare[p] = 1;
    }
    for (std::size_t q = 0; q < n; ++q)
        for (int p = tree.parent[q]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)]) {
            const std::size_t up = static_cast<std::size_t>(p);
            if (carriesSquare[q] ||
                std::abs(Dot(poses[q].Turn({0, 0, 1}), poses[up].Turn({0, 0, 1}))) > 1e-3)
                carriesSquare[up] = 1;
        }
    // Kept where the box then crosses less; carrying, also only where no pair then crosses that
    // did not before.
    {
        const std::vector<Pose> now = FoldPoses(net, AnglesOf(net), 1, net.base);
        const std::vector<BoardCrossing> before = BoardCrossings(net, now, tolerance);
        if (before.empty()) return;
        Net trial = net;
        bool any = false;
        for (const BoardCrossing& c : before) {
            const std::size_t i = static_cast<std::size_t>(c.a), j = static_cast<std::size_t>(c.b);
            if (i >= n || j >= n || carriesSquare[i] || carriesSquare[j] || tree.hinge[i] < 0 ||
                tree.hinge[j] < 0 || tree.parent[i] == c.b || tree.parent[j] == c.a ||
                (carries[i] || carries[j]) != carrying)
                continue;
            const Vec3 ni = now[i].Turn({0, 0, 1}), nj = now[j].Turn({0, 0, 1});
            if (Dot(ni, nj) > -kOpposite) continue;
            // How far i's inside face lies past j's along i's normal: their boards (each behind
            // its inside face) share space from 0 to two boards.
            const double apart = Dot(ni, Minus(now[i].t, now[j].t));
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
        const bool fewer = after.size() < before.size() ||
                           (after.size() == before.size() && Deepest(after) < Deepest(before));
        const bool noneNew = std::all_of(after.begin(), after.end(), [&](const BoardCrossing& a) {
            return std::any_of(before.begin(), before.end(), [&](const BoardCrossing& b) {
                return std::minmax(a.a, a.b) == std::minmax(b.a, b.b);
            });
        });
        if (fewer && (!carrying || noneNew)) net = std::move(trial);
    }
}

}  // namespace fold
