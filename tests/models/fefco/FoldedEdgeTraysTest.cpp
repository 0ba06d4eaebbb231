#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Tray L 300, W 200, H 100, T 4, E 3.5, OT 0.5, SC 2, SW 6, SE 1 (C(0) = sqrt(5), C(d) = 3 from
// d = 2 on), TC 15, TFH 30 (tongue radius 10); two width locks of 30 (at -65 and 35, the gap
// from -35 to 35, the row's ends at +-65).
void Tray(doc::ModelParams& p) {
    Locked300(p);
    p.W2 = 40;
    p.SW = 6;
    p.SE = 1;
    p.TC = 15;
    p.TFH = 30;
}

struct Gen : GenDoc {
    explicit Gen(const Setup& tweak = {}) : GenDoc(Tray, tweak) {}
    void ExpectPlainResults(double maxX, double maxY, int optimalSet) const {
        EXPECT_DOUBLE_EQ(p.FoldedLength, 2 * maxX);
        EXPECT_DOUBLE_EQ(p.FoldedWidth, 2 * maxY);
        EXPECT_DOUBLE_EQ(p.FoldedThickness, 4);
        EXPECT_EQ(p.GluingPoints, 0);
        EXPECT_DOUBLE_EQ(n.PitchX, 2 * maxX);
        EXPECT_DOUBLE_EQ(n.PitchY, 2 * maxY);
        EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 2 * maxX);
        EXPECT_DOUBLE_EQ(n.AltV1StepX, 2 * maxX);
        EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 0);
        EXPECT_DOUBLE_EQ(n.AltV1StepY, 2 * maxY);
        EXPECT_EQ(n.AlternateAlongY, 0);
        EXPECT_EQ(n.GapMode, 0);
        EXPECT_EQ(n.OptimalSet, optimalSet);
    }
};

constexpr double kCI = 2.23606797749979;  // C(0) = sqrt(3² - 2²)

void ExpectSound(const LayerProbe& probe) {
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDoublySymmetric(probe);
}

}  // namespace

// 0431: YB 103.5, YW 214.5, YT 254.5; XB 157.5, XW 264.5, XT 304.5, XB1 161.5, XK 268.5; the
// side ear is cut back to XB - SC + YB - E = 255.5; XS 157.5, WQ 38, XN1 165, XN2 188.
TEST(FoldedEdgeTrays, Fefco0431ArrowTabs) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0431");
    ExpectLines(probe,
                {
                    {1, 157.5, 100.5, 304.5, 100.5},
                    {1, 157.5, 106.5, 165, 106.5},
                    {1, 165, 106.5, 165, 113},
                    {1, 165, 113, 188, 113},
                    {1, 188, 113, 188, 106.5},
                    {1, 188, 106.5, 255.5, 106.5},
                    {1, 255.5, 106.5, 255.5, 207},
                    {1, 255.5, 207, 157.5, 207},
                    {1, 155.5, 214.5, 155.5, 209},
                    // the lock slot at the end crease
                    {1, 157.5, 73, 165, 73},
                    {1, 165, 73, 165, 92},
                    {1, 165, 92, 157.5, 92},
                    // the arrow tab
                    {1, 268.5, 254.5, 268.5, 245},
                    {1, 268.5, 245, 274.5, 247},
                    {1, 274.5, 247, 288.5, 243},
                    {1, 288.5, 243, 288.5, 228},
                    {1, 268.5, 216.5, 268.5, 226},
                    {1, 268.5, 226, 274.5, 224},
                    {1, 274.5, 224, 288.5, 228},
                    {1, 157.5, 216.5, 268.5, 216.5},
                    {2, 268.5, 245, 268.5, 226},
                    // creases
                    {2, 157.5, 92, 157.5, 100.5},
                    {2, 155.5, 209, 155.5, 103.5 + kCI},
                    {2, 161.5, 216.5, 161.5, 254.5},
                    {1, 304.5, -100.5, 304.5, 100.5},
                    {2, 264.5, -100.5, 264.5, 100.5},
                    {2, 157.5, -73, 157.5, 73},
                    {1, -268.5, 254.5, 268.5, 254.5},
                    {2, -154.5, 103.5, 154.5, 103.5},
                    {2, -155.5, 214.5, 155.5, 214.5},
                },
                1e-4);
    ExpectArcs(probe, {{1, 157.5, 103.5, 3, 90, 270},
                       {1, 157.5, 209, 2, 180, 270},
                       {1, 157.5, 214.5, 2, 90, 180}});
    EXPECT_TRUE(probe.hasDimension(-304.5, -60, -264.5, -60));
    EXPECT_TRUE(probe.hasDimension(90, 214.5, 90, 254.5));
    ExpectSound(probe);
    g.ExpectPlainResults(304.5, 254.5, 1);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 593);  // XK + MaxX + 5T
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 593);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 201);  // 2·YB - SW
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 509);

    // a wide bottom (W 240) leaves the ear at XK
    Gen wide([](doc::ModelParams& p) { p.W = 240; });
    const LayerProbe w = wide.Run("FEFCO 0431");
    EXPECT_TRUE(w.hasSegment(1, 268.5, 126.5, 268.5, 227));
    EXPECT_EQ(w.outlineProblem(), "");
}

// 0432: W2 60 gives RC 40 and RF 10 (QF sqrt(800), AF asin(1/3)); HL 60 (W - 2·W2 - 20), HW 30.
// YB 107.5, YW 214.5, YT 274.5, YB1 103.5; XB 161.5, XW1 264.5, XW2 275.5, XW3 375, XSC 159.5,
// XS 161.5; YK 257; XK = XSC + YB - E = 263.5 with the ear's notch (Yn 159, radius 17); the strip
// over the double end wall ends at YB - W2 - T = 43.5, a board short of the small flap's tip;
// the ear's top runs out round the small flap to XSC + W2 + T = 223.5, a board past it.
TEST(FoldedEdgeTrays, Fefco0432HandHolesAndRoundedFlaps) {
    Gen g([](doc::ModelParams& p) { p.W2 = 60; });
    const LayerProbe probe = g.Run("FEFCO 0432");
    ExpectLines(probe,
                {
                    {1, 161.5, 104.5, 275.5, 104.5},
                    {1, 161.5, 110.5, 263.5, 110.5},
                    // the notched ear
                    {1, 263.5, 110.5, 263.5, 142},
                    {1, 263.5, 142, 252, 142},
                    {1, 252, 176, 263.5, 176},
                    {1, 263.5, 176, 263.5, 207},
                    // the ear's top
                    {1, 162.5, 168.5, 185, 168.5},
                    {1, 223.5, 207, 263.5, 207},
                    {1, 159.5, 171.5, 159.5, 234.5},
                    {2, 159.5, 107.5 + kCI, 159.5, 171.5},
                    // the flap's rounded corner
                    {2, 159.5, 234.5, 159.5, 272.5},
                    {1, 159.5, 272.5, 159.5, 274.5},
                    {1, 159.5, 272.5, 165.5, 274.5},
                    {1, 159.5, 234.5, 193.784271, 234.5},
                    // the strip's slot and the inner end wall
                    {2, 264.5, 104.5, 264.5, 87.5},
                    {2, 275.5, 103.5, 275.5, 87.5},
                    {1, 264.5, 43.5, 275.5, 43.5},
                    {1, 275.5, 87.5, 264.5, 87.5},
                    {2, 161.5, 65, 161.5, 104.5},
                    {1, 375, 257, 375, 65},
                    {2, 275.5, 103.5, 375, 103.5},
                    {1, 275.5, 103.5, 275.5, 257},
                    {1, 275.5, 257, 375, 257},
                    {2, 264.5, -43.5, 264.5, 43.5},
                    // a lock and the gap
                    {1, 150, 35, 161.5, 35},
                    {1, 375, 35, 381, 37},
                    {2, 161.5, -35, 161.5, 35},
                    {1, 375, -35, 375, 35},
                    // the hand holes about M 213 and M2 327
                    {1, 198, -15, 198, 15},
                    {1, 228, -15, 228, 15},
                    {1, 310, -15, 310, 15},
                    {1, 344, -15, 344, 15},
                    {1, -159.5, 274.5, 159.5, 274.5},
                },
                1e-4);
    ExpectArcs(probe, {{1, 252, 159, 17, 90, 270},
                       {1, 185, 207, 38.5, 270, 360},
                       {1, 165.5, 234.5, 40, 19.471221, 90},
                       {1, 193.784271, 244.5, 10, 270, 19.471221},
                       {1, 213, 15, 15, 0, 180},
                       {1, 327, -15, 17, 180, 360},
                       {1, 75, 161, 15, 0, 360},
                       {1, 325, 182, 17, 0, 360}});
    ExpectSound(probe);
    g.ExpectPlainResults(381, 274.5, 1);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 762);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 549);
}

// The hand-hole rules: a tray below 100 wide has none and no ear notch; below 70 high the hole
// is 20 wide (HL 60, so the straight sides run from -20 to 20); W2 59 gives RC 39 and RF 5.
TEST(FoldedEdgeTrays, Fefco0432HandHoleRules) {
    {
        Gen g([](doc::ModelParams& p) {
            p.W = 90;
            p.W2 = 20;
        });
        const LayerProbe probe = g.Run("FEFCO 0432");
        EXPECT_EQ(probe.countVertical(1, 198), 0);
        EXPECT_EQ(probe.countVertical(1, 228), 0);
        // XK = XSC + YB - E = 208.5, straight up to the ear's top YB + H + E - T = 152
        EXPECT_TRUE(probe.hasSegment(1, 208.5, 55.5, 208.5, 152));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) {
            p.H = 60;
            p.W2 = 60;
        });
        const LayerProbe probe = g.Run("FEFCO 0432");
        // M = (XB + XW1)/2 with XW1 = 161.5 + 67 - 4 = 224.5
        EXPECT_TRUE(probe.hasSegment(1, 193 - 10, -20, 193 - 10, 20));
        EXPECT_TRUE(probe.hasSegment(1, 193 + 10, -20, 193 + 10, 20));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.W2 = 59; });
        const LayerProbe probe = g.Run("FEFCO 0432");
        // YT = 214.5 + 59; corner arc radius 39 about (165.5, YT - 39)
        EXPECT_TRUE(probe.hasArc(1, 165.5, 273.5 - 39, 39, std::asin(5.0 / 34) * 180 / M_PI, 90));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// 0433: YB 107.5, YW 214.5, YT 258; XB 165.5, XW1 272.5, XW2 287.5, XW3 391, XSC 163.5,
// XB2 157.5, XE 267; the side ear cut to XB2 + YB - T/2 = 263 and the inner end wall to
// YB1 + XB - 3.5·T = 255; YE 64; XS 159.5; the upper-edge flap's ear starts a board over YW,
// at YF 218.5 (the slot's half width, 3, is less than T).
TEST(FoldedEdgeTrays, Fefco0433DoubleEndWalls) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0433");
    ExpectLines(probe,
                {
                    {1, 159.5, 104.5, 269, 104.5},
                    {1, 159.5, 110.5, 263, 110.5},
                    {1, 263, 110.5, 263, 211},
                    {2, 157.5, 107.5 + kCI, 157.5, 211},
                    {1, 157.5, 211, 263, 211},
                    {1, 157.5, 211, 157.5, 215.5},
                    {1, 160.5, 218.5, 267, 218.5},
                    {1, 267, 218.5, 267, 258},
                    {2, 163.5, 218.5, 163.5, 258},
                    {1, 269, 104.5, 269, 64},
                    {1, 269, 64, 291, 64},
                    {1, 291, 64, 291, 255},
                    {1, 291, 255, 391, 255},
                    {2, 291, 64, 391, 64},
                    {2, 291, 103.5, 391, 103.5},
                    {1, 391, -255, 391, 255},
                    {2, 165.5, -104.5, 165.5, 104.5},
                    {2, 272.5, -64, 272.5, 64},
                    {2, 287.5, -64, 287.5, 64},
                    {1, -267, 258, 267, 258},
                    {2, -156.5, 107.5, 156.5, 107.5},
                    {2, -157.5, 214.5, 157.5, 214.5},
                },
                1e-4);
    EXPECT_TRUE(probe.hasArc(1, 160.5, 215.5, 3, 90, 180));
    EXPECT_TRUE(probe.hasDimension(-391, -38.4, -287.5, -38.4));
    ExpectSound(probe);
    g.ExpectPlainResults(391, 258, 1);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 782);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 516);
}

// 0435: Wi 207; XB 161.5, XW1 264.5, XW2 275.5, XW3 375; YS 203; XK0 194; the ear is limited to
// XB - SC + W/2 = 259.5 (short) and notched, since XK0 + Rt + 2 = 206 < 259.5.
TEST(FoldedEdgeTrays, Fefco0435TongueLockedEnds) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0435");
    ExpectLines(probe,
                {
                    // the rounded slot from L/2 to XB + TFH, the tab, the tongue at XW1
                    {1, 150, 35, 150, 65},
                    {1, 150, 65, 181.5, 65},
                    {1, 150, 35, 181.5, 35},
                    {1, 191.5, 45, 191.5, 55},
                    {1, 375, 35, 381, 37},
                    {1, 381, 37, 381, 63},
                    {1, 264.5, 65, 284.5, 65},
                    {1, 294.5, 45, 294.5, 55},
                    {2, 161.5, -35, 161.5, 35},
                    {2, 264.5, -35, 264.5, 35},
                    {2, 275.5, -35, 275.5, 35},
                    {1, 375, -35, 375, 35},
                    // the corner
                    {1, 159.5, 103.5, 161.5, 105.5},
                    {1, 161.5, 105.5, 264.5, 105.5},
                    {1, 264.5, 105.5, 275.5, 100},
                    {1, 275.5, 100, 375, 100},
                    {1, 375, 100, 375, 65},
                    {2, 159.5, 103.5, 159.5, 203.5},
                    {2, 264.5, 65, 264.5, 105.5},
                    {2, 275.5, 65, 275.5, 100},
                    // the notched ear
                    {1, 259.5, 203.5, 259.5, 133.5},
                    {1, 259.5, 133.5, 204, 133.5},
                    {1, 194, 123.5, 194, 105.5},
                    {1, -259.5, 203.5, 259.5, 203.5},
                    {2, -159.5, 103.5, 159.5, 103.5},
                },
                1e-4);
    EXPECT_FALSE(probe.hasSegment(1, 264.5, 35, 264.5, 65));  // the tongue's base stays uncut
    ExpectArcs(
        probe,
        {{1, 181.5, 45, 10, 270, 360}, {1, 284.5, 55, 10, 0, 90}, {1, 204, 123.5, 10, 90, 180}});
    EXPECT_TRUE(probe.hasDimension(90, 103.5, 90, 203));
    ExpectSound(probe);
    g.ExpectPlainResults(381, 203.5, 2);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 640.5);  // XK + MaxX
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 205.5);  // XW2 + XW3 = 650.5 > 640.5
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 411);      // 2·AltV2OffsetY above 2·MaxY

    // one short lock (row ends at +-10, XK0 249): no notch, the ear is cut back to XK0
    Gen one([](doc::ModelParams& p) {
        p.BottomLocksW = 1;
        p.LLW = 20;
    });
    const LayerProbe o = one.Run("FEFCO 0435");
    EXPECT_TRUE(o.hasSegment(1, 249, 203.5, 249, 105.5));
    EXPECT_TRUE(o.hasSegment(1, -249, 203.5, 249, 203.5));
    EXPECT_EQ(o.outlineProblem(), "");
}

// 0436: RC 26, RF 5, QF sqrt(416), AF asin(5/21); YB 107.5, YW 218.5, YT 258.5, YSC 103.5 (the ears
// hinge a board, T 4, inside the side creases: SC 2 would leave them half a board short);
// XB 157.5, XW 264.5, XB1 153.5; TN = 30 tan 30; tongues over W - 2·W2 = 120 (at -45 and 15,
// Rn 45); the hole for the upper-edge flap's corner tab from YB - W2 - T/2 = 65.5 (half a board
// past the tab's edge) to YB - W2 + RC = 93.5.
TEST(FoldedEdgeTrays, Fefco0436Tongues) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0436");
    const double tn = 17.320508076;
    ExpectLines(probe,
                {
                    {1, 154, 15, 154, 45},
                    {1, 154, 45, 177.5, 45},
                    {1, 187.5, 25, 187.5, 35},
                    {1, 264.5, 45, 284.5, 45},
                    {2, 157.5, -15, 157.5, 15},
                    {1, 264.5, -15, 264.5, 15},
                    {2, 153.5, 232.5, 153.5, 256.5},
                    {1, 153.5, 256.5, 159.5, 258.5},
                    {1, 153.5, 232.5, 179.896078, 232.5},
                    {1, 159.5, 232.5, 159.5, 107.5},
                    {1, 159.5, 107.5, 157.5, 103.5},
                    {2, 157.5, 103.5, 264.5, 103.5},
                    {1, 159.5, 218.5, 264.5, 218.5},
                    {1, 264.5, 218.5, 264.5, 103.5},
                    {1, 264.5, 45, 264.5, 49},
                    {2, 264.5, 49, 264.5, 65.5},
                    {1, 264.5, 65.5, 272, 65.5},
                    {1, 272, 93.5, 264.5, 93.5},
                    {2, 264.5, 93.5, 264.5, 103.5},
                    {1, 264.5, 49, 294.5, 49 + tn},
                    {1, 264.5, 103.5, 294.5, 103.5 - tn},
                    {1, 294.5, 49 + tn, 294.5, 103.5 - tn},
                    {2, 157.5, 45, 157.5, 103.5},
                    {2, -159.5, 107.5, 159.5, 107.5},
                    {2, -159.5, 218.5, 159.5, 218.5},
                    {1, -153.5, 258.5, 153.5, 258.5},
                },
                1e-4);
    EXPECT_FALSE(probe.hasSegment(1, 264.5, 15, 264.5, 45));
    EXPECT_TRUE(probe.hasArc(1, 159.5, 232.5, 26, 13.774147, 90));
    EXPECT_TRUE(probe.hasArc(1, 179.896078, 237.5, 5, 270, 13.774147));
    ExpectSound(probe);
    g.ExpectPlainResults(294.5, 258.5, 2);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 559);  // 2·XW + TFH
    EXPECT_NEAR(g.n.AltV2OffsetY, 207 - tn, 1e-6);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 517);
}

// A top flap too high for its end (TFH 60: 2·TN 69.28 over the 54.5 from the row's end at 49 to
// YSC): its two bevels meet at a point half-way, FH = 60 · 54.5 / 69.28 out from XW (they
// crossed), and the blank ends there.
TEST(FoldedEdgeTrays, Fefco0436HighTopFlapBevelsMeet) {
    Gen g([](doc::ModelParams& p) { p.TFH = 60; });
    const LayerProbe probe = g.Run("FEFCO 0436");
    const double fh = 60 * 54.5 / (2 * 60 * 0.5773502692);
    ExpectLines(probe, {{1, 264.5, 49, 264.5 + fh, 76.25}, {1, 264.5, 103.5, 264.5 + fh, 76.25}},
                1e-6);
    EXPECT_EQ(probe.countVertical(1, 264.5 + fh, 1e-6), 0);
    EXPECT_EQ(probe.soundnessProblem(), "");
    ExpectSound(probe);
    EXPECT_NEAR(g.n.AltV2OffsetX, 529 + fh, 1e-9);  // 2·XW + FH
}

// A narrow upper-edge flap (W2 12, RC 8) puts the top of the hole for its corner tab on YSC,
// beside the top flap's hinge: the 30-degree bevel from (XW, YSC) would cut across the hole. It
// starts at the hole's outer side XW + T + E instead, the hole's top its shoulder along YSC.
TEST(FoldedEdgeTrays, Fefco0436TopFlapBevelClearsTheTabHole) {
    Gen g([](doc::ModelParams& p) { p.W2 = 12; });
    const LayerProbe probe = g.Run("FEFCO 0436");
    const double k = 0.5773502692;
    ExpectLines(probe, {{1, 272, 103.5, 264.5, 103.5}, {1, 272, 103.5, 294.5, 103.5 - 22.5 * k}},
                1e-6);
    EXPECT_FALSE(probe.hasSegment(1, 264.5, 103.5, 294.5, 103.5 - 30 * k, 1e-6));
    EXPECT_EQ(probe.soundnessProblem(), "");
    ExpectSound(probe);
}

// W no wider than 2·W2 leaves no width for the tongues: the generation ends, the end's crease
// and edge run through and the outline stays closed.
TEST(FoldedEdgeTrays, Fefco0436WithoutTongueWidth) {
    for (double w : {80.0, 60.0}) {
        Gen g([](doc::ModelParams& p) { p.W2 = 40; });
        g.p.W = w;
        const LayerProbe probe = g.Run("FEFCO 0436");
        EXPECT_EQ(probe.arcCountByKind(1), 8) << w;  // the flap corners only
        EXPECT_TRUE(probe.hasSegment(2, 157.5, 0, 157.5, w / 2 + 7.5 - 4)) << w;
        EXPECT_TRUE(probe.allFinite());
        if (w == 80) {
            EXPECT_EQ(probe.outlineProblem(), "");
        }
    }
}

// 0446, a carrier as the dialog fills it for L 300, W 200, H 30: L2 28, W2 30, H2 90.
// XA 153.5, XW 190.5, XF 344; YB 107.5, YSC 105.5, YH 137.5; XP1 231.5, XP2 306.5, XR 321,
// XM 24; Px 249.5; the finger arcs start at A2 = asin(4.5/14) and end at th, where the tangent
// from (Px, YSC) touches the circle about (XP1, 80): (245.343753, 77.914214).
TEST(FoldedEdgeTrays, Fefco0446Carrier) {
    Gen g([](doc::ModelParams& p) {
        p.H = 30;
        p.L2 = 28;
        p.W2 = 30;
        p.H2 = 90;
    });
    const LayerProbe probe = g.Run("FEFCO 0446");
    const double a2 = 18.74934084701884, th = 8.568095438603294;
    ExpectLines(probe,
                {
                    {1, 150.5, 137.5, 150.5, 107.5},  {1, 156.5, 107.5, 156.5, 135.5},
                    {1, 156.5, 135.5, 228.5, 135.5},  {1, 243.5, 120.5, 243.5, 90.5},
                    {1, 228.5, 75.5, 190.5, 75.5},    {1, 344, 139, 249.5, 139},
                    {1, 249.5, 139, 249.5, 105.5},    {2, 153.5 + kCI, 105.5, 243.5, 105.5},
                    {2, 249.5, 105.5, 344, 105.5},    {2, 153.5, -104.5, 153.5, 104.5},
                    {2, 190.5, -75.5, 190.5, 75.5},   {2, 24, -60, 24, 60},
                    {1, 344, -139, 344, 139},         {2, 321, 33, 321, 47},
                    {1, 321, 33, 318.624356, 33},     {1, 249.5, 105.5, 245.343753, 77.914214},
                    {1, -150.5, 137.5, 150.5, 137.5}, {1, -24, 60, 24, 60},
                    {2, -150.5, 107.5, 150.5, 107.5}, {1, 0, -60, 0, 60},
                },
                1e-4);
    ExpectArcs(probe, {{1, 153.5, 107.5, 3, 180, 360},
                       {1, 228.5, 120.5, 15, 0, 90},
                       {1, 231.5, 40, 14, 0, 360},
                       {1, 306.5, 80, 14, 0, 360},
                       {1, 306.5, -40, 14, 30, 330},
                       {1, 231.5, 80, 14, 180 + a2, 360 - th},
                       {1, 231.5, -80, 14, th, 180 - a2}});
    EXPECT_EQ(probe.countVertical(1, 287.5), 0);  // H >= D: no cut across the neck holes
    ExpectSound(probe);

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 688);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 278);
    EXPECT_DOUBLE_EQ(g.n.PitchX, 688);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 278);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 278);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 278);
    EXPECT_EQ(g.n.AlternateAlongY, 1);
    EXPECT_EQ(g.n.OptimalSet, 1);
}

// A carrier as the dialog fills it for L 300, W 600, H 20 (L2 60, W2 20, H2 80): the hook's
// lower cut (y = YSC - W2 = 285.5) passes above the finger circle about (XP1, 0.4 W) =
// (221.5, 240), radius 30. The arc starts at the circle's top and a knife at x = XP1 joins it to
// the cut, so the finger cut-out closes.
TEST(FoldedEdgeTrays, Fefco0446FingerCutJoinedToALowHook) {
    Gen g([](doc::ModelParams& p) {
        p.W = 600;
        p.H = 20;
        p.L2 = 60;
        p.W2 = 20;
        p.H2 = 80;
    });
    const LayerProbe probe = g.Run("FEFCO 0446");
    EXPECT_TRUE(probe.hasSegment(1, 221.5, 270, 221.5, 285.5));
    EXPECT_TRUE(probe.hasSegment(1, -221.5, -270, -221.5, -285.5));
    ASSERT_TRUE(probe.allFinite());
    ExpectSound(probe);
    g.t.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(g.t.d.ComputeKnifeOutlineArea(doc::layer::Work), 600 * 600);
}

// A deep carrier as the dialog filled it for L 300, W 200, H 150 on B board (L2 28, W2 150,
// H2 210), which its check refuses and the designer may still draw: a hook of half-height 150
// about YSC = 103 ran over the finger cut-out's tangent (crossing x = XA + H2 = 362 at y 85.1)
// and over the other half's hook. Each hook is drawn only as deep as the finger circle's centre
// (W2 23, its lower cut on y = +-80 from hookX = 350.5 to XW = 306), so the die is sound.
TEST(FoldedEdgeTrays, Fefco0446HooksDeeperThanTheFingerHoleStopAtItsCentre) {
    Gen g([](doc::ModelParams& p) {
        p.H = 150;
        p.L2 = 28;
        p.W2 = 150;
        p.H2 = 210;
        SetBoard(p, 3.0f, 1.0f);
    });
    const LayerProbe probe = g.Run("FEFCO 0446");
    EXPECT_EQ(probe.soundnessProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.hasSegment(1, 350.5, 80, 306, 80));
    EXPECT_TRUE(probe.hasSegment(1, 350.5, -80, 306, -80));
    EXPECT_TRUE(probe.hasSegment(1, 362, 114.5, 362, 91.5));
    EXPECT_EQ(probe.countVertical(1, 345.5), 0);  // the cut meets the finger arc: no join
    g.t.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(g.t.d.ComputeKnifeOutlineArea(doc::layer::Work), 300 * 200);
}

// A shallow carrier (H below the hole diameter) gets the straight cut across each neck hole;
// a finger corner inside its circle has no tangent, and nothing non-finite is drawn.
TEST(FoldedEdgeTrays, Fefco0446NeckCutAndMissingTangent) {
    Gen g([](doc::ModelParams& p) {
        p.H = 20;
        p.L2 = 28;
        p.W2 = 20;
        p.H2 = 80;
    });
    const LayerProbe probe = g.Run("FEFCO 0446");
    // XR = 306.5 - ... : XP2 = 334 - 37.5 = 296.5, XR 311, XH 287.5, HC sqrt(196 - 81)
    EXPECT_TRUE(probe.hasSegment(1, 287.5, -std::sqrt(115.0), 287.5, std::sqrt(115.0)));

    Gen bad([](doc::ModelParams& p) {
        p.H = 30;
        p.L2 = 200;  // the corner lies inside the finger circle
        p.W2 = 30;
        p.H2 = 90;
    });
    const LayerProbe b = bad.Run("FEFCO 0446");
    EXPECT_TRUE(b.allFinite());
    EXPECT_TRUE(ResultsFinite(bad.t.d));
}

// Carriers as the dialog fills them whose hooks met the finger cut-outs unsoundly, each now a
// closed, sound die. The ordinary carrier 471 x 471 x 87 on BC (T 7, OT 2; L2 75, W2 87,
// H2 181.2): the finger circle about (XP1, 0.4 W) = (401.375, 188.4) meets the hook's lower cut
// y = 155.5 at x 383.4, past hookX = 378.2 where the cut turns up into the hook's rounded
// corner, so the arc starts where the circle meets that corner (about (378.2, 199), radius
// 43.5), not 0.3 mm under it. Then the finger circle passing under the corner without meeting
// it (joined from its top), the corner turning up short of the end part's crease (the lower cut
// ran back under it) and the cut-out's tangent running through the corner (the hook is trimmed
// along it).
TEST(FoldedEdgeTrays, Fefco0446HooksMeetTheFingerCutOutsSoundly) {
    struct Row {
        const char* what;
        double L, W, H, D, W2, H2, SC, SW, SE;
        float T, OT;
    };
    for (const Row& r : {
             Row{"circle meets the corner", 471, 471, 87, 75, 87, 181.2, 5, 8, 4, 7, 2},
             Row{"circle under the corner", 203, 1183, 120, 40, 120, 160.6, 3, 6, 2, 4, 1},
             Row{"circle under the corner", 233, 999, 89, 46, 89, 135.6, 3, 6, 2, 4, 1},
             Row{"corner short of the crease", 309, 1035, 105, 61, 105, 166.8, 5, 8, 4, 7, 2},
             Row{"tangent through the corner", 723, 443, 25, 59, 25, 169.6, 2, 6, 1, 3, 1},
             Row{"tangent through the corner", 706, 462, 33, 64, 33, 174.2, 3, 6, 2, 4, 1},
         }) {
        Gen g([&](doc::ModelParams& p) {
            p.L = r.L;
            p.W = r.W;
            p.H = r.H;
            p.L2 = r.D;
            p.W2 = r.W2;
            p.H2 = r.H2;
            p.SC = r.SC;
            p.SW = r.SW;
            p.SE = r.SE;
            SetBoard(p, r.T, r.OT);
        });
        SCOPED_TRACE(std::string(r.what) + " " + std::to_string(r.L));
        const LayerProbe probe = g.Run("FEFCO 0446");
        EXPECT_EQ(probe.soundnessProblem(), "");
        ExpectSound(probe);
        g.t.d.CopyLayerToWorkLayer(0);
        EXPECT_GT(g.t.d.ComputeKnifeOutlineArea(doc::layer::Work), r.L * r.W);
    }
}
