#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L 300, W 200, H 100, T 4, OT 0.5, E 3.5, SC 2; three locks of 40 along L (row from -120 to
// 120, locks at -120, -20, 80, gaps of 60 at -80 and 20), two of 30 along W (row from -65 to
// 65, locks at -65 and 35, one gap of 70 at -35).
void Case300(doc::ModelParams& p) {
    Locked300(p);
    p.BottomLocksL = 3;
    p.LLL = 40;
}

struct Gen : GenDoc {
    explicit Gen(const Setup& tweak = {}) : GenDoc(Case300, tweak) {}
};

}  // namespace

// Le 307, We 223: Y1 214.5, Y2 225.5, Y3 325, XS 253. The ear limit M = 259.5 lies below
// Y3 + 1.5T = 331, so the ears stop at YT = 259.5 but are not short (Y1 + 2T = 222.5).
TEST(DoubleWallTrays, Fefco0423) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0423");
    ExpectLines(probe, {
                           // slot and tab of the first lock, upper side
                           {1, -120, 100, -80, 100},
                           {1, -120, 111.5, -80, 111.5},
                           {1, -120, 100, -120, 111.5},
                           {1, -120, 325, -118, 331},
                           {1, -118, 331, -82, 331},
                           {1, -82, 331, -80, 325},
                           // the same mirrored to the lower side
                           {1, 80, -100, 120, -100},
                           {1, 118, -331, 120, -325},
                           // gaps
                           {2, -80, 111.5, -20, 111.5},
                           {1, 20, -325, 80, -325},
                           // side creases
                           {2, -155.5, 214.5, 155.5, 214.5},
                           {2, -150, -225.5, 150, -225.5},
                           // corner outline, row end and ear hinge (mirrored corner)
                           {1, -153.5, 109.5, -155.5, 111.5},
                           {1, -155.5, 111.5, -155.5, 214.5},
                           {1, -155.5, 214.5, -150, 225.5},
                           {1, -150, 225.5, -150, 325},
                           {1, -150, 325, -120, 325},
                           {2, 120, -111.5, 155.5, -111.5},
                           {2, 153.5, 109.5, 253, 109.5},
                           // ear top with its step down to Y1
                           {1, 253, 259.5, 167.5, 259.5},
                           {1, 167.5, 259.5, 161.5, 214.5},
                           {1, 161.5, 214.5, 155.5, 214.5},
                           // end crease and free edge
                           {2, 153.5, -109.5, 153.5, 109.5},
                           {1, -253, -259.5, -253, 259.5},
                       });
    EXPECT_EQ(probe.countHorizontal(1, 100), 3);    // three slots per side
    EXPECT_EQ(probe.countHorizontal(2, 111.5), 4);  // two gaps and two row ends
    EXPECT_TRUE(probe.hasDimension(-253, -60, -153.5, -60));
    EXPECT_TRUE(probe.hasDimension(90, -111.5, 90, 111.5));
    EXPECT_TRUE(probe.hasDimension(90, 225.5, 90, 325));
    ExpectDoublySymmetric(probe);
    EXPECT_EQ(probe.outlineProblem(), "");
    const Box die = probe.dieBox();
    EXPECT_NEAR(die.minX, -253, kTol);
    EXPECT_NEAR(die.maxX, 253, kTol);
    EXPECT_NEAR(die.maxY, 331, kTol);

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 506);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 662);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
    EXPECT_EQ(g.p.GluingPoints, 0);
    EXPECT_DOUBLE_EQ(g.n.PitchX, 506);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 506);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 300);  // limited ear
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 600);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 590.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 590.5);
    EXPECT_EQ(g.n.AlternateAlongY, 1);
    EXPECT_EQ(g.n.GapMode, 1);
    EXPECT_EQ(g.n.OptimalSet, 1);
}

// The ear limit's three branches and the second nesting vector each gives.
TEST(DoubleWallTrays, Fefco0423EarLimits) {
    struct Case {
        double L, YT, XS;
        bool shortEar;
        double v2OffsetX, v2StepX;
    };
    const Case cases[] = {
        {600, 331, 403, false, 0, 806},         // M = 409.5: no limit
        {100, 159.5, 153, true, 105.5, 306},    // M = 159.5: short ear at M
        {211, 210.5, 208.5, true, 216.5, 433},  // M = 215 > We/2 + H - 1: cut to 210.5
    };
    for (const Case& c : cases) {
        Gen g;
        g.p.L = c.L;
        const LayerProbe probe = g.Run("FEFCO 0423");
        SCOPED_TRACE(c.L);
        const double xe = c.L / 2.0 + 3.5 + 2.0;  // Le/2 + T/2
        EXPECT_TRUE(probe.hasSegment(1, c.XS, -c.YT, c.XS, c.YT));
        EXPECT_EQ(probe.hasSegment(1, c.XS, c.YT, xe, c.YT), c.shortEar);
        EXPECT_EQ(probe.hasSegment(1, xe + 1.5 * 4, 214.5, xe, 214.5), !c.shortEar);
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, c.v2OffsetX);
        EXPECT_DOUBLE_EQ(g.n.AltV2StepX, c.v2StepX);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// One lock: a single slot centred on x = 0 and no gap, the row ending at 20. A lock longer
// than L/n: overlapping slots, the zero or negative gaps refused or drawn, the outline closed.
TEST(DoubleWallTrays, Fefco0423LockRows) {
    {
        Gen g([](doc::ModelParams& p) { p.BottomLocksL = 1; });
        const LayerProbe probe = g.Run("FEFCO 0423");
        ExpectLines(probe,
                    {{1, -20, 100, 20, 100}, {1, 150, 325, 20, 325}, {2, 20, 111.5, 155.5, 111.5}});
        EXPECT_EQ(probe.countHorizontal(1, 100), 1);
        EXPECT_EQ(probe.countHorizontal(1, 325), 2);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.LLL = 100; });  // S/n exactly: gaps of 0
        const LayerProbe probe = g.Run("FEFCO 0423");
        EXPECT_EQ(probe.countHorizontal(1, 100), 3);
        EXPECT_EQ(probe.countHorizontal(2, 111.5), 2);  // only the row ends
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// XB 161.5, XW1..3 264.5, 275.5, 375; YB 111.5, YW1..3 214.5, 225.5, 325; XSC 159.5, YSC 109.5,
// XE 261, YE 229; the end wall's ear ends 2 mm below YW1 (212.5), out of the side strip's row;
// the inner side wall's ear is narrowed to XK = XE - 1.5T = 255 and starts a board below YE
// (233). The side at y < 0 folds its lining in second: it ends a board short
// (155.5), its ears moved in with it, the strip cut free past it; the end walls' strips end at
// W / 2, the walls' tops beyond them knife.
TEST(DoubleWallTrays, Fefco0425) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0425");
    ExpectLines(probe, {
                           // side row: slot, tab, gap
                           {1, -120, 100, -80, 100},
                           {1, -120, 111.5, -80, 111.5},
                           {1, -118, 331, -82, 331},
                           {2, -80, 111.5, -20, 111.5},
                           // end row along y: slot, tab, gap
                           {1, 150, -65, 150, -35},
                           {1, 161.5, -65, 161.5, -35},
                           {1, 375, -65, 381, -63},
                           {1, 381, -63, 381, -37},
                           {2, -161.5, -35, -161.5, 35},
                           {1, 375, -35, 375, 35},
                           // inner side wall's ear
                           {1, 255, 325, 255, 233},
                           {1, 255, 233, 159.5, 233},
                           {2, 159.5, 233, 159.5, 325},
                           {1, 159.5, 233, 159.5, 225.5},
                           // ... and the second side's, a board in
                           {1, 251, -325, 251, -233},
                           {1, 251, -233, 155.5, -233},
                           {2, 155.5, -233, 155.5, -325},
                           {1, 155.5, -233, 155.5, -225.5},
                           {1, 155.5, -225.5, 159.5, -225.5},
                           {1, 120, -325, 251, -325},
                           {1, 159.5, 225.5, 163.5, 214.5},
                           {1, 163.5, 214.5, 163.5, 111.5},
                           {1, 163.5, 111.5, 161.5, 109.5},
                           // end wall and its ear
                           {1, 375, 100, 275.5, 100},
                           {1, 275.5, 100, 264.5, 100},
                           {1, 264.5, 100, 264.5, 109.5},
                           {1, 264.5, 109.5, 261, 109.5},
                           {1, 261, 109.5, 261, 212.5},
                           {1, 261, 212.5, 163.5, 212.5},
                           {2, 261, 109.5, 161.5, 109.5},
                           // row ends
                           {2, 161.5, 65, 161.5, 109.5},
                           {1, 375, 65, 375, 100},
                           {2, 120, 111.5, 163.5, 111.5},
                           {1, 120, 325, 255, 325},
                           // creases of the top strips
                           {2, -159.5, 225.5, 159.5, 225.5},
                           {2, -155.5, -225.5, 155.5, -225.5},
                           {2, -163.5, -214.5, 163.5, -214.5},
                           {2, 264.5, -100, 264.5, 100},
                           {2, -275.5, -100, -275.5, 100},
                       });
    // The end wall's ear keeps out of the side strip's row.
    for (const double y : {229.0, -229.0}) {
        EXPECT_FALSE(probe.hasSegment(1, 261, y, 159.5, y));
        EXPECT_FALSE(probe.hasSegment(1, 159.5, y, 159.5, y > 0 ? 225.5 : -225.5));
    }
    EXPECT_TRUE(probe.hasDimension(-375, -60, -275.5, -60));
    EXPECT_TRUE(probe.hasDimension(90, 214.5, 90, 225.5));
    // The two ends alike, the two sides not.
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_NE(probe.asymmetryUnder(false, true), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    const Box die = probe.dieBox();
    EXPECT_NEAR(die.maxX, 381, kTol);
    EXPECT_NEAR(die.maxY, 331, kTol);

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 762);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 662);
    EXPECT_EQ(g.n.GapMode, 0);
    EXPECT_EQ(g.n.OptimalSet, 1);
    EXPECT_EQ(g.n.AltV1StepX, 1e9);  // not written
}

// A short bottom lowers the end wall's ear (YK = YSC + XB); a narrow one narrows the inner
// side wall's ear twice (XK = XSC + YB - T - 2E).
TEST(DoubleWallTrays, Fefco0425EarLimits) {
    {
        Gen g([](doc::ModelParams& p) {
            p.L = 50;
            p.BottomLocksL = 1;
        });
        const LayerProbe probe = g.Run("FEFCO 0425");
        // XB 36.5, XSC 34.5, XE 136, XK 130; YK 146.
        ExpectLines(
            probe, {{1, 136, 109.5, 136, 146}, {1, 136, 146, 38.5, 146}, {1, 130, 233, 34.5, 233}});
        EXPECT_FALSE(probe.hasSegment(1, 136, 233, 34.5, 233));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.W = 100; });
        const LayerProbe probe = g.Run("FEFCO 0425");
        // YB 61.5, YW3 275, YE 179; XK = 159.5 + 50.5.
        ExpectLines(probe, {{1, 210, 275, 210, 183}, {1, 120, 275, 210, 275}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

namespace {

// The lid tray with TC 10, TFH 25 and two lid locks of 30 (row from -90 to 90, locks at -90
// and 60, one gap of 120 at -60). YA -115.5, YB 107.5, YC -222.5, YD -233.5, YI -337, YF 214.5,
// YG 425.5, YH 529; XA 153.5, XB 157.5, XW 261; R 10, XC 257 (D 103.5); A2 raised to 15.58
// degrees; the front ears limited to YTk = -263.5 (not short), YU 212.75, YN -177.
void Lid(doc::ModelParams& p) {
    p.Closing = 0;
    p.TC = 10;
    p.TFH = 25;
    p.LidLocksL = 2;
    p.LidLLL = 30;
}

}  // namespace

TEST(DoubleWallTrays, Fefco0426Plain) {
    Gen g(Lid);
    const LayerProbe probe = g.Run("FEFCO 0426");
    ExpectLines(probe, {
                           {2, -154, -233.5, 154, -233.5},
                           {2, -159.5, -222.5, 159.5, -222.5},
                           {2, -159.5, 107.5, 159.5, 107.5},
                           {2, -157.5, 214.5, 157.5, 214.5},
                           {2, -153.5, 425.5, 153.5, 425.5},
                           {1, -143.5, 529, 143.5, 529},
                           // bottom row: slot, tab pointing down, gap
                           {1, -120, -115.5, -80, -115.5},
                           {1, -120, -104, -80, -104},
                           {1, -120, -337, -118, -343},
                           {1, -118, -343, -82, -343},
                           {2, -80, -115.5, -20, -115.5},
                           {1, 20, -337, 80, -337},
                           // front wall's edge and the end's slit
                           {2, 120, -115.5, 159.5, -115.5},
                           {1, 120, -337, 154, -337},
                           {1, 154, -337, 154, -233.5},
                           {1, 154, -233.5, 159.5, -222.5},
                           {1, 159.5, -222.5, 159.5, -115.5},
                           {1, -159.5, -115.5, -157.5, -113.5},
                           // end wall with its ears
                           {1, 159.5, 212.75, 261, 212.75},
                           {1, 261, 212.75, 261, -263.5},
                           {1, 261, -263.5, 171.5, -263.5},
                           {1, 171.5, -263.5, 165.5, -222.5},
                           {1, 165.5, -222.5, 159.5, -222.5},
                           {2, 157.5, -113.5, 157.5, 105.5},
                           {2, -157.5, 105.5, -261, 105.5},
                           {1, 157.5, 105.5, 159.5, 107.5},
                           {1, 159.5, 212.75, 153.5, 218},
                           // tuck flap side and dust flap
                           {1, 153.5, 519, 153.5, 422},
                           {2, -153.5, 218, -153.5, 422},
                           {1, 153.5, 218, 249.58819045, 243.74675303},
                           {1, -153.5, 422, -249.6862315, 395.1762541},
                           {1, 257, 253.4060113, 257, 385.54380061},
                       });
    ExpectArcs(probe, {{1, 143.5, 519, 10, 0, 90},
                       {1, -143.5, 519, 10, 90, 180},
                       {1, 247, 253.4060113, 10, 285, 360},
                       {1, -247, 253.4060113, 10, 180, 255}});
    EXPECT_TRUE(probe.hasArc(1, 247, 385.54380061, 10, 0, 90 - 15.58235267, 1e-6));
    EXPECT_EQ(probe.arcCountByKind(1), 6);
    EXPECT_TRUE(probe.hasDimension(-261, -75.5, -157.5, -75.5));
    EXPECT_TRUE(probe.hasDimension(90, 425.5, 90, 529));
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    const Box die = probe.dieBox();
    EXPECT_NEAR(die.minX, -261, kTol);
    EXPECT_NEAR(die.minY, -343, kTol);
    EXPECT_NEAR(die.maxY, 529, kTol);

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 522);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 872);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 1058);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 686);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 1058);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 686);
    EXPECT_EQ(g.n.OptimalSet, 2);
    EXPECT_EQ(g.n.GapMode, 0);
}

// Postal lock: lid locks with tongues, front and lid creases only in the gaps and beyond the
// row, and the end ears notched at YN = -177 (XB + H - T = 253.5).
TEST(DoubleWallTrays, Fefco0426PostalLock) {
    Gen g([](doc::ModelParams& p) {
        Lid(p);
        p.Closing = 1;
    });
    const LayerProbe probe = g.Run("FEFCO 0426");
    ExpectLines(probe, {
                           {1, -90, 425.5, -90, 433},
                           {1, -90, 433, -60, 433},
                           {1, -60, 433, -60, 425.5},
                           {1, -90, -233.5, -90, -193.5},
                           {1, -80, -243.5, -70, -243.5},
                           {1, -60, -233.5, -60, -193.5},
                           {2, -90, -218.5, -60, -218.5},
                           {2, -90, -193.5, -60, -193.5},
                           {2, -60, -233.5, 60, -233.5},
                           {2, -60, -222.5, 60, -222.5},
                           {2, -60, 425.5, 60, 425.5},
                           {2, 90, -233.5, 154, -233.5},
                           {2, -90, -222.5, -159.5, -222.5},
                           {2, 90, 425.5, 153.5, 425.5},
                           {1, 261, 212.75, 261, -177},
                           {1, 261, -177, 253.5, -177},
                           {1, 253.5, -177, 253.5, -263.5},
                           {1, 253.5, -263.5, 171.5, -263.5},
                       });
    ExpectArcs(probe, {{1, -75, 433, 10, 180, 360},
                       {1, -80, -233.5, 10, 180, 270},
                       {1, 80, -233.5, 10, 270, 360}});
    EXPECT_FALSE(probe.hasSegment(2, -154, -233.5, 154, -233.5));
    EXPECT_FALSE(probe.hasSegment(1, 261, 212.75, 261, -263.5));
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Thumb cut: two half circles joined by straight cuts at x = +-TC, creases only outside them;
// the ear limit includes TC (YTk -253.5). With TC 0 the arcs are refused, the rest is drawn.
TEST(DoubleWallTrays, Fefco0426ThumbCut) {
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.Closing = 2;
        });
        const LayerProbe probe = g.Run("FEFCO 0426");
        EXPECT_TRUE(probe.hasArc(1, 0, -222.5, 10, 0, 180));
        EXPECT_TRUE(probe.hasArc(1, 0, -233.5, 10, 180, 360));
        ExpectLines(probe, {{1, 10, -233.5, 10, -222.5},
                            {1, -10, -233.5, -10, -222.5},
                            {2, 10, -233.5, 154, -233.5},
                            {2, -10, -222.5, -159.5, -222.5},
                            {2, -153.5, 425.5, 153.5, 425.5},
                            {1, 261, 212.75, 261, -253.5}});
        EXPECT_EQ(probe.countHorizontal(2, -233.5), 2);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.Closing = 2;
            p.TC = 0;
        });
        const LayerProbe probe = g.Run("FEFCO 0426");
        EXPECT_FALSE(probe.hasArc(1, 0, -222.5, 0, 0, 180));
        EXPECT_TRUE(probe.hasSegment(1, 0, -233.5, 0, -222.5));
        EXPECT_TRUE(ResultsFinite(g.t.d));
    }
}

// The radius steps from 5 to 10 at H + E = 20; a shallow lid limits the dust flaps to
// XA + 0.9 W (W 110: XC 252.5, below XA + W - R = 253.5).
TEST(DoubleWallTrays, Fefco0426RadiusAndDustFlapLimit) {
    struct Case {
        double H, W, R, XC;
    };
    const Case cases[] = {{16, 200, 5, 173}, {16.5, 200, 10, 173.5}, {100, 110, 10, 252.5}};
    for (const Case& c : cases) {
        Gen g([](doc::ModelParams& p) { Lid(p); });
        g.p.H = c.H;
        g.p.W = c.W;
        const LayerProbe probe = g.Run("FEFCO 0426");
        SCOPED_TRACE(c.H);
        const double YH = c.W / 2.0 + 7.5 + c.H + 7.0 + c.W + 11.0 + c.H + 3.5;
        EXPECT_TRUE(probe.hasArc(1, 153.5 - c.R, YH - c.R, c.R, 0, 90));
        EXPECT_EQ(probe.countVertical(1, c.XC), 1);  // the dust flap's free edge
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The bottom is the 0423 tray; the lid (Ll 310, Wl 227, H2 60, one lid lock of 30 along y) is
// the same tray turned: Li/2 117, Lo/2 166.5, XW1..3 229.5, 240.5, 300, YS 176.5, the ears
// limited to XT = 278; the end walls carry a thumb cut of radius TC 10.
TEST(DoubleWallTrays, Fefco0330) {
    Gen g([](doc::ModelParams& p) {
        p.H2 = 60;
        p.TC = 10;
        p.LidLengthCorrection = 2;
        p.LidWidthCorrection = 3;
        p.LidLocksW = 1;
        p.LidLLW = 30;
    });
    const LayerProbe bottom = g.Run("FEFCO 0330");
    EXPECT_TRUE(bottom.hasSegment(1, 253, 259.5, 167.5, 259.5));
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 590.5);
    EXPECT_EQ(g.n.GapMode, 1);

    const LayerProbe lid(g.t.d, 1);
    ExpectLines(lid, {
                         {1, -278, 176.5, -10, 176.5},
                         {1, 10, 176.5, 278, 176.5},
                         {1, 10, -176.5, 278, -176.5},
                         {1, 155, -15, 155, 15},
                         {1, -166.5, -15, -166.5, 15},
                         {1, 300, -15, 306, -13},
                         {1, 306, -13, 306, 13},
                         {2, 240.5, -113.5, 240.5, 113.5},
                         {2, -166.5, 119, -166.5, 15},
                         {2, 164.5, 117, 164.5, 176.5},
                         {1, 278, 176.5, 278, 131},  // ear top, not short
                         {2, -164.5, -117, 164.5, -117},
                     });
    EXPECT_TRUE(lid.hasArc(1, 0, 176.5, 10, 180, 360));
    EXPECT_TRUE(lid.hasArc(1, 0, -176.5, 10, 0, 180));
    EXPECT_TRUE(lid.hasDimension(-300, -68.1, -240.5, -68.1));
    EXPECT_TRUE(lid.hasDimension(93, 117, 93, 176.5));
    EXPECT_EQ(lid.asymmetryUnder(true, true), "");
    EXPECT_EQ(lid.outlineProblem(), "");

    EXPECT_DOUBLE_EQ(g.p.LidFoldedLength, 612);
    EXPECT_NEAR(g.p.LidFoldedWidth, 353, 1e-4);  // extents kept in single precision
    EXPECT_DOUBLE_EQ(g.p.LidFoldedThickness, 4);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1OffsetX, 612);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1StepX, 612);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1OffsetY, 0);
    EXPECT_NEAR(g.n.LidAltV1StepY, 353, 1e-4);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2OffsetX, 584);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2StepX, 584);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2OffsetY, 227);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2StepY, 454);
    EXPECT_EQ(g.n.LidAlternateAlongY, 0);
    EXPECT_EQ(g.n.LidOptimalSet, 1);
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 1);
}

// TC 0 gives straight end-wall edges; a negative TC is drawn the same rather than leaving the
// end walls open.
TEST(DoubleWallTrays, Fefco0330ThumbCutRadius) {
    for (double tc : {0.0, -5.0}) {
        Gen g([](doc::ModelParams& p) {
            p.H2 = 60;
            p.LidLengthCorrection = 2;
            p.LidWidthCorrection = 3;
        });
        g.p.TC = tc;
        g.Run("FEFCO 0330");
        const LayerProbe lid(g.t.d, 1);
        SCOPED_TRACE(tc);
        EXPECT_TRUE(lid.hasSegment(1, -278, 176.5, 278, 176.5));
        EXPECT_EQ(lid.arcCountByKind(1), 0);
        EXPECT_EQ(lid.outlineProblem(), "");
    }
}

namespace {

void SlotEars(doc::ModelParams& p) {
    p.SW = 6;
    p.SE = 1;
    p.H2 = 60;
    p.TC = 10;
    p.LidLengthCorrection = 2;
    p.LidWidthCorrection = 3;
}

}  // namespace

// Bottom: Le 307, We 223, XS 253, Y1..3 214.5, 225.5, 325; slot centres YA 111.5, ears stopped
// at YT 259.5 (half the length), cI = sqrt 5, cS 3. Lid (Wl 227, Ll 310, H2 60): Le' 234,
// We' 333, XS' 176.5, Y3' = We'/2 + 2 H2 + 2.5T = 296.5, YT' 278.
TEST(DoubleWallTrays, Fefco0331) {
    Gen g(SlotEars);
    const LayerProbe bottom = g.Run("FEFCO 0331");
    ExpectLines(bottom, {
                            {2, -150.5, 111.5, 150.5, 111.5},
                            {2, -150.5, -214.5, 150.5, -214.5},
                            {2, -150.5, 225.5, 150.5, 225.5},
                            {1, -150.5, 325, 150.5, 325},
                            {1, 150.5, 111.5, 150.5, 325},
                            {1, -156.5, -111.5, -156.5, -259.5},
                            {2, 153.5 + std::sqrt(5.0), 109.5, 253, 109.5},
                            {1, 253, 259.5, 156.5, 259.5},
                            {2, -153.5, -108.5, -153.5, 108.5},
                            {1, 253, -259.5, 253, 259.5},
                        });
    EXPECT_TRUE(bottom.hasArc(1, 153.5, 111.5, 3, 180, 360));
    EXPECT_TRUE(bottom.hasArc(1, 153.5, -111.5, 3, 0, 180));
    EXPECT_TRUE(bottom.hasDimension(90, 214.5, 90, 225.5));
    EXPECT_EQ(bottom.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 506);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 650);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 301);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 602);  // short ears: the slot-to-slot span steps
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 584.5);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 506);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 650);

    const LayerProbe lid(g.t.d, 1);
    ExpectLines(lid, {
                         {1, 296.5, -114, 296.5, 114},
                         {1, 166.5, 114, 296.5, 114},
                         {1, -278, 176.5, -10, 176.5},
                         {1, 10, -176.5, 278, -176.5},
                         {2, -163.5, -117, 163.5, -117},
                     });
    EXPECT_TRUE(lid.hasArc(1, 0, 176.5, 10, 180, 360));
    EXPECT_TRUE(lid.hasArc(1, 166.5, 117, 3, 90, 270));
    EXPECT_EQ(lid.asymmetryUnder(true, true), "");
    EXPECT_EQ(lid.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.n.LidAltV2OffsetX, 574.5);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2OffsetY, 228);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2StepY, 456);
    EXPECT_DOUBLE_EQ(g.p.LidFoldedLength, 593);
    EXPECT_EQ(g.n.LidAlternateAlongY, 0);
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 1);
}

// SE at least half the slot width: the ear's hinge starts a full half slot from the end crease.
// A long tray keeps its ears to the wall's edge and steps by the die box.
TEST(DoubleWallTrays, Fefco0331HingeAndLongTray) {
    {
        Gen g([](doc::ModelParams& p) {
            SlotEars(p);
            p.SE = 3;
        });
        const LayerProbe probe = g.Run("FEFCO 0331");
        EXPECT_TRUE(probe.hasSegment(2, 156.5, 109.5, 253, 109.5));
    }
    {
        Gen g([](doc::ModelParams& p) {
            SlotEars(p);
            p.L = 600;
        });
        const LayerProbe probe = g.Run("FEFCO 0331");
        EXPECT_TRUE(probe.hasSegment(1, 403, 325, 306.5, 325));
        EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 806);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The 0330 lid drawn as a bottom from L 300, W 200, H 100 with two locks of 30 along y: Li/2
// 103.5 (W/2 + E), Lo/2 161.5, XW1..3 264.5, 275.5, 375, YS 203; XT limited to
// Lo/2 - SC + W/2 = 259.5, a short ear (XW1 + 2T above it); plain end-wall edges.
TEST(DoubleWallTrays, Fefco0422) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0422");
    ExpectLines(probe, {
                           {1, -259.5, 203, 259.5, 203},
                           {1, 259.5, 203, 259.5, 105.5},  // the short ear's top
                           {1, 150, -65, 150, -35},
                           {1, 375, 35, 381, 37},
                           {2, 275.5, -100, 275.5, 100},
                           {1, 375, -35, 375, 35},
                           {2, 161.5, -35, 161.5, 35},
                       });
    EXPECT_EQ(probe.arcCountByKind(1), 0);
    EXPECT_TRUE(probe.hasDimension(-375, -60, -275.5, -60));
    EXPECT_TRUE(probe.hasDimension(90, 103.5, 90, 203));
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 762);
    EXPECT_NEAR(g.p.FoldedWidth, 406, 1e-4);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 762);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 259.5 + 381);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 205.5);  // short ear: W/2 + (T + Li)/2
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 411);      // W + Li + T above 2 x max y
    EXPECT_EQ(g.n.AlternateAlongY, 0);
    EXPECT_EQ(g.n.GapMode, 0);
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 0);
}

// One-piece box, TFH 25 (R 10): xL 153.5, xA 155.5, xB 262.5, the side flaps ending at
// xF = xL + W/2 + E + T/2 = 259 before xB; y1 103.5, y2 314.5, y3 423.5, y4 630.5, yP 111, yQ 311.
TEST(DoubleWallTrays, Fefco0420) {
    Gen g(Lid);
    const LayerProbe probe = g.Run("FEFCO 0420");
    ExpectLines(probe, {
                           {1, 259, 0, 259, 101.5},          {1, 153.5, 103.5, 155.5, 101.5},
                           {1, 155.5, 101.5, 262.5, 101.5},  {1, 262.5, 111, 277.5, 111},
                           {1, 287.5, 121, 287.5, 301},      {1, -277.5, 311, -262.5, 311},
                           {1, 262.5, 316.5, 155.5, 316.5},  {1, 155.5, 316.5, 153.5, 314.5},
                           {1, 259, 316.5, 259, 418},        {1, -259, 418, -153.5, 418},
                           {1, 153.5, 418, 155.5, 423.5},    {1, 155.5, 423.5, 155.5, 630.5},
                           {1, 155.5, 630.5, 151.5, 630.5},  {1, 151.5, 630.5, 151.5, 645.5},
                           {1, -141.5, 655.5, 141.5, 655.5}, {1, -259, 0, 259, 0},
                           {2, -151.5, 630.5, 151.5, 630.5}, {2, -153.5, 0, -153.5, 103.5},
                           {2, 155.5, 101.5, 155.5, 316.5},  {2, 153.5, 314.5, 153.5, 418},
                           {2, 262.5, 111, 262.5, 311},      {2, -155.5, 423.5, 155.5, 423.5},
                       });
    ExpectArcs(probe, {{1, 277.5, 121, 10, 270, 360},
                       {1, -277.5, 301, 10, 90, 180},
                       {1, 141.5, 645.5, 10, 0, 90}});
    EXPECT_TRUE(probe.hasDimension(-287.5, 143.5, -262.5, 143.5));
    EXPECT_TRUE(probe.hasDimension(90, 630.5, 90, 655.5));
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    const Box die = probe.dieBox();
    EXPECT_NEAR(die.maxX, 287.5, kTol);
    EXPECT_NEAR(die.minY, 0, kTol);
    EXPECT_NEAR(die.maxY, 655.5, kTol);

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 575);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 655.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 546.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 546.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 655.5);  // 2 xB does not exceed the offset
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 655.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 518);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 734.5);
    EXPECT_DOUBLE_EQ(g.n.AltV3OffsetX, 575);
    EXPECT_DOUBLE_EQ(g.n.AltV3OffsetY, 0);
    EXPECT_EQ(g.n.AlternateAlongY, 0);
    EXPECT_EQ(g.n.GapMode, 1);
    EXPECT_EQ(g.n.OptimalSet, 3);
}

// Postal lock: tongues TFH below and into the front wall, slots with thumb notches in the
// lid's front crease, creases and edge only in the gaps. Thumb cut: a half circle in the edge.
TEST(DoubleWallTrays, Fefco0420Closings) {
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.Closing = 1;
        });
        const LayerProbe probe = g.Run("FEFCO 0420");
        ExpectLines(probe, {
                               {1, -90, -15, -90, 25},
                               {1, -80, -25, -70, -25},
                               {1, -60, -15, -60, 25},
                               {2, -90, -3.5, -60, -3.5},
                               {2, -90, 25, -60, 25},
                               {1, -90, 630.5, -90, 638},
                               {1, -90, 638, -60, 638},
                               {1, -60, 630.5, -60, 638},
                               {2, -60, 630.5, 60, 630.5},
                               {1, -60, 0, 60, 0},
                               {1, 259, 0, 90, 0},
                               {2, 90, 630.5, 151.5, 630.5},
                           });
        EXPECT_TRUE(probe.hasArc(1, -75, 638, 10, 180, 360));
        EXPECT_TRUE(probe.hasArc(1, -80, -15, 10, 180, 270));
        EXPECT_FALSE(probe.hasSegment(2, -151.5, 630.5, 151.5, 630.5));
        EXPECT_NEAR(probe.dieBox().minY, -25, kTol);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.Closing = 2;
        });
        const LayerProbe probe = g.Run("FEFCO 0420");
        ExpectLines(probe,
                    {{1, 259, 0, 10, 0}, {1, -259, 0, -10, 0}, {2, -151.5, 630.5, 151.5, 630.5}});
        EXPECT_TRUE(probe.hasArc(1, 0, 0, 10, 0, 180));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// TFH below 20 gives radius 5; a deep box lets the side flaps run to xB.
TEST(DoubleWallTrays, Fefco0420RadiusAndSideFlaps) {
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.TFH = 15;
        });
        const LayerProbe probe = g.Run("FEFCO 0420");
        EXPECT_TRUE(probe.hasArc(1, 272.5, 116, 5, 270, 360));
        EXPECT_TRUE(probe.hasArc(1, 146.5, 640.5, 5, 0, 90));
    }
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.W = 400;
        });
        const LayerProbe probe = g.Run("FEFCO 0420");
        EXPECT_TRUE(probe.hasSegment(1, 262.5, 0, 262.5, 101.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Double end walls with two locks of 30 along W: Wf/2 105.5, Le/2 161.5, X1 266.5, X2 277.5,
// X3 379, yA 207 (front edge -207), yH 212.5, yL 419.5; the ears stop at M = 259.5, short.
TEST(DoubleWallTrays, Fefco0421) {
    Gen g(Lid);
    const LayerProbe probe = g.Run("FEFCO 0421");
    ExpectLines(probe,
                {
                    {1, 150, -65, 161.5, -65},         {1, 161.5, -65, 161.5, -35},
                    {1, 379, -65, 385, -63},           {2, 161.5, -35, 161.5, 35},
                    {1, -379, -35, -379, 35},          {2, 266.5, -107.5, 266.5, 107.5},
                    {2, -277.5, -102, -277.5, 102},    {1, 259.5, 207, 159.5, 207},
                    {1, 159.5, 207, 161.5, 212.5},     {1, 161.5, 212.5, 161.5, 419.5},
                    {1, -161.5, 419.5, -150, 419.5},   {1, 150, 419.5, 150, 434.5},
                    {1, 159.5, -105.5, 161.5, -107.5}, {1, 266.5, 107.5, 277.5, 102},
                    {1, 379, -102, 379, -65},          {2, 159.5, 105.5, 159.5, 207},
                    {2, -161.5, -65, -161.5, -107.5},  {1, 259.5, 207, 259.5, 107.5},  // short ear
                    {1, -259.5, -207, -259.5, -107.5}, {2, -159.5, -105.5, 159.5, -105.5},
                    {1, -259.5, -207, 259.5, -207},    {2, -161.5, 212.5, 161.5, 212.5},
                    {1, -140, 444.5, 140, 444.5},      {2, -150, 419.5, 150, 419.5},
                });
    EXPECT_TRUE(probe.hasArc(1, 140, 434.5, 10, 0, 90));
    EXPECT_TRUE(probe.hasDimension(-379, -60, -277.5, -60));
    EXPECT_TRUE(probe.hasDimension(90, -207, 90, -105.5));
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 770);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 651.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 237.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 644.5);  // XT + max x: the offset stays below yA
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 644.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 546.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 309);  // Wf/2 - E + yA
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 651.5);
    EXPECT_DOUBLE_EQ(g.n.AltV3OffsetX, 770);
    EXPECT_EQ(g.n.GapMode, 3);
    EXPECT_EQ(g.n.OptimalSet, 3);
}

// The ear limit: cut back to X1 - T/2 - 1 (W 220) or not limited at all (W 600); and the
// postal lock's tongues about yG = -(Wf/2 + H) folding on yG - 2E + SC.
TEST(DoubleWallTrays, Fefco0421EarsAndPostalLock) {
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.W = 220;
        });
        const LayerProbe probe = g.Run("FEFCO 0421");
        EXPECT_TRUE(probe.hasSegment(1, 263.5, 217, 263.5, 117.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.W = 600;
        });
        const LayerProbe probe = g.Run("FEFCO 0421");
        ExpectLines(probe, {{1, 385, 407, 385, 319.5},
                            {1, 385, 319.5, 266.5, 313.5},
                            {1, 266.5, 313.5, 266.5, 307.5}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.Closing = 1;
        });
        const LayerProbe probe = g.Run("FEFCO 0421");
        ExpectLines(probe, {{1, -90, -220.5, -90, -180.5},
                            {2, -90, -210.5, -60, -210.5},
                            {2, -90, -180.5, -60, -180.5},
                            {1, -90, 427, -60, 427},
                            {1, -60, -207, 60, -207},
                            {1, 259.5, -207, 90, -207},
                            {2, 90, 419.5, 150, 419.5}});
        EXPECT_FALSE(probe.hasSegment(2, -150, 419.5, 150, 419.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// A deep tuck flap raises the first vector's y offset past the ears' levels: X3 + XT once it
// clears the row's end, Le/2 + max x once it clears the top strip.
TEST(DoubleWallTrays, Fefco0421FirstVectorByTuckFlap) {
    struct Case {
        double TFH, v1y, v1x;
    };
    const Case cases[] = {{90, 302.5, 638.5}, {100, 312.5, 546.5}};
    for (const Case& c : cases) {
        Gen g([](doc::ModelParams& p) { Lid(p); });
        g.p.TFH = c.TFH;
        g.Run("FEFCO 0421");
        SCOPED_TRACE(c.TFH);
        EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, c.v1y);
        EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, c.v1x);
    }
}

// A closing value outside 0..2 (a damaged file) is drawn as the plain closing, so the front
// wall keeps its edge or folds and the blank stays closed.
TEST(DoubleWallTrays, UnknownClosingDrawsThePlainOne) {
    struct Case {
        const char* name;
        Seg plain;
    };
    const Case cases[] = {
        {"FEFCO 0420", {1, -259, 0, 259, 0}},
        {"FEFCO 0421", {1, -259.5, -207, 259.5, -207}},
        {"FEFCO 0426", {2, -154, -233.5, 154, -233.5}},
    };
    for (const Case& c : cases) {
        Gen g([](doc::ModelParams& p) {
            Lid(p);
            p.Closing = 7;
        });
        const LayerProbe probe = g.Run(c.name);
        SCOPED_TRACE(c.name);
        ExpectLines(probe, {c.plain});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}
