#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
namespace mf = models::folding;

namespace {

// L 120, W 110, H 50, t 0.5: d = 8, Lb = 104, Wb = 94, x1 = 25, x2 = 129, x3 = 154,
// x4 = 178.5, xm = 77, y1 = 47, y2 = 72, y3 = 96.5.
struct Shell : Sample {
    explicit Shell(int closing, double A = 30, double H = 50, double L = 120)
        : Sample(0.5f, L, 110, H, {{'A', A}}) {
        p.Closing = closing;
        Run("FOLDING Kormat Hamburger_01");
    }
};

}  // namespace

// Without the lock both halves are alike and the blank is symmetric about both axes; the two
// options without a lock draw the same records.
TEST(FoldingClamshell, PlainBlankIsDoublySymmetric) {
    const Shell plain(0), other(2);
    const LayerProbe p = plain.Layer(0);
    model_probe::ExpectDoublySymmetric(p);
    EXPECT_TRUE(model_probe::SameRecords(p, other.Layer(0)));
    EXPECT_EQ(p.outlineProblem(), "");
    // The side flap's ends lean with the side walls: f1 starts on the rim crease at
    // xm - L/2 + tc and reaches the flap's edge turned by alpha towards the flap.
    const double alpha = std::atan(16.0 / 50), tc = 0.5 / std::cos(alpha);
    const double x = 77 - 60 + tc;
    EXPECT_TRUE(p.hasSegment(mf::kKnife, x, 72, x + std::tan(alpha) * 24.5, 96.5, 1e-9));
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 25, 47, 0, 55));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 178.5, -9.5, 178.5, 9.5));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, -178.5, -9.5, -178.5, 9.5));
}

// The postal lock: the left half ends in the tongue, its front crease runs whole and its
// gussets start at the rim corner; the right half's rim carries the slot.
TEST(FoldingClamshell, PostalLock) {
    const Shell s(1);
    const LayerProbe p = s.Layer(0);
    EXPECT_EQ(p.outlineProblem(), "");
    EXPECT_EQ(p.asymmetryUnder(false, true), "");
    EXPECT_TRUE(p.hasSegment(mf::kCrease, -129, -47, -129, 47));
    EXPECT_TRUE(p.hasSegment(mf::kCrease, -154, -14.5, -154, 14.5));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 154, 15, 156, 15));
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 156, 15, 156, -15));
    // The left half has no front flap edge at -x4, the right half keeps its own.
    EXPECT_EQ(p.countVertical(mf::kKnife, -178.5), 0);
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 178.5, -9.5, 178.5, 9.5));
    // The left gusset g3 starts at the rim corner (-x3, W/2) instead of W/2 - tc.
    bool fromCorner = false;
    for (const Seg& l : p.lines)
        fromCorner |= l.kind == mf::kKnife && l.x1 == -154 && l.y1 == 55 && l.x2 > -154;
    EXPECT_TRUE(fromCorner);
}

// The tongue is 15 long only when A > 30 and H > 36; its slanted edges end exactly where its
// corner arcs start.
TEST(FoldingClamshell, TongueLength) {
    struct Case {
        double A, H, e;
    };
    for (const Case c : {Case{30, 50, 13}, Case{31, 37, 15}, Case{31, 36, 13}}) {
        SCOPED_TRACE(c.A + c.H);
        const Shell s(1, c.A, c.H);
        const LayerProbe p = s.Layer(0);
        const double dl = std::trunc(std::trunc(c.H) / 6);
        const double x3 = c.H + 120 - 2 * dl;
        EXPECT_EQ(p.countVertical(mf::kKnife, -x3 - c.e), 1);
        EXPECT_EQ(p.outlineProblem(), "");
    }
}

// Walls lower than 6 stand upright: no lean, Lb = L, and the side walls' ends are square.
TEST(FoldingClamshell, LowWallsStandUpright) {
    const Shell s(0, 30, 5);
    const LayerProbe p = s.Layer(0);
    // x1 = 2.5, y1 = 55, y2 = 57.5; the side wall's end runs straight up.
    EXPECT_TRUE(p.hasSegment(mf::kKnife, 2.5, 55, 2.5, 57.5));
    EXPECT_TRUE(p.hasSegment(mf::kCrease, 99, 55, 122.5, 55));
    EXPECT_EQ(p.outlineProblem(), "");
}

TEST(FoldingClamshell, FinishingValues) {
    const Shell s(1);
    const Box die = s.Layer(0).dieBox();
    const auto& st = s.d.m_aNestData;
    EXPECT_DOUBLE_EQ(st[0], die.maxX - die.minX);
    EXPECT_DOUBLE_EQ(st[1], 2 * die.maxY);
    EXPECT_DOUBLE_EQ(st[2], die.minX + die.maxX);
    EXPECT_DOUBLE_EQ(st[4], 2 * die.maxY);
    EXPECT_DOUBLE_EQ(st[5], 2 * die.maxY);
    EXPECT_EQ(st[10], 0);
    EXPECT_DOUBLE_EQ(st[12], st[4]);
    EXPECT_DOUBLE_EQ(st[13], st[5]);
    EXPECT_EQ(s.n.AlternateAlongY, 1);
    EXPECT_EQ(s.n.GapMode, 0);
}
