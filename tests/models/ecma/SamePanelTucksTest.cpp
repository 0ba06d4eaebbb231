#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kHeader = "ECMA A20.21.03.03";
const char* const kHeaderStand = "ECMA A20.21.03.03 v4 Stand";

// The carton the hand values are computed for: GF 15, L 100, W 40, H 80, T 0.5, SC 2, DH 20,
// SL 10, TFH 15, W2 35, TC 5, SLH 10, one lock of 30. Then x1 115, x2 155, x3 255, xE 294.5,
// m1 65, m3 205; yT 40, yS 42, yC 81, yF 96, yD 60; header creases 75, 110 and edge 125;
// tuck corners rT 16, kPhi, kIT; lock tabs stand out 11, kPsi, kIL; dust-flap corner 3.
using Drawn = DrawnAs<HalfMillimetre>;

}  // namespace

TEST(EcmaHeaderTuck, PlainStyleHandValuesAndResults) {
    Drawn r(kHeader);
    const LayerProbe& q = r.probe;
    // Top closure on panel 1: hinge, tuck crease, side cuts, rounded flap.
    EXPECT_TRUE(q.hasSegment(2, 15, 42, 115, 42));
    EXPECT_TRUE(q.hasSegment(2, 25, 80, 105, 80));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 81));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 81));  // the closure reaches above the dust flap
    EXPECT_TRUE(q.hasSegment(1, 15, 81, 25, 81));
    EXPECT_TRUE(q.hasSegment(1, 25, 81, 25, 79));
    EXPECT_TRUE(q.hasSegment(1, 15 + kIT, 95, 115 - kIT, 95));
    EXPECT_TRUE(q.hasArc(1, 31.5, 81, 16, 180 - kPhi, 180, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 98.5, 81, 16, 0, kPhi, 1e-6));
    // Bottom closure on panel 3, opening downward.
    EXPECT_TRUE(q.hasSegment(2, 155, -42, 255, -42));
    EXPECT_TRUE(q.hasSegment(2, 165, -81, 245, -81));
    EXPECT_TRUE(q.hasSegment(1, 155 + kIT, -96, 255 - kIT, -96));
    EXPECT_TRUE(q.hasArc(1, 171.5, -82, 16, 180, 180 + kPhi, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 238.5, -82, 16, -kPhi, 0, 1e-6));
    EXPECT_TRUE(q.hasSegment(1, 155, -40, 155, -82));
    EXPECT_TRUE(q.hasSegment(1, 255, -40, 255, -82));
    // Plain receiving edge, header, dust flaps with the slot clear. The receiving edge runs on
    // to the bottom flaps two boards off panel 1's crease; the top flaps stand two boards off
    // the closure's panel (panel 4's free edge a board short of it already), the top edge and
    // the flaps' sides cut between.
    EXPECT_TRUE(q.hasSegment(1, 15, -40, 116, -40));
    EXPECT_TRUE(q.hasSegment(1, 156, 40, 156, 125));
    EXPECT_TRUE(q.hasSegment(1, 156, 125, 254, 125));
    for (double y : {40.0, 75.0, 110.0}) EXPECT_TRUE(q.hasSegment(2, 156, y, 254, y)) << y;
    EXPECT_TRUE(q.hasSegment(1, 294.5, 40, 294, 40));
    EXPECT_TRUE(q.hasSegment(1, 294, 40, 294, 60));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 116, 40));
    EXPECT_TRUE(q.hasSegment(1, 116, 40, 116, 60));
    EXPECT_TRUE(q.hasSegment(2, 116, 40, 153.5, 40));
    EXPECT_TRUE(q.hasSegment(2, 256.5, 40, 294, 40));
    EXPECT_TRUE(q.hasSegment(1, 150.5, 51, 153.5, 48));
    EXPECT_TRUE(q.hasSegment(1, 153.5, 40, 153.5, 48));
    EXPECT_TRUE(q.hasSegment(1, 116, 60, 150.5 - 9 * 0.2679491924311227, 60, 1e-6));
    EXPECT_TRUE(q.hasSegment(1, 15, -40, 0, -40 + 15 * 0.2679492));
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.allFinite());

    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 294.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 220);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 156);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 270);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 220);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 136);
    EXPECT_DOUBLE_EQ(n.PitchY, 221);
    const Box die = q.dieBox();
    EXPECT_DOUBLE_EQ(n.PitchX, die.maxX - die.minX);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, die.maxY - die.minY);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 140);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 1.5);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_TRUE(q.hasDimension(0, -24, 15, -24));
    EXPECT_TRUE(q.hasDimension(235, 110, 235, 125));
    EXPECT_TRUE(q.hasDimension(95, 80, 95, 95));
}

// The two hanger holes go to the current layer, the rest of the blank to layer 0.
TEST(EcmaHeaderTuck, HangerHolesOnTheCurrentLayer) {
    const Drawn r(kHeader, {}, 1);
    const LayerProbe &die = r.probe, other(r.d, 1);
    EXPECT_EQ(other.lines.size(), 6u);
    EXPECT_EQ(other.arcs.size(), 6u);
    // One hole hangs below the first header crease, the other stands above it.
    bool below = false, above = false;
    for (const ArcRec& a : other.arcs) {
        if (a.cx < 190 || a.cx > 220) continue;
        if (a.cy < 75 && a.cy > 55) below = true;
        if (a.cy > 75 && a.cy < 95) above = true;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
    EXPECT_EQ(die.outlineProblem(), "");
}

TEST(EcmaHeaderTuck, BottomLockTypes) {
    {
        Drawn r(kHeader, [](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe& q = r.probe;
        // One slit group centred on panel 3 (starts at 190) and one tab on panel 1 (at 50).
        EXPECT_TRUE(q.hasSegment(2, 165, -81, 189, -81));
        EXPECT_TRUE(q.hasSegment(2, 221, -81, 245, -81));
        EXPECT_TRUE(q.hasSegment(1, 189, -81, 198, -81));
        EXPECT_TRUE(q.hasSegment(1, 200, -82, 198, -81));
        EXPECT_TRUE(q.hasSegment(1, 200, -82, 210, -82));
        EXPECT_FALSE(q.hasSegment(2, 165, -81, 245, -81));
        EXPECT_TRUE(q.hasSegment(1, 15, -40, 60, -40));
        EXPECT_TRUE(q.hasSegment(1, 70, -40, 116, -40));
        EXPECT_TRUE(q.hasSegment(1, 50, -25, 50, -40));
        EXPECT_TRUE(q.hasSegment(1, 50 + kIL, -51, 80 - kIL, -51));
        EXPECT_TRUE(q.hasArc(1, 66, -40, 16, 180, 180 + kPsi, 1e-6));
        EXPECT_TRUE(q.hasArc(1, 64, -40, 16, -kPsi, 0, 1e-6));
        EXPECT_TRUE(q.hasSegment(2, 50, -25, 80, -25));
        EXPECT_TRUE(q.hasSegment(2, 60, -39, 70, -39));
        EXPECT_TRUE(q.hasSegment(1, 60, -38, 60, -40));
        EXPECT_EQ(q.outlineProblem(), "");
        const doc::NestingData& n = r.n;
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 147);
    }
    {
        Drawn r(kHeader, [](doc::ModelParams& p) { p.Closing = 2; });
        EXPECT_TRUE(r.probe.hasSegment(1, 15, -40, 60, -40));
        EXPECT_TRUE(r.probe.hasArc(1, 65, -40, 5, 0, 180));
        EXPECT_TRUE(r.probe.hasSegment(1, 70, -40, 116, -40));
        EXPECT_TRUE(r.probe.hasSegment(2, 165, -81, 245, -81));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    // Hostile lock counts and a panel no longer than two slot lengths: plain crease and edge.
    for (auto tweak : std::initializer_list<std::function<void(doc::ModelParams&)>>{
             [](doc::ModelParams& p) { p.Closing = 1, p.BottomLocksL = 0; },
             [](doc::ModelParams& p) { p.Closing = 1, p.BottomLocksL = -3; },
             [](doc::ModelParams& p) { p.Closing = 1, p.SL = 50; }}) {
        Drawn r(kHeader, tweak);
        const doc::ModelParams& p = r.p;
        const double SL = p.SL;
        EXPECT_TRUE(r.probe.hasSegment(1, 15, -40, 116, -40));
        if (SL < 50) {
            EXPECT_TRUE(r.probe.hasSegment(2, 155 + SL, -81, 255 - SL, -81));
        }
        EXPECT_TRUE(r.probe.allFinite());
        EXPECT_TRUE(ResultsFinite(r.d));
    }
}

TEST(EcmaHeaderTuck, DustFlapSlotAndShortClosure) {
    // W 10: the top closure (up to 51) ends below the dust flaps' edge (60).
    {
        Drawn r(kHeader, [](doc::ModelParams& p) { p.W = 10; });
        EXPECT_TRUE(r.probe.hasSegment(1, 115, 40, 115, 60));
        EXPECT_TRUE(r.probe.hasSegment(1, 125, -40, 125, -60));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    {
        Drawn r(kHeader, [](doc::ModelParams& p) { p.W = 10, p.InnerFlapSlot = 1; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 51));
        // Slot side of the top panel-2 flap, two boards off panel 1's crease: corner 2
        // (W <= 10), taper (W - 5T - 2 d) / 2 = 1.75 within the flap's width.
        EXPECT_TRUE(q.hasSegment(1, 115, 40, 116, 40));
        EXPECT_TRUE(q.hasSegment(1, 116, 40, 118, 42));
        EXPECT_TRUE(q.hasSegment(1, 118, 42, 119.75, 60));
        EXPECT_FALSE(q.hasSegment(1, 234.5, 40, 234.5, 60));
        EXPECT_EQ(q.outlineProblem(), "");
    }
    {
        Drawn r(kHeader, [](doc::ModelParams& p) { p.InnerFlapSlot = 1; });
        const LayerProbe& q = r.probe;
        EXPECT_FALSE(q.hasSegment(1, 294.5, 40, 294.5, 60));
        EXPECT_TRUE(q.hasSegment(1, 294, 40, 291, 43));  // panel 4 slot side, leftward
        EXPECT_TRUE(q.hasSegment(1, 291, 43, 289, 60));
        EXPECT_FALSE(q.hasSegment(1, 294, 40, 294, 60));
        EXPECT_EQ(q.outlineProblem(), "");
    }
}

TEST(EcmaHeaderTuck, StandLegsIgnoreLockType) {
    Drawn r(kHeaderStand, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    // Legs on panel 3 cut through the hinge (q = 2T / SLH x SC = 0.2).
    EXPECT_TRUE(q.hasSegment(2, 155, -42, 170.2, -42));
    EXPECT_TRUE(q.hasSegment(2, 189.8, -42, 220.2, -42));
    EXPECT_TRUE(q.hasSegment(2, 239.8, -42, 255, -42));
    EXPECT_TRUE(q.hasSegment(1, 170, -40, 171, -50));
    EXPECT_TRUE(q.hasSegment(1, 171, -50, 189, -50));
    EXPECT_TRUE(q.hasSegment(1, 190, -40, 189, -50));
    // Legs below panel 1 between the edge pieces.
    EXPECT_TRUE(q.hasSegment(1, 15, -40, 30, -40));
    EXPECT_TRUE(q.hasSegment(1, 50, -40, 80, -40));
    EXPECT_TRUE(q.hasSegment(1, 100, -40, 116, -40));
    EXPECT_TRUE(q.hasSegment(1, 30, -40, 31, -50));
    EXPECT_TRUE(q.hasSegment(1, 81, -50, 99, -50));
    // No postal lock anywhere.
    EXPECT_TRUE(q.hasSegment(2, 165, -81, 245, -81));
    EXPECT_FALSE(q.hasSegment(1, 50, -25, 50, -40));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 146);

    // The plain style never reads SLH: no leg.
    Drawn plain(kHeader);
    EXPECT_FALSE(plain.probe.hasSegment(1, 171, -50, 189, -50));
    EXPECT_FALSE(plain.probe.hasSegment(1, 81, -50, 99, -50));
}

// SLH 0 or negative: no legs (their gaps divide by SLH), the hinge and edge drawn whole.
TEST(EcmaHeaderTuck, StandWithoutLegHeight) {
    for (double slh : {0.0, -5.0}) {
        Drawn r(kHeaderStand, [slh](doc::ModelParams& p) { p.SLH = slh; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(q.hasSegment(2, 155, -42, 255, -42)) << slh;
        EXPECT_TRUE(q.hasSegment(1, 15, -40, 116, -40)) << slh;
        EXPECT_TRUE(q.allFinite());
        EXPECT_EQ(q.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(r.d));
        const doc::NestingData& n = r.n;
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 136);
    }
}

// GF 0: the slanted glue-flap knives and the first width dimension are absent.
TEST(EcmaHeaderTuck, NoGlueFlap) {
    Drawn r(kHeader, [](doc::ModelParams& p) { p.GF = 0; });
    EXPECT_TRUE(r.probe.hasSegment(1, 0, -40, 0, 40));
    EXPECT_FALSE(r.probe.hasDimension(0, -24, 0, -24));
    EXPECT_TRUE(r.probe.allFinite());
    EXPECT_EQ(r.probe.outlineProblem(), "");
}

namespace {

const char* const kSame = "ECMA A20.20.03.03 SamePanelTuck";
const char* const kPharmacy = "ECMA A20.20.03.03 v2 Pharmacy";
const char* const kCosmetics = "ECMA A20.20.03.03 v3 Cosmetics";
const char* const kSameStand = "ECMA A20.20.03.03 v4 Stand";

}  // namespace

// Both closures on panel 3; the front panel's two edges receive them.
TEST(EcmaSamePanel, PlainHandValuesAndResults) {
    Drawn r(kSame);
    const LayerProbe& q = r.probe;
    for (double s : {-1.0, 1.0}) {
        EXPECT_TRUE(q.hasSegment(2, 155, s * 42, 255, s * 42)) << s;
        EXPECT_TRUE(q.hasSegment(2, 165, s * 81, 245, s * 81)) << s;
        EXPECT_TRUE(q.hasSegment(1, 155, s * 40, 155, s * 82)) << s;
        EXPECT_TRUE(q.hasSegment(1, 255, s * 40, 255, s * 82)) << s;
        EXPECT_TRUE(q.hasSegment(1, 155, s * 82, 165, s * 82)) << s;
        EXPECT_TRUE(q.hasSegment(1, 165, s * 82, 165, s * 80)) << s;
        EXPECT_TRUE(q.hasSegment(1, 155 + kIT, s * 96, 255 - kIT, s * 96)) << s;
        EXPECT_TRUE(q.hasSegment(1, 15, s * 40, 116, s * 40)) << s;
        EXPECT_TRUE(q.hasSegment(2, 116, s * 40, 154, s * 40)) << s;
        EXPECT_TRUE(q.hasSegment(2, 256, s * 40, 294, s * 40)) << s;
        EXPECT_TRUE(q.hasSegment(1, 116, s * 48, 116, s * 40)) << s;
        EXPECT_TRUE(q.hasSegment(1, 294, s * 48, 294, s * 40)) << s;
    }
    EXPECT_TRUE(q.hasArc(1, 171.5, 82, 16, 180 - kPhi, 180, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 238.5, 82, 16, 0, kPhi, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 171.5, -82, 16, 180, 180 + kPhi, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 238.5, -82, 16, -kPhi, 0, 1e-6));
    EXPECT_TRUE(q.hasDimension(95, -40, 95, 40));
    EXPECT_TRUE(q.hasDimension(235, 81, 235, 96));
    EXPECT_TRUE(q.hasDimension(235, -42, 235, 42));
    EXPECT_EQ(q.outlineProblem(), "");

    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 294.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 156);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 156);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 270);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 136);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 136);
    const Box die = q.dieBox();
    EXPECT_DOUBLE_EQ(n.PitchY, die.maxY - die.minY);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 140);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 1.5);

    // The name test finds the text inside a longer name.
    Drawn longer(std::string(kSame) + " 2");
    EXPECT_TRUE(longer.probe.hasSegment(2, 165, 81, 245, 81));
}

TEST(EcmaSamePanel, LockTypesPerSide) {
    {
        // Bottom: one lock of 30; lid: two locks of 25 (pitch 40).
        Drawn r(kSame, [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 2, p.LidLLL = 25; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(q.hasSegment(2, 165, -81, 189, -81));
        EXPECT_TRUE(q.hasSegment(1, 200, -82, 210, -82));
        EXPECT_TRUE(q.hasSegment(1, 50, -25, 50, -40));
        // Lid slits start at 172.5 and 212.5.
        EXPECT_TRUE(q.hasSegment(2, 165, 81, 171.5, 81));
        EXPECT_TRUE(q.hasSegment(2, 198.5, 81, 211.5, 81));
        EXPECT_TRUE(q.hasSegment(2, 238.5, 81, 245, 81));
        EXPECT_TRUE(q.hasSegment(1, 182.5, 82, 187.5, 82));
        // Lid tabs on panel 1 start at 32.5 and 72.5.
        EXPECT_TRUE(q.hasSegment(1, 15, 40, 42.5, 40));
        EXPECT_TRUE(q.hasSegment(1, 47.5, 40, 82.5, 40));
        EXPECT_TRUE(q.hasSegment(1, 87.5, 40, 116, 40));
        EXPECT_TRUE(q.hasSegment(1, 32.5, 25, 32.5, 40));
        EXPECT_TRUE(q.hasSegment(1, 32.5 + kIL, 51, 57.5 - kIL, 51));
        EXPECT_TRUE(q.hasArc(1, 48.5, 40, 16, 180 - kPsi, 180, 1e-6));
        EXPECT_EQ(q.outlineProblem(), "");
        const doc::NestingData& n = r.n;
        EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 147);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 147);
    }
    {
        Drawn r(kSame, [](doc::ModelParams& p) { p.Closing = 2; });
        EXPECT_TRUE(r.probe.hasArc(1, 65, 40, 5, 180, 360));  // cut down into the panel
        EXPECT_TRUE(r.probe.hasArc(1, 65, -40, 5, 0, 180));
        EXPECT_TRUE(r.probe.hasSegment(2, 165, 81, 245, 81));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    // An unknown lock type (a damaged file) closes plainly: the outline stays closed.
    for (const char* name : {kSame, kCosmetics, kHeader, "ECMA A20.21.01.03"}) {
        Drawn r(name, [](doc::ModelParams& p) { p.Closing = 7; });
        EXPECT_EQ(r.probe.countHorizontal(2, -81), 1) << name;
        EXPECT_EQ(r.probe.outlineProblem(), "") << name;
    }
    {
        Drawn r(kSame, [](doc::ModelParams& p) { p.Closing = 7; });
        for (double s : {-1.0, 1.0}) EXPECT_TRUE(r.probe.hasSegment(1, 15, s * 40, 116, s * 40));
    }
    {
        // A negative thumb-cut radius: the edge is cut straight through.
        Drawn r(kSame, [](doc::ModelParams& p) { p.Closing = 2, p.TC = -5; });
        EXPECT_EQ(r.probe.arcCountByKind(1), 4);
        EXPECT_TRUE(r.probe.hasSegment(1, 15, 40, 65, 40));
        EXPECT_TRUE(r.probe.hasSegment(1, 65, 40, 116, 40));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    {
        Drawn r(kSame, [](doc::ModelParams& p) { p.Closing = 1, p.BottomLocksL = 0; });
        EXPECT_TRUE(r.probe.hasSegment(2, 165, -81, 245, -81));
        EXPECT_TRUE(r.probe.hasSegment(1, 15, -40, 116, -40));
        EXPECT_TRUE(r.probe.hasSegment(1, 50, 25, 50, 40));
        EXPECT_TRUE(ResultsFinite(r.d));
    }
}

TEST(EcmaSamePanel, DustFlapsAndCornerSize) {
    {
        Drawn r(kSame, [](doc::ModelParams& p) { p.InnerFlapSlot = 1; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(
            q.hasSegment(1, 154, 40, 151, 43));  // e = 4T = 2, two boards off the back panel
        EXPECT_TRUE(q.hasSegment(1, 151, 43, 149, 60));
        EXPECT_TRUE(q.hasSegment(1, 256, -40, 259, -43));
        EXPECT_TRUE(q.hasSegment(1, 259, -43, 261, -60));
        EXPECT_EQ(q.outlineProblem(), "");
    }
    {
        // W 10: corner 2, and the closure (52) ends below the dust flaps' edge (60).
        Drawn r(kSame, [](doc::ModelParams& p) { p.W = 10; });
        EXPECT_TRUE(r.probe.hasSegment(1, 125, 40, 125, 60));
        EXPECT_TRUE(r.probe.hasSegment(1, 225, -40, 225, -60));
        EXPECT_TRUE(r.probe.hasSegment(1, 234, 49, 234, 40));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    {
        Drawn r(kSame, [](doc::ModelParams& p) { p.Thickness = 1.0f; });
        EXPECT_TRUE(r.probe.hasSegment(1, 293, 47, 293, 40));  // corner 4 above 0.7 mm
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
}

TEST(EcmaSamePanel, PharmacyFrontFlapsAndGlueAreas) {
    Fixture f(HalfMillimetre);
    f.p.Closing = 1;  // not read
    GlueMarksOn(f.d);
    const LayerProbe q = f.Run(kPharmacy);
    for (double s : {-1.0, 1.0}) {
        EXPECT_TRUE(q.hasSegment(2, 165, s * 81, 245, s * 81)) << s;
        EXPECT_TRUE(q.hasSegment(1, 15, s * 40, 18, s * 43)) << s;
        EXPECT_TRUE(q.hasSegment(1, 18, s * 43, 18, s * 52)) << s;
        EXPECT_TRUE(q.hasSegment(3, 17, s * 42, 113, s * 42)) << s;
        EXPECT_TRUE(q.hasSegment(1, 18, s * 52, 112, s * 52)) << s;
        EXPECT_TRUE(q.hasSegment(1, 112, s * 43, 115, s * 40)) << s;
        EXPECT_TRUE(q.hasSegment(1, 115, s * 40, 116, s * 40)) << s;
        EXPECT_FALSE(q.hasSegment(1, 50, s * 25, 50, s * 40)) << s;
        // Glue area on the closure: 161.2 .. 248.8 by 75.2 .. 77.8.
        EXPECT_TRUE(q.hasSegment(21, 161.2, s * 75.2, 248.8, s * 75.2, 1e-5)) << s;
        EXPECT_TRUE(q.hasSegment(21, 161.2, s * 77.8, 161.2, s * 75.2, 1e-5)) << s;
    }
    EXPECT_TRUE(q.hasArc(3, 65, 42, 5, 180, 360));
    EXPECT_EQ(q.arcCountByKind(3), 1);
    EXPECT_EQ(q.countByKind(21), 12);
    EXPECT_TRUE(q.hasDimension(95, -52, 95, -42));
    EXPECT_TRUE(q.hasDimension(95, 42, 95, 52));
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(f.n.AltV1OffsetY, 156);
    EXPECT_DOUBLE_EQ(f.n.AltV2OffsetY, 148);
    EXPECT_DOUBLE_EQ(f.n.AltV2StepY, 148);

    // O 3 is too shallow for the insets: no glue area, the flap's marks remain; O 40 makes the
    // front flap the tallest part.
    Drawn shallow(kPharmacy, [](doc::ModelParams& p) { p.O = 3; });
    EXPECT_EQ(shallow.probe.countByKind(21), 0);  // glue marks off here
    Fixture marked(HalfMillimetre);
    marked.p.O = 3;
    GlueMarksOn(marked.d);
    EXPECT_EQ(marked.Run(kPharmacy).countByKind(21), 4);
    Drawn deep(kPharmacy, [](doc::ModelParams& p) { p.O = 40; });
    EXPECT_DOUBLE_EQ(deep.n.AltV1OffsetY, 178);
}

TEST(EcmaSamePanel, CosmeticsLidWithoutSlits) {
    const double chi = std::asin(13.0 / 15.0) * 180.0 / 3.14159265358979323846;
    const double iC = 15 - std::sqrt(225.0 - 169.0);
    Drawn r(kCosmetics, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 155, 81.5, 255, 81.5));
    EXPECT_TRUE(q.hasSegment(1, 155, 40, 155, 83));
    EXPECT_TRUE(q.hasSegment(2, 155, 83, 165, 83));
    EXPECT_TRUE(q.hasSegment(2, 255, 83, 245, 83));
    EXPECT_TRUE(q.hasSegment(1, 155 + iC, 96, 255 - iC, 96, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 170, 83, 15, 180 - chi, 180, 1e-6));
    EXPECT_TRUE(q.hasArc(1, 240, 83, 15, 0, chi, 1e-6));
    EXPECT_EQ(q.countHorizontal(2, 81), 0);
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 116, 40));
    // The bottom locks as the plain style's.
    EXPECT_TRUE(q.hasSegment(1, 200, -82, 210, -82));
    EXPECT_TRUE(q.hasSegment(1, 50, -25, 50, -40));
    EXPECT_TRUE(q.hasDimension(235, 81.5, 235, 96));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 136);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 147);

    Drawn thumb(kCosmetics, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_TRUE(thumb.probe.hasArc(1, 65, 40, 5, 180, 360));
    EXPECT_TRUE(thumb.probe.hasArc(1, 65, -40, 5, 0, 180));
    Drawn shortLid(kCosmetics, [](doc::ModelParams& p) { p.W = 10; });
    EXPECT_TRUE(shortLid.probe.hasSegment(1, 125, 40, 125, 60));
    EXPECT_EQ(shortLid.probe.outlineProblem(), "");
}

TEST(EcmaSamePanel, StandBottomAndLockedTop) {
    Drawn r(kSameStand, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 155, -42, 170.2, -42));
    EXPECT_TRUE(q.hasSegment(2, 189.8, -42, 220.2, -42));
    EXPECT_TRUE(q.hasSegment(1, 171, -50, 189, -50));
    EXPECT_TRUE(q.hasSegment(1, 15, -40, 30, -40));
    EXPECT_TRUE(q.hasSegment(1, 81, -50, 99, -50));
    EXPECT_TRUE(q.hasSegment(2, 165, -81, 245, -81));
    EXPECT_TRUE(q.hasSegment(2, 165, 81, 189, 81));  // the top keeps its slits and tab
    EXPECT_TRUE(q.hasSegment(1, 50, 25, 50, 40));
    EXPECT_FALSE(q.hasSegment(1, 50, -25, 50, -40));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 147);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 146);

    for (double slh : {0.0, -2.0}) {
        Drawn flat(kSameStand, [slh](doc::ModelParams& p) { p.SLH = slh; });
        EXPECT_TRUE(flat.probe.hasSegment(2, 155, -42, 255, -42));
        EXPECT_TRUE(flat.probe.hasSegment(1, 15, -40, 116, -40));
        EXPECT_TRUE(flat.probe.allFinite());
        EXPECT_EQ(flat.probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(flat.n.AltV2StepY, 136);
    }
}

namespace {

struct HeaderCase {
    const char* name;
    bool topOnBack, bottomOnBack;
    double gridCellH;  // W2 35; closures on one panel: max(yT + yH3, 2 yF - 2T) = 191
};

const HeaderCase kHeaderCases[] = {
    {"ECMA A20.21.01.01", true, false, 221},
    {"ECMA A20.21.01.03", false, false, 191},
    {"ECMA A20.21.03.01", true, true, 191},
    {"ECMA A20.21.03.03", false, true, 221},
};

}  // namespace

// The four arrangements: where the closures, the header and the receiving edge lie.
TEST(EcmaHeaderTuck, ArrangementsTable) {
    for (const HeaderCase& c : kHeaderCases) {
        SCOPED_TRACE(c.name);
        Drawn r(c.name, [](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe& q = r.probe;
        // Panel creases and middles: front 15 .. 115 (65), back 155 .. 255 (205).
        const double ta = c.topOnBack ? 155 : 15, tb = ta + 100;
        const double ha = c.topOnBack ? 15 : 155, hm = ha + 50;
        const double ba = c.bottomOnBack ? 155 : 15, bm = ba + 50;
        const double rm = c.bottomOnBack ? 65 : 205;
        EXPECT_TRUE(q.hasSegment(2, ta, 42, tb, 42));
        EXPECT_TRUE(q.hasSegment(2, ta + 10, 80, tb - 10, 80));  // the top never has slits
        EXPECT_TRUE(q.hasSegment(1, ta, 40, ta, 81));
        EXPECT_TRUE(q.hasSegment(1, tb, 40, tb, 81));
        EXPECT_TRUE(q.hasSegment(1, ta + 10, 81, ta + 10, 79));  // slit cut ends at yC - 4T
        EXPECT_TRUE(q.hasSegment(1, ha + 1, 40, ha + 1, 125));
        EXPECT_TRUE(q.hasSegment(1, ha + 1, 125, ha + 99, 125));
        EXPECT_TRUE(q.hasSegment(2, ha + 1, 75, ha + 99, 75));
        EXPECT_TRUE(q.hasSegment(2, ba, -42, ba + 100, -42));
        EXPECT_TRUE(q.hasSegment(1, ba, -40, ba, -82));
        EXPECT_TRUE(q.hasSegment(1, bm - 5, -82, bm + 5, -82));    // the lock slit
        EXPECT_TRUE(q.hasSegment(1, rm - 15, -25, rm - 15, -40));  // the lock tab
        EXPECT_FALSE(q.hasSegment(1, bm - 15, -25, bm - 15, -40));
        bool holes = false;
        for (const ArcRec& a : q.arcs) holes = holes || (std::fabs(a.cx - hm) < 16 && a.cy > 60);
        EXPECT_TRUE(holes);
        EXPECT_EQ(q.outlineProblem(), "");
        const doc::NestingData& n = r.n;
        EXPECT_DOUBLE_EQ(n.PitchY, c.gridCellH);
        EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 220);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 147);
    }
}

TEST(EcmaHeaderTuck, BothClosuresOnTheFront) {
    Drawn r("ECMA A20.21.01.03", [](doc::ModelParams& p) { p.Closing = 2; });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(1, 15, -40, 15, -82));
    // The bottom flaps two boards off panel 3's creases, the receiving edge run on to them; a
    // board off panel 1's (panel 4's free edge a board short of it already).
    EXPECT_TRUE(q.hasSegment(1, 154, -48, 154, -40));
    EXPECT_TRUE(q.hasSegment(1, 154, -40, 200, -40));
    EXPECT_TRUE(q.hasArc(1, 205, -40, 5, 0, 180));
    EXPECT_TRUE(q.hasSegment(1, 210, -40, 256, -40));
    EXPECT_TRUE(q.hasSegment(1, 256, -40, 256, -48));
    EXPECT_TRUE(q.hasSegment(2, 115.5, -40, 154, -40));
    EXPECT_TRUE(q.hasSegment(1, 115, -40, 115.5, -40));
    EXPECT_TRUE(q.hasSegment(1, 115.5, -40, 115.5, -60));
    EXPECT_TRUE(q.hasSegment(1, 294.5, -40, 294.5, -60));  // panel 4's straight slot side
    EXPECT_TRUE(q.hasSegment(1, 151, -51, 154, -48));
    EXPECT_TRUE(q.hasDimension(95, -81, 95, -42));
    EXPECT_TRUE(q.hasDimension(95, 42, 95, 80));
    EXPECT_TRUE(q.hasDimension(95, -96, 95, -81));
    EXPECT_TRUE(q.hasDimension(95, -42, 95, 42));
    EXPECT_TRUE(q.hasDimension(95, 80, 95, 95));
    EXPECT_TRUE(q.hasDimension(235, -40, 235, 40));
    EXPECT_TRUE(q.hasDimension(235, 110, 235, 125));
    EXPECT_EQ(q.outlineProblem(), "");

    // A tall header lifts the grid cell over the closures: yT + yH3 and, with tabs, their rise.
    Drawn tall("ECMA A20.21.01.03", [](doc::ModelParams& p) { p.W2 = 60; });
    EXPECT_DOUBLE_EQ(tall.n.PitchY, 215);
    Drawn tallTabs("ECMA A20.21.01.03", [](doc::ModelParams& p) { p.W2 = 60, p.Closing = 1; });
    EXPECT_DOUBLE_EQ(tallTabs.n.PitchY, 226);
}

TEST(EcmaHeaderTuck, HeaderOnTheFront) {
    Drawn r("ECMA A20.21.01.01");
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 16, 40));
    EXPECT_TRUE(q.hasSegment(1, 114, 40, 116.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 116.5, 40, 116.5, 48));
    // The top flaps two boards off panel 3's creases, the top edge and their sides cut between.
    EXPECT_TRUE(q.hasSegment(2, 116.5, 40, 154, 40));
    EXPECT_TRUE(q.hasSegment(2, 256, 40, 293.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 154, 40, 155, 40));
    EXPECT_TRUE(q.hasSegment(1, 154, 40, 154, 60));
    EXPECT_TRUE(q.hasSegment(1, 255, 40, 256, 40));
    EXPECT_TRUE(q.hasSegment(1, 256, 40, 256, 60));
    EXPECT_TRUE(q.hasSegment(1, 293.5, 48, 293.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 293.5, 40, 294.5, 40));
    EXPECT_TRUE(q.hasDimension(95, -42, 95, 40));
    EXPECT_TRUE(q.hasDimension(95, 110, 95, 125));
    EXPECT_TRUE(q.hasDimension(235, -40, 235, 42));
    EXPECT_TRUE(q.hasDimension(235, 80, 235, 95));
    EXPECT_EQ(q.outlineProblem(), "");

    // W2 0: the header is the flap alone, its creases coincide, the holes still hang.
    Drawn flat("ECMA A20.21.01.01", [](doc::ModelParams& p) { p.W2 = 0; });
    EXPECT_TRUE(flat.probe.hasSegment(1, 16, 55, 114, 55));
    EXPECT_GE(flat.probe.countHorizontal(2, 40), 2);
    EXPECT_FALSE(flat.probe.arcs.empty());
    EXPECT_TRUE(flat.probe.allFinite());
}

struct StandCase {
    const char* name;
    double closureMiddle, edgeMiddle, gridCellH;
};

// The stands: legs cut through the closure's hinge and stand out of the receiving edge; no
// lock whatever LockType says; SLH 0 leaves them out.
TEST(EcmaHeaderTuck, StandsTable) {
    const StandCase cases[] = {
        {"ECMA A20.21.01.01 v4 Stand", 65, 205, 221},
        {"ECMA A20.21.01.03 v4 Stand", 65, 205, 191},
        {"ECMA A20.21.03.01 v4 Stand", 205, 65, 191},
    };
    for (const StandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn r(c.name, [](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe& q = r.probe;
        const double m = c.closureMiddle, e = c.edgeMiddle;
        EXPECT_TRUE(q.hasSegment(2, m - 50, -42, m - 34.8, -42));
        EXPECT_TRUE(q.hasSegment(2, m - 15.2, -42, m + 15.2, -42));
        EXPECT_TRUE(q.hasSegment(1, m - 35, -40, m - 34, -50));
        EXPECT_TRUE(q.hasSegment(1, m + 16, -50, m + 34, -50));
        EXPECT_TRUE(q.hasSegment(2, m - 40, -81, m + 40, -81));
        EXPECT_TRUE(q.hasSegment(1, e - 15, -40, e + 15, -40));
        EXPECT_TRUE(q.hasSegment(1, e - 34, -50, e - 16, -50));
        EXPECT_FALSE(q.hasSegment(1, e - 15, -25, e - 15, -40));
        EXPECT_EQ(q.outlineProblem(), "");
        const doc::NestingData& n = r.n;
        EXPECT_DOUBLE_EQ(n.PitchY, c.gridCellH);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 146);

        Drawn flat(c.name, [](doc::ModelParams& p) { p.SLH = 0; });
        EXPECT_TRUE(flat.probe.hasSegment(2, m - 50, -42, m + 50, -42));
        EXPECT_TRUE(flat.probe.allFinite());
        EXPECT_EQ(flat.probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(flat.d));
    }
    // A tall header on a stand with both closures on one panel: yT + SLH + yH3.
    Drawn tall("ECMA A20.21.01.03 v4 Stand", [](doc::ModelParams& p) { p.W2 = 60; });
    EXPECT_DOUBLE_EQ(tall.n.PitchY, 225);
    // The base name alone draws no legs.
    Drawn base("ECMA A20.21.01.03");
    EXPECT_FALSE(base.probe.hasSegment(1, 31, -50, 49, -50));
}
