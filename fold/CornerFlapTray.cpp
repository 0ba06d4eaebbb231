// A tray with leaning walls whose corners two walls' flaps close, each turned into the plane of
// the wall beside it.
#include "fold/CornerFlapTray.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;

double Apart(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Flap {
    std::size_t panel, crease, wall, neighbour;
    double sine;  // how far the crease runs out along the base's edge over how far up the wall
};

// How far the flap's outline spreads square to the neighbour's plane, folded (0 where the flap
// lies parallel to it), and how far its centroid lies from the neighbour's.
struct Fit {
    double off = 0, apart = 0;
};
Fit FitOf(const Net& n, const Flap& f) {
    const std::vector<Pose> poses = FoldPoses(n, AnglesOf(n), 1, n.base);
    const Pose& wall = poses[f.neighbour];
    const Vec3 o = wall.Apply({0, 0, 0}), normal = wall.Turn({0, 0, 1});
    double lo = 1e300, hi = -1e300;
    for (const Vec2& p : n.panels[f.panel].outline) {
        const double d = Dot(Minus(poses[f.panel].Apply({p.x, p.y, 0}), o), normal);
        lo = std::min(lo, d), hi = std::max(hi, d);
    }
    const Vec2 a = n.panels[f.panel].centroid, b = n.panels[f.neighbour].centroid;
    const Vec3 d = Minus(poses[f.panel].Apply({a.x, a.y, 0}), wall.Apply({b.x, b.y, 0}));
    return {hi - lo, std::sqrt(Dot(d, d))};
}

}  // namespace

bool FoldCornerFlapTray(Net& net) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= np || np < 9) return false;
    const std::size_t base = static_cast<std::size_t>(net.base);
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    auto other = [&](std::size_t h, std::size_t panel) {
        const Hinge& g = net.hinges[h];
        return static_cast<std::size_t>(static_cast<std::size_t>(g.a) == panel ? g.b : g.a);
    };
    std::vector<std::size_t> wallHinge(np, nh);
    if (of[base].size() != 4) return false;
    for (std::size_t h : of[base]) wallHinge[other(h, base)] = h;
    // A board's play at the corner: the neighbour's crease may stand a board or two off.
    const double near = 2 * net.thickness + 0.05;
    std::vector<Flap> flaps;
    for (std::size_t i = 0; i < np; ++i) {
        if (i == base || wallHinge[i] < nh) continue;
        if (of[i].size() != 1) return false;
        const std::size_t crease = of[i][0], wall = other(crease, i);
        if (wallHinge[wall] >= nh) return false;
        const Hinge& edge = net.hinges[wallHinge[wall]];
        const Hinge& g = net.hinges[crease];
        Vec2 corner, end;
        if (Apart(g.p, edge.p) <= 0.05 || Apart(g.p, edge.q) <= 0.05)
            corner = g.p, end = g.q;
        else if (Apart(g.q, edge.p) <= 0.05 || Apart(g.q, edge.q) <= 0.05)
            corner = g.q, end = g.p;
        else
            return false;
        const Vec2 far = Apart(corner, edge.p) <= 0.05 ? edge.q : edge.p;
        const double len = Apart(corner, far);
        const Vec2 along{(corner.x - far.x) / len, (corner.y - far.y) / len};
        const Vec2 d{end.x - corner.x, end.y - corner.y};
        const double out = d.x * along.x + d.y * along.y;
        const double up = std::abs(d.x * along.y - d.y * along.x);
        // Slanting out by more than a degree, and no farther than the wall could lean.
        if (up <= 0 || out < up * 0.02 || out >= up) return false;
        std::size_t neighbour = nh;
        for (std::size_t h : of[base]) {
            const std::size_t w = other(h, base);
            if (w == wall) continue;
            const Hinge& e = net.hinges[h];
            if (Apart(e.p, corner) <= near || Apart(e.q, corner) <= near) neighbour = w;
        }
        if (neighbour >= nh) return false;
        flaps.push_back({i, crease, wall, neighbour, out / up});
    }
    if (flaps.size() != 4) return false;
    double sine = 0;
    for (const Flap& f : flaps) sine += f.sine;
    sine /= static_cast<double>(flaps.size());
    for (const Flap& f : flaps)
        if (std::abs(f.sine - sine) > 0.01) return false;

    Net n = net;
    const double lean = std::asin(sine) * kDeg;
    for (std::size_t h : of[base])
        n.hinges[h].angle =
            std::copysign(90 - lean, n.hinges[h].angle == 0 ? 1.0 : n.hinges[h].angle);
    // Each flap turned into its neighbour's plane: of the two turns that put it there, the one
    // that lays it beside the neighbour rather than out past the crease.
    for (const Flap& f : flaps) {
        Hinge& h = n.hinges[f.crease];
        std::vector<Fit> fits;
        for (int a = -180; a <= 180; ++a) {
            h.angle = a;
            fits.push_back(FitOf(n, f));
        }
        double best = 1e300, at = 0;
        for (std::size_t k = 1; k + 1 < fits.size(); ++k)
            if (fits[k].off <= fits[k - 1].off && fits[k].off <= fits[k + 1].off &&
                fits[k].off < 3 && fits[k].apart < best)
                best = fits[k].apart, at = static_cast<double>(k) - 180;
        if (best >= 1e300) return false;
        // The plane's fit refined about the turn found.
        double off = 1e300;
        for (double step = 0.5; step > 1e-5; step /= 2)
            for (double a : {at - step, at, at + step}) {
                h.angle = a;
                const double o = FitOf(n, f).off;
                if (o < off) off = o, at = a;
            }
        h.angle = at;
        if (off > net.thickness) return false;
        // The flap's crease stands a board in from the neighbour's (the neighbour's crease is
        // drawn a board out for it): the flap lies on the neighbour's inner face, a board in.
        h.rise = -net.thickness;
    }
    net = std::move(n);
    return true;
}

}  // namespace fold
