// A flared tray: its walls leaning out by what their side creases splay in the flat, its corners'
// webs folded as pleats, each laid flat on a wall.
#include "fold/FlaredTray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;

bool Same(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= 0.05;
}

struct Corner {
    std::size_t halves[2];   // web halves, each on a wall
    std::size_t creases[2];  // each half's hinge to its wall
    std::size_t walls[2];
    std::size_t diagonal;  // the hinge between the halves
};

}  // namespace

bool FoldFlaredTray(Net& net) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (net.base < 0) return false;
    const std::size_t base = static_cast<std::size_t>(net.base);
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    auto other = [&](std::size_t h, std::size_t panel) {
        const Hinge& g = net.hinges[h];
        return static_cast<std::size_t>(static_cast<std::size_t>(g.a) == panel ? g.b : g.a);
    };
    // The walls: the base's four hinges, each wall on its side creases besides (and what its
    // top carries: a rim).
    std::vector<std::size_t> wallHinge(np, nh);
    if (of[base].size() != 4) return false;
    for (std::size_t h : of[base]) {
        const std::size_t w = other(h, base);
        if (of[w].size() < 3 || wallHinge[w] < nh) return false;
        wallHinge[w] = h;
    }
    auto isWall = [&](std::size_t p) { return wallHinge[p] < nh; };
    // A web's half: on two hinges, one to a wall from the base's corner, one to another half.
    auto toWall = [&](std::size_t p, std::size_t* crease) {
        if (p == base || isWall(p) || of[p].size() != 2) return false;
        int walls = 0;
        for (std::size_t h : of[p])
            if (isWall(other(h, p))) {
                const Hinge& edge = net.hinges[wallHinge[other(h, p)]];
                const Hinge& g = net.hinges[h];
                for (Vec2 v : {g.p, g.q})
                    if (Same(v, edge.p) || Same(v, edge.q)) *crease = h, ++walls;
            }
        return walls == 1;
    };
    std::vector<Corner> corners;
    std::vector<char> seen(np, 0);
    for (std::size_t i = 0; i < np; ++i) {
        Corner c{};
        if (seen[i] || !toWall(i, &c.creases[0])) continue;
        c.halves[0] = i;
        c.walls[0] = other(c.creases[0], i);
        const std::size_t diagonal = of[i][0] == c.creases[0] ? of[i][1] : of[i][0];
        const std::size_t j = other(diagonal, i);
        if (seen[j] || !toWall(j, &c.creases[1])) return false;
        c.halves[1] = j;
        c.walls[1] = other(c.creases[1], j);
        c.diagonal = diagonal;
        if (c.walls[0] == c.walls[1]) return false;
        seen[i] = seen[j] = 1;
        corners.push_back(c);
    }
    if (corners.size() != 4) return false;

    // Each side crease: from the base's corner, how far it runs out along the base's edge (past
    // the corner) and up the wall.
    struct Run {
        double out = 0, up = 0;
    };
    auto runOf = [&](std::size_t crease, std::size_t wall) -> Run {
        const Hinge& edge = net.hinges[wallHinge[wall]];
        const Hinge& g = net.hinges[crease];
        Vec2 corner, end;
        if (Same(g.p, edge.p) || Same(g.p, edge.q))
            corner = g.p, end = g.q;
        else if (Same(g.q, edge.p) || Same(g.q, edge.q))
            corner = g.q, end = g.p;
        else
            return {-1, 0};
        const Vec2 far = Same(corner, edge.p) ? edge.q : edge.p;
        const double len = std::hypot(corner.x - far.x, corner.y - far.y);
        const Vec2 along{(corner.x - far.x) / len, (corner.y - far.y) / len};
        const Vec2 d{end.x - corner.x, end.y - corner.y};
        return {d.x * along.x + d.y * along.y, std::abs(d.x * along.y - d.y * along.x)};
    };
    std::vector<double> sines(np, 0);
    std::vector<int> counts(np, 0);
    for (const Corner& c : corners) {
        const Run r0 = runOf(c.creases[0], c.walls[0]), r1 = runOf(c.creases[1], c.walls[1]);
        // Flared: both creases splay out, by more than a degree.
        if (r0.up <= 0 || r1.up <= 0 || r0.out < r0.up * 0.02 || r1.out < r1.up * 0.02)
            return false;
        sines[c.walls[0]] += r1.out / r0.up, ++counts[c.walls[0]];
        sines[c.walls[1]] += r0.out / r1.up, ++counts[c.walls[1]];
    }
    Net trial = net;
    for (std::size_t w = 0; w < np; ++w) {
        if (wallHinge[w] >= nh) continue;
        if (counts[w] != 2) return false;
        const double s = sines[w] / 2;
        if (s >= 1) return false;
        Hinge& h = trial.hinges[wallHinge[w]];
        h.angle = std::copysign(90 - std::asin(s) * kDeg, h.angle == 0 ? 1.0 : h.angle);
    }
    // Each corner's pleat on its wall k (0 or 1 of the corner): that half doubled onto the wall,
    // the other half turned until its diagonal meets the first's.
    const double meet = 2 * net.thickness + 1;
    auto pleat = [&](Net n, int k) -> Net {
        for (const Corner& c : corners) {
            const std::size_t on = c.creases[k], free = c.creases[1 - k];
            n.hinges[on].angle = 180;
            n.hinges[c.diagonal].angle = 180;
            double best = 1e300, at = 0;
            for (double a = -180; a <= 180; a += 1) {
                n.hinges[free].angle = a;
                const double d =
                    EndsApart(FoldPoses(n, AnglesOf(n), 1, n.base), n.hinges[c.diagonal]);
                if (d < best) best = d, at = a;
            }
            for (double step = 0.5; step > 1e-4; step /= 2)
                for (double a : {at - step, at + step}) {
                    n.hinges[free].angle = a;
                    const double d =
                        EndsApart(FoldPoses(n, AnglesOf(n), 1, n.base), n.hinges[c.diagonal]);
                    if (d < best) best = d, at = a;
                }
            n.hinges[free].angle = at;
            if (best > meet) n.base = -1;  // no pleat closes here
        }
        return n;
    };
    Net best;
    double depth = 1e300;
    for (int k : {0, 1}) {
        Net n = pleat(trial, k);
        if (n.base < 0) continue;
        const double d = CrossedDepth(n);
        if (d < depth) depth = d, best = std::move(n);
    }
    if (depth >= 1e300) return false;
    net = std::move(best);
    return true;
}

}  // namespace fold
