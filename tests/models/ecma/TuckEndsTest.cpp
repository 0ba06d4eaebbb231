#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kPlain = "ECMA A20.20.01.01 AeroplaneTuckEnd";
const char* const kPharmacy = "ECMA A20.20.01.01 v2 Pharmacy";
const char* const kCosmetics = "ECMA A20.20.01.01 v3 Cosmetics";
const char* const kStand = "ECMA A20.20.01.01 v4 Stand";
const char* const kLastPanel = "ECMA A20.20.04.04 AeroplaneTuckEnd v2";

// The carton the hand values below are computed for: GF 15, L 100, W 40, H 80, T 0.5, SC 2,
// DH 20, SL 10, TFH 15, TC 5, O 10, SLH 10, one lock of 30 at each end. Then
// x1 115, x2 155, x3 255, x4 294.5, h 40, s 42, k 81, te 96, dh 60; tuck corners R 16,
// R1 16.5, kPhi, kIT; tabs stand out 11, kPsi, kIL; e 3, m 2, g 11, w kW. Where the tuck passes
// (every style of the family but the pharmacy) the dust flaps' ends stand o = 1 (two boards) off
// the creases of the panel the tuck goes behind and n = 0.5 off the lid panel's, and w is kWo.
const double kW = 5.911542731880104;
const double kWo = kW + 0.5;

using Drawn = DrawnAs<HalfMillimetre>;

}  // namespace

// The plain style without locks: lid, tuck, dust flaps, back edge, body and the results.
TEST(EcmaAeroplaneTuckEnd, PlainHandValues) {
    Drawn r(kPlain, nullptr);
    const LayerProbe& q = r.probe;
    for (double z : {-1.0, 1.0}) {
        EXPECT_TRUE(q.hasSegment(2, 15, z * 42, 115, z * 42));              // lid hinge
        EXPECT_TRUE(q.hasSegment(2, 25, z * 81, 105, z * 81));              // tuck fold
        EXPECT_TRUE(q.hasSegment(1, 15, z * 40, 15, z * 82));               // lid left side
        EXPECT_TRUE(q.hasSegment(1, 25, z * 82, 25, z * 80));               // shoulder
        EXPECT_TRUE(q.hasSegment(1, 115, z * 40, 115, z * 82));             // s + W above dh
        EXPECT_TRUE(q.hasSegment(1, 15 + kIT, z * 96, 115 - kIT, z * 96));  // tuck edge
        EXPECT_TRUE(q.hasSegment(2, 115.5, z * 40, 154, z * 40));           // dust-flap hinge
        EXPECT_TRUE(q.hasSegment(1, 115, z * 40, 115.5, z * 40));  // a board off the lid panel
        EXPECT_TRUE(q.hasSegment(1, 115.5, z * 40, 115.5, z * 60));
        EXPECT_TRUE(q.hasSegment(1, 115.5, z * 60, 155 - kWo, z * 60));  // dust flap
        EXPECT_TRUE(q.hasSegment(1, 151, z * 51, 154, z * 48));
        EXPECT_TRUE(q.hasSegment(1, 154, z * 48, 154, z * 40));      // short cut
        EXPECT_TRUE(q.hasSegment(1, 294.5, z * 40, 294.5, z * 60));  // second flap
        EXPECT_TRUE(q.hasSegment(1, 154, z * 40, 256, z * 40));      // back edge
    }
    EXPECT_TRUE(q.hasArc(1, 31.5, 82, 16, 180 - kPhi, 180));
    EXPECT_TRUE(q.hasArc(1, 98.5, 82, 16, 0, kPhi));
    EXPECT_TRUE(q.hasArc(1, 31.5, -82, 16, 180, 180 + kPhi));
    EXPECT_TRUE(q.hasArc(1, 98.5, -82, 16, -kPhi, 0));
    EXPECT_EQ(q.arcCountByKind(1), 4);
    EXPECT_TRUE(q.hasSegment(1, 294.5, 40, 294.5, -40));
    EXPECT_TRUE(q.hasDimension(95, -96, 95, -81));
    EXPECT_TRUE(q.hasDimension(235, -40, 235, 40));
    EXPECT_EQ(q.countByKind(21), 0);
    EXPECT_EQ(q.outlineProblem(), "");
    const Box die = q.dieBox();
    EXPECT_NEAR(die.minX, 0, 1e-5);
    EXPECT_NEAR(die.maxX, 294.5, 1e-5);
    EXPECT_NEAR(die.minY, -96, 1e-5);
    EXPECT_NEAR(die.maxY, 96, 1e-5);

    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 294.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 156);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 156);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 270);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 136);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 136);
    EXPECT_NEAR(n.PitchY, 192, 1e-5);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 140);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 1.5);
    EXPECT_EQ(p.GluingPoints, 1);
}

// Postal locks: slots on both tuck folds at the lid panel's centre, tabs on both back-panel
// edges at its centre; the second pair height grows by the tabs.
TEST(EcmaAeroplaneTuckEnd, PostalLocksAtBothEnds) {
    Drawn r(kPlain, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    for (double z : {-1.0, 1.0}) {
        // Slot at u = 50 on the fold y = 81.
        EXPECT_TRUE(q.hasSegment(2, 25, z * 81, 49, z * 81));
        EXPECT_TRUE(q.hasSegment(1, 49, z * 81, 58, z * 81));
        EXPECT_TRUE(q.hasSegment(1, 60, z * 82, 58, z * 81));
        EXPECT_TRUE(q.hasSegment(1, 60, z * 82, 70, z * 82));
        EXPECT_TRUE(q.hasSegment(1, 81, z * 81, 72, z * 81));
        EXPECT_TRUE(q.hasSegment(2, 81, z * 81, 105, z * 81));
        // Tab at u = 190 on the edge y = 40.
        EXPECT_TRUE(q.hasSegment(1, 190, z * 25, 190, z * 40));
        EXPECT_TRUE(q.hasSegment(2, 190, z * 25, 220, z * 25));
        EXPECT_TRUE(q.hasSegment(1, 190 + kIL, z * 51, 220 - kIL, z * 51));
        EXPECT_TRUE(q.hasSegment(1, 200, z * 38, 200, z * 40));
        EXPECT_TRUE(q.hasSegment(2, 200, z * 39, 210, z * 39));
        EXPECT_TRUE(q.hasSegment(1, 154, z * 40, 200, z * 40));
        EXPECT_TRUE(q.hasSegment(1, 210, z * 40, 256, z * 40));
    }
    EXPECT_TRUE(q.hasArc(1, 206, 40, 16, 180 - kPsi, 180));
    EXPECT_TRUE(q.hasArc(1, 204, 40, 16, 0, kPsi));
    EXPECT_TRUE(q.hasArc(1, 206, -40, 16, 180, 180 + kPsi));
    EXPECT_TRUE(q.hasArc(1, 204, -40, 16, -kPsi, 0));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 147);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 147);
}

// Lock type 1 without a usable series (no locks, or no room for them: L <= 2 SL) draws the
// plain fold and edge and closes the outline; an unknown lock type draws as no lock.
TEST(EcmaAeroplaneTuckEnd, UnusableLocksDrawPlainEnds) {
    const std::function<void(doc::ModelParams&)> cases[] = {
        [](doc::ModelParams& p) {
            p.Closing = 1;
            p.BottomLocksL = p.LidLocksL = 0;
        },
        [](doc::ModelParams& p) {
            p.Closing = 1;
            p.SL = 50;
        },
        [](doc::ModelParams& p) { p.Closing = 3; },
    };
    for (const auto& set : cases) {
        Drawn r(kPlain, set);
        const double SL = r.p.SL;
        for (double z : {-1.0, 1.0}) {
            // With SL = 50 the plain fold has no length left.
            EXPECT_EQ(r.probe.countHorizontal(2, z * 81), SL < 50 ? 1 : 0);
            EXPECT_TRUE(r.probe.hasSegment(1, 154, z * 40, 256, z * 40));
        }
        EXPECT_EQ(r.probe.arcCountByKind(1), 4);
        EXPECT_TRUE(r.probe.allFinite());
        EXPECT_DOUBLE_EQ(r.n.AltV2OffsetY, 136);
    }
}

// The thumb cut bulges into the back panel at both ends.
TEST(EcmaAeroplaneTuckEnd, ThumbCutAtBothEnds) {
    Drawn r(kPlain, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_TRUE(r.probe.hasArc(1, 205, 40, 5, 180, 360));
    EXPECT_TRUE(r.probe.hasArc(1, 205, -40, 5, 0, 180));
    EXPECT_TRUE(r.probe.hasSegment(1, 154, 40, 200, 40));
    EXPECT_TRUE(r.probe.hasSegment(1, 210, -40, 256, -40));
    EXPECT_TRUE(r.probe.hasSegment(2, 25, 81, 105, 81));
    EXPECT_EQ(r.probe.outlineProblem(), "");
}

// The dust-flap corner e and slope run m, seen in the chamfered flap with the slot set.
TEST(EcmaAeroplaneTuckEnd, DustFlapCornerAndSlope) {
    struct Case {
        double W;
        float T;
        double e, m;
    };
    const Case cases[] = {
        {10, 0.8f, 2, 2.6},       // W of 10 or less: e = 2 whatever T
        {10.01, 0.8f, 4, 0.605},  // T above 0.7: e = 4, m limited by the panel
        {20, 1.0f, 4, 4},         // 4 T is the smaller
        {15, 1.0f, 4, 3},         // the panel's half is the smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        Drawn r(kPlain, [&](doc::ModelParams& p) {
            p.W = c.W;
            p.Thickness = c.T;
            p.InnerFlapSlot = 1;
        });
        // The flap begins a board off the lid panel's crease.
        const double xl = 115 + static_cast<double>(c.T);
        EXPECT_TRUE(r.probe.hasSegment(1, 115, 40, xl, 40));
        EXPECT_TRUE(r.probe.hasSegment(1, xl, 40, xl + c.e, 40 + c.e));
        EXPECT_TRUE(r.probe.hasSegment(1, xl + c.e, -40 - c.e, xl + c.e + c.m, -60));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
}

// Without the slot, a lid shorter than the dust flap has its right cut end at dh, where the
// first dust flap begins; with the slot the cut always runs to the shoulder.
TEST(EcmaAeroplaneTuckEnd, LidRightCutAgainstDustFlap) {
    Drawn shortLid(kPlain, [](doc::ModelParams& p) { p.W = 15; });  // s + W = 57 <= dh = 60
    EXPECT_TRUE(shortLid.probe.hasSegment(1, 115, 40, 115, 60));
    EXPECT_TRUE(shortLid.probe.hasSegment(1, 115, 57, 105, 57));
    EXPECT_TRUE(shortLid.probe.hasSegment(1, 115.5, -60, 130 - kWo, -60));
    EXPECT_EQ(shortLid.probe.outlineProblem(), "");
    Drawn slot(kPlain, [](doc::ModelParams& p) {
        p.W = 15;
        p.InnerFlapSlot = 1;
    });
    EXPECT_TRUE(slot.probe.hasSegment(1, 115, 40, 115, 57));
    EXPECT_FALSE(slot.probe.hasSegment(1, 115, 40, 115, 60));
    EXPECT_EQ(slot.probe.outlineProblem(), "");
}

// Every style of the family, with and without the slot, with tall and short lids and every lock
// type, draws a closed outline spanning the die box.
TEST(EcmaAeroplaneTuckEnd, OutlinesClosedForEveryBranch) {
    for (const char* name : {kPlain, kPharmacy, kCosmetics, kStand, kLastPanel}) {
        for (int lock : {0, 1, 2}) {
            for (int slot : {0, 1}) {
                for (double depth : {40.0, 15.0}) {
                    SCOPED_TRACE(std::string(name) + " lock " + std::to_string(lock) + " slot " +
                                 std::to_string(slot) + " depth " + std::to_string(depth));
                    Drawn r(name, [&](doc::ModelParams& p) {
                        p.Closing = lock;
                        p.InnerFlapSlot = slot;
                        p.W = depth;
                        if (std::string(name) == kLastPanel) {
                            p.L = depth == 15.0 ? 15.0 : 100.0;
                            p.W = 40;
                            p.SL = 5;
                            p.LLW = p.LidLLW = 20;
                        }
                    });
                    EXPECT_EQ(r.probe.outlineProblem(), "");
                    EXPECT_TRUE(r.probe.allFinite());
                    const Box die = r.probe.dieBox(), el = r.probe.dieElementBox();
                    EXPECT_NEAR(die.maxY, el.maxY, 1e-5);
                    EXPECT_NEAR(die.minY, el.minY, 1e-5);
                }
            }
        }
    }
}

// The pharmacy carton: the back panel closes with a tear-off overlap, perforated at s and with
// a perforated half circle at the top only; the folds never carry slots.
TEST(EcmaAeroplaneTuckEnd, PharmacyOverlap) {
    Drawn r(kPharmacy, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    for (double z : {-1.0, 1.0}) {
        EXPECT_TRUE(q.hasSegment(2, 25, z * 81, 105, z * 81));
        EXPECT_TRUE(q.hasSegment(1, 154, z * 40, 155, z * 40));
        EXPECT_TRUE(q.hasSegment(1, 155, z * 40, 158, z * 43));
        EXPECT_TRUE(q.hasSegment(1, 158, z * 52, 252, z * 52));
        EXPECT_TRUE(q.hasSegment(1, 252, z * 43, 255, z * 40));
        EXPECT_TRUE(q.hasSegment(1, 255, z * 40, 256, z * 40));
        EXPECT_TRUE(q.hasSegment(3, 157, z * 42, 253, z * 42));
        EXPECT_TRUE(q.hasSegment(1, 154, z * 48, 154, z * 40));
    }
    EXPECT_TRUE(q.hasArc(3, 205, 42, 5, 180, 360));
    EXPECT_EQ(q.arcCountByKind(3), 1);
    EXPECT_TRUE(q.hasDimension(235, -52, 235, -42));
    EXPECT_TRUE(q.hasDimension(235, 42, 235, 52));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 156);  // te + dh above te + s + O = 148
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 148);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 148);

    // A deep overlap wins over the dust flaps.
    Drawn deep(kPharmacy, [](doc::ModelParams& p) { p.O = 30; });
    EXPECT_DOUBLE_EQ(deep.n.AltV1OffsetY, 168);
}

// With glue marks on, the pharmacy carton marks the lid where the overlap is glued, PerfCut
// inside it, at both ends; with them off it draws no mark.
TEST(EcmaAeroplaneTuckEnd, PharmacyGlueMarks) {
    Fixture f(HalfMillimetre);
    GlueMarksOn(f.d);
    const LayerProbe q = f.Run(kPharmacy);
    const double cut = 8.0 * 0.4f;
    EXPECT_TRUE(q.hasSegment(21, 18 + cut, 72 + cut, 112 - cut, 72 + cut));
    EXPECT_TRUE(q.hasSegment(21, 18 + cut, 81 - cut, 112 - cut, 81 - cut));
    EXPECT_TRUE(q.hasSegment(21, 18 + cut, -72 - cut, 18 + cut, -81 + cut));
    EXPECT_EQ(q.countByKind(21), 12);  // two rectangles and the glue flap's four lines
}

// The cosmetics carton: a full-width top flap on the crease u1 = 81.5 without a tuck fold,
// corners of radius TFH; the bottom keeps the tuck lid with its slots and tabs.
TEST(EcmaAeroplaneTuckEnd, CosmeticsTopFlap) {
    Drawn r(kCosmetics, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 15, 81.5, 115, 81.5));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 83));
    EXPECT_TRUE(q.hasSegment(2, 15, 83, 25, 83));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 83));
    EXPECT_TRUE(q.hasSegment(2, 115, 83, 105, 83));
    EXPECT_TRUE(q.hasSegment(1, 15 + kI3, 96, 115 - kI3, 96));
    EXPECT_TRUE(q.hasArc(1, 30, 83, 15, 180 - kPhi3, 180));
    EXPECT_TRUE(q.hasArc(1, 100, 83, 15, 0, kPhi3));
    EXPECT_FALSE(q.hasArc(1, 31.5, 82, 16, 180 - kPhi, 180));
    EXPECT_TRUE(q.hasArc(1, 31.5, -82, 16, 180, 180 + kPhi));
    EXPECT_EQ(q.countHorizontal(2, 81), 0);
    EXPECT_TRUE(q.hasSegment(1, 60, -82, 70, -82));                // bottom slot
    EXPECT_TRUE(q.hasSegment(1, 190 + kIL, -51, 220 - kIL, -51));  // bottom tab
    EXPECT_TRUE(q.hasSegment(1, 154, 40, 256, 40));                // plain top edge
    EXPECT_TRUE(q.hasDimension(95, 81.5, 95, 96));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 136);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 147);

    Drawn thumb(kCosmetics, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_TRUE(thumb.probe.hasArc(1, 205, 40, 5, 180, 360));
    EXPECT_TRUE(thumb.probe.hasArc(1, 205, -40, 5, 0, 180));
}

// The stand: four legs at the bottom, the bottom lid hinge and back edge broken for them; the
// top end keeps its closure (here the thumb cut, only at the top).
TEST(EcmaAeroplaneTuckEnd, StandLegs) {
    Drawn r(kStand, [](doc::ModelParams& p) { p.Closing = 2; });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 15, -42, 30.2, -42));  // v = 2 T / SLH x SC = 0.2
    EXPECT_TRUE(q.hasSegment(2, 49.8, -42, 80.2, -42));
    EXPECT_TRUE(q.hasSegment(2, 99.8, -42, 115, -42));
    EXPECT_TRUE(q.hasSegment(2, 15, 42, 115, 42));
    for (double vc : {40.0, 90.0, 180.0, 230.0}) {
        EXPECT_TRUE(q.hasSegment(1, vc - 10, -40, vc - 9, -50));
        EXPECT_TRUE(q.hasSegment(1, vc - 9, -50, vc + 9, -50));
        EXPECT_TRUE(q.hasSegment(1, vc + 10, -40, vc + 9, -50));
    }
    EXPECT_TRUE(q.hasSegment(1, 154, -40, 170, -40));
    EXPECT_TRUE(q.hasSegment(1, 190, -40, 220, -40));
    EXPECT_TRUE(q.hasSegment(1, 240, -40, 256, -40));
    EXPECT_TRUE(q.hasArc(1, 205, 40, 5, 180, 360));
    EXPECT_FALSE(q.hasArc(1, 205, -40, 5, 0, 180));
    EXPECT_EQ(q.outlineProblem(), "");
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 136);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 146);

    Drawn locked(kStand, [](doc::ModelParams& p) { p.Closing = 1; });
    EXPECT_TRUE(locked.probe.hasSegment(2, 25, -81, 105, -81));
    EXPECT_TRUE(locked.probe.hasSegment(1, 60, 82, 70, 82));
    EXPECT_TRUE(locked.probe.hasSegment(1, 190 + kIL, 51, 220 - kIL, 51));
    EXPECT_FALSE(locked.probe.hasSegment(1, 190 + kIL, -51, 220 - kIL, -51));
    EXPECT_DOUBLE_EQ(locked.n.AltV2OffsetY, 147);
}

// Without a leg height the legs cannot be placed: none is drawn, the hinge and the back edge
// stay whole and the outline closes.
TEST(EcmaAeroplaneTuckEnd, StandWithoutLegHeight) {
    for (double slh : {0.0, -5.0}) {
        Drawn r(kStand, [&](doc::ModelParams& p) { p.SLH = slh; });
        EXPECT_TRUE(r.probe.hasSegment(2, 15, -42, 115, -42));
        EXPECT_TRUE(r.probe.hasSegment(1, 154, -40, 256, -40));
        EXPECT_EQ(r.probe.countHorizontal(1, -50), 0);
        EXPECT_TRUE(r.probe.allFinite());
        EXPECT_EQ(r.probe.outlineProblem(), "");
        EXPECT_TRUE(ResultsFinite(r.d));
        EXPECT_DOUBLE_EQ(r.n.AltV2StepY, 136);
    }
}

// The legs go to the current layer, the rest of the blank to layer 0.
TEST(EcmaAeroplaneTuckEnd, StandLegsOnCurrentLayer) {
    const Drawn r(kStand, {}, 1);
    const LayerProbe &layer0 = r.probe, layer1(r.d, 1);
    EXPECT_TRUE(layer1.hasSegment(1, 31, -50, 49, -50));
    EXPECT_EQ(layer1.countByKind(1), 12);
    EXPECT_FALSE(layer0.hasSegment(1, 31, -50, 49, -50));
    EXPECT_TRUE(layer0.hasSegment(1, 190, -40, 220, -40));
}

// The lid on the last panel: L 100 deep (k 141, te 156), slots centred on 275, tabs on the
// first W panel centred on 135, dust flaps on the L panels, and the results.
TEST(EcmaAeroplaneTuckEndLastPanel, HandValues) {
    Drawn r(kLastPanel, nullptr);
    const LayerProbe& q = r.probe;
    for (double z : {-1.0, 1.0}) {
        EXPECT_TRUE(q.hasSegment(2, 294.5, z * 42, 255, z * 42));
        EXPECT_TRUE(q.hasSegment(2, 285, z * 141, 265, z * 141));
        EXPECT_TRUE(q.hasSegment(1, 294.5, z * 142, 285, z * 142));
        EXPECT_TRUE(q.hasSegment(1, 285, z * 142, 285, z * 140));
        EXPECT_TRUE(q.hasSegment(1, 255, z * 40, 255, z * 142));
        EXPECT_TRUE(q.hasSegment(1, 265, z * 142, 265, z * 140));
        EXPECT_TRUE(q.hasSegment(1, 295 - kIT, z * 156, 255 + kIT, z * 156));
        EXPECT_TRUE(q.hasSegment(2, 156, z * 40, 255, z * 40));
        EXPECT_TRUE(q.hasSegment(2, 15, z * 40, 114, z * 40));
        EXPECT_TRUE(q.hasSegment(1, 114, z * 40, 156, z * 40));
        EXPECT_TRUE(q.hasSegment(1, 15, z * 40, 15, z * 60));
        EXPECT_TRUE(q.hasSegment(1, 15, z * 60, 115 - kWo, z * 60));
        EXPECT_TRUE(q.hasSegment(1, 255, z * 60, 155 + kWo, z * 60));
        EXPECT_TRUE(q.hasSegment(1, 159, z * 51, 156, z * 48));
    }
    EXPECT_TRUE(q.hasArc(1, 271.5, 142, 16, 180 - kPhi, 180));
    EXPECT_TRUE(q.hasArc(1, 278.5, -142, 16, -kPhi, 0));
    EXPECT_TRUE(q.hasSegment(1, 294.5, 142, 294.5, 42));
    EXPECT_TRUE(q.hasSegment(1, 294.5, 42, 294.5, -42));
    EXPECT_TRUE(q.hasSegment(1, 294.5, -42, 294.5, -142));
    EXPECT_TRUE(q.hasDimension(287, 141, 287, 156));
    EXPECT_TRUE(q.hasDimension(95, -40, 95, 40));
    EXPECT_EQ(q.outlineProblem(), "");

    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_NEAR(n.PitchX, 294.5, 1e-5);
    EXPECT_NEAR(n.PitchY, 312, 1e-5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 294.5);
    EXPECT_NEAR(n.AltV1StepX, 294.5, 1e-5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 216);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 216);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 255);
    EXPECT_NEAR(n.AltV2StepX, 334, 1e-5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 120);
    EXPECT_NEAR(n.AltV2StepY, 192, 1e-5);
    EXPECT_EQ(n.GapMode, 3);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 140);
}

// Postal locks count along the width: the length counts are 0 and the locks still appear,
// one at the bottom and two at the top, slots on the last panel and tabs on the first W panel.
TEST(EcmaAeroplaneTuckEndLastPanel, PostalLocksUseWidthCounts) {
    Drawn r(kLastPanel, [](doc::ModelParams& p) {
        p.Closing = 1;
        p.SL = 5;
        p.BottomLocksL = p.LidLocksL = 0;
        p.BottomLocksW = 1;
        p.LLW = 20;
        p.LidLocksW = 2;
        p.LidLLW = 12;
    });
    const LayerProbe& q = r.probe;
    // Bottom: pitch 30, u = 265 on the lid panel, u = 125 on the tab panel.
    EXPECT_TRUE(q.hasSegment(2, 260, -141, 264, -141));
    EXPECT_TRUE(q.hasSegment(1, 270, -142, 280, -142));
    EXPECT_TRUE(q.hasSegment(2, 286, -141, 290, -141));
    EXPECT_TRUE(q.hasSegment(1, 125, -25, 125, -40));
    EXPECT_TRUE(q.hasSegment(1, 125 + kIL, -51, 145 - kIL, -51));
    EXPECT_TRUE(q.hasSegment(1, 114, -40, 130, -40));
    EXPECT_TRUE(q.hasSegment(1, 140, -40, 156, -40));
    // Top: pitch 15, u = 261.5 and 276.5 on the lid panel, 121.5 and 136.5 on the tab panel.
    EXPECT_TRUE(q.hasSegment(1, 266.5, 142, 268.5, 142));
    EXPECT_TRUE(q.hasSegment(1, 281.5, 142, 283.5, 142));
    EXPECT_TRUE(q.hasSegment(2, 274.5, 141, 275.5, 141));
    EXPECT_TRUE(q.hasSegment(1, 128.5, 40, 141.5, 40));
    EXPECT_TRUE(q.hasSegment(2, 121.5, 25, 133.5, 25));
    EXPECT_TRUE(q.hasSegment(2, 136.5, 25, 148.5, 25));
    EXPECT_EQ(q.outlineProblem(), "");

    Drawn thumb(kLastPanel, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_TRUE(thumb.probe.hasArc(1, 135, 40, 5, 180, 360));
    EXPECT_TRUE(thumb.probe.hasArc(1, 135, -40, 5, 0, 180));
    EXPECT_TRUE(thumb.probe.hasSegment(1, 114, 40, 130, 40));
}

// A lock shorter than its two slits (bottom LLW 9 below 2 SL) would cut its slot and tab inside
// out: that end closes plainly, the other keeps its locks.
TEST(EcmaAeroplaneTuckEndLastPanel, LocksShorterThanTheirSlitsClosePlainly) {
    Drawn r(kLastPanel, [](doc::ModelParams& p) {
        p.Closing = 1;
        p.SL = 5;
        p.BottomLocksW = 1;
        p.LLW = 9;
        p.LidLocksW = 2;
        p.LidLLW = 12;
    });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(1, 114, -40, 156, -40));
    EXPECT_FALSE(q.hasSegment(1, 125, -25, 125, -40));
    EXPECT_TRUE(q.hasSegment(1, 128.5, 40, 141.5, 40));  // the top's locks
    EXPECT_EQ(q.soundnessProblem(), "");
    EXPECT_EQ(q.outlineProblem(), "");
}

// A short lid without the slot: the left cut of the lid ends at dh and is the second dust
// flap's right side.
TEST(EcmaAeroplaneTuckEndLastPanel, ShortLidCutMeetsDustFlap) {
    Drawn r(kLastPanel, [](doc::ModelParams& p) { p.L = 15; });  // s + L = 57 <= dh = 60
    // x1 30, x2 70, x3 85, xe 125.
    EXPECT_TRUE(r.probe.hasSegment(1, 85, 40, 85, 60));
    EXPECT_TRUE(r.probe.hasSegment(1, 85, 60, 70 + kWo, 60));
    EXPECT_TRUE(r.probe.hasSegment(1, 85, 57, 95, 57));
    EXPECT_EQ(r.probe.outlineProblem(), "");
}

// Hostile values for the whole family: zero tuck height, zero lock counts with postal locks,
// slits longer than half the panel, a zero leg height; every run finishes with finite records
// and results.
TEST(EcmaAeroplaneTuckEnd, HostileValuesStayFinite) {
    for (const char* name : {kPlain, kPharmacy, kCosmetics, kStand, kLastPanel}) {
        for (int lock : {0, 1, 2}) {
            SCOPED_TRACE(std::string(name) + " lock " + std::to_string(lock));
            Drawn r(name, [&](doc::ModelParams& p) {
                p.Closing = lock;
                p.TFH = 0;
                p.SLH = 0;
                p.SL = 60;
                p.BottomLocksL = p.LidLocksL = p.BottomLocksW = p.LidLocksW = 0;
                p.TC = -3;
            });
            EXPECT_TRUE(r.probe.allFinite());
            EXPECT_TRUE(ResultsFinite(r.d));
            EXPECT_GT(r.probe.countByKind(1), 0);
        }
    }
}
