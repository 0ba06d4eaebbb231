#include <gtest/gtest.h>

#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The mailer (L 300, W 200, H 100, T 4, E 3.5, OT 0.5, SC 2, TFH 30, TC 15) with H2 50, SW 6
// and DH 50; two lid locks of 40 over the length (at -95 and 55, one gap of 110 from -55, row
// ends +-95) and two width locks of 30.
void Case300(doc::ModelParams& p) {
    Mailer300(p);
    p.H2 = 50;
    p.SW = 6;
    p.DH = 50;
}

struct Gen : GenDoc {
    explicit Gen(const Setup& tweak = {}) : GenDoc(Case300, tweak) {}
};

}  // namespace

// XA 153.5, XB 157.5, XD 361, XD2 365; Y1 115, Y1S 113, Y2 322, Ym1 -211, YF -318.5, YA -218.5;
// YE = SC - L/2 = -148 lies above Ym1 (not limited), YQ 263, Bv 130 tan 15; tuck radius 10.
TEST(DoubleWallFolders, Fefco0443Plain) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0443");
    ExpectLines(probe, {
                           // the front wall's ear
                           {1, 153.5, -318.5, 361, -318.5},
                           {1, 361, -318.5, 361, -218.5},
                           {2, 153.5, -318.5, 153.5, -218.5},
                           {1, 361, -218.5, 153.5, -218.5},
                           // bottom end, slot and the end panel's separate lower edge
                           {1, 153.5, -218.5, 154.5, -211},
                           {1, 154.5, -211, 154.5, 2},
                           {1, 154.5, 2, 160.5, 2},
                           {1, 160.5, 2, 160.5, -148},
                           {1, 160.5, -148, 365, -148},
                           // the end panel
                           {1, -365, -148, -365, 2},
                           {1, 365, 2, 365, 113},
                           {1, 365, 113, 361, 113},
                           {1, 361, 113, 361, 133},
                           {1, 361, 133, 361 - 130 * 0.26794919, 263},
                           {1, 361 - 130 * 0.26794919, 263, 159.5, 263},
                           {2, 157.5, 2, 157.5, 113},
                           {2, 160.5, 2, 365, 2},
                           {2, -157.5, 113, -361, 113},
                           // back wall and lid ends
                           {1, 157.5, 113, 159.5, 115},
                           {1, 159.5, 115, 159.5, 322},
                           {1, 159.5, 322, 150, 322},
                           {1, -150, 322, -150, 342},
                           // across the blank
                           {1, -153.5, -318.5, 153.5, -318.5},
                           {1, -140, 352, 140, 352},
                           {2, -154.5, -211, 154.5, -211},
                           {2, -154.5, 0, 154.5, 0},
                           {2, -159.5, 115, 159.5, 115},
                           {2, -150, 322, 150, 322},
                       });
    EXPECT_TRUE(probe.hasArc(1, 140, 342, 10, 0, 90));
    EXPECT_TRUE(probe.hasArc(1, -140, 342, 10, 90, 180));
    EXPECT_TRUE(probe.hasDimension(-153.5, -288.5, 153.5, -288.5));
    EXPECT_TRUE(probe.hasDimension(157.5, 30, 365, 30));
    EXPECT_TRUE(probe.hasDimension(90, 322, 90, 352));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");

    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 730);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 670.5);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
    EXPECT_EQ(g.p.GluingPoints, 0);
    EXPECT_DOUBLE_EQ(g.n.PitchX, 730);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 670.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 730);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 730);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 33.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 670.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 730);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 730);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 33.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 670.5);
    EXPECT_EQ(g.n.AlternateAlongY, 0);
    EXPECT_EQ(g.n.GapMode, 0);
    EXPECT_EQ(g.n.OptimalSet, 1);
}

// The postal lock: slots with thumb notches on the lid's front crease, tongues hanging from the
// front wall (Yc -322, tongue base -348), creases on Y2 only in the gap and beyond the row.
TEST(DoubleWallFolders, Fefco0443PostalLock) {
    Gen g([](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe probe = g.Run("FEFCO 0443");
    ExpectLines(probe, {
                           {1, 153.5, -318.5, 95, -318.5},
                           {1, -153.5, -318.5, -95, -318.5},
                           {1, 55, 322, 55, 329.5},
                           {1, 55, 329.5, 95, 329.5},
                           {1, 95, 329.5, 95, 322},
                           {1, 55, -338, 55, -292},
                           {1, 65, -348, 85, -348},
                           {1, 95, -338, 95, -292},
                           {2, 55, -322, 95, -322},
                           {2, -95, -292, -55, -292},
                           {2, -55, 322, 55, 322},
                           {1, -55, -318.5, 55, -318.5},
                           {2, -95, 322, -150, 322},
                           {2, 95, 322, 150, 322},
                       });
    ExpectArcs(
        probe,
        {{1, 75, 329.5, 15, 180, 360}, {1, -85, -338, 10, 180, 270}, {1, -65, -338, 10, 270, 360}});
    EXPECT_FALSE(probe.hasSegment(2, -150, 322, 150, 322));
    EXPECT_FALSE(probe.hasSegment(1, -153.5, -318.5, 153.5, -318.5));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 700);

    // Without locks the two pieces of the front edge meet in the middle.
    Gen none([](doc::ModelParams& p) {
        p.Closing = 1;
        p.LidLocksL = 0;
    });
    const LayerProbe bare = none.Run("FEFCO 0443");
    EXPECT_TRUE(bare.hasSegment(1, 153.5, -318.5, 0, -318.5));
    EXPECT_TRUE(bare.hasSegment(2, 0, 322, 150, 322));
    EXPECT_EQ(bare.outlineProblem(), "");
}

// Thumb cut in the front edge; with TC 0 the arc is refused and the two pieces meet at x = 0;
// a negative TC cuts nothing rather than overlapping the two pieces.
TEST(DoubleWallFolders, Fefco0443ThumbCut) {
    struct Case {
        double TC, end;
        bool arc;
    };
    for (const Case c : {Case{15, 15, true}, Case{0, 0, false}, Case{-8, 0, false}}) {
        Gen g;
        g.p.Closing = 2;
        g.p.TC = c.TC;
        const LayerProbe probe = g.Run("FEFCO 0443");
        EXPECT_TRUE(probe.hasSegment(1, 153.5, -318.5, c.end, -318.5)) << c.TC;
        EXPECT_TRUE(probe.hasSegment(1, -153.5, -318.5, -c.end, -318.5)) << c.TC;
        EXPECT_EQ(probe.hasArc(1, 0, -318.5, c.TC, 0, 180), c.arc) << c.TC;
        EXPECT_EQ(probe.arcCountByKind(1), c.arc ? 3 : 2) << c.TC;
        EXPECT_TRUE(probe.hasSegment(2, -150, 322, 150, 322)) << c.TC;
        EXPECT_EQ(probe.outlineProblem(), "") << c.TC;
    }
}

// The end panels' lower edge YE = SC - L/2: above Ym1 as drawn (see above), between YA and Ym1
// raised to Ym1 (L 430), below YA (a long box, L 500) cut at YA and drawn from XD2 as the ear's
// foot, without the separate edge.
TEST(DoubleWallFolders, Fefco0443EndPanelLowerEdge) {
    {
        Gen g([](doc::ModelParams& p) { p.L = 430; });
        const LayerProbe probe = g.Run("FEFCO 0443");
        ExpectLines(probe, {{1, 225.5, 2, 225.5, -211}, {1, 225.5, -211, 430, -211}});
        EXPECT_TRUE(probe.hasSegment(1, 426, -218.5, 218.5, -218.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.L = 500; });
        const LayerProbe probe = g.Run("FEFCO 0443");
        ExpectLines(probe, {{1, 260.5, 2, 260.5, -218.5},
                            {1, 465, -218.5, 253.5, -218.5},
                            {1, 465, -218.5, 465, 2}});
        EXPECT_FALSE(probe.hasSegment(1, 461, -218.5, 253.5, -218.5));
        EXPECT_FALSE(probe.hasSegment(1, 260.5, -218.5, 465, -218.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The tuck radius steps from 5 to 10 at TFH 20, in both styles.
TEST(DoubleWallFolders, TuckRadius) {
    struct Case {
        double TFH, R;
    };
    for (const char* name : {"FEFCO 0443", "FEFCO 0444"})
        for (const Case c : {Case{19.5, 5}, Case{20, 10}}) {
            Gen g;
            g.p.TFH = c.TFH;
            const LayerProbe probe = g.Run(name);
            EXPECT_TRUE(probe.hasArc(1, 150 - c.R, 322 + c.TFH - c.R, c.R, 0, 90))
                << name << " " << c.TFH;
            EXPECT_TRUE(probe.hasSegment(1, -150 + c.R, 322 + c.TFH, 150 - c.R, 322 + c.TFH))
                << name << " " << c.TFH;
        }
}

// YmS -213, YF -324, YD -374, YE = YmS + L/2 = -63 (not limited), Bv 30 tan 15; the front edge
// spans +-(XB + T + E) = +-165.
TEST(DoubleWallFolders, Fefco0444Plain) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0444");
    ExpectLines(probe, {
                           // the end panel on the back wall
                           {1, 153.5, 107.5, 361, 107.5},
                           {1, 361, 107.5, 361, 7.5},
                           {2, 153.5, 107.5, 153.5, 7.5},
                           {1, 361, 7.5, 153.5, 7.5},
                           {1, 153.5, 7.5, 154.5, 0},
                           {1, 154.5, 0, 154.5, -213},
                           {1, 154.5, -213, 160.5, -213},
                           {1, 160.5, -213, 160.5, -63},
                           {1, 160.5, -63, 365, -63},
                           {1, 365, -63, 365, -213},
                           {2, 160.5, -213, 365, -213},
                           // the front wall's dust flap
                           {1, -365, -324, -365, -213},
                           {1, 165, -324, 165, -344},
                           {1, 165, -344, 165 + 30 * 0.26794919, -374},
                           {1, 165 + 30 * 0.26794919, -374, 365, -374},
                           {1, 365, -374, 365, -324},
                           {2, 157.5, -324, 157.5, -213},
                           {2, 165, -324, 365, -324},
                           // back wall and lid ends
                           {1, 153.5, 107.5, 157.5, 115},
                           {1, 157.5, 115, 157.5, 322},
                           {1, 157.5, 322, 150, 322},
                           // across the blank
                           {1, -165, -324, 165, -324},
                           {2, -157.5, 115, 157.5, 115},
                           {2, -154.5, -211, 154.5, -211},
                           {2, -150, 322, 150, 322},
                       });
    EXPECT_TRUE(probe.hasDimension(-365, -294, -157.5, -294));
    EXPECT_TRUE(probe.hasDimension(153.5, 30, 361, 30));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 730);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 726);
    EXPECT_DOUBLE_EQ(g.n.PitchX, 730);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 676);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 676);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 676);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 730);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, -22);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, -22);
    EXPECT_EQ(g.n.OptimalSet, 1);
}

// PitchY of 0444: MaxY - YF, with the postal lock - SC + TFH, raised to Y1 - E - T - MinY for
// deep dust flaps (DH 300: MinY -624).
TEST(DoubleWallFolders, Fefco0444PitchY) {
    struct Case {
        int closing;
        double DH, pitch;
    };
    for (const Case c :
         {Case{0, 50, 676}, Case{1, 50, 704}, Case{2, 50, 676}, Case{0, 300, 731.5}}) {
        Gen g;
        g.p.Closing = c.closing;
        g.p.DH = c.DH;
        const LayerProbe probe = g.Run("FEFCO 0444");
        EXPECT_DOUBLE_EQ(g.n.PitchY, c.pitch) << c.closing << " " << c.DH;
        EXPECT_DOUBLE_EQ(g.n.AltV1StepY, c.pitch) << c.closing << " " << c.DH;
        EXPECT_EQ(probe.outlineProblem(), "") << c.closing << " " << c.DH;
    }
    Gen g([](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe probe = g.Run("FEFCO 0444");
    ExpectLines(probe,
                {{1, 165, -324, 95, -324}, {1, -55, -324, 55, -324}, {1, 55, -338, 55, -292}});
}

// A postal-lock tongue that hangs below the front wall's edge by less than its corner radius
// (TFH 20 + SC 2 - 2 T = 6 on board 8, radius 10) rounds its corners with that depth, so its
// sides start on the edge and the outline closes.
TEST(DoubleWallFolders, Fefco0444ShallowTongue) {
    Gen g([](doc::ModelParams& p) {
        p.Closing = 1;
        p.TFH = 20;
        p.Thickness = 8;
        p.EffectiveThickness = 7.5f;
    });
    const LayerProbe probe = g.Run("FEFCO 0444");
    const double YF = -(200 + 8 + 15) - 100 - 16 - 15 + 2;
    ExpectLines(probe, {{1, -55, YF, 55, YF}, {1, 55, YF, 55, YF + 26}});
    ExpectArcs(probe, {{1, 61, YF, 6, 180, 270}, {1, 89, YF, 6, 270, 360}});
    EXPECT_EQ(probe.outlineProblem(), "");
    g.t.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(g.t.d.ComputeKnifeOutlineArea(doc::layer::Work), 600 * 500);
}

// YE = YmS + L/2: between 0 and E + T it becomes 0 (L 430, separate edge on y = 0); beyond
// E + T it becomes E + T (L 500) and the ear's foot runs from XD2.
TEST(DoubleWallFolders, Fefco0444SlotEdgeLimit) {
    {
        Gen g([](doc::ModelParams& p) { p.L = 430; });
        const LayerProbe probe = g.Run("FEFCO 0444");
        ExpectLines(probe,
                    {{1, 225.5, -213, 225.5, 0}, {1, 225.5, 0, 430, 0}, {1, 430, 0, 430, -213}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.L = 500; });
        const LayerProbe probe = g.Run("FEFCO 0444");
        ExpectLines(
            probe,
            {{1, 465, 7.5, 253.5, 7.5}, {1, 260.5, -213, 260.5, 7.5}, {1, 465, 7.5, 465, -213}});
        EXPECT_FALSE(probe.hasSegment(1, 461, 7.5, 253.5, 7.5));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Y2S 312.5, Y3d 528, Y4 640.5, Y5 690.5, Y6 701.5, Y7 748, Y8 754; XA 161.5, XB 165.5, XG 212,
// XD 365, XI 361; width row centred on Xc 263 from R0 198 to R1 328: the lock at 198 straddles
// the ear (cut from 212), the lock at 298 is whole, the gap 228..298 beyond it.
TEST(DoubleWallFolders, Fefco0469) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0469");
    ExpectLines(probe, {
                           {1, -361, 0, 361, 0},
                           {2, -163.5, 103.5, 163.5, 103.5},
                           {2, -163.5, 310.5, 163.5, 310.5},
                           {2, -(161.5 + 16.0 / 11.0), 421.5, 161.5 + 16.0 / 11.0, 421.5},
                           {2, -167.5, 690.5, 167.5, 690.5},
                           {2, -162, 701.5, 162, 701.5},
                           // lid lock row
                           {1, 55, 629, 95, 629},
                           {1, 55, 629, 55, 640.5},
                           {1, 55, 748, 57, 754},
                           {1, 57, 754, 93, 754},
                           {2, -55, 640.5, 55, 640.5},
                           {1, -55, 748, 55, 748},
                           // width row
                           {1, 212, 301, 228, 301},
                           {1, 212, 301, 212, 312.5},
                           {1, 228, 528, 226, 532},
                           {1, 212, 532, 226, 532},
                           {1, 298, 301, 328, 301},
                           {1, -298, 528, -300, 532},
                           {1, 300, 532, 326, 532},
                           {2, 228, 312.5, 298, 312.5},
                           {1, 228, 528, 298, 528},
                           // lid ear
                           {2, 165.5, 428.5, 165.5, 638.5},
                           {1, 212, 475, 212, 754},
                           {2, 165.5, 638.5, 212, 638.5},
                           {1, 212, 754, 179.5, 754},
                           {1, 179.5, 754, 173.5, 690.5},
                           {1, 173.5, 690.5, 167.5, 690.5},
                           {2, 95, 640.5, 167.5, 640.5},
                           {1, 165.5, 428.5, 161.5, 417.5},
                           {1, 165.5, 638.5, 167.5, 640.5},
                           {1, 167.5, 690.5, 162, 701.5},
                           {1, 162, 748, 95, 748},
                           // end wall edges
                           {1, 328, 528, 365, 528},
                           {2, 165.5, 428.5, 365, 428.5},
                           {2, 161.5, 417.5, 365, 417.5},
                           {2, 161.5, 312.5, 161.5, 417.5},
                           {2, 161.5, 312.5, 212, 312.5},
                           {2, 328, 312.5, 365, 312.5},
                           {1, 163.5, 153, 365, 153},
                           {1, 365, 153, 365, 528},
                           // bottom end and front flap ear
                           {1, 161.5, 312.5, 163.5, 310.5},
                           {1, 163.5, 103.5, 157.5, 96},
                           {2, 157.5, 96, 157.5, 0},
                           {1, 157.5, 96, 361, 96},
                           {1, 361, 96, 361, 0},
                       });
    EXPECT_TRUE(probe.hasArc(1, 165.5, 475, 46.5, 270, 360));
    EXPECT_FALSE(probe.hasSegment(1, 198, 301, 228, 301));
    EXPECT_FALSE(probe.hasSegment(1, 212, 528, 198, 528));
    EXPECT_TRUE(probe.hasDimension(-161.5, 330.5, 161.5, 330.5));
    EXPECT_TRUE(probe.hasDimension(90, 701.5, 90, 748));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");

    // Every line lies at y >= 0: MinY is 0 and both StepY come out 0; 2 AltV2OffsetX exceeds
    // the width, so the v2 step is widened and the gap mode is 2.
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 730);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 1508);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 0);
    EXPECT_DOUBLE_EQ(g.n.PitchX, 730);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 754);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 424);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 848);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 1286);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 0);
    EXPECT_EQ(g.n.AlternateAlongY, 1);
    EXPECT_EQ(g.n.GapMode, 2);
    EXPECT_EQ(g.n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 730);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 754);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
    EXPECT_EQ(g.p.GluingPoints, 0);

    // A narrow lid ear (H2 10, XG 172) keeps the plain v2 step and gap mode 1.
    Gen narrow([](doc::ModelParams& p) { p.H2 = 10; });
    narrow.Run("FEFCO 0469");
    EXPECT_DOUBLE_EQ(narrow.n.AltV2OffsetX, 344);
    EXPECT_DOUBLE_EQ(narrow.n.AltV2StepX, 730);
    EXPECT_EQ(narrow.n.GapMode, 1);
}

// A wide lid ear (H2 100, XG 262) covers the first lock wholly: a crease across its span and
// nothing on Y3d; the gap is cut from XG on.
TEST(DoubleWallFolders, Fefco0469WideEar) {
    Gen g([](doc::ModelParams& p) { p.H2 = 100; });
    const LayerProbe probe = g.Run("FEFCO 0469");
    ExpectLines(probe, {{2, 198, 312.5, 228, 312.5},
                        {1, 262, 528, 298, 528},
                        {2, 161.5, 312.5, 198, 312.5},
                        {1, 298, 301, 328, 301}});
    EXPECT_FALSE(probe.hasSegment(1, 198, 301, 228, 301));
    EXPECT_EQ(probe.countHorizontal(1, 532), 2);  // the whole tab of each end
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Closings: the thumb cut across the strip with creases beside it, its piece of the front edge,
// and the lid ears lowered by TC on a short blank (L 200: YT 738.5, 723.5 with the cut); TC 0 or
// negative keeps the plain creases; the postal closing parts the front edge at ELid, the thumb
// cut at TC, each piece cut once.
TEST(DoubleWallFolders, Fefco0469Closings) {
    {
        Gen g([](doc::ModelParams& p) { p.Closing = 2; });
        const LayerProbe probe = g.Run("FEFCO 0469");
        EXPECT_TRUE(probe.hasArc(1, 0, 690.5, 15, 180, 360));
        EXPECT_TRUE(probe.hasArc(1, 0, 701.5, 15, 0, 180));
        ExpectLines(probe, {{1, -15, 690.5, -15, 701.5},
                            {2, 15, 690.5, 167.5, 690.5},
                            {2, -15, 701.5, -162, 701.5},
                            {1, 15, 0, 361, 0}});
        EXPECT_FALSE(probe.hasSegment(2, -167.5, 690.5, 167.5, 690.5));
        EXPECT_EQ(probe.outlineProblem(), "");
        // The front edge is cut once, parted at the thumb cut's sides.
        EXPECT_TRUE(probe.hasSegment(1, -15, 0, 15, 0));
        EXPECT_FALSE(probe.hasSegment(1, -361, 0, 361, 0));
        EXPECT_EQ(probe.soundnessProblem(), "");
    }
    for (double tc : {0.0, -5.0}) {
        Gen g;
        g.p.Closing = 2;
        g.p.TC = tc;
        const LayerProbe probe = g.Run("FEFCO 0469");
        EXPECT_TRUE(probe.hasSegment(2, -167.5, 690.5, 167.5, 690.5)) << tc;
        EXPECT_TRUE(probe.hasSegment(2, -162, 701.5, 162, 701.5)) << tc;
        EXPECT_EQ(probe.arcCountByKind(1), 2) << tc;  // the lid ears only
        EXPECT_TRUE(probe.hasSegment(1, -361, 0, 361, 0)) << tc;
        EXPECT_EQ(probe.soundnessProblem(), "") << tc;
    }
    {
        Gen g([](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe probe = g.Run("FEFCO 0469");
        EXPECT_TRUE(probe.hasSegment(1, -95, 0, -361, 0));
        EXPECT_TRUE(probe.hasSegment(1, -95, 0, 95, 0));
        EXPECT_EQ(probe.soundnessProblem(), "");
    }
    struct Case {
        int closing;
        double YT;
    };
    for (const Case c : {Case{0, 738.5}, Case{2, 723.5}}) {
        Gen g;
        g.p.L = 200;
        g.p.Closing = c.closing;
        const LayerProbe probe = g.Run("FEFCO 0469");
        ExpectLines(probe, {{1, 162, 475, 162, c.YT}, {1, 162, c.YT, 129.5, c.YT}});
        EXPECT_EQ(probe.outlineProblem(), "") << c.closing;
    }
    // A short ear (SC 370: YT 420.5 below Y3b + 2T) gets a straight top.
    Gen s([](doc::ModelParams& p) { p.SC = 370; });
    const LayerProbe shortEar = s.Run("FEFCO 0469");
    EXPECT_TRUE(shortEar.hasSegment(1, 212, 420.5, 167.5, 420.5));
}

// Hostile sizes and lock counts terminate with finite results.
TEST(DoubleWallFolders, HostileValuesTerminate) {
    for (const char* name : {"FEFCO 0443", "FEFCO 0444", "FEFCO 0469"})
        for (double v : {0.0, -50.0}) {
            Gen g;
            g.p.Closing = 1;
            g.p.L = v;
            g.p.W = v;
            g.p.LidLocksL = 0;
            g.p.BottomLocksW = -2;
            g.p.TFH = v;
            Generate(g.t.d, name);
            EXPECT_TRUE(ResultsFinite(g.t.d)) << name << " " << v;
        }
}
