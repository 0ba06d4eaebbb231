// The order a net folds in: the steps' angles along the whole fold, the first order read from
// the net and the folded box, and the search that mends it where a judge finds boards crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "fold/Between.h"
#include "fold/Fold.h"
#include "fold/Judge.h"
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

// Between two samples: a loose square that drops through a floor's board between them (above it
// at one, under it at the other) may meet it there, and judged between them it is found in the
// floor; the same square sliding over the floor, or lowered onto it, or carried with it, may not.
TEST(FoldOrder, TheJudgeBetweenSamplesFindsABoardPassingThroughAnother) {
    Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(200, 0, 220, 20)};
    net.base = 0;
    net.thickness = 1;
    const fold::Between between(net, fold::CrossingTolerance(net));
    auto at = [](double x, double y, double z) {
        fold::Pose p;
        p.t = {x, y, z};
        return p;
    };
    const std::vector<fold::Pose> above = {at(0, 0, 0), at(-160, 40, 5)};
    const std::vector<char> moved = {0, 1};
    const fold::CrossingJudge judge = [&](std::span<const fold::Pose> poses,
                                          std::span<const char>) {
        std::vector<fold::OrderCrossing> out;
        for (const fold::BoardCrossing& c :
             fold::BoardCrossings(net, poses, fold::CrossingTolerance(net)))
            out.push_back({c.a, c.b, c.depth, 0});
        return out;
    };
    struct Case {
        const char* what;
        std::vector<fold::Pose> to;
        bool meets;
    };
    const Case cases[] = {
        {"through the floor", {at(0, 0, 0), at(-160, 40, -8)}, true},
        {"slid over it", {at(0, 0, 0), at(-140, 60, 5)}, false},
        {"lowered onto it", {at(0, 0, 0), at(-160, 40, 1)}, false},
        {"carried with it", {at(30, 0, 0), at(-130, 40, 5)}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(judge(above, moved).empty()) << c.what;
        ASSERT_TRUE(judge(c.to, moved).empty()) << c.what;
        const auto pairs = between.MayMeet(above, c.to, moved, {}, true);
        EXPECT_EQ(pairs.size(), c.meets ? 1u : 0u) << c.what;
        const std::vector<fold::BetweenMoment> found = fold::JudgeBetween(
            between, 0.5, above, 0.51, c.to, moved, {},
            [&](double t) {
                const double s = (t - 0.5) / 0.01;
                std::vector<fold::Pose> poses = above;
                for (std::size_t p = 0; p < 2; ++p) {
                    poses[p].t.x += s * (c.to[p].t.x - above[p].t.x);
                    poses[p].t.y += s * (c.to[p].t.y - above[p].t.y);
                    poses[p].t.z += s * (c.to[p].t.z - above[p].t.z);
                }
                return poses;
            },
            judge);
        ASSERT_EQ(found.size(), c.meets ? 1u : 0u) << c.what;
        if (!c.meets) continue;
        EXPECT_GT(found[0].t, 0.5);
        EXPECT_LT(found[0].t, 0.51);
        ASSERT_EQ(found[0].crossings.size(), 1u);
        EXPECT_NEAR(found[0].crossings[0].depth, 1.0, 0.5);
    }
}

namespace {

// A small tuck end drawn by hand, no hang hole on it: four 80 mm walls in a row from the front
// (the base), 100 by 50 inside; on the front's top crease an inner lid whose far flap goes down
// inside the back wall; on the back's the lid, its tuck going down inside the front; a dust flap
// on each side wall. Every crease 90. Without the far flap the front's closure is a plain flap.
Net InnerLidNet(bool farFlap) {
    Net net;
    net.panels = {Rect(0, 0, 100, 80),     Rect(100, 0, 150, 80),    Rect(150, 0, 250, 80),
                  Rect(-50, 0, 0, 80),     Rect(0, 80, 100, 130),    Rect(0, 130, 100, 150),
                  Rect(150, 80, 250, 130), Rect(150, 130, 250, 150), Rect(100, 80, 150, 125),
                  Rect(-50, 80, 0, 125)};
    net.hinges = {
        {0, 1, {100, 0}, {100, 80}},    {1, 2, {150, 0}, {150, 80}},  {0, 3, {0, 0}, {0, 80}},
        {4, 0, {0, 80}, {100, 80}},     {4, 5, {100, 130}, {0, 130}}, {6, 2, {150, 80}, {250, 80}},
        {6, 7, {250, 130}, {150, 130}}, {8, 1, {100, 80}, {150, 80}}, {9, 3, {-50, 80}, {0, 80}}};
    if (!farFlap) {
        // The far flap cut off: the panels after it renumbered.
        net.panels.erase(net.panels.begin() + 5);
        net.hinges.erase(net.hinges.begin() + 4);
        for (fold::Hinge& h : net.hinges) {
            if (h.a > 5) --h.a;
            if (h.b > 5) --h.b;
        }
    }
    net.base = 0;
    net.thickness = 1;
    return net;
}

}  // namespace

// An inner lid under a tuck end's lid closes first: the lid bent back out of its way, the inner
// lid brought in half way with its far flap swung plumb ahead of it, then closed with the flap
// going down the back wall; then the dust flaps over it, the tuck turned a little past its angle
// and the lid last. A closure with no far flap down another wall is no inner lid, and its order
// is left as the walls and lids give it.
TEST(FoldOrder, AnInnerLidClosesUnderTheLidBentBackOutOfItsWay) {
    {
        const Net net = InnerLidNet(true);
        const std::vector<double> angles(net.hinges.size(), 90);
        const fold::HingeTree tree = fold::TreeOf(net, 0);
        // The drawing is what it says: the far flap folded onto the back wall, the tuck onto the
        // front, the two lids on each other.
        const std::vector<fold::Pose> folded = fold::FoldPoses(net, tree, angles, 1.0);
        auto normal = [&](int p) { return folded[static_cast<std::size_t>(p)].Turn({0, 0, 1}); };
        auto at = [&](int p) {
            const fold::Vec2 c = net.panels[static_cast<std::size_t>(p)].centroid;
            return folded[static_cast<std::size_t>(p)].Apply({c.x, c.y, 0});
        };
        auto apart = [&](int p, int q) {
            const fold::Vec3 n = normal(p);
            return fold::Dot(n, fold::Minus(at(q), at(p)));
        };
        for (auto [p, q] : {std::pair{5, 2}, std::pair{7, 0}, std::pair{4, 6}}) {
            EXPECT_NEAR(std::abs(fold::Dot(normal(p), normal(q))), 1, 1e-9) << p << " " << q;
            EXPECT_NEAR(apart(p, q), 0, 1e-9) << p << " " << q;
        }

        const FoldOrder order = fold::FirstOrder(net, tree, angles);
        const std::vector<int> step = StepOf(order, net.hinges.size());
        const int innerLid = 3, farFlap = 4, lid = 5, tuck = 6, dust[] = {7, 8};
        // The lid's first turn is back, away from the box, before the inner lid moves.
        int back = -1;
        for (std::size_t k = 0; k < order.steps.size() && back < 0; ++k)
            for (const fold::Turn& t : order.steps[k].turns)
                if (t.hinge == lid && t.to < 0) back = static_cast<int>(k);
        ASSERT_GE(back, 0) << "the lid is never bent back";
        for (std::size_t k = 0; k < static_cast<std::size_t>(back); ++k)
            for (const fold::Turn& t : order.steps[k].turns) EXPECT_NE(t.hinge, innerLid) << k;
        // Then the inner lid and its flap home, the dust flaps, the tuck, the lid.
        EXPECT_EQ(step[innerLid], step[farFlap]);
        EXPECT_LT(back, step[innerLid]);
        for (int d : dust) {
            EXPECT_LT(step[innerLid], step[d]) << d;
            EXPECT_LT(step[d], step[lid]) << d;
        }
        // The tuck turned a little past its angle ahead of the lid, to come in over the inner
        // lid's crease, and laid home after.
        int ahead = -1;
        for (std::size_t k = 0; k < order.steps.size() && ahead < 0; ++k)
            for (const fold::Turn& t : order.steps[k].turns)
                if (t.hinge == tuck && t.to > 1) ahead = static_cast<int>(k);
        EXPECT_GE(ahead, 0) << "the tuck is never turned ahead";
        EXPECT_LT(ahead, step[lid]);
        EXPECT_LE(step[lid], step[tuck]);
        // Each hinge at its angle at the end, and the inner lid's half way along it.
        EXPECT_EQ(fold::AnglesAlong(order, angles, 1), angles);
        bool halfWay = false;
        for (const fold::FoldStep& s : order.steps)
            for (const fold::Turn& t : s.turns)
                halfWay = halfWay || (t.hinge == innerLid && t.to > 0 && t.to < 1);
        EXPECT_TRUE(halfWay);
    }
    {
        const Net net = InnerLidNet(false);
        const std::vector<double> angles(net.hinges.size(), 90);
        const FoldOrder order = fold::FirstOrder(net, fold::TreeOf(net, 0), angles);
        for (const fold::FoldStep& s : order.steps)
            for (const fold::Turn& t : s.turns) {
                EXPECT_GT(t.to, 0) << "hinge " << t.hinge << " turned back";
                EXPECT_LE(t.to, 1) << "hinge " << t.hinge << " turned past its angle";
            }
    }
}
