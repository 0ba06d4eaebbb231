// Boards held in a double wall, laid board on board between the wall and its lining.
#include "fold/HeldBoards.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "fold/DoubleWalls.h"
#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Linings.h"
#include "fold/Order.h"

namespace fold {
namespace {

// Two boards are parallel where their normals lie within a degree of each other (either sense).
const double kParallel = std::cos(std::numbers::pi / 180);

// The two boards overlap in the lining's plane by more than a board each way.
bool Overlaps(const BoardExtent& a, const BoardExtent& b, double t) {
    return std::min(a.u1, b.u1) - std::max(a.u0, b.u0) > t &&
           std::min(a.v1, b.v1) - std::max(a.v0, b.v0) > t;
}

struct DoubleWall {
    std::size_t lining, strip, wall;
};

// Each lining hung from a strip (a panel between two parallel creases, a board to WidestStrip
// apart) folded back onto its wall's inside, facing it.
std::vector<DoubleWall> DoubleWallsOf(const Net& net, const HingeTree& tree,
                                      const std::vector<Pose>& poses) {
    const double t = net.thickness, widest = WidestStrip(t);
    const std::vector<std::vector<std::size_t>> hingesOf = HingesOfPanels(net);
    std::vector<DoubleWall> walls;
    for (std::size_t lining = 0; lining < net.panels.size(); ++lining) {
        const int hung = tree.hinge[lining], s = tree.parent[lining];
        if (hung < 0 || s < 0 || s == net.base) continue;
        const std::size_t sp = static_cast<std::size_t>(s);
        const Hinge& top = net.hinges[static_cast<std::size_t>(hung)];
        for (std::size_t k : hingesOf[sp]) {
            const Hinge& g = net.hinges[k];
            const int other = g.a == s ? g.b : g.a;
            if (other < 0 || static_cast<std::size_t>(other) == lining || !Parallel(g, top))
                continue;
            const double width = std::abs(Across(g, top.p));
            if (width < t || width > widest) continue;
            const std::size_t wp = static_cast<std::size_t>(other);
            if (Dot(poses[lining].Turn({0, 0, 1}), poses[wp].Turn({0, 0, 1})) > -kParallel)
                continue;
            walls.push_back({lining, sp, wp});
            break;
        }
    }
    return walls;
}

bool Below(const HingeTree& tree, std::size_t panel, std::size_t above) {
    for (int p = tree.parent[panel]; p >= 0; p = tree.parent[static_cast<std::size_t>(p)])
        if (static_cast<std::size_t>(p) == above) return true;
    return false;
}

// Where a lining goes that the boards it holds leave too little room: in, off them; or it stays
// and its wall goes out; or, the same, resting on the innermost where they leave it more room.
enum class Way { In, WallOut, Rests };

// The rises that lay one double wall's boards board on board, added to rises.
void LayOne(const Net& net, const HingeTree& tree, const std::vector<Pose>& poses,
            const DoubleWall& dw, Way way, std::vector<double>& rises) {
    const bool wallOut = way == Way::WallOut, rests = way == Way::Rests;
    const std::size_t n = net.panels.size();
    const double t = net.thickness, eps = 0.05 * t;
    auto normalOf = [&](std::size_t i) { return poses[i].Turn({0, 0, 1}); };
    LiningFrame f;
    f.normal = normalOf(dw.lining);  // the lining's inside faces its wall
    f.origin = poses[dw.lining].Apply({0, 0, 0});
    f.u = poses[dw.lining].Turn({1, 0, 0});
    f.v = poses[dw.lining].Turn({0, 1, 0});
    std::vector<BoardExtent> at(n);
    for (std::size_t b = 0; b < n; ++b) at[b] = BoardExtentIn(net, poses[b], b, f);
    const BoardExtent wall = at[dw.wall];
    if (wall.n0 <= at[dw.lining].n1) return;
    // The boards between: parallel to the lining, over it, their middles between the lining's
    // and the wall's; none that carries the lining or its wall. Those on the lining's other side,
    // within three boards of it (a lid's side flap tucked in behind it), and the panels square to
    // it that fold a board held back on itself (an ear doubled), which the lining clears too.
    std::vector<std::size_t> held, inside, folds;
    auto unrisen = [&](std::size_t b) {
        return net.hinges[static_cast<std::size_t>(tree.hinge[b])].rise *
               Dot(normalOf(b), f.normal);
    };
    for (std::size_t b = 0; b < n; ++b) {
        if (b == dw.lining || b == dw.wall || b == dw.strip || tree.hinge[b] < 0) continue;
        if (Below(tree, dw.lining, b) || Below(tree, dw.wall, b)) continue;
        const BoardExtent& e = at[b];
        if (!Overlaps(e, at[dw.lining], t)) continue;
        if (std::abs(Dot(normalOf(b), f.normal)) < kParallel) continue;
        // Between where it lies or where its hinge puts it, before the stacking moved it (in
        // under the lining, the stacking taking the lining for a board it closes over).
        auto between = [&](double mid) {
            return mid > (at[dw.lining].n0 + at[dw.lining].n1) / 2 && mid < (wall.n0 + wall.n1) / 2;
        };
        const double mid = (e.n0 + e.n1) / 2;
        if (between(mid) || between(mid + unrisen(b)))
            held.push_back(b);
        else if (e.n1 <= at[dw.lining].n0 + eps && e.n1 > at[dw.lining].n0 - 3 * t)
            inside.push_back(b);
    }
    if (held.empty()) return;
    for (std::size_t b = 0; b < n; ++b) {
        if (std::abs(Dot(normalOf(b), f.normal)) > 1 - kParallel || tree.parent[b] < 0) continue;
        if (std::find(held.begin(), held.end(), static_cast<std::size_t>(tree.parent[b])) !=
                held.end() &&
            at[b].n0 > at[dw.lining].n0 && at[b].n1 < wall.n1)
            folds.push_back(b);
    }
    std::vector<double> moved(n, 0);  // toward the wall, mm
    // A board moved, and what hangs from it with it.
    auto move = [&](std::size_t b, double by) {
        moved[b] += by;
        for (std::size_t c = 0; c < n; ++c)
            if (c == b || Below(tree, c, b)) at[c].n0 += by, at[c].n1 += by;
    };
    // From the wall in, the board its hinge puts nearest the wall first, each onto the one it
    // lies over.
    std::sort(held.begin(), held.end(), [&](std::size_t a, std::size_t b) {
        return at[a].n1 + unrisen(a) > at[b].n1 + unrisen(b);
    });
    std::vector<std::size_t> laid;
    for (std::size_t b : held) {
        double limit = wall.n0;
        for (std::size_t c : laid)
            if (Overlaps(at[c], at[b], t)) limit = std::min(limit, at[c].n0);
        const double by = limit - at[b].n1;
        // One the stacking laid well inside the lining (a lid's flap under it) stays there.
        if (std::abs(by) > 3 * t) {
            inside.push_back(b);
            continue;
        }
        laid.push_back(b);
        if (std::abs(by) > eps) move(b, by);
    }
    held = laid;
    // The lining on the innermost of them, clear of the creases that fold them back.
    double limit = wall.n0;
    for (std::size_t c : held)
        if (Overlaps(at[c], at[dw.lining], t)) limit = std::min(limit, at[c].n0);
    for (std::size_t c : folds)
        if (Overlaps(at[c], at[dw.lining], 0)) limit = std::min(limit, at[c].n0);
    const double by = limit - at[dw.lining].n1;
    if (by < -3 * t) return;
    if (by < -eps && wallOut) {
        // Or the lining stays (its tab in the bottom's slot) and the wall goes out by as much,
        // its crease giving, what it holds with it.
        for (std::size_t c : held)
            if (!Below(tree, c, dw.wall) &&
                std::none_of(held.begin(), held.end(),
                             [&](std::size_t b) { return Below(tree, c, b); }))
                move(c, -by);
        move(dw.wall, -by);
        move(dw.lining, by);
    } else if (by < -eps || (rests && by > eps && by <= 3 * t)) {
        move(dw.lining, by);
    }
    // What lies on its other side goes in before it.
    std::sort(inside.begin(), inside.end(),
              [&](std::size_t a, std::size_t b) { return at[a].n1 > at[b].n1; });
    laid = {dw.lining};
    for (std::size_t b : inside) {
        double least = 1e300;
        for (std::size_t c : laid)
            if (Overlaps(at[c], at[b], t)) least = std::min(least, at[c].n0);
        laid.push_back(b);
        const double in = least - at[b].n1;
        if (in < -eps && in >= -3 * t) move(b, in);
    }
    // A board that moves with no hinge of its own (the base, or a panel of the floor) takes no
    // rise: it is not turned about a crease.
    for (std::size_t c = 0; c < n; ++c)
        if (moved[c] != 0 && tree.hinge[c] >= 0)
            rises[static_cast<std::size_t>(tree.hinge[c])] -= moved[c] * Dot(normalOf(c), f.normal);
}

// The boards a double wall holds between its lining and its wall, each where the stacking laid it
// and where its crease alone would put it, measured along the lining's normal.
struct HeldBoard {
    std::size_t panel;
    BoardExtent at, creased;
};
struct Pocket {
    LiningFrame f;
    BoardExtent lining, wall;
    std::vector<HeldBoard> held;
};

// The net folded as it lies and as its creases alone put it (every rise taken off).
struct HeldPoses {
    std::vector<Pose> poses, creased;
    Net unrisen;
    explicit HeldPoses(const Net& net)
        : poses(FoldPoses(net, AnglesOf(net), 1, net.base)), unrisen(net) {
        for (Hinge& h : unrisen.hinges) h.rise = 0;
        creased = FoldPoses(unrisen, AnglesOf(unrisen), 1, unrisen.base);
    }
    Vec3 NormalOf(std::size_t i) const { return poses[i].Turn({0, 0, 1}); }
};

// The pocket of a double wall whose wall stands off its lining, or nothing.
std::optional<Pocket> PocketOf(const Net& net, const HingeTree& tree, const HeldPoses& at,
                               const DoubleWall& dw) {
    const std::vector<Pose>& poses = at.poses;
    Pocket p;
    p.f.normal = at.NormalOf(dw.lining);
    p.f.origin = poses[dw.lining].Apply({0, 0, 0});
    p.f.u = poses[dw.lining].Turn({1, 0, 0});
    p.f.v = poses[dw.lining].Turn({0, 1, 0});
    p.lining = BoardExtentIn(net, poses[dw.lining], dw.lining, p.f);
    p.wall = BoardExtentIn(net, poses[dw.wall], dw.wall, p.f);
    if (p.wall.n0 <= p.lining.n1) return std::nullopt;
    for (std::size_t b = 0; b < net.panels.size(); ++b) {
        if (b == dw.lining || b == dw.wall || b == dw.strip || tree.hinge[b] < 0) continue;
        if (Below(tree, dw.lining, b) || Below(tree, dw.wall, b)) continue;
        if (std::abs(Dot(at.NormalOf(b), p.f.normal)) < kParallel) continue;
        const BoardExtent e = BoardExtentIn(net, poses[b], b, p.f);
        const double mid = (e.n0 + e.n1) / 2;
        if (!Overlaps(e, p.lining, net.thickness) || mid <= p.lining.n1 || mid >= p.wall.n0)
            continue;
        p.held.push_back({b, e, BoardExtentIn(at.unrisen, at.creased[b], b, p.f)});
    }
    return p;
}

// The boards a double wall holds side by side, hung from panels at its two ends (the ears of
// two linings that meet in its middle), that the stacking laid in one layer though their creases
// put them a board apart: swung in from opposite creases in one layer, the second would sweep
// through the first. Laid as a hand lays them, a board each, one under the other: those whose
// creases put them nearest the lining stay, and each layer farther out goes where its crease
// puts it or, where the one under it reaches further, onto it, while the pocket leaves it room.
// Kept where the box crosses no deeper.
void LaySideBySideInTheirLayers(Net& net, const HingeTree& tree,
                                const std::vector<DoubleWall>& walls) {
    const double t = net.thickness, eps = 0.05 * t;
    const HeldPoses at(net);
    auto layers = [&](const BoardExtent& a, const BoardExtent& b) {
        return std::min(a.n1, b.n1) - std::max(a.n0, b.n0);
    };
    Net laid = net;
    for (const DoubleWall& dw : walls) {
        std::optional<Pocket> pocket = PocketOf(net, tree, at, dw);
        if (!pocket) continue;
        const LiningFrame& f = pocket->f;
        const BoardExtent& wall = pocket->wall;
        using Held = HeldBoard;
        std::vector<Held>& held = pocket->held;
        // Only where two of them, hung from different panels and side by side, lie in one layer
        // that their creases set a board apart.
        bool oneLayer = false;
        for (const Held& a : held)
            for (const Held& b : held)
                oneLayer = oneLayer || (tree.parent[a.panel] != tree.parent[b.panel] &&
                                        !Overlaps(a.at, b.at, 0) && layers(a.at, b.at) > eps &&
                                        b.creased.n0 - a.creased.n0 >= t - eps);
        if (!oneLayer) continue;
        std::sort(held.begin(), held.end(),
                  [](const Held& a, const Held& b) { return a.creased.n0 < b.creased.n0; });
        // Layer by layer from the lining out: a board whose crease puts it a board beyond the
        // first of the layer below starts the next.
        double layerFrom = held.front().creased.n0, under = -1e300, top = -1e300;
        bool room = true;
        std::vector<std::pair<std::size_t, double>> moves;  // panel, toward the wall
        for (const Held& h : held) {
            if (h.creased.n0 - layerFrom >= t - eps) {
                layerFrom = h.creased.n0;
                under = top;
            }
            const double to = std::max(h.creased.n0, under);
            const double by = under < -1e299 ? 0 : to - h.at.n0;
            if (h.at.n1 + by > wall.n0 + eps) room = false;
            top = std::max(top, h.at.n1 + by);
            if (std::abs(by) > eps) moves.push_back({h.panel, by});
        }
        if (!room) continue;
        for (const auto& [b, by] : moves)
            laid.hinges[static_cast<std::size_t>(tree.hinge[b])].rise -=
                by * Dot(at.NormalOf(b), f.normal);
    }
    if (CrossedDepth(laid) <= CrossedDepth(net)) net = std::move(laid);
}

// The boards a double wall holds one over the other, hung from different panels, that the
// stacking laid the other way about from their creases: the one whose crease lies nearer the
// lining lies outside one whose crease lies nearer the wall (a front wall's ear over a lid's
// side flap come round that wall's end into the pocket). Held so, the inner one's root passes
// through the outer as either turns in. Laid as a hand lays them, from the lining out in the
// order of their creases: each goes where its crease puts it or, where a board laid before it
// lies under it, onto that board, while the pocket leaves it room. Kept where neither the box
// nor its order then crosses deeper.
void LayByTheirCreases(Net& net, const HingeTree& tree, const std::vector<DoubleWall>& walls) {
    const double t = net.thickness, eps = 0.05 * t;
    const HeldPoses at(net);
    Net laid = net;
    bool any = false;
    for (const DoubleWall& dw : walls) {
        std::optional<Pocket> pocket = PocketOf(net, tree, at, dw);
        if (!pocket) continue;
        const LiningFrame& f = pocket->f;
        const BoardExtent &lining = pocket->lining, &wall = pocket->wall;
        using Held = HeldBoard;
        std::vector<Held>& held = pocket->held;
        // Only where two of them, one over the other, lie the other way about from their creases.
        bool reversed = false;
        for (const Held& a : held)
            for (const Held& b : held)
                reversed =
                    reversed ||
                    (tree.parent[a.panel] != tree.parent[b.panel] && Overlaps(a.at, b.at, t) &&
                     b.creased.n0 - a.creased.n0 >= t - eps && a.at.n0 >= b.at.n1 - eps);
        // Each laid by its own crease: none that another of them carries (an ear doubled).
        for (const Held& a : held)
            for (const Held& b : held) reversed = reversed && !Below(tree, a.panel, b.panel);
        if (!reversed) continue;
        // Boards creased at one place keep the order the stacking gave them.
        std::sort(held.begin(), held.end(), [&](const Held& a, const Held& b) {
            const double ca = std::round(a.creased.n0 / eps), cb = std::round(b.creased.n0 / eps);
            return ca != cb ? ca < cb : a.at.n0 < b.at.n0;
        });
        bool room = true;
        std::vector<std::pair<std::size_t, double>> moves;  // panel, toward the wall
        std::vector<BoardExtent> done;
        for (const Held& h : held) {
            double to = std::max(h.creased.n0, lining.n1);
            for (const BoardExtent& d : done)
                if (Overlaps(d, h.at, t)) to = std::max(to, d.n1);
            const double by = to - h.at.n0;
            if (h.at.n1 + by > wall.n0 + eps) room = false;
            BoardExtent e = h.at;
            e.n0 += by, e.n1 += by;
            done.push_back(e);
            if (std::abs(by) > eps) moves.push_back({h.panel, by});
        }
        if (!room || moves.empty()) continue;
        for (const auto& [b, by] : moves)
            laid.hinges[static_cast<std::size_t>(tree.hinge[b])].rise -=
                by * Dot(at.NormalOf(b), f.normal);
        any = true;
    }
    // Kept where the box then crosses less and an order that closed clean stays clean
    // (fold/Order.h), or where it crosses as much and its order no deeper.
    if (!any) return;
    const double was = CrossedDepth(net), now = CrossedDepth(laid);
    if (now > was) return;
    if (now < was ? !KeepsAClearOrder(net, laid)
                  : FoldOrderOf(laid, AnglesOf(laid), laid.base).deepest.depth >
                        FoldOrderOf(net, AnglesOf(net), net.base).deepest.depth)
        return;
    net = std::move(laid);
}

}  // namespace

void LayHeldBoards(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const HingeTree tree = TreeOf(net, net.base);
    const std::vector<DoubleWall> walls =
        DoubleWallsOf(net, tree, FoldPoses(net, AnglesOf(net), 1, net.base));
    if (walls.empty()) return;
    LaySideBySideInTheirLayers(net, tree, walls);
    LayByTheirCreases(net, tree, walls);
    const double was = CrossedDepth(net);
    if (was <= 0) return;
    Net laid = net;
    for (const DoubleWall& dw : walls) {
        // The lining in off what it holds, its wall out, or the lining on it: the one that
        // crosses least.
        Net best;
        double least = 1e300;
        for (Way way : {Way::In, Way::WallOut, Way::Rests}) {
            std::vector<double> rises(net.hinges.size(), 0);
            LayOne(laid, tree, FoldPoses(laid, AnglesOf(laid), 1, laid.base), dw, way, rises);
            if (std::all_of(rises.begin(), rises.end(), [](double r) { return r == 0; })) continue;
            Net trial = laid;
            for (std::size_t h = 0; h < rises.size(); ++h) trial.hinges[h].rise += rises[h];
            const double d = CrossedDepth(trial);
            if (d < least) best = std::move(trial), least = d;
        }
        if (least < CrossedDepth(laid)) laid = std::move(best);
    }
    if (CrossedDepth(laid) >= was - 0.05 * net.thickness) return;
    net = std::move(laid);
    // Laid so, a bare lining deeper than its wall may now stand on the bottom, its strip lifted.
    RestLiningsOnWhatTheyHold(net);
}

void CarryWhatRestsOn(Net& lifted, const Net& before) {
    const std::size_t n = lifted.panels.size();
    if (n < 2 || before.base < 0 || static_cast<std::size_t>(before.base) >= n) return;
    const double t = lifted.thickness, eps = 0.05 * t;
    const HingeTree tree = TreeOf(before, before.base);
    const std::vector<Pose> poses = FoldPoses(before, AnglesOf(before), 1, before.base);
    auto normalOf = [&](std::size_t i) { return poses[i].Turn({0, 0, 1}); };
    // Each panel's lift, out from its inside (its hinge's rise's change), mm.
    std::vector<double> lift(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (tree.hinge[i] >= 0) {
            const std::size_t h = static_cast<std::size_t>(tree.hinge[i]);
            lift[i] = lifted.hinges[h].rise - before.hinges[h].rise;
        }
    std::vector<std::size_t> rising;
    for (std::size_t i = 0; i < n; ++i)
        if (std::abs(lift[i]) > eps) rising.push_back(i);
    for (std::size_t k = 0; k < rising.size() && k < n; ++k) {
        const std::size_t m = rising[k];
        // The way it goes, and its board along that way.
        const Vec3 in = normalOf(m);
        const double by = std::abs(lift[m]);
        LiningFrame f;
        f.normal = lift[m] > 0 ? Vec3{-in.x, -in.y, -in.z} : in;
        f.origin = poses[m].Apply({0, 0, 0});
        f.u = poses[m].Turn({1, 0, 0});
        f.v = poses[m].Turn({0, 1, 0});
        const BoardExtent e = BoardExtentIn(before, poses[m], m, f);
        for (std::size_t o = 0; o < n; ++o) {
            if (o == m || tree.hinge[o] < 0 || std::abs(lift[o]) > eps) continue;
            if (std::abs(Dot(normalOf(o), in)) < kParallel) continue;
            if (Below(tree, o, m) || Below(tree, m, o)) continue;
            const BoardExtent eo = BoardExtentIn(before, poses[o], o, f);
            if (!Overlaps(eo, e, t) || eo.n0 < e.n1 - eps || eo.n0 >= e.n1 + by - eps) continue;
            const double push = e.n1 + by - eo.n0;
            // A flap folded flat under the panel it hangs from (a lid's front flap doubled under
            // the lid) is carried by that panel, which rises as far: pushed alone, it would go
            // into the lid's board.
            std::size_t carried = o;
            const int up = tree.parent[o];
            const int g = tree.hinge[o];
            if (up >= 0 && tree.hinge[static_cast<std::size_t>(up)] >= 0 &&
                std::abs(before.hinges[static_cast<std::size_t>(g)].angle) >= 179.9 &&
                Dot(normalOf(static_cast<std::size_t>(up)), normalOf(o)) < -kParallel &&
                !Below(tree, m, static_cast<std::size_t>(up)) &&
                std::abs(lift[static_cast<std::size_t>(up)]) <= eps)
                carried = static_cast<std::size_t>(up);
            const double rise = -push * Dot(normalOf(carried), f.normal);
            lifted.hinges[static_cast<std::size_t>(tree.hinge[carried])].rise += rise;
            lift[carried] = rise;
            if (carried != o) lift[o] = rise;
            rising.push_back(carried);
        }
    }
}

}  // namespace fold
