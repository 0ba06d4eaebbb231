#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The mailer (Mailer300): L 300, W 200, H 100, T 4, E 3.5, OT 0.5, SC 2, TFH 30, TC 15; two lid
// locks of 40 over the length (at -95 and 55, the gap from -55 to 55) and two side locks of 30 over
// the width (at -65 and 35, the gap from -35 to 35). 0427: YF0 -103.5, YB0 103.5, YL 210.5, YG
// 421.5, YFr -207, YH 525 (HT 103.5, R 10); XA 153.5, XO 154, XB2 161.5, XS 165.5, XSC 167.5, XW1
// 274.5, XW2 287.5, XW3 391; the front ears are limited to W/2 + XB2 = 261.5 and short; Q =
// sqrt(8560) = 92.5203, Q + R <= W/2 + T = 104: the side flap ends in one fillet, XV = 258.0203 +
// 10; XC 257. Dust flap: XP1 156.094133, YP1 213.880740, RunA 93.494057, RiseA 25.051657,
// OffA 34.710915; A2 = atan((200 - sqrt(29287.75)) / 103.5) = 15.582353, XP2 156.059819, YP2
// 414.128641, RunB 93.626413, RiseB 26.109881, OffB 35.742335.
struct Gen : GenDoc {
    explicit Gen(const Setup& tweak = {}) : GenDoc(Mailer300, tweak) {}
};

constexpr double kQ = 92.52026804976302;
constexpr double kAS = 8.301669078864904;  // asin(13.5 / 93.5)

}  // namespace

// The plain closing: full creases on the front fold and a straight top edge of the tuck flap.
TEST(Mailers, Fefco0427Plain) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0427");
    ExpectLines(probe,
                {
                    // folds across the blank, the front wall's free edge, the tuck top
                    {2, -161.5, -103.5, 161.5, -103.5},
                    {2, -165.5, 103.5, 165.5, 103.5},
                    {2, -153.5, 210.5, 153.5, 210.5},
                    {2, -153.5, 421.5, 153.5, 421.5},
                    {1, -261.5, -207, 261.5, -207},
                    {1, -165.5, 525, 165.5, 525},
                    // a side lock: slot in the bottom, tab on the inner wall, the gap
                    {1, 154, -65, 167.5, -65},
                    {1, 167.5, -35, 154, -35},
                    {1, 391, -35, 397, -37},
                    {1, 397, -37, 397, -63},
                    {1, 397, -63, 391, -65},
                    {2, 167.5, -35, 167.5, 35},
                    {1, 391, -35, 391, 35},
                    {2, -167.5, -105.5, -167.5, -65},
                    {2, 167.5, 65, 167.5, 105.5},
                    // the side wall's ends and creases
                    {1, 161.5, -103.5, 167.5, -105.5},
                    {1, 274.5, -105.5, 287.5, -100},
                    {1, 287.5, -100, 391, -100},
                    {1, 391, -100, 391, -65},
                    {1, 391, 100, 391, 65},
                    {1, 165.5, 103.5, 167.5, 105.5},
                    {2, 274.5, -105.5, 274.5, 105.5},
                    {2, 287.5, -100, 287.5, 100},
                    // short ears: straight outer edges
                    {1, 261.5, -207, 261.5, -105.5},
                    {1, 157, 207, 261.5, 207},
                    {1, 261.5, 207, 261.5, 105.5},
                    {2, 161.5, -207, 161.5, -103.5},
                    {2, 165.5, 103.5, 165.5, 207},
                    // the tuck side flap with one fillet
                    {2, 165.5, 425, 165.5, 525},
                    {1, 165.5 + kQ, 425, 157, 425},
                    // the dust flap and its hinge
                    {2, 153.5, 210.5, 153.5, 417.5},
                    {1, 153.5, 421.5, 153.5, 417.5},
                    {1, 156.094133, 213.880740, 249.588190, 238.932397},
                    {1, 156.059819, 414.128641, 249.686232, 388.018760},
                    {1, 257, 248.591656, 257, 378.386306},
                },
                1e-4);
    ExpectArcs(probe, {{1, 165.5, 421.5, 103.5, kAS, 90},
                       {1, 165.5 + kQ, 435, 10, 270, kAS},
                       {1, -165.5, 421.5, 103.5, 90, 180 - kAS},
                       {1, 157, 210.5, 3.5, 105, 270},
                       {1, -157, 210.5, 3.5, 270, 75},
                       {1, 157, 421.5, 3.5, 90, 180},
                       {1, 247, 248.591656, 10, 285, 360}});
    EXPECT_TRUE(probe.hasDimension(-391, -63.5, -287.5, -63.5));
    EXPECT_TRUE(probe.hasDimension(90, 421.5, 90, 525));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");

    // die box: x +-397 (the tabs), y -207 (front wall) to 525 (tuck flap)
    EXPECT_DOUBLE_EQ(g.n.PitchX, 794);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 732);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 654);  // XC + MaxX, not below 2·XT = 523
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 654);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 318);  // XT + XW3 = 652.5 stays below 654
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 732);
    EXPECT_NEAR(g.n.AltV2OffsetX, 268.020268 + 397, 1e-5);  // XV + MaxX
    EXPECT_NEAR(g.n.AltV2StepX, 268.020268 + 397, 1e-5);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 414);  // 2·YL - 2E
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 732);    // 2·XT <= AltV2OffsetX
    EXPECT_DOUBLE_EQ(g.n.AltV3OffsetX, 794);
    EXPECT_DOUBLE_EQ(g.n.AltV3StepX, 794);
    EXPECT_DOUBLE_EQ(g.n.AltV3OffsetY, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV3StepY, 732);
    EXPECT_EQ(g.n.AlternateAlongY, 0);
    EXPECT_EQ(g.n.GapMode, 3);
    EXPECT_EQ(g.n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 794);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 732);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
    EXPECT_EQ(g.p.GluingPoints, 0);
}

// The postal lock: slots with half-round thumb cuts on the front fold, tongues on the tuck flap
// (base YH - OT = 524.5, 30 beyond and behind it), creases and knives only in the gap and beyond
// the row; the thumb cut: a half circle in the middle of the tuck flap's top.
TEST(Mailers, Fefco0427Closings) {
    {
        Gen g([](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe probe = g.Run("FEFCO 0427");
        ExpectLines(probe,
                    {
                        {1, 55, -103.5, 55, -111},
                        {1, 55, -111, 95, -111},
                        {1, 95, -111, 95, -103.5},
                        {1, 55, 544.5, 55, 494.5},
                        {1, 65, 554.5, 85, 554.5},
                        {1, 95, 544.5, 95, 494.5},
                        {2, 55, 524.5, 95, 524.5},
                        {2, 55, 494.5, 95, 494.5},
                        {2, -55, -103.5, 55, -103.5},
                        {1, -55, 525, 55, 525},
                        {2, 95, -103.5, 161.5, -103.5},
                        {2, -161.5, -103.5, -95, -103.5},
                        {1, 95, 525, 165.5, 525},
                    },
                    1e-4);
        ExpectArcs(
            probe,
            {{1, 75, -111, 15, 0, 180}, {1, 65, 544.5, 10, 90, 180}, {1, 85, 544.5, 10, 0, 90}});
        EXPECT_FALSE(probe.hasSegment(2, -161.5, -103.5, 161.5, -103.5));
        EXPECT_EQ(probe.outlineProblem(), "");
        // the postal lock also raises v1 to the side flaps' reach
        EXPECT_NEAR(g.n.AltV1OffsetX, 268.020268 + 397, 1e-5);
        EXPECT_DOUBLE_EQ(g.n.PitchY, 554.5 + 207);
    }
    {
        Gen g([](doc::ModelParams& p) { p.Closing = 2; });
        const LayerProbe probe = g.Run("FEFCO 0427");
        EXPECT_TRUE(probe.hasArc(1, 0, 525, 15, 180, 360));
        ExpectLines(probe,
                    {{1, 15, 525, 165.5, 525},
                     {1, -165.5, 525, -15, 525},
                     {2, -161.5, -103.5, 161.5, -103.5}},
                    1e-4);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 654);
    }
}

// A narrower box (W 150): Q + R = 102.52 > W/2 + T = 79, so the side flap is cut off by a
// straight edge on XV = XS + 79 = 244.5 with two fillets: YG 346.5, the upper fillet centre at
// y = YG + sqrt(93.5² - 69²) = 409.597147, meeting the big arc at 42.441400°. The edge runs
// down to the lower fillet's end, YG + E + R = 360.
TEST(Mailers, Fefco0427StraightSideFlapEdge) {
    Gen g([](doc::ModelParams& p) { p.W = 150; });
    const LayerProbe probe = g.Run("FEFCO 0427");
    const double yc = 409.5971473206198, as2 = 42.44140044718685;
    ExpectLines(probe,
                {{1, 244.5, yc, 244.5, 360},
                 {1, 234.5, 350, 157, 350},
                 {1, -244.5, yc, -244.5, 360},
                 // the ears are limited to W/2 + XB2 = 236.5
                 {1, -236.5, -182, 236.5, -182}},
                1e-4);
    ExpectArcs(probe, {{1, 165.5, 346.5, 103.5, as2, 90},
                       {1, 234.5, yc, 10, 0, as2},
                       {1, 234.5, 360, 10, 270, 360},
                       {1, -234.5, yc, 10, 180 - as2, 180}});
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    ExpectNoLines(probe, {{1, 244.5, 360, 244.5, 358.5}});

    // A board whose outer layer is more than half of it (E 1.5 < T/2 = 2): the edge and the
    // fillet still meet, in both styles, and the outline cuts its area.
    for (const char* style : {"FEFCO 0427", "FEFCO 0427 v2"}) {
        Gen thin([](doc::ModelParams& p) {
            p.W = 150;
            p.OT = 2.5f;
            p.EffectiveThickness = 1.5f;
        });
        const LayerProbe t = thin.Run(style);
        EXPECT_EQ(t.outlineProblem(), "") << style;
        thin.t.d.CopyLayerToWorkLayer(0);
        EXPECT_GT(thin.t.d.ComputeKnifeOutlineArea(doc::layer::Work), 0) << style;
    }
}

// v2: the back ears reach XS + W = 365.5 (not short) and fold twice, at XM = 265.5 and
// XM2 = 272.5; the bevel's foot XQ moves to XM (XW1 - 3T = 262.5 < XM < XW1). The front ears
// keep their short rule. v1 is now 2·XT2 = 731 and its y offset YL - T + YB0 = 310.
TEST(Mailers, Fefco0427v2BackEars) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0427 v2");
    ExpectLines(probe,
                {
                    {1, 157, 207, 365.5, 207},
                    {1, 365.5, 207, 365.5, 117.5},
                    {1, 365.5, 117.5, 265.5, 111.5},
                    {1, 265.5, 111.5, 265.5, 105.5},
                    {2, 265.5, 207, 265.5, 111.5},
                    {2, 272.5, 207, 272.5, 111.5 + 7 * 6.0 / 100},
                    {1, 261.5, -207, 261.5, -105.5},
                },
                1e-4);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 731);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 731);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 310);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 732);
    EXPECT_EQ(g.n.OptimalSet, 3);
}

// 0429: YB0 105.5, YL 212.5, YG 419.5, YFr -209, YH 523; XSC 165.5, XW1 272.5, XW2 283.5,
// XW3 387; XC 257 (not limited), R 10. The ears hinge a board inside the side creases (XE 161.5;
// SC 2 is under the board of 4), and their roots stand T/2 off the front and back creases, level
// with the side walls' ends, so that an ear turned square while the side wall stands clears its
// foot. They are limited to W/2 + XE = 261.5 and short. Their straight edges stop on the side
// wall's ends at T/2 from the creases (the Part's E would leave them 1.5 short of the outline).
TEST(Mailers, Fefco0429FrontFlap) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0429");
    ExpectLines(probe,
                {
                    {2, -161.5, -105.5, 161.5, -105.5},
                    {2, -161.5, 105.5, 161.5, 105.5},
                    {2, -153.5, 212.5, 153.5, 212.5},
                    {2, -153.5, 419.5, 153.5, 419.5},
                    {1, -261.5, -209, 261.5, -209},
                    {1, -143.5, 523, 143.5, 523},
                    {1, 153.5, 513, 153.5, 416},
                    {2, 153.5, 212.5, 153.5, 416},
                    {1, 153.5, 416, 249.588190, 390.253343},
                    {1, 261.5, -209, 261.5, -107.5},
                    {1, 261.5, 209, 261.5, 107.5},
                    {1, 157, 209, 261.5, 209},
                    {2, 161.5, -209, 161.5, -107.5},
                    {1, 161.5, -105.5, 161.5, -107.5},
                    {1, 161.5, -107.5, 165.5, -107.5},
                    {2, 161.5, 107.5, 161.5, 209},
                    {1, 161.5, 105.5, 161.5, 107.5},
                    {1, 272.5, -107.5, 283.5, -102},
                    {2, 165.5, -107.5, 165.5, -65},
                    {1, 154, -65, 165.5, -65},
                    {1, 387, -35, 393, -37},
                },
                1e-4);
    EXPECT_TRUE(probe.hasArc(1, 143.5, 513, 10, 0, 90));
    EXPECT_TRUE(probe.hasArc(1, 157, 212.5, 3.5, 105, 270));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");

    // die box x +-393, y -209 to 523
    EXPECT_DOUBLE_EQ(g.n.PitchX, 786);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 732);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 650);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 314);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 732);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 650);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 421);  // 2·XT = 523 <= 650: YF0 + MaxY + E
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 732);
    EXPECT_DOUBLE_EQ(g.n.AltV3OffsetX, 786);
    EXPECT_EQ(g.n.GapMode, 3);
    EXPECT_EQ(g.n.OptimalSet, 2);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 786);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
}

// Short ears on a board whose effective thickness E 1.5 is below T/2: their edges still run to
// the side wall's ends at T/2 from the creases (YF0 -103.5, YL 206.5, XT = W/2 + XE = 257.5).
TEST(Mailers, Fefco0429ShortEarsOnThinEffectiveBoard) {
    Gen g([](doc::ModelParams& p) { p.EffectiveThickness = 1.5f; });
    const LayerProbe probe = g.Run("FEFCO 0429");
    ExpectLines(probe, {{1, 257.5, -205, 257.5, -105.5}, {1, 257.5, 205, 257.5, 105.5}}, 1e-4);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// 0429 as high as its length over a width of half of it (300 x 150 x 280 on B board): the lid's
// dust flaps, H + E long between slanted edges 15 degrees in from a lid W + 2E wide, had their
// rounded corners run past each other. Each ends where its corners meet, with no straight end.
TEST(Mailers, Fefco0429LongDustFlapsEndWhereTheirCornersMeet) {
    Gen g([](doc::ModelParams& p) {
        p.W = 150;
        p.H = 280;
        SetBoard(p, 3.0f, 1.0f);
    });
    const LayerProbe probe = g.Run("FEFCO 0429");
    EXPECT_EQ(probe.soundnessProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
}

// 0429's postal lock: slots in the lid's front fold (to YG + T + E = 427), tongues hanging from
// the front wall's edge (base YFr + OT = -208.5); the thumb cut: a half circle on the front
// wall's free edge.
TEST(Mailers, Fefco0429Closings) {
    {
        Gen g([](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe probe = g.Run("FEFCO 0429");
        ExpectLines(probe,
                    {{1, 55, 419.5, 55, 427},
                     {1, 55, 427, 95, 427},
                     {1, 55, -238.5 + 10, 55, -178.5},
                     {1, 65, -238.5, 85, -238.5},
                     {2, 55, -208.5, 95, -208.5},
                     {2, 55, -178.5, 95, -178.5},
                     {2, -55, 419.5, 55, 419.5},
                     {1, -55, -209, 55, -209},
                     {2, 95, 419.5, 153.5, 419.5},
                     {1, 95, -209, 261.5, -209}},
                    1e-4);
        EXPECT_TRUE(probe.hasArc(1, 75, 427, 15, 180, 360));
        EXPECT_TRUE(probe.hasArc(1, 65, -228.5, 10, 180, 270));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.Closing = 2; });
        const LayerProbe probe = g.Run("FEFCO 0429");
        EXPECT_TRUE(probe.hasArc(1, 0, -209, 15, 0, 180));
        ExpectLines(probe, {{1, 15, -209, 261.5, -209}, {2, -153.5, 419.5, 153.5, 419.5}}, 1e-4);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Without side locks the side creases and the inner walls' free edges run through; a tuck flap
// too low for its rounded side flaps gets a straight side; nothing is NaN.
TEST(Mailers, NoLocksAndLowFlaps) {
    Gen g([](doc::ModelParams& p) {
        p.BottomLocksW = 0;
        p.LidLocksL = 0;
        p.Closing = 1;
    });
    const LayerProbe probe = g.Run("FEFCO 0427");
    EXPECT_EQ(probe.countVertical(1, 397), 0);
    ExpectLines(probe,
                {{2, 167.5, -105.5, 167.5, 0},
                 {2, 167.5, 0, 167.5, 105.5},
                 {1, 391, -100, 391, 0},
                 {1, 0, 525, 165.5, 525}},
                1e-4);
    EXPECT_EQ(probe.outlineProblem(), "");

    Gen low([](doc::ModelParams& p) { p.H = 4; });
    for (const char* name : {"FEFCO 0427", "FEFCO 0427 v2", "FEFCO 0429"}) {
        SCOPED_TRACE(name);
        const LayerProbe lp = low.Run(name);
        EXPECT_TRUE(lp.allFinite());
        EXPECT_TRUE(ResultsFinite(low.t.d));
    }
    // HT = 7.5, R 3: no real fillet (HT - R < E + R); the side is cut on the hinge, from
    // YG + E = 329 to YH = 333
    const LayerProbe lp = low.Run("FEFCO 0427");
    EXPECT_TRUE(lp.hasSegment(1, 165.5, 329, 165.5, 333));
    EXPECT_FALSE(lp.hasSegment(2, 165.5, 329, 165.5, 333));
    EXPECT_EQ(lp.outlineProblem(), "");
}
