#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fold/Fold.h"
#include "fold/Judge.h"
#include "fold/Stack.h"
#include "tests/fold/FoldChecks.h"

namespace {

using namespace foldtest;
using fold::Vec3;

std::vector<double> Angles(const fold::Net& net) {
    std::vector<double> a;
    for (const auto& h : net.hinges) a.push_back(h.angle);
    return a;
}
// A point of the folded box in a panel's flat frame (z: off its inside face, toward the inside).
Vec3 InPanel(const fold::Pose& pose, Vec3 p) {
    const Vec3 d{p.x - pose.t.x, p.y - pose.t.y, p.z - pose.t.z};
    return {pose.r[0] * d.x + pose.r[3] * d.y + pose.r[6] * d.z,
            pose.r[1] * d.x + pose.r[4] * d.y + pose.r[7] * d.z,
            pose.r[2] * d.x + pose.r[5] * d.y + pose.r[8] * d.z};
}

// What the judge finds in a net folded at its angles.
std::size_t Crossings(const fold::Net& net) {
    const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
    return fold::BoardCrossings(net, poses, fold::CrossingTolerance(net)).size();
}

// The tray's top closes at z = 150 (the flaps' inside faces down, their boards above): the
// outer flaps (on the longer creases) stay where their hinges put them, the inner ones go in
// under them by a board, flat, their hinges at 90 and their creases giving by the board: the
// creases' span and the outer board are the box's height. Nothing else moves, and no two boards
// cross.
TEST(StackPanels, InnerFlapsLieFlatABoardUnderTheOuterOnes) {
    for (double t : {0.5, 3.0, 7.0}) {
        SCOPED_TRACE(t);
        fold::Net net = SlottedTray(t);
        EXPECT_EQ(Crossings(net), 4u);
        fold::StackPanels(net);
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const int flap = net.hinges[h].b;
            EXPECT_EQ(net.hinges[h].angle, 90) << "hinge " << h;
            EXPECT_EQ(net.hinges[h].lift, 0) << "hinge " << h;
            EXPECT_NEAR(net.hinges[h].rise, flap == kInnerLeft || flap == kInnerRight ? -t : 0,
                        1e-9)
                << "hinge " << h;
        }
        const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
        EXPECT_TRUE(Rigid(net, poses));
        EXPECT_TRUE(Joined(net, poses, 1e-6, true));
        // Every corner of the inner flaps' outside face lies on the outer flaps' inside face.
        for (int flap : {kInnerLeft, kInnerRight})
            for (const auto& v : net.panels[static_cast<std::size_t>(flap)].outline)
                EXPECT_NEAR(poses[static_cast<std::size_t>(flap)].Apply({v.x, v.y, -t}).z, 150,
                            1e-9);
        EXPECT_NEAR(poses[kOuterFront].Apply({150, -200, -t}).z, 150 + t, 1e-9);
        EXPECT_NEAR(poses[kInnerLeft].Turn({0, 0, 1}).z, -1, 1e-12);
        EXPECT_EQ(Crossings(net), 0u);
        // Half way through its turn a flap has gone half its way.
        EXPECT_NEAR(fold::RiseAt(net.hinges[6], 45), -t / 2, 1e-12);
        EXPECT_EQ(fold::RiseAt(net.hinges[6], -30), 0);
    }
}

// A board going out over others stands most of its way out early in its turn, clear of the
// boards standing beyond its crease before it reaches them, and all the way out closed.
TEST(StackPanels, ABoardGoingOutStandsOutEarlyInItsTurn) {
    fold::Hinge h;
    h.angle = -90;
    h.rise = 2;
    EXPECT_NEAR(fold::RiseAt(h, -90), 2, 1e-12);
    EXPECT_NEAR(fold::RiseAt(h, -30), 1, 1e-12);
    EXPECT_GT(fold::RiseAt(h, -45), 1.4);
    EXPECT_EQ(fold::RiseAt(h, 10), 0);
}

// Two outer flaps each as deep as the top is wide lie over each other as well: alike creases
// and areas, the later one outside and staying, the other a board in, the inner flaps two.
TEST(StackPanels, AFlapUnderTwoBoardsGoesInTwo) {
    const double t = 2;
    fold::Net net = SlottedTray(t);
    net.panels[kOuterFront] = Rect(0, -350, 300, -150);
    net.panels[kOuterBack] = Rect(0, 350, 300, 550);
    fold::StackPanels(net);
    EXPECT_NEAR(net.hinges[4].rise, -t, 1e-9);
    EXPECT_NEAR(net.hinges[5].rise, 0, 1e-9);
    EXPECT_NEAR(net.hinges[6].rise, -2 * t, 1e-9);
    EXPECT_NEAR(net.hinges[7].rise, -2 * t, 1e-9);
    const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
    EXPECT_NEAR(poses[kOuterFront].Apply({150, -250, 0}).z, 150 - t, 1e-9);
    EXPECT_NEAR(poses[kInnerLeft].Apply({-200, 100, 0}).z, 150 - 2 * t, 1e-9);
    EXPECT_EQ(Crossings(net), 0u);
}

// An outer flap that cannot move (the base the poses hang from, or on a ring another hinge
// closes) stays in the top; the inner flaps under it go in by a board instead.
TEST(StackPanels, WhereTheOuterFlapStaysTheInnerOnesGoIn) {
    const double t = 3;
    struct Case {
        const char* name;
        void (*change)(fold::Net&);
    } cases[] = {
        {"the outer flap the base", [](fold::Net& n) { n.base = kOuterFront; }},
        {"the outer flaps on a ring",
         [](fold::Net& n) {
             n.hinges.push_back({kOuterFront, kOuterBack, {0, -250}, {300, -250}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fold::Net net = SlottedTray(t);
        c.change(net);
        fold::StackPanels(net);
        for (std::size_t h = 0; h < 8; ++h) {
            const int flap = net.hinges[h].b;
            EXPECT_NEAR(net.hinges[h].rise, flap == kInnerLeft || flap == kInnerRight ? -t : 0,
                        1e-9)
                << "hinge " << h;
        }
        const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
        EXPECT_TRUE(Rigid(net, poses));
        // Under the overlaps' middle (50, 100), the inner flap's outside face meets the outer
        // flaps' inside face.
        const Vec3 at = poses[kInnerLeft].Apply({-200, 100, -t});
        EXPECT_NEAR(InPanel(poses[kOuterFront], at).z, 0, 1e-9);
        EXPECT_EQ(Crossings(net), 0u);
    }
}

// A glued tube on its first wall: four walls side by side (100, 60, 100, 60 wide, 80 high), a
// glue flap 20 wide on the first wall's free edge, under the last wall where the tube closes.
enum { kWall1, kWall2, kWall3, kWall4, kGlue, kFlap2, kFlap4 };
fold::Net GluedTube(double thickness) {
    fold::Net n;
    n.panels = {Rect(0, 0, 100, 80), Rect(100, 0, 160, 80), Rect(160, 0, 260, 80),
                Rect(260, 0, 320, 80), Rect(-20, 0, 0, 80)};
    n.hinges = {{kWall1, kWall2, {100, 0}, {100, 80}},
                {kWall2, kWall3, {160, 0}, {160, 80}},
                {kWall3, kWall4, {260, 0}, {260, 80}},
                {kWall1, kGlue, {0, 0}, {0, 80}}};
    n.base = kWall1;
    n.thickness = thickness;
    return n;
}

// The glue flap lies flat inside the last wall, gone in by the wall's board, its outside face on
// the wall's inside face all over; every wall stands square at 90. So whichever panel the poses
// hang from, and where the walls carry flaps that close the tube's top over each other.
TEST(StackPanels, AGlueFlapLiesFlatInsideTheWallGluedOverIt) {
    struct Case {
        const char* name;
        void (*change)(fold::Net&);
    } cases[] = {
        {"a bare tube", [](fold::Net&) {}},
        {"the wall the base", [](fold::Net& n) { n.base = kWall4; }},
        {"the wall carrying a flap",
         [](fold::Net& n) {
             n.panels.push_back(Rect(100, 80, 160, 140));
             n.panels.push_back(Rect(260, 80, 320, 140));
             n.hinges.push_back({kWall2, kFlap2, {100, 80}, {160, 80}});
             n.hinges.push_back({kWall4, kFlap4, {260, 80}, {320, 80}});
         }},
    };
    for (double t : {0.5, 7.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << ", " << t << " mm");
            fold::Net net = GluedTube(t);
            c.change(net);
            EXPECT_GT(Crossings(net), 0u);
            fold::StackPanels(net);
            for (std::size_t h = 0; h < 4; ++h) {
                EXPECT_EQ(net.hinges[h].angle, 90);
                EXPECT_NEAR(net.hinges[h].rise, h == 3 ? -t : 0, 1e-9) << "hinge " << h;
            }
            const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
            EXPECT_TRUE(Rigid(net, poses));
            EXPECT_NEAR(Dot(poses[kGlue].Turn({0, 0, 1}), poses[kWall4].Turn({0, 0, 1})), 1, 1e-12);
            for (const auto& v : net.panels[kGlue].outline)
                EXPECT_NEAR(InPanel(poses[kWall4], poses[kGlue].Apply({v.x, v.y, -t})).z, 0, 1e-9);
            if (net.panels.size() > kFlap4) {  // the top's flaps overlap by 20 mm: one goes in
                EXPECT_NEAR(std::min(net.hinges[4].rise, net.hinges[5].rise), -t, 1e-9);
                EXPECT_EQ(std::max(net.hinges[4].rise, net.hinges[5].rise), 0);
            }
            EXPECT_EQ(Crossings(net), 0u);
        }
}

// Panels that only touch along an edge, lie in other planes or face each other (a lining
// doubled back onto its wall) are left as they are.
TEST(StackPanels, PanelsThatDoNotCoverEachOtherStay) {
    fold::Net touching = SlottedTray(1);
    touching.hinges[6].angle = touching.hinges[7].angle = 0;  // inner flaps left open
    fold::Net facing = SlottedTray(1);
    facing.hinges[4].angle = facing.hinges[5].angle = 180;  // outer flaps down onto their walls
    for (fold::Net* net : {&touching, &facing}) {
        const std::vector<double> before = Angles(*net);
        fold::StackPanels(*net);
        EXPECT_EQ(Angles(*net), before);
    }
}

// A tray whose lid, hinged to the back wall's top, has a front flap going down inside the front
// wall, and whose front wall has a top flap (a millimetre narrower each side) folding in over the
// lid: the top flap's crease stands off the lid's front crease, toward the front flap, by the
// lid's shortfall. More than two boards short, the top flap laid under the lid would run through
// the front flap's top: it lies outside the lid, on its outside face, though the lid is the
// larger, whether the lid may go in under it or stays (the base). Up to two boards short (the
// crease's corner, crushed round it, takes them) it lies under the lid as the smaller one does.
TEST(StackPanels, AFlapComingOverALidsCreaseFromBeyondItLiesOutsideTheLid) {
    const double t = 0.5;
    enum { kBottom, kBack, kLid, kLidFront, kFront, kTop };
    for (const int base : {kBottom, kLid})
        for (const double shortfall : {5.0, 2 * t}) {
            SCOPED_TRACE(testing::Message()
                         << "base " << base << ", the lid short by " << shortfall);
            fold::Net net;
            const double lid = 200 - shortfall;
            net.panels = {Rect(0, 0, 300, 200),         Rect(0, 200, 300, 350),
                          Rect(0, 350, 300, 350 + lid), Rect(0, 350 + lid, 300, 490 + lid),
                          Rect(0, -150, 300, 0),        Rect(1, -250, 299, -150)};
            net.hinges = {{kBottom, kBack, {0, 200}, {300, 200}},
                          {kBack, kLid, {0, 350}, {300, 350}},
                          {kLid, kLidFront, {0, 350 + lid}, {300, 350 + lid}},
                          {kBottom, kFront, {0, 0}, {300, 0}},
                          {kFront, kTop, {1, -150}, {299, -150}}};
            net.base = base;
            net.thickness = t;
            fold::StackPanels(net);
            const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
            EXPECT_EQ(Crossings(net), 0u);
            // Where the top flap lies over the lid (50 off its crease), off the lid's inside
            // face toward the box's inside: a board out, its inside face on the lid's outside
            // face, or a board in, its outside face on the lid's inside face.
            const Vec3 at = poses[kTop].Apply({150, -200, 0});
            EXPECT_NEAR(InPanel(poses[kLid], at).z, shortfall > 2 * t ? -t : t, 1e-9);
        }
}

// A lid hung from a side wall 140 high closes over end walls drawn taller (their creases a
// millimetre in from the bottom's edges, under the lid): up to three boards taller, folded square
// at its crease it would lie in their tops, and it rests on them instead, its crease giving by
// as much; as tall, it stays; taller by more (no step of the die's), it is left as it is.
TEST(StackPanels, ALidRestsOnTheTopsOfWallsTallerThanItsOwn) {
    const double t = 0.5;
    enum { kBottom, kSide, kLid, kFront, kBack };
    for (const double taller : {2 * t, 0.0, 4 * t}) {
        SCOPED_TRACE(taller);
        const double h = 140 + taller;
        fold::Net net;
        net.panels = {Rect(0, 1, 300, 199), Rect(-140, 0, 0, 200), Rect(-440, 0, -140, 200),
                      Rect(0, 1 - h, 300, 1), Rect(0, 199, 300, 199 + h)};
        net.hinges = {{kBottom, kSide, {0, 1}, {0, 199}},
                      {kSide, kLid, {-140, 0}, {-140, 200}},
                      {kBottom, kFront, {0, 1}, {300, 1}},
                      {kBottom, kBack, {0, 199}, {300, 199}}};
        net.base = kBottom;
        net.thickness = t;
        fold::StackPanels(net);
        const bool rests = taller <= 3 * t;
        EXPECT_NEAR(net.hinges[1].rise, rests ? taller : 0, 1e-9);
        EXPECT_EQ(Crossings(net) == 0, rests);
        const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
        EXPECT_NEAR(poses[kLid].Apply({-290, 100, 0}).z, rests ? h : 140, 1e-9);
    }
}

}  // namespace
