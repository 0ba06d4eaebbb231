// The search stage that turns what hangs from a strip-topped double wall's lining into the box.
#include "fold/Linings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Overlap.h"

namespace fold {

void TurnStripLiningsIn(Net& best, const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed) {
    const Net& net = best;
    const double t = net.thickness;
    const double strip = WidestStrip(t);
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    // The order the tree reaches the panels: the lining is the later of the two.
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<std::size_t> reached(net.panels.size(), net.panels.size());
    for (std::size_t k = 0; k < tree.order.size(); ++k)
        reached[static_cast<std::size_t>(tree.order[k])] = k;
    std::vector<int> linings;
    for (std::size_t s = 0; s < net.panels.size(); ++s) {
        const auto& hs = hingesOf[s];
        if (hs.size() != 2) continue;
        const Hinge& g = net.hinges[hs[0]];
        const Hinge& h = net.hinges[hs[1]];
        if (!Parallel(g, h)) continue;
        const double width = std::abs(Across(g, h.p));
        if (width < t || width > strip) continue;
        const int wall = g.a == static_cast<int>(s) ? g.b : g.a;
        const int lining = h.a == static_cast<int>(s) ? h.b : h.a;
        if (wall == lining) continue;
        const double wallDepth = Depth(net.panels[static_cast<std::size_t>(wall)], g);
        const double liningDepth = Depth(net.panels[static_cast<std::size_t>(lining)], h);
        if (std::abs(wallDepth - liningDepth) > 2 * t + 1) continue;
        const int later =
            reached[static_cast<std::size_t>(wall)] > reached[static_cast<std::size_t>(lining)]
                ? wall
                : lining;
        if (std::find(linings.begin(), linings.end(), later) == linings.end())
            linings.push_back(later);
    }
    // Two ways: every other hinge of the lining at 90 turned; or where a flap of the lining
    // carries a flap of its own on a crease parallel to its hinge (the lining's width carried on
    // past a jog over what its wall holds beside the strip), that flap left in the lining's
    // plane and its own flaps turned instead. False where nothing of the lining turns.
    auto turnIn = [&](int lining, Net& turned, Net& carried, bool& carries) {
        const Net from = turned;
        bool turns = false;
        carries = false;
        for (std::size_t k : hingesOf[static_cast<std::size_t>(lining)]) {
            const Hinge& g = from.hinges[k];
            const int other = g.a == lining ? g.b : g.a;
            const std::size_t op = static_cast<std::size_t>(other);
            // The strip's own creases stay; every other hinge of the lining at 90 turns.
            if (hingesOf[op].size() == 2 && Depth(from.panels[op], g) <= strip) continue;
            if (g.angle != 90) continue;
            turned.hinges[k].angle = -90, turns = true;
            bool beyond = false;
            for (std::size_t j : hingesOf[op])
                if (j != k && Parallel(from.hinges[j], g) && from.hinges[j].angle == 90)
                    carried.hinges[j].angle = -90, beyond = true;
            if (beyond)
                carried.hinges[k].angle = 0, carries = true;
            else
                carried.hinges[k].angle = -90;
        }
        return turns;
    };
    // Kept where the box then stands nearer its sizes (by two thicknesses), or no farther from
    // them with its boards sharing less (by four thicknesses of a crossing): on thick board the
    // die's allowances make up most of how far the box stands from its sizes.
    auto better = [&](const Net& trial, const Net& than) {
        if (tear(trial) > tear(than) + closed) return false;
        const double o = off(trial), was = off(than);
        return o < was - 2 * t || (o <= was && SharedBoard(trial, AnglesOf(trial)) <
                                                   SharedBoard(than, AnglesOf(than)) - 4 * t);
    };
    // A box's linings are alike by pairs (the two end walls'): those as large as each other
    // (within 2 %) are turned together first, as each alone takes a tab from only one side of
    // the box, which may then stand less than two thicknesses nearer its sizes.
    auto alike = [&](int x, int y) {
        const double a = best.panels[static_cast<std::size_t>(x)].area;
        const double b = best.panels[static_cast<std::size_t>(y)].area;
        return std::abs(a - b) <= 0.02 * std::max(a, b);
    };
    for (std::size_t i = 0; i < linings.size(); ++i) {
        Net turned = best, carried = best;
        std::size_t together = 0;
        for (std::size_t j = i; j < linings.size(); ++j) {
            if (!alike(linings[i], linings[j])) continue;
            bool carries = false;
            Net alone = turned;
            if (turnIn(linings[j], alone, carried, carries) && !carries)
                turned = std::move(alone), ++together;
        }
        if (together > 1 && better(turned, best)) best = std::move(turned);
    }
    for (int lining : linings) {
        Net turned = best, carried = best;
        bool carries = false;
        if (!turnIn(lining, turned, carried, carries)) continue;
        Net trial = std::move(turned);
        if (carries && better(carried, trial)) trial = std::move(carried);
        if (better(trial, best)) best = std::move(trial);
    }
}

namespace {

// A strip-topped double wall as the folded box holds it: its wall, strip and lining (the lining
// hung from the strip, the strip from the wall, over the tree), the lining's own hinge (moving),
// across it from the wall's board to the lining's, the wall's middle and how far the lining
// stands from it.
struct StripLining {
    std::size_t wall = 0, strip = 0, lining = 0;
    int own = -1;
    Vec3 across, wallAt;
    double gap = 0;
};

// Where each panel comes in the tree's walk (n where the walk never reaches it).
std::vector<std::size_t> ReachedAt(const HingeTree& tree, std::size_t n) {
    std::vector<std::size_t> reached(n, n);
    for (std::size_t k = 0; k < tree.order.size(); ++k)
        reached[static_cast<std::size_t>(tree.order[k])] = k;
    return reached;
}

// Whether hinge h turns at all at angles (the net's own angle where angles has none for it).
bool Turning(const Net& net, std::span<const double> angles, int h) {
    return h >= 0 && std::abs(static_cast<std::size_t>(h) < angles.size()
                                  ? angles[static_cast<std::size_t>(h)]
                                  : net.hinges[static_cast<std::size_t>(h)].angle) > 1e-9;
}

std::vector<StripLining> StripLiningsOf(const Net& net, const HingeTree& tree,
                                        std::span<const double> angles,
                                        std::span<const Pose> poses) {
    std::vector<StripLining> out;
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || poses.size() < n) return out;
    const double t = net.thickness;
    const double strip = WidestStrip(t);
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    const std::vector<std::size_t> reached = ReachedAt(tree, n);
    auto moving = [&](int h) { return Turning(net, angles, h); };
    for (std::size_t s = 0; s < n; ++s) {
        const auto& hs = hingesOf[s];
        if (hs.size() != 2 || reached[s] == n) continue;
        const Hinge& g = net.hinges[hs[0]];
        const Hinge& h = net.hinges[hs[1]];
        if (!Parallel(g, h)) continue;
        const double width = std::abs(Across(g, h.p));
        if (width < t || width > strip) continue;
        int wall = g.a == static_cast<int>(s) ? g.b : g.a;
        int lining = h.a == static_cast<int>(s) ? h.b : h.a;
        if (wall == lining || wall < 0 || lining < 0) continue;
        const double wallDepth = Depth(net.panels[static_cast<std::size_t>(wall)], g);
        const double liningDepth = Depth(net.panels[static_cast<std::size_t>(lining)], h);
        if (std::abs(wallDepth - liningDepth) > 2 * t + 1) continue;
        // The lining hangs from the strip, the strip from its wall.
        if (tree.parent[static_cast<std::size_t>(lining)] != static_cast<int>(s))
            std::swap(wall, lining);
        const std::size_t w = static_cast<std::size_t>(wall), l = static_cast<std::size_t>(lining);
        if (tree.parent[l] != static_cast<int>(s) || tree.parent[s] != wall) continue;
        const int own = tree.hinge[l];
        if (!moving(own)) continue;
        // Across the double wall: from the wall's board to the lining's.
        Vec3 across = poses[w].Turn({0, 0, 1});
        const Vec2 wc = net.panels[w].centroid, lc = net.panels[l].centroid;
        const Vec3 wallAt = poses[w].Apply({wc.x, wc.y, 0});
        const double liningAt = Dot(across, poses[l].Apply({lc.x, lc.y, 0})) - Dot(across, wallAt);
        if (std::abs(liningAt) > 8 * t + 1) continue;
        if (liningAt < 0) across = {-across.x, -across.y, -across.z};
        out.push_back({w, s, l, own, across, wallAt, std::abs(liningAt)});
    }
    return out;
}

}  // namespace

std::vector<std::pair<int, int>> LiningTurns(const Net& net, const HingeTree& tree,
                                             std::span<const double> angles,
                                             std::span<const Pose> poses,
                                             std::vector<int>* turnedFirst) {
    std::vector<std::pair<int, int>> out;
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || tree.hinge.size() != n || poses.size() < n) return out;
    const double t = net.thickness;
    const std::vector<std::size_t> reached = ReachedAt(tree, n);
    auto moving = [&](int h) { return Turning(net, angles, h); };
    const double facing = std::cos(8 * std::numbers::pi / 180);
    // Whether panel p carries nothing that turns, turns itself, hangs from a panel that closes
    // over from its wall (not a wall's own corner flap), and every moving hinge on its way to the
    // base turns about its folded face's normal (within a degree): p turned first then stays in
    // the plane it folds into.
    const double square = std::cos(std::numbers::pi / 180);
    auto keptInPlane = [&](std::size_t p) {
        if (!moving(tree.hinge[p])) return false;
        for (std::size_t c = 0; c < n; ++c)
            if (tree.parent[c] == static_cast<int>(p) && moving(tree.hinge[c])) return false;
        const Vec3 normal = poses[p].Turn({0, 0, 1});
        int turns = 0;
        for (int q = tree.parent[p]; q >= 0 && tree.parent[static_cast<std::size_t>(q)] >= 0;
             q = tree.parent[static_cast<std::size_t>(q)]) {
            const int h = tree.hinge[static_cast<std::size_t>(q)];
            if (!moving(h)) continue;
            const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
            const Vec2 d{g.q.x - g.p.x, g.q.y - g.p.y};
            const double len = std::hypot(d.x, d.y);
            if (len <= 0) return false;
            const Vec3 axis =
                poses[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(q)])].Turn(
                    {d.x / len, d.y / len, 0});
            if (std::abs(Dot(axis, normal)) < square) return false;
            ++turns;
        }
        return turns > 1;
    };
    // The double walls found so far: inward across each, its wall's middle, how deep its lining
    // reaches and its hinge.
    struct Double {
        Vec3 across, at;
        double reach;
        int own;
    };
    std::vector<Double> doubles;
    for (const StripLining& d : StripLiningsOf(net, tree, angles, poses)) {
        const std::size_t s = d.strip, w = d.wall, l = d.lining;
        const int wall = static_cast<int>(w), lining = static_cast<int>(l), own = d.own;
        const Vec3 across = d.across, wallAt = d.wallAt;
        const double gap = d.gap;
        // The wall stands before its strip and lining fold over its top, and of two double walls
        // facing each other nearer than their linings reach together, the one's lining is down
        // before the other's strip turns.
        if (moving(tree.hinge[w]) && moving(tree.hinge[s]))
            out.push_back({tree.hinge[w], tree.hinge[s]});
        const double reach = Depth(net.panels[l], net.hinges[static_cast<std::size_t>(own)]);
        for (const Double& o : doubles) {
            if (Dot(o.across, across) > -facing) continue;
            const double apart = Dot(across, Minus(o.at, wallAt));
            if (apart > 0 && apart < reach + o.reach && moving(tree.hinge[s]))
                out.push_back({o.own, tree.hinge[s]});
        }
        doubles.push_back({across, wallAt, reach, own});
        // The lining's extent in its own flat frame.
        double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
        for (const Vec2& v : net.panels[l].outline)
            lo[0] = std::min(lo[0], v.x), lo[1] = std::min(lo[1], v.y),
            hi[0] = std::max(hi[0], v.x), hi[1] = std::max(hi[1], v.y);
        const Pose back = poses[l].Inverse();
        for (std::size_t p = 0; p < n; ++p) {
            if (p == w || p == l || p == s || reached[p] == n || tree.parent[p] < 0) continue;
            if (std::abs(Dot(poses[p].Turn({0, 0, 1}), across)) < facing) continue;
            const Vec2 pc = net.panels[p].centroid;
            const double at = Dot(across, poses[p].Apply({pc.x, pc.y, 0})) - Dot(across, wallAt);
            // Beside the lining, in its layer, a flap its panels' turns keep in its plane turns
            // in with them from the start.
            if (turnedFirst && std::abs(at - gap) < 0.5 * t && keptInPlane(p)) {
                const int first = tree.hinge[p];
                if (std::find(turnedFirst->begin(), turnedFirst->end(), first) ==
                    turnedFirst->end())
                    turnedFirst->push_back(first);
            }
            // Between the two, or inside the lining; beside the lining, in its layer, neither.
            if (at <= 0.25 * t || at > gap + 8 * t + 1 || std::abs(at - gap) < 0.5 * t) continue;
            // Over the lining, seen square to it.
            double plo[2] = {1e300, 1e300}, phi[2] = {-1e300, -1e300};
            for (const Vec2& v : net.panels[p].outline) {
                const Vec3 q = back.Apply(poses[p].Apply({v.x, v.y, 0}));
                plo[0] = std::min(plo[0], q.x), plo[1] = std::min(plo[1], q.y);
                phi[0] = std::max(phi[0], q.x), phi[1] = std::max(phi[1], q.y);
            }
            if (std::min(hi[0], phi[0]) - std::max(lo[0], plo[0]) <= 2 * t ||
                std::min(hi[1], phi[1]) - std::max(lo[1], plo[1]) <= 2 * t)
                continue;
            // The hinges that bring the board there: its way up to the panel hung from a base.
            std::vector<int> way;
            for (int q = static_cast<int>(p);
                 q >= 0 && tree.parent[static_cast<std::size_t>(q)] >= 0;
                 q = tree.parent[static_cast<std::size_t>(q)]) {
                const int up = tree.parent[static_cast<std::size_t>(q)];
                if (q == wall || q == static_cast<int>(s) || q == lining) break;
                const bool fromBase = tree.parent[static_cast<std::size_t>(up)] < 0;
                if (moving(tree.hinge[static_cast<std::size_t>(q)]) && (at < gap || !fromBase))
                    way.push_back(tree.hinge[static_cast<std::size_t>(q)]);
            }
            for (int hinge : way)
                out.push_back(at < gap ? std::pair{hinge, own} : std::pair{own, hinge});
        }
    }
    return out;
}

LiningSweeps SweptByLiningFlaps(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, std::span<const Pose> poses) {
    LiningSweeps out;
    const std::size_t n = net.panels.size();
    const std::vector<StripLining> linings = StripLiningsOf(net, tree, angles, poses);
    if (linings.empty()) return out;
    const double t = net.thickness;
    auto moving = [&](int h) {
        return h >= 0 && static_cast<std::size_t>(h) < angles.size() &&
               std::abs(angles[static_cast<std::size_t>(h)]) > 1e-9;
    };
    // Whether panel p lies beyond panel q over the tree (q itself included).
    auto beyond = [&](std::size_t p, std::size_t q) {
        for (int r = static_cast<int>(p); r >= 0; r = tree.parent[static_cast<std::size_t>(r)])
            if (r == static_cast<int>(q)) return true;
        return false;
    };
    std::vector<Pose> backs(n);
    for (std::size_t p = 0; p < n; ++p) backs[p] = poses[p].Inverse();
    // Each board's box where it lies (both faces of its outline), a point outside it in no
    // board: most points of a sweep are told so without turning them back into the board.
    std::vector<std::array<double, 6>> boxes(n);
    for (std::size_t p = 0; p < n; ++p) {
        std::array<double, 6>& b = boxes[p];
        b = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
        for (const Vec2& v : net.panels[p].outline)
            for (double z : {0.0, -t}) {
                const Vec3 w = poses[p].Apply({v.x, v.y, z});
                b = {std::min(b[0], w.x), std::min(b[1], w.y), std::min(b[2], w.z),
                     std::max(b[3], w.x), std::max(b[4], w.y), std::max(b[5], w.z)};
            }
        const double e = 1e-6 * (1 + std::max({std::abs(b[0]), std::abs(b[1]), std::abs(b[2]),
                                               std::abs(b[3]), std::abs(b[4]), std::abs(b[5])}));
        for (std::size_t k = 0; k < 3; ++k) b[k] -= e, b[3 + k] += e;
    }
    // Whether point x (the whole net's frame) lies in panel p's board, its faces a tenth of the
    // board in.
    auto inBoard = [&](std::size_t p, const Vec3& x) {
        const std::array<double, 6>& b = boxes[p];
        if (x.x < b[0] || x.y < b[1] || x.z < b[2] || x.x > b[3] || x.y > b[4] || x.z > b[5])
            return false;
        const Vec3 q = backs[p].Apply(x);
        return q.z < -0.1 * t && q.z > -0.9 * t && InsideRing(net.panels[p].outline, {q.x, q.y});
    };
    // Points along a flap's outline, half a board apart, in the middle of its board (each
    // flap's worked out once).
    std::vector<std::vector<Vec3>> alongOf(n);
    std::vector<char> alongDone(n, 0);
    auto along = [&](std::size_t f) -> const std::vector<Vec3>& {
        std::vector<Vec3>& pts = alongOf[f];
        if (alongDone[f]) return pts;
        alongDone[f] = 1;
        const std::vector<Vec2>& o = net.panels[f].outline;
        for (std::size_t k = 0; k < o.size(); ++k) {
            const Vec2 a = o[k], b = o[(k + 1) % o.size()];
            const int parts = std::clamp(
                static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / (0.5 * t))), 1, 1000);
            for (int j = 0; j < parts; ++j) {
                const double u = static_cast<double>(j) / parts;
                pts.push_back({a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, -0.5 * t});
            }
        }
        return pts;
    };
    constexpr int kBack = 20;  // the lining's turn back from where it lies, in parts
    for (const StripLining& d : linings) {
        // The lining's flaps that fold the other way from it, into the box (its locking flaps).
        const double own = angles[static_cast<std::size_t>(d.own)];
        std::vector<std::size_t> flaps;
        for (std::size_t f = 0; f < n; ++f)
            if (tree.parent[f] == static_cast<int>(d.lining) && moving(tree.hinge[f]) &&
                angles[static_cast<std::size_t>(tree.hinge[f])] * own < 0)
                flaps.push_back(f);
        if (flaps.empty()) continue;
        // The boards it may pass: moving, not the double wall's own nor what the lining carries,
        // and not crossing the flap where it lies.
        std::vector<std::size_t> boards;
        for (std::size_t p = 0; p < n; ++p) {
            if (p == d.wall || p == d.strip || beyond(p, d.lining) ||
                net.panels[p].outline.empty() || !moving(tree.hinge[p]))
                continue;
            bool own = false;
            for (std::size_t f : flaps)
                for (const Vec3& x : along(f)) own = own || inBoard(p, poses[f].Apply(x));
            if (!own) boards.push_back(p);
        }
        std::vector<double> turned(net.hinges.size());
        for (std::size_t h = 0; h < turned.size(); ++h)
            turned[h] = h < angles.size() ? angles[h] : net.hinges[h].angle;
        // Which of boards a point of flap f passes through as hinge h turns from flat to where
        // it lies, marked in hit.
        std::vector<Vec3> placed;  // the flap's points where it stands at one part of the sweep
        auto sweep = [&](std::size_t f, int h, std::vector<char>& hit) {
            const std::vector<Vec3>& pts = along(f);
            const double angle = turned[static_cast<std::size_t>(h)];
            for (int k = 1; k < kBack; ++k) {
                turned[static_cast<std::size_t>(h)] = angle * (1 - static_cast<double>(k) / kBack);
                const Pose at = FoldPoses(net, tree, turned, 1.0)[f];
                placed.clear();
                std::array<double, 6> box{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
                for (const Vec3& x : pts) {
                    const Vec3 w = placed.emplace_back(at.Apply(x));
                    box = {std::min(box[0], w.x), std::min(box[1], w.y), std::min(box[2], w.z),
                           std::max(box[3], w.x), std::max(box[4], w.y), std::max(box[5], w.z)};
                }
                // Each board the flap's points may reach there, point by point.
                for (std::size_t p : boards) {
                    const std::array<double, 6>& b = boxes[p];
                    if (hit[p] || box[3] < b[0] || box[4] < b[1] || box[5] < b[2] ||
                        box[0] > b[3] || box[1] > b[4] || box[2] > b[5])
                        continue;
                    for (const Vec3& w : placed)
                        if (inBoard(p, w)) {
                            hit[p] = 1;
                            break;
                        }
                }
            }
            turned[static_cast<std::size_t>(h)] = angle;
        };
        std::vector<char> swept(n, 0);
        for (std::size_t f : flaps) sweep(f, d.own, swept);
        // Only where the lining's flaps come in under a board closing over them.
        if (std::find(swept.begin(), swept.end(), 1) == swept.end()) continue;
        for (std::size_t p = 0; p < n; ++p)
            if (swept[p]) out.after.push_back({d.own, tree.hinge[p]});
        // A board held between the wall and its lining that lies beyond the wall while flat (a
        // side wall's corner flap reaching past the box's end) swings in to its place round the
        // wall's edge: it turns before the wall stands.
        for (std::size_t p = 0; p < n; ++p) {
            const int h = tree.hinge[p];
            if (p == d.wall || p == d.strip || beyond(p, d.lining) || beyond(d.wall, p) ||
                tree.parent[p] == static_cast<int>(d.wall) || net.panels[p].outline.empty() ||
                !moving(h) || !moving(tree.hinge[d.wall]))
                continue;
            // A wall's own flap: the panel it hangs from stands from the base.
            const int from = tree.parent[p];
            if (from < 0 || tree.parent[static_cast<std::size_t>(from)] < 0 ||
                tree.parent[static_cast<std::size_t>(
                    tree.parent[static_cast<std::size_t>(from)])] >= 0)
                continue;
            if (std::abs(Dot(poses[p].Turn({0, 0, 1}), d.across)) < 0.99) continue;
            const Vec2 pc = net.panels[p].centroid;
            const double at =
                Dot(d.across, poses[p].Apply({pc.x, pc.y, 0})) - Dot(d.across, d.wallAt);
            if (at <= -0.5 * t || at >= d.gap + 0.5 * t) continue;
            const double angle = turned[static_cast<std::size_t>(h)];
            turned[static_cast<std::size_t>(h)] = 0;
            const Pose flat = FoldPoses(net, tree, turned, 1.0)[p];
            turned[static_cast<std::size_t>(h)] = angle;
            double least = 0;
            for (const Vec2& v : net.panels[p].outline)
                least = std::min(
                    least, Dot(d.across, flat.Apply({v.x, v.y, 0})) - Dot(d.across, d.wallAt));
            if (least < -2 * t) out.before.push_back({h, tree.hinge[d.wall]});
        }
        // A flap that would pass through a board standing (not one closing after the lining)
        // turned on the lining down turns before the lining folds.
        for (std::size_t f : flaps) {
            std::vector<char> hit = swept;
            sweep(f, tree.hinge[f], hit);
            for (std::size_t p = 0; p < n; ++p)
                if (hit[p] && !swept[p]) {
                    out.before.push_back({tree.hinge[f], d.own});
                    break;
                }
        }
    }
    return out;
}

}  // namespace fold
