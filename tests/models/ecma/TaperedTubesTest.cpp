#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;

namespace {

const char* const kOpenSnap = "ECMA C20.20.55.01";
const char* const kLidSnap = "ECMA C20.20.55.20";
const char* const kOpenCrash = "ECMA C20.20.60.01";
const char* const kLidCrash = "ECMA C20.20.60.20";
constexpr double kPi = 3.14159265358979323846;

// L = L2 = 100, W = W2 = 40: the panels stand upright (no turn). x0 15, x1 115, x2 155,
// x3 255, xe 294.6; yb -40.4, yt = yw = 40; D 30, yh -70.4, c 20.
void Upright(doc::ModelParams& p) {
    Typical(p);
    p.L2 = p.L;
    p.W2 = p.W;
}

using Drawn = DrawnAs<Upright>;

// A line of the kind ending (or starting) at the point.
bool EndsAt(const LayerProbe& probe, int kind, double x, double y, double tol = 1e-6) {
    for (const Seg& s : probe.lines)
        if (s.kind == kind && ((std::fabs(s.x1 - x) < tol && std::fabs(s.y1 - y) < tol) ||
                               (std::fabs(s.x2 - x) < tol && std::fabs(s.y2 - y) < tol)))
            return true;
    return false;
}

void Turn(double& x, double& y, double deg, double px, double py) {
    const double a = deg * kPi / 180.0, dx = x - px, dy = y - py;
    x = px + dx * std::cos(a) - dy * std::sin(a);
    y = py + dx * std::sin(a) + dy * std::cos(a);
}

}  // namespace

// Without taper the blank is a straight tube; the results follow from the upright panels.
TEST(EcmaTaperedTubes, StraightTubeSnapLockPanelsAndResults) {
    Drawn r(kOpenSnap);
    const LayerProbe& q = r.probe;
    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_EQ(q.outlineProblem(), "");
    const double g = 15 * 0.2679492, u = 10 * 0.2679492;
    EXPECT_TRUE(q.hasSegment(1, 0, -40.4 + g, 0, -40.4 + 80.4 - g));
    EXPECT_TRUE(q.hasSegment(1, 15, -40.4, 0, -40.4 + g));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 115, 40));
    EXPECT_TRUE(q.hasSegment(2, 115, -40.4, 115, 40));
    EXPECT_TRUE(q.hasSegment(2, 115.4, -40.4, 155, -40.4));
    EXPECT_TRUE(q.hasSegment(2, 155.4, -40.4, 254.6, -40.4));
    EXPECT_TRUE(q.hasSegment(1, 294.6, 40, 294.6, -40.4));
    EXPECT_TRUE(q.hasSegment(1, 294.6, -40.4, 294.6, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 15, -40.4, 35, -60.4));
    EXPECT_TRUE(q.hasArc(1, 40, -65.4, 5, 180, 270));
    EXPECT_TRUE(q.hasSegment(1, 40, -70.4, 90, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 115.4, -40.4, 115.4, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 115.4, -70.4, 134.6 + u, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 155.4, -70.4, 155 + 20 + u, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 294.6, -70.4, 255 + 20.4 - u, -70.4));
    EXPECT_TRUE(q.hasDimension(95, -40.4, 95, 40));

    EXPECT_NEAR(p.FoldedLength, 140, 1e-6);
    EXPECT_NEAR(p.FoldedWidth, 110.4, 1e-6);
    EXPECT_NEAR(p.FoldedThickness, 3 * double(0.4f), 1e-12);
    EXPECT_NEAR(n.PitchX, 294.6, 1e-6);
    EXPECT_NEAR(n.PitchY, 110.4, 1e-6);
    EXPECT_NEAR(n.AltV1OffsetX, 589.2, 1e-6);  // twice R4 at mid-height
    EXPECT_NEAR(n.AltV1StepX, 0, 1e-6);
    EXPECT_NEAR(n.AltV1OffsetY, -30.4, 1e-6);
    EXPECT_NEAR(n.AltV1StepY, 110.4, 1e-6);
    EXPECT_NEAR(n.AltV2OffsetX, 589.2, 1e-6);
    EXPECT_NEAR(n.AltV2StepY, 110.4, 1e-6);
    EXPECT_EQ(n.AlternateAlongY, 0);
    EXPECT_EQ(n.GapMode, 1);
    EXPECT_EQ(n.OptimalSet, 2);
}

// A wider top fans the panels about the feet of their creases: panel 3 stays upright, the
// panel-1 and panel-2 sides meet on the crease between them, and panel 4's crease lies on panel
// 3's right side.
TEST(EcmaTaperedTubes, WiderTopFansThePanels) {
    for (const char* name : {kOpenSnap, kLidSnap, kOpenCrash, kLidCrash}) {
        SCOPED_TRACE(name);
        Drawn r(name, [](doc::ModelParams& p) {
            p.L2 = 120;
            p.W2 = 48;
        });
        const LayerProbe& q = r.probe;
        EXPECT_EQ(q.outlineProblem(), "");
        EXPECT_TRUE(q.allFinite());
        const double T = double(0.4f), s0 = 80 + T, dL = -10, dW = -4;
        const double alpha = std::atan(dL / s0) * 180 / kPi;
        const double s = s0 / std::cos(alpha * kPi / 180);
        const double beta = std::asin(dW / s) * 180 / kPi, tau = alpha + beta;
        const double yb = -40 - T, yw = yb + s * std::cos(beta * kPi / 180);
        // Panel 3 upright: its side crease as drawn.
        EXPECT_TRUE(q.hasSegment(2, 155, yb, 155 + dL, 40));
        // Panel 4's crease turned onto panel 3's right side.
        double x = 255 + dW, y = yw;
        Turn(x, y, tau, 255, yb);
        EXPECT_NEAR(x, 255 - dL, 1e-6);
        EXPECT_NEAR(y, 40, 1e-6);
        EXPECT_TRUE(q.hasSegment(2, 255, yb, x, y, 1e-9));
        // Panel 2's crease top, turned about x2; panel 1's right top corner turned twice lands
        // on it.
        double kx = 115 + dW, ky = yw;
        Turn(kx, ky, -tau, 155, yb);
        double cx = 115 - dL, cy = 40;
        Turn(cx, cy, -tau, 115, yb);
        Turn(cx, cy, -tau, 155, yb);
        EXPECT_NEAR(cx, kx, 1e-6);
        EXPECT_NEAR(cy, ky, 1e-6);
        EXPECT_TRUE(EndsAt(q, 2, kx, ky));
        // The die box was recomputed for the fanned blank.
        const Box die = q.dieBox(), elements = q.dieElementBox();
        EXPECT_NEAR(die.minX, elements.minX, 1e-5);
        EXPECT_NEAR(die.maxY, elements.maxY, 1e-5);
        const doc::NestingData& n = r.n;
        EXPECT_GT(n.PitchX, 0);
        EXPECT_GT(n.AltV1OffsetX, 0);
    }
}

// The lid on panel 1: hinge SC above its top, tuck crease at yc 81.1, tuck flap up to 96.1;
// the postal lock's slot and tongue use the pitch of the top edge (L2 - 2 SL) centred on the
// middles of panels 1 and 3.
TEST(EcmaTaperedTubes, LidDustFlapsAndLocks) {
    Drawn r(kLidSnap, [](doc::ModelParams& p) { p.Closing = 1; });
    const LayerProbe& q = r.probe;
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.hasSegment(2, 15, 42, 115, 42));
    EXPECT_TRUE(q.hasSegment(1, 15, 40, 15, 82));
    EXPECT_TRUE(q.hasSegment(1, 25, 82, 25, 81.1 - 0.8));
    EXPECT_TRUE(q.hasSegment(2, 25, 81.1, 49.2, 81.1));
    EXPECT_TRUE(q.hasSegment(1, 60, 82, 70, 82));
    const double qq = 0.4 + 16 - std::sqrt(16.0 * 16 - 14.1 * 14.1);
    EXPECT_TRUE(q.hasSegment(1, 15 + qq, 96.1, 115 - qq, 96.1, 1e-5));
    EXPECT_TRUE(q.hasSegment(1, 155, 40, 200, 40));
    EXPECT_TRUE(q.hasSegment(1, 210, 40, 255, 40));
    EXPECT_TRUE(q.hasSegment(2, 190, 25, 220, 25));
    // Dust flap of panel 2: chamfer 3, lean 4T, top at yd 60, inset e = tan 15 x 9 + 3.4.
    const double e = std::tan(15 * kPi / 180) * 9 + 3.4;
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 118, 43));
    EXPECT_TRUE(q.hasSegment(1, 118, 43, 119.6, 60));
    EXPECT_TRUE(q.hasSegment(1, 119.6, 60, 155 - e, 60));
    EXPECT_TRUE(q.hasSegment(1, 151.6, 51, 154.6, 48));
    EXPECT_TRUE(q.hasSegment(1, 154.6, 48, 154.6, 40));
    EXPECT_TRUE(q.hasSegment(2, 115, 40, 154.6, 40));
    EXPECT_TRUE(q.hasSegment(1, 294.6 - 3 - 1.6, 60, 255 + e, 60));
    const doc::NestingData& n = r.n;
    EXPECT_NEAR(n.AltV1OffsetX, 589.2, 1e-6);

    // A thumb cut opens down into panel 3's top edge; the tuck crease is whole.
    Drawn t(kLidSnap, [](doc::ModelParams& p) { p.Closing = 2; });
    EXPECT_EQ(t.probe.outlineProblem(), "");
    EXPECT_TRUE(t.probe.hasArc(1, 205, 40, 5, 180, 360));
    EXPECT_TRUE(t.probe.hasSegment(2, 25, 81.1, 105, 81.1));
}

// The crash-lock bottom: panel 1's crease stops T before x1, the flap folds on the 45-degree
// perforation, its back edge leans by BEA; the glue flap's lower end runs at 45 degrees.
TEST(EcmaTaperedTubes, CrashLockBottomAndResults) {
    Drawn r(kOpenCrash);
    const LayerProbe& q = r.probe;
    const doc::ModelParams& p = r.p;
    const doc::NestingData& n = r.n;
    EXPECT_EQ(q.outlineProblem(), "");
    const double nu = std::tan(10 * kPi / 180) * 29.6, mu = std::tan(20 * kPi / 180) * 15;
    EXPECT_TRUE(q.hasSegment(2, 15, -40.4, 114.6, -40.4));
    EXPECT_TRUE(q.hasSegment(1, 114.6, -40.4, 115, -40.4));
    EXPECT_TRUE(q.hasSegment(3, 109.8, -45.6, 95, -60.4));
    EXPECT_TRUE(q.hasSegment(1, 15, -40.4, 0, -25.4));
    EXPECT_TRUE(q.hasSegment(1, 15.4, -40.8, 15.4 + nu, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 15.4 + nu, -70.4, 58, -70.4));
    EXPECT_TRUE(q.hasSegment(1, 58, -70.4, 65, -63.4));
    EXPECT_TRUE(q.hasSegment(1, 65, -60.4, 95, -60.4));  // L > W
    EXPECT_TRUE(q.hasSegment(1, 120, -45.4, 120 + mu, -60.4));
    EXPECT_TRUE(q.hasSegment(1, 294.6, -40.4, 274.6, -60.4));
    EXPECT_FALSE(q.hasSegment(1, 294.6, -40.4, 294.6, -70.4));
    EXPECT_NEAR(p.FoldedLength, 140, 1e-6);
    EXPECT_NEAR(p.FoldedWidth, 80.4, 1e-6);
    EXPECT_NEAR(p.FoldedThickness, 5 * double(0.4f), 1e-12);
    EXPECT_EQ(p.GluingPoints, 3);
    EXPECT_NEAR(n.AltV1OffsetX, 589.2, 1e-6);

    // L <= W leaves out the middle edges of the length panels' flaps; glue marks on the flaps
    // of panels 2 and 4 and on the glue flap, four lines each.
    Fixture f;
    f.p.L = f.p.L2 = f.p.W = f.p.W2 = 50;
    GlueMarksOn(f.d);
    const LayerProbe wide = f.Run(kOpenCrash);
    EXPECT_EQ(wide.outlineProblem(), "");
    // x1 65: the outer and inner parts of panel 1's flap meet at (40, yb - 25).
    EXPECT_TRUE(wide.hasSegment(1, 40, -65.4 - 3, 40, -65.4));
    EXPECT_TRUE(wide.hasSegment(1, 40, -65.4, 50, -75.4));
    EXPECT_EQ(wide.countByKind(21), 12);
}

// The combined style carries the lid and the crash-lock bottom together.
TEST(EcmaTaperedTubes, LidWithCrashLockBottom) {
    Drawn r(kLidCrash);
    const LayerProbe& q = r.probe;
    EXPECT_EQ(q.outlineProblem(), "");
    EXPECT_TRUE(q.hasSegment(2, 15, 42, 115, 42));
    EXPECT_TRUE(q.hasSegment(2, 25, 81.1, 105, 81.1));
    EXPECT_TRUE(q.hasSegment(3, 109.8, -45.6, 95, -60.4));
    EXPECT_TRUE(q.hasSegment(1, 294.6, -40.4, 274.6, -60.4));
    const doc::ModelParams& p = r.p;
    EXPECT_NEAR(p.FoldedThickness, 5 * double(0.4f), 1e-12);
    EXPECT_EQ(p.GluingPoints, 3);
}

// The fanned blank's ends lean: set out in a grid at the nested measures, the copy beside (320 x
// 152 x 49, snap-lock) or the next column's copy in the row above (114 x 89 x 35, crash-lock) cut
// into the first. The rows stand the die height apart and a copy beside clears the widest row.
TEST(EcmaTaperedTube, GridCopiesClearEachOther) {
    struct Case {
        const char* style;
        double L, W, H, L2, W2, T, SL, TFH, O, DLCB;
    };
    for (const Case& c :
         {Case{kOpenSnap, 320, 152, 49, 352, 167.2, 0.5, 12, 18, 18, 4},
          Case{kOpenCrash, 114, 89, 35, 125, 97.587719298245617, 0.8, 10, 21, 21, 6.4}}) {
        SCOPED_TRACE(c.style);
        Fixture f;
        f.p.L = c.L, f.p.W = c.W, f.p.H = c.H, f.p.L2 = c.L2, f.p.W2 = c.W2;
        f.p.Thickness = static_cast<float>(c.T), f.p.GF = 13, f.p.SC = c.T, f.p.SL = c.SL;
        f.p.TFH = c.TFH, f.p.O = c.O, f.p.DLCB = c.DLCB, f.p.DH = 0;
        const LayerProbe probe = f.Run(c.style);
        ASSERT_EQ(probe.soundnessProblem(), "");
        const double W = f.n.PitchX, H = f.n.PitchY;
        const Box die = probe.dieBox();
        EXPECT_NEAR(H, die.maxY - die.minY, 1e-9);
        EXPECT_LE(W, die.maxX - die.minX);
        for (const double gap : {0.0, 0.5, 2.0}) {
            EXPECT_EQ(probe.crossingWith(probe, W + gap, 0), "") << gap;
            EXPECT_EQ(probe.crossingWith(probe, W + gap, H), "") << gap;
            EXPECT_EQ(probe.crossingWith(probe, W + gap, -H), "") << gap;
            EXPECT_EQ(probe.crossingWith(probe, 0, H + gap), "") << gap;
        }
    }
}
