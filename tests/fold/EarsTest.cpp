// A tray's ears found in the folded box: each end wall's ears lie square to it, inside the side
// walls, and the order stands the end walls, squares the ears and then raises the side walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fold/Ears.h"
#include "fold/Fold.h"
#include "fold/Order.h"
#include "tests/fold/FoldChecks.h"

using foldtest::Rect;

namespace {

// A 300 x 200 floor, side walls 100 high on its long edges, end walls on its short ones each
// with an ear on both side creases, the ears' creases two boards inside the side walls.
struct Tray {
    fold::Net net;
    std::vector<int> ends, ears, sides;  // hinges
};

Tray EaredTray(double sideAngle) {
    constexpr double L = 300, W = 200, H = 100, t = 3, in = 2 * t;
    Tray tray;
    fold::Net& net = tray.net;
    net.thickness = t;
    net.base = 0;
    net.panels.push_back(Rect(0, 0, L, W));
    auto hinge = [&](int a, int b, fold::Vec2 p, fold::Vec2 q, double angle) {
        fold::Hinge g;
        g.a = a, g.b = b, g.p = p, g.q = q, g.angle = angle;
        net.hinges.push_back(g);
        return static_cast<int>(net.hinges.size()) - 1;
    };
    auto panel = [&](fold::Panel p) {
        net.panels.push_back(std::move(p));
        return static_cast<int>(net.panels.size()) - 1;
    };
    for (const double y : {0.0, W}) {
        const int side = panel(y == 0 ? Rect(0, -H, L, 0) : Rect(0, W, L, W + H));
        tray.sides.push_back(hinge(0, side, {0, y}, {L, y}, sideAngle));
    }
    for (const double x : {0.0, L}) {
        const double out = x == 0 ? -H : L + H;
        const int end = panel(Rect(std::min(x, out), in, std::max(x, out), W - in));
        tray.ends.push_back(hinge(0, end, {x, in}, {x, W - in}, 90));
        for (const double y : {in, W - in}) {
            const double beyond = y == in ? in - 40 : W - in + 40;
            const int ear = panel(
                Rect(std::min(x, out), std::min(y, beyond), std::max(x, out), std::max(y, beyond)));
            tray.ears.push_back(hinge(end, ear, {x, y}, {out, y}, 90));
        }
    }
    return tray;
}

// The hinges a step turns, in order.
std::vector<int> Turned(const fold::FoldStep& step) {
    std::vector<int> hinges;
    for (const fold::Turn& turn : step.turns) hinges.push_back(turn.hinge);
    std::sort(hinges.begin(), hinges.end());
    return hinges;
}

// The tray's ears squared in on their standing walls, from an order turning every hinge at once.
fold::FoldOrder EarsOrder(const Tray& tray) {
    const fold::HingeTree tree = fold::TreeOf(tray.net, tray.net.base);
    fold::FoldOrder all;
    all.steps.emplace_back();
    for (std::size_t h = 0; h < tray.net.hinges.size(); ++h)
        all.steps[0].turns.push_back({static_cast<int>(h), 1});
    const std::vector<char> none(tray.net.panels.size(), 0);
    return fold::SquareEarsInsideTheirWalls(tray.net, tree, fold::AnglesOf(tray.net), all,
                                            fold::Ears::SquaredInOnTheirStandingWalls, none, none);
}

// The side walls square, and leaning a little under a degree either way (their folded normals
// then read in the cells on either side of the ears').
TEST(Ears, EndWallsStandAndTheirEarsSquareInBeforeTheSideWallsRise) {
    for (const double sideAngle : {90.0, 90.8, 89.2}) {
        SCOPED_TRACE(sideAngle);
        const Tray tray = EaredTray(sideAngle);
        const fold::FoldOrder order = EarsOrder(tray);
        ASSERT_EQ(order.steps.size(), 3u);
        EXPECT_EQ(Turned(order.steps[0]), tray.ends);
        EXPECT_EQ(Turned(order.steps[1]), tray.ears);
        EXPECT_EQ(Turned(order.steps[2]), tray.sides);
    }
}

// Ears that stand outside the walls beside them, or lean off them by more than a degree, are
// no ears of this tray.
TEST(Ears, NoneWhereTheEarsLieOutsideOrAskewOfTheWallsBeside) {
    for (const double sideAngle : {-90.0, 91.5, 88.5}) {
        SCOPED_TRACE(sideAngle);
        EXPECT_TRUE(EarsOrder(EaredTray(sideAngle)).steps.empty());
    }
}

}  // namespace
