#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kSelfLocking = "ECMA B10.02.00.00 SelfLockingTray";
const char* const kSelfLockingLid = "ECMA B10.02.00.00 bottom+lid";
const char* const kGusseted = "ECMA B10.04.00.00";
const char* const kGussetedLid = "ECMA B10.04.00.00 bottom+lid";
const char* const kShirtbox = "ECMA B11.02.00.00 ShirtboxStyleTray";
const char* const kNonGluedBuffer = "ECMA B14.02.00.00 NonGluedBufferWallTray";
const char* const kGluedBuffer = "ECMA B21.05.00.00 GluedBufferWallTray";

// L 200, W 100, H 50, SC 1, TFH 15, T 0.5.
void Tray(doc::ModelParams& p) {
    Typical(p);
    p.L = 200, p.W = 100, p.H = 50, p.H2 = 30, p.SC = 1, p.TFH = 15, p.W1 = 5;
    p.Thickness = 0.5f;
}

}  // namespace

// The ear ends plainly below Xw + 3, with a hook from there; the single tray has no thumb hole.
TEST(EcmaTrays, SelfLockingEarAndResults) {
    Fixture f(Tray);
    f.p.TC = 20;
    f.n.AltV1StepX = 777;
    const LayerProbe probe = f.Run(kSelfLocking);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 1, 147, 99, 147, 50);  // E = 147, no hook
    EXPECT_EQ(probe.countVertical(1, 148), 0);
    ExpectFour(probe, 1, 214.5, 34.5, 199.5, 49.5);  // chamfer of the end flap
    EXPECT_TRUE(probe.hasSegment(1, 214.5, 34.5, 214.5, -34.5));
    EXPECT_TRUE(probe.hasSegment(3, 199.5, 49.5, 199.5, -49.5));
    EXPECT_TRUE(probe.hasSegment(2, 99, 100, -99, 100));
    EXPECT_TRUE(probe.hasSegment(1, 83.5, 164.5, -83.5, 164.5));
    EXPECT_EQ(probe.arcs.size(), 0u);
    EXPECT_TRUE(LayerProbe(f.d, 1).lines.empty());
    EXPECT_TRUE(probe.hasDimension(-214.5, -30, -199.5, -30));
    EXPECT_TRUE(probe.hasDimension(60, 149.5, 60, 164.5));
    EXPECT_EQ(f.d.m_nCurrentLayer, 0);

    EXPECT_EQ(f.n.PitchX, 429);
    EXPECT_EQ(f.n.PitchY, 329);
    EXPECT_EQ(f.p.FoldedLength, 429);
    EXPECT_EQ(f.p.FoldedWidth, 329);
    EXPECT_EQ(f.p.FoldedThickness, 0.5);
    EXPECT_EQ(f.p.GluingPoints, 0);
    EXPECT_EQ(f.n.AltV1OffsetX, 0);
    EXPECT_EQ(f.n.AltV2OffsetX, 0);
    for (double v : {f.n.AltV1OffsetY, f.n.AltV1StepY, f.n.AltV2OffsetY, f.n.AltV2StepY})
        EXPECT_EQ(v, 329);
    EXPECT_EQ(f.n.AltV1StepX, 777);
    EXPECT_EQ(f.n.AlternateAlongY, 1);
    EXPECT_EQ(f.n.GapMode, 0);
    EXPECT_EQ(f.n.OptimalSet, 1);

    f.p.W = 150;
    const LayerProbe hooked = f.Run(kSelfLocking);
    EXPECT_EQ(hooked.outlineProblem(), "");
    ExpectFour(hooked, 1, 172, 124, 172, 81);
    ExpectFour(hooked, 1, 172, 81, 148, 77);
    ExpectFour(hooked, 1, 148, 77, 148, 75);
}

// The long lining's rim ends a board short of the end lining's (Xb - 2 T) where the corner
// clearance is less than two boards, its chamfer a board long and the rim's last piece cut; a
// clearance of two boards or more draws as before.
TEST(EcmaTrays, SelfLockingLiningRimLeavesTheEndLiningItsBoard) {
    Fixture f(Tray);
    for (double sc : {0.5, 0.0}) {
        SCOPED_TRACE(sc);
        f.p.SC = sc;
        const LayerProbe probe = f.Run(kSelfLocking);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, true), "");
        // Xb 100, Yw 100, T 0.5: the lining's chamfer from (98.5, 100.5) to (99, 100).
        ExpectFour(probe, 1, 98.5, 100.5, 99, 100);
        ExpectFour(probe, 1, 99, 100, 100 - sc, 100);
        ExpectFour(probe, 1, 100 - sc, 100, 101 - sc, 99);
        EXPECT_TRUE(probe.hasSegment(2, 99, 100, -99, 100));
        EXPECT_TRUE(probe.hasSegment(2, 100 - sc, 50, -(100 - sc), 50));
        EXPECT_EQ(probe.countHorizontal(1, 100), 2);
    }
    f.p.SC = 1;
    const LayerProbe wide = f.Run(kSelfLocking);
    ExpectFour(wide, 1, 98.5, 100.5, 99, 100);
    ExpectFour(wide, 1, 99, 100, 100, 99);
    EXPECT_EQ(wide.countHorizontal(1, 100), 0);
}

// The lid: 8 T longer and 6 T wider, H2 high, drawn on layer 1 with the thumb hole; TC <= 0
// keeps the full top crease.
TEST(EcmaTrays, SelfLockingLidOnLayerOne) {
    Fixture f(Tray);
    f.p.TC = 20;
    Generate(f.d, kSelfLockingLid);
    EXPECT_EQ(f.d.m_nCurrentLayer, 1);
    const LayerProbe bottom(f.d, 0), lid(f.d, 1);
    EXPECT_EQ(bottom.arcs.size(), 0u);
    EXPECT_EQ(lid.outlineProblem(), "");
    // Ls 204, Ws 103, Hs 30: Xs 101, Yw 81.5, Yo 126, Xo 176.5; E 150.5 with a hook.
    EXPECT_TRUE(lid.hasArc(1, 0, 81.5, 20, 0, 360));
    EXPECT_TRUE(lid.hasArc(1, 0, -81.5, 20, 0, 360));
    ExpectFour(lid, 2, 101, 81.5, 20, 81.5);
    EXPECT_EQ(lid.countHorizontal(2, 81.5), 2);
    ExpectFour(lid, 1, 150.5, 80.5, 150.5, 57.5);
    EXPECT_EQ(f.p.FoldedLength, 429);
    EXPECT_EQ(f.p.FoldedWidth, 329);
    EXPECT_EQ(f.p.LidFoldedLength, 353);
    EXPECT_EQ(f.p.LidFoldedWidth, 252);
    EXPECT_EQ(f.p.LidFoldedThickness, 0.5);
    EXPECT_EQ(f.p.LidGluingPoints, 0);
    EXPECT_EQ(f.n.LidAltV1OffsetX, 0);
    EXPECT_EQ(f.n.LidAltV2OffsetX, 0);
    EXPECT_EQ(f.n.LidAltV1StepX, 353);
    EXPECT_EQ(f.n.LidAltV2StepX, 353);
    for (double v :
         {f.n.LidAltV1OffsetY, f.n.LidAltV1StepY, f.n.LidAltV2OffsetY, f.n.LidAltV2StepY})
        EXPECT_EQ(v, 252);
    EXPECT_EQ(f.n.LidAlternateAlongY, 1);
    EXPECT_EQ(f.n.LidOptimalSet, 1);

    for (double tc : {0.0, -5.0}) {
        f.p.TC = tc;
        Generate(f.d, kSelfLockingLid);
        const LayerProbe plain(f.d, 1);
        EXPECT_TRUE(plain.arcs.empty());
        EXPECT_TRUE(plain.hasSegment(2, 101, 81.5, -101, 81.5));
        EXPECT_TRUE(plain.hasSegment(2, 101, -81.5, -101, -81.5));
    }
}

// Full, cut and minimally cut gussets.
TEST(EcmaTrays, GussetedCorners) {
    const double d0 = std::sqrt(1250.0);
    struct Case {
        double W;
        double d, e;
        bool cut;
    } cases[] = {
        {100, d0, d0, false},
        {40, 19.5, d0 + (d0 - 19.5) * (std::sqrt(2.0) - 1.0), true},
        {70, 34.5, 36.5, true},  // e - d raised to 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        Fixture f(Tray);
        f.p.W = c.W;
        const LayerProbe probe = f.Run(kGusseted);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, true), "");
        const double Yb = c.W / 2, Yw = Yb + 50;
        ExpectFour(probe, 1, 149, Yb, 100 + c.e, Yb + c.d);
        if (c.cut) {
            ExpectFour(probe, 1, 100 + c.e, Yb + c.d, 100 + c.d, Yb + c.d);
            ExpectFour(probe, 1, 100 + c.d, Yb + c.d, 100 + c.d, Yb + c.e);
        }
        ExpectFour(probe, 1, 100 + c.d, Yb + c.e, 100, Yw - 1);
        ExpectFour(probe, 3, 100, Yb, 100 + c.d, Yb + c.d);
        ExpectFour(probe, 1, 214.5, Yb - 15.5, 199.5, Yb - 0.5);
        EXPECT_TRUE(probe.hasSegment(2, 98, Yw, -98, Yw));
        EXPECT_TRUE(probe.arcs.empty());
        EXPECT_EQ(f.d.m_nCurrentLayer, 0);
    }
}

// The gusseted lid is 10 T longer and 6 T wider, plus the corrections, with the thumb hole.
TEST(EcmaTrays, GussetedLidSizes) {
    Fixture f(Tray);
    f.p.TC = 20;
    f.p.LidLengthCorrection = 2;
    f.p.LidWidthCorrection = 1;
    Generate(f.d, kGussetedLid);
    EXPECT_EQ(f.d.m_nCurrentLayer, 1);
    const LayerProbe lid(f.d, 1);
    EXPECT_EQ(lid.outlineProblem(), "");
    // Ls 207, Ws 104, Hs 30: Xb 103.5, Xo 178, Yw 82, Yo 126.5.
    EXPECT_EQ(f.p.LidFoldedLength, 356);
    EXPECT_EQ(f.p.LidFoldedWidth, 253);
    EXPECT_TRUE(lid.hasArc(1, 0, 82, 20, 0, 360));
    ExpectFour(lid, 2, 101.5, 82, 20, 82);
    EXPECT_EQ(f.p.FoldedLength, 429);
}

// The shirtbox tray draws into layer 0 without touching the current layer.
TEST(EcmaTrays, ShirtboxTabsAndResults) {
    Fixture f(Tray);
    f.d.m_nCurrentLayer = 1;
    Generate(f.d, kShirtbox);
    EXPECT_EQ(f.d.m_nCurrentLayer, 1);
    EXPECT_TRUE(LayerProbe(f.d, 1).lines.empty());
    const LayerProbe probe(f.d);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 1, 199.5, 64.5, 175, 64.5);
    ExpectFour(probe, 1, 175, 64.5, 159.5, 49);
    ExpectFour(probe, 3, 160, 49.5, 199.5, 49.5);
    ExpectFour(probe, 1, 98, 110.5, 83.5, 125);
    EXPECT_TRUE(probe.hasSegment(1, 214.5, -49, 214.5, 49));
    EXPECT_TRUE(probe.hasSegment(1, -83.5, 148, 83.5, 148));
    EXPECT_EQ(probe.countHorizontal(3, 149.5), 0);  // no fold across the second panel
    EXPECT_TRUE(probe.hasDimension(60, 100, 60, 148));
    EXPECT_EQ(f.p.FoldedLength, 429);
    EXPECT_EQ(f.p.FoldedWidth, 200);
    EXPECT_EQ(f.n.PitchY, 296);
    EXPECT_EQ(f.p.FoldedThickness, 1.0);
    EXPECT_EQ(f.p.GluingPoints, 2);
    EXPECT_EQ(f.n.AltV1StepY, 296);
}

// A shirtbox lower than about 30 mm has end-flap tabs shorter along x than the 45-degree end
// that the dialog's tuck height (up to H) gives them: the end then stops at the tab's fold end
// (a pointed tab) instead of running back across it. The dialog's sizes: 96 x 89 x 8 (TFH 8)
// and 250 x 180 x 25 (TFH 23) on 0.5 mm board.
TEST(EcmaTrays, ShirtboxLowTabsEndAtTheirFold) {
    struct Case {
        double L, W, H, TFH;
    };
    for (const Case c : {Case{96, 89, 8, 8}, Case{250, 180, 25, 23}}) {
        SCOPED_TRACE(c.H);
        Fixture f(Tray);
        f.p.L = c.L, f.p.W = c.W, f.p.H = c.H, f.p.TFH = c.TFH;
        const LayerProbe probe = f.Run(kShirtbox);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, true), "");
        // Xw + H/5 - T to Xp along x, so the end rises Xp - Xw - H/5 + T above Yb - 2T.
        const double Xp = c.L / 2 + 2 * c.H - 0.5, Xw = c.L / 2 + c.H, Yb = c.W / 2;
        const double rise = Xp - (Xw + c.H / 5 - 0.5);
        ExpectFour(probe, 1, Xp, Yb - 1, Xp, Yb - 1 + rise);
        ExpectFour(probe, 1, Xp, Yb - 1 + rise, Xw + c.H / 5 - 0.5, Yb - 1);
    }
}

// A narrow tray ends its ears at Xs + W - 2; a wide one at the perforation.
TEST(EcmaTrays, NonGluedBufferWallEars) {
    Fixture f(Tray);
    f.p.W = 60;
    const LayerProbe probe = f.Run(kNonGluedBuffer);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 1, 159, 35, 162, 38);
    ExpectFour(probe, 1, 162, 38, 162, 84.5);
    ExpectFour(probe, 1, 162, 84.5, 104.5, 84.5);
    ExpectFour(probe, 1, 206.5, 35, 104, 35);
    ExpectFour(probe, 1, 104.5, 84.5, 99, 90);
    ExpectFour(probe, 2, 104, 35, 104, 85);
    EXPECT_TRUE(probe.hasArc(1, 217, 22.5, 7.5, 0, 90));
    EXPECT_TRUE(probe.hasArc(1, -217, -22.5, 7.5, 180, 270));
    EXPECT_TRUE(probe.hasSegment(1, 224.5, 22.5, 224.5, -22.5));
    EXPECT_TRUE(probe.hasDimension(-224.5, -18, -209.5, -18));
    EXPECT_EQ(f.p.FoldedLength, 449);
    EXPECT_EQ(f.p.FoldedWidth, 309);
    EXPECT_EQ(f.n.AltV1OffsetX, 449);
    EXPECT_EQ(f.n.AltV1StepX, 449);
    EXPECT_EQ(f.n.AltV1OffsetY, 0);
    EXPECT_EQ(f.n.AltV1StepY, 309);
    EXPECT_EQ(f.n.AltV2OffsetX, 327.5);
    EXPECT_EQ(f.n.AltV2StepX, 327.5);
    EXPECT_EQ(f.n.AltV2OffsetY, 169);
    EXPECT_EQ(f.n.AltV2StepY, 338);  // twice PairDY2 beats twice the largest y
    EXPECT_EQ(f.n.AlternateAlongY, 0);

    f.p.W = 150;
    const LayerProbe wide = f.Run(kNonGluedBuffer);
    EXPECT_EQ(wide.outlineProblem(), "");
    ExpectFour(wide, 1, 209.5, 83, 209.5, 129.5);
    EXPECT_EQ(f.n.AltV2StepY, 4 * 129.5);  // twice PairDY2 again

    f.p.W = 60, f.p.TFH = 40;
    Generate(f.d, kNonGluedBuffer);
    EXPECT_EQ(LayerProbe(f.d).outlineProblem(), "");
    EXPECT_EQ(f.n.AltV2StepY, 2 * 179.5);  // twice the largest y
}

// Lug corners of the whole part of H / 4 when that is below TFH / 2; the notch opens upwards on
// both lugs.
TEST(EcmaTrays, GluedBufferWallLugs) {
    Fixture f(Tray);
    f.p.H = 30, f.p.TFH = 18;
    f.n.AltV1StepX = 777;
    const LayerProbe probe = f.Run(kGluedBuffer);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.hasArc(1, 178.5, 40.75, 9, 0, 90));
    EXPECT_TRUE(probe.hasArc(1, -178.5, -40.75, 9, 180, 270));
    EXPECT_TRUE(probe.hasArc(1, 163.5, 112, 7, 0, 90));
    EXPECT_TRUE(probe.hasArc(1, -163.5, -98, 7, 90, 180));
    for (double sx : {-1.0, 1.0}) {
        EXPECT_TRUE(probe.hasSegment(1, sx * 145.5, 119, sx * 145.5, 100));
        EXPECT_TRUE(probe.hasSegment(1, sx * 145.5, 100, sx * 150.5, 105));
        EXPECT_TRUE(probe.hasSegment(1, sx * 145.5, -91, sx * 145.5, -110));
        EXPECT_TRUE(probe.hasSegment(1, sx * 145.5, -110, sx * 150.5, -105));
        EXPECT_FALSE(probe.hasSegment(1, sx * 145.5, 91, sx * 145.5, 110));
        EXPECT_TRUE(probe.hasSegment(1, sx * 170.5, 98, sx * 170.5, 112));
    }
    EXPECT_NE(probe.asymmetryUnder(false, true), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    ExpectFour(probe, 3, 105, 55, 105 + std::sqrt(450.0), 55 + std::sqrt(450.0));
    EXPECT_EQ(f.p.FoldedLength, 375);
    EXPECT_EQ(f.p.FoldedWidth, 275);
    EXPECT_EQ(f.n.AltV1OffsetX, 0);
    EXPECT_EQ(f.n.AltV1StepX, 777);
    for (double v : {f.n.AltV1OffsetY, f.n.AltV1StepY, f.n.AltV2OffsetY, f.n.AltV2StepY})
        EXPECT_EQ(v, 275);
    EXPECT_EQ(f.n.AlternateAlongY, 1);
}

// Degenerate sizes finish with finite drawings and results.
TEST(EcmaTrays, DegenerateSizesStayFinite) {
    for (const char* name : {kSelfLocking, kSelfLockingLid, kGusseted, kGussetedLid, kShirtbox,
                             kNonGluedBuffer, kGluedBuffer}) {
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(variant));
            Fixture f(Tray);
            if (variant == 0) f.p.H = f.p.H2 = 0, f.p.TFH = 0, f.p.W1 = 0;
            if (variant == 1) f.p.W = 0, f.p.L = 0, f.p.TC = -1;
            if (variant == 2) f.p.H = NAN, f.p.TFH = INFINITY;
            Generate(f.d, name);
            EXPECT_TRUE(LayerProbe(f.d, 0).allFinite());
            EXPECT_TRUE(LayerProbe(f.d, 1).allFinite());
            EXPECT_TRUE(ResultsFinite(f.d));
        }
    }
}
