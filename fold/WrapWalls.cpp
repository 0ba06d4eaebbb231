// The search stage that turns a wrap's drifting walls square again.
#include "fold/WrapWalls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Zero when no crossing is reported, so two folds compare by their worst crossing alone, not by
// how many they have.
double Deepest(const Net& net) {
    const std::vector<Pose> poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    double deepest = 0;
    for (const BoardCrossing& c : BoardCrossings(net, poses, CrossingTolerance(net)))
        deepest = std::max(deepest, c.depth);
    return deepest;
}

}  // namespace

// Works on a copy that replaces best only at the end, so each early return leaves best untouched.
void SquareWrapWalls(Net& best, const std::function<double(const Net&)>& off,
                     const std::function<double(const Net&)>& tear, double closed) {
    std::vector<std::size_t> drifted;
    for (std::size_t h = 0; h < best.hinges.size(); ++h) {
        const double a = best.hinges[h].angle;
        // Measured in quarter turns: 87 gives 0.967, off a whole number, so it has drifted; 180
        // gives 2, so it ends the search below.
        if (std::abs(a / 90 - std::round(a / 90)) > 1e-6)
            drifted.push_back(h);
        else if (std::abs(a) > 1e-6)
            return;  // a board folded square or doubled: no wrap's flaps run on flat
    }
    if (drifted.size() < 2) return;
    for (std::size_t h : drifted)
        if (!Parallel(best.hinges[drifted.front()], best.hinges[h])) return;
    Net trial = best;
    // The sign keeps each crease's way of folding: -37 goes to -90, 100 to 90. None is zero here,
    // as flat hinges never count as drifted.
    for (std::size_t h : drifted) trial.hinges[h].angle = trial.hinges[h].angle < 0 ? -90 : 90;
    if (tear(trial) > closed || off(trial) > off(best)) return;
    // An equal depth passes, so crossings already in best don't block the turn.
    if (Deepest(trial) > Deepest(best)) return;
    best = std::move(trial);
}

}  // namespace fold
