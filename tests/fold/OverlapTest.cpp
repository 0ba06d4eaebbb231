// Where folded panels share board: a strip passing through a wall, two flaps doubled back onto
// one place, and the folds that leave them clear.
#include <gtest/gtest.h>

#include <vector>

#include "fold/Fold.h"
#include "fold/Overlap.h"

namespace {

fold::Panel Rect(double x0, double y0, double x1, double y1) {
    return fold::MakePanel({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A 100 x 100 bottom with a wall at x = 100 (50 high), and from x = 0 a wall 30 high whose
// strip of the given reach folds over the bottom toward the first wall.
fold::Net WallAndShelf(double reach) {
    fold::Net net;
    net.thickness = 1;
    net.panels = {Rect(0, 0, 100, 100), Rect(100, 0, 150, 100), Rect(-30, 20, 0, 80),
                  Rect(-30 - reach, 20, -30, 80)};
    net.hinges = {{0, 1, {100, 0}, {100, 100}, 90},
                  {0, 2, {0, 20}, {0, 80}, 90},
                  {2, 3, {-30, 20}, {-30, 80}, 90}};
    net.base = 0;
    return net;
}

TEST(SharedBoard, StripThroughAWallCountsItsCrossing) {
    const struct {
        double reach, angle, crossing;  // the shelf's reach and angle; mm of crossing
    } cases[] = {
        {120, 90, 60 - 2 * 2.5},  // through the wall at x = 100, clear of both edges
        {90, 90, 0},              // stops short of the wall
        {120, 0, 0},              // stands on up as the wall it hangs from
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reach);
        const fold::Net net = WallAndShelf(c.reach);
        const std::vector<double> angles{90, 90, c.angle};
        EXPECT_NEAR(fold::SharedBoard(net, angles), c.crossing * net.thickness, 2);
    }
}

TEST(SharedBoard, FlapsDoubledOntoOnePlaceShareIt) {
    fold::Net net;
    net.thickness = 1;
    net.panels = {Rect(0, 0, 100, 100), Rect(100, 0, 160, 100), Rect(-60, 0, 0, 100)};
    net.hinges = {{0, 1, {100, 0}, {100, 100}, 180}, {0, 2, {0, 0}, {0, 100}, 180}};
    net.base = 0;
    // Both doubled back: they lie on the bottom's inside face from x = 40 and to x = 60, the
    // same board between, less the margin along each edge.
    EXPECT_NEAR(fold::SharedBoard(net, std::vector<double>{180, 180}), 15 * 95, 150);
    // One standing as a wall: nothing shared; the other on the bottom is joined to it.
    EXPECT_EQ(fold::SharedBoard(net, std::vector<double>{180, 90}), 0);
    EXPECT_EQ(fold::SharedBoard(net, std::vector<double>{90, 90}), 0);
}

}  // namespace
