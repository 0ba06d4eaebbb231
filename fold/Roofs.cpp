// Roofs on their flaps. A carrier's roofs slant up from the walls' top creases to the handle; the
// long dust flaps close first across the walls' tops, under them. At the crease the roof's board
// would run through the flap's edge: a real roof rests on the flap, its crease giving out by
// as much as the flap's board asks.
#include "fold/Roofs.h"

#include <algorithm>
#include <vector>

#include "fold/Judge.h"

namespace fold {
namespace {

constexpr int kSteps = 16;  // eighths of a board, up to two boards

}  // namespace

void RestRoofsOnTheirFlaps(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    if (std::none_of(net.panels.begin(), net.panels.end(), [](const Panel& p) { return p.gable; }))
        return;
    const double t = net.thickness, tolerance = CrossingTolerance(net);
    std::vector<BoardCrossing> crossings =
        BoardCrossings(net, FoldPoses(net, AnglesOf(net), 1, net.base), tolerance);
    if (crossings.empty()) return;
    const HingeTree tree = TreeOf(net, net.base);
    std::vector<char> tried(net.hinges.size(), 0);
    for (const BoardCrossing& x : std::vector<BoardCrossing>(crossings)) {
        for (auto [roof, flap] : {std::pair{x.a, x.b}, std::pair{x.b, x.a}}) {
            const std::size_t r = static_cast<std::size_t>(roof),
                              f = static_cast<std::size_t>(flap);
            if (!net.panels[r].gable || net.panels[f].gable) continue;
            const int h = tree.hinge[r], wall = tree.parent[r];
            if (h < 0 || wall < 0 || net.panels[static_cast<std::size_t>(wall)].gable ||
                tried[static_cast<std::size_t>(h)])
                continue;
            tried[static_cast<std::size_t>(h)] = 1;
            for (int step = 1; step <= kSteps; ++step) {
                Net trial = net;
                trial.hinges[static_cast<std::size_t>(h)].rise += step * t / 8;
                std::vector<BoardCrossing> now = BoardCrossings(
                    trial, FoldPoses(trial, AnglesOf(trial), 1, trial.base), tolerance);
                if (SummedDepth(now) >= SummedDepth(crossings) - 1e-9) continue;
                bool flapClear = true;
                for (const BoardCrossing& c : now)
                    if ((c.a == roof && c.b == flap) || (c.a == flap && c.b == roof))
                        flapClear = false;
                if (!flapClear && step < kSteps) continue;
                net = std::move(trial);
                crossings = std::move(now);
                break;
            }
        }
    }
}

}  // namespace fold
