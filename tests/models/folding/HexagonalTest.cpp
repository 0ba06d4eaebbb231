#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

constexpr double kPi = 3.141592653589793;
const std::string kName = "FOLDING Kormat 6-Eck-Schachtel_01";

// L 60, W 100, H 100, A 14, C 7: the walls' creases at 59.5, 119.5 ... 359.5, the glue flap's
// edge at 373.5, the lid hexagon's centre P = (149.5, 50 + Ys).
struct Hexagon : Sample {
    explicit Hexagon(int closing, float t = 0.5f, double B = 18.5, double L = 60,
                     const std::string& name = kName, int layer = 0)
        : Sample(t, L, 100, 100, {{'A', 14}, {'B', B}, {'C', 7}}) {
        p.Closing = closing;
        Run(name, layer);
    }
};

}  // namespace

TEST(FoldingHexagonal, OnlyTheExactNameDraws) {
    for (const std::string& name : {kName + " ", "x" + kName}) {
        const Hexagon s(0, 0.5f, 18.5, 60, name);
        EXPECT_TRUE(s.Layer(0).lines.empty()) << name;
    }
    const Hexagon plain(0), other(2);
    const LayerProbe p = plain.Layer(0);
    EXPECT_TRUE(model_probe::SameRecords(p, other.Layer(0)));
    EXPECT_EQ(p.asymmetryUnder(false, true), "");
    EXPECT_EQ(p.outlineProblem(), "");
}

// The locking flaps' end arcs stand 0.25 further from the corners when t > 0.65; t = 0.65 in
// single precision lies below the double 0.65.
TEST(FoldingHexagonal, EndArcsByThickness) {
    struct Case {
        float t;
        double v;
    };
    for (const Case c : {Case{0.65f, 19}, Case{0.7f, 19.25}}) {
        SCOPED_TRACE(c.t);
        const Hexagon s(0, c.t);
        const double t = static_cast<double>(c.t), L = 60;
        const double X2 = 2 * L - t, X3 = 3 * L - t, Px = (X2 + X3) / 2;
        const double Ys = std::sin(kPi / 3) * L, Py = Ys + 50;
        const double beta = std::asin((18.5 - t - 1) / 19) * 180 / kPi;
        // End arc 1, (-L/2 + v, Ys) from P, turned by 60 degrees.
        const double ax = -L / 2 + c.v, ay = Ys;
        const double cx = Px + ax * 0.5 - ay * std::sin(kPi / 3);
        const double cy = Py + ax * std::sin(kPi / 3) + ay * 0.5;
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.hasArc(mf::kKnife, cx, cy, 19, 240 - beta, 240, 1e-9));
        EXPECT_TRUE(p.hasArc(mf::kKnife, cx, -cy, 19, 120, 120 + beta, 1e-9));
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// The postal lock's tuck flap: corner radius 10, B - 2 when B <= 11, (L - 5)/2 on a short
// side; its knives and arcs go to the current layer.
TEST(FoldingHexagonal, TuckFlapCorners) {
    struct Case {
        double B, L, r;
    };
    for (const Case c : {Case{18.5, 60, 10}, Case{11, 60, 9}, Case{18.5, 24, 9.5}}) {
        SCOPED_TRACE(c.B * 100 + c.L);
        const Hexagon s(1, 0.5f, c.B, c.L);
        const LayerProbe p = s.Layer(0);
        const double X5 = 5 * c.L - 0.5, Wt = 49.5 + 99.5, WB = Wt + c.B;
        EXPECT_TRUE(p.hasArc(mf::kKnife, X5 + 0.5 + c.r, WB - c.r, c.r, 90, 180, 1e-9));
        EXPECT_TRUE(p.hasArc(mf::kKnife, X5 + 0.5 + c.r, -(WB - c.r), c.r, 180, 270, 1e-9));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, X5 + 0.5, Wt, X5 + c.L - 0.5, Wt));
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_DOUBLE_EQ(s.d.m_aNestData[12], WB + 49.5);
        EXPECT_DOUBLE_EQ(s.d.m_aNestData[10], 2 * X5);
    }
    // Drawn with layer 1 current, the tuck flap's knives and arcs land there.
    const Hexagon lid(1, 0.5f, 18.5, 60, kName, 1);
    const LayerProbe l1 = lid.Layer(1);
    EXPECT_EQ(l1.lines.size(), 6u);
    EXPECT_EQ(l1.arcs.size(), 4u);
}

TEST(FoldingHexagonal, FinishingValues) {
    const Hexagon s(0);
    const Box die = s.Layer(0).dieBox();
    const auto& st = s.d.m_aNestData;
    const double Px = 149.5, Ys = std::sin(kPi / 3) * 60, Py = Ys + 50;
    const double E1 = Px + 60 - 19.0 / 2 + 19, E2 = Px + 19.0 / 2 - 60 - 19;
    EXPECT_DOUBLE_EQ(st[0], 373.5);
    EXPECT_DOUBLE_EQ(st[1], die.maxY - die.minY);
    EXPECT_DOUBLE_EQ(st[2], 2 * E1);
    EXPECT_DOUBLE_EQ(st[4], Py + die.maxY);
    EXPECT_DOUBLE_EQ(st[10], E1 + 373.5);
    EXPECT_DOUBLE_EQ(st[11], E1 - E2 + 373.5);
    EXPECT_DOUBLE_EQ(st[12], Py + 49.5);
    EXPECT_DOUBLE_EQ(st[13], std::fmax(st[12], die.maxY - die.minY - st[12]));
    EXPECT_EQ(s.n.GapMode, 1);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
}
