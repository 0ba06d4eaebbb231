#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Elmsgard NORLO_TuckLid_04";

// Board B (t 3, td 1.5), L 300, W 200, H 100, B 3: xh 151.5, x1 154.5, x2 256, the base's front
// crease y0 -107.5, the front wall's folds ym -207.5 and yi -213.5, the hinge y2 207.5 and the
// lid's front crease y3 422.5.
void SetBox(doc::ModelParams& p, double C = 40, double D = 80) {
    p.L = 300, p.W = 200, p.H = 100;
    p.SC = 3, p.L2 = C, p.W2 = D;
    p.BottomLocksL = 2;
}

}  // namespace

// The tuck flap's corner radius by C; the lid flaps' width D, cut to 0.9 W and then to W - R;
// their front edge slanting by 10 degrees unless the flap's slant is steeper.
TEST(NorloTuckLid04, TuckFlapAndLidFlaps) {
    struct Row {
        double C, D, W, R, xD;
        bool steep;
    };
    const Row rows[] = {
        {19.99, 50, 200, 5, 50, false},
        {20, 50, 200, 10, 50, false},
        {49.99, 300, 200, 10, 180, true},
        {50, 300, 80, 15, 65, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("C " + std::to_string(row.C) + " D " + std::to_string(row.D));
        Fixture f;
        SetBox(f.p, row.C, row.D);
        f.p.W = row.W;
        const LayerProbe probe = f.Run(kName);
        const double xh = 151.5, y3 = 1.5 * row.W + 122.5, y4 = y3 + row.C;
        EXPECT_TRUE(probe.hasSegment(1, row.R - xh, y4, xh - row.R, y4));
        EXPECT_EQ(probe.countVertical(1, xh + row.xD), 1);
        bool front = false;
        for (const ArcRec& a : probe.arcs)
            if (std::fabs(a.cx - (xh + row.xD - row.R)) < 1e-9 && a.start == 0)
                front = row.steep ? a.end < 80 - 1e-6 : std::fabs(a.end - 80) < 1e-9;
        EXPECT_TRUE(front);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    }
}

// The hinge relief by flute: F and E 3, B 4, C and EB 6, BC 8 across, centred fl/2 beyond xh
// on the hinge.
TEST(NorloTuckLid04, HingeReliefByFlute) {
    struct Row {
        const char* flute;
        double fl;
    };
    for (const Row row :
         {Row{"F", 3}, Row{"E", 3}, Row{"B", 4}, Row{"C", 6}, Row{"EB", 6}, Row{"BC", 8}}) {
        SCOPED_TRACE(row.flute);
        Fixture f;
        SetBox(f.p);
        f.p.Flute = row.flute;
        const LayerProbe probe = f.Run(kName);
        EXPECT_TRUE(probe.hasArc(1, 151.5 + row.fl / 2, 207.5, row.fl / 2, 100, 270));
        EXPECT_TRUE(probe.hasArc(1, -151.5 - row.fl / 2, 207.5, row.fl / 2, 270, 80));
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Closing 0 creases both folds of the front wall; 2 creases neither and lengthens the end walls'
// side flaps by O (O 30 makes the flap short, ending at the front wall's top fold). Closing 1,
// whose lock values the dialog never fills, is drawn as 0.
TEST(NorloTuckLid04, ClosingOptions) {
    struct Row {
        int closing;
        double O, yF;
        bool folds, shortFlap;
    };
    const Row rows[] = {
        {0, 30, -254.5, true, false},
        {1, 30, -254.5, true, false},
        {2, 10, -244.5, false, false},
        {2, 30, -207.5, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.closing) + " O " + std::to_string(row.O));
        Fixture f;
        SetBox(f.p);
        f.p.Closing = row.closing;
        f.p.TC = row.O;
        const LayerProbe probe = f.Run(kName);
        EXPECT_EQ(probe.hasSegment(2, -151.5, -213.5, 151.5, -213.5), row.folds);
        EXPECT_EQ(probe.hasSegment(2, -156, -207.5, 156, -207.5), row.folds);
        EXPECT_TRUE(probe.hasSegment(2, -151.5, 422.5, 151.5, 422.5));
        EXPECT_EQ(probe.hasSegment(1, 247, row.yF, 156, row.yF), row.shortFlap);
        EXPECT_EQ(probe.countHorizontal(1, row.yF), 2);  // the flaps' lower edges
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    }
}

// One lock tab: its slot centred on x = 0 (35 % of L, whole millimetres) and no gap lines.
TEST(NorloTuckLid04, SingleTab) {
    Fixture f;
    SetBox(f.p);
    f.p.BottomLocksL = 1;
    const LayerProbe probe = f.Run(kName);
    EXPECT_TRUE(probe.hasSegment(1, -52.5, -100, 52.5, -100));  // y0 + P
    EXPECT_EQ(probe.countHorizontal(1, -312), 2);  // the inner leaf's edge beside the tab
    EXPECT_EQ(probe.outlineProblem(), "");
}
