#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;
using model_probe::C;
using model_probe::K;

namespace {

const char* const kFoldbox = "FOLDING Kormat Foldbox_01";
const char* const kAutomatic = "FOLDING Kormat Automaticbox_01";
const char* const kBlister = "FOLDING Kormat Blisterbox_01";

// L 200, W 150, H 50, t 0.5 with the dialog's A 14, B 18, C 7, D 83.5: x1 214, x2 364, x3 564,
// xe 713.5, y1 25.5, yL 175, y2 174, y3 192.
std::unique_ptr<Sample> MakeBox(const char* name, double B = 18, double D = 83.5, float t = 0.5f,
                                double W = 150) {
    auto s = std::make_unique<Sample>(
        t, 200, W, 50,
        std::initializer_list<std::pair<char, double>>{
            {'A', 14}, {'B', B}, {'C', 7}, {'D', D}, {'E', 30}, {'K', 20}, {'N', 20}});
    s->Run(name);
    return s;
}

}  // namespace

// The lids: the crease t beyond the body's edge while the cut sides start at the edge, the tuck
// crease C short of the sides and the slits from the shoulder to 2t past the tuck crease; the
// Foldbox's bottom lid hangs on the second L panel, the Blisterbox's two lids both do.
TEST(FoldingTuckEnds, LidsCreasesAndSlits) {
    {
        const LayerProbe p = MakeBox(kFoldbox)->Layer(0);
        model_probe::ExpectLines(
            p,
            {C(14, 25.5, 214, 25.5), C(21, 174, 207, 174), K(14, 25, 14, 175), K(14, 175, 21, 175),
             K(21, 175, 21, 173), K(207, 175, 207, 173), C(364, -25.5, 564, -25.5),
             C(371, -174, 557, -174), K(364, -25, 364, -175), K(557, -175, 557, -173)});
        // No lid on the bottom of the first panel nor on the top of the second.
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 214.5, -25, 14, -25));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 363.5, 25, 564.5, 25));
    }
    {
        const LayerProbe p = MakeBox(kBlister)->Layer(0);
        for (double sy : {-1.0, 1.0}) {
            SCOPED_TRACE(sy);
            model_probe::ExpectLines(
                p, {C(364, sy * 25.5, 564, sy * 25.5), C(371, sy * 174, 557, sy * 174),
                    K(364, sy * 175, 371, sy * 175)});
        }
        EXPECT_EQ(p.countHorizontal(mf::kCrease, 25.5), 1);
        EXPECT_EQ(p.countHorizontal(mf::kCrease, -25.5), 1);
    }
}

// The tuck edge's inset n and the corner arcs of radius B + 1 that meet it; with B = 1 the arcs
// have no sweep and are refused, and the edge runs from A + t to x1 - t; a shallower flap has no
// corner arcs either.
TEST(FoldingTuckEnds, TuckCorners) {
    const struct {
        double B;
        int arcs;
    } cases[] = {{18, 4}, {1, 0}, {0.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.B);
        const LayerProbe p = MakeBox(kFoldbox, c.B)->Layer(0);
        const double n = 0.5 + c.B + 1 - std::sqrt((c.B + 1) * (c.B + 1) - (c.B - 1) * (c.B - 1));
        const double y3 = 174 + c.B;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 14 + n, y3, 214 - n, y3));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 364 + n, -y3, 564 - n, -y3));
        EXPECT_EQ(p.arcs.size(), static_cast<std::size_t>(c.arcs));
        if (c.B == 1) {
            EXPECT_TRUE(p.hasSegment(mf::kKnife, 14.5, 175, 213.5, 175));
        }
    }
    const double beta = std::asin(17.0 / 19.0) * 180 / 3.141592653589793;
    EXPECT_TRUE(
        MakeBox(kFoldbox)->Layer(0).hasArc(mf::kKnife, 14.5 + 19, 175, 19, 180 - beta, 180));
}

// Layout step 12 (and 13 of the Foldbox, 13 of the Blisterbox) is the larger of y3 + H/2 and
// H + 2D; the Blisterbox's step 1 the larger of H + 2E + 10 and 2 y3.
TEST(FoldingTuckEnds, LayoutSteps) {
    const struct {
        double D;
        double pitch;
    } cases[] = {{83.5, 217}, {60, 217}, {100, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.D);
        const auto f = MakeBox(kFoldbox, 18, c.D);
        const auto& st = f->d.m_aNestData;
        EXPECT_DOUBLE_EQ(st[1], 217);
        EXPECT_DOUBLE_EQ(st[2], 713.5);
        EXPECT_DOUBLE_EQ(st[4], 192 + 25 + c.D);
        EXPECT_DOUBLE_EQ(st[10], 578);
        EXPECT_DOUBLE_EQ(st[12], c.pitch);
        EXPECT_DOUBLE_EQ(st[13], c.pitch);
        EXPECT_EQ(f->n.AlternateAlongY, 1);
        const auto b = MakeBox(kBlister, 18, c.D);
        EXPECT_DOUBLE_EQ(b->d.m_aNestData[13], c.pitch);
        EXPECT_DOUBLE_EQ(b->d.m_aNestData[12], 192 + 95);
    }
    EXPECT_DOUBLE_EQ(MakeBox(kBlister)->d.m_aNestData[1], 384);  // 2 y3 above H + 2E + 10 = 120
    Sample tall(0.5f, 200, 150, 50, {{'A', 14}, {'B', 18}, {'C', 7}, {'D', 83.5}, {'E', 200}});
    tall.Run(kBlister);
    EXPECT_DOUBLE_EQ(tall.d.m_aNestData[1], 25 + 435);
}

// The header: sides set in by 2 from the panel's creases, no fold at the body's edge, the
// crease at H/2 + E, and the two hanger holes point-symmetric about the crease's middle.
TEST(FoldingTuckEnds, HangerHeader) {
    const LayerProbe p = MakeBox(kBlister)->Layer(0);
    const double yH = 25 + 70, yc = 55, xc = 114;
    model_probe::ExpectLines(p, {K(14, 25, 16, 25), K(16, 25, 16, yH), K(214.5, 25, 212, 25),
                                 K(212, 25, 212, yH), K(16, yH, 212, yH), C(16, yc, 212, yc)});
    EXPECT_FALSE(p.hasSegment(mf::kCrease, 14, 25, 214, 25));
    // Each hole: two straight pieces on each side and four arcs, within 7 to 17 of the crease.
    int below = 0, above = 0;
    for (const Seg& l : p.lines) {
        if (l.kind != mf::kKnife || std::fabs(l.x1 - xc) > 16 || std::fabs(l.x2 - xc) > 16)
            continue;
        if (l.y1 < yc - 6 && l.y1 > yc - 18) ++below;
        if (l.y1 > yc + 6 && l.y1 < yc + 18) ++above;
        EXPECT_TRUE(
            p.hasSegment(mf::kKnife, 2 * xc - l.x1, 2 * yc - l.y1, 2 * xc - l.x2, 2 * yc - l.y2));
    }
    EXPECT_EQ(below, 4);
    EXPECT_EQ(above, 4);
    EXPECT_TRUE(p.hasArc(mf::kKnife, xc - 13.5, yc - 12, 2.5, 90, 270));
    EXPECT_TRUE(p.hasArc(mf::kKnife, xc - 13.5, yc + 12, 2.5, 90, 270));
    EXPECT_TRUE(p.hasArc(mf::kKnife, xc + 13.5, yc + 12, 2.5, 270, 90));
    // A header too low for its upper hole (top at 41, the hole up to 45, above everything
    // else) still has the hole inside its die box.
    Sample low(0.5f, 200, 10, 50, {{'A', 14}, {'B', 2}, {'C', 7}, {'D', 3}, {'E', 3}});
    low.Run(kBlister);
    const LayerProbe q = low.Layer(0);
    EXPECT_GE(q.dieBox().maxY, 25 + 3 + 17 - 1e-9);
}

// The crash-lock bottom: the lock notch of the L flaps is 3 deep whatever the thickness, the
// last crease along -H/2 starts at x3 + s, and with L <= W the horizontal edges at -H/2 - W/2
// are left out.
TEST(FoldingTuckEnds, CrashLockBottom) {
    for (float t : {0.5f, 1.0f}) {
        SCOPED_TRACE(t);
        const LayerProbe p = MakeBox(kAutomatic, 18, 83.5, t)->Layer(0);
        const double td = t, yw = -25 - 75;
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 14 + 50, -25 - 95, 14 + 100, yw - 3));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 14 + 100, yw - 3, 14 + 100, yw));
        const double s45 = 3 * td * std::sqrt(0.5) + (3 * td * std::sqrt(0.5) - 2.5 * td);
        const double x3 = 14 + 400 + 150, xe = 14 + 700 - td;
        EXPECT_TRUE(p.hasSegment(mf::kCrease, x3 + s45, -25, xe, -25));
        EXPECT_TRUE(p.hasSegment(mf::kKnife, 114, yw, 214 - 75, yw));
    }
    // No lid on the bottom, no bottom dust flaps, nothing beyond the crash-lock's depth.
    const LayerProbe p = MakeBox(kAutomatic)->Layer(0);
    EXPECT_NEAR(p.dieBox().minY, -25 - 95, 1e-9);
    const LayerProbe wide = MakeBox(kAutomatic, 18, 83.5, 0.5f, 220)->Layer(0);
    model_probe::ExpectNoLines(wide, {K(114, -135, 104, -135), K(534, -135, 524, -135)});
    const LayerProbe p2 = MakeBox(kAutomatic, 18, 83.5, 0.5f, 180)->Layer(0);
    model_probe::ExpectLines(p2, {K(114, -115, 124, -115), K(494, -115, 504, -115)});
}

// The pillow box: the curves are circles through a chord W with the rise H/2, so H = W gives
// half circles; only the second panel, 0.5 narrower, has thumb notches, and its free edge runs
// between its two cut curves; the glue flap is bevelled at 45 degrees.
TEST(FoldingPillow, CurvesNotchesAndEdges) {
    const char* const name = "FOLDING Kormat Pillowbox_01";
    {
        Sample s(0.5f, 200, 100, 100, {{'A', 22}, {'C', 10}});
        s.Run(name);
        const LayerProbe p = s.Layer(0);
        // rho = W/2, theta1 = 90: the crease arc of the first panel's top end is a half circle.
        EXPECT_TRUE(p.hasArc(mf::kCrease, 72, 150, 50, 180, 360));
        EXPECT_TRUE(p.hasArc(mf::kKnife, 72, 150, 50, 0, 180));
    }
    Sample s(0.5f, 200, 150, 50, {{'A', 22}, {'C', 10}});
    s.Run(name);
    const LayerProbe p = s.Layer(0);
    const double rho = (75.0 * 75 + 25 * 25) / 50, yk = 100 + 50 - rho;
    const double ye = std::sqrt(rho * rho - 74.5 * 74.5) + yk, xe = 22 + 300 - 0.5;
    EXPECT_TRUE(p.hasSegment(mf::kKnife, xe, ye, xe, -ye));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 22, 125, 0, 103));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 22, -125, 0, -103));
    int notches = 0;
    for (const ArcRec& a : p.arcs)
        if (a.r == 10) {
            ++notches;
            EXPECT_DOUBLE_EQ(a.cx, 22 + 225);
        }
    EXPECT_EQ(notches, 2);
    const auto& st = s.d.m_aNestData;
    EXPECT_DOUBLE_EQ(st[4], 2 * 150 - 0.5);
    EXPECT_DOUBLE_EQ(st[10], 2.5 * 150 + 44);
    EXPECT_DOUBLE_EQ(st[12], 2 * (std::sqrt(rho * rho - 150.0 * 150 / 16) + yk));
}

// Sizes that draw no pillow box (no height, a notch wider than the curves allow, a panel too
// narrow for the 0.5 of the second one): nothing is drawn and no step is written, so no NaN
// reaches a record, a step or a layout.
TEST(FoldingPillow, SizesWithoutACurveDrawNothing) {
    struct Case {
        const char* what;
        double W, H, C;
    } cases[] = {{"no height", 150, 0, 10},
                 {"a negative height", 150, -20, 10},
                 {"a notch over 2 rho", 150, 50, 300},
                 {"a panel below 1 mm", 0.4, 0.2, 0.1}};
    for (const Case& c : cases) {
        Sample s(0.5f, 200, c.W, c.H, {{'A', 22}, {'C', c.C}});
        s.d.m_aNestData.fill(7.0);
        s.Run("FOLDING Kormat Pillowbox_01");
        const LayerProbe p = s.Layer(0);
        EXPECT_TRUE(p.lines.empty()) << c.what;
        EXPECT_TRUE(p.arcs.empty()) << c.what;
        for (double v : s.d.m_aNestData) EXPECT_TRUE(std::isfinite(v)) << c.what;
        EXPECT_EQ(s.d.m_aNestData[12], 7.0) << c.what;
    }
}
