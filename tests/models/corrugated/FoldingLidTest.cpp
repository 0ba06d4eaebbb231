#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE FoldingLid_01";

}  // namespace

// The relief holes' diameter by t, the tuck flap's width by L and its radius by PH.
TEST(FoldingLid01, HoleTuckWidthAndRadius) {
    struct Row {
        float t;
        double L, PH;
        double dh, tw, r;
    };
    const Row rows[] = {
        {2.0f, 100, 20, 5, 40, 10},
        {2.5f, 90, 19.9, 6, 38, 5},
        {5.0f, 300, 30, 8, 70, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.L);
        Fixture f;
        SetBoard(f.p, row.t, row.t / 2);
        f.p.L = row.L;
        f.p.W = 150;
        f.p.H = 60;
        f.p.TFH = row.PH;  // parameter H
        const LayerProbe probe = f.Run(kName);
        const double td = row.t / 2.0, xa = row.L / 2 + td;
        const double yb = 150.0 / 2 + 2 * row.t + td - 2;  // yk - B, B 2
        EXPECT_TRUE(probe.hasArc(1, xa, yb + row.dh / 2, row.dh / 2, 180, 360));
        EXPECT_TRUE(probe.hasArc(1, -xa, yb + row.dh / 2, row.dh / 2, 180, 360));
        const double yl = 75 + 60 + 3 * row.t + 3 * td, ytop = yl + 150 + 4 * row.t + 2 * td;
        EXPECT_TRUE(probe.hasSegment(2, -row.tw / 2, ytop - row.t, row.tw / 2, ytop - row.t));
        EXPECT_TRUE(
            probe.hasArc(1, row.tw / 2 - row.r, ytop + row.PH - row.t - row.r, row.r, 0, 90));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The side walls' tuck-flap corners: 270-360 and 0-90 on the right, 180-270 and 90-180 on the
// left; the drawing is symmetric but for the lid's side flaps, which are moved, not mirrored.
TEST(FoldingLid01, TuckFlapCornersBySide) {
    Fixture f;
    const LayerProbe probe = f.Run(kName);
    // L 300, H 150, td 1.5, PH 30 (r 10): xh = L/2 + H + 3td.
    const double xh = 150 + 150 + 4.5, xt = xh + 30, W = 200;
    EXPECT_TRUE(probe.hasArc(1, xt - 10, -W / 2 + 10, 10, 270, 360));
    EXPECT_TRUE(probe.hasArc(1, -(xt - 10), -W / 2 + 10, 10, 180, 270));
    EXPECT_EQ(f.n.OptimalSet, 2);
    EXPECT_EQ(f.n.GapMode, 1);
}
