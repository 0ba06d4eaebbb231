// A gable top's twin fins laid each on its own half's side of the other (fold/TwinFins.h).
#include "fold/TwinFins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"

namespace fold {
namespace {

// Two boards doubled on each other: their normals opposite within a degree.
const double kFacing = std::cos(std::numbers::pi / 180);

// Whether after crosses no more than before in all, nor deeper at its deepest (to room).
bool CrossesNoMore(std::span<const BoardCrossing> before, std::span<const BoardCrossing> after,
                   double room) {
    auto deepest = [](std::span<const BoardCrossing> c) {
        double d = 0;
        for (const BoardCrossing& x : c) d = std::max(d, x.depth);
        return d;
    };
    return SummedDepth(after) <= SummedDepth(before) + room &&
           deepest(after) <= deepest(before) + room;
}

// The ridge opened for the fins standing at a corner between the roofs' fins, where they are more
// than the ridge gives room for (the last corner holds the glue flap's run-on's fin besides the
// gusset's pair): the roof on the far side steps out by v (along its fin's normal, away from
// the other roof), with all it carries and each board of the top doubled under it (a gusset's
// half, following by its crease where the step lies square to it, else by the step's part
// along its normal, which keeps it doubled), with what that carries. Then each fin of the
// corner stands at its place along d (places: the other roof's fin's and a board each on), its
// crease from its half rising by the difference. A crease of a ring between boards moved
// unlike gives by as far as its ends then part (a board and a half at most), the twins' crease
// by as far as its ends lie apart. The moved net's poses, empty where not laid.
std::vector<Pose> OpenTheRidgeForTwins(Net& trial, const HingeTree& tree,
                                       std::span<const Pose> poses, int roof, Vec3 v,
                                       std::span<const std::pair<int, double>> places, Vec3 d,
                                       std::size_t twinCrease) {
    const std::size_t np = trial.panels.size();
    const double t = trial.thickness;
    auto normal = [&](std::size_t p) { return poses[p].Turn({0, 0, 1}); };
    const Vec3 nr = normal(static_cast<std::size_t>(roof));
    const Vec3 origin = poses[static_cast<std::size_t>(roof)].Apply({0, 0, 0});
    // Each board's step, and the board leading the branch it stepped with (-1: it stayed).
    std::vector<int> leader(np, -1);
    std::vector<Vec3> step(np, Vec3{});
    // The crease q hangs from takes by (q's move less its parent's) as a rise and a slide.
    auto take = [&](std::size_t q, Vec3 by) {
        const Vec3 nq = normal(q);
        const Vec3 sl = SlideOf(trial, tree, poses, static_cast<int>(q));
        const double on = Dot(by, sl), off = Dot(by, nq);
        const Vec3 rest{by.x - sl.x * on - nq.x * off, by.y - sl.y * on - nq.y * off,
                        by.z - sl.z * on - nq.z * off};
        if (std::sqrt(Dot(rest, rest)) > 1e-3 * t) return false;
        Hinge& k = trial.hinges[static_cast<std::size_t>(tree.hinge[q])];
        k.slide += on;
        k.rise -= off;
        return true;
    };
    auto follow = [&](std::size_t q, Vec3 by) {
        if (!take(q, by)) {
            const Vec3 nq = normal(q);
            const double off = Dot(by, nq);
            by = {nq.x * off, nq.y * off, nq.z * off};
            take(q, by);
        }
        step[q] = by;
        leader[q] = static_cast<int>(q);
    };
    if (tree.hinge[static_cast<std::size_t>(roof)] < 0) return {};
    // What hangs beyond the roof (read down the tree once, each panel after its parent).
    std::vector<char> onRoof(np, 0);
    onRoof[static_cast<std::size_t>(roof)] = 1;
    for (int q : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(q)];
        if (up >= 0 && onRoof[static_cast<std::size_t>(up)])
            onRoof[static_cast<std::size_t>(q)] = 1;
    }
    follow(static_cast<std::size_t>(roof), v);
    for (std::size_t q = 0; q < np; ++q) {
        if (!trial.panels[q].gable || tree.hinge[q] < 0 || onRoof[q]) continue;
        const Vec3 o = Minus(poses[q].Apply({0, 0, 0}), origin);
        if (Dot(normal(q), nr) <= -kFacing && std::abs(Dot(o, nr)) <= 2 * t) follow(q, v);
    }
    // What hangs beyond a board that stepped steps with it (read down the tree once).
    for (int q : tree.order) {
        const std::size_t c = static_cast<std::size_t>(q);
        const int up = tree.parent[c];
        if (up < 0 || leader[c] >= 0 || leader[static_cast<std::size_t>(up)] < 0) continue;
        leader[c] = leader[static_cast<std::size_t>(up)];
        step[c] = step[static_cast<std::size_t>(up)];
    }
    // Each fin of the corner to its place.
    std::vector<Pose> at = FoldPoses(trial, tree, AnglesOf(trial), 1);
    std::vector<char> placed(np, 0);
    for (const auto& [p, place] : places) {
        const std::size_t q = static_cast<std::size_t>(p);
        const Panel& panel = trial.panels[q];
        const double now = Dot(at[q].Apply({panel.centroid.x, panel.centroid.y, -t / 2}), d);
        trial.hinges[static_cast<std::size_t>(tree.hinge[q])].rise -=
            (place - now) * Dot(d, normal(q));
        placed[q] = 1;
    }
    at = FoldPoses(trial, tree, AnglesOf(trial), 1);
    // The creases of the rings between boards stepped unlike give by as far as they part.
    const CreaseGaps was = CreaseGapsOf(trial, poses), now = CreaseGapsOf(trial, at);
    for (std::size_t h = 0; h < trial.hinges.size(); ++h) {
        Hinge& k = trial.hinges[h];
        if (k.a < 0 || k.b < 0 || k.a == k.b || static_cast<std::size_t>(k.a) >= np ||
            static_cast<std::size_t>(k.b) >= np)
            continue;
        const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        const double opened = now.apart[h] - was.apart[h];
        if (h == twinCrease) {
            if (now.apart[h] > std::abs(k.rise)) k.rise = k.rise < 0 ? -now.apart[h] : now.apart[h];
            continue;
        }
        if (opened <= 1e-6 || (leader[a] == leader[b] && !placed[a] && !placed[b])) continue;
        if (opened > std::sqrt(2.0) * t + 1e-6) return {};
        k.rise += k.rise < 0 ? -opened : opened;
    }
    return FoldPoses(trial, tree, AnglesOf(trial), 1);
}

}  // namespace

void LayTwinFinsOnTheirHalves(Net& net) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (np < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= np ||
        std::none_of(net.panels.begin(), net.panels.end(), [](const Panel& p) { return p.gable; }))
        return;
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    if (tree.hinge.size() != np) return;
    // The roofs: the top's two largest panels; their crease's line the fins are read against.
    std::vector<int> top;
    for (std::size_t p = 0; p < np; ++p)
        if (net.panels[p].gable) top.push_back(static_cast<int>(p));
    if (top.size() < 3) return;
    const int roof = *std::max_element(top.begin(), top.end(), [&](int i, int j) {
        return net.panels[static_cast<std::size_t>(i)].area <
               net.panels[static_cast<std::size_t>(j)].area;
    });
    const int roofCrease = tree.hinge[static_cast<std::size_t>(roof)];
    if (roofCrease < 0 || static_cast<std::size_t>(roofCrease) >= nh) return;
    std::vector<char> carries(np, 0);
    for (std::size_t p = 0; p < np; ++p)
        if (tree.parent[p] >= 0) carries[static_cast<std::size_t>(tree.parent[p])] = 1;
    // A fin: a panel of the top carrying nothing, hung from a panel by a crease along the roofs'
    // line above it.
    auto fin = [&](int p) {
        if (p < 0 || static_cast<std::size_t>(p) >= np) return false;
        const std::size_t q = static_cast<std::size_t>(p);
        const int h = tree.hinge[q];
        if (!net.panels[q].gable || carries[q] || h < 0 || static_cast<std::size_t>(h) >= nh ||
            tree.parent[q] < 0)
            return false;
        const Hinge& own = net.hinges[static_cast<std::size_t>(h)];
        const Hinge& line = net.hinges[static_cast<std::size_t>(roofCrease)];
        return Parallel(own, line) && std::abs(Across(line, own.p)) > 0.5;
    };
    // The two roofs (the top's largest panels) and the fins they carry.
    std::vector<int> roofs = top;
    std::partial_sort(roofs.begin(), roofs.begin() + 2, roofs.end(), [&](int i, int j) {
        return net.panels[static_cast<std::size_t>(i)].area >
               net.panels[static_cast<std::size_t>(j)].area;
    });
    roofs.resize(2);
    std::vector<int> roofFins;
    for (int p : top)
        if (fin(p) && (tree.parent[static_cast<std::size_t>(p)] == roofs[0] ||
                       tree.parent[static_cast<std::size_t>(p)] == roofs[1]))
            roofFins.push_back(p);
    std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    const BoardJudge judge(net);
    const double tolerance = CrossingTolerance(net), room = 1e-3 * t;
    std::vector<BoardCrossing> crossings = judge.Crossings(poses, tolerance);
    const CreaseGaps gaps = CreaseGapsOf(net, poses);
    const BoxExtent extent = ExtentLessGables(net, poses);
    auto normal = [&](int p) { return poses[static_cast<std::size_t>(p)].Turn({0, 0, 1}); };
    // The middle of a fin's board, and the middle of its crease where the half it stands on
    // carries it (the fin's foot).
    auto middle = [&](int p) {
        const Panel& panel = net.panels[static_cast<std::size_t>(p)];
        return poses[static_cast<std::size_t>(p)].Apply(
            {panel.centroid.x, panel.centroid.y, -t / 2});
    };
    auto foot = [&](int p) {
        const Hinge& h =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])];
        const Pose& on = poses[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(p)])];
        return on.Apply({(h.p.x + h.q.x) / 2, (h.p.y + h.q.y) / 2, 0});
    };
    // The top's fins by where their boards begin along x, with the longest one's reach: those
    // that may stand at a corner are found by a search, not a pass over all.
    struct Reach {
        double lo, hi;  // along x, in the box
        int panel;
    };
    std::vector<Reach> fins;
    double longest = 0;
    auto indexFins = [&]() {
        fins.clear();
        longest = 0;
        for (int p : top) {
            if (!fin(p)) continue;
            Reach r{1e300, -1e300, p};
            for (Vec2 e : net.panels[static_cast<std::size_t>(p)].outline) {
                const double x = poses[static_cast<std::size_t>(p)].Apply({e.x, e.y, 0}).x;
                r.lo = std::min(r.lo, x), r.hi = std::max(r.hi, x);
            }
            longest = std::max(longest, r.hi - r.lo);
            fins.push_back(r);
        }
        std::sort(fins.begin(), fins.end(),
                  [](const Reach& i, const Reach& j) { return i.lo < j.lo; });
    };
    indexFins();
    // More fins at a twin pair's corner (those standing in the pair's place across its plane)
    // than the ridge there gives room for: it opens for them (OpenTheRidgeForTwins). The roof
    // that steps out is the one whose fin has fins of the corner outside it, on its roof's side.
    auto OpenFor = [&](std::size_t h, int a, int b) {
        const Vec3 n = normal(a);
        const Vec3 c = std::abs(n.x) < 0.9 ? Cross(n, {1, 0, 0}) : Cross(n, {0, 1, 0});
        const double cl = std::sqrt(Dot(c, c));
        const Vec3 u1{c.x / cl, c.y / cl, c.z / cl};
        const Vec3 u2 = Cross(n, u1);
        auto reach = [&](int p) {
            std::array<double, 4> r{1e300, -1e300, 1e300, -1e300};
            for (Vec2 e : net.panels[static_cast<std::size_t>(p)].outline) {
                const Vec3 w = poses[static_cast<std::size_t>(p)].Apply({e.x, e.y, 0});
                r[0] = std::min(r[0], Dot(w, u1)), r[1] = std::max(r[1], Dot(w, u1));
                r[2] = std::min(r[2], Dot(w, u2)), r[3] = std::max(r[3], Dot(w, u2));
            }
            return r;
        };
        const std::array<double, 4> pair = reach(a);
        auto atTheCorner = [&](int p) {
            const std::array<double, 4> r = reach(p);
            return std::abs(Dot(normal(p), n)) >= kFacing &&
                   std::min(r[1], pair[1]) - std::max(r[0], pair[0]) > t &&
                   std::min(r[3], pair[3]) - std::max(r[2], pair[2]) > t;
        };
        std::array<int, 2> roofFin{-1, -1};
        for (int r : roofFins) {
            if (!atTheCorner(r)) continue;
            const int s = tree.parent[static_cast<std::size_t>(r)] == roofs[0] ? 0 : 1;
            if (roofFin[static_cast<std::size_t>(s)] >= 0) return false;
            roofFin[static_cast<std::size_t>(s)] = r;
        }
        if (roofFin[0] < 0 || roofFin[1] < 0) return false;
        // Along d, from the first roof's fin to the second's; how many of the corner's fins
        // stand outside each roof's fin.
        const double sign = Dot(Minus(middle(roofFin[1]), middle(roofFin[0])), n) > 0 ? 1 : -1;
        const Vec3 d{n.x * sign, n.y * sign, n.z * sign};
        const double s0 = Dot(middle(roofFin[0]), d), s1 = Dot(middle(roofFin[1]), d);
        std::vector<int> corner;
        int out0 = 0, out1 = 0;
        double lo = 1e300, hi = -1e300;
        for (Vec2 e : net.panels[static_cast<std::size_t>(a)].outline) {
            const double x = poses[static_cast<std::size_t>(a)].Apply({e.x, e.y, 0}).x;
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        const auto first = std::lower_bound(fins.begin(), fins.end(), lo - longest - t,
                                            [](const Reach& r, double x) { return r.lo < x; });
        for (auto it = first; it != fins.end() && it->lo <= hi + t; ++it) {
            const int p = it->panel;
            if (it->hi < lo - t || p == roofFin[0] || p == roofFin[1] || !atTheCorner(p)) continue;
            const double sp = Dot(middle(p), d);
            if (sp < s0 - t / 2) ++out0;
            if (sp > s1 + t / 2) ++out1;
            corner.push_back(p);
        }
        if ((out0 > 0) == (out1 > 0)) return false;
        // F stays, R steps out; e runs from F to R.
        const int F = out1 > 0 ? roofFin[0] : roofFin[1], R = out1 > 0 ? roofFin[1] : roofFin[0];
        const Vec3 e = out1 > 0 ? d : Vec3{-d.x, -d.y, -d.z};
        const double sF = Dot(middle(F), e), sR = Dot(middle(R), e);
        std::vector<std::pair<double, int>> between, twins;
        for (int p : corner) {
            const double sp = Dot(middle(p), e);
            if (sp <= sF + t / 2 || sp > sR + 2 * t + t / 10) continue;
            if (p == a || p == b)
                twins.push_back({Dot(foot(p), e), p});
            else
                between.push_back({sp, p});
        }
        if (twins.size() != 2) return false;
        std::sort(between.begin(), between.end());
        std::sort(twins.begin(), twins.end());
        between.insert(between.end(), twins.begin(), twins.end());
        const double open = static_cast<double>(between.size()) * t - (sR - sF - t);
        if (open <= t / 10 || open > t + t / 10) return false;
        std::vector<std::pair<int, double>> places;
        for (std::size_t i = 0; i < between.size(); ++i)
            places.push_back({between[i].second, sF + t * static_cast<double>(i + 1)});
        Net trial = net;
        const std::vector<Pose> at =
            OpenTheRidgeForTwins(trial, tree, poses, tree.parent[static_cast<std::size_t>(R)],
                                 {e.x * open, e.y * open, e.z * open}, places, e, h);
        if (at.empty()) return false;
        const std::vector<BoardCrossing> after = judge.Crossings(at, tolerance);
        if (!CrossesNoMore(crossings, after, room) || !KeepsTheBox(trial, at, gaps, extent, room))
            return false;
        net = std::move(trial);
        poses = at;
        crossings = after;
        indexFins();
        return true;
    };
    for (std::size_t h = 0; h < nh; ++h) {
        const Hinge& k = net.hinges[h];
        if (!fin(k.a) || !fin(k.b) || k.a == k.b) continue;
        const std::size_t a = static_cast<std::size_t>(k.a), b = static_cast<std::size_t>(k.b);
        if (tree.hinge[a] == static_cast<int>(h) || tree.hinge[b] == static_cast<int>(h)) continue;
        const Vec3 n = normal(k.a);
        if (Dot(n, normal(k.b)) > -kFacing) continue;
        const double feet = Dot(Minus(foot(k.a), foot(k.b)), n);
        const double boards = Dot(Minus(middle(k.a), middle(k.b)), n);
        if (std::abs(feet) < t / 2) continue;
        if (OpenFor(h, k.a, k.b)) continue;
        // Boards side by side, and each board on the other's side.
        if (std::abs(std::abs(boards) - t) > t / 10 || feet * boards >= 0) continue;
        Net trial = net;
        // Each moves across by the other's place: a by -boards along n, b by +boards along n
        // (its own normal -n); the crease it hangs from rises by the move.
        trial.hinges[static_cast<std::size_t>(tree.hinge[a])].rise += boards;
        trial.hinges[static_cast<std::size_t>(tree.hinge[b])].rise += boards;
        const std::vector<Pose> at = FoldPoses(trial, tree, AnglesOf(trial), 1);
        // Their crease now folds round both boards, outside face to outside face: it gives by
        // as far as its ends then lie apart (two boards).
        {
            Hinge& twin = trial.hinges[h];
            double apart = 0;
            for (Vec2 e : {twin.p, twin.q}) {
                const Vec3 d = Minus(at[a].Apply({e.x, e.y, 0}), at[b].Apply({e.x, e.y, 0}));
                apart = std::max(apart, std::sqrt(Dot(d, d)));
            }
            if (apart > std::abs(twin.rise)) twin.rise = twin.rise < 0 ? -apart : apart;
        }
        const std::vector<BoardCrossing> after = judge.Crossings(at, tolerance);
        if (!CrossesNoMore(crossings, after, room) || !KeepsTheBox(trial, at, gaps, extent, room))
            continue;
        net = std::move(trial);
        poses = at;
        crossings = after;
    }
}

}  // namespace fold
