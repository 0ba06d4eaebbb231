#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fold/Fold.h"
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
double Degrees(double rise, double reach) {
    return std::atan2(rise, reach) * 180 / std::numbers::pi;
}
// A point of the folded box in a panel's flat frame (z: off its inside face, toward the inside).
Vec3 InPanel(const fold::Pose& pose, Vec3 p) {
    const Vec3 d{p.x - pose.t.x, p.y - pose.t.y, p.z - pose.t.z};
    return {pose.r[0] * d.x + pose.r[3] * d.y + pose.r[6] * d.z,
            pose.r[1] * d.x + pose.r[4] * d.y + pose.r[7] * d.z,
            pose.r[2] * d.x + pose.r[5] * d.y + pose.r[8] * d.z};
}

// The tray's top closes at z = 150 (the flaps' inside faces down, their boards above): the
// outer flaps (on the longer creases) rest on the inner ones, each turned less about its hinge
// until its inside face lies a board above theirs at the middle of where they overlap (50 mm
// from its hinge). Nothing else moves.
TEST(StackPanels, OuterFlapsRestOnTheInnerOnesAtTheOverlapsMiddle) {
    for (double t : {0.5, 3.0, 7.0}) {
        SCOPED_TRACE(t);
        fold::Net net = SlottedTray(t);
        fold::StackPanels(net);
        for (std::size_t h = 0; h < net.hinges.size(); ++h) {
            const int flap = net.hinges[h].b;
            const double lift = flap == kOuterFront || flap == kOuterBack ? Degrees(t, 50) : 0;
            EXPECT_NEAR(net.hinges[h].lift, lift, 1e-9) << "hinge " << h;
            EXPECT_NEAR(net.hinges[h].angle, 90 - lift, 1e-9) << "hinge " << h;
        }
        const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
        EXPECT_TRUE(Rigid(net, poses));
        EXPECT_TRUE(Joined(net, poses));
        // Over the overlaps' middle (150, 50) and (150, 150) the inner flaps' outside face at
        // 150 + t lies in the outer flap's inside face.
        EXPECT_NEAR(InPanel(poses[kOuterFront], {150, 50, 150 + t}).z, 0, 1e-9);
        EXPECT_NEAR(InPanel(poses[kOuterBack], {150, 150, 150 + t}).z, 0, 1e-9);
        // The inner flaps stay square in the top.
        EXPECT_NEAR(poses[kInnerLeft].Turn({0, 0, 1}).z, -1, 1e-12);
    }
}

// Two outer flaps each as deep as the top is wide lie over each other as well: alike creases
// and areas, the later one outside, two boards out at its overlaps' middle.
TEST(StackPanels, AFlapOverTwoBoardsRestsTwoThicknessesOut) {
    const double t = 2;
    fold::Net net = SlottedTray(t);
    net.panels[kOuterFront] = Rect(0, -350, 300, -150);
    net.panels[kOuterBack] = Rect(0, 350, 300, 550);
    fold::StackPanels(net);
    const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
    EXPECT_TRUE(Rigid(net, poses));
    EXPECT_NEAR(net.hinges[4].lift, Degrees(t, 100), 1e-9);
    EXPECT_NEAR(net.hinges[5].lift, Degrees(2 * t, 100), 1e-9);
    EXPECT_NEAR(InPanel(poses[kOuterFront], {150, 100, 150 + t}).z, 0, 1e-9);
    EXPECT_NEAR(InPanel(poses[kOuterBack], {150, 100, 150 + 2 * t}).z, 0, 1e-9);
}

// An outer flap that cannot turn (the base the poses hang from, or on a ring another hinge
// closes) stays in the top; the inner flaps under it go in by a board instead, turned a little
// more.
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
        const std::vector<double> before = Angles(net);
        fold::StackPanels(net);
        for (std::size_t h = 0; h < 8; ++h) {
            const int flap = net.hinges[h].b;
            const double lift = flap == kInnerLeft || flap == kInnerRight ? -Degrees(t, 50) : 0;
            EXPECT_NEAR(net.hinges[h].lift, lift, 1e-9) << "hinge " << h;
            EXPECT_NEAR(net.hinges[h].angle, before[h] - lift, 1e-9) << "hinge " << h;
        }
        const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
        EXPECT_TRUE(Rigid(net, poses));
        // Under the overlaps' middle (50, 100), the inner flap's outside face meets the outer
        // flaps' inside face.
        const Vec3 at = poses[kInnerLeft].Apply({-200, 100, -t});
        EXPECT_NEAR(InPanel(poses[kOuterFront], at).z, 0, 1e-9);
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

// The glue flap lies flat inside the last wall: the wall turned less about its crease until its
// inside face lies a board out at the flap's crease, 60 mm away, and the flap turned as much
// more, parallel to it, its outside face on the wall's inside face all over. So whichever panel
// the poses hang from, and where the wall carries a flap that closes the tube's top over the
// opposite wall's (the turn moves it in the top's plane).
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
            fold::StackPanels(net);
            const double lift = std::asin(t / 60) * 180 / std::numbers::pi;
            EXPECT_NEAR(net.hinges[2].lift, lift, 1e-9);
            EXPECT_NEAR(net.hinges[2].angle, 90 - lift, 1e-9);
            EXPECT_NEAR(net.hinges[3].lift, -lift, 1e-9);
            EXPECT_NEAR(net.hinges[3].angle, 90 + lift, 1e-9);
            EXPECT_EQ(net.hinges[0].lift, 0);
            EXPECT_EQ(net.hinges[1].lift, 0);
            const auto poses = fold::FoldPoses(net, Angles(net), 1, net.base);
            EXPECT_TRUE(Rigid(net, poses));
            EXPECT_NEAR(Dot(poses[kGlue].Turn({0, 0, 1}), poses[kWall4].Turn({0, 0, 1})), 1, 1e-12);
            for (const auto& v : net.panels[kGlue].outline)
                EXPECT_NEAR(InPanel(poses[kWall4], poses[kGlue].Apply({v.x, v.y, -t})).z, 0, 1e-9);
            if (net.panels.size() > kFlap4) {
                // The top's flaps still lie in one plane (the wall's turn moved its flap in it)
                // but for their own lifts, the outer one resting on the other.
                std::vector<double> flat = Angles(net);
                for (std::size_t h : {4u, 5u}) flat[h] += net.hinges[h].lift;
                const auto top = fold::FoldPoses(net, flat, 1, net.base);
                EXPECT_NEAR(Dot(top[kFlap2].Turn({0, 0, 1}), top[kFlap4].Turn({0, 0, 1})), 1,
                            1e-12);
                EXPECT_GT(std::max(net.hinges[4].lift, net.hinges[5].lift), 0);
            }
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

}  // namespace
