#include <gtest/gtest.h>

#include "platform/res/Resources.h"
#include "platform/ui/DialogFit.h"

namespace platform::ui {
namespace {

constexpr ISize kFrame{2, 28};  // borders and a title bar
constexpr int kBar = 15;

TEST(DialogFit, ATallDialogScrollsOnTheSmallScreenAndNotOnALargeOne) {
    // The FEFCO dialog: 650 x 404 dialog units.
    const ISize fefco{res::DluToPixelX(650), res::DluToPixelY(404)};
    ASSERT_EQ(fefco, (ISize{1138, 808}));

    const DialogFit small = FitDialog(fefco, {1366, 768}, kFrame, kBar);
    EXPECT_TRUE(small.scrollY);
    EXPECT_FALSE(small.scrollX);  // the vertical bar still fits beside the layout
    EXPECT_EQ(small.client, (ISize{1138 + kBar, 768 - 28}));

    const DialogFit large = FitDialog(fefco, {1280, 1024}, kFrame, kBar);
    EXPECT_FALSE(large.scrollX || large.scrollY);
    EXPECT_EQ(large.client, fefco);
}

TEST(DialogFit, EdgesAndBarsTakingRoomFromEachOther) {
    struct Case {
        const char* what;
        ISize content, work;
        bool scrollX, scrollY;
        ISize client;
    };
    const Case cases[] = {
        {"exactly the room", {1364, 740}, {1366, 768}, false, false, {1364, 740}},
        {"one pixel too tall", {1000, 741}, {1366, 768}, false, true, {1015, 740}},
        {"too wide only", {1400, 300}, {1366, 768}, true, false, {1364, 315}},
        // Fits the width without the vertical bar but not with it: both bars.
        {"the bar pushes the width over", {1360, 900}, {1366, 768}, true, true, {1364, 740}},
        {"both too large", {3000, 2000}, {1366, 768}, true, true, {1364, 740}},
        {"a work area smaller than the frame", {100, 100}, {1, 1}, true, true, {1, 1}},
    };
    for (const Case& c : cases) {
        const DialogFit fit = FitDialog(c.content, c.work, kFrame, kBar);
        EXPECT_EQ(fit.scrollX, c.scrollX) << c.what;
        EXPECT_EQ(fit.scrollY, c.scrollY) << c.what;
        EXPECT_EQ(fit.client, c.client) << c.what;
    }
}

TEST(DialogFit, TheWindowMovesIntoTheWorkAreaWithItsTitleBarFirst) {
    const IRect work{0, 24, 1366, 768};  // a panel above
    // Centred on a parent low on the screen: moved up, same size.
    EXPECT_EQ(KeepInWorkArea({100, 300, 1253, 900}, work), (IRect{100, 168, 1253, 768}));
    EXPECT_EQ(KeepInWorkArea({-50, 10, 950, 510}, work), (IRect{0, 24, 1000, 524}));
    // Larger than the work area: the top-left corner stays inside.
    EXPECT_EQ(KeepInWorkArea({-100, -100, 1900, 1000}, work), (IRect{0, 24, 2000, 1124}));
    EXPECT_EQ(KeepInWorkArea({10, 30, 20, 40}, work), (IRect{10, 30, 20, 40}));
}

}  // namespace
}  // namespace platform::ui
