#pragma once
#include "models/folding/Tracked.h"

namespace models::folding {

// A tube of a glue flap and the panels L, W, L, W along x, its bottom crease line at yb: the
// glue-flap fold at A, the panel folds x1 to x3, x4 the end of the last W panel and xe its free
// edge.
struct TubeFrame {
    double L = 0, W = 0, t = 0, A = 0, N = 0, pi = 0;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0, xe = 0, yb = 0;
};

// The relief-circle bottom's depths: M of the L panels' tabs below yb (W/2 + N), the inset s
// of their sides, yB the tip line of the W panels' flaps.
struct ReliefDepths {
    double M, s, yB;
};
ReliefDepths ReliefMeasures(const TubeFrame& b);

// The relief-circle bottom: tabs with rounded corners on the L panels, pointed flaps on the W
// panels whose inner edges run along tangents of relief circles of radius 3t at the folds, and
// the bottom creases between the circles.
void ReliefBottom(Tracked& k, const TubeFrame& b, const ReliefDepths& depth);

}  // namespace models::folding
