#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "doc/Points.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE NORLO_Bottom+Lid_02";

// Board B (t 3, td 1.5), W 200, H 100, set-back B 5, lid flaps C 35.
void Tray(doc::ModelParams& p, double L, int nA, int nB) {
    p.L = L;
    p.W = 200;
    p.H = 100;
    p.SC = 5;
    p.L2 = 35;
    p.BottomLocksL = nA;
    p.BottomLocksW = nB;
}

}  // namespace

// The rims between the outer and inner walls' creases are t + 2td wide, and a board at least:
// a board thinner than its outer layers (td below 0) leaves them a board wide.
TEST(NorloBottomLid02, RimsABoardAtLeast) {
    struct Row {
        float t, ot;
        double rim;
    };
    for (const Row row : {Row{3.0f, 1.5f, 6}, Row{0.4f, 0.6f, 0.4}}) {
        SCOPED_TRACE(row.t);
        Fixture f;
        Tray(f.p, 300, 1, 1);
        SetBoard(f.p, row.t, row.ot);
        const LayerProbe probe = f.Run(kName);
        const double td = std::max(0.0, static_cast<double>(row.t) - row.ot);
        const double xb = 150 + 2 * row.t + td + 100 + td, xc = xb + row.rim;
        EXPECT_TRUE(probe.hasSegment(doc::kind::CutCrease, xc, -100, xc, 100, 1e-5));
        EXPECT_TRUE(probe.hasSegment(doc::kind::CutCrease, -xc, -100, -xc, 100, 1e-5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The end wall's rows by count B: one centred slot and no gap for 1; a pitch below 1/0.35
// leaves slot width 0: no slots (their cuts would be doubled) and count - 1 gaps of a full pitch.
TEST(NorloBottomLid02, EndWallSlotRows) {
    struct Row {
        int nB;
        double sB, eB;
        int slots, gaps;
    };
    const Row rows[] = {{1, 70, 35, 1, 0}, {3, 23, 78.1666666667, 3, 2}, {100, 0, 99, 0, 99}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nB);
        Fixture f;
        Tray(f.p, 300, 1, row.nB);
        const LayerProbe probe = f.Run(kName);
        const double xa = 157.5, L2 = 150;
        // Each slot: knife edges at L/2 and xa; each gap a crease on xa.
        EXPECT_EQ(probe.countVertical(1, L2, 1e-9), row.slots);
        EXPECT_EQ(probe.countVertical(2, xa, 1e-9), row.gaps + 2);  // with the corner creases k
        if (row.slots > 0) {
            EXPECT_TRUE(probe.hasSegment(1, xa, -row.eB, xa, -row.eB + row.sB, 1e-6));
            EXPECT_TRUE(probe.hasSegment(1, -L2, row.eB - row.sB, -L2, row.eB, 1e-6));
        }
        EXPECT_TRUE(probe.hasSegment(2, xa, row.eB, xa, 102.5, 1e-6));
        // Count A 1: one long-wall slot centred on x = 0.
        EXPECT_TRUE(probe.hasSegment(1, -52.5, 107.5, 52.5, 107.5));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    }
}

// The side walls' corner flaps: P = yd + 1.5t on a long tray, else limited to q + xa - t/2;
// strictly between yb - 1 and yc it moves to yb - 1 and the flap ends straight; from yc on it
// keeps its value and the slanted, rounded end.
TEST(NorloBottomLid02, CornerFlapEnds) {
    struct Row {
        double L, P;
        bool narrow;
    };
    // yb 209, yc 215, q 102.5.
    const Row rows[] = {
        {600, 319.5, false},  // long: yd + 1.5t
        {300, 258.5, false},  // limited, above yc
        {213, 215, false},    // limited to exactly yc
        {207, 208, true},     // limited to 212, moved to yb - 1
        {183, 200, true},     // limited below yb - 1
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.L);
        Fixture f;
        Tray(f.p, row.L, 2, 2);
        const LayerProbe probe = f.Run(kName);
        const double xa = row.L / 2 + 7.5, xb = xa + 101.5, yb = 209;
        EXPECT_TRUE(probe.hasSegment(1, xb - 1.5, 104, xb - 1.5, row.P, 1e-6));
        if (row.narrow) {
            EXPECT_TRUE(probe.hasSegment(1, xb - 1.5, row.P, xa + 1.5, row.P, 1e-6));
            EXPECT_EQ(probe.arcCountByKind(1), 0);
        } else {
            const double D15 = 5 + 4.5 + (row.P - yb) * doc::TanDeg(15);
            EXPECT_TRUE(probe.hasSegment(1, xb - 1.5, row.P, xa + D15, row.P, 1e-6));
            const double cx = xa + 9.5 - 8 / std::tan(52.5 * M_PI / 180);
            EXPECT_TRUE(probe.hasArc(1, cx, yb + 8, 8, 270, 345, 1e-6));
            EXPECT_TRUE(probe.hasArc(1, -cx, -(yb + 8), 8, 90, 165, 1e-6));
        }
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    }
}

// The lid's ears: XC = xm + C, limited to xm + yl - t/2 for a deeper C while the end flaps keep
// depth C; each relief starts where the ear's edge leaves it, so the cut is closed.
TEST(NorloBottomLid02, LidEarsAndReliefs) {
    struct Row {
        double C, XC;
    };
    // xm 164, yl 111.
    const Row rows[] = {{35, 199}, {109.5, 273.5}, {150, 273.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.C);
        Fixture f;
        Tray(f.p, 300, 2, 2);
        f.p.L2 = row.C;
        const LayerProbe lid = f.Run(kName, 1);
        const double yi = 111 + 3 / doc::CosDeg(7.5) + (row.XC - 164) * doc::TanDeg(7.5);
        EXPECT_TRUE(lid.hasSegment(1, row.XC, yi, row.XC, 111 + row.C, 1e-6));
        EXPECT_TRUE(lid.hasSegment(1, 164 + row.C, -108, 164 + row.C, 108));
        EXPECT_TRUE(lid.hasSegment(1, -row.XC, 111 + row.C, row.XC, 111 + row.C));
        EXPECT_TRUE(lid.hasArc(1, 164, 111, 3, 97.5, 270, 1e-6));
        EXPECT_TRUE(lid.hasArc(1, -164, -111, 3, -82.5, 90, 1e-6));
        EXPECT_EQ(lid.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(lid), "");
        EXPECT_DOUBLE_EQ(f.p.LidFoldedThickness, 3);
        EXPECT_EQ(f.n.LidOptimalSet, 1);
    }
}
