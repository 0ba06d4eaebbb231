// Tucks brought onto their walls. A tuck hangs from its lid's far crease; where the lid is a
// little shorter than the box is deep inside, the tuck stands off the wall it slides behind and
// the dust flaps under the lid, reaching as far as the wall, end in its board. The tuck is free
// at its edges and its crease gives: pushed in, it lies on the wall, clear of the flaps' tips.
#include "fold/Tucks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "fold/HingeLines.h"
#include "fold/Judge.h"

namespace fold {
namespace {

const double kParallel = std::cos(std::numbers::pi / 180);
constexpr double kFarthest = 4;  // boards a tuck may stand off its wall and still be pushed on

}  // namespace

void BringTucksOntoTheirWalls(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 3 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness;
    FoldedCrossings folded = FoldAndJudge(net);
    const std::vector<Pose>& poses = folded.poses;
    const std::vector<BoardCrossing>& crossings = folded.crossings;
    if (crossings.empty()) return;
    // A flap on one crease alone: it carries nothing and closes no ring.
    const auto [creases, hinge] = CreasesOfPanels(net);
    std::vector<char> tried(n, 0);
    for (std::size_t round = 0; round < n && !crossings.empty(); ++round) {
        bool moved = false;
        for (const BoardCrossing& x : std::vector<BoardCrossing>(crossings)) {
            for (int side : {x.a, x.b}) {
                const std::size_t c = static_cast<std::size_t>(side);
                if (tried[c] || creases[c] != 1 || static_cast<int>(c) == net.base) continue;
                tried[c] = 1;
                // The nearest wall outside it, parallel, that the tuck's middle lies against.
                const Vec3 normal = poses[c].Turn({0, 0, 1});
                const Vec3 origin = poses[c].Apply({0, 0, 0});
                // The tuck's middle, and half way from it to each corner: a wall with a thumb
                // notch cut where the tuck's middle comes (a tamper strip's tab) still backs it.
                const Panel& tuck = net.panels[c];
                std::vector<Vec3> middles{poses[c].Apply({tuck.centroid.x, tuck.centroid.y, 0})};
                for (const Vec2& v : tuck.outline)
                    middles.push_back(poses[c].Apply(
                        {(tuck.centroid.x + v.x) / 2, (tuck.centroid.y + v.y) / 2, 0}));
                double gap = 1e300;
                for (std::size_t w = 0; w < n; ++w) {
                    if (w == c || net.panels[w].gable ||
                        Dot(poses[w].Turn({0, 0, 1}), normal) < kParallel)
                        continue;
                    // From the tuck's outside face to the wall's inside one, away from the inside.
                    const double off = -Dot(normal, Minus(poses[w].Apply({0, 0, 0}), origin)) - t;
                    if (off < 0.05 * t || off > kFarthest * t || off >= gap) continue;
                    const double* r = poses[w].r;
                    const bool behind =
                        std::any_of(middles.begin(), middles.end(), [&](const Vec3& m) {
                            const Vec3 d = Minus(m, poses[w].t);
                            return InsideRing(net.panels[w].outline,
                                              {r[0] * d.x + r[3] * d.y + r[6] * d.z,
                                               r[1] * d.x + r[4] * d.y + r[7] * d.z});
                        });
                    if (behind) gap = off;
                }
                if (gap > kFarthest * t) continue;
                if (RiseWhereLessCrosses(net, folded, static_cast<std::size_t>(hinge[c]), gap))
                    moved = true;
            }
        }
        if (!moved) break;
    }
}

FoldedCrossings FoldAndJudge(const Net& net) {
    FoldedCrossings out;
    out.poses = FoldPoses(net, AnglesOf(net), 1, net.base);
    out.crossings = BoardCrossings(net, out.poses, CrossingTolerance(net));
    return out;
}

bool RiseWhereLessCrosses(Net& net, FoldedCrossings& folded, std::size_t h, double rise) {
    Net trial = net;
    trial.hinges[h].rise += rise;
    FoldedCrossings now = FoldAndJudge(trial);
    if (SummedDepth(now.crossings) >= SummedDepth(folded.crossings) - 1e-9 ||
        !NoLarger(ExtentLessGables(trial, now.poses), ExtentLessGables(net, folded.poses)))
        return false;
    net = std::move(trial);
    folded = std::move(now);
    return true;
}

}  // namespace fold
