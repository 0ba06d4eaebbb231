#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Tray L 300 x W 200 x H 100 with a 40 tuck flap; T = 4, E = 3, r = 3.
// 0759: xL = -206, xA = -103, xB = 107, xC = 213, xD = 431, xR = 471.
// 0761: xB = 103, xC = 209, xD = 419, xR = 459. Both: yA = 155, yA2 = 258, yD = 163, yD2 = 203.
void Tray300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.TFH = 40;
    p.SE = 2;
    p.SC = 3;
    p.SW = 6;
    p.MFA = 20;
    p.DLCB = 5;
    p.TC = 10;
    p.Closing = 0;
    SetBoard(p, 4.0f, 1.0f);
}

// The crease offsets for r = 3, SE = 2: both end on the straight edge past the fillet.
const double e45 = 3.2426406871, eM = 2.8285630832;

}  // namespace

TEST(CrashLockTrays, Fefco0759WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Tray300(p);
    Generate(t.d, "FEFCO 0759");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 32, .creases = 14, .cutCreases = 4, .lines = 50, .arcs = 6});
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    ExpectDieBox(probe, -206, -258, 471, 258, 1e-9);

    ExpectLines(probe,
                {// free edges
                 {1, -206, 258, -206, -258},
                 {1, 471, 203, 471, -203},
                 // end-flap edges
                 {1, -97, -258, 216, -258},
                 {1, 216, -203, 425, -203},
                 // corner at xA: lock edge, dog-leg, glue cut-crease
                 {1, -105.8190778624, -154.97393957, -143.3174972126, -258},
                 {1, -143.3174972126, -258, -206, -258},
                 {1, -103 + 3 * std::sqrt(0.5), -156 + 3 * std::sqrt(0.5), -94.7573593129, -160},
                 {1, -94.7573593129, -160, -97, -162.2426406871},
                 {1, -97, -162.2426406871, -97, -258},
                 {4, 0, -258, -96.3786796564, -161.6213203436},
                 // corner at xD
                 {1, 433.8190778624, -162.97393957, 448.3873724538, -203},
                 {1, 448.3873724538, -203, 471, -203},
                 {1, 422.7573593129, -168, 425, -170.2426406871},
                 {1, 425, -170.2426406871, 425, -203},
                 {4, 391, -203, 424.3786796564, -169.6213203436},
                 // the end flap's step and hinge
                 {2, 104, -155, 104, -258},
                 {1, 104, -155, 107, -157},
                 {1, 107, -157, 213, -157},
                 {1, 216, -160, 216, -258},
                 // creases between the panels and the end creases
                 {2, -103, -153, -103, 153},
                 {2, 107, -157, 107, 157},
                 {2, 213, -157, 213, 157},
                 {2, 431, -161, 431, 161},
                 {2, -206, -155, -103 - eM, -155},
                 {2, -103 + e45, -155, 104, -155},
                 {2, 216, -163, 431 - e45, -163},
                 {2, 431 + eM, -163, 471, -163},
                 // the upper half mirrors the lower one
                 {1, -97, 258, 216, 258},
                 {4, 0, 258, -96.3786796564, 161.6213203436},
                 {1, 216, 160, 216, 258}});
    ExpectArcs(probe, {{1, -103, -156, 3, 45, 160},
                       {1, -103, 156, 3, 200, 315},
                       {1, 431, -164, 3, 20, 135},
                       {1, 213, -160, 3, 0, 90},
                       {1, 213, 160, 3, 270, 360}});
    EXPECT_TRUE(probe.hasDimension(-206, -90, -103, -90));
    EXPECT_TRUE(probe.hasDimension(67, -258, 67, -155));
    EXPECT_TRUE(probe.hasDimension(391, -163, 391, 163));

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.PitchX, 677);
    EXPECT_DOUBLE_EQ(n.PitchY, 516);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 265);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 516);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 516);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 432);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 516);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 516);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 536);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 328);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 20);
    EXPECT_EQ(p.GluingPoints, 4);
}

// The second corner at xB and the slot at xC replace the end flap's step.
TEST(CrashLockTrays, Fefco0761SecondCornerAndSlot) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Tray300(p);
    Generate(t.d, "FEFCO 0761");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 40, .creases = 14, .cutCreases = 6, .arcs = 8});
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    ExpectLines(probe,
                {{1, -97, -258, 97, -258},
                 {1, 212, -203, 413, -203},
                 // corner at xB, the mirror image in x = 0 of the one at xA
                 {1, 105.8190778624, -154.97393957, 143.3174972126, -258},
                 {1, 143.3174972126, -258, 206, -258},
                 {1, 103 - 3 * std::sqrt(0.5), -156 + 3 * std::sqrt(0.5), 94.7573593129, -160},
                 {1, 94.7573593129, -160, 97, -162.2426406871},
                 {1, 97, -162.2426406871, 97, -258},
                 {4, 0, -258, 96.3786796564, -161.6213203436},
                 // slot of width 6 at xC, its round end at yA - SE + SW/2
                 {1, 206, -156, 206, -258},
                 {1, 212, -156, 212, -203},
                 // creases: half-chord sqrt 8 at the slot's end
                 {2, 103, -153, 103, 153},
                 {2, 209, -153, 209, 153},
                 {2, -103 + e45, -155, 103 - e45, -155},
                 {2, 103 + eM, -155, 209 - std::sqrt(8.0), -155},
                 {2, 212, -163, 419 - e45, -163}});
    ExpectArcs(probe,
               {{1, 103, -156, 3, 20, 135}, {1, 209, -156, 3, 0, 180}, {1, 209, 156, 3, 180, 360}});
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 253);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 412);  // yA2 > yD2: 2 (xC - SW/2)
    EXPECT_DOUBLE_EQ(p.FoldedLength, 524);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 328);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 40);
    EXPECT_EQ(p.GluingPoints, 6);
}

// AltV2OffsetX by the exact comparison of yA2 = 258 with yD2 = 163 + TFH.
TEST(CrashLockTrays, AlternateOffsetByEndFlapHeights) {
    struct Case {
        const char* style;
        double TFH, alt2X, alt1Y;
    };
    const Case cases[] = {
        {"FEFCO 0759", 95, 526 - 206, 516},  // equal: the die box's sum
        {"FEFCO 0759", 150, 432, 571},       // yD2 larger: 2 (xC + E)
        {"FEFCO 0761", 95, 514 - 206, 516},  // equal
        {"FEFCO 0761", 150, 424, 571},       // yD2 larger: 2 (xC + SW/2)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " TFH " + std::to_string(c.TFH));
        TestDoc t;
        doc::ModelParams p(t.d);
        Tray300(p);
        p.TFH = c.TFH;
        Generate(t.d, c.style);
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.outlineProblem(), "");
        doc::NestingData n(t.d);
        EXPECT_DOUBLE_EQ(n.AltV2OffsetX, c.alt2X);
        EXPECT_DOUBLE_EQ(n.AltV1OffsetY, c.alt1Y);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, c.alt1Y);
    }
}

// The tuck flap's edge: a thumb notch of radius TC at 2, straight otherwise (a closing the
// dialog does not offer included, so the outline stays closed); a negative TC leaves no notch.
TEST(CrashLockTrays, TuckFlapEdgeByClosing) {
    struct Case {
        int closing;
        double TC;
        bool notch;
    };
    for (const Case c : {Case{1, 10, false}, Case{2, 10, true}, Case{3, 10, false},
                         Case{-1, 10, false}, Case{2, -5, false}}) {
        SCOPED_TRACE(std::to_string(c.closing) + " TC " + std::to_string(c.TC));
        TestDoc t;
        doc::ModelParams p(t.d);
        Tray300(p);
        p.Closing = c.closing;
        p.TC = c.TC;
        Generate(t.d, "FEFCO 0759");
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.hasSegment(1, 471, 203, 471, -203), c.closing != 2);
        EXPECT_EQ(probe.hasSegment(1, 471, 203, 471, 10), c.notch);
        EXPECT_EQ(probe.hasSegment(1, 471, -10, 471, -203), c.notch);
        EXPECT_EQ(probe.hasArc(1, 471, 0, 10, 90, 270), c.notch);
        if (c.closing == 2 && !c.notch) {
            EXPECT_TRUE(probe.hasSegment(1, 471, 203, 471, 0));
        }
    }
}

namespace {

// Tray L 302 x W 200 x H 100 with windows leaving W2 = 60: xP = 154, xQ = 257, yP = 105,
// yQ = 208, yN = 106; windows xW = 94, yW = 165, xV = 214, yV = 45, corner radius 10.
void Lowered302(doc::ModelParams& p) {
    p.L = 302;
    p.W = 200;
    p.H = 100;
    p.W2 = 60;
    p.L2 = 40;
    p.TC = 6;
    p.SE = 2;
    p.MFA = 20;
    p.DLCB = 5;
    SetBoard(p, 4.0f, 1.0f);
}

}  // namespace

TEST(CrashLockTrays, Fefco0770WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Lowered302(p);
    Generate(t.d, "FEFCO 0770");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 40, .creases = 8, .cutCreases = 4, .lines = 52, .arcs = 12});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDoublySymmetric(probe);
    ExpectDieBox(probe, -257, -208, 257, 208, 1e-9);
    const double s45 = std::sqrt(0.5);
    ExpectLines(probe,
                {// upper right corner: lock edge, end-wall edge, dog-leg, glue cut-crease
                 {1, 156.8190778624, 104.97393957, 177.2108962021, 161},
                 {1, 177.2108962021, 161, 257, 161},
                 {1, 257, 161, 257, 45},
                 {1, 154 - 3 * s45, 106 - 3 * s45, 145.7573593129, 110},
                 {1, 145.7573593129, 110, 148, 112.2426406871},
                 {1, 148, 112.2426406871, 148, 208},
                 {4, 91.0710679329, 167.9289320671, 147.3786796564, 112.6213203436},
                 {2, 257, 105, 154 + eM, 105},
                 // windows
                 {1, 148, 208, 94, 208},
                 {1, 94, 208, 94, 175},
                 {1, 257, 45, 224, 45},
                 {1, 214, -35, 214, 35},
                 {1, -84, 165, 84, 165},
                 // creases round the bottom
                 {2, 154, 103, 154, -103},
                 {2, -154, 103, -154, -103},
                 {2, -154 + e45, 105, 154 - e45, 105},
                 {2, -154 + e45, -105, 154 - e45, -105},
                 // a mirrored corner
                 {1, -156.8190778624, -104.97393957, -177.2108962021, -161}});
    ExpectArcs(probe, {{1, 154, 106, 3, 225, 340},
                       {1, 154, -106, 3, 20, 135},
                       {1, -154, -106, 3, 45, 160},
                       {1, -154, 106, 3, 200, 315},
                       {1, 84, 175, 10, 270, 360},
                       {1, 224, 35, 10, 90, 180}});
    EXPECT_TRUE(probe.hasDimension(-154, -60, 154, -60));
    EXPECT_TRUE(probe.hasDimension(90.6, 105, 90.6, 208));

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 416);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 416);
    EXPECT_DOUBLE_EQ(n.PitchX, 514);
    EXPECT_DOUBLE_EQ(n.PitchY, 416);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 64);
    EXPECT_DOUBLE_EQ(n.AltV2StepX, 0);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 373);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 373);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 310);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 212);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 20);
    EXPECT_EQ(p.GluingPoints, 4);
}

// The window corner radius steps down with the wall left above the window (H + E - W2), and
// W2 - T past H + E stops the end walls at the side walls' height.
TEST(CrashLockTrays, Fefco0770WindowRadiusAndEndWallReach) {
    struct Case {
        double W2, rC, yE, xLock;
        int onYE;  // knife lines on y = yE: the two end walls, at yQ the side walls' edges too
    };
    const Case cases[] = {
        {83.1, 5, 184.1, 0, 2},
        {93.1, 3, 194.1, 0, 2},
        {98.1, 2, 199.1, 0, 2},
        {107, 2, 208, 194.3174972126, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W2);
        TestDoc t;
        doc::ModelParams p(t.d);
        Lowered302(p);
        p.W2 = c.W2;
        Generate(t.d, "FEFCO 0770");
        const LayerProbe probe(t.d);
        const double xW = 154 - c.W2, yW = 105 + c.W2;
        EXPECT_TRUE(probe.hasArc(1, xW - c.rC, yW + c.rC, c.rC, 270, 360, 1e-6));
        EXPECT_TRUE(probe.hasArc(1, 154 + c.W2 + c.rC, 105 - c.W2 - c.rC, c.rC, 90, 180, 1e-6));
        EXPECT_EQ(probe.countHorizontal(1, c.yE, 1e-6), c.onYE);
        if (c.xLock > 0) {
            EXPECT_TRUE(probe.hasSegment(1, c.xLock, 208, 257, 208, 1e-6));
        }
        doc::NestingData n(t.d);
        EXPECT_NEAR(n.AltV2OffsetX, c.W2 - 6 + c.rC, 1e-9);
    }
}

// 0771 with L2 = 40: yE = 145, the extension's edge yX = 37 sqrt2f + 145, the tab's top
// yX2 = 4 sqrt2 + yX + 4 above the window (yW = 165), the slot at 68.24 / 60.24.
TEST(CrashLockTrays, Fefco0771ExtensionTabSlotAndHoles) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Lowered302(p);
    Generate(t.d, "FEFCO 0771");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 76, .creases = 12, .cutCreases = 4, .arcs = 15});
    EXPECT_EQ(probe.outlineProblem(), "");
    const double yX = 197.3259009123, yX2 = 206.9827551618, x1 = 257 - 200.0 / 3,
                 x2 = 257 - 100.0 / 3;
    ExpectLines(probe, {{1, 171.3873724538, 145, 171.3873724538, yX},
                        {1, 171.3873724538, yX, x1, yX},
                        {1, x1, yX, x1, yX2},
                        {1, x1, yX2, x2, yX2},
                        {1, x2, yX2, x2, yX},
                        {1, x2, yX, 257, yX},
                        {2, 171.3873724538, 145, 257, 145},
                        {1, 257, yX, 257, 45},
                        {1, x1, 68.2426406145, x2, 68.2426406145},
                        {1, x1, 60.2426406145, x2, 60.2426406145},
                        {1, x1, 68.2426406145, x1, 60.2426406145},
                        {4, 91.0710679329, 167.9289320671, 147.3786796564, 111.6213203436},
                        {1, -x2, -yX, -257, -yX}});
    // Holes on whole millimetres: -75, 0, 75 rather than +-75.5.
    for (double x : {-75.0, 0.0, 75.0}) EXPECT_TRUE(probe.hasArc(1, x, 0, 6, 0, 360)) << x;
    EXPECT_FALSE(probe.hasArc(1, 75.5, 0, 6, 0, 360));

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 54);  // the tab stands above the window
    EXPECT_NEAR(n.AltV2OffsetY, 208 + yX2, 1e-6);
    EXPECT_NEAR(n.AltV2StepY, 208 + yX2, 1e-6);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 416);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 310);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 212);
}

// A short extension keeps the tab below the window bottom; a length under 4 mm gives a hole
// step that truncates to nothing: the row ends after one hole instead of repeating forever; a
// hole radius of 0 or less punches no holes.
TEST(CrashLockTrays, Fefco0771ShortExtensionAndTinyLength) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Lowered302(p);
        p.L2 = 10;
        Generate(t.d, "FEFCO 0771");
        doc::NestingData n(t.d);
        EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 64);
        EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 373);
    }
    for (double L : {3.0, 0.0}) {
        SCOPED_TRACE(L);
        TestDoc t;
        doc::ModelParams p(t.d);
        Lowered302(p);
        p.L = L;
        Generate(t.d, "FEFCO 0771");
        const LayerProbe probe(t.d);
        EXPECT_TRUE(probe.hasArc(1, 0, 0, 6, 0, 360));
        EXPECT_TRUE(probe.allFinite());
    }
    for (double TC : {0.0, -5.0}) {
        TestDoc t;
        doc::ModelParams p(t.d);
        Lowered302(p);
        p.TC = TC;
        Generate(t.d, "FEFCO 0771");
        EXPECT_EQ(LayerProbe(t.d).arcCountByKind(1), 12) << TC;
    }
}

namespace {

// Tray L 300 x W 200 x H 100, flap 30: xP = 153, xQ = 259, yP = 107, y2 = 115, y3 = 119;
// a = 106 / sqrt2f, b = a - 3, fillet 10, set-back k = 29.
void Bevelled300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.TFH = 30;
    p.MFA = 20;
    p.DLCB = 5;
    p.SE = 2;
    SetBoard(p, 4.0f, 1.0f);
}

}  // namespace

TEST(CrashLockTrays, Fefco0773WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Bevelled300(p);
    Generate(t.d, "FEFCO 0773");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 104, .creases = 38, .cutCreases = 14, .lines = 156, .arcs = 16});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDoublySymmetric(probe);
    const Box die = probe.dieBox();
    EXPECT_NEAR(die.maxX, 330.9533200885, 1e-6);
    EXPECT_NEAR(die.minX, -330.9533200885, 1e-6);
    EXPECT_NEAR(die.maxY, 245, 1e-9);
    EXPECT_NEAR(die.minY, -245, 1e-9);
    const double s36 = 7.0710679329, y31 = 229.0710679329, x33 = 148.9289320671,
                 y39 = 114.0710679329, g44 = 17.1992239238;
    ExpectLines(probe,
                {// side-wall end sloping at MFA from the vertical down to x37
                 {1, 124, 245, 124, 107 + 60.2492456872},
                 {1, 124, 167.2492456872, 153 - s36, 107},
                 {1, 153, 107, 153 - s36, 107},
                 {1, 153, 107, 153, 117},
                 // the outer corner's radial step, side edge, crease on y2
                 {1, 309.8786796201, 165.8786796201, 312.7071067933, 168.7071067933},
                 {1, 262, y39, 262, 179.6594187316},
                 {2, 262, 115, 330.9533200885, 115},
                 {1, 256, y39, 262, y39},
                 // dog-leg and the side edge's notch
                 {1, 161.2426406871, 124, x33, 136.31370862},
                 {1, x33, 136.31370862, x33, 163.0710679329},
                 {1, x33, 163.0710679329, x33 - 6, 165.0710679329},
                 {1, x33 - 6, 197.0710679329, x33, 199.0710679329},
                 {1, x33, 199.0710679329, x33, y31},
                 // corner flap edge
                 {1, 256, y39, 256, 190.9533200885},
                 {1, 256, 190.9533200885, 217.8822521557, y31},
                 {1, 217.8822521557, y31, x33, y31},
                 // corner-flap crease, cut-crease and slot
                 {2, 153 + 3.2426406871, 119, 190, 119},
                 {2, 226, 119, 256, 119},
                 {4, 153, y39, 190, y39},
                 {1, 190, 119, 226, 119},
                 {1, 190, 108, 226, 108},
                 // bevel creases and their slot
                 {2, 159.6213203436, 125.6213203436, 206 - g44, 172 - g44},
                 {2, 206, 172, 240.4766600443, 206.4766600443},
                 {2, 206 - s36, 172 + s36, 240.4766600443 - s36, 206.4766600443 + s36},
                 {4, 159.6213203436 - s36, 125.6213203436 + s36, 159.6213203436 - s36, y31},
                 {1, 206 - g44, 172 - g44, 206, 172},
                 // once per end and side
                 {4, 153 - s36, 107, 153 - s36, -107},
                 {2, 259, y39, 259, -y39},
                 {1, 330.9533200885, 115, 330.9533200885, -115},
                 {2, -124, 209, 124, 209},
                 {2, -124, -215, 124, -215},
                 {1, -124, 245, 124, 245}});
    const double phi = 78.6320418607;
    EXPECT_TRUE(probe.hasArc(1, 259, 115, 71.9533200885, 0, 45, 1e-6));
    EXPECT_TRUE(probe.hasArc(1, 259, 115, 75.9533200885, 45, phi, 1e-6));
    EXPECT_TRUE(probe.hasArc(1, 272, 179.6594187316, 10, phi, 180, 1e-6));
    EXPECT_TRUE(probe.hasArc(1, -272, 179.6594187316, 10, 0, 180 - phi, 1e-6));
    EXPECT_TRUE(probe.hasArc(1, 153, 120, 3, 270, 315));
    EXPECT_TRUE(probe.hasArc(1, -153, -120, 3, 90, 135));

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 0);
    EXPECT_NEAR(n.AltV1StepX, 661.9066401771, 1e-6);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 490);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 490);
    EXPECT_NEAR(n.PitchX, 661.9066401771, 1e-6);
    EXPECT_DOUBLE_EQ(n.PitchY, 490);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 248);
    EXPECT_NEAR(n.AltV2StepX, 661.9066401771, 1e-6);
    EXPECT_NEAR(n.AltV2OffsetY, 474.0710679329, 1e-6);
    EXPECT_NEAR(n.AltV2StepY, 474.0710679329, 1e-6);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 1);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_NEAR(p.FoldedLength, 661.9066401771, 1e-6);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 490);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 4);
    EXPECT_EQ(p.GluingPoints, 0);
}

// The fillet radius steps with b = (6 + H) / sqrt2f - 3, and the set-back k is 10 T unless the
// truncated 0.8 H tan MFA is smaller.
TEST(CrashLockTrays, Fefco0773FilletRadiusAndSetBack) {
    struct Case {
        double H, MFA, rX, k;
    };
    const double root2f = static_cast<double>(std::sqrt(2.0f));
    const Case cases[] = {
        {(39.9 + 3) * root2f - 6, 20, 5, 15},  // b = 39.9; 0.8 H tan 20 = 15.9 -> 15
        {(40 + 3) * root2f - 6, 20, 10, 15},   // b = 40
        {(14.9 + 3) * root2f - 6, 20, 3, 5},   // b = 14.9; 5.6 -> 5
        {100, 40, 10, 40},                     // 0.8 H tan 40 = 67.1 > 10 T
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        TestDoc t;
        doc::ModelParams p(t.d);
        Bevelled300(p);
        p.H = c.H;
        p.MFA = c.MFA;
        Generate(t.d, "FEFCO 0773");
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.outlineProblem(), "");
        const double xQ = 159 + c.H, Ri = 1 + (6 + c.H) / root2f - c.rX;
        const double yc = 115 + std::sqrt(Ri * Ri - (3 + c.rX) * (3 + c.rX));
        bool found = false;
        for (const auto& a : probe.arcs)
            if (std::abs(a.cx - (xQ + 3 + c.rX)) < 1e-6 && std::abs(a.cy - yc) < 1e-6)
                found = std::abs(a.r - c.rX) < 1e-9;
        EXPECT_TRUE(found) << "fillet of radius " << c.rX;
        doc::NestingData n(t.d);
        EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 2 * (153 - c.k));
    }
}

namespace {

// Carrier cells of L 60 + 4: 0717 u1 = 99, u2 = 291, u3 = 419, u4 = 611, u5 = 735; 0723 u1 = 35,
// u2 = 163, u3 = 291, u4 = 419, u5 = 543. yB = 94, yH = 299, yHd = 399, r = 3, yC = 93.
void Carrier60(doc::ModelParams& p) {
    p.L = 60;
    p.W = 80;  // not read
    p.H = 200;
    p.H2 = 100;
    p.GF = 35;
    p.FlapAllowance = 4;
    p.O = 30;
    p.SE = 2;
    p.HA = 2;
    p.Thickness = 4.0f;
    p.OT = 1.0f;
    p.BEA = 25;
    p.MFA = 20;
    p.DLCB = 5;
}

const double t30 = std::tan(3.14159265358979 / 6);

}  // namespace

// A carrier of small cells as the dialog fills it on EB board (L 70, H 130, GF 40, T 5): the
// glue flap's 45 degree lower edge rose to y 232.6 at x = 0, past the 30 degree top edge's start
// at 227.4, and crossed it. The two meet where they cross, with no straight end on x = 0.
TEST(CrashLockTrays, Fefco0717SmallCellsGlueFlapEdgesMeet) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Carrier60(p);
    p.L = 70, p.H = 130, p.H2 = 75, p.GF = 40, p.FlapAllowance = 6, p.HA = 7, p.SE = 3;
    p.DLCB = 25, p.BEA = 10, p.O = 36;
    SetBoard(p, 5.0f, 1.5f);
    Generate(t.d, "FEFCO 0717");
    const LayerProbe probe(t.d);
    EXPECT_EQ(probe.soundnessProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.countVertical(1, 0), 0);
}

TEST(CrashLockTrays, Fefco0717WorkedCase) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Carrier60(p);
    Generate(t.d, "FEFCO 0717");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 51, .creases = 18, .cutCreases = 8, .lines = 77, .arcs = 12});
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDieBox(probe, 0, 0, 735, 399, 1e-9);
    const double s45 = std::sqrt(0.5), tn = 64 * t30, tT = 2 * t30;
    const double yG = 264, yG1 = yG - tn, yG2 = yG - 2 * tn;
    ExpectLines(probe,
                {// glue flap and free edges
                 {1, 99 + 3 * s45, 93 + 3 * s45, 0, 93 + 99 + 6 * s45},
                 {1, 0, 93 + 99 + 6 * s45, 0, 299 - 35 * t30},
                 {1, 0, 299 - 35 * t30, 37, 299 + tT},
                 {1, 735, yG1 + 4 * t30, 735, 94},
                 // the long panels' tongue edges at y = O
                 {1, 195, 30, 227, 30},
                 // partitions
                 {1, 35, yG, 163, yG2},
                 {1, 355, yG, 483, yG2},
                 {1, 225, 299 + tT, 291, 299 - tn},
                 {1, 291, 299 - tn, 357, 299 + tT},
                 {1, 611, 299 - tn, 675, 299},
                 {1, 675, 299, 675, yG},
                 {1, 675, yG, 735, yG1 + 4 * t30},
                 // creases and cut-creases of the tube and partitions
                 {2, 35, yG, 35, 299},
                 {2, 99, 93 + 6 * s45, 99, yG1},
                 {4, 99, yG1, 99, yG},
                 {4, 227, yG1, 227, 299},
                 {2, 291, 96, 291, yG2},
                 {2, 291, yG2, 291, 299 - tn},
                 {2, 355, yG, 355, 299},
                 {2, 419, 96, 419, yG1},
                 // handle panels
                 {1, 67, 399, 195, 399},
                 {1, 37, 369, 37, 299 + tT},
                 {1, 545, 369, 545, 299 + tT},
                 // hand hole A with its comfort-flap creases, hole B cut out
                 {2, 100 - std::sqrt(56.0), 367, 170 + std::sqrt(56.0), 367},
                 {2, 100 - std::sqrt(200.0), 359, 170 + std::sqrt(200.0), 359},
                 {1, 100, 339, 170, 339},
                 {1, 420, 369, 490, 369},
                 {1, 420, 339, 490, 339}});
    const double a = std::acos(13.0 / 15) * 180 / 3.14159265358979;
    EXPECT_TRUE(probe.hasArc(1, 100, 354, 15, 90 + a, 270, 1e-6));
    EXPECT_TRUE(probe.hasArc(1, 170, 354, 15, 270, 90 - a, 1e-6));
    ExpectArcs(probe,
               {{1, 420, 354, 15, 90, 270}, {1, 67, 369, 30, 90, 180}, {1, 195, 369, 30, 0, 90}});
    EXPECT_TRUE(probe.hasDimension(701, 94, 701, 299));
    EXPECT_TRUE(probe.hasDimension(99 + 188.0 / 6, 94, 99 + 188.0 / 6, 399, 1e-6));

    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 735);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 798);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 0);
    EXPECT_DOUBLE_EQ(n.PitchX, 735);
    EXPECT_DOUBLE_EQ(n.PitchY, 399);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 735);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 798);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 2);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 322);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 306);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 20);
    EXPECT_EQ(p.GluingPoints, 3);
}

// Four equal panels: no tongue edge at y = O (the tongue's vertical edge ends where its 45
// degree edge starts), straight partitions and handles on the cells after u1 and u3.
TEST(CrashLockTrays, Fefco0723EqualPanels) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Carrier60(p);
    Generate(t.d, "FEFCO 0723");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 56, .creases = 14, .cutCreases = 6, .arcs = 12});
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.countHorizontal(1, 30), 2);  // only the width-panel flaps' lock edges
    // Each partition cut a board (4) clear of the board beside it: a strip kerf = 2 T / sqrt 3
    // high up the crease it starts on, 2 T along the top edge, the creases above it shortened.
    const double tn = 64 * t30, kerf = 8 / std::sqrt(3.0);
    ExpectLines(probe, {{1, 99, 30 - 8, 99, 30},
                        {1, 99, 30, 129, 0},
                        {1, 0, 299 - 35 * t30, 35, 299},
                        {1, 543, 299, 543, 94},
                        {1, 35, 299 - 2 * tn, 163, 299},
                        {1, 35, 299 - 2 * tn, 35, 299 - 2 * tn + kerf},
                        {1, 35, 299 - 2 * tn + kerf, 155, 299},
                        {1, 155, 299, 163, 299},
                        {1, 99, 299 - 2 * tn, 227, 299},
                        {1, 99, 299 - 2 * tn + kerf, 219, 299},
                        {1, 35, 299, 99, 299},
                        {1, 227, 299, 355, 299},
                        {1, 483, 299, 543, 299},
                        {2, 35, 299 - 2 * tn + kerf, 35, 299},
                        {2, 99, 299 - 2 * tn + kerf, 99, 299 - tn},
                        {4, 99, 299 - tn + kerf, 99, 299},
                        {4, 163, 299 - tn + kerf, 163, 299},
                        {2, 163, 96, 163, 299 - tn},
                        {1, 129, 399, 197, 399},
                        {1, 99, 369, 99, 299},
                        // hand holes 80 long about u2 and u4
                        {1, 138, 339, 188, 339},
                        {1, 394, 369, 444, 369}});
    doc::NestingData n(t.d);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 454);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 698);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 258);
    EXPECT_EQ(p.GluingPoints, 4);
}

// The hand hole's length by the long-panel term PL = 2 L + 4 of 0723.
TEST(CrashLockTrays, HandHoleLengthByLongPanel) {
    struct Case {
        double L, Lh;
    };
    for (const Case c : {Case{52.95, 70}, Case{53, 80}, Case{77.95, 80}, Case{78, 100}}) {
        SCOPED_TRACE(c.L);
        TestDoc t;
        doc::ModelParams p(t.d);
        Carrier60(p);
        p.L = c.L;
        Generate(t.d, "FEFCO 0723");
        const LayerProbe probe(t.d);
        const double u4 = 35 + 3 * (2 * c.L + 8), yB = c.L + 4 + 30, yHd = yB + 205 + 100;
        EXPECT_TRUE(
            probe.hasSegment(1, u4 - c.Lh / 2 + 15, yHd - 30, u4 + c.Lh / 2 - 15, yHd - 30, 1e-6));
    }
}

// Turned up about its first crease, a comfort flap's far outline swings its board's far face
// past the line it was cut on by sqrt(d^2 + T^2) - d, d = 30 - T / 2: 0.29 on 4 mm, under the
// tenth of a board a cut edge crushes, and left as drawn; on 6 and 7 mm past it, and cut again
// d - sqrt(d^2 - T^2) higher. Their second crease lies below where the two outlines meet (on 6
// mm by a third of a millimetre; no rule of no length near it): it keeps its ends, and from each
// a knife runs down to the new outline as far below the crease.
TEST(CrashLockTrays, AComfortFlapsFarOutlineIsCutClearOfItsSwing) {
    for (const float T : {4.0f, 6.0f, 7.0f}) {
        SCOPED_TRACE(T);
        TestDoc t;
        doc::ModelParams p(t.d);
        Carrier60(p);
        p.Thickness = T;
        Generate(t.d, "FEFCO 0723");
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.outlineProblem(), "");
        const bool cut = T > 5;
        const double yM = 354 + (T - 4), d = 30 - T / 2.0, y2 = yM + 15 - 2.5 * T;
        const double back = d - std::sqrt(d * d - T * T);
        EXPECT_EQ(probe.arcCountByKind(1), cut ? 14 : 12);
        EXPECT_EQ(probe.hasSegment(1, 138, yM - 15 + back, 188, yM - 15 + back, 1e-6), cut);
        const double c2 = std::sqrt(225 - (y2 - yM) * (y2 - yM)), dy = yM - y2 + 2 * back;
        EXPECT_TRUE(probe.hasSegment(2, 138 - c2, y2, 188 + c2, y2, 1e-6));
        EXPECT_EQ(
            probe.hasSegment(1, 138 - c2, y2, 138 - std::sqrt(225 - dy * dy), y2 - back, 1e-6),
            cut);
    }
}

// Geometry that has no defined corner still yields a finite drawing and finite results: the
// 0773 fillet whose offset circle misses the side edge (H tiny against E) sits at the arc's
// height, and a board too thick for the comfort flap's inner crease loses only that crease.
TEST(CrashLockTrays, DegenerateCornersStayFinite) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Bevelled300(p);
        p.H = 1;
        Generate(t.d, "FEFCO 0773");
        const LayerProbe probe(t.d);
        EXPECT_TRUE(probe.allFinite());
        EXPECT_TRUE(ResultsFinite(t.d));
        EXPECT_EQ(probe.arcCountByKind(1), 16);
    }
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        Carrier60(p);
        p.Thickness = 14.0f;
        Generate(t.d, "FEFCO 0717");
        const LayerProbe probe(t.d);
        EXPECT_TRUE(probe.allFinite());
        EXPECT_TRUE(ResultsFinite(t.d));
        EXPECT_EQ(probe.countByKind(2), 17);
    }
}
