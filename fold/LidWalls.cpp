// A lid's walls turned on it before it closes.
#include "fold/LidWalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

// Boards stand square to each other where their normals lie within a few degrees of it.
constexpr double kSquare = 0.1;

}  // namespace

FoldOrder TurnLidWallsFirst(const Net& net, const HingeTree& tree, std::span<const double> angles,
                            const FoldOrder& order, std::span<const char> glued,
                            std::span<const char> tube) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    const std::vector<double> full = FullAngles(net, angles);
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    auto root = [&](int p) { return p >= 0 && tree.parent[static_cast<std::size_t>(p)] < 0; };
    // Each panel's hinges beyond it: a hinge is beyond p where its panel's way to the base
    // passes p.
    auto beyond = [&](std::size_t p) {
        std::vector<char> out(net.hinges.size(), 0);
        for (std::size_t c = 0; c < n; ++c) {
            if (c == p || tree.hinge[c] < 0) continue;
            for (int up = tree.parent[c]; up >= 0; up = tree.parent[static_cast<std::size_t>(up)])
                if (static_cast<std::size_t>(up) == p) {
                    out[static_cast<std::size_t>(tree.hinge[c])] = 1;
                    break;
                }
        }
        return out;
    };
    FoldOrder out = order;
    bool changed = false;
    for (std::size_t lid = 0; lid < n; ++lid) {
        const int own = tree.hinge[lid], up = tree.parent[lid];
        if (own < 0 || up < 0 || root(up) || std::abs(full[static_cast<std::size_t>(own)]) < 1 ||
            (lid < glued.size() && glued[lid]))
            continue;
        auto inTube = [&](std::size_t p) { return p < tube.size() && tube[p]; };
        const Hinge& hinge = net.hinges[static_cast<std::size_t>(own)];
        const Vec3 lidNormal = folded[lid].Turn({0, 0, 1});
        // Its walls: standing square to it, on creases across its own, or along it where neither
        // is a wall of the tube.
        std::vector<std::size_t> walls;
        for (std::size_t c = 0; c < n; ++c) {
            const int h = tree.hinge[c];
            if (tree.parent[c] != static_cast<int>(lid) || h < 0 ||
                std::abs(full[static_cast<std::size_t>(h)]) < 1 ||
                (Parallel(net.hinges[static_cast<std::size_t>(h)], hinge) &&
                 (inTube(lid) || inTube(c))))
                continue;
            if (std::abs(Dot(folded[c].Turn({0, 0, 1}), lidNormal)) > kSquare) continue;
            walls.push_back(c);
        }
        if (walls.empty()) continue;
        const int closes = LastStepTurning(out, own);
        if (closes < 0) continue;
        // The walls' own turns, then what hangs from them, from the lid's step on.
        std::vector<char> wallHinge(net.hinges.size(), 0), carried(net.hinges.size(), 0);
        for (std::size_t w : walls) {
            wallHinge[static_cast<std::size_t>(tree.hinge[w])] = 1;
            const std::vector<char> b = beyond(w);
            for (std::size_t h = 0; h < b.size(); ++h) carried[h] = carried[h] || b[h];
        }
        FoldStep turned, flaps;
        bool whole = true;
        for (std::size_t k = static_cast<std::size_t>(closes); k < out.steps.size(); ++k)
            for (const Turn& t : out.steps[k].turns) {
                const std::size_t h = static_cast<std::size_t>(t.hinge);
                if (!wallHinge[h] && !carried[h]) continue;
                whole = whole && t.to == 1;
                (wallHinge[h] ? turned : flaps).turns.push_back(t);
            }
        // Walls that already turn before the lid closes stay as they are.
        if (!whole || turned.turns.empty()) continue;
        for (std::size_t k = static_cast<std::size_t>(closes); k < out.steps.size(); ++k)
            std::erase_if(out.steps[k].turns, [&](const Turn& t) {
                const std::size_t h = static_cast<std::size_t>(t.hinge);
                return wallHinge[h] || carried[h];
            });
        // The lid out of its step, closed after its walls and their flaps turn.
        FoldStep& at = out.steps[static_cast<std::size_t>(closes)];
        const auto lidTurn = std::find_if(at.turns.begin(), at.turns.end(),
                                          [&](const Turn& t) { return t.hinge == own; });
        if (lidTurn == at.turns.end()) return {};
        const FoldStep closing{{*lidTurn}, 0};
        at.turns.erase(lidTurn);
        std::vector<FoldStep> inserted{turned};
        if (!flaps.turns.empty()) inserted.push_back(flaps);
        inserted.push_back(closing);
        out.steps.insert(out.steps.begin() + closes + 1, inserted.begin(), inserted.end());
        changed = true;
    }
    if (!changed) return {};
    std::erase_if(out.steps, [](const FoldStep& s) { return s.turns.empty() && s.placed < 0; });
    // Each step's share: its largest turn, as the first order's.
    ShareByTurn(net, full, out);
    return out;
}

}  // namespace fold
