#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kHeader01 = "ECMA A55.21.01.01";
const char* const kHeader03 = "ECMA A55.21.01.03";
const char* const kSideTuck = "ECMA A55.40.01.03 SideTuckSnapLockBase";
const char* const kWebbed = "ECMA A55.99.01.03 WebbedTuckSnapLockBase";
const char* const kGable = "ECMA A55.70.01.00";
const char* const kGableTab = "ECMA A55.75.01.03";
const char* const kGableLid = "ECMA A55.75.01.03 v2";

// The carton of the hand values: GF 15, L 100, W 60, H 80, T 0.5, SC 2, DH 20, SL 10, TFH 15,
// O 10, TC 5, W2 35, H2 40, one lock of 30. Then x1 115, x2 175, x3 275, xE 334.5, m1 65,
// m3 225; yB -40.5, yT 40, yS 42; the bottom reaches down to -80.5. Tuck corners: radius 16,
// angle kPhi, inset kIT; lock tabs stand out 11.
void Carton(doc::ModelParams& p) {
    HalfMillimetre(p);
    p.W = 60;
    p.H2 = 40;
}

using Drawn = DrawnAs<Carton>;

void ExpectCommonResults(const Drawn& r, double maxY) {
    const doc::NestingData& n = r.n;
    const doc::ModelParams& p = r.p;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 334.5);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 161);
    EXPECT_NEAR(n.PitchY, maxY + 80.5, 1e-4);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 160);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 1.5);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
}

// An arc of radius r centred at (x, y) in the probe.
bool HasArcAt(const LayerProbe& q, double x, double y, double r) {
    for (const ArcRec& a : q.arcs)
        if (std::fabs(a.cx - x) < 1e-6 && std::fabs(a.cy - y) < 1e-6 && std::fabs(a.r - r) < 1e-6)
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hanging headers

// Header on panel 1, closure W - 2T deep on panel 3: slit corners 101, tuck crease 100, flap
// edge 115; header creases 75 and 110, its edge 125.
TEST(EcmaSnapLockHeader, HeaderOnPanel1HandValues) {
    Drawn r(kHeader01, [](doc::ModelParams& p) { p.Closing = 1; });  // not read
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 175, 42, 275, 42));
    EXPECT_TRUE(q.hasSegment(2, 185, 100, 265, 100));
    EXPECT_TRUE(q.hasSegment(2, 116.5, 40, 174, 40));
    EXPECT_TRUE(q.hasSegment(2, 276, 40, 333.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 175, 40, 175, 101));
    EXPECT_TRUE(q.hasSegment(1, 175, 101, 185, 101));
    EXPECT_TRUE(q.hasSegment(1, 185, 101, 185, 99));
    EXPECT_TRUE(q.hasSegment(1, 275, 40, 275, 101));
    EXPECT_TRUE(q.hasSegment(1, 175 + kIT, 115, 275 - kIT, 115));
    EXPECT_TRUE(q.hasArc(1, 191.5, 101, 16, 180 - kPhi, 180));
    EXPECT_TRUE(q.hasArc(1, 258.5, 101, 16, 0, kPhi));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 16, 40));
    EXPECT_TRUE(q.hasSegment(1, 114, 40, 116.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 116.5, 40, 116.5, 48));
    // Dust flaps: their slot sides two boards off the closure's side cuts, the top edge cut
    // between; panel 4's taper side at xE - 2T.
    EXPECT_TRUE(q.hasSegment(1, 116.5 + kRun, 60, 119.5, 51));
    EXPECT_TRUE(q.hasSegment(1, 174, 60, 116.5 + kRun, 60));
    EXPECT_TRUE(q.hasSegment(1, 276, 60, 333.5 - kRun, 60));
    for (auto [x, xf] : {std::pair{175.0, 174.0}, {275.0, 276.0}}) {
        EXPECT_TRUE(q.hasSegment(1, x, 40, xf, 40)) << x;
        EXPECT_TRUE(q.hasSegment(1, xf, 40, xf, 60)) << x;
    }
    EXPECT_TRUE(q.hasSegment(1, 333.5, 48, 333.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 333.5, 40, 334.5, 40));
    // Header, 4T narrower than panel 1, with its two hanger holes at (65, 75).
    EXPECT_TRUE(q.hasSegment(1, 16, 40, 16, 125));
    EXPECT_TRUE(q.hasSegment(1, 114, 40, 114, 125));
    EXPECT_TRUE(q.hasSegment(1, 16, 125, 114, 125));
    for (double y : {40.0, 75.0, 110.0}) EXPECT_TRUE(q.hasSegment(2, 16, y, 114, y)) << y;
    EXPECT_TRUE(HasArcAt(q, 65, 62, 5));  // hanging below the crease
    EXPECT_TRUE(HasArcAt(q, 65, 88, 5));  // turned to stand above it
    EXPECT_EQ(q.countByKind(1), 58);
    EXPECT_EQ(q.arcCountByKind(1), 10);
    EXPECT_EQ(q.countByKind(2), 15);
    EXPECT_EQ(q.outlineProblem(), "");
    for (auto [a, b] : {std::pair{-40.5, 40.0}, {40.0, 75.0}, {75.0, 110.0}, {110.0, 125.0}})
        EXPECT_TRUE(q.hasDimension(95, a, 95, b)) << a;
    for (auto [a, b] : {std::pair{-80.5, -40.5}, {-40.5, 42.0}, {42.0, 100.0}, {100.0, 115.0}})
        EXPECT_TRUE(q.hasDimension(255, a, 255, b)) << a;

    ExpectCommonResults(r, 125);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 240);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 290);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 240);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 161);
}

TEST(EcmaSnapLockHeader, HeaderOnPanel3HandValues) {
    Drawn r(kHeader03);
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 15, 42, 115, 42));
    EXPECT_TRUE(q.hasSegment(2, 25, 100, 105, 100));
    EXPECT_TRUE(q.hasSegment(2, 116, 40, 173.5, 40));
    EXPECT_TRUE(q.hasSegment(2, 276.5, 40, 334, 40));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 101));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 101));
    EXPECT_TRUE(q.hasSegment(1, 15 + kIT, 115, 115 - kIT, 115));
    EXPECT_TRUE(q.hasSegment(1, 173.5, 48, 173.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 173.5, 40, 176, 40));
    EXPECT_TRUE(q.hasSegment(1, 274, 40, 276.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 276.5, 40, 276.5, 48));
    // The dust flaps two boards off the closure's panel 1 (panel 4's free edge a board short of
    // it already), the top edge cut between.
    EXPECT_TRUE(q.hasSegment(1, 116, 60, 173.5 - kRun, 60));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 116, 40));
    EXPECT_TRUE(q.hasSegment(1, 116, 40, 116, 60));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 40, 334, 40));
    EXPECT_TRUE(q.hasSegment(1, 334, 40, 334, 60));
    EXPECT_TRUE(q.hasSegment(1, 176, 125, 274, 125));
    EXPECT_TRUE(HasArcAt(q, 225, 62, 5));
    EXPECT_TRUE(HasArcAt(q, 225, 88, 5));
    EXPECT_EQ(q.outlineProblem(), "");
    for (auto [a, b] : {std::pair{-40.5, 42.0}, {42.0, 100.0}, {100.0, 115.0}})
        EXPECT_TRUE(q.hasDimension(95, a, 95, b)) << a;
    for (auto [a, b] : {std::pair{-80.5, -40.5}, {-40.5, 40.0}, {40.0, 75.0}, {110.0, 125.0}})
        EXPECT_TRUE(q.hasDimension(255, a, 255, b)) << a;
    ExpectCommonResults(r, 125);
    EXPECT_DOUBLE_EQ(r.n.AltV1OffsetY, 240);
}

// L equal to W takes the second pair from the dust flaps and the hooks; the slot clear with the
// closure's corner below the dust flaps' edge lets the side cuts beside them rise to the edge,
// but never the one along the glue flap's crease.
TEST(EcmaSnapLockHeader, SquareCartonAndHighDustFlaps) {
    for (const char* name : {kHeader01, kHeader03}) {
        SCOPED_TRACE(name);
        Drawn r(name, [](doc::ModelParams& p) { p.L = 60; });
        const doc::NestingData& n = r.n;
        // x2 135; hooks end at yB - 29 = -69.5; the header or flap top at 125.
        EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 270);
        EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 60 + 125);
        EXPECT_DOUBLE_EQ(n.AltV2StepY, 80.5 + 69.5);
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    Drawn high01(kHeader01, [](doc::ModelParams& p) { p.DH = 70; });
    EXPECT_TRUE(high01.probe.hasSegment(1, 175, 40, 175, 110));
    EXPECT_TRUE(high01.probe.hasSegment(1, 275, 40, 275, 110));
    EXPECT_EQ(high01.probe.outlineProblem(), "");
    Drawn high03(kHeader03, [](doc::ModelParams& p) { p.DH = 70; });
    EXPECT_TRUE(high03.probe.hasSegment(1, 15, 40, 15, 101));
    EXPECT_TRUE(high03.probe.hasSegment(1, 115, 40, 115, 110));
    EXPECT_EQ(high03.probe.outlineProblem(), "");
    // With W = 10 the dust flap corner is 2, the flap stands two boards off panel 3 and its slot
    // taper is what its width leaves, (W - 5T - 4) / 2 = 0.5 < 4T.
    Drawn narrow(kHeader01, [](doc::ModelParams& p) {
        p.W = 10, p.Thickness = 1.0f, p.InnerFlapSlot = 1, p.W2 = 20;
    });
    // x1 115, x2 125: the slot side of panel 2's flap from (123, 40) by 2 and 0.5.
    EXPECT_TRUE(narrow.probe.hasSegment(1, 125, 40, 123, 40));
    EXPECT_TRUE(narrow.probe.hasSegment(1, 123, 40, 121, 42));
    EXPECT_TRUE(narrow.probe.hasSegment(1, 121, 42, 120.5, 60));
    EXPECT_EQ(narrow.probe.outlineProblem(), "");
}

// The hanger holes go to the current layer; the blank stays on layer 0.
TEST(EcmaSnapLockHeader, HangerHolesOnTheCurrentLayer) {
    Drawn r(kHeader01, {}, 1);
    const LayerProbe lid(r.d, 1);
    EXPECT_EQ(lid.lines.size(), 6u);
    EXPECT_EQ(lid.arcs.size(), 6u);
    EXPECT_TRUE(HasArcAt(lid, 65, 62, 5));
    EXPECT_TRUE(HasArcAt(lid, 65, 88, 5));
    EXPECT_EQ(r.probe.arcCountByKind(1), 4);
    EXPECT_EQ(r.probe.countByKind(1), 52);
    EXPECT_EQ(r.probe.outlineProblem(), "");
}

// ---------------------------------------------------------------------------------------------
// Side tucks and webbed corners, lid on panel 3

// The lid from xL 176 to xR 274 with its front edge at yL 102; the inner flap on panel 1 up to
// yP 99, its sides two boards in from panel 1's creases (16 to 114), its top edge inset by
// f = tan 15 x 48 + 2T + 3.
TEST(EcmaSnapLockLid, SideTuckHandValues) {
    Drawn r(kSideTuck, [](doc::ModelParams& p) { p.DH = 5, p.InnerFlapSlot = 1; });  // not read
    const LayerProbe& q = r.probe;
    const double f = 0.2679492 * 48 + 4;
    EXPECT_TRUE(q.hasSegment(2, 176, 42, 274, 42));
    EXPECT_TRUE(q.hasSegment(2, 16, 40, 114, 40));
    EXPECT_TRUE(q.hasSegment(2, 176, 92, 176, 42));
    EXPECT_TRUE(q.hasSegment(2, 274, 92, 274, 42));
    EXPECT_TRUE(q.hasSegment(1, 175, 102, 275, 102));
    EXPECT_TRUE(q.hasSegment(1, 175, 102, 175, 92));
    EXPECT_TRUE(q.hasSegment(1, 175, 92, 177, 92));
    EXPECT_TRUE(q.hasSegment(1, 275, 92, 273, 92));
    EXPECT_TRUE(q.hasArc(1, 175, 85.5, 16, 90, 90 + kPhi));
    EXPECT_TRUE(q.hasArc(1, 275, 85.5, 16, 90 - kPhi, 90));
    EXPECT_TRUE(q.hasSegment(1, 161, 102 - kIT, 161, 47));
    EXPECT_TRUE(q.hasSegment(1, 161, 47, 173, 45));
    EXPECT_TRUE(q.hasSegment(1, 173, 45, 176, 42));
    EXPECT_TRUE(q.hasSegment(1, 289, 102 - kIT, 289, 47));
    EXPECT_TRUE(q.hasSegment(1, 277, 45, 274, 42));
    EXPECT_TRUE(q.hasSegment(1, 16, 48, 16, 40));
    EXPECT_TRUE(q.hasSegment(1, 16, 40, 15, 40));
    EXPECT_TRUE(q.hasSegment(1, 114, 40, 176, 40));
    EXPECT_TRUE(q.hasSegment(1, 176, 40, 176, 42));
    EXPECT_TRUE(q.hasSegment(1, 274, 40, 334.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 16, 48, 19, 51));
    EXPECT_TRUE(q.hasSegment(1, 19, 51, 15 + f, 99, 1e-6));
    EXPECT_TRUE(q.hasSegment(1, 15 + f, 99, 115 - f, 99, 1e-6));
    EXPECT_TRUE(q.hasSegment(1, 111, 51, 114, 48));
    EXPECT_EQ(q.countByKind(1), 50);  // no dust flaps
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.hasDimension(95, 40, 95, 99));
    EXPECT_TRUE(q.hasDimension(255, -40.5, 255, 42));
    EXPECT_TRUE(q.hasDimension(255, 42, 255, 102));

    ExpectCommonResults(r, 102);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 201);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 290);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 201);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 161);
}

// Two postal locks: slots in the inner flap's hinge around m1, tabs on the lid's front around
// m3; the thumb cut is a half circle into the lid below its front edge.
TEST(EcmaSnapLockLid, SideTuckClosures) {
    Drawn lock(kSideTuck, [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 2; });
    const LayerProbe& q = lock.probe;
    // Pitch 40: slots at 30 and 70, tabs at 190 and 230.
    EXPECT_TRUE(q.hasSegment(2, 16, 40, 29, 40));
    EXPECT_TRUE(q.hasSegment(2, 61, 40, 69, 40));
    EXPECT_TRUE(q.hasSegment(2, 101, 40, 114, 40));
    EXPECT_TRUE(q.hasSegment(1, 40, 41, 50, 41));
    EXPECT_TRUE(q.hasSegment(1, 80, 41, 90, 41));
    EXPECT_TRUE(q.hasSegment(1, 175, 102, 200, 102));
    EXPECT_TRUE(q.hasSegment(1, 210, 102, 240, 102));
    EXPECT_TRUE(q.hasSegment(1, 250, 102, 275, 102));
    EXPECT_TRUE(q.hasSegment(1, 190, 87, 190, 102));
    EXPECT_TRUE(q.hasSegment(1, 260, 87, 260, 102));
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(lock.n.AltV1OffsetY, 212);
    EXPECT_DOUBLE_EQ(lock.n.AltV2OffsetY, 212);

    Drawn thumb(kSideTuck, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_TRUE(thumb.probe.hasArc(1, 225, 102, 5, 180, 360));
    EXPECT_TRUE(thumb.probe.hasSegment(2, 16, 40, 114, 40));
    EXPECT_EQ(thumb.probe.outlineProblem(), "");
}

// The webs: wb = 8T + 4 = 8 and the fold q = (8 + W + SC - 3T) / 2 = 34.25; the tuck crease at
// yC 101.5 runs across the whole panel; the flap edge at 116.5. Each web's lid half ends a board
// short of the lid's front crease (at yC - 2T, not yC - T, where folded its tip lay in the front
// wall's board), the web's 45-degree edge a board lower with it; at the back corner each web is
// cut back 2T = 1 along both creases, a triangle falling out.
TEST(EcmaSnapLockLid, WebbedTuckHandValues) {
    Drawn r(kWebbed, [](doc::ModelParams& p) { p.DH = 5, p.InnerFlapSlot = 1; });  // not read
    const LayerProbe& q = r.probe;
    const double pW = 64.99216676531488, iW = 9.23612537076566;
    EXPECT_TRUE(q.hasSegment(2, 175, 42, 275, 42));
    // The tuck three boards narrower at each end than the lid: its crease set in, the lid's
    // edge cut square beside it.
    EXPECT_TRUE(q.hasSegment(2, 176.5, 101.5, 273.5, 101.5));
    EXPECT_TRUE(q.hasSegment(2, 115.5, 40, 174, 40));
    EXPECT_TRUE(q.hasSegment(2, 276, 40, 334.5, 40));
    EXPECT_TRUE(q.hasSegment(3, 140.75, 74.25, 174.5, 40.5));
    EXPECT_TRUE(q.hasSegment(3, 309.25, 74.25, 275.5, 40.5));
    EXPECT_EQ(q.countByKind(3), 2);
    EXPECT_TRUE(q.hasSegment(2, 175, 100.5, 175, 41));
    for (const double s : {-1.0, 1.0}) {
        const double x = s < 0 ? 175 : 275;
        EXPECT_TRUE(q.hasSegment(1, x + s, 40, x, 41)) << x;
        EXPECT_TRUE(q.hasSegment(1, x, 41, x, 40)) << x;
        EXPECT_TRUE(q.hasSegment(1, x, 40, x + s, 40)) << x;
    }
    for (const double s : {1.0, -1.0}) {
        const double x = s > 0 ? 175 : 275;
        EXPECT_TRUE(q.hasSegment(1, x, 100.5, x, 101.5)) << x;
        EXPECT_TRUE(q.hasSegment(1, x, 101.5, x + s * 1.5, 101.5)) << x;
        EXPECT_TRUE(q.hasSegment(1, x + s * 1.5, 101.5, x + s * 1.5, 102)) << x;
    }
    EXPECT_TRUE(q.hasSegment(1, 176.5 + iW, 116.5, 273.5 - iW, 116.5, 1e-9));
    EXPECT_TRUE(q.hasArc(1, 192.5, 102, 16, 180 - pW, 180, 1e-9));
    EXPECT_TRUE(q.hasArc(1, 257.5, 102, 16, 0, pW, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 115.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 49, 334.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 115.5, 40, 115.5, 49));
    EXPECT_TRUE(q.hasSegment(1, 115.5, 49, 167, 100.5));  // 45 degrees
    EXPECT_TRUE(q.hasSegment(1, 167, 100.5, 175, 100.5));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 49, 283, 100.5));
    EXPECT_TRUE(q.hasSegment(1, 283, 100.5, 275, 100.5));
    EXPECT_EQ(q.countByKind(1), 47);  // no dust flaps
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.hasDimension(255, 42, 255, 101.5));
    EXPECT_TRUE(q.hasDimension(255, 101.5, 255, 116.5));

    ExpectCommonResults(r, 116.5);
    const doc::NestingData& n = r.n;
    EXPECT_NEAR(n.AltV1OffsetY, 202.1274171915954, 1e-9);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 290);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 158);  // 2 u2 above yT + yF
    EXPECT_EQ(n.OptimalSet, 3);

    // Postal lock: slots in the tuck crease around m3, tabs on panel 1's edge around m1.
    Drawn lock(kWebbed, [](doc::ModelParams& p) { p.Closing = 1; });
    EXPECT_TRUE(lock.probe.hasSegment(2, 176.5, 101.5, 209, 101.5));
    EXPECT_TRUE(lock.probe.hasSegment(2, 241, 101.5, 273.5, 101.5));
    EXPECT_TRUE(lock.probe.hasSegment(1, 15, 40, 60, 40));
    EXPECT_TRUE(lock.probe.hasSegment(1, 70, 40, 115.5, 40));
    EXPECT_EQ(lock.probe.outlineProblem(), "");
    EXPECT_NEAR(lock.n.AltV1OffsetY, 202.1274171915954, 1e-9);
    EXPECT_DOUBLE_EQ(lock.n.AltV2OffsetY, 167.5);
}

// End walls lower than they are wide (W 60): the webs tuck in flat under the lid and are drawn
// full, to the corner and to the lid's front crease less a board; from H = W on, shortened and
// cut back at the corner, and the tuck narrowed at its ends.
TEST(EcmaSnapLockLid, WebbedTuckWebsDrawnFullOnLowWalls) {
    struct Case {
        double H;
        bool shortened;
    };
    for (const Case c : {Case{30, false}, Case{59.5, false}, Case{60, true}}) {
        SCOPED_TRACE(c.H);
        const double H = c.H;
        Drawn r(kWebbed, [H](doc::ModelParams& p) { p.H = H; });
        const LayerProbe& q = r.probe;
        const double yT = H / 2.0, yS = yT + 2, yC = yS + 59.5;
        const double cut = c.shortened ? 1 : 0, less = c.shortened ? 0.5 : 0;
        const double yK = yC - 0.5 - less, yWeb = yS - 0.5 - less + 8;
        const double wq = 34.5 - less / 2;
        EXPECT_TRUE(q.hasSegment(2, 115.5, yT, 175 - cut, yT));
        EXPECT_TRUE(q.hasSegment(2, 275 + cut, yT, 334.5, yT));
        EXPECT_TRUE(q.hasSegment(3, 175 - wq, yT + wq, 175 - cut / 2, yT + cut / 2));
        EXPECT_TRUE(q.hasSegment(2, 175, yK, 175, yT + cut));
        EXPECT_TRUE(q.hasSegment(1, 115.5, yWeb, 167, yK));  // 45 degrees
        EXPECT_EQ(q.countByKind(1), c.shortened ? 47 : 37);
        EXPECT_EQ(q.outlineProblem(), "");
    }
}

// ---------------------------------------------------------------------------------------------
// Gables: roof panels s = 50 long (W 60, H2 40), ridge at yG 90

TEST(EcmaSnapLockGable, OpenGableHandValues) {
    Fixture f(Carton);
    f.p.Closing = 1, f.p.InnerFlapSlot = 1, f.p.DH = 5;  // not read
    GlueMarksOn(f.d);
    const LayerProbe q = f.Run(kGable);
    const double jE = 29.5 * 50 / 30.0;
    EXPECT_TRUE(q.hasSegment(2, 0, 65, 15, 40));
    EXPECT_TRUE(q.hasSegment(2, 115, 40, 145, 90));
    EXPECT_TRUE(q.hasSegment(2, 145, 90, 175, 40));
    EXPECT_TRUE(q.hasSegment(2, 275, 40, 305, 90));
    EXPECT_TRUE(q.hasSegment(2, 305, 90, 334.5, 90 - jE, 1e-9));
    for (double x : {15.0, 115.0, 175.0, 275.0}) {
        EXPECT_TRUE(q.hasSegment(2, x, 40, x, 90)) << x;
        EXPECT_TRUE(q.hasSegment(2, x, 90, x, 105)) << x;
    }
    EXPECT_TRUE(q.hasSegment(2, 145, 90, 145, 105));
    EXPECT_TRUE(q.hasSegment(2, 305, 90, 305, 105));
    EXPECT_TRUE(q.hasSegment(2, 0, 40, 15, 40));
    EXPECT_TRUE(q.hasSegment(2, 305, 90, 334.5, 90));
    EXPECT_TRUE(q.hasSegment(1, 0, -40.5 + 15 * 0.2679492, 0, 105));
    EXPECT_TRUE(q.hasSegment(1, 0, 105, 334.5, 105));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 105, 334.5, -40.5));
    EXPECT_EQ(q.countByKind(1), 27);
    EXPECT_EQ(q.countByKind(2), 35);
    EXPECT_EQ(q.outlineProblem(), "");
    // The glue mark stays below yT: its top at yT - 3, its bottom the bevel moved in by 3.
    EXPECT_EQ(q.countByKind(21), 4);
    EXPECT_TRUE(q.hasSegment(21, 3, 37, 12, 37));
    EXPECT_TRUE(q.hasSegment(21, 3, -37.5 + 12 * 0.2679492, 3, 37, 1e-9));
    EXPECT_TRUE(q.hasSegment(21, 12, -37.5 + 3 * 0.2679492, 3, -37.5 + 12 * 0.2679492, 1e-9));
    for (auto [a, b] : {std::pair{-80.5, -40.5}, {-40.5, 40.0}, {40.0, 90.0}, {90.0, 105.0}})
        EXPECT_TRUE(q.hasDimension(255, a, 255, b)) << a;

    EXPECT_DOUBLE_EQ(f.n.AltV1OffsetX, 334.5);
    EXPECT_DOUBLE_EQ(f.n.AltV1OffsetY, 210);
    EXPECT_DOUBLE_EQ(f.n.AltV2OffsetX, 350);
    EXPECT_DOUBLE_EQ(f.n.AltV2OffsetY, 210);
    EXPECT_DOUBLE_EQ(f.n.AltV2StepY, 161);
    EXPECT_DOUBLE_EQ(f.p.FoldedLength, 160);
    EXPECT_EQ(f.n.OptimalSet, 0);  // not written

    // H2 = 0: the ridge W/2 above yT, the gusset diagonals at 45 degrees.
    const Drawn flat(kGable, [](doc::ModelParams& p) { p.H2 = 0; });
    const LayerProbe& fq = flat.probe;
    EXPECT_TRUE(fq.hasSegment(2, 115, 40, 145, 70));
    EXPECT_TRUE(fq.hasSegment(1, 0, 85, 334.5, 85));
    EXPECT_EQ(fq.outlineProblem(), "");
}

// The pointed tab on the current layer, its apex rounded by an arc of radius 14 on layer 0
// (LidLLL 20: p 40, k 40/26); the slot 20 long and 3 high half-way up the front roof panel.
TEST(EcmaSnapLockGable, PointedTabHandValues) {
    Drawn r(kGableTab, [](doc::ModelParams& p) { p.LidLLL = 20; });
    const LayerProbe& q = r.probe;
    const double k = 40.0 / 26.0;
    const double tl = 217.3701630916642, tr = 232.6298369083358, ty = 117.54060600958174;
    const double cy = 105.80239538137282, a = 56.97613244420336;
    EXPECT_TRUE(q.hasSegment(2, 175 + 0.5 * k, 90.5, 275 - 0.5 * k, 90.5, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 175, 90, tl, ty, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 275, 90, tr, ty, 1e-9));
    EXPECT_TRUE(q.hasArc(1, 225, cy, 14, a, 180 - a, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 55, 65, 75, 65));
    EXPECT_TRUE(q.hasSegment(1, 55, 62, 75, 62));
    EXPECT_TRUE(q.hasSegment(1, 55, 65, 55, 62));
    EXPECT_TRUE(q.hasSegment(1, 75, 65, 75, 62));
    // The gusset halves and the glue flap end T H2 / (W / 2) = 2/3 short of the ridge, the
    // diagonals cut on from there to the gusset's tip at the ridge, the roofs' sides free above.
    const double yC = 90 - 2.0 / 3;
    EXPECT_TRUE(q.hasSegment(1, 15, 90, 115, 90));
    for (auto [a, b] : {std::pair{0.0, 15.0}, {115.0, 144.6}, {145.4, 175.0}, {275.0, 304.6}})
        EXPECT_TRUE(q.hasSegment(1, a, yC, b, yC, 1e-9)) << a;
    EXPECT_TRUE(q.hasSegment(2, 115, 40, 144.6, yC, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 144.6, yC, 145, 90, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 145, 90, 145.4, yC, 1e-9));
    // The last half, beside the glue flap, lies on the flap's run-on a board in: its diagonal
    // drawn parallel, nearer the middle by T / (sin f sin d) across (f the middle's fold against
    // the roof, cos f = 30^2 / 50^2; d the diagonal's rise, tan d = 50 / 30), nicked at the free
    // edge, and the half lower by T cot(f / 2) cos d, as far as the move carries it up its roof.
    const double cf = 0.36, sf = std::sqrt(1 - cf * cf), diagonal = std::sqrt(3400.0);
    const double across = 0.5 * diagonal / (sf * 50), lower = 0.5 * (1 + cf) / sf * 30 / diagonal;
    const double yL = yC - lower, a4 = 305 + 0.6 * (90 - yL) - across, yJ = 90 - 29.5 * 50 / 30;
    EXPECT_TRUE(q.hasSegment(1, 305, 90, a4, yL, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, a4, yL, 334.5, yL, 1e-9));
    EXPECT_TRUE(q.hasSegment(2, a4, yL, 334.5 - across, yJ, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 334.5 - across, yJ, 334.5, yJ, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, 334.5, yL, 334.5, 40, 1e-9));
    for (double x : {15.0, 115.0, 175.0, 275.0}) {
        EXPECT_TRUE(q.hasSegment(2, x, 40, x, yC, 1e-9)) << x;
        EXPECT_TRUE(q.hasSegment(1, x, yC, x, 90, 1e-9)) << x;
    }
    EXPECT_EQ(q.outlineProblem(), "");
    const double maxY = cy + 14;
    EXPECT_NEAR(q.dieBox().maxY, maxY, 1e-4);
    EXPECT_TRUE(q.hasDimension(95, 40, 95, 90));
    EXPECT_TRUE(q.hasDimension(255, 40, 255, 90.5));

    ExpectCommonResults(r, maxY);
    const doc::NestingData& n = r.n;
    EXPECT_NEAR(n.AltV1OffsetY, 90 + maxY, 1e-4);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 290);
    EXPECT_NEAR(n.AltV2OffsetY, 90 + maxY, 1e-4);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 161);
    EXPECT_EQ(n.OptimalSet, 3);
}

// The tab and the slot go to the current layer; the rounding arc and the rest to layer 0.
TEST(EcmaSnapLockGable, TabAndSlotOnTheCurrentLayer) {
    Drawn r(
        kGableTab, [](doc::ModelParams& p) { p.LidLLL = 20; }, 1);
    const LayerProbe lid(r.d, 1);
    EXPECT_EQ(lid.lines.size(), 6u);
    EXPECT_TRUE(lid.hasSegment(1, 175, 90, 217.3701630916642, 117.54060600958174, 1e-9));
    EXPECT_TRUE(lid.hasSegment(1, 55, 62, 75, 62));
    EXPECT_TRUE(lid.arcs.empty());
    EXPECT_TRUE(HasArcAt(r.probe, 225, 105.80239538137282, 14));
    EXPECT_FALSE(r.probe.hasSegment(1, 55, 62, 75, 62));
}

// Where the apex cannot be rounded (no radius for a tab of width 0, parallel sides for a tab as
// wide as the panel) a straight edge joins the sides' ends and the tab stays closed.
TEST(EcmaSnapLockGable, PointedTabWithoutRounding) {
    {
        Drawn r(kGableTab, [](doc::ModelParams& p) { p.LidLLL = 100; });
        EXPECT_TRUE(r.probe.hasSegment(1, 175, 90, 175, 116));
        EXPECT_TRUE(r.probe.hasSegment(1, 175, 116, 275, 116));
        EXPECT_TRUE(r.probe.hasSegment(1, 275, 90, 275, 116));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    {
        Drawn r(kGableTab, [](doc::ModelParams& p) { p.LidLLL = 0; });
        EXPECT_TRUE(r.probe.hasSegment(1, 175, 90, 225, 116));
        EXPECT_TRUE(r.probe.hasSegment(1, 275, 90, 225, 116));
        EXPECT_EQ(r.probe.outlineProblem(), "");
        EXPECT_TRUE(r.probe.allFinite());
    }
}

// The lid (corner radius rS 6) and the tab LidLLL 40 wide (radius 5 below a TFH of 20) on the
// back roof panel; the cut open at the top in the front roof panel.
TEST(EcmaSnapLockGable, LidTabHandValues) {
    Drawn r(kGableLid, [](doc::ModelParams& p) { p.LidLLL = 40; });
    const LayerProbe& q = r.probe;
    // yA = yG + T + s/2 = 115.5; tab edge 130.5.
    EXPECT_TRUE(q.hasSegment(2, 176, 90.5, 274, 90.5));
    EXPECT_TRUE(q.hasSegment(2, 205, 115.5, 245, 115.5));
    EXPECT_TRUE(q.hasSegment(1, 176, 90, 176, 109.5));
    EXPECT_TRUE(q.hasArc(1, 182, 109.5, 6, 90, 180));
    EXPECT_TRUE(q.hasSegment(1, 182, 115.5, 205, 115.5));
    EXPECT_TRUE(q.hasArc(1, 268, 109.5, 6, 0, 90));
    EXPECT_TRUE(q.hasSegment(1, 268, 115.5, 245, 115.5));
    EXPECT_TRUE(q.hasSegment(1, 205, 115.5, 205, 125.5));
    EXPECT_TRUE(q.hasArc(1, 210, 125.5, 5, 90, 180));
    EXPECT_TRUE(q.hasSegment(1, 210, 130.5, 240, 130.5));
    EXPECT_TRUE(q.hasArc(1, 240, 125.5, 5, 0, 90));
    EXPECT_TRUE(q.hasSegment(1, 45, 65, 85, 65));
    EXPECT_TRUE(q.hasSegment(1, 45, 65, 45, 68));
    EXPECT_TRUE(q.hasSegment(1, 85, 65, 85, 68));
    EXPECT_FALSE(q.hasSegment(1, 45, 62, 85, 62));
    EXPECT_TRUE(q.hasSegment(1, 15, 90, 115, 90));
    EXPECT_TRUE(q.hasSegment(1, 175, 90, 176, 90));
    EXPECT_TRUE(q.hasSegment(1, 274, 90, 275, 90));
    EXPECT_TRUE(q.hasSegment(1, 145.4, 90 - 2.0 / 3, 175, 90 - 2.0 / 3, 1e-9));
    EXPECT_EQ(q.outlineProblem(), "");
    for (auto [a, b] : {std::pair{-40.5, 40.0}, {40.0, 90.5}, {90.5, 115.5}, {115.5, 130.5}})
        EXPECT_TRUE(q.hasDimension(255, a, 255, b)) << a;

    ExpectCommonResults(r, 130.5);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 220.5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 220.5);
    EXPECT_EQ(n.OptimalSet, 3);

    // The lid, the tab and the cut on the current layer.
    Drawn other(
        kGableLid, [](doc::ModelParams& p) { p.LidLLL = 40; }, 1);
    const LayerProbe lid(other.d, 1);
    EXPECT_EQ(lid.lines.size(), 4u + 3u + 3u);
    EXPECT_EQ(lid.arcs.size(), 4u);
}

// rS: the whole part of W/8, or of s/8 when that is smaller; rH 5 below a TFH of 20, else 10.
TEST(EcmaSnapLockGable, LidTabRadii) {
    struct Case {
        double H2, TFH, rS, rH;
    };
    for (const Case& c : {Case{0, 15, 3, 5}, Case{40, 19.9, 6, 5}, Case{100, 20, 7, 10}}) {
        SCOPED_TRACE(c.H2);
        Drawn r(kGableLid,
                [&c](doc::ModelParams& p) { p.H2 = c.H2, p.TFH = c.TFH, p.LidLLL = 40; });
        const double s = std::sqrt(900 + c.H2 * c.H2), yA = 40 + s + 0.5 + s / 2;
        EXPECT_TRUE(r.probe.hasArc(1, 176 + c.rS, yA - c.rS, c.rS, 90, 180, 1e-9));
        EXPECT_TRUE(r.probe.hasArc(1, 205 + c.rH, yA + c.TFH - c.rH, c.rH, 90, 180, 1e-9));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
}
