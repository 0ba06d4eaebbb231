#pragma once
// Which side of its crease a board lies on where it meets the crease.
#include <algorithm>
#include <cmath>

#include "fold/Fold.h"

namespace fold {

// The side of the line p -> q (+1 left, -1 right) the panel's board lies on just off the middle
// of its crease: a panel wrapped round the strap it hangs from (its outline reaching back past
// the crease's line beside the strap, its centroid there) meets its crease from the other side.
// As SideOf where the crease's middle is no edge of the panel's outline.
inline double BoardSideAlong(const Panel& panel, Vec2 p, Vec2 q) {
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    if (len <= 0) return SideOf(panel, p, q);
    const double off = std::min(0.01, len / 100);  // mm off the crease's middle
    const Vec2 mid{(p.x + q.x) / 2, (p.y + q.y) / 2}, left{-(q.y - p.y) / len, (q.x - p.x) / len};
    const bool onLeft = InsideRing(panel.outline, {mid.x + off * left.x, mid.y + off * left.y});
    const bool onRight = InsideRing(panel.outline, {mid.x - off * left.x, mid.y - off * left.y});
    if (onLeft == onRight) return SideOf(panel, p, q);
    return onLeft ? 1 : -1;
}

}  // namespace fold
