// A tray's ears squared in where nothing stands in their way: before the walls they lie inside
// stand, or on their own walls lying flat, which then swing them in inside those walls.
#include "fold/Ears.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "fold/HingeLines.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
// Boards off the outer wall's plane an ear may lie (inside a double wall's layers).
constexpr double kNear = 8;

}  // namespace

FoldOrder SquareEarsInsideTheirWalls(const Net& net, const HingeTree& tree,
                                     std::span<const double> angles, const FoldOrder& order,
                                     Ears way, std::span<const char> tube,
                                     std::span<const char> glued) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    // A tube glued shut stands whole before its ends close: its walls' end flaps are no ears.
    const bool gluedShut = std::find(glued.begin(), glued.end(), 1) != glued.end();
    auto ofTheTube = [&](int p) {
        const auto q = static_cast<std::size_t>(p);
        return gluedShut && ((q < tube.size() && tube[q]) || (q < glued.size() && glued[q]));
    };
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const double t = net.thickness;
    std::vector<int> children(n, 0);
    std::vector<std::vector<int>> hingesOf(n);
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0) ++children[static_cast<std::size_t>(tree.parent[p])];
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a >= 0) hingesOf[static_cast<std::size_t>(g.a)].push_back(static_cast<int>(h));
        if (g.b >= 0) hingesOf[static_cast<std::size_t>(g.b)].push_back(static_cast<int>(h));
    }
    auto across = [&](int h, int p) {
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        return g.a == p ? g.b : g.a;
    };
    // Whether v lies on the crease h, within half a board.
    auto onCrease = [&](Vec2 v, int h) {
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        const double dx = g.q.x - g.p.x, dy = g.q.y - g.p.y, len2 = dx * dx + dy * dy;
        if (len2 <= 0) return false;
        const double u = std::clamp(((v.x - g.p.x) * dx + (v.y - g.p.y) * dy) / len2, 0.0, 1.0);
        return std::hypot(g.p.x + u * dx - v.x, g.p.y + u * dy - v.y) <= t / 2;
    };
    // Each ear found: the board its walls stand on, its crease, its wall's and the outer wall's.
    struct Found {
        int floor, ear, wall, outer;
    };
    std::vector<Found> found;
    for (std::size_t e = 0; e < n; ++e) {
        const int h = tree.hinge[e], w = tree.parent[e];
        if (h < 0 || w < 0 || children[e] != 0 || hingesOf[e].size() != 1 || ofTheTube(w)) continue;
        if (std::abs(std::abs(full[static_cast<std::size_t>(h)]) - 90) > 1) continue;
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        const Vec3 ne = folded[e].Turn({0, 0, 1});
        const Vec3 middle =
            folded[e].Apply({net.panels[e].centroid.x, net.panels[e].centroid.y, 0});
        // The ear's wall stands on the board across its crease where the ear's crease starts,
        // across the ear's; the walls beside it stand on that board on creases across its own.
        for (int wh : hingesOf[static_cast<std::size_t>(w)]) {
            const int b = across(wh, w);
            if (wh == h || b < 0 || Parallel(g, net.hinges[static_cast<std::size_t>(wh)]) ||
                !(onCrease(g.p, wh) || onCrease(g.q, wh)))
                continue;
            const Vec3 inside = folded[static_cast<std::size_t>(b)].Apply(
                {net.panels[static_cast<std::size_t>(b)].centroid.x,
                 net.panels[static_cast<std::size_t>(b)].centroid.y, 0});
            for (int vh : hingesOf[static_cast<std::size_t>(b)]) {
                const int v = across(vh, b);
                if (vh == wh || v < 0 || v == w || ofTheTube(v) ||
                    Parallel(net.hinges[static_cast<std::size_t>(vh)],
                             net.hinges[static_cast<std::size_t>(wh)]))
                    continue;
                const Pose& pv = folded[static_cast<std::size_t>(v)];
                const Vec3 nv = pv.Turn({0, 0, 1});
                if (std::abs(Dot(nv, ne)) < kParallel) continue;
                const Vec3 d = Minus(middle, pv.t);
                const double off = Dot(nv, d);
                if (std::abs(off) > kNear * t) continue;
                // On the wall's inside: toward the middle of the board it stands on.
                if (off * Dot(nv, Minus(inside, pv.t)) <= 0) continue;
                const Vec2 local{pv.r[0] * d.x + pv.r[3] * d.y + pv.r[6] * d.z,
                                 pv.r[1] * d.x + pv.r[4] * d.y + pv.r[7] * d.z};
                if (!InsideRing(net.panels[static_cast<std::size_t>(v)].outline, local)) continue;
                found.push_back({b, h, wh, vh});
            }
        }
    }
    if (found.empty()) return {};
    // The board most ears' walls stand on (a tray's bottom rather than its lid, whose flaps may
    // carry ears of their own), the larger of two as many.
    std::map<int, std::size_t> count;
    for (const Found& f : found) ++count[f.floor];
    int floor = -1;
    std::size_t most = 0;
    for (const auto& [b, c] : count)
        if (c > most || (c == most && net.panels[static_cast<std::size_t>(b)].area >
                                          net.panels[static_cast<std::size_t>(floor)].area)) {
            floor = b;
            most = c;
        }
    std::vector<char> earWall(net.hinges.size(), 0), ear(net.hinges.size(), 0),
        outerWall(net.hinges.size(), 0);
    for (const Found& f : found)
        if (f.floor == floor) {
            ear[static_cast<std::size_t>(f.ear)] = 1;
            earWall[static_cast<std::size_t>(f.wall)] = 1;
            outerWall[static_cast<std::size_t>(f.outer)] = 1;
        }
    // Whether the panel hangs, over any panels, from a wall marked, seen from the floor.
    const HingeTree up = TreeOf(net, floor);
    auto hangsFrom = [&](int p, const std::vector<char>& marked) {
        for (; p >= 0 && up.hinge[static_cast<std::size_t>(p)] >= 0;
             p = up.parent[static_cast<std::size_t>(p)])
            if (marked[static_cast<std::size_t>(up.hinge[static_cast<std::size_t>(p)])])
                return true;
        return false;
    };
    std::vector<int> panelOf(net.hinges.size(), -1);
    for (std::size_t p = 0; p < n; ++p)
        if (up.hinge[p] >= 0) panelOf[static_cast<std::size_t>(up.hinge[p])] = static_cast<int>(p);
    FoldOrder out;
    auto turnAll = [&](const std::vector<char>& marked) {
        FoldStep step;
        for (std::size_t h = 0; h < marked.size(); ++h)
            if (marked[h]) step.turns.push_back({static_cast<int>(h), 1});
        if (!step.turns.empty()) out.steps.push_back(std::move(step));
    };
    std::vector<char> held(net.hinges.size(), 0);  // turned in a step of their own
    // The order's turns but those of the walls and ears, in its sequence: those beyond the walls
    // marked (on, or else off them).
    auto rest = [&](const std::vector<char>& marked, bool on) {
        for (const FoldStep& s : order.steps) {
            FoldStep left;
            for (const Turn& turn : s.turns) {
                if (turn.hinge < 0) continue;
                const auto h = static_cast<std::size_t>(turn.hinge);
                if (earWall[h] || ear[h] || outerWall[h] || held[h] ||
                    (panelOf[h] >= 0 && hangsFrom(panelOf[h], marked)) != on)
                    continue;
                left.turns.push_back(turn);
            }
            if (!left.turns.empty()) out.steps.push_back(std::move(left));
        }
    };
    if (way == Ears::SquaredInOnTheirStandingWalls) {
        turnAll(earWall);
        turnAll(ear);
        turnAll(outerWall);
        rest(earWall, true);
        rest(earWall, false);
    } else {
        turnAll(outerWall);
        // What the walls the ears lie inside carry folded onto them in one motion (a double
        // wall's strip and inner layer, its tabs going into their slots as it comes down).
        const std::size_t from = out.steps.size();
        rest(outerWall, true);
        for (std::size_t k = from + 1; k < out.steps.size(); ++k)
            for (const Turn& turn : out.steps[k].turns) out.steps[from].turns.push_back(turn);
        if (out.steps.size() > from) out.steps.resize(from + 1);
        turnAll(ear);
        turnAll(earWall);
        // What an ear's wall carries but its ears (a folder's lid on its back wall) closes
        // last, with everything it carries turned on it while it stands open.
        std::vector<char> lid(net.hinges.size(), 0);
        for (std::size_t p = 0; p < n; ++p) {
            const int h = up.hinge[p], w = up.parent[p];
            const int wh = w >= 0 ? up.hinge[static_cast<std::size_t>(w)] : -1;  // none: the floor
            if (h >= 0 && wh >= 0 && !ear[static_cast<std::size_t>(h)] &&
                earWall[static_cast<std::size_t>(wh)])
                lid[static_cast<std::size_t>(h)] = 1;
        }
        std::vector<char> marked = outerWall;
        for (std::size_t h = 0; h < marked.size(); ++h) marked[h] = marked[h] || lid[h];
        rest(marked, false);
        held = lid;
        rest(lid, true);
        turnAll(lid);
    }
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
