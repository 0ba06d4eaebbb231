/*
 * Checks the Illustrator text export against documents built in memory with TestDoc. The tests add
 * lines and arcs in millimetres, call ExportIllustrator and compare the text it returns, where
 * coordinates are in points: 1 mm gives 72 / 25.4 = 2.8346. Section strips the frame, so its
 * indices count from the first drawn item, and a frame with another line count would shift them
 * all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "export/Illustrator.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::Lines;
using exporttest::TestDoc;

namespace {

// The lines between the 51 header lines and the 15 trailer lines.
std::vector<std::string> Section(const std::string& text) {
    const auto lines = Lines(text);
    // Needs at least 66 lines of text; with fewer, the range would run backwards.
    return {lines.begin() + 51, lines.end() - 15};
}

}  // namespace

TEST(Illustrator, FrameOnly) {
    TestDoc t;
    ExportSettings s;
    s.fefcoStyleCode = "0201";
    EXPECT_EQ(ExportIllustrator(t.d, 5, s), exporttest::Golden("frame_only.ai"));
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddLine(1, 0, 0, 0, 10);
    t.d.AddArc(1, 0, 0, 5, 0, 360);
    // The full circle does not make up for the missing third line.
    EXPECT_TRUE(Section(ExportIllustrator(t.d, 0, s)).empty());  // two lines are not enough
    EXPECT_EQ(Lines(ExportIllustrator(t.d, 0, {}))[2], "%%Title: Veltrano Export ");
}

TEST(Illustrator, LinesCirclesAndResets) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 50);
    t.d.AddLine(4, -1, 0, 0, 0);
    t.d.AddLine(2000, 0, 0, 0, 1);
    t.d.AddArc(2, 0, 0, 10, 0, 360);
    const auto s = Section(ExportIllustrator(t.d, 0, {}));
    const std::vector<std::string> expected = {"0 R",
                                               "1.0000 0.0000 1.0000 0.5000 K",
                                               "1 J",
                                               "1 j",
                                               "0.0000 0.0000 m",
                                               "283.4646 141.7323 L",
                                               "s",
                                               "-2.8346 0.0000 m",
                                               "0.0000 0.0000 L",
                                               "s",  // cut-crease: no style lines
                                               "0.0000 0.0000 m",
                                               "0.0000 2.8346 L",
                                               "s",
                                               "0 R",
                                               "1.0000 0.0000 1.0000 0.5000 K",
                                               "1 J",
                                               "1 j",
                                               "0 j",
                                               "2.0000 w",
                                               "[]0 d",
                                               "0 R",
                                               "0.0000 1.0000 1.0000 0.0000 K",
                                               "1 J",
                                               "1 j",
                                               "28.3465 0.0000 m",
                                               "28.3465 14.1732 14.1732 28.3465 0.0000 28.3465 C"};
    // Four more lines at least: the circle's three other quarter curves and the closing S.
    // Stopping here also keeps the ranges below inside the vector.
    ASSERT_GE(s.size(), expected.size() + 4);
    EXPECT_EQ(std::vector<std::string>(s.begin(), s.begin() + static_cast<long>(expected.size())),
              expected);
    EXPECT_EQ(s.back(), "S");  // no group operators after the arc
    EXPECT_EQ(std::count(s.begin(), s.end(), "u") + std::count(s.begin(), s.end(), "U"), 0);
    // The last curve ends where the circle began, at (10, 0) mm.
    EXPECT_EQ(s[s.size() - 2].substr(s[s.size() - 2].size() - 16), "28.3465 0.0000 C");
}

TEST(Illustrator, LayoutWorkedExample) {
    TestDoc t;
    for (int i = 0; i < 3; ++i) t.d.AddLine(1, 10, 0, 10, 20);
    t.d.AddArc(1, 20, 0, 10, 0, 90);
    t.d.AddLayoutBottomPlacement(100, 50, 90);
    *t.d.LayerUsed(2) = 1;
    const auto s = Section(ExportIllustrator(t.d, 2, {}));
    // Each line takes 7 entries (4 style, m, L, s); the arc takes 4 style, m, 4 curves of 22.5
    // degrees and S.
    ASSERT_EQ(s.size(), 3 * 7 + 4 + 6);
    // Turned by 90 degrees, (x, y) becomes (-y, x), then the placement is added: (10, 0) gives (0,
    // 10), then (100, 60) mm, which is 283.4646 170.0787.
    EXPECT_EQ(s[4], "283.4646 170.0787 m");
    EXPECT_EQ(s[5], "226.7717 170.0787 L");
    EXPECT_EQ(s[25], "283.4646 226.7717 m");
    // The first handle is 28.3465 * sin(22.5 / 3 degrees) = 3.7000 long, so x falls from 283.4646
    // to 279.7646.
    EXPECT_EQ(s[26], "279.7646 226.7717 276.0352 226.0298 272.6168 224.6139 C");
    EXPECT_EQ(s[29].substr(s[29].size() - 19), "255.1181 198.4252 C");
    EXPECT_EQ(s[30], "S");

    // A sheet gives the black outline; an unarranged layout writes nothing.
    t.d.Sheet(2)->choice = 2;
    *t.d.SheetBox(2) = doc::LayerExtents{0, 0, 10, 20};
    const auto withSheet = Section(ExportIllustrator(t.d, 2, {}));
    EXPECT_EQ(std::vector<std::string>(withSheet.end() - 16, withSheet.end() - 10),
              (std::vector<std::string>{"0 R", "0.0000 0.0000 0.0000 1.0000 K", "1 J", "1 j",
                                        "0.0000 0.0000 m", "0.0000 56.6929 L"}));
    *t.d.LayerUsed(2) = 0;
    // The sheet is still set here, yet its outline goes too.
    EXPECT_TRUE(Section(ExportIllustrator(t.d, 2, {})).empty());
}
