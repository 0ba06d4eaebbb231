#include <gtest/gtest.h>

#include <algorithm>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

// Seven cut-creases 3 apart up to the end fold, nine across the tuck flap (at 3 and 21 to 42)
// shortened 6/119 per mm from the fold, and the hang hole.
TEST(TolmarBartube01, CutCreasesAndHangHole) {
    Fixture f;
    const LayerProbe probe = f.Run("FLUTE Tolmar Bartube_01");
    const double e = 100.5;  // W/2 + 0.5
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(probe.hasSegment(4, 132 + 3 * k, -e, 132 + 3 * k, e)) << k;
    for (double v : {3.0, 21.0, 30.0, 42.0})
        EXPECT_TRUE(probe.hasSegment(4, 150 + v, -e + 6 * v / 119, 150 + v, e - 6 * v / 119)) << v;
    EXPECT_FALSE(probe.hasSegment(4, 156, -e + 36.0 / 119, 156, e - 36.0 / 119));
    EXPECT_EQ(probe.countByKind(4), 7 + 4 + 9);  // with the four long folds
    EXPECT_TRUE(probe.hasArc(1, -150 - 150 - 19, 0, 10, 90, 270));
    EXPECT_EQ(probe.outlineProblem(), "");
}

// The strip keeps both closing flaps while it is not longer than 2L + 2H + 4fa; a longer one
// is cut to that length, keeping its top end when g > 0 and its bottom end otherwise (the
// dialog lets only L >= W through).
TEST(BrevikBookWrapper01, StripLengthAndEnds) {
    struct Row {
        double L, W, A;
    };
    for (const Row& row : {Row{300, 200, 20}, Row{300, 300, 2}, Row{300, 250, 60}}) {
        SCOPED_TRACE(row.L);
        Fixture f;
        f.p.L = row.L;
        f.p.W = row.W;
        f.p.GF = row.A;
        f.p.H = 30;
        const LayerProbe probe = f.Run("FLUTE BrevikBookWrapper_01");
        const double t = 3, fa = 3, H = 30, L = row.L, W = row.W, A = row.A;
        const double xa = L / 2 + A + fa / 2, yA = W + H + 2 * t + 2 * fa;
        const double g = L / 2 - W / 2 - A + fa / 2, y2 = g - L / 2 - fa / 2, y1 = y2 - H - fa;
        const double y4 = g + L / 2 + fa / 2 + H + fa;
        const double q1 = std::max(yA, y4 + 10 * t), q2 = std::min(-yA, y1 - 10 * t);
        const double full = 2 * L + 2 * H + 4 * fa;
        double ys = q2, ye = q1;
        if (q1 - q2 > full) (g > 0 ? ys : ye) = g > 0 ? q1 - full : q2 + full;
        ExpectLines(probe, {K(xa, ys, xa + W, ys), K(xa, ye, xa + W, ye),
                            K(xa, W / 4, xa, std::max(ye, yA))});
        EXPECT_FALSE(probe.hasSegment(1, xa, -W / 4, xa, W / 4));
        EXPECT_LE(ye - ys, std::max(full, q1 - q2) + 1e-9);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}
