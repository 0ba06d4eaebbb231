#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const double kT = static_cast<double>(0.4f);
const double kTan15Rounded7 = 0.2679492;
const double kS60 = std::sqrt(3.0) / 2.0;
const char* const kTuckLid = "ECMA C10.40.55.20";
const char* const kTwistTop = "ECMA C10.40.55.90";
const char* const kTwistBoth = "ECMA C10.40.90.90";

// A generated blank with the typical parameters (L 100, H 80, GF 15, T 0.4, SC 2, DH 20, SL 10,
// TFH 15, O 10, TC 5, one lid lock of 30) changed by tweak.
struct Drawn : Fixture {
    LayerProbe probe{d};
    Drawn(const char* name, const Tweak& tweak = {}, bool glueMarks = false) {
        if (tweak) tweak(p);
        if (glueMarks) GlueMarksOn(d);
        n.AltV1StepX = 777;
        probe = Run(name);
    }
};

// The body of the typical parameters.
struct Body {
    double L = 100, x[7], xe, yb, a;
    Body() {
        x[0] = 15;
        for (int i = 1; i < 7; ++i) x[i] = x[i - 1] + L;
        xe = x[6] - 2 * kT;
        yb = -40 - kT;
        a = L * kS60;
    }
};

// Point (u, v) of the lid, measured from the lid centre z with the far side at v = a, turned
// about z by deg degrees.
struct Turned {
    double x, y;
};
Turned Turn(double zx, double zy, double u, double v, double deg) {
    const double r = deg * M_PI / 180.0;
    return {zx + u * std::cos(r) - v * std::sin(r), zy + u * std::sin(r) + v * std::cos(r)};
}

}  // namespace

// The plain lid: body, lid hexagon, tuck flaps in both turns, dust flaps, bottom and results.
TEST(EcmaHexTuckLid, HandValues) {
    Drawn r(kTuckLid);
    const LayerProbe& pr = r.probe;
    const Body b;
    const double T = kT, yt = 40, yl = 42, a = b.a;
    const double x0 = b.x[0], x1 = b.x[1], x2 = b.x[2], x3 = b.x[3], x4 = b.x[4], x5 = b.x[5];
    EXPECT_EQ(pr.outlineProblem(), "");

    // Creases: six at yb, hinge, two tuck creases, three dust-flap creases, six verticals.
    EXPECT_EQ(pr.countHorizontal(2, b.yb), 6);
    EXPECT_TRUE(pr.hasSegment(2, x5, b.yb, b.xe, b.yb));
    EXPECT_TRUE(pr.hasSegment(2, x2, yl, x3, yl));
    EXPECT_TRUE(pr.hasSegment(2, x1 + 2 * T, yt, x2, yt));
    EXPECT_TRUE(pr.hasSegment(2, x3, yt, x4 - 2 * T, yt));
    EXPECT_TRUE(pr.hasSegment(2, x5 + 2 * T, yt, b.xe, yt));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(pr.hasSegment(2, b.x[i], b.yb, b.x[i], yt));
    EXPECT_EQ(pr.countByKind(2), 18);

    // Lid sides and hinge cuts.
    EXPECT_TRUE(pr.hasSegment(1, x2, yt, x2, yl));
    EXPECT_TRUE(pr.hasSegment(1, x2, yl, x2 - 50, yl + a));
    EXPECT_TRUE(pr.hasSegment(1, x2, yl + 2 * a, x3, yl + 2 * a));
    EXPECT_TRUE(pr.hasSegment(1, x3, yl, x3 + 50, yl + a));

    // The tuck crease on the upper-left side: SL in from each vertex, T + 0.5 inside the side.
    // Built here from the side's own vertices rather than by turning.
    {
        const double vx1 = x2 - 50, vy1 = yl + a, vx2 = x2, vy2 = yl + 2 * a;
        const double dx = (vx2 - vx1) / 100, dy = (vy2 - vy1) / 100;  // unit along the side
        const double nx = dy, ny = -dx;                               // inward normal
        const double in = T + 0.5;
        EXPECT_TRUE(pr.hasSegment(2, vx1 + 10 * dx + in * nx, vy1 + 10 * dy + in * ny,
                                  vx2 - 10 * dx + in * nx, vy2 - 10 * dy + in * ny));
        // Mirror image on the upper-right side.
        const double mx = x2 + x3;
        EXPECT_TRUE(pr.hasSegment(2, mx - (vx1 + 10 * dx + in * nx), vy1 + 10 * dy + in * ny,
                                  mx - (vx2 - 10 * dx + in * nx), vy2 - 10 * dy + in * ny));
    }

    // Tuck-flap top edge and corner arcs in the +60 turn.
    const double zx = (x2 + x3) / 2, zy = yl + a;
    const double rho = 16, h = 15 - T - 0.5, phi = std::asin(h / rho) * 180 / M_PI;
    const double q = T + rho - std::sqrt(rho * rho - h * h);
    const Turned e1 = Turn(zx, zy, -50 + q, a + h, 60), e2 = Turn(zx, zy, 50 - q, a + h, 60);
    EXPECT_TRUE(pr.hasSegment(1, e1.x, e1.y, e2.x, e2.y));
    const Turned cl = Turn(zx, zy, -50 + T + rho, a, 60);
    EXPECT_TRUE(pr.hasArc(1, cl.x, cl.y, rho, 240 - phi, 240));
    const Turned cr = Turn(zx, zy, 50 - T - rho, a, -60);
    EXPECT_TRUE(pr.hasArc(1, cr.x, cr.y, rho, -60, phi - 60));

    // Dust flaps: k = 3 for 0.4 board, so the foot is SL - 2 = 8 long.
    const double rf = 8, e = std::tan(M_PI / 12) * (20 - rf * kS60) + 2 * T - rf / 2;
    EXPECT_TRUE(pr.hasSegment(1, x1 + 2 * T, yt, x1 + 2 * T - rf / 2, yt + rf * kS60));
    EXPECT_TRUE(pr.hasSegment(1, x2 - 18 / std::sqrt(3.0), 60, x1 + e, 60));
    EXPECT_TRUE(pr.hasSegment(1, b.x[6] - e, 60, x5 + e, 60));
    // Plain top edges on panels 1 and 5.
    EXPECT_TRUE(pr.hasSegment(1, x0, yt, x1 + 2 * T, yt));
    EXPECT_TRUE(pr.hasSegment(1, x4 - 2 * T, yt, x5 + 2 * T, yt));

    // Snap-lock bottom: panel 6's rounded rectangle and panel 2's lowest point.
    EXPECT_TRUE(pr.hasSegment(1, x5 + 5, b.yb - a - 10, b.xe - 5, b.yb - a - 10));
    EXPECT_TRUE(pr.hasArc(1, x5 + 5, b.yb - a - 5, 5, 180, 270));
    EXPECT_TRUE(pr.hasSegment(1, x2, b.yb - a, x3, b.yb - a));
    const double bb = T + a, P1x = x2 - bb * kS60, P1y = b.yb - bb / 2;
    const double P2x = P1x + 5, P2y = P1y - 10 * kS60;
    const double P3y = P2y - (P2x - x1 - T) * std::tan(M_PI / 6);
    EXPECT_TRUE(pr.hasSegment(1, P2x, P2y, x1 + T, P3y));
    // Panel 5's flap closes on panel 6's edge: no line of its own from (x5, yb).
    EXPECT_FALSE(pr.hasSegment(1, x5, b.yb, x5, P3y, 1e-3));
    // The glue flap stays between the creases.
    EXPECT_TRUE(pr.hasSegment(1, 0, b.yb + 15 * kTan15Rounded7, 0, yt - 15 * kTan15Rounded7));

    // Results.
    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    const Box die = pr.dieBox();
    const double xR = Turn(zx, zy, 50 - T - rho, a, -60).x + rho;
    const double xL = Turn(zx, zy, -50 + T + rho, a, 60).x - rho;
    EXPECT_NEAR(n.PitchX, b.xe, 1e-9);
    EXPECT_NEAR(n.PitchY, die.maxY - die.minY, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetX, 2 * xR, 1e-9);
    EXPECT_NEAR(n.AltV1StepX, b.xe, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetY, yt + 20 + die.maxY, 1e-9);
    EXPECT_NEAR(n.AltV1StepY, -2 * die.minY, 1e-9);
    EXPECT_NEAR(n.AltV2OffsetX, xR + b.xe, 1e-9);
    EXPECT_NEAR(n.AltV2StepX, xR - xL + b.xe, 1e-9);
    EXPECT_NEAR(n.AltV2OffsetY, 120, 1e-9);
    EXPECT_NEAR(n.AltV2StepY, std::max(-P3y - die.minY, (die.maxY - die.minY) - 120), 1e-9);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 1);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_NEAR(p.FoldedLength, 300, 1e-9);
    EXPECT_NEAR(p.FoldedWidth, die.maxY - die.minY, 1e-9);
    EXPECT_NEAR(p.FoldedThickness, 3 * T, 1e-9);
    EXPECT_EQ(p.GluingPoints, 1);
}

// Every lock type closes the outline; the thumb cut and the tongues sit where they belong, and
// a lock type no dialog offers reads as the plain closure.
TEST(EcmaHexTuckLid, LockTypes) {
    const Body b;
    const double yt = 40, m1 = b.x[0] + 50, m5 = (b.x[4] + b.x[5]) / 2;
    const Drawn plain(kTuckLid);
    {
        Drawn r(kTuckLid, [](doc::ModelParams& p) { p.Closing = 2; });
        EXPECT_EQ(r.probe.outlineProblem(), "");
        EXPECT_TRUE(r.probe.hasArc(1, m1, yt, 5, 180, 360));
        EXPECT_TRUE(r.probe.hasArc(1, m5, yt, 5, 180, 360));
        EXPECT_TRUE(r.probe.hasSegment(1, b.x[0], yt, m1 - 5, yt));
        EXPECT_TRUE(r.probe.hasSegment(1, m5 + 5, yt, b.x[5] + 2 * kT, yt));
    }
    for (int odd : {3, -1, 99}) {
        Drawn r(kTuckLid, [odd](doc::ModelParams& p) { p.Closing = odd; });
        EXPECT_EQ(r.probe.outlineProblem(), "") << odd;
        EXPECT_EQ(r.probe.lines.size(), plain.probe.lines.size()) << odd;
        EXPECT_TRUE(r.probe.hasSegment(1, b.x[0], yt, b.x[1] + 2 * kT, yt)) << odd;
    }
}

// Two postal locks: two tongues on panels 1 and 5 and two slots on each tuck crease, centred
// with pitch (L - 2 SL) / 2 = 40.
TEST(EcmaHexTuckLid, TwoPostalLocks) {
    Drawn r(kTuckLid, [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 2; });
    const LayerProbe& pr = r.probe;
    const Body b;
    const double T = kT, yt = 40, TFH = 15;
    EXPECT_EQ(pr.outlineProblem(), "");
    for (double m : {b.x[0] + 50, (b.x[4] + b.x[5]) / 2}) {
        for (double s : {m - 35, m + 5}) {
            EXPECT_TRUE(pr.hasSegment(1, s, yt - TFH, s, yt)) << s;
            EXPECT_TRUE(pr.hasSegment(1, s + 30, yt - TFH, s + 30, yt)) << s;
            EXPECT_TRUE(pr.hasSegment(2, s, yt - TFH, s + 30, yt - TFH)) << s;
        }
        // Between the tongues one knife piece.
        EXPECT_TRUE(pr.hasSegment(1, m - 5 - 10, yt, m + 5 + 10, yt));
    }
    // The slots' outer cut on the lid side, in both turns: 4 slots.
    const double a = b.a, zx = (b.x[2] + b.x[3]) / 2, zy = 42 + a;
    int slots = 0;
    for (double deg : {60.0, -60.0})
        for (double s : {-35.0, 5.0}) {
            const Turned p1 = Turn(zx, zy, s + 10, a, deg), p2 = Turn(zx, zy, s + 20, a, deg);
            slots += pr.hasSegment(1, p1.x, p1.y, p2.x, p2.y);
        }
    EXPECT_EQ(slots, 4);
    // The crease between the two slots of the +60 side.
    const Turned c1 = Turn(zx, zy, -5 + 2 * T, a - T - 0.5, 60);
    const Turned c2 = Turn(zx, zy, 5 - 2 * T, a - T - 0.5, 60);
    EXPECT_TRUE(pr.hasSegment(2, c1.x, c1.y, c2.x, c2.y));
}

// Hostile values finish with a closed, finite outline: lock counts without a pitch draw the
// plain crease and edge, SC = 0 drops the hinge cuts, TC = 0 drops the thumb-cut arc.
TEST(EcmaHexTuckLid, HostileValues) {
    const Body b;
    const std::function<void(doc::ModelParams&)> cases[] = {
        [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 0; },
        [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = -4; },
        [](doc::ModelParams& p) { p.Closing = 1, p.LidLocksL = 1 << 30; },
        [](doc::ModelParams& p) { p.Closing = 1, p.SL = 60; },  // L <= 2 SL
        [](doc::ModelParams& p) { p.SC = 0; },
        [](doc::ModelParams& p) { p.Closing = 2, p.TC = 0; },
        [](doc::ModelParams& p) { p.Closing = 2, p.TC = -5; },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Drawn r(kTuckLid, cases[i]);
        EXPECT_TRUE(r.probe.allFinite()) << i;
        EXPECT_TRUE(ResultsFinite(r.d)) << i;
        if (i < 2) {
            EXPECT_EQ(r.probe.outlineProblem(), "") << i;
            EXPECT_TRUE(r.probe.hasSegment(1, b.x[0], 40, b.x[1] + 2 * kT, 40)) << i;
        }
    }
    Drawn noStep(kTuckLid, [](doc::ModelParams& p) { p.SC = 0; });
    EXPECT_EQ(noStep.probe.outlineProblem(), "");
    EXPECT_FALSE(noStep.probe.hasSegment(1, b.x[2], 40, b.x[2], 42, 1.0));
    EXPECT_TRUE(noStep.probe.hasSegment(2, b.x[2], 40, b.x[3], 40));
    Drawn noThumb(kTuckLid, [](doc::ModelParams& p) { p.Closing = 2, p.TC = 0; });
    EXPECT_EQ(noThumb.probe.arcCountByKind(1), 4 + 2);  // tuck corners and bottom corners only
    EXPECT_EQ(noThumb.probe.outlineProblem(), "");
    // A negative radius draws the same as none: the two pieces meet at the panel's middle.
    Drawn negative(kTuckLid, [](doc::ModelParams& p) { p.Closing = 2, p.TC = -5; });
    EXPECT_EQ(negative.probe.outlineProblem(), "");
    EXPECT_TRUE(negative.probe.hasSegment(1, b.x[0], 40, b.x[0] + 50, 40));
    EXPECT_TRUE(negative.probe.hasSegment(1, b.x[0] + 50, 40, b.x[1] + 2 * kT, 40));
}

// The dust-flap foot allowance follows the stored single-precision thickness: 0.70 stays
// below 0.7 (foot SL - 2), 0.75 is above (foot SL - 3).
TEST(EcmaHexTuckLid, FootAllowanceByThickness) {
    for (auto [T, foot] : {std::pair{0.7f, 8.0}, std::pair{0.75f, 7.0}}) {
        Drawn r(kTuckLid, [T = T](doc::ModelParams& p) { p.Thickness = T; });
        const double t = static_cast<double>(T), xe = 615 - 2 * t;
        EXPECT_TRUE(r.probe.hasSegment(1, xe + foot / 2, 40 + foot * kS60, xe, 40)) << T;
        EXPECT_EQ(r.probe.outlineProblem(), "") << T;
    }
}

TEST(EcmaHexTuckLid, GlueMarkOnTheBodyPiece) {
    Drawn r(kTuckLid, {}, true);
    const Body b;
    EXPECT_EQ(r.probe.countByKind(21), 4);
    EXPECT_TRUE(r.probe.hasSegment(21, 3, b.yb + 3 + 15 * kTan15Rounded7 - 3 * kTan15Rounded7, 3,
                                   40 - 3 - 15 * kTan15Rounded7 + 3 * kTan15Rounded7));
}

// The twist top: six flaps with perforated joints, diagonals and tabs; the last tab ends at xe.
TEST(EcmaHexTwist, TopHandValues) {
    Drawn r(kTwistTop, {}, true);
    const LayerProbe& pr = r.probe;
    const Body b;
    const double yu = 40 + kT, yf = yu + b.a, d = 15 * kTan15Rounded7;
    EXPECT_EQ(pr.outlineProblem(), "");
    EXPECT_EQ(pr.countByKind(3), 6);
    for (int i = 0; i < 6; ++i) {
        const double x = b.x[i];
        EXPECT_TRUE(pr.hasSegment(3, x, yu, x, yf)) << i;
        EXPECT_TRUE(pr.hasSegment(2, x, yu, x + 50, yf)) << i;
        EXPECT_TRUE(pr.hasSegment(1, x + 50, yf, x + 50 + d, yf + 15)) << i;
    }
    EXPECT_TRUE(pr.hasSegment(1, b.xe, yf, b.xe - d, yf + 15));
    EXPECT_TRUE(pr.hasSegment(1, b.x[5] + 50 + d, yf + 15, b.xe - d, yf + 15));
    EXPECT_FALSE(pr.hasSegment(1, b.x[6], yf, b.x[6] - d, yf + 15));
    EXPECT_EQ(pr.countHorizontal(2, yu), 6);
    EXPECT_EQ(pr.countHorizontal(2, b.yb), 6);
    EXPECT_EQ(pr.countByKind(21), 8);  // two glue-flap marks
    EXPECT_TRUE(pr.hasArc(1, b.x[5] + 5, b.yb - b.a - 5, 5, 180, 270));

    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    const Box die = pr.dieBox();
    EXPECT_NEAR(n.PitchX, die.maxX - die.minX, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetX, b.xe, 1e-9);
    EXPECT_NEAR(n.AltV1OffsetY, 2 * die.maxY, 1e-9);
    EXPECT_NEAR(n.AltV2OffsetX, b.x[5] + b.x[1], 1e-9);
    EXPECT_NEAR(n.AltV2OffsetY, yf + die.maxY, 1e-9);
    EXPECT_NEAR(n.AltV2StepY, -2 * die.minY, 1e-9);
    EXPECT_EQ(n.AltV1StepX, 777);  // not written
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_NEAR(p.FoldedLength, 300, 1e-9);
}

// A body lower than the glue flap's two bevels (2 x 15 tan 15 above H + 2 T = 6.8): they meet
// half-way up instead of crossing on a free edge, and the outline closes round an area.
TEST(EcmaHexTwist, LowBodyGlueFlapBevelsMeet) {
    for (const char* name : {kTwistTop, kTwistBoth}) {
        SCOPED_TRACE(name);
        Drawn r(name, [](doc::ModelParams& p) { p.H = 6; });
        const double yb = -3 - kT, yu = 3 + kT,
                     x = 15 * (1 - (yu - yb) / (2 * 15 * kTan15Rounded7));
        EXPECT_TRUE(r.probe.hasSegment(1, 15, yb, x, 0));
        EXPECT_TRUE(r.probe.hasSegment(1, x, 0, 15, yu));
        const double g = 15 * kTan15Rounded7;
        EXPECT_FALSE(r.probe.hasSegment(1, 0, yb + g, 0, yu - g, 1e-5));
        EXPECT_EQ(r.probe.outlineProblem(), "");
        r.d.CopyLayerToWorkLayer(0);
        EXPECT_GT(r.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
    }
}

// The hexagonal tuck-lid carton on a body lower than its glue flap's two bevels: at 211 x 99 x 9
// on 1 mm board as the dialog fills it (GF 20, bevels of 5.359 on a body of 10) they meet half-way
// up at y -0.5 instead of crossing there on a free edge.
TEST(EcmaHexTuckLid, LowBodyGlueFlapBevelsMeet) {
    Drawn r(kTuckLid, [](doc::ModelParams& p) {
        p.L = 211;
        p.W = 99;
        p.H = 9;
        p.Thickness = 1.0f;
        p.GF = 20;
        p.TFH = 4;
        p.DH = 4;
        p.O = 42;
        p.SL = 6;
        p.SC = 1;
    });
    const double yb = -5.5, yt = 4.5, g = 20 * kTan15Rounded7, x = 20 * (1 - (yt - yb) / (2 * g));
    EXPECT_TRUE(r.probe.hasSegment(1, x, -0.5, 20, yb));
    EXPECT_TRUE(r.probe.hasSegment(1, x, -0.5, 20, yt));
    EXPECT_EQ(r.probe.countVertical(1, 0), 0);
    EXPECT_EQ(r.probe.outlineProblem(), "");
    EXPECT_EQ(r.probe.soundnessProblem(), "");
    r.d.CopyLayerToWorkLayer(0);
    EXPECT_GT(r.d.ComputeKnifeOutlineArea(doc::layer::Work), 0);
}

// Both ends twisted: the bottom glue piece closes by a vertical edge when the flap is narrow
// and by the crossing of its two edges when it is wide.
TEST(EcmaHexTwist, BothEndsGluePieces) {
    const Body b;
    const double T = kT, yd = b.yb - b.a, d = 15 * kTan15Rounded7;
    {
        Drawn r(kTwistBoth, {}, true);
        const LayerProbe& pr = r.probe;
        const double yLow = b.yb - 2 * T - 15 * std::sqrt(3.0);
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_TRUE(pr.hasSegment(1, 0, yLow, 0, yd + 15 * kTan15Rounded7));
        EXPECT_TRUE(pr.hasSegment(3, b.x[0], b.yb - 2 * T, b.x[0], yd));
        EXPECT_TRUE(pr.hasSegment(2, b.xe, b.yb - 2 * std::sqrt(3.0) * T, b.x[5] + 50, yd));
        EXPECT_TRUE(pr.hasSegment(1, b.x[2], yd, b.x[2] + d, yd - 15));
        EXPECT_EQ(pr.countByKind(3), 12);
        EXPECT_EQ(pr.countByKind(21), 12);  // three closed glue marks
        const doc::NestingData& n = r.n;
        const Box die = pr.dieBox();
        EXPECT_NEAR(n.PitchY, die.maxY - die.minY - 15, 1e-9);
        EXPECT_NEAR(n.AltV2StepY, 40 + T + b.a - die.minY, 1e-9);
        EXPECT_EQ(n.OptimalSet, 1);
    }
    {
        // GF 60: 60 sqrt 3 + 2T is well beyond a - g, so the edges cross.
        Drawn r(kTwistBoth, [](doc::ModelParams& p) { p.GF = 60; });
        const LayerProbe& pr = r.probe;
        const double x0 = 60, yTop = -40 - 3 * T, g = 60 * kTan15Rounded7;
        const double x = (yd + g - yTop + 60 * std::sqrt(3.0)) / (std::sqrt(3.0) + kTan15Rounded7);
        const double y = yTop - 60 * std::sqrt(3.0) + std::sqrt(3.0) * x;
        EXPECT_EQ(pr.outlineProblem(), "");
        EXPECT_TRUE(pr.hasSegment(1, x0, yTop, x, y, 1e-6));
        EXPECT_TRUE(pr.hasSegment(1, x, y, x0, yd, 1e-6));
        for (const Seg& s : pr.lines) {
            if (s.kind == 1 && std::fabs(s.x1) < 1e-9 && std::fabs(s.x2) < 1e-9) {
                EXPECT_GT(std::min(s.y1, s.y2), -40 - T);  // no closing edge below the body
            }
        }
    }
}

// TFH = 0: the tabs vanish and every flap ends in a straight knife edge.
TEST(EcmaHexTwist, NoTabs) {
    for (const char* name : {kTwistTop, kTwistBoth}) {
        Drawn r(name, [](doc::ModelParams& p) { p.TFH = 0; });
        EXPECT_EQ(r.probe.outlineProblem(), "") << name;
        EXPECT_TRUE(r.probe.allFinite()) << name;
        const Body b;
        EXPECT_TRUE(r.probe.hasSegment(1, b.x[1] + 50, 40 + kT + b.a, b.x[2], 40 + kT + b.a));
    }
}

// ---------------------------------------------------------------------------------------------
// Hexagonal carton with same-panel tucks

namespace {

const char* const kHexTuck = "ECMA C10.40.20.20 HehagonalSamePanelTuck";

// L 40, H 100, SC 1: Yc 51, the hexagon's centre (115, 85.641), its far side at 120.282.
void Hex(doc::ModelParams& p) {
    p.L = 40, p.H = 100, p.SC = 1;
}

// (x, y) turned about the hexagon's centre.
void AboutCentre(double& x, double& y, double deg) {
    const double cx = 115, cy = 51 + 40 * kS60, a = deg * 3.14159265358979323846 / 180.0;
    const double dx = x - cx, dy = y - cy;
    x = cx + dx * std::cos(a) - dy * std::sin(a);
    y = cy + dx * std::sin(a) + dy * std::cos(a);
}

// A segment of the far side's construction, turned by +60 and by -60 degrees (and mirrored to
// the bottom end when bottom).
bool HasTurned(const LayerProbe& q, int kind, double x1, double y1, double x2, double y2,
               bool bottom = false) {
    for (double a : {60.0, -60.0}) {
        double ax = x1, ay = y1, bx = x2, by = y2;
        AboutCentre(ax, ay, a);
        AboutCentre(bx, by, a);
        const double z = bottom ? -1.0 : 1.0;
        if (!q.hasSegment(kind, ax, z * ay, bx, z * by, 1e-6)) return false;
    }
    return true;
}

}  // namespace

TEST(EcmaHexagonalCarton, HexagonEndsTuckFlapsAndResults) {
    Drawn r(kHexTuck, Hex, true);
    const LayerProbe& q = r.probe;
    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_EQ(q.asymmetryUnder(false, true), "");
    const double Cy = 51 + 40 * kS60, Yf = 51 + 80 * kS60, Yt = Yf - 0.9;
    EXPECT_TRUE(q.hasSegment(2, 95, 51, 135, 51));
    EXPECT_TRUE(q.hasSegment(1, 95, 51, 75, Cy));
    EXPECT_TRUE(q.hasSegment(1, 135, 51, 155, Cy));
    EXPECT_TRUE(q.hasSegment(1, 95, Yf, 135, Yf));
    EXPECT_TRUE(q.hasSegment(1, 95, -Yf, 135, -Yf));
    EXPECT_TRUE(HasTurned(q, 2, 105, Yt, 125, Yt));
    EXPECT_TRUE(HasTurned(q, 2, 105, Yt, 125, Yt, true));
    EXPECT_TRUE(HasTurned(q, 1, 95, Yf, 105, Yf));
    EXPECT_TRUE(HasTurned(q, 1, 105, Yt - 0.8, 105, Yf));
    const double inT = 16.4 - std::sqrt(16.0 * 16 - 14.1 * 14.1);
    EXPECT_TRUE(HasTurned(q, 1, 95 + inT, Yt + 15, 135 - inT, Yt + 15));
    EXPECT_TRUE(q.hasSegment(1, 0, 50 - 15 * kTan15Rounded7, 15, 50));
    EXPECT_TRUE(q.hasSegment(1, 15, 50, 55.8, 50));
    EXPECT_TRUE(q.hasSegment(1, 254.2, 50, 254.2, -50));
    const double run = 19.0 / static_cast<double>(std::sqrt(3.0f));
    const double f = std::tan(3.14159265358979323846 / 12) * (20 - 8 * kS60) + 0.8 - 4;  // e 8
    EXPECT_TRUE(q.hasSegment(1, 95 - run, 70, 55 + f, 70));
    EXPECT_TRUE(q.hasSegment(1, 55.8, 50, 55.8 - 4, 50 + 8 * kS60));
    EXPECT_EQ(q.countByKind(21), 4);  // the glue flap's mark

    EXPECT_NEAR(n.PitchX, 254.2, 1e-6);
    EXPECT_NEAR(n.AltV1OffsetX, 325.6, 1e-6);
    EXPECT_NEAR(n.AltV1StepX, 254.2, 1e-6);
    EXPECT_NEAR(n.AltV2StepX, 349.8, 1e-6);
    EXPECT_NEAR(n.AltV2OffsetY, 140, 1e-9);
    EXPECT_NEAR(p.FoldedLength, 120, 1e-9);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 1);
    EXPECT_EQ(n.OptimalSet, 3);
}

// Postal lock: the slots in the turned tuck creases and the tabs on panels 1 and 5; the top
// end uses the lid values, the bottom end the bottom values. Thumb cut: half circles opening
// into panels 1 and 5 at both ends.
TEST(EcmaHexagonalCarton, LockTypes) {
    Drawn r(kHexTuck, [](doc::ModelParams& p) {
        Hex(p);
        p.Closing = 1;
        p.SL = 3;
        p.LidLocksL = p.BottomLocksL = 1;
        p.LidLLL = 10;
        p.LLL = 14;
    });
    const LayerProbe& q = r.probe;
    EXPECT_EQ(q.outlineProblem(), "");
    const double Yt = 51 + 80 * kS60 - 0.9;
    EXPECT_TRUE(HasTurned(q, 2, 98, Yt, 109.2, Yt));
    EXPECT_TRUE(HasTurned(q, 1, 109.2, Yt, 111.4, Yt));
    EXPECT_TRUE(HasTurned(q, 2, 98, Yt, 107.2, Yt, true));
    EXPECT_TRUE(q.hasSegment(1, 15, 50, 33, 50));
    EXPECT_TRUE(q.hasSegment(1, 37, 50, 55.8, 50));
    EXPECT_TRUE(q.hasSegment(1, 15, -50, 31, -50));
    EXPECT_TRUE(q.hasSegment(2, 30, 35, 40, 35));

    Drawn t(kHexTuck, [](doc::ModelParams& p) {
        Hex(p);
        p.Closing = 2;
    });
    EXPECT_EQ(t.probe.outlineProblem(), "");
    EXPECT_TRUE(t.probe.hasArc(1, 35, 50, 5, 180, 360));
    EXPECT_TRUE(t.probe.hasArc(1, 35, -50, 5, 0, 180));
    EXPECT_TRUE(t.probe.hasArc(1, 195, 50, 5, 180, 360));
}
