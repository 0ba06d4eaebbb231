#include "fold/Fold.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"

namespace fold {
namespace {

double SignedArea(const std::vector<Vec2>& ring) {
    double a = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const Vec2& p = ring[i];
        const Vec2& q = ring[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// The ring's signed area and the first moments of that area (centroid times area).
void Moments(const std::vector<Vec2>& ring, double& area, double& mx, double& my) {
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const Vec2& p = ring[i];
        const Vec2& q = ring[(i + 1) % n];
        const double c = p.x * q.y - q.x * p.y;
        area += c / 2;
        mx += (p.x + q.x) * c / 6;
        my += (p.y + q.y) * c / 6;
    }
}

// Rotation by angle (radians) about the unit axis u, as a row-major matrix.
void AxisRotation(Vec3 u, double angle, double r[9]) {
    const double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    r[0] = c + u.x * u.x * k;
    r[1] = u.x * u.y * k - u.z * s;
    r[2] = u.x * u.z * k + u.y * s;
    r[3] = u.y * u.x * k + u.z * s;
    r[4] = c + u.y * u.y * k;
    r[5] = u.y * u.z * k - u.x * s;
    r[6] = u.z * u.x * k - u.y * s;
    r[7] = u.z * u.y * k + u.x * s;
    r[8] = c + u.z * u.z * k;
}

// The motion that turns the panel child about the line p -> q by degrees, positive folding
// it up to +z, whichever side of the line it lies on.
Pose HingeTurn(const Panel& child, Vec2 p, Vec2 q, double degrees) {
    Pose turn;
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    if (len <= 0 || !std::isfinite(degrees) || degrees == 0) return turn;
    degrees = std::clamp(degrees, -180.0, 180.0);
    const Vec3 axis{(q.x - p.x) / len, (q.y - p.y) / len, 0};
    // A right-hand turn about p -> q lifts what lies left of it.
    const double angle = SideOf(child, p, q) * degrees * std::numbers::pi / 180;
    AxisRotation(axis, angle, turn.r);
    const Vec3 at{p.x, p.y, 0};
    const Vec3 moved = turn.Turn(at);
    turn.t = {at.x - moved.x, at.y - moved.y, at.z - moved.z};
    return turn;
}

}  // namespace

double SideOf(const Panel& panel, Vec2 p, Vec2 q) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    auto side = [&](Vec2 v) { return dx * (v.y - p.y) - dy * (v.x - p.x); };
    const double len = std::hypot(dx, dy);
    const double c = side(panel.centroid);
    if (std::abs(c) > 1e-9 * len * (1 + len)) return c > 0 ? 1 : -1;
    double far = 0;
    for (const Vec2& v : panel.outline)
        if (std::abs(side(v)) > std::abs(far)) far = side(v);
    return far >= 0 ? 1 : -1;
}

std::vector<Vec2> HullOf(std::vector<Vec2> pts) {
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::sort(pts.begin(), pts.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (pts.size() < 3) return {};
    std::vector<Vec2> h(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h.size() >= 3 ? h : std::vector<Vec2>{};
}

bool InsideHull(const std::vector<Vec2>& hull, Vec2 p) {
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    const std::size_t n = hull.size();
    if (n < 3 || cross(hull[0], hull[1], p) <= 0 || cross(hull[0], hull[n - 1], p) >= 0)
        return false;
    std::size_t lo = 1, hi = n - 1;
    while (hi - lo > 1) {  // halving the fan round the first point
        const std::size_t mid = (lo + hi) / 2;
        (cross(hull[0], hull[mid], p) > 0 ? lo : hi) = mid;
    }
    return cross(hull[lo], hull[hi], p) > 0;
}

bool InsideRing(std::span<const Vec2> ring, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[i], b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            in = !in;
    }
    return in;
}

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double s =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - s * dx, p.y - a.y - s * dy);
}

Vec3 Pose::Apply(Vec3 p) const {
    const Vec3 v = Turn(p);
    return {v.x + t.x, v.y + t.y, v.z + t.z};
}

Vec3 Pose::Turn(Vec3 v) const {
    return {r[0] * v.x + r[1] * v.y + r[2] * v.z, r[3] * v.x + r[4] * v.y + r[5] * v.z,
            r[6] * v.x + r[7] * v.y + r[8] * v.z};
}

BoxExtent ExtentLessGables(const Net& net, std::span<const Pose> poses) {
    BoxExtent e;
    for (std::size_t i = 0; i < net.panels.size() && i < poses.size(); ++i) {
        if (net.panels[i].gable) continue;
        for (const Vec2& p : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const Vec3 q = poses[i].Apply({p.x, p.y, z});
                e.lo = {std::min(e.lo.x, q.x), std::min(e.lo.y, q.y), std::min(e.lo.z, q.z)};
                e.hi = {std::max(e.hi.x, q.x), std::max(e.hi.y, q.y), std::max(e.hi.z, q.z)};
            }
    }
    return e;
}

Pose Pose::Inverse() const {
    Pose inv;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) inv.r[3 * i + j] = r[3 * j + i];
    const Vec3 back = inv.Turn(t);
    inv.t = {-back.x, -back.y, -back.z};
    return inv;
}

Pose Pose::Then(const Pose& after) const {
    Pose out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.r[3 * i + j] = after.r[3 * i] * r[j] + after.r[3 * i + 1] * r[3 + j] +
                               after.r[3 * i + 2] * r[6 + j];
    out.t = after.Apply(t);
    return out;
}

Panel MakePanel(std::vector<Vec2> outline, std::vector<std::vector<Vec2>> holes) {
    Panel panel;
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    double area = 0, mx = 0, my = 0;
    Moments(outline, area, mx, my);
    for (auto& hole : holes) {
        if (SignedArea(hole) > 0) std::reverse(hole.begin(), hole.end());
        Moments(hole, area, mx, my);
    }
    panel.outline = std::move(outline);
    panel.holes = std::move(holes);
    panel.area = area;
    if (area > 0)
        panel.centroid = {mx / area, my / area};
    else if (!panel.outline.empty())
        panel.centroid = panel.outline.front();
    return panel;
}

std::vector<double> AnglesOf(const Net& net) {
    std::vector<double> a;
    a.reserve(net.hinges.size());
    for (const Hinge& h : net.hinges) a.push_back(h.angle);
    return a;
}

namespace {

// Breadth first on from place k of the tree's order (a piece's base just put there) over the
// hinges of each panel (hingesOf[first[i]] to hingesOf[first[i + 1]]), to what it reaches.
void WalkFrom(const Net& net, const std::vector<int>& first, const std::vector<int>& hingesOf,
              std::vector<char>& reached, HingeTree& tree, std::size_t& k) {
    for (; k < tree.order.size(); ++k) {
        const int from = tree.order[k];
        for (int e = first[static_cast<std::size_t>(from)];
             e < first[static_cast<std::size_t>(from) + 1]; ++e) {
            const int h = hingesOf[static_cast<std::size_t>(e)];
            const Hinge& hinge = net.hinges[static_cast<std::size_t>(h)];
            const int to = hinge.a == from ? hinge.b : hinge.a;
            if (reached[static_cast<std::size_t>(to)]) continue;
            reached[static_cast<std::size_t>(to)] = 1;
            tree.hinge[static_cast<std::size_t>(to)] = h;
            tree.parent[static_cast<std::size_t>(to)] = from;
            tree.order.push_back(to);
        }
    }
}

}  // namespace

HingeTree TreeOf(const Net& net, int base) {
    const int n = static_cast<int>(net.panels.size());
    HingeTree tree{std::vector<int>(static_cast<std::size_t>(n), -1),
                   std::vector<int>(static_cast<std::size_t>(n), -1),
                   {}};
    if (base < 0 || base >= n) return tree;
    auto valid = [&](const Hinge& h) {
        return h.a >= 0 && h.a < n && h.b >= 0 && h.b < n && h.a != h.b;
    };
    // Each panel's hinges in the net's order, one run a panel: first[i] to first[i + 1].
    std::vector<int> first(static_cast<std::size_t>(n) + 1, 0);
    for (const Hinge& h : net.hinges)
        if (valid(h))
            ++first[static_cast<std::size_t>(h.a) + 1], ++first[static_cast<std::size_t>(h.b) + 1];
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) first[i + 1] += first[i];
    std::vector<int> fill(first.begin(), first.end() - 1);
    std::vector<int> hingesOf(static_cast<std::size_t>(first.back()));
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& hinge = net.hinges[h];
        if (!valid(hinge)) continue;
        hingesOf[static_cast<std::size_t>(fill[static_cast<std::size_t>(hinge.a)]++)] =
            static_cast<int>(h);
        hingesOf[static_cast<std::size_t>(fill[static_cast<std::size_t>(hinge.b)]++)] =
            static_cast<int>(h);
    }
    std::vector<char> reached(static_cast<std::size_t>(n), 0);
    tree.order.reserve(static_cast<std::size_t>(n));
    // Each piece from its base: base's first, then each other piece no walk has reached.
    std::size_t k = 0;
    auto walk = [&](int root) {
        if (root < 0 || root >= n || reached[static_cast<std::size_t>(root)]) return;
        reached[static_cast<std::size_t>(root)] = 1;
        tree.order.push_back(root);
        WalkFrom(net, first, hingesOf, reached, tree, k);
    };
    walk(base);
    if (!net.otherBases.empty()) {
        walk(net.base);
        for (const int other : net.otherBases) walk(other);
    }
    return tree;
}

namespace {

// The pose of the panel to (reached at place k of the tree's order) from its parent's.
void TurnOn(const Net& net, const HingeTree& tree, std::span<const double> angles, double fraction,
            std::size_t to, std::vector<Pose>& poses) {
    const std::size_t h = static_cast<std::size_t>(tree.hinge[to]);
    const Hinge& hinge = net.hinges[h];
    const double degrees = (h < angles.size() ? angles[h] : hinge.angle) * fraction;
    Pose turn = HingeTurn(net.panels[to], hinge.p, hinge.q, degrees);
    if (hinge.rise != 0 || hinge.slide != 0) {
        // Out of its own face and off its crease first, then turned.
        Pose rise;
        rise.t = OffsetAt(
            net.panels[to], hinge, degrees,
            hinge.raised ? StandingShare(net, tree, angles, fraction, static_cast<int>(to)) : 1);
        turn = rise.Then(turn);
    }
    poses[to] = turn.Then(poses[static_cast<std::size_t>(tree.parent[to])]);
}

}  // namespace

std::vector<Pose> FoldPoses(const Net& net, std::span<const double> angles, double fraction,
                            int base) {
    const int n = static_cast<int>(net.panels.size());
    if (base < 0 || base >= n) base = net.base;
    if (base < 0 || base >= n) return std::vector<Pose>(static_cast<std::size_t>(n));
    const HingeTree tree = TreeOf(net, base);
    std::vector<Pose> poses = FoldPoses(net, tree, angles, fraction);
    if (net.placed.empty() || !(fraction >= 1) || base != net.base) return poses;
    // Folded whole, a piece placed over another (a lid on its tray) moves there: every panel of
    // the piece whose base is named, by the tree's walk from that base.
    std::vector<int> root(poses.size(), -1);
    for (const int i : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(i)];
        root[static_cast<std::size_t>(i)] = up < 0 ? i : root[static_cast<std::size_t>(up)];
    }
    for (const Net::Placed& p : net.placed)
        for (std::size_t i = 0; i < poses.size(); ++i)
            if (root[i] == p.base) poses[i] = poses[i].Then(p.onto);
    return poses;
}

std::vector<Pose> FoldPoses(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            double fraction) {
    std::vector<Pose> poses(net.panels.size());
    for (const int to : tree.order)
        if (tree.hinge[static_cast<std::size_t>(to)] >= 0)
            TurnOn(net, tree, angles, fraction, static_cast<std::size_t>(to), poses);
    return poses;
}

void RefoldBeyond(const Net& net, const HingeTree& tree, std::span<const double> angles,
                  double fraction, int panel, std::vector<Pose>& poses) {
    // The tree's order reaches a panel after its parent: what hangs beyond panel follows it.
    std::vector<char> beyond(net.panels.size(), 0);
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const std::size_t to = static_cast<std::size_t>(tree.order[k]);
        if (tree.hinge[to] < 0) continue;  // another piece's base
        if (static_cast<int>(to) != panel && !beyond[static_cast<std::size_t>(tree.parent[to])])
            continue;
        beyond[to] = 1;
        TurnOn(net, tree, angles, fraction, to, poses);
    }
}

double StandingShare(const Net& net, const HingeTree& tree, std::span<const double> angles,
                     double fraction, int panel) {
    if (panel < 0 || static_cast<std::size_t>(panel) >= tree.parent.size()) return 1;
    const int up = tree.parent[static_cast<std::size_t>(panel)];
    if (up < 0) return 1;
    const int g = tree.hinge[static_cast<std::size_t>(up)];
    if (g < 0 || static_cast<std::size_t>(g) >= net.hinges.size()) return 1;
    const double angle = net.hinges[static_cast<std::size_t>(g)].angle;
    const double degrees =
        (static_cast<std::size_t>(g) < angles.size() ? angles[static_cast<std::size_t>(g)]
                                                     : angle) *
        fraction;
    if (angle == 0 || !std::isfinite(degrees)) return 1;
    return std::clamp(degrees / angle, 0.0, 1.0);
}

Vec3 SlideOf(const Net& net, const HingeTree& tree, std::span<const Pose> poses, int p) {
    Hinge h = net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])];
    h.rise = 0;
    h.slide = 1;
    const Vec3 off = OffsetAt(net.panels[static_cast<std::size_t>(p)], h, h.angle);
    return poses[static_cast<std::size_t>(p)].Turn({off.x, off.y, 0});
}

std::pair<PlaneDirection, Vec3> PlaneDirectionOf(Vec3 v) {
    if (v.x < -1e-9 ||
        (std::abs(v.x) <= 1e-9 && (v.y < -1e-9 || (std::abs(v.y) <= 1e-9 && v.z < 0))))
        v = {-v.x, -v.y, -v.z};
    return {PlaneDirection{std::lround(v.x * 20), std::lround(v.y * 20), std::lround(v.z * 20)}, v};
}

bool WithinBoxOf(const Net& net, std::span<const Pose> poses, std::size_t w, Vec3 c,
                 double margin) {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (const Vec2 q : net.panels[w].outline) {
        const Vec3 p = poses[w].Apply({q.x, q.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return c.x > lo.x - margin && c.x < hi.x + margin && c.y > lo.y - margin &&
           c.y < hi.y + margin && c.z > lo.z - margin && c.z < hi.z + margin;
}

Vec3 OffsetAt(const Panel& panel, const Hinge& h, double degrees, double standing) {
    Vec3 off{0, 0, -RiseAt(h, degrees)};
    const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
    if (h.raised && h.rise != 0 && len > 0 && std::isfinite(degrees)) {
        // The way the rise goes at the hinge's angle, seen from where the panel stands now: the
        // rise out of its face turned back about the crease by what the hinge has still to turn.
        const double own = h.angle == 0 ? 1 : std::clamp(degrees / h.angle, 0.0, 1.0);
        const double share = std::max(own, std::clamp(standing, 0.0, 1.0));
        const Vec3 axis{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len, 0};
        double r[9];
        AxisRotation(axis,
                     SideOf(panel, h.p, h.q) *
                         (std::clamp(h.angle, -180.0, 180.0) - std::clamp(degrees, -180.0, 180.0)) *
                         std::numbers::pi / 180,
                     r);
        const double by = -h.rise * share;
        off = {r[2] * by, r[5] * by, r[8] * by};
    }
    if (h.slide == 0 || len <= 0 || h.angle == 0 || !std::isfinite(degrees)) return off;
    // Square to the crease, toward the panel's side of it, all the way in the first third of
    // its turn: the flaps standing on their creases by the lid clear it as it closes.
    const double share = std::clamp(3 * degrees / h.angle, 0.0, 1.0);
    const double by =
        h.slide * std::sin(share * std::numbers::pi / 2) * SideOf(panel, h.p, h.q) / len;
    off.x = -(h.q.y - h.p.y) * by;
    off.y = (h.q.x - h.p.x) * by;
    return off;
}

double RiseAt(const Hinge& h, double degrees) {
    if (h.rise == 0 || h.angle == 0 || !std::isfinite(degrees)) return 0;
    const double share = std::clamp(degrees / h.angle, 0.0, 1.0);
    // A board going in under others goes as it turns. One going out over others stands out
    // early: it clears the boards standing beyond its crease (a flap on the base's end, inside
    // the wall closing over it) before it reaches them, and is all the way out as it closes.
    // Boards paced together (Hinge::paced) both go at the early pace, in or out.
    return h.rise * (h.rise > 0 || h.paced ? std::sin(share * std::numbers::pi / 2) : share);
}

namespace {

// The give of two panels lying doubled (DoubledGive without the rise); among: the hinges that
// may be the web's other crease, in the net's order (null: every hinge).
double DoubledGiveOf(const Net& net, std::span<const Pose> poses, const Hinge& h,
                     const std::vector<std::size_t>* among) {
    const std::size_t n = net.panels.size();
    if (h.a < 0 || h.b < 0 || net.base < 0 || static_cast<std::size_t>(h.a) >= n ||
        static_cast<std::size_t>(h.b) >= n || static_cast<std::size_t>(net.base) >= n ||
        poses.size() < n)
        return 0;
    const double within = std::cos(std::numbers::pi / 180);
    auto doubled = [&](int i, int j) {
        const Vec3 u = poses[static_cast<std::size_t>(i)].Turn({0, 0, 1});
        const Vec3 v = poses[static_cast<std::size_t>(j)].Turn({0, 0, 1});
        return u.x * v.x + u.y * v.y + u.z * v.z <= -within;
    };
    Vec3 up = poses[static_cast<std::size_t>(h.a)].Turn({0, 0, 1});
    if (!doubled(h.a, h.b)) {
        // A web's half doubled on its other half, the hinge one of the web's creases meeting at
        // its corner (a web tucked flat under a lid: the crease to the wall meets where the
        // lid's half puts it within the same give).
        auto meets = [](const Hinge& g, const Hinge& k) {
            for (Vec2 e : {g.p, g.q})
                for (Vec2 f : {k.p, k.q})
                    if (std::hypot(e.x - f.x, e.y - f.y) <= 0.01) return true;
            return false;
        };
        bool web = false;
        const std::size_t count = among ? among->size() : net.hinges.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Hinge& g = net.hinges[among ? (*among)[i] : i];
            if (&g == &h || g.a < 0 || g.b < 0 || static_cast<std::size_t>(g.a) >= n ||
                static_cast<std::size_t>(g.b) >= n || !meets(g, h))
                continue;
            for (int x : {h.a, h.b})
                if ((g.a == x || g.b == x) && g.a != g.b && doubled(g.a, g.b)) {
                    web = true;
                    up = poses[static_cast<std::size_t>(x)].Turn({0, 0, 1});
                }
            if (web) break;
        }
        if (!web) return 0;
    }
    // Square to the box: the normal along the base's longest edge, across it or up. A web
    // doubled on a slanting wall is no box's, and its gap no board's give.
    const auto& rim = net.panels[static_cast<std::size_t>(net.base)].outline;
    Vec2 along{1, 0};
    double longest = 0;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 p = rim[i], q = rim[(i + 1) % rim.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (len > longest) longest = len, along = {(q.x - p.x) / len, (q.y - p.y) / len};
    }
    const Pose& base = poses[static_cast<std::size_t>(net.base)];
    const Vec3 axes[] = {base.Turn({along.x, along.y, 0}), base.Turn({-along.y, along.x, 0}),
                         base.Turn({0, 0, 1})};
    for (const Vec3& axis : axes)
        if (std::abs(axis.x * up.x + axis.y * up.y + axis.z * up.z) >= within)
            return std::sqrt(2.0) * net.thickness;
    return 0;
}

}  // namespace

double DoubledGive(const Net& net, std::span<const Pose> poses, const Hinge& h) {
    return std::abs(h.rise) + std::abs(h.slide) + DoubledGiveOf(net, poses, h, nullptr);
}

double DoubledGive(const Net& net, std::span<const Pose> poses, const Hinge& h,
                   const std::vector<std::vector<std::size_t>>& hingesOfPanels) {
    // The web's other crease is one of the hinge's panels' own.
    std::vector<std::size_t> among;
    for (int p : {h.a, h.b})
        if (p >= 0 && static_cast<std::size_t>(p) < hingesOfPanels.size())
            among.insert(among.end(), hingesOfPanels[static_cast<std::size_t>(p)].begin(),
                         hingesOfPanels[static_cast<std::size_t>(p)].end());
    std::sort(among.begin(), among.end());
    among.erase(std::unique(among.begin(), among.end()), among.end());
    return std::abs(h.rise) + std::abs(h.slide) + DoubledGiveOf(net, poses, h, &among);
}

}  // namespace fold
