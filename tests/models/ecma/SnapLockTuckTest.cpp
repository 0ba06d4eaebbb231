#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kFront = "ECMA A55.20.01.01 TuckToFrontSnapLockBase";
const char* const kFrontV3 = "ECMA A55.20.01.01 v3 Cosmetics";
const char* const kCarrier01 = "ECMA A55.20.01.01 CarrierSnapLockBase";
const char* const kDisplay01 = "ECMA A55.20.01.01 DisplayOuterSnapLockBase";
const char* const kBack = "ECMA A55.20.01.03 TuckToBackSnapLockBase";
const char* const kBackV3 = "ECMA A55.20.01.03 v3 Cosmetics";
const char* const kWidthLid = "ECMA A55.20.01.04 TuckToFrontSnapLockBase v2";
const char* const kCarrier04 = "ECMA A55.20.01.04 CarrierSnapLockBase";
const char* const kDisplay04 = "ECMA A55.20.01.04 DisplayOuterSnapLockBase";

// The carton of the hand values: GF 15, L 100, W 60, H 80, T 0.5, SC 2, DH 20, SL 10, TFH 15,
// O 10, TC 5, one lock of 30. Then x1 115, x2 175, x3 275, x4 335, xE 334.5, m1 65, m3 225,
// m4 305; yB -40.5, yT 40, yS 42, yD 60; the bottom reaches down to -80.5. A closure W deep has
// its slit corners at 102, its tuck crease at 101 and its flap edge at 116; one L deep 142, 141
// and 156. Tuck corners: radius 16, angle kPhi, inset kIT; lock tabs stand out 11 with angle
// kPsi and inset kIL; dust flaps: corner 3, taper 2, the edge 60 reached 5.4115427 from the
// taper side, the chamfer between 48 and 51.
void Carton(doc::ModelParams& p) {
    HalfMillimetre(p);
    p.W = 60;
}

using Drawn = DrawnAs<Carton>;

// The results every snap-lock style of the carton writes the same way.
void ExpectCommonResults(const Drawn& r, double maxY) {
    const doc::NestingData& n = r.n;
    const doc::ModelParams& p = r.p;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 334.5);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 161);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 161);
    EXPECT_NEAR(n.PitchY, maxY + 80.5, 1e-5);
    EXPECT_NEAR(p.FoldedWidth, maxY + 80.5, 1e-5);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 160);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 1.5);
    EXPECT_EQ(p.GluingPoints, 1);
    EXPECT_EQ(n.AlternateAlongY, 1);
}

// The rounded tuck flap of a closure on xa..xb with slit corners at yR.
void ExpectTuckFlap(const LayerProbe& q, double xa, double xb, double yR) {
    EXPECT_TRUE(q.hasSegment(1, xa + kIT, yR + 14, xb - kIT, yR + 14));
    EXPECT_TRUE(q.hasArc(1, xa + 16.5, yR, 16, 180 - kPhi, 180));
    EXPECT_TRUE(q.hasArc(1, xb - 16.5, yR, 16, 0, kPhi));
}

// A dust flap without slot whose taper side stands at xb, its edge reaching to xa.
void ExpectDustFlap(const LayerProbe& q, double xa, double xb) {
    const double w = xb > xa ? 1 : -1;
    EXPECT_TRUE(q.hasSegment(1, xb - w * kRun, 60, xb - w * 3, 51));
    EXPECT_TRUE(q.hasSegment(1, xb - w * 3, 51, xb, 48));
    EXPECT_TRUE(q.hasSegment(1, xb, 48, xb, 40));
    EXPECT_TRUE(q.hasSegment(1, xa, 60, xb - w * kRun, 60));
}

// One lock tab of 30 starting at s on the receiving edge yT = 40.
void ExpectTab(const LayerProbe& q, double s) {
    EXPECT_TRUE(q.hasSegment(1, s, 25, s, 40));
    EXPECT_TRUE(q.hasSegment(1, s + kIL, 51, s + 30 - kIL, 51));
    EXPECT_TRUE(q.hasSegment(1, s + 30, 25, s + 30, 40));
    EXPECT_TRUE(q.hasArc(1, s + 16, 40, 16, 180 - kPsi, 180, 1e-9));
    EXPECT_TRUE(q.hasArc(1, s + 14, 40, 16, 0, kPsi, 1e-9));
    EXPECT_TRUE(q.hasSegment(1, s + 10, 38, s + 10, 40));
    EXPECT_TRUE(q.hasSegment(2, s, 25, s + 30, 25));
    EXPECT_TRUE(q.hasSegment(2, s + 10, 39, s + 20, 39));
}

// One slit group of 30 starting at s in the tuck crease yK.
void ExpectSlit(const LayerProbe& q, double s, double yK) {
    EXPECT_TRUE(q.hasSegment(1, s - 1, yK, s + 8, yK));
    EXPECT_TRUE(q.hasSegment(1, s + 10, yK + 1, s + 8, yK));
    EXPECT_TRUE(q.hasSegment(1, s + 10, yK + 1, s + 20, yK + 1));
    EXPECT_TRUE(q.hasSegment(1, s + 20, yK + 1, s + 22, yK));
    EXPECT_TRUE(q.hasSegment(1, s + 31, yK, s + 22, yK));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tuck to the front, lid on panel 1

TEST(EcmaSnapLockTuck, TuckToFrontHandValues) {
    Drawn r(kFront);
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 15, 42, 115, 42));
    EXPECT_TRUE(q.hasSegment(2, 25, 101, 105, 101));
    // The dust flaps two boards off the front's creases, a board off the lid's panel 1 (panel
    // 4's free edge a board short of it already), the top edge and the flap's side cut between.
    EXPECT_TRUE(q.hasSegment(2, 115.5, 40, 174, 40));
    EXPECT_TRUE(q.hasSegment(2, 276, 40, 334.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 115.5, 40, 115.5, 60));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 102));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 102));
    EXPECT_TRUE(q.hasSegment(1, 15, 102, 25, 102));
    EXPECT_TRUE(q.hasSegment(1, 25, 102, 25, 100));
    EXPECT_TRUE(q.hasSegment(1, 115, 102, 105, 102));
    ExpectTuckFlap(q, 15, 115, 102);
    EXPECT_TRUE(q.hasSegment(1, 174, 40, 276, 40));  // the front's plain edge
    ExpectDustFlap(q, 115.5, 174);
    ExpectDustFlap(q, 334.5, 276);
    EXPECT_TRUE(q.hasSegment(1, 334.5, 40, 334.5, 60));  // panel 4's flap side, no slot
    EXPECT_EQ(q.countByKind(1), 46);
    EXPECT_EQ(q.arcCountByKind(1), 4);
    EXPECT_EQ(q.countByKind(2), 12);
    EXPECT_EQ(q.outlineProblem(), "");
    for (auto [a, b] : {std::pair{-80.5, -40.5}, {-40.5, 42.0}, {42.0, 101.0}, {101.0, 116.0}})
        EXPECT_TRUE(q.hasDimension(95, a, 95, b)) << a;

    const Box die = q.dieBox();
    EXPECT_NEAR(die.maxY, 116, 1e-5);
    EXPECT_NEAR(die.minY, -80.5, 1e-9);
    ExpectCommonResults(r, 116);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 176);  // yF + yD
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 290);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 156);  // yF + yT, above 2 yD
    EXPECT_EQ(n.GapMode, 0);
}

// Postal lock: slits in the tuck crease around m1, tabs on the front around m3, and the
// second pair's offset raised by the tabs; two locks share the panels' pitch.
TEST(EcmaSnapLockTuck, TuckToFrontPostalLocks) {
    {
        Drawn r(kFront, [](doc::ModelParams& p) { p.Closing = 1; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(q.hasSegment(2, 25, 101, 49, 101));
        EXPECT_TRUE(q.hasSegment(2, 81, 101, 105, 101));
        ExpectSlit(q, 50, 101);
        EXPECT_TRUE(q.hasSegment(1, 174, 40, 220, 40));
        EXPECT_TRUE(q.hasSegment(1, 230, 40, 276, 40));
        ExpectTab(q, 210);
        EXPECT_EQ(q.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(r.n.AltV2OffsetY, 167);
    }
    {
        Drawn r(kFront, [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 2, p.LidLLL = 20; });
        const LayerProbe& q = r.probe;
        // Pitch 40: slits at 35 and 75, tabs at 195 and 235, the same offsets from the middles.
        EXPECT_TRUE(q.hasSegment(2, 56, 101, 74, 101));
        EXPECT_TRUE(q.hasSegment(1, 205, 40, 245, 40));
        EXPECT_TRUE(q.hasSegment(1, 195, 25, 195, 40));
        EXPECT_TRUE(q.hasSegment(1, 255, 25, 255, 40));
        EXPECT_EQ(q.arcCountByKind(1), 4 + 4);
        EXPECT_EQ(q.outlineProblem(), "");
    }
}

// Where no postal lock can be cut (no count, no room, a lock shorter than its slits, a tab
// corner without an angle) the lock type 1 draws the unlocked carton; the thumb cut hollows the
// front.
TEST(EcmaSnapLockTuck, LockFallbacksAndThumbCut) {
    struct Case {
        const char* what;
        void (*set)(doc::ModelParams&);
    };
    const Case cases[] = {
        {"no locks", [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 0; }},
        {"no room", [](doc::ModelParams& p) { p.Closing = 1, p.SL = 50; }},
        // A lock shorter than its two slits would cut its slot and tab inside out.
        {"a lock shorter than its slits", [](doc::ModelParams& p) { p.Closing = 1, p.SL = 16; }},
        {"unknown lock type", [](doc::ModelParams& p) { p.Closing = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawn r(kFront, c.set);
        const Drawn plain(kFront, [&c](doc::ModelParams& p) {
            c.set(p);
            p.Closing = 0;
        });
        ASSERT_EQ(r.probe.lines.size(), plain.probe.lines.size());
        for (const Seg& s : r.probe.lines)
            EXPECT_TRUE(plain.probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
    // TFH 1 is below 1.25 + T/2: the tabs' corners have no angle; the tuck crease and the front
    // stay plain and the outline closed.
    Drawn low(kFront, [](doc::ModelParams& p) { p.Closing = 1, p.TFH = 1; });
    EXPECT_TRUE(low.probe.hasSegment(2, 25, 101, 105, 101));
    EXPECT_TRUE(low.probe.hasSegment(1, 174, 40, 276, 40));
    EXPECT_EQ(low.probe.outlineProblem(), "");
    EXPECT_TRUE(low.probe.allFinite());

    Drawn thumb(kFront, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_TRUE(thumb.probe.hasSegment(1, 174, 40, 220, 40));
    EXPECT_TRUE(thumb.probe.hasArc(1, 225, 40, 5, 180, 360));
    EXPECT_TRUE(thumb.probe.hasSegment(1, 230, 40, 276, 40));
    EXPECT_TRUE(thumb.probe.hasSegment(2, 25, 101, 105, 101));
    EXPECT_EQ(thumb.probe.outlineProblem(), "");
}

// The dust flap slot and the height of the lid's side cut beside panel 2.
TEST(EcmaSnapLockTuck, DustFlapSlotAndSideCut) {
    Drawn slot(kFront, [](doc::ModelParams& p) { p.InnerFlapSlot = 1; });
    EXPECT_TRUE(slot.probe.hasSegment(1, 115, 40, 115.5, 40));
    EXPECT_TRUE(slot.probe.hasSegment(1, 115.5, 40, 118.5, 43));
    EXPECT_TRUE(slot.probe.hasSegment(1, 118.5, 43, 120.5, 60));
    EXPECT_TRUE(slot.probe.hasSegment(1, 120.5, 60, 174 - kRun, 60));
    EXPECT_TRUE(slot.probe.hasSegment(1, 334.5, 40, 331.5, 43));
    EXPECT_FALSE(slot.probe.hasSegment(1, 334.5, 40, 334.5, 60));
    EXPECT_EQ(slot.probe.outlineProblem(), "");

    // A dust flap reaching above the lid (yD 110 above 102): the side cut runs up to it.
    Drawn high(kFront, [](doc::ModelParams& p) { p.DH = 70; });
    EXPECT_TRUE(high.probe.hasSegment(1, 115, 40, 115, 110));
    EXPECT_TRUE(high.probe.hasSegment(1, 15, 40, 15, 102));
    EXPECT_EQ(high.probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(high.n.AltV2OffsetY, 220);  // 2 yD above yF + yT
}

// The cosmetics lid: a full-width tuck crease, corners of radius TFH starting at yW = 103, no
// slits and no tabs whatever the lock type; the thumb cut only for lock type 2.
TEST(EcmaSnapLockTuck, TuckToFrontCosmetics) {
    for (int lock : {0, 1, 2}) {
        SCOPED_TRACE(lock);
        Drawn r(kFrontV3, [lock](doc::ModelParams& p) { p.Closing = lock; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(q.hasSegment(2, 15, 101.5, 115, 101.5));
        EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 103));
        EXPECT_TRUE(q.hasSegment(2, 15, 103, 25, 103));
        EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 103));
        EXPECT_TRUE(q.hasSegment(2, 115, 103, 105, 103));
        EXPECT_TRUE(q.hasSegment(1, 15 + kI3, 116, 115 - kI3, 116));
        EXPECT_TRUE(q.hasArc(1, 30, 103, 15, 180 - kPhi3, 180, 1e-9));
        EXPECT_TRUE(q.hasArc(1, 100, 103, 15, 0, kPhi3, 1e-9));
        EXPECT_EQ(q.hasSegment(1, 174, 40, 276, 40), lock != 2);
        EXPECT_EQ(q.hasArc(1, 225, 40, 5, 180, 360), lock == 2);
        EXPECT_EQ(q.countByKind(1), lock == 2 ? 43 : 42);
        EXPECT_TRUE(q.hasDimension(95, 42, 95, 101.5));
        EXPECT_TRUE(q.hasDimension(95, 101.5, 95, 116));
        EXPECT_EQ(q.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(r.n.AltV2OffsetY, 156);
    }
    // Without a flap height the corners have no angle: square ones close the lid.
    Drawn flat(kFrontV3, [](doc::ModelParams& p) { p.TFH = 0; });
    EXPECT_TRUE(flat.probe.hasSegment(1, 15, 103, 15, 101));
    EXPECT_TRUE(flat.probe.hasSegment(1, 15, 101, 115, 101));
    EXPECT_EQ(flat.probe.outlineProblem(), "");
}

// The carrier on W 100: handle flaps with a fold crease at yM = 89.75 and handles 60 wide and
// 30 high (corner radius 25, too low for a hand hole) on the W panels, a slot in the lid for
// them.
TEST(EcmaSnapLockTuck, CarrierOnTheWidthPanels) {
    Drawn r(kCarrier01, [](doc::ModelParams& p) {
        p.W = 100, p.L2 = 60, p.W2 = 30;
        p.InnerFlapSlot = 1;  // not read
    });
    const LayerProbe& q = r.probe;
    // x1 115, x2 215, x3 315, xE 414.5; the lid slot at m1 = 65 from yS + 20 to yS + 80.
    EXPECT_TRUE(q.hasSegment(1, 63.5, 62, 66.5, 62));
    EXPECT_TRUE(q.hasSegment(1, 63.5, 122, 66.5, 122));
    EXPECT_TRUE(q.hasSegment(1, 63.5, 62, 63.5, 122));
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115, 142));
    // Handle flap on panel 2 and its handle.
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 118, 43));
    EXPECT_TRUE(q.hasSegment(1, 118, 43, 135, 89.75));
    EXPECT_TRUE(q.hasSegment(2, 135, 89.75, 195, 89.75));
    EXPECT_TRUE(q.hasSegment(1, 195, 89.75, 211.5, 51));
    EXPECT_TRUE(q.hasSegment(1, 211.5, 51, 214.5, 48));
    EXPECT_TRUE(q.hasSegment(1, 135, 89.75, 135, 94.75));
    EXPECT_TRUE(q.hasArc(1, 160, 94.75, 25, 90, 180));
    EXPECT_TRUE(q.hasSegment(1, 160, 119.75, 170, 119.75));
    EXPECT_TRUE(q.hasArc(1, 170, 94.75, 25, 0, 90));
    // No hand hole: 20 high about 94.75 it would straddle the crease.
    EXPECT_FALSE(q.hasSegment(1, 160, 104.75, 170, 104.75));
    EXPECT_FALSE(q.hasSegment(1, 160, 84.75, 170, 84.75));
    EXPECT_FALSE(q.hasArc(1, 160, 94.75, 10, 90, 270));
    EXPECT_FALSE(q.hasArc(1, 170, 94.75, 10, 270, 90));
    // Handle flap on panel 4, inset from x4 = 415.
    EXPECT_TRUE(q.hasSegment(1, 414.5, 40, 411.5, 43));
    EXPECT_TRUE(q.hasSegment(1, 411.5, 43, 395, 89.75));
    EXPECT_TRUE(q.hasSegment(2, 395, 89.75, 335, 89.75));
    EXPECT_TRUE(q.hasSegment(1, 335, 89.75, 318.5, 51));
    EXPECT_TRUE(q.hasArc(1, 370, 94.75, 25, 0, 90));
    EXPECT_FALSE(q.hasSegment(1, 414.5, 40, 414.5, 60));  // no dust flap
    EXPECT_EQ(q.arcCountByKind(1), 4 + 4);
    EXPECT_EQ(q.outlineProblem(), "");

    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 156 + 119.75);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 330);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 239.5);  // 2 yN above yF + yT
    // m + W = 125 above L + GF: the step below from the hooks (-(min y) - yK).
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 100.5 + 89.5);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 201);
}

// The handles' corner radius switches at a height of 55, the lid slot's width at T = 1.5.
TEST(EcmaSnapLockTuck, CarrierRadiusAndSlotWidth) {
    struct Case {
        float T;
        double W2, rc, sw;
    };
    for (const Case& c : {Case{0.5f, 54.9, 25, 3}, Case{0.5f, 55, 30, 3}, Case{1.5f, 40, 25, 3},
                          Case{1.6f, 40, 25, 2 * double(1.6f)}}) {
        SCOPED_TRACE(c.W2);
        Drawn r(kCarrier01, [&c](doc::ModelParams& p) {
            p.Thickness = c.T, p.W = 100, p.L2 = 70, p.W2 = c.W2;
        });
        const double T = double(c.T), yN = 40 + (100 - T) / 2 + c.W2;
        EXPECT_TRUE(r.probe.hasArc(1, 130 + c.rc, yN - c.rc, c.rc, 90, 180, 1e-6));
        EXPECT_TRUE(r.probe.hasSegment(1, 65 - c.sw / 2, 42 + 15, 65 + c.sw / 2, 42 + 15, 1e-6));
        EXPECT_EQ(r.probe.outlineProblem(), "");
    }
}

// ---------------------------------------------------------------------------------------------
// Tuck to the back, lid on panel 3

TEST(EcmaSnapLockTuck, TuckToBackHandValues) {
    Drawn r(kBack);
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 175, 42, 275, 42));
    EXPECT_TRUE(q.hasSegment(2, 185, 101, 265, 101));
    // The dust flaps two boards off the back's creases (panel 4's free edge a board short of
    // panel 1's, a board more), a board off the lid's panel 3, the top edge and the flaps' sides
    // cut between.
    EXPECT_TRUE(q.hasSegment(2, 116, 40, 174.5, 40));
    EXPECT_TRUE(q.hasSegment(2, 275.5, 40, 334, 40));
    EXPECT_TRUE(q.hasSegment(1, 334, 40, 334.5, 40));
    for (auto [x, xf] : {std::pair{175.0, 174.5}, {275.0, 275.5}}) {
        EXPECT_TRUE(q.hasSegment(1, x, 40, xf, 40)) << x;
        EXPECT_TRUE(q.hasSegment(1, xf, 40, xf, 60)) << x;
    }
    EXPECT_TRUE(q.hasSegment(1, 175, 40, 175, 102));
    EXPECT_TRUE(q.hasSegment(1, 275, 40, 275, 102));
    EXPECT_TRUE(q.hasSegment(1, 185, 102, 185, 100));
    ExpectTuckFlap(q, 175, 275, 102);
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 116, 40));  // the back's edge from the glue flap
    ExpectDustFlap(q, 174.5, 116);
    ExpectDustFlap(q, 275.5, 334);
    EXPECT_EQ(q.countByKind(1), 48);
    EXPECT_EQ(q.arcCountByKind(1), 4);
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.hasDimension(95, -80.5, 95, -40.5));
    EXPECT_TRUE(q.hasDimension(95, -40.5, 95, 40));
    EXPECT_TRUE(q.hasDimension(255, -40.5, 255, 42));
    EXPECT_TRUE(q.hasDimension(255, 101, 255, 116));
    ExpectCommonResults(r, 116);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 176);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 290);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 156);

    // Postal lock: the tabs on the back's edge start at the glue flap's crease.
    Drawn lock(kBack, [](doc::ModelParams& p) { p.Closing = 1; });
    EXPECT_TRUE(lock.probe.hasSegment(1, 15, 40, 60, 40));
    EXPECT_TRUE(lock.probe.hasSegment(1, 70, 40, 116, 40));
    ExpectTab(lock.probe, 50);
    ExpectSlit(lock.probe, 210, 101);
    EXPECT_EQ(lock.probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(lock.n.AltV2OffsetY, 167);

    // A dust flap edge above the lid: both side cuts rise to it.
    Drawn high(kBack, [](doc::ModelParams& p) { p.DH = 70; });
    EXPECT_TRUE(high.probe.hasSegment(1, 175, 40, 175, 110));
    EXPECT_TRUE(high.probe.hasSegment(1, 275, 40, 275, 110));
    EXPECT_EQ(high.probe.outlineProblem(), "");
}

TEST(EcmaSnapLockTuck, TuckToBackCosmetics) {
    for (int lock : {1, 2}) {
        SCOPED_TRACE(lock);
        Drawn r(kBackV3, [lock](doc::ModelParams& p) { p.Closing = lock; });
        const LayerProbe& q = r.probe;
        EXPECT_TRUE(q.hasSegment(2, 175, 101.5, 275, 101.5));
        EXPECT_TRUE(q.hasSegment(1, 175, 40, 175, 103));
        EXPECT_TRUE(q.hasSegment(2, 275, 103, 265, 103));
        EXPECT_TRUE(q.hasSegment(1, 175 + kI3, 116, 275 - kI3, 116));
        EXPECT_TRUE(q.hasArc(1, 190, 103, 15, 180 - kPhi3, 180, 1e-9));
        EXPECT_TRUE(q.hasArc(1, 260, 103, 15, 0, kPhi3, 1e-9));
        EXPECT_EQ(q.hasSegment(1, 15, 40, 116, 40), lock == 1);
        EXPECT_EQ(q.hasArc(1, 65, 40, 5, 180, 360), lock == 2);
        EXPECT_TRUE(q.hasDimension(255, 42, 255, 101.5));
        EXPECT_EQ(q.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(r.n.AltV2OffsetY, 156);
    }
}

// ---------------------------------------------------------------------------------------------
// Lid on the width panel 4

TEST(EcmaSnapLockTuck, LidOnTheWidthPanelHandValues) {
    Drawn r(kWidthLid);
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(2, 334.5, 42, 275, 42));  // the hinge stops at the free edge
    EXPECT_TRUE(q.hasSegment(2, 285, 141, 325, 141));
    EXPECT_TRUE(q.hasSegment(2, 175.5, 40, 275, 40));
    EXPECT_TRUE(q.hasSegment(2, 15, 40, 114.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 142, 325, 142));  // SL - T long on the free edge's side
    EXPECT_TRUE(q.hasSegment(1, 325, 142, 325, 140));
    EXPECT_TRUE(q.hasSegment(1, 275, 40, 275, 142));
    EXPECT_TRUE(q.hasSegment(1, 275, 142, 285, 142));
    ExpectTuckFlap(q, 275, 335, 142);
    EXPECT_TRUE(q.hasSegment(1, 114.5, 40, 175.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 142, 334.5, 42));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 42, 334.5, -40.5));
    ExpectDustFlap(q, 15, 114.5);
    ExpectDustFlap(q, 275, 175.5);
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 60));
    EXPECT_EQ(q.countByKind(1), 44);
    EXPECT_EQ(q.outlineProblem(), "");
    for (auto [a, b] : {std::pair{-80.5, -40.5}, {-40.5, 42.0}, {42.0, 141.0}, {141.0, 156.0}})
        EXPECT_TRUE(q.hasDimension(323, a, 323, b)) << a;

    ExpectCommonResults(r, 156);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1StepX, 334.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 216);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 275);
    EXPECT_DOUBLE_EQ(n.AltV2StepX, 394);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 120);  // 2 yD above max y + min y = 75.5
    EXPECT_EQ(n.GapMode, 3);

    // The postal lock takes the width's count and length, its pitch from W - 2 SL = 40.
    Drawn lock(kWidthLid, [](doc::ModelParams& p) {
        p.Closing = 1, p.LidLocksL = 3, p.LidLLL = 5;  // the length's values are not read
    });
    ExpectSlit(lock.probe, 290, 141);
    ExpectTab(lock.probe, 130);
    EXPECT_TRUE(lock.probe.hasSegment(1, 114.5, 40, 140, 40));
    EXPECT_EQ(lock.probe.outlineProblem(), "");
}

TEST(EcmaSnapLockTuck, CarrierOnTheLengthPanels) {
    Drawn r(kCarrier04, [](doc::ModelParams& p) { p.L2 = 60, p.W2 = 30; });
    const LayerProbe& q = r.probe;
    EXPECT_TRUE(q.hasSegment(1, 303.5, 62, 306.5, 62));  // lid slot at m4 across the depth L
    EXPECT_TRUE(q.hasSegment(1, 306.5, 62, 306.5, 122));
    EXPECT_TRUE(q.hasSegment(1, 275, 40, 275, 142));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 18, 43));
    EXPECT_TRUE(q.hasSegment(1, 18, 43, 35, 89.75));
    EXPECT_TRUE(q.hasSegment(2, 35, 89.75, 95, 89.75));
    EXPECT_TRUE(q.hasSegment(1, 95, 89.75, 111.5, 51));
    EXPECT_TRUE(q.hasSegment(1, 275, 40, 272, 43));
    EXPECT_TRUE(q.hasSegment(1, 272, 43, 255, 89.75));
    EXPECT_TRUE(q.hasSegment(2, 255, 89.75, 195, 89.75));
    EXPECT_TRUE(q.hasSegment(1, 195, 89.75, 178.5, 51));
    EXPECT_TRUE(q.hasSegment(1, 178.5, 51, 175.5, 48));
    EXPECT_TRUE(q.hasArc(1, 60, 94.75, 25, 90, 180));
    EXPECT_TRUE(q.hasArc(1, 230, 94.75, 25, 0, 90));
    EXPECT_EQ(q.outlineProblem(), "");

    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 275.75);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 450);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 239.5);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 161);
}

// ---------------------------------------------------------------------------------------------
// Display outers: display panel, U-shaped cut, window, cut-crease hinges

TEST(EcmaSnapLockTuck, DisplayOuterLidOnPanel1) {
    Drawn r(kDisplay01, [](doc::ModelParams& p) {
        p.W1 = 15, p.L2 = 40, p.W2 = 8;
        p.Closing = 1;  // not read
    });
    const LayerProbe& q = r.probe;
    // r1 10, r2 6 (W2 - 2), r3 7 (7.5 truncated); yP 101, yH 181, yQ 71.5, window bottom -25.
    EXPECT_TRUE(q.hasSegment(2, 25, 101, 105, 101));
    EXPECT_TRUE(q.hasSegment(4, 115, 40, 174.5, 40));
    EXPECT_TRUE(q.hasSegment(4, 275.5, 40, 334.5, 40));
    EXPECT_EQ(q.countByKind(4), 2);
    EXPECT_TRUE(q.hasSegment(1, 25.5, 181, 104.5, 181));
    EXPECT_TRUE(q.hasArc(1, 25.5, 171, 10, 90, 180));
    EXPECT_TRUE(q.hasArc(1, 104.5, 171, 10, 0, 90));
    EXPECT_TRUE(q.hasSegment(1, 15.5, 102, 15.5, 171));
    EXPECT_TRUE(q.hasSegment(1, 114.5, 102, 114.5, 171));
    EXPECT_TRUE(q.hasSegment(2, 15, 71.5, 45, 71.5));
    EXPECT_TRUE(q.hasSegment(2, 85, 71.5, 115, 71.5));
    EXPECT_TRUE(q.hasSegment(1, 45, 71.5, 45, 69.5));
    EXPECT_TRUE(q.hasArc(1, 51, 69.5, 6, 180, 270));
    EXPECT_TRUE(q.hasArc(1, 79, 69.5, 6, 270, 360));
    EXPECT_TRUE(q.hasSegment(1, 51, 63.5, 79, 63.5));
    EXPECT_TRUE(q.hasSegment(1, 183, 40, 174.5, 40));
    EXPECT_TRUE(q.hasArc(1, 183, 33, 7, 0, 90));
    EXPECT_TRUE(q.hasSegment(1, 190, 33, 190, -18));
    EXPECT_TRUE(q.hasArc(1, 197, -18, 7, 180, 270));
    EXPECT_TRUE(q.hasSegment(1, 197, -25, 253, -25));
    EXPECT_TRUE(q.hasArc(1, 253, -18, 7, 270, 360));
    EXPECT_TRUE(q.hasArc(1, 267, 33, 7, 90, 180));
    EXPECT_TRUE(q.hasSegment(1, 275.5, 40, 267, 40));
    EXPECT_FALSE(q.hasSegment(2, 25, 101, 49, 101));  // no slits
    EXPECT_EQ(q.arcCountByKind(1), 2 + 2 + 2 + 4);
    EXPECT_EQ(q.outlineProblem(), "");
    for (auto [a, b] : {std::pair{-40.5, 42.0}, {42.0, 71.5}, {71.5, 101.0}, {101.0, 181.0}})
        EXPECT_TRUE(q.hasDimension(95, a, 95, b)) << a;

    ExpectCommonResults(r, 181);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1StepX, 334.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 241);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 449.5);
    EXPECT_DOUBLE_EQ(n.AltV2StepX, 434.5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 120);
    EXPECT_EQ(n.GapMode, 5);
    EXPECT_EQ(n.OptimalSet, 3);
}

TEST(EcmaSnapLockTuck, DisplayOuterLidOnPanel4) {
    Drawn r(kDisplay04, [](doc::ModelParams& p) { p.W1 = 15, p.L2 = 40, p.W2 = 8; });
    const LayerProbe& q = r.probe;
    // The lid on 275..335, L deep: yP 141, yH 220 (H less two boards: the end folds down inside
    // the glue flap), yQ 91.5; the window in panel 2 (r3 7).
    EXPECT_TRUE(q.hasSegment(2, 334.5, 42, 275, 42));
    EXPECT_TRUE(q.hasSegment(2, 285, 141, 325, 141));
    EXPECT_TRUE(q.hasSegment(4, 275, 40, 175.5, 40));
    EXPECT_TRUE(q.hasSegment(4, 114.5, 40, 15, 40));
    EXPECT_TRUE(q.hasSegment(1, 285.5, 220, 324.5, 220));
    EXPECT_TRUE(q.hasSegment(1, 275.5, 142, 275.5, 210));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 142, 334.5, 210));
    EXPECT_TRUE(q.hasSegment(2, 275, 91.5, 285, 91.5));
    EXPECT_TRUE(q.hasSegment(2, 325, 91.5, 334.5, 91.5));
    EXPECT_TRUE(q.hasSegment(1, 123, 40, 114.5, 40));
    EXPECT_TRUE(q.hasSegment(1, 130, 33, 130, -18));
    EXPECT_TRUE(q.hasSegment(1, 137, -25, 153, -25));
    EXPECT_TRUE(q.hasSegment(1, 175.5, 40, 167, 40));
    EXPECT_TRUE(q.hasSegment(1, 334.5, 142, 334.5, 42));
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.hasDimension(323, 141, 323, 220));

    ExpectCommonResults(r, 220);
    const doc::NestingData& n = r.n;
    EXPECT_DOUBLE_EQ(n.AltV1StepX, 334.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 280);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 275);
    EXPECT_DOUBLE_EQ(n.AltV2StepX, 394);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 139.5);  // max y + min y above 2 yD
    EXPECT_EQ(n.GapMode, 3);

    // A U-shaped cut wider than the lid would run out of the blank: the lid keeps its crease.
    Drawn wide(kDisplay04, [](doc::ModelParams& p) { p.W1 = 15, p.L2 = 90, p.W2 = 8; });
    EXPECT_TRUE(wide.probe.hasSegment(2, 275, 91.5, 334.5, 91.5));
    EXPECT_EQ(wide.probe.arcCountByKind(1), 2 + 2 + 4);
    EXPECT_EQ(wide.probe.outlineProblem(), "");
}

// The corner radii of the display panel, the U-shaped cut and the window after their checks.
TEST(EcmaSnapLockTuck, DisplayRadiusRules) {
    struct Case {
        const char* what;
        double H, W1, L2, W2;
        double r1, r2, r3;
    };
    const Case cases[] = {
        {"H 11: r1 = H - 2", 11, 4, 40, 8, 9, 6, 2},
        {"W1 15: 7.5 truncated", 80, 15, 40, 30, 10, 10, 7},
        {"narrow cut: (L2 - 2) / 2", 80, 10, 15, 30, 10, 6, 5},
        {"window reduced below 1: square corners", 80, 1, 40, 30, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawn r(kDisplay01,
                [&c](doc::ModelParams& p) { p.H = c.H, p.W1 = c.W1, p.L2 = c.L2, p.W2 = c.W2; });
        const LayerProbe& q = r.probe;
        const double yT = c.H / 2, yS = yT + 2, yP = yS + 59, yH = yP + c.H;
        const double yQ = (yS + yP) / 2;
        EXPECT_TRUE(q.hasArc(1, 15.5 + c.r1, yH - c.r1, c.r1, 90, 180));
        const double u1 = 15 + (100 - c.L2) / 2;
        EXPECT_TRUE(q.hasArc(1, u1 + c.r2, yQ - c.W2 + c.r2, c.r2, 180, 270));
        if (c.r3 > 0)
            EXPECT_TRUE(q.hasArc(1, 175 + c.W1 - c.r3, yT - c.r3, c.r3, 0, 90));
        else
            EXPECT_TRUE(q.hasSegment(1, 176, yT, 176, yT - c.H + 1));
        EXPECT_EQ(q.arcCountByKind(1), 2 + 2 + 2 + (c.r3 > 0 ? 4 : 0));
        EXPECT_EQ(q.outlineProblem(), "");
    }
}
