// A tray's ears squared in where nothing stands in their way: before the walls they lie inside
// stand, or on their own walls lying flat, which then swing them in inside those walls.
#include "fold/Ears.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "fold/HingeLines.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
// Boards off the outer wall's plane an ear may lie (inside a double wall's layers).
constexpr double kNear = 8;
// How far apart two unit normals a degree off one another lie, and cells twice as wide: the
// normals that near one lie in at most two cells along each axis.
const double kChord = std::sqrt(2 - 2 * kParallel) + 1e-9;
const double kCell = 2 * kChord;

// A box of a group, [lo, hi] along each of two axes, and a point of a group looked for in the
// boxes.
struct Reach {
    std::array<long long, 4> group;
    double lo[2], hi[2];
    int id;
};
struct Probe {
    std::array<long long, 4> group;
    double at[2];
    int id;
};

// Calls hit(probe id, reach id) for every box of its group each probe lies in, along whichever
// axis the probe meets fewer spans of its group: each axis sorted once, swept once to count them
// and once to read them, its spans opening and shutting about the probes (a group's spans all shut
// before the next group's open).
template <class Hit>
void Stab(const std::vector<Reach>& reaches, const std::vector<Probe>& probes, Hit hit) {
    // A span opening, a probe, a span shutting: at one place, in that order.
    enum class What { Opens, Probes, Shuts };
    struct Event {
        std::array<long long, 4> group;
        double at;
        What what;
        std::size_t index;
    };
    std::vector<Event> events[2];
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<Event>& list = events[axis];
        list.reserve(2 * reaches.size() + probes.size());
        for (std::size_t i = 0; i < reaches.size(); ++i) {
            list.push_back({reaches[i].group, reaches[i].lo[axis], What::Opens, i});
            list.push_back({reaches[i].group, reaches[i].hi[axis], What::Shuts, i});
        }
        for (std::size_t i = 0; i < probes.size(); ++i)
            list.push_back({probes[i].group, probes[i].at[axis], What::Probes, i});
        std::sort(list.begin(), list.end(), [](const Event& x, const Event& y) {
            for (std::size_t i = 0; i < x.group.size(); ++i)
                if (x.group[i] != y.group[i]) return x.group[i] < y.group[i];
            if (x.at != y.at) return x.at < y.at;
            return x.what < y.what;
        });
    }
    std::vector<std::size_t> open, slot(reaches.size(), 0);
    auto sweep = [&](int axis, auto&& visit) {
        open.clear();
        for (const Event& ev : events[axis]) {
            if (ev.what == What::Opens) {
                slot[ev.index] = open.size();
                open.push_back(ev.index);
            } else if (ev.what == What::Shuts) {
                const std::size_t at = slot[ev.index];
                open[at] = open.back();
                slot[open[at]] = at;
                open.pop_back();
            } else {
                visit(ev.index, open);
            }
        }
    };
    std::vector<std::size_t> met[2];
    for (int axis = 0; axis < 2; ++axis) {
        met[axis].assign(probes.size(), 0);
        sweep(axis, [&](std::size_t p, const std::vector<std::size_t>& spans) {
            met[axis][p] = spans.size();
        });
    }
    for (int axis = 0; axis < 2; ++axis)
        sweep(axis, [&](std::size_t p, const std::vector<std::size_t>& spans) {
            if ((met[0][p] <= met[1][p]) != (axis == 0)) return;
            for (std::size_t r : spans) {
                const Reach& box = reaches[r];
                const int other = 1 - axis;
                if (box.lo[other] <= probes[p].at[other] && probes[p].at[other] <= box.hi[other])
                    hit(probes[p].id, box.id);
            }
        });
}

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
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0) ++children[static_cast<std::size_t>(tree.parent[p])];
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
    auto middleOf = [&](std::size_t p) {
        return folded[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, 0});
    };
    // The ears: panels carrying nothing, on one crease turned square, off no tube's wall.
    std::vector<int> ears;
    for (std::size_t e = 0; e < n; ++e) {
        const int h = tree.hinge[e], w = tree.parent[e];
        if (h < 0 || w < 0 || children[e] != 0 || ofTheTube(w)) continue;
        if (std::abs(std::abs(full[static_cast<std::size_t>(h)]) - 90) > 1) continue;
        ears.push_back(static_cast<int>(e));
    }
    if (ears.empty()) return {};
    {
        // An ear hangs from its one crease alone.
        std::vector<int> creases(n, 0);
        for (const Hinge& g : net.hinges) {
            if (g.a >= 0) ++creases[static_cast<std::size_t>(g.a)];
            if (g.b >= 0) ++creases[static_cast<std::size_t>(g.b)];
        }
        std::erase_if(ears, [&](int e) { return creases[static_cast<std::size_t>(e)] != 1; });
    }
    // The ear's wall stands on the board across its crease where the ear's crease starts,
    // across the ear's: the creases of the wall within half a board of either end of the ear's.
    std::vector<char> earsWall(n, 0), floorOf(n, 0);
    for (int e : ears)
        earsWall[static_cast<std::size_t>(tree.parent[static_cast<std::size_t>(e)])] = 1;
    std::vector<Reach> creaseReach;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        const Reach box{{0, 0, 0, 0},
                        {std::min(g.p.x, g.q.x) - t, std::min(g.p.y, g.q.y) - t},
                        {std::max(g.p.x, g.q.x) + t, std::max(g.p.y, g.q.y) + t},
                        static_cast<int>(h)};
        for (int p : {g.a, g.b})
            if (p >= 0 && earsWall[static_cast<std::size_t>(p)]) {
                creaseReach.push_back(box);
                creaseReach.back().group[0] = p;
            }
    }
    std::vector<Probe> endProbes;
    for (int e : ears) {
        const Hinge& g =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(e)])];
        const int w = tree.parent[static_cast<std::size_t>(e)];
        endProbes.push_back({{w, 0, 0, 0}, {g.p.x, g.p.y}, e});
        endProbes.push_back({{w, 0, 0, 0}, {g.q.x, g.q.y}, e});
    }
    // Each ear and a crease of its wall it starts on, once.
    std::vector<std::pair<int, int>> standing;
    Stab(creaseReach, endProbes, [&](int e, int wh) {
        const int h = tree.hinge[static_cast<std::size_t>(e)],
                  w = tree.parent[static_cast<std::size_t>(e)];
        const Hinge& g = net.hinges[static_cast<std::size_t>(h)];
        if (wh == h || across(wh, w) < 0 || Parallel(g, net.hinges[static_cast<std::size_t>(wh)]) ||
            !(onCrease(g.p, wh) || onCrease(g.q, wh)))
            return;
        standing.emplace_back(e, wh);
    });
    std::sort(standing.begin(), standing.end());
    standing.erase(std::unique(standing.begin(), standing.end()), standing.end());
    if (standing.empty()) return {};
    for (const auto& [e, wh] : standing)
        floorOf[static_cast<std::size_t>(across(wh, tree.parent[static_cast<std::size_t>(e)]))] = 1;
    // The walls beside stand on that board on creases across its own, square to the ear: each
    // board's walls kept by their folded normal (either way round, in cells wider than the
    // degree an ear's may lean off it) and along the board's crease, as far as they reach.
    auto cellOf = [](Vec3 v) {
        return std::array<long long, 3>{static_cast<long long>(std::floor(v.x / kCell)),
                                        static_cast<long long>(std::floor(v.y / kCell)),
                                        static_cast<long long>(std::floor(v.z / kCell))};
    };
    // The directions along which walls of one board in one cell are told apart: along the
    // board's creases, and across them in the walls' plane.
    auto axesOf = [&](std::size_t b, const std::array<long long, 3>& c) {
        const Vec3 mid{(static_cast<double>(c[0]) + 0.5) * kCell,
                       (static_cast<double>(c[1]) + 0.5) * kCell,
                       (static_cast<double>(c[2]) + 0.5) * kCell};
        auto unit = [](Vec3 u) {
            const double len = std::sqrt(Dot(u, u));
            return Vec3{u.x / len, u.y / len, u.z / len};
        };
        Vec3 u = Cross(mid, folded[b].Turn({0, 0, 1}));
        if (Dot(u, u) < 1e-6) u = Cross(mid, std::abs(mid.x) < 0.5 ? Vec3{1, 0, 0} : Vec3{0, 1, 0});
        u = unit(u);
        return std::array<Vec3, 2>{u, unit(Cross(mid, u))};
    };
    struct Beside {
        int vh, v;
    };
    std::vector<Beside> beside;
    std::vector<Reach> wallReach;
    for (std::size_t vh = 0; vh < net.hinges.size(); ++vh) {
        const Hinge& g = net.hinges[vh];
        for (const auto& [b, v] : {std::pair{g.a, g.b}, std::pair{g.b, g.a}}) {
            if (b < 0 || v < 0 || !floorOf[static_cast<std::size_t>(b)] || ofTheTube(v)) continue;
            const auto vi = static_cast<std::size_t>(v);
            const Vec3 nv = folded[vi].Turn({0, 0, 1}), mv = middleOf(vi);
            // Every point of the panel lies within its farthest corner of its middle.
            double reach = 0;
            for (const Vec2 c : net.panels[vi].outline)
                reach = std::max(reach, std::hypot(c.x - net.panels[vi].centroid.x,
                                                   c.y - net.panels[vi].centroid.y));
            reach += kNear * t + t;
            const int id = static_cast<int>(beside.size());
            beside.push_back({static_cast<int>(vh), v});
            for (const Vec3 d : {nv, Vec3{-nv.x, -nv.y, -nv.z}}) {
                const auto c = cellOf(d);
                const auto axes = axesOf(static_cast<std::size_t>(b), c);
                const double at[2] = {Dot(axes[0], mv), Dot(axes[1], mv)};
                wallReach.push_back({{b, c[0], c[1], c[2]},
                                     {at[0] - reach, at[1] - reach},
                                     {at[0] + reach, at[1] + reach},
                                     id});
            }
        }
    }
    std::vector<Probe> earProbes;
    for (std::size_t k = 0; k < standing.size(); ++k) {
        const auto [e, wh] = standing[k];
        const int b = across(wh, tree.parent[static_cast<std::size_t>(e)]);
        const Vec3 ne = folded[static_cast<std::size_t>(e)].Turn({0, 0, 1});
        const Vec3 middle = middleOf(static_cast<std::size_t>(e));
        const auto lo = cellOf({ne.x - kChord, ne.y - kChord, ne.z - kChord});
        const auto hi = cellOf({ne.x + kChord, ne.y + kChord, ne.z + kChord});
        for (long long i = lo[0]; i <= hi[0]; ++i)
            for (long long j = lo[1]; j <= hi[1]; ++j)
                for (long long l = lo[2]; l <= hi[2]; ++l) {
                    const auto axes = axesOf(static_cast<std::size_t>(b), {i, j, l});
                    earProbes.push_back({{b, i, j, l},
                                         {Dot(axes[0], middle), Dot(axes[1], middle)},
                                         static_cast<int>(k)});
                }
    }
    // Each ear found: the board its walls stand on, its crease, its wall's and the outer wall's.
    struct Found {
        int floor, ear, wall, outer;
    };
    std::vector<Found> found;
    Stab(wallReach, earProbes, [&](int k, int id) {
        const auto [e, wh] = standing[static_cast<std::size_t>(k)];
        const auto [vh, v] = beside[static_cast<std::size_t>(id)];
        const int h = tree.hinge[static_cast<std::size_t>(e)],
                  w = tree.parent[static_cast<std::size_t>(e)];
        const int b = across(wh, w);
        if (vh == wh || v == w ||
            Parallel(net.hinges[static_cast<std::size_t>(vh)],
                     net.hinges[static_cast<std::size_t>(wh)]))
            return;
        const Vec3 ne = folded[static_cast<std::size_t>(e)].Turn({0, 0, 1});
        const Vec3 middle = middleOf(static_cast<std::size_t>(e));
        const Vec3 inside = middleOf(static_cast<std::size_t>(b));
        const Pose& pv = folded[static_cast<std::size_t>(v)];
        const Vec3 nv = pv.Turn({0, 0, 1});
        if (std::abs(Dot(nv, ne)) < kParallel) return;
        const Vec3 d = Minus(middle, pv.t);
        const double off = Dot(nv, d);
        if (std::abs(off) > kNear * t) return;
        // On the wall's inside: toward the middle of the board it stands on.
        if (off * Dot(nv, Minus(inside, pv.t)) <= 0) return;
        const Vec2 local{pv.r[0] * d.x + pv.r[3] * d.y + pv.r[6] * d.z,
                         pv.r[1] * d.x + pv.r[4] * d.y + pv.r[7] * d.z};
        if (!InsideRing(net.panels[static_cast<std::size_t>(v)].outline, local)) return;
        found.push_back({b, h, wh, vh});
    });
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
    // Whether each panel hangs, over any panels, from a wall marked, seen from the floor: read
    // down the tree from the floor, each panel after the one it hangs from.
    const HingeTree up = TreeOf(net, floor);
    auto hanging = [&](const std::vector<char>& marked) {
        std::vector<char> hangs(n, 0);
        for (int p : up.order) {
            const auto q = static_cast<std::size_t>(p);
            const int h = up.hinge[q], above = up.parent[q];
            if (h >= 0 && above >= 0)
                hangs[q] =
                    marked[static_cast<std::size_t>(h)] || hangs[static_cast<std::size_t>(above)];
        }
        return hangs;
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
        const std::vector<char> hangs = hanging(marked);
        for (const FoldStep& s : order.steps) {
            FoldStep left;
            for (const Turn& turn : s.turns) {
                if (turn.hinge < 0) continue;
                const auto h = static_cast<std::size_t>(turn.hinge);
                if (earWall[h] || ear[h] || outerWall[h] || held[h] ||
                    (panelOf[h] >= 0 && hangs[static_cast<std::size_t>(panelOf[h])]) != on)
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
