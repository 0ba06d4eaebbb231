#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "models/corrugated/FluteGenerator.h"
#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

bool HasText(const LayerProbe& probe, const std::string& text) {
    return std::find(probe.texts.begin(), probe.texts.end(), text) != probe.texts.end();
}

// A stand of nA levels, shelves 300 by 200, 150 apart; sides B 250 deep, walls C 35, base
// tray D 40, filling board E; A from the levels as the dialog derives it.
void Shelves(Fixture& f, const char* name, int nA, double E = 5, double L = 300, double B = 250) {
    SetBoard(f.p, 3.0f, 1.5f);
    f.p.L = L, f.p.W = 200, f.p.H = 150;
    f.p.SC = B, f.p.L2 = 35, f.p.W2 = 40, f.p.H2 = E, f.p.SW = 160;
    f.p.BottomLocksL = nA;
    const double P = 150 + 35 + 6 + E;
    f.p.GF = std::string(name) == "FLUTE Stand_01" ? P * (nA - 1) + 150 + 7.5 + E
                                                   : P * (nA - 1) + 150 + 10.5 + E + 160;
}

}  // namespace

// The shelf levels give the slots of both side panels and the back panel, the windows of both
// side fillings and the piece counts with their texts; Stand_01's top tray is one level, while
// Stand_02 has every level loose, the lowest slot on the plinth (F 160).
TEST(Stand, LevelsSlotsWindowsAndPieceTexts) {
    struct Row {
        const char* name;
        int nA;
        int slots;  // per side panel, on the back panel and per side filling
        const char* pieces;
    };
    const Row rows[] = {
        {"FLUTE Stand_01", 1, 0, "0 pcs."},
        {"FLUTE Stand_01", 4, 3, "3 pcs."},
        {"FLUTE Stand_02", 1, 1, "1 pcs."},
        {"FLUTE Stand_02", 3, 3, "3 pcs."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.nA));
        Fixture f;
        Shelves(f, row.name, row.nA);
        const LayerProbe body = f.Run(row.name);
        const bool loose = std::string(row.name) == "FLUTE Stand_02";
        const double P = 150 + 35 + 6 + 5;
        // The back panel's centre: u3 = 2B + E, then xf + 50 and 50.
        const double kXb = 505 + 159.5 + 50 + 50;
        // A side panel's slot ends in a crease 50 above its upper edge, ls = W/2 long.
        int sideSlots = 0, backSlots = 0;
        for (const Seg& s : body.lines)
            if (s.y1 == s.y2 && std::fabs(std::fabs(s.x2 - s.x1) - 100) < 1e-9 && s.kind == 2)
                ++sideSlots;
        for (int j = 0; j < 4; ++j) {
            const double y = (loose ? 7.5 + 160 : 4.5 + P) + j * P;
            if (body.hasSegment(1, kXb - 60, y, kXb + 60, y)) ++backSlots;
        }
        EXPECT_EQ(sideSlots, 2 * row.slots);
        EXPECT_EQ(backSlots, row.slots);
        EXPECT_DOUBLE_EQ(f.p.PieceCount2, loose ? row.nA : row.nA - 1);
        EXPECT_DOUBLE_EQ(f.p.PieceCount4, loose ? row.nA : row.nA - 1);
        const LayerProbe shelf(f.d, 1), fillings(f.d, 6), shelfFilling(f.d, 7);
        EXPECT_TRUE(HasText(shelf, "Shelf"));
        EXPECT_TRUE(HasText(shelf, row.pieces));
        EXPECT_TRUE(HasText(fillings, "5,00mm cardboard"));
        EXPECT_TRUE(HasText(shelfFilling, std::string("5,00mm cardboard, ") + row.pieces));
        // Two side fillings with their windows; Stand_01 adds the filling pad.
        EXPECT_EQ(fillings.countByKind(1), 2 * 4 + 2 * 4 * row.slots + (loose ? 0 : 2 + 4 * 6 + 2));
        EXPECT_EQ(f.d.m_nCurrentLayer, 7);
        EXPECT_EQ(f.p.FoldedLength, 0);
        for (int layer : {0, 1, 6, 7}) EXPECT_EQ(LayerProbe(f.d, layer).outlineProblem(), "");
    }
}

// 7t + W against B: equal is not narrow (W/2 slots, centred tabs, a symmetric base tray);
// deeper shelves shorten the slots to B/2, shift the tabs by yo and give the base tray its
// long front flap.
TEST(Stand, NarrowSidesShortenSlotsAndGrowTheFrontFlap) {
    for (double B : {221.0, 220.99}) {
        SCOPED_TRACE(B);
        const bool narrow = B < 221;
        Fixture f;
        Shelves(f, "FLUTE Stand_01", 2, 5, 300, B);
        const LayerProbe body = f.Run("FLUTE Stand_01");
        const double ls = narrow ? B / 2 : 100, yo = narrow ? 100 - B / 2 + 10.5 : 0;
        const LayerProbe shelf(f.d, 1);
        const double xa = 151.5;
        EXPECT_TRUE(shelf.hasSegment(1, xa, yo - ls / 2, xa, yo + ls / 2));
        // The base tray: yf, then the front flap's edge at -yk only when narrow.
        const double ya = 107.5, yf = narrow ? ya + 12 : B / 2 + 9, yi = yf + 40 + 6 + 40 - 1.5;
        const double xf = 150 + 4.5 + 5, xh = xf + 6, X1 = xh + 40 - 1.5;
        const double Y1 = -(xf + 7.5 + 50 + yi), yk = yf + 40 + 6 + 40 - 3 + 200 - B + 22.5;
        // Just narrow, the flap is shallower than the tabs cut into it (2t below its fold at
        // -yj): its edge ends on their sides, which lean t/2 over 2t.
        const double in = (yk - (yf + 40 + 6 + 40 - 3)) / 4, xj = 45;
        EXPECT_EQ(body.hasSegment(1, X1 - xj - in, Y1 - yk, X1 + xj + in, Y1 - yk), narrow);
        EXPECT_TRUE(body.hasSegment(1, X1 - 45, Y1 + yi, X1 + 45, Y1 + yi));
        EXPECT_EQ(body.hasSegment(1, X1 - 45, Y1 - yi, X1 + 45, Y1 - yi), !narrow);
        EXPECT_EQ(body.outlineProblem(), "");
    }
}

// The tab clearance s by E, seen in the shelf filling's side-tab fold; q and the base tray's
// notch (xj, xk) by L, whole numbers taken toward zero.
TEST(Stand, ClearanceAndNotchPitch) {
    struct Row {
        double E, s;
    };
    for (const Row row : {Row{8, 2}, Row{5, 1.5}, Row{4, 1}, Row{2, 1}, Row{8.01, 3}}) {
        SCOPED_TRACE(row.E);
        Fixture f;
        Shelves(f, "FLUTE Stand_01", 2, row.E);
        f.Run("FLUTE Stand_01");
        const double xe = 150 + 6 + row.E - row.s;
        EXPECT_TRUE(LayerProbe(f.d, 7).hasSegment(2, xe, -50, xe, 50));
    }
    struct Notch {
        double L, q, xj, xk;
    };
    for (const Notch row : {Notch{400, 66, 60, 140}, Notch{333.3, 55, 49.95, 115.95}}) {
        SCOPED_TRACE(row.L);
        Fixture f;
        Shelves(f, "FLUTE Stand_01", 2, 5, row.L);
        const LayerProbe body = f.Run("FLUTE Stand_01");
        const LayerProbe pad(f.d, 6);
        EXPECT_TRUE(pad.hasSegment(1, row.q / 2, 100, 1.5 * row.q, 100));
        const double xf = row.L / 2 + 4.5 + 5, xh = xf + 6, X1 = xh + 38.5;
        const double yf = 125 + 9, yi = yf + 84.5, Y1 = -(xf + 57.5 + yi);
        EXPECT_TRUE(body.hasSegment(1, X1 + row.xj, Y1 + yf, X1 + row.xk, Y1 + yf));
    }
}

// The corner flap's step lies q/2 - t above the side wall's fold, and its cut ends on the wall's
// edge; walls lower than that (the dialog's example C 10 with a 300 mm shelf) hold the step at
// the wall's upper corner, so the top tray and the shelf stay closed; higher walls keep it.
TEST(Stand, CornerFlapStepEndsOnTheSideWall) {
    struct Row {
        const char* name;
        double C, E, step;  // the step above ya
    };
    const Row rows[] = {
        {"FLUTE Stand_01", 10, 2, 10}, {"FLUTE Stand_01", 0, 0, 0},   {"FLUTE Stand_01", 22, 2, 22},
        {"FLUTE Stand_01", 35, 5, 22}, {"FLUTE Stand_02", 10, 2, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " C " + std::to_string(row.C));
        Fixture f;
        Shelves(f, row.name, 2, row.E);
        f.p.L2 = row.C;
        const LayerProbe body = f.Run(row.name), shelf(f.d, 1);
        const double xa = 151.5, ya = 107.5, x = xa + 4.5 + row.E;
        EXPECT_TRUE(shelf.hasSegment(1, x, ya + row.step, xa + 1.5, ya + row.step));
        EXPECT_EQ(shelf.outlineProblem(), "");
        EXPECT_EQ(body.outlineProblem(), "");
    }
}

// Stand_02: B = W is not narrow, a hair less is; the base tray keeps its symmetric shape either
// way. F 0 puts the lowest slot at 2.5t and the plinth's outer fold on its inner one.
TEST(Stand, LooseShelvesOnAPlinth) {
    struct Row {
        double B, F;
    };
    for (const Row row : {Row{200, 160}, Row{199.99, 160}, Row{200, 0}}) {
        SCOPED_TRACE(std::to_string(row.B) + " F " + std::to_string(row.F));
        const bool narrow = row.B < 200;
        Fixture f;
        Shelves(f, "FLUTE Stand_02", 2, 5, 300, row.B);
        f.p.SW = row.F;
        const LayerProbe body = f.Run("FLUTE Stand_02");
        const double ls = narrow ? row.B / 2 : 100, yo = narrow ? 100 - row.B / 2 + 10.5 : 0;
        EXPECT_TRUE(LayerProbe(f.d, 1).hasSegment(1, 151.5, yo - ls / 2, 151.5, yo + ls / 2));
        // The left side panel's lowest slot: centre 2.5t + W/2 - yo.
        const double xs = 7.5 + 100 - yo, y = 7.5 + row.F;
        EXPECT_TRUE(body.hasSegment(1, xs - ls / 2, y, xs + ls / 2, y));
        // The plinth: hb = (B - t)/2, hF = hb + F, its outer fold's crease only for F > 0
        // (at F 0 it would lie on the inner one).
        const double hb = (row.B - 3) / 2, xa = 151.5, xf = 159.5;
        const double Y3 = -(xf + 3 + 50 + hb + row.F + 50);
        EXPECT_TRUE(body.hasSegment(2, 50, Y3 + hb, 50 + 2 * xa, Y3 + hb));
        EXPECT_EQ(body.hasSegment(2, 50 + 1.5, Y3 + hb + row.F, 50 + 2 * xa - 1.5, Y3 + hb + row.F),
                  row.F > 0);
        // The base tray's symmetric knife on both long edges, no front flap.
        const double yi = row.B / 2 + 9 + 84.5, X1 = 2 * (xa + 50) + 50 + 204;
        const double Y1 = -(xf + 57.5 + yi);
        for (double m : {-1.0, 1.0})
            EXPECT_TRUE(body.hasSegment(1, X1 - 45, Y1 + m * yi, X1 + 45, Y1 + m * yi));
        EXPECT_EQ(body.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(body), "");
    }
}

// The tower: L 300, W 200, openings H high from yC 85 on, finger cut-outs of radius 15.
TEST(Stand, TowerOpeningsCutOutsAndSlotAllowance) {
    struct Row {
        int nA, nB;
        double H;
        const char* flute;
        double a;
    };
    const Row rows[] = {
        {2, 0, 300, "B", 1},
        {1, 1, 300, "BC", 1.5},
        {2, 3, 253, "F", 0.5},
        {1, 2, 253.01, "EB", 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.nA) + " x " + std::to_string(row.nB) + " H " +
                     std::to_string(row.H));
        Fixture f;
        SetBoard(f.p, 3.0f, 1.5f);
        f.p.Flute = row.flute;
        f.p.L = 300, f.p.W = 200, f.p.H = row.H;
        f.p.SC = 15, f.p.L2 = 35, f.p.W2 = 12, f.p.H2 = 20, f.p.SW = 40, f.p.SE = 3;
        f.p.BottomLocksL = row.nA, f.p.BottomLocksW = row.nB;
        f.p.GF = row.nA * row.H + 35 + (row.nA - 1) * 12 + 20;
        const LayerProbe front = f.Run("FLUTE Stand_03");
        const double y0 = 85, ps = 300.0 / (row.nB + 1);
        EXPECT_EQ(front.arcCountByKind(1) - 4 * row.nA - 4 - 2 * row.nA, row.nB * row.nA);
        // nB 0: one crease along the shelf's fold; otherwise creases out to the cut-outs.
        EXPECT_EQ(front.hasSegment(2, -147, y0, 147, y0), row.nB == 0);
        if (row.nB > 0) {
            EXPECT_TRUE(front.hasSegment(2, 147, y0, (row.nB - 1) * ps / 2 + 15, y0));
            EXPECT_TRUE(front.hasArc(1, -(row.nB - 1) * ps / 2, y0, 15, 0, 180));
        }
        // A corner fold between two openings only where there are two.
        EXPECT_EQ(front.hasSegment(2, 150, y0 + row.H, 150, y0 + row.H + 12), row.nA > 1);
        // t + W + 50 = H is not tall: the slot cuts end on the opening's top edge.
        const bool tall = row.H > 253;
        EXPECT_EQ(front.hasSegment(1, -90, y0 + 253, 90, y0 + 253), tall);
        EXPECT_TRUE(front.hasSegment(1, 90, y0 + 198.5, 90, tall ? y0 + 253 : y0 + row.H));
        EXPECT_EQ(front.outlineProblem(), "");
        const LayerProbe back(f.d, 1);
        EXPECT_TRUE(back.hasSegment(1, 30, y0 + row.a, 90, y0 + row.a));
        EXPECT_TRUE(back.hasSegment(1, 30, y0 + row.a - 3, 90, y0 + row.a - 3));
        EXPECT_EQ(back.outlineProblem(), "");
        EXPECT_EQ(LayerProbe(f.d, 6).outlineProblem(), "");
        EXPECT_EQ(f.d.m_nCurrentLayer, 6);
        EXPECT_DOUBLE_EQ(f.p.LidFoldedThickness, 3.0);
    }
}
