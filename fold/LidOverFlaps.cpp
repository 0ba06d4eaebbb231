// Walls standing off their lid. The lid is the fixed base; the walls hanging from it carry the
// tube, whose other walls' creases stand a little under the lid's where the die gives the lid
// less than a board. The flaps on those creases go in under the lid by what they lack and end
// in a board standing square under them (a glue flap's end, flush with its wall's top). A real
// box hangs that much lower from its lid instead, the lid's creases giving, and the flaps lie
// on the walls' tops.
#include "fold/LidOverFlaps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "fold/Judge.h"

namespace fold {
namespace {

const double kFacing = std::cos(std::numbers::pi / 180);
constexpr double kBand = 2.5;  // boards off the base's plane a board under it may lie

}  // namespace

void StandWallsOffTheirLid(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const auto base = static_cast<std::size_t>(net.base);
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const std::vector<BoardCrossing> crossings = BoardCrossings(net, poses, tolerance);
    if (crossings.empty()) return;
    const HingeTree tree = TreeOf(net, net.base);
    const Vec3 up = poses[base].Turn({0, 0, 1}), origin = poses[base].Apply({0, 0, 0});
    // The boards laid in under the base.
    std::vector<char> under(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const int h = tree.hinge[i];
        if (i == base || h < 0 || net.hinges[static_cast<std::size_t>(h)].rise >= 0 ||
            Dot(poses[i].Turn({0, 0, 1}), up) < kFacing)
            continue;
        bool near = true;
        for (const Vec2& v : net.panels[i].outline)
            near = near &&
                   std::abs(Dot(up, Minus(poses[i].Apply({v.x, v.y, 0}), origin))) <= kBand * t;
        under[i] = near;
    }
    // How far the deepest of them crossing another board went in.
    double by = 0;
    for (const BoardCrossing& c : crossings)
        for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}})
            if (under[static_cast<std::size_t>(a)] && !under[static_cast<std::size_t>(b)] &&
                static_cast<std::size_t>(b) != base)
                by = std::max(
                    by,
                    -net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(a)])]
                         .rise);
    // Part of a board: the die gives the lid less than one over the walls' tops. A flap lacking
    // a whole board stands on a crease as high as the lid's own, a wall as tall as the one the
    // lid hangs from: not laid under the lid by the die.
    if (by <= 0 || by >= t * (1 - 1e-9)) return;
    // The wall each panel hangs from at the base (-1: the base).
    std::vector<int> wall(n, -1);
    for (const int i : tree.order) {
        const int p = tree.parent[static_cast<std::size_t>(i)];
        if (p < 0) continue;
        wall[static_cast<std::size_t>(i)] =
            static_cast<std::size_t>(p) == base ? i : wall[static_cast<std::size_t>(p)];
    }
    // The walls carrying boards under the base, each square to it.
    std::vector<char> slides(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (under[i] && wall[i] >= 0) {
            const auto w = static_cast<std::size_t>(wall[i]);
            if (std::abs(Dot(poses[w].Turn({0, 0, 1}), up)) > 1e-3) return;
            slides[w] = 1;
        }
    Net trial = net;
    for (std::size_t i = 0; i < n; ++i) {
        if (tree.hinge[i] < 0 || wall[i] < 0 || !slides[static_cast<std::size_t>(wall[i])])
            continue;
        Hinge& h = trial.hinges[static_cast<std::size_t>(tree.hinge[i])];
        if (slides[i]) h.slide += by;
        // Carried in with their wall, the boards under the base stay where they lay.
        if (under[i]) h.rise += by;
    }
    const std::vector<BoardCrossing> now =
        BoardCrossings(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base), tolerance);
    if (!CrossesLessNoPairDeeper(crossings, now)) return;
    net.hinges = std::move(trial.hinges);
}

}  // namespace fold
