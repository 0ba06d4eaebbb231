// Trays with glued corners whose walls lean out: the lean from the splay of the walls' ends.
#include "fold/GluedCornerTrays.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/SquareCorners.h"

namespace fold {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;
// Two boards lie parallel where their normals lie within a degree of each other.
const double kFacing = std::cos(std::numbers::pi / 180);

bool Same(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= 0.05;
}

Vec2 Unit(Vec2 from, Vec2 to) {
    const double d = std::hypot(to.x - from.x, to.y - from.y);
    return d > 0 ? Vec2{(to.x - from.x) / d, (to.y - from.y) / d} : Vec2{0, 0};
}

double Across(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The angle (degrees) of the panel's outline at its vertex on corner, between the edge along the
// hinge h and the other edge there; negative where the outline has no vertex there.
double CornerAngle(const Panel& panel, const Hinge& h, Vec2 corner) {
    const std::size_t n = panel.outline.size();
    const Vec2 far = Same(h.p, corner) ? h.q : h.p;
    const Vec2 along = Unit(corner, far);
    for (std::size_t i = 0; i < n; ++i) {
        if (!Same(panel.outline[i], corner)) continue;
        for (const Vec2 v : {panel.outline[(i + 1) % n], panel.outline[(i + n - 1) % n]}) {
            const Vec2 side = Unit(corner, v);
            if (std::abs(Across(side, along)) < 1e-3) continue;  // along the hinge
            return std::acos(std::clamp(side.x * along.x + side.y * along.y, -1.0, 1.0)) * kDeg;
        }
    }
    return -1;
}

struct Tray {
    std::size_t bottom = 0;
    std::vector<std::size_t> walls, hinges;  // each wall and its hinge to the bottom
    std::vector<double> leans;               // degrees, by wall
    std::vector<std::size_t> flaps;          // each corner's flap's crease
    std::vector<std::pair<std::size_t, std::size_t>> flapWalls;  // the walls either side
};

// The angle (degrees) between two walls' planes, leaning out by a and b from square corners.
double Between(double a, double b) {
    return std::acos(std::sin(a / kDeg) * std::sin(b / kDeg)) * kDeg;
}

std::size_t Other(const Net& net, std::size_t h, std::size_t panel) {
    const Hinge& g = net.hinges[h];
    return static_cast<std::size_t>(static_cast<std::size_t>(g.a) == panel ? g.b : g.a);
}

// The trays of the net (of: each panel's hinges), with each panel's tray (-1: no tray's wall)
// and its place among that tray's walls.
struct Trays {
    std::vector<Tray> trays;
    std::vector<int> trayOf;
    std::vector<std::size_t> wallAt;
};

Trays FindTrays(const Net& net, const std::vector<std::vector<std::size_t>>& of) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    auto other = [&](std::size_t h, std::size_t panel) { return Other(net, h, panel); };
    Trays found{{}, std::vector<int>(np, -1), std::vector<std::size_t>(np, nh)};
    std::vector<Tray>& trays = found.trays;
    std::vector<int>& trayOf = found.trayOf;
    std::vector<std::size_t>& wallAt = found.wallAt;
    for (std::size_t b = 0; b < np; ++b) {
        if (of[b].size() != 4 || trayOf[b] >= 0) continue;
        Tray tray;
        tray.bottom = b;
        for (std::size_t h : of[b]) tray.walls.push_back(other(h, b)), tray.hinges.push_back(h);
        bool sound = std::none_of(tray.walls.begin(), tray.walls.end(),
                                  [&](std::size_t w) { return w == b || trayOf[w] >= 0; });
        std::vector<double> sum(4, 0);
        std::vector<int> count(4, 0);
        auto isWall = [&](std::size_t p) {
            return std::find(tray.walls.begin(), tray.walls.end(), p) != tray.walls.end();
        };
        // The flap a wall carries on a crease from the corner, np none.
        auto flapAt = [&](std::size_t w, std::size_t wallHinge, Vec2 corner, std::size_t* crease) {
            for (std::size_t h : of[w]) {
                if (h == wallHinge) continue;
                const std::size_t f = other(h, w);
                if (f == b || isWall(f)) continue;
                if (Same(net.hinges[h].p, corner) || Same(net.hinges[h].q, corner))
                    return *crease = h, f;
            }
            return np;
        };
        for (std::size_t i = 0; sound && i < 4; ++i)
            for (std::size_t j = i + 1; sound && j < 4; ++j) {
                const Hinge &hi = net.hinges[tray.hinges[i]], &hj = net.hinges[tray.hinges[j]];
                Vec2 corner{};
                bool met = false;
                for (Vec2 p : {hi.p, hi.q})
                    for (Vec2 q : {hj.p, hj.q})
                        if (Same(p, q)) corner = p, met = true;
                if (!met) continue;
                const Vec2 ui = Unit(corner, Same(hi.p, corner) ? hi.q : hi.p);
                const Vec2 uj = Unit(corner, Same(hj.p, corner) ? hj.q : hj.p);
                if (std::abs(ui.x * uj.x + ui.y * uj.y) > 0.02) sound = false;  // not square
                std::size_t ci = nh, cj = nh;
                const std::size_t fi = flapAt(tray.walls[i], tray.hinges[i], corner, &ci);
                const std::size_t fj = flapAt(tray.walls[j], tray.hinges[j], corner, &cj);
                if ((fi < np) == (fj < np)) sound = false;  // a web, or no flap at all
                tray.flaps.push_back(fi < np ? ci : cj);
                tray.flapWalls.emplace_back(i, j);
                const double ai = CornerAngle(net.panels[tray.walls[i]], hi, corner) - 90;
                const double aj = CornerAngle(net.panels[tray.walls[j]], hj, corner) - 90;
                if (ai < 1 || aj < 1) sound = false;  // not splayed out
                if (!sound) break;
                const double si = std::sin(ai / kDeg), sj = std::sin(aj / kDeg);
                const double under = 1 - si * si - sj * sj;
                if (under <= 0) {
                    sound = false;
                    break;
                }
                sum[i] += std::atan(sj / std::sqrt(under)) * kDeg, ++count[i];
                sum[j] += std::atan(si / std::sqrt(under)) * kDeg, ++count[j];
            }
        for (std::size_t i = 0; sound && i < 4; ++i)
            if (count[i] != 2) sound = false;
        if (!sound) continue;
        for (std::size_t i = 0; i < 4; ++i) tray.leans.push_back(sum[i] / 2);
        const int t = static_cast<int>(trays.size());
        for (std::size_t i = 0; i < 4; ++i) trayOf[tray.walls[i]] = t, wallAt[tray.walls[i]] = i;
        trays.push_back(std::move(tray));
    }
    return found;
}

}  // namespace

bool LeanGluedCornerTrays(Net& net, const std::function<bool(const Net&, const Net&)>& keep,
                          const std::function<void(Net&)>& settle) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    auto other = [&](std::size_t h, std::size_t panel) { return Other(net, h, panel); };
    const auto [trays, trayOf, wallAt] = FindTrays(net, of);
    if (trays.empty()) return false;

    Net trial = net;
    std::vector<char> leaning(nh, 0);
    for (const Tray& tray : trays)
        for (std::size_t i = 0; i < 4; ++i) {
            Hinge& h = trial.hinges[tray.hinges[i]];
            h.angle = std::copysign(90 - tray.leans[i], h.angle == 0 ? 1.0 : h.angle);
            leaning[tray.hinges[i]] = 1;
        }
    // A crease joining two trays' walls turns by both leans, the way the other tray's wall turns.
    std::vector<std::size_t> tops;  // flaps along a leaning wall's top, standing square
    for (std::size_t h = 0; h < nh; ++h) {
        if (leaning[h]) continue;
        Hinge& g = trial.hinges[h];
        const std::size_t a = static_cast<std::size_t>(g.a), c = static_cast<std::size_t>(g.b);
        if (trayOf[a] >= 0 && trayOf[c] >= 0 && trayOf[a] != trayOf[c]) {
            const Tray &ta = trays[static_cast<std::size_t>(trayOf[a])],
                       &tc = trays[static_cast<std::size_t>(trayOf[c])];
            const double turn = ta.leans[wallAt[a]] + tc.leans[wallAt[c]];
            const double way = net.hinges[tc.hinges[wallAt[c]]].angle;
            g.angle = std::copysign(turn, way == 0 ? 1.0 : way) + g.angle;
            continue;
        }
        for (std::size_t w : {a, c}) {
            if (trayOf[w] < 0 || std::abs(std::abs(g.angle) - 90) > 1) continue;
            const Hinge& foot =
                net.hinges[trays[static_cast<std::size_t>(trayOf[w])].hinges[wallAt[w]]];
            const Vec2 u = Unit(foot.p, foot.q), v = Unit(g.p, g.q);
            const std::size_t f = w == a ? c : a;
            if (std::abs(Across(u, v)) < 1e-3 && trayOf[f] < 0) tops.push_back(h);
        }
    }
    // A corner's flap may lie on the next wall, turned by the angle between the two walls' planes
    // short of flat; so may a corner flap of a flap doubled down over a wall's top, on a crease
    // from the top's end.
    std::vector<std::pair<std::size_t, double>> corners, topCorners;  // crease, turn
    std::vector<double> turnOf(np, 0);  // by wall: the mean turn of its corners' flaps
    for (const Tray& tray : trays) {
        std::vector<double> sum(4, 0);
        for (std::size_t k = 0; k < tray.flaps.size(); ++k) {
            const auto [i, j] = tray.flapWalls[k];
            const double e = Between(tray.leans[i], tray.leans[j]);
            corners.emplace_back(tray.flaps[k], e);
            sum[i] += e / 2, sum[j] += e / 2;
        }
        for (std::size_t i = 0; i < 4; ++i) turnOf[tray.walls[i]] = sum[i];
    }
    for (std::size_t t : tops) {
        const Hinge& top = net.hinges[t];
        const std::size_t a = static_cast<std::size_t>(top.a), c = static_cast<std::size_t>(top.b);
        const std::size_t w = trayOf[a] >= 0 ? a : c, f = w == a ? c : a;
        for (std::size_t h : of[f]) {
            if (h == t) continue;
            const Hinge& g = net.hinges[h];
            const std::size_t q = other(h, f);
            if (trayOf[q] >= 0 || std::abs(Across(Unit(g.p, g.q), Unit(top.p, top.q))) < 1e-3)
                continue;
            if (Same(g.p, top.p) || Same(g.p, top.q) || Same(g.q, top.p) || Same(g.q, top.q))
                topCorners.emplace_back(h, turnOf[w]);
        }
    }
    const double before = CrossedDepth(net);
    if (before <= 0) return false;
    Net best = net;
    double least = before;
    // The trials that cross less than before, by their choices (doubled, corners, tops' corners).
    struct Trial {
        Net net;
        bool doubled;
        int corners, tops;
    };
    std::vector<Trial> kept;
    std::size_t chosen = 0;
    // Either as found or turned onto the next wall: a corner's flap turns in by the angle, a
    // doubled top's flap back by it (the doubled flap faces the other way).
    for (bool doubled : {false, true}) {
        if (doubled && tops.empty()) break;
        for (int s1 : {0, 1})
            for (int s2 : {0, -1}) {
                if (s2 != 0 && (!doubled || topCorners.empty())) continue;
                if (s1 != 0 && corners.empty()) continue;
                Net n = trial;
                if (doubled)
                    for (std::size_t h : tops)
                        n.hinges[h].angle = std::copysign(180, n.hinges[h].angle);
                if (s1 != 0)
                    for (const auto& [h, e] : corners) n.hinges[h].angle = s1 * e;
                if (s2 != 0)
                    for (const auto& [h, e] : topCorners) n.hinges[h].angle = s2 * e;
                const double d = CrossedDepth(n);
                if (d >= before - 1e-9 || !keep(n, net)) continue;
                if (d < least - 1e-9) best = n, least = d, chosen = kept.size();
                kept.push_back({std::move(n), doubled, s1, s2});
            }
    }
    if (least >= before - 1e-9) return false;
    // The corners' flaps the other way (on their own walls, or on the next), where the boards,
    // laid on each other, then cross less: the stacks decide where a corner's flap has room (a
    // board left for it under the next wall's doubled flap).
    if (settle)
        for (Trial& other : kept) {
            const Trial& c = kept[chosen];
            if (other.doubled != c.doubled || other.tops != c.tops || other.corners == c.corners)
                continue;
            Net a = best, b = other.net;
            settle(a);
            settle(b);
            if (CrossedDepth(b) < CrossedDepth(a) - 1e-9) best = std::move(other.net);
            break;
        }
    for (std::size_t h = 0; h < nh; ++h) net.hinges[h].angle = best.hinges[h].angle;
    return true;
}

bool LayGluedCornerTrayWalls(Net& net) {
    const std::size_t np = net.panels.size();
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= np) return false;
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    const auto [trays, trayOf, wallAt] = FindTrays(net, of);
    if (trays.empty()) return false;
    const double t = net.thickness;
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    auto normal = [&](std::size_t p) { return poses[p].Turn({0, 0, 1}); };
    // Each wall's boards and the level (in boards inside the wall's face) each is laid at.
    struct Laid {
        std::size_t wall, panel;
        int level;
    };
    std::vector<Laid> laid;
    for (const Tray& tray : trays)
        for (std::size_t w = 0; w < 4; ++w) {
            const std::size_t wall = tray.walls[w];
            const Vec3 n = normal(wall);
            const Vec3 o = poses[wall].Apply({0, 0, 0});
            // Lying on the wall (facing as it does, or back to back), within three boards of it.
            auto lies = [&](std::size_t p, bool facing) {
                const double d = Dot(normal(p), n);
                if (facing ? d < kFacing : d > -kFacing) return false;
                for (const Vec2& v : net.panels[p].outline)
                    if (std::abs(Dot(n, Minus(poses[p].Apply({v.x, v.y, 0}), o))) > 3 * t)
                        return false;
                return true;
            };
            // The flap doubled down over the wall's top, on a crease along its foot.
            auto doubledTop = [&](std::size_t on, std::size_t foot) {
                const Hinge& f = net.hinges[foot];
                for (std::size_t h : of[on]) {
                    const Hinge& g = net.hinges[h];
                    const std::size_t q = Other(net, h, on);
                    if (h != foot && trayOf[q] < 0 && std::abs(std::abs(g.angle) - 180) < 1 &&
                        std::abs(Across(Unit(f.p, f.q), Unit(g.p, g.q))) < 1e-3)
                        return std::pair{h, q};
                }
                return std::pair{net.hinges.size(), np};
            };
            std::vector<std::size_t> glued, tabs;
            for (std::size_t k = 0; k < tray.flaps.size(); ++k) {
                const auto [i, j] = tray.flapWalls[k];
                if (i != w && j != w) continue;
                const std::size_t next = tray.walls[i == w ? j : i];
                const Hinge& crease = net.hinges[tray.flaps[k]];
                // The next wall's corner flap, turned onto this wall.
                if (static_cast<std::size_t>(crease.a) == next ||
                    static_cast<std::size_t>(crease.b) == next) {
                    const std::size_t g = Other(net, tray.flaps[k], next);
                    if (lies(g, true)) glued.push_back(g);
                }
                // The flaps of the next wall's doubled top turned onto this wall.
                const auto [top, over] = doubledTop(next, tray.hinges[i == w ? j : i]);
                if (over == np) continue;
                for (std::size_t h : of[over]) {
                    const std::size_t q = Other(net, h, over);
                    if (h != top && trayOf[q] < 0 && lies(q, false)) tabs.push_back(q);
                }
            }
            int level = 0;
            for (std::size_t g : glued) laid.push_back({wall, g, level});
            level += glued.empty() ? 0 : 1;
            for (std::size_t q : tabs) laid.push_back({wall, q, level});
            level += tabs.empty() ? 0 : 1;
            const auto [top, over] = doubledTop(wall, tray.hinges[w]);
            if (over != np && lies(over, false) && level > 0) laid.push_back({wall, over, level});
        }
    if (laid.empty()) return false;
    // Each board moved square to the wall onto its level, its crease giving by as much; a second
    // round takes up what the boards they hang from carried them.
    Net moved = net;
    bool any = false;
    for (int round = 0; round < 3; ++round) {
        bool again = false;
        for (const Laid& l : laid) {
            const Vec3 n = normal(l.wall);
            const Vec3 o = poses[l.wall].Apply({0, 0, 0});
            double lo = std::numeric_limits<double>::infinity();
            for (const Vec2& v : net.panels[l.panel].outline)
                for (double z : {0.0, -t})
                    lo = std::min(lo, Dot(n, Minus(poses[l.panel].Apply({v.x, v.y, z}), o)));
            const double by = l.level * t - lo;
            const int h = tree.hinge[l.panel];
            if (std::abs(by) < 1e-3 * t || h < 0) continue;
            moved.hinges[static_cast<std::size_t>(h)].rise -= by * Dot(normal(l.panel), n);
            again = any = true;
        }
        if (!again) break;
        poses = FoldPoses(moved, AnglesOf(moved), 1, moved.base);
    }
    if (!any) return false;
    // Kept where, pressed apart at their corners, the boards cross less than they do as stacked
    // (pressed apart too, unless the laid ones then cross nothing).
    StepSquareCornersApart(moved);
    const double crossed = CrossedDepth(moved);
    if (crossed > 0) {
        Net stacked = net;
        StepSquareCornersApart(stacked);
        if (crossed >= CrossedDepth(stacked) - 1e-9) return false;
    }
    net = std::move(moved);
    return true;
}

std::vector<FoldOrder> CloseGluedCornerTraysAsRings(const Net& net,
                                                    std::span<const double> angles) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    if (net.base < 0 || static_cast<std::size_t>(net.base) >= np || !net.otherBases.empty())
        return {};
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    const auto [trays, trayOf, wallAt] = FindTrays(net, of);
    if (trays.empty() || trays.size() > 2) return {};
    auto angle = [&](std::size_t h) { return h < angles.size() ? angles[h] : net.hinges[h].angle; };
    // The base's tray first, then the one hinged to it.
    std::vector<std::size_t> turn;
    for (std::size_t t = 0; t < trays.size(); ++t)
        if (trays[t].bottom == static_cast<std::size_t>(net.base)) turn.push_back(t);
    if (turn.empty()) return {};
    if (trays.size() == 2) turn.push_back(1 - turn[0]);
    // The strip: the crease joining the two trays' walls.
    std::size_t strip = nh;
    for (std::size_t h = 0; h < nh && trays.size() == 2; ++h) {
        const Hinge& g = net.hinges[h];
        const int ta = trayOf[static_cast<std::size_t>(g.a)],
                  tb = trayOf[static_cast<std::size_t>(g.b)];
        if (ta >= 0 && tb >= 0 && ta != tb) {
            if (strip != nh) return {};
            strip = h;
        }
    }
    if (trays.size() == 2 && strip == nh) return {};
    // Each tray's ring (its walls, corner flaps and the tabs laid on them) and its covering tops;
    // the tops carrying tabs, of every tray.
    std::vector<std::vector<std::size_t>> rings(trays.size()), covers(trays.size());
    std::vector<std::size_t> carrying;
    std::vector<char> taken(nh, 0);
    for (std::size_t t = 0; t < trays.size(); ++t) {
        const Tray& tray = trays[t];
        for (std::size_t h : tray.hinges) rings[t].push_back(h);
        for (std::size_t h : tray.flaps) rings[t].push_back(h);
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t w = tray.walls[i];
            const Hinge& foot = net.hinges[tray.hinges[i]];
            for (std::size_t h : of[w]) {
                const Hinge& g = net.hinges[h];
                const std::size_t over = Other(net, h, w);
                if (h == tray.hinges[i] || trayOf[over] >= 0 ||
                    std::abs(std::abs(angle(h)) - 180) > 1 ||
                    std::abs(Across(Unit(foot.p, foot.q), Unit(g.p, g.q))) >= 1e-3)
                    continue;
                std::vector<std::size_t> tabs;
                for (std::size_t k : of[over])
                    if (k != h && trayOf[Other(net, k, over)] < 0) tabs.push_back(k);
                (tabs.empty() ? covers[t] : carrying).push_back(h);
                rings[t].insert(rings[t].end(), tabs.begin(), tabs.end());
            }
        }
    }
    for (const auto* hs : {&rings, &covers})
        for (const std::vector<std::size_t>& list : *hs)
            for (std::size_t h : list) taken[h] = 1;
    for (std::size_t h : carrying) taken[h] = 1;
    if (strip != nh) taken[strip] = 1;
    // Only such trays and their flaps.
    if (std::find(taken.begin(), taken.end(), 0) != taken.end()) return {};
    // The strip's turn keeping a board of the other tray as it lay (flat), with the hinges of
    // from turned: the way that leaves it facing as the base does.
    auto keeping = [&](std::size_t board, std::initializer_list<std::size_t> from) {
        double by = 0;
        for (std::size_t h : from) by += angle(h);
        double best = 0, most = -2;
        for (double way : {-1.0, 1.0}) {
            std::vector<double> a(nh, 0);
            for (std::size_t h : from) a[h] = angle(h);
            a[strip] = way * by;
            const std::vector<Pose> poses = FoldPoses(net, a, 1, net.base);
            const double d = Dot(poses[board].Turn({0, 0, 1}),
                                 poses[static_cast<std::size_t>(net.base)].Turn({0, 0, 1}));
            if (d > most) most = d, best = way * by;
        }
        return angle(strip) != 0 ? best / angle(strip) : 0.0;
    };
    auto step = [](const std::vector<std::size_t>& hs) {
        FoldStep s;
        for (std::size_t h : hs) s.turns.push_back({static_cast<int>(h), 1});
        return s;
    };
    std::vector<FoldOrder> orders;
    for (const bool onItsFloor : {false, true}) {
        if (strip == nh && onItsFloor) break;
        FoldOrder order;
        if (!carrying.empty()) order.steps.push_back(step(carrying));
        for (std::size_t k = 0; k < turn.size(); ++k) {
            const std::size_t t = turn[k];
            FoldStep ring = step(rings[t]);
            if (strip != nh) {
                const Hinge& g = net.hinges[strip];
                const std::size_t first = static_cast<std::size_t>(
                    trayOf[static_cast<std::size_t>(g.a)] == static_cast<int>(turn[0]) ? g.a : g.b);
                const std::size_t second = Other(net, strip, first);
                const std::size_t foot0 = trays[turn[0]].hinges[wallAt[first]];
                const std::size_t foot1 = trays[turn[1]].hinges[wallAt[second]];
                if (k == 0)
                    ring.turns.push_back({static_cast<int>(strip), keeping(second, {foot0})});
                else if (onItsFloor)
                    ring.turns.push_back(
                        {static_cast<int>(strip), keeping(trays[t].bottom, {foot0, foot1})});
            }
            order.steps.push_back(std::move(ring));
            if (!covers[t].empty()) order.steps.push_back(step(covers[t]));
        }
        if (strip != nh) order.steps.push_back(step({strip}));
        ShareByTurn(net, angles, order);
        orders.push_back(std::move(order));
    }
    return orders;
}

}  // namespace fold
