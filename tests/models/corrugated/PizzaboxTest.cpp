#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kOne = "FLUTE Pizzabox_01";
constexpr const char* kTwo = "FLUTE Pizzabox_02";

// L = W = 300, H 40, t 3, vent holes of 20, corner edges B 100: xT3 -363, xT2 -327.5,
// xT1 -21.5, xB1 21.5, xB2 324.5, xB3 363, yB 151.5, yT 154.5, yS 190.
void Example(doc::ModelParams& p) {
    p.L = 300, p.W = 300, p.H = 40;
    p.GF = 20, p.SC = 100;
}

// Knife lines 2.5t long at 45 degrees: the short ends of the four lock slots.
int SlotEnds(const LayerProbe& probe, double t) {
    int n = 0;
    for (const Seg& s : probe.lines) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        n += s.kind == 1 && std::fabs(std::hypot(dx, dy) - 2.5 * t) < 1e-9 &&
             std::fabs(std::fabs(dx) - std::fabs(dy)) < 1e-9;
    }
    return n;
}

}  // namespace

// The octagon: the cuts between lid, back wall and bottom, the vent holes at y = +-L/4, a lock
// slot 2.5t wide in each corner gusset, the texts, mirror symmetry across the long centre line,
// a closed outline, and the stacked-columns results on the recomputed die box.
TEST(Pizzabox01, OctagonalBlank) {
    Fixture f;
    Example(f.p);
    f.n.AltV1StepX = 9;
    const LayerProbe probe = f.Run(kOne);
    ExpectLines(probe, {C(-21.5, -154.5, -21.5, 154.5), C(21.5, -154.5, 21.5, 154.5),
                        K(-21.5, 190, -21.5, 154.5), K(-21.5, 154.5, 21.5, 154.5),
                        K(21.5, 154.5, 24.5, 151.5), K(-21.5, -154.5, 21.5, -154.5)});
    ExpectArcs(probe, 1, {{0, 75, 10, 0, 360}, {0, -75, 10, 0, 360}});
    EXPECT_EQ(SlotEnds(probe, 3), 8);
    EXPECT_EQ(probe.texts, (std::vector<std::string>{"BOTTOM", "TOP"}));
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    ExpectDieBoxOfElements(probe, 1e-5);
    EXPECT_NEAR(probe.die.minX, -363, 1e-9);
    EXPECT_NEAR(probe.die.maxY, 190, 1e-9);
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 0},
                       {FIELD(n.AltV1StepX), 9},
                       {FIELD(n.AltV1OffsetY), 380},
                       {FIELD(n.AltV1StepY), 380},
                       {FIELD(n.PitchX), 726},
                       {FIELD(n.PitchY), 380},
                       {FIELD(n.GapMode), 0},
                       {FIELD(n.OptimalSet), 1},
                       {FIELD(p.FoldedLength), 726},
                       {FIELD(p.FoldedWidth), 380},
                       {FIELD(p.GluingPoints), 0}});
}

// A short corner edge (B 30) would make the end walls' corner cuts negative and the outline
// cross itself at the corners: those corners are square instead, the outline stays closed
// within yS. The vent holes keep their place whatever the width.
TEST(Pizzabox01, ShortCornerEdgeAndVentHoles) {
    for (const char* name : {kOne, kTwo}) {
        SCOPED_TRACE(name);
        Fixture f;
        Example(f.p);
        f.p.SC = 30, f.p.W = 180;
        const LayerProbe probe = f.Run(name);
        ExpectArcs(probe, 1, {{0, 75, 10, 0, 360}, {0, -75, 10, 0, 360}});
        // xB3 = 21.5 + 183 + 38.5 = 243: the front wall's edge runs the whole width.
        EXPECT_EQ(probe.hasSegment(1, 243, -190, 243, 190), std::string(name) == kOne);
        EXPECT_TRUE(probe.hasSegment(1, -243, 190, 243, 190));
        EXPECT_NEAR(probe.dieElementBox().maxY, 190, 1e-9);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// A low box on thick board (the dialog's starting 300 x 300 x 50 on flute BC, t 7): the gusset's
// outer creases at 2t + H (lid) and 3t + H (bottom) reach past the front walls' edges xT3, xB3
// and the side walls' yS. They stop at those edges, so that the blank's outline bounds the die.
TEST(Pizzabox01, LowWallsOnThickBoardKeepTheGussetCreasesOnTheBlank) {
    for (const char* name : {kOne, kTwo}) {
        SCOPED_TRACE(name);
        Fixture f;
        Example(f.p);
        f.p.H = 50, f.p.GF = 25, f.p.Thickness = 7;
        const LayerProbe probe = f.Run(name);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.soundnessProblem(), "");
        // The bottom's crease at 3t + H, cut back along 45 degrees to yS = 200 and xB3 = 382.
        const double r2 = std::sqrt(2.0), g2 = 71 / r2, over = 153.5 + g2 - 200;
        const double xFrom = 335.5 - 100 / r2 + g2 + over, yTo = 153.5 - 100 / r2 + g2 + over;
        EXPECT_TRUE(probe.hasSegment(2, xFrom, 200, 382, yTo, 1e-9));
        EXPECT_TRUE(probe.hasSegment(2, xFrom, -200, 382, -yTo, 1e-9));
        EXPECT_NEAR(probe.dieElementBox().minX, -382, 1e-9);
    }
}

// _02: the tongue's tip arc meets its two tangents from the corner points (xT3 + hL/2, +-hL/2),
// the lock cuts in the crease before the flap and the notches of the front wall at +-lc/2.
TEST(Pizzabox02, TongueAndLocks) {
    Fixture f;
    Example(f.p);
    const LayerProbe probe = f.Run(kTwo);
    const double xT3 = -363, hL = 35.5, cx = xT3 + 3;
    const ArcRec* tip = nullptr;
    for (const ArcRec& a : probe.arcs)
        if (std::fabs(a.cx - cx) < 1e-9 && std::fabs(a.cy) < 1e-9 && a.r == 3) tip = &a;
    ASSERT_NE(tip, nullptr);
    const double phi = tip->start;
    EXPECT_GT(phi, 90);
    EXPECT_LT(phi, 180);
    EXPECT_NEAR(tip->end, 360 - phi, 1e-9);
    const double px = cx + 3 * std::cos(phi * M_PI / 180), py = 3 * std::sin(phi * M_PI / 180);
    const double qx = xT3 + hL / 2, qy = hL / 2;
    EXPECT_TRUE(probe.hasSegment(1, qx, qy, px, py, 1e-6));
    EXPECT_TRUE(probe.hasSegment(1, qx, -qy, px, -py, 1e-6));
    EXPECT_NEAR((px - cx) * (qx - px) + py * (qy - py), 0, 1e-6);  // tangent
    EXPECT_TRUE(probe.hasSegment(1, xT3, -hL / 2, xT3 + hL / 2, -hL / 2));
    const double c = (100 + 6 * std::tan(M_PI / 8) - 12) / std::sqrt(2.0), lc = 154.5 - c;
    ExpectArcs(probe, 1,
               {{-327.5, lc / 2, 10, 90, 270},
                {-327.5, -lc / 2, 10, 90, 270},
                {363, lc / 2, 10, 90, 270},
                {363, -lc / 2, 10, 90, 270}});
    EXPECT_TRUE(probe.hasSegment(2, -327.5, -lc / 2 + 10, -327.5, lc / 2 - 10));
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
}

// So low a box that the corner point lies inside the tip circle: no tangents, the tip arc stays
// 90 to 270 degrees.
TEST(Pizzabox02, TongueWithoutTangents) {
    Fixture f;
    Example(f.p);
    f.p.H = 8.5;  // hL 4
    const LayerProbe probe = f.Run(kTwo);
    const double xT2 = -(3 + 8.5) / 2 - 300 - 6, x3 = xT2 - 4;  // xT3 = xT2 - hL
    EXPECT_TRUE(probe.hasArc(1, x3 + 3, 0, 3, 90, 270));
    int fromCorner = 0;
    for (const Seg& s : probe.lines)
        fromCorner +=
            s.kind == 1 && std::fabs(s.x1 - (x3 + 2)) < 1e-9 && std::fabs(s.y1 - 2) < 1e-9;
    EXPECT_EQ(fromCorner, 0);
    EXPECT_TRUE(probe.allFinite());
}
