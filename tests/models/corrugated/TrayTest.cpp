#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* kName = "FLUTE Tray_01";

// The dialog's starting values for flute B: B 60, C B/2, D 20, O 25, A 2H/3.
void TrayDefaults(doc::ModelParams& p) {
    p.GF = 100, p.SC = 60, p.L2 = 30, p.W2 = 20, p.TC = 25;
}

}  // namespace

// L 300, W 200, H 150, t 3, flute B: the corner quarter as drawn with its wall-top slot ending at
// xs (F = 0) and its top edge running to xs (G = 1); four-fold symmetry, a closed outline and
// the stacked-columns results on the recomputed die box.
TEST(Tray01, DefaultBlank) {
    Fixture f;
    TrayDefaults(f.p);
    f.n.AltV1StepX = 77, f.n.AltV2StepX = 78;
    const LayerProbe probe = f.Run(kName);
    // x0 158, x0m 155, x2 312, x3 318, xB 372, xq 258, xc 188, xs = xr 213;
    // ye 102, y0 105, yT 257, yS 254, yH 259, yA 205, k4 21.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            SCOPED_TRACE(std::to_string(sx) + " " + std::to_string(sy));
            ExpectLines(probe, {C(sx * 155, sy * 105, sx * 155, sy * 257),
                                K(sx * 213, sy * 257, sx * 213, sy * 125),
                                K(sx * 192, sy * 125, sx * 213, sy * 125),
                                K(sx * 95, sy * 226, sx * 95, sy * 259),
                                K(sx * 155, sy * 257, sx * 188, sy * 257),
                                K(sx * 372, sy * 254, sx * 288, sy * 254)});
        }
    // The locking line's rounding, one quarter per corner.
    ExpectArcs(probe, 1,
               {{74, 226, 21, 270, 360},
                {74, -226, 21, 0, 90},
                {-74, 226, 21, 180, 270},
                {-74, -226, 21, 90, 180}});
    ExpectLines(probe, {C(-155, 105, 155, 105), K(-74, 205, 74, 205)});
    ExpectArcs(probe, 1, {{-75, 0, 12.5, 0, 360}, {0, 0, 12.5, 0, 360}, {75, 0, 12.5, 0, 360}});
    ExpectDoublySymmetric(probe);
    EXPECT_EQ(probe.outlineProblem(), "");
    EXPECT_EQ(DoubledOrEmptyLine(probe), "");
    ExpectDieBox(probe, -372, -261.5, 372, 261.5);  // the wall-top tabs rise 1.5t over yT
    ExpectDimensions(probe, {D(-372, -50, -312, -50), D(-158, -50, 158, -50), D(0, 105, 0, 205),
                             D(128, -259, 128, -105)});
    ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 0},
                       {FIELD(n.AltV1OffsetY), 523},
                       {FIELD(n.AltV1StepY), 523},
                       {FIELD(n.AltV1StepX), 77},
                       {FIELD(n.AltV2OffsetY), 523},
                       {FIELD(n.AltV2StepX), 78},
                       {FIELD(n.PitchX), 744},
                       {FIELD(n.PitchY), 523},
                       {FIELD(n.AlternateAlongY), 1},
                       {FIELD(n.GapMode), 0},
                       {FIELD(n.OptimalSet), 1},
                       {FIELD(p.FoldedLength), 744},
                       {FIELD(p.FoldedWidth), 523},
                       {FIELD(p.FoldedThickness), 3},
                       {FIELD(p.GluingPoints), 0}});
}

// The flute margin fm (capped by t) moves the end-wall crease x0 = L/2 + fm + 2t.
TEST(Tray01, FluteMargin) {
    struct Row {
        const char* flute;
        float t;
        double x0;
    };
    const Row rows[] = {{"C", 4.0f, 150 + 3 + 8},
                        {"BC", 4.0f, 150 + 4 + 8},
                        {"F", 0.3f, 150 + 3 * static_cast<double>(0.3f)},
                        {"EB", 5.0f, 150 + 3.5 + 10}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.flute);
        Fixture f;
        TrayDefaults(f.p);
        f.p.Flute = r.flute;
        f.p.Thickness = r.t;
        const LayerProbe probe = f.Run(kName);
        const double fm = r.x0 - 150 - 2 * static_cast<double>(r.t);
        const double yb = 100 + fm - 60;  // ye - B
        EXPECT_TRUE(probe.hasSegment(2, r.x0, -yb, r.x0, yb));
        EXPECT_TRUE(probe.hasSegment(2, -r.x0, -yb, -r.x0, yb));
    }
}

// The hand hole: 90 high up to W 200, else 100; hh = H - 60 while H - 80 < 30, else 50; its
// middle cut at x2 - hh - 15.
TEST(Tray01, HandHoleSize) {
    struct Row {
        double W, H, hw, hh;
    };
    for (const Row& r : {Row{200, 150, 90, 50}, Row{200.5, 150, 100, 50}, Row{200, 109, 90, 49},
                         Row{200, 110, 90, 50}}) {
        SCOPED_TRACE(std::to_string(r.W) + " " + std::to_string(r.H));
        Fixture f;
        TrayDefaults(f.p);
        f.p.W = r.W, f.p.H = r.H;
        const LayerProbe probe = f.Run(kName);
        const double x2 = 158 + r.H + 4;
        ExpectLines(probe,
                    {K(x2 - r.hh - 15, -r.hw / 2, x2 - r.hh - 15, r.hw / 2),
                     C(x2 - r.hh, -r.hw / 2 + 15, x2 - r.hh, r.hw / 2 - 15),
                     K(-(x2 - r.hh - 30), -r.hw / 2 + 15, -(x2 - r.hh - 30), r.hw / 2 - 15)});
        ExpectArcs(probe, 1, {{x2 - r.hh - 15, r.hw / 2 - 15, 15, 0, 180}});
    }
}

// k4 = trunc(0.4 (H + 2fm - A)) rounds the locking line into the side wall's end; 0 or less draws
// no arc and the line ends at x0m - B.
TEST(Tray01, LockingLineRounding) {
    struct Row {
        double A, k4;
    };
    for (const Row& r : {Row{127, 10}, Row{100, 21}, Row{154, 0}}) {
        SCOPED_TRACE(r.A);
        Fixture f;
        TrayDefaults(f.p);
        f.p.GF = r.A;
        const LayerProbe probe = f.Run(kName);
        const double yA = 105 + r.A;
        EXPECT_TRUE(probe.hasSegment(1, -95 + r.k4, yA, 95 - r.k4, yA));
        EXPECT_EQ(probe.hasArc(1, 95 - r.k4, yA + r.k4, r.k4, 270, 360), r.k4 > 0);
        EXPECT_EQ(probe.outlineProblem(), "");
    }
}

// The wall-top slot: F = 1 (a short wall) reaches xq and closes on the end wall's slot; F = 0
// ends at xs (at most xq - 5) with C20 (G = 1) or C20' and the rounded slot end (G = 0).
TEST(Tray01, WallTopSlotBranches) {
    struct Row {
        const char* what;
        double H, B;
        std::vector<Seg> drawn, absent;
        std::vector<ArcRow> arcs;
    };
    // H 100, B 60: xq 208 (F = 1), tab to xq, top edge at y0 + D to xq.
    // H 150, B 48: xs 213, xr = xv 206, xq 270 (G = 0).
    // H 107, B 60: xq 215, xs lowered to 210, xr 210 (G = 1).
    const Row rows[] = {
        {"F = 1",
         100,
         60,
         {K(206.5, 211.5, 208, 208.5), K(192, 125, 208, 125)},
         {K(208, 207, 208, 125)},
         {}},
        {"F = 0, G = 0",
         150,
         48,
         {K(204.5, 261.5, 206, 257), K(206, 257, 213, 257), K(213, 257, 213, 107),
          K(186, 125, 202, 125), K(207, 120, 207, 107)},
         {K(213, 257, 213, 125)},
         {{202, 120, 5, 0, 90}}},
        {"F = 0, xs = xq - 5", 107, 60, {K(210, 214, 210, 125), K(192, 125, 210, 125)}, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Fixture f;
        TrayDefaults(f.p);
        f.p.H = r.H, f.p.SC = r.B, f.p.L2 = r.B / 2;
        const LayerProbe probe = f.Run(kName);
        ExpectLines(probe, r.drawn);
        ExpectNoLines(probe, r.absent);
        ExpectArcs(probe, 1, r.arcs);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        ExpectDoublySymmetric(probe);
    }
}
