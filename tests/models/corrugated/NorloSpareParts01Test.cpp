#include <gtest/gtest.h>

#include <cmath>

#include "doc/Points.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k01 = "FLUTE NORLO_SpareParts_01";
constexpr const char* kS = "FLUTE Elmsgard Silvane_SpareParts_01";

// Board B (t 3, td 1.5), L 300, H 100, set-back B 5, tuck flap C 50: xa 148.5, xs 143.5,
// xw 240.5, xv 248.5 (251.5 with two layers), yf 190.5 for W 200.
void SetBox(doc::ModelParams& p, double W, int layers, int nB) {
    p.L = 300;
    p.W = W;
    p.H = 100;
    p.SC = 5;
    p.L2 = 50;
    p.CellsL = layers;  // count C
    p.BottomLocksW = nB;
}

}  // namespace

// The corner flaps' end P: kept where the candidate Q is not below it (slanted, rounded end),
// else Q; strictly between xw - 1 and xv it moves to xw - 1 (straight end), at xv it stays and
// is slanted; two layers move xv outwards by t and lengthen Q to the full width.
TEST(NorloSpareParts01, CornerFlapEnds) {
    struct Row {
        double W;
        int layers;
        double P, xv;
        bool narrow;
    };
    const Row rows[] = {
        {500, 1, 343.5, 248.5, false},  // Q 390.5 above P
        {216, 1, 248.5, 248.5, false},  // Q equal to xv
        {200, 1, 239.5, 248.5, true},   // Q 240.5: moved to xw - 1
        {150, 1, 215.5, 248.5, true},   // Q below xw - 1
        {200, 2, 334.5, 251.5, false},  // two layers: Q 334.5 from the full width
    };
    for (const char* name : {k01, kS}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(name) + " W " + std::to_string(row.W));
            Fixture f;
            SetBox(f.p, row.W, row.layers, 2);
            const LayerProbe probe = f.Run(name);
            const double yb = row.W / 2 - 1.5, yf = row.W / 2 + 90.5, xw = 240.5;
            EXPECT_TRUE(probe.hasSegment(2, row.xv, -(yb - 1.5), row.xv, yb - 1.5));
            if (row.narrow) {
                EXPECT_TRUE(probe.hasSegment(1, row.P, yf - 1.5, row.P, row.W / 2));
            } else {
                const double yr = row.W / 2 + 8 + (row.P - xw) * doc::TanDeg(7.5);
                EXPECT_TRUE(probe.hasSegment(1, row.P, yf - 1.5, row.P, yr, 1e-6));
                const double cy = row.W / 2 + 8 + 8 * doc::TanDeg(7.5) - 8 / doc::CosDeg(7.5);
                EXPECT_TRUE(probe.hasArc(1, xw + 8, cy, 8, 97.5, 180, 1e-6));
                EXPECT_TRUE(probe.hasArc(1, -(xw + 8), -cy, 8, 277.5, 360, 1e-6));
            }
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
            EXPECT_EQ(f.n.GapMode, 3);
            EXPECT_EQ(f.n.OptimalSet, 2);
        }
    }
}

// The tuck flap's corner radius by C, the band's lower bound taking the larger radius.
TEST(NorloSpareParts01, TuckFlapRadius) {
    struct Row {
        double C, rc;
    };
    const Row rows[] = {{19.9, 3}, {20, 5}, {29.9, 5}, {30, 10}, {60, 15}, {80, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.C);
        Fixture f;
        SetBox(f.p, 200, 1, 2);
        f.p.L2 = row.C;
        const LayerProbe probe = f.Run(k01);
        const double xi = 139, yt = 389.5 + row.C;
        EXPECT_TRUE(probe.hasArc(1, xi - row.rc, yt - row.rc, row.rc, 0, 90));
        EXPECT_TRUE(probe.hasSegment(1, -(xi - row.rc), yt, xi - row.rc, yt));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The end walls' slot rows: count B 1 gives one slot centred on y = 0; a width of 0 gives no
// slot (its cuts would be doubled) and count B - 1 gaps, for both slot rules.
TEST(NorloSpareParts01, EndWallSlotRows) {
    struct Row {
        const char* name;
        double W;
        int nB;
        double first, width;
        int slots, gaps;
    };
    const Row rows[] = {
        {k01, 200, 1, -35, 70, 1, 0}, {k01, 200, 3, -78.1666666667, 23, 3, 2},
        {k01, 200, 100, 0, 0, 0, 99}, {kS, 200, 1, -33, 66, 1, 0},
        {kS, 200, 2, -60, 40, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " nB " + std::to_string(row.nB));
        Fixture f;
        SetBox(f.p, row.W, 1, row.nB);
        const LayerProbe probe = f.Run(row.name);
        const double xi = 139, xe = 339;
        EXPECT_EQ(probe.countVertical(1, xi, 1e-9), row.slots + 1);  // with the tuck flap's side
        EXPECT_EQ(probe.countVertical(2, 148.5, 1e-9), row.gaps + 2);
        if (row.slots > 0) {
            EXPECT_TRUE(probe.hasSegment(1, xi, row.first, xi, row.first + row.width, 1e-6));
            EXPECT_TRUE(probe.hasSegment(1, xe + 4.5, row.first + 1.5, xe + 4.5,
                                         row.first + row.width - 1.5, 1e-6));
        }
        EXPECT_EQ(probe.outlineProblem(), "");
        // A row of width 0 reaches past the inner wall's corner, where the tab edge's last
        // stretch runs back along the corner's knife.
        if (row.width > 0) {
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
    }
}

// Sample S's rounded slots: t of 2 or less moves the outer edge 2 outwards; the long edges start
// at least 13.5 inside the end crease.
TEST(NorloSpareParts01, SilvaneSlotShape) {
    struct Row {
        float t, ot;
        double B;
        double shift, m;
    };
    const Row rows[] = {
        {2.0f, 1.0f, 5, 2, 13.5},  // t + wA = 11: 13.5
        {2.1f, 1.1f, 5, 0, 13.5},
        {3.0f, 1.5f, 10, 0, 17.5},  // t + wA = 17.5
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        Fixture f;
        SetBox(f.p, 200, 1, 2);
        SetBoard(f.p, row.t, row.ot);
        f.p.SC = row.B;
        const LayerProbe probe = f.Run(kS);
        const double t = row.t, td = f.p.EffectiveThickness, r = t + td;
        const double xa = 150 - t / 2, xo = xa + row.shift;
        // Slots at -60 and 20, width 40.
        EXPECT_TRUE(probe.hasSegment(1, xo, -60 + r, xo, -20 - r, 1e-6));
        EXPECT_TRUE(probe.hasSegment(1, xa - row.m, -20, xo - r, -20, 1e-6));
        EXPECT_TRUE(probe.hasArc(1, xo - r, -20 - r, r, 0, 90, 1e-6));
        const double q = std::sqrt(r * r - (r - row.shift) * (r - row.shift));
        EXPECT_TRUE(probe.hasSegment(2, xa, -20 - r + q, xa, 20 + r - q, 1e-6));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    }
}
