// A lid over its doubled flap. A flap folded flat under its lid lies face to face with it and
// goes where the lid goes; where the flap is wider than the lid (as wide as the box at the end
// walls' creases, the lid fitting between the walls' rims), it lies on the walls' tops, and the
// lid is lifted by what lies under the flap, as a hand closing it feels.
#include "fold/LidOverDoubledFlaps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fold/Doubled.h"
#include "fold/Judge.h"
#include "fold/Order.h"

namespace fold {
namespace {

// Two panels face opposite ways where their normals lie within a degree of opposite.
const double kOpposite = std::cos(std::numbers::pi / 180);

struct Rect {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    bool Overlaps(const Rect& o, double by) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > by &&
               std::min(y1, o.y1) - std::max(y0, o.y0) > by;
    }
};

// Whether boards off the lid stand at the level of the lid's crease just beyond an end of one of
// its side creases (a crease of the lid running from an end of the crease it hangs from): a
// crease of theirs, in the folded box, whose nearest point to that end lies past it along the
// lid's crease, within a few boards of it, and no more than two boards above it along the wall
// (the rims over the end walls' tops, which the side flaps' lower corners turn past).
bool RimsPastItsSideCreases(const Net& net, const HingeTree& tree, const std::vector<Pose>& poses,
                            std::size_t lid, const std::vector<std::size_t>& lidsPanels,
                            const std::vector<int>& lidOf,
                            const std::vector<std::vector<std::size_t>>& hingesOf,
                            const std::vector<std::size_t>& byX, const std::vector<Rect>& world) {
    const Hinge& crease = net.hinges[static_cast<std::size_t>(tree.hinge[lid])];
    const double t = net.thickness, tolerance = CrossingTolerance(net), reach = 4 * t + tolerance;
    const Pose& at = poses[lid];
    const Vec3 up = at.Turn({0, 0, -1});  // along the wall: the way the closed lid's rise goes
    const Vec3 ends[2] = {at.Apply({crease.p.x, crease.p.y, 0}),
                          at.Apply({crease.q.x, crease.q.y, 0})};
    const double length = std::hypot(crease.q.x - crease.p.x, crease.q.y - crease.p.y);
    if (length <= 0) return false;
    const auto isOwn = [&](int p) {
        return p < 0 || static_cast<std::size_t>(p) >= lidOf.size() ||
               lidOf[static_cast<std::size_t>(p)] == static_cast<int>(lid);
    };
    for (const std::size_t c : lidsPanels) {
        const Hinge& side = net.hinges[static_cast<std::size_t>(tree.hinge[c])];
        for (int e = 0; e < 2; ++e) {
            const Vec2 end = e == 0 ? crease.p : crease.q;
            if (std::min(std::hypot(side.p.x - end.x, side.p.y - end.y),
                         std::hypot(side.q.x - end.x, side.q.y - end.y)) > tolerance)
                continue;
            const Vec3 end3 = ends[e];
            const Vec3 along = Minus(end3, ends[1 - e]);
            const auto last =
                std::upper_bound(byX.begin(), byX.end(), end3.x + reach,
                                 [&](double x, std::size_t p) { return x < world[p].x0; });
            for (auto it = byX.begin(); it != last; ++it) {
                const std::size_t q = *it;
                if (isOwn(static_cast<int>(q)) || world[q].x1 < end3.x - reach ||
                    world[q].y0 > end3.y + reach || world[q].y1 < end3.y - reach)
                    continue;
                for (const std::size_t g : hingesOf[q]) {
                    const Hinge& h = net.hinges[g];
                    if (isOwn(h.a) || isOwn(h.b)) continue;
                    const Vec3 a = poses[q].Apply({h.p.x, h.p.y, 0});
                    const Vec3 d = Minus(poses[q].Apply({h.q.x, h.q.y, 0}), a);
                    const double dd = Dot(d, d);
                    const double s =
                        dd > 0 ? std::clamp(Dot(Minus(end3, a), d) / dd, 0.0, 1.0) : 0.0;
                    const Vec3 off = Minus({a.x + s * d.x, a.y + s * d.y, a.z + s * d.z}, end3);
                    const double level = Dot(off, up);
                    if (Dot(off, off) <= reach * reach && Dot(off, along) / length > tolerance &&
                        level >= -tolerance && level <= 2 * t + tolerance)
                        return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool LiftLidsOverTheirDoubledFlaps(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return false;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<std::vector<std::size_t>> children(n);
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0) children[static_cast<std::size_t>(tree.parent[p])].push_back(p);
    // Each panel's board in the folded box: its corners on both faces, once.
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    std::vector<std::vector<Vec3>> corners(n);
    for (std::size_t p = 0; p < n; ++p)
        for (const Vec2& v : net.panels[p].outline)
            for (const double z : {0.0, -t}) corners[p].push_back(poses[p].Apply({v.x, v.y, z}));
    // The panels the folded box lies them in, sorted along x, for the boards near a flap.
    std::vector<Rect> world(n);
    std::vector<std::size_t> byX(n);
    for (std::size_t p = 0; p < n; ++p) {
        for (const Vec3& c : corners[p]) world[p].Add(c.x, c.y);
        byX[p] = p;
    }
    std::sort(byX.begin(), byX.end(),
              [&](std::size_t a, std::size_t b) { return world[a].x0 < world[b].x0; });
    std::vector<double> lift(net.hinges.size(), 0);
    std::vector<char> raised(net.hinges.size(), 0);
    std::vector<int> lidOf(n, -1);  // the lid whose subtree a panel was last marked in
    std::vector<std::vector<std::size_t>> hingesOf(n);
    for (std::size_t g = 0; g < net.hinges.size(); ++g)
        for (const int p : {net.hinges[g].a, net.hinges[g].b})
            if (p >= 0 && static_cast<std::size_t>(p) < n)
                hingesOf[static_cast<std::size_t>(p)].push_back(g);
    for (std::size_t f = 0; f < n; ++f) {
        const int h = tree.hinge[f], k = tree.parent[f];
        if (h < 0 || k < 0 || k == net.base) continue;
        const std::size_t lid = static_cast<std::size_t>(k);
        const int lidHinge = tree.hinge[lid];
        // A lid: turned square off the wall it hangs from, over the box.
        if (lidHinge < 0 || std::abs(net.hinges[static_cast<std::size_t>(h)].angle) < 179.9 ||
            std::abs(std::abs(net.hinges[static_cast<std::size_t>(lidHinge)].angle) - 90) > 1 ||
            OnARing(net, static_cast<std::size_t>(lidHinge)))
            continue;
        // Closing the box over the base, facing it; the flap face to face under it.
        const Vec3 up = poses[f].Turn({0, 0, 1});
        const Vec3 down = poses[lid].Turn({0, 0, 1});
        if (Dot(up, down) > -kOpposite ||
            Dot(down, poses[static_cast<std::size_t>(net.base)].Turn({0, 0, 1})) > -kOpposite)
            continue;
        // The lid's own boards go with it; the flap's are it and those lying on in its plane.
        std::vector<std::size_t> flap, stack{lid};
        while (!stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            lidOf[p] = static_cast<int>(lid);
            for (std::size_t c : children[p]) stack.push_back(c);
        }
        stack = {f};
        while (!stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            if (Dot(poses[p].Turn({0, 0, 1}), up) < kOpposite) continue;
            flap.push_back(p);
            for (std::size_t c : children[p]) stack.push_back(c);
        }
        // In the flap's frame: its inside face at z = 0, toward the lid.
        const Pose into = poses[f].Inverse();
        double x0 = 1e300, x1 = -1e300;  // the flap's reach along x in the folded box
        std::vector<Rect> boards(flap.size());
        for (std::size_t i = 0; i < flap.size(); ++i)
            for (const Vec3& c : corners[flap[i]]) {
                const Vec3 l = into.Apply(c);
                boards[i].Add(l.x, l.y);
            }
        for (std::size_t p : flap) x0 = std::min(x0, world[p].x0), x1 = std::max(x1, world[p].x1);
        Rect lidAt;  // the lid in the flap's frame
        for (const Vec3& c : corners[lid]) {
            const Vec3 l = into.Apply(c);
            lidAt.Add(l.x, l.y);
        }
        // The highest board under the flap past the lid's edges, up to a board over the flap's
        // inside face (level with the lid).
        double most = 0;
        const auto last = std::upper_bound(
            byX.begin(), byX.end(), x1, [&](double x, std::size_t p) { return x < world[p].x0; });
        for (auto it = byX.begin(); it != last; ++it) {
            const std::size_t q = *it;
            if (lidOf[q] == static_cast<int>(lid) || world[q].x1 < x0) continue;
            Rect under;
            double top = -1e300;
            for (const Vec3& c : corners[q]) {
                const Vec3 l = into.Apply(c);
                under.Add(l.x, l.y);
                top = std::max(top, l.z);
            }
            if (top <= tolerance - t || top > t + tolerance) continue;
            // Under the flap where it reaches past the lid's edges: under the lid itself, a
            // board would be in the lid's own board too.
            const auto pastTheLid = [&](const Rect& b) {
                if (!b.Overlaps(under, tolerance)) return false;
                const Rect shared{std::max(b.x0, under.x0), std::max(b.y0, under.y0),
                                  std::min(b.x1, under.x1), std::min(b.y1, under.y1)};
                return shared.x0 < lidAt.x0 - tolerance || shared.x1 > lidAt.x1 + tolerance ||
                       shared.y0 < lidAt.y0 - tolerance || shared.y1 > lidAt.y1 + tolerance;
            };
            if (std::none_of(boards.begin(), boards.end(), pastTheLid)) continue;
            most = std::max(most, top + t);
        }
        double& by = lift[static_cast<std::size_t>(lidHinge)];
        by = std::max(by, most);
        if (most > tolerance && RimsPastItsSideCreases(net, tree, poses, lid, children[lid], lidOf,
                                                       hingesOf, byX, world))
            raised[static_cast<std::size_t>(lidHinge)] = 1;
    }
    bool any = false;
    for (std::size_t g = 0; g < lift.size(); ++g)
        if (lift[g] > tolerance) {
            net.hinges[g].rise += lift[g], any = true;
            if (raised[g]) net.hinges[g].raised = true;
        }
    return any;
}

void KeepLidsRaisedWhereTheyFoldLessDeep(Net& net) {
    if (std::none_of(net.hinges.begin(), net.hinges.end(), [](const Hinge& h) { return h.raised; }))
        return;
    const double raised = FoldOrderOf(net, AnglesOf(net), net.base).deepest.depth;
    if (raised <= 0) return;
    Net plain = net;
    for (Hinge& h : plain.hinges) h.raised = false;
    if (raised < FoldOrderOf(plain, AnglesOf(plain), plain.base).deepest.depth - 1e-9) return;
    for (Hinge& h : net.hinges) h.raised = false;
}

FoldOrder DoubledFlapsFoldedLastWhereClearer(const Net& net, std::span<const double> angles,
                                             int base, FoldOrder order) {
    if (order.deepest.depth <= 0) return order;
    const std::size_t n = net.panels.size();
    const HingeTree tree = TreeOf(net, base);
    if (tree.parent.size() != n) return order;
    FoldOrder later = order;
    bool moved = false;
    for (std::size_t f = 0; f < n; ++f) {
        const int h = tree.hinge[f], k = tree.parent[f];
        if (h < 0 || k < 0 || tree.hinge[static_cast<std::size_t>(k)] < 0) continue;
        const int lidHinge = tree.hinge[static_cast<std::size_t>(k)];
        if (!net.hinges[static_cast<std::size_t>(lidHinge)].raised ||
            std::abs(net.hinges[static_cast<std::size_t>(h)].angle) < 179.9)
            continue;
        // The flap's own turn, and the first step after it turning the lid's other boards.
        const auto turns = [&](const FoldStep& s, auto&& which) {
            return std::any_of(s.turns.begin(), s.turns.end(), which);
        };
        const auto flapsTurn = [&](const Turn& t) { return t.hinge == h; };
        const auto lidsTurn = [&](const Turn& t) {
            if (t.hinge == lidHinge) return true;
            if (t.hinge < 0 || static_cast<std::size_t>(t.hinge) >= net.hinges.size() ||
                t.hinge == h)
                return false;
            const Hinge& g = net.hinges[static_cast<std::size_t>(t.hinge)];
            return (g.a == k || g.b == k) &&
                   tree.parent[static_cast<std::size_t>(g.a == k ? g.b : g.a)] == k;
        };
        std::size_t at = 0;
        while (at < later.steps.size() && !turns(later.steps[at], flapsTurn)) ++at;
        std::size_t until = at + 1;
        while (until < later.steps.size() && !turns(later.steps[until], lidsTurn)) ++until;
        if (at + 1 >= until || until >= later.steps.size() || turns(later.steps[at], lidsTurn))
            continue;
        FoldStep own;
        std::vector<Turn>& from = later.steps[at].turns;
        for (auto it = from.begin(); it != from.end();)
            if (it->hinge == h)
                own.turns.push_back(*it), it = from.erase(it);
            else
                ++it;
        const bool emptied = from.empty() && later.steps[at].leans.empty() &&
                             later.steps[at].raises.empty() && later.steps[at].placed < 0;
        later.steps.insert(later.steps.begin() + static_cast<std::ptrdiff_t>(until), own);
        if (emptied) later.steps.erase(later.steps.begin() + static_cast<std::ptrdiff_t>(at));
        moved = true;
    }
    if (!moved) return order;
    ShareByTurn(net, angles, later);
    later.deepest = JudgeOrder(net, tree, later, angles, OrderJudge(net, tree, angles)).named;
    return later.deepest.depth < order.deepest.depth ? later : order;
}

}  // namespace fold
