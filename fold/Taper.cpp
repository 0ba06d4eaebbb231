// The search stage that stands a tapered tube as its frustum.
#include "fold/Taper.h"
#include "fold/HingeLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace fold {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The sine of the angle between two directions in the flat.
double SineBetween(Vec2 u, Vec2 v) {
    return std::abs(u.x * v.y - u.y * v.x) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
}

Vec2 DirectionOf(const Hinge& h) {
    return {h.q.x - h.p.x, h.q.y - h.p.y};
}

double Apart(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double Apart(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

Vec3 Unit(Vec3 v) {
    const double len = std::hypot(v.x, v.y, v.z);
    return len > 0 ? Vec3{v.x / len, v.y / len, v.z / len} : v;
}

// A side crease's two ends, in the order that matches the ends of the crease before it across
// their wall (the two joined by the wall's bottom edge first in both, the top edge's second).
struct Ends {
    Vec2 a, b;
};
Ends Matching(const Ends& before, Vec2 p, Vec2 q) {
    if (Apart(before.a, p) + Apart(before.b, q) <= Apart(before.a, q) + Apart(before.b, p))
        return {p, q};
    return {q, p};
}

// The panel's free side edge across from the crease: the longest straight run of its outline
// off the crease's line running within 30 degrees of it; false where it has none.
bool FreeSideEdge(const Panel& panel, const Hinge& h, Vec2& from, Vec2& to) {
    const auto& ring = panel.outline;
    const std::size_t n = ring.size();
    if (n < 3) return false;
    const Vec2 u = DirectionOf(h);
    const double len = LengthOf(h);
    auto offLine = [&](Vec2 v) {
        return std::abs(u.x * (v.y - h.p.y) - u.y * (v.x - h.p.x)) / len;
    };
    // Runs of collinear edges: start at a corner, so that no run wraps round the ring.
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = ring[(i + n - 1) % n], c = ring[i], q = ring[(i + 1) % n];
        if (SineBetween({c.x - p.x, c.y - p.y}, {q.x - c.x, q.y - c.y}) > 1e-6) {
            start = i;
            break;
        }
    }
    double best = 0;
    for (std::size_t k = 0; k < n;) {
        const Vec2 p = ring[(start + k) % n];
        std::size_t m = k + 1;
        Vec2 q = ring[(start + m) % n];
        while (m < n) {
            const Vec2 r = ring[(start + m + 1) % n];
            if (SineBetween({q.x - p.x, q.y - p.y}, {r.x - q.x, r.y - q.y}) > 1e-6) break;
            ++m;
            q = r;
        }
        const double run = Apart(p, q);
        if (run > best && SineBetween({q.x - p.x, q.y - p.y}, u) < std::sin(30 * kDegree) &&
            std::min(offLine(p), offLine(q)) > 1) {
            best = run;
            from = p;
            to = q;
        }
        k = m;
    }
    return best > 0;
}

// The tube of the hinges alike start: panels (glue flap first, then the walls) and the hinges
// between them in order; empty where those hinges join no such chain.
struct Tube {
    std::vector<int> panels;
    std::vector<std::size_t> hinges;
};
Tube ChainOf(const Net& net, std::size_t start, std::vector<char>& seen) {
    const std::size_t m = net.hinges.size(), n = net.panels.size();
    const double len0 = LengthOf(net.hinges[start]);
    std::vector<char> alike(m, 0);
    for (std::size_t k = 0; k < m; ++k) {
        const Hinge& g = net.hinges[k];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        alike[k] = std::abs(LengthOf(g) - len0) <= 0.5;
    }
    // Only those joined to start over panels they share: a crease elsewhere that chances to be
    // as long as the side creases (a tuck flap's, a bottom flap's) is no part of the tube.
    std::vector<std::size_t> group{start};
    seen[start] = 1;
    for (std::size_t at = 0; at < group.size() && group.size() <= 25; ++at) {
        const Hinge& g = net.hinges[group[at]];
        for (std::size_t k = 0; k < m; ++k) {
            const Hinge& h = net.hinges[k];
            if (!alike[k] || seen[k] || (h.a != g.a && h.a != g.b && h.b != g.a && h.b != g.b))
                continue;
            seen[k] = 1;
            group.push_back(k);
        }
    }
    if (group.size() < 4 || group.size() > 25) return {};
    std::vector<std::vector<std::size_t>> on(n);
    auto incidences = [&] {
        for (auto& o : on) o.clear();
        for (std::size_t k : group) {
            on[static_cast<std::size_t>(net.hinges[k].a)].push_back(k);
            on[static_cast<std::size_t>(net.hinges[k].b)].push_back(k);
        }
    };
    incidences();
    // A wall's bottom or top crease as long as its side creases: of a panel's alike hinges the
    // two nearest parallel are its sides (they differ by the fanning alone, the bottom and top
    // run across them), the others are left out.
    std::vector<char> out(m, 0);
    bool pruned = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (on[i].size() <= 2) continue;
        std::size_t a = 0, b = 1;
        double least = 2;
        for (std::size_t j = 0; j < on[i].size(); ++j)
            for (std::size_t k = j + 1; k < on[i].size(); ++k)
                if (const double s = SineBetween(DirectionOf(net.hinges[on[i][j]]),
                                                 DirectionOf(net.hinges[on[i][k]]));
                    s < least)
                    least = s, a = j, b = k;
        for (std::size_t j = 0; j < on[i].size(); ++j)
            if (j != a && j != b) out[on[i][j]] = 1, pruned = true;
    }
    if (pruned) {
        group.erase(
            std::remove_if(group.begin(), group.end(), [&](std::size_t k) { return out[k]; }),
            group.end());
        if (group.size() < 4) return {};
        incidences();
    }
    std::vector<int> ends;
    for (std::size_t i = 0; i < n; ++i) {
        if (on[i].size() > 2) return {};
        if (on[i].size() == 1) ends.push_back(static_cast<int>(i));
    }
    if (ends.size() != 2) return {};
    // The glue flap: the smaller end.
    const int first = net.panels[static_cast<std::size_t>(ends[0])].area <=
                              net.panels[static_cast<std::size_t>(ends[1])].area
                          ? ends[0]
                          : ends[1];
    Tube tube{{first}, {}};
    for (std::size_t prev = m; tube.hinges.size() < group.size();) {
        const auto& at = on[static_cast<std::size_t>(tube.panels.back())];
        const auto next =
            std::find_if(at.begin(), at.end(), [&](std::size_t k) { return k != prev; });
        if (next == at.end()) break;
        const Hinge& g = net.hinges[*next];
        tube.panels.push_back(g.a == tube.panels.back() ? g.b : g.a);
        tube.hinges.push_back(*next);
        prev = *next;
    }
    if (tube.hinges.size() != group.size()) return {};
    return tube;
}

std::vector<Pose> PosesAt(const Net& net) {
    return FoldPoses(net, AnglesOf(net), 1, net.base);
}

// How far apart the ends of the hinges the tree from the base does not turn lie, at most.
double LargestTear(const Net& net) {
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<char> turned(net.hinges.size(), 0);
    for (int h : tree.hinge)
        if (h >= 0) turned[static_cast<std::size_t>(h)] = 1;
    const std::vector<Pose> poses = PosesAt(net);
    double most = 0;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (turned[h] || g.a < 0 || g.b < 0 || g.a == g.b) continue;
        for (Vec2 e : {g.p, g.q})
            most = std::max(most, Apart(poses[static_cast<std::size_t>(g.a)].Apply({e.x, e.y, 0}),
                                        poses[static_cast<std::size_t>(g.b)].Apply({e.x, e.y, 0})) -
                                      DoubledGive(net, poses, g));
    }
    return most;
}

// Stands the tube of the chain at the one angle that lays the glue flap in the last wall's
// plane; false (net as it was) where no such angle closes it.
bool StandTube(Net& net, const Tube& tube) {
    const std::size_t walls = tube.panels.size() - 1;
    const auto glue = static_cast<std::size_t>(tube.panels.front());
    const auto last = static_cast<std::size_t>(tube.panels.back());
    const Hinge& lastHinge = net.hinges[tube.hinges.back()];
    // Each wall's two side creases not parallel: the walls fan out in the flat.
    for (std::size_t k = 0; k + 1 < tube.hinges.size(); ++k)
        if (SineBetween(DirectionOf(net.hinges[tube.hinges[k]]),
                        DirectionOf(net.hinges[tube.hinges[k + 1]])) < std::sin(0.2 * kDegree))
            return false;
    double smallest = 1e300;
    for (std::size_t i = 1; i < tube.panels.size(); ++i)
        smallest = std::min(smallest, net.panels[static_cast<std::size_t>(tube.panels[i])].area);
    // Smaller than every wall: a narrow tube's side walls may be less than twice its glue flap.
    if (net.panels[glue].area >= smallest) return false;
    // The glue flap's crease and the last wall's free edge, their ends matched over the walls.
    const Hinge& glued = net.hinges[tube.hinges.front()];
    Ends crease{glued.p, glued.q}, ends = crease;
    for (std::size_t k = 1; k < tube.hinges.size(); ++k)
        ends = Matching(ends, net.hinges[tube.hinges[k]].p, net.hinges[tube.hinges[k]].q);
    Vec2 from{}, to{};
    if (!FreeSideEdge(net.panels[last], lastHinge, from, to)) return false;
    const Ends edge = Matching(ends, from, to);

    Net trial = net;
    auto foldAt = [&](double angle) {
        for (std::size_t h : tube.hinges) trial.hinges[h].angle = angle;
        return PosesAt(trial);
    };
    // How far the glue flap's face lies turned from the last wall's.
    auto miss = [&](double angle) {
        const std::vector<Pose> poses = foldAt(angle);
        const Vec3 f = poses[glue].Turn({0, 0, 1}), w = poses[last].Turn({0, 0, 1});
        return 1 - Dot(f, w);
    };
    double best = 90, least = 1e300;
    for (double a = 1; a < 180; a += 1)
        if (const double m = miss(a); m < least) least = m, best = a;
    double lo = best - 1, hi = best + 1;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 40; ++step) {
        const double c = hi - golden * (hi - lo), d = lo + golden * (hi - lo);
        if (miss(c) < miss(d))
            hi = d;
        else
            lo = c;
    }
    const double angle = (lo + hi) / 2;
    if (miss(angle) > 1 - std::cos(0.5 * kDegree)) return false;
    const std::vector<Pose> poses = foldAt(angle);
    // The last wall's free edge on the glue flap's crease.
    const auto first = static_cast<std::size_t>(tube.panels[1]);
    const double near = 2 * net.thickness + 1;
    if (Apart(poses[last].Apply({edge.a.x, edge.a.y, 0}),
              poses[first].Apply({crease.a.x, crease.a.y, 0})) > near ||
        Apart(poses[last].Apply({edge.b.x, edge.b.y, 0}),
              poses[first].Apply({crease.b.x, crease.b.y, 0})) > near)
        return false;
    if (walls < 3) return false;
    net = std::move(trial);
    return true;
}

// Folds the panels hinged on the walls' ends square to the tube's axis, and those hinged on
// them: flat on an oblique crease, 90 on any other.
void CloseEnds(Net& net, const Tube& tube) {
    const std::size_t n = net.panels.size();
    std::vector<char> inTube(n, 0);
    for (int p : tube.panels) inTube[static_cast<std::size_t>(p)] = 1;
    std::vector<Pose> poses = PosesAt(net);
    // The axis: the side creases' directions, bottom to top, summed.
    const Hinge& glued = net.hinges[tube.hinges.front()];
    Ends ends{glued.p, glued.q};
    Vec3 axis{};
    for (std::size_t k = 0; k < tube.hinges.size(); ++k) {
        const Hinge& g = net.hinges[tube.hinges[k]];
        if (k > 0) ends = Matching(ends, g.p, g.q);
        const auto wall = static_cast<std::size_t>(tube.panels[k + 1]);
        const Vec3 d = Unit(Minus(poses[wall].Apply({ends.b.x, ends.b.y, 0}),
                                  poses[wall].Apply({ends.a.x, ends.a.y, 0})));
        axis = {axis.x + d.x, axis.y + d.y, axis.z + d.z};
    }
    axis = Unit(axis);
    const HingeTree tree = TreeOf(net, net.base);
    // The ends' flaps: hung from a wall of the tube on a crease square to the axis.
    std::vector<std::size_t> flaps;
    std::vector<char> isFlap(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const int parent = tree.parent[i];
        if (inTube[i] || parent < 0 || parent == tube.panels.front() ||
            !inTube[static_cast<std::size_t>(parent)])
            continue;
        const Hinge& g = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
        const Vec3 along =
            Unit(poses[static_cast<std::size_t>(parent)].Turn({g.q.x - g.p.x, g.q.y - g.p.y, 0}));
        if (std::abs(Dot(along, axis)) > std::sin(kDegree)) continue;
        flaps.push_back(i);
        isFlap[i] = 1;
    }
    // A flap's face turns about its crease from its wall's (at 0) through the one at 90.
    Net at = net;
    for (std::size_t i : flaps) at.hinges[static_cast<std::size_t>(tree.hinge[i])].angle = 0;
    const std::vector<Pose> flat = PosesAt(at);
    for (std::size_t i : flaps) at.hinges[static_cast<std::size_t>(tree.hinge[i])].angle = 90;
    const std::vector<Pose> up = PosesAt(at);
    for (std::size_t i : flaps) {
        const Vec3 n0 = flat[i].Turn({0, 0, 1}), n90 = up[i].Turn({0, 0, 1});
        double a = std::atan2(Dot(axis, n90), Dot(axis, n0)) / kDegree;
        if (a <= 0) a += 180;
        if (a > 180) a -= 180;
        net.hinges[static_cast<std::size_t>(tree.hinge[i])].angle = a;
    }
    // What hangs from a flap: a crease oblique to the flap's own lies flat (the corner glued
    // to the next flap), any other folds into the box (a tuck flap) to lie on the wall it
    // tucks against: the wall along its crease nearest it at 90. The walls lean, so that is
    // 90 less or more their lean; square into a leaning wall, the flap would run through it.
    std::vector<std::size_t> tucks;
    for (std::size_t i = 0; i < n; ++i) {
        const int parent = tree.parent[i];
        if (parent < 0 || !isFlap[static_cast<std::size_t>(parent)]) continue;
        Hinge& g = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
        const Hinge& own =
            net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(parent)])];
        const double s = SineBetween(DirectionOf(g), DirectionOf(own));
        const bool oblique = s > std::sin(kDegree) && s < std::cos(kDegree);
        g.angle = oblique ? 0 : 90;
        if (!oblique) tucks.push_back(i);
    }
    if (tucks.empty()) return;
    at = net;
    for (std::size_t i : tucks) at.hinges[static_cast<std::size_t>(tree.hinge[i])].angle = 0;
    const std::vector<Pose> tuckFlat = PosesAt(at);
    const std::vector<Pose> tuckUp = PosesAt(net);
    for (std::size_t i : tucks) {
        Hinge& g = net.hinges[static_cast<std::size_t>(tree.hinge[i])];
        const auto parent = static_cast<std::size_t>(tree.parent[i]);
        const Vec3 along = Unit(tuckUp[parent].Turn({g.q.x - g.p.x, g.q.y - g.p.y, 0}));
        const Vec2 c = net.panels[i].centroid;
        const Vec3 centre = tuckUp[i].Apply({c.x, c.y, 0});
        const Vec3 n0 = tuckFlat[i].Turn({0, 0, 1}), n90 = tuckUp[i].Turn({0, 0, 1});
        double nearest = 1e300;
        for (std::size_t k = 1; k < tube.panels.size(); ++k) {
            const auto wall = static_cast<std::size_t>(tube.panels[k]);
            const Vec3 t = tuckUp[wall].Turn({0, 0, 1});
            if (std::abs(Dot(t, along)) > std::sin(kDegree)) continue;
            const Vec2 w = net.panels[wall].centroid;
            const double off = std::abs(Dot(t, Minus(centre, tuckUp[wall].Apply({w.x, w.y, 0}))));
            double a = std::atan2(Dot(t, n90), Dot(t, n0)) / kDegree;
            if (a <= 0) a += 180;
            if (a > 180) a -= 180;
            if (off < nearest && std::abs(a - 90) < 30) nearest = off, g.angle = a;
        }
    }
}

}  // namespace

bool FoldTaperedTube(Net& net) {
    const std::size_t m = net.hinges.size(), n = net.panels.size();
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= n) return false;
    std::vector<char> seen(m, 0);
    for (std::size_t start = 0; start < m; ++start) {
        const Hinge& h0 = net.hinges[start];
        if (seen[start] || h0.a < 0 || h0.b < 0 || h0.a == h0.b) continue;
        const Tube tube = ChainOf(net, start, seen);
        if (tube.panels.empty()) continue;
        // The tube is stood from one of its walls: where an end's flap or the lid is the
        // largest panel (a low tube, a square one whose lid is as large as its top), from the
        // largest wall. The net's hinges are a tree, so the angles fold the same box from the
        // net's own base, which is kept.
        Net trial = net;
        if (std::find(tube.panels.begin() + 1, tube.panels.end(), net.base) == tube.panels.end())
            trial.base =
                *std::max_element(tube.panels.begin() + 1, tube.panels.end(), [&](int a, int b) {
                    return net.panels[static_cast<std::size_t>(a)].area <
                           net.panels[static_cast<std::size_t>(b)].area;
                });
        if (!StandTube(trial, tube)) continue;
        CloseEnds(trial, tube);
        if (LargestTear(trial) > 0.05) continue;
        trial.base = net.base;
        if (LargestTear(trial) > 0.05) continue;
        net = std::move(trial);
        return true;
    }
    return false;
}

bool RunsAlong(const Hinge& g, const Hinge& h) {
    // A tapered tube's walls fan by some degrees each; a crease across runs far off that.
    constexpr double kFanning = 10;
    return Parallel(g, h) ||
           SineBetween(DirectionOf(g), DirectionOf(h)) <= std::sin(kFanning * kDegree);
}

}  // namespace fold
