#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k01 = "FLUTE Box+Insert_01";
constexpr const char* k02 = "FLUTE Box+Insert_02";
constexpr double kPi = 3.141592653589793;

double Tan(double deg) {
    return std::tan(deg * kPi / 180);
}

// The crease positions of the typical box (A 30, L 300, W 200, fa 3, t 3, H 150, B 2).
constexpr double X1 = 333, X2 = 536, X3 = 839, X4 = 1039, Y1 = 100, Y2 = 256, Y4 = 458;

}  // namespace

// The tuck flap's and the lock tab's corner radius (10 from PH 20 on, else 5), the insert row's
// slot sizes w5 (W/5 up to 20), h35 and h15, and the relief holes' crossing offsets, which are 0
// for G = 0: the creases along the bottom crease then run to the hole centres and the vertical
// creases start on it.
TEST(BoxInsert01, SizesByParameter) {
    struct Row {
        const char* what;
        double PH, W, H, G;
        double r, w5, h35, h15;
    };
    const Row rows[] = {
        {"PH 20", 20, 200, 150, 1, 10, 20, 35, 15}, {"PH 19.99", 19.99, 200, 150, 1, 5, 20, 35, 15},
        {"W 100", 30, 100, 150, 1, 10, 20, 35, 15}, {"W 80", 30, 80, 150, 1, 10, 16, 35, 15},
        {"H 70", 30, 200, 70, 1, 10, 20, 35, 15},   {"H 30", 30, 200, 30, 1, 10, 20, 15, 13},
        {"G 0", 30, 200, 150, 0, 10, 20, 35, 15},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Fixture f;
        f.p.TFH = row.PH, f.p.W = row.W, f.p.H = row.H, f.p.SE = row.G;
        f.p.Closing = 1;
        const LayerProbe probe = f.Run(k01);
        const double W = row.W, H = row.H, x1 = 30 + 300 + 3, x2 = x1 + W + 3;
        const double y2 = W / 2 + H + 6, y4 = y2 + 2 + W, xm = x2 + 151.5, r = row.r;
        ExpectArcs(probe, 1,
                   {{30 + 1.5 + r, y4 + row.PH - r, r, 90, 180},
                    {xm - 25 + r, y2 + row.PH - r, r, 90, 180}});
        ExpectLines(probe, {K(x1 - W / 2 + row.w5, -25, x1 - W / 2 - 3.5, -25),
                            K(x1 - 12 - row.h15, -1.5, x1 - 12, -1.5 - row.h35)});
        if (row.G == 0) {
            ExpectLines(probe, {C(x1, W / 2, x2, W / 2), C(x1, W / 2, x1, y2)});
        } else {
            EXPECT_FALSE(probe.hasSegment(2, x1, W / 2, x1, y2));
        }
        // A narrow short panel or a low insert leaves no room for the slots and the corner.
        if (row.W == 200 && row.H >= 70) {
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
    }
}

// The insert's rounded corner: rf = min(trunc((length of the -t line - 2)/2), trunc(25 - t - 2)),
// the fillet arcs at both its ends. A radius of 0 or below adds no arcs but still moves the
// lines' ends by it.
TEST(BoxInsert01, InsertCornerRadius) {
    struct Row {
        float t;
        double W, rf;
    };
    // The -t line runs from X + W/2 + fa/2 - w5 - 5 to where the edge turned by 2J meets it.
    for (const Row& row : {Row{3, 200, 18}, Row{3, 250, 20}, Row{1, 250, 22}, Row{24, 200, -21}}) {
        SCOPED_TRACE(row.t);
        Fixture f;
        SetBoard(f.p, row.t, row.t / 2);
        f.p.W = row.W;
        const LayerProbe probe = f.Run(k01);
        const double t = row.t, fa = 3, X = 30 + 300 + fa, rf = row.rf;
        const double x1 = X + row.W / 2 + fa / 2 - 20 - 5;
        EXPECT_TRUE(probe.hasSegment(1, x1, -25, x1, -t - rf)) << "the slot's side ends at -t - rf";
        const bool arcs = rf > 0;
        EXPECT_EQ(probe.hasArc(1, x1 - rf, -t - rf, rf, 0, 90), arcs);
        if (arcs) {
            // The turned edge: from its foot at (X + 4t, -H) up at 2J (10 degrees) off vertical.
            const double px = X + 4 * t + (150 - t) * Tan(10), a2 = px + rf * Tan(40);
            EXPECT_TRUE(probe.hasArc(1, a2, -t - rf, rf, 90, 170, 1e-6));
            EXPECT_TRUE(probe.hasSegment(1, x1 - rf, -t, a2, -t, 1e-6));
            EXPECT_EQ(probe.outlineProblem(), "");
        }
    }
}

// Each closing draws exactly its rows: the plain top edge, the lock tab with the lid's slot (the
// lid's front crease in two pieces round it), or the thumb cut; a value outside the list is drawn
// as no lock. The N parameter keeps the user's value.
TEST(BoxInsert01, Closings) {
    for (int closing : {0, 1, 2, 7}) {
        SCOPED_TRACE(closing);
        Fixture f;
        f.p.Closing = closing;
        const LayerProbe probe = f.Run(k01);
        const double xm = 687.5, xl = 181.5, O = 12.5;
        EXPECT_EQ(probe.hasSegment(1, X2 - 4.5, Y2, X3 + 4.5, Y2), closing == 0 || closing == 7);
        EXPECT_EQ(probe.hasSegment(1, xm - 25, Y2 - 30, xm - 25, Y2 + 20), closing == 1);
        EXPECT_EQ(probe.hasSegment(2, xm - 25, Y2 - 30, xm + 25, Y2 - 30), closing == 1);
        EXPECT_EQ(probe.hasArc(1, xl, Y4 + 4.5, O, 180, 360), closing == 1);
        EXPECT_EQ(probe.hasArc(1, xm, Y2, O, 180, 360), closing == 2);
        EXPECT_EQ(probe.countHorizontal(2, Y4), closing == 1 ? 2 : 1);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(f.p.O, 30);
    }
}

// The results: hints of copies turned side by side, the v2 step to the turned copy the largest of
// 2 (Y2 + C), 2 (Y2 + PH) with the lock and Y4 + PH + min y; the transport size of the folded
// tube, 7 boards thick, glued in three points.
TEST(BoxInsert01, Results) {
    for (int closing : {0, 1}) {
        SCOPED_TRACE(closing);
        Fixture f;
        f.p.Closing = closing;
        f.p.TFH = 40;
        const LayerProbe probe = f.Run(k01);
        const Box box = probe.dieBox();
        EXPECT_DOUBLE_EQ(box.minY, -150);
        const double toTurned =
            std::max({2 * (Y2 + 35), closing == 1 ? 2 * (Y2 + 40) : 0.0, Y4 + 40 - 150});
        ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), box.maxX + 1.5},
                           {FIELD(n.AltV1StepX), X4},
                           {FIELD(n.AltV1OffsetY), Y4 + 40 + Y2 + 35},
                           {FIELD(n.AltV1StepY), 300},
                           {FIELD(n.PitchX), X4 - box.minX},
                           {FIELD(n.AltV2OffsetX), X1 + 1.5 + box.maxX},
                           {FIELD(n.AltV2StepX), 306 + box.maxX},
                           {FIELD(n.AltV2OffsetY), toTurned},
                           {FIELD(n.AlternateAlongY), 1},
                           {FIELD(n.GapMode), 1},
                           {FIELD(p.FoldedLength), X3 - X1 + 3},
                           {FIELD(p.FoldedWidth), box.maxY - Y1 + 1.5},
                           {FIELD(p.FoldedThickness), 21},
                           {FIELD(p.GluingPoints), 3}});
    }
}

// The second sample's plainer insert row: the bottom flaps' edges at J down to the insert, the
// creases in the middle of the long panels, the insert's edges slanted by 10 degrees, and the
// creases along the bottom crease stopping at the holes' tangents as they now lie.
TEST(BoxInsert02, InsertRow) {
    Fixture f;
    f.p.W = f.p.L;  // the dialog keeps it square
    const LayerProbe probe = f.Run(k02);
    const double W = 300, H = 150, t = 3, fa = 3, A = 30, G = 1, angK = 20, J = 5;
    const double x1 = A + 303, x2 = x1 + 303, x3 = x2 + 303, x4 = x3 + 300, y1 = W / 2;
    const double rho = 2.25, yc = y1 + G - rho;
    const double xs = A + Tan(J) * W / 2, xl = A + 151.5, xm = x2 + 151.5;
    const double cK = rho * std::cos(angK * kPi / 180), sK = rho * std::sin(angK * kPi / 180);
    const double xk = x1 + cK + Tan(angK) * (yc + sK), e = x1 + W / 2 + fa / 2;
    ExpectLines(probe,
                {K(A, y1, xs, 0), K(xs, 0, xs, -H), C(xs, 0, xl, 0), C(xl, 0, xl, -H),
                 C(xm, 0, xm, -H), K(xk, 0, xk - H * Tan(10), -H), K(xk - H * Tan(10), -H, e, -H),
                 K(e, 0, e, -H), C(e, 0, xk, 0), K(x4, y1, x3 + W / 2 + fa / 2, t / 2)});
    EXPECT_TRUE(probe.hasArc(1, x2, yc, rho, J, 135));
    // The hole at X2 now has its J tangent on the right.
    const double c45 = rho * std::cos(kPi / 4);
    const double d45 = c45 + (c45 + G - rho), sJ = rho * std::sin(J * kPi / 180);
    // The J tangent's point lies below the bottom crease: the hole's own chord.
    ASSERT_LE(yc + sJ, y1);
    const double dJ = std::sqrt(rho * rho - (rho - G) * (rho - G));
    ExpectLines(probe, {C(A, y1, x1 - d45, y1), C(x2 + dJ, y1, x3 - d45, y1)}, 1e-9);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    EXPECT_EQ(f.p.GluingPoints, 3);
}
