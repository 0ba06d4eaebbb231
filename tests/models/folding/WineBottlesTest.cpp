#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
using namespace model_probe;
namespace mf = models::folding;

namespace {

const char* const kSnapNeck = "FOLDING Kormat WineBottleNormalTop_01";
const char* const kCrashNeck = "FOLDING Kormat WineBottleNormalTop_02";
const char* const kSnapFolding = "FOLDING Kormat WineBottleSpecialTop_01";
const char* const kCrashFolding = "FOLDING Kormat WineBottleSpecialTop_02";
const double kDeg = M_PI / 180;

// A 320 high tube at the dialog's values of the neck-panel bottle, with changes.
struct Bottle : Sample {
    Bottle(float t, double L, double W, std::initializer_list<std::pair<char, double>> more = {})
        : Sample(t, L, W, 320,
                 {{'A', 17}, {'B', 20}, {'C', 25}, {'D', 44}, {'E', 40}, {'F', 7}, {'K', 20}}) {
        for (const auto& [c, v] : more) mf::ParamField(p, c) = v;
    }
};

}  // namespace

// Parameters N and H are written before drawing: the snap-lock N from 10t + 13 capped at the
// whole quarter of W and raised to the whole tenth of W; the crash-lock N 25 or the whole W/5.
TEST(FoldingWineBottles, WriteBackOfNAndH) {
    struct Case {
        const char* name;
        double W, N;
    };
    const Case cases[] = {
        {kSnapNeck, 90, 18},      {kSnapNeck, 61, 15},     {kSnapNeck, 250, 25},
        {kSnapFolding, 61, 15},   {kCrashNeck, 90, 18},    {kCrashNeck, 127, 25},
        {kCrashFolding, 150, 25}, {kCrashFolding, 93, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " W " + std::to_string(c.W));
        Bottle s(0.5f, 200, c.W, {{'N', 99}, {'H', 99}, {'B', 50}, {'C', 179}});
        s.Run(c.name);
        EXPECT_EQ(mf::ParamField(s.p, 'N'), c.N);
        EXPECT_EQ(mf::ParamField(s.p, 'H'), 18);
    }
}

// The snap-lock hook flaps end at yb - L/2 + 1 when L/2 - 1 < W/2 + N, else at yb - h; the
// angle phi of the tangent edges is truncated to whole degrees.
TEST(FoldingWineBottles, SnapLockHookDepthAndWholeDegreeAngle) {
    struct Case {
        double L, W, depth;
        int phi;
    };
    // 90 x 90: N 18, h 63 > 44, phi = atan(44/45) = 44.35; 200 x 60: N 15, h 45, atan(45/30).
    const Case cases[] = {{90, 90, 44, 44}, {200, 60, 45, 56}};
    const double t = 0.5, A = 17, yb = -160.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.L) + " x " + std::to_string(c.W));
        Bottle s(static_cast<float>(t), c.L, c.W);
        s.Run(kSnapNeck);
        const LayerProbe p = s.Layer(0);
        EXPECT_EQ(std::trunc(std::atan(c.depth / (c.W / 2)) / kDeg), c.phi);
        const double x1 = A + c.L, x2 = x1 + c.W, x3 = x2 + c.L, yh = yb - c.depth;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x1 + 3 * t, yb - 2 * t, x1 + 3 * t, yh));
        EXPECT_TRUE(p.hasArc(mf::kKnife, x2, yb - 2 * t, 3 * t, 0, 90 + c.phi));
        EXPECT_TRUE(p.hasArc(mf::kKnife, x3, yb - 2 * t, 3 * t, 90 - c.phi, 180));
        // The tangent edges start on the relief circles at 90 + phi and 90 - phi.
        const double sx = 3 * t * std::sin(c.phi * kDeg),
                     sy = yb - 2 * t + 3 * t * std::cos(c.phi * kDeg);
        int tangents = 0;
        for (const Seg& l : p.lines)
            if (l.kind == mf::kKnife && std::fabs(l.y1 - sy) < 1e-9 &&
                (std::fabs(l.x1 - (x2 - sx)) < 1e-9 || std::fabs(l.x1 - (x3 + sx)) < 1e-9))
                ++tangents;
        EXPECT_EQ(tangents, 2);
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// The neck hole: a circle with two flats while E < D, a plain circle otherwise; the dust flaps'
// chamfer m is 4 above t 0.7.
TEST(FoldingWineBottles, NeckHoleAndDustFlapChamfer) {
    struct Case {
        float t;
        double E;
        bool flats;
        double m;
    };
    for (const Case& c :
         {Case{0.5f, 40, true, 3}, Case{0.7f, 44, false, 3}, Case{0.8f, 50, false, 4}}) {
        SCOPED_TRACE("t " + std::to_string(c.t) + " E " + std::to_string(c.E));
        Bottle s(c.t, 90, 90, {{'E', c.E}});
        s.Run(kSnapNeck);
        const LayerProbe p = s.Layer(0);
        const double t = c.t, x1 = 107, x2 = 197, x3 = 287, yt = 160, yn = yt + 25;
        const double hx = (x2 + x3) / 2, hy = yn + 45 - t;
        EXPECT_EQ(p.hasArc(mf::kKnife, hx, hy, 22, 0, 360), !c.flats);
        if (c.flats) {
            const double beta = std::acos(40.0 / 44) / kDeg, v = std::sqrt(44.0 * 44 - 40 * 40);
            EXPECT_TRUE(p.hasArc(mf::kKnife, hx, hy, 22, beta, 180 - beta, 1e-9));
            EXPECT_TRUE(p.hasSegment(mf::kKnife, hx - 20, hy - v / 2, hx - 20, hy + v / 2, 1e-9));
        }
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x1, yt, x1 + c.m, yt + c.m));
    }
}

// The crash-lock bottom draws its edge pieces at yb - W/2 only when L > W.
TEST(FoldingWineBottles, CrashLockEdgePiecesOnlyForLongerL) {
    for (double L : {90.0, 120.0}) {
        SCOPED_TRACE("L " + std::to_string(L));
        Bottle s(0.5f, L, 90);
        s.Run(kCrashNeck);
        const LayerProbe p = s.Layer(0);
        const double A = 17, yb = -160.5, x1 = A + L;
        EXPECT_EQ(p.hasSegment(mf::kKnife, A + L / 2, yb - 45, x1 - 45, yb - 45), L > 90);
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// The layout values: steps 0, 3 and 10 from the panels, flag 1 columns; steps 6 to 9 and 11
// stay as they were.
TEST(FoldingWineBottles, LayoutValues) {
    for (const char* name : {kSnapNeck, kCrashNeck, kSnapFolding, kCrashFolding}) {
        SCOPED_TRACE(name);
        Bottle s(0.5f, 90, 90, {{'B', 50}, {'C', 179}});
        s.d.m_aNestData.fill(-7);
        s.Run(name);
        const auto& st = s.d.m_aNestData;
        const bool folding = std::string(name).find("Special") != std::string::npos;
        const bool first = std::string(name).back() == '1';
        const double x2 = folding && first ? 89.5 + 90 : 17 + 180, xe = 17 + 360 - 0.5;
        EXPECT_EQ(st[10], 2 * x2);
        if (!folding) {
            EXPECT_EQ(st[0], xe);
            EXPECT_EQ(st[3], xe);
        } else {
            EXPECT_EQ(st[2], first ? 359.5 + 17 : xe);
            EXPECT_EQ(st[3], -7);
        }
        for (int i : {6, 7, 8, 9, 11, 14, 15, 16, 17})
            EXPECT_EQ(st[static_cast<std::size_t>(i)], -7) << i;
        EXPECT_EQ(s.n.AlternateAlongY, 1);
        EXPECT_EQ(s.d.m_nNestMode, 0);
        // The three-point arcs keep boxes of single-precision points.
        ExpectDieBoxOfElements(s.Layer(0), 1e-4);
    }
}

// The folding top: tab and slot tw = 38 or the whole half of L below 76; lid corners r = 10,
// the whole tenth of L below 70, never below 2; the side-panel loop runs twice.
TEST(FoldingWineBottles, FoldingTopTabAndCorners) {
    struct Case {
        double L, tw, r;
    };
    for (const Case& c : {Case{90, 38, 10}, Case{75, 37, 10}, Case{65, 32, 6}, Case{15, 7, 2}}) {
        SCOPED_TRACE("L " + std::to_string(c.L));
        Bottle s(0.5f, c.L, 90, {{'B', 50}, {'C', 179}});
        s.Run(kSnapFolding);
        const LayerProbe p = s.Layer(0);
        const double t = 0.5, x1 = c.L - t, x2 = x1 + 90, x3 = x2 + c.L, y1 = 161.5;
        const double y3 = 160 + 1.5 + 70, X1c = (x1 - t) / 2, X3c = (x2 + x3) / 2;
        EXPECT_TRUE(
            p.hasSegment(mf::kKnife, X1c - c.tw / 2 + 1.5, y1 - 62, X1c + c.tw / 2 - 1.5, y1 - 62));
        EXPECT_TRUE(p.hasSegment(mf::kCrease, X3c - c.tw / 2, y3, X3c + c.tw / 2, y3));
        EXPECT_TRUE(p.hasArc(mf::kKnife, x2 + c.r, y3 - c.r, c.r, 90, 180));
        EXPECT_TRUE(p.hasArc(mf::kKnife, x3 - c.r, y3 - c.r, c.r, 0, 90));
        EXPECT_EQ(p.countByKind(mf::kPerforation), 6);
    }
}

// Oval holes shorter than 28 run backwards and a notch below 34 is negative: drawn as computed.
TEST(FoldingWineBottles, ShortOvalHolesDrawnAsComputed) {
    Bottle s(0.5f, 90, 90, {{'B', 20}, {'C', 179}});
    s.Run(kSnapFolding);
    const LayerProbe p = s.Layer(0);
    const double X = 89.5 + 45, y1 = 161.5, bn = -14;
    const double vn = -7 * (y1 - 47 - 179 + 160.5) / 45;
    EXPECT_TRUE(p.hasSegment(mf::kKnife, X + 4, y1 - 19, X - 4, y1 - 19));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, X - bn / 2, y1 - 47 - vn, X + bn / 2, y1 - 47 - vn, 1e-9));
    EXPECT_TRUE(p.allFinite());
}

// Model _02 cuts the glue flap away between its foot and the slanted cut S: E1 starts, N1 and
// the upper glue crease meet where S crosses their lines; panel 4's right leg starts and its
// base ends on the free edge.
TEST(FoldingWineBottles, FoldingTopGlueFlapCut) {
    Bottle s(0.5f, 90, 90, {{'B', 50}, {'C', 179}});
    s.Run(kCrashFolding);
    const LayerProbe p = s.Layer(0);
    const double t = 0.5, A = 17, W = 90, yb = -160.5, yt = 160, pc = 179, y1 = 161.5;
    const double bn = 16, vn = bn / 2 * (y1 - 47 - pc - yb) / (W / 2);
    const double yB = yb + pc, ya = y1 - 47 - vn, run = W / 2 - bn / 2, rise = ya - yB;
    const double sigma = std::hypot(run, rise) / rise;
    // S from (A + sigma, yB) leans left by run over rise: it crosses x = A and x = 0.
    const double q2y = yB + sigma / run * rise, q1y = yB + (A + sigma) / run * rise;
    const double e = A * 0.2679492;
    ExpectLines(
        p, {K(A, yb + pc - 1, A, q2y), K(A, q2y, 0, q1y), K(0, q1y, 0, yt - e), C(A, q2y, A, yt)},
        1e-9);
    const double xe = 17 + 360 - t, X4 = 17 + 270 + 45;
    ExpectLines(p, {{3, X4 - W / 2, yB, xe, yB}}, 1e-9);
    ExpectLines(p, {{3, xe, yB + t / run * rise, X4 + bn / 2, ya}}, 1e-9);
    EXPECT_EQ(p.outlineProblem(), "");
}
