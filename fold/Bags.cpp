// Paper bags. A bag's die is a tube of front, back and two side gussets, each gusset creased
// down its middle, on a line of bottom flaps. Searched toward L x W x H, the gussets' creases
// and the slanting creases of the bottom are walls and flaps like any other: the search folds
// them all at 90 and the bag's boards stand through each other. The bag is folded as it
// stands opened: the gussets open flat as side walls, the bottom closed under the tube.
#include "fold/Bags.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Order.h"
#include "fold/Stack.h"

namespace fold {
namespace {

constexpr double kNear = 0.5;     // mm: points as near are one, creases as near on one line
constexpr double kSine = 0.0175;  // a degree: creases within it are along or square
// At most so many creases joining the bottom's corners to the gussets' flaps, whose way of
// doubling is tried every way.
constexpr std::size_t kMostCorners = 10;
// Degrees a flat crease turns to give the board its panel steps in by.
constexpr double kStepTurn = 0.01;

Vec2 Sub(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
double DotOf(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double CrossOf(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double Len(Vec2 a) {
    return std::hypot(a.x, a.y);
}
bool SquareTo(Vec2 a, Vec2 b) {
    return std::abs(DotOf(a, b)) <= kSine * Len(a) * Len(b);
}
bool AlongOf(Vec2 a, Vec2 b) {
    return std::abs(CrossOf(a, b)) <= kSine * Len(a) * Len(b);
}

// A gusset's bottom V: its apex on the gusset's middle crease, that crease's way down to the
// bottom line (down, a unit vector) and its foot on it.
struct Vee {
    Vec2 apex, foot, down;
};

// The Vs of the die: at a point where two creases meet square to each other, a third leaving it
// between them at 45 degrees to each, down to the line through its far end square to it, which
// one of the two reaches and the other does not pass.
std::vector<Vee> VeesOf(const Net& net) {
    // The creases' ends, indexed by the cell of the grid they lie in.
    std::map<std::pair<long long, long long>, std::vector<std::pair<std::size_t, bool>>> at;
    auto cell = [](Vec2 v) {
        return std::pair{std::llround(v.x / kNear), std::llround(v.y / kNear)};
    };
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || LengthOf(g) <= kNear) continue;
        at[cell(g.p)].push_back({h, true});
        at[cell(g.q)].push_back({h, false});
    }
    std::vector<Vee> vees;
    for (const auto& [key, ends] : at) {
        if (ends.size() < 3) continue;
        // The far ends of the creases leaving this point.
        std::vector<std::pair<Vec2, Vec2>> legs;  // (near end, far end)
        for (const auto& [h, fromP] : ends) {
            const Hinge& g = net.hinges[h];
            legs.push_back(fromP ? std::pair{g.p, g.q} : std::pair{g.q, g.p});
        }
        for (std::size_t m = 0; m < legs.size(); ++m) {
            const Vec2 apex = legs[m].first, foot = legs[m].second;
            const Vec2 way = Sub(foot, apex);
            const double depth = Len(way);
            const Vec2 down{way.x / depth, way.y / depth};
            for (std::size_t i = 0; i < legs.size(); ++i)
                for (std::size_t k = i + 1; k < legs.size(); ++k) {
                    if (i == m || k == m) continue;
                    const Vec2 a = Sub(legs[i].second, apex), b = Sub(legs[k].second, apex);
                    if (!SquareTo(a, b)) continue;
                    // Each at 45 degrees to the middle, one either side of it.
                    const double ca = DotOf(a, down) / Len(a), cb = DotOf(b, down) / Len(b);
                    if (std::abs(ca - std::sqrt(0.5)) > kSine ||
                        std::abs(cb - std::sqrt(0.5)) > kSine ||
                        CrossOf(down, a) * CrossOf(down, b) >= 0)
                        continue;
                    const double reachA = DotOf(a, down), reachB = DotOf(b, down);
                    const double reach = std::max(reachA, reachB);
                    if (std::abs(reach - depth) > kNear || std::min(reachA, reachB) > depth + kNear)
                        continue;
                    if (std::none_of(vees.begin(), vees.end(),
                                     [&](const Vee& v) { return Len(Sub(v.apex, apex)) <= kNear; }))
                        vees.push_back({apex, foot, down});
                }
        }
    }
    return vees;
}

enum class Kind { Bottom, Across, Top, Corner, Middle, Slant, Cut, Ring };
// Where a panel lies: in a wall, in the turn-over above the top crease, in the bottom.
enum class Role { Wall, Over, Bottom };

// The area two convex outlines share.
double SharedArea(std::vector<Vec2> a, const std::vector<Vec2>& b) {
    for (std::size_t k = 0; k < b.size() && !a.empty(); ++k) {
        const Vec2 p = b[k], q = b[(k + 1) % b.size()];
        auto inside = [&](Vec2 v) { return CrossOf(Sub(q, p), Sub(v, p)) >= 0; };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const Vec2 u = a[i], v = a[(i + 1) % a.size()];
            const bool iu = inside(u), iv = inside(v);
            if (iu) kept.push_back(u);
            if (iu != iv) {
                const double du = CrossOf(Sub(q, p), Sub(u, p)), dv = CrossOf(Sub(q, p), Sub(v, p));
                const double f = du / (du - dv);
                kept.push_back({u.x + f * (v.x - u.x), u.y + f * (v.y - u.y)});
            }
        }
        a = std::move(kept);
    }
    double area = 0;
    for (std::size_t i = 0; i < a.size(); ++i) area += CrossOf(a[i], a[(i + 1) % a.size()]);
    return std::abs(area) / 2;
}

// The bag's boards laid on each other where the fold puts them in one plane, each board a
// thickness over those under it: in a wall's plane the larger wall outside (the glue flap in
// its wall), the turn-over's panels inside their walls, an inner wall's first; in the bottom
// the faces' flaps (those carrying a corner on a slanting crease), by their walls' layers and
// the larger outside, each with its corners doubled on it, then the gussets' flaps over them
// all. A panel lies over every board of its plane it shares area with that is laid before it.
// Each panel's move rides its crease's rise, the creases closing a ring giving by as much, a
// corner hung doubled from its gusset's flap turned round to the face it is laid on; false
// where a move would take a wall along its own plane (the tree reaches it across a moved
// panel).
bool LayBag(Net& net, const std::vector<Kind>& kind, const std::vector<Role>& role, bool smallerOut,
            bool smallerUnder) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    std::vector<Vec3> in(n), at(n), line(n);
    std::vector<double> offset(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 c = net.panels[i].centroid;
        in[i] = poses[i].Turn({0, 0, 1});
        at[i] = poses[i].Apply({c.x, c.y, 0});
        // The normal's line, one way round.
        Vec3 m = in[i];
        const double lead = std::abs(m.x) > 1e-6 ? m.x : std::abs(m.y) > 1e-6 ? m.y : m.z;
        if (lead < 0) m = {-m.x, -m.y, -m.z};
        line[i] = m;
        offset[i] = Dot(m, at[i]);
    }
    // The planes: panels whose normals lie on one line and whose inside faces lie within half a
    // board of one plane, found by sorting.
    std::vector<std::size_t> byPlane(n);
    for (std::size_t i = 0; i < n; ++i) byPlane[i] = i;
    auto key = [&](std::size_t i) {
        return std::tuple{std::llround(line[i].x * 1000), std::llround(line[i].y * 1000),
                          std::llround(line[i].z * 1000), offset[i]};
    };
    std::sort(byPlane.begin(), byPlane.end(),
              [&](std::size_t i, std::size_t j) { return key(i) < key(j); });
    std::vector<std::vector<std::size_t>> planes;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = byPlane[k];
        if (!planes.empty()) {
            const std::size_t j = planes.back().back();
            if (Dot(line[i], line[j]) > 1 - 1e-6 && std::abs(offset[i] - offset[j]) <= t / 2) {
                planes.back().push_back(i);
                continue;
            }
        }
        planes.push_back({i});
    }
    // Walls' planes first: the bottom's flaps are laid by their walls' layers.
    std::stable_sort(planes.begin(), planes.end(), [&](const auto& a, const auto& b) {
        auto walls = [&](const auto& p) {
            return std::any_of(p.begin(), p.end(),
                               [&](std::size_t i) { return role[i] != Role::Bottom; });
        };
        return walls(a) && !walls(b);
    });
    // The hinges of each panel.
    std::vector<std::vector<std::size_t>> hingesOf(n);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        hingesOf[static_cast<std::size_t>(g.a)].push_back(h);
        hingesOf[static_cast<std::size_t>(g.b)].push_back(h);
    }
    auto other = [&](std::size_t h, std::size_t i) {
        const Hinge& g = net.hinges[h];
        return static_cast<std::size_t>(static_cast<std::size_t>(g.a) == i ? g.b : g.a);
    };
    std::vector<int> level(n, 0);
    std::vector<Vec3> move(n, Vec3{});
    // Per panel, filled plane by plane for the plane's own panels.
    std::vector<char> mine(n, 0), laid(n, 0);
    std::vector<std::vector<Vec2>> outline(n);
    std::vector<double> lo(n), hi(n), floor(n);
    std::vector<std::vector<std::size_t>> laps(n);
    std::vector<std::size_t> unit(n);
    std::vector<int> unitAt(n, -1);
    for (const auto& plane : planes) {
        if (plane.size() < 2) continue;
        for (std::size_t i : plane) mine[i] = 1, laid[i] = 0, laps[i].clear(), unitAt[i] = -1;
        // Inside: the way the largest panel's inside faces.
        std::size_t largest = plane.front();
        for (std::size_t i : plane)
            if (net.panels[i].area > net.panels[largest].area) largest = i;
        const Vec3 inward = in[largest];
        // The plane's frame, and each panel's outline in it.
        Vec3 e1 = std::abs(inward.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        e1 = Minus(e1, Vec3{inward.x * Dot(e1, inward), inward.y * Dot(e1, inward),
                            inward.z * Dot(e1, inward)});
        const double l1 = std::sqrt(Dot(e1, e1));
        e1 = {e1.x / l1, e1.y / l1, e1.z / l1};
        const Vec3 e2 = Cross(inward, e1);
        for (std::size_t i : plane) {
            std::vector<Vec2> pts;
            for (const Vec2& v : net.panels[i].outline) {
                const Vec3 p = poses[i].Apply({v.x, v.y, 0});
                pts.push_back({Dot(p, e1), Dot(p, e2)});
            }
            outline[i] = HullOf(pts);
            lo[i] = 1e300, hi[i] = -1e300;
            for (const Vec2& v : outline[i])
                lo[i] = std::min(lo[i], v.x), hi[i] = std::max(hi[i], v.x);
            // The board's outer face along inward, where the fold puts it.
            const double s = Dot(inward, at[i]);
            floor[i] = Dot(in[i], inward) > 0 ? s - t : s;
        }
        double base = 1e300;
        for (std::size_t i : plane) base = std::min(base, floor[i]);
        // The panels each shares area with, found over their extents sorted along e1.
        std::vector<std::size_t> byLo(plane.begin(), plane.end());
        std::sort(byLo.begin(), byLo.end(),
                  [&](std::size_t i, std::size_t j) { return lo[i] < lo[j]; });
        for (std::size_t k = 0; k < byLo.size(); ++k)
            for (std::size_t m = k + 1; m < byLo.size() && lo[byLo[m]] < hi[byLo[k]]; ++m) {
                const std::size_t i = byLo[k], j = byLo[m];
                if (outline[i].size() >= 3 && outline[j].size() >= 3 &&
                    SharedArea(outline[i], outline[j]) > 0.01 * t * t)
                    laps[i].push_back(j), laps[j].push_back(i);
            }
        // Units: panels joined flat in the plane lie as one.
        for (std::size_t i : plane) unit[i] = i;
        auto find = [&](std::size_t i) {
            while (unit[i] != i) i = unit[i] = unit[unit[i]];
            return i;
        };
        for (std::size_t i : plane)
            for (std::size_t h : hingesOf[i])
                if (mine[other(h, i)] && net.hinges[h].angle == 0 &&
                    (kind[h] != Kind::Middle || role[i] == Role::Bottom))
                    unit[find(i)] = find(other(h, i));
        // Each unit's place in the laying: a unit hung from outside the plane by its layer there;
        // a unit doubled onto another (a corner on its flap, a turn-over on its wall) after it.
        struct Unit {
            std::size_t root;
            int tier = 0;
            double holder = 0, area = 0;
        };
        std::vector<Unit> units;
        for (std::size_t i : plane) {
            const std::size_t r = find(i);
            if (unitAt[r] < 0) unitAt[r] = static_cast<int>(units.size()), units.push_back({r});
            // By its largest board: a glue flap joined flat to its gusset's half lies in under
            // the wall it is glued to, larger than that flap alone.
            Unit& u = units[static_cast<std::size_t>(unitAt[r])];
            u.area = std::max(u.area, net.panels[i].area);
        }
        auto unitOf = [&](std::size_t i) { return static_cast<std::size_t>(unitAt[find(i)]); };
        std::vector<std::vector<std::size_t>> members(units.size());
        for (std::size_t i : plane) members[unitOf(i)].push_back(i);
        std::vector<char> doubled(units.size(), 0);  // hangs on a crease doubled in the plane
        for (std::size_t i : plane)
            for (std::size_t h : hingesOf[i]) {
                const std::size_t j = other(h, i);
                Unit& u = units[unitOf(i)];
                if (!mine[j]) {
                    if (kind[h] == Kind::Bottom || kind[h] == Kind::Corner)
                        u.holder = std::max(u.holder, static_cast<double>(level[j]));
                } else if ((kind[h] == Kind::Cut || kind[h] == Kind::Top) &&
                           (role[i] == Role::Over || net.panels[i].area < net.panels[j].area)) {
                    doubled[unitOf(i)] = 1;
                }
            }
        for (std::size_t i : plane)
            for (std::size_t h : hingesOf[i])
                if (mine[other(h, i)] && kind[h] == Kind::Ring) {
                    // A gusset's flap, doubled onto the faces' corners: over them all.
                    const bool corner =
                        std::any_of(hingesOf[i].begin(), hingesOf[i].end(),
                                    [&](std::size_t g) { return kind[g] == Kind::Cut; });
                    if (!corner) units[unitOf(i)].tier = 2;
                }
        for (std::size_t k = 0; k < units.size(); ++k)
            if (doubled[k] && units[k].tier == 0) units[k].tier = 1;
        auto lay = [&](std::size_t k, int least) {
            int lv = least;
            for (std::size_t i : members[k])
                for (std::size_t j : laps[i])
                    if (laid[j] && unitOf(j) != k) lv = std::max(lv, level[j] + 1);
            for (std::size_t i : members[k]) level[i] = lv, laid[i] = 1;
            return lv;
        };
        std::vector<char> done(units.size(), 0);
        auto layUnit = [&](std::size_t k) {
            done[k] = 1;
            int least = 0;
            if (units[k].tier == 1)  // over what it is doubled on
                for (std::size_t i : members[k])
                    for (std::size_t h : hingesOf[i])
                        if (mine[other(h, i)] && laid[other(h, i)])
                            least = std::max(least, level[other(h, i)] + 1);
            const int lv = lay(k, least);
            // A face's flap's corners, doubled on it, right over it.
            if (units[k].tier != 0) return;
            for (std::size_t i : members[k])
                for (std::size_t h : hingesOf[i]) {
                    const std::size_t j = other(h, i);
                    if (kind[h] != Kind::Cut || !mine[j] || role[j] != Role::Bottom) continue;
                    const std::size_t c = unitOf(j);
                    if (c == k || done[c] || units[c].tier != 1) continue;
                    done[c] = 1;
                    lay(c, lv + 1);
                }
        };
        for (int tier = 0; tier < 3; ++tier) {
            std::vector<std::size_t> orderOf;
            for (std::size_t k = 0; k < units.size(); ++k) {
                if (done[k] || units[k].tier != tier) continue;
                orderOf.push_back(k);
                // A turn-over by the layer of the wall it is doubled on, laid by now.
                if (role[units[k].root] == Role::Over)
                    for (std::size_t i : members[k])
                        for (std::size_t h : hingesOf[i])
                            if (kind[h] == Kind::Top && mine[other(h, i)] && laid[other(h, i)])
                                units[k].holder = std::max(units[k].holder,
                                                           static_cast<double>(level[other(h, i)]));
            }
            std::sort(orderOf.begin(), orderOf.end(), [&](std::size_t a, std::size_t b) {
                const Unit &u = units[a], &v = units[b];
                // The turn-over of the innermost wall first: folded over, the layers turn round.
                if (role[u.root] == Role::Over && role[v.root] == Role::Over)
                    return u.holder > v.holder;
                if (u.holder != v.holder) return u.holder < v.holder;
                if (smallerOut && role[u.root] == Role::Wall && role[v.root] == Role::Wall)
                    return u.area < v.area;
                // The bottom's flaps alike as large laid the other way round as well.
                const bool flip = smallerUnder && role[u.root] == Role::Bottom;
                if (std::abs(u.area - v.area) > t * t)
                    return flip ? u.area < v.area : u.area > v.area;
                return flip ? u.root > v.root : u.root < v.root;
            });
            for (std::size_t k : orderOf)
                if (!done[k]) layUnit(k);
        }
        for (std::size_t i : plane) {
            const double by = base + level[i] * t - floor[i];
            move[i] = {inward.x * by, inward.y * by, inward.z * by};
            mine[i] = 0;
        }
    }
    // Each move on the crease the tree hangs the panel from, out of its own face: as far as
    // brings the panel to its layer; along its face it goes as the panel it hangs from went (a
    // glue flap's bottom flap a board in from its wall's).
    Net laidNet = net;
    std::vector<Vec3> went(n, Vec3{});
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const std::size_t i = static_cast<std::size_t>(tree.order[k]);
        const int h = tree.hinge[i], p = tree.parent[i];
        if (h < 0 || p < 0) continue;
        const Vec3 from = went[static_cast<std::size_t>(p)];
        const Vec3 out = poses[i].Turn({0, 0, -1});
        const double r = Dot(Minus(move[i], from), out);
        Hinge& g = laidNet.hinges[static_cast<std::size_t>(h)];
        // A gusset's half stepping a board in over its flat middle crease (a glue flap joined
        // flat to its half gusset, in under the other half) turns it a hundredth of a degree:
        // the crease gives the board.
        if (std::abs(r) > 1e-9 && g.angle == 0) {
            if (kind[static_cast<std::size_t>(h)] != Kind::Middle) return false;
            g.angle = kStepTurn;
        }
        g.rise = std::abs(r) > 1e-9 ? r : 0;
        went[i] = {from.x + out.x * g.rise, from.y + out.y * g.rise, from.z + out.z * g.rise};
        // A corner hung doubled from its gusset's flap whose rise lays it on that flap's outer
        // face comes round that way: turned the other way, it swings in through the flap.
        if (kind[static_cast<std::size_t>(h)] == Kind::Ring && std::abs(g.angle) == 180) {
            const std::size_t q = static_cast<std::size_t>(p);
            const Vec3 gap = Minus(Minus(at[i], at[q]), Minus(went[q], went[i]));
            if (Dot(gap, in[q]) < 0) g.angle = -g.angle;
        }
    }
    // A crease closing a ring gives by what its two panels moved apart.
    std::vector<char> inTree(net.hinges.size(), 0);
    for (std::size_t i = 0; i < n; ++i)
        if (tree.hinge[i] >= 0) inTree[static_cast<std::size_t>(tree.hinge[i])] = 1;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (inTree[h] || g.a < 0 || g.b < 0 || g.a == g.b) continue;
        const Vec3 d =
            Minus(went[static_cast<std::size_t>(g.a)], went[static_cast<std::size_t>(g.b)]);
        const double apart = std::sqrt(Dot(d, d));
        laidNet.hinges[h].rise = apart > 1e-9 ? -apart : 0;
    }
    net = std::move(laidNet);
    return true;
}

// A bag as its die reads: each crease's kind (used: read at all), where each panel lies, the
// turn-over's height over the bottom line (-1 none), and the bottom line's foot and way down.
struct Bag {
    std::vector<Kind> kind;
    std::vector<char> used;
    std::vector<Role> role;
    double top = -1;
    Vec2 foot, down;
    double Up(Vec2 v) const { return DotOf(Sub(foot, v), down); }
};

// The bag of the die (fold/Bags.h, FoldAsBag); false where the die is no bag's.
bool ReadBag(const Net& net, Bag& bag) {
    const std::vector<Vee> vees = VeesOf(net);
    if (vees.empty()) return false;
    // Every V on one bottom line, pointing one way.
    const Vee& first = vees.front();
    const Vec2 down = first.down, along{-down.y, down.x};
    for (const Vee& v : vees)
        if (DotOf(v.down, down) < 1 - kSine ||
            std::abs(DotOf(Sub(v.foot, first.foot), down)) > kNear)
            return false;
    bag.foot = first.foot, bag.down = down;
    // Up from the bottom line, into the walls; along it.
    auto up = [&](Vec2 v) { return bag.Up(v); };
    auto middle = [&](Vec2 v) {
        return std::any_of(vees.begin(), vees.end(), [&](const Vee& e) {
            return std::abs(DotOf(Sub(v, e.foot), along)) <= kNear;
        });
    };
    // The creases square to the line, along it and slanting, and where they lie.
    std::vector<Kind>& kind = bag.kind;
    std::vector<char>& used = bag.used;
    kind.assign(net.hinges.size(), Kind::Across);
    used.assign(net.hinges.size(), 0);
    double bottomLength = 0;
    std::size_t bottomCreases = 0, cuts = 0;
    std::map<long long, double> levels;  // the creases along the line above it, by height
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || LengthOf(g) <= kNear) continue;
        const Vec2 w = Sub(g.q, g.p);
        const double lo = std::min(up(g.p), up(g.q)), hi = std::max(up(g.p), up(g.q));
        const Vec2 mid{(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2};
        if (AlongOf(w, along)) {
            if (std::abs(lo) <= kNear && std::abs(hi) <= kNear) {
                kind[h] = Kind::Bottom, bottomLength += LengthOf(g), ++bottomCreases;
            } else if (lo > kNear) {
                kind[h] = Kind::Across;
                levels[std::llround(lo / kNear)] += LengthOf(g);
            } else {
                continue;
            }
        } else if (SquareTo(w, along)) {
            if (lo >= -kNear)
                kind[h] = middle(mid) ? Kind::Middle : Kind::Corner;
            else if (hi <= kNear)
                kind[h] = middle(mid) ? Kind::Middle : Kind::Ring;
            else
                continue;
        } else if (lo >= -kNear) {
            kind[h] = Kind::Slant;
        } else if (hi <= kNear) {
            kind[h] = Kind::Cut;
            ++cuts;
        } else {
            continue;
        }
        used[h] = 1;
    }
    if (bottomCreases < 3 || cuts == 0) return false;
    // The turn-over: the crease along the line above it that runs as far across as the bottom
    // line does, the highest such.
    double& top = bag.top;
    for (const auto& [level, length] : levels)
        if (length >= 0.9 * bottomLength) top = std::max(top, static_cast<double>(level) * kNear);
    for (std::size_t h = 0; h < net.hinges.size(); ++h)
        if (used[h] && kind[h] == Kind::Across && top > 0 &&
            std::abs(std::min(up(net.hinges[h].p), up(net.hinges[h].q)) - top) <= kNear)
            kind[h] = Kind::Top;
    bag.role.assign(net.panels.size(), Role::Wall);
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const double h = up(net.panels[i].centroid);
        bag.role[i] = h < 0 ? Role::Bottom : top > 0 && h > top ? Role::Over : Role::Wall;
    }
    return true;
}

}  // namespace

bool FoldAsBag(Net& net, const std::function<double(const Net&)>& tear, double closed) {
    Bag bag;
    if (!ReadBag(net, bag)) return false;
    const std::vector<Kind>& kind = bag.kind;
    const std::vector<char>& used = bag.used;
    const std::vector<Role>& role = bag.role;
    const double top = bag.top;
    auto up = [&](Vec2 v) { return bag.Up(v); };
    Net folded = net;
    std::vector<std::size_t> rings;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        if (!used[h]) continue;
        Hinge& g = folded.hinges[h];
        const double lo = std::min(up(g.p), up(g.q));
        const bool over = top > 0 && lo >= top - kNear;  // in the turn-over
        double a = g.angle;
        switch (kind[h]) {
            case Kind::Bottom:
                a = 90;
                break;
            case Kind::Across:
                a = 0;
                break;
            case Kind::Top:
                a = 180;
                break;
            case Kind::Corner:
                a = over ? -90 : 90;
                break;
            case Kind::Middle:
            case Kind::Slant:
                a = 0;
                break;
            case Kind::Cut:
                a = 180;
                break;
            case Kind::Ring:
                a = 180;
                rings.push_back(h);
                break;
            default:
                break;
        }
        g.angle = a, g.rise = 0, g.lift = 0;
    }
    if (rings.size() > kMostCorners) return false;
    // Each joining crease doubled one way or the other: the ways that close the rings best.
    double best = 1e300;
    std::size_t bestWays = 0;
    for (std::size_t ways = 0; ways < (std::size_t{1} << rings.size()); ++ways) {
        for (std::size_t k = 0; k < rings.size(); ++k)
            folded.hinges[rings[k]].angle = (ways >> k) & 1 ? -180 : 180;
        const double t = tear(folded);
        if (t < best - 1e-9) best = t, bestWays = ways;
    }
    for (std::size_t k = 0; k < rings.size(); ++k)
        folded.hinges[rings[k]].angle = (bestWays >> k) & 1 ? -180 : 180;
    if (best > closed + net.thickness) return false;
    // Laid on each other as the bag's layers go, the larger of two walls over each other
    // outside or inside (a glue flap outside where inside it would stand in the bottom's flaps
    // at their corner), else as the stacking lays any box's.
    Net laid = folded;
    StackPanels(folded);
    double crossed = CrossedDepth(folded);
    for (int way = 0; way < 4 && crossed > 0; ++way) {
        Net trial = laid;
        if (!LayBag(trial, kind, role, (way & 1) != 0, (way & 2) != 0)) continue;
        if (const double c = CrossedDepth(trial); c < crossed - 1e-9)
            folded = std::move(trial), crossed = c;
    }
    net = std::move(folded);
    return true;
}

FoldOrder CloseBagBottomFlat(const Net& net, std::span<const double> angles, bool topFirst) {
    Bag bag;
    if (!ReadBag(net, bag)) return {};
    const std::vector<double> full = FullAngles(net, angles);
    // The bottom's creases, the turn-over's, the rest (the tube's corners, the turn-over's).
    std::vector<FoldStep> steps(3);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (full[h] == 0 || g.a < 0 || g.b < 0 || g.a == g.b) continue;
        const bool bottom = bag.role[static_cast<std::size_t>(g.a)] == Role::Bottom ||
                            bag.role[static_cast<std::size_t>(g.b)] == Role::Bottom;
        const std::size_t k = bag.used[h] && bag.kind[h] == Kind::Top ? 1 : bottom ? 0 : 2;
        steps[k].turns.push_back({static_cast<int>(h), 1});
    }
    if (steps[0].turns.empty()) return {};
    if (topFirst) std::swap(steps[0], steps[1]);
    FoldOrder order;
    for (FoldStep& s : steps)
        if (!s.turns.empty()) order.steps.push_back(std::move(s));
    ShareByTurn(net, angles, order);
    return order;
}

}  // namespace fold
