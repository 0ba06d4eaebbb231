#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
namespace mp = model_probe;

namespace {

const char* const kPlain = "FOLDING Castrel Videdov-Evevovazez_01";
const char* const kRim = "FOLDING Castrel Videdov-Evevovazez_02";

// A 200 x 150 base with walls of 50 flared by the given rise at each side.
Sample Tray(double rise, double angle, double F = 10) {
    return Sample(0.5f, 200, 150, 50,
                  {{'A', 200 + 2 * rise}, {'B', 150 + 2 * rise}, {'F', F}, {'L', angle}});
}

}  // namespace

// The corner flaps' angle: 30 degrees up to parameter L 25, parameter L + 5 above; upright
// walls (A = L, B = W) get their corner flaps all the same. The two flap edges of a corner end
// at their crossing, where the accordion fold from the base corner ends.
TEST(FoldingFlaredTrays, CornerFlapAngle) {
    struct Case {
        const char* name;
        double rise, angle, alpha;
    };
    const Case cases[] = {
        {kPlain, 8.8, 10, 30}, {kPlain, 8.8, 25, 30}, {kPlain, 8.8, 25.5, 30.5},
        {kPlain, 0, 10, 30},   {kRim, 8.8, 10, 30},   {kRim, 0, 39, 44},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " rise " + std::to_string(k.rise) + " angle " +
                     std::to_string(k.angle));
        Sample s = Tray(k.rise, k.angle);
        s.Run(k.name);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
        ExpectDoublySymmetric(p);
        const double A = 200 + 2 * k.rise, B = 150 + 2 * k.rise, H = 50, c = 100, d = 75;
        const double ta = static_cast<double>(static_cast<float>(std::tan(k.alpha * M_PI / 180)));
        // The crossing of the edge from (A/2, yH) falling by tan(alpha) and the edge from
        // (xH, B/2) running in by tan(alpha).
        const double x0 = A / 2, y0 = d + H, x1 = c + H, y1 = B / 2;
        // (x0 + u H, y0 - u k) = (x1 - v k, y1 + v H) with k = ta H.
        const double kk = ta * H;
        const double det = H * H - kk * kk;
        const double u = ((x1 - x0) * H + (y1 - y0) * kk) / det;
        const double px = x0 + u * H, py = y0 - u * kk;
        ExpectLines(p, {mp::K(x0, y0, px, py), mp::K(x1, y1, px, py), mp::C(c, d, px, py)}, 1e-6);
    }
    // At 45 degrees the two edges of an upright corner are parallel: they stay as drawn and no
    // fold is added.
    Sample s = Tray(0, 40);
    s.Run(kPlain);
    const LayerProbe p = s.Layer(0);
    EXPECT_TRUE(p.allFinite());
    EXPECT_EQ(p.countByKind(mf::kCrease), 4 + 8);
}

// The rim of _02: each band F shorter at each end than the one below it, the top band ending
// in a quarter circle, a 45-degree edge and an eighth circle.
TEST(FoldingFlaredTrays, RimBands) {
    const double F = 12, A = 217.6, yH = 125;
    Sample s = Tray(8.8, 10, F);
    s.Run(kRim);
    const LayerProbe p = s.Layer(0);
    const double e = static_cast<double>(static_cast<float>(std::tan(M_PI / 8))) * F;
    const double r2 = static_cast<double>(std::sqrt(2.0f));
    ExpectLines(p,
                {mp::C(-A / 2, yH, A / 2, yH), mp::C(-A / 2 + F, yH + F, A / 2 - F, yH + F),
                 mp::C(-A / 2 + 2 * F, yH + 2 * F, A / 2 - 2 * F, yH + 2 * F),
                 mp::K(-A / 2 + 3 * F + e, yH + 3 * F, A / 2 - 3 * F - e, yH + 3 * F),
                 mp::K(A / 2 - F, yH + F, A / 2 - 2 * F - F / r2, yH + 2 * F + F / r2)},
                1e-9);
    ExpectArcs(p, mf::kKnife,
               {{A / 2 - F, yH, F, 0, 90},
                {A / 2 - 3 * F - e, yH + 2 * F, F, 45, 90},
                {-(A / 2 - F), yH, F, 90, 180},
                {-(A / 2 - 3 * F - e), yH + 2 * F, F, 90, 135},
                {A / 2 - F, -yH, F, 270, 360},
                {A / 2 - 3 * F - e, -yH - 2 * F, F, 270, 315}},
               1e-9);
}

// The layout values, the flat size from the recomputed extents and the dimension lines that
// span them.
TEST(FoldingFlaredTrays, LayoutAndFlatSize) {
    for (const char* name : {kPlain, kRim}) {
        SCOPED_TRACE(name);
        Sample s = Tray(8.8, 10);
        s.Run(name, 1);
        EXPECT_EQ(s.d.m_nCurrentLayer, 0);
        const LayerProbe p = s.Layer(0);
        ExpectDieBoxOfElements(p);
        const Box die = p.dieBox();
        const double Y = std::string(name) == kRim ? 125 + 30 : 125;
        EXPECT_EQ(s.n.PitchX, 300);
        EXPECT_EQ(s.n.PitchY, 2 * Y);
        EXPECT_EQ(s.n.AltV1OffsetX, 0);
        EXPECT_EQ(s.n.AltV1StepX, 300);
        EXPECT_EQ(s.n.AltV1OffsetY, 2 * Y);
        EXPECT_EQ(s.n.AltV1StepY, 2 * Y);
        EXPECT_EQ(s.n.AltV2StepX, 300);
        EXPECT_EQ(s.n.AltV2StepY, 2 * Y);
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(s.n.GapMode, 0);
        EXPECT_EQ(s.n.OptimalSet, 1);
        EXPECT_EQ(s.p.FoldedLength, die.maxX - die.minX);
        EXPECT_EQ(s.p.FoldedWidth, die.maxY - die.minY);
        EXPECT_EQ(s.p.FoldedThickness, 0.5);
        EXPECT_EQ(s.p.GluingPoints, 0);
        EXPECT_TRUE(p.hasDimension(die.minX, die.minY - 40, die.maxX, die.minY - 40));
        EXPECT_TRUE(p.hasDimension(die.maxX + 40, die.minY, die.maxX + 40, die.maxY));
    }
}
