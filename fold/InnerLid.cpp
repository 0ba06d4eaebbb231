#include "fold/InnerLid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

// How far back the lid is bent out of the way while the inner lid comes in (of its angle).
constexpr double kLidBack = -0.6;
// How far the inner lid turns while its flap is swung plumb ahead of it.
constexpr double kHalfWay = 0.5;
// The lid's tuck, turned a little past its angle before the lid closes, so that its tip comes
// in over the inner lid's crease and not down onto it.
constexpr double kTuckAhead = 1.1;

struct Plane {
    Vec3 normal, point;
};

Plane PlaneOf(const Net& net, const std::vector<Pose>& poses, std::size_t p) {
    const Vec2 c = net.panels[p].centroid;
    return {poses[p].Turn({0, 0, 1}), poses[p].Apply({c.x, c.y, 0})};
}

// Two panels lying one on the other in the folded box: parallel, within a few boards.
bool OnEachOther(const Net& net, const std::vector<Pose>& poses, std::size_t a, std::size_t b) {
    const Plane pa = PlaneOf(net, poses, a), pb = PlaneOf(net, poses, b);
    if (std::abs(std::abs(Dot(pa.normal, pb.normal)) - 1) > 1e-6) return false;
    return std::abs(Dot(pa.normal, Minus(pb.point, pa.point))) <= 3 * net.thickness + 1e-9;
}

double AngleOf(const Net& net, std::span<const double> angles, int h) {
    return static_cast<std::size_t>(h) < angles.size()
               ? angles[static_cast<std::size_t>(h)]
               : net.hinges[static_cast<std::size_t>(h)].angle;
}

}  // namespace

void CloseInnerLidsFirst(const Net& net, const HingeTree& tree, std::span<const double> angles,
                         FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.parent.size() != n) return;
    const std::vector<Pose> folded = FoldPoses(net, tree, angles, 1.0);
    auto hingeOf = [&](std::size_t p) { return tree.hinge[p]; };
    auto moving = [&](int h) { return h >= 0 && std::abs(AngleOf(net, angles, h)) > 1e-9; };
    for (std::size_t lid = 0; lid < n; ++lid) {
        // The inner lid: at an end of a wall (on a crease across the wall's own), its far flap
        // on a crease that runs as its own.
        const int hl = hingeOf(lid);
        const int wall = tree.parent[lid];
        if (!moving(hl) || wall < 0) continue;
        const int hw = hingeOf(static_cast<std::size_t>(wall));
        if (hw >= 0 && Parallel(net.hinges[static_cast<std::size_t>(hw)],
                                net.hinges[static_cast<std::size_t>(hl)]))
            continue;
        for (std::size_t flap = 0; flap < n; ++flap) {
            const int hf = hingeOf(flap);
            if (tree.parent[flap] != static_cast<int>(lid) || !moving(hf) ||
                !Parallel(net.hinges[static_cast<std::size_t>(hl)],
                          net.hinges[static_cast<std::size_t>(hf)]))
                continue;
            // The flap goes down inside another wall, whose lid closes over the inner lid.
            int outer = -1;
            for (std::size_t w = 0; w < n && outer < 0; ++w) {
                // The wall facing the inner lid's own across the box.
                if (w == lid || w == flap || static_cast<int>(w) == wall ||
                    !OnEachOther(net, folded, flap, w) ||
                    std::abs(
                        std::abs(Dot(PlaneOf(net, folded, w).normal,
                                     PlaneOf(net, folded, static_cast<std::size_t>(wall)).normal)) -
                        1) > 1e-6)
                    continue;
                for (std::size_t o = 0; o < n && outer < 0; ++o)
                    if (tree.parent[o] == static_cast<int>(w) && moving(hingeOf(o)) &&
                        Parallel(net.hinges[static_cast<std::size_t>(hingeOf(o))],
                                 net.hinges[static_cast<std::size_t>(hl)]) &&
                        OnEachOther(net, folded, o, lid))
                        outer = static_cast<int>(o);
            }
            if (outer < 0) continue;
            const int ho = hingeOf(static_cast<std::size_t>(outer));
            // A tuck end's lid: it carries its tuck on a crease that runs as its own.
            std::vector<int> tucks;
            for (std::size_t t = 0; t < n; ++t)
                if (tree.parent[t] == outer && moving(hingeOf(t)) &&
                    Parallel(net.hinges[static_cast<std::size_t>(hingeOf(t))],
                             net.hinges[static_cast<std::size_t>(ho)]))
                    tucks.push_back(hingeOf(t));
            if (tucks.empty()) continue;
            // What the flap carries (a shelf) folds with it.
            std::vector<char> under(n, 0);
            under[flap] = 1;
            for (int p : tree.order) {
                const int g = tree.parent[static_cast<std::size_t>(p)];
                if (g >= 0 && under[static_cast<std::size_t>(g)])
                    under[static_cast<std::size_t>(p)] = 1;
            }
            // The dust flaps of that end: on other walls, lying under the inner lid.
            std::vector<int> dust;
            for (std::size_t d = 0; d < n; ++d) {
                const int g = tree.parent[d];
                if (d == lid || under[d] || static_cast<int>(d) == outer || g < 0 ||
                    g == static_cast<int>(lid) || g == outer || !moving(hingeOf(d)) ||
                    !OnEachOther(net, folded, d, lid))
                    continue;
                bool carries = false;
                for (std::size_t c = 0; c < n && !carries; ++c)
                    carries = tree.parent[c] == static_cast<int>(d);
                if (!carries) dust.push_back(hingeOf(d));
            }
            // First the lid bent back and the flap turned on the inner lid still standing, by
            // what the inner lid has still to turn from half way (what the flap carries turned
            // with it); then the inner lid half way, the flap hanging plumb; then both closed
            // together, the flap plumb all the way down the wall.
            std::vector<int> moved{hl};
            FoldStep ahead, half, close, flaps;
            const double af = AngleOf(net, angles, hf), al = AngleOf(net, angles, hl);
            ahead.turns.push_back({ho, kLidBack});
            ahead.turns.push_back({hf, (af + al * (1 - kHalfWay)) / af});
            for (std::size_t p = 0; p < n; ++p)
                if (under[p] && moving(hingeOf(p))) {
                    moved.push_back(hingeOf(p));
                    if (p != flap) ahead.turns.push_back({hingeOf(p), 1});
                }
            half.turns = {{hl, kHalfWay}};
            close.turns = {{hl, 1}, {hf, 1}};
            for (int h : dust) flaps.turns.push_back({h, 1}), moved.push_back(h);
            // Out of the steps they stood in; the lid's own turn stays where it was.
            std::size_t lidStep = order.steps.size();
            for (std::size_t k = 0; k < order.steps.size(); ++k) {
                auto& turns = order.steps[k].turns;
                if (lidStep == order.steps.size() &&
                    std::any_of(turns.begin(), turns.end(),
                                [&](const Turn& t) { return t.hinge == ho; }))
                    lidStep = k;
                std::erase_if(turns, [&](const Turn& t) {
                    return std::find(moved.begin(), moved.end(), t.hinge) != moved.end();
                });
            }
            if (lidStep == order.steps.size()) return;
            // (The steps' shares are the first order's to set, by their turns.)
            // Before the lid's step, or before a step turning the lid's own flaps ahead of it.
            std::size_t at = lidStep;
            for (std::size_t k = 0; k < lidStep; ++k)
                for (const Turn& t : order.steps[k].turns)
                    if (tree.parent[static_cast<std::size_t>(
                            net.hinges[static_cast<std::size_t>(t.hinge)].b)] == outer ||
                        tree.parent[static_cast<std::size_t>(
                            net.hinges[static_cast<std::size_t>(t.hinge)].a)] == outer)
                        at = std::min(at, k);
            std::vector<FoldStep> block{ahead, half, close};
            if (!flaps.turns.empty()) block.push_back(flaps);
            FoldStep tuck;
            for (int h : tucks) tuck.turns.push_back({h, kTuckAhead});
            block.push_back(tuck);
            order.steps.insert(order.steps.begin() + static_cast<std::ptrdiff_t>(at), block.begin(),
                               block.end());
            std::erase_if(order.steps,
                          [](const FoldStep& s) { return s.turns.empty() && s.placed < 0; });
            return;
        }
    }
}

}  // namespace fold
