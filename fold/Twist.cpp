// The search stage that closes a glued polygonal tube's ends with a twist of flaps: each flap
// on the rim turned into the rim's plane, the webs round each corner doubled flat between the
// flaps they join.
#include "fold/Twist.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "fold/Judge.h"
#include "fold/Stack.h"
#include "fold/Tube.h"

namespace fold {
namespace {

constexpr double kClosed = 0.05;      // mm a hinge's ends may lie apart and still meet
constexpr double kAt = 0.5;           // mm a hinge's end may lie off a corner and end there
constexpr std::size_t kMostWebs = 4;  // hinges round one corner at most
// A panel lies in the rim's plane where its normal is within a degree of the plane's.
const double kInPlane = std::cos(std::numbers::pi / 180);

double Length(Vec2 p, Vec2 q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}
Vec2 Unit(Vec2 p, Vec2 q) {
    const double len = Length(p, q);
    return len > 0 ? Vec2{(q.x - p.x) / len, (q.y - p.y) / len} : Vec2{1, 0};
}
double Dot2(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double Norm(Vec3 a) {
    return std::sqrt(Dot(a, a));
}
Vec3 Scaled(Vec3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
Vec3 Plus(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 Flat(Vec2 p) {
    return {p.x, p.y, 0};
}

bool Valid(const Net& net, const Hinge& h) {
    const auto n = static_cast<int>(net.panels.size());
    return h.a >= 0 && h.b >= 0 && h.a < n && h.b < n && h.a != h.b;
}
int Other(const Hinge& h, int panel) {
    return h.a == panel ? h.b : h.a;
}
const Panel& PanelOf(const Net& net, int i) {
    return net.panels[static_cast<std::size_t>(i)];
}

// The pose of panel child, turned about hinge h by degrees (positive up, to the inside) from the
// pose of the panel on the hinge's other side.
Pose Turned(const Net& net, const Hinge& h, int child, double degrees, const Pose& from) {
    Pose turn;
    const double len = Length(h.p, h.q);
    if (len > 0 && degrees != 0) {
        const Vec3 u{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len, 0};
        const double a = SideOf(PanelOf(net, child), h.p, h.q) *
                         std::clamp(degrees, -180.0, 180.0) * std::numbers::pi / 180;
        const double c = std::cos(a), s = std::sin(a), k = 1 - c;
        const double r[9] = {
            c + u.x * u.x * k,       u.x * u.y * k - u.z * s, u.x * u.z * k + u.y * s,
            u.y * u.x * k + u.z * s, c + u.y * u.y * k,       u.y * u.z * k - u.x * s,
            u.z * u.x * k - u.y * s, u.z * u.y * k + u.x * s, c + u.z * u.z * k};
        std::copy(r, r + 9, turn.r);
        turn.t = Minus(Flat(h.p), turn.Turn(Flat(h.p)));
    }
    return turn.Then(from);
}

// The tube: its walls along the chain from the glue flap, the creases between them, the glue
// flap and its crease on the first wall, and the creases' direction.
struct Tube {
    std::vector<int> walls;
    std::vector<std::size_t> creases;  // creases[j] joins walls[j] and walls[j + 1]
    int glue = -1;
    std::size_t glueCrease = 0;
    Vec2 along;
};

std::optional<Tube> FindTube(const Net& net) {
    const std::size_t m = net.hinges.size();
    std::vector<char> seen(m, 0);
    for (std::size_t start = 0; start < m; ++start) {
        const Hinge& h0 = net.hinges[start];
        if (seen[start] || !Valid(net, h0)) continue;
        const Vec2 u0 = Unit(h0.p, h0.q);
        ParallelChain chain = ParallelChainOf(net, start, seen, 3);
        if (chain.panels.empty()) continue;
        std::vector<int>& panels = chain.panels;
        std::vector<std::size_t>& hinges = chain.hinges;
        // The walls as wide across the creases as each other (2 %), a narrower glue flap at one
        // end.
        std::vector<double> widths;
        for (int p : panels) {
            double lo = 1e300, hi = -1e300;
            for (const Vec2& v : PanelOf(net, p).outline) {
                const double across = Cross2(u0, {v.x - h0.p.x, v.y - h0.p.y});
                lo = std::min(lo, across), hi = std::max(hi, across);
            }
            widths.push_back(hi - lo);
        }
        std::vector<double> sorted = widths;
        std::sort(sorted.begin(), sorted.end());
        const double wall = sorted[sorted.size() / 2];
        auto isWall = [&](std::size_t i) { return std::abs(widths[i] - wall) <= 0.02 * wall; };
        const bool glueFirst = !isWall(0) && widths.front() < wall;
        const bool glueLast = !isWall(widths.size() - 1) && widths.back() < wall;
        if (glueFirst == glueLast) continue;
        if (glueLast) {
            std::reverse(panels.begin(), panels.end());
            std::reverse(hinges.begin(), hinges.end());
            std::reverse(widths.begin(), widths.end());
        }
        bool walls = true;
        for (std::size_t i = 1; i < panels.size(); ++i) walls = walls && isWall(i);
        if (!walls) continue;
        Tube tube;
        tube.glue = panels.front();
        tube.glueCrease = hinges.front();
        tube.walls.assign(panels.begin() + 1, panels.end());
        tube.creases.assign(hinges.begin() + 1, hinges.end());
        tube.along = u0;
        return tube;
    }
    return std::nullopt;
}

// A walk round a corner: each hinge taken and the panel it leads to.
struct Walk {
    std::vector<std::size_t> hinges;
    std::vector<int> panels;
};

// From panel from, hinge by hinge round the corner at v: each next hinge the one of the panel
// with an end within reach of v that the walk has not taken (none where no such hinge is left,
// and no walk where two are, or the walk comes to a panel it may not enter or has entered),
// until the walk comes to target (-1: to its end).
std::optional<Walk> Round(const Net& net, const std::vector<std::vector<std::size_t>>& hingesOf,
                          int from, Vec2 v, double reach, int target,
                          const std::vector<char>& barred, const std::vector<char>& taken) {
    Walk walk;
    std::vector<char> in(net.panels.size(), 0);
    in[static_cast<std::size_t>(from)] = 1;
    for (int at = from;;) {
        std::optional<std::size_t> next;
        for (std::size_t h : hingesOf[static_cast<std::size_t>(at)]) {
            const Hinge& g = net.hinges[h];
            if (taken[h] ||
                std::find(walk.hinges.begin(), walk.hinges.end(), h) != walk.hinges.end())
                continue;
            if (std::min(Length(g.p, v), Length(g.q, v)) > reach) continue;
            if (next) return std::nullopt;
            next = h;
        }
        if (!next) return target < 0 ? std::optional<Walk>(walk) : std::nullopt;
        const int to = Other(net.hinges[*next], at);
        walk.hinges.push_back(*next);
        walk.panels.push_back(to);
        if (to == target) return walk;
        if (barred[static_cast<std::size_t>(to)] || in[static_cast<std::size_t>(to)] ||
            walk.hinges.size() >= kMostWebs)
            return std::nullopt;
        in[static_cast<std::size_t>(to)] = 1;
        at = to;
    }
}

// One end of the tube: its rim crease on each wall, the flap beyond it, the rim's plane (in the
// frame of the first wall) and, where the end twists shut, the angles found.
struct End {
    std::vector<std::size_t> rims;
    std::vector<int> flaps;
    Vec3 normal, middle;
    bool planar = false;
    std::vector<std::pair<std::size_t, double>> angles;
    std::vector<int> panels;  // the flaps, webs and pieces the twist lays in the plane
    // The webs between flaps j and j + 1 from flap j on; at the glued corner, what hangs from the
    // first flap and from the last, each from its flap on.
    std::vector<std::vector<int>> between;
    std::vector<int> fromFirst, fromLast;
    bool twists = false;
};

double EndwardOf(Vec2 p, Vec2 along, double e) {
    return e * Dot2(p, along);
}
// A crease's end on the side e (+1 the far end along the creases, -1 the near one).
Vec2 EndOf(const Hinge& h, Vec2 along, double e) {
    return EndwardOf(h.p, along, e) >= EndwardOf(h.q, along, e) ? h.p : h.q;
}

constexpr std::size_t kMostLayered = 16;  // flaps round an end laid in layers at most

// The boards of an even ring's end in the order they are laid, each a board out from the one or
// two it lies on.
struct Laid {
    int board;
    int after;  // the board it lies a board out from, -1 none (the rim's plane)
    int afterToo = -1;
};

std::vector<Laid> LaidOrder(const End& end) {
    const std::size_t n = end.flaps.size();
    std::vector<Laid> order;
    int under = -1;
    for (std::size_t j = 1; j < n; j += 2) {
        order.push_back({end.flaps[j], under});
        under = end.flaps[j];
    }
    // Each corner's webs from its flap under on; the glued corner's from the last flap (under)
    // on: what hangs from it, then what hangs from the first flap, from that one's far end back.
    // At each flap's corners, the one before it and the one after, the last web laid there (-1:
    // none, the neighbouring flap itself).
    std::vector<int> top(n, -1), topAfter(n, -1);
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const bool fromUnder = j % 2 == 1;
        std::vector<int> webs = end.between[j];
        if (!fromUnder) std::reverse(webs.begin(), webs.end());
        int at = end.flaps[fromUnder ? j : j + 1];
        for (int w : webs) order.push_back({w, at}), at = w;
        (fromUnder ? top[j + 1] : topAfter[j]) = at;
    }
    {
        std::vector<int> webs = end.fromLast;
        webs.insert(webs.end(), end.fromFirst.rbegin(), end.fromFirst.rend());
        int at = end.flaps.back();
        for (int w : webs) order.push_back({w, at}), at = w;
        top[0] = at;
    }
    for (std::size_t j = 0; j < n; j += 2) {
        const int a = top[j] >= 0 ? top[j] : end.flaps[(j + n - 1) % n];
        const int b = topAfter[j] >= 0 ? topAfter[j] : end.flaps[j + 1];
        order.push_back({end.flaps[j], a, b});
    }
    return order;
}

// Each board of an end doubled on the board it hangs from (its crease turned half a turn) turned
// toward the face of that board it lies on in the box: a half turn stands the same either way,
// but a board turned the other way swings round the far face and comes home through the board
// it hangs from (a web laid under its flap, turned over its flap's outside; a glue piece laid
// under its web, turned onto the web's face against the flap). The box stands as it stood.
void TurnDoubledTowardTheirFaces(Net& net, const HingeTree& tree, const std::vector<Laid>& laid) {
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const double t = net.thickness;
    for (const Laid& l : laid) {
        const auto b = static_cast<std::size_t>(l.board);
        if (tree.hinge[b] < 0 || tree.parent[b] < 0) continue;
        Hinge& own = net.hinges[static_cast<std::size_t>(tree.hinge[b])];
        if (std::abs(std::abs(own.angle) - 180) > 1e-9) continue;
        // The board's middle in the frame of the board it hangs from: past that board's own
        // middle toward its inside face (+z), it lies on the inside.
        const Vec2 c = PanelOf(net, l.board).centroid;
        const Vec3 middle = poses[static_cast<std::size_t>(tree.parent[b])].Inverse().Apply(
            poses[b].Apply({c.x, c.y, -t / 2}));
        own.angle = middle.z > -t / 2 ? 180 : -180;
    }
}

// Where an end's flaps, laid in the rim's plane, lap each over the next round the ring (each
// corner's web doubled between the two), flaps over and under in turn: a doubled web stands the
// same turned either way, so each flap may lie under both its neighbours or over both, and the
// ring is no ring. Each board of the end is laid at a whole number of boards out from the rim's
// plane (its hinge's rise), the lowest clear of the boards laid before it: the flaps under
// first, one a board out from the one before; then each corner's webs from the flap under
// on, each a board out from the one before it; then the flaps over, a board out from the webs at
// both their corners. The creases that close the corners' rings give what their boards then
// stand apart. Kept only where the box then crosses less; an odd ring is left as it is.
void LayInLayers(Net& net, const End& end) {
    const std::size_t n = end.flaps.size();
    if (n < 4 || n % 2 != 0 || n > kMostLayered || end.between.size() + 1 != n) return;
    const HingeTree tree = TreeOf(net, net.base);
    const double t = net.thickness;
    const Net before = net;
    // The rim's plane and its outward direction, from the first flap as it lies.
    auto posed = [&] { return FoldPoses(net, AnglesOf(net), 1, net.base); };
    std::vector<Pose> poses = posed();
    const auto first = static_cast<std::size_t>(end.flaps.front());
    const Vec3 out = Minus({}, poses[first].Turn({0, 0, 1}));
    const Hinge& rim = net.hinges[end.rims.front()];
    const double plane = Dot(poses[first].Apply(Flat(rim.p)), out);
    // A board's level: how many boards out of the rim's plane its face nearer the box lies.
    auto levelOf = [&](const std::vector<Pose>& at, int b) {
        const Pose& p = at[static_cast<std::size_t>(b)];
        const Vec2 c = PanelOf(net, b).centroid;
        const double inside = Dot(p.Apply(Flat(c)), out) - plane;
        const double facing = Dot(p.Turn({0, 0, 1}), out);
        return (facing < 0 ? inside : inside - t) / t;
    };
    const std::vector<Laid> order = LaidOrder(end);
    // Lay each board: the rises of the boards given a level set, the tree's way down, so that
    // each stands at its level (a board hung from another moves with it), judged against the
    // boards laid before it.
    const BoardJudge judge(net);
    std::vector<int> level(net.panels.size(), 0);
    std::vector<char> given(net.panels.size(), 0);
    auto stand = [&] {
        for (int b : tree.order) {
            const auto i = static_cast<std::size_t>(b);
            if (!given[i]) continue;
            Hinge& own = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
            poses = posed();
            const double facing = Dot(poses[i].Turn({0, 0, 1}), out);
            own.rise -= (level[i] - levelOf(poses, b)) * t / facing;
        }
        poses = posed();
    };
    std::vector<int> laid;
    for (const Laid& l : order) {
        const auto b = static_cast<std::size_t>(l.board);
        if (tree.hinge[b] < 0) {
            net = before;
            return;
        }
        int lowest = 0;
        for (int a : {l.after, l.afterToo})
            if (a >= 0) lowest = std::max(lowest, level[static_cast<std::size_t>(a)] + 1);
        given[b] = 1;
        bool placed = false;
        for (int at = lowest; at <= lowest + static_cast<int>(2 * n) && !placed; ++at) {
            level[b] = at;
            stand();
            placed = std::none_of(laid.begin(), laid.end(), [&](int o) {
                return judge.PairCrossing(poses, l.board, o, CrossingTolerance(net)).has_value();
            });
        }
        if (!placed) {
            net = before;
            return;
        }
        laid.push_back(l.board);
    }
    // Every crease among the end's boards that closes a ring gives what they stand apart.
    poses = posed();
    std::vector<char> in(net.panels.size(), 0);
    for (int b : laid) in[static_cast<std::size_t>(b)] = 1;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        Hinge& g = net.hinges[h];
        if (!Valid(net, g)) continue;
        const auto a = static_cast<std::size_t>(g.a), b = static_cast<std::size_t>(g.b);
        if (!in[a] || !in[b] || tree.hinge[a] == static_cast<int>(h) ||
            tree.hinge[b] == static_cast<int>(h))
            continue;
        double apart = 0;
        for (Vec2 v : {g.p, g.q})
            apart = std::max(apart, Norm(Minus(poses[a].Apply(Flat(v)), poses[b].Apply(Flat(v)))));
        g.rise = 0;
        const double give = DoubledGive(net, poses, g);
        if (apart > give + kClosed) g.rise = apart - give;
    }
    if (CrossedDepth(net) >= CrossedDepth(before) - 1e-9) {
        net = before;
        return;
    }
    TurnDoubledTowardTheirFaces(net, tree, order);
}

// A tube found with its ends: the walls' and the closures' poses as the twist lays them, which
// panels are the tube's and which are settled by it.
struct Found {
    Tube tube;
    std::vector<End> ends;
    std::vector<Pose> pose;
    std::vector<char> tubePanel, settled;
    std::vector<std::vector<std::size_t>> hingesOf;
    double turn = 0;
};

std::optional<Found> FindTwist(const Net& net) {
    const std::optional<Tube> found = FindTube(net);
    if (!found) return std::nullopt;
    const Tube& tube = *found;
    const std::size_t n = tube.walls.size(), count = net.panels.size();
    std::vector<std::vector<std::size_t>> hingesOf(count);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        if (!Valid(net, net.hinges[h])) continue;
        hingesOf[static_cast<std::size_t>(net.hinges[h].a)].push_back(h);
        hingesOf[static_cast<std::size_t>(net.hinges[h].b)].push_back(h);
    }
    // The tube folded round as its polygon, each crease 360 / n to the inside, the glue flap's
    // too, in its own frame: the first wall where it lies.
    const double turn = 360.0 / static_cast<double>(n);
    std::vector<Pose> pose(count);
    std::vector<char> tubePanel(count, 0), tubeHinge(net.hinges.size(), 0);
    tubePanel[static_cast<std::size_t>(tube.glue)] = 1;
    tubeHinge[tube.glueCrease] = 1;
    tubePanel[static_cast<std::size_t>(tube.walls[0])] = 1;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const Hinge& c = net.hinges[tube.creases[j]];
        pose[static_cast<std::size_t>(tube.walls[j + 1])] =
            Turned(net, c, tube.walls[j + 1], turn, pose[static_cast<std::size_t>(tube.walls[j])]);
        tubePanel[static_cast<std::size_t>(tube.walls[j + 1])] = 1;
        tubeHinge[tube.creases[j]] = 1;
    }
    {
        const Hinge& g = net.hinges[tube.glueCrease];
        pose[static_cast<std::size_t>(tube.glue)] =
            Turned(net, g, tube.glue, turn, pose[static_cast<std::size_t>(tube.walls[0])]);
        // It closes where the last wall's free edge meets the glue flap's crease.
        const int last = tube.walls.back();
        const Hinge& own = net.hinges[n > 1 ? tube.creases.back() : tube.glueCrease];
        const Vec2 u = Unit(own.p, own.q);
        auto off = [&](Vec2 v) { return std::abs(Cross2(u, {v.x - own.p.x, v.y - own.p.y})); };
        double far = 0;
        for (const Vec2& v : PanelOf(net, last).outline) far = std::max(far, off(v));
        Vec3 free{};
        int on = 0;
        for (const Vec2& v : PanelOf(net, last).outline)
            if (off(v) >= far - 0.5) free = Plus(free, Flat(v)), ++on;
        free = pose[static_cast<std::size_t>(last)].Apply(Scaled(free, 1.0 / on));
        const Vec3 glued = pose[static_cast<std::size_t>(tube.walls[0])].Apply(
            Flat({(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2}));
        if (Norm(Minus(free, glued)) > 2 * net.thickness + 1) return std::nullopt;
    }
    // The corners of the rim at each end, in the flat: the glue flap's crease's end on the first
    // wall, then the creases' between the walls.
    auto cornersAt = [&](double e) {
        std::vector<Vec2> c{EndOf(net.hinges[tube.glueCrease], tube.along, e)};
        for (std::size_t k : tube.creases) c.push_back(EndOf(net.hinges[k], tube.along, e));
        return c;
    };
    const double seamReach = 4 * net.thickness + kAt;  // the last wall is cut short by the board

    std::vector<char> taken = tubeHinge;
    std::vector<char> settled = tubePanel;
    std::vector<End> ends;
    for (double e : {1.0, -1.0}) {
        End end;
        const std::vector<Vec2> corner = cornersAt(e);
        // Each wall's rim crease: a hinge of the wall across the creases, at a corner of its own,
        // to a panel beyond the rim; the longest where there are several.
        for (std::size_t j = 0; j < n; ++j) {
            const int w = tube.walls[j];
            std::optional<std::size_t> best;
            for (std::size_t h : hingesOf[static_cast<std::size_t>(w)]) {
                const Hinge& g = net.hinges[h];
                if (tubeHinge[h] || std::abs(Cross2(Unit(g.p, g.q), tube.along)) < 0.5) continue;
                bool atCorner = false;
                for (std::size_t c : {j, j + 1})
                    if (c < n)
                        atCorner = atCorner ||
                                   std::min(Length(g.p, corner[c]), Length(g.q, corner[c])) <= kAt;
                const Vec2 beyond = PanelOf(net, Other(g, w)).centroid;
                if (!atCorner || EndwardOf(beyond, tube.along, e) <=
                                     EndwardOf(corner[j < n - 1 ? j + 1 : j], tube.along, e))
                    continue;
                if (!best || Length(g.p, g.q) > Length(net.hinges[*best].p, net.hinges[*best].q))
                    best = h;
            }
            if (!best) break;
            end.rims.push_back(*best);
            end.flaps.push_back(Other(net.hinges[*best], w));
        }
        // The rim's plane through the corners as the walls stand (Newell's normal).
        std::vector<Vec3> at;
        for (std::size_t j = 0; j < n; ++j)
            at.push_back(pose[static_cast<std::size_t>(tube.walls[j == 0 ? 0 : j - 1])].Apply(
                Flat(corner[j])));
        Vec3 normal{}, middle{};
        for (std::size_t j = 0; j < n; ++j) {
            const Vec3 a = at[j], b = at[(j + 1) % n];
            normal = Plus(normal, {(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                                   (a.x - b.x) * (a.y + b.y)});
            middle = Plus(middle, Scaled(a, 1.0 / static_cast<double>(n)));
        }
        if (Norm(normal) > 0) {
            end.normal = Scaled(normal, 1 / Norm(normal));
            end.middle = middle;
            end.planar = std::all_of(at.begin(), at.end(), [&](Vec3 p) {
                return std::abs(Dot(Minus(p, middle), end.normal)) <= 1;
            });
        }
        if (end.planar && end.rims.size() == n) {
            // Each flap turned about its rim crease into the plane, pointing inward.
            std::vector<double> flapAngle(n);
            for (std::size_t j = 0; j < n; ++j) {
                const Hinge& g = net.hinges[end.rims[j]];
                const Pose& wall = pose[static_cast<std::size_t>(tube.walls[j])];
                const double s = SideOf(PanelOf(net, end.flaps[j]), g.p, g.q);
                const Vec2 u = Unit(g.p, g.q);
                const Vec3 out = wall.Turn({-u.y * s, u.x * s, 0}), up = wall.Turn({0, 0, 1});
                const Vec3 inward =
                    Minus(middle, wall.Apply(Flat({(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2})));
                double a =
                    std::atan2(-Dot(out, end.normal), Dot(up, end.normal)) * 180 / std::numbers::pi;
                const double r = a * std::numbers::pi / 180;
                if (Dot(Plus(Scaled(out, std::cos(r)), Scaled(up, std::sin(r))), inward) < 0)
                    a += a > 0 ? -180 : 180;
                flapAngle[j] = a;
                pose[static_cast<std::size_t>(end.flaps[j])] =
                    Turned(net, g, end.flaps[j], a, wall);
            }
            std::vector<char> barred = tubePanel, used = taken;
            for (std::size_t j = 0; j < n; ++j) {
                barred[static_cast<std::size_t>(end.flaps[j])] = 1;
                used[end.rims[j]] = 1;
            }
            // Each corner between two walls: the webs from the one's flap round to the other's,
            // doubled flat or flat as the ring closes, the fewest doubled; the doubled ones turn
            // in and out in turn from the first flap on, so that it laps over the next.
            bool closes = true;
            std::vector<std::vector<double>> cornerAngles;
            for (std::size_t j = 0; j + 1 < n && closes; ++j) {
                const int from = end.flaps[j], to = end.flaps[j + 1];
                const std::optional<Walk> walk =
                    from == to ? std::nullopt
                               : Round(net, hingesOf, from, corner[j + 1], kAt, to, barred, used);
                if (!walk) {
                    closes = false;
                    break;
                }
                const std::size_t k = walk->hinges.size();
                std::vector<unsigned> masks;
                for (unsigned mask = 0; mask < (1u << k); ++mask) masks.push_back(mask);
                std::stable_sort(masks.begin(), masks.end(), [](unsigned x, unsigned y) {
                    return std::popcount(x) < std::popcount(y);
                });
                const Panel& target = PanelOf(net, to);
                const Hinge& last = net.hinges[walk->hinges.back()];
                std::optional<std::vector<double>> found;
                for (unsigned mask : masks) {
                    std::vector<double> angles(k, 0);
                    double turn = 180;
                    for (std::size_t i = 0; i < k; ++i)
                        if (mask & (1u << i)) angles[i] = turn, turn = -turn;
                    Pose p = pose[static_cast<std::size_t>(from)];
                    for (std::size_t i = 0; i < k; ++i)
                        p = Turned(net, net.hinges[walk->hinges[i]], walk->panels[i], angles[i], p);
                    const Pose& q = pose[static_cast<std::size_t>(to)];
                    double apart = 0;
                    for (Vec2 v : {last.p, last.q, target.centroid})
                        apart = std::max(apart, Norm(Minus(p.Apply(Flat(v)), q.Apply(Flat(v)))));
                    if (apart <= kClosed + 2 * net.thickness) {
                        found = angles;
                        break;
                    }
                }
                if (!found) {
                    closes = false;
                    break;
                }
                Pose p = pose[static_cast<std::size_t>(from)];
                end.between.emplace_back();
                for (std::size_t i = 0; i < k; ++i) {
                    end.angles.emplace_back(walk->hinges[i], (*found)[i]);
                    used[walk->hinges[i]] = 1;
                    if (i + 1 < k) {
                        end.between.back().push_back(walk->panels[i]);
                        p = Turned(net, net.hinges[walk->hinges[i]], walk->panels[i], (*found)[i],
                                   p);
                        pose[static_cast<std::size_t>(walk->panels[i])] = p;
                        barred[static_cast<std::size_t>(walk->panels[i])] = 1;
                        end.panels.push_back(walk->panels[i]);
                    }
                }
                cornerAngles.push_back(*found);
            }
            // The glued corner: what hangs there from the first flap folds as the corner beside
            // it ends (its hinges from the next flap's side back), what hangs from the last flap
            // as the corner beside it begins.
            for (int side = 0; side < 2 && closes; ++side) {
                const bool first = side == 0;
                const int from = first ? end.flaps.front() : end.flaps.back();
                const Hinge& rim = net.hinges[first ? end.rims.front() : end.rims.back()];
                Vec2 v = corner[0];
                if (!first)
                    v = Length(rim.p, corner[n - 1]) > Length(rim.q, corner[n - 1]) ? rim.p : rim.q;
                const std::vector<double>& like =
                    first ? cornerAngles.front() : cornerAngles.back();
                const std::optional<Walk> walk =
                    Round(net, hingesOf, from, v, seamReach, -1, barred, used);
                if (!walk || walk->hinges.size() > like.size()) {
                    closes = false;
                    break;
                }
                Pose p = pose[static_cast<std::size_t>(from)];
                for (std::size_t i = 0; i < walk->hinges.size(); ++i) {
                    const double a = first ? like[like.size() - 1 - i] : like[i];
                    end.angles.emplace_back(walk->hinges[i], a);
                    used[walk->hinges[i]] = 1;
                    p = Turned(net, net.hinges[walk->hinges[i]], walk->panels[i], a, p);
                    pose[static_cast<std::size_t>(walk->panels[i])] = p;
                    barred[static_cast<std::size_t>(walk->panels[i])] = 1;
                    end.panels.push_back(walk->panels[i]);
                    (first ? end.fromFirst : end.fromLast).push_back(walk->panels[i]);
                }
            }
            if (closes) {
                for (std::size_t j = 0; j < n; ++j) {
                    end.angles.emplace_back(end.rims[j], flapAngle[j]);
                    end.panels.push_back(end.flaps[j]);
                }
                // Every panel of the closure in the plane.
                end.twists = std::all_of(end.panels.begin(), end.panels.end(), [&](int i) {
                    return std::abs(Dot(pose[static_cast<std::size_t>(i)].Turn({0, 0, 1}),
                                        end.normal)) >= kInPlane;
                });
            }
            if (end.twists) {
                taken = used;
                for (int i : end.panels) settled[static_cast<std::size_t>(i)] = 1;
            }
        }
        ends.push_back(std::move(end));
    }
    if (std::none_of(ends.begin(), ends.end(), [](const End& e) { return e.twists; }))
        return std::nullopt;
    return Found{tube,
                 std::move(ends),
                 std::move(pose),
                 std::move(tubePanel),
                 std::move(settled),
                 std::move(hingesOf),
                 turn};
}

}  // namespace

bool FoldTwistClosures(Net& net) {
    std::optional<Found> found = FindTwist(net);
    if (!found) return false;
    const Tube& tube = found->tube;
    const std::vector<End>& ends = found->ends;
    const std::vector<Pose>& pose = found->pose;
    const std::vector<char>& tubePanel = found->tubePanel;
    const std::vector<char>& settled = found->settled;
    const std::vector<std::vector<std::size_t>>& hingesOf = found->hingesOf;
    const double turn = found->turn;
    const std::size_t count = net.panels.size();
    const Net before = net;
    net.hinges[tube.glueCrease].angle = turn;
    for (std::size_t k : tube.creases) net.hinges[k].angle = turn;
    for (const End& end : ends)
        if (end.twists)
            for (const auto& [h, a] : end.angles) net.hinges[h].angle = a;
    // Every hinge among the tube's panels and its closures meets.
    const std::vector<Pose> folded = FoldPoses(net, AnglesOf(net), 1, net.base);
    for (const Hinge& h : net.hinges) {
        if (!Valid(net, h) || !settled[static_cast<std::size_t>(h.a)] ||
            !settled[static_cast<std::size_t>(h.b)])
            continue;
        const double give = DoubledGive(net, folded, h);
        for (Vec2 v : {h.p, h.q})
            if (Norm(Minus(folded[static_cast<std::size_t>(h.a)].Apply(Flat(v)),
                           folded[static_cast<std::size_t>(h.b)].Apply(Flat(v)))) >
                kClosed + give) {
                net = before;
                return false;
            }
    }
    for (const End& end : ends)
        if (end.twists) LayInLayers(net, end);
    // Nothing left to search where every other panel is a flap on one wall alone, beyond an end
    // of it, already in that end's plane.
    for (std::size_t i = 0; i < count; ++i) {
        if (settled[i]) continue;
        if (hingesOf[i].size() != 1) return false;
        const Hinge& g = net.hinges[hingesOf[i].front()];
        const int w = Other(g, static_cast<int>(i));
        if (!tubePanel[static_cast<std::size_t>(w)] || w == tube.glue) return false;
        const double e = Dot2(PanelOf(net, static_cast<int>(i)).centroid, tube.along) >
                                 Dot2(PanelOf(net, w).centroid, tube.along)
                             ? 1
                             : -1;
        const End& end = ends[e > 0 ? 0 : 1];
        if (!end.planar) return false;
        const Pose p =
            Turned(net, g, static_cast<int>(i), g.angle, pose[static_cast<std::size_t>(w)]);
        if (std::abs(Dot(p.Turn({0, 0, 1}), end.normal)) < kInPlane) return false;
    }
    return true;
}

void StackTwistedTube(Net& net) {
    StackPanels(net);
    const std::optional<Found> found = FindTwist(net);
    if (!found) return;
    const HingeTree tree = TreeOf(net, net.base);
    const double t = net.thickness;
    for (const End& end : found->ends) {
        const std::size_t n = end.flaps.size();
        if (!end.twists || n < 4 || n % 2 != 0 || n > kMostLayered || end.fromFirst.empty() ||
            !end.fromLast.empty())
            continue;
        // The glue piece: the board farthest from the first flap, hung from the one before it.
        const int glue = end.fromFirst.back();
        const int hung =
            end.fromFirst.size() > 1 ? end.fromFirst[end.fromFirst.size() - 2] : end.flaps.front();
        const auto g = static_cast<std::size_t>(glue);
        if (tree.hinge[g] < 0 || tree.parent[g] != hung) continue;
        const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
        const auto first = static_cast<std::size_t>(end.flaps.front());
        const Vec3 out = Minus({}, poses[first].Turn({0, 0, 1}));
        const double plane = Dot(poses[first].Apply(Flat(net.hinges[end.rims.front()].p)), out);
        auto levelOf = [&](int b) {
            const Pose& p = poses[static_cast<std::size_t>(b)];
            const double inside = Dot(p.Apply(Flat(PanelOf(net, b).centroid)), out) - plane;
            return (Dot(p.Turn({0, 0, 1}), out) < 0 ? inside : inside - t) / t;
        };
        // On the last flap's outside, where the board it hangs from leaves it a board's room.
        const double onto = levelOf(end.flaps.back()) + 1;
        const double facing = Dot(poses[g].Turn({0, 0, 1}), out);
        if (std::abs(facing) < kInPlane || levelOf(hung) < onto + 1 - 0.05 ||
            std::abs(levelOf(glue) - onto) < 0.05)
            continue;
        const Net before = net;
        net.hinges[static_cast<std::size_t>(tree.hinge[g])].rise -=
            (onto - levelOf(glue)) * t / facing;
        if (CrossedDepth(net) > CrossedDepth(before) + 1e-9) net = before;
    }
    // The glue piece laid again may lie on its web's other face.
    for (const End& end : found->ends) {
        const std::size_t n = end.flaps.size();
        if (end.twists && n >= 4 && n % 2 == 0 && n <= kMostLayered && end.between.size() + 1 == n)
            TurnDoubledTowardTheirFaces(net, tree, LaidOrder(end));
    }
}

FoldOrder CloseTwistsInLayers(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& order, TwistClosing way) {
    const std::optional<Found> found = FindTwist(net);
    if (!found || tree.order.empty()) return {};
    const std::vector<Pose> folded = FoldPoses(net, tree, FullAngles(net, angles), 1.0);
    std::vector<char> top(net.hinges.size(), 0);
    std::vector<FoldStep> closing;
    for (const End& end : found->ends) {
        const std::size_t n = end.flaps.size();
        if (!end.twists || n < 4 || n % 2 != 0 || n > kMostLayered || end.between.size() + 1 != n)
            continue;
        std::vector<char> flap(net.panels.size(), 0), in(net.panels.size(), 0);
        for (int f : end.flaps) flap[static_cast<std::size_t>(f)] = 1;
        const std::vector<Laid> laid = LaidOrder(end);
        for (const Laid& l : laid) in[static_cast<std::size_t>(l.board)] = 1;
        // Each board's flap: the one it hangs from in the tree, through boards of the end.
        std::vector<std::vector<int>> hung(net.panels.size());
        for (const Laid& l : laid) {
            const auto b = static_cast<std::size_t>(l.board);
            if (tree.hinge[b] < 0) return {};
            int at = l.board;
            while (at >= 0 && !flap[static_cast<std::size_t>(at)]) {
                at = tree.parent[static_cast<std::size_t>(at)];
                if (at >= 0 && !in[static_cast<std::size_t>(at)]) return {};
            }
            if (at < 0) return {};
            if (at != l.board) hung[static_cast<std::size_t>(at)].push_back(l.board);
            top[static_cast<std::size_t>(tree.hinge[b])] = 1;
        }
        // Each flap's webs from the flap out, a web before what hangs from it.
        std::vector<int> reached(net.panels.size(), 0);
        for (std::size_t k = 0; k < tree.order.size(); ++k)
            reached[static_cast<std::size_t>(tree.order[k])] = static_cast<int>(k);
        for (std::vector<int>& webs : hung) {
            std::sort(webs.begin(), webs.end(), [&](int a, int b) {
                return reached[static_cast<std::size_t>(a)] < reached[static_cast<std::size_t>(b)];
            });
            for (int& w : webs) w = tree.hinge[static_cast<std::size_t>(w)];
        }
        // How far out of the rim's plane each flap lies in the box, from the first flap's face.
        const Pose& first = folded[static_cast<std::size_t>(end.flaps.front())];
        const Vec3 out = Minus({}, first.Turn({0, 0, 1}));
        const Hinge& rim = net.hinges[end.rims.front()];
        const double plane = Dot(first.Apply(Flat(rim.p)), out);
        auto level = [&](int f) {
            const auto i = static_cast<std::size_t>(f);
            return Dot(folded[i].Apply(Flat(PanelOf(net, f).centroid)), out) - plane;
        };
        // The flaps under both neighbours first, then those over both, each lowest first: each
        // turned down by the way's lean, the webs it carries doubled on it there, then turned in.
        for (std::size_t parity : {1u, 0u}) {
            std::vector<int> turn;
            for (std::size_t j = parity; j < n; j += 2) turn.push_back(end.flaps[j]);
            std::stable_sort(turn.begin(), turn.end(),
                             [&](int a, int b) { return level(a) < level(b); });
            for (int f : turn) {
                const auto i = static_cast<std::size_t>(f);
                if (way.lean > 0 && !hung[i].empty())
                    closing.push_back({{{tree.hinge[i], way.lean}}, 0});
                if (way.oneByOne)
                    for (int h : hung[i]) closing.push_back({{{h, 1}}, 0});
                else if (!hung[i].empty()) {
                    FoldStep webs;
                    for (int h : hung[i]) webs.turns.push_back({h, 1});
                    closing.push_back(std::move(webs));
                }
                closing.push_back({{{tree.hinge[i], 1}}, 0});
            }
        }
    }
    if (closing.empty()) return {};
    // The order as it stands without the ends' boards, then the ends closed in their layers.
    FoldOrder layered = order;
    for (FoldStep& step : layered.steps)
        std::erase_if(step.turns, [&](const Turn& t) {
            return t.hinge >= 0 && top[static_cast<std::size_t>(t.hinge)];
        });
    std::erase_if(layered.steps, [](const FoldStep& s) {
        return s.turns.empty() && s.placed < 0 && s.raises.empty() && s.leans.empty();
    });
    for (FoldStep& step : closing) layered.steps.push_back(std::move(step));
    ShareByTurn(net, angles, layered);
    layered.deepest = {};
    return layered;
}

}  // namespace fold
