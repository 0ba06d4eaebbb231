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

// On the 1366 x 768 screen the dialogs larger than its work area are drawn smaller, whole, in
// their proportions; on a larger screen, and for the dialogs that fit, nothing changes.
TEST(DialogFit, ADialogLargerThanTheScreenIsScaledToFitWhole) {
    struct Case {
        const char* what;
        int cx, cy;  // dialog units
        double scale;
    };
    const Case cases[] = {
        {"the costing dialog", 846, 375, 1364.0 / 1481},
        {"the FEFCO dialog", 650, 404, 740.0 / 808},
        {"Corvesta's main window", 577, 414, 740.0 / 828},
        {"Corvesta's pack dialog", 450, 384, 740.0 / 768},
        {"the main settings dialog", 420, 354, 1.0},
    };
    for (const Case& c : cases) {
        const ISize layout{res::DluToPixelX(c.cx), res::DluToPixelY(c.cy)};
        const double scale = DialogScale(layout, {1366, 768}, kFrame);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.what;
        const ISize shown{ScaledPixel(layout.cx, scale), ScaledPixel(layout.cy, scale)};
        EXPECT_LE(shown.cx, 1366 - kFrame.cx) << c.what;
        EXPECT_LE(shown.cy, 768 - kFrame.cy) << c.what;
        EXPECT_GE(shown.cx, layout.cx * scale - 1) << c.what;
        EXPECT_GE(shown.cy, layout.cy * scale - 1) << c.what;
        EXPECT_FALSE(FitDialog(shown, {1366, 768}, kFrame, kBar).scrollY) << c.what;
        EXPECT_EQ(DialogScale(layout, {1920, 1080}, kFrame), 1.0) << c.what;
    }
    // Beyond half its size a layout keeps half and scrolls.
    EXPECT_EQ(DialogScale({3000, 2000}, {1366, 768}, kFrame), kMinDialogScale);
}

TEST(DialogFit, ScaledEdgesKeepNeighboursFlushAndMapBack) {
    const double scale = 740.0 / 808;
    const IRect a = ScaledRect({10, 20, 110, 40}, scale);
    const IRect b = ScaledRect({110, 40, 210, 60}, scale);
    EXPECT_EQ(a.right, b.left);
    EXPECT_EQ(a.bottom, b.top);
    EXPECT_EQ(ScaledRect({10, 20, 110, 40}, 1.0), (IRect{10, 20, 110, 40}));
    // A click anywhere on a shown control lands inside the control's layout rectangle.
    for (int x = a.left; x < a.right; ++x) {
        const int back = LayoutPixel(x, scale);
        EXPECT_GE(back, 10 - 1) << x;
        EXPECT_LT(back, 110 + 1) << x;
    }
    EXPECT_EQ(LayoutPixel(123, 1.0), 123);
}

// A drop-down list's closed box takes the top of its template rectangle (which holds the open
// list), never reaching the control below it, at the dialog's scale.
TEST(DialogFit, AClosedListStaysInItsRow) {
    const IRect list{100, 40, 300, 240};  // 100 dialog units of open list
    EXPECT_EQ(ClosedComboRect(list, {}, 1.0), (IRect{100, 40, 300, 60}));
    // A label beside it and a field far below take nothing; a field 16 pixels down does.
    const std::vector<IRect> others{{10, 44, 95, 60}, {100, 80, 300, 104}, {150, 56, 200, 80}};
    EXPECT_EQ(ClosedComboRect(list, others, 1.0), (IRect{100, 40, 300, 55}));
    // A row of 24 pixels leaves the whole closed box.
    EXPECT_EQ(ClosedComboRect(list, {{100, 64, 300, 88}}, 1.0).bottom, 60);
    // Drawn smaller, the box is the scaled one.
    const double scale = 0.75;
    const IRect small = ClosedComboRect(list, {{100, 56, 300, 80}}, scale);
    EXPECT_EQ(small, ScaledRect({100, 40, 300, 55}, scale));
    EXPECT_LT(small.bottom, ScaledRect({100, 56, 300, 80}, scale).top);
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
