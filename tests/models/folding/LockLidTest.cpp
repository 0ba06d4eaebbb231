#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

const char* const kLockLid = "FOLDING LockLid_01";

}  // namespace

// The corner flaps' sizes at their thresholds, read off the drawn cuts of the right flap at +y:
// the root cut's leg c, the slot width g, the overlap e, the end radius R and the inner edge of
// the end part xt1.
TEST(FoldingLockLid, CornerFlapThresholds) {
    struct Case {
        const char* what;
        float t;
        double L, H;
        double c, g, e, R, xt1;
    };
    const double W = 100;
    const Case cases[] = {
        {"t 0.7", 0.7f, 200, 50, 3, 5, 20, 10, 103},
        {"t 0.8", 0.8f, 200, 50, 4, 5, 20, 10, 104},
        {"H 49.9", 0.5f, 200, 49.9, 3, 4, 20, 10, 103},
        {"H 34.9", 0.5f, 200, 34.9, 3, 3, 20, 10, 103},
        {"L 80", 0.5f, 80, 50, 3, 5, 20, 10, 43},
        {"L 60", 0.5f, 60, 50, 3, 5, 15, 7, 33},
        {"L 100 H 24", 0.5f, 100, 24, 3, 3, 20, 8, 53},
        {"L 100 H 30", 0.5f, 100, 30, 3, 3, 20, 10, 53},
        {"H 60", 0.5f, 200, 60, 3, 5, 20, 10, 103},
        {"H 61", 0.5f, 200, 61, 3, 5, 20, 10, 100.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Sample s(k.t, k.L, W, k.H, {{'A', 30}});
        s.Run(kLockLid);
        const LayerProbe p = s.Layer(0);
        const double t = static_cast<double>(k.t);
        const double x0 = k.L / 2, ys = W / 2 - t, xa = x0 + k.c, xb = x0 + k.H - t;
        const double xm = x0 + k.H / 2, yc = x0 + W / 2 - t, ye = yc + k.e;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, x0, ys, xa, ys + k.c));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, xa, yc - k.g, xm + k.g, yc - k.g));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, k.xt1 + k.R, ye, xb - k.R, ye));
        EXPECT_TRUE(p.hasArc(mf::kKnife, xb - k.R, ye - k.R, k.R, 0, 90));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, k.xt1, yc, k.xt1, ye - k.R));
        // The left flap mirrors the end part to the inner side: xt2 = xb until H > 60.
        const double xt2 = k.H > 60 ? xm + 30 : xb;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, -xt2, yc, -xt2, ye - k.R));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, -xb, W / 2, -xb, yc - k.g));
    }
}

// The lid's tongue: lines 7 and 8 run into two corners of radius 10 joined by the trimmed free
// edge; the front flap's edge stops 10 short of its sides, where its corner arcs join it.
TEST(FoldingLockLid, TongueCornersAreFilleted) {
    Sample s(0.5f, 200, 100, 50, {{'A', 30}});
    s.Run(kLockLid);
    const LayerProbe p = s.Layer(0);
    const double yl = 200, yb = 50 + 50 + 1;
    const Seg* edge = nullptr;
    for (const Seg& l : p.lines)
        if (l.kind == mf::kKnife && l.y1 == yl && l.y2 == yl) edge = &l;
    ASSERT_NE(edge, nullptr);
    int fillets = 0;
    for (const ArcRec& a : p.arcs) {
        if (a.r != 10 || std::fabs(a.cy - (yl - 10)) > 1e-9) continue;
        ++fillets;
        // The edge ends above the centre, and the slanted line touches the circle.
        EXPECT_TRUE(std::fabs(a.cx - edge->x1) < 1e-9 || std::fabs(a.cx - edge->x2) < 1e-9);
        const double sx = a.cx < 0 ? -1 : 1;
        bool touched = false;
        for (const Seg& l : p.lines)
            if (l.kind == mf::kKnife && l.x1 == sx * 99.5 && l.y1 == yb + 25)
                touched = std::fabs(std::hypot(l.x2 - a.cx, l.y2 - a.cy) - 10) < 1e-9;
        EXPECT_TRUE(touched) << sx;
    }
    EXPECT_EQ(fillets, 2);
    EXPECT_LT(edge->x2 - edge->x1, 100);  // inside the untrimmed 200
    EXPECT_TRUE(p.hasSegment(mf::kKnife, -89.5, -199.5, 89.5, -199.5));
    EXPECT_TRUE(p.hasArc(mf::kKnife, -89.5, -189.5, 10, 180, 270));
    EXPECT_TRUE(p.hasArc(mf::kKnife, 89.5, -189.5, 10, 270, 360));
}

// Layout step 13 is the die height unless twice step 12 is larger.
TEST(FoldingLockLid, LayoutValues) {
    struct Case {
        double L, W;
        double dieHeight, step12, step13;
    };
    // H 50, A 30, t 0.5: die height 3W + 2H - t, step 12 W + L/2 - 2 + 20.
    const Case cases[] = {{200, 100, 399.5, 218, 436}, {100, 150, 549.5, 218, 549.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.W);
        Sample s(0.5f, c.L, c.W, 50, {{'A', 30}});
        s.Run(kLockLid);
        const auto& st = s.d.m_aNestData;
        const double xb = c.L / 2 + 49.5;
        EXPECT_DOUBLE_EQ(st[1], c.dieHeight);
        EXPECT_DOUBLE_EQ(st[2], c.L + 100 + 30 - 0.5);
        EXPECT_DOUBLE_EQ(st[3], st[2]);
        EXPECT_DOUBLE_EQ(st[4], c.W - 3);
        EXPECT_DOUBLE_EQ(st[5], c.dieHeight);
        EXPECT_DOUBLE_EQ(st[10], 2 * xb);
        EXPECT_DOUBLE_EQ(st[11], 2 * xb);
        EXPECT_DOUBLE_EQ(st[12], c.step12);
        EXPECT_DOUBLE_EQ(st[13], c.step13);
        EXPECT_EQ(s.n.OptimalSet, 3);
        EXPECT_EQ(s.n.AlternateAlongY, 0);
        EXPECT_EQ(s.d.m_nNestMode, 0);
        EXPECT_DOUBLE_EQ(s.p.FoldedLength, st[0]);
        EXPECT_DOUBLE_EQ(s.p.FoldedWidth, c.dieHeight);
        EXPECT_EQ(s.p.GluingPoints, 0);
    }
}

// What layer 0 already holds stays, and the tongue is still found from the end of the list.
TEST(FoldingLockLid, AppendsToEarlierContent) {
    Sample s(0.5f, 200, 100, 50, {{'A', 30}});
    s.p.ModelName = kLockLid;
    model_probe::PrepareForGeneration(s.d);
    s.d.m_nCurrentLayer = 0;
    s.d.AddLine(mf::kKnife, 1000, 1000, 1100, 1000);
    s.d.m_nCurrentLayer = 3;
    mf::GenerateFoldingModel(s.d);
    EXPECT_EQ(s.d.m_nCurrentLayer, 0);
    const LayerProbe p = s.Layer(0);
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 1000, 1000, 1100, 1000));
    EXPECT_EQ(p.arcCountByKind(mf::kKnife), 4 + 2 + 8 + 2);
}
