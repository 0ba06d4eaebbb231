// Panels closed over each other. At their fold angles the flaps that close one face of a box
// (the inner and outer flaps of a slotted case, a tuck lid and its dust flaps) lie in one
// plane, their boards in one place; the outer ones are turned a little less about their hinges
// so that each rests on the boards it closes over. The boards are rigid here: a real one gives
// at the crease and lies flat on the flaps under it, ours tilts by the thickness over the
// overlap's middle. Two panels over each other alone (a glue flap and its wall) lie flat on each
// other, the outer one tilted out as a whole.
#include "fold/Stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

namespace fold {
namespace {

// Two panels face the same way where their normals lie within a degree of each other.
const double kFacing = std::cos(std::numbers::pi / 180);
// Overlaps smaller than this (mm2) are where two panels touch along an edge, not over an area.
constexpr double kLeastOverlap = 1;
// Degrees at most a panel is turned to rest on or under the boards it overlaps.
constexpr double kMostLift = 30;

// The spanning tree FoldPoses turns: each panel's hinge from the panel nearer the base (-1 for
// the base and the panels it cannot reach), and which of the tree's hinges lie on a ring that
// another hinge closes (turning one of those would tear it).
struct Tree {
    std::vector<int> hinge, parent;
    std::vector<char> reached, ring;
};

Tree Walk(const Net& net) {
    const std::size_t n = net.panels.size();
    Tree tree{std::vector<int>(n, -1), std::vector<int>(n, -1), std::vector<char>(n, 0),
              std::vector<char>(net.hinges.size(), 0)};
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= n) return tree;
    HingeTree walk = TreeOf(net, net.base);
    tree.hinge = std::move(walk.hinge);
    tree.parent = std::move(walk.parent);
    for (int i : walk.order) tree.reached[static_cast<std::size_t>(i)] = 1;
    auto valid = [&](const Hinge& h) {
        return h.a >= 0 && h.b >= 0 && h.a != h.b && static_cast<std::size_t>(h.a) < n &&
               static_cast<std::size_t>(h.b) < n;
    };
    // A hinge outside the tree closes a ring: the tree's hinges between its two panels are on it.
    std::vector<int> depth(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        for (int p = tree.parent[i]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
            ++depth[i];
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& hinge = net.hinges[h];
        if (!valid(hinge) || tree.hinge[static_cast<std::size_t>(hinge.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(hinge.b)] == static_cast<int>(h))
            continue;
        int a = hinge.a, b = hinge.b;
        if (!tree.reached[static_cast<std::size_t>(a)] ||
            !tree.reached[static_cast<std::size_t>(b)])
            continue;
        while (a != b) {
            int& deeper =
                depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)] ? a : b;
            tree.ring[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(deeper)])] = 1;
            deeper = tree.parent[static_cast<std::size_t>(deeper)];
        }
    }
    return tree;
}

using Triangle = std::array<Vec2, 3>;

// The panel's face as triangles, counter-clockwise, in its flat frame.
std::vector<Triangle> Triangles(const Panel& panel, double thickness) {
    const PanelSolid solid = BuildPanelSolid(panel, thickness);
    std::vector<Triangle> out;
    for (std::size_t k = 0; k + 2 < solid.inside.size(); k += 3) {
        Triangle t;
        for (int c = 0; c < 3; ++c) {
            const Vec3 p = solid.positions[solid.inside[k + static_cast<std::size_t>(c)]];
            t[static_cast<std::size_t>(c)] = {p.x, p.y};
        }
        const double turn =
            (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
        if (turn < 0) std::swap(t[1], t[2]);
        if (turn != 0) out.push_back(t);
    }
    return out;
}

// The area two counter-clockwise triangles share, and its first moments (centroid times area).
double Shared(const Triangle& s, const Triangle& c, Vec2& moments) {
    // A triangle clipped by the three sides of another keeps at most six corners; each clip at
    // most doubles them, however rounding classes them, so 24 always hold them.
    std::array<Vec2, 24> poly{s[0], s[1], s[2]}, next{};
    std::size_t count = 3;
    for (std::size_t e = 0; e < 3 && count > 0; ++e) {
        const Vec2 a = c[e], b = c[(e + 1) % 3];
        auto inside = [&](Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 p = poly[i], q = poly[(i + 1) % count];
            const double dp = inside(p), dq = inside(q);
            if (dp >= 0) next[kept++] = p;
            if ((dp >= 0) != (dq >= 0)) {
                const double f = dp / (dp - dq);
                next[kept++] = {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
            }
        }
        std::swap(poly, next);
        count = kept;
    }
    double area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % count];
        const double k = p.x * q.y - q.x * p.y;
        area += k / 2;
        moments.x += (p.x + q.x) * k / 6;
        moments.y += (p.y + q.y) * k / 6;
    }
    return area;
}

struct Bounds {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Meets(const Bounds& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where panel j's face overlaps panel i's, the two lying in one plane: its area and its middle
// in 3-D.
struct Bounds3 {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    void Add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // How far this box reaches past the other beyond the slack, summed over its six sides.
    double Past(const Bounds3& o, double slack) const {
        return std::max(0.0, o.lo.x - slack - lo.x) + std::max(0.0, o.lo.y - slack - lo.y) +
               std::max(0.0, o.lo.z - slack - lo.z) + std::max(0.0, hi.x - o.hi.x - slack) +
               std::max(0.0, hi.y - o.hi.y - slack) + std::max(0.0, hi.z - o.hi.z - slack);
    }
};

struct Overlap {
    int i = -1, j = -1;
    double area = 0;
    Vec2 local;  // the middle in panel i's flat frame
    Vec3 middle;
};

}  // namespace

void StackPanels(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness;
    const Tree tree = Walk(net);
    std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);

    std::vector<Vec3> normal(n), origin(n);
    std::vector<std::vector<Vec3>> corners(n);
    for (std::size_t i = 0; i < n; ++i) {
        normal[i] = poses[i].Turn({0, 0, 1});
        origin[i] = poses[i].Apply({0, 0, 0});
        for (const Vec2& v : net.panels[i].outline)
            corners[i].push_back(poses[i].Apply({v.x, v.y, 0}));
    }
    // Every corner of one within a board of the other's plane: their boards cross.
    auto inPlane = [&](std::size_t i, std::size_t j) {
        for (const Vec3& c : corners[j])
            if (std::abs(Dot(normal[i], Minus(c, origin[i]))) > 0.95 * t) return false;
        return true;
    };
    std::vector<std::vector<Triangle>> faces(n);
    std::vector<Bounds> bounds(n);
    for (std::size_t i = 0; i < n; ++i)
        if (tree.reached[i] && net.panels[i].area > 0) faces[i] = Triangles(net.panels[i], t);

    std::vector<Overlap> overlaps;
    for (std::size_t i = 0; i < n; ++i) {
        if (faces[i].empty()) continue;
        Bounds bi;
        for (const Vec2& v : net.panels[i].outline) bi.Add(v);
        for (std::size_t j = i + 1; j < n; ++j) {
            if (faces[j].empty() || Dot(normal[i], normal[j]) < kFacing || !inPlane(i, j) ||
                !inPlane(j, i))
                continue;
            // Panel j's face in panel i's flat frame: back through i's pose.
            auto intoI = [&](Vec2 v) {
                const Vec3 w = Minus(poses[j].Apply({v.x, v.y, 0}), poses[i].t);
                const double* r = poses[i].r;
                return Vec2{r[0] * w.x + r[3] * w.y + r[6] * w.z,
                            r[1] * w.x + r[4] * w.y + r[7] * w.z};
            };
            Bounds bj;
            for (const Vec2& v : net.panels[j].outline) bj.Add(intoI(v));
            if (!bi.Meets(bj)) continue;
            Overlap o;
            o.i = static_cast<int>(i);
            o.j = static_cast<int>(j);
            Vec2 moments;
            for (const Triangle& tj : faces[j]) {
                const Triangle s{intoI(tj[0]), intoI(tj[1]), intoI(tj[2])};
                Bounds bs;
                for (const Vec2& v : s) bs.Add(v);
                for (const Triangle& ti : faces[i]) {
                    Bounds bt;
                    for (const Vec2& v : ti) bt.Add(v);
                    if (bs.Meets(bt)) o.area += Shared(s, ti, moments);
                }
            }
            if (o.area < kLeastOverlap) continue;
            o.local = {moments.x / o.area, moments.y / o.area};
            o.middle = poses[i].Apply({o.local.x, o.local.y, 0});
            overlaps.push_back(o);
        }
    }
    if (overlaps.empty()) return;

    // The panel hinged on the longer crease lies outside; alike creases (within a millimetre),
    // the larger panel. The base hangs from nothing: its longest crease stands for it.
    auto lengthOf = [&](const Hinge& h) { return std::hypot(h.q.x - h.p.x, h.q.y - h.p.y); };
    std::vector<double> crease(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (tree.hinge[i] >= 0) {
            crease[i] = lengthOf(net.hinges[static_cast<std::size_t>(tree.hinge[i])]);
            continue;
        }
        for (const Hinge& h : net.hinges)
            if (h.a == static_cast<int>(i) || h.b == static_cast<int>(i))
                crease[i] = std::max(crease[i], lengthOf(h));
    }
    auto key = [&](std::size_t i) {
        return std::make_tuple(std::round(crease[i]), net.panels[i].area, i);
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<std::size_t> rank(n);
    for (std::size_t k = 0; k < n; ++k) rank[order[k]] = k;

    // From the inside out: each panel lies over as many boards as the deepest of those under it
    // plus one.
    std::vector<int> level(n, 0);
    for (std::size_t i : order)
        for (const Overlap& o : overlaps) {
            const std::size_t other =
                static_cast<std::size_t>(o.i) == i   ? static_cast<std::size_t>(o.j)
                : static_cast<std::size_t>(o.j) == i ? static_cast<std::size_t>(o.i)
                                                     : n;
            if (other < n && rank[other] < rank[i]) level[i] = std::max(level[i], level[other] + 1);
        }

    // A panel may turn where its hinge is in the tree and closes no ring, and where no panel of
    // a stack hangs from it: turning a wall over the glue flap would move its own flaps off the
    // boards they close over. The base and such panels stay; those they lie over go in instead.
    std::vector<char> stacked(n, 0), carries(n, 0), movable(n, 0);
    for (const Overlap& o : overlaps)
        stacked[static_cast<std::size_t>(o.i)] = stacked[static_cast<std::size_t>(o.j)] = 1;
    for (std::size_t i = 0; i < n; ++i)
        if (stacked[i])
            for (int p = tree.parent[i]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
                carries[static_cast<std::size_t>(p)] = 1;
    for (std::size_t i = 0; i < n; ++i)
        movable[i] = tree.hinge[i] >= 0 && !tree.ring[static_cast<std::size_t>(tree.hinge[i])] &&
                     !carries[i];

    // The stacks: panels joined by overlaps.
    std::vector<std::size_t> stack(n);
    for (std::size_t i = 0; i < n; ++i) stack[i] = i;
    auto root = [&](std::size_t i) {
        while (stack[i] != i) i = stack[i] = stack[stack[i]];
        return i;
    };
    for (const Overlap& o : overlaps)
        stack[root(static_cast<std::size_t>(o.i))] = root(static_cast<std::size_t>(o.j));
    // Each stack's fixed level: the highest of a panel that stays (0 where all may turn), and
    // the plane the others are laid out from: that panel's, else the largest lowest panel's.
    std::vector<int> anchor(n, 0);
    std::vector<std::size_t> reference(n, n);
    for (std::size_t i = 0; i < n; ++i)
        if (stacked[i] && !movable[i]) anchor[root(i)] = std::max(anchor[root(i)], level[i]);
    for (std::size_t i = 0; i < n; ++i) {
        if (!stacked[i]) continue;
        const std::size_t r = root(i);
        std::size_t& ref = reference[r];
        const bool fixed = !movable[i] && level[i] == anchor[r];
        const bool lowest = anchor[r] == 0 && level[i] == 0;
        if ((fixed || lowest) &&
            (ref == n || (fixed && movable[ref]) ||
             (fixed == !movable[ref] && net.panels[i].area > net.panels[ref].area)))
            ref = i;
    }

    // Joints: two panels over each other and nothing else (a glue flap under the wall it is
    // glued to) lie flat on each other. The one over sits out by the board under it: it is
    // turned about the first hinge on the way from it to the one under until its inside face
    // lies a board out from the other's hinge, and the one under is turned as far the other way,
    // parallel to it. Where that hinge is not parallel to the other's, or the turn would split
    // a stack that does not lie square to it (which it moves in its own plane), the two are
    // stacked as the flaps are.
    std::vector<char> joint(net.hinges.size(), 0), jointed(n, 0);
    auto beyond = [&](std::size_t p, int h) {  // whether p hangs from hinge h
        for (int q = static_cast<int>(p); q >= 0; q = tree.parent[static_cast<std::size_t>(q)])
            if (tree.hinge[static_cast<std::size_t>(q)] == h) return true;
        return false;
    };
    // A hinge's line where panel i (one of its two) puts it: a point and the unit direction.
    auto lineOf = [&](std::size_t i, const Hinge& h, Vec3& from) {
        from = poses[i].Apply({h.p.x, h.p.y, 0});
        const Vec3 d = Minus(poses[i].Apply({h.q.x, h.q.y, 0}), from);
        const double len = std::hypot(d.x, d.y, d.z);
        return len > 0 ? Vec3{d.x / len, d.y / len, d.z / len} : Vec3{};
    };
    std::vector<int> overlapsIn(n, 0);
    for (const Overlap& o : overlaps) ++overlapsIn[root(static_cast<std::size_t>(o.i))];
    for (const Overlap& o : overlaps) {
        if (overlapsIn[root(static_cast<std::size_t>(o.i))] != 1) continue;
        const bool iUnder =
            rank[static_cast<std::size_t>(o.i)] < rank[static_cast<std::size_t>(o.j)];
        const std::size_t c = static_cast<std::size_t>(iUnder ? o.i : o.j);
        const std::size_t over = static_cast<std::size_t>(iUnder ? o.j : o.i);
        if (!movable[c]) continue;
        // The first hinge from the one over toward the one under: the hinge of the panel on the
        // way where the one under hangs from the one over, else the one over's own.
        int turn = tree.hinge[over];
        for (int q = static_cast<int>(c); q >= 0; q = tree.parent[static_cast<std::size_t>(q)])
            if (tree.parent[static_cast<std::size_t>(q)] == static_cast<int>(over))
                turn = tree.hinge[static_cast<std::size_t>(q)];
        const int own = tree.hinge[c];
        if (turn < 0 || turn == own || tree.ring[static_cast<std::size_t>(turn)]) continue;
        const Hinge& pivot = net.hinges[static_cast<std::size_t>(turn)];
        const std::size_t side = tree.hinge[static_cast<std::size_t>(pivot.a)] == turn
                                     ? static_cast<std::size_t>(pivot.a)
                                     : static_cast<std::size_t>(pivot.b);
        Vec3 at, from;
        const Vec3 axis = lineOf(side, pivot, at);
        const Vec3 along = lineOf(c, net.hinges[static_cast<std::size_t>(own)], from);
        if (std::abs(Dot(axis, along)) < kFacing) continue;
        bool square = true;
        for (const Overlap& other : overlaps) {
            const std::size_t i = static_cast<std::size_t>(other.i);
            const std::size_t j = static_cast<std::size_t>(other.j);
            if (&other == &o || beyond(i, turn) == beyond(j, turn)) continue;
            square = square && std::abs(Dot(normal[i], axis)) >= kFacing;
        }
        if (!square) continue;
        // Where the lower one's hinge lies from the upper one's inside face (e, into the box)
        // and from the turning hinge within that face (d): turned by a, it lies e cos a + d sin a
        // in from it, which is to be a board.
        const double e = Dot(normal[over], Minus(from, origin[over]));
        const double d = std::abs(Dot(Minus(from, at), Cross(normal[over], axis)));
        const double reach = std::hypot(d, e);
        if (reach <= t) continue;
        const double a = (std::asin(t / reach) - std::atan2(e, d)) * 180 / std::numbers::pi;
        if (std::abs(a) > kMostLift) continue;
        // A turn that swings what hangs beyond it out by more than two boards anywhere (the
        // joint near the hinge, the panels reaching far from it) stands the box out: stacked
        // as the flaps are instead.
        double farthest = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (beyond(i, turn))
                for (const Vec2& v : net.panels[i].outline) {
                    const Vec3 off = Cross(Minus(poses[i].Apply({v.x, v.y, 0}), at), axis);
                    farthest = std::max(farthest, std::hypot(off.x, off.y, off.z));
                }
        if (std::abs(a) * std::numbers::pi / 180 * farthest > 2 * t) continue;
        // Which way each hinge turns: the way that puts the two parallel, a board apart.
        double best = 1e300;
        double turnBy = 0, ownBy = 0;
        for (double s : {1.0, -1.0})
            for (double u : {1.0, -1.0}) {
                std::vector<double> angles = AnglesOf(net);
                angles[static_cast<std::size_t>(turn)] += s * a;
                angles[static_cast<std::size_t>(own)] += u * a;
                const std::vector<Pose> trial = FoldPoses(net, angles, 1, net.base);
                const Vec3 up = trial[over].Turn({0, 0, 1});
                const double off = Dot(
                    up, Minus(trial[c].Apply({net.hinges[static_cast<std::size_t>(own)].p.x,
                                              net.hinges[static_cast<std::size_t>(own)].p.y, 0}),
                              trial[over].Apply({0, 0, 0})));
                const double miss =
                    std::abs(off - t) + reach * (1 - Dot(up, trial[c].Turn({0, 0, 1})));
                if (miss < best) best = miss, turnBy = s * a, ownBy = u * a;
            }
        if (best > 1e-3 * t) continue;
        for (const auto& [h, by] : {std::pair{turn, turnBy}, std::pair{own, ownBy}}) {
            Hinge& g = net.hinges[static_cast<std::size_t>(h)];
            g.angle += by;
            g.lift -= by;
            joint[static_cast<std::size_t>(h)] = 1;
        }
        jointed[c] = jointed[over] = 1;
        // The turn moved the panels beyond it: the rest is laid out from where they lie now.
        poses = FoldPoses(net, AnglesOf(net), 1, net.base);
        for (std::size_t i = 0; i < n; ++i) {
            normal[i] = poses[i].Turn({0, 0, 1});
            origin[i] = poses[i].Apply({0, 0, 0});
        }
        for (Overlap& moved : overlaps)
            moved.middle =
                poses[static_cast<std::size_t>(moved.i)].Apply({moved.local.x, moved.local.y, 0});
    }

    int deepest = 0;  // the most boards a lifted panel lies over or under
    for (std::size_t c = 0; c < n; ++c) {
        const std::size_t r = root(c);
        if (!stacked[c] || !movable[c] || jointed[c] || level[c] == anchor[r] || reference[r] == n)
            continue;
        const std::size_t ref = reference[r];
        // A panel above the fixed level goes out over the boards under it; one below goes in
        // under those over it. The middle of where it overlaps them, in its own plane.
        const bool out = level[c] > anchor[r];
        double area = 0;
        Vec3 middle;
        for (const Overlap& o : overlaps) {
            const std::size_t other =
                static_cast<std::size_t>(o.i) == c   ? static_cast<std::size_t>(o.j)
                : static_cast<std::size_t>(o.j) == c ? static_cast<std::size_t>(o.i)
                                                     : n;
            if (other == n || (rank[other] < rank[c]) != out) continue;
            area += o.area;
            middle = {middle.x + o.middle.x * o.area, middle.y + o.middle.y * o.area,
                      middle.z + o.middle.z * o.area};
        }
        if (area <= 0) continue;
        middle = {middle.x / area, middle.y / area, middle.z / area};
        const double off = Dot(normal[c], Minus(middle, origin[c]));
        middle = {middle.x - off * normal[c].x, middle.y - off * normal[c].y,
                  middle.z - off * normal[c].z};
        // How far its inside face must come out of the reference plane there (into it where
        // negative), and how far the middle lies from the hinge.
        const double rise =
            (level[c] - anchor[r]) * t + Dot(normal[ref], Minus(middle, origin[ref]));
        const Hinge& hinge = net.hinges[static_cast<std::size_t>(tree.hinge[c])];
        const Vec3 p = poses[c].Apply({hinge.p.x, hinge.p.y, 0});
        const Vec3 q = poses[c].Apply({hinge.q.x, hinge.q.y, 0});
        const double len = std::hypot(q.x - p.x, q.y - p.y, q.z - p.z);
        if (len <= 0 || (rise > 0) != out || std::abs(rise) < 1e-3 * t) continue;
        const Vec3 across = Cross(Minus(middle, p), Minus(q, p));
        const double reach = std::hypot(across.x, across.y, across.z) / len;
        // Turning less moves every point of the panel along its normal away from the inside,
        // by its distance from the hinge times the turn; turning more, into it.
        const double lift = std::atan2(rise, reach) * 180 / std::numbers::pi;
        Hinge& moved = net.hinges[static_cast<std::size_t>(tree.hinge[c])];
        // A panel that would have to turn so far is no flap laid over others (a strip doubled
        // back against its own crease): it stays.
        if (std::abs(lift) > kMostLift || std::abs(moved.angle - lift) > 180) continue;
        moved.angle -= lift;
        moved.lift += lift;
        deepest = std::max(deepest, std::abs(level[c] - anchor[r]));
    }

    // A flap resting on k boards at the middle of what it covers stands out 2k boards at its
    // free edge. A lift that stands the box out past its size before the lifts by more (a flap
    // that overhangs what it covers tilts out beyond it) is taken back, one at a time, that
    // which stands it out most first: the box's size comes before the boards resting on each
    // other. A joint's turns stay, and the size is the box's with them: they stand it out by
    // the one board at the joint.
    auto boxAt = [&](bool withLifts) {
        std::vector<double> a;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const Hinge& g = net.hinges[h];
            a.push_back(withLifts || joint[h] ? g.angle : g.angle + g.lift);
        }
        const std::vector<Pose> at = FoldPoses(net, a, 1, net.base);
        Bounds3 b;
        for (std::size_t i = 0; i < n; ++i)
            for (const Vec2& v : net.panels[i].outline)
                for (double z : {0.0, -t}) b.Add(at[i].Apply({v.x, v.y, z}));
        return b;
    };
    const Bounds3 before = boxAt(false);
    auto past = [&]() { return boxAt(true).Past(before, 2 * deepest * t + 0.01); };
    for (double now = past(); now > 0;) {
        std::size_t worst = net.hinges.size();
        double least = now;
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            Hinge& g = net.hinges[h];
            if (g.lift == 0 || joint[h]) continue;
            const double angle = g.angle;
            g.angle += g.lift;
            const double o = past();
            g.angle = angle;
            if (o < least || worst == net.hinges.size()) least = o, worst = h;
        }
        if (worst == net.hinges.size()) break;
        net.hinges[worst].angle += net.hinges[worst].lift;
        net.hinges[worst].lift = 0;
        now = least;
    }
}

double ShownAngle(const Hinge& h, double poseAngle) {
    return poseAngle == h.angle ? h.angle + h.lift : poseAngle;
}

double PoseAngle(const Hinge& h, double shownAngle) {
    // The dialog shows tenths of a degree: what it showed of the default, confirmed, is it.
    return std::abs(shownAngle - (h.angle + h.lift)) <= 0.05 ? h.angle : shownAngle;
}

}  // namespace fold
