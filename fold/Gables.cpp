// A gable top's glue flap laid in under its wall. The glue flap's top folds with the gusset over
// it and its wall's top is a gusset of its own, so both hang on the top's rings, which the stacks
// leave where the creases put them: the glue flap in its wall's board. A hand glues the flap on
// the wall's inside; the gussets beyond follow, the side of a gusset doubled under its roof
// sliding on the roof by as much, so that no crease of the ring opens.
#include "fold/Gables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"

namespace fold {
namespace {

const double kFacing = std::cos(std::numbers::pi / 180);
constexpr int kRounds = 8;
constexpr int kPasses = 3;  // rounds of closing a ring's creases after a move

double Deepest(std::span<const BoardCrossing> crossings) {
    double d = 0;
    for (const BoardCrossing& c : crossings) d = std::max(d, c.depth);
    return d;
}

bool Beyond(const HingeTree& tree, int p, int of) {
    for (int k = p; k >= 0; k = tree.parent[static_cast<std::size_t>(k)])
        if (k == of) return true;
    return false;
}

bool Valid(const Net& net, const Hinge& h) {
    const std::size_t n = net.panels.size();
    return h.a >= 0 && h.b >= 0 && h.a != h.b && static_cast<std::size_t>(h.a) < n &&
           static_cast<std::size_t>(h.b) < n;
}

// How far each hinge's ends lie apart beyond its give.
std::vector<double> OpenOf(const Net& net, std::span<const Pose> poses) {
    const CreaseGaps g = CreaseGapsOf(net, poses);
    std::vector<double> open(g.apart.size(), 0);
    for (std::size_t h = 0; h < open.size(); ++h) open[h] = g.apart[h] - g.give[h];
    return open;
}

// Panel q has followed a move by a slide `on` and a rise `off` on its crease `up`: a crease that
// closes a ring on the same line, from what hangs beyond q to a panel that stayed (the fin of a
// glue flap's run-on, doubled on the roof's fin, where the run-on slid on the roof), is the same
// fold of the board, and gives by as much.
void GiveOnTheLine(Net& trial, const HingeTree& tree, std::size_t up, int q, double on,
                   double off) {
    const Hinge line = trial.hinges[up];
    if (LengthOf(line) <= 0) return;
    auto onLine = [&](Vec2 v) { return std::abs(Across(line, v)) <= 1e-3; };
    for (std::size_t h = 0; h < trial.hinges.size(); ++h) {
        Hinge& k = trial.hinges[h];
        if (h == up || !Valid(trial, k) || !onLine(k.p) || !onLine(k.q) ||
            tree.hinge[static_cast<std::size_t>(k.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(k.b)] == static_cast<int>(h) ||
            Beyond(tree, k.a, q) == Beyond(tree, k.b, q))
            continue;
        k.slide += on;
        k.rise -= off;
    }
}

// Panel p (and what hangs beyond it) moved by `by` along its normal (positive: to the inside)
// and by `slide` in its own plane off its crease, then each crease of a ring the move opened
// closed again where its other panel lies doubled on the panel it hangs from and can slide there
// by the same move; moved rigidly, where the other panel can follow by a rise and a slide (the
// move square to the crease it hangs from). Where a ring's crease stays open only because the
// move runs along the other panel's crease, *along gets that part of the move. The moved net's
// poses.
std::vector<Pose> MoveGroup(Net& trial, const HingeTree& tree, std::span<const Pose> poses, int p,
                            double by, double slide, bool rigid, Vec3* along = nullptr) {
    const double t = trial.thickness;
    const std::size_t nh = trial.hinges.size();
    const Vec3 n = poses[static_cast<std::size_t>(p)].Turn({0, 0, 1});
    const Vec3 s = SlideOf(trial, tree, poses, p);
    const Vec3 v{n.x * by + s.x * slide, n.y * by + s.y * slide, n.z * by + s.z * slide};
    const std::vector<double> was = OpenOf(trial, poses);
    Hinge& own = trial.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])];
    own.rise -= by;
    own.slide += slide;
    std::vector<Pose> at = FoldPoses(trial, tree, AnglesOf(trial), 1);
    std::vector<char> moved(trial.panels.size(), 0);
    for (std::size_t q = 0; q < moved.size(); ++q) moved[q] = Beyond(tree, static_cast<int>(q), p);
    for (int pass = 0; pass < kPasses; ++pass) {
        const std::vector<double> open = OpenOf(trial, at);
        bool slid = false;
        for (std::size_t h = 0; h < nh; ++h) {
            const Hinge& k = trial.hinges[h];
            if (!Valid(trial, k) || open[h] <= std::max(was[h], 0.0) + 1e-3 * t) continue;
            const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
            if (moved[a] == moved[b]) continue;
            const int q = moved[a] ? k.b : k.a;
            const int up = tree.hinge[static_cast<std::size_t>(q)];
            if (q == trial.base || up < 0 || up == static_cast<int>(h) ||
                (!rigid &&
                 std::abs(std::abs(trial.hinges[static_cast<std::size_t>(up)].angle) - 180) > 1))
                continue;
            // The move must lie in its plane, square to its crease; moved rigidly, square to its
            // crease (part of it a rise off its face).
            const Vec3 d = SlideOf(trial, tree, at, q);
            const Vec3 m = rigid ? at[static_cast<std::size_t>(q)].Turn({0, 0, 1}) : Vec3{};
            const double on = Dot(v, d), off = Dot(v, m);
            const Vec3 rest{v.x - d.x * on - m.x * off, v.y - d.y * on - m.y * off,
                            v.z - d.z * on - m.z * off};
            if (std::sqrt(Dot(rest, rest)) > 1e-3 * t) {
                if (along && Dot(*along, *along) == 0) *along = rest;
                continue;
            }
            trial.hinges[static_cast<std::size_t>(up)].slide += on;
            trial.hinges[static_cast<std::size_t>(up)].rise -= off;
            GiveOnTheLine(trial, tree, static_cast<std::size_t>(up), q, on, off);
            for (std::size_t r = 0; r < moved.size(); ++r)
                if (Beyond(tree, static_cast<int>(r), q)) moved[r] = 1;
            slid = true;
        }
        if (!slid) break;
        at = FoldPoses(trial, tree, AnglesOf(trial), 1);
    }
    return at;
}

// Panel p moved by `by` along its normal, as MoveGroup. Moved rigidly, where a panel of the ring
// cannot follow because the move runs partly along its crease, p also slides in its own plane by
// as much as takes that part out: the group steps off square to every crease it keeps shut.
std::vector<Pose> MoveRing(Net& trial, const HingeTree& tree, std::span<const Pose> poses, int p,
                           double by, bool rigid) {
    if (!rigid) return MoveGroup(trial, tree, poses, p, by, 0, false);
    Net first = trial;
    Vec3 along;
    std::vector<Pose> at = MoveGroup(first, tree, poses, p, by, 0, true, &along);
    const double runs = std::sqrt(Dot(along, along));
    const Vec3 s = SlideOf(trial, tree, poses, p);
    const double share = runs > 0 ? Dot(s, along) / runs : 0;
    // A slide that scarcely runs along that crease would have to be long: not a step.
    if (runs <= 0 || std::abs(share) < 0.25) {
        trial = std::move(first);
        return at;
    }
    return MoveGroup(trial, tree, poses, p, by, -runs / share, true);
}

// The trial (its poses at) taken as best where it leaves the least summed depth under
// bestDepth, nothing crossing deeper than before, the box no larger and no crease open beyond
// its give more than it was.
bool TakeIfLess(Net& trial, std::span<const Pose> at, const BoardJudge& judge,
                std::span<const BoardCrossing> crossings, const CreaseGaps& gaps,
                const BoxExtent& extent, double noise, Net& best, double& bestDepth) {
    const std::vector<BoardCrossing> after = judge.Crossings(at, CrossingTolerance(trial));
    const double d = SummedDepth(after);
    if (d >= bestDepth || Deepest(after) > Deepest(crossings) + 1e-3 * trial.thickness ||
        !KeepsTheBox(trial, at, gaps, extent, noise, 0))
        return false;
    best = std::move(trial);
    bestDepth = d;
    return true;
}

// The crossing of two boards of a top at an angle, where one of them is a fin (it carries
// nothing) and the other, no roof, hangs from a board below the top (a gusset's middle from its
// wall): the fin stands off its crease in its own plane, with the panels of its ring creased to
// it (MoveGroup, moved rigidly: a doubled fin's other half alike), by the depth, half as much
// again or twice it. best takes the trial that leaves the least summed depth under bestDepth,
// nothing crossing deeper, the box no larger and no crease open beyond its give more than it
// was (the fin's own crease gives by the slide).
bool SlideOff(const Net& net, const HingeTree& tree, std::span<const Pose> poses,
              const BoardJudge& judge, const BoardCrossing& c, const CreaseGaps& gaps,
              const BoxExtent& extent, double noise, std::span<const BoardCrossing> crossings,
              std::span<const int> roofs, Net& best, double& bestDepth) {
    bool found = false;
    for (int p : {c.a, c.b}) {
        const int other = p == c.a ? c.b : c.a;
        const int under = tree.parent[static_cast<std::size_t>(other)];
        if (p == net.base || tree.hinge[static_cast<std::size_t>(p)] < 0 ||
            std::find(tree.parent.begin(), tree.parent.end(), p) != tree.parent.end() ||
            !net.panels[static_cast<std::size_t>(other)].gable || under < 0 ||
            net.panels[static_cast<std::size_t>(under)].gable ||
            std::find(roofs.begin(), roofs.end(), other) != roofs.end())
            continue;
        for (double by : {c.depth, 1.5 * c.depth, 2 * c.depth}) {
            Net trial = net;
            const std::vector<Pose> at = MoveGroup(trial, tree, poses, p, 0, by, true);
            if (TakeIfLess(trial, at, judge, crossings, gaps, extent, noise, best, bestDepth))
                found = true;
        }
    }
    return found;
}

// The ridge laid as a hand lays it. The two roofs' inside faces meet in one line, so the sides
// of the end gussets doubled under them (each reaching the ridge) share a board's square there;
// but the roofs' fins stand apart by the boards between them (the gussets' fins), and a roof's
// top edge lies on its fin's inside. Each roof steps out square to its face by `by`, with all it
// carries and each board of the top doubled under it (a gusset's side hung from its middle)
// with what that carries, every fin keeping its own plane and rising with its roof. A crease
// left between a board that stepped and one that stayed (a gusset's side and its middle) opens
// by the step at most, which is given to it where it is within a doubled crease's give;
// otherwise the ridge is not laid. The moved net's poses, empty where not laid.
std::vector<Pose> OpenTheRidge(Net& trial, const HingeTree& tree, std::span<const Pose> poses,
                               std::span<const int> roofs, double by) {
    const std::size_t n = trial.panels.size();
    const double t = trial.thickness;
    if (roofs.size() != 2) return {};
    auto normal = [&](int p) { return poses[static_cast<std::size_t>(p)].Turn({0, 0, 1}); };
    const Vec3 n0 = normal(roofs[0]), n1 = normal(roofs[1]);
    if (std::abs(Dot(n0, n1)) >= kFacing) return {};
    // Each board's step: a roof's, out square to its face, for what hangs on that roof's side
    // (read down the tree once, each panel after its parent).
    std::vector<int> side(n, -1);
    std::vector<char> carries(n, 0);
    for (std::size_t q = 0; q < n; ++q)
        if (tree.parent[q] >= 0) carries[static_cast<std::size_t>(tree.parent[q])] = 1;
    for (int s = 0; s < 2; ++s) side[static_cast<std::size_t>(roofs[s])] = s;
    for (int q : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(q)];
        if (up >= 0 && side[static_cast<std::size_t>(up)] >= 0)
            side[static_cast<std::size_t>(q)] = side[static_cast<std::size_t>(up)];
    }
    // A board of the top doubled under a roof, off the roof's side, leads its own branch there.
    for (std::size_t q = 0; q < n; ++q) {
        if (!trial.panels[q].gable || side[q] >= 0) continue;
        for (int s = 0; s < 2; ++s) {
            const int r = roofs[s];
            const Vec3 nr = s == 0 ? n0 : n1;
            const Vec3 o = Minus(poses[q].Apply({0, 0, 0}),
                                 poses[static_cast<std::size_t>(r)].Apply({0, 0, 0}));
            if (Dot(normal(static_cast<int>(q)), nr) <= -kFacing && std::abs(Dot(o, nr)) <= 2 * t)
                side[q] = s;
        }
    }
    for (int q : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(q)];
        if (up >= 0 && side[static_cast<std::size_t>(q)] < 0 &&
            side[static_cast<std::size_t>(up)] >= 0)
            side[static_cast<std::size_t>(q)] = side[static_cast<std::size_t>(up)];
    }
    std::vector<Vec3> step(n, Vec3{});
    for (std::size_t q = 0; q < n; ++q)
        if (side[q] >= 0) {
            const Vec3 nr = side[q] == 0 ? n0 : n1;
            step[q] = {-nr.x * by, -nr.y * by, -nr.z * by};
        }
    // A fin (a board of the top square to both roofs, carrying nothing) keeps its plane.
    for (std::size_t q = 0; q < n; ++q) {
        const Vec3 nq = normal(static_cast<int>(q));
        if (side[q] < 0 || carries[q] || std::abs(Dot(nq, n0)) >= kFacing ||
            std::abs(Dot(nq, n1)) >= kFacing)
            continue;
        const double off = Dot(step[q], nq);
        step[q] = {step[q].x - nq.x * off, step[q].y - nq.y * off, step[q].z - nq.z * off};
    }
    // Each board's crease from its parent takes the difference of their steps, as a rise off its
    // face and a slide in its plane square to the crease.
    for (std::size_t q = 0; q < n; ++q) {
        const int u = tree.parent[q], h = tree.hinge[q];
        if (u < 0 || h < 0) continue;
        const Vec3 su = step[static_cast<std::size_t>(u)];
        const Vec3 rel{step[q].x - su.x, step[q].y - su.y, step[q].z - su.z};
        if (Dot(rel, rel) <= 1e-12) continue;
        const Vec3 nq = normal(static_cast<int>(q));
        const Vec3 d = SlideOf(trial, tree, poses, static_cast<int>(q));
        const double on = Dot(rel, d), off = Dot(rel, nq);
        const Vec3 rest{rel.x - d.x * on - nq.x * off, rel.y - d.y * on - nq.y * off,
                        rel.z - d.z * on - nq.z * off};
        if (std::sqrt(Dot(rest, rest)) > 1e-3 * t) return {};
        Hinge& k = trial.hinges[static_cast<std::size_t>(h)];
        k.slide += on;
        k.rise -= off;
    }
    // A crease closing a ring between boards stepped unlike opens by their difference at most.
    for (std::size_t h = 0; h < trial.hinges.size(); ++h) {
        Hinge& k = trial.hinges[h];
        if (!Valid(trial, k)) continue;
        const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        const Vec3 rel{step[a].x - step[b].x, step[a].y - step[b].y, step[a].z - step[b].z};
        const double apart = std::sqrt(Dot(rel, rel));
        if (apart <= 1e-6) continue;
        if (apart > std::sqrt(2.0) * t + 1e-6) return {};
        k.rise += k.rise < 0 ? -apart : apart;
    }
    return FoldPoses(trial, tree, AnglesOf(trial), 1);
}

}  // namespace

void LayGlueFlapsUnderTheirWallsOnRings(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n ||
        std::none_of(net.panels.begin(), net.panels.end(), [](const Panel& p) { return p.gable; }))
        return;
    const double t = net.thickness, tolerance = CrossingTolerance(net), room = 1e-3 * t;
    // A crease opened by a board across and a board along lies the root of two boards apart,
    // the give of a doubled crease (DoubledGive), to the numbers' noise: a hundredth of a board.
    const double noise = 1e-2 * t;
    const HingeTree tree = TreeOf(net, net.base);
    const BoardJudge judge(net);
    std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    double depth = SummedDepth(crossings);
    if (depth <= 0) return;
    const CreaseGaps gaps = CreaseGapsOf(net, poses);
    BoxExtent extent = ExtentLessGables(net, poses);
    // The roofs: the top's two largest panels.
    std::vector<int> roofs;
    for (std::size_t p = 0; p < n; ++p)
        if (net.panels[p].gable) roofs.push_back(static_cast<int>(p));
    std::sort(roofs.begin(), roofs.end(), [&](int i, int j) {
        return net.panels[static_cast<std::size_t>(i)].area >
               net.panels[static_cast<std::size_t>(j)].area;
    });
    if (roofs.size() > 2) roofs.resize(2);
    // The ridge first: the roofs apart by what stands between their fins.
    if (roofs.size() == 2) {
        Net best;
        double bestDepth = depth - room;
        for (double boards : {1.0, std::sqrt(2.0)}) {
            Net trial = net;
            const std::vector<Pose> at = OpenTheRidge(trial, tree, poses, roofs, boards * t);
            if (!at.empty())
                TakeIfLess(trial, at, judge, crossings, gaps, extent, noise, best, bestDepth);
        }
        if (bestDepth < depth - room) {
            net = std::move(best);
            poses = FoldPoses(net, tree, AnglesOf(net), 1);
            crossings = judge.Crossings(poses, tolerance);
            depth = SummedDepth(crossings);
        }
    }
    auto movable = [&](int p) {
        return p != net.base && tree.hinge[static_cast<std::size_t>(p)] >= 0;
    };
    for (int round = 0; round < kRounds && depth > 0; ++round) {
        Net best;
        double bestDepth = depth - room;
        bool found = false;
        for (const BoardCrossing& c : crossings) {
            const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
            const double facing = Dot(poses[a].Turn({0, 0, 1}), poses[b].Turn({0, 0, 1}));
            const bool aLarger = net.panels[a].area >= net.panels[b].area;
            const int wall = aLarger ? c.a : c.b, flap = aLarger ? c.b : c.a;
            std::vector<std::pair<int, double>> moves;
            const bool inTop = net.panels[a].gable || net.panels[b].gable;
            if (inTop && std::abs(facing) < kFacing) {
                // Boards of the top crossing at an angle (a gusset's middle folded in up to the
                // ridge, its tip's board in the foot of the fin doubled over it): the fin stands
                // up off its crease over the tip.
                if (SlideOff(net, tree, poses, judge, c, gaps, extent, noise, crossings, roofs,
                             best, bestDepth))
                    found = true;
                continue;
            }
            if (inTop) {
                // In the top: the smaller board (the glue flap's triangle doubled under its
                // gusset's middle) off the larger along its normal, with all that hangs on it.
                moves = {{flap, c.depth}, {flap, -c.depth}};
            } else {
                if (facing < kFacing) continue;
                // The glue flap in under its wall, the wall standing square; else the wall out.
                moves = {{flap, c.depth}, {wall, -c.depth}};
            }
            for (const auto& [p, by] : moves) {
                if (!movable(p)) continue;
                Net trial = net;
                const std::vector<Pose> at = MoveRing(trial, tree, poses, p, by, inTop);
                const std::vector<BoardCrossing> after = judge.Crossings(at, tolerance);
                const double d = SummedDepth(after);
                if (d >= bestDepth || (inTop && Deepest(after) > Deepest(crossings) + room) ||
                    !KeepsTheBox(trial, at, gaps, extent, noise, p == wall ? c.depth : 0))
                    continue;
                best = std::move(trial);
                bestDepth = d;
                found = true;
                break;
            }
        }
        if (!found) break;
        net = std::move(best);
        poses = FoldPoses(net, tree, AnglesOf(net), 1);
        crossings = judge.Crossings(poses, tolerance);
        depth = SummedDepth(crossings);
        // A wall gone out over its glue flap grew the box by that move: the box it now is bounds
        // the next rounds' moves.
        const BoxExtent e = ExtentLessGables(net, poses);
        extent.lo = {std::min(extent.lo.x, e.lo.x), std::min(extent.lo.y, e.lo.y),
                     std::min(extent.lo.z, e.lo.z)};
        extent.hi = {std::max(extent.hi.x, e.hi.x), std::max(extent.hi.y, e.hi.y),
                     std::max(extent.hi.z, e.hi.z)};
    }
}

}  // namespace fold
