#include <gtest/gtest.h>

#include <vector>

#include "fold/Fold.h"
#include "fold/Tongues.h"

namespace {

using fold::Vec2;

// A bottom 100 x 100, a wall 50 high on its edge x = 100, and on the wall's top edge (x = 150)
// two strips 10 wide hung from creases at y 0..30 and 70..100. Between the creases the wall's
// board ends at x = top, and with one crease only the second strip is left out; a creased end
// hangs a strip 10 wide from the board's end there.
fold::Net WallWithTop(double top, bool twoCreases = true, bool creasedEnd = false) {
    fold::Net net;
    net.thickness = 1;
    net.panels.push_back(fold::MakePanel({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    net.panels.push_back(fold::MakePanel(
        {{100, 0}, {150, 0}, {150, 30}, {top, 30}, {top, 70}, {150, 70}, {150, 100}, {100, 100}}));
    net.panels.push_back(fold::MakePanel({{150, 0}, {160, 0}, {160, 30}, {150, 30}}));
    net.hinges.push_back({0, 1, {100, 0}, {100, 100}});
    net.hinges.push_back({1, 2, {150, 0}, {150, 30}});
    if (twoCreases) {
        net.panels.push_back(fold::MakePanel({{150, 70}, {160, 70}, {160, 100}, {150, 100}}));
        net.hinges.push_back({1, 3, {150, 70}, {150, 100}});
    }
    if (creasedEnd) {
        net.panels.push_back(
            fold::MakePanel({{top, 30}, {top + 10, 30}, {top + 10, 70}, {top, 70}}));
        net.hinges.push_back({1, static_cast<int>(net.panels.size()) - 1, {top, 30}, {top, 70}});
    }
    net.base = 0;
    return net;
}

// A tongue is the wall's board past the line of its top creases, between them, deeper than the
// board's slack (8 thicknesses); board short of the line, a tongue within the slack, board
// past a single crease (a wall wider than its flap), or board creased at its end (an insert's
// foot strip reaching between the foot's creases to the tab it is creased to) is none.
TEST(TongueDepth, TheWallsBoardPastTheLineOfItsCreasesBetweenThem) {
    struct Case {
        const char* what;
        double top;
        bool twoCreases;
        double depth;
        bool creasedEnd = false;
    };
    const Case cases[] = {
        {"a tongue 20 above the wall", 170, true, 20},
        {"a notch between the creases", 140, true, 0},
        {"a tongue within the slack", 155, true, 0},
        {"past one crease only", 170, false, 0},
        {"creased at its end", 170, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(fold::TongueDepth(WallWithTop(c.top, c.twoCreases, c.creasedEnd)), c.depth,
                    1e-9);
    }
}

}  // namespace
