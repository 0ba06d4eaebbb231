/*
 * Runs one folding model with die-shaped samples and checks what it draws and the layout values it
 * leaves behind. Each test builds a Die, calls Run and only then reads the results, from a probe
 * of layer 0 or from the sample's own n and p. The expected numbers are worked out in the tests,
 * so they hold only for the parameters Die fixes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kDice = "FOLDING Dice_01";

struct Die : Sample {
    Die(double L, double C, int tongues, int closing)
        : Sample(0.5f, L, 0, 0, {{'B', 3}, {'C', C}, {'D', 13}, {'E', 6}}, {{'C', tongues}}) {
        p.Closing = closing;
    }
};

}  // namespace

// The pips of each face, on whole-number positions: opposite faces sum to 7.
TEST(FoldingDice, PipsPerFace) {
    for (double L : {40.0, 40.5})
        for (int closing : {0, 1}) {
            SCOPED_TRACE("L " + std::to_string(L) + " closing " + std::to_string(closing));
            Die s(L, 20, 1, closing);
            s.Run(kDice);
            const LayerProbe p = s.Layer(0);
            EXPECT_EQ(p.outlineProblem(), "");
            // Left side, the face [0, L], right side, [-L, 0], [L, 2L], [-2L, -L].
            int pips[6] = {};
            // Three faces share the row 0 < cy < L and are split at cx = ±L/2; the other three are
            // told apart by cy alone. The bounds are strict, so a pip centred on a fold is counted
            // nowhere and the totals fall short.
            for (const ArcRec& a : p.arcs) {
                if (a.kind != mf::kScore) continue;
                EXPECT_EQ(a.r, 3);
                if (a.cy > 0 && a.cy < L && a.cx < -L / 2) ++pips[0];
                if (a.cy > 0 && a.cy < L && std::fabs(a.cx) < L / 2) ++pips[1];
                if (a.cy > 0 && a.cy < L && a.cx > L / 2) ++pips[2];
                if (a.cy > -L && a.cy < 0) ++pips[3];
                if (a.cy > L && a.cy < 2 * L) ++pips[4];
                if (a.cy > -2 * L && a.cy < -L) ++pips[5];
            }
            // Opposite faces are entries 0 and 2, 1 and 5, 3 and 4: 2 + 5, 6 + 1, 4 + 3.
            const int expected[6] = {2, 6, 5, 4, 3, 1};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(pips[i], expected[i]) << i;
        }
}

// The tongues' hinge set-back s by their width C; n tongues with n - 1 gaps.
TEST(FoldingDice, TongueSetBackAndCount) {
    struct Case {
        double C;
        int n;
        double s;
    };
    // 45 and 45.1 sit on either side of a step: 45 itself still gives 6.
    const Case cases[] = {{20, 1, 6}, {45, 1, 6}, {45.1, 1, 7}, {125.1, 1, 12}, {10, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("C " + std::to_string(c.C) + " n " + std::to_string(c.n));
        const double L = c.C > 60 ? 200 : 60;
        Die s(L, c.C, c.n, 1);
        s.Run(kDice);
        const LayerProbe p = s.Layer(0);
        // Half the distance between the outer tongues' centres: L 60 and n 3 give e = 54, a = 18,
        // centres -18, 0, 18.
        const double e = L - 6, a = (c.n - 1) * e / c.n / 2;
        // The bottom face's tongues, turned half round about (0, -2L).
        for (int i = 0; i < c.n; ++i) {
            // The tongue's lower edge in x before the half turn, which negates x: with C 10 and s
            // 6, z = -23, -5, 13 puts the knife lines at 17, -1, -19.
            const double z = -a - c.C / 2 + i * e / c.n;
            EXPECT_TRUE(p.hasSegment(mf::kKnife, -(z + c.s), -2 * L, -(z + c.s), -2 * L + 1, 1e-6));
        }
        EXPECT_EQ(p.countHorizontal(mf::kCrease, -2 * L + 1, 1e-6), c.n);
        if (c.C < 60) {
            EXPECT_EQ(p.outlineProblem(), "");
        }
    }
}

TEST(FoldingDice, LayoutByClosing) {
    for (int closing : {0, 1}) {
        SCOPED_TRACE(closing);
        Die s(40, 20, 1, closing);
        s.Run(kDice);
        // 160 is the four stacked faces of L = 40, giving 185 for closing 1 and 173 for closing 0;
        // the offset below is the same for both.
        const double run = closing == 1 ? 160 + 26 - 1 : 160 + 13;
        EXPECT_NEAR(s.n.PitchY, run, 1e-9);
        EXPECT_NEAR(s.n.AltV1StepY, run, 1e-9);
        EXPECT_EQ(s.n.AltV1OffsetY, -26);
        EXPECT_EQ(s.n.AlternateAlongY, 0);
        EXPECT_EQ(s.n.GapMode, 3);
        EXPECT_EQ(s.p.GluingPoints, 1);
    }
}
