#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
using model_probe::ExpectCounts;
using model_probe::ExpectDieBox;
using model_probe::ExpectFields;
using model_probe::FieldRow;
namespace mf = models::folding;

namespace {

// The worked example: L 100, W 80, H 150, t 0.5, A 15, B 30, dn 20, D 20, E 15, F 40, N 20 and
// K 30. Then xe = 374.5, yb = -75, yt = 75, y1 = 77, y2 = 97, y3 = 112, yF = -35.
struct Tube : Sample {
    explicit Tube(int variant, double L = 100, double W = 80, double N = 20, float t = 0.5f)
        : Sample(t, L, W, 150,
                 {{'A', 15},
                  {'B', 30},
                  {'C', 20},
                  {'D', 20},
                  {'E', 15},
                  {'F', 40},
                  {'N', N},
                  {'K', 30}}) {
        Run("FOLDING Kormat Beutelschachtel_0" + std::to_string(variant));
    }
};

}  // namespace

// The worked examples of the three bottoms, each with the lid on either L panel.
TEST(FoldingBagFoldTubes, WorkedExamples) {
    struct Case {
        int variant;
        int lines, arcs;
        double minY;
        double steps[8];  // layout steps 0, 1, 2, 4, 5, 10, 12, 13
    };
    const Case cases[] = {
        {1, 60, 14, -135, {374.5, 247, 374.5, 187, 270, 390, 187, 262.5}},
        {4, 60, 14, -135, {374.5, 247, 374.5, 187, 270, 390, 187, 262.5}},
        {2, 68, 10, -135, {374.5, 247, 374.5, 187, 270, 390, 187, 270}},
        {5, 68, 10, -135, {374.5, 247, 374.5, 187, 270, 390, 187, 270}},
        {3, 56, 7, -174.5, {374.5, 249.5, 374.5, 187, 299.25, 310, 187, 249.5}},
        {6, 56, 7, -174.5, {374.5, 286.5, 374.5, 187, 299.25, 310, 187, 249.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Tube s(c.variant);
        const LayerProbe p = s.Layer(0);
        ExpectCounts(p, {.lines = c.lines, .arcs = c.arcs});
        // The tuck flap's arcs reach the flap's edge to within the box arithmetic.
        ExpectDieBox(p, 0, c.minY, 374.5, 112, 1e-5);
        const int at[] = {0, 1, 2, 4, 5, 10, 12, 13};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(s.d.m_aNestData[static_cast<std::size_t>(at[i])], c.steps[i], 1e-5)
                << "layout step " << at[i];
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(s.n.GapMode, 0);
        EXPECT_EQ(s.n.OptimalSet, 0);
        EXPECT_EQ(s.p.FoldedLength, 0);
        EXPECT_EQ(s.d.m_nCurrentLayer, 0);
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// The lid and the slit change places between _01 and _04: the lid's fold and tuck edge lie over
// the first L panel (15 to 115) or the second (195 to 295), the slit and the straight top edge
// over the other one.
TEST(FoldingBagFoldTubes, LidSpanOfEachVariant) {
    for (int variant : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(variant);
        const Tube s(variant);
        const LayerProbe p = s.Layer(0);
        const bool second = variant >= 4;
        const double lid = second ? 195 : 15, slit = second ? 15 : 195;
        EXPECT_TRUE(p.hasSegment(mf::kCrease, lid, 77, lid + 100, 77));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, lid + 5, 112, lid + 95, 112));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, slit, 75, slit + 100, 75));
        // The thumb lip's arc meets the lid crease's gap at c -+ B/2.
        const double rho = 15 / std::tan(20 * M_PI / 180), R = rho / std::cos(20 * M_PI / 180);
        EXPECT_TRUE(p.hasArc(mf::kKnife, lid + 50, 97 + rho, R, 250, 290, 1e-9));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, lid, 97, lid + 35, 97));
        // The thumb notch's ends lie on the slit's circle.
        const double sigma = std::sqrt(R * R - 100);
        EXPECT_TRUE(p.hasArc(mf::kKnife, slit + 50, 57 + rho - sigma, 10, 180, 360, 1e-9));
    }
}

// The glue flap's notch: Z runs 1 mm beside the last gusset diagonal from the glue-flap crease
// to the flap's free edge; J, G and V are cut back to it, and the last diagonal and the gusset
// line end at the end edge.
TEST(FoldingBagFoldTubes, GlueFlapCutAndTrims) {
    const Tube s(1);
    const LayerProbe p = s.Layer(0);
    // Dg runs from (375, -35) to (335, 20) before the trims: 55 up over 40 across.
    const double k = std::hypot(40.0, 55.0) / 55;
    const double y2 = -35 + k * 55 / 40, y1 = -35 + (15 + k) * 55 / 40;
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 15, y2, 0, y1, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 15, -36, 15, y2, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 15, y2, 15, 75, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 0, y1, 0, 75 - 0.2679492 * 15, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kPerforation, 374.5, -35 + 0.5 * 55 / 40, 335, 20, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kPerforation, 295, -35, 374.5, -35));
}

// The relief-circle bottom's depths: s, M and the W flaps' lower edge yB.
TEST(FoldingBagFoldTubes, ReliefBottomDepths) {
    struct Case {
        double L, N, s, M, yB;
        int atDepth;  // knives along yb - M
    };
    const Case cases[] = {
        // L/4 > W/2: s = W/2 = 40, lowered to M - W/4 = 30; M - s = 20 is not above 25.
        {200, 10, 30, 50, -125, 5},
        // s = 0.275 L; M - s = 32.5 > 25 lifts yB to yb - 25 - s.
        {100, 20, 27.5, 60, -127.5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        const Tube s(1, c.L, 80, c.N);
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 15 + c.s, -75 - 40, 15 + c.s, -75 - c.M + 4));
        const double x1 = 15 + c.L;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x1 + 1.5, -75 - 1.25, x1 + 1.5, c.yB));
        EXPECT_EQ(p.countHorizontal(mf::kKnife, -75 - c.M), c.atDepth);
    }
    // alpha = trunc(atan(52.5 / 40)) = 52 degrees: the relief arc at x2 runs to 142.
    const Tube s(1);
    EXPECT_TRUE(s.Layer(0).hasArc(mf::kKnife, 195, -76.25, 1.5, 0, 142));
}

// The glue flap lines the last W panel inside: the first L panel's tab starts a board in from
// the glue flap's crease (A = 15, yb = -75, s = 27.5 at L 100, W 80), a knife along the crease
// line up to it, on every board.
TEST(FoldingBagFoldTubes, ReliefTabClearsTheGlueFlap) {
    for (const float t : {0.3f, 0.5f, 0.8f}) {
        SCOPED_TRACE(t);
        for (int variant : {1, 4}) {
            const Tube s(variant, 100, 80, 20, t);
            const LayerProbe p = s.Layer(0);
            const double a = 15 + static_cast<double>(t);
            EXPECT_TRUE(p.hasSegment(mf::kKnife, 15, -75, a, -75, 1e-9));
            EXPECT_TRUE(p.hasSegment(mf::kKnife, a, -75, 15 + 27.5, -115, 1e-9));
            EXPECT_FALSE(p.hasSegment(mf::kKnife, 15, -75, 15 + 27.5, -115, 1e-6));
            EXPECT_EQ(p.outlineProblem(), "");
        }
    }
}

// The relief arc at x1 ends where the tangent from P = (x1 - s, yb - W/2) touches it.
TEST(FoldingBagFoldTubes, ReliefTangent) {
    const Tube s(1);
    const LayerProbe p = s.Layer(0);
    const double cx = 115, cy = -76.25, r = 1.5, px = 87.5, py = -115;
    for (const ArcRec& a : p.arcs) {
        if (a.cx != cx || a.cy != cy || a.start != 0) continue;
        const double e = a.end * M_PI / 180;
        const double qx = cx + r * std::cos(e), qy = cy + r * std::sin(e);
        // The radius to Q stands square on the tangent QP, which is drawn.
        EXPECT_NEAR((qx - cx) * (px - qx) + (qy - cy) * (py - qy), 0, 1e-9);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, qx, qy, px, py, 1e-9));
        return;
    }
    ADD_FAILURE() << "no relief arc at x1";
}

// The angled lock bottom: the corner step e by the single-precision thickness, and the cuts
// beside the fold lines only when L > W.
TEST(FoldingBagFoldTubes, AngledLockEdgeCases) {
    struct Case {
        float t;
        double e;
    };
    for (const Case c : {Case{0.7f, 3}, Case{0.8f, 4}}) {
        SCOPED_TRACE(c.t);
        const Tube s(2, 100, 80, 20, c.t);
        EXPECT_TRUE(s.Layer(0).hasSegment(mf::kKnife, 65, -75 - 40 - c.e, 65, -115, 1e-9));
    }
    const Tube wide(2), narrow(2, 80, 80);
    EXPECT_TRUE(wide.Layer(0).hasSegment(mf::kKnife, 65, -115, 75, -115));
    EXPECT_EQ(narrow.Layer(0).lines.size() + 2, wide.Layer(0).lines.size());
    // W = L exactly: layout step 13 from the crease line.
    const Tube square(5, 80, 80);
    const double minY = square.Layer(0).dieBox().minY;
    EXPECT_NEAR(square.d.m_aNestData[13], -minY + 75 + 40, 1e-9);
}

// The slotted tuck bottom: the slot length by L, written into the document, and the tuck
// flap's sides.
TEST(FoldingBagFoldTubes, SlottedTuckBottom) {
    struct Case {
        double L, S;
    };
    for (const Case c : {Case{60, 6}, Case{60.5, 7}, Case{100, 8}, Case{140, 10}, Case{141, 12}}) {
        SCOPED_TRACE(c.L);
        const Tube s(3, c.L);
        EXPECT_EQ(s.p.SL, c.S);
        const double x2 = 15 + c.L + 80;
        EXPECT_TRUE(s.Layer(0).hasSegment(mf::kKnife, x2, -75.5 - 80, x2 + c.S, -75.5 - 80));
    }
    // N 20, t 0.5: r = 21, theta = asin(19/21), dN = 21.5 - sqrt(80).
    const Tube s(6);
    const LayerProbe p = s.Layer(0);
    const double theta = std::asin(19.0 / 21) * 180 / M_PI, dN = 21.5 - std::sqrt(80.0);
    EXPECT_NEAR(theta, 64.79, 0.01);
    EXPECT_NEAR(dN, 12.56, 0.01);
    EXPECT_TRUE(p.hasArc(mf::kKnife, 195 + 21.5, -155.5, 21, 180, 180 + theta, 1e-9));
    EXPECT_TRUE(p.hasArc(mf::kKnife, 295 - 21.5, -155.5, 21, 360 - theta, 360, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 195 + dN, -174.5, 295 - dN, -174.5, 1e-9));
    // The first L panel has no bottom flap: its edge is a knife along -h.
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 115.5, -75, 15, -75));
}
