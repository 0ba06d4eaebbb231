#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/DieCheck.h"
#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const double kTan15Rounded7 = 0.2679492;
const double kDeg = 180.0 / 3.141592653589793;

const char* const kWrap = "ECMA E10.21.00.00 Non glued wrap";
const char* const kSleeve = "ECMA F60.91.00.00";
const char* const kTabSleeve = "ECMA F60.92.00.00";
const char* const kPillow = "ECMA F70.01.00.00 Pillow Pack";
const char* const kCard = "ECMA F80.51.00.00";

// A wrap of three cups with round numbers: top circle 100, bottom circle 50, cup height 60 and
// a top panel 60 wide give the chords qt = 80, qb = 40, bottom panel 30, side panels 65.
void CupWrapParams(doc::ModelParams& p) {
    Typical(p);
    p.L = 300, p.W = 60, p.H = 60, p.L2 = 100, p.W2 = 50;
    p.CellsL = 3, p.BottomLocksL = 2;
    p.Thickness = 0.8f;
    p.O = 10, p.SL = 2, p.LLL = 30;
}

// Folds at xa 12, xb 77, xc 137, xd 202; the slot line at 217, the right edge at 227.
TEST(EcmaCupWrap, HandValues) {
    Fixture f(CupWrapParams);
    f.n.AltV1StepX = 777;
    const LayerProbe probe = f.Run(kWrap);
    const double T = static_cast<double>(0.8f);

    // Creases broken at each cup: by qb on the bottom folds, by qt on the top panel's folds.
    for (double x : {12.0, 77.0, 137.0, 202.0}) EXPECT_EQ(probe.countVertical(2, x), 4) << x;
    EXPECT_TRUE(probe.hasSegment(2, 12, 0, 12, 30));
    EXPECT_TRUE(probe.hasSegment(2, 12, 70, 12, 130));
    EXPECT_TRUE(probe.hasSegment(2, 12, 270, 12, 300));
    EXPECT_TRUE(probe.hasSegment(2, 77, 90, 77, 110));
    EXPECT_TRUE(probe.hasSegment(2, 137, 290, 137, 300));

    // The cup holes at 50, 150 and 250.
    const double a = std::atan(80.0 / 60.0) * kDeg;
    for (double y : {50.0, 150.0, 250.0}) {
        EXPECT_TRUE(probe.hasSegment(1, 12, y - 20, 77, y - 40)) << y;
        EXPECT_TRUE(probe.hasSegment(1, 202, y + 20, 137, y + 40)) << y;
        EXPECT_TRUE(probe.hasArc(1, -3, y, 25, -a, a)) << y;
        EXPECT_TRUE(probe.hasArc(1, 107, y, 50, 180 - a, 180 + a)) << y;
        EXPECT_TRUE(probe.hasArc(1, 217, y, 25, 180 - a, 180 + a)) << y;
        EXPECT_TRUE(probe.hasArc(1, 107, y, 50, -a, a)) << y;
    }
    EXPECT_EQ(probe.arcCountByKind(1), 12);

    // Locks at 75 and 225 (P 30, SL 2, neck c = 3): tabs on the left edge, slots at 217.
    EXPECT_TRUE(probe.hasSegment(1, 0, 0, 0, 62));
    EXPECT_TRUE(probe.hasSegment(1, -3, 60, -6, 60));
    EXPECT_TRUE(probe.hasSegment(1, -6, 60, -10, 62));
    EXPECT_TRUE(probe.hasSegment(1, -10, 62, -10, 88));
    EXPECT_TRUE(probe.hasSegment(1, 0, 88, 0, 212));
    EXPECT_TRUE(probe.hasSegment(1, 0, 300, 0, 238));
    EXPECT_TRUE(probe.hasSegment(1, 217, 210 - T, 217, 240 + T));
    EXPECT_TRUE(probe.hasSegment(1, 220, 212 - T, 220, 238 + T));
    EXPECT_TRUE(probe.hasSegment(1, 227, 0, 227, 300));

    EXPECT_TRUE(probe.hasDimension(12, 100, 77, 100));
    EXPECT_TRUE(probe.hasDimension(202, 100, 227, 100));
    EXPECT_EQ(probe.countByKind(21), 0);
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_NEAR(f.n.AltV1OffsetX, 217, 1e-9);
    EXPECT_NEAR(f.n.AltV1OffsetY, 600, 1e-9);
    EXPECT_EQ(f.n.AltV1StepY, 0);
    EXPECT_NEAR(f.n.AltV2OffsetX, 227, 1e-9);
    EXPECT_NEAR(f.n.AltV2OffsetY, 600, 1e-9);
    EXPECT_EQ(f.n.AltV2StepY, 0);
    EXPECT_EQ(f.n.AltV1StepX, 777);  // not written by this style
    EXPECT_NEAR(f.n.PitchX, 237, 1e-9);
    EXPECT_NEAR(f.p.FoldedLength, 237, 1e-9);
    EXPECT_NEAR(f.p.FoldedWidth, 300, 1e-9);
    EXPECT_EQ(f.p.FoldedThickness, T);
    EXPECT_EQ(f.p.GluingPoints, 0);
    EXPECT_EQ(f.n.OptimalSet, 1);
}

// The lock neck: 3 T, at least 3, truncated; it also moves the bottom circle's centre.
TEST(EcmaCupWrap, LockNeck) {
    struct Case {
        float T;
        double c;
    };
    for (const Case& k : {Case{0.8f, 3}, Case{1.5f, 4}, Case{1.2f, 3}}) {
        Fixture f(CupWrapParams);
        f.p.Thickness = k.T;
        const LayerProbe probe = f.Run(kWrap);
        EXPECT_TRUE(probe.hasSegment(1, -k.c, 60, -2 * k.c, 60)) << k.T;
        EXPECT_TRUE(probe.hasSegment(1, 0, 62, -k.c, 62)) << k.T;
        EXPECT_TRUE(probe.hasArc(1, -k.c, 50, 25, -std::atan(80.0 / 60.0) * kDeg,
                                 std::atan(80.0 / 60.0) * kDeg))
            << k.T;
    }
}

// No usable cup or lock count: the folds run through, the left edge is straight, nothing
// divides by zero and the blank stays closed.
TEST(EcmaCupWrap, ZeroCountsSkipCupsAndLocks) {
    struct Case {
        int cells, locks;
    };
    for (const Case& k : {Case{0, 2}, Case{3, 0}, Case{-1, -1}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(k.cells) + " " + std::to_string(k.locks));
        Fixture f(CupWrapParams);
        f.p.CellsL = k.cells;
        f.p.BottomLocksL = k.locks;
        const LayerProbe probe = f.Run(kWrap);
        EXPECT_TRUE(probe.allFinite());
        EXPECT_TRUE(ResultsFinite(f.d));
        EXPECT_EQ(probe.outlineProblem(), "");
        if (k.cells < 1) {
            EXPECT_TRUE(probe.hasSegment(2, 12, 0, 12, 300));
            EXPECT_EQ(probe.arcCountByKind(1), 0);
        }
        if (k.locks < 1) {
            EXPECT_TRUE(probe.hasSegment(1, 0, 0, 0, 300));
            EXPECT_EQ(probe.countVertical(1, 217), 0);
        }
    }
}

// L 100, W 60, GF 15, T 0.5: front panel -50..50, back panel to 150, flaps up to 45.
void SleeveParams(doc::ModelParams& p) {
    Typical(p);
    p.L = 100, p.W = 60, p.GF = 15, p.TC = 5, p.TFH = 12, p.LLW = 10;
    p.Thickness = 0.5f;
}

TEST(EcmaSleeve, FlatSleeveHandValues) {
    Fixture f(SleeveParams);
    f.d.m_nCurrentLayer = 1;
    Generate(f.d, kSleeve);
    EXPECT_EQ(f.d.m_nCurrentLayer, 0);
    const LayerProbe probe(f.d);
    const double b = 15 * kTan15Rounded7, k = 0.7320508 * 0.5;
    EXPECT_TRUE(probe.hasSegment(1, -50, -30, -50, 30));
    EXPECT_TRUE(probe.hasSegment(2, 50, -29.5, 50, 29.5));
    EXPECT_TRUE(probe.hasSegment(1, 150, -29.5, 150, 29.5));
    for (double z : {-1.0, 1.0}) {
        EXPECT_TRUE(probe.hasSegment(1, -50, z * 30, -50 + b, z * 45));
        EXPECT_TRUE(probe.hasSegment(1, -50 + b, z * 45, 49.5 - b, z * 45));
        EXPECT_TRUE(probe.hasSegment(1, 49.5 - b, z * 45, 50 - k, z * 29.5));
        EXPECT_TRUE(probe.hasSegment(2, -50, z * 30, 49.5, z * 30));
        EXPECT_TRUE(probe.hasSegment(1, 50 - k, z * 29.5, 150, z * 29.5));
    }
    EXPECT_EQ(probe.countByKind(1), 10);
    EXPECT_EQ(probe.countByKind(2), 3);
    EXPECT_TRUE(probe.hasDimension(-50, -20, 50, -20));
    EXPECT_TRUE(probe.hasDimension(30, 30, 30, 45));
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");

    EXPECT_EQ(f.n.AltV1OffsetX, 100);
    EXPECT_EQ(f.n.AltV1StepX, 200);
    EXPECT_EQ(f.n.AltV1OffsetY, 74.5);
    EXPECT_EQ(f.n.AltV1StepY, 74.5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 100 - b - 0.5 - k, 1e-9);
    EXPECT_EQ(f.n.AltV2StepX, 200);
    EXPECT_EQ(f.n.AltV2OffsetY, 74.5);
    EXPECT_EQ(f.n.AltV2StepY, 74.5);
    EXPECT_EQ(f.p.FoldedLength, 100);
    EXPECT_EQ(f.p.FoldedWidth, 60);
    EXPECT_EQ(f.p.FoldedThickness, 1.5);
    EXPECT_EQ(f.p.GluingPoints, 2);
    EXPECT_EQ(f.n.OptimalSet, 3);
    EXPECT_EQ(f.n.GapMode, 0);
}

// The back panel's free edge: plain for lock types 0 and 1 (and unknown negative ones), with a
// thumb cut from 2 on; a negative thumb cut leaves the edge closed.
TEST(EcmaSleeve, ThumbCutByLockType) {
    struct Case {
        int lock;
        double TC;
        bool cut;
    };
    for (const char* name : {kSleeve, kTabSleeve}) {
        const double xr = name == kSleeve ? 150 : 149;
        for (const Case& k : {Case{0, 5, false}, Case{1, 5, false}, Case{-1, 5, false},
                              Case{2, 5, true}, Case{3, 5, true}, Case{2, -4, true}}) {
            SCOPED_TRACE(std::string(name) + " lock " + std::to_string(k.lock));
            Fixture f(SleeveParams);
            f.p.Closing = k.lock;
            f.p.TC = k.TC;
            const LayerProbe probe = f.Run(name);
            const double tc = k.TC > 0 ? k.TC : 0;
            if (k.cut) {
                EXPECT_TRUE(probe.hasSegment(1, xr, -29.5, xr, -tc));
                EXPECT_TRUE(probe.hasSegment(1, xr, tc, xr, 29.5));
                EXPECT_EQ(probe.hasArc(1, xr, 0, 5, 90, 270), k.TC > 0);
            } else {
                EXPECT_TRUE(probe.hasSegment(1, xr, -29.5, xr, 29.5));
            }
            EXPECT_EQ(probe.outlineProblem(), "");
        }
    }
}

// The glue marks of each flap: a closed quadrilateral 3 inside the flap's four edges.
TEST(EcmaSleeve, GlueMarksCloseOnTheBevels) {
    for (const char* name : {kSleeve, kTabSleeve}) {
        SCOPED_TRACE(name);
        Fixture f(SleeveParams);
        GlueMarksOn(f.d);
        const LayerProbe probe = f.Run(name);
        const double start = name == kSleeve ? -50 : -49;
        const double b = 15 * kTan15Rounded7;
        const double l33 = start + 3 + 3 * kTan15Rounded7, l42 = start + 3 + 12 * kTan15Rounded7;
        const double r42 = 46.5 - b + 3 * kTan15Rounded7, r33 = 46.5 - b + 12 * kTan15Rounded7;
        EXPECT_EQ(probe.countByKind(21), 8);
        for (double z : {-1.0, 1.0}) {
            EXPECT_TRUE(probe.hasSegment(21, l33, z * 33, r33, z * 33, 1e-6));
            EXPECT_TRUE(probe.hasSegment(21, l42, z * 42, r42, z * 42, 1e-6));
            EXPECT_TRUE(probe.hasSegment(21, l33, z * 33, l42, z * 42, 1e-6));
            EXPECT_TRUE(probe.hasSegment(21, r33, z * 33, r42, z * 42, 1e-6));
        }
    }
    // A flap not wider than both gaps carries no mark.
    Fixture f(SleeveParams);
    f.p.GF = 6;
    GlueMarksOn(f.d);
    Generate(f.d, kSleeve);
    EXPECT_EQ(LayerProbe(f.d).countByKind(21), 0);
}

// F60.92: the tab's corner radius by TFH and the tab height, and the tab and slot geometry.
TEST(EcmaSleeve, HeaderTabRadiusAndSlot) {
    struct Case {
        double TFH, P, r;
    };
    for (const Case& k : {Case{12, 10, 1}, Case{12, 30, 3}, Case{25, 30, 6}, Case{30, 100, 7},
                          Case{40, 100, 10}, Case{19, 100, 4}, Case{2, 30, 0}}) {
        SCOPED_TRACE(std::to_string(k.TFH) + " " + std::to_string(k.P));
        Fixture f(SleeveParams);
        f.p.TFH = k.TFH;
        f.p.LLW = k.P;
        const LayerProbe probe = f.Run(kTabSleeve);
        const double xt = -75 - k.TFH, h = k.P / 2;
        EXPECT_TRUE(probe.hasSegment(1, -50, 30, -75, h));
        EXPECT_TRUE(probe.hasSegment(1, -75, -h, xt + k.r, -h));
        EXPECT_TRUE(probe.hasSegment(1, xt, -h + k.r, xt, h - k.r));
        if (k.r > 0) {
            EXPECT_TRUE(probe.hasArc(1, xt + k.r, h - k.r, k.r, 90, 180));
            EXPECT_TRUE(probe.hasArc(1, xt + k.r, -h + k.r, k.r, 180, 270));
        } else {
            EXPECT_EQ(probe.arcCountByKind(1), 0);
        }
        EXPECT_TRUE(probe.hasSegment(2, -50, -30, -50, 30));
        EXPECT_TRUE(probe.hasSegment(1, -50, 30, -49, 30));
        EXPECT_TRUE(probe.hasSegment(2, -49, 30, 49.5, 30));
        // Slot 3 wide (4 T = 2 is below 3) centred at 125; back panel to 149.
        EXPECT_TRUE(probe.hasSegment(1, 123.5, h, 126.5, h));
        EXPECT_TRUE(probe.hasSegment(1, 126.5, h, 126.5, -h));
        EXPECT_TRUE(probe.hasSegment(1, 149, -29.5, 149, 29.5));
        EXPECT_TRUE(probe.hasDimension(xt, -20, -50, -20));
        EXPECT_EQ(probe.outlineProblem(), "");
        doc::NestingData n(f.d);
        const double dx = 100 - 15 * kTan15Rounded7 - 0.5 - 0.7320508 * 0.5;
        EXPECT_NEAR(f.n.AltV1OffsetX, dx, 1e-9);
        EXPECT_NEAR(f.n.AltV2OffsetX, dx, 1e-9);
        EXPECT_NEAR(f.n.AltV1StepX, 149 - xt, 1e-9);
        EXPECT_NEAR(f.n.AltV2StepX, 149 - xt, 1e-9);
        EXPECT_NEAR(f.p.FoldedLength, 50 - xt, 1e-9);
        EXPECT_EQ(f.p.FoldedWidth, 60);
        EXPECT_EQ(f.n.GapMode, 1);
        EXPECT_EQ(f.n.OptimalSet, 2);
        EXPECT_EQ(f.p.GluingPoints, 2);
    }
}

// L 80, W 40, H 100, GF 15, SC 2, T 0.5, TC 5: R = 50, yb = 30, yc1 = 80, yc2 = 20.
void PillowParams(doc::ModelParams& p) {
    Typical(p);
    p.L = 80, p.W = 40, p.H = 100, p.GF = 15, p.SC = 2, p.TC = 5;
    p.Thickness = 0.5f;
}

TEST(EcmaPillowPack, HandValues) {
    Fixture f(PillowParams);
    const LayerProbe probe = f.Run(kPillow);
    const double A = std::asin(0.8) * kDeg, B = std::asin(39.5 / 50) * kDeg;
    const double D = std::acos(1 - 25.0 / 5000) * kDeg, E = (180 - D) / 2;
    const double yt = std::sqrt(2500 - 39.5 * 39.5) + 20;
    const double ym = 78 - std::sqrt(2500.0 - 625.0);

    // Front flaps hinge SC beyond the body edge, back flaps at it; only the back ones notched.
    EXPECT_TRUE(probe.hasArc(2, 55, 82, 50, 270 - A, 270 + A));
    EXPECT_TRUE(probe.hasArc(2, 55, -82, 50, 90 - A, 90 + A));
    EXPECT_TRUE(probe.hasArc(1, 55, 22, 50, 90 - A, 90 + A));
    EXPECT_TRUE(probe.hasArc(1, 55, -22, 50, 270 - A, 270 + A));
    EXPECT_TRUE(probe.hasArc(2, 135, 80, 50, 270 - A, 270 + B));
    EXPECT_TRUE(probe.hasArc(1, 135, 20, 50, 90 - B, 90 - D));
    EXPECT_TRUE(probe.hasArc(1, 135, 20, 50, 90 + D, 90 + A));
    EXPECT_TRUE(probe.hasArc(1, 135, 70, 5, 270 - E, 270 + E));
    EXPECT_TRUE(probe.hasArc(1, 135, -70, 5, 90 - E, 90 + E));
    EXPECT_TRUE(probe.hasArc(1, -25, 78, 50, 300, 270 + A));
    EXPECT_TRUE(probe.hasArc(1, -25, -78, 50, 90 - A, 60));
    EXPECT_EQ(probe.arcCountByKind(1), 10);
    EXPECT_EQ(probe.arcCountByKind(2), 4);
    EXPECT_TRUE(probe.hasSegment(1, 15, 48, 15, 52));
    EXPECT_TRUE(probe.hasSegment(1, 95, 50, 95, 52));
    EXPECT_TRUE(probe.hasSegment(1, 0, -ym, 0, ym));
    EXPECT_TRUE(probe.hasSegment(1, 174.5, yt, 174.5, -yt));
    EXPECT_TRUE(probe.hasSegment(2, 15, -48, 15, 48));
    EXPECT_TRUE(probe.hasSegment(2, 95, -50, 95, 50));
    EXPECT_TRUE(probe.hasDimension(135, -30, 135, 30));
    EXPECT_TRUE(probe.hasDimension(135, 30, 135, 70));
    EXPECT_TRUE(probe.hasDimension(15, -18, 95, -18));
    EXPECT_EQ(probe.countByKind(21), 0);
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_NEAR(f.d.DieBox(0)->maxY, 72, 1e-5);
    EXPECT_NEAR(f.n.AltV1OffsetX, 174.5, 1e-9);
    EXPECT_NEAR(f.n.AltV1OffsetY, 2 * f.d.DieBox(0)->maxY - 0.5, 1e-9);
    EXPECT_NEAR(f.n.AltV1StepY, 143.5, 1e-4);
    EXPECT_NEAR(f.n.AltV2OffsetX, 230, 1e-9);
    const double ya = std::sqrt(2500.0 - 400.0) + 20;
    EXPECT_NEAR(f.n.AltV2OffsetY, 2 * ya + 0.5, 1e-9);
    EXPECT_NEAR(f.n.AltV2StepY, 2 * ya + 0.5, 1e-9);
    EXPECT_EQ(f.p.FoldedLength, 80);
    EXPECT_NEAR(f.p.FoldedWidth, 144, 1e-4);
    EXPECT_EQ(f.p.FoldedThickness, 1.5);
    EXPECT_EQ(f.p.GluingPoints, 1);
    EXPECT_EQ(f.n.OptimalSet, 3);
}

// A square section (W = L = 80, SC 0,5): the back flap's edge, a half circle of radius 40, rose
// upright from the fold's end (95, 50) along the slit to (95, 50.5), within 0.01 mm of it all
// along: the stretch cut twice. The edge now starts at the slit's top, where the front flap's
// edge ends, and the die is sound with its area; a slit of 2 mm, which the edge leaves, keeps the
// edge where it was.
TEST(EcmaPillowPack, SquareSectionBackEdgeStartsAtTheSlitTop) {
    for (double sc : {0.5, 2.0}) {
        SCOPED_TRACE(sc);
        Fixture f([](doc::ModelParams& p) {
            PillowParams(p);
            p.W = 80;
        });
        f.p.SC = sc;
        const LayerProbe probe = f.Run(kPillow);
        const double D = std::acos(1 - 25.0 / 3200) * kDeg;
        const double lift = sc < 1 ? sc : 0;
        EXPECT_TRUE(probe.hasSegment(1, 95, 50, 95, 50 + sc));
        EXPECT_TRUE(probe.hasArc(1, 55, 50 + sc, 40, 0, 180));
        EXPECT_TRUE(probe.hasArc(1, 135, 50 + lift, 40, 90 + D, 180, 1e-5));
        EXPECT_TRUE(probe.hasArc(1, 135, -50 - lift, 40, 180, 270 - D, 1e-5));
        EXPECT_TRUE(
            probe.hasArc(1, 135, 90 + lift, 5, 270 - (180 - D) / 2, 270 + (180 - D) / 2, 1e-5));
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(doc::CheckDie(f.d, doc::OutlineKind::KnifeLoop).text, "");
    }
}

// The glue marks: lines x = 3 and x = 12 between two arcs of radius 53 about the flap ends'
// centres; each piece ends where its neighbours begin.
TEST(EcmaPillowPack, GlueMarksCloseOnTheCurvedEnds) {
    Fixture f(PillowParams);
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run(kPillow);
    const double y3 = 78 - 45, y12 = 78 - std::sqrt(53.0 * 53.0 - 37.0 * 37.0);
    EXPECT_TRUE(probe.hasSegment(21, 3, -y3, 3, y3, 1e-9));
    EXPECT_TRUE(probe.hasSegment(21, 12, -y12, 12, y12, 1e-9));
    const double a3 = std::atan2(-45.0, 28.0) * kDeg, a12 = std::atan2(y12 - 78, 37.0) * kDeg;
    EXPECT_TRUE(probe.hasArc(21, -25, 78, 53, a3, a12, 1e-6));
    EXPECT_TRUE(probe.hasArc(21, -25, -78, 53, -a12, -a3, 1e-6));
    EXPECT_EQ(probe.countByKind(21), 2);
    EXPECT_EQ(probe.arcCountByKind(21), 2);
}

// Without a thumb notch the back flap's two edge arcs meet at the apex and the blank stays
// closed.
TEST(EcmaPillowPack, NoThumbNotch) {
    Fixture f(PillowParams);
    f.p.TC = 0;
    const LayerProbe probe = f.Run(kPillow);
    const double A = std::asin(0.8) * kDeg, B = std::asin(39.5 / 50) * kDeg;
    EXPECT_TRUE(probe.hasArc(1, 135, 20, 50, 90 - B, 90));
    EXPECT_TRUE(probe.hasArc(1, 135, 20, 50, 90, 90 + A));
    EXPECT_EQ(probe.arcCountByKind(1), 8);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// No width: no circle exists; the straight lines stay, every value finite.
TEST(EcmaPillowPack, ZeroWidthDrawsNoCurves) {
    for (double W : {0.0, -10.0}) {
        Fixture f(PillowParams);
        f.p.W = W;
        GlueMarksOn(f.d);
        const LayerProbe probe = f.Run(kPillow);
        EXPECT_EQ(probe.arcs.size(), 0u) << W;
        EXPECT_TRUE(probe.hasSegment(2, 95, -50, 95, 50)) << W;
        EXPECT_TRUE(probe.allFinite()) << W;
        EXPECT_TRUE(ResultsFinite(f.d)) << W;
    }
}

// H 100: the hanger slot's lower edge at 33, its upper edge at 38, the hole's top at 42.
TEST(EcmaHeaderCard, HandValuesAndHangerHole) {
    Fixture f;
    f.p.L = 120, f.p.H = 100, f.p.L2 = 10;
    f.n.AltV1StepX = 777;
    f.d.m_nCurrentLayer = 1;
    Generate(f.d, kCard);
    EXPECT_EQ(f.d.m_nCurrentLayer, 1);
    const LayerProbe probe(f.d);
    EXPECT_TRUE(probe.hasSegment(1, -50, 50, 50, 50));
    EXPECT_TRUE(probe.hasSegment(1, -60, -40, -60, 40));
    EXPECT_TRUE(probe.hasArc(1, -50, 40, 10, 90, 180));
    EXPECT_TRUE(probe.hasArc(1, 50, -40, 10, 270, 360));
    // The hole goes to the current layer.
    const LayerProbe hole(f.d, 1);
    EXPECT_TRUE(hole.hasSegment(1, -13.5, 33, 13.5, 33));
    EXPECT_TRUE(hole.hasArc(1, -13.5, 35.5, 2.5, 90, 270));
    const double t0 = std::asin(0.2) * kDeg;
    EXPECT_TRUE(hole.hasArc(1, 0, 37, 5, t0, 180 - t0));
    EXPECT_EQ(hole.lines.size(), 3u);
    EXPECT_EQ(probe.arcCountByKind(1), 4);
    EXPECT_EQ(probe.outlineProblem(), "");

    EXPECT_EQ(f.n.AltV1OffsetX, 0);
    EXPECT_NEAR(f.n.AltV1OffsetY, 100, 1e-5);
    EXPECT_NEAR(f.n.AltV1StepY, 100, 1e-5);
    EXPECT_EQ(f.n.AltV2OffsetX, 0);
    EXPECT_NEAR(f.n.AltV2StepY, 100, 1e-5);
    EXPECT_EQ(f.n.AltV1StepX, 777);
    EXPECT_NEAR(f.p.FoldedLength, 120, 1e-5);
    EXPECT_NEAR(f.p.FoldedWidth, 100, 1e-5);
    EXPECT_EQ(f.p.GluingPoints, 0);
    EXPECT_EQ(f.n.OptimalSet, 1);
}

// A corner radius beyond half the shorter side is held there: the edges never cross. Taken as
// given (70 on a 120 x 100 card), the top-left arc would run from (10, 50) down to (-60, -20)
// and the bottom-left one from (-60, 20) to (10, -50), crossing each other, with the side edges
// drawn backwards between them.
TEST(EcmaHeaderCard, OversizedCornerRadius) {
    Fixture f;
    f.p.L = 120, f.p.H = 100, f.p.L2 = 70;
    const LayerProbe probe = f.Run(kCard);
    EXPECT_TRUE(probe.hasArc(1, -10, 0, 50, 90, 180));
    EXPECT_TRUE(probe.hasSegment(1, -10, 50, 10, 50));
    EXPECT_EQ(probe.countVertical(1, -60), 0);
    EXPECT_EQ(probe.outlineProblem(), "");
}

}  // namespace
