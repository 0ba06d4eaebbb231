#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Display_01";

// L 300, W 200, H 100, t 3, A 20, B 30, C 40, two slots in front and on each side.
void Example(doc::ModelParams& p) {
    p.L = 300, p.W = 200, p.H = 100;
    p.GF = 20, p.SC = 30, p.L2 = 40;
    p.BottomLocksW = p.CellsL = 2;
}

}  // namespace

// The worked example: xS 157.5, yB -107.5, yT 101.5, yH 203, yL -155, yR -159.5 (the notched
// front flap), yF1 -129, yF2 -135; the side wall's slanted crease turned onto the slope ends at the
// top edge's corner (xS + H + t/2, yT + t/2); mirror symmetric in x with a closed outline.
TEST(Display01, WorkedExample) {
    Fixture f;
    Example(f.p);
    f.n.PitchX = 5;
    const LayerProbe probe = f.Run(kName);
    ExpectLines(probe, {C(-154.5, 101.5, 154.5, 101.5), K(-150, 203, 150, 203),
                        K(177.5, -159.5, 168, -159.5), K(168, -159.5, 163.5, -129),
                        K(163.5, -129, 159, -129), K(177.5, -159.5, 177.5, -104.5),
                        C(157.5, -104.5, 177.5, -104.5), C(-159, -129, 159, -129),
                        C(-150, -135, 150, -135), K(-150, -155, -90, -155)});
    // The front slots at x -90 and 60 (width 30), the tabs under them on the rim's edge.
    ExpectLines(probe, {K(-90, -107.5, -60, -107.5), K(60, -100, 90, -100),
                        K(60, -155, 61.5, -159.5), C(-60, -107.5, 60, -107.5)});
    // The slanted crease from (xF, yB + t) to the corner of the side wall's top edge.
    const double tanA = 81.5 / 207.5;
    const double S = std::hypot(81.5, 207.5);
    EXPECT_NEAR(S * std::sin(std::atan(tanA)), 81.5, 1e-9);
    EXPECT_TRUE(probe.hasSegment(2, 177.5, -104.5, 259, 103, 1e-6));
    EXPECT_TRUE(probe.hasSegment(2, -177.5, -104.5, -259, 103, 1e-6));
    EXPECT_TRUE(probe.hasSegment(1, 157.5, 103, 259, 103));
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    ExpectDieBoxOfElements(probe);
    const Box box = probe.dieBox();
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetY), box.maxY + box.minY},
                       {FIELD(n.AltV1StepY), box.maxY - box.minY},
                       {FIELD(n.AltV2OffsetY), box.maxY + box.minY},
                       {FIELD(n.PitchX), box.maxX - box.minX},
                       {FIELD(n.AlternateAlongY), 0},
                       {FIELD(n.GapMode), 0},
                       {FIELD(n.OptimalSet), 2},
                       {FIELD(p.FoldedLength), box.maxX - box.minX},
                       {FIELD(p.FoldedThickness), 3},
                       {FIELD(p.GluingPoints), 0}});
    EXPECT_EQ(f.n.AltV1OffsetX, f.n.AltV1StepX);
    EXPECT_EQ(f.n.AltV2OffsetX, f.n.AltV1OffsetX);
    EXPECT_GT(f.n.AltV1OffsetX, 0);
    EXPECT_LT(f.n.AltV1OffsetX, 2 * box.maxX);
}

// A long front rim on a short tray cuts the side wall's front flap short: at yB + t - L/2, or
// at yB - A + 1 below that, as one straight edge once yF2 lies below it.
TEST(Display01, ShortFrontFlap) {
    struct Row {
        double L, yR;
        bool notched;
    };
    for (const Row& r : {Row{100, -154.5, true}, Row{50, -126.5, false}, Row{40, -124.5, false}}) {
        SCOPED_TRACE(r.L);
        Fixture f;
        Example(f.p);
        f.p.L = r.L, f.p.SC = r.L / 10;
        const LayerProbe probe = f.Run(kName);
        const double xS = r.L / 2 + 7.5, xF = xS + 20;
        if (r.notched) {
            ExpectLines(probe, {K(xF, r.yR, xS + 10.5, r.yR), K(xS + 10.5, r.yR, xS + 6, -129)});
        } else {
            ExpectLines(probe, {K(xF, r.yR, xS + 1.5, r.yR), K(-xF, r.yR, -xS - 1.5, r.yR)});
        }
        ExpectLines(probe, {K(xF, r.yR, xF, -104.5)});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The back panel's corner flaps reach xS + H - t, or only xS + W/2 when that is nearer; the
// outer edge rises from the side wall's top edge.
TEST(Display01, CornerFlapReach) {
    struct Row {
        double H, xP;
    };
    for (const Row& r : {Row{100, 157.5 + 97}, Row{150, 157.5 + 100}, Row{103, 157.5 + 100}}) {
        SCOPED_TRACE(r.H);
        Fixture f;
        Example(f.p);
        f.p.H = r.H;
        const LayerProbe probe = f.Run(kName);
        EXPECT_EQ(probe.countVertical(1, r.xP), 1);
        EXPECT_EQ(probe.countVertical(1, -r.xP), 1);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Slot rows: one slot sits centred with no crease between slots; slots as wide as their pitch or
// wider give more slots than the count; a count of 0 draws none and the front crease runs whole.
TEST(Display01, SlotRows) {
    struct Row {
        int nB;
        double B;
        int slots;
    };
    for (const Row& r : {Row{1, 30, 1}, Row{2, 30, 2}, Row{2, 150, 2}, Row{2, 160, 3},
                         Row{0, 30, 0}, Row{-2, 30, 0}}) {
        SCOPED_TRACE(std::to_string(r.nB) + " " + std::to_string(r.B));
        Fixture f;
        Example(f.p);
        f.p.BottomLocksW = r.nB, f.p.SC = r.B;
        const LayerProbe probe = f.Run(kName);
        EXPECT_EQ(probe.countHorizontal(1, -100), r.slots);
        if (r.nB == 1) {
            ExpectLines(probe, {K(-15, -107.5, 15, -107.5), C(15, -107.5, 159, -107.5),
                                C(-15, -107.5, -159, -107.5)});
        }
        if (r.slots == 0) {
            ExpectLines(probe, {C(0, -107.5, 159, -107.5), K(0, -155, 150, -155)});
        }
        if (r.B < 150) {
            EXPECT_EQ(probe.outlineProblem(), "");
        }
    }
}

// A row takes at most 1,000 slots, as every sample's rows do: a count of 5,000 draws what
// 1,000 draws.
TEST(Display01, SlotRowsAreCapped) {
    auto lines = [](int front, int side) {
        Fixture f;
        Example(f.p);
        f.p.L = f.p.W = 100000;
        f.p.BottomLocksW = front, f.p.CellsL = side;
        f.Run(kName);
        return f.d.Layer(0)->m_aLines.GetSize();
    };
    EXPECT_EQ(lines(5000, 2), lines(1000, 2));
    EXPECT_EQ(lines(2, 5000), lines(2, 1000));
    EXPECT_GT(lines(1000, 2), lines(999, 2));
}
