#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kOne = "FLUTE Morvelli LetterBottomBox_01";
constexpr const char* kTwo = "FLUTE Morvelli LetterBottomBox_02";

}  // namespace

// The fixture is the dialog's flute B start (A 30, B 2, C 35, D 12, PH 30, PL 50, O 12.5,
// N 30): X2 333, X3 536, X4 839, xR 1039, Y0 101.5, YT 257.5, YL 458, YP 488, YC 292.5, Q 75,
// yQ -30 (Y0 - L/2 lies below -N).
TEST(MorvelliLetterBottomBox01, DefaultBlankAndResults) {
    Fixture f;
    f.n.OptimalSet = 4;
    const LayerProbe probe = f.Run(kOne);
    ExpectLines(probe,
                {K(30, 101.5, 0, 101.5 + 30 * 0.2679491924311227), K(536, 257.5, 536, 461),
                 K(548, 461, 548, 455), K(106.5, 0, 106.5, -20), K(116.5, -30, 246.5, -30),
                 C(536, 259.5, 839, 259.5), C(548, 458, 827, 458), K(1039, 257.5, 1039, 98.5)});
    ExpectArcs(probe, 1, {{116.5, -20, 10, 180, 270}, {547.5, 478, 10, 90, 180}});
    EXPECT_EQ(probe.countHorizontal(1, -30), 5);  // panel 1's tab, 2 and 4, the legs of 3
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    ExpectDieBox(probe, 0, -30, 1039, 488);
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 1072},
                       {FIELD(n.AltV1StepX), 1039},
                       {FIELD(n.AltV1OffsetY), 780.5},
                       {FIELD(n.AltV1StepY), 60},
                       {FIELD(n.AltV2OffsetX), 536},
                       {FIELD(n.AltV2StepX), 1342},
                       {FIELD(n.AltV2OffsetY), 585},
                       {FIELD(n.AltV2StepY), 60},
                       {FIELD(n.PitchX), 1039},
                       {FIELD(n.PitchY), 518},
                       {FIELD(n.AlternateAlongY), 1},
                       {FIELD(n.GapMode), 1},
                       {FIELD(n.OptimalSet), 0},
                       {FIELD(p.FoldedLength), 509},
                       {FIELD(p.FoldedWidth), 518},
                       {FIELD(p.FoldedThickness), 9},
                       {FIELD(p.GluingPoints), 1}});
}

// The bottom's corner radius by N and the tuck flap's by PH; the half-width flaps end at
// Y0 - L/2 once that is not below -N.
TEST(MorvelliLetterBottomBox01, RadiiAndFlapDepth) {
    struct Row {
        double N, rN;
    };
    for (const Row& r : {Row{9.99, 3}, Row{10, 5}, Row{19.99, 5}, Row{20, 10}}) {
        SCOPED_TRACE(r.N);
        Fixture f;
        f.p.O = r.N;
        const LayerProbe probe = f.Run(kOne);
        ExpectArcs(probe, 1, {{106.5 + r.rN, -r.N + r.rN, r.rN, 180, 270}});
    }
    for (const auto& [PH, rP] : {std::pair{19.99, 5.0}, std::pair{20.0, 10.0}}) {
        SCOPED_TRACE(PH);
        Fixture f;
        f.p.TFH = PH;
        const LayerProbe probe = f.Run(kOne);
        ExpectArcs(probe, 1, {{537.5 + rP, 458 + PH - rP, rP, 90, 180}});
    }
    {
        Fixture f;
        f.p.L = 200;  // Y0 - L/2 = 1.5
        const LayerProbe probe = f.Run(kOne);
        EXPECT_EQ(probe.countHorizontal(1, 1.5), 2);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The closing on panel 1 and the lid's front crease: 0 whole creases, 2 the thumb hole, 1 the
// lock tab and its slot; any other value neither.
TEST(MorvelliLetterBottomBox01, Closings) {
    struct Row {
        int closing;
        int topCreases, frontCreases, circles;
    };
    for (const Row& r : {Row{0, 3, 1, 0}, Row{1, 5, 2, 0}, Row{2, 4, 1, 1}, Row{7, 2, 0, 0}}) {
        SCOPED_TRACE(r.closing);
        Fixture f;
        f.p.Closing = r.closing;
        const LayerProbe probe = f.Run(kOne);
        EXPECT_EQ(probe.countHorizontal(2, 257.5), r.topCreases);
        EXPECT_EQ(probe.countHorizontal(2, 458), r.frontCreases);
        EXPECT_EQ(probe.hasArc(1, 181.5, 257.5, 12.5, 0, 360), r.circles == 1);
        if (r.closing == 1) {
            ExpectLines(probe, {K(662.5, 458, 662.5, 462.5), K(662.5, 462.5, 712.5, 462.5),
                                K(156.5, 232.5, 156.5, 272.5), C(156.5, 232.5, 206.5, 230.5)});
            ExpectArcs(probe, 1, {{181.5, 257.5, 12.5, 180, 360}});
        }
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Two pieces: glue flap, panels 1 and 2 on layer 0 down to yF - N; the second glue flap, panel
// 3 with the lid and panel 4 on layer 1; one tube's results from both.
TEST(MorvelliLetterBottomBox02, TwoPiecesAndResults) {
    Fixture f;
    f.p.H2 = 75;  // E: min(L/4, W/2)
    const LayerProbe first = f.Run(kTwo);
    const LayerProbe second(f.d, 1);
    // Y0 75, YT 231, YL 431.5, YP 461.5, YC 266, yF -53.
    ExpectLines(first, {K(536, 231, 536, 75), K(30, 75, 105, -53), K(115, -83, 248, -83),
                        C(333, 75, 536, 75)});
    ExpectLines(second, {K(536, 75, 506, 75 + 30 * 0.2679491924311227), C(536, 75, 536, 231),
                         K(606.5, 0, 762.5, 0), C(536, 233, 839, 233)});
    for (const LayerProbe* probe : {&first, &second}) {
        EXPECT_EQ(probe->outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(*probe), "");
    }
    ExpectDieBox(first, 0, -83, 536, 266);
    ExpectDieBox(second, 506, -30, 1039, 461.5);
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 536},  {FIELD(n.AltV1StepX), 536},
                       {FIELD(n.AltV1OffsetY), 532},  {FIELD(n.AltV1StepY), 113},
                       {FIELD(n.AltV2OffsetX), 566},  {FIELD(n.AltV2StepY), 113},
                       {FIELD(n.GapMode), 1},         {FIELD(n.LidAltV1OffsetX), 1678},
                       {FIELD(n.LidAltV1StepX), 606}, {FIELD(n.LidAltV1OffsetY), 727.5},
                       {FIELD(n.LidAltV1StepY), 60},  {FIELD(n.LidAltV2OffsetX), 1878},
                       {FIELD(n.LidAltV2StepX), 836}, {FIELD(n.LidAltV2OffsetY), 532},
                       {FIELD(n.LidAltV2StepY), 60},  {FIELD(n.LidAlternateAlongY), 1},
                       {FIELD(n.LidOptimalSet), 0},   {FIELD(p.FoldedLength), 509},
                       {FIELD(p.FoldedWidth), 544.5}, {FIELD(p.FoldedThickness), 9},
                       {FIELD(p.GluingPoints), 2},    {FIELD(p.LidFoldedLength), 0},
                       {FIELD(p.LidGluingPoints), 0}});
}

// The first piece's step to the upright copy: on the flaps while their slope allows, on panel
// 1's flap while 2E reaches the span, else -2 minY.
TEST(MorvelliLetterBottomBox02, StepToUprightRule) {
    struct Row {
        double E, v1, v2;
    };
    // E 60: minY -113, yF -83: v1 keeps -2 minY (2E below L - W + A), v2 takes -2(yF - N) - N.
    for (const Row& r : {Row{75, 113, 113}, Row{60, 226, 196}, Row{40, 306, 306}}) {
        SCOPED_TRACE(r.E);
        Fixture f;
        f.p.H2 = r.E;
        f.Run(kTwo);
        EXPECT_DOUBLE_EQ(f.n.AltV1StepY, r.v1);
        EXPECT_DOUBLE_EQ(f.n.AltV2StepY, r.v2);
    }
}
