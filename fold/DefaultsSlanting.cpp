// The default angles' search: a wall's slanting creases laid flat.
#include <cmath>
#include <numbers>
#include <vector>

#include "fold/DefaultsSearchMisc.h"
#include "fold/PolygonLid.h"

namespace fold {

// Works on a copy of start, flattening its slanting creases before closing the rings and
// measuring, so best is overwritten only once the copy passes both tests.
bool LaySlantingCreasesFlat(Net& best, const Net& start, const SlantMeasures& m, double closed) {
    const std::vector<Vec2> edges = BaseEdgeDirections(start);
    if (edges.empty()) return false;
    // Between unit vectors the cross is the angle's sine and the dot its cosine, so this one bound
    // (about 0.0175) tests both; at 45 degrees both are 0.71 and the crease slants.
    const double degree = std::sin(std::numbers::pi / 180);
    Net trial = start;
    bool any = false;
    for (Hinge& h : trial.hinges) {
        const double len = std::hypot(h.q.x - h.p.x, h.q.y - h.p.y);
        if (len <= 0) continue;
        const Vec2 d{(h.q.x - h.p.x) / len, (h.q.y - h.p.y) / len};
        bool square = false;
        for (const Vec2& e : edges) {
            const double cross = std::abs(d.x * e.y - d.y * e.x),
                         dot = std::abs(d.x * e.x + d.y * e.y);
            square |= cross <= degree || dot <= degree;
        }
        if (!square && h.angle != 0) h.angle = 0, any = true;
    }
    // Slanting creases already at 0 don't count as a change.
    if (!any) return false;
    m.close(trial);
    if (m.tear(trial) > closed || m.off(trial) > m.off(best) + 2 * start.thickness) return false;
    best = std::move(trial);
    return true;
}

}  // namespace fold
