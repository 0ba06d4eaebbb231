/*
 * Runs one folding box model through the generator and compares the parameters it writes, the
 * knife lines and arcs of layer 0, and the layout values with figures worked out by hand. Each
 * test fills a Sample, presets fields whose fate matters, calls Run, and only then reads the
 * results. Expected coordinates build up from the running panel edges X1 to X4, with y measured
 * from mid-height, so h is half of H.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
namespace mp = model_probe;

namespace {

const char* const kSlotted = "FOLDING Zelvar ZL-003";

}  // namespace

// The sizes the box sets from W and L at the band edges, written over whatever the designer
// typed, and drawn: the glue flap, the slots, the short cuts beside the dust flaps and the
// dust flaps' height.
TEST(FoldingSlottedTucks, SizesFromWidthAndLength) {
    // L and W are inputs. A, pH, S and f are compared with stored parameters, while g shows only
    // through the drawn lines.
    struct Case {
        double L, W;
        double A, pH, S, g, f;
    };
    // Rows pair widths on either side of a band edge. In these rows f is W/2 plus 4.5, 6 or 7 by
    // band until a limit applies: W 30.9 gives 15.45 + 6 = 21.45, and 40 by 40 gives 18 instead of
    // 27.
    const Case cases[] = {
        {200, 14, 10, 10, 5, 3, 11.5},    {200, 14.1, 12, 10, 5, 3, 11.55},
        {200, 18.9, 12, 10, 5, 3, 13.95}, {200, 19, 12, 13, 5, 3, 15.5},
        {200, 30.9, 12, 13, 5, 3, 21.45}, {200, 31, 12, 15, 6, 4, 22.5},
        {200, 45.9, 12, 15, 6, 4, 29.95}, {200, 46, 12, 16, 6, 4, 30},  // no higher than 30
        {40, 40, 12, 15, 6, 4, 18},                                     // a short box: L/2 - 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("L " + std::to_string(c.L) + " W " + std::to_string(c.W));
        const float t = 0.5f;
        // The 99s match no expected size, so a value left unwritten fails.
        Sample s(t, c.L, c.W, 80, {{'A', 99}, {'B', 99}, {'H', 99}});
        s.p.SL = 99;
        s.p.DH = 99;
        s.Run(kSlotted);
        EXPECT_EQ(mf::ParamField(s.p, 'A'), c.A);
        EXPECT_EQ(mf::ParamField(s.p, 'B'), 0.5);
        EXPECT_EQ(mf::ParamField(s.p, 'H'), c.pH);
        EXPECT_EQ(s.p.SL, c.S);
        EXPECT_NEAR(s.p.DH, c.f, 1e-12);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        const double h = 40, X1 = c.A + c.L - t, X2 = X1 + c.W;
        const double yc = h + t + c.W - 1.5 + 0.7;
        // 0.2679492 is tan 15 degrees, the slope of the glue flap's edge.
        ExpectLines(p,
                    {mp::K(0, h - c.A * 0.2679492, c.A, h), mp::K(c.A - t, yc, c.A - t + c.S, yc),
                     mp::K(X2 - 0.75, h + c.g, X2 - 0.75, h),
                     mp::K(X1 + 4, h + c.f, X2 - 0.75 - std::tan(M_PI / 12) * (c.f - c.g - 2) - 2,
                           h + c.f)},
                    1e-9);
    }
}

// The rounded tuck flaps meet their free edges, the layout values and the untouched steps 3
// and 11.
TEST(FoldingSlottedTucks, TuckFlapsAndLayout) {
    Sample s(0.5f, 120, 50, 80);
    // Sentinels: a write to either step during Run would replace them.
    s.n.AltV1StepX = 123;
    s.n.AltV2StepX = 456;
    s.Run(kSlotted);
    const LayerProbe p = s.Layer(0);
    const double t = 0.5, A = 12, pH = 16, h = 40, X1 = A + 120 - t, X2 = X1 + 50, X3 = X2 + 120,
                 X4 = X3 + 50 - t;
    const double yc = h + t + 50 - 1.5 + 0.7, y3 = h + t + 50 - 1.5 + pH, f = 30;
    // The arc climbs pH - 0.7 = 15.3 on radius 18, so psi is asin(0.85), about 58.2 degrees; v,
    // about 9.02, is where it meets the straight edge at y3.
    const double rho = pH + 2, u = t + rho, psi = std::asin((pH - 0.7) / rho) * 180 / M_PI;
    const double v = u - std::sqrt(rho * rho - (pH - 0.7) * (pH - 0.7));
    ExpectArcs(p, mf::kKnife,
               {{A - t + u, yc, rho, 180 - psi, 180},
                {X1 - u, yc, rho, 0, psi},
                {X2 + u, -yc, rho, 180, 180 + psi},
                {X3 - t - u, -yc, rho, -psi, 0}},
               1e-9);
    ExpectLines(p, {mp::K(A - t + v, y3, X1 - v, y3), mp::K(X2 + v, -y3, X3 - t - v, -y3)}, 1e-9);
    EXPECT_NEAR(s.n.PitchX, p.dieBox().maxX - p.dieBox().minX, 1e-9);
    EXPECT_NEAR(s.n.PitchY, y3 + h, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetX, X4, 1e-9);
    EXPECT_EQ(s.n.AltV1StepX, 123);
    EXPECT_NEAR(s.n.AltV1OffsetY, y3 + h + f, 1e-9);
    EXPECT_NEAR(s.n.AltV1StepY, y3 + h + f, 1e-9);
    EXPECT_NEAR(s.n.AltV2OffsetX, X3 + A, 1e-9);
    EXPECT_EQ(s.n.AltV2StepX, 456);
    // Here 145 beats 2 * 70 = 140.
    EXPECT_NEAR(s.n.AltV2OffsetY, std::max(y3 + h, 2 * (h + f)), 1e-9);
    EXPECT_NEAR(s.n.AltV2StepY, s.n.AltV2OffsetY, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.GapMode, 0);
}
