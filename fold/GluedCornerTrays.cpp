// Trays with glued corners whose walls lean out: the lean from the splay of the walls' ends.
#include "fold/GluedCornerTrays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;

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

}  // namespace

bool LeanGluedCornerTrays(Net& net, const std::function<bool(const Net&, const Net&)>& keep) {
    const std::size_t np = net.panels.size(), nh = net.hinges.size();
    const std::vector<std::vector<std::size_t>> of = HingesOfPanels(net);
    auto other = [&](std::size_t h, std::size_t panel) {
        const Hinge& g = net.hinges[h];
        return static_cast<std::size_t>(static_cast<std::size_t>(g.a) == panel ? g.b : g.a);
    };
    std::vector<Tray> trays;
    std::vector<int> trayOf(np, -1);  // the tray whose wall a panel is
    std::vector<std::size_t> wallAt(np, nh);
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
                if (d < least - 1e-9 && keep(n, net)) best = std::move(n), least = d;
            }
    }
    if (least >= before - 1e-9) return false;
    for (std::size_t h = 0; h < nh; ++h) net.hinges[h].angle = best.hinges[h].angle;
    return true;
}

}  // namespace fold
