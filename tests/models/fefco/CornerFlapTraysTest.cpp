// Trays with corner flaps: hand-computed blanks, branches and results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// L 400 x W 300 x H 100, board 4 mm, OT 0.5 (E 3.5), SW 6, SE 1, SC 2, W2 50, DLCB 5, MFA 30.
void SetBase(doc::ModelParams& p) {
    p.L = 400;
    p.W = 300;
    p.H = 100;
    SetBoard(p, 4.0f, 0.5f);
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.SlotType = 0;
    p.W2 = 50;
    p.DLCB = 5;
    p.MFA = 30;
    p.FitFlapsToSheet = 0;
}

struct Row {
    const char* label;
    const char* style;
    std::function<void(doc::ModelParams&)> setup;
    double maxX, maxY;  // the die box is centred on the origin
    std::vector<Seg> lines = {};
    std::vector<ArcRec> arcs = {};
    std::vector<Seg> absent = {};  // lines that must not be drawn
    int arcCount = -1;
};

void CheckRow(const Row& row) {
    SCOPED_TRACE(std::string(row.style) + ": " + row.label);
    GenDoc g(SetBase, row.setup);
    const LayerProbe probe = g.Run(row.style);
    ExpectDieBox(probe, -row.maxX, -row.maxY, row.maxX, row.maxY, 1e-5);
    // Every line drawn in one quadrant is drawn in all four.
    for (double fx : {1.0, -1.0}) {
        for (double fy : {1.0, -1.0}) {
            std::vector<Seg> mirrored;
            for (const Seg& s : row.lines)
                mirrored.push_back({s.kind, fx * s.x1, fy * s.y1, fx * s.x2, fy * s.y2});
            ExpectLines(probe, mirrored, 1e-5);
        }
    }
    ExpectArcs(probe, row.arcs, 1e-5);
    ExpectNoLines(probe, row.absent, 1e-5);
    if (row.arcCount >= 0) {
        EXPECT_EQ(probe.arcCountByKind(1), row.arcCount);
    }
    EXPECT_EQ(probe.asymmetryUnder(true, true, 1e-5), "");
    EXPECT_EQ(probe.outlineProblem(), "");
}

const double kC45 = std::sqrt(0.5);
const double kTan30 = std::tan(30.0 * 3.14159265358979323846 / 180.0);

}  // namespace

// 0450: XB 205.5, XW 309, YB 153.5, YW 257, CD = sin 15° · 3, CI = √5.
// 0451: XB 203.5, XW 307, YB 155.5, YW 259, r 3, Yr 157.5, hv 103, XQ 200.5 − 6·cos 45°,
//       YQ 160.5, K (207 − 5 − 203.5 + XQ)/2; Q1 = √5 (on the arc), Q2 = 3·cos 45° + (3·cos 45° −
//       2).
// 0452: XB 203.5, XW 307, YB 155.5, YW 259, YS 155.5; 0453: XB 205.5, XW 309, YB 153.5, XS 205.5.
// 0456: XB 207.5, XW1 310.5, XW2 410, YB 161.5, YW1 264.5, YW2 364, YS 163.5; the end walls'
//       corner flaps end at YC = YW2 - OT = 363.5, the side linings at XL = XB - max(r, T) =
//       203.5.
// 0457: q 10, Q 68.5, XB 203.5, XW 307, YW 257, YK 192, YM 227, YBS 155.5.
// 0458: XB 203.5, XB2 201.5, XW 307, YB 153.5, YB2 151.5, YW 257.
// 0460: XB 207.5, XBS 205.5, XT 257.5, YB 153.5, YW 257, hv 53.5, XQ = XT − hv·tan 15° − 3·0.767.
TEST(FefcoCornerFlapTrays, HandComputedBlanks) {
    // The cut-crease starts on the slot's rounded end about (XB + 2, YB), radius 3:
    // (2 + cd)^2 + cd^2 = 9.
    const double cd = (std::sqrt(14.0) - 2.0) / 2.0, ci = std::sqrt(5.0);
    const double xq51 = 203.5 - 6.0 * kC45 - 3.0, k51 = (207.0 - 5.0 - 203.5 + xq51) / 2.0;
    const double q2 = 3.0 * kC45 + (3.0 * kC45 - 2.0);
    const double xm51 = 203.5 + 3.0 * std::cos(30.0 * 3.14159265358979323846 / 180.0);
    const double xq60 = 257.5 - 53.5 * 0.2679491924311227 - 3.0 * 0.76732698798;
    // At H 600 the bevel ends on the crease x = XBS at the top edge: its height is 52 less the
    // fillet's 3 · 0.767, over tan 15°.
    const double hv600 = (52.0 - 3.0 * 0.76732698798) / 0.2679491924311227;
    const std::vector<Row> rows = {
        {"glued corners",
         "FEFCO 0450",
         nullptr,
         309,
         257,
         {K(309, 257, 309, 156.5), K(309, 156.5, 207.5, 156.5), K(207.5, 150.5, 309, 150.5),
          CC(205.5 - cd, 153.5 + cd, 102, 257), K(309, -150.5, 309, 150.5),
          C(205.5, 257, 205.5, 153.5 + ci), C(205.5, -(153.5 - ci), 205.5, 153.5 - ci),
          C(-204.5, 153.5, 204.5, 153.5)},
         {A(207.5, 153.5, 3, 90, 270)}},
        {"corner flaps reach XB + YB when E + H > YB",
         "FEFCO 0450",
         [](doc::ModelParams& p) { p.W = 100; },
         309,
         157,
         {K(259, 157, 259, 56.5), K(-259, 157, 259, 157), K(207.5, 50.5, 309, 50.5)}},
        {"dog-leg and middle flap",
         "FEFCO 0451",
         nullptr,
         307,
         259,
         {K(307, -259, 307, 259), K(-(203.5 - 6), 259, 203.5 - 6, 259),
          K(xm51, 156, xm51 + 103 * kTan30, 259), K(xm51 + 103 * kTan30, 259, 307, 259),
          K(203.5 - 3 * kC45, 157.5 - 3 * kC45, xq51, 160.5),
          K(xq51, 160.5, 197.5, 160.5 - xq51 + 197.5), K(197.5, 160.5 - xq51 + 197.5, 197.5, 259),
          CC(100, 259, 100 + k51, 259 - k51), C(203.5, -154.5, 203.5, 154.5),
          C(203.5 + ci, 155.5, 307, 155.5), C(-(203.5 - q2), 155.5, 203.5 - q2, 155.5)},
         {A(203.5, 157.5, 3, 225, 330)}},
        {"end-wall flaps",
         "FEFCO 0452",
         nullptr,
         307,
         259,
         {K(307, 259, 206.5, 259), K(206.5, 259, 206.5, 155.5), K(200.5, 155.5, 200.5, 259),
          C(307, 153.5, 203.5 + ci, 153.5), K(-200.5, 259, 200.5, 259),
          C(-(203.5 - 3), 155.5, 203.5 - 3, 155.5), K(307, -259, 307, 259),
          C(203.5, -152.5, 203.5, 152.5)},
         {A(203.5, 155.5, 3, 180, 360)}},
        {"end-wall flaps of a short tray reach XB up the side",
         "FEFCO 0452",
         [](doc::ModelParams& p) { p.L = 100; },
         157,
         259,
         {K(157, 207, 56.5, 207), K(157, -207, 157, 207), K(-50.5, 259, 50.5, 259)}},
        {"fitted to the sheet: side walls lowered to YB - SC + L + E",
         "FEFCO 0452",
         [](doc::ModelParams& p) {
             p.L = 100;
             p.FitFlapsToSheet = 1;
         },
         157,
         257,
         {K(157, 257, 56.5, 257), K(157, -257, 157, 257), K(50.5, 155.5, 50.5, 257),
          K(-50.5, 257, 50.5, 257)}},
        {"side-wall flaps",
         "FEFCO 0453",
         nullptr,
         309,
         257,
         {K(309, 257, 309, 156.5), K(309, 156.5, 205.5, 156.5), K(205.5, 150.5, 309, 150.5),
          C(203.5, 257, 203.5, 153.5 + ci), K(-309, 257, 309, 257), C(-202.5, 153.5, 202.5, 153.5),
          K(309, -150.5, 309, 150.5), C(205.5, -150.5, 205.5, 150.5)},
         {A(205.5, 153.5, 3, 90, 270)}},
        {"fitted to the sheet: end walls lowered to XB - SC + W + E",
         "FEFCO 0453",
         [](doc::ModelParams& p) {
             p.W = 100;
             p.FitFlapsToSheet = 1;
         },
         307,
         157,
         {K(307, 157, 307, 56.5), K(-307, 157, 307, 157), K(205.5, 50.5, 307, 50.5)}},
        {"double walls",
         "FEFCO 0456",
         nullptr,
         410,
         364,
         {C(207.5, -160.5, 207.5, 160.5), C(310.5, -161.5, 310.5, 161.5),
          K(410, -363.5, 410, 363.5), K(204.5, 264.5, 204.5, 163.5), K(203.5, 364, 203.5, 264.5),
          K(203.5, 264.5, 204.5, 264.5), K(210.5, 363.5, 210.5, 163.5), K(210.5, 363.5, 410, 363.5),
          C(207.5 + ci, 161.5, 310.5, 161.5), C(310.5, 161.5, 410, 161.5),
          C(210.5, 264.5, 310.5, 264.5), C(310.5, 264.5, 410, 264.5), C(310.5, 161.5, 310.5, 264.5),
          C(310.5, 264.5, 310.5, 363.5), C(-(207.5 - ci), 161.5, 207.5 - ci, 161.5),
          C(-203.5, 264.5, 203.5, 264.5), K(-203.5, 364, 203.5, 364)},
         {A(207.5, 163.5, 3, 180, 360)}},
        {"hooked corner locks",
         "FEFCO 0457",
         nullptr,
         307,
         257,
         {K(307, -192, 307, 192), C(203.5, -153.5, 203.5, 153.5), K(272, 227, 307, 192),
          K(272, 227, 272, 257), K(233.5, 257, 272, 257), K(223.5, 247, 223.5, 195.5),
          K(201.5, 155.5 + 30 - 1, 243.5, 205.5), K(201.5, 155.5, 203.5, 153.5),
          K(201.5, 155.5, 201.5, 257), K(203.5 - 257 + 155.5 - 10, 222, 203.5 - 30 - 34.25, 222),
          K(168.5, 163.5, 203.5 - 30 - 34.25, 222), C(201.5, 155.5, 307, 155.5),
          K(-201.5, 257, 201.5, 257), C(-203.5, 153.5, 203.5, 153.5)},
         {A(233.5, 247, 10, 90, 180)}},
        {"plain tray",
         "FEFCO 0458",
         nullptr,
         307,
         257,
         {C(203.5, -151.5, 203.5, 151.5), K(307, -151.5, 307, 151.5), K(201.5, 257, 201.5, 151.5),
          K(307, 151.5, 201.5, 151.5), C(-201.5, 153.5, 201.5, 153.5), K(-201.5, 257, 201.5, 257)},
         {},
         {},
         0},
        {"end flaps with bevel",
         "FEFCO 0460",
         nullptr,
         257.5,
         257,
         {K(205.5 - 1 + 3, 150.5, 257.5, 150.5), K(207.5, 156.5, 257.5, 156.5),
          K(257.5, 156.5, 257.5, 203.5),
          K(257.5 - 3 * 0.96592582629, 203.5 + 3 * 0.7411809548975, xq60, 257),
          C(205.5, 153.5 + ci, 205.5, 257), K(-xq60, 257, xq60, 257),
          C(-204.5, 153.5, 204.5, 153.5), K(257.5, -150.5, 257.5, 150.5),
          C(207.5, -(153.5 - 3), 207.5, 153.5 - 3)},
         {A(207.5, 153.5, 3, 90, 270), A(257.5, 206.5, 3, 195, 270)}},
        {"a high wall's bevel starts where it ends on the flap's crease at the top edge",
         "FEFCO 0460",
         [](doc::ModelParams& p) { p.H = 600; },
         257.5,
         757,
         {K(257.5, 156.5, 257.5, 757 - hv600),
          K(257.5 - 3 * 0.96592582629, 757 - hv600 + 3 * 0.7411809548975, 205.5, 757),
          C(205.5, 153.5 + ci, 205.5, 757), K(-205.5, 757, 205.5, 757)},
         {A(257.5, 757 - hv600 + 3, 3, 195, 270)}},
        {"no bevel when W2 > H - 15: the side edge runs to XT",
         "FEFCO 0460",
         [](doc::ModelParams& p) { p.W2 = 90; },
         297.5,
         257,
         {K(297.5, 156.5, 297.5, 257), K(-297.5, 257, 297.5, 257)},
         {},
         {},
         4},
        {"square slot ends",
         "FEFCO 0460",
         [](doc::ModelParams& p) { p.SlotType = 1; },
         257.5,
         257,
         {K(257.5, 150.5, 204.5, 150.5), K(204.5, 150.5, 204.5, 156.5),
          K(204.5, 156.5, 257.5, 156.5), C(205.5, 156.5, 205.5, 257),
          C(207.5, -150.5, 207.5, 150.5)},
         {},
         {},
         4},
    };
    for (const Row& row : rows) CheckRow(row);
}

// A slot type other than round or square draws no slot; the end edge is carried across the
// slot's width so the blank still has a closed outline.
TEST(FefcoCornerFlapTrays, UnknownSlotTypeDrawsStraightEndEdge) {
    TestDoc t;
    doc::ModelParams p(t.d);
    SetBase(p);
    p.SlotType = 3;
    Generate(t.d, "FEFCO 0460");
    const LayerProbe probe(t.d, 0);
    EXPECT_TRUE(probe.hasSegment(1, 257.5, 150.5, 257.5, 156.5));
    EXPECT_FALSE(probe.hasSegment(1, 207.5, 150.5, 257.5, 150.5));
    EXPECT_EQ(probe.arcCountByKind(1), 4);  // the bevel fillets only
    EXPECT_EQ(probe.outlineProblem(), "");
}

// The hook unit q = floor(H/5)/2: 0 below H 5 (the zero-radius arc is refused), 0.5 up to 10.
TEST(FefcoCornerFlapTrays, HookUnitSteps) {
    struct Case {
        double H;
        int arcs;
        double r;
    };
    for (const Case& c : {Case{4, 0, 0}, Case{7, 4, 0.5}, Case{9.99, 4, 0.5}, Case{10, 4, 1}}) {
        SCOPED_TRACE(c.H);
        TestDoc t;
        doc::ModelParams p(t.d);
        SetBase(p);
        p.H = c.H;
        Generate(t.d, "FEFCO 0457");
        const LayerProbe probe(t.d, 0);
        EXPECT_EQ(probe.arcCountByKind(1), c.arcs);
        for (const ArcRec& a : probe.arcs) EXPECT_NEAR(a.r, c.r, kTol);
        EXPECT_TRUE(probe.allFinite());
    }
}

// 0457 at H 195 of L 400 (the dialog takes H up to L/2): the hooks' slots start at
// XB - H - SC + q... = 203.5 - 195 - 3.5 + 2 - 19.5 = -12.5, past the middle, and the slots of
// the two ends ran over each other for 25 mm. They meet at x = 0.
TEST(FefcoCornerFlapTrays, Fefco0457HooksOfAHighTrayMeetAtTheMiddle) {
    TestDoc t;
    doc::ModelParams p(t.d);
    SetBase(p);
    p.H = 195;
    Generate(t.d, "FEFCO 0457");
    const LayerProbe probe(t.d, 0);
    EXPECT_EQ(probe.soundnessProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    // YB + Q = 153.5 + 198.5 - 68.25; the slot ends at XB - 3 q - Q / 2 = 79.875.
    EXPECT_TRUE(probe.hasSegment(1, 0, 283.75, 79.875, 283.75));
}

// Folded sizes and nesting data of each tray, from the die boxes of the base blanks above.
TEST(FefcoCornerFlapTrays, Results) {
    struct Case {
        const char* style;
        double folded[3];  // length, width, thickness
        int gluing;
        // AltV1OffsetX, AltV1StepX, AltV1OffsetY, AltV1StepY, AltV2OffsetX, AltV2StepX,
        // AltV2OffsetY, AltV2StepY, PitchX, PitchY (77 = left alone)
        double nest[10];
        int along, gap, optimal;
    };
    const std::vector<Case> cases = {
        {"FEFCO 0450",
         {412, 308, 20},
         4,
         {618, 618, 0, 514, 618, 618, 307, 514, 618, 514},
         0,
         0,
         1},
        {"FEFCO 0451", {408, 312, 20}, 4, {0, 77, 518, 518, 0, 77, 518, 518, 614, 518}, 1, 0, 1},
        {"FEFCO 0452", {614, 518, 4}, 0, {0, 77, 518, 518, 407, 77, 518, 518, 614, 518}, 1, 0, 1},
        {"FEFCO 0453", {618, 514, 4}, 0, {618, 618, 0, 514, 618, 618, 301, 514, 618, 514}, 0, 0, 1},
        {"FEFCO 0456", {820, 728, 4}, 0, {0, 820, 728, 728, 0, 820, 728, 728, 820, 728}, 1, 1, 1},
        {"FEFCO 0457", {614, 514, 4}, 0, {0, 77, 514, 514, 0, 77, 514, 514, 614, 514}, 1, 0, 1},
        {"FEFCO 0458",
         {614, 514, 4},
         0,
         {0, 614, 514, 514, 403, 806, 408.5, 408.5, 614, 514},
         1,
         1,
         3},
        {"FEFCO 0460", {515, 514, 4}, 0, {515, 515, 0, 514, 515, 515, 0, 514, 515, 514}, 0, 0, 1},
    };
    const char* names[10] = {"AltV1OffsetX", "AltV1StepX", "AltV1OffsetY", "AltV1StepY",
                             "AltV2OffsetX", "AltV2StepX", "AltV2OffsetY", "AltV2StepY",
                             "PitchX",       "PitchY"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        SetBase(p);
        n.AltV1StepX = n.AltV2StepX = 77;
        Generate(t.d, c.style);
        EXPECT_NEAR(p.FoldedLength, c.folded[0], 1e-5);
        EXPECT_NEAR(p.FoldedWidth, c.folded[1], 1e-5);
        EXPECT_NEAR(p.FoldedThickness, c.folded[2], 1e-5);
        EXPECT_EQ(p.GluingPoints, c.gluing);
        const double got[10] = {n.AltV1OffsetX, n.AltV1StepX, n.AltV1OffsetY, n.AltV1StepY,
                                n.AltV2OffsetX, n.AltV2StepX, n.AltV2OffsetY, n.AltV2StepY,
                                n.PitchX,       n.PitchY};
        for (int i = 0; i < 10; ++i) EXPECT_NEAR(got[i], c.nest[i], 1e-5) << names[i];
        EXPECT_EQ(n.AlternateAlongY, c.along);
        EXPECT_EQ(n.GapMode, c.gap);
        EXPECT_EQ(n.OptimalSet, c.optimal);
    }
}

// 0458 widens its second vector's step to 2·MaxX when the cut corners lie outside half the
// die's reach.
TEST(FefcoCornerFlapTrays, PlainTrayStepFallsBackToDieWidth) {
    TestDoc t;
    doc::ModelParams p(t.d);
    doc::NestingData n(t.d);
    SetBase(p);
    p.L = 100;  // XB2 51.5, MaxX 157: 2·XB2 < MaxX
    Generate(t.d, "FEFCO 0458");
    EXPECT_NEAR(n.AltV2StepX, 314, 1e-5);
}

// ---------------------------------------------------------------------------------------------
// Folders with locking end panels.

namespace {

// L 400 x W 300 x H 100, board 4 mm, OT 0.5 (E 3.5), SC 2, TFH 25, TC 15, one lid lock of 40,
// two end-panel locks of 20, two bottom locks of 20.
void SetFolder(doc::ModelParams& p) {
    SetBase(p);
    p.TFH = 25;
    p.TC = 15;
    p.Closing = 0;
    p.LidLocksL = 1;
    p.LidLLL = 40;
    p.BottomLocksW = 2;
    p.LLW = 20;
    p.BottomLocksL = 2;
    p.LLL = 20;
}

struct FolderRow {
    const char* label;
    const char* style;
    std::function<void(doc::ModelParams&)> setup;
    double minY, maxX, maxY;      // min x is -maxX
    std::vector<Seg> lines = {};  // drawn as given
    std::vector<ArcRec> arcs = {};
    std::vector<Seg> absent = {};
};

void CheckFolder(const FolderRow& row) {
    SCOPED_TRACE(std::string(row.style) + ": " + row.label);
    GenDoc g(SetFolder, row.setup);
    const LayerProbe probe = g.Run(row.style);
    ExpectDieBox(probe, -row.maxX, row.minY, row.maxX, row.maxY, 1e-5);
    ExpectLines(probe, row.lines, 1e-5);
    ExpectArcs(probe, row.arcs, 1e-4);
    ExpectNoLines(probe, row.absent, 1e-5);
    EXPECT_EQ(probe.asymmetryUnder(true, false, 1e-5), "");
    EXPECT_EQ(probe.outlineProblem(), "");
}

}  // namespace

// 0470: Y1 103.5, Y2 414.5, Y3 525.5, Y4 832.5, Y5 857.5, XA 211.5, XB 519, XC 207.5, XD 515,
//       YH 96, YS 416.5, YK 207, YM 521.5, YN 532.5, Y6 632, CW 367, R 10; end-panel locks at
//       282 and 432 (RI 282, RO 452), the gap 302..432.
// 0471: Y1 103.5, Y2 410.5, Y3 521.5, Y4 832.5, Y5 936, XA1 207.5, XA 211.5, XA2 215.5, XE 217.5,
// XB 519,
//       XD 511, YS 412.5, YK 199, YM 517.5, YN 532.5, Y6 632, CW 369, F 103.5, R 10,
//       D √8436, A asin(17.5/93.5), YQ 309.
TEST(FefcoLockingFolders, HandComputedBlanks) {
    const double D = std::sqrt(8436.0);
    const double EA = std::asin(17.5 / 93.5) * 180.0 / 3.14159265358979323846;
    const std::vector<FolderRow> rows = {
        {"tuck flap, no lock",
         "FEFCO 0470",
         nullptr,
         0,
         519,
         857.5,
         {K(-190, 857.5, 190, 857.5),
          C(-213.5, 103.5, 213.5, 103.5),
          C(-213.5, 414.5, 213.5, 414.5),
          C(-213.5, 525.5, 213.5, 525.5),
          K(-515, 0, 515, 0),
          C(-200, 832.5, 200, 832.5),
          K(282, 416.5, 302, 416.5),
          K(302, 416.5, 302, 405),
          K(302, 405, 282, 405),
          K(282, 405, 282, 416.5),
          K(282, 632, 284, 636),
          K(284, 636, 300, 636),
          K(300, 636, 302, 632),
          C(302, 416.5, 432, 416.5),
          K(302, 632, 432, 632),
          C(213.5, 416.5, 282, 416.5),
          C(452, 416.5, 519, 416.5),
          K(213.5, 632, 282, 632),
          K(452, 632, 519, 632),
          K(200, 847.5, 200, 832.5),
          K(200, 832.5, 213.5, 832.5),
          K(213.5, 832.5, 213.5, 525.5),
          K(213.5, 525.5, 211.5, 521.5),
          C(213.5, 532.5, 519, 532.5),
          C(211.5, 521.5, 519, 521.5),
          C(211.5, 416.5, 211.5, 521.5),
          K(213.5, 207, 519, 207),
          K(519, 207, 519, 632),
          K(211.5, 416.5, 213.5, 416.5),
          K(213.5, 416.5, 213.5, 103.5),
          K(213.5, 103.5, 207.5, 96),
          C(207.5, 96, 207.5, 0),
          K(207.5, 96, 515, 96),
          K(515, 96, 515, 0)},
         {A(190, 847.5, 10, 0, 90)}},
        {"tuck flap below 20 rounds its corners with 5",
         "FEFCO 0470",
         [](doc::ModelParams& p) { p.TFH = 19.5; },
         0,
         519,
         852,
         {K(-195, 852, 195, 852), K(200, 847, 200, 832.5)},
         {A(195, 847, 5, 0, 90)}},
        {"postal lock with one lid lock",
         "FEFCO 0470",
         [](doc::ModelParams& p) { p.Closing = 1; },
         -24.5,
         519,
         857.5,
         {K(-20, 832.5, -20, 840), K(-20, 840, 20, 840), K(20, 832.5, 20, 840),
          K(-20, -14.5, -20, 21.5), K(-10, -24.5, 10, -24.5), K(20, -14.5, 20, 21.5),
          C(-20, -3.5, 20, -3.5), C(-20, 21.5, 20, 21.5), C(20, 832.5, 200, 832.5),
          K(20, 0, 515, 0)},
         {A(0, 840, 15, 180, 360), A(-10, -14.5, 10, 180, 270), A(10, -14.5, 10, 270, 360)},
         {C(-200, 832.5, 200, 832.5), K(-515, 0, 515, 0)}},
        {"thumb cut",
         "FEFCO 0470",
         [](doc::ModelParams& p) { p.Closing = 2; },
         0,
         519,
         857.5,
         {K(15, 0, 515, 0), K(-515, 0, -15, 0), C(-200, 832.5, 200, 832.5)},
         {A(0, 0, 15, 0, 180)}},
        {"a negative thumb-cut radius is taken as 0",
         "FEFCO 0470",
         [](doc::ModelParams& p) {
             p.Closing = 2;
             p.TC = -5;
         },
         0,
         519,
         857.5,
         {K(0, 0, 515, 0), K(-515, 0, 0, 0)},
         {},
         {K(-5, 0, 515, 0)}},
        {"an unknown closing closes nothing: plain front edge and lid crease",
         "FEFCO 0470",
         [](doc::ModelParams& p) { p.Closing = 3; },
         0,
         519,
         857.5,
         {K(-515, 0, 515, 0), C(-200, 832.5, 200, 832.5)}},
        {"end panel above the lid crease starts the upright edge at Y6",
         "FEFCO 0470",
         [](doc::ModelParams& p) { p.W = 100; },  // Y4 432.5, Y6 432
         0,
         319,
         457.5,
         {K(213.5, 432.5, 213.5, 325.5)}},
        {"front flap with ears, postal lock and notched end panels",
         "FEFCO 0471",
         [](doc::ModelParams& p) { p.Closing = 1; },
         0,
         519,
         936 + 3.5 + 25 - 4,
         {K(-511, 0, 511, 0),
          C(-217.5, 410.5, 217.5, 410.5),
          C(-217.5, 832.5, 217.5, 832.5),
          K(-20, 103.5, -20, 96),
          K(-20, 96, 20, 96),
          K(-20, 960.5 - 10, -20, 914.5),
          K(-10, 960.5, 10, 960.5),
          C(-20, 939.5, 20, 939.5),
          C(-20, 914.5, 20, 914.5),
          K(20, 936, 211.5, 936),
          C(20, 103.5, 217.5, 103.5),
          K(211.5 + D, 840, 211.5, 840),
          K(211.5, 840, 217.5, 832.5),
          K(217.5, 832.5, 217.5, 521.5),
          C(211.5, 840, 211.5, 936),
          K(217.5, 199, 494, 199),
          K(494, 199, 494, 309),
          K(494, 309, 519, 309),
          K(519, 309, 519, 632),
          K(284, 412.5, 284, 397),
          C(217.5, 412.5, 284, 412.5),
          K(215.5, 412.5, 217.5, 412.5),
          K(217.5, 412.5, 217.5, 103.5)},
         {A(0, 96, 15, 0, 180), A(211.5, 832.5, 103.5, EA, 90), A(211.5 + D, 850, 10, 270, EA),
          A(-10, 950.5, 10, 90, 180)},
         {C(-217.5, 103.5, 217.5, 103.5)}},
        {"no lock: straight lower edge, plain front flap edge",
         "FEFCO 0471",
         nullptr,
         0,
         519,
         936,
         {K(-211.5, 936, 211.5, 936), C(-217.5, 103.5, 217.5, 103.5), K(217.5, 199, 519, 199),
          K(519, 199, 519, 632), K(217.5, 521.5, 217.5, 517.5), K(217.5, 517.5, 215.5, 517.5),
          C(217.5, 517.5, 519, 517.5)},
         {A(211.5, 832.5, 103.5, EA, 90)},
         {K(494, 199, 494, 309), K(217.5, 521.5, 215.5, 517.5), C(215.5, 517.5, 519, 517.5)}},
    };
    for (const FolderRow& row : rows) CheckFolder(row);
}

// The radius of the ears' fillet steps on the front flap's height H + E at 15 and 40 (just at 15
// the fillet does not fit, so the middle radius is checked higher up).
TEST(FefcoLockingFolders, EarFilletRadiusSteps) {
    struct Case {
        double H;
        double R;
    };
    for (const Case& c : {Case{11.4, 3}, Case{15, 5}, Case{36.4, 5}, Case{36.5, 10}}) {
        SCOPED_TRACE(c.H);
        TestDoc t;
        doc::ModelParams p(t.d);
        SetFolder(p);
        p.H = c.H;
        Generate(t.d, "FEFCO 0471");
        const LayerProbe probe(t.d, 0);
        const double F = c.H + 3.5;
        const double D = std::sqrt((F - c.R) * (F - c.R) - (c.R + 7.5) * (c.R + 7.5));
        const double Y4 = 3.5 + c.H + 300 + 7 + c.H + 4 + 7 + 300 + 4 + 7;
        EXPECT_TRUE(probe.hasArc(1, 211.5 + D, Y4 + 7.5 + c.R, c.R, 270,
                                 std::asin((c.R + 7.5) / (F - c.R)) * 180 / 3.14159265358979323846,
                                 1e-4));
    }
}

// A front flap too low for its ears' fillet: the ear arcs are left out, every other line is
// drawn and every value stays finite.
TEST(FefcoLockingFolders, LowFrontFlapDropsOnlyTheEar) {
    TestDoc t;
    doc::ModelParams p(t.d);
    SetFolder(p);
    p.H = 5;  // F 8.5, R 3: F - R below R + T + E
    Generate(t.d, "FEFCO 0471");
    const LayerProbe probe(t.d, 0);
    EXPECT_TRUE(probe.allFinite());
    EXPECT_TRUE(ResultsFinite(t.d));
    EXPECT_EQ(probe.arcCountByKind(1), 0);
    EXPECT_GT(probe.countByKind(1), 20);
}

// Results of both folders; the second vector's step is raised to twice its offset when the
// copies would overlap.
TEST(FefcoLockingFolders, Results) {
    struct Case {
        const char* label;
        const char* style;
        double W;
        double nest[8];  // V1StepX, V1OffsetY, V1StepY, V2OffsetX, V2StepX, V2OffsetY, V2StepY
                         // and the folded length
        int gap;
    };
    const double off71 = 2 + 215.5 + 211.5 + std::sqrt(8436.0) + 10;
    const std::vector<Case> cases = {
        {"0470 not raised", "FEFCO 0470", 300, {1038, 1715, 0, 427, 1038, 1493.5, 0, 1038}, 1},
        {"0470 raised", "FEFCO 0470", 100, {638, 915, 0, 427, 854, 4 + 432 + 457.5, 0, 638}, 2},
        {"0471 raised", "FEFCO 0471", 300, {1038, 1872, 0, off71, 2 * off71, 1572, 0, 1038}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestDoc t;
        doc::ModelParams p(t.d);
        doc::NestingData n(t.d);
        SetFolder(p);
        p.W = c.W;
        Generate(t.d, c.style);
        const double got[8] = {n.AltV1StepX, n.AltV1OffsetY, n.AltV1StepY, n.AltV2OffsetX,
                               n.AltV2StepX, n.AltV2OffsetY, n.AltV2StepY, p.FoldedLength};
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], c.nest[i], 1e-4) << i;
        EXPECT_EQ(n.AltV1OffsetX, 0);
        EXPECT_EQ(n.GapMode, c.gap);
        EXPECT_EQ(n.OptimalSet, 3);
        EXPECT_EQ(n.AlternateAlongY, 1);
        EXPECT_NEAR(p.FoldedThickness, 4, 1e-6);
        EXPECT_EQ(p.GluingPoints, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Flute-direction symbols.

// Trays carry the symbol at the centre, flutes across for 0450 and 0453 and along y for the
// others; the folders at (0, (Y1 + Y2)/2): 259 for 0470, 257 for 0471.
TEST(FefcoCornerFlapTrays, DirectionSymbolPoints) {
    ASSERT_NE(std::getenv("VELTRANO_SOURCE_DIR"), nullptr);
    const Box along = SymbolBox("FEFCO 0452", SetFolder);
    const Box across = SymbolBox("FEFCO 0450", SetFolder);
    ASSERT_FALSE(along.Empty());
    ASSERT_FALSE(across.Empty());
    EXPECT_GT(std::fabs(along.maxX - across.maxX) + std::fabs(along.maxY - across.maxY), 1e-3);
    for (const char* name :
         {"FEFCO 0451", "FEFCO 0456", "FEFCO 0457", "FEFCO 0458", "FEFCO 0460"}) {
        const Box b = SymbolBox(name, SetFolder);
        EXPECT_NEAR(b.minX, along.minX, 1e-6) << name;
        EXPECT_NEAR(b.maxY, along.maxY, 1e-6) << name;
    }
    const Box turned = SymbolBox("FEFCO 0453", SetFolder);
    EXPECT_NEAR(turned.minX, across.minX, 1e-6);
    EXPECT_NEAR(turned.maxY, across.maxY, 1e-6);
    const Box f70 = SymbolBox("FEFCO 0470", SetFolder), f71 = SymbolBox("FEFCO 0471", SetFolder);
    EXPECT_NEAR(f70.minX, along.minX, 1e-6);
    EXPECT_NEAR(f70.maxY - along.maxY, 259, 1e-6);
    EXPECT_NEAR(f71.minX, along.minX, 1e-6);
    EXPECT_NEAR(f71.maxY - along.maxY, 257, 1e-6);
}
