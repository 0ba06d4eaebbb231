#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "doc/ModelData.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// Case 0801: L 300, W 200, H 200, H2 100, GF 30, SW 4, SE 10, O 5, DLCB 5, BEA 30, MFA 15,
// T 4, OT 0.5, E 3.5, two locks of 30. Panels at x1 330, x2 530, x3 830, end 1028; bottom
// crease yb 105, top yt 309, slot arcs at yr 112 (rs 3); front wall creases 212 and 219, free
// edge 318.5, tab tips 326.5. Locks start at 365 and 465, one gap of 70 at 395.
void Case0801(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 200;
    p.H2 = 100;
    p.GF = 30;
    p.SW = 4;
    p.SE = 10;
    p.O = 5;
    p.DLCB = 5;
    p.BEA = 30;
    p.MFA = 15;
    p.HA = 0;
    p.FlapAllowance = 0;
    p.PA2 = p.PA3 = p.PA4 = p.PA5 = 0;
    SetBoard(p, 4.0f, 0.5f);
    p.BottomLocksW = 2;
    p.LLW = 30;
}

using Gen = GenDoc;

// Straight-edge insets at the bottom crease: 45 degrees 11.242641, BEA 7.505553, MFA 4.981471.
constexpr double kI45 = 11.242641, kIBea = 7.505553, kIMfa = 4.981471;

}  // namespace

TEST(DoubleWallCases, Fefco0801Geometry) {
    Gen g(Case0801);
    const LayerProbe probe = g.Run("FEFCO 0801");
    ExpectLines(probe,
                {
                    // glue flap and slanted top edges
                    {1, 0, 2.0 * 2.1213203 + 112 + 30, 0, 309 - 8.0384760},
                    {1, 0, 309 - 8.0384760, 30, 309},
                    {1, 130, 309, 330, 212},
                    {1, 730, 309, 530, 212},
                    {1, 730, 309, 1028, 309},
                    {1, 1028, 309, 1028, 105},
                    // bottom crease interrupted at the slot ends and the lock slots
                    {2, 30 + kIBea, 105, 330 - kI45, 105},
                    {2, 330 + kIMfa, 105, 365, 105},
                    {2, 395, 105, 465, 105},
                    {2, 495, 105, 530 - kI45, 105},
                    {2, 530 + kIBea, 105, 830 - kI45, 105},
                    {2, 830 + kIMfa, 105, 1028, 105},
                    // first lock: slot and tab
                    {1, 365, 105, 395, 105},
                    {1, 365, 97.5, 395, 97.5},
                    {1, 365, 105, 365, 97.5},
                    {1, 365, 318.5, 367, 326.5},
                    {1, 367, 326.5, 393, 326.5},
                    {1, 393, 326.5, 395, 318.5},
                    {1, 465, 318.5, 467, 326.5},
                    // double front wall
                    {2, 330, 212, 530, 212},
                    {2, 333.5, 219, 526.5, 219},
                    {1, 330, 212, 333.5, 219},
                    {1, 526.5, 219, 526.5, 318.5},
                    {1, 333.5, 318.5, 365, 318.5},
                    {1, 395, 318.5, 465, 318.5},
                    {1, 495, 318.5, 526.5, 318.5},
                    // vertical creases
                    {2, 330, 115, 330, 212},
                    {2, 830, 115, 830, 309},
                    // bottom flap notch of the first panel and the knife at height O (L > W)
                    {1, 180 + 8 - 5, 0, 180, -3},
                    {1, 180, -3, 180, 5},
                    {1, 180, 5, 230, 5},
                    {1, 230, 5, 235, 0},
                    {1, 235, 0, 324, 0},
                    // end of the last panel's flap
                    {1, 1028, 105, 928, 5},
                },
                1e-5);
    ExpectArcs(probe,
               {{1, 30, 112, 3, 30, 45}, {1, 330, 112, 3, 15, 135}, {1, 530, 112, 3, 30, 135}});
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.allFinite());
    const Box box = probe.dieBox();
    EXPECT_DOUBLE_EQ(box.minX, 0);
    EXPECT_DOUBLE_EQ(box.maxX, 1028);
    EXPECT_DOUBLE_EQ(box.minY, -3);
    EXPECT_DOUBLE_EQ(box.maxY, 326.5);
}

TEST(DoubleWallCases, Fefco0801Results) {
    Gen g(Case0801);
    g.Run("FEFCO 0801");
    // The tabs stand 17.5 above the top edge, more than O: PitchY = 326.5 + 3 - 5.
    EXPECT_DOUBLE_EQ(g.n.PitchX, 1028);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 324.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 1028);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 653);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 1060);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 635.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 0);
    EXPECT_EQ(g.n.AlternateAlongY, 1);
    EXPECT_EQ(g.n.GapMode, 0);
    EXPECT_EQ(g.n.OptimalSet, 3);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 501);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 222);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 20);
    EXPECT_EQ(g.p.GluingPoints, 3);
}

// One lock: no bridge between locks. No lock (a count of 0): the crease and the free edge of the
// front wall run through, nothing non-finite is drawn.
TEST(DoubleWallCases, Fefco0801LockCounts) {
    {
        Gen g(Case0801);
        g.p.BottomLocksW = 1;
        const LayerProbe probe = g.Run("FEFCO 0801");
        ExpectLines(probe,
                    {{2, 330 + kIMfa, 105, 415, 105},
                     {1, 415, 105, 445, 105},
                     {2, 445, 105, 530 - kI45, 105},
                     {1, 333.5, 318.5, 415, 318.5},
                     {1, 417, 326.5, 443, 326.5}},
                    1e-5);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    for (int m : {0, -2}) {
        Gen g(Case0801);
        g.p.BottomLocksW = m;
        const LayerProbe probe = g.Run("FEFCO 0801");
        ExpectLines(
            probe, {{2, 330 + kIMfa, 105, 530 - kI45, 105}, {1, 333.5, 318.5, 526.5, 318.5}}, 1e-5);
        EXPECT_TRUE(probe.allFinite());
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The glue flap's crease start: at or above the arc's 45-degree point (SE 0.5, yq 104.62)
// measured along the 45-degree edge, below it (SE 1, yq 105.12) the BEA inset on the arc.
TEST(DoubleWallCases, Fefco0801CreaseStartAtGlueFlap) {
    struct Row {
        double SE, start;
    };
    for (const Row& r : {Row{0.5, 30 + 1.7426407}, Row{1.0, 30 + 2.2360680}}) {
        Gen g(Case0801);
        g.p.SE = r.SE;
        const LayerProbe probe = g.Run("FEFCO 0801");
        bool found = false;
        for (const Seg& s : probe.lines)
            if (s.kind == 2 && std::abs(s.y1 - 105) < 1e-9 && std::abs(s.y2 - 105) < 1e-9 &&
                std::abs(std::min(s.x1, s.x2) - r.start) < 1e-6)
                found = true;
        EXPECT_TRUE(found) << "SE " << r.SE;
    }
}

// A board typed thinner than its flute's OT (1.6 mm, OT 2: E -0.4) stepped the double front
// wall out past the first panel's corner (x1 + E = 329.6), across the slanted top edge that
// meets the corner at (330, y1): the wall folds with no inner thickness and the die is sound.
TEST(DoubleWallCases, Fefco0801OnABoardThinnerThanItsOuterThickness) {
    Gen g(Case0801, [](doc::ModelParams& p) { SetBoard(p, 1.6f, 2.0f); });
    const LayerProbe probe = g.Run("FEFCO 0801");
    EXPECT_EQ(probe.soundnessProblem(), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.countVertical(1, 329.6, 1e-4), 0);
}

// W = L: no knife at height O between the flap notch and x - Fw, and AltV2StepY = -O.
TEST(DoubleWallCases, Fefco0801SquareCase) {
    Gen g(Case0801);
    g.p.L = 250;
    g.p.W = 250;
    g.p.FlapAllowance = -50;  // Fw 100: x1 280, notch at 155, x1 - Fw 180
    const LayerProbe probe = g.Run("FEFCO 0801");
    ExpectNoLines(probe, {{1, 155, 5, 180, 5}}, 1e-5);
    ExpectLines(probe, {{1, 180, 5, 185, 0}}, 1e-5);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, -5);
}

namespace {

// Case 0802: L 300, W 200, H 100, H2 60, SC 2, T 4, OT 0.5, E 3.5, three locks of 40.
// xa 153.5, ya 111.5; back wall 214.5 / 225.5 / 325, front wall 174.5 / 185.5 / 245; end flaps
// 253 (back) and 213 (front) wide. Half the length limits the back flap to 259.5 (not cut, as
// 214.5 + 8 lies below); the front flap keeps the tab height 251. Locks at -120, -20, 80.
void Case0802(doc::ModelParams& p) {
    Locked300(p);
    p.H2 = 60;
    p.BottomLocksL = 3;
    p.LLL = 40;
}

}  // namespace

TEST(DoubleWallCases, Fefco0802Geometry) {
    Gen g(Case0802);
    const LayerProbe probe = g.Run("FEFCO 0802");
    ExpectLines(probe,
                {
                    // locks: tabs on both inner walls, slots in the base
                    {1, -120, 325, -118, 331},
                    {1, -118, 331, -82, 331},
                    {1, -120, -245, -118, -251},
                    {1, -118, -251, -82, -251},
                    {1, -120, 111.5, -80, 111.5},
                    {1, -120, 100, -80, 100},
                    {1, 80, -111.5, 80, -100},
                    {2, -80, 111.5, -20, 111.5},
                    {1, 20, -245, 80, -245},
                    {2, -120, 111.5, -155.5, 111.5},
                    {2, 120, -111.5, 155.5, -111.5},
                    // double wall creases
                    {2, -155.5, 214.5, 155.5, 214.5},
                    {2, -150, 225.5, 150, 225.5},
                    {2, -155.5, -174.5, 155.5, -174.5},
                    {2, -150, -185.5, 150, -185.5},
                    // left end: flap notches, hinges and outline
                    {1, -253, 259.5, -167.5, 259.5},
                    {1, -167.5, 259.5, -161.5, 214.5},
                    {1, -161.5, 214.5, -155.5, 214.5},
                    {1, -213, -251, -167.5, -251},
                    {1, -161.5, -174.5, -155.5, -174.5},
                    {2, -153.5, 109.5, -253, 109.5},
                    {2, -153.5, -109.5, -213, -109.5},
                    {2, -153.5, -109.5, -153.5, 109.5},
                    {1, -213, -251, -213, -109.5},
                    {1, -213, -109.5, -253, 109.5},
                    {1, -253, 109.5, -253, 259.5},
                    {1, -155.5, 214.5, -150, 225.5},
                    {1, -150, 325, -120, 325},
                    {1, -150, -245, -120, -245},
                    // the right end mirrored
                    {1, 253, 259.5, 167.5, 259.5},
                    {1, 213, -109.5, 253, 109.5},
                },
                1e-5);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    const Box box = probe.dieBox();
    EXPECT_DOUBLE_EQ(box.minX, -253);
    EXPECT_DOUBLE_EQ(box.maxX, 253);
    EXPECT_DOUBLE_EQ(box.minY, -251);
    EXPECT_DOUBLE_EQ(box.maxY, 331);

    EXPECT_DOUBLE_EQ(g.n.PitchX, 506);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 582);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, 0);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepX, 506);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 662);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 502);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 300);  // limited, not cut
    EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 600);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 590.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2StepY, 502);
    EXPECT_EQ(g.n.AlternateAlongY, 1);
    EXPECT_EQ(g.n.GapMode, 2);
    EXPECT_EQ(g.n.OptimalSet, 1);
    EXPECT_DOUBLE_EQ(g.p.FoldedLength, 506);
    EXPECT_DOUBLE_EQ(g.p.FoldedWidth, 582);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
    EXPECT_EQ(g.p.GluingPoints, 0);
}

// Short lengths cut the end flaps: L 100 cuts both (limit 159.5 below 222.5 and 182.5);
// L 220 (limit 219.5) cuts the back flap down to ya + H - 1 = 210.5 while the front flap, limited
// to 219.5 above 182.5, keeps its notch.
TEST(DoubleWallCases, Fefco0802ShortEndFlaps) {
    {
        Gen g(Case0802);
        g.p.L = 100;
        g.p.BottomLocksL = 1;
        const LayerProbe probe = g.Run("FEFCO 0802");
        ExpectLines(probe, {{1, -153, 159.5, -55.5, 159.5}, {1, -113, -159.5, -55.5, -159.5}},
                    1e-5);
        ExpectNoLines(probe, {{1, -153, 159.5, -67.5, 159.5}}, 1e-5);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 105.5);
        EXPECT_DOUBLE_EQ(g.n.AltV2StepX, 306);
    }
    {
        Gen g(Case0802);
        g.p.L = 220;
        const LayerProbe probe = g.Run("FEFCO 0802");
        ExpectLines(probe,
                    {{1, -213, 210.5, -115.5, 210.5},
                     {1, -173, -219.5, -127.5, -219.5},
                     {1, -127.5, -219.5, -121.5, -174.5}},
                    1e-5);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 210.5 + 331);
    }
}

// No locks (a count of 0 or below): the long creases and the inner walls' free edges run through.
TEST(DoubleWallCases, Fefco0802WithoutLocks) {
    for (int n : {0, -1}) {
        Gen g(Case0802);
        g.p.BottomLocksL = n;
        const LayerProbe probe = g.Run("FEFCO 0802");
        ExpectLines(probe,
                    {{2, 0, 111.5, -155.5, 111.5}, {1, -150, 325, 0, 325}, {1, 150, -245, 0, -245}},
                    1e-5);
        EXPECT_TRUE(probe.allFinite());
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

namespace {

// Case 0774: L 300, W 200, H 100, W2 20, SE 10, DLCB 5, MFA 30, TC 10, T 4, OT 0.5, E 3.5, three
// locks of 40. xa 153.5, xb 260.5, end flap arcs rc 72.160426 (fillet 10), free flap edge xc
// 332.660426; ya 107.5, double wall creases 210.5 / 217.5, free edge yd 317; cb 40 (0.8·H·tan 30
// = 46.2 is above 10·T). The lock row spans 227: locks at -95.667, -20, 55.667.
void Case0774(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.W2 = 20;
    p.SE = 10;
    p.DLCB = 5;
    p.MFA = 30;
    p.TC = 10;
    SetBoard(p, 4.0f, 0.5f);
    p.BottomLocksL = 3;
    p.LLL = 40;
}

constexpr double kXc = 332.660426, kDn = 55.809839, kYi = 230.778175;
constexpr double kQy = -180.268448, kTheta = 258.226138;  // fillet centre y and tangent angle

}  // namespace

TEST(DoubleWallCases, Fefco0774Geometry) {
    Gen g(Case0774);
    const LayerProbe probe = g.Run("FEFCO 0774");
    const double l0 = -(227.0 / 3.0) - 20.0;
    ExpectLines(probe,
                {
                    {1, -113.5, -317, -113.5, -(107.5 + kDn)},
                    {1, 113.5, 317, 113.5, 107.5 + kDn},
                    {2, -113.5, -210.5, 113.5, -210.5},
                    {2, -113.5, 217.5, 113.5, 217.5},
                    {2, -153.5, 107.5, -153.5, -107.5},
                    {1, -280.5, 85.5, -280.5, -85.5},
                    {1, 280.5, 85.5, 280.5, -85.5},
                    {2, -264, -115.5, -kXc, -115.5},
                    {1, -kXc, 115.5, -kXc, 95.5},
                    // the end wall's outer knife stops at the fillet centre's height
                    {1, -264, -(119.5 - (12 - 7.778175)), -264, kQy},
                    {1, 264, 119.5 - (12 - 7.778175), 264, -kQy},
                    // first lock: slot and tab on the lower side, the mirrored one above
                    {1, l0, -107.5, l0 + 40, -107.5},
                    {1, l0, -100, l0 + 40, -100},
                    {1, l0, -317, l0 + 2, -323},
                    {1, l0 + 2, 323, l0 + 38, 323},
                    {2, l0 + 40, -107.5, -20, -107.5},
                    {2, -95.0 - 2.0 / 3.0, -107.5, -145.721825, -107.5},
                },
                1e-5);
    EXPECT_TRUE(probe.hasArc(1, -274, kQy, 10, kTheta, 360, 1e-5));
    EXPECT_TRUE(probe.hasArc(1, -260.5, -115.5, 76.160426, 225, kTheta, 1e-5));
    EXPECT_TRUE(probe.hasArc(1, 260.5, 115.5, 76.160426, 45, kTheta - 180, 1e-5));  // upper right
    EXPECT_TRUE(probe.hasArc(1, -50, 25 - 317, 12, 0, 360));
    EXPECT_TRUE(probe.hasArc(1, 50, -(3.5 + 107.5 + 25), 10, 0, 360));
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_TRUE(probe.hasArc(1, 50, 136, 10, 0, 360));
    const Box box = probe.dieBox();
    EXPECT_NEAR(box.maxX, kXc, 1e-5);
    EXPECT_NEAR(box.minX, -kXc, 1e-5);
    EXPECT_DOUBLE_EQ(box.maxY, 323);

    EXPECT_NEAR(g.n.PitchX, 2 * kXc, 1e-5);
    EXPECT_DOUBLE_EQ(g.n.PitchY, 646);
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 646);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 227);
    EXPECT_NEAR(g.n.AltV2StepX, 2 * kXc, 1e-5);
    EXPECT_NEAR(g.n.AltV2OffsetY, kYi + 323, 1e-5);
    EXPECT_EQ(g.n.GapMode, 1);
    EXPECT_EQ(g.n.OptimalSet, 1);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 4);
}

// A low H shrinks the fillet (rc below 40: 5, below 15: 3) while the end-flap corner arcs keep
// radius 10; a steep MFA limit truncates cb; TC 0 or below draws no thumb holes; no locks
// (count 0) leave the crease and the free edge whole.
TEST(DoubleWallCases, Fefco0774Branches) {
    struct Row {
        double H, MFA, TC;
        int n;
        double rr, cb;
    };
    // H 50: rc (57/√2) - 3.5 = 36.8 -> 5; H 20: rc 15.6 -> 5; H 10: rc 8.5 -> 3.
    // cb: H 50 -> trunc(0.8·50·tan 30 = 23.1), H 10 -> 4, MFA 10 with H 100 -> trunc(14.1).
    for (const Row& r : {Row{50, 30, 10, 3, 5, 23}, Row{10, 30, 0, 3, 3, 4},
                         Row{100, 10, -4, 3, 10, 14}, Row{100, 30, 10, 0, 10, 40}}) {
        Gen g(Case0774);
        g.p.H = r.H;
        g.p.MFA = r.MFA;
        g.p.TC = r.TC;
        g.p.BottomLocksL = r.n;
        const LayerProbe probe = g.Run("FEFCO 0774");
        SCOPED_TRACE("H " + std::to_string(r.H) + " MFA " + std::to_string(r.MFA));
        int fillets = 0, tens = 0, circles = 0;
        for (const ArcRec& a : probe.arcs) {
            if (std::abs(a.r - r.rr) < 1e-9 && std::abs(a.end - 360) < 1e-6 && a.start > 180 &&
                std::abs(a.start - 270) > 1e-9)
                ++fillets;
            if (std::abs(a.r - 10) < 1e-9 && std::abs(a.start - 270) < 1e-9) ++tens;
            if (std::abs(a.end - a.start - 360) < 1e-9) ++circles;
        }
        EXPECT_EQ(fillets, 1);  // the lower left corner's, as drawn
        EXPECT_GE(tens, 1);
        EXPECT_EQ(circles, r.TC > 0 ? 8 : 0);
        const double xa = 153.5, ya = 107.5;
        const double yd = ya + r.H + 2 * 3.5 - 4 + 7 + r.H + 3.5 - 4;
        if (r.n == 0)
            EXPECT_TRUE(probe.hasSegment(1, r.cb - xa, -yd, 0, -yd)) << yd;
        else
            EXPECT_TRUE(
                probe.hasSegment(2, r.cb - xa, -(ya + r.H + 3), xa - r.cb, -(ya + r.H + 3)));
        EXPECT_DOUBLE_EQ(g.n.AltV2OffsetX, 2 * (xa - r.cb));
        EXPECT_TRUE(probe.allFinite());
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// 0803 with T 3, E 2, OT 1, L 300, W 200, H 150, H2 60, SC 2: xa 158, xb1 218, xb2 225,
// yw 102, y0 -106, dv 91, dh 209.5. The end panel turns by phi = atan(dv/dh) about (xb1, y0), so
// the double crease's outer line ends on (xb1 + dv, yw + T/2) = (309, 103.5); the inner wall
// turns once more about the foot of the second crease. Its top edge starts where that crease
// ends (the turn alone would swing it off the crease and leave the end panel open).
TEST(DoubleWallCases, Fefco0803TurnedEndPanels) {
    auto base = [](doc::ModelParams& p) {
        p.L = 300;
        p.W = 200;
        p.H = 150;
        p.H2 = 60;
        p.SC = 2;
        SetBoard(p, 3.0f, 1.0f);
        p.BottomLocksL = p.BottomLocksW = 2;
        p.LLL = p.LLW = 20;
    };
    Gen g(base);
    const LayerProbe probe = g.Run("FEFCO 0803");
    const double phi = std::atan2(91.0, 209.5), cphi = std::cos(phi), sphi = std::sin(phi);
    const double sl = std::hypot(91.0, 209.5);
    // the second crease, upright, ends on (225, -106 + sl - 3.5/cos)
    const double u = 7.0, v = sl - 3.5 / cphi;
    const double c2x = 218 + u * cphi + v * sphi, c2y = -106 - u * sphi + v * cphi;
    ExpectLines(probe,
                {{2, 218, -106, 309, 103.5},
                 {1, 309, 103.5, c2x, c2y},
                 {2, -218, -106, -309, 103.5},
                 {1, -309, 103.5, -c2x, c2y}},
                1e-5);
    int joined = 0;
    for (const Seg& s : probe.lines)
        if (s.kind == 1 && (std::hypot(s.x1 - c2x, s.y1 - c2y) < 1e-6 ||
                            std::hypot(s.x2 - c2x, s.y2 - c2y) < 1e-6))
            ++joined;
    EXPECT_EQ(joined, 2);  // the top edge across the fold and the inner wall's top edge
    // The inner wall's front edge, turned a second time, is cut back half a board parallel to
    // itself: the second crease then starts 1.5/cos(phi) past its foot (225, -106 + 2/cos), the
    // fold's edge running along the crease from the foot to it.
    const auto turned = [&](double u, double w) {
        return std::pair{218 + u * cphi + w * sphi, -106 - u * sphi + w * cphi};
    };
    const auto [fx, fy] = turned(7.0, 2.0 / cphi);
    const auto [sx, sy] = turned(7.0, 3.5 / cphi);
    ExpectLines(probe, {{2, sx, sy, c2x, c2y}, {1, fx, fy, sx, sy}, {1, -fx, fy, -sx, sy}}, 1e-5);
    // The front wall's top strip between its creases y -168 and -175, cut back at its ends to
    // the inner end walls' faces (x = L/2) past the outer leaf's corner (xa + T/2 = 159.5); the
    // inner leaf runs on to its edge, y -233.
    ExpectLines(probe,
                {{2, -150, -168, 150, -168},
                 {2, -150, -175, 150, -175},
                 {1, -159.5, -168, -150, -168},
                 {1, -150, -168, -150, -233},
                 {1, 159.5, -168, 150, -168}},
                1e-9);
    ExpectNoLines(probe, {{2, -159.5, -168, 159.5, -168}, {1, -159.5, -168, -150, -175}}, 1e-6);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    // die box y from -237.5 (front flaps and tabs) to 253 (the back wall's edge)
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetY, 15.5);
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 490.5);
    EXPECT_DOUBLE_EQ(g.n.AltV2OffsetY, 15.5);
    EXPECT_EQ(g.n.AlternateAlongY, 0);
    EXPECT_EQ(g.n.OptimalSet, 2);
    EXPECT_DOUBLE_EQ(g.p.FoldedThickness, 3);
    EXPECT_EQ(g.p.GluingPoints, 0);
    EXPECT_TRUE(std::isfinite(g.n.AltV1OffsetX));
    EXPECT_DOUBLE_EQ(g.n.AltV1OffsetX, g.n.AltV2StepX);

    // A narrow tray (W 120 < H + E - OT): the back flap is limited to xa + W = 278.
    Gen narrow(base);
    narrow.p.W = 120;
    const LayerProbe n = narrow.Run("FEFCO 0803");
    EXPECT_TRUE(n.hasSegment(1, -158, 63.5, -278, 63.5));
    EXPECT_EQ(n.outlineProblem(), "");
}

// End walls steeper than about 45 degrees (H high against W): the inner end wall, turned twice,
// swings down beside the front end flap. With T 3, E 2, OT 1, H2 50, SC 2 the flap hangs from
// the crease y0 = 2 - (W/2 + 8) between xa = L/2 + 8 and xb0 = xa + 48. At 300 x 200 x 150 it
// keeps its full width; on the steep trays its outer edge moves in to stay clear of the inner
// wall, down to the flap's foot (its notch cut back where the edge moved into it).
TEST(DoubleWallCases, Fefco0803FrontFlapClearsTheSteepInnerEndWall) {
    struct Row {
        double L, W, H;
        bool narrowed;
    };
    for (const Row& r :
         {Row{300, 200, 150, false}, Row{314, 101, 284, true}, Row{245, 119, 239, true},
          Row{300, 100, 300, true}, Row{300, 50, 500, true}, Row{300, 60, 400, true}}) {
        SCOPED_TRACE(std::to_string(r.L) + " x " + std::to_string(r.W) + " x " +
                     std::to_string(r.H));
        Gen g([&](doc::ModelParams& p) {
            p.L = r.L;
            p.W = r.W;
            p.H = r.H;
            p.H2 = 50;
            p.SC = 2;
            SetBoard(p, 3.0f, 1.0f);
            p.BottomLocksL = p.BottomLocksW = 1;
            p.LLL = p.LLW = 20;
        });
        const LayerProbe probe = g.Run("FEFCO 0803");
        EXPECT_EQ(probe.soundnessProblem(), "");
        EXPECT_EQ(probe.outlineProblem(), "");
        const double xa = r.L / 2 + 8, xb0 = xa + 48, y0 = 2 - (r.W / 2 + 8);
        // the flap's outer edge on the right end: a knife down from the crease
        double edge = 0, foot = 0;
        for (const Seg& s : probe.lines)
            if (s.kind == 1 && std::abs(s.x1 - s.x2) < 1e-9 && s.x1 > xa + 1.5 && s.x1 <= xb0 &&
                std::abs(std::max(s.y1, s.y2) - y0) < 1e-9) {
                edge = s.x1;
                foot = std::min(s.y1, s.y2);
            }
        if (r.narrowed) {
            EXPECT_GT(edge, xa + 1.5);
            EXPECT_LT(edge, xb0);
        } else {
            EXPECT_DOUBLE_EQ(edge, xb0);
            EXPECT_DOUBLE_EQ(foot, -(r.W / 2 + 117.5));
        }
        EXPECT_TRUE(probe.hasSegment(2, xa, y0, edge, y0));
    }
}
