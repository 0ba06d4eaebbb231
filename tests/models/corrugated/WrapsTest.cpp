#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

// Board B: t 3, fa 3, THK 1.5, td 1.5; L 300, W 200, H 150.
struct Wrap0914 {
    double T, x1, x2, x3, x4;
};
Wrap0914 Outside(double W, double H) {
    const double t = 3, fa = 3;
    Wrap0914 s;
    s.T = 2 * W + 3 * H - 10 * t + 4 * fa;
    s.x1 = -s.T / 2 + H - 2 * t + fa / 2;
    s.x2 = s.x1 + W - 3 * t + fa;
    s.x3 = s.x2 + H - 2 * t + fa;
    s.x4 = s.x3 + W - 2 * t + fa;
    return s;
}

}  // namespace

TEST(Wraps0914, PanelsCreasesAndOutline) {
    Fixture f;
    const LayerProbe probe = f.Run("FLUTE 0914 Outside");
    const Wrap0914 s = Outside(200, 150);
    EXPECT_DOUBLE_EQ(s.T, 832.0);
    ExpectLines(probe,
                {C(s.x1, -150, s.x1, 150), C(s.x2, -150, s.x2, 150), C(s.x3, -150, s.x3, 150),
                 C(s.x4, -150, s.x4, 150), K(-416, -150, 416, -150), K(-416, 150, 416, 150),
                 K(-416, -150, -416, 150), K(416, -150, 416, 150)});
    ExpectCounts(probe, {.knives = 4, .creases = 4, .arcs = 0});  // no lock: no holes
    ExpectDieBox(probe, -416, -150, 416, 150);
    ExpectFields(f.d, {{FIELD(p.FoldedLength), 832},
                       {FIELD(p.FoldedWidth), 300},
                       {FIELD(n.AltV1StepX), 832},
                       {FIELD(n.AltV1OffsetY), 300},
                       {FIELD(n.AltV2StepX), 0},
                       {FIELD(n.OptimalSet), 1}});
    // v2 exchanges W and H in the panels.
    Fixture g;
    const LayerProbe v2 = g.Run("FLUTE 0914 Outside v2");
    const Wrap0914 s2 = Outside(150, 200);
    ExpectLines(v2, {C(s2.x1, -150, s2.x1, 150), C(s2.x4, -150, s2.x4, 150)});
    ExpectDieBox(v2, -s2.T / 2, -150, s2.T / 2, 150);
}

// The holes sit 22.5 left of the first crease, or in the middle of a first panel narrower than
// 45; one hole per count at the middles of equal strips; locks 1 and 2 draw the same row.
TEST(Wraps0914, HoleRowsByCountPanelAndLock) {
    struct Row {
        double H;
        int count, lock;
        int holes;
        double e;
        double firstY;
    };
    const Row rows[] = {
        {150, 2, 1, 2, 22.5, -75},  {150, 2, 2, 2, 22.5, -75}, {150, 1, 1, 1, 22.5, 0},
        {40, 3, 1, 3, 17.75, -100}, {150, 0, 1, 0, 0, 0},      {150, -4, 1, 0, 0, 0},
        {150, 2, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("H " + std::to_string(r.H) + " count " + std::to_string(r.count) + " lock " +
                     std::to_string(r.lock));
        Fixture f;
        f.p.H = r.H;
        f.p.BottomLocksL = r.count;
        f.p.Closing = r.lock;
        const LayerProbe probe = f.Run("FLUTE 0914 Outside");
        EXPECT_EQ(probe.arcCountByKind(1), 2 * r.holes);
        EXPECT_EQ(probe.countByKind(2), 4 + r.holes);
        if (r.holes == 0) continue;
        const Wrap0914 s = Outside(200, r.H);
        const double O = 12.5, t = 3;  // parameter O
        EXPECT_TRUE(probe.hasArc(1, s.x1 - r.e, r.firstY, O, 0, 360));
        const double a = std::sqrt(O * O - (O - t) * (O - t));
        const double alpha = std::asin(a / O) * 180.0 / M_PI;
        const double xb = s.T / 2 - r.e + 1.5 - t;
        EXPECT_TRUE(probe.hasArc(1, xb, r.firstY, O, alpha, 360 - alpha, 1e-9));
        EXPECT_TRUE(probe.hasSegment(2, xb + O - t, r.firstY - a, xb + O - t, r.firstY + a));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

namespace {

double QuistalX1(double W, double H, double B) {
    const double THK = 1.5, td = 1.5;
    const double T = 3 * W + 2 * H - 10 * THK - td - B;
    return -T / 2 + W - 2 * THK - td;
}

}  // namespace

// Without a lock the first crease runs the full length; with one the two tongues sit at
// -7L/24 and +7L/24 and the crease is interrupted there.
TEST(WrapsQuistal, ClosureByLockType) {
    const double x1 = QuistalX1(200, 150, 2);
    Fixture open;
    const LayerProbe plain = open.Run("FLUTE Quistal 0914 Outside Open");
    ExpectLines(plain, {C(x1, -150, x1, 150)});
    ExpectCounts(plain, {.knives = 4, .creases = 4, .arcs = 0});
    for (int lock : {1, 2}) {
        Fixture f;
        f.p.Closing = lock;
        const LayerProbe probe = f.Run("FLUTE Quistal 0914 Outside Open");
        const double c = 300.0 * 140.0 / 480.0, g = 22.5 - 1.45454546;
        EXPECT_DOUBLE_EQ(c, 7.0 * 300.0 / 24.0);
        ExpectLines(probe, {C(x1, -c + g, x1, c - g), C(x1, -c - g, x1, -150),
                            C(x1, c + g, x1, 150), C(x1 - 23, c - 23.5, x1 - 23, c + 23.5),
                            K(x1 - 11, -c - 23.5, x1 - 11, -c + 23.5)});
        ExpectNoLines(probe, {C(x1, -150, x1, 150)});
        EXPECT_EQ(probe.arcCountByKind(1), 8);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The closed wraps' ears: at full width the outer edge lies 6 left of the first crease and the
// rounded corner ends on the end edge at the first crease; a short wrap narrows them to
// L/2 - t. The transport size includes the ears and flaps.
TEST(WrapsQuistal, EarsOfTheClosedWraps) {
    struct Row {
        const char* name;
        double L;
        double s;
    };
    const double P2 = 150 - 3 - 2;  // H - 2 THK - B
    const Row rows[] = {
        {"FLUTE Quistal 0914 Outside Closed 2", 400, P2 + 3 + 6},
        {"FLUTE Quistal 0914 Outside Closed 1", 400, P2 + 3 + 6},
        {"FLUTE Quistal 0914 Outside Closed 2", 300, 150 - 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " L " + std::to_string(r.L));
        Fixture f;
        f.p.L = r.L;
        const LayerProbe probe = f.Run(r.name);
        const double x1 = QuistalX1(200, 150, 2), x2 = x1 + P2;
        const double y1 = r.L / 2 - 1.5, y2 = y1 + 150 - 3 - 1.5 - 0.5;
        const double xo = x2 + 3 - r.s;
        if (r.s == P2 + 9) {
            EXPECT_NEAR(xo, x1 - 6, 1e-9);
        }
        ExpectLines(probe, {K(xo, y2, xo, r.L / 2 + 10), C(x2 + 3, y1, x2 + 3, y2)});
        const double R = 11.33333333;
        EXPECT_TRUE(probe.hasArc(1, xo + R, r.L / 2 + 10, R, 180, 241.92751286));
        const double end = (180 + 61.92751286) * M_PI / 180.0;
        EXPECT_NEAR(xo + R + R * std::cos(end), xo + 6, 1e-6);
        EXPECT_NEAR(r.L / 2 + 10 + R * std::sin(end), r.L / 2, 1e-6);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(f.p.FoldedWidth, probe.dieBox().maxY - probe.dieBox().minY);
        EXPECT_NEAR(probe.dieBox().maxY, y2, 1e-9);
    }
}
