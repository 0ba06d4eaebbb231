// Slotted containers with partition flaps: hand-computed blanks and results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

const double kA = std::sqrt(5.0);   // slot crease inset a for SW 6, SE 1
const double kAT = std::sqrt(7.0);  // partition slit inset aT for T 4, SE 1

// L 100 x W 180 x H 80, GF 35, SC 3, SW 6, SE 1, TFH 20; board 4 mm, OT 0.5, so 3.5 less OT.
// Length panels span 3L + 2T + 2ET = 315, width panels 2W + 2T + 2ET = 375.
void SetBase(doc::ModelParams& p) {
    NoAllowances(p);
    p.L = 100;
    p.W = 180;
    p.H = 80;
    p.GF = 35;
    p.SC = 3;
    p.SW = 6;
    p.SE = 1;
    p.TFH = 20;
    SetBoard(p, 4.0f, 0.5f);
}

}  // namespace

// Base box, FirstWall 0: C1 350, C2 725, C3 1040, C4 1415, E 1412; h 40, ys 42. Lower levels
// yA -43, yB -230, q 21, yC -251, yD -272, yE -314, yF -40, yG -147, yH -227; Top 230.5 and
// d = 190.5 - 157.5 = 33; m 105.5, tab corner radius 10.
TEST(FefcoPartitionFlaps, Style0207) {
    const std::vector<SlottedRow> rows = {
        {"FirstWall 0",
         "FEFCO 0207",
         nullptr,
         {-314, 1412, 230.5},
         {// P1's length partition flap
          K(38, -42, 38, -314), K(134, -314, 38, -314), K(134, -314, 142, -272),
          K(146, -272, 142, -272), K(146, -272, 146, -293), K(146, -293, 142, -293),
          K(142, -293, 142, -304), K(152, -314, 233, -314), K(243, -293, 243, -304),
          K(239, -293, 243, -293), K(239, -272, 239, -293), K(347, -42, 347, -314),
          K(251, -314, 347, -314), K(251, -314, 243, -272), K(239, -272, 243, -272),
          // the same figure on P3
          K(728, -42, 728, -314), K(842, -314, 923, -314), K(1037, -42, 1037, -314),
          // P2's width partition flap: notch and slit
          K(353, -42, 353, -226), K(353, -226, 533.5, -226), K(533.5, -226, 533.5, -205),
          K(533.5, -205, 541.5, -205), K(541.5, -226, 541.5, -205), K(722, -42, 722, -226),
          K(722, -226, 541.5, -226), K(533.5, -42, 533.5, -184), K(533.5, -184, 541.5, -184),
          K(541.5, -42, 541.5, -184),
          // P4's flap and the end edge
          K(1412, -226, 1231.5, -226), K(1412, 196.5, 1412, 39), K(1412, 39, 1412, -39),
          K(1412, -39, 1412, -146), K(1412, -146, 1412, -226),
          // upper flaps: width flaps shortened by d
          K(38, 42, 38, 230.5), K(38, 230.5, 347, 230.5), K(353, 196.5, 722, 196.5),
          K(728, 230.5, 1037, 230.5), K(1043, 196.5, 1412, 196.5),
          // glue flap
          K(35, 39, 0, 39 - 35 * 0.2679492),
          // creases
          C(38, -230, 347, -230), C(38, -251, 347, -251), C(38, -272, 142, -272),
          C(146, -272, 239, -272), C(243, -272, 347, -272), C(728, -251, 1037, -251),
          C(350, 39, 725, 39), C(350, -39, 537.5 - kAT, -39), C(537.5 + kAT, -39, 725, -39),
          C(353, -146, 533.5, -146), C(541.5, -146, 722, -146), C(1040, 39, 1412, 39),
          C(1231.5, -146, 1412, -146), C(1227.5 + kAT, -39, 1412, -39), C(38, 43, 347, 43),
          C(38, -43, 347, -43), C(350, -39, 350, 39)},
         {A(152, -304, 10, 180, 270), A(233, -304, 10, 270, 360), A(537.5, -42, 4, 0, 180),
          A(350, -42, 3, 0, 180), A(350, 42, 3, 180, 360), A(35, 42, 3, 270, 360),
          A(35, -42, 3, 0, 90), A(923, -304, 10, 270, 360)},
         {D(1340, -226, 1340, -146), D(1340, -146, 1340, -39), D(1340, -39, 1340, 39),
          D(1340, 39, 1340, 196.5), D(990, -314, 990, -272), D(990, -272, 990, -251),
          D(990, -251, 990, -230), D(990, -230, 990, -43), D(990, -43, 990, 43),
          D(990, 43, 990, 230.5), D(0, -27, 35, -27), D(1040, -27, 1412, -27),
          D(350, 21, 1040, 21)},
         {1412, 461, 628, 1412, 544.5, 1450, 428, 628},
         {691, 544.5, 12},
         {67, 28, 14}},
        {"H 79: tab corners of radius 5",
         "FEFCO 0207",
         [](doc::ModelParams& p) { p.H = 79; },
         {-312.5, 1412, 230},
         {},
         {A(147, -307.5, 5, 180, 270)},
         {},
         {1412, 460, 625, 1412, 542.5, 1450, 427, 625},
         {691, 542.5, 12}},
        {"FirstWall 1, L 200 x W 100: length flaps shallower than width flaps, no shortening",
         "FEFCO 0207",
         [](doc::ModelParams& p) {
             p.FirstWall = 1;
             p.L = 200;
             p.W = 100;
         },
         {-326, 1692, 150.5},
         {K(1692, 150.5, 1692, 43), K(1692, 43, 1692, -43), K(1692, -43, 1692, -234),
          K(38, -42, 38, -326), K(38, -326, 138.5, -326), K(138.5, -326, 138.5, -305),
          K(138.5, -305, 146.5, -305), K(247, -42, 247, -326), K(868, -42, 868, -326),
          K(968.5, -326, 968.5, -305), K(253, -42, 253, -234), K(449, -234, 253, -234),
          K(1496, -234, 1692, -234), K(253, 150.5, 862, 150.5), K(38, 149.5, 247, 149.5)},
         {},
         {D(1060, -326, 1060, -246), D(1060, 39, 1060, 149.5),
          D(1695 - 200.0 / 6, -234, 1695 - 200.0 / 6, -192),
          D(1695 - 200.0 / 6, 43, 1695 - 200.0 / 6, 150.5)},
         {1692, 301, 560, 1692, 476.5, 1730, 301, 560},
         {831, 476.5, 12}},
    };
    for (const SlottedRow& r : rows) CheckSlottedRow(r, SetBase);
}

// Base box: hL 43, partition folds FL = 43 + 180 + 7 = 230 and FWd = 40 + 100 + 7 = 147, tips
// TL 250 and TW 167.
TEST(FefcoPartitionFlaps, Style0208) {
    const std::vector<SlottedRow> rows = {
        {"FirstWall 0",
         "FEFCO 0208",
         nullptr,
         {-250, 1412, 250},
         {K(1412, 167, 1412, 147),
          K(1412, 147, 1412, 40),
          K(1412, 40, 1412, -40),
          K(1412, -40, 1412, -147),
          K(1412, -147, 1412, -167),
          K(38, 42, 38, 250),
          K(38, 250, 347, 250),
          K(347, 250, 347, 42),
          K(38, -250, 347, -250),
          K(353, 42, 353, 167),
          K(353, 167, 533.5, 167),
          K(533.5, 167, 533.5, 43),
          K(541.5, 43, 541.5, 167),
          K(541.5, 167, 722, 167),
          K(722, 167, 722, 42),
          K(533.5, -167, 533.5, -43),
          K(1231.5, 167, 1412, 167),
          K(1231.5, 43, 1231.5, 167),
          K(35, -39, 0, -39 + 35 * 0.2679492),
          C(38, 43, 347, 43),
          C(38, 230, 347, 230),
          C(38, -230, 347, -230),
          C(350 + kA, 40, 537.5 - kAT, 40),
          C(537.5 + kAT, 40, 725 - kA, 40),
          C(353, 147, 533.5, 147),
          C(541.5, -147, 722, -147),
          C(1227.5 + kAT, 40, 1412, 40),
          C(1231.5, 147, 1412, 147),
          C(725, -39, 725, 39)},
         {A(537.5, 43, 4, 180, 360), A(537.5, -43, 4, 0, 180), A(1227.5, 43, 4, 180, 360),
          A(350, 42, 3, 180, 360), A(1040, -42, 3, 0, 180), A(35, -42, 3, 0, 90)},
         {D(0, -27, 35, -27), D(1040, -27, 1412, -27), D(350, 27, 1040, 27),
          D(1376, -167, 1376, -147), D(1376, -147, 1376, -40), D(1376, -40, 1376, 40),
          D(1376, 40, 1376, 147), D(1376, 147, 1376, 167), D(1020, -250, 1020, -230),
          D(1020, 230, 1020, 250)},
         {1412, 500, 500, 1412, 500, 1450, 417, 417},
         {691, 500, 12},
         {42, 28, 12}},
        {"FirstWall 1 with TL < TW: v1 nests tip to tip",
         "FEFCO 0208",
         [](doc::ModelParams& p) {
             p.FirstWall = 1;
             p.L = 200;
             p.W = 100;
         },
         {-267, 1692, 267},
         {K(1692, 170, 1692, 150), K(1692, 150, 1692, 43), K(1692, 43, 1692, -43),
          K(1692, -150, 1692, -170)},
         {},
         {D(1060, -267, 1060, -247), D(1652, 150, 1652, 170)},
         {1692, 437, -437, 1692, 534, 1730, 437, 437},
         {831, 534, 12}},
        {"3L > 2W with TL > TW: v2 from the length flaps",
         "FEFCO 0208",
         [](doc::ModelParams& p) { p.L = 130; },
         {-250, 1592, 250},
         {},
         {},
         {},
         {1592, 500, 500, 1592, 500, 1630, 500, 500},
         {781, 500, 12}},
        {"TFH 0: tips on the partition folds",
         "FEFCO 0208",
         [](doc::ModelParams& p) { p.TFH = 0; },
         {-230, 1412, 230},
         {K(38, 230, 347, 230), C(38, 230, 347, 230), K(1412, 147, 1412, 40)},
         {},
         {},
         {1412, 460, 460, 1412, 460, 1450, 377, 377},
         {691, 460, 12},
         {40, 28, 12}},
    };
    for (const SlottedRow& r : rows) CheckSlottedRow(r, SetBase);
}

// Read from the die on boards whose SC is less than, equal to and more than a board: each cross
// partition (a W wall's bottom flap, folded up at its partition crease) stands in the long
// partitions' slits, its board filling the slit from its near side; and the W walls' flaps go
// in under the long walls' at both ends, their creases at least a board inside the long walls'.
TEST(FefcoPartitionFlaps, CrossPartitionsStandInTheirSlitsAndTheWWallsFlapsGoUnder) {
    const struct {
        float T, OT;
        double SC;
    } boards[] = {{4.0f, 0.5f, 3}, {5.0f, 1.5f, 4}, {3.0f, 0.5f, 3}, {7.0f, 2.0f, 9}};
    for (const auto& b : boards) {
        SCOPED_TRACE(testing::Message() << "T " << b.T << " SC " << b.SC);
        TestDoc t;
        doc::ModelParams p(t.d);
        SetBase(p);
        SetBoard(p, b.T, b.OT);
        p.SC = b.SC;
        Generate(t.d, "FEFCO 0207");
        const LayerProbe probe(t.d, 0);
        const double T = b.T, ET = b.T - b.OT;
        const double X0 = p.GF, C1 = X0 + 3 * p.L + 2 * T + 2 * ET,
                     C2 = C1 + 2 * p.W + 2 * T + 2 * ET;
        // Horizontal creases across the first (long) wall and the second (W) wall, top down.
        auto creases = [&](double from, double to) {
            std::vector<double> ys;
            for (const Seg& s : probe.lines)
                if (s.kind == 2 && std::abs(s.y1 - s.y2) < kTol &&
                    std::min(s.x1, s.x2) > from - kTol && std::max(s.x1, s.x2) < to + kTol)
                    ys.push_back(s.y1);
            std::sort(ys.begin(), ys.end(), std::greater<>());
            ys.erase(std::unique(ys.begin(), ys.end(),
                                 [](double a, double c) { return std::abs(a - c) < kTol; }),
                     ys.end());
            return ys;
        };
        const std::vector<double> longWall = creases(X0, C1), wWall = creases(C1, C2);
        ASSERT_GE(longWall.size(), 3u);
        ASSERT_GE(wWall.size(), 3u);
        // Long wall: its top crease, then its bottom one; W wall: top, bottom, partition fold.
        EXPECT_GE(longWall[0] - wWall[0], T - kTol);
        EXPECT_GE(wWall[1] - longWall[1], T - kTol);
        const double hangs = wWall[1] - wWall[2];
        // The near side of the first slit: the first upright knife in from the flap's side.
        double slit = 1e300;
        for (const Seg& s : probe.lines)
            if (s.kind == 1 && std::abs(s.x1 - s.x2) < kTol && s.x1 > X0 + p.SW / 2 + kTol &&
                s.x1 < (X0 + C1) / 2 && std::max(s.y1, s.y2) < longWall[1] - p.W)
                slit = std::min(slit, s.x1);
        EXPECT_NEAR(slit - X0, hangs, kTol);
    }
}

// The partition flap of the third panel is the first panel's figure moved along by C2 - GF,
// bit for bit, also when that distance has a fractional part.
TEST(FefcoPartitionFlaps, ThirdPanelRepeatsTheFirstPanelsFlap) {
    for (int fw : {0, 1}) {
        SCOPED_TRACE(fw);
        TestDoc t;
        doc::ModelParams p(t.d);
        SetBase(p);
        p.FirstWall = fw;
        p.GF = 35.3;
        p.L = 100.7;
        Generate(t.d, "FEFCO 0207");
        const LayerProbe probe(t.d, 0);
        const double T = 4, ET = 3.5;
        const double PL = 3 * p.L + 2 * T + 2 * ET, PW = 2 * p.W + 2 * T + 2 * ET;
        const double C1 = p.GF + (fw == 0 ? PL : PW);
        const double C2 = C1 + (fw == 0 ? PW : PL);
        const double shift = C2 - p.GF;
        const double ys = 42;
        int figure = 0;
        for (const Seg& s : probe.lines) {
            if (s.kind != 1 || std::max(s.y1, s.y2) > -ys + kTol) continue;
            if (std::min(s.x1, s.x2) < p.GF || std::max(s.x1, s.x2) > C1) continue;
            ++figure;
            EXPECT_TRUE(probe.hasSegment(1, s.x1 + shift, s.y1, s.x2 + shift, s.y2, 0.0))
                << s.x1 << ", " << s.y1 << " - " << s.x2 << ", " << s.y2;
        }
        EXPECT_EQ(figure, fw == 0 ? 15 : 10);
    }
}

TEST(FefcoPartitionFlaps, IgnoreSlotTypeRoundingFittingAndPanelAllowances) {
    for (const char* style : {"FEFCO 0207", "FEFCO 0208"}) {
        SCOPED_TRACE(style);
        TestDoc plain, varied;
        doc::ModelParams pp(plain.d), pv(varied.d);
        SetBase(pp);
        SetBase(pv);
        pv.SlotType = 1;
        pv.RoundTo1mm = 1;
        pv.FitFlapsToSheet = 1;
        pv.PA2 = 2;
        pv.PA3 = 3;
        pv.PA4 = 4;
        pv.PA5 = 5;
        pv.FlapAllowance = 3;
        pv.H = pp.H = 80.6;  // rounding would cut it
        Generate(plain.d, style);
        Generate(varied.d, style);
        EXPECT_TRUE(SameRecords(LayerProbe(plain.d, 0), LayerProbe(varied.d, 0)));
    }
}

TEST(FefcoPartitionFlaps, OutlinesClosedAndFinite) {
    for (const char* style : {"FEFCO 0207", "FEFCO 0208"})
        for (int fw : {0, 1})
            for (int variant : {0, 1, 2, 3}) {
                SCOPED_TRACE(std::string(style) + " FirstWall " + std::to_string(fw) + " variant " +
                             std::to_string(variant));
                TestDoc t;
                doc::ModelParams p(t.d);
                SetBase(p);
                p.FirstWall = fw;
                if (variant == 1) {  // length flaps shallower than width flaps
                    p.L = 200;
                    p.W = 100;
                }
                if (variant == 2) {  // allowances of the body, SE at the slit radius
                    p.HA = 1.5;
                    p.FA = 2;
                    p.SE = 4;
                    p.H = 79;
                }
                if (variant == 3) {
                    p.TFH = 0;
                    p.SE = 0;
                }
                Generate(t.d, style);
                const LayerProbe probe(t.d, 0);
                EXPECT_EQ(probe.outlineProblem(), "");
                // Partition flaps of one kind in both rows.
                if (std::string(style) == "FEFCO 0208") {
                    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
                }
                EXPECT_TRUE(probe.allFinite());
                ExpectDieBoxOfElements(probe, kTol);
                EXPECT_TRUE(ResultsFinite(t.d));
            }
}

TEST(FefcoPartitionFlaps, HostileParametersGiveOnlyFiniteValues) {
    ExpectFiniteUnderHostileSizes({"FEFCO 0207", "FEFCO 0208"}, SetBase,
                                  [](doc::ModelParams& p, double v) {
                                      p.L = p.W = p.H = p.GF = p.SC = p.SW = p.SE = p.TFH = v;
                                      p.Thickness = p.EffectiveThickness = static_cast<float>(v);
                                      p.FirstWall = 2;
                                  });
}

// Sizes beyond the drawing range and no slot or board thickness to give the arcs a radius:
// nothing is drawn, so the values read from the die box are "not given".
TEST(FefcoPartitionFlaps, NothingDrawnLeavesDieBoxValuesNotGiven) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    SetBase(p);
    p.L = p.W = p.H = 1e7;
    p.SW = 0;
    p.Thickness = p.EffectiveThickness = 0.0f;
    Generate(t.d, "FEFCO 0208");
    const LayerProbe probe(t.d, 0);
    EXPECT_TRUE(probe.lines.empty());
    EXPECT_TRUE(probe.arcs.empty());
    EXPECT_EQ(n.PitchX, 1e9);
    EXPECT_EQ(n.PitchY, 1e9);
    EXPECT_EQ(n.AltV1OffsetY, 1e9);
    EXPECT_EQ(n.AltV1StepY, 1e9);
    EXPECT_EQ(p.FoldedWidth, 0);
}
