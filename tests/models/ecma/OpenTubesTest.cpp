#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const double kT = static_cast<double>(0.4f);  // the board's thickness as the styles read it
const double kTan15Rounded7 = 0.2679492;

}  // namespace

// L 100, W 50, H 150, T 0.5, GF 15: the panels, the glue flap and the results.
TEST(EcmaOpenTube, A01HandValues) {
    Fixture f;
    f.p.L = 100, f.p.W = 50, f.p.H = 150, f.p.Thickness = 0.5f;
    f.n.AltV1StepX = 777;
    const LayerProbe probe = f.Run("ECMA A01.01.00.00");
    const double b = 15 * kTan15Rounded7;
    for (double x : {15.0, 115.0, 165.0, 265.0}) EXPECT_TRUE(probe.hasSegment(2, x, -75, x, 75));
    EXPECT_EQ(probe.countByKind(2), 4);
    EXPECT_TRUE(probe.hasSegment(1, 15, -75, 0, -75 + b));
    EXPECT_TRUE(probe.hasSegment(1, 0, -75 + b, 0, 75 - b));
    EXPECT_TRUE(probe.hasSegment(1, 0, 75 - b, 15, 75));
    EXPECT_TRUE(probe.hasSegment(1, 15, 75, 314.5, 75));
    EXPECT_TRUE(probe.hasSegment(1, 15, -75, 314.5, -75));
    EXPECT_TRUE(probe.hasSegment(1, 314.5, 75, 314.5, -75));
    EXPECT_EQ(probe.countByKind(1), 6);
    EXPECT_TRUE(probe.hasDimension(0, -45, 15, -45));
    EXPECT_TRUE(probe.hasDimension(265, -45, 314.5, -45));
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_EQ(f.p.FoldedLength, 150);
    EXPECT_EQ(f.p.FoldedWidth, 150);
    EXPECT_EQ(f.p.FoldedThickness, 1.5);
    EXPECT_EQ(f.p.GluingPoints, 1);
    EXPECT_EQ(f.n.OptimalSet, 1);
    EXPECT_EQ(f.n.AlternateAlongY, 1);
    EXPECT_EQ(f.n.GapMode, 0);
    EXPECT_EQ(f.n.PitchX, 314.5);
    EXPECT_EQ(f.n.PitchY, 150);
    EXPECT_EQ(f.n.AltV1OffsetX, 314.5);
    EXPECT_EQ(f.n.AltV1OffsetY, 150);
    EXPECT_EQ(f.n.AltV1StepY, 150);
    EXPECT_EQ(f.n.AltV2OffsetX, 330);
    EXPECT_EQ(f.n.AltV2OffsetY, 150);
    EXPECT_EQ(f.n.AltV2StepY, 150);
    EXPECT_EQ(f.n.AltV1StepX, 777);  // not written by this style
}

// Without a glue flap both bevels vanish and the free edge lies on the first crease.
TEST(EcmaOpenTube, A01WithoutGlueFlap) {
    Fixture f;
    f.p.GF = 0;
    const LayerProbe probe = f.Run("ECMA A01.01.00.00");
    EXPECT_EQ(probe.countByKind(1), 4);
    EXPECT_TRUE(probe.hasSegment(1, 0, -40, 0, 40));
    EXPECT_TRUE(probe.hasSegment(2, 0, -40, 0, 40));
    EXPECT_TRUE(probe.hasSegment(1, 0, 40, 279.6, 40, 1e-5));
    EXPECT_EQ(probe.outlineProblem(), "");
}

TEST(EcmaOpenTube, A01GableTop) {
    Fixture f;
    const LayerProbe probe = f.Run("ECMA A01.70.00.00");
    const double r = std::sqrt(20.0 * 20.0 + 30.0 * 30.0);
    const double y1 = 40 + r, y2 = y1 + 15;
    const double x4 = 255 + 40 - kT;
    EXPECT_TRUE(probe.hasSegment(2, 0, 40 + r * 15 / 20, 15, 40));
    EXPECT_TRUE(probe.hasSegment(2, 115, 40, 135, y1));
    EXPECT_TRUE(probe.hasSegment(2, 135, y1, 155, 40));
    EXPECT_TRUE(probe.hasSegment(2, 275, y1, x4, y1 - (20 - kT) * r / 20, 1e-9));
    EXPECT_TRUE(probe.hasSegment(2, 135, y1, 135, y2));
    EXPECT_TRUE(probe.hasSegment(2, 115, 40, 115, y1));
    EXPECT_TRUE(probe.hasSegment(1, 0, -40 + 15 * kTan15Rounded7, 0, y2));
    EXPECT_TRUE(probe.hasSegment(1, 0, y2, x4, y2, 1e-9));
    EXPECT_FALSE(probe.hasSegment(1, 0, 40 - 15 * kTan15Rounded7, 15, 40));  // no upper bevel
    EXPECT_TRUE(probe.hasDimension(235, y1, 235, y2));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_NEAR(f.n.AltV1OffsetY, 2 * y2, 1e-9);
    EXPECT_NEAR(f.n.AltV1StepY, 80, 1e-9);
    EXPECT_EQ(f.p.FoldedLength, 140);
}

// L 100, W 40, H 80, SC 2, T 0.4: s = 42, f = 81.2, D = trunc(73.33) = 73, inset 3; with L 200
// the truncated depth 106 is above f and D = f.
TEST(EcmaClosedTube, DustFlapDepthAndInset) {
    struct Case {
        double L;
        float T;
        double D, e;
    };
    for (const Case& c : {Case{100, 0.4f, 73, 3}, Case{200, 0.4f, 82 - 2 * double(0.4f), 3},
                          Case{100, 0.7f, 73, 3}, Case{100, 0.71f, 73, 4}}) {
        SCOPED_TRACE(std::to_string(c.L) + " " + std::to_string(c.T));
        Fixture f;
        f.p.L = c.L;
        f.p.Thickness = c.T;
        const LayerProbe probe = f.Run("ECMA A10.01.03.00");
        const double x1 = 15 + c.L, x2 = x1 + 40;
        EXPECT_TRUE(probe.hasSegment(1, x1, -40, x1 + c.e, -40 - c.e));
        EXPECT_TRUE(probe.hasSegment(1, x1 + c.e, -c.D, x2 - c.e, -c.D, 1e-6));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

TEST(EcmaClosedTube, ThumbCutDrawsAsNoLock) {
    Fixture none, thumb;
    thumb.p.Closing = 2;
    for (const char* name : {"ECMA A10.01.03.00", "ECMA A10.10.03.03 SquareEndLoadFlapSkillet"}) {
        const LayerProbe a = none.Run(name), b = thumb.Run(name);
        ASSERT_EQ(a.lines.size(), b.lines.size()) << name;
        for (const Seg& s : a.lines) EXPECT_TRUE(b.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2));
    }
}

// One postal lock: the slot and the tab are centred on their panels (u = c - P/2).
TEST(EcmaClosedTube, OnePostalLockIsCentred) {
    Fixture f;
    f.p.Closing = 1;
    const LayerProbe probe = f.Run("ECMA A10.01.03.00");
    const double s = 42, yIn = -s - kT - 0.5;
    // Slot on the first L panel: c1 = 65, u = 50, P = 30, SL = 10.
    EXPECT_TRUE(probe.hasSegment(1, 50 - 2 * kT, -s, 60 - 4 * kT, -s));
    EXPECT_TRUE(probe.hasSegment(1, 60, yIn, 70, yIn));
    EXPECT_TRUE(probe.hasSegment(1, 80 + 2 * kT, -s, 70 + 4 * kT, -s));
    EXPECT_TRUE(probe.hasSegment(2, 15 + kT, -s, 50 - 2 * kT, -s));
    EXPECT_TRUE(probe.hasSegment(2, 80 + 2 * kT, -s, 115 - kT, -s));
    // Tab on the second L panel: c2 = 205, u = 190, base line at -s - W = -82.
    const double yb = -82, R = 16, q = 15 - 3 - kT - 0.5;
    const double a = std::asin(q / R) * 180 / 3.141592653589793;
    const double i = R - std::sqrt(R * R - q * q);
    EXPECT_TRUE(probe.hasSegment(1, 190 + i, yb - q, 220 - i, yb - q));
    EXPECT_TRUE(probe.hasArc(1, 206, yb, R, 180, 180 + a));
    EXPECT_TRUE(probe.hasArc(1, 204, yb, R, -a, 0));
    EXPECT_TRUE(probe.hasSegment(1, 200, yb + 3 * kT + 0.5, 200, yb));
    EXPECT_TRUE(probe.hasSegment(2, 200, yb + kT + 0.5, 210, yb + kT + 0.5));
    EXPECT_TRUE(probe.hasSegment(1, 155 + kT, yb, 200, yb));
    EXPECT_TRUE(probe.hasSegment(1, 210, yb, 255 - kT, yb));
    EXPECT_EQ(probe.outlineProblem(), "");
    // The tab reaches lowest: PairNextDY = f - DieMinY.
    // The arcs' boxes come from the adder's own angle arithmetic.
    EXPECT_NEAR(f.d.DieBox(0)->minY, yb - q, 1e-5);
    EXPECT_NEAR(doc::NestingData(f.d).AltV1StepY, 82 - 2 * kT - (yb - q), 1e-5);
}

// Postal locks without a usable count or pitch: the flaps are drawn without locks, never a
// division by zero or an endless series.
TEST(EcmaClosedTube, UnusableLockSeriesDrawsPlainFlaps) {
    const LayerProbe reference = Fixture().Run("ECMA A10.01.03.00");
    struct Case {
        int n;
        double SL;
    };
    for (const Case& c : {Case{0, 10}, Case{-3, 10}, Case{1, 50}, Case{2, 60}, Case{2000000, 10}}) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.SL));
        Fixture f;
        f.p.Closing = 1;
        f.p.BottomLocksL = c.n;
        f.p.SL = c.SL;
        const LayerProbe probe = f.Run("ECMA A10.01.03.00");
        EXPECT_EQ(probe.lines.size(), reference.lines.size());
        EXPECT_TRUE(probe.hasSegment(2, 15 + kT, -42, 115 - kT, -42));
        EXPECT_TRUE(probe.allFinite());
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Results of the closed tubes: the pair steps follow the lock, the width and the glue flap.
TEST(EcmaClosedTube, PairDistances) {
    struct Case {
        const char* name;
        int lock;
        double W, GF;
        double dy, nextDY, dy2, nextDY2;
    };
    const double f40 = 82 - 2 * kT, f100 = 142 - 2 * kT, tab = 82 + 15 - 3 - kT - 0.5;
    const Case cases[] = {
        {"ECMA A10.01.03.00", 0, 40, 15, 80, 2 * f40, 80, 2 * f40},
        {"ECMA A10.01.03.00", 0, 100, 15, 80, 2 * f100, 80, 73 + f100},
        {"ECMA A10.01.03.00", 0, 100, 0, 80, 73 + f100, 80, 73 + f100},
        {"ECMA A10.01.03.00", 1, 40, 15, 80, f40 + tab, 80, f40 + tab},
        {"ECMA A10.10.03.03 SquareEndLoadFlapSkillet", 0, 40, 15, 2 * f40, 2 * f40, 2 * f40,
         2 * f40},
        {"ECMA A10.10.03.03 SquareEndLoadFlapSkillet", 0, 100, 15, 2 * f100, 2 * f100, 73 + f100,
         73 + f100},
        {"ECMA A10.10.03.03 SquareEndLoadFlapSkillet", 1, 40, 15, f40 + tab, f40 + tab, f40 + tab,
         f40 + tab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " lock " + std::to_string(c.lock) + " W " +
                     std::to_string(c.W) + " GF " + std::to_string(c.GF));
        Fixture f;
        f.p.Closing = c.lock;
        f.p.W = c.W;
        f.p.GF = c.GF;
        Generate(f.d, c.name);
        EXPECT_NEAR(f.n.AltV1OffsetY, c.dy, 1e-5);
        EXPECT_NEAR(f.n.AltV1StepY, c.nextDY, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetY, c.dy2, 1e-5);
        EXPECT_NEAR(f.n.AltV2StepY, c.nextDY2, 1e-5);
        EXPECT_NEAR(f.n.AltV1OffsetX, c.GF + 200 + 2 * c.W - kT, 1e-9);
        EXPECT_NEAR(f.n.AltV2OffsetX, 2 * (c.GF + 100 + c.W), 1e-9);
        EXPECT_EQ(f.n.OptimalSet, 3);
        EXPECT_EQ(f.p.FoldedLength, 100 + c.W);
    }
}

// The skillet's two ends are one construction mirrored: with equal locks at both ends the
// blank maps onto itself under y -> -y, tab arcs included.
TEST(EcmaClosedTube, SkilletEndsAreMirrorImages) {
    for (int lock : {0, 1}) {
        Fixture f;
        f.p.Closing = lock;
        f.p.BottomLocksL = f.p.LidLocksL = 2;
        f.p.L = 160;
        f.p.LLL = f.p.LidLLL = 25;
        const LayerProbe probe = f.Run("ECMA A10.10.03.03 SquareEndLoadFlapSkillet");
        EXPECT_EQ(probe.asymmetryUnder(false, true), "") << lock;
        EXPECT_EQ(probe.outlineProblem(), "") << lock;
        EXPECT_EQ(probe.arcCountByKind(1), lock ? 8 : 0);
        const double x4 = 175 + 40 + 160 + 40 - kT, D = 82 - 2 * kT;  // trunc(93.3) > f
        EXPECT_TRUE(probe.hasSegment(1, x4, D, x4, -D, 1e-9));
        EXPECT_TRUE(probe.hasDimension(175 - 32, 42, 175 - 32, 82 - 2 * kT));
    }
}
