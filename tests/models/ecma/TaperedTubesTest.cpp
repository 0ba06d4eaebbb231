#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/ecma/KnifeRow.h"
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
    // Dust flap of panel 2: a board off the lid panel's crease, c = max(2T, T + 0.5) off panel
    // 3's; chamfer 3, lean 4T, top at yd 60, inset e = tan 15 x 9 + 3.4.
    const double e = std::tan(15 * kPi / 180) * 9 + 3.4;
    const double b = double(0.4f), c = std::max(2 * b, b + 0.5);
    EXPECT_TRUE(q.hasSegment(1, 115, 40, 115 + b, 40, 1e-5));
    EXPECT_TRUE(q.hasSegment(1, 115 + b, 40, 118 + b, 43, 1e-5));
    EXPECT_TRUE(q.hasSegment(1, 118 + b, 43, 119.6 + b, 60, 1e-5));
    EXPECT_TRUE(q.hasSegment(1, 119.6 + b, 60, 155 - e, 60, 1e-5));
    EXPECT_TRUE(q.hasSegment(1, 155 - c - 3, 51, 155 - c, 48, 1e-5));
    EXPECT_TRUE(q.hasSegment(1, 155 - c, 48, 155 - c, 40, 1e-5));
    EXPECT_TRUE(q.hasSegment(2, 115 + b, 40, 155 - c, 40, 1e-5));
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

// A low tube with a top much wider than its bottom (224 x 224 x 86 widening to 246, as the dialog
// fills it on 0.6 mm board): fanned out, panel 2's and 4's flaps turned over the upright edges of
// panel 1's and 3's flaps beside them. Those edges now lean from their knees alongside the next
// flaps, and the die is sound with the lid or without it.
TEST(EcmaTaperedTubes, CrashLockFlapsClearTheNextPanelsOnALowWideningTube) {
    for (const char* style : {kOpenCrash, kLidCrash}) {
        SCOPED_TRACE(style);
        Fixture f;
        f.p.L = f.p.W = 224, f.p.H = 86, f.p.L2 = f.p.W2 = 246;
        f.p.Thickness = 0.6f, f.p.GF = 13, f.p.SC = 0.6, f.p.O = 22, f.p.DLCB = 4.8;
        f.p.MFA = 10, f.p.BEA = 5, f.p.SL = 12, f.p.TFH = 19, f.p.TC = 10, f.p.DH = 132.25;
        f.p.LidLocksL = f.p.LidLocksW = 2, f.p.LidLLL = f.p.LidLLW = 49;
        const LayerProbe probe = f.Run(style);
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
    }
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

namespace {

// The row measure the tubes' layout once took: the leftmost and rightmost knife at every
// element's end, every arc's top, bottom, left and right point and every 0.02 mm of the die's
// height between; an arc may bulge past a row between two of these.
double ScannedRow(const std::vector<doc::CLinia>& lines, const std::vector<doc::CLuk>& arcs) {
    auto onArc = [](const doc::CLuk& a, double angle) {
        auto turn = [](double x) {
            x = std::fmod(x, 360.0);
            return x < 0.0 ? x + 360.0 : x;
        };
        const double sweep = turn(a.endAngle - a.startAngle);
        return turn(angle - a.startAngle) <= (sweep == 0.0 ? 360.0 : sweep) + 1e-9;
    };
    std::vector<double> levels;
    for (const doc::CLinia& l : lines) levels.insert(levels.end(), {l.y1, l.y2});
    for (const doc::CLuk& a : arcs)
        for (const double angle : {a.startAngle, a.endAngle, 0.0, 90.0, 180.0, 270.0})
            if (onArc(a, angle)) levels.push_back(a.cy + a.radius * std::sin(angle * kPi / 180.0));
    if (levels.empty()) return 0.0;
    const auto [minY, maxY] = std::minmax_element(levels.begin(), levels.end());
    for (double y = *minY, top = *maxY; y < top; y += 0.02) levels.push_back(y);
    double widest = 0.0;
    for (const double y : levels) {
        double lo = 1e300, hi = -1e300;
        auto take = [&](double x) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        };
        for (const doc::CLinia& l : lines) {
            if (y < std::min(l.y1, l.y2) || y > std::max(l.y1, l.y2)) continue;
            if (l.y1 == l.y2) {
                take(l.x1);
                take(l.x2);
            } else {
                take(l.x1 + (l.x2 - l.x1) * (y - l.y1) / (l.y2 - l.y1));
            }
        }
        for (const doc::CLuk& a : arcs) {
            const double v = (y - a.cy) / a.radius;
            if (!(v >= -1.0 && v <= 1.0)) continue;
            const double angle = std::asin(v) * 180.0 / kPi;
            if (onArc(a, angle)) take(a.cx + a.radius * std::cos(angle * kPi / 180.0));
            if (onArc(a, 180.0 - angle)) take(a.cx - a.radius * std::cos(angle * kPi / 180.0));
        }
        if (hi > lo) widest = std::max(widest, hi - lo);
    }
    return widest;
}

double RoundedStep(double row) {
    return std::ceil((row + 1e-3) * 100.0) / 100.0;
}

}  // namespace

// The widest knife row found from the outline's ends and turning points is the one a scan of
// the whole height finds, over many sizes, boards, closings and bottoms of the four tubes: the
// same step to the hundredth, and never narrower than a row the scan measured.
TEST(EcmaTaperedTube, WidestRowFromTheOutlineAsTheScanFindsIt) {
    std::uint64_t seed = 67;
    auto pick = [&](double lo, double hi) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    int measured = 0, withArcs = 0;
    for (int i = 0; i < 120; ++i) {
        for (const char* style : {kOpenSnap, kLidSnap, kOpenCrash, kLidCrash}) {
            Fixture f;
            doc::ModelParams& p = f.p;
            p.L = pick(30, 400), p.W = pick(20, 250), p.H = pick(15, 300);
            p.L2 = p.L * pick(0.75, 1.25), p.W2 = p.W * pick(0.75, 1.25);
            p.Thickness = static_cast<float>(pick(0.3, 1.0));
            p.GF = pick(8, 25), p.SC = pick(0, 2), p.DH = pick(0, 40), p.SL = pick(3, 15);
            p.TFH = pick(8, 30), p.O = pick(0, 25), p.TC = pick(0, 10);
            p.Closing = static_cast<int>(pick(0, 3));
            p.LidLocksL = 1 + static_cast<int>(pick(0, 3)), p.LidLLL = pick(10, 40);
            p.DLCB = pick(3, 8), p.BEA = pick(0, 20), p.MFA = pick(0, 30);
            if (i % 2) GlueMarksOn(f.d);
            f.Run(style);
            f.d.m_nCurrentLayer = 0;
            std::vector<doc::CLinia> lines;
            std::vector<doc::CLuk> arcs;
            for (int k = 0; k < f.d.GetLineCount(); ++k)
                if (f.d.GetLine(k)->kind == 1) lines.push_back(*f.d.GetLine(k));
            for (int k = 0; k < f.d.GetArcCount(); ++k)
                if (f.d.GetArc(k)->kind == 1) arcs.push_back(*f.d.GetArc(k));
            if (lines.empty()) continue;
            SCOPED_TRACE(testing::Message()
                         << style << " case " << i << ": " << p.L << " x " << p.W << " x " << p.H);
            const double scanned = ScannedRow(lines, arcs);
            const double found = models::ecma::WidestRow(lines, arcs);
            EXPECT_GE(found, scanned - 1e-9);
            EXPECT_LE(found, scanned + 1e-3);
            EXPECT_EQ(RoundedStep(found), RoundedStep(scanned));
            ++measured;
            withArcs += !arcs.empty();
        }
    }
    EXPECT_GT(measured, 400);
    EXPECT_GT(withArcs, 250);
}

// Where an arc bulges out the row is widest at the height where its tangent parallels the
// other side, which no end of an element gives: a half circle of radius 10 on the left and a
// line leaning out by a half on the right, 30 from the circle's bottom, are widest at
// 35 + 5 sqrt 5 (the height 2 sqrt 5 above the centre), and a second arc on the right, bulging
// the other way, where the two tangents parallel at the height 30 / 14: 50 + sqrt 187.
TEST(EcmaTaperedTube, WidestRowAtAnArcsTangent) {
    const std::vector<doc::CLinia> lines{doc::CLinia(1, 30, -10, 40, 10)};
    const std::vector<doc::CLuk> left{doc::CLuk(1, 0, 0, 10, 90, 270)};
    EXPECT_NEAR(models::ecma::WidestRow(lines, left), 35 + 5 * std::sqrt(5.0), 1e-12);
    EXPECT_LT(ScannedRow(lines, left), 35 + 5 * std::sqrt(5.0));
    const std::vector<doc::CLuk> both{doc::CLuk(1, 0, 0, 10, 90, 270),
                                      doc::CLuk(1, 50, 3, 4, 270, 90)};
    EXPECT_NEAR(models::ecma::WidestRow({}, both), 50 + std::sqrt(187.0), 1e-9);
    EXPECT_EQ(models::ecma::WidestRow({}, {}), 0.0);
    EXPECT_EQ(models::ecma::WidestRow(std::vector<doc::CLinia>{doc::CLinia(1, 0, 0, 0, 5)}, {}),
              0.0);
}
