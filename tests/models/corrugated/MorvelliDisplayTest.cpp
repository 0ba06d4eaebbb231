#include <gtest/gtest.h>

#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Morvelli Display+Wieko_01";

// The dialog's flute B values: A 30, B 50, C 40, E 2, G 1, K 20 (I 15, N 30 as the fixture has
// them).
void DisplayLidDefaults(doc::ModelParams& p) {
    p.SC = 50, p.L2 = 40, p.H2 = 2;
}

}  // namespace

// X2 333, X3 536, X4 839, xR 1039, Y0 131.5, YT 284.5: both handle holes (the loop bound c3 + 1
// keeps the second), the body's results glued and folded flat, and the lid of 399 x 288 on
// layer 1 with its own results; the optimal set of layer 0 stays the entry step's.
TEST(MorvelliDisplayLid01, BodyAndLid) {
    Fixture f;
    DisplayLidDefaults(f.p);
    f.n.OptimalSet = 5;
    const LayerProbe body = f.Run(kName);
    const LayerProbe lid(f.d, 1);
    for (double x : {181.5, 687.5})
        ExpectArcs(body, 1,
                   {{x, 76, 136.5, 78.57881372, 101.42118627},
                    {x, 76, 166.5, 78.57881372, 101.42118627},
                    {x - 30, 224.5, 15, 101.42118627, 281.42118628},
                    {x + 30, 224.5, 15, 258.57881373, 78.57881372}});
    ExpectLines(body, {K(409.5, 131.5, 459.5, 131.5), K(409.5, 124, 459.5, 124),
                       K(409.5, 233, 412.5, 239), C(333, 181.5, 536, 181.5)});
    EXPECT_EQ(body.arcCountByKind(1), 21);
    EXPECT_EQ(body.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(body), "");
    ExpectDieBoxOfElements(body, 1e-5);
    EXPECT_EQ(lid.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(lid), "");
    ExpectDoublySymmetric(lid);
    ExpectDieBox(lid, -199.5, -144, 199.5, 144);
    const Box box = body.dieBox();
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 1039},
                       {FIELD(n.AltV1OffsetY), 284.5 + box.maxY},
                       {FIELD(n.AltV1StepY), -box.minY - 30},
                       {FIELD(n.AltV2OffsetX), 1072},
                       {FIELD(n.AltV2StepY), -box.minY - 30},
                       {FIELD(n.PitchX), box.maxX - box.minX},
                       {FIELD(n.AlternateAlongY), 1},
                       {FIELD(n.GapMode), 0},
                       {FIELD(n.OptimalSet), 0},
                       {FIELD(n.LidAltV1OffsetX), 0},
                       {FIELD(n.LidAltV1StepX), 399},
                       {FIELD(n.LidAltV1OffsetY), 288},
                       {FIELD(n.LidAltV2StepY), 288},
                       {FIELD(n.LidAlternateAlongY), 1},
                       {FIELD(n.LidOptimalSet), 1},
                       {FIELD(p.FoldedLength), 506 + 3},
                       {FIELD(p.FoldedWidth), 131.5 - box.minY + 1.5},
                       {FIELD(p.FoldedThickness), 15},
                       {FIELD(p.GluingPoints), 3},
                       {FIELD(p.LidFoldedLength), 399},
                       {FIELD(p.LidFoldedWidth), 288},
                       {FIELD(p.LidFoldedThickness), 3},
                       {FIELD(p.LidGluingPoints), 0}});
}

// K = 0: the flap creases stay upright and the fillets of panel 2's flap and of panel 4's free
// edge run from 270 to 360 degrees, 15 from the corner.
TEST(MorvelliDisplayLid01, UnturnedFlaps) {
    Fixture f;
    DisplayLidDefaults(f.p);
    f.p.MFA = 0;
    const LayerProbe probe = f.Run(kName);
    ExpectLines(probe, {C(330, 129.5, 330, -68.5), C(836, 129.5, 836, 30), K(434.5, 30, 518, 30),
                        K(533, 129.5, 533, 45), K(843.5, 30, 1009, 30), K(1024, 116.5, 1024, 45)});
    ExpectArcs(probe, 1, {{518, 45, 15, 270, 360}, {1009, 45, 15, 270, 360}});
    EXPECT_EQ(probe.outlineProblem(), "");
}

// The relief radius by flute (the board itself for a code the dialog does not offer).
TEST(MorvelliDisplayLid01, ReliefRadiusByFlute) {
    struct Row {
        const char* flute;
        double r;
    };
    for (const Row& row :
         {Row{"F", 2}, Row{"E", 3}, Row{"C", 4}, Row{"EB", 4}, Row{"BC", 5}, Row{"X", 3}}) {
        SCOPED_TRACE(row.flute);
        Fixture f;
        DisplayLidDefaults(f.p);
        f.p.Flute = row.flute;
        const LayerProbe probe = f.Run(kName);
        ExpectArcs(probe, 1,
                   {{536, 132.5 - row.r, row.r, 0, 160}, {333, 132.5 - row.r, row.r, 45, 180}});
    }
}

// The lid's finger holes stay at x = +-30.5 with radius 13 whatever L and W; E = 0 leaves the
// corner arcs and the knife into them out, and the slanted knife starts at the fold's corner.
TEST(MorvelliDisplayLid01, LidFingerHolesAndNoAllowance) {
    for (double E : {2.0, 0.0}) {
        SCOPED_TRACE(E);
        Fixture f;
        DisplayLidDefaults(f.p);
        f.p.L = 500, f.p.W = 120, f.p.H2 = E;
        f.Run(kName);
        const LayerProbe lid(f.d, 1);
        ExpectArcs(lid, 1, {{-30.5, 0, 13, 0, 360}, {30.5, 0, 13, 0, 360}});
        EXPECT_EQ(lid.arcCountByKind(1), E > 0 ? 10 : 6);
        if (E == 0) {
            // hx1 251.5, hx3 211.5, hy1 61.5, C 40.
            ExpectLines(lid, {K(251.5, 61.5, 211.5 - 7.14213562, 61.5 - 40 - 7.14213562),
                              K(-251.5, -61.5, -211.5 + 7.14213562, -61.5 + 40 + 7.14213562)});
        }
        EXPECT_EQ(DoubledOrEmptyLine(lid), "");
    }
}

// A lid too narrow for the finger-hole tab's hinge (W 140: yIn 38, the corner arcs end at
// yIn - 21.28 = 16.72, below W/8 = 17.5): the tab's slanted sides start at the arcs' ends
// instead of crossing the arcs, the hinge crease between them.
TEST(MorvelliDisplayLid01, NarrowLidStartsTheTabAtTheCornerArcs) {
    Fixture f;
    DisplayLidDefaults(f.p);
    f.p.W = 140;
    f.Run(kName);
    const LayerProbe lid(f.d, 1);
    EXPECT_EQ(lid.soundnessProblem(), "");
    EXPECT_EQ(lid.outlineProblem(), "");
    const double yArc = 38 - 21.28427125;
    EXPECT_TRUE(lid.hasSegment(1, 103.5, yArc, 116.5, yArc - 7, 1e-9));
    EXPECT_TRUE(lid.hasSegment(1, -103.5, -yArc, -116.5, -yArc + 7, 1e-9));
    EXPECT_TRUE(lid.hasSegment(2, 103.5, -yArc, 103.5, yArc, 1e-9));
}
