#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fold/Fold.h"
#include "fold/Judge.h"
#include "tests/fold/FoldChecks.h"

namespace {

using namespace foldtest;
using fold::Pose;
using fold::Vec3;

// A quarter turn about the x axis (y to z), then a shift.
Pose Standing(Vec3 shift) {
    Pose p;
    const double r[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    std::copy(r, r + 9, p.r);
    p.t = shift;
    return p;
}
Pose Shifted(Vec3 shift) {
    Pose p;
    p.t = shift;
    return p;
}

// Two boards no hinge joins: a floor of 100 x 100 and a wall of 60 x 40 stood on edge across it.
fold::Net FloorAndWall(double t) {
    fold::Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(20, 0, 80, 40)};
    net.base = 0;
    net.thickness = t;
    return net;
}

// The wall pushed down through the floor by d below its outside face must rise t + d to leave
// it: every other way out is longer. Lying on the floor it crosses nothing, nor a hair above.
TEST(BoardCrossings, AWallThroughAFloorCrossesByHowFarItMustRise) {
    const double t = 1;
    const fold::Net net = FloorAndWall(t);
    for (double d : {0.5, 2.0, 10.0}) {
        SCOPED_TRACE(d);
        // Standing: flat y 0..40 goes up to z 0..40, its board y 50..50 + t.
        const std::vector<Pose> poses{Pose{}, Standing({0, 50, -t - d})};
        const auto crossings = fold::BoardCrossings(net, poses, t / 10);
        ASSERT_EQ(crossings.size(), 1u);
        EXPECT_EQ(crossings[0].a, 0);
        EXPECT_EQ(crossings[0].b, 1);
        EXPECT_NEAR(crossings[0].depth, t + d, 1e-9);
        const Vec3 at = crossings[0].at;
        EXPECT_GE(at.x, 20 - 1e-9);
        EXPECT_LE(at.x, 80 + 1e-9);
        EXPECT_NEAR(at.y, 50 + t / 2, t / 2 + 1e-9);
        EXPECT_LE(at.z, 1e-9);
        EXPECT_GE(at.z, -t - 1e-9);
    }
    for (double z : {0.0, 1e-7, 5.0}) {
        SCOPED_TRACE(z);
        const std::vector<Pose> poses{Pose{}, Standing({0, 50, z})};
        EXPECT_TRUE(fold::BoardCrossings(net, poses, t / 10).empty());
    }
}

// Boards stacked face to face (within the numbers' noise) cross nothing; one sunk into the
// other by more than the tolerance crosses by how far it is sunk; one beside the other's edge
// nothing.
TEST(BoardCrossings, StackedBoardsTouchingFaceToFaceDoNotCross) {
    const double t = 3;
    fold::Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(30, 30, 150, 80)};
    net.base = 0;
    net.thickness = t;
    struct Case {
        Vec3 shift;
        double depth;  // 0: no crossing
    } cases[] = {
        {{0, 0, t}, 0},          // on the inside face
        {{0, 0, t + 1e-6}, 0},   // a hair off
        {{0, 0, t - 1e-6}, 0},   // a hair in
        {{0, 0, -t}, 0},         // under the outside face
        {{0, 0, t - 1.0}, 1.0},  // sunk a millimetre
        {{0, 0, 0}, t},          // one board in the other's place
        {{70, 0, 0}, 0},         // beside, edge to edge
        {{69, 0, 0}, 1.0},       // over the edge by a millimetre, in the same place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shift.x << ", " << c.shift.z);
        const std::vector<Pose> poses{Pose{}, Shifted(c.shift)};
        const auto crossings = fold::BoardCrossings(net, poses, t / 10);
        if (c.depth == 0) {
            EXPECT_TRUE(crossings.empty()) << crossings.front().depth;
        } else {
            ASSERT_EQ(crossings.size(), 1u);
            EXPECT_NEAR(crossings[0].depth, c.depth, 1e-9);
        }
    }
}

// A non-convex board (an L) and one with a hole are judged by their own shape: a wall stood in
// the L's notch or through the hole crosses nothing; stood in the board, it does.
TEST(BoardCrossings, NotchesAndHolesAreNoBoard) {
    const double t = 1;
    fold::Net net;
    net.panels = {fold::MakePanel({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}),
                  Rect(50, 0, 90, 40),
                  fold::MakePanel({{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                                  {{{30, 30}, {70, 30}, {70, 70}, {30, 70}}})};
    net.base = 0;
    net.thickness = t;
    // The wall (x 50..90) stood at y = 70 through the L: in the notch (x > 40, y > 40).
    std::vector<Pose> poses{Pose{}, Standing({0, 70, -20}), Shifted({1000, 0, 0})};
    EXPECT_TRUE(fold::BoardCrossings(net, poses, t / 10).empty());
    poses[1] = Standing({0, 20, -20});  // in the L's foot
    EXPECT_EQ(fold::BoardCrossings(net, poses, t / 10).size(), 1u);
    // The holed board under the wall instead: at x 40..80 the wall crosses the hole (30..70) and
    // the board beyond it; a narrower wall at x 35..45 stands in the hole alone.
    poses = {Shifted({1000, 0, 0}), Standing({-10, 50, -20}), Pose{}};
    const auto through = fold::BoardCrossings(net, poses, t / 10);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].a, 1);
    EXPECT_EQ(through[0].b, 2);
    net.panels[1] = Rect(50, 0, 60, 40);
    poses[1] = Standing({-15, 50, -20});
    EXPECT_TRUE(fold::BoardCrossings(net, poses, t / 10).empty());
}

// A fold's own corner is no crossing: two boards on a crease, turned either way, share at most
// the corner's square the crease folds round. The tray's walls at 90 cross nothing; its four
// top flaps all in the top's plane do: each outer flap lies where two inner ones lie, a board
// deep.
TEST(BoardCrossings, AFoldsOwnCornerIsNoCrossing) {
    for (double t : {0.5, 4.0}) {
        SCOPED_TRACE(t);
        fold::Net pair;
        pair.panels = {Rect(0, 0, 100, 100), Rect(0, 100, 100, 180)};
        pair.hinges = {{0, 1, {0, 100}, {100, 100}}};
        pair.base = 0;
        pair.thickness = t;
        for (double angle : {-170.0, -135.0, -90.0, -45.0, -10.0, 10.0, 45.0, 90.0, 135.0, 180.0}) {
            SCOPED_TRACE(angle);
            const auto poses = fold::FoldPoses(pair, std::vector<double>{angle}, 1, 0);
            EXPECT_TRUE(fold::BoardCrossings(pair, poses, t / 10).empty());
        }
        const fold::Net net = SlottedTray(t);
        std::vector<double> angles(net.hinges.size(), 90);
        for (std::size_t h = 4; h < angles.size(); ++h) angles[h] = 0;  // the flaps up straight
        EXPECT_TRUE(
            fold::BoardCrossings(net, fold::FoldPoses(net, angles, 1, net.base), t / 10).empty());
        const auto poses = fold::FoldPoses(net, fold::AnglesOf(net), 1, net.base);
        const auto crossings = fold::BoardCrossings(net, poses, t / 10);
        ASSERT_EQ(crossings.size(), 4u);
        for (const auto& c : crossings) {
            EXPECT_NEAR(c.depth, t, 1e-9);
            EXPECT_TRUE(c.a == kOuterFront || c.a == kOuterBack || c.b == kOuterFront ||
                        c.b == kOuterBack);
            EXPECT_NEAR(c.at.z, 150 + t / 2, t / 2 + 1e-9);
        }
    }
}

// A flap doubled out over its crease (the far side of the floor) is no fold's corner where it
// lies in the floor's own board: it crosses it beyond a board from the crease, however short the
// flap. On the floor's inside face or under its outside face it crosses nothing.
TEST(BoardCrossings, AFlapDoubledIntoTheFloorsBoardCrossesIt) {
    for (double t : {0.5, 4.0}) {
        fold::Net pair;
        pair.panels = {Rect(0, 0, 100, 100), Rect(0, 100, 100, 100 + 10 * t)};
        pair.hinges = {{0, 1, {0, 100}, {100, 100}, -180}};
        pair.base = 0;
        pair.thickness = t;
        const struct {
            double z;      // the flap's inside face (facing down), the floor's at 0
            double depth;  // 0: no crossing
        } cases[] = {{0, 0}, {-t, t}, {-1.5 * t, t / 2}, {-2 * t, 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "board " << t << ", flap at " << c.z);
            // Turned over about the crease (y to 200 - y, z to -z), its face at c.z.
            Pose flap;
            const double r[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
            std::copy(r, r + 9, flap.r);
            flap.t = {0, 200, c.z};
            const std::vector<Pose> poses{Pose{}, flap};
            const auto crossings = fold::BoardCrossings(pair, poses, t / 10);
            if (c.depth == 0) {
                EXPECT_TRUE(crossings.empty()) << crossings.front().depth;
            } else {
                ASSERT_EQ(crossings.size(), 1u);
                EXPECT_NEAR(crossings[0].depth, c.depth, 1e-9);
            }
        }
    }
}

// A corner's web doubled flat on the floor: the half hinged to the floor turned over onto it, the
// other half turned back over the diagonal onto that. Laid in the floor's board, each half is cut
// at a crease from the other two boards and the three all cross; laid under the floor, each half
// a board below the one before, none does.
TEST(BoardCrossings, AWebsHalvesLaidInTheFloorsBoardCrossItAndEachOther) {
    const double t = 4;
    fold::Net net;
    net.panels = {Rect(0, 0, 100, 100), fold::MakePanel({{0, 100}, {30, 100}, {0, 130}}),
                  fold::MakePanel({{30, 100}, {30, 130}, {0, 130}})};
    net.hinges = {{0, 1, {0, 100}, {30, 100}, -180}, {1, 2, {30, 100}, {0, 130}, 180}};
    net.base = 0;
    net.thickness = t;
    // The floor's half over y = 100 (y to 200 - y, z to -z); the other half over the diagonal
    // too, which lays it on the same triangle (x, y to 130 - y, 70 + x), its face up again.
    auto laid = [&](double half, double other) {
        std::vector<Pose> poses(3);
        const double over[9] = {1, 0, 0, 0, -1, 0, 0, 0, -1};
        std::copy(over, over + 9, poses[1].r);
        poses[1].t = {0, 200, half};
        const double back[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        std::copy(back, back + 9, poses[2].r);
        poses[2].t = {130, 70, other};
        return poses;
    };
    const auto in = fold::BoardCrossings(net, laid(-t, 0), t / 10);
    ASSERT_EQ(in.size(), 3u);
    for (const auto& c : in) EXPECT_NEAR(c.depth, t, 1e-9) << c.a << " and " << c.b;
    EXPECT_TRUE(fold::BoardCrossings(net, laid(-2 * t, -2 * t), t / 10).empty());
}

// A tapered tube's wall on the wall it stands from: their crease fans a degree or two off each
// one's far side (within the three degrees the judge takes for one axis), the base's far side
// first round its outline. Flat, just turned or stood, the two meet at their crease alone.
TEST(BoardCrossings, WallsOnACreaseFannedOffTheirSidesMeetAtItAlone) {
    const double t = 0.5;
    fold::Net pair;
    pair.panels = {fold::MakePanel({{0, 150}, {0, 0}, {100, 0}, {94, 160}}),
                   fold::MakePanel({{100, 0}, {140, 0}, {138, 160}, {94, 160}})};
    pair.hinges = {{0, 1, {100, 0}, {94, 160}}};
    pair.base = 0;
    pair.thickness = t;
    for (double angle : {0.0, 0.9, 5.0, 45.0, 90.0, -20.0}) {
        SCOPED_TRACE(angle);
        const auto poses = fold::FoldPoses(pair, std::vector<double>{angle}, 1, 0);
        EXPECT_TRUE(fold::BoardCrossings(pair, poses, t / 10).empty());
    }
}

}  // namespace

// A lid notched at both ends of its sides (the notches 2.7 mm deep, 57 mm long) and a lining
// standing under it, the lining's tab up through a notch, 0.7 mm clear of the notch's edge: the
// two boards share nothing, though the lid's pieces include a sliver from that notch's corner
// to the far side, its long edge a few degrees off the notch's. Moved 1.2 mm towards the
// lid, the tab is half a millimetre in its board.
TEST(BoardCrossings, ATabStandingInANotchBesideALongSliverIsClear) {
    const double t = 1;
    fold::Net net;
    const std::vector<fold::Vec2> lid{
        {178, -99.75},    {178, -42.75},   {180.7, -42.75}, {180.7, 42.75},   {178, 42.75},
        {178, 99.75},     {180.7, 99.75},  {180.7, 144.2},  {180.2, 143.7},   {-180.2, 143.7},
        {-180.7, 144.2},  {-180.7, 99.75}, {-178, 99.75},   {-178, 42.75},    {-180.7, 42.75},
        {-180.7, -42.75}, {-178, -42.75},  {-178, -99.75},  {-180.7, -99.75}, {-180.7, -144.2},
        {-180.2, -143.7}, {180.2, -143.7}, {180.7, -144.2}, {180.7, -99.75}};
    // The lining in its own frame (u along the lid's y, v up), its tab 0.3 mm above the lid.
    net.panels = {fold::MakePanel(lid), fold::MakePanel({{-143, -150},
                                                         {143, -150},
                                                         {143, -1.2},
                                                         {99.75, -1.2},
                                                         {99.25, 0.3},
                                                         {43.25, 0.3},
                                                         {42.75, -1.2},
                                                         {-143, -1.2}})};
    net.base = 0;
    net.thickness = t;
    // u to y, v to z, the lining's board (w -t..0) to x.
    auto lining = [](double x) {
        Pose p;
        const double r[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
        std::copy(r, r + 9, p.r);
        p.t = {x, 0, 0};
        return p;
    };
    std::vector<Pose> poses{Pose{}, lining(-178.7)};
    const auto clear = fold::BoardCrossings(net, poses, t / 10);
    EXPECT_TRUE(clear.empty()) << clear.front().depth;
    poses[1] = lining(-177.5);
    const auto in = fold::BoardCrossings(net, poses, t / 10);
    ASSERT_EQ(in.size(), 1u);
    EXPECT_NEAR(in[0].depth, 0.5, 1e-9);
}

namespace {

// A base with an end wall on its left crease (x = -t) and a side wall on its top one (y = 0); the
// side wall's ear on a crease a board inside the end wall's (x = 0), cut from the crease's end
// to the end wall's corner along slant (the end wall's edge there, so the two lie apart flat).
// Panels: 0 base, 1 end wall, 2 side wall, 3 ear.
fold::Net EarBesideAnEndWall(double t, fold::Vec2 slant, double rise) {
    fold::Net net;
    net.thickness = t;
    net.base = 0;
    net.panels = {
        fold::MakePanel({{-t, -100}, {100, -100}, {100, 0}, {0, 0}, {-t, slant.y}}),
        fold::MakePanel({{-100, -100}, {-t, -100}, {-t, slant.y}, slant, {-100, slant.y}}),
        Rect(0, 0, 100, 100),
        fold::MakePanel({{0, 0}, {0, 100}, {-100, 100}, {-100, slant.y}, slant})};
    net.hinges = {
        {0, 1, {-t, -100}, {-t, slant.y}}, {0, 2, {0, 0}, {100, 0}}, {2, 3, {0, 0}, {0, 100}}};
    net.hinges[2].rise = rise;
    return net;
}

}  // namespace

// An ear turning on its flat side wall swings its outside face past its crease into the corner
// of the end wall lying flat beside the crease's end: there the board is crushed round the
// crease, no crossing, whatever the ear's rise. An end wall whose corner runs three boards up
// beside the ear's crease lies along the crease, not beside its end: the ear crosses it.
TEST(BoardCrossings, AnEarTurningBesideAFlatWallsCornerMeetsItAtItsCreaseAlone) {
    struct Case {
        double t, rise, angle;
        fold::Vec2 slant;
        bool crosses;
    } cases[] = {
        {2, 2, 45, {-2, 1}, false},          {2, 2, 60, {-2, 1}, false}, {2, 0, 30, {-2, 1}, false},
        {0.5, 0.5, 45, {-0.5, 0.25}, false}, {2, 2, 45, {-2, 6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " mm, rise " << c.rise << ", " << c.angle);
        const fold::Net net = EarBesideAnEndWall(c.t, c.slant, c.rise);
        ASSERT_TRUE(fold::BoardCrossings(
                        net, fold::FoldPoses(net, std::vector<double>{0, 0, 0}, 1, 0), c.t / 10)
                        .empty());
        const auto poses = fold::FoldPoses(net, std::vector<double>{0, 0, c.angle}, 1, 0);
        const auto crossings = fold::BoardCrossings(net, poses, c.t / 10);
        EXPECT_EQ(!crossings.empty(), c.crosses);
        for (const auto& x : crossings) EXPECT_EQ(std::pair(x.a, x.b), std::pair(1, 3));
    }
}

// A loose board laid flat on a lid's inside face, where the lid's side flap stands square from
// that face: reaching past the flap's crease by more than a board it runs through the flap
// (however far past, and still where the lid's other side has no flap to reach); laid up to the
// crease, or less than a board past it (the crease's corner, crushed round the laminate), it is
// a laminate with the lid that the flap folds round, and crosses nothing. The judge still takes
// a board past the crease as the lid's laminate unless it reaches past the lid's other side's
// crease as well, so the flap is cut clear of it: judged whole past a board, 11 catalogue styles
// (FEFCO 0323, 0436, 0444, 0471, 0715, 0761, 0885; ECMA A20.20.01.01, .01.03, .03.01, .03.03)
// and 8 custom samples newly cross, folded or on the way (docs/decisions.md).
TEST(BoardCrossings, ABoardLyingOnALidRunsThroughTheLidsSideFlap) {
    for (double t : {0.5, 3.0}) {
        SCOPED_TRACE(t);
        fold::Net net;
        net.thickness = t;
        net.base = 0;
        struct Case {
            double to;  // where the loose board ends (the flap's crease at 100)
            bool crosses;
        } cases[] = {// up to two boards past, the loose board lies in the crease's crushed
                     // corner, one laminate with the lid; three and more, in the flap's place
                     {95, false},          {100, false},        {100 + t / 2, false},
                     {100 + 2 * t, false}, {100 + 3 * t, true}, {120, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.to);
            net.panels = {Rect(0, 0, 100, 60), Rect(100, 0, 130, 60), Rect(20, 10, c.to, 50)};
            net.hinges = {{0, 1, {100, 0}, {100, 60}}};
            std::vector<Pose> poses = fold::FoldPoses(net, std::vector<double>{90}, 1, 0);
            ASSERT_GT(poses[1].Apply({115, 30, 0}).z, 10);  // the flap stands on the inside
            poses[2] = Shifted({0, 0, t});                  // on the lid's inside face
            const auto crossings = fold::BoardCrossings(net, poses, t / 10);
            ASSERT_EQ(crossings.size(), c.crosses ? 1u : 0u);
            if (!c.crosses) continue;
            EXPECT_EQ(std::pair(crossings[0].a, crossings[0].b), std::pair(1, 2));
            EXPECT_NEAR(crossings[0].depth, t, 1e-6);
        }
    }
}
