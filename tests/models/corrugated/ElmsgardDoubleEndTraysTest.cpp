#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k0403 = "FLUTE Elmsgard NORLO_0403";

// The dialog's fixed settings of the trays: "_0403" A 0 and B 30, the Glimmarks B 20.
void Tray0403(doc::ModelParams& p) {
    p.GF = 0, p.SC = 30;
}

}  // namespace

// The lock tongue (60 at x3, 50 at x4, centred on A) and the slot in the base; the slot's outer
// side x1 - 2t moves in to xi + H - t/2 only when H < B - t/2. The drawing sizes the tray with
// fa = t and leaves that in the document.
TEST(ElmsgardNorlo0403, LockTongueAndSlot) {
    struct Row {
        double W, H, A, xj;
    };
    // L 300, t 3, B 30: x1 181.5, xi 148.5.
    const Row rows[] = {
        {200, 150, 0, 175.5}, {300, 150, 25, 175.5}, {200, 28.6, 0, 175.5}, {200, 20, -10, 167}};
    for (const Row& row : rows) {
        SCOPED_TRACE("H " + std::to_string(row.H) + " A " + std::to_string(row.A));
        Fixture f;
        Tray0403(f.p);
        f.p.W = row.W, f.p.H = row.H, f.p.GF = row.A;
        f.p.FlapAllowance = 5;
        const LayerProbe probe = f.Run(k0403);
        const double x1 = 181.5, x3 = x1 + row.H + 30, x4 = x3 + row.H - 3, xi = 148.5;
        const double A = row.A, xj = row.xj;
        for (double s : {-1.0, 1.0}) {
            ExpectLines(probe,
                        {K(s * x3, A - 30, s * x3, A + 30), K(s * x4, A - 25, s * x4, A + 25),
                         K(s * x3, A + 30, s * x4, A + 25), K(s * xj, A - 30, s * xj, A + 30),
                         C(s * xi, A - 25, s * xi, A + 25), K(s * xj, A + 30, s * xi, A + 25)});
        }
        EXPECT_EQ(f.p.FlapAllowance, 3.0);
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        if (A == 0) ExpectDoublySymmetric(probe);
    }
}

// The hints from the tray's own sizes; 2 x1 = x5 exactly already takes the paired values.
TEST(ElmsgardNorlo0403, Hints) {
    struct Row {
        double L;
        bool paired;
    };
    for (const Row& row : {Row{448, true}, Row{449, false}}) {
        SCOPED_TRACE(row.L);
        Fixture f;
        Tray0403(f.p);
        f.p.L = row.L, f.p.H = 100;
        f.Run(k0403);
        const double x1 = (row.L + 3) / 2 + 30, x5 = x1 + 200 + 60 - 4.5;
        const double yT = 203 + 100 + 3;
        std::vector<FieldRow> fields = {{FIELD(n.PitchX), 2 * x5},
                                        {FIELD(n.PitchY), 2 * yT},
                                        {FIELD(n.GapMode), 0},
                                        {FIELD(n.OptimalSet), 2}};
        if (row.paired) {
            fields.insert(fields.end(), {{FIELD(n.AltV1OffsetX), 2 * x1},
                                         {FIELD(n.AltV1StepX), 2 * x5},
                                         {FIELD(n.AltV1OffsetY), yT + 100},
                                         {FIELD(n.AltV2StepY), yT + 100},
                                         {FIELD(n.AlternateAlongY), 1}});
        } else {
            fields.insert(fields.end(), {{FIELD(n.AltV1OffsetX), x5 + x1},
                                         {FIELD(n.AltV2StepX), x5 + x1},
                                         {FIELD(n.AltV1OffsetY), 200},
                                         {FIELD(n.AltV2StepY), 2 * yT},
                                         {FIELD(n.AlternateAlongY), 0}});
        }
        ExpectFields(f.d, fields);
    }
}

// The Glimmarks: the side walls' top crease (the first sample's walls slant out by e = 8 over
// their height), both axes of symmetry, and the v2 column step widened to the end walls' reach
// with gap rule 2 on a long tray. The optimal set stays the prologue's.
TEST(ElmsgardGlimmark, WallsSymmetryAndHints) {
    struct Row {
        bool first;
        double L;
        double gap;
    };
    for (const Row& row : {Row{true, 300, 1}, Row{false, 300, 1}, Row{false, 1000, 2}}) {
        SCOPED_TRACE(std::string(row.first ? "01 L " : "02 L ") + std::to_string(row.L));
        Fixture f;
        f.p.SC = 20;
        f.p.L = row.L;
        f.n.OptimalSet = 5;
        const LayerProbe probe = f.Run(row.first ? "FLUTE Elmsgard NORLO_Glimmark_01"
                                                 : "FLUTE Elmsgard NORLO_Glimmark_02");
        const double x1 = (row.L + 3) / 2 + 20, x1h = x1 - 1.5;
        const double yW = row.first ? 108 : 101.5;
        const double yD = row.first ? yW + 3 + std::sqrt(64 + 151.5 * 151.5) : yW + 156;
        const double yT = 101.5 + yD, x6 = x1 + 300 + 40 - 1.5 + std::sqrt(400.0 + 22500.0);
        ExpectLines(probe, {C(-x1h, yD, x1h, yD), C(-x1, -yW, x1, -yW), K(8 - x1h, yT, x1h - 8, yT),
                            K(x1, yW, x1h, yD), K(-x6, -100, -x6, 100)});
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        ExpectDoublySymmetric(probe);
        ExpectFields(f.d, {{FIELD(n.AltV1OffsetX), 0},
                           {FIELD(n.AltV1StepX), 2 * x6},
                           {FIELD(n.AltV2OffsetX), x1 + x1h},
                           {FIELD(n.AltV2StepX), row.gap == 2 ? 2 * (x1 + x1h) : 2 * x6},
                           {FIELD(n.AltV2OffsetY), yW - 1.5 + yT},
                           {FIELD(n.AlternateAlongY), 1},
                           {FIELD(n.GapMode), row.gap},
                           {FIELD(n.OptimalSet), 0}});
    }
}
