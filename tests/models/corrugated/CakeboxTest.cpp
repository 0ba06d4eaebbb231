#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Cakebox_01";

}  // namespace

// F follows the board (2t within 4 to 8) and stays in the document; the end folds are
// shortened by rF (F/2 once F/2 is no more than t); the hand hole is 100 wide from L 160 on,
// else 80.
TEST(Cakebox01, CornerSizeFoldShorteningAndHandHole) {
    struct Row {
        float t;
        double L, F, rF, hw;
    };
    const Row rows[] = {
        {1.0f, 160, 4, std::sqrt(3.0), 100},
        {3.0f, 159.9, 6, 3, 80},
        {5.0f, 300, 8, 4, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        Fixture f;
        SetBoard(f.p, row.t, row.t / 2);
        f.p.FlapAllowance = 0;
        f.p.L = row.L, f.p.W = 200, f.p.H = 100;
        f.p.H2 = 60, f.p.O = 40;  // E, N
        const LayerProbe probe = f.Run(kName);
        EXPECT_DOUBLE_EQ(f.p.SW, row.F);
        const double xt = row.L / 2 + row.t, yW = 100;
        EXPECT_TRUE(probe.hasSegment(2, xt, row.rF - yW, xt, yW - row.rF));
        EXPECT_TRUE(probe.hasSegment(2, -xt, row.rF - yW, -xt, yW - row.rF));
        const double ye = yW + yW + 100 - row.t;
        EXPECT_TRUE(probe.hasSegment(1, -row.hw / 2, ye, row.hw / 2, ye));
        EXPECT_TRUE(probe.hasSegment(1, -row.hw / 2, -ye, row.hw / 2, -ye));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_EQ(f.n.OptimalSet, 1);
    }
}

// A lid half is the bottom's half (yW) less half a board where the crease allowance is the board
// or wider (a thinner board typed in over the flute's), less a board and plus half the allowance
// where it is narrower: the halves meet over the middle, their handles in the lock slot.
TEST(Cakebox01, LidHalvesEndAtTheMiddle) {
    struct Row {
        float t;
        double fa, lid;  // the allowance and the handle's crease from the lid's
    };
    for (const Row row : {Row{2.0f, 2, 100}, Row{0.5f, 2, 100.75}, Row{4.0f, 2, 98}}) {
        SCOPED_TRACE(row.t);
        Fixture f;
        SetBoard(f.p, row.t, row.t / 2);
        f.p.FlapAllowance = row.fa;
        f.p.L = 300, f.p.W = 200, f.p.H = 100;
        f.p.H2 = 60, f.p.O = 40;
        const LayerProbe probe = f.Run(kName);
        const double yH = 101 + 102, ye = yH + row.lid;
        EXPECT_TRUE(probe.hasSegment(1, -50, ye, 50, ye));
        EXPECT_TRUE(probe.hasSegment(1, -50, -ye, 50, -ye));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The corner flaps' hook g = trunc(10N/25), limited to trunc(0.2H); it sits at the lower end of
// every flap, so the flaps of one end are not mirror images.
TEST(Cakebox01, CornerHookSize) {
    struct Row {
        double N, H, g;
    };
    for (const Row row : {Row{40, 100, 16}, Row{60, 80, 16}, Row{10, 100, 4}, Row{12, 100, 4}}) {
        SCOPED_TRACE(row.N);
        Fixture f;
        f.p.FlapAllowance = 0;
        f.p.W = 200, f.p.H = row.H, f.p.H2 = 60, f.p.O = row.N;
        const LayerProbe probe = f.Run(kName);
        const double F = 6, xL = 150, yW = 100, yH = yW + row.H, yc = (yW + yH) / 2;
        const double hc = yH - yW - F;
        for (double m : {-1.0, 1.0}) {
            const double yl = m * yc - hc / 2;
            EXPECT_TRUE(
                probe.hasSegment(1, xL + yW + row.g, yl + row.g, xL + yW + row.N, yl + row.g));
            EXPECT_TRUE(probe.hasArc(1, xL + yW + row.g, yl + 2 * row.g, row.g, 180, 270));
            EXPECT_TRUE(probe.hasArc(1, -(xL + yW + row.g), yl + 2 * row.g, row.g, 270, 360));
        }
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}
