// A display end laid inside the glue flap. The end hangs from the top's strip doubled back under
// the top and comes down inside the wall the glue flap is glued to; the glue flap is on that wall
// already, so a hand lays the end on the flap, and the die ends it short of the bottom's boards.
#include "fold/DisplayEnds.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "fold/HingeLines.h"
#include "fold/Judge.h"
#include "fold/Tucks.h"

namespace fold {
namespace {

const double kFacing = -std::cos(std::numbers::pi / 180);
constexpr double kDoubled = 179;  // degrees: a strip folded back flat onto its panel

// The panel on the other side of hinge h from panel c.
int OtherSide(const Net& net, int h, int c) {
    const Hinge& k = net.hinges[static_cast<std::size_t>(h)];
    return k.a == c ? k.b : k.a;
}

// Whether the panel hangs from a strip folded back flat onto the panel the strip hangs from.
bool HangsFromADoubledStrip(const Net& net, const PanelCreases& creases, int c) {
    const int strip = OtherSide(net, creases.last[static_cast<std::size_t>(c)], c);
    if (strip < 0 || creases.count[static_cast<std::size_t>(strip)] != 2) return false;
    for (const Hinge& k : net.hinges)
        if ((k.a == strip || k.b == strip) && k.a != c && k.b != c && std::abs(k.angle) >= kDoubled)
            return true;
    return false;
}

}  // namespace

void LayEndsInsideGlueFlaps(Net& net) {
    const std::size_t n = net.panels.size();
    if (n < 4 || net.base < 0 || static_cast<std::size_t>(net.base) >= n) return;
    const double t = net.thickness;
    FoldedCrossings folded = FoldAndJudge(net);
    if (folded.crossings.empty()) return;
    const std::vector<Pose>& poses = folded.poses;
    const PanelCreases creases = CreasesOfPanels(net);
    auto flap = [&](int p) {
        return p != net.base && creases.count[static_cast<std::size_t>(p)] == 1 &&
               !net.panels[static_cast<std::size_t>(p)].gable;
    };
    std::vector<char> tried(n, 0);
    for (const BoardCrossing& x : std::vector<BoardCrossing>(folded.crossings)) {
        for (const auto& [end, glue] : {std::pair{x.a, x.b}, std::pair{x.b, x.a}}) {
            const std::size_t c = static_cast<std::size_t>(end), g = static_cast<std::size_t>(glue);
            if (tried[c] || !flap(end) || !flap(glue) || !HangsFromADoubledStrip(net, creases, end))
                continue;
            const Vec3 normal = poses[c].Turn({0, 0, 1});
            if (Dot(normal, poses[g].Turn({0, 0, 1})) > kFacing) continue;
            // From the end's face to the glue flap's inner face, into the end's board: what the
            // two share, a board where the end lies on the wall the flap is glued to.
            const double gap =
                -Dot(normal, Minus(poses[g].Apply({0, 0, 0}), poses[c].Apply({0, 0, 0})));
            if (gap < 0.05 * t || gap > 2 * t) continue;
            tried[c] = 1;
            RiseWhereLessCrosses(net, folded, static_cast<std::size_t>(creases.last[c]), gap);
        }
    }
}

}  // namespace fold
