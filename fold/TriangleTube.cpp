// The search stage that folds a tube of three walls, glued over a fourth, round as its
// triangle.
#include "fold/TriangleTube.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/Order.h"
#include "fold/Stack.h"
#include "fold/Tube.h"

namespace fold {
namespace {

// The panel's width across the hinge's line.
double WidthAcross(const Panel& panel, const Hinge& h) {
    const double dx = h.q.x - h.p.x, dy = h.q.y - h.p.y, len = std::hypot(dx, dy);
    double lo = 1e300, hi = -1e300;
    for (const Vec2& v : panel.outline) {
        const double across = (dx * (v.y - h.p.y) - dy * (v.x - h.p.x)) / len;
        lo = std::min(lo, across), hi = std::max(hi, across);
    }
    return hi - lo;
}

// The middle of the panel's edge farthest from the hinge's line, in the flat.
Vec2 FarEdgeMiddle(const Panel& panel, const Hinge& h) {
    const double dx = h.q.x - h.p.x, dy = h.q.y - h.p.y, len = std::hypot(dx, dy);
    auto across = [&](Vec2 v) { return std::abs(dx * (v.y - h.p.y) - dy * (v.x - h.p.x)) / len; };
    double far = 0;
    for (const Vec2& v : panel.outline) far = std::max(far, across(v));
    Vec2 sum{};
    int count = 0;
    for (const Vec2& v : panel.outline)
        if (across(v) >= far - 0.5) sum.x += v.x, sum.y += v.y, ++count;
    return {sum.x / count, sum.y / count};
}

// The exterior turns (degrees) of a triangle's corners, each corner k between sides k and
// k + 1 (mod 3), or none where the sides close no triangle.
bool TriangleTurns(const std::array<double, 3>& side, std::array<double, 3>& turn) {
    for (std::size_t k = 0; k < 3; ++k) {
        const double a = side[k], b = side[(k + 1) % 3], opposite = side[(k + 2) % 3];
        if (a <= 0 || b <= 0 || opposite >= a + b || a >= b + opposite || b >= a + opposite)
            return false;
        const double interior =
            std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0));
        turn[k] = 180 - interior * 180 / std::numbers::pi;
    }
    return true;
}

// The tube as found: each corner's hinges (X the inner end wall's, Y between the middle walls,
// Z the outer end wall's), the strips' widths at them and the triangle's three walls' widths
// from the inner end round, the end walls' places along the chain.
struct TriangleTube {
    ParallelChain chain;
    std::array<std::vector<std::size_t>, 3> corners;
    std::array<double, 3> strips{}, walls{};
    std::size_t inner = 0, outer = 0;
    bool found = false;
};

TriangleTube TriangleTubeOf(const Net& net) {
    TriangleTube tube;
    const std::size_t m = net.hinges.size(), n = net.panels.size();
    if (net.base < 0 || n < 4 || n > 7 || m + 1 != n) return tube;
    std::vector<char> seen(m, 0);
    tube.chain = ParallelChainOf(net, 0, seen, 3);
    const ParallelChain& chain = tube.chain;
    if (chain.panels.size() != n) return tube;
    const double strip = 3 * net.thickness;
    // The walls along the row, and each corner's creases between two of them.
    std::vector<std::size_t> walls;  // places in the chain
    std::vector<double> widths;
    for (std::size_t i = 0; i < n; ++i) {
        const Hinge& h = net.hinges[chain.hinges[i == 0 ? 0 : i - 1]];
        widths.push_back(WidthAcross(net.panels[static_cast<std::size_t>(chain.panels[i])], h));
        if (widths.back() > strip) walls.push_back(i);
    }
    if (walls.size() != 4 || walls.front() != 0 || walls.back() != n - 1) return tube;
    // The narrower end wall lies inside the wider: the triangle's walls are the two middle
    // walls and the wider end wall, read from the inner end round.
    const bool innerFirst = widths[0] <= widths[n - 1];
    // Doubled on it, the inner end wall runs along most of the outer one (a wrap's short end
    // wall beside a long one is a band's, square round its box).
    if (std::min(widths[0], widths[n - 1]) < 0.75 * std::max(widths[0], widths[n - 1])) return tube;
    if (!innerFirst) std::reverse(walls.begin(), walls.end());
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t from = std::min(walls[k], walls[k + 1]),
                          to = std::max(walls[k], walls[k + 1]);
        if (to - from > 2) return tube;
        for (std::size_t i = from; i < to; ++i) tube.corners[k].push_back(chain.hinges[i]);
        if (to - from == 2) tube.strips[k] = widths[from + 1];
    }
    tube.walls = {widths[walls[1]], widths[walls[2]], widths[walls[3]]};
    tube.inner = walls[0], tube.outer = walls[3];
    tube.found = true;
    return tube;
}

}  // namespace

bool FoldTriangularTube(Net& net) {
    const TriangleTube tube = TriangleTubeOf(net);
    if (!tube.found) return false;
    const std::array<double, 3>& w = tube.strips;
    const std::array<double, 3>& raw = tube.walls;
    // Side 0 runs X to Y, side 1 Y to Z, side 2 (the outer wall) Z to X: corner X is turn 2,
    // Y turn 0, Z turn 1. Each side reaches past a strip's chamfer to where its line meets the
    // next side's; the outer wall's free edge reaches corner X itself.
    std::array<double, 3> turn{};
    std::array<double, 3> side = raw;
    if (!TriangleTurns(side, turn)) return false;
    auto chamfer = [&](std::size_t corner, double t) {
        return w[corner] / 2 / std::cos(t / 2 * std::numbers::pi / 180);
    };
    for (int round = 0; round < 50; ++round) {
        side = {raw[0] + chamfer(0, turn[2]) + chamfer(1, turn[0]),
                raw[1] + chamfer(1, turn[0]) + chamfer(2, turn[1]), raw[2] + chamfer(2, turn[1])};
        if (!TriangleTurns(side, turn)) return false;
    }
    const std::array<double, 3> cornerTurn = {turn[2], turn[0], turn[1]};  // X, Y, Z
    Net trial = net;
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t h : tube.corners[k])
            trial.hinges[h].angle = cornerTurn[k] / static_cast<double>(tube.corners[k].size());
    // Closed where the outer wall's free edge comes round to the inner wall's crease.
    const std::vector<Pose> poses = FoldPoses(trial, AnglesOf(trial), 1, trial.base);
    const ParallelChain& chain = tube.chain;
    const std::size_t last = chain.hinges.size() - 1;
    const Hinge& outerHinge = net.hinges[chain.hinges[tube.outer == 0 ? 0 : last]];
    const Hinge& innerHinge = net.hinges[chain.hinges[tube.inner == 0 ? 0 : last]];
    const auto outerPanel = static_cast<std::size_t>(chain.panels[tube.outer]);
    const auto innerPanel = static_cast<std::size_t>(chain.panels[tube.inner]);
    const Vec2 edge = FarEdgeMiddle(net.panels[outerPanel], outerHinge);
    const Vec3 free = poses[outerPanel].Apply({edge.x, edge.y, 0});
    const Vec3 crease = poses[innerPanel].Apply(
        {(innerHinge.p.x + innerHinge.q.x) / 2, (innerHinge.p.y + innerHinge.q.y) / 2, 0});
    if (std::hypot(free.x - crease.x, free.y - crease.y, free.z - crease.z) >
        2 * net.thickness + 1 + w[0])
        return false;
    net = std::move(trial);
    StackPanels(net);
    return true;
}

FoldOrder TriangularTubeOrder(const Net& net, std::span<const double> angles) {
    const TriangleTube tube = TriangleTubeOf(net);
    FoldOrder order;
    if (!tube.found) return order;
    FoldStep first, last;
    for (std::size_t k = 0; k < 2; ++k)
        for (std::size_t h : tube.corners[k]) first.turns.push_back({static_cast<int>(h), 1});
    for (std::size_t h : tube.corners[2]) last.turns.push_back({static_cast<int>(h), 1});
    order.steps = {first, last};
    ShareByTurn(net, angles, order);
    return order;
}

}  // namespace fold
