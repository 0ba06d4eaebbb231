#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "doc/Document.h"
#include "models/fefco/Slotted.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace models::fefco;
using namespace fefco_test;

TEST(SlottedPieces, HalfHeightAndInsets) {
    // trunc of the sum, then halved; the whole form halves to a whole number.
    EXPECT_DOUBLE_EQ(HalfHeight(297.6, 4, true), 150.5);
    EXPECT_DOUBLE_EQ(HalfHeight(297.6, 4, false), 150.8);
    EXPECT_DOUBLE_EQ(HalfHeightWhole(297.6, 4, true), 150.0);
    EXPECT_DOUBLE_EQ(HalfHeight(-3.5, 0, true), -1.5);  // toward zero

    struct Case {
        double SW, SE, SC;
        int slotType;
        double a, b;
    } cases[] = {
        {6, 1, 2, 0, std::sqrt(5.0), 3},  // b at SE + SC = SW/2
        {6, 3, 0, 0, 3, 3},               // SE >= SW/2
        {6, 0, 0, 0, 0, 0},               // creases run to the slot's centre line
        {6, 0, 1, 1, 3, 3},               // square slots
        {8, 1, 1, 0, std::sqrt(7.0), std::sqrt(12.0)},
        {6, -2, 0, 0, 0, 0},  // outside the circle: 0, not NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.SW << " " << c.SE << " " << c.SC << " " << c.slotType);
        EXPECT_NEAR(CreaseInset(c.SW, c.SE, c.slotType), c.a, 1e-12);
        EXPECT_NEAR(StepCreaseInset(c.SW, c.SE, c.SC, c.slotType), c.b, 1e-12);
    }
    EXPECT_DOUBLE_EQ(GlueFlapTaper(35), 9.378222);
}

TEST(SlottedPieces, FlapDepthRule) {
    struct Case {
        const char* what;
        double H, HA, L, W, FA_W, PA_L, SC, FA;
        bool round, fit;
        double TL, TW;
    } cases[] = {
        {"unlimited", 250, 0, 400, 300, 0, 0, 2, 0, false, false, 277, 277},
        {"limited W flaps", 250, 0, 400, 420, 0, 0, 2, 0, false, false, 337, 325},
        {"limited, fitted to the sheet", 250, 0, 400, 420, 0, 0, 2, 0, false, true, 325, 325},
        {"rounded: flap part truncated above h", 297.6, 4, 400, 300, 3, 2, 2, 1.5, true, false,
         305.5, 305.5},
        {"not rounded", 297.6, 4, 400, 300, 3, 2, 2, 1.5, false, false, 305.8, 305.8},
        {"rounded and limited: whole sum truncated", 297.6, 4, 400, 420, 3, 2, 2, 1.5, true, false,
         365.5, 353},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FlapTips t =
            FlapDepthRule(c.H, c.HA, c.L, c.W, c.FA_W, c.PA_L, c.SC, c.FA, c.round, c.fit);
        EXPECT_NEAR(t.TL, c.TL, 1e-9);
        EXPECT_NEAR(t.TW, c.TW, 1e-9);
    }
}

TEST(SlottedPieces, LockRow) {
    // Three locks of 20 over 300 about 0: pitch 100.
    LockRowPlan row = LockRow(0, 300, 3, 20);
    ASSERT_EQ(row.lockStarts.size(), 3u);
    EXPECT_DOUBLE_EQ(row.lockStarts[0], -110);
    EXPECT_DOUBLE_EQ(row.lockStarts[2], 90);
    ASSERT_EQ(row.gapStarts.size(), 2u);
    EXPECT_DOUBLE_EQ(row.gapStarts[0], -90);
    EXPECT_DOUBLE_EQ(row.gapLength, 80);
    EXPECT_DOUBLE_EQ(row.outerHalf, 110);

    row = LockRow(50, 100, 1, 30);
    ASSERT_EQ(row.lockStarts.size(), 1u);
    EXPECT_DOUBLE_EQ(row.lockStarts[0], 35);
    EXPECT_TRUE(row.gapStarts.empty());

    // Locks longer than the pitch overlap: the row is bounded by position, not by count.
    row = LockRow(0, 100, 2, 60);
    EXPECT_EQ(row.lockStarts.size(), 3u);
    EXPECT_TRUE(row.gapStarts.empty());

    // No count, no span or no number: an empty row instead of a division by zero or a hang.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto args : {std::array<double, 4>{0, 300, 0, 20},
                      {0, 0, 3, 20},
                      {0, -300, 3, 20},
                      {0, 300, -2, 20},
                      {nan, 300, 3, 20},
                      {0, 300, nan, 20}})
        EXPECT_TRUE(LockRow(args[0], args[1], args[2], args[3]).Empty());
    // A huge count ends at the cap.
    EXPECT_EQ(LockRow(0, 100, 1e9, 1).lockStarts.size(), static_cast<std::size_t>(kMaxLocks));
}

// Mirrored pens turn arcs with their angles; values that are not finite never reach a record.
TEST(SlottedPieces, PenMirrorsAndDropsNonFinite) {
    TestDoc t;
    const Pen pen(t.d);
    EXPECT_EQ(pen.Mirrored(-1, 1).Arc(1, 10, 5, 3, 0, 90), 1);
    EXPECT_EQ(pen.Mirrored(1, -1).Arc(1, 10, 5, 3, 0, 90), 1);
    EXPECT_EQ(pen.Mirrored(-1, -1).Line(1, 1, 2, 3, 4), 1);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(pen.Line(1, 0, 0, inf, 0), 0);
    EXPECT_EQ(pen.Arc(1, std::nan(""), 0, 3, 0, 90), 0);
    EXPECT_EQ(pen.Dimension(0, 0, 0, inf), 0);
    EXPECT_EQ(pen.Polyline(1, {0, 0, 10, 0, 10, 0, 10, 10}),
              2);  // the zero-length piece is refused
    const LayerProbe probe(t.d);
    EXPECT_TRUE(probe.hasArc(1, -10, 5, 3, 90, 180));
    EXPECT_TRUE(probe.hasArc(1, 10, -5, 3, 270, 360));
    EXPECT_TRUE(probe.hasSegment(1, -1, -2, -3, -4));
    EXPECT_EQ(probe.lines.size(), 3u);
    EXPECT_EQ(probe.arcs.size(), 2u);
    EXPECT_TRUE(probe.allFinite());
}
