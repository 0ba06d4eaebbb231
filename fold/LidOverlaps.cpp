// Tamper-evident overlaps laid over their lids, and closed over them after the lid in the order.
#include "fold/LidOverlaps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Tucks.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kFarthest = 4;  // boards inside its lid an overlap may lie and still be laid over

// An overlap's boards (joined to each other by perforations, the largest first) and the lid
// they close over.
struct Overlap {
    std::vector<int> panels;
    int lid = -1;
    // Millimetres the innermost board stands inside the lid's outer face (negative: outside).
    double inside = 0;
};

// Where a point of the folded board lies along the lid's outward normal.
double OutwardOf(const Vec3& point, const Vec3& outward) {
    return Dot(point, outward);
}

// The boards held by perforations alone, grouped where perforations join them, each group
// with the lid it lies parallel to and over (in poses), as near as any; groups with no such
// lid left out. tree: the hinges the poses turn.
std::vector<Overlap> OverlapsOf(const Net& net, const HingeTree& tree,
                                const std::vector<Pose>& poses) {
    const std::size_t n = net.panels.size();
    const double t = net.thickness;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    std::vector<char> held(n, 0);
    for (std::size_t p = 0; p < n; ++p) {
        held[p] = !on[p].empty() && static_cast<int>(p) != net.base;
        for (std::size_t h : on[p]) held[p] = held[p] && net.hinges[h].perforated;
    }
    // Each piece's panels (a layout's copies): an overlap's lid is of its own piece.
    std::vector<int> piece(n, -1);
    for (int p : tree.order) {
        const int up = tree.parent[static_cast<std::size_t>(p)];
        piece[static_cast<std::size_t>(p)] = up < 0 ? p : piece[static_cast<std::size_t>(up)];
    }
    std::vector<std::vector<std::size_t>> panelsOf(n);
    for (std::size_t p = 0; p < n; ++p)
        if (piece[p] >= 0) panelsOf[static_cast<std::size_t>(piece[p])].push_back(p);
    std::vector<int> group(n, -1);
    std::vector<Overlap> out;
    for (std::size_t s = 0; s < n; ++s) {
        if (!held[s] || group[s] >= 0) continue;
        Overlap o;
        std::vector<std::size_t> todo{s};
        group[s] = static_cast<int>(s);
        while (!todo.empty()) {
            const std::size_t p = todo.back();
            todo.pop_back();
            o.panels.push_back(static_cast<int>(p));
            for (std::size_t h : on[p]) {
                const Hinge& k = net.hinges[h];
                const std::size_t q =
                    static_cast<std::size_t>(k.a == static_cast<int>(p) ? k.b : k.a);
                if (held[q] && group[q] < 0) group[q] = static_cast<int>(s), todo.push_back(q);
            }
        }
        std::sort(o.panels.begin(), o.panels.end(), [&](int a, int b) {
            return net.panels[static_cast<std::size_t>(a)].area >
                   net.panels[static_cast<std::size_t>(b)].area;
        });
        // Turned on its wall: a board the tree hangs flat is a strip torn off, not an overlap.
        const std::size_t main = static_cast<std::size_t>(o.panels.front());
        // A tab of it left in its wall (LayCurvedTabsInTheirWalls) stays there.
        std::erase_if(o.panels, [&](int p) {
            const int h = tree.hinge[static_cast<std::size_t>(p)];
            return static_cast<std::size_t>(p) != main && h >= 0 &&
                   net.hinges[static_cast<std::size_t>(h)].angle == 0;
        });
        const int entry = tree.hinge[main];
        if (entry < 0 || std::abs(net.hinges[static_cast<std::size_t>(entry)].angle) < 45) continue;
        const Vec3 normal = poses[main].Turn({0, 0, 1});
        const Panel& board = net.panels[main];
        std::vector<Vec3> middles{poses[main].Apply({board.centroid.x, board.centroid.y, 0})};
        for (const Vec2& v : board.outline)
            middles.push_back(
                poses[main].Apply({(board.centroid.x + v.x) / 2, (board.centroid.y + v.y) / 2, 0}));
        double nearest = 1e300;
        if (piece[main] < 0) continue;
        for (std::size_t l : panelsOf[static_cast<std::size_t>(piece[main])]) {
            if (group[l] == static_cast<int>(s) || net.panels[l].gable) continue;
            const Vec3 lidNormal = poses[l].Turn({0, 0, 1});
            if (std::abs(Dot(lidNormal, normal)) < kParallel) continue;
            // Not the wall it hangs from, nor a board hinged to it.
            bool joined = false;
            for (int p : o.panels)
                for (std::size_t h : on[static_cast<std::size_t>(p)])
                    joined = joined || net.hinges[h].a == static_cast<int>(l) ||
                             net.hinges[h].b == static_cast<int>(l);
            if (joined) continue;
            // A lid closing with a tuck down behind the wall the overlap hangs from: a flap on
            // one crease alone, of the lid, lying along that wall.
            const int wall = tree.parent[main];
            if (wall < 0) continue;
            const Vec3 wallNormal = poses[static_cast<std::size_t>(wall)].Turn({0, 0, 1});
            bool tucked = false;
            for (std::size_t h : on[l]) {
                const Hinge& k = net.hinges[h];
                const std::size_t f =
                    static_cast<std::size_t>(k.a == static_cast<int>(l) ? k.b : k.a);
                if (k.perforated || static_cast<int>(f) == wall || on[f].size() != 1) continue;
                const Vec3 fn = poses[f].Turn({0, 0, 1});
                tucked =
                    tucked ||
                    (std::abs(Dot(fn, wallNormal)) >= kParallel &&
                     std::abs(Dot(wallNormal,
                                  Minus(poses[f].t, poses[static_cast<std::size_t>(wall)].t))) <=
                         kFarthest * t);
            }
            if (!tucked) continue;
            // The lid's inside face looks into the box: out is the other way.
            const Vec3 out{-lidNormal.x, -lidNormal.y, -lidNormal.z};
            const double outer = OutwardOf(poses[l].Apply({0, 0, -t}), out);
            double innermost = 1e300;
            for (int p : o.panels)
                for (const Vec2& v : net.panels[static_cast<std::size_t>(p)].outline)
                    for (double z : {0.0, -t})
                        innermost = std::min(
                            innermost,
                            OutwardOf(poses[static_cast<std::size_t>(p)].Apply({v.x, v.y, z}),
                                      out));
            const double inside = outer - innermost;
            if (inside < -kFarthest * t || inside > (kFarthest + 1) * t ||
                std::abs(inside) >= nearest)
                continue;
            const double* r = poses[l].r;
            const bool over = std::any_of(middles.begin(), middles.end(), [&](const Vec3& m) {
                const Vec3 d = Minus(m, poses[l].t);
                return InsideRing(net.panels[l].outline, {r[0] * d.x + r[3] * d.y + r[6] * d.z,
                                                          r[1] * d.x + r[4] * d.y + r[7] * d.z});
            });
            if (!over) continue;
            nearest = std::abs(inside);
            o.lid = static_cast<int>(l);
            o.inside = inside;
        }
        if (o.lid >= 0) out.push_back(std::move(o));
    }
    return out;
}

// A board held by perforations alone whose crease to the wall the tree hangs it from is the
// chord of a curved perforation (a thumb tab cut into the wall under its overlap): no rigid
// board turns about a curve, so it stays in its wall, where the die cut it, and the overlap
// folds against it along their straight perforation. Its crease to the wall is left flat, and
// each other crease of it to a board hinged to the wall on the same line takes that board's
// angle to the wall.
std::vector<std::size_t> LayCurvedTabsInTheirWalls(Net& net, const HingeTree& tree) {
    std::vector<std::size_t> tabs;
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    for (std::size_t p = 0; p < net.panels.size(); ++p) {
        const int entry = tree.hinge[p], wall = tree.parent[p];
        if (entry < 0 || wall < 0 || on[p].size() < 2) continue;
        if (!std::all_of(on[p].begin(), on[p].end(),
                         [&](std::size_t h) { return net.hinges[h].perforated; }))
            continue;
        Hinge& crease = net.hinges[static_cast<std::size_t>(entry)];
        if (crease.angle == 0) continue;
        if (RunAlong(net.panels[static_cast<std::size_t>(wall)], crease) > LengthOf(crease) / 2)
            continue;
        crease.angle = 0, crease.lift = 0, crease.rise = 0, crease.slide = 0;
        crease.paced = false;
        tabs.push_back(p);
        for (std::size_t h : on[p]) {
            Hinge& other = net.hinges[h];
            if (static_cast<int>(h) == entry || !Parallel(other, crease) ||
                std::abs(Across(crease, other.p)) > 0.05)
                continue;
            const int q = other.a == static_cast<int>(p) ? other.b : other.a;
            // The board's hinge to the wall, as this one names them (the tab for the wall).
            for (std::size_t g : on[static_cast<std::size_t>(q)]) {
                const Hinge& to = net.hinges[g];
                if (to.a == q && to.b == wall && other.a == q)
                    other.angle = to.angle;
                else if (to.b == q && to.a == wall && other.b == q)
                    other.angle = to.angle;
            }
        }
    }
    return tabs;
}

// Each tab left in its wall is joined to its overlap by a perforation on the line of the
// overlap's crease to the wall: as the overlap's crease rises over the lid's edge, that
// perforation gives by as much (its rise, which moves no board: the tab hangs from the wall).
void KeepTabsOnTheirOverlaps(Net& net, const HingeTree& tree, std::span<const std::size_t> tabs) {
    const std::vector<std::vector<std::size_t>> on = HingesOfPanels(net);
    for (std::size_t p : tabs) {
        const int entry = tree.hinge[p], wall = tree.parent[p];
        if (entry < 0 || wall < 0) continue;
        for (std::size_t h : on[p]) {
            if (static_cast<int>(h) == entry) continue;
            const int q =
                net.hinges[h].a == static_cast<int>(p) ? net.hinges[h].b : net.hinges[h].a;
            for (std::size_t g : on[static_cast<std::size_t>(q)])
                if (net.hinges[g].a == wall || net.hinges[g].b == wall)
                    net.hinges[h].rise = net.hinges[g].rise;
        }
    }
}

}  // namespace

void LayOverlapsOverTheirLids(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness;
    // Boards on perforations alone are few: found before the box is judged at all.
    if (std::none_of(net.hinges.begin(), net.hinges.end(),
                     [](const Hinge& h) { return h.perforated; }))
        return;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<std::size_t> tabs = LayCurvedTabsInTheirWalls(net, tree);
    std::vector<Overlap> overlaps =
        OverlapsOf(net, tree, FoldPoses(net, AnglesOf(net), 1, net.base));
    std::erase_if(overlaps, [t](const Overlap& o) { return o.inside <= 0.25 * t; });
    if (overlaps.empty()) return KeepTabsOnTheirOverlaps(net, tree, tabs);
    FoldedCrossings folded = FoldAndJudge(net);
    for (const Overlap& o : overlaps) {
        // Each board of it the tree hangs from outside it rises by the shift, along its own
        // outward normal: the lid's out for a board facing as the lid does, in for one doubled.
        const Vec3 out = folded.poses[static_cast<std::size_t>(o.lid)].Turn({0, 0, -1});
        std::vector<std::pair<std::size_t, double>> entries;  // hinge, its rise a mm out
        for (int p : o.panels) {
            const std::size_t c = static_cast<std::size_t>(p);
            if (tree.hinge[c] < 0 ||
                std::find(o.panels.begin(), o.panels.end(), tree.parent[c]) != o.panels.end())
                continue;
            entries.emplace_back(static_cast<std::size_t>(tree.hinge[c]),
                                 Dot(folded.poses[c].Turn({0, 0, -1}), out));
        }
        Net trial = net;
        for (const auto& [h, per] : entries) {
            trial.hinges[h].rise += o.inside * per;
            // Boards of it doubled on each other, each hung from the wall (a thumb tab under
            // its overlap), rise at one pace so that they keep their places on each other.
            if (entries.size() > 1) trial.hinges[h].paced = true;
        }
        FoldedCrossings now = FoldAndJudge(trial);
        if (SummedDepth(now.crossings) > SummedDepth(folded.crossings) + 1e-9) continue;
        net = std::move(trial);
        folded = std::move(now);
        // A lid the stacking stood out over the overlap's boards comes back in, a board at a
        // time, with the overlap on it, where nothing then crosses more.
        const int lidHinge = tree.hinge[static_cast<std::size_t>(o.lid)];
        while (lidHinge >= 0 && net.hinges[static_cast<std::size_t>(lidHinge)].rise > 0.5 * t) {
            trial = net;
            trial.hinges[static_cast<std::size_t>(lidHinge)].rise -= t;
            for (const auto& [h, per] : entries) trial.hinges[h].rise -= t * per;
            now = FoldAndJudge(trial);
            if (SummedDepth(now.crossings) > SummedDepth(folded.crossings) + 1e-9) break;
            net = std::move(trial);
            folded = std::move(now);
        }
        // Flaps under the lid the stacking had sent in to make room for the overlap there (a
        // lid that stood on the walls' edges, the dust flaps pushed into them) come back out
        // onto the lid's inside, a board at a time, where nothing then crosses more.
        const Pose lidPose = folded.poses[static_cast<std::size_t>(o.lid)];
        const Panel& lidPanel = net.panels[static_cast<std::size_t>(o.lid)];
        const double lidInside = Dot(lidPose.Apply({0, 0, 0}), out);
        std::vector<std::pair<std::size_t, double>> under;  // hinge, its rise a mm out
        for (std::size_t f = 0; f < n; ++f) {
            const int h = tree.hinge[f];
            if (h < 0 || static_cast<int>(f) == o.lid ||
                std::find(o.panels.begin(), o.panels.end(), static_cast<int>(f)) != o.panels.end())
                continue;
            const double per = Dot(folded.poses[f].Turn({0, 0, -1}), out);
            if (std::abs(per) < kParallel) continue;
            const double rise = net.hinges[static_cast<std::size_t>(h)].rise;
            if (rise * per > -0.25 * t) continue;
            const Panel& flap = net.panels[f];
            const Vec3 mid = folded.poses[f].Apply({flap.centroid.x, flap.centroid.y, 0});
            const double below = lidInside - Dot(mid, out);
            if (below < 0 || below > kFarthest * t) continue;
            const Vec3 d = Minus(mid, lidPose.t);
            const double* r = lidPose.r;
            if (!InsideRing(lidPanel.outline, {r[0] * d.x + r[3] * d.y + r[6] * d.z,
                                               r[1] * d.x + r[4] * d.y + r[7] * d.z}))
                continue;
            under.emplace_back(static_cast<std::size_t>(h), per);
        }
        while (!under.empty()) {
            trial = net;
            bool moved = false;
            for (const auto& [h, per] : under) {
                const double back = std::min(t, -trial.hinges[h].rise * per);
                if (back <= 1e-9) continue;
                trial.hinges[h].rise += back * per;
                moved = true;
            }
            if (!moved) break;
            now = FoldAndJudge(trial);
            if (SummedDepth(now.crossings) > SummedDepth(folded.crossings) + 1e-9) break;
            net = std::move(trial);
            folded = std::move(now);
        }
    }
    KeepTabsOnTheirOverlaps(net, tree, tabs);
}

FoldOrder CloseOverlapsAfterTheirLids(const Net& net, const HingeTree& tree,
                                      std::span<const double> angles, const FoldOrder& order,
                                      double bent) {
    const double t = net.thickness;
    const std::vector<Pose> poses = FoldPoses(net, tree, FullAngles(net, angles), 1);
    FoldOrder out = order;
    bool any = false;
    for (const Overlap& o : OverlapsOf(net, tree, poses)) {
        if (o.inside > 0.25 * t) continue;  // still under its lid
        if (tree.hinge[static_cast<std::size_t>(o.lid)] < 0) continue;
        std::vector<int> own;
        for (int p : o.panels)
            if (tree.hinge[static_cast<std::size_t>(p)] >= 0)
                own.push_back(tree.hinge[static_cast<std::size_t>(p)]);
        auto isOwn = [&](int h) { return std::find(own.begin(), own.end(), h) != own.end(); };
        // Its turns out of the steps it had; the steps left with nothing dropped.
        std::vector<FoldStep> steps;
        for (FoldStep s : out.steps) {
            const bool had = !s.turns.empty();
            std::erase_if(s.turns, [&](const Turn& turn) { return isOwn(turn.hinge); });
            if (had && s.turns.empty() && s.leans.empty() && s.raises.empty() && s.placed < 0)
                continue;
            steps.push_back(std::move(s));
        }
        // The lid and what it carries (its tuck): the overlap comes down once all of it is in.
        std::vector<char> closing(net.hinges.size(), 0);
        for (std::size_t p = 0; p < tree.hinge.size(); ++p)
            for (int q = static_cast<int>(p);
                 q >= 0 && tree.hinge[static_cast<std::size_t>(q)] >= 0;
                 q = tree.parent[static_cast<std::size_t>(q)])
                if (q == o.lid) {
                    closing[static_cast<std::size_t>(tree.hinge[p])] = 1;
                    break;
                }
        std::size_t first = steps.size(), last = steps.size();
        for (std::size_t k = 0; k < steps.size(); ++k)
            for (const Turn& turn : steps[k].turns)
                if (turn.hinge >= 0 && closing[static_cast<std::size_t>(turn.hinge)]) {
                    if (first == steps.size()) first = k;
                    last = k;
                }
        if (first == steps.size()) continue;
        // Bent back out over its crease while the lid comes up, down over the lid once it is.
        for (int h : own) steps[first].turns.push_back({h, -bent});
        FoldStep down;
        for (int h : own) down.turns.push_back({h, 1});
        steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(last) + 1, std::move(down));
        out.steps = std::move(steps);
        any = true;
    }
    if (!any) return {};
    ShareByTurn(net, angles, out);
    out.deepest = {};
    return out;
}

}  // namespace fold
