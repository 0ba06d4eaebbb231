// Bevelled corners. An octagonal box's bottom and lid have their corners cut across between two
// walls; the panel on the cut stands as a corner wall, the walls' flaps at that end turn in
// along its inside, and its lining folds down over them (a tab at its foot into the face's
// slot). The angles' search, meeting L x W x H as well with the corner wall doubled flat on its
// face, leaves it so, in the face's own board; here it stands, and the boards along each corner
// are laid one inside the next.
#include "fold/BevelledCorners.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Parallel where the normals lie within a degree of each other, either way round.
const double kOnePlane = std::cos(std::numbers::pi / 180);

double Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The acute angle between two creases' lines, degrees.
double Between(const Hinge& g, const Hinge& h) {
    const double c =
        std::abs((g.q.x - g.p.x) * (h.q.x - h.p.x) + (g.q.y - g.p.y) * (h.q.y - h.p.y)) /
        (LengthOf(g) * LengthOf(h));
    return std::acos(std::min(1.0, c)) * 180 / std::numbers::pi;
}

struct Corner {
    int face = -1, wall = -1;        // the face whose corner is cut, and the corner wall
    std::size_t hinge = 0;           // the corner wall's crease, along the cut
    std::vector<std::size_t> walls;  // the walls' creases beside it
    struct Flap {
        std::size_t hinge;  // the flap's crease
        double turn;        // degrees it turns in by to lie along the corner wall
        std::size_t wall;   // its wall's crease
    };
    std::vector<Flap> flaps;  // the walls' flaps at that end
};

std::vector<Corner> CornersOf(const Net& net) {
    const double reach = 2 * net.thickness + 0.05;
    std::vector<std::vector<std::size_t>> creases(net.panels.size());
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b || LengthOf(g) <= 0) continue;
        creases[static_cast<std::size_t>(g.a)].push_back(h);
        creases[static_cast<std::size_t>(g.b)].push_back(h);
    }
    auto other = [&](std::size_t h, int panel) {
        return net.hinges[h].a == panel ? net.hinges[h].b : net.hinges[h].a;
    };
    // The creases' ends, by x: the creases of a panel ending near a point are looked up.
    struct End {
        double x, y;
        std::size_t hinge;
    };
    std::vector<End> ends;
    for (std::size_t f = 0; f < net.panels.size(); ++f)
        for (std::size_t h : creases[f])
            if (net.hinges[h].a == static_cast<int>(f))
                for (Vec2 e : {net.hinges[h].p, net.hinges[h].q}) ends.push_back({e.x, e.y, h});
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.x < b.x; });
    auto near = [&](Vec2 at, int panel, auto&& visit) {
        auto it = std::lower_bound(ends.begin(), ends.end(), at.x - reach,
                                   [](const End& e, double x) { return e.x < x; });
        for (; it != ends.end() && it->x <= at.x + reach; ++it) {
            const Hinge& g = net.hinges[it->hinge];
            if ((g.a == panel || g.b == panel) && Distance({it->x, it->y}, at) <= reach)
                visit(it->hinge);
        }
    };
    std::vector<Corner> corners;
    for (std::size_t f = 0; f < net.panels.size(); ++f) {
        const int face = static_cast<int>(f);
        if (creases[f].size() < 3) continue;
        for (std::size_t hc : creases[f]) {
            const Hinge& cut = net.hinges[hc];
            // The walls whose creases end within two boards of the cut's ends, slanting to it.
            std::vector<std::pair<std::size_t, int>> walls;  // the wall's crease, its end there
            for (Vec2 e : {cut.p, cut.q})
                near(e, face, [&](std::size_t hw) {
                    const Hinge& w = net.hinges[hw];
                    const double turn = Between(cut, w);
                    if (hw == hc || turn < 10 || turn > 80) return;
                    if (std::any_of(walls.begin(), walls.end(),
                                    [&](const auto& x) { return x.first == hw; }))
                        return;
                    walls.emplace_back(hw, Distance(e, w.p) <= reach ? 0 : 1);
                });
            if (walls.size() != 2) continue;
            Corner c;
            c.face = face;
            c.wall = other(hc, face);
            c.hinge = hc;
            for (const auto& [hw, end] : walls) {
                c.walls.push_back(hw);
                const Hinge& w = net.hinges[hw];
                const int wall = other(hw, face);
                // The wall's flap at that end: a crease square to the wall's from beside its end.
                near(end == 0 ? w.p : w.q, wall, [&](std::size_t hf) {
                    if (hf != hw && Between(net.hinges[hf], w) >= 89 &&
                        std::none_of(c.flaps.begin(), c.flaps.end(),
                                     [&](const auto& x) { return x.hinge == hf; }))
                        c.flaps.push_back({hf, Between(cut, w), hw});
                });
            }
            if (c.flaps.size() == 2) corners.push_back(std::move(c));
        }
    }
    return corners;
}

// Where a panel's board lies along n: its outer and inner faces' places (outer the lesser).
struct Span {
    double outer = 0, inner = 0;
};
Span SpanAlong(const Net& net, const std::vector<Pose>& poses, std::size_t panel, Vec3 n) {
    Span s{1e300, -1e300};
    for (const Vec2& v : net.panels[panel].outline)
        for (double z : {0.0, -net.thickness}) {
            const double d = Dot(poses[panel].Apply({v.x, v.y, z}), n);
            s.outer = std::min(s.outer, d), s.inner = std::max(s.inner, d);
        }
    return s;
}

// The panel's extent in the plane square to n, along u and along n x u.
struct Extent {
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
};
Extent ExtentIn(const Net& net, const std::vector<Pose>& poses, std::size_t panel, Vec3 n, Vec3 u) {
    const Vec3 w = Cross(n, u);
    Extent e;
    for (const Vec2& v : net.panels[panel].outline) {
        const Vec3 p = poses[panel].Apply({v.x, v.y, 0});
        const double c[2] = {Dot(p, u), Dot(p, w)};
        for (int k = 0; k < 2; ++k)
            e.lo[k] = std::min(e.lo[k], c[k]), e.hi[k] = std::max(e.hi[k], c[k]);
    }
    return e;
}
bool Overlap(const Extent& a, const Extent& b) {
    constexpr double kTouch = 0.05;  // mm: boards that only touch edge to edge lie apart
    for (int k = 0; k < 2; ++k)
        if (std::min(a.hi[k], b.hi[k]) - std::max(a.lo[k], b.lo[k]) <= kTouch) return false;
    return true;
}

// Lays the boards along each corner one inside the next (see the header). A rise moves its
// panel and all that hangs beyond it along the panel's normal: the poses are moved so, not
// folded again.
void LayCorners(Net& net, const std::vector<Corner>& corners) {
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    std::vector<std::vector<int>> children(net.panels.size());
    for (std::size_t p = 0; p < net.panels.size(); ++p)
        if (tree.parent[p] >= 0)
            children[static_cast<std::size_t>(tree.parent[p])].push_back(static_cast<int>(p));
    auto beyond = [&](int panel) {
        std::vector<int> out{panel};
        for (std::size_t k = 0; k < out.size(); ++k)
            for (int q : children[static_cast<std::size_t>(out[k])]) out.push_back(q);
        return out;
    };
    auto move = [&](int panel, Vec3 d) {
        for (int q : beyond(panel)) {
            Pose& pose = poses[static_cast<std::size_t>(q)];
            pose.t = {pose.t.x + d.x, pose.t.y + d.y, pose.t.z + d.z};
        }
    };
    auto normalOf = [&](int panel) {
        return poses[static_cast<std::size_t>(panel)].Turn({0, 0, 1});
    };
    // Each corner's boards: its wall and what hangs beyond it (the strip over the top, the
    // lining), and the walls' flaps turned in along it.
    std::vector<std::vector<int>> members(corners.size());
    std::vector<int> wallOf(net.panels.size(), -1);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        members[k] = beyond(corners[k].wall);
        for (const Corner::Flap& f : corners[k].flaps) {
            const Hinge& e = net.hinges[f.hinge];
            members[k].push_back(
                tree.hinge[static_cast<std::size_t>(e.b)] == static_cast<int>(f.hinge) ? e.b : e.a);
        }
        for (int p : members[k])
            if (wallOf[static_cast<std::size_t>(p)] < 0)
                wallOf[static_cast<std::size_t>(p)] = corners[k].wall;
    }
    // The corners along one line: their walls parallel, a few boards apart at most, over each
    // other's area. Sorted by their walls' normals and places, each line is a run.
    struct Key {
        long nx, ny, nz;
        double at;
        std::size_t corner;
    };
    std::vector<Key> keys;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Vec3 n = normalOf(corners[k].wall);
        const Vec2 m = net.panels[static_cast<std::size_t>(corners[k].wall)].centroid;
        keys.push_back(
            {std::lround(n.x * 100), std::lround(n.y * 100), std::lround(n.z * 100),
             Dot(poses[static_cast<std::size_t>(corners[k].wall)].Apply({m.x, m.y, 0}), n), k});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.nx != b.nx) return a.nx < b.nx;
        if (a.ny != b.ny) return a.ny < b.ny;
        if (a.nz != b.nz) return a.nz < b.nz;
        return a.at < b.at;
    });
    const double window = 8 * net.thickness;
    std::vector<char> done(corners.size(), 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Corner& c = corners[keys[i].corner];
        if (done[keys[i].corner]) continue;
        const Vec3 n = normalOf(c.wall);  // inward
        const Hinge& cut = net.hinges[c.hinge];
        const double len = LengthOf(cut);
        const Vec3 u = poses[static_cast<std::size_t>(c.wall)].Turn(
            {(cut.q.x - cut.p.x) / len, (cut.q.y - cut.p.y) / len, 0});
        const Extent reach = ExtentIn(net, poses, static_cast<std::size_t>(c.wall), n, u);
        std::vector<int> group;
        for (std::size_t j = i; j < keys.size(); ++j) {
            const Key& k = keys[j];
            if (k.nx != keys[i].nx || k.ny != keys[i].ny || k.nz != keys[i].nz ||
                k.at > keys[i].at + window)
                break;
            if (done[k.corner] ||
                !Overlap(
                    ExtentIn(net, poses, static_cast<std::size_t>(corners[k.corner].wall), n, u),
                    reach))
                continue;
            done[k.corner] = 1;
            for (int p : members[k.corner])
                if (tree.hinge[static_cast<std::size_t>(p)] >= 0 &&
                    std::abs(Dot(normalOf(p), n)) >= kOnePlane &&
                    std::find(group.begin(), group.end(), p) == group.end())
                    group.push_back(p);
        }
        // Each from where its hinges put it.
        for (int p : group) {
            Hinge& h =
                net.hinges[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(p)])];
            move(p, poses[static_cast<std::size_t>(p)].Turn({0, 0, h.rise}));
            h.rise = 0;
        }
        struct Board {
            int panel;
            double outer;      // where its hinges put it
            double wallOuter;  // where its corner wall stands
        };
        std::vector<Board> boards;
        for (int p : group)
            boards.push_back(
                {p, SpanAlong(net, poses, static_cast<std::size_t>(p), n).outer,
                 SpanAlong(net, poses,
                           static_cast<std::size_t>(wallOf[static_cast<std::size_t>(p)]), n)
                     .outer});
        std::stable_sort(boards.begin(), boards.end(), [](const Board& a, const Board& b) {
            if (a.wallOuter != b.wallOuter) return a.wallOuter < b.wallOuter;
            return a.outer < b.outer;
        });
        // Then on the boards already laid that it lies over.
        std::vector<std::pair<Extent, double>> placed;  // each laid board's extent, inner face
        for (const Board& b : boards) {
            const auto p = static_cast<std::size_t>(b.panel);
            const Extent e = ExtentIn(net, poses, p, n, u);
            double target = b.outer;
            for (const auto& [x, inner] : placed)
                if (Overlap(e, x)) target = std::max(target, inner);
            const double at = SpanAlong(net, poses, p, n).outer;
            if (std::abs(target - at) > 1e-9) {
                Hinge& h = net.hinges[static_cast<std::size_t>(tree.hinge[p])];
                const double rise = -(target - at) / Dot(normalOf(b.panel), n);
                h.rise += rise;
                move(b.panel, poses[p].Turn({0, 0, -rise}));
            }
            placed.emplace_back(e, SpanAlong(net, poses, p, n).inner);
        }
    }
}

}  // namespace

std::vector<CornerFlap> BevelledCornerFlaps(const Net& net, std::span<const double> angles) {
    std::vector<CornerFlap> out;
    auto angle = [&](std::size_t h) { return h < angles.size() ? angles[h] : net.hinges[h].angle; };
    for (const Corner& c : CornersOf(net)) {
        const double standing = angle(c.hinge);
        if (!(std::abs(standing) > 0)) continue;
        for (const Corner::Flap& f : c.flaps)
            if (std::abs(angle(f.wall) - standing) < 1 &&
                std::abs(std::abs(angle(f.hinge)) - f.turn) < 1)
                out.push_back({static_cast<int>(f.hinge), static_cast<int>(f.wall),
                               static_cast<int>(c.hinge)});
    }
    return out;
}

bool StandBevelledCorners(Net& net) {
    const std::vector<Corner> corners = CornersOf(net);
    if (corners.empty()) return false;
    Net trial = net;
    bool changed = false;
    for (const Corner& c : corners) {
        // The corner wall stands as the walls beside it do; their flaps turn in along it.
        // A wall doubled flat onto the face beside a corner wall stands as the other does: the
        // corner wall turns it along the face's edge.
        Hinge &w0 = trial.hinges[c.walls[0]], &w1 = trial.hinges[c.walls[1]];
        const bool flat0 = std::abs(w0.angle) >= 179, flat1 = std::abs(w1.angle) >= 179;
        if (flat0 != flat1) {
            Hinge& doubled = flat0 ? w0 : w1;
            doubled.angle = (flat0 ? w1 : w0).angle;
            doubled.lift = 0, doubled.rise = 0, doubled.slide = 0;
            changed = true;
        }
        const double standing = w0.angle;
        if (w1.angle != standing) continue;
        if (!(std::abs(standing) > 0)) continue;
        Hinge& cut = trial.hinges[c.hinge];
        changed |= cut.angle != standing;
        cut.angle = standing, cut.lift = 0, cut.rise = 0, cut.slide = 0;
        for (const Corner::Flap& flap : c.flaps) {
            Hinge& f = trial.hinges[flap.hinge];
            const double to = std::copysign(flap.turn, f.angle);
            changed |= f.angle != to;
            f.angle = to, f.lift = 0, f.rise = 0, f.slide = 0;
        }
    }
    if (!changed) return false;
    LayCorners(trial, corners);
    if (!(CrossedDepth(trial) < CrossedDepth(net) - 1e-9)) return false;
    net = std::move(trial);
    return true;
}

}  // namespace fold
