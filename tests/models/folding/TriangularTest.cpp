#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

constexpr double kPi = 3.141592653589793;
const std::string kName = "FOLDING Kormat 3-Eck-Schachtel_01";

// L 80, H 100, A 13, B 20, C 7: X0 = 13, X1 = 93, X2 = 173, hi = 50 - t.
struct Triangle : Sample {
    explicit Triangle(float t = 0.5f, const std::string& name = kName)
        : Sample(t, 80, 0, 100, {{'A', 13}, {'B', 20}, {'C', 7}}) {
        Run(name);
    }
};

}  // namespace

TEST(FoldingTriangular, OnlyTheExactNameDraws) {
    for (const std::string& name : {kName + " ", "x" + kName}) {
        const Triangle s(0.5f, name);
        EXPECT_TRUE(s.Layer(0).lines.empty()) << name;
    }
}

// The locking flap's end arc meets its outer edge at every thickness, so the cut is closed; the
// dust flap's jogs are 3, or 4 when t > 0.7.
TEST(FoldingTriangular, ClosedCutAndJogs) {
    struct Case {
        float t;
        double k;
    };
    for (const Case c : {Case{0.3f, 3}, Case{0.5f, 3}, Case{0.7f, 3}, Case{0.8f, 4}}) {
        SCOPED_TRACE(c.t);
        const Triangle s(c.t);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(p.asymmetryUnder(false, true), "");
        const double hi = 50 - static_cast<double>(c.t);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 93, hi, 93 + c.k, hi + c.k, 1e-9));
        // The end arc's end point, on the flap's outer edge.
        const double t = static_cast<double>(c.t), R = 21;
        const double beta = std::asin(19.0 / R);
        const double cx = 13 + (80 - t - R) * 0.5, cy = 50 + (80 - t - R) * std::sin(kPi / 3);
        const double ex = cx + R * std::cos(kPi / 3 + beta), ey = cy + R * std::sin(kPi / 3 + beta);
        EXPECT_TRUE(p.hasArc(mf::kKnife, cx, cy, R, 60, 60 + beta * 180 / kPi, 1e-9));
        bool onEdge = false;
        for (const Seg& l : p.lines)
            onEdge |= l.kind == mf::kKnife && std::hypot(l.x2 - ex, l.y2 - ey) < 1e-9;
        EXPECT_TRUE(onEdge);
    }
}

// The corner between the outer edge and the end edge e is rounded with the radius R = B + 1,
// tangent to both lines.
TEST(FoldingTriangular, RoundedFlapCorner) {
    const Triangle s;
    const LayerProbe p = s.Layer(0);
    const double R = 21;
    int found = 0;
    for (const ArcRec& a : p.arcs) {
        if (std::fabs(a.r - R) > 1e-9 || std::fabs(a.start - 159) > 1e-9) continue;
        ++found;
        for (const double angle : {a.start, a.end}) {
            const double px = a.cx + R * std::cos(angle * kPi / 180);
            const double py = a.cy + R * std::sin(angle * kPi / 180);
            // A knife line ends there and runs square to the radius.
            bool tangent = false;
            for (const Seg& l : p.lines) {
                if (l.kind != mf::kKnife) continue;
                for (int end = 0; end < 2; ++end) {
                    const double x = end ? l.x2 : l.x1, y = end ? l.y2 : l.y1;
                    if (std::hypot(x - px, y - py) > 1e-6) continue;
                    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
                    const double cosine =
                        ((px - a.cx) * dx + (py - a.cy) * dy) / (R * std::hypot(dx, dy));
                    tangent |= std::fabs(cosine) < 1e-6;
                }
            }
            EXPECT_TRUE(tangent) << angle;
        }
    }
    EXPECT_EQ(found, 1);
}

TEST(FoldingTriangular, FinishingValues) {
    const Triangle s;
    const Box die = s.Layer(0).dieBox();
    const auto& st = s.d.m_aNestData;
    const double hi = 49.5, sin60 = std::sin(kPi / 3);
    EXPECT_DOUBLE_EQ(st[0], 252.5);
    EXPECT_DOUBLE_EQ(st[1], die.maxY - die.minY);
    EXPECT_DOUBLE_EQ(st[2], 252.5);
    EXPECT_DOUBLE_EQ(st[3], 252.5);
    EXPECT_DOUBLE_EQ(st[4], std::fmax(2 * (hi + 3 + (80 - 13 - 0.5 - 6) * sin60), hi + die.maxY));
    EXPECT_DOUBLE_EQ(st[10], 2 * (173 - 3.5 / sin60 - (die.maxY - hi) / sin60 / 4));
    EXPECT_DOUBLE_EQ(st[12], hi + die.maxY);
    EXPECT_EQ(s.n.GapMode, 1);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
}
