// The search stage that stands a carrier's handle above its box.
#include "fold/Handle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/CarrierGables.h"
#include "fold/Defaults.h"
#include "fold/HingeLines.h"
#include "fold/Overlap.h"

namespace fold {
namespace {

constexpr double kDeg = 180 / std::numbers::pi;

}  // namespace

void StandHandle(Net& best, const std::function<double(const Net&)>& tear, double closed) {
    const std::size_t np = best.panels.size(), nh = best.hinges.size();
    if (best.base < 0 ||
        std::any_of(best.panels.begin(), best.panels.end(), [](const Panel& p) { return p.gable; }))
        return;
    const HingeTree tree = TreeOf(best, best.base);
    // A hinge's angle folds its two panels against each other whichever the tree reaches first:
    // the handle panel is the one away from its wall, the base among them where it is the
    // largest panel of a low, long carrier.
    std::vector<int> handleOf(nh, -1);
    auto child = [&](std::size_t h) { return handleOf[h]; };
    auto inTree = [&](std::size_t h) {
        const Hinge& g = best.hinges[h];
        return g.a >= 0 && g.b >= 0 && g.a != g.b &&
               (tree.hinge[static_cast<std::size_t>(g.a)] == static_cast<int>(h) ||
                tree.hinge[static_cast<std::size_t>(g.b)] == static_cast<int>(h));
    };
    // The grips of a handle panel: the hinges of its far edge, parallel to its own (the grip,
    // and the finger flap of a hand hole cut through the grip's crease), nothing else hanging
    // from the handle panel.
    auto gripsAt = [&](std::size_t h, int panel) {
        const double depth = Depth(best.panels[static_cast<std::size_t>(panel)], best.hinges[h]);
        std::vector<int> found;
        for (std::size_t f = 0; f < nh; ++f) {
            const Hinge& g = best.hinges[f];
            if (f == h || (g.a != panel && g.b != panel)) continue;
            if (!Parallel(g, best.hinges[h]) ||
                std::abs(std::abs(Across(best.hinges[h], g.p)) - depth) > 0.5)
                return std::vector<int>{};
            found.push_back(static_cast<int>(f));
        }
        // The longest is the grip; any other lies within its span, a finger flap in its hand
        // hole (flaps side by side along the far edge are no handle).
        std::sort(found.begin(), found.end(), [&](int x, int y) {
            return LengthOf(best.hinges[static_cast<std::size_t>(x)]) >
                   LengthOf(best.hinges[static_cast<std::size_t>(y)]);
        });
        if (found.size() > 1) {
            const Hinge& grip = best.hinges[static_cast<std::size_t>(found.front())];
            const double dx = (grip.q.x - grip.p.x) / LengthOf(grip),
                         dy = (grip.q.y - grip.p.y) / LengthOf(grip);
            auto along = [&](Vec2 v) { return (v.x - grip.p.x) * dx + (v.y - grip.p.y) * dy; };
            for (std::size_t k = 1; k < found.size(); ++k) {
                const Hinge& f = best.hinges[static_cast<std::size_t>(found[k])];
                for (Vec2 v : {f.p, f.q})
                    if (along(v) < 0.5 || along(v) > LengthOf(grip) - 0.5)
                        return std::vector<int>{};
            }
        }
        return found;
    };
    std::vector<std::vector<int>> grips(nh);
    for (std::size_t h = 0; h < nh; ++h) {
        const Hinge& g = best.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        for (int panel : {g.b, g.a})
            if (grips[h].empty()) {
                grips[h] = gripsAt(h, panel);
                if (!grips[h].empty()) handleOf[h] = panel;
            }
    }
    // The panel beyond a grip's crease from its handle panel.
    auto gripPanel = [&](std::size_t h, int grip) {
        const Hinge& f = best.hinges[static_cast<std::size_t>(grip)];
        return f.a == handleOf[h] ? f.b : f.a;
    };
    const std::vector<Pose> poses = FoldPoses(best, AnglesOf(best), 1, best.base);
    for (std::size_t h = 0; h < nh; ++h) {
        if (!inTree(h) || grips[h].empty()) continue;
        for (std::size_t k = h + 1; k < nh; ++k) {
            const Hinge &g = best.hinges[h], &e = best.hinges[k];
            if (!inTree(k) || grips[k].empty() || std::abs(LengthOf(g) - LengthOf(e)) > 0.5)
                continue;
            const int wg = g.a == child(h) ? g.b : g.a, we = e.a == child(k) ? e.b : e.a;
            const Pose &pg = poses[static_cast<std::size_t>(wg)],
                       &pe = poses[static_cast<std::size_t>(we)];
            if (Dot(pg.Turn({0, 0, 1}), pe.Turn({0, 0, 1})) > -0.999) continue;
            // Level: the two creases apart only across the walls.
            const Vec3 gp = pg.Apply({g.p.x, g.p.y, 0}), gq = pg.Apply({g.q.x, g.q.y, 0});
            Vec3 dir = Minus(gq, gp);
            const double len = std::sqrt(Dot(dir, dir));
            dir = {dir.x / len, dir.y / len, dir.z / len};
            const Vec3 off = Minus(pe.Apply({e.p.x, e.p.y, 0}), gp);
            const double along = Dot(off, dir), gap = std::abs(Dot(off, pg.Turn({0, 0, 1})));
            const double rest = std::sqrt(std::max(0.0, Dot(off, off) - along * along - gap * gap));
            const double dg = Depth(best.panels[static_cast<std::size_t>(child(h))], g);
            const double de = Depth(best.panels[static_cast<std::size_t>(child(k))], e);
            // Narrowing to its grip: a lid or a flap over the gap keeps its width.
            auto narrows = [&](std::size_t r) {
                return std::all_of(grips[r].begin(), grips[r].end(), [&](int f) {
                    return LengthOf(best.hinges[static_cast<std::size_t>(f)]) <=
                           0.9 * LengthOf(best.hinges[r]);
                });
            };
            if (gap <= 1 || rest > 0.5 || std::abs(dg - de) > 0.5 || std::min(dg, de) <= gap / 2 ||
                !narrows(h) || !narrows(k))
                continue;
            Net trial = best;
            const double lean = std::asin(gap / 2 / std::min(dg, de)) * kDeg;
            for (std::size_t r : {h, k}) {
                trial.hinges[r].angle = lean;
                for (int f : grips[r]) trial.hinges[static_cast<std::size_t>(f)].angle = -lean;
            }
            // The end walls' gables under the handle's ends lean in with it.
            LeanGablesToTheRidge(trial, h, child(h), k, child(k));
            if (tear(trial) > tear(best) + closed ||
                SharedBoard(trial, AnglesOf(trial)) >
                    SharedBoard(best, AnglesOf(best)) + 4 * best.thickness)
                continue;
            for (std::size_t r : {h, k}) {
                trial.panels[static_cast<std::size_t>(child(r))].gable = true;
                for (int f : grips[r])
                    trial.panels[static_cast<std::size_t>(gripPanel(r, f))].gable = true;
            }
            // The box lies on its largest panel, not on its handle: the largest of the rest,
            // where no ring ties the fold to the base the search began from.
            if (trial.panels[static_cast<std::size_t>(trial.base)].gable) {
                if (nh + 1 != np) continue;
                int base = -1;
                for (std::size_t i = 0; i < np; ++i)
                    if (!trial.panels[i].gable &&
                        (base < 0 ||
                         trial.panels[i].area > trial.panels[static_cast<std::size_t>(base)].area))
                        base = static_cast<int>(i);
                if (base < 0) continue;
                trial.base = base;
            }
            best = std::move(trial);
            return;
        }
    }
}

FoldOrder HandleUpLast(const Net& net, const HingeTree& tree, std::span<const double> angles,
                       const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n || order.steps.empty()) return {};
    // The handle: a slanting panel hung from one that is not, and all that hangs from it.
    std::vector<char> handle(n, 0);
    bool any = false;
    for (int p : tree.order) {
        const std::size_t i = static_cast<std::size_t>(p);
        const int up = tree.parent[i];
        if (up < 0) continue;
        handle[i] = handle[static_cast<std::size_t>(up)] || net.panels[i].gable;
        any = any || handle[i];
    }
    if (!any) return {};
    auto ofHandle = [&](int h) {
        const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
        return handle[static_cast<std::size_t>(k.a)] || handle[static_cast<std::size_t>(k.b)];
    };
    FoldOrder out = order;
    out.leans.clear();
    FoldStep last;
    std::vector<char> taken(net.hinges.size(), 0);
    for (FoldStep& s : out.steps) {
        s.leans.clear();
        for (const Turn& t : s.turns)
            if (ofHandle(t.hinge) && !taken[static_cast<std::size_t>(t.hinge)]) {
                taken[static_cast<std::size_t>(t.hinge)] = 1;
                last.turns.push_back({t.hinge, 1});
            }
        std::erase_if(s.turns, [&](const Turn& t) { return ofHandle(t.hinge); });
    }
    std::erase_if(out.steps, [](const FoldStep& s) {
        return s.turns.empty() && s.placed < 0 && s.raises.empty();
    });
    if (last.turns.empty() || out.steps.empty()) return {};
    out.steps.push_back(std::move(last));
    out.deepest = {};
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
