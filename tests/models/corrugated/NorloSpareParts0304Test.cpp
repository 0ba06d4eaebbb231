#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/corrugated/CorrugatedProbe.h"

using namespace corrugated_test;
using namespace model_probe;

namespace {

constexpr const char* k03 = "FLUTE NORLO_SpareParts_03";
constexpr const char* k04 = "FLUTE NORLO_SpareParts_04";

// Board B (t 3, td 1.5), L 300, H 100, set-back B 5: xa 148.5, xs 143.5, xw 240.5, xq 270.5.
void SetBox(doc::ModelParams& p, double W) {
    p.L = 300;
    p.W = W;
    p.H = 100;
    p.SC = 5;
    p.L2 = 35;
}

double Yb(bool s04, double W) {
    return s04 ? (W - 8) / 2 : W / 2 - 3;
}

}  // namespace

// The relief size by flute ("B" differs between the samples): the half-circles of radius G/2
// centred G/2 - 1 outside the side creases, which end where they meet them.
TEST(NorloSpareParts0304, ReliefByFlute) {
    struct Row {
        const char* flute;
        double G03, G04;
    };
    const Row rows[] = {{"F", 3, 3}, {"E", 3, 3},  {"B", 4, 6},
                        {"C", 6, 6}, {"EB", 6, 6}, {"BC", 8, 8}};
    for (const Row& row : rows) {
        for (bool s04 : {false, true}) {
            SCOPED_TRACE(std::string(row.flute) + (s04 ? " 04" : " 03"));
            Fixture f;
            SetBox(f.p, 200);
            f.p.Flute = row.flute;
            const LayerProbe probe = f.Run(s04 ? k04 : k03);
            const double G = s04 ? row.G04 : row.G03, yb = Yb(s04, 200), xr = 143.5 + G / 2 - 1;
            EXPECT_TRUE(probe.hasArc(1, xr, yb, G / 2, 90, 270));
            EXPECT_TRUE(probe.hasArc(1, -xr, -yb, G / 2, -90, 90));
            const double yf = s04 ? 188 : 189;
            EXPECT_TRUE(probe.hasSegment(2, -143.5, -yf, -143.5, -yb - std::sqrt(G - 1)));
            EXPECT_TRUE(probe.hasSegment(4, 148.5, -(yb - G / 2), 148.5, yb - G / 2));
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
    }
}

// The corner flaps end at xs + half the width, cut down to xq (sample 03) or xw (sample 04).
TEST(NorloSpareParts0304, CornerFlapEnd) {
    struct Row {
        bool s04;
        double W, P;
    };
    const Row rows[] = {
        {false, 200, 239}, {false, 263, 270.5}, {false, 400, 270.5},
        {true, 200, 238},  {true, 205, 240.5},  {true, 400, 240.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.s04 ? "04 W " : "03 W ") + std::to_string(row.W));
        Fixture f;
        SetBox(f.p, row.W);
        const LayerProbe probe = f.Run(row.s04 ? k04 : k03);
        const double g2 = row.s04 ? 3 : 2, yb = Yb(row.s04, row.W), xr = 143.5 + g2 - 1;
        EXPECT_TRUE(probe.hasSegment(1, xr, -(yb + g2), row.P, -(yb + g2)));
        EXPECT_TRUE(probe.hasSegment(1, -xr, yb + g2, -row.P, yb + g2));
        EXPECT_EQ(probe.outlineProblem(), "");
        EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        EXPECT_EQ(f.n.OptimalSet, 2);
        EXPECT_EQ(f.n.GapMode, 3);
    }
}

// With td other than t/2 the front corner flap's end still meets its outer edge; sample 04's
// turned back edge ends on the lid's corner arc, shortened by 10 degrees.
TEST(NorloSpareParts0304, CornerFlapEdges) {
    for (bool s04 : {false, true}) {
        for (float ot : {1.5f, 2.0f, 0.5f}) {
            SCOPED_TRACE(std::string(s04 ? "04 ot " : "03 ot ") + std::to_string(ot));
            Fixture f;
            SetBox(f.p, 200);
            SetBoard(f.p, 3.0f, ot);
            const LayerProbe probe = f.Run(s04 ? k04 : k03);
            const double td = 3.0 - ot;
            const double yk = s04 ? 100 + 100 - 2.5 - 4.5 : 100 + 100 - 6;
            EXPECT_TRUE(probe.hasArc(1, 148.5 + td, yk, 5 + td, 180, s04 ? 260 : 270, 1e-6));
            EXPECT_TRUE(probe.hasArc(1, -(148.5 + td), yk, 5 + td, s04 ? 280 : 270, 360, 1e-6));
            EXPECT_EQ(probe.outlineProblem(), "");
            EXPECT_EQ(DoubledOrEmptyLine(probe), "");
        }
    }
}
