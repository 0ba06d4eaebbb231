#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fold/Fold.h"
#include "fold/RingTurns.h"
#include "tests/fold/FoldChecks.h"

namespace {

using foldtest::Rect;

enum : int { kFloor, kRiser, kTab, kDeckLeft, kDeckRight, kFoot };

// An insert flap 100 wide, every crease across it at 90 as the search starts: the floor
// (0..80), the riser (80..105), the deck (105..185) in two halves either side of the tab, and
// the foot (185..195) with its middle strip reaching back between the deck's halves to 170.
// The tab (40..60 across) is creased to the riser at 90 and to the foot's middle strip at 170:
// the riser's part above the tab's crease (15) is as long as the middle strip, and the tab as
// long as the deck, a ring of four parallel creases that is a parallelogram; a tab longer
// than the deck (tabEnd past 170) makes none.
fold::Net InsertFlap(double tabEnd = 170) {
    fold::Net net;
    net.thickness = 0.5;
    net.panels.push_back(Rect(0, 0, 100, 80));
    net.panels.push_back(fold::MakePanel(
        {{0, 80}, {100, 80}, {100, 105}, {60, 105}, {60, 90}, {40, 90}, {40, 105}, {0, 105}}));
    net.panels.push_back(Rect(40, 90, 60, tabEnd));
    net.panels.push_back(Rect(0, 105, 40, 185));
    net.panels.push_back(Rect(60, 105, 100, 185));
    net.panels.push_back(fold::MakePanel({{0, 185},
                                          {40, 185},
                                          {40, tabEnd},
                                          {60, tabEnd},
                                          {60, 185},
                                          {100, 185},
                                          {100, 195},
                                          {0, 195}}));
    net.hinges.push_back({kFloor, kRiser, {0, 80}, {100, 80}});
    net.hinges.push_back({kRiser, kTab, {40, 90}, {60, 90}});
    net.hinges.push_back({kRiser, kDeckLeft, {0, 105}, {40, 105}});
    net.hinges.push_back({kRiser, kDeckRight, {60, 105}, {100, 105}});
    net.hinges.push_back({kTab, kFoot, {40, tabEnd}, {60, tabEnd}});
    net.hinges.push_back({kDeckLeft, kFoot, {0, 185}, {40, 185}});
    net.hinges.push_back({kDeckRight, kFoot, {60, 185}, {100, 185}});
    net.base = kFloor;
    return net;
}

std::vector<fold::Pose> Folded(const fold::Net& net) {
    return fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
}

// Every crease at 90 turns the foot the other way from the tab: the ring tears by twice the
// middle strip (30). Turned back, the ring closes square: the tab lies parallel to the deck
// under it, the foot's strip parallel to the riser, and every crease stays square.
TEST(TurnRingsClosed, AParallelogramClosesSquareWithOnePairOfCreasesTurnedBack) {
    fold::Net net = InsertFlap();
    EXPECT_FALSE(foldtest::Joined(net, Folded(net), 1));
    ASSERT_TRUE(fold::TurnRingsClosed(net));
    const auto poses = Folded(net);
    EXPECT_TRUE(foldtest::Rigid(net, poses));
    EXPECT_TRUE(foldtest::Joined(net, poses, 1e-6));
    for (const fold::Hinge& h : net.hinges) EXPECT_NEAR(std::abs(h.angle), 90, 1e-9);
    const fold::Vec3 deck = poses[kDeckLeft].Turn({0, 0, 1}), tab = poses[kTab].Turn({0, 0, 1});
    EXPECT_NEAR(std::abs(fold::Dot(deck, tab)), 1, 1e-9);
    // The tab lies under the deck by the riser's part above its crease.
    const fold::Vec3 a = poses[kTab].Apply({50, 130, 0}), b = poses[kDeckLeft].Apply({20, 145, 0});
    EXPECT_NEAR(std::abs(fold::Dot(fold::Minus(a, b), deck)), 15, 1e-9);
}

// A ring that no turn of its creases closes, and one that is closed already, are left as
// they are.
TEST(TurnRingsClosed, LeavesARingNoTurnClosesAndAClosedOne) {
    fold::Net longTab = InsertFlap(175);
    const std::vector<double> before = fold::AnglesOf(longTab);
    EXPECT_FALSE(fold::TurnRingsClosed(longTab));
    EXPECT_EQ(fold::AnglesOf(longTab), before);

    fold::Net closed = InsertFlap();
    ASSERT_TRUE(fold::TurnRingsClosed(closed));
    const std::vector<double> square = fold::AnglesOf(closed);
    EXPECT_FALSE(fold::TurnRingsClosed(closed));
    EXPECT_EQ(fold::AnglesOf(closed), square);
}

}  // namespace
