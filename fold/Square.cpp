// The search stage that lays a box's corner webs flat onto a wall.
#include "fold/Square.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fold/Defaults.h"
#include "fold/Overlap.h"

namespace fold {
namespace {

// A hinge within a degree of a multiple of 90 folds square.
bool OffSquare(double angle) {
    const double q = angle / 90;
    return std::abs(q - std::round(q)) * 90 > 1;
}

}  // namespace

void SquareSlantingWebs(Net& best, const std::vector<char>& tree,
                        const std::function<double(const Net&)>& slanting,
                        const std::function<double(const Net&)>& off,
                        const std::function<double(const Net&)>& tear, double closed) {
    double slant = slanting(best);
    // A rounding off the ring by more than this is no web laid flat but a ring broken.
    const double near = 1 + 2 * best.thickness;
    // Each kept rounding squares one web; a box has few corners.
    for (int round = 0; round < 16 && slant > 0; ++round) {
        std::vector<std::size_t> off90;
        for (std::size_t h = 0; h < best.hinges.size(); ++h)
            if (tree[h] && OffSquare(best.hinges[h].angle)) off90.push_back(h);
        // The last web off square may have one hinge only in the tree, its other closing the
        // ring: that one is rounded alone.
        if (off90.empty() || off90.size() > 24) return;
        const bool alone = off90.size() == 1;
        const double torn = tear(best), from = off(best);
        Net found;
        double foundSlant = slant, foundShared = 0, foundOff = 0, foundOnto = 0;
        bool any = false;
        for (std::size_t i = 0; i < off90.size(); ++i)
            for (std::size_t j = alone ? i : i + 1; j < off90.size(); ++j)
                for (int way = 0; way < (alone ? 2 : 4); ++way) {
                    Net trial = best;
                    double onto = 0;  // the wall a half is doubled onto
                    for (int k = 0; k < (alone ? 1 : 2); ++k) {
                        Hinge& g = trial.hinges[k ? off90[j] : off90[i]];
                        const double q = g.angle / 90;
                        g.angle = 90 * ((way >> k) & 1 ? std::ceil(q) : std::floor(q));
                        if (std::abs(g.angle) == 180 && g.a >= 0 && g.b >= 0)
                            onto += std::max(trial.panels[static_cast<std::size_t>(g.a)].area,
                                             trial.panels[static_cast<std::size_t>(g.b)].area);
                    }
                    if (slanting(trial) >= slant - 1 || tear(trial) > torn + near) continue;
                    CloseRings(trial);
                    const double s = slanting(trial);
                    if (s >= slant - 1 || s > foundSlant || tear(trial) > torn + closed) continue;
                    const double o = off(trial);
                    if (o > from + 2 * best.thickness) continue;
                    const double shared = SharedBoard(trial, AnglesOf(trial));
                    // Less slant, then less board shared, then nearer the sizes, then the web
                    // doubled onto the larger wall (alike corners alike).
                    if (any && s == foundSlant) {
                        if (shared > foundShared + 1) continue;
                        if (shared >= foundShared - 1) {
                            if (o > foundOff + 0.01) continue;
                            if (o >= foundOff - 0.01 && onto <= foundOnto) continue;
                        }
                    }
                    found = std::move(trial), foundSlant = s, foundShared = shared;
                    foundOff = o, foundOnto = onto, any = true;
                }
        if (!any) return;
        best = std::move(found);
        slant = foundSlant;
    }
}

}  // namespace fold
