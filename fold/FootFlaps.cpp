// Walls swung in on their foot flaps. An end wall hung from the back wall with a flap that lies
// on the bottom, turned down once its wall stands, comes up from under the floor through the
// bottom's edge. A hand lays the bottom down, squares each foot flap on its wall while the wall
// lies flat, and swings the wall in with the flap sliding in over the bottom.
#include "fold/FootFlaps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/HingeSteps.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kNear = 4;  // boards off the bottom's plane a foot flap may lie

// The walls of the order's root that stand on foot flaps, read from the die and the folded box.
struct FootWalls {
    std::vector<std::size_t> bottoms, walls, feet;  // panels
    std::vector<std::vector<std::size_t>> children;
    std::vector<double> full;
    std::vector<std::size_t> lids;  // the root's other boards that carry a tuck, and their tucks
    std::vector<std::size_t> tucks;
};

FootWalls FindFootWalls(const Net& net, const HingeTree& tree, std::span<const double> angles,
                        std::span<const char> tube, std::span<const char> glued) {
    FootWalls out;
    const std::size_t n = net.panels.size();
    out.full = FullAngles(net, angles);
    const std::vector<double>& full = out.full;
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const double t = net.thickness;
    auto turns = [&](std::size_t p) {
        const int h = tree.hinge[p];
        return TurnsAt(full, h);
    };
    auto hingeOf = [&](std::size_t p) -> const Hinge& {
        return net.hinges[static_cast<std::size_t>(tree.hinge[p])];
    };
    std::vector<std::vector<std::size_t>>& children = out.children;
    children.assign(n, {});
    for (std::size_t p = 0; p < n; ++p)
        if (tree.parent[p] >= 0 && tree.hinge[p] >= 0)
            children[static_cast<std::size_t>(tree.parent[p])].push_back(p);
    // A tube glued shut (its glue flap hung from a wall of the tube, not a tuck on a lid) stands
    // whole before its ends close: none of its walls is laid down or swung in alone.
    auto marked = [](std::span<const char> m, int p) {
        return p >= 0 && static_cast<std::size_t>(p) < m.size() && m[static_cast<std::size_t>(p)];
    };
    bool gluedShut = false;
    for (std::size_t p = 0; p < n; ++p) {
        const int up = tree.parent[p];
        gluedShut = gluedShut ||
                    (marked(glued, static_cast<int>(p)) && marked(glued, up) && marked(tube, up));
    }
    auto ringed = [&](std::size_t p) { return gluedShut && p < tube.size() && tube[p]; };
    // f lies face to face with b in the folded box, over its face.
    auto onFace = [&](std::size_t f, std::size_t b) {
        const Pose& w = folded[b];
        const Vec3 nb = w.Turn({0, 0, 1}), nf = folded[f].Turn({0, 0, 1});
        if (std::abs(Dot(nb, nf)) < kParallel) return false;
        const Vec3 middle =
            folded[f].Apply({net.panels[f].centroid.x, net.panels[f].centroid.y, 0});
        const Vec3 d = Minus(middle, w.t);
        if (std::abs(Dot(nb, d)) > kNear * t) return false;
        const Vec2 local{w.r[0] * d.x + w.r[3] * d.y + w.r[6] * d.z,
                         w.r[1] * d.x + w.r[4] * d.y + w.r[7] * d.z};
        return InsideRing(net.panels[b].outline, local);
    };
    // The middle of the folded box, to tell a board's inside from its outside.
    Vec3 middle{0, 0, 0};
    for (std::size_t p = 0; p < n; ++p) {
        const Vec3 c = folded[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, 0});
        middle = {middle.x + c.x / static_cast<double>(n), middle.y + c.y / static_cast<double>(n),
                  middle.z + c.z / static_cast<double>(n)};
    }
    auto fromMiddle = [&](std::size_t p, Vec3 normal) {
        const Vec3 c = folded[p].Apply({net.panels[p].centroid.x, net.panels[p].centroid.y, 0});
        return std::abs(Dot(normal, Minus(c, middle)));
    };
    // The flap along a board's far edge: on a crease along the board's own.
    auto farFlaps = [&](std::size_t b) {
        std::vector<std::size_t> out;
        for (std::size_t c : children[b])
            if (Parallel(hingeOf(c), hingeOf(b))) out.push_back(c);
        return out;
    };
    // A lid's tuck: a flap along the lid's far edge that carries nothing, or that carries flaps
    // of its own (its ears) and lies inside the far flap of another board of the root, face to
    // face with it (a front flap that goes in behind the front wall, its ears turned in).
    auto tuckOf = [&](std::size_t b) -> int {
        for (std::size_t c : farFlaps(b)) {
            if (children[c].empty()) return static_cast<int>(c);
            const int root = tree.parent[b];
            if (root < 0) continue;
            for (std::size_t o : children[static_cast<std::size_t>(root)]) {
                if (o == b) continue;
                for (std::size_t d : farFlaps(o)) {
                    const Vec3 nd = folded[d].Turn({0, 0, 1});
                    if (onFace(c, d) && fromMiddle(c, nd) < fromMiddle(d, nd))
                        return static_cast<int>(c);
                }
            }
        }
        return -1;
    };
    auto add = [](std::vector<std::size_t>& to, std::size_t p) {
        if (std::find(to.begin(), to.end(), p) == to.end()) to.push_back(p);
    };
    for (std::size_t root = 0; root < n; ++root) {
        if (tree.parent[root] >= 0) continue;
        for (std::size_t w : children[root]) {
            if (!turns(w) || ringed(w)) continue;
            for (std::size_t b : children[root]) {
                if (b == w || !turns(b) || ringed(b) || Parallel(hingeOf(b), hingeOf(w)) ||
                    tuckOf(b) >= 0)
                    continue;
                bool found = false;
                for (std::size_t f : children[w])
                    if (turns(f) && Parallel(hingeOf(f), hingeOf(b)) && onFace(f, b)) {
                        add(out.feet, f);
                        found = true;
                    }
                if (!found) continue;
                add(out.bottoms, b);
                add(out.walls, w);
            }
        }
        for (std::size_t l : children[root])
            if (turns(l) && !ringed(l) && tuckOf(l) >= 0) {
                out.lids.push_back(l);
                out.tucks.push_back(static_cast<std::size_t>(tuckOf(l)));
            }
    }
    return out;
}

// The order's steps with the hinges in done left out, then the order re-shared.
FoldOrder Then(const Net& net, std::span<const double> full, FoldOrder out, const FoldOrder& order,
               const std::vector<char>& done) {
    for (const FoldStep& s : order.steps) {
        FoldStep rest = s;
        std::erase_if(rest.turns, [&](const Turn& turn) {
            return turn.hinge >= 0 && done[static_cast<std::size_t>(turn.hinge)];
        });
        if (!rest.turns.empty() || rest.placed >= 0) out.steps.push_back(std::move(rest));
    }
    ShareByTurn(net, full, out);
    return out;
}

}  // namespace

FoldOrder SwingWallsInOnTheirFootFlaps(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       std::span<const char> tube, std::span<const char> glued) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const FootWalls found = FindFootWalls(net, tree, angles, tube, glued);
    if (found.walls.empty()) return {};
    // Each of the three steps, then the rest as it stood.
    FoldOrder out;
    std::vector<char> done(net.hinges.size(), 0);
    for (const std::vector<std::size_t>* panels : {&found.bottoms, &found.feet, &found.walls}) {
        FoldStep step;
        for (std::size_t h = 0; h < net.hinges.size(); ++h)
            for (std::size_t p : *panels)
                if (tree.hinge[p] == static_cast<int>(h)) {
                    step.turns.push_back({static_cast<int>(h), 1});
                    done[h] = 1;
                }
        out.steps.push_back(std::move(step));
    }
    return Then(net, found.full, std::move(out), order, done);
}

FoldOrder FoldDoubledEndsInTurn(const Net& net, const HingeTree& tree,
                                std::span<const double> angles, const FoldOrder& order,
                                std::span<const char> tube, std::span<const char> glued,
                                DoubledEnds way) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const FootWalls found = FindFootWalls(net, tree, angles, tube, glued);
    const auto& children = found.children;
    auto isFoot = [&](std::size_t p) {
        return std::find(found.feet.begin(), found.feet.end(), p) != found.feet.end();
    };
    std::vector<char> done(net.hinges.size(), 0);
    auto turn = [&](FoldStep& step, std::size_t p, double to) {
        const int h = tree.hinge[p];
        if (h < 0 || std::abs(found.full[static_cast<std::size_t>(h)]) < 1) return;
        step.turns.push_back({h, to});
        done[static_cast<std::size_t>(h)] = 1;
    };
    // Every board below p, the deepest first (each squared on the one it hangs from).
    auto below = [&](auto& self, FoldStep& step, std::size_t p) -> void {
        for (std::size_t c : children[p]) {
            self(self, step, c);
            turn(step, c, 1);
        }
    };
    // The ends doubled: a wall with boards of its own beyond its foot flaps (a strip carrying
    // an inner layer, along its top or at its foot).
    std::vector<std::size_t> doubled;
    for (std::size_t w : found.walls)
        if (std::any_of(children[w].begin(), children[w].end(),
                        [&](std::size_t c) { return !children[c].empty(); }))
            doubled.push_back(w);
    if (doubled.empty()) return {};
    FoldOrder out;
    auto push = [&](FoldStep step) {
        if (!step.turns.empty()) out.steps.push_back(std::move(step));
    };
    FoldStep bottom, feet;
    for (std::size_t b : found.bottoms) turn(bottom, b, 1);
    // A foot flap carrying an inner layer (a strip at the wall's foot) takes it squared on it:
    // left flat on the strip, the layers of the two ends lie on the bottom into each other.
    for (std::size_t f : found.feet) {
        below(below, feet, f);
        turn(feet, f, 1);
    }
    push(std::move(bottom));
    push(std::move(feet));
    // Each end's boards (those beside its foot flaps) squared on it, from the deepest.
    auto layers = [&](FoldStep& step, std::size_t w) {
        for (std::size_t c : children[w])
            if (!isFoot(c)) {
                below(below, step, c);
                turn(step, c, 1);
            }
    };
    // The bottom's own walls' flaps squared on them while they lie flat, and those walls up.
    auto flaps = [&] {
        FoldStep step;
        for (std::size_t b : found.bottoms)
            for (std::size_t c : children[b]) below(below, step, c);
        push(std::move(step));
    };
    auto fronts = [&] {
        FoldStep step;
        for (std::size_t b : found.bottoms)
            for (std::size_t c : children[b]) turn(step, c, 1);
        push(std::move(step));
    };
    // A lid, its tuck's own flaps (a front flap's ears) squared on it, then the boards between
    // (none, or the ends swung in round the tuck standing), then the lid closes. Closing after
    // the walls, the tuck turns a tenth past square before the lid closes so that its tip clears
    // the wall it goes behind, and back to square once it is down; closing before them (a front
    // flap as deep as the wall, which no turn past square brings in behind it past the boards
    // under the lid), square.
    auto lids = [&](bool last, auto&& between) {
        constexpr double kPastSquare = 1.1;
        FoldStep tucks, closing, back;
        for (std::size_t k = 0; k < found.lids.size(); ++k) {
            below(below, tucks, found.tucks[k]);
            turn(tucks, found.tucks[k], last ? kPastSquare : 1);
            turn(closing, found.lids[k], 1);
            if (last) turn(back, found.tucks[k], 1);
        }
        push(std::move(tucks));
        between();
        push(std::move(closing));
        push(std::move(back));
    };
    auto nothing = [] {};
    if (way == DoubledEnds::TuckFirst) {
        // The tuck stands on the lid first, its flaps squared; the ends, their boards squared
        // while they lie flat, swing in round those flaps together; the lid closes; then the
        // bottom's walls.
        lids(false, [&] {
            FoldStep ends, up;
            for (std::size_t w : found.walls) {
                layers(ends, w);
                turn(up, w, 1);
            }
            push(std::move(ends));
            push(std::move(up));
        });
        flaps();
        fronts();
        return Then(net, found.full, std::move(out), order, done);
    }
    FoldStep half;
    for (std::size_t w : found.walls) turn(half, w, 0.5);
    push(std::move(half));
    // Each end in turn: its layers squared on it as its wall swings the rest of the way (both
    // at once sweep past each other in the middle).
    for (std::size_t w : found.walls) {
        FoldStep end;
        layers(end, w);
        turn(end, w, 1);
        push(std::move(end));
    }
    // The bottom's own walls, their flaps squared on them while they lie flat, then up, the
    // flaps sliding in between the ends' layers.
    if (way == DoubledEnds::LidFirst) {
        lids(false, nothing);
        flaps();
        fronts();
    } else {
        flaps();
        fronts();
        lids(true, nothing);
    }
    return Then(net, found.full, std::move(out), order, done);
}

}  // namespace fold
