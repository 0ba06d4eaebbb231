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

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kNear = 4;  // boards off the bottom's plane a foot flap may lie

}  // namespace

FoldOrder SwingWallsInOnTheirFootFlaps(const Net& net, const HingeTree& tree,
                                       std::span<const double> angles, const FoldOrder& order,
                                       std::span<const char> tube, std::span<const char> glued) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    const double t = net.thickness;
    auto turns = [&](std::size_t p) {
        const int h = tree.hinge[p];
        return h >= 0 && std::abs(full[static_cast<std::size_t>(h)]) >= 1;
    };
    auto hingeOf = [&](std::size_t p) -> const Hinge& {
        return net.hinges[static_cast<std::size_t>(tree.hinge[p])];
    };
    std::vector<std::vector<std::size_t>> children(n);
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
    // A lid: its far edge carries a tuck, a flap on a crease along its own that carries nothing.
    auto lid = [&](std::size_t b) {
        return std::any_of(children[b].begin(), children[b].end(), [&](std::size_t c) {
            return children[c].empty() && Parallel(hingeOf(c), hingeOf(b));
        });
    };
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
    std::vector<char> bottom(net.hinges.size(), 0), feet(net.hinges.size(), 0),
        walls(net.hinges.size(), 0);
    bool any = false;
    for (std::size_t root = 0; root < n; ++root) {
        if (tree.parent[root] >= 0) continue;
        for (std::size_t w : children[root]) {
            if (!turns(w) || ringed(w)) continue;
            for (std::size_t b : children[root]) {
                if (b == w || !turns(b) || ringed(b) || Parallel(hingeOf(b), hingeOf(w)) || lid(b))
                    continue;
                bool found = false;
                for (std::size_t f : children[w])
                    if (turns(f) && Parallel(hingeOf(f), hingeOf(b)) && onFace(f, b)) {
                        feet[static_cast<std::size_t>(tree.hinge[f])] = 1;
                        found = true;
                    }
                if (!found) continue;
                bottom[static_cast<std::size_t>(tree.hinge[b])] = 1;
                walls[static_cast<std::size_t>(tree.hinge[w])] = 1;
                any = true;
            }
        }
    }
    if (!any) return {};
    // Each of the three steps, then the rest as it stood.
    FoldOrder out;
    for (const std::vector<char>* marked : {&bottom, &feet, &walls}) {
        FoldStep step;
        for (std::size_t h = 0; h < marked->size(); ++h)
            if ((*marked)[h]) step.turns.push_back({static_cast<int>(h), 1});
        out.steps.push_back(std::move(step));
    }
    for (const FoldStep& s : order.steps) {
        FoldStep rest = s;
        std::erase_if(rest.turns, [&](const Turn& turn) {
            const auto h = static_cast<std::size_t>(turn.hinge);
            return turn.hinge >= 0 && (bottom[h] || feet[h] || walls[h]);
        });
        if (!rest.turns.empty() || rest.placed >= 0) out.steps.push_back(std::move(rest));
    }
    ShareByTurn(net, full, out);
    return out;
}

}  // namespace fold
