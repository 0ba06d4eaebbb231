#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "fold/Fold.h"
#include "tests/fold/FoldChecks.h"

using fold::Hinge;
using fold::Net;
using fold::Pose;
using fold::Vec2;
using fold::Vec3;
using foldtest::Flat;
using foldtest::Rect;

namespace {

void ExpectNear(Vec3 got, Vec3 want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// A cross of six 100 mm squares: the bottom in the middle, four walls round it, the lid on the
// far wall. The hinges run both ways round the bottom, so both senses of p -> q are folded.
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
    return net;
}

TEST(Pose, ThenAppliesThisMotionFirst) {
    Pose quarter;  // a quarter turn about z
    quarter.r[0] = 0, quarter.r[1] = -1, quarter.r[3] = 1, quarter.r[4] = 0;
    Pose shift;
    shift.t = {10, 0, 0};
    ExpectNear(quarter.Then(shift).Apply({1, 0, 0}), {10, 1, 0});
    ExpectNear(shift.Then(quarter).Apply({1, 0, 0}), {0, 11, 0});
    ExpectNear(shift.Then(quarter).Turn({1, 0, 0}), {0, 1, 0});
}

TEST(FoldPoses, CubeNetClosesIntoACube) {
    const Net net = CubeNet();
    const std::vector<double> angles(net.hinges.size(), 90);
    const auto poses = fold::FoldPoses(net, angles, 1, 0);
    ASSERT_TRUE(foldtest::Rigid(net, poses));
    ASSERT_TRUE(foldtest::Joined(net, poses));

    // Each face where the cube has it, its inside turned to the cube's middle.
    const Vec3 middle{50, 50, 50};
    const std::array<Vec3, 6> faceMiddle = {Vec3{50, 50, 0}, {0, 50, 50},   {100, 50, 50},
                                            {50, 0, 50},     {50, 100, 50}, {50, 50, 100}};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Vec3 at = poses[i].Apply(Flat(net.panels[i].centroid));
        ExpectNear(at, faceMiddle[i]);
        const Vec3 up = poses[i].Turn({0, 0, 1});
        ExpectNear(up, {(middle.x - at.x) / 50, (middle.y - at.y) / 50, (middle.z - at.z) / 50});
    }

    // Closed: each of the cube's twelve edges is an edge of two panels.
    std::map<std::array<long, 6>, int> edges;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& o = net.panels[i].outline;
        for (std::size_t k = 0; k < o.size(); ++k) {
            const Vec3 a = poses[i].Apply(Flat(o[k]));
            const Vec3 b = poses[i].Apply(Flat(o[(k + 1) % o.size()]));
            std::array<long, 3> u{std::lround(a.x), std::lround(a.y), std::lround(a.z)};
            std::array<long, 3> v{std::lround(b.x), std::lround(b.y), std::lround(b.z)};
            if (u > v) std::swap(u, v);
            ++edges[{u[0], u[1], u[2], v[0], v[1], v[2]}];
        }
    }
    EXPECT_EQ(edges.size(), 12u);
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2);
}

TEST(FoldPoses, FractionAndDefaultsTurnPartWay) {
    Net net = CubeNet();
    for (Hinge& h : net.hinges) h.angle = 90;
    // Too few angles: the rest fold by their hinges' defaults.
    const std::vector<double> angles{90, 90};
    const auto half = fold::FoldPoses(net, angles, 0.5, -1);
    ASSERT_TRUE(foldtest::Rigid(net, half));
    ASSERT_TRUE(foldtest::Joined(net, half));
    const double c = 100 * std::cos(std::numbers::pi / 4);
    ExpectNear(half[1].Apply({-100, 50, 0}), {-c, 50, c});
    ExpectNear(half[3].Apply({50, -100, 0}), {50, -c, c});
    // The lid turns another 45 degrees on its wall's 45.
    ExpectNear(half[5].Apply({50, 300, 0}), {50, 100 + c, c + 100});

    const auto flat = fold::FoldPoses(net, angles, 0, 0);
    for (std::size_t i = 0; i < flat.size(); ++i) ExpectNear(flat[i].Apply({3, 4, 5}), {3, 4, 5});
}

// Two panels on the line x = 0: whichever of them is a or b, whichever way p -> q runs and
// whichever is the base, a positive angle folds the other one up, a negative one down, and 180
// lays it on the base's inside face.
TEST(FoldPoses, HingeSenseHoldsEitherWay) {
    struct Case {
        bool rightIsB, upward;
        int base;  // 0 the right panel, 1 the left one
        double angle;
    };
    const Case cases[] = {
        {true, true, 0, 90},   {true, false, 0, 90},  {false, true, 0, 90},   {false, false, 1, 90},
        {true, true, 1, 90},   {true, true, 0, -90},  {false, false, 1, -90}, {true, false, 0, 180},
        {false, true, 1, 180}, {true, true, 0, -180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rightIsB << c.upward << c.base << c.angle);
        Net net;
        net.panels = {Rect(0, 0, 80, 50), Rect(-60, 0, 0, 50)};  // right, left
        const Vec2 p{0, c.upward ? 0.0 : 50.0}, q{0, c.upward ? 50.0 : 0.0};
        net.hinges = {{c.rightIsB ? 1 : 0, c.rightIsB ? 0 : 1, p, q, 0}};
        net.base = 0;
        const std::vector<double> angles{c.angle};
        const auto poses = fold::FoldPoses(net, angles, 1, c.base);
        ASSERT_TRUE(foldtest::Rigid(net, poses));
        ASSERT_TRUE(foldtest::Joined(net, poses));
        const int moved = 1 - c.base;
        ExpectNear(poses[static_cast<std::size_t>(c.base)].Apply({7, 8, 9}), {7, 8, 9});
        const double far = moved == 0 ? 80 : -60;  // the moving panel's far edge
        const double a = c.angle * std::numbers::pi / 180;
        ExpectNear(poses[static_cast<std::size_t>(moved)].Apply({far, 25, 0}),
                   {far * std::cos(a), 25, std::abs(far) * std::sin(a)});
        // The inside of the moving panel turns as it does.
        const Vec3 up = poses[static_cast<std::size_t>(moved)].Turn({0, 0, 1});
        EXPECT_NEAR(up.z, std::cos(a), 1e-9);
    }
}

// Four panels round a point, each joined to two others: the hinge that closes the ring turns
// nothing, and the one the tree runs over does.
TEST(FoldPoses, HingeClosingACycleTurnsNothing) {
    Net net;
    net.panels = {Rect(0, 0, 100, 100), Rect(100, 0, 200, 100), Rect(0, 100, 100, 200),
                  Rect(100, 100, 200, 200), Rect(500, 500, 600, 600)};  // the last one loose
    net.hinges = {{0, 1, {100, 0}, {100, 100}},
                  {0, 2, {0, 100}, {100, 100}},
                  {1, 3, {100, 100}, {200, 100}},
                  {2, 3, {100, 100}, {100, 200}}};
    net.base = 0;
    std::vector<double> angles{30, 40, 50, 60};
    const auto poses = fold::FoldPoses(net, angles, 1, 0);
    ASSERT_TRUE(foldtest::Rigid(net, poses));
    ExpectNear(poses[4].Apply({550, 550, 0}), {550, 550, 0});

    // Breadth first from 0: 1 and 2 over their hinges, 3 over the first hinge that reaches it.
    angles[3] = -120;
    const auto again = fold::FoldPoses(net, angles, 1, 0);
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(again[i].Apply({150, 150, 0}), poses[i].Apply({150, 150, 0}));
    angles[2] = 0;
    const auto changed = fold::FoldPoses(net, angles, 1, 0);
    EXPECT_GT(foldtest::Dist(changed[3].Apply({150, 150, 0}), poses[3].Apply({150, 150, 0})), 1);
    ExpectNear(changed[3].Apply({150, 150, 0}), changed[1].Apply({150, 150, 0}));
}

TEST(FoldPoses, NoBaseLeavesEveryPanelFlat) {
    Net net = CubeNet();
    net.base = -1;
    const auto poses = fold::FoldPoses(net, {}, 1, 17);
    ASSERT_EQ(poses.size(), 6u);
    for (const Pose& p : poses) ExpectNear(p.Apply({1, 2, 3}), {1, 2, 3});
}

// A wall on the base, a web folded onto the wall by its second hinge: the board gives only where
// the web lies doubled on the wall and both are square to the base.
// Refolding what hangs beyond one hinge after its angle moved gives exactly the poses a whole
// fold gives, for each hinge of a tray whose flaps hang from its walls.
TEST(FoldPoses, RefoldingBeyondAHingeIsTheWholeFold) {
    const fold::Net net = foldtest::SlottedTray(2);
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    std::vector<double> angles(net.hinges.size(), 90);
    const std::vector<fold::Pose> at = fold::FoldPoses(net, tree, angles, 1);
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        SCOPED_TRACE(h);
        std::vector<double> moved = angles;
        moved[h] = 37.5;
        std::vector<fold::Pose> poses = at;
        const int panel = net.hinges[h].b;  // each hinge's panel b hangs from it
        ASSERT_EQ(tree.hinge[static_cast<std::size_t>(panel)], static_cast<int>(h));
        fold::RefoldBeyond(net, tree, moved, 1, panel, poses);
        const std::vector<fold::Pose> whole = fold::FoldPoses(net, moved, 1, net.base);
        for (std::size_t i = 0; i < poses.size(); ++i) {
            for (int k = 0; k < 9; ++k) EXPECT_EQ(poses[i].r[k], whole[i].r[k]) << "panel " << i;
            EXPECT_EQ(poses[i].t.x, whole[i].t.x) << "panel " << i;
            EXPECT_EQ(poses[i].t.y, whole[i].t.y) << "panel " << i;
            EXPECT_EQ(poses[i].t.z, whole[i].t.z) << "panel " << i;
        }
    }
}

TEST(DoubledGive, OnlyWhereTwoPanelsLieDoubledSquareToTheBox) {
    Net net;
    net.panels = {Rect(0, 0, 200, 100), Rect(0, 100, 200, 150), Rect(0, 150, 200, 200)};
    net.hinges = {{0, 1, {0, 100}, {200, 100}}, {1, 2, {0, 150}, {200, 150}}};
    net.base = 0;
    net.thickness = 0.5;
    const struct {
        double wall, web, give;
    } cases[] = {
        {90, 180, std::sqrt(2.0) * 0.5},    // doubled inside the wall
        {90, -180, std::sqrt(2.0) * 0.5},   // doubled outside it
        {0, 180, std::sqrt(2.0) * 0.5},     // both flat on the base
        {90, 179.5, std::sqrt(2.0) * 0.5},  // within a degree
        {90, 177, 0},                       // not doubled
        {90, 90, 0},
        {85, 180, 0},  // doubled, on a slanting wall
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wall << " " << c.web);
        const std::vector<double> angles{c.wall, c.web};
        const auto poses = fold::FoldPoses(net, angles, 1, 0);
        EXPECT_NEAR(fold::DoubledGive(net, poses, net.hinges[1]), c.give, 1e-12);
        EXPECT_EQ(fold::DoubledGive(net, poses, net.hinges[0]), 0);  // the wall on the base
    }
}

// A web stood on the base, its two halves on either side of a diagonal crease from the corner:
// the crease to the base gives where the half beyond the diagonal lies doubled on the one it
// hangs from, as the half the lid puts there meets it a board off.
TEST(DoubledGive, AlsoAtAWebsCornerWhereItsHalvesLieDoubled) {
    Net net;
    net.panels = {Rect(0, 0, 200, 100), fold::MakePanel({{0, 100}, {100, 100}, {50, 150}}),
                  fold::MakePanel({{0, 100}, {50, 150}, {0, 200}})};
    net.hinges = {{0, 1, {0, 100}, {100, 100}}, {1, 2, {0, 100}, {50, 150}}};
    net.base = 0;
    net.thickness = 0.5;
    const struct {
        double web, half, give;
    } cases[] = {
        {90, 180, std::sqrt(2.0) * 0.5},  // doubled, the web upright
        {90, 90, 0},                      // not doubled
        {80, 180, 0},                     // doubled, on a slant
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.web << " " << c.half);
        const std::vector<double> angles{c.web, c.half};
        const auto poses = fold::FoldPoses(net, angles, 1, 0);
        EXPECT_NEAR(fold::DoubledGive(net, poses, net.hinges[0]), c.give, 1e-12);
    }
}

TEST(MakePanel, TurnsRingsAndMeasures) {
    // A clockwise 100 x 60 outline with a counter-clockwise 20 x 10 hole at its left.
    const fold::Panel p = fold::MakePanel({{0, 0}, {0, 60}, {100, 60}, {100, 0}},
                                          {{{10, 10}, {30, 10}, {30, 20}, {10, 20}}});
    EXPECT_DOUBLE_EQ(p.area, 6000 - 200);
    EXPECT_NEAR(p.centroid.x, (6000 * 50 - 200 * 20) / 5800.0, 1e-9);
    EXPECT_NEAR(p.centroid.y, (6000 * 30 - 200 * 15) / 5800.0, 1e-9);
    EXPECT_EQ(p.outline[1].x, 100);  // now counter-clockwise
    EXPECT_EQ(p.holes[0][1].x, 30);  // now clockwise
    EXPECT_EQ(p.holes[0][1].y, 20);
}

}  // namespace
