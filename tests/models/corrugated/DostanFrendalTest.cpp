#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

const std::string kNorlo = "FLUTE Dostan Frendal NORLO_0";
constexpr double kPi = 3.141592653589793;

// The creases of the typical box (A 30, panels W 200, L 300, W, L, fa 3, t 3, H 150).
constexpr double X1 = 233, X2 = 536, X3 = 739, X4 = 1039, Y1 = 100, Y2 = 256;

}  // namespace

// The insert row's slot sizes (w5, h35, h15) on the right of the creases X1 and X3, mirrored
// from the tube box, and the relief holes' crossing offsets of 0 for G = 0, where the creases
// along the bottom crease run to the hole centres and the vertical creases start on it.
TEST(DostanFrendal, InsertSizesAndReliefs) {
    struct Row {
        const char* what;
        double W, H, G, w5, h35, h15;
    };
    const Row rows[] = {{"typical", 200, 150, 1, 20, 35, 15}, {"W 100", 100, 150, 1, 20, 35, 15},
                        {"W 80", 80, 150, 1, 16, 35, 15},     {"H 70", 200, 70, 1, 20, 35, 15},
                        {"H 30", 200, 30, 1, 20, 15, 13},     {"G 0", 200, 150, 0, 20, 35, 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (char which : {'1', '2', '3'}) {
            Fixture f;
            f.p.W = row.W, f.p.H = row.H, f.p.SE = row.G;
            const LayerProbe probe = f.Run(kNorlo + which);
            const double W = row.W, x1 = 30 + W + 3, x2 = x1 + 303, x3 = x2 + W + 3;
            for (double X : {x1, x3}) {
                ExpectLines(probe, {K(X + W / 2 - row.w5, -25, X + W / 2 + 3.5, -25),
                                    K(X + 12 + row.h15, -1.5, X + 12, -1.5 - row.h35)});
            }
            if (row.G == 0)
                ExpectLines(probe, {C(x1, W / 2, x2, W / 2), C(x2, W / 2, x2, W / 2 + row.H + 6)});
            if (row.W == 200 && row.H >= 70) {
                EXPECT_EQ(probe.outlineProblem(), "") << which;
                EXPECT_EQ(DoubledOrEmptyLine(probe), "") << which;
            }
        }
    }
}

// The mirrored corner of the insert's long piece: rf = min(trunc((length - 2)/2), trunc(25 - t -
// 2)), its arcs from 90 to 180 and from 2J to 90; a radius of 0 or below adds no arcs but still
// moves the lines' ends.
TEST(DostanFrendal, InsertCornerRadius) {
    struct Row {
        float t;
        double W, rf;
    };
    for (const Row& row : {Row{3, 200, 18}, Row{3, 250, 20}, Row{1, 250, 22}, Row{24, 200, -21}}) {
        SCOPED_TRACE(row.t);
        Fixture f;
        SetBoard(f.p, row.t, row.t / 2);
        f.p.W = row.W;
        const LayerProbe probe = f.Run(kNorlo + "1");
        const double t = row.t, fa = 3, X = 30 + row.W + fa, rf = row.rf;
        const double x1 = X - (row.W + fa) / 2 + 20 + 5;
        EXPECT_TRUE(probe.hasSegment(1, x1, -25, x1, -t - rf));
        EXPECT_EQ(probe.hasArc(1, x1 + rf, -t - rf, rf, 90, 180), rf > 0);
        if (rf > 0) {
            const double px = X - 4 * t - (150 - t) * std::tan(10 * kPi / 180);
            const double a2 = px - rf * std::tan(40 * kPi / 180);
            EXPECT_TRUE(probe.hasArc(1, a2, -t - rf, rf, 10, 90, 1e-6));
            EXPECT_EQ(probe.outlineProblem(), "");
        }
    }
}

// "_02"'s closings: the lock tab on the first long panel (its base crease 5 lower at the right),
// the slot in the lid's front crease, the thumb cut; a value outside the list draws no lock.
TEST(DostanFrendal, Norlo02Closings) {
    for (int closing : {0, 1, 2, 9}) {
        SCOPED_TRACE(closing);
        Fixture f;
        f.p.Closing = closing;
        const LayerProbe probe = f.Run(kNorlo + "2");
        const double xc = X1 + 151.5, xd = X3 + 151.5, PL = 50, PH = 30, O = 12.5;
        const double y5 = Y2 + 2 + 200;
        EXPECT_EQ(probe.hasSegment(1, 230, Y2, X2 + 3, Y2), closing == 0 || closing == 9);
        EXPECT_EQ(probe.hasSegment(2, xc - PL / 2, Y2 - PH, xc + PL / 2, Y2 - PH - 5),
                  closing == 1);
        EXPECT_EQ(probe.hasSegment(1, xc + PL / 2, Y2 - PH - 5, xc + PL / 2, Y2 + 0.6 * PH),
                  closing == 1);
        EXPECT_EQ(probe.hasArc(1, xd, y5 + 3, O, 180, 360), closing == 1);
        EXPECT_EQ(probe.hasArc(1, xc, Y2, O, 180, 360), closing == 2);
        EXPECT_EQ(probe.countHorizontal(2, y5), closing == 1 ? 2 : 1);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_EQ(f.p.O, 30);  // the user's N
    }
}

// "_03"'s top flaps: the short panels' flaps reach the long ones' height Hw unless (L + fa)/2 is
// strictly lower; the flap creases stop at the notches' chords (F/2 itself while F/2 <= G), and
// G = 0 puts the top crease at Y2.
TEST(DostanFrendal, Norlo03TopFlaps) {
    struct Row {
        double B, G, Ht, eG;
    };
    const double hw = Y2 + 101.5;
    const Row rows[] = {{50, 1, hw + 50, std::sqrt(5.0)},
                        {50.5, 1, Y2 + 151.5, std::sqrt(5.0)},
                        {2, 3, hw + 2, 3},
                        {2, 0, hw + 2, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE("B " + std::to_string(row.B) + " G " + std::to_string(row.G));
        Fixture f;
        f.p.SC = row.B, f.p.SE = row.G, f.p.SW = 6;  // F 6: notches of radius 3
        const LayerProbe probe = f.Run(kNorlo + "3");
        const double G = row.G, ys = Y2 - G + 3;
        ExpectLines(probe,
                    {K(33, row.Ht, X1 - 3, row.Ht), K(X1 + 3, hw + row.B, X2 - 3, hw + row.B),
                     C(30 + row.eG, Y2, X1 - row.eG, Y2), C(X1, Y1 + G, X1, Y2 - G),
                     K(0, Y2 - G - 30 * std::tan(15 * kPi / 180), 30, Y2 - G)},
                    1e-9);
        ExpectArcs(probe, 1, {{30, ys, 3, 270, 360}, {X2, ys, 3, 180, 360}});
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    }
}

// The results of the three: the hints each writes (the column steps of "_01" and "_03" not
// written), and the transport size of the closed boxes, glued in seven points; the open one
// writes none.
TEST(DostanFrendal, Results) {
    for (char which : {'1', '2', '3'}) {
        SCOPED_TRACE(which);
        Fixture f;
        f.n.AltV1StepX = f.n.AltV2StepX = 77;
        const LayerProbe probe = f.Run(kNorlo + which);
        const Box box = probe.dieBox();
        const double y5 = Y2 + 2 + 200, hw = Y2 + 103.5;
        std::vector<FieldRow> rows = {{FIELD(n.AltV1StepY), -2 * box.minY},
                                      {FIELD(n.AltV2StepY), -2 * box.minY},
                                      {FIELD(n.PitchY), box.maxY - box.minY},
                                      {FIELD(n.AlternateAlongY), 1},
                                      {FIELD(n.GapMode), which == '2' ? 1.0 : 0.0},
                                      {FIELD(p.FoldedLength), which == '1' ? 0.0 : 509},
                                      {FIELD(p.GluingPoints), which == '1' ? 0.0 : 7}};
        if (which == '2') {
            rows.insert(rows.end(), {{FIELD(n.AltV1OffsetX), box.maxX + 1.5},
                                     {FIELD(n.AltV1StepX), X4},
                                     {FIELD(n.AltV1OffsetY), y5 + 30 + Y2 + 35},
                                     {FIELD(n.AltV2OffsetX), X3 - 1.5},
                                     {FIELD(n.AltV2StepX), 2 * box.maxX - X3 + 1.5},
                                     {FIELD(n.AltV2OffsetY), 2 * (Y2 + 35)},
                                     {FIELD(n.PitchX), X4 - box.minX},
                                     {FIELD(p.FoldedWidth), box.maxY - Y1 + 1.5},
                                     {FIELD(p.FoldedThickness), 21}});
        } else {
            rows.insert(rows.end(), {{FIELD(n.AltV1OffsetX), X4},
                                     {FIELD(n.AltV1StepX), 77},
                                     {FIELD(n.AltV2StepX), 77},
                                     {FIELD(n.AltV2OffsetX), X4 + 33},
                                     {FIELD(n.AltV1OffsetY), which == '1' ? 2 * Y2 : 2 * Y2 + 207},
                                     {FIELD(n.AltV2OffsetY), which == '1' ? 2 * Y2 : 2 * hw}});
        }
        ExpectFields(f.d, rows);
    }
}

// Every bottom flap reaches W/2 from the bottom crease, the long panels' across W. The end
// panels' reach across L: on a base wider than long they reach half a board short of L/2 (their
// insert crease lifted by (W - L)/2 + t/2, the long panels' as it is), so that the two pieces
// standing on them meet in the middle without one's board in the other's; a base as long as wide
// or longer draws as before.
TEST(DostanFrendal, EndFlapsMeetWithinTheLength) {
    struct Row {
        double L, W;
    };
    for (const Row& row : {Row{300, 200}, Row{200, 200}, Row{200, 300}, Row{209, 259}})
        for (char which : {'1', '2', '3'}) {
            SCOPED_TRACE(std::to_string(row.L) + " x " + std::to_string(row.W) + " _0" + which);
            Fixture f;
            f.p.L = row.L, f.p.W = row.W;
            const LayerProbe probe = f.Run(kNorlo + which);
            const double t = f.p.Thickness;
            const double lift = row.W > row.L ? (row.W - row.L) / 2 + t / 2 : 0;
            EXPECT_LE(2 * (row.W / 2 - lift), row.L);
            // The end panels' insert creases (the first one's from its glue side), and the long
            // panels' on the insert row's line.
            EXPECT_EQ(probe.countHorizontal(2, lift), lift > 0 ? 2 : 4);
            if (lift > 0) EXPECT_EQ(probe.countHorizontal(2, 0), 2);
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
}
