// A web's halves laid on each other. A hand folds a web's corner in as one: the half on the wall
// goes down onto what lies there (the wall, the glue flap on it), the other half on it back to
// back, and where the web is doubled under a lid the lid rests on both; each crease gives by the
// boards it wraps.
#include "fold/WebHalves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"

namespace fold {
namespace {

// Two panels lie doubled where their normals are within a degree of opposite.
const double kOpposite = std::cos(std::numbers::pi / 180);
constexpr int kRounds = 16;
constexpr int kFarthest = 3;  // boards a half may slide
constexpr int kHighest = 2;   // boards a lid may stand out over its webs

struct Web {
    int a = -1, b = -1;        // the halves
    std::size_t diagonal = 0;  // the crease between them
};

bool Beyond(const HingeTree& tree, int p, int of) {
    for (int k = p; k >= 0; k = tree.parent[static_cast<std::size_t>(k)])
        if (k == of) return true;
    return false;
}

std::vector<Web> WebsOf(const Net& net, const HingeTree& tree, const std::vector<Pose>& poses) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    auto movable = [&](int p) {
        return p >= 0 && static_cast<std::size_t>(p) < n && p != net.base &&
               tree.hinge[static_cast<std::size_t>(p)] >= 0;
    };
    std::vector<Web> webs;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& k = net.hinges[h];
        if (!movable(k.a) || !movable(k.b) || k.a == k.b) continue;
        const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
        // A crease of the tree is no web's diagonal: that one closes a ring.
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h) ||
            Beyond(tree, k.a, k.b) || Beyond(tree, k.b, k.a))
            continue;
        const Vec3 na = poses[a].Turn({0, 0, 1}), nb = poses[b].Turn({0, 0, 1});
        if (Dot(na, nb) > -kOpposite) continue;
        // Their inside faces within two boards of each other: doubled, not merely parallel.
        if (std::abs(Dot(na, Minus(poses[b].t, poses[a].t))) > 2 * t + 1e-6) continue;
        webs.push_back({k.a, k.b, h});
    }
    return webs;
}

// A lid carries its tuck and its webs' halves, nothing larger than itself (a wall carries the
// walls beyond it round the tube), and no board but the webs' lies on it (a wall with the glue
// flap glued to it stands where the flap holds it).
bool IsLid(const Net& net, const HingeTree& tree, const std::vector<Pose>& poses,
           const std::vector<Web>& webs, int p) {
    const std::size_t n = net.panels.size(), i = static_cast<std::size_t>(p);
    const double t = net.thickness;
    auto inAWeb = [&](std::size_t q) {
        return std::any_of(webs.begin(), webs.end(), [&](const Web& w) {
            return static_cast<int>(q) == w.a || static_cast<int>(q) == w.b;
        });
    };
    const Vec3 np = poses[i].Turn({0, 0, 1});
    const Pose back = poses[i].Inverse();
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const Vec2& v : net.panels[i].outline)
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x),
        y1 = std::max(y1, v.y);
    for (std::size_t q = 0; q < n; ++q) {
        if (q == i) continue;
        if (Beyond(tree, static_cast<int>(q), p) && net.panels[q].area > net.panels[i].area)
            return false;
        const Vec3 nq = poses[q].Turn({0, 0, 1});
        if (inAWeb(q) || std::abs(Dot(np, nq)) < kOpposite ||
            std::abs(Dot(np, Minus(poses[q].t, poses[i].t))) > 2 * t)
            continue;
        const Vec2 c = net.panels[q].centroid;
        const Vec3 m = back.Apply(poses[q].Apply({c.x, c.y, 0}));
        if (m.x > x0 && m.x < x1 && m.y > y0 && m.y < y1) return false;
    }
    return true;
}

// How far the diagonal's ends lie apart where the two halves put them: across the halves (along
// a's normal) and in their plane, the most of each.
struct Apart {
    double across = 0, along = 0, most = 0;
};
Apart ApartOf(const Net& net, const std::vector<Pose>& poses, const Web& w) {
    const Hinge& k = net.hinges[w.diagonal];
    const Pose& a = poses[static_cast<std::size_t>(k.a)];
    const Pose& b = poses[static_cast<std::size_t>(k.b)];
    const Vec3 n = a.Turn({0, 0, 1});
    Apart most;
    for (Vec2 e : {k.p, k.q}) {
        const Vec3 d = Minus(a.Apply({e.x, e.y, 0}), b.Apply({e.x, e.y, 0}));
        const double across = std::abs(Dot(d, n));
        most.across = std::max(most.across, across);
        most.along = std::max(most.along, std::sqrt(std::max(0.0, Dot(d, d) - across * across)));
        most.most = std::max(most.most, std::sqrt(Dot(d, d)));
    }
    return most;
}

// The tree's hinges on a ring that a crease other than a web's diagonal closes (a tube's walls
// round to the glue flap): a panel hung from one stands where the ring holds it.
std::vector<char> HeldByRings(const Net& net, const HingeTree& tree,
                              const std::vector<char>& diagonals) {
    const std::size_t n = net.panels.size();
    std::vector<char> held(net.hinges.size(), 0);
    std::vector<int> depth(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (int p = tree.parent[i]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
            ++depth[i];
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& k = net.hinges[h];
        if (diagonals[h] || k.a < 0 || k.b < 0 || k.a == k.b ||
            static_cast<std::size_t>(k.a) >= n || static_cast<std::size_t>(k.b) >= n ||
            tree.hinge[static_cast<std::size_t>(k.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(k.b)] == static_cast<int>(h))
            continue;
        int a = k.a, b = k.b;
        while (a != b && a >= 0 && b >= 0) {
            int& deeper =
                depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)] ? a : b;
            const int up = tree.hinge[static_cast<std::size_t>(deeper)];
            if (up < 0) break;
            held[static_cast<std::size_t>(up)] = 1;
            deeper = tree.parent[static_cast<std::size_t>(deeper)];
        }
    }
    return held;
}

// A half doubled on the panel it hangs from comes to the same place turned half a turn either
// way; a hand brings it down on the side its rise lays it on (inside its wall, on what lies
// there), not round the outside and in through the wall's board.
void SwingHalvesInWhereTheyLie(Net& net, const HingeTree& tree, const std::vector<Web>& webs) {
    auto side = [&](const std::vector<Pose>& at, std::size_t p) {
        const std::size_t g = static_cast<std::size_t>(tree.parent[p]);
        const Vec2 c = net.panels[p].centroid, cg = net.panels[g].centroid;
        return Dot(at[g].Turn({0, 0, 1}),
                   Minus(at[p].Apply({c.x, c.y, 0}), at[g].Apply({cg.x, cg.y, 0})));
    };
    for (const Web& w : webs)
        for (int half : {w.a, w.b}) {
            const std::size_t p = static_cast<std::size_t>(half);
            const int h = tree.hinge[p];
            if (h < 0 || tree.parent[p] < 0) continue;
            Hinge& k = net.hinges[static_cast<std::size_t>(h)];
            // Only a whole half turn, the same place either way.
            if (std::abs(k.angle) != 180 || k.rise == 0) continue;
            const double lies = side(FoldPoses(net, tree, AnglesOf(net), 1), p);
            const double swings = side(FoldPoses(net, tree, AnglesOf(net), 0.5), p);
            if (lies * swings < 0) k.angle = -k.angle;
        }
}

// A web whose halves hang one from the other, the crease between them in the tree and doubled,
// the outer half doubled onto its wall's inside and the ring closing at a square crease from the
// inner half to the panel beside (a lid's side): the inner half lies on the outer, not in the
// wall's board. Where it still shares space with a board parallel to it, it slides square to its
// face by whole boards (three at most), the crease between the halves giving and the square
// crease opening by the boards it passes, no other crease more than it did. Each slide kept
// where the box then crosses less and stands no larger.
void LayInnerHalvesOnTheirWalls(Net& net) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness, tolerance = CrossingTolerance(net), room = 1e-3 * t;
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    const BoardJudge judge(net);
    std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    if (crossings.empty()) return;
    const CreaseGaps gaps = CreaseGapsOf(net, poses);
    const BoxExtent extent = ExtentLessGables(net, poses);
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    auto doubled = [&](int p) {
        const int h = tree.hinge[static_cast<std::size_t>(p)];
        return h >= 0 &&
               std::abs(std::abs(net.hinges[static_cast<std::size_t>(h)].angle) - 180) <= 1;
    };
    for (std::size_t b = 0; b < n; ++b) {
        const int a = tree.parent[b];
        if (a < 0 || a == net.base || static_cast<int>(b) == net.base ||
            !doubled(static_cast<int>(b)) || !doubled(a) ||
            tree.parent[static_cast<std::size_t>(a)] < 0)
            continue;
        // The square crease that closes the ring from the inner half.
        int closing = -1;
        for (std::size_t h : hingesOf[b]) {
            const Hinge& k = net.hinges[h];
            if (static_cast<int>(h) == tree.hinge[b] || k.a == k.b) continue;
            const int c = k.a == static_cast<int>(b) ? k.b : k.a;
            if (c < 0 || tree.parent[static_cast<std::size_t>(c)] == static_cast<int>(b)) continue;
            if (std::abs(std::abs(k.angle) - 90) <= 1) closing = static_cast<int>(h);
        }
        if (closing < 0) continue;
        const Vec3 nb = poses[b].Turn({0, 0, 1});
        const bool inABoard =
            std::any_of(crossings.begin(), crossings.end(), [&](const BoardCrossing& c) {
                if (c.a != static_cast<int>(b) && c.b != static_cast<int>(b)) return false;
                const int o = c.a == static_cast<int>(b) ? c.b : c.a;
                return std::abs(Dot(nb, poses[static_cast<std::size_t>(o)].Turn({0, 0, 1}))) >
                       kOpposite;
            });
        if (!inABoard) continue;
        const std::size_t own = static_cast<std::size_t>(tree.hinge[b]);
        double depth = SummedDepth(crossings);
        Net best;
        for (int k = 1; k <= kFarthest; ++k)
            for (double way : {1.0, -1.0}) {
                Net trial = net;
                trial.hinges[own].rise += way * k * t;
                const std::vector<Pose> at = FoldPoses(trial, tree, AnglesOf(trial), 1);
                const double d = SummedDepth(judge.Crossings(at, tolerance));
                if (d >= depth - room) continue;
                const BoxExtent e = ExtentLessGables(trial, at);
                if (e.lo.x < extent.lo.x - room || e.lo.y < extent.lo.y - room ||
                    e.lo.z < extent.lo.z - room || e.hi.x > extent.hi.x + room ||
                    e.hi.y > extent.hi.y + room || e.hi.z > extent.hi.z + room)
                    continue;
                const CreaseGaps g = CreaseGapsOf(trial, at);
                bool opens = false;
                for (std::size_t h = 0; h < g.apart.size() && !opens; ++h) {
                    const double was = std::max(gaps.apart[h] - gaps.give[h], 0.0);
                    const double may = static_cast<int>(h) == closing ? was + k * t : was;
                    opens = h != own && g.apart[h] - g.give[h] > may + room;
                }
                if (opens) continue;
                best = std::move(trial);
                depth = d;
            }
        if (best.panels.empty()) continue;
        // Turned onto the outer half from the side its slide lays it on.
        SwingHalvesInWhereTheyLie(best, tree, {Web{a, static_cast<int>(b), own}});
        net = std::move(best);
        poses = FoldPoses(net, tree, AnglesOf(net), 1);
        crossings = judge.Crossings(poses, tolerance);
        if (crossings.empty()) return;
    }
}

// A web's halves doubled on each other, their diagonal closing a ring (fold/WebHalves.h).
void LayWebHalves(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness, tolerance = CrossingTolerance(net), room = 1e-3 * t;
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    const std::vector<Web> webs = WebsOf(net, tree, poses);
    if (webs.empty()) return;
    const BoardJudge judge(net);
    std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    auto onAWeb = [&](const std::vector<BoardCrossing>& cs) {
        return std::any_of(cs.begin(), cs.end(), [&](const BoardCrossing& c) {
            return std::any_of(webs.begin(), webs.end(), [&](const Web& w) {
                return c.a == w.a || c.a == w.b || c.b == w.a || c.b == w.b;
            });
        });
    };
    if (!onAWeb(crossings)) {
        SwingHalvesInWhereTheyLie(net, tree, webs);
        return;
    }
    double depth = SummedDepth(crossings);
    const CreaseGaps gaps = CreaseGapsOf(net, poses);
    // The box the halves lie within: as it stands, grown by each move kept that stands a wall
    // on the base out over its web as a lid, so that the other webs' halves still have room to
    // slide in off the walls (a lid over the walls' tops grows no box its webs slide within).
    BoxExtent extent = ExtentLessGables(net, poses);
    // A web's diagonal, folded flat, wraps the two halves' boards: its ends may lie those two
    // boards apart across the halves, and no farther in their plane than the die set them (the
    // lid's crease a board above the wall's top, where the diagonal ends).
    std::vector<char> diagonals(net.hinges.size(), 0);
    std::vector<Apart> was;
    for (const Web& w : webs) {
        diagonals[w.diagonal] = 1;
        was.push_back(ApartOf(net, poses, w));
    }
    const std::vector<char> held = HeldByRings(net, tree, diagonals);
    auto lidOf = [&](int p) { return IsLid(net, tree, poses, webs, p); };
    auto hingeOf = [&](int p) -> const Hinge& {
        return net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])];
    };
    Net laid = net;
    for (int round = 0; round < kRounds && depth > 0 && onAWeb(crossings); ++round) {
        Net best;
        double bestDepth = depth;
        // A trial: the rises it adds, hinge by hinge, and how far the box may grow by it.
        auto judgeTrial = [&](const std::vector<std::pair<int, double>>& rises, double grow) {
            Net trial = laid;
            for (const auto& [h, by] : rises) trial.hinges[static_cast<std::size_t>(h)].rise += by;
            const std::vector<Pose> at = FoldPoses(trial, tree, AnglesOf(trial), 1);
            const double d = SummedDepth(judge.Crossings(at, tolerance));
            if (d >= bestDepth - room) return;
            for (std::size_t k = 0; k < webs.size(); ++k) {
                const Apart now = ApartOf(trial, at, webs[k]);
                if (now.across > std::max(was[k].across, 2 * t) + room ||
                    now.along > was[k].along + room)
                    return;
                // The diagonal gives by what the boards it wraps set its ends apart beyond the
                // give of a doubled crease: its rise, as a ring's crease between two halves laid
                // outside to outside has.
                Hinge& diagonal = trial.hinges[webs[k].diagonal];
                diagonal.rise = 0;
                diagonal.rise = std::max(
                    0.0, ApartOf(trial, at, webs[k]).most - DoubledGive(trial, at, diagonal));
            }
            if (!KeepsTheBox(trial, at, gaps, extent, room, grow)) return;
            best = std::move(trial);
            bestDepth = d;
        };
        for (const Web& w : webs) {
            const Vec3 axis = poses[static_cast<std::size_t>(w.a)].Turn({0, 0, 1});
            // A panel moved by `by` along the axis: its hinge's rise, square to its own face.
            auto slide = [&](int p, double by) {
                const Vec3 np = poses[static_cast<std::size_t>(p)].Turn({0, 0, 1});
                return std::pair<int, double>{tree.hinge[static_cast<std::size_t>(p)],
                                              -by * Dot(axis, np)};
            };
            for (int k = 1; k <= kFarthest; ++k)
                for (double way : {1.0, -1.0}) {
                    const double by = way * k * t;
                    judgeTrial({slide(w.a, by)}, 0);
                    judgeTrial({slide(w.b, by)}, 0);
                    judgeTrial({slide(w.a, by), slide(w.b, by)}, 0);
                }
            // A half doubled flat under the panel it hangs from (a lid): that panel stands out
            // over both halves, carrying its own half with it.
            for (int half : {w.a, w.b}) {
                const int lid = tree.parent[static_cast<std::size_t>(half)];
                if (lid < 0 || lid == net.base || tree.hinge[static_cast<std::size_t>(lid)] < 0 ||
                    held[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(lid)])] ||
                    !lidOf(lid) || std::abs(std::abs(hingeOf(half).angle) - 180) > 1)
                    continue;
                for (int k = 1; k <= kHighest; ++k)
                    judgeTrial({{tree.hinge[static_cast<std::size_t>(lid)], k * t}}, k * t);
            }
        }
        if (bestDepth >= depth - room) break;
        // A wall standing on the base read as the web's lid (it carries no more than its half,
        // a strip and an inner wall) and stood out over it.
        bool wallOut = false;
        for (std::size_t p = 0; p < n && !wallOut; ++p) {
            const int h = tree.hinge[p];
            wallOut = h >= 0 && tree.parent[p] == net.base &&
                      best.hinges[static_cast<std::size_t>(h)].rise !=
                          laid.hinges[static_cast<std::size_t>(h)].rise;
        }
        laid = std::move(best);
        poses = FoldPoses(laid, tree, AnglesOf(laid), 1);
        crossings = judge.Crossings(poses, tolerance);
        depth = SummedDepth(crossings);
        if (!wallOut) continue;
        const BoxExtent now = ExtentLessGables(laid, poses);
        extent.lo = {std::min(extent.lo.x, now.lo.x), std::min(extent.lo.y, now.lo.y),
                     std::min(extent.lo.z, now.lo.z)};
        extent.hi = {std::max(extent.hi.x, now.hi.x), std::max(extent.hi.y, now.hi.y),
                     std::max(extent.hi.z, now.hi.z)};
    }
    // Kept where every web then lies clear: a web laid part way (a half's tip still in a wall's
    // board) folds no better, and its halves' new places change the order it closes in.
    if (onAWeb(crossings)) return;
    SwingHalvesInWhereTheyLie(laid, tree, webs);
    net = std::move(laid);
}

}  // namespace

void LayWebHalvesOnEachOther(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    LayWebHalves(net);
    LayInnerHalvesOnTheirWalls(net);
}

std::vector<char> LidWebDiagonals(const Net& net, const HingeTree& tree,
                                  std::span<const double> angles) {
    std::vector<char> diagonals(net.hinges.size(), 0);
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n ||
        tree.hinge.size() != n || angles.size() != net.hinges.size())
        return diagonals;
    const std::vector<Pose> poses = FoldPoses(net, tree, angles, 1);
    auto turned = [&](int p, double degrees) {
        const int h = tree.hinge[static_cast<std::size_t>(p)];
        return h >= 0 && std::abs(std::abs(angles[static_cast<std::size_t>(h)]) - degrees) <= 1;
    };
    const std::vector<Web> webs = WebsOf(net, tree, poses);
    for (const Web& w : webs)
        for (auto [under, square] : {std::pair{w.a, w.b}, std::pair{w.b, w.a}}) {
            const int lid = tree.parent[static_cast<std::size_t>(under)];
            if (turned(under, 180) && turned(square, 90) && lid >= 0 && lid != net.base &&
                IsLid(net, tree, poses, webs, lid))
                diagonals[w.diagonal] = 1;
        }
    return diagonals;
}

}  // namespace fold
