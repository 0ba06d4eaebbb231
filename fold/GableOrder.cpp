// A gable top's order. Turned all at once from flat, each crease of the top in proportion, the
// top's rings tear on the way: a gusset's side, doubled under its roof, turns under it four times
// as many degrees as the roof leans in, and passes through the gusset's middle.
// A hand stands the tube and then pushes the gussets in, the roofs following: one motion, fixed
// by the rings, read here at a few of its roofs' shares.
#include "fold/GableOrder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/LinearSolve.h"

namespace fold {
namespace {

// The shares of their turn the roofs stand at along the way, folded last: (k / kShares) to the
// kSpacing, closer together where the roofs first lean and the gussets turn fastest.
constexpr int kShares = 12;
constexpr double kSpacing = 2;
// A held board's points: its corners, at most so many.
constexpr std::size_t kCorners = 8;
// A crease turned less than this (degrees) turns in the last share alone.
constexpr double kLeast = 0.5;
// The least squares' steps, and a millimetre of gap worth so many degrees off the start.
constexpr int kSteps = 40;
constexpr double kPull = 0.02;
// A top of more creases than this is no gable top a hand closes.
constexpr std::size_t kMostFree = 32;
// Two boards face to face: their normals within a degree.
const double kFacing = std::cos(std::numbers::pi / 180);

// A board of the top on no ring of its own, held where the folded box lays it on another (a
// gusset's side glued on the glue flap's run-on): points of its own, and where they lie in the
// other's flat frame. Glued face to face, the two are one rigid body all the way: the pair's
// relative pose is the folded box's, and the crease the held board hangs from closes a ring
// through the board it is held on.
struct Held {
    int panel = -1, on = -1;
    std::vector<Vec2> points;
    std::vector<Vec3> there;
};

// How far apart each ring crease's ends lie (x, y, z of each end) at angles, and each held
// board's points off where the board it is held on carries them.
std::vector<double> Gaps(const Net& net, const HingeTree& tree, std::span<const double> angles,
                         std::span<const int> rings, std::span<const Held> held) {
    const std::vector<Pose> poses = FoldPoses(net, tree, angles, 1);
    std::vector<double> r;
    r.reserve(rings.size() * 6);
    for (const Held& k : held) {
        const Pose back = poses[static_cast<std::size_t>(k.on)].Inverse();
        for (std::size_t i = 0; i < k.points.size(); ++i) {
            const Vec2 e = k.points[i];
            const Vec3 d =
                Minus(back.Apply(poses[static_cast<std::size_t>(k.panel)].Apply({e.x, e.y, 0})),
                      k.there[i]);
            r.insert(r.end(), {d.x, d.y, d.z});
        }
    }
    for (int k : rings) {
        const Hinge& g = net.hinges[static_cast<std::size_t>(k)];
        for (Vec2 e : {g.p, g.q}) {
            const Vec3 d = Minus(poses[static_cast<std::size_t>(g.a)].Apply({e.x, e.y, 0}),
                                 poses[static_cast<std::size_t>(g.b)].Apply({e.x, e.y, 0}));
            r.insert(r.end(), {d.x, d.y, d.z});
        }
    }
    return r;
}

double SumOfSquares(std::span<const double> r) {
    double s = 0;
    for (double v : r) s += v * v;
    return s;
}

// The free creases' angles moved, damped least squares, until the rings' creases meet, each
// pulled a little to where it started.
void CloseTheRings(const Net& net, const HingeTree& tree, std::vector<double>& angles,
                   std::span<const double> target, std::span<const int> free,
                   std::span<const int> rings, std::span<const Held> held) {
    const std::size_t n = free.size();
    if (n == 0 || (rings.empty() && held.empty())) return;
    const std::vector<double> start = angles;
    auto cost = [&](std::span<const double> r, std::span<const double> a) {
        double c = SumOfSquares(r);
        for (int h : free) {
            const double d = a[static_cast<std::size_t>(h)] - start[static_cast<std::size_t>(h)];
            c += kPull * kPull * d * d;
        }
        return c;
    };
    std::vector<double> r = Gaps(net, tree, angles, rings, held);
    double now = cost(r, angles), damping = 1e-3;
    for (int step = 0; step < kSteps; ++step) {
        std::vector<std::vector<double>> jac(n);
        for (std::size_t j = 0; j < n; ++j) {
            std::vector<double> moved = angles;
            moved[static_cast<std::size_t>(free[j])] += 1e-3;
            const std::vector<double> rm = Gaps(net, tree, moved, rings, held);
            jac[j].resize(r.size());
            for (std::size_t i = 0; i < r.size(); ++i) jac[j][i] = (rm[i] - r[i]) / 1e-3;
        }
        std::vector<double> a(n * n, 0), g(n, 0);
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t k = j; k < n; ++k) {
                double s = 0;
                for (std::size_t i = 0; i < r.size(); ++i) s += jac[j][i] * jac[k][i];
                a[j * n + k] = a[k * n + j] = s;
            }
            for (std::size_t i = 0; i < r.size(); ++i) g[j] -= jac[j][i] * r[i];
            const std::size_t h = static_cast<std::size_t>(free[j]);
            a[j * n + j] += kPull * kPull;
            g[j] -= kPull * kPull * (angles[h] - start[h]);
        }
        bool better = false;
        for (int tries = 0; tries < 8 && !better; ++tries) {
            std::vector<double> m = a, d = g;
            for (std::size_t j = 0; j < n; ++j) m[j * n + j] *= 1 + damping;
            if (!SolveLinear(m, d, n)) break;
            std::vector<double> next = angles;
            for (std::size_t j = 0; j < n; ++j) {
                // Each crease folds its own way all along (a gusset's middle pushed in).
                const std::size_t h = static_cast<std::size_t>(free[j]);
                double& x = next[h];
                x = std::clamp(x + d[j], target[h] < 0 ? -180.0 : 0.0, target[h] > 0 ? 180.0 : 0.0);
            }
            const std::vector<double> rn = Gaps(net, tree, next, rings, held);
            const double c = cost(rn, next);
            if (c < now) {
                angles = std::move(next), r = rn, now = c;
                damping = std::max(damping / 3, 1e-7);
                better = true;
            } else {
                damping *= 10;
            }
        }
        if (!better) break;
    }
}

// The crease of the top g runs on from c, on its line and from one of its ends.
bool RunsOn(const Hinge& c, const Hinge& g) {
    constexpr double kOn = 0.1;  // mm
    if (!Parallel(c, g, 1e-3) || std::abs(Across(c, g.p)) > kOn || std::abs(Across(c, g.q)) > kOn)
        return false;
    auto near = [](Vec2 u, Vec2 v) { return std::hypot(u.x - v.x, u.y - v.y) <= 0.5; };
    return near(c.p, g.p) || near(c.p, g.q) || near(c.q, g.p) || near(c.q, g.q);
}

}  // namespace

FoldOrder CloseGableTopAlongItsRings(const Net& net, const HingeTree& tree,
                                     std::span<const double> angles, const FoldOrder& first,
                                     bool finsFirst) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (first.steps.empty() || tree.hinge.size() != np) return {};
    // The roofs: the top's two largest panels.
    std::vector<int> roofs;
    for (std::size_t p = 0; p < np; ++p)
        if (net.panels[p].gable) roofs.push_back(static_cast<int>(p));
    if (roofs.size() < 3) return {};
    std::sort(roofs.begin(), roofs.end(), [&](int i, int j) {
        return net.panels[static_cast<std::size_t>(i)].area >
               net.panels[static_cast<std::size_t>(j)].area;
    });
    roofs.resize(2);
    // The creases of the top: each turning a panel of the top from its parent.
    std::vector<char> top(nh, 0), roof(nh, 0);
    for (std::size_t p = 0; p < np; ++p) {
        const int h = tree.hinge[p];
        if (h < 0 || static_cast<std::size_t>(h) >= nh || !net.panels[p].gable) continue;
        top[static_cast<std::size_t>(h)] = 1;
        roof[static_cast<std::size_t>(h)] =
            static_cast<int>(p) == roofs[0] || static_cast<int>(p) == roofs[1];
    }
    const std::vector<double> full = FullAngles(net, angles);
    FoldOrder order;
    order.leans = first.leans;
    bool any = false;
    for (const FoldStep& s : first.steps) {
        FoldStep kept = s;
        std::erase_if(kept.turns, [&](const Turn& t) {
            const bool in = t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < nh &&
                            top[static_cast<std::size_t>(t.hinge)];
            any |= in;
            return in;
        });
        if (!kept.turns.empty() || kept.placed >= 0) order.steps.push_back(std::move(kept));
    }
    if (!any || std::none_of(roof.begin(), roof.end(), [](char r) { return r != 0; })) return {};
    // The rings of the top that move it: creases closing a ring through a panel of the top, no
    // fin at either end (a fin is left to follow its share).
    std::vector<char> carries(np, 0);
    for (std::size_t p = 0; p < np; ++p)
        if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
    // A fin: a panel of the top carrying nothing, creased along the roofs' line above it.
    const int roofCrease = tree.hinge[static_cast<std::size_t>(roofs[0])];
    auto fin = [&](int p) {
        const std::size_t q = static_cast<std::size_t>(p);
        const int h = tree.hinge[q];
        if (!net.panels[q].gable || carries[q] || h < 0 || roofCrease < 0) return false;
        const Hinge& own = net.hinges[static_cast<std::size_t>(h)];
        const Hinge& line = net.hinges[static_cast<std::size_t>(roofCrease)];
        return Parallel(own, line) && std::abs(Across(line, own.p)) > 0.5;
    };
    std::vector<int> free, rings;
    for (std::size_t h = 0; h < nh; ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || static_cast<std::size_t>(g.a) >= np ||
            static_cast<std::size_t>(g.b) >= np)
            continue;
        const bool inTree = tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ||
                            tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h);
        if (inTree) {
            if (top[h] && !roof[h]) {
                const int child =
                    tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ? g.a : g.b;
                if (!fin(child)) free.push_back(static_cast<int>(h));
            }
            continue;
        }
        const bool touches = net.panels[static_cast<std::size_t>(g.a)].gable ||
                             net.panels[static_cast<std::size_t>(g.b)].gable;
        if (touches && !fin(g.a) && !fin(g.b)) rings.push_back(static_cast<int>(h));
    }
    if (free.empty() || free.size() > kMostFree) return {};
    // A board the free creases turn that is on none of those rings, lying face to face on another
    // board of the top in the folded box (within two boards, its middle over the other), is held
    // on it all the way.
    std::vector<char> ringed(np, 0);
    for (int k : rings) {
        ringed[static_cast<std::size_t>(net.hinges[static_cast<std::size_t>(k)].a)] = 1;
        ringed[static_cast<std::size_t>(net.hinges[static_cast<std::size_t>(k)].b)] = 1;
    }
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1);
    std::vector<Held> held;
    for (int h : free) {
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        const int p = tree.hinge[static_cast<std::size_t>(g.a)] == h ? g.a : g.b;
        const std::size_t pp = static_cast<std::size_t>(p);
        if (ringed[pp]) continue;
        // Not on a board it is creased to.
        std::vector<char> next(np, 0);
        for (const Hinge& e : net.hinges)
            if (e.a == p || e.b == p) next[static_cast<std::size_t>(e.a == p ? e.b : e.a)] = 1;
        const Vec3 np3 = folded[pp].Turn({0, 0, 1});
        const Vec3 c = folded[pp].Apply({net.panels[pp].centroid.x, net.panels[pp].centroid.y, 0});
        int on = -1;
        double nearest = 1e300;
        for (std::size_t q = 0; q < np; ++q) {
            if (q == pp || !net.panels[q].gable || fin(static_cast<int>(q)) || next[q]) continue;
            const Vec3 nq = folded[q].Turn({0, 0, 1});
            if (std::abs(Dot(np3, nq)) < kFacing) continue;
            const Vec3 local = folded[q].Inverse().Apply(c);
            if (std::abs(local.z) > 2 * net.thickness + 1e-6 ||
                !InsideRing(net.panels[q].outline, {local.x, local.y}))
                continue;
            const Vec3 cq =
                folded[q].Apply({net.panels[q].centroid.x, net.panels[q].centroid.y, 0});
            const Vec3 d = Minus(c, cq);
            if (Dot(d, d) < nearest) nearest = Dot(d, d), on = static_cast<int>(q);
        }
        if (on < 0 || net.panels[pp].outline.size() < 2) continue;
        Held k{p, on, {}, {}};
        const Pose back = folded[static_cast<std::size_t>(on)].Inverse();
        const std::vector<Vec2>& o = net.panels[pp].outline;
        // Its middle and its corners (at most kCorners of them, evenly round), those on its own
        // crease too: held either way off, they keep the glued pair's relative pose, so the
        // board it hangs from (a gusset's middle at its tip) closes on the pair as a whole,
        // rather than the pair parting as the roofs lean.
        k.points.push_back(net.panels[pp].centroid);
        const std::size_t every = (o.size() + kCorners - 1) / kCorners;
        for (std::size_t i = 0; i < o.size(); i += every) k.points.push_back(o[i]);
        for (Vec2 e : k.points) k.there.push_back(back.Apply(folded[pp].Apply({e.x, e.y, 0})));
        held.push_back(std::move(k));
    }
    std::vector<char> finCrease(nh, 0);
    for (std::size_t p = 0; p < np; ++p)
        if (tree.hinge[p] >= 0 && fin(static_cast<int>(p)))
            finCrease[static_cast<std::size_t>(tree.hinge[p])] = 1;
    if (finsFirst &&
        std::none_of(finCrease.begin(), finCrease.end(), [](char f) { return f != 0; }))
        return {};
    // Each share's angles: every crease of the top at that share of its turn, the free ones then
    // moved until those rings close.
    std::vector<std::vector<double>> way;  // the angles at each share, folded first
    way.push_back(full);
    for (int k = kShares - 1; k >= 1; --k) {
        const double share = std::pow(static_cast<double>(k) / kShares, kSpacing);
        // From the share after's (the first: every crease at its share, off the folded top's
        // boards flat on each other), the roofs and fins at this share; the fins stood first at
        // their whole turn from the roofs' first lean on.
        std::vector<double> a = k == kShares - 1 ? full : way.back();
        for (std::size_t h = 0; h < nh; ++h)
            if (top[h] && (k == kShares - 1 || roof[h] || finCrease[h]))
                a[h] = full[h] * (finsFirst && finCrease[h] ? 1 : share);
        CloseTheRings(net, tree, a, full, free, rings, held);
        way.push_back(std::move(a));
    }
    // The top as the tube stands under it, its roofs and fins upright: a crease of the top on the
    // line of a crease of the tube (a corner's, run on up through the gusset) turns with it, so
    // that the rings through the corners stay shut as the tube closes.
    std::vector<double> upright = way.back();
    for (std::size_t h = 0; h < nh; ++h)
        if (top[h] && (roof[h] || finCrease[h])) upright[h] = 0;
    CloseTheRings(net, tree, upright, full, free, rings, held);
    // The boards pressed in with a glue flap (their leans), and what the tree hangs from each.
    std::vector<int> pressed;
    std::vector<std::vector<int>> children(np);
    for (std::size_t p = 0; p < np; ++p)
        if (tree.parent[p] >= 0)
            children[static_cast<std::size_t>(tree.parent[p])].push_back(static_cast<int>(p));
    auto beyond = [&](int p) {
        std::vector<int> out, stack{p};
        while (!stack.empty()) {
            const int q = stack.back();
            stack.pop_back();
            for (int c : children[static_cast<std::size_t>(q)])
                out.push_back(c), stack.push_back(c);
        }
        return out;
    };
    for (int h : free) {
        const std::size_t hh = static_cast<std::size_t>(h);
        if (std::abs(upright[hh]) < kLeast) continue;
        const Hinge& g = net.hinges[hh];
        std::vector<FoldStep*> steps;
        int on = -1;
        for (FoldStep& s : order.steps)
            for (const Turn& t : s.turns) {
                if (t.hinge < 0 || static_cast<std::size_t>(t.hinge) >= nh ||
                    top[static_cast<std::size_t>(t.hinge)])
                    continue;
                const Hinge& c = net.hinges[static_cast<std::size_t>(t.hinge)];
                if (on >= 0 && t.hinge != on) continue;
                if (on < 0 && !RunsOn(c, g)) continue;
                on = t.hinge;
                steps.push_back(&s);
            }
        if (on < 0) continue;
        // A tube's crease carrying a glue flap in under its wall (its rise): the board of the top
        // on its line (the glue flap's run-on) goes in with it, pressed under the wall's top as
        // the flap is under the wall, not in the board of the top laid over it.
        int lean = -1;
        if (const double rise = net.hinges[static_cast<std::size_t>(on)].rise; rise != 0) {
            Lean l;
            l.panel = tree.hinge[static_cast<std::size_t>(g.a)] == h ? g.a : g.b;
            l.rise = rise;
            l.with = beyond(l.panel);
            lean = static_cast<int>(order.leans.size());
            order.leans.push_back(std::move(l));
            pressed.push_back(lean);
        }
        // As far as the tube's crease has turned, no further than upright.
        const double tube = std::abs(full[static_cast<std::size_t>(on)]);
        for (FoldStep* s : steps)
            for (std::size_t i = 0; i < s->turns.size(); ++i)
                if (s->turns[i].hinge == on) {
                    const double by = std::min(1.0, s->turns[i].to * tube / std::abs(upright[hh]));
                    if (lean >= 0) s->leans.push_back({lean, s->turns[i].to});
                    s->turns.push_back({h, by * upright[hh] / full[hh]});
                    break;
                }
    }
    way.push_back(std::move(upright));
    // Flat to folded: each share a step turning every crease of the top to its angle there (upright
    // first, the creases the tube turned on from where it left them).
    for (std::size_t k = way.size(); k-- > 0;) {
        FoldStep step;
        for (std::size_t h = 0; h < nh; ++h) {
            if (!top[h] || (k > 0 && std::abs(full[h]) < kLeast)) continue;
            if (k + 1 == way.size() && std::abs(way[k][h]) < kLeast) continue;
            step.turns.push_back({static_cast<int>(h), k == 0 ? 1.0 : way[k][h] / full[h]});
        }
        // A pressed board comes back out as the roofs close (their share at this step), the
        // folded top laying it apart from the board over it.
        const double roofs =
            k + 1 == way.size() ? 0.0
            : k == 0
                ? 1.0
                : std::pow(static_cast<double>(kShares - static_cast<int>(k)) / kShares, kSpacing);
        for (int l : pressed) step.leans.push_back({l, 1 - roofs});
        if (!step.turns.empty()) order.steps.push_back(std::move(step));
    }
    ShareByTurn(net, angles, order);
    return order;
}

FoldOrder DoubleTheTopsRunOnsFirst(const Net& net, const HingeTree& tree,
                                   std::span<const double> angles, const FoldOrder& first) {
    constexpr double kDoubled = 179;  // degrees
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (first.steps.empty() || tree.hinge.size() != np) return {};
    // The creases first turns that are no crease of the top (the tube's and the rest), each once.
    std::vector<char> turned(nh, 0), top(nh, 0);
    for (std::size_t p = 0; p < np; ++p) {
        const int h = tree.hinge[p];
        if (h >= 0 && static_cast<std::size_t>(h) < nh && net.panels[p].gable)
            top[static_cast<std::size_t>(h)] = 1;
    }
    std::vector<int> others;
    for (const FoldStep& s : first.steps)
        for (const Turn& t : s.turns)
            if (t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < nh &&
                !turned[static_cast<std::size_t>(t.hinge)]) {
                turned[static_cast<std::size_t>(t.hinge)] = 1;
                if (!top[static_cast<std::size_t>(t.hinge)]) others.push_back(t.hinge);
            }
    // A crease runs on from another at one of its ends: the tube's creases by their ends, so that
    // each of the top's creases looks only at those meeting it (n log n in all).
    std::vector<std::pair<std::pair<double, double>, int>> ends;
    for (int c : others) {
        const Hinge& g = net.hinges[static_cast<std::size_t>(c)];
        for (Vec2 e : {g.p, g.q}) ends.push_back({{e.x, e.y}, c});
    }
    std::sort(ends.begin(), ends.end());
    const std::vector<double> full = FullAngles(net, angles);
    std::vector<char> doubled(nh, 0);
    bool any = false;
    for (std::size_t h = 0; h < nh; ++h) {
        if (!top[h] || !turned[h] || std::abs(full[h]) < kDoubled) continue;
        const Hinge& g = net.hinges[h];
        for (Vec2 e : {g.p, g.q}) {
            auto i = std::lower_bound(ends.begin(), ends.end(),
                                      std::pair{std::pair{e.x - 0.5, -1e300}, -1});
            for (; i != ends.end() && i->first.first <= e.x + 0.5 && !doubled[h]; ++i)
                if (RunsOn(net.hinges[static_cast<std::size_t>(i->second)], g)) doubled[h] = 1;
        }
        any |= doubled[h] != 0;
    }
    if (!any) return {};
    FoldOrder order;
    order.leans = first.leans;
    FoldStep back;
    for (std::size_t h = 0; h < nh; ++h)
        if (doubled[h]) back.turns.push_back({static_cast<int>(h), 1.0});
    order.steps.push_back(std::move(back));
    for (const FoldStep& s : first.steps) {
        FoldStep kept = s;
        std::erase_if(kept.turns, [&](const Turn& t) {
            return t.hinge >= 0 && static_cast<std::size_t>(t.hinge) < nh &&
                   doubled[static_cast<std::size_t>(t.hinge)];
        });
        if (!kept.turns.empty() || kept.placed >= 0 || !kept.leans.empty())
            order.steps.push_back(std::move(kept));
    }
    ShareByTurn(net, angles, order);
    return order;
}

}  // namespace fold
