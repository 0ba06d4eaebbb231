// A gable top by rule: the least squares gets no lead where a ring closes through board folded
// flat back on itself (the tear barely changes with the angle), so the angles of a gable are
// worked out from its die and the rings then closed for a few steps.
#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "fold/DefaultsSearchGable.h"
#include "fold/HingeLines.h"

namespace fold {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;
constexpr double kClosed = 0.05;

bool Square(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hx + gy * hy) <= 1e-6 * std::hypot(gx, gy) * std::hypot(hx, hy);
}
bool OnLine(const Hinge& line, Vec2 v) {
    return std::abs(Across(line, v)) <= 0.05;
}
bool Same(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= 0.05;
}

}  // namespace

bool FoldGableTop(Net& net, const GableMeasures& m) {
    const std::vector<char> tree = m.tree(net);
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (net.base < 0) return false;
    // Each panel's hinge from its parent over the tree, and its children's.
    std::vector<int> up(np, -1);
    std::vector<int> order{net.base};
    {
        std::vector<char> reached(np, 0);
        reached[static_cast<std::size_t>(net.base)] = 1;
        for (std::size_t k = 0; k < order.size(); ++k)
            for (std::size_t h = 0; h < nh; ++h) {
                const Hinge& g = net.hinges[h];
                if (!tree[h] || (g.a != order[k] && g.b != order[k])) continue;
                const int to = g.a == order[k] ? g.b : g.a;
                if (reached[static_cast<std::size_t>(to)]) continue;
                reached[static_cast<std::size_t>(to)] = 1;
                up[static_cast<std::size_t>(to)] = static_cast<int>(h);
                order.push_back(to);
            }
    }
    auto child = [&](std::size_t h) {
        const Hinge& g = net.hinges[h];
        return up[static_cast<std::size_t>(g.b)] == static_cast<int>(h) ? g.b : g.a;
    };
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    // The roofs: two tree hinges alike in length on opposite walls (facing each other, their
    // folded creases parallel and level), each panel deeper than half the gap between them, and
    // one of them at least carrying a fin on its far edge (a fin may rise from one roof alone).
    auto finsOf = [&](std::size_t h) {
        std::vector<std::size_t> fins;
        const int roof = child(h);
        const double depth = Depth(net.panels[static_cast<std::size_t>(roof)], net.hinges[h]);
        for (std::size_t f = 0; f < nh; ++f)
            if (tree[f] && f != h &&
                up[static_cast<std::size_t>(child(f))] == static_cast<int>(f) && child(f) != roof &&
                (net.hinges[f].a == roof || net.hinges[f].b == roof) &&
                Parallel(net.hinges[f], net.hinges[h]) &&
                std::abs(std::abs(Across(net.hinges[h], net.hinges[f].p)) - depth) <= 0.5)
                fins.push_back(f);
        return fins;
    };
    std::size_t r1 = nh, r2 = nh;
    double gap = 0;
    for (std::size_t h = 0; h < nh && r1 == nh; ++h) {
        if (!tree[h]) continue;
        const bool finned = !finsOf(h).empty();
        for (std::size_t k = h + 1; k < nh; ++k) {
            if (!tree[k] || std::abs(LengthOf(net.hinges[k]) - LengthOf(net.hinges[h])) > 0.5 ||
                (!finned && finsOf(k).empty()))
                continue;
            const Hinge &g = net.hinges[h], &e = net.hinges[k];
            const int wg = g.a == child(h) ? g.b : g.a, we = e.a == child(k) ? e.b : e.a;
            const Pose &pg = poses[static_cast<std::size_t>(wg)],
                       &pe = poses[static_cast<std::size_t>(we)];
            if (Dot(pg.Turn({0, 0, 1}), pe.Turn({0, 0, 1})) > -0.999) continue;
            const Vec3 gp = pg.Apply({g.p.x, g.p.y, 0}), gq = pg.Apply({g.q.x, g.q.y, 0});
            const Vec3 ep = pe.Apply({e.p.x, e.p.y, 0});
            Vec3 dir = Minus(gq, gp);
            const double len = std::sqrt(Dot(dir, dir));
            dir = {dir.x / len, dir.y / len, dir.z / len};
            const Vec3 off = Minus(ep, gp);
            const double along = Dot(off, dir);
            const Vec3 n = pg.Turn({0, 0, 1});
            const double d = std::abs(Dot(off, n));
            // Level: the two creases apart only across the walls.
            const double rest = std::sqrt(std::max(0.0, Dot(off, off) - along * along - d * d));
            const double dg = Depth(net.panels[static_cast<std::size_t>(child(h))], g);
            const double de = Depth(net.panels[static_cast<std::size_t>(child(k))], e);
            // Alike in depth, or the one running on past the ridge by a board or two.
            if (d > 1 && rest <= 0.5 && dg > d / 2 + 0.1 && de > d / 2 + 0.1 &&
                std::abs(dg - de) <= std::max(0.5, 2 * net.thickness + 0.1)) {
                r1 = h, r2 = k, gap = d;
                break;
            }
        }
    }
    if (r1 == nh) return false;
    Net trial = net;
    std::vector<char> set(nh, 0), doubled(nh, 0), top(np, 0);
    const Hinge line = net.hinges[r1];
    // Both lean as far as the shallower one reaches: the roofs meet at its far edge, the deeper
    // one (a fin's seat) running on past the ridge by the difference.
    const double d1 = Depth(net.panels[static_cast<std::size_t>(child(r1))], net.hinges[r1]),
                 d2 = Depth(net.panels[static_cast<std::size_t>(child(r2))], net.hinges[r2]);
    const double depth = std::min(d1, d2);
    double lean = std::asin(gap / 2 / depth) * kDeg;
    // Where the deeper one runs on past the ridge over the shallower, the shallower's end butts
    // on the deeper's inside. Meeting wider than square, its inner edge at the ridge would lay
    // its outer one t (-cos 2a) into the deeper's board: both lean in as far as puts that outer
    // edge on the deeper's inside face (where the die drew the shallower short by as much, at
    // the lean the inner edges would meet at).
    if (std::abs(d1 - d2) > net.thickness / 2 && lean > 45) {
        const double t = net.thickness;
        auto into = [&](double a) {  // the outer edge's depth in the deeper board, leaning a
            return depth * std::sin(2 * a) - gap * std::cos(a) - t * std::cos(2 * a);
        };
        double lo = std::atan2(gap / 2, depth), hi = lean / kDeg;
        if (into(lo) < 0 && into(hi) > 0) {
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (into(mid) > 0 ? hi : lo) = mid;
            }
            lean = lo * kDeg;
        }
    }
    // The ridge: where the roofs' inside faces cross, over the middle between the walls.
    const double rise = gap / 2 / std::tan(lean / kDeg);
    for (std::size_t h : {r1, r2}) {
        trial.hinges[h].angle = lean, set[h] = 1;
        for (std::size_t f : finsOf(h)) trial.hinges[f].angle = -lean, set[f] = 1;
    }
    // The end walls' gussets: the other tree hinges on the roofs' line fold in until the deepest
    // one's apex reaches the ridge.
    std::vector<std::size_t> gussets;
    double apex = 0;
    for (std::size_t h = 0; h < nh; ++h)
        if (tree[h] && h != r1 && h != r2 && Parallel(net.hinges[h], line) &&
            OnLine(line, net.hinges[h].p)) {
            gussets.push_back(h);
            apex = std::max(apex,
                            Depth(net.panels[static_cast<std::size_t>(child(h))], net.hinges[h]));
        }
    if (gussets.empty() || apex < rise) return false;
    for (std::size_t h : gussets) trial.hinges[h].angle = std::acos(rise / apex) * kDeg, set[h] = 1;
    // The top: every panel beyond the roofs' line.
    for (int p : order) {
        const int h = up[static_cast<std::size_t>(p)];
        if (h < 0) continue;
        if (h == static_cast<int>(r1) || h == static_cast<int>(r2) ||
            std::find(gussets.begin(), gussets.end(), static_cast<std::size_t>(h)) != gussets.end())
            top[static_cast<std::size_t>(p)] = 1;
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        if (top[static_cast<std::size_t>(g.a == p ? g.b : g.a)])
            top[static_cast<std::size_t>(p)] = 1;
    }
    auto inTop = [&](std::size_t h) {
        return top[static_cast<std::size_t>(net.hinges[h].a)] &&
               top[static_cast<std::size_t>(net.hinges[h].b)];
    };
    // A wall's corner run on above the wall top, where a diagonal crease leaves it there, is
    // folded flat back: the side gusset doubled under the roof, and every crease on its line
    // beyond.
    for (std::size_t c = 0; c < nh; ++c) {
        const Hinge& corner = net.hinges[c];
        if (!Square(corner, line)) continue;
        for (Vec2 e : {corner.p, corner.q}) {
            if (!OnLine(line, e)) continue;
            const Vec2 other = Same(e, corner.p) ? corner.q : corner.p;
            const double side = Across(line, other);
            bool diagonal = false;
            for (const Hinge& d : net.hinges)
                diagonal |=
                    !Parallel(d, line) && !Square(d, line) && (Same(d.p, e) || Same(d.q, e));
            if (!diagonal) continue;
            for (std::size_t h = 0; h < nh; ++h) {
                const Hinge& g = net.hinges[h];
                if (h == c || !inTop(h) || !Parallel(g, corner) || !OnLine(corner, g.p) ||
                    Across(line, g.p) * side > 0 || Across(line, g.q) * side > 0)
                    continue;
                trial.hinges[h].angle = 180, set[h] = 1, doubled[h] = 1;
            }
        }
    }
    // A panel of the top that lies flat on another across a ring (on a doubled crease) gets its
    // tree hinge at the angle that puts it there; the tree order, so each one's parent is placed.
    std::vector<int> level(np, 0);
    std::vector<double> atLevel(np + 1, std::nan(""));
    for (int p : order) {
        const int h = up[static_cast<std::size_t>(p)];
        if (h < 0 || !top[static_cast<std::size_t>(p)]) continue;
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        const int parent = g.a == p ? g.b : g.a;
        level[static_cast<std::size_t>(p)] =
            top[static_cast<std::size_t>(parent)] ? level[static_cast<std::size_t>(parent)] + 1 : 0;
        if (set[static_cast<std::size_t>(h)]) continue;
        std::size_t ring = nh;
        for (std::size_t k = 0; k < nh; ++k)
            if (!tree[k] && doubled[k] && (net.hinges[k].a == p || net.hinges[k].b == p)) ring = k;
        if (ring == nh) continue;
        const Hinge& r = net.hinges[ring];
        auto apart = [&](double a) {
            trial.hinges[static_cast<std::size_t>(h)].angle = a;
            const std::vector<Pose> ps = FoldPoses(trial, AnglesOf(trial), 1, trial.base);
            double most = 0;
            for (Vec2 e : {r.p, r.q}) {
                const Vec3 d = Minus(ps[static_cast<std::size_t>(r.a)].Apply({e.x, e.y, 0}),
                                     ps[static_cast<std::size_t>(r.b)].Apply({e.x, e.y, 0}));
                most = std::max(most, std::sqrt(Dot(d, d)));
            }
            return most;
        };
        double best = 0, least = 1e300;
        for (int a = -180; a <= 180; a += 5)
            if (const double t = apart(a); t < least) least = t, best = a;
        for (double step = 1; step >= 0.01; step /= 10)
            for (double a = best - 5 * step; a <= best + 5 * step; a += step)
                if (const double t = apart(a); t < least) least = t, best = a;
        trial.hinges[static_cast<std::size_t>(h)].angle = best,
        set[static_cast<std::size_t>(h)] = 1;
        atLevel[static_cast<std::size_t>(level[static_cast<std::size_t>(p)])] = best;
    }
    // A panel of the top on no such ring folds as those as far out from the roofs' line do.
    for (int p : order) {
        const int h = up[static_cast<std::size_t>(p)];
        if (h < 0 || !top[static_cast<std::size_t>(p)] || set[static_cast<std::size_t>(h)])
            continue;
        const double a = atLevel[static_cast<std::size_t>(level[static_cast<std::size_t>(p)])];
        if (!std::isnan(a)) trial.hinges[static_cast<std::size_t>(h)].angle = a;
    }
    m.close(trial, 20);
    if (m.tear(trial) > kClosed) return false;
    for (std::size_t p = 0; p < np; ++p) trial.panels[p].gable = top[p];
    net = std::move(trial);
    return true;
}

}  // namespace fold
