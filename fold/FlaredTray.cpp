// A flared tray: its walls leaning out by what their side creases splay in the flat, its corners'
// webs folded as pleats, each laid flat on a wall.
#include "fold/FlaredTray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"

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

// The tray read from the die: the bottom's four hinges to its walls (by wall: its hinge, nh
// none) and the four corners' webs.
struct Tray {
    std::vector<std::size_t> wallHinge;
    std::vector<Corner> corners;
};

// bottom: the tray's bottom panel, -1 the net's base.
bool FindTray(const Net& net, Tray& tray, int bottom = -1) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (bottom < 0) bottom = net.base;
    if (bottom < 0 || static_cast<std::size_t>(bottom) >= np) return false;
    tray = Tray{};
    const std::size_t base = static_cast<std::size_t>(bottom);
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    auto other = [&](std::size_t h, std::size_t panel) {
        const Hinge& g = net.hinges[h];
        return static_cast<std::size_t>(static_cast<std::size_t>(g.a) == panel ? g.b : g.a);
    };
    // The walls: the base's four hinges, each wall on its side creases besides (and what its
    // top carries: a rim).
    std::vector<std::size_t>& wallHinge = tray.wallHinge;
    wallHinge.assign(np, nh);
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
    std::vector<Corner>& corners = tray.corners;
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
    return corners.size() == 4;
}

// Turns the two hinges of turned (tree hinges of a ring) in at until closing's ends, as either
// of its panels puts them, lie nearest: a coarse grid round where they stand, then least
// squares (Levenberg-Marquardt, derivatives by small turns).
void CloseRing(const Net& net, const HingeTree& tree, const std::size_t (&turned)[2],
               const Hinge& closing, std::vector<double>& at) {
    // The closing crease's ends as either panel puts them, apart: least squares over
    // the two turning hinges (Levenberg-Marquardt, derivatives by small turns).
    auto gaps = [&](std::array<double, 6>& r) {
        const std::vector<Pose> poses = FoldPoses(net, tree, at, 1.0);
        for (int e = 0; e < 2; ++e) {
            const Vec2 v = e == 0 ? closing.p : closing.q;
            const Vec3 pa = poses[static_cast<std::size_t>(closing.a)].Apply({v.x, v.y, 0});
            const Vec3 pb = poses[static_cast<std::size_t>(closing.b)].Apply({v.x, v.y, 0});
            r[static_cast<std::size_t>(3 * e)] = pa.x - pb.x;
            r[static_cast<std::size_t>(3 * e + 1)] = pa.y - pb.y;
            r[static_cast<std::size_t>(3 * e + 2)] = pa.z - pb.z;
        }
        double sum = 0;
        for (double c : r) sum += c * c;
        return sum;
    };
    std::array<double, 6> r{}, trial{};
    // Near the folded tray the ring barely moves to first order (the pleat lies flat):
    // the nearest closing first looked for on a coarse grid round where the hinges stood.
    {
        const double w0 = at[turned[0]], w1 = at[turned[1]];
        double least = gaps(r), b0 = w0, b1 = w1;
        for (double d0 = -24; d0 <= 24; d0 += 2)
            for (double d1 = -24; d1 <= 24; d1 += 2) {
                at[turned[0]] = std::clamp(w0 + d0, -180.0, 180.0);
                at[turned[1]] = std::clamp(w1 + d1, -180.0, 180.0);
                const double e = gaps(trial);
                if (e < least) least = e, b0 = at[turned[0]], b1 = at[turned[1]];
            }
        at[turned[0]] = b0, at[turned[1]] = b1;
    }
    double sum = gaps(r), damping = 1e-3;
    for (int round = 0; round < 60 && sum > 1e-12; ++round) {
        std::array<std::array<double, 6>, 2> jac{};
        for (int k = 0; k < 2; ++k) {
            const std::size_t h = turned[k];
            const double was = at[h];
            at[h] = was + 1e-4;
            gaps(trial);
            at[h] = was;
            for (std::size_t m = 0; m < 6; ++m)
                jac[static_cast<std::size_t>(k)][m] = (trial[m] - r[m]) / 1e-4;
        }
        double a00 = 0, a01 = 0, a11 = 0, g0 = 0, g1 = 0;
        for (std::size_t m = 0; m < 6; ++m) {
            a00 += jac[0][m] * jac[0][m], a01 += jac[0][m] * jac[1][m];
            a11 += jac[1][m] * jac[1][m];
            g0 += jac[0][m] * r[m], g1 += jac[1][m] * r[m];
        }
        bool moved = false;
        while (damping < 1e8 && !moved) {
            const double b00 = a00 * (1 + damping) + 1e-12, b11 = a11 * (1 + damping) + 1e-12;
            const double det = b00 * b11 - a01 * a01;
            const double d0 = -(b11 * g0 - a01 * g1) / det, d1 = -(b00 * g1 - a01 * g0) / det;
            const double w0 = at[turned[0]], w1 = at[turned[1]];
            at[turned[0]] = std::clamp(w0 + d0, -180.0, 180.0);
            at[turned[1]] = std::clamp(w1 + d1, -180.0, 180.0);
            const double next = gaps(trial);
            if (next < sum) {
                sum = next, r = trial, moved = true, damping = std::max(damping / 10, 1e-9);
            } else {
                at[turned[0]] = w0, at[turned[1]] = w1, damping *= 10;
            }
        }
        if (!moved) break;
    }
}

}  // namespace

bool FoldFlaredTray(Net& net) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    Tray tray;
    if (!FindTray(net, tray)) return false;
    const std::vector<std::size_t>& wallHinge = tray.wallHinge;
    const std::vector<Corner>& corners = tray.corners;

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
    // Where both ways cross alike (within a hundredth of a board: the same die read back from
    // a file differs by rounding), the halves lie on the longer walls, as a hand lays them.
    auto walled = [&](int k) {
        double length = 0;
        for (const Corner& c : corners) length += LengthOf(net.hinges[wallHinge[c.walls[k]]]);
        return length;
    };
    const double alike = net.thickness / 100;
    Net best;
    double depth = 1e300;
    int chosen = -1;
    for (int k : {0, 1}) {
        Net n = pleat(trial, k);
        if (n.base < 0) continue;
        const double d = CrossedDepth(n);
        if (d < depth - alike || (d <= depth + alike && chosen >= 0 && walled(k) > walled(chosen)))
            depth = d, best = std::move(n), chosen = k;
    }
    if (depth >= 1e300) return false;
    net = std::move(best);
    return true;
}

FoldOrder FoldPleatsAsRings(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& first) {
    Tray tray;
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (angles.size() != nh || tree.hinge.size() != np) return {};
    // The bottom is the net's base, or (a deep tray, whose side wall is larger) the one panel
    // the tray reads from.
    bool found = FindTray(net, tray);
    for (std::size_t p = 0; p < np && !found; ++p)
        if (static_cast<int>(p) != net.base) found = FindTray(net, tray, static_cast<int>(p));
    if (!found) return {};
    auto inTree = [&](std::size_t h) {
        const Hinge& g = net.hinges[h];
        return tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ||
               tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h);
    };
    // The tray's hinges: the walls' and the webs'; of each web the two the tree turns and the
    // one that closes its ring.
    std::vector<char> ours(nh, 0);
    for (std::size_t w = 0; w < np; ++w)
        if (tray.wallHinge[w] < nh) {
            if (!inTree(tray.wallHinge[w])) return {};
            ours[tray.wallHinge[w]] = 1;
        }
    struct Web {
        std::size_t turned[2];
        std::size_t closes;
    };
    std::vector<Web> webs;
    for (const Corner& c : tray.corners) {
        Web web{};
        int k = 0, closing = 0, flat = 0;
        for (std::size_t h : {c.creases[0], c.diagonal, c.creases[1]}) {
            ours[h] = 1;
            flat += std::abs(std::abs(angles[h]) - 180) < 1e-6;
            if (!inTree(h))
                web.closes = h, ++closing;
            else if (k < 2)
                web.turned[k++] = h;
        }
        if (closing != 1 || k != 2 || flat != 2) return {};  // no pleat laid flat
        webs.push_back(web);
    }
    // From the folded tray back to the flat by even steps of the walls' turn, each web's two
    // turning hinges found where its ring closes nearest to where they stood a step later.
    constexpr int kSteps = 24;
    const double meet = 2 * net.thickness + 0.05;
    std::vector<std::vector<double>> way(kSteps + 1, std::vector<double>(nh, 0));
    std::vector<double> at(angles.begin(), angles.end());
    way[kSteps] = at;
    std::vector<double> folded;
    {
        const std::vector<Pose> poses = FoldPoses(net, tree, at, 1.0);
        for (const Web& web : webs) folded.push_back(EndsApart(poses, net.hinges[web.closes]));
    }
    for (int i = kSteps - 1; i > 0; --i) {
        const double s = static_cast<double>(i) / kSteps;
        for (std::size_t h = 0; h < nh; ++h)
            if (ours[h]) at[h] = angles[h] * s;
        for (std::size_t w = 0; w < webs.size(); ++w) {
            const Web& web = webs[w];
            at[web.turned[0]] = way[static_cast<std::size_t>(i) + 1][web.turned[0]];
            at[web.turned[1]] = way[static_cast<std::size_t>(i) + 1][web.turned[1]];
            const Hinge& closing = net.hinges[web.closes];
            CloseRing(net, tree, web.turned, closing, at);
            const double best = EndsApart(FoldPoses(net, tree, at, 1.0), closing);
            if (best > folded[w] + meet) return {};  // the ring cannot close on the way here
        }
        way[static_cast<std::size_t>(i)] = at;
    }
    // A hinge's step to where the way has it, as a share of its angle.
    FoldOrder order;
    for (int i = 1; i <= kSteps; ++i) {
        FoldStep step;
        for (std::size_t h = 0; h < nh; ++h) {
            if (!ours[h]) continue;
            const double to = way[static_cast<std::size_t>(i)][h];
            if (std::abs(angles[h]) < 1e-9) {
                if (std::abs(to) > 1e-6) return {};
                continue;
            }
            step.turns.push_back({static_cast<int>(h), to / angles[h]});
        }
        order.steps.push_back(std::move(step));
    }
    // The rest (a rim on a wall's top) as the first order folds it, once the tray stands; but
    // its steps before the first that turns the tray, and a lining doubled onto its wall, before
    // the tray rises, while the wall lies flat (raised first, it swept over the walls across).
    auto turnsTheTray = [&](const Turn& t) {
        return t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < nh &&
               ours[static_cast<std::size_t>(t.hinge)];
    };
    std::vector<int> hangs(nh, -1);  // the panel each tree hinge carries
    for (std::size_t p = 0; p < np; ++p)
        if (tree.hinge[p] >= 0)
            hangs[static_cast<std::size_t>(tree.hinge[p])] = static_cast<int>(p);
    auto doubledOnAWall = [&](const Turn& t) {
        if (t.hinge < 0 || static_cast<std::size_t>(t.hinge) >= nh) return false;
        const int p = hangs[static_cast<std::size_t>(t.hinge)];
        const int on = p < 0 ? -1 : tree.parent[static_cast<std::size_t>(p)];
        return on >= 0 && tray.wallHinge[static_cast<std::size_t>(on)] < nh &&
               std::abs(std::abs(angles[static_cast<std::size_t>(t.hinge)]) - 180) < 1e-6;
    };
    std::vector<FoldStep> before;
    bool risen = false;
    for (const FoldStep& s : first.steps) {
        risen |= std::any_of(s.turns.begin(), s.turns.end(), turnsTheTray);
        FoldStep rest = s, early;
        std::erase_if(rest.turns, turnsTheTray);
        if (risen)
            for (const Turn& t : rest.turns)
                if (doubledOnAWall(t)) early.turns.push_back(t);
        std::erase_if(rest.turns, [&](const Turn& t) { return risen && doubledOnAWall(t); });
        if (!early.turns.empty()) before.push_back(std::move(early));
        if (rest.turns.empty() && rest.placed < 0) continue;
        (risen ? order.steps : before).push_back(std::move(rest));
    }
    order.steps.insert(order.steps.begin(), before.begin(), before.end());
    ShareByTurn(net, angles, order);
    return order;
}

}  // namespace fold
