#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kDiagonal = "FOLDING Bralin Tacka_01";
const char* const kCutCorner = "FOLDING Bralin Tacka_02";
const char* const kScoredCorner = "FOLDING Bralin Tacka_03";
const double kTan60 = std::tan(60.0 * M_PI / 180.0);
const double kDeg = M_PI / 180.0;

// The dialog's tray rule: walls leaning out by O = tan A H.
struct TrayValues {
    double B, C, D, E, O;
};
TrayValues TrayRule(double A, double L, double W, double H) {
    const double O = std::tan(A * kDeg) * H, D = std::hypot(O, H);
    return {2 * O + L, 2 * O + W, D, std::atan(O / D) / kDeg, O};
}

}  // namespace

// The flap's limit e against the end wall's free edge, on a base 200 x 40 at E 30 (turns of
// 60 degrees), t 0.5: e crosses the edge at y = 20 + (D + 0.5) cot 60 - 18 / sin 60.
TEST(FoldingTrays, DiagonalCreaseFlapLimit) {
    enum Expect { kRemoved, kChamfer, kFullCut, kTurnedOver };
    struct Case {
        const char* what;
        double D, B, E;
        Expect expect;
    };
    const Case cases[] = {
        {"E 0: b parallel to the free edge", 45, 251, 0, kRemoved},
        {"e crosses inside the base width", 30, 211, 30, kRemoved},
        {"crossing 2.6 past the base: chamfer", 40, 241, 30, kChamfer},
        {"crossing 5.5 past the base: full cut", 45, 251, 30, kFullCut},
        {"e beyond b: a and g3 vanish", 45, 241, 30, kTurnedOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double L = 200, W = 40, xo = L / 2 + 0.5 + c.D, yo = W / 2 + c.D;
        Sample s(0.5f, L, W, 50, {{'B', c.B}, {'C', 2 * yo}, {'D', c.D}, {'E', c.E}});
        s.Run(kDiagonal);
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.allFinite());
        EXPECT_EQ(p.outlineProblem(), "");
        const double phi = 2 * c.E, rad = phi * M_PI / 180;
        // The crossings of b and of e with the free edge x = xo (corner u = s = 1).
        const double bY = yo - (xo - c.B / 2) * std::tan(rad);
        const double eY =
            c.E == 0 ? 0 : W / 2 + (c.D + 0.5) / std::tan(rad) - (W / 2 - 2) / std::sin(rad);
        // Side and end knives and a, b, c at each corner: 16, with e 20; turned over a goes.
        const int knives = c.expect == kRemoved || c.expect == kTurnedOver ? 16 : 20;
        EXPECT_EQ(p.countByKind(mf::kKnife), knives);
        switch (c.expect) {
            case kRemoved:
                EXPECT_TRUE(p.hasSegment(mf::kKnife, xo, W / 2, xo, c.E == 0 ? yo : bY));
                if (c.E == 0) {
                    EXPECT_TRUE(p.hasSegment(mf::kKnife, c.B / 2, yo, xo, yo));
                }
                break;
            case kChamfer:
                EXPECT_TRUE(p.hasSegment(mf::kKnife, xo - 3 * kTan60, W / 2, xo, W / 2 + 3));
                EXPECT_TRUE(p.hasSegment(mf::kKnife, xo, W / 2 + 3, xo, bY));
                break;
            case kFullCut: {
                // e runs along d from the cut c (y = W/2) up to the free edge.
                const double x5 = xo - (eY - W / 2) * std::tan(rad);
                EXPECT_TRUE(p.hasSegment(mf::kKnife, x5, W / 2, xo, eY, 1e-6));
                EXPECT_TRUE(p.hasSegment(mf::kKnife, xo, eY, xo, bY, 1e-6));
                break;
            }
            case kTurnedOver:
                EXPECT_EQ(p.countVertical(mf::kKnife, xo), 1);  // the end wall's free edge
                EXPECT_EQ(p.countVertical(mf::kGraver, xo - 2), 0);
                break;
        }
    }
}

// The default tray: dimension lines inside the blank, the layout of a 2 xo by 2 yo blank.
TEST(FoldingTrays, DiagonalCreaseDimensionsAndLayout) {
    Sample s(0.5f, 200, 150, 50, {{'B', 257.735}, {'C', 207.735}, {'D', 57.735}, {'E', 26.565}});
    s.Run(kDiagonal);
    const double xi = 100.5, xo = 158.235, yo = 132.735;
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.countByKind(mf::kGraver), 20);
    for (const Seg& dim : {Seg{20, -xi, -45, xi, -45}, Seg{20, xi, -45, xo, -45},
                           Seg{20, 60, -yo, 60, -75}, Seg{20, 60, -75, 60, 75}})
        EXPECT_TRUE(p.hasDimension(dim.x1, dim.y1, dim.x2, dim.y2));
    EXPECT_NEAR(s.n.PitchX, 2 * xo, 1e-9);
    EXPECT_EQ(s.n.AltV1OffsetX, 0);
    EXPECT_NEAR(s.n.AltV1StepY, 2 * yo, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.OptimalSet, 1);
    EXPECT_NEAR(s.p.FoldedLength, 2 * xo, 1e-9);
    EXPECT_NEAR(s.p.FoldedWidth, 2 * yo, 1e-9);
}

// The level of the knife k and its removal; the notch turned at E 0; the base scores.
TEST(FoldingTrays, CutCornerKnifeLevel) {
    struct Case {
        const char* what;
        double A, L, H;
        bool shortReach, kKept;
    };
    const Case cases[] = {
        {"default: k 8 below the free edge", 10, 200, 50, false, true},
        {"short tray: k at W/2 + (L/2)/cos(2.9 E)", 10, 40, 50, true, true},
        {"n and m cross below k: k goes", 30, 200, 50, false, false},
        {"E 0", 0, 200, 50, false, true},
    };
    const double W = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TrayValues v = TrayRule(c.A, c.L, W, c.H);
        Sample s(0.5f, c.L, W, c.H, {{'B', v.B}, {'C', v.C}, {'D', v.D}, {'E', v.E}});
        s.Run(kCutCorner);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        const double xo = c.L / 2 + v.D, yo = W / 2 + v.D;
        const double reach = (c.L / 2) / std::cos(2.9 * v.E * kDeg);
        EXPECT_EQ(reach < v.D - 8, c.shortReach);
        const double yk = c.shortReach ? W / 2 + reach : yo - 8;
        EXPECT_EQ(p.countByKind(mf::kKnife), c.kKept ? 24 : 20);
        EXPECT_EQ(p.countHorizontal(mf::kKnife, yk, 1e-6), c.kKept ? 2 : 0);
        EXPECT_EQ(p.countHorizontal(mf::kKnife, -yk, 1e-6), c.kKept ? 2 : 0);
        // The base scores stop 2 short of each centre line and 10 short of each corner.
        EXPECT_TRUE(p.hasSegment(mf::kScore, 2, W / 2, c.L / 2 - 10, W / 2));
        EXPECT_TRUE(p.hasSegment(mf::kScore, -2, -W / 2, -c.L / 2 + 10, -W / 2));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, c.L / 2, W / 2, c.L / 2, W / 2 - 10));
        if (c.A == 0) {
            // f = 4, q horizontal 10 above the base edge; the notch turned by -90 degrees.
            EXPECT_TRUE(p.hasSegment(mf::kKnife, c.L / 2, W / 2 + 10, c.L / 2 + 4, W / 2 + 10));
            EXPECT_TRUE(p.hasArc(mf::kKnife, xo + 17.32050808, W / 2 + 10, 20, 184, 210));
            EXPECT_TRUE(p.hasArc(mf::kKnife, -xo - 17.32050808, W / 2 + 10, 20, 330, 356));
        }
    }
}

TEST(FoldingTrays, CutCornerLayout) {
    const double L = 200, W = 150;
    const TrayValues v = TrayRule(10, L, W, 50);
    Sample s(0.5f, L, W, 50, {{'B', v.B}, {'C', v.C}, {'D', v.D}, {'E', v.E}});
    s.Run(kCutCorner);
    const double xo = L / 2 + v.D, yo = W / 2 + v.D, yk = yo - 8;
    const double xg = L / 2 + (yk - W / 2) * v.O / v.D;
    EXPECT_NEAR(s.n.PitchX, 2 * xo, 1e-9);
    EXPECT_NEAR(s.n.PitchY, 2 * yo, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetX, v.B / 2 + xg, 1e-9);
    EXPECT_NEAR(s.n.AltV1StepX, v.B / 2 + xg > xo ? 2 * (v.B / 2 + xg) : 2 * xo, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetY, yo + yk, 1e-9);
    EXPECT_NEAR(s.n.AltV2StepY, yo + yk, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.GapMode, 1);
    EXPECT_EQ(s.n.OptimalSet, 2);
    EXPECT_TRUE(s.Layer(0).hasDimension(L / 2, -0.3 * W, xo, -0.3 * W));
}

// Height classes of the set-back g and the radius r, the rounding window of A and H, the slot
// moved inwards when its rounded corners come closer than 2, and X removed without rounding.
TEST(FoldingTrays, ScoredCornerSlot) {
    enum Slot { kSharp, kRounded, kMoved, kRemoved };
    struct Case {
        double A, H, g, r;
        Slot slot;
    };
    const Case cases[] = {
        {10, 50, 10, 5, kRounded},  {10, 34, 10, 4, kRounded}, {10, 33.9, 8, 4, kRounded},
        {10, 29.9, 5, 4, kRounded}, {10, 40, 10, 5, kRounded}, {10, 39.9, 10, 4, kRounded},
        {10, 27.9, 5, 3, kRounded}, {10, 25, 5, 3, kRounded},  {10, 24.9, 5, 3, kSharp},
        {6, 50, 10, 5, kRounded},   {5.9, 50, 10, 5, kSharp},  {20, 100, 10, 5, kMoved},
        {20.1, 100, 10, 5, kSharp}, {20, 25, 5, 3, kMoved},    {25, 50, 10, 5, kRemoved},
    };
    const double L = 200, W = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE("A " + std::to_string(c.A) + " H " + std::to_string(c.H));
        const TrayValues v = TrayRule(c.A, L, W, c.H);
        Sample s(0.5f, L, W, c.H, {{'A', c.A}, {'B', v.B}, {'C', v.C}, {'D', v.D}, {'E', v.E}});
        s.Run(kScoredCorner);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_TRUE(p.hasSegment(mf::kCrease, L / 2, W / 2, L / 2 - c.g, W / 2));
        EXPECT_TRUE(p.hasSegment(mf::kScore, -L / 2 + c.g, W / 2, L / 2 - c.g, W / 2));
        const bool round = c.slot == kRounded || c.slot == kMoved;
        EXPECT_EQ(p.arcs.size(), round ? 8u : 0u);
        for (const ArcRec& a : p.arcs) EXPECT_NEAR(a.r, c.r, 1e-9);
        const double xo = L / 2 + v.D;
        const double reach = (W / 2) / std::cos(2.9 * v.E * kDeg);
        const double xk = reach < v.D - 5 ? L / 2 + reach : L / 2 + (v.D - 5);
        // The slot line X of the corner u = s = 1.
        const Seg* x = nullptr;
        for (const Seg& l : p.lines)
            if (l.kind == mf::kKnife && l.x1 == l.x2 && l.x1 > L / 2 && l.x1 < xo - 1e-9 &&
                l.y1 > 0)
                x = &l;
        ASSERT_EQ(x == nullptr, c.slot == kRemoved);
        EXPECT_EQ(p.countByKind(mf::kKnife), c.slot == kRemoved ? 24 : 28);
        if (!x) continue;
        if (c.slot == kMoved)
            EXPECT_LT(x->x1, xk - 0.1);
        else
            EXPECT_NEAR(x->x1, xk, 1e-9);
        if (round) {
            // X runs between the centres of its two fillets.
            int ends = 0;
            for (const ArcRec& a : p.arcs)
                if (a.cx > 0)
                    ends += (std::fabs(a.cy - x->y1) < 1e-9) + (std::fabs(a.cy - x->y2) < 1e-9);
            EXPECT_EQ(ends, 2);
        }
    }
}

TEST(FoldingTrays, ScoredCornerLayout) {
    const double L = 200, W = 150;
    const TrayValues v = TrayRule(10, L, W, 50);
    Sample s(0.5f, L, W, 50, {{'A', 10}, {'B', v.B}, {'C', v.C}, {'D', v.D}, {'E', v.E}});
    s.Run(kScoredCorner);
    const double xo = L / 2 + v.D, xk = L / 2 + v.D - 5;
    EXPECT_NEAR(s.n.PitchX, 2 * xo, 1e-9);
    EXPECT_NEAR(s.n.AltV1OffsetX, xo + xk, 1e-9);
    EXPECT_NEAR(s.n.AltV1StepX, xo + xk, 1e-9);
    EXPECT_EQ(s.n.AlternateAlongY, 0);
    EXPECT_EQ(s.n.GapMode, 0);
    EXPECT_EQ(s.n.OptimalSet, 2);
    EXPECT_NEAR(s.p.FoldedLength, 2 * xo, 1e-9);
}
