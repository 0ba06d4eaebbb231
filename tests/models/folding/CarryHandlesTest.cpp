#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
using namespace model_probe;
namespace mf = models::folding;

namespace {

const char* const kHook = "FOLDING Kormat Tragegriff_01";
const char* const kCrash = "FOLDING Kormat Tragegriff_02";
const double kDeg = M_PI / 180;

struct Carton : Sample {
    Carton(float t, double L, double W, double H, double N = 20)
        : Sample(t, L, W, H, {{'A', 15}, {'B', L / 2}, {'C', 20}, {'N', N}, {'K', 20}}) {}
};

double DistanceToLine(const Seg& l, double x, double y) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    return std::fabs(dy * (x - l.x1) - dx * (y - l.y1)) / std::hypot(dx, dy);
}

}  // namespace

// The handle panels rise k = whole(sqrt((W/2)^2 + (0.23 W)^2) + 1): 56 for W 100. The gable
// sides are tangent to the first apex, the second gable takes the same angle and run and its
// right side ends at xe; parameter H becomes 10t + 13.
TEST(FoldingCarryHandles, HandleHeightAndGableTangents) {
    for (const char* name : {kHook, kCrash}) {
        SCOPED_TRACE(name);
        const double t = 0.5, L = 200, W = 100, H = 100, A = 15, C = 20;
        Carton s(static_cast<float>(t), L, W, H);
        s.Run(name);
        EXPECT_EQ(mf::ParamField(s.p, 'H'), 18);
        const LayerProbe p = s.Layer(0);
        const double Lh = L - W / 5, cx = A + L / 2;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, cx - L / 2, H / 2, cx - Lh / 2, H / 2 + 56));
        // The apex arcs: one angle for both, symmetric about their centres.
        const double m = 23, zy = H / 2 + m + 32, z1 = A + L + W / 2, z2 = A + 2 * L + 1.5 * W;
        std::vector<ArcRec> apex;
        for (const ArcRec& a : p.arcs)
            if (a.r == C && a.cy == zy) apex.push_back(a);
        ASSERT_EQ(apex.size(), 2u);
        EXPECT_EQ(apex[0].start, apex[1].start);
        EXPECT_NEAR(apex[0].start + apex[0].end, 180, 1e-9);
        const double theta = apex[0].start * kDeg, dx = C * std::cos(theta);
        const double ty = zy + C * std::sin(theta), x1 = A + L, xe = A + 2 * L + 2 * W - t;
        const Seg left = K(z1 - dx, ty, x1, H / 2), last = K(z2 + dx, ty, xe, H / 2);
        ExpectLines(
            p, {left, K(z1 + dx, ty, A + L + W, H / 2), K(z2 - dx, ty, A + 2 * L + W, H / 2), last},
            1e-9);
        EXPECT_NEAR(DistanceToLine(left, z1, zy), C, 1e-9);
        EXPECT_GT(std::fabs(DistanceToLine(last, z2, zy) - C), 1e-4);
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// Hook bottom: the L flaps' inset a is W/2, or 0.275 L when L/4 <= W/2, capped at W/4 + N; the
// hook depth dW = min(W/2 + N, a + 25); the hook's angle alpha is truncated to whole degrees.
TEST(FoldingCarryHandles, HookBottomInsetDepthAndAngle) {
    struct Case {
        double L, W, N, a, dW;
    };
    const Case cases[] = {
        {200, 150, 20, 55, 80}, {300, 100, 20, 45, 70}, {200, 150, 0, 37.5, 62.5}};
    const double t = 0.5, A = 15, H = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + " x " + std::to_string(c.W) + " N " +
                     std::to_string(c.N));
        Carton s(static_cast<float>(t), c.L, c.W, H, c.N);
        s.Run(kHook);
        const LayerProbe p = s.Layer(0);
        const double x1 = A + c.L, x2 = x1 + c.W, yB = -H / 2 - (c.W / 2 + c.N);
        const double alpha = std::trunc(std::atan(c.dW / (c.W / 2)) / kDeg);
        EXPECT_TRUE(p.hasSegment(mf::kKnife, A + c.a, -H / 2 - c.W / 2, A + c.a, yB + 4));
        EXPECT_TRUE(
            p.hasSegment(mf::kKnife, x1 + 3 * t, -H / 2 - 2.5 * t, x1 + 3 * t, -H / 2 - c.dW));
        EXPECT_TRUE(p.hasArc(mf::kKnife, x2, -H / 2 - 2.5 * t, 3 * t, 0, 90 + alpha));
        EXPECT_EQ(p.outlineProblem(), "");
        EXPECT_EQ(OverlapOrEmpty(p), "");
    }
}

// Crash-lock bottom: the lock notch g is 3 up to t 0.7 and 4 above; the edges at -H/2 - W/2
// only for L > W; layout step 13 takes its special value only for W exactly L.
TEST(FoldingCarryHandles, CrashLockNotchEdgesAndStep13) {
    struct Case {
        float t;
        double L, W, g;
        bool edges;
    };
    const Case cases[] = {
        {0.7f, 200, 150, 3, true}, {0.71f, 200, 150, 4, true}, {0.5f, 150, 150, 3, false}};
    const double A = 15, H = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " L " + std::to_string(c.L));
        Carton s(c.t, c.L, c.W, H);
        s.Run(kCrash);
        const LayerProbe p = s.Layer(0);
        const double yw = -H / 2 - c.W / 2;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, A + c.L / 2, yw - c.g, A + c.L / 2, yw));
        EXPECT_EQ(p.hasSegment(mf::kKnife, A + c.L / 2, yw, A + c.L - c.W / 2, yw), c.edges);
        const Box die = p.dieBox();
        EXPECT_EQ(s.d.m_aNestData[13], c.L == c.W ? -die.minY + H / 2 + c.W / 2 : -2 * die.minY);
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// The layout values both write; steps 3, 6 to 9 and 11 stay as they were.
TEST(FoldingCarryHandles, LayoutValues) {
    for (const char* name : {kHook, kCrash}) {
        SCOPED_TRACE(name);
        const double L = 200, W = 150, H = 100, A = 15;
        Carton s(0.5f, L, W, H);
        s.d.m_aNestData.fill(-7);
        s.Run(name);
        const Box die = s.Layer(0).dieBox();
        const auto& st = s.d.m_aNestData;
        EXPECT_EQ(st[0], die.maxX - die.minX);
        EXPECT_EQ(st[1], die.maxY - die.minY);
        EXPECT_EQ(st[2], A + 2 * L + 2 * W - 0.5);
        EXPECT_EQ(st[4], 2 * die.maxY);
        EXPECT_EQ(st[10], 2 * (A + L + W));
        EXPECT_EQ(st[12], 34 + H / 2 + 32 + 20 + die.maxY);
        for (int i : {3, 6, 7, 8, 9, 11}) EXPECT_EQ(st[static_cast<std::size_t>(i)], -7) << i;
        EXPECT_EQ(s.n.AlternateAlongY, 1);
    }
}
