#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// The worked example: L 300, W 200, H 100, W2 50, SW 10, SE 3, BEA 15, TC 8, two locks of 40,
// OT 1, T 4, E 3. xP 161, x3 211, x4 217, x5 264, x6 270; yP 103, yQ 206; nT 16; xW 111,
// yW 153, rC 10; R1 38, R2 15. Slot: xs 163, c = 5 cos 15, s = 5 sin 15; eP = sqrt(21) (the
// crossing lies on the round end since xs - s >= xP).
void Example(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.W2 = 50;
    p.SW = 10;
    p.SE = 3;
    p.BEA = 15;
    p.TC = 8;
    p.BottomLocksW = 2;
    p.LLW = 40;
    SetBoard(p, 4.0f, 1.0f);
}

const double kRad = M_PI / 180.0;
const double kC = 5 * std::cos(15 * kRad), kS = 5 * std::sin(15 * kRad), kTb = std::tan(15 * kRad);
double Rise(double x) {
    return kTb * (kS + x - 163);
}

}  // namespace

TEST(ReadyGluedTrays, Fefco0772WorkedExample) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    Example(p);
    Generate(t.d, "FEFCO 0772");
    const LayerProbe probe(t.d);
    ExpectCounts(probe, {.knives = 96, .creases = 24, .cutCreases = 4, .lines = 124});
    EXPECT_EQ(probe.arcs.size(), 22u);
    const Box die = probe.dieBox();
    EXPECT_DOUBLE_EQ(die.minX, -270);
    EXPECT_DOUBLE_EQ(die.maxX, 270);
    EXPECT_DOUBLE_EQ(die.minY, -208);
    EXPECT_DOUBLE_EQ(die.maxY, 208);

    const double hF = std::sqrt(23.0 * 23.0 - 15.0 * 15.0), aF = std::asin(15.0 / 23.0) / kRad;
    // the cut-crease from (211, 153) at 45 degrees down to the slot's upper side
    const double xg = (kC - kTb * (163 - kS) + 161) / (1 - kTb);
    ExpectLines(probe,
                {
                    {1, 163 - kS, 103 + kC, 211, 103 + kC + Rise(211)},
                    {1, 163 - kS, 103 - kC, 195, 103 - kC - Rise(195)},
                    {1, 233, 103 - kC - Rise(233), 264, 103 - kC - Rise(264)},
                    {1, 195, 103 - kC - Rise(195), 195, 104},
                    {1, 195, 104, 233, 104},
                    {1, 233, 104, 233, 103 - kC - Rise(233)},
                    {4, 211, 153, xg, 103 + (xg - 161)},
                    {1, 211, 206, 211, 103 + kC + Rise(211)},
                    {2, 161, 206, 161, 154},
                    {1, 161, 154, 161, 137},
                    {2, 161, 137, 161, 103 + std::sqrt(21.0)},
                    {1, 150, 154, 150, 137},
                    {1, 211, 206, 111, 206},
                    {1, 111, 206, 111, 163},
                    {2, 127, 103, 158, 103},
                    {1, 89, 103, 127, 103},
                    {1, 89, 103, 89, 103 + hF},
                    {1, 264, 103 - kC - Rise(264), 264, 70},
                    {2, 161, 103 - std::sqrt(21.0), 161, 70},
                    // the locks at -70 and 30, the gap from -30 to 30
                    {1, 161, 30, 161, 70},
                    {1, 150, 30, 161, 30},
                    {1, 264, 30, 270, 32},
                    {1, 270, 32, 270, 68},
                    {2, 161, -30, 161, 30},
                    {1, 264, -30, 264, 30},
                    {2, 211, 104, 211, -104},
                    {2, 217, 104, 217, -104},
                    {2, -89, 103, 89, 103},
                    {1, -101, 153, 101, 153},
                },
                1e-4);
    ExpectArcs(probe, {{1, 163, 103, 5, 105, 255},
                       {1, 101, 163, 10, 270, 360},
                       {1, 89, 103, 38, 0, 90 - aF},
                       {1, 104, 103 + hF, 15, 90 - aF, 180},
                       {1, 80.5, 51.5, 8, 0, 360},
                       {1, 0, 200, 8, 0, 360},
                       {1, -163, -103, 5, 285, 75}});
    EXPECT_TRUE(probe.hasDimension(211, -60, 217, -60));
    EXPECT_TRUE(probe.hasDimension(136, 103, 136, 206));
    EXPECT_EQ(probe.outlineProblem(), "");
    ExpectDoublySymmetric(probe);

    EXPECT_DOUBLE_EQ(n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(n.AltV1OffsetY, 416);
    EXPECT_DOUBLE_EQ(n.AltV1StepY, 416);
    EXPECT_DOUBLE_EQ(n.PitchX, 540);
    EXPECT_DOUBLE_EQ(n.PitchY, 416);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 110);
    EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 359);
    EXPECT_DOUBLE_EQ(n.AltV2StepX, 0);
    EXPECT_DOUBLE_EQ(n.AltV2StepY, 359);
    EXPECT_EQ(n.AlternateAlongY, 1);
    EXPECT_EQ(n.GapMode, 0);
    EXPECT_EQ(n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(p.FoldedLength, 324);
    EXPECT_DOUBLE_EQ(p.FoldedWidth, 208);
    EXPECT_DOUBLE_EQ(p.FoldedThickness, 24);
    EXPECT_EQ(p.GluingPoints, 4);
}

// The branches of the Part: a large SE moves the slot's crossing of the end crease onto the
// sloping sides; the window radius follows the window's height; the second alternating layout
// follows the window's length; one lock is centred with no gap; no lock leaves the crease and
// the free edge straight through.
TEST(ReadyGluedTrays, Fefco0772Branches) {
    struct Row {
        const char* what;
        void (*tweak)(doc::ModelParams&);
        void (*check)(const LayerProbe&, const doc::NestingData&);
        bool closed = true;  // a tray shorter than its end walls are high folds nothing
    };
    const Row rows[] = {
        {"crossing on the sides (SE 8)", [](doc::ModelParams& p) { p.SE = 8; },
         [](const LayerProbe& probe, const doc::NestingData&) {
             // xs 158 < xP + s: eP = c + tan b (s - xs + xP)
             const double eP = kC + kTb * (kS - 158 + 161);
             EXPECT_TRUE(probe.hasSegment(2, 161, 137, 161, 103 + eP, 1e-6));
         }},
        {"low window (H 62: yQ - yW = 15, rC 5)", [](doc::ModelParams& p) { p.H = 62; },
         [](const LayerProbe& probe, const doc::NestingData& n) {
             EXPECT_TRUE(probe.hasArc(1, 106, 158, 5, 270, 360));
             EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 105);
         }},
        {"short tray (L 190: xW 56 < W2 + rC)", [](doc::ModelParams& p) { p.L = 190; },
         [](const LayerProbe&, const doc::NestingData& n) {
             EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 100);
             EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 369);
         }},
        {"shorter tray (L 90: xW 6 < W2)", [](doc::ModelParams& p) { p.L = 90; },
         [](const LayerProbe&, const doc::NestingData& n) {
             EXPECT_DOUBLE_EQ(n.AltV2OffsetX, 0);
             EXPECT_DOUBLE_EQ(n.AltV2OffsetY, 416);
         },
         false},
        {"one lock", [](doc::ModelParams& p) { p.BottomLocksW = 1; },
         [](const LayerProbe& probe, const doc::NestingData&) {
             EXPECT_TRUE(probe.hasSegment(1, 150, -20, 161, -20));
             EXPECT_TRUE(probe.hasSegment(1, 264, 103 - kC - Rise(264), 264, 20, 1e-6));
             EXPECT_EQ(probe.countVertical(2, 161), 6);  // above and below the slot, per end
         }},
        {"no locks", [](doc::ModelParams& p) { p.BottomLocksW = 0; },
         [](const LayerProbe& probe, const doc::NestingData&) {
             EXPECT_TRUE(probe.hasSegment(1, 264, 103 - kC - Rise(264), 264, 0, 1e-6));
             EXPECT_EQ(probe.countVertical(1, 270), 0);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        Example(p);
        r.tweak(p);
        Generate(t.d, "FEFCO 0772");
        const LayerProbe probe(t.d);
        r.check(probe, n);
        if (r.closed) {
            EXPECT_EQ(probe.outlineProblem(), "");
        }
        EXPECT_TRUE(probe.allFinite());
        EXPECT_TRUE(ResultsFinite(t.d));
    }
}
