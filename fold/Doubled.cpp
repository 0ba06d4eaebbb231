// Boards folded flat onto each other either way round. A tray's corner web folds in half, one
// half onto the wall it hangs from, the other back to back on it; the lining folded down over
// the web lies on both halves; a lining's foot lies on the webs on the bottom. Each such board
// the hinges leave in another's place is laid on the boards under it, board on board.
#include "fold/Doubled.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>

#include "fold/Centre.h"
#include "fold/FaceTriangles.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/PolygonLid.h"

namespace fold {
namespace {

// Two panels are parallel where their normals lie within a degree of each other (or of the
// other's reverse).
const double kParallel = std::cos(std::numbers::pi / 180);
// A board lies in another's plane where every corner lies within so many boards of it.
constexpr double kBand = 2.5;
// Overlaps smaller than this (mm2) are where two boards touch along an edge.
constexpr double kLeastOverlap = 1;
// mm the box may stand larger for a board laid inside it (a wall leaning by a hundredth of a
// degree carries its lining's foot off the bottom by as much).
constexpr double kGrows = 0.01;
// At most so many passes: a board laid may leave another to lay.
constexpr int kPasses = 3;
// Degrees off a multiple of 90 that the least squares leave of a square or doubled hinge.
constexpr double kNearlySquare = 0.1;

bool Doubled(double angle) {
    return std::abs(std::abs(angle) - 180) <= 1;
}
bool Square(double angle) {
    return std::abs(angle - 90) <= 1;
}

// The folded boards' extent, x, y and z.
std::array<double, 3> ExtentOf(const Net& net) {
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < net.panels.size(); ++i)
        for (const Vec2& v : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const Vec3 p = poses[i].Apply({v.x, v.y, z});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
    return {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
}

bool Grows(const std::array<double, 3>& after, const std::array<double, 3>& before) {
    for (std::size_t k = 0; k < 3; ++k)
        if (after[k] > before[k] + kGrows) return true;
    return false;
}

// The tree's hinges on a ring another hinge closes.
std::vector<char> RingHinges(const Net& net, const HingeTree& tree) {
    const std::size_t n = net.panels.size();
    std::vector<char> ring(net.hinges.size(), 0), reached(n, 0);
    for (int p : tree.order) reached[static_cast<std::size_t>(p)] = 1;
    std::vector<int> depth(n, 0);
    for (std::size_t k = 1; k < tree.order.size(); ++k) {
        const std::size_t p = static_cast<std::size_t>(tree.order[k]);
        if (tree.parent[p] >= 0) depth[p] = depth[static_cast<std::size_t>(tree.parent[p])] + 1;
    }
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n || !reached[static_cast<std::size_t>(g.a)] ||
            !reached[static_cast<std::size_t>(g.b)] ||
            tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h))
            continue;
        int a = g.a, b = g.b;
        while (a != b && a >= 0 && b >= 0) {
            int& deeper =
                depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)] ? a : b;
            const int on = tree.hinge[static_cast<std::size_t>(deeper)];
            if (on < 0) break;
            ring[static_cast<std::size_t>(on)] = 1;
            deeper = tree.parent[static_cast<std::size_t>(deeper)];
        }
    }
    return ring;
}

// How far the ring-closing hinges tear beyond the give of boards doubled (DoubledGive), mm.
double TornBy(const Net& net) {
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    const std::size_t n = net.panels.size();
    double most = 0;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n ||
            tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h))
            continue;
        double apart = 0;
        for (Vec2 e : {g.p, g.q}) {
            const Vec3 a = poses[static_cast<std::size_t>(g.a)].Apply({e.x, e.y, 0});
            const Vec3 b = poses[static_cast<std::size_t>(g.b)].Apply({e.x, e.y, 0});
            apart = std::max(apart, std::sqrt(Dot(Minus(a, b), Minus(a, b))));
        }
        most = std::max(most, apart - DoubledGive(net, poses, g));
    }
    return most;
}

// A crease closing a ring between two boards laid back to back, their outside faces on each
// other (a web's halves folded flat the way the web folds), stands a board apart on each face:
// it gives by that, as its rise says.
void GiveBackToBack(Net& net) {
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, tree, AnglesOf(net), 1);
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n ||
            tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h))
            continue;
        const Pose& pa = poses[static_cast<std::size_t>(g.a)];
        const Pose& pb = poses[static_cast<std::size_t>(g.b)];
        const Vec3 na = pa.Turn({0, 0, 1}), nb = pb.Turn({0, 0, 1});
        if (Dot(na, nb) > -kParallel) continue;
        double apart = 0;
        bool outsides = true;
        for (Vec2 e : {g.p, g.q}) {
            const Vec3 a = pa.Apply({e.x, e.y, 0});
            const Vec3 b = pb.Apply({e.x, e.y, 0});
            const Vec3 d = Minus(b, a);
            apart = std::max(apart, std::sqrt(Dot(d, d)));
            // b's inside face two boards behind a's, against its outside.
            outsides &= std::abs(Dot(d, na) + 2 * t) <= 0.05 * t;
        }
        if (!outsides) continue;
        const double rise = g.rise;
        g.rise = 0;
        const double give = DoubledGive(net, poses, g);
        g.rise = apart > give ? apart - give : rise;
    }
}

// A rim: the narrow strip (a few boards) on a wall's far crease k that carries a lining on its
// own far crease, the two turns together doubling it down flat inside the wall.
bool RimOf(const Net& net, const Hinge& k, int wall) {
    const int strip = k.a == wall ? k.b : k.a;
    const double most = 4 * net.thickness + 1;
    if (strip < 0 || static_cast<std::size_t>(strip) >= net.panels.size() ||
        Depth(net.panels[static_cast<std::size_t>(strip)], k) > most)
        return false;
    for (const Hinge& m : net.hinges)
        if (&m != &k && (m.a == strip || m.b == strip) && Parallel(m, k) &&
            Doubled(k.angle + m.angle))
            return true;
    return false;
}

// A tray's bottom: the centre panel, each wall hinged to it carrying on its far crease (parallel
// to the bottom's) nothing but a lining doubled flat on it, or a rim carrying one. A tube's wall
// carries the next wall there, standing square: no tray. -1 for none.
int TrayBottom(const Net& net) {
    const int bottom = CentrePanel(net);
    if (bottom < 0) return -1;
    for (const Hinge& g : net.hinges) {
        if ((g.a == bottom) == (g.b == bottom) || g.a < 0 || g.b < 0) continue;
        const int wall = g.a == bottom ? g.b : g.a;
        for (const Hinge& k : net.hinges)
            if (&k != &g && (k.a == wall || k.b == wall) && Parallel(k, g) && !Doubled(k.angle) &&
                std::abs(k.angle) > 1 && !RimOf(net, k, wall))
                return -1;
    }
    return bottom;
}

// Whether panel p is a tray's bottom or a wall hinged to it.
bool OnTheBottom(const Net& net, int bottom, std::size_t p) {
    if (bottom < 0) return false;
    if (static_cast<int>(p) == bottom) return true;
    for (const Hinge& g : net.hinges)
        if ((g.a == bottom && g.b == static_cast<int>(p)) ||
            (g.b == bottom && g.a == static_cast<int>(p)))
            return true;
    return false;
}

// One pass: the rises that lay each plane's boards on each other, stack by stack, kept where
// the box crosses less. True where any was kept.
bool LayOnce(Net& net) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const std::vector<BoardCrossing> crossings = BoardCrossings(net, poses, CrossingTolerance(net));
    if (crossings.empty()) return false;

    std::vector<Vec3> normal(n), at(n);
    std::vector<std::vector<Vec3>> corners(n);
    for (std::size_t i = 0; i < n; ++i) {
        normal[i] = poses[i].Turn({0, 0, 1});
        at[i] = poses[i].Apply({net.panels[i].centroid.x, net.panels[i].centroid.y, 0});
        for (const Vec2& v : net.panels[i].outline)
            corners[i].push_back(poses[i].Apply({v.x, v.y, 0}));
    }
    auto inPlane = [&](std::size_t i, std::size_t j) {
        if (std::abs(Dot(normal[i], normal[j])) < kParallel) return false;
        for (auto [a, b] : {std::pair{i, j}, std::pair{j, i}})
            for (const Vec3& c : corners[b])
                if (std::abs(Dot(normal[a], Minus(c, at[a]))) > kBand * t) return false;
        return true;
    };
    std::vector<std::vector<FaceTriangle>> faces(n);
    std::vector<char> faced(n, 0);
    auto face = [&](std::size_t i) -> const std::vector<FaceTriangle>& {
        if (!faced[i]) faces[i] = FaceTriangles(net.panels[i], t), faced[i] = 1;
        return faces[i];
    };
    // The area two boards of one plane share.
    auto shared = [&](std::size_t i, std::size_t j) {
        const Pose into = poses[j].Then(poses[i].Inverse());
        double area = 0;
        // A board back to back with i's is seen from its outside: turned the other way.
        for (const FaceTriangle& tj : face(j)) {
            const FaceTriangle moved = MovedFlatInto(tj, into);
            for (const FaceTriangle& ti : face(i)) area += SharedArea(moved, ti);
        }
        return area;
    };

    // The boards of the planes where two cross, and every board of that plane lying on one of
    // them.
    std::vector<char> member(n, 0);
    std::vector<std::size_t> members;
    for (const BoardCrossing& c : crossings) {
        const std::size_t a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
        if (!inPlane(a, b)) continue;
        for (std::size_t p : {a, b})
            if (!member[p]) member[p] = 1, members.push_back(p);
    }
    if (members.empty()) return false;
    std::vector<std::vector<std::pair<std::size_t, double>>> laps(n);
    std::vector<char> reached(n, 0);
    for (int p : tree.order) reached[static_cast<std::size_t>(p)] = 1;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const std::size_t m = members[k];
        for (std::size_t j = 0; j < n; ++j) {
            if (j == m || !reached[j] || net.panels[j].area <= 0 || !inPlane(m, j)) continue;
            if (std::any_of(laps[m].begin(), laps[m].end(),
                            [&](const auto& l) { return l.first == j; }))
                continue;
            const double area = shared(m, j);
            if (area < kLeastOverlap) continue;
            laps[m].push_back({j, area});
            laps[j].push_back({m, area});
            if (!member[j]) member[j] = 1, members.push_back(j);
        }
    }
    // The stacks: boards joined by their laps.
    std::vector<std::size_t> up(n);
    std::iota(up.begin(), up.end(), 0);
    auto root = [&](std::size_t i) {
        while (up[i] != i) i = up[i] = up[up[i]];
        return i;
    };
    for (std::size_t m : members)
        for (const auto& l : laps[m]) up[root(m)] = root(l.first);

    const std::vector<char> ring = RingHinges(net, tree);
    const int bottom = TrayBottom(net);
    double now = CrossedDepth(net);
    const double torn = TornBy(net);
    // Laid inside the box: the box stands no larger.
    const std::array<double, 3> extent = ExtentOf(net);
    bool kept = false;
    std::vector<char> done(n, 0);
    for (std::size_t s : members) {
        const std::size_t r = root(s);
        if (done[r]) continue;
        done[r] = 1;
        std::vector<std::size_t> stack;
        for (std::size_t m : members)
            if (root(m) == r) stack.push_back(m);
        if (stack.size() < 2) continue;
        // The board the others fold onto stays: the base, else the largest.
        std::vector<char> stays(n, 0);
        std::size_t anchor = n;
        for (std::size_t m : stack)
            if (tree.hinge[m] < 0) stays[m] = 1, anchor = m;
        if (anchor == n)
            for (std::size_t m : stack)
                if (anchor == n || net.panels[m].area > net.panels[anchor].area) anchor = m;
        stays[anchor] = 1;
        // Each board's boards of the stack above it in the tree: those are laid first, and a
        // board moved moves them.
        auto above = [&](std::size_t m, std::size_t a) {
            for (int p = tree.parent[m]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
                if (static_cast<std::size_t>(p) == a) return true;
            return false;
        };
        // A tray's boards: laid on its bottom or on a wall standing on it.
        if (!OnTheBottom(net, bottom, anchor)) continue;
        // Toward the inside of the board the others fold onto: each board's span along it.
        const Vec3 u = normal[anchor];
        std::vector<double> lo(n, 0), hi(n, 0);
        for (std::size_t m : stack) {
            const double h = Dot(u, at[m]);
            if (Dot(normal[m], u) > 0)
                lo[m] = h - t, hi[m] = h;
            else
                lo[m] = h, hi[m] = h + t;
        }
        std::vector<char> laid(n, 0);
        for (std::size_t m : stack) laid[m] = stays[m];
        auto hingedToLaid = [&](std::size_t m) {
            for (const Hinge& g : net.hinges)
                if ((g.a == static_cast<int>(m) && g.b >= 0 &&
                     laid[static_cast<std::size_t>(g.b)]) ||
                    (g.b == static_cast<int>(m) && g.a >= 0 && laid[static_cast<std::size_t>(g.a)]))
                    return true;
            return false;
        };
        const double eps = 0.05 * t;
        std::vector<double> rises(net.hinges.size(), 0);
        bool moves = false;
        for (;;) {
            // The next board: the webs of a ring first, then the smaller, then one hinged to a
            // board laid, then the net's order.
            std::size_t next = n;
            std::tuple<int, double, int, std::size_t> best{};
            for (std::size_t m : stack) {
                if (laid[m] || tree.hinge[m] < 0) continue;
                if (std::any_of(stack.begin(), stack.end(),
                                [&](std::size_t a) { return !laid[a] && above(m, a); }))
                    continue;
                const auto key = std::make_tuple(
                    ring[static_cast<std::size_t>(tree.hinge[m])] ? 0 : 1,
                    std::round(net.panels[m].area / 100), hingedToLaid(m) ? 0 : 1, m);
                if (next == n || key < best) next = m, best = key;
            }
            if (next == n) break;
            laid[next] = 1;
            double shift = 0;
            for (bool again = true; again;) {
                again = false;
                for (const auto& [other, area] : laps[next]) {
                    if (!laid[other] || other == next || root(other) != r) continue;
                    if (lo[next] + shift < hi[other] - eps && hi[next] + shift > lo[other] + eps) {
                        shift = hi[other] - lo[next];
                        again = true;
                    }
                }
            }
            if (shift <= eps) continue;
            lo[next] += shift, hi[next] += shift;
            for (std::size_t m : stack)
                if (above(m, next)) lo[m] += shift, hi[m] += shift;
            rises[static_cast<std::size_t>(tree.hinge[next])] -= shift * Dot(normal[next], u);
            moves = true;
        }
        if (!moves) continue;
        Net trial = net;
        for (std::size_t h = 0; h < rises.size(); ++h) trial.hinges[h].rise += rises[h];
        GiveBackToBack(trial);
        const double depth = CrossedDepth(trial);
        if (depth < now - 1e-9 && TornBy(trial) <= torn + 0.05 && !Grows(ExtentOf(trial), extent)) {
            net = std::move(trial);
            now = depth;
            kept = true;
        }
    }
    return kept;
}

// A corner's web: two panels doubled on each other over a crease (one of them on the wall it
// hangs from, the other square to its own wall), each hinged to one wall besides.
struct Web {
    std::size_t own = 0, other = 0;  // the halves' hinges to their walls
};

std::vector<Web> WebsOf(const Net& net) {
    const std::size_t n = net.panels.size();
    std::vector<std::vector<std::size_t>> on(n);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || static_cast<std::size_t>(g.a) >= n ||
            static_cast<std::size_t>(g.b) >= n)
            continue;
        on[static_cast<std::size_t>(g.a)].push_back(h);
        on[static_cast<std::size_t>(g.b)].push_back(h);
    }
    std::vector<Web> webs;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& fold = net.hinges[h];
        if (fold.a < 0 || fold.b < 0 || fold.a == fold.b || !Doubled(fold.angle)) continue;
        const std::size_t x = static_cast<std::size_t>(fold.a),
                          y = static_cast<std::size_t>(fold.b);
        if (x >= n || y >= n || on[x].size() != 2 || on[y].size() != 2) continue;
        const std::size_t hx = on[x][0] == h ? on[x][1] : on[x][0];
        const std::size_t hy = on[y][0] == h ? on[y][1] : on[y][0];
        const double ax = net.hinges[hx].angle, ay = net.hinges[hy].angle;
        if (Doubled(ax) && Square(ay))
            webs.push_back({hx, hy});
        else if (Doubled(ay) && Square(ax))
            webs.push_back({hy, hx});
    }
    return webs;
}

}  // namespace

void StackWithWebs(Net& net, const std::function<void(Net&)>& stack) {
    const Net before = net;
    stack(net);
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return;
    double now = CrossedDepth(net);
    if (now <= 0) return;
    // A tray's corners: each web between two walls standing on its bottom.
    const int bottom = TrayBottom(before);
    std::vector<Web> webs = WebsOf(before);
    std::erase_if(webs, [&](const Web& w) {
        for (std::size_t h : {w.own, w.other}) {
            const Hinge& g = before.hinges[h];
            // The wall: the hinge's panel that is not a half of the web.
            const bool aIsWall = OnTheBottom(before, bottom, static_cast<std::size_t>(g.a)) &&
                                 static_cast<int>(g.a) != bottom;
            const bool bIsWall = OnTheBottom(before, bottom, static_cast<std::size_t>(g.b)) &&
                                 static_cast<int>(g.b) != bottom;
            if (!aIsWall && !bIsWall) return true;
        }
        return false;
    });
    if (webs.empty()) return;
    const double torn = TornBy(before);
    // Every corner's web turned over together first (a box's corners are alike), then each.
    std::vector<std::vector<std::size_t>> tries;
    tries.emplace_back(webs.size());
    std::iota(tries.back().begin(), tries.back().end(), 0);
    if (webs.size() > 1)
        for (std::size_t w = 0; w < webs.size(); ++w) tries.push_back({w});
    Net from = before;
    for (const auto& flip : tries) {
        Net trial = from;
        for (std::size_t w : flip) {
            Hinge& own = trial.hinges[webs[w].own];
            Hinge& other = trial.hinges[webs[w].other];
            std::swap(own.angle, other.angle);
        }
        if (TornBy(trial) > torn + 0.05) continue;
        Net laid = trial;
        stack(laid);
        const double depth = CrossedDepth(laid);
        if (depth >= now - 1e-9) continue;
        {
            net = std::move(laid);
            from = std::move(trial);
            now = depth;
            if (now <= 0) return;
        }
    }
}

void LayDoubledBoards(Net& net) {
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return;
    for (int pass = 0; pass < kPasses; ++pass)
        if (!LayOnce(net)) break;
}

void RoundNearlySquare(Net& net, const std::function<double(const Net&)>& tear, double closed) {
    Net trial = net;
    bool changes = false;
    for (Hinge& g : trial.hinges) {
        const double square = 90 * std::round(g.angle / 90);
        if (g.angle != square && std::abs(g.angle - square) <= kNearlySquare)
            g.angle = square, changes = true;
    }
    if (changes && tear(trial) <= std::max(tear(net), closed)) net = std::move(trial);
}

bool ClosedOffSquare(const Net& closed, const Net& open) {
    if (closed.panels.size() != open.panels.size() || closed.panels.empty()) return false;
    const std::vector<Vec2> edges = BaseEdgeDirections(open);
    auto slanting = [&](const Net& n) {
        const std::vector<Pose> poses = FoldPoses(n, AnglesOf(n), 1, n.base);
        double area = 0;
        for (std::size_t i = 0; i < n.panels.size(); ++i)
            if (!n.panels[i].gable && !SquareToBase(edges, poses[i].Turn({0, 0, 1})))
                area += n.panels[i].area;
        return area;
    };
    double smallest = 1e300;
    for (const Panel& p : open.panels) smallest = std::min(smallest, p.area);
    return slanting(closed) > slanting(open) + smallest;
}

bool OnARing(const Net& net, std::size_t hinge) {
    const std::size_t n = net.panels.size();
    if (hinge >= net.hinges.size()) return false;
    const Hinge& h = net.hinges[hinge];
    if (h.a < 0 || h.b < 0 || h.a == h.b || static_cast<std::size_t>(h.a) >= n ||
        static_cast<std::size_t>(h.b) >= n)
        return false;
    std::vector<char> seen(n, 0);
    std::vector<int> todo{h.b};
    seen[static_cast<std::size_t>(h.b)] = 1;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        if (p == h.a) return true;
        for (std::size_t k = 0; k < net.hinges.size(); ++k) {
            const Hinge& g = net.hinges[k];
            if (k == hinge || g.a < 0 || g.b < 0 || static_cast<std::size_t>(g.a) >= n ||
                static_cast<std::size_t>(g.b) >= n || (g.a != p && g.b != p))
                continue;
            const int q = g.a == p ? g.b : g.a;
            if (!seen[static_cast<std::size_t>(q)])
                seen[static_cast<std::size_t>(q)] = 1, todo.push_back(q);
        }
    }
    return false;
}

}  // namespace fold
