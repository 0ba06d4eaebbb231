// The order a net folds in: the steps' angles along the whole fold, the first order read from
// the net and the folded box, and the search that mends it where a judge finds boards crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fold/Fold.h"
#include "fold/Order.h"
#include "tests/fold/FoldChecks.h"

using fold::FoldOrder;
using fold::Net;
using foldtest::Rect;

namespace {

// A cross of six 100 mm squares: the bottom in the middle, four walls round it, the lid on the
// far wall; every hinge 90.
Net CubeNet() {
    Net net;
    net.panels = {Rect(0, 0, 100, 100),  Rect(-100, 0, 0, 100),  Rect(100, 0, 200, 100),
                  Rect(0, -100, 100, 0), Rect(0, 100, 100, 200), Rect(0, 200, 100, 300)};
    net.hinges = {{0, 1, {0, 0}, {0, 100}},
                  {0, 2, {100, 0}, {100, 100}},
                  {3, 0, {100, 0}, {0, 0}},
                  {4, 0, {0, 100}, {100, 100}},
                  {4, 5, {100, 200}, {0, 200}}};
    net.base = 0;
    net.thickness = 1;
    return net;
}

// The step each hinge turns in, -1 none.
std::vector<int> StepOf(const FoldOrder& order, std::size_t hinges) {
    std::vector<int> step(hinges, -1);
    for (std::size_t k = 0; k < order.steps.size(); ++k)
        for (const fold::Turn& t : order.steps[k].turns)
            step[static_cast<std::size_t>(t.hinge)] = static_cast<int>(k);
    return step;
}

}  // namespace

// Each step its own part of the fold: the steps before t done, t's own turned by its part, those
// after held; a hinge no step turns turns by t. At the end every hinge stands at its angle to the
// last bit, so the order's 100 % is the fold of every hinge together.
TEST(FoldOrder, EachStepTurnsInItsOwnPartOfTheFold) {
    FoldOrder order;
    order.steps = {{{{0, 1}, {2, 0.5}}, 1}, {{{1, 1}, {2, 1}}, 3}};
    const std::vector<double> angles = {90, -60, 170, 33.3};
    EXPECT_EQ(fold::StepStart(order, 0), 0);
    EXPECT_EQ(fold::StepStart(order, 1), 0.25);
    EXPECT_EQ(fold::StepStart(order, 2), 1);
    struct Case {
        double t;
        std::vector<double> want;
    };
    for (const Case& c :
         {Case{0, {0, 0, 0, 0}}, Case{0.125, {45, 0, 42.5, 33.3 * 0.125}},
          Case{0.25, {90, 0, 85, 33.3 * 0.25}}, Case{0.625, {90, -30, 127.5, 33.3 * 0.625}},
          Case{1, {90, -60, 170, 33.3}}}) {
        const std::vector<double> got = fold::AnglesAlong(order, angles, c.t);
        ASSERT_EQ(got.size(), 4u);
        for (std::size_t h = 0; h < 4; ++h)
            EXPECT_NEAR(got[h], c.want[h], 1e-12) << c.t << " " << h;
    }
    EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
    EXPECT_EQ(fold::AnglesAlong(order, angles, 7), angles);
    // No order: every hinge together, as FoldPoses folds them.
    const Net net = CubeNet();
    const std::vector<double> cube(5, 90);
    const auto together = fold::FoldPoses(net, cube, 0.4, 0);
    const auto along = fold::PosesAlong(net, fold::TreeOf(net, 0), {}, cube, 0.4);
    for (std::size_t i = 0; i < together.size(); ++i)
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(along[i].r[k], together[i].r[k], 1e-12);
}

// The cube's first order: its four walls first, then the lid on the far wall; each step's share
// its largest turn. Every moving hinge of the tree in one step, flat to its angle.
TEST(FoldOrder, TheCubeStandsItsWallsThenClosesItsLid) {
    const Net net = CubeNet();
    const std::vector<double> angles(5, 90);
    const FoldOrder order = fold::FirstOrder(net, fold::TreeOf(net, 0), angles);
    ASSERT_EQ(order.steps.size(), 2u);
    EXPECT_EQ(StepOf(order, 5), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_NEAR(order.steps[0].share, 0.5, 1e-12);
    for (const fold::FoldStep& s : order.steps)
        for (const fold::Turn& t : s.turns) EXPECT_EQ(t.to, 1);
    // A hinge at 0 turns in no step; from the lid as the base the far wall hangs from it.
    std::vector<double> still = angles;
    still[1] = 0;
    EXPECT_EQ(StepOf(fold::FirstOrder(net, fold::TreeOf(net, 0), still), 5)[1], -1);
    const FoldOrder fromLid = fold::FirstOrder(net, fold::TreeOf(net, 5), angles);
    EXPECT_EQ(StepOf(fromLid, 5)[4], 0);
}

// Where the folded box lays one board over another, the one underneath folds first: two flaps
// on opposite sides of a bottom, each deeper than half of it, closed flat on it, the one nearer
// the bottom (turned the full 180) before the one that lies on it (turned less).
TEST(FoldOrder, TheBoardUnderneathFoldsFirst) {
    Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(-60, 0, 0, 100), Rect(100, 0, 160, 100)};
    net.hinges = {{0, 1, {0, 0}, {0, 100}}, {0, 2, {100, 0}, {100, 100}}};
    net.base = 0;
    net.thickness = 0.5;
    // The flap on top lies a board above the other over their lap (20 mm from x = 40 to 60).
    const double lift = std::atan2(0.5, 50.0) * 180 / 3.141592653589793;
    for (const bool leftUnder : {true, false}) {
        const std::vector<double> angles = {leftUnder ? 180 : 180 - lift,
                                            leftUnder ? 180 - lift : 180};
        const FoldOrder order = fold::FirstOrder(net, fold::TreeOf(net, 0), angles);
        const std::vector<int> step = StepOf(order, 2);
        EXPECT_LT(step[leftUnder ? 0 : 1], step[leftUnder ? 1 : 0]) << leftUnder;
    }
}

// The search: where the judge finds boards crossing, the step is split so that the hinges that
// move the crossing panels turn apart; what is kept crosses nowhere along the whole fold.
TEST(FoldOrder, TheSearchSplitsAStepWhoseBoardsCross) {
    const Net net = CubeNet();
    const std::vector<double> angles(5, 90);
    const fold::HingeTree tree = fold::TreeOf(net, 0);
    // Walls 1 and 3 run into each other while both are on their way up, never when one stands.
    int judged = 0;
    const fold::CrossingJudge judge = [&](std::span<const fold::Pose> poses,
                                          std::span<const char>) {
        ++judged;
        auto up = [&](int panel) {
            const fold::Vec3 normal = poses[static_cast<std::size_t>(panel)].Turn({0, 0, 1});
            return std::acos(std::clamp(normal.z, -1.0, 1.0)) * 180 / 3.141592653589793;
        };
        std::vector<fold::OrderCrossing> out;
        if (up(1) > 5 && up(1) < 85 && up(3) > 5 && up(3) < 85) out.push_back({1, 3, 2.0, 0});
        return out;
    };
    FoldOrder first = fold::FirstOrder(net, tree, angles);
    const fold::OrderVerdict before = fold::JudgeOrder(net, tree, first, angles, judge);
    EXPECT_GT(before.crossing, 0);
    EXPECT_EQ(before.firstStep, 0);
    EXPECT_EQ(before.deepest.depth, 2.0);
    EXPECT_EQ(judged, fold::kOrderSamples + 1);
    const FoldOrder mended = fold::MendOrder(net, tree, angles, first, judge);
    const fold::OrderVerdict after = fold::JudgeOrder(net, tree, mended, angles, judge);
    EXPECT_EQ(after.crossing, 0);
    EXPECT_EQ(mended.deepest.depth, 0);
    const std::vector<int> step = StepOf(mended, 5);
    EXPECT_NE(step[0], step[2]) << "walls 1 and 3 still turn together";
    EXPECT_EQ(fold::AnglesAlong(mended, angles, 1), angles);
    // A judge that finds a crossing whatever the order: the search gives up within its
    // attempts and says how deep the boards still cross.
    judged = 0;
    const FoldOrder stuck = fold::MendOrder(
        net, tree, angles, first,
        [&](std::span<const fold::Pose>, std::span<const char>) {
            ++judged;
            return std::vector<fold::OrderCrossing>{{4, 5, 0.5, 0}};
        },
        5);
    EXPECT_EQ(stuck.deepest.depth, 0.5);
    EXPECT_LE(judged, 5 * (fold::kOrderSamples + 1));
}
