// The erected box's angles of a catalogue style, from its die: every hinge starts at 90 degrees
// to the inside; where the creases close a ring (a tube of more or fewer than four walls, a
// lid's side flaps, webbed corners), the angles are moved, least squares, until each hinge that
// closes a ring meets where both its panels put it, as little from 90 as that takes. A style
// whose rings do not close so keeps 90 everywhere.
#include "fold/Defaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "doc/Document.h"
#include "doc/Records.h"
#include "fold/BackToBack.h"
#include "fold/Bags.h"
#include "fold/BevelledCorners.h"
#include "fold/Centre.h"
#include "fold/Coils.h"
#include "fold/CornerFlapTray.h"
#include "fold/Crossings.h"
#include "fold/DefaultsSearchGable.h"
#include "fold/DefaultsSearchMisc.h"
#include "fold/DoubleWalls.h"
#include "fold/Doubled.h"
#include "fold/DoubledFlaps.h"
#include "fold/FlaredTray.h"
#include "fold/FlatTongues.h"
#include "fold/FoldedBack.h"
#include "fold/GluedCornerTrays.h"
#include "fold/Handle.h"
#include "fold/Headers.h"
#include "fold/HeldBoards.h"
#include "fold/HingeLines.h"
#include "fold/HollowWalls.h"
#include "fold/Judge.h"
#include "fold/LinearSolve.h"
#include "fold/Linings.h"
#include "fold/Order.h"
#include "fold/Overlap.h"
#include "fold/Paces.h"
#include "fold/Pieces.h"
#include "fold/PolygonLid.h"
#include "fold/ReadyGlued.h"
#include "fold/RimEars.h"
#include "fold/RingTurns.h"
#include "fold/Square.h"
#include "fold/SquareCorners.h"
#include "fold/Stack.h"
#include "fold/StandingPartitions.h"
#include "fold/StraightLinings.h"
#include "fold/Straps.h"
#include "fold/StripFlaps.h"
#include "fold/StripWalls.h"
#include "fold/Strips.h"
#include "fold/Taper.h"
#include "fold/TearStrips.h"
#include "fold/Tongues.h"
#include "fold/TriangleTube.h"
#include "fold/Tube.h"
#include "fold/TubeBottoms.h"
#include "fold/TurnOvers.h"
#include "fold/Twist.h"
#include "fold/WallBase.h"
#include "fold/Webs.h"
#include "fold/WrapWalls.h"
#include "fold/Wraps.h"

namespace fold {
namespace {

constexpr double kClosed = 0.05;  // mm a hinge's ends may lie apart where a ring closes
constexpr double kPull = 0.02;    // mm of tear worth a degree away from the start
// At most so many angles moved and ring-closing hinges met: beyond, the rings are a curved
// crease's chords, which fold no rigid box.
constexpr std::size_t kMostFree = 96;
constexpr std::size_t kMostRings = 48;

// Which hinges the poses turn (those of the breadth-first tree from the base) and which close a
// ring; the same walk as FoldPoses.
std::vector<char> TreeHinges(const Net& net) {
    std::vector<char> tree(net.hinges.size(), 0);
    for (int h : TreeOf(net, net.base).hinge)
        if (h >= 0) tree[static_cast<std::size_t>(h)] = 1;
    return tree;
}

// How far apart the ends of the ring-closing hinges lie, each coordinate one residual; with
// give, how far each end may lie apart and be met (a web doubled flat, `DoubledGive`).
std::vector<double> TearsAt(const Net& net, const std::vector<char>& tree,
                            const std::vector<Pose>& poses, std::vector<double>* give = nullptr) {
    std::vector<double> r;
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        if (tree[h]) continue;
        const Hinge& hinge = net.hinges[h];
        if (hinge.a < 0 || hinge.b < 0 || hinge.a == hinge.b) continue;
        if (give) give->insert(give->end(), 2, DoubledGive(net, poses, hinge));
        for (Vec2 e : {hinge.p, hinge.q}) {
            const Vec3 a = poses[static_cast<std::size_t>(hinge.a)].Apply({e.x, e.y, 0});
            const Vec3 b = poses[static_cast<std::size_t>(hinge.b)].Apply({e.x, e.y, 0});
            r.push_back(a.x - b.x);
            r.push_back(a.y - b.y);
            r.push_back(a.z - b.z);
        }
    }
    return r;
}
std::vector<double> Tears(const Net& net, const std::vector<char>& tree,
                          const std::vector<double>& angles, std::vector<double>* give = nullptr) {
    return TearsAt(net, tree, FoldPoses(net, angles, 1, net.base), give);
}

double Largest(const std::vector<double>& r, const std::vector<double>* give = nullptr) {
    double most = 0;
    for (std::size_t i = 0; i + 2 < r.size(); i += 3)
        most = std::max(most, std::hypot(r[i], r[i + 1], r[i + 2]) - (give ? (*give)[i / 3] : 0));
    return most;
}

// The angle the poses leave between a hinge's two panels, measured as FoldPoses turns it:
// positive where the panel b folds up from a.
double DihedralOf(const Net& net, const std::vector<Pose>& poses, const Hinge& h) {
    const Pose& pa = poses[static_cast<std::size_t>(h.a)];
    const Pose& pb = poses[static_cast<std::size_t>(h.b)];
    const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
    // Across the hinge, into panel b, in the flat.
    Vec2 across{-(h.q.y - h.p.y) / len, (h.q.x - h.p.x) / len};
    const Vec2 c = net.panels[static_cast<std::size_t>(h.b)].centroid;
    if ((c.x - h.p.x) * across.x + (c.y - h.p.y) * across.y < 0) across = {-across.x, -across.y};
    // Panel b's direction across the hinge and a's own, and a's inside normal.
    const Vec3 v = pb.Turn({across.x, across.y, 0});
    const Vec3 flat = pa.Turn({across.x, across.y, 0});
    const Vec3 up = pa.Turn({0, 0, 1});
    const double x = v.x * flat.x + v.y * flat.y + v.z * flat.z;
    const double y = v.x * up.x + v.y * up.y + v.z * up.z;
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

// The folded board's box, its three sides longest first.
std::array<double, 3> FoldedSides(const Net& net, const std::vector<double>& angles) {
    const std::vector<Pose> poses = FoldPoses(net, angles, 1, net.base);
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        if (net.panels[i].gable) continue;  // the box under a gable top is L x W x H
        for (const Vec2& v : net.panels[i].outline)
            for (double z : {0.0, -net.thickness}) {
                const Vec3 p = poses[i].Apply({v.x, v.y, z});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
    }
    std::array<double, 3> s{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z};
    std::sort(s.begin(), s.end(), std::greater<>());
    return s;
}

// How far a fold stands from the sizes given longest first, side by side.
double OffTheSizes(const Net& n, const std::array<double, 3>& sorted) {
    const auto sides = FoldedSides(n, AnglesOf(n));
    double o = 0;
    for (std::size_t k = 0; k < 3; ++k) o += std::abs(sides[k] - sorted[k]);
    return o;
}

}  // namespace

namespace {

// CloseRings in at most so many steps of the least squares.
void CloseRingsWithin(Net& net, int steps) {
    const std::vector<char> tree = TreeHinges(net);
    std::vector<double> angles = AnglesOf(net);
    std::vector<double> give;
    std::vector<double> r = Tears(net, tree, angles, &give);
    // Those hinges given the angle their panels make, so another base folds the same box.
    auto meet = [&] {
        const std::vector<Pose> poses = FoldPoses(net, angles, 1, net.base);
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            net.hinges[h].angle = tree[h] ? angles[h] : DihedralOf(net, poses, net.hinges[h]);
    };
    if (r.empty()) return;
    if (Largest(r, &give) <= kClosed) return meet();

    std::vector<std::size_t> free;
    for (std::size_t h = 0; h < net.hinges.size(); ++h)
        if (tree[h]) free.push_back(h);
    const std::size_t n = free.size();
    if (n > kMostFree || r.size() > 3 * 2 * kMostRings) return;
    const std::vector<double> start = angles;
    auto cost = [&](const std::vector<double>& res, const std::vector<double>& a) {
        double c = 0;
        for (double v : res) c += v * v;
        for (std::size_t k : free) c += kPull * kPull * (a[k] - start[k]) * (a[k] - start[k]);
        return c;
    };
    double now = cost(r, angles), damping = 1e-3;
    // Each free hinge's panel: moving its angle refolds only what hangs beyond it.
    const HingeTree walk = TreeOf(net, net.base);
    std::vector<int> beyond(net.hinges.size(), -1);
    for (std::size_t i = 0; i < walk.hinge.size(); ++i)
        if (walk.hinge[i] >= 0)
            beyond[static_cast<std::size_t>(walk.hinge[i])] = static_cast<int>(i);
    for (int step = 0; step < steps && Largest(r, &give) > kClosed / 10; ++step) {
        // The residuals' derivatives by each free angle, a degree's difference.
        std::vector<std::vector<double>> jac(n);
        std::vector<std::vector<std::size_t>> nonzero(n);
        const std::vector<Pose> at = FoldPoses(net, walk, angles, 1);
        std::vector<Pose> poses;
        for (std::size_t j = 0; j < n; ++j) {
            std::vector<double> moved = angles;
            moved[free[j]] += 1e-3;
            poses = at;
            RefoldBeyond(net, walk, moved, 1, beyond[free[j]], poses);
            const std::vector<double> rm = TearsAt(net, tree, poses);
            jac[j].resize(r.size());
            nonzero[j].clear();
            for (std::size_t i = 0; i < r.size(); ++i) {
                jac[j][i] = (rm[i] - r[i]) / 1e-3;
                if (jac[j][i] != 0) nonzero[j].push_back(i);
            }
        }
        // The sums over the residuals both angles move, in their order: a residual an angle
        // leaves where it is adds nothing.
        std::vector<double> a(n * n, 0), g(n, 0);
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t k = j; k < n; ++k) {
                double s = 0;
                const std::vector<std::size_t>&u = nonzero[j], &v = nonzero[k];
                for (std::size_t x = 0, y = 0; x < u.size() && y < v.size();) {
                    if (u[x] < v[y]) {
                        ++x;
                    } else if (v[y] < u[x]) {
                        ++y;
                    } else {
                        s += jac[j][u[x]] * jac[k][u[x]];
                        ++x, ++y;
                    }
                }
                a[j * n + k] = a[k * n + j] = s;
            }
            for (std::size_t i : nonzero[j]) g[j] -= jac[j][i] * r[i];
            a[j * n + j] += kPull * kPull;
            g[j] -= kPull * kPull * (angles[free[j]] - start[free[j]]);
        }
        bool better = false;
        for (int tries = 0; tries < 8 && !better; ++tries) {
            std::vector<double> m = a, d = g;
            for (std::size_t j = 0; j < n; ++j) m[j * n + j] *= 1 + damping;
            if (!SolveLinear(m, d, n)) break;
            std::vector<double> next = angles;
            for (std::size_t j = 0; j < n; ++j)
                next[free[j]] = std::clamp(next[free[j]] + d[j], -180.0, 180.0);
            std::vector<double> gn;
            const std::vector<double> rn = Tears(net, tree, next, &gn);
            const double c = cost(rn, next);
            if (c < now) {
                angles = next, r = rn, give = gn, now = c;
                damping = std::max(damping / 3, 1e-7);
                better = true;
            } else {
                damping *= 10;
            }
        }
        if (!better) break;
    }
    if (Largest(r, &give) > kClosed) return;  // no closed box near: 90 it stays
    // The steps turn the whole box too (the gap between a ring's panels turns with every hinge
    // above the ring): each angle the rings close as well without goes back to where it was.
    const double closed = Largest(r, &give);
    for (std::size_t k : free) {
        if (angles[k] == start[k]) continue;
        std::vector<double> back = angles;
        back[k] = start[k];
        std::vector<double> gb;
        const std::vector<double> rb = Tears(net, tree, back, &gb);
        if (Largest(rb, &gb) <= closed + 1e-6) angles = std::move(back), r = rb, give = gb;
    }
    meet();
}

}  // namespace

void CloseRings(Net& net) {
    CloseRingsWithin(net, 60);
}

namespace {

// How far the panel reaches along the hinge's line, end to end.
double AlongHinge(const Panel& panel, const Hinge& h) {
    const double len = LengthOf(h);
    const double ux = (h.q.x - h.p.x) / len, uy = (h.q.y - h.p.y) / len;
    double lo = 1e300, hi = -1e300;
    for (const Vec2& v : panel.outline) {
        const double u = (v.x - h.p.x) * ux + (v.y - h.p.y) * uy;
        lo = std::min(lo, u), hi = std::max(hi, u);
    }
    return hi > lo ? hi - lo : 0;
}

// The hinges that may fold a double wall: the wall a strip between two parallel hinges, the
// lining beyond it as deep as the strip is wide (an inner wall as high as the wall it lines),
// each with the lining. Read both ways, the wall is the one whose other hinge holds the larger
// panel (the bottom, not the lining's locking tab).
std::vector<std::pair<std::size_t, int>> DoubleWallHinges(const Net& net) {
    std::vector<std::pair<std::size_t, int>> out;
    for (std::size_t i = 0; i < net.hinges.size(); ++i) {
        const Hinge& h = net.hinges[i];
        int lining = -1;
        double held = -1;
        int ways = 0;
        for (const auto& [a, b] : {std::pair{h.a, h.b}, std::pair{h.b, h.a}}) {
            const Panel& wall = net.panels[static_cast<std::size_t>(a)];
            const Panel& lines = net.panels[static_cast<std::size_t>(b)];
            bool reads = false;
            for (std::size_t j = 0; j < net.hinges.size(); ++j) {
                const Hinge& g = net.hinges[j];
                if (j == i || (g.a != a && g.b != a) || !Parallel(g, h)) continue;
                const double width = std::abs(Across(h, g.p));
                const int beyond = g.a == a ? g.b : g.a;
                const double area = net.panels[static_cast<std::size_t>(beyond)].area;
                // A lining may stand short of its wall by the boards it rests on at the foot
                // (a tray's webs and the other linings' feet: four on a shirt box), on thick
                // board two millimetres more at most.
                const double over = Depth(lines, h) - width;
                if (width > 1 && over <= 2 * net.thickness + 1 &&
                    over >= -(2 * net.thickness + 1 + std::min(2 * net.thickness, 2.0)) &&
                    Depth(wall, h) <= width + 2 * net.thickness + 1) {
                    reads = true;
                    if (area > held) lining = b, held = area;
                }
            }
            ways += reads ? 1 : 0;
        }
        // Read both ways and joined round a ring besides (a tray's side wall as deep as its
        // bottom is wide, where L = H, the two hinged to the end walls over the corner webs):
        // no lining, two faces of the box.
        if (lining >= 0 && ways == 2 && OnARing(net, i)) continue;
        // A lining lies inside its wall: a panel reaching past the wall's ends along the hinge
        // by more than the boards at the corners (a lid over the walls' end flaps, wider than
        // the back wall it hangs from) closes the box, it does not line it.
        if (lining >= 0) {
            const int wall = lining == h.a ? h.b : h.a;
            if (AlongHinge(net.panels[static_cast<std::size_t>(lining)], h) >
                AlongHinge(net.panels[static_cast<std::size_t>(wall)], h) + 2 * net.thickness + 1)
                continue;
        }
        if (lining >= 0) out.emplace_back(i, lining);
    }
    return out;
}

// A tube's box read from its walls, where the base is one of them (no panel lies between the
// others): the walls stand in a row over parallel creases, one after the next, and the flaps
// on their ends hang over creases across them, one deep. The row is the longer of the two
// runs of parallel creases through the base (four walls and a glue flap against a flap, its
// wall and the flap at its other end); its walls' widths across the creases are L and W (the
// widest and the widest beside it) and their depth along them H. None where the runs are as
// long as each other or the row is no tube's (fewer than four panels).
std::optional<std::array<double, 3>> TubeWallsBox(const Net& net, int base) {
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    auto unit = [&](const Hinge& h) {
        const double len = LengthOf(h);
        return Vec2{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len};
    };
    auto along = [](Vec2 d, Vec2 e) { return std::abs(d.x * e.y - d.y * e.x) <= 1e-3; };
    // The panels in a row from the base over creases running along d, each with the panels
    // beside it in the row.
    auto rowAlong = [&](Vec2 d, std::vector<std::vector<int>>& beside) {
        std::vector<int> row{base};
        std::vector<char> seen(net.panels.size(), 0);
        seen[static_cast<std::size_t>(base)] = 1;
        beside.assign(net.panels.size(), {});
        for (std::size_t k = 0; k < row.size(); ++k) {
            const int p = row[k];
            for (std::size_t h : on[static_cast<std::size_t>(p)]) {
                const Hinge& g = net.hinges[h];
                if (LengthOf(g) <= 0 || !along(unit(g), d)) continue;
                const int o = g.a == p ? g.b : g.a;
                beside[static_cast<std::size_t>(p)].push_back(o);
                if (!seen[static_cast<std::size_t>(o)])
                    seen[static_cast<std::size_t>(o)] = 1, row.push_back(o);
            }
        }
        return row;
    };
    // The base's crease directions, two at most for a wall (its sides and its ends).
    std::vector<Vec2> ways;
    for (std::size_t h : on[static_cast<std::size_t>(base)]) {
        const Hinge& g = net.hinges[h];
        if (LengthOf(g) <= 0) continue;
        const Vec2 d = unit(g);
        if (std::none_of(ways.begin(), ways.end(), [&](Vec2 e) { return along(d, e); }))
            ways.push_back(d);
    }
    if (ways.empty() || ways.size() > 2) return std::nullopt;
    std::vector<std::vector<int>> beside, besideOther;
    std::vector<int> row = rowAlong(ways[0], beside);
    Vec2 d = ways[0];
    if (ways.size() == 2) {
        std::vector<int> other = rowAlong(ways[1], besideOther);
        if (other.size() == row.size()) return std::nullopt;
        if (other.size() > row.size()) row = std::move(other), beside = besideOther, d = ways[1];
    }
    if (row.size() < 4) return std::nullopt;
    // A panel's extent along the creases and across them.
    auto extent = [&](int p, Vec2 e) {
        double lo = 1e300, hi = -1e300;
        for (const Vec2& v : net.panels[static_cast<std::size_t>(p)].outline) {
            const double u = v.x * e.x + v.y * e.y;
            lo = std::min(lo, u), hi = std::max(hi, u);
        }
        return hi - lo;
    };
    const Vec2 across{-d.y, d.x};
    int widest = row.front();
    for (int p : row)
        if (extent(p, across) > extent(widest, across)) widest = p;
    double next = 0;
    for (int p : beside[static_cast<std::size_t>(widest)]) next = std::max(next, extent(p, across));
    // A tube's walls go L, W, L, W: the widest has a wall beside it with another as wide as
    // the widest beyond. A bottom with its lid and the lid's flap in a row is no tube.
    const double alike = 2 * net.thickness + 1;
    bool tube = false;
    for (int p : beside[static_cast<std::size_t>(widest)])
        for (int o : beside[static_cast<std::size_t>(p)])
            tube = tube ||
                   (o != widest && std::abs(extent(o, across) - extent(widest, across)) <= alike);
    const double height = extent(base, d);
    if (!tube || next <= 0 || height <= 0) return std::nullopt;
    return std::array<double, 3>{extent(widest, across), next, height};
}

}  // namespace

bool IsStyleLayer(const doc::CVeltranoDoc& d, int layerCode) {
    const bool modelLayer = layerCode == doc::layer::Bottom || layerCode == doc::layer::Lid ||
                            layerCode == doc::layer::BottomLiner ||
                            layerCode == doc::layer::LidLiner;
    return modelLayer && !d.m_strModelName.empty();
}

void SetDefaultAngles(Net& net, const doc::CVeltranoDoc& d, int layerCode) {
    // A catalogue style's blank: the model's own layers of a drawing a generator made.
    if (!IsStyleLayer(d, layerCode)) return;
    // A lid's sizes are its own: L x W x H are the tray's, and a lid searched toward them
    // stands its walls doubled flat or out to reach H. It is searched from its panels.
    if (layerCode == doc::layer::Lid || layerCode == doc::layer::LidLiner) return SearchAngles(net);
    // A wall's tongues stand above H by design: the box is met with them standing, not laid
    // down with their wall.
    std::array<double, 3> box =
        BoxAsDrawn(d.m_strModelName, d.m_dLength, d.m_dWidth, d.m_dHeight, d.m_dTopWidth);
    box[2] += TongueDepth(net);
    const auto fold = [&box](Net& n) {
        Net closed;
        FoldToBox(n, box, &closed);
        // A glued-corner tray's boards on each wall in the order the die glues them.
        LayGluedCornerTrayWalls(n);
        // Boards meeting square at a corner, the one's edge in the other's face, pressed apart.
        StepSquareCornersApart(n);
        // A tongue with no room to turn down into the box, left flat (fold/FlatTongues.h).
        LayTonguesFlatWhereTheyCross(n);
        // Still crossing where the bottom flaps stayed doubled for the order's sake: closed
        // across the tube, if its corners pressed apart then fold it clean. A clean order is no
        // reason to keep boards in one another in the folded box.
        if (!closed.panels.empty() && CrossedDepth(n) > 0) {
            StepSquareCornersApart(closed);
            if (CrossedDepth(closed) <= 0) n = std::move(closed);
        }
        // Flaps doubled onto a wall's inside where the wall's partitions turn in, outside it
        // (fold/ReadyGlued.h).
        DoubleFlapsOutsideWallsTheyWouldBlock(n);
        // A face's corners cut across between its walls stand as corner walls (an octagonal
        // box).
        StandBevelledCorners(n);
        // The ears at rims' ends outside the walls they come down along (fold/RimEars.h).
        LayEarsOutsideTheirWalls(n);
    };
    // Where the base is a flap larger than the walls and the box so crosses, it is folded from
    // the tube's wall (fold/WallBase.h).
    std::array<double, 3> sorted = box;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    FoldFromTheWallWhereItCrosses(net, fold,
                                  [&sorted](const Net& n) { return OffTheSizes(n, sorted); });
}

void SearchAngles(Net& net, bool noStyle) {
    // No sizes to meet: the box is read from the panels. The bottom (the panel between the
    // others, where one is; else the base, a tube's wall) and the panels hinged to it stand as
    // the box's sides: L and W its extent along its longest edge and across, H the deepest
    // panel hinged to it.
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= net.panels.size()) return;
    // The centre among the panels the hinges hold: a card cut beside the blank, hinged to
    // nothing, is no panel of the box.
    std::vector<int> held, heldHinges;
    const int centre = [&] {
        const int c = CentrePanel(PieceNet(net, net.base, held, heldHinges));
        return c >= 0 ? held[static_cast<std::size_t>(c)] : -1;
    }();
    const int bottom = centre >= 0 ? centre : net.base;
    const Panel& base = net.panels[static_cast<std::size_t>(bottom)];
    Vec2 along{1, 0};
    double longest = 0;
    for (std::size_t i = 0; i < base.outline.size(); ++i) {
        const Vec2 p = base.outline[i], q = base.outline[(i + 1) % base.outline.size()];
        const double len = std::hypot(q.x - p.x, q.y - p.y);
        if (len > longest) longest = len, along = {(q.x - p.x) / len, (q.y - p.y) / len};
    }
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const Vec2& v : base.outline) {
        const double u[2] = {v.x * along.x + v.y * along.y, -v.x * along.y + v.y * along.x};
        for (int k = 0; k < 2; ++k) lo[k] = std::min(lo[k], u[k]), hi[k] = std::max(hi[k], u[k]);
    }
    // The panels hinged to the bottom, each with its depth off its crease; H the deepest. The
    // deepest may be the bottom's twin (as deep as the bottom is across that crease, hinged
    // along its edge: a lid or a face doubled over it), which closes the box rather than walls
    // it: then H is the deepest pair of walls on opposite edges, as deep as each other, where
    // there is one (a cube's walls are all the bottom's twins, and have none).
    auto across = [&](const Hinge& h, bool along) {
        const double len = LengthOf(h), ux = (h.q.x - h.p.x) / len, uy = (h.q.y - h.p.y) / len;
        double a = 1e300, b = -1e300;
        for (const Vec2& v : base.outline) {
            const double u = along ? v.x * ux + v.y * uy : v.y * ux - v.x * uy;
            a = std::min(a, u), b = std::max(b, u);
        }
        return b - a;
    };
    // A wall's crease runs along most of the bottom's edge (not a corner's flap or a tab).
    auto spans = [&](const Hinge& h) { return 2 * LengthOf(h) >= across(h, true); };
    // The panel a crease of the bottom holds.
    auto onIt = [&](const Hinge& h) -> const Panel& {
        return net.panels[static_cast<std::size_t>(h.a == bottom ? h.b : h.a)];
    };
    // A crease bent back on itself round the bottom (a U round a panel set into another) folds
    // about the line through its ends, which no edge of the bottom runs along: no rigid board
    // turns about it, and no wall stands on it. An arc's chords turn less.
    auto bent = [&](const Hinge& h) {
        return RunAlong(base, h) <= LengthOf(h) / 2 && CreaseTurn(base, onIt(h)) >= 150;
    };
    std::vector<std::pair<const Hinge*, double>> standing;
    for (const Hinge& h : net.hinges)
        if ((h.a == bottom) != (h.b == bottom) && h.a >= 0 && h.b >= 0 && LengthOf(h) > 0 &&
            !bent(h))
            standing.emplace_back(&h, Depth(onIt(h), h));
    const double alike = 2 * net.thickness;
    // Two creases on opposite edges of the bottom.
    auto opposite = [&](const Hinge& g, const Hinge& h) {
        return Parallel(g, h) && std::abs(Across(g, h.p)) > alike;
    };
    double height = 0, paired = 0;
    const Hinge* deepest = nullptr;
    std::pair<const Hinge*, const Hinge*> pair{nullptr, nullptr};
    for (std::size_t i = 0; i < standing.size(); ++i) {
        const auto& [g, depth] = standing[i];
        if (depth > height) height = depth, deepest = g;
        for (std::size_t k = i + 1; k < standing.size(); ++k) {
            const auto& [h, other] = standing[k];
            if (opposite(*g, *h) && spans(*g) && spans(*h) && std::abs(depth - other) <= alike &&
                std::min(depth, other) > paired)
                paired = std::min(depth, other), pair = {g, h};
        }
    }
    // The walls the height is read from stand on the bottom to meet it: turned out, they would
    // hang under it as deep, and the bottom would be no floor.
    std::vector<char> upright(net.hinges.size(), 0);
    auto stands = [&](const Hinge* h) {
        if (h) upright[static_cast<std::size_t>(h - net.hinges.data())] = 1;
    };
    if (deepest && paired > 0 && spans(*deepest) &&
        std::abs(height - across(*deepest, false)) <= alike + 1)
        height = paired, stands(pair.first), stands(pair.second);
    if (longest <= 0 || height <= 0) return;  // nothing stands on the base: it lies flat
    std::array<double, 3> box{hi[0] - lo[0], hi[1] - lo[1], height};
    // A bottom narrower than the two panels on its opposite edges are deep, as deep as each
    // other and both reaching farther along their creases than it does (a clamshell's back,
    // cut shorter than the tray and the lid it joins), stands as wide as they do.
    for (std::size_t i = 0; i < standing.size(); ++i)
        for (std::size_t k = i + 1; k < standing.size(); ++k) {
            const Hinge &g = *standing[i].first, &h = *standing[k].first;
            if (!opposite(g, h) || across(g, false) >= height ||
                std::abs(standing[i].second - height) > alike ||
                std::abs(standing[k].second - height) > alike)
                continue;
            const double len = LengthOf(g);
            const double c =
                std::abs((g.q.x - g.p.x) / len * along.x + (g.q.y - g.p.y) / len * along.y);
            double& side = c > 0.999 ? box[0] : box[1];
            if (c > 0.999 || c < 0.001)
                side = std::max(side, std::min(AlongHinge(onIt(g), g), AlongHinge(onIt(h), h)));
        }
    // Rolls hung from the bottom roll up on it where their tubes lie side by side within it (a
    // sleeve's halves closing over the bottom); where they are wider together than the bottom,
    // each stands up beside it, out as far as its second panel is wide, and the box is as wide
    // as the bottom and its rolls (a wrap's, as the style's width counts them).
    if (bottom == net.base) {
        double beside[2] = {0, 0};  // the rolls' widths across the creases along and across L
        for (const RollBeside& roll : RollsBesideTheBase(net)) {
            const Hinge& g = net.hinges[roll.crease];
            const double c =
                std::abs((g.q.x - g.p.x) * along.x + (g.q.y - g.p.y) * along.y) / LengthOf(g);
            if (c > 0.999) beside[1] += roll.width;
            if (c < 0.001) beside[0] += roll.width;
        }
        for (int k = 0; k < 2; ++k)
            if (beside[k] > box[k]) box[k] += beside[k];
    }
    // A tube's wall as base: the deepest panel on it may be a flap closing an end (a carrier's
    // handle), deeper than the walls are high; the box is its walls'.
    // A base on one crease alone is no wall but a flap closing the tube's end (a bag's bottom
    // flap larger than its walls): the tube is read from the wall it hangs from.
    if (bottom == net.base && centre < 0) {
        auto walls = TubeWallsBox(net, bottom);
        int creases = 0, wall = -1;
        for (const Hinge& h : net.hinges)
            if ((h.a == bottom) != (h.b == bottom) && h.a >= 0 && h.b >= 0 && LengthOf(h) > 0)
                ++creases, wall = h.a == bottom ? h.b : h.a;
        if (!walls && creases == 1 && noStyle) walls = TubeWallsBox(net, wall);
        if (walls) box = *walls;
    }
    // The panels' sizes are the box's inside: its outside a board more each way. A die of no
    // style is searched as its style's sizes would be typed: its height the walls' and the
    // bottom's board under them, as a wrap's top lies in over its shorter wall's edge (a lid
    // over the walls is the slack's), and a wall's tongues standing above it by design, as on
    // a style's blank. A style's lid keeps the search its tray's lid is made for.
    const double t = 2 * net.thickness;
    box[0] += t, box[1] += t;
    box[2] += noStyle ? net.thickness + TongueDepth(net) : t;
    FoldToBox(net, box, nullptr, noStyle ? &upright : nullptr);
    LayGluedCornerTrayWalls(net);  // fold/GluedCornerTrays.h
    // Boards meeting square at a corner, the one's edge in the other's face, pressed apart,
    // flaps doubled over a wall's partitions outside it, a face's corners cut across standing
    // as corner walls and the ears at rims' ends outside their walls, as on a style's blank;
    // so too a tongue with no room to turn down, left flat.
    StepSquareCornersApart(net);
    LayTonguesFlatWhereTheyCross(net);
    DoubleFlapsOutsideWallsTheyWouldBlock(net);
    StandBevelledCorners(net);
    LayEarsOutsideTheirWalls(net);
}

namespace {

// The search of FoldToBox, the straps as they are.
void SearchToBox(Net& net, std::array<double, 3> box, Net* refused,
                 const std::vector<char>* upright) {
    std::sort(box.begin(), box.end(), std::greater<>());
    // A polygonal tube under its polygon lid folds around it and stands as the lid's box.
    if (const auto tube = FoldPolygonalTube(net)) box = *tube;
    // How far a fold stands from the style's sizes, side by side, and how far its rings tear.
    auto off = [&](const Net& n) { return OffTheSizes(n, box); };
    auto tear = [&](const Net& n) {
        std::vector<double> give;
        const std::vector<double> r = Tears(n, TreeHinges(n), AnglesOf(n), &give);
        return Largest(r, &give);
    };
    // The fold with its rings closed, where that stands no farther from the sizes: rings may
    // also close with the box spread open, and then stay torn.
    auto settled = [&](Net n) {
        Net closed = n;
        CloseRings(closed);
        return off(closed) <= off(n) + 2 * n.thickness ? closed : n;
    };

    if (FoldTaperedTube(net)) return StackPanels(net);  // a frustum, whatever L x W x H says
    if (FoldAsBag(net, tear, kClosed)) return;  // a bag opened, its boards laid (fold/Bags.h)
    if (FoldFlaredTray(net)) return StackPanels(net);  // walls leaning out, whatever L x W x H says
    if (FoldCornerFlapTray(net)) return;  // the same, flaps closing the corners, stacked
    // A glued tube of other than four walls stands as its polygon, whatever L x W x H says;
    // a blank that is nothing but the tube has nothing else to fold (its walls slant by design).
    // Walls that only chance to be as wide as each other (a wall and its two side walls where
    // L = W, three to a triangle) are no tube: rolled round, the panels on their ends run into
    // each other. A tube's walls folded square lap over each other, and rolled round share less
    // board, so the tube is kept only where its panels then share no more board than before.
    if (FoldTriangularTube(net)) return;  // three walls glued over a fourth: a triangle
    const Net unrolled = net;
    std::size_t tube = FoldGluedTube(net);
    if (tube && SharedBoard(net, AnglesOf(net)) >
                    SharedBoard(unrolled, AnglesOf(unrolled)) + 4 * net.thickness)
        net = unrolled, tube = 0;
    if (tube) {
        if (tube == net.panels.size()) return StackPanels(net);
        box = FoldedSides(net, AnglesOf(net));
    }
    if (FoldTwistClosures(net)) return StackTwistedTube(net);  // a tube twisted shut, nothing left
    Net best = settled(net);
    // Rings the closing left torn, or closed only with the box's faces turned off square, may
    // close square with creases turned the other way (fold/RingTurns.h).
    if (Net turned = net; (tear(best) > kClosed || ClosedOffSquare(best, net)) &&
                          TurnRingsClosed(turned) && off(turned) <= off(best) + 2 * net.thickness)
        best = std::move(turned);
    // A double wall folds 180 where that stands the box nearer its sizes (an inner wall of a
    // tray's height), the largest linings first. The lining lies on its wall's inside with its
    // own inside turned out: whatever else hangs from it (a locking tab into the bottom) folds
    // the other way to reach into the box.
    auto walls = DoubleWallHinges(net);
    std::stable_sort(walls.begin(), walls.end(), [&](const auto& i, const auto& j) {
        return net.panels[static_cast<std::size_t>(i.second)].area >
               net.panels[static_cast<std::size_t>(j.second)].area;
    });
    auto line = [&](Net n, std::size_t h, int lining) {
        n.hinges[h].angle = 180;
        for (std::size_t k = 0; k < n.hinges.size(); ++k)
            if (k != h && (n.hinges[k].a == lining || n.hinges[k].b == lining) &&
                n.hinges[k].angle == 90)
                n.hinges[k].angle = -90;
        return n;
    };
    // A tray's linings (three or more, each on a wall standing on one bottom) fold together
    // where that stands the box as near its sizes and shares less board: linings as deep as a
    // low tray is wide, standing at 90, close its top over each other, and one left standing
    // alone would close it as a lid.
    auto shares = [](const Net& n) { return SharedBoard(n, AnglesOf(n)); };
    bool trayLinings = walls.size() >= 3;
    {
        std::vector<int> standing;
        for (const auto& [h, lining] : walls)
            standing.push_back(net.hinges[h].a == lining ? net.hinges[h].b : net.hinges[h].a);
        auto hinged = [&](int x, int y) {
            return std::any_of(net.hinges.begin(), net.hinges.end(), [&](const Hinge& g) {
                return (g.a == x && g.b == y) || (g.a == y && g.b == x);
            });
        };
        bool common = false;
        for (std::size_t bottom = 0; bottom < net.panels.size() && trayLinings && !common; ++bottom)
            common = std::all_of(standing.begin(), standing.end(),
                                 [&](int w) { return hinged(w, static_cast<int>(bottom)); });
        trayLinings = trayLinings && common;
    }
    auto asNearSharingLess = [&](const Net& trial, const Net& than) {
        return off(trial) <= off(than) + 2 * net.thickness && shares(trial) + 1 < shares(than);
    };
    Net lined = net;
    bool together = false;
    if (trayLinings) {
        Net all = net;
        for (const auto& [h, lining] : walls) all = line(all, h, lining);
        if (off(all) < off(net) - 2 * net.thickness || asNearSharingLess(all, net))
            lined = std::move(all), together = true;
    }
    for (const auto& [h, lining] : walls) {
        if (lined.hinges[h].angle == 180) continue;
        Net trial = line(lined, h, lining);
        if (off(trial) < off(lined) - 2 * net.thickness) lined = trial;
    }
    // Where L = W = H every wall of a tube is as wide as the next is deep, so the largest
    // "lining" may be the back wall, doubled onto the front for a millimetre, and the lid's own
    // double wall then helps no more. The linings are also taken nearest first (each round the
    // one that stands the box nearest its sizes), kept where that ends nearer.
    Net nearest = net;
    for (std::size_t round = 0; round < walls.size(); ++round) {
        Net found;
        double least = off(nearest) - 2 * net.thickness;
        bool any = false;
        for (const auto& [h, lining] : walls) {
            if (nearest.hinges[h].angle == 180) continue;
            Net trial = line(nearest, h, lining);
            if (const double o = off(trial); o < least)
                found = std::move(trial), least = o, any = true;
        }
        if (!any) break;
        nearest = std::move(found);
    }
    if (off(nearest) < off(lined) - 2 * net.thickness) lined = std::move(nearest);
    if (!walls.empty()) {
        Net candidate = settled(lined);
        // Rings closed only with the box's faces turned off square are left to the restarts.
        if (ClosedOffSquare(candidate, lined)) candidate = lined;
        if ((off(candidate) < off(best) - 2 * net.thickness ||
             (together && asNearSharingLess(candidate, best))) &&
            tear(candidate) <= tear(best) + kClosed)
            best = candidate;
    }
    TurnStripLiningsIn(best, off, tear, kClosed);
    // What still stands past the sizes (a flap open, a lid not over, a wall not tucked in) is
    // tried the other ways a board folds in a box, hinge by hinge: flat, doubled back onto its
    // panel, or to the outside, each kept only where the box then stands nearer its sizes. The
    // walls' and flaps' own board and the crease allowances are no fault: within a few
    // thicknesses of the sizes a side is met.
    const double slack = 8 * net.thickness;
    auto past = [&](const Net& n) {
        const auto sides = FoldedSides(n, AnglesOf(n));
        double o = 0;
        for (std::size_t k = 0; k < 3; ++k) o += std::max(0.0, std::abs(sides[k] - box[k]) - slack);
        return o;
    };
    const std::vector<char> tree = TreeHinges(best);
    // A box's corners are alike: the hinges as long as each other, at the same angle and
    // turning panels as large as each other are tried together first (one corner's web folded
    // alone leaves the box as wide as before), then each alone. The panels' board tells a
    // corner's flap from a wall that chances to be as long (an end wall as high as the box is
    // wide).
    auto lengthOf = [&](std::size_t h) { return LengthOf(best.hinges[h]); };
    // Alike corners turn alike panels (within 2 %), not only creases of one length: a tall box's
    // tab, lining and the strip over its wall, or an end wall as high as the corner flaps' creases
    // are long, each fold with their own kind.
    std::vector<double> turned(best.hinges.size(), 0);  // the area of the panel each turns
    {
        const HingeTree hung = TreeOf(best, best.base);
        for (std::size_t i = 0; i < best.panels.size(); ++i)
            if (hung.hinge[i] >= 0)
                turned[static_cast<std::size_t>(hung.hinge[i])] = best.panels[i].area;
    }
    auto alikeBoard = [&](std::size_t h, std::size_t k) {
        return std::abs(turned[h] - turned[k]) <= 0.02 * std::max(turned[h], turned[k]);
    };
    auto movesOf = [&](const Net& n) {
        std::vector<std::vector<std::size_t>> moves;
        for (std::size_t h = 0; h < n.hinges.size(); ++h) {
            if (!tree[h]) continue;
            std::vector<std::size_t> alike;
            for (std::size_t k = 0; k < n.hinges.size(); ++k)
                if (tree[k] && std::abs(lengthOf(k) - lengthOf(h)) <= 0.5 &&
                    n.hinges[k].angle == n.hinges[h].angle && alikeBoard(h, k))
                    alike.push_back(k);
            if (alike.size() > 1 && alike.front() == h) moves.push_back(alike);
        }
        for (std::size_t h = 0; h < n.hinges.size(); ++h)
            if (tree[h]) moves.push_back({h});
        return moves;
    };
    const auto moves = movesOf(best);
    // Rings still torn: the angles closing them from 90 may lie past a fold the least squares
    // cannot cross (a web's halves doubled flat, a corner flap turned onto the other wall). The
    // rings are closed again from each hinge next to a torn one started doubled back, flat or
    // outward, a start kept where the rings then tear less in all (one corner closed of four
    // is progress) and the box stands no farther from its sizes; all of it kept only where
    // every ring closes in the end. At most so many starts: each is a whole closing.
    constexpr int kMostStarts = 16, kStartSteps = 20;
    auto tornOf = [&](const Net& n, double& sum) {
        const std::vector<char> inTree = TreeHinges(n);
        std::vector<double> give;
        const std::vector<double> r = Tears(n, inTree, AnglesOf(n), &give);
        // The tree's hinges on a panel of a torn ring-closing hinge.
        std::vector<char> panels(n.panels.size(), 0);
        sum = 0;
        std::size_t i = 0;
        for (std::size_t h = 0; h < n.hinges.size(); ++h) {
            const Hinge& g = n.hinges[h];
            if (inTree[h] || g.a < 0 || g.b < 0 || g.a == g.b) continue;
            const double apart = std::max(std::hypot(r[i], r[i + 1], r[i + 2]),
                                          std::hypot(r[i + 3], r[i + 4], r[i + 5])) -
                                 give[i / 3];
            i += 6;
            sum += std::max(apart, 0.0);
            if (apart > kClosed)
                panels[static_cast<std::size_t>(g.a)] = panels[static_cast<std::size_t>(g.b)] = 1;
        }
        std::vector<std::size_t> next;
        for (std::size_t h = 0; h < n.hinges.size(); ++h)
            if (inTree[h] && (panels[static_cast<std::size_t>(n.hinges[h].a)] ||
                              panels[static_cast<std::size_t>(n.hinges[h].b)]))
                next.push_back(h);
        return next;
    };
    // The rings are closed as seen from the bottom, whichever panel the view leaves flat: from
    // a tall box's wall the restarts would try the walls' own creases first and close the rings
    // with every wall leaning.
    int shown = best.base;
    const int centre = CentrePanel(best);
    if (tear(best) > kClosed && centre >= 0) best.base = centre;
    Net firstRings;  // the fold before the restarts, where they closed its rings
    bool restarted = false;
    if (tear(best) > kClosed) {
        const double before = off(best);
        const Net open = best;
        double sum = 0;
        std::vector<std::size_t> next = tornOf(best, sum);
        int starts = 0;
        bool moved = true;
        while (moved && tear(best) > kClosed && starts < kMostStarts) {
            moved = false;
            // Each such hinge with the hinges alike it (a box's corners) first, then alone.
            // The hinges next to a torn one first, alone and then with those alike them, then
            // the others, alike sets first.
            std::vector<std::vector<std::size_t>> tries;
            for (int round = 0; round < 4; ++round)
                for (const auto& move : movesOf(best))
                    if ((std::find(next.begin(), next.end(), move.front()) != next.end()) ==
                            (round < 2) &&
                        (move.size() > 1) == (round == 1 || round == 2))
                        tries.push_back(move);
            for (std::size_t k = 0; k < tries.size() && !moved && starts < kMostStarts; ++k)
                for (double a : {180.0, 0.0, -90.0}) {
                    if (starts >= kMostStarts) break;
                    Net trial = best;
                    bool changes = false;
                    for (std::size_t h : tries[k])
                        changes |= trial.hinges[h].angle != a, trial.hinges[h].angle = a;
                    if (!changes) continue;
                    CloseRingsWithin(trial, kStartSteps);
                    ++starts;
                    double s = 0;
                    std::vector<std::size_t> after = tornOf(trial, s);
                    if (s < sum - kClosed && off(trial) <= before + 2 * net.thickness) {
                        best = std::move(trial);
                        sum = s;
                        next = std::move(after);
                        moved = true;
                        break;
                    }
                }
        }
        if (tear(best) > kClosed) best = open;  // not closed after all: as it was
        if (tear(best) <= kClosed) firstRings = open, restarted = true;
    }
    FoldGluedPartitions(best, off, tear, CloseRings, kClosed, &shown);
    best.base = shown;
    FoldDoubledCrossings(best, walls, off, tear, kClosed);
    FoldWebsToTheirRings(best, tree, off, tear, kClosed);
    if (tear(best) > kClosed) {
        const GableMeasures gable{TreeHinges, tear,
                                  [](Net& n, int steps) { CloseRingsWithin(n, steps); }};
        // A low box's roofs are larger than its walls: the base the view leaves flat is a roof,
        // from which no roof hangs. The top is read again from the panels hinged to the base,
        // the largest first (the wall under that roof), at most three.
        if (!FoldGableTop(best, gable)) {
            std::vector<int> next;
            for (const Hinge& g : best.hinges)
                if ((g.a == best.base) != (g.b == best.base))
                    next.push_back(g.a == best.base ? g.b : g.a);
            std::sort(next.begin(), next.end(), [&](int i, int j) {
                return best.panels[static_cast<std::size_t>(i)].area >
                       best.panels[static_cast<std::size_t>(j)].area;
            });
            next.erase(std::unique(next.begin(), next.end()), next.end());
            for (std::size_t k = 0; k < next.size() && k < 3; ++k) {
                Net from = best;
                from.base = next[k];
                if (!FoldGableTop(from, gable)) continue;
                from.base = best.base;
                if (tear(from) <= kClosed) best = std::move(from);
                break;
            }
        }
    }
    // A gable's roof slants by nature: where the largest panel is a roof (a low box's), the box
    // stands on the largest panel under its top, the bottom or a wall, as the view leaves flat.
    if (best.base >= 0 && best.panels[static_cast<std::size_t>(best.base)].gable) {
        int under = -1;
        for (std::size_t i = 0; i < best.panels.size(); ++i)
            if (!best.panels[i].gable &&
                (under < 0 ||
                 best.panels[i].area > best.panels[static_cast<std::size_t>(under)].area))
                under = static_cast<int>(i);
        if (under >= 0) best.base = under;
    }
    if (tear(best) <= kClosed) StandHandle(best, tear, kClosed);
    if (tear(best) > kClosed) LaySlantingCreasesFlat(best, net, {tear, off, CloseRings}, kClosed);
    const std::vector<Vec2> edges = BaseEdgeDirections(best);
    auto slanting = [&](const Net& n) {
        const std::vector<Pose> poses = FoldPoses(n, AnglesOf(n), 1, n.base);
        double area = 0;
        for (std::size_t i = 0; i < n.panels.size(); ++i) {
            if (n.panels[i].gable) continue;  // a gable's roof and gussets slant by nature
            if (!SquareToBase(edges, poses[i].Turn({0, 0, 1}))) area += n.panels[i].area;
        }
        return area;
    };
    // Webs left slanting where the rings closed (a corner's web pair turned out at 135) are
    // squared before anything else moves to bring the box within its sizes: stood out, they
    // would make it look too large, and what moved for them would fold the box wrongly.
    if (tear(best) <= kClosed) SquareSlantingWebs(best, tree, slanting, off, tear, kClosed);
    double now = past(best), torn = tear(best);
    // Each step takes the move that brings the box nearest its sizes: the first move that
    // helps at all may be a wall's lining turned out past a tab that stood out more.
    // A box standing past the slack by less than two boards is brought within it by a part laid
    // flat however little that moves it: a flap's outer part stood up a millimetre past the
    // slack is past it all the same, and left there the box is straightened on by sharing less
    // board (StraightenOn), which doubles onto their walls flaps that only lie on each other as
    // they should. Doubled or turned out a board that near would stand elsewhere for no gain.
    for (std::size_t step = 0; step < 2 * moves.size() && now > 0; ++step) {
        Net found;
        const bool near = now < 2 * net.thickness;
        // Exactly two boards past is not near, and a move bringing the box within its sizes then
        // gains the two boards a step asks for: it is taken as well. A move left past its sizes
        // gains more than two boards or nothing: a wall doubled flat onto its neighbour takes
        // exactly its own two boards off the box's end (a mailer's double side walls on a thin
        // board), which rounding must not turn into a gain.
        double least = near ? 1e-9 : std::max(now - 2 * net.thickness - 1e-6, 1e-9);
        bool any = false;
        for (const auto& move : moves)
            for (double a : {0.0, 180.0, -90.0}) {
                if (a < 0 && upright && std::any_of(move.begin(), move.end(), [&](std::size_t h) {
                        return h < upright->size() && (*upright)[h];
                    }))
                    continue;
                Net trial = best;
                bool changes = false;
                for (std::size_t h : move)
                    changes |= trial.hinges[h].angle != a, trial.hinges[h].angle = a;
                if (!changes) continue;
                const double o = past(trial);
                if (o < least && tear(trial) <= torn + kClosed && (!near || a == 0))
                    found = std::move(trial), least = o, any = true;
            }
        if (!any) break;
        best = std::move(found);
        now = least;
        torn = tear(best);
    }
    if (torn <= kClosed)
        StraightenOn(best, tree, past, [&](const Net& trial, const Net& from) {
            return off(trial) <= off(from) + 2 * net.thickness &&
                   tear(trial) <= tear(from) + kClosed;
        });
    // Rings the restarts closed, the box still well past its sizes after all that (by more than
    // the slack again: a few millimetres more are a flap's allowance, not worth the starts): the
    // rings may close another way from another start (a web doubled down a wall lower than the web
    // is deep stands out below the box; tucked under the lid it stands inside). The hinges round
    // the rings back at their first angles, each of them (with those alike it first) started
    // doubled back, flat or outward, the closing that stands nearest the sizes (by two
    // thicknesses) kept. At most so many starts more.
    constexpr int kMostOtherStarts = 8;
    if (restarted && tear(best) <= kClosed && past(best) > slack) {
        // The tree's hinges round each ring: from both panels of its closing hinge up to
        // where their ways from the base meet.
        const HingeTree hung = TreeOf(firstRings, firstRings.base);
        std::vector<char> onRing(firstRings.hinges.size(), 0);
        for (std::size_t h = 0; h < firstRings.hinges.size(); ++h) {
            const Hinge& g = firstRings.hinges[h];
            if (hung.hinge[static_cast<std::size_t>(std::max(g.b, 0))] == static_cast<int>(h) ||
                hung.hinge[static_cast<std::size_t>(std::max(g.a, 0))] == static_cast<int>(h) ||
                g.a < 0 || g.b < 0 || g.a == g.b)
                continue;
            std::vector<int> up;  // the panels from a up to the base
            for (int p = g.a; p >= 0; p = hung.parent[static_cast<std::size_t>(p)]) up.push_back(p);
            for (int p = g.b; p >= 0 && std::find(up.begin(), up.end(), p) == up.end();
                 p = hung.parent[static_cast<std::size_t>(p)])
                if (hung.hinge[static_cast<std::size_t>(p)] >= 0)
                    onRing[static_cast<std::size_t>(hung.hinge[static_cast<std::size_t>(p)])] = 1;
            int meet = g.b;
            while (meet >= 0 && std::find(up.begin(), up.end(), meet) == up.end())
                meet = hung.parent[static_cast<std::size_t>(meet)];
            for (int p = g.a; p >= 0 && p != meet; p = hung.parent[static_cast<std::size_t>(p)])
                if (hung.hinge[static_cast<std::size_t>(p)] >= 0)
                    onRing[static_cast<std::size_t>(hung.hinge[static_cast<std::size_t>(p)])] = 1;
        }
        std::vector<std::vector<std::size_t>> tries;
        for (int round = 0; round < 2; ++round)
            for (const auto& move : movesOf(firstRings))
                if ((move.size() > 1) == (round == 0) && onRing[move.front()])
                    tries.push_back(move);
        double nearest = past(best);
        int others = 0;
        for (std::size_t k = 0; k < tries.size() && others < kMostOtherStarts; ++k)
            for (double a : {180.0, 0.0, -90.0}) {
                if (others >= kMostOtherStarts) break;
                Net trial = best;
                for (std::size_t h = 0; h < trial.hinges.size(); ++h)
                    if (onRing[h]) trial.hinges[h].angle = firstRings.hinges[h].angle;
                bool changes = false;
                for (std::size_t h : tries[k])
                    changes |= best.hinges[h].angle != a, trial.hinges[h].angle = a;
                if (!changes) continue;
                CloseRingsWithin(trial, kStartSteps);
                ++others;
                if (tear(trial) > kClosed) continue;
                const double o = past(trial);
                if (o < nearest - 2 * net.thickness) best = std::move(trial), nearest = o;
            }
    }
    torn = tear(best);
    // A box's faces are square to its base: a panel left slanting across the box (the glued
    // corner of a crash-lock flap stood up on its diagonal crease, a wall's corner triangle) is
    // tried flat, doubled back and to either side, each move kept where fewer panels then slant
    // and the box stands no farther from its sizes nor tears its rings more.
    double slant = slanting(best);
    for (int pass = 0; pass < 2 && slant > 0; ++pass) {
        bool moved = false;
        for (const auto& move : movesOf(best)) {
            if (slant <= 0) break;
            for (double a : {0.0, 180.0, -90.0, 90.0}) {
                Net trial = best;
                bool changes = false;
                for (std::size_t h : move)
                    changes |= trial.hinges[h].angle != a, trial.hinges[h].angle = a;
                if (!changes) continue;
                const double s = slanting(trial);
                if (s < slant - 1 && off(trial) <= off(best) + 2 * net.thickness &&
                    tear(trial) <= torn + kClosed) {
                    best = std::move(trial);
                    slant = s;
                    torn = tear(best);
                    moved = true;
                }
            }
        }
        if (!moved) break;
    }
    SquareSlantingWebs(best, tree, slanting, off, tear, kClosed);
    RoundNearlySquare(best, tear, kClosed);
    // A tear strip is torn off, not folded: flat where folded at it the boards crossed more.
    LayTearStripsFlat(best, [&](const Net& flat, const Net& folded) {
        return off(flat) <= off(folded) + 2 * net.thickness &&
               tear(flat) <= tear(folded) + kClosed &&
               CrossedDepth(flat) < CrossedDepth(folded) - 1e-9;
    });
    // A chain of panels off the base that the search turned in over it, or doubled, or stood
    // out sideways to meet the sizes, rolls up beside it where its boards then cross less: the
    // roll's own boards (a board more at each turn) may stand it up to the slack past the
    // sizes, eight boards, farther off than the crossing fold.
    RollBesideTheBase(best, [&](const Net& rolled, const Net& before) {
        return off(rolled) <= off(before) + 8 * net.thickness &&
               tear(rolled) <= tear(before) + kClosed &&
               CrossedDepth(rolled) < CrossedDepth(before) - 1e-9;
    });
    // A wrap's walls the rings' closing left off square (fold/WrapWalls.h).
    SquareWrapWalls(best, off, tear, kClosed);
    // A hanging header stands above its wall, whatever the sizes say (fold/Headers.h).
    StandHangingHeaders(best);
    // A run of strips a few boards wide, rolled by hand, curls (fold/Coils.h).
    CurlCoils(best, [&](const Net& curled, const Net& before) {
        return off(curled) <= off(before) + 2 * net.thickness &&
               tear(curled) <= tear(before) + kClosed &&
               CrossedDepth(curled) < CrossedDepth(before) - 1e-9;
    });
    // A turn-over end goes down its wall's inside, its tabs into the slots (fold/TurnOvers.h).
    DoubleTurnOversIntoTheirSlots(best);
    // Last, the panels the fold closes over each other rest on each other, and a double wall's
    // lining on what it holds (over a strip, or folded straight over its wall's top).
    const auto stack = [](Net& n, bool keepApart, bool freeTorn = false) {
        StackPanels(n, keepApart, freeTorn);
        RestLiningsOnWhatTheyHold(n);
        LayFoldedBackOutside(n);
        LayHeldBoards(n);
        LayHeldUnderStraightLinings(n);
        // Boards still in each other's place back to back, carrying their end flaps.
        LayBackToBack(n, true);
        PaceDoubledPairs(n);
    };
    // Partitions the sizes let lie on the floor flaps stand, judged with the boards so laid.
    StandPartitions(best, {tear, past, [&](Net& n) { stack(n, false); }}, kClosed);
    // A carrier's handle halves, hung from panels alike, back to back (fold/ReadyGlued.h).
    DoubleAlikeHandlePanels(best, {tear, past, [&](Net& n) { stack(n, false); }}, kClosed);
    // A strip doubled back under what it carries (a clamshell's hinge strip folded on itself,
    // its lid in the bottom's place) stood another way, where what it carries then crosses the
    // rest less (fold/Strips.h): the lid's rim flaps over the bottom's may stand the box up to
    // the slack past its sizes, as a roll's boards do.
    StandStripsOtherWays(best, [&](const Net& trial, const Net& before) {
        return off(trial) <= off(before) + 8 * net.thickness &&
               tear(trial) <= tear(before) + kClosed;
    });
    // A tray's walls its glued corners lean out stand at that lean (fold/GluedCornerTrays.h).
    LeanGluedCornerTrays(
        best,
        [&](const Net& trial, const Net& before) {
            return off(trial) <= off(before) + 8 * net.thickness &&
                   tear(trial) <= tear(before) + kClosed;
        },
        [&](Net& n) {
            stack(n, false);
            LayGluedCornerTrayWalls(n);
        });
    for (std::size_t h = 0; h < net.hinges.size(); ++h) net.hinges[h].angle = best.hinges[h].angle;
    for (std::size_t i = 0; i < net.panels.size(); ++i) net.panels[i].gable = best.panels[i].gable;
    net.base = best.base;  // off a carrier's handle or a low gable's roof
    // Where that still crosses, the boards already lying a board apart kept in their order (a
    // lid's side flaps outside the walls they close over), if the box then crosses less.
    Net apart = net;
    const Net open = net;
    stack(net, false);
    double crossed = CrossedDepth(net);
    if (crossed <= 0) {
        // A roll's last panels line its first from inside its tube (fold/Wraps.h): where the
        // stacking by sizes laid them out of it, through the crease the roll stands on, where
        // no turn brings them, they stay where their creases set them, kept where the box
        // crosses no more.
        if (!RolledBesideTheBase(net)) return;
        stack(apart, true);
        if (CrossedDepth(apart) <= 0) net = std::move(apart);
        return;
    }
    stack(apart, true);
    if (CrossedDepth(apart) < crossed - 1e-9) net = std::move(apart), crossed = CrossedDepth(net);
    if (crossed <= 0) return;
    // Where that still crosses, hollow double walls folded in, their feet on the bottom
    // (fold/HollowWalls.h), kept where the box then crosses nothing once its corners are
    // pressed apart (as the box found is after this search) and tears its rings no more.
    if (Net hollow = open; FoldHollowWallsIn(hollow)) {
        stack(hollow, false);
        StepSquareCornersApart(hollow);
        // The walls the closing hollows' feet come down between stood clear of them.
        if (Net clear = hollow;
            StandHollowsClearOfTheLiningsBetween(clear) && CrossedDepth(clear) <= 0)
            hollow = std::move(clear);
        if (CrossedDepth(hollow) <= 0 && tear(hollow) <= tear(net) + kClosed) {
            net = std::move(hollow);
            return;
        }
    }
    // Where that still crosses, the boards closing a face on rings torn anyway (partitions
    // joined in a ring they cannot close, round top flaps lapping each other in turn), or on
    // rings whose closing creases they slide along (an insert's partitions joined up their
    // height), stacked as free boards, if the box then crosses less, those rings torn by no more
    // than a board more.
    {
        Net free = open;
        stack(free, false, true);
        const double c = CrossedDepth(free);
        if (c < crossed - 1e-9 && tear(free) <= tear(net) + net.thickness &&
            KeepsAClearOrder(net, free)) {
            net = std::move(free);
            crossed = c;
            if (crossed <= 0) return;
        }
    }
    // Where that still crosses, a flap on a ring left in its wall's board (a ready-glued case's
    // glue flap, a handle half hung from it) laid in under the wall, what lies on the wall's
    // inside there in ahead of it (fold/ReadyGlued.h).
    LayRingedFlapsUnderTheirWalls(net);
    crossed = CrossedDepth(net);
    if (crossed <= 0) return;
    // Where that still crosses, flaps on strips the search doubled back onto their walls turned
    // square off them, along the walls beside, kept where nothing then crosses
    // (fold/StripFlaps.h).
    if (TurnStripDoubledFlapsSquare(net, open, {off, tear, [&](Net& n) { stack(n, false); }},
                                    kClosed))
        return;
    // Where that still crosses, a tray's walls on strips stood square together, their linings
    // down inside them, kept where nothing then crosses (fold/StripWalls.h).
    if (StandStripWallsSquare(net, open, {off, tear, [&](Net& n) { stack(n, false); }}, kClosed))
        return;
    // Where that still crosses, a glued tube's bottom flaps the search doubled onto their walls
    // closed across the tube, stacked, if the box then crosses less, its rings torn no more and
    // an order that closed clean still clean (fold/Order.h).
    if (Net bottom = open; CloseTubeBottoms(bottom)) {
        stack(bottom, false);
        const double c = CrossedDepth(bottom);
        if (c < crossed - 1e-9 && tear(bottom) <= tear(net) + kClosed) {
            if (KeepsAClearOrder(net, bottom)) {
                net = std::move(bottom);
                crossed = c;
                if (crossed <= 0) return;
            } else if (refused) {
                *refused = std::move(bottom);
            }
        }
    }
    // Where that still crosses, flaps the search doubled onto the base stood square over the
    // faces they close, stacked either way, if the box then crosses less.
    Net stood = open;
    if (!StandDoubledFlaps(stood, tear, kClosed)) return;
    for (bool keepApart : {false, true}) {
        Net trial = stood;
        stack(trial, keepApart);
        if (const double c = CrossedDepth(trial); c < crossed - 1e-9)
            net = std::move(trial), crossed = c;
    }
}

}  // namespace

void FoldToBox(Net& net, std::array<double, 3> box, Net* refused,
               const std::vector<char>* upright) {
    // A net with no strap turning what it carries (most) is searched as it is, not kept open.
    if (TurningStrapHinges(net).empty()) return SearchToBox(net, box, refused, upright);
    const Net open = net;
    SearchToBox(net, box, refused, upright);
    // A strap turning what it carries square, laid flat over its two creases, where the box
    // searched so crosses less and stands as near its sizes (within the slack of a roll's).
    std::sort(box.begin(), box.end(), std::greater<>());
    LayTurningStrapsFlat(
        net, open, [&](Net& n) { SearchToBox(n, box, nullptr, upright); },
        [&](const Net& trial, const Net& before) {
            return OffTheSizes(trial, box) <= OffTheSizes(before, box) + 8 * net.thickness;
        });
}

}  // namespace fold
