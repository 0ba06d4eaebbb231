#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "doc/Records.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// A 400 x 300 x 100 tray: T 4, E 3.5, OT 0.5 (exact in single precision), SW 6 (s = 3), SE 1,
// SC 2, TFH 50; two 40 mm end-wall locks and two 50 mm lid locks; no thumb hole.
void Example(doc::ModelParams& p) {
    p.L = 400;
    p.W = 300;
    p.H = 100;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.TFH = 50;
    p.TC = 0;
    p.Closing = 0;
    p.BottomLocksW = 2;
    p.LLW = 40;
    p.LidLocksL = 2;
    p.LidLLL = 50;
    p.FirstWall = 0;
    p.SlotType = 0;
    p.RoundTo1mm = 0;
    p.FitFlapsToSheet = 0;
    SetBoard(p, 4.0f, 0.5f);
}

const double kBoxTol = 1e-5;
const double kRoot5 = 2.2360679774997896;  // slot half-width 1 mm above its end: sqrt(3^2 - 2^2)

struct BoxRow {
    double minX, minY, maxX, maxY;
};

struct Case {
    const char* what;
    const char* style;
    std::function<void(doc::ModelParams&)> tweak;
    std::vector<Seg> present;
    std::vector<Seg> absent;
    std::vector<ArcRow> arcs;
    BoxRow box;
    std::vector<FieldRow> fields;
    bool mirroredInY = true;  // the blank maps onto itself under y -> -y
};

void Check(const Case& c) {
    SCOPED_TRACE(std::string(c.style) + ": " + c.what);
    GenDoc g(Example, c.tweak);
    g.t.d.m_aNestData.fill(1e9);
    const LayerProbe probe = g.Run(c.style);
    ExpectLines(probe, c.present);
    ExpectNoLines(probe, c.absent);
    ExpectArcs(probe, 1, c.arcs);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    if (c.mirroredInY) {
        EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    }
    ExpectDieBox(probe, c.box.minX, c.box.minY, c.box.maxX, c.box.maxY, kBoxTol);
    ExpectFields(g.t.d, c.fields, kBoxTol);
    EXPECT_TRUE(ResultsFinite(g.t.d));
    EXPECT_EQ(g.t.d.m_nCurrentLayer, 0);
}

}  // namespace

// yA 155.5, yB 261.5, yC 417, xA 203.5, xB 307.5, xE 357.5, slot centres on +-155.5; the ears
// stop at yA - SC + xA = 357.
TEST(FefcoCrossTrays, Fefco0412) {
    Check({"ordinary",
           "FEFCO 0412",
           nullptr,
           {{1, 307.5, 357, 206.5, 357},
            {1, 206.5, 357, 206.5, 155.5},
            {1, 200.5, 155.5, 200.5, 417},
            {1, 307.5, 357, 307.5, 150},
            {1, 307.5, 150, 357.5, 150},
            {2, 307.5, 153.5, 203.5 + kRoot5, 153.5},
            {2, 307.5, 261.5, 206.5, 261.5},
            {2, 203.5, -152.5, 203.5, 152.5},
            {2, 307.5, -150, 307.5, 150},
            {1, 357.5, -150, 357.5, 150},
            {2, -200.5, 155.5, 200.5, 155.5},  // SE + SC = s: a full half slot off
            {2, -200.5, 261.5, 200.5, 261.5},
            {1, -200.5, 417, 200.5, 417}},
           {},
           {{203.5, 155.5, 3, 180, 360}, {203.5, -155.5, 3, 0, 180}},
           {-357.5, -417, 357.5, 417},
           {{FIELD(n.PitchX), 715},
            {FIELD(n.PitchY), 834},
            {FIELD(n.AltV1OffsetX), 715},
            {FIELD(n.AltV1OffsetY), 0},
            {FIELD(n.AltV1StepY), 834},
            {FIELD(n.AltV2OffsetX), 665},
            {FIELD(n.AltV2OffsetY), 300},
            {FIELD(n.AltV2StepY), 834},
            {FIELD(n.OptimalSet), 1},
            {FIELD(n.GapMode), 0},
            {FIELD(p.FoldedLength), 715},
            {FIELD(p.FoldedWidth), 834},
            {FIELD(p.FoldedThickness), 4},
            {FIELD(p.GluingPoints), 0}}});
    // L 212: xA 109.5, xB 213.5; the ears' limit 263 lies within 5 mm above yB and is pulled
    // down onto it, so the crease across the ear at yB goes.
    Check({"ear pulled down onto the cover flap's crease",
           "FEFCO 0412",
           [](doc::ModelParams& p) { p.L = 212; },
           {{1, 213.5, 261.5, 112.5, 261.5}, {1, 112.5, 261.5, 112.5, 155.5}},
           {{2, 213.5, 261.5, 112.5, 261.5}},
           {},
           {-263.5, -417, 263.5, 417},
           {}});
    // SE 4 >= s: every crease stops a full half slot from the slot's centre line.
    Check({"slot ends below the creases",
           "FEFCO 0412",
           [](doc::ModelParams& p) { p.SE = 4; },
           {{2, 307.5, 153.5, 206.5, 153.5}, {2, -200.5, 155.5, 200.5, 155.5}},
           {},
           {{203.5, 152.5, 3, 180, 360}},
           {-357.5, -417, 357.5, 417},
           {}});
}

// yA 155.5, yB 264.5, yC 579.5, yD 688.5, yN 262.5, xA 203.5, xB 310.5, xE 360.5; back ears
// limited to 357, front ears to yN.
TEST(FefcoCrossTrays, Fefco0413) {
    Check({"ordinary",
           "FEFCO 0413",
           nullptr,
           {{1, 310.5, 357, 206.5, 357},
            {1, 200.5, 155.5, 200.5, 688.5},
            {2, 310.5, 264.5, 206.5, 264.5},
            {1, 310.5, -262.5, 206.5, -262.5},
            {1, 200.5, -155.5, 200.5, -262.5},
            {1, 310.5, -262.5, 310.5, -150},
            {2, -200.5, 264.5, 200.5, 264.5},
            {2, -200.5, 579.5, 200.5, 579.5},
            {1, -200.5, 688.5, 200.5, 688.5},
            {1, -200.5, -262.5, 200.5, -262.5},
            {2, -200.5, -155.5, 200.5, -155.5}},
           {{2, 310.5, 579.5, 206.5, 579.5}},
           {{203.5, 155.5, 3, 180, 360}, {-203.5, -155.5, 3, 0, 180}},
           {-360.5, -262.5, 360.5, 688.5},
           {{FIELD(n.AltV1OffsetX), 671},
            {FIELD(n.AltV1StepX), 671},
            {FIELD(n.AltV1OffsetY), 426},
            {FIELD(n.AltV1StepY), 951},
            {FIELD(n.AltV2OffsetX), 671},
            {FIELD(n.AltV2OffsetY), 300},
            {FIELD(n.OptimalSet), 2},
            {FIELD(p.FoldedLength), 721},
            {FIELD(p.FoldedWidth), 951}},
           false});
    // L 220: xA 113.5, xB 220.5; the limit 267 is pulled onto yB; front ears stay at yN.
    Check({"back ear pulled down",
           "FEFCO 0413",
           [](doc::ModelParams& p) { p.L = 220; },
           {{1, 220.5, 264.5, 116.5, 264.5}, {1, 220.5, -262.5, 116.5, -262.5}},
           {{2, 220.5, 264.5, 116.5, 264.5}},
           {},
           {-270.5, -262.5, 270.5, 688.5},
           {},
           false});
    // L 850: xA 428.5, xB 535.5; the limit 582 lies just above yC and is pulled onto it, the
    // crease at yB stays.
    Check({"back ear pulled down onto the lid's front crease",
           "FEFCO 0413",
           [](doc::ModelParams& p) { p.L = 850; },
           {{1, 535.5, 579.5, 431.5, 579.5}, {2, 535.5, 264.5, 431.5, 264.5}},
           {{2, 535.5, 579.5, 431.5, 579.5}},
           {},
           {-585.5, -262.5, 585.5, 688.5},
           {},
           false});
    // L 100: xA 53.5, xB 160.5; back ears at 207, front ears limited to 207 too; the back's free
    // height 481.5 exceeds the front's 412.5, so v1 steps by 2 xB.
    Check({"short length",
           "FEFCO 0413",
           [](doc::ModelParams& p) { p.L = 100; },
           {{1, 160.5, 207, 56.5, 207}, {1, 160.5, -207, 56.5, -207}},
           {},
           {},
           {-210.5, -262.5, 210.5, 688.5},
           {{FIELD(n.AltV1OffsetX), 321}, {FIELD(n.AltV1StepX), 321}, {FIELD(n.AltV2OffsetX), 371}},
           false});
}

// yA 153.5, yB 262.5, yN 257, yC 416, xA 205.5, xB 312.5, xE 362.5, xT 357, xS 205.5.
TEST(FefcoCrossTrays, Fefco0415) {
    Check({"ordinary",
           "FEFCO 0415",
           nullptr,
           {{1, 357, 257, 357, 156.5},
            {1, 357, 156.5, 205.5, 156.5},
            {1, 205.5, 150.5, 362.5, 150.5},
            {1, 357, 257, 203.5, 257},
            {1, 203.5, 257, 205.5, 262.5},
            {1, 205.5, 262.5, 205.5, 416},
            {2, 203.5, 257, 203.5, 153.5 + kRoot5},
            {2, -202.5, 153.5, 202.5, 153.5},
            {2, -205.5, 262.5, 205.5, 262.5},
            {1, -205.5, 416, 205.5, 416},
            {2, 205.5, -150.5, 205.5, 150.5},
            {2, 312.5, -150.5, 312.5, 150.5},
            {1, 362.5, -150.5, 362.5, 150.5}},
           {},
           {{205.5, 153.5, 3, 90, 270}, {-205.5, 153.5, 3, 270, 90}},
           {-362.5, -416, 362.5, 416},
           {{FIELD(n.AltV1OffsetX), 725},
            {FIELD(n.AltV2OffsetX), 719.5},
            {FIELD(n.AltV2StepX), 719.5},
            {FIELD(n.AltV2OffsetY), 301},
            {FIELD(n.OptimalSet), 1}}});
}

// yA 153.5, yB 260.5, yC 414, xA 203.5, xB 205.5, xC 207.5, f2 309, f1 309, xD 307.5.
TEST(FefcoCrossTrays, Fefco0411) {
    Check({"ordinary",
           "FEFCO 0411",
           nullptr,
           {{1, 309, 414, 309, 263.5},
            {1, 309, 263.5, 203.5, 263.5},
            {1, 203.5, 263.5, 203.5, 257.5},
            {1, 203.5, 257.5, 309, 257.5},
            {1, 309, 257.5, 309, 156.5},
            {1, 309, 156.5, 203.5, 156.5},
            {1, 203.5, 150.5, 307.5, 150.5},
            {2, 205.5, 263.5, 205.5, 414},
            {2, 203.5, 156.5, 203.5, 257.5},
            {1, -309, 414, 309, 414},
            {2, 207.5, -150.5, 207.5, 150.5},
            {1, 307.5, -150.5, 307.5, 150.5}},
           {},
           {},
           {-309, -414, 309, 414},
           {{FIELD(n.AltV1OffsetX), 618},
            {FIELD(n.AltV1StepY), 828},
            {FIELD(n.AltV2StepX), 618},
            {FIELD(n.AltV2OffsetY), 0},
            {FIELD(n.OptimalSet), 1}}});
    // W 100: yA 53.5, yB 160.5, yC 214, f1 255 unfitted; fitted all side flaps and the end walls
    // end on f2 = min(309, xA + W + E = 307).
    Check({"side flap limited by the width",
           "FEFCO 0411",
           [](doc::ModelParams& p) { p.W = 100; },
           {{1, 255, 157.5, 255, 56.5}, {1, 307.5, -50.5, 307.5, 50.5}},
           {},
           {},
           {-309, -214, 309, 214},
           {}});
    Check({"fitted to the sheet",
           "FEFCO 0411",
           [](doc::ModelParams& p) {
               p.W = 100;
               p.FitFlapsToSheet = 1;
           },
           {{1, 307, 214, 307, 163.5}, {1, 307, 157.5, 307, 56.5}, {1, 307, -50.5, 307, 50.5}},
           {},
           {},
           {-307, -214, 307, 214},
           {}});
}

// yA 153.5, yB 155.5, yC 262.5, yD 418, xL 203.5, xA 207.5, xE 311, yT 264, yS 155.5, yP 270,
// xP 307, xQ 282.
TEST(FefcoCrossTrays, Fefco0416) {
    Check({"ordinary",
           "FEFCO 0416",
           nullptr,
           {{1, 311, 264, 210.5, 264},
            {1, 210.5, 264, 210.5, 155.5},
            {1, 204.5, 155.5, 204.5, 262.5},
            {2, 311, 153.5, 207.5 + kRoot5, 153.5},
            {1, 204.5, 262.5, 203.5, 270},
            {1, 203.5, 270, 282, 270},
            {1, 282, 270, 307, 295},  // chamfers start H/4 before the edge and the tip
            {1, 307, 295, 307, 393},
            {1, 307, 393, 282, 418},
            {2, 203.5, 270, 203.5, 418},
            {2, -204.5, 155.5, 204.5, 155.5},
            {2, -204.5, 262.5, 204.5, 262.5},
            {1, -282, 418, 282, 418},
            {2, 207.5, -152.5, 207.5, 152.5},
            {1, 311, -264, 311, 264}},
           {},
           {{207.5, 155.5, 3, 180, 360}},
           {-311, -418, 311, 418},
           {{FIELD(n.AltV1OffsetX), 622},
            {FIELD(n.AltV1StepY), 836},
            {FIELD(n.AltV2OffsetX), 622},
            {FIELD(n.AltV2StepY), 836},
            {FIELD(n.OptimalSet), 1},
            {FIELD(p.FoldedLength), 622}}});
    // L 100: xA 57.5 < yT - yA, so the ears stop at yA + xA = 211.
    Check({"ears limited by the length",
           "FEFCO 0416",
           [](doc::ModelParams& p) { p.L = 100; },
           {{1, 161, 211, 60.5, 211}, {1, 161, -211, 161, 211}},
           {},
           {},
           {-161, -418, 161, 418},
           {}});
}

// We 307, Le 423, X1 314.5, X2 325.5, X3 425, XL 215.5, XR 262, YF 253, Y1 260.5, Y2 579.5,
// Y3 629.5, Y4 640.5, Y5 687, XT 359.5 (limited by M), YT 693. End locks at -95 and 55 (RW 95,
// gap -55..55); lid locks at -125 and 75 (RL 125, gap -75..75).
TEST(FefcoCrossTrays, Fefco0418) {
    Check({"ordinary",
           "FEFCO 0418",
           nullptr,
           {// end-wall row: slot, tab, gap
            {1, 200, 55, 211.5, 55},
            {1, 200, 55, 200, 95},
            {1, 211.5, 55, 211.5, 95},
            {1, 425, 55, 431, 57},
            {1, 431, 57, 431, 93},
            {1, 425, 95, 431, 93},
            {2, 211.5, -55, 211.5, 55},
            {1, 425, -55, 425, 55},
            {2, 314.5, -155.5, 314.5, 155.5},
            {2, 325.5, -150, 325.5, 150},
            // end wall's corner and ear
            {1, 209.5, 153.5, 211.5, 155.5},
            {1, 314.5, 155.5, 325.5, 150},
            {1, 425, 150, 425, 95},
            {2, 209.5, -153.5, 209.5, -253},
            {2, 211.5, 95, 211.5, 155.5},
            {1, 359.5, 253, 359.5, 167.5},
            {1, 359.5, 167.5, 314.5, 161.5},
            // back wall, dust flap, front flap
            {1, 359.5, 253, 209.5, 253},
            {1, 209.5, 260.5, 215.5, 264},
            {2, 215.5, 264, 215.5, 577.5},
            {1, 262, 310.5, 262, 693},
            {1, 215.5, 577.5, 217.5, 579.5},
            {1, 212, 640.5, 212, 687},
            {1, 212, 687, 125, 687},
            {2, 125, 579.5, 217.5, 579.5},
            {1, 262, 693, 229.5, 693},
            {1, 229.5, 693, 223.5, 629.5},
            {1, -359.5, -253, 359.5, -253},
            {2, -209.5, 260.5, 209.5, 260.5},
            {2, -217.5, 629.5, 217.5, 629.5},
            {2, -212, 640.5, 212, 640.5},
            // lid row
            {1, 75, 568, 125, 568},
            {1, 75, 568, 75, 579.5},
            {1, 75, 687, 77, 693},
            {2, -75, 579.5, 75, 579.5},
            {1, -75, 687, 75, 687}},
           {},
           {{215.5, 310.5, 46.5, 270, 360}, {-215.5, 310.5, 46.5, 180, 270}},
           {-431, -253, 431, 693},
           {{FIELD(n.PitchX), 862},
            {FIELD(n.PitchY), 946},
            {FIELD(n.AltV1OffsetX), 719},  // 2 XT beats XR + Xmax0 = 693
            {FIELD(n.AltV1StepX), 719},
            {FIELD(n.AltV1OffsetY), 440},
            {FIELD(n.AltV1StepY), 946},
            {FIELD(n.AltV2OffsetX), 693},
            {FIELD(n.AltV2OffsetY), 506},
            {FIELD(n.AltV2StepY), 1012},
            {FIELD(n.AltV3OffsetX), 862},
            {FIELD(n.AltV3OffsetY), 0},
            {FIELD(n.AltV3StepY), 946},
            {FIELD(n.GapMode), 3},
            {FIELD(n.OptimalSet), 2},
            {FIELD(p.FoldedWidth), 946}},
           false});
    // L 100: XL 65.5, XR 112; the dust flaps are limited by N = 627.5 and short.
    Check({"short dust flaps",
           "FEFCO 0418",
           [](doc::ModelParams& p) { p.L = 100; },
           {{1, 112, 627.5, 67.5, 627.5}},
           {},
           {},
           {-281, -253, 281, 687 + 6},
           {},
           false});
    // With a thumb hole of 10 the limited dust flaps are 10 shorter; the creases y = Y3, Y4 break
    // around the hole.
    Check({"thumb hole",
           "FEFCO 0418",
           [](doc::ModelParams& p) {
               p.L = 100;
               p.Closing = 2;
               p.TC = 10;
           },
           {{1, 112, 617.5, 67.5, 617.5},
            {2, -67.5, 629.5, -10, 629.5},
            {2, 10, 640.5, 62, 640.5},
            {1, -10, 629.5, -10, 640.5},
            {1, 10, 629.5, 10, 640.5}},
           {{2, -67.5, 629.5, 67.5, 629.5}},
           {{0, 629.5, 10, 180, 360}, {0, 640.5, 10, 0, 180}},
           {-281, -253, 281, 693},
           {},
           false});
    // W 20: We 27, YF 113, Y2 159.5, Y5 267, M 219.5 and X1 + 2 T > M: the short ear's top is one
    // straight knife. One lock per row: a single slot and tab centred on the axis, no gaps.
    Check({"short ears, single locks",
           "FEFCO 0418",
           [](doc::ModelParams& p) {
               p.W = 20;
               p.BottomLocksW = 1;
               p.LLW = 10;
               p.LidLocksL = 1;
           },
           {{1, 219.5, 113, 219.5, 15.5},
            {1, 200, -5, 200, 5},
            {1, 425, -5, 431, -3},
            {1, 425, 10, 425, 5},
            {1, -25, 148, 25, 148},
            {1, -23, 273, 23, 273}},
           {},
           {},
           {-431, -113, 431, 273},
           {},
           false});
}

// Hostile values: zero and negative sizes, no locks, absurd lock lengths; every style ends with
// finite results and layer 0 current.
TEST(FefcoCrossTrays, HostileValuesTerminateFinite) {
    const std::function<void(doc::ModelParams&)> tweaks[] = {
        [](doc::ModelParams& p) { p.L = p.W = p.H = 0; },
        [](doc::ModelParams& p) {
            p.L = -100;
            p.SW = -6;
            p.SE = -5;
            p.TFH = -20;
        },
        [](doc::ModelParams& p) {
            p.BottomLocksW = 0;
            p.LidLocksL = -3;
            p.LLW = 1e6;
            p.Closing = 7;
            p.TC = -5;
        },
        [](doc::ModelParams& p) {
            p.L = 1e7;
            p.SW = 0;
            p.Closing = 2;
        },
    };
    for (const char* style :
         {"FEFCO 0411", "FEFCO 0412", "FEFCO 0413", "FEFCO 0415", "FEFCO 0416", "FEFCO 0418"}) {
        for (const auto& tweak : tweaks) {
            SCOPED_TRACE(style);
            TestDoc t;
            doc::ModelParams p(t.d);
            Example(p);
            tweak(p);
            Generate(t.d, style);
            EXPECT_TRUE(ResultsFinite(t.d));
            EXPECT_TRUE(LayerProbe(t.d, 0).allFinite());
            EXPECT_EQ(t.d.m_nCurrentLayer, 0);
        }
    }
}

// With no end-wall locks the end wall's free edge closes without tabs.
TEST(FefcoCrossTrays, Fefco0418WithoutLocksStaysClosed) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Example(p);
    p.BottomLocksW = 0;
    p.LidLocksL = 0;
    Generate(t.d, "FEFCO 0418");
    const LayerProbe probe(t.d, 0);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.hasSegment(1, 425, 150, 425, 0));
    EXPECT_TRUE(probe.hasSegment(1, 212, 687, 0, 687));
}

// Every style puts its symbol at the floor's centre; the trays with end tuck flaps or corner
// flaps show flutes along y, the others along x.
TEST(FefcoCrossTrays, DirectionSymbolAtTheCentre) {
    const Box alongY = SymbolBox("FEFCO 0412", Example);
    const Box alongX = SymbolBox("FEFCO 0411", Example);
    ASSERT_FALSE(alongY.Empty());
    ASSERT_FALSE(alongX.Empty());
    EXPECT_GT(alongY.maxY - alongY.minY, alongY.maxX - alongY.minX);
    EXPECT_GT(alongX.maxX - alongX.minX, alongX.maxY - alongX.minY);
    const struct {
        const char* style;
        bool flutesAlongY;
    } cases[] = {
        {"FEFCO 0413", true}, {"FEFCO 0416", true}, {"FEFCO 0415", false}, {"FEFCO 0418", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const Box b = SymbolBox(c.style, Example);
        const Box& ref = c.flutesAlongY ? alongY : alongX;
        EXPECT_NEAR(b.minX, ref.minX, kTol);
        EXPECT_NEAR(b.maxX, ref.maxX, kTol);
        EXPECT_NEAR(b.minY, ref.minY, kTol);
        EXPECT_NEAR(b.maxY, ref.maxY, kTol);
    }
}

// Closing values beyond 2 draw neither the front flap's creases nor a thumb hole; the outline
// stays closed.
TEST(FefcoCrossTrays, Fefco0418UnknownClosingDrawsNoFrontCreases) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Example(p);
    p.Closing = 5;
    p.TC = 10;
    Generate(t.d, "FEFCO 0418");
    const LayerProbe probe(t.d, 0);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.countHorizontal(2, 629.5), 0);
    EXPECT_EQ(probe.countHorizontal(2, 640.5), 0);
    EXPECT_EQ(probe.arcCountByKind(1), 2);  // the dust flaps' feet only
}

// A lock longer than the row's pitch (200 > 300 / 2) keeps the row at its two locks: two slot
// sides on x = L/2 per end, not three.
TEST(FefcoCrossTrays, Fefco0418LongLocksKeepTheirCount) {
    TestDoc t;
    doc::ModelParams p(t.d);
    Example(p);
    p.LLW = 200;
    Generate(t.d, "FEFCO 0418");
    const LayerProbe probe(t.d, 0);
    EXPECT_EQ(probe.countVertical(1, 200), 2);
    EXPECT_EQ(probe.countVertical(1, -200), 2);
    EXPECT_TRUE(ResultsFinite(t.d));
}
