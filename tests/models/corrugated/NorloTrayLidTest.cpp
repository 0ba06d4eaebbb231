#include <gtest/gtest.h>

#include <cmath>

#include "doc/Points.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k01 = "FLUTE NORLO_Bottom+Lid_01";
constexpr const char* k03 = "FLUTE NORLO_Bottom+Lid_03";

// Board B (t 3, td 1.5), L 300, H 100, end flaps A 40, base extension B 5: x0 151.5, x1 156.5,
// x2 259.5, x3 299.5.
void Tray(doc::ModelParams& p, double W, double C, double D) {
    p.L = 300;
    p.W = W;
    p.H = 100;
    p.GF = 40;  // A
    p.SC = 5;   // B
    p.L2 = C;
    p.W2 = D;
}

double Tan(double deg) {
    return doc::TanDeg(deg);
}

}  // namespace

// The corner flaps end at x0 + W/2 or at the end flap's edge, whichever is nearer; the inner
// edge rises at 10 degrees from x0 + 25 (sample 01) or 5 degrees from x0 + 10 (sample 03).
TEST(NorloBottomLid, CornerFlapEndAndRise) {
    struct Row {
        double W, D, XF;
    };
    const Row rows[] = {
        {296, 10, 299.5},                   // x0 + W/2 equals x3
        {400, 10, 299.5},                   // wide: limited to the end flap's edge
        {200, 10, 251.5}, {40, 10, 171.5},  // below x0 + 25: sample 01's inner edge falls
        {200, 0, 251.5},                    // no drop: the flap's top on the wall's top line
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.W);
        const double y0 = row.W / 2 + 1.5, yH = y0 + 101.5;
        {
            Fixture f;
            Tray(f.p, row.W, 50, row.D);
            const LayerProbe probe = f.Run(k01);
            const double rise = y0 + 6 + (row.XF - 176.5) * Tan(10);
            EXPECT_TRUE(probe.hasSegment(1, 176.5, y0 + 6, row.XF, rise));
            EXPECT_TRUE(probe.hasSegment(1, -row.XF, -rise, -row.XF, -(yH - row.D)));
            EXPECT_TRUE(probe.hasSegment(1, 151.5, yH, row.XF, yH - row.D));
            EXPECT_TRUE(probe.hasArc(1, 154.5, y0 + 3, 3, 90, 270));
            EXPECT_TRUE(probe.hasArc(1, -154.5, -(y0 + 3), 3, -90, 90));
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
        {
            Fixture f;
            Tray(f.p, row.W, 50, row.D);
            const LayerProbe probe = f.Run(k03);
            const double ye = y0 + 1.5, rise = ye + 10 + (row.XF - 161.5) * Tan(5);
            const double yc = ye + 10 - 5 / doc::CosDeg(5) + 5 * Tan(5);
            const double px = 166.5 - 5 * doc::SinDeg(5), py = yc + 5 * doc::CosDeg(5);
            EXPECT_TRUE(probe.hasSegment(1, px, py, row.XF, rise));
            EXPECT_TRUE(probe.hasSegment(1, row.XF, rise, row.XF, yH));
            EXPECT_TRUE(probe.hasSegment(1, -row.XF, yH, row.XF, yH));
            EXPECT_TRUE(probe.hasSegment(1, 161.5, ye, 161.5, yc));
            EXPECT_TRUE(probe.hasArc(1, 166.5, yc, 5, 95, 180));
            EXPECT_TRUE(probe.hasArc(1, -166.5, -yc, 5, -85, 0));
            EXPECT_TRUE(probe.hasArc(1, 166.5, -yc, 5, 180, 265));
            EXPECT_TRUE(probe.hasArc(1, -166.5, yc, 5, 0, 85));
            // The end flap widened by t/2.
            EXPECT_TRUE(probe.hasSegment(1, 299.5, -(ye - 26), 299.5, ye - 26));
            EXPECT_TRUE(probe.hasSegment(2, 156.5, -ye, 156.5, ye));
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
    }
}

// The lid's flap corners: the radius by the flap depth C, the band's lower bound taking the
// larger radius; the fillets run 4 to 90 and 90 to 176 degrees above, 184 to 356 below.
TEST(NorloBottomLid, LidCornerRadiusByFlapDepth) {
    struct Row {
        double C, r;
    };
    const Row rows[] = {{19.9, 3}, {20, 5}, {39.9, 5}, {40, 10}, {60, 15}, {79.9, 15}, {80, 20}};
    for (const char* name : {k01, k03}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(name) + " C " + std::to_string(row.C));
            Fixture f;
            Tray(f.p, 200, row.C, 10);
            const LayerProbe lid = f.Run(name, 1);
            const double yL = 104.5, yT = yL + row.C, k = row.C * Tan(4);
            const double cx = 156.5 - k - row.r * (1 - doc::SinDeg(4)) / doc::CosDeg(4);
            EXPECT_TRUE(lid.hasArc(1, cx, yT - row.r, row.r, 4, 90, 1e-4));
            EXPECT_TRUE(lid.hasArc(1, -cx, yT - row.r, row.r, 90, 176, 1e-4));
            EXPECT_TRUE(lid.hasArc(1, -cx, -(yT - row.r), row.r, 184, 270, 1e-4));
            EXPECT_TRUE(lid.hasArc(1, cx, -(yT - row.r), row.r, 270, 356, 1e-4));
            EXPECT_TRUE(lid.hasSegment(1, -cx, yT, cx, yT, 1e-4));
            EXPECT_TRUE(lid.hasSegment(2, -156.5, yL, 156.5, yL));
            EXPECT_EQ(lid.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(lid), "");
            // The lid's results and layout: its own die box, one board thick.
            EXPECT_DOUBLE_EQ(f.p.LidFoldedLength, 313);
            EXPECT_NEAR(f.p.LidFoldedWidth, 2 * yT, 1e-9);
            EXPECT_DOUBLE_EQ(f.p.LidFoldedThickness, 3);
            EXPECT_EQ(f.n.LidOptimalSet, 1);
            EXPECT_EQ(f.n.OptimalSet, 1);
            EXPECT_DOUBLE_EQ(f.n.LidAltV1OffsetX, 313);
            EXPECT_DOUBLE_EQ(f.n.LidAltV1OffsetY, 0);
        }
    }
}
