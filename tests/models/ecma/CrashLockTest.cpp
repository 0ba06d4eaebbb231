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
const double kS2 = std::sqrt(2.0);
const double kPi = 3.14159265358979323846;

const char kOpenEnd[] = "ECMA A60.01.00.00 OpenEndCrashLockBase";
const char kSquareFlap[] = "ECMA A60.10.00.03 SquareFlapSkilletCrashLockBase";
const char kCosmetics[] = "ECMA A60.20.00.03 v3 Cosmetics";
const char kTuckToBack[] = "ECMA A60.20.00.03 TuckToBackCrashLockBase";

// Typical carton: GF 15, L 100, W 40, H 80, T 0.4 -> X1 115, X2 155, X3 255, X4 294.6 (less a
// rounding of T), Y0 = -40.4, Y1 = 40, flap depth h = 30.
double X4(double GF, double L, double W, double T) {
    return GF + 2 * L + 2 * W - T;
}

}  // namespace

// The shared body and crash-lock bottom, checked point by point on the open-end style.
TEST(EcmaCrashLock, BodyAndBottomHandValues) {
    Fixture f;
    const LayerProbe pr = f.Run(kOpenEnd);
    const double Y0 = -40 - kT, x4 = X4(15, 100, 40, kT);
    const double b = std::tan(10 * kPi / 180) * (30 - kT);
    const double m = std::tan(20 * kPi / 180) * (20 - 5);

    // Lower crease, pattern A; vertical creases; fold-line perforations at 45 degrees.
    EXPECT_TRUE(pr.hasSegment(2, 15, Y0, 115 - kT, Y0));
    EXPECT_TRUE(pr.hasSegment(2, 115, Y0, 155, Y0));
    EXPECT_TRUE(pr.hasSegment(2, 155, Y0, 255 - kT, Y0));
    EXPECT_TRUE(pr.hasSegment(2, 255, Y0, x4, Y0));
    for (double x : {15.0, 115.0, 155.0, 255.0}) EXPECT_TRUE(pr.hasSegment(2, x, Y0, x, 40));
    EXPECT_EQ(pr.countByKind(2), 8);
    for (double c : {115.0, 255.0})
        EXPECT_TRUE(pr.hasSegment(3, c - 5 - kT / 2, Y0 - 5 - kT / 2, c - 20, Y0 - 20));
    EXPECT_EQ(pr.countByKind(3), 2);

    // Standard glue flap: 45 degrees below, 15 degrees on top.
    EXPECT_TRUE(pr.hasSegment(1, 15 + kT, Y0 - kT, 0, Y0 + 15));
    EXPECT_TRUE(pr.hasSegment(1, 0, Y0 + 15, 0, 40 - 15 * kTan15Rounded7));
    EXPECT_TRUE(pr.hasSegment(1, 0, 40 - 15 * kTan15Rounded7, 15, 40));
    EXPECT_TRUE(pr.hasSegment(1, 15, 40, x4, 40));
    EXPECT_TRUE(pr.hasSegment(1, x4, 40, x4, Y0));

    // L-panel flaps (step knives at W/2 because L > W), with the back edge at BEA.
    EXPECT_TRUE(pr.hasSegment(1, 65, Y0 - 20, 95, Y0 - 20));
    EXPECT_TRUE(pr.hasSegment(1, 205, Y0 - 20, 235, Y0 - 20));
    for (double a : {15.0, 155.0}) {
        const double xm = a + 50;
        EXPECT_TRUE(pr.hasSegment(1, a + kT, Y0 - kT, a + kT + b, Y0 - 30));
        EXPECT_TRUE(pr.hasSegment(1, a + kT + b, Y0 - 30, xm - 10 + 3, Y0 - 30));
        EXPECT_TRUE(pr.hasSegment(1, xm - 7, Y0 - 30, xm, Y0 - 23));
        EXPECT_TRUE(pr.hasSegment(1, xm, Y0 - 23, xm, Y0 - 20));
    }
    EXPECT_TRUE(pr.hasSegment(1, 155, Y0, 155 + kT, Y0 - kT));
    // Glue tabs and W-panel flaps (middle edge at MFA).
    for (double c : {115.0, 255.0}) {
        EXPECT_TRUE(pr.hasSegment(1, c - 20, Y0 - 20, c - 10, Y0 - 30));
        EXPECT_TRUE(pr.hasSegment(1, c - 10, Y0 - 30, c - 4 * kT, Y0 - 30));
        EXPECT_TRUE(pr.hasSegment(1, c - 4 * kT, Y0 - 30, c - 4 * kT, Y0 - 10 + 3 * kT));
        EXPECT_TRUE(pr.hasSegment(1, c - 4 * kT, Y0 - 10 + 3 * kT, c - 5 - kT, Y0 - 5));
        EXPECT_TRUE(pr.hasSegment(1, c - 5 - kT, Y0 - 5, c - kT, Y0));
        EXPECT_TRUE(pr.hasSegment(1, c - kT, Y0, c, Y0));
        EXPECT_TRUE(pr.hasSegment(1, c, Y0, c + 5, Y0 - 5));
        EXPECT_TRUE(pr.hasSegment(1, c + 5, Y0 - 5, c + 5 + m, Y0 - 20));
    }
    EXPECT_TRUE(pr.hasSegment(1, 120 + m, Y0 - 20, 135, Y0 - 20));
    EXPECT_TRUE(pr.hasSegment(1, 135, Y0 - 20, 155, Y0));
    EXPECT_TRUE(pr.hasSegment(1, 260 + m, Y0 - 20, x4 - 20, Y0 - 20));
    EXPECT_TRUE(pr.hasSegment(1, x4 - 20, Y0 - 20, x4, Y0));
    EXPECT_EQ(pr.countByKind(1), 5 + 2 + 4 * 2 + 1 + 6 * 2 + 4 * 2);

    // Dimensions: the width chain and the two vertical ones.
    const double yd = -40 + 16;
    EXPECT_TRUE(pr.hasDimension(0, yd, 15, yd));
    EXPECT_TRUE(pr.hasDimension(255, yd, x4, yd));
    EXPECT_TRUE(pr.hasDimension(175, Y0, 175, 40));
    EXPECT_TRUE(pr.hasDimension(175, Y0 - 30, 175, Y0));
    EXPECT_EQ(pr.outlineProblem(), "");

    // Results.
    const double minY = Y0 - 30;
    EXPECT_NEAR(f.n.AltV1OffsetX, x4, kTol);
    EXPECT_NEAR(f.n.PitchX, x4, kTol);
    EXPECT_NEAR(f.n.PitchY, 40 - minY, kTol);
    EXPECT_NEAR(f.n.AltV1StepY, -2 * minY, kTol);
    EXPECT_NEAR(f.n.AltV1OffsetY, 80, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetX, 310, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, 80, kTol);
    EXPECT_NEAR(f.n.AltV2StepY, -2 * minY, kTol);
    EXPECT_NEAR(f.p.FoldedLength, 140, kTol);
    EXPECT_NEAR(f.p.FoldedWidth, 40 - Y0, kTol);
    EXPECT_NEAR(f.p.FoldedThickness, 5 * kT, kTol);
    EXPECT_EQ(f.p.GluingPoints, 3);
    EXPECT_EQ(f.n.OptimalSet, 3);
    EXPECT_EQ(f.n.AlternateAlongY, 1);
    EXPECT_EQ(f.n.GapMode, 0);
}

// The step knives of the L-panel flaps exist only while L > W; a square carton nests closer.
TEST(EcmaCrashLock, StepKnivesAndSquareNesting) {
    struct Case {
        double L;
        int knivesAtHalfW;  // step knives plus the two W-flap edges
    } cases[] = {{100, 4}, {40, 2}, {30, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        Fixture f;
        f.p.L = c.L;
        const LayerProbe pr = f.Run(kOpenEnd);
        const double Y0 = -40 - kT;
        EXPECT_EQ(pr.countHorizontal(1, Y0 - 20), c.knivesAtHalfW);
        // Below L = W the flap's step and the glue tab's edge cross instead of meeting.
        if (c.L >= 40) {
            EXPECT_EQ(pr.outlineProblem(), "");
        }
        const double minY = Y0 - 30;
        if (c.L == 40)
            EXPECT_NEAR(f.n.AltV2StepY, -minY - Y0 + 20, kTol);
        else
            EXPECT_NEAR(f.n.AltV2StepY, -2 * minY, kTol);
    }
}

// Without a glue flap its top piece vanishes; the bevel under the crease corner and the free
// edge on the first crease stay.
TEST(EcmaCrashLock, ZeroGlueFlap) {
    Fixture f;
    f.p.GF = 0;
    const LayerProbe pr = f.Run(kOpenEnd);
    const double Y0 = -40 - kT;
    EXPECT_TRUE(pr.hasSegment(1, kT, Y0 - kT, 0, Y0));
    EXPECT_TRUE(pr.hasSegment(1, 0, Y0, 0, 40));
    EXPECT_EQ(pr.countVertical(1, 0), 1);
    EXPECT_EQ(pr.outlineProblem(), "");
}

// A carton too low for the glue flap's free edge (GF 15 + bevel 4.02 above H + T = 12.4): the
// 45-degree chamfer and the 15-degree bevel meet where they cross, so no knife runs on x = 0
// and the outline closes round an area, in every style that draws the standard glue flap.
TEST(EcmaCrashLock, LowBodyGlueFlapEndsWhereItsEdgesCross) {
    const double Y0 = -6 - kT, Y1 = 6, bevel = 15 * kTan15Rounded7;
    const double x = (Y0 + 15 - Y1 + bevel) / (1 + bevel / 15), y = Y0 + 15 - x;
    for (const char* name :
         {kOpenEnd, kTuckToBack, kCosmetics, "ECMA A60.20.00.01 TuckToFrontCrashLockBase",
          "ECMA A60.20.00.01 CarrierCrashLockBase", "ECMA A60.20.00.01 DisplayOuterCrashLockBase",
          "ECMA A60.20.00.04 CarrierCrashLockBase", "ECMA A60.21.00.01", "ECMA A60.21.00.03",
          "ECMA A60.40.00.03 SideTuckCrashLockBase", "ECMA A60.99.00.03 WebbedTuckCrashLockBase"}) {
        SCOPED_TRACE(name);
        Fixture f;
        f.p.H = 12;
        const LayerProbe pr = f.Run(name);
        EXPECT_TRUE(pr.hasSegment(1, 15 + kT, Y0 - kT, x, y));
        EXPECT_TRUE(pr.hasSegment(1, x, y, 15, Y1));
        EXPECT_EQ(pr.countVertical(1, 0), 0);
        EXPECT_EQ(pr.outlineProblem(), "");
        f.d.CopyLayerToWorkLayer(0);
        EXPECT_GT(f.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
    }
}

// The square-flap carton runs its glue flap's bevel on to the closing flap's side (to GF + T):
// at 333 x 270 x 20 on 0.5 mm board (GF 20, chamfer top 9.5 above the bevel's foot 4.641) the
// chamfer and the bevel meet at (3.832, 5.668) instead of crossing there.
TEST(EcmaCrashLock, SquareFlapLowBodyGlueFlapEndsWhereItsEdgesCross) {
    Fixture f(HalfMillimetre);
    f.p.L = 333;
    f.p.W = 270;
    f.p.H = 20;
    f.p.GF = 20;
    const double T = 0.5, Y0 = -10 - T, Y1 = 10, bevel = 20 * kTan15Rounded7;
    const double x = (Y0 + 20 - Y1 + bevel) / (1 + bevel / 20), y = Y0 + 20 - x;
    EXPECT_NEAR(x, 3.832, 1e-3);
    EXPECT_NEAR(y, 5.668, 1e-3);
    const LayerProbe pr = f.Run(kSquareFlap);
    EXPECT_TRUE(pr.hasSegment(1, 20 + T, Y0 - T, x, y));
    EXPECT_TRUE(pr.hasSegment(1, x, y, 20 + T, Y1 + T * kTan15Rounded7));
    EXPECT_EQ(pr.countVertical(1, 0), 0);
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_EQ(pr.soundnessProblem(), "");
    f.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(f.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
}

// Narrow and low cartons as the dialog fills them, each drawn with a sound die. The crash-lock
// bottom of a narrow carton (W 10 to 14: O = W/4 below the slot inset d, or W/2 - O below 4T)
// steps its flaps' middle by O instead of d and stands the glue tab's side where its 45-degree
// edge ends, no higher than the dog leg's corner; a lock too short for its two slits or its
// two shoulders, or a tongue whose top lies below its base, leaves the plain edge; the side
// tuck of a short lid takes square corners; the gable glue flap's crease stops at the flap's top.
TEST(EcmaCrashLock, NarrowAndLowCartonsDrawSoundDies) {
    struct Case {
        const char* style;
        double L, W, H, T;
        int closing;
        double GF, O, DLCB, SL, TFH, DH, lidLLL, lidLLW;
    };
    const Case cases[] = {
        // The flaps' middle step: O 2 below d 3.
        {kOpenEnd, 180, 10, 160, 0.5, 1, 8, 2, 2, 6, 10, 20, 36, 4},
        // The glue tab's side: W/2 - O = 3 below 4T = 3.2.
        {"ECMA A60.20.00.01 TuckToFrontCrashLockBase", 352, 10, 169, 0.8, 0, 8, 2, 2, 6, 10, 9.75,
         70, 4},
        // The glue tab's side moved out to 3 = DLCB + T: it rises no higher than the dog leg.
        {kOpenEnd, 284, 12, 105, 1.0, 1, 8, 3, 2, 6, 12, 20, 56, 4},
        // One lock of 4 on the end lid's width, slits SL 3 in from each end.
        {"ECMA A60.20.00.04 TuckToFrontCrashLockBase v2", 320, 10, 124, 0.5, 1, 8, 2, 2, 3, 5, 5,
         64, 4},
        // TFH 4 on 0.7 mm board: the tongue's top 0.2 below its base.
        {"ECMA A60.20.00.01 TuckToFrontCrashLockBase", 175, 18, 4, 0.7, 1, 9, 4, 0, 6, 4, 10.75, 35,
         7},
        // Locks of 17 under shoulders of radius 24.
        {kSquareFlap, 88, 25, 131, 1.0, 1, 12, 6, 5, 6, 23, 20, 17, 10},
        // A side tuck of 12 on a lid of 12: the rounded top would end below the lower chamfer.
        {"ECMA A60.40.00.03 SideTuckCrashLockBase", 200, 12, 235, 0.8, 0, 8, 3, 2, 6, 12, 20, 40,
         4},
        // GF 8 beside a half width of 5: the crease would leave the flap 2.4 above its top.
        {"ECMA A60.70.00.00", 135, 10, 217, 0.8, 2, 8, 2, 2, 6, 10, 20, 27, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << " " << c.L << " x " << c.W << " x " << c.H
                                        << " board " << c.T << " lock " << c.closing);
        Fixture f;
        doc::ModelParams& p = f.p;
        p.L = c.L, p.W = c.W, p.H = c.H, p.Thickness = static_cast<float>(c.T);
        p.Closing = c.closing;
        p.GF = c.GF, p.O = c.O, p.DLCB = c.DLCB, p.SL = c.SL, p.TFH = c.TFH, p.DH = c.DH;
        p.SC = p.Thickness, p.H2 = 20, p.BEA = 5, p.MFA = 10, p.TC = 10;
        p.LidLocksL = p.BottomLocksL = 2, p.LidLLL = c.lidLLL;
        p.LidLocksW = p.BottomLocksW = 1, p.LidLLW = c.lidLLW;
        const LayerProbe pr = f.Run(c.style);
        EXPECT_EQ(pr.outlineProblem(1e-3), "");
        EXPECT_EQ(pr.soundnessProblem(), "");
        f.d.CopyLayerToWorkLayer(0);
        EXPECT_GT(f.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
    }
}

// A dust flap with the slot on a narrow carton on thick board (351 x 11 x 274 on 0.8 mm, as the
// dialog fills it): its top edge from the taper (f - T = 5 from the flap's side) to the slot's
// slant (d + e = 5.1 from the lid's side) would run backwards over 9.4; the slant and the taper
// meet where they cross instead.
TEST(EcmaCrashLock, NarrowSlottedDustFlapSlantMeetsTaper) {
    Fixture f;
    doc::ModelParams& p = f.p;
    p.L = 351, p.W = 11, p.H = 274, p.Thickness = 0.8f, p.Closing = 2, p.InnerFlapSlot = 1;
    p.GF = 8, p.O = 2, p.DLCB = 2, p.SL = 6, p.TFH = 11, p.DH = 10.75, p.SC = p.Thickness;
    p.TC = 10, p.BEA = 5, p.MFA = 10;
    const LayerProbe pr = f.Run("ECMA A60.20.00.01 TuckToFrontCrashLockBase");
    EXPECT_EQ(pr.soundnessProblem(), "");
    EXPECT_EQ(pr.outlineProblem(1e-3), "");
    // The flap beside the free edge starts with the slot's 45-degree corner.
    const double Y1 = 137, X4 = 8 + 2 * 351 + 2 * 11 - 0.8;
    EXPECT_TRUE(pr.hasSegment(1, X4, Y1, X4 - 4, Y1 + 4, 1e-5));
}

// The slot inset d: 3, 4 above 0.7 mm board, and 2 for narrow cartons in the styles with the
// width rule (the open end has none). The tuck-to-back dust flap's outer side shows d as
// g - d; the open end's bottom step shows it as the 45-degree step.
TEST(EcmaCrashLock, SlotInsetRules) {
    struct Case {
        float T;
        double W;
        double dOpenEnd, dTuck;
    } cases[] = {{0.5f, 10, 3, 2}, {0.7f, 40, 3, 3}, {0.8f, 40, 4, 4}, {0.8f, 10, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W + c.T);
        const double T = c.T;
        {
            Fixture f;
            f.p.Thickness = c.T;
            f.p.W = c.W;
            const LayerProbe pr = f.Run(kOpenEnd);
            const double Y0 = -40 - T, h = c.W / 2 + 10, xm = 65;
            EXPECT_TRUE(
                pr.hasSegment(1, xm - 10 + c.dOpenEnd, Y0 - h, xm, Y0 - c.W / 2 - c.dOpenEnd));
        }
        {
            Fixture f;
            f.p.Thickness = c.T;
            f.p.W = c.W;
            const LayerProbe pr = f.Run(kTuckToBack);
            // (The flap two boards off panel 1's crease where it has the room, W 40.)
            const double X1 = 115, off = c.W > 10 ? 2 * T : T;
            EXPECT_TRUE(pr.hasSegment(1, X1 + off, 40 + 11 - c.dTuck, X1 + off, 40));
        }
    }
}

// Glue-perforation marks: none while off; one closed mark on each W-panel flap and one in the
// glue flap, at the corners the insets give.
TEST(EcmaCrashLock, GlueMarks) {
    const double p = 8 * kT, q = 3, Y0 = -40 - kT;
    {
        Fixture f;
        EXPECT_EQ(f.Run(kOpenEnd).countByKind(21), 0);
    }
    Fixture f;
    GlueMarksOn(f.d);
    const LayerProbe pr = f.Run(kOpenEnd);
    EXPECT_EQ(pr.countByKind(21), 12);
    for (double c : {115.0, 255.0}) {
        const double Sx = c + 20, Sy = Y0 - 20 + p * kS2;
        const double Px = c + 30 - p, Py = Y0 - 20 + 10 + p * (kS2 - 1);
        const double Ry = Y0 - 4 * kT - p;
        const double Qx = c + 4 * kT + p * (1 + kS2);
        EXPECT_TRUE(pr.hasSegment(21, Sx, Sy, Qx, Ry, 1e-5));
        EXPECT_TRUE(pr.hasSegment(21, Sx, Sy, Px, Py, 1e-5));
        EXPECT_TRUE(pr.hasSegment(21, Px, Py, Px, Ry, 1e-5));
        EXPECT_TRUE(pr.hasSegment(21, Px, Ry, Qx, Ry, 1e-5));
    }
    const double aY = Y0 + 15 - q + q * kS2, bY = 40 - q - (15 - q) * kTan15Rounded7;
    const double cY = 40 - q - q * kTan15Rounded7, dY = Y0 + q + q * kS2;
    EXPECT_TRUE(pr.hasSegment(21, q, aY, q, bY, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, 15 - q, dY, 15 - q, cY, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, q, aY, 15 - q, dY, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, q, bY, 15 - q, cY, 1e-5));
}

// O equal to the cut shrinks each flap mark's 45-degree side to nothing; a glue flap not wider
// than both gaps carries no mark.
TEST(EcmaCrashLock, GlueMarkDegenerateSides) {
    {
        Fixture f;
        GlueMarksOn(f.d);
        f.p.O = 8 * kT;
        EXPECT_EQ(f.Run(kOpenEnd).countByKind(21), 3 + 3 + 4);
    }
    {
        Fixture f;
        GlueMarksOn(f.d);
        f.p.GF = 6;
        EXPECT_EQ(f.Run(kOpenEnd).countByKind(21), 8);
    }
}

// Square flap without lock: flaps, dust flaps and results by hand; LockType 2 draws as 0.
TEST(EcmaCrashLockSquareFlap, PlainHandValues) {
    Fixture f;
    const LayerProbe pr = f.Run(kSquareFlap);
    const double T = kT, Y0 = -40 - T, YS = 42, YF = 42 + 40 - 2 * T, YD = 73;
    const double x4 = X4(15, 100, 40, T);
    EXPECT_TRUE(pr.hasSegment(2, 15 + T, YS, 115 - T, YS));
    EXPECT_TRUE(pr.hasSegment(2, 155 + T, YS, 255 - T, YS));
    EXPECT_TRUE(pr.hasSegment(2, 115, 40, 155, 40));
    EXPECT_TRUE(pr.hasSegment(2, 255, 40, x4, 40));
    EXPECT_TRUE(pr.hasSegment(1, 0, 40 - 15 * kTan15Rounded7, 15 + T, 40 + T * kTan15Rounded7));
    EXPECT_TRUE(pr.hasSegment(1, 15 + T, 40 + T * kTan15Rounded7, 15 + T, YF));
    EXPECT_TRUE(pr.hasSegment(1, 15 + T, YF, 115 - T, YF));
    EXPECT_TRUE(pr.hasSegment(1, 115 - T, 40, 115, 40));
    EXPECT_TRUE(pr.hasSegment(1, 155 + T, YF, 255 - T, YF));
    EXPECT_TRUE(pr.hasSegment(1, 118, 43, 118, YD));
    EXPECT_TRUE(pr.hasSegment(1, 118, YD, 152, YD));
    EXPECT_TRUE(pr.hasSegment(1, 258, YD, x4, YD));
    EXPECT_TRUE(pr.hasSegment(1, x4, YD, x4, 40));
    EXPECT_TRUE(pr.hasDimension(175, YS, 175, YF));
    EXPECT_EQ(pr.arcCountByKind(1), 0);
    EXPECT_EQ(pr.outlineProblem(), "");
    const double minY = Y0 - 30;
    EXPECT_NEAR(f.n.AltV1OffsetY, 2 * YF, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetX, 310, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, 2 * YF, kTol);
    EXPECT_NEAR(f.n.AltV2StepY, -2 * minY, kTol);
    EXPECT_NEAR(f.p.FoldedWidth, YF - Y0, kTol);

    Fixture g;
    g.p.Closing = 2;
    const LayerProbe pr2 = g.Run(kSquareFlap);
    EXPECT_EQ(pr2.lines.size(), pr.lines.size());
    EXPECT_EQ(pr2.asymmetryUnder(false, false), "");
    EXPECT_NEAR(g.n.AltV1OffsetY, f.n.AltV1OffsetY, kTol);
}

// Postal lock with two locks: two slots in the front hinge and two tongues on the back flap,
// centred with the pitch (L - 2 SL) / 2, one crease between the slots, one knife between the
// tongues.
TEST(EcmaCrashLockSquareFlap, PostalLockTwoLocks) {
    Fixture f;
    f.p.Closing = 1;
    f.p.LidLocksL = 2;
    const LayerProbe pr = f.Run(kSquareFlap);
    const double T = kT, YS = 42, yb = 82, u = 15 - 3 - T - 0.5;
    for (double s : {30.0, 70.0}) {  // slots on the front hinge, xm 65
        EXPECT_TRUE(pr.hasSegment(1, s - 2 * T, YS, s + 10 - 4 * T, YS));
        EXPECT_TRUE(pr.hasSegment(1, s + 10, YS + T + 0.5, s + 20, YS + T + 0.5));
    }
    EXPECT_TRUE(pr.hasSegment(2, 15 + T, YS, 30 - 2 * T, YS));
    EXPECT_TRUE(pr.hasSegment(2, 60 + 2 * T, YS, 70 - 2 * T, YS));
    EXPECT_TRUE(pr.hasSegment(2, 100 + 2 * T, YS, 115 - T, YS));
    EXPECT_EQ(pr.countHorizontal(2, YS), 4);  // three on the front hinge, the back hinge
    for (double s : {170.0, 210.0}) {         // tongues on the back flap, xm 205
        const double R = 16, k = R - std::sqrt(R * R - u * u);
        EXPECT_TRUE(pr.hasSegment(1, s + k, yb + u, s + 30 - k, yb + u));
        EXPECT_TRUE(pr.hasSegment(2, s + 10, yb - T - 0.5, s + 20, yb - T - 0.5));
    }
    EXPECT_TRUE(pr.hasSegment(1, 155 + T, yb, 180, yb));
    EXPECT_TRUE(pr.hasSegment(1, 190, yb, 220, yb));
    EXPECT_TRUE(pr.hasSegment(1, 230, yb, 255 - T, yb));
    EXPECT_EQ(pr.arcCountByKind(1), 4);
    EXPECT_EQ(pr.outlineProblem(), "");
    const double maxY = yb + u, YF = 42 + 40 - 2 * T;
    EXPECT_NEAR(f.n.AltV1OffsetY, YF + maxY, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetY, YF + maxY, 1e-5);
}

// Dust flaps stop at the whole part of L/3 + H/2, lowered to the square flaps' edge.
TEST(EcmaCrashLockSquareFlap, DustFlapLevel) {
    struct Case {
        double W, YD;
    } cases[] = {{50, 83}, {40, 42 + 40 - 2 * kT}};
    for (const Case& c : cases) {
        Fixture f;
        f.p.L = 131.1;
        f.p.W = c.W;
        const LayerProbe pr = f.Run(kSquareFlap);
        const double X1 = 15 + 131.1;
        EXPECT_TRUE(pr.hasSegment(1, X1 + 3, c.YD, X1 + c.W - 3, c.YD)) << c.W;
    }
}

// Tuck-to-back without lock: lid, tuck flap, dust flaps and results.
TEST(EcmaCrashLockTuckToBack, PlainHandValues) {
    Fixture f;
    const LayerProbe pr = f.Run(kTuckToBack);
    const double T = kT, YS = 42, YD = 60, YT = 82 - T - 0.5, Ytop = YT + 15;
    const double R = 16, v = 15 - T - 0.5, k1 = T + R - std::sqrt(R * R - v * v);
    const double a1 = std::asin(v / R) * 180 / kPi;
    const double x4 = X4(15, 100, 40, T), d = 3, g = 11, e = 4 * T;
    const double ff = kTan15Rounded7 * (20 - g) + T + d;
    EXPECT_TRUE(pr.hasSegment(2, 155, YS, 255, YS));
    EXPECT_TRUE(pr.hasSegment(2, 165, YT, 245, YT));
    // The dust flaps two boards off panel 1's creases (panel 4's free edge, a board short of
    // it, a board more) and a board off the lid's panel 3, the top edge and their sides cut
    // between.
    EXPECT_TRUE(pr.hasSegment(2, 115 + 2 * T, 40, 155 - T, 40));
    EXPECT_TRUE(pr.hasSegment(1, x4 - T, 40, x4, 40));
    for (auto [x, xf] : {std::pair{155.0, 155 - T}, {255.0, 255 + T}}) {
        EXPECT_TRUE(pr.hasSegment(1, x, 40, xf, 40)) << x;
        EXPECT_TRUE(pr.hasSegment(1, xf, 40, xf, 60)) << x;
    }
    EXPECT_TRUE(pr.hasSegment(1, 155, 40, 155, 82));  // YS + W above YD
    EXPECT_TRUE(pr.hasSegment(1, 155, 82, 165, 82));
    EXPECT_TRUE(pr.hasSegment(1, 165, 82, 165, YT - 2 * T));
    EXPECT_TRUE(pr.hasSegment(1, 245, 82, 245, YT - 2 * T));
    EXPECT_TRUE(pr.hasSegment(1, 155 + k1, Ytop, 255 - k1, Ytop, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 155 + T + R, 82, R, 180 - a1, 180, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 255 - T - R, 82, R, 0, a1, 1e-5));
    EXPECT_TRUE(pr.hasSegment(1, 115 + 2 * T, 40, 15, 40));
    EXPECT_TRUE(pr.hasSegment(1, 155 - T, 40 + 20, 115 + T + ff, 60));
    EXPECT_TRUE(pr.hasSegment(1, 115 + T + ff, 60, 115 + 2 * T + d, 40 + g));
    EXPECT_TRUE(pr.hasSegment(1, 255 + T, 60, x4 - ff, 60));
    EXPECT_FALSE(pr.hasSegment(1, 155, 40, 155 - d, 40 + d));
    EXPECT_TRUE(pr.hasDimension(175, YS, 175, YT));
    EXPECT_TRUE(pr.hasDimension(175, YT, 175, Ytop));
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_NEAR(f.n.AltV1OffsetY, Ytop + YD, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 270, kTol);
    EXPECT_NEAR(f.n.AltV2OffsetY, Ytop + 40, 1e-5);
    EXPECT_NEAR(f.p.FoldedWidth, Ytop - (-40 - T), 1e-5);

    // With the dust-flap slot each flap opens by a 45-degree corner of size d.
    Fixture s;
    s.p.InnerFlapSlot = 1;
    const LayerProbe ps = s.Run(kTuckToBack);
    EXPECT_TRUE(ps.hasSegment(1, 155 - T, 40, 155 - T - d, 40 + d));
    EXPECT_TRUE(ps.hasSegment(1, 155 - T - d, 40 + d, 155 - T - d - e, YD));
    EXPECT_TRUE(ps.hasSegment(1, 255 + T, 40, 255 + T + d, 40 + d));
    EXPECT_EQ(ps.outlineProblem(), "");
}

// Lid sides reach the higher of YS + W and YD without the slot, stop at YS + W with it (v3: at
// YC + 3T); a high YD also raises PairDY2 to 2 YD.
TEST(EcmaCrashLockTuckToBack, LidSideHeight) {
    struct Case {
        const char* style;
        int slot;
        double top;
    } cases[] = {{kTuckToBack, 0, 120},
                 {kTuckToBack, 1, 82},
                 {kCosmetics, 0, 120},
                 {kCosmetics, 1, 82 - kT + 3 * kT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + std::to_string(c.slot));
        Fixture f;
        f.p.DH = 80;
        f.p.InnerFlapSlot = c.slot;
        const LayerProbe pr = f.Run(c.style);
        EXPECT_TRUE(pr.hasSegment(1, 155, 40, 155, c.top, 1e-5));
        EXPECT_TRUE(pr.hasSegment(1, 255, 40, 255, c.top, 1e-5));
        EXPECT_NEAR(f.n.AltV2OffsetY, 240, kTol);
        EXPECT_EQ(pr.outlineProblem(), "");
    }
}

// Postal lock: n slots in the tuck crease, n tongues on the front panel, n - 1 gap pieces.
TEST(EcmaCrashLockTuckToBack, PostalLockCounts) {
    const double T = kT, YT = 82 - T - 0.5, u = 15 - 3 - T - 0.5;
    // Locks longer than their pitch (40 against 80 / 3) overlap but are still n.
    struct Case {
        int n;
        double l;
    } cases[] = {{1, 24}, {3, 24}, {3, 40}};
    for (const Case& c : cases) {
        const int n = c.n;
        SCOPED_TRACE(n * 100 + c.l);
        Fixture f;
        f.p.Closing = 1;
        f.p.LidLocksL = n;
        f.p.LidLLL = c.l;
        const LayerProbe pr = f.Run(kTuckToBack);
        EXPECT_EQ(pr.countHorizontal(1, YT), 2 * n);
        EXPECT_EQ(pr.countHorizontal(1, YT + T + 0.5), n + 2);  // with the lid's two slits
        EXPECT_EQ(pr.countHorizontal(2, YT), 2 + (n - 1));
        EXPECT_EQ(pr.countHorizontal(1, 40 + u), n);  // tongue tops
        EXPECT_EQ(pr.countHorizontal(2, 40 - 15), n);
        EXPECT_EQ(pr.arcCountByKind(1), 2 + 2 * n);
        // Top edge of the front panel: ends plus the gaps between tongues; and the top edge where
        // the dust flaps' ends stand off (the lid panel's two creases, panel 4's free edge).
        EXPECT_EQ(pr.countHorizontal(1, 40), 2 + (n - 1) + 3);
        if (c.l == 24) {
            EXPECT_EQ(pr.outlineProblem(), "");
        }
        EXPECT_NEAR(f.n.AltV2OffsetY, YT + 15 + 40 + u, 1e-5);
        if (n == 1) {
            // Centred: slot on the back panel's middle, tongue on the front panel's.
            EXPECT_TRUE(pr.hasSegment(1, 193 - 2 * T, YT, 203 - 4 * T, YT));
            EXPECT_TRUE(pr.hasSegment(1, 53, 40 - 15, 53, 40));
            EXPECT_TRUE(pr.hasSegment(1, 15, 40, 63, 40));
        }
    }
}

// Thumb cut: a half circle of radius TC on the front panel's top crease (both lids).
TEST(EcmaCrashLockTuckToBack, ThumbCut) {
    for (const char* style : {kTuckToBack, kCosmetics}) {
        SCOPED_TRACE(style);
        Fixture f;
        f.p.Closing = 2;
        const LayerProbe pr = f.Run(style);
        EXPECT_TRUE(pr.hasSegment(1, 15, 40, 60, 40));
        EXPECT_TRUE(pr.hasArc(1, 65, 40, 5, 180, 360));
        EXPECT_TRUE(pr.hasSegment(1, 70, 40, 115 + 2 * kT, 40));
        EXPECT_EQ(pr.outlineProblem(), "");
    }
}

// The cosmetics lid: full-width tuck crease, creases for slits, radius-TFH shoulders; its
// postal-lock setting draws the plain lid.
TEST(EcmaCrashLockTuckToBack, CosmeticsLid) {
    const double T = kT, YC = 82 - T, ys = YC + 3 * T, Ytop = 82 - T - 0.5 + 15;
    const double v = 15 - 0.5 - 3 * T, k3 = 15 - std::sqrt(225 - v * v);
    const double a3 = std::asin(v / 15) * 180 / kPi;
    Fixture f;
    const LayerProbe pr = f.Run(kCosmetics);
    EXPECT_TRUE(pr.hasSegment(2, 155, YC, 255, YC));
    EXPECT_TRUE(pr.hasSegment(2, 155, ys, 165, ys));
    EXPECT_TRUE(pr.hasSegment(2, 255, ys, 245, ys));
    EXPECT_TRUE(pr.hasSegment(1, 155 + k3, Ytop, 255 - k3, Ytop, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 170, ys, 15, 180 - a3, 180, 1e-5));
    EXPECT_TRUE(pr.hasArc(1, 240, ys, 15, 0, a3, 1e-5));
    EXPECT_TRUE(pr.hasDimension(175, 42, 175, YC));
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_NEAR(f.n.AltV2OffsetY, Ytop + 40, 1e-5);

    Fixture g;
    g.p.Closing = 1;
    const LayerProbe pg = g.Run(kCosmetics);
    EXPECT_EQ(pg.lines.size(), pr.lines.size());
    EXPECT_EQ(pg.arcs.size(), pr.arcs.size());
    EXPECT_NEAR(g.n.AltV2OffsetY, f.n.AltV2OffsetY, kTol);
}

// A lock count below 1, or slits that leave no room (L <= 2 SL), draws the lid without locks
// and finishes with finite results.
TEST(EcmaCrashLock, UnusableLockSeriesDrawsNoLocks) {
    struct Case {
        int n;
        double L;
    } cases[] = {{0, 100}, {-3, 100}, {2, 20}, {2, 15}};
    for (const char* style : {kTuckToBack, kSquareFlap}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(style) + " " + std::to_string(c.n) + " " +
                         std::to_string(c.L));
            Fixture f;
            f.p.Closing = 1;
            f.p.LidLocksL = c.n;
            f.p.L = c.L;
            const LayerProbe pr = f.Run(style);
            EXPECT_EQ(pr.arcCountByKind(1), style == kTuckToBack ? 2 : 0);
            EXPECT_TRUE(pr.allFinite());
            EXPECT_TRUE(ResultsFinite(f.d));
        }
    }
}

// Square flap with glue marks: a rectangle PerfCut inside each dust flap, plus the bottom's and
// the glue flap's marks.
TEST(EcmaCrashLockSquareFlap, GlueMarks) {
    Fixture f;
    GlueMarksOn(f.d);
    const LayerProbe pr = f.Run(kSquareFlap);
    const double c = 8 * kT, x4 = X4(15, 100, 40, kT);
    EXPECT_EQ(pr.countByKind(21), 4 + 4 + 8 + 4);
    EXPECT_TRUE(pr.hasSegment(21, 118 + c, 40 + c, 152 - c, 40 + c, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, 118 + c, 73 - c, 152 - c, 73 - c, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, 258 + c, 40 + c, 258 + c, 73 - c, 1e-5));
    EXPECT_TRUE(pr.hasSegment(21, x4 - c, 40 + c, x4 - c, 73 - c, 1e-5));
    EXPECT_TRUE(
        pr.hasSegment(21, 3, 40 - 3 - 12 * kTan15Rounded7, 12, 40 - 3 - 3 * kTan15Rounded7, 1e-5));
}
