#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const double kT = static_cast<double>(0.4f);  // the board's thickness as the styles read it
const double kTan15Rounded7 = 0.2679492;
const char* const kOpenEnd = "ECMA A55.01.01.00 OpenEndSnapLockBase";
const char* const kSkillet = "ECMA A55.10.01.03 SquareFlapSkilletSnapLockBase";

// Typical board with the body used by most cases: L 100, W 60, H 80, GF 15, O 10.
void Body(doc::ModelParams& p) {
    Typical(p);
    p.W = 60;
}

using Drawn = DrawnAs<Body>;

// The bottom flaps of a body, checked point by point. x values from the glue flap's crease GF.
void ExpectBottom(const LayerProbe& probe, double GF, double L, double W, double O) {
    const double T = kT;
    const double x1 = GF + L, x2 = x1 + W, x3 = x2 + L, xE = x3 + W - T;
    const double yB = -40 - T, D = W / 2 + O;
    const double m = std::min(L / 4, W / 2);
    const double E = L / 2 - 1 >= D ? D : L / 2 - 1;
    const double yK = yB - E, yH = yB - W / 2, yD = yB - D, r = O / 2;
    const double a = O * kTan15Rounded7, k = (E - m) * kTan15Rounded7, c2 = (x1 + x2) / 2;
    // Tongue.
    EXPECT_TRUE(probe.hasSegment(1, GF, yB, GF + m, yH));
    EXPECT_TRUE(probe.hasSegment(1, GF + m + r, yD, x1 - m - r, yD));
    EXPECT_TRUE(probe.hasSegment(1, x1, yB, x1 - m, yH));
    // Hook on panel 2.
    EXPECT_TRUE(probe.hasSegment(1, x1, yB, x1 + T, yB));
    EXPECT_TRUE(probe.hasSegment(1, x1 + T, yB, x1 + T, yK));
    EXPECT_TRUE(probe.hasSegment(1, x1 + T, yK, c2 - T + k, yK));
    EXPECT_TRUE(probe.hasSegment(1, c2 - T + k, yK, c2 - T, yB - m));
    EXPECT_TRUE(probe.hasSegment(1, c2 - T, yB - m, x2, yB));
    // Recessed flap on panel 3.
    EXPECT_TRUE(probe.hasSegment(1, x2 + T, yB, x2 + T, yD));
    EXPECT_TRUE(probe.hasSegment(1, x2 + T, yD, x2 + m + a, yD));
    EXPECT_TRUE(probe.hasSegment(1, x2 + m, yH, x3 - m, yH));
    EXPECT_TRUE(probe.hasSegment(1, x3 - T, yD, x3 - m - a, yD));
    // Hook on panel 4, tip T beyond its middle.
    const double tip = x3 + W / 2 + T;
    EXPECT_TRUE(probe.hasSegment(1, xE, yB, xE, yK));
    EXPECT_TRUE(probe.hasSegment(1, xE, yK, tip - k, yK));
    EXPECT_TRUE(probe.hasSegment(1, tip - k, yK, tip, yB - m));
    EXPECT_TRUE(probe.hasSegment(1, tip, yB - m, x3, yB));
    // Bottom creases, shortened by T at the flaps' straight sides.
    EXPECT_TRUE(probe.hasSegment(2, GF, yB, x1, yB));
    EXPECT_TRUE(probe.hasSegment(2, x1 + T, yB, x2, yB));
    EXPECT_TRUE(probe.hasSegment(2, x2 + T, yB, x3 - T, yB));
    EXPECT_TRUE(probe.hasSegment(2, x3, yB, xE, yB));
}

}  // namespace

// L 100, W 60, H 80: the whole open-end blank, its dimensions and its results.
TEST(EcmaSnapLock, OpenEndHandValues) {
    Fixture f(Body);
    f.n.AltV1StepX = 777;
    const LayerProbe probe = f.Run(kOpenEnd);
    const double T = kT, xE = 335 - T, yB = -40 - T, g = 15 * kTan15Rounded7;

    ExpectBottom(probe, 15, 100, 60, 10);
    EXPECT_TRUE(probe.hasArc(1, 45, yB - 35, 5, 180, 270));
    EXPECT_TRUE(probe.hasArc(1, 85, yB - 35, 5, 270, 360));
    for (double x : {15.0, 115.0, 175.0, 275.0}) EXPECT_TRUE(probe.hasSegment(2, x, yB, x, 40));
    EXPECT_EQ(probe.countByKind(2), 8);  // no crease at the open top
    EXPECT_TRUE(probe.hasSegment(1, 15, yB, 0, yB + g));
    EXPECT_TRUE(probe.hasSegment(1, 0, yB + g, 0, 40 - g));
    EXPECT_TRUE(probe.hasSegment(1, 0, 40 - g, 15, 40));
    EXPECT_TRUE(probe.hasSegment(1, 15, 40, xE, 40));  // one knife across the top
    EXPECT_TRUE(probe.hasSegment(1, xE, 40, xE, yB));
    EXPECT_EQ(probe.countByKind(1), 28);
    EXPECT_EQ(probe.arcCountByKind(1), 2);
    EXPECT_EQ(probe.outlineProblem(), "");

    for (auto [a, b] :
         {std::pair{0.0, 15.0}, {15.0, 115.0}, {115.0, 175.0}, {175.0, 275.0}, {275.0, xE}})
        EXPECT_TRUE(probe.hasDimension(a, -24, b, -24)) << a;
    EXPECT_TRUE(probe.hasDimension(95, yB, 95, 40));
    EXPECT_TRUE(probe.hasDimension(95, yB - 40, 95, yB));

    const double minY = yB - 40;
    EXPECT_NEAR(probe.dieBox().minY, minY, 1e-5);
    EXPECT_NEAR(f.n.PitchX, xE, 1e-9);
    EXPECT_NEAR(f.n.PitchY, 40 - minY, 1e-9);
    EXPECT_NEAR(f.n.AltV1OffsetX, xE, 1e-9);
    EXPECT_NEAR(f.n.AltV1OffsetY, 80, 1e-9);
    EXPECT_NEAR(f.n.AltV1StepY, -2 * minY, 1e-9);
    EXPECT_NEAR(f.n.AltV2OffsetX, 350, 1e-9);
    EXPECT_NEAR(f.n.AltV2OffsetY, 80, 1e-9);
    EXPECT_NEAR(f.n.AltV2StepY, -2 * minY, 1e-9);
    EXPECT_EQ(f.n.AlternateAlongY, 1);
    EXPECT_EQ(f.n.GapMode, 0);
    EXPECT_EQ(f.n.OptimalSet, 0);    // the frame's entry value, left alone
    EXPECT_EQ(f.n.AltV1StepX, 777);  // not written
    EXPECT_NEAR(f.p.FoldedLength, 160, 1e-9);
    EXPECT_NEAR(f.p.FoldedWidth, 40 - minY, 1e-9);
    EXPECT_NEAR(f.p.FoldedThickness, 3 * T, 1e-9);
    EXPECT_EQ(f.p.GluingPoints, 1);
}

// The branches of the flap depths and of the pair steps: m = L/4 or W/2, hooks at the tongue's
// depth or 1 short of the middle, the step below replaced when the flaps reach past the panels.
TEST(EcmaSnapLock, BottomBranchesAndPairSteps) {
    struct Case {
        const char* what;
        double L, W, O;
        bool firstReplaced, secondReplaced;
    };
    const Case cases[] = {
        {"m = L/4, hooks at D", 100, 60, 10, false, false},
        {"L > 2W: m = W/2, 45-degree tongue sides", 100, 40, 10, false, false},
        {"L/2 - 1 = D: both rules agree", 100, 78, 10, false, true},
        {"L/2 - 1 < D, second step replaced", 100, 90, 10, false, true},
        {"short carton, both steps replaced", 60, 80, 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn r(kOpenEnd, [&c](doc::ModelParams& p) { p.L = c.L, p.W = c.W, p.O = c.O; });
        const LayerProbe& probe = r.probe;
        const doc::NestingData& n = r.n;
        ExpectBottom(probe, 15, c.L, c.W, c.O);
        EXPECT_EQ(probe.outlineProblem(), "");
        const double yB = -40 - kT, D = c.W / 2 + c.O;
        const double E = c.L / 2 - 1 >= D ? D : c.L / 2 - 1;
        const double minY = probe.dieBox().minY, yK = yB - E;
        EXPECT_NEAR(minY, yB - D, 1e-5);
        EXPECT_NEAR(n.AltV1StepY, c.firstReplaced ? -minY - yK : -2 * minY, 1e-9);
        EXPECT_NEAR(n.AltV2StepY, c.secondReplaced ? -minY - yK : -2 * minY, 1e-9);
    }
}

// Without overlap the tongue and the ears end straight at W/2: no arcs, no zero-length lines.
TEST(EcmaSnapLock, NoOverlapEndsFlapsStraight) {
    const Drawn r(kOpenEnd, [](doc::ModelParams& p) { p.O = 0; });
    const LayerProbe& probe = r.probe;
    const double T = kT, yH = -40 - T - 30;
    EXPECT_EQ(probe.arcCountByKind(1), 0);
    EXPECT_EQ(probe.countByKind(1), 24);
    EXPECT_TRUE(probe.hasSegment(1, 40, yH, 90, yH));        // tongue edge
    EXPECT_TRUE(probe.hasSegment(1, 175 + T, yH, 200, yH));  // left ear
    EXPECT_TRUE(probe.hasSegment(1, 200, yH, 250, yH));      // recess
    EXPECT_TRUE(probe.hasSegment(1, 275 - T, yH, 250, yH));  // right ear
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Without a glue flap its bevels are absent and its edge lies on the crease; the bottom stays.
TEST(EcmaSnapLock, NoGlueFlap) {
    Fixture f(Body);
    f.p.GF = 0;
    const LayerProbe probe = f.Run(kOpenEnd);
    const double yB = -40 - kT;
    EXPECT_EQ(probe.countByKind(1), 26);
    EXPECT_TRUE(probe.hasSegment(1, 0, yB, 0, 40));
    EXPECT_TRUE(probe.hasSegment(2, 0, yB, 0, 40));
    EXPECT_FALSE(probe.hasDimension(0, -24, 0, -24));
    ExpectBottom(probe, 0, 100, 60, 10);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// The glue marks close a quadrilateral inside the glue flap, between the body's two levels.
TEST(EcmaSnapLock, GlueMarksInsideTheGlueFlap) {
    for (const char* name : {kOpenEnd, kSkillet}) {
        SCOPED_TRACE(name);
        Fixture f(Body);
        GlueMarksOn(f.d);
        const LayerProbe probe = f.Run(name);
        EXPECT_EQ(probe.countByKind(21), 4);
        const double yB = -40 - kT, g = 15 * kTan15Rounded7;
        // The mark on the free edge's side runs at x = 3 between the bevels moved in by 3.
        bool found = false;
        for (const Seg& s : probe.lines) {
            if (s.kind != 21 || std::fabs(s.x1 - 3) > 1e-6 || std::fabs(s.x2 - 3) > 1e-6) continue;
            found = true;
            EXPECT_GT(std::min(s.y1, s.y2), yB + g);
            EXPECT_LT(std::max(s.y1, s.y2), 40 - g);
        }
        EXPECT_TRUE(found);
    }
}

// L 100, W 60, H 80, SC 2, no lock: square flaps, side flaps and the results.
TEST(EcmaSnapLock, SkilletHandValues) {
    Fixture f(Body);
    const LayerProbe probe = f.Run(kSkillet);
    const double T = kT, xE = 335 - T, yB = -40 - T, g = 15 * kTan15Rounded7;
    const double yS = 42, yQ = 102 - 2 * T, yP = 73;

    ExpectBottom(probe, 15, 100, 60, 10);
    EXPECT_TRUE(probe.hasSegment(2, 15 + T, yS, 115 - T, yS));
    EXPECT_TRUE(probe.hasSegment(2, 175 + T, yS, 275 - T, yS));
    EXPECT_TRUE(probe.hasSegment(2, 115, 40, 175, 40));
    EXPECT_TRUE(probe.hasSegment(2, 275, 40, xE, 40));
    EXPECT_EQ(probe.countByKind(2), 12);
    EXPECT_TRUE(probe.hasSegment(1, 0, 40 - g, 15 + T, 40 + T * kTan15Rounded7));
    EXPECT_TRUE(probe.hasSegment(1, 15 + T, 40 + T * kTan15Rounded7, 15 + T, yQ));
    EXPECT_TRUE(probe.hasSegment(1, 15 + T, yQ, 115 - T, yQ));
    EXPECT_TRUE(probe.hasSegment(1, 115 - T, 40, 115, 40));
    EXPECT_TRUE(probe.hasSegment(1, 175, 40, 175 + T, 40));
    EXPECT_TRUE(probe.hasSegment(1, 175 + T, yQ, 275 - T, yQ));
    EXPECT_TRUE(probe.hasSegment(1, 275 - T, 40, 275, 40));
    EXPECT_TRUE(probe.hasSegment(1, 115, 40, 118, 43));
    EXPECT_TRUE(probe.hasSegment(1, 118, yP, 172, yP));
    EXPECT_TRUE(probe.hasSegment(1, 172, 43, 175, 40));
    EXPECT_TRUE(probe.hasSegment(1, 278, yP, xE, yP));
    EXPECT_TRUE(probe.hasSegment(1, xE, yP, xE, 40));
    EXPECT_EQ(probe.countByKind(1), 45);
    EXPECT_EQ(probe.arcCountByKind(1), 2);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.hasDimension(95, yB - 40, 95, yB));
    EXPECT_TRUE(probe.hasDimension(95, yB, 95, yS));
    EXPECT_TRUE(probe.hasDimension(95, yS, 95, yQ));

    const double minY = yB - 40;
    EXPECT_NEAR(probe.dieBox().maxY, yQ, 1e-5);
    EXPECT_NEAR(f.n.AltV1OffsetX, xE, 1e-9);
    EXPECT_NEAR(f.n.AltV1OffsetY, 2 * yQ, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetY, 2 * yQ, 1e-5);
    EXPECT_NEAR(f.n.AltV2OffsetX, 350, 1e-9);
    EXPECT_NEAR(f.n.AltV1StepY, -2 * minY, 1e-5);
    EXPECT_NEAR(f.n.AltV2StepY, -2 * minY, 1e-5);
    EXPECT_NEAR(f.n.PitchY, yQ - minY, 1e-5);
    EXPECT_NEAR(f.p.FoldedLength, 160, 1e-9);
    EXPECT_NEAR(f.p.FoldedThickness, 3 * T, 1e-9);
    EXPECT_EQ(f.p.GluingPoints, 1);
}

// The side flaps' edge: the whole part of yT + L/3, lowered to the square flaps' edge; W = L
// exactly takes the second pair's offset from it.
TEST(EcmaSnapLock, SkilletSideFlapLevel) {
    struct Case {
        const char* what;
        double L, W, yP;
    };
    const Case cases[] = {
        {"yT + L/3 = 57.9", 53.7, 40, 57},
        {"lowered to the square flaps", 100, 20, 62 - 2 * kT},
        {"W equals L", 60, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn r(kSkillet, [&c](doc::ModelParams& p) { p.L = c.L, p.W = c.W; });
        const LayerProbe& probe = r.probe;
        const doc::NestingData& n = r.n;
        const double x1 = 15 + c.L, x2 = x1 + c.W;
        EXPECT_TRUE(probe.hasSegment(1, x1 + 3, c.yP, x2 - 3, c.yP));
        EXPECT_EQ(probe.outlineProblem(), "");
        const double maxY = probe.dieBox().maxY;
        EXPECT_NEAR(n.AltV1OffsetY, 2 * maxY, 1e-9);
        EXPECT_NEAR(n.AltV2OffsetY, c.W == c.L ? c.yP + maxY : 2 * maxY, 1e-9);
    }
}

// Postal lock: slits in the first square flap's hinge, tabs on the second flap's edge, 2T
// higher; pair offsets from the first flap's edge.
TEST(EcmaSnapLock, SkilletPostalLock) {
    Fixture f(Body);
    f.p.Closing = 1;  // one lock of 30, SL 10, TFH 15
    const LayerProbe probe = f.Run(kSkillet);
    const double T = kT, yS = 42, yIn = yS + T + 0.5, yQ = 102 - 2 * T, yE = 102;
    // Slits around the middle 65 of the first L panel.
    EXPECT_TRUE(probe.hasSegment(2, 15 + T, yS, 50 - 2 * T, yS));
    EXPECT_TRUE(probe.hasSegment(2, 80 + 2 * T, yS, 115 - T, yS));
    EXPECT_TRUE(probe.hasSegment(1, 50 - 2 * T, yS, 60 - 4 * T, yS));
    EXPECT_TRUE(probe.hasSegment(1, 60, yIn, 60 - 4 * T, yS));
    EXPECT_TRUE(probe.hasSegment(1, 60, yIn, 70, yIn));
    EXPECT_TRUE(probe.hasSegment(1, 70, yIn, 70 + 4 * T, yS));
    EXPECT_TRUE(probe.hasSegment(1, 80 + 2 * T, yS, 70 + 4 * T, yS));
    EXPECT_FALSE(probe.hasSegment(2, 15 + T, yS, 115 - T, yS));
    // A tab around the middle 225 of the second L panel.
    const double q = 11.5 - T, rT = 16;
    const double psi = std::asin(q / rT) * 180 / M_PI, iL = rT - std::sqrt(rT * rT - q * q);
    EXPECT_TRUE(probe.hasSegment(1, 175 + T, 40, 175 + T, yE));
    EXPECT_TRUE(probe.hasSegment(1, 175 + T, yE, 220, yE));
    EXPECT_TRUE(probe.hasSegment(1, 230, yE, 275 - T, yE));
    EXPECT_TRUE(probe.hasArc(1, 226, yE, rT, 180 - psi, 180, 1e-5));
    EXPECT_TRUE(probe.hasSegment(1, 210 + iL, yE + q, 240 - iL, yE + q));
    EXPECT_TRUE(probe.hasArc(1, 224, yE, rT, 0, psi, 1e-5));
    EXPECT_TRUE(probe.hasSegment(1, 220, yE - 3 * T - 0.5, 220, yE));
    EXPECT_TRUE(probe.hasSegment(1, 230, yE - 3 * T - 0.5, 230, yE));
    EXPECT_TRUE(probe.hasSegment(2, 220, yE - T - 0.5, 230, yE - T - 0.5));
    EXPECT_TRUE(probe.hasSegment(1, 275 - T, yE, 275 - T, 40));
    EXPECT_EQ(probe.outlineProblem(), "");
    const double maxY = probe.dieBox().maxY;
    EXPECT_NEAR(maxY, yE + q, 1e-5);
    EXPECT_NEAR(f.n.AltV1OffsetY, yQ + maxY, 1e-9);
    EXPECT_NEAR(f.n.AltV2OffsetY, yQ + maxY, 1e-9);
}

// Two locks: the crease between neighbouring slits and the knife between neighbouring tabs.
TEST(EcmaSnapLock, SkilletTwoPostalLocks) {
    Fixture f(Body);
    f.p.Closing = 1;
    f.p.LidLocksL = 2;
    f.p.LidLLL = 20;
    const LayerProbe probe = f.Run(kSkillet);
    const double T = kT;
    // Pitch 40: locks at 35 and 75 on the first panel, 195 and 235 on the second.
    EXPECT_TRUE(probe.hasSegment(2, 55 + 2 * T, 42, 75 - 2 * T, 42));
    EXPECT_TRUE(probe.hasSegment(1, 205, 102, 245, 102));
    EXPECT_EQ(probe.arcCountByKind(1), 2 + 4);
    EXPECT_EQ(probe.outlineProblem(), "");
}

// Thumb cut and unknown lock types draw the unlocked skillet; so do postal locks that cannot
// be drawn (no count, no room, tabs that would not stand out).
TEST(EcmaSnapLock, SkilletDrawsPlainWhereNoLockApplies) {
    auto linesOf = [](auto set) { return Drawn(kSkillet, set).probe; };
    const LayerProbe plain = linesOf([](doc::ModelParams&) {});
    struct Case {
        const char* what;
        void (*set)(doc::ModelParams&);
    };
    const Case cases[] = {
        {"thumb cut", [](doc::ModelParams& p) { p.Closing = 2; }},
        {"unknown", [](doc::ModelParams& p) { p.Closing = 7; }},
        {"no locks", [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 0; }},
        {"no room", [](doc::ModelParams& p) { p.Closing = 1, p.SL = 50; }},
        {"tab too low", [](doc::ModelParams& p) { p.Closing = 1, p.TFH = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayerProbe probe = linesOf(c.set);
        ASSERT_EQ(probe.lines.size(), plain.lines.size());
        for (const Seg& s : plain.lines)
            EXPECT_TRUE(probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2));
        EXPECT_EQ(probe.arcCountByKind(1), plain.arcCountByKind(1));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Boards thicker than 0.7 cut the side flaps' corners by 4 instead of 3.
TEST(EcmaSnapLock, SkilletThickBoardCorners) {
    Fixture f(Body);
    f.p.Thickness = 1.0f;
    const LayerProbe probe = f.Run(kSkillet);
    EXPECT_TRUE(probe.hasSegment(1, 115, 40, 119, 44));
    EXPECT_TRUE(probe.hasSegment(1, 171, 44, 175, 40));
    EXPECT_TRUE(probe.hasSegment(1, 275, 40, 279, 44));
    EXPECT_EQ(probe.outlineProblem(), "");
}
