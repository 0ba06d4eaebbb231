#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "doc/DieCheck.h"
#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L 300, W 200, H 150 with no allowances: joints 30, 330, 530, 830, free edge 1027; bottom
// crease yB = 110, tabs edge yF = -90, fillets r = 3 at yC = 108; top flaps to 364.
void Case300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 150;
    p.H2 = 60;
    p.GF = 30;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.O = 10;
    p.BEA = 10;
    p.MFA = 30;
    p.DLCB = 10;
    SetBoard(p, 4.0f, 0.5f);
    p.FlapAllowance = p.PA2 = p.PA3 = p.PA4 = p.PA5 = p.HA = p.FA = 0;
    p.BottomLocksL = 3;
    p.LLL = 40;
    p.LidLocksL = 2;
    p.LidLLL = 30;
    p.LidLocksW = 1;
    p.LidLLW = 30;
    p.LidLengthCorrection = 1;
    p.LidWidthCorrection = 2;
    p.Closing = 0;
    p.TFH = 25;
    p.DH = 40;
    p.TC = 10;
}

const double kR5 = std::sqrt(5.0);
const double kXT = 292.040977984;                // 0701: the deep flap's 10-degree edge meets yF
const double kXT2 = 267.959022016;               // 0701 v2
const double kE45 = 6.0 * std::sqrt(0.5) - 2.0;  // crease offset at a 45-degree fillet edge

struct Gen : GenDoc {
    explicit Gen(const Setup& tweak = {}) : GenDoc(Case300, tweak) {}
};

}  // namespace

// The case with slotted top flaps: flaps, the tab-lock bottom (tabs under panel 1, the last one
// cut back to the 10-degree edge, slots under panel 3), creases and results.
TEST(TabLock, Fefco0701) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0701");
    ExpectLines(
        probe, {
                   {1, 0, 261 - 30 * 0.2679492, 30, 261},  // glue flap taper
                   {1, 33, 264, 33, 364},
                   {1, 33, 364, 327, 364},
                   {1, 333, 364, 527, 364},  // D = 0: every flap ends at yT
                   {1, 1027, 364, 1027, 262},
                   {1, 1027, 262, 1027, 110},
                   {1, 927, 10, 1027, 110},  // panel 4's flap climbs at 45 degrees to the free edge
                   {1, 430, 10, 420, 0},
                   {1, 420, 0, 336, 0},
                   {1, 533, 108, 533, 10},
                   {1, 730, 10, 740, 0},
                   {1, 740, 0, 824, 0},
                   {1, 33, -90, 33, 108},  // deep flap's left edge
                   {1, 60, -90, 62, -94},  // first tab
                   {1, 98, -94, 100, -90},
                   {1, 100, -90, 160, -90},  // gaps
                   {1, 200, -90, 260, -90},
                   {1, 60, -90, 33, -90},
                   {1, 262, -94, kXT - 2, -94},  // the last tab ends on the deep flap's edge
                   {1, kXT, -90, kXT - 2, -94},
                   {1, 560, 110, 600, 110},  // slot under panel 3
                   {1, 560, 116, 600, 116},
                   {1, 600, 110, 600, 116},
                   {2, 530 + kR5, 110, 560, 110},
                   {2, 600, 110, 660, 110},
                   {2, 800, 110, 830 - kE45, 110},
                   {2, 830 + kR5, 110, 1027, 110},
                   {2, 330, 111, 330, 261},
                   {2, 330 + kR5, 262, 530 - kR5, 262},
                   {2, 830 + kR5, 262, 1027, 262},
                   {2, 33, 264, 327, 264},
                   {2, 533, 264, 827, 264},
               });
    // The tab row reaches past xT, so no edge piece follows the last tab.
    EXPECT_FALSE(probe.hasSegment(1, kXT, -90, 300, -90));
    ExpectArcs(probe, {{1, 330, 108, 3, 45, 170},
                       {1, 530, 108, 3, 0, 170},
                       {1, 830, 108, 3, 30, 135},
                       {1, 530, 264, 3, 180, 360}});
    EXPECT_EQ(probe.arcCountByKind(1), 8);
    EXPECT_EQ(probe.countByKind(4), 2);
    EXPECT_TRUE(probe.hasDimension(330 - 60, -90, 330 - 60, 110));
    ExpectDieBox(probe, 0, -94, 1027, 364);
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 1027);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 728);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 94);
    EXPECT_DOUBLE_EQ(g.n.PitchX, 1027);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 458);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 1060);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 728);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 94);
    EXPECT_EQ(g.n.AlternateAlongY, 1);
    EXPECT_EQ(g.n.GapMode, 0);
    EXPECT_EQ(g.n.OptimalSet, 0);
    EXPECT_EQ(g.n.AltV1StepX, 1e9);  // not written
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 501);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 254.5);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 20);
    EXPECT_EQ(g.p.GluingPoints, 3);
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 0);
}

// W equal to L: the width panels' flaps are lowered by D = 2 and only the second set's
// offset and step change.
TEST(TabLock, Fefco0701SquareLowersWidthFlaps) {
    Gen g([](doc::ModelParams& p) { p.W = 300; });
    const LayerProbe probe = g.Run("FEFCO 0701");
    // a1 = 330, a2 = 630; yB = 160, yF = -140, yT = 464.
    ExpectLines(probe, {{1, 333, 462, 627, 462}, {1, 33, 464, 327, 464}});
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 928);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 926);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 144);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 134);
}

// One lock: one tab centred on panel 1 with edge pieces either side, one slot on panel 3,
// no gaps. No locks: the plain deep-flap edge and bottom crease.
TEST(TabLock, LockCountsOneAndZero) {
    {
        Gen g([](doc::ModelParams& p) { p.BottomLocksL = 1; });
        const LayerProbe probe = g.Run("FEFCO 0701");
        ExpectLines(probe, {{1, 160, -90, 33, -90},
                            {1, kXT, -90, 200, -90},
                            {1, 162, -94, 198, -94},
                            {1, 660, 116, 700, 116},
                            {2, 530 + kR5, 110, 660, 110},
                            {2, 700, 110, 830 - kE45, 110}});
        EXPECT_EQ(probe.countHorizontal(1, -90), 2);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        Gen g([](doc::ModelParams& p) { p.BottomLocksL = 0; });
        const LayerProbe probe = g.Run("FEFCO 0701");
        ExpectLines(probe, {{1, 33, -90, kXT, -90}, {2, 530 + kR5, 110, 830 - kE45, 110}});
        EXPECT_EQ(probe.countHorizontal(1, -94), 0);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(g.t.d));
    }
}

// Panels W, L, W, L: the deep flap hangs from panel 2 with its tabs counted from the right,
// the first one from the left cut back to the 10-degree edge; slots under panel 4.
TEST(TabLock, Fefco0701v2) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0701 v2");
    // Joints 30, 230, 530, 730, 1030; free edge 1027. Tab row centred on 380.
    ExpectLines(probe, {
                           {1, 500, -90, 498, -94},
                           {1, 460, -90, 462, -94},
                           {1, 500, -90, 527, -90},
                           {1, 527, -90, 527, 108},
                           {1, 300, -90, 298, -94},
                           {1, kXT2, -90, kXT2 + 2, -94},  // tab ending at 300 starts on the edge
                           {1, 997, 10, 997, 80},          // panel 4's flap
                           {1, 997, 80, 1027, 110},
                           {1, 960, 110, 1000, 110},  // slots under panel 4
                           {2, 1000, 110, 1027, 110},
                           {1, 533, 264, 533, 364},  // D = 0: panel 3's flap also ends at yT
                           {1, 233, 364, 527, 364},
                           {1, 1027, 364, 1027, 262},
                           {2, 30 + kR5, 262, 230 - kR5, 262},
                           {2, 233, 264, 527, 264},
                       });
    EXPECT_FALSE(probe.hasSegment(1, kXT2, -90, 260, -90));
    // Panel 4's corner piece: its crease starts a board (4) from the joint, on the 10-degree edge
    // below the fillet (whose 30-degree point lies 2.6 from it), and runs down at 30 degrees.
    {
        const double d10 = 10.0 * std::numbers::pi / 180.0, d30 = std::numbers::pi / 6.0;
        const double ym = 108 + 3 * std::sin(d10) - (4 - 3 * std::cos(d10)) / std::tan(d10);
        ExpectLines(probe, {{2, 734, ym, 734 + std::tan(d30) * (ym - 10), 10}});
        EXPECT_FALSE(probe.hasSegment(2, 730 + 3 * std::cos(d30), 108 + 3 * std::sin(d30),
                                      730 + 3 * std::cos(d30) + std::tan(d30) * 99.5, 10));
    }
    ExpectArcs(probe, {{1, 30, 108, 3, 10, 45},
                       {1, 230, 108, 3, 10, 135},
                       {1, 530, 108, 3, 10, 180},
                       {1, 730, 108, 3, 10, 135}});
    EXPECT_TRUE(probe.hasDimension(530 - 60, -90, 530 - 60, 110));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 1027);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 180);  // -2 yF
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 1060);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 501);
}

// SE under r (1 - sin 45): the bottom crease lies above the glue flap fillet's 45-degree end
// and starts on the chamfer running on from it, not on the fillet's circle inside the chamfer.
TEST(TabLock, Fefco0701v2BottomCreaseStartsOnTheGlueFlapChamfer) {
    Gen g([](doc::ModelParams& p) { p.SE = 0.5; });
    const LayerProbe probe = g.Run("FEFCO 0701 v2");
    // yB = 110, yC = 107.5, r = 3.
    const double start = 30 + 6.0 * std::sqrt(0.5) - 2.5;
    ExpectLines(probe, {{2, start, 110, 230 - std::sqrt(2.75), 110}});
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Body on layer 0 with a plain top edge, the lid 2T plus corrections wider per panel on
// layer 1 with its lock rows still spread over L about the panel middles.
TEST(TabLock, Fefco0701BottomLid) {
    Gen g;
    const LayerProbe body = g.Run("FEFCO 0701 bottom+lid", 0);
    const LayerProbe lid(g.t.d, 1);
    ExpectLines(body, {{1, 30, 264, 1027, 264},
                       {1, 1027, 264, 1027, 110},
                       {1, 0, 264 - 30 * 0.2679492, 30, 264},
                       {2, 830, 111, 830, 264},
                       {1, 60, -90, 62, -94}});
    // Lid joints 30, 339, 549, 858, free edge 1065; yB' = 115, yF' = -95, yH' = 179.
    ExpectLines(lid, {{1, 30, 179, 1065, 179},
                      {1, 1065, 179, 1065, 115},
                      {2, 858, 116, 858, 179},
                      {1, 94.5, -95, 96.5, -99},
                      {1, 244.5, -95, 246.5, -99},
                      {1, 613.5, 115, 643.5, 115},
                      {1, 763.5, 121, 793.5, 121}});
    EXPECT_TRUE(lid.hasArc(1, 339, 113, 3, 45, 170));
    EXPECT_TRUE(lid.hasDimension(339 - 60, 115, 339 - 60, 179));
    EXPECT_EQ(body.outlineProblem(), "");
    EXPECT_EQ(lid.outlineProblem(), "");
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 1);

    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 528);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 528);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 204.5);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1OffsetX, 1065);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1StepX, 1065);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1OffsetY, 358);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1StepY, 99);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2OffsetX, 1098);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2StepY, 99);
    EXPECT_EQ(g.n.LidAlternateAlongY, 1);
    EXPECT_DOUBLE_EQ(g.p.LidFoldedLength, 520);
    EXPECT_DOUBLE_EQ(g.p.LidFoldedWidth, 214.5);
    EXPECT_DOUBLE_EQ(g.p.LidFoldedThickness, 20);
    EXPECT_EQ(g.p.LidGluingPoints, 3);
}

// A lid too low for its glue flap's free edge: the chamfer meets the taper, and both tubes'
// outlines close round an area.
TEST(TabLock, Fefco0701BottomLidLowLid) {
    Gen g([](doc::ModelParams& p) { p.H2 = 5; });
    g.Run("FEFCO 0701 bottom+lid");
    for (int layer : {0, 1}) {
        const LayerProbe probe(g.t.d, layer);
        EXPECT_EQ(probe.countVertical(1, 0), layer == 0 ? 1 : 0) << layer;
        EXPECT_EQ(probe.outlineProblem(), "") << layer;
        g.t.d.CopyLayerToWorkLayer(layer);
        EXPECT_GT(g.t.d.ComputeKnifeOutlineArea(doc::layer::Work), 1000 * 100) << layer;
    }
}

// W equal to L changes the second set's steps of body and lid, not its offsets.
TEST(TabLock, Fefco0701BottomLidSquare) {
    Gen g([](doc::ModelParams& p) { p.W = 300; });
    g.Run("FEFCO 0701 bottom+lid");
    // yB 160, yF -140, yH 314; lid yB' 165, yF' -145.
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 628);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 144);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 134);
    EXPECT_DOUBLE_EQ(g.n.LidAltV1StepY, 149);
    EXPECT_DOUBLE_EQ(g.n.LidAltV2StepY, 139);
}

// Lid with tuck flap on panel 1 (yR 262, yK 460, yTop 485, rt 10), dust flaps with tapers and
// the three closings of the front edge.
TEST(TabLock, Fefco0703Closings) {
    {
        Gen g;
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectLines(probe, {
                               {1, 30, 262, 28, 264},
                               {1, 28, 264, 28, 460},
                               {1, 33.5, 460, 28, 460},
                               {1, 33.5, 460, 33.5, 475},
                               {1, 43.5, 485, 316.5, 485},
                               {1, 332, 302, 530 - 12.8589838, 302},
                               {1, 530 - 12.8589838, 302, 522.5, 282},
                               {1, 522.5, 282, 522.5, 262},
                               {1, 1027, 302, 830 + 12.8589838, 302},
                               {1, 522.5, 262, 837.5, 262},
                               {1, 1027, 302, 1027, 262},
                               {2, 28, 264, 332, 264},
                               {2, 33.5, 460, 326.5, 460},
                               {2, 330, 262, 522.5, 262},
                           });
        EXPECT_TRUE(probe.hasArc(1, 43.5, 475, 10, 90, 180));
        EXPECT_TRUE(probe.hasArc(1, 316.5, 475, 10, 0, 90));
        EXPECT_TRUE(probe.hasDimension(270, 460, 270, 485));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 787);
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 860);
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 747);
        EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 94);
        EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 375.5);
        EXPECT_EQ(g.n.GapMode, 0);
    }
    {
        // Postal lock, DH 40 not beyond q = 60: tongues and slots but no notch.
        Gen g([](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectLines(probe, {
                               {1, 522.5, 262, 590, 262},
                               {1, 620, 262, 740, 262},
                               {1, 770, 262, 837.5, 262},
                               {1, 590, 237, 590, 277},
                               {1, 600, 287, 610, 287},
                               {2, 590, 237, 620, 237},
                               {2, 590, 262, 620, 262},
                               {1, 90, 460, 90, 467.5},
                               {1, 90, 467.5, 120, 467.5},
                               {2, 33.5, 460, 90, 460},
                               {2, 120, 460, 240, 460},
                               {1, 332, 302, 530 - 12.8589838, 302},
                           });
        EXPECT_TRUE(probe.hasArc(1, 600, 277, 10, 90, 180));
        EXPECT_TRUE(probe.hasArc(1, 105, 467.5, 10, 180, 0));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 772);  // + TFH for the postal lock
    }
    {
        // Thumb cut; with TC 0 the arc is refused and the edge still closes.
        Gen g([](doc::ModelParams& p) { p.Closing = 2; });
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectLines(probe, {{1, 522.5, 262, 670, 262}, {1, 690, 262, 837.5, 262}});
        EXPECT_TRUE(probe.hasArc(1, 680, 262, 10, 180, 0));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        // Below TFH 20 the tuck flap's corners and the tongues are rounded with 5.
        Gen g([](doc::ModelParams& p) {
            p.Closing = 1;
            p.TFH = 19.5;
        });
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectArcs(
            probe,
            {{1, 38.5, 474.5, 5, 90, 180}, {1, 595, 276.5, 5, 90, 180}, {1, 615, 276.5, 5, 0, 90}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        // A closing the dialog never offers (a damaged file) is drawn without a lock.
        Gen g([](doc::ModelParams& p) { p.Closing = 3; });
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectLines(probe, {{1, 522.5, 262, 837.5, 262}, {2, 33.5, 460, 326.5, 460}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    for (double tc : {0.0, -5.0}) {
        Gen g([](doc::ModelParams& p) { p.Closing = 2; });
        g.p.TC = tc;
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectLines(probe, {{1, 522.5, 262, 680, 262}, {1, 680, 262, 837.5, 262}});
        EXPECT_EQ(probe.outlineProblem(), "") << tc;
    }
}

// Dust-flap notches where the tongues would foul them: the depth follows the first lock, but
// stays at least 3 mm and at least T below the flap's top; a level taper keeps the plain flap.
TEST(TabLock, Fefco0703Notches) {
    struct Row {
        double DH, LidLLL;
        bool notched;
        double yN;
    };
    for (const Row& row : {Row{70, 30, true, 320}, Row{61, 30, true, 319}}) {
        Gen g([](doc::ModelParams& p) { p.Closing = 1; });
        g.p.DH = row.DH;
        g.p.LidLLL = row.LidLLL;
        const LayerProbe probe = g.Run("FEFCO 0703");
        const double yD = 262 + row.DH;
        const double dD = (row.DH - 20) * 0.26794919 + 7.5;
        // The taper from (530 - dD, yD) to (522.5, 282), cut at yN.
        const double px = 530 - dD + (yD - row.yN) / (yD - 282) * (dD - 7.5);
        SCOPED_TRACE(row.DH);
        ExpectLines(probe, {{1, 332, yD, 501, yD},
                            {1, 501, yD, 501, row.yN},
                            {1, 501, row.yN, px, row.yN},
                            {1, px, row.yN, 522.5, 282},
                            {1, 1027, yD, 859, yD},
                            {1, 859, yD, 859, row.yN},
                            {1, 859, row.yN, 1360 - px, row.yN},
                            {1, 1360 - px, row.yN, 837.5, 282}});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    {
        // DH = 5T: the taper has no height, so the notch line cannot meet it.
        Gen g([](doc::ModelParams& p) { p.Closing = 1; });
        g.p.DH = 20;
        g.p.LidLLL = 120;
        const LayerProbe probe = g.Run("FEFCO 0703");
        ExpectLines(probe, {{1, 332, 282, 522.5, 282}, {1, 522.5, 282, 522.5, 262}});
        EXPECT_EQ(probe.countVertical(1, 501), 0);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_NEAR(probe.dieBox().minX, 0, kTol);
    }
}

// A 0703 v2 too low for its glue flap's free edge (yFree 142.24 above yR - t15 = 123.96 at
// H 20): the chamfer meets the taper's run-on, and the outline closes round an area.
TEST(TabLock, Fefco0703v2LowGlueFlap) {
    Gen g([](doc::ModelParams& p) { p.H = 20; });
    const LayerProbe probe = g.Run("FEFCO 0703 v2");
    const double s45 = std::sqrt(0.5), t15 = 30 * 0.2679492, yFree = 138 + 6 * s45;
    const double x = (yFree - 132 + t15) / (1 + t15 / 30), y = yFree - x;
    ExpectLines(probe, {{1, 30 + 3 * s45, 108 + 3 * s45, x, y}, {1, x, y, 32, 132 + 2 * 0.2679492}},
                1e-5);
    EXPECT_EQ(probe.countVertical(1, 0), 0);
    EXPECT_EQ(probe.outlineProblem(), "");
    g.t.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(g.t.d.ComputeKnifeOutlineArea(doc::layer::Work), 1000 * 100);
}

// Dust flaps lower than their taper's foot (DH 30 below 5T = 38.5, as the dialog derives DH =
// TFH for 0703 v2 on 7.7 mm board): each flap ends square at the foot instead of turning its
// taper back across its top edge, on both styles.
TEST(TabLock, Fefco0703DustFlapsLowerThanTheirTaper) {
    for (const char* style : {"FEFCO 0703 v2", "FEFCO 0703"}) {
        SCOPED_TRACE(style);
        Gen g([](doc::ModelParams& p) {
            p.L = 307, p.W = 242, p.H = 366;
            SetBoard(p, 7.7f, 1.0f);
            p.DH = 30, p.TFH = 30, p.TC = 10, p.Closing = 1;
            p.LidLocksW = 1, p.LidLLW = 96;
        });
        const LayerProbe probe = g.Run(style);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// A board thick for its dog-leg's step (6,9 mm, DLCB 6, SE 0; the flute F's step typed with a
// thick board): the glued flaps' cut-creases met the dog-leg's slanted knife's line past its end
// and crossed the flap's edge below it. The step deepens so that each crease ends on that knife.
TEST(TabLock, DogLegStepsDeepEnoughForTheGlueFlapsCrease) {
    for (const char* style : {"FEFCO 0701", "FEFCO 0701 v2", "FEFCO 0701 bottom+lid", "FEFCO 0703",
                              "FEFCO 0703 v2", "FEFCO 0703 v3"}) {
        SCOPED_TRACE(style);
        Gen g([](doc::ModelParams& p) {
            SetBoard(p, 6.9f, 0.5f);
            p.DLCB = 6, p.SE = 0;
        });
        const LayerProbe probe = g.Run(style);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(doc::RuleFault(probe, doc::OutlineKind::KnifeLoop).text, "");
    }
}

// Lid on panel 4 (yK 560, yTop 585), dust flaps on the length panels, the front edge on panel 2
// with LidLocksW over W and the tuck slots centred a3 + Wf/2 = 930, not on panel 4's middle.
TEST(TabLock, Fefco0703v2) {
    Gen g([](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe probe = g.Run("FEFCO 0703 v2");
    ExpectLines(probe, {
                           {1, 0, 262 - 30 * 0.2679492, 32, 262 + 2 * 0.2679492},
                           {1, 32, 302, 32, 262 + 2 * 0.2679492},
                           {1, 32, 302, 330 - 12.8589838, 302},
                           {1, 828, 302, 530 + 12.8589838, 302},
                           {1, 830, 262, 828, 264},
                           {1, 843.5, 585, 1017, 585},
                           {1, 1027, 575, 1027, 264},
                           {1, 1027, 264, 1027, 110},
                           {1, 322.5, 262, 415, 262},
                           {1, 445, 262, 537.5, 262},
                           {1, 915, 560, 915, 567.5},
                           {1, 945, 560, 945, 567.5},
                           {2, 833.5, 560, 915, 560},
                           {2, 945, 560, 1027, 560},
                           {2, 828, 264, 1027, 264},
                           {2, 30, 262, 322.5, 262},
                       });
    EXPECT_TRUE(probe.hasArc(1, 1017, 575, 10, 0, 90));
    EXPECT_TRUE(probe.hasDimension(1027 - 40, 264, 1027 - 40, 560));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 1027);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 887);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 828);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 1226);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 604);  // 2 yD beats yF + MaxY - T = 491
    EXPECT_EQ(g.n.GapMode, 3);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 475.5);
}

// Four full-width slotted flaps, panel 3's SC higher with its crease on yL + SC.
TEST(TabLock, Fefco0703v3) {
    Gen g;
    const LayerProbe probe = g.Run("FEFCO 0703 v3");
    ExpectLines(probe, {{1, 33, 461, 327, 461},
                        {1, 533, 463, 827, 463},
                        {1, 833, 461, 1027, 461},
                        {1, 1027, 461, 1027, 359},
                        {1, 1027, 359, 1027, 110},
                        {2, 533, 266, 827, 266},
                        {2, 33, 264, 327, 264},
                        {2, 330 + kR5, 262, 530 - kR5, 262}});
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 924);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 555);  // yTf - MinY, not the die height
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 1060);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 94);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 353.5);
}

// With small rounded slots (SW 3, SE 0, SC 0.5, as on F flute) panel 3's crease, two steps past
// the slots' closed ends, ends where their rounded ends are that wide, sqrt(1.5^2 - 0.5^2) from
// the panel's creases (it stopped 0.08 mm short of the knife at SW / 2).
TEST(TabLock, Fefco0703v3RaisedCreaseEndsOnTheSlots) {
    Gen g([](doc::ModelParams& p) { p.SW = 3, p.SE = 0, p.SC = 0.5; });
    const LayerProbe probe = g.Run("FEFCO 0703 v3");
    EXPECT_TRUE(probe.hasSegment(2, 530 + std::sqrt(2.0), 261.5, 830 - std::sqrt(2.0), 261.5));
    EXPECT_EQ(probe.outlineProblem(), "");
}

namespace {

void CupInsert(doc::ModelParams& p) {
    p.L = 300;
    p.W = 90;
    p.H = 60;
    p.L2 = 100;
    p.W2 = 80;
    p.O = 12;
    p.LLL = 30;
    p.CellsL = 3;
    p.BottomLocksL = 2;
    p.Thickness = 4.0f;
    p.EffectiveThickness = 3.0f;
}

}  // namespace

// A three-cell insert with two locks: creases 87, 153, 243, 313, edge 399 (panel 4 is
// H + 2E + T wide); cells at 50, 150, 250 with half-chords 32.4962 and 12.49; 37 knife and 14
// crease lines, 9 arcs.
TEST(TabLock, Fefco0752ThreeCells) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    CupInsert(p);
    Generate(t.d, "FEFCO 0752");
    const LayerProbe probe(t.d);
    const double sL = 32.49615361854384, sW = 12.489995996796797;
    ExpectCounts(probe, {.knives = 37, .creases = 14, .arcs = 9});
    ExpectLines(probe, {{1, 0, 0, 399, 0},
                        {1, 0, 0, 0, 50 - sW},
                        {1, 0, 50 + sW, 0, 150 - sW},
                        {1, 0, 37.51000400320320, -3, 50 - sW},
                        {1, 399, 0, 399, 60},
                        {1, 399, 90, 399, 210},
                        {1, 87, 60, 80, 60},
                        {1, 80, 60, 80, 90},
                        {1, 399, 60, 405, 58},
                        {1, 405, 58, 411, 62},
                        {1, 411, 62, 411, 88},
                        {1, 243, 150 - sL, 313, 150 - sW},
                        {2, 153, 0, 153, 300},
                        {2, 87, 90, 87, 210},
                        {2, 243, 50 + sL, 243, 150 - sL},
                        {2, 313, 250 + sW, 313, 300},
                        {2, 399, 210, 399, 240}});
    EXPECT_EQ(probe.countVertical(1, 0), 4);
    EXPECT_EQ(probe.countVertical(2, 243), 4);
    // Top cap about (205, yk) r 50 beyond xc; bottom cap and rounded tab of the 80 circle.
    int top = 0, bottom = 0, tab = 0;
    for (const ArcRec& a : probe.arcs) {
        const Box b = ArcBox(a.cx, a.cy, a.r, a.start, a.end);
        if (std::fabs(a.cx - 205) < 1e-6 && std::fabs(a.r - 50) < 1e-6 &&
            std::fabs(b.maxX - 255) < 1e-6 && std::fabs(b.minX - 243) < 1e-6)
            ++top;
        if (std::fabs(a.cx - 351) < 1e-6 && std::fabs(a.r - 40) < 1e-6 &&
            std::fabs(b.minX - 311) < 1e-6 && std::fabs(b.maxX - 313) < 1e-6)
            ++bottom;
        if (std::fabs(a.cx - 35) < 1e-6 && std::fabs(a.r - 40) < 1e-6 &&
            std::fabs(b.minX + 5) < 1e-6 && std::fabs(b.maxX + 3) < 1e-6)
            ++tab;
    }
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, 3);
    EXPECT_EQ(tab, 3);
    EXPECT_TRUE(probe.hasDimension(153, 100, 243, 100));
    EXPECT_TRUE(
        probe.hasDimension(205 - 35.355339, 50 - 35.355339, 205 + 35.355339, 50 + 35.355339));
    // The rounded tabs stand 5 left of x = 0.
    ExpectDieBox(probe, -5, 0, 411, 300, 1e-5);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_NEAR(n.AltV1OffsetX, 406, 1e-5);
    EXPECT_NEAR(n.AltV1OffsetY, 600, 1e-5);
    EXPECT_EQ(n.AltV1StepY, 0);
    EXPECT_NEAR(n.PitchX, 416, 1e-5);
    EXPECT_NEAR(n.PitchY, 300, 1e-5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 399);
    EXPECT_EQ(n.AltV2StepY, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    EXPECT_EQ(n.AltV1StepX, 1e9);
    EXPECT_NEAR(p.FoldedLength, 416, 1e-5);
    EXPECT_NEAR(p.FoldedWidth, 300, 1e-5);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 4);
    EXPECT_EQ(p.GluingPoints, 0);
}

// One cell and one lock cut the edges once about L/2; cups whose circles miss their creases
// and zero counts leave whole, closed panels.
TEST(TabLock, Fefco0752CountsAndMissingCups) {
    {
        TestDoc t;
        doc::ModelParams p(t.d);
        CupInsert(p);
        p.CellsL = p.BottomLocksL = 1;
        Generate(t.d, "FEFCO 0752");
        const LayerProbe probe(t.d);
        EXPECT_EQ(probe.countVertical(1, 0), 2);
        EXPECT_EQ(probe.countVertical(2, 243), 2);
        EXPECT_EQ(probe.countVertical(2, 313), 2);
        EXPECT_TRUE(probe.hasSegment(1, 399, 0, 399, 135));
        EXPECT_TRUE(probe.hasSegment(1, 399, 165, 399, 300));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    for (int variant = 0; variant < 2; ++variant) {
        TestDoc t;
        doc::ModelParams p(t.d);
        CupInsert(p);
        if (variant == 0)
            p.W2 = 30;  // d = 38 beyond the 15 radius
        else
            p.CellsL = p.BottomLocksL = 0;
        Generate(t.d, "FEFCO 0752");
        const LayerProbe probe(t.d);
        SCOPED_TRACE(variant);
        EXPECT_TRUE(probe.hasSegment(1, 0, 0, 0, 300));
        EXPECT_TRUE(probe.hasSegment(2, 243, 0, 243, 300));
        EXPECT_EQ(probe.arcCountByKind(1), 0);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}

// Each style's symbol point; the body of bottom+lid inserts it at scale 1, the lid at the
// "auto" size (min(40, L, W, H)/40 = 0.5 for H = 20).
TEST(TabLock, DirectionSymbolPoints) {
    const Box ref = SymbolBox("FEFCO 0701", Case300, 0);  // at (680, 186), scale 1
    ASSERT_FALSE(ref.Empty());
    auto expectAt = [&](const Box& b, double x, double y, double scale) {
        ASSERT_FALSE(b.Empty());
        EXPECT_NEAR(b.minX, x + scale * (ref.minX - 680), 1e-6);
        EXPECT_NEAR(b.maxX, x + scale * (ref.maxX - 680), 1e-6);
        EXPECT_NEAR(b.minY, y + scale * (ref.minY - 186), 1e-6);
        EXPECT_NEAR(b.maxY, y + scale * (ref.maxY - 186), 1e-6);
    };
    expectAt(SymbolBox("FEFCO 0701 v2", Case300, 0), 380, 186, 1);
    expectAt(SymbolBox("FEFCO 0703", Case300, 0), 680, 190, 1);
    expectAt(SymbolBox("FEFCO 0703 v2", Case300, 0), 680, 186, 1);
    expectAt(SymbolBox("FEFCO 0703 v3", Case300, 0), 680, 186, 1);
    auto low = [](doc::ModelParams& p) {
        Case300(p);
        p.H = p.H2 = 20;
    };
    expectAt(SymbolBox("FEFCO 0701 bottom+lid", low, 0), 680, 122, 1);
    expectAt(SymbolBox("FEFCO 0701 bottom+lid", low, 1), 703.5, 127, 0.5);
}
