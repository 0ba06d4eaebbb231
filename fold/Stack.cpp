// Panels closed over each other. At their fold angles the flaps that close one face of a box
// (the inner and outer flaps of a slotted case, a tuck lid and its dust flaps) lie in one
// plane, their boards in one place; the outer ones rise out square to their faces so that each
// lies flat on the boards it closes over, as a real board does: it gives at the crease. A glue
// flap under its wall goes in by the wall's board the same way, the wall standing square.
#include "fold/Stack.h"

#include "fold/BackToBack.h"
#include "fold/DisplayEnds.h"
#include "fold/Doubled.h"
#include "fold/FaceTriangles.h"
#include "fold/Gables.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Layers.h"
#include "fold/LidOverDoubledFlaps.h"
#include "fold/LidOverFlaps.h"
#include "fold/LidOverlaps.h"
#include "fold/PartitionSides.h"
#include "fold/PastCreases.h"
#include "fold/Roofs.h"
#include "fold/Tucks.h"
#include "fold/TwinFins.h"
#include "fold/WallTops.h"
#include "fold/WebHalves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <span>
#include <tuple>

namespace fold {
namespace {

// Two panels face the same way where their normals lie within a degree of each other.
const double kFacing = std::cos(std::numbers::pi / 180);
constexpr double kBand = 2.5;

// The spanning tree FoldPoses turns: each panel's hinge from the panel nearer the base (-1 for
// the base and the panels it cannot reach), and which of the tree's hinges lie on a ring that
// another hinge closes (turning one of those would tear it).
struct Tree {
    std::vector<int> hinge, parent;
    std::vector<char> reached, ring;
};

// freeTorn: a ring whose closing crease the folded box (poses) tears by more than two boards
// holds nothing (the notes say it must tear or bend): its hinges are no ring's. Nor does a ring
// hold a panel of it whose closing crease runs square to that panel's face (an insert's
// partitions standing on the bottom flaps they hang from, joined to each other up their
// height): rising out over the boards it closes over, the panel and what hangs from it slide
// along that crease, which stays whole.
Tree Walk(const Net& net, std::span<const Pose> poses, bool freeTorn) {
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
    const CreaseGaps torn = freeTorn && poses.size() == n ? CreaseGapsOf(net, poses) : CreaseGaps{};
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& hinge = net.hinges[h];
        if (!valid(hinge) || tree.hinge[static_cast<std::size_t>(hinge.a)] == static_cast<int>(h) ||
            tree.hinge[static_cast<std::size_t>(hinge.b)] == static_cast<int>(h))
            continue;
        int a = hinge.a, b = hinge.b;
        if (!tree.reached[static_cast<std::size_t>(a)] ||
            !tree.reached[static_cast<std::size_t>(b)])
            continue;
        if (!torn.apart.empty() && torn.apart[h] > 2 * net.thickness) continue;
        // The closing crease's line in the folded box.
        Vec3 along{};
        if (poses.size() == n) {
            const Vec3 p = poses[static_cast<std::size_t>(a)].Apply({hinge.p.x, hinge.p.y, 0});
            const Vec3 q = poses[static_cast<std::size_t>(a)].Apply({hinge.q.x, hinge.q.y, 0});
            const Vec3 d = Minus(q, p);
            const double len = std::sqrt(Dot(d, d));
            if (len > 0) along = {d.x / len, d.y / len, d.z / len};
        }
        while (a != b) {
            int& deeper =
                depth[static_cast<std::size_t>(a)] >= depth[static_cast<std::size_t>(b)] ? a : b;
            const bool slides =
                poses.size() == n &&
                std::abs(Dot(along, poses[static_cast<std::size_t>(deeper)].Turn({0, 0, 1}))) >=
                    kFacing;
            if (!slides)
                tree.ring[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(deeper)])] =
                    1;
            deeper = tree.parent[static_cast<std::size_t>(deeper)];
        }
    }
    return tree;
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
struct Overlap {
    int i = -1, j = -1;
    double area = 0;
    Vec2 local;  // the middle in panel i's flat frame
    Vec3 middle;
};

// Panels whose overlaps join them in a ring (each overlapping two others of it, an even number
// of them) put in the order every other one first, from the first of them the order has (the
// second, turned): the order then lays them on two levels.
void AlternateRounds(const std::vector<Overlap>& overlaps, std::vector<std::size_t>& order,
                     std::vector<std::size_t>& rank, bool turned) {
    const std::size_t n = order.size();
    std::vector<std::vector<std::size_t>> laps(n);
    for (const Overlap& o : overlaps) {
        laps[static_cast<std::size_t>(o.i)].push_back(static_cast<std::size_t>(o.j));
        laps[static_cast<std::size_t>(o.j)].push_back(static_cast<std::size_t>(o.i));
    }
    // Each ring's panels in the order they take, every other one first; kept by its first panel.
    std::vector<std::vector<std::size_t>> rounds(n);
    std::vector<char> seen(n, 0), inRound(n, 0);
    for (std::size_t first : order) {
        if (seen[first] || laps[first].size() != 2) continue;
        // Round the ring from its first panel in the order.
        std::vector<std::size_t> ring{first};
        std::size_t previous = first, at = laps[first][0];
        while (at != first && laps[at].size() == 2 && ring.size() <= n) {
            ring.push_back(at);
            const std::size_t next = laps[at][0] == previous ? laps[at][1] : laps[at][0];
            previous = at, at = next;
        }
        for (std::size_t p : ring) seen[p] = 1;
        if (at != first || ring.size() < 4 || ring.size() % 2 != 0) continue;
        std::vector<std::size_t> inner, outer;
        for (std::size_t k = 0; k < ring.size(); ++k)
            (k % 2 == (turned ? 1 : 0) ? inner : outer).push_back(ring[k]);
        const auto byRank = [&](std::size_t a, std::size_t b) { return rank[a] < rank[b]; };
        std::sort(inner.begin(), inner.end(), byRank);
        std::sort(outer.begin(), outer.end(), byRank);
        inner.insert(inner.end(), outer.begin(), outer.end());
        for (std::size_t p : inner) inRound[p] = 1;
        rounds[first] = std::move(inner);
    }
    // Where the first of a ring stood, the ring.
    std::vector<std::size_t> laid;
    laid.reserve(n);
    for (std::size_t p : order) {
        if (!rounds[p].empty())
            laid.insert(laid.end(), rounds[p].begin(), rounds[p].end());
        else if (!inRound[p])
            laid.push_back(p);
    }
    order = std::move(laid);
    for (std::size_t k = 0; k < n; ++k) rank[order[k]] = k;
}

}  // namespace

namespace {

// The panels facing the same way, stacked. turned: rings of panels lapping each other in turn
// laid with the other half of each inside.
// onTheirWalls: a wall's end flaps lie on the walls they are glued to (below); whether any
// such flap was found is set in movedOntoWalls.
void StackFacing(Net& net, bool keepApart, bool freeTorn, bool turned = false,
                 bool onTheirWalls = false, bool* movedOntoWalls = nullptr) {
    const std::size_t n = net.panels.size();
    if (n < 2 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness;
    // Overlaps smaller than the square of the judge's tolerance are where two panels touch
    // along an edge or at a corner; any larger is board in board's place (the tips of a
    // polygon's bottom flaps a hair past its centre, on each other by a sliver).
    const double least = CrossingTolerance(net) * CrossingTolerance(net);
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    const Tree tree = Walk(net, poses, freeTorn);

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
            if (std::abs(Dot(normal[i], Minus(c, origin[i]))) > kBand * t) return false;
        return true;
    };
    std::vector<std::vector<FaceTriangle>> faces(n);
    std::vector<Bounds> bounds(n);
    for (std::size_t i = 0; i < n; ++i)
        if (tree.reached[i] && net.panels[i].area > 0) faces[i] = FaceTriangles(net.panels[i], t);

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
            for (const FaceTriangle& tj : faces[j]) {
                const FaceTriangle s{intoI(tj[0]), intoI(tj[1]), intoI(tj[2])};
                Bounds bs;
                for (const Vec2& v : s) bs.Add(v);
                for (const FaceTriangle& ti : faces[i]) {
                    Bounds bt;
                    for (const Vec2& v : ti) bt.Add(v);
                    if (bs.Meets(bt)) o.area += SharedArea(s, ti, &moments);
                }
            }
            if (o.area < least) continue;
            o.local = {moments.x / o.area, moments.y / o.area};
            o.middle = poses[i].Apply({o.local.x, o.local.y, 0});
            overlaps.push_back(o);
        }
    }
    if (overlaps.empty()) return;

    // Whether panel f, lying on panel w, is wider than w: it reaches past two of w's creases on
    // either side of it (by more than the judge's tolerance), each to a panel hung from w that
    // stands square to it on its inside.
    const std::vector<std::vector<std::size_t>> own = HingesOfPanels(net);
    const double reach = CrossingTolerance(net);
    auto widerThanItsWall = [&](std::size_t w, std::size_t f) {
        std::vector<Vec2> past;  // across each crease it reaches past, toward the panel there
        for (std::size_t h : own[w]) {
            const Hinge& hinge = net.hinges[h];
            const int other = hinge.a == static_cast<int>(w) ? hinge.b : hinge.a;
            if (other < 0 || static_cast<std::size_t>(other) >= n) continue;
            const std::size_t c = static_cast<std::size_t>(other);
            if (tree.parent[c] != static_cast<int>(w) || corners[c].empty() ||
                std::abs(Dot(normal[c], normal[w])) > 1e-3)
                continue;
            Vec3 mid{};
            for (const Vec3& v : corners[c]) mid = {mid.x + v.x, mid.y + v.y, mid.z + v.z};
            const double k = 1.0 / static_cast<double>(corners[c].size());
            mid = {mid.x * k, mid.y * k, mid.z * k};
            if (Dot(normal[w], Minus(mid, origin[w])) <= t) continue;  // not turned in
            // Across the crease in w's flat frame, toward the panel hung there.
            const Vec2 d{hinge.q.x - hinge.p.x, hinge.q.y - hinge.p.y};
            const double len = std::hypot(d.x, d.y);
            if (len <= 0) continue;
            const Vec2 along{d.x / len, d.y / len};
            Vec2 across{-along.y, along.x};
            if (SideOf(net.panels[c], hinge.p, hinge.q) < 0) across = {-across.x, -across.y};
            const double* r = poses[w].r;
            for (const Vec3& v3 : corners[f]) {
                const Vec3 q = Minus(v3, poses[w].t);
                const Vec2 v{r[0] * q.x + r[3] * q.y + r[6] * q.z,
                             r[1] * q.x + r[4] * q.y + r[7] * q.z};
                const Vec2 e{v.x - hinge.p.x, v.y - hinge.p.y};
                const double s = e.x * along.x + e.y * along.y;
                if (s > 0 && s < len && e.x * across.x + e.y * across.y > reach) {
                    for (const Vec2& a : past)
                        if (a.x * across.x + a.y * across.y < -kFacing) return true;
                    past.push_back(across);
                    break;
                }
            }
        }
        return false;
    };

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
        return std::make_tuple(std::round(net.panels[i].area / 100), std::round(crease[i]), i);
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    std::vector<std::size_t> rank(n);
    for (std::size_t k = 0; k < n; ++k) rank[order[k]] = k;
    // Asked to, two boards their creases already set a board or more apart (a lid's side flap
    // hung a board outside the wall it closes over) keep the order they stand in: the outer one
    // after the inner, whatever their sizes.
    // Unasked, so does a flap hung from a strip a few boards wide (a panel on two parallel
    // creases alone, as a comfort flap turned through a handle's two plies): the strip sets it
    // past the boards it spans, and laid in under them it would leave its strip through them.
    const double apart = t - CrossingTolerance(net);
    auto onStrip = [&](std::size_t f) {
        const int s = tree.parent[f];
        if (s < 0 || own[static_cast<std::size_t>(s)].size() != 2) return false;
        const Hinge& g = net.hinges[own[static_cast<std::size_t>(s)][0]];
        const Hinge& h = net.hinges[own[static_cast<std::size_t>(s)][1]];
        const double wide = std::max(std::abs(Across(g, h.p)), std::abs(Across(g, h.q)));
        return Parallel(g, h, 1e-3) && wide > apart && wide <= 3 * t;
    };
    bool anyOnStrip = false;
    for (const Overlap& o : overlaps)
        anyOnStrip = anyOnStrip || onStrip(static_cast<std::size_t>(o.i)) ||
                     onStrip(static_cast<std::size_t>(o.j));
    for (std::size_t round = 0; (keepApart || anyOnStrip) && round < n; ++round) {
        bool moved = false;
        for (const Overlap& o : overlaps) {
            const std::size_t i = static_cast<std::size_t>(o.i), j = static_cast<std::size_t>(o.j);
            // Where j's inside face lies from i's at their overlap's middle, toward the inside.
            const double gap =
                Dot(normal[j], Minus(origin[j], o.middle)) / Dot(normal[j], normal[i]);
            const std::size_t inner = gap >= apart ? j : gap <= -apart ? i : n;
            const std::size_t outer = inner == i ? j : i;
            if (inner == n || rank[outer] > rank[inner] || (!keepApart && !onStrip(outer)))
                continue;
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(rank[outer]));
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(rank[inner]), outer);
            for (std::size_t k = 0; k < n; ++k) rank[order[k]] = k;
            moved = true;
        }
        if (!moved) break;
    }

    // A flap wider than the wall it closes on, reaching past that wall's side creases to the
    // panels turned in square to it (a lid's front flap over a front wall whose side flaps go in
    // behind the end walls), lies outside that wall: inside it, it would run into that panel.
    // The wall then stands on its crease and the flap closes over it. So too a flap hung from a
    // crease of its own more than two boards past a crease of the panel it lies on, toward the
    // panel turned in there (fold/PastCreases.h).
    // Which is read once from the folded boards: the rounds change only the order.
    std::vector<std::pair<std::size_t, std::size_t>> wider;  // (wall, flap)
    for (const Overlap& o : overlaps) {
        const std::size_t i = static_cast<std::size_t>(o.i), j = static_cast<std::size_t>(o.j);
        for (const auto& [wall, flap] : {std::pair{i, j}, std::pair{j, i}})
            if (widerThanItsWall(wall, flap) || RunsPastACreaseInside(net, poses, own, wall, flap))
                wider.emplace_back(wall, flap);
    }
    for (std::size_t round = 0; !wider.empty() && round < n; ++round) {
        bool moved = false;
        for (const auto& [wall, flap] : wider) {
            if (rank[flap] > rank[wall]) continue;
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(rank[flap]));
            order.insert(order.begin() + static_cast<std::ptrdiff_t>(rank[wall]), flap);
            for (std::size_t k = 0; k < n; ++k) rank[order[k]] = k;
            moved = true;
        }
        if (!moved) break;
    }

    // A wall's end flap turned onto the wall square to it, both walls standing on the base
    // (glued there, the box's corner), lies on that wall's inside, a board in, outside the
    // boards between them in the order that hang from neither (a lid's side walls and its front
    // flap's glue flaps, closing down inside the walls): laid in under them, it would stand in
    // their way as the lid closes. Those boards keep their places.
    std::vector<std::size_t> glued(n, n);  // the wall each such flap lies on
    if (onTheirWalls) {
        auto hangsFrom = [&](std::size_t k, std::size_t a) {
            for (int p = static_cast<int>(k); p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
                if (static_cast<std::size_t>(p) == a) return true;
            return false;
        };
        std::vector<char> leaf(n, 1);
        for (std::size_t i = 0; i < n; ++i)
            if (tree.parent[i] >= 0) leaf[static_cast<std::size_t>(tree.parent[i])] = 0;
        std::vector<std::vector<std::size_t>> laps(n);
        for (const Overlap& o : overlaps) {
            laps[static_cast<std::size_t>(o.i)].push_back(static_cast<std::size_t>(o.j));
            laps[static_cast<std::size_t>(o.j)].push_back(static_cast<std::size_t>(o.i));
        }
        for (const Overlap& o : overlaps)
            for (const auto& [wall, flap] :
                 {std::pair{static_cast<std::size_t>(o.i), static_cast<std::size_t>(o.j)},
                  std::pair{static_cast<std::size_t>(o.j), static_cast<std::size_t>(o.i)}}) {
                const int own = tree.parent[flap];
                if (own < 0 || !leaf[flap] || glued[flap] != n || tree.hinge[wall] < 0 ||
                    tree.parent[wall] != net.base ||
                    tree.parent[static_cast<std::size_t>(own)] != net.base ||
                    tree.hinge[flap] < 0 || tree.ring[static_cast<std::size_t>(tree.hinge[flap])] ||
                    rank[flap] > rank[wall] || hangsFrom(flap, wall) || hangsFrom(wall, flap) ||
                    std::abs(Dot(normal[static_cast<std::size_t>(own)], normal[wall])) > 1e-3)
                    continue;
                // The boards between, on either: hung from neither the wall nor the flap's own.
                bool clear = true;
                for (std::size_t k : laps[flap])
                    if (rank[k] > rank[flap] && rank[k] < rank[wall])
                        clear = clear && !hangsFrom(k, wall) &&
                                !hangsFrom(k, static_cast<std::size_t>(own));
                if (!clear) continue;
                glued[flap] = wall;
                if (movedOntoWalls) *movedOntoWalls = true;
            }
    }

    // Freed of torn rings, panels lapping each other round in turn (top flaps each over the
    // next, a ring of an even number of overlaps) lie every other one inside, the rest over them,
    // the innermost being the one the order puts first: no ring of boards each over the next
    // can be laid flat.
    if (freeTorn) AlternateRounds(overlaps, order, rank, turned);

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
    // Square to its face a panel moves what hangs from it along the same line: a stacked panel
    // standing square to it (a lid's side flaps inside the walls) slides in its own plane and
    // stays on its stack; one lying across that line would leave it.
    for (std::size_t i = 0; i < n; ++i)
        if (stacked[i])
            for (int p = tree.parent[i]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
                if (std::abs(Dot(normal[i], normal[static_cast<std::size_t>(p)])) > 1e-3)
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
    auto layOut = [&](const std::vector<char>& innermostStay) {
        // Each stack's fixed level: the highest of a panel that stays, and the panel whose normal
        // the others are laid out along: that panel, else the largest outermost one.
        std::vector<int> anchor(n, 0);
        std::vector<std::size_t> reference(n, n);
        std::vector<char> fixedIn(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            if (stacked[i] && !movable[i]) {
                anchor[root(i)] = std::max(anchor[root(i)], level[i]);
                fixedIn[root(i)] = 1;
            }
        // Where every panel may move, the outermost stay where their hinges put them and those
        // under go in: the die's creases stand the box at its outer size, the inner flaps'
        // boards inside them (as a slotted case's outer height is its creases' span and the
        // outer flaps' board).
        for (std::size_t i = 0; i < n; ++i)
            if (stacked[i] && !fixedIn[root(i)] && !innermostStay[root(i)])
                anchor[root(i)] = std::max(anchor[root(i)], level[i]);
        for (std::size_t i = 0; i < n; ++i) {
            if (!stacked[i]) continue;
            const std::size_t r = root(i);
            std::size_t& ref = reference[r];
            const bool fixed = !movable[i] && level[i] == anchor[r];
            const bool outermost = !fixedIn[r] && level[i] == anchor[r];  // or innermost
            if ((fixed || outermost) &&
                (ref == n || (fixed && movable[ref]) ||
                 (fixed == !movable[ref] && net.panels[i].area > net.panels[ref].area)))
                ref = i;
        }

        // Each panel above the fixed level rises out over the boards under it where it does not lie
        // a board out from them already, one below goes in under those over it: square to its face,
        // as far as the nearest of them asks at the middle of where the two overlap. The panels
        // under one are placed before it (from the fixed level inward first, then outward), so the
        // stack builds board on board. Its hinge keeps its angle; the crease gives by the rise, as
        // a real board's does at a flap folded over others.
        std::vector<double> moved(n, 0);  // toward the inside, mm
        // Where panel k's inside face lies at the point m, along the stack's normal u (toward the
        // inside), moved as far as it has been.
        auto height = [&](std::size_t k, Vec3 m, Vec3 u) {
            const double along = Dot(normal[k], u);
            const double s =
                std::abs(along) > 1e-9 ? Dot(normal[k], Minus(origin[k], m)) / along : 0;
            return s + moved[k];
        };
        auto place = [&](std::size_t c, bool out) {
            const std::size_t r = root(c);
            const Vec3 u = normal[reference[r]];
            // In: as far as the nearest over it asks, out onto it too where the walls its hinge
            // stands against hold it off (a tuck inside a wall the ring stands a little out).
            double by = out ? 0 : -std::numeric_limits<double>::infinity();
            for (const Overlap& o : overlaps) {
                const std::size_t i = static_cast<std::size_t>(o.i),
                                  j = static_cast<std::size_t>(o.j);
                const std::size_t other = i == c ? j : j == c ? i : n;
                if (other == n || (rank[other] < rank[c]) != out) continue;
                // An end flap on the wall it is glued to: on that wall alone.
                if (!out && glued[c] != n && other != glued[c]) continue;
                // Those the other way from the fixed level are not placed yet: they move off.
                if (movable[other] && level[other] != anchor[r] &&
                    (level[other] > anchor[r]) != out && level[other] != level[c])
                    continue;
                const double gap = height(c, o.middle, u) - height(other, o.middle, u);
                // Out: its inside face a board below the other's (toward the outside), in: above.
                by = out ? std::min(by, -gap - t) : std::max(by, t - gap);
            }
            if (!std::isfinite(by) || std::abs(by) < 1e-3 * t) return;
            moved[c] = by;
        };
        std::vector<std::size_t> inward, outward;
        for (std::size_t c : order) {
            const std::size_t r = root(c);
            if (!stacked[c] || !movable[c] || level[c] == anchor[r] || reference[r] == n) continue;
            (level[c] > anchor[r] ? outward : inward).push_back(c);
        }
        for (auto c = inward.rbegin(); c != inward.rend(); ++c) place(*c, false);
        for (std::size_t c : outward) place(c, true);
        std::vector<double> rises(net.hinges.size(), 0);
        for (std::size_t c = 0; c < n; ++c)
            if (moved[c] != 0) {
                // The stack's normal and the panel's lie within a degree: the rise is its own.
                const Vec3 u = normal[reference[root(c)]];
                rises[static_cast<std::size_t>(tree.hinge[c])] -= moved[c] * Dot(normal[c], u);
            }
        return rises;
    };
    // The outermost boards on their creases keep the box at its outer size; where the boards
    // under them would go in through others (a lid's inside face on the side flaps standing
    // under it), that stack's innermost stay and the rest rise out instead, where that crosses
    // less.
    auto crossed = [&](const std::vector<double>& rises, std::vector<char>* stacks) {
        Net trial = net;
        for (std::size_t h = 0; h < rises.size(); ++h) trial.hinges[h].rise += rises[h];
        double depth = 0;
        for (const BoardCrossing& c :
             BoardCrossings(trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base),
                            CrossingTolerance(trial))) {
            depth += c.depth;
            if (stacks)
                for (int p : {c.a, c.b})
                    if (stacked[static_cast<std::size_t>(p)])
                        (*stacks)[root(static_cast<std::size_t>(p))] = 1;
        }
        return depth;
    };
    std::vector<char> inner(n, 0), crossing(n, 0);
    std::vector<double> rises = layOut(inner);
    double depth = crossed(rises, &crossing);
    for (std::size_t r = 0; r < n && depth > 0; ++r) {
        if (!crossing[r] || root(r) != r) continue;
        inner[r] = 1;
        std::vector<double> trial = layOut(inner);
        const double d = crossed(trial, nullptr);
        if (d < depth) {
            rises = std::move(trial);
            depth = d;
        } else {
            inner[r] = 0;
        }
    }
    for (std::size_t h = 0; h < rises.size(); ++h) net.hinges[h].rise += rises[h];
}

}  // namespace

void StackPanels(Net& net, bool keepApart, bool freeTorn) {
    // A lid over the flap doubled under it, first: the boards closing under the lid lie under
    // that flap.
    LiftLidsOverTheirDoubledFlaps(net);
    StackWithWebs(net, [keepApart, freeTorn](Net& n) {
        // Freed rings lapping in turn either way round, where the other crosses less: the
        // boards hung from the ones inside (an insert's partitions) may stand on the others.
        Net turned = freeTorn ? n : Net{};
        {
            // A wall's end flaps on the walls they are glued to, where the box then stands no
            // larger and crosses no more, no pair deeper.
            Net plain = n;
            bool glued = false;
            StackFacing(n, keepApart, freeTorn, false, true, &glued);
            if (glued) {
                StackFacing(plain, keepApart, freeTorn);
                bool differs = false;
                for (std::size_t h = 0; h < n.hinges.size(); ++h)
                    differs = differs || std::abs(n.hinges[h].rise - plain.hinges[h].rise) > 1e-9;
                if (differs) {
                    const double t = CrossingTolerance(n);
                    const std::vector<Pose> was = FoldPoses(plain, AnglesOf(plain), 1, plain.base);
                    const std::vector<Pose> now = FoldPoses(n, AnglesOf(n), 1, n.base);
                    if (!NoLarger(ExtentLessGables(n, now), ExtentLessGables(plain, was)) ||
                        !CrossesLessNoPairDeeper(BoardCrossings(plain, was, t),
                                                 BoardCrossings(n, now, t), -1e-9))
                        n = std::move(plain);
                }
            }
        }
        if (freeTorn) {
            StackFacing(turned, keepApart, true, true);
            if (CrossedDepth(turned) < CrossedDepth(n) - 1e-9) n = std::move(turned);
        }
        // Then boards doubled back to back in one plane (a web's halves, a lining over them).
        LayDoubledBoards(n);
        LayBackToBack(n);
    });
    // Then parallel boards the stacks could not move, their creases closing rings.
    LayParallelBoardsApart(net);
    // A gable top's glue flap, hung on the top's rings, in under its wall.
    LayGlueFlapsUnderTheirWallsOnRings(net);
    // A web's halves on each other and on what lies on their wall, a lid resting on them.
    LayWebHalvesOnEachOther(net);
    // Last, a tuck standing off the wall it slides behind, pushed onto it.
    BringTucksOntoTheirWalls(net);
    // A lid's tamper-evident overlap, stacked in under the lid, laid over its outside.
    LayOverlapsOverTheirLids(net);
    // A display end down inside the wall its glue flap lies on, laid on the flap.
    LayEndsInsideGlueFlaps(net);
    // A carrier's roof resting on the flap closed across the walls' tops under it.
    RestRoofsOnTheirFlaps(net);
    // A lid the base over flaps that went in under it through a board: the walls off the lid.
    StandWallsOffTheirLid(net);
    // A lid hung from a wall lower than the walls it closes over, on their tops.
    RestLidsOnTheWallTopsUnderThem(net);
    // An insert's partitions hung under the flaps beneath their own, and two face to face on
    // the line a third's free end runs up to on opposite sides.
    SetPartitionsInPlace(net);
    // A gable top's twin fins each on its own half's side of the other.
    LayTwinFinsOnTheirHalves(net);
}

double ShownAngle(const Hinge& h, double poseAngle) {
    return poseAngle == h.angle ? h.angle + h.lift : poseAngle;
}

double PoseAngle(const Hinge& h, double shownAngle) {
    // The dialog shows tenths of a degree: what it showed of the default, confirmed, is it.
    return std::abs(shownAngle - (h.angle + h.lift)) <= 0.05 ? h.angle : shownAngle;
}

}  // namespace fold
