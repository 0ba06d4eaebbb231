#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k02 = "FLUTE NORLO_SpareParts_02";
constexpr const char* k05 = "FLUTE NORLO_SpareParts_05";

// The box of the sector-ear example: L 401, W 297, H 203, set-back B 23, t 3.7, THK 3.1,
// td 0.6, one layer, two slots per end wall.
void Example(doc::ModelParams& p, double H = 203) {
    p.Thickness = 3.7f;
    p.OT = 3.1f;
    p.EffectiveThickness = 0.6f;
    p.L = 401, p.W = 297, p.H = H;
    p.SC = 23;
    p.CellsL = 1;  // count C
    p.BottomLocksW = 2;
}

const ArcRec* ArcAt(const LayerProbe& probe, double cx, double cy, double r, double tol) {
    for (const ArcRec& a : probe.arcs)
        if (std::fabs(a.cx - cx) < tol && std::fabs(a.cy - cy) < tol && std::fabs(a.r - r) < tol)
            return &a;
    return nullptr;
}

}  // namespace

// The sector ear of sample 05 as the worked example gives it (the right ear): not free, with a
// vertical outer edge between two fillets; and with H 30 free, ending in one fillet.
TEST(NorloSpareParts05, SectorEarOfTheExample) {
    const double tol = 0.01;
    {
        Fixture f;
        Example(f.p);
        const LayerProbe probe = f.Run(k05);
        EXPECT_TRUE(probe.hasSegment(1, 185.3, 836.7, 185.9, 836.1, 0.002));
        const ArcRec* rim = ArcAt(probe, 185.3, 637.4, 198.7, 0.02);
        ASSERT_NE(rim, nullptr);
        EXPECT_NEAR(rim->start, 41.10, tol);
        EXPECT_NEAR(rim->end, 89.83, tol);
        EXPECT_NE(ArcAt(probe, 327.5, 761.44, 10, tol), nullptr);
        EXPECT_TRUE(probe.hasSegment(1, 337.5, 761.44, 337.5, 662.07, tol));
        EXPECT_NE(ArcAt(probe, 327.5, 662.07, 10, tol), nullptr);
        EXPECT_TRUE(probe.hasSegment(1, 328.37, 652.11, 166.93, 637.99, tol));
        EXPECT_TRUE(probe.hasSegment(2, 185.3, 639.59, 185.3, 836.7, tol));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_EQ(probe.asymmetryUnder(true, false, 1e-6), "");
    }
    {
        Fixture f;
        Example(f.p, 30);
        const LayerProbe probe = f.Run(k05);
        const ArcRec* rim = ArcAt(probe, 185.3, 464.4, 25.7, 0.02);
        ASSERT_NE(rim, nullptr);
        EXPECT_NEAR(rim->start, 25.31, tol);
        EXPECT_NEAR(rim->end, 88.65, tol);
        const ArcRec* fillet = ArcAt(probe, 204.01, 473.25, 5, tol);
        ASSERT_NE(fillet, nullptr);
        EXPECT_NEAR(fillet->start, 275, tol);
        EXPECT_NEAR(fillet->end, 25.31, tol);
        EXPECT_TRUE(probe.hasSegment(1, 204.45, 468.27, 166.93, 464.99, tol));
        // No vertical outer edge when free.
        EXPECT_EQ(probe.countVertical(1, 337.5, 1e-3), 0);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The side flaps' corner radius: sample 02 by H and W (each later threshold overriding), sample
// 05 by H - t; seen in the flap's corner arc, centred r inside the flap's outer edge xF.
TEST(NorloSpareParts0205, SideFlapCornerRadius) {
    struct Row {
        const char* name;
        double H, W, r;
    };
    const Row rows[] = {
        {k02, 40, 80, 20},  {k02, 39.99, 200, 15}, {k02, 100, 59.99, 10}, {k02, 12.99, 300, 5},
        {k05, 43, 200, 10}, {k05, 18, 200, 5},     {k05, 17.99, 200, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " H " + std::to_string(row.H) + " W " +
                     std::to_string(row.W));
        Fixture f;
        f.p.L = 300, f.p.W = row.W, f.p.H = row.H, f.p.SC = 3, f.p.CellsL = 1;
        const LayerProbe probe = f.Run(row.name);
        // xc = L/2 - B - 2.5t - THK - td; xF the nearer of xc + W/2 and xc + H - t - td.
        const double xF = 136.5 + std::min(row.W / 2, row.H - 4.5);
        bool found = false;
        for (const ArcRec& a : probe.arcs)
            found |= a.kind == 1 && std::fabs(a.r - row.r) < 1e-9 &&
                     std::fabs(a.cx - (xF - row.r)) < 1e-9;
        EXPECT_TRUE(found);
    }
}

// The corner flaps' end P: kept where the candidate Q is not below it; else Q, narrow below xv,
// and strictly between xw - 1 and xv moved to xw - 1; two layers shift xf, xv and xc by t and
// take Q from the full width.
TEST(NorloSpareParts0205, CornerFlapEnds) {
    struct Row {
        double W;
        int layers;
        double P;
        bool narrow;
    };
    const Row rows[] = {
        {500, 1, 354.5, false},  // Q 388 above xe + 1.5t
        {200, 1, 238, true},     // Q 238
        {215, 1, 244.5, true},   // Q 245.5 between xw - 1 and xv: xw - 1
        {200, 2, 330.5, false},  // two layers: Q 330.5, not below xv 257.5
    };
    for (const char* name : {k02, k05}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(name) + " W " + std::to_string(row.W));
            Fixture f;
            f.p.L = 300, f.p.W = row.W, f.p.H = 100, f.p.SC = 3, f.p.CellsL = row.layers;
            const LayerProbe probe = f.Run(name);
            const double yf = row.W / 2 + 92.5, xr = row.layers == 2 ? 135.5 : 138.5;
            EXPECT_TRUE(probe.hasSegment(1, row.P, yf, xr, yf));
            EXPECT_TRUE(probe.hasSegment(1, -row.P, -yf, row.P, -yf));
            EXPECT_EQ(probe.hasSegment(1, row.P, -yf, row.P, -(row.W / 2 - 1.5)), row.narrow);
            const double xv = row.layers == 2 ? 257.5 : 254.5;
            EXPECT_TRUE(probe.hasSegment(2, xv, -(row.W / 2 - 4.5), xv, row.W / 2 - 4.5));
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
    }
}

// Sample 05: W/2 - t equal to sg + g is free (one fillet, no vertical outer edge); a hair
// narrower cuts the ear off at xo = xm + sg + g/2. Here hh - g 65 and g + td 16 give sg 63.
TEST(NorloSpareParts05, FreeEarAtTheBoundary) {
    for (double W : {164.0, 163.99}) {
        SCOPED_TRACE(W);
        Fixture f;
        SetBoard(f.p, 9.0f, 3.0f);
        f.p.L = 300, f.p.W = W, f.p.H = 90, f.p.SC = 3, f.p.CellsL = 1;
        const LayerProbe probe = f.Run(k05);
        const bool free = W == 164.0;
        for (double s : {-1.0, 1.0})
            EXPECT_EQ(probe.countVertical(1, s * (139.5 + 68)), free ? 0 : 1);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// Sample 02's hook ear: its outer curve (radius 5H/4 from the hook at 15 degrees) reaches the
// lid front wall's top edge only while H stays below about 68t; beyond, as with board F and a
// box 160 high, it is enlarged, so that the ear stays closed, until its fillet of radius 5t
// meets the top edge out past the front crease (just reaching the top, it met it inside the
// front wall). Below, the 5H/4 curve meets the top edge through that fillet.
TEST(NorloSpareParts02, HookEarReachesTheTopEdge) {
    struct Row {
        float t, THK;
        double H;
        bool fillet;
    };
    for (const Row row : {Row{1.0f, 0.5f, 160, true}, Row{3.0f, 1.5f, 100, true}}) {
        SCOPED_TRACE(row.H);
        Fixture f;
        SetBoard(f.p, row.t, row.THK);
        f.p.L = 320, f.p.W = 200, f.p.H = row.H, f.p.SC = 1, f.p.CellsL = 1;
        const LayerProbe probe = f.Run(k02);
        const double t = row.t, yt = 300 + 2 * row.H - 4 * t;
        // The front crease: L/2 - B/2 - t.
        const double xm = 160 - 0.5 - t;
        int fillets = 0;
        for (const ArcRec& a : probe.arcs)
            if (std::fabs(a.r - 5 * t) < 1e-9 && std::fabs(a.cy - (yt - 5.5 * t)) < 1e-9) {
                ++fillets;
                EXPECT_GT(std::fabs(a.cx), xm);
            }
        EXPECT_EQ(fillets, row.fillet ? 2 : 0);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.asymmetryUnder(true, false, 1e-6), "");
    }
}

// Sample 02's hook ear on a box deeper than it is wide folds in along an end wall shorter than
// the depth: it is drawn from four boards short of W, so the hook's point ends that far out from
// the lid's side crease rather than H. Where the ear is then far narrower than the lid front is
// high, its outer curve leaves the hook steeper than 15 degrees to reach the top edge past the
// bevel (547 x 102 x 288 on 7 mm: drawn at 15 degrees it ran back across the crease, a knife
// over its mirror image). On a box as wide as it is deep nothing moves.
TEST(NorloSpareParts02, HookEarReachesNoFurtherThanTheEndWall) {
    struct Row {
        double L, W, H;
        float t, THK;
        double reach;  // from the side crease xc to the hook's outer end
    };
    for (const Row row :
         {Row{321, 207, 218, 0.38f, 0.2f, 207 - 4 * 0.38},
          Row{547, 102, 288, 7.0f, 2.0f, 102 - 4 * 7.0}, Row{300, 200, 150, 2.0f, 0.5f, 150}}) {
        SCOPED_TRACE(row.H);
        Fixture f;
        SetBoard(f.p, row.t, row.THK);
        f.p.L = row.L, f.p.W = row.W, f.p.H = row.H, f.p.SC = 2, f.p.CellsL = 1;
        const LayerProbe probe = f.Run(k02);
        const double t = row.t, td = row.t - row.THK;
        const double xc = row.L / 2 - 2 - 2.5 * t - row.THK - td, yl = 1.5 * row.W + row.H - 3 * t;
        // The hook's point: an arc of radius 2t about (xc + reach - 4.5t, yl + 3t).
        EXPECT_NE(ArcAt(probe, xc + row.reach - 4.5 * t, yl + 3 * t, 2 * t, 1e-5), nullptr);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(probe.soundnessProblem(), "");
    }
}
