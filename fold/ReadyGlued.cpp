#include "fold/ReadyGlued.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"
#include "fold/Order.h"
#include "fold/TubeRoot.h"

namespace fold {
namespace {

// A partition: its panel and its two creases, in the die's order along their common normal.
struct Partition {
    std::size_t panel;
    std::size_t first, second;
};

std::vector<Partition> PartitionsOf(const Net& net) {
    std::vector<Partition> out;
    const auto on = HingesOfPanels(net);
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (on[i].size() != 2) continue;
        const Hinge &g = net.hinges[on[i][0]], &k = net.hinges[on[i][1]];
        if (!Parallel(g, k) || LengthOf(g) <= 0 || LengthOf(k) <= 0) continue;
        // One crease on either side of the panel: its centroid between their lines.
        const Vec2 c = net.panels[i].centroid;
        const double kAcross = Across(g, {(k.p.x + k.q.x) / 2, (k.p.y + k.q.y) / 2});
        if (std::abs(kAcross) <= net.thickness) continue;  // on one line
        const double cAcross = Across(g, c);
        if (cAcross * kAcross <= 0 || std::abs(cAcross) >= std::abs(kAcross)) continue;
        // Ordered along the normal of the creases, pointing the same way for every partition
        // cut alike in the die.
        const double nx = -(g.q.y - g.p.y), ny = g.q.x - g.p.x;
        const double sx = nx < 0 || (nx == 0 && ny < 0) ? -1 : 1;
        auto along = [&](const Hinge& h) {
            return sx * (nx * (h.p.x + h.q.x) + ny * (h.p.y + h.q.y));
        };
        const bool gFirst = along(g) <= along(k);
        out.push_back({i, gFirst ? on[i][0] : on[i][1], gFirst ? on[i][1] : on[i][0]});
    }
    return out;
}

bool Beyond(const HingeTree& tree, int p, int of) {
    for (int k = p; k >= 0; k = tree.parent[static_cast<std::size_t>(k)])
        if (k == of) return true;
    return false;
}

double Deepest(std::span<const BoardCrossing> crossings) {
    double d = 0;
    for (const BoardCrossing& c : crossings) d = std::max(d, c.depth);
    return d;
}

}  // namespace

void FoldGluedPartitions(Net& best, const std::function<double(const Net&)>& off,
                         const std::function<double(const Net&)>& tear,
                         const std::function<void(Net&)>& closeRings, double closed, int* shown) {
    if (tear(best) <= closed) return;
    const std::vector<Partition> parts = PartitionsOf(best);
    if (parts.empty()) return;
    auto alike = [&](const Partition& x, const Partition& y) {
        const double ax = best.panels[x.panel].area, ay = best.panels[y.panel].area;
        return std::abs(ax - ay) <= 0.02 * std::max(ax, ay) &&
               std::abs(LengthOf(best.hinges[x.first]) - LengthOf(best.hinges[y.first])) <= 0.5 &&
               std::abs(LengthOf(best.hinges[x.second]) - LengthOf(best.hinges[y.second])) <= 0.5;
    };
    // The partitions alike each other together, each set once, then each alone.
    std::vector<std::vector<std::size_t>> moves;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::vector<std::size_t> set;
        for (std::size_t j = 0; j < parts.size(); ++j)
            if (alike(parts[i], parts[j])) set.push_back(j);
        if (set.size() > 1 && set.front() == i) moves.push_back(set);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) moves.push_back({i});
    const Net start = best;
    const double before = off(best);
    // Seen from the base; where that is the panel shown flat, then from each other panel as
    // large as it (the case's other side, which the die's numbering may put first on one board
    // and not on another): the rings closed from the one may stay torn from the other.
    std::vector<int> from{start.base};
    if (shown && *shown == start.base && start.base >= 0)
        for (std::size_t i = 0; i < start.panels.size(); ++i) {
            const double x = start.panels[i].area,
                         y = start.panels[static_cast<std::size_t>(start.base)].area;
            if (static_cast<int>(i) != start.base && std::abs(x - y) <= 0.02 * std::max(x, y))
                from.push_back(static_cast<int>(i));
        }
    for (int base : from) {
        best = start;
        best.base = base;
        double torn = tear(best);
        if (base != start.base && torn <= closed) continue;  // no ring to close from there
        for (const auto& move : moves) {
            if (torn <= closed) break;
            for (const auto& [a, b] : {std::pair{-90.0, 180.0}, std::pair{180.0, -90.0}}) {
                Net trial = best;
                for (std::size_t j : move) {
                    trial.hinges[parts[j].first].angle = a;
                    trial.hinges[parts[j].second].angle = b;
                }
                closeRings(trial);
                const double t = tear(trial);
                if (t < torn - closed && off(trial) <= before + 2 * best.thickness) {
                    best = std::move(trial);
                    torn = t;
                    break;
                }
            }
        }
        if (torn > closed) continue;
        if (shown) *shown = base;  // the case shown from the side its rings close from
        return;
    }
    best = start;  // not closed after all: as it was
}

void DoubleAlikeHandlePanels(Net& best, const PartitionMeasures& m, double closed) {
    const auto on = HingesOfPanels(best);
    const double t = best.thickness;
    auto doubled = [](double a) { return std::abs(std::abs(a) - 180) < 1e-6; };
    // The hinge of panel q as long as hinge g (within half a millimetre), the one only.
    auto match = [&](std::size_t q, const Hinge& g) {
        int found = -1;
        for (std::size_t k : on[q])
            if (std::abs(LengthOf(best.hinges[k]) - LengthOf(g)) <= 0.5) {
                if (found >= 0) return -1;
                found = static_cast<int>(k);
            }
        return found;
    };
    auto across = [&](const Hinge& h, std::size_t from) {
        return static_cast<std::size_t>(h.a == static_cast<int>(from) ? h.b : h.a);
    };
    double torn = m.tear(best), past = m.past(best);
    auto crossed = [&](const Net& n) {
        Net laid = n;
        m.stack(laid);
        return CrossedDepth(laid);
    };
    double deep = -1;  // judged once a try is made
    // The panels by area, to find those as large as one by halving.
    std::vector<std::size_t> byArea(best.panels.size());
    for (std::size_t i = 0; i < byArea.size(); ++i) byArea[i] = i;
    std::sort(byArea.begin(), byArea.end(), [&](std::size_t i, std::size_t j) {
        return best.panels[i].area < best.panels[j].area;
    });
    for (std::size_t d = 0; d < best.panels.size(); ++d) {
        if (on[d].size() != 2) continue;
        // Copies: a try kept replaces the net's hinges.
        const Hinge flap = best.hinges[on[d][0]], other = best.hinges[on[d][1]];
        if (doubled(flap.angle) == doubled(other.angle)) continue;  // doubled on one crease only
        const Hinge fold = doubled(flap.angle) ? flap : other;
        const Hinge carry = doubled(flap.angle) ? other : flap;
        if (doubled(carry.angle) || carry.angle == 0) continue;
        const double area = best.panels[d].area;
        auto from =
            std::lower_bound(byArea.begin(), byArea.end(), 0.98 * area,
                             [&](std::size_t i, double a) { return best.panels[i].area < a; });
        for (; from != byArea.end() && best.panels[*from].area <= area / 0.98; ++from) {
            const std::size_t q = *from;
            if (q == d || on[q].size() != 2 ||
                std::abs(best.panels[q].area - area) > 0.02 * std::max(best.panels[q].area, area))
                continue;
            const int qf = match(q, fold), qc = match(q, carry);
            if (qf < 0 || qc < 0 || qf == qc || doubled(best.hinges[qf].angle)) continue;
            // The panel each carries: the handle halves.
            const std::size_t hd = across(carry, d), hq = across(best.hinges[qc], q);
            if (hd == hq || hd == q || hq == d) continue;
            Net trial = best;
            trial.hinges[qf].angle = fold.angle;
            trial.hinges[qc].angle = carry.angle;
            if (m.tear(trial) > torn + closed || m.past(trial) > past + t) continue;
            if (deep < 0) deep = crossed(best);
            const double c = crossed(trial);
            if (c >= deep - 1e-9) {
                // No less crossing: kept only where the halves now stand back to back, crossing
                // no deeper than a tenth of a board more (what the stages after the laying part).
                if (c > deep + t / 10) continue;
                const std::vector<Pose> poses = FoldPoses(trial, AnglesOf(trial), 1, trial.base);
                const Vec3 nd = poses[hd].Turn({0, 0, 1}), nq = poses[hq].Turn({0, 0, 1});
                const Vec3 cd = poses[hd].Apply(
                               {best.panels[hd].centroid.x, best.panels[hd].centroid.y, 0}),
                           cq = poses[hq].Apply(
                               {best.panels[hq].centroid.x, best.panels[hq].centroid.y, 0});
                if (Dot(nd, nq) > -0.999 || std::abs(Dot(nd, Minus(cq, cd))) > t / 2) continue;
            }
            best = std::move(trial);
            torn = m.tear(best), past = m.past(best), deep = c;
        }
    }
}

void LayRingedFlapsUnderTheirWalls(Net& net) {
    const std::size_t n = net.panels.size();
    // A gable top's glue flap goes in under its wall with its ring, every crease shut (Gables.h).
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n ||
        std::any_of(net.panels.begin(), net.panels.end(), [](const Panel& p) { return p.gable; }))
        return;
    const double t = net.thickness, tolerance = CrossingTolerance(net), room = 1e-3 * t;
    const double parallel = std::cos(std::numbers::pi / 180);
    const HingeTree tree = TreeOf(net, net.base);
    const BoardJudge judge(net);
    auto posesOf = [&](const Net& m) { return FoldPoses(m, tree, AnglesOf(m), 1); };
    const std::vector<Pose> poses = posesOf(net);
    const std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    const double depth = SummedDepth(crossings), deepest = Deepest(crossings);
    if (depth <= 0) return;
    // Each crease may give by a board over what it gave: the flap's crease to what it carries,
    // a board in under the wall, as a hand's glued flap does.
    CreaseGaps gaps = CreaseGapsOf(net, poses);
    for (double& apart : gaps.apart) apart += t;
    const BoxExtent extent = ExtentLessGables(net, poses);
    // The panels a crease outside the tree joins: each on a ring, which the stacks leave be.
    std::vector<char> onRing(n, 0);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& k = net.hinges[h];
        if (k.a < 0 || k.b < 0 || k.a == k.b || static_cast<std::size_t>(k.a) >= n ||
            static_cast<std::size_t>(k.b) >= n)
            continue;
        if (tree.hinge[static_cast<std::size_t>(k.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(k.b)] == static_cast<int>(h))
            continue;
        onRing[static_cast<std::size_t>(k.a)] = onRing[static_cast<std::size_t>(k.b)] = 1;
    }
    auto movable = [&](int p) {
        return p != net.base && tree.hinge[static_cast<std::size_t>(p)] >= 0;
    };
    auto normal = [&](int p) { return poses[static_cast<std::size_t>(p)].Turn({0, 0, 1}); };
    // Panel p and what hangs beyond it moved by `by` along `way`: its hinge's rise.
    auto move = [&](Net& trial, int p, Vec3 way, double by) {
        trial.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])].rise -=
            by * Dot(way, normal(p));
    };
    for (const BoardCrossing& c : crossings) {
        // One board in another's place, both facing the same way: the smaller, on a ring, goes
        // in under the larger.
        if (Dot(normal(c.a), normal(c.b)) < parallel) continue;
        const bool aLarger = net.panels[static_cast<std::size_t>(c.a)].area >=
                             net.panels[static_cast<std::size_t>(c.b)].area;
        const int wall = aLarger ? c.a : c.b, flap = aLarger ? c.b : c.a;
        if (!movable(flap) || !onRing[static_cast<std::size_t>(flap)] || Beyond(tree, wall, flap))
            continue;
        const Vec3 in = normal(flap);
        Net trial = net;
        move(trial, flap, in, c.depth);
        std::vector<int> moved{flap};
        std::vector<Pose> at = posesOf(trial);
        std::vector<BoardCrossing> after = judge.Crossings(at, tolerance);
        // The boards already lying on the wall's inside where the flap now lies (a partition
        // doubled onto the wall, the wall's bottom flap), each pushed in ahead of it by what it
        // now shares with the board behind it.
        for (std::size_t round = 0; round < n; ++round) {
            const BoardCrossing* next = nullptr;
            int ahead = -1;
            for (const BoardCrossing& x : after) {
                const bool inA = std::find(moved.begin(), moved.end(), x.a) != moved.end();
                const bool inB = std::find(moved.begin(), moved.end(), x.b) != moved.end();
                if (inA == inB) continue;
                const int q = inA ? x.b : x.a;
                if (std::abs(Dot(normal(q), in)) < parallel || !movable(q) || q == wall ||
                    std::any_of(moved.begin(), moved.end(),
                                [&](int m) { return Beyond(tree, m, q) || Beyond(tree, q, m); }))
                    continue;
                next = &x;
                ahead = q;
                break;
            }
            if (!next) break;
            move(trial, ahead, in, next->depth);
            moved.push_back(ahead);
            at = posesOf(trial);
            after = judge.Crossings(at, tolerance);
        }
        if (SummedDepth(after) < depth - room && Deepest(after) <= deepest + room &&
            KeepsTheBox(trial, at, gaps, extent, room)) {
            net = std::move(trial);
            return;
        }
    }
}

namespace {

// p mirrored about the line through a and b.
Vec2 MirroredAbout(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return p;
    const double s = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    const Vec2 foot{a.x + s * dx, a.y + s * dy};
    return {2 * foot.x - p.x, 2 * foot.y - p.y};
}

std::vector<Vec2> MirroredRing(std::span<const Vec2> ring, const Hinge& h) {
    std::vector<Vec2> out;
    out.reserve(ring.size());
    for (auto it = ring.rbegin(); it != ring.rend(); ++it)
        out.push_back(MirroredAbout(*it, h.p, h.q));
    return out;
}

bool Doubled(double angle) {
    return std::abs(angle) > 179;
}

// Points along a crease g of panel `wall` where it is cut from within the wall: its middle two
// boards or more inside the hull of the wall's outline (a partition cut from the wall, not a
// flap on its edge). Empty where it is not.
std::vector<Vec2> CutFromWithin(const Net& net, const Hinge& g, int wall) {
    const std::vector<Vec2>& ring = net.panels[static_cast<std::size_t>(wall)].outline;
    const std::vector<Vec2> hull = HullOf(ring);
    const auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> out;
    if (hull.size() < 3) return out;
    const Vec2 middle{(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len > 0 && cross(a, b, middle) / len < 2 * net.thickness) return out;
    }
    for (int s = 1; s < 10; ++s) {
        const double f = s / 10.0;
        out.push_back({g.p.x + f * (g.q.x - g.p.x), g.p.y + f * (g.q.y - g.p.y)});
    }
    return out;
}

}  // namespace

bool DoubleFlapsOutsideWallsTheyWouldBlock(Net& net) {
    const auto on = HingesOfPanels(net);
    // The flaps doubled onto a wall's inside over the creases of panels cut from within the wall
    // and standing in off it: each flap the hinge's turning panel (b), so that its rise moves it.
    std::vector<std::size_t> blocking;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& d = net.hinges[h];
        if (d.angle <= 179 || d.b < 0 || d.a < 0) continue;
        const std::vector<Vec2> place =
            MirroredRing(net.panels[static_cast<std::size_t>(d.b)].outline, d);
        Vec2 lo = place.front(), hi = place.front();
        for (const Vec2& v : place)
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)},
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        bool blocks = false;
        for (std::size_t k : on[static_cast<std::size_t>(d.a)]) {
            const Hinge& g = net.hinges[k];
            if (k == h || g.angle <= 0 || Doubled(g.angle)) continue;
            const int other = g.a == d.a ? g.b : g.a;
            if (other == d.b) continue;
            for (const Vec2& p : CutFromWithin(net, g, d.a))
                if (p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && InsideRing(place, p)) {
                    blocks = true;
                    break;
                }
            if (blocks) break;
        }
        if (blocks) blocking.push_back(h);
    }
    if (blocking.empty()) return false;
    double crossed = CrossedDepth(net);
    double along = FoldOrderOf(net, AnglesOf(net), net.base).deepest.depth;
    if (along <= 0) return false;
    const auto outside = [&](std::span<const std::size_t> flaps) {
        Net trial = net;
        for (std::size_t h : flaps) {
            trial.hinges[h].angle = -180;
            trial.hinges[h].rise = -2 * net.thickness;
        }
        const double c = CrossedDepth(trial);
        if (c > crossed + 1e-9) return false;
        const std::vector<double> angles = AnglesOf(trial);
        const FoldOrder order = FoldOrderOf(trial, angles, trial.base);
        if (order.deepest.depth > 0) return false;
        // At the end of every step each crease as met as in the folded box, within a board: no
        // board laid with its ring left open.
        const HingeTree tree = TreeOf(trial, OrderRoot(trial, trial.base));
        const CreaseGaps folded =
            CreaseGapsOf(trial, FoldPoses(trial, tree, FullAngles(trial, angles), 1.0));
        for (std::size_t k = 1; k <= order.steps.size(); ++k) {
            const CreaseGaps at =
                CreaseGapsOf(trial, PosesAlong(trial, tree, order, angles, StepStart(order, k)));
            for (std::size_t g = 0; g < at.apart.size(); ++g)
                if (at.apart[g] > folded.apart[g] + trial.thickness) return false;
        }
        net = std::move(trial);
        crossed = c, along = 0;
        return true;
    };
    if (outside(blocking)) return true;
    bool moved = false;
    for (std::size_t h : blocking) moved = outside(std::span<const std::size_t>(&h, 1)) || moved;
    return moved;
}

}  // namespace fold
