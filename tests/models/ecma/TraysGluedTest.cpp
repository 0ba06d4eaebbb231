#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kTurnOver = "ECMA B20.01.00.00 TurnOverEndTray";
const char* const kOutfold = "ECMA B40.23.00.00 OutfoldFourCornerGluedTray";
const char* const kInfold = "ECMA B40.22.00.00 InfoldFourCornerGluedTray";

// L 200, W 100, H 50, SC 1, T 0.5; two bottom locks of 20 on each end.
void Tray(doc::ModelParams& p) {
    Typical(p);
    p.L = 200, p.W = 100, p.H = 50, p.SC = 1, p.TFH = 15;
    p.BottomLocksW = 2;
    p.LLW = 20;
    p.Thickness = 0.5f;
}

using TrayDrawn = DrawnAs<Tray>;

// The folded size and the gluing points a style reports, to the last bit.
void ExpectFolded(const doc::ModelParams& p, double length, double width, double thickness,
                  int gluingPoints) {
    EXPECT_EQ(p.FoldedLength, length);
    EXPECT_EQ(p.FoldedWidth, width);
    EXPECT_EQ(p.FoldedThickness, thickness);
    EXPECT_EQ(p.GluingPoints, gluingPoints);
}

}  // namespace

// Xb 100, Xs 99, Xw 150, Xo 201, Xt 203.5; Yb 50, Yw 100; E 147 (no hook); locks at
// y -35..-15 and 15..35 with the crease and edge between them from -15 to 15.
TEST(EcmaGluedTrays, TurnOverEndTrayPanelsLocksAndResults) {
    const TrayDrawn r(kTurnOver);
    const LayerProbe& probe = r.probe;
    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 1, 150.5, 49.5, 201, 49.5);
    ExpectFour(probe, 1, 201, 49.5, 201, 35);
    ExpectFour(probe, 2, 100, 50, 100, 35);
    ExpectFour(probe, 1, 147, 99, 147, 50);
    ExpectFour(probe, 1, 100, 99, 99, 100);
    ExpectFour(probe, 1, 98, 34, 98, 16);  // slot, 2 deep
    ExpectFour(probe, 1, 203.5, 34, 203.5, 16);
    ExpectFour(probe, 1, 201, 35, 203.5, 34);
    EXPECT_TRUE(probe.hasSegment(2, 100, -15, 100, 15));
    EXPECT_TRUE(probe.hasSegment(1, -201, -15, -201, 15));
    EXPECT_TRUE(probe.hasSegment(2, 150, 50, 150, -50));
    EXPECT_TRUE(probe.hasSegment(1, 99, 100, -99, 100));
    EXPECT_EQ(probe.countByKind(1), 56);
    EXPECT_EQ(probe.countByKind(2), 14);
    EXPECT_TRUE(probe.arcs.empty());
    EXPECT_TRUE(probe.hasDimension(-201, -30, -150, -30));
    EXPECT_TRUE(probe.hasDimension(60, 50, 60, 100));

    EXPECT_EQ(n.PitchX, 407);
    EXPECT_EQ(n.PitchY, 200);
    EXPECT_EQ(n.AltV1OffsetX, 407);
    EXPECT_EQ(n.AltV1StepX, 407);
    EXPECT_EQ(n.AltV1OffsetY, 0);
    EXPECT_EQ(n.AltV1StepY, 200);
    EXPECT_EQ(n.AltV2OffsetX, 350.5);
    EXPECT_EQ(n.AltV2StepX, 350.5);
    // Turned, the end wall's step down at Xw comes at x 200.5, before the first copy's edge
    // ends at Xo 201: the turned copy stands a board higher than the wall's width.
    EXPECT_EQ(n.AltV2OffsetY, 99.5);
    EXPECT_EQ(n.AltV2StepY, 200);
    EXPECT_EQ(n.AlternateAlongY, 0);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    ExpectFolded(p, 407, 200, 0.5, 0);
}

// One lock (and a count of 0, taken as one) is centred and leaves no piece between locks; a
// wide tray hooks its ears; a lock longer than the pitch makes the slot row run on.
TEST(EcmaGluedTrays, TurnOverEndTrayLockCountsAndHook) {
    for (int count : {1, 0}) {
        const TrayDrawn r(kTurnOver, [count](doc::ModelParams& p) {
            p.W = 150;
            p.BottomLocksW = count;
        });
        const LayerProbe& probe = r.probe;
        EXPECT_EQ(probe.outlineProblem(), "") << count;
        ExpectFour(probe, 2, 100, 75, 100, 10);
        EXPECT_EQ(probe.countVertical(2, 100), 2) << count;
        EXPECT_EQ(probe.countVertical(1, 98), 1) << count;
        // E = 172 >= Xw + 3: the hook.
        ExpectFour(probe, 1, 172, 124, 172, 81);
        ExpectFour(probe, 1, 172, 81, 148, 77);
        ExpectFour(probe, 1, 148, 77, 148, 75);
    }
    // LLW above the pitch of 50: slots at -55, -5 and 45.
    const TrayDrawn r(kTurnOver, [](doc::ModelParams& p) { p.LLW = 60; });
    const LayerProbe& probe = r.probe;
    EXPECT_EQ(probe.countVertical(1, 98), 3);
    EXPECT_TRUE(probe.hasSegment(1, 98, 104, 98, 46));
    EXPECT_TRUE(probe.allFinite());
}

// Xb 100, Xw 150, Yb 50, Yw 100, c 3 (T 0.5); W/2 - 1 < H ends the flaps at G = 149.
TEST(EcmaGluedTrays, OutfoldTrayFlapsMarksAndResults) {
    Fixture f(Tray);
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run(kOutfold);
    const doc::ModelParams& p = f.p;
    const doc::NestingData& n = f.n;
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    ExpectFour(probe, 3, 100, 50, 50, 100);
    ExpectFour(probe, 1, 103, 97, 149, 97);
    ExpectFour(probe, 1, 149, 97, 149, 53);
    ExpectFour(probe, 1, 100, 49.5, 150, 49.5);
    EXPECT_TRUE(probe.hasSegment(1, 150, 49.5, 150, -49.5));
    EXPECT_EQ(probe.countByKind(1), 32);
    EXPECT_EQ(probe.countByKind(2), 8);
    EXPECT_EQ(probe.countByKind(3), 4);
    // One closed rectangle 3.2 inside each flap.
    EXPECT_EQ(probe.countByKind(21), 16);
    ExpectFour(probe, 21, 103.2, 56.2, 145.8, 56.2);
    ExpectFour(probe, 21, 145.8, 56.2, 145.8, 93.8);

    EXPECT_EQ(n.PitchX, 300);
    EXPECT_EQ(n.PitchY, 200);
    for (double v : {n.AltV1OffsetX, n.AltV1StepX, n.AltV2OffsetX, n.AltV2StepX}) EXPECT_EQ(v, 300);
    EXPECT_EQ(n.AltV1OffsetY, 0);
    EXPECT_EQ(n.AltV2OffsetY, 0);
    EXPECT_EQ(n.AltV1StepY, 200);
    EXPECT_EQ(n.AltV2StepY, 200);
    EXPECT_EQ(n.AlternateAlongY, 0);
    EXPECT_EQ(n.OptimalSet, 1);
    ExpectFolded(p, 200, 100, 2.5, 4);

    // W 60, H 40, T 0.75: flaps end at Xb + 29, corner cut 4; no marks with the setting off.
    const TrayDrawn u(kOutfold, [](doc::ModelParams& q) {
        q.W = 60, q.H = 40;
        q.Thickness = 0.75f;
    });
    const LayerProbe& high = u.probe;
    EXPECT_EQ(high.outlineProblem(), "");
    ExpectFour(high, 1, 104, 66, 129, 66);
    ExpectFour(high, 1, 129, 66, 129, 34);
    EXPECT_EQ(high.countByKind(21), 0);
}

// Xb 100, Xw 150, Yb 50, Yw 100, c 3; m = tan 20 x 45; the glue triangles' corners from the
// 45-degree line 3.2 off the diagonal, the vertical at 105.2 and the horizontal at 93.8.
TEST(EcmaGluedTrays, InfoldTrayFlapsTrianglesAndResults) {
    Fixture f(Tray);
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run(kInfold);
    const doc::ModelParams& p = f.p;
    const doc::NestingData& n = f.n;
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, true), "");
    const double m = std::tan(20.0 * 3.14159265358979323846 / 180.0) * 45.0;
    ExpectFour(probe, 1, 150, 97, 150, 55 + m);
    ExpectFour(probe, 1, 150, 55 + m, 105, 55);
    ExpectFour(probe, 1, 105, 44.5, 108.5, 48);
    ExpectFour(probe, 3, 105.25, 44.75, 150, 0);
    EXPECT_TRUE(probe.hasSegment(1, 150, 48, 150, -48));
    EXPECT_TRUE(probe.hasSegment(2, -100, 49.5, -100, -49.5));
    // Three mark lines per flap, meeting at their corners.
    const double q = 3.2 / std::sqrt(2.0);
    EXPECT_EQ(probe.countByKind(21), 12);
    ExpectFour(probe, 21, 105.2, 55.2 + 2 * q, 105.2, 93.8);
    ExpectFour(probe, 21, 105.2, 93.8, 143.8 - 2 * q, 93.8);
    ExpectFour(probe, 21, 105.2, 55.2 + 2 * q, 143.8 - 2 * q, 93.8);

    EXPECT_EQ(n.PitchX, 300);
    for (double v : {n.AltV1OffsetX, n.AltV1StepX, n.AltV2OffsetX, n.AltV2StepX}) EXPECT_EQ(v, 300);
    EXPECT_EQ(n.AltV1StepY, 200);
    ExpectFolded(p, 200, 100, 2.5, 4);

    // DLCB 0: the flap's lower edge runs straight to the corner; with the setting off no marks.
    const TrayDrawn u(kInfold, [](doc::ModelParams& r) { r.DLCB = 0; });
    const LayerProbe& straight = u.probe;
    EXPECT_EQ(straight.outlineProblem(), "");
    ExpectFour(straight, 1, 150, 50 + std::tan(20.0 * 3.14159265358979323846 / 180.0) * 50, 100,
               50);
    EXPECT_EQ(straight.countByKind(21), 0);
}

namespace {

const char* const kLidA = "ECMA B20.01.00.53 TurnOverEndHingedLid A";
const char* const kLidB = "ECMA B20.01.00.50 TurnOverEndHingedLid B";

// The tray of Tray() with two lid locks of 30 (pitch 90, at -60..-30 and 30..60).
void LidTray(doc::ModelParams& p) {
    Tray(p);
    p.SL = 10;
    p.LidLocksL = 2;
    p.LidLLL = 30;
}

using LidDrawn = DrawnAs<LidTray>;

}  // namespace

// Style A, T 0.5: Xo 199.75, Xt 202.25, E 147; the lid Xi 98, Xf 147.5, Yl 199, Yf 248.5,
// Ys 101, Ye 198.5, r 10; the side flaps' taper m = 39.5 + 10 sin 15.
TEST(EcmaHingedLidTrays, StyleALidFlapsLocksAndResults) {
    const LidDrawn r(kLidA);
    const LayerProbe& plain = r.probe;
    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_EQ(plain.outlineProblem(), "");
    EXPECT_EQ(plain.asymmetryUnder(true, false), "");
    const double rad = 15.0 * 3.14159265358979323846 / 180.0;
    const double m = 39.5 + 10 * std::sin(rad), a = std::tan(rad) * m, c = 10 * std::cos(rad);
    EXPECT_TRUE(plain.hasSegment(1, 98, 101, 98 + m, 101 + a));
    EXPECT_TRUE(plain.hasArc(1, 137.5, 101 + a + c, 10, 285, 360));
    EXPECT_TRUE(plain.hasSegment(1, 147.5, 101 + a + c, 147.5, 198.5 - a - c));
    EXPECT_TRUE(plain.hasArc(1, -137.5, 198.5 - a - c, 10, 105, 180));
    EXPECT_TRUE(plain.hasSegment(2, 98, 101, 98, 198.5));
    EXPECT_TRUE(plain.hasSegment(1, 100, 99, 98, 101));  // back ear to the side flap
    EXPECT_TRUE(plain.hasSegment(1, -98, 198.5, -98, 238.5));
    EXPECT_TRUE(plain.hasArc(1, -88, 238.5, 10, 90, 180));
    EXPECT_TRUE(plain.hasSegment(1, -88, 248.5, 88, 248.5));
    EXPECT_TRUE(plain.hasSegment(2, -98, 199, 98, 199));
    EXPECT_TRUE(plain.hasSegment(2, -99, 100, 99, 100));
    EXPECT_TRUE(plain.hasSegment(1, 99, -100, -99, -100));
    EXPECT_TRUE(plain.hasSegment(1, 100, -99, 99, -100));
    ExpectFour(plain, 1, 199.75, 35, 202.25, 34);  // bottom lock tabs at the new Xo

    // Results: largest x 202.25 (the lock tabs), die 404.5 x 348.5.
    EXPECT_DOUBLE_EQ(n.PitchX, 404.5);
    EXPECT_DOUBLE_EQ(n.PitchY, 348.5);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 349.75);
    EXPECT_DOUBLE_EQ(n.AltV1StepX, 349.75);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 148.5);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 348.5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 349.75);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 198);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 348.5);  // 2E = 294 does not exceed PairDX2
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 404.5);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 348.5);
    EXPECT_EQ(p.GluingPoints, 0);

    // Postal lock: tabs below the front wall's edge, slots in the lid's front crease.
    const LidDrawn u(kLidA, [](doc::ModelParams& q) { q.Closing = 1; });
    const LayerProbe& locked = u.probe;
    EXPECT_EQ(locked.outlineProblem(), "");
    const double inL = 16 - std::sqrt(16.0 * 16 - 11 * 11);
    EXPECT_TRUE(locked.hasSegment(1, -99, -100, -50, -100));
    EXPECT_TRUE(locked.hasSegment(1, -40, -100, 40, -100));
    EXPECT_TRUE(locked.hasSegment(1, -60 + inL, -111, -30 - inL, -111));
    EXPECT_TRUE(locked.hasSegment(2, -60, -85, -30, -85));
    EXPECT_TRUE(locked.hasSegment(2, -98, 199, -61, 199));
    EXPECT_TRUE(locked.hasSegment(1, -61, 199, -52, 199));
    EXPECT_TRUE(locked.hasSegment(1, -50, 200, -40, 200));
    EXPECT_TRUE(locked.hasSegment(2, -29, 199, 29, 199));
    EXPECT_FALSE(locked.hasSegment(1, 99, -100, -99, -100));
    EXPECT_NEAR(u.d.DieBox(0)->minY, -111, 1e-9);
}

// Style B, T 0.5: Xi 97.5, Xf 147, Xe 99.5, Yl 200.5, Yf 250.5, r 10. The front ears' arc of
// radius 49.5 about (99.5, 200.5): q = sqrt(39.5^2 - 11^2) and q + r = 47.94 <= W/2 - 2 = 48
// gives the wide ear ending in its fillet; W 80 gives the narrow ear cut at Xe + 38.
TEST(EcmaHingedLidTrays, StyleBFrontEarsLocksAndResults) {
    const LidDrawn r(kLidB, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& wide = r.probe;
    const doc::NestingData& n = r.n;
    EXPECT_EQ(wide.outlineProblem(), "");
    EXPECT_EQ(wide.asymmetryUnder(true, false), "");
    const double q = std::sqrt(39.5 * 39.5 - 11 * 11);
    const double ef = std::asin(11 / 39.5) * 180 / 3.14159265358979323846;
    EXPECT_TRUE(wide.hasSegment(1, 97.5, 199.5, 99.5, 201.5));
    EXPECT_TRUE(wide.hasSegment(1, 99.5, 201.5, 99.5 + q, 201.5));
    EXPECT_TRUE(wide.hasArc(1, 99.5, 200.5, 49.5, ef, 90));
    EXPECT_TRUE(wide.hasArc(1, 99.5 + q, 211.5, 10, 270, 360 + ef));
    EXPECT_TRUE(wide.hasArc(1, -99.5, 200.5, 49.5, 90, 180 - ef));
    EXPECT_TRUE(wide.hasSegment(2, 99.5, 250, 99.5, 201.5));
    EXPECT_TRUE(wide.hasSegment(1, 97.5, 250.5, 99.5, 250));
    EXPECT_TRUE(wide.hasSegment(2, -98.5, 200.5, 98.5, 200.5));
    // The front ears of the tray, the front wall's edge and the slots in its bottom crease.
    EXPECT_TRUE(wide.hasSegment(1, 99, -50, 150, -50));
    EXPECT_TRUE(wide.hasSegment(2, 99, -50, 99, -100));
    EXPECT_TRUE(wide.hasSegment(1, 99, -100, -99, -100));
    EXPECT_TRUE(wide.hasSegment(1, 100, -99, 99, -100));
    EXPECT_TRUE(wide.hasSegment(2, -99, -50, -61, -50));
    EXPECT_TRUE(wide.hasSegment(1, -50, -51, -40, -51));
    // The tabs on the lid's front edge, standing out above it.
    EXPECT_TRUE(wide.hasSegment(1, -97.5, 250.5, -50, 250.5));
    EXPECT_TRUE(wide.hasSegment(2, -60, 235.5, -30, 235.5));
    ExpectFour(wide, 1, 199.75, 35, 202.25, 34);
    EXPECT_NEAR(n.AltV2OffsetX, 99.5 + q + 10 + 202.25, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetX, 147 + 202.25, 1e-9);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);

    const LidDrawn u(kLidB, [](doc::ModelParams& q) { q.W = 80; });
    const LayerProbe& narrow = u.probe;
    EXPECT_EQ(narrow.outlineProblem(), "");
    const double Qy = 170.5 + std::sqrt(39.5 * 39.5 - 28 * 28);
    const double fe = std::asin((Qy - 170.5) / 39.5) * 180 / 3.14159265358979323846;
    EXPECT_TRUE(narrow.hasSegment(1, 137.5, Qy, 137.5, 181.5));
    EXPECT_TRUE(narrow.hasArc(1, 99.5, 170.5, 49.5, fe, 90));
    EXPECT_TRUE(narrow.hasArc(1, 127.5, Qy, 10, 0, fe));
    EXPECT_TRUE(narrow.hasArc(1, 127.5, 181.5, 10, 270, 360));
    EXPECT_TRUE(narrow.hasSegment(1, -97.5, 220.5, 97.5, 220.5));  // plain front edge
}

namespace {

const char* const kSixCorner = "ECMA B61.20.00.61 SixCornerGlued";
const char* const kFourB = "ECMA B54.20.00.61 FourCornerHingedLid B";
const char* const kFourA = "ECMA B11.22.00.50 FourCornerHingedLid A";

double TanDeg(double a) {
    return std::tan(a * 3.14159265358979323846 / 180.0);
}

}  // namespace

// L 200, W 100, H 50, T 0.5: Y1 49.5, Y2 149.5, Y3 199.5, Y4 300.5, Y5 349; Xb 100, Xl 101,
// Xw 149.5; W/2 - 2 <= H ends the glue flaps at G = 148.
TEST(EcmaCornerGluedBoxes, SixCornerPanelsMarksAndResults) {
    Fixture f(LidTray);
    GlueMarksOn(f.d);
    f.n.AltV1StepX = 4321;
    const LayerProbe probe = f.Run(kSixCorner);
    const doc::ModelParams& p = f.p;
    const doc::NestingData& n = f.n;
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    const double m1 = TanDeg(20) * 43, m2 = TanDeg(20) * 42, b = TanDeg(10) * 46.5;
    ExpectBoth(probe, 1, 103, 3, 148, 3);
    ExpectBoth(probe, 1, 148, 3, 148, 44.5 - m1);
    ExpectBoth(probe, 1, 108.5, 51.5, 149.5, 51.5);
    ExpectBoth(probe, 1, 149.5, 51.5, 149.5, 147.5);
    ExpectBoth(probe, 1, 148, 196.5, 148, 154.5 + m1);  // back glue flap
    ExpectBoth(probe, 1, 103, 202.5, 149.5, 202.5 + b);
    ExpectBoth(probe, 1, 106, 295, 101, 300);
    ExpectBoth(probe, 1, 106, 305.5, 148, 305.5 + m2);
    ExpectBoth(probe, 1, 104, 346, 101, 349);
    ExpectBoth(probe, 3, 105.25, 54.75, 149.5, 99);
    ExpectBoth(probe, 3, 105.25, 144.25, 149.5, 100);
    ExpectBoth(probe, 3, 106.25, 295.25, 149.5, 252);
    ExpectBoth(probe, 2, 101, 300.5, 101, 349);
    EXPECT_TRUE(probe.hasSegment(2, -101, 300.5, 101, 300.5));
    EXPECT_TRUE(probe.hasSegment(1, -100, 0, 100, 0));
    EXPECT_TRUE(probe.hasSegment(1, -101, 349, 101, 349));
    EXPECT_EQ(probe.countByKind(21), 18);  // six glue triangles
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 0);
    EXPECT_EQ(n.AltV1StepX, 4321);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 698);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 0);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 698);
    ExpectFolded(p, 202, 151, 3.5, 6);
    EXPECT_EQ(n.OptimalSet, 2);

    // Postal lock: slots opening into the front wall, the tabs raised by 3T above the lid front
    // flap's edge.
    const LidDrawn u(kSixCorner, [](doc::ModelParams& q) { q.Closing = 1; });
    const LayerProbe& locked = u.probe;
    EXPECT_EQ(locked.outlineProblem(), "");
    EXPECT_TRUE(locked.hasSegment(2, -100, 49.5, -61, 49.5));
    EXPECT_TRUE(locked.hasSegment(1, -50, 48.5, -40, 48.5));
    EXPECT_TRUE(locked.hasSegment(1, -101, 349, -60, 349));
    EXPECT_TRUE(locked.hasSegment(1, -30, 349, 30, 349));
    EXPECT_TRUE(locked.hasSegment(1, -60, 350.5, -50, 350.5));
    EXPECT_TRUE(locked.hasSegment(1, -50, 348.5, -50, 350.5));
    EXPECT_TRUE(locked.hasSegment(2, -60, 335.5, -30, 335.5));
    EXPECT_NEAR(u.d.DieBox(0)->maxY, 361.5, 1e-5);

    // A wide box (W/2 - 2 > H): the glue flaps reach the end walls' top edge at Xw.
    const LidDrawn v(kSixCorner, [](doc::ModelParams& q) { q.W = 200; });
    const LayerProbe& full = v.probe;
    EXPECT_EQ(full.outlineProblem(), "");
    ExpectBoth(full, 1, 103, 3, 149.5, 3);
}

// The thumb cut (lock type 2): a half circle of radius 5 about x = 0 in the edge that closes the
// lid, the edge cut on either side of it; the crease across from it stays whole.
TEST(EcmaHingedLidTrays, ThumbCuts) {
    struct Case {
        const char* style;
        double cy, start, end;  // the half circle
        std::vector<Seg> whole;
    };
    const Case cases[] = {
        // Style A: an upper half circle in the front wall's edge; the lid's front crease whole.
        {kLidA, -100, 0, 180, {{1, -99, -100, -5, -100}, {2, -98, 199, 98, 199}}},
        // Style B: a lower half circle in the lid's front edge; the front wall's crease whole.
        {kLidB, 250.5, 180, 360, {{1, -97.5, 250.5, -5, 250.5}, {2, -99, -50, 99, -50}}},
        // Six corners: a lower half circle in the lid front flap's edge.
        {kSixCorner, 349, 180, 360, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const LidDrawn r(c.style, [](doc::ModelParams& p) { p.Closing = 2; });
        EXPECT_EQ(r.probe.outlineProblem(), "");
        EXPECT_TRUE(r.probe.hasArc(1, 0, c.cy, 5, c.start, c.end));
        for (const Seg& s : c.whole)
            EXPECT_TRUE(r.probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2))
                << s.kind << " (" << s.x1 << ", " << s.y1 << ") (" << s.x2 << ", " << s.y2 << ")";
    }
}

// Four-corner B: the back corners fold as gussets of run sqrt(H^2 / 2); no marks on them.
TEST(EcmaCornerGluedBoxes, FourCornerBGussets) {
    Fixture f(LidTray);
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run(kFourB);
    const doc::ModelParams& p = f.p;
    EXPECT_EQ(probe.outlineProblem(), "");
    const double d = std::sqrt(50.0 * 50 / 2);
    ExpectBoth(probe, 1, 149.5, 51.5, 149.5, 149.5);
    ExpectBoth(probe, 1, 149.5, 149.5, 100 + d, 149.5 + d);
    ExpectBoth(probe, 1, 100 + d, 149.5 + d, 100, 199.5);
    ExpectBoth(probe, 3, 100, 149.5, 100 + d, 149.5 + d);
    ExpectBoth(probe, 2, 100, 50, 100, 149.5);
    ExpectBoth(probe, 2, 100, 149.5, 149.5, 149.5);
    EXPECT_FALSE(probe.hasSegment(1, 148, 196.5, 103, 196.5));
    EXPECT_EQ(probe.countByKind(21), 12);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 251);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 2.5);
    EXPECT_EQ(p.GluingPoints, 4);
}

// Four-corner A: Y4 298.5, Y5 313.5, Xk 164.5; the tuck flap's corners of radius 16 rise by 14.
TEST(EcmaCornerGluedBoxes, FourCornerATuckFlapsAndResults) {
    Fixture f(LidTray);
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run(kFourA);
    const doc::ModelParams& p = f.p;
    const doc::NestingData& n = f.n;
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    ExpectBoth(probe, 1, 148, 51.5, 149.5, 50);
    ExpectBoth(probe, 1, 149.5, 50, 160.5, 50);
    ExpectBoth(probe, 1, 160.5, 50, 164.5, 54);
    ExpectBoth(probe, 1, 164.5, 54, 164.5, 147.5);
    ExpectBoth(probe, 2, 149.5, 50, 149.5, 147.5);
    ExpectBoth(probe, 3, 164.5, 114, 105.25, 54.75);
    ExpectBoth(probe, 1, 100, 299.5, 90, 299.5);
    ExpectBoth(probe, 1, 90, 299.5, 90, 297.5);
    const double inT = 16.5 - std::sqrt(16.0 * 16 - 14 * 14);
    const double at = std::asin(14 / 16.0) * 180 / 3.14159265358979323846;
    EXPECT_TRUE(probe.hasSegment(1, -(100 - inT), 313.5, 100 - inT, 313.5));
    EXPECT_TRUE(probe.hasArc(1, 83.5, 299.5, 16, 0, at));
    EXPECT_TRUE(probe.hasArc(1, -83.5, 299.5, 16, 180 - at, 180));
    EXPECT_TRUE(probe.hasSegment(2, -90, 298.5, 90, 298.5));
    EXPECT_EQ(probe.countByKind(21), 12);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 296);
    EXPECT_DOUBLE_EQ(n.AltV1StepX, 296);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 344);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 313.5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 264.5);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 393);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 387);
    EXPECT_EQ(n.GapMode, 3);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 200);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 164);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 3);

    // Postal lock: the tabs stand out below y = 0, the slots open into the tuck flap; tabs too
    // low for their corners leave the plain edge.
    const LidDrawn u(kFourA, [](doc::ModelParams& q) { q.Closing = 1; });
    const LayerProbe& locked = u.probe;
    EXPECT_EQ(locked.outlineProblem(), "");
    EXPECT_NEAR(u.d.DieBox(0)->minY, -11, 1e-9);
    EXPECT_TRUE(locked.hasSegment(2, -90, 298.5, -61, 298.5));
    EXPECT_TRUE(locked.hasSegment(1, -50, 299.5, -40, 299.5));
    const LidDrawn w(kFourA, [](doc::ModelParams& q) {
        q.TFH = 0.5;
        q.Closing = 1;
    });
    const LayerProbe& low = w.probe;
    EXPECT_EQ(low.outlineProblem(), "");
    EXPECT_TRUE(low.hasSegment(1, -100, 0, 100, 0));
    EXPECT_TRUE(low.hasSegment(1, -50, 299.5, -40, 299.5));
}

// A turn-over-end tray's lid much higher than deep (209 x 63 x 203 on 0.93 mm; 229 x 99 x 181
// on 0.76 mm, where only the corner arcs reach each other) has side flaps whose 15-degree ends
// would meet before the flap's full length H - T: the flaps end where their corner arcs meet.
TEST(EcmaTurnOverHingedLid, SideFlapsEndWhereTheirEndsMeet) {
    struct Case {
        const char* style;
        double L, W, H, T;
    };
    for (const Case& c : {Case{"ECMA B20.01.00.53 TurnOverEndHingedLid A", 209, 63, 203, 0.93},
                          Case{"ECMA B20.01.00.50 TurnOverEndHingedLid B", 229, 99, 181, 0.76},
                          Case{"ECMA B20.01.00.53 TurnOverEndHingedLid A", 188, 101, 164, 0.26}}) {
        SCOPED_TRACE(std::string(c.style) + " " + std::to_string(c.H));
        Fixture f(Tray);
        f.p.L = c.L, f.p.W = c.W, f.p.H = c.H, f.p.Thickness = static_cast<float>(c.T);
        f.p.SC = c.T, f.p.SL = 6, f.p.TFH = 20, f.p.Closing = 0, f.p.TC = 10;
        const LayerProbe probe = f.Run(c.style);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    }
}
