#include <gtest/gtest.h>

#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Display_02";

// The dialog's flute B values for L 300, W 200, H 150: B 50, C 100, D 30, E 50, J 3 (A 30,
// F 6, G 1, I 15, K 20, M 40, N 30 and two tabs as the fixture has them).
void DisplayDefaults(doc::ModelParams& p) {
    p.SC = 50, p.L2 = 100, p.W2 = 30, p.H2 = 50, p.BEA = 3;
}

}  // namespace

// X2 336, X3 539, X4 845, xR 1045, Y0 131.5, YT 286: the panels, the lip with its two tabs, the
// bottom flaps' corner cut at c1 = 183 and the results of a glued box folded flat.
TEST(Display02, DefaultBlank) {
    Fixture f;
    DisplayDefaults(f.p);
    f.n.AltV1StepX = 7, f.n.AltV2StepX = 8;
    const LayerProbe probe = f.Run(kName);
    ExpectLines(probe, {K(30, 286, 326, 286), K(1045, 286, 1045, 131.5), C(336, 183, 539, 183),
                        K(159, 0, 183, 24), K(183, 24, 183, 30), K(183, 30, 234.5, 30),
                        K(367.5, 131.5, 407.5, 131.5), K(367.5, 236, 369, 240.5),
                        C(407.5, 131.5, 467.5, 131.5)});
    ExpectArcs(probe, 1, {{326, 276, 10, 0, 90}, {549, 276, 10, 90, 180}});
    EXPECT_EQ(probe.countHorizontal(2, 131.5), 6);  // five pieces and one between the slots
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    ExpectDieBoxOfElements(probe);
    ExpectFields(f.d, {{FIELD(n.PitchX), 1045},
                       {FIELD(n.PitchY), 286},
                       {FIELD(n.AltV1OffsetX), 1045},
                       {FIELD(n.AltV1StepX), 7},
                       {FIELD(n.AltV1OffsetY), 572},
                       {FIELD(n.AltV1StepY), 0},
                       {FIELD(n.AltV2OffsetX), 1078},
                       {FIELD(n.AltV2StepX), 8},
                       {FIELD(n.AltV2OffsetY), 572},
                       {FIELD(n.AltV2StepY), 0},
                       {FIELD(n.AlternateAlongY), 1},
                       {FIELD(n.GapMode), 0},
                       {FIELD(n.OptimalSet), 3},
                       {FIELD(p.FoldedLength), 512},
                       {FIELD(p.FoldedWidth), 156},
                       {FIELD(p.FoldedThickness), 15},
                       {FIELD(p.GluingPoints), 3}});
}

// The step to the turned copy by the first case that applies: the die box's middle left of the
// lip's end (2 maxY); the lip's end beyond the last two panels; the lip standing above the top
// edge; else the larger of 2 YT and YT + maxY.
TEST(Display02, StepToTurnedCases) {
    struct Row {
        double A, B, step;
    };
    for (const Row& r :
         {Row{70, 100, 681}, Row{40, 100, 676.5}, Row{30, 100, 672}, Row{30, 50, 572}}) {
        SCOPED_TRACE(std::to_string(r.A) + " " + std::to_string(r.B));
        Fixture f;
        DisplayDefaults(f.p);
        f.p.GF = r.A, f.p.SC = r.B;
        f.Run(kName);
        EXPECT_DOUBLE_EQ(f.n.AltV1OffsetY, r.step);
    }
}

// The corner radius at the opening by H; the bottom flaps' corner cut dipping below y = 0 when
// N is below 2t; the edges at y = N only while L + t is greater than W; one tab centred.
TEST(Display02, EdgeRows) {
    {
        Fixture f;
        DisplayDefaults(f.p);
        f.p.H = 150.01;
        const LayerProbe probe = f.Run(kName);
        ExpectArcs(probe, 1, {{316, 286.01 - 20, 20, 0, 90}});
    }
    {
        Fixture f;
        DisplayDefaults(f.p);
        f.p.O = 0;  // N
        const LayerProbe probe = f.Run(kName);
        ExpectLines(probe, {K(189, 0, 183, -6), K(183, -6, 183, 0)});
    }
    for (double W : {303.0, 302.0}) {
        Fixture f;
        DisplayDefaults(f.p);
        f.p.W = W;
        const LayerProbe probe = f.Run(kName);
        const bool drawn = 300 + 3 > W;
        EXPECT_EQ(probe.hasSegment(1, 183, 30, 336 - (W + 3) / 2, 30), drawn) << W;
        EXPECT_EQ(probe.outlineProblem(), "") << W;
    }
    {
        Fixture f;
        DisplayDefaults(f.p);
        f.p.BottomLocksL = 1;
        const LayerProbe probe = f.Run(kName);
        ExpectLines(probe, {K(417.5, 131.5, 457.5, 131.5), K(340.5, 236, 417.5, 236),
                            K(457.5, 236, 534.5, 236)});
        EXPECT_EQ(probe.countHorizontal(2, 131.5), 5);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// A relief-arc angle of 135 degrees gives arcs the adder refuses; the bottom crease is still
// cut at the crossings computed for it.
TEST(Display02, ReliefAngleOf135) {
    Fixture f;
    DisplayDefaults(f.p);
    f.p.MFA = 135;  // K
    const LayerProbe probe = f.Run(kName);
    EXPECT_EQ(probe.arcCountByKind(1), 10 - 2);
    EXPECT_EQ(probe.countHorizontal(2, 131.5), 6);
}

// The lip's tab row takes at most 1,000 tabs, as every sample's rows do.
TEST(Display02, TabRowIsCapped) {
    auto lines = [](int tabs) {
        Fixture f;
        DisplayDefaults(f.p);
        f.p.W = 100000;
        f.p.BottomLocksL = tabs;
        f.Run(kName);
        return f.d.Layer(0)->m_aLines.GetSize();
    };
    EXPECT_EQ(lines(5000), lines(1000));
    EXPECT_GT(lines(1000), lines(999));
}
