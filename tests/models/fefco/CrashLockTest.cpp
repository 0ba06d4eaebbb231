#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "doc/DieCheck.h"
#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L 300 x W 200 x H 250 with a crash-lock bottom: x1 = 338, x2 = 542, x3 = 846, x4 = 1046,
// yB = 132; r = 3, yC = 131.
void Case300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 250;
    p.GF = 35;
    p.SW = 6;
    p.SE = 2;
    p.SC = 3;
    p.O = 30;
    p.Thickness = 4.0f;
    p.OT = 1.0f;
    p.FlapAllowance = 4;
    p.PA2 = 3;
    p.PA3 = 4;
    p.PA4 = 4;
    p.PA5 = 3;
    p.HA = 2;
    p.FA = 1;
    p.BEA = 25;
    p.MFA = 20;
    p.DLCB = 5;
    p.H2 = 100;
    p.W2 = 15;
    p.LidLengthCorrection = p.LidWidthCorrection = 0;
    // Not read by these styles.
    p.Closing = 2;
    p.FirstWall = 1;
    p.SlotType = 1;
    p.RoundTo1mm = 1;
    p.FitFlapsToSheet = 1;
}

const double s45 = std::sqrt(0.5);

}  // namespace

// A board thick for its dog-leg's step (6,9 mm, DLCB 6, SE 0): the glued flaps' cut-creases met
// the dog-leg's slanted knife's line past its end and crossed the flap's edge below it. The step
// deepens so that each crease ends on that knife.
TEST(CrashLock, DogLegStepsDeepEnoughForTheGlueFlapsCrease) {
    for (const char* style : {"FEFCO 0700", "FEFCO 0711", "FEFCO 0712"}) {
        SCOPED_TRACE(style);
        TestDoc t;
        doc::ModelParams p(t.d);
        Case300(p);
        SetBoard(p, 6.9f, 0.5f);
        p.DLCB = 6, p.SE = 0;
        Generate(t.d, style);
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(doc::RuleFault(probe, doc::OutlineKind::KnifeLoop).text, "");
    }
}

// The whole worked case of 0711, with the points of the glue flap, the top flaps, the
// crash-lock bottom and the results.
TEST(CrashLock, Fefco0711WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    Generate(t.d, "FEFCO 0711");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 42, .creases = 12, .cutCreases = 2, .lines = 56, .arcs = 8});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDieBox(probe, 0, 0, 1046, 493, 1e-9);

    ExpectLines(probe,
                {// glue flap: chamfer, free edge, taper, crease
                 {1, 37.1213203436, 133.1213203436, 0, 170.2426406871},
                 {1, 0, 170.2426406871, 0, 375.621778},
                 {1, 0, 375.621778, 35, 385},
                 {2, 35, 131 + 6 * s45, 35, 385},
                 // top flaps: all at yT = 493 (D = 0), free edge split at yW
                 {1, 38, 388, 38, 493},
                 {1, 38, 493, 335, 493},
                 {1, 341, 493, 539, 493},
                 {1, 849, 493, 1046, 493},
                 {1, 1046, 493, 1046, 387},
                 {1, 1046, 387, 1046, 132},
                 // top creases: the round slot end at yW (half-chord sqrt 8), straight at yL
                 {2, 338 + std::sqrt(8.0), 387, 542 - std::sqrt(8.0), 387},
                 {2, 846 + std::sqrt(8.0), 387, 1046, 387},
                 {2, 38, 390, 335, 390},
                 {2, 545, 390, 843, 390},
                 {2, 338, 134, 338, 385},
                 // panel 1's glued flap with its tongue
                 {1, 37.7189233611, 132.2678547852, 99.3964369752, 0},
                 {1, 99.3964369752, 0, 164.5, 0},
                 {1, 164.5, 0, 186.5, -22 + 30 - 8 + 22},
                 {1, 186.5, 22, 186.5, 30},
                 {1, 186.5, 30, 236, 30},
                 {1, 236, 30, 266, 0},
                 {1, 266, 0, 332, 0},
                 // dog-leg at x1 and the glue cut-crease ending on it
                 {1, 338 - 3 * s45, 131 + 3 * s45, 329.7573593129, 127},
                 {1, 329.7573593129, 127, 332, 124.7573593129},
                 {1, 332, 124.7573593129, 332, 0},
                 {4, 236, 30, 331.3786796564, 125.3786796564},
                 // panel 2's lock edge and right end, panel 4's right end
                 {1, 340.8190778624, 132.02606043, 377.9535269783, 30},
                 {1, 377.9535269783, 30, 436.7573593129, 30},
                 {1, 542 - 3 * s45, 131 + 3 * s45, 436.7573593129, 30},
                 {1, 1046, 132, 944, 30},
                 // bottom crease: every piece starts on a straight edge
                 {2, 37.8438260987, 132, 334.7573593129, 132},
                 {2, 340.8285630832, 132, 542 - 3.2426406871, 132},
                 {2, 846 + 2.8285630832, 132, 1046, 132}},
                1e-6);
    ExpectArcs(probe, {{1, 35, 388, 3, 270, 360},
                       {1, 542, 388, 3, 180, 360},
                       {1, 35, 131, 3, 25, 45},
                       {1, 542, 131, 3, 25, 135},
                       {1, 846, 131, 3, 20, 135}});
    EXPECT_EQ(probe.dimensions.size() >= 8u, true);
    EXPECT_TRUE(probe.hasDimension(542, 182, 846, 182));
    EXPECT_TRUE(probe.hasDimension(602, 132, 602, 390));
    EXPECT_TRUE(probe.hasDimension(602, 390, 602, 493));

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 1046);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 986);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 0);
    EXPECT_DOUBLE_EQ(n.PitchX, 1046);
    EXPECT_DOUBLE_EQ(n.PitchY, 493);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 1084);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 986);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 0);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 510);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 362);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 20);
    EXPECT_EQ(p.GluingPoints, 3);
}

// Where each bottom-crease piece starts: on the fillet (a low angle and a small SE), on the
// straight edge, and at the glue flap on the chamfer when SE is small enough.
// A case too low for the glue flap's free edge: the chamfer and the taper meet where they
// cross (yFree 170.24 above yTop - t15 = 145.62), and the outline closes round the blank.
TEST(CrashLock, LowGlueFlapHasNoFreeEdge) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    p.H = 20;
    Generate(t.d, "FEFCO 0711");
    const LayerProbe probe(t.d);
    const double t15 = 35 * 0.2679492, yTop = 155;
    const double x = (131 + 35 + 6 * s45 - yTop + t15) / (1 + t15 / 35);
    const double y = 131 + 35 + 6 * s45 - x;
    ExpectLines(probe, {{1, 35 + 3 * s45, 131 + 3 * s45, x, y}, {1, x, y, 35, yTop}});
    EXPECT_EQ(probe.countVertical(1, 0), 0);
    EXPECT_EQ(probe.outlineProblem(), "");
    t.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(t.d.ComputeKnifeOutlineArea(doc::layer::Work), 1046 * 150);
}

TEST(CrashLock, BottomCreaseOffsets) {
    struct Case {
        const char* what;
        double SE, BEA, MFA;
        double startGlue, endP1, startP2, startP3;  // x of the crease piece ends on y = yB
    };
    const double yB = 132;
    // r = 3. SE 2: yB - yC = 1; SE 0.5: yB - yC = 2.5.
    const double eBArc1 = std::sqrt(8.0);  // SE 2, the arc met
    const double eArc25 = std::sqrt(9.0 - 6.25);
    const Case cases[] = {
        {"straight edges", 2, 25, 20, 35 + 2.8438260987, 338 - 3.2426406871, 338 + 2.8285630832,
         542 + 2.8438260987},
        {"fillets at low angles", 2, 15, 10, 35 + eBArc1, 338 - 3.2426406871, 338 + eBArc1,
         542 + eBArc1},
        {"chamfer and fillets", 0.5, 25, 20, 35 + 6 * s45 - 2.5, 338 - eArc25, 338 + eArc25,
         542 + eArc25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDoc t;
        doc::ModelParams p(t.d);
        Case300(p);
        p.SE = c.SE;
        p.BEA = c.BEA;
        p.MFA = c.MFA;
        Generate(t.d, "FEFCO 0711");
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.countHorizontal(2, yB), 4);
        bool glue = false, p1 = false, p2 = false, p3 = false;
        for (const Seg& s : probe.lines) {
            if (s.kind != 2 || std::abs(s.y1 - yB) > 1e-9 || std::abs(s.y2 - yB) > 1e-9) continue;
            const double lo = std::min(s.x1, s.x2), hi = std::max(s.x1, s.x2);
            if (std::abs(lo - c.startGlue) < 1e-6 && std::abs(hi - c.endP1) < 1e-6)
                glue = p1 = true;
            if (std::abs(lo - c.startP2) < 1e-6) p2 = true;
            if (std::abs(lo - c.startP3) < 1e-6) p3 = true;
        }
        EXPECT_TRUE(glue && p1);
        EXPECT_TRUE(p2);
        EXPECT_TRUE(p3);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// L <= W drops the tongue's edge along y = O on panels 1 and 3; nothing else changes.
TEST(CrashLock, NoTongueEdgeWhenLengthNotAboveWidth) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    Generate(t.d, "FEFCO 0711");
    const LayerProbe longer(t.d);
    p.L = 200;
    Generate(t.d, "FEFCO 0711");
    const LayerProbe same(t.d);
    ExpectCounts(same, {.knives = longer.countByKind(1) - 2, .creases = 12, .cutCreases = 2});
    // x1 = 238: panel 1's middle at 136.5, the glue edge at 136; no knife on y = 30 from there.
    EXPECT_FALSE(same.hasSegment(1, 136.5, 30, 136, 30));
    EXPECT_TRUE(same.hasSegment(1, 136.5, 22, 136.5, 30));
    EXPECT_TRUE(longer.hasSegment(1, 186.5, 30, 236, 30));
}

// D: the width-panel flaps of 0711 end D lower when half the length is short of Wf/2 + SC;
// with W equal to L exactly, the second alternate copy sits D and O closer.
TEST(CrashLock, Fefco0711LoweredWidthFlapsAndSquareCase) {
    struct Case {
        double L;
        double D, altV2OffsetY, altV2StepY;
    };
    // yT = 493 throughout, Wf/2 + SC = 105; L = 150: 153/2 = 76.5 -> D = 28.5; L = 200: D = 3.5
    // and W = L; L = 203: D = 2.
    for (const Case& c :
         {Case{150, 28.5, 986, 0}, Case{200, 3.5, 982.5, -30}, Case{203, 2, 986, 0}}) {
        SCOPED_TRACE(c.L);
        TestDoc t;
        doc::ModelParams p(t.d);
        Case300(p);
        p.L = c.L;
        Generate(t.d, "FEFCO 0711");
        const LayerProbe probe(t.d);
        const double x1 = 35 + c.L + 3, x2 = x1 + 204;
        EXPECT_TRUE(probe.hasSegment(1, x1 + 3, 493 - c.D, x2 - 3, 493 - c.D));
        EXPECT_TRUE(probe.hasSegment(1, 38, 493, x1 - 3, 493));
        if (c.L > p.W) {
            EXPECT_EQ(probe.outlineProblem(), "");
        }
        doc::NestingData n(t.d);
        EXPECT_DOUBLE_EQ(n.AltV2OffsetY, c.altV2OffsetY);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, c.altV2StepY);
        EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 986);
    }
}

// SW/2 <= SE: the width-panel crease runs on the straight slot sides.
TEST(CrashLock, TopCreaseOnStraightSlotSides) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    p.SE = 3;  // yS 135, ys = yW = 388 ... yW = 132 + 255 = 387 stays; slot bottom 384
    Generate(t.d, "FEFCO 0711");
    const LayerProbe probe(t.d);
    EXPECT_TRUE(probe.hasSegment(2, 341, 387, 539, 387));
    EXPECT_TRUE(probe.hasSegment(2, 338, 135, 338, 384));
    EXPECT_EQ(probe.outlineProblem(), "");
}

// 0712: width-panel flaps of half the length, the free edge split at yW + FA, two more
// dimension lines, and nesting from the die box.
TEST(CrashLock, Fefco0712) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    Generate(t.d, "FEFCO 0712");
    const LayerProbe probe(t.d);
    // yTw = 387 + 151.5 + 1 = 539.5
    ExpectLines(probe, {{1, 341, 539.5, 539, 539.5},
                        {1, 849, 539.5, 1046, 539.5},
                        {1, 1046, 539.5, 1046, 388},
                        {1, 1046, 388, 1046, 132},
                        {1, 38, 493, 335, 493}});
    EXPECT_TRUE(probe.hasDimension(1006, 132, 1006, 387));
    EXPECT_TRUE(probe.hasDimension(1006, 387, 1006, 539.5));
    EXPECT_EQ(probe.countByKind(1), 42);
    EXPECT_EQ(probe.outlineProblem(), "");
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 1079);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 0);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 493 + 539.5);
    EXPECT_DOUBLE_EQ(n.PitchY, 539.5);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 539.5 - 132 + 1);
}

// 0714: the open body tube on layer 0 and a lid tube 2T wider per panel on layer 1.
TEST(CrashLock, Fefco0714BodyAndLid) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    p.LidLengthCorrection = 1;
    p.LidWidthCorrection = 2;
    Generate(t.d, "FEFCO 0714");
    // Body: yH = 132 + 250 + 1 + 4 = 387.
    const LayerProbe body(t.d, 0);
    ExpectCounts(body, {.knives = 31, .creases = 8, .cutCreases = 2, .arcs = 4});
    ExpectLines(body, {{1, 0, 387 - 35 * 0.2679492, 35, 387},
                       {1, 35, 387, 1046, 387},
                       {1, 1046, 387, 1046, 132},
                       {2, 35, 131 + 6 * s45, 35, 387},
                       {2, 846, 134, 846, 387}});
    EXPECT_TRUE(body.hasDimension(602, 132, 602, 387));
    EXPECT_EQ(body.outlineProblem(), "");

    // Lid: x1' = 35 + 303 + 8 + 1 = 347, x2' = 347 + 204 + 8 + 2 = 561, x3' = 561 + 304 + 9 = 874,
    // x4' = 874 + 203 + 10 - 3 = 1084; Wf' = 214, yB' = 137, yC' = 136, yH' = 137 + 100 + 5 = 242.
    const LayerProbe lid(t.d, 1);
    EXPECT_EQ(lid.countByKind(1), 31);
    EXPECT_EQ(lid.arcCountByKind(1), 4);
    ExpectLines(lid,
                {{1, 35, 242, 1084, 242},
                 {1, 1084, 137, 1084 - 137 + 30, 30},
                 {2, 874 + 2.8285630832, 137, 1084, 137},
                 {4, 347 - 107, 30, 347 - 107 + (347 - 6 * s45 - 5 - 2 + 3 - 240 + 132 - 30) / 2,
                  30 + (347 - 6 * s45 - 5 - 2 + 3 - 240 + 132 - 30) / 2}});
    EXPECT_TRUE(lid.hasArc(1, 561, 136, 3, 25, 135));
    EXPECT_TRUE(lid.hasDimension(561, 137 + 20, 874, 137 + 20));
    EXPECT_TRUE(lid.hasDimension(621, 137, 621, 242));
    EXPECT_EQ(lid.outlineProblem(), "");
    EXPECT_NEAR(lid.dieBox().maxX, 1084, 1e-9);

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 774);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 1084);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 0);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 256);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 20);
    EXPECT_EQ(p.GluingPoints, 3);
    EXPECT_DOUBLE_EQ(n.LidAltV1OffsetX, 1084);
    EXPECT_DOUBLE_EQ(n.LidAltV1StepX, 1084);
    EXPECT_DOUBLE_EQ(n.LidAltV1OffsetY, 484);
    EXPECT_DOUBLE_EQ(n.LidAltV2OffsetX, 1122);
    EXPECT_DOUBLE_EQ(n.LidAltV2OffsetY, 484);
    EXPECT_EQ(n.LidOptimalSet, 3);
    EXPECT_EQ(n.LidAlternateAlongY, 1);
    EXPECT_DOUBLE_EQ(p.LidFoldedLength, 874 - 347 + 2);
    EXPECT_DOUBLE_EQ(p.LidFoldedWidth, 138);  // below the crease: 137 + 1 > 242 - 137 + 1
    EXPECT_DOUBLE_EQ(p.LidFoldedThickness, 20);
    EXPECT_EQ(p.LidGluingPoints, 3);

    // W equal to L: both copies step by -O.
    p.W = 300;
    Generate(t.d, "FEFCO 0714");
    EXPECT_DOUBLE_EQ(n.AltV2StepY, -30);
    EXPECT_DOUBLE_EQ(n.LidAltV2StepY, -30);
}

// 0700 is the body tube of 0714 on its own.
TEST(CrashLock, Fefco0700PlainTube) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    Generate(t.d, "FEFCO 0700");
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.countByKind(1), 31);
    EXPECT_EQ(probe.countByKind(2), 8);
    EXPECT_TRUE(probe.hasSegment(1, 35, 387, 1046, 387));
    EXPECT_TRUE(probe.hasDimension(602, 0, 602, 132));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(LayerProbe(t.d, 1).lines.empty());
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 774);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 774);
    EXPECT_DOUBLE_EQ(n.PitchY, 387);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 510);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 256);
}

// The display windows: the corner radius W2/2, limited by the height and by the panel's width
// (L for Display01, W for Display02); a radius of 0 leaves square corners.
TEST(CrashLock, Fefco0700DisplayWindows) {
    struct Case {
        const char* name;
        double W2, H, L, W;
        double Rd;
    };
    const Case cases[] = {
        {"FEFCO 0700 Display01", 15, 200, 300, 200, 7},
        {"FEFCO 0700 Display01", 40, 45, 300, 200, 1},
        {"FEFCO 0700 Display02", 20, 200, 300, 50, 4},
        {"FEFCO 0700 Display02", 1, 200, 300, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " W2 " + std::to_string(c.W2));
        TestDoc t;
        doc::ModelParams p(t.d);
        Case300(p);
        p.W2 = c.W2;
        p.H = c.H;
        p.L = c.L;
        p.W = c.W;
        Generate(t.d, c.name);
        const LayerProbe probe(t.d);
        const double x1 = 35 + c.L + 3, x2 = x1 + c.W + 4, x3 = x2 + c.L + 4;
        const bool one = std::string(c.name).back() == '1';
        const double pl = one ? x2 : x1, q = one ? x3 : x2;
        const double yB = (c.W + 4) / 2 + 30, yH = yB + c.H + 5, yb = yB + c.W2;
        const double xl = pl + c.W2, xr = q - c.W2, R = c.Rd;
        ExpectLines(probe, {{1, 35, yH, xl, yH},
                            {1, xl, yH, xl, yb + R},
                            {1, xl + R, yb, xr - R, yb},
                            {1, xr, yH, xr, yb + R},
                            {2, pl, yB + 2, pl, yH},
                            {2, q, yB + 2, q, yH}});
        if (R > 0) {
            EXPECT_TRUE(probe.hasArc(1, xl + R, yb + R, R, 180, 270));
            EXPECT_TRUE(probe.hasArc(1, xr - R, yb + R, R, 270, 360));
        }
        EXPECT_EQ(probe.arcCountByKind(1), R > 0 ? 6 : 4);
        EXPECT_TRUE(probe.hasDimension(35 + c.L / 5, yB, 35 + c.L / 5, yH));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// A frame too wide for the panel makes the raw radius negative; it is taken as 0 (no arcs, the
// straight edges meet) and nothing non-finite reaches the results.
TEST(CrashLock, DisplayWindowNegativeRadius) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    p.W = 100;
    p.W2 = 50;  // Rd 25, then (100 - 100 - 2)/2 = -1
    // x1 = 338, x2 = 442, yB = 82, yH = 337: the window's sides at 388 and 392 down to 132.
    Generate(t.d, "FEFCO 0700 Display02");
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.arcCountByKind(1), 4);
    ExpectLines(probe, {{1, 388, 337, 388, 132}, {1, 388, 132, 392, 132}, {1, 392, 337, 392, 132}});
    EXPECT_TRUE(ResultsFinite(t.d));
}

// Hostile values: no thickness (no fillets), zero sizes, right angles; everything finishes finite.
TEST(CrashLock, HostileValuesStayFinite) {
    for (const char* name :
         {"FEFCO 0711", "FEFCO 0712", "FEFCO 0713", "FEFCO 0713 v2", "FEFCO 0714", "FEFCO 0715",
          "FEFCO 0715 v2", "FEFCO 0700", "FEFCO 0700 Display01", "FEFCO 0700 Display02"}) {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(k));
            TestDoc t;
            doc::ModelParams p(t.d);
            Case300(p);
            if (k == 0) p.Thickness = 0.0f;
            if (k == 1) p.L = p.W = p.H = p.GF = p.SW = p.W2 = 0;
            if (k == 2) p.BEA = p.MFA = 90;
            Generate(t.d, name);
            EXPECT_TRUE(LayerProbe(t.d, 0).allFinite());
            EXPECT_TRUE(LayerProbe(t.d, 1).allFinite());
            EXPECT_TRUE(ResultsFinite(t.d));
        }
    }
}

namespace {

// The tuck-lid case on Case300: postal lock with one lock of 120, dust flaps 200 deep, a tuck
// flap of 30 and E = 3.
void TuckCase(doc::ModelParams& p) {
    Case300(p);
    p.Closing = 1;
    p.LidLocksL = 1;
    p.LidLLL = 120;
    p.LidLocksW = 1;
    p.LidLLW = 80;
    p.DH = 200;
    p.TFH = 30;
    p.TC = 10;
    p.EffectiveThickness = 3.0f;
}

}  // namespace

// The worked 0713: yW = 387, yK = 590, yLid = 620, yD = 587, dT = 55.2308542, the notch at
// yN = 477 on both dust flaps.
TEST(CrashLock, Fefco0713WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    TuckCase(p);
    Generate(t.d, "FEFCO 0713");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 58, .creases = 15, .cutCreases = 2, .arcs = 9});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectLines(probe,
                {{1, 0, 377.621778, 35, 387},
                 {1, 35, 387, 33, 390},
                 {1, 33, 590, 38, 590},
                 {1, 48, 620, 325, 620},
                 {2, 33, 390, 340, 390},
                 // lock slot of 120 centred on panel 1 (126.5 .. 246.5 at 186.5)
                 {1, 126.5, 590, 126.5, 597},
                 {2, 38, 590, 126.5, 590},
                 {2, 246.5, 590, 335, 590},
                 // panel 2's dust flap with its notch
                 {1, 340, 587, 508, 587},
                 {1, 508, 587, 508, 477},
                 {1, 508, 477, 516.2435567, 477},
                 {1, 516.2435567, 477, 535, 407},
                 {1, 535, 407, 535, 387},
                 {2, 338, 387, 535, 387},
                 // panel 4 mirrored at x3
                 {1, 880, 587, 880, 477},
                 // closing edge with the lock tab on panel 3 (634 .. 754)
                 {1, 535, 387, 634, 387},
                 {1, 634, 357, 634, 407},
                 {2, 634, 357, 754, 357},
                 {1, 1046, 587, 1046, 387},
                 {1, 1046, 387, 1046, 132},
                 {2, 846, 134, 846, 387}},
                1e-6);
    EXPECT_TRUE(probe.hasArc(1, 48, 610, 10, 90, 180));
    EXPECT_TRUE(probe.hasArc(1, 186.5, 597, 10, 180, 360));
    EXPECT_TRUE(probe.hasDimension(95, 590, 95, 620));
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 1046);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 1207);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 881);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 1174);
    EXPECT_DOUBLE_EQ(n.PitchY, 620);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 489);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 510);
    EXPECT_EQ(p.GluingPoints, 3);
}

// The closings of 0713: plain edge, thumb cut, a value no dialog offers (read as no lock); a
// shallow dust flap is not notched; the tuck flap's corner radius steps at 20; no lock count.
TEST(CrashLock, Fefco0713Closings) {
    struct Case {
        const char* what;
        int closing;
        double DH, TFH;
        int locks;
        int knife, crease, arcs;
        double altV2OffsetY;
    };
    // Without locks: glue 3 + bottom 26 + lid 9 + dust 2 x 3 + closing 1 + free edge 2 = 47.
    const Case cases[] = {
        {"no lock", 0, 200, 30, 1, 47, 12, 6, 1174},
        {"thumb cut", 2, 200, 30, 1, 48, 12, 7, 1174},
        {"unknown closing", 7, 200, 30, 1, 47, 12, 6, 1174},
        {"postal, shallow dust flaps", 1, 90, 30, 1, 54, 15, 9, 620 + 387 + 30},
        {"short tuck flap", 0, 200, 19.9, 1, 47, 12, 6, 1174},
        {"postal without locks", 1, 200, 30, 0, 47, 12, 6, 1174},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDoc t;
        doc::ModelParams p(t.d);
        TuckCase(p);
        p.Closing = c.closing;
        p.DH = c.DH;
        p.TFH = c.TFH;
        p.LidLocksL = c.locks;
        Generate(t.d, "FEFCO 0713");
        const LayerProbe probe(t.d);
        ExpectCounts(probe, {.knives = c.knife, .creases = c.crease, .arcs = c.arcs});
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(t.d));
        const double R = c.TFH < 20 ? 5 : 10, yLid = 590 + c.TFH;
        EXPECT_TRUE(probe.hasArc(1, 38 + R, yLid - R, R, 90, 180));
        if (c.closing == 2) {
            EXPECT_TRUE(probe.hasArc(1, 694, 387, 10, 180, 360));
        }
        EXPECT_DOUBLE_EQ(doc::NestingData(t.d).AltV2OffsetY, c.altV2OffsetY);
    }
}

// 0713 v2: the lid on panel 4 with its free end straight, dust flaps on panels 1 and 3 and the
// closing edge on panel 2; yK = 387 + 3 + 303 - 4 = 689, yLid = 719.
TEST(CrashLock, Fefco0713v2) {
    TestDoc t;
    doc::ModelParams p(t.d);
    TuckCase(p);
    p.Closing = 0;
    Generate(t.d, "FEFCO 0713 v2");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 44, .creases = 12, .arcs = 6});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectLines(probe, {{1, 0, 377.621778, 37, 387 + 2 * 0.2679492},
                        {1, 37, 587, 37, 387 + 2 * 0.2679492},
                        {1, 37, 587, 282.7691458, 587},
                        {1, 331, 407, 331, 387},
                        {1, 331, 387, 549, 387},
                        {2, 35, 387, 331, 387},
                        {2, 549, 387, 846, 387},
                        {1, 846, 387, 844, 390},
                        {1, 859, 719, 1036, 719},
                        {1, 1046, 709, 1046, 390},
                        {1, 1046, 390, 1046, 132},
                        {2, 844, 390, 1046, 390},
                        {2, 849, 689, 1046, 689}});
    EXPECT_TRUE(probe.hasArc(1, 1036, 709, 10, 0, 90));
    EXPECT_TRUE(probe.hasDimension(1006, 689, 1006, 719));
    EXPECT_TRUE(probe.hasDimension(602, 132, 602, 387));
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 1306);
    EXPECT_DOUBLE_EQ(n.AltV1StepX, 1046);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 844);
    EXPECT_DOUBLE_EQ(n.AltV2StepX, 1248);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 1174);
    EXPECT_EQ(n.GapMode, 3);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 588);

    // Postal lock: a tab of 80 centred on panel 2 (400 .. 480) and its slot on the lid about
    // x3 + Wf/2 = 948; no dust-flap notches.
    p.Closing = 1;
    Generate(t.d, "FEFCO 0713 v2");
    const LayerProbe postal(t.d);
    ExpectLines(postal, {{1, 400, 357, 400, 407},
                         {1, 908, 689, 908, 696},
                         {2, 849, 689, 908, 689},
                         {1, 37, 587, 282.7691458, 587}});
    EXPECT_EQ(postal.outlineProblem(), "");
}

// The worked 0715: yB = 130 (no flap allowance), extensions down to yE = -220 with glue tabs of
// corner radius 35 on the length panels and slots on the width panels; yT = 491. The divider's
// side beside the tab stands W/2 + T = 104 from the joint, clear of the cross partition's board,
// the flap's edge stepped out to it along the crease; each slot runs T past the tab at both ends.
TEST(CrashLock, Fefco0715WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Case300(p);
    Generate(t.d, "FEFCO 0715");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 66, .creases = 18, .cutCreases = 2, .arcs = 11});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDieBox(probe, 0, -220, 1046, 491, 1e-9);
    const double e0 = 3.2426406871, uM = 39.2255865098;
    ExpectLines(
        probe,
        {// glue flap chamfer and panel 1's left edge from xg = 38.2426
         {1, 35 + e0, 130, 0, 129 + 35 + 6 * s45},
         {1, 35 + e0, 130, 137, e0 + 28},
         {1, 137, e0 + 28, 137, 30},
         {1, 137, 30, 139, 30},
         {1, 139, 30, 139, 0},
         {1, 0,
          383 - 35 * std::tan(static_cast<double>(static_cast<float>(3.141592653589793 / 12))), 35,
          383},
         // panel 1's extension with its glue tab, fold and end flap
         {2, 139, 30, 238, 30},
         {1, 238, 30, 268, 0},
         {1, 268, 0, 332, 0},
         {1, 82, 0, 139, 0},
         {1, 47, -35, 47, -155},
         {1, 82, -190, 139, -190},
         {1, 139, -190, 139, -220},
         {1, 139, -220, 239, -220},
         {2, 239, -220, 239, 30},
         {1, 239, -220, 269, -211.961524},
         {1, 269, -211.961524, 269, 0},
         // panel 2: lock edges, fold, extension with its slot
         {2, 338 + uM, 30, 542 - uM, 30},
         {1, 338 + uM, 30, 338 + uM, -220},
         {1, 338 + uM, -220, 542 - uM, -220},
         {1, 542 - uM, -220, 542 - uM, 30},
         {1, 432, 4, 432, -194},
         {1, 432, 4, 448, 4},
         {1, 432, -194, 448, -194},
         // panel 4's foot and extension
         {1, 1046, 130, 1011, 95},
         {1, 1011, -220, 1011, 95},
         {2, 846 + uM, 30, 1011, 30},
         // cut-crease from x1 - W/2
         {4, 238, 30, 238 + (329.7573593129 - 238 + 125 - 30) / 2,
          30 + (329.7573593129 - 238 + 125 - 30) / 2},
         // bottom crease from xg
         {2, 35 + e0, 130, 338 - 3.2426406871, 130},
         // top flaps of 0711 from yB = 130
         {1, 38, 386, 38, 491}},
        1e-6);
    ExpectArcs(probe,
               {{1, 82, -35, 35, 90, 180}, {1, 82, -155, 35, 180, 270}, {1, 542, 129, 3, 45, 160}});
    EXPECT_TRUE(probe.hasDimension(213, -220, 213, 30));
    EXPECT_TRUE(probe.hasDimension(213, 388, 213, 491));
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 982);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 440);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 440);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 1084);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 982);
    EXPECT_DOUBLE_EQ(n.PitchY, 711);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 362);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 510);
    EXPECT_EQ(p.GluingPoints, 5);

    // A low case: the glue tab's corners are (H - 2 O)/3 = 30, and the lower extent enters
    // FoldedWidth (yB - min y + OT = 130 + 120 + 1 against 391 - 130 + 1).
    p.H = 150;
    Generate(t.d, "FEFCO 0715");
    const LayerProbe low(t.d);
    EXPECT_TRUE(low.hasArc(1, 77, -30, 30, 90, 180));
    EXPECT_EQ(low.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 240);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 262);
}

// The flap allowance against PA2: equal, the end flap of a length-panel extension rises to the
// foot of the fold's 45 degree cut; larger, the flap's top lies on the cut along y = 0; smaller,
// that cut reaches back to it. The flap's left edge always meets the extension's side (the side
// starts where the edge ends, stepped out along the crease to W/2 + T = 104). PA4 = 4 on panel 3.
TEST(CrashLock, Fefco0715FlapAllowance) {
    struct Case {
        double FA;
        double xR;  // end flap fold of panel 1: GF + L + FA - W/2
    };
    for (const Case& c : {Case{3, 238}, Case{4, 239}, Case{0, 235}}) {
        SCOPED_TRACE(c.FA);
        TestDoc t;
        doc::ModelParams p(t.d);
        Case300(p);
        p.FlapAllowance = c.FA;
        Generate(t.d, "FEFCO 0715");
        const LayerProbe probe(t.d);
        const double xh = 35 + (200 + c.FA) / 2, yEdge = 3.2426406871 + 30 - c.FA / 2;
        EXPECT_TRUE(probe.hasSegment(1, xh, yEdge, xh, 30, 1e-6));
        EXPECT_TRUE(probe.hasSegment(1, xh, 30, 139, 30, 1e-6));
        EXPECT_TRUE(probe.hasSegment(1, 139, 30, 139, 0, 1e-6));
        EXPECT_TRUE(probe.hasSegment(2, c.xR, -220, c.xR, 30));
        EXPECT_TRUE(probe.hasSegment(1, c.xR + 30, -211.961524, c.xR + 30, 0, 1e-6));
        EXPECT_TRUE(probe.hasSegment(1, 238, 30, 268, 0));
        EXPECT_TRUE(probe.hasSegment(1, std::min(268.0, c.xR + 30), 0, 332, 0));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// 0715 v2: the extended bottom under the tuck lid of 0713 (yW = 385, yK = 588, yLid = 618,
// yD = 585).
TEST(CrashLock, Fefco0715v2) {
    TestDoc t;
    doc::ModelParams p(t.d);
    TuckCase(p);
    Generate(t.d, "FEFCO 0715 v2");
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.outlineProblem(), "");
    // The bottom of 0715 (51 knife) + free edge and taper + the 0713 top (29 knife with the
    // postal lock and notches).
    EXPECT_EQ(probe.countByKind(1), 51 + 2 + 29);
    EXPECT_EQ(probe.countByKind(4), 2);
    ExpectLines(probe, {{1, 35, 385, 33, 388},
                        {1, 48, 618, 325, 618},
                        {1, 1046, 585, 1046, 385},
                        {1, 1046, 385, 1046, 130},
                        {2, 846, 132, 846, 385},
                        {1, 139, -190, 139, -220}});
    EXPECT_TRUE(probe.hasDimension(213, 588, 213, 618));
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 1203);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 440);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 881);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 1170);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 489);
    EXPECT_EQ(p.GluingPoints, 5);
}

// Each style's symbol point (all boxes here are larger than 40 mm, so the symbol has one size).
TEST(CrashLock, DirectionSymbolPoints) {
    struct Case {
        const char* style;
        int layer;
        double x, y;
    };
    const Case cases[] = {
        {"FEFCO 0711", 0, 694, 258.5},
        {"FEFCO 0712", 0, 694, 258.5},
        {"FEFCO 0700", 0, 694, 259.5},
        {"FEFCO 0700 Display01", 0, 186.5, 259.5},
        {"FEFCO 0700 Display02", 0, 186.5, 259.5},
        {"FEFCO 0714", 0, 694, 259.5},
        {"FEFCO 0714", 1, 714, 188.5},
        {"FEFCO 0713", 0, 694, 259.5},
        {"FEFCO 0713 v2", 0, 694, 259.5},
        {"FEFCO 0715", 0, 694, 256.5},
        {"FEFCO 0715 v2", 0, 694, 257.5},
    };
    const Box ref = SymbolBox("FEFCO 0711", TuckCase, 0);
    ASSERT_FALSE(ref.Empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " layer " + std::to_string(c.layer));
        const Box b = SymbolBox(c.style, TuckCase, c.layer);
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.minX - c.x, ref.minX - 694, kTol);
        EXPECT_NEAR(b.maxX - c.x, ref.maxX - 694, kTol);
        EXPECT_NEAR(b.minY - c.y, ref.minY - 258.5, kTol);
        EXPECT_NEAR(b.maxY - c.y, ref.maxY - 258.5, kTol);
    }
}
