// A double wall whose lining carries corner flaps: the crease between wall and lining runs on
// between the two flaps, and where the flaps' own creases cross it square a rigid board folds
// only one of the two lines unless the other lies flat. The walls' flaps stand at 90, so the
// line through the double wall folds 180 all along, and the least squares, started from 90,
// never reaches it (the tear barely changes towards it).
#include "fold/Crossings.h"

#include <cmath>

#include "fold/Defaults.h"

namespace fold {
namespace {

constexpr double kMeet = 0.05;  // mm apart that hinges' ends are one point

bool Same(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= kMeet;
}
double Cross(const Hinge& g, const Hinge& h) {
    const double gx = g.q.x - g.p.x, gy = g.q.y - g.p.y, hx = h.q.x - h.p.x, hy = h.q.y - h.p.y;
    return std::abs(gx * hy - gy * hx) / (std::hypot(gx, gy) * std::hypot(hx, hy));
}
bool Parallel(const Hinge& g, const Hinge& h) {
    return Cross(g, h) <= 1e-6;
}
bool Square(const Hinge& g, const Hinge& h) {
    return std::abs(Cross(g, h) - 1) <= 1e-6;
}
bool Ends(const Hinge& h, Vec2 e) {
    return Same(h.p, e) || Same(h.q, e);
}
Vec2 FarEnd(const Hinge& h, Vec2 e) {
    return Same(h.p, e) ? h.q : h.p;
}

// The hinge that carries h's line on past its end e where four creases cross square there (two
// lines, h's and one across it that does not lie flat); none where e is no such point.
int CarriedOn(const Net& net, std::size_t h, Vec2 e) {
    const Hinge& line = net.hinges[h];
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < net.hinges.size(); ++k)
        if (Ends(net.hinges[k], e)) at.push_back(k);
    if (at.size() != 4) return -1;
    int on = -1, across = 0;
    const Vec2 from = FarEnd(line, e);
    for (std::size_t k : at) {
        if (k == h) continue;
        const Hinge& g = net.hinges[k];
        const Vec2 to = FarEnd(g, e);
        // Parallel and on the far side of e: the same line carried on.
        const double dot = (from.x - e.x) * (to.x - e.x) + (from.y - e.y) * (to.y - e.y);
        if (Parallel(g, line) && dot < 0)
            on = static_cast<int>(k);
        else if (Square(g, line) && g.angle != 0)
            ++across;
    }
    return across == 2 ? on : -1;
}

}  // namespace

void FoldDoubledCrossings(Net& best, const std::vector<std::pair<std::size_t, int>>& walls,
                          const std::function<double(const Net&)>& off,
                          const std::function<double(const Net&)>& tear, double closed) {
    if (walls.empty() || tear(best) <= closed) return;
    Net trial = best;
    bool crossed = false;
    for (const auto& [h, lining] : walls) {
        std::vector<std::size_t> doubled{h};
        for (Vec2 e : {best.hinges[h].p, best.hinges[h].q})
            if (const int on = CarriedOn(best, h, e); on >= 0) {
                doubled.push_back(static_cast<std::size_t>(on));
                crossed = true;
            }
        for (std::size_t k : doubled) trial.hinges[k].angle = 180;
        for (std::size_t k = 0; k < trial.hinges.size(); ++k) {
            Hinge& g = trial.hinges[k];
            if (k != h && (g.a == lining || g.b == lining) && best.hinges[k].angle == 90)
                g.angle = -90;
        }
    }
    // Without a crossing this is the double wall the search tried already.
    if (!crossed) return;
    CloseRings(trial);
    if (tear(trial) <= closed && off(trial) <= off(best) + 2 * best.thickness)
        best = std::move(trial);
}

}  // namespace fold
