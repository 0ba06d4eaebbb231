// The order a box folds in. The first order is read from the net and the folded box alone, no
// table of styles: the hinges of a ring turn together (a tray's webbed corners), a panel after
// the panel it hangs from (a flap after its wall) but a wall on round the tube with the wall
// before it, the board underneath before the board that closes over it (a glue flap before the
// wall glued on it, the inner flaps of a face before the outer, dust flaps before their lid, the
// lid before its tuck), and the base's own flaps after the walls beside it. Each level of that
// order is a step. The judge then folds it at every 1 % and the search mends it where boards
// cross.
#include "fold/Order.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <string>

#include "fold/Bags.h"
#include "fold/Between.h"
#include "fold/BevelledCorners.h"
#include "fold/CornerLocks.h"
#include "fold/CornerPockets.h"
#include "fold/DiagonalFlaps.h"
#include "fold/DoubledRims.h"
#include "fold/Ears.h"
#include "fold/EndWallsFirst.h"
#include "fold/FaceTriangles.h"
#include "fold/FlapPartitions.h"
#include "fold/FlaredTray.h"
#include "fold/FlatCornerFlaps.h"
#include "fold/FootFlaps.h"
#include "fold/GableOrder.h"
#include "fold/GluedCornerTrays.h"
#include "fold/Handle.h"
#include "fold/HingeLines.h"
#include "fold/HollowOrder.h"
#include "fold/InnerLid.h"
#include "fold/Judge.h"
#include "fold/Ledges.h"
#include "fold/LidFoot.h"
#include "fold/LidLast.h"
#include "fold/LidOverDoubledFlaps.h"
#include "fold/LidOverlaps.h"
#include "fold/LidPockets.h"
#include "fold/LidSwing.h"
#include "fold/LidWalls.h"
#include "fold/LinedEnds.h"
#include "fold/LiningSwing.h"
#include "fold/Linings.h"
#include "fold/Pieces.h"
#include "fold/Pockets.h"
#include "fold/PolygonOrder.h"
#include "fold/PosesSeen.h"
#include "fold/RimEars.h"
#include "fold/RootFlapsFirst.h"
#include "fold/RootFlapsOver.h"
#include "fold/SlotGive.h"
#include "fold/Slotted.h"
#include "fold/StraightLinings.h"
#include "fold/Taper.h"
#include "fold/TopFlapsLast.h"
#include "fold/TriangleTube.h"
#include "fold/TubeEnds.h"
#include "fold/TubeRoot.h"
#include "fold/TubeWalls.h"
#include "fold/TuckGive.h"
#include "fold/Twist.h"
#include "fold/WallLaps.h"
#include "fold/WebHalves.h"
#include "fold/Wraps.h"

namespace fold {
namespace {

// Angles smaller than this (degrees) turn nothing.
constexpr double kStill = 1e-9;

double AngleOf(const Net& net, std::span<const double> angles, std::size_t h) {
    return h < angles.size() ? angles[h] : net.hinges[h].angle;
}

double TotalShare(const FoldOrder& order) {
    double total = 0;
    for (const FoldStep& s : order.steps) total += std::max(s.share, 0.0);
    return total;
}

// ---- the folded box's stacks ----------------------------------------------------------------

struct Bounds {
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    void Add(Vec2 p) {
        lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
        hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
    }
    bool Meets(const Bounds& o, double margin = 0) const {
        return lo[0] < o.hi[0] + margin && o.lo[0] < hi[0] + margin && lo[1] < o.hi[1] + margin &&
               o.lo[1] < hi[1] + margin;
    }
};

// Two boards of the folded box lying over each other: the inner (nearer the inside of the box)
// and the outer, and the area they share.
struct Lap {
    int inner = -1, outer = -1;
    double area = 0;
};

// The laps of the folded box, the largest first, and which panels share a face of the box with
// another (lying over it, or beside it in its plane within a few boards).
std::vector<Lap> LapsOf(const Net& net, std::span<const Pose> poses,
                        const std::vector<char>& reached, std::vector<char>& sharing) {
    const std::size_t n = net.panels.size();
    // Boards laid on each other tilt by their lift (a few degrees on thick board over short
    // flaps).
    const double facing = std::cos(8 * std::numbers::pi / 180);
    const double near = 8 * net.thickness + 1;
    std::vector<char> joined(n * n, 0);
    for (const Hinge& h : net.hinges)
        if (h.a >= 0 && h.b >= 0 && static_cast<std::size_t>(h.a) < n &&
            static_cast<std::size_t>(h.b) < n) {
            joined[static_cast<std::size_t>(h.a) * n + static_cast<std::size_t>(h.b)] = 1;
            joined[static_cast<std::size_t>(h.b) * n + static_cast<std::size_t>(h.a)] = 1;
        }
    std::vector<Vec3> normal(n);
    std::vector<double> offset(n);
    std::vector<Bounds> flat(n);
    for (std::size_t i = 0; i < n; ++i) {
        normal[i] = poses[i].Turn({0, 0, 1});
        offset[i] = Dot(normal[i], poses[i].t);
        for (const Vec2& v : net.panels[i].outline) flat[i].Add(v);
    }
    std::vector<std::vector<FaceTriangle>> faces(n);
    std::vector<std::vector<Bounds>> faceBounds(n);  // each triangle's, in its flat frame
    std::vector<char> faced(n, 0);
    auto face = [&](std::size_t i) -> const std::vector<FaceTriangle>& {
        if (!faced[i]) {
            faces[i] = FaceTriangles(net.panels[i], net.thickness), faced[i] = 1;
            for (const FaceTriangle& f : faces[i]) {
                Bounds& b = faceBounds[i].emplace_back();
                for (const Vec2& v : f) b.Add(v);
            }
        }
        return faces[i];
    };
    std::vector<Lap> laps;
    sharing.assign(n, 0);
    const double beside = 2 * net.thickness + 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (!reached[i] || net.panels[i].area <= 0) continue;
        const Pose back = poses[i].Inverse();
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!reached[j] || net.panels[j].area <= 0 || joined[i * n + j]) continue;
            if (Dot(normal[i], normal[j]) < facing) continue;
            // How far i lies along its inside face's normal past j's middle.
            const Vec2 c = net.panels[j].centroid;
            const double apart = offset[i] - Dot(normal[i], poses[j].Apply({c.x, c.y, 0}));
            if (std::abs(apart) > near) continue;
            // j's outline in i's flat frame.
            const Pose into = poses[j].Then(back);
            Bounds there;
            for (const Vec2& v : net.panels[j].outline) {
                const Vec3 p = into.Apply({v.x, v.y, 0});
                there.Add({p.x, p.y});
            }
            if (!there.Meets(flat[i], beside)) continue;
            sharing[i] = sharing[j] = 1;
            if (!there.Meets(flat[i]) || std::abs(apart) < 0.05 * net.thickness) continue;
            double area = 0;
            for (const FaceTriangle& tj : face(j)) {
                FaceTriangle moved;
                Bounds tb;
                for (std::size_t c = 0; c < 3; ++c) {
                    const Vec3 p = into.Apply({tj[c].x, tj[c].y, 0});
                    moved[c] = {p.x, p.y};
                    tb.Add(moved[c]);
                }
                if (!tb.Meets(flat[i])) continue;
                // Triangles whose boxes lie apart share nothing.
                const std::vector<FaceTriangle>& fi = face(i);
                for (std::size_t k = 0; k < fi.size(); ++k)
                    if (tb.Meets(faceBounds[i][k], 1e-9)) area += SharedArea(moved, fi[k]);
            }
            if (area <= 4) continue;
            // The inner board lies farther along its inside face's normal.
            const bool iInner = apart > 0;
            laps.push_back(
                {static_cast<int>(iInner ? i : j), static_cast<int>(iInner ? j : i), area});
        }
    }
    std::stable_sort(laps.begin(), laps.end(),
                     [](const Lap& x, const Lap& y) { return x.area > y.area; });
    return laps;
}

// ---- the order's graph ----------------------------------------------------------------------

struct UnionFind {
    std::vector<int> up;
    explicit UnionFind(std::size_t n) : up(n) { std::iota(up.begin(), up.end(), 0); }
    int Find(int x) {
        while (up[static_cast<std::size_t>(x)] != x)
            x = up[static_cast<std::size_t>(x)] =
                up[static_cast<std::size_t>(up[static_cast<std::size_t>(x)])];
        return x;
    }
    void Join(int a, int b) { up[static_cast<std::size_t>(Find(a))] = Find(b); }
};

struct Graph {
    struct Edge {
        int to;
        int weight;
    };
    std::vector<std::vector<Edge>> out;
    explicit Graph(std::size_t n) : out(n) {}
    bool Reaches(int from, int to) const {
        if (from == to) return true;
        std::vector<char> seen(out.size(), 0);
        std::vector<int> stack{from};
        seen[static_cast<std::size_t>(from)] = 1;
        while (!stack.empty()) {
            const int u = stack.back();
            stack.pop_back();
            for (const Edge& e : out[static_cast<std::size_t>(u)]) {
                if (e.to == to) return true;
                if (!seen[static_cast<std::size_t>(e.to)])
                    seen[static_cast<std::size_t>(e.to)] = 1, stack.push_back(e.to);
            }
        }
        return false;
    }
    // Adds from -> to unless it closes a cycle; true where it stands.
    bool Add(int from, int to, int weight) {
        if (from == to || Reaches(to, from)) return false;
        out[static_cast<std::size_t>(from)].push_back({to, weight});
        return true;
    }
    // Each node's level: the heaviest path into it.
    std::vector<int> Levels() const {
        const std::size_t n = out.size();
        std::vector<int> in(n, 0), level(n, 0);
        for (const auto& edges : out)
            for (const Edge& e : edges) ++in[static_cast<std::size_t>(e.to)];
        std::vector<int> ready;
        for (std::size_t u = 0; u < n; ++u)
            if (in[u] == 0) ready.push_back(static_cast<int>(u));
        while (!ready.empty()) {
            const int u = ready.back();
            ready.pop_back();
            for (const Edge& e : out[static_cast<std::size_t>(u)]) {
                const std::size_t v = static_cast<std::size_t>(e.to);
                level[v] = std::max(level[v], level[static_cast<std::size_t>(u)] + e.weight);
                if (--in[v] == 0) ready.push_back(e.to);
            }
        }
        return level;
    }
};

}  // namespace

// Each step's share: its largest turn, in degrees.
void ShareByTurn(const Net& net, std::span<const double> angles, FoldOrder& order) {
    std::vector<double> at(net.hinges.size(), 0);
    double total = 0;
    for (FoldStep& s : order.steps) {
        double most = 0;
        for (const Turn& t : s.turns) {
            const std::size_t h = static_cast<std::size_t>(t.hinge);
            most = std::max(most, std::abs((t.to - at[h]) * AngleOf(net, angles, h)));
            at[h] = t.to;
        }
        s.share = std::max(most, 1.0);
        total += s.share;
    }
    for (FoldStep& s : order.steps) s.share /= total;
}

int LastStepTurning(const FoldOrder& order, int h) {
    for (std::size_t k = order.steps.size(); k-- > 0;)
        for (const Turn& t : order.steps[k].turns)
            if (t.hinge == h) return static_cast<int>(k);
    return -1;
}

double StepStart(const FoldOrder& order, std::size_t step) {
    const double total = TotalShare(order);
    if (!(total > 0)) return step == 0 ? 0 : 1;
    double start = 0;
    for (std::size_t k = 0; k < step && k < order.steps.size(); ++k)
        start += std::max(order.steps[k].share, 0.0);
    return step >= order.steps.size() ? 1.0 : start / total;
}

std::size_t StepAt(const FoldOrder& order, double t) {
    std::size_t step = 0;
    while (step + 1 < order.steps.size() && t >= StepStart(order, step + 1)) ++step;
    if (step > 0 && t == StepStart(order, step) && t < 1) --step;
    return step;
}

std::vector<double> AnglesAlong(const FoldOrder& order, std::span<const double> angles, double t) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0;
    std::vector<double> at(angles.size(), 0);
    std::vector<char> turned(angles.size(), 0);
    const double total = TotalShare(order);
    double start = 0;
    for (const FoldStep& s : order.steps) {
        const double share = total > 0 ? std::max(s.share, 0.0) / total : 0;
        const double end = start + share;
        // The whole of a step once t is past it, and of every step at the end of the fold.
        const double part = t >= 1 || t >= end ? 1.0 : t <= start ? 0.0 : (t - start) / share;
        for (const Turn& turn : s.turns) {
            if (turn.hinge < 0 || static_cast<std::size_t>(turn.hinge) >= at.size()) continue;
            const std::size_t h = static_cast<std::size_t>(turn.hinge);
            turned[h] = 1;
            at[h] = part >= 1 ? turn.to : at[h] + (turn.to - at[h]) * part;
        }
        start = end;
    }
    std::vector<double> out(angles.size());
    for (std::size_t h = 0; h < angles.size(); ++h)
        out[h] = turned[h] ? (at[h] == 1 ? angles[h] : angles[h] * at[h]) : angles[h] * t;
    return out;
}

namespace {

// The part of step k done at t of the whole fold, as AnglesAlong reads it.
double StepPart(const FoldOrder& order, std::size_t k, double t) {
    t = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0;
    const double start = StepStart(order, k), end = StepStart(order, k + 1);
    if (t >= 1 || t >= end) return 1;
    if (t <= start) return 0;
    return (t - start) / (end - start);
}

// A rotation's unit quaternion (w, x, y, z).
std::array<double, 4> QuaternionOf(const double r[9]) {
    std::array<double, 4> q{};
    const double trace = r[0] + r[4] + r[8];
    if (trace > 0) {
        const double s = 2 * std::sqrt(trace + 1);
        q = {s / 4, (r[7] - r[5]) / s, (r[2] - r[6]) / s, (r[3] - r[1]) / s};
    } else if (r[0] > r[4] && r[0] > r[8]) {
        const double s = 2 * std::sqrt(1 + r[0] - r[4] - r[8]);
        q = {(r[7] - r[5]) / s, s / 4, (r[1] + r[3]) / s, (r[2] + r[6]) / s};
    } else if (r[4] > r[8]) {
        const double s = 2 * std::sqrt(1 + r[4] - r[0] - r[8]);
        q = {(r[2] - r[6]) / s, (r[1] + r[3]) / s, s / 4, (r[5] + r[7]) / s};
    } else {
        const double s = 2 * std::sqrt(1 + r[8] - r[0] - r[4]);
        q = {(r[3] - r[1]) / s, (r[2] + r[6]) / s, (r[5] + r[7]) / s, s / 4};
    }
    if (q[0] < 0)
        for (double& c : q) c = -c;
    return q;
}

// The rotation part s of the way from none to q.
void TurnPart(const std::array<double, 4>& q, double s, double r[9]) {
    const double half = std::acos(std::clamp(q[0], -1.0, 1.0));
    const double sine = std::sin(half);
    double w = 1, x = 0, y = 0, z = 0;
    if (sine > 1e-12) {
        const double a = half * s;
        w = std::cos(a);
        x = q[1] / sine * std::sin(a), y = q[2] / sine * std::sin(a), z = q[3] / sine * std::sin(a);
    }
    r[0] = 1 - 2 * (y * y + z * z), r[1] = 2 * (x * y - w * z), r[2] = 2 * (x * z + w * y);
    r[3] = 2 * (x * y + w * z), r[4] = 1 - 2 * (x * x + z * z), r[5] = 2 * (y * z - w * x);
    r[6] = 2 * (x * z - w * y), r[7] = 2 * (y * z + w * x), r[8] = 1 - 2 * (x * x + y * y);
}

double Smooth(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

}  // namespace

Pose LidAlong(const Net::Placed& placed, Vec3 pivot, double reach, double s) {
    s = std::isfinite(s) ? std::clamp(s, 0.0, 1.0) : 1.0;
    if (s >= 1) return placed.onto;
    const Vec3 there = placed.onto.Apply(pivot);
    // High enough that, turning about the pivot, nothing comes lower than the place's top.
    const double high = std::max(pivot.z, there.z) + reach;
    // Up, over and turning, down: a fifth, half and the rest of the step.
    constexpr double kUp = 0.2, kOver = 0.7;
    Vec3 at = pivot;
    double turned = 0;
    if (s < kUp) {
        at.z = pivot.z + (high - pivot.z) * Smooth(s / kUp);
    } else if (s < kOver) {
        const double u = Smooth((s - kUp) / (kOver - kUp));
        at = {pivot.x + (there.x - pivot.x) * u, pivot.y + (there.y - pivot.y) * u, high};
        turned = u;
    } else {
        at = {there.x, there.y, high + (there.z - high) * Smooth((s - kOver) / (1 - kOver))};
        turned = 1;
    }
    Pose m;
    TurnPart(QuaternionOf(placed.onto.r), turned, m.r);
    const Vec3 moved = m.Turn(pivot);
    m.t = {at.x - moved.x, at.y - moved.y, at.z - moved.z};
    return m;
}

std::vector<Pose> PosesAlong(const Net& net, const HingeTree& tree, const FoldOrder& order,
                             std::span<const double> angles, double t) {
    std::vector<double> full(net.hinges.size());
    for (std::size_t h = 0; h < full.size(); ++h) full[h] = AngleOf(net, angles, h);
    const std::vector<double> along = AnglesAlong(order, full, t);
    std::vector<Pose> poses = FoldPoses(net, tree, along, 1.0);
    LeanWallsAlong(net, order, t, poses);
    const bool raising = std::any_of(order.steps.begin(), order.steps.end(),
                                     [](const FoldStep& s) { return !s.raises.empty(); });
    const bool setting =
        !net.placed.empty() && !tree.order.empty() && tree.order.front() == net.base;
    if (!raising && !setting) return poses;
    // Each piece's base, by the tree's walk.
    std::vector<int> root(poses.size(), -1);
    for (const int i : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(i)];
        root[static_cast<std::size_t>(i)] = up < 0 ? i : root[static_cast<std::size_t>(up)];
    }
    if (raising) {
        // How high each piece (by its root) stands: each raise from where the steps before left
        // it, eased in and out over its step.
        std::vector<double> high(poses.size(), 0);
        for (std::size_t k = 0; k < order.steps.size(); ++k) {
            const double s = StepPart(order, k, t);
            if (s <= 0) continue;
            for (const Raise& r : order.steps[k].raises) {
                if (r.panel < 0 || static_cast<std::size_t>(r.panel) >= poses.size()) continue;
                const int at = root[static_cast<std::size_t>(r.panel)];
                if (at < 0) continue;
                double& h = high[static_cast<std::size_t>(at)];
                h = s >= 1 ? r.to : h + (r.to - h) * Smooth(s);
            }
        }
        for (std::size_t i = 0; i < poses.size(); ++i)
            if (root[i] >= 0) poses[i].t.z += high[static_cast<std::size_t>(root[i])];
    }
    if (!setting) return poses;
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        const int placed = order.steps[k].placed;
        if (placed < 0 || static_cast<std::size_t>(placed) >= net.placed.size()) continue;
        const double s = StepPart(order, k, t);
        if (s <= 0) continue;
        const Net::Placed& p = net.placed[static_cast<std::size_t>(placed)];
        if (p.base < 0 || static_cast<std::size_t>(p.base) >= net.panels.size()) continue;
        // About its base's middle, reaching as far as its farthest corner.
        const Vec2 c = net.panels[static_cast<std::size_t>(p.base)].centroid;
        const Vec3 pivot = poses[static_cast<std::size_t>(p.base)].Apply({c.x, c.y, 0});
        double reach = 0;
        for (std::size_t i = 0; i < poses.size(); ++i) {
            if (root[i] != p.base) continue;
            for (const Vec2& v : net.panels[i].outline)
                for (double z : {0.0, -net.thickness}) {
                    const Vec3 q = Minus(poses[i].Apply({v.x, v.y, z}), pivot);
                    reach = std::max(reach, std::sqrt(Dot(q, q)));
                }
        }
        const Pose m = LidAlong(p, pivot, reach + 2 * net.thickness, s);
        for (std::size_t i = 0; i < poses.size(); ++i)
            if (root[i] == p.base) poses[i] = poses[i].Then(m);
    }
    return poses;
}

namespace {
// The first order; where given, gluedWalls: each glue flap and the wall that carries it (a tube
// glued shut, which stands whole before its ends close); tubeWalls: each wall of the tube.
FoldOrder FirstOrderOf(const Net& net, const HingeTree& tree, std::span<const double> angles,
                       std::vector<char>* gluedWalls, std::vector<char>* tubeWalls,
                       bool lidCorners = false) {
    FoldOrder order;
    const std::size_t n = net.panels.size(), hinges = net.hinges.size();
    if (tree.order.size() < 2 || tree.hinge.size() != n) return order;
    std::vector<char> reached(n, 0);
    for (int p : tree.order) reached[static_cast<std::size_t>(p)] = 1;
    // A piece's base: the net's own, or another piece's where the die holds several (a layout's
    // copies, a tray and its lid), each the root of its own tree.
    auto root = [&](int q) {
        return q >= 0 && reached[static_cast<std::size_t>(q)] &&
               tree.parent[static_cast<std::size_t>(q)] < 0;
    };
    auto moving = [&](int h) {
        return h >= 0 && std::abs(AngleOf(net, angles, static_cast<std::size_t>(h))) > kStill;
    };

    // Each panel's depth, and the nearest moving hinge above it (-1 none).
    std::vector<int> depth(n, 0), above(n, -1);
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const std::size_t p = static_cast<std::size_t>(tree.order[k]);
        if (tree.parent[p] < 0) continue;
        const std::size_t g = static_cast<std::size_t>(tree.parent[p]);
        depth[p] = depth[g] + 1;
        above[p] = !root(static_cast<int>(g)) && moving(tree.hinge[g]) ? tree.hinge[g] : above[g];
    }
    // Which panels carry a moving hinge beyond them.
    std::vector<char> carries(n, 0);
    for (std::size_t k = tree.order.size(); k-- > 1;) {
        const std::size_t p = static_cast<std::size_t>(tree.order[k]);
        if (tree.parent[p] < 0) continue;
        const std::size_t g = static_cast<std::size_t>(tree.parent[p]);
        if (moving(tree.hinge[p]) || carries[p]) carries[g] = 1;
    }

    // The units: a moving hinge of the tree alone, or every one on the rings it shares (but a
    // lid's web, which folds in as the lid closes).
    UnionFind rings(hinges);
    const std::vector<char> lidWebs = LidWebDiagonals(net, tree, angles);
    for (std::size_t h = 0; h < hinges; ++h) {
        const Hinge& hinge = net.hinges[h];
        if (lidWebs[h] || hinge.a < 0 || hinge.b < 0 || hinge.a == hinge.b ||
            static_cast<std::size_t>(hinge.a) >= n || static_cast<std::size_t>(hinge.b) >= n)
            continue;
        if (tree.hinge[static_cast<std::size_t>(hinge.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(hinge.b)] == static_cast<int>(h))
            continue;
        int a = hinge.a, b = hinge.b;
        if (!reached[static_cast<std::size_t>(a)] || !reached[static_cast<std::size_t>(b)])
            continue;
        int last = -1;
        while (a != b) {
            int& deeper =
                depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)] ? a : b;
            const int on = tree.hinge[static_cast<std::size_t>(deeper)];
            if (moving(on)) {
                if (last >= 0) rings.Join(last, on);
                last = on;
            }
            deeper = tree.parent[static_cast<std::size_t>(deeper)];
            if (deeper < 0) break;
        }
    }
    std::vector<int> unitOf(hinges, -1);
    std::vector<int> unitOfRoot(hinges, -1);
    int units = 0;
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const int h = tree.hinge[static_cast<std::size_t>(tree.order[k])];
        if (!moving(h)) continue;
        const int root = rings.Find(h);
        if (unitOfRoot[static_cast<std::size_t>(root)] < 0) {
            unitOfRoot[static_cast<std::size_t>(root)] = units++;
        }
        unitOf[static_cast<std::size_t>(h)] = unitOfRoot[static_cast<std::size_t>(root)];
    }
    if (units == 0) return order;
    std::vector<char> topped(static_cast<std::size_t>(units), 0);
    std::vector<int> parentUnit(static_cast<std::size_t>(units), -1);
    for (std::size_t p = 0; p < n; ++p) {
        const int h = tree.hinge[p];
        if (!reached[p] || !moving(h)) continue;
        const int u = unitOf[static_cast<std::size_t>(h)];
        if (above[p] >= 0 && unitOf[static_cast<std::size_t>(above[p])] != u)
            parentUnit[static_cast<std::size_t>(u)] = unitOf[static_cast<std::size_t>(above[p])];
    }

    const std::vector<Pose> folded = FoldPoses(net, tree, angles, 1.0);
    std::vector<char> sharing;
    const std::vector<Lap> laps = LapsOf(net, folded, reached, sharing);
    // The walls of a tube: panels that carry others, hinged from the base or from a wall of the
    // tube on a crease that runs as the one before it (the first from the base with a wall so
    // hinged to it).
    // A wall carries flaps at its ends, on creases across its own (a double wall's lining or a
    // lid and its tuck run as their wall's crease).
    std::vector<char> ended(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        const int g = tree.parent[c];
        if (g < 0 || root(g) || !moving(tree.hinge[c])) continue;
        ended[static_cast<std::size_t>(g)] |= !RunsAlong(
            net.hinges[static_cast<std::size_t>(tree.hinge[c])],
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(g)])]);
    }
    // A wall with nothing at its ends stands in the tube all the same between two that have (a
    // tuck end's back wall, its lid and dust flaps on the walls beside it).
    std::vector<char> walled(n, 0);
    for (std::size_t k = tree.order.size(); k-- > 1;) {
        const std::size_t p = static_cast<std::size_t>(tree.order[k]);
        walled[p] = static_cast<char>(walled[p] || (carries[p] && ended[p]));
        const int g = tree.parent[p];
        if (!walled[p] || g < 0 || root(g) || !carries[static_cast<std::size_t>(g)] ||
            !RunsAlong(
                net.hinges[static_cast<std::size_t>(tree.hinge[p])],
                net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(g)])]))
            continue;
        walled[static_cast<std::size_t>(g)] = 1;
    }
    std::vector<char> tube(n, 0);
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const std::size_t p = static_cast<std::size_t>(tree.order[k]);
        if (tree.parent[p] < 0 || !walled[p]) continue;
        const std::size_t g = static_cast<std::size_t>(tree.parent[p]);
        const Hinge& own = net.hinges[static_cast<std::size_t>(tree.hinge[p])];
        if (!root(static_cast<int>(g)))
            tube[p] =
                tube[g] && RunsAlong(own, net.hinges[static_cast<std::size_t>(tree.hinge[g])]);
        else
            for (std::size_t c = 0; c < n && !tube[p]; ++c)
                tube[p] = tree.parent[c] == static_cast<int>(p) && carries[c] &&
                          RunsAlong(own, net.hinges[static_cast<std::size_t>(tree.hinge[c])]);
    }
    // The tube's wall on the base's other side, alone there: its crease runs as the first's.
    for (std::size_t p = 0; p < n; ++p) {
        if (tube[p] || !walled[p] || !root(tree.parent[p])) continue;
        for (std::size_t w = 0; w < n && !tube[p]; ++w)
            tube[p] = tube[w] && tree.parent[w] == tree.parent[p] &&
                      RunsAlong(net.hinges[static_cast<std::size_t>(tree.hinge[p])],
                                net.hinges[static_cast<std::size_t>(tree.hinge[w])]);
    }
    // A glue flap: a panel that carries nothing, under a wall glued over it on a crease that runs
    // as its own (the tube's last wall over the glue flap), going on round the tube from the
    // panel it hangs from (the base, or a wall on a crease that runs as its own: not a lid's side
    // tuck inside its wall).
    std::vector<char> glued(n, 0);
    for (const Lap& lap : laps) {
        const std::size_t i = static_cast<std::size_t>(lap.inner),
                          o = static_cast<std::size_t>(lap.outer);
        if (carries[i] || !tube[o] || tree.hinge[i] < 0 || tree.hinge[o] < 0) continue;
        const Hinge& own = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
        const int g = tree.parent[i];
        const bool round =
            root(g) ||
            (g >= 0 && tree.hinge[static_cast<std::size_t>(g)] >= 0 &&
             RunsAlong(
                 own,
                 net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(g)])]));
        if (round && RunsAlong(own, net.hinges[static_cast<std::size_t>(tree.hinge[o])]))
            glued[i] = 1;
    }
    // The tube's last wall, on round from the walls before it, carrying the glue flap alone.
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const std::size_t p = static_cast<std::size_t>(tree.order[k]);
        const int g = tree.parent[p];
        if (tube[p] || g < 0 || root(g) || !tube[static_cast<std::size_t>(g)] ||
            !RunsAlong(
                net.hinges[static_cast<std::size_t>(tree.hinge[p])],
                net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(g)])]))
            continue;
        for (std::size_t c = 0; c < n && !tube[p]; ++c)
            tube[p] = tree.parent[c] == static_cast<int>(p) && glued[c];
    }
    if (tubeWalls)
        for (std::size_t p = 0; p < n && p < tubeWalls->size(); ++p) (*tubeWalls)[p] = tube[p];
    if (gluedWalls)
        for (std::size_t p = 0; p < n && p < gluedWalls->size(); ++p)
            if (glued[p]) {
                (*gluedWalls)[p] = 1;
                if (tree.parent[p] >= 0)
                    (*gluedWalls)[static_cast<std::size_t>(tree.parent[p])] = 1;
            }
    Graph graph(static_cast<std::size_t>(units));
    // A wall's end flap lying along a bevelled corner's wall turns in with its wall, before the
    // corner wall stands outside it: turned after, it comes in through the corner wall. Laid
    // first, so that a lining folded down over the flaps (under them as the laps read it) leaves
    // its corner wall where this puts it. Only on walls standing on a piece's base, unless
    // lidCorners: a lid's walls stand as the lid's own order puts them. withWall: each such
    // flap's crease, its wall's.
    std::vector<int> withWall(hinges, -1);
    for (const CornerFlap& c : BevelledCornerFlaps(net, angles)) {
        const int f = unitOf[static_cast<std::size_t>(c.flap)],
                  w = unitOf[static_cast<std::size_t>(c.wall)],
                  k = unitOf[static_cast<std::size_t>(c.corner)];
        const Hinge& wall = net.hinges[static_cast<std::size_t>(c.wall)];
        if (f < 0 || w < 0 || k < 0 || f == w || f == k ||
            (!lidCorners && !(root(wall.a) || root(wall.b))))
            continue;
        if (graph.Add(f, k, 1)) withWall[static_cast<std::size_t>(c.flap)] = c.wall;
    }
    // A flap beside a double wall's lining that its panels' turns keep in its plane turns with
    // them from the start, not after them (Linings.h); not where those panels wait for the
    // double wall anyway (a lid closing over the box after the lining is down brings its tuck's
    // flaps in past nothing standing).
    std::vector<int> turnedFirst;
    const std::vector<std::pair<int, int>> liningTurns =
        LiningTurns(net, tree, angles, folded, &turnedFirst);
    const LiningSweeps sweeps = SweptByLiningFlaps(net, tree, angles, folded);
    for (int h : turnedFirst) {
        if (unitOf[static_cast<std::size_t>(h)] < 0) continue;
        const Hinge& hinge = net.hinges[static_cast<std::size_t>(h)];
        const int flap =
            hinge.a >= 0 && tree.hinge[static_cast<std::size_t>(hinge.a)] == h ? hinge.a : hinge.b;
        std::vector<int> way;
        for (int q = tree.parent[static_cast<std::size_t>(flap)];
             q >= 0 && tree.parent[static_cast<std::size_t>(q)] >= 0;
             q = tree.parent[static_cast<std::size_t>(q)]) {
            const int up = tree.hinge[static_cast<std::size_t>(q)];
            if (moving(up) && unitOf[static_cast<std::size_t>(up)] >= 0) way.push_back(up);
        }
        const bool waits = std::any_of(liningTurns.begin(), liningTurns.end(), [&](const auto& t) {
            return std::find(way.begin(), way.end(), t.second) != way.end();
        });
        if (waits) continue;
        // A panel on its way that closes after a lining's flaps come in under it: the flap
        // turns once the lining is down, just before that panel closes.
        const auto late = std::find_if(way.begin(), way.end(), [&](int up) {
            return std::any_of(sweeps.after.begin(), sweeps.after.end(),
                               [&](const auto& t) { return t.second == up; });
        });
        if (late != way.end()) {
            for (const auto& [lining, board] : sweeps.after)
                if (board == *late && unitOf[static_cast<std::size_t>(lining)] >= 0)
                    graph.Add(unitOf[static_cast<std::size_t>(lining)],
                              unitOf[static_cast<std::size_t>(h)], 1);
            graph.Add(unitOf[static_cast<std::size_t>(h)], unitOf[static_cast<std::size_t>(*late)],
                      1);
            continue;
        }
        for (int up : way)
            graph.Add(unitOf[static_cast<std::size_t>(h)], unitOf[static_cast<std::size_t>(up)], 0);
    }
    // A lining's flap that must stand before its lining comes down turns while the lining lies
    // flat (Linings.h), not after it.
    for (const auto& [flap, lining] : sweeps.before)
        if (unitOf[static_cast<std::size_t>(flap)] >= 0 &&
            unitOf[static_cast<std::size_t>(lining)] >= 0)
            graph.Add(unitOf[static_cast<std::size_t>(flap)],
                      unitOf[static_cast<std::size_t>(lining)], 1);
    // A panel after the panel it hangs from; a wall on round the tube with the wall before it.
    for (std::size_t p = 0; p < n; ++p) {
        const int h = tree.hinge[p];
        if (!reached[p] || !moving(h) || above[p] < 0) continue;
        const int from = unitOf[static_cast<std::size_t>(above[p])],
                  to = unitOf[static_cast<std::size_t>(h)];
        if (from == to) continue;
        const bool onRound =
            (carries[p] || glued[p]) && RunsAlong(net.hinges[static_cast<std::size_t>(above[p])],
                                                  net.hinges[static_cast<std::size_t>(h)]);
        graph.Add(from, to, onRound || withWall[static_cast<std::size_t>(h)] == above[p] ? 0 : 1);
    }
    // The board underneath before the board closed over it.
    // A flap: a panel that carries nothing and closes a face of the box with other boards.
    std::vector<char> flap(static_cast<std::size_t>(units), 1);
    for (std::size_t p = 0; p < n; ++p) {
        const int h = tree.hinge[p];
        if (reached[p] && moving(h) && (carries[p] || !sharing[p]))
            flap[static_cast<std::size_t>(unitOf[static_cast<std::size_t>(h)])] = 0;
    }
    // Whether panel hangs from the base over panels none of which is a wall of the tube, the
    // first of them on a crease across that of wall, itself hung from the base, and carrying
    // flaps at its ends only (a tray's side wall beside its end wall); in a tube glued shut,
    // none: its ends close after it stands.
    const bool gluedShut = std::find(glued.begin(), glued.end(), 1) != glued.end();
    auto besideTheTube = [&](int panel, int wall) {
        if (gluedShut || root(panel) || !root(tree.parent[static_cast<std::size_t>(wall)]))
            return false;
        int q = panel;
        for (; !root(tree.parent[static_cast<std::size_t>(q)]);
             q = tree.parent[static_cast<std::size_t>(q)])
            if (tube[static_cast<std::size_t>(q)] || glued[static_cast<std::size_t>(q)] ||
                tree.parent[static_cast<std::size_t>(q)] < 0)
                return false;
        const int own = tree.hinge[static_cast<std::size_t>(q)];
        // A side wall carries flaps at its ends only (a lid carries its tuck along its crease).
        for (std::size_t c = 0; c < n; ++c)
            if (tree.parent[c] == q && own >= 0 && tree.hinge[c] >= 0 &&
                Parallel(net.hinges[static_cast<std::size_t>(tree.hinge[c])],
                         net.hinges[static_cast<std::size_t>(own)]))
                return false;
        return !tube[static_cast<std::size_t>(q)] && !glued[static_cast<std::size_t>(q)] &&
               own >= 0 &&
               tree.parent[static_cast<std::size_t>(q)] ==
                   tree.parent[static_cast<std::size_t>(wall)] &&
               !Parallel(net.hinges[static_cast<std::size_t>(own)],
                         net.hinges[static_cast<std::size_t>(
                             tree.hinge[static_cast<std::size_t>(wall)])]);
    };
    // A double wall's lining after what it holds, before what lies inside it, and before the
    // boards its flaps come in through as it folds down.
    std::vector<std::pair<int, int>> liningPairs = liningTurns;
    liningPairs.insert(liningPairs.end(), sweeps.after.begin(), sweeps.after.end());
    for (const auto& [before, after] : liningPairs)
        if (unitOf[static_cast<std::size_t>(before)] >= 0 &&
            unitOf[static_cast<std::size_t>(after)] >= 0)
            graph.Add(unitOf[static_cast<std::size_t>(before)],
                      unitOf[static_cast<std::size_t>(after)], 1);
    for (const Lap& lap : laps) {
        // A board inside a wall of the tube or the glue flap on it (a tuck behind the wall it
        // tucks into) goes in after the wall stands, as its own flap or lid brings it.
        // A board stood up from the base beside the tube over panels of no wall of it (a
        // folder's corner flap on its side wall, inside the back wall carrying the lid) closes
        // under that wall as any other.
        if ((tube[static_cast<std::size_t>(lap.outer)] ||
             glued[static_cast<std::size_t>(lap.outer)]) &&
            !glued[static_cast<std::size_t>(lap.inner)] && !besideTheTube(lap.inner, lap.outer))
            continue;
        int i = lap.inner, j = lap.outer;
        // Up to where their ways from the base meet, the moving hinges on the inner one's way,
        // and the panels on the outer one's, from it up.
        std::vector<int> innerWay, outerWay;
        while (i != j) {
            if (depth[static_cast<std::size_t>(i)] >= depth[static_cast<std::size_t>(j)]) {
                if (moving(tree.hinge[static_cast<std::size_t>(i)]))
                    innerWay.push_back(tree.hinge[static_cast<std::size_t>(i)]);
                i = tree.parent[static_cast<std::size_t>(i)];
            } else {
                outerWay.push_back(j);
                j = tree.parent[static_cast<std::size_t>(j)];
            }
            if (i < 0 || j < 0) break;
        }
        // The hinge that closes the outer board over the inner: its own (the nearest moving one
        // on its way), or where it is a wall of the tube, the first wall's the tube goes on from.
        int outerFirst = -1;
        std::size_t at = 0;
        while (at < outerWay.size() && !moving(tree.hinge[static_cast<std::size_t>(outerWay[at])]))
            ++at;
        if (at < outerWay.size()) {
            outerFirst = tree.hinge[static_cast<std::size_t>(outerWay[at])];
            for (; at + 1 < outerWay.size(); ++at) {
                const std::size_t p = static_cast<std::size_t>(outerWay[at]);
                const int up = tree.hinge[static_cast<std::size_t>(outerWay[at + 1])];
                if (!carries[p] || !moving(up) ||
                    !RunsAlong(net.hinges[static_cast<std::size_t>(up)],
                               net.hinges[static_cast<std::size_t>(tree.hinge[p])]))
                    break;
                outerFirst = up;
            }
        }
        if (i < 0 || j < 0 || outerFirst < 0) continue;
        // The outer board's own unit closes over something: no wall of the base's.
        const int outerOwn = tree.hinge[static_cast<std::size_t>(lap.outer)];
        if (moving(outerOwn))
            topped[static_cast<std::size_t>(unitOf[static_cast<std::size_t>(outerOwn)])] = 1;
        const int to = unitOf[static_cast<std::size_t>(outerFirst)];
        // A glue flap folds with the tube its wall closes.
        const int weight = glued[static_cast<std::size_t>(lap.inner)] ? 0 : 1;
        for (int h : innerWay) graph.Add(unitOf[static_cast<std::size_t>(h)], to, weight);
    }
    // The base's own flaps after the walls beside it (those that close over nothing).
    for (int wall = 0; wall < units; ++wall) {
        if (flap[static_cast<std::size_t>(wall)] ||
            parentUnit[static_cast<std::size_t>(wall)] >= 0 ||
            topped[static_cast<std::size_t>(wall)])
            continue;
        for (int f = 0; f < units; ++f)
            if (flap[static_cast<std::size_t>(f)] && parentUnit[static_cast<std::size_t>(f)] < 0)
                graph.Add(wall, f, 1);
    }
    // Where the base is a wall of the tube, what it carries on a crease across the tube's (a
    // lid and its tuck, an end's locking flaps) closes an end of the tube: after its walls stand.
    for (std::size_t w = 0; w < n; ++w) {
        if (!tube[w] || !root(tree.parent[w]) || !moving(tree.hinge[w])) continue;
        const Hinge& wall = net.hinges[static_cast<std::size_t>(tree.hinge[w])];
        for (std::size_t e = 0; e < n; ++e) {
            const int h = tree.hinge[e];
            if (tube[e] || glued[e] || !moving(h) || tree.parent[e] != tree.parent[w] ||
                RunsAlong(wall, net.hinges[static_cast<std::size_t>(h)]))
                continue;
            graph.Add(unitOf[static_cast<std::size_t>(tree.hinge[w])],
                      unitOf[static_cast<std::size_t>(h)], 1);
        }
    }

    const std::vector<int> level = graph.Levels();
    const int levels = units == 0 ? 0 : *std::max_element(level.begin(), level.end()) + 1;
    order.steps.resize(static_cast<std::size_t>(levels));
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const int h = tree.hinge[static_cast<std::size_t>(tree.order[k])];
        if (!moving(h)) continue;
        order
            .steps[static_cast<std::size_t>(
                level[static_cast<std::size_t>(unitOf[static_cast<std::size_t>(h)])])]
            .turns.push_back({h, 1});
    }
    std::erase_if(order.steps, [](const FoldStep& s) { return s.turns.empty(); });
    for (FoldStep& s : order.steps)
        std::sort(s.turns.begin(), s.turns.end(),
                  [](const Turn& a, const Turn& b) { return a.hinge < b.hinge; });
    CloseInnerLidsFirst(net, tree, angles, order);
    ShareByTurn(net, angles, order);
    return order;
}
}  // namespace

FoldOrder FirstOrder(const Net& net, const HingeTree& tree, std::span<const double> angles) {
    return FirstOrderOf(net, tree, angles, nullptr, nullptr);
}

namespace {

// Whether two poses differ.
bool Moved(const Pose& a, const Pose& b) {
    for (int k = 0; k < 9; ++k)
        if (a.r[k] != b.r[k]) return true;
    return a.t.x != b.t.x || a.t.y != b.t.y || a.t.z != b.t.z;
}

}  // namespace

std::vector<double> FullAngles(const Net& net, std::span<const double> angles) {
    std::vector<double> full(net.hinges.size());
    for (std::size_t h = 0; h < full.size(); ++h) full[h] = AngleOf(net, angles, h);
    return full;
}

namespace {

// The moments judged between each two neighbouring samples (fold/Between.h): between[i] those
// after sample i - 1, their crossings those of pairs crossing at neither sample.
std::vector<std::vector<BetweenMoment>> MomentsBetweenSamples(
    const Net& net, const HingeTree& tree, const FoldOrder& order, std::span<const double> full,
    const CrossingJudge& judge, const std::vector<std::vector<OrderCrossing>>& found,
    const std::vector<char>& judged, const std::function<const std::vector<Pose>&(int)>& posesAt) {
    std::vector<std::vector<BetweenMoment>> between(found.size());
    std::optional<Between> pairs;
    std::vector<char> moved(net.panels.size(), 0);
    auto along = [&](double t) { return PosesAlong(net, tree, order, full, t); };
    for (std::size_t i = 1, last = 0; i < found.size(); ++i) {
        if (!judged[i]) continue;
        const std::vector<Pose>&before = posesAt(static_cast<int>(i) - 1),
              &now = posesAt(static_cast<int>(i));
        for (std::size_t p = 0; p < now.size(); ++p) moved[p] = Moved(now[p], before[p]);
        std::vector<std::pair<int, int>> skip;
        for (const std::size_t k : {last, i})
            for (const OrderCrossing& c : found[k])
                skip.push_back({std::min(c.a, c.b), std::max(c.a, c.b)});
        if (!pairs) pairs.emplace(net, CrossingTolerance(net));
        between[i] =
            JudgeBetween(*pairs, static_cast<double>(i - 1) / kOrderSamples, before,
                         static_cast<double>(i) / kOrderSamples, now, moved, skip, along, judge);
        last = i;
    }
    return between;
}

// The crossings found between two samples counted into v as one sample more: its deepest
// moment's.
void CountBetween(const FoldOrder& order, std::span<const BetweenMoment> moments, bool everyPair,
                  OrderVerdict& v) {
    OrderCrossing worst, named;
    double depths = 0;
    for (const BetweenMoment& m : moments) {
        double here = 0;
        for (const OrderCrossing& c : m.crossings) {
            here += c.depth;
            if (c.depth > worst.depth) worst = c, worst.at = m.t;
            if (!c.alone && c.depth > named.depth) named = c, named.at = m.t;
        }
        depths = std::max(depths, here);
    }
    if (worst.depth <= 0) return;
    ++v.crossing;
    v.summed += everyPair ? depths : worst.depth;
    if (worst.depth > v.deepest.depth) v.deepest = worst;
    if (named.depth > v.named.depth) v.named = named;
    if (v.firstStep < 0) {
        v.firstStep = static_cast<int>(StepAt(order, worst.at));
        v.first = worst;
    }
}

// JudgeOrder, stopping once the samples judged sum to at least enough (an order that crosses so
// much is no mend, whatever the rest of its samples find): its verdict is then partial. Where
// near is a fraction of the fold (0 to 1), the samples are judged nearest it first (where the
// order it would mend crossed); each sample is judged as the sample before leaves it, so the
// verdict of every sample, summed in the fold's order, is the same in any order of judging.
OrderVerdict JudgeOrderUpTo(const Net& net, const HingeTree& tree, const FoldOrder& order,
                            std::span<const double> angles, const CrossingJudge& judge,
                            bool everyPair, double enough, double near = -1, bool between = false) {
    OrderVerdict v;
    if (!judge) return v;
    const std::vector<double> full = FullAngles(net, angles);
    std::vector<std::vector<Pose>> poses(kOrderSamples + 1);
    auto posesAt = [&](int i) -> const std::vector<Pose>& {
        if (poses[static_cast<std::size_t>(i)].empty())
            poses[static_cast<std::size_t>(i)] =
                PosesAlong(net, tree, order, full, static_cast<double>(i) / kOrderSamples);
        return poses[static_cast<std::size_t>(i)];
    };
    std::vector<int> samples(kOrderSamples + 1);
    std::iota(samples.begin(), samples.end(), 0);
    if (near >= 0 && near <= 1)
        std::stable_sort(samples.begin(), samples.end(), [&](int x, int y) {
            return std::abs(static_cast<double>(x) / kOrderSamples - near) <
                   std::abs(static_cast<double>(y) / kOrderSamples - near);
        });
    // Each sample's crossings, the samples judged (none where nothing moved since the last).
    std::vector<std::vector<OrderCrossing>> found(kOrderSamples + 1);
    std::vector<char> judged(kOrderSamples + 1, 0);
    std::vector<char> moved(net.panels.size(), 1);
    double summed = 0;
    for (const int i : samples) {
        const std::vector<Pose>& now = posesAt(i);
        bool any = i == 0;
        if (i > 0) {
            const std::vector<Pose>& before = posesAt(i - 1);
            for (std::size_t p = 0; p < now.size(); ++p)
                any |= (moved[p] = Moved(now[p], before[p]));
        } else {
            std::fill(moved.begin(), moved.end(), 1);
        }
        if (!any) continue;
        found[static_cast<std::size_t>(i)] = judge(now, moved);
        judged[static_cast<std::size_t>(i)] = 1;
        double depths = 0, worst = 0;
        for (const OrderCrossing& c : found[static_cast<std::size_t>(i)])
            depths += c.depth, worst = std::max(worst, c.depth);
        if (worst > 0) summed += everyPair ? depths : worst;
        // (Summed out of the fold's order the numbers may round otherwise: a margin.)
        if (summed >= enough + 1e-9 * (1 + std::abs(enough))) {
            v.summed = summed;
            return v;
        }
    }
    const std::vector<std::vector<BetweenMoment>> moments =
        between ? MomentsBetweenSamples(net, tree, order, full, judge, found, judged, posesAt)
                : std::vector<std::vector<BetweenMoment>>(found.size());
    for (int i = 0; i <= kOrderSamples; ++i) {
        const double t = static_cast<double>(i) / kOrderSamples;
        if (!judged[static_cast<std::size_t>(i)]) continue;
        CountBetween(order, moments[static_cast<std::size_t>(i)], everyPair, v);
        OrderCrossing worst, named;
        double depths = 0;
        for (const OrderCrossing& c : found[static_cast<std::size_t>(i)]) {
            depths += c.depth;
            if (c.depth > worst.depth) worst = c, worst.at = t;
            if (!c.alone && c.depth > named.depth) named = c, named.at = t;
        }
        if (worst.depth <= 0) continue;
        ++v.crossing;
        v.summed += everyPair ? depths : worst.depth;
        if (worst.depth > v.deepest.depth) v.deepest = worst;
        if (named.depth > v.named.depth) v.named = named;
        if (v.firstStep < 0) {
            v.firstStep = static_cast<int>(StepAt(order, t));
            v.first = worst;
        }
    }
    return v;
}

}  // namespace

OrderVerdict JudgeOrder(const Net& net, const HingeTree& tree, const FoldOrder& order,
                        std::span<const double> angles, const CrossingJudge& judge, bool everyPair,
                        bool between) {
    return JudgeOrderUpTo(net, tree, order, angles, judge, everyPair,
                          std::numeric_limits<double>::infinity(), -1, between);
}

namespace {

// The hinges on the tree's way from the base to panel.
std::vector<char> WayTo(const Net& net, const HingeTree& tree, int panel) {
    std::vector<char> on(net.hinges.size(), 0);
    for (int p = panel; p >= 0 && static_cast<std::size_t>(p) < tree.hinge.size();
         p = tree.parent[static_cast<std::size_t>(p)])
        if (tree.hinge[static_cast<std::size_t>(p)] >= 0)
            on[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])] = 1;
    return on;
}

// One step judged by itself, from where the steps before leave every hinge.
struct StepVerdict {
    int crossing = 0;
    double summed = 0;
    OrderCrossing first, deepest;
};

// Degrees of a step's largest turn between two of its samples in the search.
constexpr double kSearchDegrees = 6;
// Changes judged along the whole order, at every 1 %, after the steps' search, where at most
// so many samples cross.
constexpr int kWholeTrials = 12;
constexpr int kNearlyClean = 3;
// The turns a hundredth or half of one apart tried after those, as long as each helps.
constexpr int kFineTrials = 24;

class StepJudge {
  public:
    StepJudge(const Net& net, const HingeTree& tree, std::span<const double> angles,
              const CrossingJudge& judge, int budget)
        : net_(net), tree_(tree), full_(FullAngles(net, angles)), judge_(judge), budget_(budget) {}

    int Judged() const { return judged_; }
    bool Spent() const { return judged_ >= budget_; }

    // Each step's verdict along the order, the steps judged before taken as they were.
    std::vector<StepVerdict> Judge(const FoldOrder& order) {
        std::vector<StepVerdict> out;
        std::vector<double> at(full_.size(), 0);  // each hinge's part of its angle
        for (const FoldStep& step : order.steps) {
            std::string key;
            key.reserve(16 * (at.size() + step.turns.size()));
            for (double a : at) key.append(reinterpret_cast<const char*>(&a), sizeof a);
            for (const Turn& t : step.turns) {
                key.append(reinterpret_cast<const char*>(&t.hinge), sizeof t.hinge);
                key.append(reinterpret_cast<const char*>(&t.to), sizeof t.to);
            }
            auto found = memo_.find(key);
            if (found == memo_.end()) found = memo_.emplace(key, Run(at, step)).first;
            out.push_back(found->second);
            for (const Turn& t : step.turns) at[static_cast<std::size_t>(t.hinge)] = t.to;
        }
        return out;
    }

  private:
    StepVerdict Run(const std::vector<double>& from, const FoldStep& step) {
        ++judged_;
        StepVerdict v;
        double most = 0;
        for (const Turn& t : step.turns)
            most = std::max(most, std::abs((t.to - from[static_cast<std::size_t>(t.hinge)]) *
                                           full_[static_cast<std::size_t>(t.hinge)]));
        const int samples = std::max(2, static_cast<int>(std::ceil(most / kSearchDegrees)));
        // The panels the step moves: those beyond its hinges.
        std::vector<char> turning(net_.hinges.size(), 0), moved(net_.panels.size(), 0);
        for (const Turn& t : step.turns) turning[static_cast<std::size_t>(t.hinge)] = 1;
        for (std::size_t k = 1; k < tree_.order.size(); ++k) {
            const std::size_t p = static_cast<std::size_t>(tree_.order[k]);
            if (tree_.parent[p] < 0) continue;  // another piece's base
            moved[p] = moved[static_cast<std::size_t>(tree_.parent[p])] ||
                       turning[static_cast<std::size_t>(tree_.hinge[p])];
        }
        std::vector<double> angles(full_.size());
        for (int j = 1; j <= samples; ++j) {
            const double s = static_cast<double>(j) / samples;
            std::vector<double> part = from;
            for (const Turn& t : step.turns) {
                const std::size_t h = static_cast<std::size_t>(t.hinge);
                part[h] = from[h] + (t.to - from[h]) * s;
            }
            for (std::size_t h = 0; h < angles.size(); ++h)
                angles[h] = part[h] == 1 ? full_[h] : full_[h] * part[h];
            const std::vector<Pose> poses = FoldPoses(net_, tree_, angles, 1.0);
            OrderCrossing worst;
            for (const OrderCrossing& c : judge_(poses, moved))
                if (c.depth > worst.depth) worst = c, worst.at = s;
            if (worst.depth <= 0) continue;
            if (v.crossing == 0) v.first = worst;
            ++v.crossing;
            v.summed += worst.depth;
            if (worst.depth > v.deepest.depth) v.deepest = worst;
        }
        return v;
    }

    const Net& net_;
    const HingeTree& tree_;
    std::vector<double> full_;
    const CrossingJudge& judge_;
    int budget_, judged_ = 0;
    std::map<std::string, StepVerdict> memo_;
};

struct Score {
    int crossing = 0;
    double summed = 0;
    double deepest = 0;
    int firstStep = -1;
    OrderCrossing first;
};

Score ScoreOf(const std::vector<StepVerdict>& steps) {
    Score s;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        s.crossing += steps[k].crossing;
        s.summed += steps[k].summed;
        s.deepest = std::max(s.deepest, steps[k].deepest.depth);
        if (s.firstStep < 0 && steps[k].crossing > 0)
            s.firstStep = static_cast<int>(k), s.first = steps[k].first;
    }
    return s;
}

// board: the net's thickness. byDepth: the samples' depths summed decide, not how many cross.
bool Better(const Score& a, const Score& b, double board, bool byDepth) {
    // Fewer samples crossing at the price of a board pushed through another (a lining swung in
    // through the flaps it holds), deeper by more than a few boards than the order crossed, is
    // no mend.
    if (a.crossing > 0 && a.deepest > b.deepest + 4 * board) return false;
    if (!byDepth && a.crossing != b.crossing) return a.crossing < b.crossing;
    return a.summed < b.summed - 1e-9;
}

// The changes the search tries for the first step that crosses. cleanOnly, where given, marks
// the changes to be kept only where the order they lead to folds clean.
std::vector<FoldOrder> Trials(const Net& net, const HingeTree& tree, std::span<const double> angles,
                              const FoldOrder& order, std::size_t k, const OrderCrossing& crossing,
                              std::vector<char>* cleanOnly = nullptr) {
    std::vector<FoldOrder> trials, twinTrials;
    std::vector<Pose> folded;  // the folded box, where a trial asks for it
    const FoldStep& step = order.steps[k];
    // A crossing panel's own hinge turned on past its angle while the panel it hangs from
    // closes, and back in its own step (a tuck carried in over the wall it tucks behind).
    for (int panel : {crossing.a, crossing.b}) {
        if (panel < 0 || static_cast<std::size_t>(panel) >= tree.hinge.size()) continue;
        const int own = tree.hinge[static_cast<std::size_t>(panel)];
        if (own < 0 || std::none_of(step.turns.begin(), step.turns.end(),
                                    [&](const Turn& t) { return t.hinge == own; }))
            continue;
        const double angle = std::abs(AngleOf(net, angles, static_cast<std::size_t>(own)));
        if (!(angle > kStill)) continue;
        const std::vector<char> way =
            WayTo(net, tree, tree.parent[static_cast<std::size_t>(panel)]);
        for (std::size_t j = k; j-- > 0;) {
            const auto& turns = order.steps[j].turns;
            if (std::none_of(turns.begin(), turns.end(), [&](const Turn& t) {
                    return way[static_cast<std::size_t>(t.hinge)] != 0;
                }))
                continue;
            if (std::any_of(turns.begin(), turns.end(),
                            [&](const Turn& t) { return t.hinge == own; }))
                break;
            for (double over : {1.5, 1.25}) {
                FoldOrder trial = order;
                trial.steps[j].turns.push_back({own, std::min(over, 170 / angle)});
                trials.push_back(std::move(trial));
            }
            // With it the flaps that turn in this step on creases parallel to its own, on its
            // own wall or along the same line on another, whose walls rise in that step too,
            // where each such flap folded lies flat as the base does on a wall standing square
            // to it (a display's shelves, a flap at either end of each shelf's wall, laid back
            // as the board its wall rises from): tried last, where the panel alone only moves
            // the crossing to the flap at its wall's other end or on the next wall.
            if (folded.empty()) folded = FoldPoses(net, tree, FullAngles(net, angles), 1.0);
            const Vec3 up = folded[static_cast<std::size_t>(tree.order.front())].Turn({0, 0, 1});
            auto laidBack = [&](int flap) {
                const int wall = tree.parent[static_cast<std::size_t>(flap)];
                return wall >= 0 &&
                       std::abs(Dot(folded[static_cast<std::size_t>(flap)].Turn({0, 0, 1}), up)) >
                           std::cos(std::numbers::pi / 180) &&
                       std::abs(Dot(folded[static_cast<std::size_t>(wall)].Turn({0, 0, 1}), up)) <
                           std::sin(std::numbers::pi / 180);
            };
            if (!laidBack(panel)) break;
            FoldOrder twins = order;
            for (const Turn& t : step.turns) {
                const Hinge& h = net.hinges[static_cast<std::size_t>(t.hinge)];
                const int b = tree.hinge[static_cast<std::size_t>(h.b)] == t.hinge ? h.b : h.a;
                const Hinge& mine = net.hinges[static_cast<std::size_t>(own)];
                if (t.hinge == own || tree.hinge[static_cast<std::size_t>(b)] != t.hinge ||
                    !Parallel(h, mine, 1e-3) || !laidBack(b))
                    continue;
                // On its own wall, or on another wall along the same line.
                if (tree.parent[static_cast<std::size_t>(b)] !=
                        tree.parent[static_cast<std::size_t>(panel)] &&
                    std::abs(Across(mine, h.p)) > 2 * net.thickness)
                    continue;
                const std::vector<char> wall =
                    WayTo(net, tree, tree.parent[static_cast<std::size_t>(b)]);
                if (std::none_of(order.steps[j].turns.begin(), order.steps[j].turns.end(),
                                 [&](const Turn& u) {
                                     return wall[static_cast<std::size_t>(u.hinge)] != 0;
                                 }))
                    continue;
                const double a = std::abs(AngleOf(net, angles, static_cast<std::size_t>(t.hinge)));
                if (!(a > kStill) ||
                    std::any_of(twins.steps[j].turns.begin(), twins.steps[j].turns.end(),
                                [&](const Turn& u) { return u.hinge == t.hinge; }))
                    continue;
                twins.steps[j].turns.push_back({t.hinge, std::min(1.5, 170 / a)});
            }
            if (twins.steps[j].turns.size() > order.steps[j].turns.size()) {
                twins.steps[j].turns.push_back({own, std::min(1.5, 170 / angle)});
                twinTrials.push_back(std::move(twins));
            }
            break;
        }
    }
    // A crossing panel the search has turned on past its angle, in this step or one before:
    // leaning in less (a tuck laid through the inner flaps its bottom closes over) or more.
    for (int panel : {crossing.a, crossing.b}) {
        if (panel < 0 || static_cast<std::size_t>(panel) >= tree.hinge.size()) continue;
        const int own = tree.hinge[static_cast<std::size_t>(panel)];
        if (own < 0) continue;
        const double angle = std::abs(AngleOf(net, angles, static_cast<std::size_t>(own)));
        for (std::size_t j = 0; j <= k; ++j)
            for (std::size_t u = 0; u < order.steps[j].turns.size(); ++u) {
                const Turn& turn = order.steps[j].turns[u];
                if (turn.hinge != own || !(turn.to > 1)) continue;
                for (double over : {1.1, 1.05, 1.25, 1.5}) {
                    if (std::abs(over - turn.to) < 1e-9 || over * angle > 170) continue;
                    FoldOrder trial = order;
                    trial.steps[j].turns[u].to = over;
                    trials.push_back(std::move(trial));
                }
            }
    }
    // A crossing panel turned in a step before, closed with the panel it hangs from in this one
    // (a bottom's tuck stood up before the bottom swings in behind the front wall): turned on
    // past its angle there, and back onto the wall once this step is done.
    for (int panel : {crossing.a, crossing.b}) {
        if (panel < 0 || static_cast<std::size_t>(panel) >= tree.hinge.size()) continue;
        const int own = tree.hinge[static_cast<std::size_t>(panel)];
        if (own < 0 || std::any_of(step.turns.begin(), step.turns.end(),
                                   [&](const Turn& t) { return t.hinge == own; }))
            continue;
        const double angle = std::abs(AngleOf(net, angles, static_cast<std::size_t>(own)));
        const std::vector<char> way =
            WayTo(net, tree, tree.parent[static_cast<std::size_t>(panel)]);
        if (!(angle > kStill) ||
            std::none_of(step.turns.begin(), step.turns.end(), [&](const Turn& t) {
                return way[static_cast<std::size_t>(t.hinge)] != 0;
            }))
            continue;
        for (std::size_t j = k; j-- > 0;) {
            auto& turns = order.steps[j].turns;
            const auto at = std::find_if(turns.begin(), turns.end(),
                                         [&](const Turn& t) { return t.hinge == own; });
            if (at == turns.end()) continue;
            if (at->to != 1) break;
            // (A tuck nearly as long as its lid is deep leans in by half its turn again.)
            for (double over : {1.05, 1.1, 1.25, 1.5}) {
                FoldOrder trial = order;
                trial.steps[j].turns[static_cast<std::size_t>(at - turns.begin())].to =
                    std::min(over, 170 / angle);
                trial.steps.insert(trial.steps.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                   FoldStep{{{own, 1}}, 0});
                trials.push_back(std::move(trial));
                // Or square until then, leaning in as the panel closes.
                trial = order;
                trial.steps[k].turns.push_back({own, std::min(over, 170 / angle)});
                trial.steps.insert(trial.steps.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                   FoldStep{{{own, 1}}, 0});
                trials.push_back(std::move(trial));
            }
            break;
        }
    }
    // Split the step: the turns that move a crossing panel apart from the rest, first or last.
    for (int panel : {crossing.a, crossing.b}) {
        if (panel < 0) continue;
        const std::vector<char> way = WayTo(net, tree, panel);
        FoldStep mover, rest;
        for (const Turn& t : step.turns)
            (way[static_cast<std::size_t>(t.hinge)] ? mover : rest).turns.push_back(t);
        if (mover.turns.empty() || rest.turns.empty()) continue;
        for (bool moverFirst : {true, false}) {
            FoldOrder trial = order;
            trial.steps[k] = moverFirst ? mover : rest;
            trial.steps.insert(trial.steps.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                               moverFirst ? rest : mover);
            trials.push_back(std::move(trial));
        }
        // The mover folded at the end instead.
        FoldOrder last = order;
        last.steps[k] = rest;
        last.steps.push_back(mover);
        trials.push_back(std::move(last));
    }
    // The step swapped with its neighbours.
    if (k + 1 < order.steps.size()) {
        FoldOrder trial = order;
        std::swap(trial.steps[k], trial.steps[k + 1]);
        trials.push_back(std::move(trial));
    }
    if (k > 0) {
        FoldOrder trial = order;
        std::swap(trial.steps[k], trial.steps[k - 1]);
        trials.push_back(std::move(trial));
    }
    // Each turn of the step on its own, in the step's order and against it.
    if (step.turns.size() > 1 && step.turns.size() <= 8)
        for (bool reverse : {false, true}) {
            FoldOrder trial = order;
            std::vector<FoldStep> singles;
            for (const Turn& t : step.turns) singles.push_back({{t}, 0});
            if (reverse) std::reverse(singles.begin(), singles.end());
            trial.steps.erase(trial.steps.begin() + static_cast<std::ptrdiff_t>(k));
            trial.steps.insert(trial.steps.begin() + static_cast<std::ptrdiff_t>(k),
                               singles.begin(), singles.end());
            trials.push_back(std::move(trial));
        }
    // Kept only where the order then folds clean: the flaps at a tube's ends, laid flat as a lid
    // that is the base, are no shelves, and leaning out with their walls only moves the crossing
    // on to the lid's other flaps.
    const std::size_t twinsFrom = trials.size();
    for (FoldOrder& t : twinTrials) trials.push_back(std::move(t));
    const std::size_t twinsTo = trials.size();
    // Last, a crossing board of a gable top closing with a crease on its way that turns in this
    // step (a gusset's half at the tube's last corner, meeting the board it is glued on as that
    // corner closes): the turns nearest it on its way, made in steps before, made in this one
    // instead, one crease, two or three.
    for (int panel : {crossing.a, crossing.b}) {
        if (panel < 0 || static_cast<std::size_t>(panel) >= tree.hinge.size() ||
            !net.panels[static_cast<std::size_t>(panel)].gable)
            continue;
        std::vector<int> way;  // the hinges from the panel up to the first this step turns
        bool closing = false;
        for (int p = panel; p >= 0; p = tree.parent[static_cast<std::size_t>(p)]) {
            const int h = tree.hinge[static_cast<std::size_t>(p)];
            if (h < 0) break;
            if (std::any_of(step.turns.begin(), step.turns.end(),
                            [&](const Turn& t) { return t.hinge == h; })) {
                closing = true;
                break;
            }
            way.push_back(h);
        }
        if (!closing) continue;
        FoldOrder trial = order;
        for (std::size_t n = 0; n < std::min<std::size_t>(way.size(), 3); ++n) {
            bool moved = false;
            for (std::size_t j = 0; j < k; ++j) {
                auto& turns = trial.steps[j].turns;
                const auto at = std::find_if(turns.begin(), turns.end(),
                                             [&](const Turn& t) { return t.hinge == way[n]; });
                if (at == turns.end()) continue;
                turns.erase(at);
                moved = true;
            }
            if (!moved) break;
            trial.steps[k].turns.push_back({way[n], 1});
            FoldOrder kept = trial;
            std::erase_if(kept.steps,
                          [](const FoldStep& s) { return s.turns.empty() && s.placed < 0; });
            trials.push_back(std::move(kept));
        }
    }
    // Every hinge's last turn takes it to its angle.
    std::vector<FoldOrder> kept;
    if (cleanOnly) cleanOnly->clear();
    for (std::size_t i = 0; i < trials.size(); ++i) {
        std::vector<double> last(net.hinges.size(), 1);
        for (const FoldStep& s : trials[i].steps)
            for (const Turn& turn : s.turns) last[static_cast<std::size_t>(turn.hinge)] = turn.to;
        if (std::any_of(last.begin(), last.end(), [](double to) { return to != 1; })) continue;
        kept.push_back(std::move(trials[i]));
        ShareByTurn(net, angles, kept.back());
        if (cleanOnly) cleanOnly->push_back(i >= twinsFrom && i < twinsTo);
    }
    return kept;
}

// The turn on past its angle of each panel crossing first and deepest along the order (a tuck
// leaning in while its lid closes: its hinge's last turn up to the crossing's step) a
// hundredth, or half of one, more or less: a tuck coming down between its wall and the dust
// flaps a board or two off it has a narrow way through, which the coarse turns step over.
std::vector<FoldOrder> FineTrials(const Net& net, const HingeTree& tree,
                                  std::span<const double> angles, const FoldOrder& order,
                                  const OrderVerdict& whole) {
    std::vector<std::pair<std::size_t, std::size_t>> over;  // step, turn
    for (const OrderCrossing& c : {whole.first, whole.deepest}) {
        const std::size_t k = StepAt(order, c.at);
        for (int panel : {c.a, c.b}) {
            if (panel < 0 || static_cast<std::size_t>(panel) >= tree.hinge.size()) continue;
            const int own = tree.hinge[static_cast<std::size_t>(panel)];
            for (std::size_t j = std::min(k + 1, order.steps.size()); own >= 0 && j-- > 0;) {
                const auto& turns = order.steps[j].turns;
                const auto at = std::find_if(turns.begin(), turns.end(),
                                             [&](const Turn& t) { return t.hinge == own; });
                if (at == turns.end()) continue;
                const std::pair<std::size_t, std::size_t> turn{
                    j, static_cast<std::size_t>(at - turns.begin())};
                if (at->to > 1 && std::find(over.begin(), over.end(), turn) == over.end())
                    over.push_back(turn);
                break;
            }
        }
    }
    std::vector<FoldOrder> trials;
    for (const auto& [j, u] : over) {
        const Turn& turn = order.steps[j].turns[u];
        const double angle = std::abs(AngleOf(net, angles, static_cast<std::size_t>(turn.hinge)));
        for (double by : {0.01, -0.01, 0.005, -0.005}) {
            const double to = turn.to + by;
            if (!(to > 1) || to * angle > 170) continue;
            FoldOrder trial = order;
            trial.steps[j].turns[u].to = to;
            ShareByTurn(net, angles, trial);
            trials.push_back(std::move(trial));
        }
    }
    return trials;
}

}  // namespace

FoldOrder MendOrder(const Net& net, const HingeTree& tree, std::span<const double> angles,
                    FoldOrder order, const CrossingJudge& judge, int attempts, bool byDepth) {
    if (!judge || order.steps.empty()) return order;
    StepJudge steps(net, tree, angles, judge, attempts);
    std::vector<StepVerdict> verdicts = steps.Judge(order);
    Score now = ScoreOf(verdicts);
    while (now.crossing > 0 && !steps.Spent()) {
        // The first step that crosses and can be mended; a step none of whose changes helps is
        // passed for the next that crosses.
        bool kept = false;
        for (std::size_t k = 0; k < verdicts.size() && !kept && !steps.Spent(); ++k) {
            if (verdicts[k].crossing == 0) continue;
            std::vector<char> cleanOnly;
            std::vector<FoldOrder> trials =
                Trials(net, tree, angles, order, k, verdicts[k].first, &cleanOnly);
            for (std::size_t i = 0; i < trials.size(); ++i) {
                FoldOrder& trial = trials[i];
                if (steps.Spent()) break;
                std::vector<StepVerdict> v = steps.Judge(trial);
                const Score s = ScoreOf(v);
                if (Better(s, now, net.thickness, byDepth) && (!cleanOnly[i] || s.crossing == 0)) {
                    order = std::move(trial);
                    verdicts = std::move(v);
                    now = s;
                    kept = true;
                    break;
                }
            }
        }
        if (!kept) break;
    }
    OrderVerdict whole = JudgeOrder(net, tree, order, angles, judge, true);
    // Where the order crosses at a few samples only, those the steps' samples pass over or nearly
    // (a tuck's tip through its wall in the last degrees of its lid's turn), the changes for the
    // step it falls in, judged at every 1 % with
    // every pair's depth summed (two tucks crossing at one sample: one mended is progress).
    // Then the turn on past its angle of the panels crossing first and deepest a hundredth or
    // half of one more or less, as long as it helps (FineTrials).
    // trialsFor(cleanOnly) gives the changes to the order as it stands, each judged until one
    // crosses less (those it marks in cleanOnly: until one folds clean); so on while one does, up
    // to budget changes tried.
    auto mendWith = [&](auto trialsFor, int budget) {
        for (int tried = 0; whole.crossing > 0 && whole.crossing <= kNearlyClean &&
                            whole.firstStep >= 0 && tried < budget;) {
            bool kept = false;
            std::vector<char> cleanOnly;
            std::vector<FoldOrder> trials = trialsFor(&cleanOnly);
            for (std::size_t i = 0; i < trials.size(); ++i) {
                FoldOrder& trial = trials[i];
                if (tried++ >= budget) break;
                // Judged only as far as it could still cross less than the order it would mend.
                OrderVerdict v = JudgeOrderUpTo(net, tree, trial, angles, judge, true,
                                                whole.summed - 1e-9, whole.first.at);
                if (v.summed < whole.summed - 1e-9 &&
                    (i >= cleanOnly.size() || !cleanOnly[i] || v.crossing == 0)) {
                    order = std::move(trial);
                    whole = v;
                    kept = true;
                    break;
                }
            }
            if (!kept) break;
        }
    };
    mendWith(
        [&](std::vector<char>* cleanOnly) {
            return Trials(net, tree, angles, order, static_cast<std::size_t>(whole.firstStep),
                          whole.first, cleanOnly);
        },
        kWholeTrials);
    mendWith([&](std::vector<char>*) { return FineTrials(net, tree, angles, order, whole); },
             kFineTrials);
    order.deepest = whole.deepest;
    return order;
}

namespace {

// Two panels of a net as a net of their own, for the judge of one pair.
struct Pair {
    Net net;
    std::unique_ptr<BoardJudge> judge;
    // The second panel's poses as the first saw it each time it was judged, the first's own,
    // and what was found: a pair turned as one since the last time (two panels beyond the hinge
    // that turns), or standing again where it stood before (a step tried in another place of
    // the order), crosses as it crossed.
    struct Seen {
        Pose pose;
        Pose poses[2];  // both panels' own, where the pair stood
        double depth = 0;
    };
    std::vector<Seen> seen;
    PosesSeen seenAt;      // each of seen by its poses
    std::size_t last = 0;  // the one judged or found last
    // Where the whole box's judge was asked of the pair (crossing judged alone, each board its
    // hinges lead to possibly lying on the other): the poses of the two and of those boards
    // (involved), and whether it found the two apart.
    std::vector<int> involved;
    struct Asked {
        std::vector<Pose> poses;
        bool apart = false;
    };
    std::vector<Asked> asked;
    PosesSeen askedAt;  // each of asked by its poses
};

bool SamePose(const Pose& a, const Pose& b) {
    for (int k = 0; k < 9; ++k)
        if (std::abs(a.r[k] - b.r[k]) > 1e-12) return false;
    return std::abs(a.t.x - b.t.x) <= 1e-9 && std::abs(a.t.y - b.t.y) <= 1e-9 &&
           std::abs(a.t.z - b.t.z) <= 1e-9;
}

}  // namespace

CrossingJudge OrderJudge(const Net& net, const HingeTree& tree, std::span<const double> angles) {
    const std::size_t n = net.panels.size();
    struct State {
        const Net* net;
        double tolerance;
        std::map<std::pair<int, int>, std::unique_ptr<Pair>> pairs;
        std::map<std::pair<int, int>, double> atEnd;
        std::vector<std::vector<std::size_t>> hinges;  // of each panel
        std::vector<std::size_t> piece;                // of each panel
        std::unique_ptr<BoardJudge> whole;             // each board cut once, for every pair
        std::unique_ptr<SlotGives> slots;              // the tabs entering slots, and their give
        // Each panel's outline placed at both faces, its box, its inside normal and face, as
        // last placed, and the pose it was placed at (a panel that stays is not placed again).
        struct Placed {
            bool done = false;
            Pose pose;
            std::vector<Vec3> pts;
            std::array<double, 6> box{};
            Vec3 normal;
            double face = 0;
        };
        std::vector<Placed> placed;
    };
    auto state = std::make_shared<State>();
    state->net = &net;
    state->tolerance = CrossingTolerance(net);
    state->hinges = HingesOfPanels(net);
    // Each panel's piece: the panels its hinges join it to, the least of them naming it (joined
    // by union and find, in one pass over the hinges).
    std::vector<std::size_t>& piece = state->piece;
    piece.resize(n);
    std::iota(piece.begin(), piece.end(), std::size_t{0});
    auto find = [&piece](std::size_t p) {
        while (piece[p] != p) p = piece[p] = piece[piece[p]];
        return p;
    };
    for (const Hinge& g : net.hinges) {
        const auto a = static_cast<std::size_t>(g.a), b = static_cast<std::size_t>(g.b);
        if (a >= n || b >= n) continue;
        const std::size_t ra = find(a), rb = find(b);
        if (ra != rb) piece[std::max(ra, rb)] = std::min(ra, rb);
    }
    for (std::size_t p = 0; p < n; ++p) piece[p] = find(p);
    auto judgePair = [state](std::span<const Pose> poses, int i, int j) {
        auto& slot = state->pairs[{i, j}];
        const Net& whole = *state->net;
        if (!slot) {
            slot = std::make_unique<Pair>();
            slot->net.thickness = whole.thickness;
            slot->net.base = 0;
            slot->net.panels = {whole.panels[static_cast<std::size_t>(i)],
                                whole.panels[static_cast<std::size_t>(j)]};
            for (std::size_t h : state->hinges[static_cast<std::size_t>(i)]) {
                Hinge g = whole.hinges[h];
                if (g.a != j && g.b != j) continue;
                g.a = g.a == i ? 0 : 1;
                g.b = g.b == i ? 0 : 1;
                slot->net.hinges.push_back(g);
            }
            if (!state->whole) state->whole = std::make_unique<BoardJudge>(whole);
            const int of[2] = {i, j};
            slot->judge = std::make_unique<BoardJudge>(slot->net, *state->whole, of);
        }
        const Pose& pi = poses[static_cast<std::size_t>(i)];
        const Pose& pj = poses[static_cast<std::size_t>(j)];
        const Pose seen = pj.Then(pi.Inverse());
        std::vector<Pair::Seen>& all = slot->seen;
        if (!all.empty() && SamePose(seen, all[slot->last].pose)) return all[slot->last].depth;
        const Pose two[2] = {pi, pj};
        if (const std::ptrdiff_t k = slot->seenAt.Find(two); k >= 0) {
            slot->last = static_cast<std::size_t>(k);
            return all[slot->last].depth;
        }
        const std::vector<BoardCrossing> c = slot->judge->Crossings(two, state->tolerance);
        slot->last = all.size();
        slot->seenAt.Keep(two, all.size());
        all.push_back({seen, {pi, pj}, c.empty() ? 0.0 : c.front().depth});
        return all.back().depth;
    };
    // Whether the whole box's judge finds the pair apart at poses, as asked before where the
    // two and the boards their hinges lead to stand where they stood.
    auto apartInBox = [state](std::span<const Pose> poses, int i, int j) {
        Pair& pair = *state->pairs[{i, j}];
        if (pair.involved.empty()) {
            pair.involved = {i, j};
            for (int p : {i, j})
                for (std::size_t h : state->hinges[static_cast<std::size_t>(p)]) {
                    const Hinge& g = state->net->hinges[h];
                    const int k = g.a == p ? g.b : g.a;
                    if (std::find(pair.involved.begin(), pair.involved.end(), k) ==
                        pair.involved.end())
                        pair.involved.push_back(k);
                }
        }
        Pair::Asked a;
        for (int k : pair.involved) a.poses.push_back(poses[static_cast<std::size_t>(k)]);
        if (const std::ptrdiff_t k = pair.askedAt.Find(a.poses); k >= 0)
            return pair.asked[static_cast<std::size_t>(k)].apart;
        a.apart = !state->whole->PairCrossing(poses, i, j, state->tolerance);
        pair.askedAt.Keep(a.poses, pair.asked.size());
        pair.asked.push_back(std::move(a));
        return pair.asked.back().apart;
    };
    // The pairs whose boards may meet: their boxes meet, and neither board lies wholly on one
    // side of the other's.
    auto judgeAll = [state, judgePair, apartInBox, n](std::span<const Pose> poses,
                                                      std::span<const char> moved) {
        const Net& whole = *state->net;
        const double t = whole.thickness, tol = state->tolerance;
        std::vector<State::Placed>& placed = state->placed;
        placed.resize(n);
        for (std::size_t i = 0; i < n && i < poses.size(); ++i) {
            State::Placed& p = placed[i];
            if (p.done && !Moved(p.pose, poses[i])) continue;
            p.done = true;
            p.pose = poses[i];
            p.normal = poses[i].Turn({0, 0, 1});
            p.face = Dot(p.normal, poses[i].t);
            p.box = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
            p.pts.clear();
            for (const Vec2& v : whole.panels[i].outline)
                for (double z : {0.0, -t}) {
                    const Vec3 q = poses[i].Apply({v.x, v.y, z});
                    p.pts.push_back(q);
                    p.box = {std::min(p.box[0], q.x), std::min(p.box[1], q.y),
                             std::min(p.box[2], q.z), std::max(p.box[3], q.x),
                             std::max(p.box[4], q.y), std::max(p.box[5], q.z)};
                }
        }
        auto apart = [&](std::size_t i, std::size_t j) {
            const auto &bi = placed[i].box, &bj = placed[j].box;
            for (std::size_t k = 0; k < 3; ++k)
                if (std::min(bi[3 + k], bj[3 + k]) - std::max(bi[k], bj[k]) <= tol) return true;
            // Wholly on one side of the other's board.
            for (auto [a, b] : {std::pair{i, j}, std::pair{j, i}}) {
                double lo = 1e300, hi = -1e300;
                const Vec3 normal = placed[a].normal;
                const double face = placed[a].face;
                for (const Vec3& q : placed[b].pts) {
                    const double d = Dot(normal, q) - face;
                    lo = std::min(lo, d), hi = std::max(hi, d);
                }
                if (lo >= -tol || hi <= -t + tol) return true;
            }
            return false;
        };
        // Whether either board may lie face to face on a board the other's hinges lead to, as
        // the box's judge reads a laminate (parallel within a degree, within two boards, their
        // boxes meeting), read a little wider: a pair that cannot is judged alone as the box's
        // judge judges it.
        const double facing = std::cos(1.5 * std::numbers::pi / 180);
        auto liesOn = [&](std::size_t y, std::size_t k) {
            const State::Placed &py = placed[y], &pk = placed[k];
            if (std::abs(Dot(py.normal, pk.normal)) < facing) return false;
            if (std::abs(Dot(pk.normal, py.pose.t) - pk.face) > 2 * t + 2 * tol) return false;
            for (std::size_t c = 0; c < 3; ++c)
                if (std::min(py.box[3 + c], pk.box[3 + c]) <
                    std::max(py.box[c], pk.box[c]) - 2 * tol)
                    return false;
            return true;
        };
        auto laminate = [&](std::size_t i, std::size_t j) {
            for (auto [x, y] : {std::pair{i, j}, std::pair{j, i}})
                for (std::size_t h : state->hinges[x]) {
                    const Hinge& g = whole.hinges[h];
                    const auto k = static_cast<std::size_t>(g.a == static_cast<int>(x) ? g.b : g.a);
                    if (k != y && k < placed.size() && placed[k].done && liesOn(y, k)) return true;
                }
            return false;
        };
        std::vector<OrderCrossing> out;
        // A pair judged alone, less what it crosses in the folded box. Judged alone, two boards
        // lying face to face across a crease of a third (a flap on the bottom, against its front
        // wall beyond the wall's crease to the bottom) are no laminate folding as one board,
        // which the box's judge cuts there: a pair it finds apart at this pose is marked so.
        auto record = [&](int a, int b) {
            double depth = judgePair(poses, a, b);
            if (depth <= tol) return;
            if (state->slots) depth -= state->slots->At(poses, a, b);
            if (depth <= tol) return;
            const auto end = state->atEnd.find({a, b});
            if (end != state->atEnd.end()) depth -= end->second;
            if (depth <= tol) return;
            const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
            const bool alone =
                state->piece[i] == state->piece[j] && laminate(i, j) && apartInBox(poses, a, b);
            out.push_back({a, b, depth, 0, alone});
        };
        const std::size_t m = std::min(n, poses.size());
        // A box's few dozen panels: every pair, in the order of their panels.
        constexpr std::size_t kFewPanels = 64;
        auto judge = [&](std::size_t i, std::size_t j) {
            if (!moved.empty() && !moved[i] && !moved[j]) return;
            if (apart(i, j)) return;
            record(static_cast<int>(i), static_cast<int>(j));
        };
        if (m <= kFewPanels) {
            for (std::size_t i = 0; i < m; ++i) {
                if (whole.panels[i].outline.empty()) continue;
                for (std::size_t j = i + 1; j < m; ++j)
                    if (!whole.panels[j].outline.empty()) judge(i, j);
            }
            return out;
        }
        // More (a die of many pieces, most of its pairs far apart): the pairs whose boxes
        // overlap along x and y, by a sweep over the boxes' low ends (a pair that does not is
        // apart), read in the same order. A box that is not finite is paired with every panel.
        std::vector<std::size_t> byLo, wild;
        for (std::size_t i = 0; i < m; ++i) {
            if (whole.panels[i].outline.empty()) continue;
            const auto& b = placed[i].box;
            (std::isfinite(b[0]) && std::isfinite(b[3]) ? byLo : wild).push_back(i);
        }
        std::sort(byLo.begin(), byLo.end(), [&](std::size_t i, std::size_t j) {
            return placed[i].box[0] < placed[j].box[0] ||
                   (placed[i].box[0] == placed[j].box[0] && i < j);
        });
        std::vector<std::pair<std::size_t, std::size_t>> near;
        for (std::size_t a = 0; a < byLo.size(); ++a) {
            const std::size_t i = byLo[a];
            const auto& bi = placed[i].box;
            const double hi = bi[3] + std::max(0.0, -tol);
            for (std::size_t b = a + 1; b < byLo.size() && placed[byLo[b]].box[0] < hi; ++b) {
                const auto& bj = placed[byLo[b]].box;
                // Apart along y too, as `apart` tells it first (a box not finite is kept).
                if (!(std::min(bi[4], bj[4]) - std::max(bi[1], bj[1]) <= tol))
                    near.push_back(std::minmax(i, byLo[b]));
            }
        }
        for (const std::size_t w : wild)
            for (std::size_t j = 0; j < m; ++j)
                if (j != w && !whole.panels[j].outline.empty()) near.push_back(std::minmax(w, j));
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const auto& [i, j] : near) judge(i, j);
        return out;
    };
    // What crosses in the folded box is the box's own.
    const std::vector<Pose> folded = FoldPoses(net, tree, FullAngles(net, angles), 1.0);
    state->slots = std::make_unique<SlotGives>(net, folded);
    for (const OrderCrossing& c : judgeAll(folded, {})) state->atEnd[{c.a, c.b}] = c.depth;
    return judgeAll;
}

bool ClearByTheBox(const Net& net, const HingeTree& tree, std::span<const double> angles,
                   FoldOrder& order, const CrossingJudge& judge) {
    order.deepest = JudgeOrder(net, tree, order, angles, judge).named;
    return order.deepest.depth <= 0;
}

namespace {

// Whether a rule's order folds clear by the box's judge as it is, or else once mended (order
// then the mended one).
bool ClearOrOnceMended(const Net& net, const HingeTree& tree, std::span<const double> angles,
                       FoldOrder& order, const CrossingJudge& judge) {
    if (ClearByTheBox(net, tree, angles, order, judge)) return true;
    order = MendOrder(net, tree, angles, std::move(order), judge);
    return ClearByTheBox(net, tree, angles, order, judge);
}

// Whether two orders turn the same hinges to the same parts in the same steps.
bool SameSteps(const FoldOrder& a, const FoldOrder& b) {
    if (a.steps.size() != b.steps.size() || a.leans.size() != b.leans.size()) return false;
    for (std::size_t k = 0; k < a.steps.size(); ++k) {
        const auto& x = a.steps[k].turns;
        const auto& y = b.steps[k].turns;
        if (x.size() != y.size() || a.steps[k].share != b.steps[k].share ||
            a.steps[k].leans.size() != b.steps[k].leans.size())
            return false;
        for (std::size_t u = 0; u < x.size(); ++u)
            if (x[u].hinge != y[u].hinge || x[u].to != y[u].to) return false;
    }
    return true;
}

// The order about base read from the tree from root (both trees turn the same hinges).
FoldOrder FoldOrderFrom(const Net& net, std::span<const double> angles, int base, int root) {
    const HingeTree tree = TreeOf(net, root);
    FoldOrder order;
    CrossingJudge judge;
    // The first order and the order its search mended, where no rule is read for the net.
    std::optional<std::pair<FoldOrder, FoldOrder>> plain;
    if (!net.otherBases.empty()) {
        // Several pieces (a layout's copies, a tray and its lid): each as it folds alone.
        judge = OrderJudge(net, tree, angles);
        order = PiecesOrder(net, tree, angles, base, judge);
    } else {
        std::vector<char> glued(net.panels.size(), 0), walls(net.panels.size(), 0);
        FoldOrder first = FirstOrderOf(net, tree, angles, &glued, &walls);
        if (first.steps.empty() && (net.placed.empty() || base != net.base)) return first;
        judge = OrderJudge(net, tree, angles);
        order = first.steps.empty() ? first : MendOrder(net, tree, angles, first, judge);
        if (!first.steps.empty()) plain = {first, order};
        // An order read by a rule: judged, and mended where it still crosses.
        auto judgedOrMended = [&](FoldOrder o) {
            o.deepest = JudgeOrder(net, tree, o, angles, judge).deepest;
            return o.deepest.depth > 0 ? MendOrder(net, tree, angles, std::move(o), judge) : o;
        };
        // Still crossing: a lid hinged to a wall's top closed last over the walls and their
        // linings, its own flaps turned on it first (fold/LidLast.h), mended, kept where nothing
        // then crosses.
        // Else with the lid's tuck flat as it comes over, then squared and closed with its
        // flaps (fold/LidLast.h), kept where nothing then crosses.
        for (const bool tucksLast : {false, true}) {
            if (order.deepest.depth <= 0) break;
            FoldOrder last = CloseLidsLast(net, tree, angles, first, glued, tucksLast);
            if (!last.steps.empty()) {
                last = judgedOrMended(std::move(last));
                if (last.deepest.depth <= 0) order = std::move(last);
            }
        }
        // Else with the tuck's tabs lying in its plane as the lid comes over, turned home once
        // the tuck hangs low over the floor (fold/LidLast.h), from the first order or from the
        // order as mended, kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            const FoldOrder searched = order;
            for (const FoldOrder* from : std::array<const FoldOrder*, 2>{&first, &searched}) {
                FoldOrder low = CloseLidsLastTabsLow(net, tree, angles, *from, glued);
                if (low.steps.empty()) break;
                low = judgedOrMended(std::move(low));
                if (low.deepest.depth <= 0) {
                    order = std::move(low);
                    break;
                }
            }
        }
        // Still crossing: a lid's walls turned on it before it closes (fold/LidWalls.h), kept
        // where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder lids = TurnLidWallsFirst(net, tree, angles, first, glued, walls);
            if (!lids.steps.empty()) {
                lids = MendOrder(net, tree, angles, std::move(lids), judge);
                if (lids.deepest.depth <= 0) order = std::move(lids);
            }
        }
        // Still crossing: walls swung in on their foot flaps squared on them, the bottom down
        // first (fold/FootFlaps.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder feet = SwingWallsInOnTheirFootFlaps(net, tree, angles, first, walls, glued);
            if (!feet.steps.empty()) {
                feet = MendOrder(net, tree, angles, std::move(feet), judge);
                if (feet.deepest.depth <= 0) order = std::move(feet);
            }
        }
        // Still crossing: doubled ends on foot flaps folded one after the other, the lid last,
        // first, or after its tuck stood before the ends (fold/FootFlaps.h),
        // kept where nothing then crosses by the box's judge.
        if (order.deepest.depth > 0) {
            for (DoubledEnds way :
                 {DoubledEnds::LidLast, DoubledEnds::LidFirst, DoubledEnds::TuckFirst}) {
                FoldOrder ends = FoldDoubledEndsInTurn(net, tree, angles, first, walls, glued, way);
                if (ends.steps.empty()) break;
                if (ClearByTheBox(net, tree, angles, ends, judge)) {
                    order = std::move(ends);
                    break;
                }
            }
        }
        // Still crossing: a flap's own flap reaching across the face it closes turned on it
        // before it closes (fold/Slotted.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder reach = TurnReachingFlapsFirst(net, tree, angles, first);
            if (!reach.steps.empty()) {
                reach = MendOrder(net, tree, angles, std::move(reach), judge);
                if (reach.deepest.depth <= 0) order = std::move(reach);
            }
        }
        // Still crossing: the rolls rolled up from their free ends first (fold/Wraps.h), kept
        // where less then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder rolls = RollUpFromTheFreeEnds(net, angles, first);
            if (!rolls.steps.empty()) {
                rolls = judgedOrMended(std::move(rolls));
                if (rolls.deepest.depth < order.deepest.depth) order = std::move(rolls);
            }
        }
        // Still crossing: boards that fold back onto their wall laid on it first
        // (fold/WallLaps.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder laps = CloseLapsOntoTheirWallsFirst(net, tree, angles, first, walls);
            if (!laps.steps.empty()) {
                laps = MendOrder(net, tree, angles, std::move(laps), judge);
                if (laps.deepest.depth <= 0) order = std::move(laps);
            }
        }
        // Still crossing: corner flaps held under straight linings folded in turn
        // (fold/StraightLinings.h), kept where less then crosses: turned all at once their
        // layers pass through each other by the flaps' depth.
        if (order.deepest.depth > 0) {
            FoldOrder held = FoldHeldFlapsInTurn(net, tree, angles, first);
            if (!held.steps.empty()) {
                held = MendOrder(net, tree, angles, std::move(held), judge);
                if (held.deepest.depth < order.deepest.depth) order = std::move(held);
            }
        }
        // Still crossing: a flared tray's walls raised together with each corner's pleat kept
        // the closed ring it is (fold/FlaredTray.h), kept where less then crosses.
        // From the first order, or from the order as mended so far (a tray's linings doubled
        // onto their walls before they rise).
        if (order.deepest.depth > 0) {
            const FoldOrder mended = order;
            for (const FoldOrder* from : std::array<const FoldOrder*, 2>{&first, &mended}) {
                FoldOrder pleats = FoldPleatsAsRings(net, tree, angles, *from);
                if (pleats.steps.empty()) continue;
                pleats.deepest = JudgeOrder(net, tree, pleats, angles, judge).deepest;
                if (pleats.deepest.depth < order.deepest.depth) order = std::move(pleats);
                if (order.deepest.depth <= 0) break;
            }
        }
        // Still crossing: double walls' pockets closed over the boards of other walls they hold
        // once those stand (fold/Pockets.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder pockets = ClosePocketsOverWhatTheyHold(net, tree, angles, order);
            if (!pockets.steps.empty()) {
                pockets = judgedOrMended(std::move(pockets));
                if (pockets.deepest.depth <= 0) order = std::move(pockets);
            }
        }
        // Still crossing: each pocket closed as soon as what it holds is in place, before what
        // the others hold, side by side or wall by wall (fold/Pockets.h), kept where nothing
        // then crosses.
        for (const auto& [together, wallByWall] :
             {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
            if (order.deepest.depth <= 0) break;
            FoldOrder turn = ClosePocketsInTurn(net, tree, angles, order, together, wallByWall);
            if (turn.steps.empty()) continue;
            turn = judgedOrMended(std::move(turn));
            if (turn.deepest.depth <= 0) order = std::move(turn);
        }
        // Still crossing: a polygonal tube opened first and its lids closed last with their
        // tucks (fold/PolygonOrder.h), mended, kept where less then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder hands = OpenTubeCloseLidsLast(net, tree, angles, order);
            if (!hands.steps.empty()) {
                hands = judgedOrMended(std::move(hands));
                if (hands.deepest.depth < order.deepest.depth) order = std::move(hands);
            }
        }
        // Still crossing: a carrier's handle stood up last, through the slot of the lid closed
        // under it (fold/Handle.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder handle = HandleUpLast(net, tree, angles, first);
            if (!handle.steps.empty()) {
                handle = MendOrder(net, tree, angles, std::move(handle), judge);
                if (handle.deepest.depth <= 0) order = std::move(handle);
            }
        }
        // Still crossing: a tray's ears squared in before the walls they lie inside stand, or
        // on their own flat walls once those stand (fold/Ears.h), from the first order, mended,
        // kept where nothing then crosses by the box's judge.
        for (Ears way : {Ears::SquaredInOnTheirStandingWalls, Ears::SwungInOnTheirFlatWalls}) {
            if (order.deepest.depth <= 0) break;
            FoldOrder ears =
                SquareEarsInsideTheirWalls(net, tree, angles, first, way, walls, glued);
            if (ears.steps.empty()) break;
            if (ClearOrOnceMended(net, tree, angles, ears, judge)) order = std::move(ears);
        }
        // Still crossing: the wall a tuck goes behind standing after its lid has closed
        // (fold/TuckGive.h), mended, kept where less then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder last = StandTuckWallsAfterTheirLids(net, tree, angles, order);
            if (!last.steps.empty()) {
                last = judgedOrMended(std::move(last));
                if (last.deepest.depth < order.deepest.depth) order = std::move(last);
            }
        }
        // Still crossing: flaps doubled onto their walls, closing no ring, turned first while
        // the die lies flat (fold/WallLaps.h), as read or mended, kept where less then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder flat = DoubleFreeFlapsFirst(net, tree, angles, order);
            if (!flat.steps.empty()) {
                flat.deepest = JudgeOrder(net, tree, flat, angles, judge).deepest;
                if (flat.deepest.depth > 0) {
                    FoldOrder mended = MendOrder(net, tree, angles, flat, judge);
                    if (mended.deepest.depth < flat.deepest.depth) flat = std::move(mended);
                }
                // Less by the order's judge, and nothing more by the whole box's (what the order
                // is said to cross).
                if (flat.deepest.depth < order.deepest.depth &&
                    JudgeOrder(net, tree, flat, angles, judge).named.depth <=
                        JudgeOrder(net, tree, order, angles, judge).named.depth)
                    order = std::move(flat);
            }
        }
        // Still crossing: a lid's tamper-evident overlap bent out while its lid closes and
        // closed over it after (fold/LidOverlaps.h), mended, kept where less then crosses.
        // From the first order, or from the order as mended so far; bent out by half its turn
        // (over the lid's way) or square (up off the tuck's).
        std::vector<FoldOrder> overlapsAfter;
        if (order.deepest.depth > 0) {
            const FoldOrder mended = order;
            for (const FoldOrder* from : std::array<const FoldOrder*, 2>{&first, &mended})
                for (double bent : {0.5, 1.0}) {
                    FoldOrder over = CloseOverlapsAfterTheirLids(net, tree, angles, *from, bent);
                    if (over.steps.empty()) continue;
                    over = judgedOrMended(std::move(over));
                    overlapsAfter.push_back(over);
                    if (over.deepest.depth < order.deepest.depth) order = std::move(over);
                }
        }
        // Still crossing: the wall a tuck goes behind leaned out and the dust flaps pushed back
        // while the tuck passes (fold/TuckGive.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder give = GiveWallsToTucks(net, tree, angles, order, judge, glued);
            // Or from each order that bends the overlaps out while their lids close, though it
            // crossed more than the one kept: their tucks may come in past them once the walls
            // give.
            for (std::size_t k = 0; k < overlapsAfter.size() && give.steps.empty(); ++k)
                give = GiveWallsToTucks(net, tree, angles, overlapsAfter[k], judge, glued);
            if (!give.steps.empty()) order = std::move(give);
        }
        // Still crossing: the dust flaps pushed back while a tuck's shoulders pass them
        // (fold/TuckGive.h), kept where nothing then crosses.
        if (order.deepest.depth > 0) {
            FoldOrder give = GiveDustFlapsToShoulders(net, tree, angles, order, judge, glued);
            if (!give.steps.empty()) order = std::move(give);
        }
        // Still crossing: a run of the tube's walls turned in one step closed wall by wall, the
        // last one's tuck past square while it closes (fold/TubeWalls.h), kept where the box's
        // judge then finds less crossing.
        if (order.deepest.depth > 0) {
            FoldOrder walls = CloseTubeWallByWall(net, tree, angles, order, judge);
            if (!walls.steps.empty()) order = std::move(walls);
        }
        // Still crossing: a board of the root turned with the tube's walls on a crease along
        // theirs (a lid's front wall) turned once the tube stands (fold/TubeWalls.h), from the
        // first order, kept where nothing then crosses by the box's judge.
        if (order.deepest.depth > 0) {
            FoldOrder after = TurnRootFlapsAfterTheTube(net, tree, angles, first);
            if (!after.steps.empty() && ClearByTheBox(net, tree, angles, after, judge))
                order = std::move(after);
        }
        // Still crossing: a lid leaned back out of the box while its side flaps square, before
        // the walls they close along stand (fold/LidLast.h), from the order as mended so far,
        // kept where nothing then crosses by the box's judge.
        if (order.deepest.depth > 0) {
            FoldOrder back = LeanLidsBackWhileTheirSideFlapsSquare(net, tree, angles, order, glued);
            if (!back.steps.empty() && ClearByTheBox(net, tree, angles, back, judge))
                order = std::move(back);
        }
        // Still crossing: the ears at rims' ends brought down last outside their walls
        // (fold/RimEars.h), from the first order as it is or with each hinge turned straight to
        // its angle, mended, kept where nothing then crosses by the box's judge.
        for (const bool straight : {false, true}) {
            if (order.deepest.depth <= 0) break;
            FoldOrder ears = BringEarsDownLast(net, angles, first, straight);
            if (ears.steps.empty()) break;
            if (ClearOrOnceMended(net, tree, angles, ears, judge)) order = std::move(ears);
        }
    }
    // Still crossing: of two boards lying on each other, the one that passes through the other
    // on its way closed first (fold/WallLaps.h), kept where the box's judge then names less.
    if (order.deepest.depth > 0 && judge) {
        FoldOrder laid = LayPassingBoardsFirst(net, tree, angles, order, judge);
        if (!laid.steps.empty()) order = std::move(laid);
    }
    // The order as it stands, by the box's judge (the depth it names), judged again only once
    // the order is replaced; and a candidate order kept where that judge finds it crossing less
    // deep.
    std::optional<double> standing;
    auto standingDepth = [&] {
        if (!standing) standing = JudgeOrder(net, tree, order, angles, judge).named.depth;
        return *standing;
    };
    auto keepWhereLessDeep = [&](FoldOrder candidate) {
        const OrderVerdict now = JudgeOrder(net, tree, candidate, angles, judge);
        if (now.named.depth >= standingDepth()) return;
        candidate.deepest = now.deepest;
        order = std::move(candidate);
        standing = now.named.depth;
    };
    // A rule's order kept where less deep, and where it was kept and still crosses, mended and
    // kept again where that finds less.
    auto keepThenMend = [&](const FoldOrder& candidate) {
        const double before = standingDepth();
        keepWhereLessDeep(candidate);
        if (standingDepth() < before && standingDepth() > 0)
            keepWhereLessDeep(MendOrder(net, tree, angles, candidate, judge));
    };
    // Still crossing, and no rule's order taken: the first order mended by how deep its samples
    // cross rather than how many (a fin through a gusset for a few degrees is worse than a
    // board's brush for many), kept where the box's judge then finds it crossing less deep.
    if (order.deepest.depth > 0 && plain && SameSteps(order, plain->second) &&
        standingDepth() > 0) {
        FoldOrder deep = MendOrder(net, tree, angles, plain->first, judge, kMendAttempts, true);
        if (const double depth = JudgeOrder(net, tree, deep, angles, judge).named.depth;
            depth < standingDepth())
            order = std::move(deep), standing = depth;
    }
    // Still crossing: a gable top closed once its tube stands, along the way its rings keep
    // shut (fold/GableOrder.h), its glue flap's run-on pressed in with the flap or not, its fins
    // stood with the roofs or before them.
    if (order.deepest.depth > 0 && judge) {
        const FoldOrder first = order;
        for (const bool finsFirst : {false, true}) {
            FoldOrder top = CloseGableTopAlongItsRings(net, tree, angles, first, finsFirst);
            if (top.steps.empty() || (standing && *standing <= 0)) continue;
            keepWhereLessDeep(Upright(top));
            if (!top.leans.empty()) keepWhereLessDeep(std::move(top));
        }
        // Or the top's boards doubled on the tube's corner lines creased back first.
        if (standingDepth() > 0)
            if (FoldOrder back = DoubleTheTopsRunOnsFirst(net, tree, angles, first);
                !back.steps.empty())
                keepWhereLessDeep(std::move(back));
    }
    // Still crossing: hollow double walls closed once they stand, their feet turned in first
    // (fold/HollowOrder.h), mended, kept where the box's judge then finds it crossing less deep.
    if (order.deepest.depth > 0 && judge) {
        if (KeepHollowWallsClosedAfterTheirFeet(net, tree, angles, judge, order,
                                                plain ? &plain->first : nullptr))
            standing.reset();
    }
    // Still crossing: a tube's twisted ends closed last in their layers, the flaps under first,
    // each flap turned down a little and its webs doubled on it, together or one by one, in the
    // ways fold/Twist.h tries, mended.
    for (const TwistClosing& way : kTwistClosings) {
        if (order.deepest.depth <= 0 || !judge) break;
        FoldOrder layers = CloseTwistsInLayers(net, tree, angles, order, way);
        if (layers.steps.empty()) break;
        keepWhereLessDeep(MendOrder(net, tree, angles, std::move(layers), judge));
    }
    // Still crossing: a bag's bottom closed on the flat blank, then its tube opened
    // (fold/Bags.h), mended, kept where the box's judge then finds it crossing less deep.
    for (const bool topFirst : {false, true}) {
        if (order.deepest.depth <= 0 || !judge) break;
        FoldOrder bag = CloseBagBottomFlat(net, angles, topFirst);
        if (bag.steps.empty()) break;
        keepWhereLessDeep(MendOrder(net, tree, angles, std::move(bag), judge));
    }
    // Still crossing: a lid's walls' flaps at its bevelled corners turned in with their walls
    // too, before the lid's corner walls stand (fold/BevelledCorners.h), from the first order so
    // read, mended.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder lid = FirstOrderOf(net, tree, angles, nullptr, nullptr, true);
        if (!lid.steps.empty() && plain && !SameSteps(lid, plain->first)) {
            lid.deepest = JudgeOrder(net, tree, lid, angles, judge).deepest;
            if (lid.deepest.depth > 0) lid = MendOrder(net, tree, angles, std::move(lid), judge);
            keepWhereLessDeep(std::move(lid));
        }
    }
    // Still crossing: a tray's corner flaps turned in flat, their locks pushed in after them and
    // the inner walls down last (fold/CornerLocks.h), kept where the box's judge then finds it
    // crossing less deep, and then mended by depth where it still crosses.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder locks = PushCornerLocksAfterTheirFlaps(net, angles, order);
        if (!locks.steps.empty()) {
            const double before = standingDepth();
            keepWhereLessDeep(locks);
            if (standingDepth() < before && standingDepth() > 0)
                keepWhereLessDeep(MendOrder(net, tree, angles, locks, judge, kMendAttempts, true));
        }
    }
    // Still crossing: a tray's top flaps closed last, their own flaps squared on them first
    // (fold/TopFlapsLast.h), kept where the box's judge then finds it crossing less deep.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder top = CloseTopFlapsLast(net, tree, angles, order);
        if (!top.steps.empty()) keepWhereLessDeep(std::move(top));
    }
    // Still crossing: a tray's lined walls one by one, then its top flaps one by one
    // (fold/LinedEnds.h), kept where the box's judge then finds it crossing less deep.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty())
        for (FoldOrder lined : CloseLinedWallsThenTopFlaps(net, tree, angles, order))
            keepWhereLessDeep(std::move(lined));
    // Still crossing: a tray's corner flaps and their locks closed on the flat walls first
    // (fold/CornerLocks.h), kept where the box's judge then finds it crossing less deep.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder flat = CloseCornerLocksOnTheFlat(net, angles, order);
        if (!flat.steps.empty()) keepWhereLessDeep(std::move(flat));
    }
    // Still crossing: a wall held in past square while the lid's doubled flap comes down, then
    // let out into the pocket between its plies (fold/LidPockets.h), kept where less deep.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder held = HoldWallsInWhileTheirPocketsClose(net, tree, angles, order, judge);
        if (!held.steps.empty()) keepWhereLessDeep(std::move(held));
    }
    // Still crossing: a tray whose double walls' pockets take each other's flaps at the corners
    // folded wall by wall (fold/CornerPockets.h), kept where the box's judge then finds it
    // crossing less deep.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty() && root == base) {
        FoldOrder pockets = CloseCornerPocketsWallByWall(net, angles, base);
        if (!pockets.steps.empty()) keepWhereLessDeep(std::move(pockets));
    }
    // Still crossing: trays whose corners are glued closed each as a ring, a clamshell's lid open
    // beside its bottom until its strip turns it over (fold/GluedCornerTrays.h), kept where the
    // box's judge then finds it crossing less deep.
    if (order.deepest.depth > 0 && judge)
        for (FoldOrder rings : CloseGluedCornerTraysAsRings(net, angles))
            keepWhereLessDeep(std::move(rings));
    // Still crossing: a lid whose walls stand on it swung over the bottom's rim on its wall
    // leaned back, then brought straight down (fold/LidSwing.h), from the first order read with
    // the lid's corners or as it was, mended, kept where the box's judge then finds less.
    for (const bool lidCorners : {true, false}) {
        if (order.deepest.depth <= 0 || !judge || !net.otherBases.empty() || !plain) break;
        FoldOrder swung = SwingLidsOverTheirRims(
            net, tree, angles,
            lidCorners ? FirstOrderOf(net, tree, angles, nullptr, nullptr, true) : plain->first);
        if (swung.steps.empty()) continue;
        swung.deepest = JudgeOrder(net, tree, swung, angles, judge).deepest;
        if (swung.deepest.depth > 0) swung = MendOrder(net, tree, angles, std::move(swung), judge);
        keepWhereLessDeep(std::move(swung));
    }
    // Still crossing: a flap across a panel's corner turned with the first crease its own meets
    // at an end (fold/DiagonalFlaps.h), mended, kept where the box's judge then finds less.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder corners = TurnCornerFlapsWithTheCreasesTheyMeet(net, tree, angles, order);
        if (!corners.steps.empty()) {
            corners.deepest = JudgeOrder(net, tree, corners, angles, judge).deepest;
            if (corners.deepest.depth > 0)
                corners = MendOrder(net, tree, angles, std::move(corners), judge);
            keepWhereLessDeep(std::move(corners));
        }
    }
    // Still crossing: boards doubled over their walls' tops left flat until the walls stand,
    // their flaps squared on them first (fold/DoubledRims.h), kept where the box's judge then
    // finds less, and then mended where it still crosses.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        const FoldOrder rims = DoubleRimsOnceTheirWallsStand(net, tree, angles, order);
        if (!rims.steps.empty()) keepThenMend(rims);
    }
    // Still crossing: ledges turned in over their walls' tops with their flaps squared on them
    // first, wall by wall (fold/Ledges.h), kept where the box's judge then finds less, and then
    // mended where it still crosses.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        const FoldOrder ledges = RollLedgesInWallByWall(net, tree, angles, order);
        if (!ledges.steps.empty()) keepThenMend(ledges);
    }
    // Still crossing: the root turned up over the flaps that lie inside it once they have closed
    // (fold/RootFlapsOver.h), kept where the box's judge then finds less, and then mended where
    // it still crosses.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        const FoldOrder over = CloseTheRootOverTheFlapsInsideIt(net, tree, angles, order);
        if (!over.steps.empty()) keepThenMend(over);
    }
    // Still crossing: the root's flaps turned before the boards that come over them in the box
    // (fold/RootFlapsFirst.h), kept where the box's judge then finds less, and then mended where
    // it still crosses.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        const FoldOrder first = TurnRootFlapsBeforeTheBoardsOverThem(net, tree, angles, order);
        if (!first.steps.empty()) keepThenMend(first);
    }
    // Still crossing: a tray's corner flaps turned in together on their flat walls
    // (fold/FlatCornerFlaps.h), kept where the box's judge then finds less.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        FoldOrder flat = TurnCornerFlapsInTogether(net, tree, angles, order);
        if (!flat.steps.empty()) keepWhereLessDeep(std::move(flat));
    }
    // Still crossing: end walls whose flaps reach past them stood with those flaps on the flat
    // die, then the tube closed round them (fold/EndWallsFirst.h), from the first order and from
    // the order as it stands, kept where the box's judge then finds less.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty()) {
        const FoldOrder standingOrder = order;
        const FoldOrder* first = plain ? &plain->first : nullptr;
        for (const FoldOrder* from : {first, &standingOrder}) {
            if (!from || standingDepth() <= 0) continue;
            FoldOrder ends = StandEndWallsOnTheFlatDie(net, tree, angles, *from);
            if (ends.steps.empty()) continue;
            // A flap the end walls' board lands on, held clear of it as it closes.
            FoldOrder held = HoldFlapsClearOfTheBoardClosingOnThem(net, tree, angles, ends);
            keepWhereLessDeep(std::move(ends));
            if (!held.steps.empty()) keepWhereLessDeep(std::move(held));
        }
    }
    // Still crossing: partitions hung from floor flaps squared with their flaps, their own boards
    // with them, a flap closing under another closed first (fold/FlapPartitions.h), from the
    // first order and from the order as it stands, kept where the box's judge then finds less,
    // and then mended where it still crosses. Only over a box that folds clean: where the box
    // crosses, the stages laying its boards keep the order's depth as they found it.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty() && CrossedDepth(net) <= 0) {
        const FoldOrder standingOrder = order;
        const FoldOrder* firstOrder = plain ? &plain->first : nullptr;
        for (const FoldOrder* from : {firstOrder, &standingOrder})
            for (const FlapsClose way :
                 {FlapsClose::OnTheFlat, FlapsClose::InTheirSteps, FlapsClose::WithTheFace}) {
                if (!from || standingDepth() <= 0) continue;
                if (way == FlapsClose::WithTheFace && standingDepth() <= net.thickness) continue;
                const FoldOrder flaps = TurnPartitionsWithTheirFlaps(net, tree, angles, *from, way);
                if (!flaps.steps.empty()) keepThenMend(flaps);
            }
    }
    // Still crossing: a wall leaned out while the foot of a lid's far board sweeps past it, and
    // stood once the lid is shut (fold/LidFoot.h), kept where the box's judge then finds less.
    if (order.deepest.depth > 0 && judge && net.otherBases.empty())
        for (FoldOrder lean : LeanWallsOutForTheLidsFoot(net, tree, angles, order))
            keepWhereLessDeep(std::move(lean));
    // What the order is said to cross: what the whole box's judge finds too (the search folded
    // clear of every pair it found, and chose among its orders by those).
    auto named = [&](FoldOrder o) {
        if (o.deepest.depth > 0 && judge) o.deepest = JudgeOrder(net, tree, o, angles, judge).named;
        return o;
    };
    if (net.placed.empty() || base != net.base) return named(std::move(order));
    // Each piece folded whole is then set on the one it fits over, a step of its own: a fifth
    // of the fold for all of them.
    const double folding = order.steps.empty() ? 0.0 : 0.8;
    for (FoldStep& s : order.steps) s.share *= folding;
    for (std::size_t k = 0; k < net.placed.size(); ++k) {
        FoldStep set;
        set.placed = static_cast<int>(k);
        set.share = (1 - folding) / static_cast<double>(net.placed.size());
        order.steps.push_back(std::move(set));
    }
    order.deepest = JudgeOrder(net, tree, order, angles, judge).deepest;
    return named(std::move(order));
}

}  // namespace

FoldOrder FoldOrderOf(const Net& net, std::span<const double> angles, int base) {
    const int n = static_cast<int>(net.panels.size());
    if (base < 0 || base >= n) base = net.base;
    if (base < 0 || base >= n) return {};
    // Read from the tube where the base is a flap of one (fold/TubeRoot.h): the same hinges
    // turn, so the order folds alike about base.
    // An order read from another root is judged again on the base's tree, the one it is posed
    // on (the stacking's rises and leans, walked along a tree, fold the two trees apart).
    const HingeTree baseTree = TreeOf(net, base);
    auto readFrom = [&](int root) {
        FoldOrder o = FoldOrderFrom(net, angles, base, root);
        if (root != base && !o.steps.empty())
            o.deepest =
                JudgeOrder(net, baseTree, o, angles, OrderJudge(net, baseTree, angles)).named;
        return o;
    };
    const int root = OrderRoot(net, base);
    FoldOrder order = readFrom(root);
    // Still crossing on the base's tree where read from the tube: read from the base itself,
    // kept where less then crosses.
    if (order.deepest.depth > 0 && root != base) {
        FoldOrder own = readFrom(base);
        if (own.deepest.depth < order.deepest.depth) order = std::move(own);
    }
    // Still crossing: read from a flap whose boards line the tube's walls (fold/TubeRoot.h),
    // kept where less then crosses.
    if (order.deepest.depth > 0) {
        const int under = OrderRootUnderTheWalls(net, base);
        if (under != base && under != root) {
            FoldOrder walls = readFrom(under);
            if (walls.deepest.depth < order.deepest.depth) order = std::move(walls);
        }
    }
    // Still crossing: read from the board the walls stand on where the base is a lid closing
    // over them (fold/LidLast.h), kept where nothing then crosses.
    if (order.deepest.depth > 0) {
        const int bottom = BottomUnderTheLid(net, base);
        if (bottom != base && bottom != root) {
            FoldOrder under = readFrom(bottom);
            if (under.deepest.depth <= 0) order = std::move(under);
        }
    }
    // Still crossing: a tube of three walls glued over a fourth closes at its outer wall's
    // corner last (fold/TriangleTube.h), kept where less then crosses.
    if (order.deepest.depth > 0) {
        FoldOrder glued = TriangularTubeOrder(net, angles);
        if (!glued.steps.empty()) {
            glued.deepest =
                JudgeOrder(net, baseTree, glued, angles, OrderJudge(net, baseTree, angles)).named;
            if (glued.deepest.depth < order.deepest.depth) order = std::move(glued);
        }
    }
    // Still crossing: a tube's ends closed flap by flap, each flap's boards turned on it while
    // it stands open (fold/TubeEnds.h), kept where less then crosses.
    if (order.deepest.depth > 0) {
        FoldOrder ends = TubeEndsFlapByFlap(net, angles, base);
        if (!ends.steps.empty() && ends.deepest.depth < order.deepest.depth)
            order = std::move(ends);
    }
    // Still crossing: a flap doubled under a lid raised over the rims folded under it just
    // before the lid's boards turn (fold/LidOverDoubledFlaps.h), kept where less then crosses.
    order = DoubledFlapsFoldedLastWhereClearer(net, angles, base, std::move(order));
    // Still crossing: each lining held short of square on its rim while the rim turns it over
    // its wall (fold/LiningSwing.h), kept where less then crosses.
    return SwungLiningsWhereClearer(net, angles, base, std::move(order));
}

FoldOrder FoldOrderShown(const Net& net, std::span<const double> angles, int base) {
    FoldOrder order = FoldOrderOf(net, angles, base);
    if (order.deepest.depth > 0 || order.steps.empty()) return order;
    const int n = static_cast<int>(net.panels.size());
    const HingeTree tree = TreeOf(net, base >= 0 && base < n ? base : net.base);
    order.deepest =
        JudgeOrder(net, tree, order, angles, OrderJudge(net, tree, angles), false, true).named;
    return order;
}

bool KeepsAClearOrder(const Net& before, const Net& after) {
    if (FoldOrderOf(before, AnglesOf(before), before.base).deepest.depth > 0) return true;
    return FoldOrderOf(after, AnglesOf(after), after.base).deepest.depth <= 0;
}

}  // namespace fold
