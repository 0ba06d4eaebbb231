#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Morvelli Box+Insert_01";

int ArcsOfRadius(const LayerProbe& probe, double r) {
    int n = 0;
    for (const ArcRec& a : probe.arcs) n += std::abs(a.r - r) < 1e-9;
    return n;
}

}  // namespace

// The tuck flap's corner radius by PH, the locking slots' width by W and their distance by E.
TEST(MorvelliInsert01, RadiusSlotWidthAndDistance) {
    struct Row {
        double PH, W, E;
        double r, sw, sd;
    };
    const Row rows[] = {
        {19.9, 100, 82.5, 5, 20, 25},
        {20, 90, 60, 10, 18, 17},
        {30, 200, 6, 10, 20, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.PH);
        Fixture f;
        f.p.TFH = row.PH;  // parameter H
        f.p.W = row.W;
        f.p.H2 = row.E;  // parameter E
        const LayerProbe probe = f.Run(kName);
        EXPECT_EQ(ArcsOfRadius(probe, row.r), 2);  // the tuck flap's corners, no lock
        // t 3, fa 3: x1 = L - t + fa = 300, hw = (W - t + fa)/2, v = x1 - hw.
        const double v = 300 - row.W / 2;
        EXPECT_TRUE(probe.hasSegment(1, v + row.sw + 5, -row.sd, v, -row.sd)) << row.sw;
        if (row.sd > 0) {
            EXPECT_TRUE(probe.hasSegment(2, v, 0, v, -row.sd));
        }
    }
}

// Closing 0 a plain edge, 2 the thumb notch, 1 the tab with its slot in the tuck flap and the
// notch; the insert is drawn twice; the user's parameter N stays; the results of the tube.
TEST(MorvelliInsert01, ClosingsInsertsAndResults) {
    for (int closing : {0, 1, 2}) {
        SCOPED_TRACE(closing);
        Fixture f;
        f.p.Closing = closing;
        f.p.O = 33;  // parameter N
        const LayerProbe probe = f.Run(kName);
        // m1 = L/2 - t + fa/2 = 148.5, y1 = y0 + H + 2t = 100 + 156.
        const double m1 = 148.5, y1 = 256;
        EXPECT_EQ(probe.hasArc(1, m1, y1, 12.5, 180, 360), closing != 0);
        EXPECT_EQ(probe.hasSegment(1, 0, y1, 304.5, y1), closing == 0);
        EXPECT_EQ(probe.countByKind(4), 2);  // one cut-crease per insert group
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(f.p.O, 33);
        EXPECT_DOUBLE_EQ(f.p.FoldedLength, 300 + 200 + 6 + 3);  // L + W + 2fa + 2 THK
        EXPECT_DOUBLE_EQ(f.p.FoldedThickness, 21);
        EXPECT_EQ(f.p.GluingPoints, 7);
        EXPECT_EQ(f.n.GapMode, 1);
    }
}

// _02: the L panels' bottom crease B lower, its gaps by B; two tongues per W panel; the step to
// upright 2E - ye when W - A + 2t + 5 reaches L.
TEST(MorvelliInsert02, CreaseGapsTonguesAndStep) {
    struct Row {
        double B, gb;
    };
    const double t = 3;
    for (const Row& row : {Row{0, 0}, Row{1.5, t * std::sqrt(3.0) / 2}, Row{3, 3}, Row{5, 3}}) {
        SCOPED_TRACE(row.B);
        Fixture f;
        f.p.SC = row.B;  // parameter B
        const LayerProbe probe = f.Run("FLUTE Morvelli Box+Insert_02");
        // A 30, L 300, fa 3: x0 30, x1 333; yb = (L - t + fa)/2 = 150.
        EXPECT_TRUE(probe.hasSegment(2, 30 + row.gb, 150 - row.B, 333 - row.gb, 150 - row.B, 1e-9));
        EXPECT_EQ(probe.countHorizontal(2, 0), 4);  // the W panels' tongue folds
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(f.p.GluingPoints, 1);
    }
    Fixture g;
    g.p.W = 300 + 30 - 6 - 5;  // W - A + 2t + 5 = L
    g.Run("FLUTE Morvelli Box+Insert_02");
    const double ye = 150.0 - g.p.W / 2 - 2;  // L/2 - W/2 - B
    EXPECT_DOUBLE_EQ(g.n.AltV1StepY, 2 * 20 - ye);
}

// _03: the W panels' corners are rounded like _01's, once per panel and without a mirror.
TEST(MorvelliInsert03, OneRoundedCornerPerWPanel) {
    Fixture f;
    const LayerProbe probe = f.Run("FLUTE Morvelli Box+Insert_03");
    int corners = 0;
    for (const ArcRec& a : probe.arcs) corners += std::abs(a.r - 20) < 1e-9;
    EXPECT_EQ(corners, 2 + 2);  // two rounded corners and the two L inserts' corners
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_DOUBLE_EQ(f.p.FoldedThickness, 15);
}

// _04 with W = L: the passes fall on x0 to x3, slots under x1 and x3 (h = trunc(0.45 H)), a full
// cut in the pass at x2 and dashed cuts (E 45: four dashes) in the others.
TEST(MorvelliInsert04, PassesSlotsAndDashes) {
    Fixture f;
    f.p.W = 300;
    f.p.H = 99;
    f.p.H2 = 45;  // E
    const LayerProbe probe = f.Run("FLUTE Morvelli Box+Insert_04");
    // A 30, fa 3: x0 30, x1 333, x2 636, x3 939; hp 151.5; t 3.
    for (double u : {333.0, 939.0}) EXPECT_TRUE(probe.hasArc(1, u, -45 + 44, 6, 180, 360)) << u;
    for (double c : {30 + 151.5, 333 + 151.5, 939 + 151.5})
        for (double y : {-40.0, -30.0, -20.0, -10.0})
            EXPECT_TRUE(probe.hasSegment(1, c, y, c, y + 5));
    EXPECT_TRUE(probe.hasSegment(1, 636 + 151.5, 0, 636 + 151.5, -45));
    EXPECT_EQ(probe.outlineProblem(), "");
}

// _05: e2 = E + PH - H raises the slot under x1 and bumps the insert's edge; e2 = 0 leaves it
// straight.
TEST(MorvelliInsert05, RaisedSlotByE2) {
    for (double H : {150.0, 170.0}) {
        SCOPED_TRACE(H);
        Fixture f;
        f.p.W = 300;
        f.p.H = H;
        f.p.H2 = 150;  // E; PH 30: e2 = 30 at H 150, 10 at H 170
        const LayerProbe probe = f.Run("FLUTE Morvelli Box+Insert_05");
        const double e2 = 150 + 30 - H, h = std::trunc(0.45 * H), x1 = 333, t = 3;
        EXPECT_TRUE(probe.hasArc(1, x1, -150 + e2 + h, 6, 180, 360));
        ExpectLines(probe, {K(x1 + t + e2, -150, x1 + t, -150 + e2),
                            K(x1 + t, -150 + e2, x1 - t, -150 + e2)});
        EXPECT_EQ(probe.outlineProblem(), "");
    }
    Fixture g;
    g.p.W = 300;
    g.p.H = 190;
    g.p.H2 = 150;  // e2 = 0
    const LayerProbe straight = g.Run("FLUTE Morvelli Box+Insert_05");
    // From the half piece's end, a board (3) short of the middle under x2.
    ExpectLines(straight, {K(636 - 151.5 - 3, -150, 33, -150)});
}

// Every sample of the family keeps the user's parameter N as _01 does: their half flute
// allowance is a working value, not stored over N.
TEST(MorvelliInsert, EverySampleKeepsTheUsersN) {
    for (const char* name : {"FLUTE Morvelli Box+Insert_02", "FLUTE Morvelli Box+Insert_03",
                             "FLUTE Morvelli Box+Insert_04", "FLUTE Morvelli Box+Insert_05"}) {
        SCOPED_TRACE(name);
        Fixture f;
        f.p.O = 33;  // parameter N
        const LayerProbe probe = f.Run(name);
        EXPECT_GT(probe.countByKind(1), 0);
        EXPECT_EQ(f.p.O, 33);
    }
}
