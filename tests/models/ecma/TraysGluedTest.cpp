#include <gtest/gtest.h>

#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kTurnOver = "ECMA B20.01.00.00 TurnOverEndTray";

// L 200, W 100, H 50, SC 1, T 0.5; two bottom locks of 20 on each end.
void Tray(doc::ModelParams& p) {
    Typical(p);
    p.L = 200, p.W = 100, p.H = 50, p.SC = 1, p.TFH = 15;
    p.BottomLocksW = 2;
    p.LLW = 20;
    p.Thickness = 0.5f;
}

void ExpectFour(const LayerProbe& probe, int kind, double x1, double y1, double x2, double y2) {
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            EXPECT_TRUE(probe.hasSegment(kind, sx * x1, sy * y1, sx * x2, sy * y2))
                << kind << " (" << sx * x1 << ", " << sy * y1 << ") (" << sx * x2 << ", " << sy * y2
                << ")";
}

}  // namespace

// Xb 100, Xs 99, Xw 150, Xo 201, Xt 203.5; Yb 50, Yw 100; E 147 (no hook); locks at
// y -35..-15 and 15..35 with the crease and edge between them from -15 to 15.
TEST(EcmaGluedTrays, TurnOverEndTrayPanelsLocksAndResults) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Tray(p);
    Generate(t.d, kTurnOver);
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 1, 150.5, 49.5, 201, 49.5);
    ExpectFour(probe, 1, 201, 49.5, 201, 35);
    ExpectFour(probe, 2, 100, 50, 100, 35);
    ExpectFour(probe, 1, 147, 99, 147, 50);
    ExpectFour(probe, 1, 100, 99, 99, 100);
    ExpectFour(probe, 1, 98, 34, 98, 16);  // slot, 2 deep
    ExpectFour(probe, 1, 203.5, 34, 203.5, 16);
    ExpectFour(probe, 1, 201, 35, 203.5, 34);
    EXPECT_TRUE(probe.hasSegment(2, 100, -15, 100, 15));
    EXPECT_TRUE(probe.hasSegment(1, -201, -15, -201, 15));
    EXPECT_TRUE(probe.hasSegment(2, 150, 50, 150, -50));
    EXPECT_TRUE(probe.hasSegment(1, 99, 100, -99, 100));
    EXPECT_EQ(probe.countByKind(1), 56);
    EXPECT_EQ(probe.countByKind(2), 14);
    EXPECT_TRUE(probe.arcs.empty());
    EXPECT_TRUE(probe.hasDimension(-201, -30, -150, -30));
    EXPECT_TRUE(probe.hasDimension(60, 50, 60, 100));

    EXPECT_EQ(n.PitchX, 407);
    EXPECT_EQ(n.PitchY, 200);
    EXPECT_EQ(n.AltV1OffsetX, 407);
    EXPECT_EQ(n.AltV1StepX, 407);
    EXPECT_EQ(n.AltV1OffsetY, 0);
    EXPECT_EQ(n.AltV1StepY, 200);
    EXPECT_EQ(n.AltV2OffsetX, 350.5);
    EXPECT_EQ(n.AltV2StepX, 350.5);
    EXPECT_EQ(n.AltV2OffsetY, 99);
    EXPECT_EQ(n.AltV2StepY, 200);
    EXPECT_EQ(n.AlternateAlongY, 0);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 407);
    EXPECT_EQ(p.FoldedWidth, 200);
    EXPECT_EQ(p.FoldedThickness, 0.5);
    EXPECT_EQ(p.GluingPoints, 0);
}

// One lock (and a count of 0, taken as one) is centred and leaves no piece between locks; a
// wide tray hooks its ears; a lock longer than the pitch makes the slot row run on.
TEST(EcmaGluedTrays, TurnOverEndTrayLockCountsAndHook) {
    for (int count : {1, 0}) {
        TestDoc t;
        doc::ModelParams p(t.d);
        Tray(p);
        p.W = 150;
        p.BottomLocksW = count;
        Generate(t.d, kTurnOver);
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.outlineProblem(), "") << count;
        ExpectFour(probe, 2, 100, 75, 100, 10);
        EXPECT_EQ(probe.countVertical(2, 100), 2) << count;
        EXPECT_EQ(probe.countVertical(1, 98), 1) << count;
        // E = 172 >= Xw + 3: the hook.
        ExpectFour(probe, 1, 172, 124, 172, 81);
        ExpectFour(probe, 1, 172, 81, 148, 77);
        ExpectFour(probe, 1, 148, 77, 148, 75);
    }
    TestDoc t;
    doc::ModelParams p(t.d);
    Tray(p);
    p.LLW = 60;  // above the pitch of 50: slots at -55, -5 and 45
    Generate(t.d, kTurnOver);
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.countVertical(1, 98), 3);
    EXPECT_TRUE(probe.hasSegment(1, 98, 104, 98, 46));
    EXPECT_TRUE(probe.allFinite());
}

// Xb 100, Xw 150, Yb 50, Yw 100, c 3 (T 0.5); W/2 - 1 < H ends the flaps at G = 149.
TEST(EcmaGluedTrays, OutfoldTrayFlapsMarksAndResults) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Tray(p);
    GlueMarksOn(t.d);
    Generate(t.d, "ECMA B40.23.00.00 OutfoldFourCornerGluedTray");
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 3, 100, 50, 50, 100);
    ExpectFour(probe, 1, 103, 97, 149, 97);
    ExpectFour(probe, 1, 149, 97, 149, 53);
    ExpectFour(probe, 1, 100, 49.5, 150, 49.5);
    EXPECT_TRUE(probe.hasSegment(1, 150, 49.5, 150, -49.5));
    EXPECT_EQ(probe.countByKind(1), 32);
    EXPECT_EQ(probe.countByKind(2), 8);
    EXPECT_EQ(probe.countByKind(3), 4);
    // One closed rectangle 3.2 inside each flap.
    EXPECT_EQ(probe.countByKind(21), 16);
    ExpectFour(probe, 21, 103.2, 56.2, 145.8, 56.2);
    ExpectFour(probe, 21, 145.8, 56.2, 145.8, 93.8);

    EXPECT_EQ(n.PitchX, 300);
    EXPECT_EQ(n.PitchY, 200);
    for (double v : {n.AltV1OffsetX, n.AltV1StepX, n.AltV2OffsetX, n.AltV2StepX}) EXPECT_EQ(v, 300);
    EXPECT_EQ(n.AltV1OffsetY, 0);
    EXPECT_EQ(n.AltV2OffsetY, 0);
    EXPECT_EQ(n.AltV1StepY, 200);
    EXPECT_EQ(n.AltV2StepY, 200);
    EXPECT_EQ(n.AlternateAlongY, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(p.FoldedLength, 200);
    EXPECT_EQ(p.FoldedWidth, 100);
    EXPECT_EQ(p.FoldedThickness, 2.5);
    EXPECT_EQ(p.GluingPoints, 4);

    // W 60, H 40, T 0.75: flaps end at Xb + 29, corner cut 4; no marks with the setting off.
    TestDoc u;
    doc::ModelParams q(u.d);
    Tray(q);
    q.W = 60, q.H = 40;
    q.Thickness = 0.75f;
    Generate(u.d, "ECMA B40.23.00.00 OutfoldFourCornerGluedTray");
    const LayerProbe high(u.d);
    EXPECT_EQ(high.outlineProblem(), "");
    ExpectFour(high, 1, 104, 66, 129, 66);
    ExpectFour(high, 1, 129, 66, 129, 34);
    EXPECT_EQ(high.countByKind(21), 0);
}
