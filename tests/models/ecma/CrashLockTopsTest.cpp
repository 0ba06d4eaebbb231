#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

// The crash-lock styles with lids on panel 1 and on the end panel, hanger headers, side tucks,
// gable tops and webbed corners, on the typical carton: GF 15, L 100, W 40, H 80, T 0.4 ->
// X1 115, X2 155, X3 255, X4 295 - T, Y0 -40.4, Y1 40, bottom flaps 30 deep (minY = Y0 - 30).

namespace {

const double kT = static_cast<double>(0.4f);
const double kTan15Rounded7 = 0.2679492;
const double kS2 = std::sqrt(2.0);
const double kPi = 3.14159265358979323846;
const double kX4 = 295 - kT, kY0 = -40 - kT, kMinY = kY0 - 30;

const char kTuckToFront[] = "ECMA A60.20.00.01 TuckToFrontCrashLockBase";
const char kFrontCosmetics[] = "ECMA A60.20.00.01 v3 Cosmetics";
const char kCarrier[] = "ECMA A60.20.00.01 CarrierCrashLockBase";
const char kDisplay[] = "ECMA A60.20.00.01 DisplayOuterCrashLockBase";
const char kEndTuck[] = "ECMA A60.20.00.04 TuckToFrontCrashLockBase v2";
const char kEndCarrier[] = "ECMA A60.20.00.04 CarrierCrashLockBase";
const char kEndDisplay[] = "ECMA A60.20.00.04 DisplayOuterCrashLockBase";
const char kHangerFront[] = "ECMA A60.21.00.01";
const char kHangerBack[] = "ECMA A60.21.00.03";
const char kSideTuck[] = "ECMA A60.40.00.03 SideTuckCrashLockBase";
const char kRidge[] = "ECMA A60.70.00.00";
const char kArchHandle[] = "ECMA A60.75.00.03";
const char kGripHandle[] = "ECMA A60.75.00.03 v2";
const char kWebbed[] = "ECMA A60.99.00.03 WebbedTuckCrashLockBase";
const char kSameSide[] = "ECMA A99.99.03.03 SameSideTuckWebbedShoulders";

double Asin(double x) {
    return std::asin(x) * 180 / kPi;
}

// The slit lid's tuck flap on the lid xa..xb: shoulders of radius TFH + 1 from yBase.
struct SlitFlap {
    double R, k1, a1;
    explicit SlitFlap(double TFH = 15) {
        R = TFH + 1;
        const double v = TFH - kT - 0.5;
        k1 = kT + R - std::sqrt(R * R - v * v);
        a1 = Asin(v / R);
    }
};

const double kU = 15 - 3 - kT - 0.5;                    // tongue height
const double kF = kTan15Rounded7 * (20 - 11) + kT + 3;  // dust-flap run f, d = 3, g = 11

}  // namespace

// Tuck-to-front: lid on panel 1 tucking into panel 3, the dust flaps' slots towards the lid and
// the free edge; results by hand.
TEST(EcmaCrashLockTuckToFront, PlainHandValues) {
    Fixture f;
    const LayerProbe pr = f.Run(kTuckToFront);
    const double YT = 82 - kT - 0.5, Ytop = YT + 15;
    const SlitFlap s;
    EXPECT_TRUE(pr.hasSegment(2, 15, 42, 115, 42));
    EXPECT_TRUE(pr.hasSegment(2, 25, YT, 105, YT));
    EXPECT_TRUE(pr.hasSegment(2, 115, 40, 155 - kT, 40));
    EXPECT_TRUE(pr.hasSegment(2, 255 + kT, 40, kX4, 40));
    EXPECT_TRUE(pr.hasSegment(1, 15, 40, 15, 82));
    EXPECT_TRUE(pr.hasSegment(1, 15, 82, 25, 82));
    EXPECT_TRUE(pr.hasSegment(1, 25, 82, 25, YT - 2 * kT));
    EXPECT_TRUE(pr.hasSegment(1, 115, 40, 115, 82));
    EXPECT_TRUE(pr.hasSegment(1, 105, 82, 105, YT - 2 * kT));
    EXPECT_TRUE(pr.hasSegment(1, 15 + s.k1, Ytop, 115 - s.k1, Ytop, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 15 + kT + s.R, 82, s.R, 180 - s.a1, 180, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 115 - kT - s.R, 82, s.R, 0, s.a1, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 155 - kT, 40, 255 + kT, 40));
    EXPECT_TRUE(pr.hasSegment(1, 155 - kT, 48, 155 - kT, 40));
    EXPECT_TRUE(pr.hasSegment(1, 255 + kT, 40, 255 + kT, 48));
    // Dust flaps without the slot: panel 2 starts on the lid's side, panel 4 rises on the edge.
    EXPECT_TRUE(pr.hasSegment(1, 115, 60, 155 - kF, 60, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 155 - kF, 60, 155 - kT - 3, 51, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 155 - kT - 3, 51, 155 - kT, 48));
    EXPECT_TRUE(pr.hasSegment(1, kX4, 40, kX4, 60));
    EXPECT_TRUE(pr.hasSegment(1, kX4, 60, 255 + kF, 60, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 255 + kT + 3, 51, 255 + kT, 48));
    EXPECT_TRUE(pr.hasDimension(35, 42, 35, YT));
    EXPECT_TRUE(pr.hasDimension(35, YT, 35, Ytop));
    EXPECT_EQ(pr.arcCountByKind(1), 2);
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_NEAR(f.n.AltV1OffsetX, kX4, kTol);
    EXPECT_NEAR(f.n.AltV1OffsetY, Ytop + 60, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 270, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, Ytop + 40, 1e-5);
    EXPECT_NEAR(f.n.AltV1StepY, -2 * kMinY, 1e-5);
    EXPECT_NEAR(f.p.FoldedLength, 140, kTol);
    EXPECT_NEAR(f.p.FoldedWidth, Ytop - kY0, 1e-5);
}

// The branches of both panel-1 lids: postal lock, thumb cut, dust-flap slot, the cosmetics lid
// (whose postal setting draws the plain lid) and a high YD.
TEST(EcmaCrashLockTuckToFront, Branches) {
    const double YT = 82 - kT - 0.5, YC = 82 - kT, ys = YC + 3 * kT;
    {
        SCOPED_TRACE("three postal locks");
        Fixture f;
        f.p.Closing = 1;
        f.p.LidLocksL = 3;
        f.p.LidLLL = 24;
        const LayerProbe pr = f.Run(kTuckToFront);
        // Pitch 80 / 3: slots centred on the lid (65), tongues on the front panel (205).
        for (int j = 0; j < 3; ++j) {
            const double s = 65 - 80.0 / 3 - 12 + j * 80.0 / 3;
            EXPECT_TRUE(pr.hasSegment(1, s + 10, YT + kT + 0.5, s + 14, YT + kT + 0.5, 1e-5));
            EXPECT_TRUE(pr.hasSegment(1, s - 2 * kT, YT, s + 10 - 4 * kT, YT, 1e-5));
            const double t = s + 140;
            EXPECT_TRUE(pr.hasSegment(1, t, 40 - 15, t, 40, 1e-5));
            EXPECT_TRUE(pr.hasSegment(2, t, 40 - 15, t + 24, 40 - 15, 1e-5));
        }
        EXPECT_EQ(pr.countHorizontal(2, YT), 2 + 2);
        EXPECT_EQ(pr.countHorizontal(1, 40 + kU), 3);
        EXPECT_EQ(pr.countHorizontal(1, 40), 2 + 2);
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_NEAR(f.n.AltV2OffsetY, YT + 15 + 40 + kU, 1e-5);
    }
    {
        SCOPED_TRACE("thumb cut");
        Fixture f;
        f.p.Closing = 2;
        const LayerProbe pr = f.Run(kTuckToFront);
        EXPECT_TRUE(pr.hasSegment(1, 155 - kT, 40, 200, 40));
        EXPECT_TRUE(pr.hasArc(1, 205, 40, 5, 180, 360));
        EXPECT_TRUE(pr.hasSegment(1, 210, 40, 255 + kT, 40));
        EXPECT_EQ(pr.outlineProblem(), "");
    }
    {
        SCOPED_TRACE("dust-flap slot");
        Fixture f;
        f.p.InnerFlapSlot = 1;
        const LayerProbe pr = f.Run(kTuckToFront);
        EXPECT_TRUE(pr.hasSegment(1, 115, 40, 118, 43));
        EXPECT_TRUE(pr.hasSegment(1, 118, 43, 118 + 4 * kT, 60));
        EXPECT_TRUE(pr.hasSegment(1, kX4, 40, kX4 - 3, 43));
        EXPECT_FALSE(pr.hasSegment(1, kX4, 40, kX4, 60));
        EXPECT_EQ(pr.outlineProblem(), "");
    }
    for (int lock : {0, 1}) {
        SCOPED_TRACE("cosmetics lock " + std::to_string(lock));
        Fixture f;
        f.p.Closing = lock;
        const LayerProbe pr = f.Run(kFrontCosmetics);
        const double v = 15 - 0.5 - 3 * kT, k3 = 15 - std::sqrt(225 - v * v);
        EXPECT_TRUE(pr.hasSegment(2, 15, YC, 115, YC));
        EXPECT_TRUE(pr.hasSegment(1, 15, 40, 15, ys));
        EXPECT_TRUE(pr.hasSegment(2, 15, ys, 25, ys));
        EXPECT_TRUE(pr.hasSegment(2, 115, ys, 105, ys));
        EXPECT_TRUE(pr.hasSegment(1, 15 + k3, YT + 15, 115 - k3, YT + 15, 1e-5));
        EXPECT_TRUE(pr.hasArc(1, 30, ys, 15, 180 - Asin(v / 15), 180, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, 155 - kT, 40, 255 + kT, 40));
        EXPECT_EQ(pr.arcCountByKind(1), 2);
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_NEAR(f.n.AltV2OffsetY, YT + 15 + 40, 1e-5);
    }
    // Without the slot the lid's right side reaches YD when that is higher, its left side
    // stops at the slit level (v3: at YC + 3T); a high YD raises PairDY2 to 2 YD.
    for (const char* style : {kTuckToFront, kFrontCosmetics}) {
        SCOPED_TRACE(style);
        Fixture f;
        f.p.DH = 80;
        const LayerProbe pr = f.Run(style);
        const double side = style == kTuckToFront ? 82 : ys;
        EXPECT_TRUE(pr.hasSegment(1, 15, 40, 15, side, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, 115, 40, 115, 120));
        EXPECT_NEAR(f.n.AltV2OffsetY, 240, kTol);
        EXPECT_EQ(pr.outlineProblem(), "");
    }
}

// Tuck flaps too low for an angle at their shoulders: the postal lock falls back to the plain
// edge and crease, the cosmetics lid to square corners; the knife outline stays closed.
TEST(EcmaCrashLockTuckToFront, LowTuckFlapsFallBack) {
    struct Case {
        const char* style;
        int lock;
        double TFH;
    } cases[] = {{kTuckToFront, 1, 1.4}, {kFrontCosmetics, 0, 0}, {kWebbed, 1, 1.0},
                 {kSideTuck, 1, 1.2},    {kEndTuck, 1, 1.4},      {kSameSide, 1, 1.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Fixture f;
        f.p.Closing = c.lock;
        f.p.TFH = c.TFH;
        const LayerProbe pr = f.Run(c.style);
        EXPECT_TRUE(pr.allFinite());
        EXPECT_EQ(pr.countHorizontal(1, 40 + c.TFH - 3 - kT - 0.5), 0);  // no tongue tops
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(f.d));
    }
    // A tongue needs its top above its base (TFH above 3 + T + 0.5 = 3.9): at 1.5 its shoulders
    // have an angle, but its top would lie below the edge and cross them. Just above the limit
    // the tongues are drawn.
    for (double TFH : {1.5, 3.9}) {
        Fixture f;
        f.p.Closing = 1;
        f.p.TFH = TFH;
        const LayerProbe pr = f.Run(kTuckToFront);
        EXPECT_EQ(pr.countHorizontal(2, 40 - TFH), 0) << TFH;
        EXPECT_EQ(pr.soundnessProblem(), "") << TFH;
    }
    Fixture f;
    f.p.Closing = 1;
    f.p.TFH = 4;
    const LayerProbe pr = f.Run(kTuckToFront);
    EXPECT_EQ(pr.countHorizontal(2, 40 - 4), 1);
    EXPECT_EQ(pr.soundnessProblem(), "");
}

// Carrier: handle flaps on the W panels pass through a slot in the lid. A wide carton so that
// the handle fits its panel: W 80, L2 60 -> q 10, YH = 40 + (L - T) / 2, YHt = YH + W2.
TEST(EcmaCrashLockCarrier, HandlesAndSlot) {
    Fixture f;
    f.p.W = 80;
    f.p.L2 = 60;
    const LayerProbe pr = f.Run(kCarrier);
    const double X2 = 195, X3 = 295, X4 = 375 - kT, YH = 40 + (100 - kT) / 2, YHt = YH + 35;
    const double Ytop = 42 + 80 - kT - 0.5 + 15;
    // Lid sides always reach the slit level; the slot is 3 wide, L2 long, centred on the lid.
    EXPECT_TRUE(pr.hasSegment(1, 115, 40, 115, 122));
    EXPECT_TRUE(pr.hasSegment(1, 63.5, 52, 66.5, 52));
    EXPECT_TRUE(pr.hasSegment(1, 63.5, 112, 66.5, 112));
    EXPECT_TRUE(pr.hasSegment(1, 63.5, 52, 63.5, 112));
    for (double s : {115.0, X3}) {
        EXPECT_TRUE(pr.hasSegment(2, s + 10, YH, s + 70, YH, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, s + 10, YH, s + 10, YHt - 25, 1e-5));
        EXPECT_TRUE(pr.hasArc(1, s + 35, YHt - 25, 25, 90, 180, 1e-5));
        EXPECT_TRUE(pr.hasArc(1, s + 45, YHt - 25, 25, 0, 90, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, s + 35, YHt, s + 45, YHt, 1e-5));
        // W2 35 puts the hand hole's lower edge on the fold crease YH: it is left out.
        EXPECT_FALSE(pr.hasArc(1, s + 35, YHt - 25, 10, 90, 270, 1e-5));
        EXPECT_FALSE(pr.hasSegment(1, s + 35, YH, s + 45, YH, 1e-5));
    }
    EXPECT_EQ(doc::RuleFault(pr, doc::OutlineKind::KnifeLoop).text, "");
    EXPECT_TRUE(pr.hasSegment(1, 115, 40, 118, 43));
    EXPECT_TRUE(pr.hasSegment(1, 118, 43, 125, YH, 1e-5));
    // The flaps' ends stand two boards off the front's creases, the front's edge run on to them.
    EXPECT_TRUE(pr.hasSegment(1, 185, YH, X2 - 2 * kT - 3, 51, 1e-5));
    EXPECT_TRUE(pr.hasSegment(2, 115, 40, X2 - 2 * kT, 40, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, X3 + 2 * kT, 40, X3 + 2 * kT, 48, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, X4, 40, X4 - 3, 43));
    EXPECT_TRUE(pr.hasSegment(1, X4 - 3, 43, X3 + 70, YH, 1e-5));
    EXPECT_EQ(pr.outlineProblem(), "");
    const double minY = kY0 - 50;
    EXPECT_NEAR(f.n.PitchY, Ytop - minY, 1e-5);
    EXPECT_NEAR(f.n.AltV1OffsetY, Ytop + YHt, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, X3 + 15, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, 2 * YHt, 1e-5);  // above Ytop + Y1
}

// Handle corner radius 30 from W2 = 55 on, the slot 2T wide from T = 1.5 on; both carriers.
TEST(EcmaCrashLockCarrier, RadiusAndSlotWidthRules) {
    struct Case {
        double W2;
        float T;
        double rc, sw;
    } cases[] = {{55, 0.4f, 30, 3}, {54.9, 0.4f, 25, 3}, {35, 2.0f, 25, 4}, {35, 1.5f, 25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W2 + c.T);
        {
            Fixture f;
            f.p.W = 80;
            f.p.L2 = 70;
            f.p.W2 = c.W2;
            f.p.Thickness = c.T;
            const LayerProbe pr = f.Run(kCarrier);
            const double T = c.T, YHt = 40 + (100 - T) / 2 + c.W2;
            EXPECT_TRUE(pr.hasArc(1, 115 + 5 + c.rc, YHt - c.rc, c.rc, 90, 180, 1e-5));
            EXPECT_TRUE(pr.hasSegment(1, 65 - c.sw / 2, 47, 65 + c.sw / 2, 47, 1e-5));
        }
        {
            Fixture f;
            f.p.L2 = 70;
            f.p.W2 = c.W2;
            f.p.Thickness = c.T;
            const LayerProbe pr = f.Run(kEndCarrier);
            const double T = c.T, YHt = 40 + (100 - T) / 2 + c.W2;
            EXPECT_TRUE(pr.hasArc(1, 15 + 15 + c.rc, YHt - c.rc, c.rc, 90, 180, 1e-5));
            EXPECT_TRUE(pr.hasSegment(1, 275 - c.sw / 2, 57, 275 + c.sw / 2, 57, 1e-5));
        }
    }
}

// Display outer on panel 1: cut-crease hinges, header, tab under the middle fold, window in the
// front panel; it reads no lock type and leaves OptimalLayoutSet at its entry value.
TEST(EcmaCrashLockDisplay, HandValues) {
    Fixture f;
    f.n.OptimalSet = 7;
    const LayerProbe pr = f.Run(kDisplay);
    const double YT = 82 - kT - 0.5, YM = (42 + YT) / 2, YHt = YT + 80;
    EXPECT_TRUE(pr.hasSegment(4, 115, 40, 155 - kT, 40));
    EXPECT_TRUE(pr.hasSegment(4, 255 + kT, 40, kX4, 40));
    EXPECT_EQ(pr.countByKind(4), 2);
    EXPECT_TRUE(pr.hasSegment(2, 25, YT, 105, YT));
    EXPECT_TRUE(pr.hasSegment(1, 15 + kT + 10, YHt, 115 - kT - 10, YHt, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 15 + kT + 10, YHt - 10, 10, 90, 180, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 15 + kT, 82, 15 + kT, YHt - 10, 1e-5));
    EXPECT_TRUE(pr.hasSegment(2, 15, YM, 20, YM, 1e-5));
    EXPECT_TRUE(pr.hasSegment(2, 110, YM, 115, YM, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 30, YM - 35, 100, YM - 35, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 100, YM - 25, 10, 270, 360, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 160, 40, 155 - kT, 40));
    EXPECT_TRUE(pr.hasArc(1, 160, 35, 5, 0, 90));
    EXPECT_TRUE(pr.hasSegment(1, 165, 35, 165, -25));
    EXPECT_TRUE(pr.hasSegment(1, 170, -30, 240, -30));
    EXPECT_TRUE(pr.hasArc(1, 250, 35, 5, 90, 180));
    EXPECT_TRUE(pr.hasSegment(1, 255 + kT, 40, 250, 40));
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_EQ(f.n.OptimalSet, 0);
    EXPECT_EQ(f.n.GapMode, 5);
    EXPECT_NEAR(f.n.AltV1StepX, kX4, kTol);
    EXPECT_NEAR(f.n.AltV1OffsetY, YHt + 60, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, kX4 + 115, kTol);
    EXPECT_NEAR(f.n.AltV2StepX, 115 + kX4 - 15, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, 120, kTol);  // 2 YD above maxY + minY
    EXPECT_NEAR(f.p.FoldedWidth, YHt - kY0, 1e-5);

    Fixture g;
    g.p.Closing = 1;
    const LayerProbe pg = g.Run(kDisplay);
    EXPECT_EQ(pg.lines.size(), pr.lines.size());
    EXPECT_EQ(pg.arcs.size(), pr.arcs.size());
}

// The display radii: the header's lowered for a low H or a narrow lid, the window's for a
// narrow front panel, each cut to its whole part.
TEST(EcmaCrashLockDisplay, RadiusRules) {
    struct Case {
        const char* style;
        double H, W, W1;
        double rr, rv;
    } cases[] = {
        {kDisplay, 11, 40, 7.5, 9, 0},     // rr = H - 2; rv: (11 - 7.5 - 2) / 2 = 0.75 -> 0
        {kDisplay, 80, 40, 7.5, 10, 3},    // rv 3.75 cut to 3
        {kEndDisplay, 80, 15.8, 5, 6, 1},  // rr (15 - 2) / 2 = 6.5 -> 6; rv (5.8 - 2) / 2 -> 1
        {kEndDisplay, 11, 40, 10, 9, 0},   // rv (11 - 10 - 2) / 2 < 0 -> 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.H));
        Fixture f;
        f.p.H = c.H;
        f.p.W = c.W;
        f.p.W1 = c.W1;
        f.p.L2 = 10;
        const LayerProbe pr = f.Run(c.style);
        const bool endLid = c.style == kEndDisplay;
        const double X3 = 115 + c.W + 100;
        const double YT = c.H / 2 + 2 + (endLid ? 100 : c.W) - kT - 0.5;
        // The end lid's display header folds down inside the glue flap: two boards short of H.
        const double YHt = YT + c.H - (endLid ? 2 * kT : 0);
        const double xl = endLid ? X3 + kT : 15 + kT;
        EXPECT_TRUE(pr.hasArc(1, xl + c.rr, YHt - c.rr, c.rr, 90, 180, 1e-5));
        const double Y1 = c.H / 2, a = endLid ? 115 : 115 + c.W;
        if (c.rv >= 1) {
            EXPECT_TRUE(pr.hasArc(1, a + c.W1 - c.rv, Y1 - c.rv, c.rv, 0, 90, 1e-5));
        } else {
            EXPECT_TRUE(pr.hasSegment(1, a + c.W1, Y1, a - kT, Y1, 1e-5));
        }
        EXPECT_TRUE(pr.allFinite());
    }
}

// Lid on the end panel, L deep, with the postal lock counted along W.
TEST(EcmaCrashLockEndLid, TuckToFrontHandValues) {
    Fixture f;
    const LayerProbe pr = f.Run(kEndTuck);
    const double YT = 42 + 100 - kT - 0.5, Ytop = YT + 15;
    const SlitFlap s;
    EXPECT_TRUE(pr.hasSegment(2, kX4, 42, 255, 42));
    EXPECT_TRUE(pr.hasSegment(2, 285, YT, 265, YT));
    EXPECT_TRUE(pr.hasSegment(2, 255, 40, 155 + kT, 40));
    EXPECT_TRUE(pr.hasSegment(2, 115 - kT, 40, 15, 40));
    EXPECT_TRUE(pr.hasSegment(1, kX4, 142, 285, 142));
    EXPECT_TRUE(pr.hasSegment(1, 285, 142, 285, YT - 2 * kT));
    EXPECT_TRUE(pr.hasSegment(1, 255, 40, 255, 142));
    EXPECT_TRUE(pr.hasSegment(1, 255 + s.k1, Ytop, 295 - s.k1, Ytop, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 295 - kT - s.R, 142, s.R, 0, s.a1, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 115 - kT, 40, 155 + kT, 40));
    EXPECT_TRUE(pr.hasSegment(1, kX4, 142, kX4, 42));
    EXPECT_TRUE(pr.hasSegment(1, kX4, 42, kX4, kY0));
    EXPECT_TRUE(pr.hasSegment(1, 15, 40, 15, 60));
    EXPECT_TRUE(pr.hasSegment(1, 15, 60, 115 - kF, 60, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 255, 60, 155 + kF, 60, 1e-5));
    EXPECT_TRUE(pr.hasDimension(175, kY0, 175, 40));
    EXPECT_TRUE(pr.hasDimension(287, 42, 287, YT));
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_EQ(f.n.GapMode, 3);
    EXPECT_NEAR(f.n.AltV1StepX, kX4, kTol);
    EXPECT_NEAR(f.n.AltV1OffsetY, Ytop + 60, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 255, kTol);
    EXPECT_NEAR(f.n.AltV2StepX, kX4 + kX4 - 255, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, 120, kTol);

    // Postal lock on the end lid: one slot centred on it (275), one tongue on the front (135).
    Fixture g;
    g.p.Closing = 1;
    g.p.SL = 5;
    g.p.LidLLW = 16;
    g.p.LidLLL = 1000;  // the length locks are not read
    const LayerProbe pg = g.Run(kEndTuck);
    const double YTg = 42 + 100 - kT - 0.5;
    EXPECT_TRUE(pg.hasSegment(1, 267 - 2 * kT, YTg, 272 - 4 * kT, YTg, 1e-5));
    EXPECT_TRUE(pg.hasSegment(1, 127, 25, 127, 40, 1e-5));
    EXPECT_TRUE(pg.hasSegment(1, 115 - kT, 40, 132, 40, 1e-5));
    EXPECT_EQ(pg.outlineProblem(), "");

    // Without the slot and with YS + L above YD the lid's left side stops at YS + L.
    Fixture h;
    h.p.DH = 90;
    const LayerProbe ph = h.Run(kEndTuck);
    EXPECT_TRUE(ph.hasSegment(1, 255, 40, 255, 142));
}

TEST(EcmaCrashLockEndLid, CarrierAndDisplay) {
    const double YH = 40 + (100 - kT) / 2, YHt = YH + 35, Ytop = 42 + 100 - kT - 0.5 + 15;
    {
        Fixture f;
        f.p.L2 = 60;  // q 20
        const LayerProbe pr = f.Run(kEndCarrier);
        EXPECT_TRUE(pr.hasSegment(2, 15, kY0, 115 - kT, kY0));  // lower crease pattern B
        EXPECT_TRUE(pr.hasSegment(2, 115 + kT, kY0, 155, kY0));
        EXPECT_TRUE(pr.hasSegment(2, 155 + kT, kY0, 255 - kT, kY0));
        EXPECT_TRUE(pr.hasSegment(2, 265, 42 + 100 - kT - 0.5, 285, 42 + 100 - kT - 0.5));
        EXPECT_TRUE(pr.hasSegment(1, kX4, 42, kX4, 142));
        EXPECT_TRUE(pr.hasSegment(1, 255, 40, 255, 142));
        for (double s : {15.0, 155.0}) {
            EXPECT_TRUE(pr.hasSegment(2, s + 20, YH, s + 80, YH, 1e-5));
            EXPECT_TRUE(pr.hasSegment(1, s + 80, YH, s + 80, YHt - 25, 1e-5));
        }
        EXPECT_TRUE(pr.hasSegment(1, 15, 40, 18, 43));
        EXPECT_TRUE(pr.hasSegment(1, 255, 40, 252, 43));
        EXPECT_TRUE(pr.hasSegment(1, 273.5, 62, 276.5, 62));
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_EQ(f.n.GapMode, 0);
        EXPECT_NEAR(f.n.AltV1OffsetY, Ytop + YHt, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetX, 410, kTol);
        EXPECT_NEAR(f.n.AltV2OffsetY, 2 * YHt, 1e-5);
        EXPECT_NEAR(f.n.PitchY, Ytop - kMinY, 1e-5);
    }
    {
        Fixture f;
        f.p.L2 = 20;
        const LayerProbe pr = f.Run(kEndDisplay);
        const double YT = 42 + 100 - kT - 0.5, YM = (42 + YT) / 2, YHt2 = YT + 80 - 2 * kT;
        EXPECT_TRUE(pr.hasSegment(4, 255, 40, 155 + kT, 40));
        EXPECT_TRUE(pr.hasSegment(4, 115 - kT, 40, 15, 40));
        EXPECT_TRUE(pr.hasSegment(1, 255 + kT + 10, YHt2, kX4 - 10, YHt2, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, kX4, 142, kX4, YHt2 - 10, 1e-5));
        // Tab 20 wide at 265..285; its radius 9 (W2 35, L2 20: (20 - 2) / 2).
        EXPECT_TRUE(pr.hasSegment(2, 255, YM, 265, YM, 1e-5));
        EXPECT_TRUE(pr.hasSegment(2, 285, YM, kX4, YM, 1e-5));
        EXPECT_TRUE(pr.hasArc(1, 274, YM - 26, 9, 180, 270, 1e-5));
        // Window in the front panel 2.
        EXPECT_TRUE(pr.hasSegment(1, 120, 40, 115 - kT, 40));
        EXPECT_TRUE(pr.hasSegment(1, 130, -30, 140, -30));
        EXPECT_TRUE(pr.hasSegment(1, 155 + kT, 40, 150, 40));
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_EQ(f.n.GapMode, 3);
        EXPECT_NEAR(f.n.AltV1OffsetY, YHt2 + 60, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetY, YHt2 + kMinY, 1e-5);  // above 2 YD
    }
}

// Hanger headers: double header 2T inside its panel with two hanger holes mirrored in the
// middle fold; the tuck lid's crease 2T lower.
TEST(EcmaCrashLockHanger, BothArrangements) {
    const double YT2 = 82 - kT - 0.5 - 2 * kT, YL = 82 - 2 * kT, Ytop2 = YT2 + 15;
    const double YH1 = 75, YH2 = 110, YH3 = 125;
    struct Case {
        const char* style;
        double header, lid;  // left creases of the header's and the lid's panel
    } cases[] = {{kHangerFront, 15, 155}, {kHangerBack, 155, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Fixture f;
        const LayerProbe pr = f.Run(c.style);
        const double a = c.header + 2 * kT, b = c.header + 100 - 2 * kT, xh = c.header + 50;
        EXPECT_TRUE(pr.hasSegment(1, a, 40, a, YH3));
        EXPECT_TRUE(pr.hasSegment(1, a, YH3, b, YH3));
        EXPECT_TRUE(pr.hasSegment(2, a, 40, b, 40));
        EXPECT_TRUE(pr.hasSegment(2, a, YH1, b, YH1));
        EXPECT_TRUE(pr.hasSegment(2, a, YH2, b, YH2));
        // Each hole: circle 8 to 18 from the fold, slot 12 to 17 from it.
        for (double s : {-1.0, 1.0}) {
            EXPECT_TRUE(pr.hasSegment(1, xh - 13.5, YH1 + s * 17, xh + 13.5, YH1 + s * 17));
            EXPECT_TRUE(pr.hasArc(1, xh - 13.5, YH1 + s * 14.5, 2.5, 90, 270));
            const double v = std::asin(0.2) * 180 / kPi, turn = s < 0 ? 0 : 180;
            EXPECT_TRUE(pr.hasArc(1, xh, YH1 + s * 13, 5, v + turn, 180 - v + turn, 1e-5));
        }
        EXPECT_TRUE(pr.hasSegment(2, c.lid, 42, c.lid + 100, 42));
        EXPECT_TRUE(pr.hasSegment(2, c.lid + 10, YT2, c.lid + 90, YT2));
        EXPECT_TRUE(pr.hasSegment(1, c.lid, 40, c.lid, YL));
        EXPECT_TRUE(pr.hasSegment(1, c.lid + 10, YL, c.lid + 10, YT2 - 2 * kT));
        const SlitFlap s;
        EXPECT_TRUE(pr.hasArc(1, c.lid + kT + s.R, YL, s.R, 180 - s.a1, 180, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, c.lid + s.k1, Ytop2, c.lid + 100 - s.k1, Ytop2, 1e-5));
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_NEAR(f.n.AltV1OffsetY, Ytop2 + YH3, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetX, 310, kTol);
        EXPECT_NEAR(f.n.AltV2OffsetY, Ytop2 + YH3, 1e-5);
        EXPECT_NEAR(f.n.AltV2StepY, -2 * kMinY, 1e-5);
    }
    // The dust flaps' outer sides stand 3T from the header panel's creases, their lid sides 2T
    // from the lid panel's (panel 4's free edge a board short of panel 1's already), the top
    // edge and the flaps' sides cut between.
    Fixture f;
    const LayerProbe pr = f.Run(kHangerFront);
    EXPECT_TRUE(pr.hasSegment(1, 115 - 2 * kT, 40, 115 + 3 * kT, 40));
    EXPECT_TRUE(pr.hasSegment(1, 155 - 2 * kT, 60, 115 + 2 * kT + kF, 60, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 255 + 2 * kT, 60, kX4 - kT - kF, 60, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, kX4 - 2 * kT, 40, kX4, 40));
    for (auto [x, xf] : {std::pair{155.0, 155 - 2 * kT}, {255.0, 255 + 2 * kT}}) {
        EXPECT_TRUE(pr.hasSegment(1, x, 40, xf, 40)) << x;
        EXPECT_TRUE(pr.hasSegment(1, xf, 40, xf, 60)) << x;
    }
    Fixture g;
    const LayerProbe pg = g.Run(kHangerBack);
    EXPECT_TRUE(pg.hasSegment(1, 155 - 3 * kT, 40, 155 + 2 * kT, 40));
    EXPECT_TRUE(pg.hasSegment(1, kX4, 40, kX4 - kT, 40));
    EXPECT_TRUE(pg.hasSegment(1, kX4 - kT, 40, kX4 - kT, 60));
    EXPECT_TRUE(pg.hasSegment(1, kX4 - kT, 60, 255 + 2 * kT + kF, 60, 1e-5));
    EXPECT_TRUE(pg.hasSegment(1, 15 + 100, 40, 115 + 2 * kT, 40));
}

// The hanger holes go to the current layer; a square carton nests closer.
TEST(EcmaCrashLockHanger, CurrentLayerAndSquareNesting) {
    Fixture f;
    f.d.m_nCurrentLayer = 1;
    const LayerProbe p0 = f.Run(kHangerFront);
    const LayerProbe p1(f.d, 1);
    EXPECT_EQ(p1.arcs.size(), 6u);
    EXPECT_EQ(p1.lines.size(), 6u);
    EXPECT_EQ(p0.arcCountByKind(1), 2);

    for (const char* style : {kHangerFront, kHangerBack}) {
        SCOPED_TRACE(style);
        Fixture s;
        s.p.L = 40;
        s.p.DH = 80;
        const LayerProbe pr = s.Run(style);
        const double minY = kY0 - 30, maxY = 125;
        EXPECT_NEAR(s.n.AltV2OffsetY, 120 + maxY, 1e-5);
        EXPECT_NEAR(s.n.AltV2StepY, -minY - kY0 + 20, 1e-5);
        // No slot and a high YD: the lid side beside a dust flap reaches YD; the one on the
        // glue-flap crease ("A60.21.00.03") stops at YL.
        const double YL = 82 - 2 * kT;
        if (style == kHangerFront) {
            EXPECT_TRUE(pr.hasSegment(1, 95, 40, 95, 120));
            EXPECT_TRUE(pr.hasSegment(1, 135, 40, 135, 120));
        } else {
            EXPECT_TRUE(pr.hasSegment(1, 15, 40, 15, YL, 1e-5));
            EXPECT_TRUE(pr.hasSegment(1, 55, 40, 55, 120));
        }
    }
}

// A slotted dust flap narrow enough that its slot's slant meets the taper exactly at the
// taper's foot (W 11 on 0.84 mm board, as the dialog fills it) runs from the slant straight on:
// no knife piece of zero length where the two meet.
TEST(EcmaCrashLockHanger, SlotMeetingTheTaperAtItsFootLeavesNoZeroLengthKnife) {
    for (const double H : {233.0, 14.0}) {
        SCOPED_TRACE(H);
        Fixture f;
        f.p.L = 205, f.p.W = 11, f.p.H = H, f.p.Thickness = 0.84f;
        f.p.GF = 8, f.p.SL = 6, f.p.TFH = 11, f.p.DH = 10.75, f.p.O = 2, f.p.W2 = 11;
        f.p.SC = 0.84, f.p.DLCB = 2, f.p.MFA = 10, f.p.BEA = 5, f.p.InnerFlapSlot = 1;
        f.p.SLH = 3.36, f.p.LLL = 41, f.p.LLW = 4;
        const LayerProbe probe = f.Run(kHangerFront);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Side tucks on the lid of panel 3, an inner flap on panel 1 whose sides stand iF in from panel 1's
// creases: two boards, or as far in as the tucks' hinges stand from the lid's (T + 0.5).
TEST(EcmaCrashLockSideTuck, HandValuesAndPostalLock) {
    const double YE = 82, YF = 80 - 2 * kT, xa = 155 + kT + 0.5, xb = 255 - kT - 0.5;
    const double iF = std::max(2 * kT, kT + 0.5);
    const double f1 = kTan15Rounded7 * (YF - 40 - 11) + iF + 3;
    const SlitFlap s;
    {
        Fixture f;
        const LayerProbe pr = f.Run(kSideTuck);
        EXPECT_TRUE(pr.hasSegment(2, xa, 42, xb, 42));
        EXPECT_TRUE(pr.hasSegment(2, 15 + iF, 40, 115 - iF, 40));
        EXPECT_TRUE(pr.hasSegment(2, xa, YE - 10, xa, 42));
        EXPECT_TRUE(pr.hasSegment(1, 155, YE, 255, YE));
        EXPECT_TRUE(pr.hasSegment(1, 155, YE - 10, xa + 2 * kT, YE - 10));
        EXPECT_TRUE(pr.hasArc(1, 155, YE - kT - s.R, s.R, 90, 90 + s.a1, 1e-5));
        EXPECT_TRUE(pr.hasArc(1, 255, YE - kT - s.R, s.R, 90 - s.a1, 90, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, xa - 15, YE - s.k1, xa - 15, 42 + 3 + 4 * kT, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, xb + 15, 42 + 3 + 4 * kT, xb + 3, 45, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, xb + 3, 45, xb, 42, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, 115 - iF, 40, xa, 40));
        EXPECT_TRUE(pr.hasSegment(1, xb, 40, kX4, 40));
        EXPECT_TRUE(pr.hasSegment(1, 15 + f1, YF, 115 - f1, YF, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, 15 + iF, 48, 15 + iF + 3, 51));
        EXPECT_TRUE(pr.hasDimension(35, 40, 35, YF));
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_NEAR(f.n.AltV1OffsetY, YE + YF, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetY, YE + YF, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetX, 270, kTol);
        EXPECT_NEAR(f.p.FoldedWidth, YE - kY0, 1e-5);
    }
    {
        Fixture f;
        f.p.Closing = 1;
        f.p.InnerFlapSlot = 1;  // no slot is drawn in this style
        const LayerProbe pr = f.Run(kSideTuck);
        // Slots open upwards from the inner flap's hinge; tongues stand above the lid's edge.
        EXPECT_TRUE(pr.hasSegment(1, 60, 40 + kT + 0.5, 70, 40 + kT + 0.5));
        EXPECT_TRUE(pr.hasSegment(1, 190, YE - 15, 190, YE));
        EXPECT_EQ(pr.countHorizontal(1, YE + kU), 1);
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_NEAR(f.n.AltV1OffsetY, YE + kU + YF, 1e-5);
        EXPECT_NEAR(f.n.AltV2OffsetY, YE + kU + YF, 1e-5);
    }
    {
        Fixture f;
        f.p.Closing = 2;
        const LayerProbe pr = f.Run(kSideTuck);
        EXPECT_TRUE(pr.hasArc(1, 205, YE, 5, 180, 360));
        EXPECT_EQ(pr.outlineProblem(), "");
    }
}

// Gable tops: W 40 and H2 30 give the slant length sl = sqrt(20^2 + 30^2).
TEST(EcmaCrashLockGable, RidgeHandValues) {
    Fixture f;
    GlueMarksOn(f.d);
    const LayerProbe pr = f.Run(kRidge);
    const double sl = std::sqrt(1300.0), YR = 40 + sl, YRt = YR + 15;
    EXPECT_TRUE(pr.hasSegment(2, 15, kY0, 115 - kT, kY0));  // pattern B
    EXPECT_TRUE(pr.hasSegment(2, 115 + kT, kY0, 155, kY0));
    EXPECT_TRUE(pr.hasSegment(2, 0, 40 + sl * 15 / 20, 15, 40, 1e-5));
    EXPECT_TRUE(pr.hasSegment(2, 115, 40, 135, YR, 1e-5));
    EXPECT_TRUE(pr.hasSegment(2, 275, YR, kX4, YR - 19.6 * sl / 20, 1e-5));
    EXPECT_EQ(pr.countHorizontal(2, 40), 5);
    EXPECT_EQ(pr.countHorizontal(2, YR, 1e-5), 7);
    EXPECT_EQ(pr.countVertical(2, 135), 1);
    EXPECT_TRUE(pr.hasSegment(1, 0, YRt, kX4, YRt, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 0, kY0 + 15, 0, YRt, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, 3, 37, 12, 37, 1e-5));  // the glue flap mark's top
    EXPECT_TRUE(pr.hasSegment(21, 3, kY0 + 12 + 3 * kS2, 3, 37, 1e-5));
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_EQ(f.n.OptimalSet, 2);
    EXPECT_NEAR(f.n.AltV1OffsetY, 2 * YRt, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 310, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, 2 * YRt, 1e-5);
    EXPECT_NEAR(f.p.FoldedWidth, YRt - kY0, 1e-5);
}

// The arched handle: its edges run at dx/dy = rho and meet in a fillet of radius rf; the box is
// recomputed after the cut back, so the results read the arch's top.
TEST(EcmaCrashLockGable, ArchedHandle) {
    Fixture f;
    const LayerProbe pr = f.Run(kArchHandle);
    const double sl = std::sqrt(1300.0), YR = 40 + sl, c = 35;
    const double rho = c / (sl / 2 + 2 * kT);
    const double rf = std::trunc(0.8 * std::sqrt(225 + 225 * rho * rho));
    // The edges cross above the panel's middle; the arc's centre lies rf / sin(phi) below.
    const double apexY = YR + 50 / rho, phi = std::atan(rho);
    const double cy = apexY - rf / std::sin(phi);
    EXPECT_TRUE(pr.hasSegment(2, 155 + kT * rho, YR + kT, 255 - kT * rho, YR + kT, 1e-5));
    ASSERT_EQ(pr.arcCountByKind(1), 1);
    const ArcRec& arc = pr.arcs[0];
    EXPECT_NEAR(arc.r, rf, 1e-9);
    EXPECT_NEAR(arc.cx, 205, 1e-5);
    EXPECT_NEAR(arc.cy, cy, 1e-5);
    EXPECT_TRUE(pr.hasSegment(1, 50, YR - sl / 2, 80, YR - sl / 2, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 50, YR - sl / 2 - 3, 80, YR - sl / 2 - 3, 1e-5));
    // The gusset halves and the glue flap end T H2 / (W / 2) short of the ridge, the roofs'
    // sides free above; the diagonals cut on from there to the gusset's tip.
    const double yC = YR - kT * 30 / 20, run = 20 * (sl - kT * 30 / 20) / sl;
    EXPECT_TRUE(pr.hasSegment(1, 15, YR, 115, YR, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 0, yC, 15, yC, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 115, yC, 115 + run, yC, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 155 - run, yC, 155, yC, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 255, yC, 255 + run, yC, 1e-5));
    EXPECT_TRUE(pr.hasSegment(2, 115, 40, 115 + run, yC, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 115 + run, yC, 135, YR, 1e-5));
    // The last half, beside the glue flap, a board lower as its diagonal is drawn a board in
    // (cos of the middle's fold against the roof 20^2 / sl^2, the diagonal's rise sl / 20).
    const double cf = 400.0 / 1300, diagonal = std::sqrt(1700.0);
    const double across = kT * diagonal / (std::sqrt(1 - cf * cf) * sl);
    const double yL = yC - kT * (1 + cf) / std::sqrt(1 - cf * cf) * 20 / diagonal;
    const double a4 = 275 + (kX4 - 275) * (YR - yL) / (YR - 40 - kT * sl / 20) - across;
    EXPECT_TRUE(pr.hasSegment(1, 275, YR, a4, yL, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, a4, yL, kX4, yL, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, kX4, yL, kX4, 40, 1e-5));
    for (double x : {15.0, 115.0, 155.0, 255.0})
        EXPECT_TRUE(pr.hasSegment(1, x, yC, x, YR, 1e-5)) << x;
    EXPECT_EQ(pr.outlineProblem(), "");
    const double maxY = cy + rf;
    EXPECT_NEAR(f.d.DieBox(0)->maxY, maxY, 1e-5);
    EXPECT_TRUE(pr.hasDimension(235, YR + kT, 235, maxY, 1e-5));
    EXPECT_NEAR(f.n.AltV1OffsetY, YR + maxY, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetY, YR + maxY, 1e-5);
    EXPECT_EQ(f.n.OptimalSet, 3);
}

// The v2 handle: shoulders of radius rt, a grip with corners rh; a three-sided tab.
TEST(EcmaCrashLockGable, GripHandleRules) {
    struct Case {
        double W, H2, TFH;
        float T;
        double rt, rh;
    } cases[] = {
        {40, 30, 15, 0.4f, 4, 5},                 // sl / 8 = 4.5 below W / 8 = 5
        {60, std::sqrt(700.0), 20, 0.4f, 5, 10},  // sl 40: 5, not 7
        {60, std::sqrt(700.0), 19.9, 0.4f, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W + c.TFH);
        Fixture f;
        f.p.W = c.W;
        f.p.H2 = c.H2;
        f.p.TFH = c.TFH;
        const LayerProbe pr = f.Run(kGripHandle);
        const double T = kT, sl = std::sqrt(c.W * c.W / 4 + c.H2 * c.H2), YR = 40 + sl;
        const double X2 = 115 + c.W, X3 = X2 + 100, ym = YR + T + sl / 2;
        EXPECT_TRUE(pr.hasArc(1, X2 + 2 * T + c.rt, ym - c.rt, c.rt, 90, 180, 1e-5));
        EXPECT_TRUE(pr.hasArc(1, X3 - 35 - c.rh, ym + c.TFH - c.rh, c.rh, 0, 90, 1e-5));
        EXPECT_TRUE(pr.hasSegment(2, X2 + 35, ym, X3 - 35, ym, 1e-5));
        EXPECT_TRUE(pr.hasSegment(2, X2 + 2 * T, YR + T, X3 - 2 * T, YR + T, 1e-5));
        // The front roof, where the roofs meet wider than square (W / 2 over H2), ends
        // -T cot 2a short of the ridge (tan a = (W / 2) / H2), the back roof's edge at it.
        const double half = c.W / 2,
                     front = half > c.H2 ? T * (half * half - c.H2 * c.H2) / (2 * half * c.H2) : 0;
        EXPECT_TRUE(pr.hasSegment(1, 15, YR - front, 115, YR - front, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, X2, YR, X2 + 2 * T, YR, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, 50, YR - sl / 2, 50, YR - sl / 2 + 3, 1e-5));
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_NEAR(f.n.AltV1OffsetY, YR + ym + c.TFH, 1e-5);
    }
    // The slot's height: 3 up to T = 1.5, 2T above.
    for (float T : {1.0f, 2.0f}) {
        Fixture f;
        f.p.Thickness = T;
        const LayerProbe pr = f.Run(kArchHandle);
        const double sl = std::sqrt(1300.0), YR = 40 + sl, hh = T > 1.5f ? 2.0 * T : 3.0;
        const double X1 = 115;
        EXPECT_TRUE(pr.hasSegment(1, 50, YR - sl / 2 - hh, X1 - 35, YR - sl / 2 - hh, 1e-5)) << T;
    }
}

// The gable handle and slot go to the current layer, the arch to layer 0.
TEST(EcmaCrashLockGable, HandleOnTheCurrentLayer) {
    Fixture f;
    f.d.m_nCurrentLayer = 1;
    const LayerProbe p0 = f.Run(kArchHandle);
    const LayerProbe p1(f.d, 1);
    EXPECT_EQ(p1.lines.size(), 2u + 4u);
    EXPECT_EQ(p0.arcCountByKind(1), 1);
    EXPECT_TRUE(p0.allFinite() && p1.allFinite());
}

// Webbed corners: webs fold on 45-degree perforations ending on the webs' edges.
// The lower crease of the styles drawn with pattern B stops at X1 - T, where the glue tab's end
// knife (X1 - T, Y0)-(X1, Y0) lies on the crease line: the two are not drawn over each other.
TEST(EcmaCrashLockEndLid, PatternBLowerCreaseStopsAtTheGlueTabsEnd) {
    for (const char* style : {kEndCarrier, kRidge, kArchHandle, kGripHandle}) {
        SCOPED_TRACE(style);
        Fixture f;
        const LayerProbe pr = f.Run(style);
        EXPECT_TRUE(pr.hasSegment(1, 115 - kT, kY0, 115, kY0));
        EXPECT_TRUE(pr.hasSegment(2, 15, kY0, 115 - kT, kY0));
        EXPECT_FALSE(pr.hasSegment(2, 15, kY0, 115, kY0));
    }
}

TEST(EcmaCrashLockWebbed, HandValues) {
    const double T = kT, YC = 82 - T, Ytop = YC + 15, YK = YC - T, wb = 8 * T + 4;
    const double YW = 42 - T + wb, wq = (wb + 40 + 2 - 2 * T) / 2;
    const double R = 16, v = 15 - T, k4 = R - std::sqrt(R * R - v * v), a4 = Asin(v / R);
    // The end walls (80) at least as high as they are wide (40): each web folds down inside its
    // end wall, its top edge a board lower, its wall half half a board shorter, cut back two
    // boards along both creases at the back corner; the tuck three boards narrower at each end.
    const double cK = YK - T, cW = YW - T, cq = wq - T / 2, a = 2 * T, in = 3 * T;
    Fixture f;
    const LayerProbe pr = f.Run(kWebbed);
    EXPECT_NEAR(wb, 7.2, 1e-6);
    EXPECT_TRUE(pr.hasSegment(2, 155, 42, 255, 42));
    EXPECT_TRUE(pr.hasSegment(2, 155 + in, YC, 255 - in, YC, 1e-9));
    EXPECT_TRUE(pr.hasSegment(3, 155 - cq, 40 + cq, 155 - a / 2, 40 + a / 2, 1e-5));
    EXPECT_TRUE(pr.hasSegment(3, 255 + cq, 40 + cq, 255 + a / 2, 40 + a / 2, 1e-5));
    // The fold's end lies on the web's 45-degree edge.
    EXPECT_NEAR((155 - cq) - (115 + T), (40 + cq) - cW, 1e-9);
    for (const double s : {-1.0, 1.0}) {
        const double x = s < 0 ? 155 : 255;
        SCOPED_TRACE(x);
        EXPECT_TRUE(pr.hasSegment(2, x, cK, x, 40 + a, 1e-9));
        EXPECT_TRUE(pr.hasSegment(1, x + s * a, 40, x, 40 + a, 1e-9));
        EXPECT_TRUE(pr.hasSegment(1, x, 40 + a, x, 40, 1e-9));
        EXPECT_TRUE(pr.hasSegment(1, x, 40, x + s * a, 40, 1e-9));
        EXPECT_TRUE(pr.hasSegment(1, x, cK, x, YC, 1e-9));
        EXPECT_TRUE(pr.hasSegment(1, x, YC, x - s * in, YC, 1e-9));
        EXPECT_TRUE(pr.hasSegment(1, x - s * in, YC, x - s * in, YC + T, 1e-9));
    }
    EXPECT_TRUE(pr.hasSegment(1, 155 + in + k4, Ytop, 255 - in - k4, Ytop, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 155 + in + R, YC + T, R, 180 - a4, 180, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 15, 40, 115 + T, 40));
    EXPECT_TRUE(pr.hasSegment(1, 115 + T, 40, 115 + T, cW, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 115 + T, cW, 155 - wb, cK, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, kX4, cW, 255 + wb, cK, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, kX4, cW, kX4, 40, 1e-5));
    EXPECT_EQ(pr.outlineProblem(), "");
    const double z1 = (kX4 - 155) - R + R / kS2, z2 = (YK - 155) + wb + z1;
    const double z3 = (YK - 155) + wb + 135;
    EXPECT_NEAR(f.n.AltV1OffsetY, z2 + 42 + 40 + R / kS2, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 270, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, std::max(40 + Ytop, 2 * z3), 1e-5);

    // The postal lock raises PairDY only where Y1 + Ytop + u is larger.
    Fixture g;
    g.p.Closing = 1;
    const LayerProbe pg = g.Run(kWebbed);
    EXPECT_EQ(pg.countHorizontal(1, 40 + kU), 1);
    EXPECT_EQ(pg.countHorizontal(2, YC), 2);  // the slot's end creases from X2 and to X3
    EXPECT_TRUE(pg.hasSegment(2, 155 + 3 * T, YC, 190 - 2 * T, YC, 1e-5));
    EXPECT_NEAR(g.n.AltV1OffsetY, std::max(z2 + 82 + R / kS2, 40 + Ytop + kU), 1e-5);
    EXPECT_NEAR(g.n.AltV2OffsetY, std::max(40 + Ytop + kU, 2 * z3), 1e-5);
    EXPECT_EQ(pg.outlineProblem(), "");
}

// The same-side webbed tuck: both ends webbed, the lower the mirror image of the upper; the
// lower lock uses the bottom counts.
TEST(EcmaCrashLockWebbed, SameSideBothEnds) {
    Fixture f;
    GlueMarksOn(f.d);
    const LayerProbe pr = f.Run(kSameSide);
    EXPECT_EQ(pr.asymmetryUnder(false, true), "");
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_TRUE(pr.hasSegment(1, 0, -40 + 15 * kTan15Rounded7, 15, -40, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, kX4, -40, kX4, 40));
    EXPECT_EQ(pr.countByKind(21), 4);
    EXPECT_TRUE(pr.hasSegment(21, 3, -37 + 12 * kTan15Rounded7, 3, 37 - 12 * kTan15Rounded7, 1e-5));
    EXPECT_EQ(pr.countByKind(3), 4);
    const double Ytop = 82 - kT + 15;
    EXPECT_TRUE(pr.hasDimension(175, -Ytop, 175, -(82 - kT), 1e-5));
    EXPECT_TRUE(pr.hasDimension(175, -42, 175, 42));
    EXPECT_NEAR(f.n.AltV1StepY, f.n.AltV1OffsetY, kTol);
    EXPECT_NEAR(f.n.AltV2StepY, f.n.AltV2OffsetY, kTol);
    EXPECT_NEAR(f.n.PitchY, 2 * Ytop, 1e-5);
    EXPECT_NEAR(f.p.FoldedWidth, 2 * Ytop, 1e-5);
    EXPECT_NEAR(f.p.FoldedLength, 140, kTol);
    EXPECT_NEAR(f.p.FoldedThickness, 3 * kT, kTol);
    EXPECT_EQ(f.p.GluingPoints, 1);

    Fixture g;
    g.p.Closing = 1;
    g.p.LidLocksL = 2;
    g.p.LidLLL = 24;  // longer than the two slits of SL 10
    g.p.BottomLocksL = 1;
    g.p.LLL = 24;
    const LayerProbe pg = g.Run(kSameSide);
    EXPECT_EQ(pg.soundnessProblem(), "");
    EXPECT_EQ(pg.countHorizontal(1, 40 + kU), 2);
    EXPECT_EQ(pg.countHorizontal(1, -40 - kU), 1);
    EXPECT_TRUE(pg.hasSegment(1, 53, -40, 53, -25));  // the bottom tongue, 24 long, centred
    EXPECT_EQ(pg.outlineProblem(), "");

    // The thumb cut at the lower end runs into panel 1 from its lower edge.
    Fixture h;
    h.p.Closing = 2;
    const LayerProbe ph = h.Run(kSameSide);
    EXPECT_TRUE(ph.hasArc(1, 65, -40, 5, 0, 180));
    EXPECT_TRUE(ph.hasArc(1, 65, 40, 5, 180, 360));
}
